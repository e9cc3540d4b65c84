/*
 * Draws the A / B strip and its merge popup anew each frame and turns the pointer's clicks and
 * drags into calls on the compare rules. ab_compare_panel does the slot buttons first, then the
 * blend cells, then the popup if the page state says it is open. The popup changes no sound
 * itself: it returns a MergePopupResult, which the panel carries out. The cells' shares and the
 * open flag live in AbStripState, so a drag on a cell and a drag on the popup's meter move the
 * same number.
 */
#include "kavo/editor/ab/ab_strip.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>

#include "kavo/editor/ab/ab_compare.h"
#include "kavo/editor/ab/ab_state.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

// Tall enough for the fixed rows inside: the meter ends 56 points down, its captions start at 64,
// and the save buttons run from 78 to 98 of the 104.
constexpr float kPopupWidth = 360.0f;
constexpr float kPopupHeight = 104.0f;

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// The name goes on the ID stack before the number, so "abslot" 1 and "abblend" 3 hash apart, as do
// two cells under one name. The current window's own ID is part of the hash too.
ImGuiID numbered_id(const char* name, std::uint8_t n) {
  ImGui::PushID(name);
  const ImGuiID id = ImGui::GetCurrentWindow()->GetID(static_cast<int>(n));
  ImGui::PopID();
  return id;
}

// A blend takes the colour of its base slot, so B↔A matches B and A↔B matches A.
Colour cell_colour(std::uint8_t cell) {
  return slot_colour(cell == kCellB || cell == kCellBA ? Slot::accent2 : Slot::accent1);
}

// Input comes first and drawing second, so the label and bar show the share this frame's drag has
// just set.
void blend_cell(const PageCall& c, std::uint8_t cell) {
  EditorState& st = c.st;
  const StoredRect r = ab_cell_rect(c.rect, cell);
  const std::string_view caption = blend_cell_caption(cell);
  const ButtonResponse b = register_help(r, caption, button_behaviour(numbered_id("abblend", cell), r));
  const Colour colour = cell_colour(cell);

  // Only a drag moves the share. The press frame's delta is the pointer's way onto the cell, and a
  // click's jitter below the drag threshold is no drag: either would start a click's blend at
  // ONLY A instead of half-way.
  const bool dragging =
      b.held && !ImGui::IsMouseClicked(ImGuiMouseButton_Left) && ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left);
  // Moves by this frame's delta, not the distance from the press. ImGui keeps the largest distance
  // since the press, so a drag stays a drag even when the pointer returns to where it began, and
  // the release test below still sees it.
  const float dx = dragging ? ImGui::GetIO().MouseDelta.x : 0.0f;
  if (dx != 0.0f) ab_drag_blend(st, c.setter, cell, dx, r.width());
  // A release that ends a drag is not a click.
  if (b.clicked && !ImGui::IsMouseDragPastThreshold(ImGuiMouseButton_Left)) ab_click_blend(st, c.setter, cell);

  // Read after the input, since a drag or click above may have made this cell the active one.
  const AbView now = read_ab_view(st);
  const bool is_active = now.active == cell;
  const float share = shown_share(st, now, cell);
  ImDrawList& dl = *window_painter().list;
  // Active wins over hover, so the cell in use keeps its tint under the pointer.
  const ImU32 fill = is_active               ? imgui_colour(colour, 70)
                     : (b.hovered || b.held) ? toolkit_colour(Slot::hover)
                                             : toolkit_colour(Slot::panels_raised);
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), fill, 6.0f);
  dl.AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y),
             is_active ? imgui_colour(colour) : toolkit_colour(Slot::edges), 6.0f, 0, 1.0f);
  const float track_y0 = r.max_y - 6.0f;
  const float track_y1 = r.max_y - 3.0f;
  dl.AddRectFilled(vec(r.min_x + 4.0f, track_y0), vec(r.max_x - 4.0f, track_y1),
                   toolkit_colour(Slot::background_bottom), 1.0f);
  const float bar = blend_bar_width(share, r.width());
  if (bar > 0.0f)
    dl.AddRectFilled(vec(r.min_x + 4.0f, track_y0), vec(r.min_x + 4.0f + bar, track_y1), imgui_colour(colour), 1.0f);
  const bool with_share = b.hovered || b.held || is_active;
  // Centred 2 points above the middle to keep clear of the share track along the bottom.
  paint_text_shrunk(window_painter(), kCentreCentre, blend_cell_label(cell, share, with_share), FontId{12.0f},
                    slot_colour(Slot::text), vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f - 2.0f),
                    r.width() - 4.0f);
  if (b.hovered || b.held) st.help_line = blend_hover_line(cell, share);
}

}  // namespace

