/*
 * Draws three rack slots as cards and turns clicks and drags on them into parameter edits. In a
 * frame, rack_page reads the six kinds once, draws the top row and the cards of the page shown,
 * then carries out what the cards left in Pending: a move, a swap, a preset step and finally the
 * browser popup. RackPage holds the drag and browser state across frames, so a drag survives a
 * page change although its source card is no longer drawn. The drag flag is cleared last, because
 * the card under the pointer must still see it in the release frame.
 */
#include "kavo/editor/pages/rack/rack_page.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "kavo/editor/buttons.h"
#include "kavo/editor/draw_shorthands.h"
#include "kavo/editor/floating_window.h"
#include "kavo/editor/pages/rack/rack_browser.h"
#include "kavo/editor/pages/rack/rack_catalogue.h"
#include "kavo/editor/pages/rack/rack_page_state.h"
#include "kavo/editor/pages/rack/rack_rules.h"
#include "kavo/editor/pages/rack/rack_slot_panel.h"
#include "kavo/editor/text_paint.h"
#include "kavo/sections/rack/rack_kinds.h"

namespace kavo::editor::rack {

namespace {

// Indexed by slot index 0..5, so a colour belongs to the position and an effect takes on a new one
// when it moves.
constexpr std::array<Slot, kRackSlots> kSlotColours = {Slot::accent1,   Slot::accent2, Slot::accent3,
                                                       Slot::highlight, Slot::accent1, Slot::accent2};

// What the cards asked for, carried out after all three are drawn.
struct Pending {
  // Slot indices counted from 0, as {from, to}; Step below holds a slot number counted from 1.
  std::optional<std::array<std::size_t, 2>> move;
  RackSwap swap;
  struct Step {
    std::size_t slot_number;
    std::uint64_t kind;
    // Points at the catalogue's preset, not into the sorted vector that card() builds and drops,
    // so it is still valid when rack_page applies it.
    const RackEffectPreset* preset;
  };
  std::optional<Step> step;
  bool browser_opened = false;
  // Set in the frame the mouse goes down on a preset button; browser() tests just whether it holds
  // a value.
  std::optional<StoredRect> preset_button_pressed;
};

// The buttons may change rp.page here, before the other-page text and the cards read it, so a
// click shows its page in the same frame.
void top_row(EditorState& st, const StoredRect& area, std::span<const std::uint64_t, kRackSlots> kinds) {
  auto& rp = page_state<RackPage>(st);
  const float x = area.min_x, y = area.min_y;
  const Colour a1 = slot_colour(Slot::accent1), a3 = slot_colour(Slot::accent3);
  if (rect_button({x, y, x + 26.0f, y + 20.0f}, "<", false, a3).clicked) rp.page = 0;
  for (std::uint8_t page = 0; page < 2; ++page) {
    // The second button starts at x + 150, the same split rack_drag_page uses to choose a page
    // during a drag; change both together.
    const float left = x + 30.0f + 120.0f * page;
    const std::string label = page == 0 ? "SLOTS 1-3" : "SLOTS 4-6";
    const ButtonResponse b = rect_button({left, y, left + 116.0f, y + 20.0f}, label, rp.page == page, a1);
    if (b.hovered) st.help_line = rack_slots_hover(kinds, page);
    if (b.clicked) rp.page = page;
  }
  if (rect_button({x + 274.0f, y, x + 300.0f, y + 20.0f}, ">", false, a3).clicked) rp.page = 1;

  const Painter painter = window_painter();
  const StoredRect label =
      paint_text_str(painter, kLeftCentre, "OTHER PAGE:", FontId{11.5f}, a3, v2(x + 312.0f, y + 11.0f));
  paint_text(painter, kLeftCentre, rack_other_page_list(kinds, rp.page), FontId{12.0f}, slot_colour(Slot::text),
             v2(label.max_x + 8.0f, y + 11.0f));
}

// i is the column on the page (0..2) and places the card; s is the slot index (0..5) and selects
// parameters, colour and widget ids.
void card(const PageCall& c, const RackCardLayout& l, std::size_t i, std::size_t s, std::uint64_t kind,
          Pending& pending) {
  EditorState& st = c.st;
  auto& rp = page_state<RackPage>(st);
  const float x0 = l.left(i), r = x0 + l.width, t = l.top, b = t + l.height;
  const StoredRect rect{x0, t, r, b};
  const Colour colour = slot_colour(kSlotColours[s]);
  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  const ImVec2 mouse = ImGui::GetIO().MousePos;

  dl.AddRectFilled(v2(x0, t), v2(r, b), imgui_colour(slot_colour(Slot::screens), 170), 10.0f);
  const ctclap::Param* on = rack_slot_param(st, "rko", s + 1);
  // An empty slot keeps the plain edge even when its switch is on.
  const bool lit = kind != 0 && on != nullptr && on->plain() >= 0.5;
  dl.AddRect(v2(x0, t), v2(r, b), lit ? imgui_colour(colour) : toolkit_colour(Slot::edges), 10.0f, 0, 1.0f);

  // The drag handle: the number and the grip.
  ImGui::PushID(static_cast<int>(s));
  const StoredRect handle{x0 + 2.0f, t + 2.0f, x0 + 30.0f, t + 46.0f};
  const ButtonResponse drag = button_behaviour(ImGui::GetID("rkdrag"), handle);
  ImGui::PopID();
  if (drag.hovered && !rp.dragging) {
    st.help_line = fmt::format(
        "Slot {}: drag the number or the dots onto another slot to move this effect there (the rack runs slot 1 to "
        "slot 6)",
        s + 1);
  }
  // The 2 pixel threshold keeps a plain click on the handle from starting a drag, and the dragging
  // test fixes drag_slot at the slot where the drag began.
  if (drag.held && !rp.dragging && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 2.0f)) {
    rp.dragging = true;
    rp.drag_slot = static_cast<std::uint8_t>(s);
  }
  const bool dragged_here = rp.dragging && rp.drag_slot == s;
  paint_text(painter, kLeftCentre, fmt::format("{}", s + 1), FontId{dragged_here ? 20.0f : 16.0f}, colour,
             v2(x0 + 12.0f, t + 16.0f));
  for (float gx : {x0 + 13.0f, x0 + 18.0f}) {
    for (float gy : {t + 32.0f, t + 37.0f, t + 42.0f})
      dl.AddCircleFilled(v2(gx, gy), 1.3f, toolkit_colour(Slot::text_dim));
  }
  // The drop target is found from the raw mouse position, because the held handle is the active
  // item and ImGui does not report other items as hovered meanwhile. The source card is left out,
  // so dropping an effect on itself asks for nothing.
  if (rp.dragging && rp.drag_slot != s && inside(rect, mouse)) {
    dl.AddRect(v2(x0, t), v2(r, b), toolkit_colour(Slot::highlight), 10.0f, 0, 3.0f);
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) pending.move = std::array<std::size_t, 2>{rp.drag_slot, s};
  }

