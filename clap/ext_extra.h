// CLAP extensions that the system's copy of the ABI headers (CLAP 1.1) lacks, written
// from the public CLAP ABI. Plain C layouts; nothing here may change size or order.
#pragma once

#include <clap/ext/audio-ports.h>
#include <clap/host.h>
#include <clap/plugin.h>
#include <clap/string-sizes.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---- audio-ports-config ----
static const char CLAP_EXT_AUDIO_PORTS_CONFIG[] = "clap.audio-ports-config";
static const char CLAP_EXT_AUDIO_PORTS_CONFIG_INFO[] = "clap.audio-ports-config-info/1";
// The draft id names the same interface as the stable one, and extensions are looked up by exact
// string, so code serving draft hosts has to compare against both.
static const char CLAP_EXT_AUDIO_PORTS_CONFIG_INFO_COMPAT[] = "clap.audio-ports-config-info/draft-0";

// The name is copied into a fixed buffer and must fit with its terminator, while the port types
// are borrowed pointers. The channel count and type of a main port carry meaning only when its
// flag is true.
typedef struct clap_audio_ports_config {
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
} clap_audio_ports_config_t;

// Entries are fetched by index, from 0 up to count, but selected by the id found in the entry; the
// two numbers are not interchangeable.
typedef struct clap_plugin_audio_ports_config {
  uint32_t(CLAP_ABI* count)(const clap_plugin_t* plugin);
  bool(CLAP_ABI* get)(const clap_plugin_t* plugin, uint32_t index, clap_audio_ports_config_t* config);
  bool(CLAP_ABI* select)(const clap_plugin_t* plugin, clap_id config_id);
} clap_plugin_audio_ports_config_t;

// Lets the host inspect the ports of a configuration by id without selecting it first.
typedef struct clap_plugin_audio_ports_config_info {
  clap_id(CLAP_ABI* current_config)(const clap_plugin_t* plugin);
  bool(CLAP_ABI* get)(const clap_plugin_t* plugin, clap_id config_id, uint32_t port_index, bool is_input,
                      clap_audio_port_info_t* info);
} clap_plugin_audio_ports_config_info_t;

typedef struct clap_host_audio_ports_config {
  void(CLAP_ABI* rescan)(const clap_host_t* host);
} clap_host_audio_ports_config_t;

// ---- render ----
static const char CLAP_EXT_RENDER[] = "clap.render";
enum { CLAP_RENDER_REALTIME = 0, CLAP_RENDER_OFFLINE = 1 };
// The mode crosses the ABI as a fixed 32-bit integer, because C leaves the size of an enum to the
// compiler.
typedef int32_t clap_plugin_render_mode;

typedef struct clap_plugin_render {
  bool(CLAP_ABI* has_hard_realtime_requirement)(const clap_plugin_t* plugin);
  bool(CLAP_ABI* set)(const clap_plugin_t* plugin, clap_plugin_render_mode mode);
} clap_plugin_render_t;

// ---- tail ----
static const char CLAP_EXT_TAIL[] = "clap.tail";

// The length is in samples; a value of INT32_MAX or more stands for an endless tail.
typedef struct clap_plugin_tail {
  uint32_t(CLAP_ABI* get)(const clap_plugin_t* plugin);
} clap_plugin_tail_t;

// The host holds on to the tail it read, so the plug-in calls this when the length changes.
typedef struct clap_host_tail {
  void(CLAP_ABI* changed)(const clap_host_t* host);
} clap_host_tail_t;

// ---- log ----
static const char CLAP_EXT_LOG[] = "clap.log";
enum {
  CLAP_LOG_DEBUG = 0,
  CLAP_LOG_INFO = 1,
  CLAP_LOG_WARNING = 2,
  CLAP_LOG_ERROR = 3,
  CLAP_LOG_FATAL = 4,
  CLAP_LOG_HOST_MISBEHAVING = 5,
  CLAP_LOG_PLUGIN_MISBEHAVING = 6,
};
// Fixed at 32 bits for the same reason as the render mode.
typedef int32_t clap_log_severity;

typedef struct clap_host_log {
  void(CLAP_ABI* log)(const clap_host_t* host, clap_log_severity severity, const char* msg);
} clap_host_log_t;

// ---- parameter flag added after 1.1: the stepped values form an enumeration ----
enum { CLAP_PARAM_IS_ENUM_FLAG = 1 << 16 };

#ifdef __cplusplus
}
#endif
