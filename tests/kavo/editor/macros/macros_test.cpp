// The macros on the real parameter set: the link hook's FROM and TO and when it gives up, the
// list the strip and the MACROS page show and when the page stores it, the strip's knobs and
// buttons, the link bar, and stored lists that are poisoned, short, long or name no parameter.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/macros/macros_page.h"
#include "kavo/editor/macros/macros_rules.h"
#include "kavo/editor/macros/macros_state.h"
#include "kavo/editor/page_rules.h"
#include "kavo/presets/ab_records.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using presets::MacroDef;
using presets::MacroTarget;
using Type = ctclap::QueuedParamEvent::Type;

// Where the INPUT panel puts the strip, and the middle area the pages get.
constexpr StoredRect kStrip{22, 276, 124, 534};
constexpr StoredRect kMiddle{144, 86, 1032, 920};
// The first macro's knob centre and its percentage.
const ImVec2 kKnob0{47.5f, 314.0f};
const ImVec2 kPercent0{47.5f, 349.0f};

// An exception thrown inside edit marks the cell as poisoned instead of reaching the test. This is
// how the tests get a list that can no longer be read.
void poison(FieldCell* cell) {
  cell->edit([](std::string&) { throw 1; });
  ASSERT_TRUE(cell->poisoned());
}

// Builds macros that have a name and no targets.
std::vector<MacroDef> named(std::initializer_list<const char*> names) {
  std::vector<MacroDef> out;
  for (const char* n : names) out.push_back(MacroDef{n, {}});
  return out;
}

struct Macros : ::testing::Test {
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st = inst.open();

  void store(const std::vector<MacroDef>& list) { ASSERT_TRUE(store_macros(*st, list)); }
  // A list that cannot be read is reported as a failure but comes back empty, so the calling test
  // goes on.
  std::vector<MacroDef> stored() const {
    auto list = st->read_field<std::vector<MacroDef>>("macros");
    EXPECT_TRUE(list.has_value());
    return list.value_or(std::vector<MacroDef>{});
  }
  // The stored text itself, for checks that nothing was written: an equal list written again in
  // another form would still show up as a difference.
  std::string raw() const { return st->field("macros")->read(); }
  // Returned by reference, so a test starts or ends linking by assigning to it.
  std::optional<std::size_t>& link_target() { return page_state<MacrosState>(*st).link_target; }
  ctclap::Param& param(std::string_view id) { return inst.param(id); }

  ctui::Headless strip() {
    return kavo_test::page_canvas(st, [this](ctui::Frame& f) { macro_strip(PageCall{f, inst.setter, *st, kStrip}); });
  }
  ctui::Headless page() {
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& f) {
          // The panel appears only while MACROS is open, but the link bar is called in both states
          // and has to hide itself.
          if (st->macros_open) macros_panel(PageCall{f, inst.setter, *st, kMiddle});
          macro_link_bar(PageCall{f, inst.setter, *st, kMiddle});
        },
        kavo_test::PageCanvas{.count_frames = true});
  }
  // Clicks into the name field showing `name` and types `text` there.
  void rename(ctui::Headless& h, std::string_view name, std::string_view text) {
    // The field is found by the text painted on screen, so a test does not depend on the page's
    // layout.
    const auto at = h.find(name);
    ASSERT_TRUE(at.has_value()) << name;
    h.click((at->min.x + at->max.x) * 0.5f, (at->min.y + at->max.y) * 0.5f);
    // The old name is not selected first, so the typed letter may join it rather than replace it.
    // Callers therefore test for the letter or for a changed name, not for an exact one.
    h.type(text);
    h.frames(2);
  }
};

// ---- the link hook ------------------------------------------------------------------------------

