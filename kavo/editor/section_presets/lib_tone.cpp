/*
 * Builds the list of TONE preset groups. Sounds are held as Tone values, written out by hand,
 * derived by applying a Shape to a base, or computed from a genre's traits. All of them end in
 * preset(), which alone does the final rounding and clamping and turns the struct into keyed
 * values. Names and shapes are paired by position, so the order of the tables is part of the data.
 * Nothing mutable is shared, and the groups keep the order in which build_tone_presets() appends
 * them.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "kavo/editor/section_presets/genres.h"
#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

namespace {

// Saturation types as the "satk" / "satk2" lists number them.
enum Sat : int {
  // preset() writes these numbers out as floats, so changing one changes which list entry the
  // presets select.
  Warm = 0,
  Tape = 1,
  Tube = 2,
  Transistor = 3,
  Console = 4,
  SatOff = 5,
  Diode = 6,
  Overdrive = 7,
  Fuzz = 8,
  Triode = 9,
  HardClip = 10,
  Desk = 11
};

// Every TONE preset sets the whole section, so a preset never inherits a leftover exciter
// or shelf from the one before it.
struct Tone {
  // Rows name only the fields they care about and take the rest from here, so altering a default
  // alters each preset that leaves that field out.
  int satk = Warm;
  float drive = 0;
  float tilt = 0;
  float low = 0;
  float pres = 0;
  float air = 0;
  float exc = 0;
  float excf = 6000;
  float emix = 100;
  // Off is 5 here, not 0: a zeroed satk2 would select Warm as the second type.
  int satk2 = SatOff;
  float satbl = 0;
};

// Adding zero turns a rounded -0 into 0.
float tenth(float x) { return std::round(x * 10.0f) / 10.0f + 0.0f; }
// Out-of-range sums are allowed to arrive here: 2.34 becomes 2.3 and 14 becomes 12.
float db(float x) { return std::clamp(tenth(x), -12.0f, 12.0f); }
// Whole numbers only, with halves rounded away from zero: a drive of 25 scaled by 0.5 is 12.5 and
// is stored as 13.
float pct(float x) { return std::clamp(std::round(x), 0.0f, 100.0f); }

// Lists all eleven keys even when a value is at its default, which is what stops settings carrying
// over between presets. excf is the one continuous value passed through without rounding or
// clamping, so callers must supply it ready to use.
SectionPresetDef preset(std::string name, const Tone& t) {
  return {std::move(name),
          {{"satk", static_cast<float>(t.satk)},
           {"drive", pct(t.drive)},
           {"tilt", db(t.tilt)},
           {"exc", pct(t.exc)},
           {"excf", t.excf},
           {"emix", pct(t.emix)},
           {"low", db(t.low)},
           {"pres", db(t.pres)},
           {"air", db(t.air)},
           {"satk2", static_cast<float>(t.satk2)},
           {"satbl", pct(t.satbl)}}};
}

// The name is a view and owns nothing; fixed_group() copies it into a std::string, so the text
// only has to last for that call.
struct Named {
  std::string_view name;
  Tone tone;
};

SectionPresetGroup fixed_group(std::string title, std::initializer_list<Named> rows) {
  SectionPresetGroup g{std::move(title), {}};
  for (const Named& r : rows) g.presets.push_back(preset(std::string(r.name), r.tone));
  return g;
}

// A change applied to a base sound: drive scaled, shelves and exciter moved.
struct Shape {
  // The defaults make an empty Shape a no-op: drive times 1, everything else plus 0 or kept. The
  // tables below fill Shape by position, so reordering these fields would silently change their
  // meaning; {0.5f, 0, 0.5f} is drive scale, tilt, low.
  float drive_scale = 1;
  float tilt = 0;
  float low = 0;
  float pres = 0;
  float air = 0;
  float exc = 0;
  float excf = 0;  // 0 keeps the base's exciter frequency
  float emix = 0;  // 0 keeps the base's mix
};

// Takes the Tone by value, so the base stays intact for the next shape. The types and satbl are
// left alone, and nothing is limited here; preset() does that afterwards.
Tone shaped(Tone t, const Shape& s) {
  t.drive *= s.drive_scale;
  t.tilt += s.tilt;
  t.low += s.low;
  t.pres += s.pres;
  t.air += s.air;
  t.exc += s.exc;
  // Frequency and mix replace the base's value instead of adding to it. Because 0 means "keep", a
  // Shape cannot ask for a mix of 0.
  if (s.excf > 0) t.excf = s.excf;
  if (s.emix > 0) t.emix = s.emix;
  return t;
}

// The "NEW · <type>" groups: one saturation type heard nine ways.
constexpr std::array<Shape, 9> kTypeShapes{{
    {},                            // as it comes
    {0.5f, 0, 0.5f},               // gentle
    {1, 1.5f, 0, 2, 2, 10, 7000},  // bright
    {1, -2, 2, -1, -2},            // dark
    {1.7f, 0, 0, 1},               // pushed
    {1.8f, 0, 0, 0, 0, 0, 0, 45},  // parallel
    {1, 0, 0, 3, 0, 20, 5000},     // forward
    {1, -0.5f, 3, -1},             // chest
    {0.8f, 1, 0, 0, 4, 25, 9000},  // airy
}};

// Name i gets shape first_shape + i with no bounds check, so first_shape plus the number of names
// must not exceed the nine shapes.
SectionPresetGroup type_group(std::string title, int satk, float drive, std::span<const std::string_view> names,
                              std::size_t first_shape) {
  SectionPresetGroup g{std::move(title), {}};
  // The base is flat apart from type and drive, so shelves and exciter come wholly from the shape.
  // "Overdrive Bright Push" is drive 30 with tilt 1.5, pres 2, air 2 and exc 10 at 7000.
  const Tone base{.satk = satk, .drive = drive};
  for (std::size_t i = 0; i < names.size(); ++i)
    g.presets.push_back(preset(std::string(names[i]), shaped(base, kTypeShapes[first_shape + i])));
  return g;
}

// The families of eleven: a base sound, then the same ten moves on it. Every move is small
// enough that the family keeps what its title promises.
constexpr std::array<Shape, 11> kFamilyShapes{{
    {},                            // base
    {0.6f},                        // softer
    {1.4f},                        // hotter
    {1, 1, 0, 0, 1.5f},            // brighter
    {1, -1, 0, 0, -1.5f},          // darker
    {1, 0, 1.5f},                  // fuller
    {1, 0, 0, 2},                  // forward
    {1.5f, 0, 0, 0, 0, 0, 0, 50},  // parallel
    {1, 0, 0, 0, 0, 15, 10000},    // airy
    {1, 0, -1.5f},                 // slimmer
    {0.8f, 0, 0, -1},              // leaner
}};

// The names must follow the order of kFamilyShapes. Too many fail to compile, but too few leave
// empty names at the end. For a base drive of 32, softer gives 19.2, stored as 19, hotter gives
// 44.8, stored as 45, and parallel gives 48 at a mix of 50.
SectionPresetGroup family(std::string title, const Tone& base, const std::array<std::string_view, 11>& names) {
  SectionPresetGroup g{std::move(title), {}};
  for (std::size_t i = 0; i < names.size(); ++i)
    g.presets.push_back(preset(std::string(names[i]), shaped(base, kFamilyShapes[i])));
  return g;
}

// A genre's tone from its traits: grit picks the saturation type and its drive, brightness
// tilts the top, density adds weight below.
std::string_view genre_word(const GenreTraits& t) {
  // The first match wins, so grit outranks brightness: grit 0.6 with bright 0.9 is "Crunch", not
  // "Shine". The word is only a label; genre_tone() has its own thresholds, and changing one does
  // not move the other.
  if (t.grit >= 0.75f) return "Snarl";
  if (t.grit >= 0.55f) return "Crunch";
  if (t.bright >= 0.75f) return "Shine";
  if (t.bright <= 0.4f) return "Warmth";
  if (t.space >= 0.65f) return "Glow";
  if (t.squash >= 0.7f) return "Weight";
  // Reached only with grit below 0.55 and brightness between 0.4 and 0.75, since the tests above
  // have taken the rest.
  if (t.grit >= 0.3f) return "Edge";
  if (t.bright >= 0.6f) return "Sheen";
  if (t.squash <= 0.35f) return "Natural";
  return "Color";
}

Tone genre_tone(const GenreTraits& t) {
  Tone x;
  // Grit is cut into bands 0.2 wide, and a value on a boundary belongs to the upper band.
  // Brightness chooses between two types in the first four bands, squash in the last. Grit 0.5
  // with bright 0.8 gives Overdrive.
  if (t.grit < 0.2f)
    x.satk = t.bright > 0.6f ? Tape : Warm;
  else if (t.grit < 0.4f)
    x.satk = t.bright < 0.5f ? Tube : Tape;
  else if (t.grit < 0.6f)
    x.satk = t.bright < 0.5f ? Triode : Overdrive;
  else if (t.grit < 0.8f)
    x.satk = t.bright < 0.5f ? Transistor : Diode;
  else
    x.satk = t.squash > 0.85f ? HardClip : Fuzz;
  x.drive = 8 + t.grit * 55;
  // Brightness 0.5 is the neutral point for tilt and air. With grit 0.5, bright 0.8 and squash
  // 0.6, drive is 35.5 (stored as 36), tilt 1.8, low -1.2 + 0.9 = -0.3, pres 1.6, air 2.4 and exc
  // 18 at 9200.
  x.tilt = (t.bright - 0.5f) * 6;
  x.low = (0.5f - t.bright) * 4 + t.squash * 1.5f;
  x.pres = t.bright * 2 + t.grit * 2 - 1;
  x.air = (t.bright - 0.5f) * 8;
  // The max keeps genres darker than 0.5 at no exciter instead of a negative amount.
  x.exc = std::max(0.0f, t.bright - 0.5f) * 60;
  // Rounded here because preset() passes excf through as it is.
  x.excf = std::round(6000 + t.bright * 4000);
  // This threshold falls inside the 0.6 to 0.8 band, so Transistor and Diode genres occur both
  // with and without the Console blend.
  if (t.grit >= 0.7f) {
    x.emix = 80;
    x.satk2 = Console;
    x.satbl = 30;
  }
  return x;
}

// One preset per genre, in the order of the span; an empty span gives a titled group with no
// presets.
SectionPresetGroup genre_group(std::string title, std::span<const GenreTraits> genres) {
  SectionPresetGroup g{std::move(title), {}};
  for (const GenreTraits& t : genres)
    g.presets.push_back(preset(std::string(t.name) + " " + std::string(genre_word(t)), genre_tone(t)));
  return g;
}

// Two sounds stand in two groups each: as a pick in WARM / VINTAGE & COLOR and as the base
// of their family.
constexpr Tone kTapeSilk{.satk = Tape, .drive = 22, .low = 1, .air = 1.5f, .excf = 8000};
// The first family shape is empty, so the hand-placed pick and the family's first preset come out
// identical. Editing this constant moves both, plus the ten variations.
constexpr Tone kConsoleWeight{.satk = Console, .drive = 26, .low = 3, .pres = 0.5f};

}  // namespace

SectionLibrary build_tone_presets() {
  SectionLibrary lib;

  static constexpr std::array<std::string_view, 8> diode{"Diode Whisper", "Diode Glint",         "Diode Shadow",
                                                         "Diode Snarl",   "Diode Parallel Bite", "Diode Forward",
                                                         "Diode Chest",   "Diode Sheen"};
  // "Diode Edge" is written out because it carries a tilt of 1, which the plain type base does not
  // have.
  lib.push_back(
      fixed_group("NEW · DIODE",
                  {{"Diode Edge",
                    {.satk = Diode, .drive = 25, .tilt = 1, .excf = 6000, .emix = 100, .satk2 = SatOff, .satbl = 0}}}));
  // Starts at shape 1, since the row above takes the place of shape 0; eight names then use shapes
  // 1 to 8. The empty title is discarded with the temporary group. This must directly follow the
  // push above, because lib.back() has to be the diode group.
  for (const SectionPresetDef& p : type_group("", Diode, 25, diode, 1).presets) lib.back().presets.push_back(p);

  // Each position fixes the sound: the fifth name is the pushed shape, 30 × 1.7 = 51, and the
  // sixth the parallel one, drive 54 at a mix of 45.
  static constexpr std::array<std::string_view, 9> overdrive{
      "Overdrive Lead",  "Overdrive Hint", "Overdrive Bright Push",
      "Overdrive Smoke", "Overdrive Roar", "Overdrive Parallel Crunch",
      "Overdrive Cut",   "Overdrive Body", "Overdrive Air Edge"};
  static constexpr std::array<std::string_view, 9> fuzz{"Fuzz Vocal", "Fuzz Haze",  "Fuzz Buzz",
                                                        "Fuzz Murk",  "Fuzz Blown", "Fuzz Parallel Blend",
                                                        "Fuzz Bark",  "Fuzz Thick", "Fuzz Fizz"};
  static constexpr std::array<std::string_view, 9> triode{"Triode Warmth", "Triode Glow Soft", "Triode Shine",
                                                          "Triode Velvet", "Triode Push",      "Triode Parallel Heat",
                                                          "Triode Front",  "Triode Round",     "Triode Silk Top"};
  static constexpr std::array<std::string_view, 9> hard_clip{"Hard Clip Edge", "Hard Clip Trim",   "Hard Clip Bright",
                                                             "Hard Clip Dark", "Hard Clip Smash",  "Hard Clip Parallel",
                                                             "Hard Clip Cut",  "Hard Clip Weight", "Hard Clip Air"};
  static constexpr std::array<std::string_view, 9> desk{"Desk Drive",   "Desk Gentle", "Desk Bright",
                                                        "Desk Dark",    "Desk Hot",    "Desk Parallel",
                                                        "Desk Forward", "Desk Body",   "Desk Air"};
  // Starting at shape 0 makes the first name the unshaped base, and nine names use the shape table
  // up exactly.
  lib.push_back(type_group("NEW · OVERDRIVE", Overdrive, 30, overdrive, 0));
  lib.push_back(type_group("NEW · FUZZ", Fuzz, 22, fuzz, 0));
  lib.push_back(type_group("NEW · TRIODE", Triode, 28, triode, 0));
  lib.push_back(type_group("NEW · HARD CLIP", HardClip, 20, hard_clip, 0));
  lib.push_back(type_group("NEW · DESK", Desk, 35, desk, 0));

  // clang-format off
  lib.push_back(fixed_group("BLENDED SATURATION (A + B)", {
      {"Tape Into Tube",          {.satk = Tape,       .drive = 30, .low = 1, .pres = 1, .satk2 = Tube, .satbl = 50}},
      {"Warm + Console Blend",    {.satk = Warm,       .drive = 25, .low = 1.5f, .satk2 = Console, .satbl = 40}},
      {"Triode + Diode Bite",     {.satk = Triode,     .drive = 30, .pres = 2, .satk2 = Diode, .satbl = 35}},
      {"Tube + Fuzz Edge",        {.satk = Tube,       .drive = 35, .pres = 1, .satk2 = Fuzz, .satbl = 25}},
      {"Desk + Tape Glue",        {.satk = Desk,       .drive = 28, .low = 1, .air = 1, .satk2 = Tape, .satbl = 50}},
      {"Transistor + Overdrive",  {.satk = Transistor, .drive = 35, .pres = 1.5f, .satk2 = Overdrive, .satbl = 45}},
  }));
  lib.push_back(fixed_group("PRO TOOLKIT", {
      {"Subtle Warmth",        {.satk = Warm,       .drive = 12, .low = 1}},
      {"Vocal Presence Lift",  {.satk = Warm,       .drive = 5,  .pres = 3, .exc = 10, .excf = 5000}},
      {"Tape Polish",          {.satk = Tape,       .drive = 20, .low = 1, .air = 1.5f}},
      {"Tube Thickener",       {.satk = Tube,       .drive = 25, .low = 2}},
      {"Console Glue",         {.satk = Console,    .drive = 18, .low = 0.5f}},
      {"Air Exciter",          {.satk = Warm,       .drive = 5,  .air = 3, .exc = 30, .excf = 10000}},
      {"De-Mud Warm",          {.satk = Warm,       .drive = 10, .low = -3, .pres = 1}},
      {"Radio Edge",           {.satk = Transistor, .drive = 30, .tilt = 2, .pres = 3}},
      {"Smooth Dark Tone",     {.satk = Tape,       .drive = 15, .tilt = -2, .air = -2}},
      {"Parallel Grit",        {.satk = Overdrive,  .drive = 45, .emix = 35}},
  }));
  // No drive is named, so it is 0 and the shelves and exciter make the difference.
  lib.push_back(fixed_group("CLEAN", {
      {"Clean Lift",  {.satk = Warm, .pres = 1.5f, .air = 1.5f}},
      {"Clean Air",   {.satk = Warm, .air = 3, .exc = 15, .excf = 11000}},
      {"Clean Body",  {.satk = Warm, .low = 2}},
  }));
  lib.push_back(fixed_group("WARM", {
      {"Warm Blanket",   {.satk = Warm,    .drive = 25, .low = 2.5f, .air = -1}},
      {"Tape Silk",      kTapeSilk},
      {"Velvet Tube",    {.satk = Tube,    .drive = 20, .tilt = -1, .low = 2}},
      {"Honey Console",  {.satk = Console, .drive = 22, .low = 1.5f, .pres = 0.5f}},
  }));
  lib.push_back(fixed_group("GRIT", {
      {"Crunchy Edge",   {.satk = Overdrive, .drive = 45, .pres = 2}},
      {"Broken Amp",     {.satk = Fuzz,      .drive = 55, .tilt = 1}},
      {"Clipped Shout",  {.satk = HardClip,  .drive = 50, .pres = 3}},
  }));
  // Set by hand, unlike the genre groups further down, so changes to genre_tone() do not reach
  // these rows.
  lib.push_back(fixed_group("GENRES", {
      {"Pop Radio Sheen",   {.satk = Warm,      .drive = 12, .air = 3, .exc = 20, .excf = 9000}},
      {"Hip-Hop Chest",     {.satk = Console,   .drive = 25, .low = 2.5f, .pres = 1.5f}},
      {"R&B Silk Tone",     {.satk = Tape,      .drive = 15, .low = 1, .air = 2}},
      {"Rock Crunch Tone",  {.satk = Overdrive, .drive = 40, .pres = 2.5f}},
      {"Lo-Fi Murk Tone",   {.satk = Fuzz,      .drive = 30, .tilt = -4, .air = -4}},
  }));
  lib.push_back(fixed_group("VINTAGE & COLOR", {
      {"Console Weight",      kConsoleWeight},
      {"Old Radio Color",     {.satk = Transistor, .drive = 35, .tilt = 3, .low = -4, .air = -4}},
      {"Tape Machine 15ips",  {.satk = Tape,       .drive = 25, .low = 1.5f, .air = 1}},
      {"Valve Preamp",        {.satk = Triode,     .drive = 30, .low = 1, .pres = 1}},
      {"Broadcast Desk",      {.satk = Desk,       .drive = 30, .pres = 2}},
  }));
  // The first eleven rows take each type once in enum order, skipping SatOff; the remaining seven
  // are variations on types already used.
  lib.push_back(fixed_group("CATALOGUE · SATURATION (1000 EFFECTS)", {
      {"Warm Saturation",        {.satk = Warm,       .drive = 30}},
      {"Tape Saturation",        {.satk = Tape,       .drive = 35, .low = 1}},
      {"Tube Saturation",        {.satk = Tube,       .drive = 35, .pres = 1}},
      {"Transistor Crunch",      {.satk = Transistor, .drive = 45, .pres = 1.5f}},
      {"Console Color",          {.satk = Console,    .drive = 30, .low = 1}},
      {"Diode Bite",             {.satk = Diode,      .drive = 35, .tilt = 1}},
      {"Overdrive Heat",         {.satk = Overdrive,  .drive = 40}},
      {"Fuzz Smear",             {.satk = Fuzz,       .drive = 45, .tilt = -1}},
      {"Triode Thickness",       {.satk = Triode,     .drive = 35, .low = 2}},
      {"Hard Clip Loud",         {.satk = HardClip,   .drive = 40, .pres = 1}},
      {"Desk Push",              {.satk = Desk,       .drive = 40, .low = 1, .pres = 1}},
      {"Soft Parallel Warmth",   {.satk = Warm,       .drive = 50, .low = 1, .emix = 40}},
      {"Dark Tape Roll-Off",     {.satk = Tape,       .drive = 30, .tilt = -3, .air = -3}},
      {"Bright Tube Shine",      {.satk = Tube,       .drive = 25, .tilt = 2, .air = 2.5f}},
      {"Exciter Only",           {.satk = Warm,       .air = 1, .exc = 45, .excf = 7000}},
      {"Saturated Air",          {.satk = Tape,       .drive = 20, .air = 4, .exc = 30, .excf = 12000}},
      {"Low-End Saturation",     {.satk = Console,    .drive = 35, .low = 4, .air = -1}},
      {"Mid Forward Drive",      {.satk = Overdrive,  .drive = 30, .low = -1.5f, .pres = 4}},
  }));
  // clang-format on

  lib.push_back(genre_group("ROCK, METAL & PUNK", genres_rock_metal()));
  // The presets follow the genre list, so a genre added there appears here with its name and tone
  // worked out from its traits.
  lib.push_back(genre_group("K-POP & K-TRAP", genres_kpop()));
  lib.push_back(genre_group("GENRES A-Z", genres_a_z()));

  // clang-format off
  lib.push_back(family("WARM GLOW", {.satk = Warm, .drive = 20, .low = 2.5f},
      {"Warm Glow", "Soft Glow", "Hot Glow", "Golden Glow", "Ember Glow", "Fireside Glow",
       "Forward Glow", "Glow Blend", "Sunlit Glow", "Slim Glow", "Lean Glow"}));
  // The darker move cancels the base's air exactly: "Dusky Tape" has air 1.5 - 1.5 = 0 and tilt
  // -1.
  lib.push_back(family("TAPE SILK", kTapeSilk,
      {"Tape Silk", "Whisper Tape", "Hot Tape", "Shiny Tape", "Dusky Tape", "Fat Tape",
       "Tape Forward", "Tape Blend", "Tape Air", "Slim Tape", "Lean Tape"}));
  lib.push_back(family("TUBE EDGE", {.satk = Tube, .drive = 32, .pres = 2.5f},
      {"Tube Edge", "Tube Hint", "Tube Bite", "Tube Sparkle", "Tube Shadow", "Tube Chest",
       "Tube Cut", "Tube Blend", "Tube Air", "Tube Slim", "Tube Lean"}));
  // The parallel move takes this base to 67.5, stored as 68, still well inside the 100 limit.
  lib.push_back(family("TRANSISTOR GRIT", {.satk = Transistor, .drive = 45, .pres = 1.5f},
      {"Transistor Grit", "Light Grit", "Overload Grit", "Bright Grit", "Dark Grit", "Heavy Body Grit",
       "Forward Grit", "Blended Grit", "Fizz Grit", "Thin Grit", "Lean Grit"}));
  lib.push_back(family("CONSOLE WEIGHT", kConsoleWeight,
      {"Console Weight", "Console Light", "Console Hot", "Console Sheen", "Console Dusk", "Console Heavy",
       "Console Forward", "Console Blend", "Console Air", "Console Slim", "Console Lean"}));
  // The airy move adds to the exciter already there, 40 + 15 = 55, and shifts it from 8000 to
  // 10000; the other moves stay at 8000.
  lib.push_back(family("EXCITER SPARKLE", {.satk = Warm, .drive = 5, .air = 1, .exc = 40, .excf = 8000},
      {"Exciter Sparkle", "Soft Sparkle", "Hot Sparkle", "Diamond Sparkle", "Dim Sparkle", "Full Sparkle",
       "Forward Sparkle", "Sparkle Blend", "Sky Sparkle", "Thin Sparkle", "Lean Sparkle"}));
  // The base is dark enough to survive the brighter move: "Dark Not Dull" still has tilt -2 and
  // air -0.5.
  lib.push_back(family("THICK & DARK TONE", {.satk = Tube, .drive = 25, .tilt = -3, .low = 3.5f, .air = -2},
      {"Thick & Dark", "Soft Dark", "Hot Dark", "Dark Not Dull", "Midnight", "Heavy Dark",
       "Dark Forward", "Dark Blend", "Dark With Air", "Dark Lean Low", "Lean Dark"}));
  lib.push_back(family("BRIGHT POP", {.satk = Tape, .drive = 12, .tilt = 2, .pres = 1, .air = 3.5f, .exc = 15, .excf = 9000},
      {"Bright Pop", "Soft Pop Shine", "Hot Pop Shine", "Extra Bright Pop", "Warm Bright Pop", "Full Bright Pop",
       "Forward Pop", "Pop Blend", "Airy Pop", "Slim Pop", "Lean Pop"}));
  // Shapes do not touch satk2 or satbl, so all eleven keep Tube at 45. The parallel one also sets
  // emix to 50, which is separate from that blend.
  lib.push_back(family("BLENDED WARMTH", {.satk = Warm, .drive = 24, .low = 2, .satk2 = Tube, .satbl = 45},
      {"Blended Warmth", "Soft Blend Warmth", "Hot Blend Warmth", "Bright Blend Warmth", "Dark Blend Warmth",
       "Full Blend Warmth", "Forward Blend Warmth", "Parallel Blend Warmth", "Airy Blend Warmth",
       "Slim Blend Warmth", "Lean Blend Warmth"}));
  // The low cut survives the fuller move, -4 + 1.5 = -2.5, and the slimmer one deepens it to -5.5.
  lib.push_back(family("LO-MID CUT CLARITY", {.satk = Warm, .drive = 8, .low = -4, .pres = 1.5f, .air = 1},
      {"Lo-Mid Cut Clarity", "Gentle Clarity", "Driven Clarity", "Bright Clarity", "Dark Clarity",
       "Fuller Clarity", "Forward Clarity", "Parallel Clarity", "Airy Clarity", "Extra Clear", "Lean Clarity"}));
  // clang-format on

  return lib;
}

}  // namespace kavo::section_presets
