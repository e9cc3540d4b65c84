/*
 * Turns pointer, key, text and modifier events into the per-frame state of ImGuiIO. The typed
 * methods check or repair their arguments and go through push, which bounds the queue. apply then
 * drains it in arrival order until an event conflicts with one already applied in this frame, and
 * the rest waits for the next call. Key events mean something to ImGui only after install_key_map
 * has run on the same ImGuiIO.
 */
#include "ui/input.h"

#include <bitset>
#include <cmath>

namespace ctui {
namespace {

// Our keys live above the 256 slots a host-specific key code could use.
constexpr int kKeyBase = 256;
// Counts up to the last enumerator, so z has to stay last: with z = 21 there are 22 keys in slots
// 256 to 277.
constexpr int kKeyCount = static_cast<int>(Key::z) + 1;
static_assert(kKeyBase + kKeyCount <= static_cast<int>(IM_ARRAYSIZE(ImGuiIO{}.KeysDown)));

// Indexed by Key, so the order must match the enum; a swapped pair would still compile and deliver
// the wrong key.
constexpr ImGuiKey kImGuiKeys[kKeyCount] = {
    ImGuiKey_Tab,         ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_UpArrow, ImGuiKey_DownArrow,
    ImGuiKey_PageUp,      ImGuiKey_PageDown,  ImGuiKey_Home,       ImGuiKey_End,     ImGuiKey_Insert,
    ImGuiKey_Delete,      ImGuiKey_Backspace, ImGuiKey_Space,      ImGuiKey_Enter,   ImGuiKey_Escape,
    ImGuiKey_KeyPadEnter, ImGuiKey_A,         ImGuiKey_C,          ImGuiKey_V,       ImGuiKey_X,
    ImGuiKey_Y,           ImGuiKey_Z,
};

float finite_or(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

void InputQueue::install_key_map(ImGuiIO& io) {
  // ImGui finds a key's state through this map: Key::c is 17, so ImGuiKey_C points to slot 273.
  for (int i = 0; i < kKeyCount; ++i) io.KeyMap[kImGuiKeys[i]] = kKeyBase + i;
}

void InputQueue::push(const InputEvent& e) {
  // A runaway producer (a host flooding motion events while frames are stalled) must not grow
  // the queue without bound; old pointer motion is the least valuable, so it goes first.
  constexpr std::size_t kMaxQueued = 4096;
  if (events_.size() >= kMaxQueued) {
    for (auto it = events_.begin(); it != events_.end(); ++it) {
      if (it->kind == InputEvent::Kind::move) {
        events_.erase(it);
        break;
      }
    }
    // With no move queued, the oldest event goes whatever its kind, so the queue stays at 4096 or
    // below.
    if (events_.size() >= kMaxQueued) events_.pop_front();
  }
  events_.push_back(e);
}

void InputQueue::move(float x, float y) {
  InputEvent e;
  e.kind = InputEvent::Kind::move;
  // -FLT_MAX is ImGui's mark for "no pointer position", so a NaN or infinite coordinate acts as an
  // absent pointer.
  e.x = finite_or(x, -FLT_MAX);
  e.y = finite_or(y, -FLT_MAX);
  push(e);
}

void InputQueue::button(int b, bool down) {
  // Keeps the index within the five slots of MouseDown and of the bitset in apply.
  if (b < 0 || b >= 5) return;
  InputEvent e;
  e.kind = InputEvent::Kind::button;
  e.button = b;
  e.down = down;
  push(e);
}

void InputQueue::wheel(float dx, float dy) {
  InputEvent e;
  e.kind = InputEvent::Kind::wheel;
  e.x = finite_or(dx, 0.0f);
  e.y = finite_or(dy, 0.0f);
  push(e);
}

void InputQueue::key(Key k, bool down) {
  InputEvent e;
  e.kind = InputEvent::Kind::key;
  e.key = k;
  e.down = down;
  push(e);
}

void InputQueue::text(char32_t cp) {
  if (cp == 0 || cp > 0x10FFFF) return;
  InputEvent e;
  e.kind = InputEvent::Kind::text;
  e.codepoint = cp;
  push(e);
}

void InputQueue::text_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length; 0 marks a byte that cannot start one, such as a
    // stray continuation byte.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    char32_t cp = 0xFFFD;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      len = 1;
    } else {
      // Keeps the payload bits of the lead byte. For C3 A9, C3 & 1F is 3, and (3 << 6) | 29 gives
      // E9, which is U+00E9.
      cp = len == 1 ? b0 : (b0 & (0x7F >> len));
      for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
          cp = 0xFFFD;
          // Resumes at the byte that broke the sequence, so E2 41 yields U+FFFD and then "A"
          // instead of swallowing the letter.
          len = k;
          break;
        }
        cp = (cp << 6) | (b & 0x3F);
      }
    }
    text(cp);
    i += static_cast<std::size_t>(len);
  }
}

