// What the MIXER page keeps between frames: the section whose name is being dragged and the
// spectrogram's recent spectra.
#pragma once

#include <cstdint>
#include <vector>

#include "kavo/editor/mixer/strip_rules.h"

namespace kavo::editor {

struct MixerPageState {
  bool moving = false;
  std::uint8_t moving_code = 0;
  // Oldest first, at most 4 s, only grown while SPECTRUM is shown.
  std::vector<SpectrumEntry> spectrum;
};

}  // namespace kavo::editor
