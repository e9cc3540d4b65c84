// The "gui" command: an X11 top-level window as the parent, the plug-in's GUI extension calls in
// the order hosts make them, and the host's timers pumped every 16 ms. With --screenshot the
// window's pixels are read back from the X server after N frames and saved as a PNG, so the
// picture is what a user would see, whatever the plug-in draws with.
//
// A script of pointer and keyboard input can be played at given frames. The events go through
// the X server's test extension, so the plug-in receives them as it would from a user.
//
// With --play the plug-in also hears a looped file at real-time pace on an audio thread of its
// own, with MIDI controllers and notes at given audio frames (--cc, --note).
#include "tools/clap-host/gui_cmd.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
// The writer's own code is compiled here; at -O3 GCC sees a null path in it that its
// callers never take.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/clap-host/commands.h"
#include "tools/clap-host/files.h"
#include "tools/clap-host/instance.h"
#include "tools/clap-host/library.h"
#include "tools/clap-host/params_cli.h"
#include "tools/clap-host/player.h"
#include "tools/clap-host/timed_midi.h"
#include "tools/clap-host/wav.h"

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

// ---- scripted input ------------------------------------------------------------------

// One X event to send at a frame: a pointer move, a button or a key going down or up.
struct ScriptEvent {
  enum class Kind { move, button, key, text } kind = Kind::move;
  long frame = 0;
  int x = 0;
  int y = 0;
  unsigned code = 0;  // button number or key symbol
  bool down = false;
  std::string text;
};

ScriptEvent move_at(long frame, int x, int y) {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::move;
  e.frame = frame;
  e.x = x;
  e.y = y;
  return e;
}

ScriptEvent press_at(ScriptEvent::Kind kind, long frame, unsigned code, bool down) {
  ScriptEvent e;
  e.kind = kind;
  e.frame = frame;
  e.code = code;
  e.down = down;
  return e;
}

