// The persisted fields the process step reads as records rather than as text: the
// modulation setup and the macro links. Each follows its text cell (decoded on the writer's
// thread, like the settings fields), so the audio thread looks at them in place without
// parsing or allocating. A text cell that is poisoned leaves nothing here, which the audio
// thread treats as a poisoned lock.
#pragma once

#include "clap/persisted.h"
#include "kavo/modulation/mod_config.h"
#include "kavo/presets/ab_records.h"

#include <optional>
#include <vector>

namespace kavo {

struct ModFields {
  ctclap::LockedCell<std::optional<modulation::ModConfig>> mod_cfg;          // "mod-cfg"
  ctclap::LockedCell<std::optional<std::vector<presets::MacroDef>>> macros;  // "macros"
};

}  // namespace kavo
