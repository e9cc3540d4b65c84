// The PRESETS page: tab and chip widths, the rows of each view, the filter and genre tags, the
// MORE LIKE ranking, RANDOMIZE, artist profiles and packs, the user preset menu, and the page
// drawn headless. A small factory table stands in where the shipped names are not needed.
#include "kavo/editor/presets_page/presets_page.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "kavo/editor/editor_open.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/presets_page/packs.h"
#include "kavo/editor/presets_page/page_state.h"
#include "kavo/editor/presets_page/preset_menu_rules.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/theme.h"
#include "kavo/editor/top_bar.h"
#include "kavo/editor/tour/tour.h"
#include "kavo/editor/widget_context.h"
#include "kavo/library/library_files.h"
#include "kavo/presets/library_records.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using presets::FactoryPreset;
using presets::PresetValue;
using presets::UserPreset;
using Names = std::vector<std::tuple<std::string, std::string>>;

// Values are keyed by parameter id and hold plain units such as speed 95, not the 0 to 1 form. The
// two rap sets meet the hard tune rule tested below (speed at least 92, amt at least 85) and
// differ by one step of speed plus the rev entry, which makes them near neighbours for the MORE
// LIKE ranking.
constexpr std::array<PresetValue, 2> kInitValues{{{"t_on", 0.0f}, {"rev", 0.0f}}};
constexpr std::array<PresetValue, 4> kRapValues{{{"t_on", 1.0f}, {"speed", 95.0f}, {"amt", 90.0f}, {"rev", 10.0f}}};
constexpr std::array<PresetValue, 3> kRapTwinValues{{{"t_on", 1.0f}, {"speed", 94.0f}, {"amt", 90.0f}}};
constexpr std::array<PresetValue, 3> kBrightValues{{{"e_on", 1.0f}, {"air", 3.0f}, {"rev_on", 0.0f}}};
// An id that stands for no parameter, so a preset using this list measures the same as a user
// preset with no values at all. The ranking test relies on that to get distances of exactly 0.
constexpr std::array<PresetValue, 1> kNone{{{"zz_unused", 0.0f}}};
// The order is deliberately unsorted: Rap Twin comes before HQ Rap Lead and Init is third, so a
// list that came out in table order would fail the view tests. The index holds pointers to these
// entries, which is why the table lives at namespace scope and outlasts each fixture.
const std::array<FactoryPreset, 6> kTable{{
    {"Rap Twin", "HQ", "a tight rap lead", kRapTwinValues},
    {"HQ Rap Lead", "HQ", "upfront rap", kRapValues},
    {"Init", "Utility", "clean", kInitValues},
    {"Warm Keeper", "Moods", "a soul vocal", kNone},
    {"Hard Rock Lead", "Moods", "loud", kNone},
    {"Natural", "Moods", "Shiny", kBrightValues},
}};

