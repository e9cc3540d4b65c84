// What an editor benchmark opens the editor on: the real parameter set, fields and shared
// record, a recording setter, and HOME at a folder of its own (removed afterwards), so no
// user file is read or written.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "clap/param_setter.h"
#include "kavo/core/plugin_core.h"
#include "kavo/params/vocal_params.h"

namespace kavo_bench {

struct EmptyHome {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kavo-editor-bench-" + std::to_string(::getpid()));
  EmptyHome() {
    std::filesystem::create_directories(dir);
    ::setenv("HOME", dir.c_str(), 1);
    ::unsetenv("APPDATA");
  }
  ~EmptyHome() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

struct Instance {
  EmptyHome home;
  std::shared_ptr<kavo::params::VocalParams> params = kavo::params::build_params();
  kavo::VocalFields fields;
  std::shared_ptr<kavo::core::CoreShared> shared = kavo::core::new_core_shared();
  ctclap::ParamTable table{params->param_map()};
  ctclap::ParamEventQueue queue;
  ctclap::ParamSetter setter{table, queue, [] {}};
};

}  // namespace kavo_bench
