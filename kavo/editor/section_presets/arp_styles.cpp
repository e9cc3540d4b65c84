/*
 * Holds a constant table of thirty arpeggiator styles, each a name, a one-line description and a
 * step pattern, and hands it out as a read-only span. The patterns use the letters that
 * fill_arp_steps reads, so "xo.xoox.oxoo" is twelve steps with rests on the third and eighth. The
 * names are spelled exactly as in the STYLES and VOICE CHORDS groups of the preset library, and
 * each pattern's length equals the step count of the preset with that name, so a rename or a
 * longer pattern has to be made in both places.
 */
#include <array>

#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

namespace {

// clang-format off
constexpr std::array<ArpStyle, 30> kStyles{{
    {"Pop Sparkle", "Bright sixteenths that sparkle above the voice, accent on the one.", "xooooooxoooooooo"},
    {"Trance Chop 1/16", "Short gated sixteenths with a push on every beat.", "xoooxoooxoooxooo"},
    {"Synthwave Up-Down", "Eighth-bar see-saw over a major seventh, neon and steady.", "xoooxooo"},
    {"Trap Triplet Bounce", "Minor triplets that skip and rest like a hi-hat roll.", "xo.xoox.oxoo"},
    {"Lo-Fi Lazy Swing", "Swung eighths with glides, soft and a little behind the beat.", "xogoxogo"},
    {"House Off-Beat Stabs", "Chord stabs on the off-beats only.", ".x.x.x.x"},
    {"Afro Skip 1/16", "Syncopated sixteenths with gaps that let the groove breathe.", "x.ox.ox.x.ox.oxo"},
    {"R&B Octave Glide", "Octaves that slide into each other on every step.", "xgxgxgxg"},
    {"Hyperpop Climb", "Sixteenths that climb and leap up at the end of the bar.", "xoooxoooxooouuuu"},
    {"Choir Stack", "Whole chords held like a choir behind the lead.", "xx"},
    {"Ad-Lib Sprinkle", "Sparse random notes dropped between the words.", "x..o.x..o..x.o.."},
    {"Techno Converge 3/8", "A four-step cell in dotted sixteenths that folds inward.", "xooo"},
    {"Follow My Voice", "Notes built on the pitch you sing, beat by beat.", "xoooxoooxoooxooo"},
    {"MIDI As Played", "Your MIDI notes in the order you play them.", "xooooooo"},
    {"Voice Chords Pop", "Sing any note: it picks the pop chord (I-V-vi-IV) your note belongs to and runs up it under you.", "xoooxoooxoooxooo"},
    {"R&B 7ths From Your Voice", "Seventh chords grown from your melody, eighth-bar pulse.", "xoooxooo"},
    {"Gospel 9 Swell", "Ninth chords that swell in under each held note.", "xx"},
    {"Trap Minor Bounce", "Minor chords from your voice in a bouncing triplet rhythm.", "xo.xoox.oxoo"},
    {"Sine Halo", "Notes rising and falling like a slow sine around the voice.", "oooooooo"},
    {"Run It Up", "A fast run to the top of the range every bar.", "xooooooooooooooo"},
    {"Shuffle Sparkle", "The chord tones shuffled into a new order each pass.", "xoooxoooxoooxooo"},
    {"Wanderer Dream", "A slow wander through a major ninth, gliding as it goes.", "xgogxgog"},
    {"Steer With Your Voice", "The arp follows where your voice moves, keeping clear of it.", "xoooxoooxoooxooo"},
    {"Vocal Pluck Keys", "Short plucked notes like keys cut from your voice.", "xoooxoooxoooxooo"},
    {"Pad Swell Maj9", "A held major ninth that fades in slowly, a pad from your voice.", "xx"},
    {"Drop 2 Keys", "Open drop-two sevenths played like a keyboard comp.", "xoooxooo"},
    {"Chop It Up", "Your voice chopped into sixteenth slices on the chord.", "xoooxoooxoooxooo"},
    {"Chop Stutter Hold", "Chopped slices that stutter and hold at the end of the cell.", "xoooxoooxxxx"},
    {"Chop Gospel Stabs", "Chopped gospel chords on the off-beats.", ".x.x.x.x"},
    {"Clear Words Arp", "A gentle arp that lets every consonant of the lead through.", "xoooxooo"},
}};
// clang-format on

}  // namespace

// The table has static storage, so the span stays valid for the whole run and callers need no
// copy. Its size is written out as 30: a further row without raising that number fails to compile,
// while a number larger than the rows present compiles and leaves blank styles at the end of this
// span.
std::span<const ArpStyle> arp_styles() { return kStyles; }

}  // namespace kavo::section_presets
