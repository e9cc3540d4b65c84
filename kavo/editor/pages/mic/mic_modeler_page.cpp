/*
 * Draws the MIC MODELER as a floating window: two mic lists, a plot of the correction, two knobs
 * and the tip buttons. The window function places the box and decides when it closes; the page
 * function reads the parameters once, passes them to both lists and writes a pick after both are
 * drawn. A list reports a pick in its result instead of writing it, while the MY MIC button acts
 * at once. Search texts and the plot cache stay in the page state between frames, and the hover
 * texts of lists and knobs meet in one status text.
 */
#include "kavo/editor/pages/mic/mic_modeler_page.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "kavo/editor/buttons.h"
#include "kavo/editor/floating_window.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/mic/mic_modeler_edits.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/text_paint.h"
#include "kavo/library/my_mic.h"

namespace kavo::editor {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// Hit test for painted areas that are no toolkit item. It still answers while another item is held
// down and counts child windows as part of this one. The right and bottom edges are excluded, so
// two touching areas never both match.
bool inside(const StoredRect& r) {
  if (!ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem | ImGuiHoveredFlags_ChildWindows))
    return false;
  const ImVec2 m = ImGui::GetIO().MousePos;
  return m.x >= r.min_x && m.x < r.max_x && m.y >= r.min_y && m.y < r.max_y;
}

// A missing parameter reads as 0, which the page then treats as switched off or as a zero choice.
double plain_of(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? p->plain() : 0.0;
}

Colour faded(Colour c, float k) {
  c.a = static_cast<std::uint8_t>(static_cast<float>(c.a) * k);
  return c;
}

// Text laid out top-left at `at`, wrapped at `width`.
void wrapped_text(ImDrawList* dl, std::string_view text, float size, Slot colour, ImVec2 at, float width) {
  if (text.empty()) return;
  // The end pointer is passed because a string_view need not end in a null character.
  dl->AddText(ImGui::GetFont(), size, at, toolkit_colour(colour), text.data(), text.data() + text.size(), width);
}

// Edits `text` in place, so the caller has to keep that string between frames. The window's font
// scale is left at 1, not at what it was before the call, and the pushes of one colour and two
// style variables must match the pops.
void search_field(const char* id, const StoredRect& r, const char* hint, std::string& text) {
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, vec(6.0f, 4.0f));
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, toolkit_colour(Slot::text_dim));
  ImGui::SetNextItemWidth(r.width());
  ImGui::SetWindowFontScale(11.5f / 13.0f);
  ImGui::InputTextWithHint(id, hint, &text);
  ImGui::SetWindowFontScale(1.0f);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
}

// Lays the rows out downwards from `y`: a text row takes 19 units, a mic row 22. `out` is touched
// just for a hovered or clicked row, so the caller can tell "nothing happened" from a pick.
void list_rows(const std::vector<MicListItem>& items, MicSide side, const MicChoice& current, Colour colour, float x,
               float y, float w, MicListResult& out) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const Painter p = window_painter();
  float top = y;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MicListItem& item = items[i];
    // Text rows get no button, so they can be neither hovered nor picked.
    if (item.kind == MicListItem::Kind::text) {
      paint_text_shrunk_str(p, kLeftCentre, item.text, FontId{9.5f}, slot_colour(Slot::text_dim),
                            vec(x + 4.0f, top + 10.0f), w - 8.0f);
      top += 19.0f;
      continue;
    }
    const StoredRect row{x, top, x + w, top + 21.0f};
    ImGui::SetCursorScreenPos(vec(row.min_x, row.min_y));
    // Each row's button has the same name; the index keeps their ids apart.
    ImGui::PushID(static_cast<int>(i));
    // The toolkit asserts on a zero-sized button, hence the minimum width of 1. The button paints
    // nothing itself, so the highlight and texts can follow once its hover state is known.
    const bool clicked = ImGui::InvisibleButton("row", vec(std::max(w, 1.0f), 21.0f));
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    const bool selected = mic_row_selected(item, current);
    if (selected) {
      dl->AddRectFilled(vec(row.min_x, row.min_y), vec(row.max_x, row.max_y), imgui_colour(colour, 60), 4.0f);
    } else if (hovered) {
      dl->AddRectFilled(vec(row.min_x, row.min_y), vec(row.max_x, row.max_y), toolkit_colour(Slot::hover), 4.0f);
    }
    const float mid = top + 10.5f;
    paint_text_shrunk(p, kLeftCentre, mic_row_left(item, side), FontId{11.5f},
                      selected ? slot_colour(Slot::text) : faded(slot_colour(Slot::text), 0.9f), vec(x + 6.0f, mid),
                      0.62f * w);
    paint_text_shrunk(p, kRightCentre, mic_row_right(item), FontId{9.5f}, slot_colour(Slot::text_dim),
                      vec(row.max_x - 6.0f, mid), 0.36f * w);
    // Hover text and click share this one value, so what is described is what gets picked.
    const MicChoice pick = mic_row_choice(item, current);
    if (hovered) out.hover = mic_spec_text(pick, side);
    if (clicked) {
      out.changed = true;
      out.choice = pick;
    }
    // One unit more than the row's height, which leaves a thin gap between highlights.
    top += 22.0f;
  }
}

}  // namespace

