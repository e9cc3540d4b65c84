#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_arp_presets() {
  return {
      {"STYLES",
       {{"Pop Sparkle",
         {{"arpsrc", 1},
          {"arpch", 0},
          {"arpdir", 0},
          {"arprat", 13},
          {"arpgat", 55},
          {"arpsw", 0},
          {"arprng", 2},
          {"arpvc", 1},
          {"arpmix", 40},
          {"arpsn", 16},
          {"arprt", 0},
          {"arpoct", 3},
          {"arpfmt", 0},
          {"arpspr", 40},
          {"arpgli", 60}}}}},
  };
}

}  // namespace kavo::section_presets
