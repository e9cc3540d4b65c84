/*
 * Draws the page of the four doubles and turns mouse gestures into parameter edits. The page
 * function splits its rectangle into three panels above a table, draws them in turn, and ends with
 * the front/back follow and the mirror, which must come after the edits of the frame. Values are
 * read again from the parameters in each frame; the panels share only the selected voice, kept in
 * the page state. Drags run through begin, set and end on the setter with one undo step at their
 * start, while clicks write once through set_plain.
 */
#include "kavo/editor/pages/space/doubler_page.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/core_shared.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/builders/plots.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/space/doubler_rules.h"
#include "kavo/editor/pages/space/doubler_state.h"
#include "kavo/editor/pages/space/room_view.h"
#include "kavo/editor/pages/space/space_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }
ImVec2 vec(ViewPoint p) { return ImVec2(p.x, p.y); }

// Takes a voice index from 0, whereas the elements are numbered from 1. The result can be null, so
// callers test it or pass it on to code that does.
ctclap::Param* voice(const EditorState& st, ElementRef base, std::size_t v) {
  return param_by_id(st, ParamRef::element(base, static_cast<std::int32_t>(v + 1)));
}

bool is_on(const ctclap::Param* p) { return p != nullptr && p->plain() >= 0.5; }

// A missing parameter or a value that is not finite reads as 0, which keeps NaN out of the drawing
// coordinates.
double plain(const ctclap::Param* p) {
  const double v = p != nullptr ? p->plain() : 0.0;
  return std::isfinite(v) ? v : 0.0;
}

// For single writes such as clicks and double-clicks. A running drag uses set_during_drag instead,
// since its gesture is already open.
void set_plain(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, double value) {
  set_param_normalized(st, setter, p, static_cast<float>(plain_to_normalized(p, value)));
}

// Expects that setter.begin was called when the drag started and that setter.end follows when it
// stops.
void set_during_drag(ctclap::ParamSetter& setter, ctclap::Param& p, double value) {
  setter.set_normalized(p, std::clamp(plain_to_normalized(p, value), 0.0, 1.0));
}

// The limit of 3 keeps the stored number usable as an index into the four voices.
std::size_t selected(const EditorState& st) {
  return std::min<std::size_t>(page_state<DoublerPageState>(st).selected_doubler_voice, 3);
}

// Whether the user acts on the editor this frame: only then may the page move one parameter
// because another moved, so automation and preset loads sound the same whatever page is shown.
bool user_acting(const EditorState& st) {
  // A held button covers drags, the wheel covers turning a knob by scrolling, and Enter or an open
  // value entry covers typed values. The false argument ignores key repeat, so a held Enter counts
  // only in the frame it goes down.
  const ImGuiIO& io = ImGui::GetIO();
  const bool held = io.MouseDown[0] || io.MouseDown[1] || io.MouseDown[2];
  const bool enter = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                     ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
  return held || io.MouseWheel != 0.0f || io.MouseWheelH != 0.0f || enter || st.value_entry.has_value();
}

struct Layout {
  StoredRect room, field, cut, table;
};

Layout layout(const StoredRect& r) {
  // Three equal columns with two gaps of 12. For a width of 624 each is 200 wide, and they start
  // at 0, 212 and 424 from the left edge.
  const float w = (r.width() - 24.0f) / 3.0f;
  Layout l;
  l.room = {r.min_x, r.min_y, r.min_x + w, r.min_y + 196.0f};
  l.field = {l.room.max_x + 12.0f, r.min_y, l.room.max_x + 12.0f + w, r.min_y + 196.0f};
  l.cut = {l.field.max_x + 12.0f, r.min_y, l.field.max_x + 12.0f + w, r.min_y + 196.0f};
  // The top panels are fixed at 196 high and the table gets what is left, so on a low page this
  // rectangle can be empty or upside down; doubler_page tests for that before drawing it.
  l.table = {r.min_x, r.min_y + 208.0f, r.max_x, r.max_y};
  return l;
}

// ---- panel 1: the room with its rows and MIRROR ----

