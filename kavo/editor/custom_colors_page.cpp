/*
 * Draws the colour editing page in immediate mode, painting each control and reading its input in
 * the same pass. The page works on one CustomColorsState kept by the editor and changes it through
 * the rules in custom_colors_state. Edits that alter the look set a shared flag, and when it is
 * set at the end of the frame, apply_look runs once for them together. The tile is the way in: a
 * click on it rebuilds that state and opens the page. The popup list just reports the row picked
 * and leaves acting on it to its caller.
 */
#include "kavo/editor/custom_colors_page.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/colour.h"
#include "kavo/editor/custom_colors_state.h"
#include "kavo/editor/draw_shorthands.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

ImU32 rgb_colour(Rgb c, std::uint8_t alpha = 255) { return IM_COL32(c[0], c[1], c[2], alpha); }
Colour theme_slot(const Theme& t, Slot s) { return t.slots[static_cast<std::size_t>(s)]; }

// Hashes the name inside a scope pushed for the index, so rows that share a name still get
// different IDs. Without the index, ImGui would take a press on one row as a press on the others
// too. The pop keeps the scope from leaking into later IDs.
ImGuiID indexed_id(const char* name, std::size_t i) {
  ImGui::PushID(static_cast<int>(i));
  const ImGuiID id = ImGui::GetID(name);
  ImGui::PopID();
  return id;
}

void swatch(ImDrawList* dl, const StoredRect& r, Rgb c) {
  dl->AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), rgb_colour(c), 4.0f);
  dl->AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), IM_COL32(0, 0, 0, 160), 4.0f, 0, 1.0f);
}

// The slot list; a click selects the row.
void slot_list(const Painter& p, CustomColorsState& s, const StoredRect& panel) {
  p.list->AddRectFilled(v2(panel.min_x, panel.min_y), v2(panel.max_x, panel.max_y), toolkit_colour(Slot::screens),
                        10.0f);
  const std::size_t rows = s.simple_mode ? kSimpleLabels.size() : kThemeSlots;
  // Advanced rows share the panel height, less 12 pixels of margin, but grow no taller than 30. A
  // panel 400 high gives (400 - 12) / 19, about 20.4 per row; one 600 high would give 30.9 and is
  // capped at 30.
  const float pitch = s.simple_mode ? 40.0f : std::min((panel.height() - 12.0f) / 19.0f, 30.0f);
  const float label_size = s.simple_mode ? 13.0f : 11.5f;
  const std::array<Rgb, kThemeSlots> slots = effective_slots(s);
  for (std::size_t i = 0; i < rows; ++i) {
    const float y = panel.min_y + 6.0f + static_cast<float>(i) * pitch;
    const StoredRect row{panel.min_x + 6.0f, y, panel.max_x - 6.0f, y + pitch - 3.0f};
    const ButtonResponse r = register_help(row, "Color slot", button_behaviour(indexed_id("slot", i), row));
    // Set before the row is painted, so the clicked row lights up in this same frame. Rows earlier
    // in the loop are already painted by then, so an old selection above it loses its highlight
    // one frame later.
    if (r.clicked) s.selected = i;
    const bool selected = s.selected == i;
    p.list->AddRectFilled(v2(row.min_x, row.min_y), v2(row.max_x, row.max_y),
                          toolkit_colour(selected ? Slot::selected : Slot::hover), 6.0f);
    const Rgb c = s.simple_mode ? s.simple[i] : slots[i];
    const float mid = (row.min_y + row.max_y) * 0.5f;
    // The swatch is at most 22 high and 1.4 times as wide. A simple row is 37 high, so side is 22
    // and the swatch 30.8 wide. The label starts at 14 + 30.8, which leaves 8 pixels after the
    // swatch.
    const float side = std::min(row.height() - 6.0f, 22.0f);
    swatch(p.list, {row.min_x + 6.0f, mid - side * 0.5f, row.min_x + 6.0f + side * 1.4f, mid + side * 0.5f}, c);
    const std::string_view label = s.simple_mode ? kSimpleLabels[i] : kSlotLabels[i];
    paint_text_shrunk_str(p, kLeftCentre, label, FontId{label_size},
                          slot_colour(selected ? Slot::text : Slot::text_dim), v2(row.min_x + 14.0f + side * 1.4f, mid),
                          row.max_x - row.min_x - 20.0f - side * 1.4f);
  }
  if (s.simple_mode) {
    constexpr std::string_view kLines[3] = {"Panels, knobs, edges and hover", "colors follow your background.",
                                            "Use ADVANCED to set them too."};
    // The 6 rows are counted here by hand, so this must change with the number of simple colours.
    // With a pitch of 40 the first line sits 256 below the panel top.
    float y = panel.min_y + 6.0f + 6.0f * pitch + 10.0f;
    for (const std::string_view line : kLines) {
      paint_text_str(p, kLeftCentre, line, FontId{10.5f}, slot_colour(Slot::text_dim), v2(panel.min_x + 12.0f, y));
      y += 16.0f;
    }
  }
}

