/*
 * Paints the tour over the editor and turns clicks and keys into actions. tour_page runs a frame
 * in a fixed order: it fetches the view, draws the overlay, adds the key presses to the clicks and
 * hands the result over to move the tour on. The overlay is a window covering the whole editor,
 * with a dimmed backdrop and a card whose buttons only set flags. The start setting can be changed
 * from the chooser's tick box or from a separate toggle button, and both read and write the same
 * file.
 */
#include "kavo/editor/tour/tour_draw.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>

#include "kavo/editor/buttons.h"
#include "kavo/editor/text_paint.h"
#include "ui/fonts.h"

namespace kavo::editor {
namespace {

constexpr std::uint8_t kDim = 170;
constexpr std::uint8_t kShadow = 160;

ImU32 black(std::uint8_t alpha) { return IM_COL32(0, 0, 0, alpha); }

// The id comes from its own string rather than the caption, so a button keeps its identity when
// the caption changes, as from NEXT to DONE.
ButtonResponse card_button(const char* id, const StoredRect& r, std::string_view caption, Slot colour) {
  return themed_button(ImGui::GetID(id), r, caption, true, slot_colour(colour));
}

// The false turns key repeat off: holding an arrow moves the tour one step, not through all of
// them.
bool key_pressed(ImGuiKey k) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(k), false); }

void backdrop(ImDrawList& dl, const StoredRect& s, const std::optional<StoredRect>& target) {
  if (!target) {
    dl.AddRectFilled(ImVec2(s.min_x, s.min_y), ImVec2(s.max_x, s.max_y), black(kDim));
    return;
  }
  // The gap left open is 4 points larger than the target on each side: a target at x 100 to 200, y
  // 50 to 80 leaves 96 to 204 and 46 to 84 undimmed.
  const StoredRect g{target->min_x - 4.0f, target->min_y - 4.0f, target->max_x + 4.0f, target->max_y + 4.0f};
  // Four strips surround the gap. The upper and lower ones take the full width and the side ones
  // only the height between them; overlapping strips would show as darker patches.
  dl.AddRectFilled(ImVec2(s.min_x, s.min_y), ImVec2(s.max_x, g.min_y), black(kDim));
  dl.AddRectFilled(ImVec2(s.min_x, g.max_y), ImVec2(s.max_x, s.max_y), black(kDim));
  dl.AddRectFilled(ImVec2(s.min_x, g.min_y), ImVec2(g.min_x, g.max_y), black(kDim));
  dl.AddRectFilled(ImVec2(g.max_x, g.min_y), ImVec2(s.max_x, g.max_y), black(kDim));
  dl.AddRect(ImVec2(g.min_x, g.min_y), ImVec2(g.max_x, g.max_y), toolkit_colour(Slot::accent1), 10.0f, 0, 2.0f);
}

// The start choice of the chooser: a box with a tick while the tour starts with the editor.
void start_choice(const Painter& p, float x, float yb) {
  // The area covers the label as well as the box, so a click on the text works too.
  const StoredRect area{x + 14.0f, yb + 2.0f, x + 244.0f, yb + 24.0f};
  const ButtonResponse r = button_behaviour(ImGui::GetID("tour_at_start"), area);
  // The file itself holds the state and is read before the click is handled, so the tick changes
  // on the frame after the click.
  const bool on = load_tour_at_start();
  if (r.clicked) save_tour_at_start(!on);
  const float m = yb + 13.0f;
  p.list->AddRect(ImVec2(x + 14.0f, m - 8.0f), ImVec2(x + 30.0f, m + 8.0f),
                  toolkit_colour(r.hovered ? Slot::accent1 : Slot::text_dim), 3.0f, 0, 1.5f);
  if (on) {
    const ImVec2 tick[3] = {ImVec2(x + 17.5f, m), ImVec2(x + 21.0f, m + 4.0f), ImVec2(x + 27.0f, m - 4.5f)};
    p.list->AddPolyline(tick, 3, toolkit_colour(Slot::accent1), 0, 2.0f);
  }
  paint_text_str(p, kLeftCentre, "Show this tour when CT KAVO opens", FontId{11.5f}, slot_colour(Slot::text),
                 ImVec2(x + 38.0f, m));
}

