/*
 * Draws what the editor lays over its controls and beside them: the modulation ring with its
 * handle, source badges, the right-click menu, the MIDI learn marks, small buttons, a number box
 * and a value picker. The overlays take a parameter object, look up its index in the parameter
 * list and read its routes or its MIDI slot by that index or its identifier. Opening a menu only
 * fills the pending record in the editor state; knob_context_menu later draws from that record,
 * runs the chosen row and writes the next state back. Flags that must outlive a frame, such as an
 * open picker, sit in the toolkit's window storage under keys derived from the widget's identity.
 * Widgets run their input first and paint afterwards, so a hover or a press shows in the same
 * frame.
 */
#include "kavo/editor/control_menu/control_widgets.h"

#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/modulation/mod_sources.h"
#include "kavo/modulation/route_curves.h"

namespace kavo::editor {

namespace {

using modulation::ModRoute;

ImVec2 vec(float x, float y) { return ImVec2(x, y); }
ImRect im(const StoredRect& r) { return ImRect(r.min_x, r.min_y, r.max_x, r.max_y); }

// An index past the table gives the last source's name instead of a read beyond the end.
std::string_view source_name(std::uint8_t s) {
  return modulation::mod_source_table[std::min<std::size_t>(s, modulation::kModSourceCount - 1)].name;
}

// NaN is caught first because clamp would let it through, and turning NaN into an int is
// undefined. Fractions are cut toward zero, so 10.2 and 10.9 both give 10.
int whole(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, static_cast<float>(INT_MIN), static_cast<float>(INT_MAX)));
}

// An identity from a short salt and a corner, the same wherever it is drawn from.
ImGuiID corner_id(const char* salt, float x, float y) {
  // The hash starts from the current window's identity stack, then takes in the salt, x and y. The
  // result holds only while the corner keeps its whole-number position and the caller draws into
  // the same window under the same stack; a widget that moves gets a new identity and loses what
  // was stored under the old one.
  ImGui::PushID(salt);
  ImGui::PushID(whole(x));
  const ImGuiID id = ImGui::GetCurrentWindow()->GetID(whole(y));
  ImGui::PopID();
  ImGui::PopID();
  return id;
}

// The name goes in as a begin and end pair because a string_view need not end in a zero. `k` tells
// apart several widgets that share one salt and name, as the badges of one control do.
ImGuiID named_id(const char* salt, std::string_view name, int k = -1) {
  ImGui::PushID(salt);
  ImGui::PushID(name.data(), name.data() + name.size());
  const ImGuiID id = ImGui::GetCurrentWindow()->GetID(k);
  ImGui::PopID();
  ImGui::PopID();
  return id;
}

// The `false` turns key repeat off, so a held key counts once.
bool key_pressed(ImGuiKey k) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(k), false); }

bool any_press() {
  return ImGui::IsMouseClicked(ImGuiMouseButton_Left) || ImGui::IsMouseClicked(ImGuiMouseButton_Right) ||
         ImGui::IsMouseClicked(ImGuiMouseButton_Middle);
}

// Keeps the editor drawing at full rate while something moves with the sound.
void keep_repainting(EditorState& st) { st.anim_until[0] = std::max(st.anim_until[0], ImGui::GetTime() + 1.0 / 30.0); }

// An open polyline of `segments` + 1 points on a circle.
void stroke_arc(ImDrawList& dl, ImVec2 c, float radius, float a0, float a1, ImU32 colour, float width) {
  // The loop includes i = n, so n segments get n + 1 points and the last one lands on a1.
  const std::size_t n = ring_arc_points(a0, a1, radius);
  dl.PathClear();
  for (std::size_t i = 0; i <= n; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
    dl.PathLineTo(vec(c.x + std::cos(a) * radius, c.y + std::sin(a) * radius));
  }
  dl.PathStroke(colour, 0, width);
}

std::string knob_text(const ctclap::Param& p, std::string_view summary) {
  return fmt::format("{} {} \u00b7 {} \u00b7 now {} \u00b7 right-click for the menu", p.name(), p.text(true), summary,
                     p.plain_text(p.modulated_plain(), true));
}

// The summary stays in a local until the line is built, because knob_text only receives a view of
// it. A control without a summary gets an empty middle part.
void knob_hover_line(EditorState& st, const ctclap::Param& p, std::string_view id) {
  const std::optional<std::string> summary = routes_summary(st, id);
  st.help_line = knob_text(p, summary ? std::string_view(*summary) : std::string_view());
}

// The window test still passes while another widget is held down. The rectangle test runs with
// clipping off, so it measures against the whole of `r` and not just its visible part.
bool pointer_over(const StoredRect& r) {
  return ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
         ImGui::IsMouseHoveringRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), false);
}

// The storage slot of a flag kept between frames under a widget's identity.
ImGuiID flag_key(ImGuiID id, const char* what) { return ImHashStr(what, 0, id); }

}  // namespace

// ---- the ring ---------------------------------------------------------------------------------

