// How the editor hands a new modulation setup to the audio side: the stored "mod-cfg" is
// replaced, and the shared change counter moves only when the setup really changed, so the
// audio thread recompiles its routes once per real change.
#pragma once

#include "kavo/modulation/mod_config.h"

namespace kavo::editor {

struct EditorState;

// Replaces "mod-cfg" by `cfg` under its write lock and adds 1 to the change counter when the
// stored setup differed. A poisoned cell changes nothing; a float that is not finite has no
// stored form and is stored as its field's default.
void publish_config(EditorState& st, modulation::ModConfig cfg);

}  // namespace kavo::editor