  ImGui::SetCursorScreenPos(v2(x0 + 30.0f, t + 4.0f));
  rack_slot_header(c.setter, st, l.width, s, pending.swap);

  if (kind >= 1 && kind <= kRackEffectCount) {
    const std::vector<const RackEffectPreset*> presets = rack_effect_presets(kind);
    // The index counts in the sorted list, the same list that "<" and ">" step through below.
    const std::optional<std::size_t> match = rack_match_index(presets, rack_slot_sound(st, s + 1));
    const Colour a3 = slot_colour(Slot::accent3);
    const std::string_view name = rack_kind_name(kind);
    // The preset button takes what the card leaves, within 90..170: a card 300 wide gives 160.
    const float pw = std::clamp(l.width - 140.0f, 90.0f, 170.0f);
    ImGui::PushID(static_cast<int>(s));
    const ButtonResponse prev =
        themed_button(ImGui::GetID("rkprev"), {x0 + 34.0f, t + 40.0f, x0 + 54.0f, t + 60.0f}, "<", false, a3);
    const StoredRect preset_box{x0 + 57.0f, t + 40.0f, x0 + 57.0f + pw, t + 60.0f};
    const bool browsing_here = rp.browser_open && rp.browser_slot == s;
    // The button shows a preset's name while the slot's values still match it, and PRESETS once a
    // knob or the mix has left it.
    const ButtonResponse pick =
        themed_button(ImGui::GetID("rkpick"), preset_box, match ? presets[*match]->name : std::string_view("PRESETS"),
                      browsing_here, a3);
    const float nx = preset_box.max_x + 3.0f;
    const ButtonResponse next =
        themed_button(ImGui::GetID("rknext"), {nx, t + 40.0f, nx + 20.0f, t + 60.0f}, ">", false, a3);
    ImGui::PopID();
    if (prev.hovered || next.hovered) { st.help_line = fmt::format("Slot {}: previous / next {} preset", s + 1, name); }
    if (pick.hovered) {
      st.help_line = fmt::format(
          "Presets for the effect in slot {} (25 for every effect). Whole-rack chains are in the RACK PRESETS menu "
          "at the top of this section.",
          s + 1);
      if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) pending.preset_button_pressed = preset_box;
    }
    if (prev.clicked || next.clicked) {
      const std::size_t at = rack_step_index(match, presets.size(), prev.clicked ? -1 : +1);
      pending.step = Pending::Step{s + 1, kind, presets[at]};
    }
    if (pick.clicked) {
      // A click on the button of the slot being browsed closes the browser; a click on another
      // card keeps it open and moves it there. With the browser on slot 2, clicking slot 3's
      // button makes browsing_here false, so it stays open and serves slot 3.
      rp.browser_open = !browsing_here;
      rp.browser_slot = static_cast<std::uint8_t>(s);
      pending.browser_opened = true;
    }
  }

  // The knobs share what is left below the header and preset row: a card 300 high leaves 228, so
  // each of the two rows gets 114.
  const float area_top = t + 66.0f, area_bottom = b - 6.0f;
  const float m = (area_top + area_bottom) * 0.5f;
  if (kind != 0) {
    rack_knob_row(c.setter, st, {x0 + 8.0f, area_top, r - 84.0f, m}, 0, kind, colour, s);
    rack_knob_row(c.setter, st, {x0 + 8.0f, m, r - 84.0f, area_bottom}, 1, kind, colour, s);
    // Centres a width of 82 * 0.82 = 67.24 in a strip 76 wide that starts where the knob rows end,
    // which puts it 4.38 in from r - 84.
    const float column = r - 84.0f + (76.0f - 82.0f * 0.82f) * 0.5f;
    if (kind == sections::rack::kKindGranular) {
      ImGui::SetCursorScreenPos(v2(column, area_top));
      rack_mix_knob(c.setter, st, s);
      ImGui::SetCursorScreenPos(v2(column, m));
      rack_delay_knob(c.setter, st, s);
    } else {
      // Without a second knob in the column, the mix knob starts a quarter of the way down: 57
      // below area_top when the area is 228 high.
      ImGui::SetCursorScreenPos(v2(column, area_top + (area_bottom - area_top) / 4.0f));
      rack_mix_knob(c.setter, st, s);
    }
  } else {
    paint_text_str(painter, kCentreCentre, "Empty: pick an effect above", FontId{11.5f}, slot_colour(Slot::text_dim),
                   v2((x0 + r) * 0.5f, m));
  }
}

