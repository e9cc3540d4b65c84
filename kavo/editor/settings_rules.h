// What the SETTINGS popup decides without drawing: where the theme cards stand, what each
// card says, what a card click stores, and the CPU meter's scale and bars.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// ---- theme chooser ------------------------------------------------------------------------

// Four cards to a row across the middle area, 18 points in from each side and 10 apart.
float theme_card_width(const StoredRect& middle);
StoredRect theme_card_rect(const StoredRect& middle, std::size_t theme);
// The user's own look sits beside the thirteenth card, in column 1 of row 3.
StoredRect custom_card_rect(const StoredRect& middle);

// The project's "theme" (0 when it does not read), read once per frame under the read lock.
std::uint64_t project_theme_index(const EditorState& st);
// "ACTIVE" for the current theme, "click to apply" for the others.
std::string_view theme_card_status(std::size_t theme, std::uint64_t current);
// A card click: the project takes the theme under the write lock, then the settings file
// keeps it for new instances. A failed file write is not reported.
void choose_builtin_theme(EditorState& st, std::uint64_t theme);

// ---- CPU meter ---------------------------------------------------------------------------

inline constexpr std::size_t kCpuStages = 11;
inline constexpr std::array<std::string_view, kCpuStages> kCpuStageLabels = {
    "Cleanup", "EQ", "Dynamics", "Tune+Harm", "Tone", "FX", "Rack", "Space", "Imager", "Output", "Arp"};

// Shares of real time in percent.
struct CpuFigures {
  float total = 0.0f;
  std::array<float, kCpuStages> stages{};
};
// What the engine publishes; zeros while it publishes nothing.
CpuFigures published_cpu_figures(const EditorState& st);
// The bars' full scale: the largest share, never below 1 %; a share that is not a number
// takes no part.
float cpu_scale(const std::array<float, kCpuStages>& stages);
// The filled part of a bar, 0..1; a share that is not a number draws an empty bar.
float cpu_bar_fraction(float share, float scale);
std::string cpu_total_text(float total);

}  // namespace kavo::editor
