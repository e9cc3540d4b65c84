// Standard MIDI File reading for `render --notes`: the notes of every track, timed in
// seconds through the file's tempo map. A malformed file gives a message naming what is
// wrong, never a crash.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace clihost {

struct MidiNote {
  double seconds = 0.0;
  bool on = false;  // a note-on with velocity 0 arrives as an off
  uint8_t channel = 0;
  uint8_t key = 0;
  uint8_t velocity = 0;  // 0..127
};

// Every note-on and note-off of the file, in time order; at equal times an off comes
// before an on, so a repeated key sounds again.
std::expected<std::vector<MidiNote>, std::string> parse_midi_file(std::span<const std::uint8_t> bytes);
std::expected<std::vector<MidiNote>, std::string> read_midi_file(const std::string& path);

}  // namespace clihost