// The 12 points are the three gaps of 4 between cells. A strip 212 wide gives cells of 50: cell 2
// starts 108 points in, and cell 3 runs from 162 to the right edge at 212.
StoredRect ab_cell_rect(const StoredRect& strip, std::uint8_t cell) {
  const float w = (strip.width() - 12.0f) / 4.0f;
  const float x = strip.min_x + static_cast<float>(cell) * (w + 4.0f);
  return {x, strip.min_y, x + w, strip.max_y};
}

// With the strip's right edge at 900 and its bottom at 40, the popup covers 540 to 900 across and
// 48 to 152 down.
StoredRect ab_popup_rect(const StoredRect& strip) {
  return {strip.max_x - kPopupWidth, strip.max_y + 8.0f, strip.max_x, strip.max_y + 8.0f + kPopupHeight};
}

StoredRect ab_meter_rect(const StoredRect& popup) {
  return {popup.min_x + 12.0f, popup.min_y + 34.0f, popup.max_x - 12.0f, popup.min_y + 56.0f};
}

void ab_compare_panel(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& strip = c.rect;
  // At 12 points or less the gaps leave no width for the cells. Written as a negation so that a
  // NaN size is turned away too.
  if (!(strip.width() > 12.0f && strip.height() > 0.0f)) return;
  // Taken once before both slot buttons, so a click on a slot moves their highlight on the next
  // frame. The blend cells read their own view.
  const AbView v = read_ab_view(st);

  for (const std::uint8_t slot : {kCellA, kCellB}) {
    const StoredRect r = ab_cell_rect(strip, slot);
    const ButtonResponse b =
        themed_button(numbered_id("abslot", slot), r, slot == kCellA ? "A" : "B", v.active == slot, cell_colour(slot));
    if (b.hovered) st.help_line = kAbSlotHover;
    if (b.clicked) ab_click_slot(st, c.setter, slot);
  }
  for (const std::uint8_t cell : {kCellAB, kCellBA}) blend_cell(c, cell);

  // Looked up after the cells have run: a click on a slot closes the popup and one on a blend cell
  // toggles it, and both take effect in this frame.
  if (!page_state<AbStripState>(st).ab_popup_open) return;
  // A stored cell other than 3 reads as 2, which keeps the share index below at 0 or 1.
  const std::uint8_t cell = page_state<AbStripState>(st).ab_popup_cell == kCellBA ? kCellBA : kCellAB;
  const float share = clamp_share(page_state<AbStripState>(st).ab_cell_share[cell - kCellAB]);
  const MergePopupResult res = ab_merge_popup(ab_popup_rect(strip), cell, share, st.help_line);
  // One action per frame, with saving first. ab_save_merge closes the popup itself, so that branch
  // leaves the flag alone.
  if (res.save) {
    ab_save_merge(st, c.setter, res.save_slot);
  } else if (res.close) {
    page_state<AbStripState>(st).ab_popup_open = false;
  } else if (res.share_changed) {
    // Stored before the blend, because ab_blend takes no share and blends at the one kept for the
    // cell.
    page_state<AbStripState>(st).ab_cell_share[cell - kCellAB] = clamp_share(res.share);
    ab_blend(st, c.setter, cell, BlendMode::drag);
  }
}

