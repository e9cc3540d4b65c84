// The working heart of the CT KAVO plug-in object: everything activation builds, the
// per-block state the process step carries from one block to the next, and the block
// step itself. `VocalPlugin` owns one and forwards the framework's entry points to it.
//
// Threads: construction, `activate`, `reset` and `rebuild_midi_map` run on the host's main
// thread; `process` on the audio thread. The framework never overlaps `process` with
// activation or reset, but a state load rebuilds the MIDI map while blocks run. The editor
// reaches only `params`, the persisted fields and `shared`.
#pragma once

#include "clap/plugin_base.h"
#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/copy_layout.h"
#include "kavo/core/core_shared.h"
#include "kavo/core/editor_factory.h"
#include "kavo/core/macros.h"
#include "kavo/core/midi_table.h"
#include "kavo/core/mod_routes.h"
#include "kavo/core/note_input.h"
#include "kavo/core/note_output.h"
#include "kavo/core/output_events.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/publication.h"
#include "kavo/core/scene_morph.h"
#include "kavo/engine/engine.h"
#include "kavo/modulation/mod_runtime.h"
#include "kavo/params/vocal_params.h"
#include "kavo/core/snapshot.h"
#include "kavo/presets/value_list.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kavo::core {

// The five pitch lists of the captured take as activation last pushed them.
struct PitchEditLists {
  std::vector<std::pair<std::uint32_t, float>> edits, capture, gains;
  std::vector<std::uint32_t> cuts;
  std::vector<std::pair<std::uint32_t, std::uint16_t>> fx;
  bool operator==(const PitchEditLists& o) const;
};

// The quality mode the parameters ask for (0 Studio ... 4 tracking without tune).
engine::EngineMode choose_quality_mode(const params::VocalParams& p, bool offline);

// The position in beats of a stretch's first sample from the host's transport: known only
// while playing. The transport describes the host's whole block, so a stretch that starts
// `offset` samples into it is that much further on.
struct BlockPosition {
  double tempo = 120.0;
  double beats = 0.0;
  bool known = false;
};
BlockPosition block_position(const clap_event_transport_t* t, double sample_rate, std::uint32_t offset);

// How the block ends: a tail of some samples, or keep-alive.
struct BlockStatus {
  bool keep_alive = false;
  std::uint32_t tail = 0;
};

class PluginCore {
 public:
  PluginCore(std::shared_ptr<params::VocalParams> params, VocalFields& fields);
  ~PluginCore();
  PluginCore(const PluginCore&) = delete;
  PluginCore& operator=(const PluginCore&) = delete;

  // Activation: index, maps, scratch, pitch arrays, engine, latency, macro top-up.
  // Returns the latency to report. `main_in_channels` is the active layout's main input.
  // `host_rows` is the parameter list the host was shown, when there is one, so the index is
  // made from it rather than from a second list built for the purpose.
  std::uint32_t activate(double sample_rate, std::uint32_t max_frames, bool offline, std::uint32_t main_in_channels,
                         const ctclap::ParamMap* host_rows = nullptr);
  void reset();
  // One block (the framework's stretch). `report_latency` is told of a changed latency.
  BlockStatus process(const ctclap::ProcessBlock& block, void (*report_latency)(void*, std::uint32_t),
                      void* report_ctx);
  // A state load replaces parameter values from the main thread: values it changes are
  // no gestures. Called before the first value is replaced and after the last field.
  void state_load_begins() { loads_begun_.fetch_add(1, std::memory_order_acq_rel); }
  void state_load_ends() { loads_done_.fetch_add(1, std::memory_order_acq_rel); }
  // The pitch editor's stored lists into the shared take tracks (activation, state load), so
  // a project loaded into a running instance shows its edits at once.
  void restore_pitch_edits();
  // The MIDI live table from the stored map (activation, state load, editor open). The
  // links are built on the calling thread and take effect with the next block (at once
  // during activation).
  void rebuild_midi_map();
  // The tempo-sync maps of the main set and the copies into the shared record.
  void write_sync_maps();
  // The macros' last seen values, taken over by the next block (editor open).
  void post_macro_baselines(const std::array<float, kMacroCount>& values) { macro_baselines_.post(values); }

  const std::shared_ptr<params::VocalParams>& params() const { return params_; }
  const std::shared_ptr<CoreShared>& shared() const { return shared_; }
  const engine::DspEngine* engine() const { return engine_ ? &*engine_ : nullptr; }
  const ParamIndex& param_index() const { return param_index_; }
  const QuickPositions& quick_positions() const { return quick_positions_; }
  const NoteState& notes() const { return notes_; }
  const MidiSourceValues& midi_sources() const { return mod_runtime_.midi; }
  std::optional<std::size_t> position_of(const std::string& id) const;
  std::uint32_t latency() const { return latency_; }
  float sample_rate() const { return sample_rate_; }
  bool input_is_mono() const { return input_is_mono_; }
  bool offline() const { return offline_; }
  std::size_t scratch_size() const { return scratch_[0].size(); }
  std::int32_t last_scene() const { return last_scene_; }
  // The main chain's settings of the last block, for a look between blocks.
  const settings::Settings& last_settings() const { return block_settings_; }
  const RouteTable& routes() const { return route_table_; }
  const modulation::ModRuntime& mod_runtime() const { return mod_runtime_; }
  const NoteOutputState& note_output() const { return note_output_; }
  const MorphState& morph_state() const { return morph_state_; }
  const std::vector<std::uint8_t>& frozen_mask() const { return frozen_mask_; }
  const VocalBus& vocal_bus() const { return bus_; }