void mod_dial(EditorState& st, ctclap::Param& p, const StoredRect& knob, bool hovered, float cx, float cy, float radius,
              float s) {
  // A parameter that is not in the list, or has no routes, leaves before anything is drawn and
  // before the clip rectangle is pushed. Past that point there must be no return ahead of
  // PopClipRect, or the narrowed clip would stay on for whatever is drawn next.
  const auto index = control_index(st, &p);
  if (!index) return;
  const std::string& id = st.param_list[*index].first;
  const ControlRoutes routes = control_routes(st, id);
  if (routes.count == 0) return;
  const Theme palette = theme_palette();
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  // The ring lies outside the knob, so the clip rectangle is 8 pixels wider on each side. `true`
  // intersects it with the current one, which keeps the ring inside a scrolled panel.
  dl.PushClipRect(vec(knob.min_x - 8.0f, knob.min_y - 8.0f), vec(knob.max_x + 8.0f, knob.max_y + 8.0f), true);

  const float base = current_normalized(p);
  // A modulated value that is not finite falls back to the base value, so the dot rests at the
  // knob's own setting instead of at a NaN position.
  const double live_d = p.modulated_normalized();
  const float live = std::isfinite(live_d) ? static_cast<float>(live_d) : base;
  // Line widths and dots stop shrinking at a scale of 0.8: at s = 0.5 an arc is still 2.4 * 0.8 =
  // 1.92 pixels wide, while the dot's distance from the knob keeps following s.
  const float ms = std::max(s, 0.8f);
  const ModRing ring = ring_of(base, routes.span(), radius, s);
  for (std::size_t k = 0; k < ring.count; ++k) {
    const RingArc& a = ring.arcs[k];
    stroke_arc(dl, vec(cx, cy), a.radius, sweep_angle(a.from), sweep_angle(a.to),
               imgui_colour(source_color(a.source, palette), 220), 2.4f * ms);
  }
  // The dot marks the live value on a circle 7 * s outside the knob radius: with radius 20 and s =
  // 1 it travels 27 pixels from the centre. A wider, fainter disc beneath it makes the glow.
  const float la = sweep_angle(live);
  const ImVec2 dot(cx + std::cos(la) * (radius + 7.0f * s), cy + std::sin(la) * (radius + 7.0f * s));
  dl.AddCircleFilled(dot, 4.2f * ms, imgui_colour(source_color(ring.dot_source, palette), 80));
  dl.AddCircleFilled(dot, 2.6f * ms, IM_COL32(255, 255, 255, 255));
  keep_repainting(st);

  // The optional is read without a test, which relies on selected_source naming a source whenever
  // there is at least one route; the count check above guarantees that one.
  const std::uint8_t selected = *selected_source(routes.span(), remembered_source(st, id));
  // Takes the depth of the first route from the selected source, and stays 0 if no route matches.
  float depth = 0.0f;
  for (const ModRoute* r : routes.span()) {
    if (r->src == selected) {
      depth = r->depth;
      break;
    }
  }
  const Colour colour = source_color(selected, palette);

  // The handle.
  const float big_r = 7.5f * std::max(s, 0.85f);
  // The handle sits in the knob's top right corner, one pixel in. At s = 1 its radius is 7.5, and
  // with 2 extra pixels on each side the area that takes the pointer is 19 pixels square.
  const ImVec2 hc(knob.max_x - big_r - 1.0f, knob.min_y + big_r + 1.0f);
  const StoredRect hit{hc.x - big_r - 2.0f, hc.y - big_r - 2.0f, hc.x + big_r + 2.0f, hc.y + big_r + 2.0f};
  const ImGuiID hid = named_id("moddial", id);
  // When the toolkit clips the handle away, ItemAdd returns false and the three flags stay false,
  // so nothing below reacts. ItemAdd also makes the handle the last item, which is what
  // IsItemActivated asks about further down.
  bool h_hovered = false, h_held = false, clicked = false;
  if (ImGui::ItemAdd(im(hit), hid)) clicked = ImGui::ButtonBehavior(im(hit), hid, &h_hovered, &h_held);
  ImGuiStorage& mem = *ImGui::GetStateStorage();
  const ImGuiID moved_key = flag_key(hid, "moved");
  const ImGuiIO& io = ImGui::GetIO();
  const bool dragged = h_held && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f);
  // The flag remembers across frames whether this press has already done something. It is cleared
  // as the press begins, before the drag test, or an earlier drag would swallow the next plain
  // click.
  if (ImGui::IsItemActivated()) mem.SetBool(moved_key, false);
  if (dragged) {
    mem.SetBool(moved_key, true);
    // Each frame adds only that frame's mouse movement to the depth read from the route. The local
    // copy follows only if set_route_depth accepts the change, so the needle and the help line
    // show what is stored.
    const float nd = dragged_depth(depth, io.MouseDelta.x, io.MouseDelta.y, io.KeyShift);
    if (set_route_depth(st, id, selected, nd)) depth = nd;
  } else if (h_hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
    // The release that ends a double-click is no click of its own.
    mem.SetBool(moved_key, true);
    open_mod_source(st, selected);
  } else if (clicked && !mem.GetBool(moved_key, false)) {
    // Reached only by a release whose press neither dragged nor was a double-click. Alt sets a
    // fixed depth; a plain click moves on to another source when there are at least two routes.
    if (io.KeyAlt) {
      if (set_route_depth(st, id, selected, kAltClickDepth)) depth = kAltClickDepth;
    } else if (routes.count >= 2) {
      // Takes hold in the next frame, because `selected`, its depth and its colour were already
      // picked for this one.
      if (const auto next = next_source(routes.span(), selected)) st.control_menu.last_mod_source[id] = *next;
    }
  }

  const bool lit = h_hovered || h_held;
  dl.AddCircleFilled(hc, big_r, toolkit_colour(lit ? Slot::hover_bright : Slot::knob_center));
  dl.AddCircle(hc, big_r, imgui_colour(colour), 0, 1.2f);
  // Screen y grows downward, so minus a quarter turn points straight up. Depth turns the needle by
  // 1.6 * 180 = 288 degrees per unit: 0.25 stands 72 degrees clockwise from the top, -0.25 the
  // same distance the other way.
  constexpr float kUp = -1.5707964f;
  const float needle = kUp + 1.6f * 3.14159265f * depth;
  // Below a depth of 0.004, about 1.2 degrees of turn, the arc is left out and only the needle is
  // drawn.
  if (std::fabs(depth) > 0.004f) stroke_arc(dl, hc, big_r - 2.2f, kUp, needle, imgui_colour(colour), 2.2f);
  dl.AddLine(hc, vec(hc.x + std::cos(needle) * (big_r - 2.0f), hc.y + std::sin(needle) * (big_r - 2.0f)),
             toolkit_colour(Slot::text), 1.4f);
  dl.PopClipRect();

  // The handle's own help line wins over the knob's, since the pointer is usually over both at
  // once.
  if (lit) {
    st.help_line = fmt::format(
        "{} {} \u00b7 {}: depth {:+}% \u00b7 drag to change (shift = fine) \u00b7 double-click = open this source "
        "\u00b7 alt-click = +25%{} \u00b7 right-click the knob for more",
        p.name(), p.text(true), source_name(selected), static_cast<int>(std::lround(100.0f * depth)),
        routes.count >= 2 ? " \u00b7 click = next source" : "");
    // The bubble goes to the foreground painter, so neither the clip rectangle nor a neighbouring
    // control cuts it off.
    const std::string tip = modulation::mod_amount_text(selected, depth);
    const Painter fg = foreground_painter();
    const ImVec2 size = ImGui::CalcTextSize(tip.c_str());
    // CalcTextSize measures at the current font size, but the tip is painted at 10 pixels, so the
    // measure is scaled down. At font size 20 a text measured 60 wide counts as 30, and the box
    // becomes 38 with its padding. The lower bound of 1 prevents a division by zero.
    const float scale = 10.0f / std::max(ImGui::GetFontSize(), 1.0f);
    const float w = size.x * scale + 8.0f, h = size.y * scale + 4.0f;
    const StoredRect box{hc.x - 2.0f - w, hc.y - 6.0f, hc.x - 2.0f, hc.y - 6.0f + h};
    fg.list->AddRectFilled(vec(box.min_x, box.min_y), vec(box.max_x, box.max_y), toolkit_colour(Slot::panels_raised),
                           4.0f);
    fg.list->AddRect(vec(box.min_x, box.min_y), vec(box.max_x, box.max_y), imgui_colour(colour), 4.0f, 0, 1.0f);
    paint_text_str(fg, kLeftTop, tip, FontId{10.0f}, slot_colour(Slot::text), vec(box.min_x + 4.0f, box.min_y + 2.0f));
  } else if (hovered) {
    knob_hover_line(st, p, id);
  }
}

