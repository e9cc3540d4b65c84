// The state changes the process step applies once per block before the settings are read:
// the switch between the four scenes ("Verse", "Hook", "Bridge", "Ad-Lib") with their
// values and chain layouts, the glide list the editor's scene bar hands over, the timed
// glide to new values, and the frozen parameters of the section copies.
//
// Audio thread only, except the hand-over's `post_glide_list` (editor). Every persisted
// field is taken with a try-lock; a busy field skips its change for that block. Lists
// are allocated only on events: a scene change, a glide start, a hand-over.
//
// All values are normalised parameter values (0..1); to set a parameter is the direct
// setter of its normalised value, and the current value is its unmodulated one.
#pragma once

#include "kavo/core/midi_table.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/snapshot.h"
#include "kavo/params/vocal_params.h"
#include "kavo/presets/chain_records.h"
#include "kavo/presets/value_list.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kavo::core {

using ParamPositions = std::unordered_map<std::string, std::size_t>;

struct GlideEntry {
  std::size_t position = 0;  // in the parameter index
  float from = 0.0f;
  float to = 0.0f;
  bool stepped = false;  // not a float parameter: switches at half-way
};

// What the scene glide, the morph motion, the morph pad and the chain morph carry from one
// block to the next.
struct MorphState {
  std::optional<std::vector<GlideEntry>> glide;  // none: no glide runs
  float glide_elapsed = 0.0f;                    // samples
  float glide_length = 0.0f;                     // samples

  bool chain_has_last = false;
  float chain_last_amount = 0.0f;
  double motion_phase = 0.0;  // in loops; only its fraction counts
  bool pad_has_last = false;
  float pad_last_x = 0.0f, pad_last_y = 0.0f;
  bool motion_active = false;
  float motion_x = 0.0f, motion_y = 0.0f;
  std::uint32_t chain_last_gen = 0;
  std::uint8_t chain_side = 2;  // layout last applied: 0 side A, 1 side B, 2 none

  // Parameter positions of the stored scenes' and chain morph's keys (-1: none), found
  // again only when what is stored changes (its decode serial) or the index is rebuilt
  // (serial 0).
  std::uint64_t pad_serial = 0, chain_serial = 0;
  std::vector<std::int32_t> pad_positions, chain_positions;
};

// Shared with the editor. The glide hand-over holds the (identifier, value) list the
// editor's scene bar leaves for the audio side, which takes it out under a try-lock; a
// newer list replaces one not yet taken. The motion position is the morph pad's moving
// dot, (-1, -1) while no motion runs.
struct ScenesShared {
  std::mutex glide_mutex;
  std::atomic<bool> glide_poisoned{false};
  std::optional<presets::ValueList> glide_list;
  std::atomic<float> motion_x{-1.0f}, motion_y{-1.0f};
};
// Editor side: leaves `list` for the next block. Waits for the lock (never for long: the
// audio side only moves the list out).
void post_glide_list(ScenesShared& shared, presets::ValueList list);

// Tells the host about a parameter the audio side set (a position in the parameter index).
struct ParamChanged {
  void (*fn)(void* ctx, std::size_t position) = nullptr;
  void* ctx = nullptr;
};

// What the steps work on.
struct SceneContext {
  const params::VocalParams& params;
  const ParamIndex& index;
  const ParamPositions& positions;
  FieldSet& fields;                  // the main set's persisted fields
  settings::SettingsShared& shared;  // holds the chain order the snapshot reads
  float sample_rate = 48000.0f;
  ParamChanged changed;
};

// Sets the parameter at `position` to `value`; the host hears of a value that changed.
void set_param_value(const SceneContext& c, std::size_t position, float value);

// ---- chain layouts -------------------------------------------------------------------------

// The chain as the persisted fields and the shared order hold it (its `vals` stay empty);
// nothing when one of the five copy and option fields is busy or poisoned.
std::optional<presets::ChainSide> capture_chain_side(const SceneContext& c);
// The side's order, normalised, into the shared order first, then each field on its own;
// a busy or poisoned field keeps its content.
void apply_chain_side(const SceneContext& c, const presets::ChainSide& side);
// Keeps the current layout in "scene-chains" slot `old_scene` and brings in `new_scene`'s.
void swap_scene_chains(const SceneContext& c, std::int32_t old_scene, std::int32_t new_scene);

// ---- scenes and glides ---------------------------------------------------------------------

// The scene step of a block: on a change of "scene", the chain swap, the store of the old
// scene's values and the glide to the new one's (unless the editor announced the change
// with `announced` = scene + 1).
void apply_scene_change(MorphState& m, const SceneContext& c, std::int32_t& last_scene,
                        std::atomic<std::uint32_t>& announced);
// Takes the editor's hand-over list, if any, and glides to it.
void take_glide_handover(MorphState& m, const SceneContext& c, ScenesShared& shared);
// Starts (or with "sglide" under one sample: sets at once) a glide to `targets`,
// replacing a running one; performance and match keys are left alone.
void start_value_glide(MorphState& m, const SceneContext& c, const presets::ValueList& targets);
// Moves the running glide on by `n` samples along a smoothstep.
void advance_glide(MorphState& m, const SceneContext& c, std::uint32_t n);

// ---- frozen section-copy parameters ------------------------------------------------------

// Rebuilds `frozen_values` from "copy-frozen" (kept as it was while the field is busy,
// and never grown past its capacity), marks each in `frozen_mask` (one byte per index
// entry, sized beforehand) and sets back every frozen parameter that moved.
void apply_frozen_params(const SceneContext& c, std::vector<std::pair<std::uint32_t, float>>& frozen_values,
                         std::vector<std::uint8_t>& frozen_mask);

}  // namespace kavo::core
