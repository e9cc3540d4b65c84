// The routines every editor change of a parameter goes through: one host gesture per write,
// the write log a preset apply keeps so that "preset-base" learns what the preset brought,
// the millisecond / note-sync mode of a time knob, and the release of a frozen section copy.
// No GUI toolkit here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"

namespace kavo::editor {

struct EditorState;

// The writes of a running preset apply: absent while nothing records, an empty list when a
// recording has started and nothing was written yet. Kept in the editor state, not per thread:
// a host draws every editor of its process on one thread, and two instances' applies must not
// mix.
struct ParamWriteLog {
  std::optional<std::vector<std::pair<ctclap::Param*, float>>> entries;
  bool recording() const { return entries.has_value(); }
};

// A preset apply waiting for the next frame's flush into "preset-base".
struct PresetApply {
  enum class Kind : std::uint8_t { idle, whole, section };
  Kind kind = Kind::idle;
  // The section's display name ("EQ", "TUNE", ...) for a section apply.
  std::string section;
  bool operator==(const PresetApply&) const = default;
};

// Clamps to 0..1, logs the write while a recording runs, then begin, set, end. A NaN names no
// value: nothing is written or logged.
void set_param_normalized(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, float normalized);

// Puts back a value kept earlier (an undo step, a compare version, an A / B slot, a scene, a
// copied section), writing nothing to a parameter that already holds it, so the host hears no
// edit and the saved project does not change. The plain form is exact: the parameter takes
// that very value. The normalised form writes the value that reads back as `normalized` (a
// NaN names none). Each returns whether it wrote.
bool restore_plain(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, double plain);
bool restore_normalized(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, float normalized);

// The parameter's default on its 0..1 travel.
double default_normalized(const ctclap::Param& p);

// Starts a recording for `apply`: any earlier unflushed log is dropped.
void start_write_log(EditorState& st, PresetApply apply);

// Once a frame: folds a finished apply's writes into "preset-base" (a whole apply replaces
// the map, a section apply merges its section's parameters) and ends the recording.
void flush_recorded_param_writes(EditorState& st);

// The 21 time knobs that run in milliseconds or note sync, by index 0..20.
inline constexpr std::size_t kMsSyncKnobCount = 21;
// The identifier of time knob `index`; empty past the table.
std::string_view ms_sync_knob_id(std::size_t index);
// The time-knob index of a parameter of the editor's list, found by its identifier; none for a
// parameter outside the list or a control that has no note-sync mode.
std::optional<std::size_t> ms_sync_index(const EditorState& st, const ctclap::Param* p);

// Stores `mode` (negative: milliseconds, nothing stored) for time knob `index` in the shared
// table of the copy being edited (`copy_slot`) or of the main chain, and in that chain's
// "ms-sync" list. An index past the table changes nothing.
void set_sync_mode(EditorState& st, std::size_t index, std::int32_t mode);

// Removes every "copy-frozen" entry of that copy, keeping the others in order. A poisoned or
// unreadable cell is left alone.
void unfreeze_copy(FieldCell& copy_frozen, std::uint8_t copy_kind, std::uint8_t copy_number);

}  // namespace kavo::editor
