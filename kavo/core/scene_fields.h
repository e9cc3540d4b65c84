// The persisted fields the scene, glide and morph steps read every block, decoded on the
// writer's thread so the audio thread looks at them in place under a try-lock, without
// parsing or allocating: "scenes", "copy-frozen", "morph-path" and "chain-morph". A cell
// holds nothing while its text is poisoned.
#pragma once

#include "clap/persisted.h"
#include "kavo/presets/chain_records.h"
#include "kavo/presets/value_list.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace kavo::core {

using FrozenCopies = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::ValueList>>;  // kind, copy, values
using MorphPath = std::vector<std::tuple<float, float>>;

// The chain morph with each side's values ordered by identifier, so a blend finds a key
// without building a map on the audio thread.
struct ChainMorphView {
  presets::ChainMorph morph;
  std::vector<std::uint32_t> a_by_id, b_by_id;  // positions in the side's `vals`, stable by identifier
};
ChainMorphView make_chain_morph_view(presets::ChainMorph morph);
// The value of `id` in a side; with the same identifier twice, the later pair counts.
std::optional<float> side_value(const presets::ChainSide& side, const std::vector<std::uint32_t>& by_id,
                                std::string_view id) noexcept;

struct SceneFields {
  ctclap::LockedCell<std::optional<presets::SceneSlots>> scenes;  // "scenes"
  ctclap::LockedCell<std::optional<FrozenCopies>> copy_frozen;    // "copy-frozen"
  ctclap::LockedCell<std::optional<MorphPath>> morph_path;        // "morph-path"
  ctclap::LockedCell<std::optional<ChainMorphView>> chain_morph;  // "chain-morph"
};

}  // namespace kavo::core