// Each test gets its own user folder, plugin instance and open editor state, with the small table
// as its factory catalogue. Parameters and named fields such as "locks" and "preset-name" belong
// to the instance and are seen by every state opened from it, while the chat, the history and the
// random state belong to one state.
class PresetsPage : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    // The theme index is a global, so it is put back here to keep a theme chosen by another test
    // from leaking into this one.
    current_theme_index = 0;
    index = presets::build_factory_preset_index(kTable);
    catalogue = {kTable, {}, index};
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    // The state keeps a bare pointer to the fixture's catalogue. A state opened later in a test
    // does not get it by itself and has to be given it again.
    st->factory = &catalogue;
  }
  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  // An unset field reads as "?", so a comparison fails with a visible value instead of
  // dereferencing an empty optional.
  std::string preset_name() { return st->read_field<std::string>("preset-name").value_or("?"); }
  void set_preset_name(std::string name) {
    st->edit_field<std::string>("preset-name", [&](std::string& s) { s = name; });
  }
  void set_locks(std::vector<std::string> l) {
    st->edit_field<std::vector<std::string>>("locks", [&](auto& v) { v = l; });
  }
  // The 25 is the record's version, the same number that an imported preset is expected to carry
  // further down.
  static UserPreset user(std::string name, presets::ValueMap values = {}) {
    return UserPreset{std::move(name), std::move(values), 25, std::nullopt};
  }
  std::vector<std::string> names(const std::vector<PresetRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.name);
    return out;
  }
  std::string last_line() const { return st->assistant_chat.empty() ? "" : st->assistant_chat.back().text; }
  // Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a search for
  // the format tag then fails rather than throwing.
  std::string pack_text(const std::string& file) const {
    std::ifstream f(packs_dir() / file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The folder is made first because an ofstream creates a file but not its parent directories.
  void write_pack(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories(packs_dir());
    std::ofstream(packs_dir() / file, std::ios::binary) << text;
  }

  // Each frame draws the page over a 1240 x 954 window.
  ctui::Headless canvas(StoredRect rect = {0, 0, 1240, 954}) {
    return kavo_test::page_canvas(st, [this, rect](ctui::Frame& frame) {
      presets_page(PageCall{frame, inst->setter, *st, rect});
    });
  }

  // Members are destroyed in reverse order, so the state and the instance let go before the
  // catalogue and the index they point to.
  std::vector<const FactoryPreset*> index;
  FactoryCatalogue catalogue;
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

// ---- tab strip and chips -------------------------------------------------------------------

TEST(PresetsPageLayout, TabsShortenThenShrinkAndChipsFollowThePageWidth) {
  const auto narrow = tab_strip_layout(888.0f);
  EXPECT_EQ(narrow[1].label, "Styles");
  EXPECT_EQ(narrow[3].label, "Ad-libs");
  EXPECT_EQ(narrow[6].label, "Mod");
  EXPECT_EQ(narrow[9].label, "Faves");
  EXPECT_TRUE(narrow[9].shortened);
  EXPECT_FALSE(narrow[0].shortened);
  EXPECT_FLOAT_EQ(narrow[0].width, 21.0f);  // s = 656 / 765.6
  EXPECT_FLOAT_EQ(narrow[5].width, 97.0f);
  // Tabs are laid edge to edge with a gap of 4: the first starts at 120 and is 21 wide, so the
  // second starts at 120 + 21 + 4 = 145.
  EXPECT_FLOAT_EQ(narrow[0].x, 120.0f);
  EXPECT_FLOAT_EQ(narrow[1].x, 145.0f);
  // A shortened tab still tells its full name on hover: tab 9 is drawn as "Faves" but its hover
  // text says "Favorites".
  EXPECT_EQ(short_tab_hover(9), "Favorites presets");

  const auto wide = tab_strip_layout(1600.0f);
  EXPECT_EQ(wide[1].label, "Signature Styles");
  EXPECT_FLOAT_EQ(wide[0].width, 33.0f);

  EXPECT_FLOAT_EQ(chip_row_layout(888.0f)[0].width, 58.0f);
  EXPECT_FLOAT_EQ(chip_row_layout(888.0f)[0].x, 194.0f);
  // The page grows by 1112 between the two widths while a chip grows by 10, from 58 to 68.
  EXPECT_FLOAT_EQ(chip_row_layout(2000.0f)[0].width, 68.0f);
}

// ---- views ---------------------------------------------------------------------------------

TEST_F(PresetsPage, FactoryTabsListInitFirstAndSearchAcrossCategories) {
  auto& page = page_state<PresetsPageState>(*st);
  auto rows = page_rows(*st, "");
  ASSERT_GE(rows.size(), 3u);
  // Init belongs to the Utility category, yet it heads the HQ tab too. Its row is expected to
  // carry kInitDescription, and the other rows follow by name, not in table order.
  EXPECT_EQ(rows[0], (PresetRow{"Init", std::string(kInitDescription)}));
  EXPECT_EQ(names(rows), (std::vector<std::string>{"Init", "HQ Rap Lead", "Rap Twin"}));

  // A search from the HQ tab finds presets of every category, grouped by category; Init
  // only when it matches.
  EXPECT_EQ(names(page_rows(*st, "lead")), (std::vector<std::string>{"HQ Rap Lead", "Rap Twin", "Hard Rock Lead"}));
  // Neither the name nor the category of Warm Keeper contains the word, so this proves that the
  // description is searched.
  EXPECT_EQ(names(page_rows(*st, "soul")), (std::vector<std::string>{"Warm Keeper"}));  // by its description
  EXPECT_EQ(names(page_rows(*st, "clean")), (std::vector<std::string>{"Init"}));

  // A chip alone searches everywhere and keeps Init first.
  page.genre = 0;
  // The rap presets have hard tune values but do not appear here, because page_rows does not fill
  // the tag cache. With nothing cached the filter goes by words, and "Hard" in Hard Rock Lead is
  // the one match. After refresh_genre_tags the values would count as well.
  EXPECT_EQ(names(page_rows(*st, "")), (std::vector<std::string>{"Init", "Hard Rock Lead"}));
  page.genre.reset();
  page.category = 2;
  // Category 2 is Moods. Its presets come out by name even though the table lists Warm Keeper
  // first.
  EXPECT_EQ(names(page_rows(*st, "")), (std::vector<std::string>{"Init", "Hard Rock Lead", "Natural", "Warm Keeper"}));
}

TEST_F(PresetsPage, FavouritesAndEmptyTexts) {
  auto& page = page_state<PresetsPageState>(*st);
  page.category = kFavoritesTab;
  EXPECT_TRUE(page_rows(*st, "").empty());
  EXPECT_EQ(empty_grid_text(page), "No favorites yet: click the star on any preset.");
  st->user_presets = {user("Mine")};
  // "Gone" names no preset, so it yields no row and is skipped without an error. The result also
  // shows that favorites are not listed in the order they were starred: factory presets come first
  // with their own description, then user presets with the fixed text "User preset".
  st->favorites = {"Mine", "Natural", "Gone"};
  EXPECT_EQ(page_rows(*st, ""), (std::vector<PresetRow>{{"Natural", "Shiny"}, {"Mine", "User preset"}}));
  EXPECT_TRUE(page_rows(*st, "zzz").empty());
  page.category = 0;
  // The text depends on the tab: an empty Favorites tab explains how to add one, another tab
  // blames the search.
  EXPECT_EQ(empty_grid_text(page), "Nothing matches that search.");
}

TEST_F(PresetsPage, TabsAndShowAllEndMoreLikeButChipsDoNot) {
  auto& page = page_state<PresetsPageState>(*st);
  page.more_like_target = "X";
  click_genre_chip(page, 3);
  // Choosing a genre narrows the list without leaving MORE LIKE, so the target has to survive the
  // click.
  EXPECT_TRUE(page.more_like_target);
  EXPECT_EQ(page.genre, 3);
  // A second click on the active chip switches it off, which leaves the genre empty rather than 0.
  // That matters because 0 is a valid chip.
  click_genre_chip(page, 3);
  EXPECT_FALSE(page.genre);
  select_preset_tab(page, 4);
  EXPECT_FALSE(page.more_like_target);
  EXPECT_EQ(page.category, 4);
}

TEST_F(PresetsPage, ABlankSaveTakesTheFirstFreeMyKavoName) {
  st->user_presets = {user("b"), user("A"), user("c")};
  // Spaces count as blank. With three presets stored, the search for a free name starts at 3 + 1,
  // which gives "My Kavo 4".
  page_state<PresetsPageState>(*st).new_preset_name = "   ";
  save_current_sound(*st);
  ASSERT_EQ(st->user_presets.size(), 4u);
  EXPECT_EQ(preset_name(), "My Kavo 4");
  EXPECT_TRUE(page_state<PresetsPageState>(*st).new_preset_name.empty());
  // After a deletion "My Kavo 4" can exist with only three presets: it is not overwritten.
  st->user_presets = {user("b"), user("My Kavo 4"), user("c")};
  // The first save emptied the name field, so this one is blank as well. Counting again suggests
  // 4, which is taken, so the number moves on to 5.
  save_current_sound(*st);
  EXPECT_EQ(preset_name(), "My Kavo 5");
  std::vector<std::string> saved;
  for (const auto& u : library::load_user_presets()) saved.push_back(u.name);
  // Sorting ignores case: by bytes the capital M would come before b and c, yet here it follows
  // them.
  EXPECT_EQ(saved, (std::vector<std::string>{"b", "c", "My Kavo 4", "My Kavo 5"}));
  // The raw text is read too, because the loader alone could not show whether the order was
  // already in the file or was made while loading.
  const auto text = read_file("user_presets.json");
  ASSERT_TRUE(text);
  EXPECT_LT(text->find("\"b\""), text->find("\"My Kavo 4\""));
}

// ---- filter and tags -----------------------------------------------------------------------

TEST_F(PresetsPage, TheFilterUsesCachedTagsOnlyForCachedNames) {
  page_state<PresetsPageState>(*st).genre = 0;
  // Not cached: the words decide ("hard").
  EXPECT_TRUE(preset_matches_filter("", "Hard Rock Lead", "loud", *st));
  // Cached: the tags alone decide, whatever the words say.
  page_state<PresetsPageState>(*st).tag_cache.tags["Hard Rock Lead"] = {11};
  EXPECT_FALSE(preset_matches_filter("", "Hard Rock Lead", "loud", *st));
  page_state<PresetsPageState>(*st).tag_cache.tags["Plain"] = {0};
  EXPECT_TRUE(preset_matches_filter("", "Plain", "", *st));
  // Search text and chip must both match: the cached tag fits, but "zz" is not in the name.
  EXPECT_FALSE(preset_matches_filter("zz", "Plain", "", *st));
}

// Checks each value rule at its threshold, then the words, then what happens to values a preset
// does not carry. Tags come back as a sorted list without repeats, and the cache and the filter
// both use those chip numbers.
TEST_F(PresetsPage, ValueRulesAndWordsGiveAscendingUniqueTags) {
  const FeatureParamMap map = feature_param_map(*st);
  struct Case {
    const char* what;
    presets::ValueMap values;
    std::uint8_t chip;
    bool expected;
  };
  // Start every switch off so only the listed rule can hold.
  const presets::ValueMap off{{"t_on", 0},   {"f_on", 0}, {"e_on", 0},   {"dly_on", 0}, {"rev_on", 0},
                              {"dbl_on", 0}, {"i_on", 0}, {"drive", 30}, {"rev", 0},    {"dly", 0}};
  // Entries in extra override the switched-off base, so a case lists just the values that matter
  // to its rule.
  const auto with = [&](presets::ValueMap extra) {
    presets::ValueMap m = off;
    for (auto& [k, v] : extra) m[k] = v;
    return m;
  };
  // Pairs sit on both sides of a limit: speed 92 is hard and 91 is not; for natural, drive 24
  // passes and 25 fails, speed 69 passes and 70 fails, reverb 24 passes and 25 fails, delay 14
  // passes and 15 fails. When a threshold moves, change both halves of its pair.
  const Case cases[] = {
      {"hard tune", with({{"t_on", 1}, {"speed", 92}, {"amt", 85}}), 0, true},
      {"hard tune too slow", with({{"t_on", 1}, {"speed", 91}, {"amt", 85}}), 0, false},
      {"gritty by distortion", with({{"f_on", 1}, {"dist", 25}}), 5, true},
      {"gritty by drive", with({{"e_on", 1}, {"drive", 55}}), 5, true},
      {"lo-fi", with({{"f_on", 1}, {"lofi", 30}}), 10, true},
      {"delay", with({{"dly_on", 1}, {"dly", 15}}), 7, true},
      {"space", with({{"rev_on", 1}, {"rev", 25}}), 8, true},
      {"wide by doubler", with({{"dbl_on", 1}, {"dbl", 25}}), 4, true},
      {"wide by imager", with({{"i_on", 1}, {"spread", 40}}), 4, true},
      {"bright", with({{"e_on", 1}, {"air", 3}}), 3, true},
      {"bright by tilt", with({{"e_on", 1}, {"air", 0}, {"tilt", 2}}), 3, true},
      {"bright needs the tone section", with({{"air", 3}}), 3, false},
      {"dark", with({{"e_on", 1}, {"air", -2}}), 2, true},
      {"natural", with({{"drive", 24}, {"t_on", 1}, {"speed", 69}, {"rev", 24}, {"dly", 14}}), 1, true},
      {"natural fails on fx", with({{"drive", 0}, {"f_on", 1}}), 1, false},
      {"natural fails on drive", with({{"drive", 25}}), 1, false},
      {"natural fails on tune", with({{"drive", 0}, {"t_on", 1}, {"speed", 70}}), 1, false},
      {"natural fails on reverb", with({{"drive", 0}, {"rev", 25}}), 1, false},
      {"natural fails on delay", with({{"drive", 0}, {"dly", 15}}), 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The neutral name and the empty description keep words out of it, so the tags come from the
    // values alone.
    const auto tags = preset_genre_tags("x", "", map_value_source(c.values), map);
    EXPECT_EQ(std::ranges::find(tags, c.chip) != tags.end(), c.expected);
    EXPECT_TRUE(std::ranges::is_sorted(tags));
    // Comparing neighbours is enough to find a repeat because the list was just shown to be
    // sorted.
    EXPECT_EQ(std::ranges::adjacent_find(tags), tags.end());
  }
  // Words add chips once: "stack" is both Wide and Harmony; a rule-made Bright is not repeated.
  const auto tags = preset_genre_tags("Bright Stack", "", map_value_source(with({{"e_on", 1}, {"air", 3}})), map);
  // Chip 3 is earned twice, by air 3 with the tone section on and by the word "Bright", and is
  // listed once. "Stack" adds 4 and 6.
  EXPECT_EQ(tags, (std::vector<std::uint8_t>{3, 4, 6}));
  // A user preset without "speed" takes the parameter's default (which is not hard).
  const presets::ValueMap no_speed = with({{"t_on", 1}, {"amt", 100}});
  // The expectation is computed from the parameter itself, so the test still holds if the default
  // speed changes. With amt at 100, speed alone decides the tag.
  const bool default_is_hard = param("speed").default_plain() >= 92.0;
  const auto t = preset_genre_tags("x", "", map_value_source(no_speed), map);
  EXPECT_EQ(std::ranges::find(t, 0) != t.end(), default_is_hard);
  EXPECT_FLOAT_EQ(value_by_key(map, map_value_source(no_speed), "speed"),
                  static_cast<float>(param("speed").default_plain()));
  // An id that the map does not know reads as 0 instead of failing, since there is no default to
  // fall back on.
  EXPECT_EQ(value_by_key(map, map_value_source(no_speed), "nope"), 0.0f);
}

TEST_F(PresetsPage, TheTagCacheRebuildsOnlyWhenItsKeyChanges) {
  // The result tells whether the cache was rebuilt: the first call fills it, the second finds the
  // same key and leaves it alone.
  EXPECT_TRUE(refresh_genre_tags(*st));
  EXPECT_FALSE(refresh_genre_tags(*st));
  EXPECT_EQ(page_state<PresetsPageState>(*st).tag_cache.tags.size(), kTable.size());
  // A user preset carrying a factory name no longer rebuilds every frame.
  st->user_presets = {user("Natural")};
  EXPECT_TRUE(refresh_genre_tags(*st));
  EXPECT_FALSE(refresh_genre_tags(*st));
  // A rename keeps the count but changes the key: the new name is tagged at once.
  st->user_presets = {user("Dusty Tape")};
  EXPECT_TRUE(refresh_genre_tags(*st));
  const auto& dusty = page_state<PresetsPageState>(*st).tag_cache.tags.at("Dusty Tape");
  // Chip 10 comes from the words of the new name, as the preset carries no values.
  EXPECT_NE(std::ranges::find(dusty, 10), dusty.end());
}

// ---- similarity ----------------------------------------------------------------------------

TEST_F(PresetsPage, MoreLikeRanksTheClosestAndLeavesTheReferenceOut) {
  // Init is not accepted as a reference and an unknown name has nothing to measure from, so both
  // give an empty list rather than an arbitrary ranking.
  EXPECT_TRUE(rank_similar_presets(*st, "Init").empty());
  EXPECT_TRUE(rank_similar_presets(*st, "Nobody").empty());
  auto rows = rank_similar_presets(*st, "HQ Rap Lead");
  // Six factory presets less Init and less the reference itself leave four.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].name, "Rap Twin");
  // Two user presets of the reference's name are both left out; the factory one stays the
  // reference.
  st->user_presets = {user("HQ Rap Lead", {{"t_on", 0}}), user("HQ Rap Lead", {{"t_on", 0}})};
  rows = rank_similar_presets(*st, "HQ Rap Lead");
  // Hard Rock Lead and Warm Keeper hold the same values and tie. They come out in index order,
  // sorted by name, and not in the order of the table, where Warm Keeper is first.
  EXPECT_EQ(names(rows), (std::vector<std::string>{"Rap Twin", "Hard Rock Lead", "Warm Keeper", "Natural"}));
  // At most sixteen; equal distances keep candidate order.
  st->user_presets.clear();
  // Four factory candidates and twenty user presets make 24, so the limit of sixteen really cuts
  // the list. The names are zero-padded to make the expected order easy to read.
  for (int i = 0; i < 20; ++i) st->user_presets.push_back(user(fmt::format("U{:02}", i)));
  rows = rank_similar_presets(*st, "Hard Rock Lead");
  ASSERT_EQ(rows.size(), 16u);
  // Warm Keeper and the user presets without values all sit at distance 0.
  EXPECT_EQ(rows[0].name, "Warm Keeper");
  EXPECT_EQ(rows[1].name, "U00");
  EXPECT_EQ(rows[2].name, "U01");

  // The reference is dropped by name. "a" has no features, so nothing is compared and its distance
  // is 0. For "b" the first pair is equal, the second differs by 1, and the extra 9 has no partner
  // and is ignored, which gives 1.
  const std::vector<SimilarCandidate> candidates{{"me", "", {1, 1}}, {"a", "t", {}}, {"b", "", {1, 2, 9}}};
  const auto d = similar_preset_distances(std::vector<float>{1, 1}, "me", candidates);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].distance, 0.0f);
  EXPECT_EQ(d[0].text, "t");
  EXPECT_FLOAT_EQ(d[1].distance, 1.0f);
}

// ---- randomize -----------------------------------------------------------------------------

TEST_F(PresetsPage, NudgeDrawsFromTheRandomStateAndKeepsLocks) {
  EXPECT_EQ(action_seed(st->random_state), 0x2CEAEE21BF46BC01ULL);
  // The expected change follows from this draw: 3625 of 10000 is 0.3625, and (0.3625 - 0.5) * 0.3
  // = -0.04125. It is applied to speed, so speed must stay the first control to take a number;
  // drawing for another one earlier would break the check below.
  EXPECT_EQ(xorshift_next(action_seed(st->random_state)) % 10000, 3625u);
  const double speed = param("speed").normalized();
  set_preset_name("Mine*");
  nudge_sound(*st, inst->setter);
  // The speed control snaps to its steps.
  EXPECT_NEAR(param("speed").normalized(), std::clamp(speed - 0.04125, 0.0, 1.0), 1e-3);
  // What is stored is the seed of this action, not the state after its last draw. The next press
  // therefore starts from a value that does not depend on how many controls were moved.
  EXPECT_EQ(st->random_state, 0x2CEAEE21BF46BC01ULL);
  // A name already marked as changed does not gain a second star.
  EXPECT_EQ(preset_name(), "Mine*");

  auto again = inst->open();
  again->factory = &catalogue;
  // The locks are set through the first state but bind the second one, because fields are shared
  // by the instance. With every section locked no control may move.
  set_locks({"CLEANUP", "EQ", "DYNAMICS", "TUNE", "HARMONY", "TONE", "FX", "RACK", "DOUBLER", "DELAY", "REVERB",
             "IMAGER", "KAVO ARP", "OUTPUT", "OTHER"});
  set_preset_name("Mine");
  const std::size_t steps = again->history.snapshots.size();
  nudge_sound(*again, inst->setter);
  // Even a press that changes nothing adds one undo step and marks the name, so UNDO stays in step
  // with the message.
  EXPECT_EQ(again->history.snapshots.size(), steps + 1);
  EXPECT_EQ(preset_name(), "Mine*");
  EXPECT_EQ(again->assistant_chat.back().text,
            "Randomized 0 controls: press RANDOMIZE again for another idea, or UNDO to go back.");
}

TEST_F(PresetsPage, TheFirstRapChainMixesTwoFactoryPresetsSectionBySection) {
  st->factory = nullptr;  // the shipped table
  // These are moved away from their defaults first. If they stayed at default, a chain that
  // wrongly reset them would go unnoticed.
  param("in").set_plain(param("in").default_plain() + 3.0);
  param("byp").set_normalized(1.0);
  const double in = param("in").plain();
  const double pan = param("pnrv").normalized();
  st->edit_field<Names>("section-names", [](Names& n) { n = {{"EQ", "Mine"}}; });
  build_genre_chain(*st, inst->setter, 0);
  // The presets and the list of sections are exact because a fresh state starts from a fixed
  // random state. Reordering the draws or editing the shipped rap presets changes this text.
  EXPECT_EQ(last_line(),
            "New rap chain from Atlanta Female Rap Lead + HQ Rap Lead (CLEANUP, TUNE, TONE, FX, RACK, DOUBLER, REVERB "
            "came from HQ Rap Lead). Press it again for another one, or UNDO to go back.");
  EXPECT_EQ(preset_name(), "Random Rap*");
  // The old section names described the sound that was replaced, so they are cleared with it.
  EXPECT_TRUE(st->read_field<Names>("section-names")->empty());
  EXPECT_DOUBLE_EQ(param("in").plain(), in);
  EXPECT_DOUBLE_EQ(param("byp").normalized(), 1.0);
  EXPECT_DOUBLE_EQ(param("pnrv").normalized(), pan);
  // The whole chain is a single undo step, however many controls it sets.
  EXPECT_EQ(st->history.snapshots.size(), 1u);

  EXPECT_EQ(genre_hover(0),
            "New RAP chain: upfront, punchy and clear. Built from 12 RAP presets, section by section, with small "
            "random changes.");
  EXPECT_EQ(genre_display_name("MELODIC TRAP"), "Random Melodic Trap");
  // Short forms such as EDM and R&B keep their capitals, which the plain word rule would turn into
  // "Edm". A hyphen does not start a new word, hence "K-pop".
  EXPECT_EQ(genre_display_name("EDM / DANCE"), "Random EDM / Dance");
  EXPECT_EQ(genre_display_name("K-POP"), "Random K-pop");
  EXPECT_EQ(genre_display_name("R&B"), "Random R&B");
}

TEST_F(PresetsPage, GenresWithNoneOrOnePresetFound) {
  set_preset_name("Mine");
  // With no preset to draw from, the call leaves before it touches anything: no new name, no undo
  // step and no chat line.
  build_genre_chain(*st, inst->setter, 12);  // no METAL names in the small table
  EXPECT_EQ(preset_name(), "Mine");
  EXPECT_TRUE(st->history.snapshots.empty());
  EXPECT_TRUE(st->assistant_chat.size() == 1);  // the greeting only
  build_genre_chain(*st, inst->setter, 9);      // COUNTRY: only "Natural" is here
  // With one preset found, it serves as both sources, so the mix still works and the message names
  // it twice.
  EXPECT_NE(last_line().find("from Natural + Natural ("), std::string::npos) << last_line();
  EXPECT_EQ(preset_name(), "Random Country*");
}

// ---- artists and packs ---------------------------------------------------------------------

TEST_F(PresetsPage, ArtistProfilesSaveTheWholeSoundAndApplyAroundLocks) {
  st->artists = {{"Ada", {}, {}, 49}, {"ada", {}, {}, 49}};
  // The name is trimmed before it is compared, and the comparison minds case: "Ada" is replaced,
  // "ada" stays, and the count remains two.
  page_state<PresetsPageState>(*st).new_artist_name = " Ada ";
  save_artist_profile(*st);
  ASSERT_EQ(st->artists.size(), 2u);
  EXPECT_EQ(last_line(), "Saved artist profile \"Ada\" (key, chain and scenes).");
  EXPECT_TRUE(page_state<PresetsPageState>(*st).new_artist_name.empty());
  const auto& saved = *std::ranges::find(st->artists, "Ada", &presets::Artist::name);
  EXPECT_EQ(saved.ver, 49u);
  EXPECT_FALSE(saved.values.empty());
  // Scene selection is left out of the stored values, so loading a profile does not switch scenes.
  for (const auto& v : saved.values) EXPECT_TRUE(v.id != "scene" && v.id != "scn_on") << v.id;
  EXPECT_EQ(library::load_artists().size(), 2u);

  // One value for each way an entry can be treated: byp is left alone, dly falls in a locked
  // section, g_3 is applied, and "nope" matches no parameter and is skipped. Profile values are
  // normalized, unlike the plain units in presets.
  presets::Artist a{"Bo", {{"byp", 1.0f}, {"in", 0.9f}, {"dly", 0.9f}, {"g_3", 0.7f}, {"nope", 1.0f}}, {}, 49};
  st->artists = {a};
  set_locks({"DELAY"});
  const double dly = param("dly").normalized();
  const double byp = param("byp").normalized();
  st->edit_field<Names>("section-names", [](Names& n) { n = {{"EQ", "Mine"}}; });
  apply_artist_profile(*st, inst->setter, 0);
  EXPECT_DOUBLE_EQ(param("dly").normalized(), dly);
  EXPECT_DOUBLE_EQ(param("byp").normalized(), byp);
  // Compared as float because the profile stores floats, and 0.7f widened to double is not the
  // same number as 0.7.
  EXPECT_FLOAT_EQ(static_cast<float>(param("g_3").normalized()), 0.7f);
  EXPECT_EQ(preset_name(), "Artist: Bo");
  EXPECT_TRUE(st->read_field<Names>("section-names")->empty());
  EXPECT_EQ(last_line(), "Loaded Bo's profile.");
}

TEST_F(PresetsPage, PacksExportUnderASafeNameAndListOnlyTheirExtension) {
  st->user_presets = {user("P", {{"dly", 1.0f}})};
  page_state<PresetsPageState>(*st).new_pack_name = "Trap/Vol:1?";
  export_user_pack(*st);
  // The slash, the colon and the question mark each turn into a hyphen, so the name cannot point
  // into another folder and the file can be created on any platform.
  const auto path = packs_dir() / "Trap-Vol-1-.ctkavo";
  EXPECT_EQ(last_line(), "Exported pack to " + path.string());
  EXPECT_NE(pack_text("Trap-Vol-1-.ctkavo").find("\"format\": \"ctkavo-pack-2\""), std::string::npos);
  EXPECT_TRUE(page_state<PresetsPageState>(*st).new_pack_name.empty());
  // The first export emptied the name field, so this one falls back to the default pack name.
  export_user_pack(*st);
  EXPECT_TRUE(std::filesystem::exists(packs_dir() / "My CT KAVO Pack.ctkavo"));
  // The extension is matched with its case, so this file is not listed and the count stays at the
  // two exported packs.
  write_pack("Loud.CTKAVO", "{}");
  auto files = pack_files(packs_dir());
  EXPECT_EQ(files.size(), 2u);
  for (const auto& f : files) EXPECT_EQ(f.extension(), ".ctkavo");
  EXPECT_TRUE(pack_files(packs_dir() / "missing").empty());

  // A folder that cannot be made reports the failure.
  std::filesystem::remove_all(packs_dir());
  std::filesystem::create_directories(packs_dir().parent_path());
  // A plain file now stands where the folder should be, so creating the folder fails on every
  // platform. The parent is made first, or this file could not be written either.
  std::ofstream(packs_dir()) << "a file";
  export_user_pack(*st);
  EXPECT_EQ(last_line(), "Couldn't write the pack file.");
}

TEST_F(PresetsPage, ImportReportsWhatCameAndKeepsTheUsersMorph) {
  presets::Pack pack;
  pack.format = "ctkavo-pack-2";
  pack.name = "P";
  pack.presets = {{"Imported", {{"dly", 1.0f}, {"unknown_id", 3.0f}}}};
  pack.chains.resize(2);
  pack.chains[0].name = "C1";
  pack.chains[1].name = "C2";
  std::string text;
  presets::serialize_pack(pack, text);
  write_pack("p.ctkavo", text);
  import_pack_file(*st, packs_dir() / "p.ctkavo");
  // Each part is counted with its own singular or plural, and parts that the pack does not contain
  // are left out of the line.
  EXPECT_EQ(last_line(), "Imported \"P\": 1 preset, 2 chains (in CHAIN PRESETS).");
  ASSERT_EQ(st->user_presets.size(), 1u);
  EXPECT_EQ(st->user_presets[0].ver, 25u);
  // A value whose id is unknown is kept as it came, so a preset does not lose data by passing
  // through this version.
  EXPECT_EQ(st->user_presets[0].values.at("unknown_id"), 3.0f);
  EXPECT_TRUE(read_file("user_presets.json"));
  // Chains do not go into the user preset list; they are written straight to their own file.
  EXPECT_NE(read_file("chain_presets.json").value_or("").find("C2"), std::string::npos);

  // Garbage changes nothing.
  write_pack("bad.ctkavo", "{ not json");
  const auto before = read_file("user_presets.json");
  import_pack_file(*st, packs_dir() / "bad.ctkavo");
  EXPECT_EQ(last_line(), "That pack file couldn't be read.");
  EXPECT_EQ(st->user_presets.size(), 1u);
  // The file is compared before and after, because an unchanged list in memory would not prove
  // that nothing was written.
  EXPECT_EQ(read_file("user_presets.json"), before);

  // A morph arrives only into an empty one; a version-30 profile's rack kind is renumbered.
  presets::Pack morph;
  morph.format = "ctkavo-pack-2";
  morph.name = "M";
  morph.morph = presets::ChainMorph{presets::ChainSide{}, presets::ChainSide{}, 0};
  morph.artists = {{"Old", {{"rkk_1", 0.5f}}, {}, 30}};
  text.clear();
  presets::serialize_pack(morph, text);
  write_pack("m.ctkavo", text);
  import_pack_file(*st, packs_dir() / "m.ctkavo");
  EXPECT_EQ(last_line(), "Imported \"M\": 1 artist profile and its CHAIN MORPH A/B.");
  ASSERT_EQ(st->artists.size(), 1u);
  // The record's own version triggers the conversion: 30 is old enough, so 0.5 is stored as
  // 0.4375. The version 49 profiles in the other tests keep their values.
  EXPECT_FLOAT_EQ(st->artists[0].values[0].value, 0.4375f);
  // The pack holds generation 0, and taking the morph over raises it to 1.
  EXPECT_EQ(st->read_field<presets::ChainMorph>("chain-morph")->gen, 1u);
  // The second import meets a morph that is already there and leaves it alone, while the artist of
  // the same name is replaced, so the list still holds one.
  import_pack_file(*st, packs_dir() / "m.ctkavo");
  EXPECT_EQ(last_line(),
            "Imported \"M\": 1 artist profile (it also has a CHAIN MORPH A/B; yours was kept: CLEAR yours and import "
            "again to use it).");
  EXPECT_EQ(st->artists.size(), 1u);
  EXPECT_EQ(pack_import_parts(0, 0, 0), "nothing new");
}

// Stored chains a newer version wrote, with a member this version does not know: the first
// import that rewrites the file keeps it aside as it was.
TEST_F(PresetsPage, ChainPresetsOfANewerVersionAreKeptAsideBeforeAnImportRewritesThem) {
  const std::string newer = R"([{"name":"Old","order":[1,0],"colour":"teal"}])";
  write_file("chain_presets.json", newer);
  presets::ChainPreset chain;
  chain.name = "New";
  // The first pass finds the unknown member and keeps a copy. The second pass reads a file that
  // this version wrote itself, so it must not make another copy; that is why the count is 1 both
  // times.
  for (int import = 0; import < 2; ++import) {
    ASSERT_TRUE(import_chain_presets(std::span(&chain, 1)));
    std::vector<std::string> kept;
    for (const auto& name : others("chain_presets.json"))
      if (name.starts_with("chain_presets.json.")) kept.push_back(name);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(is_kept_aside_name(kept[0], "chain_presets.json", "newer")) << kept[0];
    EXPECT_EQ(read_file(kept[0]), newer);
  }
  const auto now = read_file("chain_presets.json").value_or("");
  // The rewritten file loses the unknown member but keeps the old chain, so the copy set aside is
  // the one place where "colour" survives.
  EXPECT_EQ(now.find("colour"), std::string::npos);
  EXPECT_NE(now.find("\"Old\""), std::string::npos);
}

TEST_F(PresetsPage, ImportReplacesRecordsOfExactlyTheSameNameAndTheLastOfAPacksTwinsWins) {
  st->user_presets = {user("Keep", {{"dly", 1.0f}}), user("Same", {{"dly", 2.0f}}), user("same", {{"dly", 3.0f}})};
  st->artists = {{"Ada", {{"dly", 0.1f}}, {}, 49}, {"ada", {{"dly", 0.2f}}, {}, 49}};
  presets::Pack pack;
  pack.format = "ctkavo-pack-2";
  pack.name = "P";
  // "Same" occurs twice with 4 and then 6. Records are taken in pack order and each replaces an
  // exact namesake, so 6 remains.
  pack.presets = {{"Same", {{"dly", 4.0f}}}, {"New", {{"dly", 5.0f}}}, {"Same", {{"dly", 6.0f}}}};
  pack.artists = {{"Ada", {{"dly", 0.3f}}, {}, 49}, {"Ada", {{"dly", 0.4f}}, {}, 49}};
  std::string text;
  presets::serialize_pack(pack, text);
  write_pack("p.ctkavo", text);
  import_pack_file(*st, packs_dir() / "p.ctkavo");
  // The message counts the records in the pack, twins included: three presets although they bring
  // two names.
  EXPECT_EQ(last_line(), "Imported \"P\": 3 presets, 2 artist profiles.");

  std::vector<std::tuple<std::string, float>> presets_now;
  for (const UserPreset& u : st->user_presets) presets_now.emplace_back(u.name, u.values.at("dly"));
  const std::vector<std::tuple<std::string, float>> presets_want{
      {"Keep", 1.0f}, {"New", 5.0f}, {"Same", 6.0f}, {"same", 3.0f}};
  EXPECT_EQ(presets_now, presets_want);
  std::vector<std::tuple<std::string, float>> artists_now;
  for (const presets::Artist& a : st->artists) artists_now.emplace_back(a.name, a.values.at(0).value);
  const std::vector<std::tuple<std::string, float>> artists_want{{"Ada", 0.4f}, {"ada", 0.2f}};
  EXPECT_EQ(artists_now, artists_want);
  EXPECT_EQ(library::load_user_presets().size(), 4u);
  EXPECT_EQ(library::load_artists().size(), 2u);
}

TEST_F(PresetsPage, UnreadableLibraryFilesGiveEmptyListsAndStayOnDisk) {
  write_file("favorites.json", "{oops");
  write_file("artists.json", "[1,2");
  // Opening a state is what loads the library. A damaged file must not be replaced by an empty
  // list at that point, or the user could no longer repair it by hand.
  auto fresh = inst->open();
  EXPECT_TRUE(fresh->favorites.empty());
  EXPECT_TRUE(fresh->artists.empty());
  EXPECT_EQ(read_file("favorites.json"), "{oops");
  EXPECT_EQ(read_file("artists.json"), "[1,2");
}

// ---- cells and the preset menu -------------------------------------------------------------

TEST_F(PresetsPage, RenameDeleteAndTheirMessages) {
  st->user_presets = {user("X"), user("Y2")};
  st->favorites = {"X"};
  set_preset_name("X*");
  EXPECT_EQ(rename_user_preset(*st, "X", "Y2"), RenameOutcome::refused);
  EXPECT_EQ(last_line(), "There is already a preset called \"Y2\". Pick another name.");
  EXPECT_EQ(rename_user_preset(*st, "X", "NATURAL"), RenameOutcome::refused);  // a factory preset's name
  const std::size_t refused = st->assistant_chat.size();
  // Trimmed, this is the preset's own name. It is neither a clash nor a change, so the menu closes
  // without a chat line.
  EXPECT_EQ(rename_user_preset(*st, "X", " X "), RenameOutcome::closed);
  EXPECT_EQ(st->assistant_chat.size(), refused);
  EXPECT_EQ(rename_user_preset(*st, "X", "Z"), RenameOutcome::closed);
  EXPECT_EQ(last_line(), "Renamed \"X\" to \"Z\".");
  // The loaded preset was "X*". The match ignores the star, and the field takes the new name
  // without it.
  EXPECT_EQ(preset_name(), "Z");
  // Favorites are stored by name, so a rename has to carry the star along, both in memory and on
  // disk.
  EXPECT_EQ(st->favorites, (std::vector<std::string>{"Z"}));
  EXPECT_EQ(library::load_favorites(), (std::vector<std::string>{"Z"}));

  const std::size_t lines = st->assistant_chat.size();
  EXPECT_EQ(rename_user_preset(*st, "Z", "   "), RenameOutcome::closed);
  EXPECT_EQ(st->assistant_chat.size(), lines);

  delete_user_preset(*st, "Z");
  EXPECT_EQ(last_line(), "Deleted \"Z\".");
  EXPECT_TRUE(st->favorites.empty());
  // Deleting removes the record and its favorite, but the sound is still loaded, so the displayed
  // name stays.
  EXPECT_EQ(preset_name(), "Z");
  ASSERT_EQ(library::load_user_presets().size(), 1u);

  export_single_preset(*st, "Y2");
  EXPECT_EQ(last_line(), "Exported \"Y2\" to " + (packs_dir() / "Y2.ctkavo").string());

  // One row of the closing rule. In mode 0, the plain menu, a press outside closes it. Modes 1
  // (rename) and 2 (confirm delete) ignore such a press, so a stray click does not discard typed
  // text, while Escape or a finished action still closes them.
  struct Close {
    bool action, escape, outside;
    std::uint8_t mode;
    bool closes;
  };
  for (const Close& c :
       {Close{false, false, true, 0, true}, Close{false, false, true, 1, false}, Close{false, false, true, 2, false},
        Close{false, true, false, 2, true}, Close{true, false, false, 1, true}, Close{false, false, false, 0, false}})
    EXPECT_EQ(preset_menu_closes(c.action, c.escape, c.outside, c.mode), c.closes);
}

TEST(PresetCells, SelectionAndWordCase) {
  EXPECT_TRUE(cell_selected("X", "X**"));
  EXPECT_TRUE(cell_selected("X", "X"));
  // Stars are ignored at the end of the name only; one followed by more text is part of the name.
  EXPECT_FALSE(cell_selected("X", "X*a"));
  EXPECT_FALSE(cell_selected("x", "X"));
  EXPECT_EQ(word_case("BRIGHT POP"), "Bright Pop");
  // The first character of a word is kept as it is, not raised, and the ASCII letters after it are
  // lowered. So "9AB" gives "9ab", "aBC" gives "abc", and the non-ASCII capital is untouched.
  EXPECT_EQ(word_case("9AB aBC \u00c9CLAT"), "9ab abc \u00c9clat");
}

// ---- the page drawn ------------------------------------------------------------------------

TEST_F(PresetsPage, TheHqGridStarsAndLikes) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text :
       {"PRESETS", "CLOSE", "Styles", "Faves", "RANDOMIZE", "Hard Tune", "K-Pop", "Init", "HQ Rap Lead"})
    EXPECT_TRUE(ed.shows(text)) << text;
  const auto init = ed.find("Init");
  ASSERT_TRUE(init);
  EXPECT_FALSE(ed.shows("Warm Keeper"));

  // The list scrolls, so the four columns share the width left of its scrollbar: no cell text
  // reaches under it.
  ImGui::SetCurrentContext(ed.context());
  const float scrollbar_left = 1240.0f - 16.0f - ImGui::GetStyle().ScrollbarSize;
  for (const ctui::PaintedText& t : ed.painted())
    if (t.min.y > 82.0f) { EXPECT_LE(t.max.x, scrollbar_left) << t.text; }
  // The first cell starts at (16, 82); the star sits at its top right.
  const float cell_w = (scrollbar_left - 2.0f - 16.0f - 24.0f) / 4.0f;
  const float star_x = 16.0f + cell_w - 14.0f;
  ed.click(star_x, 82.0f + 14.0f);
  EXPECT_EQ(st->favorites, (std::vector<std::string>{"Init"}));
  // The click writes the file at once, without waiting for the editor to close.
  EXPECT_EQ(read_file("favorites.json"), "[\"Init\"]");

  // LIKE over the hovered cell asks for the closest presets.
  ed.move(16.0f + cell_w - 44.0f, 82.0f + 13.0f);
  ed.frames(1);
  EXPECT_EQ(st->help_line, "MORE LIKE THIS: show the presets that sound closest to Init");
  // The card's hover line, with the cached tags of a tagged preset.
  ed.move(16.0f + cell_w + 8.0f + 40.0f, 82.0f + 40.0f);
  ed.frames(1);
  // Nothing in this preset's words says hard tune. The tag comes from its speed of 95 and amt of
  // 90, through the cache.
  EXPECT_EQ(st->help_line, "HQ Rap Lead \u2014 upfront rap\n \u00b7 Tags: Hard Tune");

  // A click on the second cell loads it.
  ed.click(16.0f + cell_w + 8.0f + 40.0f, 82.0f + 40.0f);
  EXPECT_EQ(preset_name(), "HQ Rap Lead");

  // CLOSE.
  st->presets_open = true;
  ed.click(1240.0f - 50.0f, 24.0f);
  EXPECT_FALSE(st->presets_open);
}

