// The DOUBLER page's automatic behaviours: a double's front/back follows the delay the user
// moves, and MIRROR makes doubles 1 & 2 and 3 & 4 mirror images of each other. Both act only
// in frames where the user acts on the editor, so a preset load or host automation sounds the
// same whichever page is shown. No GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>

#include "clap/param_setter.h"

namespace kavo::editor {

struct EditorState;

// Per double, in this order: pan, detune, gain, behind (0 or 1), front/back, height, delay,
// depth, from the doubles' modulated values.
using DoublerSnapshot = std::array<double, 32>;
DoublerSnapshot read_doubler_snapshot(const EditorState& st);

// Front/back follow for the four doubles: where the delay moved and front/back did not, the
// double is set on the arc of its pan at the delay's distance (kept behind when it was
// behind). Without `user_acting` the values are only remembered.
void follow_doubler_front_back(ctclap::ParamSetter& setter, EditorState& st, bool user_acting);

// Writes double `target`'s placement from double `source` (0..3) in `s`: pan and detune
// opposite; gain, front/back, height, delay and depth copied; then the behind flag.
void mirror_doubler_voice(ctclap::ParamSetter& setter, EditorState& st, const DoublerSnapshot& s, std::size_t source,
                          std::size_t target);

// MIRROR once a frame (not in the frame its button was clicked): while it is on and the user
// acts, an edit to one double of an unlocked pair is mirrored on its partner. The snapshot is
// taken afresh every frame.
void mirror_doubler_pairs(ctclap::ParamSetter& setter, EditorState& st, bool user_acting);

}  // namespace kavo::editor
