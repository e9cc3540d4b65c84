/*
 * Checks the settings popup and the custom colours page at three levels: plain layout and meter
 * arithmetic, edits to a CustomColorsState with no window, and clicks sent through headless editor
 * frames. The window tests take click positions from kMiddle or the card rectangles, then follow a
 * choice into the project fields, settings.json or themes.json, and the next painted frame. Both
 * fixtures build on UserFolder, whose files carry state between the saving and loading calls of a
 * test. The theme index is a global shared with the editor, so SettingsEditor resets it before and
 * after a test.
 */
#include "kavo/editor/settings_popup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "kavo/editor/custom_colors_state.h"
#include "kavo/editor/editor_open.h"
#include "kavo/editor/settings_rules.h"
#include "kavo/editor/theme.h"
#include "kavo/editor/tour/tour.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

// The middle area of a 1240 x 954 window.
constexpr StoredRect kMiddle{144.0f, 86.0f, 1032.0f, 920.0f};

ImVec2 centre_of(const StoredRect& r) { return ImVec2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f); }

// The numbers come from kMiddle, 888 wide: 18 points of margin on both sides leave 852, and three
// gaps of 10 leave 822 for four cards of 205.5. Index 5 is column 1 of row 1, so its left edge is
// 144 + 18 + 215.5 = 377.5. Rows are 94 apart, an 84-point card and a gap of 10, which takes row 1
// at 384 to row 3 at 572.
TEST(ThemeCards, StandInFourColumnsWithTheCustomCardBesideTheLast) {
  EXPECT_FLOAT_EQ(theme_card_width(kMiddle), 205.5f);
  const StoredRect five = theme_card_rect(kMiddle, 5);
  EXPECT_FLOAT_EQ(five.min_x, 377.5f);
  EXPECT_FLOAT_EQ(five.min_y, 384.0f);
  EXPECT_FLOAT_EQ(five.max_y - five.min_y, 84.0f);
  const StoredRect twelve = theme_card_rect(kMiddle, 12);
  EXPECT_FLOAT_EQ(twelve.min_x, 162.0f);
  EXPECT_FLOAT_EQ(twelve.min_y, 572.0f);
  const StoredRect custom = custom_card_rect(kMiddle);
  EXPECT_FLOAT_EQ(custom.min_x, 377.5f);
  EXPECT_FLOAT_EQ(custom.min_y, 572.0f);
  EXPECT_FLOAT_EQ(custom.width(), 205.5f);
  EXPECT_EQ(theme_card_status(5, 5), "ACTIVE");
  EXPECT_EQ(theme_card_status(4, 5), "click to apply");
  // With the marker as the current theme no built-in index matches, so even card 0 offers itself
  // for a click.
  EXPECT_EQ(theme_card_status(0, custom_theme_marker), "click to apply");
}

TEST(CpuMeter, ScalesBarsToTheLargestShareAboveOnePercent) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::array<float, kCpuStages> stages;
    float scale;
    std::size_t stage;
    float fraction;
  };
  // Stages not listed are zero. The scale is the largest share but at least 1, so 0.5 % alone
  // fills half a bar, while beside a 4 % stage a 2 % one fills 2 / 4 = 0.5.
  const Case cases[] = {
      {"all under 1 %", {0.5f, 0.2f}, 1.0f, 0, 0.5f},
      {"largest fills", {0.5f, 4.0f, 2.0f}, 4.0f, 1, 1.0f},
      {"others relative", {0.5f, 4.0f, 2.0f}, 4.0f, 2, 0.5f},
      {"negative is empty", {-3.0f, 0.5f}, 1.0f, 0, 0.0f},
      {"NaN left out of the scale", {nan, 2.0f}, 2.0f, 1, 1.0f},
      {"NaN draws empty", {nan, 2.0f}, 2.0f, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float scale = cpu_scale(c.stages);
    EXPECT_FLOAT_EQ(scale, c.scale);
    EXPECT_FLOAT_EQ(cpu_bar_fraction(c.stages[c.stage], scale), c.fraction);
  }
  EXPECT_EQ(cpu_total_text(3.2f), "total 3.2%");
  EXPECT_EQ(cpu_total_text(0.0f), "total 0.0%");
}

