#pragma once
// What the window shows now, kept as the exact geometry that was last drawn, so a frame only
// repaints the pixels it changes. Under a software rasteriser (no GPU: a virtual machine, a
// remote desktop) a full editor window costs tens of milliseconds to paint, while an idle page
// built again gives the same geometry frame after frame, or moves a few small shapes.
#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace ctui {

// A rectangle of framebuffer pixels, top row first; max is exclusive.
struct PixelRect {
  int min_x = 0;
  int min_y = 0;
  int max_x = 0;
  int max_y = 0;
  bool empty() const { return max_x <= min_x || max_y <= min_y; }
};

struct Repaint {
  bool any = false;    // something differs from what is shown
  bool whole = false;  // everything must be painted again
  PixelRect rect;      // when not whole: every pixel that can differ lies inside
};

class ShownFrame {
 public:
  // Compares `dd` with the frame last recorded (nothing is known before the first one, or after
  // `forget`) and records `dd` as the frame on screen.
  Repaint compare(const ImDrawData* dd);
  bool differs(const ImDrawData* dd) { return compare(dd).any; }
  // The window's pixels are no longer known (for instance the context was lost).
  void forget() { known_ = false; }

 private:
  std::optional<PixelRect> moved_pixels(const ImDrawData& dd) const;

  std::vector<std::byte> shape_;  // everything but the vertices
  std::vector<std::byte> next_shape_;
  std::vector<ImDrawVert> verts_;
  std::vector<ImDrawVert> next_verts_;
  std::vector<std::uint8_t> moved_;
  bool known_ = false;
};

// Rewrites each command's clip rectangle to the whole pixels the OpenGL backend's scissor
// covers, then cuts it to `rect` when given, so a partial repaint touches exactly the pixels a
// full one would inside `rect` and none outside. Frames whose display does not start at (0, 0)
// with a framebuffer scale of 1 are left alone (they are always repainted whole).
void clip_to_pixels(ImDrawData* dd, const PixelRect* rect);

}  // namespace ctui
