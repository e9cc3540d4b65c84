/*
 * Checks how an engine is built, which modes, rates and copy indexes are accepted, and how much
 * delay it reports. Most tests build an engine, read its fields and compare them with exact sample
 * counts. Where the delay depends on settings, one short block must go through engine_process
 * first, because the settings reach the engine only with that call. The expected numbers hang
 * together: the total latency contains the tracker and limiter look-aheads that are tested on
 * their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine_fixture.h"

namespace kavo::engine {
namespace {

using testing::make_engine;

// The main engine has index 0 and its copies 1 to 4. An engine built with a non-zero index owns no
// copies, which stops the nesting after one level.
TEST(EngineConstruction, MainEngineOwnsFourCopiesInTrackingMode) {
  const DspEngine e = make_engine(EngineMode::studio);
  EXPECT_EQ(e.copy_index, 0u);
  ASSERT_EQ(e.copies.size(), 4u);
  for (unsigned k = 0; k < 4; ++k) {
    EXPECT_EQ(e.copies[k]->copy_index, k + 1);
    EXPECT_EQ(e.copies[k]->quality_mode, EngineMode::tracking_no_tune);
    EXPECT_EQ(e.copies[k]->sample_rate, 48000.0f);
    EXPECT_TRUE(e.copies[k]->copies.empty());
    EXPECT_EQ(e.copies[k]->output, nullptr);  // copies never run the output stage
  }
  auto copy = new_engine(EngineMode::tracking_no_tune, 3, 48000.0f);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->copies.empty());
}

// Outside the tracking modes each total is tracker look-ahead, limiter look-ahead and 48 samples
// that do not grow with the rate. Studio at 48 kHz gives 1672 + 72 + 48 = 1792, and at 96 kHz 3338
// + 144 + 48 = 3530.
TEST(EngineConstruction, LatencyWithEverythingOff) {
  struct Case {
    EngineMode mode;
    float fs;
    std::size_t latency;
  };
  for (const Case c : {Case{EngineMode::studio, 48000.0f, 1792}, Case{EngineMode::live, 48000.0f, 1235},
                       Case{EngineMode::ultra_low, 48000.0f, 831}, Case{EngineMode::tracking, 48000.0f, 0},
                       Case{EngineMode::tracking_no_tune, 48000.0f, 0}, Case{EngineMode::studio, 96000.0f, 3530},
                       Case{EngineMode::live, 96000.0f, 2413}, Case{EngineMode::ultra_low, 96000.0f, 1607},
                       Case{EngineMode::tracking, 96000.0f, 0}}) {
    const DspEngine e = make_engine(c.mode, c.fs);
    EXPECT_EQ(engine_latency(e), c.latency) << "mode " << c.mode << " at " << c.fs;
  }
}

TEST(EngineConstruction, TrackerLookAheadUsesSinglePrecision) {
  // In double, 686 / 0.7 lands just above 980 and would round up to 981.
  EXPECT_EQ(tracker_lookahead(0, 48000.0f), 1672u);
  EXPECT_EQ(tracker_lookahead(1, 48000.0f), 1115u);
  EXPECT_EQ(tracker_lookahead(2, 48000.0f), 711u);
  // An index past the last look-ahead setting gives the same result as index 2.
  EXPECT_EQ(tracker_lookahead(7, 48000.0f), 711u);
  // Doubling the rate does not double the result: 2 * 1672 is 3344, not 3338. Values for one rate
  // cannot be scaled from another.
  EXPECT_EQ(tracker_lookahead(0, 96000.0f), 3338u);
  EXPECT_EQ(tracker_lookahead(1, 96000.0f), 2221u);
  EXPECT_EQ(tracker_lookahead(2, 96000.0f), 1415u);
}

// The look-ahead is 1.5 ms in whole samples: 44.1 * 1.5 = 66.15 becomes 66. Tracking mode has
// none.
TEST(EngineConstruction, LimiterLookAhead) {
  EXPECT_EQ(limiter_lookahead(EngineMode::studio, 44100.0f), 66u);
  EXPECT_EQ(limiter_lookahead(EngineMode::studio, 48000.0f), 72u);
  EXPECT_EQ(limiter_lookahead(EngineMode::ultra_low, 96000.0f), 144u);
  EXPECT_EQ(limiter_lookahead(EngineMode::tracking, 96000.0f), 0u);
  const DspEngine live = make_engine(EngineMode::live, 44100.0f);
  EXPECT_EQ(live.output->config().limiter_lookahead, 66u);
  EXPECT_TRUE(live.output->config().oversampling);
  // Oversampling in the output stage adds 16 samples to the limiter's 66.
  EXPECT_EQ(live.output->latency(), 66u + 16u);
  EXPECT_FALSE(make_engine(EngineMode::tracking, 44100.0f).output->config().oversampling);
}

TEST(EngineConstruction, RefusesRatesItCannotRun) {
  // NaN compares false with everything, so a check that only asks whether the rate is too low or
  // too high would let it through.
  for (float fs : {0.0f, 22.0f, 8000.0f, 15999.0f, 384001.0f, 1.0e9f, -48000.0f,
                   std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    const auto e = new_engine(EngineMode::studio, 0, fs);
    ASSERT_FALSE(e) << fs;
    EXPECT_NE(e.error().find("sample rate"), std::string::npos);
  }
  // Both ends of the range, 16000 and 384000, are accepted.
  for (float fs : {16000.0f, 22050.0f, 44100.0f, 192000.0f, 384000.0f})
    EXPECT_TRUE(new_engine(EngineMode::studio, 0, fs)) << fs;
  // The mode and the copy index are checked too: 5 is past the last mode and past the last copy.
  EXPECT_FALSE(new_engine(static_cast<EngineMode>(5), 0, 48000.0f));
  EXPECT_FALSE(new_engine(EngineMode::tracking_no_tune, 5, 48000.0f));
}

TEST(EngineConstruction, DryRingsHoldTheWorstLatencyOfTheMode) {
  // Everything that delays, on at once: linear-phase EQ, RESTORE at full size,
  // both oversampled stages at 4x, the arpeggiator and a HARMONY that needs its
  // own tracker.
  for (float fs : {44100.0f, 48000.0f, 96000.0f, 192000.0f}) {
    for (EngineMode mode : {EngineMode::studio, EngineMode::live, EngineMode::ultra_low, EngineMode::tracking}) {
      DspEngine e = make_engine(mode, fs);
      Settings s = testing::quiet_settings();
      s.eq.eq_linear = true;
      s.restore.noise = true;
      s.tone.os_tone = 3;
      s.fx.os_fx = 3;
      s.arp.on = true;
      // Sections 12 and 13 move ahead of 5; this order is what makes HARMONY need its own tracker.
      s.order = {0, 1, 2, 3, 4, 12, 13, 5, 6, 7, 8, 9, 10};
      std::vector<float> l(64, 0.0f), r(64, 0.0f);
      engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 0.0, s, false, nullptr);
      const std::size_t d = engine_latency(e);
      // Equality catches a new delay that is added to the chain but not to engine_max_latency. The
      // dry ring must hold at least this many samples to stay aligned with the processed signal.
      EXPECT_EQ(d, engine_max_latency(e)) << mode << " " << fs;
      EXPECT_GE(e.output->config().max_dry_delay, d);
    }
  }
}

TEST(EngineConstruction, LinearEqAndFourTimesStagesAddTheirDelay) {
  DspEngine e = make_engine(EngineMode::studio);
  Settings s = testing::quiet_settings();
  s.eq.eq_linear = true;
  s.tone.os_tone = 3;
  s.fx.os_fx = 3;
  std::vector<float> l(16, 0.0f), r(16, 0.0f);
  engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 0.0, s, false, nullptr);
  // The linear-phase EQ adds 3072 samples and the two 4x stages together 16, for a total of 4880.
  EXPECT_EQ(engine_latency(e), 1792u + 3072u + 16u);
  // Only sections after the EQ see its delay: TUNE does, CLEANUP does not, and with linear phase
  // off nobody does.
  EXPECT_EQ(lineq_latency_before(true, dsp::kStandardChainOrder, dsp::kSecTune), 3072u);
  EXPECT_EQ(lineq_latency_before(true, dsp::kStandardChainOrder, dsp::kSecCleanup), 0u);
  EXPECT_EQ(lineq_latency_before(false, dsp::kStandardChainOrder, dsp::kSecTune), 0u);
}

TEST(EngineConstruction, ResetKeepsModeRateAndCopyLinksAndRestsTheState) {
  DspEngine e = make_engine(EngineMode::live, 44100.0f);
  const analysis::CopyHistories links = analysis::new_copy_histories();
  for (std::size_t k = 0; k < 4; ++k) e.copies[k]->copy_history_link = links[k];
  std::vector<float> l(4096, 0.5f), r(4096, -0.25f);
  engine_process(e, l.data(), r.data(), l.size(), std::nullopt, 120.0, 0.0, testing::quiet_settings(), false, nullptr);
  // Proves the block left a trace, so that the zero peak after the reset means something.
  ASSERT_GT(e.meters.in_peak_l, 0.0f);

  reset(e);
  EXPECT_EQ(e.quality_mode, EngineMode::live);
  EXPECT_EQ(e.sample_rate, 44100.0f);
  ASSERT_EQ(e.copies.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(e.copies[k]->copy_history_link, links[k]);
  EXPECT_EQ(e.meters.in_peak_l, 0.0f);
  EXPECT_FALSE(e.asleep);
  EXPECT_EQ(e.block_counter, 0u);
}

}  // namespace
}  // namespace kavo::engine
