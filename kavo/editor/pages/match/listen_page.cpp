// LISTEN & SET drawn: the listen, the scene and base chips, SET IT UP with its preview or
// message, and the YOUR VOICE graph against the style's target.
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "kavo/analysis/curves.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/pages/match/listen_setup.h"
#include "kavo/editor/pages/match/match_page.h"
#include "kavo/editor/pages/match/match_rules.h"
#include "kavo/editor/panels/scene_rules.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor::match {

namespace {

// Indexed by the same i as the rows of scene_table(), so the two must keep the same length: a
// fifth scene without a colour here would read past the end.
constexpr std::array<Slot, 4> kSceneColours{Slot::accent1, Slot::accent2, Slot::accent3, Slot::highlight};

// Paints in layers, later ones on top: panel, tinted bands, axis labels, then the measured curve
// and the dashed target. Without a usable voice it stops after the labels and shows a hint.
void your_voice_graph(const MatchPageState& m, const std::optional<analysis::Profile>& voice, float x0, float y0,
                      float x1, float y1) {
  // Written as a negated test so that NaN corners are refused too. The minimum width also keeps
  // the plot, which is the panel width less 40, above 20 points.
  if (!(x1 - x0 > 60.0f && y1 > y0)) return;
  const Painter p = window_painter();
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(ImVec2(x0, y0), ImVec2(x1, y1), toolkit_colour(Slot::screens), 8.0f);
  const float gw = x1 - x0, gh = y1 - y0;
  // Logarithmic axis from 50 Hz at x0 + 30 to 50 * 320 = 16000 Hz at x1 - 10. In a panel 440 wide,
  // 1000 Hz falls at log(20) / log(320) = 0.52 of 400 points, so about x0 + 238.
  const auto fx = [&](float f) { return x0 + 30.0f + (gw - 40.0f) * std::log(f / 50.0f) / std::log(320.0f); };
  const auto fy = [&](float d) {
    // Levels are raised by 3 and held to 20 either side, so -3 lies on the middle line and 7 lies
    // halfway up. A level that is not finite is drawn on the middle line, which keeps NaN out of
    // the point list.
    const float c = std::isfinite(d) ? std::clamp(d + 3.0f, -20.0f, 20.0f) : 0.0f;
    return y0 + gh / 2.0f - c / 20.0f * (gh / 2.0f - 18.0f);
  };
  paint_text_str(p, kLeftCentre, "YOUR VOICE", FontId{10.0f}, slot_colour(Slot::accent2),
                 ImVec2(x0 + 12.0f, y0 + 12.0f));
  for (const auto& [lo, hi, label] :
       {std::tuple{200.0f, 500.0f, "MUD"}, std::tuple{2500.0f, 5000.0f, "HARSH"}, std::tuple{5000.0f, 10000.0f, "S"}}) {
    dl.AddRectFilled(ImVec2(fx(lo), y0 + 22.0f), ImVec2(fx(hi), y1 - 16.0f), toolkit_colour(Slot::accent3, 18));
    paint_text_str(p, kCentreCentre, label, FontId{9.0f}, slot_colour(Slot::text_dim),
                   ImVec2((fx(lo) + fx(hi)) / 2.0f, y0 + 30.0f));
  }
  for (const auto& [f, label] : {std::pair{100.0f, "100"}, std::pair{1000.0f, "1k"}, std::pair{10000.0f, "10k"}}) {
    paint_text_str(p, kCentreCentre, label, FontId{9.0f}, slot_colour(Slot::text_dim), ImVec2(fx(f), y1 - 8.0f));
  }
  // NaN fails this test as well and gets the hint. The tab uses the same half-second limit for its
  // summary line, so the two appear together.
  if (!voice || !(voice->active_s > 0.5f)) {
    paint_text_str(p, kCentreCentre, "press LISTEN and sing", FontId{12.0f}, slot_colour(Slot::text_dim),
                   ImVec2((x0 + x1) / 2.0f, (y0 + y1) / 2.0f));
    return;
  }
  // 121 points make 120 equal steps on the log axis, both ends included; point 60 is 50 *
  // sqrt(320), about 894 Hz.
  std::array<ImVec2, 121> pts;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const float f = 50.0f * std::pow(320.0f, static_cast<float>(i) / 120.0f);
    pts[i] = ImVec2(fx(f), fy(analysis::profile_level_at(*voice, f)));
  }
  dl.AddPolyline(pts.data(), static_cast<int>(pts.size()), toolkit_colour(Slot::accent2), 0, 2.0f);
  // A base outside the style table gives an empty name, which is passed on to the target lookup
  // and labelled BALANCED in the legend.
  const bool style = m.setup_base >= 0 && m.setup_base < static_cast<int>(kStyleCount);
  const std::string_view name =
      style ? voice_styles()[static_cast<std::size_t>(m.setup_base)].name : std::string_view{};
  std::array<ImVec2, 61> target;
  for (std::size_t j = 0; j < target.size(); ++j) {
    const float f = 50.0f * std::pow(320.0f, static_cast<float>(j) / 60.0f);
    target[j] = ImVec2(fx(f), fy(analysis::genre_target_at(name, f)));
  }
  // Stepping by two joins points 0-1, 2-3 and so on up to 58-59, which leaves the gaps that make
  // the line look dashed.
  for (std::size_t j = 0; j + 1 < target.size(); j += 2) {
    dl.AddLine(target[j], target[j + 1], toolkit_colour(Slot::accent1), 1.5f);
  }
  paint_text_fmt(p, kRightCentre, FontId{9.0f}, slot_colour(Slot::text_dim), ImVec2(x1 - 12.0f, y0 + 12.0f),
                 "\u2014 YOUR VOICE    - - {} TARGET", style ? name : std::string_view("BALANCED"));
}

}  // namespace

