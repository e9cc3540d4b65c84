// The output pass runs on the audio thread: once built, a stage must not
// touch the heap.  This program replaces the global allocation functions and
// counts the calls made while a window is open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "kavo/output/output_stage.h"
#include "rig.h"

namespace {
thread_local bool counting = false;
thread_local std::size_t allocations = 0;

void* counted_alloc(std::size_t n) {
  if (counting) ++allocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void* counted_aligned(std::size_t n, std::align_val_t al) {
  if (counting) ++allocations;
  const auto a = static_cast<std::size_t>(al);
  const std::size_t size = ((n == 0 ? 1 : n) + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return counted_alloc(n); }
void* operator new[](std::size_t n) { return counted_alloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return counted_alloc(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t al) { return counted_aligned(n, al); }
void* operator new[](std::size_t n, std::align_val_t al) { return counted_aligned(n, al); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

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

    allocations = 0;
    counting = true;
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
    counting = false;
    EXPECT_EQ(allocations, 0u);
  }
}

}  // namespace
}  // namespace kavo::output