MergePopupResult ab_merge_popup(const StoredRect& r, std::uint8_t cell, float share, std::string& hover_line) {
  MergePopupResult out;
  // The share goes back as it came unless the meter is held.
  out.share = share;
  const Colour colour = cell_colour(cell);
  // Set on every frame, so the popup follows the strip when the layout changes.
  ImGui::SetNextWindowPos(vec(r.min_x, r.min_y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(vec(r.width(), r.height()), ImGuiCond_Always);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoNav;
  // The cell number in the name gives each blend its own window, and with it separate IDs for the
  // buttons inside.
  const std::string name = fmt::format("##ctkavo_abmerge{}", cell);
  if (ImGui::Begin(name.c_str(), nullptr, flags)) {
    // Always in front: the page drawn after the top bar must not cover it.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    const Painter p = window_painter();
    ImDrawList& dl = *p.list;
    dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::panels), 10.0f);
    dl.AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), imgui_colour(colour), 10.0f, 0, 1.5f);
    paint_text(p, kLeftCentre, merge_title(cell), FontId{13.0f}, slot_colour(Slot::text),
               vec(r.min_x + 12.0f, r.min_y + 14.0f));
    const StoredRect close{r.max_x - 64.0f, r.min_y + 5.0f, r.max_x - 8.0f, r.min_y + 25.0f};
    if (themed_button(ImGui::GetID("CLOSE"), close, "CLOSE", false, slot_colour(Slot::text_dim)).clicked)
      out.close = true;

    const StoredRect m = ab_meter_rect(r);
    const ButtonResponse mb = button_behaviour(numbered_id("abmeter", cell), m);
    // Follows the pointer's position, so a press jumps straight to that share and a held drag may
    // leave the meter's rectangle. ImGui reports an invalid position when there is no mouse, which
    // must not become a share.
    if (mb.held && ImGui::IsMousePosValid()) {
      out.share_changed = true;
      out.share = meter_share(ImGui::GetIO().MousePos.x, m.min_x, m.width());
    }
    // The new share is drawn at once, before the caller has stored it.
    const float shown = out.share;
    const float split = meter_split_x(m.min_x, m.width(), shown);
    const float cy = (m.min_y + m.max_y) * 0.5f;
    dl.AddRectFilled(vec(m.min_x, m.min_y), vec(m.max_x, m.max_y), toolkit_colour(Slot::screens), 5.0f);
    if (split > m.min_x) dl.AddRectFilled(vec(m.min_x, m.min_y), vec(split, m.max_y), imgui_colour(colour, 150), 5.0f);
    dl.AddRect(vec(m.min_x, m.min_y), vec(m.max_x, m.max_y), toolkit_colour(Slot::edges), 5.0f, 0, 1.0f);
    dl.AddCircleFilled(vec(split, cy), 8.0f, toolkit_colour(Slot::text));
    dl.AddCircle(vec(split, cy), 8.0f, imgui_colour(colour), 0, 2.0f);
    paint_text_shrunk(p, kCentreCentre, merge_share_text(cell, shown), FontId{11.5f}, slot_colour(Slot::text),
                      vec((m.min_x + m.max_x) * 0.5f, cy), m.width() - 30.0f);
    // The captions name the ends of meter_share: 1.0 at the left is the base alone, 0.5 at the
    // right is an even mix.
    paint_text(p, kLeftTop, fmt::format("ONLY {}", blend_base_letter(cell)), FontId{9.5f}, slot_colour(Slot::text_dim),
               vec(m.min_x, m.max_y + 8.0f));
    paint_text_str(p, kRightTop, "HALF + HALF", FontId{9.5f}, slot_colour(Slot::text_dim),
                   vec(m.max_x, m.max_y + 8.0f));
    if (mb.hovered) hover_line = meter_hover_line(cell);

    const float y = r.max_y - 26.0f;
    const ButtonResponse sa =
        themed_button(ImGui::GetID("SAVE AS A"), {r.min_x + 12.0f, y, r.min_x + 132.0f, y + 20.0f}, "SAVE AS A", true,
                      slot_colour(Slot::accent1));
    const ButtonResponse sb =
        themed_button(ImGui::GetID("SAVE AS B"), {r.min_x + 140.0f, y, r.min_x + 260.0f, y + 20.0f}, "SAVE AS B", true,
                      slot_colour(Slot::accent2));
    if (sa.hovered || sb.hovered) hover_line = kSaveAsHover;
    if (sa.clicked) {
      out.save = true;
      out.save_slot = kCellA;
    } else if (sb.clicked) {
      out.save = true;
      out.save_slot = kCellB;
    }
  }
  // End is due even when Begin returned false, and the two style values pushed before Begin are
  // popped here on both paths.
  ImGui::End();
  ImGui::PopStyleVar(2);
  return out;
}

}  // namespace kavo::editor