void room_panel(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& p) {
  const std::array<PlacementDot, 4> dots = doubler_dots(st);
  const std::size_t shape = clamped_choice(plain(param_by_id(st, "droom")), kRoomShapeCount);
  if (const auto a = room_view(p, "dbl", dots, selected(st), "DRY", shape)) {
    // The voice is brought into 0 to 3 before it serves as an index, then selected, so the other
    // panels drawn later in this frame already highlight it.
    const auto v = static_cast<std::size_t>(std::clamp(a->voice, 0, 3));
    page_state<DoublerPageState>(st).selected_doubler_voice = static_cast<std::uint8_t>(v);
    const RoomVoice rv{voice(st, "von", v),   voice(st, "vpan", v), voice(st, "vgain", v),
                       voice(st, "vback", v), voice(st, "vfb", v),  voice(st, "vz", v)};
    apply_room_action(setter, st, *a, rv);
  }

  const float w = p.width();
  if (ctclap::Param* d3 = param_by_id(st, "dbl3d")) {
    room_3d_switch(setter, st, *d3, {p.min_x + 6.0f, p.min_y + 6.0f, p.min_x + 64.0f, p.min_y + 26.0f});
  }
  // The cast gives null for a missing parameter as well as for one of another type, and the row is
  // then left out.
  auto* room = dynamic_cast<ctclap::IntParam*>(param_by_id(st, "droom"));
  ctclap::Param* size = param_by_id(st, "drsize");
  if (room != nullptr && size != nullptr) {
    // The row fits between the 3D switch, which ends at 64, and MIRROR, which starts 68 from the
    // right edge, with 4 free on either side.
    room_row(setter, st, *room, *size, {p.min_x + 68.0f, p.min_y + 6.0f, p.min_x + w - 72.0f, p.min_y + 26.0f});
  }
  auto* motion = dynamic_cast<ctclap::IntParam*>(param_by_id(st, "dmotion"));
  auto* rate = dynamic_cast<ctclap::IntParam*>(param_by_id(st, "dmrate"));
  if (motion != nullptr && rate != nullptr) {
    motion_row(setter, st, *motion, *rate, nullptr,
               {p.min_x + 6.0f, p.min_y + 29.0f, p.min_x + w - 6.0f, p.min_y + 47.0f});
  }
}

// MIRROR; true when it was clicked this frame.
bool mirror_button(EditorState& st, const StoredRect& p) {
  // Read before the click is handled, so in the frame of the click the button and its help still
  // show the old state.
  const bool on = doubler_mirror_on(st);
  const StoredRect r{p.max_x - 68.0f, p.min_y + 6.0f, p.max_x - 6.0f, p.min_y + 26.0f};
  const ButtonResponse b = rect_button(r, "MIRROR", on, slot_colour(Slot::accent3));
  if (b.hovered) st.help_line = mirror_help(on);
  // The switch is an editor field and not a parameter. The page uses the returned click to take a
  // fresh snapshot instead of mirroring.
  if (b.clicked) st.edit_field<bool>("dbl-mirror", [](bool& m) { m = !m; });
  return b.clicked;
}

// ---- panel 2: DETUNE · DELAY ----

