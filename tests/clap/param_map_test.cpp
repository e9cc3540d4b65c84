/*
 * Checks how parameter identifiers become 32-bit ids and how rows are found again. Two rows with
 * equal ids could not be told apart by id, so find_id_collisions reports them as pairs of
 * identifiers, and the tests compare those pairs and their order. ParamTable is then searched by
 * id, identifier and object, with -1 for a miss.
 */
#include "clap/param_map.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ctclap::param_clap_id;

TEST(ParamIds, AreFnv1aOfTheIdentifier) {
  EXPECT_EQ(param_clap_id(""), 2166136261u);
  EXPECT_EQ(param_clap_id("a"), 0xe40c292cu);
  EXPECT_EQ(param_clap_id("foobar"), 0xbf9cf968u);
  // This compiles only if the hash can be computed at compile time.
  static_assert(param_clap_id("on") == param_clap_id(std::string_view("on")));
}

TEST(ParamIds, CollisionCheckerFindsEqualHashesAndDuplicates) {
  ctclap::BoolParam a("A", false), b("B", false), c("C", false);
  // A known FNV-1a 32-bit collision.
  ASSERT_EQ(param_clap_id("costarring"), param_clap_id("liquid"));
  ctclap::ParamMap clash{{"costarring", &a, ""}, {"liquid", &b, ""}, {"fine", &c, ""}};
  auto found = ctclap::find_id_collisions(clash);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].first, "costarring");
  EXPECT_EQ(found[0].second, "liquid");

  ctclap::ParamMap dup{{"x", &a, ""}, {"x", &b, ""}};
  EXPECT_EQ(ctclap::find_id_collisions(dup).size(), 1u);
  // These rows do not clash with each other: the empty identifier and the null parameter each earn
  // an entry of their own.
  ctclap::ParamMap broken{{"", &a, ""}, {"y", nullptr, ""}};
  EXPECT_EQ(ctclap::find_id_collisions(broken).size(), 2u);
  ctclap::ParamMap ok{{"on", &a, ""}, {"hp", &b, ""}, {"amount", &c, "G/H"}};
  EXPECT_TRUE(ctclap::find_id_collisions(ok).empty());

  // Reported in row order; every later row of an id pairs with the first row that had it.
  ctclap::ParamMap mixed{{"liquid", &a, ""}, {"", &b, ""},       {"z", &c, ""},     {"costarring", &b, ""},
                         {"z", &a, ""},      {"w", nullptr, ""}, {"liquid", &c, ""}};
  const auto all = ctclap::find_id_collisions(mixed);
  // Counting rows from 0: row 1 is empty, row 3 hashes like row 0, row 4 repeats row 2, row 5 has
  // no parameter, and row 6 pairs with row 0, not with the nearer row 3.
  const std::vector<std::pair<std::string, std::string>> want = {
      {"", ""}, {"liquid", "costarring"}, {"z", "z"}, {"w", ""}, {"liquid", "liquid"}};
  ASSERT_EQ(all.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(all[k].first, want[k].first) << k;
    EXPECT_EQ(all[k].second, want[k].second) << k;
  }
}

TEST(ParamTable, FindsRowsByIdIdentifierAndObject) {
  ctclap::BoolParam a("A", false), b("B", false);
  ctclap::ParamTable t({{"first", &a, ""}, {"second", &b, "Group 1"}});
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t.index_of(param_clap_id("second")), 1);
  EXPECT_EQ(t.index_of(std::string_view("first")), 0);
  EXPECT_EQ(t.index_of(&b), 1);
  EXPECT_EQ(t.index_of(std::string_view("third")), -1);
  EXPECT_EQ(t.index_of(param_clap_id("nope")), -1);
  EXPECT_EQ(t.entry(1).group, "Group 1");
}

}  // namespace
