#include "ui/x11_probe.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "ui/editor.h"

namespace ctui {

Display* open_display_retrying(const char* name) {
  // A busy server can refuse a connection now and then (EAGAIN on its socket); that is no reason
  // to tell the host there is no display.
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (Display* d = XOpenDisplay(name); d != nullptr) return d;
    std::this_thread::sleep_for(std::chrono::milliseconds(10 << attempt));
  }
  return nullptr;
}

bool x11_available() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  // Hosts ask on every is_api_supported call; a display that answered once is taken as there.
  static std::mutex mutex;
  static std::string known_good;
  {
    std::lock_guard lock(mutex);
    if (!known_good.empty() && known_good == display) return true;
  }
  Display* d = open_display_retrying(display);
  if (d == nullptr) return false;
  XCloseDisplay(d);
  std::lock_guard lock(mutex);
  known_good = display;
  return true;
}

}  // namespace ctui
