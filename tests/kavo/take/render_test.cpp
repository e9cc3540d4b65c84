// The offline render of the take: what it renders, where the result lies on
// the song's timeline, how long it rings on, and how it stops.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "kavo/take/take_render.h"
#include "tests/kavo/engine/engine_fixture.h"
#include "tests/support/signals.h"

namespace kavo::take {
namespace {

using settings::Settings;

constexpr float kFs = 48000.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A take sung at 120 BPM (1500 samples a frame) with its edit tracks.
struct Take {
  std::shared_ptr<analysis::SharedAnalysis> s = analysis::new_shared_analysis();
  std::vector<float> pitch_offset = std::vector<float>(analysis::kTakeFrames, kNaN);
  std::vector<float> level = std::vector<float>(analysis::kTakeFrames, kNaN);
  std::vector<std::uint16_t> fx = std::vector<std::uint16_t>(analysis::kTakeFrames, 0);
  std::vector<float> sung = std::vector<float>(analysis::kTakeFrames, 0.0f);
  analysis::TakeRenderProgress progress;

  // A stereo tone (the right channel at half the left) from `from` for `n` samples.
  void sing(std::uint64_t from, std::size_t n, std::uint8_t capture_point = analysis::kCaptureAtInput) {
    const std::vector<float> tone = ct_test::sine(220.0, 0.3f, n, kFs);
    for (std::size_t i = 0; i < n; ++i) analysis::take_store_frame(*s, from + i, tone[i], 0.5f * tone[i]);
    s->take_rate.store(kFs);
    s->take_tempo.store(120.0f);
    s->capture_point.store(capture_point);
  }
  TakeEdits edits() const { return {pitch_offset, level, fx, sung}; }
  std::optional<TakeRenderResult> render(unsigned choice, std::uint64_t mask = 0, const TakePlan& plan = {},
                                         const settings::Settings& live = engine::testing::quiet_settings()) {
    return render_take(*s, edits(), plan, choice, mask, live, engine::EngineMode::studio, progress);
  }
  std::pair<float, float> taken(std::uint64_t q) const { return analysis::take_read_frame(*s, q); }
};

float largest(const std::vector<float>& v, std::size_t from_frame, std::size_t to_frame) {
  float m = 0.0f;
  for (std::size_t k = 2 * from_frame; k < 2 * to_frame && k < v.size(); ++k) m = std::max(m, std::fabs(v[k]));
  return m;
}

TEST(RenderTake, AnEmptyTakeRendersNothing) {
  Take t;
  EXPECT_FALSE(t.render(kRenderVocalOnly).has_value());
  EXPECT_FALSE(t.render(kRenderFullChain).has_value());
  EXPECT_EQ(t.progress.progress.load(), 0u);
}

TEST(RenderTake, VocalOnlyLinesUpWithTheCaptureAndTheSong) {
  Take t;
  const std::uint64_t at = 480000;  // captured from 10 s
  t.sing(at, 24000);
  const auto r = t.render(kRenderVocalOnly);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(t.progress.progress.load(), 1000u);
  EXPECT_EQ(r->captured_start, at);
  EXPECT_EQ(r->rate, kFs);
  EXPECT_EQ(r->samples.size(), 2 * (at + 24000 + 12000));  // a quarter second of tail
  EXPECT_EQ(largest(r->samples, 0, at), 0.0f);             // ten seconds of silence before the take
  float worst = 0.0f;
  for (std::uint64_t q = at; q < at + 24000; ++q) {
    const auto [l, rr] = t.taken(q);
    worst = std::max({worst, std::fabs(r->samples[2 * q] - l), std::fabs(r->samples[2 * q + 1] - rr)});
  }
  EXPECT_LT(worst, 1e-4f);  // the tuner's delay is taken off, the stereo side kept
}

TEST(RenderTake, ThePitchTrackRetunesTheFramesItEdits) {
  Take t;
  t.sing(48000, 48000);                                                       // frames 32..63
  std::fill(t.pitch_offset.begin() + 48, t.pitch_offset.begin() + 64, 2.0f);  // the second half up a tone
  const auto r = t.render(kRenderVocalOnly);
  ASSERT_TRUE(r.has_value());
  std::vector<float> left(r->samples.size() / 2);
  for (std::size_t k = 0; k < left.size(); ++k) left[k] = r->samples[2 * k];
  EXPECT_NEAR(ct_test::pitch_hz(left, 60000, 4096, kFs, 100.0, 600.0), 220.0, 1.0);
  // A tone up (247 Hz); the shifter's grains on a bare sine measure a little flat of it.
  EXPECT_NEAR(ct_test::pitch_hz(left, 91000, 4096, kFs, 100.0, 600.0), 220.0 * std::pow(2.0, 2.0 / 12.0), 4.0);
}

TEST(RenderTake, TheLevelTrackMutesAndLiftsAtMost24Decibels) {
  Take t;
  t.sing(48000, 24000);  // frames 32..47
  const auto with_level = [&](float db) {
    std::fill(t.level.begin(), t.level.begin() + 100, db);
    return t.render(kRenderVocalOnly)->samples;
  };
  const std::vector<float> plain = t.render(kRenderVocalOnly)->samples;
  const std::vector<float> muted = with_level(-100.0f);
  const std::vector<float> lifted = with_level(24.0f);
  EXPECT_EQ(with_level(30.0f), lifted);
  EXPECT_LT(largest(muted, 48000, 72000), 1e-6f);
  // Past the 5 ms glide the lift is 24 dB exactly.
  const float a = largest(plain, 60000, 72000), b = largest(lifted, 60000, 72000);
  EXPECT_NEAR(20.0f * std::log10(b / a), 24.0f, 0.05f);
}

TEST(RenderTake, MovedNotesAreHeardWhereTheyWereMoved) {
  Take t;
  t.sing(48000, 6000);
  TakePlan plan;
  plan.audio.push_back({48000 - 2880, 54000 + 1440, 12000});  // a quarter second later
  const auto r = t.render(kRenderVocalOnly, 0, plan);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(largest(r->samples, 48000, 57000), 0.0f);
  EXPECT_GT(largest(r->samples, 61000, 65000), 0.25f);
  EXPECT_EQ(r->samples.size(), 2 * (54000 + 1440 + 12000 + 12000));  // the tail follows the moved end
}

TEST(RenderTake, StartsASecondBeforeTheTakeAndRingsOnSixSecondsWhenTheSpaceMayPlay) {
  TakeRange take;
  take.start = 480000;  // from 10 s
  take.end = 480000 + 4800;
  struct Case {
    unsigned choice;
    std::uint64_t mask;
    std::int64_t tail;
  };
  const Case cases[] = {
      {kRenderVocalOnly, 0, 12000},
      {kRenderFullChain, 0, 288000},
      {2, 0x200, 288000},  // a selection with REVERB
      {2, 0x040, 288000},  // with the RACK
      {2, 0x003, 12000},   // CLEANUP and EQ only
  };
  for (const Case& c : cases) {
    const RenderSpan span = take_render_span(take, {}, c.choice, c.mask);
    EXPECT_EQ(span.start, 432000) << c.choice;  // 9 s
    EXPECT_EQ(span.a, 480000);
    EXPECT_EQ(span.z, 484800);
    EXPECT_EQ(span.frames, 484800 + c.tail) << c.choice << " " << c.mask;
  }
  // Moves widen the range and the tail follows the moved end; the start stays
  // a second before the captured start.
  TakePlan plan;
  plan.audio = {{470000, 482000, -20000}, {482000, 484000, 3000}};
  const RenderSpan moved = take_render_span(take, plan, kRenderVocalOnly, 0);
  EXPECT_EQ(moved.a, 450000);
  EXPECT_EQ(moved.z, 487000);
  EXPECT_EQ(moved.start, 432000);
  EXPECT_EQ(moved.frames, 487000 + 12000);

  // A full-chain render is as long as its span says.
  Take t;
  t.sing(24000, 4800);
  const auto r = t.render(kRenderFullChain);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->samples.size(), 2u * (28800 + 288000));
  EXPECT_EQ(r->choice, kRenderFullChain);
}

TEST(RenderTake, TheEngineRenderTakesItsLatencyOff) {
  // Captured after the EQ: the edits alone go through a fresh engine with
  // every section off, and come out in time with the capture.
  Take t;
  t.sing(48000, 24000, dsp::kSecEq);
  const auto r = t.render(kRenderVocalOnly);
  ASSERT_TRUE(r.has_value());
  EXPECT_LT(largest(r->samples, 0, 48000), 1e-6f);
  float worst = 0.0f;
  for (std::uint64_t q = 48000; q < 72000; ++q) {
    const auto [l, rr] = t.taken(q);
    const float mono = 0.5f * (l + rr);
    worst = std::max({worst, std::fabs(r->samples[2 * q] - mono), std::fabs(r->samples[2 * q + 1] - mono)});
  }
  EXPECT_LT(worst, 1e-3f);
}

TEST(RenderTake, CancelStopsWithoutAResult) {
  for (unsigned choice : {kRenderVocalOnly, kRenderFullChain}) {
    Take t;
    t.sing(48000, 4800);
    t.progress.cancel.store(1);
    EXPECT_FALSE(t.render(choice).has_value()) << choice;
    EXPECT_LT(t.progress.progress.load(), 1000u) << choice;
  }
  // Cancelled from the page's thread while the render runs.
  Take t;
  t.sing(48000, 96000);
  std::thread page([&t] {
    while (t.progress.progress.load() < 50) std::this_thread::yield();
    t.progress.cancel.store(1);
  });
  const auto r = t.render(kRenderFullChain);
  page.join();
  EXPECT_FALSE(r.has_value());
  EXPECT_LT(t.progress.progress.load(), 1000u);
  EXPECT_GE(t.progress.progress.load(), 50u);
}

TEST(TakeRenderSettings, ACaptureAfterTheEqRendersOnlyWhatFollowsIt) {
  Settings s = engine::testing::quiet_settings();
  engine::testing::all_sections_working(s);
  s.input_db = 6.0f;
  s.capture_on = true;
  s.auto_center = true;
  s.mix = 0.5f;
  const Settings r = take_render_settings(s, kRenderFullChain, 0, dsp::kSecEq);
  EXPECT_FALSE(r.cleanup.clean_on);
  EXPECT_FALSE(r.eq.eq_on);
  EXPECT_TRUE(r.dynamics.dyn_on);
  EXPECT_TRUE(r.tone.tone_on);
  EXPECT_TRUE(r.reverb.rev_on);
  EXPECT_TRUE(r.tune.enabled);
  EXPECT_EQ(r.input_db, 0.0f);
  EXPECT_TRUE(r.auto_center);  // the full chain keeps its output stage
  EXPECT_EQ(r.mix, 0.5f);
  EXPECT_TRUE(r.pitch_edit_on);
  EXPECT_FALSE(r.capture_on);

  // Captured at the input, the full chain is the live settings.
  const Settings whole = take_render_settings(s, kRenderFullChain, 0, analysis::kCaptureAtInput);
  EXPECT_TRUE(whole.cleanup.clean_on);
  EXPECT_EQ(whole.input_db, 6.0f);
  // A selection is fully wet and leaves the output to the host.
  const Settings some = take_render_settings(s, 2, 0x2 | 0x200, analysis::kCaptureAtInput);
  EXPECT_FALSE(some.cleanup.clean_on);
  EXPECT_TRUE(some.eq.eq_on);
  EXPECT_TRUE(some.reverb.rev_on);
  EXPECT_FALSE(some.tone.tone_on);
  EXPECT_FALSE(some.auto_center);
  EXPECT_EQ(some.mix, 1.0f);
}

TEST(TakeRenderSettings, ACaptureAfterHarmonyClearsHarmonysOwnBit) {
  Settings s = engine::testing::quiet_settings();
  engine::testing::all_sections_working(s);
  s.order = {0, 1, 2, 12, 3, 4, 13, 5, 6, 7, 8, 9, 10};  // HARMONY ahead of TUNE
  EXPECT_EQ(section_mask_bit(dsp::kSecHarmony), 0x800u);
  EXPECT_EQ(section_mask_bit(dsp::kSecArp), 0x2000u);
  EXPECT_EQ(section_mask_bit(dsp::kSecImager), 0x400u);
  EXPECT_EQ(section_mask_bit(dsp::kSecNone), 0u);
  const std::uint64_t m = take_render_mask(2, kAllSections, s, dsp::kSecHarmony);
  EXPECT_EQ(m, kAllSections & ~std::uint64_t{0x1 | 0x2 | 0x4 | 0x800});
  EXPECT_EQ(m & 0x1000, 0x1000u);  // the pitch edits stay as the page gave them
  const Settings r = take_render_settings(s, 2, kAllSections, dsp::kSecHarmony);
  for (const auto& v : r.tune.harm) EXPECT_FALSE(v.on);  // the harmonies are in the take already
  EXPECT_TRUE(r.tune.enabled);
  EXPECT_EQ(take_render_mask(kRenderVocalOnly, kAllSections, s, dsp::kSecHarmony), 0u);
}

}  // namespace
}  // namespace kavo::take