void detune_delay_panel(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& p) {
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const Painter painter = window_painter();
  dl.AddRectFilled(vec(p.min_x, p.min_y), vec(p.max_x, p.max_y), toolkit_colour(Slot::screens), 10.0f);
  const DetuneDelayField f = detune_delay_field(p);
  const FontId small{8.5f};
  const Colour dim = slot_colour(Slot::text_dim);
  // Six lines mark 0 to 100 ms in steps of 20: k = 3 stands at 60% of the width and is labelled
  // 60.
  for (int k = 0; k <= 5; ++k) {
    const float x = f.x0 + static_cast<float>(k) * f.width() / 5.0f;
    dl.AddLine(vec(x, f.y0), vec(x, f.y1), toolkit_colour(Slot::edges, 70), 1.0f);
    paint_text_fmt(painter, kCentreCentre, small, dim, vec(x, f.y1 + 9.0f), "{}", k * 20);
  }
  dl.AddLine(vec(f.x0, f.ym()), vec(f.x1, f.ym()), toolkit_colour(Slot::edges, 140), 1.0f);
  paint_text_str(painter, kLeftCentre, "DETUNE \u00b1100c  \u00b7  DELAY ms", small, dim,
                 vec(f.x0 + 2.0f, f.y0 - 8.0f));

  const ImGuiIO& io = ImGui::GetIO();
  for (std::size_t k = 0; k < 4; ++k) {
    ctclap::Param* del = voice(st, "vdel", k);
    ctclap::Param* det = voice(st, "vdet", k);
    // A dot needs both of its coordinates, so a voice that lacks either parameter is skipped.
    if (del == nullptr || det == nullptr) continue;
    const ViewPoint at = f.point(plain(del), plain(det));
    // A voice that is off turns grey but can still be selected and dragged.
    const Colour c = is_on(voice(st, "von", k)) ? doubler_voice_colour(k) : dim;
    // The halo is painted before the dot so that it lies beneath it.
    if (k == selected(st)) dl.AddCircleFilled(vec(at), 14.0f, imgui_colour(c, 50), 24);
    dl.AddCircleFilled(vec(at), 9.0f, imgui_colour(c), 24);
    paint_text_fmt(painter, kCentreCentre, FontId{9.0f}, slot_colour(Slot::screens), vec(at), "{}", k + 1);

    // The pushed name keeps these plain number ids apart from other numbers used in the same
    // window. It can be popped at once, because knob_interact is given the finished id.
    ImGui::PushID("dd");
    const ImGuiID id = ImGui::GetCurrentWindow()->GetID(static_cast<int>(k));
    ImGui::PopID();
    const KnobResponse r = knob_interact(st, id, {at.x - 12.0f, at.y - 12.0f, at.x + 12.0f, at.y + 12.0f});
    if (r.hovered) st.help_line = detune_delay_help(k);
    // One undo step covers the whole drag. Both gestures are opened together, since a single drag
    // moves delay and detune at once.
    if (r.drag_started) {
      page_state<DoublerPageState>(st).selected_doubler_voice = static_cast<std::uint8_t>(k);
      record_history_step(st);
      setter.begin(*del);
      setter.begin(*det);
    }
    if (r.dragged) {
      // The values come from the pointer's absolute position, so the dot's centre goes to the
      // pointer. Outside the field they are held at the limits, and the dot stays on the edge.
      const auto [d, t] = f.values_at({io.MousePos.x, io.MousePos.y});
      set_during_drag(setter, *del, d);
      set_during_drag(setter, *det, t);
    }
    // Each begin above needs its end here, otherwise the gesture would stay open for the host.
    if (r.drag_stopped) {
      setter.end(*del);
      setter.end(*det);
    }
    if (r.clicked) page_state<DoublerPageState>(st).selected_doubler_voice = static_cast<std::uint8_t>(k);
    if (r.double_clicked) {
      // Recorded once before both writes, so one undo brings back delay and detune together.
      record_history_step(st);
      set_plain(setter, st, *del, preset_value(st, *del));
      set_plain(setter, st, *det, preset_value(st, *det));
    }
  }
}

// ---- panel 3: the cut filter over the live spectrum ----

void spectrum(ImDrawList& dl, const EditorState& st, const CutFilterView& v, const dsp::CutFilterShape& shape) {
  // Without analysis data the panel still shows the filter curve and its handles.
  if (!st.shared || !st.shared->analysis) return;
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  const std::array<float, kSpectrumPoints> freqs = spectrum_frequencies();
  // A rate that is not finite or lies below 8000 is replaced by 8000 in the call below, so a value
  // of 0 cannot reach the frequency calculation.
  const float rate = a.sample_rate.load(std::memory_order_relaxed);
  const std::vector<float> levels = smooth_curve_points(a.eq_ring, a.eq_ring_pos.load(std::memory_order_relaxed), 2048,
                                                        freqs, std::isfinite(rate) ? std::max(rate, 8000.0f) : 8000.0f);
  const std::vector<SpectrumColumn> cols = cut_spectrum(v, levels, shape);
  const ImU32 dry = toolkit_colour(Slot::text_dim, 45);
  const ImU32 kept = toolkit_colour(Slot::accent1, 70);
  // Starting at 1 pairs each column with the one to its left and also copes with an empty list,
  // where size() - 1 would wrap round. Both shapes reach down to the bottom edge, and the kept
  // part is painted over the dry one.
  for (std::size_t i = 1; i < cols.size(); ++i) {
    const SpectrumColumn& l = cols[i - 1];
    const SpectrumColumn& r = cols[i];
    dl.AddQuadFilled(vec(l.x, l.y_dry), vec(r.x, r.y_dry), vec(r.x, v.y1), vec(l.x, v.y1), dry);
    dl.AddQuadFilled(vec(l.x, l.y_kept), vec(r.x, r.y_kept), vec(r.x, v.y1), vec(l.x, v.y1), kept);
  }
}

