// The RACK page on the real parameter set: moves, swaps, presets, INIT and NONE as the rules
// write them, then the page drawn headless and clicked where a user clicks: the cards, the
// preset row, the browser, dragging a card and the HOLD button.
#include "kavo/editor/pages/rack/rack_page.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "kavo/editor/edits.h"
#include "kavo/editor/pages/rack/rack_catalogue.h"
#include "kavo/editor/pages/rack/rack_page_state.h"
#include "kavo/editor/pages/rack/rack_rules.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor::rack {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;

// The page's area: below the browser (which stands 80..600), so card buttons stay reachable.
constexpr StoredRect kArea{10, 610, 1230, 950};
constexpr float kCardW = 400.0f;  // (1220 - 20) / 3
constexpr float kTop = 638.0f;    // y + 28

// Here i is the card's place on the shown page, from 0 to 2, not the slot number; card 1 starts at
// 10 + 410 = 420.
float card_x(std::size_t i) { return kArea.min_x + static_cast<float>(i) * (kCardW + 10.0f); }
// Centre of a button 170 wide that starts 57 into the card: 10 + 57 + 85 = 152 for card 0. The two
// step arrows are centred 13 points beyond its left and right edges.
ImVec2 preset_button(std::size_t i) { return ImVec2(card_x(i) + 57.0f + 85.0f, kTop + 50.0f); }
ImVec2 prev_button(std::size_t i) { return ImVec2(card_x(i) + 44.0f, kTop + 50.0f); }
ImVec2 next_button(std::size_t i) { return ImVec2(card_x(i) + 57.0f + 170.0f + 13.0f, kTop + 50.0f); }
ImVec2 handle(std::size_t i) { return ImVec2(card_x(i) + 15.0f, kTop + 30.0f); }
ImVec2 card_middle(std::size_t i) { return ImVec2(card_x(i) + kCardW * 0.5f, kTop + 200.0f); }
// The browser for a 1240 x 954 window: 280..960, 80..600.
constexpr float kPopX = 280.0f, kPopY = 80.0f;
// The centre of effect `kind`'s row in the browser's list, and of a preset's cell in its grid
// (columns 157 wide, 163 apart).
ImVec2 list_row(std::uint64_t kind) {
  // Effects count from 1 and the rows from 0, hence kind - 1. Flanger (1) is at y 80 + 34 + 9.5 =
  // 123.5, and each further row is 22 lower.
  return ImVec2(kPopX + 10.0f + 68.0f, kPopY + 34.0f + 22.0f * static_cast<float>(kind - 1) + 9.5f);
}
ImVec2 preset_cell(std::uint64_t kind, std::string_view name) {
  const auto sorted = rack_effect_presets(kind);
  // The grid follows the shown order, so the index must come from the sorted list and not the
  // stored one. Index 4 is column 1 of row 1, centred at (693.5, 203). An unknown name ends one
  // cell past the last preset.
  std::size_t n = 0;
  while (n < sorted.size() && sorted[n]->name != name) ++n;
  return ImVec2(kPopX + 172.0f + 163.0f * static_cast<float>(n % 3) + 78.5f,
                kPopY + 86.0f + 26.0f * static_cast<float>(n / 3) + 11.0f);
}

// Returns a reference, so an unknown name cannot be reported as null and throws instead, which
// fails the test that asked for it.
const RackEffectPreset& preset(std::uint64_t kind, std::string_view name) {
  for (const RackEffectPreset& p : rack_stored_presets(kind))
    if (p.name == name) return p;
  throw std::out_of_range(std::string(name));
}

