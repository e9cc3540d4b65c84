/*
 * Receives file drops on an X11 window and turns the dropped URI list into local paths. The
 * constructor advertises the window as a drop target; after that the caller has to run pump
 * repeatedly, as nothing here waits for events. A drag passes through enter, position and then
 * leave or drop, with source_ and accept_ carrying what enter found out. A drop only requests the
 * data: awaiting_data_ stays set until the SelectionNotify arrives, often in a later pump. finish
 * then answers the source and clears the drag state.
 */
#include "ui/xdnd.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <cstring>

namespace ctui {
namespace {

constexpr long kVersion = 5;

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::vector<std::string> parse_uri_list(std::string_view text) {
  std::vector<std::string> paths;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    constexpr std::string_view kScheme = "file://";
    if (line.size() < kScheme.size() || !std::equal(kScheme.begin(), kScheme.end(), line.begin(),
                                                    [](char a, char b) { return a == (b | 0x20) || a == b; })) {
      continue;
    }
    line.remove_prefix(kScheme.size());
    const std::size_t slash = line.find('/');
    if (slash == std::string_view::npos) continue;
    const std::string_view host = line.substr(0, slash);
    if (!host.empty() && host != "localhost") continue;
    line.remove_prefix(slash);
    std::string path;
    bool ok = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '%') {
        // Both digits must lie inside the line: a trailing "%2" gives -1 here and the whole entry
        // is dropped.
        const int hi = i + 2 < line.size() ? hex_value(line[i + 1]) : -1;
        const int lo = i + 2 < line.size() ? hex_value(line[i + 2]) : -1;
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) {
          ok = false;  // a broken escape or an embedded NUL: not a path we can open
          break;
        }
        path += static_cast<char>(hi * 16 + lo);
        i += 2;
      } else {
        path += line[i];
      }
    }
    if (ok && !path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

XdndReceiver::XdndReceiver(Display* display, Window window) : display_(display), window_(window) {
  aware_ = XInternAtom(display_, "XdndAware", False);
  enter_ = XInternAtom(display_, "XdndEnter", False);
  position_ = XInternAtom(display_, "XdndPosition", False);
  status_ = XInternAtom(display_, "XdndStatus", False);
  leave_ = XInternAtom(display_, "XdndLeave", False);
  drop_ = XInternAtom(display_, "XdndDrop", False);
  finished_ = XInternAtom(display_, "XdndFinished", False);
  selection_ = XInternAtom(display_, "XdndSelection", False);
  action_copy_ = XInternAtom(display_, "XdndActionCopy", False);
  uri_list_ = XInternAtom(display_, "text/uri-list", False);
  type_list_ = XInternAtom(display_, "XdndTypeList", False);
  property_ = XInternAtom(display_, "CT_XDND_DATA", False);
  // Xlib reads format-32 property data as an array of longs, even where long has 64 bits. Atom is
  // an unsigned long and so has the right width; a 32-bit integer would not.
  const Atom version = kVersion;
  XChangeProperty(display_, window_, aware_, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&version), 1);
}

void XdndReceiver::pump(const std::function<void(int, int)>& on_position,
                        const std::function<void(std::vector<std::string>)>& on_drop) {
  // Foreign events are held back until both loops end. Put back at once, they would be found again
  // by the next check and the loop would not finish. XPutBackEvent pushes onto the head of the
  // queue, hence the reverse walk at the end.
  std::vector<XEvent> others;
  XEvent ev;
  while (XCheckTypedWindowEvent(display_, window_, ClientMessage, &ev)) {
    const Atom t = ev.xclient.message_type;
    if (t == enter_ || t == position_ || t == leave_ || t == drop_) {
      handle_client(ev.xclient, on_position);
    } else {
      others.push_back(ev);
    }
  }
  while (XCheckTypedWindowEvent(display_, window_, SelectionNotify, &ev)) {
    if (ev.xselection.selection == selection_ && ev.xselection.property == property_) {
      // The property matches the one named in XConvertSelection, so the data is ready on our own
      // window. A refused conversion carries None instead and takes the next branch.
      handle_selection(ev.xselection, on_drop);
    } else if (ev.xselection.selection == selection_ && awaiting_data_) {
      finish(false);  // the source could not convert
    } else {
      others.push_back(ev);
    }
  }
  // Back in their original order for pugl.
  for (auto it = others.rbegin(); it != others.rend(); ++it) XPutBackEvent(display_, &*it);
}

