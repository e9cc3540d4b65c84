#pragma once
// Files dropped on the editor window from a file manager (the X drag-and-drop protocol, XDND,
// receiving side only). pugl has no drag and drop on X11, so the editor takes these events out
// of the display's queue before pugl reads it.
#include <X11/Xlib.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ctui {

// The local file paths of a text/uri-list: file: URIs of this host (no host, "localhost"),
// percent escapes decoded; comments, other schemes and remote hosts are left out.
std::vector<std::string> parse_uri_list(std::string_view text);

class XdndReceiver {
 public:
  XdndReceiver(Display* display, Window window);

  // Handles the drag-and-drop messages queued for the window; every other event stays queued in
  // its order. `on_position` gets the pointer in window pixels while a drag hovers, `on_drop`
  // the dropped files.
  void pump(const std::function<void(int x, int y)>& on_position,
            const std::function<void(std::vector<std::string>)>& on_drop);

 private:
  void handle_client(const XClientMessageEvent& m, const std::function<void(int, int)>& on_position);
  void handle_selection(const XSelectionEvent& e, const std::function<void(std::vector<std::string>)>& on_drop);
  void send_to_source(Atom type, long l1, long l2, long l3, long l4);
  void finish(bool accepted);

  Display* display_;
  Window window_;
  Atom aware_, enter_, position_, status_, leave_, drop_, finished_, selection_, action_copy_, uri_list_, type_list_,
      property_;
  Window source_ = 0;
  bool accept_ = false;
  bool awaiting_data_ = false;
};

}  // namespace ctui
