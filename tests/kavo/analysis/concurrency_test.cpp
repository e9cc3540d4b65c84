// The audio thread writing the shared record while the editor reads it. Run
// in the thread-sanitizer build this also proves the record free of races.
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/analysis/history_writer.h"
#include "kavo/analysis/publication.h"

namespace kavo::analysis {
namespace {

constexpr int kBlocks = 400;
constexpr std::size_t kBlock = 256;
constexpr float kFs = 8000.0f;  // 32 samples a frame, a publication every 2000 samples

// Every frame carries its own number in channel 0, every publication its
// own number in level_db, every captured sample its position: a reader can
// tell a whole frame or publication from a torn one.
void audio_thread(SharedAnalysis& s, CopyHistory& copy) {
  HistoryWriter w = new_history_writer(kFs);
  HistoryWriter copy_writer = new_history_writer(kFs);
  std::uint64_t copy_eq = 0;
  AnalysisFeed feed;
  std::uint64_t frame = 0, sample = 0, published = 0;
  for (int b = 0; b < kBlocks; ++b) {
    analysis_block_start(feed, &s);
    RingCursors r = load_ring_cursors(s);
    for (std::size_t i = 0; i < kBlock; ++i) {
      write_sidechain_ring(s, r, 0.5f);
      frame_set(w.chain, hist::kLeadNote, static_cast<float>(frame));  // a state: survives the restart
      take_store_frame(s, sample, static_cast<float>(sample), -static_cast<float>(sample));
      ++sample;
      history_chain_sample(w);
      if (w.chain_samples == 0) ++frame;
    }
    if (copy_history_active(&copy)) {
      for (std::size_t i = 0; i < kBlock; ++i) {
        ring_write(copy.eq_ring, copy_eq, 0.5f);
        frame_raise(copy_writer.chain, hist::kSectionPeak + 1, 0.5f);
        history_chain_sample(copy_writer);
      }
      history_copy_publish(copy_writer, copy, copy_eq);
    }
    for (std::size_t i = 0; i < kBlock; ++i) {
      if (monitored(&s)) {
        write_output_rings(s, r, 0.25f, -0.25f);
        write_tap_rings(s, r, 0.1f, 0.2f);
        history_output_sample(w, s, true, -20.0f);
      }
    }
    store_ring_cursors(s, r);
    std::array<float, kSectionCodes> in{}, diff{};
    in.fill(1.0f);
    diff.fill(0.25f);
    publish_section_activity(s, in, diff);
    publish_transport(s, kFs, true, true, static_cast<float>(b));
    if (analysis_publication_due(feed, kBlock, kFs)) {
      Profile p = empty_profile();
      p.level_db = static_cast<float>(++published);
      p.bands.fill(p.level_db);
      publish_analysis(s, p);
    }
    std::this_thread::yield();
  }
}

TEST(SharedAnalysisThreads, EditorReadsWhileTheAudioThreadWrites) {
  const auto s = new_shared_analysis();
  const auto copies = new_copy_histories();
  set_analysis_tap(*s, AnalysisTap::main_input);
  std::atomic<bool> done{false};

  std::thread audio([&] {
    audio_thread(*s, *copies[1]);
    done.store(true);
  });

  std::uint64_t last_frames = 0, last_count = 0;
  AnalysisTicket ticket = request_analysis(*s);
  int completed = 0;
  std::vector<float> cols(64);
  while (!done.load()) {
    const std::uint64_t frames = s->frames_written.load(std::memory_order_acquire);
    EXPECT_GE(frames, last_frames);
    last_frames = frames;
    const float newest = history_value(*s, hist::kLeadNote, 0);
    if (frames > 0) { EXPECT_FALSE(std::isnan(newest)); }
    history_columns(main_history(*s), hist::kLeadNote, 64, 0, 0, cols);

    const std::uint64_t count = s->analysis_count.load(std::memory_order_acquire);
    EXPECT_GE(count, last_count);
    last_count = count;
    const LiveAnalysis a = read_analysis_snapshot(*s);
    // Values are written before the count grows: never older than the count.
    EXPECT_GE(a.level_db, static_cast<float>(count));
    if (analysis_ready(*s, ticket)) {
      ++completed;
      ticket = request_analysis(*s);
    }

    const std::uint64_t end = s->take_end.load(std::memory_order_relaxed);
    if (end > 0) {
      const auto [l, r] = take_read_frame(*s, end - 1);
      // A page being cleared for a new take may read half cleared.
      EXPECT_TRUE(l == 0.0f || r == 0.0f || l == -r);
    }
    if (count % 5 == 4) s->take_generation.fetch_add(1, std::memory_order_relaxed);
    copies[1]->active.store(count % 3 != 0 ? 1 : 0, std::memory_order_relaxed);
    const float copy_peak = copy_history_value(*copies[1], hist::kSectionPeak + 1, 0);
    EXPECT_TRUE(std::isnan(copy_peak) || copy_peak == 0.5f);
    (void)s->out_ring_left[7].load(std::memory_order_relaxed);
    (void)s->section_activity[3].load(std::memory_order_relaxed);
    s->tap_slot.store(count % 2 == 0 ? 4 : -1, std::memory_order_relaxed);
    std::this_thread::yield();
  }
  audio.join();

  EXPECT_EQ(s->frames_written.load(), kBlocks * kBlock / history_period(kFs));
  EXPECT_EQ(history_value(*s, hist::kLeadNote, 0), static_cast<float>(kBlocks * kBlock / 32 - 1));
  EXPECT_GT(s->analysis_count.load(), 0u);
  const auto [l, r] = take_read_frame(*s, s->take_end.load() - 1);
  EXPECT_TRUE(l == 0.0f || l == -r);
  (void)completed;  // how many requests finished depends on scheduling
}

}  // namespace
}  // namespace kavo::analysis
