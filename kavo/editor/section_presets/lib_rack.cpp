#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_rack_presets() {
  return {
      {"SIX-CONTROL CHAINS (v0.44)",
       {{"Wide Ping-Pong Chorus",
         {{"rk_on", 1},
          {"rkk_1", 27},
          {"rka_1", 0.45f},
          {"rkb_1", 0.5f},
          {"rkc_1", 0.8f},
          {"rkd_1", 0.75f},
          {"rke_1", 0.55f},
          {"rkf_1", 0.6f},
          {"rkm_1", 40},
          {"rkk_2", 15},
          {"rka_2", 0.5556f},
          {"rkb_2", 0.7222f},
          {"rkc_2", 0.4f},
          {"rkd_2", 0.35f},
          {"rke_2", 0.9f},
          {"rkf_2", 0.8f},
          {"rkm_2", 30}}}}},
  };
}

}  // namespace kavo::section_presets
