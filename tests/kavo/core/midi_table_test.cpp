/*
 * Checks how MIDI input moves parameters, from the arithmetic for one controller message up to the
 * table of links shared with the audio side. The first tests call the takeover arithmetic
 * directly, passing the previous knob position, the current value and a pickup state by hand. The
 * fixtures then send controllers and notes through a live table and a fake parameter index, where
 * a target is a position in that index, a button code or -1 for no link. Slots 0 to 127 belong to
 * controllers and 128 upwards to notes. The last tests rebuild the table from stored JSON, post
 * finished links for the audio side to take, and pin the number formats.
 */
#include "kavo/core/midi_table.h"

#include "tests/kavo/core/midi_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using kavo::core::apply_midi_cc;
using kavo::core::PickupState;
using kavo::core::TakeoverMode;
using kavo::core::TargetClass;

// The loop compares with == to find this marker, so it has to stay outside 0 to 1, where the real
// expected values lie.
constexpr float kNone = -99.0f;  // table marker: no value expected

struct CcCase {
  const char* name;
  TargetClass cls;
  // Empty for a continuous parameter; otherwise the number of steps between the ends, so 4 steps
  // put the values 0.25 apart.
  std::optional<int> steps;
  // 0 is an absolute knob. 1 to 3 are relative encoders that differ in how they write a negative
  // step; another number must yield no value.
  std::uint8_t kind;
  TakeoverMode takeover;
  std::uint8_t value, previous;
  // lo may be above hi, which turns the direction round: with 1 and 0, a knob at 127 gives 0.
  float current, lo, hi;
  float expected;
};

