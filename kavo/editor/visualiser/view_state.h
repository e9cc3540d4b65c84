// The strip under a section page keeps a few smoothed values between frames: the rack meters,
// the EQ view's band levels, the before / after choice and the harmony view's own range.
#pragma once

#include <vector>

#include "kavo/editor/builders/plots.h"
#include "kavo/editor/pitch_strip/pitch_rules.h"
#include "kavo/editor/visualiser/dynamics_view_state.h"
#include "kavo/editor/visualiser/tone_view_state.h"
#include "kavo/editor/visualiser/restore_state.h"
#include "kavo/editor/visualiser/stereo_state.h"
#include "kavo/editor/visualiser/reverb_view_state.h"

namespace kavo::editor {

struct ViewPageState {
  std::vector<float> rack_meters;  // six peak meters, linear
  std::vector<float> eq_levels;    // 96 bands before the EQ, then 96 after, dB
  int before_after_view = 0;       // 0 both, 1 before, 2 after
  PitchViewState harmony_range;
  std::vector<float> range_scratch;
  DynamicsViewState dynamics;
  ToneViewState tone;
  RestoreViewState restore;
  StereoViewState stereo;
  ReverbViewState reverb;
};

}  // namespace kavo::editor
