// A PluginCore driven block by block without a host, over one parameter set shared by the
// tests of a program (each test puts back what it changes).
#pragma once

#include "kavo/core/plugin_core.h"
#include "tests/clap/test_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace kavo_test {

using kavo::core::PluginCore;

inline std::shared_ptr<kavo::params::VocalParams> shared_params() {
  // Built once: every test sets the switches it relies on and puts them back.
  static auto p = kavo::params::build_params();
  return p;
}

inline void set(const char* id, double plain) {
  ctclap::Param* p = shared_params()->find(id);
  ASSERT_NE(p, nullptr) << id;
  p->set_plain(plain);
}

// Puts a switch back to its default at the end of a test.
struct Restore {
  std::vector<const char*> ids;
  ~Restore() {
    for (auto* id : ids) {
      ctclap::Param* p = shared_params()->find(id);
      p->set_plain(p->default_plain());
    }
  }
};

struct Harness {
  kavo::VocalFields fields;
  PluginCore core{shared_params(), fields};
  std::vector<std::uint32_t> reported;
  cttest::EventList events;

  std::uint32_t activate(std::uint32_t main_in = 2, double fs = 48000.0, bool offline = false) {
    return core.activate(fs, 512, offline, main_in);
  }

  // The host's transport, handed to every block while set.
  std::optional<clap_event_transport_t> transport;

  // A block ready to go: the buses point into `ins`/`outs` ([port][channel] sample
  // vectors), which must outlive it.
  struct Prepared {
    std::vector<std::vector<float*>> ip, op;
    std::vector<ctclap::AudioBus> ib, ob;
    clap_process_t proc{};
    ctclap::ProcessBlock block;
  };
  std::unique_ptr<Prepared> prepare(std::vector<std::vector<std::vector<float>>>& ins,
                                    std::vector<std::vector<std::vector<float>>>& outs, std::uint32_t n) {
    auto b = std::make_unique<Prepared>();
    for (auto& port : ins) {
      auto& v = b->ip.emplace_back();
      for (auto& ch : port) v.push_back(ch.data());
    }
    for (auto& port : outs) {
      auto& v = b->op.emplace_back();
      for (auto& ch : port) v.push_back(ch.empty() ? nullptr : ch.data());  // empty: not connected
    }
    for (auto& v : b->ip) b->ib.push_back({v.data(), static_cast<std::uint32_t>(v.size())});
    for (auto& v : b->op) b->ob.push_back({v.data(), static_cast<std::uint32_t>(v.size())});
    b->proc.frames_count = n;
    b->proc.in_events = &events.in;
    b->proc.transport = transport ? &*transport : nullptr;
    b->block.frames = n;
    b->block.inputs = b->ib;
    b->block.outputs = b->ob;
    b->block.host_process = &b->proc;
    b->block.event_begin = 0;
    b->block.event_end = static_cast<std::uint32_t>(events.slots.size());
    return b;
  }
  // Runs a prepared block; allocates nothing itself.
  kavo::core::BlockStatus process(const Prepared& b) {
    return core.process(
        b.block, [](void* ctx, std::uint32_t l) { static_cast<std::vector<std::uint32_t>*>(ctx)->push_back(l); },
        &reported);
  }

  // One block through the core.
  kavo::core::BlockStatus run(std::vector<std::vector<std::vector<float>>>& ins,
                              std::vector<std::vector<std::vector<float>>>& outs, std::uint32_t n) {
    const auto b = prepare(ins, outs, n);
    const auto status = process(*b);
    events.clear();
    return status;
  }

  void cc(int number, int value) {
    clap_event_midi_t m{};
    m.header = {sizeof(m), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_MIDI, 0};
    m.data[0] = 0xB0;
    m.data[1] = static_cast<std::uint8_t>(number);
    m.data[2] = static_cast<std::uint8_t>(value);
    events.push(&m.header);
  }
};

using Ports = std::vector<std::vector<std::vector<float>>>;

inline Ports ports(std::initializer_list<std::uint32_t> channels, std::uint32_t n, float fill) {
  Ports p;
  for (auto c : channels) p.emplace_back(c, std::vector<float>(n, fill));
  return p;
}

inline std::vector<float> sine(std::uint32_t n) {
  std::vector<float> v(n);
  for (std::uint32_t i = 0; i < n; ++i) v[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
  return v;
}

}  // namespace kavo_test
