// Runs under Xvfb (see CMakeLists.txt); every test skips when no X display answers.
#include <gtest/gtest.h>
#include <stb_image.h>
// After gtest: Xlib's None macro would clash with gtest's own None type.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/keysym.h>
#undef None

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <limits>
#include <string>
#include <vector>
#include <unistd.h>

#include <imgui.h>

#include "ui/editor.h"
#include "ui/placeholder_editor.h"
#include "ui/x11_probe.h"

namespace {

// Each test gets its own X connection and a mapped parent window that plays the host's. No host
// timer runs here, so the tests tick the editor by hand.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ctui::x11_available()) GTEST_SKIP() << "no X display";
    display_ = ctui::open_display_retrying(nullptr);
    ASSERT_NE(display_, nullptr);
    parent_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1300, 1000, 0, 0, 0);
    XMapWindow(display_, parent_);
    // Requests on display_ are buffered; the sync makes the parent exist at the server before its
    // id is handed to an editor.
    XSync(display_, False);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, and display_ is then still null.
    if (display_ != nullptr) {
      XDestroyWindow(display_, parent_);
      XCloseDisplay(display_);
    }
  }

  static void pump(ctclap::Editor& ed, int ticks) {
    for (int i = 0; i < ticks; ++i) ed.on_timer(0);
  }

  std::unique_ptr<ctclap::Editor> placeholder(const char* name, ctui::EditorSize size) {
    return ctui::make_placeholder_editor(nullptr, name, "1.2.0", size);
  }

  Display* display_ = nullptr;
  Window parent_ = 0;
};

TEST_F(WindowTest, OpensShowsAndRendersTheExpectedPicture) {
  // The process id in the name keeps test processes that run side by side from taking each other's
  // picture.
  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("ct_ui_window_" + std::to_string(getpid()) + ".png");
  // The capture variables must be set before make_editor and may go right after it; clearing them
  // keeps editors made later in this process from capturing too.
  setenv("CTUI_CAPTURE", png.c_str(), 1);
  setenv("CTUI_CAPTURE_FRAME", "2", 1);
  bool open = false;
  ctui::EditorCallbacks cb = ctui::placeholder_callbacks("CT VELD", "1.2.0", {760, 520});
  cb.set_open = [&](bool o) { open = o; };
  auto ed = ctui::make_editor(nullptr, cb);
  unsetenv("CTUI_CAPTURE");
  unsetenv("CTUI_CAPTURE_FRAME");
  ASSERT_NE(ed, nullptr);
  uint32_t w = 0, h = 0;
  ASSERT_TRUE(ed->get_size(&w, &h)) << "size is known before a parent";
  EXPECT_EQ(w, 760u);
  EXPECT_EQ(h, 520u);
  EXPECT_FALSE(ed->can_resize());
  // With a fixed-size editor, set_size accepts the size it already has and refuses a different
  // one.
  EXPECT_FALSE(ed->set_size(800, 600));
  EXPECT_TRUE(ed->set_size(760, 520));
  EXPECT_FALSE(ed->show()) << "show before set_parent";
  // The two failed attempts must leave the editor able to take a real parent; once that has
  // worked, a further call is refused.
  EXPECT_FALSE(ed->set_parent(0x7ffffff0)) << "no such window";
  EXPECT_FALSE(ed->set_parent(0));
  ASSERT_TRUE(ed->set_parent(parent_));
  EXPECT_FALSE(ed->set_parent(parent_)) << "one parent per editor";
  ASSERT_TRUE(ed->show());
  EXPECT_TRUE(open);
  // Until a deadline rather than for a number of ticks, so a loaded machine only takes longer.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int i = 0; !std::filesystem::exists(png) && std::chrono::steady_clock::now() < deadline; ++i) {
    ed->on_timer(0);
    // The placeholder sleeps until input; moving over it keeps frames coming.
    XWarpPointer(display_, 0, parent_, 0, 0, 0, 0, 100 + i % 200, 100);
    XSync(display_, False);
    // The first 20 rounds run without a pause; after that, 10 ms sleeps keep the wait from
    // spinning until the deadline.
    if (i >= 20) usleep(10000);
  }
  ASSERT_TRUE(std::filesystem::exists(png));
  int pw = 0, ph = 0, ch = 0;
  // The last argument forces four channels per pixel whatever the file holds, so the lookup below
  // can step by 4 bytes; ch receives the file's own channel count.
  unsigned char* pixels = stbi_load(png.c_str(), &pw, &ph, &ch, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pw, 760);
  EXPECT_EQ(ph, 520);
  // The theme background fills the corner; the title's pixels are brighter.
  const auto at = [&](int x, int y) { return pixels + (y * pw + x) * 4; };
  EXPECT_EQ(at(5, 200)[0], 0x10);
  EXPECT_EQ(at(5, 200)[1], 0x0C);
  EXPECT_EQ(at(5, 200)[2], 0x1E);
  // The scan covers a 260 by 40 block, centred across the 760 pixel width. The background's red is
  // 0x10 and does not count, so more than 100 pixels with red above 0x80 can only come from
  // something drawn over it.
  int bright = 0;
  for (int y = 220; y < 260; ++y) {
    for (int x = 250; x < 510; ++x) bright += at(x, y)[0] > 0x80 ? 1 : 0;
  }
  EXPECT_GT(bright, 100) << "the name is drawn";
  stbi_image_free(pixels);
  std::filesystem::remove(png);
  // Hiding must also report through set_open, which turns the flag back to false; the ticks that
  // follow check that a hidden editor can still be driven.
  EXPECT_TRUE(ed->hide());
  EXPECT_FALSE(open);
  pump(*ed, 2);
  ed.reset();  // destroyed while hidden
}

