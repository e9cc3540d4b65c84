/*
 * Draws the arpeggiator page and turns its clicks and drags into parameter changes and step edits.
 * arp_notes_page reads the source, the stored steps and the step count once, then lays out the
 * panels at fixed offsets from the page's corner. The step grid edits a working copy of the steps
 * and hands it back once, after all cells have run. A paint drag lives in ImGui's state storage
 * between frames: a press records row and value, and later frames apply them to the cells the
 * pointer crosses. Texts, tables and parameter logic come from arp_rules.
 */
#include "kavo/editor/pages/arp/arp_page.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/control_menu/control_widgets.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/arp/arp_rules.h"
#include "kavo/editor/pages/page_widgets.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// The page repaints at least this long after each frame it is drawn, so the level bar and
// the step marker move while nothing else does.
constexpr double kRepaintSeconds = 0.1;

// The far edges are excluded, so two touching rectangles never both contain the pointer, and a
// pointer with no valid position is outside everything. This is a bare position test: it ignores
// windows on top and whichever item is active.
bool pointer_inside(const StoredRect& r) {
  const ImVec2 m = ImGui::GetIO().MousePos;
  return ImGui::IsMousePosValid(&m) && m.x >= r.min_x && m.x < r.max_x && m.y >= r.min_y && m.y < r.max_y;
}

// Scales alpha along with the colours. Adding 0.5 before the cast rounds to nearest, and the clamp
// keeps the result inside a byte: 200 at 0.8 becomes 160 and an alpha of 255 becomes 204.
Colour scaled(Colour c, float k) {
  const auto ch = [k](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * k + 0.5f, 0.0f, 255.0f));
  };
  return Colour{ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void panel_back(const StoredRect& r) {
  ImGui::GetWindowDrawList()->AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y),
                                            imgui_colour(scaled(slot_colour(Slot::screens), 0.8f)), 10.0f);
}

void panel_title(std::string_view text, float x, float y) {
  paint_text_str(window_painter(), kLeftCentre, text, FontId{10.5f}, slot_colour(Slot::accent1), vec(x, y));
}

void fill(const StoredRect& r, ImU32 colour, float radius) {
  ImGui::GetWindowDrawList()->AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), colour, radius);
}

ImVec2 middle(const StoredRect& r) { return vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f); }

ctclap::IntParam* int_of(const EditorState& st, ParamRef id) { return int_param(st, id); }

// A parameter that is not found leaves its cell empty; the rest of the page draws as usual.
void picker_row(ctclap::ParamSetter& setter, EditorState& st, const ArpPickerRow& row, const StoredRect& cell) {
  if (ctclap::IntParam* p = int_of(st, row.id))
    arp_labelled_picker(setter, st, *p, row.label, row.label_width, cell, row.help);
}

// Table rows hold offsets from the page's top left corner, turned into screen positions here.
void picker_at(ctclap::ParamSetter& setter, EditorState& st, const ArpPickerRow& row, float x0, float y0) {
  picker_row(setter, st, row, {x0 + row.x0, y0 + row.y0, x0 + row.x1, y0 + row.y1});
}

void toggle_at(ctclap::ParamSetter& setter, EditorState& st, const ArpToggleRow& row, float x0, float y0) {
  if (ctclap::Param* p = param_by_id(st, row.id))
    arp_toggle_button(setter, st, *p, {x0 + row.x0, y0 + row.y0, x0 + row.x1, y0 + row.y1}, row.label, row.help);
}

