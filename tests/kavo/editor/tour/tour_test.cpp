// The guided tour: its tables, the start-choice file, the moves of a tour frame, targets and the
// card's place, and the chooser as the first frame of a fresh editor shows it.
#include "kavo/editor/tour/tour.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "kavo/editor/custom_theme.h"
#include "kavo/editor/editor_open.h"
#include "kavo/editor/presets_page/packs.h"
#include "kavo/library/my_mic.h"
#include "kavo/library/user_folder.h"
#include "kavo/library/user_settings.h"
#include "kavo/editor/tour_anchors.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

// This builder and the three below set one action and leave the rest at their defaults, so a frame
// given one of them carries out a single move.
TourActions finish_it() {
  TourActions a;
  a.finish = true;
  return a;
}
TourActions next_it() {
  TourActions a;
  a.next = true;
  return a;
}
TourActions back_it() {
  TourActions a;
  a.back = true;
  return a;
}
TourActions choose_full() {
  TourActions a;
  a.choice = TourChoice::full;
  return a;
}

class Tour : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  // One frame of the tour with the given actions (none by default).
  TourView frame(const TourActions& a = {}) {
    // Beginning a frame carries out the current step, and ending it applies the actions. The view
    // returned is therefore the one from before the move; shown() gives the one after it. The tour
    // must be running, since the view is dereferenced even when the check fails.
    const auto v = begin_tour_frame(*st);
    EXPECT_TRUE(v.has_value());
    end_tour_frame(*st, *v, a);
    return *v;
  }
  // What the next frame would show.
  TourView shown() {
    // This is more than a look: beginning the frame switches the section or opens the settings as
    // the step asks. No actions are applied, so the position stays where it is.
    auto v = begin_tour_frame(*st);
    EXPECT_TRUE(v.has_value());
    return *v;
  }
  void start_full_at(std::uint32_t position) {
    // Substate 1 selects the full table and 0 the quick one. Setting both fields skips the
    // chooser, and the step itself is carried out only when the next frame begins.
    st->tour_position = position;
    st->tour_substate = 1;
  }
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

TEST(TourTables, ChaptersAndLengths) {
  std::vector<std::uint32_t> starts;
  for (const TourChapter& c : tour_chapters(full_tour())) starts.push_back(c.first);
  EXPECT_EQ(full_tour().size(), 49u);
  // A chapter runs up to the start of the next one: the second covers positions 1 to 7, and the
  // last is the single step 48 of the 49.
  EXPECT_EQ(starts, (std::vector<std::uint32_t>{0,  1,  8,  11, 13, 22, 27, 28, 29, 31, 32, 33,
                                                34, 35, 36, 37, 38, 39, 40, 41, 42, 46, 48}));
  std::vector<std::string_view> quick;
  for (const TourChapter& c : tour_chapters(quick_tour())) quick.push_back(c.name);
  EXPECT_EQ(quick_tour().size(), 10u);
  EXPECT_EQ(quick, (std::vector<std::string_view>{"WELCOME", "QUICK", "DONE"}));
  for (const auto& table : {full_tour(), quick_tour()}) {
    for (const TourStep& s : table) {
      SCOPED_TRACE(s.title);
      EXPECT_GE(s.text.size(), 81u);
      EXPECT_LE(s.text.size(), 301u);
    }
  }
}

TEST_F(Tour, StartChoiceFileReadsOffOnlyForOff) {
  struct Case {
    const char* what;
    std::string content;
    bool on;
  };
  // Padding is stripped, but the word must be lower-case "off"; other content leaves the tour on.
  // The bad UTF-8 literal is split in two because a hex escape takes in all the hex digits after
  // it, and "ff" would become part of the escape.
  const Case cases[] = {
      {"off padded", " off\n", false},
      {"capitals", "OFF", true},
      {"false", "false", true},
      {"empty", "", true},
      {"on", "on", true},
      {"invalid UTF-8",
       "o\xff"
       "ff",
       true},
  };
  EXPECT_TRUE(load_tour_at_start()) << "missing file";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file("tour_at_start.txt", c.content);
    EXPECT_EQ(load_tour_at_start(), c.on);
  }
  std::filesystem::remove(data_dir() / "tour_at_start.txt");
  // The file has to be removed first, since a folder cannot be made where a regular file of that
  // name exists. A path that is there but cannot be read as a file counts as on.
  std::filesystem::create_directories(data_dir() / "tour_at_start.txt");
  EXPECT_TRUE(load_tour_at_start()) << "a folder of that name";
}

