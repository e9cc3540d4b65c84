/*
 * Lays out and draws the strip at the top of the editor afresh each frame and acts on the clicks
 * it gets. draw_top_bar derives rectangles from the bar's own, paints frame, emblem and titles,
 * passes two rectangles to panels reached through the frame entry table, and handles the other
 * controls itself. Drawing and clicking share one pass, so a change made by a click is seen by the
 * code that runs after it. Page and MIDI map state lives in EditorState, while bypass lives in its
 * parameter and is written through the setter.
 */
#include "kavo/editor/top_bar.h"

#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/frame_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/tour_anchors.h"

namespace kavo::editor {
namespace {

constexpr int kEmblemSegments = 96;
constexpr float kEmblemSize = 26.0f;

inline constexpr std::string_view kMidiMapOnHint =
    "MIDI MAP is on: click a lit control, move a knob / fader / button on your controller. Click MIDI MAP again "
    "when you're done.";
inline constexpr std::string_view kMidiMapOffHint =
    "MIDI MAP: lights up every control you can link to your MIDI controller. Click again to finish.";

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// Each channel from a to b, clamped to bytes.
Colour blend(Colour a, Colour b, float t) {
  // The fraction is dropped, so 10 towards 20 at t = 0.25 is 12.5 and comes back as 12. The clamp
  // has to come before the cast, because converting a float outside the byte range is undefined.
  auto ch = [t](std::uint8_t x, std::uint8_t y) {
    const float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255};
}

// A point of the lemniscate of Bernoulli whose lobes reach `scale` from the centre.
ImVec2 lemniscate(float u, float scale) {
  // u = 0 gives the right tip (scale, 0), u = pi/2 the crossing at the centre and u = pi the left
  // tip. The divisor d is at least 1, so the division needs no guard.
  const float s = std::sin(u);
  const float c = std::cos(u);
  const float d = 1.0f + s * s;
  return vec(scale * c / d, scale * s * c / d);
}

void draw_emblem(ImDrawList& dl, ImVec2 centre, double time) {
  const float s = kEmblemSize;
  // One point more than the segment count: the faint base curve uses 96 points and lets the closed
  // flag join them, while each strand stores its end point itself and is drawn open.
  std::array<ImVec2, kEmblemSegments + 1> pts;
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  // 1. The figure-eight itself, wide and faint.
  for (int i = 0; i < kEmblemSegments; ++i) {
    const ImVec2 p = lemniscate(kTurn * static_cast<float>(i) / kEmblemSegments, s);
    pts[static_cast<std::size_t>(i)] = vec(centre.x + p.x, centre.y + p.y);
  }
  dl.AddPolyline(pts.data(), kEmblemSegments, toolkit_colour(Slot::accent3, 34), ImDrawFlags_Closed, 7.0f);
  // 2. Seven strands, each rippled sideways by two slow waves that travel along it: a wide
  // one that breathes with the strand's phase and a finer one running the other way.
  const Colour a1 = slot_colour(Slot::accent1);
  const Colour a2 = slot_colour(Slot::accent2);
  const Colour a3 = slot_colour(Slot::accent3);
  // Wrapping at an hour keeps the value small enough for float sines to stay smooth; a time that
  // is not finite freezes the strands at 0.
  const float clock = static_cast<float>(std::fmod(std::isfinite(time) ? time : 0.0, 3600.0));
  for (int k = 0; k < 7; ++k) {
    // t runs from 0 for the first strand to 1 for the seventh, spreading size (0.84 to 1.16 of s),
    // starting phase and speed, so the strands drift apart instead of moving as one.
    const float t = static_cast<float>(k) / 6.0f;
    const float scale = s * (0.84f + 0.32f * t);
    const float phase = 2.1f * t + (0.6f + 0.25f * t) * clock;
    for (int i = 0; i <= kEmblemSegments; ++i) {
      const float u = kTurn * static_cast<float>(i) / kEmblemSegments;
      const ImVec2 p = lemniscate(u, scale);
      // A second point slightly further along gives the direction of the curve. Turned by a right
      // angle and scaled to length 1, it becomes the sideways direction, so push is a true
      // distance in points.
      const ImVec2 q = lemniscate(u + 0.01f, scale);
      float nx = -(q.y - p.y);
      float ny = q.x - p.x;
      const float len = std::sqrt(nx * nx + ny * ny);
      if (len > 0.0f) {
        nx /= len;
        ny /= len;
      }
      // The factors of u must stay whole numbers: 3u and 7u then repeat after a full turn, and the
      // strand's last point lands on its first. The two parts add up to at most 0.063 of scale,
      // about 1.9 points on the widest strand.
      const float push = scale * (0.045f * std::sin(3.0f * u + phase) + 0.018f * std::sin(7.0f * u - 1.3f * phase));
      pts[static_cast<std::size_t>(i)] = vec(centre.x + p.x + nx * push, centre.y + p.y + ny * push);
    }
    // The first strand is pure a1, the middle one (t = 0.5) pure a3 and the last pure a2, with
    // blends between them.
    const Colour c = t <= 0.5f ? blend(a1, a3, t * 2.0f) : blend(a3, a2, (t - 0.5f) * 2.0f);
    dl.AddPolyline(pts.data(), kEmblemSegments + 1, imgui_colour(c, 215), ImDrawFlags_None, k == 3 ? 1.3f : 1.0f);
  }
  // 3. The bright knot in the middle.
  dl.AddCircleFilled(centre, 0.11f * s, toolkit_colour(Slot::accent1, 60));
  dl.AddCircleFilled(centre, 0.05f * s, IM_COL32(255, 235, 255, 255));
}

void draw_gear(ImDrawList& dl, ImVec2 c, ImU32 col) {
  dl.AddCircle(c, 7.0f, col, 24, 2.4f);
  dl.AddCircleFilled(c, 2.6f, col);
  // Eight teeth, 45 degrees apart. They start at radius 6, inside the ring's stroke, so no gap
  // shows between ring and tooth.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
    const float x = std::cos(a);
    const float y = std::sin(a);
    dl.AddLine(vec(c.x + 6.0f * x, c.y + 6.0f * y), vec(c.x + 10.0f * x, c.y + 10.0f * y), col, 3.2f);
  }
}

// Hashes the view by its two ends, so the text need not end in a null. The id is separate from the
// caption and depends on the current window.
ImGuiID id_of(std::string_view s) { return ImGui::GetID(s.data(), s.data() + s.size()); }

// The preset box's middle: category, name (still or scrolling) and the drop-down arrow.
void draw_preset_name(const PageCall& c, const TopBarLayout& l, const Painter& p) {
  EditorState& st = c.st;
  const StoredRect& na = l.name_area;
  // Taken before anything is painted, because the border colour below depends on the hover state.
  ButtonResponse r = register_help(na, "Preset browser", button_behaviour(id_of("preset-disp"), na));
  ImDrawList& dl = *p.list;
  dl.AddRectFilled(vec(na.min_x, na.min_y), vec(na.max_x, na.max_y), toolkit_colour(Slot::screens), 7.0f);
  const bool lit = r.hovered || st.presets_open;
  dl.AddRect(vec(na.min_x, na.min_y), vec(na.max_x, na.max_y), toolkit_colour(lit ? Slot::accent1 : Slot::edges), 7.0f,
             0, 1.0f);

  const std::string name = st.read_field<std::string>("preset-name").value_or(std::string());
  const StoredRect cat = paint_text_str(p, kLeftCentre, category_label(name), FontId{9.5f}, slot_colour(Slot::text_dim),
                                        vec(l.preset_box.min_x + 52.0f, l.cy));

  // The name starts 10 points after the category as painted, so a long category shortens this
  // window; once no width is left, the name is not drawn at all. The 28 points on the right keep
  // it clear of the arrow.
  const StoredRect clip{cat.max_x + 10.0f, na.min_y + 2.0f, na.max_x - 28.0f, na.max_y - 2.0f};
  if (clip.width() > 0.0f && !name.empty()) {
    // Measured and painted at one size, so the scroll distance is the painted width.
    const FontId mono{15.0f * st.text_fit.text_scale, Family::monospace};
    const float w = toolkit_measure().measure(name, mono).width;
    dl.PushClipRect(vec(clip.min_x, clip.min_y), vec(clip.max_x, clip.max_y), true);
    const Colour accent = slot_colour(Slot::accent1);
    if (w <= clip.width()) {
      paint_text_glow_unfitted(p, kCentreCentre, name, mono, accent, vec((clip.min_x + clip.max_x) * 0.5f, l.cy));
    } else {
      // A name too wide for the window is painted twice, the second copy one text width plus the
      // gap behind the first, so that it follows as the first slides out on the left.
      const float shift = marquee_shift(c.frame.time(), w);
      paint_text_glow_unfitted(p, kLeftCentre, name, mono, accent, vec(clip.min_x - shift, l.cy));
      paint_text_glow_unfitted(p, kLeftCentre, name, mono, accent, vec(clip.min_x - shift + w + kMarqueeGap, l.cy));
      // Asks for further repaints while the name scrolls. The constant is in milliseconds and the
      // frame time in seconds; max keeps a later deadline that is already set.
      st.anim_until[0] = std::max(st.anim_until[0], c.frame.time() + kMarqueeRepaintMs / 1000.0);
    }
    dl.PopClipRect();
  }

  // Drop-down arrow: down while the browser is closed, up while it is open.
  const float ax = na.max_x - 16.0f;
  const ImU32 dim = toolkit_colour(Slot::text_dim);
  if (st.presets_open) {
    dl.AddTriangleFilled(vec(ax - 5.0f, l.cy + 3.0f), vec(ax + 5.0f, l.cy + 3.0f), vec(ax, l.cy - 3.0f), dim);
  } else {
    dl.AddTriangleFilled(vec(ax - 5.0f, l.cy - 3.0f), vec(ax + 5.0f, l.cy - 3.0f), vec(ax, l.cy + 3.0f), dim);
  }

  if (r.clicked) toggle_page(st, Page::presets, pages_of(Page::settings));
  if (r.hovered) st.help_line = "Click to browse presets";
}

}  // namespace