TEST(ApplyMidiCc, SingleMessages) {
  // The scaling rows move the value by the share of the knob's remaining travel: 0 to 64 upwards
  // covers 64/127 of the 0.2 left above 0.8, and 64 to 32 downwards takes half of 0.8 away. For
  // the encoders, 127 in kind 1 means -1, 65 in kind 2 means -1, and kind 3 counts from 64, so 70
  // means +6. Stepped and toggle targets use only the sign: a message of +5 moves a stepped value
  // by one step.
  const CcCase cases[] = {
      {"value scaling glides from 0.8",
       TargetClass::continuous,
       {},
       0,
       TakeoverMode::value_scaling,
       64,
       0,
       0.8f,
       0,
       1,
       0.8f + 0.2f * 64.0f / 127.0f},
      {"value scaling down from 0.8",
       TargetClass::continuous,
       {},
       0,
       TakeoverMode::value_scaling,
       32,
       64,
       0.8f,
       0,
       1,
       0.8f - (64.0f - 32.0f) / 64.0f * 0.8f},
      {"value scaling close to the knob follows it",
       TargetClass::continuous,
       {},
       0,
       TakeoverMode::value_scaling,
       64,
       10,
       64.0f / 127.0f + 0.005f,
       0,
       1,
       64.0f / 127.0f},
      {"value scaling repeated message",
       TargetClass::continuous,
       {},
       0,
       TakeoverMode::value_scaling,
       40,
       40,
       0.9f,
       0,
       1,
       kNone},
      {"value scaling on an empty range",
       TargetClass::continuous,
       {},
       0,
       TakeoverMode::value_scaling,
       90,
       3,
       0.3f,
       0.4f,
       0.4f,
       0.4f},
      {"none jumps to the knob",
       TargetClass::continuous,
       {},
       0,
       TakeoverMode::none,
       100,
       0,
       0.1f,
       0,
       1,
       100.0f / 127.0f},
      {"none on a sub-range", TargetClass::continuous, {}, 0, TakeoverMode::none, 127, 0, 0.1f, 0.2f, 0.6f, 0.6f},
      {"inverted range moves opposite", TargetClass::continuous, {}, 0, TakeoverMode::none, 127, 0, 0.5f, 1, 0, 0.0f},
      {"inverted range bottom", TargetClass::continuous, {}, 0, TakeoverMode::none, 0, 127, 0.5f, 1, 0, 1.0f},
      {"absolute toggle low", TargetClass::toggle, 1, 0, TakeoverMode::value_scaling, 63, 0, 1.0f, 0, 1, 0.0f},
      {"absolute toggle high", TargetClass::toggle, 1, 0, TakeoverMode::pick_up, 64, 0, 0.0f, 0, 1, 1.0f},
      {"REL 2C 127 drops one step",
       TargetClass::continuous,
       {},
       1,
       TakeoverMode::value_scaling,
       127,
       0,
       0.5f,
       0,
       1,
       0.5f - 1.0f / 127.0f},
      {"REL 2C 3 rises", TargetClass::continuous, {}, 1, TakeoverMode::none, 3, 0, 0.5f, 0, 1, 0.5f + 3.0f / 127.0f},
      {"REL SB 65 falls one",
       TargetClass::continuous,
       {},
       2,
       TakeoverMode::none,
       65,
       0,
       0.5f,
       0,
       1,
       0.5f - 1.0f / 127.0f},
      {"REL BO 64 is no step", TargetClass::continuous, {}, 3, TakeoverMode::none, 64, 0, 0.5f, 0, 1, kNone},
      {"REL BO 70 rises six",
       TargetClass::continuous,
       {},
       3,
       TakeoverMode::none,
       70,
       0,
       0.5f,
       0,
       1,
       0.5f + 6.0f / 127.0f},
      {"relative clamps to the range", TargetClass::continuous, {}, 1, TakeoverMode::none, 60, 0, 0.95f, 0, 1, 1.0f},
      {"relative stepped one step", TargetClass::stepped, 4, 1, TakeoverMode::none, 5, 0, 0.25f, 0, 1, 0.5f},
      {"relative stepped inverted", TargetClass::stepped, 4, 1, TakeoverMode::none, 5, 0, 0.25f, 1, 0, 0.0f},
      {"relative toggle down", TargetClass::toggle, 1, 3, TakeoverMode::none, 10, 0, 1.0f, 0, 1, 0.0f},
      {"unknown encoder kind", TargetClass::continuous, {}, 7, TakeoverMode::none, 100, 0, 0.5f, 0, 1, kNone},
  };
  for (const auto& c : cases) {
    // A fresh state for each row, so no row inherits an engaged knob from the one before.
    PickupState st;
    const auto got = apply_midi_cc(c.cls, c.steps, c.kind, c.takeover, c.value, c.previous, c.current, c.lo, c.hi, st);
    if (c.expected == kNone) {
      EXPECT_FALSE(got.has_value()) << c.name;
    } else {
      // Must be an ASSERT: it leaves the test before the next line could dereference an empty
      // optional.
      ASSERT_TRUE(got.has_value()) << c.name;
      EXPECT_NEAR(*got, c.expected, 1e-5f) << c.name;
    }
  }
  // The first row again, against a written-out number instead of a formula: 0.8 + 0.2 * 64 / 127
  // is about 0.9008.
  PickupState st;
  EXPECT_NEAR(*apply_midi_cc(TargetClass::continuous, {}, 0, TakeoverMode::value_scaling, 64, 0, 0.8f, 0, 1, st),
              0.901f, 5e-4f);
}

TEST(ApplyMidiCc, PickUpWaitsUntilTheKnobCrossesThenFollows) {
  PickupState st;
  float value = 0.5f;
  std::uint8_t previous = 0;
  // Plays the caller's part: remembers the knob position after each message, taken or not, and
  // feeds an accepted value back as the current one. Without the first, a crossing could not be
  // seen.
  auto send = [&](std::uint8_t v) {
    auto r = apply_midi_cc(TargetClass::continuous, {}, 0, TakeoverMode::pick_up, v, previous, value, 0, 1, st);
    previous = v;
    if (r) value = *r;
    return r;
  };
  // 13/127 is about 0.10 and 38/127 about 0.30, both still below 0.5. 76/127, about 0.60, passes
  // it and takes hold.
  EXPECT_FALSE(send(13));
  EXPECT_FALSE(send(38));
  ASSERT_TRUE(send(76));
  EXPECT_FLOAT_EQ(value, 76.0f / 127.0f);
  EXPECT_TRUE(st.engaged);
  ASSERT_TRUE(send(20));  // follows from then on, even far away
  EXPECT_FLOAT_EQ(value, 20.0f / 127.0f);

  // The parameter moved another way (automation): the knob must catch it again.
  value = 0.9f;
  // The state was engaged at 20/127, about 0.16. The value now stands at 0.9, so the knob no
  // longer owns it, and 30/127 is far below.
  EXPECT_FALSE(send(30));
  EXPECT_FALSE(st.engaged);
  ASSERT_TRUE(send(115));  // within reach of 0.9
  EXPECT_FLOAT_EQ(value, 115.0f / 127.0f);
}

