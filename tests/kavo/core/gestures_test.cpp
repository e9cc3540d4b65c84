// Macros and quick controls through the process step: relative moves from the values at the
// start of a gesture, the switches a raised quick control turns on, the end of a gesture
// after 0.3 s, and a macro list the editor holds locked.
#include "kavo/core/macros.h"

#include "kavo/presets/ab_records.h"
#include "records/record.h"
#include "tests/kavo/core/core_harness.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

using namespace kavo_test;

double plain(const char* id) { return shared_params()->find(id)->plain(); }

struct GestureHarness : Harness {
  Ports in = ports({2}, 512, 0.0f);
  Ports out = ports({2}, 512, 0.0f);
  GestureHarness() { activate(); }
  void block(std::uint32_t n = 512) { run(in, out, n); }
  // More than 0.3 s of audio without the controls moving.
  void rest() {
    for (int i = 0; i < 30; ++i) block();
  }
  void set_macros(const std::vector<kavo::presets::MacroDef>& list) {
    fields.main().cell("macros")->write(ct::records::to_compact(list));
  }
};

TEST(QuickControls, TheTableMatchesItsControls) {
  const auto& rows = kavo::core::quick_controls;
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].id, "qk1");
  EXPECT_EQ(rows[1].name, "CLEAN");
  EXPECT_EQ(rows[1].targets.size(), 4u);
  EXPECT_EQ(rows[3].targets[2].id, "whigh");
  EXPECT_EQ(rows[3].targets[2].to, 200.0f);
  EXPECT_EQ(rows[5].switches[0], "arp_on");
  // Every switch and target is a parameter of the set.
  for (const auto& r : rows) {
    EXPECT_NE(shared_params()->find(r.id), nullptr) << r.id;
    for (auto s : r.switches) EXPECT_NE(shared_params()->find(s), nullptr) << s;
    for (const auto& t : r.targets) EXPECT_NE(shared_params()->find(t.id), nullptr) << t.id;
  }
}

TEST(QuickControls, RaisingMovesTheGroupAndSwitchesItOnLoweringRestoresButKeepsTheSwitches) {
  Restore r{{"qk3", "rev", "rsize", "dly", "s_on", "rev_on", "dly_on"}};
  GestureHarness h;
  set("qk3", 50);
  set("rev", 10);
  set("rsize", 40);
  set("dly", 5);
  for (auto id : {"s_on", "rev_on", "dly_on"}) set(id, 0);
  h.block();  // the control's first value is only noted

  set("qk3", 100);
  h.block();
  EXPECT_NEAR(plain("rev"), 50.0, 1e-4);
  EXPECT_NEAR(plain("rsize"), 95.0, 1e-4);
  EXPECT_NEAR(plain("dly"), 35.0, 1e-4);
  for (auto id : {"s_on", "rev_on", "dly_on"}) EXPECT_EQ(plain(id), 1.0) << id;

  set("qk3", 50);
  h.block();
  EXPECT_NEAR(plain("rev"), 10.0, 1e-4);
  EXPECT_NEAR(plain("rsize"), 40.0, 1e-4);
  EXPECT_NEAR(plain("dly"), 5.0, 1e-4);
  for (auto id : {"s_on", "rev_on", "dly_on"}) EXPECT_EQ(plain(id), 1.0) << id;
}

TEST(QuickControls, LoweringNeverSwitchesAnythingOff) {
  Restore r{{"qk5", "dbl", "hmix", "dbl_on", "h_on"}};
  GestureHarness h;
  set("qk5", 80);
  h.block();
  set("dbl_on", 0);
  set("h_on", 1);
  set("qk5", 20);
  h.block();
  EXPECT_EQ(plain("dbl_on"), 0.0);
  EXPECT_EQ(plain("h_on"), 1.0);
}

