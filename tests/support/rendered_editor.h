// A real CT KAVO instance activated at 48 kHz that renders generated audio through its process
// step with the editor marked open (so the meters, history and scope rings fill as they would
// under a host), and then opens its editor on the same shared record to draw pages headlessly
// with `page_canvas`. For the tests of the views that draw what the engine published.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/params/vocal_params.h"
#include "tests/clap/test_host.h"

namespace kavo_test {

struct RenderedEditor {
  static constexpr double kRate = 48000.0;
  static constexpr std::uint32_t kBlock = 512;

  std::shared_ptr<kavo::params::VocalParams> params = kavo::params::build_params();
  std::unique_ptr<kavo::VocalFields> fields = std::make_unique<kavo::VocalFields>();
  std::unique_ptr<kavo::core::PluginCore> core = std::make_unique<kavo::core::PluginCore>(params, *fields);
  ctclap::ParamTable table{params->param_map()};
  ctclap::ParamEventQueue queue;
  ctclap::ParamSetter setter{table, queue, [] {}};
  cttest::EventList events;
  std::uint64_t rendered = 0;  // samples so far

  RenderedEditor() {
    core->activate(kRate, kBlock, false, 2);
    core->shared()->editor_open.store(1);
  }

  const std::shared_ptr<kavo::core::CoreShared>& shared() const { return core->shared(); }
  kavo::analysis::SharedAnalysis& analysis() const { return *core->shared()->analysis; }

  // A parameter by identifier, set to a plain value before the next block.
  void set(std::string_view id, double plain) {
    ctclap::Param* p = params->find(std::string(id));
    if (p == nullptr) throw std::out_of_range(std::string(id));
    p->set_plain(plain);
  }

  // `seconds` of the mono `signal` (of the sample number since the first render) on both
  // input channels, in blocks of `kBlock`.
  void render(const std::function<float(std::uint64_t)>& signal, double seconds) {
    render_stereo(signal, signal, seconds);
  }
  // The same with its own signal on each input channel.
  void render_stereo(const std::function<float(std::uint64_t)>& left, const std::function<float(std::uint64_t)>& right,
                     double seconds) {
    const auto total = static_cast<std::uint64_t>(seconds * kRate);
    std::vector<float> in_l(kBlock), in_r(kBlock), out_l(kBlock), out_r(kBlock);
    for (std::uint64_t done = 0; done < total;) {
      const auto n = static_cast<std::uint32_t>(std::min<std::uint64_t>(kBlock, total - done));
      for (std::uint32_t i = 0; i < n; ++i) {
        in_l[i] = left(rendered + i);
        in_r[i] = right(rendered + i);
      }
      std::array<float*, 2> ip{in_l.data(), in_r.data()}, op{out_l.data(), out_r.data()};
      std::array<ctclap::AudioBus, 1> ib{{{ip.data(), 2}}}, ob{{{op.data(), 2}}};
      clap_process_t proc{};
      proc.frames_count = n;
      proc.in_events = &events.in;
      ctclap::ProcessBlock block;
      block.frames = n;
      block.inputs = ib;
      block.outputs = ob;
      block.host_process = &proc;
      block.event_begin = 0;
      block.event_end = 0;
      core->process(
          block, [](void*, std::uint32_t) {}, nullptr);
      rendered += n;
      done += n;
    }
  }

  // The editor opened on this instance's parameters, fields and shared record.
  std::shared_ptr<kavo::editor::EditorState> open() const {
    return kavo::editor::open_editor_state(kavo::editor::editor_links(params, *fields, core->shared()));
  }
};

}  // namespace kavo_test
