// The CLAP GUI editor: a pugl child view with an OpenGL 3 context inside the host's X11 window,
// driven entirely from the host's main thread through the timer the framework registered.
#include <GL/gl.h>
#include <GL/glext.h>
#include <X11/Xlib.h>
#include <backends/imgui_impl_opengl3.h>
// Debian's pugl copy (shipped for DPF, which compiles it as C++) drops the headers' C linkage;
// we compile pugl as C, so the declarations need it back.
extern "C" {
#include <pugl/gl.h>
#include <pugl/pugl.h>
}

#include <algorithm>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include <cstdio>
#include <fstream>

#include "ui/editor.h"
#include "ui/painted_text.h"
#include "ui/text_layout.h"
#include "ui/png_capture.h"
#include "ui/x11_probe.h"
#include "ui/xdnd.h"
#include "ui/session.h"
#include "ui/shown_frame.h"

namespace ctui {
namespace {

// Xlib reports a failed request (a window id the host made up, or our child window destroyed
// together with the host's window) through one process-wide error handler whose default ends
// the process. Every call we make into X runs under this trap, which only notes the error; the
// previous handler is back in place when the trap ends.
bool g_x_error = false;
int note_x_error(Display*, XErrorEvent*) {
  g_x_error = true;
  return 0;
}

class XErrorTrap {
 public:
  explicit XErrorTrap(Display* d) : display_(d) {
    if (display_ != nullptr) XSync(display_, False);  // errors of earlier requests are not ours
    saved_flag_ = g_x_error;
    g_x_error = false;
    previous_ = XSetErrorHandler(note_x_error);
  }
  ~XErrorTrap() {
    if (display_ != nullptr) XSync(display_, False);
    XSetErrorHandler(previous_);
    g_x_error = saved_flag_ || g_x_error;
  }
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;
  // Whether a request failed so far (pending requests are flushed first).
  bool failed() {
    if (display_ != nullptr) XSync(display_, False);
    return g_x_error;
  }

 private:
  Display* display_;
  XErrorHandler previous_ = nullptr;
  bool saved_flag_ = false;
};

bool window_exists(Display* display, unsigned long window) {
  if (display == nullptr || window == 0) return false;
  XErrorTrap trap(display);
  XWindowAttributes attrs;
  const Status ok = XGetWindowAttributes(display, static_cast<Window>(window), &attrs);
  return ok != 0 && !trap.failed();
}

std::optional<Key> key_of(std::uint32_t k) {
  switch (k) {
    case '\t':
      return Key::tab;
    case PUGL_KEY_LEFT:
      return Key::left;
    case PUGL_KEY_RIGHT:
      return Key::right;
    case PUGL_KEY_UP:
      return Key::up;
    case PUGL_KEY_DOWN:
      return Key::down;
    case PUGL_KEY_PAGE_UP:
      return Key::page_up;
    case PUGL_KEY_PAGE_DOWN:
      return Key::page_down;
    case PUGL_KEY_HOME:
      return Key::home;
    case PUGL_KEY_END:
      return Key::end;
    case PUGL_KEY_INSERT:
      return Key::insert;
    case PUGL_KEY_DELETE:
      return Key::del;
    case PUGL_KEY_BACKSPACE:
      return Key::backspace;
    case ' ':
      return Key::space;
    case '\r':
    case '\n':
      return Key::enter;
    case PUGL_KEY_ESCAPE:
      return Key::escape;
    case 'a':
    case 'A':
      return Key::a;
    case 'c':
    case 'C':
      return Key::c;
    case 'v':
    case 'V':
      return Key::v;
    case 'x':
    case 'X':
      return Key::x;
    case 'y':
    case 'Y':
      return Key::y;
    case 'z':
    case 'Z':
      return Key::z;
    default:
      return std::nullopt;
  }
}

Mods mods_of(PuglMods m) {
  return Mods{(m & PUGL_MOD_CTRL) != 0, (m & PUGL_MOD_SHIFT) != 0, (m & PUGL_MOD_ALT) != 0, (m & PUGL_MOD_SUPER) != 0};
}

PuglCursor cursor_of(ImGuiMouseCursor c) {
  switch (c) {
    case ImGuiMouseCursor_TextInput:
      return PUGL_CURSOR_CARET;
    case ImGuiMouseCursor_ResizeAll:
      return PUGL_CURSOR_CROSSHAIR;
    case ImGuiMouseCursor_ResizeNS:
      return PUGL_CURSOR_UP_DOWN;
    case ImGuiMouseCursor_ResizeEW:
      return PUGL_CURSOR_LEFT_RIGHT;
    case ImGuiMouseCursor_ResizeNESW:
      return PUGL_CURSOR_ANTI_DIAGONAL;
    case ImGuiMouseCursor_ResizeNWSE:
      return PUGL_CURSOR_DIAGONAL;
    case ImGuiMouseCursor_Hand:
      return PUGL_CURSOR_HAND;
    case ImGuiMouseCursor_NotAllowed:
      return PUGL_CURSOR_NO;
    default:
      return PUGL_CURSOR_ARROW;
  }
}

// The editor's picture in a framebuffer of its own, copied to the window after each draw, so a
// frame may repaint only the pixels that changed. Needs the view's context current.
class KeptPicture {
 public:
  bool holds_picture = false;  // a whole frame was painted into it since it was made

