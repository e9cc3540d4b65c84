// The parts of a CT KAVO instance an editor links to, built inside a test's user folder so the
// settings file the test writes is the one the fields and the editor read.
#pragma once

#include <memory>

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

  kavo::editor::EditorLinks links() const { return kavo::editor::editor_links(params, *fields, shared); }
  std::shared_ptr<kavo::editor::EditorState> open() const { return kavo::editor::open_editor_state(links()); }
};

}  // namespace kavo_test
