// How soon the editor wants its next frame: the full rate while anything moves or sounds,
// slower the longer nothing happens. No GUI toolkit here; the frame gathers the inputs.
#pragma once

#include <cstdint>

#include "kavo/editor/editor_state.h"

namespace kavo::editor {

struct RepaintInputs {
  double toolkit_time = 0.0;   // seconds, the clock of `anim_until`
  bool playing = false;        // host transport
  bool had_input = false;      // any event or scroll movement this frame
  bool pointer_held = false;   // a pointer button down
  bool widget_active = false;  // a widget holds the pointer
  float input_level = 0.0f;    // linear
  float output_left = 0.0f;
  float output_right = 0.0f;
};

// 16 ms (33 with ECO) while active or idle under 1.5 s, 100 ms up to 10 s, then 250 ms.
// Activity moves `last_activity` to `now`. Allocates nothing.
std::uint32_t repaint_interval(EditorState& st, const RepaintInputs& in, EditorClock::time_point now) noexcept;

// What the audio side publishes for the rule: the playing byte and the watched levels (0
// until the engine publishes them).
RepaintInputs published_repaint_inputs(const core::CoreShared* shared) noexcept;

}  // namespace kavo::editor
