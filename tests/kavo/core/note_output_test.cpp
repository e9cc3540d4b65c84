#include "kavo/core/note_output.h"

#include "tests/kavo/core/core_harness.h"
#include "tests/kavo/core/midi_fixture.h"
#include "tests/kavo/core/output_text.h"
#include "tests/support/alloc_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using kavo::core::MidiOutMode;
using kavo::core::testing::describe_event;
using kavo::core::testing::sent_through;
using Events = std::vector<std::string>;

// One note output with its MIDI links, driven block by block with what the engine would
// report. Blocks are 10 ms at 48 kHz unless a test changes `in.frames`.
struct NoteOut {
  kavo::core::NoteOutputState st;
  kavo::core::NoteOutputInputs in;
  kavo::core::OutputEvents q;
  kavo::core::MidiLiveTable table;
  kavo::core::testing::FakeIndex params;
  kavo::core::QuickPositions quick{};

  explicit NoteOut(MidiOutMode mode) {
    in.mode = mode;
    in.frames = 480;
    quick.fill(-1);
  }
  // The block's events in the order the host gets them.
  Events block() {
    send_note_output(st, in, {table, params.index, quick}, q);
    Events seen;
    for (std::size_t i = 0; i < q.size(); ++i) seen.push_back(describe_event(q.at(i)));
    last_velocities.clear();
    for (std::size_t i = 0; i < q.size(); ++i) {
      if (q.at(i)->type == CLAP_EVENT_NOTE_ON)
        last_velocities.push_back(reinterpret_cast<const clap_event_note_t*>(q.at(i))->velocity);
    }
    q.clear();
    return seen;
  }
  Events sing(float note) {
    in.voice = {note, true};
    return block();
  }
  Events silence(int blocks) {
    in.voice = {0.0f, false};
    Events all;
    for (int b = 0; b < blocks; ++b)
      for (auto& e : block()) all.push_back(e);
    return all;
  }
  std::vector<double> last_velocities;
};

TEST(VoiceNotes, HoldsThroughVibratoAndMovesOnAtSevenTenths) {
  NoteOut o(MidiOutMode::voice);
  struct Step {
    float sung;
    Events sent;
  };
  const std::vector<Step> glide = {
      {60.0f, {"on:0/60@1"}},
      {60.3f, {}},
      {60.6f, {}},
      {59.4f, {}},                           // within 0.7 of 60
      {60.7f, {"off:0/60@0", "on:0/61@1"}},  // nearest of 60.7
      {61.49f, {}},
      {61.51f, {}},  // still within 0.7 of 61
      {62.4f, {"off:0/61@0", "on:0/62@1"}},
  };
  for (const auto& s : glide) EXPECT_EQ(o.sing(s.sung), s.sent) << "sung " << s.sung;
  EXPECT_EQ(o.last_velocities, std::vector<double>{0.8});
}

TEST(VoiceNotes, InKeySnapsBeforeRoundingAndTheRangeHolds) {
  NoteOut o(MidiOutMode::voice_and_arp);
  o.in.scale = kavo::dsp::scale_mask(0, kavo::dsp::kScaleMajor);
  o.in.in_key = true;
  EXPECT_EQ(o.sing(61.2f), Events{"on:0/62@1"});  // C# is off in C major; D is nearer than C
  o.in.in_key = false;
  EXPECT_EQ(o.sing(63.6f), (Events{"off:0/62@0", "on:0/64@1"}));
  // Outside the MIDI range the note sticks to its end.
  EXPECT_EQ(o.sing(140.0f), (Events{"off:0/64@0", "on:0/127@1"}));
  EXPECT_EQ(o.sing(-12.0f), (Events{"off:0/127@0", "on:0/0@1"}));
  // A block of one sample has the note-on at its only sample.
  o.in.frames = 1;
  EXPECT_EQ(o.sing(50.0f), (Events{"off:0/0@0", "on:0/50@0"}));
}

