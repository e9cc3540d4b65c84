// What the PITCH EDIT page keeps between frames: its undo and redo steps, the selected notes,
// the lead publication's last key, the view, the tool and the drags in progress, and the
// TIMING and WORD FX popups. All of it starts afresh when the editor opens.
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace kavo::editor {

// One undo step of the pitch editor: the edit arrays as their stored lists would read, and
// the word timing moves.
struct PitchEditSnapshot {
  std::vector<std::pair<std::uint32_t, float>> edits;
  std::vector<std::pair<std::uint32_t, float>> gains;
  std::vector<std::uint32_t> cuts;
  std::vector<std::pair<std::uint32_t, std::uint16_t>> fx;
  std::vector<std::tuple<std::uint32_t, float>> shifts;
  bool operator==(const PitchEditSnapshot&) const = default;
};

// The take and shift count the lead's word list was last published from.
struct PitchEditPublishKey {
  std::uint64_t start = 0, end = 0;
  std::size_t shifts = 0;
  bool capture_on = false;
  bool operator==(const PitchEditPublishKey&) const = default;
};

struct PitchMoveNote {
  std::uint32_t first = 0, last = 0;
  float pitch = 0.0f;
  float mean_edit = 0.0f;  // at the grab
};

struct PitchMoveDrag {
  std::vector<PitchMoveNote> notes;
  float anchor_y = 0.0f;
};

struct PitchGainDrag {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> notes;  // first, last
  float start_db = 0.0f;
  float anchor_y = 0.0f;
};

struct PitchPan {
  float x = 0.0f, y = 0.0f;
  float left = 0.0f;
  float centre = 0.0f;
};

struct PitchBarDrag {
  float anchor = 0.0f;  // pointer x (or y)
  float value = 0.0f;   // view left (or centre) at the press
};

struct PitchEditState {
  std::vector<PitchEditSnapshot> undo;  // oldest first
  std::vector<PitchEditSnapshot> redo;
  std::vector<std::uint64_t> selection;  // note start slots, in the order selected
  std::optional<PitchEditPublishKey> published;
  double published_at = 0.0;  // seconds, monotonic

  float view_left = 0.0f;
  float view_span = 32.0f;
  bool pitch_fixed = false;
  float pitch_centre = 62.0f;
  float pitch_half = 14.0f;
  bool snap = true;
  bool follow = true;
  std::uint8_t tool = 0;
  std::optional<PitchBarDrag> hbar_drag;
  std::optional<PitchBarDrag> vbar_drag;

  std::optional<PitchMoveDrag> move_drag;
  std::optional<PitchGainDrag> gain_drag;
  std::optional<std::pair<float, float>> box;  // anchor point
  std::optional<PitchPan> pan;
  // The roll's gesture: the button it began with and, once the pointer moved, the tool the
  // drag belongs to.
  int roll_button = -1;
  std::optional<std::uint8_t> drag_tool;

  bool timing_open = false;
  bool word_fx_open = false;
  std::uint32_t timing_grid = 1;
  std::uint8_t timing_strength = 100;
};

}  // namespace kavo::editor
