/*
 * Builds the arpeggiator's preset library, where a preset is a name and a list of parameter ids
 * with float values. Hand-written rows go through rows_group, genres through genre_arp, and the
 * closing families state a base sound and the changes that make each variation. All three paths
 * start from arp, which spells out the same eleven parameters, and put further ones such as
 * arptone or arpgli on top. build_arp_presets runs the builders and fixes the order of the groups;
 * no state is kept between calls.
 */
#include <array>

#include "kavo/editor/section_presets/preset_rows.h"

namespace kavo::section_presets {

namespace {

using namespace rows;

// Index values of the arpeggiator's lists.
enum Src : int { kMidi = 0, kChord = 1, kFollow = 2, kVoiceChords = 3 };
// These numbers are stored as the value of arpch, so they must stay as they are. The list jumps
// from 9 to 12: without its explicit value kAdd9 would become 10 and select a different entry.
enum Chord : int {
  kInKey = 0,
  kInKey7 = 1,
  kMajor = 2,
  kMinor = 3,
  kSeventh = 4,
  kMaj7 = 5,
  kMin7 = 6,
  kSus2 = 7,
  kSus4 = 8,
  kPower = 9,
  kAdd9 = 12,
  kOctaves = 13,
  kInKey9 = 14,
  kDrop2Maj7 = 15,
  kDrop2Min7 = 16,
  kSpread = 17,
  kMin9 = 18,
  kMaj9 = 19,
  kGospel9 = 20,
  kMin11 = 21,
};
// Only the first value is written out, so position is the value: kChordDir is 8 and kAdaptive 13.
// A name inserted in the middle would shift each later one and change the presets that use them.
// Unscoped enumerators share one scope, and Src already has a kChord, which is why this one needs
// a longer name.
enum Dir : int {
  kUp = 0,
  kDown,
  kUpDown,
  kDownUp,
  kRandom,
  kAsPlayed,
  kConverge,
  kDiverge,
  kChordDir,
  kSine,
  kRuns,
  kShuffle,
  kWanderer,
  kAdaptive,
};
// D marks a dotted and T a triplet value. The numbers have gaps and are positions in a list, not
// note lengths, so a rate can't be computed from them.
enum Rate : int { kHalf = 4, kQuarter = 7, k8D = 9, k8 = 10, k8T = 11, k16D = 12, k16 = 13, k16T = 14, k32 = 15 };

// Filled by position in every table below. Neighbouring numbers such as range and voices convert
// silently, so a swapped pair compiles and only sounds different; a new field belongs at the end
// or needs every row edited.
struct A {
  int src;
  int chord;
  int dir;
  int rate;
  float gate;
  float swing;
  int range;
  // Rows with kChordDir ask for 3 or 4, the others for 1.
  int voices;
  float mix;
  // Where the name is also in the style table, this equals the length of that style's pattern.
  int steps;
  int octave;
};

// Writes all eleven fields every time, even those at zero. Parameters outside this list appear in
// a preset only when a row, a genre or a family adds them.
Values arp(const A& a) {
  return {{"arpsrc", static_cast<float>(a.src)},
          {"arpch", static_cast<float>(a.chord)},
          {"arpdir", static_cast<float>(a.dir)},
          {"arprat", static_cast<float>(a.rate)},
          {"arpgat", a.gate},
          {"arpsw", a.swing},
          {"arprng", static_cast<float>(a.range)},
          {"arpvc", static_cast<float>(a.voices)},
          {"arpmix", a.mix},
          {"arpsn", static_cast<float>(a.steps)},
          {"arpoct", static_cast<float>(a.octave)}};
}

struct Row {
  std::string_view name;
  A a;
  // In the row tables this names only parameters that A lacks; {} means there are none.
  Changes extra;
};

// Presets keep the order of the rows, which styles() relies on when it changes the first one.
SectionPresetGroup rows_group(std::string title, const std::vector<Row>& rows) {
  SectionPresetGroup g{std::move(title), {}};
  for (const Row& r : rows) g.presets.push_back({std::string(r.name), with(arp(r.a), r.extra)});
  return g;
}

// The style presets carry the names of the style table, so each brings its step pattern;
// the step count is the pattern's length.
SectionPresetGroup styles() {
  // Pop Sparkle has to stay the first row: its values are replaced through presets.front() below,
  // and a row placed ahead of it would receive them under its own name.
  SectionPresetGroup g = rows_group(
      "STYLES",
      {
          {"Pop Sparkle", {kChord, kInKey, kUp, k16, 55, 0, 2, 1, 40, 16, 3}, {}},
          {"Trance Chop 1/16", {kChord, kInKey, kUp, k16, 30, 0, 2, 1, 45, 16, 3}, {{"arpdec", 120}, {"arpsus", 20}}},
          {"Synthwave Up-Down", {kChord, kMaj7, kUpDown, k16, 60, 0, 2, 1, 40, 8, 3}, {{"arptone", 9000}}},
          {"Trap Triplet Bounce", {kChord, kMinor, kUp, k16T, 50, 0, 2, 1, 40, 12, 3}, {{"arpmap", 5}}},
          {"Lo-Fi Lazy Swing",
           {kChord, kMin7, kUpDown, k8, 70, 60, 1, 1, 35, 8, 3},
           {{"arptone", 4000}, {"arpgli", 90}}},
          {"House Off-Beat Stabs", {kChord, kMin7, kChordDir, k8, 30, 0, 1, 3, 40, 8, 3}, {}},
          {"Afro Skip 1/16", {kChord, kInKey, kDownUp, k16, 50, 35, 2, 1, 38, 16, 3}, {}},
          {"R&B Octave Glide", {kChord, kOctaves, kUpDown, k8, 80, 20, 2, 1, 35, 8, 3}, {{"arpgli", 120}}},
          {"Hyperpop Climb", {kChord, kInKey, kUp, k16, 50, 0, 4, 1, 45, 16, 4}, {{"arpfmt", 3}}},
          {"Choir Stack",
           {kChord, kInKey9, kChordDir, kHalf, 100, 0, 1, 4, 35, 2, 3},
           {{"arpatk", 80}, {"arprel", 400}}},
          {"Ad-Lib Sprinkle", {kFollow, kInKey, kRandom, k16, 40, 0, 2, 1, 30, 16, 4}, {}},
          {"Techno Converge 3/8", {kChord, kMin7, kConverge, k16D, 45, 0, 2, 1, 40, 4, 3}, {}},
          {"Follow My Voice", {kFollow, kInKey, kUp, k16, 55, 0, 2, 1, 40, 16, 3}, {}},
          {"MIDI As Played", {kMidi, kInKey, kAsPlayed, k16, 60, 0, 1, 1, 45, 8, 3}, {}},
          {"Voice Chords Pop", {kVoiceChords, kInKey, kUp, k16, 55, 0, 1, 1, 60, 16, 3}, {{"arpmap", 1}}},
      });
  // The first style is given value for value, glide and spread included.
  g.presets.front().values = {{"arpsrc", 1}, {"arpch", 0},  {"arpdir", 0}, {"arprat", 13}, {"arpgat", 55},
                              {"arpsw", 0},  {"arprng", 2}, {"arpvc", 1},  {"arpmix", 40}, {"arpsn", 16},
                              {"arprt", 0},  {"arpoct", 3}, {"arpfmt", 0}, {"arpspr", 40}, {"arpgli", 60}};
  // The assignment drops what the Pop Sparkle row produced. The eleven shared values agree in both
  // places (13 is k16, for example), so an edit to the row alone has no effect.
  return g;
}

// The first fifteen names also stand in the style table; "Voice Chords Minor Walk" does not. Each
// preset in this library whose source is kVoiceChords also sets arpmap, so a new one should too.
SectionPresetGroup voice_chords() {
  return rows_group(
      "VOICE CHORDS, WALKS, SHAPES & CHOP (v0.40)",
      {
          {"R&B 7ths From Your Voice", {kVoiceChords, kInKey7, kUpDown, k16, 60, 15, 2, 1, 38, 8, 3}, {{"arpmap", 3}}},
          {"Gospel 9 Swell",
           {kVoiceChords, kGospel9, kChordDir, kHalf, 100, 0, 1, 4, 35, 2, 3},
           {{"arpmap", 4}, {"arpatk", 150}, {"arprel", 600}}},
          {"Trap Minor Bounce", {kVoiceChords, kMinor, kUp, k16T, 50, 0, 2, 1, 40, 12, 3}, {{"arpmap", 5}}},
          {"Sine Halo", {kChord, kInKey, kSine, k16, 65, 0, 2, 1, 35, 8, 4}, {{"arptone", 9000}}},
          {"Run It Up", {kChord, kInKey, kRuns, k32, 50, 0, 3, 1, 38, 16, 3}, {}},
          {"Shuffle Sparkle", {kChord, kInKey, kShuffle, k16, 50, 0, 2, 1, 38, 16, 4}, {}},
          {"Wanderer Dream", {kChord, kMaj9, kWanderer, k8, 80, 10, 2, 1, 35, 8, 3}, {{"arpgli", 150}}},
          {"Steer With Your Voice", {kFollow, kInKey, kAdaptive, k16, 55, 0, 2, 1, 40, 16, 3}, {{"arpgrd", 2}}},
          {"Vocal Pluck Keys",
           {kChord, kInKey7, kUp, k16, 40, 0, 2, 1, 42, 16, 3},
           {{"arpatk", 1}, {"arpdec", 180}, {"arpsus", 0}, {"arprel", 60}}},
          {"Pad Swell Maj9",
           {kChord, kMaj9, kChordDir, kHalf, 100, 0, 1, 4, 35, 2, 3},
           {{"arpatk", 300}, {"arprel", 800}, {"arptone", 7000}}},
          {"Drop 2 Keys", {kChord, kDrop2Maj7, kChordDir, k8, 55, 10, 1, 4, 38, 8, 3}, {}},
          {"Chop It Up", {kChord, kInKey, kUp, k16, 50, 0, 2, 1, 45, 16, 3}, {{"arpeng", 1}}},
          {"Chop Stutter Hold", {kChord, kMinor, kUp, k16, 45, 0, 1, 1, 45, 12, 3}, {{"arpeng", 1}, {"arphold", 1}}},
          {"Chop Gospel Stabs",
           {kVoiceChords, kGospel9, kChordDir, k8, 35, 0, 1, 3, 42, 8, 3},
           {{"arpeng", 1}, {"arpmap", 4}}},
          {"Clear Words Arp", {kChord, kInKey, kUpDown, k16, 50, 0, 2, 1, 32, 8, 3}, {{"arpsib", 100}}},
          {"Voice Chords Minor Walk", {kVoiceChords, kMin7, kWanderer, k8, 65, 10, 2, 1, 38, 8, 3}, {{"arpmap", 2}}},
      });
}

// arpbars is a choice, not a number of bars: the last bar of 2 is stored as 1, the last bar of 4
// as 2 and every other bar as 3.
SectionPresetGroup bar_fills() {
  return rows_group(
      "BAR FILLS (v0.44)",
      {
          {"Fill Last Bar Of 2", {kChord, kInKey, kUp, k16, 50, 0, 2, 1, 42, 16, 3}, {{"arpbars", 1}}},
          {"Fill Last Bar Of 4", {kChord, kInKey, kRuns, k32, 50, 0, 3, 1, 42, 16, 3}, {{"arpbars", 2}}},
          {"Every Other Bar Sparkle", {kChord, kInKey, kUpDown, k16, 50, 0, 2, 1, 38, 16, 4}, {{"arpbars", 3}}},
          {"Turnaround Run", {kChord, kInKey7, kDown, k16T, 55, 0, 3, 1, 40, 12, 3}, {{"arpbars", 2}}},
      });
}

// A genre's arp: the chord from its colour, the rate from its tempo, gate from its space,
// swing for the slow grooves, range from its width, and the tone from its brightness.
SectionPresetDef genre_arp(const GenreTraits& t) {
  // The first matching test wins, and in-key sevenths remain when none does. Black Metal Shriek
  // has space 0.70 but grit 0.90, so it gets kPower, not kMaj9. The brightness limit keeps very
  // bright genres out of minor: EDM meets the squash and tune conditions, but its bright of 0.80
  // is not below 0.8, so it falls through to space 0.60 and gets kMaj9.
  int chord = kInKey7;
  if (t.grit >= 0.7f) {
    chord = kPower;
  } else if (t.squash >= 0.75f && t.tune >= 0.5f && t.bright < 0.8f) {
    chord = kMinor;
  } else if (t.space >= 0.6f) {
    chord = kMaj9;
  } else if (t.bright >= 0.65f) {
    chord = kInKey;
  }
  // Repeats the grit test with the same limit, so kPower and "Power Stabs" always come together.
  // Tune is asked before space, and the noun is set beside the direction so that the preset's name
  // tells how it moves.
  int dir = kDownUp;
  std::string_view noun = "Ripple";
  if (t.grit >= 0.7f) {
    dir = kChordDir;
    noun = "Power Stabs";
  } else if (t.tune >= 0.7f) {
    dir = kUp;
    noun = "Skyward";
  } else if (t.space >= 0.6f) {
    dir = kUpDown;
    noun = "Rise & Fall";
  }
  // Faster tempos get longer notes, which keeps the notes per second in a playable band. Drum &
  // Bass at 174 takes eighths, 5.8 notes a second where sixteenths would give 11.6; Doom at 66
  // takes sixteenth triplets, 6.6 a second. The limits are inclusive: 140 is already eighths and
  // 100 already sixteenths.
  const int rate = t.bpm >= 140 ? k8 : t.bpm >= 100 ? k16 : k16T;
  // R&B as an example, before rounding: space 0.50 gives gate 57.5, squash 0.55 gives mix 38.75
  // and, as 92 is under 100, swing 25.75. Denser genres swing less because that blend runs from 45
  // down to 10. Width 0.60 just reaches range 3.
  Values v =
      arp({kChord, chord, dir, rate, whole(lerp(30, 85, t.space)), t.bpm < 100 ? whole(lerp(45, 10, t.squash)) : 0,
           t.width >= 0.6f ? 3 : 2, dir == kChordDir ? 3 : 1, whole(lerp(25, 50, t.squash)), 16, 3});
  // Lo-Fi, the darkest genre at 0.25, lands at 6750 and Hyperpop at 0.90 on 16500.
  put(v, "arptone", hz(lerp(3000, 18000, t.bright)));
  // Neutral brightness of 0.5 gives 0; darker genres go below it and brighter ones above.
  put(v, "arpfmt", tenth(lerp(-2, 2, t.bright)));
  return {std::string(t.name) + " " + std::string(noun), v};
}

}  // namespace

// The order of these calls is the order of the groups in the result. The three genre titles match
// the ones named in genres.h, so rename them together.
SectionLibrary build_arp_presets() {
  SectionLibrary lib;
  lib.push_back(bar_fills());
  lib.push_back(voice_chords());
  lib.push_back(styles());
  lib.push_back(genre_group("ROCK, METAL & PUNK", genres_rock_metal(), genre_arp));
  lib.push_back(genre_group("K-POP & K-TRAP", genres_kpop(), genre_arp));
  lib.push_back(genre_group("GENRES A-Z", genres_a_z(), genre_arp));

  // A family is a title, the base preset's name and values, and ten variations that list only what
  // differs from the base. Changing a base value therefore reaches each variation that doesn't set
  // that parameter itself.
  lib.push_back(family("POP 16THS IN KEY", "Pop Sixteenths", arp({kChord, kInKey, kUp, k16, 55, 0, 2, 1, 40, 16, 3}),
                       {{"Pop Sixteenths Down", {{"arpdir", kDown}}},
                        {"Pop Sixteenths Up-Down", {{"arpdir", kUpDown}}},
                        {"Pop Sixteenths Short", {{"arpgat", 30}}},
                        {"Pop Sixteenths Legato", {{"arpgat", 90}}},
                        {"Pop Sixteenths Wide Range", {{"arprng", 3}}},
                        {"Pop Sixteenths High", {{"arpoct", 4}}},
                        {"Pop Sixteenths Low", {{"arpoct", 2}}},
                        {"Pop Sixteenths Bright", {{"arpfmt", 2}}},
                        {"Pop Sixteenths Soft", {{"arpmix", 25}, {"arptone", 6000}}},
                        {"Pop Sixteenths Two Voices", {{"arpvc", 2}, {"arpspr", 60}}}}));
  lib.push_back(family("TRANCE GATE", "Trance Gate", arp({kChord, kMin7, kUp, k16, 25, 0, 2, 1, 45, 16, 3}),
                       {{"Trance Gate Tight", {{"arpgat", 12}}},
                        {"Trance Gate Open", {{"arpgat", 40}}},
                        {"Trance Gate 1/32", {{"arprat", k32}}},
                        {"Trance Gate Eighths", {{"arprat", k8}}},
                        {"Trance Gate Major", {{"arpch", kInKey}}},
                        {"Trance Gate Sus", {{"arpch", kSus4}}},
                        {"Trance Gate Wide", {{"arprng", 3}, {"arpspr", 80}}},
                        {"Trance Gate Snappy", {{"arpdec", 80}, {"arpsus", 10}}},
                        {"Trance Gate Dark", {{"arptone", 3500}}},
                        {"Trance Gate Chopped", {{"arpeng", 1}}}}));
  // The glide of 80 is part of the base, so it carries into the variations, except "Glide", which
  // sets 200. Twelve sixteenth triplets last two beats; "Slow" keeps twelve steps at eighth
  // triplets, which makes four.
  lib.push_back(family("R&B 7TH RIPPLE", "R&B Seventh Ripple",
                       with(arp({kChord, kMin7, kUpDown, k16T, 65, 20, 2, 1, 35, 12, 3}), {{"arpgli", 80}}),
                       {{"R&B Ripple Major Seventh", {{"arpch", kMaj7}}},
                        {"R&B Ripple Dominant", {{"arpch", kSeventh}}},
                        {"R&B Ripple In Key", {{"arpch", kInKey7}}},
                        {"R&B Ripple Drop 2", {{"arpch", kDrop2Min7}}},
                        {"R&B Ripple Slow", {{"arprat", k8T}}},
                        {"R&B Ripple Swung", {{"arpsw", 45}}},
                        {"R&B Ripple Glide", {{"arpgli", 200}}},
                        {"R&B Ripple Warm", {{"arptone", 5000}, {"arpfmt", -1.5f}}},
                        {"R&B Ripple Down", {{"arpdir", kDown}}},
                        {"R&B Ripple Progression", {{"arpsrc", kVoiceChords}, {"arpmap", 3}}}}));
  lib.push_back(family("GOSPEL 9 CLIMB", "Gospel Nine Climb",
                       arp({kChord, kGospel9, kUp, k16T, 60, 15, 3, 1, 38, 12, 3}),
                       {{"Gospel Climb Runs", {{"arpdir", kRuns}}},
                        {"Gospel Climb Major Nine", {{"arpch", kMaj9}}},
                        {"Gospel Climb Minor Nine", {{"arpch", kMin9}}},
                        {"Gospel Climb In Key Nine", {{"arpch", kInKey9}}},
                        {"Gospel Climb Sixteenths", {{"arprat", k16}}},
                        {"Gospel Climb Full Range", {{"arprng", 4}}},
                        {"Gospel Climb Church Swing", {{"arpsw", 40}}},
                        {"Gospel Climb Soft Keys", {{"arpmix", 25}, {"arptone", 6000}}},
                        {"Gospel Climb Progression", {{"arpsrc", kVoiceChords}, {"arpmap", 4}}},
                        {"Gospel Climb Two Voices", {{"arpvc", 2}}}}));
  // "Triplets" changes rate and step count together: 16 sixteenths last four beats and 12
  // sixteenth triplets two, while 16 triplets would end after two and two thirds.
  lib.push_back(family("MINOR CHOP", "Minor Chop",
                       with(arp({kChord, kMinor, kUp, k16, 45, 0, 2, 1, 45, 16, 3}), {{"arpeng", 1}}),
                       {{"Minor Chop Seventh", {{"arpch", kMin7}}},
                        {"Minor Chop Nine", {{"arpch", kMin9}}},
                        {"Minor Chop Eleven", {{"arpch", kMin11}}},
                        {"Minor Chop Hold", {{"arphold", 1}}},
                        {"Minor Chop Triplets", {{"arprat", k16T}, {"arpsn", 12}}},
                        {"Minor Chop Stutter", {{"arprat", k32}}},
                        {"Minor Chop Down", {{"arpdir", kDown}}},
                        {"Minor Chop Random", {{"arpdir", kRandom}}},
                        {"Minor Chop Dark", {{"arptone", 3500}}},
                        {"Minor Chop Trap Map", {{"arpsrc", kVoiceChords}, {"arpmap", 5}}}}));
  // "Sixteenths" doubles the steps to 16 along with the rate, so the cycle stays four beats long.
  // "Stabs" raises the voices because kChordDir is used with several.
  lib.push_back(family("POWER OCTAVES", "Power Octaves", arp({kChord, kPower, kUp, k8, 60, 0, 2, 1, 45, 8, 3}),
                       {{"Power Octaves Pure", {{"arpch", kOctaves}}},
                        {"Power Octaves Sixteenths", {{"arprat", k16}, {"arpsn", 16}}},
                        {"Power Octaves Stabs", {{"arpdir", kChordDir}, {"arpvc", 3}}},
                        {"Power Octaves Wide", {{"arprng", 4}}},
                        {"Power Octaves Low", {{"arpoct", 2}}},
                        {"Power Octaves High", {{"arpoct", 4}}},
                        {"Power Octaves Short", {{"arpgat", 25}}},
                        {"Power Octaves Gritty", {{"arpfmt", -2}}},
                        {"Power Octaves Chopped", {{"arpeng", 1}}},
                        {"Power Octaves Glide", {{"arpch", kOctaves}, {"arpgli", 120}}}}));
  lib.push_back(family("DREAMY MAJ9", "Dreamy Major Nine",
                       with(arp({kChord, kMaj9, kUpDown, k8, 80, 10, 2, 1, 35, 8, 3}), {{"arptone", 8000}}),
                       {{"Dreamy Nine Slow", {{"arprat", kQuarter}}},
                        {"Dreamy Nine Glide", {{"arpgli", 180}}},
                        {"Dreamy Nine Wander", {{"arpdir", kWanderer}}},
                        {"Dreamy Nine Sine", {{"arpdir", kSine}}},
                        {"Dreamy Nine Wide", {{"arprng", 3}, {"arpspr", 80}}},
                        {"Dreamy Nine Pad", {{"arpatk", 200}, {"arprel", 700}}},
                        {"Dreamy Nine High", {{"arpoct", 4}}},
                        {"Dreamy Nine Swung", {{"arpsw", 35}}},
                        {"Dreamy Nine Hazy", {{"arptone", 3500}}},
                        {"Dreamy Nine Stack", {{"arpvc", 3}, {"arpdir", kChordDir}}}}));
  // "Eighths" halves the steps to 8 for the same reason, keeping four beats.
  lib.push_back(family("SWING BOUNCE", "Swing Bounce", arp({kChord, kInKey7, kUpDown, k16, 55, 50, 2, 1, 40, 16, 3}),
                       {{"Swing Bounce Heavy", {{"arpsw", 70}}},
                        {"Swing Bounce Light", {{"arpsw", 35}}},
                        {"Swing Bounce Eighths", {{"arprat", k8}, {"arpsn", 8}}},
                        {"Swing Bounce Minor", {{"arpch", kMin7}}},
                        {"Swing Bounce Short", {{"arpgat", 30}}},
                        {"Swing Bounce Down", {{"arpdir", kDown}}},
                        {"Swing Bounce Shuffle", {{"arpdir", kShuffle}}},
                        {"Swing Bounce Warm", {{"arptone", 5000}}},
                        {"Swing Bounce Wide", {{"arprng", 3}}},
                        {"Swing Bounce Chop", {{"arpeng", 1}}}}));
  // The base already sits at octave 4, one above most presets, so "High" has to go to 5.
  lib.push_back(family("RANDOM SPARKLE", "Random Sparkle", arp({kChord, kInKey, kRandom, k16, 40, 0, 3, 1, 35, 16, 4}),
                       {{"Random Sparkle Sparse", {{"arpgat", 20}}},
                        {"Random Sparkle Fast", {{"arprat", k32}}},
                        {"Random Sparkle Slow", {{"arprat", k8}}},
                        {"Random Sparkle Nine", {{"arpch", kAdd9}}},
                        {"Random Sparkle Wide", {{"arprng", 4}, {"arpspr", 90}}},
                        {"Random Sparkle High", {{"arpoct", 5}}},
                        {"Random Sparkle Glassy", {{"arpfmt", 3}, {"arptone", 18000}}},
                        {"Random Sparkle Follow", {{"arpsrc", kFollow}}},
                        {"Random Sparkle Faint", {{"arpmix", 20}}},
                        {"Random Sparkle Swung", {{"arpsw", 40}}}}));
  // Moving the source to kVoiceChords in "Chords" brings arpmap with it; the kAdaptive direction
  // and the guard of 2 stay from the base.
  lib.push_back(family("ADAPTIVE LEAD", "Adaptive Lead",
                       with(arp({kFollow, kInKey, kAdaptive, k16, 55, 0, 2, 1, 40, 16, 3}), {{"arpgrd", 2}}),
                       {{"Adaptive Lead Wide Guard", {{"arpgrd", 4}}},
                        {"Adaptive Lead Close", {{"arpgrd", 0.5f}}},
                        {"Adaptive Lead Eighths", {{"arprat", k8}}},
                        {"Adaptive Lead Triplets", {{"arprat", k16T}, {"arpsn", 12}}},
                        {"Adaptive Lead Sevenths", {{"arpch", kInKey7}}},
                        {"Adaptive Lead High", {{"arpoct", 4}}},
                        {"Adaptive Lead Glide", {{"arpgli", 150}}},
                        {"Adaptive Lead Soft", {{"arpmix", 25}}},
                        {"Adaptive Lead Clear Words", {{"arpsib", 100}}},
                        {"Adaptive Lead Chords", {{"arpsrc", kVoiceChords}, {"arpmap", 1}}}}));
  return lib;
}

}  // namespace kavo::section_presets
