#include "kavo/analysis/publication.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/analysis/voice_analyzer.h"

namespace kavo::analysis {
namespace {

// The analysis part of an engine block, in the order the engine runs it:
// request check at block start, feed per sample, publication at block end.
struct MiniEngine {
  float fs = 48000.0f;
  AnalysisFeed feed;
  VoiceAnalyzer analyzer = new_voice_analyzer(48000.0f);
  double phase = 0.0;

  void block(SharedAnalysis* s, std::size_t n, float amplitude = 0.1f) {
    // This has to come before the samples are fed: it picks up the tap for the block and tells
    // whether the analyzer must start afresh. A null record is allowed and turns the tap off.
    if (analysis_block_start(feed, s)) analyzer_reset(analyzer);
    for (std::size_t i = 0; i < n; ++i) {
      const auto x = static_cast<float>(amplitude * std::sin(phase));
      // The phase carries over between blocks, so the tone has no jumps at their edges.
      phase += 2.0 * M_PI * 220.0 / fs;
      if (feed_tap(feed) != AnalysisTap::off) analyzer_push(analyzer, x, x);
    }
    // The null test comes first, so without a record neither the publication count nor the record
    // is touched.
    if (s != nullptr && analysis_publication_due(feed, n, fs)) publish_analysis(*s, analyzer_profile(analyzer));
  }
};

TEST(AnalysisPublication, ARequestPublishesAQuarterSecondLater) {
  // Block sizes that do and do not divide the 12000 samples of a quarter second.
  for (std::size_t n : {500u, 512u, 1u << 11}) {
    const auto s = new_shared_analysis();
    MiniEngine e;
    set_analysis_tap(*s, AnalysisTap::main_input);
    std::size_t samples = 0;
    while (s->analysis_count.load() == 0) {
      e.block(s.get(), n);
      samples += n;
      // Bounds the loop, so the test fails instead of hanging if nothing is ever published.
      ASSERT_LT(samples, 48000u);
    }
    EXPECT_EQ(s->analysis_count.load(), 1u) << n;
    // Publication happens at the end of the first block that reaches 12000 samples: exactly 24
    // blocks of 500, but 24 blocks of 512 end at 12288.
    EXPECT_GE(samples, 12000u) << n;
    EXPECT_LT(samples, 12000u + n) << n;

    // A new request starts the count again from the block it is seen in.
    e.block(s.get(), n);
    const std::uint64_t before = s->analysis_count.load();
    // One block has already been counted since the last publication. If the request did not
    // restart the count, the next one would come before 12000 new samples.
    request_analysis(*s);
    samples = 0;
    while (s->analysis_count.load() == before) {
      e.block(s.get(), n);
      samples += n;
    }
    EXPECT_EQ(s->analysis_count.load(), before + 1);
    EXPECT_GE(samples, 12000u);
    EXPECT_LT(samples, 12000u + n);
  }
}

TEST(AnalysisPublication, ValuesCarryTheAnalyzersProfile) {
  const auto s = new_shared_analysis();
  MiniEngine e;
  set_analysis_tap(*s, AnalysisTap::main_input);
  for (int i = 0; i < 100; ++i) e.block(s.get(), 480);
  const LiveAnalysis a = read_analysis_snapshot(*s);
  // A 0.1 sine in both channels: mean square 0.005, -23 dB.
  EXPECT_NEAR(a.level_db, -23.0f, 0.1f);
  // The tolerance leaves room for one analysis frame of 10 ms that is not yet complete.
  EXPECT_NEAR(a.active_s, 1.0f, 0.011f);  // all of the 48000 samples since the request
  // The tone's band (200 Hz, the nearest centre to 220 Hz) stands highest.
  EXPECT_EQ(std::max_element(a.bands.begin(), a.bands.end()) - a.bands.begin(), 6);
}

TEST(AnalysisPublication, SwitchingTheTapOffStopsAndKeepsTheValues) {
  const auto s = new_shared_analysis();
  MiniEngine e;
  set_analysis_tap(*s, AnalysisTap::output);
  for (int i = 0; i < 30; ++i) e.block(s.get(), 1000);
  const std::uint64_t count = s->analysis_count.load();
  // Slot 26 of the published values holds the level.
  const float level = s->values[26].load();
  ASSERT_GT(count, 0u);
  set_analysis_tap(*s, AnalysisTap::off);
  // These 30000 samples would be enough for a publication if the tap were still on.
  for (int i = 0; i < 30; ++i) e.block(s.get(), 1000);
  EXPECT_EQ(s->analysis_count.load(), count);
  EXPECT_EQ(s->values[26].load(), level);
}

TEST(AnalysisPublication, WithoutTheSharedRecordNothingIsFed) {
  const auto s = new_shared_analysis();
  MiniEngine e;
  set_analysis_tap(*s, AnalysisTap::main_input);
  e.block(s.get(), 100);
  EXPECT_EQ(feed_tap(e.feed), AnalysisTap::main_input);
  e.block(nullptr, 100);
  EXPECT_EQ(feed_tap(e.feed), AnalysisTap::off);
  // Even a full second in one block is not due while the tap is off.
  EXPECT_FALSE(analysis_publication_due(e.feed, 48000, 48000.0f));
  // Back with the record, the tap counts as new: the analyzer starts afresh.
  EXPECT_TRUE(analysis_block_start(e.feed, s.get()));
}

TEST(AnalysisPublication, AnUnknownTapFeedsNothingAndPublishesNothing) {
  const auto s = new_shared_analysis();
  // The raw number is stored directly, since set_analysis_tap takes the enum.
  s->analysis_tap.store(9);
  MiniEngine e;
  for (int i = 0; i < 30; ++i) e.block(s.get(), 1000);
  EXPECT_EQ(s->analysis_count.load(), 0u);
}

TEST(VoiceAnalyzer, SilenceAndResetGiveTheEmptyProfile) {
  VoiceAnalyzer a = new_voice_analyzer(44100.0f);
  EXPECT_EQ(a.frame_length, 441u);
  // A frame is 10 ms, 441 samples at 44100 Hz, but no shorter than 64: at 1000 Hz it would be only
  // 10.
  EXPECT_EQ(new_voice_analyzer(1000.0f).frame_length, 64u);
  for (int i = 0; i < 44100; ++i) analyzer_push(a, 0.0f, 0.0f);
  EXPECT_EQ(analyzer_profile(a), empty_profile());
  // The channels have opposite signs and cancel in a sum, so activity has to be judged without
  // mixing them first.
  for (int i = 0; i < 44100; ++i) analyzer_push(a, 0.3f, -0.3f);
  EXPECT_GT(analyzer_profile(a).active_s, 0.9f);
  analyzer_reset(a);
  EXPECT_EQ(analyzer_profile(a), empty_profile());
  EXPECT_EQ(a.frame_length, 441u);
}

TEST(Rings, WrapAndFollowTheTapSlot) {
  const auto s = new_shared_analysis();
  // Both cursors begin at the last place of their ring, so the next write must wrap. The output
  // ring has 1024 places and the tap ring 4096.
  s->out_ring_pos.store(1023);
  // 4095 + 4096 = 8191, which the mask brings back to 4095.
  s->tap_ring_pos.store(4095 + 4096);  // out of range: masked on the way in
  RingCursors r = load_ring_cursors(*s);
  EXPECT_EQ(r.tap, 4095u);
  write_output_rings(*s, r, 0.5f, -0.5f);
  write_output_rings(*s, r, 0.25f, -0.25f);
  EXPECT_EQ(s->out_ring_left[1023].load(), 0.5f);
  EXPECT_EQ(s->out_ring_right[0].load(), -0.25f);
  EXPECT_EQ(r.out, 1u);

  // A slot outside the valid range writes nothing and also leaves the cursor where it is.
  for (std::int64_t slot : {-1, 10, 11, 1000}) {
    s->tap_slot.store(slot);
    write_tap_rings(*s, r, 1.0f, 2.0f);
    EXPECT_EQ(r.tap, 4095u) << slot;
    EXPECT_EQ(s->tap_in_ring[4095].load(), 0.0f) << slot;
  }
  s->tap_slot.store(9);
  write_tap_rings(*s, r, 1.0f, 2.0f);
  EXPECT_EQ(s->tap_in_ring[4095].load(), 1.0f);
  EXPECT_EQ(s->tap_out_ring[4095].load(), 2.0f);
  EXPECT_EQ(r.tap, 0u);

  write_sidechain_ring(*s, r, 0.125f);
  EXPECT_EQ(s->sidechain_ring[0].load(), 0.125f);
  EXPECT_EQ(s->sidechain_ring_pos.load(), 1u);  // stored at once

  // The output and tap cursors advance in the local copy and are handed back to the record here,
  // while the sidechain position needs no such step.
  store_ring_cursors(*s, r);
  EXPECT_EQ(s->out_ring_pos.load(), 1u);
  EXPECT_EQ(s->tap_ring_pos.load(), 0u);
}

TEST(Monitoring, FlagsOfTheEditor) {
  const auto s = new_shared_analysis();
  // A new shared record starts out monitored and a new copy history inactive. A null pointer
  // counts as off for both.
  EXPECT_TRUE(monitored(s.get()));
  s->monitor.store(0);
  EXPECT_FALSE(monitored(s.get()));
  EXPECT_FALSE(monitored(nullptr));
  const auto c = new_copy_history();
  EXPECT_FALSE(copy_history_active(c.get()));
  c->active.store(1);
  EXPECT_TRUE(copy_history_active(c.get()));
  EXPECT_FALSE(copy_history_active(nullptr));
}

TEST(BlockEnd, SectionActivityFollowsTheShareOfChange) {
  const auto s = new_shared_analysis();
  std::array<float, kSectionCodes> in{}, diff{};
  in[2] = 4.0f;
  // The share is the square root of diff over in, here sqrt(1 / 4) = 0.5. Each publication moves
  // the stored value a fifth of the way there: 0 + 0.2 * 0.5 = 0.1.
  diff[2] = 1.0f;  // r = 0.5
  in[5] = 1e-10f;  // too quiet to judge
  diff[5] = 1.0f;
  in[7] = 1.0f;
  diff[7] = 9.0f;  // r capped at 1
  publish_section_activity(*s, in, diff);
  EXPECT_FLOAT_EQ(s->section_activity[2].load(), 0.1f);
  EXPECT_EQ(s->section_activity[5].load(), 0.0f);
  EXPECT_FLOAT_EQ(s->section_activity[7].load(), 0.2f);
  for (std::size_t c = 0; c < kSectionCodes; ++c) {
    EXPECT_EQ(in[c], 0.0f);
    EXPECT_EQ(diff[c], 0.0f);
  }
  // Publishing cleared both sums, so they are filled again. The second step gives 0.1 + 0.2 * (0.5
  // - 0.1) = 0.18.
  in[2] = 4.0f;
  diff[2] = 1.0f;
  publish_section_activity(*s, in, diff);
  EXPECT_FLOAT_EQ(s->section_activity[2].load(), 0.18f);
  in[3] = 1.0f;
  // A NaN sum must end as 0, because smoothing would otherwise carry it into later blocks.
  diff[3] = NAN;
  publish_section_activity(*s, in, diff);
  EXPECT_EQ(s->section_activity[3].load(), 0.0f);
}

TEST(BlockEnd, PocketTransportAndMeters) {
  const auto s = new_shared_analysis();
  const std::vector<float> lift = {1, 2, 3, 4, 5, 6}, masking = {-1, -2, -3, -4, -5, -6};
  publish_pocket(*s, true, lift, masking);
  EXPECT_EQ(s->pocket_lift[5].load(), 6.0f);
  EXPECT_EQ(s->pocket_masking[0].load(), -1.0f);
  // When inactive, the given arrays are ignored in favour of rest values: 0 for lift and -60 for
  // masking.
  publish_pocket(*s, false, lift, masking);
  EXPECT_EQ(s->pocket_lift[5].load(), 0.0f);
  EXPECT_EQ(s->pocket_masking[0].load(), -60.0f);

  publish_transport(*s, 44100.0f, true, true, 12.5f);
  EXPECT_EQ(s->sample_rate.load(), 44100.0f);
  EXPECT_EQ(s->sidechain_present.load(), 1);
  EXPECT_EQ(s->playing.load(), 1);
  EXPECT_EQ(s->playhead.load(), 12.5f);
  publish_transport(*s, 44100.0f, false, false, 99.0f);
  EXPECT_EQ(s->playing.load(), 0);
  EXPECT_EQ(s->playhead.load(), 12.5f);  // kept while stopped

  const std::vector<float> hz = {100, 200, 300};
  store_meter(s->deesser_hz, hz);
  EXPECT_EQ(s->deesser_hz[2].load(), 300.0f);
  EXPECT_EQ(s->deesser_hz[3].load(), 0.0f);
}

TEST(BlockEnd, PlayheadIsTheAudibleBeat) {
  // 120 BPM at 48 kHz: 24000 samples a beat. A block of 2400 from beat 4
  // ends at 4.1; 4800 samples of latency move it back 0.2.
  EXPECT_NEAR(audible_playhead(4.0, 2400, 120.0, 48000.0, 4800.0), 3.9f, 1e-6f);
  // The latency is two beats but the block ends near beat 0, so the negative result is held at 0.
  EXPECT_EQ(audible_playhead(0.0, 100, 120.0, 48000.0, 48000.0), 0.0f);
  // An unusable tempo gives 0 and does not pass NaN on.
  EXPECT_EQ(audible_playhead(1.0, 0, NAN, 48000.0, 0.0), 0.0f);
}

}  // namespace
}  // namespace kavo::analysis
