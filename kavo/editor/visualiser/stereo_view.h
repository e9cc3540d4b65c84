// The IMAGER strip: a vectorscope of the output, a mono check in plain words and the imager's
// width per band.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void stereo_image_view(const PageCall& c);

}  // namespace kavo::editor