// A child area with no padding, scrolling or background, for a knob row.
template <class F>
void child_area(const char* name, const StoredRect& r, F&& body) {
  // Written as a negated test so that a NaN size is refused as well as a tiny or negative one.
  if (!(r.width() > 1.0f && r.height() > 1.0f)) return;
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  // The padding has to be pushed before BeginChild, which reads it when the child window is set
  // up.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0.0f, 0.0f));
  if (ImGui::BeginChild(
          name, vec(r.width(), r.height()), false,
          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground))
    body();
  // EndChild is due whatever BeginChild returned, so it stands outside the condition; the body
  // alone is skipped when the child is not visible.
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

// ---- NOTES, PLAY, FEEL and SHAPE ----

void notes_panel(ctclap::ParamSetter& setter, EditorState& st, ArpSource source, float x0, float y0) {
  // FROM and CHORD are drawn for every source, while the second line depends on `source`. That
  // value was read before any picker ran, so a change made here swaps the second line on the next
  // frame.
  const Painter p = window_painter();
  picker_at(setter, st, kArpFromPicker, x0, y0);
  picker_at(setter, st, kArpChordPicker, x0, y0);
  switch (source) {
    case ArpSource::midi:
      for (const ArpToggleRow& row : kArpMidiRow) toggle_at(setter, st, row, x0, y0);
      break;
    case ArpSource::chord:
      for (const ArpPickerRow& row : kArpChordRow) picker_at(setter, st, row, x0, y0);
      break;
    case ArpSource::follow_voice:
      paint_text_shrunk(p, kLeftCentre, arp_follow_voice_text(st), FontId{10.5f}, slot_colour(Slot::text_dim),
                        vec(x0 + 10.0f, y0 + 70.0f), 398.0f);
      break;
    case ArpSource::voice_chords:
      picker_at(setter, st, kArpStylePicker, x0, y0);
      paint_text_shrunk_str(p, kLeftCentre, kArpVoiceChordsNote, FontId{10.0f}, slot_colour(Slot::text_dim),
                            vec(x0 + 270.0f, y0 + 70.0f), 138.0f);
      break;
  }
}

// Two columns of two pickers that end 10 points short of `right`. The left column takes 58% of the
// width up to 240 points, the right one the rest after a gap of 14. At right - x0 = 848, w is 400,
// the left column 232 and the right one 154.
void play_panel(ctclap::ParamSetter& setter, EditorState& st, float x0, float y0, float right) {
  const float w = right - (x0 + 428.0f) - 20.0f;
  const float d = std::min(0.58f * w, 240.0f);
  const float x = x0 + 438.0f;
  const std::array<StoredRect, 4> cells{StoredRect{x, y0 + 24.0f, x + d, y0 + 48.0f},
                                        StoredRect{x, y0 + 58.0f, x + d, y0 + 82.0f},
                                        StoredRect{x + d + 14.0f, y0 + 24.0f, x + w, y0 + 48.0f},
                                        StoredRect{x + d + 14.0f, y0 + 58.0f, x + w, y0 + 82.0f}};
  for (std::size_t i = 0; i < cells.size(); ++i) picker_row(setter, st, kArpPlayPickers[i], cells[i]);
}

// Both buttons are drawn from one reading of the transport, and the clicks are handled after the
// drawing, so the pair agrees within a frame and a click shows on the next. MIDI learn for
// "arpfree" hangs on the play button alone.
void transport_buttons(const PageCall& c, float y0, float right) {
  EditorState& st = c.st;
  const ArpTransport t = arp_transport(st);
  const ArpPlayLook look = arp_play_look(t, ImGui::GetTime());
  const StoredRect play{right - 224.0f, y0 + 106.0f, right - 120.0f, y0 + 130.0f};
  const StoredRect daw{right - 114.0f, y0 + 106.0f, right - 10.0f, y0 + 130.0f};
  const ButtonResponse pb = rect_button(play, look.label, look.selected, slot_colour(Slot::accent2));
  if (ctclap::Param* p = param_by_id(st, "arpfree")) frame_entries(st).midi_learn_hook(st, *p, pb, play);
  const ButtonResponse db = rect_button(daw, "PLAY IN DAW", !t.free, slot_colour(Slot::accent1));
  if (pointer_inside(play)) st.help_line = std::string(arp_play_help(look));
  if (pointer_inside(daw)) st.help_line = std::string(kArpDawHelp);
  if (pb.clicked) arp_transport_click(st, c.setter, ArpTransportButton::play);
  if (db.clicked) arp_transport_click(st, c.setter, ArpTransportButton::play_in_daw);
}

// The lamp and the two texts are left out when the page is too narrow for them; the vocal level
// bar below is drawn at any width.
void status_area(EditorState& st, const ArpStatusInputs& in, float x0, float y0, float right) {
  const Painter p = window_painter();
  const float y = y0 + 146.0f;
  if (arp_status_fits(x0, right)) {
    const float m = x0 + 460.0f;
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    if (in.level > 0.05f) {
      // The lamp's alpha grows with the level: 0.2 gives 115 and 1.0 the full 255. The offset of
      // 80 keeps a level just past the threshold visible, and the clamp stops a level above 1 from
      // overflowing the byte.
      const auto alpha = static_cast<std::uint8_t>(std::clamp(in.level * 175.0f + 80.0f, 0.0f, 255.0f));
      dl.AddCircleFilled(vec(m + 6.0f, y - 12.0f), 6.0f, toolkit_colour(Slot::accent2, alpha));
    } else {
      dl.AddCircleFilled(vec(m + 6.0f, y - 12.0f), 6.0f, toolkit_colour(Slot::panels_raised));
    }
    paint_text_shrunk(p, kLeftCentre, arp_status_message(in), FontId{11.5f}, slot_colour(Slot::text),
                      vec(m + 20.0f, y - 12.0f), right - m - 30.0f);
    paint_text_shrunk_str(p, kLeftCentre, kArpLatencyNote, FontId{9.5f}, slot_colour(Slot::text_dim), vec(m, y + 14.0f),
                          right - m - 10.0f);
  }
  const StoredRect bar{right - 230.0f, y0 + 170.0f, right - 10.0f, y0 + 184.0f};
  fill(bar, toolkit_colour(Slot::background_bottom), 3.0f);
  const float f = arp_vocal_fill(in.input_peak);
  // Nothing is painted at zero, and the colour tells voiced input from unvoiced.
  if (f > 0.0f)
    fill({bar.min_x, bar.min_y, bar.min_x + f * bar.width(), bar.max_y},
         toolkit_colour(in.voiced > 0.5f ? Slot::accent1 : Slot::accent2, 170), 3.0f);
  paint_text_str(p, kLeftCentre, arp_vocal_label(in.input_peak, in.voiced), FontId{9.5f}, slot_colour(Slot::text),
                 vec(right - 224.0f, (bar.min_y + bar.max_y) * 0.5f));
  if (pointer_inside(bar)) st.help_line = std::string(kArpVocalInHelp);
}

// ---- the step grid ----

struct GridRows {
  std::array<float, 5> top{};
  std::array<float, 5> bottom{};
};

// Stacks five rows from ys + 30 with gaps of 4; the second row takes the height the fixed ones
// leave, so the last row ends at yb - 8. The page keeps yb at least 150 below ys, which leaves
// that second row at least 14 points.
GridRows grid_rows(float ys, float yb) {
  const float level = (yb - 8.0f) - (ys + 30.0f) - 22.0f - 60.0f - 16.0f;
  const std::array<float, 5> heights{22.0f, level, 20.0f, 20.0f, 20.0f};
  GridRows g;
  float y = ys + 30.0f;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    g.top[i] = y;
    g.bottom[i] = y + heights[i];
    y = g.bottom[i] + 4.0f;
  }
  return g;
}

