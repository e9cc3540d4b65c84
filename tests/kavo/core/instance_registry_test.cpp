// The registry on its own, with a clock the tests hold: slots, liveness, the peer summary,
// following and the word store.
#include "kavo/core/instance_registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace kavo::core;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

StatusUpdate lead(float first_value, float level, float presence, std::uint8_t key, float tempo) {
  StatusUpdate u;
  u.values.fill(first_value);
  u.level = level;
  u.presence = presence;
  u.key = key;
  u.tempo = tempo;
  u.role = 1;
  u.scale = 3;
  u.scale_notes = {0, 1, 2, 1, 0, 0, 1, 0, 1, 0, 1, 2};
  return u;
}

TEST(InstanceRegistry, SlotsAreNumberedAndAThirtyThirdInstanceGetsNone) {
  InstanceRegistry r;
  std::vector<std::size_t> slots;
  for (int i = 0; i < 32; ++i) {
    const auto s = r.claim();
    ASSERT_TRUE(s.has_value()) << i;
    slots.push_back(*s);
  }
  EXPECT_EQ(slots[0], 0u);
  EXPECT_EQ(r.slot(0).number.load(), 1);
  EXPECT_EQ(r.slot(1).number.load(), 2);
  EXPECT_EQ(r.slot(31).number.load(), 32);
  EXPECT_FALSE(r.claim().has_value());

  // The 33rd publishes nothing, yet as a backing instance still sees a live lead.
  r.update(5, lead(0.4f, 0.5f, 0.2f, 7, 100.0f), 1000);
  const PeerSummary seen = r.peer_summary(false, 0, 1200);
  EXPECT_TRUE(seen.found);
  EXPECT_EQ(seen.number, 6);

  // A freed slot is the next one claimed, with a fresh stamp: it is not live until updated.
  r.release(5);
  EXPECT_FALSE(r.peer_summary(false, 0, 1200).found);
  EXPECT_EQ(r.claim(), std::optional<std::size_t>(5));
  EXPECT_EQ(r.slot(5).stamp.load(), 0u);
}

TEST(InstanceRegistry, StampZeroIsStoredAsOneAndLivenessEndsAt1500Ms) {
  InstanceRegistry r;
  const auto s = r.claim();
  ASSERT_TRUE(s);
  r.update(*s, lead(0.5f, 0.1f, 0.1f, 0, 0.0f), 0);
  EXPECT_EQ(r.slot(*s).stamp.load(), 1u);
  EXPECT_TRUE(r.live_lead(*s, 0));  // a stamp ahead of the clock counts as age 0
  EXPECT_TRUE(r.live_lead(*s, 1500));
  EXPECT_FALSE(r.live_lead(*s, 1501));

  r.update(*s, lead(0.5f, 0.1f, 0.1f, 0, 0.0f), 10000);
  EXPECT_TRUE(r.live_lead(*s, 11499));
  EXPECT_FALSE(r.live_lead(*s, 11500));
  // Out-of-range slots are ignored.
  r.update(32, lead(0.5f, 0.1f, 0.1f, 0, 0.0f), 10000);
}

TEST(InstanceRegistry, SummaryTakesValuesFromTheFirstLeadAndLevelFromTheLoudest) {
  InstanceRegistry r;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(r.claim());
  r.update(0, lead(0.25f, 0.3f, 0.11f, 2, 95.0f), 1000);
  r.update(3, lead(0.75f, 0.8f, 0.44f, 9, 140.0f), 1000);
  StatusUpdate backing = lead(0.9f, 0.99f, 0.9f, 4, 60.0f);
  backing.role = 2;
  r.update(1, backing, 1000);  // neither a backing nor an OFF instance is a lead
  StatusUpdate off = backing;
  off.role = 0;
  r.update(2, off, 1000);

  const PeerSummary s = r.peer_summary(true, 4, 1100);
  ASSERT_TRUE(s.found);
  EXPECT_FLOAT_EQ(s.values[0], 0.25f);
  EXPECT_FLOAT_EQ(s.values[11], 0.25f);
  EXPECT_EQ(s.key, 2);
  EXPECT_EQ(s.scale, 3);
  EXPECT_FLOAT_EQ(s.tempo, 95.0f);
  EXPECT_EQ(s.number, 1);
  EXPECT_EQ(s.scale_notes, (ScaleNotes{0, 1, 2, 1, 0, 0, 1, 0, 1, 0, 1, 2}));
  EXPECT_FLOAT_EQ(s.level, 0.8f);
  EXPECT_FLOAT_EQ(s.presence, 0.44f);

  // The own slot is left out; a lead gone quiet for 1500 ms is no longer followed.
  EXPECT_EQ(r.peer_summary(true, 0, 1100).number, 4);
  r.update(3, lead(0.75f, 0.8f, 0.44f, 9, 140.0f), 2000);
  const PeerSummary later = r.peer_summary(true, 4, 2500);
  EXPECT_EQ(later.number, 4);
  EXPECT_FLOAT_EQ(later.values[0], 0.75f);
  EXPECT_FALSE(r.peer_summary(true, 4, 3500).found);

  // Level -1 and below is no level: the summary then says 0.
  r.update(0, lead(0.25f, -1.0f, 0.5f, 2, 95.0f), 4000);
  EXPECT_FLOAT_EQ(r.peer_summary(true, 4, 4000).level, 0.0f);
}

FollowValues filled(float v) {
  FollowValues f;
  f.fill(v);
  return f;
}