// A page on which only a small dot moves: the window repaints only around it. The picture after
// many such frames must be the very picture a fresh window paints whole for the same frame.
TEST_F(WindowTest, RepaintingOnlyWhatMovedGivesTheWholePicture) {
  // Ticks a new editor until the picture of the given frame is on disk and returns its RGBA bytes.
  // ASSERT macros cannot be used in a lambda that returns a value, so a window that fails to open
  // or a picture that never comes gives an empty vector, which the size check after the two
  // captures catches.
  const auto capture = [&](int frame, int offset) {
    const std::filesystem::path png =
        std::filesystem::temp_directory_path() /
        ("ct_ui_partial_" + std::to_string(getpid()) + "_" + std::to_string(offset) + ".png");
    setenv("CTUI_CAPTURE", png.c_str(), 1);
    setenv("CTUI_CAPTURE_FRAME", std::to_string(frame).c_str(), 1);
    ctui::EditorCallbacks cb;
    cb.default_size = cb.min_size = cb.max_size = {320, 200};
    cb.update = [offset](ctui::Frame& f) {
      ImDrawList* dl = ImGui::GetForegroundDrawList();
      dl->AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(320, 200), IM_COL32(20, 30, 60, 255), IM_COL32(20, 30, 60, 255),
                                  IM_COL32(90, 20, 40, 255), IM_COL32(90, 20, 40, 255));
      dl->AddText(ImVec2(10, 10), IM_COL32(255, 255, 255, 255), "PARTIAL REPAINT");
      // Only the sum of frame index and offset reaches the picture. The two captures use 16 + 0
      // and 1 + 15, so the dot is in the same place in both. It moves by 9.3 and 3.7 pixels a
      // frame, so its edges fall on changing fractions of a pixel.
      const float t = static_cast<float>(f.index() + static_cast<std::uint64_t>(offset));
      dl->AddCircleFilled(ImVec2(40.0f + 9.3f * t, 100.0f + 3.7f * t), 6.5f, IM_COL32(250, 220, 90, 255), 16);
      // A translucent band the dot passes under, with a fractional clip rectangle.
      dl->PushClipRect(ImVec2(100.3f, 60.6f), ImVec2(230.7f, 170.2f));
      dl->AddRectFilled(ImVec2(90, 90), ImVec2(240, 130), IM_COL32(255, 255, 255, 70), 6.0f);
      dl->PopClipRect();
      // No input arrives in this test, so the page itself has to ask for the next frame to get as
      // far as frame 16.
      f.repaint_now();
    };
    auto ed = ctui::make_editor(nullptr, cb);
    unsetenv("CTUI_CAPTURE");
    unsetenv("CTUI_CAPTURE_FRAME");
    std::vector<unsigned char> out;
    if (ed == nullptr || !ed->set_parent(parent_) || !ed->show()) return out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(png) && std::chrono::steady_clock::now() < deadline) ed->on_timer(0);
    int pw = 0, ph = 0, ch = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &pw, &ph, &ch, 4);
    if (pixels != nullptr) out.assign(pixels, pixels + static_cast<std::ptrdiff_t>(pw) * ph * 4);
    stbi_image_free(pixels);
    std::filesystem::remove(png);
    return out;
  };
  const std::vector<unsigned char> moved = capture(16, 0);
  const std::vector<unsigned char> fresh = capture(1, 15);
  ASSERT_EQ(moved.size(), 320u * 200u * 4u);
  ASSERT_EQ(fresh.size(), moved.size());
  std::size_t differing = 0;
  // The comparison is byte for byte with no tolerance, so one stale pixel at the edge of a repaint
  // is enough to fail; a wrong pixel counts up to four times, once per channel.
  for (std::size_t i = 0; i < moved.size(); ++i) differing += moved[i] != fresh[i] ? 1 : 0;
  EXPECT_EQ(differing, 0u);
}