void XdndReceiver::handle_client(const XClientMessageEvent& m, const std::function<void(int, int)>& on_position) {
  if (m.format != 32) return;
  const auto source = static_cast<Window>(m.data.l[0]);
  if (m.message_type == enter_) {
    // A new enter replaces whatever drag was in progress, so an earlier source that vanished
    // without a leave does not block this one.
    source_ = source;
    awaiting_data_ = false;
    accept_ = false;
    if ((m.data.l[1] & 1) != 0) {
      // More than three types: the full list is a property of the source window.
      Atom type = 0;
      int format = 0;
      unsigned long count = 0;
      unsigned long rest = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display_, source_, type_list_, 0, 1024, False, XA_ATOM, &type, &format, &count, &rest,
                             &data) == Success &&
          data != nullptr && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        accept_ = std::find(atoms, atoms + count, uri_list_) != atoms + count;
      }
      if (data != nullptr) XFree(data);
    } else {
      // With at most three types, they travel in the message itself, in slots 2 to 4.
      for (int i = 2; i < 5; ++i) accept_ = accept_ || static_cast<Atom>(m.data.l[i]) == uri_list_;
    }
  } else if (source != source_) {
    return;  // a message of a drag we never entered
  } else if (m.message_type == position_) {
    // The root position is packed as x in the high 16 bits and y in the low 16: 0x012C00C8 means x
    // 300, y 200.
    const int root_x = static_cast<int>((m.data.l[2] >> 16) & 0xFFFF);
    const int root_y = static_cast<int>(m.data.l[2] & 0xFFFF);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, DefaultRootWindow(display_), window_, root_x, root_y, &x, &y, &child);
    if (on_position) on_position(x, y);
    // Bit 0 says whether a drop would be accepted, bit 1 asks for further position messages. A
    // refused drag therefore gets 2 and an accepted one 3; the empty rectangle names no area in
    // which the source may stay silent.
    send_to_source(status_, accept_ ? 3 : 2, 0, 0, accept_ ? static_cast<long>(action_copy_) : 0);
  } else if (m.message_type == leave_) {
    source_ = 0;
    accept_ = false;
    awaiting_data_ = false;
  } else if (m.message_type == drop_) {
    // Even a refused drop is answered, since the source waits for XdndFinished.
    if (!accept_) {
      finish(false);
      return;
    }
    awaiting_data_ = true;
    // Passes on the drop's own timestamp, so the request refers to the selection as it was owned
    // at that moment. The source writes its answer into property_ on window_.
    XConvertSelection(display_, selection_, uri_list_, property_, window_, static_cast<Time>(m.data.l[2]));
  }
}

void XdndReceiver::handle_selection(const XSelectionEvent& e,
                                    const std::function<void(std::vector<std::string>)>& on_drop) {
  if (!awaiting_data_) return;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  // Stays empty if the read fails, the data is not in 8-bit units or no line is a local file; the
  // source is then told the drop failed. The length limit in the call below counts 32-bit units,
  // so 1 << 20 of them make 4 MB.
  std::vector<std::string> files;
  // A uri-list larger than 4 MB is no drop of a few pack files.
  if (XGetWindowProperty(display_, window_, e.property, 0, 1L << 20, True, AnyPropertyType, &type, &format, &count,
                         &rest, &data) == Success &&
      data != nullptr && format == 8) {
    files = parse_uri_list(std::string_view(reinterpret_cast<const char*>(data), count));
  }
  if (data != nullptr) XFree(data);
  // The source is released before on_drop runs, so a slow handler does not keep it waiting.
  finish(!files.empty());
  if (!files.empty() && on_drop) on_drop(std::move(files));
}

void XdndReceiver::send_to_source(Atom type, long l1, long l2, long l3, long l4) {
  if (source_ == 0) return;
  XEvent ev;
  std::memset(&ev, 0, sizeof ev);
  ev.xclient.type = ClientMessage;
  ev.xclient.display = display_;
  ev.xclient.window = source_;
  ev.xclient.message_type = type;
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(window_);
  ev.xclient.data.l[1] = l1;
  ev.xclient.data.l[2] = l2;
  ev.xclient.data.l[3] = l3;
  ev.xclient.data.l[4] = l4;
  XSendEvent(display_, source_, False, NoEventMask, &ev);
}

void XdndReceiver::finish(bool accepted) {
  // Has to go out before source_ is cleared, because send_to_source takes its target from there
  // and sends nothing when it is 0.
  send_to_source(finished_, accepted ? 1 : 0, accepted ? static_cast<long>(action_copy_) : 0, 0, 0);
  source_ = 0;
  accept_ = false;
  awaiting_data_ = false;
}

}  // namespace ctui