// The paint gesture, kept in the toolkit's memory while the primary button is held.
struct Paint {
  ArpRow row;
  float value;
};

// Both keys depend on the ID stack at the time of the call. read_paint and store_paint must run at
// the same depth, or the drag stored in one frame is not found in the next.
ImGuiID paint_row_key() { return ImGui::GetID("arppaint.row"); }
ImGuiID paint_value_key() { return ImGui::GetID("arppaint.value"); }

// Releasing the button writes row -1, which ends the gesture. The range check comes before the
// cast, so any other stored number also reads as no paint.
std::optional<Paint> read_paint() {
  ImGuiStorage& mem = *ImGui::GetStateStorage();
  if (!ImGui::GetIO().MouseDown[0]) {
    mem.SetInt(paint_row_key(), -1);
    return std::nullopt;
  }
  const int row = mem.GetInt(paint_row_key(), -1);
  if (row < 0 || row > 4) return std::nullopt;
  return Paint{static_cast<ArpRow>(row), mem.GetFloat(paint_value_key(), 0.0f)};
}

// Without a new press the stored gesture stays as it was, so a drag goes on over many frames. A
// click that comes with no mouse button down is not stored, since no drag can follow it.
void store_paint(const std::optional<Paint>& p) {
  if (!p || !ImGui::GetIO().MouseDown[0]) return;
  ImGuiStorage& mem = *ImGui::GetStateStorage();
  mem.SetInt(paint_row_key(), static_cast<int>(p->row));
  mem.SetFloat(paint_value_key(), p->value);
}

// An area pressed as soon as the button goes down, so a drag starts on it.
ButtonResponse press_area(ImGuiID id, const StoredRect& r) {
  // A clipped area returns with its id and rectangle filled in and no press or hover, so callers
  // need no check of their own.
  ButtonResponse out;
  out.id = id;
  out.rect = r;
  const ImRect bb(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y));
  if (!ImGui::ItemAdd(bb, id)) return out;
  // PressedOnClick reports the click on the way down, while ImGui's default waits for the release.
  // The right button is tested separately on the next line because ButtonBehavior watches the left
  // one here.
  out.clicked = ImGui::ButtonBehavior(bb, id, &out.hovered, &out.held, ImGuiButtonFlags_PressedOnClick);
  out.secondary_clicked = out.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Right);
  return out;
}

// The last case takes level 5 and any number outside 1 to 4, so every velocity gets a colour.
ImU32 level_colour(float vel) {
  switch (arp_level_number(vel)) {
    case 1:
      return toolkit_colour(Slot::text_dim, 220);
    case 2:
      return toolkit_colour(Slot::accent1, 220);
    case 3:
      return IM_COL32(120, 110, 255, 220);
    case 4:
      return toolkit_colour(Slot::accent2, 220);
    default:
      return toolkit_colour(Slot::accent3, 220);
  }
}

struct GridFrame {
  EditorState& st;
  ArpSteps& steps;
  std::optional<Paint> paint;      // as read at the start of the grid
  std::optional<Paint> new_paint;  // set by a press this frame
  std::optional<int> playing;
};

// Whether the held paint reaches this cell: a drag across it from a press elsewhere.
bool painted_here(const GridFrame& g, ArpRow row, const StoredRect& cell, std::initializer_list<ImGuiID> own) {
  // Refuses when no gesture is held, when it began in another row or when the button is up, so a
  // drag that strays into a neighbouring row changes nothing there.
  if (!g.paint || g.paint->row != row || !ImGui::GetIO().MouseDown[0]) return false;
  const ImVec2 m = ImGui::GetIO().MousePos;
  if (!ImGui::IsMousePosValid(&m)) return false;
  if (!(m.x >= cell.min_x && m.x < cell.max_x && m.y >= cell.min_y && m.y < cell.max_y)) return false;
  // ImGui keeps the pressed area active for the whole drag, so the cell the drag began in is
  // recognised by its id. It is skipped because it has already handled its own press.
  const ImGuiID active = ImGui::GetActiveID();
  return std::find(own.begin(), own.end(), active) == own.end();
}