// The first round closes a before b and the second b before a. The ticks given to the survivor
// show that closing one editor takes away nothing the other still needs, as shared state would.
TEST_F(WindowTest, TwoEditorsOpenAndCloseInAnyOrder) {
  for (int order = 0; order < 2; ++order) {
    auto a = placeholder("CT KAVO", {1240, 954});
    auto b = placeholder("CT VELD", {760, 520});
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->set_parent(parent_));
    ASSERT_TRUE(b->set_parent(parent_));
    ASSERT_TRUE(a->show());
    ASSERT_TRUE(b->show());
    for (int i = 0; i < 3; ++i) {
      a->on_timer(0);
      b->on_timer(0);
    }
    if (order == 0) {
      a.reset();
      pump(*b, 2);
      b.reset();
    } else {
      b.reset();
      pump(*a, 2);
      a.reset();
    }
  }
  // An editor that never got a parent, and one that was never shown.
  auto c = placeholder("CT KAVO", {1240, 954});
  auto d = placeholder("CT VELD", {760, 520});
  ASSERT_TRUE(d->set_parent(parent_));
  // Neither editor has had a tick; c has no X window to tear down, while d has a parent but was
  // never shown.
  c.reset();
  d.reset();
}

// Input sent to the editor's own X window reaches the page through pugl and the input queue.
TEST_F(WindowTest, PointerAndKeysReachThePage) {
  int clicks = 0;
  char text[32] = "";
  ctui::EditorCallbacks cb;
  cb.default_size = {400, 300};
  cb.update = [&](ctui::Frame& f) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(f.width(), f.height()));
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    ImGui::SetCursorPos(ImVec2(20, 20));
    if (ImGui::Button("COUNT", ImVec2(100, 30))) ++clicks;
    ImGui::SetCursorPos(ImVec2(20, 100));
    ImGui::SetNextItemWidth(200);
    ImGui::InputText("##t", text, sizeof(text));
    ImGui::End();
    // Keeps frames due without further input, which matters for the paste below, whose text
    // arrives after the key event.
    f.repaint_after(10);
  };
  auto ed = ctui::make_editor(nullptr, cb);
  ASSERT_NE(ed, nullptr);
  ASSERT_TRUE(ed->set_parent(parent_));
  ASSERT_TRUE(ed->show());
  pump(*ed, 3);
  Window root_ret = 0, parent_ret = 0, *children = nullptr;
  unsigned n = 0;
  // The editor's view is the single child of the parent, which is how the test learns its window
  // id. Xlib allocates the child list, so it has to be released with XFree.
  XQueryTree(display_, parent_, &root_ret, &parent_ret, &children, &n);
  ASSERT_EQ(n, 1u);
  const Window view = children[0];
  XFree(children);

  // Sends one event to the editor's view, syncs so that the server has handled it, then ticks
  // twice so the page sees it before the next one is sent. The detail argument is a button number
  // for button events, a keycode for key events and unused for motion.
  const auto send = [&](int type, int x, int y, unsigned detail, unsigned state) {
    XEvent ev{};
    // Key, button and motion events share their first fields; the union member per type sets
    // the rest.
    XKeyEvent& k = ev.xkey;
    k.type = type;
    k.send_event = True;
    k.display = display_;
    k.window = view;
    k.root = DefaultRootWindow(display_);
    k.time = CurrentTime;
    k.x = k.x_root = x;
    k.y = k.y_root = y;
    k.state = state;
    k.same_screen = True;
    if (type == ButtonPress || type == ButtonRelease) {
      ev.xbutton.button = detail;
    } else if (type == KeyPress || type == KeyRelease) {
      k.keycode = detail;
    }
    // With an event mask of 0 the server delivers the event to the client that created the window,
    // whatever events that client selected.
    XSendEvent(display_, view, False, 0, &ev);
    XSync(display_, False);
    pump(*ed, 2);
  };
  // X reports the button state as it was just before the event, so the press carries 0 and the
  // release Button1Mask.
  const auto click = [&](int x, int y) {
    send(MotionNotify, x, y, 0, 0);
    send(ButtonPress, x, y, Button1, 0);
    send(ButtonRelease, x, y, Button1, Button1Mask);
  };
  // The button spans x 20 to 120 and y 20 to 50, so (60, 35) lies inside it; two full clicks must
  // count exactly twice.
  click(60, 35);
  click(60, 35);
  EXPECT_EQ(clicks, 2);

  click(60, 110);  // focus the text field
  const unsigned a = XKeysymToKeycode(display_, XK_a);
  const unsigned b = XKeysymToKeycode(display_, XK_b);
  // Keycodes depend on the server's keymap, so they are looked up from keysyms instead of being
  // written as numbers.
  for (unsigned k : {a, b}) {
    send(KeyPress, 60, 110, k, 0);
    send(KeyRelease, 60, 110, k, 0);
  }
  EXPECT_STREQ(text, "ab");
  // Select all and copy: the editor's view takes the X clipboard.
  send(KeyPress, 60, 110, a, ControlMask);
  send(KeyRelease, 60, 110, a, ControlMask);
  const unsigned c = XKeysymToKeycode(display_, XK_c);
  send(KeyPress, 60, 110, c, ControlMask);
  send(KeyRelease, 60, 110, c, ControlMask);
  EXPECT_EQ(XGetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False)), view);
  // Paste at the end: the text comes back through the X selection, asynchronously.
  const unsigned end = XKeysymToKeycode(display_, XK_End);
  // End drops the selection first; pasting over the selected "ab" would leave "ab" and look as if
  // nothing had been pasted.
  send(KeyPress, 60, 110, end, 0);
  send(KeyRelease, 60, 110, end, 0);
  const unsigned v = XKeysymToKeycode(display_, XK_v);
  send(KeyPress, 60, 110, v, ControlMask);
  send(KeyRelease, 60, 110, v, ControlMask);
  // The editor both owns the clipboard and asks for it, so it needs ticks to answer its own
  // request and then more to take in the reply.
  pump(*ed, 10);
  EXPECT_STREQ(text, "abab");
}

