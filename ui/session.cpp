#include "ui/session.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "ui/fonts.h"

namespace ctui {
namespace {

const char* get_clipboard(void* user) {
  auto* self = static_cast<Session*>(user);
  return self->clipboard().c_str();
}

void set_clipboard(void* user, const char* text) {
  auto* self = static_cast<Session*>(user);
  self->clipboard() = text != nullptr ? text : "";
  if (self->on_copy) self->on_copy(self->clipboard());
}

}  // namespace

Session::Session(float pixel_scale) {
  if (!(pixel_scale >= 0.5f && pixel_scale <= 4.0f)) pixel_scale = 1.0f;
  pixel_scale_ = pixel_scale;
  ImGuiContext* prev = ImGui::GetCurrentContext();
  ctx_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(ctx_);
  ImGuiIO& io = ImGui::GetIO();
  // Plug-ins must not write files into the host's working folder.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.DisplayFramebufferScale = ImVec2(pixel_scale_, pixel_scale_);
  io.ClipboardUserData = this;
  io.GetClipboardTextFn = get_clipboard;
  io.SetClipboardTextFn = set_clipboard;
  io.BackendPlatformName = "ct_ui";
  // Large pages may need more than 65536 vertices in one draw list; the OpenGL backend draws
  // with vertex offsets, and headless frames are never drawn, so both can promise it. Without the
  // flag ImGui stops the process on such a page.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  InputQueue::install_key_map(io);
  add_fonts(*io.Fonts, pixel_scale_);
  // Baked now so the first frame of a headless session needs no renderer; the window editor's
  // OpenGL backend uploads the same pixels.
  unsigned char* pixels = nullptr;
  int w = 0;
  int h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  ImGui::StyleColorsDark();
  ImGui::SetCurrentContext(prev == ctx_ ? nullptr : prev);
}

Session::~Session() {
  ImGuiContext* prev = ImGui::GetCurrentContext();
  ImGui::DestroyContext(ctx_);  // leaves no context current when it was current
  if (prev != ctx_) ImGui::SetCurrentContext(prev);
}

void Session::frame(double now, float width, float height, const FrameFn& build, const FrameFn& update) {
  if (in_frame_) return;  // a callback that tries to re-enter the frame loop is ignored
  in_frame_ = true;
  struct Leave {
    bool& flag;
    ~Leave() { flag = false; }
  } leave{in_frame_};
  ContextScope scope(ctx_);
  ImGuiIO& io = ImGui::GetIO();
  double dt = now - last_time_;
  if (!(dt > 1e-4)) dt = 1e-4;  // ImGui asserts on a zero or negative step
  if (dt > 1.0) dt = 1.0;
  if (std::isfinite(now)) last_time_ = now;
  io.DeltaTime = static_cast<float>(dt);
  io.DisplaySize = ImVec2(std::max(1.0f, width), std::max(1.0f, height));
  last_had_input_ = input_.apply(io);
  ImGui::NewFrame();
  Frame f(ctx_, ImGui::GetTime(), io.DisplaySize.x, io.DisplaySize.y, frames_, last_had_input_ || !dropped_.empty());
  if (!dropped_.empty()) {
    f.set_dropped_files(std::move(dropped_));
    dropped_.clear();
  }
  try {
    if (!built_) {
      built_ = true;
      if (build) build(f);
    }
    if (update) update(f);
  } catch (...) {
    // The page is broken for this frame only; close whatever it left open so ImGui stays sane.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
  }
  ImGui::Render();
  ++frames_;
  // Wheel movement is consumed by the frame that saw it.
  io.MouseWheel = 0.0f;
  io.MouseWheelH = 0.0f;
  RepaintRequest req = f.request();
  if (!input_.empty()) req = RepaintRequest::now();  // queued input still waits for its frame
  schedule_.frame_done(now, req);
}

void Session::drop_files(std::vector<std::string> files) {
  if (files.empty()) return;
  // A drop that waits for its frame is joined by the next one rather than lost.
  constexpr std::size_t kMaxPending = 4096;
  for (std::string& f : files) {
    if (dropped_.size() >= kMaxPending) break;
    dropped_.push_back(std::move(f));
  }
  schedule_.invalidate();
}

ImDrawData* Session::draw_data() const {
  if (frames_ == 0) return nullptr;
  ContextScope scope(ctx_);
  return ImGui::GetDrawData();
}

}  // namespace ctui
