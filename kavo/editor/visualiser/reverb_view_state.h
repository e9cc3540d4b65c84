// The REVERB TAILS strip keeps its curves between frames: they are computed again only when
// what they are drawn from changes.
#pragma once

#include <cstdint>

#include "kavo/editor/visualiser/reverb_rules.h"

namespace kavo::editor {

struct ReverbViewState {
  bool valid = false;
  vis::TailInputs inputs;
  vis::TailCurves curves;
  std::uint64_t computed = 0;  // how many times the curves were computed
};

}  // namespace kavo::editor
