// The three audio-side blends that move many parameters at once, once per block after the
// scene glide: the morph pad's motion (a dot travelling a shape around the set position,
// synced to the song or free), the morph pad (the four scenes in its corners blended by
// the position) and the chain morph (two whole chains blended by "chmorph", the layout
// switching at half-way). Sections that are on in one place and off in another fade by
// their level instead of switching abruptly.
#pragma once

#include "kavo/core/scene_fields.h"
#include "kavo/core/scenes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

namespace kavo::core {

// The rows' parameter positions, found once per activation; nothing where the index lacks
// the key.
struct SwitchPositions {
  std::array<std::optional<std::size_t>, kSwitchRowCount> switches{}, levels{};
};
SwitchPositions find_switch_positions(const ParamPositions& positions);

struct PadPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// The dot of motion `shape` ("mphmot" 1..6) at `phase` loops around (set_x, set_y), `size`
// 0..1 of the pad; "Your Path" runs through `path` itself.
PadPoint motion_path_point(std::int32_t shape, std::span<const std::tuple<float, float>> path, double phase,
                           float set_x, float set_y, float size);

// What the morph steps take from the host's transport.
struct MorphTransport {
  bool playing_with_position = false;
  double tempo = 120.0;  // the host's, 120 when it gives none
  double beats = 0.0;    // song position while playing
};

void morph_motion_position(MorphState& m, const SceneContext& c, const MorphTransport& t, std::uint32_t n);
void morph_pad_blend(MorphState& m, const SceneContext& c, const SwitchPositions& rows);
void chain_morph_blend(MorphState& m, const SceneContext& c, const SwitchPositions& rows);

}  // namespace kavo::core
