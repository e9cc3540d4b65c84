/*
 * Checks the shared analysis state by playing both of its sides in turn: a test stores values or
 * calls a writer, then reads them back through the query functions. History frames go in through
 * write_frames and come out by age or folded into columns, with NaN where there is no frame to
 * show. The snapshot, request and reset tests set values and counters directly and check what a
 * reader makes of them. Takes are stored by song position, and a generation number separates the
 * current take from an earlier one.
 */
#include "kavo/analysis/shared_analysis.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/analysis/history_writer.h"

namespace kavo::analysis {
namespace {

// Writes `frames` history frames, frame f carrying f in channel 0 and -f in
// channel 40, through the writer the engine uses (4 samples per frame).
void write_frames(SharedAnalysis& s, int frames) {
  HistoryWriter w = new_history_writer(1000.0f);
  // The loops below depend on this period. A failed ASSERT returns from this helper only, so the
  // calling test goes on with no frames written.
  ASSERT_EQ(w.period, 4u);
  // Numbering continues from the frames already stored, so a second call would carry on the
  // sequence instead of starting again at 0.
  const auto first = static_cast<float>(s.frames_written.load());
  for (int f = 0; f < frames; ++f) {
    for (std::uint32_t i = 0; i < w.period; ++i) {
      frame_raise(w.chain, hist::kVoicePeak, first + static_cast<float>(f));
      frame_lower(w.chain, 40, -(first + static_cast<float>(f)));
      history_chain_sample(w);
    }
    for (std::uint32_t i = 0; i < w.period; ++i) history_output_sample(w, s, false, -23.0f);
  }
}

TEST(SharedAnalysis, StartsWithTheDocumentedValues) {
  const auto s = new_shared_analysis();
  EXPECT_EQ(s->tap_slot.load(), -1);
  EXPECT_EQ(s->monitor.load(), 1);
  EXPECT_EQ(s->analysis_tap.load(), 0);
  EXPECT_EQ(s->sample_rate.load(), 48000.0f);
  EXPECT_EQ(s->pocket_masking[5].load(), -60.0f);
  EXPECT_EQ(s->pocket_lift[0].load(), 0.0f);
  EXPECT_EQ(s->take_generation.load(), 1u);
  // Start at the largest value and end at 0 is the empty range: the minimum and maximum with any
  // first position give the right bounds without a special case.
  EXPECT_EQ(s->take_start.load(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(s->take_end.load(), 0u);
  EXPECT_EQ(s->take_rate.load(), 48000.0f);
  EXPECT_EQ(s->take_tempo.load(), 120.0f);
  EXPECT_EQ(s->capture_point.load(), 255);
  // NaN marks an edit that was never made, since 0 would be a valid offset. The measured pitch
  // below starts at 0 instead.
  EXPECT_TRUE(std::isnan(s->take_pitch_offset[65535].load()));
  EXPECT_TRUE(std::isnan(s->take_level_edit[0].load()));
  EXPECT_EQ(s->take_pitch[0].load(), 0.0f);
  EXPECT_EQ(s->history[kHistoryValues - 1].load(), 0.0f);

  const auto copies = new_copy_histories();
  for (const auto& c : copies) {
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(std::isnan(c->history[123].load()));
    EXPECT_EQ(c->active.load(), 0);
  }
  EXPECT_NE(copies[0], copies[3]);
}

TEST(HistoryRead, NothingWrittenReadsNotANumber) {
  const auto s = new_shared_analysis();
  // The main ring starts out filled with zeros, so this NaN has to come from the frame count and
  // not from the stored value.
  EXPECT_TRUE(std::isnan(history_value(*s, 0, 0)));
  std::vector<float> cols(8, 0.0f);
  for (int reduction : {0, 1, 2}) {
    history_columns(main_history(*s), 0, 8, reduction, 0, cols);
    for (float v : cols) EXPECT_TRUE(std::isnan(v));
  }
  const auto c = new_copy_history();
  EXPECT_TRUE(std::isnan(copy_history_value(*c, 3, 0)));
}

TEST(HistoryRead, AgesCountBackFromTheNewestFrame) {
  const auto s = new_shared_analysis();
  write_frames(*s, 1500);
  EXPECT_EQ(s->frames_written.load(), 1500u);
  EXPECT_EQ(history_value(*s, 0, 0), 1499.0f);
  // The ring holds 1024 frames, so age a is frame 1499 - a: age 1023 is frame 476, and age 1024
  // has been overwritten.
  EXPECT_EQ(history_value(*s, 0, 1023), 476.0f);
  EXPECT_EQ(history_value(*s, 40, 1023), -476.0f);
  EXPECT_TRUE(std::isnan(history_value(*s, 0, 1024)));
  EXPECT_TRUE(std::isnan(history_value(*s, 54, 0)));  // no such channel
  // With the largest 64-bit age, a check written as age + 1 would wrap to 0 and let it through.
  EXPECT_TRUE(std::isnan(history_value(*s, 0, std::numeric_limits<std::uint64_t>::max())));
}

TEST(HistoryRead, FewFramesLeaveOlderAgesEmpty) {
  const auto s = new_shared_analysis();
  write_frames(*s, 3);
  // Age 2 is frame 0, whose value really is 0; age 3 lies before the first frame and is NaN.
  EXPECT_EQ(history_value(*s, 0, 2), 0.0f);
  EXPECT_TRUE(std::isnan(history_value(*s, 0, 3)));
}

TEST(HistoryColumns, FoldTheRingOldestFirst) {
  const auto s = new_shared_analysis();
  write_frames(*s, 1024);  // frame f holds f; age a holds 1023 - a
  std::vector<float> cols(4);
  // Four columns over 1024 frames take 256 each, so column 0 covers frames 0 to 255. Reduction 0
  // gives the largest, 255, and reduction 1 the smallest, 0.
  history_columns(main_history(*s), 0, 4, 0, 0, cols);
  EXPECT_EQ(cols, (std::vector<float>{255, 511, 767, 1023}));
  history_columns(main_history(*s), 0, 4, 1, 0, cols);
  EXPECT_EQ(cols, (std::vector<float>{0, 256, 512, 768}));
  history_columns(main_history(*s), 0, 4, 7, 0, cols);  // newest of each column
  EXPECT_EQ(cols, (std::vector<float>{255, 511, 767, 1023}));

  // A part of the columns, the last one running past the end.
  std::vector<float> part(3);
  // Starting at column 2 of 4, three outputs ask for columns 2, 3 and 4. Column 4 doesn't exist,
  // so its slot is filled with NaN.
  history_columns(main_history(*s), 0, 4, 1, 2, part);
  EXPECT_EQ(part[0], 512.0f);
  EXPECT_EQ(part[1], 768.0f);
  EXPECT_TRUE(std::isnan(part[2]));

  // More columns than frames: neighbours share a frame.
  std::vector<float> wide(2048);
  history_columns(main_history(*s), 0, 2048, 0, 0, wide);
  // Each frame fills two columns, so columns 0 and 1 both show frame 0.
  EXPECT_EQ(wide.front(), 0.0f);
  EXPECT_EQ(wide.back(), 1023.0f);
  EXPECT_EQ(wide[1], 0.0f);

  // No columns at all: nothing to draw.
  history_columns(main_history(*s), 0, 0, 0, 0, cols);
  // cols still held numbers from an earlier call, so NaN here shows that the output is overwritten
  // and not left alone.
  for (float v : cols) EXPECT_TRUE(std::isnan(v));
}

TEST(HistoryColumns, SkipTheAgesNotYetWritten) {
  const auto s = new_shared_analysis();
  write_frames(*s, 300);  // ages 0..299
  std::vector<float> cols(4);
  history_columns(main_history(*s), 0, 4, 1, 0, cols);
  EXPECT_TRUE(std::isnan(cols[0]));  // ages 768..1023
  EXPECT_TRUE(std::isnan(cols[1]));  // ages 512..767
  // Age 299 is frame 0, the smallest of the frames this column has.
  EXPECT_EQ(cols[2], 0.0f);          // ages 256..511: only 256..299 are written
  // Its oldest age, 255, is frame 299 - 255 = 44.
  EXPECT_EQ(cols[3], 44.0f);
  history_columns(main_history(*s), 0, 4, 2, 0, cols);
  EXPECT_TRUE(std::isnan(cols[1]));  // its newest age, 512, is not written
  EXPECT_EQ(cols[2], 43.0f);         // its newest age, 256, is
}

TEST(HistoryColumns, CopySourcesAreClamped) {
  const auto copies = new_copy_histories();
  CopyHistory& last = *copies[3];
  // Channels of one frame lie side by side, so the first kHistoryChannels slots are frame 0. It
  // becomes readable only when frames_written goes to 1.
  for (std::size_t c = 0; c < kHistoryChannels; ++c) last.history[c].store(7.0f);
  last.frames_written.store(1);
  // Index 9 is clamped to the last copy, 3. Index -3 is clamped to copy 0, where nothing was
  // written, hence NaN.
  EXPECT_EQ(history_view_value(copy_history(copies, 9), 5, 0), 7.0f);
  EXPECT_EQ(copy_history_value(last, 5, 0), 7.0f);
  EXPECT_TRUE(std::isnan(history_view_value(copy_history(copies, -3), 5, 0)));
  // These entries are null; reading through one gives NaN instead of dereferencing it.
  CopyHistories none{};
  EXPECT_TRUE(std::isnan(history_view_value(copy_history(none, 0), 5, 0)));
}

TEST(AnalysisSnapshot, DefaultsAndPublishedLayout) {
  const auto s = new_shared_analysis();
  LiveAnalysis a = read_analysis_snapshot(*s);
  EXPECT_EQ(a.level_db, 0.0f);     // published zeros are read as they are
  EXPECT_EQ(a.breath_db, -60.0f);  // never published: the default
  // Each slot holds its own index, so the value a field reads back is its slot number: the bands
  // end at 25, the level is 26 and the last chroma value is 51.
  for (std::size_t i = 0; i < kPublishedSlots; ++i) s->values[i].store(static_cast<float>(i));
  a = read_analysis_snapshot(*s);
  EXPECT_EQ(a.bands[25], 25.0f);
  EXPECT_EQ(a.level_db, 26.0f);
  EXPECT_EQ(a.sib_hz, 33.0f);
  EXPECT_EQ(a.pitch_hz, 35.0f);
  EXPECT_EQ(a.onsets_ps, 39.0f);
  EXPECT_EQ(a.chroma[11], 51.0f);
  EXPECT_EQ(a.plosives_pm, 0.0f);
  EXPECT_EQ(a.clip_frames, 0u);
}

TEST(AnalysisRequest, ReadyOnlyAfterTwoPublications) {
  const auto s = new_shared_analysis();
  s->analysis_count.store(5);
  const AnalysisTicket t = request_analysis(*s);
  EXPECT_EQ(s->analysis_requests.load(), 1u);
  EXPECT_FALSE(analysis_ready(*s, t));
  s->analysis_count.store(6);
  // One more publication isn't enough, as it may come from an analysis already under way when the
  // request was made. From a count of 5, the result is ready at 7.
  EXPECT_FALSE(analysis_ready(*s, t));
  s->analysis_count.store(7);
  EXPECT_TRUE(analysis_ready(*s, t));
  const AnalysisTicket u = set_analysis_tap(*s, AnalysisTap::sidechain);
  EXPECT_EQ(s->analysis_tap.load(), 2);
  EXPECT_EQ(u.count_at_request, 7u);
}

TEST(LoudnessReset, TakenOncePerRequest) {
  const auto s = new_shared_analysis();
  EXPECT_FALSE(take_loudness_reset(*s));
  request_loudness_reset(*s);
  // The second request merges with the first, so a single take clears both.
  request_loudness_reset(*s);
  EXPECT_TRUE(take_loudness_reset(*s));
  EXPECT_FALSE(take_loudness_reset(*s));
}

TEST(TakeStorage, StoresWhereTheSongIsAndNothingElse) {
  const auto s = new_shared_analysis();
  // Bar 10 starts after 9 bars of 4 beats, and a beat at 120 BPM is 0.5 s or 24000 samples: 9 * 4
  // * 24000 = 864000.
  const std::uint64_t bar10 = 9ull * 4 * 24000;  // 120 BPM at 48 kHz
  take_store_frame(*s, bar10, 0.25f, -0.5f);
  take_store_frame(*s, bar10 + 1, 0.125f, 0.0f);
  EXPECT_EQ(take_read_frame(*s, bar10), std::make_pair(0.25f, -0.5f));
  EXPECT_EQ(take_read_frame(*s, bar10 + 1), std::make_pair(0.125f, 0.0f));
  EXPECT_EQ(take_read_frame(*s, bar10 - 1), std::make_pair(0.0f, 0.0f));  // same page, never written
  EXPECT_EQ(take_read_frame(*s, 0), std::make_pair(0.0f, 0.0f));          // page never made
  EXPECT_EQ(s->take_start.load(), bar10);
  // The end is exclusive, one past the last stored position, bar10 + 1.
  EXPECT_EQ(s->take_end.load(), bar10 + 2);

  // The last storable position and the first one past it.
  take_store_frame(*s, kTakeLastPosition, 1.0f, 1.0f);
  take_store_frame(*s, kTakeLastPosition + 1, 1.0f, 1.0f);
  EXPECT_EQ(take_read_frame(*s, kTakeLastPosition), std::make_pair(1.0f, 1.0f));
  EXPECT_EQ(take_read_frame(*s, kTakeLastPosition + 1), std::make_pair(0.0f, 0.0f));
  // The store one past the limit was dropped whole: it left no samples and didn't move the end.
  EXPECT_EQ(s->take_end.load(), kTakeLastPosition + 1);
}

TEST(TakeStorage, ANewTakeSilencesTheOldOneAndClearsPagesOnWrite) {
  const auto s = new_shared_analysis();
  take_store_frame(*s, 10, 0.5f, 0.5f);
  take_store_frame(*s, 20, 0.5f, 0.5f);
  // Raising the generation is all it takes to start a new take; the old samples stay in memory but
  // read as silence.
  s->take_generation.fetch_add(1);
  EXPECT_EQ(take_read_frame(*s, 10), std::make_pair(0.0f, 0.0f));
  // The first write of the new take clears its page before storing. Otherwise the 0.5 left at
  // position 20 would come back as part of the new take.
  take_store_frame(*s, 11, 0.75f, 0.75f);
  EXPECT_EQ(take_read_frame(*s, 11), std::make_pair(0.75f, 0.75f));
  EXPECT_EQ(take_read_frame(*s, 20), std::make_pair(0.0f, 0.0f));  // cleared, not revived
}

}  // namespace
}  // namespace kavo::analysis