class CustomColors : public kavo_test::UserFolder {
 protected:
  // Reads the saved themes at the moment of the call, so a test that wants a filled library has to
  // save it first.
  CustomColorsState fresh() { return new_custom_colors_state(builtin_themes()[0], load_saved_themes()); }
};

TEST_F(CustomColors, ModeSwitchesKeepTheLookAndPickTheirRow) {
  CustomColorsState s = fresh();
  const SimpleColours six = s.simple;
  EXPECT_EQ(six[0], (Rgb{0x1E, 0x0E, 0x3A}));  // "Background bottom"
  EXPECT_FALSE(switch_to_advanced(s));
  // Row 13 in advanced mode and row 5 in simple mode stand for each other across a switch; below,
  // row 12 leads back to row 5 as well.
  EXPECT_EQ(s.selected, 13u);
  EXPECT_EQ(s.advanced, derive_simple_palette(six));
  EXPECT_TRUE(switch_to_simple(s));
  EXPECT_EQ(s.simple, six);
  EXPECT_EQ(s.selected, 5u);  // from 13

  switch_to_advanced(s);
  s.selected = 12;
  switch_to_simple(s);
  EXPECT_EQ(s.selected, 5u);

  // Random colours are made in simple mode, so the call leaves advanced mode by itself. The same
  // seed gives the same look, which lets the result be compared with random_look(42).
  switch_to_advanced(s);
  random_colours(s, 42);
  EXPECT_TRUE(s.simple_mode);
  EXPECT_EQ(s.simple, random_look(42));
}

TEST_F(CustomColors, EditedColourCountsOnlyRealChanges) {
  CustomColorsState s = fresh();
  const Rgb before = edited_colour(s);
  EXPECT_FALSE(set_edited_colour(s, before));
  EXPECT_TRUE(set_edited_colour(s, {1, 2, 3}));
  // In a fresh state the edited colour feeds slot 13 of the effective palette.
  EXPECT_EQ(effective_slots(s)[13], (Rgb{1, 2, 3}));

  sync_hex_text(s);
  EXPECT_EQ(s.hex_text, "#010203");
  // Five digits are no colour yet: the text is kept as typed and the colour stays at 1, 2, 3, so a
  // half-typed value is not lost.
  EXPECT_FALSE(type_hex_text(s, "#01020"));
  EXPECT_EQ(s.hex_text, "#01020");
  EXPECT_EQ(edited_colour(s), (Rgb{1, 2, 3}));
  sync_hex_text(s);  // the colour did not move: the typed text stays
  EXPECT_EQ(s.hex_text, "#01020");
  // Blanks around the digits and a missing # are accepted: ff, 80, 00 gives 255, 128, 0. The sync
  // after it must not rewrite the text as "#FF8000", since the colour came from that very text.
  EXPECT_TRUE(type_hex_text(s, " ff8000 "));
  EXPECT_EQ(edited_colour(s), (Rgb{255, 128, 0}));
  sync_hex_text(s);
  EXPECT_EQ(s.hex_text, " ff8000 ");
}

TEST_F(CustomColors, SavingNamesLooksAndKeepsTheLatestLast) {
  save_saved_themes({{"A", {}}, {"B", {}}, {"C", {}}}).value();
  CustomColorsState s = fresh();
  ASSERT_EQ(s.library.size(), 3u);
  // The name box is empty, so the look is numbered one past the three already in the library.
  EXPECT_EQ(save_look(s), "Saved theme \"My Theme 4\". Find it any time under Settings > Custom Colors.");
  EXPECT_EQ(s.name_text, "My Theme 4");
  EXPECT_EQ(load_saved_themes().back().name, "My Theme 4");

  // D is added in memory alone. Saving again under the name now in name_text replaces "My Theme 4"
  // instead of adding a second one, moves it behind D, and writes the whole library, so the file
  // grows to five with D in it.
  s.library.push_back({"D", {}});
  save_look(s);
  ASSERT_EQ(s.library.size(), 5u);
  EXPECT_EQ(s.library.back().name, "My Theme 4");
  EXPECT_EQ(s.library[3].name, "D");
  EXPECT_EQ(load_saved_themes().size(), 5u);

  delete_look(s, 0);
  EXPECT_EQ(load_saved_themes().front().name, "B");
}

