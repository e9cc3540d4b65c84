// The STEREO IMAGE view without the GUI toolkit: the correlation of the output's channels and
// its smoothing, what the mono check says, where a scope pair lands and the width bars.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/editor/builders/plots.h"
#include "kavo/editor/visualiser/view_rules.h"

namespace kavo::editor::vis {

// Below this height the view drops the scope and puts the width bars beside the mono check.
inline constexpr float kStereoCompactBelow = 110.0f;
bool stereo_compact(float height) noexcept;

// Σlr / sqrt(Σl² Σr²), or 1 when there is too little signal to tell (silence counts as mono).
float scope_correlation(const ScopeSums& sums) noexcept;
// Jumps to the first measured value, then moves a tenth of the way each frame.
float smooth_correlation(float smoothed, float measured) noexcept;

// The marker's colour: safe above 0.3, a warning above 0, a loss at 0 and below.
enum class MonoRisk : std::uint8_t { safe, caution, loss };
MonoRisk mono_marker(float m) noexcept;
// "Safe in mono" above 0.5, "Wide: slight loss in mono" above 0, else "Will thin out in mono".
std::string_view mono_verdict(float m) noexcept;

// A pair on the scope around (cx, cy): the sum goes up, the difference sideways; `k` is the
// scale (side × 0.45 / peak).
PlotPoint scope_dot(float l, float r, float cx, float cy, float k) noexcept;

// The imager's three bands: their edges in Hz and width in % (100 each while it is off).
struct WidthBand {
  std::string_view name;
  float from = 20.0f, to = 20000.0f, width = 100.0f;
};
std::array<WidthBand, 3> width_bands(bool imager_on, float x_low, float x_high, float w_low, float w_mid,
                                     float w_high) noexcept;
// Half the bar's height: 100 % fills half the area, 200 % all of it.
float width_half_height(float width, float area_height) noexcept;
// "MID 100%".
std::string width_label(const WidthBand& b);

}  // namespace kavo::editor::vis
