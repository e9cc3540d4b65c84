// The section-copy layout as the process step reads it from the persisted fields.
#include "kavo/core/copy_layout.h"

#include <gtest/gtest.h>

namespace kavo::core {
namespace {

using presets::CopyOpt;

TEST(CopyLayoutGrids, MatrixPositionsAndOptionsFollowTheFieldRules) {
  const CopyPairs copies = {{0, 0}, {6, 3}, {2, 1}, {7, 0}, {1, 4}};  // the last two are out of range
  const CopyMatrix m = read_copy_matrix(copies);
  int held = 0;
  for (const auto& row : m)
    for (bool b : row) held += b ? 1 : 0;
  EXPECT_EQ(held, 3);
  EXPECT_TRUE(m[0][0]);
  EXPECT_TRUE(m[3][6]);
  EXPECT_TRUE(m[1][2]);

  // The first triple of a held kind gives its place; a held kind without one, or with
  // the places unreadable, sits at the chain's end; a kind not held is not placed.
  const CopyPlaces at = {{0, 0, 253}, {0, 0, 4}, {5, 2, 1}, {2, 1, 8}};
  const CopyPlaceGrid g = copy_positions_grid(copies, &at);
  EXPECT_EQ(g[0][0], 253);
  EXPECT_EQ(g[1][2], 8);
  EXPECT_EQ(g[3][6], kCopyDefaultPlace);
  EXPECT_EQ(g[2][5], kCopyNotHeld);  // placed, but not among the copies that exist
  const CopyPlaceGrid busy = copy_positions_grid(copies, nullptr);
  EXPECT_EQ(busy[0][0], kCopyDefaultPlace);
  EXPECT_EQ(busy[1][2], kCopyDefaultPlace);
  EXPECT_EQ(busy[0][1], kCopyNotHeld);

  CopyOpt first, second;
  first.parallel = true;
  second.invert = true;
  const CopyOpts opts = {{0, 0, first}, {0, 0, second}, {7, 0, first}, {3, 2, first}};
  const CopyOptionGrid o = copy_options_grid(opts);
  EXPECT_EQ(o[0][0], second);  // a later entry wins
  EXPECT_EQ(o[2][3], first);
  EXPECT_EQ(o[1][1], CopyOpt{});
}

TEST(CopyLayoutGrids, RefreshTakesAllThreeFieldsOrKeepsTheCache) {
  CopyLayoutFields f;
  f.copies.write(CopyPairs{{0, 0}});
  f.at.write(CopyPlaces{{0, 0, 253}});
  f.opts.write(CopyOpts{});
  CopyLayout cache;
  EXPECT_EQ(cache.places[0][0], kCopyNotHeld);
  ASSERT_TRUE(refresh_copy_layout(f, cache));
  EXPECT_TRUE(cache.held[0][0]);
  EXPECT_EQ(cache.places[0][0], 253);

  // A field the editor is writing, or one whose text is poisoned: last block's layout.
  f.copies.write(CopyPairs{});
  f.opts.edit([&](auto&) { EXPECT_FALSE(refresh_copy_layout(f, cache)); });
  f.at.write(std::nullopt);
  EXPECT_FALSE(refresh_copy_layout(f, cache));
  EXPECT_TRUE(cache.held[0][0]);
  EXPECT_EQ(cache.places[0][0], 253);
  f.at.write(CopyPlaces{});
  ASSERT_TRUE(refresh_copy_layout(f, cache));
  EXPECT_FALSE(cache.held[0][0]);
  EXPECT_EQ(cache.places[0][0], kCopyNotHeld);
}

}  // namespace
}  // namespace kavo::core