TEST_F(Tour, SaveWritesTheBareWordIntoAFreshFolder) {
  // Nothing has written the file before this, so the save has to make whatever part of the folder
  // is not there yet. The content is compared whole, so a trailing newline would fail.
  save_tour_at_start(false);
  EXPECT_EQ(read_file("tour_at_start.txt"), "off");
  EXPECT_FALSE(load_tour_at_start());
  save_tour_at_start(true);
  EXPECT_EQ(read_file("tour_at_start.txt"), "on");
  EXPECT_EQ(others("tour_at_start.txt"), std::vector<std::string>{});
}

// With no folder for the user's files the answer, and every other file the editor saves, is
// written nowhere: not in the host's working folder, which is often the root of the disk.
TEST_F(Tour, WithNoUserFolderNothingIsWrittenAnywhere) {
  // A save that fell back to a relative path would land in the working folder, so an empty folder
  // is made the working folder and is looked at afterwards.
  const std::filesystem::path host = dir_ / "host";
  std::filesystem::create_directories(host);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(host);
  for (const char* name : kVars) ::unsetenv(name);

  save_tour_at_start(false);
  EXPECT_TRUE(load_tour_at_start());
  st->tour_position = 0;
  frame(finish_it());
  library::set_ui_setting("theme", 3);
  const auto theme = save_saved_themes({CustomTheme{"Mine", {}}});
  presets::ChainPreset chain;
  chain.name = "Mine";
  const auto chains = import_chain_presets(std::span(&chain, 1));
  const auto mic = library::save_my_mic(library::MicChoice{1, 0, 0});

  // The working folder belongs to the whole process. It is put back before the checks because the
  // ASSERT in the loop returns early and would leave later tests running in this folder.
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_empty(host));
  // The three saves report failure through their result. error() may be read only when there is no
  // value, which is why the check before it is an ASSERT.
  for (const auto& failed : {theme, chains, mic}) {
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), library::kNoUserFolder);
  }
}

TEST_F(Tour, UnwritableFolderLeavesTheTourWorking) {
  // A file where the data folder should be: no folder can be made there, even by root.
  std::filesystem::create_directories(data_dir().parent_path());
  std::ofstream(data_dir()) << "x";
  save_tour_at_start(false);
  EXPECT_TRUE(load_tour_at_start());
  st->tour_position = 0;
  frame(finish_it());
  // Finishing clears the position although the note that the tour is done has nowhere to go.
  // Otherwise the tour could not be left on such a disk.
  EXPECT_FALSE(st->tour_position);
  EXPECT_TRUE(std::filesystem::is_regular_file(data_dir()));
}

TEST_F(Tour, ChooserMovesOnlyByItsButtonsAndEscape) {
  st->tour_position = 0;
  TourActions keys;
  // The position passed in decides what a key means. At 0 the user has yet to choose between two
  // tours, so right, enter and left add no action; escape still finishes, which also writes
  // tour_done.
  apply_tour_keys(keys, {.right = true, .enter = true, .left = true, .escape = false}, 0);
  frame(keys);
  EXPECT_EQ(st->tour_position, 0u);
  apply_tour_keys(keys, {.right = false, .enter = false, .left = false, .escape = true}, 0);
  frame(keys);
  EXPECT_FALSE(st->tour_position);
  EXPECT_EQ(read_file("tour_done"), "1");
}