TEST(VoiceNotes, ABreathKeepsTheNoteAndAPauseReleasesIt) {
  NoteOut o(MidiOutMode::voice);
  EXPECT_EQ(o.sing(57.0f), Events{"on:0/57@1"});
  EXPECT_EQ(o.silence(3), Events{});  // 30 ms between two words on the same pitch
  EXPECT_EQ(o.sing(57.1f), Events{});
  EXPECT_EQ(o.silence(3), Events{});
  EXPECT_EQ(o.silence(1), Events{"off:0/57@0"});  // 40 ms reached
  EXPECT_EQ(o.silence(5), Events{});
  // A pitch the tracker could not give counts as silence, not as a note.
  EXPECT_EQ(o.sing(std::numeric_limits<float>::quiet_NaN()), Events{});
  EXPECT_FALSE(o.st.voice_out_held);
}

TEST(VoiceNotes, SwitchingTheOutputAwayReleasesTheNoteAtOnce) {
  NoteOut o(MidiOutMode::voice);
  EXPECT_EQ(o.sing(64.0f), Events{"on:0/64@1"});
  o.in.mode = MidiOutMode::arp;
  EXPECT_EQ(o.sing(64.0f), Events{"off:0/64@0"});
  EXPECT_EQ(o.sing(66.0f), Events{});
  o.in.mode = MidiOutMode::off;
  EXPECT_EQ(o.sing(66.0f), Events{});
}

TEST(ArpNotes, EachSoundingNoteOnTheSecondChannelWithTheLevelAsVelocity) {
  NoteOut o(MidiOutMode::arp);
  o.in.arp = {0.6f, 4, {48.0f, 52.0f, 55.0f, 59.0f}};
  EXPECT_EQ(o.block(), (Events{"on:1/48@1", "on:1/52@1", "on:1/55@1", "on:1/59@1"}));
  for (double v : o.last_velocities) EXPECT_NEAR(v, 0.6, 1e-6);
  EXPECT_EQ(o.block(), Events{});

  // A note that moves is released first; slots that fall silent are released.
  o.in.arp = {0.6f, 2, {48.0f, 53.4f, 55.0f, 59.0f}};
  EXPECT_EQ(o.block(), (Events{"off:1/52@0", "off:1/55@0", "off:1/59@0", "on:1/53@1"}));

  // A faint gate still plays at the lowest velocity; 0.05 or less releases everything.
  o.in.arp = {0.06f, 3, {48.0f, 53.0f, 57.0f, 0.0f}};
  EXPECT_EQ(o.block(), Events{"on:1/57@1"});
  EXPECT_NEAR(o.last_velocities.at(0), 0.1, 1e-9);
  o.in.arp.level = 0.05f;
  EXPECT_EQ(o.block(), (Events{"off:1/48@0", "off:1/53@0", "off:1/57@0"}));
}

TEST(ArpNotes, VoiceAndArpTogetherAndSwitchingOff) {
  NoteOut o(MidiOutMode::voice_and_arp);
  o.in.voice = {60.0f, true};
  o.in.arp = {1.0f, 1, {72.0f, 0.0f, 0.0f, 0.0f}};
  EXPECT_EQ(o.block(), (Events{"on:0/60@1", "on:1/72@1"}));
  o.in.mode = MidiOutMode::voice;
  EXPECT_EQ(o.block(), Events{"off:1/72@0"});
  o.in.mode = MidiOutMode::off;
  EXPECT_EQ(o.block(), Events{"off:0/60@0"});
}

TEST(ControllerFeedback, SixteenABlockUntilEveryBoundControlIsReported) {
  NoteOut o(MidiOutMode::off);
  o.in.feedback = true;
  for (int s = 0; s < 40; ++s) {
    o.params.add_float("f" + std::to_string(s), static_cast<float>(s) / 39.0f);
    o.table.target[static_cast<std::size_t>(s + 30)].store(s);
  }
  std::vector<int> per_block;
  std::vector<std::string> all;
  for (int b = 0; b < 5; ++b) {
    const Events e = o.block();
    per_block.push_back(static_cast<int>(e.size()));
    all.insert(all.end(), e.begin(), e.end());
  }
  EXPECT_EQ(per_block, (std::vector<int>{16, 16, 8, 0, 0}));
  ASSERT_EQ(all.size(), 40u);
  EXPECT_EQ(all.front(), "cc:30=0@0");
  EXPECT_EQ(all[13], "cc:43=42@0");  // 127 x 13/39 = 42.3
  EXPECT_EQ(all.back(), "cc:69=127@0");

  // A moved control is reported once; switching feedback off and on reports all again.
  o.params.index[5].param->set_normalized(1.0);
  EXPECT_EQ(o.block(), Events{"cc:35=127@0"});
  o.in.feedback = false;
  EXPECT_EQ(o.block(), Events{});
  for (auto b : o.st.feedback_sent) EXPECT_EQ(b, 255);
  o.in.feedback = true;
  EXPECT_EQ(o.block().size(), 16u);
}