// A file manager's side of the X drag-and-drop protocol, played by the test.
TEST_F(WindowTest, FilesDroppedFromAFileManagerReachThePage) {
  std::vector<std::string> dropped;
  ctui::EditorCallbacks cb;
  cb.default_size = {400, 300};
  cb.update = [&](ctui::Frame& f) {
    // Paths are gathered over all frames, so a drop delivered in two frames would show up as
    // duplicates in the comparison below.
    for (const std::string& p : f.dropped_files()) dropped.push_back(p);
  };
  auto ed = ctui::make_editor(nullptr, cb);
  ASSERT_NE(ed, nullptr);
  ASSERT_TRUE(ed->set_parent(parent_));
  ASSERT_TRUE(ed->show());
  pump(*ed, 3);
  Window root_ret = 0, parent_ret = 0, *children = nullptr;
  unsigned n = 0;
  XQueryTree(display_, parent_, &root_ret, &parent_ret, &children, &n);
  ASSERT_EQ(n, 1u);
  const Window view = children[0];
  XFree(children);

  const auto atom = [&](const char* name) { return XInternAtom(display_, name, False); };
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, rest = 0;
  unsigned char* data = nullptr;
  // A drag source looks for XdndAware on a window before it sends any messages. The property holds
  // one 32-bit item, the protocol version; a count of 0 would mean that it is not there.
  ASSERT_EQ(
      XGetWindowProperty(display_, view, atom("XdndAware"), 0, 1, False, XA_ATOM, &type, &format, &count, &rest, &data),
      Success);
  ASSERT_EQ(count, 1u);
  XFree(data);

  // This window is the drag's source: it owns XdndSelection, and the editor addresses its replies
  // to it. The test created it, so those replies arrive on display_.
  const Window source = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display_, atom("XdndSelection"), source, CurrentTime);
  const auto message = [&](const char* name, long l1, long l2, long l3, long l4) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = view;
    ev.xclient.message_type = atom(name);
    ev.xclient.format = 32;
    // Every message from an Xdnd source names the source window in its first item. Xlib takes
    // format 32 data as longs, even where a long has 64 bits.
    ev.xclient.data.l[0] = static_cast<long>(source);
    ev.xclient.data.l[1] = l1;
    ev.xclient.data.l[2] = l2;
    ev.xclient.data.l[3] = l3;
    ev.xclient.data.l[4] = l4;
    XSendEvent(display_, view, False, 0, &ev);
    XSync(display_, False);
  };
  // Replies the editor sends to the source, by type.
  const auto next_reply = [&](const char* name, XEvent& out) {
    // Ticks the editor up to 50 times and empties the test's event queue after each tick. Requests
    // for the selection have to be answered in this same loop, because the editor asks for the
    // file list between XdndDrop and XdndFinished. Events of other kinds are discarded, and out is
    // meaningful only when the result is true.
    for (int i = 0; i < 50; ++i) {
      pump(*ed, 1);
      while (XPending(display_) > 0) {
        XNextEvent(display_, &out);
        if (out.type == SelectionRequest) {
          const std::string uris = "file:///tmp/My%20Voice.ctkavo\r\nfile:///tmp/b.ctkavo\r\n";
          const XSelectionRequestEvent& r = out.xselectionrequest;
          // The data must be on the requestor's property before SelectionNotify goes out, since
          // that event tells the requestor to read it.
          XChangeProperty(display_, r.requestor, r.property, r.target, 8, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(uris.data()), static_cast<int>(uris.size()));
          XEvent note{};
          note.xselection.type = SelectionNotify;
          note.xselection.requestor = r.requestor;
          note.xselection.selection = r.selection;
          note.xselection.target = r.target;
          note.xselection.property = r.property;
          note.xselection.time = r.time;
          XSendEvent(display_, r.requestor, False, 0, &note);
          XSync(display_, False);
        } else if (out.type == ClientMessage && out.xclient.message_type == atom(name)) {
          return true;
        }
      }
    }
    return false;
  };
  // The top byte carries protocol version 5. Bit 0 stays clear, which says that the offered types
  // fit in the three items that follow.
  message("XdndEnter", 5L << 24, static_cast<long>(atom("text/uri-list")), 0, 0);
  // The pointer position is packed as root x 150 in the upper 16 bits and root y 120 in the lower
  // 16.
  message("XdndPosition", 0, (150L << 16) | 120L, CurrentTime, static_cast<long>(atom("XdndActionCopy")));
  XEvent reply{};
  ASSERT_TRUE(next_reply("XdndStatus", reply));
  // Bit 0 of this item says whether the target would take the drop at this position; in
  // XdndFinished the same bit says whether it did.
  EXPECT_EQ(reply.xclient.data.l[1] & 1, 1) << "a uri-list is accepted";
  message("XdndDrop", 0, CurrentTime, 0, 0);
  ASSERT_TRUE(next_reply("XdndFinished", reply));
  EXPECT_EQ(reply.xclient.data.l[1] & 1, 1);
  // The files reach the page only when a frame is drawn, so a few more ticks follow the protocol's
  // last message.
  pump(*ed, 3);
  EXPECT_EQ(dropped, (std::vector<std::string>{"/tmp/My Voice.ctkavo", "/tmp/b.ctkavo"}));

  // A drag of something else is refused and drops nothing.
  dropped.clear();
  message("XdndEnter", 5L << 24, static_cast<long>(XA_STRING), 0, 0);
  message("XdndPosition", 0, (150L << 16) | 120L, CurrentTime, 0);
  ASSERT_TRUE(next_reply("XdndStatus", reply));
  EXPECT_EQ(reply.xclient.data.l[1] & 1, 0);
  // A well-behaved source would send XdndLeave after a refusal. The test drops anyway, and the
  // editor must still finish the exchange with the accept bit clear.
  message("XdndDrop", 0, CurrentTime, 0, 0);
  ASSERT_TRUE(next_reply("XdndFinished", reply));
  EXPECT_EQ(reply.xclient.data.l[1] & 1, 0);
  EXPECT_TRUE(dropped.empty());
  XDestroyWindow(display_, source);
}

