#pragma once
// One editor's Dear ImGui context with its own font atlas, input queue and repaint schedule.
// It draws nothing by itself: the window editor renders its draw data with OpenGL, the headless
// driver reads it back as text.
#include <imgui.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/editor.h"
#include "ui/input.h"
#include "ui/repaint.h"

namespace ctui {

// Makes `ctx` current for a scope and restores whatever was current before, so two editors, or
// a host that uses ImGui itself, never see each other's context.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* ctx) : prev_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(ctx); }
  ~ContextScope() { ImGui::SetCurrentContext(prev_); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* prev_;
};

class Session {
 public:
  explicit Session(float pixel_scale = 1.0f);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ImGuiContext* context() const { return ctx_; }
  float pixel_scale() const { return pixel_scale_; }
  InputQueue& input() { return input_; }
  RepaintSchedule& schedule() { return schedule_; }

  // Runs one frame at `now` (seconds since the editor opened) for a window of width × height
  // logical points: applies this frame's input, runs `build` the first time, then `update`,
  // and renders into draw data (valid until the next frame). A callback that throws ends
  // that frame only; the next frame runs normally.
  void frame(double now, float width, float height, const FrameFn& build, const FrameFn& update);

  // The last frame's draw data, or null before the first frame.
  ImDrawData* draw_data() const;
  std::uint64_t frame_count() const { return frames_; }
  bool last_frame_had_input() const { return last_had_input_; }

  // Files dropped on the window; the next frame hands them to the page.
  void drop_files(std::vector<std::string> files);

  // Text ImGui copies goes here; `paste_text` is what it pastes.
  std::string& clipboard() { return clipboard_; }
  // Called when ImGui copies text (the window editor hands it to the system clipboard).
  std::function<void(const std::string&)> on_copy;

 private:
  ImGuiContext* ctx_ = nullptr;
  float pixel_scale_ = 1.0f;
  InputQueue input_;
  RepaintSchedule schedule_;
  std::uint64_t frames_ = 0;
  double last_time_ = 0.0;
  bool built_ = false;
  bool last_had_input_ = false;
  bool in_frame_ = false;
  std::string clipboard_;
  std::vector<std::string> dropped_;
};

}  // namespace ctui
