// The choice controls headless on the real parameter set: selectors and their picker, the
// blend-waking Type selector, band solos, the drop-down button, power and hold-to-bypass
// buttons, the rate cell and the tab menus' options block, clicked where a user clicks.
#include "kavo/editor/selectors.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "kavo/editor/editor_open.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/help_source.h"
#include "kavo/editor/hover_help.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/tab_options.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;

class Widgets : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    current_theme_index = 0;
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  void TearDown() override { UserFolder::TearDown(); }

  // Each frame draws `body` in a window over the whole 1240 x 954 canvas, bound as the editor
  // frame binds its widgets, and ends as the frame ends.
  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame&) {
          if (body) body();
        },
        kavo_test::PageCanvas{.count_frames = true, .let_go_holds = true, .before = [this] { st->help_card.reset(); }});
  }

  ctclap::IntParam& int_param(std::string_view id) { return static_cast<ctclap::IntParam&>(inst->param(id)); }
  std::size_t steps() const { return st->history.snapshots.size(); }
  // The events of one parameter since the last call.
  std::vector<kavo_test::EditorInstance::Event> events_of(std::string_view id) {
    std::vector<kavo_test::EditorInstance::Event> out;
    for (auto& e : inst->events())
      if (e.id == id) out.push_back(e);
    return out;
  }
  static void expect_one_gesture(const std::vector<kavo_test::EditorInstance::Event>& ev, double value) {
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].type, EventType::Begin);
    EXPECT_EQ(ev[1].type, EventType::Value);
    EXPECT_EQ(ev[1].host_value, value);
    EXPECT_EQ(ev[2].type, EventType::End);
  }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  std::function<void()> body;
};

// A selector at (100, 100) and where its parts are.
class Selector : public Widgets {
 protected:
  static constexpr float kBox = 120.0f;
  void SetUp() override {
    Widgets::SetUp();
    body = [this] {
      ImGui::SetCursorScreenPos(ImVec2(100, 100));
      result = selector(inst->setter, *st, *param, caption, kBox);
      const ImVec2 a = ImGui::GetItemRectMin();
      const ImVec2 b = ImGui::GetItemRectMax();
      const float sp = ImGui::GetStyle().ItemSpacing.x;
      box = {a.x + 26.0f + sp, b.y - 26.0f, a.x + 26.0f + sp + kBox, b.y};
      left = ImVec2(a.x + 13.0f, b.y - 13.0f);
      right = ImVec2(box.max_x + sp + 13.0f, b.y - 13.0f);
    };
  }
  ImVec2 box_centre() const { return ImVec2((box.min_x + box.max_x) * 0.5f, (box.min_y + box.max_y) * 0.5f); }
  // The centre of the k-th listed cell of the open picker.
  ImVec2 cell(std::size_t k) const {
    const PickerGrid g = picker_grid(static_cast<std::int64_t>(param->max()) - param->min() + 1);
    const StoredRect c = picker_cell(picker_rect(box, {0, 0, 1240, 954}, g), g, k);
    return ImVec2((c.min_x + c.max_x) * 0.5f, (c.min_y + c.max_y) * 0.5f);
  }

  ctclap::IntParam* param = nullptr;
  std::string caption = "TYPE B";
  SelectorResult result;
  StoredRect box;
  ImVec2 left, right;
};

TEST_F(Selector, ArrowsWrapAroundWithOneStepAndOneGestureEach) {
  param = &int_param("disttype2");  // 0..11, at 11 ("Off")
  auto ed = canvas();
  ed.frames(1);
  events_of("disttype2");
  ed.click(right.x, right.y);
  EXPECT_EQ(param->value(), 0);
  expect_one_gesture(events_of("disttype2"), 0.0);
  EXPECT_EQ(steps(), 1u);
  ed.click(left.x, left.y);
  EXPECT_EQ(param->value(), 11);
  expect_one_gesture(events_of("disttype2"), 11.0);
  EXPECT_EQ(steps(), 2u);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Off"));
}