TEST_F(CustomColors, AShortSavedLookLoadsWithTheFirstThemesRest) {
  CustomColorsState s = fresh();
  // Five slots are given: 0 to 4 come from the look, and from slot 5 on the colours of built-in
  // theme 0 fill in.
  s.library = {{"Five", {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}}}};
  ASSERT_TRUE(load_look(s, 0));
  EXPECT_FALSE(s.simple_mode);
  EXPECT_EQ(s.selected, 13u);
  EXPECT_EQ(s.name_text, "Five");
  EXPECT_EQ(s.advanced[4], (Rgb{5, 5, 5}));
  const Colour fallback = builtin_themes()[0].slots[5];
  EXPECT_EQ(s.advanced[5], (Rgb{fallback.r, fallback.g, fallback.b}));
  // The library holds one look, so index 1 is out of range and is refused.
  EXPECT_FALSE(load_look(s, 1));
}

TEST_F(CustomColors, StartingFromAThemeTakesItsColours) {
  CustomColorsState s = fresh();
  // Set by hand to show that starting from a theme fills both the simple and the advanced colours
  // but leaves the mode alone.
  s.simple_mode = false;
  EXPECT_EQ(start_from_theme(s, 9), "Theme editor: starting from Midnight Studio.");
  EXPECT_EQ(s.start_theme, 9u);
  EXPECT_FALSE(s.simple_mode);
  EXPECT_EQ(s.simple[2], (Rgb{0xFF, 0xB4, 0x3C}));
  EXPECT_EQ(s.advanced[0], (Rgb{0x06, 0x0A, 0x14}));
}