  // A target of `w` x `h` pixels exists (made or remade as needed); false when the driver
  // cannot give one, and frames are then painted straight into the window.
  bool ensure(int w, int h) {
    if (failed_ || w <= 0 || h <= 0) return false;
    if (fbo_ != 0 && w == w_ && h == h_) return true;
    if (!load()) return false;
    release();
    GLint last_tex = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last_tex);
    glGenTextures(1, &tex_);
    glBindTexture(GL_TEXTURE_2D, tex_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last_tex));
    gen_fbos_(1, &fbo_);
    bind_fbo_(GL_FRAMEBUFFER, fbo_);
    fbo_texture_(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex_, 0);
    const bool ok = check_fbo_(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    bind_fbo_(GL_FRAMEBUFFER, 0);
    if (!ok) {
      release();
      failed_ = true;
      return false;
    }
    w_ = w;
    h_ = h;
    return true;
  }

  void bind() const {
    if (fbo_ != 0) bind_fbo_(GL_FRAMEBUFFER, fbo_);
  }

  // Copies the whole picture to the window's back buffer, which stays bound.
  void present(int w, int h) const {
    bind_fbo_(GL_READ_FRAMEBUFFER, fbo_);
    bind_fbo_(GL_DRAW_FRAMEBUFFER, 0);
    blit_(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    bind_fbo_(GL_FRAMEBUFFER, 0);
  }

  void release() {
    if (fbo_ != 0) delete_fbos_(1, &fbo_);
    if (tex_ != 0) glDeleteTextures(1, &tex_);
    fbo_ = 0;
    tex_ = 0;
    w_ = 0;
    h_ = 0;
    holds_picture = false;
  }

 private:
  template <class F>
  static bool get(F& f, const char* name) {
    f = reinterpret_cast<F>(puglGetProcAddress(name));
    return f != nullptr;
  }
  bool load() {
    if (gen_fbos_ != nullptr) return true;
    const bool ok = get(gen_fbos_, "glGenFramebuffers") && get(delete_fbos_, "glDeleteFramebuffers") &&
                    get(bind_fbo_, "glBindFramebuffer") && get(fbo_texture_, "glFramebufferTexture2D") &&
                    get(check_fbo_, "glCheckFramebufferStatus") && get(blit_, "glBlitFramebuffer");
    if (!ok) {
      gen_fbos_ = nullptr;
      failed_ = true;
    }
    return ok;
  }

  PFNGLGENFRAMEBUFFERSPROC gen_fbos_ = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC delete_fbos_ = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bind_fbo_ = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC fbo_texture_ = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC check_fbo_ = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blit_ = nullptr;
  GLuint fbo_ = 0;
  GLuint tex_ = 0;
  int w_ = 0;
  int h_ = 0;
  bool failed_ = false;
};

class WindowEditor final : public ctclap::Editor {
 public:
  WindowEditor(PuglWorld* world, EditorCallbacks cb) : world_(world), cb_(std::move(cb)) {
    size_ = clamp_size(cb_, cb_.read_size ? cb_.read_size() : cb_.default_size);
    if (const char* cap = std::getenv("CTUI_CAPTURE"); cap != nullptr && *cap != '\0') {
      capture_path_ = cap;
      const char* n = std::getenv("CTUI_CAPTURE_FRAME");
      capture_frame_ = n != nullptr ? std::max(1L, std::strtol(n, nullptr, 10)) : 3;
    }
    if (const char* t = std::getenv("CTUI_CAPTURE_TEXT"); t != nullptr && *t != '\0') text_path_ = t;
    if (const char* t = std::getenv("CTUI_CAPTURE_LAYOUT"); t != nullptr && *t != '\0') {
      layout_path_ = t;
      set_layout_capture(true);
    }
    // Scripted window checks count input in frames; a loaded machine can stretch two frames
    // past the double-click time, so such a run may give every frame the same length.
    if (const char* s = std::getenv("CTUI_FRAME_STEP"); s != nullptr && *s != '\0') {
      const double step = std::strtod(s, nullptr);
      if (step > 0.0 && step <= 1.0) frame_step_ = step;
    }
  }