using kavo::core::MidiLiveTable;
using kavo::core::PickupTable;
using kavo::core::testing::FakeIndex;

// Owns what a controller event works on. The context holds no state of its own between messages,
// so a test can change `quick` or `instant` between two sends.
struct ControllerFixture : ::testing::Test {
  FakeIndex params;
  std::unique_ptr<MidiLiveTable> table = std::make_unique<MidiLiveTable>();
  PickupTable pickups{};
  std::array<float, 128> cc{};
  float wheel = 0.0f;
  kavo::core::QuickPositions quick{};
  bool instant = true;
  // Positions in the order the callback reported them, so a test can tell that a parameter was
  // moved, or that none was.
  std::vector<std::size_t> changed;

  // -1 means that the control is absent. The zeros left by the initialiser would all point at the
  // first parameter.
  void SetUp() override { quick.fill(-1); }
  void send(int number, float value) {
    // The callback captures nothing; it reaches `changed` through the void pointer passed beside
    // it.
    kavo::core::ControllerContext ctx{*table,
                                      params.index,
                                      pickups,
                                      cc,
                                      &wheel,
                                      quick,
                                      instant,
                                      {[](void* c, std::size_t pos) { static_cast<std::vector<std::size_t>*>(c)->push_back(pos); }, &changed}};
    kavo::core::midi_controller_event(ctx, number, value);
  }
};

TEST_F(ControllerFixture, LearnLinksTheSlotClearsOtherLinksAndMovesAtOnce) {
  // Rows are named after their position, so "p57" is the parameter at 57.
  params.pad_to(60);
  // An older link to the same parameter, which learning has to remove: one parameter must not stay
  // linked to two slots.
  table->target[40].store(57);
  table->learn_target.store(57);
  send(21, 100.0f / 127.0f);
  EXPECT_EQ(table->target[21].load(), 57);
  EXPECT_EQ(table->target[40].load(), -1);
  // Learning is used up by one message; otherwise the next controller would take the parameter
  // away again.
  EXPECT_EQ(table->learn_target.load(), -1);
  EXPECT_EQ(table->change_counter.load(), 1u);
  EXPECT_FLOAT_EQ(table->min[21].load(), 0.0f);
  EXPECT_FLOAT_EQ(table->max[21].load(), 1.0f);
  EXPECT_TRUE(pickups[21].engaged);
  // Takeover 0 of a fresh table: the parameter jumps to the knob.
  EXPECT_NEAR(params.value("p57"), 100.0 / 127.0, 1e-6);
  EXPECT_EQ(changed, std::vector<std::size_t>{57});
  // The word packs the number times 256, the 7-bit value and a flag for a controller: 5376 + 100 +
  // 65536 = 71012.
  EXPECT_EQ(table->last_event.load(), 21u * 256u + 100u + 0x10000u);
  EXPECT_EQ(table->last_event_counter.load(), 1u);
}

TEST_F(ControllerFixture, ButtonCountsRisesThroughTheMiddle) {
  table->target[30].store(kavo::core::kActionBase + 5);
  // Only 0.2 or 0.0 followed by a value above the middle counts: the rises to 0.6 and 0.9 make two
  // presses, while 0.6 to 0.7 stays on the upper side.
  for (float v : {0.0f, 0.6f, 0.7f, 0.2f, 0.9f}) send(30, v);
  EXPECT_EQ(table->presses[30].load(), 2u);
  EXPECT_TRUE(changed.empty());
}

