// The clap_host_t handed to one plug-in instance: it answers the plug-in's callbacks,
// offers the host extensions, keeps the plug-in's log, timers and main-thread callback
// requests, and records what the plug-in asked for.
//
// Everything here runs on the calling thread, which is the "main thread" for the
// plug-in; process calls are marked as the audio thread for their duration so that
// the thread-check extension answers as a real host would.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/clap-host/clap_ext.h"

namespace clihost {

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

}  // namespace clihost