TEST_F(Selector, PickerOpensFromTheBoxAndClosesOnEscapeOrAPressOutside) {
  param = &int_param("disttype2");
  auto ed = canvas();
  ed.frames(1);
  ed.click(box_centre().x, box_centre().y);
  EXPECT_NE(st->open_picker, 0u) << "the press that opens it does not close it";
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Dist Type B"));  // the picker's title
  EXPECT_TRUE(ed.shows("Bitcrush"));
  // Escape.
  ed.key(ctui::Key::escape);
  EXPECT_EQ(st->open_picker, 0u);
  ed.frames(1);
  EXPECT_FALSE(ed.shows("Bitcrush"));
  // A press outside both.
  ed.click(box_centre().x, box_centre().y);
  ed.click(900, 800);
  EXPECT_EQ(st->open_picker, 0u);
  // A press inside the picker away from the cells keeps it; a second click on the box closes it.
  ed.click(box_centre().x, box_centre().y);
  const ImVec2 c0 = cell(0);
  ed.click(c0.x - 50.0f, c0.y - 14.0f);  // the title row, left of the first cell
  EXPECT_NE(st->open_picker, 0u);
  ed.click(box_centre().x, box_centre().y);
  EXPECT_EQ(st->open_picker, 0u);
  EXPECT_EQ(steps(), 0u);
}

TEST_F(Selector, APickIsOneStepAndOneGestureEvenOfTheCurrentValue) {
  param = &int_param("disttype2");
  auto ed = canvas();
  ed.frames(1);
  events_of("disttype2");
  ed.click(box_centre().x, box_centre().y);
  ed.frames(1);
  ed.click(cell(3).x, cell(3).y);  // listed 4th: "Fuzz"
  EXPECT_EQ(param->value(), 3);
  EXPECT_EQ(st->open_picker, 0u);
  expect_one_gesture(events_of("disttype2"), 3.0);
  EXPECT_EQ(steps(), 1u);

  // The current value again: still a step before it and a gesture.
  st->history = UndoHistory{};
  ed.click(box_centre().x, box_centre().y);
  ed.frames(1);
  ed.click(cell(3).x, cell(3).y);
  EXPECT_EQ(param->value(), 3);
  expect_one_gesture(events_of("disttype2"), 3.0);
  EXPECT_EQ(steps(), 1u);
}

TEST_F(Selector, OffIsListedLast) {
  param = &int_param("satk");  // "Off" is value 5 of 0..11
  auto ed = canvas();
  ed.frames(1);
  ed.click(box_centre().x, box_centre().y);
  ed.frames(1);
  ed.click(cell(11).x, cell(11).y);
  EXPECT_EQ(param->text(), "Off");
  ed.click(box_centre().x, box_centre().y);
  ed.frames(1);
  ed.click(cell(5).x, cell(5).y);
  EXPECT_EQ(param->value(), 6);
}

TEST_F(Selector, HoverTellsTheNameValueAndHelp) {
  param = &int_param("disttype2");
  auto ed = canvas();
  ed.frames(1);
  ed.move(box_centre().x, box_centre().y);
  EXPECT_EQ(st->help_line, "Dist Type B (Off): " + std::string(*hover_help_text(*st, "Dist Type B")));
  EXPECT_TRUE(st->help_card);

  // "Rack 1 Effect" is answered from the effect in the slot.
  param = &int_param("rkk_1");
  ed.frames(1);
  ed.move(box_centre().x, box_centre().y);
  const std::string value = param->text();
  const std::string help(*hover_help_text(*st, "Rack 1 Effect"));
  EXPECT_EQ(st->help_line, "Rack 1 Effect (" + value + "): " + help);
  ASSERT_TRUE(st->help_card);
  EXPECT_EQ(st->help_card->title, "Rack 1 Effect");
  EXPECT_EQ(st->help_card->badge, value);
  EXPECT_EQ(st->help_card->body, help);
  EXPECT_EQ(st->help_card->footer, "click to pick from the full list");
}

