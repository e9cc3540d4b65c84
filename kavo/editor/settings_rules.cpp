/*
 * Works out what the SETTINGS popup shows and stores, without drawing. Card rectangles depend only
 * on the middle area, and the theme choice lives in the project's "theme" field, with a copy in
 * the user settings. For the meter, the engine's figures are copied out first, then a common scale
 * is taken from them, then each share is divided by it.
 */
#include "kavo/editor/settings_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "kavo/core/core_shared.h"
#include "kavo/editor/editor_state.h"
#include "kavo/library/user_settings.h"

namespace kavo::editor {

// 66 is two 18-point margins plus three 10-point gaps; a middle area 866 wide gives cards of 200.
float theme_card_width(const StoredRect& middle) { return (middle.max_x - middle.min_x - 66.0f) / 4.0f; }

StoredRect theme_card_rect(const StoredRect& middle, std::size_t theme) {
  const float cw = theme_card_width(middle);
  // Theme 6 lands in column 2, row 1; rows are 94 apart, the 84-point card plus a gap of 10.
  const float x = middle.min_x + 18.0f + static_cast<float>(theme % 4) * (cw + 10.0f);
  const float y = middle.min_y + 204.0f + static_cast<float>(theme / 4) * 94.0f;
  return {x, y, x + cw, y + 84.0f};
}

StoredRect custom_card_rect(const StoredRect& middle) {
  const float cw = theme_card_width(middle);
  const float x = middle.min_x + 18.0f + cw + 10.0f;
  // Row 3 of the card grid: 204 + 3 * 94 = 486.
  const float y = middle.min_y + 486.0f;
  return {x, y, x + cw, y + 84.0f};
}

std::uint64_t project_theme_index(const EditorState& st) { return st.read_field<std::uint64_t>("theme").value_or(0); }

std::string_view theme_card_status(std::size_t theme, std::uint64_t current) {
  return theme == current ? std::string_view("ACTIVE") : std::string_view("click to apply");
}

void choose_builtin_theme(EditorState& st, std::uint64_t theme) {
  // The whole text is replaced, so even a damaged "theme" takes the choice.
  if (FieldCell* cell = st.field("theme"); cell != nullptr) cell->write(fmt::format("{}", theme));
  library::save_theme_index(theme);
}

CpuFigures published_cpu_figures(const EditorState& st) {
  CpuFigures f;
  if (!st.shared) return f;
  const core::Published& pub = st.shared->published;
  // Each figure is loaded on its own, so total and stages may come from different engine updates.
  f.total = pub.display.cpu_total.load(std::memory_order_relaxed);
  for (std::size_t i = 0; i < kCpuStages; ++i) f.stages[i] = pub.section_cpu[i].load(std::memory_order_relaxed);
  return f;
}

float cpu_scale(const std::array<float, kCpuStages>& stages) {
  float scale = 1.0f;
  for (const float s : stages) {
    if (s > scale) scale = s;  // false for NaN, so a NaN never becomes the scale
  }
  return scale;
}

float cpu_bar_fraction(float share, float scale) {
  const float f = share / scale;
  if (!(f > 0.0f)) return 0.0f;
  return std::min(f, 1.0f);
}

std::string cpu_total_text(float total) { return fmt::format("total {:.1f}%", total); }

}  // namespace kavo::editor
