/*
 * Draws the MATCH page with ImGui: a framed panel with a title, a close button and three tab
 * buttons, and the chosen tab inside it. Nothing is kept here between frames; the tabs read and
 * change the page state and the parameters, and leave captures, file loading and matching to the
 * match rules. In the reference tab the order of calls matters: finished loads and captures are
 * collected first, then the steps are drawn, and a match runs after them if a reference and a
 * vocal are both there.
 */
#include "kavo/editor/pages/match/match_page.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/help_source.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/match/match_rules.h"
#include "kavo/editor/pages/page_widgets.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/value_entry.h"
#include "ui/fonts.h"

namespace kavo::editor {

namespace match {

namespace {

Colour c_of(Slot s) { return slot_colour(s); }

void set_switch(const PageCall& c, ParamRef id, bool on) {
  if (ctclap::Param* p = param_by_id(c.st, id)) set_param_normalized(c.st, c.setter, *p, on ? 1.0f : 0.0f);
}

// A missing parameter counts as off; otherwise a plain value of 0.5 or more is on.
bool switch_on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr && p->plain() >= 0.5;
}

float plain_or(const EditorState& st, ParamRef id, float fallback) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? static_cast<float>(p->plain()) : fallback;
}

// A parameter's switch button: one gesture flips it; hovering shows the parameter's help.
void param_toggle(const PageCall& c, ParamRef id, const StoredRect& r, std::string_view on_label,
                  std::string_view off_label, std::string_view help_name) {
  const bool on = switch_on(c.st, id);
  const ButtonResponse b = rect_button(r, on ? on_label : off_label, on, c_of(Slot::accent1));
  if (b.hovered) c.st.help_line = std::string(help_text(help_name).value_or(""));
  if (b.clicked) set_switch(c, id, !on);
}

// A child area from (x0, y0) to (x1, y1) in which knobs are laid out left to right.
template <class F>
void knob_area(const char* name, float x0, float y0, float x1, float y1, F&& body) {
  ImGui::SetCursorScreenPos(ImVec2(x0, y0));
  // Each side is kept at 1 point or more, because ImGui takes a child size of zero or less as a
  // share of the remaining space and not as an empty area.
  if (ImGui::BeginChild(name, ImVec2(std::max(x1 - x0, 1.0f), std::max(y1 - y0, 1.0f)), false,
                        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground)) {
    body();
  }
  // ImGui wants EndChild even when BeginChild returned false, so the call stays outside the if.
  ImGui::EndChild();
}

void pocket_knobs(const PageCall& c) {
  Row row;
  if (ctclap::Param* p = param_by_id(c.st, "pkamt")) {
    row.item();
    sync_knob(c.setter, c.st, *p, "Amount", 0.8f, c_of(Slot::accent1));
  }
  if (ctclap::Param* p = param_by_id(c.st, "pkmax")) {
    row.item();
    sync_knob(c.setter, c.st, *p, "Max Lift", 0.8f, c_of(Slot::accent3));
  }
}

// `fill` is the share of the 286-point bar that is coloured, `seconds` the number written to its
// right. With 7.5 s heard of 15 s the share is 0.5 and 143 points are coloured.
void progress_bar(float x, float y, float fill, Slot colour, float seconds) {
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(ImVec2(x, y), ImVec2(x + 286.0f, y + 8.0f), toolkit_colour(Slot::meter_track), 3.0f);
  const float f = std::clamp(std::isfinite(fill) ? fill : 0.0f, 0.0f, 1.0f);
  if (f > 0.0f) dl.AddRectFilled(ImVec2(x, y), ImVec2(x + 286.0f * f, y + 8.0f), toolkit_colour(colour), 3.0f);
  paint_text_fmt(window_painter(), kLeftCentre, FontId{10.0f}, c_of(Slot::text_dim), ImVec2(x + 294.0f, y + 4.0f),
                 "{:.0f} s", std::isfinite(seconds) ? seconds : 0.0f);
}

}  // namespace

