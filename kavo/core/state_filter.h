// Bringing saved host states of older CT KAVO versions up to the current layout, and the
// rename of old factory preset names. Everything here works on a record no other thread
// sees yet; nothing is refused, and whatever lacks the expected shape is left as it was.
#pragma once

#include "clap/state_block.h"
#include "kavo/presets/factory.h"
#include "kavo/presets/value_list.h"
#include "kavo/text/caseless.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kavo {

using StateValues = std::map<std::string, ctclap::StateValue>;
using StateFields = std::map<std::string, std::string>;

// Major and minor number of a version text; unreadable parts count as 0.
struct SavedVersion {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
};
SavedVersion parse_saved_version(std::string_view version);
bool saved_version_is_old(std::string_view version);  // older than 0.25
bool version_older_than(std::string_view version, std::uint32_t major, std::uint32_t minor);

// Delay-division index of the 15-option list moved to the 20-option one.
std::int32_t migrate_dlydiv_index(std::int32_t old_index);
// A position of the old 14-entry note-division table moved to the same division's place
// in the current table.
float migrate_division_position(float v);

// Effect kind of rack slots 1..6 (index 0..5), as found in the data being converted.
using SlotKinds = std::array<std::optional<std::int32_t>, 6>;
float migrate_param_value(const SlotKinds& kinds, std::string_view id, float v);
// [identifier, normalized value] pairs.
void migrate_value_list(presets::ValueList& list);
std::optional<float> migrated_choice_key(std::string_view id, float v);
// Identifier -> plain value; slot kinds are the map's own rkk_1..rkk_6, rounded.
void migrate_param_map(presets::ValueMap& map);
// A normalized rack-kind value keeps its kind's index when the kind list grows from 29 to
// 33 entries.
float renormalized_rack_kind(float v);

void migrate_state_map(StateValues& values, StateFields& fields);
void migrate_state_v040(StateFields& fields);
void migrate_state_v044(StateFields& fields);
void migrate_state_v049(StateFields& fields);

// Preset names typed or saved by the user match with ASCII case folding only.
using text::eq_ignore_case;

// The migrations the version calls for, then the preset-name rename against `aliases`.
void filter_state(ctclap::StateRecord& record, std::span<const presets::StyleAlias> aliases);
inline void filter_state(ctclap::StateRecord& record) { filter_state(record, presets::style_aliases()); }

}  // namespace kavo
