// The plug-in's note output after each block: the sung pitch as a note on the first MIDI
// channel so a synthesizer can double the singer, the arpeggiator's notes on the second,
// and controller messages that report the position of every control bound to a MIDI
// controller, so motorised faders and LED rings follow changes made elsewhere.
//
// Audio thread only; nothing here allocates. The events go into the block's OutputEvents,
// which hands them to the host in time order: note-offs and controller messages at sample
// 0, note-ons at sample 1, so a note-off always reaches the host before the note-on that
// replaces it.
#pragma once

#include "kavo/core/midi_table.h"
#include "kavo/core/output_events.h"
#include "kavo/dsp/scales.h"
#include "kavo/engine/voice_sections.h"

#include <array>
#include <cstdint>
#include <span>

namespace kavo::engine {
struct DspEngine;
}
namespace kavo::params {
class VocalParams;
}

namespace kavo::core {

// "midiout" ("MIDI Out").
enum class MidiOutMode : std::uint8_t { off = 0, voice = 1, arp = 2, voice_and_arp = 3 };

inline constexpr int kVoiceChannel = 0;
inline constexpr int kArpChannel = 1;
inline constexpr int kFeedbackChannel = 0;
inline constexpr double kVoiceVelocity = 0.8;
// At most this many controller messages a block, so enabling feedback or loading a preset
// does not flood the host's MIDI output in one block.
inline constexpr int kFeedbackPerBlock = 16;

// What one block's note output works from: the parameters as the block ends and what the
// engine reported after it.
struct NoteOutputInputs {
  MidiOutMode mode = MidiOutMode::off;
  bool in_key = false;    // "midikey": the voice note is snapped to the scale first
  dsp::NoteMask scale{};  // the scale's note states
  bool feedback = false;  // "midifb"
  bool instant = false;   // "midiinst": controllers 21-28 and 70-77 report their quick controls
  engine::VoiceReading voice;
  engine::ArpReading arp;
  std::uint32_t frames = 0;
  float sample_rate = 48000.0f;
};

NoteOutputInputs read_note_output_inputs(const params::VocalParams& p, const engine::DspEngine& e, std::uint32_t frames,
                                         float sample_rate) noexcept;

// What was sent and still sounds, kept across blocks and activations.
struct NoteOutputState {
  struct ArpOutNote {
    bool held = false;
    std::uint8_t note = 0;
  };
  bool voice_out_held = false;
  std::uint8_t voice_out_note = 0;
  std::uint64_t sample_counter = 0;  // samples since the voice was last voiced
  std::array<ArpOutNote, 4> arp_out_notes{};
  std::array<std::uint8_t, 128> feedback_sent;  // per controller the value last sent; 255 = none

  NoteOutputState() { feedback_sent.fill(255); }
};

// The MIDI links that controller feedback reports.
struct FeedbackLinks {
  const MidiLiveTable& table;
  std::span<const IndexedParam> index;
  const QuickPositions& quick;
};

// A fractional note as a MIDI note number: nearest, halves away from zero, held in 0..127.
std::uint8_t midi_note_number(float x) noexcept;

// The three parts of a block's note output, in the order the block runs them.
void send_voice_notes(NoteOutputState& st, const NoteOutputInputs& in, OutputEvents& out) noexcept;
void send_arp_notes(NoteOutputState& st, const NoteOutputInputs& in, OutputEvents& out) noexcept;
void send_controller_feedback(NoteOutputState& st, const NoteOutputInputs& in, const FeedbackLinks& links,
                              OutputEvents& out) noexcept;
// All three.
void send_note_output(NoteOutputState& st, const NoteOutputInputs& in, const FeedbackLinks& links,
                      OutputEvents& out) noexcept;

}  // namespace kavo::core