std::optional<long> whole(std::string_view s) {
  if (s.empty() || s.size() > 9) return std::nullopt;
  long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::optional<int> signed_whole(std::string_view s) {
  const bool neg = !s.empty() && s.front() == '-';
  const auto v = whole(neg ? s.substr(1) : s);
  if (!v) return std::nullopt;
  return static_cast<int>(neg ? -*v : *v);
}

// "X,Y" in window points.
std::optional<std::pair<int, int>> point(std::string_view s) {
  const auto comma = s.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = whole(s.substr(0, comma));
  const auto y = whole(s.substr(comma + 1));
  if (!x || !y || *x > 16384 || *y > 16384) return std::nullopt;
  return std::pair{static_cast<int>(*x), static_cast<int>(*y)};
}

// "WHAT@F": the part before the last '@' and the frame.
std::optional<std::pair<std::string, long>> at_frame(const std::string& arg) {
  const auto at = arg.rfind('@');
  if (at == std::string::npos) return std::nullopt;
  const auto f = whole(std::string_view(arg).substr(at + 1));
  if (!f) return std::nullopt;
  return std::pair{arg.substr(0, at), *f};
}

std::optional<unsigned> key_named(std::string_view name) {
  struct Named {
    std::string_view name;
    unsigned sym;
  };
  static constexpr Named keys[] = {
      {"enter", XK_Return}, {"escape", XK_Escape},       {"tab", XK_Tab},
      {"left", XK_Left},    {"right", XK_Right},         {"up", XK_Up},
      {"down", XK_Down},    {"backspace", XK_BackSpace}, {"delete", XK_Delete},
  };
  for (const Named& k : keys)
    if (k.name == name) return k.sym;
  return std::nullopt;
}

// Reads every input option into events in frame order; an error names the bad argument.
std::expected<std::vector<ScriptEvent>, std::string> read_script(const Args& a, long frames) {
  std::vector<ScriptEvent> out;
  long last = -1;
  auto add = [&](ScriptEvent e) {
    last = std::max(last, e.frame);
    out.push_back(std::move(e));
  };
  auto bad = [](const std::string& opt, const std::string& arg, std::string_view want) {
    return std::unexpected(fmt::format("--{} \"{}\": want {}", opt, arg, want));
  };
  for (const char* opt : {"move", "click", "double-click", "right-click"}) {
    for (const std::string& arg : a.all(opt)) {
      const auto af = at_frame(arg);
      const auto p = af ? point(af->first) : std::nullopt;
      if (!p) return bad(opt, arg, "X,Y@FRAME with whole numbers");
      const long f = af->second;
      add(move_at(f, p->first, p->second));
      const std::string_view o = opt;
      if (o == "move") continue;
      const unsigned button = o == "right-click" ? 3 : 1;
      const int clicks = o == "double-click" ? 2 : 1;
      for (int c = 0; c < clicks; ++c) {
        add(press_at(ScriptEvent::Kind::button, f + 2 * c, button, true));
        add(press_at(ScriptEvent::Kind::button, f + 2 * c + 1, button, false));
      }
    }
  }
  for (const std::string& arg : a.all("drag")) {
    const auto af = at_frame(arg);
    const auto colon = af ? af->first.find(':') : std::string::npos;
    const auto p1 = colon != std::string::npos ? point(std::string_view(af->first).substr(0, colon)) : std::nullopt;
    const auto p2 = colon != std::string::npos ? point(std::string_view(af->first).substr(colon + 1)) : std::nullopt;
    if (!p1 || !p2) return bad("drag", arg, "X1,Y1:X2,Y2@FRAME with whole numbers");
    const long f = af->second;
    add(move_at(f, p1->first, p1->second));
    add(press_at(ScriptEvent::Kind::button, f, 1, true));
    for (int i = 1; i <= 8; ++i) {
      const int x = p1->first + (p2->first - p1->first) * i / 8;
      const int y = p1->second + (p2->second - p1->second) * i / 8;
      add(move_at(f + i, x, y));
    }
    add(press_at(ScriptEvent::Kind::button, f + 9, 1, false));
  }
  for (const std::string& arg : a.all("wheel")) {
    const auto af = at_frame(arg);
    std::optional<std::pair<int, int>> p;
    std::optional<int> lines;
    if (af) {
      const auto comma = af->first.rfind(',');
      if (comma != std::string::npos) {
        p = point(std::string_view(af->first).substr(0, comma));
        lines = signed_whole(std::string_view(af->first).substr(comma + 1));
      }
    }
    if (!p || !lines || *lines == 0 || *lines > 100 || *lines < -100)
      return bad("wheel", arg, "X,Y,LINES@FRAME with LINES a whole number from -100 to 100, not 0 (positive = up)");
    const long f = af->second;
    add(move_at(f, p->first, p->second));
    const unsigned button = *lines > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(*lines); ++i) {
      add(press_at(ScriptEvent::Kind::button, f, button, true));
      add(press_at(ScriptEvent::Kind::button, f, button, false));
    }
  }
  for (const std::string& arg : a.all("type")) {
    const auto af = at_frame(arg);
    if (!af || af->first.empty()) return bad("type", arg, "TEXT@FRAME");
    for (unsigned char c : af->first)
      if (c < 0x20 || c > 0x7e) return bad("type", arg, "printable ASCII text");
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::text;
    e.frame = af->second;
    e.text = af->first;
    add(std::move(e));
  }
  for (const std::string& arg : a.all("key")) {
    const auto af = at_frame(arg);
    const auto sym = af ? key_named(af->first) : std::nullopt;
    if (!sym)
      return bad("key", arg, "NAME@FRAME, NAME one of enter, escape, tab, left, right, up, down, backspace, delete");
    add(press_at(ScriptEvent::Kind::key, af->second, *sym, true));
    add(press_at(ScriptEvent::Kind::key, af->second, *sym, false));
  }
  if (frames > 0 && last >= frames) {
    return std::unexpected(
        fmt::format("the input runs until frame {}, beyond the last frame {} (--frames {})", last, frames - 1, frames));
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptEvent& x, const ScriptEvent& y) { return x.frame < y.frame; });
  return out;
}

void send_key(Display* d, unsigned sym, bool down) {
  const KeyCode code = XKeysymToKeycode(d, sym);
  if (code != 0) XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
}

// Types one ASCII character, with Shift when the keyboard map puts it on the shifted level.
void type_char(Display* d, char c) {
  const auto sym = static_cast<KeySym>(static_cast<unsigned char>(c));
  const KeyCode code = XKeysymToKeycode(d, sym);
  if (code == 0) return;
  int per = 0;
  KeySym* map = XGetKeyboardMapping(d, code, 1, &per);
  const bool shifted = map != nullptr && per > 1 && map[0] != sym && map[1] == sym;
  if (map != nullptr) XFree(map);
  const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
  if (shifted) XTestFakeKeyEvent(d, shift, True, CurrentTime);
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  if (shifted) XTestFakeKeyEvent(d, shift, False, CurrentTime);
}