// Stacks the search field, the current mic's name, an optional SETTING row and the scrolling list
// inside `r`. The returned choice starts as `current` and counts as a pick when `changed` is set.
// Later parts overwrite the hover text of earlier ones, so the list's rows win.
MicListResult mic_lists(EditorState& st, const StoredRect& r, MicSide side, const MicChoice& current, Colour colour) {
  MicListResult out;
  out.choice = current;
  const bool rec = side == MicSide::recorded_with;
  const float x0 = r.min_x, y0 = r.min_y, x1 = r.max_x, y1 = r.max_y, w = r.width();
  MicModelerState& ms = page_state<MicModelerState>(st);
  std::string& search = rec ? ms.from_search : ms.to_search;
  const Painter p = window_painter();
  ImDrawList* dl = p.list;

  search_field(rec ? "##mic_from_search" : "##mic_to_search", {x0, y0, x1, y0 + 24.0f},
               rec ? "Search your mic\u2026 (SM58, AT2020, Yeti)" : "Search the mic you want\u2026 (U87, C12, SM7B)",
               search);

  // A `db` of 0 means no table entry is chosen; the spec hover and the SETTING row are then left
  // out.
  const bool table_mic = current.db != 0;
  // The recorded side leaves room for the MY MIC button. With w = 300 the name runs from 2 to 202
  // and the button starts at 206.
  const float line_w = rec ? w - 100.0f : w - 4.0f;
  paint_text_shrunk(p, kLeftCentre, "\u25b6 " + mic_choice_name(current, side), FontId{12.0f}, colour,
                    vec(x0 + 2.0f, y0 + 35.0f), line_w);
  if (table_mic && inside({x0, y0 + 25.0f, x0 + line_w, y0 + 45.0f})) out.hover = mic_spec_text(current, side);

  const std::size_t n = mic_variant_count(current);
  // With a single variant there is nothing to step through, so the row is dropped and the list
  // moves up.
  const bool setting = table_mic && n >= 2;
  if (setting) {
    paint_text_str(p, kLeftCentre, "SETTING", FontId{9.5f}, slot_colour(Slot::text_dim), vec(x0 + 2.0f, y0 + 57.0f));
    // Both sides use the same arrow labels and "box", so a per-side id keeps their clicks apart.
    ImGui::PushID(rec ? "from_setting" : "to_setting");
    const ButtonResponse back = rect_button({x0 + 50.0f, y0 + 47.0f, x0 + 72.0f, y0 + 67.0f}, "\u25c0", false, colour);
    const ButtonResponse next = rect_button({x1 - 22.0f, y0 + 47.0f, x1, y0 + 67.0f}, "\u25b6", false, colour);
    const StoredRect box{x0 + 76.0f, y0 + 47.0f, x1 - 26.0f, y0 + 67.0f};
    ImGui::SetCursorScreenPos(vec(box.min_x, box.min_y));
    const bool box_clicked = ImGui::InvisibleButton("box", vec(std::max(box.width(), 1.0f), 20.0f));
    const bool box_hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    dl->AddRectFilled(vec(box.min_x, box.min_y), vec(box.max_x, box.max_y),
                      toolkit_colour(box_hovered ? Slot::hover : Slot::screens), 4.0f);
    paint_text_shrunk(p, kCentreCentre, mic_setting_text(current), FontId{10.5f}, slot_colour(Slot::text),
                      vec((box.min_x + box.max_x) * 0.5f, y0 + 57.0f), box.width() - 8.0f);
    if (back.hovered || next.hovered || box_hovered) out.hover = mic_setting_hover(current, side);
    if (back.clicked || next.clicked || box_clicked) {
      out.changed = true;
      // A click on the box itself steps forward, like the right arrow.
      out.choice = mic_step_variant(current, back.clicked ? -1 : 1);
    }
  }

  if (rec) {
    // Taken before the click is handled, so the button shows the new state from the next frame on.
    const bool mine = is_my_mic(my_mic_of(st), current);
    ImGui::PushID("my_mic");
    const ButtonResponse b = rect_button({x1 - 94.0f, y0 + 25.0f, x1, y0 + 45.0f},
                                         mine ? "\u2605 MY MIC" : "SET AS MY MIC", mine, slot_colour(Slot::accent2));
    ImGui::PopID();
    if (b.hovered) out.hover = std::string(mine ? kMyMicHover : kMyMicSetHover);
    if (b.clicked) click_my_mic(st, current, [](const std::optional<MicChoice>& c) { return library::save_my_mic(c); });
  }

  // The list gets what the SETTING row leaves: of the 222 units the page passes, 150 with the row
  // and 174 without.
  const float top = setting ? y0 + 72.0f : y0 + 48.0f;
  dl->AddRectFilled(vec(x0, top), vec(x1, y1), toolkit_colour(Slot::screens), 6.0f);
  const std::vector<MicListItem> items = mic_list_items(side, search);
  const StoredRect area{x0 + 3.0f, top + 3.0f, x1 - 3.0f, y1 - 3.0f};
  ImGui::SetCursorScreenPos(vec(area.min_x, area.min_y));
  // The child has no background of its own, so the rounded box painted above shows through.
  if (ImGui::BeginChild(rec ? "mic_from_list" : "mic_to_list",
                        vec(std::max(area.width(), 1.0f), std::max(area.height(), 1.0f)), false,
                        ImGuiWindowFlags_NoBackground)) {
    // The cursor position already includes the child's scroll offset, so rows placed from it move
    // with the scrollbar.
    const ImVec2 o = ImGui::GetCursorScreenPos();
    const float avail = ImGui::GetContentRegionAvail().x;
    MicListResult rows;
    list_rows(items, side, current, colour, o.x, o.y, avail, rows);
    if (rows.hover) out.hover = std::move(rows.hover);
    if (rows.changed) {
      out.changed = true;
      out.choice = rows.choice;
    }
  }
  // Must run even when BeginChild returned false, so it stays outside the if.
  ImGui::EndChild();
  return out;
}

