/*
 * Draws the editor page with Dear ImGui and turns clicks, typing and drags into parameter
 * gestures. The page is rebuilt on each frame: correction_editor_frame opens a window-filling
 * panel and calls correction_page, which goes through header, headphone column, graph, value boxes
 * and texts in that order. Positions are fixed points, apart from edges that follow the window's
 * width and height. What must last between frames sits in CorrectionEditorState (search text,
 * graph cache) or, for a running drag, in ImGui's per-window storage. The functions at the end
 * build that state and hand the frame function to the editor host as a callback.
 */
#include "veld/editor/correction_editor.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <optional>
#include <utility>
#include <vector>

#include "ui/fonts.h"

namespace veld {
namespace {

constexpr ImU32 rgba(unsigned r, unsigned g, unsigned b, unsigned a = 255) { return IM_COL32(r, g, b, a); }

// The page's palette. The toolkit blends with straight alpha, so the translucent colours keep
// their full colour bytes and carry the opacity in alpha alone.
constexpr ImU32 kBackground = rgba(0x10, 0x0C, 0x1E);
constexpr ImU32 kText = rgba(0xE6, 0xE4, 0xF5);
constexpr ImU32 kMuted = rgba(0x8C, 0x84, 0xAA);
constexpr ImU32 kPink = rgba(0xFF, 0x46, 0xA0);
constexpr ImU32 kCyan = rgba(0x28, 0xDC, 0xE6);
constexpr ImU32 kViolet = rgba(0x96, 0x6E, 0xFF);
constexpr ImU32 kRed = rgba(0xFF, 0x5A, 0x5A);
constexpr ImU32 kWell = rgba(0x0A, 0x08, 0x14);
constexpr ImU32 kOutline = rgba(0x46, 0x3C, 0x6E);
constexpr ImU32 kHover = rgba(0x30, 0x28, 0x4E);
constexpr ImU32 kIdleButton = rgba(0x24, 0x1E, 0x3E);
constexpr ImU32 kReminderDark = rgba(0x1C, 0x16, 0x30);
constexpr ImU32 kReminderLit = rgba(0xFF, 0x5A, 0x5A, 89);      // red at 35 %
constexpr ImU32 kSelection = rgba(0x28, 0xDC, 0xE6, 77);        // cyan at 30 %
constexpr ImU32 kHeadphoneCurve = rgba(0xFF, 0x46, 0xA0, 204);  // pink at 80 %
// Both grid colours share the muted text's colour bytes and differ in alpha alone, 30 against 90,
// so the 0 dB line stands out.
constexpr ImU32 kGrid = rgba(0x8C, 0x84, 0xAA, 30);
constexpr ImU32 kGridZero = rgba(0x8C, 0x84, 0xAA, 90);
constexpr ImU32 kNeutral = rgba(0xFF, 0xFF, 0xFF, 120);

// An accent at 35 % opacity: the fill of an active button.
ImU32 active_fill(ImU32 accent) {
  // The accent's own alpha has to be masked off first: OR-ing into 0xFF would leave it opaque. 255
  // * 0.35 + 0.5 = 89.75 is cut to 89, the alpha of kReminderLit.
  return (accent & ~IM_COL32_A_MASK) | (static_cast<ImU32>(0xFF * 0.35 + 0.5) << IM_COL32_A_SHIFT);
}

ImVec2 v2(float x, float y) { return ImVec2(x, y); }
ImVec2 top_left(const Rect& r) { return ImVec2(r.left, r.top); }
ImVec2 bottom_right(const Rect& r) { return ImVec2(r.right, r.bottom); }

enum class Align { left, centre, right };

// Callers check the result for null and pass the wanted size again when drawing, since the font
// may be baked at another size.
ImFont* font(float size) { return ctui::font_for(ctui::FontFamily::sans, size); }

// A `wrap` of 0 measures without wrapping. Begin and end are both passed on, so the view need not
// be null-terminated.
ImVec2 text_extent(float size, std::string_view s, float wrap = 0.0f) {
  ImFont* f = font(size);
  if (f == nullptr || s.empty()) return ImVec2(0, 0);
  return f->CalcTextSizeA(size, FLT_MAX, wrap, s.data(), s.data() + s.size());
}

// One line of text, vertically centred on `at.y`, aligned on `at.x`.
void text(ImDrawList& dl, float size, ImVec2 at, ImU32 colour, std::string_view s, Align align = Align::left) {
  ImFont* f = font(size);
  if (f == nullptr || s.empty()) return;
  const ImVec2 ext = text_extent(size, s);
  // For text 40 points wide at x = 100, centring starts it at 80 and right alignment at 60.
  float x = at.x;
  if (align == Align::centre) x -= ext.x * 0.5f;
  if (align == Align::right) x -= ext.x;
  dl.AddText(f, size, ImVec2(x, at.y - ext.y * 0.5f), colour, s.data(), s.data() + s.size());
}

// Text wrapped to `width` with its top-left corner at `at`.
void wrapped_text(ImDrawList& dl, float size, ImVec2 at, float width, ImU32 colour, std::string_view s) {
  ImFont* f = font(size);
  if (f == nullptr || s.empty()) return;
  // ImGui takes a wrap width of 0 as "do not wrap", so a column squeezed to nothing is held at 1
  // point instead.
  dl.AddText(f, size, at, colour, s.data(), s.data() + s.size(), std::max(width, 1.0f));
}

void polyline(ImDrawList& dl, const std::vector<Point>& pts, ImU32 colour, float thickness, bool closed = false) {
  // A line needs two points; a shorter list, the empty one included, draws nothing.
  if (pts.size() < 2) return;
  std::vector<ImVec2> v;
  v.reserve(pts.size());
  for (const Point& p : pts) v.emplace_back(p.x, p.y);
  dl.AddPolyline(v.data(), static_cast<int>(v.size()), colour, closed ? ImDrawFlags_Closed : ImDrawFlags_None,
                 thickness);
}

// An invisible item over `r`; false when the rectangle is empty (a window too small).
bool place_item(const Rect& r, const char* id) {
  // The button is laid out at the cursor, so the cursor moves first. Its sides are held at 1 point
  // or more because InvisibleButton asserts on a zero size.
  ImGui::SetCursorScreenPos(top_left(r));
  return ImGui::InvisibleButton(id, ImVec2(std::max(r.width(), 1.0f), std::max(r.height(), 1.0f)));
}

// One gesture that sets a parameter to a plain value.
void set_in_gesture(ctclap::ParamSetter& setter, ctclap::Param& p, double plain) {
  setter.begin(p);
  setter.set(p, plain);
  setter.end(p);
}

// ---------------------------------------------------------------- header

void draw_header(ImDrawList& dl, float w, ctclap::ParamSetter& setter, const CorrectionControls& c, bool playing) {
  const auto logo = logo_points();
  // The last logo point repeats the first, so it is dropped and the closed flag draws the joining
  // segment.
  polyline(dl, std::vector<Point>(logo.begin(), logo.end() - 1), kCyan, 2.5f, true);
  text(dl, 24.0f, v2(72, 24), kText, "CT VELD");
  text(dl, 10.0f, v2(72, 46), kPink, "CORVANE TIDE \u00B7 HEADPHONE CORRECTION");

  // Read once for the whole header: after a click, the label and the reminder still show the old
  // state in this frame and pick up the new one in a later frame.
  const bool on = c.on->value();
  if (panel_button(dl, Rect{w - 252, 18, w - 130, 48}, toggle_label(on), on, kCyan).clicked) {
    set_in_gesture(setter, *c.on, on ? 0.0 : 1.0);
  }

  // Anchored to the right edge: in a window 760 wide the reminder spans x 638 to 746, and the
  // switch to its left 508 to 630.
  const Rect r{w - 122, 14, w - 14, 52};
  const bool lit = export_reminder_lit(on, c.headphones->value(), playing);
  dl.AddRectFilled(top_left(r), bottom_right(r), lit ? kReminderLit : kReminderDark, 6.0f);
  dl.AddRect(top_left(r), bottom_right(r), kRed, 6.0f, 0, 1.5f);
  text(dl, 11.5f, v2(r.centre_x(), r.centre_y() - 7), kRed, "TURN OFF", Align::centre);
  text(dl, 10.0f, v2(r.centre_x(), r.centre_y() + 8), kRed, "BEFORE EXPORT", Align::centre);
}

// ---------------------------------------------------------------- headphone column

void headphone_search_box(std::string& search_text) {
  ImFont* f = font(12.0f);
  if (f == nullptr) return;
  // The baked size nearest 12 is drawn scaled down, so the field's text matches the page.
  const float old_scale = f->Scale;
  // PushFont works out the text size from Scale, so this has to come before it. The font object is
  // shared with other text, which is why the old scale is put back at the end.
  f->Scale = 12.0f / f->FontSize;
  ImGui::PushFont(f);
  const float field_h = 114.0f - 88.0f;
  // The padding centres the text and also sets the field's height: with 12-point text it is (26 -
  // 12) / 2 = 7 above and below, which fills y 88 to 114.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, v2(6.0f, std::max((field_h - ImGui::GetFontSize()) * 0.5f, 0.0f)));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 4.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
  ImGui::PushStyleColor(ImGuiCol_FrameBg, kWell);
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, kWell);
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, kWell);
  ImGui::PushStyleColor(ImGuiCol_Border, kOutline);
  ImGui::PushStyleColor(ImGuiCol_Text, kText);
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, kMuted);
  ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, kSelection);
  ImGui::SetCursorScreenPos(v2(16, 88));
  ImGui::SetNextItemWidth(300.0f - 16.0f);
  // The string is edited in place, so the list drawn later in the same frame already uses the new
  // text.
  ImGui::InputTextWithHint("##search", "Search\u2026 (M50x, HD 600, DT 770, 7506)", &search_text);
  // The counts must equal the pushes above, seven colours and three style variables; otherwise
  // ImGui's stacks stay unbalanced for whatever is drawn next.
  ImGui::PopStyleColor(7);
  ImGui::PopStyleVar(3);
  ImGui::PopFont();
  f->Scale = old_scale;
}