// Works in a fixed order: measure the text, derive the card's size from it, place the card, then
// paint. Clicks are only noted in out; nothing here changes the tour's position.
void card(const TourOverlayInputs& in, TourActions& out) {
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  const float wrap_probe = in.chooser ? kChooserCardWidth : kCardWidth;
  ImFont* font = ctui::font_for(ctui::FontFamily::sans, kTourTextSize);
  const char* tb = in.text.data();
  const char* te = tb + in.text.size();
  // 14 points of margin on each side. Measuring and painting must use this same width and text
  // size, or the lines would break differently and the text would no longer fit the height
  // reserved for it.
  const float wrap = wrap_probe - 28.0f;
  const float text_h = in.text.empty() ? 0.0f : font->CalcTextSizeA(kTourTextSize, FLT_MAX, wrap, tb, te).y;
  const CardSize size = tour_card_size(in.chooser, in.full, text_h);
  const CardPos at = tour_card_place(in.screen, in.target, size);
  const float x = at.x;
  const float y = at.y;
  const float w = size.w;
  const float h = size.h;

  // The shadow is the card's own shape moved down 6 points, so it has to be painted before the
  // card.
  dl.AddRectFilled(ImVec2(x, y + 6.0f), ImVec2(x + w, y + h + 6.0f), black(kShadow), 12.0f);
  dl.AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + h), toolkit_colour(Slot::panels), 12.0f);
  dl.AddRect(ImVec2(x, y), ImVec2(x + w, y + h), toolkit_colour(Slot::accent1), 12.0f, 0, 1.5f);

  paint_text_str(p, kLeftCentre, in.title, FontId{14.0f}, slot_colour(Slot::accent1), ImVec2(x + 14.0f, y + 18.0f));
  paint_text_fmt(p, kRightCentre, FontId{10.5f}, slot_colour(Slot::text_dim), ImVec2(x + w - 14.0f, y + 18.0f),
                 "{} / {}", in.position + 1, in.table.size());
  if (text_h > 0.0f)
    dl.AddText(font, kTourTextSize, ImVec2(x + 14.0f, y + 36.0f), toolkit_colour(Slot::text), tb, te, wrap);

  // Top of the bottom button row: the buttons are 26 high, which leaves 12 points beneath them.
  // The chooser's tour buttons and the chapter row are placed upwards from here, in the extra
  // height tour_card_size adds.
  const float yb = y + h - 38.0f;
  if (in.chooser) {
    if (card_button("tour_quick", {x + 14.0f, yb - 52.0f, x + 209.0f, yb - 22.0f}, "QUICK TOUR \u00B7 1 min",
                    Slot::accent2)
            .clicked)
      out.choice = TourChoice::quick;
    // With the chooser's width of 430, the two buttons span 14 to 209 and 221 to 416, so both are
    // 195 wide with equal outer margins.
    if (card_button("tour_full", {x + w * 0.5f + 6.0f, yb - 52.0f, x + w * 0.5f + 201.0f, yb - 22.0f},
                    "FULL TOUR \u00B7 everything", Slot::accent1)
            .clicked)
      out.choice = TourChoice::full;
    start_choice(p, x, yb);
    if (card_button("tour_skip", {x + w - 84.0f, yb, x + w - 14.0f, yb + 26.0f}, "SKIP", Slot::text_dim).clicked)
      out.finish = true;
    // The chooser stops here, so BACK and NEXT do not exist on it and the user has to pick a tour
    // or skip.
    return;
  }
  // On the last step the same button reads DONE and still reports next, which end_tour_frame
  // treats as the end of the tour. SKIP is left out there.
  const bool last = in.position + 1 >= in.table.size();
  if (in.full) {
    const ChapterRow row = chapter_row(in.table, in.position);
    // Leads to the first step of the previous chapter, not to the start of the current one: with
    // chapters starting at 0, 3 and 7, position 8 goes to 3. A chapter starting at 0 leads back to
    // the chooser.
    if (row.previous) {
      // The caption is only a view into this buffer, so the buffer has to outlive the button call.
      fmt::memory_buffer b;
      fmt::format_to(std::back_inserter(b), "\u25C0 {}", row.previous->name);
      if (card_button("tour_prev_chapter", {x + 14.0f, yb - 30.0f, x + 124.0f, yb - 8.0f},
                      std::string_view(b.data(), b.size()), Slot::accent3)
              .clicked)
        out.jump = row.previous->first;
    }
    paint_text_str(p, kCentreCentre, row.current.name, FontId{11.0f}, slot_colour(Slot::accent2),
                   ImVec2(x + w * 0.5f, yb - 19.0f));
    if (row.next) {
      fmt::memory_buffer b;
      fmt::format_to(std::back_inserter(b), "{} \u25B6", row.next->name);
      if (card_button("tour_next_chapter", {x + w - 124.0f, yb - 30.0f, x + w - 14.0f, yb - 8.0f},
                      std::string_view(b.data(), b.size()), Slot::accent3)
              .clicked)
        out.jump = row.next->first;
    }
  }
  if (card_button("tour_next", {x + w - 96.0f, yb, x + w - 14.0f, yb + 26.0f}, last ? "DONE" : "NEXT", Slot::accent1)
          .clicked)
    out.next = true;
  if (card_button("tour_back", {x + w - 184.0f, yb, x + w - 104.0f, yb + 26.0f}, "BACK", Slot::accent2).clicked)
    out.back = true;
  if (!last && card_button("tour_skip", {x + 14.0f, yb, x + 84.0f, yb + 26.0f}, "SKIP", Slot::text_dim).clicked)
    out.finish = true;
}

}  // namespace