TEST_F(Selector, TypeBWakesASilentBlendOnlyForASoundingPick) {
  param = &int_param("disttype2");
  ctclap::Param& blend = inst->param("distbl");
  body = [&] {
    ImGui::SetCursorScreenPos(ImVec2(100, 100));
    result = selector_wakes_amount(inst->setter, *st, *param, 11, blend, "TYPE B", kBox);
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    const float sp = ImGui::GetStyle().ItemSpacing.x;
    box = {a.x + 26.0f + sp, b.y - 26.0f, a.x + 26.0f + sp + kBox, b.y};
    left = ImVec2(a.x + 13.0f, b.y - 13.0f);
    right = ImVec2(box.max_x + sp + 13.0f, b.y - 13.0f);
  };
  auto ed = canvas();
  ed.frames(1);
  const std::size_t chat = st->assistant_chat.size();
  inst->events();
  ed.click(right.x, right.y);  // Off -> Tube
  EXPECT_EQ(blend.plain(), 50.0);
  expect_one_gesture(events_of("distbl"), blend.host_value());
  EXPECT_EQ(steps(), 1u) << "no step of its own for the blend";
  ASSERT_EQ(st->assistant_chat.size(), chat + 1);
  EXPECT_EQ(st->assistant_chat.back().kind, 0);
  EXPECT_EQ(st->assistant_chat.back().text,
            "Dist Type B set: blend moved to 50% so you hear both (BLEND knob: 0% = only Type A, 100% = only Type B).");

  struct Case {
    const char* what;
    double blend;
    int pick;  // listed cell
    double after;
  };
  // Listed cells: 0 Tube .. 10 Bitcrush, 11 Off.
  for (const Case& c : {Case{"blend at 1 %", 1.0, 4, 1.0}, Case{"the silent Off", 0.0, 11, 0.0},
                        Case{"the current type again", 0.0, 0, 50.0}}) {
    SCOPED_TRACE(c.what);
    blend.set_plain(c.blend);
    param->set_value(0);
    ed.click(box_centre().x, box_centre().y);
    ed.frames(1);
    ed.click(cell(static_cast<std::size_t>(c.pick)).x, cell(static_cast<std::size_t>(c.pick)).y);
    EXPECT_EQ(blend.plain(), c.after);
  }
}

TEST_F(Widgets, BandSelectorTogglesItsBandAndExplainsIt) {
  std::uint8_t band = 0;
  const StoredRect r{100, 100, 400, 126};  // buttons 96 wide, 4 apart
  body = [&] { band_selector(*st, band, r, "IMAGER"); };
  auto ed = canvas();
  ed.frames(1);
  ed.click(250, 113);
  EXPECT_EQ(band, 2);
  ed.click(250, 113);
  EXPECT_EQ(band, 0);
  ed.click(350, 113);
  EXPECT_EQ(band, 3);
  ed.move(150, 113);
  EXPECT_EQ(st->help_line,
            "Solo the low band of the IMAGER: hear only that part of the sound, to judge what this band is doing. "
            "Click again to hear every band. For listening only: it is not saved and does not print.");
}

TEST_F(Widgets, DropdownKeepsItsIdentityWhileItsValueChanges) {
  const StoredRect r{100, 100, 260, 128};
  bool open = false;
  std::vector<ButtonResponse> seen;
  body = [&] {
    // The value changes while the button is pressed.
    const char* caption = ImGui::GetIO().MouseDown[0] ? "AT: INPUT" : "AT: EQ";
    seen.push_back(dropdown_button(r, caption, open));
  };
  auto ed = canvas();
  ed.frames(1);
  seen.clear();
  ed.click(180, 114);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].id, seen[1].id);
  EXPECT_TRUE(seen[0].hovered && seen[1].hovered);
  EXPECT_TRUE(seen[2].clicked);

  open = true;
  ed.move(600, 600);
  EXPECT_TRUE(ed.shows("AT: EQ"));
  // The Accent 3 fill at alpha 60, and the arrow's tip above its base.
  const ImDrawData* d = ed.session().draw_data();
  const ImU32 fill = toolkit_colour(Slot::accent3, 60);
  const ImU32 text = toolkit_colour(Slot::text);
  bool filled = false;
  float tip_y = 0.0f, base_y = 0.0f;
  int tips = 0, bases = 0;
  const float ax = r.max_x - 11.0f, cy = 114.0f;
  for (int l = 0; l < d->CmdListsCount; ++l) {
    for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer) {
      filled = filled || v.col == fill;
      if (v.col != text || std::fabs(v.pos.y - cy) > 4.0f) continue;
      if (std::fabs(v.pos.x - ax) < 1.0f) {
        tip_y += v.pos.y;
        ++tips;
      } else if (std::fabs(std::fabs(v.pos.x - ax) - 4.0f) < 1.5f) {
        base_y += v.pos.y;
        ++bases;
      }
    }
  }
  EXPECT_TRUE(filled);
  ASSERT_GT(tips, 0);
  ASSERT_GT(bases, 0);
  EXPECT_LT(tip_y / static_cast<float>(tips), base_y / static_cast<float>(bases));
}

