// The MODULATION panel's rules: card texts and switches, note pickers, the depth bar's
// arithmetic, the preset library's filters and counts, and the user's preset and favourite
// files through the safe write path.
#include "kavo/editor/option_rows.h"
#include "kavo/editor/mod_panel/mod_panel_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kavo/modulation/mod_catalogue.h"
#include "kavo/modulation/mod_json.h"
#include "kavo/modulation/mod_sources.h"
#include "records/record.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

using modulation::ModConfig;
using modulation::ModPreset;

// Tests pick n for the route count alone; the defaults bring no routes of their own.
ModConfig with_routes(std::size_t n) {
  ModConfig cfg = modulation::default_mod_config();
  for (std::size_t i = 0; i < n; ++i) cfg.routes.push_back({"tmix", static_cast<std::uint8_t>(i), 0.25f, {}});
  return cfg;
}

TEST(ModCards, TextsAndRanges) {
  EXPECT_EQ(usage_text(0), "not used");
  EXPECT_EQ(usage_text(1), "moves 1 knob");
  EXPECT_EQ(usage_text(3), "moves 3 knobs");
  // shape_position gives a place in the picker's list, so looking that place up in the names must
  // lead back to the wave.
  EXPECT_EQ(shape_picker_names()[shape_position(modulation::wave::custom)], "Custom");
  EXPECT_EQ(shape_position(modulation::wave::custom), 15u);
  EXPECT_EQ(shape_picker_names()[shape_position(modulation::wave::exp_rise)], "Exp Rise");
  // 359 / 360 is 0.99722. Two full turns are capped at 0.999 and not wrapped to 0, which keeps the
  // phase below 1.
  EXPECT_NEAR(phase_from_degrees(359.0f), 0.99722f, 1e-5f);
  EXPECT_FLOAT_EQ(phase_from_degrees(720.0f), 0.999f);
  EXPECT_EQ(shown_steps(40), 32u);
  EXPECT_EQ(shown_steps(0), 1u);
  // An index far past the list still yields a name.
  EXPECT_EQ(division_name(200), "1/32");
}

TEST(ModCards, SwitchListsEachSourceOnceAndTakesEveryCopyOff) {
  ModConfig cfg = modulation::default_mod_config();
  const std::vector<std::uint8_t> card = {15, 16};
  // The off list is unsorted and holds 16 twice, so removing only the first match would leave the
  // source off.
  cfg.off = {16, 3, 16};
  // A card counts as on while at least one of its sources is not in the off list.
  EXPECT_TRUE(sources_on(cfg, card));  // 15 still runs
  toggle_sources(cfg, card);
  // Switching off adds 15, leaves a single 16 and sorts the list. Source 3 is not on the card and
  // stays off through both switches.
  EXPECT_EQ(cfg.off, (std::vector<std::uint8_t>{3, 15, 16}));
  EXPECT_FALSE(sources_on(cfg, card));
  toggle_sources(cfg, card);
  EXPECT_EQ(cfg.off, (std::vector<std::uint8_t>{3}));
}

TEST(ModCards, NotePickersAndTheirOrder) {
  const auto names = note_picker_names();
  // Six octaves of 12 notes plus the closing C make 73 entries.
  ASSERT_EQ(names.size(), 73u);
  EXPECT_EQ(names.front(), "C1");
  EXPECT_EQ(names[36], "C4");
  EXPECT_EQ(names.back(), "C7");
  EXPECT_EQ(note_name(61), "C#4");
  // The list starts at C1, note 24. 59.6 rounds to 60, and 60 - 24 = 36, the entry for C4. Notes
  // outside the list go to its first or last entry.
  EXPECT_EQ(note_entry(59.6f), 36u);
  EXPECT_EQ(note_entry(10.0f), 0u);
  EXPECT_EQ(note_entry(127.0f), 72u);
  ModConfig cfg = modulation::default_mod_config();
  cfg.pitch_lo = 72.0f;
  cfg.pitch_hi = 60.0f;
  // The low note stays the reference: the high one is lifted to one semitone above it, 72 + 1.
  keep_pitch_order(cfg);
  EXPECT_EQ(cfg.pitch_hi, 73.0f);
}

