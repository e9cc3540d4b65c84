// One step of the arpeggiator grid. Plain vocabulary shared by the settings record, the
// arpeggiator and the stored modulation records (kavo/modulation/mod_config.h).
#pragma once

#include <cstdint>

namespace kavo::model {

struct ArpStep {
  bool on = true;
  float vel = 0.8f;
  std::int8_t oct = 0;
  std::int8_t semi = 0;
  bool tie = false;
  bool glide = false;
  bool operator==(const ArpStep&) const = default;
};

}  // namespace kavo::model