// Fixture with a fresh editor instance per test. Tests prepare slots by writing parameters
// directly, then either call the rack functions or draw the page and click on it, and read the
// outcome from the parameters, the undo history, the chat and the help line.
class RackPage : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  void TearDown() override { UserFolder::TearDown(); }

  // Each frame draws the whole page into the fixed area from the live state, so a parameter set
  // between frames shows up in the next one. The lambda captures the fixture, which must therefore
  // outlive the canvas.
  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          // Runs inside the frame and ahead of the page, so that a test can plant ImGui storage
          // the page then reads in that same frame.
          if (before_page) before_page();
          rack_page(PageCall{frame, inst->setter, *st, kArea});
        },
        kavo_test::PageCanvas{.let_go_holds = true});
  }

  // Slot numbers count from 1 in this helper and those built on it, giving identifiers such as
  // "rka_3".
  ctclap::Param& param(std::string_view key, std::size_t n) { return inst->param(rack_slot_id(key, n)); }
  double plain(std::string_view key, std::size_t n) { return param(key, n).plain(); }
  void set(std::string_view key, std::size_t n, double v) { param(key, n).set_plain(v); }
  // Writes the kind, the six knobs and the mix, and leaves rkg and rko as they were; tests that
  // care about those two set them separately.
  void put(std::size_t n, std::uint64_t kind, std::string_view name) {
    const RackEffectPreset& p = preset(kind, name);
    set("rkk", n, static_cast<double>(kind));
    for (std::size_t i = 0; i < 6; ++i) set(kRackKnobKeys[i].id(), n, p.knobs[i]);
    set("rkm", n, p.mix);
  }
  std::string last_chat() const { return st->assistant_chat.empty() ? "" : st->assistant_chat.back().text; }
  // The events of each identifier, in order.
  std::map<std::string, std::vector<kavo_test::EditorInstance::Event>> events() {
    // Reading takes the queued events away, so each call reports only what happened since the last
    // one. Grouping by identifier keeps the order within a parameter and drops the order between
    // parameters.
    std::map<std::string, std::vector<kavo_test::EditorInstance::Event>> out;
    for (auto& e : inst->events()) out[e.id].push_back(e);
    return out;
  }
  static void expect_one_gesture(const std::vector<kavo_test::EditorInstance::Event>& ev) {
    // Guards the indexing below. In a helper, ASSERT returns from the helper only, and the calling
    // test goes on.
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].type, EventType::Begin);
    EXPECT_EQ(ev[1].type, EventType::Value);
    EXPECT_EQ(ev[2].type, EventType::End);
  }
  // The positions where `text` was painted, in drawing order.
  static std::vector<ImVec2> where(const ctui::Headless& ed, std::string_view text) {
    // Yields the centres of the painted boxes, which makes them usable as click targets.
    std::vector<ImVec2> out;
    for (const auto& p : ed.painted())
      if (p.text == text) out.push_back(ImVec2((p.min.x + p.max.x) * 0.5f, (p.min.y + p.max.y) * 0.5f));
    return out;
  }
  // Number of undo snapshots; tests compare it with an earlier reading because setting up may
  // already have left some.
  std::size_t steps() const { return st->history.snapshots.size(); }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  std::function<void()> before_page;
};

TEST_F(RackPage, DraggingSlotThreeOntoOneShiftsOneAndTwo) {
  put(1, 1, "Jet Sweep");
  put(2, 27, "Lush Vocal");
  put(3, 8, "Classic Stop");
  put(4, 21, "+6 dB");
  set("rkg", 3, 250.0);
  set("rko", 2, 0.0);
  // slot_values counts slots from 0 while put and set count from 1, so index 0 is slot 1. The
  // copies are taken before the move, which overwrites the slots.
  const std::vector<float> old1 = slot_values(*st, kRackSlotKeys, 0), old2 = slot_values(*st, kRackSlotKeys, 1),
                           old3 = slot_values(*st, kRackSlotKeys, 2), old4 = slot_values(*st, kRackSlotKeys, 3);
  // Discards the events queued by the setup, so that the gesture counts below see the move alone.
  inst->events();
  const std::size_t before = steps();
  // Zero-based again: slot 3 goes to slot 1, old slot 1 to 2 and old slot 2 to 3. A swap would
  // have left slot 2 in place.
  rack_move_slots(*st, inst->setter, 2, 0);
  EXPECT_EQ(slot_values(*st, kRackSlotKeys, 0), old3);
  EXPECT_EQ(slot_values(*st, kRackSlotKeys, 1), old1);
  EXPECT_EQ(slot_values(*st, kRackSlotKeys, 2), old2);
  EXPECT_EQ(slot_values(*st, kRackSlotKeys, 3), old4);
  // However many parameters the move writes, a single undo must bring all of them back.
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(last_chat(), "Moved rack slot 3 to slot 1.");
  const auto ev = events();
  // Each key in the three affected slots must get exactly one begin, value and end. A key without
  // events makes at() throw, which fails the test too.
  for (std::size_t n = 1; n <= 3; ++n)
    for (const ElementRef key : kRackSlotKeys) expect_one_gesture(ev.at(rack_slot_id(key.id(), n)));
  // Slot 4 lies outside the moved range, so not even a write of its unchanged value is allowed.
  for (const ElementRef key : kRackSlotKeys) EXPECT_EQ(ev.count(rack_slot_id(key.id(), 4)), 0u);

  const std::size_t chat = st->assistant_chat.size();
  // Moving a slot onto itself is a complete no-op: no chat line and no parameter events.
  rack_move_slots(*st, inst->setter, 1, 1);
  EXPECT_EQ(st->assistant_chat.size(), chat);
  EXPECT_TRUE(inst->events().empty());
}

