/*
 * Holds the fixed tables that describe the rack's kinds: the name and six knob labels of each, and
 * the role that knobs d, e and f play. A kind's code is its position, but the bases differ:
 * kRackKinds starts at code 0 with Empty, while the role tables start at code 1, so code c is read
 * at c - 1. A change to the order of one table must be made in all four.
 */
#include "kavo/sections/rack/rack_kinds.h"

namespace kavo::sections::rack {

// Labels run from knob a to knob f and should match what the kind's algorithm reads from Frame. A
// row left out still compiles, leaving a blank one at the end and shifting every later kind to the
// wrong code; a row too many does not compile.
const std::array<RackKindRow, kRackKindCount> kRackKinds = {{
    {"Empty", {"", "", "", "", "", ""}},
    {"Flanger", {"Rate", "Depth", "Feedback", "Stereo", "Manual", "Tone"}},
    {"Ring Mod", {"Freq", "LFO Depth", "LFO Rate", "Shape", "Stereo", "Tone"}},
    {"Freq Shifter", {"Shift", "Feedback", "Spread", "Tone", "Width", "Echo"}},
    {"Comb Filter", {"Freq", "Feedback", "Damping", "Stereo", "Tone", "Width"}},
    {"Haas", {"Delay", "Side", "Tone", "Side Level", "Pan", "Feedback"}},
    {"Bitcrush", {"Bits", "Downsample", "Tone", "Drive", "Width", "Output"}},
    {"Reverser", {"Length", "Smooth", "-", "Tone", "Width", "Feedback"}},
    {"Tape Stop", {"Stop Time", "Start Time", "STOP", "Curve", "Width", "Tone"}},
    {"Trance Gate", {"Rate", "Length", "Depth", "Smooth", "Stereo", "Swing"}},
    {"Transient Shaper", {"Attack", "Sustain", "Speed", "Output", "Width", "Tone"}},
    {"Resonator", {"Note", "Decay", "Brightness", "Stereo", "Width", "Harmonic"}},
    {"Ladder Filter", {"Cutoff", "Resonance", "Drive", "LFO Depth", "LFO Rate", "Env Follow"}},
    {"Formant Filter", {"Vowel", "Resonance", "Shift", "LFO Depth", "LFO Rate", "Width"}},
    {"Pitch Shifter", {"Semitones", "Fine", "Spread", "Window", "Width", "Feedback"}},
    {"Dual Delay", {"Time L", "Time R", "Feedback", "Tone", "Cross", "Width"}},
    {"Phase Distortion", {"Amount", "Tone", "Bias", "Drive", "Width", "Output"}},
    {"Shaper", {"Drive", "Shape", "Bias", "Tone", "Width", "Output"}},
    {"Stereo", {"Width", "Pan", "Mono Bass", "Side Tone", "Side Delay", "Rotate"}},
    {"Filter", {"Cutoff", "Resonance", "LP>BP>HP", "LFO Depth", "LFO Rate", "Env Follow"}},
    {"Auto-Wah", {"Sensitivity", "Range", "Resonance", "Attack", "Release", "Mode"}},
    {"Gain", {"Gain", "Pan", "Polarity", "Width", "Tone", "Mono / Swap"}},
    {"Tremolo", {"Rate", "Depth", "Stereo", "Shape", "Offset", "Tone"}},
    {"Stutter", {"Length", "Decay", "HOLD", "Pitch", "Tone", "Width"}},
    {"Sidechain", {"Amount", "Release", "Source", "Attack", "Pump Note", "Width"}},
    {"OTT Multiband", {"Depth", "Time", "Upward", "Low Split", "High Split", "Output"}},
    {"Compressor", {"Amount", "Release", "Style", "Attack", "Knee", "Output"}},
    {"Chorus", {"Rate", "Depth", "Width", "Voices", "Tone", "Delay"}},
    {"Phaser", {"Rate", "Depth", "Feedback", "Stages", "Stereo", "Center"}},
    {"Rotary Speaker", {"Speed", "Depth", "Drive", "Horn / Drum", "Mic Distance", "Ramp"}},
    {"Vocoder", {"Carrier", "Chord", "Tone", "Bands", "Formant", "Sibilance"}},
    {"Granular", {"Grain Size", "Spray", "Pitch", "Density", "Direction", "Width"}},
    {"Vinyl & Tape Age", {"Crackle", "Wow & Flutter", "Age", "Speed", "Width", "Hiss"}},
}};

namespace {
// One-letter names keep the role tables narrow enough to check column by column, and the unnamed
// namespace keeps them out of other files.
constexpr std::uint8_t T = kRoleTone, W = kRoleWidth, O = kRoleOutput, N = kRoleNone;
}  // namespace

// Codes 1..32 in order, eight to a line.
const std::array<std::uint8_t, 32> kRackRoleD = {
    N, N, T, N, N, N, T, N,  //
    N, O, N, N, N, N, T, N,  //
    T, N, N, N, W, N, N, N,  //
    N, N, N, N, N, N, N, N,
};
// Code 4, Comb Filter, is the fourth entry, T: its knob e is a tone control, and comb_filter
// itself never reads k.e.
const std::array<std::uint8_t, 32> kRackRoleE = {
    N, N, W, T, N, W, W, W,  //
    N, W, W, N, N, W, N, W,  //
    W, N, N, N, T, N, T, N,  //
    N, N, T, N, N, N, N, W,
};
// The last line starts at code 25, so its two O entries are OTT Multiband and Compressor. Ladder
// Filter, code 12, has N in all three tables because its algorithm uses d, e and f itself.
const std::array<std::uint8_t, 32> kRackRoleF = {
    T, T, N, W, N, O, N, T,  //
    N, T, N, N, W, N, W, O,  //
    O, N, N, N, N, T, W, W,  //
    O, O, N, N, N, N, N, N,
};

const RackKindRow& rack_kind_row(RackKind kind) noexcept {
  // A code past the end gets the Empty row, so the caller always has a valid reference, and to a
  // table that lives as long as the program.
  return kind < kRackKindCount ? kRackKinds[static_cast<std::size_t>(kind)] : kRackKinds[0];
}

}  // namespace kavo::sections::rack
