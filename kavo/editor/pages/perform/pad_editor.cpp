// The pad editor under the PERFORM pads: effect, knobs, name, colour, HOLD TO HEAR, RESET and
// the user's pad sets.
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "kavo/editor/buttons.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/perform/perform_page.h"
#include "kavo/editor/pages/perform/perform_rules.h"
#include "kavo/editor/pages/perform/perform_state.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/value_entry.h"
#include "kavo/output/pads.h"

namespace kavo::editor {
namespace {

using namespace perform;

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// Both lists paint their own rounded panel, hence no window background, and both set position and
// size again on each frame they are open.
constexpr ImGuiWindowFlags kFloating = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;

// Characters of a UTF-8 text: the bytes that start one.
std::size_t characters(std::string_view text) {
  // A UTF-8 continuation byte has the bits 10xxxxxx, so masking with 0xC0 gives 0x80. An accented
  // letter stored as C3 A9 counts once.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Takes two rectangles, the open list and the button that toggles it. If a press on the button
// counted as outside, one click would both close the list here and toggle it there.
bool pressed_outside(const StoredRect& a, const StoredRect& b) {
  const ImVec2 m = ImGui::GetIO().MousePos;
  // The pointer becomes a rectangle of zero size so that the rectangle test can be used on it.
  const StoredRect at{m.x, m.y, m.x, m.y};
  return ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !inside(at, a) && !inside(at, b);
}

// What a knob strip reports for one frame; `value` equals the value passed in unless `changed` is
// set.
struct KnobChange {
  bool changed = false;
  float value = 0.0f;
};

// Draws one horizontal strip and returns the edit instead of storing it, so the same code serves
// the effect knobs and Mix. Values are fractions shown and typed as percent. The caller must store
// a changed value and pass it back on the next frame, because a drag adds only that frame's
// pointer movement to `value`.
KnobChange pad_knob(EditorState& st, const StoredRect& r, ImGuiID id, std::string_view label, float value,
                    float default_value, std::string_view value_text, Colour colour) {
  KnobChange out{false, value};
  const ButtonResponse b = button_behaviour(id, r);
  ImDrawList& dl = *window_painter().list;
  const Painter p = window_painter();
  // With a threshold of zero the drag counts from the press itself, so a held strip reports a
  // change on each frame, even with the pointer at rest.
  if (b.held && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f)) {
    const ImVec2 d = ImGui::GetIO().MouseDelta;
    out.value = drag_pad_knob(value, d.x, d.y, r.width(), ImGui::GetIO().KeyShift);
    out.changed = true;
  }
  if (b.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
    // The entry starts with the current amount in percent, 0.37 as "37", and carries this strip's
    // id so that the popup call below can tell whose entry it is.
    st.value_entry = ValueEntry{fmt::format("{:.0f}", value * 100.0f), id, false};
  }
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y),
                   toolkit_colour(b.hovered || b.held ? Slot::hover : Slot::screens), 6.0f);
  // The bar along the lower edge shows the value: 0.25 on a strip 90 points wide fills 22.5
  // points.
  dl.AddRectFilled(vec(r.min_x, r.max_y - 4.0f), vec(r.min_x + value * r.width(), r.max_y), imgui_colour(colour), 2.0f);
  paint_text_str(p, kLeftCentre, label, FontId{9.5f}, slot_colour(Slot::text_dim), vec(r.min_x + 8.0f, r.min_y + 9.0f));
  const float cx = (r.min_x + r.max_x) / 2.0f, cy = (r.min_y + r.max_y) / 2.0f + 5.0f;
  const StoredRect box{cx - (r.width() - 10.0f) / 2.0f, cy - 8.0f, cx + (r.width() - 10.0f) / 2.0f, cy + 8.0f};
  // Runs on each frame, whether or not an entry is open. The outcome `closed` means this strip has
  // none, and only then is the value text painted, so it never shows behind the typing box. Text
  // that does not parse leaves the value as it was.
  const PopupResult typed = value_entry_popup(st, id, box, FontId{12.0f});
  if (typed.outcome == PopupOutcome::committed) {
    if (const auto v = parse_pad_knob_entry(typed.text, default_value)) {
      out.value = *v;
      out.changed = true;
    }
  } else if (typed.outcome == PopupOutcome::closed) {
    paint_text_shrunk_str(p, kCentreCentre, value_text, FontId{12.0f}, slot_colour(Slot::text), vec(cx, cy),
                          r.width() - 8.0f);
  }
  if (b.hovered) {
    st.help_line = fmt::format(
        "{}: drag left/right (shift = fine) \u00b7 double-click = type an amount (0-100, d = default)", label);
  }
  return out;
}

