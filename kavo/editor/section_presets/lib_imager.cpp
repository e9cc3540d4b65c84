#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_imager_presets() {
  return {
      {"CROSSOVERS & SYNCED AUTO-PAN", {{"Mono Lows Below 180 Hz", {{"wlow", 0}, {"xlow", 180}, {"wmid", 105}}}}},
  };
}

}  // namespace kavo::section_presets