// What the pointer did in the list during this frame; both stay empty when no row was hovered or
// clicked. `chosen` is a parameter value, so it is the table index plus one.
struct ListReport {
  std::optional<std::string> help;
  std::optional<std::int32_t> chosen;
};

// `rows` holds table indices counted from 0, while `current` is the parameter value, where 0 means
// nothing picked.
void headphone_rows(const std::vector<int>& rows, std::int32_t current, ListReport& report) {
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const float w = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  ImGuiListClipper clipper;
  // The clipper submits the rows in view and skips the rest by height: 21 points of row plus the
  // 1-point item spacing set in headphone_list. If the two disagree, rows drift from their scroll
  // position.
  clipper.Begin(static_cast<int>(rows.size()), 21.0f + 1.0f);
  while (clipper.Step()) {
    for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
      const int i = rows[static_cast<std::size_t>(r)];
      // The id comes from the table index, not the position in the list, so a model keeps its
      // identity while the search reorders or filters the rows.
      ImGui::PushID(i);
      const bool clicked = ImGui::InvisibleButton("##row", v2(w, 21.0f));
      const bool hovered = ImGui::IsItemHovered();
      ImGui::PopID();
      const ImVec2 lo = ImGui::GetItemRectMin();
      const ImVec2 hi = ImGui::GetItemRectMax();
      // The selected row keeps its colour under the pointer. Table index 0 is selected when the
      // parameter is 1.
      if (i + 1 == current) {
        dl.AddRectFilled(lo, hi, kSelection, 4.0f);
      } else if (hovered) {
        dl.AddRectFilled(lo, hi, kHover, 4.0f);
      }
      // Long names are cut 4 points inside the row. The last argument intersects this with the
      // list's own clipping, so half-scrolled rows do not draw outside the panel.
      dl.PushClipRect(v2(lo.x + 4, lo.y), v2(hi.x - 4, hi.y), true);
      text(dl, 11.5f, v2(lo.x + 6, (lo.y + hi.y) * 0.5f), headphone_row_dimmed(i) ? kMuted : kText,
           headphone_row_text(i));
      dl.PopClipRect();
      if (hovered) report.help = headphone_row_help(i);
      if (clicked) report.chosen = i + 1;
    }
  }
}