// The wheel and the brightness bar; true when the edited colour changed.
bool wheel_and_bar(const Painter& p, CustomColorsState& s, Point centre, float radius) {
  // Read once before drawing, so the disc, its marker and the bar agree on one colour. A drag
  // handled further down changes the stored colour, and these shapes follow on the next frame.
  const Hsv hsv = hsv_of(edited_colour(s));
  ImDrawList* dl = p.list;
  // The disc: 19 rings by 72 spokes, each cell two triangles.
  constexpr int kRings = 19;
  constexpr int kSpokes = 72;
  // The floor is for painting only. At a brightness of 0 the whole disc would be black and its
  // hues could not be told apart, while hsv.v itself stays 0 for the marker and the picks.
  const float shown_v = std::max(hsv.v, 0.06f);
  const int vertices = kRings * kSpokes;
  // There are 18 bands between 19 rings, so 18 * 72 * 6 = 7776 indices for 19 * 72 = 1368
  // vertices. PrimReserve makes room for these counts up front, and the loops below must write
  // precisely that many.
  const int indices = (kRings - 1) * kSpokes * 6;
  dl->PrimReserve(indices, vertices);
  // The white texel of the font texture leaves the vertex colours unchanged, so the triangles need
  // no texture of their own.
  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  // Must be read after PrimReserve, which can start a new vertex offset and reset this counter
  // when indices are 16 bits wide, and before PrimWriteVtx, which advances it.
  const ImDrawIdx base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
  for (int i = 0; i < kRings; ++i) {
    // Dividing by 18, the last ring's index, puts ring 0 at the centre and ring 18 right on the
    // radius. The same fraction is the saturation, so the disc runs from grey in the middle to
    // full colour at the rim.
    const float r = radius * static_cast<float>(i) / 18.0f;
    for (int j = 0; j < kSpokes; ++j) {
      const float a = kTau * static_cast<float>(j) / 72.0f;
      const Rgb c = rgb_of({static_cast<float>(j) / 72.0f, static_cast<float>(i) / 18.0f, shown_v});
      // Screen y grows downwards, so subtracting the sine makes the hue run counter-clockwise.
      // Spoke 18 has hue 0.25 and points straight up. A change of direction here has to match
      // wheel_marker and wheel_pick.
      dl->PrimWriteVtx(v2(centre.x + r * std::cos(a), centre.y - r * std::sin(a)), uv, rgb_colour(c));
    }
  }
  // The modulo joins the last spoke to the first: at(2, 72) is base + 144, the same vertex as
  // at(2, 0). That closes the disc without a second copy of spoke 0.
  auto at = [&](int i, int j) { return static_cast<ImDrawIdx>(base + i * kSpokes + (j % kSpokes)); };
  // Stops one ring early because each cell spans rings i and i + 1. Ring 0 has its vertices on a
  // single point, so the first triangle of each innermost cell has no area and the second one
  // fills the wedge.
  for (int i = 0; i + 1 < kRings; ++i) {
    for (int j = 0; j < kSpokes; ++j) {
      dl->PrimWriteIdx(at(i, j));
      dl->PrimWriteIdx(at(i, j + 1));
      dl->PrimWriteIdx(at(i + 1, j));
      dl->PrimWriteIdx(at(i + 1, j));
      dl->PrimWriteIdx(at(i, j + 1));
      dl->PrimWriteIdx(at(i + 1, j + 1));
    }
  }
  dl->AddCircle(v2(centre.x, centre.y), radius, toolkit_colour(Slot::edges), 72, 1.5f);
  // The marker is a white circle with a black one just outside it, so it shows against both light
  // and dark cells.
  const Point mark = wheel_marker(hsv, centre, radius);
  dl->AddCircle(v2(mark.x, mark.y), 8.0f, IM_COL32(255, 255, 255, 255), 0, 2.5f);
  dl->AddCircle(v2(mark.x, mark.y), 9.5f, IM_COL32(0, 0, 0, 255), 0, 1.0f);

  bool changed = false;
  // The hit box is the square around the disc, so a press in a corner outside the circle is passed
  // to wheel_pick as well.
  const StoredRect box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
  const ButtonResponse wr = button_behaviour(ImGui::GetID("wheel"), box);
  Hsv next = hsv;
  // Tests held instead of clicked, so the colour follows the pointer during a drag and does not
  // wait for the release.
  if (wr.held) {
    const ImVec2 m = ImGui::GetIO().MousePos;
    next = wheel_pick(hsv, centre, radius, {m.x, m.y});
  }

  // The bar.
  const float left = centre.x + radius + 24.0f;
  const float top = centre.y - radius;
  const float bottom = centre.y + radius;
  const float height = bottom - top;
  // The top of the bar is the current hue and saturation at full brightness. Scaling brightness
  // scales red, green and blue alike, so a plain blend down to black shows the right colour at
  // each height.
  const ImU32 bright = rgb_colour(rgb_of({hsv.h, hsv.s, 1.0f}));
  const ImU32 black = IM_COL32(0, 0, 0, 255);
  dl->AddRectFilledMultiColor(v2(left, top), v2(left + 22.0f, bottom), bright, bright, black, black);
  dl->AddRect(v2(left, top), v2(left + 22.0f, bottom), toolkit_colour(Slot::edges), 4.0f, 0, 1.0f);
  const float level = bar_marker_y(bottom, height, hsv.v);
  dl->AddRect(v2(left - 3.0f, level - 3.0f), v2(left + 25.0f, level + 3.0f), IM_COL32(255, 255, 255, 255), 2.0f, 0,
              2.0f);
  paint_text_str(p, kCentreCentre, "BRIGHT", FontId{8.5f}, slot_colour(Slot::text_dim),
                 v2(left + 11.0f, bottom + 12.0f));
  const StoredRect bar{left, top, left + 22.0f, bottom};
  const ButtonResponse br = button_behaviour(ImGui::GetID("vbar"), bar);
  // Replaces the brightness alone; hue and saturation stay as they were read at the top.
  if (br.held) next.v = bar_pick(bottom, height, ImGui::GetIO().MousePos.y);
  if (wr.held || br.held) {
    // set_edited_colour returns false when the colour is the same, so holding the mouse still
    // reports no change and the page does not store the look again on each frame.
    changed = set_edited_colour(s, rgb_of({next.h, std::clamp(next.s, 0.0f, 1.0f), std::clamp(next.v, 0.0f, 1.0f)}));
  }
  return changed;
}

