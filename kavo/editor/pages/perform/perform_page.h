// The PERFORM page: the MORPH pad with its blend bar, SCENE GLIDE and MOTION on the left, the
// eight FX pads with the kit browser or the pad editor on the right.
#pragma once

#include <vector>

#include "clap/param_setter.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/presets/ab_records.h"

namespace kavo::editor {

void perform_page(const PageCall& c);
// The pad editor in its panel rectangle, over the pads read at the start of the frame.
void pad_editor(const PageCall& c, const std::vector<presets::PadConfig>& pads);
// Once a frame the page was not drawn in: lets go of every pad and drag it still holds.
void perform_page_hidden(ctclap::ParamSetter& setter, EditorState& st);

}  // namespace kavo::editor
