/*
 * Paints the shared pieces of a plot straight into the painter's draw list, with colours taken
 * from the theme's slots or passed in by the caller. Where a line breaks and how high a dB level
 * sits is worked out by the plot arithmetic; the code here turns those answers into paths, lines
 * and text. Only draw_polyline copes with a null list, so view_panel and draw_db_grid need a
 * painter that has one.
 */
#include "kavo/editor/plots/plot_draw.h"

#include <imgui.h>

#include "kavo/editor/plots/plot_math.h"

namespace kavo::editor {

void draw_polyline(const Painter& p, std::span<const PlotPoint> points, Colour colour, float width) {
  // The negated test also turns away a NaN width, which `width <= 0` would let through.
  if (p.list == nullptr || !(width > 0.0f) || colour.a == 0) return;
  const ImU32 col = imgui_colour(colour);
  for_each_polyline_run(points, [&](std::size_t a, std::size_t b) {
    // Points left in the list's path would be joined to this run, so each run starts from an empty
    // path.
    p.list->PathClear();
    for (std::size_t i = a; i < b; ++i) p.list->PathLineTo(ImVec2(points[i].x, points[i].y));
    p.list->PathStroke(col, ImDrawFlags_None, width);
  });
}

void draw_value_row(const Painter& p, int row, std::string_view label, std::string_view value, Colour value_colour,
                    float x, float y) {
  const float yy = y + 17.0f * static_cast<float>(row);
  paint_text_str(p, kLeftCentre, label, FontId{9.5f}, slot_colour(Slot::text_dim), ImVec2(x, yy));
  paint_text_str(p, kRightCentre, value, FontId{10.0f, Family::monospace}, value_colour, ImVec2(x + 168.0f, yy));
}

float view_panel(const Painter& p, const StoredRect& r, std::string_view title, std::span<const LegendEntry> legend) {
  ImDrawList& dl = *p.list;
  dl.AddRectFilled(ImVec2(r.min_x, r.min_y), ImVec2(r.max_x, r.max_y), toolkit_colour(Slot::screens), 8.0f);
  dl.AddRect(ImVec2(r.min_x, r.min_y), ImVec2(r.max_x, r.max_y), toolkit_colour(Slot::edges, 120), 8.0f, 0, 1.0f);
  const float ty = r.min_y + 9.0f;
  // The painted title's box says where the legend starts, so a longer title pushes the entries
  // right; each entry's box does the same for the next.
  const StoredRect t =
      paint_text_str(p, kLeftCentre, title, FontId{9.5f}, slot_colour(Slot::accent1), ImVec2(r.min_x + 10.0f, ty));
  if (legend.empty()) return 0.0f;
  float x = t.max_x + 10.0f;
  for (const LegendEntry& e : legend) {
    dl.AddCircleFilled(ImVec2(x + 4.0f, ty), 3.5f, imgui_colour(e.colour), 12);
    const StoredRect tr =
        paint_text_str(p, kLeftCentre, e.text, FontId{9.0f}, slot_colour(Slot::text_dim), ImVec2(x + 11.0f, ty));
    x = tr.max_x + 12.0f;
  }
  return x;
}

void draw_db_grid(const Painter& p, const StoredRect& plot, float floor_db) {
  const ImU32 line = toolkit_colour(Slot::edges, 30);
  const Colour label = with_alpha(slot_colour(Slot::text_dim), 150);
  // A floor of -60 gives 0, -20, -40 and -60, the last line lying on the plot's bottom edge.
  for (const float e : db_grid_levels(floor_db)) {
    const float y = db_grid_y(e, floor_db, plot.min_y, plot.max_y);
    p.list->AddLine(ImVec2(plot.min_x, y), ImVec2(plot.max_x, y), line, 1.0f);
    paint_text_fmt(p, kLeftCentre, FontId{7.5f, Family::monospace}, label, ImVec2(plot.min_x + 2.0f, y - 5.0f),
                   "{:.0f}", e);
  }
}

void draw_section_off_note(const Painter& p, const StoredRect& r, std::string_view section) {
  paint_text_fmt(p, kCentreCentre, FontId{11.5f}, slot_colour(Slot::text_dim),
                 ImVec2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f + 6.0f),
                 "{} is off: turn it on to see what it does to the vocal", section);
}

}  // namespace kavo::editor
