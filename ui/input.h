#pragma once
// Input of an editor frame, queued between frames and handed to Dear ImGui one frame at a time.
// ImGui 1.86 samples input as state per frame, so a press and release that arrive between two
// frames would cancel out; the queue therefore stops a frame's share of events at the second
// change of the same button or key and keeps the rest for the next frame.
#include <imgui.h>

#include <cstdint>
#include <deque>
#include <string_view>

namespace ctui {

// Keys the editor understands besides text. Printable keys arrive as text events; the letter keys
// that ImGui uses for shortcuts (A C V X Y Z) arrive here too so Ctrl+C and friends work.
enum class Key : std::uint8_t {
  tab,
  left,
  right,
  up,
  down,
  page_up,
  page_down,
  home,
  end,
  insert,
  del,
  backspace,
  space,
  enter,
  escape,
  keypad_enter,
  a,
  c,
  v,
  x,
  y,
  z,
};

struct Mods {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool super = false;
  friend bool operator==(const Mods&, const Mods&) = default;
};

struct InputEvent {
  enum class Kind : std::uint8_t { move, button, wheel, key, text, mods, focus, leave };
  Kind kind = Kind::move;
  float x = 0.0f;          // move: position in logical points; wheel: horizontal lines
  float y = 0.0f;          // move: position; wheel: vertical lines (positive = up)
  int button = 0;          // button: 0 primary, 1 secondary, 2 middle
  bool down = false;       // button, key, focus
  Key key = Key::tab;      // key
  char32_t codepoint = 0;  // text
  Mods mods;               // mods
};

class InputQueue {
 public:
  void push(const InputEvent& e);

  void move(float x, float y);
  void button(int button, bool down);
  void wheel(float dx, float dy);
  void key(Key k, bool down);
  void text(char32_t codepoint);
  // Appends every code point of UTF-8 `s`; malformed bytes become U+FFFD.
  void text_utf8(std::string_view s);
  void mods(Mods m);
  void focus(bool focused);
  // The pointer left the view: ImGui is told there is no pointer position.
  void leave();

  bool empty() const { return events_.empty(); }
  void clear() { events_.clear(); }

  // Writes this frame's share of the queued events into `io` (the context must be current) and
  // drops them from the queue. Returns true when at least one event was applied.
  bool apply(ImGuiIO& io);

  // Installs the key map this queue's key indices use; done once per context.
  static void install_key_map(ImGuiIO& io);

 private:
  std::deque<InputEvent> events_;
};

}  // namespace ctui
