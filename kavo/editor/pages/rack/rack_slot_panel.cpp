/*
 * Draws the pieces of one rack slot's card and writes the user's changes to that slot's
 * parameters. Slot index s counts from 0, while the parameter lookups take s + 1; when a lookup
 * gives null, the control is left out or replaced by a blank of its size. The knob row hands its
 * third place to a hold button when the slot holds Stutter or Tape Stop, and both buttons run
 * through one shared helper. The swap arrows change no parameter: they only fill the caller's
 * RackSwap.
 */
#include "kavo/editor/pages/rack/rack_slot_panel.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/rack/rack_catalogue.h"
#include "kavo/editor/pages/rack/rack_rules.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/sections/rack/rack_kinds.h"
#include "kavo/sections/rack/value_text.h"

namespace kavo::editor::rack {

namespace {

constexpr float kKnobScale = 0.82f;
// The rotary knob's size at that scale (82·s by 104·s).
constexpr float kKnobWidth = 82.0f * kKnobScale;
constexpr float kKnobHeight = 104.0f * kKnobScale;

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// Draws nothing for a kind that has no hold button or when the slot's parameter is missing.
void hold_button(ctclap::ParamSetter& setter, EditorState& st, std::size_t s, std::uint64_t kind) {
  const std::optional<RackHoldButton> b = rack_hold_button(kind);
  ctclap::Param* c = rack_slot_param(st, "rkc", s + 1);
  if (!b || c == nullptr) return;
  ImGui::Dummy(vec(14.0f, 1.0f));
  ImGui::SameLine(0.0f, 0.0f);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const StoredRect r{pos.x, pos.y, pos.x + 64.0f, pos.y + 40.0f};
  // The cursor position is read first, then the Dummy claims the same 64 by 40 area in the layout,
  // because the button is drawn at a fixed rectangle.
  ImGui::Dummy(vec(64.0f, 40.0f));
  const bool on = rack_hold_on(static_cast<float>(c->plain()));
  // Each slot uses the same "rkhold" text, so the slot index has to be part of the id.
  ImGui::PushID(static_cast<int>(s));
  const ButtonResponse resp =
      themed_button(ImGui::GetID("rkhold"), r, on ? b->on_label : b->off_label, on, slot_colour(Slot::highlight));
  ImGui::PopID();
  if (resp.hovered) st.help_line.assign(b->hover);
  // The undo step is recorded before the write, so that undo leads back to the value before the
  // click.
  if (resp.clicked) {
    record_history_step(st);
    set_param_normalized(st, setter, *c, static_cast<float>(plain_to_normalized(*c, rack_hold_click_value(on))));
  }
}

}  // namespace

void rack_swap_buttons(std::size_t s, RackSwap& swap) {
  ImGui::PushID(static_cast<int>(s));
  // The test also keeps s - 1 from wrapping round, as s is unsigned.
  if (s > 0) {
    if (square_button("\u25C0").clicked) swap = {true, s, s - 1};
    if (s < kRackSlots - 1) ImGui::SameLine();
  }
  if (s < kRackSlots - 1) {
    if (square_button("\u25B6").clicked) swap = {true, s, s + 1};
  }
  ImGui::PopID();
}

void rack_slot_header(ctclap::ParamSetter& setter, EditorState& st, float card_width, std::size_t s, RackSwap& swap) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(3.0f, 3.0f));
  ImGui::BeginGroup();
  if (ctclap::Param* on = rack_slot_param(st, "rko", s + 1)) {
    section_power_button(setter, st, *on);
    ImGui::SameLine();
  }
  ctclap::Param* kind = rack_slot_param(st, "rkk", s + 1);
  // The check of the kind is what allows the static_cast below it.
  if (kind != nullptr && kind->kind() == ctclap::ParamKind::Int) {
    auto& ip = static_cast<ctclap::IntParam&>(*kind);
    if (selector(setter, st, ip, "", card_width - 196.0f).changed) rack_kind_changed(st, setter, s + 1);
    ImGui::SameLine();
  }
  // The inner group makes the indent and the arrows one item, so they stay on the line of the
  // selector.
  ImGui::BeginGroup();
  ImGui::Dummy(vec(14.0f, 1.0f));
  ImGui::SameLine(0.0f, 0.0f);
  rack_swap_buttons(s, swap);
  ImGui::EndGroup();
  ImGui::EndGroup();
  ImGui::PopStyleVar();
}

void rack_knob_row(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r, std::size_t row,
                   std::uint64_t kind, Colour colour, std::size_t s) {
  const auto& labels = rack_kind_labels(kind);
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  // The spare width is cut into three gaps although only two lie between knobs; the third stays
  // free at the right. At a width of 300 the knobs take 201.72, which leaves gaps of 32.76.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec((r.width() - 3.0f * kKnobWidth) / 3.0f, 0.0f));
  ImGui::BeginGroup();
  const Colour tint = row == 0 ? colour : with_alpha(colour, 200);
  for (std::size_t j = 0; j < 3; ++j) {
    // Row 1 continues the numbering of row 0: its last knob is 2 + 3 = 5.
    const std::size_t c = j + 3 * row;
    if (j > 0) ImGui::SameLine();
    ctclap::Param* p = rack_slot_param(st, kRackKnobKeys[c], s + 1);
    if (!rack_label_shown(labels[c]) || p == nullptr) {
      // A blank of the knob's size keeps the knobs after it in their columns.
      ImGui::Dummy(vec(kKnobWidth, kKnobHeight));
      continue;
    }
    if (c == 2 && kind == sections::rack::kKindStutter) {
      stutter_hold_button(setter, st, s);
    } else if (c == 2 && kind == sections::rack::kKindTapeStop) {
      tape_stop_button(setter, st, s);
    } else {
      const std::string text = sections::rack::rack_value_text(kind, c, static_cast<float>(p->plain()));
      sync_knob(setter, st, *p, labels[c], kKnobScale, tint, std::string_view(text));
    }
  }
  ImGui::EndGroup();
  ImGui::PopStyleVar();
}

void rack_mix_knob(ctclap::ParamSetter& setter, EditorState& st, std::size_t s) {
  if (ctclap::Param* p = rack_slot_param(st, "rkm", s + 1)) {
    sync_knob(setter, st, *p, "Mix", kKnobScale, slot_colour(Slot::text_dim));
  }
}

void rack_delay_knob(ctclap::ParamSetter& setter, EditorState& st, std::size_t s) {
  // The kind is not checked here; showing this knob for Granular alone is up to the caller.
  if (ctclap::Param* p = rack_slot_param(st, "rkg", s + 1)) {
    sync_knob(setter, st, *p, "Delay", kKnobScale, slot_colour(Slot::highlight));
  }
}

void stutter_hold_button(ctclap::ParamSetter& setter, EditorState& st, std::size_t s) {
  hold_button(setter, st, s, sections::rack::kKindStutter);
}

void tape_stop_button(ctclap::ParamSetter& setter, EditorState& st, std::size_t s) {
  hold_button(setter, st, s, sections::rack::kKindTapeStop);
}

}  // namespace kavo::editor::rack