TEST(ControllerFeedback, WhatEachKindOfSlotReports) {
  NoteOut o(MidiOutMode::off);
  o.in.feedback = true;
  o.params.add_float("a", 0.25f);
  o.params.add_float("b", 0.5f);
  o.params.add_float("qk1", 0.75f);
  o.params.add_float("mac2", 1.0f);
  o.quick[0] = 2;  // "qk1" on controllers 21 and 70
  o.quick[7] = 3;  // "mac2" on 28 and 77
  auto link = [&](int slot, std::int32_t target, float lo, float hi, std::uint8_t kind) {
    const auto s = static_cast<std::size_t>(slot);
    o.table.target[s].store(target);
    o.table.min[s].store(lo);
    o.table.max[s].store(hi);
    o.table.kind[s].store(kind);
  };
  link(1, 0, 0.0f, 0.5f, 0);                      // half the range: 0.25 is the middle
  link(2, 0, 1.0f, 0.0f, 0);                      // inverted
  link(3, 1, 0.3f, 0.3f, 0);                      // no range reports 0
  link(4, 1, 0.0f, 1.0f, 1);                      // relative: nothing to show
  link(5, kavo::core::kActionBase + 7, 0, 1, 0);  // a button
  link(6, 99, 0.0f, 1.0f, 0);                     // beyond the index
  link(28, 1, 0.0f, 1.0f, 0);                     // a link takes the instant layout's place
  link(130, 1, 0.0f, 1.0f, 0);                    // a note slot is no controller
  EXPECT_EQ(o.block(), (Events{"cc:1=64@0", "cc:2=95@0", "cc:3=0@0", "cc:28=64@0"}));
  o.in.instant = true;
  EXPECT_EQ(o.block(), (Events{"cc:21=95@0", "cc:70=95@0", "cc:77=127@0"}));
}

TEST(NoteOutput, OffsAndFeedbackReachTheHostBeforeTheOns) {
  NoteOut o(MidiOutMode::voice_and_arp);
  o.in.feedback = true;
  o.params.add_float("a", 1.0f);
  o.table.target[7].store(0);
  o.in.voice = {60.0f, true};
  o.in.arp = {0.5f, 1, {48.0f, 0.0f, 0.0f, 0.0f}};
  send_note_output(o.st, o.in, {o.table, o.params.index, o.quick}, o.q);
  EXPECT_EQ(sent_through(o.q, 64), (Events{"cc:7=127@0", "on:0/60@1", "on:1/48@1"}));
  o.in.voice = {62.0f, true};
  o.in.arp.notes[0] = 50.0f;
  o.params.index[0].param->set_normalized(0.0);
  send_note_output(o.st, o.in, {o.table, o.params.index, o.quick}, o.q);
  EXPECT_EQ(sent_through(o.q, 64), (Events{"off:0/60@0", "off:1/48@0", "cc:7=0@0", "on:0/62@1", "on:1/50@1"}));
}

// ---- through the plug-in core -----------------------------------------------------------------

using kavo_test::Harness;
using kavo_test::Restore;
using kavo_test::set;
using kavo_test::shared_params;

