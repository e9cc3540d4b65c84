/*
 * Drives EqSection with short synthetic signals and compares it with hand-built biquad chains,
 * with a fresh section, or with a second section fed by another route. Settings take effect in a
 * fixed order: switch_linear, where a test uses it, comes before prepare_block or prepare, and
 * samples follow. prepare_block is paired with step, which returns its result and is handed the
 * settings again, while prepare is paired with tick and run, which change ChainSample in place and
 * write the scope. Many comparisons are exact, so even the order of float operations matters;
 * tolerances appear where rounding, FFT work or a level measurement comes in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "eq_fixture.h"
#include "tests/kavo/sections/rest_vs_ticks.h"
#include "tests/kavo/sections/stretch_vs_ticks.h"

namespace kavo::sections::eq {
namespace {

using namespace testing;

// A band counts as active if it can change the signal. Bells and shelves need a gain away from
// zero, and 0.009 dB still counts as flat, whereas cuts and the notch shape the sound at 0 dB.
// Being switched off overrides any gain.
TEST(EqSection, WhichBandsRun) {
  struct Case {
    const char* name;
    settings::Band b;
    bool active;
  };
  // At 0 dB this bell does nothing by itself, but its detector can move the gain later, so it has
  // to stay active.
  settings::Band dyn_flat = band(dsp::kBandBell, 1000.0f, 0.0f, 1.0f);
  dyn_flat.dyn_on = true;
  settings::Band dyn_cut = band(dsp::kBandLowCut, 100.0f, 0.0f, 0.7f);
  dyn_cut.dyn_on = true;
  const Case cases[] = {
      {"flat bell", band(dsp::kBandBell, 1000.0f, 0.0f, 1.0f), false},
      {"nearly flat shelf", band(dsp::kBandHighShelf, 8000.0f, 0.009f, 0.7f), false},
      {"bell", band(dsp::kBandBell, 1000.0f, 0.5f, 1.0f), true},
      {"switched off", band(dsp::kBandBell, 1000.0f, 6.0f, 1.0f, false), false},
      {"flat low cut", band(dsp::kBandLowCut, 100.0f, 0.0f, 0.7f), true},
      {"notch", band(7, 3000.0f, 0.0f, 4.0f), true},
      {"flat dynamic bell", dyn_flat, true},
      {"dynamic low cut", dyn_cut, true},
  };
  for (const Case& c : cases) {
    auto eq = EqSection::create(kFs, 0);
    settings::Settings s = eq_settings();
    s.eq.bands[4] = c.b;
    eq->prepare_block(s.eq);
    EXPECT_EQ(eq->state().active[4] != 0, c.active) << c.name;
  }
}

// The minimum-phase path is the cascade of the active bands' biquads on the
// mid, blended by eq_mix.
TEST(EqSection, MinimumPhaseIsTheBandCascade) {
  // The bands sit in slots with gaps between them, so the test also covers skipping idle slots
  // while keeping slot order.
  settings::Settings s = eq_settings();
  s.eq.bands[0] = band(dsp::kBandLowCut, 90.0f, 0.0f, 0.707f);
  s.eq.bands[2] = band(dsp::kBandLowShelf, 200.0f, -3.0f, 0.707f);
  s.eq.bands[5] = band(dsp::kBandBell, 2500.0f, 4.0f, 1.4f);
  s.eq.bands[7] = band(dsp::kBandHighShelf, 9000.0f, 2.5f, 1.0f);
  s.eq.bands[9] = band(dsp::kBandHighCut, 16000.0f, 0.0f, 0.707f);
  s.eq.bands[11] = band(dsp::kBandNotch, 6000.0f, 0.0f, 8.0f);
  const std::vector<float> x = vowel(4000);
  for (float mix : {1.0f, 0.35f, 0.0f}) {
    s.eq.eq_mix = mix;
    // Rebuilt for each mix so that the reference filters start with empty memory, just like the
    // new section below.
    std::vector<dsp::Biquad> ref;
    for (const auto& b : s.eq.bands) {
      if (!b.on) continue;
      ref.emplace_back();
      dsp::set_eq_band(ref.back(), b, kFs);
    }
    auto eq = EqSection::create(kFs, 0);
    const std::vector<float> y = run_mono(*eq, s, x);
    for (std::size_t i = 0; i < x.size(); ++i) {
      float v = x[i];
      for (auto& f : ref) v = dsp::biquad_tick(f, v);
      // Written as dry plus scaled difference on purpose: in float, x + (v - x) * 1 need not equal
      // v, so a simpler formula here could break the exact comparison even at full mix.
      const float want = x[i] + (v - x[i]) * mix;
      ASSERT_EQ(y[i], want) << "mix " << mix << " sample " << i;
    }
  }
}

TEST(EqSection, OffOrMixZeroGivesTheMid) {
  settings::Settings s = eq_settings();
  s.eq.bands[5] = band(dsp::kBandBell, 2500.0f, 9.0f, 1.4f);
  const std::vector<float> x = ct_test::lcg_noise(3000, 0.4f);
  for (bool on : {false, true}) {
    // The two passes isolate one switch each: off with full mix, then on with zero mix. The 9 dB
    // bell makes a leak of the filtered signal obvious.
    s.eq.eq_on = on;
    s.eq.eq_mix = on ? 0.0f : 1.0f;
    auto eq = EqSection::create(kFs, 0);
    EXPECT_EQ(run_mono(*eq, s, x), x) << on;
  }
  // Switched off, a stereo pair passes bit for bit.
  s.eq.eq_on = false;
  // Exact equality on both channels leaves no room for a trip through mid and side and back, which
  // could round the last bits.
  auto eq = EqSection::create(kFs, 0);
  eq->prepare_block(s.eq);
  const std::vector<float> r = vowel(3000);
  for (std::size_t i = 0; i < x.size(); ++i) {
    const EqStep a = eq->step(x[i], r[i], true, s.eq);
    ASSERT_EQ(a.out.l, x[i]);
    ASSERT_EQ(a.out.r, r[i]);
  }
}

// Switched off, or on with every band flat, the chain's tick takes a shorter
// way than step: it must hand over the same pair, dry pair and scope value,
// mono or stereo, whatever the input holds.
TEST(EqSection, SwitchedOffOrFlatTickGivesWhatStepGives) {
  // Keeps a 9 dB bell configured while off, so a shortcut that ran the bands anyway would show up.
  settings::Settings off = eq_settings();
  off.eq.bands[5] = band(dsp::kBandBell, 2500.0f, 9.0f, 1.4f);
  off.eq.eq_on = false;
  // On with every band flat: the walk has no band to run, yet the dynamic
  // grid must go on counting these samples.
  settings::Settings flat = eq_settings();
  flat.eq.eq_mix = 0.7f;
  flat.eq.bands[5] = band(dsp::kBandBell, 2500.0f, 0.0f, 1.4f);
  settings::Settings dynamic = flat;
  dynamic.eq.bands[5] = band(dsp::kBandBell, 2500.0f, 3.0f, 1.4f);
  dynamic.eq.bands[5].dyn_on = true;
  dynamic.eq.bands[5].dyn_thr = -40.0f;
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Besides NaN and infinity, the set holds a pair whose difference, 6e38, exceeds the float
  // maximum of about 3.4e38, and a pair of signed zeros.
  const float pairs[][2] = {{0.25f, -0.5f}, {nan, 0.125f}, {0.5f, -inf}, {3e38f, -3e38f}, {-0.0f, 0.0f}};
  for (const settings::Settings* s : {&off, &flat}) {
    SCOPED_TRACE(s->eq.eq_on ? "flat" : "off");
    auto ref = EqSection::create(kFs, 0);
    auto eq = EqSection::create(kFs, 0);
    ref->prepare_block(s->eq);
    eq->prepare(s->eq);
    std::array<std::atomic<float>, 4> scope{};
    std::uint64_t pos = 0;
    SectionTaps taps;
    // The last value is the ring's index mask: four slots, so 3. The slot count must be a power of
    // two for the masking to work.
    taps.eq_scope = {scope.data(), &pos, 3};
    for (bool stereo : {true, false}) {
      for (const auto& p : pairs) {
        const EqStep want = ref->step(p[0], p[1], stereo, s->eq);
        ChainSample x;
        x.l = p[0];
        x.r = p[1];
        x.stereo = stereo;
        const dsp::StereoPair dry = eq->tick(x, TickContext{}, taps);
        // tick has already advanced pos, so the value just written is one behind it. After the
        // tenth tick pos is 10, and slot 9 & 3 = 1 is read.
        const float scoped = scope[(pos - 1) & 3].load();
        // NaN never compares equal to itself, so these checks also fail if step and tick both let
        // a NaN through.
        EXPECT_EQ(x.l, want.out.l) << stereo << " " << p[0] << " " << p[1];
        EXPECT_EQ(x.r, want.out.r) << stereo << " " << p[0] << " " << p[1];
        EXPECT_EQ(dry.l, want.dry.l);
        EXPECT_EQ(dry.r, want.dry.r);
        EXPECT_EQ(scoped, want.mid_out);
      }
    }
    // A dynamic band that comes in next updates on the same samples in both.
    ref->prepare_block(dynamic.eq);
    // Ten samples have gone by in each section. Had the short way in tick not counted them, the
    // detector updates would now fall on different samples and the outputs would drift apart.
    eq->prepare(dynamic.eq);
    const std::vector<float> tone = sine(64, 2500.0f, 0.5f);
    for (std::size_t i = 0; i < tone.size(); ++i) {
      ChainSample x;
      x.l = x.r = tone[i];
      eq->tick(x, TickContext{}, taps);
      ASSERT_EQ(x.l, ref->step(tone[i], tone[i], false, dynamic.eq).out.l) << i;
    }
  }
}

TEST(EqSection, StereoKeepsTheSideAndMonoCarriesTheMidToBoth) {
  // Only the mid is filtered. With l = 0.4 and r = 0.2 the mid is 0.3 and the half difference 0.1;
  // if the bell takes the mid to 0.2, the outputs are 0.3 and 0.1, still 0.2 apart.
  settings::Settings s = eq_settings();
  s.eq.bands[3] = band(dsp::kBandBell, 800.0f, -8.0f, 0.8f);
  const std::vector<float> l = vowel(2000), r = ct_test::lcg_noise(2000, 0.2f);
  auto st = EqSection::create(kFs, 0);
  auto mono = EqSection::create(kFs, 0);
  st->prepare_block(s.eq);
  mono->prepare_block(s.eq);
  for (std::size_t i = 0; i < l.size(); ++i) {
    const EqStep a = st->step(l[i], r[i], true, s.eq);
    // A tolerance is needed because rebuilding left and right from mid and side rounds; the dry
    // pair below is the untouched input and must match exactly.
    ASSERT_NEAR(a.out.l - a.out.r, l[i] - r[i], 1e-6f);
    ASSERT_NEAR((a.out.l + a.out.r) * 0.5f, a.mid_out, 1e-6f);
    ASSERT_EQ(a.dry.l, l[i]);
    ASSERT_EQ(a.dry.r, r[i]);
    const EqStep b = mono->step(l[i], 123.0f, false, s.eq);  // right is ignored without the stereo flag
    ASSERT_EQ(b.out.l, b.out.r);
    ASSERT_EQ(b.out.l, b.mid_out);
  }
}

// Envelope level of a steady tone as the band's detector sees it.
float settled_level_db(const settings::Band& b, const std::vector<float>& x) {
  settings::Settings s = eq_settings();
  s.eq.bands[0] = b;
  s.eq.bands[0].dyn_thr = 200.0f;  // never acts
  auto eq = EqSection::create(kFs, 0);
  run_mono(*eq, s, x);
  // The envelope is a linear amplitude, hence the factor 20. The tone must not be silent, since
  // the logarithm of zero is minus infinity.
  return 20.0f * std::log10(eq->state().env[0]);
}

TEST(EqSection, DynamicBandsReachTheirOffsetOverTheThreshold) {
  struct Case {
    const char* name;
    std::uint64_t kind;
    float freq, tone;
  };
  const Case cases[] = {
      {"bell", dsp::kBandBell, 1000.0f, 1000.0f},
      {"low shelf", dsp::kBandLowShelf, 300.0f, 120.0f},
      {"high shelf", dsp::kBandHighShelf, 5000.0f, 9000.0f},
  };
  for (const Case& c : cases) {
    // One second of steady tone gives the envelope time to settle. Each tone lies where its band
    // acts: on the bell's centre, below the low shelf's corner, above the high shelf's.
    const std::vector<float> tone = sine(48000, c.tone, 0.3f);
    settings::Band b = band(c.kind, c.freq, 2.0f, 1.0f);
    b.dyn_on = true;
    b.dyn_range = -6.0f;
    // Measured rather than computed from the 0.3 amplitude, so the thresholds below are placed
    // relative to what the detector really reports.
    const float level = settled_level_db(b, tone);
    // The detector sits before the band, so every run ends on the same
    // envelope: the offset is exact.  (over the threshold, expected offset)
    for (auto [over, want] : {std::pair{12.0f, -6.0f}, {20.0f, -6.0f}, {6.0f, -3.0f}, {-3.0f, 0.0f}}) {
      // The expected offsets follow range * clamp(over / 12, 0, 1): 6 dB over gives -6 * 0.5 = -3,
      // 20 dB over stops at -6, and 3 dB under gives 0.
      settings::Settings s = eq_settings();
      s.eq.bands[0] = b;
      s.eq.bands[0].dyn_thr = level - over;
      auto eq = EqSection::create(kFs, 0);
      run_mono(*eq, s, tone);
      EXPECT_NEAR(eq->dyn_offsets()[0], want, 1e-3f) << c.name << " over " << over;
      // The offset in use may differ from the freshly computed one, but by no more than 0.05 dB.
      EXPECT_LE(std::fabs(eq->state().applied_offset[0] - eq->dyn_offsets()[0]), 0.05f) << c.name;
    }
  }
}

TEST(EqSection, DynamicCutLowersTheOutputByItsRange) {
  const std::vector<float> tone = sine(48000, 1000.0f, 0.3f);
  settings::Settings s = eq_settings();
  // With a static gain of 0 dB, the whole measured drop must come from the dynamic range.
  s.eq.bands[0] = band(dsp::kBandBell, 1000.0f, 0.0f, 1.0f);
  s.eq.bands[0].dyn_on = true;
  s.eq.bands[0].dyn_range = -6.0f;
  // The tone peaks near -10.5 dB, far enough over -60 for the full -6 dB to apply.
  s.eq.bands[0].dyn_thr = -60.0f;
  auto eq = EqSection::create(kFs, 0);
  const std::vector<float> y = run_mono(*eq, s, tone);
  // Compares only the last 8000 samples, after the detector has settled; the start, where the cut
  // is still building up, would pull the ratio towards 0 dB.
  const double ratio_db = 20.0 * std::log10(rms(y, 40000, 48000) / rms(tone, 40000, 48000));
  EXPECT_NEAR(ratio_db, -6.0, 0.1);
}

TEST(EqSection, DetectorHearsTheSignalAfterTheBandsBeforeIt) {
  const std::vector<float> tone = sine(24000, 3000.0f, 0.3f);
  settings::Band dyn = band(dsp::kBandBell, 3000.0f, 0.0f, 1.0f);
  dyn.dyn_on = true;
  dyn.dyn_thr = -40.0f;
  dyn.dyn_range = -6.0f;
  for (bool cut_first : {false, true}) {
    settings::Settings s = eq_settings();
    // Only the on flag differs between the two passes. Without the cut, the tone peaks some 30 dB
    // over the -40 dB threshold and the second band reaches its full range.
    s.eq.bands[0] = band(dsp::kBandHighCut, 300.0f, 0.0f, 0.707f, cut_first);
    s.eq.bands[1] = dyn;
    auto eq = EqSection::create(kFs, 0);
    run_mono(*eq, s, tone);
    // The high cut takes the tone some 30 dB down, under the threshold.
    EXPECT_NEAR(eq->dyn_offsets()[1], cut_first ? 0.0f : -6.0f, 0.01f) << cut_first;
  }
}

TEST(EqSection, ChangingAnActiveBandKeepsItsState) {
  settings::Settings s = eq_settings();
  s.eq.bands[6] = band(dsp::kBandBell, 1200.0f, 5.0f, 1.0f);
  const std::vector<float> x = vowel(4000);
  auto eq = EqSection::create(kFs, 0);
  // One filter serves the whole run and is only retuned, never replaced, so the reference carries
  // its memory across the gain change.
  dsp::Biquad ref;
  std::vector<float> y(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i == 2000) s.eq.bands[6].gain = -5.0f;  // no reset of the filter's memory: no click
    // Sample 2000 is not a multiple of 64, so both sides take up the new gain at 2048. Until then
    // step receives the changed settings but must go on with the old filter, as changes to a band
    // take effect in prepare_block.
    if (i % 64 == 0) {
      eq->prepare_block(s.eq);
      dsp::set_eq_band(ref, s.eq.bands[6], kFs);
    }
    const float v = dsp::biquad_tick(ref, x[i]);
    ASSERT_EQ(eq->step(x[i], x[i], false, s.eq).out.l, x[i] + (v - x[i]) * 1.0f) << i;
  }
}

TEST(EqSection, LinearModeDelaysEverythingBy3072) {
  settings::Settings s = eq_settings();
  s.eq.eq_linear = true;
  const std::vector<float> l = vowel(10000), r = ct_test::lcg_noise(10000, 0.2f);
  for (bool on : {true, false}) {
    // Switching the section off must not shorten the delay, or the voice would jump in time
    // whenever the EQ is toggled.
    s.eq.eq_on = on;
    auto eq = EqSection::create(kFs, 1);
    EXPECT_TRUE(eq->switch_linear(s.eq));
    EXPECT_EQ(eq->latency(), kLinearLatency);
    eq->prepare_block(s.eq);
    for (std::size_t i = 0; i < l.size(); ++i) {
      const EqStep a = eq->step(l[i], r[i], true, s.eq);
      // The delay line starts empty: the first 3072 outputs are zero and output 3072 carries input
      // 0. The dry pair is delayed too, which keeps it aligned with the wet one.
      const float wl = i >= kLinearLatency ? l[i - kLinearLatency] : 0.0f;
      const float wr = i >= kLinearLatency ? r[i - kLinearLatency] : 0.0f;
      ASSERT_EQ(a.dry.l, wl);
      ASSERT_EQ(a.dry.r, wr);
      // All bands off: flat, up to the window's centre weight.
      ASSERT_NEAR(a.out.l, wl, 2e-5f) << on << " " << i;
      ASSERT_NEAR(a.out.r, wr, 2e-5f) << on << " " << i;
    }
  }
}

TEST(EqSection, LinearModeFollowsTheBands) {
  settings::Settings s = eq_settings();
  s.eq.eq_linear = true;
  s.eq.bands[1] = band(dsp::kBandBell, 1000.0f, 6.0f, 1.0f);
  const std::vector<float> tone = sine(6 * 2048, 1000.0f, 0.1f);
  auto eq = EqSection::create(kFs, 0);
  // The tone lasts 12288 samples and only the last 4096 are measured, well past the 3072 samples
  // of latency. For a steady tone the delay between input and output hardly changes the level, so
  // the windows need no shifting.
  const std::vector<float> y = run_mono(*eq, s, tone);
  const double gain_db = 20.0 * std::log10(rms(y, 8192, 12288) / rms(tone, 8192, 12288));
  EXPECT_NEAR(gain_db, 6.0, 0.1);
}

TEST(EqSection, LinearPhaseOnlyInTheStudioLiveAndUltraLowModes) {
  settings::Settings s = eq_settings();
  s.eq.eq_linear = true;
  for (unsigned mode = 0; mode < 5; ++mode) {
    auto eq = EqSection::create(kFs, mode);
    // The return value tells whether linear phase is running, not whether it was asked for. In
    // modes 3 and 4 the request is refused, linear() stays null and the latency stays 0, so
    // callers must check before using the pointer.
    EXPECT_EQ(eq->switch_linear(s.eq), mode < 3) << mode;
    EXPECT_EQ(eq->linear() != nullptr, mode < 3) << mode;
    EXPECT_EQ(eq->latency(), mode < 3 ? kLinearLatency : 0u) << mode;
  }
}

TEST(EqSection, SwitchingLinearPhaseLeavesAGapOfOneLatency) {
  settings::Settings s = eq_settings();
  const std::vector<float> x = vowel(9000);
  auto eq = EqSection::create(kFs, 0);
  // Fills the section with signal first, so the silence checked below proves that nothing from the
  // earlier run leaks into the delayed output.
  run_mono(*eq, s, x);
  s.eq.eq_linear = true;
  const std::vector<float> y = run_mono(*eq, s, x);
  // Silence up to FFT rounding.
  for (std::size_t i = 0; i < kLinearLatency; ++i) ASSERT_NEAR(y[i], 0.0f, 1e-6f) << i;
  EXPECT_GT(rms(y, kLinearLatency, x.size()), 0.1);
  s.eq.eq_linear = false;
  // Going back is immediate: the call reports false and the latency drops to 0 without waiting for
  // the delayed samples to play out.
  EXPECT_FALSE(eq->switch_linear(s.eq));
  EXPECT_EQ(eq->latency(), 0u);
}

TEST(EqSection, NonFiniteInputGivesFiniteOutputAndActsAsSilence) {
  settings::Settings s = eq_settings();
  s.eq.bands[0] = band(dsp::kBandBell, 1000.0f, 6.0f, 1.0f);
  s.eq.bands[1] = band(dsp::kBandLowShelf, 200.0f, 0.0f, 0.7f);
  s.eq.bands[1].dyn_on = true;
  s.eq.bands[1].dyn_thr = -40.0f;
  s.eq.bands[2] = band(dsp::kBandHighCut, 12000.0f, 0.0f, 0.7f);
  // zeroed is copied before any sample is spoiled, so the two signals differ only at the marked
  // positions.
  std::vector<float> bad = vowel(7000), zeroed = bad;
  const float specials[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
  // Hits samples 100, 1077, 2054 and so on up to 6939, cycling through NaN, plus infinity and
  // minus infinity.
  for (std::size_t i = 100, j = 0; i < bad.size(); i += 977, ++j) {
    bad[i] = specials[j % 3];
    zeroed[i] = 0.0f;
  }
  for (bool linear : {false, true}) {
    s.eq.eq_linear = linear;
    auto a = EqSection::create(kFs, 0);
    auto b = EqSection::create(kFs, 0);
    const std::vector<float> ya = run_mono(*a, s, bad), yb = run_mono(*b, s, zeroed);
    for (float v : ya) ASSERT_TRUE(std::isfinite(v));
    // Equality over the whole run means that a bad sample leaves no trace in filter memory,
    // detectors or the linear path, not just that its own output is finite.
    EXPECT_EQ(ya, yb) << linear;
  }
  // Huge but finite input stays finite too.
  auto eq = EqSection::create(kFs, 0);
  const std::vector<float> huge(500, 3e38f);
  for (float v : run_mono(*eq, s, huge)) ASSERT_TRUE(std::isfinite(v));
}

TEST(EqSection, SameOutputWhateverTheChunkSize) {
  settings::Settings s = eq_settings();
  s.eq.bands[0] = band(dsp::kBandBell, 700.0f, 3.0f, 1.0f);
  s.eq.bands[0].dyn_on = true;
  s.eq.bands[0].dyn_thr = -30.0f;
  s.eq.bands[4] = band(dsp::kBandHighShelf, 6000.0f, -4.0f, 0.7f);
  s.eq.bands[4].dyn_on = true;
  s.eq.bands[4].dyn_thr = -50.0f;
  // A positive range, so this band rises above its threshold while the first one falls.
  s.eq.bands[4].dyn_range = 4.0f;
  const std::vector<float> x = vowel(12000);
  for (bool linear : {false, true}) {
    s.eq.eq_linear = linear;
    auto ref = EqSection::create(kFs, 0);
    const std::vector<float> want = run_mono(*ref, s, x, 64);
    // run_mono prepares again at each chunk start, so repeating it with unchanged settings must
    // not disturb filters, detector timing or linear blocks. Size 1 prepares before every sample,
    // while 5000 prepares just three times.
    for (std::size_t chunk : {1u, 17u, 333u, 2048u, 5000u}) {
      auto eq = EqSection::create(kFs, 0);
      EXPECT_EQ(run_mono(*eq, s, x, chunk), want) << linear << " chunk " << chunk;
    }
  }
}

TEST(EqSection, ResetReturnsToTheFreshState) {
  settings::Settings s = eq_settings();
  s.eq.bands[0] = band(dsp::kBandBell, 700.0f, 3.0f, 1.0f);
  s.eq.bands[0].dyn_on = true;
  s.eq.eq_linear = true;
  const std::vector<float> x = vowel(7000);
  auto eq = EqSection::create(kFs, 0);
  run_mono(*eq, s, x);
  eq->reset();
  // reset also leaves linear phase, without a call to switch_linear.
  EXPECT_FALSE(eq->linear_active());
  auto fresh = EqSection::create(kFs, 0);
  s.eq.eq_linear = false;
  // Both paths are compared in turn, since state left over in either would show only while that
  // path runs. The second comparison goes on from the first, with both sections having the same
  // past.
  EXPECT_EQ(run_mono(*eq, s, x), run_mono(*fresh, s, x));
  s.eq.eq_linear = true;
  EXPECT_EQ(run_mono(*eq, s, x), run_mono(*fresh, s, x));
}

TEST(EqSection, BandSwitchedBackOnStartsFromSilence) {
  settings::Settings s = eq_settings();
  s.eq.bands[0] = band(dsp::kBandBell, 700.0f, 9.0f, 1.0f);
  const std::vector<float> x = vowel(3000);
  auto eq = EqSection::create(kFs, 0);
  run_mono(*eq, s, x);
  // Unlike a gain change, which keeps the filter's memory, a switch off and on must clear it;
  // otherwise the tail from the first run would sound again here.
  s.eq.bands[0].on = false;
  run_mono(*eq, s, x);
  s.eq.bands[0].on = true;
  auto fresh = EqSection::create(kFs, 0);
  EXPECT_EQ(run_mono(*eq, s, x), run_mono(*fresh, s, x));
}

// Switched off without linear phase, the section may rest: its bands and
// dynamic detectors must come back as the off ticks left them, and the scope
// must still see the mid of every sample.
TEST(EqSection, RestingStandsForOffTicks) {
  const std::vector<sections::testing::RestBlock> blocks = {
      {600, true, false},  {512, false, false}, {70, false, true},  {1, false, true},
      {512, false, false}, {800, true, true},   {400, true, false},
  };
  // Mode 0 accepts linear phase and mode 3 refuses it; resting has to work in both.
  for (unsigned mode : {0u, 3u}) {
    SCOPED_TRACE(mode);
    settings::Settings on = eq_settings();
    on.eq.eq_mix = 0.8f;
    on.eq.bands[0] = band(dsp::kBandBell, 900.0f, 5.0f, 1.2f);
    on.eq.bands[3] = band(dsp::kBandHighShelf, 6000.0f, -4.0f, 0.7f);
    on.eq.bands[3].dyn_on = true;
    on.eq.bands[3].dyn_thr = -40.0f;
    // Differs from the on settings only in eq_on, so the static bell and the dynamic shelf stay
    // configured while off and both kinds of state are put to the test.
    settings::Settings off = on;
    off.eq.eq_on = false;
    auto ticked = EqSection::create(kFs, mode), rested = EqSection::create(kFs, mode);
    sections::testing::expect_rest_matches_ticks<EqSection>(
        *ticked, *rested,
        [&](EqSection& e, bool is_on) {
          const settings::Settings& s = is_on ? on : off;
          e.switch_linear(s.eq);
          e.prepare(EqSection::slice(s));
        },
        blocks);
  }
  // Linear phase delays the voice whether the section is on or not.
  settings::Settings lin = eq_settings();
  lin.eq.eq_on = false;
  lin.eq.eq_linear = true;
  auto eq = EqSection::create(kFs, 0);
  eq->switch_linear(lin.eq);
  eq->prepare(EqSection::slice(lin));
  // Resting would stop the delay line, and its samples still have to come out 3072 later.
  EXPECT_FALSE(eq->resting());
}

// A stretch run must leave what the ticks leave: the samples, every scope
// value and the scope's position, and a dynamic grid that still counts the
// same samples when a band comes in afterwards.
TEST(EqSection, StretchesMatchTheTicks) {
  struct Case {
    const char* name;
    void (*set)(settings::EqSettings&);
  };
  const Case cases[] = {
      {"on and flat", [](settings::EqSettings& e) { e.bands[5] = band(dsp::kBandBell, 2500.0f, 0.0f, 1.4f); }},
      {"on and flat, half wet", [](settings::EqSettings& e) { e.eq_mix = 0.5f; }},
      {"a dynamic bell",
       [](settings::EqSettings& e) {
         e.bands[5] = band(dsp::kBandBell, 2500.0f, 3.0f, 1.4f);
         e.bands[5].dyn_on = true;
         e.bands[5].dyn_thr = -40.0f;
       }},
      {"off", [](settings::EqSettings& e) { e.eq_on = false; }},
  };
  settings::Settings later = eq_settings();
  later.eq.bands[2] = band(dsp::kBandBell, 1900.0f, 4.0f, 1.0f);
  later.eq.bands[2].dyn_on = true;
  later.eq.bands[2].dyn_thr = -50.0f;
  static constexpr std::array<std::size_t, 5> kLengths = {1, 37, 5, 120, 64};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings::Settings s = eq_settings();
    c.set(s.eq);
    struct Copy {
      // Each copy owns its section, scope ring and position, so the two runs share no state.
      std::unique_ptr<EqSection> eq = EqSection::create(kFs, 0);
      std::array<std::atomic<float>, 1024> scope{};
      std::uint64_t pos = 0;
      std::vector<ChainSample> out;
      // from is the absolute sample index, which lets the test signal run on across blocks instead
      // of restarting in each.
      void block(const settings::Settings& set, std::size_t from, std::size_t n, bool stretches) {
        std::vector<ChainSample> xs(n);
        for (std::size_t i = 0; i < n; ++i) xs[i] = stretch_test::stretch_sample(from + i);
        SectionTaps taps;
        taps.eq_scope = {scope.data(), &pos, scope.size() - 1};
        eq->switch_linear(set.eq);
        eq->prepare(EqSection::slice(set));
        for (std::size_t i = 0, k = 0; i < n;) {
          // Odd lengths put the stretch borders at shifting places, and min trims the last one: a
          // block of 300 is split into 1, 37, 5, 120, 64, 1, 37, 5 and 30.
          const std::size_t len = stretches ? std::min(kLengths[k++ % kLengths.size()], n - i) : 1;
          if (stretches) {
            eq->run(xs.data() + i, len, TickContext{}, taps);
          } else {
            eq->tick(xs[i], TickContext{}, taps);
          }
          i += len;
        }
        out.insert(out.end(), xs.begin(), xs.end());
      }
    };
    Copy ticked, stretched;
    std::size_t from = 0;
    for (std::size_t b = 0; b < 5; ++b) {
      // Multiplication and remainder bind before the sum, giving blocks of 300, 511, 722, 421 and
      // 632 samples.
      const std::size_t n = 300 + 211 * b % 512;
      ticked.block(s, from, n, false);
      stretched.block(s, from, n, true);
      from += n;
    }
    // A dynamic band comes in: its updates must fall on the same samples.
    ticked.block(later, from, 512, false);
    // Both copies tick here, so a difference can only come from state the earlier stretches left
    // behind.
    stretched.block(later, from, 512, false);
    ASSERT_EQ(ticked.out.size(), stretched.out.size());
    for (std::size_t i = 0; i < ticked.out.size(); ++i) {
      const ChainSample &a = ticked.out[i], &b = stretched.out[i];
      ASSERT_TRUE(stretch_test::same_float(a.l, b.l) && stretch_test::same_float(a.r, b.r) && a.stereo == b.stereo)
          << "sample " << i;
    }
    EXPECT_EQ(ticked.pos, stretched.pos);
    // After 3098 samples the 1024-slot ring has wrapped and holds the latest values: 512 from the
    // final ticked block and 512 from the last stretched one, so scope writes by run are still
    // being compared.
    for (std::size_t i = 0; i < ticked.scope.size(); ++i)
      ASSERT_TRUE(stretch_test::same_float(ticked.scope[i].load(), stretched.scope[i].load())) << "scope " << i;
    EXPECT_EQ(ticked.eq->dyn_offsets(), stretched.eq->dyn_offsets());
  }
  // The same through the shared check, whose taps carry no scope.
  settings::Settings flat = eq_settings();
  // The section is moved out of its pointer, so EqSection has to stay movable.
  EXPECT_EQ(stretch_test::stretch_vs_ticks<EqSection>([] { return std::move(*EqSection::create(kFs, 0)); }, flat), "");
}

}  // namespace
}  // namespace kavo::sections::eq
