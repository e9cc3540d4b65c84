/*
 * Draws the one-page quick view in immediate mode and turns its clicks into parameter changes.
 * quick_view_page checks the rectangle, paints the panel and stacks the knobs, the action row and
 * the controller block at fixed offsets from its top. Those helpers look parameters up afresh each
 * frame and pass clicks to the functions of quick_rules.h or write the value themselves.
 * st.quick_view is the shared flag that FULL VIEW and view_mode_switch change, while
 * hook_scene_duty runs apart from the page to finish what BUILD HOOK began.
 */
#include "kavo/editor/quick/quick_page.h"

#include <imgui.h>

#include <array>
#include <string>
#include <string_view>

#include "kavo/core/macros.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/help_source.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/tune/tune_page.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/quick/quick_rules.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/tour_anchors.h"

namespace kavo::editor {

namespace {

// TUNE, CLEAN, SPACE, WIDTH, STACK, ARP.
constexpr std::array<Slot, core::kQuickCount> kKnobColours{Slot::accent1, Slot::accent2, Slot::accent3,
                                                           Slot::accent1, Slot::accent2, Slot::highlight};

void move_knobs(const PageCall& c, float left, float top, float cell_w) {
  EditorState& st = c.st;
  const Painter p = window_painter();
  constexpr float kScale = 1.55f;
  const float knob_w = 82.0f * kScale;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4.0f, 2.0f));
  for (std::size_t i = 0; i < core::quick_controls.size(); ++i) {
    const core::QuickControl& row = core::quick_controls[i];
    ctclap::Param* k = param_by_id(st, ParamRef::parse(row.id));
    // A missing parameter leaves its cell empty and the others in place, as x comes from the
    // index. Skipping before PushID also keeps the ID stack balanced.
    if (k == nullptr) continue;
    const float x = left + static_cast<float>(i) * cell_w;
    ImGui::PushID(static_cast<int>(i));
    ImGui::SetCursorScreenPos(ImVec2(x + (cell_w - knob_w) * 0.5f, top));
    sync_knob(c.setter, st, *k, row.name, kScale, slot_colour(kKnobColours[i]));
    // Reads the rectangle of the last item submitted, so it must come straight after sync_knob for
    // the caption to sit under the knob.
    const float below = ImGui::GetItemRectMax().y + 2.0f;
    paint_text_shrunk_str(p, kCentreCentre, row.caption, FontId{10.5f}, slot_colour(Slot::text_dim),
                          ImVec2(x + cell_w * 0.5f, below + 7.0f), cell_w - 6.0f);
    ImGui::PopID();
  }
  ImGui::PopStyleVar();
}

void action_row(const PageCall& c, float left, float top, float inner_w) {
  EditorState& st = c.st;
  // Four cells share the width left after three gaps of 12: an inner width of 836 gives cells of
  // 200 starting at 0, 212, 424 and 636.
  const float w = (inner_w - 36.0f) / 4.0f;
  const auto cell = [&](int i) {
    const float x = left + static_cast<float>(i) * (w + 12.0f);
    return StoredRect{x, top, x + w, top + 34.0f};
  };

  if (ctclap::Param* thr = param_by_id(st, "athrow")) {
    const StoredRect r = cell(0);
    // Read before the click is handled, so the label and the lit state show a new setting from the
    // next frame on.
    const double v = thr->plain();
    const ButtonResponse b = rect_button(r, auto_throw_label(v), v > 0.0, slot_colour(Slot::accent2));
    frame_entries(st).midi_learn_hook(st, *thr, b, r);
    if (b.hovered) st.help_line = kAutoThrowHelp;
    if (b.clicked) auto_throw_click(c.setter, st);
  }
  auto_key_button(c.setter, st, cell(1));
  const ButtonResponse hook = rect_button(cell(2), "BUILD HOOK", false, slot_colour(Slot::highlight));
  if (hook.hovered) st.help_line = kBuildHookHelp;
  if (hook.clicked) build_hook(c.setter, st);
  const ButtonResponse listen = rect_button(cell(3), "LISTEN & SET", false, slot_colour(Slot::accent1));
  if (listen.hovered) st.help_line = kListenSetHelp;
  if (listen.clicked) open_listen_and_set(st);
}

