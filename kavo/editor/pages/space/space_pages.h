// The section pages that place the voice in space: DELAY (knob band, THROW row, six-tap grid and
// its LEVEL / PAN / TONE column) and REVERB (main reverb, FREEZE block, extra layers B and C),
// and the DUCK group both pages carry. The rules behind them are in space_rules.h.
#pragma once

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void delay_taps_page(const PageCall& c);
void more_reverbs_panel(const PageCall& c);

// The DUCK label with the VOCAL and BEAT switches at the layout's cursor, after `leading`
// points, for the ducking amount of the page shown (REVERB: "revduck", else "dlyduck").
void sidechain_hint(ctclap::ParamSetter& setter, EditorState& st, float leading);

}  // namespace kavo::editor
