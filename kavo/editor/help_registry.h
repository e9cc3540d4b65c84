// The per-frame registry of one-shot buttons (UNDO, REDO, page buttons, ...). Each button
// registers while it is drawn and learns whether a MIDI pad pressed it this frame; the registry
// also keeps the button last right-clicked (the target of a MIDI learn) and, while MIDI MAP mode
// is on, collects every button drawn so the overlay can list it. No GUI toolkit here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/rect.h"

namespace kavo::editor {

inline constexpr std::uint32_t kActionCodeBit = 1u << 24;
inline constexpr std::size_t kMaxCollectedActions = 512;

// A button's MIDI action code: bit 24 set, and in the 23 bits below it the button's toolkit
// identity mixed with the scope of the page it is drawn on. These codes are stored in the MIDI
// maps of saved projects.
constexpr std::uint32_t action_code(std::uint64_t scope, std::uint32_t id) {
  const auto mixed = static_cast<std::uint32_t>(scope * 4881429u) ^ id;
  return kActionCodeBit + (mixed & 0x7FFFFFu);
}

struct CollectedAction {
  StoredRect rect;  // the visible part of the button
  std::uint32_t code = 0;
  std::string label;
};

struct LearnTarget {
  std::uint32_t code = 0;
  std::string label;
};

struct HelpRegistry {
  std::vector<std::uint32_t> fired;
  std::vector<CollectedAction> collected;
  std::optional<LearnTarget> learn;
  std::uint64_t scope = 0;
  bool collecting = false;
};

// One button drawn this frame. Returns true when MIDI pressed it (the caller then acts as on
// a primary click). A secondary press makes it the learn target; while collecting, its
// rectangle clipped to `clip` is listed when both sides are above 4 points (a clip bound that
// is not a number keeps the button's own bound).
bool register_button(HelpRegistry& reg, const StoredRect& rect, const StoredRect& clip, std::uint32_t id,
                     std::string_view label, bool secondary_press);

}  // namespace kavo::editor
