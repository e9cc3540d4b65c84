#pragma once
// One left/right sample pair, as every stage hands it on.

namespace kavo::dsp {

struct StereoPair {
  float l = 0.0f;
  float r = 0.0f;
};

}  // namespace kavo::dsp
