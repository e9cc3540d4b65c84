// The IMAGER page's texts and the width bars' fill, without the GUI toolkit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <string>

#include "kavo/editor/editor_state.h"

namespace kavo::editor {

// "999", "1.0k", "2.5k".
std::string imager_frequency_text(float hz);
// Band 0 "below a Hz", 1 "a - b Hz", 2 "above b Hz".
std::string imager_band_text(std::size_t band, float low_split_hz, float high_split_hz);
// The filled width of a 64-point bar for a measured band width.
float width_bar_fill(float width);
// The three measured widths; a value that is not finite reads as 0.
std::array<float, 3> read_band_widths(const EditorState& st);

inline constexpr std::string_view kImagerFooter =
    "Above 100% a width knob also spreads a mono vocal (mono-safe). The bar under it shows how wide that band is now. "
    "Keep Low Width near 0-60% so the low end stays solid.";
// The footer's centre below the page top where there is room, half its line, and the highest
// centre that clears the second row's texts.
inline constexpr float kImagerFooterY = 274.0f;
inline constexpr float kImagerFooterHalf = 7.0f;
inline constexpr float kImagerFooterHighest = 258.0f;
// The held-bypass bit of the imager's HOLD = BYPASS.
inline constexpr std::uint8_t kImagerBypassBit = 1u << 2;

}  // namespace kavo::editor
