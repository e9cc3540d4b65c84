/*
 * Lets the plug-in instances of one process see each other through a fixed table of slots. An
 * instance claims a slot, publishes its status with update and releases the slot at the end;
 * peer_summary and get_words read other slots and accept only those that live_lead passes. Status
 * fields are separate atomics, so a reader may combine values from two updates, while word lists
 * sit behind a mutex. The free functions bind this to one registry and clock, except the follow
 * functions, which work on plain values alone.
 */
#include "kavo/core/instance_registry.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kavo::core {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;

}  // namespace

std::optional<std::size_t> InstanceRegistry::claim() noexcept {
  for (std::size_t i = 0; i < kRegistrySlots; ++i) {
    InstanceStatus& s = slots_[i];
    std::uint8_t expected = 0;
    // Only one claimant can win the exchange. A failed exchange overwrites expected with the value
    // found, so it is set to 0 afresh for each slot.
    if (!s.in_use.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) continue;
    s.role.store(0, kRelaxed);
    s.level.store(0.0f, kRelaxed);
    s.presence.store(0.0f, kRelaxed);
    // Keeps live_lead from accepting the slot until its new owner calls update.
    s.stamp.store(0, kRelaxed);
    s.number.store(static_cast<std::uint8_t>(i + 1), kRelaxed);
    return i;
  }
  return std::nullopt;
}

void InstanceRegistry::release(std::size_t slot) noexcept {
  if (slot >= kRegistrySlots) return;
  // Words are keyed by slot position: left behind, they would reach a backing take through
  // whichever instance claims this slot next, until it publishes its own. They go before
  // the slot is free, so the next owner's words are never the ones removed.
  {
    std::lock_guard lock(words_mutex_);
    std::erase_if(words_, [&](const auto& e) { return e.first == slot; });
  }
  InstanceStatus& s = slots_[slot];
  s.role.store(0, kRelaxed);
  s.level.store(0.0f, kRelaxed);
  // Pairs with the acquiring exchange in claim, so the next owner sees the clears above as done.
  s.in_use.store(0, std::memory_order_release);
}

void InstanceRegistry::update(std::size_t slot, const StatusUpdate& u, std::uint64_t now_ms) noexcept {
  if (slot >= kRegistrySlots) return;
  InstanceStatus& s = slots_[slot];
  for (std::size_t i = 0; i < kFollowKeyCount; ++i) s.values[i].store(u.values[i], kRelaxed);
  s.level.store(u.level, kRelaxed);
  s.presence.store(u.presence, kRelaxed);
  s.tempo.store(u.tempo, kRelaxed);
  s.role.store(u.role, kRelaxed);
  s.key.store(u.key, kRelaxed);
  s.scale.store(u.scale, kRelaxed);
  std::uint32_t packed = 0;
  // Two bits per note, note 0 lowest: a value of 2 at note 3 becomes 2 << 6 = 128. The mask keeps
  // a larger value out of its neighbours' bits.
  for (std::size_t i = 0; i < 12; ++i) packed |= static_cast<std::uint32_t>(u.scale_notes[i] & 3u) << (2 * i);
  s.scale_notes.store(packed, kRelaxed);
  // 0 means "never updated", so the first millisecond of the clock counts as 1.
  s.stamp.store(now_ms == 0 ? 1 : now_ms, kRelaxed);
}

bool InstanceRegistry::live_lead(std::size_t slot, std::uint64_t now_ms) const noexcept {
  const InstanceStatus& s = slots_[slot];
  if (s.in_use.load(kRelaxed) == 0) return false;
  const std::uint64_t stamp = s.stamp.load(kRelaxed);
  if (stamp == 0) return false;
  // A stamp later than now_ms, as when another thread read the clock afterwards, counts as age 0
  // instead of wrapping to a huge unsigned number.
  const std::uint64_t age = now_ms > stamp ? now_ms - stamp : 0;
  return age < kLiveMs && s.role.load(kRelaxed) == static_cast<std::uint8_t>(BusRole::lead);
}

PeerSummary InstanceRegistry::peer_summary(bool exclude_own, std::size_t own, std::uint64_t now_ms) const noexcept {
  PeerSummary out;
  // Below zero, so a lead at level 0 still supplies its level and presence.
  float best = -1.0f;
  for (std::size_t i = 0; i < kRegistrySlots; ++i) {
    if (exclude_own && i == own) continue;
    if (!live_lead(i, now_ms)) continue;
    const InstanceStatus& s = slots_[i];
    // The followed values come from the first live lead, level and presence from the loudest:
    // leads at 0.2 in slot 1 and 0.6 in slot 4 give slot 1's values with level 0.6.
    if (!out.found) {
      for (std::size_t k = 0; k < kFollowKeyCount; ++k) out.values[k] = s.values[k].load(kRelaxed);
      const std::uint32_t packed = s.scale_notes.load(kRelaxed);
      for (std::size_t k = 0; k < 12; ++k) out.scale_notes[k] = static_cast<std::uint8_t>((packed >> (2 * k)) & 3u);
      out.tempo = s.tempo.load(kRelaxed);
      out.key = s.key.load(kRelaxed);
      out.scale = s.scale.load(kRelaxed);
      out.number = s.number.load(kRelaxed);
      out.found = true;
    }
    // Ducking works against the loudest lead; an earlier slot keeps a tie.
    const float level = s.level.load(kRelaxed);
    if (level > best) {
      out.level = level;
      out.presence = s.presence.load(kRelaxed);
      best = level;
    }
  }
  return out;
}

