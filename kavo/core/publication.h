// What the process step does around the engine call for the editor and for the other
// instances on the VOCAL BUS: the requests it honours (solo end, take preview, the
// closed editor's clean-up), the values it publishes (tempo, morph position, held notes,
// modulation and arpeggiator state, meters, latency figures) and its own bus status.
//
// The editor never calls into the audio thread: it reads `Published` and leaves its
// requests there. Every field has one writer, except the requests, which the audio side
// consumes with plain stores. Nothing here allocates, blocks, logs or throws on the
// audio thread.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/instance_registry.h"
#include "kavo/core/midi_table.h"
#include "kavo/core/snapshot.h"
#include "kavo/engine/engine.h"
#include "kavo/modulation/mod_runtime.h"
#include "kavo/params/vocal_params.h"

namespace kavo::core {

// A take rendered by the editor for listening: interleaved stereo.
struct RenderedTake {
  std::vector<float> samples;
};

// The editor installs a rendered take here; the audio side only ever tries the read lock.
class RenderedTakeSlot {
 public:
  // Editor thread: replaces the take (waits for a block's read to end).
  void set(std::shared_ptr<const RenderedTake> take);
  std::shared_mutex& mutex() { return mutex_; }
  // Only under the lock.
  const RenderedTake* take() const { return take_.get(); }
  bool poisoned() const { return poisoned_.load(std::memory_order_relaxed); }
  void poison() { poisoned_.store(true, std::memory_order_relaxed); }

 private:
  std::shared_mutex mutex_;
  std::shared_ptr<const RenderedTake> take_;
  std::atomic<bool> poisoned_{false};
};

inline constexpr std::size_t kHarmonyVoices = 7;
inline constexpr std::size_t kDoublerVoices = 4;
inline constexpr std::size_t kArpNotes = 4;

// The engine's readings the editor draws, as of the last block.
struct DisplayValues {
  std::atomic<float> in_peak_l{0.0f}, in_peak_r{0.0f};
  std::atomic<float> out_peak_l{0.0f}, out_peak_r{0.0f};
  std::atomic<float> limiter_gr{0.0f}, clip_gr{0.0f};
  // Silence until the first block reports (the loudness meters' floor).
  std::atomic<float> lufs_momentary{-70.0f}, lufs_short{-70.0f}, lufs_integrated{-70.0f};
  std::atomic<float> rider_db{0.0f};
  std::atomic<float> comp1_gr{0.0f}, comp2_gr{0.0f}, deess_gr{0.0f}, breath_gr{0.0f};
  // The multiband's LOW, MID and HIGH gain change, dB: positive for a cut, negative for a lift.
  std::array<std::atomic<float>, 3> mb_band_gr{};
  std::atomic<float> gate_level{-120.0f};  // dB; -120 while nothing was seen
  std::atomic<float> held_peak{0.0f};      // the editor sets it back to 0
  // The whole engine's share of real time, in percent.
  std::atomic<float> cpu_total{0.0f};
  // How wide the imager's LOW, MID and HIGH bands are now (0 mono .. 1 and above).
  std::array<std::atomic<float>, 3> img_width{};
  // Each EQ band's dynamic gain offset in dB; the EQ page draws its nodes where they move.
  std::array<std::atomic<float>, 12> eq_dyn_db{};
};

struct Published {
  // Requests from the editor.
  std::atomic<std::uint8_t> preview_playing{0};
  std::atomic<std::uint64_t> preview_position{0}, preview_end{0};  // frames
  RenderedTakeSlot rendered_take;

