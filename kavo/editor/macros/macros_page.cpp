/*
 * Draws the macros in three places: a strip of knobs in two columns, a page of cards for names and
 * targets, and a bar with CANCEL while a link is waiting for its control. The knobs edit
 * parameters through the setter, while the cards edit a working copy of the stored list that goes
 * back to the store once at the end of the frame. Cards only note a link or removal request; the
 * page acts on it after its loop over the cards. The page, the cards and the bar share the page
 * state, which holds the macro being linked and the control whose drag started the link.
 */
#include "kavo/editor/macros/macros_page.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kavo/editor/buttons.h"
#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/macros/macros_rules.h"
#include "kavo/editor/macros/macros_state.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "ui/fonts.h"

namespace kavo::editor {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// Indexed by macro number, so the order here ties a knob to its parameter, and to the colour and
// name looked up with the same index.
constexpr std::array<ParamRef, kShownMacros> kMacroParams{"mac1", "mac2", "mac3", "mac4",
                                                          "mac5", "mac6", "mac7", "mac8"};

constexpr float kPi = 3.14159265f;

float radians(float deg) { return deg * kPi / 180.0f; }

// Angles are in degrees, from the right and growing clockwise, because y grows downwards on
// screen. At least two points are asked for, so a very short arc still has a line to stroke.
void arc(ImDrawList& dl, ImVec2 c, float radius, float from_deg, float to_deg, int points, ImU32 colour, float width) {
  dl.PathArcTo(c, radius, radians(from_deg), radians(to_deg), std::max(points, 2));
  dl.PathStroke(colour, 0, width);
}

// The edges count as inside.
bool contains(const StoredRect& r, float x, float y) {
  return x >= r.min_x && x <= r.max_x && y >= r.min_y && y <= r.max_y;
}

// Lets a knob go to a hook that takes a button's response. The values are positional, so their
// order has to match the fields of ButtonResponse.
ButtonResponse button_of(const KnobResponse& k) {
  return {k.id, k.rect, k.hovered, k.held, k.clicked, k.secondary_clicked};
}

// The small EDIT and MOD buttons: a rounded fill that lights while their page is open.
ButtonResponse strip_button(const StoredRect& r, const char* salt, std::string_view label, std::string_view name,
                            bool page_is_open, Slot open_colour) {
  // What gets painted and returned is the response as register_help hands it back, not the raw one
  // from button_behaviour. The salt must differ between buttons in one window, or they would share
  // an ID.
  const ButtonResponse b = register_help(r, name, button_behaviour(ImGui::GetID(salt), r));
  // An open page decides the fill alone; hovering only brightens the button, from 50 to 90, while
  // its page is closed.
  const ImU32 fill = page_is_open ? toolkit_colour(open_colour, 120)
                                  : toolkit_colour(Slot::edges, b.hovered ? std::uint8_t{90} : std::uint8_t{50});
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), fill, 4.0f);
  paint_text_str(window_painter(), kCentreCentre, label, FontId{8.5f}, slot_colour(Slot::text),
                 vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f));
  return b;
}

