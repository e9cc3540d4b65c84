// What an editor benchmark opens the editor on: the real parameter set, fields and shared
// record, a recording setter, and HOME at a folder of its own (removed afterwards), so no
// user file is read or written.
#pragma once

#include <unistd.h>

#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "clap/param_setter.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/widget_context.h"
#include "kavo/params/vocal_params.h"
#include "ui/headless.h"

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

// A headless window of `size` whose every frame runs `draw` the way the editor's frame surrounds
// a page: one full-size window, the hover line cleared, text fitting begun and the widget scope set.
inline ctui::Headless page_window(kavo::editor::EditorState& st, ctui::EditorSize size,
                                  std::function<void(ctui::Frame&)> draw) {
  return ctui::Headless(
      [&st, size, draw = std::move(draw)](ctui::Frame& frame) {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(static_cast<float>(size.width), static_cast<float>(size.height)));
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        st.help_line.clear();
        kavo::editor::begin_fit_frame(st.text_fit, 1.0f);
        {
          const kavo::editor::WidgetScope scope(&st.text_fit, &st.help_registry);
          draw(frame);
        }
        ImGui::End();
      },
      size);
}

}  // namespace kavo_bench
