#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_tune_presets() {
  return {
      {"OCTAVE LAYERS & CHARACTER", {{"Monster Under", {{"octdn", 55}, {"octdnf", -5}, {"speed", 90}, {"amt", 100}}}}},
  };
}

}  // namespace kavo::section_presets