// Works outwards from the centre for the preset box and its neighbours, and inwards from the right
// edge for the buttons. For a bar from 0 to 1400, the preset box spans 450 to 750, the A/B strip
// 762 to 928, BYPASS 1304 to 1388 and the gear 1112 to 1154.
TopBarLayout top_bar_layout(const StoredRect& bar) {
  TopBarLayout l;
  l.bar = bar;
  l.cx = (bar.min_x + bar.max_x) * 0.5f;
  l.cy = (bar.min_y + bar.max_y) * 0.5f;
  const float px0 = l.cx - 250.0f;
  const float py0 = l.cy - 19.0f;
  const float px1 = l.cx + 50.0f;
  const float py1 = l.cy + 19.0f;
  l.preset_box = {px0, py0, px1, py1};
  l.tracking_banner = {px0 - 132.0f, py0 + 4.0f, px0 - 8.0f, py0 + 34.0f};
  l.ab_strip = {px1 + 12.0f, py0, px1 + 178.0f, py1};
  l.previous = {px0, py0, px0 + 34.0f, py1};
  l.next = {px1 - 34.0f, py0, px1, py1};
  l.name_area = {px0 + 40.0f, py0, px1 - 40.0f, py1};
  const float bypass_right = bar.max_x - 12.0f;
  l.bypass = {bypass_right - 84.0f, py0, bypass_right, py1};
  // Each button is placed from the one to its right, so the order of these lines matters, and a
  // change of one width moves everything to its left.
  l.redo = {l.bypass.min_x - 8.0f - 64.0f, py0, l.bypass.min_x - 8.0f, py1};
  l.undo = {l.redo.min_x - 6.0f - 64.0f, py0, l.redo.min_x - 6.0f, py1};
  l.gear = {l.undo.min_x - 8.0f - 42.0f, py0, l.undo.min_x - 8.0f, py1};
  // Takes whatever lies between the two groups: 936 to 1104 for a bar 1400 wide. The width is half
  // the bar less 532, so it turns negative below 1064 points and must be checked before use.
  l.midi_map = {l.ab_strip.max_x + 8.0f, py0, l.gear.min_x - 8.0f, py1};
  return l;
}

