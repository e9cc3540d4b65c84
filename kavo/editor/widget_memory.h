// What the knobs keep between frames: small typed values by widget identity (the value a drag
// works on, the note-mode positions, a list's scrolled flag), the smoothed mouse wheel and the
// widget that holds the pointer. One per editor, as long-lived as its toolkit context; fixed
// size, so nothing here allocates. No GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kavo::editor {

// An identity derived from a widget's own and a text ("acc", "msync", ...), the same way every
// time.
std::uint32_t derive_id(std::uint32_t seed, std::string_view text) noexcept;

class WidgetMemory {
 public:
  std::optional<float> value(std::uint32_t key) const noexcept;
  void set_value(std::uint32_t key, float v) noexcept;
  bool flag(std::uint32_t key) const noexcept;
  void set_flag(std::uint32_t key) noexcept;
  void clear_flag(std::uint32_t key) noexcept;

 private:
  enum class Kind : std::uint8_t { none, value, flag };
  struct Entry {
    std::uint32_t key = 0;
    Kind kind = Kind::none;
    float value = 0.0f;
  };
  // The entry's place, or the array's size when absent.
  std::size_t find(std::uint32_t key, Kind kind) const noexcept;
  void put(std::uint32_t key, Kind kind, float v) noexcept;
  // Far more than one page draws; when full, the oldest entry makes room.
  std::array<Entry, 1024> entries_{};
  std::size_t used_ = 0;
  std::size_t next_ = 0;
};

// The toolkit's wheel comes in lines. Points per line, the one place that says so.
inline constexpr float kWheelPointsPerLine = 50.0f;

// Spreads a wheel turn over a few frames: each frame takes half of what is left, and the whole
// rest once that is under 2 points, so small turns arrive at once and nothing is lost.
struct WheelSmoothing {
  float pending = 0.0f;
  float this_frame = 0.0f;
  std::int64_t frame = -1;
  // This frame's scroll in points after `lines` arrived; counted once per frame.
  float advance(std::int64_t frame_number, float lines) noexcept;
};

// The widget that holds the pointer since its press, and what its press was.
struct PointerCapture {
  std::uint32_t id = 0;
  bool dragging = false;
  bool double_press = false;
  float press_x = 0.0f;
  float press_y = 0.0f;
};

struct KnobMemory {
  WidgetMemory values;
  WheelSmoothing wheel;
  PointerCapture capture;
};

// The per-widget entries of the knobs and lists.
std::optional<float> acc_value(const KnobMemory& m, std::uint32_t widget) noexcept;
void set_acc_value(KnobMemory& m, std::uint32_t widget, float v) noexcept;
std::optional<float> sacc_value(const KnobMemory& m, std::uint32_t widget) noexcept;
// Keeps the part of the accumulated wheel steps not yet taken.
void set_sacc_value(KnobMemory& m, std::uint32_t widget, float accumulated, float steps_taken) noexcept;
bool scrolled_flag(const KnobMemory& m, std::uint32_t widget) noexcept;
void set_scrolled_flag(KnobMemory& m, std::uint32_t widget) noexcept;
void clear_scrolled_flag(KnobMemory& m, std::uint32_t widget) noexcept;

}  // namespace kavo::editor
