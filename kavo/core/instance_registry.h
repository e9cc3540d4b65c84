// The VOCAL BUS: every CT KAVO instance in the host's process publishes its key, scale,
// tempo, level and sound into one of 32 process-wide slots, so a backing vocal can find
// the live lead, take over its tempo and key, duck against it and follow its tone moves.
// The registry also keeps the word lists the pitch editor publishes per instance.
//
// Threads: a slot is claimed by compare-and-swap and written only by its owner's audio
// thread; anyone reads it with plain atomic loads and lives with a mix of two updates. The
// word store is for editor threads only and sits behind a mutex. Nothing on the audio
// side locks or allocates.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kavo::core {

inline constexpr std::size_t kRegistrySlots = 32;
inline constexpr std::size_t kFollowKeyCount = 12;
// A slot whose last update is this old no longer counts as live.
inline constexpr std::uint64_t kLiveMs = 1500;

// The parameters a backing instance follows, in the order of every values array here.
inline constexpr std::array<std::string_view, kFollowKeyCount> kFollowKeys = {
    "air", "pres", "low", "tilt", "drive", "rev", "rsize", "rpre", "rdamp", "dly", "dlyfb", "dbl"};

using FollowValues = std::array<float, kFollowKeyCount>;
using ScaleNotes = std::array<std::uint8_t, 12>;  // one pitch-class state (0..2) each

enum class BusRole : std::uint8_t { off = 0, lead = 1, backing = 2 };

// What an owner writes into its slot each block.
struct StatusUpdate {
  FollowValues values{};
  float level = 0.0f;
  float presence = 0.0f;
  ScaleNotes scale_notes{};
  float tempo = 0.0f;  // "tmpbpm" while "tmpown" is on, else 0
  std::uint8_t role = 0;
  std::uint8_t key = 0;
  std::uint8_t scale = 0;
};

// One slot, as it lives in the registry.
struct InstanceStatus {
  std::array<std::atomic<float>, kFollowKeyCount> values{};
  std::atomic<std::uint64_t> stamp{0};  // 0 = never updated
  std::atomic<float> level{0.0f};
  std::atomic<float> presence{0.0f};
  std::atomic<std::uint32_t> scale_notes{0};  // pitch class i in bits 2i, 2i+1
  std::atomic<float> tempo{0.0f};
  std::atomic<std::uint8_t> in_use{0};
  std::atomic<std::uint8_t> role{0};
  std::atomic<std::uint8_t> key{0};
  std::atomic<std::uint8_t> scale{0};
  std::atomic<std::uint8_t> number{0};
};

// What a backing instance sees of the leads: values, key, scale and tempo of the first live
// lead in slot order, level and presence of the loudest. All zero when none is live.
struct PeerSummary {
  FollowValues values{};
  float level = 0.0f;
  float presence = 0.0f;
  ScaleNotes scale_notes{};
  float tempo = 0.0f;
  std::uint8_t key = 0;
  std::uint8_t scale = 0;
  std::uint8_t number = 0;
  bool found = false;
};

// A backing instance's memory of following: where both instances stood when following
// began, and what it last wrote, so a move the user makes in between becomes part of the
// base instead of being overwritten.
struct FollowState {
  FollowValues lead_base{};
  FollowValues own_base{};
  FollowValues last_written{};
  bool engaged = false;
};

struct FollowOutput {
  std::array<bool, kFollowKeyCount> set{};
  FollowValues value{};
};

// The whole registry. The plug-in uses the process-wide one (`instance_registry()`); tests
// build their own with their own clock.
class InstanceRegistry {
 public:
  InstanceRegistry() = default;
  InstanceRegistry(const InstanceRegistry&) = delete;
  InstanceRegistry& operator=(const InstanceRegistry&) = delete;

  // The first free slot, now owned by the caller; nothing when all 32 are taken.
  std::optional<std::size_t> claim() noexcept;
  // Frees the slot and forgets the words published under it (see the .cpp).
  void release(std::size_t slot) noexcept;
  void update(std::size_t slot, const StatusUpdate& u, std::uint64_t now_ms) noexcept;
  PeerSummary peer_summary(bool exclude_own, std::size_t own, std::uint64_t now_ms) const noexcept;
  bool live_lead(std::size_t slot, std::uint64_t now_ms) const noexcept;
  const InstanceStatus& slot(std::size_t i) const noexcept { return slots_[i]; }

  // The word store (editor threads).
  void put_words(std::uint64_t key, std::vector<std::uint64_t> words);
  std::optional<std::vector<std::uint64_t>> get_words(bool has_own_slot, std::size_t own, std::uint64_t now_ms) const;
  bool words_poisoned() const;

 private:
  std::array<InstanceStatus, kRegistrySlots> slots_{};
  mutable std::mutex words_mutex_;
  std::vector<std::pair<std::uint64_t, std::vector<std::uint64_t>>> words_;  // guarded
  bool words_poisoned_ = false;                                              // guarded
};

// The process-wide registry and its millisecond clock, both made on first use.
InstanceRegistry& instance_registry();
std::uint64_t registry_now_ms();

// The operations the plug-in calls, on the process-wide registry.
void claim_registry_slot(std::optional<std::size_t>& registry_slot) noexcept;
void release_registry_slot(std::optional<std::size_t>& registry_slot) noexcept;
void instance_registry_update(std::size_t slot, const StatusUpdate& u) noexcept;
PeerSummary instance_peer_summary(bool exclude_own, std::size_t own) noexcept;
void instance_registry_put(std::uint64_t key, std::vector<std::uint64_t> words);
std::optional<std::vector<std::uint64_t>> instance_registry_get(bool has_own_slot, std::size_t own);

// Positions of the follow keys in the parameter index; none where a key is missing.
using FollowPositions = std::array<std::optional<std::size_t>, kFollowKeyCount>;
FollowPositions follow_key_positions(const std::unordered_map<std::string, std::size_t>& positions);

// One block of following: what to write into the twelve keys (see the .cpp for the rules).
FollowOutput follow_lead_values(FollowState& state, bool follow, const FollowValues& own, const FollowValues& lead,
                                float amount) noexcept;

}  // namespace kavo::core
