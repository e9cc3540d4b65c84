// A small in-process CLAP host for framework and plug-in tests: host callbacks that count
// what the plug-in asked for, event lists, memory streams with chosen chunk sizes, and a
// driver that runs audio through a plug-in in blocks.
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
#include <clap/ext/timer-support.h>
#include <clap/host.h>
#include <clap/plugin-factory.h>
#include <clap/plugin.h>
#include <clap/process.h>
#include <clap/stream.h>
#include <clap/version.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace cttest {

// The callbacks are plain function pointers and find their object through host_data. That pointer
// is set once, in the constructor, so a TestHost must stay at one address while a plug-in uses it.
// The counters are not atomic, so calls must not overlap.
struct TestHost {
  clap_host_t host{};
  int restart_requests = 0;
  int flush_requests = 0;
  int rescans = 0;
  int latency_changes = 0;
  // Ids registered at the moment; unregistering takes them out again.
  std::vector<clap_id> timers;
  clap_host_params_t params_ext{};
  clap_host_latency_t latency_ext{};
  clap_host_timer_support_t timer_ext{};
  // Looked at on each get_extension call, so clear it before the plug-in asks in order to act as a
  // host without timers.
  bool offer_timer = true;

  TestHost() {
    host.clap_version = CLAP_VERSION_INIT;
    host.host_data = this;
    host.name = "cttest";
    host.vendor = "cttest";
    host.url = "";
    host.version = "1";
    // The returned pointers lead into this object and live only as long as it does. An unknown id
    // gives null, which is how CLAP says that an extension is not supported.
    host.get_extension = [](const clap_host_t* h, const char* id) -> const void* {
      auto* self = static_cast<TestHost*>(h->host_data);
      if (std::strcmp(id, CLAP_EXT_PARAMS) == 0) return &self->params_ext;
      if (std::strcmp(id, CLAP_EXT_LATENCY) == 0) return &self->latency_ext;
      if (std::strcmp(id, CLAP_EXT_TIMER_SUPPORT) == 0 && self->offer_timer) return &self->timer_ext;
      return nullptr;
    };
    host.request_restart = [](const clap_host_t* h) { ++static_cast<TestHost*>(h->host_data)->restart_requests; };
    host.request_process = [](const clap_host_t*) {};
    host.request_callback = [](const clap_host_t*) {};
    params_ext.rescan = [](const clap_host_t* h, clap_param_rescan_flags) {
      ++static_cast<TestHost*>(h->host_data)->rescans;
    };
    params_ext.clear = [](const clap_host_t*, clap_id, clap_param_clear_flags) {};
    params_ext.request_flush = [](const clap_host_t* h) { ++static_cast<TestHost*>(h->host_data)->flush_requests; };
    latency_ext.changed = [](const clap_host_t* h) { ++static_cast<TestHost*>(h->host_data)->latency_changes; };
    // The period is dropped, because nothing here fires a timer; only the registration is
    // recorded.
    timer_ext.register_timer = [](const clap_host_t* h, uint32_t, clap_id* id) {
      auto* self = static_cast<TestHost*>(h->host_data);
      *id = static_cast<clap_id>(100 + self->timers.size());
      self->timers.push_back(*id);
      return true;
    };
    timer_ext.unregister_timer = [](const clap_host_t* h, clap_id id) {
      auto& t = static_cast<TestHost*>(h->host_data)->timers;
      // An id that is not in the list leaves it unchanged, and the call still reports success.
      t.erase(std::remove(t.begin(), t.end(), id), t.end());
      return true;
    };
  }
  const clap_host_t* get() const { return &host; }
};

// Holds events by value (each up to 128 bytes).
struct EventList {
  struct Slot {
    // The bytes are read back as CLAP event structs, which contain doubles, so the array needs
    // their alignment; plain chars would have an alignment of 1.
    alignas(8) unsigned char bytes[128];
  };
  std::vector<Slot> slots;
  clap_input_events_t in{};
  clap_output_events_t out{};

  // Both interfaces point back at the same slots, so one list can feed a plug-in or collect what
  // it sends. As with TestHost, the object must not move afterwards.
  EventList() {
    in.ctx = this;
    in.size = [](const clap_input_events_t* l) {
      return static_cast<uint32_t>(static_cast<const EventList*>(l->ctx)->slots.size());
    };
    in.get = [](const clap_input_events_t* l, uint32_t i) -> const clap_event_header_t* {
      auto* self = static_cast<const EventList*>(l->ctx);
      if (i >= self->slots.size()) return nullptr;
      return reinterpret_cast<const clap_event_header_t*>(self->slots[i].bytes);
    };
    out.ctx = this;
    out.try_push = [](const clap_output_events_t* l, const clap_event_header_t* e) {
      static_cast<EventList*>(l->ctx)->push(e);
      return true;
    };
  }
  // Copies the event, so the sender's memory may go away after the call; unused bytes stay zero.
  // Events keep the order of the calls and are not sorted by time. Growing the vector can move the
  // slots, so pointers from at() or get() do not outlast a push.
  void push(const clap_event_header_t* e) {
    Slot s{};
    std::memcpy(s.bytes, e, std::min<std::size_t>(e->size, sizeof(s.bytes)));
    slots.push_back(s);
  }
  // Unlike the get callback, this does not check the index; i must be below slots.size().
  const clap_event_header_t* at(std::size_t i) const {
    return reinterpret_cast<const clap_event_header_t*>(slots[i].bytes);
  }
  void clear() { slots.clear(); }
  void add_param(uint32_t time, clap_id id, double value) {
    clap_event_param_value_t ev{};
    ev.header = {sizeof(ev), time, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_PARAM_VALUE, 0};
    ev.param_id = id;
    // In CLAP, -1 in these four fields matches anything, so the value is meant for the parameter
    // as a whole and not for one note.
    ev.note_id = -1;
    ev.port_index = -1;
    ev.channel = -1;
    ev.key = -1;
    ev.value = value;
    push(&ev.header);
  }
};

