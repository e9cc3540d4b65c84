// The persisted fields the scene, glide and morph steps read every block, decoded on the
// writer's thread so the audio thread looks at them in place under a try-lock, without
// parsing or allocating: "scenes", "copy-frozen", "morph-path" and "chain-morph". A cell
// holds nothing while its text is poisoned.
#pragma once

#include "clap/persisted.h"
#include "kavo/presets/chain_records.h"
#include "kavo/presets/value_list.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace kavo::core {

using FrozenCopies = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::ValueList>>;  // kind, copy, values
using MorphPath = std::vector<std::tuple<float, float>>;

// The section switch table: (switch key, level key) of the thirteen sections the blends fade
// in and out by their level instead of switching them abruptly.
struct SwitchRow {
  std::string_view switch_key;
  std::string_view level_key;
};
inline constexpr std::size_t kSwitchRowCount = 13;
inline constexpr std::array<SwitchRow, kSwitchRowCount> kSwitchRows{{
    {"c_on", "cmix"},      // CLEANUP
    {"eq_on", "eqmix"},    // EQ
    {"d_on", "dmix"},      // DYNAMICS
    {"t_on", "tmix"},      // TUNE
    {"e_on", "emix"},      // TONE
    {"f_on", "fmix"},      // FX
    {"i_on", "imix"},      // IMAGER
    {"dbl_on", "dblsec"},  // DOUBLER
    {"dly_on", "dlysec"},  // DELAY
    {"rev_on", "revsec"},  // REVERB
    {"h_on", "hsec"},      // HARMONY
    {"rk_on", "rkmix"},    // RACK
    {"arp_on", "arpmix"},  // KAVO ARP
}};

// Each decoded chain morph and scene list gets a new serial, so the audio side knows when
// what it resolved against them is stale.
std::uint64_t next_decode_serial();

// The chain morph with each side's values ordered by identifier, so a blend finds a key
// without building a map on the audio thread, and for each of A's pairs the position in B's
// values of the same key (-1 for none, and for the keys a chain morph leaves alone).
struct ChainMorphView {
  presets::ChainMorph morph;
  std::vector<std::uint32_t> a_by_id, b_by_id;  // positions in the side's `vals`, stable by identifier
  std::vector<std::int32_t> b_for_a;
  std::uint64_t serial = 0;
};
ChainMorphView make_chain_morph_view(presets::ChainMorph morph);

// The four corner scenes as the morph pad reads them. The keys it blends are those of the
// first corner that holds a list ("first"); for each of them, where each corner holds it
// (its pair at the same position when that one has the key, else its first pair with the
// key; -1 for none), found once on the writer's thread.
struct PadKey {
  std::array<std::int32_t, 4> at{-1, -1, -1, -1};
  bool left_out = false;  // a performance or match key: never blended
};
struct PadScenes {
  presets::SceneSlots slots;
  std::int32_t first = -1;   // -1: no corner holds a list
  std::vector<PadKey> keys;  // one per pair of the first corner
  // Per switch-table row and corner, the first pair holding the row's switch or level key.
  std::array<std::array<std::int32_t, 4>, kSwitchRowCount> switch_at{}, level_at{};
  std::uint64_t serial = 0;
};
PadScenes make_pad_scenes(presets::SceneSlots slots);
// The value of `id` in a side; with the same identifier twice, the later pair counts.
std::optional<float> side_value(const presets::ChainSide& side, const std::vector<std::uint32_t>& by_id,
                                std::string_view id) noexcept;

struct SceneFields {
  ctclap::LockedCell<std::optional<PadScenes>> scenes;            // "scenes"
  ctclap::LockedCell<std::optional<FrozenCopies>> copy_frozen;    // "copy-frozen"
  ctclap::LockedCell<std::optional<MorphPath>> morph_path;        // "morph-path"
  ctclap::LockedCell<std::optional<ChainMorphView>> chain_morph;  // "chain-morph"
};

}  // namespace kavo::core
