/*
 * Computes the layout, ordering, stepping and closing of a list picker, and builds the status
 * texts and state bytes of neighbouring controls. picker_grid sizes the grid, picker_rect places
 * that size beside the value box, and picker_cell divides the resulting rectangle, so the three
 * must be given the same grid. The functions keep no state: the caller passes in the current value
 * or byte and stores what comes back.
 */
#include "kavo/editor/picker_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kavo::editor {

PickerGrid picker_grid(std::int64_t choices) {
  const std::int64_t n = std::max<std::int64_t>(choices, 1);
  PickerGrid g;
  g.columns = n <= 6 ? 2 : n <= 12 ? 3 : n <= 16 ? 4 : 5;
  // Integer division rounded up. Seven choices take 3 columns and (7 + 2) / 3 = 3 rows, which
  // makes the picker 312 wide and 130 high.
  g.rows = static_cast<int>((n + g.columns - 1) / g.columns);
  g.width = static_cast<float>(g.columns) * kPickerColumnPitch + 12.0f;
  g.height = static_cast<float>(g.rows) * kPickerRowPitch + 34.0f;
  return g;
}

StoredRect picker_rect(const StoredRect& box, const StoredRect& window, const PickerGrid& grid) {
  const float lo = window.min_x + 4.0f;
  const float hi = window.max_x - 4.0f - grid.width;
  // A window too narrow for the picker leaves no room between the bounds; the left edge wins so
  // the title and the first column stay in view.
  const float x = hi < lo ? lo : std::clamp(box.min_x - 30.0f, lo, hi);
  float y = box.max_y + 6.0f;
  // The flip looks at the bottom edge alone; the position above the box is not checked against the
  // window's top.
  if (y + grid.height > window.max_y - 4.0f) y = box.min_y - 6.0f - grid.height;
  return {x, y, x + grid.width, y + grid.height};
}

StoredRect picker_cell(const StoredRect& picker, const PickerGrid& grid, std::size_t k) {
  const auto cols = static_cast<std::size_t>(std::max(grid.columns, 1));
  // Cells fill row by row. With 3 columns, k = 4 is column 1 of row 1, at 108 right of and 60
  // below the picker's corner.
  const float x = picker.min_x + 8.0f + static_cast<float>(k % cols) * kPickerColumnPitch;
  const float y = picker.min_y + 28.0f + static_cast<float>(k / cols) * kPickerRowPitch;
  return {x, y, x + kPickerCellWidth, y + kPickerCellHeight};
}

std::vector<std::int32_t> picker_order(std::int32_t min, std::span<const std::string> texts) {
  std::vector<std::int32_t> out;
  out.reserve(texts.size());
  const auto last = [](std::string_view t) { return t == "Off" || t == "Custom"; };
  // Two passes over the texts keep each group in its own order: with min 0, "Off", "A", "Custom",
  // "B" are listed as 1, 3, 0, 2.
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (!last(texts[i])) out.push_back(min + static_cast<std::int32_t>(i));
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (last(texts[i])) out.push_back(min + static_cast<std::int32_t>(i));
  return out;
}

bool picker_closes(const PickerInput& in, const StoredRect& picker, const StoredRect& box) {
  if (in.escape || in.picked) return true;
  // The box's click has to be tested before the position, and both coordinates must be present
  // before they are read below.
  if (in.box_clicked || !in.press_x || !in.press_y) return false;
  const auto contains = [&](const StoredRect& r) {
    return *in.press_x >= r.min_x && *in.press_x <= r.max_x && *in.press_y >= r.min_y && *in.press_y <= r.max_y;
  };
  return !contains(picker) && !contains(box);
}

std::int32_t step_choice(std::int32_t current, std::int32_t min, std::int32_t max, int direction) {
  if (max <= min) return min;
  // A current value outside the range is brought to its nearest end before the step: 12 in a range
  // 0..9 steps down to 8. Stepping up from 12 wraps to 0. A direction of 0 counts as up.
  if (direction < 0) return current <= min ? max : std::min(current, max) - 1;
  return current >= max ? min : std::max(current, min) + 1;
}

float choice_normalized(std::int32_t value, std::int32_t min, std::int32_t max) {
  if (max <= min) return 0.0f;
  // The subtraction is done in double because the span of two 32-bit integers can overflow their
  // own type.
  const double v = (static_cast<double>(value) - min) / (static_cast<double>(max) - min);
  return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

std::string selector_help_line(std::string_view name, std::string_view value, std::optional<std::string_view> help) {
  if (help) return fmt::format("{} ({}): {}", name, value, *help);
  return fmt::format("{}: {}", name, kPickerUsage);
}

std::string blend_woken_line(std::string_view name) {
  return fmt::format("{} set: blend moved to 50% so you hear both (BLEND knob: 0% = only Type A, 100% = only Type B).",
                     name);
}

bool pick_wakes_blend(std::int32_t picked, std::int32_t silent, double amount) {
  // A blend that reads as no number is as silent as 0 %.
  return picked != silent && !(amount >= 1.0);
}

std::uint8_t band_after_click(std::uint8_t byte, int button) {
  // The byte holds 0 for no solo and 1..3 for the bands, so the button number is shifted by one.
  const auto band = static_cast<std::uint8_t>(std::clamp(button, 0, 2) + 1);
  return byte == band ? 0 : band;
}

std::string band_help_line(int button, std::string_view section) {
  static constexpr std::string_view kWords[3] = {"low", "mid", "high"};
  return fmt::format(
      "Solo the {} band of the {}: hear only that part of the sound, to judge what this band is doing. Click again "
      "to hear every band. For listening only: it is not saved and does not print.",
      kWords[std::clamp(button, 0, 2)], section);
}

// Without a colon find returns npos, and substr then takes the whole caption.
std::string_view dropdown_label_part(std::string_view caption) { return caption.substr(0, caption.find(':')); }

std::string power_help_line(std::string_view name, bool on, std::optional<std::string_view> help) {
  // The help form names the present state, the short form the state a click leads to.
  if (help) return fmt::format("{} ({}): {}", name, on ? "on" : "off", *help);
  return fmt::format("{} \u2014 click to turn {}", name, on ? "off" : "on");
}

std::string hold_help_line(std::string_view section) {
  return fmt::format(
      "Hold this button to hear the sound with the {} bypassed; let go to hear it working again. The quickest way "
      "to hear exactly what it does.",
      section);
}

std::uint8_t held_byte(std::uint8_t byte, std::uint8_t bit, bool held) {
  return static_cast<std::uint8_t>(held ? (byte | bit) : (byte & ~bit));
}

std::uint8_t held_byte_after_frame(std::uint8_t byte, std::uint8_t drawn) {
  // With byte 0b101 and drawn 0b001 the result is 0b001: a button that vanished while held cannot
  // leave its bypass on.
  return static_cast<std::uint8_t>(byte & drawn);
}

std::string rate_switch_help_line(std::string_view caption, bool synced) {
  return fmt::format("{}: {} \u00B7 click to switch between free Hz and tempo sync (1/4, 1/8D, 1 bar...)", caption,
                     synced ? "synced to tempo" : "free rate");
}

}  // namespace kavo::editor