TEST_F(RackPage, PresetApplySetsKindKnobsMixAndSwitchesAndSaysSo) {
  set("rkg", 1, 300.0);
  set("rko", 1, 0.0);
  // With the slot switch and the rack both off, the checks below prove that applying a preset
  // turns both on, so the choice is heard at once.
  inst->param("rk_on").set_plain(0.0);
  const std::size_t before = steps();
  apply_rack_preset(inst->setter, *st, 1, 1, preset(1, "Jet Sweep"));
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(plain("rkk", 1), 1.0);
  EXPECT_NEAR(plain("rka", 1), 0.1901, 1e-6);
  EXPECT_NEAR(plain("rkc", 1), 0.8684, 1e-6);
  EXPECT_NEAR(plain("rkm", 1), 50.0, 1e-4);
  EXPECT_EQ(plain("rko", 1), 1.0);
  EXPECT_EQ(inst->param("rk_on").plain(), 1.0);
  // A preset carries no value for rkg, so the 300 set beforehand has to survive.
  EXPECT_NEAR(plain("rkg", 1), 300.0, 1e-3);
  EXPECT_EQ(last_chat(),
            "Rack slot 1: Flanger \u00b7 \"Jet Sweep\" (Classic slow jet-plane sweep across the whole vocal)");
  const auto sorted = rack_effect_presets(1);
  // Round trip: the slot is read back from the parameters and must still fall within the matching
  // tolerance. The index belongs to the shown order, so the name is looked up in that same list.
  const auto match = rack_match_index(sorted, rack_slot_sound(*st, 1));
  ASSERT_TRUE(match);
  EXPECT_EQ(sorted[*match]->name, "Jet Sweep");
}

TEST_F(RackPage, InitAndNone) {
  put(4, 27, "Lush Vocal");
  set("rkg", 4, 400.0);
  set("rko", 4, 0.0);
  // Unlike a preset, INIT also resets rkg: the 400 set above returns to its default along with the
  // knobs and the mix. The slot's switch, off until now, comes on.
  rack_init_none(*st, inst->setter, 4, 27);
  for (std::string_view key : {"rka", "rkb", "rkc", "rkd", "rke", "rkf", "rkg", "rkm"})
    EXPECT_NEAR(param(key, 4).plain(), param(key, 4).default_plain(), 1e-4) << key;
  EXPECT_EQ(plain("rkk", 4), 27.0);
  EXPECT_EQ(plain("rko", 4), 1.0);
  EXPECT_EQ(inst->param("rk_on").plain(), 1.0);
  EXPECT_EQ(last_chat(), "Rack slot 4: Chorus at its defaults.");

  put(2, 1, "Jet Sweep");
  set("rko", 2, 0.0);
  // Kind 0 empties the slot. The knobs still go back to their defaults, but the switch stays off
  // as it was, since there is no effect to turn on.
  rack_init_none(*st, inst->setter, 2, 0);
  EXPECT_EQ(plain("rkk", 2), 0.0);
  EXPECT_EQ(plain("rko", 2), 0.0);
  EXPECT_NEAR(plain("rka", 2), 0.5, 1e-6);
  EXPECT_EQ(last_chat(), "Rack slot 2: emptied.");
}