  ~WindowEditor() override {
    if (view_ != nullptr) {
      XErrorTrap trap(display());
      if (visible_ && !window_gone_) puglHide(view_);
      xdnd_.reset();
      puglFreeView(view_);  // sends the destroy event, which shuts the renderer down
      view_ = nullptr;
    }
    session_.reset();
    puglFreeWorld(world_);
    if (cb_.set_open) cb_.set_open(false);
  }

  bool set_scale(double scale) override {
    if (!(scale >= 0.5 && scale <= 4.0)) return false;
    if (view_ != nullptr) return std::fabs(scale - scale_) < 1e-6;  // fonts are baked by now
    scale_ = scale;
    return true;
  }

  bool get_size(uint32_t* width, uint32_t* height) override {
    if (width == nullptr || height == nullptr) return false;
    *width = to_pixels(size_.width);
    *height = to_pixels(size_.height);
    return true;
  }

  bool can_resize() override { return cb_.resizable; }

  bool get_resize_hints(bool* h, bool* v, bool* preserve, uint32_t* aw, uint32_t* ah) override {
    if (h != nullptr) *h = cb_.resizable;
    if (v != nullptr) *v = cb_.resizable;
    if (preserve != nullptr) *preserve = false;
    if (aw != nullptr) *aw = 0;
    if (ah != nullptr) *ah = 0;
    return true;
  }

  bool adjust_size(uint32_t* width, uint32_t* height) override {
    if (width == nullptr || height == nullptr) return false;
    const EditorSize s = cb_.resizable ? clamp_size(cb_, {to_points(*width), to_points(*height)}) : size_;
    *width = to_pixels(s.width);
    *height = to_pixels(s.height);
    return true;
  }

  bool set_size(uint32_t width, uint32_t height) override {
    const EditorSize wanted{to_points(width), to_points(height)};
    if (!cb_.resizable) return wanted == size_;
    const EditorSize s = clamp_size(cb_, wanted);
    apply_size(s);
    return s == wanted;
  }

