#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

std::span<const ArpStyle> arp_styles() { return {}; }

}  // namespace kavo::section_presets
