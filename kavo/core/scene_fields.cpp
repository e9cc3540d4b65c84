#include "kavo/core/scene_fields.h"

#include <algorithm>
#include <numeric>

namespace kavo::core {

namespace {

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
  v.morph = std::move(morph);
  if (v.morph.a) v.a_by_id = order_by_id(v.morph.a->vals);
  if (v.morph.b) v.b_by_id = order_by_id(v.morph.b->vals);
  return v;
}

std::optional<float> side_value(const presets::ChainSide& side, const std::vector<std::uint32_t>& by_id,
                                std::string_view id) noexcept {
  const auto& vals = side.vals;
  if (by_id.size() != vals.size()) return std::nullopt;
  // The last of equal identifiers: a map filled in list order keeps the later value.
  const auto it = std::upper_bound(by_id.begin(), by_id.end(), id,
                                   [&](std::string_view key, std::uint32_t i) { return key < vals[i].id; });
  if (it == by_id.begin() || vals[*std::prev(it)].id != id) return std::nullopt;
  return vals[*std::prev(it)].value;
}

}  // namespace kavo::core