void switch_cell(GridFrame& g, ArpRow row, std::size_t i, const StoredRect& cell) {
  model::ArpStep& s = g.steps[i];
  // The caller has pushed the row, so row and step together make the id unique. The stack is
  // restored at once, so the drawing below runs at the caller's depth.
  ImGui::PushID(static_cast<int>(i));
  const ImGuiID id = ImGui::GetID("cell");
  ImGui::PopID();
  if (painted_here(g, row, cell, {id})) arp_paint(s, row, g.paint->value);
  const ButtonResponse b = register_help(
      cell, fmt::format("Arp step {} {}", i + 1, kArpRowNames[static_cast<std::size_t>(row)]), press_area(id, cell));
  // The level and pitch rows have cell functions of their own, so `row` is on, hold or glide here
  // and the last branch means glide.
  bool& field = row == ArpRow::on ? s.on : row == ArpRow::hold ? s.tie : s.glide;
  if (b.clicked) {
    field = !field;
    // The value painted is the state after the flip. Dragging from a step just switched on
    // therefore turns the crossed steps on, and one that was on already stays on, where flipping
    // each would mix them.
    g.new_paint = Paint{row, field ? 1.0f : 0.0f};
  }
  const Painter p = window_painter();
  // The top row has its own look: white for the step now playing, the step number inside and a
  // thin outline on steps 1, 5, 9 and so on to mark groups of four. The HOLD and SLIDE rows share
  // the drawing after the return.
  if (row == ArpRow::on) {
    const bool playing = g.playing && *g.playing == static_cast<int>(i);
    const ImU32 c = playing ? IM_COL32(255, 255, 255, 255) : toolkit_colour(s.on ? Slot::accent2 : Slot::panels_raised);
    fill(cell, c, 4.0f);
    if (i % 4 == 0)
      ImGui::GetWindowDrawList()->AddRect(vec(cell.min_x, cell.min_y), vec(cell.max_x, cell.max_y),
                                          toolkit_colour(Slot::text, 60), 4.0f, 0, 1.0f);
    paint_text_fmt(p, kCentreCentre, FontId{8.5f}, s.on ? Colour{0, 0, 0, 255} : slot_colour(Slot::text_dim),
                   middle(cell), "{}", i + 1);
    if (b.hovered)
      g.st.help_line =
          fmt::format("Step {}: click = on / off (a rest) \u00b7 hold the click and drag across to switch many", i + 1);
    return;
  }
  fill(cell, field ? toolkit_colour(Slot::accent1, 150) : toolkit_colour(Slot::background_bottom), 3.0f);
  if (field)
    paint_text_str(p, kCentreCentre, row == ArpRow::hold ? "-" : "/", FontId{10.0f}, slot_colour(Slot::text),
                   middle(cell));
  if (b.hovered)
    g.st.help_line =
        row == ArpRow::hold
            ? fmt::format(
                  "Step {} HOLD: keep this note sounding through the next step (no new note) \u00b7 drag across to "
                  "paint",
                  i + 1)
            : fmt::format(
                  "Step {} SLIDE: glide into this step's note (GLIDE sets how fast) \u00b7 drag across to paint",
                  i + 1);
}

void level_cell(GridFrame& g, std::size_t i, const StoredRect& cell) {
  model::ArpStep& s = g.steps[i];
  ImGui::PushID(static_cast<int>(i));
  const ImGuiID id = ImGui::GetID("cell");
  ImGui::PopID();
  if (painted_here(g, ArpRow::level, cell, {id})) arp_paint(s, ArpRow::level, g.paint->value);
  const ButtonResponse b = register_help(cell, fmt::format("Arp step {} LEVEL", i + 1), press_area(id, cell));
  const float h = cell.height();
  // Height is measured up from the cell's bottom, so a pointer 10 points above the bottom of a 40
  // point cell gives 0.25. Once the pointer leaves the cell its level stays put, and the gesture's
  // last value is painted on the cells it enters.
  if ((b.clicked || b.held) && pointer_inside(cell) && h > 0.0f) {
    s.vel = arp_level_from_height((cell.max_y - ImGui::GetIO().MousePos.y) / h);
    g.new_paint = Paint{ArpRow::level, s.vel};
  } else if (b.clicked) {
    s.vel = arp_level_step(s.vel);  // a MIDI press has no pointer in the cell
  }
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  fill(cell, toolkit_colour(Slot::background_bottom), 3.0f);
  // Lines at every fifth of the height mark the borders between the five levels.
  for (const float k : {0.2f, 0.4f, 0.6f, 0.8f}) {
    const float y = cell.max_y - k * h;
    dl.AddLine(vec(cell.min_x + 2.0f, y), vec(cell.max_x - 2.0f, y), toolkit_colour(Slot::edges, 40), 1.0f);
  }
  // A step that is off keeps its level but shows no bar. A velocity that is not finite draws as
  // zero height.
  if (s.on) {
    const float v = std::isfinite(s.vel) ? std::clamp(s.vel, 0.0f, 1.0f) : 0.0f;
    fill({cell.min_x, cell.max_y - v * h, cell.max_x, cell.max_y}, level_colour(s.vel), 2.0f);
  }
  if (b.hovered)
    g.st.help_line = fmt::format(
        "Step {} level {} of 5 ({:.0f}%) \u00b7 click or drag up / down (5 = accent) \u00b7 drag across to paint",
        i + 1, arp_level_number(s.vel), s.vel * 100.0f);
}

