/*
 * Connects a product class to a CLAP host: the host calls C function tables, Glue turns each call
 * into one on the PluginBase behind plugin_data, and PluginBase drives the product's virtual
 * hooks. Initialisation builds the parameter table and port configurations once, activation sizes
 * the audio buses, and each process call cuts the host's block into stretches between parameter
 * changes. The main and audio threads meet at object_mutex_, which the main thread waits for and
 * the audio thread only tries, and at the atomic flags. Editor changes travel through queue_ and
 * leave as output events from process or flush.
 */
#include "clap/plugin_base.h"

#include "records/json.h"

#include "clap/ext_extra.h"
#include "clap/logging.h"
#include "clap/sample_clean.h"

#include <clap/ext/audio-ports.h>
#include <clap/ext/gui.h>
#include <clap/ext/latency.h>
#include <clap/ext/note-ports.h>
#include <clap/ext/params.h>
#include <clap/ext/state.h>
#include <clap/ext/timer-support.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ctclap {

namespace {

// Copies UTF-8 text into a fixed host buffer, cutting at a character boundary.
void copy_text(char* dst, std::size_t size, std::string_view src) {
  // A zero size must return here, since size - 1 below would wrap round to a huge count.
  if (dst == nullptr || size == 0) return;
  // One byte is kept for the terminator. src[n] is the first byte left out: if it is a UTF-8
  // continuation byte, the cut would split a character, so n moves back to where that character
  // starts. With size 3 and the bytes 61 C3 A9, n starts at 2, sees A9, drops to 1, and "a" is
  // copied. When the whole text fits, n equals src.size() and the loop must not look at src[n].
  std::size_t n = std::min(src.size(), size - 1);
  while (n > 0 && n < src.size() && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80) --n;
  std::memcpy(dst, src.data(), n);
  dst[n] = '\0';
}

// CLAP has named port types for mono and stereo here; other widths give null, so the host has only
// the channel count to go by.
const char* port_type(std::uint32_t channels) {
  if (channels == 1) return CLAP_PORT_MONO;
  if (channels == 2) return CLAP_PORT_STEREO;
  return nullptr;
}

}  // namespace

// The product's own name wins; otherwise one is built from the channel counts. A mono main input
// with a stereo main output and one aux port gives "Mono > Stereo + 1 aux", while equal widths on
// both sides give the word just once.
std::string AudioPortConfig::display_name() const {
  if (!name.empty()) return name;
  auto word = [](std::uint32_t channels) -> std::string {
    if (channels == 1) return "Mono";
    if (channels == 2) return "Stereo";
    return std::to_string(channels) + " channels";
  };
  std::string out;
  if (main_in && main_out) {
    out = main_in->channels == main_out->channels ? word(main_out->channels)
                                                  : word(main_in->channels) + " > " + word(main_out->channels);
  } else if (main_out) {
    out = word(main_out->channels) + " out";
  } else if (main_in) {
    out = word(main_in->channels) + " in";
  } else {
    out = "No main ports";
  }
  const std::size_t aux = aux_in.size() + aux_out.size();
  if (aux > 0) out += " + " + std::to_string(aux) + " aux";
  return out;
}

// Host port numbers put the main port first and the aux ports after it. With a main port, i = 2
// becomes aux[1]; without one, i = 0 is already aux[0]. A number past the end gives null, which
// callers use as the range check.
const AudioPortSpec* AudioPortConfig::port(bool is_input, std::uint32_t i) const {
  const auto& main = is_input ? main_in : main_out;
  const auto& aux = is_input ? aux_in : aux_out;
  if (main) {
    if (i == 0) return &*main;
    --i;
  }
  return i < aux.size() ? &aux[i] : nullptr;
}

// ---------------------------------------------------------------- ProcessBlock

bool ProcessBlock::is_param_event(const clap_event_header_t* ev) {
  // Event type numbers mean something only within their space, so the space is compared before the
  // type. Null gives false, which lets callers pass whatever the host's list returned and then
  // hand a true result straight to apply_param_event.
  return ev != nullptr && ev->space_id == CLAP_CORE_EVENT_SPACE_ID &&
         (ev->type == CLAP_EVENT_PARAM_VALUE || ev->type == CLAP_EVENT_PARAM_MOD);
}

// The index counts through the host's whole list, as event_begin and event_end do. The event comes
// back as the host wrote it, so its time is relative to the whole block and not to this stretch.
const clap_event_header_t* ProcessBlock::event(std::uint32_t i) const {
  if (host_process == nullptr || host_process->in_events == nullptr) return nullptr;
  return host_process->in_events->get(host_process->in_events, i);
}

// The caller gives times relative to its stretch. The event is copied so that its time can be
// moved without touching the caller's data: time 5 in a stretch with offset 32 goes out as 37, and
// anything past the block is held at its last frame.
bool ProcessBlock::send(const clap_event_header_t* ev) const {
  if (ev == nullptr || host_process == nullptr || host_process->out_events == nullptr) return false;
  // The host wants times relative to its whole block.
  alignas(8) unsigned char buf[256];
  // The size field decides how much is copied, so it must cover at least a header and fit the
  // buffer; larger events are refused with false.
  if (ev->size > sizeof(buf) || ev->size < sizeof(clap_event_header_t)) return false;
  std::memcpy(buf, ev, ev->size);
  auto* h = reinterpret_cast<clap_event_header_t*>(buf);
  h->time = std::min(ev->time + offset, host_process->frames_count > 0 ? host_process->frames_count - 1 : 0);
  return host_process->out_events->try_push(host_process->out_events, h);
}

// Tells the host of a value the product changed by itself during process, without going through
// the editor's queue. A parameter that is not in the table has no host id and is skipped.
void ProcessBlock::send_param_value(const Param& p) const {
  if (plugin == nullptr) return;
  const long i = plugin->table_.index_of(&p);
  if (i < 0) return;
  clap_event_param_value_t ev{};
  ev.header.size = sizeof(ev);
  ev.header.time = 0;  // the start of this stretch: send() makes it block-relative
  ev.header.space_id = CLAP_CORE_EVENT_SPACE_ID;
  ev.header.type = CLAP_EVENT_PARAM_VALUE;
  ev.header.flags = 0;
  ev.param_id = plugin->table_.clap_id_at(static_cast<std::size_t>(i));
  ev.cookie = const_cast<Param*>(&p);
  // In CLAP, -1 is the wildcard: the value holds for the parameter as a whole, not for one note,
  // port, channel or key.
  ev.note_id = -1;
  ev.port_index = -1;
  ev.channel = -1;
  ev.key = -1;
  ev.value = p.host_value();
  send(&ev.header);
}

// ---------------------------------------------------------------- PluginBase