// A single-line text field at a rectangle; true when the user changed the text.
bool text_field(const char* id, const StoredRect& r, std::string& text) {
  ImGui::SetCursorScreenPos(v2(r.min_x, r.min_y));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f);
  // Splits the height left over by the font between top and bottom, which centres the text. A
  // field 30 high with a 13 pixel font gets 8.5 on each side. The clamp covers a font taller than
  // the field.
  const float pad = std::max(0.0f, (r.height() - ImGui::GetFontSize()) * 0.5f);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, v2(6.0f, pad));
  ImGui::SetNextItemWidth(r.width());
  const bool changed = ImGui::InputText(id, &text);
  ImGui::PopStyleVar(2);
  return changed;
}

}  // namespace

// BeginPopup hashes "list" in the current window and ID scope, so the caller must open the popup
// under that same ID. While the popup is closed the result is empty. The styles are pushed before
// the test and popped after it, which keeps the stacks balanced in both cases.
std::optional<std::size_t> theme_list_popup(float width, std::size_t marked) {
  std::optional<std::size_t> picked;
  ImGui::PushStyleColor(ImGuiCol_PopupBg, toolkit_colour(Slot::panels));
  ImGui::PushStyleColor(ImGuiCol_Border, toolkit_colour(Slot::accent3));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, 1.5f);
  if (ImGui::BeginPopup("list")) {
    const Painter p = foreground_painter();
    (void)p;
    for (std::size_t i = 0; i < kBuiltinThemes; ++i) {
      const Colour c = slot_colour(i == marked ? Slot::accent3 : Slot::text);
      ImGui::PushStyleColor(ImGuiCol_Text, imgui_colour(c));
      ImGui::PushID(static_cast<int>(i));
      const std::string_view name = builtin_themes()[i].name;
      // The name is a string_view, so it is copied into a string to give ImGui a terminated label.
      if (ImGui::Button(std::string(name).c_str(), v2(width, 24.0f))) picked = i;
      ImGui::PopID();
      ImGui::PopStyleColor();
    }
    // Comes after the loop so the list is drawn whole, and before EndPopup because it closes the
    // popup that is being built.
    if (picked) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(2);
  return picked;
}

