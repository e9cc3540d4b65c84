// The A / B compare on the real parameter set with a recording setter: switching, blending,
// SAVE AS, the slot extras and what the strip and the merge popup show.
#include "kavo/editor/ab/ab_compare.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "kavo/editor/ab/ab_state.h"
#include "kavo/editor/ab/ab_strip.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using presets::AbState;
using presets::ValueList;

// Gives each test an editor instance with its state, opened after the user folder is set up. Since
// members go in reverse order, the test's hold on the state is dropped before the instance. Most
// tests call the click and drag functions directly; the last ones draw the strip and send it
// pointer input.
class AbCompare : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }

  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  float norm(std::string_view id) { return static_cast<float>(param(id).normalized()); }
  // Reads the stored field anew and returns a copy, so a result taken before a click stays as it
  // was. The field must be present and readable, because the result is dereferenced unchecked.
  AbState slots() { return *st->read_field<AbState>("ab-slots"); }
  // Puts the text straight into the field, past the click functions, which lets a test store slots
  // that no click would produce.
  void write_slots(const AbState& s) {
    std::string text;
    presets::serialize_ab_state(s, text);
    st->field("ab-slots")->edit([&](std::string& t) { t = text; });
  }
  // Reading the events also empties the queue, so this counts the value writes since the last
  // read. Begin and end events of a gesture are left out.
  std::size_t value_events() {
    std::size_t n = 0;
    for (const auto& e : inst->events()) n += e.type == ctclap::QueuedParamEvent::Type::Value ? 1 : 0;
    return n;
  }
  const std::string& newest_label() { return st->history.labels.back(); }
  // Stands in for a drawn frame, so that two actions of a test fall on different frames. Tests
  // that draw the strip advance the counter in their drawing callback instead.
  void next_frame() { ++st->frame_counter; }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(AbCompare, TheFirstSwitchStoresTheLiveSoundAndChangesNothing) {
  param("rsize").set_normalized(0.8);
  st->frame_counter = 1;
  // Throws away the events queued so far, or they would be counted as writes of the switch.
  inst->events();
  ab_click_slot(*st, inst->setter, kCellB);
  const AbState s = slots();
  EXPECT_EQ(s.active, 1u);
  // B was empty, so the live sound did not change, and a snapshot taken now still equals what went
  // into A.
  EXPECT_EQ(s.a, ab_param_snapshot(*st));
  EXPECT_TRUE(s.b.empty());
  ASSERT_TRUE(s.xa.has_value());
  // Were these two in a snapshot, switching slots would write them back along with the sound.
  for (const auto& v : s.a) EXPECT_TRUE(v.id != "scene" && v.id != "byp") << v.id;
  EXPECT_EQ(value_events(), 0u) << "an empty slot takes over the live sound";
  EXPECT_EQ(newest_label(), "Switched to B");

  // Clicking the active slot records nothing and changes nothing.
  next_frame();
  const std::size_t steps = st->history.snapshots.size();
  // Opened by hand, because the check below needs a popup that the click can close.
  page_state<AbStripState>(*st).ab_popup_open = true;
  ab_click_slot(*st, inst->setter, kCellB);
  EXPECT_EQ(st->history.snapshots.size(), steps);
  EXPECT_EQ(value_events(), 0u);
  EXPECT_FALSE(page_state<AbStripState>(*st).ab_popup_open) << "the popup closes all the same";
}

// B begins as a copy of the live sound and gets its own edits. Going to A stores those edits in B
// before A's values are written, and going back writes them out again. Without storing on the way
// out, the last click would bring back 0.25.
TEST_F(AbCompare, AnEditOnBComesAndGoesWithTheSlot) {
  param("rsize").set_normalized(0.25);
  st->frame_counter = 1;
  ab_click_slot(*st, inst->setter, kCellB);
  param("rsize").set_normalized(0.75);
  param("revk").set_plain(5);
  next_frame();
  ab_click_slot(*st, inst->setter, kCellA);
  EXPECT_FLOAT_EQ(norm("rsize"), 0.25f);
  EXPECT_EQ(param("revk").plain(), 0.0);
  next_frame();
  ab_click_slot(*st, inst->setter, kCellB);
  EXPECT_FLOAT_EQ(norm("rsize"), 0.75f);
  EXPECT_EQ(param("revk").plain(), 5.0);
  EXPECT_EQ(newest_label(), "Switched to B");
}

