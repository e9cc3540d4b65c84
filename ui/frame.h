#pragma once
// What a product's build and update callbacks receive each frame.
#include <imgui.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/repaint.h"

namespace ctui {

class Frame {
 public:
  Frame(ImGuiContext* ctx, double time, float width, float height, std::uint64_t index, bool had_input)
      : ctx_(ctx), time_(time), width_(width), height_(height), index_(index), had_input_(had_input) {}

  // The editor's own ImGui context; it is current while the callback runs.
  ImGuiContext* context() const { return ctx_; }
  // Seconds since the editor opened (ImGui::GetTime() gives the same clock).
  double time() const { return time_; }
  // The window's size in logical points.
  float width() const { return width_; }
  float height() const { return height_; }
  std::uint64_t index() const { return index_; }
  // Whether input events reached ImGui in this frame.
  bool had_input() const { return had_input_; }

  // When the next frame is wanted. The last call of a frame wins; without one the editor
  // sleeps until input arrives.
  void repaint_now() { request_ = RepaintRequest::now(); }
  void repaint_after(std::uint32_t ms) { request_ = RepaintRequest::after(ms); }
  void repaint_on_input() { request_ = RepaintRequest::on_input(); }
  RepaintRequest request() const { return request_; }

  // Files dropped on the window since the previous frame (local paths), at the pointer position
  // of this frame; empty in most frames.
  const std::vector<std::string>& dropped_files() const { return dropped_; }
  void set_dropped_files(std::vector<std::string> files) { dropped_ = std::move(files); }

 private:
  ImGuiContext* ctx_;
  double time_;
  float width_;
  float height_;
  std::uint64_t index_;
  bool had_input_;
  RepaintRequest request_ = RepaintRequest::on_input();
  std::vector<std::string> dropped_;
};

}  // namespace ctui