void cut_handle(ctclap::ParamSetter& setter, EditorState& st, const CutFilterView& v, ctclap::Param& p,
                std::string_view letter) {
  // The floor of 1 Hz keeps the logarithm in x_of finite when the value reads as 0. The height is
  // the 0 dB line of the view: y_of(0) gives 12 / 60 = 0.2 of hc below yt.
  const ImVec2 at = vec(v.x_of(static_cast<float>(std::max(plain(&p), 1.0))), v.yt + 0.2f * v.hc);
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddCircleFilled(at, 10.0f, toolkit_colour(Slot::knob), 24);
  dl.AddCircle(at, 10.0f, toolkit_colour(Slot::text), 24, 2.0f);
  paint_text_str(window_painter(), kCentreCentre, letter, FontId{10.0f}, slot_colour(Slot::text), at);

  ImGui::PushID("dflt");
  // The id is made from a begin and end pointer because a string_view need not end in a zero.
  const ImGuiID id = ImGui::GetID(letter.data(), letter.data() + letter.size());
  ImGui::PopID();
  const KnobResponse r = knob_interact(st, id, {at.x - 12.0f, at.y - 12.0f, at.x + 12.0f, at.y + 12.0f});
  if (r.hovered) st.help_line = fmt::format("{} \u00b7 drag left/right", p.name());
  if (r.drag_started) {
    record_history_step(st);
    setter.begin(p);
  }
  // Only the horizontal position counts. freq_at keeps the result within 20 Hz to 20 kHz, and
  // set_during_drag then limits it to the parameter's own range.
  if (r.dragged) set_during_drag(setter, p, v.freq_at(ImGui::GetIO().MousePos.x));
  if (r.drag_stopped) setter.end(p);
}

void cut_panel(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& p) {
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const Painter painter = window_painter();
  dl.AddRectFilled(vec(p.min_x, p.min_y), vec(p.max_x, p.max_y), toolkit_colour(Slot::screens), 10.0f);
  const CutFilterView v = cut_filter_view(p);
  const dsp::CutFilterShape shape = doubler_cut_shape(st);
  // The spectrum is painted first, so the curve, the labels and the handles lie over it.
  spectrum(dl, st, v, shape);

  // 121 points make 120 equal steps from the left to the right edge. The scale is logarithmic, so
  // the middle point, i = 60, is about 632 Hz and not 10 kHz.
  std::array<ImVec2, 121> line{};
  for (std::size_t i = 0; i < line.size(); ++i) {
    const float x = v.x0 + static_cast<float>(i) * v.width() / 120.0f;
    line[i] = vec(x, v.y_of(cut_gain_db(shape, v.freq_at(x))));
  }
  dl.AddPolyline(line.data(), static_cast<int>(line.size()), toolkit_colour(Slot::accent1), ImDrawFlags_None, 2.0f);

  const FontId small{8.5f};
  const Colour dim = slot_colour(Slot::text_dim);
  paint_text_str(painter, kRightCentre, "bright = kept \u00b7 dim = cut", small, dim, vec(v.x1, p.min_y + 20.0f));
  constexpr std::array<std::pair<float, std::string_view>, 4> kLabels{
      {{62.0f, "62"}, {250.0f, "250"}, {1000.0f, "1k"}, {4000.0f, "4k"}}};
  // x_of places the labels on the same scale as the curve: 1 kHz falls at about 57% of the width.
  for (const auto& [hz, text] : kLabels)
    paint_text_str(painter, kCentreCentre, text, small, dim, vec(v.x_of(hz), v.y1 + 9.0f));

  if (ctclap::Param* lc = param_by_id(st, "dbllc")) cut_handle(setter, st, v, *lc, "L");
  if (ctclap::Param* hc = param_by_id(st, "dblhc")) cut_handle(setter, st, v, *hc, "H");
}

