/*
 * Checks how per-sample measurements become history frames. A chain pass collects peaks and states
 * in one frame and queues it when its period is full; an output pass counts its own samples, joins
 * the oldest queued chain frame with its own channels and publishes the result to the shared
 * record, where values are read back by age. A second route hands queued frames straight to a
 * copy's history. The channel numbering, restart rules and output band filters that this path
 * rests on are tested separately.
 */
#include "kavo/analysis/history_writer.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace kavo::analysis {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The expected period is the rate divided by 250: 48000 / 250 = 192, and 44100 / 250 = 176.4 gives
// 176. Rates that are tiny, zero, negative or NaN must still give 1, and a huge rate stops at the
// largest 32-bit value.
TEST(HistoryPeriod, OneFrameEveryFiftiethOfASecondOfTheRate) {
  struct Case {
    float fs;
    std::uint32_t period;
  };
  for (const Case& c : {Case{48000.0f, 192}, Case{44100.0f, 176}, Case{96000.0f, 384}, Case{22.3f, 1}, Case{0.0f, 1},
                        Case{kNaN, 1}, Case{-48000.0f, 1}, Case{1e30f, 0xFFFFFFFFu}}) {
    EXPECT_EQ(history_period(c.fs), c.period) << c.fs;
  }
}

TEST(HistoryChannels, SectionPeaksAndHarmonyNotes) {
  EXPECT_EQ(section_peak_channel(0), 39);
  EXPECT_EQ(section_peak_channel(10), 49);
  // The plain offset 39 + code would put code 13 on channel 52, which holds harmony note 6, so its
  // peak sits one further on.
  EXPECT_EQ(section_peak_channel(13), 53);
  EXPECT_EQ(section_peak_channel(11), -1);
  // HARMONY's peak would overwrite the note of harmony voice 6.
  EXPECT_EQ(section_peak_channel(12), -1);
  EXPECT_EQ(section_peak_channel(14), -1);
  EXPECT_EQ(harmony_note_channel(0), 16u);
  EXPECT_EQ(harmony_note_channel(3), 19u);
  EXPECT_EQ(harmony_note_channel(4), 50u);
  EXPECT_EQ(harmony_note_channel(5), 51u);
  EXPECT_EQ(harmony_note_channel(6), 52u);
}

TEST(HistoryFrame, PeaksIgnoreNotANumberAndUnknownChannels) {
  HistoryFrame f{};
  // The restart sets the gate gain to 1. From the zeroed frame, lowering to 0.3 would have no
  // effect, since 0 is already the smaller value.
  restart_chain_frame(f);
  frame_raise(f, 0, 0.5f);
  frame_raise(f, 0, kNaN);
  frame_raise(f, 0, 0.25f);
  frame_lower(f, hist::kGateGain, kNaN);
  frame_lower(f, hist::kGateGain, 0.3f);
  frame_raise(f, kHistoryChannels, 9.0f);  // ignored, no write past the frame
  EXPECT_EQ(f[0], 0.5f);
  EXPECT_EQ(f[hist::kGateGain], 0.3f);
}

TEST(HistoryFrame, RestartKeepsTheStateChannels) {
  HistoryFrame f{};
  f.fill(5.0f);
  restart_chain_frame(f);
  for (std::size_t c = 0; c < kHistoryChannels; ++c) {
    const bool state = (c >= 14 && c <= 19) || c == 27 || c == 31 || c == 33 || (c >= 50 && c <= 52);
    // Channel 3 restarts at 1 because it tracks a minimum, while the peaks restart at 0 so that
    // the next value can raise them.
    const float want = state ? 5.0f : (c == 3 ? 1.0f : 0.0f);
    EXPECT_EQ(f[c], want) << "channel " << c;
  }
  f.fill(5.0f);
  // In the output frame channel 3 gets no special start value and goes to 0 like a peak.
  restart_output_frame(f);
  EXPECT_EQ(f[3], 0.0f);
  EXPECT_EQ(f[27], 5.0f);
  EXPECT_EQ(f[28], 0.0f);
}