// Floating grid of effects for one pad, drawn while effect_open is set. The index of a grid button
// is the effect number handed to choose_pad_effect, so the order of the grid follows the
// numbering.
void effect_chooser(EditorState& st, std::size_t pad, const PadConfig& p, const StoredRect& button, Colour c) {
  PerformPageState& s = page_state<PerformPageState>(st);
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  // The panel starts 200 points left of the button and is kept 4 points inside the viewport. The
  // inner max matters on a narrow viewport: at 500 points wide the right limit would be 500 - 632
  // = -132, below the left limit, and std::clamp needs its limits in order.
  const float left =
      std::clamp(button.min_x - 200.0f, vp->Pos.x + 4.0f, std::max(vp->Pos.x + 4.0f, vp->Pos.x + vp->Size.x - 632.0f));
  // 348 is the panel height of 342 plus a gap of 6 above the button. Near the top of the viewport
  // the panel stops at the 4 point margin and may cover the button.
  const float top = std::max(button.min_y - 348.0f, vp->Pos.y + 4.0f);
  const StoredRect area{left, top, left + 628.0f, top + 342.0f};
  ImGui::SetNextWindowPos(vec(left, top));
  ImGui::SetNextWindowSize(vec(628.0f, 342.0f));
  bool closed = false;
  if (ImGui::Begin("##pad_effect", nullptr, kFloating)) {
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    dl.AddRectFilled(vec(area.min_x, area.min_y), vec(area.max_x, area.max_y), toolkit_colour(Slot::panels), 10.0f);
    dl.AddRect(vec(area.min_x, area.min_y), vec(area.max_x, area.max_y), imgui_colour(c), 10.0f, 0, 1.5f);
    paint_text_str(window_painter(), kLeftCentre, "PAD EFFECT \u00b7 pad effects first, then every rack effect",
                   FontId{10.5f}, slot_colour(Slot::text_dim), vec(left + 10.0f, top + 14.0f));
    // Four columns, filled row by row, with the last index included. Effect 9 lands in column 1 of
    // row 2, at left + 162 and top + 84. The panel has room for eleven rows, so an index above 43
    // would need a taller one.
    for (std::size_t i = 0; i <= presets::kLastPadEffect; ++i) {
      const float x = left + 8.0f + 154.0f * static_cast<float>(i % 4);
      const float y = top + 28.0f + 28.0f * static_cast<float>(i / 4);
      ImGui::PushID(static_cast<int>(i));
      // The stored number is mapped through pad_effect_index before the comparison, so the marked
      // button is the one for the mapped effect. The first nine buttons take a different colour
      // from the rack effects after them.
      const ButtonResponse b =
          themed_button(ImGui::GetID("padfx"), {x, y, x + 150.0f, y + 24.0f}, pad_effect_name(i),
                        presets::pad_effect_index(p.effect) == i, slot_colour(i < 9 ? Slot::highlight : Slot::accent2));
      ImGui::PopID();
      if (b.clicked) {
        choose_pad_effect(st, pad, i);
        closed = true;
      }
    }
  }
  // ImGui requires End even when Begin returned false.
  ImGui::End();
  // The press that opened the list lands on `button`, so it does not close the list again in the
  // same frame.
  if (closed || pressed_outside(area, button)) s.effect_open = false;
}

