/*
 * Turns whole-number parameter values into display words, and note lengths into names. Each label
 * list is indexed by the value, and the text functions share pick, which clamps an out-of-range
 * value to the nearest end. The lists for rates and divisions are drawn from the tables at the
 * top, so a name and its length stay in one place. all_lists then ties each function to its name
 * and labels, and label_lists and find_label_list hand that table out.
 */
#include "kavo/params/labels.h"

#include <algorithm>
#include <cmath>

#include "kavo/params/value_text.h"

namespace kavo::params {

// Lengths are in quarter notes: a dotted note is 1.5 times the plain one and a triplet two thirds,
// so 1/8 = 0.5 gives 0.75 and 0.333. The position is the value sync_rate_text takes, so an entry
// put in the middle renames the values after it. Lengths don't fall steadily: 1/2T (1.33) stands
// before 1/4D (1.5).
const std::array<Division, 16> sync_rate_table{{
    {"4 Bars", 16.0f},
    {"2 Bars", 8.0f},
    {"1 Bar", 4.0f},
    {"1/2D", 3.0f},
    {"1/2", 2.0f},
    {"1/2T", 1.3333334f},
    {"1/4D", 1.5f},
    {"1/4", 1.0f},
    {"1/4T", 0.6666667f},
    {"1/8D", 0.75f},
    {"1/8", 0.5f},
    {"1/8T", 0.33333334f},
    {"1/16D", 0.375f},
    {"1/16", 0.25f},
    {"1/16T", 0.16666667f},
    {"1/32", 0.125f},
}};

// Same unit, but short notes first, in the order triplet, plain, dotted for a note value. That
// isn't sorted by length, as 1/64D (0.094) precedes 1/32T (0.083), so a search must not assume
// rising lengths.
const std::array<Division, 20> delay_division_table{{
    {"Slap", 0.0f},          {"1/64T", 0.041666668f}, {"1/64", 0.0625f},     {"1/64D", 0.09375f},
    {"1/32T", 0.083333336f}, {"1/32", 0.125f},        {"1/32D", 0.1875f},    {"1/16T", 0.16666667f},
    {"1/16", 0.25f},         {"1/16D", 0.375f},       {"1/8T", 0.33333334f}, {"1/8", 0.5f},
    {"1/8D", 0.75f},         {"1/4T", 0.6666667f},    {"1/4", 1.0f},         {"1/4D", 1.5f},
    {"1/2T", 1.3333334f},    {"1/2", 2.0f},           {"1/2D", 3.0f},        {"1 Bar", 4.0f},
}};

// The number is the interval itself, not the position: value 2 selects Every 4th.
const std::array<ThrowInterval, 3> throw_interval_table{{{"Every phrase", 1}, {"Every 2nd", 2}, {"Every 4th", 4}}};

// Lengths here count sixteenths, so 1/4 is 4 rather than the 1 of the tables above. The last five
// entries break the rising order, which does no harm to division_name because it compares entry by
// entry until one matches. Lengths lie at least 0.04 apart, so its tolerance of 0.01 can't match
// two names; a new entry must keep clear of the others in the same way.
const std::array<NoteLength, 22> note_length_table{{
    {0.5f, "1/32"},     {0.6666667f, "1/16T"}, {1.0f, "1/16"},          {1.3333334f, "1/8T"}, {1.5f, "1/16D"},
    {2.0f, "1/8"},      {2.6666667f, "1/4T"},  {3.0f, "1/8D"},          {4.0f, "1/4"},        {5.3333335f, "1/2T"},
    {6.0f, "1/4D"},     {8.0f, "1/2"},         {10.666667f, "1 Bar T"}, {12.0f, "1/2D"},      {16.0f, "1 Bar"},
    {24.0f, "1.5 Bar"}, {32.0f, "2 Bars"},     {0.33333334f, "1/32T"},  {0.25f, "1/64"},      {0.16666667f, "1/64T"},
    {0.375f, "1/64D"},  {0.75f, "1/32D"},
}};

// Tries the table first, then falls back to a number over 16. A length within 0.01 of an entry
// takes its name, so 2.67 reads 1/4T.
std::string division_name(float x) {
  for (const auto& n : note_length_table)
    if (std::fabs(x - n.sixteenths) < 0.01f) return std::string(n.name);
  if (x < 2.0f) {
    const float t = 4.0f * x / 3.0f;
    if (std::fabs(t - std::round(t)) < 0.01f) return fixed(x, 2) + "/16";
  }
  // Rounding to hundredths first keeps stray digits out of the shortest form: 5.128 becomes
  // 5.13/16.
  const float r = std::round(100.0f * x) / 100.0f;
  return shortest(r) + "/16";
}

namespace {

using L = std::string_view;

// In this and the lists below the position is the parameter value, so reordering entries changes
// what a value reads as. The stated size matters too: a list with fewer names than its size still
// compiles, and the gap reads as an empty string.
constexpr std::array<L, 7> room_labels{"Off", "Open Space", "Circle", "Square", "Rectangle", "Triangle", "Star"};
constexpr std::array<L, 9> motion_labels{"Still",       "Orbit",    "Orbit Back", "Sweep L-R", "Front-Back",
                                         "Rise & Fall", "Figure 8", "Spiral",     "Drift"};
// The shortest speed stands last, so values don't rise with length: 0 is 1/2 Bar, 5 is 16 Bars and
// 6 is 1/4.
constexpr std::array<L, 7> motion_speed_labels{"1/2 Bar", "1 Bar", "2 Bars", "4 Bars", "8 Bars", "16 Bars", "1/4"};
constexpr std::array<L, 4> oversampling_labels{"AUTO", "OFF", "2x", "4x"};
constexpr std::array<L, 6> eq_type_labels{"Bell", "Low Shelf", "High Shelf", "Low Cut", "High Cut", "Notch"};
constexpr std::array<L, 3> harmony_mode_labels{"Global", "In Scale", "Fixed"};
// Zero octaves sits at index 2, which is why octave_text adds 2 and the row in all_lists carries
// -2.
constexpr std::array<L, 5> octave_labels{"-2 Oct", "-1 Oct", "0", "+1 Oct", "+2 Oct"};
constexpr std::array<L, 3> note_mode_labels{"Snap", "Off", "Bypass"};
constexpr std::array<L, 6> rider_mode_labels{"Off", "Auto / Write", "Read", "Phrase", "Words", "Loudness"};
constexpr std::array<L, 4> slope_labels{"6 dB", "12 dB", "24 dB", "48 dB"};
// Counts semitones up from C and writes sharps only, so a flat key shows as its sharp: B flat is
// 10, A#.
constexpr std::array<L, 12> key_labels{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
// Off is the last entry here and the sixth in the saturation list, so a value of 0 means Tube or
// Warm and can't stand for off.
constexpr std::array<L, 12> dist_type_labels{"Tube",     "Tape",      "Hard Clip", "Fuzz",      "Crush",    "Overdrive",
                                             "Wavefold", "Rectifier", "Diode",     "Amp / Cab", "Bitcrush", "Off"};
constexpr std::array<L, 12> saturation_type_labels{"Warm",  "Tape",      "Tube", "Transistor", "Console",   "Off",
                                                   "Diode", "Overdrive", "Fuzz", "Triode",     "Hard Clip", "Desk"};
constexpr std::array<L, 10> comp_type_labels{"VCA",  "FET",  "Opto",     "Clean", "Vari-Mu",
                                             "Glue", "Peak", "Feedback", "Diode", "Upward"};
constexpr std::array<L, 16> reverb_type_labels{
    "Plate",     "Hall",     "Room",  "Chamber",   "Church", "Forest", "Spring",      "Vintage Digital",
    "Gated 80s", "Ambience", "Arena", "Tile Room", "Cave",   "Bloom",  "Vocal Booth", "Dark Plate"};
constexpr std::array<L, 6> output_mode_labels{"STEREO", "MONO", "L", "R", "M", "S"};
constexpr std::array<L, 3> latency_mode_labels{"Studio", "Live", "Ultra-Low"};
constexpr std::array<L, 8> mic_kind_labels{"Not sure / flat",    "USB condenser",      "Budget large condenser",
                                           "SM58-style dynamic", "SM57-style dynamic", "Headset / gaming",
                                           "Laptop / phone",     "Lavalier / clip-on"};
constexpr std::array<L, 10> mic_style_labels{"None",         "U87-style",  "C12-style",  "U47-style",  "251-style",
                                             "TLM103-style", "C414-style", "SM7B-style", "RE20-style", "Ribbon-style"};
constexpr std::array<L, 4> scene_labels{"Verse", "Hook", "Bridge", "Ad-Lib"};
constexpr std::array<L, 2> smooth_mode_labels{"SMOOTH", "CUT"};
constexpr std::array<L, 3> hum_labels{"Off", "50 Hz", "60 Hz"};
constexpr std::array<L, 4> arp_source_labels{"MIDI", "Chord", "Follow Voice", "Voice Chords"};
constexpr std::array<L, 22> arp_chord_labels{
    "In Key",      "In Key 7th",   "Major", "Minor", "7th",      "Maj7",     "Min7",       "Sus2",
    "Sus4",        "Power",        "Dim",   "Aug",   "Add9",     "Octaves",  "In Key 9th", "Drop 2 Maj7",
    "Drop 2 Min7", "Spread Triad", "Min9",  "Maj9",  "Gospel 9", "R&B Min11"};
constexpr std::array<L, 14> arp_direction_labels{"Up",        "Down",     "Up-Down",  "Down-Up", "Random",
                                                 "As Played", "Converge", "Diverge",  "Chord",   "Sine",
                                                 "Runs",      "Shuffle",  "Wanderer", "Adaptive"};
constexpr std::array<L, 6> arp_map_labels{"On Your Note",       "Pop I-V-vi-IV", "Minor i-VI-III-VII",
                                          "R&B ii-V-I-vi 7ths", "Gospel 9ths",   "Trap i-iv-v"};
constexpr std::array<L, 2> arp_engine_labels{"Natural", "Chop"};
constexpr std::array<L, 4> arp_bars_labels{"Every bar", "Last bar of 2", "Last bar of 4", "Every other bar"};
constexpr std::array<L, 4> midi_out_labels{"Off", "Voice", "Arp", "Voice + Arp"};
constexpr std::array<L, 7> morph_motion_labels{
    "Off", "Circle", "Figure-8", "Ping-Pong L-R", "Ping-Pong Up-Down", "Random Drift", "Your Path"};
constexpr std::array<L, 4> auto_throw_labels{"Off", "Echo", "Wash", "Echo + Wash"};
constexpr std::array<L, 3> bus_role_labels{"OFF", "LEAD", "BACKING"};
// Zero is the empty slot, so 33 names cover kinds 0 to 32.
constexpr std::array<L, 33> rack_kind_labels{
    "Empty",         "Flanger",        "Ring Mod",        "Freq Shifter", "Comb Filter",      "Haas",
    "Bitcrush",      "Reverser",       "Tape Stop",       "Trance Gate",  "Transient Shaper", "Resonator",
    "Ladder Filter", "Formant Filter", "Pitch Shifter",   "Dual Delay",   "Phase Distortion", "Shaper",
    "Stereo",        "Filter",         "Auto-Wah",        "Gain",         "Tremolo",          "Stutter",
    "Sidechain",     "OTT Multiband",  "Compressor",      "Chorus",       "Phaser",           "Rotary Speaker",
    "Vocoder",       "Granular",       "Vinyl & Tape Age"};
constexpr std::array<L, 31> backing_style_labels{
    "NONE (as set)",    "Gospel Choir Behind", "R&B Stack",         "Airy Female Backs",  "Pop Wall",
    "Dark Trap Backs",  "Ghost Harmonies",     "Soul Trio",         "Sixties Girl Group", "Doo-Wop Low",
    "Church Call Back", "Mass Choir",          "Neo-Soul Clusters", "90s R&B Group",      "Silky Hook Stack",
    "Falsetto Backs",   "Pop Octaves",         "Pop 5ths Wide",     "Anthem Gang",        "Indie Thirds",
    "Folk Harmony",     "Country Duet",        "Barbershop Four",   "Trap Ad-Lib Stack",  "Drill Shadows",
    "Afrobeats Group",  "Latin Coro",          "K-Pop Layers",      "Dream Pop Haze",     "Cinematic Choir",
    "Whisper Doubles"};
// Scale values 0..9, then the custom scale at 10, then the second scale table at 11..31.
constexpr std::array<L, 32> scale_labels{
    "Chromatic",   "Major",       "Minor",       "Harm. Minor", "Pent. Major", "Pent. Minor", "Blues",
    "Dorian",      "Phrygian",    "Mixolydian",  "Custom",      "Lydian",      "Locrian",     "Mel. Minor",
    "Harm. Major", "Phryg. Dom.", "Hung. Minor", "Dbl. Harm.",  "Whole Tone",  "Dim. H-W",    "Dim. W-H",
    "Blues Major", "Hirajoshi",   "In-Sen",      "Egyptian",    "Kumoi",       "Bebop Dom.",  "Neap. Minor",
    "Lydian Dom.", "Altered",     "Prometheus",  "Persian"};

// Takes its size from the table, so a name list can't differ in length from the table it mirrors.
// Only views are copied; the characters stay in the literals.
template <std::size_t N>
constexpr std::array<L, N> labels_of(const std::array<Division, N>& t) {
  std::array<L, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = t[i].label;
  return out;
}
// These lists read the tables above and must stay below them, because objects in one file are
// initialised in order of definition. Static initialisers in other files must not call the text
// functions, as the order across files isn't fixed.
const std::array<L, 16> sync_rate_labels = labels_of(sync_rate_table);
const std::array<L, 20> delay_division_labels = labels_of(delay_division_table);
const std::array<L, 3> throw_every_labels{throw_interval_table[0].label, throw_interval_table[1].label,
                                          throw_interval_table[2].label};

// Index clamped into the list; computed in 64 bits so offsets never overflow.
template <std::size_t N>
std::string pick(const std::array<L, N>& labels, std::int64_t index) {
  // With seven rooms, 9 becomes 6 and reads Star, and -3 becomes 0 and reads Off. The size is made
  // signed before 1 is taken off, to match the signed index.
  const auto i = std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(N) - 1);
  return std::string(labels[static_cast<std::size_t>(i)]);
}

}  // namespace

// None of these functions rejects a value: a bad one shows the first or last label of its list, so
// code that must notice it has to check the range itself.
std::string room_text(std::int32_t v) { return pick(room_labels, v); }
std::string motion_text(std::int32_t v) { return pick(motion_labels, v); }
std::string motion_speed_text(std::int32_t v) { return pick(motion_speed_labels, v); }
std::string oversampling_text(std::int32_t v) { return pick(oversampling_labels, v); }
// Gives the name alone; the length is in sync_rate_table at the same index, where the caller must
// do its own clamping.
std::string sync_rate_text(std::int32_t v) { return pick(sync_rate_labels, v); }
std::string delay_division_text(std::int32_t v) { return pick(delay_division_labels, v); }
std::string throw_every_text(std::int32_t v) { return pick(throw_every_labels, v); }
std::string eq_type_text(std::int32_t v) { return pick(eq_type_labels, v); }
std::string harmony_mode_text(std::int32_t v) { return pick(harmony_mode_labels, v); }
// Takes -2 to 2: -1 becomes index 1 and reads -1 Oct, while 5 becomes 7 and is held at +2 Oct.
// Widening before the addition keeps the largest 32-bit value from overflowing.
std::string octave_text(std::int32_t v) { return pick(octave_labels, static_cast<std::int64_t>(v) + 2); }
std::string note_mode_text(std::int32_t v) { return pick(note_mode_labels, v); }
std::string rider_mode_text(std::int32_t v) { return pick(rider_mode_labels, v); }
std::string slope_text(std::int32_t v) { return pick(slope_labels, v); }
std::string key_text(std::int32_t v) { return pick(key_labels, v); }
std::string dist_type_text(std::int32_t v) { return pick(dist_type_labels, v); }
std::string saturation_type_text(std::int32_t v) { return pick(saturation_type_labels, v); }
std::string comp_type_text(std::int32_t v) { return pick(comp_type_labels, v); }
std::string reverb_type_text(std::int32_t v) { return pick(reverb_type_labels, v); }
std::string output_mode_text(std::int32_t v) { return pick(output_mode_labels, v); }
std::string latency_mode_text(std::int32_t v) { return pick(latency_mode_labels, v); }
std::string mic_kind_text(std::int32_t v) { return pick(mic_kind_labels, v); }
std::string mic_style_text(std::int32_t v) { return pick(mic_style_labels, v); }
std::string scene_text(std::int32_t v) { return pick(scene_labels, v); }
// Treats the value as a switch: anything above 0 is CUT, the rest SMOOTH.
std::string smooth_mode_text(std::int32_t v) { return pick(smooth_mode_labels, v > 0 ? 1 : 0); }
std::string hum_text(std::int32_t v) { return pick(hum_labels, v); }
std::string arp_source_text(std::int32_t v) { return pick(arp_source_labels, v); }
std::string arp_chord_text(std::int32_t v) { return pick(arp_chord_labels, v); }
std::string arp_direction_text(std::int32_t v) { return pick(arp_direction_labels, v); }
std::string arp_map_text(std::int32_t v) { return pick(arp_map_labels, v); }
std::string arp_engine_text(std::int32_t v) { return pick(arp_engine_labels, v > 0 ? 1 : 0); }
std::string arp_bars_text(std::int32_t v) { return pick(arp_bars_labels, v); }
std::string midi_out_text(std::int32_t v) { return pick(midi_out_labels, v); }
std::string morph_motion_text(std::int32_t v) { return pick(morph_motion_labels, v); }
std::string auto_throw_text(std::int32_t v) { return pick(auto_throw_labels, v); }
std::string bus_role_text(std::int32_t v) { return pick(bus_role_labels, v); }
std::string rack_kind_text(std::int32_t v) { return pick(rack_kind_labels, v); }
std::string backing_style_text(std::int32_t v) { return pick(backing_style_labels, v); }
// Subtract 11 to get the position in the second scale table: Persian, 31, is its entry 20.
std::string scale_text(std::int32_t v) { return pick(scale_labels, v); }

namespace {
// One row for each of the 38 text functions, so a new function needs a row and a larger size here.
// The octave row alone gives a fourth field, -2, the value its first label stands for. Row order
// has no meaning for find_label_list, which goes by name.
const std::array<LabelList, 38> all_lists{{
    {"room_text", room_labels, room_text},
    {"motion_text", motion_labels, motion_text},
    {"motion_speed_text", motion_speed_labels, motion_speed_text},
    {"oversampling_text", oversampling_labels, oversampling_text},
    {"sync_rate_text", sync_rate_labels, sync_rate_text},
    {"eq_type_text", eq_type_labels, eq_type_text},
    {"harmony_mode_text", harmony_mode_labels, harmony_mode_text},
    {"octave_text", octave_labels, octave_text, -2},
    {"rack_kind_text", rack_kind_labels, rack_kind_text},
    {"note_mode_text", note_mode_labels, note_mode_text},
    {"rider_mode_text", rider_mode_labels, rider_mode_text},
    {"slope_text", slope_labels, slope_text},
    {"mic_kind_text", mic_kind_labels, mic_kind_text},
    {"key_text", key_labels, key_text},
    {"scale_text", scale_labels, scale_text},
    {"dist_type_text", dist_type_labels, dist_type_text},
    {"delay_division_text", delay_division_labels, delay_division_text},
    {"mic_style_text", mic_style_labels, mic_style_text},
    {"output_mode_text", output_mode_labels, output_mode_text},
    {"latency_mode_text", latency_mode_labels, latency_mode_text},
    {"comp_type_text", comp_type_labels, comp_type_text},
    {"saturation_type_text", saturation_type_labels, saturation_type_text},
    {"reverb_type_text", reverb_type_labels, reverb_type_text},
    {"scene_text", scene_labels, scene_text},
    {"smooth_mode_text", smooth_mode_labels, smooth_mode_text},
    {"hum_text", hum_labels, hum_text},
    {"arp_source_text", arp_source_labels, arp_source_text},
    {"arp_chord_text", arp_chord_labels, arp_chord_text},
    {"arp_direction_text", arp_direction_labels, arp_direction_text},
    {"arp_map_text", arp_map_labels, arp_map_text},
    {"arp_engine_text", arp_engine_labels, arp_engine_text},
    {"arp_bars_text", arp_bars_labels, arp_bars_text},
    {"midi_out_text", midi_out_labels, midi_out_text},
    {"morph_motion_text", morph_motion_labels, morph_motion_text},
    {"backing_style_text", backing_style_labels, backing_style_text},
    {"auto_throw_text", auto_throw_labels, auto_throw_text},
    {"throw_every_text", throw_every_labels, throw_every_text},
    {"bus_role_text", bus_role_labels, bus_role_text},
}};
}  // namespace

std::span<const LabelList> label_lists() { return all_lists; }

// Matches the exact name, case included, so key_text is found and Key_Text is not. The result
// points into all_lists and is not the caller's to free. If two rows shared a name, the first
// would win.
const LabelList* find_label_list(std::string_view op_name) {
  for (const auto& l : all_lists)
    if (l.op_name == op_name) return &l;
  // An unknown name is an ordinary outcome here, so the caller has to test for null before using
  // the row.
  return nullptr;
}

}  // namespace kavo::params
