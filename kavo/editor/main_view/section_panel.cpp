/*
 * Draws the selected section's panel from top to bottom and turns clicks on its header into edits.
 * The positions come from section_header_layout and the edits mostly go to the functions of
 * section_rules, so what stays here is toolkit work. The order matters: the page is drawn first
 * because the bottom edge it reports decides where the visualiser starts and whether there is room
 * for one. The page and the visualiser each run in a child window of their own, reached through
 * the frame's table of entries.
 */
#include <imgui.h>
#include <imgui_internal.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "kavo/editor/visualiser/view_rules.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/main_view/main_view.h"
#include "kavo/editor/main_view/main_view_state.h"
#include "kavo/editor/main_view/section_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"

namespace kavo::editor {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

bool hovering(const StoredRect& r) { return ImGui::IsMouseHoveringRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y)); }

bool is_on(const EditorState& st, SectionKind kind) {
  // A section whose switch parameter isn't found counts as on, so its page is drawn undimmed.
  const ctclap::Param* p = param_by_id(st, section_kind_row(kind).switch_id);
  return p == nullptr || p->normalized() > 0.5;
}

void solo_button(EditorState& st, SectionKind kind, const StoredRect& r) {
  // Without the shared block the mask reads as 0: the button still draws and explains itself, but
  // a click does nothing.
  const std::uint64_t mask = st.shared ? st.shared->solo_mask.load(std::memory_order_relaxed) : 0;
  const bool soloed = ((mask >> solo_bit_of(kind)) & 1u) != 0;
  const ButtonResponse b = rect_button(r, "SOLO", soloed, slot_colour(Slot::highlight));
  if (soloed)
    ImGui::GetWindowDrawList()->AddRect(vec(r.min_x - 2.0f, r.min_y - 2.0f), vec(r.max_x + 2.0f, r.max_y + 2.0f),
                                        toolkit_colour(Slot::highlight, 120), 8.0f, 0, 1.5f);
  if (b.hovered) {
    st.help_line = fmt::format("SOLO: {}", kSoloHelp);
    st.help_card = HoverCard{"SOLO", soloed ? "ON" : "OFF", std::string(kSoloHelp), std::string(kSoloHint)};
  }
  if (b.clicked && st.shared) {
    const ImGuiIO& io = ImGui::GetIO();
    st.shared->solo_mask.store(solo_mask_after_click(mask, kind, io.KeyCtrl || io.KeySuper), std::memory_order_relaxed);
  }
}

void ab_buttons(const PageCall& c, SectionKind kind, const StoredRect& a, const StoredRect& b) {
  EditorState& st = c.st;
  const std::string key = section_ab_key(st, kind);
  // Looked up with find, so that drawing alone never creates a record. No record means A is
  // active; the first click on B creates it in section_ab_click.
  const auto it = page_state<MainViewState>(st).section_ab.find(key);
  const SectionAbState* rec = it == page_state<MainViewState>(st).section_ab.end() ? nullptr : &it->second;
  const ButtonResponse ra = rect_button(a, "A", section_ab_active(rec, 0), slot_colour(Slot::accent1));
  const ButtonResponse rb = rect_button(b, "B", section_ab_active(rec, 1), slot_colour(Slot::accent2));
  if (ra.hovered) st.help_line = section_ab_help(rec, 0);
  if (rb.hovered) st.help_line = section_ab_help(rec, 1);
  if (ra.clicked) section_ab_click(st, c.setter, kind, 0);
  if (rb.clicked) section_ab_click(st, c.setter, kind, 1);
}

void os_button(const PageCall& c, ParamRef id, const StoredRect& r) {
  EditorState& st = c.st;
  ctclap::Param* p = param_by_id(st, id);
  if (p == nullptr) return;
  const double plain = p->plain();
  // lround has no defined result for NaN or infinity, so such a value is shown as 0, AUTO.
  const int v = std::isfinite(plain) ? static_cast<int>(std::lround(plain)) : 0;
  const ButtonResponse b = rect_button(r, os_caption(v), os_own_colour(v), slot_colour(Slot::accent1));
  frame_entries(st).midi_learn_hook(st, *p, b, r);
  if (b.hovered) {
    const ctclap::Param* q = param_by_id(st, "os");
    st.help_line = os_help(q != nullptr && q->plain() > 0.5);
  }
  if (b.clicked) os_click(st, c.setter, *p, false);
  if (b.secondary_clicked) os_click(st, c.setter, *p, true);
}

void frozen_banner(const StoredRect& panel) {
  const float r = panel.max_x - 14.0f;
  const float cx = (panel.min_x + 14.0f + r) * 0.5f;
  const float cy = panel.min_y + 46.0f + 14.0f;
  ImGui::PushID("frozen_banner");
  // The foreground list is painted over the windows, so the banner stays on top of the page
  // although the page is drawn after it. Its centre lies 14 points below the page's top edge,
  // which is at min_y + 46.
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  const ImVec2 a = vec(cx - 135.0f, cy - 10.0f), b = vec(cx + 135.0f, cy + 10.0f);
  dl->AddRectFilled(a, b, IM_COL32(20, 40, 60, 230), 10.0f);
  dl->AddRect(a, b, IM_COL32(150, 215, 255, 255), 10.0f, 0, 1.0f);
  paint_text_str(Painter{dl, false}, kCentreCentre, kFrozenBanner, FontId{10.5f}, Colour{150, 215, 255, 255},
                 vec(cx, cy));
  ImGui::PopID();
}

}  // namespace