// Draws everything inside c.rect in one pass. `close` is set to true by the CLOSE button and never
// reset here, so the caller has to start it at false.
void mic_modeler_page(const PageCall& c, bool& close) {
  EditorState& st = c.st;
  ctclap::ParamSetter& setter = c.setter;
  const StoredRect& r = c.rect;
  const float x0 = r.min_x, y0 = r.min_y, w = r.width(), h = r.height();
  const Painter p = window_painter();
  ImDrawList* dl = p.list;

  // The shadow, six units lower; painted first so that the panel covers all but its lower edge.
  dl->AddRectFilled(vec(x0, y0 + 6.0f), vec(r.max_x, r.max_y + 6.0f), IM_COL32(0, 0, 0, 150), 12.0f);
  dl->AddRectFilled(vec(x0, y0), vec(r.max_x, r.max_y), toolkit_colour(Slot::panels), 12.0f);
  dl->AddRect(vec(x0 + 0.75f, y0 + 0.75f), vec(r.max_x - 0.75f, r.max_y - 0.75f), toolkit_colour(Slot::accent3), 12.0f,
              0, 1.5f);
  if (ctclap::Param* on = param_by_id(st, "micon")) {
    ImGui::SetCursorScreenPos(vec(x0 + 12.0f, y0 + 10.0f));
    section_power_button(setter, st, *on);
  }
  paint_text_str(p, kLeftCentre, "MIC MODELER", FontId{15.0f}, slot_colour(Slot::accent3), vec(x0 + 46.0f, y0 + 23.0f));
  paint_text_shrunk(p, kLeftCentre, mic_header_text(), FontId{10.5f}, slot_colour(Slot::text_dim),
                    vec(x0 + 160.0f, y0 + 24.0f), w - 160.0f - 84.0f);
  if (rect_button({x0 + w - 76.0f, y0 + 10.0f, x0 + w - 12.0f, y0 + 36.0f}, "CLOSE", false, slot_colour(Slot::accent2))
          .clicked)
    close = true;

  // Two equal columns, 14 units from each side and 12 apart. With w = 840, cw is 400: the left one
  // spans 14 to 414, the right one 426 to 826. P and B are the plot's top and bottom; the 90 units
  // below B hold the tips and the help text.
  const float cw = (w - 40.0f) / 2.0f;
  const float L = x0 + 14.0f, R = x0 + 26.0f + cw, P = y0 + 292.0f, B = y0 + h - 90.0f;
  paint_text_str(p, kLeftCentre, "1  RECORDED WITH (your mic)", FontId{11.0f}, slot_colour(Slot::accent2),
                 vec(L, y0 + 50.0f));
  paint_text_str(p, kLeftCentre, "2  SOUND LIKE (the mic you want)", FontId{11.0f}, slot_colour(Slot::accent1),
                 vec(R, y0 + 50.0f));

  // Copies taken before the lists run. A pick made in this frame is written further down, so the
  // lists, plot and tips show it in the next one.
  const MicChoice from = mic_choice_from(plain_of(st, "micfrom"), plain_of(st, "micfromdb"), plain_of(st, "micfromsw"));
  const MicChoice to = mic_choice_from(plain_of(st, "micto"), plain_of(st, "mictodb"), plain_of(st, "mictosw"));
  const float morph = static_cast<float>(plain_of(st, "micamt"));
  const float dist = static_cast<float>(plain_of(st, "micdist"));
  const bool on = plain_of(st, "micon") > 0.5;

  const MicListResult a =
      mic_lists(st, {L, y0 + 60.0f, L + cw, y0 + 282.0f}, MicSide::recorded_with, from, slot_colour(Slot::accent2));
  const MicListResult b =
      mic_lists(st, {R, y0 + 60.0f, R + cw, y0 + 282.0f}, MicSide::sound_like, to, slot_colour(Slot::accent1));
  if (a.changed) apply_mic_pick(st, setter, MicSide::recorded_with, a.choice);
  if (b.changed) apply_mic_pick(st, setter, MicSide::sound_like, b.choice);

  // The correction as it would sound.
  MicPlotCache& cache = page_state<MicModelerState>(st).plot;
  // The power switch is not among the inputs: the curve stays visible while the modeler is off and
  // is merely drawn in the dim colour.
  refresh_mic_plot(cache, from, to, morph, dist);
  dl->AddRectFilled(vec(L, P), vec(L + cw, B), toolkit_colour(Slot::screens), 6.0f);
  // M is the zero line and H the usable half height, less a margin of 6. For P = 292 and B = 412
  // that is 352 and 54, which puts the two faint guide lines at 325 and 379.
  const float M = (P + B) * 0.5f, H = (B - P) * 0.5f - 6.0f;
  dl->AddLine(vec(L, M - H * 0.5f), vec(L + cw, M - H * 0.5f), toolkit_colour(Slot::text_dim, 40), 1.0f);
  dl->AddLine(vec(L, M), vec(L + cw, M), toolkit_colour(Slot::text_dim, 90), 1.0f);
  dl->AddLine(vec(L, M + H * 0.5f), vec(L + cw, M + H * 0.5f), toolkit_colour(Slot::text_dim, 40), 1.0f);
  constexpr std::array<std::pair<float, std::string_view>, 3> kLines{
      {{100.0f, "100"}, {1000.0f, "1k"}, {10000.0f, "10k"}}};
  for (const auto& [freq, label] : kLines) {
    // The curve's points go through the same mapping, so the labels stay true to the curve.
    const float x = L + cw * mic_plot_fraction(freq);
    dl->AddLine(vec(x, P), vec(x, B), toolkit_colour(Slot::text_dim, 40), 1.0f);
    paint_text_str(p, kLeftCentre, label, FontId{9.0f}, slot_colour(Slot::text_dim), vec(x + 3.0f, B - 8.0f));
  }
  std::array<ImVec2, kMicPlotPoints> points{};
  for (std::size_t i = 0; i < kMicPlotPoints; ++i)
    points[i] = vec(L + cw * mic_plot_fraction(mic_plot_freq(i)), mic_plot_y(cache.db[i], M, H));
  dl->AddPolyline(points.data(), static_cast<int>(points.size()), toolkit_colour(on ? Slot::accent3 : Slot::text_dim),
                  ImDrawFlags_None, 2.0f);
  paint_text_str(p, kLeftCentre, "WHAT CHANGES", FontId{9.5f}, slot_colour(Slot::text_dim), vec(L + 6.0f, P + 10.0f));

  // Stays empty unless a knob is hovered, which lets the message choice below tell the cases
  // apart.
  std::optional<std::string_view> knob_hover;
  struct KnobRow {
    std::string_view label;
    ParamRef id;
    Slot colour;
    std::string_view caption;
    std::string_view hover;
    float top;
  };
  const std::array<KnobRow, 2> rows{{
      {"MORPH", "micamt", Slot::accent3, "from your mic to the mic you want", kMorphHover, P},
      {"DISTANCE", "micdist", Slot::accent2, "how close you sang (proximity bass)", kDistanceHover, P + 30.0f},
  }};
  for (const KnobRow& k : rows) {
    paint_text_str(p, kLeftCentre, k.label, FontId{11.0f}, slot_colour(Slot::text), vec(R, k.top + 12.0f));
    // A missing parameter loses its knob but keeps its label and caption.
    if (ctclap::Param* param = param_by_id(st, k.id)) {
      ImGui::SetCursorScreenPos(vec(R + 56.0f, k.top));
      ImGui::PushID(k.label.data(), k.label.data() + k.label.size());
      if (knob(setter, st, *param, slot_colour(k.colour), 76.0f).hovered) knob_hover = k.hover;
      ImGui::PopID();
    }
    // Shrunk to the room left of the window's edge, which large text sizes would pass.
    paint_text_shrunk_str(p, kLeftCentre, k.caption, FontId{9.5f}, slot_colour(Slot::text_dim),
                          vec(R + 142.0f, k.top + 12.0f), L + w - 28.0f - (R + 142.0f));
  }
  // Drawn after the lists and knobs because it needs the hover results of all three.
  wrapped_text(dl, mic_status_text(mic_page_message(a.hover, b.hover, knob_hover), on, from, to), 11.0f, Slot::text,
               vec(R, P + 62.0f), cw);

  paint_text_str(p, kLeftCentre, "TIPS FOR YOUR MIC", FontId{10.0f}, slot_colour(Slot::accent2),
                 vec(L, y0 + h - 68.0f));
  // The advice follows the recorded mic and the distance, not the mic to sound like. The vector is
  // local, so a tip clicked in the loop below cannot change the list while it is being walked.
  const std::vector<sections::mic::MicTip> tips = sections::mic::mic_advice(from, dist);
  if (tips.empty()) {
    paint_text_str(p, kLeftCentre, "none: this mic needs nothing extra", FontId{10.0f}, slot_colour(Slot::text_dim),
                   vec(x0 + 132.0f, y0 + h - 68.0f));
  }
  float tx = x0 + 132.0f;
  for (std::size_t i = 0; i < tips.size(); ++i) {
    const std::string label = mic_tip_label(tips[i]);
    // The width is estimated from the label's byte count, not measured: 10 bytes give 86 units. A
    // character of several bytes therefore widens its button, and the row does not wrap.
    const float bw = 7.2f * static_cast<float>(label.size()) + 14.0f;
    ImGui::PushID(static_cast<int>(i));
    const ButtonResponse t =
        rect_button({tx, y0 + h - 80.0f, tx + bw, y0 + h - 56.0f}, label, false, slot_colour(Slot::accent2));
    ImGui::PopID();
    if (t.hovered) st.help_line = tips[i].text + " Click to do it.";
    // The time handed over has to come from the same clock in every frame, since it is compared
    // with the stored end of the auto-gain window.
    if (t.clicked) apply_mic_tip(st, setter, tips[i], ImGui::GetTime());
    tx += bw + 8.0f;
  }
  wrapped_text(dl, mic_help_text(), 9.5f, Slot::text_dim, vec(L, y0 + h - 38.0f), w - 28.0f);
}

