// Screen rectangles of the editor in points: minimum and maximum corners as 32-bit floats.
// Shared by the frame's stored regions, text fitting, the help registry and the tour anchors.
#pragma once

#include <algorithm>

namespace kavo::editor {

struct StoredRect {
  float min_x = 0.0f;
  float min_y = 0.0f;
  float max_x = 0.0f;
  float max_y = 0.0f;
  bool operator==(const StoredRect&) const = default;

  float width() const { return max_x - min_x; }
  float height() const { return max_y - min_y; }
};

// Interiors meet; rectangles that only touch do not overlap. A NaN bound overlaps nothing.
inline bool overlaps(const StoredRect& a, const StoredRect& b) {
  return a.min_x < b.max_x && b.min_x < a.max_x && a.min_y < b.max_y && b.min_y < a.max_y;
}

// `inner` lies wholly inside `outer`; edges may touch.
inline bool inside(const StoredRect& inner, const StoredRect& outer) {
  return inner.min_x >= outer.min_x && inner.max_x <= outer.max_x && inner.min_x <= outer.max_x &&
         inner.max_x >= outer.min_x && inner.min_y >= outer.min_y && inner.max_y <= outer.max_y &&
         inner.min_y <= outer.max_y && inner.max_y >= outer.min_y;
}

// The smallest rectangle enclosing both.
inline StoredRect enclosing(const StoredRect& a, const StoredRect& b) {
  return {std::min(a.min_x, b.min_x), std::min(a.min_y, b.min_y), std::max(a.max_x, b.max_x),
          std::max(a.max_y, b.max_y)};
}

}  // namespace kavo::editor
