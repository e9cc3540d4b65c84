/*
 * Turns the C callbacks a plug-in makes into state on a Host object, and drives the plug-in's own
 * callbacks in return. The constructor fills a clap_host_t whose host_data points back at the
 * Host, so each static callback can find its instance through self(). Requests and notifications
 * raise atomic flags for the tool to read; pump() clears callback_requested, and nothing here
 * resets the others. attach() has to supply the plug-in before pump(), fire_timers() or the thread
 * pool can do anything. One mutex covers the log and the timer list, and it is released before any
 * call into the plug-in.
 */
#include "tools/clap-host/host.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "tools/clap-host/abi_text.h"

namespace clihost {

namespace {

// Thread-local, so marking one thread as audio leaves the answers given on other threads
// unchanged.
thread_local bool t_in_audio = false;

}  // namespace

// Must stay in clihost rather than the unnamed namespace: Host befriends clihost::HostTables, and
// these functions use its private members. The tables are constant and shared by all Host objects;
// anything per instance is reached through the clap_host_t argument.
struct HostTables {
  // log
  static void CLAP_ABI log(const clap_host_t* h, int32_t severity, const char* msg) {
    if (auto* s = Host::self(h)) s->log(severity, msg);
  }
  // thread-check
  static bool CLAP_ABI is_main(const clap_host_t* h) {
    auto* s = Host::self(h);
    return s && s->is_main_thread();
  }
  static bool CLAP_ABI is_audio(const clap_host_t* h) {
    auto* s = Host::self(h);
    return s && s->is_audio_thread();
  }
  // params
  static void CLAP_ABI params_rescan(const clap_host_t* h, clap_param_rescan_flags) {
    if (auto* s = Host::self(h)) s->params_rescanned = true;
  }
  static void CLAP_ABI params_clear(const clap_host_t*, clap_id, clap_param_clear_flags) {}
  static void CLAP_ABI params_request_flush(const clap_host_t* h) {
    if (auto* s = Host::self(h)) s->params_flush_requested = true;
  }
  // state
  static void CLAP_ABI mark_dirty(const clap_host_t* h) {
    if (auto* s = Host::self(h)) s->state_dirty = true;
  }
  // latency
  static void CLAP_ABI latency_changed(const clap_host_t* h) {
    if (auto* s = Host::self(h)) s->latency_changed = true;
  }
  // tail
  static void CLAP_ABI tail_changed(const clap_host_t* h) {
    if (auto* s = Host::self(h)) s->tail_changed = true;
  }
  // audio ports / configs / note ports
  static bool CLAP_ABI ports_flag_supported(const clap_host_t*, uint32_t) { return true; }
  static void CLAP_ABI ports_rescan(const clap_host_t* h, uint32_t) {
    if (auto* s = Host::self(h)) s->ports_rescanned = true;
  }
  static void CLAP_ABI configs_rescan(const clap_host_t* h) {
    if (auto* s = Host::self(h)) s->ports_rescanned = true;
  }
  // The result is a bit mask, so the plug-in may pick any of these four dialects for its note
  // ports.
  static uint32_t CLAP_ABI note_dialects(const clap_host_t*) {
    return CLAP_NOTE_DIALECT_CLAP | CLAP_NOTE_DIALECT_MIDI | CLAP_NOTE_DIALECT_MIDI_MPE | CLAP_NOTE_DIALECT_MIDI2;
  }
  // gui
  static void CLAP_ABI gui_hints_changed(const clap_host_t*) {}
  static bool CLAP_ABI gui_request_resize(const clap_host_t* h, uint32_t w, uint32_t hh) {
    auto* s = Host::self(h);
    if (!s) return false;
    // Counted before the hook decides, so refused requests are included in the total.
    ++s->gui_resize_requests;
    return s->on_request_resize ? s->on_request_resize(w, hh) : false;
  }
  static bool CLAP_ABI gui_request_show(const clap_host_t*) { return false; }
  static bool CLAP_ABI gui_request_hide(const clap_host_t*) { return false; }
  static void CLAP_ABI gui_closed(const clap_host_t* h, bool) {
    if (auto* s = Host::self(h)) s->gui_closed = true;
  }
  // timers
  static bool CLAP_ABI register_timer(const clap_host_t* h, uint32_t period_ms, clap_id* id) {
    auto* s = Host::self(h);
    return s && id && s->register_timer(period_ms, id);
  }
  static bool CLAP_ABI unregister_timer(const clap_host_t* h, clap_id id) {
    auto* s = Host::self(h);
    return s && s->unregister_timer(id);
  }
  // thread pool: the tasks run one after another on the calling thread
  static bool CLAP_ABI pool_request_exec(const clap_host_t* h, uint32_t num_tasks) {
    // Returning true tells the plug-in that the tasks have run, so it may use their results at
    // once. False means none ran and it has to do the work itself. With num_tasks 3, exec gets
    // indices 0, 1 and 2 in order, under the caller's current thread role; with 0 the call
    // succeeds without running anything.
    auto* s = Host::self(h);
    if (!s || !s->plugin_ || !s->plugin_->get_extension) return false;
    const auto* pool =
        static_cast<const abi::plugin_thread_pool*>(s->plugin_->get_extension(s->plugin_, abi::ext_thread_pool));
    if (!pool || !pool->exec) return false;
    for (uint32_t i = 0; i < num_tasks; ++i) pool->exec(s->plugin_, i);
    return true;
  }

