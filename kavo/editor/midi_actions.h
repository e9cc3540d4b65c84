// The MIDI side of the one-shot buttons, in its least form: each frame starts a fresh help
// registry with the action codes MIDI pressed since the last frame, and ends by moving what the
// registry collected into the editor state. No GUI toolkit here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavo::editor {

struct EditorState;

// Start of a frame, before any widget. The first frame only notes the press counters, so
// presses made before it never fire; a slot pressed twice between frames fires once.
void poll_midi_actions(EditorState& st);
// The scope mixed into the codes of the buttons registered from now on (0 for the top bar).
void set_action_scope(EditorState& st, std::uint64_t scope);
// After the page: a right-clicked button opens its learn popup at `pointer` (unless a control's
// menu opened this frame or it is MIDI MAP itself), and while MIDI MAP mode is on the buttons
// drawn this frame join the controls it outlines, unless they sit inside one.
struct PointerAt {
  float x = 0.0f;
  float y = 0.0f;
};
void collect_midi_actions(EditorState& st, std::optional<PointerAt> pointer = std::nullopt);
// A button offered for learning from elsewhere (a section tab's menu): its popup opens at
// `pointer` under the current scope's code for `id`.
void register_midi_action(EditorState& st, std::uint32_t id, std::string_view name, std::optional<PointerAt> pointer);
// The same for a button whose code is already known.
void open_action_popup(EditorState& st, std::uint32_t code, std::string_view name, std::optional<PointerAt> pointer);

}  // namespace kavo::editor
