// The arithmetic of the knobs and the DRY / WET fader: drag and wheel steps, the note-mode
// positions, the rotary knob's geometry, the value arc, and the sections' mix parameters.
// No GUI toolkit here; nothing allocates.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// What a knob or fader saw of the pointer in one frame.
struct KnobResponse {
  std::uint32_t id = 0;
  StoredRect rect;
  bool hovered = false;
  bool held = false;               // the pointer is pressed on it (clicked or dragging)
  bool clicked = false;            // primary press and release without a drag
  bool double_clicked = false;     // reported with the click that completes it
  bool secondary_clicked = false;  // the right button
  bool drag_started = false;
  bool dragged = false;  // every frame of a drag, its first included
  bool drag_stopped = false;
  float dx = 0.0f;  // pointer movement this frame while dragged, y downwards
  float dy = 0.0f;
  bool press_known = false;  // where the primary press of this click or drag was
  float press_x = 0.0f;
  float press_y = 0.0f;
  bool fine = false;    // shift held
  float scroll = 0.0f;  // smoothed vertical wheel this frame, in points (up positive)
};

// Drag steps per point: the compact box sweeps in 250 points, the rotary knob in 200, both in
// 1250 with shift.
inline constexpr float kCompactDragStep = 0.004f;
inline constexpr float kRotaryDragStep = 0.005f;
inline constexpr float kFineDragStep = 0.0008f;
inline constexpr float kWheelStep = 0.0015f;
// Wheel movements of this many points or less are ignored.
inline constexpr float kWheelDeadZone = 0.1f;
inline constexpr float kNoteDragStep = 0.06f;
inline constexpr float kNoteWheelStep = 0.03f;

// The value after a frame's drag from `start`: right and up raise it, clamped to 0..1.
float drag_value(float start, float dx, float dy, float step) noexcept;
// The value after a frame's wheel, or none when the wheel is within the dead zone.
std::optional<float> wheel_value(float v, float scroll) noexcept;
// The note-mode dial position after a frame's drag from `start`, 0..20.
float note_drag_position(float start, float dx, float dy) noexcept;
// The note value at a dial position: the nearest whole one, halves away from zero.
std::int32_t nearest_note(float position) noexcept;
// A wheel frame in note mode: the whole steps to take and the part of a step kept for later.
struct NoteWheel {
  std::int32_t steps = 0;
  float accumulated = 0.0f;
};
NoteWheel note_wheel(std::optional<float> kept, float scroll) noexcept;

// The rotary knob at scale s: its size and where its parts lie relative to its top-left corner.
struct RotaryLayout {
  float s = 1.0f;
  float s_min = 1.0f;    // max(s, 0.8)
  float s_label = 1.0f;  // max(s, 0.85)
  float width = 82.0f;
  float height = 104.0f;
  float centre_y = 36.0f;
  float track_radius = 33.0f;
  float body_radius = 26.0f;
  float label_y = 78.0f;
  float value_y = 94.0f;
  float number_half_height = 9.0f;
};
RotaryLayout rotary_layout(float s) noexcept;
// The angle on the 270-degree track of a position 0..1, in degrees clockwise on screen.
float knob_angle_deg(float v) noexcept;
// How many straight pieces draw an arc.
int arc_segments(float a0_deg, float a1_deg, float radius) noexcept;
// A knob whose default sits in the middle draws its arc from the middle.
bool bipolar_default(double default_normalized) noexcept;
struct ArcSpan {
  float from = 0.0f;
  float to = 0.0f;
};
ArcSpan value_arc_span(float v, double default_normalized) noexcept;
// Small knobs keep their texts from growing with the text size.
float small_text_factor(float s, float text_scale) noexcept;

// The DRY / WET fader: the mix parameter of a section page (none on PITCH EDIT), its position
// for a pointer at x on a track from x0 to x1, and the help shown without a help text.
std::optional<std::string_view> section_mix_param(SectionKind k) noexcept;
float fader_position(float px, float x0, float x1) noexcept;
inline constexpr std::string_view kDryWetHelp =
    "Dry/wet blend for this section: 0% = this section is skipped, 100% = fully processed.";

}  // namespace kavo::editor