// Handles one cell of the strip in a fixed order: input first, then the hooks and the typed value,
// then the drawing. `v` is read again after each change made here, so the drawing shows what the
// parameter holds rather than what was asked of it.
void macro_knob(const PageCall& c, const StoredMacros& stored, std::size_t i, const StoredRect& cell) {
  EditorState& st = c.st;
  ctclap::Param* p = param_by_id(st, kMacroParams[i], CopyRule::own_table);
  // A parameter that isn't found leaves its cell empty; the other knobs still draw.
  if (p == nullptr) return;
  const Theme palette = theme_palette();
  const Colour colour = macro_color(i, palette);
  const std::string name = shown_macro_name(stored.list, i);
  const float cx = (cell.min_x + cell.max_x) * 0.5f;
  const ImVec2 centre = vec(cx, cell.min_y + 20.0f);

  // The ID is made of the shown name and the index. The index keeps two macros with the same name
  // apart; a rename gives the knob a new ID.
  ImGui::PushID("mk");
  ImGui::PushID(name.c_str());
  const ImGuiID id = ImGui::GetCurrentWindow()->GetID(static_cast<int>(i));
  ImGui::PopID();
  ImGui::PopID();
  const KnobResponse resp = knob_interact(st, id, cell);
  const float box_w = std::min(cell.width(), 60.0f);
  // The value box is 13 points high and at most 60 wide, centred 55 points below the cell's top.
  // The percent text is painted at that same centre, and the text field opens over this box.
  const StoredRect box{cx - box_w * 0.5f, cell.min_y + 55.0f - 6.5f, cx + box_w * 0.5f, cell.min_y + 55.0f + 6.5f};

  float v = current_normalized(*p);
  if (resp.drag_started) {
    // The history step comes before the first new value of the drag, and only once per drag, so
    // the whole movement shares one step. `begin` here is paired with the `end` on drag_stopped.
    record_history_step(st);
    c.setter.begin(*p);
  }
  if (resp.dragged) {
    v = macro_drag_value(v, resp.dx, resp.dy);
    c.setter.set_normalized(*p, v);
    v = current_normalized(*p);
  }
  if (resp.drag_stopped) c.setter.end(*p);
  if (resp.clicked && resp.double_clicked) {
    // A double-click on the value box, widened by 3 points on each side, opens the text field.
    // Anywhere else in the cell, or when the place of the press isn't known, it resets the macro
    // to 0 as a step of its own.
    const StoredRect grown{box.min_x - 3.0f, box.min_y - 3.0f, box.max_x + 3.0f, box.max_y + 3.0f};
    if (resp.press_known && contains(grown, resp.press_x, resp.press_y)) {
      begin_value_entry(st, id, *p);
    } else {
      record_history_step(st);
      set_param_normalized(st, c.setter, *p, 0.0f);
      v = current_normalized(*p);
    }
  }
  const FrameEntries& e = frame_entries(st);
  e.midi_learn_hook(st, *p, button_of(resp), cell);
  // Runs on each frame, not just after the double-click, since the field lives across frames. It
  // takes the same `id` that begin_value_entry was given.
  const bool typing = value_entry_for_param(c.setter, st, *p, id, box, FontId{8.5f});

  ImDrawList& dl = *ImGui::GetWindowDrawList();
  // The track runs 270 degrees, from 135 at the lower left over the top to 405 at the lower right.
  // A value of 0.5 lands on 135 + 135 = 270 degrees, straight up.
  arc(dl, centre, 18.0f, 135.0f, 405.0f, 28, toolkit_colour(Slot::meter_track), 3.0f);
  if (v > 0.002f) {
    const float swept = v * 270.0f;
    // The number of points grows with the sweep: at 0.5 it is 135 degrees, or about 2.36 radians,
    // times 6, which gives 14 points.
    arc(dl, centre, 18.0f, 135.0f, 135.0f + swept, static_cast<int>(std::max(2.0f, radians(swept) * 6.0f)),
        imgui_colour(colour), 3.0f);
  }
  const bool lit = resp.hovered || resp.held;
  dl.AddCircleFilled(centre, 14.0f, toolkit_colour(lit ? Slot::hover_bright : Slot::knob));
  const float a = radians(135.0f + v * 270.0f);
  dl.AddLine(centre, vec(centre.x + std::cos(a) * 11.0f, centre.y + std::sin(a) * 11.0f), toolkit_colour(Slot::text),
             2.0f);
  const auto modulated = static_cast<float>(p->modulated_normalized());
  // The dot on the ring appears only when modulation moves the value by more than 0.001 from the
  // knob's own. The clamp keeps it on the track, and the finite test keeps a NaN or infinity out
  // of the angle.
  if (std::isfinite(modulated) && std::abs(modulated - v) > 0.001f) {
    const float m = radians(135.0f + std::clamp(modulated, 0.0f, 1.0f) * 270.0f);
    dl.AddCircleFilled(vec(centre.x + std::cos(m) * 18.0f, centre.y + std::sin(m) * 18.0f), 3.5f,
                       toolkit_colour(Slot::text));
    // Moves the animation deadline a thirtieth of a second ahead while the dot shows; the max
    // keeps a later deadline that is already set.
    st.anim_until[0] = std::max(st.anim_until[0], ImGui::GetTime() + 1.0 / 30.0);
  }
  e.mod_badges(st, *p, {centre.x - 21.0f, centre.y - 21.0f, centre.x + 21.0f, centre.y + 21.0f});

  const Painter painter = window_painter();
  paint_text(painter, kCentreCentre, strip_label(name), FontId{8.5f}, colour, vec(cx, cell.min_y + 44.0f));
  // The percent text gives way to the open text field, which covers the same box.
  if (!typing) {
    paint_text(painter, kCentreCentre, macro_percent_text(v), FontId{8.5f}, slot_colour(Slot::text_dim),
               vec(cx, cell.min_y + 55.0f));
  }
  if (resp.hovered) st.help_line = macro_knob_hover(name, targets_of_name(stored.list, name));
}