TEST_F(Widgets, PowerButtonSwitchesWithOneStepAndReportsTheFramesStart) {
  ctclap::Param* on = &inst->param("t_on");
  std::vector<bool> returned;
  body = [&] {
    ImGui::SetCursorScreenPos(ImVec2(158, 336));
    returned.push_back(section_power_button(inst->setter, *st, *on));
  };
  auto ed = canvas();
  ed.frames(1);
  inst->events();
  ed.move(171, 349);
  const std::string tune_help(*hover_help_text(*st, "Tune On"));
  EXPECT_EQ(st->help_line, "Tune On (on): " + tune_help);
  EXPECT_TRUE(st->help_card);
  returned.clear();
  ed.click(171, 349);  // move, press, release
  ASSERT_EQ(returned.size(), 3u);
  EXPECT_TRUE(returned[2]) << "the click's frame still reports on";
  EXPECT_EQ(on->plain(), 0.0);
  expect_one_gesture(events_of("t_on"), 0.0);
  EXPECT_EQ(steps(), 1u);
  ed.frames(1);
  EXPECT_FALSE(returned.back());
  EXPECT_EQ(st->help_line, "Tune On (off): " + tune_help);

  // With a help text: the card, badge "ON".
  on = &inst->param("rko_1");
  ed.move(171, 349);
  EXPECT_EQ(st->help_line, "Rack 1 On (on): " + std::string(kRackOnHelp));
  ASSERT_TRUE(st->help_card);
  EXPECT_EQ(st->help_card->title, "Rack 1 On");
  EXPECT_EQ(st->help_card->badge, "ON");
  EXPECT_EQ(st->help_card->body, kRackOnHelp);
  EXPECT_EQ(st->help_card->footer, "click to switch on / off");
}

TEST_F(Widgets, HoldBypassesItsBitWhileHeldAndLetsGoWhenGone) {
  const StoredRect a{100, 100, 220, 130};
  const StoredRect b{100, 200, 220, 230};
  bool draw_a = true;
  bool hide_a_when_low = false;
  std::uint8_t while_off = 0;            // bits seen while held off both buttons
  std::vector<std::uint8_t> while_on_b;  // the byte while B is pressed
  std::vector<std::uint8_t> a_gone;      // the byte while A is gone and the pointer still down
  body = [&] {
    if (!draw_a && ImGui::IsMouseDown(ImGuiMouseButton_Left)) a_gone.push_back(inst->shared->held_bypass.load());
    if (draw_a) hold_to_bypass(*st, 0x02, a, "low band");
    hold_to_bypass(*st, 0x08, b, "high band");
    const ImVec2 m = ImGui::GetIO().MousePos;
    if (!ImGui::IsMouseDown(ImGuiMouseButton_Left)) return;
    if (m.y > 135.0f && m.y < 195.0f) while_off |= inst->shared->held_bypass.load();
    if (m.y > 200.0f && m.y < 230.0f) while_on_b.push_back(inst->shared->held_bypass.load());
    if (hide_a_when_low && m.y >= 165.0f) draw_a = false;
  };
  auto ed = canvas();
  ed.frames(1);
  ed.move(160, 115);
  EXPECT_EQ(st->help_line,
            "Hold this button to hear the sound with the low band bypassed; let go to hear it working again. The "
            "quickest way to hear exactly what it does.");
  // Pressed on A and dragged off it: bypassed until the release, and B, drawn un-held meanwhile,
  // leaves A's bit alone.
  ed.drag({160, 115}, {160, 190}, 8);
  EXPECT_EQ(while_off, 0x02);
  EXPECT_EQ(inst->shared->held_bypass.load(), 0x00);
  // B's turn leaves A's bit unset.
  ed.click(160, 215);
  EXPECT_EQ(while_on_b, (std::vector<std::uint8_t>{0x08}));
  EXPECT_EQ(inst->shared->held_bypass.load(), 0x00);
  // A held button that is not drawn any more is let go at the end of the first frame without it,
  // while the pointer is still down.
  hide_a_when_low = true;
  ed.drag({160, 115}, {160, 190}, 8);
  ASSERT_GE(a_gone.size(), 2u);
  EXPECT_EQ(a_gone[0], 0x02);
  EXPECT_EQ(a_gone[1], 0x00);
}