struct MemoryOut {
  std::string data;
  std::size_t chunk = 0;  // 0: take everything; otherwise at most this many bytes per call
  int fail_after = -1;    // calls before a failing call (-1: never fail)
  clap_ostream_t stream{};
  MemoryOut() {
    stream.ctx = this;
    stream.write = [](const clap_ostream_t* s, const void* buf, uint64_t size) -> int64_t {
      auto* self = static_cast<MemoryOut*>(s->ctx);
      // With fail_after at 2, two calls succeed and count it down to 0, and later calls return -1.
      // A start value of -1 passes both tests and is left alone.
      if (self->fail_after == 0) return -1;
      if (self->fail_after > 0) --self->fail_after;
      // Returning less than size is a legal short write; the caller has to send the rest again
      // from there.
      const std::size_t n = self->chunk == 0 ? size : std::min<std::size_t>(size, self->chunk);
      self->data.append(static_cast<const char*>(buf), n);
      return static_cast<int64_t>(n);
    };
  }
};

struct MemoryIn {
  std::string data;
  std::size_t pos = 0;
  std::size_t chunk = 0;  // short reads of at most this many bytes
  clap_istream_t stream{};
  explicit MemoryIn(std::string d, std::size_t c = 0) : data(std::move(d)), chunk(c) {
    stream.ctx = this;
    stream.read = [](const clap_istream_t* s, void* buf, uint64_t size) -> int64_t {
      auto* self = static_cast<MemoryIn*>(s->ctx);
      // pos moves by no more than what is left, so the subtraction cannot wrap. At the end n is 0,
      // which CLAP readers take as end of stream.
      std::size_t n = std::min<std::size_t>(size, self->data.size() - self->pos);
      if (self->chunk != 0) n = std::min(n, self->chunk);
      std::memcpy(buf, self->data.data() + self->pos, n);
      self->pos += n;
      return static_cast<int64_t>(n);
    };
  }
};

// Audio buffers for one process call: ports with channel vectors.
struct Buffers {
  std::vector<std::vector<std::vector<float>>> in, out;  // [port][channel][frame]
  std::vector<std::vector<float*>> in_ptrs, out_ptrs;
  std::vector<clap_audio_buffer_t> in_bufs, out_bufs;

  Buffers(const std::vector<uint32_t>& in_channels, const std::vector<uint32_t>& out_channels, uint32_t frames) {
    for (auto c : in_channels) in.emplace_back(c, std::vector<float>(frames, 0.0f));
    for (auto c : out_channels) out.emplace_back(c, std::vector<float>(frames, 0.0f));
    bind();
  }
  // Each layer points into the one before: buffers into pointer lists, pointer lists into sample
  // vectors. Call it again after resizing a channel or adding one, or the old addresses stay in
  // use.
  void bind() {
    in_ptrs.clear();
    out_ptrs.clear();
    in_bufs.clear();
    out_bufs.clear();
    for (auto& port : in) {
      auto& p = in_ptrs.emplace_back();
      for (auto& ch : port) p.push_back(ch.data());
    }
    for (auto& port : out) {
      auto& p = out_ptrs.emplace_back();
      for (auto& ch : port) p.push_back(ch.data());
    }
    // Runs after the pointer lists are complete. The buffers offer no 64-bit data, no latency and
    // no channel marked constant.
    for (auto& p : in_ptrs) in_bufs.push_back({p.data(), nullptr, static_cast<uint32_t>(p.size()), 0, 0});
    for (auto& p : out_ptrs) out_bufs.push_back({p.data(), nullptr, static_cast<uint32_t>(p.size()), 0, 0});
  }
};

// Runs one process call over `frames` samples taken from the buffers at `offset`, with the
// host's transport when given.
inline clap_process_status run_process(const clap_plugin_t* p, Buffers& b, uint32_t offset, uint32_t frames,
                                       EventList* in_events = nullptr, EventList* out_events = nullptr,
                                       const clap_event_transport_t* transport = nullptr) {
  // Works on copies, so the offset is not added to the pointers held in b and each call can name
  // its own. offset + frames must fit the length the buffers were made with.
  std::vector<std::vector<float*>> ip(b.in_ptrs), op(b.out_ptrs);
  std::vector<clap_audio_buffer_t> ib(b.in_bufs), ob(b.out_bufs);
  for (std::size_t i = 0; i < ip.size(); ++i) {
    for (auto& c : ip[i]) c += offset;
    // The copied buffer still refers to the pointer list in b, so it has to be turned to the
    // shifted one.
    ib[i].data32 = ip[i].data();
  }
  for (std::size_t i = 0; i < op.size(); ++i) {
    for (auto& c : op[i]) c += offset;
    ob[i].data32 = op[i].data();
  }
  // The plug-in gets valid lists even when the test passes none; whatever it pushes into empty_out
  // is dropped on return.
  EventList empty_in, empty_out;
  clap_process_t proc{};
  // CLAP uses -1 for a host that has no steady clock to offer.
  proc.steady_time = -1;
  proc.frames_count = frames;
  proc.transport = transport;
  proc.audio_inputs = ib.data();
  proc.audio_outputs = ob.data();
  proc.audio_inputs_count = static_cast<uint32_t>(ib.size());
  proc.audio_outputs_count = static_cast<uint32_t>(ob.size());
  proc.in_events = in_events ? &in_events->in : &empty_in.in;
  proc.out_events = out_events ? &out_events->out : &empty_out.out;
  return p->process(p, &proc);
}

}  // namespace cttest
