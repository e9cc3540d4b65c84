// The parts of a CT KAVO instance an editor links to, built inside a test's user folder so the
// settings file the test writes is the one the fields and the editor read.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <string>
#include <vector>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/params/vocal_params.h"

namespace kavo_test {

struct EditorInstance {
  std::shared_ptr<kavo::params::VocalParams> params = kavo::params::build_params();
  std::unique_ptr<kavo::VocalFields> fields = std::make_unique<kavo::VocalFields>();
  std::shared_ptr<kavo::core::CoreShared> shared = kavo::core::new_core_shared();
  ctclap::ParamTable table{params->param_map()};
  ctclap::ParamEventQueue queue;
  ctclap::ParamSetter setter{table, queue, [] {}};

  // Any host parameter by identifier, copy parameters included; the test fails on none.
  ctclap::Param& param(std::string_view id) const {
    const long i = table.index_of(id);
    if (i < 0) throw std::out_of_range(std::string(id));
    return table.param(static_cast<std::size_t>(i));
  }

  // One event the setter queued, by identifier.
  struct Event {
    ctclap::QueuedParamEvent::Type type;
    std::string id;
    double host_value;
  };
  // Every event queued since the last call.
  std::vector<Event> events() {
    std::vector<Event> out;
    ctclap::QueuedParamEvent e;
    while (queue.pop(e)) out.push_back({e.type, table.entry(e.index).id, e.host_value});
    return out;
  }

  kavo::editor::EditorLinks links() const { return kavo::editor::editor_links(params, *fields, shared); }
  std::shared_ptr<kavo::editor::EditorState> open() const { return kavo::editor::open_editor_state(links()); }
};

}  // namespace kavo_test