// tour_applied packs the tour into the upper 32 bits and the position into the lower ones, so the
// value below stands for step 1 of the full tour. That is the very step chosen here, and a plain
// comparison with it would skip the step and leave the settings open over it.
TEST_F(Tour, ChoosingFullCarriesOutTheStepEvenIfAppliedBefore) {
  // An earlier tour applied FULL 1 and left settings open by the tour's hand.
  st->tour_applied = (std::uint64_t{1} << 32) | 1;
  st->tour_position = 0;
  st->settings_open = true;
  st->tour_opened_settings = true;
  frame(choose_full());
  const TourView v = shown();
  EXPECT_TRUE(v.full);
  EXPECT_EQ(v.position, 1u);
  EXPECT_EQ(v.step->title, "TRACKING");
  EXPECT_FALSE(st->settings_open);
  // Going back from step 1 leads to step 0 of the full table and not to the chooser, which is step
  // 0 of the quick one.
  end_tour_frame(*st, v, back_it());
  EXPECT_EQ(shown().step->title, "THE FULL TOUR");
}

TEST_F(Tour, ChapterRowAroundAPosition) {
  // Position 1 lies in the chapter that covers 1 to 7, so its neighbours are the chapter at 0 and
  // the one at 8. At the last chapter there is no next.
  const ChapterRow first = chapter_row(full_tour(), 1);
  ASSERT_TRUE(first.previous && first.next);
  EXPECT_EQ(first.previous->name, "WELCOME");
  EXPECT_EQ(first.previous->first, 0u);
  EXPECT_EQ(first.current.name, "TOP BAR");
  EXPECT_EQ(first.next->name, "INPUT");
  EXPECT_EQ(first.next->first, 8u);
  const ChapterRow last = chapter_row(full_tour(), 48);
  EXPECT_FALSE(last.next);
  EXPECT_EQ(last.previous->name, "SETTINGS");
}

TEST_F(Tour, LastStepFinishesOnNext) {
  start_full_at(48);
  TourActions a;
  // The key handling needs the real position, 48, which is the last step of the full tour. Moving
  // on from there ends the tour instead of running past the table.
  apply_tour_keys(a, {.right = true, .enter = false, .left = false, .escape = false}, 48);
  frame(a);
  EXPECT_FALSE(st->tour_position);
  EXPECT_EQ(read_file("tour_done"), "1");
}

TEST_F(Tour, SectionStepsSwitchPagesAndFinishingRestoresTheSection) {
  st->section = SectionKind::tune;
  st->editing_copy = CopyRef{1, 2};
  start_full_at(25);
  // Step 25 shows no page of its own, so the user's section is still in place when the tour
  // reaches the first page at 26. Fifteen moves lead from 25 to 40.
  for (std::uint32_t p = 25; p < 40; ++p) frame(next_it());
  EXPECT_EQ(shown().position, 40u);
  EXPECT_EQ(st->section, SectionKind::reverb);
  EXPECT_FALSE(st->editing_copy);
  // The section is remembered once, when the tour first leaves it, and not again at each page;
  // otherwise finishing would return to a page of the tour. The open copy is not remembered and
  // stays closed.
  EXPECT_EQ(st->tour_section_before, SectionKind::tune);
  frame(finish_it());
  EXPECT_EQ(st->section, SectionKind::tune);
  EXPECT_FALSE(st->editing_copy);
  EXPECT_FALSE(st->tour_section_before);

  const std::array<SectionKind, 16> pages = {
      SectionKind::eq,       SectionKind::cleanup,  SectionKind::eq,      SectionKind::dynamics,
      SectionKind::dynamics, SectionKind::tune,     SectionKind::harmony, SectionKind::pitch_edit,
      SectionKind::tone,     SectionKind::kavo_arp, SectionKind::fx,      SectionKind::rack,
      SectionKind::doubler,  SectionKind::delay,    SectionKind::reverb,  SectionKind::imager};
  // Each step is entered directly, without those before it, to show that the page depends on the
  // step alone. Step 26 uses pages[0] and step 41 uses pages[15].
  for (std::uint32_t p = 26; p <= 41; ++p) {
    start_full_at(p);
    shown();
    EXPECT_EQ(st->section, pages[p - 26]) << p;
  }
}