// Marks up to three routes as dots in the top right corner, running leftward 7 pixels apart: with
// max_x = 100 the centres lie at 94, 87 and 80. The hit boxes are 7 wide as well, so they meet
// without overlapping. Further routes get no dot, though the hover summary is still asked for the
// whole control.
void mod_badges(EditorState& st, ctclap::Param& p, const StoredRect& rect) {
  const auto index = control_index(st, &p);
  if (!index) return;
  const std::string& id = st.param_list[*index].first;
  const ControlRoutes routes = control_routes(st, id);
  if (routes.count == 0) return;
  const Theme palette = theme_palette();
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  bool badge_hovered = false;
  for (std::size_t k = 0; k < std::min<std::size_t>(routes.count, 3); ++k) {
    const std::uint8_t src = routes.items[k]->src;
    const ImVec2 c(rect.max_x - 6.0f - 7.0f * static_cast<float>(k), rect.min_y + 6.0f);
    const StoredRect hit{c.x - 3.5f, c.y - 4.5f, c.x + 3.5f, c.y + 4.5f};
    const ImGuiID bid = named_id("modbadge", id, static_cast<int>(k));
    bool h = false, held = false;
    if (ImGui::ItemAdd(im(hit), bid)) ImGui::ButtonBehavior(im(hit), bid, &h, &held);
    if (h && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) open_mod_source(st, src);
    if (h) {
      badge_hovered = true;
      st.help_line = fmt::format("{} moves this \u00b7 double-click to open its settings", source_name(src));
    }
    dl.AddCircleFilled(c, h ? 4.0f : 3.0f, imgui_colour(source_color(src, palette)));
  }
  keep_repainting(st);
  // A hovered badge has already set the help line, so the control's general line must not
  // overwrite it.
  if (!badge_hovered && pointer_over(rect)) knob_hover_line(st, p, id);
}

// ---- the menu ---------------------------------------------------------------------------------

void open_knob_menu(EditorState& st, std::size_t index) {
  // Fills the single pending record and draws nothing; knob_context_menu picks it up. As there is
  // only one record, opening a menu on a second control replaces the first. Without a valid
  // pointer position the menu is placed from 0, 0.
  PendingMenu& m = st.control_menu.pending_menu;
  m.control = index;
  const ImVec2 pos = ImGui::GetIO().MousePos;
  const bool known = ImGui::IsMousePosValid(&pos);
  m.pos_x = known ? pos.x : 0.0f;
  m.pos_y = known ? pos.y : 0.0f;
  // Kept so that menu_closes can compare it with the current frame, and so that knob_context_menu
  // can recognise a menu opened while a row was running.
  m.opened_frame = st.frame_counter;
  m.state = 0;
}

namespace {

// Position and size are set anew each frame, so moving and saved settings are off. The toolkit's
// background is off because floating_frame paints its own.
constexpr ImGuiWindowFlags kFloating = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav |
                                       ImGuiWindowFlags_NoFocusOnAppearing;

// A floating area over `r`, drawn above the page. Returns false when the toolkit skips it.
bool begin_floating(const char* name, const StoredRect& r) {
  // The window is 4 pixels larger than `r` on each side, which leaves room for the shadow that
  // floating_frame draws 2 pixels outside the panel.
  ImGui::SetNextWindowPos(vec(r.min_x - 4.0f, r.min_y - 4.0f), ImGuiCond_Always);
  ImGui::SetNextWindowSize(vec(r.width() + 8.0f, r.height() + 8.0f), ImGuiCond_Always);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, vec(1, 1));
  // Begin reads the three style values, so they are popped straight after it and do not reach the
  // contents. Callers must call End even when this returns false, as the toolkit requires.
  const bool shown = ImGui::Begin(name, nullptr, kFloating);
  ImGui::PopStyleVar(3);
  // Repeated each frame, so the window begun last ends up on top: MODULATE WITH, begun after the
  // main menu, lies over it.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  return shown;
}