void InstanceRegistry::put_words(std::uint64_t key, std::vector<std::uint64_t> words) {
  std::lock_guard lock(words_mutex_);
  if (words_poisoned_) return;
  try {
    // Removing the old entry first keeps one list per key.
    std::erase_if(words_, [&](const auto& e) { return e.first == key; });
    words_.emplace_back(key, std::move(words));
  } catch (...) {
    // Out of memory half-way: the store can no longer be trusted; the slots keep working.
    words_poisoned_ = true;
  }
}

std::optional<std::vector<std::uint64_t>> InstanceRegistry::get_words(bool has_own_slot, std::size_t own,
                                                                      std::uint64_t now_ms) const {
  // Live leads are gathered before locking, so the mutex covers only the search, and the lowest
  // slot with words wins whatever order they were stored in.
  std::array<std::size_t, kRegistrySlots> keys{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < kRegistrySlots; ++i) {
    if (has_own_slot && i == own) continue;
    if (live_lead(i, now_ms)) keys[count++] = i;
  }
  std::lock_guard lock(words_mutex_);
  if (words_poisoned_) return std::nullopt;
  for (std::size_t k = 0; k < count; ++k) {
    for (const auto& [key, words] : words_) {
      // An empty list is passed over in favour of the next lead. The returned copy is made under
      // the lock, so the caller can use it freely afterwards.
      if (key == keys[k] && !words.empty()) return words;
    }
  }
  return std::nullopt;
}

bool InstanceRegistry::words_poisoned() const {
  std::lock_guard lock(words_mutex_);
  return words_poisoned_;
}

InstanceRegistry& instance_registry() {
  // Never destroyed: an instance released during static destruction still finds it.
  static InstanceRegistry* const registry = new InstanceRegistry();
  return *registry;
}

std::uint64_t registry_now_ms() {
  // Set at the first call and shared by all callers, so stamps from different instances are
  // comparable.
  static const auto start = std::chrono::steady_clock::now();
  const auto since = std::chrono::steady_clock::now() - start;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void claim_registry_slot(std::optional<std::size_t>& registry_slot) noexcept {
  // A held slot is kept; when the table is full the optional stays empty and a later call tries
  // again.
  if (registry_slot) return;
  registry_slot = instance_registry().claim();
}

void release_registry_slot(std::optional<std::size_t>& registry_slot) noexcept {
  if (!registry_slot) return;
  instance_registry().release(*registry_slot);
  // Makes a second release do nothing, so it cannot free a slot that another instance has claimed
  // since.
  registry_slot.reset();
}

void instance_registry_update(std::size_t slot, const StatusUpdate& u) noexcept {
  instance_registry().update(slot, u, registry_now_ms());
}

PeerSummary instance_peer_summary(bool exclude_own, std::size_t own) noexcept {
  return instance_registry().peer_summary(exclude_own, own, registry_now_ms());
}

void instance_registry_put(std::uint64_t key, std::vector<std::uint64_t> words) {
  instance_registry().put_words(key, std::move(words));
}

std::optional<std::vector<std::uint64_t>> instance_registry_get(bool has_own_slot, std::size_t own) {
  return instance_registry().get_words(has_own_slot, own, registry_now_ms());
}

FollowPositions follow_key_positions(const std::unordered_map<std::string, std::size_t>& positions) {
  FollowPositions out{};
  for (std::size_t i = 0; i < kFollowKeyCount; ++i) {
    const auto it = positions.find(std::string(kFollowKeys[i]));
    if (it != positions.end()) out[i] = it->second;
  }
  return out;
}

FollowOutput follow_lead_values(FollowState& state, bool follow, const FollowValues& own, const FollowValues& lead,
                                float amount) noexcept {
  FollowOutput out{};
  const bool lead_ok = std::all_of(lead.begin(), lead.end(), [](float v) { return std::isfinite(v); });
  // Written as a negated comparison so that a NaN amount also stops following. Clearing engaged
  // makes the next valid call take fresh bases.
  if (!follow || !(amount > 0.0f) || !lead_ok) {
    state.engaged = false;
    return out;
  }
  if (!state.engaged) {
    // Following starts from where both instances stand now.
    state.lead_base = lead;
    state.own_base = own;
    state.last_written = own;
    state.engaged = true;
    return out;
  }
  for (std::size_t i = 0; i < kFollowKeyCount; ++i) {
    // A change the user or the host made since our last write becomes part of the base.
    const float diff = own[i] - state.last_written[i];
    if (std::fabs(diff) > 1e-6f) state.own_base[i] += diff;
    // A NaN target (a key this instance lacks) stays NaN and is never written.
    const float raw = (lead[i] - state.lead_base[i]) * amount + state.own_base[i];
    // With amount 0.5, own base 0.3 and a lead moved from 0.4 to 0.6, the target is 0.4. If the
    // user then moves it to 0.45, the base becomes 0.35 and the target 0.45, so nothing is
    // written.
    const float target = std::isnan(raw) ? raw : std::clamp(raw, 0.0f, 1.0f);
    if (std::fabs(target - own[i]) > 1e-6f) {
      out.set[i] = true;
      out.value[i] = target;
    }
    // The caller must apply the values in out, or the next call takes the gap for a user's move
    // and adds it to the base.
    state.last_written[i] = target;
  }
  return out;
}

}  // namespace kavo::core
