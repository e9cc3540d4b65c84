/*
 * Sends key, controller, pressure and bend events through the input handler and checks the note
 * state, parameters and source values they leave behind. The fixture keeps that state across the
 * events of one test, so each expectation depends on every event before it. The last test needs no
 * fixture: it decodes raw CLAP and MIDI events into the kind, number and value that the handler
 * takes.
 */
#include "kavo/core/note_input.h"

#include "tests/kavo/core/midi_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using kavo::core::InputKind;
using kavo::core::NoteSet;

NoteSet notes(std::initializer_list<int> ns) {
  NoteSet s{};
  for (int n : ns) kavo::core::note_add(s, n);
  return s;
}

// GoogleTest builds a new fixture for each test, so no held notes or links carry over.
struct NoteInputFixture : ::testing::Test {
  kavo::core::testing::FakeIndex params;
  std::unique_ptr<kavo::core::MidiLiveTable> table = std::make_unique<kavo::core::MidiLiveTable>();
  kavo::core::PickupTable pickups{};
  kavo::core::NoteState state;
  kavo::core::MidiSourceValues sources;
  kavo::core::QuickPositions quick{};
  ctclap::BoolParam* latch = nullptr;

  // The order of the adds fixes the positions: event() takes "midiinst" from index 2, and the
  // throw test links to index 1. The quick positions are looked up last so that "qk1" is already
  // there to be found.
  void SetUp() override {
    latch = &params.add_bool("arplat");
    params.add_float("throw");
    params.add_bool("midiinst", true);
    params.add_float("qk1");
    quick = kavo::core::find_quick_positions(params.index);
  }
  void event(InputKind kind, int number, float value) {
    kavo::core::InputContext ctx{state, sources, *table, params.index, pickups, quick, latch, params.index[2].param,
                                 {}};
    kavo::core::handle_input_event(ctx, {kind, number, value});
  }
  void on(int n, float v = 0.8f) { event(InputKind::note_on, n, v); }
  void off(int n) { event(InputKind::note_off, n, 0.0f); }
  // Only the first count entries belong to the order; whatever lies beyond them is left out of the
  // comparison.
  std::vector<int> order() const { return {state.order.begin(), state.order.begin() + state.count}; }
};

TEST_F(NoteInputFixture, LatchKeepsTheChordUntilTheNextFirstKey) {
  latch->set_value(true);
  for (int n : {60, 64, 67}) on(n);
  for (int n : {60, 64, 67}) off(n);
  EXPECT_EQ(state.held, NoteSet{});
  EXPECT_EQ(state.latched, notes({60, 64, 67}));
  EXPECT_EQ(order(), (std::vector<int>{60, 64, 67}));
  // No key is down any more, so this press replaces the latched chord. 65 then joins it because 62
  // is still held.
  on(62);
  EXPECT_EQ(state.latched, notes({62}));
  EXPECT_EQ(order(), std::vector<int>{62});
  on(65);
  EXPECT_EQ(state.latched, notes({62, 65}));
  EXPECT_EQ(state.held, notes({62, 65}));
}

TEST_F(NoteInputFixture, FirstKeyAfterLatchOffStartsTheOrderOver) {
  latch->set_value(true);
  for (int n : {60, 64, 67}) on(n);
  for (int n : {60, 64, 67}) off(n);
  // No event accompanies the switch, so the old chord can only give way when the next key arrives.
  latch->set_value(false);
  on(62);
  EXPECT_EQ(order(), std::vector<int>{62});
  EXPECT_EQ(state.latched, notes({62}));
}

TEST_F(NoteInputFixture, WithoutLatchReleaseClosesTheGap) {
  for (int n : {60, 64, 67}) on(n);
  // 67 moves up into the place of 64, leaving no hole among the first count entries.
  off(64);
  EXPECT_EQ(order(), (std::vector<int>{60, 67}));
  EXPECT_EQ(state.held, notes({60, 67}));
  EXPECT_EQ(state.latched, state.held);
  on(60);  // already in the order
  EXPECT_EQ(order(), (std::vector<int>{60, 67}));
  on(64, 0.0f);  // velocity 0 is a release of a note that is not held
  off(67);
  EXPECT_EQ(order(), std::vector<int>{60});
  on(60, 0.0f);
  EXPECT_EQ(state.held, NoteSet{});
  EXPECT_TRUE(order().empty());
}