TEST_F(Macros, LinkHookTakesFromWhereTheControlIsAndToThreeTenthsAway) {
  struct Case {
    double at;
    float from, to;
  };
  // "tmix" runs 0..100 %: above 0.7 TO goes down, at 0.7 exactly it still goes up.
  const std::vector<Case> cases{{0.8, 80.0f, 50.0f}, {0.7, 70.0f, 100.0f}, {0.0, 0.0f, 30.0f}, {1.0, 100.0f, 70.0f}};
  for (const Case& c : cases) {
    store(presets::default_macros());
    param("tmix").set_normalized(c.at);
    st->macros_open = false;
    link_target() = 0;
    macro_link_hook(*st, param("tmix"));
    const MacroDef m = stored()[0];
    // The first default macro has four targets, so the new one is the fifth and goes to the end.
    ASSERT_EQ(m.targets.size(), 5u) << c.at;
    EXPECT_EQ(m.targets.back().id, "tmix");
    EXPECT_NEAR(m.targets.back().from, c.from, 1e-3f) << c.at;
    EXPECT_NEAR(m.targets.back().to, c.to, 1e-3f) << c.at;
    EXPECT_FALSE(link_target().has_value()) << "an accepted knob ends linking";
    EXPECT_TRUE(st->macros_open) << "and MACROS opens again";
  }
  // The chat line uses the macro's name and the parameter's display name, not the id "tmix".
  EXPECT_EQ(st->assistant_chat.back().text, "SPACE now moves Tune Mix.");
}

TEST_F(Macros, LinkHookIgnoresMacroKnobsKeepsOneTargetAndEndsPastTheList) {
  store(presets::default_macros());
  const auto chat = st->assistant_chat.size();
  // Without a link pending nothing happens.
  macro_link_hook(*st, param("tmix"));
  EXPECT_EQ(stored()[0].targets.size(), 4u);

  // A macro knob is not a target: linking goes on.
  link_target() = 0;
  // The hook tells three outcomes apart: a macro knob is ignored and linking waits on, a control
  // already linked adds nothing but ends linking, and a new control is added.
  macro_link_hook(*st, param("mac2"));
  EXPECT_EQ(link_target(), 0u);
  EXPECT_EQ(stored()[0].targets.size(), 4u);
  EXPECT_FALSE(st->macros_open);

  // Linking "rev" (already SPACE's first target) adds nothing, but ends linking.
  macro_link_hook(*st, param("rev"));
  EXPECT_EQ(stored()[0].targets.size(), 4u);
  EXPECT_FALSE(link_target().has_value());
  EXPECT_TRUE(st->macros_open);
  EXPECT_EQ(st->assistant_chat.size(), chat) << "no line for a control already linked";

  // A target past the stored list adds nothing anywhere and ends linking.
  store(named({"A", "B", "C", "D", "E"}));
  const std::string before = raw();
  // The pages show eight macros even for a list of five, so a link can point at one that is not
  // stored yet. The hook must not write then, but it still has to end linking and reopen the page.
  link_target() = 6;
  st->macros_open = false;
  macro_link_hook(*st, param("tmix"));
  EXPECT_EQ(raw(), before);
  EXPECT_FALSE(link_target().has_value());
  EXPECT_TRUE(st->macros_open);

  // A poisoned list: nothing added, linking still ends.
  poison(st->field("macros"));
  // Ending the link even when nothing can be stored keeps the editor from being stuck in linking
  // mode.
  link_target() = 0;
  macro_link_hook(*st, param("tmix"));
  EXPECT_FALSE(link_target().has_value());
}

TEST_F(Macros, ARotaryKnobTouchedWhileLinkingIsLinkedAndItsDragEnds) {
  // A click and a drag both count as touching the knob; each has to link it once.
  for (const bool drag : {false, true}) {
    store(presets::default_macros());
    st->macros_open = false;
    link_target() = 5;
    inst.events();
    auto h = kavo_test::page_canvas(st, [this](ctui::Frame& f) {
      // As in the editor, the page takes the knob's place once linking has finished. In the drag
      // case the knob is therefore no longer drawn while the button is still down.
      if (st->macros_open) {
        macros_panel(PageCall{f, inst.setter, *st, kMiddle});
        return;
      }
      // From this corner the body centre lies 41 across and 36 down, so the pointer at (341, 340)
      // lands on the body.
      ImGui::SetCursorScreenPos(ImVec2(300, 300));
      sync_knob(inst.setter, *st, param("tmix"), "MIX", 1.0f, Colour{255, 255, 255, 255});
    });
    h.frames(2);
    if (drag) {
      h.drag(ImVec2(341, 340), ImVec2(341, 300));
    } else {
      h.click(341, 340);
    }
    h.frames(2);
    const MacroDef echo = stored()[5];
    // The sixth default macro starts with two targets. Three means the knob was added once,
    // although a drag moves it in several frames.
    ASSERT_EQ(echo.targets.size(), 3u) << drag;
    EXPECT_EQ(echo.targets.back().id, "tmix");
    EXPECT_EQ(st->assistant_chat.back().text, "ECHO now moves Tune Mix.");
    EXPECT_TRUE(st->macros_open);
    // Every gesture the knob began has ended, though the page hid it mid-drag.
    int open = 0;
    // Each Begin adds one and each End takes one away, so a sum of 0 means that no gesture is left
    // open. A host would otherwise go on treating the parameter as held.
    for (const auto& e : inst.events()) open += e.type == Type::Begin ? 1 : e.type == Type::End ? -1 : 0;
    EXPECT_EQ(open, 0) << drag;
  }
}

