/*
 * Checks how the arpeggiator settles the notes of one step. The grid lookup finds the step, the
 * tie rule says whether it picks new notes, walk_advance moves the stateful orders, and
 * pick_voices turns a counter or walk position into target notes. The walk lives in a WalkState
 * that the caller owns and that is changed in place, so consecutive calls on one state form a
 * sequence. The other functions take what they need as arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "kavo/sections/arp/note_pool.h"
#include "kavo/sections/arp/step_notes.h"

namespace kavo::sections::arp {
namespace {

// The length is held to 1..32, so a grid of 0 still has a step to wrap on.
TEST(ArpStepNotes, GridLengthAndWrap) {
  const struct {
    std::uint8_t n;
    int want;
  } cases[] = {{0, 1}, {1, 1}, {16, 16}, {32, 32}, {33, 32}, {255, 32}};
  for (const auto& c : cases) EXPECT_EQ(grid_length(c.n), c.want) << int(c.n);

  settings::ArpSettings a{};
  a.n_steps = 4;
  // Each step carries its own index as its semitone, so the value read back names the step that
  // was found.
  for (std::size_t i = 0; i < a.steps.size(); ++i) a.steps[i].semi = std::int8_t(i);
  const struct {
    std::int64_t j;
    int semi;
  } steps[] = {{0, 0}, {3, 3}, {4, 0}, {9, 1}, {-1, 3}, {-4, 0}, {-5, 3}};
  // Negative step numbers occur ahead of the start and must wrap upward: -5 in a grid of 4 is step
  // 3, where a plain C++ remainder would give -1.
  for (const auto& s : steps) EXPECT_EQ(grid_step(a, s.j).semi, s.semi) << s.j;
}

// A step that is on takes notes unless the step before is both on and tied; a restart overrides
// the tie. A step that is off takes none, even on a restart.
TEST(ArpStepNotes, TiesKeepTheSoundingNotes) {
  const struct {
    bool on, prev_on, prev_tie, restart, takes;
  } cases[] = {
      {true, true, false, false, true},   {true, true, true, false, false},  // tied into: keep the notes
      {true, true, true, true, true},                                        // but a restart always picks
      {true, false, true, false, true},                                      // a tie on a rest step does not hold
      {false, true, false, false, false}, {false, true, false, true, false},
  };
  for (const auto& c : cases) {
    settings::ArpSettings a{};
    a.n_steps = 8;
    a.steps[5].on = c.on;
    a.steps[4].on = c.prev_on;
    a.steps[4].tie = c.prev_tie;
    EXPECT_EQ(step_takes_notes(a, 5, c.restart), c.takes) << c.on << c.prev_on << c.prev_tie << c.restart;
    // Step 8 of an 8-step grid wraps to step 0, whose predecessor is step 7. Copying the same pair
    // there must give the same answer across the seam.
    a.steps[0] = a.steps[5];  // the first step follows the grid's last
    a.steps[7] = a.steps[4];
    EXPECT_EQ(step_takes_notes(a, 8, c.restart), c.takes);
  }
}

// The sung note sets the direction only when it leaves the band around the pool's centre: 58 is
// 0.5 away and changes nothing, while 70 and 50 do. The ends win over the sung note, so slot 5
// with 70 sung goes to 4 and now heads down.
TEST(ArpStepNotes, AdaptiveWalkFollowsTheSungNote) {
  settings::ArpSettings a{};
  a.dir = kOrderAdaptive;
  a.guard = 1.0f;
  const std::vector<std::int32_t> pool{48, 52, 55, 60, 64, 67};  // centre 57.5
  const struct {
    std::int32_t pos, dir;
    bool sung;
    float note;
    bool restart;
    std::int32_t want_pos, want_dir;
  } cases[] = {
      {2, -1, true, 70.0f, false, 3, 1},                                    // above the band: up
      {2, 1, true, 50.0f, false, 1, -1},                                    // below: down
      {2, -1, true, 58.0f, false, 1, -1},                                   // inside the band: keep going
      {2, 1, false, 40.0f, false, 3, 1},                                    // no sung note: keep going
      {5, 1, true, 70.0f, false, 4, -1},                                    // at the top it turns round
      {0, -1, true, 40.0f, false, 1, 1},  {4, 1, true, 70.0f, true, 0, 1},  // restart
      {9, 1, true, 70.0f, false, 5, -1},                                    // a shrunken pool pulls the walk back in
  };
  for (const auto& c : cases) {
    // A fresh state per row keeps one case's position out of the next.
    WalkState w{c.pos, c.dir};
    walk_advance(w, a, pool, c.sung, c.note, c.restart);
    EXPECT_EQ(w.pos, c.want_pos) << c.pos << " " << c.note;
    EXPECT_EQ(w.dir, c.want_dir) << c.pos << " " << c.note;
  }
}

// Drives one state for 2000 steps over seven slots, so the walk meets the ends and must turn there
// rather than stand still.
TEST(ArpStepNotes, WandererStepsByOneLeaningUpward) {
  settings::ArpSettings a{};
  a.dir = kOrderWanderer;
  const std::vector<std::int32_t> pool{48, 52, 55, 60, 64, 67, 72};
  WalkState w;
  int ups = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t before = w.pos;
    // The state is overwritten by the call, so the old position and generator value are kept for
    // comparison.
    const std::uint32_t rng = w.rng;
    walk_advance(w, a, pool, false, 0.0f, false);
    EXPECT_NE(w.rng, rng);
    EXPECT_EQ(std::abs(w.pos - before), 1);
    // These stop the test at once, since each later step would start from the bad position.
    ASSERT_GE(w.pos, 0);
    ASSERT_LT(w.pos, 7);
    ups += w.pos > before;
  }
  // With moves of one slot, ups minus downs equals the end slot less the start slot, so the count
  // passes 1000 when the walk ends above its start.
  EXPECT_GT(ups, 1000);

  // Two default states hold the same generator value and so must make the same first move.
  WalkState again;
  walk_advance(again, a, pool, false, 0.0f, false);
  WalkState same;
  walk_advance(same, a, pool, false, 0.0f, false);
  EXPECT_EQ(again.pos, same.pos);

  // With one slot there is nowhere to step, so the one-slot move checked above cannot apply and
  // the position holds at 0.
  const std::vector<std::int32_t> one{60};
  WalkState single;
  for (int i = 0; i < 10; ++i) {
    walk_advance(single, a, one, false, 0.0f, false);
    EXPECT_EQ(single.pos, 0);
  }

  a.dir = kOrderUp;  // other orders leave the walk alone
  // Neither the position nor the generator may change, even with a sung note far above the pool.
  WalkState still{3, -1, 7u};
  walk_advance(still, a, pool, true, 80.0f, false);
  EXPECT_EQ(still.pos, 3);
  EXPECT_EQ(still.rng, 7u);
}

// Voices take consecutive slots from the counter, which moves on by the voice count: counter 3
// with two voices plays 60 and 64 and advances 2. Plain orders wrap round the pool, while the
// walking orders hold at its top, hence 60, 64, 64. Chord ignores the counter, never doubles a
// note and advances 1. Octave and semitone are added last, 64 + 12 - 2 = 74, and the result is
// held to 12..108.
TEST(ArpStepNotes, VoicesPerStep) {
  const std::vector<std::int32_t> pool{48, 52, 55, 60, 64};
  const struct {
    std::uint8_t dir, voices;
    std::uint64_t counter;
    std::int32_t walk;
    std::int8_t oct, semi;
    std::vector<std::int32_t> pool;
    int want_voices;
    std::uint64_t advance;
    std::vector<float> targets;
  } cases[] = {
      {kOrderUp, 2, 3, 0, 0, 0, pool, 2, 2, {60, 64}},
      {kOrderUp, 0, 4, 0, 0, 0, pool, 1, 1, {64}},
      {kOrderUp, 4, 0, 0, 0, 0, {60, 67}, 4, 4, {60, 67, 60, 67}},
      {kOrderDown, 1, 0, 0, 1, -2, pool, 1, 1, {74}},
      {kOrderUp, 1, 4, 0, 4, 0, pool, 1, 1, {108}},  // kept within range
      {kOrderUp, 1, 0, 0, -4, 0, pool, 1, 1, {12}},
      {kOrderChord, 4, 9, 0, 0, 0, {48, 52, 55}, 3, 1, {48, 52, 55}},
      {kOrderChord, 9, 9, 0, 0, 0, pool, 4, 1, {48, 52, 55, 60}},
      {kOrderWanderer, 3, 0, 3, 0, 0, pool, 3, 3, {60, 64, 64}},
      {kOrderAdaptive, 2, 0, 0, 0, 0, pool, 2, 2, {48, 52}},
      {kOrderAdaptive, 2, 0, 12, 0, 0, pool, 2, 2, {64, 64}},
  };
  for (const auto& c : cases) {
    settings::ArpSettings a{};
    a.dir = c.dir;
    a.voices = c.voices;
    settings::ArpStep step;
    step.oct = c.oct;
    step.semi = c.semi;
    const auto pick = pick_voices(a, c.pool, step, c.counter, c.walk);
    EXPECT_EQ(pick.voices, c.want_voices) << int(c.dir);
    EXPECT_EQ(pick.advance, c.advance) << int(c.dir);
    // Only the first `voices` targets are compared; entries after them carry no promise.
    EXPECT_EQ(std::vector<float>(pick.targets.begin(), pick.targets.begin() + pick.voices), c.targets)
        << int(c.dir) << " voices " << int(c.voices);
  }
  // An empty pool must report no voices, so that no target is read from it.
  EXPECT_EQ(pick_voices(settings::ArpSettings{}, std::span<const std::int32_t>{}, settings::ArpStep{}, 0, 0).voices, 0);
}

}  // namespace
}  // namespace kavo::sections::arp