ListReport headphone_list(const std::vector<int>& rows, std::int32_t current, const Rect& panel) {
  ListReport report;
  const Rect list{panel.left + 3, panel.top + 3, panel.right - 3, panel.bottom - 3};
  // Leaves before anything is pushed, so there is nothing to pop. BeginChild would also read a
  // size of zero or less as "use the remaining space".
  if (list.width() <= 1.0f || list.height() <= 1.0f) return report;
  ImGui::SetCursorScreenPos(top_left(list));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, v2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, v2(0, 1));
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 8.0f);
  // The child window stays transparent because draw_headphone_column has already painted the
  // rounded well behind it.
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarBg, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarGrab, kOutline);
  ImGui::PushStyleColor(ImGuiCol_ScrollbarGrabHovered, kHover);
  ImGui::PushStyleColor(ImGuiCol_ScrollbarGrabActive, kMuted);
  if (ImGui::BeginChild("##headphones", v2(list.width(), list.height()), false)) {
    if (rows.empty()) {
      ImDrawList& dl = *ImGui::GetWindowDrawList();
      wrapped_text(dl, 11.5f, v2(list.left + 6, list.top + 6), list.width() - 12, kMuted, no_match_text());
    } else {
      headphone_rows(rows, current, report);
    }
  }
  // ImGui wants EndChild whatever BeginChild returned, so it stands outside the condition.
  ImGui::EndChild();
  ImGui::PopStyleColor(5);
  ImGui::PopStyleVar(3);
  return report;
}