PluginBase::PluginBase(const clap_host_t* host) : host_(host) {
  // The setter keeps references to table_ and queue_. The table is still empty at this point, but
  // do_init assigns into the same object, so the setter sees the filled table without being
  // rebuilt. The callback asks the host for a flush so that queued events get out even while no
  // audio is being processed.
  setter_ = std::make_unique<ParamSetter>(table_, queue_, [this] {
    auto* hp = static_cast<const clap_host_params_t*>(host_ext(CLAP_EXT_PARAMS));
    if (hp != nullptr && hp->request_flush != nullptr) hp->request_flush(host_);
  });
}

// The derived product is already gone when this runs, which is why Glue::destroy stops the tasks
// earlier. On that route stop() is called twice, so it has to accept a second call.
PluginBase::~PluginBase() { tasks_.stop(); }

std::string PluginBase::state_version() const {
  return desc_ != nullptr && desc_->version != nullptr ? desc_->version : "";
}

// Looks the extension up afresh at each use and gives null when the host lacks it. Callers also
// check the function pointer they need before calling it.
const void* PluginBase::host_ext(const char* id) const {
  if (host_ == nullptr || host_->get_extension == nullptr) return nullptr;
  return host_->get_extension(host_, id);
}

bool PluginBase::do_init() {
  if (initialised_) return true;  // a second init must not rebuild what the host already saw
  configs_ = audio_port_configs();
  // Activation and the port callbacks index configs_ with config_index_, so at least one entry is
  // required before init may succeed. initialised_ is still false here, so a later init runs all
  // steps again.
  if (configs_.empty()) {
    log_error("{}: no audio port configuration", desc_ ? desc_->id : "?");
    return false;
  }
  table_ = ParamTable(param_map());
  // A collision is logged but does not fail init. The table keeps the first row under a shared id,
  // so host events for that id reach the first row and the later one is found only by position or
  // object. ParamTable has already dropped rows without an object, so a report with an empty
  // second name means an empty identifier.
  for (const auto& c : find_id_collisions(table_.rows())) {
    log_error("parameter id collision: '{}' and '{}' ({:08x})", c.first, c.second, c.id);
  }
  initialised_ = true;
  return true;
}

// Runs in a fixed order: check the rate, settle the frame limits, prepare the smoothers, let the
// product initialize, size the buses, then open the gate for process. If initialize fails or
// throws a standard exception, active_ stays false and the previous activation_ is left as it was.
bool PluginBase::do_activate(double sr, std::uint32_t min_frames, std::uint32_t max_frames) {
  if (active_.load()) return false;
  if (!std::isfinite(sr) || !accepts_sample_rate(sr)) {
    log_warning("activation refused: sample rate {}", sr);
    return false;
  }
  // A maximum of 0 is replaced by 4096, or by the minimum if that is larger. This has to come
  // before the clamp, which needs an upper bound of at least 1: limits of 0 and 0 become 1 and
  // 4096.
  if (max_frames == 0) max_frames = std::max<std::uint32_t>(min_frames, 4096);
  min_frames = std::clamp<std::uint32_t>(min_frames, 1, max_frames);
  Activation a;
  a.sample_rate = sr;
  a.min_frames = min_frames;
  a.max_frames = max_frames;
  a.offline = offline_next_.load();
  a.config_index = config_index_;
  a.config = &configs_[config_index_];

  std::lock_guard lock(object_mutex_);
  for (std::size_t i = 0; i < table_.size(); ++i) {
    if (table_.param(i).kind() == ParamKind::Float) {
      static_cast<FloatParam&>(table_.param(i)).smoother_prepare(static_cast<float>(sr));
    }
  }
  // While this flag is set, report_latency only stores the new number. Without it, a product
  // reporting its latency from initialize would trigger host calls in the middle of activation.
  in_initialize_.store(true);
  bool ok = false;
  try {
    ok = initialize(a);
  } catch (const std::exception& e) { log_error("activation failed: {}", e.what()); }
  in_initialize_.store(false);
  if (!ok) return false;
  const auto* cfg = a.config;
  // All storage that do_process binds buffers to is sized here, so the audio thread does not have
  // to grow it. The pointer arrays hold the declared channels of all ports in a row: a stereo main
  // input and a mono aux input need three entries, 0 and 1 for the first bus and 2 for the second.
  in_buses_.assign(cfg->input_count(), AudioBus{});
  out_buses_.assign(cfg->output_count(), AudioBus{});
  std::uint32_t in_ch = 0, out_ch = 0;
  for (std::uint32_t i = 0; i < cfg->input_count(); ++i) in_ch += cfg->channels(true, i);
  for (std::uint32_t i = 0; i < cfg->output_count(); ++i) out_ch += cfg->channels(false, i);
  in_ptrs_.assign(in_ch, nullptr);
  out_ptrs_.assign(out_ch, nullptr);
  activation_ = a;
  activated_once_ = true;
  // active_ is set before reset(), but object_mutex_ is still held, so a process call arriving in
  // between fails its try-lock and outputs silence instead of running a product that has not been
  // reset.
  active_.store(true, std::memory_order_release);
  reset();
  return true;
}

// Waits for a running process block to finish, because that block holds the same mutex. Does
// nothing on an inactive instance, so a deactivate that follows a failed re-activation does not
// deinitialize the product a second time.
void PluginBase::do_deactivate() {
  if (!active_.load()) return;
  std::lock_guard lock(object_mutex_);
  deinitialize();
  active_.store(false, std::memory_order_release);
}

void PluginBase::report_latency(std::uint32_t samples) {
  // The exchange stores the new value and returns the old one in a single step, so repeating the
  // same latency causes no host call. Inside initialize the value is just kept: the host reads it
  // through latency_get, and a state load compares it afterwards.
  const std::uint32_t old = latency_.exchange(samples);
  if (old == samples || in_initialize_.load()) return;
  if (active_.load()) {
    // CLAP lets latency change only while deactivated: ask the host to restart us.
    if (host_ != nullptr && host_->request_restart != nullptr) host_->request_restart(host_);
  } else if (auto* hl = static_cast<const clap_host_latency_t*>(host_ext(CLAP_EXT_LATENCY));
             hl != nullptr && hl->changed != nullptr) {
    hl->changed(host_);
  }
}

void PluginBase::notify_tail_changed() {
  if (auto* ht = static_cast<const clap_host_tail_t*>(host_ext(CLAP_EXT_TAIL));
      ht != nullptr && ht->changed != nullptr) {
    ht->changed(host_);
  }
}

