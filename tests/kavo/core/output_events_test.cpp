/*
 * Checks that events queued out of time order reach the host sorted, and that the queue limits its
 * size and values. Most tests queue events with a sample time, then flush them through
 * sent_through and compare the text.
 */
#include "kavo/core/output_events.h"

#include "tests/kavo/core/output_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kavo::core::testing::sent_through;

// The note-on at sample 1 is queued ahead of a note-off at sample 0, so sending in queue order
// would fail.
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
  // Sorting only by the clamped times would leave on:0/61 ahead of off:1/48, since both land on
  // sample 0.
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
  // Notes and controllers share the capacity, so notes alone can crowd out a controller.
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
