// The CLEANUP activity graph without the GUI toolkit: what the page reads from the shared
// record each frame, the trail it keeps, where each reading is plotted and the texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

inline constexpr std::size_t kCleanupTrailKept = 240;

// One frame's readings; a value that is not finite reads as 0.
struct CleanupReading {
  float level_db = 0.0f;
  float openness = 0.0f;
  float gain_db = 0.0f;
  float breath_db = 0.0f;
};
CleanupReading read_cleanup(const EditorState& st);

// Appends the frame's point and keeps the newest 240.
void push_cleanup_trail(Ring<CleanupPoint>& trail, const CleanupPoint& p);

// Plot positions in the plot rectangle `p`.
float cleanup_x(const StoredRect& p, std::size_t n, std::size_t i);
float cleanup_level_y(const StoredRect& p, float level_db);
float cleanup_gate_y(const StoredRect& p, float openness);
float cleanup_leveler_y(const StoredRect& p, float gain_db);

// The threshold band's top (the threshold) and bottom (4 dB under), none at or below -79.9 dB.
struct ThresholdBand {
  float top = 0.0f, bottom = 0.0f;
  std::string label;  // "-40 dB"
};
std::optional<ThresholdBand> cleanup_threshold(const StoredRect& p, float gate_db);

std::string cleanup_status(float leveler_db, float breath_db);

}  // namespace kavo::editor
