// The small painters every visualiser view shares: a polyline that skips missing points, a
// label-and-value row, the view panel with its title and legend, a dB grid and the note a
// switched-off section shows. They keep no state and paint only into the painter given.
#pragma once

#include <span>
#include <string_view>

#include "kavo/editor/builders/plots.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

struct LegendEntry {
  std::string_view text;
  Colour colour;
};

// Each run of at least two finite points as one open path; nothing for a width of 0 or less
// or a fully transparent colour.
void draw_polyline(const Painter& p, std::span<const PlotPoint> points, Colour colour, float width);
// Label at (x, y + 17 · row), value right-aligned 168 points further right.
void draw_value_row(const Painter& p, int row, std::string_view label, std::string_view value, Colour value_colour,
                    float x, float y);
// The panel, its title and the legend after it; the x after the legend, 0 without one.
float view_panel(const Painter& p, const StoredRect& r, std::string_view title, std::span<const LegendEntry> legend);
// Lines and labels from 0 dB down to `floor_db` (negative).
void draw_db_grid(const Painter& p, const StoredRect& plot, float floor_db);
void draw_section_off_note(const Painter& p, const StoredRect& r, std::string_view section);

}  // namespace kavo::editor
