#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_doubler_presets() {
  return {
      {"3D AROUND YOU (HEADPHONES)",
       {{"Whisper Behind You",
         {{"dbl", 35},
          {"dbl3d", 1},
          {"von_3", 1},
          {"vpan_3", -20},
          {"vback_3", 0},
          {"vfb_3", -100},
          {"vgain_3", -8},
          {"von_4", 1},
          {"vpan_4", 20},
          {"vback_4", 0},
          {"vfb_4", -100},
          {"vgain_4", -8}}}}},
  };
}

}  // namespace kavo::section_presets