TEST(ModRoutings, DepthBar) {
  // The last two arguments are the bar's left and right edges. The middle is 0, the left edge -1,
  // and a position beyond the right edge is held at 1.
  EXPECT_EQ(depth_at(150.0f, 100.0f, 200.0f), 0.0f);
  EXPECT_EQ(depth_text(depth_at(150.0f, 100.0f, 200.0f)), "+0%");
  EXPECT_EQ(depth_at(100.0f, 100.0f, 200.0f), -1.0f);
  EXPECT_EQ(depth_at(260.0f, 100.0f, 200.0f), 1.0f);
  // A nudge adds to the depth it is given, here 0.5 on top of 0.1, and does not jump to the
  // pointer's position.
  EXPECT_FLOAT_EQ(depth_nudged(0.1f, 100.0f, 100.0f, 200.0f), 0.6f);
  EXPECT_EQ(depth_text(kDoubleClickDepth), "+25%");
  // -0.4% rounds to zero, and zero is written with a plus, so the text never reads "-0%".
  EXPECT_EQ(depth_text(-0.004f), "+0%");
  EXPECT_EQ(depth_text(-1.0f), "-100%");
  EXPECT_EQ(depth_bar_width(823.0f), 110.0f);
  EXPECT_EQ(depth_bar_width(900.0f), 186.0f);
}

TEST(ModPresetLibrary, FiltersAndCounts) {
  const auto& lib = mod_preset_library();
  EXPECT_EQ(&lib, &mod_preset_library());  // built once
  const std::vector<std::string> none;
  // INIT in every category.
  for (std::size_t c = 2; c < kPresetCategories.size(); ++c) {
    // More than one means that the category has something besides INIT.
    EXPECT_GT(category_count(lib, c, none), 1u) << kPresetCategories[c];
    std::size_t init = 0;
    for (const auto& p : lib)
      if (mod_preset_filter(p, "", c, none) && p.name == "INIT") ++init;
    EXPECT_EQ(init, 1u);
  }
  EXPECT_EQ(category_count(lib, 0, none), lib.size());
  EXPECT_EQ(category_count(lib, 1, none), 0u);
  const std::vector<std::string> favs = {lib[3].name, "Mine, not in the library"};
  // The count runs over the library's presets, so a favourite that names none of them adds
  // nothing.
  EXPECT_EQ(category_count(lib, 1, favs), 1u);

  // The search ignores case and the category, and looks at name, description and category.
  EXPECT_EQ(preset_query("  LFO Sweeps "), "lfo sweeps");
  ModPreset p;
  p.name = "Wobble";
  p.desc = "Slow FILTER sweep";
  p.category = "GENRE MOTION";
  // Category 1 with no favourites would hide this preset, so a match shows that a non-empty query
  // overrides the category.
  for (const char* q : {"wobble", "filter", "genre"}) EXPECT_TRUE(mod_preset_filter(p, q, 1, none)) << q;
  EXPECT_FALSE(mod_preset_filter(p, "gate", 0, none));
  // With an empty query the category decides again.
  EXPECT_FALSE(mod_preset_filter(p, "", 2, none));
}

TEST(ModPresetLibrary, UserPresetsAndFavourites) {
  std::vector<ModPreset> list;
  // Names are matched exactly and case counts: the second "beta" replaces the first, while "Alpha"
  // and "alpha" stay two presets. Four puts therefore leave three entries, sorted so that case
  // does not separate them from each other.
  put_user_preset(list, "beta", with_routes(1));
  put_user_preset(list, "Alpha", with_routes(3));
  put_user_preset(list, "alpha", with_routes(2));
  put_user_preset(list, "beta", with_routes(2));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "Alpha");
  EXPECT_EQ(list[0].desc, "3 routings");
  EXPECT_EQ(list[1].name, "alpha");
  EXPECT_EQ(list[2].name, "beta");
  EXPECT_EQ(list[2].desc, "2 routings");
  EXPECT_EQ(routings_desc(1), "1 routing");
  EXPECT_TRUE(list[2].category.empty() && list[2].needs.empty());

  // A name needs something besides spaces, and the setup needs at least one route.
  EXPECT_FALSE(can_save_preset("   ", with_routes(1)));
  EXPECT_FALSE(can_save_preset("Mine", with_routes(0)));
  EXPECT_TRUE(can_save_preset(" Mine ", with_routes(1)));

  std::vector<std::string> favs = {"b", "Zed", "b"};
  // Both copies of "b" go in one toggle; otherwise the preset would still be a favourite
  // afterwards.
  toggle_favorite(favs, "b");
  EXPECT_EQ(favs, (std::vector<std::string>{"Zed"}));
  toggle_favorite(favs, "apple");
  // The order ignores case: by plain character codes "Zed" would come before "apple".
  EXPECT_EQ(favs, (std::vector<std::string>{"apple", "Zed"}));
}

