/*
 * Chooses what the arpeggiator's voices play on a step. The wrapped grid lookup decides whether
 * new notes are due. The walk then has to move before pick_voices, which reads its position. The
 * caller keeps the pattern counter and adds the returned advance.
 */
#include "kavo/sections/arp/step_notes.h"

#include <algorithm>
#include <cmath>

#include "kavo/sections/arp/note_pool.h"

namespace kavo::sections::arp {

int grid_length(std::uint8_t n_steps) noexcept { return std::clamp<int>(n_steps, 1, 32); }

const settings::ArpStep& grid_step(const settings::ArpSettings& arp, std::int64_t j) noexcept {
  const std::int64_t g = grid_length(arp.n_steps);
  // The remainder keeps the sign of j, so it is wrapped twice: step -1 of 16 gives -1, then 15.
  return arp.steps[std::size_t(((j % g) + g) % g)];
}

bool step_takes_notes(const settings::ArpSettings& arp, std::int64_t j, bool restart) noexcept {
  const auto& g = grid_step(arp, j);
  if (!g.on) return false;
  const auto& prev = grid_step(arp, j - 1);
  return restart || !(prev.on && prev.tie);
}

void walk_advance(WalkState& walk, const settings::ArpSettings& arp, std::span<const std::int32_t> pool, bool sung,
                  float last_sung, bool restart) noexcept {
  if (pool.empty() || (arp.dir != kOrderWanderer && arp.dir != kOrderAdaptive)) return;
  const std::int32_t c = std::int32_t(pool.size());
  if (arp.dir == kOrderWanderer) {
    // This xorshift maps zero to zero, so the state must start non-zero.
    std::uint32_t x = walk.rng;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    walk.rng = x;
    walk.dir = x % 10 < 6 ? 1 : -1;
  } else if (sung && !std::isnan(last_sung)) {
    const float centre = 0.5f * float(pool.front() + pool.back());
    const float guard = std::isnan(arp.guard) ? 0.0f : arp.guard;
    if (last_sung > centre + guard)
      walk.dir = 1;
    else if (last_sung < centre - guard)
      walk.dir = -1;
  }
  std::int32_t q = walk.pos + walk.dir;
  // Turning round also takes the step: from position 3 of 4 notes going up, q is 4, so the walk
  // lands on 2. The clamp covers one-note pools and positions left from a larger pool.
  if (q > c - 1 || q < 0) {
    const std::int32_t old = walk.dir;
    walk.dir = -old;
    q = std::clamp(walk.pos - old, 0, c - 1);
  }
  if (restart) q = 0;
  walk.pos = q;
}

VoicePick pick_voices(const settings::ArpSettings& arp, std::span<const std::int32_t> pool,
                      const settings::ArpStep& step, std::uint64_t counter, std::int32_t walk_pos) noexcept {
  VoicePick out;
  if (pool.empty()) return out;
  const std::uint64_t c = pool.size();
  const int configured = std::clamp<int>(arp.voices, 1, kMaxVoices);
  const bool chord = arp.dir == kOrderChord;
  const bool walking = arp.dir == kOrderWanderer || arp.dir == kOrderAdaptive;
  out.voices = chord ? std::min<int>(configured, int(c)) : configured;
  out.advance = chord ? 1 : std::uint64_t(configured);
  const std::int64_t offset = 12 * std::int64_t(step.oct) + step.semi;
  for (int j = 0; j < out.voices; ++j) {
    std::uint64_t index;
    // Walking voices stack upward and share the last note once the pool runs out: position 1 of 3
    // notes with 4 voices reads 1, 2, 2, 2.
    if (chord)
      index = std::uint64_t(j) % c;
    else if (walking)
      index = std::min<std::uint64_t>(std::uint64_t(std::max(walk_pos, 0) + j), c - 1);
    else
      index = pattern_index(arp.dir, counter + std::uint64_t(j), c, kPatternSeed);
    out.targets[std::size_t(j)] = float(std::clamp<std::int64_t>(pool[index] + offset, 12, 108));
  }
  return out;
}

}  // namespace kavo::sections::arp
