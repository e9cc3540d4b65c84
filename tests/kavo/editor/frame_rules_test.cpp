/*
 * Tests the rules that decide which page is drawn and what the status line and top bar show. The
 * page tests set open flags on an EditorState, let resolve_page_flags clear those that cannot
 * stand together, and then ask choose_page, which picks the page from the flags that remain. Where
 * a rule also acts on the analyzer, the stored cells or the copy histories, the fixture's opened
 * state is used; the others work on a bare EditorState. The StatusLine and TopBarRules tests call
 * functions on plain values, with a text measure of fixed character width for the cut.
 */
#include "kavo/editor/frame_rules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "kavo/editor/frame_entries.h"
#include "kavo/presets/factory.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

class FrameRules : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    // The base fixture is set up first, because opening the state reads the settings file that
    // belongs to it.
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  analysis::SharedAnalysis& analysis() { return *inst->shared->analysis; }

  // Members are destroyed in reverse order, so the fixture lets go of the state before the
  // instance that opened it.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(FrameRules, FlagRulesKeepApartWhatCannotShareTheWindow) {
  struct Case {
    const char* what;
    void (*open)(EditorState&);
    Page drawn;
    void (*check)(const EditorState&);
  };
  // There are two kinds of outcome. PRESETS with MIXER and PERFORM with MATCH keep both flags, and
  // only the drawing picks one. In the other pairs a flag is cleared: PERFORM closes ASSIST,
  // ASSIST closes MODULATION together with its graph editor, and SETTINGS closes PERFORM.
  const Case cases[] = {
      {"PRESETS with MIXER", [](EditorState& s) { s.presets_open = s.mixer_open = true; }, Page::presets,
       [](const EditorState& s) { EXPECT_TRUE(s.mixer_open && s.presets_open); }},
      {"ASSIST with PERFORM", [](EditorState& s) { s.assist_open = s.perform_open = true; }, Page::perform,
       [](const EditorState& s) { EXPECT_FALSE(s.assist_open); }},
      {"MODULATION with ASSIST", [](EditorState& s) { s.modulation_open = s.graph_editor_open = s.assist_open = true; },
       Page::assist, [](const EditorState& s) { EXPECT_FALSE(s.modulation_open || s.graph_editor_open); }},
      {"PERFORM with MATCH", [](EditorState& s) { s.perform_open = s.match_open = true; }, Page::perform,
       [](const EditorState& s) { EXPECT_TRUE(s.perform_open && s.match_open); }},
      {"SETTINGS over PERFORM", [](EditorState& s) { s.settings_open = s.perform_open = true; }, Page::settings,
       [](const EditorState& s) { EXPECT_FALSE(s.perform_open); }},
      {"nothing", [](EditorState&) {}, Page::main_view, [](const EditorState&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorState s;
    c.open(s);
    resolve_page_flags(s);
    EXPECT_EQ(choose_page(s), c.drawn);
    c.check(s);
  }
}

TEST_F(FrameRules, HistoryOverAListeningMatchSwitchesTheTapOff) {
  st->match_open = true;
  // The state's mirror and the shared tap must both say 2 for MATCH to count as listening.
  st->tap_mirror = 2;
  analysis().analysis_tap = 2;
  analysis().analysis_requests = 5;
  analysis().analysis_count = 41;
  st->history_open = true;
  resolve_page_flags(*st);
  EXPECT_FALSE(st->match_open);
  EXPECT_EQ(analysis().analysis_tap.load(), 0);
  // Switching off counts as one more request, 5 to 6, and the publication count of 41 is
  // remembered in last_publication.
  EXPECT_EQ(analysis().analysis_requests.load(), 6u);
  EXPECT_EQ(st->tap_mirror, 0);
  EXPECT_EQ(st->last_publication, 41u);
  // MATCH closed without listening leaves the analyzer alone.
  st->match_open = true;
  // history_open is still set, so this call closes MATCH again, but the mirror is already 0 and no
  // further request is made.
  resolve_page_flags(*st);
  EXPECT_EQ(analysis().analysis_requests.load(), 6u);
}

TEST_F(FrameRules, ScopesAreTheStoredNumbers) {
  // The expected numbers are written out, so a changed page order or formula fails here instead of
  // silently giving other scopes.
  EXPECT_EQ(action_scope(Page::custom_colors), 1000020u);
  EXPECT_EQ(action_scope(Page::settings), 2000023u);
  EXPECT_EQ(action_scope(Page::graph_request), 8000041u);
  EXPECT_EQ(action_scope(Page::match), 11000050u);
  EXPECT_EQ(action_scope(Page::main_view), 17u);
  EXPECT_EQ(kQuickViewScope, 7000784000u);
  EXPECT_EQ(section_scope(SectionKind::tune, std::nullopt), 7000023776u);
  EXPECT_EQ(section_scope(SectionKind::delay, CopyRef{5, 1}), 7004469908u);
}

TEST_F(FrameRules, CopyDrawnOnlyWhenItIsTheSelectedPagesAndExists) {
  EditorState s;
  s.section = SectionKind::delay;
  EXPECT_FALSE(copy_to_draw(s, 4));
  // The first number is the copyable kind and the second the copy. Kind 5 belongs to the delay
  // page, so copy 1 is returned while that section is shown and more than one copy set exists.
  s.editing_copy = CopyRef{5, 1};
  EXPECT_EQ(copy_to_draw(s, 4), std::optional<std::uint8_t>(1));
  EXPECT_FALSE(copy_to_draw(s, 1));  // not below the number of copy sets
  s.section = SectionKind::reverb;   // another kind's page
  EXPECT_FALSE(copy_to_draw(s, 4));
  s.editing_copy = CopyRef{9, 0};  // no such copyable kind
  EXPECT_FALSE(copy_to_draw(s, 4));
}

TEST_F(FrameRules, SectionCopiesAnswerFromTheStoredList) {
  st->field("section-copies")->write("[[5,1],[0,3]]");
  EXPECT_TRUE(has_section_copy(*st, 5, 1));
  EXPECT_TRUE(has_section_copy(*st, 0, 3));
  // Both numbers of a pair must match: kind 5 is in the list, but only with copy 1.
  EXPECT_FALSE(has_section_copy(*st, 5, 0));
  // Valid JSON of the wrong shape reads as a list without copies.
  st->field("section-copies")->write("{\"not\":\"a list\"}");
  EXPECT_FALSE(has_section_copy(*st, 5, 1));
}

TEST_F(FrameRules, OnlyTheSelectedCopysHistoryIsViewed) {
  st->editing_copy = CopyRef{5, 2};
  mark_viewed_copy_histories(*st);
  for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(inst->shared->copy_histories[n]->active.load(), n == 2 ? 1 : 0);
  st->editing_copy.reset();
  // Clearing the selection does not touch the flags by itself; this call is what sets copy 2's
  // history back to 0.
  mark_viewed_copy_histories(*st);
  for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(inst->shared->copy_histories[n]->active.load(), 0);
}

TEST_F(FrameRules, TourStartsOnACleanWindowButKeepsMatchAndMidiMap) {
  EditorState s;
  s.presets_open = s.settings_open = s.history_open = s.assist_open = s.mixer_open = s.perform_open = true;
  s.quick_view = s.mic_modeler_open = s.macros_open = s.custom_colors_open = s.modulation_open = true;
  s.graph_editor_open = s.match_open = s.midi_map_mode = true;
  s.tour_substate = 3;
  start_tour(s);
  EXPECT_EQ(s.tour_position, std::optional<std::uint32_t>(0));
  EXPECT_EQ(s.tour_substate, 0);
  // MATCH is drawn although many other flags were set, because start_tour has cleared the pages
  // that would come before it.
  EXPECT_EQ(choose_page(s), Page::match);
  EXPECT_FALSE(s.presets_open || s.settings_open || s.history_open || s.assist_open || s.mixer_open || s.perform_open ||
               s.quick_view || s.mic_modeler_open || s.macros_open || s.custom_colors_open || s.modulation_open ||
               s.graph_editor_open);
  EXPECT_TRUE(s.midi_map_mode);
}

TEST_F(FrameRules, GraphEditorOpensModulationOverEveryPageAndMidiMapStays) {
  EditorState s;
  s.presets_open = s.settings_open = s.history_open = s.assist_open = s.mixer_open = s.perform_open = true;
  s.macros_open = s.custom_colors_open = s.graph_editor_open = s.match_open = s.midi_map_mode = true;
  // Unlike the tour, this entry closes MATCH as well.
  frame_entries(s).open_graph_editor(s, GraphTarget::lfo(0));
  resolve_page_flags(s);
  EXPECT_EQ(choose_page(s), Page::modulation);
  // Comparing the whole bit set with a single bit shows that the other pages were really closed,
  // not just covered by MODULATION.
  EXPECT_EQ(open_pages(s), page_bit(Page::modulation));
  EXPECT_TRUE(s.midi_map_mode);
  // Any covering page opened later closes it again.
  open_page(s, Page::history);
  resolve_page_flags(s);
  EXPECT_EQ(open_pages(s), page_bit(Page::history));
}

TEST(StatusLine, ChoosesHintSoloUpdateThenChain) {
  const std::optional<UpdateNotice> notice = UpdateNotice{"0.58.0", "N"};
  struct Case {
    std::string_view hint;
    bool solo;
    std::optional<UpdateNotice> notice;
    StatusKind kind;
    std::string text;
    Slot colour;
  };
  // Each group of cases drops the input that won before it: first the hint, then the solo, then
  // the notice, until only the chain is left. A notice with an empty note ends its first sentence
  // after "available" and leaves out the colon and the separator dot.
  const Case cases[] = {
      {"Hovered knob", true, notice, StatusKind::hint, "Hovered knob", Slot::text_dim},
      {"", true, notice, StatusKind::solo,
       "SOLO EQ + TUNE: you hear only the soloed section(s). Click SOLO again to hear the full chain.",
       Slot::highlight},
      {"", false, notice, StatusKind::update,
       "CT KAVO 0.58.0 is available: N  \u00B7  Click here to get it from My purchases.", Slot::accent2},
      {"", false, UpdateNotice{"0.58.0", ""}, StatusKind::update,
       "CT KAVO 0.58.0 is available. Click here to get it from My purchases.", Slot::accent2},
      {"", false, std::nullopt, StatusKind::idle,
       "CT KAVO v0.57.0 \u00B7 Corvane Tide Kavo \u00B7 chain: cleanup > EQ > limiter", Slot::text_dim},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const StatusLine line = status_line_text(c.hint, c.solo, "EQ + TUNE", c.notice, "cleanup > EQ > limiter");
    EXPECT_EQ(line.kind, c.kind);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(status_colour(line.kind, line.text), c.colour);
  }
  // A solo whose bits name no section still reads as the SOLO line, with no names in it.
  EXPECT_EQ(status_line_text("", true, "", std::nullopt, "").text,
            "SOLO : you hear only the soloed section(s). Click SOLO again to hear the full chain.");
}

// Seven points a code point, so widths follow characters rather than bytes.
class CodePointMeasure final : public TextMeasure {
 public:
  TextSize measure(std::string_view text, FontId font) const override {
    float n = 0.0f;
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 and they
    // are skipped. A two-byte character therefore counts once and is 7 points wide, not 14.
    for (char ch : text) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1.0f : 0.0f;
    return {7.0f * n, font.size};
  }
};

TEST(StatusLine, CutKeepsWholeCharactersAndAnEllipsis) {
  const CodePointMeasure m;
  const FontId f{kStatusTextSize};
  const float available = 1240.0f - 28.0f;
  const std::string long_text(300, 'x');
  const std::string cut = cut_status_text(m, long_text, f, available);
  // floor(300 * 1212 / 2100) - 2 = 171 characters, then the ellipsis.
  EXPECT_EQ(cut, std::string(171, 'x') + "\u2026");
  // Four characters take 28 of the 1212 points, so the text comes back whole and without an
  // ellipsis.
  EXPECT_EQ(cut_status_text(m, "fits", f, available), "fits");
  // Two-byte characters: the cut falls between them, never inside one.
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "\u00E9";
  const std::string cut2 = cut_status_text(m, accents, f, available);
  // 171 characters of two bytes and the three-byte ellipsis make 345 bytes.
  EXPECT_EQ(cut2.size(), 171u * 2 + 3);
  EXPECT_EQ(cut2.substr(0, 4), "\u00E9\u00E9");
  // No room at all leaves only the ellipsis.
  EXPECT_EQ(cut_status_text(m, long_text, f, 0.0f), "\u2026");
}

TEST(TopBarRules, MarqueeRestsThenMovesAtTwentyTwoPointsASecond) {
  const float w = 400.0f;
  // The text travels its own width plus a gap of 48 points at 22 points a second, after a rest of
  // 2 s: 448 / 22 + 2 is about 22.36 s.
  const double period = (400.0 + 48.0) / 22.0 + 2.0;
  EXPECT_DOUBLE_EQ(marquee_period(w), period);
  EXPECT_EQ(marquee_shift(0.0, w), 0.0f);
  EXPECT_EQ(marquee_shift(1.99, w), 0.0f);
  // At 3 s the marquee has moved for one second after the rest, hence 22 points.
  EXPECT_NEAR(marquee_shift(3.0, w), 22.0f, 1e-3f);
  // Just before the period ends the shift is close to the full 448 points; after that it starts
  // again from 0.
  EXPECT_NEAR(marquee_shift(period - 0.001, w), w + 48.0f, 0.1f);
  // One period on, the same place.
  EXPECT_NEAR(marquee_shift(period + 3.0, w), 22.0f, 1e-3f);
  // A time that is not a number leaves the text at rest.
  EXPECT_EQ(marquee_shift(std::nan(""), w), 0.0f);
}

TEST(TopBarRules, CategoryOfTheNameWithoutItsStars) {
  EXPECT_EQ(category_label("My Own Voice*"), "USER");
  EXPECT_EQ(category_label("My Own Voice"), "USER");
  EXPECT_EQ(category_label(""), "USER");
  // The row is taken from the table itself, so the test does not depend on a particular preset
  // name or category.
  const presets::FactoryPreset& row = presets::factory_presets()[1];
  std::string upper;
  // std::toupper is undefined for negative values other than EOF, which a plain char may hold,
  // hence the cast.
  for (char ch : row.category) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // Both stars must be removed for the name to match its row; a name without a row would read as
  // USER.
  EXPECT_EQ(category_label(std::string(row.name) + "**"), upper);
  EXPECT_EQ(category_label(row.name), upper);
}

TEST(TopBarRules, UndoAndRedoTargets) {
  using Pos = std::optional<std::size_t>;
  EXPECT_EQ(undo_target(std::nullopt, 0), Pos());
  // No position means that no step back has been taken yet, so with five entries the first undo
  // goes to the last one, index 4. From index 0 there is nothing older.
  EXPECT_EQ(undo_target(std::nullopt, 5), Pos(4));
  EXPECT_EQ(undo_target(Pos(0), 5), Pos());
  EXPECT_EQ(undo_target(Pos(3), 5), Pos(2));
  EXPECT_EQ(redo_target(std::nullopt), Pos());
  // redo_target is given no entry count, so it cannot tell by itself whether position 4 exists.
  EXPECT_EQ(redo_target(Pos(3)), Pos(4));
  EXPECT_TRUE(midi_map_fits(0.0f, 40.5f));
  // A space of exactly 40 is not enough; the limit itself is excluded.
  EXPECT_FALSE(midi_map_fits(0.0f, 40.0f));
}

}  // namespace
}  // namespace kavo::editor