// ---- the voice table ----

StoredRect take(float width, float height) {
  // Has to be read before the Dummy, which moves the cursor on.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy(vec(width, height));
  return {at.x, at.y, at.x + width, at.y + height};
}

void header_caption(std::string_view text) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const FontId font{10.0f};
  paint_text_str(window_painter(), kLeftCentre, text, font, slot_colour(Slot::text_dim), vec(at.x, at.y + 7.0f));
  // Measured in the font it was painted in, so the next caption starts right after this text plus
  // the gap that the header gives.
  ImGui::Dummy(vec(text_width(text, font), 14.0f));
}

void delay_header_cell(EditorState& st, const StoredRect& r) {
  // Taken once at the top, so the cell shows one mode throughout the frame, even when the click
  // below switches it.
  const bool synced = doubler_delays_synced(st);
  const ButtonResponse b = register_help(r, "Delay ms / notes", button_behaviour(ImGui::GetID("dbldelaymode"), r));
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  if (synced) {
    dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::accent2, 120), 4.0f);
  } else if (b.hovered) {
    dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::edges, 80), 4.0f);
  }
  paint_text_str(window_painter(), kCentreCentre, synced ? "DELAY \u00b7 SYNC" : "DELAY \u00b7 MS", FontId{9.5f},
                 synced ? Colour{0, 0, 0, 255} : slot_colour(Slot::text_dim),
                 vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f));
  if (b.hovered) st.help_line = kDelayHeaderHelp;
  if (b.clicked) switch_doubler_delay_mode(st);
}

void voice_table_header(EditorState& st) {
  bool first = true;
  // Captions sit above their knobs only while the widths in this list agree with those used in
  // voice_row. A cell without a caption still takes its width.
  for (const HeaderCell& cell : kDoublerHeader) {
    if (!first) ImGui::SameLine();
    first = false;
    const StoredRect r = take(cell.width, 14.0f);
    if (cell.caption == "DELAY") {
      delay_header_cell(st, r);
    } else if (!cell.caption.empty()) {
      paint_text_str(window_painter(), kCentreCentre, cell.caption, FontId{10.0f}, slot_colour(Slot::text_dim),
                     vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f));
    }
  }
  // The same gap of 12 that the rows leave before their cut filter controls.
  ImGui::SameLine(0.0f, 12.0f);
  header_caption("LOW CUT");
  ImGui::SameLine(0.0f, 24.0f);
  header_caption("HIGH CUT");
}

void on_off_button(ctclap::ParamSetter& setter, EditorState& st, std::size_t v, Colour c) {
  // The space is taken before the parameter is looked up, so a missing one leaves a gap and the
  // row stays aligned. lock_button and slope_button do the same.
  const StoredRect r = take(48.0f, 24.0f);
  ctclap::Param* on = voice(st, "von", v);
  if (on == nullptr) return;
  const ButtonResponse b = button_behaviour(ImGui::GetID("von"), r);
  frame_entries(st).midi_learn_hook(st, *on, b, r);
  const bool lit = is_on(on);
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const ImU32 fill = lit ? imgui_colour(c) : toolkit_colour(b.hovered ? Slot::hover : Slot::panels_raised);
  dl.AddRectFilled(vec(r.min_x + 1.0f, r.min_y + 1.0f), vec(r.max_x - 1.0f, r.max_y - 1.0f), fill, 12.0f);
  // The selected voice gets a thicker outline in the text colour; the others are outlined in their
  // own colour, which still marks them when they are off.
  if (v == selected(st)) {
    dl.AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::text), 12.0f, 0, 2.0f);
  } else {
    dl.AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), imgui_colour(c), 12.0f, 0, 1.0f);
  }
  // Voice index 1 reads "2 ON" or "2 OFF", shrunk if needed to leave 3 free on each side.
  paint_text_shrunk(window_painter(), kCentreCentre, fmt::format("{} {}", v + 1, lit ? "ON" : "OFF"), FontId{10.5f},
                    slot_colour(lit ? Slot::screens : Slot::text),
                    vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f), r.width() - 6.0f);
  if (b.hovered) st.help_line = voice_switch_help(v, lit);
  if (!b.clicked) return;
  page_state<DoublerPageState>(st).selected_doubler_voice = static_cast<std::uint8_t>(v);
  record_history_step(st);
  // lit is the state from before the click, so writing its opposite toggles the voice.
  set_plain(setter, st, *on, lit ? 0.0 : 1.0);
}