// The popup and the page through the editor's own frames in a 1240 x 954 window.
class SettingsEditor : public kavo_test::UserFolder {
 protected:
  // The base SetUp comes first so that the tour setting is written to the test's own folder, and
  // the setting comes before open() so that the editor starts with it.
  void SetUp() override {
    UserFolder::SetUp();
    save_tour_at_start(false);  // a returning user: the tour does not cover the popup
    current_theme_index = 0;
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  void TearDown() override {
    current_theme_index = 0;
    UserFolder::TearDown();
  }
  ctui::Headless editor() { return ctui::Headless(editor_callbacks(st, inst->setter)); }
  // Copies the text out inside the read, so the caller holds no reference into the field.
  std::string field(std::string_view key) {
    return st->field(key)->with_read([](const std::string& t) { return t; });
  }
  // A missing file gives a null JSON value, which makes the comparison fail instead of stopping at
  // the parse.
  nlohmann::json settings() {
    const auto text = read_file("settings.json");
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
  }
  std::size_t exact_runs(const ctui::Headless& ed, std::string_view text) {
    std::size_t n = 0;
    for (const auto& run : ed.painted()) n += run.text == text ? 1 : 0;
    return n;
  }

  // The instance is declared before the state, so the fixture lets go of its state reference
  // before the instance is destroyed.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(SettingsEditor, ACardClickStoresTheThemeInTheProjectAndTheFile) {
  st->settings_open = true;
  auto ed = editor();
  ed.frames(2);
  EXPECT_TRUE(ed.shows("SETTINGS"));
  EXPECT_TRUE(ed.shows("Corvane Neon"));
  EXPECT_TRUE(ed.shows("Carbon Pro"));
  EXPECT_TRUE(ed.shows("CPU (share of real time, one core)"));
  EXPECT_TRUE(ed.shows("total 0.0%"));
  EXPECT_EQ(exact_runs(ed, "ACTIVE"), 1u);
  // Thirteen built-in cards, one of them active, leave twelve with this text.
  EXPECT_EQ(exact_runs(ed, "click to apply"), 12u);
  EXPECT_EQ(inst->shared->editor_open.load(), 1u);

  const ImVec2 five = centre_of(theme_card_rect(kMiddle, 5));
  ed.click(five.x, five.y);
  EXPECT_EQ(field("theme"), "5");
  EXPECT_EQ(settings(), nlohmann::json::parse(R"({"theme":5})"));
  ed.frames(1);
  EXPECT_EQ(current_theme_index.load(), 5u);
  const auto active = ed.find("ACTIVE");
  ASSERT_TRUE(active);
  // The card is 205.5 wide and centred at 480.25, so the label has to start in its left half,
  // between 378.25 and 480.25. That ties the one "ACTIVE" to card 5.
  EXPECT_GT(active->min.x, five.x - 102.0f);
  EXPECT_LT(active->min.x, five.x);

  // The active card again writes the same index to a file that says otherwise.
  write_file("settings.json", R"({"theme":3})");
  ed.click(five.x, five.y);
  EXPECT_EQ(settings(), nlohmann::json::parse(R"({"theme":5})"));
  EXPECT_EQ(field("theme"), "5");
}

TEST_F(SettingsEditor, WithTheCustomLookNoBuiltInCardIsActive) {
  // The project stores the theme as decimal text; this is 2^64 - 1, the value of
  // custom_theme_marker.
  st->field("theme")->write("18446744073709551615");
  st->settings_open = true;
  auto ed = editor();
  ed.frames(2);
  EXPECT_EQ(exact_runs(ed, "ACTIVE"), 0u);
  EXPECT_EQ(exact_runs(ed, "click to apply"), 13u);
  EXPECT_TRUE(ed.shows("ACTIVE \u00B7 click to edit"));
}

TEST_F(SettingsEditor, TheCpuMeterShowsWhatTheEngineTimesWhileTheEditorRuns) {
  st->shared->published.display.cpu_total = 12.5f;
  st->shared->published.section_cpu[7] = 4.0f;  // Space
  st->settings_open = true;
  auto cb = editor_callbacks(st, inst->setter);
  // Opened by hand before the callbacks are moved into the headless window. The closing call
  // further down uses a second set of callbacks, which works because both sets act on the same st.
  cb.set_open(true);
  ctui::Headless ed(std::move(cb));
  ed.frames(1);
  EXPECT_EQ(st->shared->cpu_probe.load(), 1);
  EXPECT_TRUE(ed.shows("total 12.5%"));
  EXPECT_TRUE(ed.shows("4.0"));
  EXPECT_EQ(published_cpu_figures(*st).stages[7], 4.0f);
  editor_callbacks(st, inst->setter).set_open(false);
  EXPECT_EQ(st->shared->cpu_probe.load(), 0) << "no stage timing once the editor is closed";
}

TEST_F(SettingsEditor, CloseAndTheTourLeaveThePopup) {
  st->settings_open = true;
  auto ed = editor();
  ed.frames(1);
  ed.click(kMiddle.max_x - 50.0f, kMiddle.min_y + 24.0f);  // CLOSE
  EXPECT_FALSE(st->settings_open);
  st->settings_open = true;
  ed.click(kMiddle.max_x - 172.0f, kMiddle.min_y + 24.0f);  // TAKE THE TOUR
  EXPECT_FALSE(st->settings_open);
  // The tour button closes the popup and also starts the tour at its first position.
  EXPECT_EQ(st->tour_position, 0u);
}

TEST_F(SettingsEditor, TheCustomCardOpensThePageAndEditsApplyAtOnce) {
  st->settings_open = true;
  auto ed = editor();
  ed.frames(1);
  const ImVec2 tile = centre_of(custom_card_rect(kMiddle));
  ed.click(tile.x, tile.y);
  ASSERT_TRUE(st->custom_colors_open);
  ed.frames(1);
  for (const char* text : {"SIMPLE", "ADVANCED", "RANDOM", "DONE", "Saved themes show up here."}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  // Opening the page alone writes nothing; the first real colour change creates the file.
  EXPECT_FALSE(std::filesystem::exists(data_dir() / "settings.json"));

  // Holding still at the wheel's centre: the first frame greys "Accent 1", the rest change nothing.
  ed.drag({570.0f, 300.0f}, {570.0f, 300.0f}, 2);
  EXPECT_EQ(field("theme"), "18446744073709551615");
  const auto custom = nlohmann::json::parse(field("theme-custom"));
  EXPECT_EQ(custom["name"], "Custom");
  EXPECT_EQ(custom["slots"][13], nlohmann::json::parse("[230,230,230]"));
  const nlohmann::json file = settings();
  EXPECT_EQ(file["theme"], custom_theme_marker);
  EXPECT_EQ(file["custom"]["slots"][13], nlohmann::json::parse("[230,230,230]"));
  // The marker 2^64 - 1 read as a signed 64-bit number is -1.
  EXPECT_EQ(st->theme_applied, -1);  // the frames after rebuilt the visuals for the marker

  // With the file gone, a write during the 60 held frames would bring it back, so its absence
  // proves that an unchanged colour is not saved again.
  std::filesystem::remove(data_dir() / "settings.json");
  ed.drag({570.0f, 300.0f}, {570.0f, 300.0f}, 60);
  ed.frames(3);
  EXPECT_FALSE(std::filesystem::exists(data_dir() / "settings.json"));

  // SAVE THEME with no name.
  const float save_y = kMiddle.min_y + 52.0f + 54.0f + 20.0f;
  ed.click(kMiddle.max_x - 126.0f, save_y);
  EXPECT_TRUE(std::filesystem::exists(data_dir() / "themes.json"));
  ASSERT_EQ(load_saved_themes().size(), 1u);
  EXPECT_EQ(load_saved_themes()[0].name, "My Theme 1");
  ASSERT_FALSE(st->assistant_chat.empty());
  EXPECT_EQ(st->assistant_chat.back().text,
            "Saved theme \"My Theme 1\". Find it any time under Settings > Custom Colors.");
  EXPECT_EQ(st->assistant_chat.back().kind, 0u);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("My Theme 1"));

  ed.click(kMiddle.max_x - 57.0f, kMiddle.min_y + 24.0f);  // DONE
  EXPECT_FALSE(st->custom_colors_open);
}

TEST_F(SettingsEditor, ApplyingANamedLookStoresItEverywhereAndAsksForARebuild) {
  CustomColorsState s = new_custom_colors_state(builtin_themes()[4], {});
  s.name_text = "  Night  ";
  // Starts from a real index so that the request for a rebuild shows as a change. No frame runs in
  // this test, so the value left by apply_look is still there at the end; it equals neither a
  // theme index nor -1, the signed form of the marker.
  st->theme_applied = 4;
  apply_look(*st, s);
  EXPECT_EQ(field("theme"), "18446744073709551615");
  // The name is trimmed before it is stored, while the live palette is called "Custom" whatever
  // the look's name.
  EXPECT_EQ(nlohmann::json::parse(field("theme-custom"))["name"], "Night");
  EXPECT_EQ(settings()["custom"]["name"], "Night");
  EXPECT_EQ(settings()["theme"], custom_theme_marker);
  EXPECT_EQ(current_theme_index.load(), custom_theme_marker);
  EXPECT_EQ(theme_palette().name, "Custom");
  EXPECT_EQ(st->theme_applied, std::numeric_limits<std::int64_t>::min());
}

TEST_F(SettingsEditor, StartFromAThemeListsTheThemesAndPostsANote) {
  st->custom_colors_open = true;
  auto ed = editor();
  ed.frames(1);
  const float start_x = kMiddle.min_x + 408.0f + 95.0f;
  ed.click(start_x, kMiddle.min_y + 24.0f);
  ed.frames(1);
  ASSERT_TRUE(ed.shows("Midnight Studio"));
  const auto row = ed.find("Midnight Studio");
  ed.click(row->min.x + 4.0f, (row->min.y + row->max.y) * 0.5f);
  ASSERT_FALSE(st->assistant_chat.empty());
  EXPECT_EQ(st->assistant_chat.back().text, "Theme editor: starting from Midnight Studio.");
  ASSERT_TRUE(st->custom_colors);
  EXPECT_EQ(st->custom_colors->start_theme, 9u);
  ed.frames(1);
  // Another entry of the open list; its absence shows that picking a row closed the list.
  EXPECT_FALSE(ed.shows("Sunset Vapor"));
}

TEST_F(SettingsEditor, ADamagedLibraryShowsNoThemesAndIsKeptAsideOnSave) {
  // The closing bracket is missing, so the file does not parse and the page starts with an empty
  // library.
  write_file("themes.json", "[{\"name\": 3}");
  st->custom_colors_open = true;
  auto ed = editor();
  ed.frames(2);
  EXPECT_TRUE(ed.shows("Saved themes show up here."));
  ed.click(kMiddle.max_x - 126.0f, kMiddle.min_y + 52.0f + 54.0f + 20.0f);
  EXPECT_EQ(load_saved_themes().size(), 1u);
  bool kept = false;
  for (const auto& e : std::filesystem::directory_iterator(data_dir())) {
    // Saving keeps the damaged file under a new name before the one new theme is written. The end
    // of that name varies, so it is looked for by its prefix.
    kept |= e.path().filename().string().starts_with("themes.json.unreadable-");
  }
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace kavo::editor