void step_header(std::string_view digit, std::string_view title, bool done, float x, float y) {
  const Painter p = window_painter();
  const Slot ring = done ? Slot::accent1 : Slot::text_dim;
  p.list->AddCircle(ImVec2(x + 9.0f, y), 9.0f, toolkit_colour(ring), 0, 1.5f);
  paint_text_str(p, kCentreCentre, digit, FontId{11.0f}, c_of(ring), ImVec2(x + 9.0f, y));
  paint_text_str(p, kLeftCentre, title, FontId{13.0f}, c_of(Slot::text), ImVec2(x + 26.0f, y));
}

void message_box(std::string_view text, float x, float y, float width, float bottom, bool outlined) {
  constexpr float kSize = 11.5f;
  ImFont* font = ctui::font_for(ctui::FontFamily::sans, kSize);
  // The text sits 8 points in from each side and 7 from top and bottom, hence the 16 taken off the
  // width here and the 14 added to the height below.
  const float wrap = width - 16.0f;
  const char* b = text.data();
  const char* e = b + text.size();
  const float text_h = font != nullptr ? font->CalcTextSizeA(kSize, FLT_MAX, wrap, b, e).y : kSize;
  const float y1 = std::min(y + text_h + 14.0f, bottom);
  if (!(y1 > y)) return;
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(ImVec2(x, y), ImVec2(x + width, y1), toolkit_colour(Slot::screens), 8.0f);
  if (outlined) dl.AddRect(ImVec2(x, y), ImVec2(x + width, y1), toolkit_colour(Slot::accent1, 120), 8.0f, 0, 1.0f);
  // When `bottom` cuts the box short, the wrapped text is higher than the box; the clip keeps its
  // last lines from running out below.
  dl.PushClipRect(ImVec2(x, y), ImVec2(x + width, y1), true);
  dl.AddText(font, kSize, ImVec2(x + 8.0f, y + 7.0f), toolkit_colour(Slot::text), b, e, wrap);
  dl.PopClipRect();
}

// ---- BEAT POCKET ----

void beat_pocket_tab(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const float cx = r.min_x, cy = r.min_y, cr = r.max_x, cb = r.max_y, w = r.width();
  const Painter p = window_painter();
  paint_text_shrunk_str(p, kLeftCentre, kPocketText, FontId{11.5f}, c_of(Slot::text_dim), ImVec2(cx, cy + 6.0f), w);

  // The analysis may be missing. Then `a` is null, the tab reports no beat and the cover and lift
  // levels below are drawn as 0.
  const analysis::SharedAnalysis* a = st.shared && st.shared->analysis ? st.shared->analysis.get() : nullptr;
  const bool beat = a != nullptr && beat_present(*a);
  param_toggle(c, "pk_on", {cx, cy + 28.0f, cx + 150.0f, cy + 58.0f}, "BEAT POCKET: ON", "BEAT POCKET: OFF",
               "Beat Pocket On");
  const Slot status = beat ? Slot::accent1 : Slot::highlight;
  p.list->AddCircleFilled(ImVec2(cx + 168.0f, cy + 43.0f), 4.0f, toolkit_colour(status));
  paint_text_str(p, kLeftCentre, beat ? kBeatListening : kNoBeat, FontId{11.5f}, c_of(status),
                 ImVec2(cx + 178.0f, cy + 43.0f));
  if (!beat) {
    paint_text_shrunk_str(p, kLeftCentre, kDawHint, FontId{10.5f}, c_of(Slot::text_dim), ImVec2(cx, cy + 74.0f),
                          w - 220.0f);
  }
  knob_area("pocket_knobs", cr - 200.0f, cy + 20.0f, cr, cy + 110.0f, [&] { pocket_knobs(c); });

  const float bt = cy + 120.0f, bb = cb - 10.0f;
  if (!(bb > bt)) return;
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(ImVec2(cx, bt), ImVec2(cr, bb), toolkit_colour(Slot::screens), 8.0f);
  paint_text_str(p, kLeftCentre, "BEAT COVERING YOUR VOICE", FontId{10.0f}, c_of(Slot::highlight),
                 ImVec2(cx + 16.0f, bt + 16.0f));
  paint_text_str(p, kLeftCentre, "LIFT ON YOUR VOCAL", FontId{10.0f}, c_of(Slot::accent1),
                 ImVec2(cx + 200.0f, bt + 16.0f));
  const float max_lift = plain_or(st, "pkmax", 0.0f);
  // Six equal steps share the width left after 40 points of margin, and each column gives up 24
  // points as a gap. At a width of 640 the step is 100 and the column 76.
  const float s = (w - 40.0f) / 6.0f;
  const float col_w = s - 24.0f;
  const float colb = bb - 50.0f;
  // The bars grow up from colb. The 40 points at the top belong to the two legends, the 50 under
  // colb to the band and lift labels.
  const float h = colb - bt - 40.0f;
  for (std::size_t i = 0; i < analysis::kPocketBands; ++i) {
    const float xi = cx + 32.0f + static_cast<float>(i) * s;
    const float mx = xi + col_w / 2.0f;
    const float cover = a != nullptr ? a->pocket_masking[i].load(std::memory_order_relaxed) : 0.0f;
    const float lift = a != nullptr ? a->pocket_lift[i].load(std::memory_order_relaxed) : 0.0f;
    if (h > 0.0f && col_w > 0.0f) {
      dl.AddRectFilled(ImVec2(xi, bt + 40.0f), ImVec2(xi + col_w, colb), toolkit_colour(Slot::meter_track, 120), 4.0f);
      // The wide bar shows how much the beat covers the voice in this band, and the 12-point bar
      // over its middle shows the lift. Both stand on the same floor, so the lift is drawn second;
      // the other way round the cover would be painted across it.
      const float ch = cover_fill(cover) * h;
      if (ch > 0.0f)
        dl.AddRectFilled(ImVec2(xi, colb - ch), ImVec2(xi + col_w, colb), toolkit_colour(Slot::highlight, 110), 4.0f);
      const float lh = lift_fill(lift, max_lift) * h;
      if (lh > 0.0f)
        dl.AddRectFilled(ImVec2(mx - 6.0f, colb - lh), ImVec2(mx + 6.0f, colb), toolkit_colour(Slot::accent1), 3.0f);
    }
    paint_text(p, kCentreCentre, pocket_band_label(i), FontId{10.0f}, c_of(Slot::text_dim), ImVec2(mx, colb + 14.0f));
    paint_text(p, kCentreCentre, lift_text(lift), FontId{10.0f}, c_of(lift > 0.1f ? Slot::accent1 : Slot::text_dim),
               ImVec2(mx, colb + 30.0f));
  }
  if (!switch_on(st, "pk_on")) {
    paint_text_str(p, kCentreCentre, kPocketOff, FontId{12.0f}, c_of(Slot::text_dim),
                   ImVec2((cx + cr) / 2.0f, (bt + bb) / 2.0f));
  }
}