  bool set_parent(unsigned long x11_window) override {
    if (view_ != nullptr) return false;  // one parent per editor
    if (!window_exists(display(), x11_window)) return false;
    XErrorTrap trap(display());
    session_ = std::make_unique<Session>(static_cast<float>(scale_));
    session_->on_copy = [this](const std::string& text) {
      if (view_ != nullptr) puglSetClipboard(view_, "text/plain", text.data(), text.size());
    };
    view_ = puglNewView(world_);
    if (view_ == nullptr) return fail();
    puglSetHandle(view_, this);
    puglSetBackend(view_, puglGlBackend());
    puglSetViewHint(view_, PUGL_USE_COMPAT_PROFILE, PUGL_FALSE);
    puglSetViewHint(view_, PUGL_CONTEXT_VERSION_MAJOR, 3);
    puglSetViewHint(view_, PUGL_CONTEXT_VERSION_MINOR, 3);
    puglSetViewHint(view_, PUGL_DOUBLE_BUFFER, PUGL_TRUE);
    // The host's main thread must never wait for a vertical blank.
    puglSetViewHint(view_, PUGL_SWAP_INTERVAL, 0);
    puglSetViewHint(view_, PUGL_RESIZABLE, cb_.resizable ? PUGL_TRUE : PUGL_FALSE);
    puglSetViewHint(view_, PUGL_IGNORE_KEY_REPEAT, PUGL_FALSE);
    puglSetSizeHint(view_, PUGL_DEFAULT_SIZE, static_cast<PuglSpan>(to_pixels(size_.width)),
                    static_cast<PuglSpan>(to_pixels(size_.height)));
    puglSetParentWindow(view_, static_cast<PuglNativeView>(x11_window));
    puglSetEventFunc(view_, &WindowEditor::on_event);
    if (puglRealize(view_) != PUGL_SUCCESS || !renderer_ok_ || trap.failed()) return fail();
    xdnd_ = std::make_unique<XdndReceiver>(display(), static_cast<Window>(puglGetNativeView(view_)));
    return true;
  }

  bool show() override {
    if (view_ == nullptr || window_gone_) return false;
    XErrorTrap trap(display());
    if (puglShow(view_) != PUGL_SUCCESS || trap.failed()) {
      window_gone_ = true;
      return false;
    }
    visible_ = true;
    session_->schedule().invalidate();
    if (cb_.set_open) cb_.set_open(true);
    return true;
  }

  bool hide() override {
    if (view_ == nullptr) return false;
    if (!window_gone_) {
      XErrorTrap trap(display());
      puglHide(view_);
      if (trap.failed()) window_gone_ = true;
    }
    visible_ = false;
    if (cb_.set_open) cb_.set_open(false);
    return true;
  }

  void on_timer(clap_id) override {
    if (view_ == nullptr || window_gone_) return;
    XErrorTrap trap(display());
    if (xdnd_) {
      xdnd_->pump(
          [this](int x, int y) {
            session_->input().move(static_cast<float>(x / scale_), static_cast<float>(y / scale_));
            session_->schedule().invalidate();
          },
          [this](std::vector<std::string> files) { session_->drop_files(std::move(files)); });
    }
    puglUpdate(world_, 0.0);
    const double now = puglGetTime(world_);
    if (paste_pending_ && now > paste_deadline_) finish_paste();
    if (visible_ && session_->schedule().due(now)) {
      // Once the renderer is set up the frame is built here and the window is only drawn when
      // it would show something new: an idle page costs its toolkit frame, not a full repaint.
      if (!(renderer_ok_ && drawn_once_) || build_frame()) puglPostRedisplay(view_);
      puglUpdate(world_, 0.0);
    }
    // Our window went away with the host's: stop drawing into it; only destroy remains.
    if (trap.failed()) window_gone_ = true;
  }

 private:
  Display* display() const { return static_cast<Display*>(puglGetNativeWorld(world_)); }

  uint32_t to_pixels(uint32_t points) const {
    return static_cast<uint32_t>(std::lround(static_cast<double>(points) * scale_));
  }
  uint32_t to_points(uint32_t pixels) const {
    return static_cast<uint32_t>(std::lround(static_cast<double>(pixels) / scale_));
  }

  bool fail() {
    xdnd_.reset();
    if (view_ != nullptr) puglFreeView(view_);
    view_ = nullptr;
    session_.reset();
    return false;
  }

