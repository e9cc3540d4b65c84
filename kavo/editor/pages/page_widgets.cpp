/*
 * Finds parameters by identifier, checks their kind, and draws the matching knob, selector or rate
 * cell at the cursor of the current Dear ImGui window. The drawing helpers do their lookups first
 * and return before touching the ID stack, so a missing parameter leaves neither a widget nor an
 * unmatched PushID. Row and the small geometry helpers only steer layout and pointer tests; they
 * hold no parameter state.
 */
#include "kavo/editor/pages/page_widgets.h"

#include "kavo/editor/knobs.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/selectors.h"

namespace kavo::editor {

namespace {

// T and `kind` must name the same class: the tag is what makes the static_cast valid, and the
// compiler cannot catch a mismatched pair. An unknown identifier and a parameter of another kind
// both come back as null.
template <class T>
T* param_of_kind(const EditorState& st, ParamRef id, ctclap::ParamKind kind) {
  ctclap::Param* p = param_by_id(st, id);
  return p != nullptr && p->kind() == kind ? static_cast<T*>(p) : nullptr;
}

}  // namespace

ctclap::FloatParam* float_param(const EditorState& st, ParamRef id) {
  return param_of_kind<ctclap::FloatParam>(st, id, ctclap::ParamKind::Float);
}
ctclap::IntParam* int_param(const EditorState& st, ParamRef id) {
  return param_of_kind<ctclap::IntParam>(st, id, ctclap::ParamKind::Int);
}
ctclap::BoolParam* bool_param(const EditorState& st, ParamRef id) {
  return param_of_kind<ctclap::BoolParam>(st, id, ctclap::ParamKind::Bool);
}

void knob_for(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, std::string_view label, float size,
              Colour accent) {
  ctclap::Param* p = param_by_id(st, id);
  if (p == nullptr) return;
  // The begin/end form of PushID hashes exactly the identifier's bytes, so no terminating zero is
  // needed.
  ImGui::PushID(id.id().data(), id.id().data() + id.id().size());
  sync_knob(setter, st, *p, label, size, accent);
  ImGui::PopID();
}

void selector_for(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, std::string_view caption, float width) {
  ctclap::IntParam* p = int_param(st, id);
  if (p == nullptr) return;
  ImGui::PushID(id.id().data(), id.id().data() + id.id().size());
  selector(setter, st, *p, caption, width);
  ImGui::PopID();
}

void rate_cell_for(ctclap::ParamSetter& setter, EditorState& st, ParamRef rate, ParamRef sync, ParamRef division,
                   std::string_view caption, float size, Colour accent) {
  ctclap::FloatParam* r = float_param(st, rate);
  ctclap::BoolParam* s = bool_param(st, sync);
  ctclap::IntParam* d = int_param(st, division);
  if (r == nullptr || s == nullptr || d == nullptr) return;
  // One ID scope, taken from the rate parameter, covers the three controls of the cell.
  ImGui::PushID(rate.id().data(), rate.id().data() + rate.id().size());
  sync_knob_cell(setter, st, *r, *s, *d, 82.0f * size, caption, accent);
  ImGui::PopID();
}

// Call before drawing each item. The first call leaves the cursor alone and drops a gap requested
// before it; later calls stay on the line. With an item spacing of 8, gap(4) called twice puts the
// next item 16 points along.
void Row::item() {
  if (started_) ImGui::SameLine(0.0f, ImGui::GetStyle().ItemSpacing.x + pending_);
  started_ = true;
  pending_ = 0.0f;
}

void vertical_gap(float points) { ImGui::Dummy(ImVec2(1.0f, points)); }

ImVec2 to_vec(float x, float y) { return ImVec2(x, y); }

// The rectangle is tested without clipping, so the window test is what rejects a pointer over
// another window. It still passes while a held item owns the mouse, as during a drag.
bool pointer_in(const StoredRect& r) {
  return ImGui::IsMouseHoveringRect(to_vec(r.min_x, r.min_y), to_vec(r.max_x, r.max_y), false) &&
         ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem | ImGuiHoveredFlags_ChildWindows);
}

}  // namespace kavo::editor