TEST_F(RackPage, MissingParameterIsSkippedAndTheRestIsWritten) {
  // Removes the rows from the editor's list only. The instance keeps the parameters themselves, so
  // their values can still be read and checked.
  std::erase_if(st->param_list, [](const auto& row) { return row.first == "rka_3" || row.first == "rkk_2"; });
  set("rka", 3, 0.9);
  rack_init_none(*st, inst->setter, 3, 5);
  // The absent knob keeps its 0.9 while the kind next to it is written: one missing row must not
  // stop the others.
  EXPECT_NEAR(plain("rka", 3), 0.9, 1e-6);
  EXPECT_EQ(plain("rkk", 3), 5.0);
  EXPECT_EQ(last_chat(), "Rack slot 3: Haas at its defaults.");
  // A missing kind reads as empty.
  set("rkk", 2, 4.0);
  // The real parameter holds 4, but the editor cannot find it and falls back to 0, both here and
  // in the first entry of slot_values.
  EXPECT_EQ(rack_slot_kind(*st, 2), 0u);
  EXPECT_EQ(slot_values(*st, kRackSlotKeys, 1)[0], 0.0f);
}

TEST_F(RackPage, EmptyRackShowsThePageAndTheEmptyCards) {
  auto ed = canvas();
  ed.frames(2);
  // Painted text is matched with single spaces, although rack_other_page_list puts three around
  // each dot. The help line keeps its spacing untouched, so checks on it need the exact text.
  for (const char* text : {"SLOTS 1-3", "SLOTS 4-6", "OTHER PAGE:", "4: empty \u00b7 5: empty \u00b7 6: empty"})
    EXPECT_TRUE(ed.shows(text)) << text;
  // One hint per card on the page; empty cards have no preset row, hence no "PRESETS" text.
  EXPECT_EQ(where(ed, "Empty: pick an effect above").size(), 3u);
  EXPECT_FALSE(ed.shows("PRESETS"));
  ed.move(kArea.min_x + 90, kArea.min_y + 10);
  EXPECT_EQ(st->help_line, "Show rack slots 1-3 (used: - - -)");
  ed.click(kArea.min_x + 200, kArea.min_y + 10);
  // The page index counts from 0, so 1 means slots 4-6, and the list of the other page now names
  // slots 1-3.
  EXPECT_EQ(page_state<editor::RackPage>(*st).page, 1);
  EXPECT_TRUE(ed.shows("1: empty \u00b7 2: empty \u00b7 3: empty"));
}

TEST_F(RackPage, PresetRowStepsMatchesAndForgetsOnANudge) {
  set("rkk", 1, 1.0);
  auto ed = canvas();
  ed.frames(1);
  // The default knobs match no Flanger preset, so the button shows its neutral text.
  EXPECT_TRUE(ed.shows("PRESETS"));
  for (const char* text : {"Rate", "Depth", "Feedback", "Stereo", "Manual", "Tone", "Mix"}) EXPECT_TRUE(ed.shows(text));
  // With no match, ">" takes the first preset in the shown order; "<" from there wraps round to
  // the last one.
  ed.click(next_button(0).x, next_button(0).y);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("80s Pop Flange"));
  EXPECT_EQ(last_chat().rfind("Rack slot 1: Flanger \u00b7 \"80s Pop Flange\"", 0), 0u);
  ed.click(prev_button(0).x, prev_button(0).y);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Vintage Tape Flange"));

  // Steps around the matching tolerance: 0.0019 off keeps the name, and so does a changed rkg,
  // which is not part of the comparison. At 0.002 the name is dropped.
  const double a = plain("rka", 1);
  set("rka", 1, a + 0.0019);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Vintage Tape Flange"));
  set("rkg", 1, 500.0);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Vintage Tape Flange"));
  set("rka", 1, a + 0.002);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("PRESETS"));
  // No match: "<" takes the last preset.
  ed.click(prev_button(0).x, prev_button(0).y);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Vintage Tape Flange"));
}

