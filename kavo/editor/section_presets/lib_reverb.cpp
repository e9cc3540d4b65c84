#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_reverb_presets() {
  return {
      {"NEW · AMBIENCE",
       {{"Just Air",
         {{"revk", 9},
          {"rev", 22},
          {"rsize", 30},
          {"rpre", 0},
          {"rdamp", 40},
          {"revhc", 12000},
          {"revlc", 300},
          {"revduck", 0},
          {"revwid", 100},
          {"rb_on", 0},
          {"rc_on", 0}}}}},
  };
}

}  // namespace kavo::section_presets