 private:
  // Readies a new engine before its latency is known: copy-history links, restore and
  // linear-phase state, chain order.
  void prepare_engine(engine::DspEngine& e);
  void top_up_macros();
  void read_input_events(const ctclap::ProcessBlock& block);
  static void note_param_change(void* ctx, std::size_t position);

  // The steps of one block, in the order `process` takes them.
  struct LatencyReport {
    void (*fn)(void*, std::uint32_t) = nullptr;
    void* ctx = nullptr;
  };
  struct MainChannels {
    float* left = nullptr;
    float* right = nullptr;
  };
  static void tell_latency(const LatencyReport& report, std::uint32_t latency);
  void follow_quality_mode(const LatencyReport& report);
  static void silence_stems(const ctclap::ProcessBlock& block);
  static MainChannels load_main_output(const ctclap::ProcessBlock& block);
  void take_block_input(const ctclap::ProcessBlock& block);
  void run_gestures(const ctclap::ProcessBlock& block);
  // Scenes, the glide, the morphs and the frozen copy parameters (scene_steps.cpp).
  void prepare_scene_steps();
  void run_scene_steps(const ctclap::ProcessBlock& block, const BlockPosition& pos);
  void refresh_routes(std::uint32_t n);
  void build_block_settings(const BlockPosition& pos);
  std::optional<engine::Sidechain> take_sidechain(const ctclap::ProcessBlock& block);
  void copy_stems(const ctclap::ProcessBlock& block, std::uint32_t offset, std::uint32_t count) const;
  void run_engine(const ctclap::ProcessBlock& block, const MainChannels& main, std::uint32_t n,
                  const std::optional<engine::Sidechain>& sidechain, const BlockPosition& pos);
  void give_copy_settings(double host_tempo);
  // The block in chunks of at most 64 samples, each with fresh modulation (routes exist).
  // `first_sample` counts the samples run before this block.
  void run_chunked(const ctclap::ProcessBlock& block, const MainChannels& main, std::uint32_t n,
                   const std::optional<engine::Sidechain>& sidechain, const BlockPosition& pos,
                   std::uint64_t first_sample);
  modulation::ModInputs chunk_mod_inputs(const MainChannels& main, std::uint32_t start, std::uint32_t end,
                                         const std::optional<engine::Sidechain>& sidechain) const;
  static void clean_outputs(const ctclap::ProcessBlock& block);
  void follow_latency(const LatencyReport& report);
  // The sung pitch and the arpeggiator as notes, and controller feedback (after the engine).
  void queue_note_output(std::uint32_t n);
  BlockStatus block_status() const;

  std::shared_ptr<params::VocalParams> params_;
  VocalFields& fields_;
  std::shared_ptr<CoreShared> shared_;

  std::optional<engine::DspEngine> engine_;
  bool engine_fresh_ = false;  // built and not yet run: a reset has nothing to do
  std::unordered_map<std::string, std::size_t> param_positions_;
  ParamIndex param_index_;
  QuickPositions quick_positions_;
  PickupTable cc_pickup_;  // the audio thread's alone while blocks run
  PendingMidiLinks pending_links_;
  NoteState notes_;
  // The modulation sources' running state (also the MIDI values the input step writes).
  modulation::ModRuntime mod_runtime_;
  RouteTable route_table_;

  // Gesture, feedback and MIDI-output memory the later block steps keep.
  GestureState gestures_;
  GestureLinks gesture_links_;
  std::atomic<std::uint32_t> loads_begun_{0}, loads_done_{0};
  std::uint32_t loads_seen_ = 0;
  std::vector<std::pair<std::uint32_t, float>> frozen_values_;
  std::vector<std::uint8_t> frozen_mask_;
  std::optional<std::pair<float, float>> pad_position_;
  std::uint64_t samples_run_ = 0;  // through the engine since construction
  MorphState morph_state_;
  SwitchPositions switch_positions_;
  SoloWatch solo_watch_;
  VocalBus bus_;  // the instance's registry slot and its following of the lead
  MacroBaselineHandoff macro_baselines_;
  std::uint64_t samples_since_routes_ = 0;
  std::int8_t monitor_seen_ = -1;  // the editor window's state the monitoring last followed

  // Notes and controller messages of the block, sent sorted by time after the engine.
  OutputEvents output_events_;
  NoteOutputState note_output_;  // the notes sounding on the note output, the feedback sent
  std::array<std::vector<float>, 2> scratch_;
  std::optional<PitchEditLists> pitch_edit_cache_;
  CopyLayout copy_layout_cache_;  // the section-copy layout last read from the persisted fields
  settings::Settings block_settings_{};
  settings::ParamReadCache settings_read_{};  // the last full parameter read behind block_settings_
  settings::BlockInputs block_inputs_{};      // what the block's settings were built from

  float sample_rate_ = 48000.0f;
  std::uint32_t latency_ = 0;
  std::int32_t last_scene_ = -1;
  std::uint32_t last_mod_counter_ = std::numeric_limits<std::uint32_t>::max();
  bool input_is_mono_ = false;
  bool offline_ = false;

  // Params read by identifier every block, found once at activation.
  const ctclap::Param* arp_latch_ = nullptr;
  const ctclap::Param* instant_layout_ = nullptr;
  // Parameter changes made by the MIDI input of the current block, told to the host.
  const ctclap::ProcessBlock* current_block_ = nullptr;
};

}  // namespace kavo::core