// Painted from back to front: a translucent shadow 2 pixels larger, the panel, then the border.
void floating_frame(ImDrawList& dl, const StoredRect& r, Slot border) {
  dl.AddRectFilled(vec(r.min_x - 2.0f, r.min_y - 2.0f), vec(r.max_x + 2.0f, r.max_y + 2.0f), IM_COL32(0, 0, 0, 120),
                   10.0f);
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::panels), 9.0f);
  dl.AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(border, 180), 9.0f, 0, 1.2f);
}

// Scales the colour and leaves alpha alone: a channel of 100 at f = 0.85 becomes 85. `f` must stay
// within 0 to 1, or a channel could leave the range of a byte.
Colour dimmed(Colour c, float f) {
  const auto ch = [f](std::uint8_t v) { return static_cast<std::uint8_t>(static_cast<float>(v) * f); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// What one frame of the two panels reports back. The panels only note what was hovered or clicked;
// knob_context_menu acts on it after both are drawn, so no route changes while the rows are being
// painted. `modulate_with` goes in with the stored state and comes out with the new one.
struct MenuFrame {
  bool over_rows = false;
  bool modulate_with = false;
  std::optional<std::size_t> row;
  std::optional<std::uint8_t> source;
};

void control_menu_panel(EditorState& st, const StoredRect& r, std::string_view title,
                        const std::array<MenuItem, kMenuRows>& rows, std::span<const ModRoute* const> routes,
                        MenuFrame& f) {
  if (begin_floating("##control_menu", r)) {
    const Painter painter = window_painter();
    ImDrawList& dl = *painter.list;
    floating_frame(dl, r, Slot::accent1);
    paint_text_shrunk_str(painter, kLeftCentre, title, FontId{11.5f}, slot_colour(Slot::accent1),
                          vec(r.min_x + 12.0f, r.min_y + 15.0f), 202.0f);
    const Theme palette = theme_palette();
    const float mouse_x = ImGui::GetIO().MousePos.x;
    float y = r.min_y + 30.0f;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const MenuItem& item = rows[i];
      // Separators count in `i`, so the row reported in `f.row` is the position in the whole
      // array, the same number that run_row switches on.
      if (item.separator) {
        dl.AddLine(vec(r.min_x + 10.0f, y + 4.0f), vec(r.max_x - 10.0f, y + 4.0f), toolkit_colour(Slot::edges, 160),
                   1.0f);
        y += kMenuSeparatorHeight;
        continue;
      }
      const StoredRect row{r.min_x + 4.0f, y, r.min_x + 218.0f, y + kMenuRowHeight};
      y += kMenuRowHeight;
      ImGui::PushID("kmrow");
      const ImGuiID rid = ImGui::GetCurrentWindow()->GetID(static_cast<int>(i));
      ImGui::PopID();
      ButtonResponse b = button_behaviour(rid, row);
      // A right click on a row is dropped here, before register_help sees the response.
      b.secondary_clicked = false;
      b = register_help(row, "Menu item", b);
      if (b.hovered) {
        f.over_rows = true;
        st.help_line = std::string(item.help);
        // Pointing at the enabled first row opens MODULATE WITH. Another row closes it only while
        // the pointer is left of the last 50 pixels: with max_x = 222, x = 150 closes it and x =
        // 180 does not. That strip lets the pointer cross other rows along the right edge without
        // losing the panel.
        if (i == 0 && item.enabled) {
          f.modulate_with = true;
        } else if (mouse_x < r.max_x - 50.0f) {
          f.modulate_with = false;
        }
      }
      // The first row stays lit while its panel is open, even when the pointer has moved into that
      // panel.
      if ((b.hovered && item.enabled) || (i == 0 && f.modulate_with)) {
        dl.AddRectFilled(vec(row.min_x, row.min_y), vec(row.max_x, row.max_y), toolkit_colour(Slot::accent1, 45), 5.0f);
      }
      const float cy = (row.min_y + row.max_y) * 0.5f;
      paint_text_str(painter, kLeftCentre, item.label, FontId{12.5f},
                     item.enabled ? slot_colour(Slot::text) : dimmed(slot_colour(Slot::text_dim), 0.7f),
                     vec(r.min_x + 14.0f, cy));
      if (i == 0) {
        // Up to five route dots run leftward, 9 pixels apart: with max_x = 222 they stand at 188,
        // 179, 170, 161 and 152.
        for (std::size_t k = 0; k < std::min<std::size_t>(routes.size(), 5); ++k) {
          dl.AddCircleFilled(vec(r.max_x - 4.0f - 30.0f - 9.0f * static_cast<float>(k), cy), 3.2f,
                             imgui_colour(source_color(routes[k]->src, palette)));
        }
      }
      // A disabled row still counts as hovered in `over_rows`, but its click reports nothing.
      if (b.clicked && item.enabled) f.row = i;
    }
  }
  ImGui::End();
}

// Lays the source groups out in three columns 176 pixels apart and reports a clicked source.
// Whether that click adds or removes the route is settled later by toggle_source.
void modulate_with_panel(EditorState& st, const StoredRect& r, std::span<const ModRoute* const> routes, MenuFrame& f) {
  if (begin_floating("##modulate_with", r)) {
    const Painter painter = window_painter();
    ImDrawList& dl = *painter.list;
    floating_frame(dl, r, Slot::accent2);
    paint_text_str(painter, kLeftCentre, "MODULATE WITH", FontId{11.0f}, slot_colour(Slot::accent2),
                   vec(r.min_x + 12.0f, r.min_y + 15.0f));
    const Theme palette = theme_palette();
    std::array<float, 3> ys{r.min_y + 28.0f, r.min_y + 28.0f, r.min_y + 28.0f};
    for (std::size_t c = 1; c < 3; ++c) {
      const float x = r.min_x + 4.0f + 176.0f * static_cast<float>(c) - 4.0f;
      dl.AddLine(vec(x, r.min_y + 26.0f), vec(x, r.max_y - 8.0f), toolkit_colour(Slot::edges, 120), 1.0f);
    }
    for (const SourceGroup& g : modulate_with_groups()) {
      const float x = r.min_x + 4.0f + 176.0f * static_cast<float>(g.column);
      // A reference, so groups of the same column stack below each other. A group of three sources
      // starting at 28 leaves the column at 28 + 63 = 91, and a divider before the next group
      // moves its first row to 98. `g.column` must be 0, 1 or 2.
      float& y = ys[g.column];
      if (g.divider) {
        dl.AddLine(vec(x + 6.0f, y + 3.0f), vec(x + 166.0f, y + 3.0f), toolkit_colour(Slot::edges, 140), 1.0f);
        y += 7.0f;
      }
      for (const std::uint8_t src : g.sources) {
        const StoredRect row{x, y, x + 168.0f, y + 21.0f};
        y += 21.0f;
        ImGui::PushID("kmsrc");
        const ImGuiID sid = ImGui::GetCurrentWindow()->GetID(static_cast<int>(src));
        ImGui::PopID();
        ButtonResponse b = button_behaviour(sid, row);
        b.secondary_clicked = false;
        b = register_help(row, "Mod source", b);
        const bool routed =
            std::any_of(routes.begin(), routes.end(), [src](const ModRoute* rt) { return rt->src == src; });
        const Colour colour = source_color(src, palette);
        const float cy = (row.min_y + row.max_y) * 0.5f;
        if (b.hovered) {
          f.over_rows = true;
          dl.AddRectFilled(vec(row.min_x, row.min_y), vec(row.max_x, row.max_y), imgui_colour(colour, 40), 5.0f);
          // Read by index without the limit that source_name applies, so the groups may name only
          // sources that exist in the table.
          const auto& info = modulation::mod_source_table[src];
          st.help_line = fmt::format("{}: {}{}", info.name, info.desc,
                                     routed ? " \u00b7 click to take it off" : " \u00b7 click to add it");
        }
        dl.AddCircleFilled(vec(x + 12.0f, cy), 4.0f, imgui_colour(colour));
        paint_text_str(painter, kLeftCentre, source_name(src), FontId{12.0f},
                       routed ? slot_colour(Slot::text) : dimmed(slot_colour(Slot::text), 0.85f), vec(x + 24.0f, cy));
        if (routed) paint_text_str(painter, kRightCentre, "ON", FontId{10.5f}, colour, vec(x + 158.0f, cy));
        if (b.clicked) f.source = src;
      }
    }
  }
  ImGui::End();
}

// Runs a menu row by its position in the array from menu_rows, so a change of order there must be
// matched in these cases. Row 0 never arrives here because the caller handles it by opening
// MODULATE WITH.
void run_row(const PageCall& c, std::size_t index, std::string_view id, std::size_t row,
             std::span<const ModRoute* const> routes) {
  EditorState& st = c.st;
  ctclap::Param& p = *st.param_list[index].second;
  const auto reset_value = [&] {
    // The history step is recorded before the value changes, so it comes ahead of the reset.
    record_history_step(st);
    set_param_normalized(st, c.setter, p, static_cast<float>(default_normalized(p)));
  };
  // Read once before the row runs, so cases 5 and 9 judge the state the menu was shown with. A
  // learn target of -1 means that no control is waiting.
  const bool armed = learn_target(st) == static_cast<std::int32_t>(index);
  switch (row) {
    case 1:
      open_page(st, Page::modulation, kEveryPage);
      break;
    case 2:
      // With no source to select there is no curve to edit, and the row does nothing.
      if (const auto src = selected_source(routes, remembered_source(st, id)))
        open_graph_editor(st, GraphTarget::curve(std::string(id), *src));
      break;
    case 3:
      remove_control_routes(st, id);
      break;
    case 5:
      set_learn_target(st, armed ? -1 : static_cast<std::int32_t>(index));
      break;
    case 6:
      unlink_midi_for_control(st, index);
      break;
    case 8:
      reset_value();
      break;
    case 9:
      // The value goes first because reset_value records the history step, which then precedes the
      // removal of the routes and the MIDI link.
      reset_value();
      remove_control_routes(st, id);
      unlink_midi_for_control(st, index);
      // Learning is cancelled only if this control was the one waiting; another control's learn
      // goes on.
      if (armed) set_learn_target(st, -1);
      break;
    default:
      break;
  }
}

}  // namespace

