#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_fx_presets() {
  return {
      {"BLENDED DISTORTION (A + B) & SYNCED MOTION",
       {{"Tape + Fuzz Grit",
         {{"dist", 30}, {"disttype", 1}, {"disttype2", 3}, {"distbl", 45}, {"distdrv", 50}, {"disttone", 6000}}}}},
  };
}

}  // namespace kavo::section_presets
