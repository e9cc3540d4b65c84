// Short names the hand-drawn pages use for their drawing: the current window's list, palette
// colours, points, and whether a point falls in a stored rectangle.
#pragma once

#include <imgui.h>

#include <cstdint>

#include "kavo/editor/rect.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

inline ImDrawList& dl() { return *ImGui::GetWindowDrawList(); }
inline ImU32 col(Slot s, std::uint8_t alpha) { return toolkit_colour(s, alpha); }
inline ImU32 col(Slot s) { return toolkit_colour(s); }
inline ImVec2 v2(float x, float y) { return ImVec2(x, y); }
// Half-open, as the toolkit hit-tests: the right and bottom edges belong to the neighbour.
inline bool inside(const StoredRect& r, ImVec2 p) {
  return p.x >= r.min_x && p.x < r.max_x && p.y >= r.min_y && p.y < r.max_y;
}

}  // namespace kavo::editor