// Destroying a window in X destroys its children too, so the editor's view disappears while the
// editor still holds its id. Ticks, hide and destruction must all cope with that.
TEST_F(WindowTest, HostDestroysItsWindowBeforeTheEditor) {
  auto ed = placeholder("CT VELD", {760, 520});
  ASSERT_TRUE(ed->set_parent(parent_));
  ASSERT_TRUE(ed->show());
  pump(*ed, 3);
  XDestroyWindow(display_, parent_);
  XSync(display_, False);
  // TearDown destroys parent_, so it needs a live window again in place of the one just destroyed.
  parent_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
  // Xlib's default error handler would end the process on the first BadWindow.
  pump(*ed, 3);
  EXPECT_TRUE(ed->hide());
  ed.reset();
}

TEST_F(WindowTest, ScaleAndResizeLimits) {
  ctui::EditorCallbacks cb = ctui::placeholder_callbacks("CT KAVO", "0.57.0", {1000, 800});
  cb.resizable = true;
  cb.min_size = {600, 400};
  cb.max_size = {1600, 1200};
  // The stored size takes precedence over the default of 1000 by 800, as the doubled numbers below
  // show.
  ctui::EditorSize stored{1240, 954};
  cb.read_size = [&] { return stored; };
  cb.write_size = [&](ctui::EditorSize s) { stored = s; };
  auto ed = ctui::make_editor(nullptr, cb);
  ASSERT_NE(ed, nullptr);
  EXPECT_FALSE(ed->set_scale(0.0));
  EXPECT_FALSE(ed->set_scale(std::numeric_limits<double>::quiet_NaN()));
  ASSERT_TRUE(ed->set_scale(2.0));
  uint32_t w = 0, h = 0;
  ASSERT_TRUE(ed->get_size(&w, &h));
  // Sizes cross the editor interface in scaled pixels: 1240 by 954 at scale 2 is 2480 by 1908.
  EXPECT_EQ(w, 2480u);
  EXPECT_EQ(h, 1908u);
  w = 100;
  h = 99999;
  ASSERT_TRUE(ed->adjust_size(&w, &h));
  // The limits are scaled as well: the minimum width 600 becomes 1200 and the maximum height 1200
  // becomes 2400, so 100 is raised and 99999 lowered to them.
  EXPECT_EQ(w, 1200u);
  EXPECT_EQ(h, 2400u);
  EXPECT_TRUE(ed->set_size(1600, 1000));
  // The size is stored without the scale, so 1600 by 1000 at scale 2 is kept as 800 by 500.
  EXPECT_EQ(stored, (ctui::EditorSize{800, 500}));
  ASSERT_TRUE(ed->set_parent(parent_));
  ASSERT_TRUE(ed->show());
  pump(*ed, 3);
  EXPECT_FALSE(ed->set_scale(1.0)) << "fonts are baked once the window exists";
}

// This is a plain TEST because the fixture would skip it on a machine without a display, which is
// the very case it checks.
TEST(WindowNoDisplay, EditorIsRefusedWithoutX11) {
  const char* old = std::getenv("DISPLAY");
  // The value is copied because a later setenv or unsetenv may invalidate the pointer from getenv.
  // It is put back at the end, since other tests in the process need the display.
  const std::string saved = old != nullptr ? old : "";
  unsetenv("DISPLAY");
  EXPECT_FALSE(ctui::x11_available());
  EXPECT_EQ(ctui::make_editor(nullptr, {}), nullptr);
  setenv("DISPLAY", ":99999", 1);  // a server that does not exist
  EXPECT_FALSE(ctui::x11_available());
  EXPECT_EQ(ctui::make_editor(nullptr, {}), nullptr);
  if (old != nullptr) {
    setenv("DISPLAY", saved.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace
