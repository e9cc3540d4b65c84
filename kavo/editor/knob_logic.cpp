/*
 * Computes knob and fader values, note steps and drawing geometry from plain numbers, keeping no
 * state between calls. The caller holds the running drag position or wheel remainder and passes it
 * back in. Several functions test for NaN first, because std::clamp would let it through.
 */
#include "kavo/editor/knob_logic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/editor/param_lookup.h"

namespace kavo::editor {

float drag_value(float start, float dx, float dy, float step) noexcept {
  // From 0.5, moving 10 points right and 15 up at step 0.004 gives 0.5 + 25 * 0.004 = 0.6.
  const float v = start + (dx - dy) * step;
  if (std::isnan(v)) return std::isnan(start) ? 0.0f : std::clamp(start, 0.0f, 1.0f);
  return std::clamp(v, 0.0f, 1.0f);
}

std::optional<float> wheel_value(float v, float scroll) noexcept {
  if (!(std::fabs(scroll) > kWheelDeadZone)) return std::nullopt;
  return std::clamp(v + scroll * kWheelStep, 0.0f, 1.0f);
}

float note_drag_position(float start, float dx, float dy) noexcept {
  const float p = start + (dx - dy) * kNoteDragStep;
  if (std::isnan(p)) return std::isnan(start) ? 0.0f : std::clamp(start, 0.0f, 20.0f);
  return std::clamp(p, 0.0f, 20.0f);
}

std::int32_t nearest_note(float position) noexcept {
  if (std::isnan(position)) return 0;
  return static_cast<std::int32_t>(std::lround(std::clamp(position, -1.0e6f, 1.0e6f)));
}

NoteWheel note_wheel(std::optional<float> kept, float scroll) noexcept {
  NoteWheel w;
  const float k = kept && std::isfinite(*kept) ? *kept : 0.0f;
  w.accumulated = k;
  if (!(std::fabs(scroll) > kWheelDeadZone)) return w;
  // 0.5 kept and 20 points of wheel give 1.1 and one step; accumulated still includes that step.
  w.accumulated = k + kNoteWheelStep * scroll;
  w.steps = static_cast<std::int32_t>(std::clamp(std::trunc(w.accumulated), -100.0f, 100.0f));
  return w;
}

RotaryLayout rotary_layout(float s) noexcept {
  if (!std::isfinite(s) || s <= 0.0f) s = 1.0f;
  RotaryLayout l;
  l.s = s;
  l.s_min = std::max(s, 0.8f);
  l.s_label = std::max(s, 0.85f);
  // The width follows the floored scale but the height does not: at s = 0.5 the knob is 65.6 wide
  // and 52 high.
  l.width = 82.0f * l.s_min;
  l.height = 104.0f * s;
  l.centre_y = 36.0f * s;
  l.track_radius = 33.0f * s;
  l.body_radius = 26.0f * s;
  l.label_y = 78.0f * s;
  l.value_y = 94.0f * s;
  l.number_half_height = 9.0f * l.s_min;
  return l;
}

// With y downwards, 0 points to the lower left (135), 0.5 straight up (270) and 1 to the lower
// right (405).
float knob_angle_deg(float v) noexcept { return 135.0f + 270.0f * v; }

int arc_segments(float a0_deg, float a1_deg, float radius) noexcept {
  const float len = std::fabs(a1_deg - a0_deg) * 3.14159265f / 180.0f * radius;
  if (!std::isfinite(len)) return 2;
  // One piece covers about 3 points: the full track at radius 33 is 155.5 long and gets 51.
  return std::max(2, static_cast<int>(std::min(len / 3.0f, 4096.0f)));
}

bool bipolar_default(double default_normalized) noexcept { return std::fabs(default_normalized - 0.5) < 0.01; }

ArcSpan value_arc_span(float v, double default_normalized) noexcept {
  if (bipolar_default(default_normalized)) return {std::min(v, 0.5f), std::max(v, 0.5f)};
  return {0.0f, v};
}

float small_text_factor(float s, float text_scale) noexcept {
  // Applies below s = 0.78125. A text_scale of 1.25 gives 0.8; a scale under 1 gives 1, so texts
  // are not enlarged.
  if (16.0f * s < 12.5f) return 1.0f / std::max(std::isfinite(text_scale) ? text_scale : 1.0f, 1.0f);
  return 1.0f;
}

std::optional<std::string_view> section_mix_param(SectionKind k) noexcept {
  if (static_cast<std::size_t>(k) >= kSectionKindCount) return std::nullopt;
  const params::ParamRef id = section_kind_row(k).mix_id;
  if (!id.valid()) return std::nullopt;
  return id.id();
}

float fader_position(float px, float x0, float x1) noexcept {
  const float w = x1 - x0;
  if (!(w > 0.0f) || std::isnan(px)) return 0.0f;
  return std::clamp((px - x0) / w, 0.0f, 1.0f);
}

}  // namespace kavo::editor
