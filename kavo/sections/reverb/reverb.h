#pragma once
// REVERB (section code 9): a space section whose wet signal is added to the
// unchanged voice.  Up to three reverb networks run side by side: the main
// reverb (A) and two layers (B, C), each with its own type, size, damping,
// pre-delay, shimmer, reverse, width, low cut, high cut, level and ducking.
// They are fed with the dry voice plus 30 % of the delay's echoes of the same
// sample.  Freeze holds the tail, optionally only while the singer rests
// (`freeze_vocal`) or capturing 70 ms of new material on each beat of the
// sidechain (`freeze_beat`).
//
// How the engine calls it
// -----------------------
//   Construction (main thread, with the engine):   Reverb rev(sample_rate);   // allocates
//   Engine reset (no allocation):                   rev.reset();
//   Chain dispatch, code 9, once per sample, only when `space_on` is set
//   (otherwise the pair passes unchanged and nothing here runs):
//     1. Common start of the space sections (shared with DOUBLER and DELAY):
//          v = space_dry_voice(l, r, acc_l, acc_r);
//          if (duck_level < 0)   // first space section of this sample
//            duck_level = space_duck.tick(v, sc_level, sc_present, settings);
//        `SpaceDuck` below is that shared duck envelope: the engine owns ONE
//        (not one per section) and the first space section of each sample
//        ticks it.
//     2. wet = rev.process(v, duck_level, sc_level, delay_sum, settings);
//        sc_level: the sidechain mono value |(L+R)/2| of the sample, 0
//        without a sidechain; delay_sum: the DELAY section's wet left + right
//        of this sample when DELAY ran earlier in this sample with only space
//        sections in between, else 0.
//     3. Common end: wet goes through stereo_width_tick with the StereoWidth
//        record of code 9, sec_width_now[9] and sec_pan_now[9]; the result is
//        added to (l, r) and to (acc_l, acc_r); the stereo flag is set when it
//        is not exactly zero.
//     Dry pair for stage options and activity: the section's input pair.
//   Latency: 0 samples.  Nothing in process() allocates, locks or throws.
//
// Settings fields read: rev_on, rev_mix, rev_sec, rev_kind, rev_size,
// rev_damp, rev_pre, shimmer, rev_reverse, rev_width, rev_lc, rev_hc,
// rev_duck, rev_layers[0..1] (all fields), freeze, freeze_vocal, freeze_beat;
// SpaceDuck also reads duck_off, duck_from_sc, duck_both.
//
// Meters (values of the last sample, taps()):
//   wet_peak -> raise history channel 25 (REVERB wet peak, larger channel);
//   duck_db  -> raise history channel 26 (largest return ducking: 24 x
//               rev_duck x duck level while rev_duck > 0.001, else 0).
//
// The network type of A is re-voiced every sample (free when unchanged), so
// a new type silences A's tail at once even while the section is off; a layer
// that is off keeps its network untouched.  Everything runs per sample, so the
// result does not depend on the block size.

#include <array>
#include <cstdint>

#include "kavo/dsp/limiter.h"
#include "kavo/sections/reverb/reverb_net.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::reverb {

// Dry voice of a space section: the pair without the wet of the space
// sections that already ran in this sample, so one's echoes never feed the next.
inline float space_dry_voice(float l, float r, float acc_l, float acc_r) noexcept {
  return ((l - acc_l) + (r - acc_r)) * 0.5f;
}

// The duck envelope shared by DOUBLER, DELAY and REVERB; returns the duck
// level 0..1 (0 = voice quiet, 1 = voice loud).
struct SpaceDuck {
  float env = 0.0f;
  float tick(float v, float sc_level, bool sc_present, const settings::Settings& s) noexcept;
  void reset() noexcept { env = 0.0f; }
};

struct ReverbTaps {
  float wet_peak = 0.0f;
  float duck_db = 0.0f;
};

class Reverb {
public:
  explicit Reverb(float fs);

  void reset() noexcept;

  // One sample: v the dry voice, duck the duck level (0..1), sc_level the
  // sidechain level (0 without one), delay_sum the delay's wet sum of this
  // sample.  Returns the wet pair before the section's width and pan stage.
  dsp::StereoPair process(float v, float duck, float sc_level, float delay_sum,
                          const settings::Settings& s) noexcept;

  const ReverbTaps& taps() const noexcept { return taps_; }

  // Freeze state after the last sample (for tests and the editor's lamp).
  bool frozen() const noexcept { return frozen_; }
  float freeze_fade() const noexcept { return fade_; }

  const ReverbNet& net(std::size_t i) const noexcept { return nets_[i]; }

private:
  struct OutFilter {
    float c_lc = 0.0f, c_hc = 0.0f;
    float lc_l = 0.0f, lc_r = 0.0f, hc_l = 0.0f, hc_r = 0.0f;
    float set_lc = -1.0f, set_hc = -1.0f;  // -1 forces the first design
  };

  void update_filter(OutFilter& f, float lc, float hc) noexcept;
  static dsp::StereoPair run_filter(OutFilter& f, dsp::StereoPair y) noexcept;
  void add_layer(std::size_t i, const settings::RevLayer& layer, float x, float mix_a, float duck,
                 float floor, dsp::StereoPair& wet) noexcept;
  void freeze_step(float v, float sc_level, const settings::Settings& s) noexcept;

  float fs_;
  std::array<ReverbNet, 3> nets_;
  std::array<OutFilter, 3> filters_{};
  // Freeze detector.
  float env_v_ = 0.0f, env_s_ = 0.0f;
  std::uint64_t hold_ = 0;
  bool beat_armed_ = true, quiet_ = false;
  float fade_ = 0.0f;
  bool frozen_ = false;
  ReverbTaps taps_{};
};

// Clears every line and state of a network and makes it "Plate" again, in
// place (no allocation).
void clear_reverb_net(ReverbNet& net) noexcept;

}  // namespace kavo::sections::reverb
