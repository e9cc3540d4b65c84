// The audio-side state of the 53 modulation sources, the inputs of one chunk, and
// their update once per chunk of at most 64 samples; the LFO waves (also drawn by
// the editor). Everything here runs on the audio thread: no allocation, no lock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "kavo/modulation/mod_config.h"
#include "kavo/modulation/mod_sources.h"

namespace kavo::modulation {

// The MIDI values the modulation sources read (all 0..1; bend 0.5 = centre).
// The plug-in core's event handling writes them before the chunks of a block.
struct MidiSourceValues {
  std::array<float, 128> cc{};
  float velocity = 0.0f;
  float mod_wheel = 0.0f;
  float aftertouch = 0.0f;
  float pitch_bend = 0.5f;
};

// One per plug-in instance, for its whole life: nothing resets it, so phases,
// levels and the generator carry on across host resets and setup changes.
struct ModRuntime {
  MidiSourceValues midi;
  std::array<double, kLfoSlots> lfo_phase{};         // cycles, not wrapped
  std::array<double, kLfoSlots> lfo_retrig_phase{};  // running phase at the last restart
  std::array<double, kSeqSlots> seq_phase{};         // steps, below steps x 1024
  double rand_phase = 0.0;                           // steps
  float sample_rate = 48000.0f;
  float env_level = 0.0f;   // linear peak of the voice
  float beat_level = 0.0f;  // linear peak of the sidechain
  float onset_fast = 0.0f;  // fast follower that finds word starts
  float onset_value = 0.0f;
  float rand_prev = 0.0f;
  float rand_target = 0.0f;
  std::uint32_t rand_state = 0x12345678u;
  float pitch_value = 0.0f;
  std::array<float, kModSourceCount> values{};  // indexed as mod_source_table
  bool onset_ramping = false;
  bool onset_armed = true;
};

// What the plug-in core hands in for one chunk; the slices hold the chunk's samples.
struct ModInputs {
  bool playing = false;    // transport plays at the host tempo
  double pos_beats = 0.0;  // song position at the chunk's first sample, while playing
  std::span<const float> main_l;
  std::span<const float> main_r;
  std::optional<std::span<const float>> side_l;  // both present or both absent
  std::optional<std::span<const float>> side_r;
  std::array<float, 8> macros{};
  std::array<float, 2> morph{};  // pad x (left 0), y (top 0)
  double tempo = 120.0;
  float pitch = 0.0f;  // MIDI note with fraction
  float arp_gate = 0.0f;
  float arp_note = 0.0f;
  bool pitch_valid = false;
};

// Advances `runtime` by n samples and leaves all 53 values in it; sources
// switched off in the setup read 0. Only sources marked in `used` that need
// running state (LFOs, sequencers, the voice followers) are computed.
void update_mod_sources(ModRuntime& runtime, const ModConfig& cfg, const ModInputs& inputs, std::size_t n,
                        std::span<const bool, kModSourceCount> used);

// One LFO at a phase in cycles, -1..1; shape 7 draws the LFO's own points.
float lfo_value(const LfoDef& lfo, double phase);
// A built-in wave at a phase in cycles, -1..1; 7 and numbers past 15 give "Stairs".
float lfo_shape_value(std::uint8_t shape, double phase);

}  // namespace kavo::modulation
