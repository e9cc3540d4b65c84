#pragma once
// File contents made from a take, in memory: the rendered take as a 32-bit
// float stereo WAV, and the sung melody as a Standard MIDI File. Neither
// touches the disk; the take page writes the bytes.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "kavo/take/take_notes.h"

namespace kavo::take {

// Interleaved stereo floats at a sample rate, as a 58-byte header (format 3,
// a "fact" chunk) and the samples as stored.
std::vector<std::uint8_t> write_wav_float(std::span<const float> samples, float rate);

struct MelodyNote {
  std::uint64_t first = 0, last = 0;  // frames (1/16 beat), inclusive
  std::uint8_t note = 60;
  std::uint8_t velocity = 100;
};

// A format-0 file at 480 ticks per quarter note: the track name, the tempo
// (held to 20 .. 400 BPM) and the notes on channel 1, each at least a tick long.
std::vector<std::uint8_t> write_midi_melody(std::span<const MelodyNote> notes, std::string_view name, double bpm);

// The notes the take page drags out as MIDI: each note's pitch with the
// pitch edit at its middle frame, taken to the nearest note; its velocity
// from the level edit there. Notes muted by their level edit, and notes
// outside 0..127, are left out.
std::vector<MelodyNote> notes_to_midi_notes(std::span<const TakeNote> notes, std::span<const float> pitch_offset,
                                            std::span<const float> level_db);

}  // namespace kavo::take