// ---- REFERENCE MATCH ----

namespace {

bool button(EditorState& st, const StoredRect& r, std::string_view label, bool selected, Slot colour,
            std::string_view hover = {}) {
  const ButtonResponse b = rect_button(r, label, selected, c_of(colour));
  if (b.hovered && !hover.empty()) st.help_line = std::string(hover);
  return b.clicked;
}

void path_field(const PageCall& c, MatchPageState& m, float x, float y) {
  // The field shows only while path_field holds a value. poll_loader opens it when the file
  // chooser failed or there is none, and closes it after a load.
  if (!m.path_field) return;
  ImGui::SetCursorScreenPos(ImVec2(x, y));
  ImGui::SetNextItemWidth(286.0f);
  // Focus is asked for once and the flag dropped; asking in every frame would pull the keyboard
  // back here from whatever the user clicked next.
  if (m.path_focus) {
    ImGui::SetKeyboardFocusHere();
    m.path_focus = false;
  }
  // ImGui edits a fixed buffer, so the stored text is copied in and the edited text copied back in
  // each frame. One byte is held for the terminator, which leaves 1023 for the path.
  char buf[1024];
  const std::size_t n = std::min(m.path_field->size(), sizeof buf - 1);
  m.path_field->copy(buf, n);
  buf[n] = '\0';
  const bool enter = ImGui::InputTextWithHint("##ref_path", "/path/to/reference.wav", buf, sizeof buf,
                                              ImGuiInputTextFlags_EnterReturnsTrue);
  *m.path_field = buf;
  if (enter && !m.path_field->empty()) open_wav_click(c.st, std::filesystem::path(*m.path_field));
}

void match_band_view(const PageCall& c, const std::optional<analysis::MatchRef>& ref,
                     const std::optional<analysis::Profile>& you) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const float x = r.min_x, y = r.min_y, R = r.max_x, B = r.max_y;
  const float gx0 = x + 384.0f, gy0 = y + 24.0f;
  // The left column reaches at most 360 points from x, so the graph begins at 384. If 60 points or
  // less remain, the whole view is left out, faders included.
  if (!(R - gx0 > 60.0f)) return;
  const float gy1 = gy0 + std::max((B - gy0) / 2.0f, 160.0f);
  const float gw = R - gx0, mid = (gy0 + gy1) / 2.0f, half = (gy1 - gy0) / 2.0f;
  const Painter p = window_painter();
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(ImVec2(gx0, gy0), ImVec2(R, gy1), toolkit_colour(Slot::screens), 8.0f);
  // Logarithmic frequency axis from 50 Hz to 16 kHz, as 50 times 320 is 16000. 1 kHz gives
  // log2(20) / log2(320), about 0.52, so it falls just right of the middle.
  const auto px = [&](float f) { return gx0 + 34.0f + (gw - 44.0f) * std::log2(f / 50.0f) / std::log2(320.0f); };
  const auto py = [&](float v) {
    // Levels beyond 15 dB either way are held at that edge, and a non-finite one is drawn at 0 dB.
    // Screen y grows downwards, so the level is subtracted from the middle.
    const float cl = std::isfinite(v) ? std::clamp(v, -15.0f, 15.0f) : 0.0f;
    return mid - cl / 15.0f * (half - 18.0f);
  };
  for (const auto& [f, label] : {std::pair{100.0f, "100"}, std::pair{1000.0f, "1k"}, std::pair{10000.0f, "10k"}}) {
    dl.AddLine(ImVec2(px(f), gy0 + 8.0f), ImVec2(px(f), gy1 - 16.0f), toolkit_colour(Slot::edges, 60), 1.0f);
    paint_text_str(p, kCentreCentre, label, FontId{9.0f}, c_of(Slot::text_dim), ImVec2(px(f), gy1 - 8.0f));
  }
  for (const float db : {-12.0f, 0.0f, 12.0f}) {
    dl.AddLine(ImVec2(gx0 + 30.0f, py(db)), ImVec2(R - 8.0f, py(db)), toolkit_colour(Slot::edges, db == 0.0f ? 90 : 40),
               1.0f);
    paint_text_fmt(p, kLeftCentre, FontId{9.0f}, c_of(Slot::text_dim), ImVec2(gx0 + 8.0f, py(db)), "{:+.0f}", db);
  }
  const auto curve = [&](auto level, float width, Slot colour) {
    std::array<ImVec2, 121> pts;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      // The 121 points are spaced evenly in octaves, which makes them evenly spaced on the axis
      // too. Point 60 is 50 * sqrt(320), about 894 Hz.
      const float f = 50.0f * std::pow(320.0f, static_cast<float>(i) / 120.0f);
      pts[i] = ImVec2(px(f), py(level(f)));
    }
    dl.AddPolyline(pts.data(), static_cast<int>(pts.size()), toolkit_colour(colour), 0, width);
  };
  if (ref) curve([&](float f) { return band_level_at(ref->profile, f); }, 2.0f, Slot::accent3);
  if (you) curve([&](float f) { return band_level_at(*you, f); }, 1.3f, Slot::accent2);
  std::array<float, 12> eff{};
  bool any = false;
  const float amount = plain_or(st, "mtamt", 0.0f);
  for (std::size_t k = 0; k < eff.size(); ++k) {
    // The stored gain is scaled by the amount, so a band at 6 dB with the amount at 50 is drawn as
    // 3 dB. Parameter elements count from 1, the array from 0.
    eff[k] = plain_or(st, ParamRef::element("mtg", static_cast<std::int32_t>(k + 1)), 0.0f) * amount / 100.0f;
    any = any || std::fabs(eff[k]) > 0.05f;
  }
  if (switch_on(st, "mt_on") && any) curve([&](float f) { return match_curve_at(eff, f); }, 2.4f, Slot::accent1);
  const float ly = y + 36.0f;
  for (const auto& [dx, slot, label] :
       {std::tuple{40.0f, Slot::accent3, "REFERENCE"}, std::tuple{136.0f, Slot::accent2, "YOU"},
        std::tuple{232.0f, Slot::accent1, "MATCH EQ"}}) {
    dl.AddCircleFilled(ImVec2(gx0 + dx, ly), 3.5f, toolkit_colour(slot));
    paint_text_str(p, kLeftCentre, label, FontId{10.0f}, c_of(Slot::text_dim), ImVec2(gx0 + dx + 8.0f, ly));
  }

  param_toggle(c, "mt_on", {gx0, gy1 + 10.0f, gx0 + 130.0f, gy1 + 36.0f}, "MATCH EQ: ON", "MATCH EQ: OFF",
               "Match EQ On");
  if (button(st, {gx0 + 138.0f, gy1 + 10.0f, gx0 + 208.0f, gy1 + 36.0f}, "FLAT", false, Slot::accent2, kFlatHover)) {
    flat_bands(st, c.setter);
  }
  knob_area("match_amount", R - 84.0f, gy1 + 6.0f, R, gy1 + 90.0f, [&] {
    if (ctclap::Param* amt = param_by_id(st, "mtamt"))
      sync_knob(c.setter, st, *amt, "Amount", 0.8f, c_of(Slot::accent1));
  });

  const float bw = (R - 96.0f - gx0) / 12.0f;
  const float ft = gy1 + 46.0f, fb = B - 16.0f;
  for (std::size_t k = 0; k < 12; ++k) {
    const float fx0 = gx0 + static_cast<float>(k) * bw + 4.0f, fx1 = gx0 + static_cast<float>(k + 1) * bw - 4.0f;
    const float cxm = (fx0 + fx1) / 2.0f;
    ctclap::Param* band = param_by_id(st, ParamRef::element("mtg", static_cast<std::int32_t>(k + 1)));
    if (band != nullptr && fb - ft > 8.0f && fx1 > fx0) {
      const StoredRect fr{fx0, ft, fx1, fb};
      // The band index is pushed first because the twelve faders share one label; without it they
      // would have the same ImGui id and their drags would be mixed up.
      ImGui::PushID(static_cast<int>(k));
      const ImGuiID id = ImGui::GetID("match_band");
      ImGui::PopID();
      const KnobResponse resp = knob_interact(st, id, fr);
      if (resp.hovered) st.help_line = std::string(kFaderHelp);
      // One gesture and one undo step per drag, as the other faders do.
      if (resp.drag_started) {
        frame_entries(st).record_history_step(st);
        c.setter.begin(*band);
      }
      if (resp.dragged && resp.dy != 0.0f) {
        // Dragging up gives a negative dy, hence the minus. On a fader 200 points high, a move of
        // 20 points up adds 0.1 to the normalized value, or 0.02 in fine mode. The move is added
        // to the current value, not to the one at the start of the drag.
        const float n = current_normalized(*band) - resp.dy / (fb - ft) * (resp.fine ? 0.2f : 1.0f);
        c.setter.set_normalized(*band, std::clamp(n, 0.0f, 1.0f));
      }
      if (resp.drag_stopped) c.setter.end(*band);
      if (resp.clicked && resp.double_clicked) begin_value_entry(st, id, *band);
      // When this returns true the fader itself is not drawn, so the band label has to be painted
      // here before going on to the next band.
      if (value_entry_for_param(c.setter, st, *band, id, {fx0 - 10.0f, fb - 22.0f, fx1 + 10.0f, fb}, FontId{10.0f})) {
        paint_text(p, kCentreCentre, match_band_label(k), FontId{9.0f}, c_of(Slot::text_dim), ImVec2(cxm, B - 6.0f));
        continue;
      }
      dl.AddRectFilled(ImVec2(cxm - 3.0f, ft), ImVec2(cxm + 3.0f, fb), toolkit_colour(Slot::meter_track), 3.0f);
      // The fill runs from the middle of the track to the handle: a band at normalized 0.5 shows
      // none, lower values hang down and higher ones rise.
      const float zero = ft + (fb - ft) / 2.0f;
      const float pos = fb - static_cast<float>(band->normalized()) * (fb - ft);
      dl.AddRectFilled(ImVec2(cxm - 3.0f, std::min(zero, pos)), ImVec2(cxm + 3.0f, std::max(zero, pos)),
                       toolkit_colour(Slot::accent1), 3.0f);
      dl.AddRectFilled(ImVec2(fx0, pos - 3.0f), ImVec2(fx1, pos + 3.0f), toolkit_colour(Slot::accent1), 2.0f);
    }
    paint_text(p, kCentreCentre, match_band_label(k), FontId{9.0f}, c_of(Slot::text_dim), ImVec2(cxm, B - 6.0f));
  }
}

}  // namespace

