// The pieces of a rack slot card: the header row (power, effect kind, swap arrows), the two
// knob rows, the Mix and Delay knobs and the STOP / HOLD button of Tape Stop and Stutter.
// Drawn at the toolkit's cursor; the rack page places them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor::rack {

// A swap of two neighbouring slots the page carries out after drawing every card.
struct RackSwap {
  bool pending = false;
  std::size_t a = 0;
  std::size_t b = 0;
};

// Power, the kind selector (w - 196 wide) and the swap arrows of slot index s.
void rack_slot_header(ctclap::ParamSetter& setter, EditorState& st, float card_width, std::size_t s, RackSwap& swap);
// "◀" (not on slot 1) and "▶" (not on slot 6): each notes a swap with that neighbour.
void rack_swap_buttons(std::size_t s, RackSwap& swap);
// Knobs A..C (row 0) or D..F (row 1) of slot index s holding `kind`, spread across `r`.
void rack_knob_row(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r, std::size_t row,
                   std::uint64_t kind, Colour colour, std::size_t s);
// The slot's Mix and, for Granular, Delay knobs at the toolkit's cursor.
void rack_mix_knob(ctclap::ParamSetter& setter, EditorState& st, std::size_t s);
void rack_delay_knob(ctclap::ParamSetter& setter, EditorState& st, std::size_t s);
// The STOP / HOLD button on knob C of Tape Stop or Stutter.
void stutter_hold_button(ctclap::ParamSetter& setter, EditorState& st, std::size_t s);
void tape_stop_button(ctclap::ParamSetter& setter, EditorState& st, std::size_t s);

}  // namespace kavo::editor::rack