class ModPresetFiles : public kavo_test::UserFolder {};

TEST_F(ModPresetFiles, SaveWritesTheListInItsLayout) {
  const auto path = mod_presets_path();
  EXPECT_EQ(path, data_dir() / "mod_presets.json");
  EXPECT_EQ(mod_favorites_path(), data_dir() / "mod_favorites.json");
  EXPECT_TRUE(read_mod_presets(path).empty());  // missing

  std::vector<ModPreset> list;
  // The name is trimmed before it is stored, so the file and the notice both show "Wobble".
  const SaveOutcome out = save_mod_preset(path, list, "  Wobble  ", with_routes(1));
  EXPECT_TRUE(out.saved);
  EXPECT_EQ(out.notice, "Modulation preset \"Wobble\" saved.");
  const std::string text = *read_file("mod_presets.json");
  // The indentation and the order of the keys are part of the file's layout and are compared as
  // text.
  EXPECT_TRUE(text.starts_with("[\n  {\n    \"name\": \"Wobble\",\n    \"desc\": \"1 routing\",\n    \"cfg\": {"))
      << text;
  const auto name = text.find("\"name\""), desc = text.find("\"desc\""), cfg = text.find("\"cfg\"");
  const auto needs = text.find("\"needs\""), category = text.find("\"category\"");
  EXPECT_TRUE(name < desc && desc < cfg && cfg < needs && needs < category);
  const auto back = read_mod_presets(path);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].cfg.routes.size(), 1u);

  ASSERT_TRUE(write_mod_presets(path, {}));
  EXPECT_EQ(*read_file("mod_presets.json"), "[]");
  ASSERT_TRUE(write_mod_favorites(mod_favorites_path(), {"a", "B"}));
  // Favourites are written in the order given, and the file ends without a line break.
  EXPECT_EQ(*read_file("mod_favorites.json"), "[\n  \"a\",\n  \"B\"\n]");
  EXPECT_EQ(read_mod_favorites(mod_favorites_path()), (std::vector<std::string>{"a", "B"}));
}

TEST_F(ModPresetFiles, BadFilesReadEmptyAndAreKeptAsideBeforeARewrite) {
  // In turn: no JSON at all, an object in place of a list, an entry without a name, and numbers as
  // entries. None of them is a list of strings either, so the favourites reader must give an empty
  // list too.
  for (const char* bad : {"not json", "{\"name\": \"x\"}", "[{\"desc\": \"no name\"}]", "[1, 2]"}) {
    write_file("mod_presets.json", bad);
    write_file("mod_favorites.json", bad);
    EXPECT_TRUE(read_mod_presets(mod_presets_path()).empty()) << bad;
    EXPECT_TRUE(read_mod_favorites(mod_favorites_path()).empty()) << bad;
  }
  // The unreadable file gives an empty list, so saving from it would wipe the old content if that
  // were not kept aside first.
  std::vector<ModPreset> list = read_mod_presets(mod_presets_path());
  EXPECT_TRUE(save_mod_preset(mod_presets_path(), list, "Mine", with_routes(1)).saved);
  std::size_t kept = 0;
  for (const auto& e : std::filesystem::directory_iterator(data_dir()))
    if (e.path().filename().string().starts_with("mod_presets.json.unreadable-")) ++kept;
  // One copy in total: it belongs to the save, and the repeated reads above leave none of their
  // own.
  EXPECT_EQ(kept, 1u);
}

TEST_F(ModPresetFiles, AFailedWriteSaysSoAndNotSaved) {
  // A file where the user folder should be.
  std::filesystem::create_directories(data_dir().parent_path());
  // The temporary stream closes at the end of this statement, so a plain file already holds the
  // folder's path when the save runs.
  std::ofstream(data_dir()) << "in the way";
  std::vector<ModPreset> list;
  const SaveOutcome out = save_mod_preset(mod_presets_path(), list, "Mine", with_routes(1));
  EXPECT_FALSE(out.saved);
  // Only the start is compared, since the reason in the brackets can differ between systems.
  EXPECT_TRUE(out.notice.starts_with("Couldn't write the file (")) << out.notice;
  EXPECT_EQ(out.notice.find("saved"), std::string::npos);
}

}  // namespace
}  // namespace kavo::editor
