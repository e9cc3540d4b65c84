// The A / B compare: two whole sounds of the instance kept in "ab-slots", switched between or
// blended at a share. Everything here runs on the editor thread and draws nothing; the strip
// and the merge popup in ab_strip.cpp route the pointer to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/presets/ab_records.h"
#include "kavo/presets/value_list.h"

namespace kavo::editor {

struct EditorState;

inline constexpr std::string_view kAbSlotHover =
    "A/B compare: two whole CT KAVO instances (every control, modulation, macros, pads, arp, section order and "
    "scenes); flip between them to hear the difference";
inline constexpr std::string_view kBlendNeedsBoth =
    "To blend, both A and B need a sound: switch to the empty one once and set it up.";
inline constexpr std::string_view kMeterHoverFormat =
    "Drag to merge more of {0} into {1}. Sections that are on in only one of them stay on (at that slot's share), "
    "so you hear both chains together.";
// The slot SAVE AS replaces is not part of any undo step, so the line promises nothing about UNDO.
inline constexpr std::string_view kSaveAsHover = "Keep this merge: it replaces that slot.";

// The cells of the strip: the two slots and the two blends ("A↔B" with A as the base).
inline constexpr std::uint8_t kCellA = 0;
inline constexpr std::uint8_t kCellB = 1;
inline constexpr std::uint8_t kCellAB = 2;
inline constexpr std::uint8_t kCellBA = 3;

// A share as the blend uses it: 0.5..1.0, a NaN reads as half and half.
float clamp_share(float s);

// "ab-slots" as the strip shows it: the active cell (unknown numbers read as A) and the
// persisted share, clamped. A cell that does not read gives A at 0.5.
struct AbView {
  std::uint8_t active = kCellA;
  float share = 0.5f;
};
AbView read_ab_view(const EditorState& st);

// Every listed parameter but "scene" and "byp", in list order, unmodulated.
presets::ValueList ab_param_snapshot(const EditorState& st);
// The non-parameter part of the live sound; a field that does not read is captured empty.
presets::AbExtra capture_ab_extra(const EditorState& st);
// Writes a slot's extra back; empty macros, pads, grid, order, scenes and snapshots leave the
// current ones.
void apply_ab_extra(EditorState& st, const presets::AbExtra& x);

// The base list `x` blended with `y` at the base's share `s`: floats mix, stepped parameters
// and unknown identifiers follow the base; then every section on in only one of the slots
// stays on and fades in by its slot's share.
presets::ValueList blend_param_lists(const EditorState& st, const presets::ValueList& x, const presets::ValueList& y,
                                     float s);

// Switches to slot A (0) or B (1), storing the live sound into the slot it leaves.
void ab_switch(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t slot);

enum class BlendMode : std::uint8_t { click, drag };
// Blends from cell 2 or 3 at that cell's editor share. False when a slot is still empty.
bool ab_blend(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t cell, BlendMode mode);
// Keeps the blended live sound as slot A (0) or B (1) and closes the merge popup.
void ab_save_merge(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t slot);

// A click on A or B: the popup closes; the slot is switched to unless it is the active one.
void ab_click_slot(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t slot);
// A primary click on a blend cell: toggles the merge popup, then blends in click mode.
void ab_click_blend(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t cell);
// A drag on a blend cell by `dx` points: moves the cell's share, then blends in drag mode.
void ab_drag_blend(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t cell, float dx, float cell_width);

// ---- what the cells and the popup show ----
// The base and the other letter of a blend cell.
std::string_view blend_base_letter(std::uint8_t cell);
std::string_view blend_other_letter(std::uint8_t cell);
std::string_view blend_cell_caption(std::uint8_t cell);
// The share a blend cell shows: the persisted one while active, else its own.
float shown_share(const EditorState& st, const AbView& v, std::uint8_t cell);
// "A↔B", or "A75" while the cell is hovered, dragged or active.
std::string blend_cell_label(std::uint8_t cell, float share, bool with_share);
// The fill of the share bar along a cell's bottom.
float blend_bar_width(float share, float cell_width);
float dragged_share(float share, float dx, float cell_width);
std::string blend_hover_line(std::uint8_t cell, float share);
// The merge popup.
std::string merge_share_text(std::uint8_t cell, float share);
std::string merge_title(std::uint8_t cell);
std::string meter_hover_line(std::uint8_t cell);
// The share a pointer at `x` on the meter sets: 1.0 at its left end, 0.5 at its right.
float meter_share(float x, float left, float width);
float meter_split_x(float left, float width, float share);

}  // namespace kavo::editor