// Floating list of the built-in kits followed by the user's sets, drawn while sets_open is set.
// Both groups are fetched again on each frame the list is open.
void set_list(EditorState& st, const StoredRect& button, float row_top) {
  PerformPageState& s = page_state<PerformPageState>(st);
  std::vector<PadSet> sets = classic_pad_kits();
  // Taken before the user's sets are appended: rows below this index are the built-in ones and get
  // the "(factory)" suffix.
  const std::size_t classic = sets.size();
  for (PadSet& u : load_pad_sets(pad_sets_path())) sets.push_back(std::move(u));
  // 28 points a row plus a margin of 6 above and below: eleven sets make a panel 320 points high.
  const float height = 28.0f * static_cast<float>(sets.size()) + 12.0f;
  const float left = button.min_x;
  // The list grows upward from the button row. When it is too tall for the space above, its top
  // stops at the viewport margin and the panel reaches down over the row.
  const float top = std::max(row_top - height - 6.0f, ImGui::GetMainViewport()->Pos.y + 4.0f);
  const StoredRect area{left, top, left + 220.0f, top + height};
  ImGui::SetNextWindowPos(vec(left, top));
  ImGui::SetNextWindowSize(vec(220.0f, height));
  bool closed = false;
  if (ImGui::Begin("##pad_sets", nullptr, kFloating)) {
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    dl.AddRectFilled(vec(area.min_x, area.min_y), vec(area.max_x, area.max_y), toolkit_colour(Slot::panels), 10.0f);
    dl.AddRect(vec(area.min_x, area.min_y), vec(area.max_x, area.max_y), toolkit_colour(Slot::accent1), 10.0f, 0, 1.5f);
    for (std::size_t j = 0; j < sets.size(); ++j) {
      const float y = top + 6.0f + 28.0f * static_cast<float>(j);
      const std::string caption = j < classic ? fmt::format("{} (factory)", sets[j].name) : sets[j].name;
      // The row number serves as the ID because two sets may carry the same name.
      ImGui::PushID(static_cast<int>(j));
      const ButtonResponse b = themed_button(ImGui::GetID("padset"), {left + 6.0f, y, left + 214.0f, y + 24.0f},
                                             caption, false, slot_colour(Slot::accent1));
      ImGui::PopID();
      if (b.clicked) {
        load_pad_set(st, sets[j]);
        closed = true;
      }
    }
  }
  ImGui::End();
  if (closed || pressed_outside(area, button)) s.sets_open = false;
}

}  // namespace