  static constexpr abi::host_log log_ext{&log};
  static constexpr clap_host_thread_check_t thread_check_ext{&is_main, &is_audio};
  static constexpr clap_host_params_t params_ext{&params_rescan, &params_clear, &params_request_flush};
  static constexpr clap_host_state_t state_ext{&mark_dirty};
  static constexpr clap_host_latency_t latency_ext{&latency_changed};
  static constexpr abi::host_tail tail_ext{&tail_changed};
  static constexpr clap_host_audio_ports_t ports_ext{&ports_flag_supported, &ports_rescan};
  static constexpr abi::host_audio_ports_config configs_ext{&configs_rescan};
  // Note ports reuse the audio ports' rescan function, so ports_rescanned doesn't tell which of
  // the two changed.
  static constexpr clap_host_note_ports_t note_ports_ext{&note_dialects, &ports_rescan};
  static constexpr clap_host_gui_t gui_ext{&gui_hints_changed, &gui_request_resize, &gui_request_show,
                                           &gui_request_hide, &gui_closed};
  static constexpr clap_host_timer_support_t timer_ext{&register_timer, &unregister_timer};
  static constexpr abi::host_thread_pool pool_ext{&pool_request_exec};
};

// The thread that constructs the Host becomes the main thread for its whole life. The plug-in sees
// raw pointers to this object and to name_'s buffer, so the Host must outlive the plug-in's use of
// it and name_ must not be changed.
Host::Host(std::string name) : name_(std::move(name)), main_thread_(std::this_thread::get_id()) {
  host_.clap_version = CLAP_VERSION;
  host_.host_data = this;
  host_.name = name_.c_str();
  host_.vendor = "CT tools";
  host_.url = "";
  host_.version = "1.0.0";
  host_.get_extension = &Host::get_extension;
  host_.request_restart = &Host::request_restart;
  host_.request_process = &Host::request_process;
  host_.request_callback = &Host::request_callback;
}

Host* Host::self(const clap_host_t* h) { return h ? static_cast<Host*>(h->host_data) : nullptr; }

const void* CLAP_ABI Host::get_extension(const clap_host_t* h, const char* id) {
  if (!self(h) || !id) return nullptr;
  // Compares the text of the id, since the plug-in's string has a different address from the
  // host's constant. An unknown id yields null, which is how CLAP says an extension is
  // unsupported.
  const std::string_view e(id);
  if (e == abi::ext_log) return &HostTables::log_ext;
  if (e == CLAP_EXT_THREAD_CHECK) return &HostTables::thread_check_ext;
  if (e == CLAP_EXT_PARAMS) return &HostTables::params_ext;
  if (e == CLAP_EXT_STATE) return &HostTables::state_ext;
  if (e == CLAP_EXT_LATENCY) return &HostTables::latency_ext;
  if (e == abi::ext_tail) return &HostTables::tail_ext;
  if (e == CLAP_EXT_AUDIO_PORTS) return &HostTables::ports_ext;
  if (e == abi::ext_audio_ports_config) return &HostTables::configs_ext;
  if (e == CLAP_EXT_NOTE_PORTS) return &HostTables::note_ports_ext;
  if (e == CLAP_EXT_GUI) return &HostTables::gui_ext;
  if (e == CLAP_EXT_TIMER_SUPPORT) return &HostTables::timer_ext;
  if (e == abi::ext_thread_pool) return &HostTables::pool_ext;
  return nullptr;
}

void CLAP_ABI Host::request_restart(const clap_host_t* h) {
  if (auto* s = self(h)) s->restart_requested = true;
}
void CLAP_ABI Host::request_process(const clap_host_t* h) {
  if (auto* s = self(h)) s->process_requested = true;
}
void CLAP_ABI Host::request_callback(const clap_host_t* h) {
  if (auto* s = self(h)) s->callback_requested = true;
}

// The two roles exclude each other: inside an AudioScope even the constructing thread stops being
// main. Another thread with no scope is neither.
bool Host::is_main_thread() const { return !t_in_audio && std::this_thread::get_id() == main_thread_; }
bool Host::is_audio_thread() const { return t_in_audio; }

Host::AudioScope::AudioScope() { t_in_audio = true; }
Host::AudioScope::~AudioScope() { t_in_audio = false; }

void Host::log(int32_t severity, const char* msg) {
  const std::string text = safe_text(msg);
  {
    std::lock_guard lock(mutex_);
    // The cap bounds memory if a plug-in logs endlessly. Later lines are left out of log_lines()
    // and misbehaviour_reports(), but can still be printed below.
    if (log_.size() < 10000) log_.push_back({severity, text});
  }
  // Printing from the audio thread would be a host fault; those lines wait in the log.
  if (severity >= print_severity && !t_in_audio) {
    static constexpr const char* names[] = {
        "debug", "info", "warning", "error", "fatal", "host misbehaving", "plug-in misbehaving"};
    // The range check guards the array index: severity 2 prints "warning", while 9 or -1 falls
    // back to "log".
    const char* name = severity >= 0 && severity <= 6 ? names[severity] : "log";
    std::fprintf(stderr, "[plug-in %s] %s\n", name, text.c_str());
  }
}

std::vector<LogLine> Host::log_lines() const {
  std::lock_guard lock(mutex_);
  return log_;
}

int Host::misbehaviour_reports() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(log_.begin(), log_.end(),
                                        [](const LogLine& l) { return l.severity == abi::log_host_misbehaving; }));
}

