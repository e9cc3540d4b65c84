// The settings snapshot: turns a parameter set into the engine settings record once per
// chunk (at most 64 samples), on the audio thread. Nothing here allocates, logs or waits,
// except the one blocking read of the take capture point, whose writers hold its lock only
// for a single store.
//
// Order per chunk: `block_settings` for the main chain, `copy_block_settings` with its
// result for the section copies, then the engine call with both.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "clap/persisted.h"
#include "kavo/params/vocal_params.h"
#include "kavo/presets/ab_records.h"
#include "kavo/presets/chain_records.h"
#include "kavo/settings/settings.h"

namespace kavo::settings {

// ---- tempo-synced times --------------------------------------------------------------------

// The note values a synced time control can take, by the index a tempo-sync slot map holds.
struct SyncDivision {
  std::string_view name;
  double beats;  // quarter notes
};
inline constexpr std::size_t kSyncDivisionCount = 22;
extern const std::array<SyncDivision, kSyncDivisionCount> kSyncDivisions;

// One entry per synced time control: a division index, or -1 for a free time in ms.
inline constexpr std::size_t kSyncSlotCount = 21;
using SyncMap = std::array<std::int32_t, kSyncSlotCount>;
inline constexpr SyncMap kAllFree = [] {
  SyncMap m{};
  for (auto& e : m) e = -1;
  return m;
}();

// The time control behind each slot and the limits of its synced time.
struct SyncSlot {
  std::string_view key;
  float floor_ms;
  float cap_ms;
};
extern const std::array<SyncSlot, kSyncSlotCount> kSyncSlots;

// The slot of a time control's identifier, or nothing.
std::optional<std::size_t> sync_slot_of(std::string_view key) noexcept;

// The time of a synced slot entry at a tempo, limited to the slot's floor, then its cap.
// Entries above 20 count as 20; the tempo is clamped to 30..300 BPM first.
float synced_time_ms(std::size_t slot, std::int32_t entry, double bpm) noexcept;

inline constexpr double kMinTempo = 30.0;
inline constexpr double kMaxTempo = 300.0;

// ---- what the snapshot reads besides the parameters ------------------------------------------

// The persisted values of one parameter set that the snapshot reads, each in its own cell.
// The audio thread only tries their read locks; a busy or poisoned cell leaves the built-in
// values for that chunk.
struct SettingsFields {
  ctclap::LockedCell<std::vector<presets::SectionOpt>> section_opts;  // "section-opts"
  ctclap::LockedCell<std::uint32_t> place_off{0};                     // "place-off": bit i mutes slot i's placement
  ctclap::LockedCell<std::vector<presets::PadConfig>> pad_cfg;        // "pad-cfg"
  ctclap::LockedCell<std::vector<ArpStep>> arp_grid;                  // "arp-grid"
  ctclap::LockedCell<std::uint8_t> pe_capture_at{255};                // "pe-capture-at": 255 = at the input
};

// The fields of the engine's shared record (shared with the editor without locks) that the
// snapshot reads. Each byte or word is read with a plain load; a chunk sees either the old
// or the new value of each. The engine's shared record embeds this block.
struct SettingsShared {
  SettingsShared();
  // Tempo-sync slot maps: the main chain's, then those of copies 1..4.
  std::array<std::array<std::atomic<std::int32_t>, kSyncSlotCount>, 1 + kCopyCount> sync_maps;
  std::array<std::atomic<std::uint8_t>, dsp::kChainLength> chain_order;
  std::atomic<std::uint64_t> section_mask{0};  // set bit = keep; 0 = no mask
  std::atomic<float> lmatch_ref{0.0f};         // level-match reference level
  std::atomic<float> lmatch_now{0.0f};         // the level it is matched against now; 0 = not measured
  std::atomic<std::uint8_t> lmatch_hold{0};
  std::atomic<std::uint8_t> mb_solo{0};
  std::atomic<std::uint8_t> img_solo{0};
  std::atomic<std::uint8_t> compare{0};  // bit 0 multiband, bit 1 imager
  std::atomic<std::uint8_t> arp_stop{0};

