// The HARMONY page: the voice panel of the selected voice with the backing-singer styles on
// the left; the mode strip, the seven voice buttons, the MIDI CHORD strip and the placement
// area (the room seen from above and, with 3D on, the HEIGHT side view) on the right. The
// rules are in harmony_rules.h.
#pragma once

#include <array>
#include <cstddef>

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/pages/harmony/harmony_rules.h"

namespace kavo::editor {

void harmony_placement_page(const PageCall& c);

// The left column for voice `voice`, inside `r`.
void harmony_voice_panel(const PageCall& c, const StoredRect& r, std::size_t voice,
                         const std::array<Colour, kHarmonyVoiceCount>& colours);
void harmony_voice_header_row(const PageCall& c, std::size_t voice, Colour colour);
void harmony_voice_knobs_a(const PageCall& c, std::size_t voice, Colour colour);
void harmony_voice_knobs_b(const PageCall& c, std::size_t voice, Colour colour);
// The page-wide row: IN SCALE, LEVEL, LEAD, HUMANIZE, GENDER and the key box, inside `r`.
void harmony_mode_strip(const PageCall& c, const StoredRect& r);

// BACKING SINGERS at the layout's cursor: the chooser row, its popup and the three knobs.
void backing_style_picker(const PageCall& c);
// The styles' popup at `r`; the clicked style, if any.
std::optional<std::size_t> backing_style_list(const StoredRect& r, std::size_t current, std::string& help_line);

// MIDI CHORD, the chord shapes, VOICINGS and the snapshot slots with STORE, inside `r`.
void midi_chord_panel(const PageCall& c, const StoredRect& r);
inline void midi_chord_row(const PageCall& c, const StoredRect& r) { midi_chord_panel(c, r); }
// The voicing list at `r`: fills `chosen` with a clicked entry's index and sets `close` when
// the list should close.
void voicing_list(const StoredRect& r, const std::vector<VoicingEntry>& entries, std::optional<std::size_t>& chosen,
                  bool& close);

}  // namespace kavo::editor