// A switch parameter as a lit toggle reading "<label>: ON" / "<label>: OFF".
void toggle(const PageCall& c, ParamRef id, std::string_view label, std::string_view help_name, const StoredRect& r,
            Slot colour) {
  EditorState& st = c.st;
  ctclap::Param* p = param_by_id(st, id);
  if (p == nullptr) return;
  const bool on = p->plain() >= 0.5;
  std::string caption(label);
  caption += on ? ": ON" : ": OFF";
  const ButtonResponse b = rect_button(r, caption, on, slot_colour(colour));
  frame_entries(st).midi_learn_hook(st, *p, b, r);
  if (b.hovered) st.help_line = help_text(help_name).value_or("");
  // Writes the opposite end of the normalized range, 0 or 1, whichever side of 0.5 the plain value
  // stood on.
  if (b.clicked) set_param_normalized(st, c.setter, *p, on ? 0.0f : 1.0f);
}

void controller_block(const PageCall& c, float left, float top) {
  const Painter p = window_painter();
  paint_text_str(p, kLeftCentre, kControllerHeading, FontId{11.0f}, slot_colour(Slot::accent1), ImVec2(left, top));
  // The text starts 132 to the right of the heading and shrinks to end 18 short of the page's
  // right edge.
  paint_text_shrunk_str(p, kLeftCentre, kControllerText, FontId{11.0f}, slot_colour(Slot::text_dim),
                        ImVec2(left + 132.0f, top), c.rect.max_x - (left + 132.0f) - 18.0f);
  const float y = top + 16.0f;
  toggle(c, "midiinst", "INSTANT LAYOUT", "Instant Controller Layout", {left, y, left + 190.0f, y + 26.0f},
         Slot::accent1);
  toggle(c, "midifb", "MIDI FEEDBACK", "MIDI Feedback", {left + 200.0f, y, left + 390.0f, y + 26.0f}, Slot::accent3);
}

}  // namespace

void quick_view_page(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  // Written as a negated test so that a NaN size is refused as well as an empty or inverted one.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  const float L = r.min_x, T = r.min_y, R = r.max_x;
  const float W = (R - L) - 36.0f;
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(ImVec2(L, T), ImVec2(R, r.max_y), toolkit_colour(Slot::panels, 235), 12.0f);
  dl.AddRect(ImVec2(L, T), ImVec2(R, r.max_y), toolkit_colour(Slot::edges), 12.0f, 0, 1.0f);
  const Painter p = window_painter();
  paint_text_glow(p, kLeftCentre, "QUICK", FontId{20.0f}, slot_colour(Slot::text), ImVec2(L + 18.0f, T + 24.0f));
  paint_text_shrunk_str(p, kLeftCentre, kQuickSubtitle, FontId{11.5f}, slot_colour(Slot::text_dim),
                        ImVec2(L + 104.0f, T + 25.0f), (R - 130.0f) - (L + 104.0f));
  // Gives the page's widgets their own ID scope. There must be no return between here and the
  // PopID below.
  ImGui::PushID("quick_view");
  const ButtonResponse full =
      rect_button({R - 120.0f, T + 10.0f, R - 14.0f, T + 38.0f}, "FULL VIEW", false, slot_colour(Slot::accent3));
  if (full.hovered) st.help_line = kFullViewHelp;
  // Only the flag changes; the rest of the page is still drawn in this frame.
  if (full.clicked) st.quick_view = false;
  move_knobs(c, L + 18.0f, T + 56.0f, W / 6.0f);
  action_row(c, L + 18.0f, T + 262.0f, W);
  // The offsets do not scale with the height: the action row ends at T + 296 and the toggles at T
  // + 358, so a shorter rectangle would be overrun.
  controller_block(c, L + 18.0f, T + 316.0f);
  ImGui::PopID();
  // The page's whole rectangle is taken, so nothing the frame lays out after it lands on it.
  ImGui::SetCursorScreenPos(ImVec2(L, T));
  ImGui::Dummy(ImVec2(r.width(), r.height()));
}

void view_mode_switch(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  // Taken once before the button, so label, lit state and help line agree even in the frame whose
  // click flips the flag.
  const bool open = st.quick_view;
  const ButtonResponse b = rect_button(r, view_switch_label(open), open, slot_colour(Slot::highlight));
  // The tour points at this switch by its QUICK name whichever way it reads.
  if (open && r.width() > 0.0f && r.height() > 0.0f) tour_anchor("QUICK", r);
  if (b.hovered) st.help_line = open ? kFullViewHelp : kQuickSwitchHelp;
  if (b.clicked) toggle_quick_view(st);
}

// Each call takes one off the countdown that build_hook starts, and the call that reaches zero
// stores the current values in the HOOK slot. It must therefore run once per frame, also after the
// user has left the quick view; with no countdown running it does nothing.
void hook_scene_duty(const PageCall& c) { commit_hook_scene(c.st); }

}  // namespace kavo::editor
