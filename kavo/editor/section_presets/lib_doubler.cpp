/*
 * Builds the library of vocal-doubling presets, where a preset is a name plus a set of keyed
 * numbers. Values start in pair or quad, which write one numbered block of keys per voice through
 * add_voice; octave, character, placed_3d and with then layer further keys on top. Group functions
 * wrap such values in titled groups, genre_doubles computes them from a genre's traits, and
 * build_doubler_presets pushes it all in a fixed order. Voice numbers carry meaning: in pair and
 * quad, 1 and 2 are the close voices, 3 and 4 the outer ones, and the odd voice takes the negative
 * pan, so hand-written keys such as vpan_3 must follow the same numbering.
 */
#include <array>

#include "kavo/editor/section_presets/preset_rows.h"

namespace kavo::section_presets {

namespace {

using namespace rows;

// One double: level, pan, how late it comes, how far off pitch, and how much it wanders.
struct Voice {
  // pair and quad fill this struct by position, and every field is a float. Swapping two fields
  // would still compile and would silently trade, say, a delay of 14 for a detune of 8.
  float gain;
  float pan;
  float delay;
  float detune;
  // The defaults here and below apply when an initializer stops after detune. pair and quad spell
  // out depth and rate themselves, so changing these numbers does not alter the voices they build.
  float depth = 20;
  float rate = 0.35f;
};

// Writes the full set of seven keys for voice n, including its on switch, so the caller never has
// to enable the voice separately. The number becomes the key's suffix and counts from 1: n = 3
// yields von_3, vgain_3 and so on, the spelling that the hand-written variations further down also
// use.
void add_voice(Values& v, int n, const Voice& x) {
  put(v, numbered("von_", n), 1);
  put(v, numbered("vgain_", n), x.gain);
  put(v, numbered("vpan_", n), x.pan);
  put(v, numbered("vdel_", n), x.delay);
  put(v, numbered("vdet_", n), x.detune);
  put(v, numbered("vdep_", n), x.depth);
  put(v, numbered("vrate_", n), x.rate);
}

// The close pair (voices 1 and 2), mirrored left and right.
Values pair(float amount, float gain, float pan, float delay, float detune, float depth = 20) {
  // The blend amount belongs to the whole preset, not to a voice, so it is written once here and
  // quad inherits it by starting from pair.
  Values v{{"dbl", amount}};
  // Pan and detune are passed as positive sizes and negated here, so callers must not add a sign:
  // pan 70 and detune 8 give voice 1 -70 and -8, and voice 2 +70 and +8.
  add_voice(v, 1, {gain, -pan, delay, -detune, depth, 0.3f});
  // The second voice comes 1.4 times as late, so the two copies do not land together: a delay of
  // 14 becomes 19.6. Its rate also differs from voice 1 (0.37 against 0.3), which keeps the two
  // wobbles from running in step.
  add_voice(v, 2, {gain, pan, delay * 1.4f, detune, depth, 0.37f});
  return v;
}

// The close pair and the wide pair (voices 3 and 4) together.
Values quad(float amount, float gain, float pan, float delay, float detune, float outer_gain, float outer_pan,
            float outer_delay, float outer_detune) {
  // No depth is passed on, so the inner voices of a quad take pair's default of 20. A quad that
  // needs another inner depth has to set vdep_1 and vdep_2 afterwards.
  Values v = pair(amount, gain, pan, delay, detune);
  // The outer voices have a fixed depth of 30 and rates that match neither each other nor the
  // inner two, so all four wander at their own pace.
  add_voice(v, 3, {outer_gain, -outer_pan, outer_delay, -outer_detune, 30, 0.5f});
  // The outer spread is 1.2 rather than the inner pair's 1.4, since the outer delays are usually
  // longer to begin with: 26 puts voice 4 at 31.2, already 5.2 behind voice 3.
  add_voice(v, 4, {outer_gain, outer_pan, outer_delay * 1.2f, outer_detune, 30, 0.43f});
  return v;
}

// Sets the octave shift of one voice, with the sign giving the direction: -1 in the under presets,
// 1 in the over presets. Like character and placed_3d it receives its values as a copy and returns
// that copy, so calls can be nested and a shared const base stays unchanged.
Values octave(Values v, int n, float oct) {
  put(v, numbered("voct_", n), oct);
  return v;
}

// The list is positional: the first number goes to voice 1, the next to voice 2, and so on. {-3,
// 3} therefore sets vchar_1 to -3 and vchar_2 to 3. Give four numbers only on top of a quad,
// because this function does not switch a voice on, and a pair has no voices 3 and 4.
Values character(Values v, std::initializer_list<float> per_voice) {
  int n = 1;
  for (float c : per_voice) put(v, numbered("vchar_", n++), c);
  return v;
}

// Places a single voice, so a pair needs two nested calls and a quad four. In the presets below,
// positive front_back values go with front positions and negative ones with positions behind;
// height is positive above and negative below.
Values placed_3d(Values v, int n, float front_back, float height) {
  // The 3D switch covers the whole preset, yet it is written on each call so that placing just one
  // voice, as in Voice Behind Left, is enough to turn it on.
  put(v, "dbl3d", 1);
  put(v, numbered("vfb_", n), front_back);
  put(v, numbered("vz_", n), height);
  return v;
}

// Whisper Behind You writes its keys by hand because it uses voices 3 and 4 without a close pair,
// which neither pair nor quad can produce. In Ring Of Four the innermost call runs first; voices 1
// and 2 go to 90 in front and 3 and 4 to -90 behind. Voice Behind Left moves voice 1 and Voice
// Behind Right voice 2, following the side on which pair pans them.
SectionPresetGroup around_you() {
  const Values base = pair(35, -5, 70, 14, 8);
  return {"3D AROUND YOU (HEADPHONES)",
          {{"Whisper Behind You",
            {{"dbl", 35},
             {"dbl3d", 1},
             {"von_3", 1},
             {"vpan_3", -20},
             {"vback_3", 0},
             {"vfb_3", -100},
             {"vgain_3", -8},
             {"von_4", 1},
             {"vpan_4", 20},
             {"vback_4", 0},
             {"vfb_4", -100},
             {"vgain_4", -8}}},
           {"Doubles Above You", placed_3d(placed_3d(base, 1, 30, 75), 2, 30, 75)},
           {"Doubles At Your Feet", placed_3d(placed_3d(base, 1, 40, -65), 2, 40, -65)},
           {"Shoulder Pair", placed_3d(placed_3d(pair(35, -5, 100, 12, 8), 1, 0, 10), 2, 0, 10)},
           {"Ring Of Four",
            placed_3d(
                placed_3d(placed_3d(placed_3d(quad(40, -5, 70, 12, 8, -8, 70, 26, 12), 1, 90, 0), 2, 90, 0), 3, -90, 0),
                4, -90, 0)},
           {"Voice Behind Left", with(placed_3d(base, 1, -80, 0), {{"vback_1", 1}})},
           {"Voice Behind Right", with(placed_3d(base, 2, -80, 0), {{"vback_2", 1}})},
           {"Orbiting Doubles", with(placed_3d(base, 1, 0, 0), {{"dmotion", 1}, {"dmrate", 2}, {"dmsize", 80}})},
           {"Front Row Close", placed_3d(placed_3d(pair(30, -4, 40, 8, 6), 1, 95, 0), 2, 95, 0)},
           {"Ceiling Echo Pair", placed_3d(placed_3d(pair(30, -7, 60, 30, 10), 1, -50, 90), 2, -50, 90)}}};
}

// The base stays the same throughout most of the group, so what tells these presets apart is the
// character number and sometimes a filter key. Low And High Twins gives the two sides opposite
// signs. Four Different Singers cannot use the base: it sets four characters and so starts from a
// quad.
SectionPresetGroup character_doubles() {
  const Values base = pair(38, -4, 75, 14, 8);
  return {"CHARACTER DOUBLES",
          {{"Darker Twin", character(base, {-3, -3})},
           {"Brighter Twin", character(base, {3, 3})},
           {"Husky Double", with(character(base, {-2, -2}), {{"dblhc", 7000}})},
           {"Thin Double", with(character(base, {2, 2}), {{"dbllc", 400}})},
           {"Chesty Double", character(base, {-4.5f, -4.5f})},
           {"Airy Light Double", with(character(base, {4, 4}), {{"dblhc", 16000}})},
           {"Small Voice Double", character(base, {5.5f, 5.5f})},
           {"Giant Voice Double", character(base, {-5.5f, -5.5f})},
           {"Low And High Twins", character(base, {-3, 3})},
           {"Four Different Singers", character(quad(42, -4, 75, 12, 8, -7, 50, 24, 12), {-3, 3, -1.5f, 1.5f})}}};
}

// A mixed set in which the arguments of pair do most of the work. Compare Tight Hook Double, with
// delay 8 and detune 5, against Natural Double, with 14 and 8: the second voices land at 11.2 and
// 19.6. Keys that pair has no argument for, such as dblrnd or dbllc, are added through with.
SectionPresetGroup pro_toolkit() {
  return {"PRO TOOLKIT",
          {{"Natural Double", pair(35, -5, 75, 14, 8)},
           {"Tight Hook Double", pair(45, -3, 85, 8, 5)},
           {"Wide Chorus Lift", quad(45, -4, 85, 12, 8, -7, 55, 27, 14)},
           {"Subtle Thickener", pair(20, -8, 50, 10, 6)},
           {"Hard-Panned Stack", pair(50, -3, 100, 12, 10)},
           {"Humanized Double", with(pair(38, -5, 75, 16, 9), {{"dblrnd", 15}})},
           {"Low-Cut Double", with(pair(38, -5, 75, 14, 8), {{"dbllc", 300}, {"dbllcs", 2}})},
           {"Dark Tucked Double", with(pair(30, -7, 65, 18, 8), {{"dblhc", 6000}, {"dblhcs", 1}})},
           {"Backing Wall", quad(55, -3, 90, 14, 10, -6, 60, 30, 16)},
           {"Room Double", with(pair(35, -5, 70, 16, 8), {{"droom", 1}, {"drsize", 12}})}}};
}

// Triple Tracked starts from the same pair as Double Tracked and adds voice 3 in the centre by
// hand, as pair stops at two voices and quad would bring a fourth. It names only the switch, pan
// and gain of that voice.
SectionPresetGroup doubles() {
  return {"DOUBLES",
          {{"Single Take Double", pair(30, -5, 65, 12, 6)},
           {"Double Tracked", pair(42, -4, 80, 18, 10)},
           {"Triple Tracked", with(pair(42, -4, 80, 18, 10), {{"von_3", 1}, {"vpan_3", 0}, {"vgain_3", -8}})},
           {"Quad Tracked", quad(48, -4, 85, 16, 9, -6, 50, 30, 13)}}};
}

// Robot Twin passes 0 for both detune and depth, so its voices differ from the lead only by the
// delays of 5 and 7, the level and the pan. Seasick Double goes the other way, with depth 75 on
// both voices in place of the default 20.
SectionPresetGroup special_a() {
  return {"SPECIAL",
          {{"Robot Twin", with(pair(40, -4, 80, 5, 0, 0), {{"dblrnd", 0}})},
           {"Seasick Double", pair(38, -5, 70, 20, 25, 75)},
           {"Megaphone Double", with(pair(40, -4, 70, 12, 8), {{"dbllc", 700}, {"dblhc", 3500}, {"dblhcr", 40}})}}};
}

SectionPresetGroup genres_small() {
  return {"GENRES",
          {{"Trap Hook Doubles", pair(48, -3, 90, 9, 5)},
           {"Pop Chorus Quad", quad(45, -4, 85, 12, 8, -7, 55, 26, 12)},
           {"R&B Silk Doubles", with(pair(35, -5, 70, 16, 10), {{"dblhc", 11000}})},
           {"Rock Double Track", pair(45, -3, 100, 20, 7)},
           {"Indie Loose Doubles", with(pair(35, -6, 60, 24, 14), {{"dblrnd", 20}})}}};
}

// droom picks the layout and drsize its size. The same droom value can serve quite different
// presets: Doubles Open Field uses 1 with size 30, while Room Double in the toolkit group uses 1
// with size 12.
SectionPresetGroup placement() {
  const Values base = pair(35, -5, 75, 14, 8);
  return {"PLACEMENT",
          {{"Doubles In A Circle", with(base, {{"droom", 2}, {"drsize", 10}})},
           {"Doubles In A Square Room", with(base, {{"droom", 3}, {"drsize", 14}})},
           {"Doubles Open Field", with(base, {{"droom", 1}, {"drsize", 30}})},
           {"Doubles On A Star", with(quad(40, -5, 75, 12, 8, -7, 60, 26, 12), {{"droom", 6}, {"drsize", 18}})}}};
}

// The motion presets share one base and differ in dmotion, dmrate and dmsize, which are set as a
// trio so that none of them is left to chance. The group has the same title as the one from
// special_a, so a title alone does not identify a group in this library.
SectionPresetGroup special_b() {
  const Values base = pair(38, -5, 75, 14, 8);
  return {"SPECIAL",
          {{"Figure Eight Doubles", with(base, {{"dmotion", 6}, {"dmrate", 2}, {"dmsize", 80}})},
           {"Sweeping Doubles", with(base, {{"dmotion", 3}, {"dmrate", 1}, {"dmsize", 100}})},
           {"Rising Doubles", with(base, {{"dmotion", 5}, {"dmrate", 3}, {"dmsize", 70}})},
           {"Drifting Doubles", with(base, {{"dmotion", 8}, {"dmrate", 4}, {"dmsize", 60}})},
           {"Spiral Doubles", with(base, {{"dmotion", 7}, {"dmrate", 2}, {"dmsize", 90}})},
           {"Half-Blend Ghost", with(pair(40, -10, 80, 20, 10), {{"dblsec", 55}})}}};
}

// Nine doubles, each at full blend and blended half into the dry voice.
SectionPresetGroup catalogue() {
  // The name is only a view, which is sound here because it points at string literals; a name
  // assembled at run time would need an owning string.
  struct K {
    std::string_view name;
    Values v;
  };
  // The array size has to follow the number of entries. An extra entry fails to compile, but one
  // too few still compiles and leaves an element with an empty name and no values, which the loop
  // would turn into presets called just "Full " and "Half-Blend ".
  const std::array<K, 9> kinds{{{"Close Double", pair(35, -5, 60, 10, 6)},
                                {"Wide Double", pair(40, -4, 100, 16, 9)},
                                {"Slow Double", pair(35, -5, 75, 35, 8)},
                                {"Detuned Double", pair(38, -5, 80, 14, 22)},
                                {"Wobble Double", pair(36, -5, 75, 16, 10, 65)},
                                {"Quad Double", quad(45, -4, 85, 12, 8, -7, 55, 26, 12)},
                                {"Under Double", octave(pair(32, -7, 60, 12, 6), 1, -1)},
                                {"Over Double", octave(pair(30, -9, 60, 12, 6), 2, 1)},
                                {"Humanized Double", with(pair(36, -5, 70, 18, 10), {{"dblrnd", 25}})}}};
  SectionPresetGroup g{"CATALOGUE · DOUBLING (1000 EFFECTS)", {}};
  for (const K& k : kinds) {
    // Each kind yields two neighbouring presets, so nine kinds make eighteen. The full version
    // keeps the values as they are and the half-blend one adds dblsec, which means that edits to a
    // kind reach both.
    g.presets.push_back({"Full " + std::string(k.name), k.v});
    g.presets.push_back({"Half-Blend " + std::string(k.name), with(k.v, {{"dblsec", 55}})});
  }
  return g;
}

// A genre's doubles: wider and four voices for the wide ones, tighter and louder the denser
// the mix, less detune the harder the tune (hard-tuned doubles sit in lockstep), later the
// more space, and the character from its brightness.
SectionPresetDef genre_doubles(const GenreTraits& t) {
  // Density and width count equally towards the blend. With squash 0.5 and width 0.8 the weight is
  // 0.65, which lies at 42.75 between 20 and 55 before rounding.
  const float amount = whole(lerp(20, 55, 0.5f * t.squash + 0.5f * t.width));
  const float pan = whole(lerp(45, 100, t.width));
  const float delay = whole(lerp(8, 28, t.space));
  // The range runs downwards on purpose: tune 0 gives 14 and tune 1 gives 4, so harder tuning
  // means less detune.
  const float detune = whole(lerp(14, 4, t.tune));
  // A width of exactly 0.6 already takes the quad. Its outer voices are derived from the inner
  // ones: pan 90, delay 18 and detune 9 become 54, 36 and 13.5, and quad then moves voice 4 on to
  // 43.2.
  Values v = t.width >= 0.6f ? quad(amount, -4, pan, delay, detune, -7, whole(pan * 0.6f), delay * 2, detune * 1.5f)
                             : pair(amount, -4, pan, delay, detune);
  // Brightness 0.5 is neutral and gives 0; darker genres go down to -3 and brighter ones up to 3.
  // Only the close pair is set, also when the genre has four voices.
  put(v, "vchar_1", tenth(lerp(-3, 3, t.bright)));
  put(v, "vchar_2", tenth(lerp(-3, 3, t.bright)));
  if (t.grit >= 0.6f) put(v, "dblhc", 8000);
  // Random variation is kept for genres with little tuning, as it would pull hard-tuned doubles
  // out of lockstep.
  if (t.tune <= 0.2f) put(v, "dblrnd", whole(lerp(10, 25, t.space)));
  // The width test must match the one that chooses between quad and pair, or a two-voice preset
  // could be called wide. Width is checked first, so a genre that is both wide and dense is named
  // "Wide Doubles".
  const std::string_view noun = t.width >= 0.6f ? "Wide Doubles" : t.squash >= 0.75f ? "Tight Doubles" : "Doubles";
  return {std::string(t.name) + " " + std::string(noun), v};
}

}  // namespace

// Groups are stored in the order they are pushed, so moving a line moves the group. The first part
// collects the groups built above, then come the genre groups computed by genre_doubles, and last
// the families, each made of one base and ten variations.
SectionLibrary build_doubler_presets() {
  SectionLibrary lib;
  lib.push_back(around_you());
  lib.push_back(character_doubles());
  lib.push_back({"PLACED LEFT / RIGHT / WIDE",
                 {{"Doubles To The Left", with(pair(35, -5, 50, 14, 8), {{"pndb", -60}})},
                  {"Doubles To The Right", with(pair(35, -5, 50, 14, 8), {{"pndb", 60}})},
                  {"Extra-Wide Doubles", with(pair(40, -4, 100, 14, 8), {{"wddb", 250}})},
                  {"Narrow Centre Doubles", with(pair(35, -5, 75, 14, 8), {{"wddb", 40}})}}});
  lib.push_back(pro_toolkit());
  lib.push_back(doubles());
  lib.push_back(special_a());
  lib.push_back(genres_small());
  lib.push_back(placement());
  lib.push_back(special_b());
  lib.push_back(catalogue());
  lib.push_back(genre_group("ROCK, METAL & PUNK", genres_rock_metal(), genre_doubles));
  lib.push_back(genre_group("K-POP & K-TRAP", genres_kpop(), genre_doubles));
  lib.push_back(genre_group("GENRES A-Z", genres_a_z(), genre_doubles));

  // A variation lists only the keys that depart from the base. These keys go past pair, so the
  // mirroring has to be written out by hand: Hard Sides needs -100 for voice 1 and 100 for voice
  // 2, and one missing minus sign would put both voices on the same side.
  lib.push_back(family("TIGHT PAIR", "Tight Pair", pair(40, -4, 80, 8, 5),
                       {{"Tight Pair Hard Sides", {{"vpan_1", -100}, {"vpan_2", 100}}},
                        {"Tight Pair Narrow", {{"vpan_1", -40}, {"vpan_2", 40}}},
                        {"Tight Pair Loud", {{"dbl", 55}}},
                        {"Tight Pair Soft", {{"dbl", 22}}},
                        {"Tight Pair Locked", {{"vdet_1", -2}, {"vdet_2", 2}, {"vdep_1", 5}, {"vdep_2", 5}}},
                        {"Tight Pair Loose", {{"vdet_1", -12}, {"vdet_2", 12}}},
                        {"Tight Pair Dark", {{"dblhc", 6500}}},
                        {"Tight Pair Bright", {{"vchar_1", 2.5f}, {"vchar_2", 2.5f}}},
                        {"Tight Pair Low-Cut", {{"dbllc", 350}}},
                        {"Tight Pair Humanized", {{"dblrnd", 6}}}}));
  // Many variations touch only voices 3 and 4 and leave the close pair alone. Late Outer moves
  // them from 26 and 31.2 to 45 and 55, keeping voice 4 behind voice 3.
  lib.push_back(family("WIDE QUAD", "Wide Quad", quad(45, -4, 90, 12, 8, -6, 65, 26, 13),
                       {{"Wide Quad Huge", {{"vpan_3", -100}, {"vpan_4", 100}, {"wddb", 200}}},
                        {"Wide Quad Soft Outer", {{"vgain_3", -12}, {"vgain_4", -12}}},
                        {"Wide Quad Loud", {{"dbl", 60}}},
                        {"Wide Quad Late Outer", {{"vdel_3", 45}, {"vdel_4", 55}}},
                        {"Wide Quad Detuned", {{"vdet_3", -25}, {"vdet_4", 25}}},
                        {"Wide Quad Dark Outer", {{"vchar_3", -3}, {"vchar_4", -3}}},
                        {"Wide Quad Airy Outer", {{"vchar_3", 3}, {"vchar_4", 3}}},
                        {"Wide Quad Humanized", {{"dblrnd", 18}}},
                        {"Wide Quad Low-Cut", {{"dbllc", 300}}},
                        {"Wide Quad Motion", {{"dmotion", 3}, {"dmrate", 2}, {"dmsize", 50}}}}));
  // The base has depth 45, more than twice the default, since the wobble makes this family. Short
  // Tape keeps pair's 1.4 spacing with 10 and 14. The two rates are kept unequal in the slow and
  // fast versions as well, so the voices do not sway in unison.
  lib.push_back(family("ADT CLASSIC", "ADT Classic", pair(40, -4, 70, 20, 6, 45),
                       {{"ADT Slow Wobble", {{"vrate_1", 0.15f}, {"vrate_2", 0.18f}}},
                        {"ADT Fast Wobble", {{"vrate_1", 1.2f}, {"vrate_2", 1.4f}}},
                        {"ADT Deep", {{"vdep_1", 80}, {"vdep_2", 80}}},
                        {"ADT Gentle", {{"vdep_1", 20}, {"vdep_2", 20}}},
                        {"ADT Short Tape", {{"vdel_1", 10}, {"vdel_2", 14}}},
                        {"ADT Long Tape", {{"vdel_1", 40}, {"vdel_2", 55}}},
                        {"ADT Centre", {{"vpan_1", -15}, {"vpan_2", 15}}},
                        {"ADT Hard Sides", {{"vpan_1", -100}, {"vpan_2", 100}}},
                        {"ADT Warm Tape", {{"dblhc", 7000}, {"vchar_1", -1.5f}, {"vchar_2", -1.5f}}},
                        {"ADT Loud", {{"dbl", 58}}}}));
  lib.push_back(family("POP STACK", "Pop Stack", quad(50, -3, 85, 10, 7, -6, 55, 22, 11),
                       {{"Pop Stack Chorus Lift", {{"dbl", 62}}},
                        {"Pop Stack Verse Light", {{"dbl", 28}}},
                        {"Pop Stack Bright", {{"vchar_1", 2}, {"vchar_2", 2}, {"vchar_3", 3}, {"vchar_4", 3}}},
                        {"Pop Stack Wide", {{"wddb", 200}}},
                        {"Pop Stack Tight", {{"vdet_1", -3}, {"vdet_2", 3}, {"vdet_3", -5}, {"vdet_4", 5}}},
                        {"Pop Stack Airy Top", {{"voct_4", 1}, {"vgain_4", -12}}},
                        {"Pop Stack Low-Cut", {{"dbllc", 350}}},
                        {"Pop Stack Humanized", {{"dblrnd", 10}}},
                        {"Pop Stack Glossy", {{"dblhc", 16000}, {"dbllc", 250}}},
                        {"Pop Stack Huge", {{"vpan_3", -100}, {"vpan_4", 100}, {"dbl", 60}}}}));
  // Depth 8 and detune 3 hold these voices close to the lead. Stack Four has to switch on voices 3
  // and 4 itself, because the base is a pair, and it gives them delays of 14 and 18 so they follow
  // the inner ones at 8 and 11.2.
  lib.push_back(family("RAP DOUBLES", "Rap Doubles", pair(50, -3, 60, 8, 3, 8),
                       {{"Rap Doubles Hard Sides", {{"vpan_1", -100}, {"vpan_2", 100}}},
                        {"Rap Doubles Centre", {{"vpan_1", -20}, {"vpan_2", 20}}},
                        {"Rap Doubles Loud", {{"dbl", 70}}},
                        {"Rap Doubles Punch", {{"dbllc", 250}, {"vchar_1", 1}, {"vchar_2", 1}}},
                        {"Rap Doubles Dark", {{"dblhc", 6000}}},
                        {"Rap Doubles Gritty", {{"vchar_1", -2}, {"vchar_2", -2}, {"dblhcr", 30}}},
                        {"Rap Doubles Loose", {{"dblrnd", 12}}},
                        {"Rap Doubles Stack Four", {{"von_3", 1}, {"von_4", 1}, {"vdel_3", 14}, {"vdel_4", 18}}},
                        {"Rap Doubles Quick", {{"vdel_1", 4}, {"vdel_2", 6}}},
                        {"Rap Doubles Low Shadow", {{"vchar_2", -4}}}}));
  lib.push_back(family("DETUNED WIDE", "Detuned Wide", pair(42, -4, 90, 14, 18),
                       {{"Detuned Wide Subtle", {{"vdet_1", -10}, {"vdet_2", 10}}},
                        {"Detuned Wide Heavy", {{"vdet_1", -35}, {"vdet_2", 35}}},
                        {"Detuned Wide Quad", {{"von_3", 1}, {"von_4", 1}, {"vdet_3", -28}, {"vdet_4", 28}}},
                        {"Detuned Wide Wobble", {{"vdep_1", 60}, {"vdep_2", 60}}},
                        {"Detuned Wide Dark", {{"dblhc", 6500}}},
                        {"Detuned Wide Bright", {{"vchar_1", 2}, {"vchar_2", 2}}},
                        {"Detuned Wide Loud", {{"dbl", 60}}},
                        {"Detuned Wide Late", {{"vdel_1", 30}, {"vdel_2", 40}}},
                        {"Detuned Wide Extra", {{"wddb", 220}}},
                        {"Detuned Wide Uneven", {{"vdet_1", -8}, {"vdet_2", 24}}}}));
  // Voice 1 carries the octave here and voice 2 in the next family. Variations of the octave voice
  // must therefore use suffix 1 in this family and suffix 2 in the other.
  lib.push_back(family("OCTAVE UNDER", "Octave Under", octave(pair(35, -6, 50, 10, 5), 1, -1),
                       {{"Octave Under Both Sides", {{"voct_2", -1}}},
                        {"Two Octaves Under", {{"voct_1", -2}}},
                        {"Octave Under Quiet", {{"vgain_1", -14}}},
                        {"Octave Under Loud", {{"vgain_1", -2}}},
                        {"Octave Under Centre", {{"vpan_1", 0}}},
                        {"Octave Under Dark", {{"vchar_1", -3}}},
                        {"Octave Under Growl", {{"vchar_1", -5}, {"dbl", 45}}},
                        {"Octave Under Wide", {{"vpan_1", -100}}},
                        {"Octave Under Late", {{"vdel_1", 30}}},
                        {"Octave Under Smooth", {{"dblhc", 5000}}}}));
  lib.push_back(family("OCTAVE OVER", "Octave Over", octave(pair(32, -8, 50, 10, 5), 2, 1),
                       {{"Octave Over Both Sides", {{"voct_1", 1}}},
                        {"Two Octaves Over", {{"voct_2", 2}}},
                        {"Octave Over Faint", {{"vgain_2", -16}}},
                        {"Octave Over Present", {{"vgain_2", -4}}},
                        {"Octave Over Centre", {{"vpan_2", 0}}},
                        {"Octave Over Airy", {{"vchar_2", 3}}},
                        {"Octave Over Soft Top", {{"dblhc", 8000}}},
                        {"Octave Over Wide", {{"vpan_2", 100}}},
                        {"Octave Over Late", {{"vdel_2", 35}}},
                        {"Octave Over Shimmer", {{"vdep_2", 50}, {"vrate_2", 0.8f}}}}));
  // Two variations reverse the usual order of inner and outer voices: Faint drops the close pair
  // to -22, below the outer -20, and Late moves it to 45 and 60, behind the outer 40 and 48.
  lib.push_back(family("GHOST DOUBLES", "Ghost Doubles", quad(30, -16, 80, 22, 10, -20, 60, 40, 16),
                       {{"Ghost Doubles Faint", {{"vgain_1", -22}, {"vgain_2", -22}}},
                        {"Ghost Doubles Dark", {{"dblhc", 5000}}},
                        {"Ghost Doubles Airy", {{"dbllc", 600}, {"vchar_1", 3}, {"vchar_2", 3}}},
                        {"Ghost Doubles Behind", {{"vback_3", 1}, {"vback_4", 1}}},
                        {"Ghost Doubles Late", {{"vdel_1", 45}, {"vdel_2", 60}}},
                        {"Ghost Doubles Wide", {{"wddb", 220}}},
                        {"Ghost Doubles Drift", {{"dmotion", 8}, {"dmrate", 3}, {"dmsize", 60}}},
                        {"Ghost Doubles Whisper", {{"vchar_1", 4}, {"vchar_2", 4}, {"dblhc", 9000}}},
                        {"Ghost Doubles Low", {{"voct_3", -1}}},
                        {"Ghost Doubles High", {{"voct_4", 1}}}}));
  lib.push_back(family("CHOIR THICKENER", "Choir Thickener",
                       with(quad(55, -4, 85, 14, 12, -6, 60, 30, 18), {{"dblrnd", 20}}),
                       {{"Choir Thickener Small", {{"dbl", 35}}},
                        {"Choir Thickener Big", {{"dbl", 70}}},
                        {"Choir Thickener Loose", {{"dblrnd", 40}}},
                        {"Choir Thickener Warm", {{"dblhc", 7000}}},
                        {"Choir Thickener Bright", {{"vchar_3", 2.5f}, {"vchar_4", 2.5f}}},
                        {"Choir Thickener Wide", {{"wddb", 220}}},
                        {"Choir Thickener Hall", {{"droom", 4}, {"drsize", 30}}},
                        {"Choir Thickener Octaves", {{"voct_3", -1}, {"voct_4", 1}}},
                        {"Choir Thickener Drift", {{"vdep_3", 60}, {"vdep_4", 60}}},
                        {"Choir Thickener Tight", {{"dblrnd", 8}}}}));
  return lib;
}

}  // namespace kavo::section_presets