ListReport draw_headphone_column(ImDrawList& dl, float h, CorrectionEditorState& st, std::int32_t current) {
  text(dl, 11.0f, v2(16, 76), kViolet, headphone_heading());
  // The search box runs before listed_headphones reads the text, which lets the list follow typing
  // without a frame of delay.
  headphone_search_box(st.search_text);
  text(dl, 12.0f, v2(18, 126), kCyan, current_choice_text(current));
  const Rect panel{16, 140, 300, h - 16};
  if (panel.height() > 0) dl.AddRectFilled(top_left(panel), bottom_right(panel), kWell, 6.0f);
  return headphone_list(listed_headphones(st.search_text), current, panel);
}

void choose_headphones(ctclap::ParamSetter& setter, const CorrectionControls& c, std::int32_t value) {
  // The model goes out as a normalized value from headphones_normalized. The switch, if it was
  // off, follows in a second gesture of its own.
  setter.begin(*c.headphones);
  setter.set_normalized(*c.headphones, headphones_normalized(value));
  setter.end(*c.headphones);
  // Picking a model always means hearing it corrected.
  if (!c.on->value()) set_in_gesture(setter, *c.on, 1.0);
}

// ---------------------------------------------------------------- response graph

void draw_graph(ImDrawList& dl, float w, CorrectionEditorState& st, std::int32_t hp, bool on) {
  const CorrectionControls& c = st.controls;
  // Comes before the width check, so the cache follows the parameters even when the window is too
  // narrow for a graph.
  refresh_graph_cache(st.graph_cache, hp, c.amount->value(), c.tilt->value());

  text(dl, 11.0f, v2(316, 76), kViolet, "WHAT IT DOES TO YOUR HEADPHONES");
  const Rect g = graph_rect(w);
  // The plot keeps a margin of 8 points on both sides, so at 16 or less no width is left to draw
  // in.
  if (g.width() <= 16.0f) return;
  dl.AddRectFilled(top_left(g), bottom_right(g), kWell, 8.0f);
  for (const GridLine& l : kLevelLines) {
    const float y = graph_y(l.db_or_fraction, g);
    dl.AddLine(v2(g.left, y), v2(g.right, y), l.db_or_fraction == 0.0f ? kGridZero : kGrid, 1.0f);
    text(dl, 8.5f, v2(g.left + 4, y - 6), kMuted, l.label);
  }
  for (const GridLine& l : kFrequencyLines) {
    // Here the field is a fraction of the plot width, not a level. With the graph 428 wide, 0.5
    // lands at 316 + 8 + 206 = 530, the same scale graph_x uses.
    const float x = g.left + 8.0f + l.db_or_fraction * (g.width() - 16.0f);
    dl.AddLine(v2(x, g.top), v2(x, g.bottom), kGrid, 1.0f);
    text(dl, 9.0f, v2(x + 3, g.bottom - 9), kMuted, l.label);
  }

  // A value of 0 or one past the table gets the empty grid and the prompt instead of curves.
  const HeadphoneModel* row = names_model(hp) ? headphone_row(hp) : nullptr;
  if (row == nullptr) {
    text(dl, 14.0f, v2(g.centre_x(), g.centre_y()), kMuted, "Pick your headphones on the left", Align::centre);
    return;
  }
  const auto curve = row_curve_db(*row);
  polyline(dl, headphone_curve_points(curve, g), kHeadphoneCurve, 1.5f);
  // Drawn over the headphone curve. With the switch off it stays visible in the muted colour,
  // showing what the correction would do.
  polyline(dl, correction_curve_points(st.graph_cache.points, g), on ? kCyan : kMuted, 2.5f);
  const float y0 = graph_y(0.0f, g);
  dl.AddLine(v2(g.left, y0), v2(g.right, y0), kNeutral, 2.0f);

  const std::array<std::pair<ImU32, const char*>, 3> legend{
      {{kPink, "your headphones as they are"}, {kCyan, "CT VELD correction"}, {kText, "result: neutral"}}};
  float x = g.left;
  const float y = g.bottom + 9.0f;
  for (const auto& [colour, label] : legend) {
    dl.AddLine(v2(x, y), v2(x + 16, y), colour, 2.5f);
    text(dl, 10.0f, v2(x + 20, y), kMuted, label);
    // The next entry starts after the 16-point sample, a 4-point gap, the label and 14 points of
    // space; a label 100 wide moves x by 134.
    x += 20.0f + text_extent(10.0f, label).x + 14.0f;
  }
}

}  // namespace