// Runs the popup for one frame: loads the slot's list cursor, lets rack_effect_browser change it
// through io, stores it again and then acts on the outcome. A choice wins over INIT or NONE, and
// both win over closing.
void browser(const PageCall& c, const Pending& pending) {
  EditorState& st = c.st;
  auto& rp = page_state<RackPage>(st);
  const std::size_t s = std::min<std::size_t>(rp.browser_slot, kRackSlots - 1);
  const std::size_t n = s + 1;
  const std::uint64_t k = rack_slot_kind(st, n);

  ImGuiStorage* storage = ImGui::GetStateStorage();
  const ImGuiID key = rack_browser_cursor_key(s);
  // A value the cursor cannot take, since it is held to 1..32, so it can stand for "nothing stored
  // yet".
  const int none = std::numeric_limits<int>::min();
  const int stored = storage->GetInt(key, none);
  RackBrowserIO io;
  io.slot_number = n;
  io.kind = k;
  io.cursor = rack_browser_cursor(stored == none ? std::nullopt : std::optional<std::int64_t>(stored), k,
                                  pending.browser_opened);

  const ImGuiViewport* vp = ImGui::GetMainViewport();
  const float height = std::min(vp->Size.y - 120.0f, 520.0f);
  // Centres the 680 wide popup but keeps its left edge 6 inside the viewport: a width of 1280
  // gives 300, while 600 would give -40 and so becomes 6.
  const float left = std::max(vp->Pos.x + vp->Size.x * 0.5f - 340.0f, vp->Pos.x + 6.0f);
  const float top = vp->Pos.y + 80.0f;
  const StoredRect popup{left, top, left + 680.0f, top + height};
  floating_window("rkmenu", popup, 0.0f, [&] { rack_effect_browser(st, popup, io); });
  storage->SetInt(key, static_cast<int>(io.cursor));

  if (io.chosen != nullptr) {
    // The kind applied is the list cursor's, not k, because the preset chosen may belong to
    // another effect than the slot's present one.
    apply_rack_preset(c.setter, st, n, io.cursor, *io.chosen);
    rp.browser_open = false;
  } else if (io.init_none) {
    rack_init_none(st, c.setter, n, *io.init_none);
    rp.browser_open = false;
  } else if (!pending.browser_opened) {
    // Skipped in the frame a preset button opened or moved the browser, so that click cannot also
    // count as a reason to close it.
    bool pressed = false;
    for (int button = 0; button < ImGuiMouseButton_COUNT; ++button) pressed = pressed || ImGui::IsMouseClicked(button);
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    // A press on a card's preset button is that button's own: its click toggles or moves the
    // browser, so the press must not close it first.
    const bool on_preset_button = pending.preset_button_pressed.has_value();
    if ((pressed && !inside(popup, mouse) && !on_preset_button) || io.close) rp.browser_open = false;
  }
}

}  // namespace