TEST_F(Widgets, RateCellSwitchesBetweenHzAndSync) {
  auto& rate = static_cast<ctclap::FloatParam&>(inst->param("chorate"));
  auto& sync = static_cast<ctclap::BoolParam&>(inst->param("chosync"));
  auto& division = int_param("chodiv");
  body = [&] {
    ImGui::SetCursorScreenPos(ImVec2(100, 100));
    sync_knob_cell(inst->setter, *st, rate, sync, division, 82.0f, "RATE", slot_colour(Slot::accent1));
  };
  auto ed = canvas();
  ed.frames(1);
  EXPECT_TRUE(ed.shows(rate.text()));
  EXPECT_TRUE(ed.shows("Hz"));
  // The pill: 82 x 20 under the 82 x 104 knob.
  ed.move(141, 214);
  EXPECT_EQ(st->help_line,
            "RATE: free rate \u00B7 click to switch between free Hz and tempo sync (1/4, 1/8D, 1 bar...)");
  inst->events();
  ed.click(141, 214);
  EXPECT_TRUE(sync.value());
  expect_one_gesture(events_of("chosync"), 1.0);
  EXPECT_EQ(steps(), 1u);
  ed.move(600, 600);
  EXPECT_TRUE(ed.shows("SYNC"));
  EXPECT_TRUE(ed.shows(division.text()));
  EXPECT_FALSE(ed.shows(rate.text()));
}

// The section page carries its section's power button in the header's power cell.
TEST_F(Widgets, SectionPagePowerCellSwitchesTheSelectedSection) {
  st->first_frame_done = true;  // no tour over the page
  auto ed = ctui::Headless(editor_callbacks(st, inst->setter));
  ed.frames(1);
  ed.move(171, 349);
  EXPECT_TRUE(st->help_line.starts_with("Tune On (on): ")) << st->help_line;
  ed.click(171, 349);
  EXPECT_EQ(inst->param("t_on").plain(), 0.0);
  EXPECT_EQ(steps(), 1u);
  st->section = SectionKind::reverb;
  ed.click(171, 349);
  EXPECT_EQ(inst->param("rev_on").plain(), 0.0);
  EXPECT_EQ(inst->param("t_on").plain(), 0.0);
}