// Runs once per frame for the pending menu: checks the record, gathers the facts that decide the
// rows, draws one or both panels, carries out at most one choice, then stores the state for the
// next frame.
void knob_context_menu(const PageCall& c) {
  EditorState& st = c.st;
  PendingMenu& m = st.control_menu.pending_menu;
  if (m.state >= 2) return;
  // The record holds an index, not a pointer, so it is checked against the list each frame; one
  // that no longer names a parameter closes the menu undrawn.
  if (m.control >= st.param_list.size() || st.param_list[m.control].second == nullptr) {
    m.state = 2;
    return;
  }
  const std::size_t index = m.control;
  // A copy: the list may grow while the menu runs its row.
  const std::string id = st.param_list[index].first;
  ctclap::Param& p = *st.param_list[index].second;
  MenuFacts facts;
  facts.kind = control_kind(p);
  facts.modulatable = is_modulatable(facts.kind, id);
  const ControlRoutes routes = control_routes(st, id);
  facts.routes = routes.count;
  facts.armed = learn_target(st) == static_cast<std::int32_t>(index);
  facts.slot = mapped_slot(st, index);
  const std::array<MenuItem, kMenuRows> rows = menu_rows(facts);
  const MenuPlacement place = menu_placement(m.pos_x, m.pos_y, c.rect);

  MenuFrame f;
  // Starting from the stored state keeps MODULATE WITH open in frames where no row is hovered.
  f.modulate_with = m.state == 1;
  control_menu_panel(st, place.main, p.name(), rows, routes.span(), f);
  // The first panel may have just changed the flag, so the second one appears or disappears in the
  // same frame. A disabled first row keeps it hidden even if the stored state is 1.
  if (f.modulate_with && rows[0].enabled) modulate_with_panel(st, place.modulate_with, routes.span(), f);

  bool reported = false;
  if (f.source) {
    reported = true;
    const SourceToggle t = toggle_source(st, id, *f.source);
    if (t.added) {
      // Only an added source becomes the one the ring's handle edits; taking a source off leaves
      // the remembered choice alone.
      st.control_menu.last_mod_source[id] = *f.source;
      post_notice(st, fmt::format("{} now moves {}. Drag the small dial on the knob to set how much.",
                                  source_name(*f.source), p.name()));
    }
  } else if (f.row) {
    if (*f.row == 0) {
      // Opening the side panel is not reported as a finished choice, unlike a source or one of the
      // other rows.
      f.modulate_with = true;
    } else {
      reported = true;
      // The menu is closed before the row runs, so a row that opens a page leaves no menu
      // over it.
      m.state = 2;
      run_row(c, index, id, *f.row, routes.span());
    }
  }
  MenuCloseInput in;
  in.reported = reported;
  in.escape = key_pressed(ImGuiKey_Escape);
  in.pressed = any_press();
  in.over_rows = f.over_rows;
  in.frame = st.frame_counter;
  in.opened_frame = m.opened_frame;
  // A row may have opened another menu (nothing does today); only this menu's record closes.
  if (m.control != index || m.opened_frame != in.opened_frame) return;
  if (menu_closes(in)) {
    m.state = 2;
  } else {
    // This write would reopen a menu that was closed before its row ran, so menu_closes has to
    // answer true for a reported row.
    m.state = f.modulate_with ? 1 : 0;
  }
}

