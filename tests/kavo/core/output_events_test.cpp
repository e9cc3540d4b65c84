#include "kavo/core/output_events.h"

#include "tests/clap/test_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "on:61@1" style descriptions of what reached the host.
std::vector<std::string> sent_through(kavo::core::OutputEvents& q, std::uint32_t frames, std::uint32_t offset = 0) {
  cttest::EventList out;
  clap_process_t proc{};
  proc.frames_count = frames + offset;
  proc.out_events = &out.out;
  ctclap::ProcessBlock block;
  block.frames = frames;
  block.offset = offset;
  block.host_process = &proc;
  q.flush(block);
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < out.slots.size(); ++i) {
    const auto* h = out.at(i);
    if (h->type == CLAP_EVENT_MIDI) {
      const auto* m = reinterpret_cast<const clap_event_midi_t*>(h);
      seen.push_back("cc:" + std::to_string(m->data[1]) + "=" + std::to_string(m->data[2]) + "@" +
                     std::to_string(h->time));
    } else {
      const auto* n = reinterpret_cast<const clap_event_note_t*>(h);
      seen.push_back(std::string(h->type == CLAP_EVENT_NOTE_ON ? "on:" : "off:") + std::to_string(n->channel) + "/" +
                     std::to_string(n->key) + "@" + std::to_string(h->time));
    }
  }
  return seen;
}

void block_of_notes(kavo::core::OutputEvents& q) {
  q.note(false, 0, 60, 0, 0.0);  // voice note-off
  q.note(true, 0, 61, 1, 0.8);   // voice note-on
  q.note(false, 1, 48, 0, 0.0);  // arpeggiator note-off
  q.note(true, 1, 50, 1, 0.5);   // arpeggiator note-on
  q.controller(0, 21, 0, 1.0f);  // controller feedback
}

TEST(OutputEvents, ReachTheHostInTimeOrderKeepingTheOrderOfEqualTimes) {
  kavo::core::OutputEvents q;
  block_of_notes(q);
  EXPECT_EQ(sent_through(q, 256),
            (std::vector<std::string>{"off:0/60@0", "off:1/48@0", "cc:21=127@0", "on:0/61@1", "on:1/50@1"}));
  EXPECT_EQ(q.size(), 0u);
}

TEST(OutputEvents, OneSampleBlockAndStretchOffset) {
  kavo::core::OutputEvents q;
  block_of_notes(q);
  // Everything lands on the block's only sample; offs still precede the ons.
  EXPECT_EQ(sent_through(q, 1),
            (std::vector<std::string>{"off:0/60@0", "off:1/48@0", "cc:21=127@0", "on:0/61@0", "on:1/50@0"}));
  q.note(true, 0, 70, 1, 1.0);
  q.note(false, 0, 69, 0, 0.0);
  EXPECT_EQ(sent_through(q, 64, 100), (std::vector<std::string>{"off:0/69@100", "on:0/70@101"}));
}

TEST(OutputEvents, FullQueueRefusesAndClampsValues) {
  kavo::core::OutputEvents q;
  for (std::size_t i = 0; i < kavo::core::OutputEvents::kCapacity; ++i) ASSERT_TRUE(q.note(true, 0, 60, 0, 1.0));
  EXPECT_FALSE(q.controller(0, 1, 0, 0.5f));
  q.clear();
  q.note(true, 40, 300, 0, 7.0);
  const auto* n = reinterpret_cast<const clap_event_note_t*>(q.at(0));
  EXPECT_EQ(n->channel, 15);
  EXPECT_EQ(n->key, 127);
  EXPECT_EQ(n->velocity, 1.0);
  EXPECT_EQ(n->note_id, -1);
}

}  // namespace