// ---- the list the strip and the page show -------------------------------------------------------

TEST_F(Macros, AShortListShowsEightAndIsStoredAsEightOnlyAfterARealEdit) {
  // Five stored macros are filled up to eight for display, with names made from their position.
  auto list = named({"ONE", "TWO", "THREE", "FOUR", "FIVE"});
  list[0].targets.push_back({"tmix", 10.0f, 20.0f});
  store(list);
  const std::string before = raw();
  auto s = strip();
  s.frames(2);
  for (const char* name : {"ONE", "FIVE", "MACRO 6", "MACRO 7", "MACRO 8"}) EXPECT_TRUE(s.shows(name)) << name;

  st->macros_open = true;
  auto h = page();
  h.frames(4);
  EXPECT_TRUE(h.shows("MACRO 8"));
  // The filled-up list exists just for display. Drawing the page must not store it, or opening
  // MACROS would already change the user's data.
  EXPECT_EQ(raw(), before) << "looking stores nothing";

  rename(h, "TWO", "X");
  const auto after = stored();
  // The first real edit writes the full eight, placeholders included, while the names and targets
  // that were there before stay.
  ASSERT_EQ(after.size(), 8u);
  EXPECT_NE(after[1].name.find('X'), std::string::npos) << after[1].name;
  EXPECT_EQ(after[5].name, "MACRO 6");
  EXPECT_EQ(after[7].name, "MACRO 8");
  EXPECT_TRUE(after[7].targets.empty());
  EXPECT_EQ(after[0].targets.size(), 1u);
}

