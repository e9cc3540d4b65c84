#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_delay_presets() {
  return {
      {"TAP PATTERNS (v0.44) · all six taps on the graph",
       {{"Dotted Cascade",
         {{"tapmix", 38},   {"tapmr", 0.3f},  {"tapmd", 0},    {"pon_1", 1},     {"ptime_1", 3},   {"plev_1", 70},
          {"ppan_1", -70},  {"pcut_1", 9000}, {"pon_2", 1},    {"ptime_2", 6},   {"plev_2", 58},   {"ppan_2", 70},
          {"pcut_2", 7500}, {"pon_3", 1},     {"ptime_3", 9},  {"plev_3", 47},   {"ppan_3", -50},  {"pcut_3", 6000},
          {"pon_4", 1},     {"ptime_4", 12},  {"plev_4", 37},  {"ppan_4", 50},   {"pcut_4", 5000}, {"pon_5", 1},
          {"ptime_5", 15},  {"plev_5", 28},   {"ppan_5", -30}, {"pcut_5", 4000}, {"pon_6", 1},     {"ptime_6", 18},
          {"plev_6", 20},   {"ppan_6", 30},   {"pcut_6", 3200}}}}},
  };
}

}  // namespace kavo::section_presets
