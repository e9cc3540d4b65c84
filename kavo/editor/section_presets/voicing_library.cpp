#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

std::span<const SectionPresetDef> voicing_library() { return {}; }

}  // namespace kavo::section_presets