// Expects a non-null event that is_param_event has accepted. The size is checked before the cast,
// since a header alone does not prove that the larger structure follows. Unknown ids and values
// that are not finite are ignored, which keeps NaN out of the parameters. The lookup goes by id
// and does not use the cookie.
void PluginBase::apply_param_event(const clap_event_header_t* ev) {
  if (ev->type == CLAP_EVENT_PARAM_VALUE) {
    if (ev->size < sizeof(clap_event_param_value_t)) return;
    const auto* pv = reinterpret_cast<const clap_event_param_value_t*>(ev);
    const long i = table_.index_of(pv->param_id);
    if (i < 0 || !std::isfinite(pv->value)) return;
    table_.param(static_cast<std::size_t>(i)).set_host_value(pv->value);
  } else if (ev->type == CLAP_EVENT_PARAM_MOD) {
    if (ev->size < sizeof(clap_event_param_mod_t)) return;
    const auto* pm = reinterpret_cast<const clap_event_param_mod_t*>(ev);
    const long i = table_.index_of(pm->param_id);
    if (i < 0 || !std::isfinite(pm->amount)) return;
    table_.param(static_cast<std::size_t>(i)).set_host_modulation(pm->amount);
  }
}

// The consumer side of the editor's queue, called from process and flush. Without an output list
// the queue is still emptied, so old events do not pile up until it is full. A Value event carries
// the number captured when it was queued, so a drag reaches the host as its sequence of steps and
// not as repeats of the latest value.
void PluginBase::drain_queued(const clap_output_events_t* out, std::uint32_t time) {
  QueuedParamEvent e;
  while (queue_.pop(e)) {
    if (out == nullptr || out->try_push == nullptr || e.index >= table_.size()) continue;
    const clap_id id = table_.clap_id_at(e.index);
    if (e.type == QueuedParamEvent::Type::Value) {
      clap_event_param_value_t ev{};
      ev.header = {sizeof(ev), time, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_PARAM_VALUE, 0};
      ev.param_id = id;
      ev.cookie = &table_.param(e.index);
      ev.note_id = -1;
      ev.port_index = -1;
      ev.channel = -1;
      ev.key = -1;
      ev.value = e.host_value;
      out->try_push(out, &ev.header);
    } else {
      clap_event_param_gesture_t ev{};
      const std::uint16_t type =
          e.type == QueuedParamEvent::Type::Begin ? CLAP_EVENT_PARAM_GESTURE_BEGIN : CLAP_EVENT_PARAM_GESTURE_END;
      ev.header = {sizeof(ev), time, CLAP_CORE_EVENT_SPACE_ID, type, 0};
      ev.param_id = id;
      out->try_push(out, &ev.header);
    }
  }
}

