#pragma once
// Settings and a runner shared by the delay tests.

#include <vector>

#include "kavo/sections/delay/delay.h"
#include "kavo/dsp/stereo_filters.h"

namespace kavo::sections::delay::testing {

inline constexpr float kFs = 48000.0f;

// The section on at full level, echo only (no taps, no feedback, no ducking).
inline settings::Settings echo_only() {
  settings::Settings s{};
  s.space.space_on = true;
  s.delay.dly_on = true;
  s.delay.dly_sec = 1.0f;
  s.delay.delay_mix = 1.0f;
  s.delay.delay_div = 14;
  s.delay.delay_tone = 30000.0f;
  s.space.duck_off = true;
  return s;
}

// The section on with taps only.
inline settings::Settings taps_only() {
  settings::Settings s = echo_only();
  s.delay.delay_mix = 0.0f;
  s.delay.taps_mix = 1.0f;
  return s;
}

struct Chain {
  Delay d = Delay::create(kFs);
  space::SpaceDuck duck{};
  dsp::StereoWidth width = dsp::new_stereo_width(kFs);
  space::SpaceSample last{};

  // The throw gain starts at 0 and opens over a few thousand samples; run
  // silence first so signals enter at full level.
  void warm(const settings::Settings& s, double bpm = 120.0) {
    for (int i = 0; i < 6000; ++i) tick(0.0f, s, bpm);
  }

  space::SpacePair tick(float x, const settings::Settings& s, double bpm = 120.0, float sc = 0.0f) {
    last = space::SpaceSample{};
    last.sc_level = sc;
    return d.tick(x, x, last, duck, width, 1.0f, 0.0f, bpm, s.delay, s.space);
  }
};

}  // namespace kavo::sections::delay::testing
