/*
 * Turns split frequencies and measured band widths into the page's texts and bar lengths, reading
 * non-finite input as 0 throughout.
 */
#include "kavo/editor/pages/imager/imager_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kavo::editor {

std::string imager_frequency_text(float hz) {
  if (!std::isfinite(hz)) hz = 0.0f;
  // 1500 gives "1.5k" and 999 stays "999"; the band texts add the unit.
  if (hz >= 1000.0f) return fmt::format("{:.1f}k", hz / 1000.0f);
  return fmt::format("{:.0f}", hz);
}

std::string imager_band_text(std::size_t band, float low_split_hz, float high_split_hz) {
  switch (band) {
    case 0:
      return fmt::format("below {} Hz", imager_frequency_text(low_split_hz));
    case 1:
      return fmt::format("{} - {} Hz", imager_frequency_text(low_split_hz), imager_frequency_text(high_split_hz));
    default:
      break;
  }
  return fmt::format("above {} Hz", imager_frequency_text(high_split_hz));
}

// The finite test comes first because std::clamp would pass NaN through. A width of 0.5 fills 32
// points.
float width_bar_fill(float width) { return 64.0f * (std::isfinite(width) ? std::clamp(width, 0.0f, 1.0f) : 0.0f); }

std::array<float, 3> read_band_widths(const EditorState& st) {
  std::array<float, 3> out{};
  if (!st.shared) return out;
  for (std::size_t b = 0; b < out.size(); ++b) {
    // Each band is loaded on its own, so the three may come from different updates.
    const float v = st.shared->published.display.img_width[b].load(std::memory_order_relaxed);
    out[b] = std::isfinite(v) ? v : 0.0f;
  }
  return out;
}

}  // namespace kavo::editor