// Handles one host block while holding object_mutex_ throughout: sends queued editor events, binds
// buffers, then alternates between applying parameter events and running the product on the frames
// up to the next one. This gives parameter changes their exact frame without the product having to
// split its own loop.
clap_process_status PluginBase::do_process(const clap_process_t* p) {
  if (p == nullptr) return CLAP_PROCESS_ERROR;
  const std::uint32_t frames = p->frames_count;
  auto zero_outputs = [&] {
    for (std::uint32_t o = 0; o < p->audio_outputs_count && p->audio_outputs != nullptr; ++o) {
      const auto& b = p->audio_outputs[o];
      for (std::uint32_t c = 0; c < b.channel_count && b.data32 != nullptr; ++c) {
        if (b.data32[c] != nullptr) std::memset(b.data32[c], 0, sizeof(float) * frames);
      }
    }
  };
  // The audio thread must not wait, so the lock is only tried. Once taken it lasts for the whole
  // block, which makes deactivation and re-activation wait for the block to end.
  std::unique_lock lock(object_mutex_, std::try_to_lock);
  if (!lock.owns_lock() || !active_.load(std::memory_order_acquire)) {
    // A state load is re-activating the instance: this block is silence.
    zero_outputs();
    return CLAP_PROCESS_CONTINUE;
  }
  // The editor's changes happened before this block: they go out first, at time 0, so
  // the product's own events of the block that follow stay in time order.
  drain_queued(p->out_events, 0);
  // Uses the configuration that was activated, since the bus and pointer arrays were sized for
  // that one.
  const auto& cfg = configs_[activation_.config_index];
  // Attach the host's buffers to our declared ports; anything missing counts as absent.
  auto bind = [](std::vector<AudioBus>& buses, std::vector<float*>& ptrs, const clap_audio_buffer_t* host,
                 std::uint32_t host_count, const AudioPortConfig& c, bool is_input, std::uint32_t max_frames) {
    std::uint32_t at = 0;
    (void)max_frames;
    for (std::uint32_t i = 0; i < buses.size(); ++i) {
      const std::uint32_t declared = c.channels(is_input, i);
      std::uint32_t n = 0;
      // The product sees at most the channels it declared and at most those the host supplied. The
      // slot position still advances by the declared count: with 2 declared and 1 supplied, the
      // bus reports 1 channel and the next bus starts at slot 2, matching the layout made in
      // do_activate.
      if (host != nullptr && i < host_count && host[i].data32 != nullptr) n = std::min(declared, host[i].channel_count);
      buses[i].channels = ptrs.data() + at;
      buses[i].channel_count = n;
      at += declared;
    }
  };
  bind(in_buses_, in_ptrs_, p->audio_inputs, p->audio_inputs_count, cfg, true, frames);
  bind(out_buses_, out_ptrs_, p->audio_outputs, p->audio_outputs_count, cfg, false, frames);
  // Moves the channel pointers to the start of a stretch, so the product always indexes its
  // samples from 0. The host arrays can be read without further checks because bind left
  // channel_count at 0 wherever they were missing. A null channel stays null and is not offset.
  auto point_at = [&](std::uint32_t offset) {
    for (std::uint32_t i = 0; i < in_buses_.size(); ++i) {
      auto* ch = const_cast<float**>(in_buses_[i].channels);
      for (std::uint32_t c = 0; c < in_buses_[i].channel_count; ++c) {
        float* base = p->audio_inputs[i].data32[c];
        ch[c] = base != nullptr ? base + offset : nullptr;
      }
    }
    for (std::uint32_t i = 0; i < out_buses_.size(); ++i) {
      auto* ch = const_cast<float**>(out_buses_[i].channels);
      for (std::uint32_t c = 0; c < out_buses_[i].channel_count; ++c) {
        float* base = p->audio_outputs[i].data32[c];
        ch[c] = base != nullptr ? base + offset : nullptr;
      }
    }
  };

  const clap_input_events_t* in = p->in_events;
  const std::uint32_t n_events = (in != nullptr && in->size != nullptr) ? in->size(in) : 0;
  auto ev_at = [&](std::uint32_t i) { return in->get(in, i); };
  // Times are capped at the block length, and a null event counts as lying at the end. Such
  // entries therefore never start a stretch and fall through to the loop after the last one.
  auto ev_time = [&](std::uint32_t i) {
    const auto* e = ev_at(i);
    return e == nullptr ? frames : std::min(e->time, frames);
  };

  ProcessBlock block;
  block.host_process = p;
  block.plugin = this;
  block.inputs = std::span<const AudioBus>(in_buses_.data(), in_buses_.size());
  block.outputs = std::span<const AudioBus>(out_buses_.data(), out_buses_.size());

  clap_process_status status = CLAP_PROCESS_CONTINUE;
  bool bound_finite = true;  // every stretch's product left its bound outputs finite
  std::uint32_t cursor = 0;
  std::uint32_t ei = 0;
  // The body runs at least once, so a block of 0 frames still applies its events: their times are
  // all capped to 0, which equals the cursor, and no stretch is processed.
  do {
    // Taken before the events at the cursor are consumed, so the product also sees those in its
    // range. Take 64 frames with a note at 0, a parameter change at 32 and a note at 40: the first
    // stretch covers frames 0 to 32 with events [0, 1), the second frames 32 to 64 with events [1,
    // 3).
    const std::uint32_t seg_begin_event = ei;
    // Apply the parameter changes that take effect at the cursor.
    while (ei < n_events && ev_time(ei) <= cursor) {
      const auto* e = ev_at(ei);
      if (ProcessBlock::is_param_event(e)) apply_param_event(e);
      ++ei;
    }
    // The stretch runs to the next parameter change (or the block's end).
    std::uint32_t seg_end = frames;
    // Other events do not cut the block; the scan walks over them and they are handed to the
    // product with the stretch. ej ends one past the last event that belongs to it.
    std::uint32_t ej = ei;
    while (ej < n_events) {
      const auto* e = ev_at(ej);
      const std::uint32_t t = ev_time(ej);
      if (t >= frames) break;
      if (ProcessBlock::is_param_event(e)) {
        seg_end = t;
        break;
      }
      ++ej;
    }
    // A host that sends more frames than it promised at activation still gets stretches
    // no longer than the product prepared for.
    if (seg_end - cursor > activation_.max_frames) {
      // Shortening the stretch means giving back events that now lie beyond its end. With a limit
      // of 512, a block of 1024 and a note at 600, ej steps back over the note, and the second
      // stretch, starting at 512, picks it up.
      seg_end = cursor + activation_.max_frames;
      while (ej > ei && ev_time(ej - 1) >= seg_end) --ej;
    }
    if (seg_end > cursor) {
      point_at(cursor);
      block.offset = cursor;
      block.frames = seg_end - cursor;
      block.event_begin = seg_begin_event;
      block.event_end = ej;
      // Cleared before each call, so the product has to vouch for its outputs in every stretch.
      // One stretch that does not is enough to have the whole block scanned below.
      block.outputs_finite = false;
      const clap_process_status s = process(block);
      bound_finite = bound_finite && block.outputs_finite;
      // An error from any stretch sticks for the whole block, though later stretches still run.
      // Otherwise the status of the last stretch is the one returned.
      if (s == CLAP_PROCESS_ERROR)
        status = CLAP_PROCESS_ERROR;
      else if (status != CLAP_PROCESS_ERROR)
        status = s;
    }
    // The event at ej, if it is the parameter change that ended this stretch, is applied at the
    // top of the next pass, when the cursor has reached its time.
    ei = std::max(ei, ej);
    cursor = std::max(cursor, seg_end);
  } while (cursor < frames);
  // Events stamped at or past the end (a host fault) still take effect.
  for (; ei < n_events; ++ei) {
    const auto* e = ev_at(ei);
    if (ProcessBlock::is_param_event(e)) apply_param_event(e);
  }

  // Whatever the product did, the host gets finite samples; channels the product
  // cleaned itself in every stretch are not scanned twice.
  for (std::uint32_t o = 0; o < p->audio_outputs_count && p->audio_outputs != nullptr; ++o) {
    const auto& b = p->audio_outputs[o];
    // Only channels that were bound to the product can be skipped. If the host supplies 4 channels
    // on a port declared with 2, channels 2 and 3 are scanned in any case, as the product never
    // had pointers to them.
    const std::uint32_t clean = bound_finite && o < out_buses_.size() ? out_buses_[o].channel_count : 0;
    for (std::uint32_t c = clean; c < b.channel_count && b.data32 != nullptr; ++c) {
      if (float* d = b.data32[c]) zero_non_finite(d, frames);
    }
  }
  // Both of these statuses would allow the host to stop calling process. While keep_alive_ is set
  // they become a plain continue; errors and the tail status pass through unchanged.
  if (keep_alive_.load(std::memory_order_relaxed) &&
      (status == CLAP_PROCESS_CONTINUE_IF_NOT_QUIET || status == CLAP_PROCESS_SLEEP)) {
    status = CLAP_PROCESS_CONTINUE;
  }
  return status;
}

// Configuration ids are the positions in configs_, as configs_get hands them out. A change is
// refused while active because the buses and the running product are laid out for the activated
// configuration.
bool PluginBase::select_config(clap_id id) {
  if (active_.load() || id >= configs_.size()) return false;
  config_index_ = id;
  return true;
}

// Values are stored in each parameter's own type under its text identifier, not on the host's
// scale or under the hashed id. Two rows with the same identifier share one entry, and the later
// row's value is the one kept.
StateRecord PluginBase::make_state_record() {
  StateRecord r;
  r.version = state_version();
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const auto& e = table_.entry(i);
    switch (e.param->kind()) {
      case ParamKind::Float:
        r.params[e.id] = StateValue::of_f32(static_cast<FloatParam*>(e.param)->value());
        break;
      case ParamKind::Int:
        r.params[e.id] = StateValue::of_i32(static_cast<IntParam*>(e.param)->value());
        break;
      case ParamKind::Bool:
        r.params[e.id] = StateValue::of_bool(static_cast<BoolParam*>(e.param)->value());
        break;
    }
  }
  r.fields = serialize_fields();
  return r;
}

// Tells how many bytes the persisted fields may take so that the whole record stays within
// state_cap_, the same limit load_state passes to the reader. Parameters are counted at their
// widest, so the answer does not shift as values change.
std::uint64_t PluginBase::state_field_budget() const {
  // The longest value a parameter can be written with: {"f32":} around a float of at most
  // nine digits with sign, point and exponent ("-1.00000005e-38"), or an i32, or a switch.
  constexpr std::uint64_t kWidestValue = std::string_view("{\"f32\":-1.00000005e-38}").size() + 1;
  std::uint64_t fixed = std::string_view("{\"version\":,\"params\":{},\"fields\":{}}").size() +
                        ct::records::string_literal_size(state_version());
  // Each row costs its quoted identifier, one byte for the colon, 23 for the widest value and one
  // for the comma, so 25 bytes on top of the identifier.
  for (std::size_t i = 0; i < table_.size(); ++i) {
    fixed += ct::records::string_literal_size(table_.entry(i).id) + 1 + kWidestValue;
  }
  // The comparison comes first because the subtraction is unsigned: a parameter set that alone
  // exceeds the cap must give 0, not a huge budget.
  return state_cap_ > fixed ? state_cap_ - fixed : 0;
}