// X is the base and s its share. Plain values mix by share, choices follow X, and a section that
// is on in only one list stays on with its mix scaled by that list's share.
TEST_F(AbCompare, BlendedListsMixFloatsAndKeepStepsOfTheBase) {
  const float revk5 = static_cast<float>(5.0 / 15.0);
  const ValueList x{{"rsize", 0.8f},  {"revk", revk5},  {"eq_on", 1.0f},   {"eqmix", 1.0f},
                    {"rev_on", 0.0f}, {"revsec", 0.3f}, {"gone_id", 0.9f}, {"tmix", 0.6f}};
  const ValueList y{{"rsize", 0.2f},  {"revk", 0.0f},   {"eq_on", 0.0f},   {"eqmix", 0.4f},
                    {"rev_on", 1.0f}, {"revsec", 0.8f}, {"gone_id", 0.1f}, {"only_y", 0.5f}};
  struct Case {
    float s;
    std::string_view id;
    float want;
  };
  // Worked rows: rsize at 0.75 is 0.2 x 0.25 + 0.8 x 0.75 = 0.65. The EQ is on only in X, so eqmix
  // is 1.0 x 0.5 = 0.5, where a plain average would give 0.7. The reverb is on only in Y, so
  // revsec is 0.8 x 0.5 = 0.4, and 0 once X has the full share.
  for (const Case& c : std::vector<Case>{
           {0.75f, "rsize", 0.65f},  // y (1 - s) + s x
           {0.5f, "revk", revk5},    // a choice follows the base
           {0.5f, "gone_id", 0.9f},  // no such parameter: the base
           {0.5f, "tmix", 0.6f},     // missing from Y: kept
           {0.5f, "eq_on", 1.0f},    // on only in X: on, mix by X's share
           {0.5f, "eqmix", 0.5f},
           {1.0f, "rev_on", 1.0f},  // on only in Y stays on at 100 % ...
           {1.0f, "revsec", 0.0f},  // ... with its mix at 0
           {0.5f, "revsec", 0.4f},  // Y's mix by Y's share
       }) {
    const ValueList out = blend_param_lists(*st, x, y, c.s);
    const auto it = std::ranges::find(out, c.id, &presets::ParamValue::id);
    // Stops the test here, since the next line would read through the end iterator.
    ASSERT_NE(it, out.end()) << c.id;
    EXPECT_NEAR(it->value, c.want, 1e-6f) << c.id << " at " << c.s;
  }
  const ValueList out = blend_param_lists(*st, x, y, 1.0f);
  EXPECT_EQ(std::ranges::count(out, "only_y", &presets::ParamValue::id), 0) << "Y-only entries are not touched";
  EXPECT_EQ(out.size(), x.size());
}

