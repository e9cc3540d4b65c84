/*
 * Holds the rack's preset table and answers lookups by effect kind. Names and knob labels come
 * from the rack section's own rows, with too large a kind clamped. Preset lookups instead return
 * nothing for a kind outside the table. The browser's list is a sorted set of pointers, so the
 * table keeps its stored order.
 */
#include "kavo/editor/pages/rack/rack_catalogue.h"

#include <algorithm>
#include <string_view>

#include "kavo/sections/rack/rack_kinds.h"

namespace kavo::editor::rack {

namespace {

namespace sr = kavo::sections::rack;

// The cast is needed because braces reject a narrowing int to float conversion.
constexpr RackEffectPreset P(std::string_view name, std::string_view description, float a, float b, float c, float d,
                             float e, float f, int mix) {
  return {name, description, {a, b, c, d, e, f}, static_cast<float>(mix)};
}

using EffectPresets = std::array<RackEffectPreset, kRackPresetsPerEffect>;

// Stored order per effect, kinds 1..32. Knobs an effect's preset leaves alone sit at 0.5;
// the STOP and HOLD knobs are always 0 so a preset never stops or holds the vocal.
const std::array<EffectPresets, kRackEffectCount> kPresets = {{
#include "kavo/editor/pages/rack/rack_presets_a.inc"
#include "kavo/editor/pages/rack/rack_presets_b.inc"
#include "kavo/editor/pages/rack/rack_presets_c.inc"
#include "kavo/editor/pages/rack/rack_presets_d.inc"
}};

char folded(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

// Ignores ASCII case only. Comparing as unsigned char puts bytes above 127 after ASCII whether or
// not char is signed, and a name that is a prefix of another comes first.
bool name_before(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(folded(x)) < static_cast<unsigned char>(folded(y));
  });
}

// Caps the top end only: 40 becomes 32, while 0 passes through to row 0.
std::uint64_t clamped_kind(std::uint64_t kind) { return std::min<std::uint64_t>(kind, kRackEffectCount); }

}  // namespace

std::string_view rack_kind_name(std::uint64_t kind) { return sr::rack_kind_row(clamped_kind(kind)).name; }

const std::array<std::string_view, 6>& rack_kind_labels(std::uint64_t kind) {
  return sr::rack_kind_row(clamped_kind(kind)).knobs;
}

bool rack_label_shown(std::string_view label) { return !label.empty() && label != "-"; }

// Kind 1 is entry 0. Kind 0, the empty slot, has no presets and gives an empty span.
std::span<const RackEffectPreset> rack_stored_presets(std::uint64_t kind) {
  if (kind < 1 || kind > kRackEffectCount) return {};
  return kPresets[kind - 1];
}

// Positions in the result follow the names, so they can't be used as indexes into the stored
// presets.
std::vector<const RackEffectPreset*> rack_effect_presets(std::uint64_t kind) {
  const std::span<const RackEffectPreset> stored = rack_stored_presets(kind);
  std::vector<const RackEffectPreset*> out;
  out.reserve(stored.size());
  for (const RackEffectPreset& p : stored) out.push_back(&p);
  // An insertion sort: stable, and unlike std::stable_sort it takes no scratch buffer.
  for (std::size_t i = 1; i < out.size(); ++i) {
    const RackEffectPreset* p = out[i];
    std::size_t j = i;
    // Larger names shift right until p fits. Equal names stop the loop, which keeps their stored
    // order.
    for (; j > 0 && name_before(p->name, out[j - 1]->name); --j) out[j] = out[j - 1];
    out[j] = p;
  }
  return out;
}

}  // namespace kavo::editor::rack