// One macro's card on the page; `link` and `remove` take the requests the card's buttons make.
void macro_card(EditorState& st, presets::MacroDef& m, std::size_t i, const StoredRect& card,
                std::optional<std::size_t>& link, std::optional<std::pair<std::size_t, std::size_t>>& remove) {
  const Colour colour = macro_color(i, theme_palette());
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(vec(card.min_x, card.min_y), vec(card.max_x, card.max_y), toolkit_colour(Slot::screens), 10.0f);
  dl.AddRectFilled(vec(card.min_x, card.min_y), vec(card.max_x, card.min_y + 4.0f), imgui_colour(colour), 2.0f);
  const float inner_w = card.width() - 16.0f;
  // ImGui reads a zero or negative child size as "fill what remains", so a card too small for its
  // 8-point margins stops at its background.
  if (!(inner_w > 0.0f && card.height() > 16.0f)) return;

  ImGui::SetCursorScreenPos(vec(card.min_x + 8.0f, card.min_y + 8.0f));
  ImGui::PushID("maccard");
  // The index sets apart the widgets of different cards, which otherwise use the same labels, such
  // as "##name" and "link".
  ImGui::PushID(static_cast<int>(i));
  if (ImGui::BeginChild("card", vec(inner_w, card.height() - 16.0f), false,
                        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground)) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(4.0f, 4.0f));
    ImGui::Dummy(vec(0.0f, 4.0f));

    ImGui::PushFont(ctui::font_for(ctui::FontFamily::sans, 13.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, imgui_colour(colour));
    ImGui::SetNextItemWidth(inner_w);
    ImGui::InputText("##name", &m.name);
    ImGui::PopStyleColor();
    ImGui::PopFont();

    const MacrosState& ms = page_state<MacrosState>(st);
    // An empty link_target compares unequal to any index, so no card shows as linking then.
    const bool linking = ms.link_target == i;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const StoredRect link_rect{at.x, at.y, at.x + inner_w, at.y + 26.0f};
    const ButtonResponse lb = themed_button(ImGui::GetID("link"), link_rect,
                                            linking ? "LINKING: MOVE ANY KNOB\u2026" : "LINK A CONTROL", true, colour);
    if (linking) {
      ImGui::GetWindowDrawList()->AddRect(vec(link_rect.min_x, link_rect.min_y), vec(link_rect.max_x, link_rect.max_y),
                                          imgui_colour(colour), 6.0f, 0, 2.5f);
    }
    // Reserves the button's 26 points in the layout, as the button was placed by its rectangle.
    ImGui::Dummy(vec(inner_w, 26.0f));
    if (lb.hovered) st.help_line = kLinkButtonHover;
    if (lb.clicked) link = i;
    ImGui::Dummy(vec(0.0f, 4.0f));

    if (m.targets.empty()) {
      ImGui::PushFont(ctui::font_for(ctui::FontFamily::sans, 10.5f));
      ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(Slot::text_dim));
      ImGui::TextUnformatted("Nothing linked yet.");
      ImGui::PopStyleColor();
      ImGui::PopFont();
    } else {
      // The 90 points leave room for the margins, the name and the link button above the list: a
      // card 300 high gives a list of 210. Longer lists scroll inside this child.
      const float list_h = std::max(card.height() - 90.0f, 20.0f);
      if (ImGui::BeginChild(ImGui::GetID(fmt::format("macsc{}", i).c_str()), vec(inner_w, list_h), false,
                            ImGuiWindowFlags_NoBackground)) {
        const float w = ImGui::GetContentRegionAvail().x;
        // `t` counts positions in m.targets, including the ones skipped below, so a removal
        // request names the right entry even when some targets aren't shown.
        for (std::size_t t = 0; t < m.targets.size(); ++t) {
          presets::MacroTarget& target = m.targets[t];
          const ctclap::Param* p = param_by_id(st, ParamRef::parse(target.id), CopyRule::own_table);
          if (p == nullptr) continue;  // kept in the list, not shown
          ImGui::PushID(static_cast<int>(t));
          ImGui::PushFont(ctui::font_for(ctui::FontFamily::sans, 10.5f));
          ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(Slot::text));
          ImGui::TextUnformatted(p->name().c_str());
          ImGui::PopStyleColor();
          ImGui::PopFont();
          ImGui::SameLine(std::max(w - 18.0f, 0.0f));
          // Only noted here, because erasing now would leave `target` dangling for the two fields
          // below and shift the list under the loop.
          if (ImGui::SmallButton("x")) remove = std::pair{i, t};
          const PlainRange range = plain_range(*p);
          // One pixel of dragging moves 0.4% of the range: 0.4 for a range of 0 to 100, so 250
          // pixels cross it. The floor keeps the speed above zero when both ends are equal.
          const float speed = std::max(std::abs(range.high - range.low) * 0.004f, 1e-6f);
          // Both fields share what is left after 48 points for the words and gaps: a width of 248
          // gives 100 each.
          const float field_w = std::max((w - 48.0f) * 0.5f, 10.0f);
          ImGui::PushFont(ctui::font_for(ctui::FontFamily::sans, 9.0f));
          ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(Slot::text_dim));
          ImGui::AlignTextToFramePadding();
          ImGui::TextUnformatted("FROM");
          ImGui::PopStyleColor();
          ImGui::SameLine();
          ImGui::SetNextItemWidth(field_w);
          // AlwaysClamp holds values typed with Ctrl+click to the range too, not just dragged
          // ones.
          ImGui::DragFloat("##from", &target.from, speed, range.low, range.high, "%.2f", ImGuiSliderFlags_AlwaysClamp);
          ImGui::SameLine();
          ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(Slot::text_dim));
          ImGui::TextUnformatted("TO");
          ImGui::PopStyleColor();
          ImGui::SameLine();
          ImGui::SetNextItemWidth(field_w);
          ImGui::DragFloat("##to", &target.to, speed, range.low, range.high, "%.2f", ImGuiSliderFlags_AlwaysClamp);
          ImGui::PopFont();
          ImGui::Dummy(vec(0.0f, 3.0f));
          ImGui::PopID();
        }
      }
      // ImGui wants EndChild after BeginChild even when that returned false, so it stands outside
      // the `if`; the same goes for the card's own child below.
      ImGui::EndChild();
    }
    ImGui::PopStyleVar();
  }
  ImGui::EndChild();
  ImGui::PopID();
  ImGui::PopID();
}

}  // namespace

