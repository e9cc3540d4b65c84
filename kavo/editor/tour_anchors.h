// Names and screen rectangles of the controls drawn this frame, for the guided tour to find the
// controls a step highlights. One list per thread: editors drawn on the same thread share it,
// which is safe because the frame empties it before drawing and the tour searches it before
// the frame ends. No GUI toolkit here.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/rect.h"

namespace kavo::editor {

inline constexpr std::size_t kMaxTourAnchors = 600;

struct TourAnchor {
  std::string name;
  StoredRect rect;
};

// This thread's list, in drawing order.
const std::vector<TourAnchor>& tour_anchors();
// Appends a copy of the name while the list holds fewer than 600 entries; later ones are dropped.
void tour_anchor(std::string_view name, const StoredRect& rect);
// Empties the list, keeping its storage.
void clear_tour_anchors();

// For each wanted name, the first anchor that matches it (a name of fewer than 3 characters
// exactly, a longer one as the start of the anchor's name) and, with a region, lies wholly
// inside it; the union of those, or none when no name matched.
std::optional<StoredRect> find_tour_anchor(std::span<const std::string_view> names,
                                           const std::optional<StoredRect>& region = std::nullopt);

}  // namespace kavo::editor