bool PluginBase::save_state(const clap_ostream_t* stream) {
  try {
    return write_state_block(stream, make_state_record());
  } catch (const std::exception& e) {
    log_error("state save failed: {}", e.what());
    return false;
  }
}

// Sets parameters first, then fields, and only then re-initializes an active product, so that
// initialize sees the complete new state. If filter_state refuses the record, nothing has been
// changed yet. Parameters missing from the record keep their current values, and unknown
// identifiers are passed over.
bool PluginBase::apply_state_record(StateRecord r) {
  if (!filter_state(r)) return false;
  for (const auto& [id, v] : r.params) {
    const long i = table_.index_of(id);
    if (i < 0) continue;
    Param& p = table_.param(static_cast<std::size_t>(i));
    bool set = false;
    // The stored form must match the parameter's kind exactly. An i32 stored for what is now a
    // float parameter is not converted; the parameter keeps its value.
    if (p.kind() == ParamKind::Float && v.form == StateValue::Form::F32 && std::isfinite(v.f32)) {
      static_cast<FloatParam&>(p).set_value(v.f32);
      set = true;
    } else if (p.kind() == ParamKind::Int && v.form == StateValue::Form::I32) {
      static_cast<IntParam&>(p).set_value(v.i32);
      set = true;
    } else if (p.kind() == ParamKind::Bool && v.form == StateValue::Form::Bool) {
      static_cast<BoolParam&>(p).set_value(v.b);
      set = true;
    }
    // A loaded value should take effect at once and not glide from the old one. The smoothers are
    // first prepared in do_activate, so before any activation there is nothing to jump.
    if (set && activated_once_ && p.kind() == ParamKind::Float) { static_cast<FloatParam&>(p).smoother_request_jump(); }
  }
  deserialize_fields(r.fields);
  bool ok = true;
  if (active_.load()) {
    // Read before initialize runs, because report_latency stays silent during it. The comparison
    // further down then makes up for that by asking the host for a restart if the latency has
    // moved.
    const std::uint32_t before = latency_.load();
    std::lock_guard lock(object_mutex_);
    deinitialize();
    // Sample rate, frame limits and configuration are carried over, so the buses still fit and
    // need no resizing. Only the render mode is refreshed.
    Activation a = activation_;
    a.offline = offline_next_.load();
    in_initialize_.store(true);
    try {
      ok = initialize(a);
    } catch (...) { ok = false; }
    in_initialize_.store(false);
    if (ok) {
      activation_ = a;
      reset();
    } else {
      // The old setup was deinitialized and the new one did not start, so the instance must stop
      // counting as active. From here Glue::process returns an error until the host activates it
      // again.
      active_.store(false, std::memory_order_release);
      log_error("re-activation after state load failed");
    }
    if (latency_.load() != before && host_ != nullptr && host_->request_restart != nullptr) {
      host_->request_restart(host_);
    }
  }
  // Runs even if re-activation failed, because the parameter values have changed by then and both
  // the host and the editor would otherwise show old ones.
  if (auto* hp = static_cast<const clap_host_params_t*>(host_ext(CLAP_EXT_PARAMS)); hp != nullptr && hp->rescan) {
    hp->rescan(host_, CLAP_PARAM_RESCAN_VALUES);
  }
  if (editor_) editor_->params_changed();
  return ok;
}

// The record is read in full before any of it is applied, so a refused stream leaves parameters
// and fields as they were.
bool PluginBase::load_state(const clap_istream_t* stream) {
  try {
    auto r = read_state_block(stream, state_cap_);
    if (!r) {
      log_warning("state load refused: {}", r.error());
      return false;
    }
    return apply_state_record(std::move(*r));
  } catch (const std::exception& e) {
    log_error("state load failed: {}", e.what());
    return false;
  }
}

// plugin_data is set in attach(), so this works only on a clap_plugin_t that has been attached.
PluginBase* PluginBase::from(const clap_plugin_t* p) {
  return p != nullptr ? static_cast<PluginBase*>(p->plugin_data) : nullptr;
}

// ---------------------------------------------------------------- CLAP glue

struct Glue {
  static PluginBase* self(const clap_plugin_t* p) { return PluginBase::from(p); }

  // The host calls these functions through a C interface that exceptions must not cross, so
  // standard exceptions are logged and turned into false here.
  static bool init(const clap_plugin_t* p) {
    auto* s = self(p);
    if (s == nullptr) return false;
    try {
      return s->do_init();
    } catch (const std::exception& e) {
      log_error("init failed: {}", e.what());
      return false;
    }
  }
  // The order matters: the editor and its timer go first, then the product is deactivated, then
  // the tasks end, and only then is the object deleted. The clap_plugin_t filled by attach() is a
  // member of that object, so the host's pointer is dead after this call.
  static void destroy(const clap_plugin_t* p) {
    auto* s = self(p);
    if (s == nullptr) return;
    gui_destroy(p);
    if (s->active_.load()) s->do_deactivate();
    // Background tasks may reach into the product: finish them while it still exists.
    s->tasks_.stop();
    delete s;
  }
  static bool activate(const clap_plugin_t* p, double sr, uint32_t mn, uint32_t mx) {
    auto* s = self(p);
    // do_activate indexes configs_ without a check of its own, so an instance whose init has not
    // succeeded must be turned away here.
    if (s == nullptr || s->configs_.empty()) return false;
    try {
      return s->do_activate(sr, mn, mx);
    } catch (const std::exception& e) {
      log_error("activate failed: {}", e.what());
      return false;
    }
  }
  static void deactivate(const clap_plugin_t* p) {
    if (auto* s = self(p)) s->do_deactivate();
  }
  static bool start_processing(const clap_plugin_t* p) {
    auto* s = self(p);
    if (s == nullptr || !s->active_.load()) return false;
    // The product may refuse to start. Remembering its answer lets stop_processing call the
    // product's hook only after a start that succeeded.
    s->processing_ = s->start_processing();
    return s->processing_;
  }
  static void stop_processing(const clap_plugin_t* p) {
    auto* s = self(p);
    if (s == nullptr || !s->processing_) return;
    s->stop_processing();
    s->processing_ = false;
  }
  static void reset(const clap_plugin_t* p) {
    auto* s = self(p);
    if (s == nullptr) return;
    // If the lock is busy the reset is skipped instead of blocking the caller. A state load that
    // re-activates the product holds this lock and does its own reset.
    std::unique_lock lock(s->object_mutex_, std::try_to_lock);
    if (lock.owns_lock() && s->active_.load()) s->reset();
  }
  static clap_process_status process(const clap_plugin_t* p, const clap_process_t* proc) {
    auto* s = self(p);
    if (s == nullptr || !s->active_.load(std::memory_order_acquire)) return CLAP_PROCESS_ERROR;
    return s->do_process(proc);
  }
  static const void* get_extension(const clap_plugin_t* p, const char* id);
  static void on_main_thread(const clap_plugin_t*) {}

