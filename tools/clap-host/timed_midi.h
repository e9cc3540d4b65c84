// Controller and note messages given on the command line (--cc, --note), each at a sample
// frame, and the schedule that hands them to the plug-in in the block holding their frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "tools/clap-host/event_list.h"
#include "tools/clap-host/instance.h"

namespace clihost {

// A MIDI 1.0 message on channel 1 at a sample frame.
struct TimedMidi {
  uint64_t at = 0;
  uint8_t status = 0;  // 0xB0 controller, 0x90 note on, 0x80 note off
  uint8_t data1 = 0;
  uint8_t data2 = 0;

  bool operator==(const TimedMidi&) const = default;
};

inline constexpr uint8_t kDefaultVelocity = 100;
inline constexpr uint64_t kDefaultNoteLength = 24000;  // samples: half a second at 48 kHz

// "NUM=VALUE@F": controller NUM (0..127) set to VALUE (0..127) at frame F.
std::expected<TimedMidi, std::string> parse_cc(std::string_view arg);
// "NOTE[:VEL]@F[+LEN]": note NOTE (0..127) struck with VEL (1..127) at frame F and released
// LEN samples later (at least 1). Gives the note-on, then the note-off.
std::expected<std::vector<TimedMidi>, std::string> parse_note(std::string_view arg);
// Every --cc and --note argument as messages in time order; at one frame a note-off comes
// before everything else (a repeated key sounds again), the rest keep the order given.
// An error names the option and the argument.
std::expected<std::vector<TimedMidi>, std::string> read_timed_midi(const std::vector<std::string>& ccs,
                                                                   const std::vector<std::string>& notes);

class MidiSchedule {
 public:
  // No more messages go into one block; the rest wait for the next block, at its start, so a
  // flood never grows the event list on the audio thread.
  static constexpr std::size_t kMaxPerBlock = 128;

  MidiSchedule() = default;
  explicit MidiSchedule(std::vector<TimedMidi> messages) : messages_(std::move(messages)) {}

  // Adds the messages due before frame `pos + n` to `events`, each at its offset in the block
  // that starts at frame `pos` (0 for a late one). Notes go as CLAP note events when
  // `notes_as_midi` is false; controllers always go as MIDI messages.
  void add_block(EventList& events, uint64_t pos, uint32_t n) noexcept;

  bool notes_as_midi = false;
  uint16_t port = 0;  // the note input port's index
  std::size_t size() const { return messages_.size(); }
  std::size_t sent() const { return next_; }

 private:
  std::vector<TimedMidi> messages_;
  std::size_t next_ = 0;
};

// Aims the schedule at the plug-in's first note input, in the dialect it prefers (CLAP notes
// when it prefers one this host cannot write). An error when it has no note input, or when
// controllers are due and the input takes no MIDI.
std::expected<void, std::string> connect_note_input(const Instance& inst, MidiSchedule& schedule, bool has_controllers);

}  // namespace clihost