void rack_page(const PageCall& c) {
  EditorState& st = c.st;
  auto& rp = page_state<RackPage>(st);
  const StoredRect& area = c.rect;
  // Written as a negated test so that a NaN size is turned away along with empty and negative
  // ones.
  if (!(area.width() > 0.0f && area.height() > 0.0f)) return;
  // Keeps rp.page * 3 + i within the six slots below.
  rp.page = std::min<std::uint8_t>(rp.page, 1);
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  if (rp.dragging) {
    // Holding a drag over the top row turns the page before the cards are drawn, so the other
    // three slots can be drop targets at once.
    if (const std::optional<std::uint8_t> page = rack_drag_page(area, mouse.x, mouse.y)) rp.page = *page;
  }
  const std::array<std::uint64_t, kRackSlots> kinds = rack_slot_kinds(st);
  const RackCardLayout l = rack_card_layout(area);

  ImGui::PushID("rackpage");
  top_row(st, area, kinds);
  // Edits wait here until the three cards are drawn, so they are all drawn from the same kinds
  // array and none shows a half-finished move.
  Pending pending;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t s = rp.page * 3u + i;
    card(c, l, i, s, kinds[s], pending);
  }
  ImGui::SetCursorScreenPos(v2(area.min_x, area.min_y));
  // The cards were placed at absolute positions, so this reserves their space in the window's
  // layout; 28 is the top offset from rack_card_layout.
  ImGui::Dummy(v2(area.width(), 28.0f + l.height));

  if (pending.move) {
    rp.dragging = false;
    rack_move_slots(st, c.setter, (*pending.move)[0], (*pending.move)[1]);
  }
  if (pending.swap.pending) rack_swap_slots(st, c.setter, pending.swap.a, pending.swap.b);
  if (pending.step)
    apply_rack_preset(c.setter, st, pending.step->slot_number, pending.step->kind, *pending.step->preset);
  if (rp.browser_open) browser(c, pending);
  ImGui::PopID();

  // Ends a drag released outside the cards too. It must stay after the card loop, which needs the
  // flag in the release frame to record the drop.
  if (!ImGui::IsAnyMouseDown()) rp.dragging = false;
}

}  // namespace kavo::editor::rack