// Draws the backdrop and the card for one frame and returns the clicks made on them.
TourActions tour_overlay(const TourOverlayInputs& in) {
  TourActions out;
  const StoredRect& s = in.screen;
  // Written as a negated test so that a size that is not a number is refused too. The empty result
  // still lets tour_page apply the keys.
  if (!(s.width() > 0.0f && s.height() > 0.0f)) return out;
  // Set on every frame, so the overlay follows the editor when its size changes.
  ImGui::SetNextWindowPos(ImVec2(s.min_x, s.min_y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(s.width(), s.height()), ImGuiCond_Always);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  // A window of its own over the whole editor: it is the window under the pointer everywhere,
  // so the pages beneath see no hover, click or drag while the tour shows.
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;
  if (ImGui::Begin("##ctkavo_tour", nullptr, flags)) {
    // Repeated each frame so that a window opened or focused in the meantime cannot cover the
    // tour.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    backdrop(*ImGui::GetWindowDrawList(), s, in.target);
    card(in, out);
  }
  // ImGui needs End after every Begin, even one that returned false, and the pop count must match
  // the three style pushes above.
  ImGui::End();
  ImGui::PopStyleVar(3);
  return out;
}

void tour_page(const PageCall& c) {
  EditorState& st = c.st;
  const std::optional<TourView> view = begin_tour_frame(st);
  if (!view) return;
  TourOverlayInputs in;
  in.screen = c.rect;
  in.target = view->target;
  // Position 0 is the chooser in either table; the other positions are ordinary steps.
  in.chooser = view->position == 0;
  in.title = view->step->title;
  in.text = view->step->text;
  in.full = view->full;
  in.position = view->position;
  in.table = view->table;
  TourActions actions = tour_overlay(in);
  TourKeys keys;
  keys.right = key_pressed(ImGuiKey_RightArrow);
  keys.enter = key_pressed(ImGuiKey_Enter) || key_pressed(ImGuiKey_KeyPadEnter);
  keys.left = key_pressed(ImGuiKey_LeftArrow);
  keys.escape = key_pressed(ImGuiKey_Escape);
  // Keys join the clicks before end_tour_frame ranks them, so Escape wins over a click on NEXT in
  // the same frame. The position passed is the one that was drawn.
  apply_tour_keys(actions, keys, view->position);
  end_tour_frame(st, *view, actions);
}

void tour_at_start_toggle(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& rect = c.rect;
  // Read from the file on each call, so a change made on the chooser shows here without any shared
  // state.
  const bool on = load_tour_at_start();
  const ButtonResponse r =
      card_button("tour_at_start_toggle", rect, on ? "TOUR AT START: ON" : "TOUR AT START: OFF", Slot::accent3);
  if (r.hovered) st.help_line = "Show the tour each time CT KAVO opens. Click to turn it on or off";
  if (r.clicked) save_tour_at_start(!on);
}

}  // namespace kavo::editor
