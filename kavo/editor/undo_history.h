// The editor's undo history: every host parameter, the chain order, the modulation setup and
// the section copies with their options and names, at most 50 steps, held in the editor state
// and dropped with the window. Every control calls `record_history_step` before its first
// change, so a step holds the state before that change. No GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "clap/param_setter.h"
#include "kavo/modulation/mod_config.h"
#include "kavo/presets/chain_records.h"

namespace kavo::editor {

struct EditorState;

inline constexpr std::size_t kHistoryCap = 50;

// What a step holds besides the parameters and the chain order: the persisted "mod-cfg",
// "section-copies", "section-copies-at", "section-copies-opts", "section-copies-names" and
// "section-opts", in the forms their cells store.
struct HistoryExtra {
  modulation::ModConfig mod_cfg;
  std::vector<std::tuple<std::uint8_t, std::uint8_t>> copies;
  std::vector<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>> copies_at;
  std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::CopyOpt>> copies_opts;
  std::vector<std::tuple<std::uint8_t, std::uint8_t, std::string, std::uint8_t>> copies_names;
  std::vector<presets::SectionOpt> section_opts;
};

struct UndoHistory {
  std::vector<std::vector<float>> snapshots;  // oldest first
  std::vector<std::string> labels;            // "" for an unlabelled step
  std::vector<HistoryExtra> extras;
  // Each step's parameters as their plain values, so a move puts back exactly what was set:
  // a normalised float names more than one plain value of a wide range. A step without them
  // (empty) is put back from its normalised values.
  std::vector<std::vector<double>> plains;
  std::optional<std::size_t> position;  // the step shown while browsing; none at the present
  std::uint64_t last_recorded_frame = 0;

  // The extra record last read and the cell texts it was read from. Every control reads the
  // present before its first change, and reading a full modulation setup costs far more than
  // seeing that its text has not changed.
  struct ReadCache {
    std::array<std::optional<std::string>, 6> texts;
    HistoryExtra extra;
  };
  mutable ReadCache read_cache;
};

// Floats compare by IEEE equality everywhere below: a NaN equals nothing, 0.0 equals -0.0.
// The one rule of the modulation subsystem (`mod_cfg_eq`), under the name the editor uses.
bool mod_configs_equal(const modulation::ModConfig& a, const modulation::ModConfig& b);
bool history_extras_equal(const HistoryExtra& a, const HistoryExtra& b);
// An independent copy: every list copied element by element.
modulation::ModConfig copy_mod_config(const modulation::ModConfig& c);

// The present: each listed parameter's normalised value without modulation, then the 13
// chain codes as floats.
std::vector<float> snapshot_values(const EditorState& st);
// The present's parameters as plain values, in list order.
std::vector<double> snapshot_plains(const EditorState& st);
// The present's extra record; a poisoned or unreadable cell reads as the default modulation
// setup or an empty list.
HistoryExtra capture_history_extra(const EditorState& st);

// One step before a change: at most one per frame, none when nothing changed since the newest.
void record_history_step(EditorState& st);
// Drops the oldest steps beyond the cap; a browsing position moves down with them.
void trim_history(UndoHistory& h);
// Labels the newest step; dropped while the history is empty.
void name_history_step(EditorState& st, std::string label);
void name_history_step_str(EditorState& st, std::string_view label);
// Moves to step `target` (past the newest: the newest). From the present it first records the
// present, so REDO can return to it; when that trims the oldest step, the target moves down
// with it, so UNDO from the present still lands one step back.
void undo_redo(EditorState& st, ctclap::ParamSetter& setter, std::size_t target);
// Sets the instance from a snapshot: the scene request, each parameter that does not hold its
// value as one gesture (a NaN leaves its parameter alone), and the chain order when the
// snapshot carries one. `plains`, when they are the same step's, give the exact values.
void apply_snapshot(EditorState& st, ctclap::ParamSetter& setter, const std::vector<float>& values,
                    const std::vector<double>& plains = {});

}  // namespace kavo::editor