TEST_F(ControllerFixture, InstantLayoutDrivesQuickControlsAndFirstMacros) {
  for (auto id : kavo::core::kQuickIds) params.add_float(std::string(id));
  quick = kavo::core::find_quick_positions(params.index);
  // This mode does not wait for a crossing, so a single message already moves a parameter that
  // starts at 0.
  table->takeover.store(2);
  send(21, 1.0f);
  EXPECT_DOUBLE_EQ(params.value("qk1"), 1.0);
  send(71, 0.5f);
  EXPECT_GT(params.value("qk2"), 0.0);
  send(77, 0.75f);
  EXPECT_GT(params.value("mac2"), 0.0);
  EXPECT_DOUBLE_EQ(params.value("mac1"), 0.0);
  // A number outside the layout moves nothing.
  send(29, 1.0f);
  send(69, 1.0f);
  EXPECT_EQ(changed.size(), 3u);

  // A link made in the map takes precedence over the layout.
  params.add_float("lead");
  table->target[27].store(static_cast<std::int32_t>(params.position("lead")));
  // Back to jumping, so the result is the knob's own position: 0.25 * 127 = 31.75 rounds to 32,
  // hence 32/127.
  table->takeover.store(0);
  send(27, 0.25f);
  EXPECT_NEAR(params.value("lead"), 32.0 / 127.0, 1e-6);
  EXPECT_DOUBLE_EQ(params.value("mac1"), 0.0);
}

TEST_F(ControllerFixture, InstantLayoutOffOrMissingControlMovesNothing) {
  params.add_float("qk1");
  quick = kavo::core::find_quick_positions(params.index);
  // 0 is a real position here, so a found control must be told from a missing one by -1, not by
  // zero.
  EXPECT_EQ(quick[0], 0);
  EXPECT_EQ(quick[7], -1);
  instant = false;
  send(21, 1.0f);
  instant = true;
  send(77, 1.0f);  // "mac2" is not in the index
  EXPECT_TRUE(changed.empty());
}

TEST_F(ControllerFixture, KeepsValuesForModulationAndClampsNumbers) {
  send(1, 0.4f);
  EXPECT_FLOAT_EQ(cc[1], 0.4f);
  EXPECT_FLOAT_EQ(wheel, 0.4f);
  // Both parts are out of range: the number is held to 127 and the value to 1, which keeps the
  // write inside the 128 entries.
  send(300, 2.0f);
  EXPECT_FLOAT_EQ(cc[127], 1.0f);
  EXPECT_EQ(table->last_event.load(), 127u * 256u + 127u + 0x10000u);
  // A NaN has to become 0 before it is kept, or it would spread into whatever is modulated by this
  // controller.
  send(5, std::nanf(""));
  EXPECT_FLOAT_EQ(cc[5], 0.0f);
}

TEST_F(ControllerFixture, StaleTargetsAreIgnored) {
  params.add_float("a");
  // Links are plain positions and can outlast the index they were made for, so the bound is
  // checked when the event arrives.
  table->target[10].store(12);  // beyond the index
  send(10, 1.0f);
  EXPECT_TRUE(changed.empty());
}

struct NoteActionFixture : ::testing::Test {
  FakeIndex params;
  std::unique_ptr<MidiLiveTable> table = std::make_unique<MidiLiveTable>();
  // Returns whether the note was taken as a link, a learn or a button; false for a note with no
  // link.
  bool press(std::size_t note) { return kavo::core::midi_live_event(*table, params.index, 128 + note); }
  void link(std::size_t note, const std::string& id) {
    // An unknown identifier gives the index size, which makes a link past the end rather than a
    // wrong parameter.
    table->target[128 + note].store(static_cast<std::int32_t>(params.position(id)));
  }
};

TEST_F(NoteActionFixture, NotesToggleStepJumpAndThrow) {
  params.add_bool("sw");
  params.add_int("choice", 0, 2, 0);
  params.add_float("knob", 0.3f);
  params.add_float("throw");
  link(60, "sw");
  link(61, "choice");
  link(62, "knob");
  link(63, "throw");
  // The note jumps between these two ends, whichever is further from the current value. The middle
  // is 0.55.
  table->min[128 + 62].store(0.2f);
  table->max[128 + 62].store(0.9f);

  EXPECT_TRUE(press(60));
  EXPECT_DOUBLE_EQ(params.value("sw"), 1.0);
  press(60);
  EXPECT_DOUBLE_EQ(params.value("sw"), 0.0);

  std::vector<double> steps;
  for (int i = 0; i < 3; ++i) {
    press(61);
    steps.push_back(params.value("choice"));
  }
  // Three choices normalise to 0, 0.5 and 1; the step after the last wraps to the first.
  EXPECT_EQ(steps, (std::vector<double>{0.5, 1.0, 0.0}));

  press(62);  // 0.3 lies nearer the bottom: jump to the top
  EXPECT_NEAR(params.value("knob"), 0.9, 1e-6);
  press(62);
  EXPECT_NEAR(params.value("knob"), 0.2, 1e-6);

  // The jump used for "knob" would bring the value back to 0 on the second press; here it stays at
  // 1.
  press(63);
  press(63);
  EXPECT_DOUBLE_EQ(params.value("throw"), 1.0);
}