TEST_F(PresetsPage, SearchWithNoMatchAndTheUserTabSave) {
  auto ed = canvas();
  ed.frames(1);
  page_state<PresetsPageState>(*st).search = "zzzz";
  ed.frames(2);
  EXPECT_TRUE(ed.shows("Nothing matches that search."));
  // The search has to be emptied before the tab changes, or it would still filter the user presets
  // and hide the one about to be saved.
  page_state<PresetsPageState>(*st).search.clear();
  page_state<PresetsPageState>(*st).category = kUserTab;
  ed.frames(1);
  // The button begins at x 284 in the row above the grid. The name field is blank, so the saved
  // preset takes the first free name.
  ed.click(284.0f + 85.0f, 82.0f + 16.0f);
  ASSERT_EQ(st->user_presets.size(), 1u);
  EXPECT_EQ(st->user_presets[0].name, "My Kavo 1");
  ed.frames(1);
  EXPECT_TRUE(ed.shows("My Kavo 1"));
}

TEST_F(PresetsPage, RandomizeMenuNudgesAndCloses) {
  auto ed = canvas();
  ed.frames(1);
  ed.click(1240.0f - 68.0f, 60.0f);
  EXPECT_TRUE(page_state<PresetsPageState>(*st).random_menu_open);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("NEW CHAIN FOR A GENRE"));
  EXPECT_TRUE(ed.shows("K-TRAP"));
  // RANDOMIZE again closes it, and a press outside it does too.
  ed.click(1240.0f - 68.0f, 60.0f);
  EXPECT_FALSE(page_state<PresetsPageState>(*st).random_menu_open);
  ed.click(1240.0f - 68.0f, 60.0f);
  // This point lies outside both the menu and the button, so it tests the outside press and not
  // the toggle.
  ed.click(600.0f, 600.0f);
  EXPECT_FALSE(page_state<PresetsPageState>(*st).random_menu_open);
  ed.click(1240.0f - 68.0f, 60.0f);
  // The menu is 230 wide and ends 16 from the right edge, so it starts at 1240 - 16 - 230 = 994.
  const float mx = 1240.0f - 16.0f - 230.0f;
  ed.click(mx + 100.0f, 77.0f + 20.0f);
  EXPECT_FALSE(page_state<PresetsPageState>(*st).random_menu_open);
  // With no locks and the fixed starting random state, the count is exact. Adding a control to the
  // set that RANDOMIZE moves changes it.
  EXPECT_EQ(last_line(), "Randomized 30 controls: press RANDOMIZE again for another idea, or UNDO to go back.");
}