void pitch_cell(GridFrame& g, std::size_t i, const StoredRect& cell) {
  model::ArpStep& s = g.steps[i];
  ImGui::PushID(static_cast<int>(i));
  const ImGuiID id = ImGui::GetID("cell");
  // The three extra ids sit one level below the cell's own, so each step has its own minus, plus
  // and drag remainder.
  ImGui::PushID("cell");
  const ImGuiID minus_id = ImGui::GetID("minus");
  const ImGuiID plus_id = ImGui::GetID("plus");
  const ImGuiID acc_key = ImGui::GetID("acc");
  ImGui::PopID();
  ImGui::PopID();
  // All three areas count as the cell's own, because a press on a sign makes that sign's area
  // active instead of the middle.
  if (painted_here(g, ArpRow::pitch, cell, {id, minus_id, plus_id})) arp_paint(s, ArpRow::pitch, g.paint->value);
  const float third = cell.width() / 3.0f;
  const StoredRect minus{cell.min_x, cell.min_y, cell.min_x + third, cell.max_y};
  const StoredRect plus{cell.max_x - third, cell.min_y, cell.max_x, cell.max_y};
  // The thirds first: the toolkit gives the pointer to the first area that claims it.
  const ButtonResponse bm =
      register_help(minus, fmt::format("Arp step {} pitch -", i + 1), button_behaviour(minus_id, minus));
  const ButtonResponse bp =
      register_help(plus, fmt::format("Arp step {} pitch +", i + 1), button_behaviour(plus_id, plus));
  // The middle's area spans the whole cell, but over the outer thirds the signs have already
  // claimed the pointer, so it answers between them.
  const ButtonResponse b = press_area(id, cell);
  int p = arp_pitch(s);
  // All edits of this frame gather in p, and the step is written once at the end, if p differs
  // from this value.
  const int before = p;
  if (bm.clicked) p = arp_pitch_minus(p);
  if (bp.clicked) p = arp_pitch_plus(p);
  // Works over the whole cell, signs included, since it tests the pointer directly. The hover flag
  // is needed because a press may already have made an item active, and IsWindowHovered would then
  // report false.
  if (pointer_inside(cell) && ImGui::IsMouseClicked(ImGuiMouseButton_Right) &&
      ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem))
    p = arp_pitch_minus(p);
  // Tested after the signs and the right click, so a double-click ends at 0 whatever they did to p
  // in the same frame.
  if (pointer_inside(cell) && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left) &&
      ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem))
    p = 0;
  ImGuiStorage& mem = *ImGui::GetStateStorage();
  // The press frame's pointer jump is no drag; the remainder of an earlier drag is kept.
  if (b.held && !b.clicked) {
    // Screen y grows downwards, so the movement is subtracted to make an upward drag raise the
    // pitch: 3 points up add 3 to the remainder. What does not yet make a step is stored again, so
    // slow drags are not lost.
    const ArpPitchDrag d = arp_pitch_drag(p, mem.GetFloat(acc_key, 0.0f) - ImGui::GetIO().MouseDelta.y);
    p = d.pitch;
    mem.SetFloat(acc_key, d.remainder);
  }
  if (p != before) arp_set_pitch(s, p);
  // A press on any of the three areas starts a paint with the resulting pitch, and a held middle
  // refreshes it each frame, so the neighbours crossed take the latest value.
  if (bm.clicked || bp.clicked || b.clicked || b.held) g.new_paint = Paint{ArpRow::pitch, static_cast<float>(p)};

  const Painter painter = window_painter();
  fill(cell, p != 0 ? toolkit_colour(Slot::accent3, 70) : toolkit_colour(Slot::background_bottom), 3.0f);
  const Colour text = slot_colour(p != 0 ? Slot::text : Slot::text_dim);
  // Zero has a branch of its own because the signed format would print it as "+0".
  if (p != 0)
    paint_text_fmt(painter, kCentreCentre, FontId{9.0f}, text, middle(cell), "{:+}", p);
  else
    paint_text_str(painter, kCentreCentre, "0", FontId{9.0f}, text, middle(cell));
  // Narrow cells drop the two signs to leave room for the number; the outer thirds still take
  // clicks.
  if (cell.width() > 40.0f) {
    paint_text_str(painter, kCentreCentre, "-", FontId{10.0f}, slot_colour(Slot::text_dim), middle(minus));
    paint_text_str(painter, kCentreCentre, "+", FontId{10.0f}, slot_colour(Slot::text_dim), middle(plus));
  }
  if (bm.hovered || bp.hovered)
    g.st.help_line = fmt::format(
        "Step {} pitch {:+}: click - / + (one semitone) \u00b7 drag up / down on the middle \u00b7 double-click = 0",
        i + 1, p);
  else if (b.hovered)
    g.st.help_line = fmt::format(
        "Step {} pitch {:+} semitones (+12 = an octave up) \u00b7 click - / + \u00b7 drag up / down \u00b7 right-click "
        "= down \u00b7 double-click = 0 \u00b7 drag across to paint",
        i + 1, p);
}

// The count shown is the `n` read at the start of the frame, so a click on - or + appears on the
// next one.
void steps_header(const PageCall& c, float x0, float ys, float right, int n) {
  EditorState& st = c.st;
  panel_title("STEPS", x0 + 10.0f, ys + 12.0f);
  if (rect_button({x0 + 56.0f, ys + 3.0f, x0 + 78.0f, ys + 23.0f}, "-", false, slot_colour(Slot::accent1)).clicked)
    arp_step_count_by(st, c.setter, -1);
  paint_text_fmt(window_painter(), kCentreCentre, FontId{12.0f, Family::monospace}, slot_colour(Slot::text),
                 vec(x0 + 96.0f, ys + 13.0f), "{}", n);
  if (rect_button({x0 + 114.0f, ys + 3.0f, x0 + 136.0f, ys + 23.0f}, "+", false, slot_colour(Slot::accent1)).clicked)
    arp_step_count_by(st, c.setter, 1);
  for (std::size_t k = 0; k < kArpPatternButtons.size(); ++k) {
    const float left = x0 + 152.0f + 83.0f * static_cast<float>(k);
    // Stops at the first button that would not fit whole. Each takes 78 points plus a gap of 5, so
    // at right - x0 = 600 five fit: the fifth ends at 562, and a sixth would end at 645, past the
    // limit of 592.
    if (left + 78.0f > right - 8.0f) break;
    const ArpPatternButton& pb = kArpPatternButtons[k];
    if (rect_button({left, ys + 3.0f, left + 78.0f, ys + 23.0f}, pb.label, false, slot_colour(Slot::accent2)).clicked)
      arp_apply_pattern(st, c.setter, pb.pattern);
  }
}