  // Published by the audio side.
  std::atomic<float> tempo{120.0f};
  std::atomic<float> display_tempo{120.0f};
  std::atomic<float> morph_x{-1.0f}, morph_y{-1.0f};
  std::array<std::atomic<std::uint64_t>, 2> held_notes{};
  std::atomic<std::uint32_t> instance_number{0};
  std::atomic<std::uint32_t> lead_number{0};   // 0 = no lead followed
  std::atomic<std::int32_t> registry_slot{0};  // the instance's registry slot + 1; 0 = none
  std::array<std::atomic<float>, modulation::kModSourceCount> mod_values{};
  std::array<std::atomic<float>, modulation::kLfoSlots> lfo_phases{};
  std::array<std::atomic<float>, modulation::kSeqSlots> seq_phases{};
  std::atomic<std::int64_t> arp_step{-1};
  std::atomic<std::uint8_t> arp_sounding{0};
  std::array<std::atomic<float>, kArpNotes> arp_notes{};
  std::atomic<float> arp_gate{0.0f};
  std::atomic<float> arp_voiced{0.0f};      // 0..1, smoothed; above 0.5 while the vocal has a pitch
  std::atomic<float> arp_input_peak{0.0f};  // the vocal reaching it, held and decaying
  std::array<std::array<std::atomic<float>, 3>, kHarmonyVoices + kDoublerVoices> voice_positions{};
  DisplayValues display;
  std::atomic<float> latency_ms{0.0f};
  // The share of the block each section took, in percent, for the strip's hover lines: 0
  // CLEANUP, 1 EQ, 2 DYNAMICS, 3 TUNE with HARMONY and PITCH EDIT, 4 TONE, 5 FX, 6 RACK, 7
  // DOUBLER with DELAY and REVERB, 8 IMAGER, 10 KAVO ARP (9 unused); the copy engines at
  // 7 x copy number + copy kind. They move only while the editor asks for stage timing.
  std::array<std::atomic<float>, 11> section_cpu{};
  std::array<std::atomic<float>, 28> copy_cpu{};
  std::atomic<float> tuner_latency_ms{-1.0f};
  // The voice as the tracker heard it last (fractional MIDI notes; input above 0 when valid),
  // how sure it was (0..1), how far a BACKING instance steps back for its lead (dB) and whether
  // the auto-throw's send is open.
  std::atomic<std::uint8_t> voiced{0};
  std::atomic<float> input_pitch{0.0f};
  std::atomic<float> tuned_pitch{0.0f};
  std::atomic<float> pitch_confidence{0.0f};
  std::atomic<float> step_back_db{0.0f};
  std::atomic<std::uint8_t> auto_throw_active{0};
  std::atomic<float> restore_delay_ms{0.0f};
  // The OUTPUT panel's auto row and the same-loudness compare, as of the block's end: the gain
  // AUTO LOUD adds (dB), the output's lasting lean (dB, positive = to the left), the correction
  // AUTO CENTER applies (dB, positive = pulling from the left) and the compare's linear gain.
  std::atomic<float> auto_loud_db{0.0f};
  std::atomic<float> center_lean_db{0.0f};
  std::atomic<float> center_correction_db{0.0f};
  std::atomic<float> same_loudness_gain{1.0f};
};

// ---- the steps, in the order `process` takes them ----

// The morph motion's position, or (-1, -1) while no motion runs.
void publish_morph_position(Published& pub, std::optional<std::pair<float, float>> position) noexcept;

// A solo ends by itself once the editor has drawn no frame for 1.5 s of audio, e.g. after
// it was closed. `heartbeat` is the editor's frame counter.
struct SoloWatch {
  std::uint64_t stamp = 0;
  std::uint64_t age = 0;  // samples since the heartbeat last moved
};
void watch_solo(SoloWatch& w, std::atomic<std::uint64_t>& solo_mask, const std::atomic<std::uint64_t>& heartbeat,
                std::uint32_t n, float sample_rate) noexcept;

// The instance's part of the VOCAL BUS, carried from block to block.
struct VocalBus {
  std::optional<std::size_t> registry_slot;
  FollowState follow;
  FollowPositions positions{};  // resolved at activation
  PeerSummary summary;          // of this block
  std::optional<double> bus_tempo;
};

// Activation (main thread): the follow keys' positions, and the process-wide registry and
// its clock made here, so their one-time creation never falls on an audio thread.
void prepare_vocal_bus(VocalBus& bus, const std::unordered_map<std::string, std::size_t>& positions);

// Before the settings: claim a slot if needed, read the leads, take the lead's tempo and
// move the follow keys (never a parameter `frozen` marks). Moved parameters go to `changed`.
void vocal_bus_step(VocalBus& bus, const params::VocalParams& p, const ParamIndex& index,
                    std::span<const std::uint8_t> frozen, const ParamChangeHook& changed) noexcept;
// What the settings snapshot takes from the bus.
void bus_block_inputs(const VocalBus& bus, settings::BlockInputs& in) noexcept;

void publish_peer_and_notes(Published& pub, const VocalBus& bus, const std::array<std::uint64_t, 2>& held) noexcept;

// With the editor closed nobody can see or end a same-loudness compare, and nobody draws the
// copy histories: the compare's reference is dropped and the histories stop.
void editor_closed_cleanup(settings::SettingsShared& shared, bool editor_open,
                           const analysis::CopyHistories& histories) noexcept;

// The rings, the history, the section activity and the stage tap cost the engine work on
// every sample; they are kept only while an editor draws them. Monitoring starts when the
// editor's window opens and stops when it closes; a value set in between stands until the
// window next opens or closes. `seen` is the window state of the last block (-1 before the
// first block).
void follow_editor_monitor(analysis::SharedAnalysis& a, bool editor_open, std::int8_t& seen) noexcept;

// After the engine: voice positions, modulation sources and phases, arpeggiator state.
void publish_engine_state(Published& pub, const engine::DspEngine& e, const modulation::ModRuntime& mod) noexcept;

// Plays the rendered take into the main output when the editor asks for it; a busy or
// poisoned take slot skips the block without moving the position.
void play_take_preview(Published& pub, float* left, float* right, std::uint32_t n) noexcept;

// Block end: meters, latency figures, this instance's bus status and number, the restore
// delay, the auto row's readings and the compare's gain.
void publish_block_end(Published& pub, VocalBus& bus, const engine::DspEngine& e, const params::VocalParams& p,
                       const ParamIndex& index, double block_tempo, float sample_rate) noexcept;

// The twelve follow keys' unmodulated normalised values; NaN for a key without parameter.
FollowValues read_follow_values(const FollowPositions& positions, const ParamIndex& index) noexcept;

}  // namespace kavo::core
