/*
 * Turns a pattern into steps in one pass, a step_of lookup per character, then copies those steps
 * onward until the grid is full.
 */
#include "kavo/editor/section_presets/arp_fill.h"

#include <algorithm>

namespace kavo::editor {

namespace {

model::ArpStep step_of(char32_t letter) {
  switch (letter) {
    case 'x':
      return {true, 1.0f, 0, 0, false, false};
    case '.':
      return {false, 0.8f, 0, 0, false, false};
    case 'u':
      return {true, 0.85f, 1, 0, false, false};
    case 'd':
      return {true, 0.85f, -1, 0, false, false};
    case 't':
      return {true, 0.8f, 0, 0, true, false};
    case 'g':
      return {true, 0.8f, 0, 0, false, true};
    default:
      return {true, 0.75f, 0, 0, false, false};
  }
}

}  // namespace

std::vector<model::ArpStep> fill_arp_steps(std::string_view pattern) {
  std::vector<model::ArpStep> steps;
  steps.reserve(std::max(pattern.size(), kArpGridSteps));
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const auto byte = static_cast<unsigned char>(pattern[i]);
    if ((byte & 0xC0u) == 0x80u) continue;  // a continuation byte belongs to the letter before
    // A multi-byte character matches no case in step_of, so it ends as one plain note.
    steps.push_back(step_of(byte < 0x80u ? static_cast<char32_t>(byte) : U'\uFFFD'));
  }
  const std::size_t k = steps.size();
  // Leaves before the modulo below, where k = 0 would divide by zero. Otherwise 12 letters fill 32
  // slots as two passes plus their first 8.
  if (k == 0) return steps;
  while (steps.size() < kArpGridSteps) steps.push_back(steps[steps.size() % k]);
  return steps;
}

}  // namespace kavo::editor
