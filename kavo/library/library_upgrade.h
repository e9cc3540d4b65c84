// Bringing the records of the user's library, written by older versions, up
// to the current layout of their values. Each call changes the record in place
// and refuses nothing; the loaders and the pack import call them before a
// record is used.
#pragma once

#include "kavo/presets/library_records.h"

namespace kavo {

// Below "ver" 25 the values go through migrate_param_map; then "ver" is 25.
void migrate_user_preset(presets::UserPreset& p);
// The values and every scene up to "ver" 49.
void migrate_preset_values(presets::Artist& a);
// The values up to "ver" 49.
void migrate_section_preset(presets::SectionPreset& p);
// The presets of a pack whose format is not the current one go through
// migrate_param_map; every artist is brought up by its own "ver".
void migrate_pack(presets::Pack& pack);

}  // namespace kavo
