#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_dynamics_presets() {
  return {
      {"NEW · GLUE",
       {{"Bus Glue 2:1",
         {{"ckind", 5},
          {"thr", -20},
          {"ratio", 2},
          {"atk", 10},
          {"rel", 200},
          {"mkup", 2.5f},
          {"knee", 6},
          {"dmix", 100},
          {"schpf", 20},
          {"c2_on", 0}}}}},
  };
}

}  // namespace kavo::section_presets