// Blocks of a steady sine at `hz` through the core; the events each block sent.
std::vector<Events> sing_through(Harness& h, double hz, int blocks) {
  constexpr std::uint32_t n = 256;
  std::vector<Events> sent;
  cttest::EventList out;
  for (int b = 0; b < blocks; ++b) {
    auto in = kavo_test::ports({2}, n, 0.0f);
    for (std::uint32_t i = 0; i < n; ++i) {
      const double t = static_cast<double>(b * n + i) / 48000.0;
      in[0][0][i] = in[0][1][i] = static_cast<float>(0.3 * std::sin(2.0 * std::numbers::pi * hz * t));
    }
    auto outp = kavo_test::ports({2}, n, 0.0f);
    const auto prepared = h.prepare(in, outp, n);
    prepared->proc.out_events = &out.out;
    h.process(*prepared);
    Events e;
    for (std::size_t i = 0; i < out.slots.size(); ++i) {
      if (out.at(i)->type == CLAP_EVENT_NOTE_ON || out.at(i)->type == CLAP_EVENT_NOTE_OFF ||
          out.at(i)->type == CLAP_EVENT_MIDI)
        e.push_back(describe_event(out.at(i)));
    }
    sent.push_back(e);
    out.clear();
  }
  return sent;
}

Events flatten(const std::vector<Events>& blocks) {
  Events all;
  for (const auto& b : blocks) all.insert(all.end(), b.begin(), b.end());
  return all;
}

TEST(NoteOutputCore, TheSungNoteAndFeedbackOfALoadedLinkWithoutTheEditor) {
  Restore r{{"midiout", "midikey", "midifb", "rev", "c_on", "d_on", "ds_on"}};
  set("midikey", 0);  // the sung A stays an A whatever the key
  set("c_on", 0);
  set("d_on", 0);
  set("ds_on", 0);
  set("midiout", 1);
  set("midifb", 1);
  shared_params()->find("rev")->set_normalized(1.0);
  Harness h;
  // A project saved with a link, loaded before the editor ever opened.
  h.fields.main().cell("midi-map")->write(R"([[27,"rev"]])");
  h.activate();
  const Events all = flatten(sing_through(h, 440.0, 60));
  EXPECT_NE(std::find(all.begin(), all.end(), "cc:27=127@0"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "on:0/69@1"), all.end()) << ::testing::PrintToString(all);
}

TEST(NoteOutputCore, TrackingWithoutTuneHasNoPitchToSend) {
  Restore r{{"midiout", "track", "t_on", "h_on"}};
  set("midiout", 1);
  set("track", 1);
  set("t_on", 0);
  set("h_on", 0);
  Harness h;
  h.activate();
  EXPECT_EQ(flatten(sing_through(h, 440.0, 60)), Events{});
}

TEST(NoteOutputCore, NotesAndFeedbackCostTheAudioThreadNoAllocation) {
  Restore r{{"midiout", "midifb", "arp_on", "arpfree", "arpsrc", "rev"}};
  set("midiout", 3);
  set("midifb", 1);
  set("arp_on", 1);
  set("arpfree", 1);
  set("arpsrc", 1);
  Harness h;
  h.fields.main().cell("midi-map")->write(R"([[27,"rev"]])");
  h.activate();
  sing_through(h, 220.0, 40);  // the arpeggiator's fresh tracker is built here

  constexpr std::uint32_t n = 256;
  auto in = kavo_test::ports({2}, n, 0.0f);
  auto out = kavo_test::ports({2}, n, 0.0f);
  cttest::EventList sent;
  sent.slots.reserve(1024);
  const auto block = h.prepare(in, out, n);
  block->proc.out_events = &sent.out;
  std::size_t allocations = 0;
  {
    ct_test::AllocationWindow window;
    for (int b = 0; b < 200; ++b) {
      const double hz = b < 100 ? 220.0 : 330.0;  // a new sung note halfway
      for (std::uint32_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(b * n + i) / 48000.0;
        in[0][0][i] = in[0][1][i] = static_cast<float>(0.3 * std::sin(2.0 * std::numbers::pi * hz * t));
      }
      shared_params()->find("rev")->set_normalized((b % 10) / 10.0);
      h.process(*block);
    }
    allocations = window.count();
  }
  EXPECT_EQ(allocations, 0u);
  std::size_t notes = 0, controllers = 0;
  for (std::size_t i = 0; i < sent.slots.size(); ++i) {
    notes += sent.at(i)->type == CLAP_EVENT_NOTE_ON ? 1 : 0;
    controllers += sent.at(i)->type == CLAP_EVENT_MIDI ? 1 : 0;
  }
  EXPECT_GT(notes, 4u);  // the voice's two notes and the arpeggiator's
  EXPECT_GT(controllers, 10u);
}

}  // namespace
