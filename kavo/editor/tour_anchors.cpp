/*
 * Collects the names and rectangles of drawn controls in one list per thread, then searches it for
 * the ones a tour step wants. Entries stay until the list is cleared, so a search without clearing
 * first would also match controls of earlier frames.
 */
#include "kavo/editor/tour_anchors.h"

#include <cstdint>

namespace kavo::editor {
namespace {

std::vector<TourAnchor>& list() {
  thread_local std::vector<TourAnchor> anchors;
  return anchors;
}

// Characters, not bytes: continuation bytes of UTF-8 do not count.
std::size_t char_count(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<std::uint8_t>(c) & 0xC0u) != 0x80u ? 1 : 0;
  return n;
}

bool matches(const TourAnchor& a, std::string_view wanted, bool exact, const std::optional<StoredRect>& region) {
  const bool name_ok = exact ? a.name == wanted : a.name.starts_with(wanted);
  return name_ok && (!region || inside(a.rect, *region));
}

}  // namespace

const std::vector<TourAnchor>& tour_anchors() { return list(); }

void tour_anchor(std::string_view name, const StoredRect& rect) {
  auto& l = list();
  if (l.size() >= kMaxTourAnchors) return;
  // Reserves the whole cap on the first append, so later ones never move the entries.
  if (l.capacity() < kMaxTourAnchors) l.reserve(kMaxTourAnchors);
  l.push_back({std::string(name), rect});
}

void clear_tour_anchors() { list().clear(); }

std::optional<StoredRect> find_tour_anchor(std::span<const std::string_view> names,
                                           const std::optional<StoredRect>& region) {
  std::optional<StoredRect> found;
  for (const std::string_view wanted : names) {
    const bool exact = char_count(wanted) < 3;
    for (const TourAnchor& a : list()) {
      if (!matches(a, wanted, exact, region)) continue;
      found = found ? enclosing(*found, a.rect) : a.rect;
      // One anchor per name: a later control with the same name does not stretch the box.
      break;
    }
  }
  return found;
}

}  // namespace kavo::editor