TEST_F(NoteInputFixture, OrderHoldsSixteenNotes) {
  // Keys 40 to 56 are 17 notes. The last one, 56, still counts as held but finds no room in the
  // order, which ends at 55.
  for (int n = 0; n < 17; ++n) on(40 + n);
  EXPECT_EQ(state.count, 16);
  EXPECT_TRUE(kavo::core::note_in(state.held, 56));
  EXPECT_EQ(order().back(), 55);
  EXPECT_FLOAT_EQ(sources.velocity, 0.8f);
}

TEST_F(NoteInputFixture, ThrowNoteLastsAsLongAsTheKey) {
  // Note links sit 128 slots above the controller links, so key 50 uses slot 178.
  table->target[128 + 50].store(1);  // "throw"
  on(50);
  EXPECT_DOUBLE_EQ(params.value("throw"), 1.0);
  EXPECT_EQ(state.held, NoteSet{});  // the map took the note
  // The low byte is the velocity in 7 bits: 0.8 x 127 = 101.6, rounded to 102.
  EXPECT_EQ(table->last_event.load(), 50u * 256u + 102u + 0x20000u);
  off(50);
  EXPECT_DOUBLE_EQ(params.value("throw"), 0.0);
  EXPECT_EQ(table->last_event_counter.load(), 1u);  // releases publish nothing
}

TEST_F(NoteInputFixture, PressureBendAndControllers) {
  // Pressure above the range is limited to 1.
  event(InputKind::channel_pressure, 0, 1.5f);
  event(InputKind::pitch_bend, 0, 0.25f);
  EXPECT_FLOAT_EQ(sources.aftertouch, 1.0f);
  EXPECT_FLOAT_EQ(sources.pitch_bend, 0.25f);
  table->takeover.store(2);
  event(InputKind::controller, 21, 1.0f);
  EXPECT_DOUBLE_EQ(params.value("qk1"), 1.0);
  EXPECT_FLOAT_EQ(sources.cc[21], 1.0f);
}

TEST(DecodeInputEvent, ClapNotesAndMidiBytes) {
  clap_event_note_t n{};
  n.header = {sizeof(n), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_NOTE_ON, 0};
  n.key = 61;
  n.velocity = 0.5;
  auto e = kavo::core::decode_input_event(&n.header);
  // The checks below dereference the result, so an empty one has to end the test here.
  ASSERT_TRUE(e);
  EXPECT_EQ(e->kind, InputKind::note_on);
  EXPECT_EQ(e->number, 61);
  EXPECT_FLOAT_EQ(e->value, 0.5f);
  n.key = -1;
  EXPECT_FALSE(kavo::core::decode_input_event(&n.header));

  clap_event_midi_t m{};
  m.header = {sizeof(m), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_MIDI, 0};
  struct Row {
    std::uint8_t b0, b1, b2;
    InputKind kind;
    int number;
    float value;
  };
  // The channel in the low four bits does not affect the result, and a release velocity such as 10
  // is dropped. Bend must hit both 0.5 and 1 exactly: 8192 / 16383 would give 0.50003 and 16383 /
  // 16384 would give 0.99994, so a single division fails one of the rows.
  const Row rows[] = {
      {0x93, 60, 127, InputKind::note_on, 60, 1.0f},  {0x80, 60, 10, InputKind::note_off, 60, 0.0f},
      {0xB5, 74, 0, InputKind::controller, 74, 0.0f}, {0xD0, 127, 0, InputKind::channel_pressure, 0, 1.0f},
      {0xE0, 0, 64, InputKind::pitch_bend, 0, 0.5f},  {0xE0, 127, 127, InputKind::pitch_bend, 0, 1.0f},
      {0xE0, 0, 0, InputKind::pitch_bend, 0, 0.0f},
  };
  for (const auto& r : rows) {
    m.data[0] = r.b0;
    m.data[1] = r.b1;
    m.data[2] = r.b2;
    auto d = kavo::core::decode_input_event(&m.header);
    ASSERT_TRUE(d) << int(r.b0);
    EXPECT_EQ(d->kind, r.kind) << int(r.b0);
    EXPECT_EQ(d->number, r.number) << int(r.b0);
    EXPECT_FLOAT_EQ(d->value, r.value) << int(r.b0);
  }
  m.data[0] = 0xA0;  // polyphonic pressure is not read
  EXPECT_FALSE(kavo::core::decode_input_event(&m.header));
}

}  // namespace
