// The CT KAVO parameter set as descriptions in host order, ready to be turned into the
// framework's parameter objects. Positions are those of the set's own table (ids.h).
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kavo/params/ids.h"
#include "kavo/params/mic.h"
#include "kavo/params/param_desc.h"
#include "kavo/params/rows.h"

namespace kavo::params {

// Identifiers the host may neither automate nor modulate, and the one bypass switch.
inline constexpr std::string_view not_automatable_ids[] = {"latmode", "os_tone", "os_fx", "sm_lis"};
inline constexpr std::string_view bypass_id = "byp";

// One description per row of the own table (731), nothing where no table defines the row
// yet. The saved recording microphone sets the defaults of "micfrom", "micfromdb" and
// "micfromsw".
std::vector<std::optional<ParamDesc>> own_descs(const std::optional<SavedMic>& mic);

// Where a table row lands: its own-table position for element n (1-based; ignored for
// top-level rows), or own_count when the identifier has no place.
std::size_t row_position(const Row& row, std::int32_t n);
// Element count of a row (1 for top-level rows).
std::int32_t row_elements(const Row& row);
// The description of element n of a row.
ParamDesc describe(const Row& row, std::int32_t n);

}  // namespace kavo::params
