// A headless canvas that draws editor pages the way the editor frame hosts them: one window
// at the top left with the page window's flags, the text fit begun for the frame and the
// widgets bound to the state's fit and help registry. Editor tests draw their page in `body`.
#pragma once

#include <imgui.h>

#include <functional>
#include <memory>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/widget_context.h"
#include "ui/headless.h"

namespace kavo_test {

struct PageCanvas {
  ImVec2 window{1240, 954};          // the page window, from the top left corner
  ctui::EditorSize size{1240, 954};  // the canvas
  const char* name = "page";         // the window's name, which seeds the widgets' identifiers
  bool clear_help = true;            // the help line starts empty each frame
  bool count_frames = false;         // the frame counter grows by one per frame
  bool background = false;           // the window paints its background
  bool bring_to_front = false;       // a click may bring the window to the front
  bool let_go_holds = false;         // held buttons not drawn this frame are let go
  std::function<void()> before{};    // each frame, before the window
};

// `state` is the test's pointer to its editor state, read afresh each frame, so a test may
// open a new state after building the canvas.
inline ctui::Headless page_canvas(const std::shared_ptr<kavo::editor::EditorState>& state,
                                  std::function<void(ctui::Frame&)> body, PageCanvas opts = {}) {
  return ctui::Headless(
      [&state, body = std::move(body), opts](ctui::Frame& frame) {
        kavo::editor::EditorState& st = *state;
        if (opts.clear_help) st.help_line.clear();
        if (opts.count_frames) ++st.frame_counter;
        if (opts.before) opts.before();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(opts.window);
        ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings;
        if (!opts.background) flags |= ImGuiWindowFlags_NoBackground;
        if (!opts.bring_to_front) flags |= ImGuiWindowFlags_NoBringToFrontOnFocus;
        ImGui::Begin(opts.name, nullptr, flags);
        kavo::editor::begin_fit_frame(st.text_fit, 1.0f);
        {
          const kavo::editor::WidgetScope scope(&st.text_fit, &st.help_registry);
          body(frame);
        }
        ImGui::End();
        if (opts.let_go_holds) kavo::editor::let_go_undrawn_holds(st);
      },
      opts.size);
}

}  // namespace kavo_test