  SyncMap sync_map(std::size_t chain) const noexcept;  // 0 main, 1..4 copies
  void set_sync_map(std::size_t chain, const SyncMap& m) noexcept;
  dsp::ChainOrder order() const noexcept;  // as stored, not normalised
  void set_order(const dsp::ChainOrder& o) noexcept;
};

// What the process step hands to `block_settings` for the main chain.
struct BlockInputs {
  double host_tempo = 120.0;         // the host's tempo, 120 when it gives none
  std::optional<double> lead_tempo;  // following a lead on the vocal bus with "bustempo" on
  bool lead_present = false;
  float lead_level = 0.0f;
  float lead_level2 = 0.0f;
  std::uint8_t lead_key = 0;
  NoteMask lead_notes{};
  bool best_quality = false;  // offline render with "hqexp" on
  Bits128 tune_held{};
  Bits128 arp_held{};
  std::array<std::uint8_t, 16> played{};
  std::uint8_t played_n = 0;
  bool capture_on = false;
  bool stage_timing = false;
};

// What `copy_block_settings` needs besides the main chain's finished record.
struct CopyInputs {
  // Row n: which section kinds copy n+1 holds, in `CopyableSection` order.
  std::array<std::array<bool, kCopyableCount>, kCopyCount> held{};
  // The copy parameter sets in copy order; fewer (or null) means those copies are absent.
  std::array<const params::VocalParams*, kCopyCount> sets{};
  std::array<const SettingsFields*, kCopyCount> fields{};
  const SettingsShared* shared = nullptr;
  double host_tempo = 120.0;
  std::optional<double> lead_tempo;
};

// The copy sets of a main set, as `CopyInputs::sets` takes them.
std::array<const params::VocalParams*, kCopyCount> copy_set_pointers(const params::VocalParams& main) noexcept;

// ---- the snapshot operations -------------------------------------------------------------------
// Parameters are read as their current plain values with modulation. A parameter the set
// does not define reads as 0 (off). `fields` may be null: the built-in values then stand.

// The twelve note states of the current scale: "n_1".."n_12" clamped to 0..2 for the custom
// scale, else the scale table for "key" and "scale".
NoteMask scale_notes(const params::VocalParams& p) noexcept;

ArpSettings read_arp_settings(const params::VocalParams& p, const SettingsFields* fields) noexcept;

// Every field from the parameters; tempo, chain order and capture point not yet applied.
void read_params_into_settings(const params::VocalParams& p, const SettingsFields* fields, Settings& out) noexcept;
Settings read_params_into_settings(const params::VocalParams& p, const SettingsFields* fields) noexcept;

// The parameters with the shared chain order, the synced times and rates at `bpm`, and
// the capture point. Also used to render a take offline.
void fill_settings(const params::VocalParams& p, const SettingsFields* fields, const SettingsShared& shared,
                   const SyncMap& sync, double bpm, Settings& out) noexcept;
Settings fill_settings(const params::VocalParams& p, const SettingsFields* fields, const SettingsShared& shared,
                       const SyncMap& sync, double bpm) noexcept;

// The main chain's record for this chunk.
void block_settings(const BlockInputs& in, const params::VocalParams& main, const SettingsFields* fields,
                    const SettingsShared& shared, Settings& out) noexcept;

// The last parameter read of a set, before anything else a chunk applies. While none of
// the set's parameters changes, a chunk copies it instead of reading them all again;
// everything else (stored values, shared values, tempo, inputs) is applied afresh.
struct ParamReadCache {
  std::uint64_t serial = 0;   // of the set it was read from; 0: none yet
  std::uint64_t changes = 0;  // that set's change count taken before the read
  Settings read{};
};

// As above, the parameters read through `cache`; the same record as without it.
void block_settings(const BlockInputs& in, const params::VocalParams& main, const SettingsFields* fields,
                    const SettingsShared& shared, ParamReadCache& cache, Settings& out) noexcept;

// One record per section copy, absent for a copy that holds nothing or has no set.
using CopySettings = std::array<std::optional<Settings>, kCopyCount>;
void copy_block_settings(const CopyInputs& in, const Settings& main, CopySettings& out) noexcept;
CopySettings copy_block_settings(const CopyInputs& in, const Settings& main) noexcept;

// Options of a section before any stored option applies.
inline constexpr CopyOpt kDefaultCopyOpt{};

}  // namespace kavo::settings
