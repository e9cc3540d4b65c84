// The named rows of step values offered to the step sequencers. Rows are picked
// by position elsewhere (setup defaults, completion, the catalogue), so their
// order is fixed.
#pragma once

#include <string>
#include <vector>

namespace kavo::modulation {

struct StepPattern {
  std::string name;
  std::vector<float> values;  // 16 values in 0..1
};

// Builds a new list on every call (11 rows of 16 values).
std::vector<StepPattern> step_patterns();

}  // namespace kavo::modulation
