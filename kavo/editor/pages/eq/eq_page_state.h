// What the EQ page keeps between frames: the band the BAND panel edits (0..11), the resonance
// finder's switch and the REFERENCE MATCH captures, all forgotten when the editor closes; and
// the curve's points, kept so a frame refills them without allocating.
#pragma once

#include <cstdint>
#include <vector>

#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/pages/eq/eq_match.h"

namespace kavo::editor {

struct EqPageState {
  std::uint8_t eq_selected_band = 0;
  bool eq_show_resonances = false;
  eq::MatchCapture match;
  std::vector<eq::CurvePoint> eq_curve;
};

}  // namespace kavo::editor