class Publication : public ::testing::Test {
 protected:
  std::shared_ptr<SharedAnalysis> s = new_shared_analysis();
  HistoryWriter w = new_history_writer(1000.0f);  // 4 samples per frame

  void chain(int samples) {
    for (int i = 0; i < samples; ++i) history_chain_sample(w);
  }
  void output(int samples, bool rider_on = true, float short_term = -18.0f) {
    for (int i = 0; i < samples; ++i) history_output_sample(w, *s, rider_on, short_term);
  }
  float at(std::size_t channel, std::uint64_t age = 0) { return history_value(*s, channel, age); }
};

TEST_F(Publication, FrameTakesTheChainPartFromScratchAndTheOutputPartFromTheOutputPass) {
  frame_raise(w.chain, hist::kVoicePeak, 0.5f);
  frame_set(w.chain, hist::kLeadNote, 60.0f);
  frame_set(w.chain, hist::kRiderGain, 99.0f);   // not a chain channel: ignored
  chain(4);                                      // frame built into scratch
  frame_raise(w.chain, hist::kVoicePeak, 0.9f);  // the next frame, not yet built
  frame_set(w.output, hist::kRiderGain, -2.0f);
  frame_raise(w.output, hist::kLimiterReduction, 3.0f);
  frame_raise(w.output, hist::kOutputPeak, 0.7f);
  // The output pass keeps its own sample count, so the queued chain frame stays unpublished until
  // the fourth output sample.
  output(3);
  EXPECT_EQ(s->frames_written.load(), 0u);
  output(1);
  ASSERT_EQ(s->frames_written.load(), 1u);
  // Reading 0.5 and not 0.9 shows that the queued frame was published, not the one still being
  // filled.
  EXPECT_EQ(at(hist::kVoicePeak), 0.5f);
  EXPECT_EQ(at(hist::kLeadNote), 60.0f);
  EXPECT_EQ(at(hist::kGateGain), 1.0f);
  EXPECT_EQ(at(hist::kRiderGain), -2.0f);
  EXPECT_EQ(at(hist::kLimiterReduction), 3.0f);
  EXPECT_EQ(at(hist::kOutputPeak), 0.7f);
  EXPECT_EQ(at(hist::kShortTermLoudness), -18.0f);
  // The output peaks restart; the rider gain is a state and stays.
  EXPECT_EQ(w.output[hist::kOutputPeak], 0.0f);
  EXPECT_EQ(w.output[hist::kRiderGain], -2.0f);
}

TEST_F(Publication, WithNothingPendingTheChainFrameIsTakenAsItStands) {
  frame_raise(w.chain, hist::kVoicePeak, 0.25f);
  // No chain samples were counted, so nothing is queued. The frame still being filled supplies the
  // chain part and both queue counters stay at 0.
  output(4);
  EXPECT_EQ(at(hist::kVoicePeak), 0.25f);
  EXPECT_EQ(w.built, 0u);
  EXPECT_EQ(w.published, 0u);
}

TEST_F(Publication, RiderChannelReadsZeroWhileTheRiderIsOff) {
  for (int f = 0; f < 3; ++f) {
    // The gain is set again in each round, so the zero that is read must come from the rider being
    // off and not from an unset channel.
    frame_set(w.output, hist::kRiderGain, -4.0f);
    chain(4);
    output(4, false);
    EXPECT_EQ(at(hist::kRiderGain), 0.0f);
  }
}

TEST_F(Publication, FramesOfALongBlockComeOutInOrder) {
  // The chain pass builds a whole block of frames before the output pass
  // publishes any of them.
  for (int f = 0; f < 10; ++f) {
    frame_raise(w.chain, hist::kSidechainPeak, static_cast<float>(f + 1));
    chain(4);
  }
  output(40);
  ASSERT_EQ(s->frames_written.load(), 10u);
  for (int age = 0; age < 10; ++age) EXPECT_EQ(at(hist::kSidechainPeak, age), static_cast<float>(10 - age));
}