TEST(QuickControls, ANewGestureStartsFromValuesSetByHandBetweenGestures) {
  Restore r{{"qk1", "amt", "speed", "t_on"}};
  GestureHarness h;
  set("qk1", 50);
  set("amt", 20);
  h.block();
  set("qk1", 60);
  h.block();
  EXPECT_NEAR(plain("amt"), 40.0, 1e-4);
  h.rest();
  set("amt", 10);
  set("qk1", 70);
  h.block();
  EXPECT_NEAR(plain("amt"), 30.0, 1e-4);
}

TEST(QuickControls, ALoadedStateStartsNoGesture) {
  Restore r{{"qk3", "rev", "mac1", "rev_on", "dly_on"}};
  GestureHarness h;
  h.set_macros({{"M", {{"rev", 0.0f, 30.0f}}}});
  set("qk3", 50);
  set("mac1", 0);
  set("rev_on", 0);
  h.block();
  // A project with other values is loaded while blocks run.
  h.core.state_load_begins();
  set("qk3", 90);
  h.block();
  set("mac1", 70);
  set("rev", 25);
  h.core.state_load_ends();
  h.block();
  h.block();
  EXPECT_NEAR(plain("rev"), 25.0, 1e-4);
  EXPECT_EQ(plain("rev_on"), 0.0);  // nothing was switched on
  set("qk3", 100);                  // a real turn afterwards still works
  h.block();
  EXPECT_NEAR(plain("rev"), 25.0 + 40.0 * 10.0 / 50.0, 1e-4);
}

TEST(Macros, MoveTheirTargetsByTheShareOfTheirSpan) {
  Restore r{{"mac1", "rev", "dly"}};
  GestureHarness h;
  h.set_macros({{"Space", {{"rev", 0.0f, 30.0f}, {"nosuch", 0.0f, 50.0f}, {"dly", 60.0f, 20.0f}}}});
  set("mac1", 0);
  set("rev", 12);
  set("dly", 50);
  h.block();
  set("mac1", 50);
  h.block();
  EXPECT_NEAR(plain("rev"), 12.0 + 30.0 * 50.0 / 100.0, 1e-4);
  EXPECT_NEAR(plain("dly"), 50.0 - 40.0 * 0.5, 1e-4);  // to below from: the target falls
  set("mac1", 20);
  h.block();
  EXPECT_NEAR(plain("rev"), 12.0 + 30.0 * 20.0 / 100.0, 1e-4);
}

TEST(Macros, AfterAPauseTheNextMoveStartsFromAValueSetByHand) {
  Restore r{{"mac2", "rev"}};
  GestureHarness h;
  h.set_macros({{"M1", {}}, {"M2", {{"rev", 0.0f, 30.0f}}}});
  set("mac2", 10);
  set("rev", 20);
  h.block();
  set("mac2", 20);
  h.block();
  EXPECT_NEAR(plain("rev"), 23.0, 1e-4);
  // Still within 0.3 s: the hand-set value would be overwritten from the old capture.
  h.rest();
  set("rev", 5);
  set("mac2", 30);
  h.block();
  EXPECT_NEAR(plain("rev"), 8.0, 1e-4);
}

TEST(Macros, ALockedListAppliesTheMovementLaterInOneStep) {
  Restore r{{"mac1", "rev"}};
  GestureHarness h;
  h.set_macros({{"M", {{"rev", 0.0f, 30.0f}}}});
  set("mac1", 0);
  set("rev", 10);
  h.block();

  // The editor holds the macro list's write lock while two blocks run.
  auto& cell = const_cast<kavo::ModFields&>(h.fields.main().mod_fields()).macros;
  std::promise<void> locked, release;
  std::thread editor([&] {
    cell.edit([&](auto&) {
      locked.set_value();
      release.get_future().wait();
    });
  });
  locked.get_future().wait();
  set("mac1", 40);
  h.block();
  set("mac1", 100);
  h.block();
  EXPECT_NEAR(plain("rev"), 10.0, 1e-4);
  release.set_value();
  editor.join();

  h.block();
  EXPECT_NEAR(plain("rev"), 40.0, 1e-4);
}

}  // namespace
