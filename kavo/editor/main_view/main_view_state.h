// What the main view's chain strip and section panel keep between frames. Nothing here is
// saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavo::editor {

// One section's A / B compare (main view): which version is active (0 A, 1 B) and the
// (identifier, plain value) pairs of each, so a flip puts back exactly what was set; both
// start empty.
struct SectionAbState {
  std::uint8_t active = 0;
  std::vector<std::pair<std::string, float>> a;
  std::vector<std::pair<std::string, float>> b;
};

struct MainViewState {
  // The sections' A / B records by key (copy prefix and A / B name, "EQ", "x3_DELAY"); they
  // live as long as the window.
  std::map<std::string, SectionAbState, std::less<>> section_ab;
  // How far the strip's tabs are scrolled, in points; clamped every frame.
  float strip_scroll = 0.0f;
  // The chain code being dragged while the section-drag flag is set, and the copy tab being
  // dragged.
  std::uint8_t section_drag_code = 0;
  std::optional<std::size_t> copy_drag;
  // The names typed into the copy tab menus' rename fields, by the field's toolkit identity:
  // they outlive the menu, so a name typed without Enter is still there when it reopens.
  std::map<std::uint32_t, std::string> copy_name_drafts;
};

}  // namespace kavo::editor