  void apply_size(EditorSize s) {
    if (s == size_) return;
    size_ = s;
    if (cb_.write_size) cb_.write_size(size_);
    if (view_ != nullptr && !window_gone_) {
      XErrorTrap trap(display());
      puglSetSize(view_, to_pixels(size_.width), to_pixels(size_.height));
      session_->schedule().invalidate();
    }
  }

  static PuglStatus on_event(PuglView* view, const PuglEvent* event) {
    auto* self = static_cast<WindowEditor*>(puglGetHandle(view));
    if (self == nullptr || event == nullptr) return PUGL_SUCCESS;
    // Nothing may unwind through pugl's C event loop.
    try {
      return self->handle(*event);
    } catch (...) { return PUGL_FAILURE; }
  }

  PuglStatus handle(const PuglEvent& e) {
    InputQueue& in = session_->input();
    const auto pts = [this](double v) { return static_cast<float>(v / scale_); };
    switch (e.type) {
      case PUGL_CREATE: {
        ContextScope scope(session_->context());
        renderer_ok_ = ImGui_ImplOpenGL3_Init("#version 330 core");
        break;
      }
      case PUGL_DESTROY: {
        ContextScope scope(session_->context());
        if (renderer_ok_) ImGui_ImplOpenGL3_Shutdown();
        target_.release();
        shown_.forget();
        renderer_ok_ = false;
        drawn_once_ = false;
        break;
      }
      case PUGL_CONFIGURE:
        pixel_w_ = e.configure.width;
        pixel_h_ = e.configure.height;
        break;
      case PUGL_EXPOSE:
        draw();
        break;
      case PUGL_MOTION:
        in.mods(mods_of(e.motion.state));
        in.move(pts(e.motion.x), pts(e.motion.y));
        break;
      case PUGL_BUTTON_PRESS:
      case PUGL_BUTTON_RELEASE:
        if (e.type == PUGL_BUTTON_PRESS) puglGrabFocus(view_);
        in.mods(mods_of(e.button.state));
        in.move(pts(e.button.x), pts(e.button.y));
        in.button(static_cast<int>(e.button.button), e.type == PUGL_BUTTON_PRESS);
        break;
      case PUGL_SCROLL:
        in.mods(mods_of(e.scroll.state));
        in.move(pts(e.scroll.x), pts(e.scroll.y));
        in.wheel(static_cast<float>(e.scroll.dx), static_cast<float>(e.scroll.dy));
        break;
      case PUGL_KEY_PRESS:
      case PUGL_KEY_RELEASE: {
        const bool down = e.type == PUGL_KEY_PRESS;
        const Mods m = mods_of(e.key.state);
        in.mods(m);
        const std::optional<Key> k = key_of(e.key.key);
        if (!k) break;
        if (*k == Key::v && (m.ctrl || m.super)) {
          // The system clipboard answers asynchronously: ask for it now and let ImGui see the
          // paste keys once the text is here (or after a short wait if nobody answers).
          if (down && !paste_pending_) {
            paste_pending_ = true;
            paste_deadline_ = puglGetTime(world_) + 0.3;
            paste_mods_ = m;
            puglPaste(view_);
          }
          break;
        }
        in.key(*k, down);
        break;
      }
      case PUGL_TEXT: {
        const Mods m = mods_of(e.text.state);
        const char32_t c = e.text.character;
        if (!m.ctrl && !m.super && c >= 0x20 && c != 0x7F) in.text(c);
        break;
      }
      case PUGL_POINTER_OUT:
        in.leave();
        break;
      case PUGL_FOCUS_IN:
      case PUGL_FOCUS_OUT:
        in.focus(e.type == PUGL_FOCUS_IN);
        break;
      case PUGL_DATA_OFFER:
        for (uint32_t i = 0; i < puglGetNumClipboardTypes(view_); ++i) {
          const char* type = puglGetClipboardType(view_, i);
          if (type != nullptr && std::strcmp(type, "text/plain") == 0) {
            puglAcceptOffer(view_, &e.offer, i);
            return PUGL_SUCCESS;
          }
        }
        finish_paste();
        break;
      case PUGL_DATA: {
        std::size_t len = 0;
        const void* data = puglGetClipboard(view_, e.data.typeIndex, &len);
        if (data != nullptr) {
          session_->clipboard().assign(static_cast<const char*>(data), len);
          // ImGui reads it as a C string; cut at an embedded NUL rather than run past it.
          session_->clipboard().resize(std::strlen(session_->clipboard().c_str()));
        }
        finish_paste();
        break;
      }
      default:
        break;
    }
    if (e.type != PUGL_EXPOSE && e.type != PUGL_UPDATE && !in.empty()) { session_->schedule().invalidate(); }
    return PUGL_SUCCESS;
  }

