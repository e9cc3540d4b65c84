// One created and initialised plug-in with its own Host: its extensions, ports and
// parameters, activation, audio buffers per declared port, process calls and state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/clap-host/clap_ext.h"
#include "tools/clap-host/event_list.h"
#include "tools/clap-host/host.h"
#include "tools/clap-host/library.h"

namespace clihost {

// Plug-in facts the commands show and use.

struct PortInfo {
  clap_id id = CLAP_INVALID_ID;
  std::string name;
  uint32_t flags = 0;
  uint32_t channels = 0;
  std::string type;
  clap_id in_place_pair = CLAP_INVALID_ID;
};

struct PortConfig {
  clap_id id = CLAP_INVALID_ID;
  std::string name;
  uint32_t input_port_count = 0;
  uint32_t output_port_count = 0;
  bool has_main_input = false;
  uint32_t main_input_channels = 0;
  bool has_main_output = false;
  uint32_t main_output_channels = 0;
  bool ports_known = false;  // inputs/outputs below were read from the plug-in
  std::vector<PortInfo> inputs;
  std::vector<PortInfo> outputs;
};

struct NotePortInfo {
  clap_id id = CLAP_INVALID_ID;
  std::string name;
  uint32_t supported_dialects = 0;
  uint32_t preferred_dialect = 0;
};

struct ParamInfo {
  clap_id id = CLAP_INVALID_ID;
  uint32_t flags = 0;
  void* cookie = nullptr;
  std::string name;
  std::string module;
  double min = 0.0;
  double max = 0.0;
  double def = 0.0;
};

struct ParamChange {
  clap_id id = CLAP_INVALID_ID;
  double value = 0.0;
};

class Instance {
 public:
  static std::expected<std::unique_ptr<Instance>, std::string> create(const Library& library,
                                                                      const std::string& plugin_id,
                                                                      std::string host_name = "clap-host");
  ~Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  const clap_plugin_t* plugin() const { return plugin_; }
  Host& host() { return *host_; }
  const clap_plugin_descriptor_t* descriptor() const { return plugin_->desc; }

  // Extensions; null when the plug-in does not offer one.
  const clap_plugin_params_t* params = nullptr;
  const clap_plugin_state_t* state = nullptr;
  const clap_plugin_audio_ports_t* audio_ports = nullptr;
  const abi::plugin_audio_ports_config* ports_config = nullptr;
  const abi::plugin_audio_ports_config_info* ports_config_info = nullptr;
  const clap_plugin_note_ports_t* note_ports = nullptr;
  const clap_plugin_latency_t* latency_ext = nullptr;
  const abi::plugin_tail* tail_ext = nullptr;
  const abi::plugin_render* render = nullptr;
  const clap_plugin_gui_t* gui = nullptr;
  const clap_plugin_timer_support_t* timer_support = nullptr;
  const abi::plugin_thread_pool* thread_pool = nullptr;
  std::vector<std::string> extension_names() const;  // the known ones the plug-in offers

  // Ports.
  std::vector<PortInfo> ports(bool input) const;
  std::vector<NotePortInfo> notes(bool input) const;
  // Every configuration; learning the ports of each may select it in turn, after which
  // the configuration that was current (or the first) is selected again.
  std::vector<PortConfig> port_configs();
  std::expected<void, std::string> select_config(const std::string& name_or_id);

  // Parameters.
  std::vector<ParamInfo> param_infos() const;
  std::optional<double> param_value(clap_id id) const;
  std::optional<std::string> value_to_text(clap_id id, double value) const;
  std::optional<double> text_to_value(clap_id id, const std::string& text) const;
  // Hands parameter changes to the plug-in through flush (inactive or not processing).
  // The plug-in's own output events land in `out` when given.
  void flush(const std::vector<ParamChange>& changes, EventList* out = nullptr);

  // Life cycle.
  std::expected<void, std::string> activate(double rate, uint32_t min_frames, uint32_t max_frames);
  void deactivate();
  bool start_processing();
  void stop_processing();
  void reset();
  bool active() const { return active_; }
  bool processing() const { return processing_; }
  double sample_rate() const { return rate_; }
  uint32_t max_frames() const { return max_frames_; }
  uint32_t latency() const;  // 0 without the extension
  uint32_t tail() const;     // 0 without the extension
  bool set_offline(bool offline);
  // Main-thread housekeeping after a call into the plug-in: runs requested callbacks and
  // due timers, and honours a restart request by deactivating and activating again with
  // the same settings. Returns an error when the re-activation is refused.
  std::expected<void, std::string> handle_requests();

  // Audio buffers, one per port declared at activation, every channel max_frames long.
  std::vector<std::vector<std::vector<float>>>& inputs() { return in_audio_; }
  std::vector<std::vector<std::vector<float>>>& outputs() { return out_audio_; }
  const std::vector<PortInfo>& active_inputs() const { return in_ports_; }
  const std::vector<PortInfo>& active_outputs() const { return out_ports_; }
  // Index of the main port (flag IS_MAIN, else the first), or -1 when there is none.
  int main_input() const;
  int main_output() const;

  // One process call over `frames` samples of the buffers; clears every output first,
  // starts processing when needed, advances steady time. Output events land in
  // `out_events` (cleared first).
  clap_process_status process(uint32_t frames, const EventList& in_events, EventList& out_events,
                              const clap_event_transport_t* transport = nullptr);
  int64_t steady_time() const { return steady_time_; }
  // Hands the plug-in only the first `inputs` / `outputs` port buffers in process calls,
  // as hosts do that leave a sidechain or extra outputs unconnected. SIZE_MAX: all.
  void connect_ports(std::size_t inputs, std::size_t outputs) {
    connected_in_ = inputs;
    connected_out_ = outputs;
  }

  // State.
  std::expected<std::vector<std::uint8_t>, std::string> save_state();
  std::expected<void, std::string> load_state(std::span<const std::uint8_t> data, std::size_t max_chunk = SIZE_MAX);

 private:
  Instance() = default;
  void build_buffers();

  std::unique_ptr<Host> host_;
  const clap_plugin_t* plugin_ = nullptr;
  bool active_ = false;
  bool processing_ = false;
  double rate_ = 0.0;
  uint32_t max_frames_ = 0;
  int64_t steady_time_ = 0;
  std::size_t connected_in_ = SIZE_MAX;
  std::size_t connected_out_ = SIZE_MAX;
  std::vector<PortInfo> in_ports_;
  std::vector<PortInfo> out_ports_;
  std::vector<std::vector<std::vector<float>>> in_audio_;
  std::vector<std::vector<std::vector<float>>> out_audio_;
  std::vector<std::vector<float*>> in_ptrs_;
  std::vector<std::vector<float*>> out_ptrs_;
  std::vector<clap_audio_buffer_t> in_bufs_;
  std::vector<clap_audio_buffer_t> out_bufs_;
};

}  // namespace clihost
