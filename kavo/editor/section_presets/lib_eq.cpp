#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_eq_presets() {
  return {
      {"DYNAMIC EQ",
       {{"Dynamic De-Harsh 2.5k", {{"f_9", 2500}, {"q_9", 2}, {"dyn_9", 1}, {"drng_9", -6}, {"dthr_9", -30}}}}},
  };
}

}  // namespace kavo::section_presets