// Lays out an 18-point header with the two page buttons at its right, then the knobs in rows of
// two. A rectangle no higher than the header draws nothing, since the cells would have no height.
void macro_strip(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  if (!(r.width() > 0.0f && r.height() > 18.0f)) return;
  const Painter painter = window_painter();
  paint_text_str(painter, kLeftCentre, "MACROS", FontId{10.0f}, slot_colour(Slot::text_dim),
                 vec(r.min_x + 2.0f, r.min_y + 7.0f));
  const StoredRect edit{r.max_x - 30.0f, r.min_y, r.max_x, r.min_y + 15.0f};
  const StoredRect mod{edit.min_x - 2.0f - 25.0f, r.min_y, edit.min_x - 2.0f, r.min_y + 15.0f};
  const ButtonResponse eb =
      strip_button(edit, "macedit", "EDIT", "Macros EDIT", page_open(st, Page::macros), Slot::accent1);
  if (eb.hovered) st.help_line = kMacroEditHover;
  const ButtonResponse mb = strip_button(mod, "modopen", "MOD", "MOD", page_open(st, Page::modulation), Slot::accent2);
  if (mb.hovered) st.help_line = kMacroModHover;
  if (mb.clicked) macros_mod_click(st);
  if (eb.clicked) macros_edit_click(st);

  // Read once, after the clicks, and shared by the knobs drawn in this frame.
  const StoredMacros stored = read_macros(st);
  const float cw = r.width() * 0.5f;
  // Four rows share the height under the header. With 120 x 278 points a cell is 60 x 65, and
  // index 5 falls in the right column of the third row, 148 points below the top.
  const float ch = (r.height() - 18.0f) / 4.0f;
  for (std::size_t i = 0; i < kShownMacros; ++i) {
    const float x = r.min_x + static_cast<float>(i % 2) * cw;
    const float y = r.min_y + 18.0f + static_cast<float>(i / 2) * ch;
    macro_knob(c, stored, i, {x, y, x + cw, y + ch});
  }
}

