/*
 * Lays out two section pages as rows of knobs, selectors and rate cells, each page inside its own
 * child window. A page function checks its rectangle, opens the child with begin_page, fills the
 * rows and closes it with end_page. The row helpers look their parameters up before they take a
 * cell, so a missing parameter leaves no hole in the row. Nothing is kept here between frames:
 * values come from EditorState and edits go through the ParamSetter.
 */
#include "kavo/editor/pages/tone_fx/tone_fx_page.h"

#include <imgui.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "kavo/editor/pages/page_widgets.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

// The Type choices that leave the second type silent.
constexpr std::int32_t kSaturationOff = 5;
// Both values go to type_column with the Type B selector only. They are values of that parameter,
// so they must follow if its choices are reordered.
constexpr std::int32_t kDistortionOff = 11;

void knob(ctclap::ParamSetter& setter, EditorState& st, Row& row, ParamRef id, std::string_view label, float size,
          Colour colour) {
  // The lookup comes before row.item(), otherwise a missing parameter would still claim a cell.
  if (param_by_id(st, id) == nullptr) return;
  row.item();
  knob_for(setter, st, id, label, size, colour);
}

// A selector in its own column, `drop` points below the row's top.
void type_column(ctclap::ParamSetter& setter, EditorState& st, Row& row, float drop, ParamRef id,
                 std::string_view caption, float width, ParamRef amount, std::int32_t silent) {
  ctclap::IntParam* p = int_param(st, id);
  if (p == nullptr) return;
  row.item();
  ImGui::BeginGroup();
  vertical_gap(drop);
  // The begin and end pointers give the id by length, so it needs no terminating null. The scope
  // keeps the widgets of Type A and Type B apart within one row.
  ImGui::PushID(id.id().data(), id.id().data() + id.id().size());
  // Without a valid amount, or when its parameter is not found, the column falls back to the plain
  // selector.
  ctclap::Param* blend = amount.valid() ? param_by_id(st, amount) : nullptr;
  if (blend != nullptr)
    selector_wakes_amount(setter, st, *p, silent, *blend, caption, width);
  else
    selector(setter, st, *p, caption, width);
  ImGui::PopID();
  ImGui::EndGroup();
}

void rate(ctclap::ParamSetter& setter, EditorState& st, Row& row, ParamRef rate_id, ParamRef sync, ParamRef division,
          Colour colour) {
  // The rate cell is handed all three parameters together, so one missing parameter drops the
  // whole cell.
  if (float_param(st, rate_id) == nullptr || bool_param(st, sync) == nullptr || int_param(st, division) == nullptr)
    return;
  row.item();
  rate_cell_for(setter, st, rate_id, sync, division, "Rate", 1.0f, colour);
}

// Must be paired with end_page, whatever BeginChild returns, because ImGui wants EndChild in
// either case.
void begin_page(const StoredRect& r, const char* name) {
  ImGui::SetCursorScreenPos(to_vec(r.min_x, r.min_y));
  ImGui::BeginChild(name, ImVec2(r.width(), r.height()), false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4.0f, 4.0f));
}

// Undoes begin_page in reverse: the style was pushed inside the child, so it is popped before the
// child ends.
void end_page() {
  ImGui::PopStyleVar();
  ImGui::EndChild();
}

}  // namespace

void tone_panels(ctclap::ParamSetter& setter, EditorState& st) {
  const Colour a1 = slot_colour(Slot::accent1), a2 = slot_colour(Slot::accent2), a3 = slot_colour(Slot::accent3);
  small_label("SATURATION");
  {
    Row row;
    type_column(setter, st, row, 20.0f, "satk", "Type A", 92.0f, "", 0);
    knob(setter, st, row, "drive", "Saturation", 1.15f, a2);
    // Names "satbl", the parameter of the knob that follows, so that choosing a type here can also
    // move the blend.
    type_column(setter, st, row, 20.0f, "satk2", "Type B", 92.0f, "satbl", kSaturationOff);
    knob(setter, st, row, "satbl", "Blend A \u2194 B", 1.15f, a3);
    row.gap(18.0f);
    knob(setter, st, row, "exc", "Exciter", 1.15f, a2);
    knob(setter, st, row, "excf", "Exciter Freq", 1.15f, a2);
  }
  small_label("SWEETENING EQ");
  {
    Row row;
    knob(setter, st, row, "low", "Warmth", 1.15f, a1);
    knob(setter, st, row, "pres", "Presence", 1.15f, a3);
    knob(setter, st, row, "air", "Air", 1.15f, a3);
    row.gap(18.0f);
    knob(setter, st, row, "tilt", "Tilt", 1.15f, a1);
  }
}

void fx_drive_row(ctclap::ParamSetter& setter, EditorState& st, Colour accent2, Colour accent3) {
  Row row;
  knob(setter, st, row, "dist", "Distortion", 1.0f, accent2);
  knob(setter, st, row, "distdrv", "Drive", 1.0f, accent2);
  type_column(setter, st, row, 14.0f, "disttype", "Type A", 78.0f, "", 0);
  type_column(setter, st, row, 14.0f, "disttype2", "Type B", 78.0f, "distbl", kDistortionOff);
  knob(setter, st, row, "distbl", "Blend A \u2194 B", 1.0f, accent3);
  knob(setter, st, row, "disttone", "Tone", 1.0f, accent2);
  row.gap(16.0f);
  knob(setter, st, row, "lofi", "Lo-Fi", 1.0f, accent3);
}

// The colours are taken in the order of the groups: accent1, accent3, accent2. All three have the
// same type, so the compiler won't notice a swap.
void fx_modulation_row(ctclap::ParamSetter& setter, EditorState& st, Colour accent1, Colour accent3, Colour accent2) {
  Row row;
  knob(setter, st, row, "ens", "Ensemble", 1.0f, accent1);
  rate(setter, st, row, "ensrate", "enssync", "ensdiv", accent1);
  knob(setter, st, row, "ensdep", "Depth", 1.0f, accent1);
  row.gap(12.0f);
  knob(setter, st, row, "cho", "Chorus", 1.0f, accent3);
  rate(setter, st, row, "chorate", "chosync", "chodiv", accent3);
  knob(setter, st, row, "chodep", "Depth", 1.0f, accent3);
  row.gap(12.0f);
  knob(setter, st, row, "pha", "Phaser", 1.0f, accent2);
  rate(setter, st, row, "pharate", "phasync", "phadiv", accent2);
}

void tone_page(const PageCall& c) {
  // Written as a negated test so that a NaN size returns here as well as a zero or negative one.
  if (!(c.rect.width() > 0.0f && c.rect.height() > 0.0f)) return;
  begin_page(c.rect, "tone_page");
  tone_panels(c.setter, c.st);
  end_page();
}

void fx_page(const PageCall& c) {
  if (!(c.rect.width() > 0.0f && c.rect.height() > 0.0f)) return;
  const Colour a1 = slot_colour(Slot::accent1), a2 = slot_colour(Slot::accent2), a3 = slot_colour(Slot::accent3);
  begin_page(c.rect, "fx_page");
  // Each row sits in a group, which ImGui treats as one item, so the second row starts below the
  // tallest cell of the first.
  ImGui::BeginGroup();
  fx_drive_row(c.setter, c.st, a2, a3);
  ImGui::EndGroup();
  ImGui::BeginGroup();
  fx_modulation_row(c.setter, c.st, a1, a3, a2);
  ImGui::EndGroup();
  end_page();
}

}  // namespace kavo::editor