// ---------------------------------------------------------------- widgets

PointerResponse panel_button(ImDrawList& dl, const Rect& r, std::string_view label, bool active, unsigned accent) {
  // The id is built from the corner's whole points, e.g. "btn508_18", so two buttons in one window
  // must not share a top-left corner.
  const std::string id = fmt::format("btn{}_{}", static_cast<int>(r.left), static_cast<int>(r.top));
  PointerResponse resp;
  // The item has to be placed before the hover query, which refers to the last item submitted.
  resp.clicked = place_item(r, id.c_str());
  resp.hovered = ImGui::IsItemHovered();
  const ImU32 fill = active ? active_fill(accent) : resp.hovered ? kHover : kIdleButton;
  dl.AddRectFilled(top_left(r), bottom_right(r), fill, 6.0f);
  dl.AddRect(top_left(r), bottom_right(r), active ? accent : kOutline, 6.0f, 0, 1.0f);
  text(dl, 12.5f, v2(r.centre_x(), r.centre_y()), kText, label, Align::centre);
  return resp;
}

void value_box(ImDrawList& dl, ctclap::ParamSetter& setter, ctclap::FloatParam& p, const Rect& r,
               std::string_view label, unsigned accent) {
  const std::string id = fmt::format("drag{}", label);
  place_item(r, id.c_str());
  const bool hovered = ImGui::IsItemHovered();
  // Hashes to the id the button above received, because both are made under the same id stack. It
  // also keys the drag value, so labels must differ between boxes in a window.
  const ImGuiID item = ImGui::GetID(id.c_str());
  ImGuiStorage& storage = *ImGui::GetStateStorage();
  const ImGuiIO& io = ImGui::GetIO();
  // The drag runs on its own unrounded value: the parameter snaps to its step, and reading the
  // snapped value back each frame would swallow slow movements (one point is a third of a
  // percent, less than Amount's whole-percent step).
  if (ImGui::IsItemActivated()) {
    setter.begin(p);
    storage.SetFloat(item, static_cast<float>(p.normalized()));
  }
  if (ImGui::IsItemActive()) {
    // The second press also activates the item, so the gesture is already open here. Storing the
    // default afterwards makes a drag that continues from the double-click start there.
    if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
      setter.set(p, p.default_value());
      storage.SetFloat(item, static_cast<float>(p.normalized()));
    } else if (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f) {
      // Works on this frame's movement alone, so Shift can be pressed or released in mid-drag
      // without a jump. At 300 points per sweep, 30 points to the right add 0.1.
      const double n = drag_normalized(storage.GetFloat(item, static_cast<float>(p.normalized())), io.MouseDelta.x,
                                       io.MouseDelta.y, io.KeyShift);
      storage.SetFloat(item, static_cast<float>(n));
      setter.set_normalized(p, n);
    }
  }
  // Closes the gesture opened on activation, also when the pointer never moved, so begin and end
  // stay paired.
  if (ImGui::IsItemDeactivated()) setter.end(p);

  dl.AddRectFilled(top_left(r), bottom_right(r), kWell, 6.0f);
  dl.AddRect(top_left(r), bottom_right(r), hovered ? accent : kOutline, 6.0f, 0, 1.0f);
  // Read after the input was handled. The clamp keeps the bar inside the box: 0.5 in a box 100
  // wide fills 50 points.
  const float n = static_cast<float>(std::clamp(p.normalized(), 0.0, 1.0));
  if (n > 0.0f) dl.AddRectFilled(v2(r.left, r.bottom - 3), v2(r.left + n * r.width(), r.bottom), accent, 2.0f);
  text(dl, 10.5f, v2(r.left + 8, r.centre_y()), kMuted, label);
  text(dl, 12.0f, v2(r.right - 8, r.centre_y()), kText, p.text(), Align::right);
}