TEST_F(PresetsPage, TheMenuOfAUserPresetRenamesAndDeletes) {
  st->user_presets = {user("Alpha"), user("Beta")};
  page_state<PresetsPageState>(*st).category = kUserTab;
  auto ed = canvas();
  ed.frames(1);
  // Two presets need no scrolling, so no scrollbar is subtracted here: (1240 - 32 - 24) / 4 = 296.
  const float cell_w = (1240.0f - 32.0f - 24.0f) / 4.0f;
  // The user tab has a save row of 44 above its cells, which puts the first cell at y 126 and this
  // point 30 inside it.
  const ImVec2 alpha(16.0f + 30.0f, 82.0f + 44.0f + 30.0f);
  ed.move(alpha.x, alpha.y);
  EXPECT_EQ(st->help_line, "Alpha \u2014 User preset");
  ed.click(alpha.x, alpha.y, 1);
  ASSERT_TRUE(page_state<PresetsPageState>(*st).menu);
  EXPECT_EQ(page_state<PresetsPageState>(*st).menu->name, "Alpha");
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Rename..."));
  // A right-click on another preset moves the menu there, back in mode 0.
  page_state<PresetsPageState>(*st).menu->mode = 1;
  ed.click(16.0f + cell_w + 8.0f + 30.0f, alpha.y, 1);
  ASSERT_TRUE(page_state<PresetsPageState>(*st).menu);
  EXPECT_EQ(page_state<PresetsPageState>(*st).menu->name, "Beta");
  EXPECT_EQ(page_state<PresetsPageState>(*st).menu->mode, 0);
  EXPECT_EQ(page_state<PresetsPageState>(*st).rename_buffer, "Beta");
  // Rename... then type and press Enter.
  const auto rename = ed.find("Rename...");
  ASSERT_TRUE(rename);
  ed.click(rename->min.x + 2.0f, rename->min.y + 2.0f);
  EXPECT_EQ(page_state<PresetsPageState>(*st).menu->mode, 1);
  ed.frames(2);
  // The field already holds "Beta". End puts the caret behind it, so the typed text is appended
  // instead of replacing or splitting the name.
  ed.key(ctui::Key::end);
  ed.type(" 2");
  ed.key(ctui::Key::enter);
  EXPECT_FALSE(page_state<PresetsPageState>(*st).menu);
  EXPECT_EQ(last_line(), "Renamed \"Beta\" to \"Beta 2\".");
  // A press outside closes mode 0 only; Escape closes any mode.
  ed.click(alpha.x, alpha.y, 1);
  ed.click(900.0f, 900.0f);
  EXPECT_FALSE(page_state<PresetsPageState>(*st).menu);
  ed.click(alpha.x, alpha.y, 1);
  // Mode 2 asks for confirmation before deleting. It is set directly here to test the closing
  // rules without clicking through the menu.
  page_state<PresetsPageState>(*st).menu->mode = 2;
  ed.click(900.0f, 900.0f);
  ASSERT_TRUE(page_state<PresetsPageState>(*st).menu);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Delete \"Alpha\"? This can't be undone."));
  ed.key(ctui::Key::escape);
  EXPECT_FALSE(page_state<PresetsPageState>(*st).menu);
}