TEST_F(Tour, SettingsStepsOpenThePopupAndTheLastClosesIt) {
  start_full_at(46);
  shown();
  EXPECT_TRUE(st->settings_open);
  frame(next_it());
  EXPECT_TRUE(shown().step->show.kind == TourShow::Kind::settings);
  EXPECT_TRUE(st->settings_open);
  frame(next_it());
  // The move to 48 was made as the last frame ended, and the popup closes only when the step at 48
  // is carried out. Without this call the popup would still be open.
  shown();
  EXPECT_FALSE(st->settings_open);
  // Finishing while the tour holds the popup open closes it too.
  start_full_at(46);
  // One frame does both: its beginning opens the popup for step 46 and its end closes it again.
  frame(finish_it());
  EXPECT_FALSE(st->settings_open);
}

TEST_F(Tour, StoredPositionClampsToTheTable) {
  // Position 30 exists in the full table but not in the quick one, which has 10 steps, so substate
  // 0 turns it into the last, 9.
  st->tour_position = 30;
  st->tour_substate = 0;
  EXPECT_EQ(shown().position, 9u);
  EXPECT_EQ(shown().step->title, "YOU'RE READY");
}

TEST(TourTargets, NamesRegionsAndFallbacks) {
  StoredRects rects;
  rects.top_bar = {14, 14, 1226, 74};
  rects.section_area = {144, 326, 1032, 920};
  rects.output_panel = {1044, 86, 1226, 920};
  // Anchors outlive the test that records them, so they are cleared here and again at the end.
  clear_tour_anchors();
  // This one lies in the top bar and begins with "A". The region_names case must not take it for
  // "A", or its rectangle would start at 20 and not at 700.
  tour_anchor("AUTO", {20, 20, 40, 40});
  tour_anchor("A", {0, 0, 10, 10});  // outside the top bar
  tour_anchor("A", {700, 30, 720, 60});
  tour_anchor("B", {730, 30, 750, 60});
  tour_anchor("CHAIN MODE", {300, 500, 360, 520});
  tour_anchor("CHAIN", {400, 500, 460, 520});
  using K = TourTarget::Kind;
  const std::array<std::string_view, 2> ab{"A", "B"};
  const std::array<std::string_view, 1> chain{"CHAIN"};
  const std::array<std::string_view, 1> missing{"NOWHERE"};
  struct Case {
    const char* what;
    TourTarget target;
    std::optional<StoredRect> want;
  };
  // Several names give the rectangle around them all: A from 700 to 720 and B from 730 to 750 make
  // 700 to 750. With names, "CHAIN" also matches "CHAIN MODE", recorded first, and that one is the
  // answer. Names that are not found fall back to the region, and an empty target gives none.
  const Case cases[] = {
      {"A, B in the top bar", {K::region_names, TourRegion::top_bar, ab}, StoredRect{700, 30, 750, 60}},
      {"prefix", {K::names, TourRegion::section_page, chain}, StoredRect{300, 500, 360, 520}},
      {"names not found", {K::names, TourRegion::section_page, missing}, rects.section_area},
      {"region names not found", {K::region_names, TourRegion::output_panel, missing}, rects.output_panel},
      {"none", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tour_target_rect(rects, c.target), c.want);
  }
  rects.input_panel = {14, 86, 132, 920};
  EXPECT_EQ(tour_target_rect(rects, {K::region, TourRegion::macro_band, {}}), (StoredRect{14, 272, 132, 536}));
  rects.pitch_strip = {144, 86, 1032, 242};
  // The left part is 300 points wide, 144 to 444. The right part starts after a gap of 2 and takes
  // what is left.
  EXPECT_EQ(tour_region(rects, TourRegion::pitch_left), (StoredRect{144, 86, 444, 242}));
  EXPECT_EQ(tour_region(rects, TourRegion::pitch_right), (StoredRect{446, 86, 1032, 242}));
  // One bad edge is enough to drop the target; the other three are still good.
  rects.section_area.min_x = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(tour_target_rect(rects, {K::region, TourRegion::section_page, {}})) << "NaN counts as no target";
  clear_tour_anchors();
}