TEST_F(Publication, TooManyPendingFramesKeepTheNewestSixtyFour) {
  for (int f = 0; f < 100; ++f) {
    frame_raise(w.chain, hist::kSidechainPeak, static_cast<float>(f + 1));
    chain(4);
  }
  // One output frame takes the oldest queued frame that survives: 100 built less 64 kept loses 36,
  // so the next one out is 37.
  output(4);
  EXPECT_EQ(at(hist::kSidechainPeak), 37.0f);  // frames 1..36 were overwritten
}

TEST_F(Publication, CopyEnginesHandOverEveryBuiltFrame) {
  const auto copy = new_copy_history();
  for (int f = 0; f < 3; ++f) {
    frame_raise(w.chain, hist::kSectionPeak + 1, static_cast<float>(f + 1));
    chain(4);
  }
  // One call drains the whole queue without any output samples and stores the given ring position.
  history_copy_publish(w, *copy, 77);
  EXPECT_EQ(copy->frames_written.load(), 3u);
  EXPECT_EQ(copy->eq_ring_pos.load(), 77u);
  EXPECT_EQ(copy_history_value(*copy, hist::kSectionPeak + 1, 0), 3.0f);
  EXPECT_EQ(copy_history_value(*copy, hist::kSectionPeak + 1, 2), 1.0f);
  // Three frames were written, so ages 0 to 2 exist and age 3 reads as NaN.
  EXPECT_TRUE(std::isnan(copy_history_value(*copy, hist::kSectionPeak + 1, 3)));
  history_copy_publish(w, *copy, 78);  // nothing new
  EXPECT_EQ(copy->frames_written.load(), 3u);
}

TEST(OutputBands, EachBandHearsItsOwnRange) {
  // A sine's band peaks after a second of settling; index of the loudest band.
  auto loudest = [](float hz) {
    const float fs = 48000.0f;
    HistoryWriter w = new_history_writer(fs);
    for (int i = 0; i < 48000; ++i) {
      // Dropping the peaks here leaves only the last 1000 samples to judge, free of the filters'
      // settling. At 40 Hz these run from phase 0.17 to 1.0 of a cycle, so both crests are still
      // included.
      if (i == 47000) restart_output_frame(w.output);
      history_output_bands(w, std::sin(2.0f * static_cast<float>(M_PI) * hz * static_cast<float>(i) / fs));
    }
    std::size_t best = 0;
    for (std::size_t b = 1; b < kOutputBands; ++b)
      if (w.output[hist::kOutputBand + b] > w.output[hist::kOutputBand + best]) best = b;
    return best;
  };
  EXPECT_EQ(loudest(40.0f), 0u);
  EXPECT_EQ(loudest(200.0f), 1u);
  EXPECT_EQ(loudest(1000.0f), 2u);
  EXPECT_EQ(loudest(4500.0f), 3u);
  EXPECT_EQ(loudest(15000.0f), 4u);
}

TEST(OutputBands, ANotANumberSampleDoesNotStick) {
  HistoryWriter w = new_history_writer(48000.0f);
  history_output_bands(w, kNaN);
  // This clears only the frame's peaks. A NaN left in the filters' memory would still spoil the
  // samples that follow.
  restart_output_frame(w.output);
  for (int i = 0; i < 100; ++i) history_output_bands(w, 0.5f);
  for (std::size_t b = 0; b < kOutputBands; ++b) EXPECT_TRUE(std::isfinite(w.output[hist::kOutputBand + b]));
  EXPECT_GT(w.output[hist::kOutputBand], 0.0f);
}

}  // namespace
}  // namespace kavo::analysis