TEST_F(RackPage, SwapArrowsAndTheKindSelector) {
  put(2, 1, "Jet Sweep");
  put(3, 28, "Slow Sweep");
  auto ed = canvas();
  ed.frames(1);
  // The header row of card i: power, the selector's arrows and box (204 wide), then the swap
  // arrows after 14 points; the painted runs merge neighbouring arrows, so check the texts.
  const float arrow_y = kTop + 17.0f;
  const auto selector_next = [&](std::size_t i) { return ImVec2(card_x(i) + 308.0f, arrow_y); };
  const auto swap_first = [&](std::size_t i) { return ImVec2(card_x(i) + 351.0f, arrow_y); };
  const auto swap_second = [&](std::size_t i) { return ImVec2(card_x(i) + 380.0f, arrow_y); };
  // Joins the text painted in the header row of one card, limited to its top 32 points and its own
  // width, so that arrows of neighbouring cards or the preset row are not counted.
  const auto runs_on_card = [&](std::size_t i) {
    std::string all;
    for (const auto& p : ed.painted())
      if (p.min.y < kTop + 32.0f && p.min.y > kTop && p.min.x >= card_x(i) && p.max.x <= card_x(i) + kCardW)
        all += p.text;
    return all;
  };
  // Slot 1: the selector's pair and a lone "▶"; slot 2: the selector's pair and both swaps.
  const auto count = [](const std::string& s, std::string_view what) {
    std::size_t n = 0;
    // An arrow takes three bytes in UTF-8. Resuming one byte further on lands inside it, where no
    // match can begin, so each arrow counts once.
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
  };
  // Slot 1 has no left neighbour to swap with, so its only "◀" is the selector's own.
  EXPECT_EQ(count(runs_on_card(0), "\u25C0"), 1u);
  EXPECT_EQ(count(runs_on_card(0), "\u25B6"), 2u);
  EXPECT_EQ(count(runs_on_card(1), "\u25C0"), 2u);
  EXPECT_EQ(count(runs_on_card(1), "\u25B6"), 2u);

  // "▶" of slot 2 swaps slots 2 and 3 in one undo step, no chat line.
  const std::size_t chat = st->assistant_chat.size();
  // Read after the setup and just before the click, so the difference is the swap alone.
  const std::size_t before = steps();
  ed.click(swap_second(1).x, swap_second(1).y);
  EXPECT_EQ(plain("rkk", 2), 28.0);
  EXPECT_EQ(plain("rkk", 3), 1.0);
  EXPECT_EQ(steps(), before + 1);
  EXPECT_EQ(st->assistant_chat.size(), chat);
  // "◀" of slot 2 swaps it with slot 1.
  ed.click(swap_first(1).x, swap_first(1).y);
  // Slot 1 was empty, and a swap carries that over as well: slot 2 ends at kind 0.
  EXPECT_EQ(plain("rkk", 1), 28.0);
  EXPECT_EQ(plain("rkk", 2), 0.0);

  // The selector's "▶" on slot 3 (now Chorus) steps to Phaser: A..C and the mix stay, D..F go
  // to the middle.
  set("rkk", 3, 27.0);
  set("rkd", 3, 0.9);
  set("rke", 3, 0.1);
  set("rkf", 3, 0.8);
  ed.frames(1);
  // Slot 3 holds the Flanger preset's A and mix from the swap. Both are compared exactly, so
  // stepping the effect may not even round them. D to F were set away from the middle to make
  // their reset visible.
  const double a = plain("rka", 3), m = plain("rkm", 3);
  ed.click(selector_next(2).x, selector_next(2).y);
  EXPECT_EQ(plain("rkk", 3), 28.0);
  EXPECT_EQ(plain("rka", 3), a);
  EXPECT_EQ(plain("rkm", 3), m);
  for (std::string_view key : {"rkd", "rke", "rkf"}) EXPECT_NEAR(plain(key, 3), 0.5, 1e-6) << key;
}

TEST_F(RackPage, StutterHoldButtonFollowsKnobC) {
  put(1, 23, "1/16 Stutter");
  set("rkc", 1, 0.8);
  auto ed = canvas();
  ed.frames(1);
  // Finds the button by its painted text, so the test does not depend on where the card places it.
  const auto release = where(ed, "RELEASE");
  // Makes release[0] below valid; two hits would leave open which one to click.
  ASSERT_EQ(release.size(), 1u);
  ed.move(release[0].x, release[0].y);
  EXPECT_EQ(st->help_line,
            "Stutter: click HOLD (or automate C) to repeat the last slice of vocal; release to continue");
  ed.click(release[0].x, release[0].y);
  // Releasing writes 0, the same value the catalogue's presets for this effect keep in knob C.
  EXPECT_EQ(plain("rkc", 1), 0.0);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("HOLD"));
  EXPECT_FALSE(ed.shows("RELEASE"));
  // Reverser: knob C is not drawn, five knobs remain.
  set("rkk", 2, 7.0);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Length"));
  EXPECT_TRUE(ed.shows("Smooth"));
}

