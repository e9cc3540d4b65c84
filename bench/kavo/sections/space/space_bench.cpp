// Cost per sample at 48 kHz of the imager (everything on), the mid/side tone
// step, the doubler with four plain voices, four 3D voices and four room
// voices, and the chain's stereo width filter at unity, narrowed and widened.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/space/doubler.h"
#include "kavo/sections/space/imager.h"

namespace {

using namespace kavo::sections::space;
using kavo::settings::Settings;

// Times the stereo tools of the space section one by one on a short synthetic voice. Each case
// creates its processor and settings first, then runs the same 2048 samples every iteration, so
// processor state carries over while the input repeats. Results are kept sample by sample, and the
// item count is in samples, which lets the cases be compared directly.
constexpr float kFs = 48000.0f;
constexpr std::size_t kBlock = 2048;

std::vector<float> voice() {
  std::vector<float> v(kBlock);
  for (std::size_t i = 0; i < kBlock; ++i) {
    const float t = float(i) / kFs;
    // A 220 Hz tone plus its sixth harmonic at 1320 Hz; the two amplitudes keep the peak within
    // 0.4.
    v[i] = 0.3f * std::sin(6.2831853f * 220.0f * t) + 0.1f * std::sin(6.2831853f * 1320.0f * t);
  }
  return v;
}

void BM_Imager(benchmark::State& st) {
  Imager img = Imager::create(kFs);
  Settings s{};
  s.imager.img_on = true;
  s.imager.img_mix = 1.0f;
  s.imager.low_width = 0.5f;
  s.imager.mid_width = 1.4f;
  s.imager.high_width = 1.8f;
  s.imager.low_x = 200.0f;
  s.imager.high_x = 4000.0f;
  s.imager.spread = 0.5f;
  s.imager.haas = 6.0f;
  s.imager.autopan_depth = 0.3f;
  s.imager.autopan_rate = 0.5f;
  const auto v = voice();
  for (auto _ : st) {
    for (float x : v) {
      // The right channel is 0.8 of the left, which gives a side signal of (x - 0.8x) / 2 = 0.1x.
      // Equal channels would leave the side at zero.
      const SpacePair o = img.tick(x, 0.8f * x, s.imager);
      benchmark::DoNotOptimize(o);
    }
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * kBlock));
}
BENCHMARK(BM_Imager);

void BM_MsTone(benchmark::State& st) {
  Imager img = Imager::create(kFs);
  Settings s{};
  // The tone step is called directly, so just its own three controls are set here.
  s.imager.ms_side_lc = 150.0f;
  s.imager.ms_side_air = 3.0f;
  s.imager.ms_mid_pres = 2.0f;
  const auto v = voice();
  for (auto _ : st) {
    for (float x : v) {
      const SpacePair o = img.ms_tone_tick(x, 0.8f * x, s.imager);
      benchmark::DoNotOptimize(o);
    }
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * kBlock));
}
BENCHMARK(BM_MsTone);

// arg 0: equal-power pan, 1: 3D placement, 2: "Square" room.
void BM_Doubler(benchmark::State& st) {
  Doubler d = Doubler::create(kFs);
  auto width = kavo::dsp::new_stereo_width(kFs);
  SpaceDuck duck;
  Settings s{};
  s.space.space_on = s.doubler.dbl_on = true;
  s.doubler.amount = s.doubler.dbl_sec = 1.0f;
  s.doubler.dbl_lc = 100.0f;
  s.doubler.dbl_hc = 12000.0f;
  s.doubler.dbl_lc_slope = 2;
  s.doubler.dbl_hc_slope = 1;
  // The 3D flag and the room are exclusive here: arg 1 sets the flag, arg 2 picks room 3, and arg
  // 0 leaves both off.
  s.doubler.dbl_3d = st.range(0) == 1;
  s.doubler.dbl_room = st.range(0) == 2 ? 3 : 0;
  s.doubler.dbl_room_m = 10.0f;
  for (std::size_t k = 0; k < 4; ++k) {
    auto& p = s.doubler.dbl_voices[k];
    p.on = true;
    // Pans come out at -0.75, -0.25, 0.25 and 0.75, and the delays below at 12, 17, 22 and 27 ms,
    // so no two voices coincide.
    p.pan = -0.75f + 0.5f * float(k);
    p.front = 0.4f;
    p.delay_ms = 12.0f + 5.0f * float(k);
    // Even voices go up 8 cents and odd ones down 8.
    p.detune_cents = k % 2 == 0 ? 8.0f : -8.0f;
    p.depth = 0.3f;
    p.rate = 1.5f;
    p.character = 1.0f;
  }
  const auto v = voice();
  for (auto _ : st) {
    for (float x : v) {
      // A fresh space sample for each input, while duck and width persist between ticks.
      SpaceSample sv;
      const SpacePair o = d.tick(x, x, sv, duck, width, 1.0f, 0.0f, s.doubler.dbl_voices, s.doubler, s.space);
      benchmark::DoNotOptimize(o);
    }
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * kBlock));
}
BENCHMARK(BM_Doubler)->Arg(0)->Arg(1)->Arg(2);

// arg: width in percent (100 = unity, as every section's width starts).
void BM_StereoWidth(benchmark::State& st) {
  auto width = kavo::dsp::new_stereo_width(kFs);
  // The argument is a whole percentage, so 60 becomes a width of 0.6.
  const float w = static_cast<float>(st.range(0)) / 100.0f;
  const auto v = voice();
  for (auto _ : st) {
    for (std::size_t i = 0; i < kBlock; ++i) {
      // The right channel reads the block backwards (sample 0 pairs with 2047), so the two sides
      // differ without a second signal.
      const kavo::dsp::StereoPair o = kavo::dsp::stereo_width_tick(width, v[i], v[kBlock - 1 - i], w, 0.0f);
      benchmark::DoNotOptimize(o);
    }
  }
  st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * kBlock));
}
BENCHMARK(BM_StereoWidth)->Arg(100)->Arg(60)->Arg(180);

}  // namespace
