// The rules behind the choice controls, free of the GUI toolkit: where a selector's list picker
// opens and how big it is, the order its choices are listed in, when it closes, how the arrows
// step, and the texts the selectors, band solos, power buttons, hold-to-bypass buttons and rate
// switches put on the status line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/rect.h"

namespace kavo::editor {

// ---- the list picker ----------------------------------------------------------------------

inline constexpr float kPickerCellWidth = 96.0f;
inline constexpr float kPickerCellHeight = 28.0f;
inline constexpr float kPickerColumnPitch = 100.0f;
inline constexpr float kPickerRowPitch = 32.0f;

struct PickerGrid {
  int columns = 2;
  int rows = 0;
  float width = 0.0f;
  float height = 0.0f;
};

// Columns: 2 up to 6 choices, 3 up to 12, 4 up to 16, 5 above; rows as many as needed. A count
// below 1 is taken as 1.
PickerGrid picker_grid(std::int64_t choices);

// The picker's rectangle for a value box in a window: 30 points left of the box, kept 4 points
// inside the window's sides, 6 points below the box, or 6 points above it when below would come
// closer than 4 points to the window's bottom. A picker wider than the window less 8 points
// starts 4 points inside the window's left edge.
StoredRect picker_rect(const StoredRect& box, const StoredRect& window, const PickerGrid& grid);

// The top-left corner of the k-th listed cell.
StoredRect picker_cell(const StoredRect& picker, const PickerGrid& grid, std::size_t k);

// The plain values min..max in listing order: ascending, except that values whose text is
// exactly "Off" or "Custom" go behind the others, keeping their own order. `texts[i]` is the text
// of min + i.
std::vector<std::int32_t> picker_order(std::int32_t min, std::span<const std::string> texts);

// What the picker saw this frame.
struct PickerInput {
  bool escape = false;
  bool picked = false;
  bool box_clicked = false;
  // A pointer press this frame and where.
  std::optional<float> press_x, press_y;
};
// True when the picker closes: Escape, a pick, or a press outside both the picker and the box
// (unless the box itself was clicked this frame: the box's own click toggles it).
bool picker_closes(const PickerInput& in, const StoredRect& picker, const StoredRect& box);

// ◀ (-1) and ▶ (+1) with wrap-around: below the lowest goes to the highest and past the highest
// to the lowest. A range of one value steps to itself.
std::int32_t step_choice(std::int32_t current, std::int32_t min, std::int32_t max, int direction);
// A plain value's place on the parameter's 0..1 travel; 0 for a range of one value.
float choice_normalized(std::int32_t value, std::int32_t min, std::int32_t max);

// ---- hover texts --------------------------------------------------------------------------

inline constexpr std::string_view kPickerUsage = "click to pick from the full list";

// "{name} ({value}): {help}" with a help text, "{name}: click to pick from the full list"
// without.
std::string selector_help_line(std::string_view name, std::string_view value, std::optional<std::string_view> help);

// The chat line of a Type choice that woke its silent blend.
std::string blend_woken_line(std::string_view name);
// Whether a pick wakes the blend: any value but the silent one while the blend is below 1 %.
bool pick_wakes_blend(std::int32_t picked, std::int32_t silent, double amount);

// The band byte after a click on band button 0 (low), 1 (mid) or 2 (high): that band, or none
// when it was already the one selected.
std::uint8_t band_after_click(std::uint8_t byte, int button);
std::string band_help_line(int button, std::string_view section);
inline constexpr std::string_view kBandCaptions[3] = {"SOLO LOW", "SOLO MID", "SOLO HIGH"};

// The part of a drop-down caption before its first ':' (the whole caption without one): the
// button's identity, so it keeps its hover and press while the value after the colon changes.
std::string_view dropdown_label_part(std::string_view caption);

// The power button: with a help text "{name} (on|off): {help}", without "{name} — click to turn
// off|on".
std::string power_help_line(std::string_view name, bool on, std::optional<std::string_view> help);
inline constexpr std::string_view kPowerUsage = "click to switch on / off";

std::string hold_help_line(std::string_view section);

// The held-bypass byte after one button drew: its bit set while held, cleared otherwise.
std::uint8_t held_byte(std::uint8_t byte, std::uint8_t bit, bool held);
// At the end of a frame: the bits of buttons not drawn in it are let go.
std::uint8_t held_byte_after_frame(std::uint8_t byte, std::uint8_t drawn);

// The rate cell's switch: "{caption}: synced to tempo|free rate · click to switch ...".
std::string rate_switch_help_line(std::string_view caption, bool synced);

}  // namespace kavo::editor