void play(Display* d, Window window, const ScriptEvent& e) {
  switch (e.kind) {
    case ScriptEvent::Kind::move: {
      int rx = 0;
      int ry = 0;
      Window child = 0;
      XTranslateCoordinates(d, window, DefaultRootWindow(d), e.x, e.y, &rx, &ry, &child);
      XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
      break;
    }
    case ScriptEvent::Kind::button:
      XTestFakeButtonEvent(d, e.code, e.down ? True : False, CurrentTime);
      break;
    case ScriptEvent::Kind::key:
      send_key(d, e.code, e.down);
      break;
    case ScriptEvent::Kind::text:
      for (char c : e.text) type_char(d, c);
      break;
  }
}

}  // namespace

int run_gui_command(int argc, char** argv) {
  const Args a = Args::parse(argc, argv, 2, {});
  if (!a.error.empty()) return fail(a.error);
  if (const auto bad =
          a.unknown({"plugin", "id", "screenshot", "frames", "state-in", "state-out", "set", "move", "click",
                     "double-click", "right-click", "drag", "wheel", "type", "key", "play", "cc", "note"});
      !bad.empty()) {
    return fail(fmt::format("unknown option --{}", bad.front()));
  }
  if (a.positional.size() != 1) {
    std::fputs(
        "usage: clap-host gui FILE.clap [--plugin ID] [--screenshot FILE.png] [--frames N]\n"
        "       [--state-in F] [--set ident=value]... [--state-out F]\n"
        "       [--move X,Y@F] [--click X,Y@F] [--double-click X,Y@F] [--right-click X,Y@F]\n"
        "       [--drag X1,Y1:X2,Y2@F] [--wheel X,Y,LINES@F] [--type TEXT@F] [--key NAME@F]\n"
        "       [--play IN.wav [--cc NUM=VALUE@F]... [--note NOTE[:VEL]@F[+LEN]]...]\n",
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
  const auto script = read_script(a, frames);
  if (!script) {
    std::fprintf(stderr, "clap-host gui: %s\n", script.error().c_str());
    return 2;
  }
  // Playback is read in full before anything is loaded, so a bad option never opens a window.
  auto bad_play = [](const std::string& msg) {
    std::fprintf(stderr, "clap-host gui: %s\n", msg.c_str());
    return 2;
  };
  std::optional<Audio> play_audio;
  if (a.all("play").size() > 1) return bad_play("--play is given more than once");
  if (const auto p = a.get("play")) {
    auto audio = read_wav(*p);
    if (!audio) return bad_play(fmt::format("--play: {}", audio.error()));  // the error names the file
    if (audio->frames() == 0 || audio->channels.empty())
      return bad_play(fmt::format("--play \"{}\": no audio in the file", *p));
    play_audio = std::move(*audio);
  }
  auto midi = read_timed_midi(a.all("cc"), a.all("note"));
  if (!midi) return bad_play(midi.error());
  if (!play_audio && !midi->empty()) {
    // The frames of --cc and --note are counted by the audio thread, which only --play runs.
    return bad_play(fmt::format("--{} needs --play IN.wav: MIDI reaches the plug-in in its audio blocks",
                                a.has("cc") ? "cc" : "note"));
  }

  auto lib = Library::open(a.positional[0]);
  if (!lib) return fail(lib.error());
  auto id = (*lib)->resolve_id(a.get_any({"plugin", "id"}).value_or(""));
  if (!id) return fail(id.error());
  auto inst = Instance::create(**lib, *id, "clap-host gui");
  if (!inst) return fail(inst.error());
  // The project and the settings are in place before the window opens, as a host restores them.
  if (auto in = a.get("state-in")) {
    auto bytes = read_file(*in);
    if (!bytes) return fail(bytes.error());
    if (auto r = (*inst)->load_state(*bytes); !r) return fail(fmt::format("{}: {}", *in, r.error()));
  }
  {
    const auto params = (*inst)->param_infos();
    std::vector<ParamChange> changes;
    for (const auto& s : a.all("set")) {
      auto c = parse_setting(**inst, params, s);
      if (!c) return fail(c.error());
      changes.push_back(*c);
    }
    if (!changes.empty()) (*inst)->flush(changes);
  }
  std::optional<Player> player;
  if (play_audio) {
    MidiSchedule schedule(*midi);
    if (!midi->empty()) {
      const bool controllers = std::ranges::any_of(*midi, [](const TimedMidi& m) { return m.status == 0xB0; });
      if (auto r = connect_note_input(**inst, schedule, controllers); !r)
        return fail(fmt::format("--{}: {}", controllers ? "cc" : "note", r.error()));
    }
    player.emplace(**inst, *play_audio, std::move(schedule));
    // Activated before the window opens, so a refused sample rate never shows an editor.
    if (auto r = (*inst)->activate(play_audio->rate, 1, Player::kBlock); !r)
      return fail(fmt::format("--play: {}", r.error()));
  }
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
  // One server may show several windows in turn; each starts as on a fresh one: the pointer in
  // the middle of the screen and the keyboard following it (an editor that took the focus
  // leaves none behind when its window goes).
  {
    const int screen = DefaultScreen(display);
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, DisplayWidth(display, screen) / 2,
                 DisplayHeight(display, screen) / 2);
    XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
  }
  if (!script->empty()) {
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
      XCloseDisplay(display);
      return fail("the X server has no XTEST extension, so no input can be played");
    }
    // A button a run before this one left down (it ended mid-click) goes up first.
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy, &mask)) {
      constexpr unsigned kButtonMasks[] = {Button1Mask, Button2Mask, Button3Mask, Button4Mask, Button5Mask};
      for (unsigned b = 0; b < 5; ++b)
        if ((mask & kButtonMasks[b]) != 0) XTestFakeButtonEvent(display, b + 1, False, CurrentTime);
    }
    XSync(display, False);
  }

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
    if (player) {
      if (auto r = player->start(); !r) {
        status = fail(fmt::format("--play: {}", r.error()));
        break;
      }
    }
    bool quit = false;
    std::size_t next_event = 0;
    // The window frames and the audio frames of --cc and --note run on separate clocks, so the
    // last frame waits for every scheduled message, then gives the editor a few frames to show
    // what they did: a script is then as sure of its MIDI on a slow machine as on a fast one.
    constexpr long kSettleFrames = 3;
    long end = frames;
    bool waited = false;
    for (long frame = 0; !quit && (frames < 0 || frame < end); ++frame) {
      while (XPending(display) > 0) {
        XEvent ev;
        XNextEvent(display, &ev);
        if (ev.type == ClientMessage && static_cast<Atom>(ev.xclient.data.l[0]) == wm_delete) {
          quit = true;
        } else if (ev.type == ConfigureNotify && gui->can_resize(plugin)) {
          uint32_t nw = static_cast<uint32_t>(ev.xconfigure.width);
          uint32_t nh = static_cast<uint32_t>(ev.xconfigure.height);
          if ((nw != w || nh != h) && gui->adjust_size(plugin, &nw, &nh) && gui->set_size(plugin, nw, nh)) {
            w = nw;
            h = nh;
          }
        }
      }
      if ((*inst)->host().gui_closed) quit = true;
      bool sent = false;
      for (; next_event < script->size() && (*script)[next_event].frame == frame; ++next_event) {
        play(display, window, (*script)[next_event]);
        sent = true;
      }
      if (sent) XSync(display, False);
      // Every frame is a timer tick, so N frames mean N chances to draw whatever the period.
      (*inst)->host().fire_timers();
      (*inst)->host().pump();
      if (player) {
        if (auto r = player->service(); !r) {
          status = fail(fmt::format("--play: {}", r.error()));
          quit = true;
        } else if (player->failed()) {
          status = fail(fmt::format("--play: the plug-in reported a processing error at frame {}", player->frames()));
          quit = true;
        } else if (frames >= 0 && frame + 1 == end) {
          if (player->midi_sent() < player->midi_total()) {
            end = frame + 2;
            waited = true;
          } else if (waited) {
            end = frame + 1 + kSettleFrames;
            waited = false;
          }
        }
      }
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
  if (player) {
    // The audio stops before the editor goes, as a host stops its engine before closing a project.
    player->stop();
    std::printf("played %.2f s (%llu frames at %u Hz, %llu blocks late), %zu of %zu MIDI messages sent\n",
                static_cast<double>(player->frames()) / play_audio->rate,
                static_cast<unsigned long long>(player->frames()), play_audio->rate,
                static_cast<unsigned long long>(player->late_blocks()), player->midi_sent(), player->midi_total());
    if (player->non_finite() != 0 && status == 0)
      status = fail(fmt::format("the plug-in produced {} non-finite samples", player->non_finite()));
  }
  if (created) gui->destroy(plugin);
  (*inst)->host().on_request_resize = nullptr;
  if (window != 0) XDestroyWindow(display, window);
  XCloseDisplay(display);
  // The state as the window left it, written once the editor is gone.
  if (auto out = a.get("state-out"); out && status == 0) {
    auto bytes = (*inst)->save_state();
    if (!bytes) return fail(bytes.error());
    if (auto r = write_file(*out, *bytes); !r) return fail(r.error());
  }
  return status;
}

}  // namespace clihost
