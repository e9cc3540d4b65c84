#include <X11/Xlib.h>

#include <cstdlib>

#include "ui/editor.h"

namespace ctui {

bool x11_available() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  Display* d = XOpenDisplay(display);
  if (d == nullptr) return false;
  XCloseDisplay(d);
  return true;
}

}  // namespace ctui
