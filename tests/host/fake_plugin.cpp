// A .clap file of small plug-ins with one deliberate fault each (and one without), so the
// host tests can show that `clap-host check` finds each fault and that nothing a
// plug-in does wrong makes the host crash. Written straight on the CLAP ABI.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "tools/clap-host/clap_ext.h"

namespace {

// All kinds share one set of callbacks, and each callback tests the kind where the behaviour
// differs. A new kind therefore needs a value here, a row in kDefs and its own branch; without a
// branch it behaves like good.
enum class Kind {
  good,
  nan,
  denormal,
  lax_state,
  bad_text,
  rude,
  wide,
  only_48k,
  no_rates,
  deaf,
  sloppy,
  unordered,
  echo,
  threaded
};

// Instances point at the descriptor in place, so a Def has to outlive them; the only ones are the
// constants in kDefs.
struct Def {
  Kind kind;
  clap_plugin_descriptor_t desc;
};

// The null at the end is what tells a host where the list stops.
const char* kFeatures[] = {CLAP_PLUGIN_FEATURE_AUDIO_EFFECT, CLAP_PLUGIN_FEATURE_STEREO, nullptr};

// Stores only the pointers, so the arguments must live as long as the descriptor; string literals
// do.
clap_plugin_descriptor_t describe(const char* id, const char* name) {
  return {CLAP_VERSION_INIT, id, name, "Test Vendor", "", "", "", "1.0.0", "test plug-in", kFeatures};
}

// The factory lists plug-ins in this order and create() searches it by id, so the ids must differ.
// The rude row is written out by hand to leave everything after the name null, including the
// feature list.
const Def kDefs[] = {
    {Kind::good, describe("test.good", "Good")},
    {Kind::nan, describe("test.nan", "Gives NaN")},
    {Kind::denormal, describe("test.denormal", "Gives subnormals")},
    {Kind::lax_state, describe("test.lax-state", "Takes any state")},
    {Kind::bad_text, describe("test.bad-text", "Refuses its own texts")},
    {Kind::rude,
     {CLAP_VERSION_INIT, "test.rude", "Rude", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {Kind::wide, describe("test.wide", "Absurdly wide")},
    {Kind::only_48k, describe("test.only-48k", "Only 48 kHz")},
    {Kind::no_rates, describe("test.no-rates", "No rate at all")},
    {Kind::deaf, describe("test.deaf", "Ignores parameter changes")},
    // What hosts put up with but --strict does not: gain held to tenths on a 0..1 view, an
    // unnamed configuration, mode texts it will not take back.
    {Kind::sloppy, describe("test.sloppy", "Tolerable")},
    {Kind::unordered, describe("test.unordered", "Sends notes out of time order")},
    // Takes CLAP notes and MIDI, prefers CLAP, and sends every note and MIDI message it gets
    // straight back out at the same sample, so a host's timing and dialect can be read back.
    {Kind::echo, describe("test.echo", "Echoes its notes")},
    // Reports every call made on the wrong thread or out of the life cycle's order to the host's
    // log as host misbehaviour, logs "activated" at each activation, and asks for a restart from
    // its eighth block.
    {Kind::threaded, describe("test.threaded", "Watches the host's threads")},
};

// FNV-1a, as the plug-ins under test derive their parameter ids.
constexpr uint32_t fnv(std::string_view s) {
  // Start value and prime of 32-bit FNV-1a. The multiplication is meant to wrap modulo 2^32, which
  // unsigned arithmetic guarantees.
  uint32_t h = 2166136261u;
  for (char c : s) {
    // Without the cast, a negative char would be sign-extended and flip the upper 24 bits as well.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}
constexpr clap_id kGain = fnv("gain");
constexpr clap_id kMode = fnv("mode");

// One instance. create() allocates it, plugin.plugin_data leads back to it through self(), and
// destroy() frees it.
struct Fake {
  // Embedded, so the pointer the host holds becomes invalid together with the Fake.
  clap_plugin_t plugin{};
  const clap_host_t* host = nullptr;
  Kind kind = Kind::good;
  double gain = 0.5;
  double mode = 0;
  uint32_t config = 0;  // 0 stereo, 1 mono
  // Frames processed since the last activation. The timed faults count from here, so their
  // position does not depend on the block size.
  uint64_t samples = 0;
  // What the threaded kind watches; the audio thread reads and writes these too.
  std::thread::id main_thread;
  std::atomic<bool> active{false};
  std::atomic<bool> processing{false};
  std::atomic<int> blocks{0};
  std::atomic<bool> restart_asked{false};
};

// The host under test never passes a null plug-in pointer; a crash here would be its fault.
Fake& self(const clap_plugin_t* p) { return *static_cast<Fake*>(p->plugin_data); }

// --- params
uint32_t CLAP_ABI params_count(const clap_plugin_t* p) { return self(p).kind == Kind::rude ? 3 : 2; }
bool CLAP_ABI params_info(const clap_plugin_t* p, uint32_t i, clap_param_info_t* info) {
  if (!info) return false;
  // Clears the cookie and the module path too, so whatever is not set below reads as null or
  // empty.
  std::memset(info, 0, sizeof *info);
  if (i == 0) {
    info->id = kGain;
    info->flags = CLAP_PARAM_IS_AUTOMATABLE;
    std::snprintf(info->name, sizeof info->name, "Gain");
    info->min_value = 0;
    info->max_value = 1;
    info->default_value = 0.5;
    if (self(p).kind == Kind::rude) std::memset(info->module, 'x', sizeof info->module);  // no terminator
    return true;
  }
  if (i == 1) {
    info->id = kMode;
    // Stepped means whole values only: 0, 1, 2 and 3.
    info->flags = CLAP_PARAM_IS_AUTOMATABLE | CLAP_PARAM_IS_STEPPED;
    std::snprintf(info->name, sizeof info->name, "Mode");
    info->min_value = 0;
    info->max_value = 3;
    info->default_value = 0;
    return true;
  }
  return false;  // the rude one counts three but describes two
}
bool CLAP_ABI params_value(const clap_plugin_t* p, clap_id id, double* v) {
  if (!v) return false;
  if (id == kGain)
    *v = self(p).gain;
  else if (id == kMode)
    *v = self(p).mode;
  else
    return false;
  return true;
}
// Gain is shown in whole percent, so 0.5 gives "50 %" and 0.123 gives "12 %", which reads back as
// 0.12. The rude branch comes first and so answers for unknown ids too.
bool CLAP_ABI params_to_text(const clap_plugin_t* p, clap_id id, double v, char* out, uint32_t size) {
  if (!out || size == 0) return false;
  if (self(p).kind == Kind::rude) {
    std::memset(out, '#', size);  // fills the buffer without a terminator
    return true;
  }
  if (id == kGain)
    std::snprintf(out, size, "%.0f %%", v * 100.0);
  else if (id == kMode)
    std::snprintf(out, size, "mode %d", static_cast<int>(std::lround(v)));
  else
    return false;
  return true;
}
// Writes *v only on success. The number scan stops at the first character that does not fit, so
// "50" and "50 %" both give 0.5.
bool CLAP_ABI params_from_text(const clap_plugin_t* p, clap_id id, const char* text, double* v) {
  if (!text || !v || self(p).kind == Kind::bad_text) return false;
  double x = 0;
  if (id == kGain && std::sscanf(text, "%lf", &x) == 1) {
    *v = std::clamp(x / 100.0, 0.0, 1.0);
    return true;
  }
  int m = 0;
  // Out-of-range modes are refused, whereas gain is clamped: "mode 4" fails but "150 %" gives 1.
  if (id == kMode && self(p).kind != Kind::sloppy && std::sscanf(text, "mode %d", &m) == 1 && m >= 0 && m <= 3) {
    *v = m;
    return true;
  }
  return false;
}
// Shared by flush and process. Event times are ignored, so in process a change counts from the
// first sample of the block. If one parameter is set several times, the last event wins.
void apply(Fake* f, const clap_input_events_t* in) {
  if (!in || !in->size || !in->get || f->kind == Kind::deaf) return;
  for (uint32_t i = 0, n = in->size(in); i < n; ++i) {
    const auto* e = in->get(in, i);
    // Type numbers mean something only within their event space, so the space has to be checked
    // before the cast below.
    if (!e || e->space_id != CLAP_CORE_EVENT_SPACE_ID || e->type != CLAP_EVENT_PARAM_VALUE) continue;
    const auto* pv = reinterpret_cast<const clap_event_param_value_t*>(e);
    if (pv->param_id == kGain) f->gain = std::clamp(pv->value, 0.0, 1.0);
    // For example, 0.46 becomes round(4.6) / 10 = 0.5, so the host reads back a slightly different
    // value from the one it sent.
    if (pv->param_id == kGain && f->kind == Kind::sloppy) f->gain = std::round(f->gain * 10.0) / 10.0;
    // Rounds to a whole mode first, then limits the range: 1.6 becomes 2 and 7 becomes 3.
    if (pv->param_id == kMode) f->mode = std::clamp(std::round(pv->value), 0.0, 3.0);
  }
}
void CLAP_ABI params_flush(const clap_plugin_t* p, const clap_input_events_t* in, const clap_output_events_t*) {
  apply(&self(p), in);
}
const clap_plugin_params_t kParams{params_count,   params_info,      params_value,
                                   params_to_text, params_from_text, params_flush};

// --- state: "FAKE", gain, mode
bool CLAP_ABI state_save(const clap_plugin_t* p, const clap_ostream_t* s) {
  if (!s || !s->write) return false;
  // Four bytes of tag and two doubles of eight bytes each, in the machine's own byte order.
  unsigned char buf[20];
  std::memcpy(buf, "FAKE", 4);
  std::memcpy(buf + 4, &self(p).gain, 8);
  std::memcpy(buf + 12, &self(p).mode, 8);
  for (std::size_t done = 0; done < sizeof buf;) {
    const int64_t n = s->write(s, buf + done, sizeof buf - done);
    // A stream may take fewer bytes than offered, and the loop then sends the rest. Zero counts as
    // failure as well, since the loop would otherwise make no progress.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}
bool CLAP_ABI state_load(const clap_plugin_t* p, const clap_istream_t* s) {
  if (!s || !s->read) return false;
  // Reports success without reading a byte, so gain and mode stay as they were.
  if (self(p).kind == Kind::lax_state) return true;
  // One byte more than a valid state. A longer state then shows up as got == 21 and is refused,
  // instead of passing on its first 20 bytes.
  unsigned char buf[21];
  std::size_t got = 0;
  while (got < sizeof buf) {
    const int64_t n = s->read(s, buf + got, sizeof buf - got);
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  double g = 0;
  double m = 0;
  if (got != 20 || std::memcmp(buf, "FAKE", 4) != 0) return false;
  std::memcpy(&g, buf + 4, 8);
  std::memcpy(&m, buf + 12, 8);
  // Written as negated ranges so that NaN, which fails each comparison, is refused too. Both
  // values are checked before either is stored, so a refused state leaves the instance unchanged.
  if (!(g >= 0 && g <= 1) || !(m >= 0 && m <= 3)) return false;
  self(p).gain = g;
  self(p).mode = m;
  return true;
}
const clap_plugin_state_t kState{state_save, state_load};

// --- audio ports and two configurations (no config-info: the host must select to look)
uint32_t channels_of(const Fake* f) { return f->kind == Kind::wide ? 100000u : f->config == 0 ? 2u : 1u; }
// The rude kind claims three ports in each direction, but ports_get describes only index 0.
uint32_t CLAP_ABI ports_count(const clap_plugin_t* p, bool) { return self(p).kind == Kind::rude ? 3 : 1; }
bool CLAP_ABI ports_get(const clap_plugin_t* p, uint32_t i, bool is_input, clap_audio_port_info_t* info) {
  if (i != 0 || !info) return false;
  std::memset(info, 0, sizeof *info);
  info->id = 0;
  std::snprintf(info->name, sizeof info->name, "%s", is_input ? "In" : "Out");
  info->flags = CLAP_AUDIO_PORT_IS_MAIN;
  // Depends on the selected configuration, so a host has to ask again after configs_select.
  info->channel_count = channels_of(&self(p));
  // The type follows the count: 2 is stereo, 1 is mono, and the wide kind's 100000 channels have
  // no type.
  info->port_type = info->channel_count == 2 ? CLAP_PORT_STEREO : info->channel_count == 1 ? CLAP_PORT_MONO : nullptr;
  info->in_place_pair = CLAP_INVALID_ID;
  return true;
}
const clap_plugin_audio_ports_t kPorts{ports_count, ports_get};

uint32_t CLAP_ABI configs_count(const clap_plugin_t*) { return 2; }
bool CLAP_ABI configs_get(const clap_plugin_t* p, uint32_t i, clihost::abi::audio_ports_config* c) {
  if (i > 1 || !c) return false;
  std::memset(c, 0, sizeof *c);
  // Ids are 10 and 11 while indexes are 0 and 1, so a host that passes an index to configs_select
  // is refused.
  c->id = i + 10;
  std::snprintf(c->name, sizeof c->name, "%s", self(p).kind == Kind::sloppy ? "" : i == 0 ? "Stereo" : "Mono");
  c->input_port_count = 1;
  c->output_port_count = 1;
  c->has_main_input = true;
  c->main_input_channel_count = i == 0 ? 2 : 1;
  c->main_input_port_type = i == 0 ? CLAP_PORT_STEREO : CLAP_PORT_MONO;
  c->has_main_output = true;
  c->main_output_channel_count = c->main_input_channel_count;
  c->main_output_port_type = c->main_input_port_type;
  return true;
}
// Id 11 gives config 1, after which channels_of reports one channel. An unknown id leaves the
// selection as it was.
bool CLAP_ABI configs_select(const clap_plugin_t* p, clap_id id) {
  if (id != 10 && id != 11) return false;
  self(p).config = id - 10;
  return true;
}
const clihost::abi::plugin_audio_ports_config kConfigs{configs_count, configs_get, configs_select};

// That is 1073741824 ports, so a host must not reserve room or loop on the strength of this number
// alone.
uint32_t CLAP_ABI notes_count(const clap_plugin_t*, bool) { return 1u << 30; }  // absurd, and get fails
bool CLAP_ABI notes_get(const clap_plugin_t*, uint32_t, bool, clap_note_port_info_t*) { return false; }
const clap_plugin_note_ports_t kNotes{notes_count, notes_get};

uint32_t CLAP_ABI echo_notes_count(const clap_plugin_t*, bool is_input) { return is_input ? 1 : 0; }
bool CLAP_ABI echo_notes_get(const clap_plugin_t*, uint32_t i, bool is_input, clap_note_port_info_t* info) {
  if (!is_input || i != 0 || !info) return false;
  *info = {};
  info->id = 1;
  info->supported_dialects = CLAP_NOTE_DIALECT_CLAP | CLAP_NOTE_DIALECT_MIDI;
  info->preferred_dialect = CLAP_NOTE_DIALECT_CLAP;
  std::snprintf(info->name, sizeof info->name, "%s", "Notes");
  return true;
}
const clap_plugin_note_ports_t kEchoNotes{echo_notes_count, echo_notes_get};

// Hands each event on by its original header, so time, key and size come out as they went in, and
// in the same order. Other events, such as parameter changes, are not passed on.
void echo(const clap_input_events_t* in, const clap_output_events_t* out) {
  if (!in || !out) return;
  for (uint32_t i = 0; i < in->size(in); ++i) {
    const clap_event_header_t* e = in->get(in, i);
    if (e && e->space_id == CLAP_CORE_EVENT_SPACE_ID &&
        (e->type == CLAP_EVENT_NOTE_ON || e->type == CLAP_EVENT_NOTE_OFF || e->type == CLAP_EVENT_MIDI))
      out->try_push(out, e);
  }
}

// --- the threaded kind's watch: the main thread is the one that created the plug-in; the audio
// thread is any other, and the host must say so through its thread check too.
void host_log(const Fake* f, int32_t severity, const char* msg) {
  // The log extension is looked up for each message. If the host offers none, the message is
  // dropped.
  const auto* log = static_cast<const clihost::abi::host_log*>(f->host->get_extension(f->host, clihost::abi::ext_log));
  if (log && log->log) log->log(f->host, severity, msg);
}
// The caller works out ok before the kind is tested, so in the life-cycle callbacks the thread
// checks query the host for every kind; only the logging is limited to the threaded one. A
// complaint does not stop the call it is about.
void expect(const Fake* f, bool ok, const char* complaint) {
  if (f->kind == Kind::threaded && !ok) host_log(f, clihost::abi::log_host_misbehaving, complaint);
}
// Needs agreement on three points: the thread is the creating one, the host calls it main, and the
// host does not call it audio. A host without the thread-check extension gets false, and thus a
// complaint.
bool on_main(const Fake* f) {
  const auto* tc = static_cast<const clap_host_thread_check_t*>(f->host->get_extension(f->host, CLAP_EXT_THREAD_CHECK));
  return std::this_thread::get_id() == f->main_thread && tc && tc->is_main_thread(f->host) &&
         !tc->is_audio_thread(f->host);
}
// Any thread but the creating one will do, provided the host calls it audio and not main; it need
// not be the same thread at each call.
bool on_audio(const Fake* f) {
  const auto* tc = static_cast<const clap_host_thread_check_t*>(f->host->get_extension(f->host, CLAP_EXT_THREAD_CHECK));
  return std::this_thread::get_id() != f->main_thread && tc && tc->is_audio_thread(f->host) &&
         !tc->is_main_thread(f->host);
}

// --- plug-in
bool CLAP_ABI init(const clap_plugin_t*) { return true; }
// Frees the clap_plugin_t along with the rest, so p must not be used afterwards.
void CLAP_ABI destroy(const clap_plugin_t* p) { delete &self(p); }
bool CLAP_ABI activate(const clap_plugin_t* p, double rate, uint32_t, uint32_t) {
  Fake* f = &self(p);
  const Kind k = f->kind;
  // The refusals come before anything is changed, so a failed activation leaves active false. The
  // exact comparison works because 48000 is exact in a double.
  if (k == Kind::no_rates) return false;
  if (k == Kind::only_48k && rate != 48000.0) return false;
  expect(f, on_main(f), "activate off the main thread");
  expect(f, !f->active, "activate while active");
  f->active = true;
  if (k == Kind::threaded) host_log(f, clihost::abi::log_info, "activated");
  // Starting again from zero makes the timed faults recur after each activation.
  f->samples = 0;
  return true;
}
void CLAP_ABI deactivate(const clap_plugin_t* p) {
  Fake* f = &self(p);
  expect(f, on_main(f), "deactivate off the main thread");
  // The host has to stop processing first. The flag it is checked against is set in start and
  // cleared in stop.
  expect(f, !f->processing, "deactivate while processing");
  f->active = false;
}
bool CLAP_ABI start(const clap_plugin_t* p) {
  Fake* f = &self(p);
  expect(f, on_audio(f), "start_processing off the audio thread");
  // The flags are kept for every kind, which lets one test here catch both a missing activate and
  // a second start.
  expect(f, f->active && !f->processing, "start_processing while inactive or processing");
  f->processing = true;
  return true;
}
void CLAP_ABI stop(const clap_plugin_t* p) {
  Fake* f = &self(p);
  expect(f, on_audio(f), "stop_processing off the audio thread");
  expect(f, f->processing, "stop_processing while not processing");
  f->processing = false;
}
void CLAP_ABI reset(const clap_plugin_t*) {}
// Takes parameter events first, then sends notes, then writes audio, so new values already shape
// this block.
clap_process_status CLAP_ABI process(const clap_plugin_t* p, const clap_process_t* pr) {
  Fake* f = &self(p);
  if (!pr) return CLAP_PROCESS_ERROR;
  if (f->kind == Kind::threaded) {
    expect(f, on_audio(f), "process off the audio thread");
    expect(f, f->processing, "process outside start_processing and stop_processing");
    // blocks is not reset on activation, and exchange returns the old flag, so an instance asks
    // once in its life: at its eighth block, and not again after the restart.
    if (++f->blocks >= 8 && !f->restart_asked.exchange(true)) f->host->request_restart(f->host);
  }
  apply(f, pr->in_events);
  if (f->kind == Kind::echo) echo(pr->in_events, pr->out_events);
  // Needs two frames, because an event at sample 1 would lie outside a shorter block.
  if (f->kind == Kind::unordered && pr->out_events != nullptr && pr->frames_count >= 2) {
    // A note-on at sample 1 pushed ahead of a note-off at sample 0.
    for (const auto& [type, time] : {std::pair{CLAP_EVENT_NOTE_ON, 1u}, std::pair{CLAP_EVENT_NOTE_OFF, 0u}}) {
      clap_event_note_t n{};
      n.header = {sizeof(n), time, CLAP_CORE_EVENT_SPACE_ID, static_cast<uint16_t>(type), 0};
      n.note_id = -1;
      n.key = 60;
      n.velocity = type == CLAP_EVENT_NOTE_ON ? 0.5 : 0.0;
      pr->out_events->try_push(pr->out_events, &n.header);
    }
  }
  // Notes have already been sent by now, so a call without audio ports still gets them; only the
  // sample count stands still.
  if (pr->audio_outputs_count < 1 || pr->audio_inputs_count < 1) return CLAP_PROCESS_CONTINUE;
  const auto& in = pr->audio_inputs[0];
  auto& out = pr->audio_outputs[0];
  for (uint32_t c = 0; c < out.channel_count; ++c)
    for (uint32_t i = 0; i < pr->frames_count; ++i) {
      // The default gain of 0.5 gives a factor of 1 and leaves the signal as it is; a gain of 1
      // doubles it. Output channels with no matching input are filled with silence.
      float v = c < in.channel_count ? in.data32[c][i] * static_cast<float>(2.0 * f->gain) : 0.0f;
      // Position since activation. In blocks of 512 frames, the NaN at 5000 falls in the tenth
      // block at i = 392, since 9 * 512 = 4608.
      const uint64_t t = f->samples + i;
      if (f->kind == Kind::nan && t == 5000) v = NAN;
      // Hits samples 3, 7003, 14003 and so on. 1e-40 is below the smallest normal float, about
      // 1.18e-38, so it is stored as a subnormal.
      if (f->kind == Kind::denormal && t % 7000 == 3) v = 1e-40f;
      out.data32[c][i] = v;
    }
  f->samples += pr->frames_count;
  return CLAP_PROCESS_CONTINUE;
}
const void* CLAP_ABI get_extension(const clap_plugin_t* p, const char* id) {
  if (!id) return nullptr;
  // Compared by content, since the host's id string need not share an address with the constants
  // here.
  const std::string_view e(id);
  if (e == CLAP_EXT_PARAMS) return &kParams;
  if (e == CLAP_EXT_STATE) return &kState;
  if (e == CLAP_EXT_AUDIO_PORTS) return &kPorts;
  // The wide kind offers no configurations, as its channel count ignores the selected one.
  if (e == clihost::abi::ext_audio_ports_config && self(p).kind != Kind::wide) return &kConfigs;
  if (e == CLAP_EXT_NOTE_PORTS && self(p).kind == Kind::rude) return &kNotes;
  if (e == CLAP_EXT_NOTE_PORTS && self(p).kind == Kind::echo) return &kEchoNotes;
  return nullptr;
}
void CLAP_ABI on_main_thread(const clap_plugin_t*) {}

// --- factory and entry
uint32_t CLAP_ABI count(const clap_plugin_factory_t*) { return sizeof kDefs / sizeof kDefs[0]; }
// count() ignores its argument, so passing null is fine. An index past the end gives null.
const clap_plugin_descriptor_t* CLAP_ABI descriptor(const clap_plugin_factory_t*, uint32_t i) {
  return i < count(nullptr) ? &kDefs[i].desc : nullptr;
}
// Matches the id by its text and returns null for an unknown one, before anything is allocated.
// The caller owns the result and gives it back through the plug-in's destroy.
const clap_plugin_t* CLAP_ABI create(const clap_plugin_factory_t*, const clap_host_t* host, const char* id) {
  if (!host || !id) return nullptr;
  for (const auto& d : kDefs) {
    if (std::strcmp(d.desc.id, id) != 0) continue;
    auto* f = new Fake();
    f->host = host;
    f->kind = d.kind;
    // Whichever thread calls create() counts as the main thread for on_main and on_audio from then
    // on.
    f->main_thread = std::this_thread::get_id();
    // Fields are filled by position, so the order must match clap_plugin_t. The second one,
    // plugin_data, is what self() reads in each callback.
    f->plugin = {&d.desc, f,    init,  destroy, activate,      deactivate,
                 start,   stop, reset, process, get_extension, on_main_thread};
    return &f->plugin;
  }
  return nullptr;
}
const clap_plugin_factory_t kFactory{count, descriptor, create};

bool CLAP_ABI entry_init(const char*) { return true; }
void CLAP_ABI entry_deinit() {}
// Only the plug-in factory exists; any other id, or a null one, gives null.
const void* CLAP_ABI entry_factory(const char* id) {
  return id && std::strcmp(id, CLAP_PLUGIN_FACTORY_ID) == 0 ? &kFactory : nullptr;
}

}  // namespace

// Hosts look this symbol up by its plain name. extern "C" keeps the name unmangled and also gives
// the constant external linkage, which a const at this scope would otherwise lack.
extern "C" CLAP_EXPORT const clap_plugin_entry_t clap_entry{CLAP_VERSION_INIT, entry_init, entry_deinit, entry_factory};