TEST_F(NoteActionFixture, LearnButtonsAndUnlinkedNotes) {
  params.add_bool("sw");
  EXPECT_FALSE(press(40));
  table->learn_target.store(0);
  EXPECT_TRUE(press(40));  // learned and already toggled by the same note
  EXPECT_EQ(table->target[128 + 40].load(), 0);
  EXPECT_DOUBLE_EQ(params.value("sw"), 1.0);

  table->target[128 + 41].store(kavo::core::kActionBase + 9);
  EXPECT_TRUE(press(41));
  EXPECT_EQ(table->presses[128 + 41].load(), 1u);

  // The note still counts as taken, although nothing can move.
  table->target[128 + 42].store(99);  // no such parameter
  EXPECT_TRUE(press(42));
}

TEST(MidiTableRebuild, RestoresLinksRangesAndTakeover) {
  FakeIndex params;
  params.add_float("qk1");
  params.add_float("rev");
  auto table = std::make_unique<MidiLiveTable>();
  PickupTable pickups{};
  // Leftovers that the rebuild must clear: an engaged pickup here and an old link in slot 9. The
  // press count in slot 5 must survive.
  pickups[3] = {0.5f, true};
  table->presses[5].store(7);
  table->target[9].store(1);
  const std::string map =
      R"([[5,"act:16777258"],[6,"act:"],[7,"act:x1"],[8,"act:25165823:extra"],[12,"act:5:x"],[13,"act:-7:x"],[10,"qk1"],[10,"rev"],[11,"rev"],[11,"gone"],[200,"rev"]])";
  // Each row is slot, minimum, maximum and encoder kind. -0.5 and 1.5 are held to 0 and 1 and kind
  // 7 to 3, while 0.75 above 0.25 stays as it is, since an inverted range is valid.
  const std::string opts = R"([[10,-0.5,1.5,7],[11,0.75,0.25,1]])";
  const std::string takeover = "5";
  kavo::core::rebuild_midi_table(*table, pickups, params.index, {&map, &opts, &takeover});

  EXPECT_EQ(table->target[5].load(), 16777258);
  EXPECT_EQ(table->target[6].load(), -1);
  EXPECT_EQ(table->target[7].load(), -1);
  EXPECT_EQ(table->target[8].load(), 25165823);
  // Numbers outside the button codes would name parameters: the slot stays unlinked.
  EXPECT_EQ(table->target[12].load(), -1);
  EXPECT_EQ(table->target[13].load(), -1);
  EXPECT_EQ(table->target[9].load(), -1);  // not in the stored map any more
  EXPECT_EQ(table->target[10].load(), 1);  // the later entry wins
  EXPECT_EQ(table->target[11].load(), 1);  // an unknown identifier changes nothing
  EXPECT_EQ(table->target[200].load(), 1);
  EXPECT_FLOAT_EQ(table->min[10].load(), 0.0f);
  EXPECT_FLOAT_EQ(table->max[10].load(), 1.0f);
  EXPECT_EQ(table->kind[10].load(), 3);
  EXPECT_FLOAT_EQ(table->min[11].load(), 0.75f);
  EXPECT_FLOAT_EQ(table->max[11].load(), 0.25f);
  EXPECT_EQ(table->takeover.load(), 2);
  EXPECT_EQ(table->presses[5].load(), 7u);
  // NaN equals no number, so no parameter value can pass for the last one this knob set.
  EXPECT_TRUE(std::isnan(pickups[3].last));
  EXPECT_FALSE(pickups[3].engaged);
}