TEST_F(AbCompare, BlendCellsAndTheMergePopupShowTheShare) {
  EXPECT_EQ(blend_cell_label(kCellAB, 0.75f, true), "A75");
  EXPECT_EQ(blend_cell_label(kCellBA, 0.5f, true), "B50");
  EXPECT_EQ(blend_cell_label(kCellAB, 0.75f, false), "A\u2194B");
  // The bar is empty at an even share and full at 1. It has 32 of the cell's 40 units to fill, so
  // 0.75 gives 16.
  EXPECT_FLOAT_EQ(blend_bar_width(0.75f, 40.0f), (0.75f - 0.5f) * 2.0f * 32.0f);
  EXPECT_FLOAT_EQ(blend_bar_width(0.5f, 40.0f), 0.0f);
  EXPECT_FLOAT_EQ(dragged_share(0.5f, 40.0f, 40.0f), 1.0f) << "one cell width is half the travel";
  // The share moves by the distance over twice the cell width: 0.75 - 10/80 = 0.625. The next row,
  // 0.9 + 400/80, stops at 1.
  EXPECT_FLOAT_EQ(dragged_share(0.75f, -10.0f, 40.0f), 0.625f);
  EXPECT_FLOAT_EQ(dragged_share(0.9f, 400.0f, 40.0f), 1.0f);
  EXPECT_EQ(merge_share_text(kCellAB, 0.75f), "A 75 %  +  B 25 %");
  EXPECT_EQ(merge_share_text(kCellBA, 0.5f), "B 50 %  +  A 50 %");
  EXPECT_EQ(merge_title(kCellBA), "MERGE B + A");
  // The meter runs from full share at its left end, x = 100, to an even share at its right end, x
  // = 100 + 300. Positions beyond the end hold at 0.5, and meter_split_x turns a share back into
  // such an x.
  EXPECT_FLOAT_EQ(meter_share(100.0f, 100.0f, 300.0f), 1.0f);
  EXPECT_FLOAT_EQ(meter_share(400.0f, 100.0f, 300.0f), 0.5f);
  EXPECT_FLOAT_EQ(meter_share(900.0f, 100.0f, 300.0f), 0.5f);
  EXPECT_FLOAT_EQ(meter_split_x(100.0f, 300.0f, 0.5f), 400.0f);
  // Compares only the first 22 characters, which leaves the rest of the help line free to change.
  EXPECT_EQ(blend_hover_line(kCellBA, 0.8f).substr(0, 22), "B>A BLEND: B with A mi");
}

TEST_F(AbCompare, ClickingABlendRecordsOneLabelledStepAndReClickingRenamesNothing) {
  st->frame_counter = 1;
  param("eqmix").set_normalized(1.0);
  ab_click_slot(*st, inst->setter, kCellB);
  next_frame();
  param("eq_on").set_normalized(0.0);
  param("eqmix").set_normalized(0.6);
  next_frame();
  ab_click_slot(*st, inst->setter, kCellA);  // stores B with EQ off
  next_frame();
  ab_click_blend(*st, inst->setter, kCellAB);
  EXPECT_TRUE(page_state<AbStripState>(*st).ab_popup_open);
  EXPECT_EQ(slots().active, 2u);
  EXPECT_FLOAT_EQ(slots().share, 0.5f);
  EXPECT_EQ(norm("eq_on"), 1.0f);
  EXPECT_FLOAT_EQ(norm("eqmix"), 0.5f);
  EXPECT_EQ(newest_label(), "Blend A\u2194B 50 %");

  // Again on the active cell: the popup closes, nothing is recorded, no step renamed.
  next_frame();
  param("rsize").set_normalized(0.9);
  next_frame();
  // Puts a step of another kind on top of the history. If the click on the active cell still named
  // the newest step, "Size" would be overwritten.
  record_history_step(*st);
  name_history_step(*st, "Size");
  next_frame();
  ab_click_blend(*st, inst->setter, kCellAB);
  EXPECT_FALSE(page_state<AbStripState>(*st).ab_popup_open);
  EXPECT_EQ(newest_label(), "Size");
}

// A held drag calls this on each frame, so the five calls are one attempt and may add only one
// chat line. B has never been filled, which is what blocks the blend.
TEST_F(AbCompare, ABlendWithAnEmptySlotSaysSoOncePerAttempt) {
  const std::size_t lines = st->assistant_chat.size();
  for (int frame = 0; frame < 5; ++frame) ab_drag_blend(*st, inst->setter, kCellAB, 3.0f, 40.0f);
  ASSERT_EQ(st->assistant_chat.size(), lines + 1);
  EXPECT_EQ(st->assistant_chat.back().text, kBlendNeedsBoth);
  EXPECT_EQ(slots().active, 0u) << "nothing blended";
}

// 20 units on a 40-unit cell move the share from 0.5 by 20/80 to 0.75, and active 3 is the B-A
// blend. The count of steps must stay put, or a drag could fill the undo history frame by frame.
TEST_F(AbCompare, DraggingAnInactiveCellActivatesItWithoutAStep) {
  st->frame_counter = 1;
  ab_click_slot(*st, inst->setter, kCellB);
  next_frame();
  const std::size_t steps = st->history.snapshots.size();
  ab_drag_blend(*st, inst->setter, kCellBA, 20.0f, 40.0f);
  EXPECT_EQ(slots().active, 3u);
  EXPECT_FLOAT_EQ(slots().share, 0.75f);
  EXPECT_EQ(st->history.snapshots.size(), steps);
}

