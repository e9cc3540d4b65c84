#include "kavo/editor/section_presets/library.h"

#include <vector>

namespace kavo::section_presets {

std::span<const SectionPresetDef> voicing_library() {
  static const std::vector<SectionPresetDef> kVoicings{
      {"Close Above (3rd + 5th)",
       {{"h_on", 1},
        {"hmode", 1},
        {"hmix", 32},
        {"hon_1", 1},
        {"hint_1", 2},
        {"hpan_1", -70},
        {"hlev_1", -10.7f},
        {"hon_2", 1},
        {"hint_2", 4},
        {"hpan_2", 70},
        {"hlev_2", -11.4f},
        {"hon_3", 0},
        {"hon_4", 0},
        {"hon_5", 0},
        {"hon_6", 0},
        {"hon_7", 0}}},
  };
  return kVoicings;
}

}  // namespace kavo::section_presets
