/*
 * Checks that a stored chain order, a run of one-byte section codes, is turned into a full 13-code
 * order, and that the harmony tracker flag is derived from that order. Input goes through
 * normalize_chain_order: a complete, repeat-free order is kept, an older short one is filled in,
 * and the rest falls back to kStandard. Both parameterised suites are tables of cases whose label
 * is printed on failure. The flag cases pass raw bytes, so they also cover damaged orders.
 */
#include "kavo/dsp/chain_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace kavo::dsp {
namespace {

using Bytes = std::vector<std::uint8_t>;

ChainOrder normalize(const Bytes& b) { return normalize_chain_order(b.data(), b.size()); }

Bytes as_bytes(const ChainOrder& o) { return Bytes(o.begin(), o.end()); }

// Code 11 is not a valid section. Codes 12 and 13 sit right after 3 and 4, the same neighbours
// they are inserted behind when an older order lacks them.
const Bytes kStandard = {0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10};

struct OrderCase {
  const char* what;
  Bytes in;
  Bytes want;
};

class NormalizeChainOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NormalizeChainOrder, GivesExpectedOrder) {
  const auto& c = GetParam();
  EXPECT_EQ(as_bytes(normalize(c.in)), c.want) << c.what;
}

// A short order gains a missing 13 after 4 and a missing 12 after 3, then must have 13 distinct
// valid codes. So 10,4,9,3,8 becomes 10,4,13,9,3,12,8, while 3,3,3 is still too short and
// repeated, and gives kStandard.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeChainOrder,
    ::testing::Values(
        OrderCase{"empty input", {}, kStandard}, OrderCase{"standard order unchanged", kStandard, kStandard},
        OrderCase{"valid custom order unchanged",
                  {10, 9, 8, 7, 6, 5, 13, 4, 12, 3, 2, 1, 0},
                  {10, 9, 8, 7, 6, 5, 13, 4, 12, 3, 2, 1, 0}},
        OrderCase{"13 bytes holding code 11", {0, 1, 2, 3, 11, 4, 13, 5, 6, 7, 8, 9, 10}, kStandard},
        OrderCase{"13 bytes holding a code above 13", {0, 1, 2, 3, 12, 4, 14, 5, 6, 7, 8, 9, 10}, kStandard},
        OrderCase{"13 bytes with a repeated code", {0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 9}, kStandard},
        OrderCase{"14 bytes with a valid prefix", {10, 9, 8, 7, 6, 5, 13, 4, 12, 3, 2, 1, 0, 0}, kStandard},
        OrderCase{"oldest 11-code layout", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kStandard},
        OrderCase{"old layout keeps its user order",
                  {10, 4, 9, 3, 8, 2, 7, 1, 6, 0, 5},
                  {10, 4, 13, 9, 3, 12, 8, 2, 7, 1, 6, 0, 5}},
        OrderCase{"12 codes lacking ARP with TONE last",
                  {0, 1, 2, 3, 12, 5, 6, 7, 8, 9, 10, 4},
                  {0, 1, 2, 3, 12, 5, 6, 7, 8, 9, 10, 4, 13}},
        OrderCase{"12 codes lacking HARMONY",
                  {0, 1, 2, 4, 13, 5, 6, 7, 8, 9, 10, 3},
                  {0, 1, 2, 4, 13, 5, 6, 7, 8, 9, 10, 3, 12}},
        OrderCase{"no TONE: ARP appended, still short", {0, 1, 2, 3, 12, 5, 6, 7, 8, 9, 10}, kStandard},
        OrderCase{"12 bytes holding both new codes", {0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9}, kStandard},
        OrderCase{"short damaged order", {3, 3, 3}, kStandard},
        OrderCase{"old layout with a repeat", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, kStandard}));

// A null pointer counts as empty input even when the length says 5, so the pointer has to be
// tested before any byte is read.
TEST(NormalizeChainOrderRule, NullDataWithZeroLength) {
  EXPECT_EQ(as_bytes(normalize_chain_order(nullptr, 0)), kStandard);
  EXPECT_EQ(as_bytes(normalize_chain_order(nullptr, 5)), kStandard);
}

struct FlagCase {
  const char* what;
  unsigned mode;
  Bytes order;
  bool want;
};

class HarmonyTrackerFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(HarmonyTrackerFlag, FollowsPlacement) {
  const auto& c = GetParam();
  EXPECT_EQ(harmony_needs_own_tracker(c.mode, c.order.data(), c.order.size()), c.want) << c.what;
}

// The flag is false when 12 directly follows 3, and true when they are apart or reversed. Mode 4
// gives false even for a reversed pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, HarmonyTrackerFlag,
    ::testing::Values(FlagCase{"HARMONY right after TUNE", 0, kStandard, false},
                      FlagCase{"a section between", 0, {0, 1, 2, 3, 4, 12, 13, 5, 6, 7, 8, 9, 10}, true},
                      FlagCase{"HARMONY before TUNE", 1, {0, 1, 2, 12, 3, 4, 13, 5, 6, 7, 8, 9, 10}, true},
                      FlagCase{"tracking mode without TUNE", 4, {0, 1, 2, 12, 3, 4, 13, 5, 6, 7, 8, 9, 10}, false},
                      FlagCase{"damaged order reads as standard", 0, {3, 3}, false}));

}  // namespace
}  // namespace kavo::dsp
