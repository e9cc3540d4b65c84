/*
 * Checks the table of style recipes and the function that turns a style name and a variant number
 * into a list of parameter values. Variants 1 to 3 are the hook, bridge and ad-lib of a row, each
 * made of blocks of operations that either set a fixed value or work from the current one, which a
 * getter supplies. The first tests compare whole results for chosen rows, using a reader that logs
 * the keys it was asked for. The table tests then walk all rows for names, allowed keys, value
 * ranges, shared blocks and traits of genres.
 */
#include "kavo/analysis/recipes/style_recipe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/params/vocal_params.h"
#include "kavo/presets/factory.h"

namespace kavo::recipes {
namespace {

using presets::ParamValue;
using presets::ValueList;

// Answers from a map (0 for anything else) and remembers every key it was asked for.
struct Reader {
  // The transparent comparison lets the getter look up a string_view without building a string.
  std::map<std::string, float, std::less<>> values;
  std::vector<std::string> asked{};
  // The returned getter refers to this object, so the reader must outlive it and stay in place.
  presets::ValueGetter getter() {
    return [this](std::string_view key) {
      // The key is logged before the lookup, so keys that have no value in the map are recorded
      // too.
      asked.emplace_back(key);
      const auto it = values.find(key);
      return it == values.end() ? 0.0f : it->second;
    };
  }
};

// Runs a recipe that is expected to exist. An unknown name fails the test but yields an empty
// list, so the caller can go on.
ValueList recipe(std::string_view name, unsigned variant, Reader& reader) {
  auto list = style_recipe(name, variant, reader.getter());
  EXPECT_TRUE(list.has_value()) << name;
  return list.value_or(ValueList{});
}

TEST(StyleRecipe, UnknownNamesAreAbsentAndOtherVariantsEmpty) {
  Reader reader;
  // Names must match exactly: different case or a trailing space makes a name unknown.
  for (std::string_view name : {"atlanta trap auto-tune", "Atlanta Trap Auto-Tune ", "", "Trap Lead", "Init"}) {
    EXPECT_FALSE(style_recipe(name, 1, reader.getter()).has_value()) << name;
  }
  for (const RecipeRow& row : style_recipe_table()) {
    // A known name with a variant outside 1 to 3 gives an empty list, which is distinct from the
    // absent result of an unknown name.
    for (unsigned variant : {0u, 4u, 1000u}) EXPECT_EQ(recipe(row.name, variant, reader), ValueList{}) << row.name;
  }
  // Neither kind of miss may consult the reader.
  EXPECT_TRUE(reader.asked.empty());
}

TEST(StyleRecipe, FirstRowHookKeepsEachKeyOnceAtItsLastPlace) {
  Reader zero;
  // With all current values at 0 the list shows the bare amounts added. The key "dbl" is used
  // first but written again later, so it appears once, at the end.
  EXPECT_EQ(recipe("Atlanta Trap Auto-Tune", 1, zero),
            (ValueList{{"wmid", 15}, {"whigh", 15}, {"rev", 4}, {"dly", 3}, {"dbl", 15}}));
  // The second "dbl" builds on the first, so the reader is asked once.
  EXPECT_EQ(zero.asked, (std::vector<std::string>{"dbl", "wmid", "whigh", "rev", "dly"}));

  // Values other than 0 make a result that builds on the reader differ from a bare amount.
  Reader base{{{"dbl", 40.0f}, {"air", 2.0f}, {"rev", 12.0f}, {"rsize", 50.0f}, {"dly", 5.0f}, {"dlyfb", 30.0f}}};
  EXPECT_EQ(recipe("Atlanta Trap Auto-Tune", 2, base),
            (ValueList{{"dbl", 20}, {"rev", 22}, {"rsize", 62}, {"dly", 11}, {"dlyfb", 40}, {"air", 1}}));
}

TEST(StyleRecipe, TellingRowsAsWritten) {
  Reader r{{{"dbl", 30.0f},
            {"rev", 10.0f},
            {"dly", 4.0f},
            {"wmid", 100.0f},
            {"whigh", 110.0f},
            {"pres", 1.0f},
            {"dist", 20.0f},
            {"drive", 15.0f},
            {"rsize", 50.0f},
            {"dlyfb", 30.0f}}};
  const ValueList floaty2 = recipe("Houston Floaty Hooks", 2, r);
  ASSERT_FALSE(floaty2.empty());
  // The list keeps the place of the last write, so "rsize" has to stand at the end, and the count
  // below makes sure that no earlier entry remains.
  EXPECT_EQ(floaty2.back(), (ParamValue{"rsize", 95}));
  EXPECT_EQ(std::ranges::count(floaty2, std::string("rsize"), &ParamValue::id), 1);
  EXPECT_EQ(recipe("Houston Floaty Hooks", 3, r), (ValueList{{"hpf", 220},
                                                             {"dbl", 0},
                                                             {"whigh", 155},
                                                             {"pres", 2},
                                                             {"athrow", 3},
                                                             {"rev", 22},
                                                             {"dly", 14},
                                                             {"wmid", 160}}));
  EXPECT_EQ(recipe("Bay Area Thrash Bark", 3, r),
            (ValueList{{"hpf", 200}, {"dist", 32}, {"drive", 23}, {"dly", 12}, {"wmid", 140}}));
  // The hook builds on the reader's values: "wmid" goes from 100 to 115, "whigh" from 110 to 125
  // and "rev" from 10 to 13.
  EXPECT_EQ(recipe("Bay Area Thrash Bark", 1, r), (ValueList{{"dbl", 45}, {"wmid", 115}, {"whigh", 125}, {"rev", 13}}));

  Reader soul{{{"rev", 10.0f}, {"wmid", 100.0f}, {"whigh", 100.0f}}};
  const ValueList organic = recipe("Organic Soul (No Tune)", 1, soul);
  // Only these three keys depend on current values. The others expected below, such as "dbl" at
  // 10, are therefore fixed amounts.
  EXPECT_EQ(soul.asked, (std::vector<std::string>{"rev", "wmid", "whigh"}));
  // The map makes lookup by key easy but loses the order, so the last place is checked on the list
  // itself.
  const std::map<std::string, float> values = [&] {
    std::map<std::string, float> m;
    for (const auto& v : organic) m[v.id] = v.value;
    return m;
  }();
  EXPECT_EQ(values.at("tmix"), 0.0f);
  EXPECT_EQ(values.at("speed"), 0.0f);
  EXPECT_EQ(values.at("amt"), 0.0f);
  EXPECT_EQ(values.at("h_on"), 1.0f);
  EXPECT_EQ(values.at("hint_2"), 4.0f);
  EXPECT_EQ(values.at("dbl"), 10.0f);
  EXPECT_EQ(values.at("rev"), 14.0f);
  EXPECT_EQ(organic.back(), (ParamValue{"whigh", 112}));
  // The second block's low cut wins over the first's.
  const ValueList organic3 = recipe("Organic Soul (No Tune)", 3, soul);
  EXPECT_EQ(std::ranges::find(organic3, std::string("hpf"), &ParamValue::id)->value, 180.0f);
}

TEST(StyleRecipe, ReaderValuesPassThroughUnclamped) {
  // NaN survives arithmetic, so it marks each result that was computed from the reader's value and
  // leaves fixed values finite.
  const presets::ValueGetter nan = [](std::string_view) { return std::numeric_limits<float>::quiet_NaN(); };
  const auto list = style_recipe("Atlanta Trap Auto-Tune", 3, nan);
  ASSERT_TRUE(list.has_value());
  for (const ParamValue& v : *list) {
    // Only the added-to keys depend on the reader.
    EXPECT_EQ(std::isnan(v.value), v.id == "pres" || v.id == "rev" || v.id == "dly" || v.id == "cho") << v.id;
  }
  const presets::ValueGetter high = [](std::string_view) { return 290.0f; };
  const auto wide = style_recipe("Atlanta Trap Auto-Tune", 1, high);
  ASSERT_TRUE(wide.has_value());
  // 290 + 15 = 305.
  EXPECT_EQ(wide->front(), (ParamValue{"wmid", 305}));  // past the range: the caller limits it
  // An empty getter is accepted and must not keep the recipe from being returned.
  EXPECT_TRUE(style_recipe("Atlanta Trap Auto-Tune", 1, presets::ValueGetter{}).has_value());
}

// Scenes of a preset take the recipe as it is, and the generic variants for other names.
TEST(StyleRecipe, ServesAsTheScenesRecipeSource) {
  Reader reader{{{"dbl", 20.0f}, {"wmid", 100.0f}}};
  const presets::StyleRecipeSource source = style_recipe;
  for (unsigned variant = 0; variant <= 3; ++variant) {
    // For a name in the table the scene values must equal the recipe itself, including the empty
    // list for variant 0.
    EXPECT_EQ(presets::scene_variant_values("Seoul Big Unison", variant, reader.getter(), source),
              recipe("Seoul Big Unison", variant, reader));
  }
  // The table has no such name, so the scene falls back to its generic variant, which must not be
  // empty.
  EXPECT_FALSE(presets::scene_variant_values("Dark", 1, reader.getter(), source).empty());
}

// The names are the Signature Styles presets: the later factory block first, then the earlier.
TEST(StyleRecipeTable, NamesAreTheSignatureStyles) {
  std::vector<std::string_view> first_block;
  std::vector<std::string_view> second_block;
  bool past_first = false;
  for (const presets::FactoryPreset& p : presets::factory_presets()) {
    if (p.category != "Signature Styles") {
      // The first preset of another category after a signature style ends the first block;
      // signature styles found later go to the second.
      past_first = past_first || !first_block.empty();
      continue;
    }
    (past_first ? second_block : first_block).push_back(p.name);
  }
  // The table lists the later block first, so the two are joined in reverse of their factory
  // order.
  std::vector<std::string_view> expected = second_block;
  expected.insert(expected.end(), first_block.begin(), first_block.end());
  std::vector<std::string_view> names;
  for (const RecipeRow& row : style_recipe_table()) names.push_back(row.name);
  // Stops the test on a wrong size, before the indexing below could run past the end.
  ASSERT_EQ(names.size(), kRecipeCount);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(names.front(), "Atlanta Trap Auto-Tune");
  EXPECT_EQ(names[80], "Aussie Hard Rock Scream");
  EXPECT_EQ(names.back(), "K-Hip-Hop Hooks");
}

// The full set of keys a recipe may use. A row with a key missing from this list fails the shape
// test, so a new key must be added here and the count there raised.
constexpr std::string_view kRecipeKeys[] = {
    "rev",     "wmid",   "dly",    "dbl",      "whigh", "hpf",      "rsize",   "dlyfb",  "air",    "drive",
    "dlydiv",  "hmix",   "hlev_1", "hlev_2",   "h_on",  "hmode",    "hon_1",   "hint_1", "hpan_1", "hon_2",
    "hint_2",  "hpan_2", "pres",   "dist",     "speed", "athrow",   "amt",     "t_on",   "tmix",   "hon_3",
    "hint_3",  "hlev_3", "hpan_3", "athrowev", "lofi",  "athrowlv", "cho",     "pha",    "exc",    "dlyduck",
    "dlytone", "rpre",   "ratio",  "thr",      "rdamp", "vgain_3",  "vgain_4", "pp"};

// Tells whether at least one operation in the variant's blocks has this key and, where given, this
// kind and value. A filter left out matches anything. It looks at single operations, so a match
// may still be overridden by a later operation on the same key.
bool touches(const RecipeVariant& v, std::string_view key, std::optional<RecipeOpKind> kind = std::nullopt,
             std::optional<float> value = std::nullopt) {
  for (const RecipeBlock b : v.blocks()) {
    for (const RecipeOp& op : b) {
      if (op.key == key && (!kind || op.kind == *kind) && (!value || op.value == *value)) return true;
    }
  }
  return false;
}

TEST(StyleRecipeTable, EveryRowHasTheRecipeShape) {
  static_assert(std::size(kRecipeKeys) == 48);
  const std::set<std::string_view> keys(std::begin(kRecipeKeys), std::end(kRecipeKeys));
  const params::VocalParams params(false, std::nullopt);
  // Blocks are identified by the address of their data, so two rows count as sharing one only if
  // they refer to the same storage and not merely to equal contents.
  std::map<const RecipeOp*, std::set<std::string_view>> rows_of_block;
  std::size_t harmony = 0, bigger_room = 0, doubler_off = 0, throws = 0, division = 0;

  for (const RecipeRow& row : style_recipe_table()) {
    for (unsigned n = 1; n <= 3; ++n) {
      const RecipeVariant& v = row.variant(n);
      const auto blocks = v.blocks();
      // Blocks fill the first places, without gaps.
      const auto used =
          static_cast<std::size_t>(std::ranges::count_if(blocks, [](RecipeBlock b) { return !b.empty(); }));
      EXPECT_GE(used, 1u) << row.name << " " << n;
      // If the blocks were filled, empty, filled, used would be 2 and blocks[1] empty, so a gap
      // fails here.
      for (std::size_t i = 0; i < used; ++i) EXPECT_FALSE(blocks[i].empty()) << row.name << " " << n;
      std::size_t ops = 0;
      for (const RecipeBlock b : blocks) {
        if (!b.empty()) rows_of_block[b.data()].insert(row.name);
        ops += b.size();
        for (const RecipeOp& op : b) {
          EXPECT_TRUE(keys.contains(op.key)) << row.name << " " << op.key;
          // Other kinds depend on the current value, so only fixed values can be tested against
          // the parameter's range here.
          if (op.kind != RecipeOpKind::Set) continue;
          ctclap::Param* p = params.find(op.key);
          ASSERT_NE(p, nullptr) << op.key;
          p->set_plain(op.value);
          // A value that the parameter limits or rounds comes back changed, so this proves that
          // the recipe's number can be held as written.
          EXPECT_NEAR(p->plain(), op.value, 1e-4) << row.name << " " << op.key << " " << op.value;
          if (n == 3 && op.key == "hpf") {
            EXPECT_GE(op.value, 150.0f) << row.name;
            EXPECT_LE(op.value, 280.0f) << row.name;
          }
        }
      }
      EXPECT_GE(ops, 1u) << row.name << " " << n;
      EXPECT_LE(ops, 23u) << row.name << " " << n;
    }
    // Every hook must work on the doubler and every ad-lib must set a low cut. The traits counted
    // below are only common, so they are judged over the whole table.
    EXPECT_TRUE(touches(row.hook, "dbl")) << row.name;
    EXPECT_TRUE(touches(row.adlib, "hpf", RecipeOpKind::Set)) << row.name;
    harmony += touches(row.hook, "h_on", RecipeOpKind::Set, 1.0f) ? 1 : 0;
    bigger_room += touches(row.bridge, "rsize") ? 1 : 0;
    doubler_off += touches(row.adlib, "dbl", RecipeOpKind::Set, 0.0f) ? 1 : 0;
    throws += touches(row.adlib, "athrow") ? 1 : 0;
    division += touches(row.adlib, "dlydiv", RecipeOpKind::Set) ? 1 : 0;
  }
  // About a third of the hooks stack harmonies; most bridges grow the room; most ad-libs
  // drop the doubler; some throw; about half set an echo division.
  EXPECT_GE(harmony, kRecipeCount / 4);
  EXPECT_LE(harmony, kRecipeCount * 2 / 5);
  EXPECT_GE(bigger_room, kRecipeCount * 3 / 4);
  EXPECT_GE(doubler_off, kRecipeCount / 2);
  EXPECT_GE(throws, kRecipeCount / 20);
  EXPECT_LE(throws, kRecipeCount / 4);
  EXPECT_GE(division, kRecipeCount * 7 / 20);
  EXPECT_LE(division, kRecipeCount * 13 / 20);

  // Rows refer to shared blocks: the first row's hook and ad-lib openings reach the Houston
  // row as the same data, and the most shared block serves many rows.
  const RecipeRow& first = style_recipe_table().front();
  const auto floaty =
      std::ranges::find(style_recipe_table(), std::string_view("Houston Floaty Hooks"), &RecipeRow::name);
  // Comparing data pointers checks for the same storage; equal contents in a separate copy would
  // not pass.
  EXPECT_EQ(floaty->hook.first.data(), first.hook.first.data());
  EXPECT_EQ(floaty->bridge.first.data(), first.bridge.first.data());
  EXPECT_EQ(floaty->adlib.first.data(), first.adlib.first.data());
  std::size_t most = 0;
  for (const auto& [block, rows] : rows_of_block) most = std::max(most, rows.size());
  EXPECT_GE(most, 20u);
  // There are fewer distinct blocks than rows, although each row uses at least three, so blocks
  // must be reused widely.
  EXPECT_LT(rows_of_block.size(), kRecipeCount);

  // Every style still has variants of its own.
  std::set<std::vector<const RecipeOp*>> seen;
  for (const RecipeRow& row : style_recipe_table()) {
    std::vector<const RecipeOp*> blocks;
    for (unsigned n = 1; n <= 3; ++n) {
      for (const RecipeBlock b : row.variant(n).blocks()) blocks.push_back(b.data());
    }
    // Insertion fails if an earlier row has the same blocks in the same places. Rows may share
    // single blocks, but not the whole combination.
    EXPECT_TRUE(seen.insert(blocks).second) << row.name;
  }
}

// Trap and drill ad-libs lean on throws and tempo echoes; ballads and cinematic bridges
// open into long reverbs.
TEST(StyleRecipeTable, GenresKeepTheirSpace) {
  for (const RecipeRow& row : style_recipe_table()) {
    const std::string_view n = row.name;
    if (n.find("Trap") != n.npos || n.find("Drill") != n.npos) {
      EXPECT_TRUE(touches(row.adlib, "athrow") || touches(row.adlib, "dlydiv")) << n;
    }
    if (n.find("Ballad") != n.npos || n.find("Cinematic") != n.npos || n.find("Epic") != n.npos ||
        n.find("Operatic") != n.npos || n.find("Spacious") != n.npos) {
      // With every current value at 0, the reverb amount and size have to come from the recipe
      // alone, so the limits below do not depend on a preset.
      Reader zero;
      const ValueList bridge = recipe(n, 2, zero);
      const auto rev = std::ranges::find(bridge, std::string("rev"), &ParamValue::id);
      const auto size = std::ranges::find(bridge, std::string("rsize"), &ParamValue::id);
      // Both entries must exist before they are dereferenced below, so a missing one ends the test
      // here.
      ASSERT_NE(rev, bridge.end()) << n;
      ASSERT_NE(size, bridge.end()) << n;
      EXPECT_GE(rev->value, 16.0f) << n;
      EXPECT_GE(size->value, 90.0f) << n;
    }
  }
}

}  // namespace
}  // namespace kavo::recipes