void InputQueue::mods(Mods m) {
  InputEvent e;
  e.kind = InputEvent::Kind::mods;
  e.mods = m;
  push(e);
}

void InputQueue::focus(bool focused) {
  InputEvent e;
  e.kind = InputEvent::Kind::focus;
  e.down = focused;
  push(e);
}

void InputQueue::leave() {
  InputEvent e;
  e.kind = InputEvent::Kind::leave;
  push(e);
}

bool InputQueue::apply(ImGuiIO& io) {
  std::bitset<5> buttons_changed;
  std::bitset<kKeyCount> keys_changed;
  bool any_button_changed = false;
  bool applied = false;
  while (!events_.empty()) {
    // A reference into the queue, so the event is popped only after the switch; the early returns
    // leave it in front for the next frame.
    const InputEvent& e = events_.front();
    switch (e.kind) {
      case InputEvent::Kind::move:
      case InputEvent::Kind::leave:
        // A move after a click in the same frame would make ImGui see the click elsewhere.
        if (any_button_changed) return applied;
        io.MousePos = e.kind == InputEvent::Kind::move ? ImVec2(e.x, e.y) : ImVec2(-FLT_MAX, -FLT_MAX);
        break;
      case InputEvent::Kind::button: {
        const auto b = static_cast<std::size_t>(e.button);
        if (buttons_changed.test(b)) return applied;
        // Only a real change counts, so a repeated press does not delay the release behind it.
        // Press, release, press still takes three frames.
        if (io.MouseDown[b] != e.down) {
          io.MouseDown[b] = e.down;
          buttons_changed.set(b);
          any_button_changed = true;
        }
        break;
      }
      case InputEvent::Kind::wheel:
        // Wheel events add up within a frame; Session::frame zeroes the sums after rendering.
        io.MouseWheelH += e.x;
        io.MouseWheel += e.y;
        break;
      case InputEvent::Kind::key: {
        const auto k = static_cast<std::size_t>(e.key);
        if (keys_changed.test(k)) return applied;
        io.KeysDown[kKeyBase + static_cast<int>(k)] = e.down;
        // Marked even if the state stays the same, so repeated down events of one key take a frame
        // each.
        keys_changed.set(k);
        break;
      }
      case InputEvent::Kind::text:
        io.AddInputCharacter(static_cast<unsigned int>(e.codepoint));
        break;
      case InputEvent::Kind::mods:
        io.KeyCtrl = e.mods.ctrl;
        io.KeyShift = e.mods.shift;
        io.KeyAlt = e.mods.alt;
        io.KeySuper = e.mods.super;
        break;
      case InputEvent::Kind::focus:
        if (!e.down) {
          // Keys released while we had no focus never reach us; forget them all.
          for (bool& k : io.KeysDown) k = false;
          for (bool& m : io.MouseDown) m = false;
          io.KeyCtrl = io.KeyShift = io.KeyAlt = io.KeySuper = false;
        }
        break;
    }
    events_.pop_front();
    applied = true;
  }
  return applied;
}

}  // namespace ctui
