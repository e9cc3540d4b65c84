// The output pass runs on the audio thread: once built, a stage must not
// touch the heap.  This program replaces the global allocation functions and
// counts the calls made while a window is open.
#include <gtest/gtest.h>

#include "tests/support/alloc_counter.h"

#include <memory>

#include "kavo/output/autothrow.h"
#include "kavo/output/output_stage.h"
#include "kavo/output/pads.h"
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

// Every pad held in turn (built-in effects and rack kinds, one changing its
// kind), word effects, and the auto-throw in every mode: no heap.
TEST(PerformAlloc, PadsAndAutoThrowDoNotAllocate) {
  const float fs = 48000.0f;
  PadBank bank = new_pad_bank(fs);
  AutoThrow at = new_auto_throw(fs);
  auto s = std::make_unique<settings::Settings>();
  s->pitch_edit_on = true;
  for (std::size_t k = 0; k < 8; ++k) s->pad_fx[k] = {k, 0.6f, 0.4f, 0.5f, 1.0f};
  const testing::Signal in = testing::noise(48000, 0.3f, 3);
  ct_test::AllocationWindow window;
  for (std::size_t round = 0; round < 12; ++round) {
    s->pads.fill(false);
    s->pads[round % 8] = true;
    s->pad_fx[7].effect = 9 + round;  // a custom pad whose kind changes
    s->pads[7] = round % 2 == 0;
    for (std::size_t i = 0; i < 4000; ++i) {
      const std::size_t j = (round * 4000 + i) % in.l.size();
      dsp::StereoPair y = pad_step(bank, {in.l[j], in.r[j]}, *s, 120.0f, static_cast<double>(j) / 24000.0,
                                   static_cast<std::uint16_t>(round % 3 == 0 ? 1u << (round % 9) : 0u));
      const float det = (i / 6000) % 2 == 0 ? in.l[j] : 0.0f;
      const dsp::StereoPair t =
          autothrow_process(at, static_cast<std::uint8_t>(round % 4), 1, det, y.l, y.r, 0.8f, 0.5f, 0.5f, 6000.0f);
      y.l += t.l;
      ASSERT_TRUE(std::isfinite(y.l));
    }
  }
  EXPECT_EQ(window.count(), 0u);
}

}  // namespace
}  // namespace kavo::output
