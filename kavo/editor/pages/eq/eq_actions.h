// What the EQ page's controls do to the parameters, without the GUI toolkit: the node's drag,
// double-click and wheel, the resonance tame, FLATTEN ALL BANDS, LINEAR PHASE and the mark a
// dragged curve leaves on the preset name. Every change goes through the setter in gestures;
// the page file only routes the pointer here.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "clap/param_setter.h"
#include "kavo/dsp/filters.h"
#include "kavo/editor/pages/eq/eq_graph.h"

namespace kavo::editor {
struct EditorState;
}

namespace kavo::editor::eq {

// Band `i` (0..11) as the page draws it: its parameters, with the published dynamic gain in
// the gain.
std::vector<dsp::Band> page_bands(const EditorState& st);
// The published dynamic gain of each band: 0 unless "eq_on", the band's on and its dyn are
// all on; a reading that is not finite counts as 0.
std::array<float, kBands> dynamic_gains(const EditorState& st);

// A node drag: the start takes one undo step, opens the gestures on f (and g for the types
// with a gain) and switches an off band on in its own gesture; each move sets them; the end
// closes them.
void node_drag_start(EditorState& st, ctclap::ParamSetter& setter, std::size_t band);
void node_drag_move(EditorState& st, ctclap::ParamSetter& setter, std::size_t band, const Geometry& geo, float px,
                    float py);
void node_drag_end(EditorState& st, ctclap::ParamSetter& setter, std::size_t band);
// Double-click: one undo step, the band's switch flipped in one gesture.
void node_toggle(EditorState& st, ctclap::ParamSetter& setter, std::size_t band);
// Wheel: q's normalised value moved by 0.002 per point, in one gesture; under 0.1 points
// nothing.
void node_wheel(EditorState& st, ctclap::ParamSetter& setter, std::size_t band, float points);
// After a drag ended: "*" on the preset name unless it already has one.
void mark_preset_edited(EditorState& st);

// A click on a resonance marker: retunes the tame target to a narrow dynamic bell on it,
// selects it and says so in the chat.
void tame_resonance(EditorState& st, ctclap::ParamSetter& setter, const Resonance& r);
// Every band's gain back to its default, one gesture per band, one undo step.
void flatten_all_bands(EditorState& st, ctclap::ParamSetter& setter);
// LINEAR PHASE switched over, one undo step.
void toggle_linear_phase(EditorState& st, ctclap::ParamSetter& setter);

}  // namespace kavo::editor::eq