float section_content_dispatch(const PageCall& c, bool on, bool frozen) {
  const StoredRect& r = c.rect;
  // Written as a negated test so that a NaN size is turned away too. The top edge is returned,
  // meaning the page used no height.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return r.min_y;
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  // Multiplied into the alpha already in force, so a panel that is itself drawn faded keeps its
  // fade: 0.5 becomes 0.225 for a section that is off.
  const float alpha = ImGui::GetStyle().Alpha * (on ? 1.0f : 0.45f);
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(4.0f, 4.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0.0f, 0.0f));
  float bottom = r.min_y;
  if (ImGui::BeginChild(
          "section_content", vec(r.width(), r.height()), false,
          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground)) {
    // Opened and closed inside the child window, so the toolkit's disabled stack is balanced
    // before EndChild.
    ImGui::BeginDisabled(frozen);
    const FrameEntries& e = frame_entries(c.st);
    const auto code = static_cast<std::size_t>(c.st.section);
    const PageEntry page = code < e.section_pages.size() ? e.section_pages[code] : nullptr;
    if (page == nullptr || is_unbuilt_page(page)) {
      section_page_stub(c);
    } else {
      page(c);
    }
    ImGui::EndDisabled();
    // CursorMaxPos is the lowest point the page's items reached. It must be read before EndChild,
    // while the child is still the current window. Shapes painted straight into a draw list don't
    // move it, so a page has to lay out items for the height it needs. The clamp keeps an overlong
    // page from pushing the visualiser below the page area.
    bottom = std::clamp(ImGui::GetCurrentWindow()->DC.CursorMaxPos.y, r.min_y, r.max_y);
  }
  // EndChild is due even when BeginChild returned false; the three style values pushed above are
  // popped after it.
  ImGui::EndChild();
  ImGui::PopStyleVar(3);
  return bottom;
}

void section_visualiser_cell(const PageCall& c) {
  const StoredRect& r = c.rect;
  // One point of slack on each side keeps border lines whole; the last argument still intersects
  // this with the clip already in force.
  ImGui::PushClipRect(vec(r.min_x - 1.0f, r.min_y - 1.0f), vec(r.max_x + 1.0f, r.max_y + 1.0f), true);
  frame_entries(c.st).view_page(c);
  ImGui::PopClipRect();
}

void section_panel(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  const SectionKind kind = st.section;
  const SectionKindRow& row = section_kind_row(kind);
  const Painter painter = window_painter();
  panel_frame(painter, r, slot_colour(Slot::panels), 14);

  const std::string title = section_title(st);
  // The layout allots the title's width by its byte count, so the same string must be measured
  // here and drawn below.
  const SectionHeaderLayout lay = section_header_layout(kind, r, title.size(), st.copy_slot.has_value());
  const FrameEntries& e = frame_entries(st);
  ImGui::PushID("section_panel");

  section_power_cell(c);
  chip_label(painter, kLeftCentre, title, FontId{20.0f}, slot_colour(Slot::text), vec(r.min_x + 50.0f, r.min_y + 25.0f),
             lay.title_width);
  solo_button(st, kind, lay.solo);
  // Both rectangles are set together or not at all. The parameters are still looked up one by one,
  // so a missing one only leaves its own control out.
  if (lay.pan && lay.width) {
    if (ctclap::Param* p = param_by_id(st, row.pan_id))
      e.pan_width_drag(c.setter, st, *p, *lay.pan, slot_colour(Slot::accent1), 1, row.solo_bit);
    if (ctclap::Param* p = param_by_id(st, row.width_id))
      e.pan_width_drag(c.setter, st, *p, *lay.width, slot_colour(Slot::accent3), 1, row.solo_bit);
  }
  if (lay.a && lay.b) ab_buttons(c, kind, *lay.a, *lay.b);
  if (lay.os)
    if (const ParamRef id = os_param_id(kind); id.valid()) os_button(c, id, *lay.os);
  if (lay.picker) e.section_preset_picker(PageCall{c.frame, c.setter, st, *lay.picker}, row.param_section);
  section_lock_button(st, lay.lock, row.param_section);
  if (lay.mix)
    if (ctclap::Param* p = param_by_id(st, row.mix_id)) section_dry_wet(c.setter, st, *p, *lay.mix);

  // The freeze flag counts only while a copy is shown; the main section's page is never made inert
  // by it.
  const bool frozen = st.copy_slot.has_value() && st.editing_copy_frozen;
  if (frozen) frozen_banner(r);
  const float bottom = section_content_dispatch(PageCall{c.frame, c.setter, st, lay.page}, is_on(st, kind), frozen);

  if (const auto vis = section_visualiser_rect(kind, r, bottom)) {
    ImGui::SetCursorScreenPos(vec(vis->min_x, vis->min_y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0.0f, 0.0f));
    if (ImGui::BeginChild(
            "section_visualiser", vec(vis->width(), vis->height()), false,
            ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground))
      section_visualiser_cell(PageCall{c.frame, c.setter, st, *vis});
    ImGui::EndChild();
    ImGui::PopStyleVar();
  } else {
    // No strip to draw (KAVO ARP, PITCH EDIT, a page too tall for it): the engine still has to
    // stop capturing the section shown before.
    vis::request_capture(st);
  }

  if (hovering(lay.title_hover)) st.help_line = fmt::format("{}: {}", title, section_step_line(kind, chain_order(st)));
  ImGui::PopID();
}

// ---- stand-ins ----

void section_page_stub(const PageCall& c) {
  const StoredRect& r = c.rect;
  page_stub(c, fmt::format("{} \u00b7 coming", section_kind_row(c.st.section).name));
  // The dummy item covers the whole page area, so the measured bottom edge is the area's lower
  // edge and the visualiser sits under a stub as it does under a full page.
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  ImGui::Dummy(vec(r.width(), r.height()));
}

}  // namespace kavo::editor