// ---------------------------------------------------------------- page

void correction_page(float w, float h, ctclap::ParamSetter& setter, CorrectionEditorState& st) {
  const CorrectionControls& c = st.controls;
  // Tests may hand in their own controls; if one pointer is missing, nothing is drawn, and the
  // code below dereferences them without further checks.
  if (c.on == nullptr || c.headphones == nullptr || c.amount == nullptr || c.tilt == nullptr || c.out == nullptr) {
    return;
  }
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  // Relaxed loads are enough: the two values are only shown, and no other data is read on the
  // strength of them.
  const float preamp = st.cells ? st.cells->preamp_db.load(std::memory_order_relaxed) : 0.0f;
  const bool playing = st.cells ? st.cells->playing.load(std::memory_order_relaxed) : false;

  draw_header(dl, w, setter, c, playing);

  const ListReport list = draw_headphone_column(dl, h, st, c.headphones->value());
  if (list.chosen) choose_headphones(setter, c, *list.chosen);

  // Read again after the choice was applied instead of reusing the value given to the column.
  const std::int32_t hp = c.headphones->value();
  draw_graph(dl, w, st, hp, c.on->value());

  const Rect g = graph_rect(w);
  // Three boxes with two gaps of 10: at a window width of 760 each is (428 - 20) / 3 = 136 wide,
  // starting at x 316, 462 and 608.
  const float box_w = (g.width() - 20.0f) / 3.0f;
  if (box_w > 1.0f) {
    const std::array<std::tuple<ctclap::FloatParam*, const char*, ImU32>, 3> boxes{
        {{c.amount, "AMOUNT", kCyan}, {c.tilt, "TILT", kViolet}, {c.out, "OUTPUT", kPink}}};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      const float x = g.left + static_cast<float>(k) * (box_w + 10.0f);
      const auto& [param, label, accent] = boxes[k];
      value_box(dl, setter, *param, Rect{x, 362, x + box_w, 390}, label, accent);
    }
  }

  const float text_w = g.width();
  wrapped_text(dl, 11.0f, v2(316, 404), text_w, kText,
               help_text(list.help, hp, preamp, c.amount->value(), c.tilt->value()));
  const std::string footer = footer_text();
  // Measured with the width wrapped_text will use, so the footer can be placed from its bottom
  // edge: 36 points of text in a window 520 high start at y 468.
  const float footer_h = text_extent(10.0f, footer, std::max(text_w, 1.0f)).y;
  wrapped_text(dl, 10.0f, v2(316, h - 16 - footer_h), text_w, kMuted, footer);
}

