#pragma once
// One effects-rack slot: the state of every effect kind at once (a kind uses
// its own members and leaves the others alone), how a slot is built and
// reset when its kind changes, and `rack_slot_process`, which runs one
// stereo sample through the slot.  The rack and the perform pads both run
// slots.
//
//   RackSlot s = new_rack_slot(fs);         // main thread; allocates every buffer
//   reset_rack_slot(s, kind);               // a kind change; allocates nothing
//   StereoPair y = rack_slot_process(s, settings, l, r, bpm, beat, sidechain);
//
// The slot's own `kind` chooses the algorithm; `settings.kind` is not read.
// The caller sets `st.pitch_in` before a call when it has a pitch.
//
// A slot given or giving a sample that is not a finite number is reset as a
// kind change would reset it, and that one sample returns the input: one bad
// value must not silence the slot for good through its lines and feedback
// paths.  A run of bad input costs one reset: a slot that has not run since
// its last reset is already in its start state.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "kavo/dsp/dynamics.h"
#include "kavo/dsp/filters.h"
#include "kavo/dsp/oversampling.h"
#include "kavo/dsp/stereo_pair.h"
#include "kavo/dsp/zeroed_buffer.h"
#include "kavo/sections/rack/rack_kinds.h"
#include "kavo/sections/reverb/reverb_net.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::rack {

using settings::SlotSettings;

inline constexpr std::uint32_t kRandomSeed = 0x12345678u;
inline constexpr std::size_t kGrainCount = 12;

// The shifter windows a slot builds, and the longest the Pitch Shifter's
// Window knob reaches (twice these); the rings are sized for the longest so
// a window change never allocates.
inline constexpr float kShiftWindowLeftMs = 45.0f;
inline constexpr float kShiftWindowRightMs = 52.0f;

struct Grain {
  float start = 0.0f;
  float age = 0.0f;
  float length = 0.0f;
  float speed = 0.0f;
  float pan = 0.0f;
};

// The small state of a slot's aux record; a kind change puts it back to
// these values in one assignment.
struct AuxState {
  std::array<dsp::Biquad, 96> vocoder{};  // modulator, left carrier, right carrier banks of 32
  std::array<float, 32> band_env{};
  std::array<float, 4> saw_phase{};
  std::uint64_t grain_write = 0;
  std::array<Grain, kGrainCount> grains{};
  std::array<dsp::Biquad, 4> vinyl{};  // low-pass left, right; high-pass left, right
  float horn_rate = 0.8f, drum_rate = 0.65f;
  float horn_phase = 0.0f, drum_phase = 0.0f;
  float xover_pole = 0.0f, xover_state = 0.0f;     // the pole is set from the rate
  std::array<float, 2> tone_pole{}, tone_state{};  // the output stage's
  std::array<float, 2> harm_state{};
  float carrier_note = 48.0f;
  float band_signature = -1.0f;
  float spawn_countdown = 0.0f;
  std::uint32_t random = kRandomSeed;
  float click = 0.0f, wow_phase = 0.0f, flutter_phase = 0.0f;
  float last_age = -1.0f;
  float last_tone = -1.0f;  // the output stage's tone knob (and the Stereo kind's side tone)
  float last_formant = -1.0f;
};

// The large or rarely used part of a slot, allocated on its own.
struct SlotAux {
  float sample_rate = 48000.0f;
  dsp::ZeroedVector<float> grain_l, grain_r;  // trunc(3 fs) each
  dsp::DelayRing harm_l, harm_r;              // trunc(0.08 fs) each
  AuxState st;
};

// One first-order section of the Hilbert pair: y = c (x + y[n-2]) - x[n-2].
struct AllpassSection {
  float c = 0.0f;
  float x1 = 0.0f, x2 = 0.0f;
  float y1 = 0.0f, y2 = 0.0f;
};

// The squares of a published 90-degree phase-difference design.
inline constexpr std::array<float, 4> kHilbertA = {0.4794009f, 0.8762185f, 0.97659755f, 0.9974992f};
inline constexpr std::array<float, 4> kHilbertB = {0.16175847f, 0.7330289f, 0.94534963f, 0.99059916f};

struct HilbertPair {
  std::array<AllpassSection, 4> a{{{kHilbertA[0]}, {kHilbertA[1]}, {kHilbertA[2]}, {kHilbertA[3]}}};
  std::array<AllpassSection, 4> b{{{kHilbertB[0]}, {kHilbertB[1]}, {kHilbertB[2]}, {kHilbertB[3]}}};
  float a_delayed = 0.0f;  // chain A's output, used one sample late
};

// Everything of a slot but its buffers; a kind change puts it back to these
// values in one assignment (the two dynamics states then get the rate).
struct SlotState {
  std::array<float, 4> tone_pole{}, tone_state{};
  std::array<std::array<float, 4>, 2> ladder{};
  std::array<std::array<float, 2>, 2> svf{};
  std::array<std::array<dsp::Biquad, 3>, 2> formant{};
  std::uint64_t counter = 0;
  std::array<HilbertPair, 2> hilbert{};
  std::array<float, 2> shift_phase{};
  std::array<float, 2> prev_out{};
  std::array<float, 2> held{};
  std::array<float, 2> comb{};
  std::array<dsp::MultibandState, 2> multiband{};
  dsp::CompressorState compressor{};
  std::array<std::array<float, 12>, 2> phaser{};
  float phase = 0.0f, phase2 = 0.0f;
  float hold_counter = 0.0f;
  float env_fast = 0.0f, env_slow = 0.0f;
  float env = 0.0f;
  float gate = 1.0f;
  float tape_speed = 1.0f, tape_lag = 0.0f, tape_fade = 1.0f;
  float last_knob = -1.0f;
  float sc_env = 0.0f, sc_gain = 1.0f;
  float stutter_counter = 0.0f;
  bool stutter_hold = false;
  float pitch_in = std::numeric_limits<float>::quiet_NaN();
};

struct RackSlot {
  RackKind kind = kKindEmpty;
  float sample_rate = 48000.0f;
  dsp::DelayRing line_l, line_r;  // trunc(2.6 fs)
  dsp::PitchShifter shift_l, shift_r;
  reverb::ReverseBuffer rev_l, rev_r;
  std::unique_ptr<SlotAux> aux;
  SlotState st;
};

// An aux record with 16-sample harmonic lines and no grain buffers.
std::unique_ptr<SlotAux> new_slot_aux(float fs);
// Every member of the aux back to its start value; the buffers are kept as
// they are.
void reset_slot_aux(SlotAux& aux) noexcept;

// A new Empty slot with every buffer it will ever need (allocates).
RackSlot new_rack_slot(float fs);

// The slot as `new_rack_slot` built it, now holding `kind`, with every
// buffer cleared in place (a slot that has run no sample since it was built
// or reset has nothing to clear).  Allocates only when a buffer has a size
// the slot would not build (the harmonic lines, the grain buffers or the
// shifter rings of a slot built some other way).
void reset_rack_slot(RackSlot& slot, RackKind kind);

// One sample through the slot: the knobs clamped to 0..1, the kind's
// algorithm, the output stage (knobs d, e, f in their Tone, Width or Output
// roles) and the slot mix.  `tempo` is clamped to 30..300 BPM; `position` is
// the beat position in quarter notes.
dsp::StereoPair rack_slot_process(RackSlot& slot, const SlotSettings& s, float l, float r, float tempo, double position,
                                  float sidechain) noexcept;

// One step of a slot's random state and the uniform number 0 <= u < 1 it gives.
float next_uniform(std::uint32_t& state) noexcept;

}  // namespace kavo::sections::rack
