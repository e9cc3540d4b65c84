// Presets applied and saved by identifier: the value lists of scenes, whole presets (factory
// or the user's own) with their modulation and scenes, the top bar's previous / next step and
// the save of a user preset. Every write goes through `set_param_normalized`, so the write
// log of a preset apply sees it, and an apply is one labelled undo step. Editor thread only;
// no GUI toolkit here.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/library/library_files.h"
#include "kavo/modulation/mod_config.h"
#include "kavo/presets/factory.h"
#include "kavo/presets/value_list.h"

namespace kavo::editor {

// The factory presets as the loaders see them: the table, its aliases and its sorted index.
struct FactoryCatalogue {
  std::span<const presets::FactoryPreset> table;
  std::span<const presets::StyleAlias> aliases;
  std::span<const presets::FactoryPreset* const> index;
};
// The shipped table.
const FactoryCatalogue& shipped_factory_catalogue();
inline const FactoryCatalogue& factory_catalogue(const EditorState& st) {
  return st.factory != nullptr ? *st.factory : shipped_factory_catalogue();
}

// A preset's plain value for an identifier, or none.
using PresetLookup = std::function<std::optional<float>(std::string_view id)>;

// One undo step "Preset: <name>": every parameter a preset may change takes the lookup's value,
// or, without one, its default (a section's pan or width, "pn.." / "wd..", stays). A value that
// is not finite counts as none. Writes "preset-name", empties "section-names" and asks the next
// frame to rebuild "preset-base" from the writes.
void apply_param_values(EditorState& st, ctclap::ParamSetter& setter, std::string_view name,
                        const PresetLookup& lookup);

// A preset's own modulation replaces the current one, with a notice; without one, a setup that
// has routes is kept for UNDO LOAD and the modulation returns to its default.
void apply_preset_extras(EditorState& st, std::optional<modulation::ModConfig> cfg);

// LEVEL MATCH ("lmatch") is on.
bool lmatch_on(const EditorState& st);
// The output's level as the audio side measured it last (0 before anything was measured).
float measured_level(const EditorState& st);
// The same-loudness compare starts now: the level-match reference takes the measured output
// loudness when it has none (`measured` above 1e-8).
void start_loudness_compare(EditorState& st, float measured, EditorClock::time_point now = EditorClock::now());
// What every preset, chain or A/B switch does first: with LEVEL MATCH on, the compare starts
// from the output's loudness as last measured.
void start_loudness_compare_if_matching(EditorState& st);

// The factory preset of that name (case folded, or by alias), else the first user preset of
// exactly that name; a name in neither list does nothing.
void load_preset_by_name(EditorState& st, ctclap::ParamSetter& setter, std::string_view name);

// Values, modulation, the four scenes (scene 0 the base values) and the current scene.
void apply_factory_preset(EditorState& st, ctclap::ParamSetter& setter, const presets::FactoryPreset& preset);

// The name list: factory presets in index order, then the user presets.
std::vector<std::string> preset_step_names(const EditorState& st);
// Loads the preset `step` places away from "preset-name" (an edited name's trailing "*"
// ignored) in that list, wrapping round. From a name in neither list NEXT opens the first
// entry and PREVIOUS the last.
void step_preset(ctclap::ParamSetter& setter, EditorState& st, int step);

// The notice a failed save of the user presets leaves.
inline constexpr std::string_view kPresetSaveFailed = "Your preset could not be saved: the file could not be written.";

// Saves the current sound as user preset `name` (replacing one of that exact name), keeps the
// list sorted and writes "user_presets.json". On failure the list is left as it was and a
// notice is pushed; "preset-name" is written only on success.
library::SaveResult save_user_preset(EditorState& st, std::string_view name);

}  // namespace kavo::editor