// Runs the row labels first, then the cells row by row, and hands the result on once at the end.
void step_grid(const PageCall& c, float x0, float ys, float yb, float right, ArpSteps& working, int n) {
  EditorState& st = c.st;
  // Taken before any edit, since the call at the end needs the steps as they were beside the
  // edited ones.
  const ArpSteps before = working;
  GridFrame g{st, working, read_paint(), std::nullopt, std::nullopt};
  // Without the shared block no step is marked as playing. A relaxed load is enough because the
  // index is used alone, for the marker, and no other data depends on its order.
  if (st.shared)
    g.playing =
        arp_playing_step(st.shared->published.arp_step.load(std::memory_order_relaxed), arp_transport(st).on, n);
  const GridRows rows = grid_rows(ys, yb);
  const float gx = x0 + 70.0f;
  // Divides by n, so the count must be at least 1. At right - x0 = 880, 16 steps get 50 points
  // each and cells 48 wide, which show the pitch signs; 32 steps get 25 each and hide them.
  const float w = (right - 10.0f - gx) / static_cast<float>(n);

  // The labels come before the cells so that a row reset is already in `working` when its cells
  // are drawn in the same frame.
  for (std::size_t r = 0; r < kArpRowNames.size(); ++r) {
    const StoredRect label{x0 + 4.0f, rows.top[r], x0 + 66.0f, rows.bottom[r]};
    // A prefix of its own keeps the label ids apart from the cell ids, which use the same row
    // numbers.
    ImGui::PushID("arprowlab");
    ImGui::PushID(static_cast<int>(r));
    const ImGuiID lid = ImGui::GetID("label");
    ImGui::PopID();
    ImGui::PopID();
    const ButtonResponse b =
        register_help(label, fmt::format("Arp {} row reset", kArpRowNames[r]), button_behaviour(lid, label));
    paint_text_str(window_painter(), kLeftCentre, kArpRowNames[r], FontId{9.5f},
                   slot_colour(b.hovered ? Slot::text : Slot::text_dim),
                   vec(x0 + 10.0f, (label.min_y + label.max_y) * 0.5f));
    if (b.hovered) st.help_line = std::string(kArpRowResetHelp[r]);
    if (b.clicked) arp_reset_row(working, static_cast<ArpRow>(r));
  }

  for (std::size_t r = 0; r < kArpRowNames.size(); ++r) {
    const auto row = static_cast<ArpRow>(r);
    ImGui::PushID("arpcell");
    ImGui::PushID(static_cast<int>(r));
    for (int i = 0; i < n; ++i) {
      const float fi = static_cast<float>(i);
      // One point is taken off each side, leaving a gap of 2 between neighbours where a paint
      // touches neither.
      const StoredRect cell{gx + fi * w + 1.0f, rows.top[r], gx + (fi + 1.0f) * w - 1.0f, rows.bottom[r]};
      const auto k = static_cast<std::size_t>(i);
      switch (row) {
        case ArpRow::level:
          level_cell(g, k, cell);
          break;
        case ArpRow::pitch:
          pitch_cell(g, k, cell);
          break;
        default:
          switch_cell(g, row, k, cell);
          break;
      }
    }
    ImGui::PopID();
    ImGui::PopID();
  }
  // Runs after the IDs are popped, at the same depth as read_paint above. The cells of this frame
  // used the gesture as it stood at the start, so a new press reaches other cells from the next
  // frame.
  store_paint(g.new_paint);
  arp_write_back(st, working, before);
}

// ---- NOTE FEEL ----

void note_feel_area(const PageCall& c, float x0, float yb, float right, float bottom) {
  EditorState& st = c.st;
  paint_text_str(window_painter(), kLeftCentre, "NOTE FEEL", FontId{10.5f}, slot_colour(Slot::accent1),
                 vec(x0 + 4.0f, yb + 26.0f));
  if (pointer_inside({x0, yb + 14.0f, x0 + 66.0f, yb + 54.0f}))
    st.help_line =
        "NOTE FEEL: changes only how each arp note holds and slides (gate, glide, attack / decay / sustain / release, "
        "and which steps slide). Your pattern, chords and walk stay. Whole arp styles are in PRESETS at the top of "
        "this section.";
  ImGuiStorage& mem = *ImGui::GetStateStorage();
  const ImGuiID page_key = ImGui::GetID("arpfeelpage");
  // The page last shown comes from ImGui's storage, 0 the first time, and goes in with the strip's
  // present size, so the layout follows a resized window.
  NoteFeelGrid grid = note_feel_grid(right - x0, bottom - yb, mem.GetInt(page_key, 0));
  if (grid.pages > 1) {
    // Adding the page count before the remainder keeps the result from going negative: with 3
    // pages, going back from page 0 gives 2.
    if (rect_button({x0 + 4.0f, yb + 42.0f, x0 + 22.0f, yb + 60.0f}, "<", false, slot_colour(Slot::accent1)).clicked)
      grid.page = (grid.page + grid.pages - 1) % grid.pages;
    if (rect_button({x0 + 46.0f, yb + 42.0f, x0 + 64.0f, yb + 60.0f}, ">", false, slot_colour(Slot::accent1)).clicked)
      grid.page = (grid.page + 1) % grid.pages;
    paint_text_fmt(window_painter(), kCentreCentre, FontId{10.0f}, slot_colour(Slot::text_dim),
                   vec(x0 + 34.0f, yb + 51.0f), "{}/{}", grid.page + 1, grid.pages);
  }
  // Stored after the arrows have acted, and the buttons below use the same value, so a page turn
  // shows in the same frame.
  mem.SetInt(page_key, grid.page);
  const auto presets = note_feel_presets();
  for (int j = 0; j < grid.per_page; ++j) {
    const int k = grid.page * grid.per_page + j;
    // The last page may be only partly filled.
    if (k >= static_cast<int>(presets.size())) break;
    const NoteFeelPreset& preset = presets[static_cast<std::size_t>(k)];
    // Columns are 137 apart and rows 26, for buttons of 132 by 22. With 4 columns, j = 5 lands in
    // column 1 of row 1, at x0 + 207 and yb + 42.
    const float x = x0 + 70.0f + static_cast<float>(j % grid.columns) * 137.0f;
    const float y = yb + 16.0f + static_cast<float>(j / grid.columns) * 26.0f;
    const StoredRect r{x, y, x + 132.0f, y + 22.0f};
    const ButtonResponse b = rect_button(r, preset.name, false, slot_colour(Slot::accent1));
    if (b.hovered) st.help_line = note_feel_hover(preset);
    if (b.clicked) apply_note_feel(st, c.setter, preset);
  }
}

}  // namespace

