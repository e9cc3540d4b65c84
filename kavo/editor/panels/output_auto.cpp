/*
 * Draws the OUTPUT panel's automatic row and the loudness compare badge, and routes clicks back
 * into parameters and the compare state. Levels come from the shared record once per call; the
 * rules turn them into positions, hover texts and marks. Each switch is drawn first and reports
 * its state, which then picks the help line and the mark under it. The badge depends on being
 * called while a compare runs, since that call also ends it when its time is up.
 */
#include "kavo/editor/panels/output_auto.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/panels/output_auto_rules.h"
#include "kavo/editor/panels/panel_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// What the caller needs for its texts. In the frame of a click they still describe the state
// before the flip.
struct AutoSwitch {
  bool on = false;  // as the frame began
  bool hovered = false;
};

// One auto button: lit while its switch is on, a click flips the switch in one gesture.
AutoSwitch auto_switch(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, const StoredRect& r,
                       std::string_view caption, Slot tint) {
  ctclap::Param* p = param_by_id(st, id);
  const bool on = p != nullptr && p->plain() >= 0.5;
  const ButtonResponse b = rect_button(r, caption, on, slot_colour(tint));
  // The button is drawn unlit even without its parameter, but the empty result reports no hover,
  // so no help line is set.
  if (p == nullptr) return {};
  frame_entries(st).midi_learn_hook(st, *p, b, r);
  if (b.clicked) set_param_normalized(st, setter, *p, on ? 0.0f : 1.0f);
  return {on, b.hovered};
}

void mark_under(const StoredRect& r, const std::optional<std::string>& text, Slot colour) {
  if (!text) return;
  paint_text_str(window_painter(), kCentreCentre, *text, FontId{8.0f}, slot_colour(colour),
                 vec((r.min_x + r.max_x) * 0.5f, r.max_y + 6.0f));
}

}  // namespace

void auto_center_loud_buttons(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& row) {
  // Written as a negated test so that NaN sizes are turned away along with empty ones.
  if (!(row.width() > 0.0f && row.height() > 0.0f)) return;
  const AutoRowLayout l = auto_row_layout(row);
  const PanelLevels levels = read_panel_levels(st.shared.get());
  ImGui::PushID("auto_row");

  const AutoSwitch center = auto_switch(setter, st, "aut_ctr", l.center, "AUTO CENTER", Slot::accent1);
  if (center.hovered) st.help_line = auto_center_hover(center.on, levels.center_lean_db, levels.center_correction_db);
  mark_under(l.center, auto_center_mark(center.on, levels.center_correction_db), Slot::accent1);

  const AutoSwitch loud = auto_switch(setter, st, "aut_on", l.loud, "AUTO LOUD", Slot::accent2);
  if (loud.hovered) st.help_line = auto_loud_hover(loud.on, levels.auto_loud_db);
  mark_under(l.loud, auto_loud_mark(loud.on, levels.auto_loud_db), Slot::accent2);

  // A narrow row can leave the knob no width, in which case it is left out.
  if (ctclap::Param* tgt = param_by_id(st, "aut_tgt"); tgt != nullptr && l.target.width() > 0.0f) {
    ImGui::PushID("aut_tgt");
    // The knob is placed at the cursor, so the cursor has to be moved first.
    ImGui::SetCursorScreenPos(vec(l.target.min_x, l.target.min_y));
    knob(setter, st, *tgt, slot_colour(Slot::accent2), l.target.width());
    ImGui::PopID();
  }
  ImGui::PopID();
}

void same_loudness_badge(EditorState& st, const StoredRect& r) {
  // Runs before any drawing, so a compare that has just expired shows no badge in this frame.
  const std::optional<CompareBadge> badge = same_loudness_step(st, read_panel_levels(st.shared.get()).compare_gain_db);
  if (!badge) return;
  const ButtonResponse b = button_behaviour(ImGui::GetID("cmp_badge"), r);
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::accent3, b.hovered ? 90 : 55),
                   9.0f);
  dl.AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::accent3), 9.0f, 0, 1.0f);
  paint_text(window_painter(), kCentreCentre, same_loudness_text(badge->gain_db), FontId{10.0f},
             slot_colour(Slot::text), vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f));
  if (b.hovered) st.help_line = same_loudness_hover(*badge);
  // Returns before the repaint request, as there is no countdown left to animate.
  if (b.clicked) {
    end_loudness_compare(st);
    return;
  }
  // The countdown in the hover line moves while the pointer stands still.
  st.anim_until[0] = std::max(st.anim_until[0], ImGui::GetTime() + 0.2);
}

}  // namespace kavo::editor
