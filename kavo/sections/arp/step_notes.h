#pragma once
// What the vocal arpeggiator decides when the clock enters a new step:
// whether the step takes new notes, how the "Wanderer" and "Adaptive" walks
// move, and which notes each voice is given.  Pure functions over small state
// records, safe on the audio thread.
//
// Per new step J (after a restart check: no previous step, or a jump of more
// than one step, resets the pattern counter and counts as a restart):
//   if (step_takes_notes(arp, J, restart)) {
//       n = arp_note_pool(...);              // empty: active voices := 0
//       walk_advance(walk, arp, pool, sung, last_sung, restart);
//       auto pick = pick_voices(arp, pool, grid step, counter, walk.pos);
//       counter += pick.advance; targets := pick.targets; active := pick.voices;
//   }

#include <array>
#include <cstdint>
#include <span>

#include "kavo/settings/settings.h"

namespace kavo::sections::arp {

inline constexpr int kMaxVoices = 4;

// Grid length for `n_steps` (0 counts as 1, more than 32 as 32).
int grid_length(std::uint8_t n_steps) noexcept;

// The grid entry for step j (any sign) of a grid of `length` steps.
const settings::ArpStep& grid_step(const settings::ArpSettings& arp, std::int64_t j) noexcept;

// A step plays new notes when it is on and the step before it does not tie
// into it; a restart always picks notes for a step that is on.
bool step_takes_notes(const settings::ArpSettings& arp, std::int64_t j, bool restart) noexcept;

struct WalkState {
  std::int32_t pos = 0;
  std::int32_t dir = 1;
  std::uint32_t rng = 0x2468ACE1u;
};

// Moves the walk of the "Wanderer" (random direction, leaning upward) and
// "Adaptive" (steered by the sung note against the pool's centre, with a dead
// band of `guard` semitones) orders one step; at the ends it turns round.
// Other orders leave the walk alone.  `pool` must not be empty.
void walk_advance(WalkState& walk, const settings::ArpSettings& arp, std::span<const std::int32_t> pool, bool sung,
                  float last_sung, bool restart) noexcept;

struct VoicePick {
  int voices = 0;             // active voices for the step
  std::uint64_t advance = 0;  // growth of the pattern counter
  std::array<float, kMaxVoices> targets{};
};

// Notes of the step's voices from a non-empty pool, with the step's octave
// and semitone offsets, kept within MIDI notes 12..108.
VoicePick pick_voices(const settings::ArpSettings& arp, std::span<const std::int32_t> pool,
                      const settings::ArpStep& step, std::uint64_t counter, std::int32_t walk_pos) noexcept;

}  // namespace kavo::sections::arp
