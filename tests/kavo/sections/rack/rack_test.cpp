// The rack as a whole: the RACK step, the beat position, kind changes at the
// block start, the rack's wet amount and the activity peaks.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "fixture.h"
#include "kavo/sections/rack/rack.h"

namespace kavo::sections::rack {
namespace {

using namespace testing;
using Slots = std::array<SlotSettings, kRackSlotCount>;

// Stands for "no pitch". It compares unequal even to itself, so the checks below use std::isnan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Switches every slot on, even for kKindEmpty, so empty slots in these tests are skipped for their
// kind and not for their switch.
Slots all_of(RackKind kind) {
  Slots s{};
  for (auto& x : s) x = centred(kind);
  return s;
}

struct Driven {
  std::vector<float> l, r;
};

// The noise restarts from its fixed seed on each call, so two drives of equal length hear the same
// samples and their outputs can be compared directly. The right channel is -0.5 times the left, so
// swapped or summed channels would show.
Driven drive(RackState& rack, const Slots& s, bool on, float mix, std::size_t n, float pitch = kNaN) {
  Noise src;
  Driven out;
  for (std::size_t i = 0; i < n; ++i) {
    const float x = 0.3f * src.next();
    const dsp::StereoPair y = rack_step(rack, s, on, mix, {x, -0.5f * x}, 0.0f, pitch);
    out.l.push_back(y.l);
    out.r.push_back(y.r);
  }
  return out;
}

TEST(Rack, OffLeavesSignalAndSlotsButTheBeatRuns) {
  RackState rack = new_rack_state(kFs);
  const Slots s = all_of(kKindChorus);
  // The transport is playing, so the position starts at the 8.0 given here.
  rebuild_rack_slots(rack, s, 150.0, true, 8.0);
  EXPECT_DOUBLE_EQ(rack.beats_per_sample, 150.0 / 60.0 / kFs);
  EXPECT_EQ(rack.slots[0].kind, kKindChorus);
  Noise src;
  for (int i = 0; i < 1000; ++i) {
    const float x = src.next();
    const dsp::StereoPair y = rack_step(rack, s, false, 1.0f, {x, 0.5f * x}, 0.0f, kNaN);
    ASSERT_EQ(y.l, x);
    ASSERT_EQ(y.r, 0.5f * x);
  }
  for (const RackSlot& slot : rack.slots) {
    EXPECT_EQ(slot.st.counter, 0u);
    EXPECT_EQ(slot.st.phase, 0.0f);
  }
  // 1000 samples at 2.5 beats a second add about 0.052 beats, although the rack was off
  // throughout.
  EXPECT_NEAR(rack.position, 8.0 + 1000.0 * 150.0 / 60.0 / kFs, 1e-9);
}

TEST(Rack, EmptyOrOffSlotsAreSkipped) {
  RackState rack = new_rack_state(kFs);
  Slots s = all_of(kKindEmpty);
  s[1].kind = kKindRingMod;
  s[2].kind = kKindRingMod;
  s[2].on = false;
  rebuild_rack_slots(rack, s, 120.0, false, 0.0);
  // A planted peak tells a slot that is skipped from one that runs and writes a peak of its own.
  rack.activity[0] = 0.3f;
  (void)drive(rack, s, true, 1.0f, 500);
  EXPECT_EQ(rack.activity[0], 0.3f);  // kind 0 with its switch on: skipped
  EXPECT_GT(rack.activity[1], 0.0f);
  EXPECT_EQ(rack.activity[2], 0.0f);
  EXPECT_EQ(rack.slots[0].st.counter, 0u);
  EXPECT_EQ(rack.slots[1].st.counter, 500u);
  EXPECT_EQ(rack.slots[2].st.counter, 0u);
}

TEST(Rack, KindAbove32IsKeptAndPassesTheInput) {
  RackState rack = new_rack_state(kFs);
  Slots s = all_of(kKindEmpty);
  s[0].kind = 33;
  // At 0 this knob would be a strong low-pass on a kind with the Tone role, so the exact match
  // below shows that no role is applied. Kind 33 would also index one past the end of the 32-entry
  // role tables.
  s[0].f = 0.0f;  // no output stage for unknown kinds
  rebuild_rack_slots(rack, s, 120.0, false, 0.0);
  EXPECT_EQ(rack.slots[0].kind, 33u);
  Noise src;
  for (int i = 0; i < 200; ++i) {
    const float x = src.next();
    const dsp::StereoPair y = rack_step(rack, s, true, 1.0f, {x, x}, 0.0f, kNaN);
    ASSERT_EQ(y.l, x);
  }
  // The input was loud, yet an unknown kind reports no activity.
  EXPECT_EQ(rack.activity[0], 0.0f);
}

TEST(Rack, KindChangeStartsTheSlotAfresh) {
  RackState rack = new_rack_state(kFs);
  Slots s = all_of(kKindEmpty);
  s[2] = centred(kKindFlanger);
  // Full feedback leaves plenty of sound in the lines, so a missed clear would show.
  s[2].c = 1.0f;
  rebuild_rack_slots(rack, s, 120.0, false, 0.0);
  (void)drive(rack, s, true, 1.0f, 3000);
  // The reference is kept across the rebuilds below, which is valid because slots are reset in
  // place in the rack's array.
  RackSlot& slot = rack.slots[2];
  EXPECT_NE(slot.st.phase, 0.0f);
  s[2].kind = kKindPhaser;
  rebuild_rack_slots(rack, s, 120.0, false, 0.0);
  (void)drive(rack, s, true, 1.0f, 100);
  s[2].kind = kKindFlanger;
  rebuild_rack_slots(rack, s, 120.0, false, 0.0);
  EXPECT_EQ(slot.kind, kKindFlanger);
  EXPECT_EQ(slot.st.phase, 0.0f);
  // The Phaser's short run in between must leave no trace either.
  EXPECT_EQ(slot.st.phaser[0][0], 0.0f);
  // ASSERT stops at the first sample left over; EXPECT could report one failure for each of the
  // line's many samples.
  for (std::size_t i = 0; i < slot.line_l.size(); ++i) ASSERT_EQ(slot.line_l.read(i), 0.0f);
  for (std::size_t i = 0; i < slot.line_r.size(); ++i) ASSERT_EQ(slot.line_r.read(i), 0.0f);

  // The same kind again is no change.
  (void)drive(rack, s, true, 1.0f, 100);
  const float phase = slot.st.phase;
  // Hosts of this call repeat it with unchanged settings, and a reset here would cut the sound
  // each time.
  rebuild_rack_slots(rack, s, 120.0, false, 0.0);
  EXPECT_EQ(slot.st.phase, phase);
}

TEST(Rack, WetAmountZeroGivesTheDrySignalWhileSlotsRun) {
  const Slots s = all_of(kKindFreqShifter);
  RackState dry = new_rack_state(kFs), wet = new_rack_state(kFs);
  rebuild_rack_slots(dry, s, 120.0, false, 0.0);
  rebuild_rack_slots(wet, s, 120.0, false, 0.0);
  // This rack is never rebuilt and is driven switched off, so its output is simply the input that
  // drive generates but does not return.
  RackState off = new_rack_state(kFs);
  const Driven zero = drive(dry, s, true, 0.0f, 2000);
  const Driven through = drive(off, s, false, 0.0f, 2000);
  const Driven full = drive(wet, s, true, 1.0f, 2000);
  EXPECT_EQ(zero.l, through.l);
  EXPECT_EQ(zero.r, through.r);
  EXPECT_NE(full.l, through.l);
  for (std::size_t i = 0; i < kRackSlotCount; ++i) {
    // Slots run in full at wet amount 0, with their phases in step with the fully wet rack.
    EXPECT_EQ(dry.slots[i].st.counter, 2000u);
    EXPECT_EQ(dry.slots[i].st.shift_phase, wet.slots[i].st.shift_phase);
  }

  // Wet amount 1 is the last slot's output: the same slots run one by one.
  std::vector<RackSlot> chain;
  // The count must equal kRackSlotCount, since the chain stands for the whole rack and also
  // indexes s.
  for (int i = 0; i < 6; ++i) chain.push_back(slot_of(kKindFreqShifter));
  Noise src;
  for (std::size_t n = 0; n < 2000; ++n) {
    const float x = 0.3f * src.next();
    dsp::StereoPair v{x, -0.5f * x};
    // Each slot's output feeds the next. The beat is held at 0 here while the rack's own position
    // runs on, so this comparison only works with a kind that ignores the beat.
    for (std::size_t i = 0; i < chain.size(); ++i) v = rack_slot_process(chain[i], s[i], v.l, v.r, 120.0f, 0.0, 0.0f);
    ASSERT_NEAR(v.l, full.l[n], 1e-6f) << n;  // the wet amount rounds against the input
  }
}

TEST(Rack, StoppedTransportKeepsThePositionRunning) {
  RackState rack = new_rack_state(kFs);
  const Slots s = all_of(kKindEmpty);
  rebuild_rack_slots(rack, s, 120.0, true, 4.0);
  (void)drive(rack, s, true, 1.0f, 480);
  // 480 samples at 2 beats a second add 0.02, giving 4.02.
  const double after = 4.0 + 480.0 * 2.0 / kFs;
  EXPECT_NEAR(rack.position, after, 1e-9);
  rebuild_rack_slots(rack, s, 90.0, false, 0.0);  // not playing: 0 is not taken
  EXPECT_NEAR(rack.position, after, 1e-9);
  (void)drive(rack, s, false, 1.0f, 480);
  // The new tempo counts from here even with the rack off: 480 samples at 1.5 beats a second add
  // 0.015, giving 4.035.
  EXPECT_NEAR(rack.position, after + 480.0 * 1.5 / kFs, 1e-9);
  EXPECT_EQ(rack.tempo, 90.0f);
  // A tempo or position that is not a number changes nothing.
  rebuild_rack_slots(rack, s, std::nan(""), true, std::nan(""));
  EXPECT_EQ(rack.tempo, 90.0f);
  EXPECT_NEAR(rack.position, after + 480.0 * 1.5 / kFs, 1e-9);
  rebuild_rack_slots(rack, s, 120.0, true, 16.0);
  // While playing, a finite position is taken as it is, so the comparison is exact.
  EXPECT_EQ(rack.position, 16.0);
}

TEST(Rack, SlotsHearTheTunersPitch) {
  RackState rack = new_rack_state(kFs);
  Slots s = all_of(kKindTremolo);
  s[4].on = false;
  rebuild_rack_slots(rack, s, 120.0, false, 0.0);
  (void)drive(rack, s, true, 1.0f, 1, 61.5f);
  EXPECT_EQ(rack.pitch, 61.5f);
  EXPECT_EQ(rack.slots[0].st.pitch_in, 61.5f);
  // A slot that is switched off is not handed the pitch and still holds the NaN it was made with.
  EXPECT_TRUE(std::isnan(rack.slots[4].st.pitch_in));
  (void)drive(rack, s, true, 1.0f, 1, kNaN);
  // Losing the pitch reaches the slots at once; the rack does not hold the last value for them.
  EXPECT_TRUE(std::isnan(rack.slots[0].st.pitch_in));
}

TEST(Rack, SectionRunsTheStepAndHandsOverItsPeaks) {
  settings::Settings all{};
  all.rack_on = true;
  all.rack_mix = 1.0f;
  all.rack = all_of(kKindEmpty);
  all.rack[0] = centred(kKindHaas);
  all.rack[0].b = 1.0f;
  auto sec = RackSection::create(kFs, 0);
  sec->prepare(RackSection::slice(all));
  // Settings go in through prepare before begin_block brings the transport, and the kind is
  // checked only after both.
  sec->begin_block(120.0, true, 2.0);
  EXPECT_EQ(sec->state().slots[0].kind, kKindHaas);
  ChainSample x;
  TickContext ctx;
  SectionTaps taps;
  bool stereo = false;
  for (int i = 0; i < 2000; ++i) {
    x = ChainSample{};
    x.l = x.r = i < 1000 ? 0.5f : 0.0f;
    const dsp::StereoPair dry = sec->tick(x, ctx, taps);
    // tick returns the sample as it came in, while the processed sound and the stereo flag are
    // written into x.
    ASSERT_EQ(dry.l, i < 1000 ? 0.5f : 0.0f);
    // x is made anew for each sample, so the flag has to be gathered over the run.
    stereo = stereo || x.stereo;
  }
  EXPECT_TRUE(stereo);
  std::array<float, kRackSlotCount> peaks{};
  sec->take_activity(peaks);
  EXPECT_GT(peaks[0], 0.3f);
  // Taking the peaks also clears them, so a second take with no tick in between reads 0.
  sec->take_activity(peaks);
  EXPECT_EQ(peaks[0], 0.0f);
  sec->reset();
  EXPECT_EQ(sec->state().slots[0].kind, kKindEmpty);
  EXPECT_EQ(sec->state().position, 0.0);
}

// A rack that is off, or on without a slot to run, left out of the walk must
// come back exactly where the ticks would have left it: the beat position
// runs on, nothing else moves.
TEST(Rack, RestingStandsForOffTicks) {
  struct Case {
    const char* name;
    double tempo;
    bool playing;        // the transport places the position at each block start
    // In this case the rack switch stays on, so resting has to follow from the slots alone.
    bool empty_rack_on;  // resting blocks keep the rack on with every slot off
  };
  const Case cases[] = {
      {"stopped", 97.0, false, false}, {"playing", 140.0, true, false}, {"slots off", 97.0, false, true}};
  // Uneven lengths, down to a single sample, show that resting does not depend on the block size.
  constexpr std::array<std::size_t, 4> kBlocks = {300, 512, 77, 1};
  constexpr std::array<RackKind, kRackSlotCount> kinds = {27, 14, 22, 31, 5, 9};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings::Settings all{};
    all.rack_mix = 0.8f;
    // Chorus, Pitch Shifter, Tremolo, Granular and two more kinds, as in the
    // chain's own benchmark.
    for (std::size_t k = 0; k < kRackSlotCount; ++k) all.rack[k] = centred(kinds[k]);
    auto ticked = RackSection::create(kFs, 0);
    auto rested = RackSection::create(kFs, 0);
    Noise src;
    TickContext ctx;
    SectionTaps taps;
    double beat = 1.25;
    // Gives both sections the same settings, transport and input. When on, both tick and must
    // agree bit for bit; when off, one ticks through the block while the other rests it in a
    // single call.
    const auto run_block = [&](std::size_t n, bool on) {
      all.rack_on = on || c.empty_rack_on;
      for (std::size_t k = 0; k < kRackSlotCount; ++k) {
        all.rack[k].kind = kinds[k];
        // For "slots off" a resting block leaves only slot 0 switched on, and the line below makes
        // that slot Empty, so both ways of having nothing to run are covered.
        all.rack[k].on = on || !c.empty_rack_on || k == 0;
      }
      if (!on && c.empty_rack_on) all.rack[0].kind = kKindEmpty;
      for (RackSection* r : {ticked.get(), rested.get()}) {
        r->prepare(RackSection::slice(all));
        r->begin_block(c.tempo, c.playing, beat);
      }
      // The answer depends on the settings just prepared, so it is asked after begin_block.
      EXPECT_EQ(rested->resting(), !on);
      for (std::size_t i = 0; i < n; ++i) {
        ChainSample a;
        a.l = a.r = 0.3f * src.next();
        // Copied before the tick, which changes a in place.
        ChainSample b = a;
        const ChainSample in = a;
        ticked->tick(a, ctx, taps);
        if (on) {
          rested->tick(b, ctx, taps);
          ASSERT_EQ(a.l, b.l) << i;
          ASSERT_EQ(a.r, b.r) << i;
        } else {
          ASSERT_EQ(a.l, in.l);
          ASSERT_EQ(a.r, in.r);
          ASSERT_EQ(a.stereo, in.stereo);
        }
      }
      // Only the block length is passed, with null for the other inputs, as nothing but the beat
      // position has to move.
      if (!on) rest_section(*rested, RestInput{nullptr, nullptr, nullptr, n}, taps);
      // Moves the transport as a host would: 512 samples at 140 beats a minute add about 0.0249.
      // The sections use it only when playing.
      beat += static_cast<double>(n) * c.tempo / 60.0 / kFs;
    };
    // Sound is run through first so that the slots hold state which resting could disturb.
    run_block(256, true);
    for (std::size_t n : kBlocks) run_block(n, false);
    // Equality is exact, so resting has to round the position just as the single ticks do; a
    // result that is merely close fails.
    EXPECT_EQ(ticked->state().position, rested->state().position);
    // Another 4096 samples, compared inside run_block, would reveal any slot state that drifted
    // apart during the rest.
    for (int k = 0; k < 8; ++k) run_block(512, true);
  }
}

}  // namespace
}  // namespace kavo::sections::rack