TEST(FollowLeadValues, StartsFromBothPositionsAddsLeadMovesByAmountAndKeepsUserMoves) {
  FollowState st;
  FollowValues own = filled(0.3f);
  FollowValues lead = filled(0.6f);
  // The first block only takes the bases.
  FollowOutput out = follow_lead_values(st, true, own, lead, 0.5f);
  EXPECT_TRUE(st.engaged);
  for (bool set : out.set) EXPECT_FALSE(set);

  lead[0] += 0.1f;  // the lead's "air" up by 0.1
  out = follow_lead_values(st, true, own, lead, 0.5f);
  EXPECT_TRUE(out.set[0]);
  EXPECT_NEAR(out.value[0], 0.35f, 1e-6f);
  EXPECT_FALSE(out.set[1]);
  own[0] = out.value[0];

  // The user turns "rev" down on the backing: it stays, and the next lead move adds on top.
  own[5] = 0.1f;
  out = follow_lead_values(st, true, own, lead, 0.5f);
  EXPECT_FALSE(out.set[5]);
  lead[5] += 0.2f;
  out = follow_lead_values(st, true, own, lead, 0.5f);
  EXPECT_TRUE(out.set[5]);
  EXPECT_NEAR(out.value[5], 0.2f, 1e-6f);
  own[5] = out.value[5];

  // Targets stay within 0..1.
  lead[1] = 1.0f;
  out = follow_lead_values(st, true, own, lead, 4.0f);
  EXPECT_FLOAT_EQ(out.value[1], 1.0f);
}

TEST(FollowLeadValues, AnythingMissingDisengagesAndTheNextStartTakesFreshBases) {
  struct Case {
    const char* what;
    bool follow;
    float amount;
    float lead_value;
  };
  const Case cases[] = {
      {"follow off", false, 0.5f, 0.6f},
      {"amount 0", true, 0.0f, 0.6f},
      {"amount NaN", true, kNaN, 0.6f},
      {"lead lacks a key", true, 0.5f, kNaN},
      {"lead value infinite", true, 0.5f, std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FollowState st;
    FollowValues own = filled(0.3f);
    follow_lead_values(st, true, own, filled(0.5f), 0.5f);
    ASSERT_TRUE(st.engaged);
    FollowValues bad = filled(0.9f);
    bad[4] = c.lead_value;
    const FollowOutput out = follow_lead_values(st, c.follow, own, bad, c.amount);
    EXPECT_FALSE(st.engaged);
    for (bool set : out.set) EXPECT_FALSE(set);
    // Following again starts where both stand now: the lead's jump to 0.9 is not replayed.
    EXPECT_FALSE(follow_lead_values(st, true, own, filled(0.9f), 0.5f).set[0]);
    EXPECT_FALSE(follow_lead_values(st, true, own, filled(0.9f), 0.5f).set[0]);
  }
}

TEST(FollowLeadValues, AKeyThisInstanceLacksIsNeverWritten) {
  FollowState st;
  FollowValues own = filled(0.3f);
  own[9] = kNaN;
  follow_lead_values(st, true, own, filled(0.5f), 1.0f);
  const FollowOutput out = follow_lead_values(st, true, own, filled(0.7f), 1.0f);
  EXPECT_FALSE(out.set[9]);
  EXPECT_TRUE(out.set[8]);
}

TEST(FollowKeyPositions, ResolvesTheTwelveKeysInOrder) {
  std::unordered_map<std::string, std::size_t> positions{{"air", 40}, {"dbl", 7}, {"other", 1}};
  const FollowPositions p = follow_key_positions(positions);
  EXPECT_EQ(p[0], std::optional<std::size_t>(40));
  EXPECT_EQ(p[11], std::optional<std::size_t>(7));
  for (std::size_t i = 1; i < 11; ++i) EXPECT_FALSE(p[i].has_value()) << kFollowKeys[i];
  EXPECT_FALSE(follow_key_positions({})[0].has_value());
}

TEST(InstanceWords, GetReadsTheFirstLiveLeadWithWordsAndAReleasedSlotTakesItsWordsAlong) {
  InstanceRegistry r;
  ASSERT_EQ(r.claim(), std::optional<std::size_t>(0));
  ASSERT_EQ(r.claim(), std::optional<std::size_t>(1));
  ASSERT_EQ(r.claim(), std::optional<std::size_t>(2));
  r.update(0, lead(0.5f, 0.1f, 0.1f, 0, 0.0f), 100);
  r.update(1, lead(0.5f, 0.1f, 0.1f, 0, 0.0f), 100);
  r.put_words(0, {});
  r.put_words(1, {11, 12});
  EXPECT_EQ(r.get_words(true, 2, 200), (std::optional<std::vector<std::uint64_t>>{{11, 12}}));
  r.put_words(0, {7});
  r.put_words(0, {8, 9});  // a new list replaces the old one
  EXPECT_EQ(r.get_words(true, 2, 200), (std::optional<std::vector<std::uint64_t>>{{8, 9}}));
  EXPECT_EQ(r.get_words(true, 0, 200), (std::optional<std::vector<std::uint64_t>>{{11, 12}}));
  EXPECT_FALSE(r.get_words(true, 2, 5000).has_value());  // no live lead

  // The lead in slot 0 goes; a new lead there has no words until it puts its own.
  r.release(0);
  r.release(1);
  ASSERT_EQ(r.claim(), std::optional<std::size_t>(0));
  r.update(0, lead(0.5f, 0.1f, 0.1f, 0, 0.0f), 300);
  EXPECT_FALSE(r.get_words(true, 2, 400).has_value());
  r.put_words(0, {5});
  EXPECT_EQ(r.get_words(true, 2, 400), (std::optional<std::vector<std::uint64_t>>{{5}}));
  EXPECT_FALSE(r.words_poisoned());
}

}  // namespace
