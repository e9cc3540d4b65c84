/*
 * Creates one plug-in from a loaded library, ties it to a Host of its own and drives it through
 * the CLAP life cycle. The extension tables fetched at creation decide what the query methods can
 * answer; where a table is absent they return an empty or default result. Activation takes a
 * snapshot of the port lists and sizes the sample buffers, and process calls then point the
 * plug-in at that memory. Calls that belong to the audio thread run inside a Host::AudioScope, and
 * several main-thread calls end by pumping the host so that work the plug-in asked for gets done.
 * The required order is activate, start processing, process, then the reverse on the way down.
 */
#include "tools/clap-host/instance.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <fmt/core.h>

#include "tools/clap-host/abi_text.h"
#include "tools/clap-host/streams.h"

namespace clihost {

namespace {

// Limits that keep a misbehaving plug-in from making us allocate without bound.
constexpr uint32_t kMaxPorts = 256;
// build_buffers clamps to this width, and activate then refuses a plug-in with any wider port.
constexpr uint32_t kMaxChannels = 64;
// About a million (1,048,576); param_infos reserves room for the reported count up front, so the
// count has to be bounded first.
constexpr uint32_t kMaxParams = 1u << 20;

}  // namespace

// Until plugin_ is set near the end, the destructor does nothing to the plug-in, so each failure
// path here has to destroy the object itself.
std::expected<std::unique_ptr<Instance>, std::string> Instance::create(const Library& library,
                                                                       const std::string& plugin_id,
                                                                       std::string host_name) {
  // The constructor is private, which std::make_unique cannot reach, hence the plain new.
  std::unique_ptr<Instance> inst(new Instance());
  // The host comes first because its clap() pointer is an argument of create_plugin.
  inst->host_ = std::make_unique<Host>(std::move(host_name));
  const auto* f = library.factory();
  if (!f) return std::unexpected(std::string("no plug-in factory"));
  const clap_plugin_t* p = f->create_plugin(f, inst->host_->clap(), plugin_id.c_str());
  if (!p) return std::unexpected(fmt::format("the factory refused to create \"{}\"", plugin_id));
  // Only the functions called without a check are demanded. start_processing, stop_processing and
  // reset may be null and are tested where they are used.
  if (!p->desc || !p->init || !p->destroy || !p->activate || !p->deactivate || !p->process || !p->get_extension) {
    if (p->destroy) p->destroy(p);
    return std::unexpected(fmt::format("\"{}\" returned an incomplete plug-in object", plugin_id));
  }
  // The host learns of the plug-in before init runs, because a plug-in may already call its host
  // from within init.
  inst->host_->attach(p);
  if (!p->init(p)) {
    // plugin_ is still null here, so the destructor would skip this object. Detaching afterwards
    // keeps the host from holding a pointer to a destroyed plug-in.
    p->destroy(p);
    inst->host_->attach(nullptr);
    return std::unexpected(fmt::format("\"{}\": init failed", plugin_id));
  }
  // From here on the destructor owns the plug-in and will destroy it.
  inst->plugin_ = p;
  // CLAP allows get_extension only once init has succeeded, so the tables cannot be fetched any
  // earlier.
  auto ext = [&](const char* id) { return p->get_extension(p, id); };
  inst->params = static_cast<const clap_plugin_params_t*>(ext(CLAP_EXT_PARAMS));
  inst->state = static_cast<const clap_plugin_state_t*>(ext(CLAP_EXT_STATE));
  inst->audio_ports = static_cast<const clap_plugin_audio_ports_t*>(ext(CLAP_EXT_AUDIO_PORTS));
  inst->ports_config = static_cast<const abi::plugin_audio_ports_config*>(ext(abi::ext_audio_ports_config));
  inst->ports_config_info =
      static_cast<const abi::plugin_audio_ports_config_info*>(ext(abi::ext_audio_ports_config_info));
  // A plug-in may know this extension only by its compat identifier. Both lookups fill the same
  // pointer, so later code does not see which one matched.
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
  // select is demanded too, since port_configs and select_config call it without a further check.
  if (inst->ports_config && (!inst->ports_config->count || !inst->ports_config->get || !inst->ports_config->select))
    inst->ports_config = nullptr;
  // current_config is not part of the test: port_configs checks it separately and can do without
  // it.
  if (inst->ports_config_info && (!inst->ports_config_info->get)) inst->ports_config_info = nullptr;
  if (inst->note_ports && (!inst->note_ports->count || !inst->note_ports->get)) inst->note_ports = nullptr;
  if (inst->latency_ext && !inst->latency_ext->get) inst->latency_ext = nullptr;
  if (inst->tail_ext && !inst->tail_ext->get) inst->tail_ext = nullptr;
  if (inst->render && !inst->render->set) inst->render = nullptr;
  // Callbacks the plug-in requested during init run before the caller receives the instance.
  inst->host_->pump();
  return inst;
}

// Unwinds in the order CLAP demands: stop processing, deactivate, destroy. host_ is a member and
// so outlives this body, which lets the plug-in still call its host while being destroyed. The
// Library must also still be loaded at this point, because the functions called here live in it.
Instance::~Instance() {
  if (!plugin_) return;
  if (processing_) stop_processing();
  if (active_) deactivate();
  plugin_->destroy(plugin_);
  host_->attach(nullptr);
}

// Works from the tables that create kept, so an extension dropped there for lacking a function is
// not listed.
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
// The name is a fixed array inside the struct, while port_type is a pointer to the plug-in's own
// text, hence the two helpers. The result holds its own strings and does not depend on that memory
// later.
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

// Asks the plug-in afresh on each call, so the answer follows the configuration selected at that
// moment. An index the plug-in refuses is skipped, which can make the result shorter than its
// count.
std::vector<PortInfo> Instance::ports(bool input) const {
  std::vector<PortInfo> out;
  if (!audio_ports) return out;
  const uint32_t n = std::min(audio_ports->count(plugin_, input), kMaxPorts);
  for (uint32_t i = 0; i < n; ++i) {
    clap_audio_port_info_t info{};
    // Zero is a valid id, so both id fields start as invalid; a field the plug-in leaves alone
    // then reads as "none".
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

// Gathers the list first, then the ports of each entry by one of two routes: asking the info
// extension, which changes nothing, or selecting the configuration and reading the ordinary port
// list.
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
  // Read before any select call below, as this is the configuration to go back to.
  clap_id current = CLAP_INVALID_ID;
  if (ports_config_info && ports_config_info->current_config) current = ports_config_info->current_config(plugin_);
  bool selected_other = false;
  for (auto& pc : out) {
    if (ports_config_info) {
      pc.ports_known = true;
      // Inputs first, then outputs. With 2 input ports and 1 output port this asks for input 0,
      // input 1 and output 0.
      for (int dir = 0; dir < 2; ++dir) {
        const bool input = dir == 0;
        const uint32_t count = std::min(input ? pc.input_port_count : pc.output_port_count, kMaxPorts);
        for (uint32_t k = 0; k < count; ++k) {
          clap_audio_port_info_t info{};
          info.id = CLAP_INVALID_ID;
          info.in_place_pair = CLAP_INVALID_ID;
          if (!ports_config_info->get(plugin_, pc.id, k, input, &info)) {
            // One refused port makes the whole entry unknown. The partial lists are cleared after
            // the loops and the select route gets its turn.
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
      // ports() now describes the configuration just selected, not the one that was current on
      // entry.
      pc.inputs = ports(true);
      pc.outputs = ports(false);
      pc.ports_known = true;
    }
  }
  if (selected_other && !out.empty()) {
    // Without current_config the earlier choice cannot be learned, so the first entry stands in
    // for it.
    const clap_id back = current != CLAP_INVALID_ID ? current : out.front().id;
    ports_config->select(plugin_, back);
  }
  host_->pump();
  return out;
}

// An exact name wins over a position: if some configuration is called "2", then "2" picks that one
// even when it is not second in the list.
std::expected<void, std::string> Instance::select_config(const std::string& name_or_id) {
  if (!ports_config) return std::unexpected(std::string("the plug-in offers no audio port configurations"));
  if (active_) return std::unexpected(std::string("a port configuration can only be chosen while inactive"));
  // This call may itself switch configurations and switch back, so it has to finish before the
  // final select. chosen points into this vector, which must stay alive and unchanged until the
  // end.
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
    // The whole text must be a number, so "2x" fails because parsing stops before the end. With
    // three configurations "2" picks configs[1], while "0" and "4" are out of range.
    if (r.ec == std::errc() && r.ptr == e && pos >= 1 && pos <= configs.size()) chosen = &configs[pos - 1];
  }
  if (!chosen) {
    std::string known;
    for (std::size_t i = 0; i < configs.size(); ++i)
      known += fmt::format("{}{}: \"{}\"", i ? ", " : "", i + 1, configs[i].name);
    return std::unexpected(fmt::format("no port configuration \"{}\" (offers {})", name_or_id, known));
  }
  // No buffers change here; the next activate reads the new port list and builds them.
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

// An empty result means either that there is no parameter extension or that the plug-in refused
// the id; 0.0 is a real value.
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

// Every change is stamped with time 0, as there is no block to place it in. Without a params table
// or a flush function it returns before clearing, so `out` keeps its old contents.
void Instance::flush(const std::vector<ParamChange>& changes, EventList* out) {
  if (!params || !params->flush) return;
  EventList in;
  EventList scratch;
  // The plug-in gets a working output list even when the caller does not want the events.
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

// Builds three linked layers: samples as audio[port][channel][frame], channel pointers into them,
// and CLAP buffers pointing at those pointers. A stereo port at 512 frames gets two vectors of 512
// floats and two pointers. Callers may write samples through inputs(), but resizing any of these
// vectors would leave the pointers dangling.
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
      // Taken only after all pointers are pushed, since push_back may move the array. A port
      // without channels gets null.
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

// An active plug-in is deactivated before the sizes are checked, so a failure at any step leaves
// it inactive.
std::expected<void, std::string> Instance::activate(double rate, uint32_t min_frames, uint32_t max_frames) {
  if (active_) deactivate();
  if (max_frames == 0 || min_frames > max_frames)
    return std::unexpected(fmt::format("bad block sizes {}..{}", min_frames, max_frames));
  max_frames_ = max_frames;
  rate_ = rate;
  // The ports are read while the plug-in is inactive, when its layout may still change; the
  // snapshot then serves until the next activation.
  build_buffers();
  // A port wider than we are willing to allocate would have the plug-in index past the
  // channel pointers we hand it, so such a plug-in is not activated at all.
  for (const auto* list : {&in_ports_, &out_ports_})
    for (const auto& p : *list)
      if (p.channels > kMaxChannels)
        return std::unexpected(
            fmt::format("port \"{}\" declares {} channels (at most {} supported)", p.name, p.channels, kMaxChannels));
  if (!plugin_->activate(plugin_, rate, min_frames, max_frames)) {
    host_->pump();
    return std::unexpected(fmt::format("the plug-in refused activation at {} Hz", rate));
  }
  active_ = true;
  steady_time_ = 0;
  // This activation answers any earlier restart request. Clearing before the pump keeps a new
  // request raised by a callback that runs there.
  host_->restart_requested = false;
  host_->pump();
  return {};
}

// rate_ and max_frames_ keep their values, so they still report the last settings. Calling this
// while inactive does nothing.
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
  // A missing start_processing counts as success; otherwise the plug-in's answer decides, and
  // after a refusal the next process call tries again.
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

// False means either no render extension or a mode the plug-in refused.
bool Instance::set_offline(bool offline) {
  if (!render) return false;
  return render->set(plugin_, offline ? abi::render_offline : abi::render_realtime);
}

// Pumps first, because a callback run there may be what raises the restart request. The exchange
// consumes the request even while inactive, when there is nothing to restart.
std::expected<void, std::string> Instance::handle_requests() {
  host_->pump();
  if (host_->restart_requested.exchange(false) && active_) {
    const double rate = rate_;
    const uint32_t max = max_frames_;
    deactivate();
    // The minimum block size is not stored, so 1 is passed. Steady time starts again at 0, and the
    // next process call restarts processing.
    if (auto r = activate(rate, 1, max); !r) return r;
  }
  return {};
}

// The index refers to the ports as read at the last activation, so it matches inputs().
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
  // The buffers hold max_frames_ samples per channel, so a longer block would run past their end.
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
  // With two input ports and connected_in_ at 1 the plug-in sees one port; the default SIZE_MAX
  // leaves the full count.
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
  // Advances whatever status came back. With blocks of 512 the first call sees 0, the second 512
  // and the third 1024.
  steady_time_ += frames;
  return status;
}

std::expected<std::vector<std::uint8_t>, std::string> Instance::save_state() {
  if (!state) return std::unexpected(std::string("the plug-in has no state extension"));
  OutStream out;
  const bool ok = state->save(plugin_, out.clap());
  // Pumps before looking at the result, so requested callbacks run after a failed save as well.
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
  // A plug-in may ask for a restart to take on the loaded state. An error from here therefore
  // means that the re-activation failed, although the state itself was accepted.
  return handle_requests();
}

}  // namespace clihost