// Lays chips out left to right. x and y are a cursor shared by successive calls: x moves past this
// chip, and when the chip would cross the right edge it wraps to left, 30 points lower. The width
// is estimated from the label's bytes, so "RAP" takes 7 * 3 + 18 = 39 points. A chip wider than
// the row is still drawn, from the left edge.
bool chip_button(std::string_view label, bool selected, float left, float right, float& x, float& y) {
  const float w = 7.0f * static_cast<float>(label.size()) + 18.0f;
  if (x + w > right) {
    x = left;
    y += 30.0f;
  }
  const StoredRect r{x, y, x + w, y + 26.0f};
  x += w + 6.0f;
  return rect_button(r, label, selected, slot_colour(Slot::accent3)).clicked;
}

void listen_and_set_tab(const PageCall& c) {
  EditorState& st = c.st;
  MatchPageState& m = page(st);
  const StoredRect& r = c.rect;
  const float L = r.min_x, T = r.min_y, R = r.max_x, B = r.max_y, W = r.width();
  const float C = 0.56f * W;
  const Painter p = window_painter();
  paint_text_shrunk_str(p, kLeftCentre, kListenIntro, FontId{11.5f}, slot_colour(Slot::text_dim), ImVec2(L, T + 6.0f),
                        W);
  // Runs before capture_tap is read, so a listen that has just reached its full length is already
  // shown as finished in this frame.
  poll_listen(st);

  const float y1 = T + 36.0f;
  step_header("1", "LISTEN TO YOUR VOICE", m.heard_voice.has_value(), L, y1);
  const bool listening = m.capture_tap == 1;
  const ButtonResponse lb = rect_button({L, y1 + 20.0f, L + 128.0f, y1 + 48.0f}, listening ? "STOP" : "LISTEN",
                                        listening, slot_colour(Slot::accent2));
  if (lb.hovered) st.help_line = std::string(kListenHover);
  if (lb.clicked) listen_click(st);
  paint_text_shrunk_str(p, kLeftCentre, "sing live or play a take", FontId{11.0f}, slot_colour(Slot::text_dim),
                        ImVec2(L + 138.0f, y1 + 34.0f), 220.0f);

  // Taken after the click is handled, and shared by the progress bar, the summary and the graph so
  // that they agree within a frame.
  const std::optional<analysis::Profile> voice = displayed_voice(st);
  const float y2 = y1 + 56.0f;
  // Reads the tap again instead of using listening, because the click above may have changed it.
  if (m.capture_tap == 1) {
    const float s = voice && std::isfinite(voice->active_s) ? voice->active_s : 0.0f;
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    dl.AddRectFilled(ImVec2(L, y2), ImVec2(L + 286.0f, y2 + 8.0f), toolkit_colour(Slot::meter_track), 3.0f);
    // Full at 10 s, the length at which poll_listen ends the capture by itself. At 4 s the fill is
    // 0.4 * 286 = 114.4 points.
    const float f = std::clamp(s / 10.0f, 0.0f, 1.0f);
    if (f > 0.0f)
      dl.AddRectFilled(ImVec2(L, y2), ImVec2(L + 286.0f * f, y2 + 8.0f), toolkit_colour(Slot::accent2), 3.0f);
    paint_text_fmt(p, kLeftCentre, FontId{10.0f}, slot_colour(Slot::text_dim), ImVec2(L + 294.0f, y2 + 4.0f),
                   "{:.0f} s", s);
  }
  if (voice && voice->active_s > 0.5f) {
    paint_text_shrunk(p, kLeftCentre, voice_summary(*voice), FontId{11.0f}, slot_colour(Slot::accent2),
                      ImVec2(L, y2 + 20.0f), C);
  }

  // A fixed distance below y2 whether or not the bar and summary are drawn, so the style step does
  // not jump when a listen starts or ends.
  const float y3 = y2 + 48.0f;
  step_header("2", "STYLE", false, L, y3);
  const float y4 = y3 + 18.0f;
  paint_text_str(p, kLeftCentre, "FOR:", FontId{10.5f}, slot_colour(Slot::text_dim), ImVec2(L, y4 + 13.0f));
  const auto scenes = scene_table();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const float sx = L + 34.0f + 78.0f * static_cast<float>(i);
    const ButtonResponse b = rect_button({sx, y4, sx + 74.0f, y4 + 26.0f}, scenes[i].name,
                                         static_cast<int>(i) == m.setup_scene, slot_colour(kSceneColours[i]));
    if (b.hovered) {
      st.help_line = fmt::format("Set up your {}: {}. It goes into the {} scene; the other scenes stay as they are.",
                                 scenes[i].name, scenes[i].description, scenes[i].name);
    }
    // Changing the scene or the base clears the message, because a message hides the preview and
    // would go on describing the old choice.
    if (b.clicked) {
      m.setup_scene = static_cast<int>(i);
      m.listen_message.clear();
    }
  }
  // One cursor runs through all the base chips. Its final cy places the description, the button
  // and the box below, so they move down when the chips wrap onto more rows.
  float cx = L, cy = y4 + 32.0f;
  if (chip_button("CLEAN START", m.setup_base == kCleanStart, L, L + C, cx, cy)) {
    m.setup_base = kCleanStart;
    m.listen_message.clear();
  }
  if (chip_button("KEEP MY SOUND", m.setup_base == kKeepMySound, L, L + C, cx, cy)) {
    m.setup_base = kKeepMySound;
    m.listen_message.clear();
  }
  const auto styles = voice_styles();
  // The index into voice_styles() is the value stored as the base, so reordering that table
  // changes what a stored number means.
  for (std::size_t s = 0; s < styles.size(); ++s) {
    if (chip_button(styles[s].name, m.setup_base == static_cast<int>(s), L, L + C, cx, cy)) {
      m.setup_base = static_cast<int>(s);
      m.listen_message.clear();
    }
  }
  paint_text_shrunk(p, kLeftCentre, base_description(m.setup_base), FontId{11.0f}, slot_colour(Slot::text_dim),
                    ImVec2(L, cy + 34.0f), C);

  const bool heard = m.heard_voice.has_value();
  const float sy = cy + 52.0f;
  // The button is drawn without a heard voice too, dimmed and with another hover text; the click
  // test below is what blocks it then.
  const ButtonResponse set = rect_button({L, sy, L + 340.0f, sy + 34.0f}, "SET IT UP", heard,
                                         slot_colour(heard ? Slot::accent1 : Slot::text_dim));
  if (set.hovered) st.help_line = std::string(heard ? kSetReadyHover : kSetNotReadyHover);
  if (set.clicked && heard) apply_listen_setup(st, c.setter);

  // Runs after the click, so the result text left by apply_listen_setup replaces the preview in
  // the same frame.
  if (!m.listen_message.empty()) {
    message_box(m.listen_message, L, sy + 44.0f, C, B, false);
  } else if (heard) {
    std::string text;
    for (const std::string& line : setup_preview_lines(st)) {
      if (!text.empty()) text += '\n';
      text += line;
    }
    message_box(text, L, sy + 44.0f, C, B, true);
  }

  // The graph takes the right-hand column at 55% of the remaining height, but at least 160 points.
  // With 600 left it is 330 high; with 200 left, 55% would be 110, so it gets 160.
  your_voice_graph(m, voice, L + C + 24.0f, T + 24.0f, R, T + 24.0f + std::max(0.55f * (B - T - 24.0f), 160.0f));
}

}  // namespace kavo::editor::match