void correction_editor_frame(ctui::Frame& frame, ctclap::ParamSetter& setter, CorrectionEditorState& st) {
  ImGui::SetNextWindowPos(v2(0, 0));
  ImGui::SetNextWindowSize(v2(frame.width(), frame.height()));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, v2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, kBackground);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;
  // Position, size and style must be set before Begin to affect this window. End follows even when
  // Begin returns false, as ImGui requires.
  if (ImGui::Begin("##ctveld", nullptr, flags)) correction_page(frame.width(), frame.height(), setter, st);
  ImGui::End();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(3);
  // Host automation and the transport change what the page shows without any input, so it
  // keeps looking; while the user works it follows at full rate.
  frame.repaint_after(ImGui::IsAnyItemActive() || frame.had_input() ? 16 : 100);
}

// ---------------------------------------------------------------- creation

std::shared_ptr<CorrectionEditorState> new_correction_editor_state(std::shared_ptr<CorrectionParams> params,
                                                                   std::shared_ptr<const CorrectionPublished> cells) {
  auto st = std::make_shared<CorrectionEditorState>();
  // The controls are raw pointers into *params, so they are taken before the pointer is moved away
  // on the next line; the state's own share then keeps them valid.
  if (params) st->controls = controls_of(*params);
  st->params = std::move(params);
  st->cells = std::move(cells);
  return st;
}

ctui::EditorCallbacks correction_editor_callbacks(std::shared_ptr<CorrectionEditorState> state,
                                                  ctclap::ParamSetter& setter) {
  ctui::EditorCallbacks cb;
  cb.default_size = {760, 520};
  // The help line and the footer sit at fixed heights under the graph: the page can grow
  // (a longer list, a wider graph) but not shrink below its designed size.
  cb.min_size = {760, 520};
  cb.max_size = {2400, 1600};
  cb.resizable = true;
  if (state->params) {
    // Both size callbacks hold their own share of the parameters and do not depend on the editor
    // state.
    const std::shared_ptr<CorrectionParams> params = state->params;
    cb.read_size = [params] {
      return ctui::EditorSize{params->editor_state.width.load(), params->editor_state.height.load()};
    };
    cb.write_size = [params](ctui::EditorSize s) {
      params->editor_state.width.store(s.width);
      params->editor_state.height.store(s.height);
    };
  }
  cb.build = [](ctui::Frame&) {};
  // The raw pointer is taken before `state` is moved into cb.state, which then keeps the object
  // alive for this callback. The setter is held by reference and must outlive the callbacks.
  cb.update = [st = state.get(), &setter](ctui::Frame& f) { correction_editor_frame(f, setter, *st); };
  cb.state = std::move(state);
  return cb;
}

std::unique_ptr<ctclap::Editor> correction_editor(const clap_host_t* host, std::shared_ptr<CorrectionEditorState> state,
                                                  ctclap::ParamSetter& setter) {
  return ctui::make_editor(host, correction_editor_callbacks(std::move(state), setter));
}

}  // namespace veld