void reopen_graph_editor_page(const PageCall& c) { reopen_graph_editor(c.st); }

// ---- MIDI learn -------------------------------------------------------------------------------

void midi_learn_hook(EditorState& st, ctclap::Param& p, const ButtonResponse& r, const StoredRect& rect) {
  const auto index = control_index(st, &p);
  if (!index) return;
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const ImVec2 cmin = dl.GetClipRectMin(), cmax = dl.GetClipRectMax();
  // The part of the control inside the current clip rectangle. One that is scrolled out gets a
  // negative size and fails the test below; one with x from 10 to 60 and a clip edge at 13 shows
  // only 3 pixels and is left out too.
  const StoredRect clipped{std::max(rect.min_x, cmin.x), std::max(rect.min_y, cmin.y), std::min(rect.max_x, cmax.x),
                           std::min(rect.max_y, cmax.y)};
  auto& targets = st.control_menu.map_targets;
  if (clipped.width() > 4.0f && clipped.height() > 4.0f && targets.size() < kMostMapControls)
    targets.push_back({clipped, static_cast<std::int64_t>(*index)});

  const auto me = static_cast<std::int32_t>(*index);
  // On a control that is waiting for MIDI, a right click cancels the wait; otherwise it opens the
  // menu.
  if (r.secondary_clicked) {
    if (learn_target(st) == me) {
      set_learn_target(st, -1);
    } else {
      open_knob_menu(st, *index);
    }
  }
  // Asked again after the click was handled, so a cancelled wait loses its outline in this same
  // frame and the slot label can appear instead.
  if (learn_target(st) == me) {
    const double t = ImGui::GetTime();
    // The sine runs from 0 to 1 after scaling, so the outline's alpha swings between 0 and 200
    // about once a second (2 pi / 6 = 1.05 s). keep_repainting below keeps the frames coming for
    // it.
    const float a = std::clamp(static_cast<float>((std::sin(6.0 * t) * 0.5 + 0.5) * 200.0), 0.0f, 255.0f);
    const ImU32 colour = toolkit_colour(Slot::highlight, static_cast<std::uint8_t>(a));
    dl.AddRect(vec(rect.min_x + 2.0f, rect.min_y + 2.0f), vec(rect.max_x - 2.0f, rect.max_y - 2.0f), colour, 8.0f, 0,
               2.0f);
    paint_text_str(window_painter(), kCentreCentre, "MIDI\u2026", FontId{8.5f}, slot_colour(Slot::highlight),
                   vec((rect.min_x + rect.max_x) * 0.5f, rect.min_y + 6.0f));
    st.help_line =
        "MIDI learn: move a knob or fader, or press a pad / key / button on your MIDI controller now \u00b7 "
        "right-click again to cancel";
    keep_repainting(st);
  } else if (const auto slot = mapped_slot(st, *index)) {
    // The array starts out as zeros and at most 15 characters are copied, so a terminator remains
    // for the string_view, which measures up to the first zero. A longer label is cut.
    std::array<char, 16> tag{};
    const std::string text = short_slot_label(*slot);
    std::copy_n(text.begin(), std::min(text.size(), tag.size() - 1), tag.begin());
    paint_text_str(window_painter(), kLeftCentre, std::string_view(tag.data()), FontId{7.5f, Family::monospace},
                   Colour{64, 224, 120, 255}, vec(rect.min_x + 2.0f, rect.min_y + 5.0f));
  }
}

