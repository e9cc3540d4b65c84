#include "tools/clap-host/host.h"

#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/core.h>

namespace clihost {

namespace {

// Limits that keep a misbehaving plug-in from making us allocate without bound.
constexpr uint32_t kMaxPorts = 256;
constexpr uint32_t kMaxChannels = 64;
constexpr uint32_t kMaxParams = 1u << 20;
constexpr uint32_t kMaxEventBytes = 1u << 16;

thread_local bool t_in_audio = false;

// Copies a fixed-size, possibly unterminated char array from the plug-in.
template <std::size_t N>
std::string fixed_text(const char (&chars)[N]) {
  const auto* end = static_cast<const char*>(std::memchr(chars, 0, N));
  return std::string(chars, end ? static_cast<std::size_t>(end - chars) : N);
}

std::string safe_text(const char* s) { return s ? std::string(s) : std::string(); }

}  // namespace

// ---------------------------------------------------------------------------
// Library

std::expected<std::unique_ptr<Library>, std::string> Library::open(const std::string& path) {
  std::unique_ptr<Library> lib(new Library());
  lib->path_ = path;
  dlerror();
  lib->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!lib->handle_) {
    const char* err = dlerror();
    return std::unexpected(fmt::format("cannot load {}: {}", path, err ? err : "unknown error"));
  }
  const auto* entry = static_cast<const clap_plugin_entry_t*>(dlsym(lib->handle_, "clap_entry"));
  if (!entry) return std::unexpected(fmt::format("{} has no clap_entry symbol", path));
  if (!clap_version_is_compatible(entry->clap_version))
    return std::unexpected(fmt::format("{} declares incompatible CLAP version {}.{}.{}", path,
                                       entry->clap_version.major, entry->clap_version.minor,
                                       entry->clap_version.revision));
  if (!entry->init || !entry->get_factory)
    return std::unexpected(fmt::format("{}: clap_entry lacks init or get_factory", path));
  lib->entry_ = entry;
  if (!entry->init(path.c_str())) return std::unexpected(fmt::format("{}: clap_entry.init failed", path));
  lib->entry_initialised_ = true;
  lib->factory_ = static_cast<const clap_plugin_factory_t*>(entry->get_factory(CLAP_PLUGIN_FACTORY_ID));
  if (!lib->factory_) return std::unexpected(fmt::format("{}: no plug-in factory", path));
  if (!lib->factory_->get_plugin_count || !lib->factory_->get_plugin_descriptor || !lib->factory_->create_plugin)
    return std::unexpected(fmt::format("{}: plug-in factory is incomplete", path));
  return lib;
}

Library::~Library() {
  if (entry_initialised_ && entry_ && entry_->deinit) entry_->deinit();
  if (handle_) dlclose(handle_);
}

std::vector<const clap_plugin_descriptor_t*> Library::descriptors() const {
  std::vector<const clap_plugin_descriptor_t*> out;
  if (!factory_) return out;
  const uint32_t n = std::min<uint32_t>(factory_->get_plugin_count(factory_), 4096);
  for (uint32_t i = 0; i < n; ++i) {
    const auto* d = factory_->get_plugin_descriptor(factory_, i);
    if (d && d->id) out.push_back(d);
  }
  return out;
}

std::expected<std::string, std::string> Library::resolve_id(const std::string& wanted) const {
  const auto descs = descriptors();
  if (descs.empty()) return std::unexpected(fmt::format("{} offers no plug-ins", path_));
  if (wanted.empty()) return std::string(descs.front()->id);
  for (const auto* d : descs)
    if (wanted == d->id) return wanted;
  std::string known;
  for (const auto* d : descs) known += fmt::format("{}{}", known.empty() ? "" : ", ", d->id);
  return std::unexpected(fmt::format("no plug-in with id \"{}\" in {} (offers: {})", wanted, path_, known));
}

// ---------------------------------------------------------------------------
// Host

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
  static uint32_t CLAP_ABI note_dialects(const clap_host_t*) {
    return CLAP_NOTE_DIALECT_CLAP | CLAP_NOTE_DIALECT_MIDI | CLAP_NOTE_DIALECT_MIDI_MPE | CLAP_NOTE_DIALECT_MIDI2;
  }
  // gui
  static void CLAP_ABI gui_hints_changed(const clap_host_t*) {}
  static bool CLAP_ABI gui_request_resize(const clap_host_t* h, uint32_t w, uint32_t hh) {
    auto* s = Host::self(h);
    if (!s) return false;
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
  static constexpr clap_host_note_ports_t note_ports_ext{&note_dialects, &ports_rescan};
  static constexpr clap_host_gui_t gui_ext{&gui_hints_changed, &gui_request_resize, &gui_request_show,
                                           &gui_request_hide, &gui_closed};
  static constexpr clap_host_timer_support_t timer_ext{&register_timer, &unregister_timer};
  static constexpr abi::host_thread_pool pool_ext{&pool_request_exec};
};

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

