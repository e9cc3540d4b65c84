// The TONE strip. It listens to nothing: the curve, the harmonics and the tone curve follow the
// knobs, so they are worked out again only when a knob moved.
#include "kavo/editor/visualiser/tone_view.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "kavo/editor/builders/plots.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/pages/eq/eq_page.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/plots/plot_draw.h"
#include "kavo/editor/visualiser/tone_view_rules.h"
#include "kavo/editor/visualiser/view_page.h"
#include "kavo/editor/visualiser/view_state.h"

namespace kavo::editor {
namespace {

ImVec2 at(float x, float y) { return ImVec2(x, y); }

// A missing parameter reads 0, so without "e_on" the section counts as off.
float value(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? static_cast<float>(p->plain()) : 0.0f;
}

// The region index is held to 4, the last entry used here, and the caller picks the opacity.
ImU32 region_colour(float hz, std::uint8_t alpha) {
  const auto& c = eq::kRegions[std::min<std::size_t>(eq::region_of(hz), 4)].rgb;
  return imgui_colour(Colour{c[0], c[1], c[2], alpha});
}

}  // namespace

// Lays out four columns from left to right: the saturation square, the harmonic bars, the tone
// curve and the list of changes per region. The square takes its side from the strip's height, so
// a taller strip moves the harmonics right and narrows the curve.
void tone_view(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const Painter p = window_painter();
  const std::array<LegendEntry, 3> legend{{{"SATURATION SHAPE", slot_colour(Slot::highlight)},
                                           {"HARMONICS ADDED", slot_colour(Slot::accent3)},
                                           {"TONE CURVE", slot_colour(Slot::accent2)}}};
  view_panel(p, r, "TONE", legend);
  // Leaves before the refresh, so the stored results stay as they were and are used again if the
  // knobs have not moved when the section comes back on.
  if (!(value(st, "e_on") > 0.5f)) {
    draw_section_off_note(p, r, "Tone");
    return;
  }
  const float satk_plain = value(st, "satk");
  // The clamp comes before the rounding so that lround gets a value that fits an int; 2.6 gives 3
  // and a non-finite value gives 0.
  const int satk = std::isfinite(satk_plain) ? static_cast<int>(std::lround(std::clamp(satk_plain, -1.0f, 99.0f))) : 0;
  const unsigned type = vis::tone_sat_type(satk);
  const float drive = vis::tone_drive(value(st, "drive"));
  ToneViewState& ts = page_state<ViewPageState>(st).tone;
  // Has to run before the harmonics, curve and region values are read below, as it is what fills
  // them.
  vis::refresh_tone(ts, type, drive, value(st, "low"), value(st, "pres"), value(st, "air"), value(st, "tilt"));

  // SATURATION SHAPE
  const float H0 = r.height(), S = std::max(H0 - 28.0f, 0.0f);
  const StoredRect sq{r.min_x + 10.0f, r.min_y + 20.0f, r.min_x + 10.0f + S, r.min_y + 20.0f + S};
  if (S > 0.0f) {
    p.list->AddRectFilled(at(sq.min_x, sq.min_y), at(sq.max_x, sq.max_y), toolkit_colour(Slot::edges, 25), 4.0f);
    p.list->AddLine(at(sq.min_x, sq.max_y), at(sq.max_x, sq.min_y), toolkit_colour(Slot::text_dim, 60), 1.0f);
    // These points are asked for again each frame; the stored state covers the harmonics and the
    // tone curve, not this shape.
    draw_polyline(p, saturation_plot_points(sq, type, drive, {0, 80}), slot_colour(Slot::highlight), 2.0f);
    paint_text_str(p, kCentreCentre, vis::tone_sat_name(satk), FontId{8.0f}, slot_colour(Slot::text_dim),
                   at((sq.min_x + sq.max_x) * 0.5f, sq.max_y - 6.0f));
  }

  // HARMONICS ADDED
  const float X0 = r.min_x + 10.0f + S + 12.0f, HB = r.max_y - 18.0f;
  // Seven bars share 138 points, about 19.7 each. The reach is the height of a bar at 0 dB.
  const float pitch = 138.0f / 7.0f, reach = HB - r.min_y - 22.0f;
  for (std::size_t i = 0; i < kToneHarmonics; ++i) {
    // Bars start at the second harmonic, so i = 0 stands for k = 2. Even harmonics are drawn more
    // opaque (220) than odd ones (150).
    const std::size_t k = i + 2;
    const float x0 = X0 + static_cast<float>(i) * pitch + 2.0f, x1 = X0 + static_cast<float>(i + 1) * pitch - 2.0f;
    // Maps -60..0 dB to 0..reach: -30 dB fills half, and the -60 dB floor gives 0 and so no bar.
    const float rise = (ts.harmonics_db[i] + 60.0f) / 60.0f * reach;
    if (rise > 0.0f)
      p.list->AddRectFilled(at(x0, HB - rise), at(x1, HB), toolkit_colour(Slot::accent3, k % 2 == 0 ? 220 : 150), 2.0f);
    paint_text_fmt(p, kCentreCentre, FontId{8.0f}, slot_colour(Slot::text_dim), at((x0 + x1) * 0.5f, HB + 8.0f), "{}",
                   k);
  }
  paint_text_str(p, kLeftCentre, "even = warm \u00b7 odd = edge", FontId{8.0f}, slot_colour(Slot::text_dim),
                 at(X0, r.min_y + 21.0f));

  // TONE CURVE
  const StoredRect cv{X0 + 138.0f + 14.0f, r.min_y + 20.0f, r.max_x - 176.0f, r.max_y - 8.0f};
  const float W = cv.width(), Hc = cv.height(), mid = (cv.min_y + cv.max_y) * 0.5f;
  if (W > 0.0f && Hc > 0.0f) {
    draw_eq_band_tag(
        p, cv, [&](float hz) { return log_freq_x(hz, cv.min_x, cv.max_x); }, true);
    p.list->AddLine(at(cv.min_x, mid), at(cv.max_x, mid), toolkit_colour(Slot::text_dim, 60), 1.0f);
    // The 121 points leave 120 gaps; the extra 0.6 makes neighbouring strokes overlap, so the fill
    // shows no seams. W = 600 gives 5.6.
    const float stroke = W / 120.0f + 0.6f;
    ImVec2 prev{};
    for (std::size_t k = 0; k < kToneCurvePoints; ++k) {
      const float hz = vis::tone_curve_hz(k), v = ts.curve_db[k];
      // Twelve dB reach the top or bottom edge: +6 dB rises a quarter of the height, and +15 dB
      // stops at the edge.
      const ImVec2 pt{log_freq_x(hz, cv.min_x, cv.max_x), mid - std::clamp(v / 12.0f, -1.0f, 1.0f) * Hc * 0.5f};
      p.list->AddLine(at(pt.x, mid), pt, region_colour(hz, v > 0.0f ? 110 : 55), stroke);
      // Point 0 has no predecessor, so the line starts with the second point.
      if (k >= 1) p.list->AddLine(prev, pt, region_colour(hz, 255), 2.0f);
      prev = pt;
    }
  }
  paint_text_str(p, kLeftCentre, "TONE EQ ADDS / REMOVES", FontId{9.0f}, slot_colour(Slot::text_dim),
                 at(r.max_x - 166.0f, r.min_y + 22.0f));
  region_change_list(p, ts.region_db, r.max_x - 166.0f, r.min_y + 32.0f);
}

}  // namespace kavo::editor