// Draws a caption with a value picker beside it, and gives the cell its MIDI learn, context menu,
// modulation badges and help line. The chosen entry is applied last, after all of them have seen
// the parameter as it was drawn.
void arp_labelled_picker(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& p, std::string_view label,
                         float label_width, const StoredRect& cell, std::string_view help) {
  const FrameEntries& e = frame_entries(st);
  paint_text_str(window_painter(), kLeftCentre, label, FontId{10.0f}, slot_colour(Slot::text_dim),
                 vec(cell.min_x, (cell.min_y + cell.max_y) * 0.5f));
  const std::vector<std::string> names = arp_picker_entries(p);
  const std::size_t index = arp_picker_index(p, names.size());
  // An empty list shows blank text; indexing it would read past its end.
  const std::string_view shown = names.empty() ? std::string_view() : std::string_view(names[index]);
  // The parameter's address serves as the id, which keeps the pickers on the page apart although
  // they share this code.
  ImGui::PushID(&p);
  const PickerResult r = value_picker({cell.min_x + label_width, cell.min_y, cell.max_x, cell.max_y}, shown, names,
                                      index, slot_colour(Slot::accent1));
  ImGui::PopID();
  e.midi_learn_hook(st, p, r.field, cell);
  // Covers the caption and the rest of the cell. A right press on the field itself has already
  // gone to the hook above in its response, so it is left out here.
  if (!r.field.secondary_clicked) open_menu_on_right_press(st, p, cell);
  e.mod_badges(st, p, cell);
  if (pointer_inside(cell)) st.help_line = fmt::format("{} \u00b7 click the value for the full list", help);
  if (r.changed) arp_pick(st, setter, p, r.index);
}

// Lit while the plain value is above 0.5. The click is handled after the drawing, so the new state
// shows on the next frame.
void arp_toggle_button(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const StoredRect& r,
                       std::string_view label, std::string_view help) {
  const ButtonResponse b = rect_button(r, label, p.plain() > 0.5, slot_colour(Slot::accent2));
  frame_entries(st).midi_learn_hook(st, p, b, r);
  if (b.clicked) arp_toggle(st, setter, p);
  if (pointer_inside(r)) st.help_line = std::string(help);
}

void feel_knob_row(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& area) {
  struct Knob {
    std::string_view label;
    ParamRef id;
    Slot colour;
  };
  static constexpr std::array<Knob, 5> kKnobs{{{"Gate", "arpgat", Slot::accent2},
                                               {"Swing", "arpsw", Slot::accent2},
                                               {"Glide", "arpgli", Slot::accent3},
                                               {"Spread", "arpspr", Slot::accent1},
                                               {"Character", "arpfmt", Slot::accent3}}};
  constexpr float kScale = 0.72f;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(10.0f, 0.0f));
  // Centres the row in the area: a scaled knob counts as 74.88 high, so an area of 90 puts it 7.56
  // down. In a lower area it starts at the top edge and not above it.
  const float top = area.min_y + std::max((area.height() - 104.0f * kScale) * 0.5f, 0.0f);
  bool first = true;
  for (const Knob& k : kKnobs) {
    ctclap::Param* p = param_by_id(st, k.id);
    // A missing parameter is skipped before SameLine, so it leaves no gap, and `first` keeps
    // SameLine from being called before the first knob really drawn.
    if (p == nullptr) continue;
    if (!first) ImGui::SameLine();
    first = false;
    // SameLine has set x; only y is put back to the common top edge.
    ImGui::SetCursorScreenPos(vec(ImGui::GetCursorScreenPos().x, top));
    sync_knob(setter, st, *p, k.label, kScale, slot_colour(k.colour));
  }
  ImGui::PopStyleVar();
}

