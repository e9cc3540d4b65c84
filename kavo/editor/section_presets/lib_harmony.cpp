#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

SectionLibrary build_harmony_presets() {
  const auto voicings = voicing_library();
  return {
      {"VOICING LIBRARY (v0.40)", {voicings.begin(), voicings.end()}},
  };
}

}  // namespace kavo::section_presets
