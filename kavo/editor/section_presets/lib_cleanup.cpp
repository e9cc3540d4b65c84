#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_cleanup_presets() {
  return {
      {"PRO TOOLKIT",
       {{"Broadcast Clean",
         {{"hpf", 100},
          {"plos", 45},
          {"declick", 35},
          {"gate", -58},
          {"grange", 30},
          {"breath", 35},
          {"lev", 55},
          {"levt", -18}}}}},
  };
}

}  // namespace kavo::section_presets