// Runs each frame and does nothing while the modeler is closed. The open flag is changed after
// drawing, so the window is still seen in the frame that closes it.
void mic_modeler_window(const PageCall& c) {
  EditorState& st = c.st;
  if (!st.mic_modeler_open) return;
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  // The main viewport as a rectangle, so that the origin is chosen from both the caller's area and
  // the visible one.
  const StoredRect screen{vp->Pos.x, vp->Pos.y, vp->Pos.x + vp->Size.x, vp->Pos.y + vp->Size.y};
  const MicWindowOrigin at = mic_window_origin(c.rect, screen);
  const StoredRect box{at.x, at.y, at.x + kMicWindowWidth, at.y + kMicWindowHeight};
  bool close = false;
  // The page draws into `box`, not into the caller's rectangle, and reports CLOSE through the
  // captured flag.
  floating_window("##mic_modeler", box, 8.0f, [&] { mic_modeler_page({c.frame, c.setter, st, box}, close); });
  // Key repeat is off, so holding Escape counts as one press.
  const bool escape = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
  // Whether a text field wants the keyboard is passed along because Escape may be meant for the
  // search field.
  if (mic_window_closes(close, escape, ImGui::GetIO().WantTextInput)) st.mic_modeler_open = false;
}

}  // namespace kavo::editor
