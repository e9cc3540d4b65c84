// The one-line help of each rack effect kind, by kind number.
#include <array>

#include "kavo/editor/help_source.h"

namespace kavo::editor {

namespace {

// The position of a text is its kind number: 0 is the empty slot, 1 the flanger, 32 the last one.
// A text added in the middle, or two swapped, would put the wrong help on other kinds, so a new
// kind goes at the end and the size goes up with it. Texts written over several lines are joined
// by the language into one entry, and only the comma ends it. A forgotten comma merges two kinds,
// moves the rest down by one and still compiles, leaving an empty text at 32; one text too many
// does not compile.
constexpr std::array<std::string_view, 33> kRackKindHelp = {
    "Empty slot: pick an effect with the arrows or click the name. Sound passes through untouched.",
    "Flanger: mixes the vocal with a copy on a tiny, moving delay. The result is the sweeping 'jet plane' whoosh.",
    "Ring Mod: multiplies the vocal with a tone. Low frequencies make a warble; high ones make metallic, robotic, "
    "bell-like voices.",
    "Freq Shifter: moves every frequency up or down by the same number of Hz. Small shifts make a strange detune; "
    "big shifts sound alien.",
    "Comb Filter: adds a very short echo with feedback, so the vocal rings at a pitch. Sounds hollow, metallic or "
    "tube-like.",
    "Haas: plays the vocal a few milliseconds later on one side, making it sound wide without reverb.",
    "Bitcrush: lowers the bit depth and sample rate for gritty, digital, video-game sounds.",
    "Reverser: plays the vocal backwards in chunks that follow the tempo, for reversed-tape effects.",
    "Tape Stop: slows the vocal down to a stop like a tape machine losing power, then starts it again. Press STOP "
    "(or automate C).",
    "Trance Gate: chops the vocal on and off in time with the beat, for rhythmic stutter patterns.",
    "Transient Shaper: makes the start of words punchier or softer, and the body or tail of words louder or "
    "quieter, without compression.",
    "Resonator: makes the vocal ring at a musical note, like singing into a piano with the pedal down.",
    "Ladder Filter: a warm, analog-synth low-pass filter. Turn the cutoff down to make the vocal darker and more "
    "distant.",
    "Formant Filter: shapes the vocal into vowel sounds (A, E, I, O, U), for 'talking' and talk-box effects.",
    "Pitch Shifter: moves the pitch up or down by up to two octaves, with fine tuning and stereo spread.",
    "Dual Delay: separate echo times on the left and right, in time with the beat.",
    "Phase Distortion: the vocal bends its own timing, giving a buzzy, metallic, synth-like grit.",
    "Shaper: drives the vocal into a curve: smooth clipping for warmth, wavefolding for buzzy synth tones.",
    "Stereo: sets the width, pan and how much of the low end stays in the center.",
    "Filter: a resonant filter that morphs from low-pass (dark) through band-pass (thin) to high-pass (no bass).",
    "Auto-Wah: a filter that opens when you sing louder, for a funky 'wah' that follows the voice.",
    "Gain: a clean volume, pan and polarity utility, useful between other rack effects.",
    "Tremolo: turns the volume up and down in time with the beat. With Stereo up, it pans side to side.",
    "Stutter: repeats the last slice of vocal while HOLD is on, for glitchy stutter edits.",
    "Sidechain: dips the vocal on the beat (or pumps in time) so the kick and vocal do not fight, the EDM pumping "
    "effect.",
    "OTT Multiband: squeezes the loud parts and lifts the quiet details in three bands, for the dense, bright, "
    "in-your-face EDM sound.",
    "Compressor: a one-knob compressor with four styles. Turn AMOUNT up for a denser, more controlled vocal.",
    "Chorus: three slightly delayed, moving copies that make the vocal thicker and wider.",
    "Phaser: a sweeping, swirling 'whoosh' made by moving notches through the vocal.",
    "Rotary Speaker: the spinning organ cabinet. Its horn spins the highs and its drum spins the lows; turn SPEED "
    "from the slow chorale to the fast tremolo and hear it speed up.",
    "Vocoder: your words shape a synth that sings the note you sing (CARRIER fully left) or a note you pick, as one "
    "voice or a chord. Robot voices, talk box and synth doubles.",
    "Granular: cuts the last moments of your voice into tiny grains and scatters them into a cloud. Short grains = "
    "glitter and stutter; long grains = frozen pads and oceans of voice.",
    "Vinyl & Tape Age: record crackle, tape wow and flutter, and the narrow, hissy sound of old media (cassette, "
    "VHS, 78s, answering machines).",
};

}  // namespace

// Looks the kind up by plain indexing, with no search and no allocation. The view that comes back
// points at a string literal, not at a temporary, so a caller may keep it past the frame. No value
// means that the number has no entry.
std::optional<std::string_view> rack_kind_help(unsigned kind) {
  // One comparison covers both ends, since the number is unsigned: a negative int passed in turns
  // into a huge value and is refused here too. 32 passes and 33 is the first to fail; without this
  // test the index below would read past the table.
  if (kind >= kRackKindHelp.size()) return std::nullopt;
  // Kind 0 reaches this line as well, so an empty slot has a text of its own and can be told from
  // an unknown kind.
  return kRackKindHelp[kind];
}

}  // namespace kavo::editor
