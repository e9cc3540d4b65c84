/*
 * Gives the pitch-correction parameter rows as a constant table behind a span. Most are tagged
 * with owned_by(), which gives them the owner TUNE but no copyable section, so section_of finds
 * them while copied_section_of returns nothing. key and scale carry no tag, so neither lookup
 * gives a section for them.
 */
#include "kavo/params/rows.h"

#include <array>

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

// In semitone order from C. These fill the {} in the label of the note row, as in Note C#, so
// their order has to follow the numbering of the Note group.
constexpr std::string_view note_names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// The unit comes from the suffix, not from the text function: formant uses db_text with st, and
// vibd uses whole_text with ct. The bounds of key, 0 to 11, cover twelve keys, and those of scale,
// 0 to 31, cover 32 scales; key_text and scale_text have to keep up with them.
constexpr Row table[] = {
    /*  28 */ F("tmix", "Tune Mix", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text).owned_by("TUNE"),
    /*  96 */ B("tmidi", "MIDI Tune", false).owned_by("TUNE"),
    /*  98 */ F("vibd", "Vibrato Depth", RowRange::linear(0.0f, 100.0f), 0.0f, 1.0f, " ct", whole_text).owned_by("TUNE"),
    /*  99 */ F("vibr", "Vibrato Rate", RowRange::linear(0.5f, 12.0f), 5.5f, 0.0f, " Hz", tenths_text).owned_by("TUNE"),
    /* 100 */ F("vibdl", "Vibrato Delay", RowRange::skewed(0.0f, 1500.0f, skew_time), 250.0f, 0.0f, " ms", ms_text).owned_by("TUNE"),
    /* 101 */ F("trans", "Note Transition", RowRange::skewed(0.0f, 500.0f, skew_time), 0.0f, 0.0f, " ms", ms_text).owned_by("TUNE"),
    /* 317 */ F("octdnf", "Octave Down Character", RowRange::linear(-6.0f, 6.0f), 0.0f, 0.1f, "", character_text).owned_by("TUNE"),
    /* 318 */ F("octupf", "Octave Up Character", RowRange::linear(-6.0f, 6.0f), 0.0f, 0.1f, "", character_text).owned_by("TUNE"),
    /* 348 */ F("throat", "Throat", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", throat_text).owned_by("TUNE"),
    /* 349 */ F("nasal", "Nasal", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", nasal_text).owned_by("TUNE"),
    /* 358 */ B("pe_on", "Pitch Edits On", true).owned_by("TUNE"),
    /* 665 */ B("t_on", "Tune On", true).owned_by("TUNE"),
    /* 666 */ I("key", "Key", 0, 11, 0, key_text),
    /* 667 */ I("scale", "Scale", 0, 31, 2, scale_text),
    /* 668 */ F("speed", "Retune Speed", RowRange::linear(0.0f, 100.0f), 80.0f, 0.1f, "%", whole_text).owned_by("TUNE"),
    /* 669 */ F("amt", "Tune Amount", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text).owned_by("TUNE"),
    /* 670 */ F("human", "Humanize", RowRange::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text).owned_by("TUNE"),
    /* 671 */ F("shift", "Pitch Shift", RowRange::linear(-24.0f, 24.0f), 0.0f, 1.0f, " st", signed_whole_text).owned_by("TUNE"),
    /* 672 */ F("formant", "Formant", RowRange::linear(-6.0f, 6.0f), 0.0f, 0.1f, " st", db_text).owned_by("TUNE"),
    /* 673 */ F("octdn", "Octave Down", RowRange::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text).owned_by("TUNE"),
    /* 674 */ F("octup", "Octave Up", RowRange::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text).owned_by("TUNE"),
    /* 675 */ I("n", "Note {}", 0, 2, 0, note_mode_text).in(Group::Note).named(note_names).owned_by("TUNE"),
};
}  // namespace

std::span<const Row> tune_rows() { return table; }

}  // namespace kavo::params