  void finish_paste() {
    if (!paste_pending_) return;
    paste_pending_ = false;
    InputQueue& in = session_->input();
    in.mods(paste_mods_);
    in.key(Key::v, true);
    in.key(Key::v, false);
    session_->schedule().invalidate();
  }

  // Runs one toolkit frame; true when its picture differs from what the window shows (or a
  // screenshot of it is due), so it must be drawn.
  bool build_frame() {
    const float w = pixel_w_ > 0 ? static_cast<float>(pixel_w_ / scale_) : static_cast<float>(size_.width);
    const float h = pixel_h_ > 0 ? static_cast<float>(pixel_h_ / scale_) : static_cast<float>(size_.height);
    {
      ContextScope scope(session_->context());
      ImGui_ImplOpenGL3_NewFrame();
    }
    const double now =
        frame_step_ > 0.0 ? static_cast<double>(session_->frame_count() + 1) * frame_step_ : puglGetTime(world_);
    if (!layout_path_.empty()) clear_text_notes();
    session_->frame(now, w, h, cb_.build, cb_.update);
    ContextScope scope(session_->context());
    const ImGuiMouseCursor c = ImGui::GetMouseCursor();
    if (c != cursor_) {
      cursor_ = c;
      puglSetCursor(view_, cursor_of(c));
    }
    if (!text_path_.empty()) write_painted_text();
    if (!layout_path_.empty()) write_layout();
    Repaint r = shown_.compare(session_->draw_data());
    if (!capture_path_.empty() && session_->frame_count() == static_cast<std::uint64_t>(capture_frame_)) r.any = true;
    want(r);
    return pending_.any;
  }

  // Adds `r` to what the next draw must paint: a built frame not yet drawn stays wanted even
  // when the next one matches it.
  void want(const Repaint& r) {
    if (!r.any) return;
    if (!pending_.any) {
      pending_ = r;
    } else if (r.whole || pending_.whole) {
      pending_.whole = true;
    } else {
      PixelRect& u = pending_.rect;
      u.min_x = std::min(u.min_x, r.rect.min_x);
      u.min_y = std::min(u.min_y, r.rect.min_y);
      u.max_x = std::max(u.max_x, r.rect.max_x);
      u.max_y = std::max(u.max_y, r.rect.max_y);
    }
  }