// Draws the page and applies its changes in one pass: it ends a pending drag, handles CLOSE and
// DEFAULTS, lets the cards edit a copy of the list, then carries out their requests and stores the
// result.
void macros_panel(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  const float L = r.min_x, T = r.min_y, R = r.max_x;
  const float W = r.width(), H = r.height();
  // A knob whose drag started the link is hidden by this page before the drag ends.
  if (ctclap::Param*& linked = page_state<MacrosState>(st).linked_control; linked != nullptr) {
    // The gesture begun by the hidden knob still needs its end. Clearing the pointer makes this
    // happen once, not again on the next frame.
    c.setter.end(*linked);
    linked = nullptr;
  }
  const Painter painter = window_painter();
  panel_frame(painter, r, slot_colour(Slot::panels), 14);
  paint_text_glow(painter, kLeftCentre, "MACROS", FontId{20.0f}, slot_colour(Slot::text), vec(L + 18.0f, T + 24.0f));
  paint_text_str(painter, kLeftCentre, kMacrosSubtitle, FontId{11.0f}, slot_colour(Slot::text_dim),
                 vec(L + 120.0f, T + 25.0f));
  const ButtonResponse close = themed_button(ImGui::GetID("macclose"), {R - 100.0f, T + 10.0f, R - 14.0f, T + 38.0f},
                                             "CLOSE", true, slot_colour(Slot::accent2));
  const ButtonResponse defaults =
      themed_button(ImGui::GetID("macdefaults"), {R - 212.0f, T + 10.0f, R - 108.0f, T + 38.0f}, "DEFAULTS", true,
                    slot_colour(Slot::highlight));
  // Returns before the cards are drawn, so nothing is stored on the frame that closes the page.
  if (close.clicked) {
    close_macros_page(st);
    return;
  }
  // Has to come before the list is read, so the cards and the store below work from the list as
  // DEFAULTS leaves it.
  if (defaults.clicked) restore_default_macros(st);

  const StoredMacros stored = read_macros(st);
  // The loop below indexes `working` up to kShownMacros, so it relies on the padding for a shorter
  // stored list.
  std::vector<presets::MacroDef> working = padded_macros(stored.list);
  // Copied before any card can edit, so that the store call gets the list both before and after
  // this frame's edits.
  const std::vector<presets::MacroDef> snapshot = working;
  // The 66 points are two margins of 18 and three gaps of 10; the 78 below are 52 for the header,
  // one gap of 10 and 16 at the bottom. A page of 866 x 478 gives cards of 200 x 200, with index 5
  // at 228, 262 from its corner.
  const float cw = (W - 66.0f) / 4.0f;
  const float ch = (H - 78.0f) / 2.0f;
  std::optional<std::size_t> link;
  std::optional<std::pair<std::size_t, std::size_t>> remove;
  const ImVec2 cursor = ImGui::GetCursorScreenPos();
  for (std::size_t i = 0; i < kShownMacros; ++i) {
    const float x = L + 18.0f + static_cast<float>(i % 4) * (cw + 10.0f);
    const float y = T + 52.0f + static_cast<float>(i / 4) * (ch + 10.0f);
    macro_card(st, working[i], i, {x, y, x + cw, y + ch}, link, remove);
  }
  // Each card moves the layout cursor to its own corner; this puts it back for whatever the caller
  // draws next.
  ImGui::SetCursorScreenPos(cursor);
  // Done after the loop but before the store, so the removal is saved together with the frame's
  // other edits.
  if (remove) {
    auto& targets = working[remove->first].targets;
    if (remove->second < targets.size()) targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(remove->second));
  }
  if (link) request_macro_link(st, *link);
  store_macro_edits(st, stored, working, snapshot);
}