TEST(TourCard, SizeAndPlacement) {
  // With the same 40 as input, the first flag adds 58 to the plain height of 140 and the second
  // adds 26.
  EXPECT_EQ(tour_card_size(true, false, 40).w, 430.0f);
  EXPECT_EQ(tour_card_size(true, false, 40).h, 198.0f);
  EXPECT_EQ(tour_card_size(false, true, 40).h, 166.0f);
  EXPECT_EQ(tour_card_size(false, false, 40).h, 140.0f);
  const StoredRect screen{0, 0, 1240, 954};
  const CardSize card{380, 160};
  struct Case {
    const char* what;
    std::optional<StoredRect> target;
    CardPos want;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The card goes below the target, then above, right or left, with a gap of 14, and is centred on
  // the screen when none fits. Below: x = 200 - 190 = 10 and y = 200 + 14. Above: y = 800 - 14 -
  // 160 = 626, since 900 + 14 + 160 passes 954. Left: x = 800 - 14 - 380 = 406. An all-zero target
  // would put x at -190, so it is held at 10.
  const Case cases[] = {
      {"below", StoredRect{100, 100, 300, 200}, {10, 214}},
      {"above", StoredRect{500, 800, 700, 900}, {410, 626}},
      {"right", StoredRect{500, 40, 700, 900}, {714, 390}},
      {"left", StoredRect{800, 40, 1230, 900}, {406, 390}},
      {"no room", StoredRect{0, 40, 1240, 900}, {430, 397}},
      {"no target", std::nullopt, {430, 397}},
      {"not yet stored", StoredRect{}, {10, 14}},
      {"NaN", StoredRect{nan, 0, 10, 10}, {430, 397}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tour_card_place(screen, c.target, card), c.want);
  }
  // A small editor keeps the card's left and top edges 10 points inside.
  EXPECT_EQ(tour_card_place({0, 0, 300, 120}, std::nullopt, card), (CardPos{10, 10}));
}

// The first frame of a fresh editor, as the user sees it.
TEST_F(Tour, FreshEditorOpensOnTheQuickChooser) {
  ctui::Headless ed(editor_callbacks(st, inst->setter));
  ed.frames(2);
  for (const char* text : {"WELCOME TO CT KAVO", "1 / 10", "QUICK TOUR \u00B7 1 min", "FULL TOUR \u00B7 everything",
                           "SKIP", "Show this tour when CT KAVO opens"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  const auto title = ed.find("WELCOME TO CT KAVO");
  const auto counter = ed.find("1 / 10");
  ASSERT_TRUE(title && counter);
  // The title starts 14 points inside the card and the counter ends 14 inside it, so the distance
  // is the chooser's width of 430 less 28.
  EXPECT_NEAR(counter->max.x - title->min.x, 430.0f - 28.0f, 1.5f);
  // Showing the chooser does not count as having done the tour; the file is written when the tour
  // is finished.
  EXPECT_FALSE(read_file("tour_done"));

  // FULL from the chooser (the right one of the two buttons on its row), then the chapter row
  // and its left button.
  const auto choices = ed.find("FULL TOUR \u00B7 everything");
  ed.click(choices->max.x - 30.0f, (choices->min.y + choices->max.y) * 0.5f);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("TRACKING"));
  // The counter starts from 1, so position 1 reads "2 / 49". The row names the chapters on both
  // sides of the current one.
  for (const char* text : {"\u25C0 WELCOME", "TOP BAR", "INPUT \u25B6", "2 / 49"}) EXPECT_TRUE(ed.shows(text)) << text;
  const auto back = ed.find("\u25C0 WELCOME");
  ed.click(back->min.x + 10.0f, (back->min.y + back->max.y) * 0.5f);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("THE FULL TOUR"));
  ed.key(ctui::Key::escape);
  EXPECT_FALSE(st->tour_position);
  EXPECT_EQ(read_file("tour_done"), "1");
}

TEST_F(Tour, StartChoiceOffOpensWithoutTheTour) {
  write_file("tour_at_start.txt", "off");
  // The fixture opened the editor state before the word was written, yet the word still counts:
  // the choice is read after that opening, at the latest in the first frames.
  ctui::Headless ed(editor_callbacks(st, inst->setter));
  ed.frames(2);
  EXPECT_FALSE(st->tour_position);
  EXPECT_FALSE(ed.shows("WELCOME TO CT KAVO"));
}

}  // namespace
}  // namespace kavo::editor