  void draw() {
    if (!renderer_ok_) return;
    // An expose the server asked for (or the first one) draws a fresh frame, all of it.
    if (!pending_.any) build_frame();
    pending_.any = true;
    if (!drawn_once_) pending_.whole = true;
    ContextScope scope(session_->context());
    const int fb_w = pixel_w_ > 0 ? static_cast<int>(pixel_w_) : static_cast<int>(to_pixels(size_.width));
    const int fb_h = pixel_h_ > 0 ? static_cast<int>(pixel_h_) : static_cast<int>(to_pixels(size_.height));
    ImDrawData* dd = session_->draw_data();
    // The picture is kept in a framebuffer of our own, so a frame can repaint only what moved
    // and still present a whole window; without one every frame paints everything.
    const bool kept = target_.ensure(fb_w, fb_h);
    const bool whole = pending_.whole || !kept || !target_.holds_picture;
    target_.bind();
    glViewport(0, 0, fb_w, fb_h);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    if (whole) {
      clip_to_pixels(dd, nullptr);
    } else {
      const PixelRect& r = pending_.rect;
      clip_to_pixels(dd, &r);
      glEnable(GL_SCISSOR_TEST);
      glScissor(r.min_x, fb_h - r.max_y, r.max_x - r.min_x, r.max_y - r.min_y);
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    ImGui_ImplOpenGL3_RenderDrawData(dd);
    if (kept) {
      target_.holds_picture = true;
      target_.present(fb_w, fb_h);
    }
    pending_ = Repaint{};
    drawn_once_ = true;
    if (!texture_released_) {
      // The atlas pixels live on the GPU now; the CPU copy is several megabytes per editor.
      ImGui::GetIO().Fonts->ClearTexData();
      texture_released_ = true;
    }
    if (!capture_path_.empty() && session_->frame_count() == static_cast<std::uint64_t>(capture_frame_)) {
      capture_framebuffer_png(capture_path_, fb_w, fb_h);
    }
  }

  // Where every text of the frame landed, one file per frame ("<path>.<frame>"), so that one
  // scripted run can show several pages to a layout check.
  void write_layout() const {
    const std::string path = fmt::format("{}.{}", layout_path_, session_->frame_count());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << layout_dump(session_->draw_data(), *ImGui::GetIO().Fonts);
  }

  // What the frame just drawn shows as text, one run a line ("X,Y,SIZE<tab>TEXT", logical
  // points), so a test of a real window can read its captions. Replaced whole each frame.
  void write_painted_text() const {
    std::string out;
    for (const PaintedText& r : painted_text(session_->draw_data(), *ImGui::GetIO().Fonts)) {
      out += fmt::format("{:.0f},{:.0f},{:.1f}\t{}\n", r.min.x, r.min.y, r.size, r.text);
    }
    const std::string tmp = text_path_ + ".tmp";
    {
      std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
      f << out;
      if (!f) return;
    }
    std::rename(tmp.c_str(), text_path_.c_str());
  }

  PuglWorld* world_;
  EditorCallbacks cb_;
  PuglView* view_ = nullptr;
  std::unique_ptr<Session> session_;
  std::unique_ptr<XdndReceiver> xdnd_;
  EditorSize size_;
  double scale_ = 1.0;
  PuglSpan pixel_w_ = 0;
  PuglSpan pixel_h_ = 0;
  bool visible_ = false;
  bool window_gone_ = false;
  bool renderer_ok_ = false;
  bool texture_released_ = false;
  bool drawn_once_ = false;  // the renderer's objects exist, so frames can be built outside a draw
  Repaint pending_;          // what the next draw must paint of the frame last built
  ShownFrame shown_;
  KeptPicture target_;
  ImGuiMouseCursor cursor_ = ImGuiMouseCursor_Arrow;
  bool paste_pending_ = false;
  double paste_deadline_ = 0.0;
  Mods paste_mods_;
  std::string capture_path_;
  long capture_frame_ = 0;
  std::string text_path_;
  std::string layout_path_;
  double frame_step_ = 0.0;  // seconds per drawn frame; 0 = the real clock
};

}  // namespace

std::unique_ptr<ctclap::Editor> make_editor(const clap_host_t*, EditorCallbacks callbacks) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return nullptr;
  // pugl opens its own connection and gives up at the first refusal; a busy server gets a
  // few more chances first.
  Display* probe = open_display_retrying(display);
  if (probe == nullptr) return nullptr;
  PuglWorld* world = nullptr;
  for (int attempt = 0; attempt < 4 && world == nullptr; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10 << attempt));
    world = puglNewWorld(PUGL_MODULE, 0);
  }
  XCloseDisplay(probe);
  if (world == nullptr) return nullptr;
  if (puglGetNativeWorld(world) == nullptr) {
    puglFreeWorld(world);
    return nullptr;
  }
  puglSetClassName(world, "CT editor");
  return std::make_unique<WindowEditor>(world, std::move(callbacks));
}

}  // namespace ctui
