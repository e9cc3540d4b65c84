// The "gui" command: an X11 top-level window as the parent, the plug-in's GUI extension calls in
// the order hosts make them, and the host's timers pumped every 16 ms. With --screenshot the
// window's pixels are read back from the X server after N frames and saved as a PNG, so the
// picture is what a user would see, whatever the plug-in draws with.
#include "tools/clap-host/gui_cmd.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
// The writer's own code is compiled here; at -O3 GCC sees a null path in it that its
// callers never take.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tools/clap-host/commands.h"
#include "tools/clap-host/host.h"

namespace clihost {
namespace {

int fail(const std::string& msg) {
  std::fprintf(stderr, "clap-host gui: %s\n", msg.c_str());
  return 1;
}

// Position of the lowest set bit and the width of a colour mask of a TrueColor visual.
void mask_shift(unsigned long mask, int& shift, int& bits) {
  shift = 0;
  bits = 0;
  if (mask == 0) return;
  while ((mask & 1UL) == 0) {
    mask >>= 1;
    ++shift;
  }
  while ((mask & 1UL) != 0) {
    mask >>= 1;
    ++bits;
  }
}

std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  int shift = 0;
  int bits = 0;
  mask_shift(mask, shift, bits);
  if (bits == 0) return 0;
  const unsigned long v = (pixel & mask) >> shift;
  const unsigned long max = (1UL << bits) - 1;
  return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
}

bool grab_png(Display* display, Window window, unsigned w, unsigned h, const std::string& path) {
  XSync(display, False);
  XImage* img = XGetImage(display, window, 0, 0, w, h, AllPlanes, ZPixmap);
  if (img == nullptr) return false;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (unsigned y = 0; y < h; ++y) {
    for (unsigned x = 0; x < w; ++x) {
      const unsigned long p = XGetPixel(img, static_cast<int>(x), static_cast<int>(y));
      std::uint8_t* o = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      o[0] = channel(p, img->red_mask);
      o[1] = channel(p, img->green_mask);
      o[2] = channel(p, img->blue_mask);
      o[3] = 255;
    }
  }
  XDestroyImage(img);
  return stbi_write_png(path.c_str(), static_cast<int>(w), static_cast<int>(h), 4, rgba.data(),
                        static_cast<int>(w) * 4) != 0;
}

}  // namespace

int run_gui_command(int argc, char** argv) {
  const Args a = Args::parse(argc, argv, 2, {});
  if (!a.error.empty()) return fail(a.error);
  if (const auto bad = a.unknown({"plugin", "id", "screenshot", "frames"}); !bad.empty()) {
    return fail(fmt::format("unknown option --{}", bad.front()));
  }
  if (a.positional.size() != 1) {
    std::fputs("usage: clap-host gui FILE.clap [--plugin ID] [--screenshot FILE.png] [--frames N]\n",
               stderr);
    return 2;
  }
  const std::optional<std::string> shot = a.get("screenshot");
  long frames = shot ? 10 : -1;  // without a screenshot: until the window is closed
  if (const auto f = a.get("frames")) {
    char* end = nullptr;
    frames = std::strtol(f->c_str(), &end, 10);
    if (end == f->c_str() || *end != '\0' || frames < 1 || frames > 1000000) {
      return fail(fmt::format("--frames wants a whole number of at least 1, not \"{}\"", *f));
    }
  }

  auto lib = Library::open(a.positional[0]);
  if (!lib) return fail(lib.error());
  auto id = (*lib)->resolve_id(a.get_any({"plugin", "id"}).value_or(""));
  if (!id) return fail(id.error());
  auto inst = Instance::create(**lib, *id, "clap-host gui");
  if (!inst) return fail(inst.error());
  const clap_plugin_t* plugin = (*inst)->plugin();
  const clap_plugin_gui_t* gui = (*inst)->gui;
  if (gui == nullptr) return fail("the plug-in has no GUI extension");
  if (!gui->is_api_supported(plugin, CLAP_WINDOW_API_X11, false)) {
    return fail("the plug-in offers no embedded X11 editor (is DISPLAY set?)");
  }
  // A busy X server may refuse one connection; try a few times before giving up.
  Display* display = nullptr;
  for (int attempt = 0; attempt < 4 && display == nullptr; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10 << attempt));
    display = XOpenDisplay(nullptr);
  }
  if (display == nullptr) return fail("cannot open the X display (is DISPLAY set?)");

  int status = 0;
  bool created = false;
  Window window = 0;
  do {
    if (!gui->create(plugin, CLAP_WINDOW_API_X11, false)) {
      status = fail("gui.create refused");
      break;
    }
    created = true;
    gui->set_scale(plugin, 1.0);  // X11 plug-ins may refuse and scale themselves
    uint32_t w = 0;
    uint32_t h = 0;
    if (!gui->get_size(plugin, &w, &h) || w == 0 || h == 0 || w > 16384 || h > 16384) {
      status = fail("gui.get_size gave no usable size");
      break;
    }
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, w, h, 0, 0, 0);
    XStoreName(display, window, fmt::format("clap-host: {}", plugin->desc->name).c_str());
    Atom wm_delete = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &wm_delete, 1);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    XSync(display, False);
    (*inst)->host().on_request_resize = [&](uint32_t nw, uint32_t nh) {
      if (nw == 0 || nh == 0 || nw > 16384 || nh > 16384) return false;
      XResizeWindow(display, window, nw, nh);
      w = nw;
      h = nh;
      return gui->set_size(plugin, nw, nh);
    };
    clap_window_t parent{};
    parent.api = CLAP_WINDOW_API_X11;
    parent.x11 = window;
    if (!gui->set_parent(plugin, &parent)) {
      status = fail("gui.set_parent refused the window");
      break;
    }
    if (!gui->show(plugin)) {
      status = fail("gui.show refused");
      break;
    }
    if ((*inst)->host().timers().empty()) {
      std::fputs("clap-host gui: note: the plug-in registered no timer\n", stderr);
    }
    bool quit = false;
    for (long frame = 0; !quit && (frames < 0 || frame < frames); ++frame) {
      while (XPending(display) > 0) {
        XEvent ev;
        XNextEvent(display, &ev);
        if (ev.type == ClientMessage && static_cast<Atom>(ev.xclient.data.l[0]) == wm_delete) {
          quit = true;
        } else if (ev.type == ConfigureNotify && gui->can_resize(plugin)) {
          uint32_t nw = static_cast<uint32_t>(ev.xconfigure.width);
          uint32_t nh = static_cast<uint32_t>(ev.xconfigure.height);
          if ((nw != w || nh != h) && gui->adjust_size(plugin, &nw, &nh) &&
              gui->set_size(plugin, nw, nh)) {
            w = nw;
            h = nh;
          }
        }
      }
      if ((*inst)->host().gui_closed) quit = true;
      // Every frame is a timer tick, so N frames mean N chances to draw whatever the period.
      (*inst)->host().fire_timers();
      (*inst)->host().pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (shot) {
      gui->get_size(plugin, &w, &h);
      if (!grab_png(display, window, w, h, *shot)) {
        status = fail(fmt::format("could not write the screenshot \"{}\"", *shot));
        break;
      }
      std::printf("wrote %s (%ux%u)\n", shot->c_str(), w, h);
    }
    gui->hide(plugin);
  } while (false);
  if (created) gui->destroy(plugin);
  (*inst)->host().on_request_resize = nullptr;
  if (window != 0) XDestroyWindow(display, window);
  XCloseDisplay(display);
  return status;
}

}  // namespace clihost
