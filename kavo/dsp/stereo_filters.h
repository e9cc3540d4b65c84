// Three composite filters the engine builds once and several sections share:
//
//   DeesserBank    the smart de-esser's eight detector and eight cut filters
//                  (its per-sample logic lives in the dynamics section);
//   VoicePlacement puts one harmony or doubler voice left-right and
//                  front-behind, with an optional binaural-style 3D mode;
//   StereoWidth    per-section width and balance of the chain.
//
// Construction allocates (the rings); every other call is audio-thread safe:
// no allocation, and the trigonometry runs only when an argument moved past
// its threshold (1 Hz for the bands, 0.002 for pan/depth, 0.005 for
// character).  Non-finite arguments are taken as their neutral value.
//
// Engine use:
//   auto bank  = new_deesser_bank(fs);          // one, owned by DynState
//   auto place = new_voice_placement(fs);       // one per harmony/doubler voice
//   auto width = new_stereo_width(fs);          // fourteen, one per section code
//   StereoPair p = voice_placement_tick(place, is3d, x, pan, depth, character);
//   StereoPair q = stereo_width_tick(width, l, r, sec_width_now[c], 0.0f);
// The 3D placement delays the voice by exactly one sample; 2D and width add no
// delay.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/stereo_pair.h"

namespace kavo::dsp {

inline constexpr std::size_t kDeesserBands = 8;

struct DeesserBank {
  std::array<Biquad, kDeesserBands> detectors{};
  std::array<Biquad, kDeesserBands> cuts{};
  std::array<bool, kDeesserBands> cut_flat{};       // designed at exactly 0 dB
  std::array<float, kDeesserBands> designed_cut{};  // dB
  std::array<float, kDeesserBands> env{};
  std::array<float, kDeesserBands> cut{};  // dB, smoothed
  std::array<float, kDeesserBands> band_hz{};
  std::array<float, kDeesserBands> cut_peak{};  // dB, held for the meters
  float sample_rate = 48000.0f;
  std::uint32_t counter = 0;
  float lp = 0.0f;
  float body_env = 0.0f;
  float base_hz = 0.0f;  // 0 = never placed
  float max_cut = 0.0f;
  float det_attack = 0.0f, det_release = 0.0f;
  float cut_attack = 0.0f, cut_release = 0.0f;
  float lp_coeff = 0.0f;
  // Cached design angles of each cut filter (cos w0 and sin w0 / 10), so a
  // redesign of the depth costs one power, not a sine and a cosine.
  std::array<float, kDeesserBands> cut_cos{};
  std::array<float, kDeesserBands> cut_alpha{};
  // Linear ratios over the reference level where a band's cut starts and
  // where it reaches its ceiling, for the amount they were made from; they
  // keep the logarithm off the bands that are below or far above.
  float ratio_amount = -1.0f;
  float ratio_start = 0.0f, ratio_full = 0.0f;
};

DeesserBank new_deesser_bank(float fs) noexcept;
// Re-places the eight bands from `base` (clamped to 2..10 kHz) up to
// max(1.5 * base, min(0.42 * fs, 14 kHz)) in equal ratios, unless the base
// moved by less than 1 Hz.  Filter states are kept.
void tune_deesser_bands(DeesserBank& bank, float base_hz) noexcept;
// Writes cut filter i as a Q 5 peaking cut of `cut_db` at its band.
void design_deesser_cut(DeesserBank& bank, std::size_t i, float cut_db) noexcept;

struct VoicePlacement {
  dsp::DelayRing ring;
  float last_pan = 0.0f;
  float last_depth = 0.0f;
  bool last_3d = false;
  bool configured = false;  // false until the first tick configures it
  float sample_rate = 48000.0f;
  Biquad presence{}, body{}, dull{}, shadow{};
  float itd = 0.0f;
  float far_gain = 1.0f, near_gain = 1.0f;
  Biquad character{};
  float last_character = 0.0f;
  bool cascade_on = false;
};

VoicePlacement new_voice_placement(float fs);
void set_voice_placement(VoicePlacement& p, bool is3d, float pan, float depth) noexcept;
// pan -1 left .. 1 right, depth 0 front .. 1 behind, character -1 dark .. 1 bright.
StereoPair voice_placement_tick(VoicePlacement& p, bool is3d, float x, float pan, float depth,
                                float character) noexcept;

inline constexpr std::size_t kWidthBatchMax = 16;

struct StereoWidth {
  dsp::DelayRing ring1, ring2, ring3;
  float side_coeff = 0.0f, side_lp = 0.0f;
  float mid_coeff = 0.0f, mid_lp = 0.0f;
  std::size_t d1 = 0, d2 = 0, d3 = 0;
  // Ticks in a row that took silence and left nothing above 1e-30 in the
  // state; past the longest allpass delay a silent tick changes nothing that
  // is ever read again, so it is skipped.
  std::size_t quiet = 0;
  // At a width of at most 1 the output needs neither the low-passes nor the
  // diffused mid, yet they must run on every sample.  Such samples' side and
  // mid wait here and go through the filters `batch` at a time, the allpasses
  // four samples to a register; any tick that needs the state first catches
  // up.  `batch` is 0 where the delays are too short for it.
  std::size_t batch = 0;
  std::size_t waiting = 0;
  std::array<float, kWidthBatchMax> wait_side{}, wait_mid{};
};

StereoWidth new_stereo_width(float fs);
// True once silence has run through the filter past its longest allpass:
// from then on a silent tick returns silence and changes nothing, so a
// caller whose input is known silent may leave the tick out.
inline bool stereo_width_at_rest(const StereoWidth& w) noexcept { return w.quiet > w.d3 + 4; }
// width 0 (mono) .. 1 (unchanged) .. 3, balance -1 (left only) .. 1 (right only).
StereoPair stereo_width_tick(StereoWidth& w, float l, float r, float width, float balance) noexcept;
// The tick over a run of n samples at one width and balance: {out_l[j],
// out_r[j]} is what stereo_width_tick(w, l[j], r[j], width, balance) gives,
// sample after sample, and the state ends where those ticks leave it.  An
// output may be its own input.
void stereo_width_run(StereoWidth& w, const float* l, const float* r, float* out_l, float* out_r, std::size_t n,
                      float width, float balance) noexcept;

// RBJ peaking section (the EQ's Bell) from a precomputed cos w0 and alpha.
void write_peak(Biquad& f, float cos_w0, float alpha, float gain_db) noexcept;
// Same, computing the angles: frequency clamped to 10 Hz .. 0.45 fs.
void design_peak(Biquad& f, float fs, float freq, float q, float gain_db) noexcept;

// A 0 dB bell or shelf comes out of its designer as exactly the identity
// (b0 = 1, b1 = a1, b2 = a2).  With its state at zero such a section hands x
// back unchanged and its state stays zero, so a cascade may skip it.
inline bool biquad_is_identity(const Biquad& f) noexcept { return f.b0 == 1.0f && f.b1 == f.a1 && f.b2 == f.a2; }
inline float biquad_tick_unless_resting(Biquad& f, bool identity, float x) noexcept {
  if (identity && f.s1 == 0.0f && f.s2 == 0.0f) return x;
  return biquad_tick(f, x);
}

}  // namespace kavo::dsp