TEST_F(PresetsPage, ArtistsAndPacksTabsSaveExportAndImport) {
  page_state<PresetsPageState>(*st).category = kArtistsTab;
  auto ed = canvas();
  ed.frames(1);
  EXPECT_TRUE(ed.shows("No artist profiles yet"));
  page_state<PresetsPageState>(*st).new_artist_name = "Cleo";
  ed.click(284.0f + 100.0f, 82.0f + 16.0f);
  ASSERT_EQ(st->artists.size(), 1u);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Cleo"));

  page_state<PresetsPageState>(*st).category = kPacksTab;
  ed.frames(1);
  EXPECT_TRUE(ed.shows("No packs found in the pack folder yet."));
  page_state<PresetsPageState>(*st).new_pack_name = "Mine";
  ed.click(284.0f + 115.0f, 82.0f + 16.0f);
  EXPECT_TRUE(std::filesystem::exists(packs_dir() / "Mine.ctkavo"));
  ed.frames(1);
  EXPECT_TRUE(ed.shows("IMPORT \u00b7 Mine.ctkavo"));
  // Emptying the list first shows that the profile found afterwards came from the pack file and
  // was not simply still there.
  st->artists.clear();
  // The first pack row begins 64 below the top of the list area, and 17 more lands inside it.
  ed.click(100.0f, 82.0f + 64.0f + 17.0f);
  EXPECT_EQ(last_line(), "Imported \"Mine\": 1 artist profile.");
  EXPECT_EQ(st->artists.size(), 1u);
}

// The page as the editor opens it: from the top bar's preset name.
TEST_F(PresetsPage, TheTopBarNameOpensThePage) {
  // This must be saved before the state is opened, because opening reads it; otherwise the tour
  // could take the click meant for the top bar.
  save_tour_at_start(false);
  st = inst->open();
  ctui::Headless ed(editor_callbacks(st, inst->setter));
  // The top bar's rectangle is stored while drawing, so frames must run before its layout can be
  // worked out for the click.
  ed.frames(2);
  const StoredRect name = top_bar_layout(st->rects.top_bar).name_area;
  ed.click((name.min_x + name.max_x) * 0.5f, (name.min_y + name.max_y) * 0.5f);
  EXPECT_TRUE(st->presets_open);
  ed.frames(2);
  for (const char* text : {"PRESETS", "RANDOMIZE", "Hard Tune", "Init"}) EXPECT_TRUE(ed.shows(text)) << text;
}

}  // namespace
}  // namespace kavo::editor
