// Host plumbing shared by every clap-host command: loading a .clap file, creating an
// instance with a host object that answers the plug-in's callbacks, the plug-in's
// extensions, activation, audio buffers per declared port, event lists, state streams,
// timers and main-thread callback requests.
//
// Everything here runs on the calling thread, which is the "main thread" for the
// plug-in; process calls are marked as the audio thread for their duration so that
// the thread-check extension answers as a real host would.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "tools/clap-host/clap_ext.h"

namespace clihost {

// ---------------------------------------------------------------------------
// Library: one loaded .clap file with its entry initialised.

class Library {
 public:
  static std::expected<std::unique_ptr<Library>, std::string> open(const std::string& path);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  const std::string& path() const { return path_; }
  const clap_plugin_entry_t* entry() const { return entry_; }
  const clap_plugin_factory_t* factory() const { return factory_; }
  std::vector<const clap_plugin_descriptor_t*> descriptors() const;

  // The plug-in id to create: `wanted` when it names one of the descriptors exactly,
  // the first descriptor when `wanted` is empty, an error message otherwise.
  std::expected<std::string, std::string> resolve_id(const std::string& wanted) const;

 private:
  Library() = default;
  std::string path_;
  void* handle_ = nullptr;
  const clap_plugin_entry_t* entry_ = nullptr;
  const clap_plugin_factory_t* factory_ = nullptr;
  bool entry_initialised_ = false;
};

// ---------------------------------------------------------------------------
// Host: the clap_host_t handed to one plug-in instance and the state its callbacks set.

struct Timer {
  clap_id id = CLAP_INVALID_ID;
  uint32_t period_ms = 0;
  std::chrono::steady_clock::time_point next{};
};

struct LogLine {
  int32_t severity = 0;
  std::string text;
};

class Host {
 public:
  explicit Host(std::string name = "clap-host");
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  const clap_host_t* clap() const { return &host_; }
  void attach(const clap_plugin_t* plugin) { plugin_ = plugin; }
  const clap_plugin_t* plugin() const { return plugin_; }

  // Runs the main-thread work the plug-in asked for: its on_main_thread callback when
  // requested and every timer that is due. Returns how many calls were made.
  int pump();
  // Fires every registered timer now, whatever its period (for frame-driven tools).
  int fire_timers();
  std::vector<Timer> timers() const;

  // Thread roles as the thread-check extension reports them.
  bool is_main_thread() const;
  bool is_audio_thread() const;
  class AudioScope {
   public:
    AudioScope();
    ~AudioScope();
    AudioScope(const AudioScope&) = delete;
    AudioScope& operator=(const AudioScope&) = delete;
  };

  // Requests and notifications raised by the plug-in.
  std::atomic<bool> restart_requested{false};
  std::atomic<bool> process_requested{false};
  std::atomic<bool> callback_requested{false};
  std::atomic<bool> latency_changed{false};
  std::atomic<bool> tail_changed{false};
  std::atomic<bool> params_rescanned{false};
  std::atomic<bool> params_flush_requested{false};
  std::atomic<bool> state_dirty{false};
  std::atomic<bool> ports_rescanned{false};
  std::atomic<int> gui_resize_requests{0};
  std::atomic<bool> gui_closed{false};

  // Log messages at or above this severity are printed to stderr as they arrive.
  int32_t print_severity = abi::log_warning;
  std::vector<LogLine> log_lines() const;
  int misbehaviour_reports() const;  // plug-in said the host misbehaved

  // Hooks for tools that show the editor; defaults refuse a resize.
  std::function<bool(uint32_t, uint32_t)> on_request_resize;

 private:
  static const void* CLAP_ABI get_extension(const clap_host_t* h, const char* id);
  static void CLAP_ABI request_restart(const clap_host_t* h);
  static void CLAP_ABI request_process(const clap_host_t* h);
  static void CLAP_ABI request_callback(const clap_host_t* h);
  static Host* self(const clap_host_t* h);

  void log(int32_t severity, const char* msg);
  bool register_timer(uint32_t period_ms, clap_id* id);
  bool unregister_timer(clap_id id);

