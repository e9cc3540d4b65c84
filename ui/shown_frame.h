#pragma once
// What the window shows now, kept as the exact geometry that was last drawn, so a frame that
// would paint the same pixels again is not drawn. Under a software rasteriser (no GPU: a virtual
// machine, a remote desktop) drawing and presenting a full editor window costs tens of
// milliseconds, while an idle page built again gives the same geometry frame after frame.
#include <imgui.h>

#include <cstddef>
#include <vector>

namespace ctui {

class ShownFrame {
 public:
  // True when `dd` would paint something other than the frame last recorded (always for the
  // first one, or after `forget`); records `dd` as the frame on screen either way.
  bool differs(const ImDrawData* dd);
  // The window's pixels are no longer known (for instance the context was lost).
  void forget() {
    last_.clear();
    known_ = false;
  }

 private:
  std::vector<std::byte> last_;
  std::vector<std::byte> next_;
  bool known_ = false;
};

}  // namespace ctui
