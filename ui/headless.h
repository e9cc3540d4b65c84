#pragma once
// Runs a product's editor callbacks in an ImGui context with no window and no OpenGL, with
// scripted pointer and keyboard input, so pages and widgets are tested without X.
//
//   ctui::Headless ed(callbacks);          // or Headless(update_fn, {width, height})
//   ed.click(120, 40);                      // press and release, one frame each
//   ed.drag({10, 10}, {160, 10});
//   EXPECT_TRUE(ed.shows("CORRECTION ON"));
#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/editor.h"
#include "ui/painted_text.h"
#include "ui/session.h"

namespace ctui {

class Headless {
 public:
  explicit Headless(EditorCallbacks callbacks, float pixel_scale = 1.0f);
  explicit Headless(FrameFn update, EditorSize size = {800, 600});

  // Runs `n` frames, each 1/60 s after the previous one.
  void frames(int n = 1);
  // Moves the pointer and runs one frame.
  void move(float x, float y);
  // Press and release of `button` at (x, y): move, press, release, each its own frame.
  void click(float x, float y, int button = 0);
  void double_click(float x, float y);
  // Press at `from`, `steps` moves on the straight line to `to`, release; one frame per step.
  void drag(ImVec2 from, ImVec2 to, int steps = 8, int button = 0);
  // Wheel lines at (x, y), positive = up: a move frame, then the wheel frame.
  void wheel(float x, float y, float dy, float dx = 0.0f);
  // Types UTF-8 text into whatever has keyboard focus; one frame.
  void type(std::string_view utf8);
  // Press and release of a key with modifiers held; two frames.
  void key(Key k, Mods mods = {});
  // Files dropped at (x, y): a move frame, then the frame that receives them.
  void drop_files(float x, float y, std::vector<std::string> paths);
  // Holds modifiers for the following frames (until changed again).
  void hold(Mods mods);

  // What the last frame painted as text.
  std::vector<PaintedText> painted() const;
  std::string painted_joined() const;
  bool shows(std::string_view text) const;  // some run contains `text`
  // The first run containing `text`, or null.
  std::optional<PaintedText> find(std::string_view text) const;

  Session& session() { return session_; }
  ImGuiContext* context() const { return session_.context(); }
  double now() const { return now_; }
  RepaintRequest last_request() const;
  EditorSize size() const { return size_; }
  void resize(EditorSize size) { size_ = size; }

 private:
  EditorCallbacks cb_;
  Session session_;
  EditorSize size_;
  double now_ = 0.0;
  RepaintRequest last_request_;
};

}  // namespace ctui
