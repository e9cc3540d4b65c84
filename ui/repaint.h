#pragma once
// When the next editor frame is wanted. The product says so every frame; the host's timer asks
// `due` on every tick and input makes a frame due at once.
#include <cstdint>

namespace ctui {

struct RepaintRequest {
  enum class Kind : std::uint8_t { now, after, on_input };
  Kind kind = Kind::on_input;
  std::uint32_t after_ms = 0;

  static RepaintRequest now() { return {Kind::now, 0}; }
  static RepaintRequest after(std::uint32_t ms) { return {Kind::after, ms}; }
  static RepaintRequest on_input() { return {Kind::on_input, 0}; }
};

class RepaintSchedule {
 public:
  // Records what the frame that ended at `now` (seconds) asked for.
  void frame_done(double now, RepaintRequest request);
  // Input arrived or the window was exposed: the next tick draws.
  void invalidate() { dirty_ = true; }
  bool due(double now) const;
  // Seconds until the next frame is due (0 when due, a large value when only input will do).
  double wait(double now) const;

 private:
  bool dirty_ = true;  // the first frame is always wanted
  bool timed_ = false;
  double at_ = 0.0;
};

}  // namespace ctui
