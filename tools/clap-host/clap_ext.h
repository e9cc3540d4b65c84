// CLAP extensions the system copy of the ABI headers predates. Those our plug-ins implement are
// declared once, in clap/ext_extra.h (plain C declarations from the published ABI; the host
// still links nothing of the framework); the rest follow the published CLAP 1.2 ABI here.
#pragma once

#include "clap/ext_extra.h"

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

// The extensions both sides of a call must name alike: a plug-in defines its functions with the
// ABI's own C types, and a call through a pointer to a function of another type (a copy of the
// struct under another name) is undefined, even with the same layout.
using audio_ports_config = ::clap_audio_ports_config_t;
using plugin_audio_ports_config = ::clap_plugin_audio_ports_config_t;
using plugin_audio_ports_config_info = ::clap_plugin_audio_ports_config_info_t;
using host_audio_ports_config = ::clap_host_audio_ports_config_t;
using plugin_render = ::clap_plugin_render_t;
using plugin_tail = ::clap_plugin_tail_t;
using host_tail = ::clap_host_tail_t;
using host_log = ::clap_host_log_t;

enum : int32_t { render_realtime = CLAP_RENDER_REALTIME, render_offline = CLAP_RENDER_OFFLINE };

enum : int32_t {
  log_debug = CLAP_LOG_DEBUG,
  log_info = CLAP_LOG_INFO,
  log_warning = CLAP_LOG_WARNING,
  log_error = CLAP_LOG_ERROR,
  log_fatal = CLAP_LOG_FATAL,
  log_host_misbehaving = CLAP_LOG_HOST_MISBEHAVING,
  log_plugin_misbehaving = CLAP_LOG_PLUGIN_MISBEHAVING,
};

extern "C" {

struct plugin_thread_pool {
  void(CLAP_ABI* exec)(const clap_plugin_t* plugin, uint32_t task_index);
};

struct host_thread_pool {
  bool(CLAP_ABI* request_exec)(const clap_host_t* host, uint32_t num_tasks);
};

}  // extern "C"

}  // namespace clihost::abi