TEST_F(AbCompare, SaveAsKeepsTheMergeInTheSlot) {
  st->frame_counter = 1;
  ab_click_slot(*st, inst->setter, kCellB);
  next_frame();
  // Makes the live sound differ from what B got on the first switch, so the snapshot comparison
  // below shows that the save took the live values.
  param("rsize").set_normalized(0.33);
  page_state<AbStripState>(*st).ab_popup_open = true;
  ab_save_merge(*st, inst->setter, kCellB);
  const AbState s = slots();
  EXPECT_EQ(s.active, 1u);
  EXPECT_EQ(s.b, ab_param_snapshot(*st));
  EXPECT_EQ(newest_label(), "Merge saved as B");
  EXPECT_EQ(st->assistant_chat.back().text, "The merge is now slot B.");
  EXPECT_FALSE(page_state<AbStripState>(*st).ab_popup_open);
}

// The extra sets three things and leaves the rest empty. Empty parts must not clear what the
// editor holds, so pads, scenes and the chain order are checked against their state from before.
TEST_F(AbCompare, AnExtraReplacesOnlyWhatItHolds) {
  const auto pads = st->read_field<std::vector<presets::PadConfig>>("pad-cfg");
  const auto scenes = st->read_field<presets::SceneSlots>("scenes");
  presets::AbExtra x;
  x.preset_name = "Other Song";
  x.section_names = {{"EQ", "Air Lift"}};
  x.harm_anchor = 7;
  apply_ab_extra(*st, x);
  EXPECT_EQ(st->read_field<std::string>("preset-name"), "Other Song");
  EXPECT_EQ(st->read_field<std::uint8_t>("harm-anchor"), std::uint8_t{7});
  EXPECT_EQ(capture_ab_extra(*st).section_names, x.section_names);
  EXPECT_EQ(st->read_field<std::vector<presets::PadConfig>>("pad-cfg")->size(), pads->size());
  EXPECT_EQ(st->read_field<presets::SceneSlots>("scenes"), scenes);
  EXPECT_EQ(capture_ab_extra(*st).chain_order.size(), 13u);
}

TEST_F(AbCompare, BadSlotsReadSafely) {
  AbState s;
  // Slot numbers run from 0 to 3, so 9 reads as slot A. A share is held to 0.5 to 1: 3 becomes 1
  // and -2 becomes 0.5.
  s.active = 9;
  s.share = 3.0f;
  write_slots(s);
  EXPECT_EQ(read_ab_view(*st).active, 0u);
  EXPECT_EQ(read_ab_view(*st).share, 1.0f);
  s.share = -2.0f;
  write_slots(s);
  EXPECT_EQ(read_ab_view(*st).share, 0.5f);

  // A stored identifier that no longer exists is skipped; the rest still applies.
  s.active = 0;
  s.b = {{"no_such_knob", 0.5f}, {"rsize", 0.125f}};
  write_slots(s);
  ab_click_slot(*st, inst->setter, kCellB);
  EXPECT_FLOAT_EQ(norm("rsize"), 0.125f);
}

