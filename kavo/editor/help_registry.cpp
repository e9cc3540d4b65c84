/*
 * Ties a button to its scoped action code, reporting whether that code has fired and noting it in
 * the registry for learning and collecting.
 */
#include "kavo/editor/help_registry.h"

#include <algorithm>
#include <cmath>

namespace kavo::editor {
namespace {

// A NaN bound leaves the button's own edge unclipped.
float clip_low(float own, float bound) { return std::isnan(bound) ? own : std::max(own, bound); }
float clip_high(float own, float bound) { return std::isnan(bound) ? own : std::min(own, bound); }

}  // namespace

bool register_button(HelpRegistry& reg, const StoredRect& rect, const StoredRect& clip, std::uint32_t id,
                     std::string_view label, bool secondary_press) {
  const std::uint32_t code = action_code(reg.scope, id);
  const bool fired = std::find(reg.fired.begin(), reg.fired.end(), code) != reg.fired.end();
  if (secondary_press) reg.learn = LearnTarget{code, std::string(label)};
  if (reg.collecting && reg.collected.size() < kMaxCollectedActions) {
    const StoredRect r{clip_low(rect.min_x, clip.min_x), clip_low(rect.min_y, clip.min_y),
                       clip_high(rect.max_x, clip.max_x), clip_high(rect.max_y, clip.max_y)};
    // Judged after clipping: a button with 3 points left visible is not collected, yet its fired
    // result still counts.
    if (r.width() > 4.0f && r.height() > 4.0f) reg.collected.push_back({r, code, std::string(label)});
  }
  return fired;
}

}  // namespace kavo::editor