// Draws the whole editor for the selected pad on each frame. `pads` is only read; edits leave
// through the set, reset, choose and load functions, which take the editor state. The buttons and
// fields come first and the two floating lists last.
void pad_editor(const PageCall& c, const std::vector<PadConfig>& pads) {
  EditorState& st = c.st;
  PerformPageState& s = page_state<PerformPageState>(st);
  const std::size_t i = edited_pad(s);
  // The selected index can lie beyond the board passed in, for example with an empty board; then
  // nothing is drawn.
  if (i >= pads.size()) return;
  const PadConfig& pad = pads[i];
  const float x0 = c.rect.min_x, y0 = c.rect.min_y, x1 = c.rect.max_x, y1 = c.rect.max_y;
  // The inner width, with a margin of 10 points on both sides.
  const float w = x1 - x0 - 20.0f;
  const Colour col = pad_colour(pad.color);
  ImDrawList& dl = *window_painter().list;
  const Painter p = window_painter();
  dl.AddRectFilled(vec(x0, y0), vec(x1, y1), toolkit_colour(Slot::screens, 180), 10.0f);
  dl.AddRect(vec(x0, y0), vec(x1, y1), imgui_colour(col), 10.0f, 0, 1.2f);
  paint_text(p, kLeftCentre, fmt::format("PAD {}", i + 1), FontId{13.0f}, col, vec(x0 + 10.0f, y0 + 22.0f));

  // The effect button takes 55% of the space right of the "PAD n" caption and the name field gets
  // the rest. On a panel 400 points wide, w is 380, the button is 0.55 * 328 = 180.4 wide and the
  // field 141.6.
  const StoredRect fx_button{x0 + 62.0f, y0 + 10.0f, x0 + 62.0f + 0.55f * (w - 52.0f), y0 + 34.0f};
  const ButtonResponse fx =
      rect_button(fx_button, fmt::format("{}  (change)", pad_effect_name(pad.effect)), s.effect_open, col);
  if (fx.hovered) st.help_line = "Pick this pad's effect: the 9 pad effects or any effect from the RACK.";
  if (fx.clicked) s.effect_open = !s.effect_open;

  // Name.
  std::string name = pad.name;
  ImGui::SetCursorScreenPos(vec(fx_button.max_x + 6.0f, y0 + 10.0f));
  // The floor of 1 keeps a narrow panel from passing zero or a negative width, which ImGui reads
  // as a default or right-aligned size.
  ImGui::SetNextItemWidth(std::max(x1 - 10.0f - (fx_button.max_x + 6.0f), 1.0f));
  // The pad number is part of the field's ID, so text being typed for one pad does not carry over
  // when another is selected.
  ImGui::PushID(static_cast<int>(i));
  // The limit counts characters, not bytes, so 16 accented letters fit. An edit that ends up
  // longer is not stored.
  if (ImGui::InputTextWithHint("##padname", "pad name", &name) && characters(name) <= 16) set_pad_name(st, i, name);
  ImGui::PopID();

  // Colours.
  for (std::uint8_t k = 0; k < 8; ++k) {
    // A step of 22 points puts the end of the eighth swatch at x0 + 182, clear of HOLD TO HEAR at
    // x0 + 194.
    const float sx = x0 + 10.0f + 22.0f * k, sy = y0 + 42.0f;
    const StoredRect sw{sx, sy, sx + 18.0f, sy + 18.0f};
    ImGui::PushID(k);
    const ButtonResponse b = register_help(sw, "Pad color", button_behaviour(ImGui::GetID("padcolor"), sw));
    ImGui::PopID();
    dl.AddCircleFilled(vec(sx + 9.0f, sy + 9.0f), 8.0f, imgui_colour(pad_colour(k)));
    // Wraps the same way as pad_colour, so a stored colour of 10 marks swatch 2, the one whose
    // colour the pad shows.
    if (pad.color % 8 == k) dl.AddCircle(vec(sx + 9.0f, sy + 9.0f), 10.0f, toolkit_colour(Slot::text), 0, 2.0f);
    if (b.clicked) set_pad_color(st, i, k);
  }

  // HOLD TO HEAR.
  const StoredRect hear{x0 + 194.0f, y0 + 39.0f, x0 + 298.0f, y0 + 63.0f};
  const ButtonResponse h = button_behaviour(ImGui::GetID("holdtohear"), hear);
  // Called with the held state whether or not the button is down, so the release is passed on as
  // well as the press.
  hear_pad(c.setter, st, i, h.held);
  dl.AddRectFilled(vec(hear.min_x, hear.min_y), vec(hear.max_x, hear.max_y),
                   h.held ? imgui_colour(col, 160) : toolkit_colour(h.hovered ? Slot::hover : Slot::panels_raised),
                   6.0f);
  dl.AddRect(vec(hear.min_x, hear.min_y), vec(hear.max_x, hear.max_y), imgui_colour(col), 6.0f, 0, 1.0f);
  paint_text_str(p, kCentreCentre, "HOLD TO HEAR", FontId{10.5f}, slot_colour(Slot::text),
                 vec((hear.min_x + hear.max_x) / 2.0f, (hear.min_y + hear.max_y) / 2.0f));
  if (rect_button({x0 + 304.0f, y0 + 39.0f, x0 + 368.0f, y0 + 63.0f}, "RESET", false, slot_colour(Slot::text_dim))
          .clicked)
    reset_pad(st, i);

  // Knobs and mix.
  const auto labels = pad_knob_labels(pad.effect);
  const auto defaults = pad_effect_defaults(pad.effect);
  const std::array<float, 3> values{pad.a, pad.b, pad.c};
  // Holds the original knob numbers of the visible knobs. With labels "Time", "-", "Tone" it
  // becomes 0, 2, and the second strip then reads and writes knob 2, not 1.
  std::vector<std::size_t> shown;
  for (std::size_t k = 0; k < 3; ++k)
    if (knob_shown(labels[k])) shown.push_back(k);
  const float n = static_cast<float>(shown.size());
  // n effect knobs and Mix make n + 1 strips with n gaps of 6. For w = 380 and three knobs a strip
  // is (380 - 18) / 4 = 90.5 wide; with none, Mix takes the full 380.
  const float cw = (w - 6.0f * n) / (n + 1.0f);
  const std::uint64_t effect = presets::pad_effect_index(pad.effect);
  // Runs one step past the visible knobs; that last strip is Mix, which is there for each effect.
  for (std::size_t j = 0; j <= shown.size(); ++j) {
    const float kx = x0 + 10.0f + static_cast<float>(j) * (cw + 6.0f);
    const StoredRect strip{kx, y0 + 72.0f, kx + cw, y0 + 112.0f};
    // A pad has at most four strips, so i * 4 + j never repeats between pads: pad index 2 uses 8
    // to 11. An open value entry therefore stays with its own pad.
    ImGui::PushID(static_cast<int>(i * 4 + j));
    const ImGuiID id = ImGui::GetID("padknob");
    ImGui::PopID();
    if (j < shown.size()) {
      const std::size_t k = shown[j];
      const KnobChange ch = pad_knob(st, strip, id, labels[k], values[k], defaults[k],
                                     output::pad_division_label(effect, k, values[k]), col);
      if (ch.changed) set_pad_knob(st, i, k, ch.value);
    } else {
      const KnobChange ch =
          pad_knob(st, strip, id, "Mix", pad.mix, 1.0f, fmt::format("{:.0f}%", pad.mix * 100.0f), col);
      // Knob numbers 0 to 2 stand for a, b and c; 3 is the mix.
      if (ch.changed) set_pad_knob(st, i, 3, ch.value);
    }
  }

  // Sets.
  paint_text_str(p, kLeftCentre, "SETS", FontId{11.5f}, slot_colour(Slot::accent1), vec(x0 + 10.0f, y0 + 134.0f));
  ImGui::SetCursorScreenPos(vec(x0 + 50.0f, y0 + 122.0f));
  ImGui::SetNextItemWidth(std::max(x1 - 190.0f - (x0 + 50.0f), 1.0f));
  // The typed name lives in the page state between frames; the local copy lets an edit over 28
  // characters be refused.
  std::string set_name = s.pad_set_name;
  if (ImGui::InputTextWithHint("##padsetname", "name this set", &set_name) && characters(set_name) <= 28)
    s.pad_set_name = set_name;
  const ButtonResponse save =
      rect_button({x1 - 184.0f, y0 + 122.0f, x1 - 100.0f, y0 + 146.0f}, "SAVE SET", false, slot_colour(Slot::accent1));
  if (save.hovered)
    st.help_line = "Save all eight pads (effects, knobs, names, colors) as a pad set you can load in any project.";
  // Passes the whole board, not just the pad being edited.
  if (save.clicked) save_pad_set(st, pads, pad_sets_path());
  const StoredRect load_button{x1 - 94.0f, y0 + 122.0f, x1 - 10.0f, y0 + 146.0f};
  if (rect_button(load_button, "LOAD SET", s.sets_open, slot_colour(Slot::accent1)).clicked) s.sets_open = !s.sets_open;

  // Drawn after the toggles above, so a click shows or hides its list within the same frame.
  if (s.effect_open) effect_chooser(st, i, pad, fx_button, col);
  if (s.sets_open) set_list(st, load_button, y0 + 122.0f);
}

}  // namespace kavo::editor
