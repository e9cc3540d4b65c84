// The plug-in base: one object per plug-in instance, driven by the framework's CLAP glue.
//
// A product derives from PluginBase and overrides the hooks it needs:
//   audio_port_configs()   the layouts offered to the host, in order (at least one)
//   note_ports(is_input)   note ports (CLAP and MIDI dialects, CLAP preferred by default)
//   param_set()            the product's ParamSet (param_set.h), or override the three hooks:
//   param_map()            the ordered parameter map; called once, right after construction
//   serialize_fields / deserialize_fields / filter_state   the saved-state hooks
//   initialize(Activation) activation (main thread; may allocate); false refuses it
//   deinitialize, reset, start_processing, stop_processing
//   process(ProcessBlock&) the audio callback (audio thread: no allocation, locks, I/O)
//   create_editor(host)    the editor (nullptr: the plug-in reports no GUI)
//   tail_samples()         the tail length
//
// Threads: every hook runs on the host's main thread except process, start_processing and
// stop_processing (audio thread). Activation, reset, state re-activation and process never
// overlap for one instance.
#pragma once

#include "clap/gui_seam.h"
#include "clap/param_map.h"
#include "clap/param_set.h"
#include "clap/param_setter.h"
#include "clap/persisted.h"
#include "clap/state_block.h"
#include "clap/task_runner.h"

#include <clap/events.h>
#include <clap/ext/note-ports.h>
#include <clap/host.h>
#include <clap/plugin.h>
#include <clap/process.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ctclap {

struct AudioPortSpec {
  std::string name;  // empty: the framework's default name
  std::uint32_t channels = 2;
};

struct AudioPortConfig {
  std::string name;  // may be empty
  std::optional<AudioPortSpec> main_in = AudioPortSpec{};
  std::optional<AudioPortSpec> main_out = AudioPortSpec{};
  std::vector<AudioPortSpec> aux_in;
  std::vector<AudioPortSpec> aux_out;

  std::uint32_t input_count() const { return (main_in ? 1u : 0u) + static_cast<std::uint32_t>(aux_in.size()); }
  std::uint32_t output_count() const { return (main_out ? 1u : 0u) + static_cast<std::uint32_t>(aux_out.size()); }
  // Port i of a direction (main first, then the auxiliary ones).
  const AudioPortSpec* port(bool is_input, std::uint32_t i) const;
  // The name hosts show for the configuration: `name`, or when that is empty the
  // framework's default, made from the main ports ("Stereo", "Mono", "Mono > Stereo").
  std::string display_name() const;
  // Channels of port i, 0 when there is no such port.
  std::uint32_t channels(bool is_input, std::uint32_t i) const {
    const AudioPortSpec* p = port(is_input, i);
    return p != nullptr ? p->channels : 0;
  }
};

struct NotePortSpec {
  std::string name;
  std::uint32_t dialects = CLAP_NOTE_DIALECT_CLAP | CLAP_NOTE_DIALECT_MIDI;
  std::uint32_t preferred = CLAP_NOTE_DIALECT_CLAP;
};

struct Activation {
  double sample_rate = 48000.0;
  std::uint32_t min_frames = 1;
  std::uint32_t max_frames = 4096;
  bool offline = false;            // the render mode the host set before this activation
  std::uint32_t config_index = 0;  // the selected audio port configuration
  const AudioPortConfig* config = nullptr;
};

// One audio port as the product sees it in process. channels[c] may be nullptr when the
// host connected fewer channels than declared; a port the host left out has count 0.
struct AudioBus {
  float* const* channels = nullptr;
  std::uint32_t channel_count = 0;
  float* channel(std::uint32_t c) const { return c < channel_count ? channels[c] : nullptr; }
};

class PluginBase;

// One stretch of the host's block between parameter changes. The framework cuts the host's
// block at every parameter event, so parameter values are constant within a ProcessBlock and
// the result does not depend on the host's block size.
struct ProcessBlock {
  std::uint32_t frames = 0;
  std::uint32_t offset = 0;  // of this stretch within the host's block
  std::span<const AudioBus> inputs;
  std::span<const AudioBus> outputs;
  const clap_process_t* host_process = nullptr;  // transport, the full event lists
  // The input events whose time falls in this stretch: indices [event_begin, event_end)
  // of host_process->in_events (parameter events are already applied).
  std::uint32_t event_begin = 0;
  std::uint32_t event_end = 0;
  const clap_event_header_t* event(std::uint32_t i) const;
  // True for the core parameter value/modulation events the framework has applied.
  static bool is_param_event(const clap_event_header_t* ev);
  // The host's transport for this block, or nullptr (free-running or not given).
  const clap_event_transport_t* transport() const { return host_process ? host_process->transport : nullptr; }
  // Sends an event to the host (time is relative to this stretch).
  bool send(const clap_event_header_t* ev) const;
  // Tells the host the plug-in changed a parameter itself (audio thread).
  void send_param_value(const Param& p) const;
  PluginBase* plugin = nullptr;
  // The product sets this when it has left every channel of `outputs` finite for this
  // stretch (it cleans them itself); the framework then does not scan them again.
  mutable bool outputs_finite = false;
};

class PluginBase {
 public:
  explicit PluginBase(const clap_host_t* host);
  virtual ~PluginBase();
  PluginBase(const PluginBase&) = delete;
  PluginBase& operator=(const PluginBase&) = delete;