// Drives the drawn strip through one whole round: switch to B, blend B with A, set the share on
// the meter, save the merge as B. The order matters, since the blend needs both slots filled and
// the first click does that.
TEST_F(AbCompare, TheStripSwitchesWhenItsCellsAreClicked) {
  constexpr StoredRect strip{300, 10, 466, 48};
  auto ed = kavo_test::page_canvas(
      st,
      [&](ctui::Frame& frame) {
        ++st->frame_counter;
        ab_compare_panel(PageCall{frame, inst->setter, *st, strip});
      },
      kavo_test::PageCanvas{.window = ImVec2(800, 300),
                            .size = {800, 300},
                            .clear_help = false,
                            .background = true,
                            .bring_to_front = true});
  ed.frames(2);
  EXPECT_TRUE(ed.shows("A\u2194B"));
  // Click points come from the layout functions the strip shares with the tests, so they follow a
  // cell that moves.
  const StoredRect b = ab_cell_rect(strip, kCellB);
  ed.click((b.min_x + b.max_x) * 0.5f, 30);
  EXPECT_EQ(slots().active, 1u);
  const StoredRect blend = ab_cell_rect(strip, kCellBA);
  ed.click((blend.min_x + blend.max_x) * 0.5f, 30);
  ed.frames(1);
  EXPECT_EQ(slots().active, 3u);
  EXPECT_TRUE(ed.shows("MERGE B + A"));
  EXPECT_TRUE(ed.shows("B 50 % + A 50 %")) << "spaces read back collapsed";
  const StoredRect meter = ab_meter_rect(ab_popup_rect(strip));
  // One unit inside the left end of the meter is almost the full share, hence the tolerance of
  // 0.01. Index 1 is the share of the B-A cell.
  ed.click(meter.min_x + 1.0f, (meter.min_y + meter.max_y) * 0.5f);
  EXPECT_NEAR(page_state<AbStripState>(*st).ab_cell_share[1], 1.0f, 0.01f);
  EXPECT_EQ(slots().active, 3u);
  const StoredRect popup = ab_popup_rect(strip);
  ed.click(popup.min_x + 200.0f, popup.max_y - 16.0f);  // SAVE AS B
  EXPECT_EQ(slots().active, 1u);
  EXPECT_FALSE(page_state<AbStripState>(*st).ab_popup_open);
}

// The pointer of a real window arrives with its press: the way onto the cell is in the press
// frame's movement, and a hand's jitter follows it. Neither is a drag; only a drag moves the share.
TEST_F(AbCompare, AClickFromAfarStartsTheBlendHalfWayAndADragStillMovesIt) {
  st->frame_counter = 1;
  // A must have the EQ on and B have it off, so that eqmix follows A's share alone: 1.0 x 0.5 =
  // 0.5 after the click.
  param("eq_on").set_normalized(1.0);
  param("eqmix").set_normalized(1.0);
  ab_click_slot(*st, inst->setter, kCellB);
  next_frame();
  param("eq_on").set_normalized(0.0);
  next_frame();
  ab_click_slot(*st, inst->setter, kCellA);  // EQ on only in A

  constexpr StoredRect strip{300, 10, 466, 48};
  ctui::Headless ed(
      [&](ctui::Frame& frame) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(800, 300));
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
        begin_fit_frame(st->text_fit, 1.0f);
        {
          // The inner braces end this scope before ImGui::End closes the window it was opened in.
          const WidgetScope scope(&st->text_fit, &st->help_registry);
          ++st->frame_counter;
          ab_compare_panel(PageCall{frame, inst->setter, *st, strip});
        }
        ImGui::End();
      },
      {800, 300});
  // Parks the pointer far from the strip. The next move and the press are then queued for the same
  // frame, so that frame carries the whole way to the cell as movement.
  ed.move(20.0f, 250.0f);
  const StoredRect cell = ab_cell_rect(strip, kCellAB);
  const float cx = (cell.min_x + cell.max_x) * 0.5f;
  const float cy = (cell.min_y + cell.max_y) * 0.5f;
  ctui::InputQueue& in = ed.session().input();
  in.move(cx, cy);
  in.button(0, true);
  ed.frames(1);
  in.move(cx + 2.0f, cy + 1.0f);  // jitter below the drag threshold
  ed.frames(1);
  in.button(0, false);
  ed.frames(1);
  const AbState s = slots();
  EXPECT_EQ(s.active, 2u);
  EXPECT_FLOAT_EQ(s.share, 0.5f);
  EXPECT_FLOAT_EQ(norm("eq_on"), 1.0f);
  EXPECT_FLOAT_EQ(norm("eqmix"), 0.5f);
  EXPECT_TRUE(ed.shows("A 50 % + B 50 %"));

  // Half a cell width is worth a quarter of share, so the blend ends close to 0.75. The lower
  // bound leaves room for movement used up before the drag starts.
  ed.drag(ImVec2(cx, cy), ImVec2(cx + cell.width() * 0.5f, cy));
  EXPECT_GT(slots().share, 0.6f);
  EXPECT_LT(slots().share, 0.76f);
  EXPECT_GT(norm("eqmix"), 0.6f);
}

}  // namespace
}  // namespace kavo::editor