// Places each caption and its knob by hand from left to right, with x carrying the position.
// Captions are measured, so their length sets the spacing.
void shape_knob_row(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& area) {
  struct Knob {
    std::string_view caption;
    ParamRef id;
    float size;
    Slot colour;
  };
  static constexpr std::array<Knob, 7> kKnobs{{{"ATK", "arpatk", 54, Slot::accent2},
                                               {"DEC", "arpdec", 58, Slot::accent2},
                                               {"SUS", "arpsus", 50, Slot::accent2},
                                               {"REL", "arprel", 58, Slot::accent2},
                                               {"TONE", "arptone", 52, Slot::accent2},
                                               {"S-PASS", "arpsib", 50, Slot::accent2},
                                               {"GUARD", "arpgrd", 48, Slot::accent1}}};
  // GUARD only matters while the voice steers the walk (the Adaptive direction).
  const ctclap::Param* dir = param_by_id(st, "arpdir");
  // Rounds the plain value, a floating-point number, before comparing it. Without the direction
  // parameter the answer is false and GUARD stays hidden.
  const bool adaptive = dir != nullptr && std::lround(dir->plain()) == 13;
  const float top = area.min_y + std::max((area.height() - 24.0f) * 0.5f, 0.0f);
  float x = area.min_x;
  for (const Knob& k : kKnobs) {
    // Skipped before x advances, so hiding it leaves no hole.
    if (k.id == ParamRef("arpgrd") && !adaptive) continue;
    ctclap::Param* p = param_by_id(st, k.id);
    if (p == nullptr) continue;
    const float cw = text_width(k.caption, FontId{9.5f});
    paint_text_str(window_painter(), kLeftCentre, k.caption, FontId{9.5f}, slot_colour(Slot::text_dim),
                   vec(x, top + 12.0f));
    x += cw + 4.0f;
    ImGui::SetCursorScreenPos(vec(x, top));
    knob(setter, st, *p, slot_colour(k.colour), k.size);
    // The next caption starts 8 points after this knob, and the knob itself began 4 after its
    // caption.
    x += k.size + 8.0f;
  }
}

// Lays out and runs the whole page for one frame. An empty rectangle returns before anything is
// pushed, so the ID stack stays balanced.
void arp_notes_page(const PageCall& c) {
  const StoredRect& r = c.rect;
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  EditorState& st = c.st;
  ctclap::ParamSetter& setter = c.setter;
  const float x0 = r.min_x, y0 = r.min_y, right = r.max_x, bottom = r.max_y;
  // Everything the page keeps in ImGui's storage, such as the paint gesture and the NOTE FEEL
  // page, is keyed below this id.
  ImGui::PushID("arp_page");

  // Read once: a change made by a control shows from the next frame.
  const ArpSource source = arp_source(st);
  const std::optional<ArpSteps> stored = st.read_field<ArpSteps>("arp-grid");
  const int n = arp_step_count(st);
  // With no stored steps the status line is worked out from the default ones.
  const ArpStatusInputs status = arp_status_inputs(st, stored ? *stored : arp_default_steps());

  const float ys = y0 + 238.0f;
  // Leaves 92 points at the bottom for NOTE FEEL but keeps the grid at least 150 high. At a page
  // height of 600 the grid ends at y0 + 508; at 400 it ends at y0 + 388, not 308, and the strip
  // below has 12 points left.
  const float yb = std::max(bottom - 92.0f, y0 + 388.0f);
  panel_back({x0, y0, x0 + 418.0f, y0 + 92.0f});
  panel_back({x0 + 428.0f, y0, right, y0 + 92.0f});
  panel_back({x0, y0 + 100.0f, right, y0 + 192.0f});
  panel_back({x0, y0 + 198.0f, right, y0 + 232.0f});
  panel_back({x0, ys, right, yb});
  panel_title("NOTES", x0 + 10.0f, y0 + 11.0f);
  panel_title("PLAY", x0 + 438.0f, y0 + 11.0f);
  panel_title("FEEL", x0 + 10.0f, y0 + 111.0f);
  panel_title("SHAPE", x0 + 10.0f, y0 + 215.0f);

  notes_panel(setter, st, source, x0, y0);
  play_panel(setter, st, x0, y0, right);

  // The knobs' child area stops left of the transport buttons, which it would hide from the pointer.
  const StoredRect feel{x0 + 60.0f, y0 + 102.0f, std::min(right - 8.0f, right - 232.0f), y0 + 192.0f};
  child_area("arp_feel", feel, [&] { feel_knob_row(setter, st, feel); });
  transport_buttons(c, y0, right);
  status_area(st, status, x0, y0, right);

  picker_at(setter, st, kArpEnginePicker, x0, y0);
  const ctclap::Param* engine = param_by_id(st, "arpeng");
  // Engine value 1 adds the hold toggle, and the shape knobs then start 72 points further right to
  // make room. A missing engine parameter counts as any other engine.
  const bool chop = engine != nullptr && std::lround(engine->plain()) == 1;
  if (chop) toggle_at(setter, st, kArpHoldToggle, x0, y0);
  const StoredRect shape{x0 + (chop ? 312.0f : 240.0f), y0 + 203.0f, right - 6.0f, y0 + 232.0f};
  child_area("arp_shape", shape, [&] { shape_knob_row(setter, st, shape); });

  // Built from the steps read at the top of the frame; the cells change this copy and step_grid
  // hands it on.
  ArpSteps working = arp_working_steps(stored);
  steps_header(c, x0, ys, right, n);
  step_grid(c, x0, ys, yb, right, working, n);
  note_feel_area(c, x0, yb, right, bottom);

  ImGui::PopID();
  // All controls were placed at absolute positions, so the cursor goes back to the corner and one
  // empty item of the page's width, down to the grid's end, tells the parent window how much room
  // was used.
  ImGui::SetCursorScreenPos(vec(x0, y0));
  ImGui::Dummy(vec(r.width(), std::max(yb - y0, 0.0f)));
  // Takes the later of the two times, so a longer animation already requested is not cut short.
  st.anim_until[0] = std::max(st.anim_until[0], c.frame.time() + kRepaintSeconds);
}

}  // namespace kavo::editor
