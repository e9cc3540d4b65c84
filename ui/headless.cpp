/*
 * Drives a Session with scripted input and its own clock. Each gesture queues events and runs
 * frames between them, so a page sees the pointer arrive before the press and the press before the
 * release. The text readers scan the latest frame's draw data, so a change shows up in them only
 * after another frame has run.
 */
#include "ui/headless.h"

#include <utility>

namespace ctui {
namespace {

EditorCallbacks from_update(FrameFn update, EditorSize size) {
  EditorCallbacks cb;
  cb.update = std::move(update);
  cb.default_size = size;
  return cb;
}

}  // namespace

Headless::Headless(EditorCallbacks callbacks, float pixel_scale) : cb_(std::move(callbacks)), session_(pixel_scale) {
  // A size from read_size takes precedence over default_size, and either one goes through
  // clamp_size first.
  size_ = clamp_size(cb_, cb_.read_size ? cb_.read_size() : cb_.default_size);
}

Headless::Headless(FrameFn update, EditorSize size) : Headless(from_update(std::move(update), size)) {}

void Headless::frames(int n) {
  for (int i = 0; i < n; ++i) {
    now_ += 1.0 / 60.0;
    // Capture the request from the frame through a wrapper so tests can inspect it.
    FrameFn update = [this](Frame& f) {
      if (cb_.update) cb_.update(f);
      // Read after the page's update, because that is where the request is made. This keeps the
      // page's own wish, before Session replaces it with "now" when input is still queued.
      last_request_ = f.request();
    };
    session_.frame(now_, static_cast<float>(size_.width), static_cast<float>(size_.height), cb_.build, update);
  }
}

void Headless::move(float x, float y) {
  session_.input().move(x, y);
  frames(1);
}

void Headless::click(float x, float y, int button) {
  session_.input().move(x, y);
  frames(1);
  session_.input().button(button, true);
  frames(1);
  session_.input().button(button, false);
  frames(1);
}

void Headless::double_click(float x, float y) {
  session_.input().move(x, y);
  frames(1);
  // The two presses are two frames apart, about 33 ms, which is within ImGui's default
  // double-click time.
  for (int i = 0; i < 2; ++i) {
    session_.input().button(0, true);
    frames(1);
    session_.input().button(0, false);
    frames(1);
  }
}

void Headless::drag(ImVec2 from, ImVec2 to, int steps, int button) {
  if (steps < 1) steps = 1;
  session_.input().move(from.x, from.y);
  frames(1);
  session_.input().button(button, true);
  frames(1);
  for (int i = 1; i <= steps; ++i) {
    // Starts at i = 1, so four steps visit 1/4, 1/2, 3/4 and 1; the pointer reaches `to` before
    // the release.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    session_.input().move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    frames(1);
  }
  session_.input().button(button, false);
  frames(1);
}

void Headless::wheel(float x, float y, float dy, float dx) {
  session_.input().move(x, y);
  frames(1);
  session_.input().wheel(dx, dy);
  frames(1);
}

void Headless::type(std::string_view utf8) {
  session_.input().text_utf8(utf8);
  frames(1);
}

void Headless::key(Key k, Mods mods) {
  session_.input().mods(mods);
  session_.input().key(k, true);
  frames(1);
  session_.input().key(k, false);
  // This also ends an earlier hold(), which has to be repeated after a key.
  session_.input().mods({});
  frames(1);
}

void Headless::drop_files(float x, float y, std::vector<std::string> paths) {
  session_.input().move(x, y);
  frames(1);
  session_.drop_files(std::move(paths));
  frames(1);
}

void Headless::hold(Mods mods) { session_.input().mods(mods); }

std::vector<PaintedText> Headless::painted() const {
  ContextScope scope(session_.context());
  return painted_text(session_.draw_data(), *ImGui::GetIO().Fonts);
}

std::string Headless::painted_joined() const {
  ContextScope scope(session_.context());
  return painted_text_joined(session_.draw_data(), *ImGui::GetIO().Fonts);
}

bool Headless::shows(std::string_view text) const { return find(text).has_value(); }

std::optional<PaintedText> Headless::find(std::string_view text) const {
  for (PaintedText& r : painted()) {
    // The match must lie within one run; text split over two runs is not found.
    if (r.text.find(text) != std::string::npos) return r;
  }
  return std::nullopt;
}

RepaintRequest Headless::last_request() const { return last_request_; }

}  // namespace ctui