  std::string name_;
  clap_host_t host_{};
  const clap_plugin_t* plugin_ = nullptr;
  std::thread::id main_thread_;

  mutable std::mutex mutex_;  // guards the log and the timer list
  std::vector<LogLine> log_;
  std::vector<Timer> timers_;
  clap_id next_timer_id_ = 1;
  bool in_timer_pump_ = false;

  friend struct HostTables;  // the extension tables in host.cpp
};

// ---------------------------------------------------------------------------
// Event lists for process and flush.

class EventList {
 public:
  EventList();
  EventList(const EventList&) = delete;
  EventList& operator=(const EventList&) = delete;

  void clear();
  void push(const clap_event_header_t* event);  // copied; kept ordered by time
  void param_value(uint32_t time, clap_id id, double value, void* cookie = nullptr);
  void note(uint16_t type, uint32_t time, int16_t key, double velocity, int16_t port = 0);
  uint32_t size() const { return static_cast<uint32_t>(offsets_.size()); }
  const clap_event_header_t* at(uint32_t index) const;

  const clap_input_events_t* input() const { return &in_; }
  const clap_output_events_t* output() const { return &out_; }

 private:
  static uint32_t CLAP_ABI in_size(const clap_input_events_t* list);
  static const clap_event_header_t* CLAP_ABI in_get(const clap_input_events_t* list, uint32_t index);
  static bool CLAP_ABI out_push(const clap_output_events_t* list, const clap_event_header_t* event);

  std::vector<std::uint64_t> storage_;  // 8-byte aligned event bytes
  std::vector<std::size_t> offsets_;    // in 8-byte words
  clap_input_events_t in_{};
  clap_output_events_t out_{};
};

// ---------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------
// Streams for the state extension.

// Collects everything written; `max_chunk` makes it accept at most that many bytes per
// call, `fail_after` makes it refuse once that many bytes were taken.
class OutStream {
 public:
  explicit OutStream(std::size_t max_chunk = SIZE_MAX, std::size_t fail_after = SIZE_MAX);
  const clap_ostream_t* clap() const { return &stream_; }
  std::vector<std::uint8_t> bytes;

 private:
  static int64_t CLAP_ABI write(const clap_ostream_t* s, const void* buffer, uint64_t size);
  std::size_t max_chunk_;
  std::size_t fail_after_;
  clap_ostream_t stream_{};
};

// Serves `data`; `max_chunk` hands out at most that many bytes per read (short reads).
class InStream {
 public:
  explicit InStream(std::span<const std::uint8_t> data, std::size_t max_chunk = SIZE_MAX);
  const clap_istream_t* clap() const { return &stream_; }
  std::size_t consumed() const { return pos_; }

 private:
  static int64_t CLAP_ABI read(const clap_istream_t* s, void* buffer, uint64_t size);
  std::span<const std::uint8_t> data_;
  std::size_t max_chunk_;
  std::size_t pos_ = 0;
  clap_istream_t stream_{};
};

// ---------------------------------------------------------------------------
// Instance: one created and initialised plug-in with its own Host.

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
  std::expected<void, std::string> load_state(std::span<const std::uint8_t> data,
                                              std::size_t max_chunk = SIZE_MAX);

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

// ---------------------------------------------------------------------------
// Small helpers shared by the commands.

// The CLAP id our plug-ins give a parameter identifier (FNV-1a, 32 bit, never the
// invalid id).
uint32_t param_id_from_identifier(std::string_view identifier);

// Finds the parameter a command-line key names: "#123" is a CLAP id in decimal,
// anything else an identifier text whose hash is the id.
std::expected<ParamInfo, std::string> find_param(const std::vector<ParamInfo>& params, std::string_view key);

// Parses "key=value" / "key=text:..." into a change for `inst`.
std::expected<ParamChange, std::string> parse_setting(const Instance& inst, const std::vector<ParamInfo>& params,
                                                      std::string_view setting);

std::string flag_names(uint32_t param_flags);
std::string port_flag_names(uint32_t port_flags);
std::string dialect_names(uint32_t dialects);

std::expected<std::vector<std::uint8_t>, std::string> read_file(const std::string& path);
std::expected<void, std::string> write_file(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace clihost