class Options : public Widgets {
 protected:
  void SetUp() override {
    Widgets::SetUp();
    body = [this] {
      ImGui::SetCursorScreenPos(ImVec2(40, 40));
      section_tab_options_menu(opt, "EQ", true);
      spacing = ImGui::GetStyle().ItemSpacing.x;
      widths.clear();
      for (const char* t : {"STEREO", "MID", "SIDE", "LEFT", "RIGHT"}) widths.push_back(ImGui::CalcTextSize(t).x);
    };
  }
  // The centre of the first (or the last) run that reads exactly `text`.
  static std::optional<ImVec2> at(const ctui::Headless& ed, std::string_view text, bool last = false) {
    std::optional<ImVec2> out;
    for (const auto& r : ed.painted()) {
      if (r.text != text) continue;
      out = ImVec2((r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f);
      if (!last) break;
    }
    return out;
  }
  // The centre of choice `k` of a row of choices read as one run.
  std::optional<ImVec2> in_row(const ctui::Headless& ed, std::string_view row, std::size_t k) const {
    std::optional<ctui::PaintedText> r;
    for (const auto& run : ed.painted())
      if (run.text == row) r = run;
    if (!r) return std::nullopt;
    float x = r->min.x;
    for (std::size_t i = 0; i < k; ++i) x += widths[i] + spacing;
    return ImVec2(x + widths[k] * 0.5f, (r->min.y + r->max.y) * 0.5f);
  }
  void pick(ctui::Headless& ed, std::string_view face, std::string_view item) {
    ed.frames(1);
    const auto f = at(ed, face);
    ASSERT_TRUE(f) << face;
    ed.click(f->x, f->y);
    ed.frames(1);
    const auto i = at(ed, item, true);
    ASSERT_TRUE(i) << item;
    ed.click(i->x, i->y);
    ed.frames(1);
  }
  model::CopyOpt opt;
  float spacing = 0.0f;
  std::vector<float> widths;
};

TEST_F(Options, PickingAConditionSetsItsLine) {
  auto ed = canvas();
  pick(ed, "ALWAYS", "HIGH NOTES");
  EXPECT_EQ(opt.follow, 3);
  EXPECT_EQ(opt.thresh, 64.0f);
  EXPECT_TRUE(ed.shows("line E4"));
  pick(ed, "HIGH NOTES", "LOUD PARTS");
  EXPECT_EQ(opt.follow, 1);
  EXPECT_EQ(opt.thresh, -24.0f);
  EXPECT_TRUE(ed.shows("line dB"));
  opt.thresh = -50.0f;
  pick(ed, "LOUD PARTS", "LOUD PARTS");
  EXPECT_EQ(opt.thresh, -24.0f);
}

TEST_F(Options, RowsFollowTheRecord) {
  auto ed = canvas();
  // A stored condition past the list shows the last, with its dB line, and stays stored.
  opt.follow = 9;
  opt.chan = 7;
  ed.frames(1);
  EXPECT_TRUE(ed.shows("BETWEEN BEATS"));
  EXPECT_TRUE(ed.shows("line dB"));
  EXPECT_EQ(opt.follow, 9);
  EXPECT_EQ(opt.chan, 7);
  // ALWAYS has no line; in line there is no level slider.
  opt.follow = 0;
  ed.frames(1);
  EXPECT_FALSE(ed.shows("line"));
  EXPECT_FALSE(ed.shows("parallel level dB"));
  EXPECT_TRUE(ed.shows("works on"));
  EXPECT_TRUE(ed.shows("LEVEL MATCH (as loud out as in)"));
  EXPECT_TRUE(ed.shows("PHASE \u00D8"));
  // Parallel: the level in dB, from a floor of -80 dB.
  opt.parallel = true;
  opt.level = 1.0f;
  ed.frames(1);
  EXPECT_TRUE(ed.shows("parallel level dB"));
  EXPECT_TRUE(ed.shows("0.0"));
  opt.level = 0.0f;
  ed.frames(1);
  EXPECT_TRUE(ed.shows("-80.0"));
  EXPECT_EQ(opt.level, 0.0f) << "shown, not written back";
  // Picking a channel, and in line.
  const auto mid = in_row(ed, "STEREO MID SIDE LEFT RIGHT", 1);
  ASSERT_TRUE(mid);
  ed.click(mid->x, mid->y);
  EXPECT_EQ(opt.chan, 1);
  const auto row = ed.find("IN LINE PARALLEL");
  ASSERT_TRUE(row);
  ed.click(row->min.x + 5.0f, (row->min.y + row->max.y) * 0.5f);
  EXPECT_FALSE(opt.parallel);
}

}  // namespace
}  // namespace kavo::editor