  // ---- hooks ----
  virtual std::vector<AudioPortConfig> audio_port_configs() const = 0;
  virtual std::vector<NotePortSpec> note_ports(bool /*is_input*/) const { return {}; }
  // The product's parameter set; the three hooks below forward to it by default.
  virtual ParamSet* param_set() { return nullptr; }
  virtual ParamMap param_map() {
    const ParamSet* s = param_set();
    return s != nullptr ? s->param_map() : ParamMap{};
  }
  virtual std::map<std::string, std::string> serialize_fields() {
    const ParamSet* s = param_set();
    return s != nullptr ? s->serialize_fields() : std::map<std::string, std::string>{};
  }
  virtual void deserialize_fields(const std::map<std::string, std::string>& fields) {
    if (auto* s = param_set()) s->deserialize_fields(fields);
  }
  // Sees the parsed record before anything is applied; may change it. false refuses the load.
  virtual bool filter_state(StateRecord& /*record*/) { return true; }
  virtual bool accepts_sample_rate(double sr) const { return sr >= 8000.0 && sr <= 384000.0; }
  virtual bool initialize(const Activation& /*a*/) { return true; }
  virtual void deinitialize() {}
  virtual void reset() {}
  virtual bool start_processing() { return true; }
  virtual void stop_processing() {}
  virtual clap_process_status process(const ProcessBlock& block) = 0;
  virtual std::unique_ptr<Editor> create_editor(const clap_host_t* /*host*/) { return nullptr; }
  virtual std::uint32_t tail_samples() const { return 0; }

  // ---- framework services ----
  const clap_host_t* host() const { return host_; }
  const clap_plugin_t* clap_plugin() const { return &clap_; }
  const ParamTable& params() const { return table_; }
  ParamSetter& setter() { return *setter_; }
  TaskRunner& tasks() { return tasks_; }
  bool is_active() const { return active_.load(std::memory_order_acquire); }
  bool was_activated() const { return activated_once_; }
  const Activation& activation() const { return activation_; }
  std::uint32_t selected_config() const { return config_index_; }
  const std::vector<AudioPortConfig>& configs() const { return configs_; }
  // Latency in samples. From initialize(): just stored (the host asks after activation).
  // Otherwise: a change while active asks the host to restart the plug-in. Any thread.
  void report_latency(std::uint32_t samples);
  std::uint32_t latency() const { return latency_.load(std::memory_order_relaxed); }
  // Tells the host the tail length changed (main thread).
  void notify_tail_changed();
  // Keep processing even when the input is quiet.
  void set_keep_alive(bool on) { keep_alive_.store(on, std::memory_order_relaxed); }
  bool offline_requested() const { return offline_next_.load(std::memory_order_relaxed); }
  Editor* editor() const { return editor_.get(); }
  // Save/load as the host would call them (also used by tests).
  bool save_state(const clap_ostream_t* stream);
  bool load_state(const clap_istream_t* stream);
  // The longest saved text a load accepts; a longer one is refused unread (main thread).
  void set_state_length_cap(std::uint64_t bytes) { state_cap_ = bytes; }
  std::uint64_t state_length_cap() const { return state_cap_; }
  // Bytes the "fields" entries of a saved text may take (each entry counted as its key and
  // value literals plus a ':' and a ','), so that a save stays within the load cap with every
  // parameter at its widest value text. A plug-in that rewrites field texts on load keeps what
  // it stores within this, so every block it saves loads again.
  std::uint64_t state_field_budget() const;
  StateRecord make_state_record();
  bool apply_state_record(StateRecord record);
  // Version written into saved states (the descriptor's version by default).
  virtual std::string state_version() const;

  // ---- used by the CLAP glue ----
  void attach(const clap_plugin_descriptor_t* desc);  // fills the clap_plugin_t
  static PluginBase* from(const clap_plugin_t* p);
  const clap_plugin_descriptor_t* descriptor() const { return desc_; }

 private:
  friend struct ProcessBlock;
  friend struct Glue;

  bool do_init();
  bool do_activate(double sr, std::uint32_t min_frames, std::uint32_t max_frames);
  void do_deactivate();
  clap_process_status do_process(const clap_process_t* p);
  void apply_param_event(const clap_event_header_t* ev);
  void drain_queued(const clap_output_events_t* out, std::uint32_t time);
  bool select_config(clap_id id);
  const void* host_ext(const char* id) const;
  void reactivate_after_load();

  const clap_host_t* host_;
  clap_plugin_t clap_{};
  const clap_plugin_descriptor_t* desc_ = nullptr;
  std::vector<AudioPortConfig> configs_;
  std::uint32_t config_index_ = 0;
  ParamTable table_;
  ParamEventQueue queue_;
  std::unique_ptr<ParamSetter> setter_;
  TaskRunner tasks_;
  std::mutex object_mutex_;  // held by activation changes; process only try-locks it
  bool initialised_ = false;
  std::atomic<bool> active_{false};
  bool activated_once_ = false;
  bool processing_ = false;
  Activation activation_;
  std::atomic<std::uint32_t> latency_{0};
  std::atomic<bool> in_initialize_{false};
  std::atomic<bool> keep_alive_{false};
  std::atomic<bool> offline_next_{false};
  std::unique_ptr<Editor> editor_;
  std::uint64_t state_cap_ = kDefaultMaxStateText;
  std::optional<clap_id> timer_id_;
  // process scratch, sized at activation
  std::vector<AudioBus> in_buses_, out_buses_;
  std::vector<float*> in_ptrs_, out_ptrs_;
  const clap_output_events_t* current_out_ = nullptr;
};

}  // namespace ctclap
