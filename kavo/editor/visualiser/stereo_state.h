// What the STEREO IMAGE view keeps between frames: the smoothed correlation of the output's
// two channels, and the buffer its scope pairs are read into (kept so a frame allocates none).
#pragma once

#include <limits>
#include <vector>

#include "kavo/editor/builders/plots.h"

namespace kavo::editor {

struct StereoViewState {
  float mono_correlation = std::numeric_limits<float>::quiet_NaN();  // NaN until first measured
  std::vector<PlotPoint> pairs;
};

}  // namespace kavo::editor