void custom_theme_tile(EditorState& st, const StoredRect& r, bool selected) {
  const ButtonResponse resp = register_help(r, "Custom theme", button_behaviour(ImGui::GetID("customtile"), r));
  const Painter p = window_painter();
  ImDrawList* dl = p.list;
  dl->AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), toolkit_colour(Slot::screens), 10.0f);
  const float cy = (r.min_y + r.max_y) * 0.5f;
  const ImVec2 c(r.min_x + 40.0f, cy);
  // Draws the hue ring as 36 short lines of 10 degrees each. With a radius of 22 and a thickness
  // of 7, it covers 18.5 to 25.5 pixels from its centre.
  for (int i = 0; i < 36; ++i) {
    const float a0 = kTau * static_cast<float>(i) / 36.0f;
    const float a1 = kTau * static_cast<float>(i + 1) / 36.0f;
    const Rgb col = rgb_of({static_cast<float>(i) / 36.0f, 0.85f, 1.0f});
    dl->AddLine(v2(c.x + 22.0f * std::cos(a0), c.y + 22.0f * std::sin(a0)),
                v2(c.x + 22.0f * std::cos(a1), c.y + 22.0f * std::sin(a1)), rgb_colour(col), 7.0f);
  }
  // Selected is tested before hovered, so the active tile keeps its thicker outline under the
  // pointer.
  if (selected) {
    dl->AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), toolkit_colour(Slot::accent2), 10.0f, 0, 2.5f);
  } else if (resp.hovered) {
    dl->AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), toolkit_colour(Slot::accent1), 10.0f, 0, 1.5f);
  } else {
    dl->AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), toolkit_colour(Slot::edges), 10.0f, 0, 1.0f);
  }
  // The text runs from 76 pixels after the left edge to 8 before the right one, so a tile 200 wide
  // leaves 116. The clamp keeps the width from going negative on a narrow tile.
  const float width = std::max(0.0f, r.max_x - 8.0f - (r.min_x + 76.0f));
  paint_text_shrunk_str(p, kLeftCentre, "CUSTOM COLORS", FontId{14.0f}, slot_colour(Slot::text),
                        v2(r.min_x + 76.0f, cy - 9.0f), width);
  paint_text_shrunk_str(p, kLeftCentre, selected ? "ACTIVE \u00B7 click to edit" : "pick any color with a wheel",
                        FontId{10.5f}, slot_colour(selected ? Slot::accent2 : Slot::text),
                        v2(r.min_x + 76.0f, cy + 10.0f), width);
  if (resp.hovered) {
    st.help_line = "Make your own look: choose every color with a color wheel, save it, and use it on any project";
  }
  if (resp.clicked) open_custom_colors(st);
}