  // params
  static uint32_t params_count(const clap_plugin_t* p) {
    auto* s = self(p);
    return s ? static_cast<uint32_t>(s->table_.size()) : 0;
  }
  static bool params_info(const clap_plugin_t* p, uint32_t index, clap_param_info_t* info) {
    auto* s = self(p);
    if (s == nullptr || info == nullptr || index >= s->table_.size()) return false;
    const auto& e = s->table_.entry(index);
    const Param& prm = *e.param;
    std::memset(info, 0, sizeof(*info));
    info->id = s->table_.clap_id_at(index);
    info->cookie = e.param;
    const std::uint32_t f = prm.flags();
    clap_param_info_flags flags = 0;
    if (prm.host_stepped()) flags |= CLAP_PARAM_IS_STEPPED;
    // Automation and modulation are offered or withheld together; there is no separate flag for
    // either.
    if (!(f & kParamNotAutomatable)) flags |= CLAP_PARAM_IS_AUTOMATABLE | CLAP_PARAM_IS_MODULATABLE;
    // A bypass is an on/off switch, so it is marked as stepped even when host_stepped() says no.
    if (f & kParamBypass) flags |= CLAP_PARAM_IS_BYPASS | CLAP_PARAM_IS_STEPPED;
    if (f & kParamHidden) flags |= CLAP_PARAM_IS_HIDDEN;
    if (f & kParamReadOnly) flags |= CLAP_PARAM_IS_READONLY;
    if ((f & kParamEnum) && prm.kind() == ParamKind::Int) flags |= CLAP_PARAM_IS_ENUM_FLAG;
    info->flags = flags;
    copy_text(info->name, sizeof(info->name), prm.name());
    copy_text(info->module, sizeof(info->module), e.group);
    info->min_value = prm.host_min();
    info->max_value = prm.host_max();
    info->default_value = prm.host_default();
    return true;
  }
  static bool params_value(const clap_plugin_t* p, clap_id id, double* value) {
    auto* s = self(p);
    if (s == nullptr || value == nullptr) return false;
    const long i = s->table_.index_of(id);
    if (i < 0) return false;
    *value = s->table_.param(static_cast<std::size_t>(i)).host_value();
    return true;
  }
  static bool params_to_text(const clap_plugin_t* p, clap_id id, double value, char* out, uint32_t size) {
    auto* s = self(p);
    if (s == nullptr || out == nullptr || size == 0) return false;
    const long i = s->table_.index_of(id);
    if (i < 0) return false;
    // Building the text allocates and runs parameter code, so whatever is thrown becomes a plain
    // false to the host.
    try {
      copy_text(out, size, s->table_.param(static_cast<std::size_t>(i)).host_text(value));
      return true;
    } catch (...) { return false; }
  }
  static bool params_from_text(const clap_plugin_t* p, clap_id id, const char* text, double* value) {
    auto* s = self(p);
    if (s == nullptr || text == nullptr || value == nullptr) return false;
    const long i = s->table_.index_of(id);
    if (i < 0) return false;
    try {
      auto v = s->table_.param(static_cast<std::size_t>(i)).host_from_text(text);
      // Text the parameter cannot read gives false and leaves the host's value untouched.
      if (!v) return false;
      *value = *v;
      return true;
    } catch (...) { return false; }
  }
  // Does the parameter work of process when there is no audio block. Event times have no meaning
  // here: everything is applied at once in list order, and queued editor events leave at time 0.
  // It is the other consumer of the queue, so it must not overlap with process.
  static void params_flush(const clap_plugin_t* p, const clap_input_events_t* in, const clap_output_events_t* out) {
    auto* s = self(p);
    if (s == nullptr) return;
    const std::uint32_t n = (in != nullptr && in->size != nullptr) ? in->size(in) : 0;
    for (std::uint32_t i = 0; i < n; ++i) {
      const auto* e = in->get(in, i);
      if (ProcessBlock::is_param_event(e)) s->apply_param_event(e);
    }
    s->drain_queued(out, 0);
  }

  // audio ports
  static const AudioPortConfig* current(const clap_plugin_t* p) {
    auto* s = self(p);
    if (s == nullptr || s->configs_.empty()) return nullptr;
    // Describes the selected configuration, which before activation is the one the next activation
    // will use.
    return &s->configs_[s->config_index_];
  }
  // The port id is its index, and unnamed ports get a name from their role: with a main input, the
  // port at index 1 becomes "Aux Input 1". An undeclared index leaves info zeroed, so callers
  // check with port() first.
  static void fill_port(const AudioPortConfig& c, uint32_t index, bool is_input, clap_audio_port_info_t* info) {
    const AudioPortSpec* declared = c.port(is_input, index);
    std::memset(info, 0, sizeof(*info));
    if (declared == nullptr) return;
    info->id = index;
    const bool main = index == 0 && (is_input ? c.main_in.has_value() : c.main_out.has_value());
    std::string name = declared->name;
    if (name.empty()) {
      if (main) {
        name = is_input ? "Main Input" : "Main Output";
      } else {
        name = (is_input ? "Aux Input " : "Aux Output ") + std::to_string(index);
      }
    }
    copy_text(info->name, sizeof(info->name), name);
    info->flags = main ? CLAP_AUDIO_PORT_IS_MAIN : 0;
    info->channel_count = declared->channels;
    info->port_type = port_type(declared->channels);
    // No input is paired with an output for in-place processing.
    info->in_place_pair = CLAP_INVALID_ID;
  }
  static uint32_t ports_count(const clap_plugin_t* p, bool is_input) {
    const auto* c = current(p);
    if (c == nullptr) return 0;
    return is_input ? c->input_count() : c->output_count();
  }
  static bool ports_get(const clap_plugin_t* p, uint32_t index, bool is_input, clap_audio_port_info_t* info) {
    const auto* c = current(p);
    if (c == nullptr || info == nullptr || c->port(is_input, index) == nullptr) return false;
    fill_port(*c, index, is_input, info);
    return true;
  }

