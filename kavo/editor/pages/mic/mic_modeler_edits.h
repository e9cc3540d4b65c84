// What a pick or a tip of the MIC MODELER writes: each its own labelled undo step, every
// parameter its own gesture. No GUI toolkit here, so the writes are tested headless.
#pragma once

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/mic/mic_modeler_rules.h"

namespace kavo::editor {

// The three parameters of that list, and the modeler switched on when it was off.
void apply_mic_pick(EditorState& st, ctclap::ParamSetter& setter, MicSide side, const MicChoice& c);
// The tip's action; its line goes to the assistant chat. `now` is the toolkit's clock in seconds.
void apply_mic_tip(EditorState& st, ctclap::ParamSetter& setter, const sections::mic::MicTip& tip, double now);
// The MY MIC button's click, reading the file the first time it is needed.
void click_my_mic(EditorState& st, const MicChoice& c, const MyMicSave& save);
const std::optional<MicChoice>& my_mic_of(EditorState& st);

}  // namespace kavo::editor