// A lock takes effect in mirror_doubler_pairs, which leaves out a pair as soon as either of its
// voices is locked.
void lock_button(ctclap::ParamSetter& setter, EditorState& st, std::size_t v) {
  const StoredRect r = take(20.0f, 24.0f);
  ctclap::Param* lock = voice(st, "vlock", v);
  if (lock == nullptr) return;
  const ButtonResponse b = button_behaviour(ImGui::GetID("vlock"), r);
  frame_entries(st).midi_learn_hook(st, *lock, b, r);
  const bool locked = is_on(lock);
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  const ImU32 fill =
      locked ? toolkit_colour(Slot::highlight, 70) : toolkit_colour(b.hovered ? Slot::hover : Slot::panels_raised);
  dl.AddRectFilled(vec(r.min_x + 1.0f, r.min_y + 1.0f), vec(r.max_x - 1.0f, r.max_y - 1.0f), fill, 5.0f);
  padlock_icon(dl, vec((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f),
               slot_colour(locked ? Slot::highlight : Slot::text_dim));
  if (b.hovered) st.help_line = voice_lock_help(v, locked);
  // A lock is no sound change: no undo step.
  if (b.clicked) set_plain(setter, st, *lock, locked ? 0.0 : 1.0);
}

void slope_button(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, std::string_view cut) {
  const StoredRect r = take(70.0f, 24.0f);
  ctclap::Param* p = param_by_id(st, id);
  if (p == nullptr) return;
  const std::size_t slope = clamped_slope(p->plain());
  // The parameter's id doubles as the button's id, which keeps the two slope buttons of one row
  // apart. The button is lit for each slope above the gentlest.
  const ButtonResponse b = themed_button(ImGui::GetID(id.id().data(), id.id().data() + id.id().size()), r,
                                         slope_caption(slope), slope > 0, slot_colour(Slot::accent1));
  frame_entries(st).midi_learn_hook(st, *p, b, r);
  if (b.hovered) st.help_line = slope_help(cut, slope);
  if (!b.clicked) return;
  record_history_step(st);
  set_plain(setter, st, *p, static_cast<double>(next_slope(slope)));
}

void table_knob(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param* p, Colour c, float width, bool integer,
                float gap = -1.0f) {
  // Called before anything is drawn, so an item of the same row must come before this cell. A gap
  // of -1 stands for the style's normal spacing.
  ImGui::SameLine(0.0f, gap);
  if (p == nullptr) {
    // A blank of the same width keeps the later columns under their captions.
    ImGui::Dummy(vec(width, 24.0f));
    return;
  }
  ImGui::PushID(p);
  if (integer) {
    knob_int(setter, st, *p, c, width);
  } else {
    knob(setter, st, *p, c, width);
  }
  ImGui::PopID();
}

void voice_row(ctclap::ParamSetter& setter, EditorState& st, std::size_t v) {
  const Colour c = doubler_voice_colour(v);
  // The four rows use the same names for their buttons, such as "von", so the voice index has to
  // be in the id.
  ImGui::PushID(static_cast<int>(v));
  on_off_button(setter, st, v, c);
  ImGui::SameLine();
  lock_button(setter, st, v);
  struct KnobCell {
    ElementRef base;
    float width;
    bool integer;
  };
  // The order here is the order of the columns, so a change needs the same change in the header
  // list. Only voct is drawn as a whole-number knob.
  constexpr std::array<KnobCell, 8> kKnobs{{{"vgain", 68.0f, false},
                                            {"vpan", 68.0f, false},
                                            {"vdel", 74.0f, false},
                                            {"vdet", 68.0f, false},
                                            {"voct", 62.0f, true},
                                            {"vchar", 56.0f, false},
                                            {"vdep", 68.0f, false},
                                            {"vrate", 68.0f, false}}};
  for (const KnobCell& k : kKnobs) table_knob(setter, st, voice(st, k.base, v), c, k.width, k.integer);
  // After a gap of 12, the row's share of the cut filter.
  switch (v) {
    // The cut filter is shared by the four doubles, so its six controls are not repeated but
    // spread over the rows: frequencies in the first, slopes in the second, dbllcr and dblhcr in
    // the third and none in the fourth.
    case 0:
      table_knob(setter, st, param_by_id(st, "dbllc"), slot_colour(Slot::accent1), 70.0f, false, 12.0f);
      table_knob(setter, st, param_by_id(st, "dblhc"), slot_colour(Slot::accent1), 70.0f, false);
      break;
    case 1:
      ImGui::SameLine(0.0f, 12.0f);
      slope_button(setter, st, "dbllcs", "Low cut");
      ImGui::SameLine();
      slope_button(setter, st, "dblhcs", "High cut");
      break;
    case 2:
      table_knob(setter, st, param_by_id(st, "dbllcr"), slot_colour(Slot::accent3), 70.0f, false, 12.0f);
      table_knob(setter, st, param_by_id(st, "dblhcr"), slot_colour(Slot::accent3), 70.0f, false);
      break;
    default:
      break;
  }
  ImGui::PopID();
}

}  // namespace