  // audio ports config
  static uint32_t configs_count(const clap_plugin_t* p) {
    auto* s = self(p);
    return s ? static_cast<uint32_t>(s->configs_.size()) : 0;
  }
  static bool configs_get(const clap_plugin_t* p, uint32_t index, clap_audio_ports_config_t* out) {
    auto* s = self(p);
    if (s == nullptr || out == nullptr || index >= s->configs_.size()) return false;
    const auto& c = s->configs_[index];
    std::memset(out, 0, sizeof(*out));
    // The id equals the index, which select_config and config_info_get rely on when they use an id
    // to index configs_.
    out->id = index;
    copy_text(out->name, sizeof(out->name), c.display_name());
    out->input_port_count = c.input_count();
    out->output_port_count = c.output_count();
    out->has_main_input = c.main_in.has_value();
    out->main_input_channel_count = c.main_in ? c.main_in->channels : 0;
    out->main_input_port_type = c.main_in ? port_type(c.main_in->channels) : nullptr;
    out->has_main_output = c.main_out.has_value();
    out->main_output_channel_count = c.main_out ? c.main_out->channels : 0;
    out->main_output_port_type = c.main_out ? port_type(c.main_out->channels) : nullptr;
    return true;
  }
  static bool configs_select(const clap_plugin_t* p, clap_id id) {
    auto* s = self(p);
    return s != nullptr && s->select_config(id);
  }
  static clap_id config_info_current(const clap_plugin_t* p) {
    auto* s = self(p);
    return s ? s->config_index_ : CLAP_INVALID_ID;
  }
  // Lets the host look at the ports of any configuration without selecting it.
  static bool config_info_get(const clap_plugin_t* p, clap_id config_id, uint32_t index, bool is_input,
                              clap_audio_port_info_t* info) {
    auto* s = self(p);
    if (s == nullptr || info == nullptr || config_id >= s->configs_.size()) return false;
    const auto& c = s->configs_[config_id];
    if (c.port(is_input, index) == nullptr) return false;
    fill_port(c, index, is_input, info);
    return true;
  }

  // note ports
  static uint32_t notes_count(const clap_plugin_t* p, bool is_input) {
    auto* s = self(p);
    return s ? static_cast<uint32_t>(s->note_ports(is_input).size()) : 0;
  }
  static bool notes_get(const clap_plugin_t* p, uint32_t index, bool is_input, clap_note_port_info_t* info) {
    auto* s = self(p);
    if (s == nullptr || info == nullptr) return false;
    // note_ports() is asked again on each call, so the index is checked against this very list and
    // not against an earlier count.
    const auto ports = s->note_ports(is_input);
    if (index >= ports.size()) return false;
    std::memset(info, 0, sizeof(*info));
    info->id = index;
    info->supported_dialects = ports[index].dialects;
    info->preferred_dialect = ports[index].preferred;
    copy_text(info->name, sizeof(info->name), ports[index].name);
    return true;
  }

  // state, latency, tail, render
  static bool state_save(const clap_plugin_t* p, const clap_ostream_t* st) {
    auto* s = self(p);
    return s != nullptr && s->save_state(st);
  }
  static bool state_load(const clap_plugin_t* p, const clap_istream_t* st) {
    auto* s = self(p);
    return s != nullptr && s->load_state(st);
  }
  static uint32_t latency_get(const clap_plugin_t* p) {
    auto* s = self(p);
    return s ? s->latency() : 0;
  }
  static uint32_t tail_get(const clap_plugin_t* p) {
    auto* s = self(p);
    return s ? s->tail_samples() : 0;
  }
  static bool render_hard_rt(const clap_plugin_t*) { return false; }
  static bool render_set(const clap_plugin_t* p, clap_plugin_render_mode mode) {
    auto* s = self(p);
    if (s == nullptr || (mode != CLAP_RENDER_REALTIME && mode != CLAP_RENDER_OFFLINE)) return false;
    // Only noted here. An active product keeps its render mode until the next activation or until
    // a state load re-initializes it.
    s->offline_next_.store(mode == CLAP_RENDER_OFFLINE);
    return true;
  }

  // gui
  static bool gui_supported(const clap_plugin_t*, const char* api, bool floating) {
    return api != nullptr && std::strcmp(api, CLAP_WINDOW_API_X11) == 0 && !floating;
  }
  static bool gui_preferred(const clap_plugin_t*, const char** api, bool* floating) {
    if (api != nullptr) *api = CLAP_WINDOW_API_X11;
    if (floating != nullptr) *floating = false;
    return true;
  }
  static bool gui_create(const clap_plugin_t* p, const char* api, bool floating) {
    auto* s = self(p);
    // Only one editor may exist at a time; a second create is refused until gui_destroy has run.
    if (s == nullptr || !gui_supported(p, api, floating) || s->editor_) return false;
    try {
      s->editor_ = s->create_editor(s->host_);
    } catch (const std::exception& e) {
      log_error("editor creation failed: {}", e.what());
      s->editor_.reset();
    }
    if (!s->editor_) return false;
    auto* ts = static_cast<const clap_host_timer_support_t*>(s->host_ext(CLAP_EXT_TIMER_SUPPORT));
    clap_id tid = CLAP_INVALID_ID;
    // The editor asks for a tick every 16 ms. A host without timers, or one that refuses, still
    // gets its editor: timer_id_ simply stays empty and on_timer does nothing.
    if (ts != nullptr && ts->register_timer != nullptr && ts->register_timer(s->host_, 16, &tid)) s->timer_id_ = tid;
    return true;
  }
  // The timer is removed first so that no tick finds a half-destroyed editor. Gestures are closed
  // after the editor is gone, when it can no longer open new ones. Also called from destroy
  // without an editor, in which case the first steps have nothing to do.
  static void gui_destroy(const clap_plugin_t* p) {
    auto* s = self(p);
    if (s == nullptr) return;
    if (s->timer_id_) {
      auto* ts = static_cast<const clap_host_timer_support_t*>(s->host_ext(CLAP_EXT_TIMER_SUPPORT));
      if (ts != nullptr && ts->unregister_timer != nullptr) ts->unregister_timer(s->host_, *s->timer_id_);
      s->timer_id_.reset();
    }
    s->editor_.reset();
    if (s->setter_) s->setter_->end_all();
  }
  // Gives null when no editor is open, which the callbacks below turn into false, so the host may
  // call them in any order.
  static Editor* ed(const clap_plugin_t* p) {
    auto* s = self(p);
    return s ? s->editor_.get() : nullptr;
  }
  static bool gui_set_scale(const clap_plugin_t* p, double scale) {
    auto* e = ed(p);
    // NaN, infinities, zero and negative factors are stopped before they reach the editor's size
    // arithmetic.
    return e != nullptr && std::isfinite(scale) && scale > 0 && e->set_scale(scale);
  }
  static bool gui_get_size(const clap_plugin_t* p, uint32_t* w, uint32_t* h) {
    auto* e = ed(p);
    return e != nullptr && w != nullptr && h != nullptr && e->get_size(w, h);
  }
  static bool gui_can_resize(const clap_plugin_t* p) {
    auto* e = ed(p);
    return e != nullptr && e->can_resize();
  }
  static bool gui_hints(const clap_plugin_t* p, clap_gui_resize_hints_t* h) {
    auto* e = ed(p);
    if (e == nullptr || h == nullptr) return false;
    return e->get_resize_hints(&h->can_resize_horizontally, &h->can_resize_vertically, &h->preserve_aspect_ratio,
                               &h->aspect_ratio_width, &h->aspect_ratio_height);
  }
  static bool gui_adjust(const clap_plugin_t* p, uint32_t* w, uint32_t* h) {
    auto* e = ed(p);
    return e != nullptr && w != nullptr && h != nullptr && e->adjust_size(w, h);
  }
  static bool gui_set_size(const clap_plugin_t* p, uint32_t w, uint32_t h) {
    auto* e = ed(p);
    return e != nullptr && e->set_size(w, h);
  }
  static bool gui_set_parent(const clap_plugin_t* p, const clap_window_t* win) {
    auto* e = ed(p);
    // The window handle is a union, so x11 may be read only after the api name has confirmed that
    // it is the member in use.
    if (e == nullptr || win == nullptr || win->api == nullptr || std::strcmp(win->api, CLAP_WINDOW_API_X11) != 0) {
      return false;
    }
    return e->set_parent(win->x11);
  }
  static bool gui_set_transient(const clap_plugin_t*, const clap_window_t*) { return false; }
  static void gui_suggest_title(const clap_plugin_t*, const char*) {}
  static bool gui_show(const clap_plugin_t* p) {
    auto* e = ed(p);
    return e != nullptr && e->show();
  }
  static bool gui_hide(const clap_plugin_t* p) {
    auto* e = ed(p);
    return e != nullptr && e->hide();
  }
  static void on_timer(const clap_plugin_t* p, clap_id id) {
    auto* s = self(p);
    // Ticks for another id, or ones that arrive after the timer was dropped, are ignored.
    if (s == nullptr || !s->editor_ || !s->timer_id_ || *s->timer_id_ != id) return;
    try {
      s->editor_->on_timer(id);
    } catch (const std::exception& e) { log_error("editor timer failed: {}", e.what()); }
  }
};

