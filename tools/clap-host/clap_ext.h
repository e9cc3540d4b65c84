// CLAP extensions the system copy of the ABI headers predates. Layouts follow the
// published CLAP 1.2 ABI; only what this host calls is declared.
#pragma once

#include <clap/entry.h>
#include <clap/events.h>
#include <clap/ext/audio-ports.h>
#include <clap/ext/gui.h>
#include <clap/ext/latency.h>
#include <clap/ext/note-ports.h>
#include <clap/ext/params.h>
#include <clap/ext/state.h>
#include <clap/ext/thread-check.h>
#include <clap/ext/timer-support.h>
#include <clap/host.h>
#include <clap/plugin-factory.h>
#include <clap/plugin.h>
#include <clap/process.h>
#include <clap/stream.h>

namespace clihost::abi {

inline constexpr const char ext_audio_ports_config[] = "clap.audio-ports-config";
inline constexpr const char ext_audio_ports_config_info[] = "clap.audio-ports-config-info/1";
inline constexpr const char ext_audio_ports_config_info_compat[] = "clap.audio-ports-config-info/draft-0";
inline constexpr const char ext_render[] = "clap.render";
inline constexpr const char ext_tail[] = "clap.tail";
inline constexpr const char ext_log[] = "clap.log";
inline constexpr const char ext_thread_pool[] = "clap.thread-pool";

// Parameter flag added after 1.1: the stepped values are an enumeration.
inline constexpr uint32_t param_is_enum = 1u << 16;

extern "C" {

struct audio_ports_config {
  clap_id id;
  char name[CLAP_NAME_SIZE];
  uint32_t input_port_count;
  uint32_t output_port_count;
  bool has_main_input;
  uint32_t main_input_channel_count;
  const char* main_input_port_type;
  bool has_main_output;
  uint32_t main_output_channel_count;
  const char* main_output_port_type;
};

struct plugin_audio_ports_config {
  uint32_t(CLAP_ABI* count)(const clap_plugin_t* plugin);
  bool(CLAP_ABI* get)(const clap_plugin_t* plugin, uint32_t index, audio_ports_config* config);
  bool(CLAP_ABI* select)(const clap_plugin_t* plugin, clap_id config_id);
};

struct plugin_audio_ports_config_info {
  clap_id(CLAP_ABI* current_config)(const clap_plugin_t* plugin);
  bool(CLAP_ABI* get)(const clap_plugin_t* plugin, clap_id config_id, uint32_t port_index, bool is_input,
                      clap_audio_port_info_t* info);
};

struct host_audio_ports_config {
  void(CLAP_ABI* rescan)(const clap_host_t* host);
};

enum : int32_t { render_realtime = 0, render_offline = 1 };

struct plugin_render {
  bool(CLAP_ABI* has_hard_realtime_requirement)(const clap_plugin_t* plugin);
  bool(CLAP_ABI* set)(const clap_plugin_t* plugin, int32_t mode);
};

struct plugin_tail {
  uint32_t(CLAP_ABI* get)(const clap_plugin_t* plugin);
};

struct host_tail {
  void(CLAP_ABI* changed)(const clap_host_t* host);
};

enum : int32_t {
  log_debug = 0,
  log_info = 1,
  log_warning = 2,
  log_error = 3,
  log_fatal = 4,
  log_host_misbehaving = 5,
  log_plugin_misbehaving = 6,
};

struct host_log {
  void(CLAP_ABI* log)(const clap_host_t* host, int32_t severity, const char* msg);
};

struct plugin_thread_pool {
  void(CLAP_ABI* exec)(const clap_plugin_t* plugin, uint32_t task_index);
};

struct host_thread_pool {
  bool(CLAP_ABI* request_exec)(const clap_host_t* host, uint32_t num_tasks);
};

}  // extern "C"

}  // namespace clihost::abi
