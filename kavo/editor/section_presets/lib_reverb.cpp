/*
 * Builds the reverb presets as named groups of named key/value lists. Most sounds start as a
 * positional Space, which verb() turns into the main reverb's nine keys; layer() can then add a
 * second and third reverb under their own key prefixes, and with() applies changes for settings
 * that differ or that Space has no field for. Genre presets instead compute their Space from
 * traits in genre_space(). build_reverb_presets() is the single entry point outside the unnamed
 * namespace and collects the groups one after another. The helpers work on copies, so a base can
 * be reused for many presets.
 */
#include <array>

#include "kavo/editor/section_presets/preset_rows.h"

namespace kavo::section_presets {

namespace {

using namespace rows;

// Reverb types in the order of the type list.
enum Type : int {
  // These numbers are written into presets as "revk", "rbk" and "rck", so the position of a type
  // is data. Inserting one in the middle would shift every type after it and also break the
  // literal 9 in "Just Air", which has to stay equal to kAmbience.
  kPlate = 0,
  kHall,
  kRoom,
  kChamber,
  kChurch,
  kForest,
  kSpring,
  kVintage,
  kGated,
  kAmbience,
  kArena,
  kTile,
  kCave,
  kBloom,
  kBooth,
  kDarkPlate,
};

// Filled by position throughout, and everything after the type is a float, so swapping two fields
// still compiles and quietly changes every sound. Seven values are enough; the eighth is ducking
// and the ninth width. A row that wants its own width must therefore spell out ducking first,
// which is why many rows carry a 0 before the last number.
struct Space {
  int type;
  float amount;
  float size;
  float pre;
  float damp;
  // The high cut comes before the low cut here, while Layer has them the other way round. A row
  // copied from one struct to the other needs its two cuts swapped.
  float high_cut;
  float low_cut;
  float duck = 0;
  float width = 100;
};

// Writes all nine keys each time, including the default ducking of 0 and width of 100, so a preset
// states these settings outright. Keys such as "shim", "revrev", "freeze" or "ducksc" are not
// among them and have to be added by the caller.
Values verb(const Space& s) {
  return {{"revk", static_cast<float>(s.type)},
          {"rev", s.amount},
          {"rsize", s.size},
          {"rpre", s.pre},
          {"rdamp", s.damp},
          {"revhc", s.high_cut},
          {"revlc", s.low_cut},
          {"revduck", s.duck},
          {"revwid", s.width}};
}

// A second or third layer, with its own type, level, size, pre-delay, damping and cuts.
struct Layer {
  // Also filled by position: the first five values are required, and the cuts, width, ducking,
  // shimmer and reverse follow in that order. Reaching a late field means giving all earlier ones:
  // {kHall, 45, 70, 20, 45, 300, 10000, 140, 0, 0, 60} passes two zeros for ducking and shimmer
  // just to set reverse to 60.
  int type;
  float level;
  float size;
  float pre;
  float damp;
  // With five values given, a layer keeps the range from 200 to 12000, full level of neither
  // shimmer nor reverse, no ducking and a width of 100.
  float low_cut = 200;
  float high_cut = 12000;
  float width = 100;
  float duck = 0;
  float shimmer = 0;
  float reverse = 0;
};

// Takes the values by copy and returns the extended copy, so the caller's base stays as it was.
// Calls are nested to get both layers, one with 'b' and one with 'c'; using the same letter twice
// would address the same keys again. Any letter other than 'b' selects the "rc" prefix.
Values layer(Values v, char which, const Layer& l) {
  const std::string p = which == 'b' ? "rb" : "rc";
  // Each key is the prefix plus a short suffix. For 'b' with {kHall, 45, 75, 40, 40} this gives
  // "rb_on" 1, "rbk" 1, "rbl" 45, "rbs" 75, "rbp" 40 and "rbd" 40, then the defaults.
  // three_layer() spells out such keys by hand, so a renamed suffix must be changed there too.
  put(v, p + "_on", 1);
  put(v, p + "k", static_cast<float>(l.type));
  put(v, p + "l", l.level);
  put(v, p + "s", l.size);
  put(v, p + "p", l.pre);
  put(v, p + "d", l.damp);
  put(v, p + "lc", l.low_cut);
  put(v, p + "hc", l.high_cut);
  put(v, p + "w", l.width);
  put(v, p + "du", l.duck);
  put(v, p + "sh", l.shimmer);
  put(v, p + "rv", l.reverse);
  return v;
}

// The seven ways every "NEW" type is offered after its base sound.
const std::array<Changes, 7>& new_type_turns() {
  // Built once on first use and then shared by reference. The order is a contract with the name
  // lists: small, large, dark, bright, ducked, wide, late. The same numbers are used for every
  // type, whatever its base settings are.
  static const std::array<Changes, 7> turns{{
      {{"rsize", 25}, {"rev", 14}},
      {{"rsize", 85}, {"rdamp", 35}},
      {{"revhc", 5000}, {"rdamp", 75}},
      {{"revhc", 16000}, {"rdamp", 20}},
      {{"revduck", 55}},
      {{"revwid", 180}},
      {{"rpre", 70}},
  }};
  return turns;
}

// Yields eight presets: the base under names[0], then one for each turn. Names are matched by
// position only. A list with fewer than eight still compiles and leaves the last presets with
// empty names, while a longer one is rejected by the compiler.
SectionPresetGroup new_type(std::string title, const Space& base, const std::array<std::string_view, 8>& names) {
  SectionPresetGroup g{std::move(title), {}};
  g.presets.push_back({std::string(names[0]), verb(base)});
  // Turn i takes names[i + 1] because slot 0 belongs to the base; i = 4, the ducking turn, picks
  // "Ducked Arena" from the arena list. The bound of 7 has to move together with the turns array
  // and the size of the names array.
  for (std::size_t i = 0; i < 7; ++i)
    g.presets.push_back({std::string(names[i + 1]), with(verb(base), new_type_turns()[i])});
  return g;
}

SectionPresetGroup ambience() {
  // This space still shapes the seven turned presets, even though the base preset made from it is
  // replaced below.
  SectionPresetGroup g = new_type("NEW · AMBIENCE", {kAmbience, 18, 35, 5, 45, 11000, 250},
                                  {"", "Close Ambience", "Open Ambience", "Muted Ambience", "Glass Ambience",
                                   "Ducked Ambience", "Wide Ambience", "Ambience Gap"});
  // Replaces the base preset, which new_type() always puts first. It is written key by key because
  // it also switches both extra layers off with "rb_on" and "rc_on" at 0, something verb() does
  // not do. Type 9 is kAmbience.
  g.presets.front() = {"Just Air",
                       {{"revk", 9},
                        {"rev", 22},
                        {"rsize", 30},
                        {"rpre", 0},
                        {"rdamp", 40},
                        {"revhc", 12000},
                        {"revlc", 300},
                        {"revduck", 0},
                        {"revwid", 100},
                        {"rb_on", 0},
                        {"rc_on", 0}}};
  return g;
}

// Here the layers use their late fields. "Plate Over Hall Split" reads as level 50, size 75,
// pre-delay 45, damping 40, cuts 400 and 8000, width 160, ducking 30. In "Dark Low Bloom Bright
// Top" the dark plate covers 150 to 4000 and the ambience 2000 to 16000, so the two overlap
// between 2000 and 4000.
SectionPresetGroup layered_v044() {
  // The three bases are shared by several rows, so a change to one number here moves every preset
  // built on it.
  const Values plate = verb({kPlate, 20, 45, 20, 45, 12000, 250});
  const Values hall = verb({kHall, 18, 70, 35, 40, 11000, 250, 20, 120});
  const Values room = verb({kRoom, 18, 30, 8, 50, 10000, 200});
  return {
      "LAYERED REVERBS (v0.44) · B and C with their own cuts, width, ducking, shimmer, reverse",
      {{"Plate Over Hall Split", layer(plate, 'b', {kHall, 50, 75, 45, 40, 400, 8000, 160, 30})},
       {"Room Body Hall Tail",
        layer(layer(room, 'b', {kHall, 45, 80, 60, 45, 300, 9000, 180}), 'c', {kPlate, 30, 40, 10, 35, 600, 14000})},
       {"Shimmer Halo Layer", layer(hall, 'b', {kBloom, 40, 85, 40, 30, 800, 16000, 200, 20, 45})},
       {"Reverse Swell Layer", layer(plate, 'b', {kHall, 45, 70, 20, 45, 300, 10000, 140, 0, 0, 60})},
       {"Ducked Wide Wash", layer(hall, 'b', {kArena, 50, 80, 50, 40, 350, 9000, 220, 70})},
       {"Dark Low Bloom Bright Top", layer(layer(plate, 'b', {kDarkPlate, 45, 60, 20, 70, 150, 4000}), 'c',
                                           {kAmbience, 35, 30, 0, 20, 2000, 16000, 160})},
       {"Three Rooms Deep",
        layer(layer(room, 'b', {kChamber, 45, 50, 20, 50, 250, 9000}), 'c', {kChurch, 35, 85, 60, 45, 400, 7000, 180})},
       {"Narrow Plate Wide Cave", layer(with(plate, {{"revwid", 60}}), 'b', {kCave, 40, 80, 50, 55, 300, 7000, 240})}}};
}

SectionPresetGroup freeze_pads() {
  // The 0 is the ducking value, given only so that the width of 160 can follow. All five presets
  // set "freeze" to 1 on this pad and most add one more key; the drone also lowers the high cut
  // from 11000 to 3500 and raises damping from 35 to 75.
  const Values pad = verb({kHall, 28, 90, 20, 35, 11000, 300, 0, 160});
  return {"FREEZE & PADS",
          {{"Frozen Pad", with(pad, {{"freeze", 1}})},
           {"Freeze On Last Note", with(pad, {{"freeze", 1}, {"frzvoc", 1}})},
           {"Freeze On The Beat", with(pad, {{"freeze", 1}, {"frzbt", 1}})},
           {"Shimmer Pad Hold", with(pad, {{"freeze", 1}, {"shim", 45}})},
           {"Dark Drone Pad", with(pad, {{"freeze", 1}, {"revhc", 3500}, {"rdamp", 75}})}}};
}

// Two kinds of change meet here: the amount in "revduck", which replaces the base's ducking, and
// the switches "ducksc", "duckboth" and "duckoff", which Space cannot express. "Breathing Hall"
// changes the amount alone, from 45 to 70. In the layered rows each layer has its own ducking
// value, such as 40 on the main plate and 70 on the hall beneath it.
SectionPresetGroup beat_aware() {
  const Values hall = verb({kHall, 22, 65, 30, 40, 11000, 250, 45, 130});
  const Values plate = verb({kPlate, 20, 45, 20, 45, 12000, 250, 40});
  return {"BEAT-AWARE & LAYERED",
          {{"Ducks Under The Beat", with(hall, {{"ducksc", 1}, {"revduck", 60}})},
           {"Ducks Under Voice & Beat", with(hall, {{"duckboth", 1}, {"revduck", 55}})},
           {"Pumping Plate", with(plate, {{"ducksc", 1}, {"revduck", 80}})},
           {"Breathing Hall", with(hall, {{"revduck", 70}})},
           {"Beat Gap Bloom", with(verb({kBloom, 26, 80, 40, 35, 13000, 300, 65, 150}), {{"ducksc", 1}})},
           {"Layered Duck Plate + Hall",
            with(layer(plate, 'b', {kHall, 45, 75, 40, 40, 300, 9000, 160, 70}), {{"ducksc", 1}})},
           {"Layered Duck Room + Church",
            layer(verb({kRoom, 18, 30, 8, 50, 10000, 200, 30}), 'b', {kChurch, 40, 85, 60, 45, 350, 8000, 180, 75})},
           {"Dry Verse Wet Gaps", with(hall, {{"revduck", 90}, {"rev", 30}})},
           {"Sidechain Space Only", with(hall, {{"ducksc", 1}, {"duckoff", 1}})},
           {"Club Ducked Arena", with(verb({kArena, 24, 80, 35, 40, 10000, 350, 60, 170}), {{"duckboth", 1}})}}};
}

// The same vocal plate stands in the toolkit and among the plates.
Values vocal_plate() { return verb({kPlate, 20, 45, 25, 45, 12000, 250, 20, 110}); }

// vocal_plate() also feeds the plates group and three of the placed presets, so tuning it changes
// all of them. The "LEAD VOCAL PLATE" family has its own numbers, with ducking at 25 instead of
// 20, and does not follow.
SectionPresetGroup pro_toolkit() {
  return {"PRO TOOLKIT",
          {{"Vocal Plate", vocal_plate()},
           {"Lead Hall", verb({kHall, 18, 65, 35, 40, 11000, 250, 30, 120})},
           {"Short Room Glue", verb({kRoom, 14, 25, 5, 50, 9000, 200})},
           {"Ducked Ballad Hall", verb({kHall, 24, 75, 40, 40, 10000, 250, 60, 130})},
           {"Backing Chamber", verb({kChamber, 22, 50, 15, 50, 9000, 300, 0, 150})},
           {"Rap Booth Touch", verb({kBooth, 10, 15, 0, 55, 9000, 250})},
           {"Bright Pop Plate", verb({kPlate, 22, 50, 30, 25, 15000, 300, 35, 120})},
           {"Warm Dark Plate", verb({kDarkPlate, 20, 50, 20, 60, 7000, 200, 20})},
           {"Ad-Lib Wash", verb({kHall, 35, 85, 20, 40, 10000, 350, 0, 180})},
           {"Invisible Ambience", verb({kAmbience, 12, 25, 0, 45, 12000, 250})}}};
}

SectionPresetGroup plates() {
  return {"PLATES",
          {{"Vocal Plate", vocal_plate()},
           {"Silver Plate", verb({kPlate, 22, 55, 30, 20, 16000, 300, 20, 120})},
           {"Short Thin Plate", verb({kPlate, 16, 25, 10, 40, 12000, 400})},
           {"Long Ballad Plate", verb({kPlate, 24, 80, 40, 40, 11000, 250, 40, 130})},
           {"Velvet Dark Plate", verb({kDarkPlate, 22, 60, 25, 65, 6500, 200, 25})}}};
}

// All four stop at the low cut, so they get no ducking and a width of 100; sizes stay between 20
// and 45.
SectionPresetGroup rooms() {
  return {"ROOMS",
          {{"Live Room", verb({kRoom, 18, 40, 10, 45, 10000, 200})},
           {"Small Studio Room", verb({kRoom, 14, 20, 5, 55, 9000, 200})},
           {"Wood Chamber", verb({kChamber, 20, 45, 15, 55, 8500, 250})},
           {"Bathroom Tiles", verb({kTile, 22, 30, 5, 20, 13000, 300})}}};
}

// Each row gives all nine values: sizes of 90 and up, widths of 150 to 180, and some ducking so
// that the long tails give way.
SectionPresetGroup big_spaces() {
  return {"BIG SPACES",
          {{"Stadium Night", verb({kArena, 26, 90, 50, 40, 10000, 350, 35, 180})},
           {"Cathedral", verb({kChurch, 30, 95, 45, 45, 8000, 300, 20, 160})},
           {"Endless Hall", verb({kHall, 30, 100, 40, 35, 11000, 300, 30, 170})},
           {"Mountain Cave", verb({kCave, 28, 90, 60, 55, 7000, 250, 20, 150})}}};
}

// Forest, canyon and old rack pass 0 for ducking only to reach the width; the spring and the
// chamber keep both defaults.
SectionPresetGroup nature_vintage() {
  return {"NATURE & VINTAGE",
          {{"Forest Clearing", verb({kForest, 20, 60, 30, 35, 13000, 300, 0, 150})},
           {"Canyon Echo Space", verb({kCave, 24, 85, 80, 45, 9000, 300, 0, 160})},
           {"Surf Spring", verb({kSpring, 24, 40, 5, 30, 8000, 400})},
           {"Old Rack Digital", verb({kVintage, 22, 60, 20, 45, 9000, 300, 0, 130})},
           {"Tape Era Chamber", verb({kChamber, 22, 45, 15, 65, 7000, 300})}}};
}

// The bases share their names with those in layered_v044() but not their numbers, for example a
// plate of amount 18 and size 40 against 20 and 45. Merging them would change the presets of one
// group.
SectionPresetGroup layered_multi() {
  const Values plate = verb({kPlate, 18, 40, 20, 45, 12000, 250});
  const Values room = verb({kRoom, 16, 30, 5, 50, 10000, 200});
  const Values hall = verb({kHall, 18, 70, 30, 40, 11000, 250, 20, 130});
  // Most layers here give just five values and so rely on Layer's default cuts and width. The
  // three-reverb row nests two calls: the inner one adds the chamber as 'b', the outer one the
  // hall as 'c'.
  return {
      "LAYERED (MULTIPLE REVERBS)",
      {{"Plate + Hall", layer(plate, 'b', {kHall, 45, 75, 40, 40})},
       {"Room + Plate", layer(room, 'b', {kPlate, 45, 45, 20, 40})},
       {"Room + Hall", layer(room, 'b', {kHall, 40, 80, 50, 45})},
       {"Plate + Chamber + Hall", layer(layer(plate, 'b', {kChamber, 40, 50, 15, 50}), 'c', {kHall, 30, 85, 50, 40})},
       {"Booth + Arena",
        layer(verb({kBooth, 14, 15, 0, 55, 9000, 250}), 'b', {kArena, 35, 85, 60, 40, 350, 9000, 180})},
       {"Hall + Shimmer Bloom", layer(hall, 'b', {kBloom, 35, 90, 40, 30, 800, 16000, 200, 0, 40})},
       {"Spring + Plate", layer(verb({kSpring, 18, 40, 5, 35, 8000, 350}), 'b', {kPlate, 40, 50, 25, 40})},
       {"Ambience + Church", layer(verb({kAmbience, 14, 30, 0, 45, 12000, 250}), 'b', {kChurch, 35, 90, 50, 45})},
       {"Dark Plate + Cave", layer(verb({kDarkPlate, 18, 50, 20, 60, 7000, 200}), 'b', {kCave, 35, 85, 60, 55})}}};
}

// "revrev" and "shim" go through with() because Space has no reverse or shimmer field. "Telephone
// Spring" gets its thin tone from the cuts alone, which leave only 600 to 3500.
SectionPresetGroup eighties() {
  return {"80s & SPECIAL",
          {{"Gated Snare Verb", verb({kGated, 26, 50, 0, 30, 11000, 300})},
           {"Power Ballad Hall", verb({kHall, 28, 85, 40, 35, 12000, 250, 20, 170})},
           {"Digital Shine", verb({kVintage, 24, 65, 25, 25, 14000, 300, 0, 150})},
           {"Reverse Lead-In", with(verb({kHall, 24, 70, 10, 40, 11000, 300}), {{"revrev", 70}})},
           {"Octave Shimmer", with(verb({kBloom, 26, 85, 40, 30, 14000, 400, 0, 170}), {{"shim", 60}})},
           {"Telephone Spring", verb({kSpring, 24, 35, 0, 40, 3500, 600})}}};
}

// Twelve types in five sizes and colours each.
SectionPresetGroup catalogue() {
  // Pairs a type with the word used in preset names, which can differ from the enum name: kVintage
  // appears as "Digital".
  struct T {
    int type;
    std::string_view name;
  };
  // The size is fixed at 12 and must grow with the list. If it were larger than the number of
  // rows, the spare entries would be zero-filled, and type 0 is kPlate with an empty name. The
  // gated, tile, booth and dark plate types are not listed.
  constexpr std::array<T, 12> kTypes{{{kPlate, "Plate"},
                                      {kHall, "Hall"},
                                      {kRoom, "Room"},
                                      {kChamber, "Chamber"},
                                      {kChurch, "Church"},
                                      {kForest, "Forest"},
                                      {kSpring, "Spring"},
                                      {kVintage, "Digital"},
                                      {kAmbience, "Ambience"},
                                      {kArena, "Arena"},
                                      {kCave, "Cave"},
                                      {kBloom, "Bloom"}}};
  SectionPresetGroup g{"CATALOGUE · REVERB (1000 EFFECTS)", {}};
  // Adds five presets for one type before moving to the next, 60 in all. Only the type number
  // changes between types, so the five settings must suit all twelve.
  for (const T& t : kTypes) {
    // A std::string is needed because the names below are joined with +, which a string literal
    // and a string_view do not offer in common C++ standards.
    const std::string n(t.name);
    g.presets.push_back({"Snug " + n, verb({t.type, 16, 20, 5, 50, 10000, 250})});
    g.presets.push_back({"Medium " + n, verb({t.type, 20, 50, 20, 45, 11000, 250})});
    g.presets.push_back({"Vast " + n, verb({t.type, 26, 90, 45, 40, 10000, 300, 20, 150})});
    g.presets.push_back({"Dusky " + n, verb({t.type, 22, 60, 25, 75, 5000, 200})});
    g.presets.push_back({"Glassy " + n, verb({t.type, 20, 55, 30, 15, 16000, 400, 0, 130})});
  }
  return g;
}

// A genre's space: the type from how much room and width it wants, size and amount from its
// space, the top end from its brightness, ducking from how dense it is.
SectionPresetDef genre_space(const GenreTraits& t) {
  // Type and noun must be set together, since the noun ends up in the preset's name. Every branch
  // below overwrites both starting values.
  int type = kPlate;
  std::string_view noun = "Plate";
  // Space picks one of four bands and a second trait picks between two types inside it. The limits
  // are strict, so a space of exactly 0.3 already lands in the plate band, and a bright of 0.5
  // there gives "Plate" rather than "Dark Plate".
  if (t.space < 0.3f) {
    type = t.squash >= 0.7f ? kBooth : kRoom;
    noun = t.squash >= 0.7f ? "Booth" : "Room";
  } else if (t.space < 0.5f) {
    type = t.bright >= 0.5f ? kPlate : kDarkPlate;
    noun = t.bright >= 0.5f ? "Plate" : "Dark Plate";
  } else if (t.space < 0.7f) {
    type = t.width >= 0.6f ? kHall : kChamber;
    noun = t.width >= 0.6f ? "Hall" : "Chamber";
  } else {
    // kHall can be chosen in this band and in the one before; the noun "Big Hall" keeps the two
    // apart by name.
    type = t.width >= 0.8f ? kBloom : kHall;
    noun = t.width >= 0.8f ? "Bloom" : "Big Hall";
  }
  // Each pair holds the setting for a trait at 0 and at 1, and some run downwards: more squash
  // shortens the pre-delay, more brightness lowers the damping. With space 0.5, squash 0.4, bright
  // 0.6 and width 0.7 the type is a hall with amount 21, pre-delay 25, damping 43, cuts 11000 and
  // 250, ducking 22 and width 140. The order must follow Space, high cut first.
  Values v = verb({type, whole(lerp(8, 34, t.space)), whole(lerp(15, 90, t.space)), whole(lerp(35, 10, t.squash)),
                   whole(lerp(70, 25, t.bright)), hz(lerp(5000, 15000, t.bright)), hz(lerp(150, 400, t.squash)),
                   whole(lerp(0, 55, t.squash)), whole(lerp(70, 170, t.width))});
  // Only very gritty genres get this key; below 0.85 it is not written at all. The name does not
  // show the difference.
  if (t.grit >= 0.85f) put(v, "revrev", 25);
  return {std::string(t.name) + " " + std::string(noun), v};
}

SectionPresetGroup three_layer() {
  // The plate layer gives no cuts and so gets 200 and 12000, while the hall sets 350 and 9000.
  const Values base = layer(layer(verb({kRoom, 16, 30, 5, 50, 10000, 200}), 'b', {kPlate, 40, 50, 20, 45}), 'c',
                            {kHall, 30, 85, 45, 40, 350, 9000, 170});
  // A tone change has to address each reverb separately: "Three-Layer Dark" takes the high cuts
  // from 10000, 12000 and 9000 down to 6000, 5000 and 4500. "Three-Layer Church Tail" changes just
  // the type of the third layer, whose level, size and cuts were chosen for a hall.
  return family("THREE-LAYER SPACE", "Room Plate Hall", base,
                {{"Three-Layer Dark", {{"revhc", 6000}, {"rbhc", 5000}, {"rchc", 4500}}},
                 {"Three-Layer Bright", {{"revhc", 15000}, {"rbhc", 15000}, {"rchc", 14000}}},
                 {"Three-Layer Ducked", {{"revduck", 40}, {"rbdu", 60}, {"rcdu", 75}}},
                 {"Three-Layer Wide", {{"rbw", 180}, {"rcw", 250}}},
                 {"Three-Layer Shimmer Top", {{"rcsh", 50}}},
                 {"Three-Layer Reverse Tail", {{"rcrv", 55}}},
                 {"Three-Layer Church Tail", {{"rck", kChurch}}},
                 {"Three-Layer Tight", {{"rbs", 30}, {"rcs", 50}}},
                 {"Three-Layer Loud Tail", {{"rcl", 60}}},
                 {"Three-Layer Booth Start", {{"revk", kBooth}, {"rsize", 15}}}});
}

}  // namespace

// The groups are appended in the order they should stand in the library, so moving a call moves
// its group.
SectionLibrary build_reverb_presets() {
  SectionLibrary lib;
  lib.push_back(ambience());
  // Names must follow the order of new_type_turns(): "Arena Behind Glass" is the fourth name and
  // gets the third turn, a high cut of 5000 with damping 75.
  lib.push_back(new_type("NEW · ARENA", {kArena, 24, 80, 40, 40, 10000, 350, 20, 160},
                         {"Arena", "Small Arena", "Endless Arena", "Arena Behind Glass", "Arena Lights", "Ducked Arena",
                          "Arena Wall To Wall", "Arena Late Bounce"}));
  lib.push_back(new_type("NEW · TILE ROOM", {kTile, 20, 35, 5, 25, 12000, 300},
                         {"Tile Room", "Tiny Tiles", "Tiled Hallway", "Soft Tiles", "Shiny Tiles", "Ducked Tiles",
                          "Wide Tiles", "Tiles Late Slap"}));
  lib.push_back(new_type(
      "NEW · CAVE", {kCave, 24, 75, 45, 55, 8000, 250, 10, 140},
      {"Cave", "Grotto", "Deep Cavern", "Buried Cave", "Crystal Cave", "Ducked Cave", "Wide Cave", "Cave Far Wall"}));
  lib.push_back(new_type(
      "NEW · BLOOM", {kBloom, 24, 80, 30, 35, 13000, 300, 10, 150},
      {"Bloom", "Bud Bloom", "Full Bloom", "Night Bloom", "Sun Bloom", "Ducked Bloom", "Wide Bloom", "Slow Bloom"}));
  lib.push_back(new_type("NEW · VOCAL BOOTH", {kBooth, 12, 15, 0, 55, 9000, 250},
                         {"Vocal Booth", "Closet Booth", "Big Booth", "Padded Booth", "Bright Booth", "Ducked Booth",
                          "Wide Booth", "Booth Slap Gap"}));
  lib.push_back(new_type("NEW · DARK PLATE", {kDarkPlate, 20, 55, 20, 60, 7000, 200},
                         {"Dark Plate", "Short Dark Plate", "Long Dark Plate", "Midnight Plate", "Dark Plate Sheen",
                          "Ducked Dark Plate", "Wide Dark Plate", "Dark Plate Pre-Delay"}));
  lib.push_back(layered_v044());
  lib.push_back(freeze_pads());
  lib.push_back(beat_aware());
  // "pnrv" takes negative values for left and positive for right. "wdrv" is a separate key from
  // "revwid": the extra-wide preset sets both, 250 and 200, while the mono one sets "wdrv" to 0
  // and leaves the plate's "revwid" at 110.
  lib.push_back({"PLACED LEFT / RIGHT / WIDE",
                 {{"Space To The Left", with(vocal_plate(), {{"pnrv", -60}})},
                  {"Space To The Right", with(vocal_plate(), {{"pnrv", 60}})},
                  {"Extra-Wide Space", with(verb({kHall, 22, 70, 30, 40, 11000, 250, 20, 200}), {{"wdrv", 250}})},
                  {"Mono Centre Space", with(vocal_plate(), {{"wdrv", 0}})}}});
  lib.push_back(pro_toolkit());
  lib.push_back(plates());
  lib.push_back(rooms());
  lib.push_back(big_spaces());
  lib.push_back(nature_vintage());
  lib.push_back(layered_multi());
  lib.push_back(eighties());
  lib.push_back(catalogue());
  // All three genre lists go through genre_space(), so moving a threshold or range there can
  // change both names and sounds in each of these groups.
  lib.push_back(genre_group("ROCK, METAL & PUNK", genres_rock_metal(), genre_space));
  lib.push_back(genre_group("K-POP & K-TRAP", genres_kpop(), genre_space));
  lib.push_back(genre_group("GENRES A-Z", genres_a_z(), genre_space));

  // In this and the following families a turn lists only what differs from the base, so its effect
  // has to be read against the base's numbers.
  lib.push_back(family("LEAD VOCAL PLATE", "Lead Vocal Plate", verb({kPlate, 20, 45, 25, 45, 12000, 250, 25, 110}),
                       {{"Lead Plate Short", {{"rsize", 25}}},
                        {"Lead Plate Long", {{"rsize", 75}}},
                        {"Lead Plate Dark", {{"revhc", 6000}, {"rdamp", 65}}},
                        {"Lead Plate Airy", {{"revhc", 16000}, {"rdamp", 20}}},
                        {"Lead Plate Ducked", {{"revduck", 60}}},
                        {"Lead Plate Pre-Delay", {{"rpre", 60}}},
                        {"Lead Plate Wide", {{"revwid", 170}}},
                        {"Lead Plate Subtle", {{"rev", 10}}},
                        {"Lead Plate Lush", {{"rev", 32}, {"rsize", 65}}},
                        {"Lead Plate Shimmer", {{"shim", 30}}}}));
  // Distance is drawn with pre-delay plus one other setting: the front row drops it from 35 to 10
  // with a smaller size, the back row raises it to 60 with more reverb.
  lib.push_back(family("GRAND CONCERT HALL", "Grand Concert Hall", verb({kHall, 24, 80, 35, 40, 11000, 250, 15, 140}),
                       {{"Hall Front Row", {{"rpre", 10}, {"rsize", 60}}},
                        {"Hall Back Row", {{"rpre", 60}, {"rev", 30}}},
                        {"Hall Balcony", {{"revhc", 7000}, {"rdamp", 60}}},
                        {"Hall Glass Roof", {{"revhc", 16000}, {"rdamp", 20}}},
                        {"Hall Ducked Lead", {{"revduck", 60}}},
                        {"Hall Wide Stage", {{"revwid", 200}}},
                        {"Hall Endless", {{"rsize", 100}}},
                        {"Hall Reverse Entry", {{"revrev", 45}}},
                        {"Hall Low-Cut Clean", {{"revlc", 500}}},
                        {"Hall Dim Lights", {{"rev", 14}}}}));
  lib.push_back(family("TIGHT ROOM", "Tight Room", verb({kRoom, 16, 25, 5, 50, 10000, 200}),
                       {{"Tight Room Dead", {{"rdamp", 80}, {"rsize", 15}}},
                        {"Tight Room Live", {{"rdamp", 25}}},
                        {"Tight Room Dark", {{"revhc", 6000}}},
                        {"Tight Room Bright", {{"revhc", 15000}}},
                        {"Tight Room Ducked", {{"revduck", 50}}},
                        {"Tight Room Wide", {{"revwid", 170}}},
                        {"Tight Room Pre-Gap", {{"rpre", 30}}},
                        {"Tight Room Loud", {{"rev", 28}}},
                        {"Tight Room Whisper", {{"rev", 8}}},
                        {"Tight Room Thin", {{"revlc", 600}}}}));
  // The base is already dark at 7500, so even the brighter "Chamber Honey" only opens up to 9500.
  lib.push_back(family("WARM CHAMBER", "Warm Chamber", verb({kChamber, 20, 50, 15, 60, 7500, 250}),
                       {{"Chamber Small Warm", {{"rsize", 30}}},
                        {"Chamber Large Warm", {{"rsize", 75}}},
                        {"Chamber Velvet", {{"revhc", 5000}, {"rdamp", 75}}},
                        {"Chamber Honey", {{"revhc", 9500}, {"rdamp", 45}}},
                        {"Chamber Ducked", {{"revduck", 55}}},
                        {"Chamber Wide", {{"revwid", 170}}},
                        {"Chamber Pre-Delay", {{"rpre", 45}}},
                        {"Chamber Soft", {{"rev", 12}}},
                        {"Chamber Full", {{"rev", 30}}},
                        {"Chamber Tape Age", {{"revhc", 6000}, {"revlc", 400}}}}));
  lib.push_back(family("BIG CHURCH", "Big Church", verb({kChurch, 28, 90, 45, 45, 8500, 300, 15, 160}),
                       {{"Church Chapel", {{"rsize", 55}}},
                        {"Church Nave", {{"rsize", 100}}},
                        {"Church Stone Dark", {{"revhc", 5500}, {"rdamp", 70}}},
                        {"Church Stained Glass", {{"revhc", 14000}, {"rdamp", 25}}},
                        {"Church Ducked Sermon", {{"revduck", 60}}},
                        {"Church Wide Aisle", {{"revwid", 220}}},
                        {"Church Far Altar", {{"rpre", 90}}},
                        {"Church Whisper", {{"rev", 14}}},
                        {"Church Choir Loft", {{"rev", 36}, {"shim", 20}}},
                        {"Church Reverse Hymn", {{"revrev", 50}}}}));
  // The base repeats the numbers of "Forest Clearing" in nature_vintage(), but as a separate copy;
  // to keep them alike, change both.
  lib.push_back(family("FOREST AIR SPACE", "Forest Air", verb({kForest, 20, 60, 30, 35, 13000, 300, 0, 150}),
                       {{"Forest Morning", {{"revhc", 16000}, {"rdamp", 20}}},
                        {"Forest Dusk", {{"revhc", 7000}, {"rdamp", 60}}},
                        {"Forest Small Glade", {{"rsize", 35}}},
                        {"Forest Deep Woods", {{"rsize", 90}}},
                        {"Forest Ducked", {{"revduck", 50}}},
                        {"Forest Wide", {{"revwid", 220}}},
                        {"Forest Far Call", {{"rpre", 80}}},
                        {"Forest Breath", {{"rev", 10}}},
                        {"Forest Canopy", {{"rev", 30}, {"shim", 15}}},
                        {"Forest Clean Floor", {{"revlc", 600}}}}));
  lib.push_back(family("SPRING TANK", "Spring Tank", verb({kSpring, 22, 40, 5, 35, 8000, 350}),
                       {{"Spring Short Coil", {{"rsize", 20}}},
                        {"Spring Long Coil", {{"rsize", 70}}},
                        {"Spring Dark Amp", {{"revhc", 4500}}},
                        {"Spring Twang", {{"revhc", 12000}, {"rdamp", 15}}},
                        {"Spring Ducked", {{"revduck", 50}}},
                        {"Spring Wide", {{"revwid", 180}}},
                        {"Spring Slap Gap", {{"rpre", 40}}},
                        {"Spring Drip", {{"rev", 34}}},
                        {"Spring Touch", {{"rev", 12}}},
                        {"Spring Thin Radio", {{"revlc", 700}, {"revhc", 5000}}}}));
  // These are the same numbers as "Old Rack Digital", again written out separately.
  lib.push_back(family("VINTAGE DIGITAL", "Vintage Digital", verb({kVintage, 22, 60, 20, 45, 9000, 300, 0, 130}),
                       {{"Digital Small Program", {{"rsize", 30}}},
                        {"Digital Big Program", {{"rsize", 90}}},
                        {"Digital Low Bit Dark", {{"revhc", 5000}}},
                        {"Digital Crystal", {{"revhc", 15000}, {"rdamp", 15}}},
                        {"Digital Ducked", {{"revduck", 55}}},
                        {"Digital Wide", {{"revwid", 200}}},
                        {"Digital Pre-Delay", {{"rpre", 60}}},
                        {"Digital Subtle", {{"rev", 12}}},
                        {"Digital Lush", {{"rev", 32}, {"shim", 15}}},
                        {"Digital Reverse", {{"revrev", 50}}}}));
  // The base matches "Gated Snare Verb" in eighties(). Its pre-delay is 0, so "Gated Late Hit"
  // creates the whole gap with its 40.
  lib.push_back(family("GATED 80S SNAP", "Gated 80s Snap", verb({kGated, 26, 50, 0, 30, 11000, 300}),
                       {{"Gated Short Snap", {{"rsize", 25}}},
                        {"Gated Long Gate", {{"rsize", 80}}},
                        {"Gated Dark", {{"revhc", 6000}}},
                        {"Gated Bright", {{"revhc", 15000}}},
                        {"Gated Ducked", {{"revduck", 50}}},
                        {"Gated Wide", {{"revwid", 200}}},
                        {"Gated Late Hit", {{"rpre", 40}}},
                        {"Gated Huge", {{"rev", 40}}},
                        {"Gated Tight Touch", {{"rev", 14}}},
                        {"Gated Reverse", {{"revrev", 60}}}}));
  lib.push_back(three_layer());
  return lib;
}

}  // namespace kavo::section_presets
