#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_delay_presets() { return {}; }

}  // namespace kavo::section_presets