namespace {

// The entries are positional and must follow the member order of the CLAP structures. The tables
// are constants with static lifetime because the host keeps the pointers it gets from
// get_extension, and all instances share them: the instance is found through the plugin argument.
const clap_plugin_params_t kParams{&Glue::params_count,   &Glue::params_info,      &Glue::params_value,
                                   &Glue::params_to_text, &Glue::params_from_text, &Glue::params_flush};
const clap_plugin_audio_ports_t kAudioPorts{&Glue::ports_count, &Glue::ports_get};
const clap_plugin_audio_ports_config_t kConfigs{&Glue::configs_count, &Glue::configs_get, &Glue::configs_select};
const clap_plugin_audio_ports_config_info_t kConfigInfo{&Glue::config_info_current, &Glue::config_info_get};
const clap_plugin_note_ports_t kNotePorts{&Glue::notes_count, &Glue::notes_get};
const clap_plugin_state_t kState{&Glue::state_save, &Glue::state_load};
const clap_plugin_latency_t kLatency{&Glue::latency_get};
const clap_plugin_tail_t kTail{&Glue::tail_get};
const clap_plugin_render_t kRender{&Glue::render_hard_rt, &Glue::render_set};
const clap_plugin_gui_t kGui{
    &Glue::gui_supported,  &Glue::gui_preferred,     &Glue::gui_create,        &Glue::gui_destroy, &Glue::gui_set_scale,
    &Glue::gui_get_size,   &Glue::gui_can_resize,    &Glue::gui_hints,         &Glue::gui_adjust,  &Glue::gui_set_size,
    &Glue::gui_set_parent, &Glue::gui_set_transient, &Glue::gui_suggest_title, &Glue::gui_show,    &Glue::gui_hide};
const clap_plugin_timer_support_t kTimer{&Glue::on_timer};

}  // namespace

// Defined after the tables since it returns their addresses. Wrapping the id in a string_view
// makes the comparisons go by text instead of by pointer. The answer does not depend on the
// product: one without an editor still offers the gui table, and gui_create then returns false.
const void* Glue::get_extension(const clap_plugin_t* p, const char* id) {
  auto* s = self(p);
  if (s == nullptr || id == nullptr) return nullptr;
  const std::string_view e(id);
  if (e == CLAP_EXT_PARAMS) return &kParams;
  if (e == CLAP_EXT_AUDIO_PORTS) return &kAudioPorts;
  if (e == CLAP_EXT_AUDIO_PORTS_CONFIG) return &kConfigs;
  // The same table answers to the current id and the compatibility id, so hosts that ask for
  // either one find it.
  if (e == CLAP_EXT_AUDIO_PORTS_CONFIG_INFO || e == CLAP_EXT_AUDIO_PORTS_CONFIG_INFO_COMPAT) return &kConfigInfo;
  if (e == CLAP_EXT_NOTE_PORTS) return &kNotePorts;
  if (e == CLAP_EXT_STATE) return &kState;
  if (e == CLAP_EXT_LATENCY) return &kLatency;
  if (e == CLAP_EXT_TAIL) return &kTail;
  if (e == CLAP_EXT_RENDER) return &kRender;
  if (e == CLAP_EXT_GUI) return &kGui;
  if (e == CLAP_EXT_TIMER_SUPPORT) return &kTimer;
  return nullptr;
}

// Must run before the host gets the clap_plugin_t, as it fills in both the callbacks and the
// plugin_data they depend on. Only the descriptor's pointer is kept, so the descriptor has to
// outlive the instance.
void PluginBase::attach(const clap_plugin_descriptor_t* desc) {
  desc_ = desc;
  clap_.desc = desc;
  clap_.plugin_data = this;
  clap_.init = &Glue::init;
  clap_.destroy = &Glue::destroy;
  clap_.activate = &Glue::activate;
  clap_.deactivate = &Glue::deactivate;
  clap_.start_processing = &Glue::start_processing;
  clap_.stop_processing = &Glue::stop_processing;
  clap_.reset = &Glue::reset;
  clap_.process = &Glue::process;
  clap_.get_extension = &Glue::get_extension;
  clap_.on_main_thread = &Glue::on_main_thread;
}

}  // namespace ctclap
