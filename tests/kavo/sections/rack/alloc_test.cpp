// The rack runs on the audio thread: neither its samples nor a kind change
// nor the Pitch Shifter's window knob may touch the heap.
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "tests/support/alloc_counter.h"

#include "fixture.h"
#include "kavo/sections/rack/rack.h"

namespace kavo::sections::rack {
namespace {

using namespace testing;

TEST(RackAllocation, KindChangesAndKnobsAllocateNothing) {
  RackState rack = new_rack_state(kFs);
  std::array<SlotSettings, kRackSlotCount> s{};
  Noise n;
  ct_test::AllocationWindow window;
  for (RackKind kind = 0; kind <= 34; ++kind) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      s[i] = centred((kind + i) % 35);
      s[i].d = static_cast<float>(kind % 5) / 4.0f;  // the Pitch Shifter's window moves
      s[i].c = kind % 2 ? 0.9f : 0.2f;               // tape stop, stutter hold
    }
    rebuild_rack_slots(rack, s, 100.0 + static_cast<double>(kind), kind % 2 == 0, 3.0);
    for (int i = 0; i < 600; ++i) {
      const float x = 0.4f * n.next();
      (void)rack_step(rack, s, true, 0.8f, {x, -x}, 0.1f, 60.0f);
    }
  }
  // A bad sample resets its slot in place.
  s[0] = centred(kKindFlanger);
  rebuild_rack_slots(rack, s, 120.0, false, 0.0);
  (void)rack_step(rack, s, true, 1.0f, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, 0.0f, 60.0f);
  EXPECT_EQ(window.count(), 0u);
}

}  // namespace
}  // namespace kavo::sections::rack