TEST(MidiTableRebuild, UnreadableFieldsLeaveTheResetTable) {
  FakeIndex params;
  params.add_float("a");
  auto table = std::make_unique<MidiLiveTable>();
  table->target[1].store(0);
  table->learn_target.store(0);
  table->takeover.store(0);
  const std::string junk = "{not json";
  // The temporary pickup table lives until the end of this statement, which is long enough for the
  // call. The null texts stand for fields that are not there.
  kavo::core::rebuild_midi_table(*table, *std::make_unique<PickupTable>(), params.index, {&junk, nullptr, nullptr});
  EXPECT_EQ(table->target[1].load(), -1);
  EXPECT_EQ(table->learn_target.load(), -1);
  // Without a readable text the mode becomes 2, not the 0 of a freshly made table; a stored "0" is
  // still honoured below.
  EXPECT_EQ(table->takeover.load(), 2);
  const std::string none = "0";
  kavo::core::rebuild_midi_table(*table, *std::make_unique<PickupTable>(), params.index, {nullptr, nullptr, &none});
  EXPECT_EQ(table->takeover.load(), 0);
}

TEST(MidiTableRebuild, PostedLinksWaitForTheAudioSideAndArriveWhole) {
  FakeIndex params;
  params.add_float("qk1");
  params.add_float("rev");
  auto table = std::make_unique<MidiLiveTable>();
  PickupTable pickups{};
  pickups[10] = {0.5f, true};
  table->target[10].store(0);
  table->presses[5].store(3);
  kavo::core::PendingMidiLinks pending;
  // Nothing has been posted, so there is nothing to take and the table is left alone.
  EXPECT_FALSE(pending.take(*table, pickups));

  // Two rebuilds before the next block: the live table keeps its links until the newest
  // arrive, all at once.
  const std::string first = R"([[10,"qk1"]])", second = R"([[10,"rev"],[11,"qk1"]])", pick_up = "1";
  pending.post(kavo::core::build_midi_links(params.index, {&first, nullptr, nullptr}));
  pending.post(kavo::core::build_midi_links(params.index, {&second, nullptr, &pick_up}));
  EXPECT_EQ(table->target[10].load(), 0);
  EXPECT_TRUE(pickups[10].engaged);
  EXPECT_TRUE(pending.take(*table, pickups));
  // Position 1 is "rev", from the second post; the first set was replaced before it was taken.
  EXPECT_EQ(table->target[10].load(), 1);
  EXPECT_EQ(table->target[11].load(), 0);
  EXPECT_EQ(table->takeover.load(), 1);
  EXPECT_EQ(table->presses[5].load(), 3u);
  EXPECT_FALSE(pickups[10].engaged);
  // Taking empties the hand-off, so the same links are not applied twice.
  EXPECT_FALSE(pending.take(*table, pickups));
}

TEST(MidiTableWords, ActionTargetsAndEventWords) {
  using kavo::core::parse_action_target;
  // Codes run from 16777216 to 25165823 inclusive. A plus sign is accepted, and so is text after a
  // second colon.
  EXPECT_EQ(parse_action_target("act:16777216"), 16777216);
  EXPECT_EQ(parse_action_target("act:+16777216:x"), 16777216);
  EXPECT_EQ(parse_action_target("act:25165823:SAVE (button)"), 25165823);
  // Only button codes: anything else would move the parameter at that position.
  for (const char* outside : {"act:12", "act:-3", "act:0", "act:16777215", "act:25165824", "act:2147483647",
                              "act:2147483648", "act:-16777216"})
    EXPECT_FALSE(parse_action_target(outside)) << outside;
  // The number must be complete: a bare sign or a trailing letter refuses the whole target instead
  // of using the digits read so far.
  EXPECT_FALSE(parse_action_target("act:-"));
  EXPECT_FALSE(parse_action_target("act:1x"));
  EXPECT_FALSE(parse_action_target("ac"));
  EXPECT_FALSE(parse_action_target("rev"));

  // The same packing as for controllers, with 0x20000 marking a note.
  EXPECT_EQ(kavo::core::note_event_word(60, 1.0f), 60u * 256u + 127u + 0x20000u);
  EXPECT_EQ(kavo::core::note_event_word(200, 0.5f), 127u * 256u + 64u + 0x20000u);  // 63.5 rounds up
  EXPECT_EQ(kavo::core::to_7bit(-1.0f), 0);
  EXPECT_EQ(kavo::core::to_7bit(3.0f), 127);
}

}  // namespace