TEST_F(RackPage, BrowserOpensTogglesMovesAndCloses) {
  set("rkk", 1, 1.0);
  set("rkk", 2, 8.0);
  auto ed = canvas();
  ed.frames(1);
  ed.click(preset_button(0).x, preset_button(0).y);
  EXPECT_TRUE(page_state<editor::RackPage>(*st).browser_open);
  // browser_slot counts from 0, while the title painted below counts from 1.
  EXPECT_EQ(page_state<editor::RackPage>(*st).browser_slot, 0);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("SLOT 1 PRESETS \u00b7 now: Flanger"));
  EXPECT_TRUE(ed.shows("Flanger \u2022"));
  // The slot already holds the effect under the cursor, so there is nothing to replace and no
  // note.
  EXPECT_FALSE(ed.shows("replaces the effect in this slot"));
  EXPECT_TRUE(ed.shows("FLANGER \u00b7 Rate / Depth / Feedback / Stereo / Manual / Tone"));
  // The same button again closes it; on another card it moves there.
  ed.click(preset_button(0).x, preset_button(0).y);
  EXPECT_FALSE(page_state<editor::RackPage>(*st).browser_open);
  ed.click(preset_button(0).x, preset_button(0).y);
  // The button at y 688 lies outside the popup, which ends at 600. A press there must move the
  // browser to the other card and not merely close it as an outside press would.
  ed.click(preset_button(1).x, preset_button(1).y);
  EXPECT_TRUE(page_state<editor::RackPage>(*st).browser_open);
  EXPECT_EQ(page_state<editor::RackPage>(*st).browser_slot, 1);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("SLOT 2 PRESETS \u00b7 now: Tape Stop"));
  // A Tape Stop preset's hover lists knobs A and B and the mix only.
  ed.move(preset_cell(8, "Classic Stop").x, preset_cell(8, "Classic Stop").y);
  EXPECT_EQ(st->help_line,
            "Classic Stop: 1 s power-down, quick restart  (Stop Time 1.00 s \u00b7 Start Time 0.30 s \u00b7 mix 100%)");
  // A press outside the popup closes it; one inside does not.
  ed.click(kPopX + 400, kPopY + 40);
  EXPECT_TRUE(page_state<editor::RackPage>(*st).browser_open);
  ed.click(1100, 300);
  EXPECT_FALSE(page_state<editor::RackPage>(*st).browser_open);
}