// Returns true on the frame CANCEL is clicked and leaves the cancelling to the caller. `t` is the
// time in seconds that drives the outline's changing width.
bool macro_link_bar_panel(EditorState& st, const StoredRect& bar, std::string_view text, Colour colour, double t) {
  ImGui::SetNextWindowPos(vec(bar.min_x, bar.min_y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(vec(bar.width(), bar.height()), ImGuiCond_Always);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  bool cancel = false;
  if (ImGui::Begin("##ctkavo_macrolinkbar", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                       ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoNav)) {
    // Repeated on each frame, so a window that came to the front since the last one doesn't cover
    // the bar.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    dl.AddRectFilled(vec(bar.min_x, bar.min_y), vec(bar.max_x, bar.max_y), toolkit_colour(Slot::panels_raised), 9.0f);
    dl.AddRect(vec(bar.min_x, bar.min_y), vec(bar.max_x, bar.max_y), imgui_colour(colour), 9.0f, 0,
               link_outline_width(t));
    paint_text_str(window_painter(), kLeftCentre, text, FontId{12.5f}, slot_colour(Slot::text),
                   vec(bar.min_x + 14.0f, (bar.min_y + bar.max_y) * 0.5f));
    cancel = rect_button({bar.max_x - 100.0f, bar.min_y + 5.0f, bar.max_x - 8.0f, bar.max_y - 5.0f}, "CANCEL", true,
                         slot_colour(Slot::accent2))
                 .clicked;
  }
  // End and the two pops run even when Begin returned false, which keeps ImGui's window and style
  // stacks balanced.
  ImGui::End();
  ImGui::PopStyleVar(2);
  // The outline changes with time, so the animation deadline is kept moving for as long as the bar
  // shows.
  st.anim_until[0] = std::max(st.anim_until[0], ImGui::GetTime() + 1.0 / 30.0);
  return cancel;
}

void macro_link_bar(const PageCall& c) {
  EditorState& st = c.st;
  if (!link_bar_shown(st)) return;
  // Key repeat is off, so holding Escape counts as one press. It cancels before the bar is drawn,
  // so the bar is already gone on that frame.
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) {
    cancel_macro_link(st);
    return;
  }
  // The index only picks the bar's colour; without a target it falls back to the first macro's.
  const std::size_t k = page_state<MacrosState>(st).link_target.value_or(0);
  const StoredRect& r = c.rect;
  // A bar 38 points high, 8 above the bottom edge and 20 in from each side.
  const StoredRect bar{r.min_x + 20.0f, r.max_y - 46.0f, r.max_x - 20.0f, r.max_y - 8.0f};
  if (macro_link_bar_panel(st, bar, link_bar_text(linking_macro_name(st)), macro_color(k, theme_palette()),
                           ImGui::GetTime())) {
    cancel_macro_link(st);
  }
}

}  // namespace kavo::editor