void doubler_voice_table(ctclap::ParamSetter& setter, EditorState& st) {
  // Set around the header and the rows alike, since their columns line up only with the same
  // spacing of 6.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(6.0f, 5.0f));
  voice_table_header(st);
  for (std::size_t v = 0; v < 4; ++v) voice_row(setter, st, v);
  ImGui::PopStyleVar();
}

void doubler_page(const PageCall& c) {
  EditorState& st = c.st;
  ctclap::ParamSetter& setter = c.setter;
  // Taken before anything is drawn, because a widget may close the value entry during the frame
  // and that frame should still count as the user's.
  const bool acting = user_acting(st);

  const Layout l = layout(c.rect);
  // Moving doubles need every frame drawn.
  if (const ctclap::Param* motion = param_by_id(st, "dmotion"); motion != nullptr && motion->plain() > 0.0)
    st.anim_until[0] = std::max(st.anim_until[0], c.frame.time() + 0.05);
  ImGui::PushID("dblpage");
  room_panel(setter, st, l.room);
  const bool mirror_clicked = mirror_button(st, l.room);
  detune_delay_panel(setter, st, l.field);
  cut_panel(setter, st, l.cut);

  // ImGui reads a child size of 0 or less as a share of the remaining space, so a flat or inverted
  // rectangle must not get that far.
  if (l.table.width() > 1.0f && l.table.height() > 1.0f) {
    ImGui::SetCursorScreenPos(vec(l.table.min_x, l.table.min_y));
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    if (ImGui::BeginChild("dblvoices", vec(l.table.width(), l.table.height()), false, kFlags)) {
      doubler_voice_table(setter, st);
    }
    // EndChild has to follow BeginChild even when that returned false.
    ImGui::EndChild();
  }
  ImGui::PopID();

  // The follow and the mirror come last, so they see every edit of this frame while the user
  // still acts: the frame that releases a drag or follows a typed value acts no more.
  follow_doubler_front_back(setter, st, acting);
  if (mirror_clicked) {
    // Nothing is mirrored in the frame of the click, yet the snapshot stays current.
    page_state<DoublerPageState>(st).doubler_mirror_snapshot = read_doubler_snapshot(st);
    page_state<DoublerPageState>(st).doubler_mirror_valid = true;
  } else {
    // Runs after the follow, so a front/back value that the follow has just changed is passed on
    // to the partner in the same frame.
    mirror_doubler_pairs(setter, st, acting);
  }
}

}  // namespace kavo::editor