bool Host::register_timer(uint32_t period_ms, clap_id* id) {
  std::lock_guard lock(mutex_);
  // A refusal at 256 timers leaves *id unwritten.
  if (timers_.size() >= 256) return false;
  Timer t;
  // Ids count upwards and are not handed back on unregistering, so a stale id doesn't match a
  // newer timer.
  t.id = next_timer_id_++;
  // A period of 0 becomes 1 ms, so the next due time always moves forward.
  t.period_ms = std::max<uint32_t>(period_ms, 1);
  t.next = std::chrono::steady_clock::now() + std::chrono::milliseconds(t.period_ms);
  timers_.push_back(t);
  *id = t.id;
  return true;
}

bool Host::unregister_timer(clap_id id) {
  std::lock_guard lock(mutex_);
  const auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; });
  if (it == timers_.end()) return false;
  timers_.erase(it);
  return true;
}

// Returns a copy, so callers can walk it without the lock while callbacks change the real list.
std::vector<Timer> Host::timers() const {
  std::lock_guard lock(mutex_);
  return timers_;
}

int Host::pump() {
  // The flag stops a plug-in callback that leads back into pump() from nesting; the inner call
  // returns 0.
  if (!plugin_ || in_timer_pump_) return 0;
  in_timer_pump_ = true;
  int calls = 0;
  // Cleared before the call, so a request made from inside on_main_thread survives until the next
  // pump.
  if (callback_requested.exchange(false) && plugin_->on_main_thread) {
    plugin_->on_main_thread(plugin_);
    ++calls;
  }
  const auto now = std::chrono::steady_clock::now();
  std::vector<clap_id> due;
  {
    // Due ids are only collected here and called after unlocking. on_timer may register or
    // unregister timers, which takes this same non-recursive mutex and would deadlock.
    std::lock_guard lock(mutex_);
    for (auto& t : timers_)
      if (t.next <= now) {
        due.push_back(t.id);
        // Counts from now, not from the missed due time, so late ticks merge: a 10 ms timer pumped
        // 35 ms late fires once and is next due 10 ms from now.
        t.next = now + std::chrono::milliseconds(t.period_ms);
      }
  }
  if (!due.empty() && plugin_->get_extension) {
    const auto* ts =
        static_cast<const clap_plugin_timer_support_t*>(plugin_->get_extension(plugin_, CLAP_EXT_TIMER_SUPPORT));
    if (ts && ts->on_timer)
      for (clap_id id : due) {
        // An earlier timer callback may have unregistered this one.
        bool live = false;
        {
          std::lock_guard lock(mutex_);
          live = std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == id; });
        }
        if (!live) continue;
        ts->on_timer(plugin_, id);
        ++calls;
      }
  }
  in_timer_pump_ = false;
  return calls;
}

int Host::fire_timers() {
  if (!plugin_ || !plugin_->get_extension) return 0;
  const auto* ts =
      static_cast<const clap_plugin_timer_support_t*>(plugin_->get_extension(plugin_, CLAP_EXT_TIMER_SUPPORT));
  if (!ts || !ts->on_timer) return 0;
  int calls = 0;
  // Walks a snapshot, so a timer registered by a callback waits for the next call. Due times are
  // not moved, so pump() keeps its own schedule.
  for (const auto& t : timers()) {
    ts->on_timer(plugin_, t.id);
    ++calls;
  }
  return calls;
}

}  // namespace clihost
