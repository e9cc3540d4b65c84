/*
 * Checks pattern_index, which turns a step position, a pool size and a seed into a pool slot. The
 * walk helper collects the slots for a run of positions, and the tests compare that run with fixed
 * tables, bounds or an earlier run. No state passes between calls, so the tests may start at any
 * position and repeat it, which the random and shuffle tests rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kavo/sections/arp/note_pool.h"

namespace kavo::sections::arp {
namespace {

// Positions run from `from` up to but not including from + steps, so a pass that starts
// mid-sequence can be read on its own.
std::vector<std::uint64_t> walk(std::uint8_t order, std::uint64_t n, std::uint64_t steps, std::uint64_t from = 0) {
  std::vector<std::uint64_t> v;
  for (std::uint64_t a = from; a < from + steps; ++a) v.push_back(pattern_index(order, a, n, kPatternSeed));
  return v;
}

using V = std::vector<std::uint64_t>;

// Up-down has a period of 8 over five notes because the turning notes are not doubled. Runs play
// three rising slots, each group starting one higher: position 11 is the third of group 3, so 3 +
// 2 = 5 wraps to 0. The unknown order 200 plays as up.
TEST(ArpPattern, FixedOrdersOverFiveNotes) {
  const struct {
    std::uint8_t order;
    V want;
  } cases[] = {
      {kOrderUp, {0, 1, 2, 3, 4, 0, 1}},
      {kOrderAsPlayed, {0, 1, 2, 3, 4, 0, 1}},
      {kOrderChord, {0, 1, 2, 3, 4, 0, 1}},
      {kOrderWanderer, {0, 1, 2, 3, 4, 0, 1}},
      {kOrderAdaptive, {0, 1, 2, 3, 4, 0, 1}},
      {200, {0, 1, 2, 3, 4, 0, 1}},
      {kOrderDown, {4, 3, 2, 1, 0, 4, 3}},
      {kOrderUpDown, {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2}},
      {kOrderDownUp, {4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2}},
      {kOrderConverge, {0, 4, 1, 3, 2, 0, 4}},
      {kOrderDiverge, {2, 3, 1, 4, 0, 2, 3}},
      {kOrderRuns, {0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 0}},
      {kOrderSine, {0, 1, 2, 3, 4, 3, 2, 1, 0, 1}},
  };
  // The length of the wanted list sets the number of steps, so a longer list reaches past a turn.
  for (const auto& c : cases) EXPECT_EQ(walk(c.order, 5, c.want.size()), c.want) << int(c.order);
}

// One slot leaves only 0, and an empty pool also answers 0, so a caller must test for emptiness
// itself.
TEST(ArpPattern, SmallPools) {
  for (std::uint8_t order = 0; order <= 14; ++order) {
    EXPECT_EQ(walk(order, 1, 20), V(20, 0)) << int(order);
    EXPECT_EQ(walk(order, 0, 5), V(5, 0)) << int(order);
  }
  EXPECT_EQ(walk(kOrderUpDown, 2, 6), (V{0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(walk(kOrderDownUp, 2, 4), (V{1, 0, 1, 0}));
  EXPECT_EQ(walk(kOrderSine, 2, 4), (V{0, 1, 0, 1}));
  EXPECT_EQ(walk(kOrderDiverge, 2, 4), (V{0, 1, 0, 1}));
  // An even pool has no middle note: diverge starts at the lower of the two, 1, then goes 2, 0, 3.
  EXPECT_EQ(walk(kOrderDiverge, 4, 4), (V{1, 2, 0, 3}));
}

TEST(ArpPattern, EveryOrderStaysInsideThePool) {
  // Pool sizes start at 2, as no index is below 0 for an empty pool. Positions up to the largest
  // 64-bit value catch sums that would wrap.
  for (std::uint8_t order = 0; order <= 13; ++order)
    for (std::uint64_t n : {2u, 3u, 7u, 16u, 63u, 64u, 65u, 200u})
      for (std::uint64_t a : {0ull, 1ull, 127ull, 1000003ull, ~0ull - 5, ~0ull}) {
        const auto i = pattern_index(order, a, n, kPatternSeed);
        EXPECT_LT(i, n) << int(order) << " n=" << n << " a=" << a;
      }
}

TEST(ArpPattern, RandomRepeatsForTheSamePositionsAndSeed) {
  const V first = walk(kOrderRandom, 8, 64);
  EXPECT_EQ(walk(kOrderRandom, 8, 64), first);
  // The hash spreads: every slot of a small pool comes up within 64 steps.
  for (std::uint64_t i = 0; i < 8; ++i) EXPECT_NE(std::find(first.begin(), first.end(), i), first.end()) << i;
  V other;
  // Only the seed differs from the first run, so a changed sequence shows that the seed reaches
  // the hash.
  for (std::uint64_t a = 0; a < 64; ++a) other.push_back(pattern_index(kOrderRandom, a, 8, 1234u));
  EXPECT_NE(other, first);
}

TEST(ArpPattern, ShufflePlaysEveryNoteOncePerPassInAFreshOrder) {
  for (std::uint64_t n : {3u, 7u, 16u, 64u}) {
    std::vector<V> passes;
    for (std::uint64_t p = 0; p < 6; ++p) {
      // Pass p covers positions p * n to p * n + n - 1. Sorted, it must read 0 to n - 1, which
      // rules out both repeats and gaps.
      V pass = walk(kOrderShuffle, n, n, p * n);
      V sorted = pass;
      std::sort(sorted.begin(), sorted.end());
      for (std::uint64_t i = 0; i < n; ++i) EXPECT_EQ(sorted[i], i) << "n=" << n << " pass " << p;
      passes.push_back(pass);
    }
    // Asking for pass 2 again after later passes must not change it.
    EXPECT_EQ(walk(kOrderShuffle, n, n, 2 * n), passes[2]);
    // Only one of the five later passes has to differ from the first: three notes have just six
    // orders, so two passes may well agree.
    EXPECT_TRUE(std::any_of(passes.begin() + 1, passes.end(), [&](const V& p) { return p != passes[0]; })) << "n=" << n;
  }
}

}  // namespace
}  // namespace kavo::sections::arp