bool Host::is_main_thread() const { return !t_in_audio && std::this_thread::get_id() == main_thread_; }
bool Host::is_audio_thread() const { return t_in_audio; }

Host::AudioScope::AudioScope() { t_in_audio = true; }
Host::AudioScope::~AudioScope() { t_in_audio = false; }

void Host::log(int32_t severity, const char* msg) {
  const std::string text = safe_text(msg);
  {
    std::lock_guard lock(mutex_);
    if (log_.size() < 10000) log_.push_back({severity, text});
  }
  // Printing from the audio thread would be a host fault; those lines wait in the log.
  if (severity >= print_severity && !t_in_audio) {
    static constexpr const char* names[] = {"debug", "info", "warning", "error", "fatal", "host misbehaving",
                                            "plug-in misbehaving"};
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
  return static_cast<int>(
      std::count_if(log_.begin(), log_.end(), [](const LogLine& l) { return l.severity == abi::log_host_misbehaving; }));
}

bool Host::register_timer(uint32_t period_ms, clap_id* id) {
  std::lock_guard lock(mutex_);
  if (timers_.size() >= 256) return false;
  Timer t;
  t.id = next_timer_id_++;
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

std::vector<Timer> Host::timers() const {
  std::lock_guard lock(mutex_);
  return timers_;
}

int Host::pump() {
  if (!plugin_ || in_timer_pump_) return 0;
  in_timer_pump_ = true;
  int calls = 0;
  if (callback_requested.exchange(false) && plugin_->on_main_thread) {
    plugin_->on_main_thread(plugin_);
    ++calls;
  }
  const auto now = std::chrono::steady_clock::now();
  std::vector<clap_id> due;
  {
    std::lock_guard lock(mutex_);
    for (auto& t : timers_)
      if (t.next <= now) {
        due.push_back(t.id);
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
  for (const auto& t : timers()) {
    ts->on_timer(plugin_, t.id);
    ++calls;
  }
  return calls;
}

// ---------------------------------------------------------------------------
// EventList

EventList::EventList() {
  in_.ctx = this;
  in_.size = &EventList::in_size;
  in_.get = &EventList::in_get;
  out_.ctx = this;
  out_.try_push = &EventList::out_push;
  storage_.reserve(4096);
  offsets_.reserve(256);
}

void EventList::clear() {
  storage_.clear();
  offsets_.clear();
}

void EventList::push(const clap_event_header_t* event) {
  if (!event || event->size < sizeof(clap_event_header_t) || event->size > kMaxEventBytes) return;
  const std::size_t words = (event->size + 7) / 8;
  const std::size_t at = storage_.size();
  storage_.resize(at + words, 0);
  std::memcpy(storage_.data() + at, event, event->size);
  // Keep time order; events with equal times keep their arrival order.
  auto pos = offsets_.end();
  const uint32_t time = event->time;
  while (pos != offsets_.begin() &&
         reinterpret_cast<const clap_event_header_t*>(storage_.data() + *(pos - 1))->time > time)
    --pos;
  offsets_.insert(pos, at);
}

void EventList::param_value(uint32_t time, clap_id id, double value, void* cookie) {
  clap_event_param_value_t ev{};
  ev.header.size = sizeof(ev);
  ev.header.time = time;
  ev.header.space_id = CLAP_CORE_EVENT_SPACE_ID;
  ev.header.type = CLAP_EVENT_PARAM_VALUE;
  ev.header.flags = 0;
  ev.param_id = id;
  ev.cookie = cookie;
  ev.note_id = -1;
  ev.port_index = -1;
  ev.channel = -1;
  ev.key = -1;
  ev.value = value;
  push(&ev.header);
}

void EventList::note(uint16_t type, uint32_t time, int16_t key, double velocity, int16_t port) {
  clap_event_note_t ev{};
  ev.header.size = sizeof(ev);
  ev.header.time = time;
  ev.header.space_id = CLAP_CORE_EVENT_SPACE_ID;
  ev.header.type = type;
  ev.note_id = -1;
  ev.port_index = port;
  ev.channel = 0;
  ev.key = key;
  ev.velocity = velocity;
  push(&ev.header);
}

const clap_event_header_t* EventList::at(uint32_t index) const {
  if (index >= offsets_.size()) return nullptr;
  return reinterpret_cast<const clap_event_header_t*>(storage_.data() + offsets_[index]);
}

uint32_t CLAP_ABI EventList::in_size(const clap_input_events_t* list) {
  return list && list->ctx ? static_cast<const EventList*>(list->ctx)->size() : 0;
}

const clap_event_header_t* CLAP_ABI EventList::in_get(const clap_input_events_t* list, uint32_t index) {
  return list && list->ctx ? static_cast<const EventList*>(list->ctx)->at(index) : nullptr;
}

bool CLAP_ABI EventList::out_push(const clap_output_events_t* list, const clap_event_header_t* event) {
  if (!list || !list->ctx || !event) return false;
  if (event->size < sizeof(clap_event_header_t) || event->size > kMaxEventBytes) return false;
  auto* self = static_cast<EventList*>(list->ctx);
  // Output events arrive from the audio thread; the reserve above keeps ordinary blocks
  // from allocating, and a flood simply grows the list (this is a test host).
  self->push(event);
  return true;
}

// ---------------------------------------------------------------------------
// Streams

OutStream::OutStream(std::size_t max_chunk, std::size_t fail_after) : max_chunk_(max_chunk), fail_after_(fail_after) {
  stream_.ctx = this;
  stream_.write = &OutStream::write;
}

int64_t CLAP_ABI OutStream::write(const clap_ostream_t* s, const void* buffer, uint64_t size) {
  if (!s || !s->ctx) return -1;
  auto* self = static_cast<OutStream*>(s->ctx);
  if (size == 0) return 0;
  if (!buffer) return -1;
  if (self->bytes.size() >= self->fail_after_) return -1;
  std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(size, self->max_chunk_));
  n = std::min(n, self->fail_after_ - self->bytes.size());
  if (self->bytes.size() + n > (std::size_t{1} << 31)) return -1;  // 2 GiB of state is a fault
  const auto* p = static_cast<const std::uint8_t*>(buffer);
  self->bytes.insert(self->bytes.end(), p, p + n);
  return static_cast<int64_t>(n);
}

InStream::InStream(std::span<const std::uint8_t> data, std::size_t max_chunk) : data_(data), max_chunk_(max_chunk) {
  stream_.ctx = this;
  stream_.read = &InStream::read;
}

int64_t CLAP_ABI InStream::read(const clap_istream_t* s, void* buffer, uint64_t size) {
  if (!s || !s->ctx) return -1;
  auto* self = static_cast<InStream*>(s->ctx);
  if (size == 0) return 0;
  if (!buffer) return -1;
  const std::size_t left = self->data_.size() - self->pos_;
  const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>({size, self->max_chunk_, left}));
  if (n) std::memcpy(buffer, self->data_.data() + self->pos_, n);
  self->pos_ += n;
  return static_cast<int64_t>(n);
}

// ---------------------------------------------------------------------------
// Instance

std::expected<std::unique_ptr<Instance>, std::string> Instance::create(const Library& library,
                                                                        const std::string& plugin_id,
                                                                        std::string host_name) {
  std::unique_ptr<Instance> inst(new Instance());
  inst->host_ = std::make_unique<Host>(std::move(host_name));
  const auto* f = library.factory();
  if (!f) return std::unexpected(std::string("no plug-in factory"));
  const clap_plugin_t* p = f->create_plugin(f, inst->host_->clap(), plugin_id.c_str());
  if (!p) return std::unexpected(fmt::format("the factory refused to create \"{}\"", plugin_id));
  if (!p->desc || !p->init || !p->destroy || !p->activate || !p->deactivate || !p->process || !p->get_extension) {
    if (p->destroy) p->destroy(p);
    return std::unexpected(fmt::format("\"{}\" returned an incomplete plug-in object", plugin_id));
  }
  inst->host_->attach(p);
  if (!p->init(p)) {
    p->destroy(p);
    inst->host_->attach(nullptr);
    return std::unexpected(fmt::format("\"{}\": init failed", plugin_id));
  }
  inst->plugin_ = p;
  auto ext = [&](const char* id) { return p->get_extension(p, id); };
  inst->params = static_cast<const clap_plugin_params_t*>(ext(CLAP_EXT_PARAMS));
  inst->state = static_cast<const clap_plugin_state_t*>(ext(CLAP_EXT_STATE));
  inst->audio_ports = static_cast<const clap_plugin_audio_ports_t*>(ext(CLAP_EXT_AUDIO_PORTS));
  inst->ports_config = static_cast<const abi::plugin_audio_ports_config*>(ext(abi::ext_audio_ports_config));
  inst->ports_config_info = static_cast<const abi::plugin_audio_ports_config_info*>(ext(abi::ext_audio_ports_config_info));
  if (!inst->ports_config_info)
    inst->ports_config_info =
        static_cast<const abi::plugin_audio_ports_config_info*>(ext(abi::ext_audio_ports_config_info_compat));
  inst->note_ports = static_cast<const clap_plugin_note_ports_t*>(ext(CLAP_EXT_NOTE_PORTS));
  inst->latency_ext = static_cast<const clap_plugin_latency_t*>(ext(CLAP_EXT_LATENCY));
  inst->tail_ext = static_cast<const abi::plugin_tail*>(ext(abi::ext_tail));
  inst->render = static_cast<const abi::plugin_render*>(ext(abi::ext_render));
  inst->gui = static_cast<const clap_plugin_gui_t*>(ext(CLAP_EXT_GUI));
  inst->timer_support = static_cast<const clap_plugin_timer_support_t*>(ext(CLAP_EXT_TIMER_SUPPORT));
  inst->thread_pool = static_cast<const abi::plugin_thread_pool*>(ext(abi::ext_thread_pool));
  // Drop tables whose functions are missing, so callers only null-check the table.
  if (inst->params && (!inst->params->count || !inst->params->get_info || !inst->params->get_value))
    inst->params = nullptr;
  if (inst->state && (!inst->state->save || !inst->state->load)) inst->state = nullptr;
  if (inst->audio_ports && (!inst->audio_ports->count || !inst->audio_ports->get)) inst->audio_ports = nullptr;
  if (inst->ports_config && (!inst->ports_config->count || !inst->ports_config->get || !inst->ports_config->select))
    inst->ports_config = nullptr;
  if (inst->ports_config_info && (!inst->ports_config_info->get)) inst->ports_config_info = nullptr;
  if (inst->note_ports && (!inst->note_ports->count || !inst->note_ports->get)) inst->note_ports = nullptr;
  if (inst->latency_ext && !inst->latency_ext->get) inst->latency_ext = nullptr;
  if (inst->tail_ext && !inst->tail_ext->get) inst->tail_ext = nullptr;
  if (inst->render && !inst->render->set) inst->render = nullptr;
  inst->host_->pump();
  return inst;
}

Instance::~Instance() {
  if (!plugin_) return;
  if (processing_) stop_processing();
  if (active_) deactivate();
  plugin_->destroy(plugin_);
  host_->attach(nullptr);
}

std::vector<std::string> Instance::extension_names() const {
  std::vector<std::string> out;
  auto add = [&](const void* e, const char* name) {
    if (e) out.emplace_back(name);
  };
  add(audio_ports, CLAP_EXT_AUDIO_PORTS);
  add(ports_config, abi::ext_audio_ports_config);
  add(ports_config_info, abi::ext_audio_ports_config_info);
  add(note_ports, CLAP_EXT_NOTE_PORTS);
  add(params, CLAP_EXT_PARAMS);
  add(state, CLAP_EXT_STATE);
  add(latency_ext, CLAP_EXT_LATENCY);
  add(tail_ext, abi::ext_tail);
  add(render, abi::ext_render);
  add(gui, CLAP_EXT_GUI);
  add(timer_support, CLAP_EXT_TIMER_SUPPORT);
  add(thread_pool, abi::ext_thread_pool);
  return out;
}

namespace {
PortInfo port_from(const clap_audio_port_info_t& info) {
  PortInfo p;
  p.id = info.id;
  p.name = fixed_text(info.name);
  p.flags = info.flags;
  p.channels = info.channel_count;
  p.type = safe_text(info.port_type);
  p.in_place_pair = info.in_place_pair;
  return p;
}
}  // namespace

std::vector<PortInfo> Instance::ports(bool input) const {
  std::vector<PortInfo> out;
  if (!audio_ports) return out;
  const uint32_t n = std::min(audio_ports->count(plugin_, input), kMaxPorts);
  for (uint32_t i = 0; i < n; ++i) {
    clap_audio_port_info_t info{};
    info.id = CLAP_INVALID_ID;
    info.in_place_pair = CLAP_INVALID_ID;
    if (!audio_ports->get(plugin_, i, input, &info)) continue;
    out.push_back(port_from(info));
  }
  return out;
}

std::vector<NotePortInfo> Instance::notes(bool input) const {
  std::vector<NotePortInfo> out;
  if (!note_ports) return out;
  const uint32_t n = std::min(note_ports->count(plugin_, input), kMaxPorts);
  for (uint32_t i = 0; i < n; ++i) {
    clap_note_port_info_t info{};
    if (!note_ports->get(plugin_, i, input, &info)) continue;
    out.push_back({info.id, fixed_text(info.name), info.supported_dialects, info.preferred_dialect});
  }
  return out;
}

std::vector<PortConfig> Instance::port_configs() {
  std::vector<PortConfig> out;
  if (!ports_config) return out;
  const uint32_t n = std::min(ports_config->count(plugin_), kMaxPorts);
  for (uint32_t i = 0; i < n; ++i) {
    abi::audio_ports_config c{};
    c.id = CLAP_INVALID_ID;
    if (!ports_config->get(plugin_, i, &c)) continue;
    PortConfig pc;
    pc.id = c.id;
    pc.name = fixed_text(c.name);
    pc.input_port_count = c.input_port_count;
    pc.output_port_count = c.output_port_count;
    pc.has_main_input = c.has_main_input;
    pc.main_input_channels = c.main_input_channel_count;
    pc.has_main_output = c.has_main_output;
    pc.main_output_channels = c.main_output_channel_count;
    out.push_back(std::move(pc));
  }
  clap_id current = CLAP_INVALID_ID;
  if (ports_config_info && ports_config_info->current_config) current = ports_config_info->current_config(plugin_);
  bool selected_other = false;
  for (auto& pc : out) {
    if (ports_config_info) {
      pc.ports_known = true;
      for (int dir = 0; dir < 2; ++dir) {
        const bool input = dir == 0;
        const uint32_t count = std::min(input ? pc.input_port_count : pc.output_port_count, kMaxPorts);
        for (uint32_t k = 0; k < count; ++k) {
          clap_audio_port_info_t info{};
          info.id = CLAP_INVALID_ID;
          info.in_place_pair = CLAP_INVALID_ID;
          if (!ports_config_info->get(plugin_, pc.id, k, input, &info)) {
            pc.ports_known = false;
            continue;
          }
          (input ? pc.inputs : pc.outputs).push_back(port_from(info));
        }
      }
      if (pc.ports_known) continue;
      pc.inputs.clear();
      pc.outputs.clear();
    }
    // Without the info extension the ports of a configuration are only visible by
    // selecting it, which the plug-in allows only while inactive.
    if (!active_ && audio_ports && ports_config->select(plugin_, pc.id)) {
      selected_other = true;
      pc.inputs = ports(true);
      pc.outputs = ports(false);
      pc.ports_known = true;
    }
  }
  if (selected_other && !out.empty()) {
    const clap_id back = current != CLAP_INVALID_ID ? current : out.front().id;
    ports_config->select(plugin_, back);
  }
  host_->pump();
  return out;
}

std::expected<void, std::string> Instance::select_config(const std::string& name_or_id) {
  if (!ports_config) return std::unexpected(std::string("the plug-in offers no audio port configurations"));
  if (active_) return std::unexpected(std::string("a port configuration can only be chosen while inactive"));
  const auto configs = port_configs();
  const PortConfig* chosen = nullptr;
  for (const auto& c : configs)
    if (c.name == name_or_id) {
      chosen = &c;
      break;
    }
  if (!chosen) {
    // A number is the configuration's position in the plug-in's list, counted from 1.
    unsigned pos = 0;
    const auto* b = name_or_id.data();
    const auto* e = b + name_or_id.size();
    const auto r = std::from_chars(b, e, pos);
    if (r.ec == std::errc() && r.ptr == e && pos >= 1 && pos <= configs.size()) chosen = &configs[pos - 1];
  }
  if (!chosen) {
    std::string known;
    for (std::size_t i = 0; i < configs.size(); ++i)
      known += fmt::format("{}{}: \"{}\"", i ? ", " : "", i + 1, configs[i].name);
    return std::unexpected(fmt::format("no port configuration \"{}\" (offers {})", name_or_id, known));
  }
  if (!ports_config->select(plugin_, chosen->id))
    return std::unexpected(fmt::format("the plug-in refused port configuration \"{}\"", chosen->name));
  host_->pump();
  return {};
}

std::vector<ParamInfo> Instance::param_infos() const {
  std::vector<ParamInfo> out;
  if (!params) return out;
  const uint32_t n = std::min(params->count(plugin_), kMaxParams);
  out.reserve(n);
  for (uint32_t i = 0; i < n; ++i) {
    clap_param_info_t info{};
    info.id = CLAP_INVALID_ID;
    if (!params->get_info(plugin_, i, &info)) continue;
    ParamInfo p;
    p.id = info.id;
    p.flags = info.flags;
    p.cookie = info.cookie;
    p.name = fixed_text(info.name);
    p.module = fixed_text(info.module);
    p.min = info.min_value;
    p.max = info.max_value;
    p.def = info.default_value;
    out.push_back(std::move(p));
  }
  return out;
}

std::optional<double> Instance::param_value(clap_id id) const {
  if (!params) return std::nullopt;
  double v = 0.0;
  if (!params->get_value(plugin_, id, &v)) return std::nullopt;
  return v;
}

std::optional<std::string> Instance::value_to_text(clap_id id, double value) const {
  if (!params || !params->value_to_text) return std::nullopt;
  char buf[512];
  std::memset(buf, 0, sizeof buf);
  // The plug-in gets one byte less than we have, so an unterminated answer still ends.
  if (!params->value_to_text(plugin_, id, value, buf, sizeof buf - 1)) return std::nullopt;
  buf[sizeof buf - 1] = 0;
  return std::string(buf);
}

std::optional<double> Instance::text_to_value(clap_id id, const std::string& text) const {
  if (!params || !params->text_to_value) return std::nullopt;
  double v = 0.0;
  if (!params->text_to_value(plugin_, id, text.c_str(), &v)) return std::nullopt;
  return v;
}

void Instance::flush(const std::vector<ParamChange>& changes, EventList* out) {
  if (!params || !params->flush) return;
  EventList in;
  EventList scratch;
  EventList& sink = out ? *out : scratch;
  sink.clear();
  for (const auto& c : changes) in.param_value(0, c.id, c.value);
  if (active_) {
    // While active, flush belongs to the audio thread.
    Host::AudioScope audio;
    params->flush(plugin_, in.input(), sink.output());
  } else {
    params->flush(plugin_, in.input(), sink.output());
  }
  host_->pump();
}

void Instance::build_buffers() {
  in_ports_ = ports(true);
  out_ports_ = ports(false);
  auto build = [&](const std::vector<PortInfo>& ps, std::vector<std::vector<std::vector<float>>>& audio,
                   std::vector<std::vector<float*>>& ptrs, std::vector<clap_audio_buffer_t>& bufs) {
    audio.assign(ps.size(), {});
    ptrs.assign(ps.size(), {});
    bufs.assign(ps.size(), clap_audio_buffer_t{});
    for (std::size_t i = 0; i < ps.size(); ++i) {
      const uint32_t ch = std::min(ps[i].channels, kMaxChannels);
      audio[i].assign(ch, std::vector<float>(std::max<uint32_t>(max_frames_, 1), 0.0f));
      for (auto& c : audio[i]) ptrs[i].push_back(c.data());
      bufs[i].data32 = ptrs[i].empty() ? nullptr : ptrs[i].data();
      bufs[i].data64 = nullptr;
      bufs[i].channel_count = ch;
      bufs[i].latency = 0;
      bufs[i].constant_mask = 0;
    }
  };
  build(in_ports_, in_audio_, in_ptrs_, in_bufs_);
  build(out_ports_, out_audio_, out_ptrs_, out_bufs_);
}

std::expected<void, std::string> Instance::activate(double rate, uint32_t min_frames, uint32_t max_frames) {
  if (active_) deactivate();
  if (max_frames == 0 || min_frames > max_frames)
    return std::unexpected(fmt::format("bad block sizes {}..{}", min_frames, max_frames));
  max_frames_ = max_frames;
  rate_ = rate;
  build_buffers();
  // A port wider than we are willing to allocate would have the plug-in index past the
  // channel pointers we hand it, so such a plug-in is not activated at all.
  for (const auto* list : {&in_ports_, &out_ports_})
    for (const auto& p : *list)
      if (p.channels > kMaxChannels)
        return std::unexpected(fmt::format("port \"{}\" declares {} channels (at most {} supported)", p.name,
                                           p.channels, kMaxChannels));
  if (!plugin_->activate(plugin_, rate, min_frames, max_frames)) {
    host_->pump();
    return std::unexpected(fmt::format("the plug-in refused activation at {} Hz", rate));
  }
  active_ = true;
  steady_time_ = 0;
  host_->restart_requested = false;
  host_->pump();
  return {};
}

void Instance::deactivate() {
  if (!active_) return;
  if (processing_) stop_processing();
  plugin_->deactivate(plugin_);
  active_ = false;
  host_->pump();
}

bool Instance::start_processing() {
  if (!active_) return false;
  if (processing_) return true;
  Host::AudioScope audio;
  processing_ = !plugin_->start_processing || plugin_->start_processing(plugin_);
  return processing_;
}

void Instance::stop_processing() {
  if (!processing_) return;
  {
    Host::AudioScope audio;
    if (plugin_->stop_processing) plugin_->stop_processing(plugin_);
  }
  processing_ = false;
}

void Instance::reset() {
  if (!active_ || !plugin_->reset) return;
  Host::AudioScope audio;
  plugin_->reset(plugin_);
}

uint32_t Instance::latency() const { return latency_ext ? latency_ext->get(plugin_) : 0; }

uint32_t Instance::tail() const { return tail_ext ? tail_ext->get(plugin_) : 0; }

bool Instance::set_offline(bool offline) {
  if (!render) return false;
  return render->set(plugin_, offline ? abi::render_offline : abi::render_realtime);
}

std::expected<void, std::string> Instance::handle_requests() {
  host_->pump();
  if (host_->restart_requested.exchange(false) && active_) {
    const double rate = rate_;
    const uint32_t max = max_frames_;
    deactivate();
    if (auto r = activate(rate, 1, max); !r) return r;
  }
  return {};
}

int Instance::main_input() const {
  for (std::size_t i = 0; i < in_ports_.size(); ++i)
    if (in_ports_[i].flags & CLAP_AUDIO_PORT_IS_MAIN) return static_cast<int>(i);
  return in_ports_.empty() ? -1 : 0;
}

int Instance::main_output() const {
  for (std::size_t i = 0; i < out_ports_.size(); ++i)
    if (out_ports_[i].flags & CLAP_AUDIO_PORT_IS_MAIN) return static_cast<int>(i);
  return out_ports_.empty() ? -1 : 0;
}

clap_process_status Instance::process(uint32_t frames, const EventList& in_events, EventList& out_events,
                                      const clap_event_transport_t* transport) {
  out_events.clear();
  if (!active_ || frames == 0 || frames > max_frames_) return CLAP_PROCESS_ERROR;
  if (!processing_ && !start_processing()) return CLAP_PROCESS_ERROR;
  for (auto& port : out_audio_)
    for (auto& ch : port) std::fill(ch.begin(), ch.begin() + frames, 0.0f);
  clap_process_t p{};
  p.steady_time = steady_time_;
  p.frames_count = frames;
  p.transport = transport;
  p.audio_inputs = in_bufs_.empty() ? nullptr : in_bufs_.data();
  p.audio_outputs = out_bufs_.empty() ? nullptr : out_bufs_.data();
  p.audio_inputs_count = static_cast<uint32_t>(std::min(in_bufs_.size(), connected_in_));
  p.audio_outputs_count = static_cast<uint32_t>(std::min(out_bufs_.size(), connected_out_));
  if (p.audio_inputs_count == 0) p.audio_inputs = nullptr;
  if (p.audio_outputs_count == 0) p.audio_outputs = nullptr;
  p.in_events = in_events.input();
  p.out_events = out_events.output();
  clap_process_status status;
  {
    Host::AudioScope audio;
    status = plugin_->process(plugin_, &p);
  }
  steady_time_ += frames;
  return status;
}

std::expected<std::vector<std::uint8_t>, std::string> Instance::save_state() {
  if (!state) return std::unexpected(std::string("the plug-in has no state extension"));
  OutStream out;
  const bool ok = state->save(plugin_, out.clap());
  host_->pump();
  if (!ok) return std::unexpected(std::string("the plug-in failed to save its state"));
  return std::move(out.bytes);
}

std::expected<void, std::string> Instance::load_state(std::span<const std::uint8_t> data, std::size_t max_chunk) {
  if (!state) return std::unexpected(std::string("the plug-in has no state extension"));
  InStream in(data, max_chunk);
  const bool ok = state->load(plugin_, in.clap());
  if (!ok) {
    host_->pump();
    return std::unexpected(std::string("the plug-in refused the state"));
  }
  return handle_requests();
}

// ---------------------------------------------------------------------------
// Helpers

uint32_t param_id_from_identifier(std::string_view identifier) {
  uint32_t h = 2166136261u;
  for (unsigned char c : identifier) {
    h ^= c;
    h *= 16777619u;
  }
  return h == CLAP_INVALID_ID ? 0xFFFFFFFEu : h;
}

std::expected<ParamInfo, std::string> find_param(const std::vector<ParamInfo>& params, std::string_view key) {
  if (key.empty()) return std::unexpected(std::string("empty parameter name"));
  clap_id id = 0;
  if (key.front() == '#') {
    const auto* b = key.data() + 1;
    const auto* e = key.data() + key.size();
    const auto r = std::from_chars(b, e, id);
    if (b == e || r.ec != std::errc() || r.ptr != e)
      return std::unexpected(fmt::format("\"{}\" is not a parameter id (expected #<decimal>)", key));
  } else {
    id = param_id_from_identifier(key);
  }
  for (const auto& p : params)
    if (p.id == id) return p;
  return std::unexpected(fmt::format("unknown parameter \"{}\" (id {})", key, id));
}

std::expected<ParamChange, std::string> parse_setting(const Instance& inst, const std::vector<ParamInfo>& params,
                                                      std::string_view setting) {
  const auto eq = setting.find('=');
  if (eq == std::string_view::npos)
    return std::unexpected(fmt::format("\"{}\": expected name=value", setting));
  auto p = find_param(params, setting.substr(0, eq));
  if (!p) return std::unexpected(p.error());
  const std::string_view value = setting.substr(eq + 1);
  if (value.starts_with("text:")) {
    const std::string text(value.substr(5));
    const auto v = inst.text_to_value(p->id, text);
    if (!v) return std::unexpected(fmt::format("\"{}\": the plug-in does not understand \"{}\"", p->name, text));
    return ParamChange{p->id, *v};
  }
  const std::string text(value);
  double v = 0.0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
    return std::unexpected(fmt::format("\"{}\": \"{}\" is not a number (use text:... for a display text)", p->name, text));
  if (v < p->min || v > p->max)
    return std::unexpected(fmt::format("\"{}\": {} is outside {} .. {}", p->name, text, p->min, p->max));
  return ParamChange{p->id, v};
}

std::string flag_names(uint32_t f) {
  static constexpr std::pair<uint32_t, const char*> names[] = {
      {CLAP_PARAM_IS_STEPPED, "stepped"},
      {CLAP_PARAM_IS_PERIODIC, "periodic"},
      {CLAP_PARAM_IS_HIDDEN, "hidden"},
      {CLAP_PARAM_IS_READONLY, "readonly"},
      {CLAP_PARAM_IS_BYPASS, "bypass"},
      {CLAP_PARAM_IS_AUTOMATABLE, "automatable"},
      {CLAP_PARAM_IS_AUTOMATABLE_PER_NOTE_ID, "automatable-per-note-id"},
      {CLAP_PARAM_IS_AUTOMATABLE_PER_KEY, "automatable-per-key"},
      {CLAP_PARAM_IS_AUTOMATABLE_PER_CHANNEL, "automatable-per-channel"},
      {CLAP_PARAM_IS_AUTOMATABLE_PER_PORT, "automatable-per-port"},
      {CLAP_PARAM_IS_MODULATABLE, "modulatable"},
      {CLAP_PARAM_IS_MODULATABLE_PER_NOTE_ID, "modulatable-per-note-id"},
      {CLAP_PARAM_IS_MODULATABLE_PER_KEY, "modulatable-per-key"},
      {CLAP_PARAM_IS_MODULATABLE_PER_CHANNEL, "modulatable-per-channel"},
      {CLAP_PARAM_IS_MODULATABLE_PER_PORT, "modulatable-per-port"},
      {CLAP_PARAM_REQUIRES_PROCESS, "requires-process"},
      {abi::param_is_enum, "enum"},
  };
  std::string out;
  uint32_t known = 0;
  for (const auto& [bit, name] : names) {
    known |= bit;
    if (f & bit) out += fmt::format("{}{}", out.empty() ? "" : ",", name);
  }
  if (f & ~known) out += fmt::format("{}0x{:x}", out.empty() ? "" : ",", f & ~known);
  return out;
}

std::string port_flag_names(uint32_t f) {
  static constexpr std::pair<uint32_t, const char*> names[] = {
      {CLAP_AUDIO_PORT_IS_MAIN, "main"},
      {CLAP_AUDIO_PORT_SUPPORTS_64BITS, "supports-64bits"},
      {CLAP_AUDIO_PORT_PREFERS_64BITS, "prefers-64bits"},
      {CLAP_AUDIO_PORT_REQUIRES_COMMON_SAMPLE_SIZE, "requires-common-sample-size"},
  };
  std::string out;
  uint32_t known = 0;
  for (const auto& [bit, name] : names) {
    known |= bit;
    if (f & bit) out += fmt::format("{}{}", out.empty() ? "" : ",", name);
  }
  if (f & ~known) out += fmt::format("{}0x{:x}", out.empty() ? "" : ",", f & ~known);
  return out;
}

std::string dialect_names(uint32_t f) {
  static constexpr std::pair<uint32_t, const char*> names[] = {
      {CLAP_NOTE_DIALECT_CLAP, "clap"},
      {CLAP_NOTE_DIALECT_MIDI, "midi"},
      {CLAP_NOTE_DIALECT_MIDI_MPE, "midi-mpe"},
      {CLAP_NOTE_DIALECT_MIDI2, "midi2"},
  };
  std::string out;
  for (const auto& [bit, name] : names)
    if (f & bit) out += fmt::format("{}{}", out.empty() ? "" : ",", name);
  return out;
}

std::expected<std::vector<std::uint8_t>, std::string> read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::unexpected(fmt::format("cannot open {}: {}", path, std::strerror(errno)));
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return std::unexpected(fmt::format("cannot read {}", path));
  return bytes;
}

std::expected<void, std::string> write_file(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return std::unexpected(fmt::format("cannot write {}: {}", tmp, std::strerror(errno)));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    f.flush();
    if (!f) {
      std::remove(tmp.c_str());
      return std::unexpected(fmt::format("cannot write {}", tmp));
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    const std::string err = std::strerror(errno);
    std::remove(tmp.c_str());
    return std::unexpected(fmt::format("cannot rename {} to {}: {}", tmp, path, err));
  }
  return {};
}

}  // namespace clihost
