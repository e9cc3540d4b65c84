// The order of the chain and the solo mask as the editor reads and changes them, the strip's
// layout with HARMONY shown where its voices join, where a dragged section would land, and
// whether a section copy is frozen. The chain order lives twice: in the bytes the audio
// thread follows and in the persisted "chain-order" saved with the project.
// No GUI toolkit here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "kavo/dsp/chain_order.h"
#include "kavo/editor/editor_state.h"

namespace kavo::editor {

// The shared bytes, normalised.
dsp::ChainOrder chain_order(const EditorState& st);
// Writes the shared bytes, then "chain-order" (skipped when its cell is poisoned). The codes
// are stored as given: callers pass a normalised order.
void set_chain_order(EditorState& st, const dsp::ChainOrder& codes);

// A click on a section's SOLO: with the command key or Ctrl (`add`) the section joins or
// leaves the solo; without, it is soloed alone, or the solo ends when it was the only one.
void toggle_solo(EditorState& st, SectionKind kind, bool add);

// The strip's 14 pages in chain order, HARMONY after the later of TUNE and the harmony
// anchor, but never behind the first DOUBLER, DELAY, REVERB or IMAGER after TUNE.
std::vector<SectionKind> section_display_order(const EditorState& st);

struct DropTarget {
  enum class Side : std::uint8_t { none, left, right };
  std::size_t index = 0;  // insertion index in the chain order, 0..13
  float marker_x = 0.0f;
  Side side = Side::none;
};
// Where the dragged `code` lands at pointer x on a strip showing `strip` left to right, the
// first slot starting at `x0`. A drop beside the HARMONY slot joins right after the section
// shown before it (side left: the first half of the slot, right: the second).
DropTarget chain_drop_target(const EditorState& st, std::span<const SectionKind> strip, float x0, std::uint8_t code,
                             float width, float gap, float pointer_x);

// "copy-frozen" holds that copy; false when the cell is poisoned or does not read.
bool is_copy_frozen(const EditorState& st, std::uint8_t copy_kind, std::uint8_t copy_number);

}  // namespace kavo::editor