void reference_match_tab(const PageCall& c) {
  EditorState& st = c.st;
  MatchPageState& m = page(st);
  const StoredRect& r = c.rect;
  const float x = r.min_x, y = r.min_y, R = r.max_x, B = r.max_y;
  const Painter p = window_painter();
  paint_text_shrunk_str(p, kLeftCentre, kMatchIntro, FontId{11.5f}, c_of(Slot::text_dim), ImVec2(x, y + 6.0f), R - x);

  // The loader is polled before the reference is read, so a file that has just finished loading is
  // stored and used in this same frame.
  poll_loader(st);
  const std::optional<analysis::MatchRef> ref = stored_reference(st);
  // This can store a sidechain reference, or keep the vocal, and end the capture. `ref` was read
  // before the call, so a reference captured here is picked up in the next frame.
  bool trigger = poll_reference_capture(st, ref);
  const auto snap = capture_snapshot(st);
  const float live_s = snap ? snap->active_s : 0.0f;

  step_header("1", "REFERENCE VOCAL", ref.has_value(), x, y + 36.0f);
  if (button(st, {x, y + 56.0f, x + 128.0f, y + 84.0f}, m.ref_loading ? "OPENING..." : "OPEN WAV...", m.ref_loading,
             Slot::accent1, kOpenHover) &&
      !m.ref_loading) {
    open_wav_click(st);
  }
  if (button(st, {x + 136.0f, y + 56.0f, x + 286.0f, y + 84.0f}, m.capture_tap == 2 ? "STOP CAPTURE" : "FROM SIDECHAIN",
             m.capture_tap == 2, Slot::accent3, kSidechainHover)) {
    sidechain_click(st);
  }
  const float y1 = y + 92.0f;
  if (m.capture_tap == 2) {
    progress_bar(x, y1, live_s / 30.0f, Slot::accent3, live_s);
    const analysis::SharedAnalysis* a = st.shared && st.shared->analysis ? st.shared->analysis.get() : nullptr;
    if (a == nullptr || a->sidechain_present.load(std::memory_order_relaxed) == 0) {
      paint_text_str(p, kLeftCentre, "No sidechain signal yet", FontId{10.5f}, c_of(Slot::highlight),
                     ImVec2(x, y1 + 18.0f));
    }
  } else if (ref) {
    paint_text_shrunk_fmt(p, kLeftCentre, FontId{11.5f}, c_of(Slot::accent1), ImVec2(x, y1 + 4.0f), 360.0f,
                          "{} \u00b7 {:.0f} s of voice", ref->name,
                          std::isfinite(ref->profile.active_s) ? ref->profile.active_s : 0.0f);
  } else {
    paint_text_shrunk_str(p, kLeftCentre, "No reference yet", FontId{11.5f}, c_of(Slot::text_dim), ImVec2(x, y1 + 4.0f),
                          360.0f);
  }
  path_field(c, m, x, y1 + 10.0f);

  const float y1s = m.path_field ? y1 + 24.0f : y1;
  step_header("2", "YOUR VOCAL", m.your_vocal.has_value(), x, y1s + 30.0f);
  if (button(st, {x, y1s + 50.0f, x + 128.0f, y1s + 78.0f}, m.capture_tap == 3 ? "STOP" : "LISTEN", m.capture_tap == 3,
             Slot::accent2, kVocalHover)) {
    // vocal_click stands left of the || so that it runs even if the poll has already set the
    // trigger; the other way round such a click would be lost.
    trigger = vocal_click(st, ref) || trigger;
  }
  paint_text_shrunk_str(p, kLeftCentre, "play the vocal in your DAW", FontId{11.0f}, c_of(Slot::text_dim),
                        ImVec2(x + 138.0f, y1s + 64.0f), 200.0f);
  const float y2 = y1s + 86.0f;
  if (m.capture_tap == 3) {
    progress_bar(x, y2, live_s / 15.0f, Slot::accent2, live_s);
  } else if (m.your_vocal) {
    paint_text_fmt(p, kLeftCentre, FontId{11.5f}, c_of(Slot::accent2), ImVec2(x, y2 + 4.0f),
                   "Heard {:.0f} s of your vocal",
                   std::isfinite(m.your_vocal->active_s) ? m.your_vocal->active_s : 0.0f);
  }

  step_header("3", "MATCH", false, x, y2 + 30.0f);
  const float y3 = y2 + 50.0f;
  // These point into the page state, so a click flips the flag itself and the match further down
  // reads the new value in the same frame.
  const std::array<std::pair<bool*, std::string_view>, 3> switches{
      {{&m.use_comp, "Compression"}, {&m.use_reverb, "Reverb"}, {&m.use_width, "Width"}}};
  for (std::size_t i = 0; i < switches.size(); ++i) {
    const float sx = x + 116.0f * static_cast<float>(i);
    bool& on = *switches[i].first;
    const std::string label = fmt::format("{} {}", on ? "+" : "-", switches[i].second);
    if (button(st, {sx, y3, sx + 108.0f, y3 + 24.0f}, label, on, Slot::accent1)) on = !on;
  }
  const bool ready = ref.has_value() && m.your_vocal.has_value();
  // The button is drawn and takes clicks even while a recording is missing. The test on `ready`
  // below drops such a click and guards the two dereferences.
  const bool clicked = button(st, {x, y3 + 32.0f, x + 340.0f, y3 + 66.0f}, "MATCH MY VOCAL", ready,
                              ready ? Slot::accent1 : Slot::text_dim, ready ? kMatchReadyHover : kMatchNotReadyHover);
  trigger = trigger || auto_trigger(m, ref);
  if (ready && (clicked || trigger)) {
    // Noting the name is what turns auto_trigger off; without it the match would run again in each
    // following frame.
    m.last_matched_ref = ref->name;
    run_match(st, c.setter, *ref, *m.your_vocal);
  }
  if (!m.status.empty()) message_box(m.status, x, y3 + 76.0f, 360.0f, B, false);

  match_band_view(c, ref, m.capture_tap == 3 ? snap : m.your_vocal);
}

}  // namespace match

