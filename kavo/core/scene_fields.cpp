/*
 * Turns stored scene and chain-morph records into views that a blend can read by position, so
 * searches over identifiers are done once at decoding time. make_chain_morph_view sorts each
 * side's positions by identifier and links A's pairs to B's; side_value later searches those same
 * sorted positions. make_pad_scenes picks the first filled corner as the list of keys to blend and
 * records where the other corners hold each key. Both number their result through
 * next_decode_serial, so a reader can tell a new view from one it has already resolved.
 */
#include "kavo/core/scene_fields.h"

#include "kavo/params/param_ref.h"
#include "kavo/presets/key_vocab.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace kavo::core {

// A table key that names_param rejects stops the build; at run time find_switch_positions would
// just leave its row empty.
static_assert(std::ranges::all_of(kSwitchRows, [](const SwitchRow& r) {
  return params::names_param(r.switch_key) && params::names_param(r.level_key);
}));

// Counting starts at 1, so 0, the serial of a default view, is not handed out. Relaxed order is
// enough because only the number's uniqueness matters, not the order of other memory.
std::uint64_t next_decode_serial() {
  static std::atomic<std::uint64_t> serial{0};
  return serial.fetch_add(1, std::memory_order_relaxed) + 1;
}

namespace {

std::int32_t first_with(const presets::ValueList& l, std::string_view id) {
  for (std::size_t k = 0; k < l.size(); ++k)
    if (l[k].id == id) return static_cast<std::int32_t>(k);
  return -1;
}

// The sort must be stable: equal identifiers stay in list order, so the last of a run is the later
// pair in the list.
std::vector<std::uint32_t> order_by_id(const presets::ValueList& vals) {
  std::vector<std::uint32_t> order(vals.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return vals[a].id < vals[b].id; });
  return order;
}

}  // namespace

ChainMorphView make_chain_morph_view(presets::ChainMorph morph) {
  ChainMorphView v;
  v.serial = next_decode_serial();
  v.morph = std::move(morph);
  // The positions index into the lists held by `v.morph`, so a side's list must not change after
  // this without a new view.
  if (v.morph.a) v.a_by_id = order_by_id(v.morph.a->vals);
  if (v.morph.b) v.b_by_id = order_by_id(v.morph.b->vals);
  if (v.morph.a && v.morph.b) {
    const auto& b = *v.morph.b;
    v.b_for_a.reserve(v.morph.a->vals.size());
    for (const auto& [id, value] : v.morph.a->vals) {
      // Never morphed: the bypass, performance and match keys.
      if (id == "byp" || presets::is_performance_key(id) || presets::is_match_key(id)) {
        v.b_for_a.push_back(-1);
        continue;
      }
      // One step back from upper_bound lands on the last equal identifier. With B's keys x, y, x
      // the sorted positions are 0, 2, 1; searching x stops at the third entry, and the one before
      // it gives position 2, the later x.
      const auto it = std::upper_bound(v.b_by_id.begin(), v.b_by_id.end(), std::string_view(id),
                                       [&](std::string_view key, std::uint32_t i) { return key < b.vals[i].id; });
      const bool found = it != v.b_by_id.begin() && b.vals[*std::prev(it)].id == id;
      v.b_for_a.push_back(found ? static_cast<std::int32_t>(*std::prev(it)) : -1);
    }
  }
  return v;
}

PadScenes make_pad_scenes(presets::SceneSlots slots) {
  PadScenes p;
  p.serial = next_decode_serial();
  p.slots = std::move(slots);
  const std::size_t corners = std::min<std::size_t>(p.slots.size(), 4);
  for (std::size_t r = 0; r < kSwitchRowCount; ++r) {
    for (std::size_t i = 0; i < 4; ++i) {
      const bool held = i < corners && p.slots[i];
      p.switch_at[r][i] = held ? first_with(*p.slots[i], kSwitchRows[r].switch_key) : -1;
      p.level_at[r][i] = held ? first_with(*p.slots[i], kSwitchRows[r].level_key) : -1;
    }
  }
  for (std::size_t i = 0; i < corners && p.first < 0; ++i)
    if (p.slots[i]) p.first = static_cast<std::int32_t>(i);
  // Without a filled corner `keys` stays empty and `first` stays -1, which morph_pad_blend tests
  // before it reads a corner.
  if (p.first < 0) return p;
  const presets::ValueList& first = *p.slots[static_cast<std::size_t>(p.first)];
  p.keys.resize(first.size());
  for (std::size_t j = 0; j < first.size(); ++j) {
    const std::string& id = first[j].id;
    p.keys[j].left_out = presets::is_performance_key(id) || presets::is_match_key(id);
    for (std::size_t i = 0; i < corners; ++i) {
      if (!p.slots[i]) continue;
      const presets::ValueList& l = *p.slots[i];
      // Lists with the same key order match here without a search. If the first list is a, b, c
      // and this corner holds a, c, then c is searched and found at 1, while b keeps -1.
      if (j < l.size() && l[j].id == id) {
        p.keys[j].at[i] = static_cast<std::int32_t>(j);
        continue;
      }
      const auto it = std::find_if(l.begin(), l.end(), [&](const presets::ParamValue& v) { return v.id == id; });
      if (it != l.end()) p.keys[j].at[i] = static_cast<std::int32_t>(it - l.begin());
    }
  }
  return p;
}

std::optional<float> side_value(const presets::ChainSide& side, const std::vector<std::uint32_t>& by_id,
                                std::string_view id) noexcept {
  const auto& vals = side.vals;
  // An order built for another list could point past the end of this one, so differing sizes count
  // as not found.
  if (by_id.size() != vals.size()) return std::nullopt;
  // The last of equal identifiers: a map filled in list order keeps the later value.
  const auto it = std::upper_bound(by_id.begin(), by_id.end(), id,
                                   [&](std::string_view key, std::uint32_t i) { return key < vals[i].id; });
  if (it == by_id.begin() || vals[*std::prev(it)].id != id) return std::nullopt;
  return vals[*std::prev(it)].value;
}

}  // namespace kavo::core