TEST_F(RackPage, BrowserPicksAPresetInitAndNone) {
  set("rkk", 3, 0.0);
  before_page = [this] {
    // An empty slot 3 whose cursor memory holds a stale value outside 1..32.
    ImGui::GetStateStorage()->SetInt(rack_browser_cursor_key(2), 40);
  };
  // Opens the browser through the page state, which skips the button and lets the first frame meet
  // the stale value.
  page_state<editor::RackPage>(*st).browser_open = true;
  page_state<editor::RackPage>(*st).browser_slot = 2;
  auto ed = canvas();
  ed.frames(1);
  // Must be cleared before the clicks: otherwise 40 would be written again ahead of every frame
  // and undo the pick from the list.
  before_page = nullptr;
  EXPECT_TRUE(ed.shows("SLOT 3 PRESETS \u00b7 empty: pick an effect and a preset"));
  EXPECT_TRUE(ed.shows("puts this effect in the slot"));
  // 40 is clamped to 32, the last effect, whose name the INIT button carries.
  EXPECT_TRUE(ed.shows("INIT (Vinyl & Tape Age defaults)"));
  // Pick Flanger in the list, then its "Jet Sweep" cell.
  ed.click(list_row(1).x, list_row(1).y);
  ed.frames(1);
  // Choosing a row moves the cursor, and the INIT button and the grid follow it; the preset cell
  // has to be clicked after that, as its position belongs to the Flanger grid.
  EXPECT_TRUE(ed.shows("INIT (Flanger defaults)"));
  ed.click(preset_cell(1, "Jet Sweep").x, preset_cell(1, "Jet Sweep").y);
  EXPECT_FALSE(page_state<editor::RackPage>(*st).browser_open);
  EXPECT_EQ(plain("rkk", 3), 1.0);
  EXPECT_NEAR(plain("rkb", 3), 0.8, 1e-6);
  EXPECT_NEAR(plain("rkm", 3), 50.0, 1e-4);
  EXPECT_EQ(last_chat().rfind("Rack slot 3: Flanger \u00b7 \"Jet Sweep\"", 0), 0u);

  page_state<editor::RackPage>(*st).browser_open = true;
  ed.frames(1);
  EXPECT_TRUE(ed.shows("INIT (Flanger defaults)"));
  // The INIT button. It starts from the preset just applied, so knob B falling from 0.8 to 0.5
  // shows that the reset took place.
  ed.click(kPopX + 272.0f, kPopY + 67.0f);
  EXPECT_FALSE(page_state<editor::RackPage>(*st).browser_open);
  EXPECT_NEAR(plain("rkb", 3), 0.5, 1e-6);
  EXPECT_EQ(last_chat(), "Rack slot 3: Flanger at its defaults.");

  page_state<editor::RackPage>(*st).browser_open = true;
  ed.frames(1);
  // The NONE button, in the same row as INIT. The browser had to be reopened because each pick
  // closes it.
  ed.click(kPopX + 453.0f, kPopY + 67.0f);
  EXPECT_EQ(plain("rkk", 3), 0.0);
  EXPECT_EQ(last_chat(), "Rack slot 3: emptied.");
}

TEST_F(RackPage, DragACardOntoAnotherAndOverTheTopRow) {
  put(1, 1, "Jet Sweep");
  put(3, 27, "Lush Vocal");
  auto ed = canvas();
  ed.frames(1);
  ed.move(handle(2).x, handle(2).y);
  EXPECT_EQ(st->help_line.rfind("Slot 3: drag the number or the dots onto another slot", 0), 0u);
  // Slot 2 is empty and takes part in the move like any other: kinds 1, 0, 27 become 27, 1, 0.
  ed.drag(handle(2), card_middle(0));
  // The drag state has to be cleared on release, or the next press would carry on with the old
  // card.
  EXPECT_FALSE(page_state<editor::RackPage>(*st).dragging);
  EXPECT_EQ(plain("rkk", 1), 27.0);
  EXPECT_EQ(plain("rkk", 2), 1.0);
  EXPECT_EQ(plain("rkk", 3), 0.0);
  EXPECT_EQ(last_chat(), "Moved rack slot 3 to slot 1.");

  // Dropped on itself or on empty space: nothing moves.
  const std::size_t chat = st->assistant_chat.size();
  ed.drag(handle(0), card_middle(0));
  ed.drag(handle(0), ImVec2(600, 300));
  EXPECT_EQ(st->assistant_chat.size(), chat);
  EXPECT_EQ(plain("rkk", 1), 27.0);

  // Over the top row's right half the page flips to slots 4-6 (released there, nothing moves);
  // back over its left half it flips to slots 1-3.
  ed.drag(handle(0), ImVec2(kArea.min_x + 200, kArea.min_y + 10), 6);
  EXPECT_EQ(page_state<editor::RackPage>(*st).page, 1);
  EXPECT_EQ(st->assistant_chat.size(), chat);
  // The page is still the second one, so handle(0) now belongs to slot 4, and the drag starts from
  // there.
  ed.drag(handle(0), ImVec2(kArea.min_x + 100, kArea.min_y + 10), 6);
  EXPECT_EQ(page_state<editor::RackPage>(*st).page, 0);
  // The move across pages the flip allows.
  rack_move_slots(*st, inst->setter, 0, 4);
  // The order after moving 0 to 4 is {1, 2, 3, 4, 0, 5}: the Chorus from slot 1 ends in slot 5 and
  // the Flanger from slot 2 closes up to slot 1.
  EXPECT_EQ(plain("rkk", 5), 27.0);
  EXPECT_EQ(plain("rkk", 1), 1.0);
  EXPECT_EQ(last_chat(), "Moved rack slot 1 to slot 5.");
}

}  // namespace
}  // namespace kavo::editor::rack
