// The section's per-chunk and per-sample entries run on the audio thread: they
// must not touch the heap.
#include <gtest/gtest.h>

#include <vector>

#include "eq_fixture.h"
#include "tests/support/alloc_counter.h"

namespace kavo::sections::eq {
namespace {

using namespace testing;

// Cycles through four settings so that plain, dynamic, matching and linear-phase work all run
// inside one counted stretch. reset() comes before the count is read, so it must not allocate
// either.
TEST(EqAllocation, ChunksAndSamplesAllocateNothing) {
  auto eq = EqSection::create(kFs, 0);
  MatchEq match(kFs);
  const std::vector<float> x = vowel(20000);
  std::vector<settings::Settings> variants(4, eq_settings());
  variants[1].eq.bands[0] = band(dsp::kBandBell, 900.0f, 4.0f, 1.0f);
  variants[1].eq.bands[0].dyn_on = true;
  variants[1].eq.bands[0].dyn_thr = -40.0f;
  variants[1].eq.match_on = true;
  variants[1].eq.match_amt = 1.0f;
  variants[1].eq.match_g.fill(2.0f);
  variants[2] = variants[1];
  variants[2].eq.eq_linear = true;
  variants[3] = variants[2];
  variants[3].eq.bands[7] = band(dsp::kBandHighShelf, 7000.0f, 3.0f, 0.7f);

  // Opened only once the sections, signal and settings exist, because building those vectors
  // allocates.
  ct_test::AllocationWindow w;
  float sink = 0.0f;
  for (std::size_t i = 0; i < x.size(); ++i) {
    // Settings change every 3000 samples: 20000 samples visit variants 0, 1, 2, 3, 0, 1, 2, so
    // linear phase goes on at 6000, off at 12000 and on again at 18000.
    const settings::Settings& s = variants[(i / 3000) % variants.size()];
    if (i % 64 == 0) {
      eq->switch_linear(s.eq);
      eq->prepare_block(s.eq);
      match.update(s.eq);
    }
    const EqStep r = eq->step(x[i], x[i] * 0.5f, i % 2 == 0, s.eq);
    sink += match.tick(r.out).l + r.dry.l + r.mid_out;
  }
  eq->reset();
  EXPECT_EQ(w.count(), 0u);
  EXPECT_TRUE(std::isfinite(sink));
}

}  // namespace
}  // namespace kavo::sections::eq
