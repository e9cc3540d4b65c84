// The 21 time knobs that can follow the song: their note values, the tempo the editor uses,
// the conversions between note values and milliseconds and the moves between milliseconds and
// note mode. The knob table is the core's `kSyncSlots`, the note values the first 21 rows of
// its `kSyncDivisions` ("4 Bars" is no slot value). No GUI toolkit here; nothing allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "clap/param.h"
#include "clap/param_setter.h"

namespace kavo::editor {

struct EditorState;

inline constexpr std::int32_t kLastNoteValue = 20;
// A note value's time may pass a knob's limits by this much before it counts as outside.
inline constexpr float kRangeSlackMs = 0.01f;

// The tempo from what the host reported: 1 or less, or not a number at all, counts as 120.
double sync_tempo(float host_bpm) noexcept;
// The tempo of the editor's instance, by the rule above.
double editor_tempo(const EditorState& st) noexcept;

// The note value a slot reads as: above 20 is 20; negative is milliseconds mode (none).
std::optional<std::int32_t> slot_note_value(std::int32_t slot) noexcept;
// The name of note value `m` (clamped to 0..20).
std::string_view note_value_name(std::int32_t m) noexcept;

// The note value's length at the tempo (clamped to 30..300 BPM), in ms.
float division_time_ms(std::int32_t m, double tempo) noexcept;
// The note value nearest to `ms`; the shorter one wins a tie.
std::int32_t nearest_division(float ms, double tempo) noexcept;

// The knob's limits, and where a note value's time lies against them.
float knob_min_ms(std::size_t knob) noexcept;
float knob_max_ms(std::size_t knob) noexcept;
bool above_knob_range(std::size_t knob, float ms) noexcept;
bool below_knob_range(std::size_t knob, float ms) noexcept;
// The time a synced knob shows: the note value's time within the knob's limits.
float shown_sync_ms(std::size_t knob, float ms) noexcept;

// The raw slot of a time knob in the table of the chain being drawn (a section copy's while its
// page is drawn, else the main chain's); -1 without a shared record.
std::int32_t sync_slot(const EditorState& st, std::size_t knob) noexcept;

// Milliseconds mode to note mode: one undo step, then the note value nearest the knob's time.
// The parameter is left as it is.
void enter_sync(EditorState& st, std::size_t knob, const ctclap::Param& p);
// Note mode to milliseconds mode: one undo step, then the note value's time as one gesture.
void leave_sync(EditorState& st, ctclap::ParamSetter& setter, std::size_t knob, ctclap::Param& p);
// Milliseconds mode with the time `ms` (clamped to the knob's limits) as one gesture.
void set_sync_milliseconds(EditorState& st, ctclap::ParamSetter& setter, std::size_t knob, ctclap::Param& p, float ms);

// What a text typed on a synced knob asks for: a note value by name (any letter case), a time
// in ms ("250", "250ms"), or nothing.
struct TypedNoteValue {
  std::int32_t m;
};
struct TypedTime {
  float ms;
};
using SyncTextEntry = std::variant<std::monostate, TypedNoteValue, TypedTime>;
SyncTextEntry sync_text_entry(std::string_view text) noexcept;

}  // namespace kavo::editor
