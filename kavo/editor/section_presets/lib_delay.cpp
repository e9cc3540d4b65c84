/*
 * Builds the library of delay and echo presets. Small helpers produce key and value lists: echo
 * makes a synced repeat, free_echo and tape add to such a list, and taps turns a rhythm row into
 * six separate taps. Group functions combine them into named presets, with slapback shared by two
 * groups and genre_echo working out a preset from a genre's traits. build_delay_presets then
 * collects the groups in display order and adds the families, where a base preset is followed by
 * variants that state only their changes. Nothing is kept between calls.
 */
#include <array>
#include <cmath>

#include "kavo/editor/section_presets/preset_rows.h"

namespace kavo::section_presets {

namespace {

using namespace rows;

// Indices into the delay's division list.
enum Div : int {
  // The numbers are positions in a list, which is why they have gaps, and presets store them as
  // they are. Reordering that list without changing these values would silently give presets
  // another note length. The enum is unscoped so a constant such as k8D can stand directly in a
  // braced float value; a run-time int needs the cast used in echo.
  kSlap = 0,
  k64 = 2,
  k32 = 5,
  k16T = 7,
  k16 = 8,
  k16D = 9,
  k8T = 10,
  k8 = 11,
  k8D = 12,
  k4T = 13,
  k4 = 14,
  k4D = 15,
  k2T = 16,
  k2 = 17,
  k2D = 18,
  kBar = 19,
};

// The synced echo every delay preset starts from: amount, division, repeats and the
// repeats' top end; ping-pong only when asked for, as its switch is only ever turned on.
Values echo(int div, float amount, float feedback, float tone, float duck = 0.0f, bool ping_pong = false) {
  // These five keys are always written, zeros included, so an echo without ducking carries an
  // explicit dlyduck of 0 instead of leaving it out.
  Values v{
      {"dly", amount}, {"dlydiv", static_cast<float>(div)}, {"dlyfb", feedback}, {"dlytone", tone}, {"dlyduck", duck}};
  // Since pp is written only as 1, a variant built on a ping-pong base stays ping-pong.
  if (ping_pong) put(v, "pp", 1);
  return v;
}

// A free echo time in milliseconds instead of a division.
Values free_echo(float ms, float amount, float feedback, float tone) {
  // The quarter note is only a starting value: dlydiv remains in the preset, and echoms at 1 picks
  // the time in echot instead. free_echo(120, 26, 8, 6000) thus holds dlydiv 14, echoms 1 and
  // echot 120.
  Values v = echo(k4, amount, feedback, tone);
  put(v, "echoms", 1);
  put(v, "echot", ms);
  return v;
}

// Takes the list by value and returns it, so it can wrap echo or free_echo in one expression. All
// three keys are written even when one is 0: "Rock Slap Room" has drive 20 with a wobble depth of
// 0, which makes it drive without movement.
Values tape(Values v, float drive, float wobble, float rate) {
  put(v, "echodrv", drive);
  put(v, "sweepd", wobble);
  put(v, "sweepr", rate);
  return v;
}

// Six taps from a rhythm: times in sixteenths, levels falling by `decay` from `level`, the
// tone closing from `cut` by 15 % a tap, and the pans laid out by `pans`.
enum Pans { kAlternate, kCentre, kSweep, kHard, kNarrowing };
// Rows are filled by position, so the order of the fields is part of the table format and a new
// one should go at the end. The name is for tap_patterns; taps doesn't read it, so rows built
// inline elsewhere take their title from the preset around them.
struct TapRow {
  // A view, not a copy, so it has to point at text that outlives the row, as the string literals
  // in the table do.
  std::string_view name;
  // Measured from the start, not from the tap before. A value of 4 is a quarter note, 16 a bar of
  // four quarters, and 1.3333334 one step of an eighth-note triplet.
  std::array<float, 6> times;
  float level;
  // A factor per tap, kept below 1 so that the taps fade: 0.82 leaves 82 % of the tap before.
  float decay;
  Pans pans;
  float cut;
  float mix;
  float mod_depth;
};

// The index counts from 0, so tap 1 is on the negative side in the alternating layouts and tap 2
// on the positive side.
float tap_pan(Pans p, int i) {
  const float side = i % 2 == 0 ? -1.0f : 1.0f;
  switch (p) {
    case kAlternate:
      return side * 60.0f;
    case kCentre:
      return 0.0f;
    case kSweep:
      // Steps evenly across the field: -75, -45, -15, 15, 45, 75 for the six taps. It stays within
      // ±100 only because there are six; at this step an eighth tap would land on 135.
      return -75.0f + 30.0f * static_cast<float>(i);
    case kHard:
      return side * 100.0f;
    case kNarrowing:
      // Still swaps sides but closes in on the middle: -90, 75, -60, 45, -30, 15.
      return side * (90.0f - 15.0f * static_cast<float>(i));
  }
  // The cases above cover every named layout. This return is for the language, where an enum
  // variable can hold a value without a name, and gives such a value the centre.
  return 0.0f;
}

Values taps(const TapRow& r) {
  // The modulation rate is fixed at 0.3 for all rows; only its depth comes from the row, and most
  // patterns leave it at 0.
  Values v{{"tapmix", r.mix}, {"tapmr", 0.3f}, {"tapmd", r.mod_depth}};
  float level = r.level;
  float cut = r.cut;
  for (int i = 0; i < 6; ++i) {
    // The arrays count from 0 while the keys count from 1, so index 0 becomes ptime_1. tap_pan is
    // given the index, not this number.
    const int n = i + 1;
    put(v, numbered("pon_", n), 1);
    put(v, numbered("ptime_", n), r.times[static_cast<std::size_t>(i)]);
    // Rounding applies only to the stored copy. The running level keeps its fraction, so rounding
    // errors don't build up from tap to tap: 70 with decay 0.82 runs 70, 57.4, 47.07, 38.6, 31.65,
    // 25.95.
    put(v, numbered("plev_", n), whole(level));
    put(v, numbered("ppan_", n), tap_pan(r.pans, i));
    put(v, numbered("pcut_", n), hz(cut));
    // The fall comes after the tap is written, so tap 1 gets exactly the level and tone the row
    // states. From 9000 the tone goes on to 7650 and then 6502.5 before hz is applied.
    level *= r.decay;
    cut *= 0.85f;
  }
  return v;
}

// clang-format off
constexpr std::array<TapRow, 19> kTapPatterns{{
  {"Straight Eighths Ladder", {2, 4, 6, 8, 10, 12},                         70, 0.82f, kAlternate, 9000, 35, 0},
  {"Quarter Steps",           {4, 8, 12, 16, 20, 24},                       68, 0.80f, kNarrowing, 8000, 32, 0},
  {"Triplet Rain",            {1.3333334f, 2.6666667f, 4, 5.3333335f, 6.6666665f, 8}, 60, 0.85f, kSweep, 10000, 30, 10},
  {"Sixteenth Stutter",       {1, 2, 3, 4, 5, 6},                           65, 0.78f, kHard, 7000, 28, 0},
  {"Clave Taps",              {3, 6, 10, 12, 19, 22},                       66, 0.84f, kAlternate, 8500, 34, 0},
  {"Tresillo Echo",           {3, 6, 8, 11, 14, 16},                        64, 0.83f, kNarrowing, 8000, 33, 0},
  {"Gallop Taps",             {2, 3, 6, 7, 10, 11},                         62, 0.85f, kHard, 9000, 30, 0},
  {"Off-Beat Skank",          {2, 6, 10, 14, 18, 22},                       68, 0.80f, kAlternate, 5000, 36, 0},
  {"Half-Bar Bounce",         {8, 12, 16, 20, 24, 28},                      66, 0.78f, kNarrowing, 7000, 30, 0},
  {"Accelerando",             {8, 14, 18, 21, 23, 24},                      70, 0.86f, kSweep, 9000, 34, 0},
  {"Ritardando",              {1, 3, 6, 10, 15, 21},                        70, 0.84f, kSweep, 9000, 34, 0},
  {"Drunk Drummer",           {2.5f, 5, 7.5f, 11, 13.5f, 17},               64, 0.82f, kAlternate, 7500, 32, 25},
  {"Wide Scatter",            {5, 7, 11, 13, 17, 19},                       60, 0.88f, kHard, 10000, 30, 15},
  {"Centre Pulse",            {4, 8, 12, 16, 20, 24},                       62, 0.80f, kCentre, 6500, 30, 0},
  {"Long Tail Bar",           {4, 8, 16, 24, 28, 32},                       66, 0.80f, kNarrowing, 6000, 30, 0},
  {"Stereo Sweep Steps",      {2, 4, 6, 8, 10, 12},                         64, 0.84f, kSweep, 8500, 32, 0},
  {"Dark Fade Sixes",         {6, 12, 18, 24, 28, 32},                      64, 0.78f, kAlternate, 3500, 30, 0},
  {"Twin Flam",               {1, 1.5f, 8, 8.5f, 16, 16.5f},                66, 0.85f, kHard, 8000, 30, 0},
  {"Call & Answer",           {4, 6, 12, 14, 20, 22},                       68, 0.82f, kHard, 8000, 34, 0},
}};
// clang-format on

SectionPresetGroup tap_patterns() {
  SectionPresetGroup g{"TAP PATTERNS (v0.44) · all six taps on the graph", {}};
  // Written out by hand because taps can't produce it: the levels 70, 58, 47, 37, 28, 20 don't
  // fall by one constant factor, and the pans narrow in pairs (±70, ±50, ±30), which no Pans
  // layout does. The times are multiples of 3 sixteenths, a dotted eighth.
  g.presets.push_back(
      {"Dotted Cascade",
       {{"tapmix", 38},   {"tapmr", 0.3f},  {"tapmd", 0},    {"pon_1", 1},     {"ptime_1", 3},   {"plev_1", 70},
        {"ppan_1", -70},  {"pcut_1", 9000}, {"pon_2", 1},    {"ptime_2", 6},   {"plev_2", 58},   {"ppan_2", 70},
        {"pcut_2", 7500}, {"pon_3", 1},     {"ptime_3", 9},  {"plev_3", 47},   {"ppan_3", -50},  {"pcut_3", 6000},
        {"pon_4", 1},     {"ptime_4", 12},  {"plev_4", 37},  {"ppan_4", 50},   {"pcut_4", 5000}, {"pon_5", 1},
        {"ptime_5", 15},  {"plev_5", 28},   {"ppan_5", -30}, {"pcut_5", 4000}, {"pon_6", 1},     {"ptime_6", 18},
        {"plev_6", 20},   {"ppan_6", 30},   {"pcut_6", 3200}}});
  for (const TapRow& r : kTapPatterns) g.presets.push_back({std::string(r.name), taps(r)});
  return g;
}

SectionPresetGroup free_time() {
  // "Tap Tone Telephone" raises the first tap to 3000 after taps has run, so the later taps still
  // descend from 2400: the second is 2040 before hz, not 2550.
  return {"FREE TIME, TAP TONE & MOTION",
          {{"Free 120 ms Slap", free_echo(120, 26, 8, 6000)},
           {"Free 280 ms Warm", free_echo(280, 22, 25, 3500)},
           {"Free 430 ms Drift", tape(free_echo(430, 20, 35, 4500), 10, 25, 0.3f)},
           {"Tap Tone Bright To Dark", taps({"", {2, 4, 6, 8, 10, 12}, 70, 0.85f, kAlternate, 14000, 34, 0})},
           {"Tap Tone Telephone",
            with(taps({"", {3, 6, 9, 12, 15, 18}, 64, 0.82f, kNarrowing, 2400, 30, 0}), {{"pcut_1", 3000}})},
           {"Taps In Motion", taps({"", {2, 5, 8, 11, 14, 17}, 66, 0.84f, kSweep, 8000, 32, 45})},
           {"Seasick Sweep Echo", tape(echo(k8D, 24, 40, 5000), 0, 55, 0.15f)}}};
}

SectionPresetGroup auto_throws() {
  SectionPresetGroup g{"AUTO THROWS & BEAT-AWARE", {}};
  constexpr std::array<std::string_view, 3> kKinds{"Echo", "Wash", "Echo + Wash"};
  constexpr std::array<std::string_view, 3> kEvery{"Each Phrase", "Every 2nd Phrase", "Every 4th Phrase"};
  // The loops make nine presets, one for each kind and spacing. The kind starts at 1 because that
  // number is stored in athrow, so the name lookup subtracts 1; the spacing starts at 0 and is
  // used as it is.
  for (int kind = 1; kind <= 3; ++kind)
    for (int every = 0; every < 3; ++every) {
      // Only the plain wash (kind 2) gets the dotted quarter, while both kinds with a wash get 55
      // % feedback instead of 35. "Auto Wash Every 2nd Phrase" therefore has the dotted quarter,
      // feedback 55, athrow 2 and athrowev 1.
      Values v = echo(kind == 2 ? k4D : k4, 18, kind == 1 ? 35.0f : 55.0f, 5000, 20);
      put(v, "athrow", static_cast<float>(kind));
      put(v, "athrowev", static_cast<float>(every));
      // The level drops 5 with each step of spacing: 80, 75, 70.
      put(v, "athrowlv", 80.0f - 5.0f * static_cast<float>(every));
      g.presets.push_back({"Auto " + std::string(kKinds[static_cast<std::size_t>(kind - 1)]) + " " +
                               std::string(kEvery[static_cast<std::size_t>(every)]),
                           v});
    }
  // These three set no athrow key. They rely on strong ducking, 70 to 80, to keep the echo down.
  g.presets.push_back({"Ducked Beat Quarter", echo(k4, 30, 35, 6000, 75)});
  g.presets.push_back({"Ducked Beat Dotted", echo(k8D, 28, 40, 5500, 70, true)});
  g.presets.push_back({"Ducked Beat Half", echo(k2, 26, 45, 4500, 80)});
  return g;
}

// Left and right are the same echo with pndl mirrored at -70 and 70, so a change to one should be
// made to both. The wddl key is used at both extremes: 0 for the mono echo and 220 for the wide
// one.
SectionPresetGroup placed() {
  return {"PLACED LEFT / RIGHT / WIDE",
          {{"Echoes Left", with(echo(k8D, 24, 30, 5500), {{"pndl", -70}})},
           {"Echoes Right", with(echo(k8D, 24, 30, 5500), {{"pndl", 70}})},
           {"Wide Echo Field", with(echo(k4, 24, 35, 6000, 20, true), {{"wddl", 220}})},
           {"Mono Centre Echo", with(echo(k4, 22, 30, 5000), {{"wddl", 0}})},
           {"Left Throw Half-Wet", with(echo(k4, 30, 40, 5000), {{"pndl", -40}, {"dlysec", 55}})}}};
}

// The same classic slap stands in the toolkit and among the classics.
Values slapback() { return echo(kSlap, 28, 8, 5000); }

// Echoes that ring longer are ducked harder to leave room for the voice: the quarter has 30, the
// bar-long tail 50 and the long dotted quarter 70.
SectionPresetGroup pro_toolkit() {
  return {"PRO TOOLKIT",
          {{"Slapback", slapback()},
           {"Vocal Quarter", echo(k4, 20, 30, 5500, 30)},
           {"Dotted Lead", echo(k8D, 22, 32, 6000, 35)},
           {"Eighth Ping-Pong", echo(k8, 20, 35, 6500, 25, true)},
           {"Ducked Long Echo", echo(k4D, 30, 45, 5000, 70)},
           {"Half-Note Wash", echo(k2, 26, 55, 4000, 40)},
           {"Triplet Groove", echo(k8T, 20, 30, 6000, 25)},
           {"Warm Tape Repeats", tape(echo(k4, 24, 40, 3000, 20), 35, 15, 0.4f)},
           {"Sixteenth Thickener", echo(k16, 14, 10, 7000)},
           {"Bar-Long Tail", echo(kBar, 22, 50, 4000, 50)}}};
}

// From the sixteenth to the half note, feedback climbs from 25 to 40 while the tone closes from
// 7000 to 5000, so longer echoes last but stay darker. A new division should fit between its
// neighbours in both.
SectionPresetGroup synced() {
  return {"SYNCED",
          {{"Synced 1/16", echo(k16, 18, 25, 7000, 20)},
           {"Synced 1/8 Triplet", echo(k8T, 20, 30, 6500, 20)},
           {"Synced 1/4 Triplet", echo(k4T, 20, 32, 6000, 25)},
           {"Synced 1/4 Dotted", echo(k4D, 22, 35, 5500, 30)},
           {"Synced 1/2", echo(k2, 22, 40, 5000, 35)}}};
}

// Most of these go through tape, whose last three numbers are drive, wobble depth and wobble rate.
// "Stadium Repeat" and "Doo-Wop Slap" are plain echoes and set none of those keys.
SectionPresetGroup classic() {
  return {"CLASSIC",
          {{"Slapback", slapback()},
           {"Rockabilly Slap", tape(echo(kSlap, 35, 15, 4500), 25, 5, 0.5f)},
           {"Echo Chamber Tape", tape(echo(k4, 25, 40, 3500), 30, 12, 0.35f)},
           {"Space Echo Wobble", tape(echo(k8D, 28, 55, 3200), 40, 35, 0.6f)},
           {"Analog Bucket", tape(echo(k8, 24, 45, 2500), 20, 10, 0.8f)},
           {"Stadium Repeat", echo(k4, 30, 35, 6000, 15, true)},
           {"Doo-Wop Slap", echo(kSlap, 32, 20, 3800)},
           {"Long Dub Tail", tape(echo(k4D, 32, 75, 2200), 30, 15, 0.25f)}}};
}

// Fixed presets, independent of genre_echo and the trait tables. Only the trap one sets thrmode.
SectionPresetGroup genres_small() {
  return {"GENRES",
          {{"Trap Quarter Throw", with(echo(k4, 28, 35, 6000, 55), {{"thrmode", 1}})},
           {"Pop Dotted Gloss", echo(k8D, 20, 30, 8000, 35, true)},
           {"R&B Silk Eighths", echo(k8, 18, 35, 5000, 30, true)},
           {"Rock Slap Room", tape(echo(kSlap, 30, 12, 4500), 20, 0, 0.2f)},
           {"EDM Ping Wash", echo(k4D, 28, 55, 7000, 45, true)}}};
}

// The echoptc values are semitones: 12 and -12 are an octave up and down, 7 is a fifth. "Telephone
// Repeats" adds echodrv through with instead of tape, so it gets drive without writing any wobble
// keys.
SectionPresetGroup creative() {
  return {"CREATIVE",
          {{"Pitch Up Spiral", with(echo(k8D, 28, 60, 7000), {{"echoptc", 12}})},
           {"Pitch Down Drop", with(echo(k4, 28, 55, 4000), {{"echoptc", -12}})},
           {"Fifth Echo Climb", with(echo(k8, 24, 50, 6000, 0, true), {{"echoptc", 7}})},
           {"Screaming Feedback", tape(echo(k4, 26, 88, 3500), 60, 10, 0.3f)},
           {"Underwater Sweep", tape(echo(k8D, 30, 50, 1200), 0, 70, 0.2f)},
           {"Telephone Repeats", with(echo(k8, 28, 40, 2500), {{"echodrv", 45}})},
           {"Glitch Sixty-Fourths", echo(k64, 22, 70, 9000)}}};
}

// Nine divisions, each in six flavours; the half-wet flavour also sets the section mix.
SectionPresetGroup catalogue() {
  struct D {
    int div;
    std::string_view name;
  };
  // One entry here yields six presets, so the nine make 54. The slap, the bar and the rarer
  // divisions are left out.
  constexpr std::array<D, 9> kDivs{{{k16, "1/16"},
                                    {k16D, "1/16 Dotted"},
                                    {k8T, "1/8 Triplet"},
                                    {k8, "1/8"},
                                    {k8D, "1/8 Dotted"},
                                    {k4T, "1/4 Triplet"},
                                    {k4, "1/4"},
                                    {k4D, "1/4 Dotted"},
                                    {k2, "1/2"}}};
  SectionPresetGroup g{"CATALOGUE · DELAY & ECHO (1000 EFFECTS)", {}};
  for (const D& d : kDivs) {
    // Copied into a string because a string_view can't be joined to a literal with +.
    const std::string n(d.name);
    g.presets.push_back({n + " Clean Echo", echo(d.div, 22, 30, 8000)});
    g.presets.push_back({n + " Dark Echo", echo(d.div, 24, 40, 2500)});
    g.presets.push_back({n + " Tape Echo", tape(echo(d.div, 24, 42, 3500), 35, 15, 0.4f)});
    g.presets.push_back({n + " Ping-Pong", echo(d.div, 22, 38, 6000, 15, true)});
    g.presets.push_back({n + " Ducked Echo", echo(d.div, 30, 40, 6000, 70)});
    g.presets.push_back({n + " Half-Wet Echo", with(echo(d.div, 35, 35, 5500), {{"dlysec", 55}})});
  }
  return g;
}

// A genre's echo: the division nearest the time its space asks for at its tempo, repeats
// and amount from its space, the top end from its brightness, grit as drive, ducking from
// how dense the mix is, and ping-pong for the wide ones.
SectionPresetDef genre_echo(const GenreTraits& t) {
  // Holds the same length twice: div is the list position to store, quarters the length in quarter
  // notes for the arithmetic. They must agree, as in k8D with 0.75.
  struct D {
    int div;
    float quarters;
    std::string_view noun;
  };
  constexpr std::array<D, 7> kChoices{{{k16, 0.25f, "Stutter"},
                                       {k16D, 0.375f, "Skip Echo"},
                                       {k8, 0.5f, "Eighths"},
                                       {k8D, 0.75f, "Dotted Echo"},
                                       {k4, 1.0f, "Quarter Echo"},
                                       {k4D, 1.5f, "Long Dotted"},
                                       {k2, 2.0f, "Half Wash"}}};
  // Space 0 asks for 120 ms and space 1 for 650; space 0.5 gives 385.
  const float target_ms = lerp(120.0f, 650.0f, t.space);
  // The tempo has to be above zero, since it divides here and the result goes into a logarithm. At
  // 120 bpm a quarter lasts 500 ms.
  const float quarter_ms = 60000.0f / t.bpm;
  // Starting at the first choice means the pointer is never null. It points into the local table,
  // which lives until the return, where the noun is copied into a string.
  const D* best = &kChoices[0];
  // Distance is the logarithm of the ratio, so twice too long counts as much as half too long. At
  // 120 bpm a target of 385 ms picks the dotted eighth, 375 ms. A target of 435 picks the quarter
  // at 500, although 375 is nearer in plain milliseconds. The strict comparison leaves a tie with
  // the shorter note.
  for (const D& d : kChoices)
    if (std::fabs(std::log(d.quarters * quarter_ms / target_ms)) <
        std::fabs(std::log(best->quarters * quarter_ms / target_ms)))
      best = &d;
  // Grit takes up to 1500 off the tone: bright 0.6 and grit 0.4 give 6700 - 600 = 6100. The lower
  // limit matters for dark, gritty genres, where bright 0 with grit 1 would give 1000 and is held
  // at 1500. Ping-pong needs a width above 0.55, so exactly 0.55 stays without it.
  Values v = echo(best->div, whole(lerp(12, 34, t.space)), whole(lerp(15, 55, t.space)),
                  hz(clamp(lerp(2500, 9500, t.bright) - 1500 * t.grit, 1500, 12000)), whole(lerp(10, 65, t.squash)),
                  t.width > 0.55f);
  // At 0.3 or less the key is left out altogether, so drive starts with a jump, not from 0: grit
  // 0.4 gives 22.
  if (t.grit > 0.3f) put(v, "echodrv", whole(t.grit * 55));
  // Grit is tested first, so a dirty and bright genre is called "Dirty". The word needs 0.6 but
  // the drive only 0.3, so a genre with grit 0.5 is driven without saying so. Each adjective
  // carries its own trailing space, which keeps a name without one from getting a double space.
  std::string adj = t.grit >= 0.6f ? "Dirty " : t.bright >= 0.7f ? "Bright " : t.bright <= 0.4f ? "Dark " : "";
  return {std::string(t.name) + " " + adj + std::string(best->noun), v};
}

}  // namespace

// Group order is the order of these calls, and the helpers don't depend on one another's results,
// so groups can be moved freely.
SectionLibrary build_delay_presets() {
  SectionLibrary lib;
  lib.push_back(tap_patterns());
  lib.push_back(free_time());
  lib.push_back(auto_throws());
  lib.push_back(placed());
  lib.push_back(pro_toolkit());
  lib.push_back(synced());
  lib.push_back(classic());
  lib.push_back(genres_small());
  lib.push_back(creative());
  lib.push_back(catalogue());
  // All three genre groups share genre_echo, so an adjustment there reaches every genre at once.
  lib.push_back(genre_group("ROCK, METAL & PUNK", genres_rock_metal(), genre_echo));
  lib.push_back(genre_group("K-POP & K-TRAP", genres_kpop(), genre_echo));
  lib.push_back(genre_group("GENRES A-Z", genres_a_z(), genre_echo));

  // The arguments are the group title, the name of the base preset, its values, and then the
  // variants. "Slap 90 ms" switches to free time as free_echo does, with echoms and echot
  // together; either one alone would not make a complete setting.
  lib.push_back(family("SLAP BACK", "Classic Slap", echo(kSlap, 30, 5, 5000),
                       {{"Slap Dark", {{"dlytone", 2500}}},
                        {"Slap Bright", {{"dlytone", 9000}}},
                        {"Slap Tape", {{"echodrv", 30}, {"sweepd", 8}, {"sweepr", 0.5f}}},
                        {"Slap Double Hit", {{"dlyfb", 25}}},
                        {"Slap Wide", {{"pp", 1}}},
                        {"Slap Left", {{"pndl", -50}}},
                        {"Slap Right", {{"pndl", 50}}},
                        {"Slap Loud", {{"dly", 45}}},
                        {"Slap Ghost", {{"dly", 15}}},
                        {"Slap 90 ms", {{"echoms", 1}, {"echot", 90}}}}));
  // Most variants turn one control away from the base, which makes them easy to compare: amount 22
  // becomes 38 or 12, feedback 30 becomes 55 or 5.
  lib.push_back(family("QUARTER ECHO", "Quarter Note Echo", echo(k4, 22, 30, 5500, 25),
                       {{"Quarter Dark", {{"dlytone", 2800}}},
                        {"Quarter Bright", {{"dlytone", 9000}}},
                        {"Quarter Long Tail", {{"dlyfb", 55}}},
                        {"Quarter Single Repeat", {{"dlyfb", 5}}},
                        {"Quarter Ducked", {{"dlyduck", 70}}},
                        {"Quarter Ping-Pong", {{"pp", 1}}},
                        {"Quarter Tape", {{"echodrv", 30}, {"sweepd", 12}, {"sweepr", 0.4f}}},
                        {"Quarter Loud", {{"dly", 38}}},
                        {"Quarter Subtle", {{"dly", 12}}},
                        {"Quarter Wide", {{"wddl", 200}}}}));
  lib.push_back(family("DOTTED EIGHTH", "Dotted Eighth Echo", echo(k8D, 22, 35, 6000, 25),
                       {{"Dotted Dark", {{"dlytone", 2800}}},
                        {"Dotted Bright", {{"dlytone", 10000}}},
                        {"Dotted Long Trail", {{"dlyfb", 60}}},
                        {"Dotted Tight", {{"dlyfb", 15}}},
                        {"Dotted Ducked", {{"dlyduck", 70}}},
                        {"Dotted Ping-Pong", {{"pp", 1}}},
                        {"Dotted Tape", {{"echodrv", 30}, {"sweepd", 12}, {"sweepr", 0.4f}}},
                        {"Dotted Anthem", {{"dly", 36}, {"pp", 1}, {"dlyfb", 45}}},
                        {"Dotted Whisper", {{"dly", 12}}},
                        {"Dotted Octave Up", {{"echoptc", 12}}}}));
  // The base already has pp at 1, so every variant inherits it and none repeats it.
  lib.push_back(family("PING-PONG EIGHTHS", "Ping-Pong Eighths", echo(k8, 22, 35, 6500, 25, true),
                       {{"Ping-Pong Dark", {{"dlytone", 2800}}},
                        {"Ping-Pong Bright", {{"dlytone", 10000}}},
                        {"Ping-Pong Long", {{"dlyfb", 60}}},
                        {"Ping-Pong Short", {{"dlyfb", 12}}},
                        {"Ping-Pong Ducked", {{"dlyduck", 70}}},
                        {"Ping-Pong Extra Wide", {{"wddl", 240}}},
                        {"Ping-Pong Tape", {{"echodrv", 30}, {"sweepd", 12}, {"sweepr", 0.4f}}},
                        {"Ping-Pong Loud", {{"dly", 38}}},
                        {"Ping-Pong Soft", {{"dly", 12}}},
                        {"Ping-Pong Driven", {{"echodrv", 55}}}}));
  // The head variants change the division, since a tape head's position sets the echo time. "Tape
  // Slap Head" also cuts feedback from 40 to 10, to leave a short slap instead of a run of
  // repeats.
  lib.push_back(family("TAPE ECHO MACHINE", "Tape Echo Machine", tape(echo(k4, 26, 40, 3500), 35, 15, 0.4f),
                       {{"Tape Worn Out", {{"sweepd", 45}, {"sweepr", 0.25f}, {"dlytone", 2200}}},
                        {"Tape Fresh Reel", {{"sweepd", 5}, {"dlytone", 6000}}},
                        {"Tape Runaway", {{"dlyfb", 82}, {"echodrv", 55}}},
                        {"Tape Short Head", {{"dlydiv", k8}}},
                        {"Tape Long Head", {{"dlydiv", k4D}}},
                        {"Tape Saturated", {{"echodrv", 70}}},
                        {"Tape Flutter", {{"sweepd", 30}, {"sweepr", 2.5f}}},
                        {"Tape Ducked", {{"dlyduck", 65}}},
                        {"Tape Slap Head", {{"dlydiv", kSlap}, {"dlyfb", 10}}},
                        {"Tape Ping-Pong", {{"pp", 1}}}}));
  // The base already repeats at 70 %, and "Dub Endless" goes to 88, the highest feedback written
  // out in these presets.
  lib.push_back(family("DUB SPACE", "Dub Space Echo", tape(echo(k4D, 30, 70, 2200, 10), 30, 12, 0.3f),
                       {{"Dub Endless", {{"dlyfb", 88}}},
                        {"Dub Dotted Skank", {{"dlydiv", k8D}}},
                        {"Dub Half Bar", {{"dlydiv", k2}}},
                        {"Dub Dark Cellar", {{"dlytone", 1200}}},
                        {"Dub Siren Sweep", {{"sweepd", 60}, {"sweepr", 0.15f}}},
                        {"Dub Ping-Pong", {{"pp", 1}}},
                        {"Dub Hot Drive", {{"echodrv", 65}}},
                        {"Dub Pitch Fall", {{"echoptc", -5}}},
                        {"Dub Wide Field", {{"wddl", 220}}},
                        {"Dub Ducked", {{"dlyduck", 60}}}}));
  // thrmode sits in the base, so all variants keep it; they change only how the thrown echo
  // sounds.
  lib.push_back(family("THROW ECHO", "Throw Echo", with(echo(k4, 35, 45, 5000, 20), {{"thrmode", 1}}),
                       {{"Throw Dotted", {{"dlydiv", k8D}}},
                        {"Throw Half Note", {{"dlydiv", k2}}},
                        {"Throw Long Fade", {{"dlyfb", 65}}},
                        {"Throw Dark", {{"dlytone", 2500}}},
                        {"Throw Ping-Pong", {{"pp", 1}}},
                        {"Throw Tape", {{"echodrv", 35}, {"sweepd", 15}, {"sweepr", 0.4f}}},
                        {"Throw Loud", {{"dly", 55}}},
                        {"Throw Pitch Up", {{"echoptc", 12}}},
                        {"Throw Eighths", {{"dlydiv", k8}}},
                        {"Throw Wide", {{"wddl", 220}}}}));
  // athrow and athrowev use the same numbers as the loops in auto_throws: kinds 1 to 3 and
  // spacings 0 to 2. Any change to that numbering has to be made in both places.
  lib.push_back(family("AUTO THROW WORDS", "Auto Throw Last Word",
                       with(echo(k4, 20, 40, 5000, 25), {{"athrow", 1}, {"athrowlv", 75}, {"athrowev", 0}}),
                       {{"Auto Wash Last Word", {{"athrow", 2}}},
                        {"Auto Echo + Wash Word", {{"athrow", 3}}},
                        {"Auto Throw Every 2nd", {{"athrowev", 1}}},
                        {"Auto Throw Every 4th", {{"athrowev", 2}}},
                        {"Auto Throw Loud", {{"athrowlv", 95}}},
                        {"Auto Throw Soft", {{"athrowlv", 45}}},
                        {"Auto Throw Dotted", {{"dlydiv", k8D}}},
                        {"Auto Throw Ping-Pong", {{"pp", 1}}},
                        {"Auto Throw Dark Tape", {{"dlytone", 2500}, {"echodrv", 30}}},
                        {"Auto Throw Long Tail", {{"dlyfb", 65}}}}));
  // Sets all six taps, so a variant naming only some keeps the rest. "Multi-Tap Triplets" moves
  // taps 1 to 3 and leaves 4 to 6 at 8, 10 and 12; "Multi-Tap Sparse" only turns down the last
  // two.
  const Values multi_base = taps({"", {2, 4, 6, 8, 10, 12}, 66, 0.82f, kAlternate, 8000, 34, 0});
  lib.push_back(family("MULTI-TAP RHYTHM", "Multi-Tap Eighths", multi_base,
                       {{"Multi-Tap Dotted", {{"ptime_1", 3}, {"ptime_2", 6}, {"ptime_3", 9}, {"ptime_4", 12}}},
                        {"Multi-Tap Clave", {{"ptime_1", 3}, {"ptime_2", 6}, {"ptime_3", 10}, {"ptime_4", 12}}},
                        {"Multi-Tap Triplets", {{"ptime_1", 1.3333334f}, {"ptime_2", 2.6666667f}, {"ptime_3", 4}}},
                        {"Multi-Tap Gallop", {{"ptime_1", 2}, {"ptime_2", 3}, {"ptime_3", 6}, {"ptime_4", 7}}},
                        {"Multi-Tap Wobble", {{"tapmd", 40}, {"tapmr", 0.8f}}},
                        {"Multi-Tap Dark", {{"pcut_1", 3000}, {"pcut_2", 2600}, {"pcut_3", 2200}}},
                        {"Multi-Tap Loud", {{"tapmix", 55}}},
                        {"Multi-Tap Centre", {{"ppan_1", 0}, {"ppan_2", 0}, {"ppan_3", 0}, {"ppan_4", 0}}},
                        {"Multi-Tap Hard Sides", {{"ppan_1", -100}, {"ppan_2", 100}, {"ppan_3", -100}}},
                        {"Multi-Tap Sparse", {{"plev_5", 10}, {"plev_6", 5}, {"tapmix", 28}}}}));
  // Pitch is in semitones, so 7 is a fifth up and -5 a fourth down. The two semitone variants also
  // raise feedback from 45 to 70, since so small a shift needs more repeats to be noticed.
  lib.push_back(family("PITCHED ECHO", "Octave Up Echo", with(echo(k8D, 24, 45, 6500, 20), {{"echoptc", 12}}),
                       {{"Octave Down Echo", {{"echoptc", -12}}},
                        {"Fifth Up Echo", {{"echoptc", 7}}},
                        {"Fourth Down Echo", {{"echoptc", -5}}},
                        {"Third Up Echo", {{"echoptc", 4}}},
                        {"Minor Third Echo", {{"echoptc", 3}}},
                        {"Semitone Rise", {{"echoptc", 1}, {"dlyfb", 70}}},
                        {"Semitone Fall", {{"echoptc", -1}, {"dlyfb", 70}}},
                        {"Octave Ping-Pong", {{"pp", 1}}},
                        {"Dark Octave Drop", {{"echoptc", -12}, {"dlytone", 2000}}},
                        {"Sparkle Fifth Climb", {{"echoptc", 7}, {"dlytone", 11000}, {"dlyfb", 60}}}}));
  return lib;
}

}  // namespace kavo::section_presets