void draw_top_bar(const PageCall& c) {
  EditorState& st = c.st;
  const FrameEntries& e = frame_entries(st);
  const TopBarLayout l = top_bar_layout(c.rect);
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;

  panel_frame(p, l.bar, slot_colour(Slot::panels), 12);
  draw_emblem(dl, vec(l.bar.min_x + 41.0f, l.cy), c.frame.time());
  paint_text_glow(p, kLeftCentre, "CT KAVO", FontId{26.0f}, slot_colour(Slot::text),
                  vec(l.bar.min_x + 76.0f, l.cy - 8.0f));
  const float sub_x = l.bar.min_x + 78.0f;
  paint_text_shrunk_str(p, kLeftCentre, "CORVANE TIDE \u00B7 VOCAL CHAIN", FontId{10.0f}, slot_colour(Slot::accent2),
                        vec(sub_x, l.cy + 15.0f), (l.preset_box.min_x - 142.0f) - sub_x);

  e.tracking_banner(PageCall{c.frame, c.setter, st, l.tracking_banner});
  e.ab_compare_panel(PageCall{c.frame, c.setter, st, l.ab_strip});

  // Preset box.
  tour_anchor("PRESET NAME", l.preset_box);
  const Colour accent1 = slot_colour(Slot::accent1);
  if (themed_button(id_of("preset_prev"), l.previous, "\u25C0", false, accent1).clicked)
    e.step_preset(c.setter, st, -1);
  if (themed_button(id_of("preset_next"), l.next, "\u25B6", false, accent1).clicked) e.step_preset(c.setter, st, +1);
  draw_preset_name(c, l, p);

  // MIDI MAP.
  if (midi_map_fits(l.midi_map.min_x, l.midi_map.max_x)) {
    const ButtonResponse r =
        themed_button(id_of("midi_map"), l.midi_map, "MIDI MAP", st.midi_map_mode, slot_colour(Slot::highlight));
    if (r.clicked) {
      st.midi_map_mode = !st.midi_map_mode;
      // Leaving the mode also puts the shared learn target back to -1. The shared block can be
      // absent, hence the test.
      if (!st.midi_map_mode && st.shared) st.shared->midi.learn_target.store(-1, std::memory_order_relaxed);
    }
    // Read after the toggle, so the hint already matches the new mode in the frame of the click.
    if (r.hovered) st.help_line = st.midi_map_mode ? kMidiMapOnHint : kMidiMapOffHint;
  }

  // Settings gear.
  {
    tour_anchor("SETTINGS GEAR", l.gear);
    // The button has an empty caption and must come first, since the gear is painted on top of it.
    const ButtonResponse r = themed_button(id_of("settings_gear"), l.gear, "", st.settings_open, accent1);
    draw_gear(dl, vec((l.gear.min_x + l.gear.max_x) * 0.5f, l.cy),
              toolkit_colour(st.settings_open ? Slot::accent1 : Slot::text));
    if (r.clicked) toggle_page(st, Page::settings, pages_of(Page::presets));
    if (r.hovered) st.help_line = "Settings: color themes";
  }

  // UNDO and REDO.
  const UndoPosition pos = e.undo_position(st);
  if (themed_button(id_of("undo"), l.undo, "UNDO", false, accent1).clicked) {
    // No target means there is no step to go to, and the click does nothing.
    if (const auto to = undo_target(pos.cursor, pos.length)) e.undo_redo(st, c.setter, *to);
  }
  if (themed_button(id_of("redo"), l.redo, "REDO", false, accent1).clicked) {
    if (const auto to = redo_target(pos.cursor)) e.undo_redo(st, c.setter, *to);
  }

  // BYPASS: one gesture, after the undo step every change records first.
  ctclap::Param* byp = param_by_id(st, "byp", CopyRule::own_table);
  const bool bypassed = byp != nullptr && byp->normalized() >= 0.5;
  // The button call stands first in the condition so that BYPASS is drawn even when the parameter
  // is not found; only the click is then ignored.
  if (themed_button(id_of("bypass"), l.bypass, "BYPASS", bypassed, slot_colour(Slot::accent2)).clicked &&
      byp != nullptr) {
    e.record_history_step(st);
    c.setter.begin(*byp);
    c.setter.set_normalized(*byp, bypassed ? 0.0 : 1.0);
    c.setter.end(*byp);
  }
}

}  // namespace kavo::editor