// Controls run in the order they are drawn, so a change made in the top row is already seen by the
// slot list, wheel and hex field of the same frame. Moving a block changes what the later ones
// read.
void custom_colors_page(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& P = c.rect;
  CustomColorsState& s = custom_colors_state(st);
  const Painter p = window_painter();
  bool changed = false;

  panel_frame(p, P, slot_colour(Slot::panels), 14);
  // Top row.
  const float row_top = P.min_y + 10.0f;
  const float row_bottom = P.min_y + 38.0f;
  const StoredRect simple_b{P.min_x + 200.0f, row_top, P.min_x + 290.0f, row_bottom};

  // The title shrinks, at a larger TEXT SIZE, to keep clear of SIMPLE.
  {
    const ImVec2 at = v2(P.min_x + 18.0f, P.min_y + 24.0f);
    FontId f = fit_font(p, "CUSTOM COLORS", FontId{20.0f}, at, kLeftCentre);
    // The title starts at 18 and SIMPLE at 200, so with the 12 pixel gap the room is 170. A title
    // measuring 200 at size 20 is scaled to 17, and never goes below kShrinkFloor.
    const float room = simple_b.min_x - 12.0f - at.x;
    const float w = toolkit_measure().measure("CUSTOM COLORS", f).width;
    if (w > room && room > 0.0f) f.size = std::max(f.size * room / w, kShrinkFloor);
    paint_text_glow_unfitted(p, kLeftCentre, "CUSTOM COLORS", f, slot_colour(Slot::text), at);
  }
  const StoredRect advanced_b{simple_b.max_x + 4.0f, row_top, simple_b.max_x + 104.0f, row_bottom};
  const StoredRect start_b{advanced_b.max_x + 14.0f, row_top, advanced_b.max_x + 204.0f, row_bottom};
  const StoredRect random_b{start_b.max_x + 6.0f, row_top, start_b.max_x + 102.0f, row_bottom};
  const StoredRect done_b{P.max_x - 100.0f, row_top, P.max_x - 14.0f, row_bottom};
  const Colour accent1 = slot_colour(Slot::accent1);
  // Returning here drops no colour edit, since each was applied at the end of the frame that made
  // it.
  if (rect_button(done_b, "DONE", true, slot_colour(Slot::accent2)).clicked) {
    close_page(st, Page::custom_colors);
    return;
  }
  const ButtonResponse sr = rect_button(simple_b, "SIMPLE", s.simple_mode, accent1);
  if (sr.hovered)
    st.help_line = "SIMPLE: pick a background, text and 4 accent colors; every other shade is worked out to match";
  if (sr.clicked) changed |= switch_to_simple(s);
  const ButtonResponse ar = rect_button(advanced_b, "ADVANCED", !s.simple_mode, accent1);
  if (ar.hovered) st.help_line = "ADVANCED: set every one of the 19 interface colors yourself";
  if (ar.clicked) changed |= switch_to_advanced(s);
  const ButtonResponse lr = rect_button(start_b, "START FROM A THEME...", s.list_open, slot_colour(Slot::accent3));
  if (lr.hovered) st.help_line = "Load the colors of a built-in theme as a starting point: pick one from the list";
  // Has to be computed in the same ID scope as the BeginPopup call in theme_list_popup, otherwise
  // the popup opened here is not the one drawn there.
  const ImGuiID list_id = ImGui::GetID("list");
  // Swallows the click that completes a press which already closed the list. Without this branch
  // the list would open again straight away, because list_open is false by then.
  if (lr.clicked && s.list_closed_by_button) {
    s.list_closed_by_button = false;
  } else if (lr.clicked) {
    s.list_open = !s.list_open;
    if (s.list_open) {
      ImGui::OpenPopup(list_id);
    } else {
      ImGui::ClosePopupToLevel(0, false);
    }
  }
  if (s.list_open) {
    // Applies to the next window begun, so it must come right before theme_list_popup begins the
    // popup.
    ImGui::SetNextWindowPos(v2(start_b.min_x, start_b.max_y + 4.0f));
    if (const auto picked = theme_list_popup(start_b.width(), s.start_theme)) {
      post_assistant_note(st, start_from_theme(s, *picked));
      changed = true;
    }
    // A click outside the list (the button's own press included) closed it.
    if (!ImGui::IsPopupOpen(list_id, ImGuiPopupFlags_None)) {
      s.list_open = false;
      // If the button is held at this moment, the press that closed the list was on the button
      // itself, and its click is still to come.
      s.list_closed_by_button = lr.held;
    }
  }
  const ButtonResponse rr = rect_button(random_b, "RANDOM", false, accent1);
  if (rr.hovered) st.help_line = "Surprise me: a random dark background with matching accent colors";
  if (rr.clicked) {
    random_colours(s, clock_seed());
    changed = true;
  }

  // Slot list.
  slot_list(p, s, {P.min_x + 18.0f, P.min_y + 52.0f, P.min_x + 248.0f, P.max_y - 16.0f});

  // Wheel, bar, swatch, hex field, readout and chips.
  const float area_x = P.min_x + 264.0f;
  const float area_y = P.min_y + 52.0f;
  const float W = (P.max_x - 250.0f) - area_x;
  const float H = (P.max_y - 16.0f) - area_y;
  // Takes the smallest of three limits: the width less room for the bar, the height less room for
  // the swatch, hex field and chips, and 320. An area of 486 by 532 gives 416, 372 and 320, so the
  // wheel is 320 across. A tiny window gives 0.
  const float diameter = std::max(0.0f, std::min({W - 70.0f, H - 160.0f, 320.0f}));
  const float R = diameter * 0.5f;
  const Point centre{area_x + R + 10.0f, area_y + R + 10.0f};
  // The |= runs the call even when changed is already true; with a short-circuiting || the wheel
  // would not be drawn in a frame where RANDOM was clicked. A zero radius skips the wheel and the
  // bar altogether.
  if (R > 0.0f) changed |= wheel_and_bar(p, s, centre, R);

  const float sw_x = area_x + 10.0f;
  const float sw_y = centre.y + R + 26.0f;
  swatch(p.list, {sw_x, sw_y, sw_x + 60.0f, sw_y + 44.0f}, edited_colour(s));
  // Must follow the wheel and precede the field, so that the field shows a colour dragged in this
  // frame.
  sync_hex_text(s);
  const StoredRect hex_r{sw_x + 70.0f, sw_y + 6.0f, sw_x + 180.0f, sw_y + 36.0f};
  // The field edits a copy, and type_hex_text decides what becomes of it. Text that is not yet a
  // valid colour is kept without touching the slot.
  std::string hex = s.hex_text;
  if (text_field("##hex", hex_r, hex)) changed |= type_hex_text(s, std::move(hex));
  // Read again after the field, so the numbers include a value typed just now. The swatch above is
  // painted earlier and follows on the next frame.
  const Rgb now = edited_colour(s);
  paint_text_fmt(p, kLeftCentre, FontId{11.0f}, slot_colour(Slot::text_dim), v2(hex_r.max_x + 12.0f, sw_y + 21.0f),
                 "R {}  G {}  B {}", now[0], now[1], now[2]);
  const float pitch = std::min((W - 20.0f) / 9.0f, 34.0f);
  for (std::size_t i = 0; i < kChipColours.size(); ++i) {
    // Chips fill rows of nine. With the full pitch of 34, chip 10 lands in column 1 of row 1, 34
    // to the right and 25.5 below the first chip.
    const float x = sw_x + static_cast<float>(i % 9) * pitch;
    const float y = sw_y + 56.0f + static_cast<float>(i / 9) * 0.75f * pitch;
    const StoredRect chip{x, y, x + pitch - 4.0f, y + 0.75f * pitch - 4.0f};
    swatch(p.list, chip, kChipColours[i]);
    if (register_help(chip, "Palette color", button_behaviour(indexed_id("pal", i), chip)).clicked) {
      set_edited_colour(s, kChipColours[i]);
      changed = true;
    }
  }

  // SAVE THIS LOOK and YOUR THEMES.
  const StoredRect col{P.max_x - 234.0f, P.min_y + 52.0f, P.max_x - 18.0f, P.max_y - 16.0f};
  p.list->AddRectFilled(v2(col.min_x, col.min_y), v2(col.max_x, col.max_y), toolkit_colour(Slot::screens), 10.0f);
  paint_text_str(p, kLeftCentre, "SAVE THIS LOOK", FontId{10.5f}, accent1, v2(col.min_x + 10.0f, col.min_y + 14.0f));
  const StoredRect name_r{col.min_x + 8.0f, col.min_y + 26.0f, col.max_x - 8.0f, col.min_y + 54.0f};
  // The result is not used, because typing a name changes no colour. The text is stored with the
  // look at the next save or colour change.
  text_field("##name", name_r, s.name_text);
  if (s.name_text.empty()) {
    paint_text_str(p, kLeftCentre, "Theme name\u2026", FontId{12.0f}, slot_colour(Slot::text_dim),
                   v2(name_r.min_x + 8.0f, (name_r.min_y + name_r.max_y) * 0.5f));
  }
  const StoredRect save_r{name_r.min_x, name_r.max_y + 6.0f, name_r.max_x, name_r.max_y + 34.0f};
  if (rect_button(save_r, "SAVE THEME", true, accent1).clicked) {
    post_assistant_note(st, save_look(s));
    // The colours stay as they are, but save_look may have trimmed or filled in the name, and
    // apply_look then stores the active look under it.
    changed = true;
  }
  paint_text_str(p, kLeftCentre, "YOUR THEMES", FontId{10.5f}, accent1, v2(col.min_x + 10.0f, save_r.max_y + 20.0f));
  const float rows_top = save_r.max_y + 34.0f;
  if (s.library.empty()) {
    paint_text_str(p, kLeftCentre, "Saved themes show up here.", FontId{10.5f}, slot_colour(Slot::text_dim),
                   v2(col.min_x + 10.0f, rows_top + 15.0f));
  }
  // A click is only noted inside the loop and carried out after it. Deleting at once would shift
  // the entries the loop is still walking through.
  std::optional<std::size_t> to_delete;
  std::optional<std::size_t> to_load;
  const Colour highlight = slot_colour(Slot::highlight);
  for (std::size_t i = 0; i < s.library.size(); ++i) {
    const float y = rows_top + static_cast<float>(i) * 34.0f;
    // Stops at the first row that would cross the bottom of the column. Rows start 122 below its
    // top, so a column 532 high shows 12.
    if (y + 30.0f > col.max_y) break;
    // The row is painted in the saved theme's own colours, which makes it a preview of that theme.
    const Theme t = custom_palette(s.library[i]);
    const StoredRect row{col.min_x + 8.0f, y, col.max_x - 8.0f, y + 30.0f};
    const StoredRect x_box{row.max_x - 22.0f, y + 7.0f, row.max_x - 6.0f, y + 23.0f};
    // The "x" first, so its press is not also the row's.
    const ButtonResponse xr = register_help(x_box, "Delete theme", button_behaviour(indexed_id("ctdel", i), x_box));
    const ButtonResponse rowr = register_help(row, "Custom theme", button_behaviour(indexed_id("ctheme", i), row));
    p.list->AddRectFilled(v2(row.min_x, row.min_y), v2(row.max_x, row.max_y), imgui_colour(theme_slot(t, Slot::panels)),
                          6.0f);
    p.list->AddRect(v2(row.min_x, row.min_y), v2(row.max_x, row.max_y), imgui_colour(theme_slot(t, Slot::accent1)),
                    6.0f, 0, rowr.hovered ? 1.5f : 1.0f);
    constexpr Slot kDots[4] = {Slot::accent1, Slot::accent2, Slot::accent3, Slot::highlight};
    for (int k = 0; k < 4; ++k) {
      p.list->AddCircleFilled(v2(row.min_x + 12.0f + 12.0f * static_cast<float>(k), y + 15.0f), 5.0f,
                              imgui_colour(theme_slot(t, kDots[k])));
    }
    paint_text_shrunk_str(p, kLeftCentre, s.library[i].name, FontId{11.5f}, theme_slot(t, Slot::text),
                          v2(row.min_x + 60.0f, y + 15.0f), std::max(0.0f, x_box.min_x - 6.0f - (row.min_x + 60.0f)));
    paint_text_str(p, kCentreCentre, "x", FontId{11.0f}, xr.hovered ? highlight : theme_slot(t, Slot::text_dim),
                   v2((x_box.min_x + x_box.max_x) * 0.5f, (x_box.min_y + x_box.max_y) * 0.5f));
    // The x box lies inside the row, so the delete click is tested first and the row ignores
    // clicks while the x is hovered.
    if (xr.clicked) {
      to_delete = i;
    } else if (rowr.clicked && !xr.hovered) {
      to_load = i;
    }
  }
  // Deleting leaves changed alone: the look on screen stays active even when its saved copy goes.
  if (to_delete) {
    delete_look(s, *to_delete);
  } else if (to_load) {
    changed |= load_look(s, *to_load);
  }

  // Comes last so it sees the edits of the whole frame, and is skipped without a change because it
  // writes fields and settings.
  if (changed) apply_look(st, s);
}

}  // namespace kavo::editor
