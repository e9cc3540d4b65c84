/*
 * Turns what the frame saw into the wait before the next one, in milliseconds. Motion or sound
 * restarts the idle clock kept in the editor state, and the wait grows with the time since then.
 * The transport flag is read from the shared block; without one it stays false.
 */
#include "kavo/editor/repaint_rule.h"

#include <cmath>

namespace kavo::editor {
namespace {

// A level that is not a number does not count.
bool audible(float level) noexcept { return level > 0.0001f; }

}  // namespace

std::uint32_t repaint_interval(EditorState& st, const RepaintInputs& in, EditorClock::time_point now) noexcept {
  const bool active = st.anim_until[0] > in.toolkit_time || st.anim_until[1] > in.toolkit_time || in.playing ||
                      in.had_input || in.pointer_held || audible(in.input_level) || audible(in.output_left) ||
                      audible(in.output_right) || in.widget_active;
  if (active) st.last_activity = now;
  // An active frame makes this 0 and so gets the full rate; 5 s without activity gives 100, 30 s
  // gives 250.
  const double idle = std::chrono::duration<double>(now - st.last_activity).count();
  if (idle < 1.5) return st.eco ? 33 : 16;
  if (idle < 10.0) return 100;
  return 250;
}

RepaintInputs published_repaint_inputs(const core::CoreShared* shared) noexcept {
  RepaintInputs in;
  if (shared != nullptr && shared->analysis) {
    in.playing = shared->analysis->playing.load(std::memory_order_relaxed) != 0;
  }
  return in;
}

}  // namespace kavo::editor
