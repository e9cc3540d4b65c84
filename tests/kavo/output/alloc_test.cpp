// The output pass runs on the audio thread: once built, a stage must not
// touch the heap.  This program replaces the global allocation functions and
// counts the calls made while a window is open.
#include <gtest/gtest.h>

#include "tests/support/alloc_counter.h"

#include "kavo/output/output_stage.h"
#include "rig.h"

namespace kavo::output {
namespace {

TEST(OutputStageAlloc, BlocksDoNotAllocate) {
  const float fs = 48000.0f;
  const std::size_t n = 48000;
  const testing::Signal chain = testing::noise(n, 0.8f, 5);
  const testing::Signal side = testing::noise(n, 0.5f, 9);
  testing::Signal io = testing::noise(n, 0.3f, 21);
  auto shared = analysis::new_shared_analysis();
  shared->monitor.store(1);
  shared->tap_slot.store(9);
  analysis::HistoryWriter history = analysis::new_history_writer(fs);
  analysis::RingCursors cursors{};
  const OutputAnalysis an{shared.get(), &history, &cursors, chain.l.data()};

  for (bool oversampled : {false, true}) {
    SCOPED_TRACE(oversampled);
    auto st = OutputStage::create(testing::studio(fs));
    ASSERT_TRUE(st.has_value());
    OutputParams p;
    p.clip_on = oversampled;
    p.lim_on = true;
    p.ceiling = -1.0f;
    p.lmatch = true;
    p.mix = 0.7f;
    p.cmp_ref = 0.02f;
    p.auto_loud = -14.0f;
    p.auto_center = true;
    p.bus_duck_db = 4.0f;
    p.bus_lead = 0.1f;
    p.bus_carve = 1.0f;
    p.bus_lead_pres = 0.1f;
    p.pocket_on = true;
    p.pocket = {1.0f, 9.0f};
    p.rider = {dsp::kRiderLoudness, 0.0f, 9.0f, 0.5f, 0.0f};

    std::size_t allocations = 0;
    {
      ct_test::AllocationWindow window;
      for (std::size_t at = 0; at < n; at += 512) {
        OutputBlock b;
        b.n = std::min<std::size_t>(512, n - at);
        b.chain_left = chain.l.data() + at;
        b.chain_right = chain.r.data() + at;
        b.left = io.l.data() + at;
        b.right = io.r.data() + at;
        b.side_left = side.l.data() + at;
        b.side_right = side.r.data() + at;
        b.dry_delay = st->latency();
        OutputAnalysis blk = an;
        blk.tap_in = chain.l.data() + at;
        st->process(b, p, nullptr, blk);
      }
      allocations = window.count();
    }
    EXPECT_EQ(allocations, 0u);
  }
}

}  // namespace
}  // namespace kavo::output
