// The MIDI side of the one-shot buttons, in its least form: each frame starts a fresh help
// registry with the action codes MIDI pressed since the last frame, and ends by moving what the
// registry collected into the editor state. No GUI toolkit here.
#pragma once

#include <cstdint>

namespace kavo::editor {

struct EditorState;

// Start of a frame, before any widget. The first frame only notes the press counters, so
// presses made before it never fire; a slot pressed twice between frames fires once.
void poll_midi_actions(EditorState& st);
// The scope mixed into the codes of the buttons registered from now on (0 for the top bar).
void set_action_scope(EditorState& st, std::uint64_t scope);
// After all widgets: the collected buttons and the learn target move into the editor state.
void collect_midi_actions(EditorState& st);

}  // namespace kavo::editor
