// The help registry, MIDI action polling, tour anchors and the hover-help lookup, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kavo/analysis/help/help_text.h"
#include "kavo/editor/help_registry.h"
#include "kavo/editor/hover_help.h"
#include "kavo/editor/midi_actions.h"
#include "kavo/editor/tour_anchors.h"
#include "tests/kavo/editor/editor_instance.h"

namespace kavo::editor {
namespace {

// In these cases the result is bit 24 plus 23 mixed bits, so the codes lie between 16777216 (2^24)
// and 25165823 (2^24 + 2^23 - 1). With id 0, scope 1 adds 21658645 - 16777216 = 4881429, and scope
// 17 adds 17 * 4881429 mod 2^23 = 7486821, which gives 24264037.
TEST(ActionCode, MixesScopeAndIdentityUnderBit24) {
  struct Case {
    std::uint64_t scope;
    std::uint32_t id;
    std::uint32_t code;
  };
  for (const Case& c :
       {Case{0, 0, 16777216u}, Case{0, 0xFFFFFFFFu, 25165823u}, Case{1, 0, 21658645u}, Case{17, 0, 24264037u}}) {
    EXPECT_EQ(action_code(c.scope, c.id), c.code) << c.scope << " " << c.id;
  }
  // Page scopes reach past 32 bits; only the low 32 bits of the product count.
  EXPECT_EQ(action_code(7000784000ull, 5), action_code(7000784000ull & 0xFFFFFFFFull, 5));
}

const StoredRect kClip{0, 0, 1000, 1000};

// A button is pressed when the code built from the current scope and its id is in the fired list.
// A match does not use the code up, so the second button with id 42 fires as well.
TEST(HelpRegistry, FiredCodesPressEveryButtonOfThatIdentityOnThatPage) {
  HelpRegistry reg;
  reg.scope = 17;
  reg.fired = {action_code(17, 42)};
  EXPECT_TRUE(register_button(reg, {0, 0, 50, 20}, kClip, 42, "UNDO", false));
  EXPECT_TRUE(register_button(reg, {0, 40, 50, 60}, kClip, 42, "UNDO", false));
  EXPECT_FALSE(register_button(reg, {0, 0, 50, 20}, kClip, 43, "REDO", false));
  // The same button on the top bar has a code of its own.
  reg.scope = 0;
  EXPECT_FALSE(register_button(reg, {0, 0, 50, 20}, kClip, 42, "UNDO", false));
  EXPECT_NE(action_code(0, 42), action_code(17, 42));
}

// Size counts after clipping and must exceed 4 in both directions. GONE ends up with its right
// edge (-10) left of its left edge (0), so it has no visible width. The list keeps the clipped
// rectangle, not the one passed in.
TEST(HelpRegistry, CollectsVisibleButtonsTallerAndWiderThanFourPoints) {
  HelpRegistry reg;
  reg.collecting = true;
  register_button(reg, {0, 0, 50, 4}, kClip, 1, "FLAT", false);
  register_button(reg, {0, 0, 50, 5}, kClip, 2, "LOW", false);
  register_button(reg, {0, 0, 4, 50}, kClip, 3, "THIN", false);
  register_button(reg, {995, 0, 1050, 20}, kClip, 4, "EDGE", false);  // 5 visible, clipped
  register_button(reg, {-50, 0, -10, 20}, kClip, 5, "GONE", false);
  ASSERT_EQ(reg.collected.size(), 2u);
  EXPECT_EQ(reg.collected[0].label, "LOW");
  EXPECT_EQ(reg.collected[0].code, action_code(0, 2));
  EXPECT_EQ(reg.collected[1].rect, (StoredRect{995, 0, 1000, 20}));
  // A bound of the clip that is not a number keeps the button's own.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Left and bottom of this clip are NaN, so left stays -20 and bottom stays 20, while right still
  // becomes min(1100, 1000) = 1000.
  register_button(reg, {-20, 0, 1100, 20}, StoredRect{nan, 0, 1000, nan}, 6, "WIDE", false);
  EXPECT_EQ(reg.collected.back().rect, (StoredRect{-20, 0, 1000, 20}));
  // Not collecting: nothing is listed.
  HelpRegistry idle;
  register_button(idle, {0, 0, 50, 20}, kClip, 1, "UNDO", false);
  EXPECT_TRUE(idle.collected.empty());
}

// A full list drops the newcomer and evicts nothing: ids 0 to 511 fill it, and id 512 is lost.
TEST(HelpRegistry, HoldsAtMost512CollectedButtons) {
  HelpRegistry reg;
  reg.collecting = true;
  for (std::uint32_t i = 0; i < 513; ++i) register_button(reg, {0, 0, 50, 20}, kClip, i, "B", false);
  ASSERT_EQ(reg.collected.size(), 512u);
  EXPECT_EQ(reg.collected.back().code, action_code(0, 511));
}

// The last argument marks the right click. It sets the learn target even with collecting off, and
// a later button without the click leaves the target alone.
TEST(HelpRegistry, ASecondRightClickReplacesTheLearnTarget) {
  HelpRegistry reg;
  register_button(reg, {0, 0, 50, 20}, kClip, 1, "UNDO", true);
  register_button(reg, {0, 0, 50, 20}, kClip, 2, "REDO", false);
  ASSERT_TRUE(reg.learn);
  EXPECT_EQ(reg.learn->label, "UNDO");
  register_button(reg, {0, 0, 50, 20}, kClip, 3, "RESET", true);
  EXPECT_EQ(reg.learn->label, "RESET");
  EXPECT_EQ(reg.learn->code, action_code(0, 3));
}

// Plays the MIDI side: press() links a slot to a target and raises the slot's press counter. inst
// must stay declared before st, because members are initialised in declaration order and st is
// opened from it.
class MidiActions : public ::testing::Test {
 protected:
  void press(std::size_t slot, std::int32_t target, int times = 1) {
    inst.shared->midi.target[slot] = target;
    for (int i = 0; i < times; ++i) inst.shared->midi.presses[slot].fetch_add(1);
  }
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st = inst.open();
};

TEST_F(MidiActions, PressesSinceTheLastFrameFireOnce) {
  press(3, static_cast<std::int32_t>(action_code(0, 9)));
  poll_midi_actions(*st);  // the first frame only looks
  EXPECT_TRUE(st->help_registry.fired.empty());
  press(3, static_cast<std::int32_t>(action_code(0, 9)), 2);
  press(130, 12);  // a parameter link is no action
  poll_midi_actions(*st);
  // Two presses between frames give one entry. The target 12 lacks bit 24, which the action codes
  // carry.
  EXPECT_EQ(st->help_registry.fired, (std::vector<std::uint32_t>{action_code(0, 9)}));
  // The counters have not moved, so the fired list must come back empty; otherwise the button
  // would be pressed again on every frame.
  poll_midi_actions(*st);
  EXPECT_TRUE(st->help_registry.fired.empty());
}

// Walks one frame in its required order: poll resets the registry and takes collecting from
// midi_map_mode, the page sets its scope, buttons register, and collect hands the list and learn
// target to the state. The scope must be set before registering, since the code is computed from
// it at that moment.
TEST_F(MidiActions, EachFrameStartsAFreshRegistryAndEndsInTheState) {
  poll_midi_actions(*st);
  st->midi_map_mode = true;
  st->help_registry.scope = 5;
  st->help_registry.learn = LearnTarget{1, "OLD"};
  poll_midi_actions(*st);
  EXPECT_TRUE(st->help_registry.collecting);
  EXPECT_EQ(st->help_registry.scope, 0u);
  EXPECT_FALSE(st->help_registry.learn);
  set_action_scope(*st, 17);
  register_button(st->help_registry, {0, 0, 50, 20}, kClip, 4, "UNDO", true);
  collect_midi_actions(*st);
  ASSERT_EQ(st->midi_actions.size(), 1u);
  EXPECT_EQ(st->midi_actions[0].code, action_code(17, 4));
  ASSERT_TRUE(st->button_learn);
  EXPECT_EQ(st->button_learn->label, "UNDO");
  EXPECT_TRUE(st->help_registry.collected.empty());
  EXPECT_FALSE(st->help_registry.learn);
}

class TourAnchors : public ::testing::Test {
 protected:
  // The anchors live in one list shared by the whole process, so each test starts and ends with it
  // empty.
  void SetUp() override { clear_tour_anchors(); }
  void TearDown() override { clear_tour_anchors(); }
  static std::optional<StoredRect> find(std::vector<std::string_view> names,
                                        std::optional<StoredRect> region = std::nullopt) {
    return find_tour_anchor(names, region);
  }
};

TEST_F(TourAnchors, The601stRegistrationIsDropped) {
  for (int i = 0; i < 600; ++i) tour_anchor("KNOB", {0, 0, 1, 1});
  tour_anchor("LATE", {0, 0, 1, 1});
  EXPECT_EQ(tour_anchors().size(), 600u);
  EXPECT_FALSE(find({"LATE"}));
  // Clearing frees the room again, so the name that was refused is now accepted.
  clear_tour_anchors();
  tour_anchor("LATE", {0, 0, 1, 1});
  EXPECT_TRUE(find({"LATE"}));
}

// "A" and "AU" must match whole names, so neither finds AUTO. "CHAIN" matches by prefix and the
// earliest registration wins: CHAIN MORPH is returned although an exact CHAIN follows.
TEST_F(TourAnchors, ShortNamesMatchExactlyLongerOnesByTheirStart) {
  tour_anchor("AUTO", {0, 0, 10, 10});
  tour_anchor("CHAIN MORPH", {20, 0, 30, 10});
  tour_anchor("CHAIN", {40, 0, 50, 10});
  tour_anchor("Ä", {60, 0, 70, 10});  // one character, two bytes
  EXPECT_FALSE(find({"A"}));
  EXPECT_EQ(find({"CHAIN"}), (StoredRect{20, 0, 30, 10}));
  EXPECT_EQ(find({"AU"}), std::nullopt);
  EXPECT_EQ(find({"Ä"}), (StoredRect{60, 0, 70, 10}));
  EXPECT_FALSE(find({}));
}

// Each name contributes its first anchor that lies inside the region. The union of {110, 120, 130,
// 140} and {140, 170, 200, 200} is {110, 120, 200, 200}. Without a region the first A is taken
// even though it sticks out.
TEST_F(TourAnchors, RegionTakesOnlyAnchorsWhollyInsideAndUnitesTheMatches) {
  const StoredRect region{100, 100, 200, 200};
  tour_anchor("A", {90, 120, 120, 140});  // sticks out left
  tour_anchor("A", {110, 120, 130, 140});
  tour_anchor("A", {150, 120, 170, 140});      // a later A: not taken
  tour_anchor("B", {180, 180, 200.01f, 190});  // out by a hair
  tour_anchor("B", {140, 170, 200, 200});      // edges touch
  EXPECT_EQ(find({"A", "B"}, region), (StoredRect{110, 120, 200, 200}));
  EXPECT_EQ(find({"A"}), (StoredRect{90, 120, 120, 140}));
}

// The query sorts a label without seeing any state. The slot keeps its number from the label,
// while the knob letter becomes a zero-based index, so B is 1.
TEST(HoverHelp, RackSlotLabelsAreAnsweredFromTheSlot) {
  const HoverHelpQuery k = hover_help_query("[3] Rack 2 B");
  ASSERT_TRUE(std::holds_alternative<RackKnobHelp>(k));
  EXPECT_EQ(std::get<RackKnobHelp>(k).slot, 2u);
  EXPECT_EQ(std::get<RackKnobHelp>(k).knob, 1u);
  struct Case {
    std::string_view label;
    std::optional<std::string_view> fixed;  // none: the general help of `general`
    std::string_view general;
  };
  // Slot 6 is accepted but 0 and 7 are not; "+2" reads as 2, while "-2" and a bare "+" fail. Runs
  // of spaces and tabs separate words. A copy prefix such as [4] is removed, but [1] is not one
  // and stays in the name. A surplus word or an unknown knob letter falls back to the general
  // help.
  for (const Case& c : {Case{"Rack 7 Mix", {}, "Rack 7 Mix"}, Case{"Rack 0 Mix", {}, "Rack 0 Mix"},
                        Case{"Rack +2 Mix", kRackMixHelp, ""}, Case{"Rack 2 Wet", {}, "Rack 2 Wet"},
                        Case{"Rack + Mix", {}, "Rack + Mix"}, Case{"Rack -2 Mix", {}, "Rack -2 Mix"},
                        Case{"[5]  Rack\t6  On", kRackOnHelp, ""}, Case{"Rack 6 Delay", kRackDelayHelp, ""},
                        Case{"[4] EQ Gain", {}, "EQ Gain"}, Case{"[1] Rack 2 Mix", {}, "[1] Rack 2 Mix"},
                        Case{"Rack 2 Mix Width", {}, "Rack 2 Mix Width"}, Case{"Rack 2 G", {}, "Rack 2 G"}}) {
    const HoverHelpQuery q = hover_help_query(c.label);
    if (c.fixed) {
      ASSERT_TRUE(std::holds_alternative<FixedHelp>(q)) << c.label;
      EXPECT_EQ(std::get<FixedHelp>(q).text, *c.fixed);
    } else {
      ASSERT_TRUE(std::holds_alternative<GeneralHelp>(q)) << c.label;
      EXPECT_EQ(std::get<GeneralHelp>(q).name, c.general);
    }
  }
  const HoverHelpQuery e = hover_help_query("Rack 2 Effect");
  ASSERT_TRUE(std::holds_alternative<RackEffectHelp>(e));
  EXPECT_EQ(std::get<RackEffectHelp>(e).slot, 2u);
}

TEST(HoverHelp, LabelsAnswerThroughTheState) {
  kavo_test::EditorInstance inst;
  const auto st = inst.open();
  EXPECT_EQ(hover_help_text(*st, "Rack 3 Mix"), kRackMixHelp);
  // An empty slot's knobs do nothing; a loaded one's explain its effect's knob.
  EXPECT_EQ(hover_help_text(*st, "Rack 3 B"), analysis::kKnobNotUsed);
  // Loading slot 3 changes the answer for its knobs only, so slot 4 still reports an unused knob.
  // C is knob index 2, and the [2] prefix does not change which slot is read.
  st->params->find("rkk_3")->set_plain(8);  // Tape Stop
  EXPECT_EQ(hover_help_text(*st, "Rack 3 C"), analysis::rack_knob_help(8, 2));
  EXPECT_EQ(hover_help_text(*st, "[2] Rack 3 C"), analysis::rack_knob_help(8, 2));
  EXPECT_EQ(hover_help_text(*st, "Rack 4 C"), analysis::kKnobNotUsed);
  // Every other label goes to the catalogue, copy prefix and all.
  EXPECT_EQ(hover_help_text(*st, "Gain"), analysis::help_text("Output"));
  // The band number drops out of "EQ 3 Gain", so it shares the text of "EQ Gain". "Band 2 Gain"
  // has no entry and yields no text.
  EXPECT_EQ(hover_help_text(*st, "[4] EQ 3 Gain"), analysis::help_text("EQ Gain"));
  EXPECT_EQ(hover_help_text(*st, "Band 2 Gain"), std::nullopt);
}

}  // namespace
}  // namespace kavo::editor
