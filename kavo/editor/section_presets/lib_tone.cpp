#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_tone_presets() {
  return {
      {"NEW · DIODE",
       {{"Diode Edge",
         {{"satk", 6},
          {"drive", 25},
          {"tilt", 1},
          {"exc", 0},
          {"excf", 6000},
          {"emix", 100},
          {"low", 0},
          {"pres", 0},
          {"air", 0},
          {"satk2", 5},
          {"satbl", 0}}}}},
  };
}

}  // namespace kavo::section_presets
