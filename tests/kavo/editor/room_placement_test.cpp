// Harmony voice room placement on the real parameter set: which voices take part, in which
// order and on which side, and which parameters receive the result.
#include "kavo/editor/room_placement.h"

#include <gtest/gtest.h>

#include <set>

#include "kavo/editor/editor_state.h"
#include "kavo/sections/space/room.h"
#include "tests/kavo/editor/editor_instance.h"

namespace {

using namespace kavo::editor;
using kavo::sections::space::place_voice_in_room;

// Each test switches voices on, empties the event queue, runs room_model_picker and then checks
// two things: which parameters got events, and whether their values match place_voice_in_room for
// the expected place in the order.
struct RoomPlacement : ::testing::Test {
  kavo_test::EditorInstance inst;
  // This is initialised from inst, so it has to stay declared after it.
  std::shared_ptr<EditorState> st = inst.open();

  void set(const std::string& id, double v) { inst.param(id).set_plain(v); }
  double get(const std::string& id) { return inst.param(id).plain(); }
  std::string v(const char* prefix, int n) { return prefix + std::to_string(n); }
  // Leaves the voice unlocked state as it is and sets only what placement reads: on, pan in
  // percent, and interval.
  void voice(int n, float pan, float interval = 0.0f) {
    set(v("hon_", n), 1.0);
    set(v("hpan_", n), pan);
    set(v("hint_", n), interval);
    set(v("hsm_", n), 0.0);
  }
  // Voices whose parameters the placement wrote.
  std::set<std::string> written() {
    // These are parameter ids such as "hfb_2", each once however often it was written. Reading the
    // events also empties them, so a test calls this once and keeps the result.
    std::set<std::string> ids;
    for (const auto& e : inst.events()) ids.insert(e.id);
    return ids;
  }
  // The position parameters step in whole percent.
  static constexpr double kStep = 0.51;
  void expect_placed(int n, std::uint32_t model, int k, int count, int side, float pan, bool with_pan) {
    // Here k is the voice's place among the count taking part, not its number. Pan goes in as a
    // fraction, -40 as -0.4, and the results come back times 100. The tolerance is half a percent
    // step plus a little slack.
    const auto pos = place_voice_in_room(model, k, count, side, pan / 100.0f);
    EXPECT_NEAR(get(v("hfb_", n)), pos.y * 100.0, kStep) << n;
    EXPECT_NEAR(get(v("hz_", n)), pos.z * 100.0, kStep) << n;
    EXPECT_DOUBLE_EQ(get(v("hback_", n)), 0.0) << n;
    if (with_pan) { EXPECT_NEAR(get(v("hpan_", n)), pos.x * 100.0, kStep) << n; }
  }
};

TEST_F(RoomPlacement, NoVoiceOnWritesNothing) {
  for (int n = 1; n <= 7; ++n) set(v("hon_", n), 0.0);
  // Throws away the events of the set-up, so that what follows belongs to the placement alone.
  inst.events();
  room_model_picker(inst.setter, *st, {}, true);
  EXPECT_TRUE(inst.events().empty());
  // Every voice on but locked: nothing either.
  for (int n = 1; n <= 7; ++n) set(v("hon_", n), 1.0), set(v("hlock_", n), 1.0);
  room_model_picker(inst.setter, *st, {}, true);
  EXPECT_TRUE(inst.events().empty());
}

TEST_F(RoomPlacement, LockedVoicesStayAndDoNotCount) {
  for (int n = 1; n <= 7; ++n) set(v("hon_", n), 0.0);
  voice(1, -50.0f);
  voice(2, 0.0f);
  voice(3, 50.0f);
  set("hlock_2", 1.0);
  set("hfb_2", 33.0);
  set("hroom", 1.0);
  inst.events();
  room_model_picker(inst.setter, *st, {}, true);
  const auto ids = written();
  EXPECT_FALSE(ids.contains("hfb_2"));
  EXPECT_DOUBLE_EQ(get("hfb_2"), 33.0);
  // With voice 2 locked, voices 1 and 3 are places 0 and 1 of 2. Had it counted, they would be 0
  // and 2 of 3 and land elsewhere.
  expect_placed(1, 1, 0, 2, 0, -50.0f, false);
  expect_placed(3, 1, 1, 2, 0, 50.0f, false);
}

TEST_F(RoomPlacement, OnlySomeRoomModelsMoveThePans) {
  for (const int model : {0, 1, 2, 3, 4, 5, 6, 7}) {
    for (int n = 1; n <= 7; ++n) set(v("hon_", n), 0.0);
    voice(1, -40.0f);
    voice(4, 40.0f);
    inst.events();
    // The model comes in through the override list, which wins over the current "hroom" parameter.
    const std::vector<RoomOverride> overrides = {{"hroom", static_cast<float>(model)}};
    room_model_picker(inst.setter, *st, overrides, true);
    // Models 2, 3, 5 and 6 write the pan as well. The others must send no pan event at all, not
    // even one with the same value.
    const bool pans = model == 2 || model == 3 || model == 5 || model == 6;
    const auto ids = written();
    EXPECT_EQ(ids.contains("hpan_1"), pans) << model;
    EXPECT_EQ(ids.contains("hpan_4"), pans) << model;
    for (const char* id : {"hfb_1", "hz_1", "hback_1", "hfb_4", "hz_4", "hback_4"})
      EXPECT_TRUE(ids.contains(id)) << model << " " << id;
    expect_placed(1, static_cast<std::uint32_t>(model), 0, 2, 0, -40.0f, pans);
  }
}

TEST_F(RoomPlacement, AnOverriddenVoiceStaysButStillCounts) {
  for (int n = 1; n <= 7; ++n) set(v("hon_", n), 0.0);
  voice(3, -60.0f);
  voice(5, 10.0f);
  voice(6, 70.0f);
  set("hroom", 3.0);
  inst.events();
  // One overridden parameter holds back all four of the voice's parameters, so the list's choice
  // isn't mixed with a computed position.
  const std::vector<RoomOverride> overrides = {{"hfb_3", 12.0f}};
  room_model_picker(inst.setter, *st, overrides, true);
  const auto ids = written();
  for (const char* id : {"hfb_3", "hz_3", "hback_3", "hpan_3"}) EXPECT_FALSE(ids.contains(id)) << id;
  // Voice 3 still takes place 0, so voices 5 and 6 are places 1 and 2 of 3. This is the opposite
  // of a locked voice, which frees its place.
  expect_placed(5, 3, 1, 3, 0, 10.0f, true);
  expect_placed(6, 3, 2, 3, 0, 70.0f, true);
}

TEST_F(RoomPlacement, RoomNumbersSidesAndOrder) {
  // "hroom" 2.9 is model 2, -1 model 0.
  for (const auto& [room, model] : {std::pair{2.9f, 2u}, std::pair{-1.0f, 0u}}) {
    for (int n = 1; n <= 7; ++n) set(v("hon_", n), 0.0);
    voice(2, 30.0f);
    const std::vector<RoomOverride> overrides = {{"hroom", room}};
    room_model_picker(inst.setter, *st, overrides, true);
    expect_placed(2, model, 0, 1, 0, 30.0f, model == 2);
  }
  // With "hsm_N" 0 and "hmode" 0 the reference is an octave: the height shows the side.
  for (int n = 1; n <= 7; ++n) set(v("hon_", n), 0.0);
  set("hmode", 0.0);
  set("hroom", 0.0);
  // An interval of 12 reaches the octave and goes up to 30, 11 falls short and stays at 0, and -12
  // goes down to -20.
  voice(1, -20.0f, 12.0f);
  voice(2, 0.0f, 11.0f);
  voice(3, 20.0f, -12.0f);
  room_model_picker(inst.setter, *st, {}, true);
  EXPECT_NEAR(get("hz_1"), 30.0, 0.01);
  EXPECT_NEAR(get("hz_2"), 0.0, 0.01);
  EXPECT_NEAR(get("hz_3"), -20.0, 0.01);
  // Equal pans keep voice order.
  for (int n = 1; n <= 7; ++n) set(v("hon_", n), 0.0);
  // Voice 6 is set up before voice 2, yet voice 2 must come first: ties go by voice number, not by
  // the order of the writes.
  voice(6, 25.0f);
  voice(2, 25.0f);
  room_model_picker(inst.setter, *st, {}, true);
  expect_placed(2, 0, 0, 2, 0, 25.0f, false);
  expect_placed(6, 0, 1, 2, 0, 25.0f, false);
}

TEST_F(RoomPlacement, TheFallbackReadsDefaults) {
  // Voice 1 is on only through the list; its pan is read at its default, not the current one.
  for (int n = 1; n <= 7; ++n) set(v("hon_", n), 0.0);
  set("hpan_1", 77.0);
  // The current pan was just set to 77, so a placement that read it instead of the default would
  // give another result.
  const double pan = inst.param("hpan_1").default_plain();
  const std::vector<RoomOverride> overrides = {{"hon_1", 1.0f}, {"hroom", 2.0f}};
  // With the last argument false, voices missing from the list are read at their defaults. If one
  // of these were on by default, voice 1 would no longer be place 0 of 1.
  for (int n = 2; n <= 7; ++n) ASSERT_LE(inst.param(v("hon_", n)).default_plain(), 0.5) << n;
  room_model_picker(inst.setter, *st, overrides, false);
  expect_placed(1, 2, 0, 1, 0, static_cast<float>(pan), true);
}

}  // namespace
