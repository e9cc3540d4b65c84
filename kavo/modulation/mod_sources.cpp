/*
 * Holds the constant tables behind the stored source, wave and division numbers; a number is the
 * position of its row. The small builders fill in what the rows of a family share. In
 * route_curves.cpp, source_is_bipolar and mod_amount_text index mod_source_table after a range
 * check, so a row's flag and short name decide how a route maps and labels its source.
 */
#include "kavo/modulation/mod_sources.h"

namespace kavo::modulation {

namespace {

constexpr std::string_view kLfoDesc = "A repeating wave, locked to the song or free running";
constexpr std::string_view kCcDesc = "A MIDI CC number you pick in the MOD panel";
constexpr std::string_view kSeqDesc = "A row of steps you draw, locked to the song: gates, stutters, rhythms";

// The long name doubles as the compact label. The true flag makes apply_route_curve fold the value
// onto 0..1 before it reads a curve: -0.5 is looked up at 0.25.
constexpr ModSourceInfo lfo(std::string_view name) { return {name, name, kLfoDesc, true}; }
constexpr ModSourceInfo seq(std::string_view name, std::string_view short_name) {
  return {name, short_name, kSeqDesc, false};
}
constexpr ModSourceInfo cc(std::string_view name, std::string_view short_name) {
  return {name, short_name, kCcDesc, false};
}

}  // namespace

// Row order must agree with lfo_source and its siblings: lfo_source(4) gives 24, which is "LFO 5",
// and cc_source(2) gives 32, "MIDI CC 2". A dropped row would still compile and leave an empty one
// at the end.
const std::array<ModSourceInfo, kModSourceCount> mod_source_table = {{
    lfo("LFO 1"),
    lfo("LFO 2"),
    lfo("LFO 3"),
    lfo("LFO 4"),
    {"Vocal Envelope", "Env", "Follows how loud you sing: louder = more", false},
    {"Pitch Follower", "Pitch", "Follows the note you sing: higher = more", false},
    {"Onset", "Onset", "Fires each time you start a word, then fades", false},
    {"Beat Follower", "Beat", "Follows the beat on the sidechain input: hit = more", false},
    {"Random", "Rnd", "Jumps (or drifts) to a new random value each step", true},
    {"Macro 1", "M1", "Follows macro knob 1", false},
    {"Macro 2", "M2", "Follows macro knob 2", false},
    {"Macro 3", "M3", "Follows macro knob 3", false},
    {"Macro 4", "M4", "Follows macro knob 4", false},
    {"Morph X", "MphX", "Follows the morph dot left (0) to right (1)", false},
    {"Morph Y", "MphY", "Follows the morph dot top (0) to bottom (1)", false},
    {"MIDI Velocity", "Vel", "How hard the last MIDI note was played", false},
    {"Mod Wheel", "Wheel", "MIDI mod wheel (CC 1)", false},
    {"Aftertouch", "AT", "MIDI channel pressure", false},
    {"Pitch Bend", "Bend", "MIDI pitch bend wheel, down to up", true},
    cc("MIDI CC 1", "CC1"),
    seq("Step Seq 1", "Seq 1"),
    seq("Step Seq 2", "Seq 2"),
    {"Arp Gate", "ArpG", "KAVO ARP: opens on every arp note (with the step's level), closes between them", false},
    {"Arp Note", "ArpN", "KAVO ARP: higher arp notes = more", false},
    lfo("LFO 5"),
    lfo("LFO 6"),
    lfo("LFO 7"),
    lfo("LFO 8"),
    {"Macro 5", "M5", "Follows macro knob 5", false},
    {"Macro 6", "M6", "Follows macro knob 6", false},
    {"Macro 7", "M7", "Follows macro knob 7", false},
    {"Macro 8", "M8", "Follows macro knob 8", false},
    cc("MIDI CC 2", "CC2"),
    cc("MIDI CC 3", "CC3"),
    cc("MIDI CC 4", "CC4"),
    cc("MIDI CC 5", "CC5"),
    cc("MIDI CC 6", "CC6"),
    cc("MIDI CC 7", "CC7"),
    cc("MIDI CC 8", "CC8"),
    seq("Step Seq 3", "Seq 3"),
    seq("Step Seq 4", "Seq 4"),
    lfo("LFO 9"),
    lfo("LFO 10"),
    lfo("LFO 11"),
    lfo("LFO 12"),
    lfo("LFO 13"),
    lfo("LFO 14"),
    lfo("LFO 15"),
    lfo("LFO 16"),
    seq("Step Seq 5", "Seq 5"),
    seq("Step Seq 6", "Seq 6"),
    seq("Step Seq 7", "Seq 7"),
    seq("Step Seq 8", "Seq 8"),
}};

// "Custom" has to stay at position 7, the value of wave::custom.
const std::array<std::string_view, kLfoWaveCount> lfo_wave_names = {
    "Sine",     "Triangle", "Ramp Up",   "Ramp Down",   "Square",    "Pulse",         "Stairs",        "Custom",
    "Exp Rise", "Exp Fall", "Half Sine", "Ball Bounce", "Trapezoid", "Random Smooth", "Sample & Hold", "Triplet Steps",
};

// A dotted length is 1.5 times the plain one (1/8D: 0.5 x 1.5 = 0.75), a triplet two thirds of it,
// and a bar counts as four quarters. The rows are not sorted by length: 1/2T (1.33) comes before
// 1/4D (1.5), so a search cannot rely on falling values.
const std::array<ModDivision, kModDivisionCount> mod_division_table = {{
    {"4 Bars", 16.0f},
    {"2 Bars", 8.0f},
    {"1 Bar", 4.0f},
    {"1/2D", 3.0f},
    {"1/2", 2.0f},
    {"1/2T", 4.0f / 3.0f},
    {"1/4D", 1.5f},
    {"1/4", 1.0f},
    {"1/4T", 2.0f / 3.0f},
    {"1/8D", 0.75f},
    {"1/8", 0.5f},
    {"1/8T", 1.0f / 3.0f},
    {"1/16D", 0.375f},
    {"1/16", 0.25f},
    {"1/16T", 1.0f / 6.0f},
    {"1/32", 0.125f},
}};

}  // namespace kavo::modulation