void open_menu_on_right_press(EditorState& st, ctclap::Param& p, const StoredRect& rect) {
  // Serves controls that have no button response to pass on, so it tests the press itself: a valid
  // pointer, inside the rectangle, with the control at least partly within the clip area and the
  // window hovered. The index lookup comes last, only for a press that passed all of these.
  if (!ImGui::IsMouseClicked(ImGuiMouseButton_Right)) return;
  const ImVec2 pos = ImGui::GetIO().MousePos;
  if (!ImGui::IsMousePosValid(&pos)) return;
  if (pos.x < rect.min_x || pos.x > rect.max_x || pos.y < rect.min_y || pos.y > rect.max_y) return;
  // Visible: inside the clip rectangle of a window the pointer is over.
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const ImVec2 cmin = dl.GetClipRectMin(), cmax = dl.GetClipRectMax();
  if (!(rect.min_x < cmax.x && cmin.x < rect.max_x && rect.min_y < cmax.y && cmin.y < rect.max_y)) return;
  if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem)) return;
  if (const auto index = control_index(st, &p)) open_knob_menu(st, *index);
}

void open_button_menu(EditorState& st, ctclap::Param& integer, const ButtonResponse& r) {
  // Reacts to the press and not to the release, and looks the index up through
  // integer_control_index because the caller hands over an integer parameter.
  if (!(r.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Right))) return;
  if (const auto index = integer_control_index(st, &integer)) open_knob_menu(st, *index);
}

// ---- small widgets ----------------------------------------------------------------------------

ButtonResponse mini_button(const StoredRect& r, std::string_view caption, bool active, Colour colour) {
  // The identity comes from the top left corner, so two of these buttons in one window need
  // different corners.
  const ButtonResponse b = register_help(r, caption, button_behaviour(corner_id("mb", r.min_x, r.min_y), r));
  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  // The active tint outranks the hover colour, so an active button looks the same under the
  // pointer.
  const ImU32 fill = active ? imgui_colour(colour, 70) : toolkit_colour(b.hovered ? Slot::hover : Slot::panels_raised);
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), fill, 5.0f);
  dl.AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), active ? imgui_colour(colour) : toolkit_colour(Slot::edges),
             5.0f, 0, 1.0f);
  paint_text_shrunk_str(painter, kCentreCentre, caption, FontId{11.0f}, slot_colour(Slot::text),
                        vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f), r.width() - 4.0f);
  return b;
}

ButtonResponse small_button(const StoredRect& r, std::string_view label, bool selected, Colour accent) {
  // The salt differs from mini_button's, which keeps the two kinds apart even at the same corner.
  const ButtonResponse b = register_help(r, label, button_behaviour(corner_id("gb", r.min_x, r.min_y), r));
  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  const ImU32 fill =
      selected ? imgui_colour(accent, 70) : toolkit_colour(b.hovered ? Slot::hover : Slot::panels_raised);
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), fill, 5.0f);
  dl.AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y),
             selected ? imgui_colour(accent) : toolkit_colour(Slot::edges), 5.0f, 0, 1.0f);
  paint_text_shrunk_str(painter, kCentreCentre, label, FontId{11.0f}, slot_colour(Slot::text),
                        vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f), r.width() - 6.0f);
  return b;
}

// Edits `value` in place and returns true only when it differs from what came in. `min` must not
// exceed `max`, since clamp is undefined otherwise.
bool number_box(const StoredRect& r, float& value, std::string_view suffix, int decimals, float min, float max,
                float speed) {
  // A child window of size 0 would take all the space left, so an empty box is refused. Written as
  // a negated test, it turns away NaN sizes as well.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return false;
  std::string format = fmt::format("%.{}f", std::clamp(decimals, 0, 9));
  // The text becomes a printf format, where a percent sign must be doubled: two decimals and the
  // suffix "%" give "%.2f%%".
  for (const char ch : suffix) {
    format += ch;
    if (ch == '%') format += '%';
  }
  // Saved and put back at the end, so placing the box by absolute position does not disturb the
  // caller's layout.
  const ImVec2 cursor = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  // The names "box" and "##v" are the same for each number box; the corner's identity is what
  // keeps them apart.
  ImGui::PushID(corner_id("nb", r.min_x, r.min_y));
  bool changed = false;
  if (ImGui::BeginChild("box", vec(r.width(), r.height()), false, ImGuiWindowFlags_NoScrollbar)) {
    ImGui::SetNextItemWidth(r.width());
    const float before = value;
    ImGui::DragFloat("##v", &value, speed, min, max, format.c_str(), ImGuiSliderFlags_AlwaysClamp);
    // NaN is replaced before the clamp, because clamp would hand it on unchanged.
    if (std::isnan(value)) value = before;
    // Also pulls in a value that arrived out of range: 12 with a maximum of 10 becomes 10 and is
    // reported as changed, even without any input.
    value = std::clamp(value, min, max);
    changed = value != before;
  }
  ImGui::EndChild();
  ImGui::PopID();
  ImGui::SetCursorScreenPos(cursor);
  return changed;
}

// ---- the value picker -------------------------------------------------------------------------

