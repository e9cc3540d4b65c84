// The DOUBLER page: the room of the four doubles with its rows and MIRROR, the DETUNE · DELAY
// field, the cut-filter view over the live spectrum, and the voice table. The front/back
// follow and the mirror run here every frame; their rules are in doubler_rules.h.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void doubler_page(const PageCall& c);

// The header and the four voice rows, at the layout's cursor.
void doubler_voice_table(ctclap::ParamSetter& setter, EditorState& st);

}  // namespace kavo::editor