void match_page(const PageCall& c) {
  const StoredRect& r = c.rect;
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  EditorState& st = c.st;
  match::MatchPageState& m = match::page(st);
  // Comes before any drawing, so that a capture which was ended or replaced elsewhere is not shown
  // as running, nor stopped by the buttons below.
  match::forget_ended_capture(st);
  const float x = r.min_x, y = r.min_y, R = r.max_x, B = r.max_y;
  const Painter p = window_painter();
  panel_frame(p, r, slot_colour(Slot::panels), 14);
  paint_text_glow(p, kLeftCentre, "MATCH", FontId{20.0f}, slot_colour(Slot::text), ImVec2(x + 18.0f, y + 24.0f));
  if (rect_button({R - 100.0f, y + 10.0f, R - 14.0f, y + 38.0f}, "CLOSE", false, slot_colour(Slot::text_dim)).clicked) {
    match::close_match(st);
    return;
  }
  for (int t = 0; t < 3; ++t) {
    const float tx = x + 110.0f + 150.0f * static_cast<float>(t);
    if (rect_button({tx, y + 10.0f, tx + 144.0f, y + 38.0f}, match::kTabNames[static_cast<std::size_t>(t)], m.tab == t,
                    slot_colour(Slot::accent1))
            .clicked) {
      // The tab body is chosen after this loop, so a click already shows the new tab in this
      // frame.
      match::select_tab(st, t);
    }
  }
  const PageCall inner{c.frame, c.setter, st, StoredRect{x + 18.0f, y + 52.0f, R - 18.0f, B - 18.0f}};
  if (inner.rect.width() > 0.0f && inner.rect.height() > 0.0f) {
    switch (m.tab) {
      case 0:
        match::listen_and_set_tab(inner);
        break;
      case 1:
        match::reference_match_tab(inner);
        break;
      default:
        match::beat_pocket_tab(inner);
        break;
    }
  }
  // Load results and capture progress are polled while a tab is drawn, and nothing here is called
  // back when they change, so each drawn frame asks for the next one.
  c.frame.repaint_now();
}

}  // namespace kavo::editor