PickerResult value_picker(const StoredRect& r, std::string_view caption, std::span<const std::string> names,
                          std::size_t index, Colour accent) {
  PickerResult out;
  out.index = index;
  const std::size_t n = names.size();
  const ImGuiID pid = corner_id("pick", r.min_x, r.min_y);
  // All three keys derive from the picker's corner. `open_key` is the identity of the middle field
  // as a button; the other two are storage slots for whether the list is open and whether it has
  // scrolled to the current entry.
  const ImGuiID open_key = ImHashStr("mid", 0, pid);
  const ImGuiID pop_key = ImHashStr("pop", 0, pid);
  const ImGuiID scrolled_key = ImHashStr("scrolled", 0, pid);
  // Taken before the list's window begins, so the flags stay in the storage of the window that
  // holds the picker, also when they are set from inside the list.
  ImGuiStorage& mem = *ImGui::GetStateStorage();
  bool open = mem.GetBool(pop_key, false);

  // Leaves 22 pixels at each end for a 20 pixel arrow and a gap of 2: with x from 0 to 120 the
  // arrows take 0 to 20 and 100 to 120, the field 22 to 98.
  const StoredRect field{r.min_x + 22.0f, r.min_y, r.max_x - 22.0f, r.max_y};
  out.field = register_help(field, "Picker", button_behaviour(open_key, field));
  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  dl.AddRectFilled(vec(field.min_x, field.min_y), vec(field.max_x, field.max_y),
                   toolkit_colour(out.field.hovered || open ? Slot::hover : Slot::screens), 4.0f);
  if (open)
    dl.AddRect(vec(field.min_x, field.min_y), vec(field.max_x, field.max_y), imgui_colour(accent), 4.0f, 0, 1.0f);
  paint_text_shrunk_str(painter, kCentreCentre, caption, FontId{11.5f}, accent,
                        vec((field.min_x + field.max_x) * 0.5f, (field.min_y + field.max_y) * 0.5f),
                        field.width() - 4.0f);

  const auto step_to = [&](std::size_t next) {
    // Each step is measured from the index passed in, not from an earlier step of the same frame,
    // so if two inputs coincide the later one wins. A step that lands on the same entry is not
    // reported as a change.
    out.changed = next != index;
    out.index = next;
  };
  if (mini_button({r.min_x, r.min_y, r.min_x + 20.0f, r.max_y}, "<", false, accent).clicked)
    step_to(picker_step_back(index, n));
  if (mini_button({r.max_x - 20.0f, r.min_y, r.max_x, r.max_y}, ">", false, accent).clicked)
    step_to(picker_step_forward(index, n));
  if (out.field.hovered) {
    const int wheel = picker_wheel_step(ImGui::GetIO().MouseWheel);
    if (wheel > 0) step_to(picker_step_forward(index, n));
    if (wheel < 0) step_to(picker_step_back(index, n));
  }
  // Toggled before the list is drawn, so it appears or goes away in the frame of the click.
  if (out.field.clicked) open = !open;

  if (open) {
    const float width = picker_list_width(field.width());
    // Rows are 22 pixels high and the list stops growing at 300: 13 names take 286 and fit, 14
    // would need 308 and have to scroll. With no names the height is 0, and the window size is
    // raised to 1 below.
    const float height = std::min(300.0f, 22.0f * static_cast<float>(n));
    const StoredRect list{field.min_x, r.max_y + 2.0f, field.min_x + width, r.max_y + 2.0f + height};
    ImGui::SetNextWindowPos(vec(list.min_x, list.min_y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(vec(width, std::max(height, 1.0f)), ImGuiCond_Always);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, vec(1, 1));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, toolkit_colour(Slot::panels));
    ImGui::PushStyleColor(ImGuiCol_Border, imgui_colour(accent));
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav;
    // The identity in the name gives each picker a list window of its own.
    const std::string name = fmt::format("##pick{:08x}pop", pid);
    bool over_list = false;
    if (ImGui::Begin(name.c_str(), nullptr, flags)) {
      ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
      over_list = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
      const Painter lp = window_painter();
      for (std::size_t i = 0; i < n; ++i) {
        const ImVec2 at = ImGui::GetCursorScreenPos();
        const StoredRect row{at.x, at.y, at.x + width, at.y + 22.0f};
        // Reserves the row in the layout and moves the cursor down; without it the rows would all
        // be drawn at the same place. `at` is read beforehand because it is the row's top left
        // corner.
        ImGui::ItemSize(vec(width, 22.0f));
        ImGui::PushID(static_cast<int>(i));
        const ImGuiID rid = ImGui::GetID("row");
        ImGui::PopID();
        const ButtonResponse b = button_behaviour(rid, row);
        const bool current = i == index;
        if (current) {
          lp.list->AddRectFilled(vec(row.min_x, row.min_y), vec(row.max_x, row.max_y), imgui_colour(accent, 60));
          // The list centres on the current entry once per opening. Doing so each frame would pull
          // it back whenever the user scrolls.
          if (!mem.GetBool(scrolled_key, false)) {
            ImGui::SetScrollHereY(0.5f);
            mem.SetBool(scrolled_key, true);
          }
        }
        paint_text_str(lp, kLeftCentre, names[i], FontId{12.0f},
                       current ? slot_colour(Slot::accent1) : slot_colour(Slot::text),
                       vec(row.min_x + 8.0f, (row.min_y + row.max_y) * 0.5f));
        if (b.clicked) {
          // Picking the current entry closes the list without reporting a change.
          step_to(i);
          open = false;
        }
      }
    }
    ImGui::End();
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar(3);
    // A press outside closes the list. The field is excepted because its own click already toggles
    // the flag, and closing here as well would interfere with it. Escape closes from anywhere.
    if (open && ((any_press() && !over_list && !out.field.hovered) || key_pressed(ImGuiKey_Escape))) open = false;
  }
  // Clearing the scroll flag while the list is closed makes the next opening centre on its current
  // entry again.
  mem.SetBool(pop_key, open);
  if (!open) mem.SetBool(scrolled_key, false);
  return out;
}

}  // namespace kavo::editor