TEST_F(Macros, ALongListShowsEightAndKeepsTheRestThroughAnEdit) {
  auto list = named({"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "NINTH", "TENTH"});
  // The hidden tenth macro gets a target, so the test can tell a kept entry from one rebuilt by
  // name alone.
  list[9].targets.push_back({"rev", 1.0f, 2.0f});
  store(list);
  auto s = strip();
  s.frames(2);
  EXPECT_TRUE(s.shows("M8"));
  EXPECT_FALSE(s.shows("NINTH"));
  st->macros_open = true;
  auto h = page();
  h.frames(3);
  EXPECT_FALSE(h.shows("NINTH"));
  rename(h, "M3", "Z");
  const auto after = stored();
  // The edit must change one entry of the stored ten. Writing back just the eight on display would
  // lose NINTH and TENTH.
  ASSERT_EQ(after.size(), 10u);
  EXPECT_NE(after[2].name, "M3");
  EXPECT_EQ(after[8].name, "NINTH");
  EXPECT_EQ(after[9].name, "TENTH");
  ASSERT_EQ(after[9].targets.size(), 1u);
  EXPECT_EQ(after[9].targets[0].id, "rev");
}

TEST_F(Macros, TargetsNamingNoParameterAreHiddenAndKept) {
  auto list = presets::default_macros();
  // An id that matches no parameter stands beside one that does; the page lists only the second.
  list[0].targets = {{"no_such_knob", 1.0f, 2.0f}, {"tmix", 10.0f, 90.0f}};
  store(list);
  st->macros_open = true;
  auto h = page();
  h.frames(3);
  EXPECT_TRUE(h.shows("Tune Mix"));
  EXPECT_FALSE(h.shows("no_such_knob"));
  EXPECT_TRUE(h.shows("FROM"));
  EXPECT_TRUE(h.shows("TO"));
  // Renaming a different macro rewrites the whole list, which would lose the hidden target if the
  // page stored just what it shows.
  rename(h, "GRIT", "Y");
  const auto after = stored();
  ASSERT_EQ(after[0].targets.size(), 2u);
  EXPECT_EQ(after[0].targets[0].id, "no_such_knob");
  EXPECT_NE(after[1].name, "GRIT");
}

TEST_F(Macros, AListThatCannotBeReadShowsPlaceholdersAndIsNeverWritten) {
  struct Case {
    const char* what;
    bool poisoned;
    const char* text;
  };
  // The two ways to be unreadable are a poisoned cell and valid JSON that holds an object where a
  // list is expected.
  const std::vector<Case> cases{{"poisoned", true, nullptr}, {"wrong shape", false, R"({"name":"SPACE"})"}};
  for (const Case& c : cases) {
    // New fields for each case, and the state is opened again on them, so damage from the first
    // case does not reach the second.
    inst.fields = std::make_unique<VocalFields>();
    st = inst.open();
    FieldCell* cell = st->field("macros");
    if (c.text != nullptr) cell->write(c.text);
    // The text is taken before poisoning, so there is something to compare with at the end.
    const std::string before = cell->read();
    if (c.poisoned) poison(cell);
    auto s = strip();
    s.frames(2);
    EXPECT_TRUE(s.shows("MACRO 1")) << c.what;
    EXPECT_TRUE(s.shows("MACRO 8")) << c.what;
    st->macros_open = true;
    auto h = page();
    h.frames(3);
    EXPECT_TRUE(h.shows("Nothing linked yet.")) << c.what;
    // Both a rename on the page and a finished link are tried, since either would normally store
    // the list.
    rename(h, "MACRO 2", "Q");
    link_target() = 0;
    macro_link_hook(*st, param("tmix"));
    if (c.poisoned) {
      // Restoring the defaults is refused as well when the cell is poisoned, and the attempt does
      // not clear the poison.
      EXPECT_FALSE(restore_default_macros(*st)) << c.what;
      EXPECT_TRUE(cell->poisoned());
      // The poison is lifted just for the final comparison with the text saved earlier.
      cell->clear_poison();
    }
    EXPECT_EQ(cell->read(), before) << c.what;
  }
}

TEST_F(Macros, DefaultsWhileLinkingReplaceTheListAndKeepTheLink) {
  store(named({"A", "B"}));
  st->macros_open = true;
  link_target() = 1;  // the page was opened again by hand while B links
  auto h = page();
  h.frames(2);
  const auto defaults = h.find("DEFAULTS");
  ASSERT_TRUE(defaults.has_value());
  h.click((defaults->min.x + defaults->max.x) * 0.5f, (defaults->min.y + defaults->max.y) * 0.5f);
  h.frames(1);
  EXPECT_FALSE(macros_differ(stored(), presets::default_macros()));
  // The link is an index and not a name, so it stays at 1 and now points at the second default
  // macro.
  EXPECT_EQ(link_target(), 1u);
  EXPECT_TRUE(st->macros_open);
  const auto close = h.find("CLOSE");
  ASSERT_TRUE(close.has_value());
  h.click((close->min.x + close->max.x) * 0.5f, (close->min.y + close->max.y) * 0.5f);
  // CLOSE ends linking together with the page, while DEFAULTS leaves both as they are.
  EXPECT_FALSE(link_target().has_value());
  EXPECT_FALSE(st->macros_open);
}

TEST_F(Macros, LinkAControlClosesThePageAndAgainStopsLinking) {
  store(presets::default_macros());
  st->macros_open = true;
  auto h = page();
  h.frames(2);
  auto link = h.find("LINK A CONTROL");
  ASSERT_TRUE(link.has_value());
  h.click((link->min.x + link->max.x) * 0.5f, (link->min.y + link->max.y) * 0.5f);
  h.frames(1);
  // The page starts with the first macro selected, so that is the one linked. The page closes
  // itself to give access to the knobs.
  EXPECT_EQ(link_target(), 0u);
  EXPECT_FALSE(st->macros_open);
  // Opened again by hand, the page shows the macro linking; its button stops it.
  st->macros_open = true;
  h.frames(2);
  // The same button carries another text while linking, so it has to be found again before the
  // click.
  link = h.find("LINKING: MOVE ANY KNOB\u2026");
  ASSERT_TRUE(link.has_value());
  h.click((link->min.x + link->max.x) * 0.5f, (link->min.y + link->max.y) * 0.5f);
  h.frames(1);
  EXPECT_FALSE(link_target().has_value());
  // Stopping from the button keeps the page open; the user is already where linking would have
  // returned them.
  EXPECT_TRUE(st->macros_open);
}

// ---- the strip ----------------------------------------------------------------------------------

TEST_F(Macros, StripNamesShowEightCharactersAndTheHoverAll) {
  auto list = presets::default_macros();
  list[0].name = "SUPERLONGNAME";
  store(list);
  auto s = strip();
  s.move(kKnob0.x, kKnob0.y);
  s.frames(2);
  EXPECT_TRUE(s.shows("SUPERLON"));
  EXPECT_FALSE(s.shows("SUPERLONG"));
  // rfind from position 0 compares only the start of the line, so the rest of the hint may change
  // without breaking the test.
  EXPECT_EQ(st->help_line.rfind("SUPERLONGNAME: moves 4 controls at once \u00b7 drag", 0), 0u) << st->help_line;
  struct Case {
    const char* name;
    const char* label;
  };
  // Characters, not bytes: a name of accented letters keeps eight of them.
  const std::vector<Case> cases{
      {"SUPERLONGNAME", "SUPERLON"},
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"},
      {"EXACTLY8", "EXACTLY8"},
      {"", ""}};
  // Eight accented letters take 16 bytes in UTF-8, so a cut after eight bytes would keep four of
  // them. Short and empty names come back unchanged.
  for (const Case& c : cases) EXPECT_EQ(strip_label(c.name), c.label) << c.name;
}

TEST_F(Macros, StripKnobDragsDoubleClicksAndTypes) {
  store(presets::default_macros());
  ctclap::Param& mac1 = param("mac1");
  auto s = strip();
  s.frames(2);
  // Up 50 points: +0.3, in one gesture.
  s.drag(kKnob0, ImVec2(kKnob0.x, kKnob0.y - 50.0f));
  // 50 points for 0.3 means 0.006 per point.
  EXPECT_NEAR(mac1.normalized(), 0.3, 1e-3);
  EXPECT_TRUE(s.shows("30%"));
  auto events = inst.events();
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front().type, Type::Begin);
  EXPECT_EQ(events.back().type, Type::End);

  // A double-click on the knob sets 0 % as one gesture.
  s.double_click(kKnob0.x, kKnob0.y);
  s.frames(1);
  EXPECT_EQ(mac1.normalized(), 0.0);
  events = inst.events();
  // Exactly three events: both clicks together make one gesture with one value, not one gesture
  // per click.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, Type::Begin);
  EXPECT_EQ(events[1].type, Type::Value);
  EXPECT_EQ(events[1].id, "mac1");
  EXPECT_EQ(events[2].type, Type::End);

  // A double-click on the percentage starts typing; Enter sets it.
  s.double_click(kPercent0.x, kPercent0.y);
  s.frames(2);
  ASSERT_TRUE(st->value_entry.has_value());
  // Ctrl+A selects the old text, so "45" replaces it instead of being added to it.
  s.key(ctui::Key::a, ctui::Mods{.ctrl = true});
  s.type("45");
  s.key(ctui::Key::enter);
  s.frames(1);
  EXPECT_NEAR(mac1.normalized(), 0.45, 1e-3);
}

TEST_F(Macros, EditTogglesMacrosAndModTogglesModulation) {
  auto s = strip();
  s.frames(2);
  const auto edit = s.find("EDIT");
  const auto mod = s.find("MOD");
  ASSERT_TRUE(edit && mod);
  // The button positions are read once and used again; this relies on the strip staying in place
  // when pages open and close.
  const auto click = [&](const ctui::PaintedText& t) {
    s.click((t.min.x + t.max.x) * 0.5f, (t.min.y + t.max.y) * 0.5f);
    s.frames(1);
  };
  // Five pages are opened so that the test can tell the four that EDIT closes from PERFORM, which
  // it leaves open.
  st->presets_open = st->settings_open = st->history_open = st->mixer_open = st->perform_open = true;
  click(*edit);
  EXPECT_TRUE(st->macros_open);
  EXPECT_FALSE(st->presets_open || st->settings_open || st->history_open || st->mixer_open);
  EXPECT_TRUE(st->perform_open) << "EDIT closes only the four pages it names";
  st->presets_open = true;
  click(*edit);
  EXPECT_FALSE(st->macros_open);
  EXPECT_FALSE(st->presets_open) << "closing MACROS closes them too";

  st->macros_open = st->assist_open = st->match_open = st->graph_editor_open = true;
  click(*mod);
  EXPECT_TRUE(st->modulation_open);
  // open_pages is a bit set, so equality with one bit means that MODULATION is open and the other
  // pages it covers are closed.
  EXPECT_EQ(open_pages(*st), page_bit(Page::modulation)) << "MOD opens MODULATION over every other page";
  click(*mod);
  EXPECT_FALSE(st->modulation_open);
  EXPECT_EQ(open_pages(*st), 0);
}

// ---- the link bar -------------------------------------------------------------------------------

TEST_F(Macros, LinkBarNamesTheMacroPulsesAndCancels) {
  auto list = presets::default_macros();
  // Stored in mixed case, to show that the bar puts the name in capitals.
  list[3].name = "Warm";
  store(list);
  link_target() = 3;
  auto h = page();
  h.frames(2);
  EXPECT_TRUE(h.shows("LINKING TO WARM: move the knob you want this macro to control"));
  EXPECT_EQ(macro_color(3, theme_palette()), (Colour{255, 110, 150, 255}));
  // Both start values lie outside the expected range, so the first sample replaces them. A
  // thousand steps of 1 ms cover one second, in which the width must reach both 1.5 and 2.5.
  float low = 9.0f, high = 0.0f;
  for (int i = 0; i <= 1000; ++i) {
    const float w = link_outline_width(i * 0.001);
    low = std::min(low, w);
    high = std::max(high, w);
  }
  EXPECT_NEAR(low, 1.5f, 1e-3f);
  EXPECT_NEAR(high, 2.5f, 1e-3f);

  // Hidden while MACROS is open.
  st->macros_open = true;
  h.frames(2);
  EXPECT_FALSE(h.shows("LINKING TO"));
  // Opening MACROS hides the bar but does not cancel: the link is still pending underneath.
  EXPECT_EQ(link_target(), 3u);

  // CANCEL ends linking and reopens MACROS; nothing was linked.
  st->macros_open = false;
  h.frames(2);
  // The text is checked first, so a failure tells a missing button from a click that lands in the
  // wrong place.
  ASSERT_TRUE(h.shows("CANCEL"));
  // CANCEL's rectangle: 100 to 8 points in from the bar's right end, 20 in from the area's.
  h.click(kMiddle.max_x - 20.0f - 54.0f, kMiddle.max_y - 27.0f);
  EXPECT_FALSE(link_target().has_value());
  EXPECT_TRUE(st->macros_open);

  // Escape does the same.
  st->macros_open = false;
  link_target() = 3;
  // One frame draws the bar before the key arrives, since the bar is what reacts to Escape.
  h.frames(1);
  h.key(ctui::Key::escape);
  h.frames(1);
  EXPECT_FALSE(link_target().has_value());
  EXPECT_TRUE(st->macros_open);
  // Neither way of cancelling has touched the stored list.
  EXPECT_FALSE(macros_differ(stored(), list));

  // A target past the stored list shows an empty name.
  store(named({"A"}));
  link_target() = 5;
  // The name is looked up in the stored list of one macro. Index 5 is past its end and gives an
  // empty text instead of a read beyond the list.
  EXPECT_EQ(linking_macro_name(*st), "");
}

}  // namespace
}  // namespace kavo::editor
