// What the dynamics strip keeps between frames: SMOOTH's RECENT DEEPEST curve, one depth in dB
// per plot column, sinking slowly so a cut that just passed stays visible for a moment.
#pragma once

#include <vector>

namespace kavo::editor {

struct DynamicsViewState {
  std::vector<float> sm_hold;
};

}  // namespace kavo::editor
