/*
 * Builds the rack presets, each a chain of ready-made modules written out as numbered key and
 * value pairs. The enum names the modules, and kModules holds the kind, knobs and mix of each at
 * the matching index. Fixed groups and genre groups both pass their slot lists to chain_values,
 * which looks the modules up, scales their mixes and adds the rack-wide settings. Genre groups
 * also repeat each recipe over a run of variants. The tables are constants, so the builder depends
 * on nothing from an earlier call.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

namespace {

// The rack presets are chains of modules: one effect kind with its six knobs (0..1, as the
// rack's own knobs read them) and the slot mix. A chain fills slots 1 upwards. Tape Stop's
// STOP and Stutter's HOLD stay at 0 in every module so no preset freezes the vocal.
// clang-format off
enum M : std::uint8_t {
  // Each name's value is its index into kModules, counting from 0, so a new module goes in the
  // same place in both lists. Presets store the looked-up numbers and not this index, so moving a
  // module in both lists together changes no preset.
  DlyEighthPP, DlyDotted, DlyQuarterDark, DlySlap, DlyTriplet, DlyDubThrow, DlyWideLR, DlySixtyFour,
  ChoLush, ChoSubtle, ChoWide80s, ChoWarble,
  FlgJet, FlgSoft,
  PhsSlow, PhsFast,
  TremEighth, TremSixteenth, TremAutoPan, TremTriplet,
  Gate16, Gate8Soft, GateTriplet, Gate64, Gate16Swing,
  Stut16, Stut32T, Stut64, StutUp,
  PitOctDown, PitOctUp, PitFifthUp, PitDetune, PitChipmunk, PitDemon,
  FormTalk, FormVowelO,
  FltPhoneBand, FltLowpassDark, FltHighpassThin, FltSweep, FltEnvUp,
  LadWarm, LadAcid,
  WahFunk,
  ShpWarm, ShpHeavy,
  PdGrit,
  CrushLofi, CrushHard,
  VinylDusty, TapeWobble, OldRecord,
  CompPunch, CompSmooth, CompWarm, CompSlam,
  OttLight, OttHeavy,
  TransPunch, TransSoft,
  PumpQuarter, PumpEighth, DuckBeat,
  StWide, StMono, StHuge,
  HaasWide,
  GainTrim,
  ResMetal, ResDrone,
  CombMetal,
  RingRobot, RingGrit, RingBell,
  FsDrift, FsAlien,
  RevSwell, RevEighth,
  TapeStopReady,
  RotSlow, RotFast,
  VocMajor, VocMinor, VocOctaves,
  GranShimmer, GranCloud, GranReverse, GranGlitch,
  // Gets the value after the last module, which makes it the length of kModules. It must stay last
  // and must not be put in a chain, because that index lies past the end of the table.
  kModuleCount
};
// clang-format on

struct Module {
  // Repeats the row's own index so that modules_in_order() can check it while compiling; lookups
  // go by position and do not read it.
  M id;
  // Written to the slot's rkk_ key. Modules may share a kind: the eight Dly rows are all 15 and
  // differ only in knobs and mix.
  std::uint8_t kind;
  // Knobs a to f, whose meaning depends on the kind. In the kind 8 and kind 23 rows the one knob
  // at 0 is the third, so a new Tape Stop or Stutter row must keep that one at 0. Division knobs
  // take a d constant, for example d8 = 10/18, about 0.5556. These steps run opposite to the
  // imager's choice indices: a quarter is 13 here and 7 there.
  std::array<float, 6> k;
  // Runs to 100, unlike the knobs, and is the value before a variant scales it. The rows range
  // from 15 to 100.
  float mix;
};

// Knobs that read both ways (feedback, drive in dB, LFO depth, pitch) are centred on 0.5; a
// width or tone knob at 0.5 leaves the sound alone, an output knob at 0.5 is 0 dB.
// Division knobs sit on the rack's 19 note values, 1/64T at 0 to 1 Bar at 1.
constexpr float d64T = 0.0f / 18, d64 = 1.0f / 18, d32T = 3.0f / 18, d32 = 4.0f / 18, d16T = 6.0f / 18, d16 = 7.0f / 18,
                d8T = 9.0f / 18, d8 = 10.0f / 18, d8D = 11.0f / 18, d4T = 12.0f / 18, d4 = 13.0f / 18, d4D = 14.0f / 18,
                d2 = 16.0f / 18;

// clang-format off
constexpr std::array<Module, kModuleCount> kModules{{
  //            kind    a      b      c      d      e      f     mix
  {DlyEighthPP,   15, {d8,    d8,    0.35f, 0.55f, 0.85f, 0.70f}, 25},
  {DlyDotted,     15, {d8D,   d8D,   0.40f, 0.50f, 0.80f, 0.70f}, 22},
  {DlyQuarterDark,15, {d4,    d4,    0.45f, 0.30f, 0.50f, 0.60f}, 20},
  {DlySlap,       15, {d32,   d16,   0.10f, 0.60f, 0.50f, 0.50f}, 18},
  {DlyTriplet,    15, {d8T,   d4T,   0.35f, 0.55f, 0.80f, 0.70f}, 25},
  {DlyDubThrow,   15, {d8D,   d4,    0.70f, 0.30f, 0.85f, 0.80f}, 35},
  {DlyWideLR,     15, {d16,   d8,    0.20f, 0.60f, 0.50f, 0.90f}, 20},
  {DlySixtyFour,  15, {d64,   d64T,  0.55f, 0.60f, 0.85f, 0.80f}, 20},
  {ChoLush,       27, {0.15f, 0.50f, 0.80f, 0.67f, 0.55f, 0.50f}, 35},
  {ChoSubtle,     27, {0.10f, 0.30f, 0.60f, 0.33f, 0.50f, 0.40f}, 20},
  {ChoWide80s,    27, {0.20f, 0.70f, 1.00f, 1.00f, 0.60f, 0.60f}, 45},
  {ChoWarble,     27, {0.35f, 0.80f, 0.60f, 0.33f, 0.35f, 0.50f}, 40},
  {FlgJet,         1, {0.19f, 0.80f, 0.87f, 0.50f, 0.50f, 0.50f}, 45},
  {FlgSoft,        1, {0.30f, 0.35f, 0.55f, 0.50f, 0.50f, 0.50f}, 20},
  {PhsSlow,       28, {0.15f, 0.60f, 0.60f, 0.50f, 0.60f, 0.50f}, 35},
  {PhsFast,       28, {0.45f, 0.70f, 0.70f, 0.75f, 0.80f, 0.55f}, 40},
  {TremEighth,    22, {d8,    0.50f, 0.30f, 0.50f, 0.50f, 0.50f}, 100},
  {TremSixteenth, 22, {d16,   0.70f, 0.00f, 1.00f, 0.50f, 0.50f}, 100},
  {TremAutoPan,   22, {d8D,   0.60f, 1.00f, 0.50f, 1.00f, 0.50f}, 100},
  {TremTriplet,   22, {d16T,  0.60f, 0.40f, 0.50f, 0.50f, 0.50f}, 100},
  {Gate16,         9, {d16,   0.50f, 0.90f, 0.30f, 0.50f, 0.50f}, 100},
  {Gate8Soft,      9, {d8,    0.60f, 0.60f, 0.50f, 0.50f, 0.50f}, 100},
  {GateTriplet,    9, {d16T,  0.50f, 0.85f, 0.30f, 0.50f, 0.50f}, 100},
  {Gate64,         9, {d64,   0.50f, 0.60f, 0.40f, 0.50f, 0.50f}, 60},
  {Gate16Swing,    9, {d16,   0.55f, 0.80f, 0.35f, 0.50f, 0.70f}, 100},
  {Stut16,        23, {d16,   0.40f, 0.00f, 0.50f, 0.50f, 0.50f}, 35},
  {Stut32T,       23, {d32T,  0.50f, 0.00f, 0.50f, 0.50f, 0.50f}, 30},
  {Stut64,        23, {d64,   0.60f, 0.00f, 0.50f, 0.50f, 0.50f}, 25},
  {StutUp,        23, {d16,   0.50f, 0.00f, 0.70f, 0.60f, 0.60f}, 35},
  {PitOctDown,    14, {0.25f, 0.50f, 0.20f, 0.50f, 0.60f, 0.00f}, 40},
  {PitOctUp,      14, {0.75f, 0.50f, 0.20f, 0.50f, 0.60f, 0.00f}, 30},
  {PitFifthUp,    14, {0.6458f,0.50f,0.30f, 0.50f, 0.70f, 0.00f}, 25},
  {PitDetune,     14, {0.50f, 0.56f, 0.60f, 0.50f, 0.80f, 0.00f}, 35},
  {PitChipmunk,   14, {0.75f, 0.52f, 0.10f, 0.40f, 0.50f, 0.00f}, 70},
  {PitDemon,      14, {0.25f, 0.42f, 0.10f, 0.30f, 0.50f, 0.00f}, 85},
  {FormTalk,      13, {0.25f, 0.60f, 0.50f, 0.70f, 0.30f, 0.50f}, 45},
  {FormVowelO,    13, {0.75f, 0.50f, 0.50f, 0.55f, 0.20f, 0.50f}, 35},
  {FltPhoneBand,  19, {0.58f, 0.35f, 0.50f, 0.50f, 0.30f, 0.50f}, 100},
  {FltLowpassDark,19, {0.75f, 0.20f, 0.00f, 0.50f, 0.30f, 0.50f}, 100},
  {FltHighpassThin,19,{0.45f, 0.25f, 1.00f, 0.50f, 0.30f, 0.50f}, 100},
  {FltSweep,      19, {0.60f, 0.55f, 0.00f, 0.75f, 0.25f, 0.50f}, 80},
  {FltEnvUp,      19, {0.50f, 0.50f, 0.25f, 0.50f, 0.30f, 0.80f}, 70},
  {LadWarm,       12, {0.72f, 0.30f, 0.40f, 0.50f, 0.30f, 0.50f}, 100},
  {LadAcid,       12, {0.55f, 0.75f, 0.60f, 0.50f, 0.30f, 0.80f}, 70},
  {WahFunk,       20, {0.70f, 0.60f, 0.60f, 0.20f, 0.30f, 0.25f}, 60},
  {ShpWarm,       17, {0.30f, 0.30f, 0.50f, 0.50f, 0.50f, 0.50f}, 60},
  {ShpHeavy,      17, {0.75f, 0.60f, 0.55f, 0.55f, 0.50f, 0.45f}, 70},
  {PdGrit,        16, {0.45f, 0.60f, 0.50f, 0.65f, 0.50f, 0.50f}, 50},
  {CrushLofi,      6, {0.35f, 0.10f, 0.40f, 0.60f, 0.50f, 0.50f}, 40},
  {CrushHard,      6, {0.70f, 0.30f, 0.50f, 0.70f, 0.50f, 0.45f}, 50},
  {VinylDusty,    32, {0.35f, 0.30f, 0.50f, 0.50f, 0.50f, 0.20f}, 60},
  {TapeWobble,    32, {0.10f, 0.60f, 0.40f, 0.50f, 0.50f, 0.15f}, 70},
  {OldRecord,     32, {0.60f, 0.40f, 0.80f, 0.50f, 0.30f, 0.30f}, 80},
  {CompPunch,     26, {0.55f, 0.30f, 0.00f, 0.50f, 0.30f, 0.50f}, 100},
  {CompSmooth,    26, {0.45f, 0.50f, 0.6667f,0.50f,0.60f, 0.50f}, 100},
  {CompWarm,      26, {0.40f, 0.55f, 1.00f, 0.55f, 0.60f, 0.50f}, 100},
  {CompSlam,      26, {0.85f, 0.25f, 0.00f, 0.35f, 0.20f, 0.45f}, 100},
  {OttLight,      25, {0.30f, 0.40f, 0.40f, 0.50f, 0.50f, 0.50f}, 60},
  {OttHeavy,      25, {0.75f, 0.30f, 0.70f, 0.50f, 0.50f, 0.45f}, 70},
  {TransPunch,    10, {0.75f, 0.40f, 0.50f, 0.50f, 0.50f, 0.50f}, 100},
  {TransSoft,     10, {0.35f, 0.60f, 0.50f, 0.50f, 0.50f, 0.50f}, 100},
  {PumpQuarter,   24, {0.30f, 0.35f, 1.00f, 0.20f, 0.50f, 0.50f}, 100},
  {PumpEighth,    24, {0.25f, 0.25f, 1.00f, 0.15f, 0.25f, 0.50f}, 100},
  {DuckBeat,      24, {0.20f, 0.30f, 0.00f, 0.20f, 0.50f, 0.50f}, 100},
  {StWide,        18, {0.75f, 0.50f, 0.30f, 0.55f, 0.50f, 0.50f}, 100},
  {StMono,        18, {0.10f, 0.50f, 0.00f, 0.50f, 0.50f, 0.50f}, 100},
  {StHuge,        18, {0.95f, 0.50f, 0.35f, 0.60f, 0.50f, 0.50f}, 100},
  {HaasWide,       5, {0.40f, 0.25f, 0.60f, 0.50f, 0.50f, 0.00f}, 50},
  {GainTrim,      21, {0.45f, 0.50f, 0.00f, 0.50f, 0.50f, 0.50f}, 100},
  {ResMetal,      11, {0.50f, 0.60f, 0.70f, 0.50f, 0.60f, 0.50f}, 30},
  {ResDrone,      11, {0.30f, 0.80f, 0.40f, 0.55f, 0.60f, 0.30f}, 25},
  {CombMetal,      4, {0.55f, 0.85f, 0.30f, 0.60f, 0.50f, 0.60f}, 35},
  {RingRobot,      2, {0.088f,0.00f, 0.00f, 0.50f, 0.50f, 0.50f}, 60},
  {RingGrit,       2, {0.15f, 0.00f, 0.00f, 0.50f, 0.50f, 0.50f}, 15},
  {RingBell,       2, {0.72f, 0.00f, 0.00f, 0.50f, 0.50f, 0.60f}, 35},
  {FsDrift,        3, {0.53f, 0.20f, 0.40f, 0.50f, 0.70f, 0.00f}, 30},
  {FsAlien,        3, {0.70f, 0.50f, 0.60f, 0.50f, 0.70f, 0.30f}, 45},
  {RevSwell,       7, {0.50f, 0.60f, 0.50f, 0.50f, 0.60f, 0.20f}, 40},
  {RevEighth,      7, {0.25f, 0.50f, 0.50f, 0.55f, 0.60f, 0.10f}, 35},
  {TapeStopReady,  8, {0.40f, 0.30f, 0.00f, 0.50f, 0.50f, 0.50f}, 100},
  {RotSlow,       29, {0.25f, 0.60f, 0.30f, 0.50f, 0.50f, 0.50f}, 50},
  {RotFast,       29, {0.80f, 0.70f, 0.40f, 0.50f, 0.50f, 0.50f}, 55},
  {VocMajor,      30, {0.50f, 0.60f, 0.50f, 0.75f, 0.50f, 0.50f}, 45},
  {VocMinor,      30, {0.50f, 0.80f, 0.40f, 0.50f, 0.50f, 0.40f}, 40},
  {VocOctaves,    30, {0.50f, 0.20f, 0.50f, 0.75f, 0.50f, 0.50f}, 35},
  {GranShimmer,   31, {0.40f, 0.30f, 1.00f, 0.60f, 0.50f, 0.80f}, 25},
  {GranCloud,     31, {0.60f, 0.60f, 0.50f, 0.80f, 0.50f, 0.90f}, 35},
  {GranReverse,   31, {0.50f, 0.20f, 0.50f, 0.60f, 0.00f, 0.70f}, 30},
  {GranGlitch,    31, {0.15f, 0.70f, 0.50f, 0.40f, 0.70f, 0.60f}, 40},
}};
// clang-format on

constexpr bool modules_in_order() {
  // A forgotten row is caught as well as a swapped one: the array would be filled up with zeroed
  // rows, and their id 0 matches only at index 0.
  for (std::size_t i = 0; i < kModules.size(); ++i)
    if (kModules[i].id != i) return false;
  return true;
}
// chain_values indexes kModules by enum value without a check of its own, so this is what ties a
// name in a chain to the right row. A mismatch stops the build instead of giving presets the wrong
// sound.
static_assert(modules_in_order(), "kModules must list every module once, in the order of M");

// Rack-wide settings a chain may change: overall mix, width and pan.
struct Stage {
  // chain_values repeats these three defaults as literals and leaves out a setting that equals
  // them. Change a default here and the matching test there has to change too.
  float rkmix = 100;
  // In percent, with 100 as the neutral value: the Mono variant sets 0 and Huge sets 210.
  float wdrk = 100;
  // Negative is left and positive is right, as the Left and Right variants show with -40 and 40.
  float pnrk = 0;
};

// Meant to live only inside the call it is written in. slots refers to an array that disappears at
// the end of that full expression and name does not own its text, so fixed_group copies both into
// the presets and a Chain must not be stored.
struct Chain {
  std::string_view name;
  std::initializer_list<M> slots;
  // Rows that leave this out get the Stage defaults and so no extra rack-wide entries. Only the
  // PLACED group fills it in.
  Stage stage{};
};

using Values = std::vector<std::pair<std::string, float>>;

// Writes the rack switch first, then the rack-wide settings that differ from their defaults, then
// nine entries for each slot: kind, on switch, six knobs and mix. Two slots with a default stage
// give 1 + 2 * 9 = 19 entries. An empty slot list leaves just the rack-wide part.
Values chain_values(std::span<const M> slots, const Stage& s, float mix_scale) {
  Values v{{"rk_on", 1}};
  // Exact float comparison works here because the settings are whole numbers written as literals,
  // not results of arithmetic. A stage of {100, 170, 0} adds only wdrk.
  if (s.rkmix != 100) v.emplace_back("rkmix", s.rkmix);
  if (s.wdrk != 100) v.emplace_back("wdrk", s.wdrk);
  if (s.pnrk != 0) v.emplace_back("pnrk", s.pnrk);
  // Indexed by the same k as Module::k, so the order of these prefixes must match the order of the
  // knob columns in kModules.
  static constexpr std::array<std::string_view, 6> knob{"rka_", "rkb_", "rkc_", "rkd_", "rke_", "rkf_"};
  // The rack keys cover six slots, so a seventh module in a list is dropped without an error.
  // Slots past the end of a shorter chain get no entries at all.
  for (std::size_t i = 0; i < slots.size() && i < 6; ++i) {
    const Module& m = kModules[slots[i]];
    // Slots count from 1 in the keys while the loop counts from 0: the first module writes rkk_1
    // and rka_1, the second rkk_2 and rka_2.
    const std::string n = std::to_string(i + 1);
    v.emplace_back("rkk_" + n, m.kind);
    v.emplace_back("rko_" + n, 1);
    for (std::size_t k = 0; k < 6; ++k) v.emplace_back(std::string(knob[k]) + n, m.k[k]);
    // Rounds to a whole number first, then limits to 5..100. ChoLush at 35 with scale 1.35 gives
    // 47.25, stored as 47; a module at 100 would give 135 and stays at 100. The floor keeps a very
    // low mix from vanishing, though the smallest pairing possible with these tables is 15 * 0.6 =
    // 9.
    v.emplace_back("rkm_" + n, std::clamp(std::round(m.mix * mix_scale), 5.0f, 100.0f));
  }
  return v;
}

// Turns each chain into one preset, in the order written. The scale of 1 passes the table's mixes
// through unchanged, since they are whole numbers within the limits chain_values applies.
SectionPresetGroup fixed_group(std::string title, std::initializer_list<Chain> chains) {
  SectionPresetGroup g{std::move(title), {}};
  for (const Chain& c : chains) {
    // chain_values takes a span, which owns nothing, so this copy only has to last for the call.
    // The returned pairs hold their own strings and floats.
    const std::vector<M> slots(c.slots);
    g.presets.push_back({std::string(c.name), chain_values(slots, c.stage, 1.0f)});
  }
  return g;
}

// The ways a genre chain is varied: the word added to its name, what it does to the slot
// mixes and to the rack's own mix, width and pan.
struct Variant {
  // Empty for the plain version of a recipe; genre_group tests for that so the name does not end
  // in a space.
  std::string_view word;
  // Applies to every slot in the chain before rounding and limiting. It cannot lift a slot that is
  // already at 100, so on the Trap "Hi-Hat Gate", where both modules are at 100, Drenched changes
  // only the rack width.
  float mix_scale;
  // Works on the rack as a whole, separately from the slots. Parallel uses both: slot mixes go up
  // by 1.2 while the rack's own mix is halved to 50.
  Stage stage;
};

// The order is a priority. A recipe that is given n presets takes the first n entries, so the
// plain version comes first and Huge needs a share of nine, Mono a share of ten. Inserting an
// entry in the middle shifts the later ones and changes which names exist in the genre groups. The
// array's length is also the most presets one recipe can produce.
constexpr std::array<Variant, 10> kVariants{{
    {"", 1.0f, {}},
    {"Wide", 1.0f, {100, 170, 0}},
    {"Soft", 0.6f, {75, 100, 0}},
    {"Drenched", 1.35f, {100, 120, 0}},
    {"Tight", 0.8f, {100, 70, 0}},
    {"Parallel", 1.2f, {50, 100, 0}},
    {"Left", 1.0f, {100, 100, -40}},
    {"Right", 1.0f, {100, 100, 40}},
    {"Huge", 1.2f, {100, 210, 0}},
    {"Mono", 0.9f, {100, 0, 0}},
}};

// Like Chain but with no stage, because the variant supplies it. The same lifetime rule holds: use
// it only during the call it is written in.
struct Recipe {
  std::string_view name;
  std::initializer_list<M> slots;
};

// A genre's chain group: its recipes in order, each followed by its variants, the
// recipes sharing the count as evenly as it divides (earlier recipes take the extra).
SectionPresetGroup genre_group(std::string title, std::string_view genre, std::size_t count,
                               std::initializer_list<Recipe> recipes) {
  SectionPresetGroup g{std::move(title), {}};
  // May be 0 for an empty list without a guard, because the divisions by r happen only inside the
  // loop over the recipes.
  const std::size_t r = recipes.size();
  std::size_t i = 0;
  for (const Recipe& rec : recipes) {
    // For Trap, 60 over 8 recipes is 7 with 4 left over, so the first four get 8 and the rest 7:
    // 32 + 28 = 60. The cap at kVariants.size() means a group can come out smaller than count;
    // eight recipes can supply at most 80.
    const std::size_t n = std::min(count / r + (i < count % r ? 1 : 0), kVariants.size());
    // One copy serves all variants of the recipe: they share the modules and differ only in name,
    // slot mix scale and stage.
    const std::vector<M> slots(rec.slots);
    for (std::size_t v = 0; v < n; ++v) {
      std::string name = std::string(genre) + " " + std::string(rec.name);
      // The variant word goes last, giving names such as "Trap Triplet Bounce Wide", so a recipe's
      // presets share a common beginning.
      if (!kVariants[v].word.empty()) name += " " + std::string(kVariants[v].word);
      g.presets.push_back({std::move(name), chain_values(slots, kVariants[v].stage, kVariants[v].mix_scale)});
    }
    ++i;
  }
  return g;
}

// Spelled out key by key instead of going through chain_values, so edits to kModules or Stage do
// not reach this preset and its numbers must be changed here.
SectionPresetDef telling_row() {
  // The second slot's 0.5556 and 0.7222 are 10/18 and 13/18 rounded, the same knob positions as d8
  // and d4, which makes its two times an eighth and a quarter.
  return {"Wide Ping-Pong Chorus",
          {{"rk_on", 1},
           {"rkk_1", 27},
           {"rka_1", 0.45f},
           {"rkb_1", 0.5f},
           {"rkc_1", 0.8f},
           {"rkd_1", 0.75f},
           {"rke_1", 0.55f},
           {"rkf_1", 0.6f},
           {"rkm_1", 40},
           {"rkk_2", 15},
           {"rka_2", 0.5556f},
           {"rkb_2", 0.7222f},
           {"rkc_2", 0.4f},
           {"rkd_2", 0.35f},
           {"rke_2", 0.9f},
           {"rkf_2", 0.8f},
           {"rkm_2", 30}}};
}

}  // namespace

// Groups keep the order they are pushed in. The fixed groups come first, then the sixteen genre
// groups, whose preset numbers come from the count passed in and not from the length of the list.
SectionLibrary build_rack_presets() {
  SectionLibrary lib;
  lib.push_back(
      fixed_group("SIX-CONTROL CHAINS (v0.44)", {
                                                    {"Dark Dub Space", {FltLowpassDark, DlyDubThrow, ChoSubtle}},
                                                    {"Tight Gated Width", {CompPunch, Gate16, StWide}},
                                                }));
  // Puts the hand-written row ahead of the two chains, making it the first preset of the whole
  // library. It has to run straight after the push, while lib.back() is still this group.
  lib.back().presets.insert(lib.back().presets.begin(), telling_row());
  // clang-format off
  lib.push_back(fixed_group("TRIPLET & 1/64 MOTION", {
      {"Triplet Gate Bounce", {CompPunch, GateTriplet, DlyTriplet}},
      {"Triplet Tremolo Drift", {TremTriplet, ChoSubtle}},
      {"Triplet Echo Ladder", {DlyTriplet, FltHighpassThin}},
      {"1/64 Buzz Gate", {Gate64, StWide}},
      {"1/64 Glitch Roll", {Stut64, CrushLofi}},
      {"1/64 Comb Echo", {DlySixtyFour, CombMetal}},
      {"Triplet Stutter Tail", {Stut32T, DlyTriplet}},
      {"Triplet Auto-Pan", {TremTriplet, HaasWide}},
      {"1/64 Robot Stream", {Gate64, RingRobot}},
      {"Triplet Roll Lift", {Stut32T, PitOctUp}},
      {"1/64 Shimmer Buzz", {DlySixtyFour, GranShimmer}},
      {"Triplet Filter Pulse", {GateTriplet, FltSweep}},
      {"1/64 Crushed Flutter", {Gate64, CrushHard, TapeWobble}},
      {"Triplet Ping Cascade", {DlyTriplet, DlyEighthPP, StWide}},
  }));
  // Left and Right use the same two modules and differ only in pan. Their first two stage numbers
  // equal the defaults, so only pnrk is written; Wide Halo in turn writes only wdrk, at 200.
  lib.push_back(fixed_group("PLACED LEFT / RIGHT / WIDE", {
      {"Placed Left Echo", {DlyEighthPP, ChoSubtle}, {100, 100, -60}},
      {"Placed Right Echo", {DlyEighthPP, ChoSubtle}, {100, 100, 60}},
      {"Placed Wide Halo", {ChoLush, HaasWide, StWide}, {100, 200, 0}},
  }));
  lib.push_back(fixed_group("MULTI-TOOL: DYNAMICS & MODULATION", {
      {"Punch + Chorus", {CompPunch, ChoLush}},
      {"Smooth + Phase", {CompSmooth, PhsSlow}},
      {"Warm + Flange", {CompWarm, FlgSoft}},
      {"Slam + Tremolo", {CompSlam, TremEighth}},
      {"OTT + Shimmer", {OttLight, GranShimmer}},
      {"Punch + Auto-Pan", {TransPunch, TremAutoPan}},
      {"Soft Attack + Rotary", {TransSoft, RotSlow}},
      {"Glue + Wide Chorus", {CompSmooth, ChoWide80s, StWide}},
      {"Heavy OTT + Phaser", {OttHeavy, PhsFast}},
      {"Pump + Chorus", {PumpQuarter, ChoSubtle}},
      {"Warm + Wah", {CompWarm, WahFunk}},
      {"Punch + Gate + Echo", {CompPunch, Gate8Soft, DlyEighthPP}},
  }));
  // Each chain holds one kind 24 module, but its slot varies: "Quarter Pump" has it second, after
  // the compressor, and "Ducked Shimmer" has it after the grains.
  lib.push_back(fixed_group("SIDECHAIN", {
      {"Quarter Pump", {CompSmooth, PumpQuarter}},
      {"Eighth Pump", {CompSmooth, PumpEighth}},
      {"Beat Duck", {DuckBeat, StWide}},
      {"Pumping Echo", {DlyQuarterDark, PumpQuarter}},
      {"Pump + Gate", {PumpEighth, Gate16}},
      {"Ducked Shimmer", {GranShimmer, DuckBeat}},
  }));
  // These fill all the slots, giving 1 + 6 * 9 = 55 entries each. There is no room to add a module
  // without taking one out, because chain_values ignores a seventh.
  lib.push_back(fixed_group("SIX-SLOT CHAINS", {
      {"Full Radio Chain", {CompPunch, FltPhoneBand, ShpWarm, DlySlap, ChoSubtle, StMono}},
      {"Polished Six", {CompSmooth, TransPunch, ChoSubtle, DlyEighthPP, OttLight, StWide}},
      {"Lo-Fi Tape Six", {FltLowpassDark, CrushLofi, TapeWobble, VinylDusty, DlyQuarterDark, ChoWarble}},
      {"Alien Six", {RingBell, FsAlien, FormTalk, DlyTriplet, GranCloud, StHuge}},
      {"Drop Build Six", {CompSlam, Gate16, FltSweep, Stut16, DlyEighthPP, StHuge}},
      {"Dream Six", {CompWarm, ChoLush, PhsSlow, RevSwell, GranShimmer, StWide}},
      {"Grit Six", {TransPunch, ShpHeavy, PdGrit, CrushHard, DlySlap, StMono}},
      {"Choir Six", {PitOctDown, PitOctUp, PitFifthUp, ChoLush, DlyQuarterDark, StHuge}},
  }));
  lib.push_back(fixed_group("RHYTHMIC", {
      {"Sixteenth Chop", {Gate16, DlyEighthPP}},
      {"Swung Gate", {Gate16Swing, ChoSubtle}},
      {"Pulse Tremolo", {TremSixteenth, StWide}},
      {"Stutter Echo", {Stut16, DlyDotted}},
  }));
  lib.push_back(fixed_group("SOUND DESIGN", {
      {"Robot Voice", {RingRobot, FltHighpassThin, DlySlap}},
      {"Alien Shift", {FsAlien, FormTalk}},
      {"Metal Room", {CombMetal, ResMetal}},
      {"Reverse Swell", {RevSwell, GranCloud}},
      {"Vocoder Choir", {VocMajor, ChoLush, StWide}},
  }));
  // A chain may be a single module: "Filter Sweep" writes ten entries, the rack switch and the
  // nine of slot 1.
  lib.push_back(fixed_group("FILTERS", {
      {"Phone Band", {FltPhoneBand, CompPunch}},
      {"Filter Sweep", {FltSweep}},
      {"Acid Ladder", {LadAcid, DlyEighthPP}},
      {"Envelope Wah", {WahFunk, ChoSubtle}},
  }));
  // The pitch knob is centred on 0.5 and the octave modules sit 0.25 away from it, so twelve
  // semitones take a quarter of the range. The fifth is seven semitones, 7/48 or about 0.1458,
  // which puts PitFifthUp at 0.6458.
  lib.push_back(fixed_group("PITCH & SPACE", {
      {"Octave Down Echo", {PitOctDown, DlyQuarterDark}},
      {"Octave Up Shimmer", {PitOctUp, GranShimmer}},
      {"Fifth Above Halo", {PitFifthUp, ChoLush}},
      {"Detune Widen", {PitDetune, StWide}},
      {"Chipmunk Throw", {PitChipmunk, DlyDubThrow}},
      {"Demon Space", {PitDemon, DlyQuarterDark, ResDrone}},
  }));
  lib.push_back(fixed_group("MULTI-EFFECT CHAINS", {
      {"Radio Slap", {FltPhoneBand, DlySlap}},
      {"Chorus Echo Wide", {ChoLush, DlyEighthPP, StWide}},
      {"Phaser Dub", {PhsSlow, DlyDubThrow}},
      {"Flange Throw", {FlgJet, DlyDotted}},
      {"Rotary Warmth", {CompWarm, RotSlow, DlyQuarterDark}},
      {"Crush Echo", {CrushLofi, DlyTriplet}},
      {"Wah Space", {WahFunk, DlyQuarterDark, ChoSubtle}},
      {"Granular Bloom", {GranCloud, ChoLush, StHuge}},
      {"Tape Age Echo", {TapeWobble, DlyDubThrow}},
      {"Bright Gate Wide", {OttLight, Gate8Soft, StWide}},
  }));
  // Modules are looked up by name wherever they appear, so retuning CrushHard in kModules changes
  // "Bit Grit" and "Digital Melt" here and also the metal and genre chains that use it.
  lib.push_back(fixed_group("GRIT & GLITCH", {
      {"Bit Grit", {CrushHard, TransPunch}},
      {"Shaped Dirt", {ShpHeavy, FltHighpassThin}},
      {"Phase Grit", {PdGrit, DlySlap}},
      {"Glitch Roll", {Stut32T, CrushLofi}},
      {"Ring Grit", {RingGrit, ShpWarm}},
      {"Broken Tape", {OldRecord, Stut16, TapeWobble}},
      {"Digital Melt", {GranGlitch, CrushHard, FsDrift}},
  }));
  lib.push_back(fixed_group("GRANULAR TIMING", {
      {"Grain Cloud", {GranCloud}},
      {"Grain Shimmer Up", {GranShimmer, DlyEighthPP}},
      {"Grain Reverse Wash", {GranReverse, ChoLush}},
      {"Grain Glitch Time", {GranGlitch, Stut16}},
  }));
  // In this group and the four after it the genre is typed into each name by hand, and each chain
  // gives exactly one preset with no variants.
  lib.push_back(fixed_group("ROCK CHAINS", {
      {"Rock Slap Grit", {TransPunch, ShpWarm, DlySlap}},
      {"Rock Arena Echo", {CompPunch, DlyQuarterDark, StWide}},
      {"Rock Jet Chorus", {CompPunch, FlgJet}},
      {"Rock Megaphone", {FltPhoneBand, ShpHeavy}},
      {"Rock Rotary Bridge", {RotFast, DlySlap}},
      {"Rock Doubled Wall", {PitDetune, ChoSubtle, StWide}},
      {"Rock Tape Throw", {ShpWarm, DlyDubThrow}},
      {"Rock Phased Verse", {CompWarm, PhsSlow}},
  }));
  lib.push_back(fixed_group("METAL CHAINS", {
      {"Metal Scream Edge", {CompSlam, ShpHeavy, FltHighpassThin}},
      {"Metal Growl Under", {PitDemon, ShpHeavy, CompSlam}},
      {"Metal Octave Wall", {PitOctDown, PitDetune, StWide}},
      {"Metal Ring Chant", {RingGrit, CombMetal, DlyQuarterDark}},
      {"Metal Breakdown Gate", {CompSlam, Gate16, StMono}},
      {"Metal Clean Echo", {CompSmooth, DlyDotted, ChoSubtle}},
      {"Metal Crush Roar", {CrushHard, PdGrit, CompSlam}},
      {"Metal Djent Pulse", {TransPunch, Gate16Swing, ShpHeavy}},
  }));
  lib.push_back(fixed_group("PUNK CHAINS", {
      {"Punk Bullhorn", {FltPhoneBand, ShpHeavy, CompSlam}},
      {"Punk Slap Shout", {CompSlam, DlySlap}},
      {"Punk Garage Fuzz", {PdGrit, ShpHeavy}},
      {"Punk Pop Double", {PitDetune, CompPunch}},
      {"Punk Tape Rattle", {OldRecord, ShpWarm, DlySlap}},
      {"Punk Gang Vocal", {PitDetune, ChoWarble, StWide}},
  }));
  lib.push_back(fixed_group("K-POP CHAINS", {
      {"K-Pop Sparkle Echo", {OttLight, DlyEighthPP, StWide}},
      {"K-Pop Hook Gate", {Gate16, ChoSubtle, StWide}},
      {"K-Pop Octave Shine", {PitOctUp, ChoLush}},
      {"K-Pop Dance Pump", {PumpEighth, DlyDotted}},
      {"K-Pop Ballad Halo", {CompSmooth, ChoLush, DlyQuarterDark}},
      {"K-Pop Chant Stack", {PitDetune, PitOctDown, StHuge}},
  }));
  lib.push_back(fixed_group("K-TRAP CHAINS", {
      {"K-Trap Triplet Echo", {CompPunch, DlyTriplet}},
      {"K-Trap Dark Phone", {FltPhoneBand, CrushLofi}},
      {"K-Trap Ad-Lib Pitch", {PitOctUp, DlyDubThrow}},
      {"K-Trap Roll", {Stut32T, StWide}},
      {"K-Trap 808 Pump", {PumpEighth, ShpWarm}},
      {"K-Trap Demon Low", {PitDemon, DlyQuarterDark}},
  }));

  // Adding a ninth recipe without raising the count would spread 60 as 7 for the first six and 6
  // for the last three, so existing presets would disappear from the end of each variant run.
  // Raise the count along with the list to avoid that.
  lib.push_back(genre_group("TRAP CHAINS", "Trap", 60, {
      {"Triplet Bounce", {CompPunch, DlyTriplet, StWide}},
      {"Dark Phone", {FltPhoneBand, CrushLofi, DlySlap}},
      {"Roll Out", {Stut32T, DlyEighthPP}},
      {"Octave Ghost", {PitOctDown, ChoSubtle, DlyQuarterDark}},
      {"808 Pump", {PumpEighth, ShpWarm}},
      {"Chorus Hook", {CompSmooth, ChoWide80s, DlyEighthPP}},
      {"Hi-Hat Gate", {Gate16, StWide}},
      {"Melodic Shimmer", {PitOctUp, GranShimmer, DlyDotted}},
  }));
  // 67 over 8 is 8 with 3 left over: the first three recipes get 9 presets and reach Huge, the
  // other five get 8 and stop at Right.
  lib.push_back(genre_group("DRILL CHAINS", "Drill", 67, {
      {"Slide Echo", {CompPunch, DlyTriplet, FltHighpassThin}},
      {"Cold Phone", {FltPhoneBand, CompSlam}},
      {"Sliding Octave", {PitOctDown, DlyDubThrow}},
      {"Dark Roll", {Stut32T, FltLowpassDark}},
      {"Grit Edge", {ShpHeavy, TransPunch}},
      {"Night Space", {FltLowpassDark, DlyQuarterDark, StWide}},
      {"Triplet Gate", {GateTriplet, CompPunch}},
      {"Ghost Chant", {PitDetune, ChoWarble, StHuge}},
  }));
  // 55 over 8 is 6 with 7 left over, so only the last recipe, "Warm Tape", gets 6 and ends at
  // Parallel; the others go on to Left.
  lib.push_back(genre_group("R&B CHAINS", "R&B", 55, {
      {"Silk Chorus", {CompSmooth, ChoLush}},
      {"Velvet Echo", {CompWarm, DlyQuarterDark, ChoSubtle}},
      {"Falsetto Halo", {PitOctUp, ChoLush, StWide}},
      {"Slow Phase", {CompSmooth, PhsSlow}},
      {"Late Night Filter", {FltLowpassDark, DlyDotted}},
      {"Run Shimmer", {GranShimmer, DlyEighthPP}},
      {"Low Double", {PitOctDown, ChoSubtle}},
      {"Warm Tape", {TapeWobble, CompWarm}},
  }));
  lib.push_back(genre_group("POP CHAINS", "Pop", 62, {
      {"Glossy Echo", {OttLight, DlyEighthPP, StWide}},
      {"Hook Chorus", {CompSmooth, ChoWide80s}},
      {"Octave Lift", {PitOctUp, ChoSubtle}},
      {"Gate Pulse", {Gate16, DlyDotted}},
      {"Radio Verse", {FltPhoneBand, DlySlap}},
      {"Bright Double", {PitDetune, StWide}},
      {"Pumping Hook", {PumpQuarter, ChoLush}},
      {"Sparkle Grains", {GranShimmer, OttLight}},
  }));
  // The largest count here: 73 over 8 is 9 with 1 left over, so "Skip Echo" gets all ten variants.
  // It is the only recipe in the library whose run reaches Mono.
  lib.push_back(genre_group("AFROBEATS CHAINS", "Afro", 73, {
      {"Skip Echo", {CompPunch, DlyDotted, StWide}},
      {"Log Drum Pump", {PumpQuarter, ShpWarm}},
      {"Swing Gate", {Gate16Swing, ChoSubtle}},
      {"Sunny Chorus", {ChoLush, DlyEighthPP}},
      {"Talking Filter", {FormTalk, DlySlap}},
      {"Auto-Pan Groove", {TremAutoPan, DlyTriplet}},
      {"Warm Tape Lead", {CompWarm, TapeWobble, DlyQuarterDark}},
      {"Chant Stack", {PitDetune, PitOctDown, StWide}},
  }));
  // "Glitch Roll" is fourth of the four recipes that get 9, so it has a Huge version: Stut64 goes
  // from 25 to 30, CrushHard from 50 to 60, and the rack width becomes 210.
  lib.push_back(genre_group("RAGE CHAINS", "Rage", 68, {
      {"Distorted Scream", {CompSlam, ShpHeavy, StWide}},
      {"Crushed Lead", {CrushHard, OttHeavy}},
      {"Octave Blast", {PitOctUp, PitOctDown, ShpHeavy}},
      {"Glitch Roll", {Stut64, CrushHard}},
      {"Synth Ring", {RingBell, ShpHeavy}},
      {"Jet Flange", {FlgJet, OttHeavy}},
      {"Phase Shred", {PhsFast, PdGrit}},
      {"Mosh Gate", {Gate16, CompSlam, StHuge}},
  }));
  // The smallest count: 49 gives "Dusty Tape" 7 presets and the others 6.
  lib.push_back(genre_group("LO-FI CHAINS", "Lo-Fi", 49, {
      {"Dusty Tape", {VinylDusty, FltLowpassDark}},
      {"Wobble Chorus", {TapeWobble, ChoWarble}},
      {"Old Record", {OldRecord, DlyQuarterDark}},
      {"Crushed Dream", {CrushLofi, ChoLush}},
      {"Phone Memory", {FltPhoneBand, VinylDusty}},
      {"Lazy Echo", {FltLowpassDark, DlyDubThrow}},
      {"Warm Shelf", {CompWarm, LadWarm}},
      {"Rainy Window", {TapeWobble, RevSwell, FltLowpassDark}},
  }));
  lib.push_back(genre_group("GOSPEL CHAINS", "Gospel", 70, {
      {"Choir Spread", {PitDetune, ChoLush, StHuge}},
      {"Organ Rotary", {RotSlow, CompWarm}},
      {"Octave Choir", {PitOctDown, PitOctUp, StWide}},
      {"Hall Echo", {CompSmooth, DlyQuarterDark}},
      {"Praise Shimmer", {GranShimmer, ChoLush}},
      {"Fifth Lift", {PitFifthUp, StWide}},
      {"Warm Lead", {CompWarm, TransSoft, DlySlap}},
      {"Vocoder Pad", {VocMajor, ChoLush}},
  }));
  // The Soft version of "Crushed Sparkle" shows both levels at work: the slot mixes 50, 70 and 100
  // become 30, 42 and 60, and the rack mix drops to 75 on top of that.
  lib.push_back(genre_group("HYPERPOP CHAINS", "Hyperpop", 63, {
      {"Chipmunk Glitch", {PitChipmunk, Stut32T}},
      {"Crushed Sparkle", {CrushHard, OttHeavy, StWide}},
      {"Formant Twist", {FormVowelO, PitOctUp}},
      {"Buzz Gate", {Gate64, RingBell}},
      {"Digital Melt", {GranGlitch, FsAlien}},
      {"Laser Flange", {FlgJet, PitChipmunk}},
      {"Roll Up", {StutUp, DlySixtyFour}},
      {"Vocoder Rush", {VocMajor, OttHeavy}},
  }));
  // Recipe names may repeat across genres, as "Triplet Bounce" does here and in Trap, because the
  // genre put in front keeps the full names apart. Within one group they must differ.
  lib.push_back(genre_group("REGGAETON CHAINS", "Reggaeton", 60, {
      {"Dembow Echo", {CompPunch, DlyDotted}},
      {"Perreo Pump", {PumpEighth, ChoSubtle}},
      {"Auto-Pan Hook", {TremAutoPan, StWide}},
      {"Radio Chant", {FltPhoneBand, PitDetune}},
      {"Night Club Filter", {FltSweep, DlyEighthPP}},
      {"Octave Coro", {PitOctUp, ChoLush}},
      {"Triplet Bounce", {DlyTriplet, GateTriplet}},
      {"Warm Lead", {CompWarm, DlySlap}},
  }));
  lib.push_back(genre_group("INDIE CHAINS", "Indie", 69, {
      {"Bedroom Chorus", {ChoWarble, DlyQuarterDark}},
      {"Garage Slap", {ShpWarm, DlySlap}},
      {"Dream Phase", {PhsSlow, ChoLush, StWide}},
      {"Tape Haze", {TapeWobble, FltLowpassDark}},
      {"Jet Bridge", {FlgJet, DlyDotted}},
      {"Rotary Daydream", {RotSlow, DlyQuarterDark}},
      {"Lo Shimmer", {GranShimmer, FltLowpassDark}},
      {"Double Take", {PitDetune, HaasWide}},
  }));
  // 64 divides evenly by 8, so each recipe gets the same eight versions, from the plain one to
  // Right.
  lib.push_back(genre_group("EDM CHAINS", "EDM", 64, {
      {"Drop Gate", {Gate16, OttHeavy, StWide}},
      {"Pump Lead", {PumpQuarter, ChoWide80s}},
      {"Build Sweep", {FltSweep, Stut16}},
      {"Festival Echo", {OttLight, DlyDotted, StHuge}},
      {"Vocal Chop", {Gate16Swing, PitOctUp}},
      {"Trance Lift", {Gate8Soft, DlyEighthPP, ChoLush}},
      {"Acid Vox", {LadAcid, DlyEighthPP}},
      {"Vocoder Drop", {VocOctaves, PumpEighth}},
  }));
  // In the Drenched "Reverse Swell" the slots move by different amounts: 40 becomes 54, 35 becomes
  // 47, and StHuge stays at its limit of 100.
  lib.push_back(genre_group("CINEMATIC CHAINS", "Cinematic", 54, {
      {"Reverse Swell", {RevSwell, GranCloud, StHuge}},
      {"Dark Drone", {ResDrone, FltLowpassDark}},
      {"Trailer Hit", {CompSlam, DlyQuarterDark, StHuge}},
      {"Ghost Voice", {GranReverse, ChoLush}},
      {"Ring Tension", {RingBell, DlyDubThrow}},
      {"Epic Octaves", {PitOctDown, PitOctUp, StHuge}},
      {"Frozen Grains", {GranCloud, GranShimmer}},
      {"Alien Message", {FsAlien, FormTalk, DlyTriplet}},
  }));
  lib.push_back(genre_group("PHONK CHAINS", "Phonk", 64, {
      {"Cowbell Crush", {CrushLofi, ShpHeavy}},
      {"Memphis Tape", {OldRecord, FltLowpassDark}},
      {"Drift Pitch", {PitDemon, DlyQuarterDark}},
      {"Dark Phone", {FltPhoneBand, PdGrit}},
      {"Stereo Distort", {ShpHeavy, StWide}},
      {"Slowed Echo", {TapeWobble, DlyDubThrow}},
      {"Gate Chant", {Gate16, PitDetune}},
      {"Pump Grit", {PumpQuarter, CrushHard}},
  }));
  lib.push_back(genre_group("NEO-SOUL CHAINS", "Neo-Soul", 57, {
      {"Warm Rotary", {RotSlow, CompWarm}},
      {"Jazz Chorus", {ChoSubtle, DlyQuarterDark}},
      {"Tape Warmth", {TapeWobble, LadWarm}},
      {"Mellow Phase", {PhsSlow, TransSoft}},
      {"Falsetto Glow", {PitOctUp, ChoLush}},
      {"Wah Groove", {WahFunk, CompWarm}},
      {"Vinyl Soul", {VinylDusty, CompWarm}},
      {"Low Harmony", {PitOctDown, ChoLush}},
  }));
  // Only the first recipe gets the one left over from 65, so "Phone Throw" alone has a Huge
  // version. Reordering the list would hand that extra preset to another recipe.
  lib.push_back(genre_group("AD-LIB CHAINS", "Ad-Lib", 65, {
      {"Phone Throw", {FltPhoneBand, DlyDubThrow}},
      {"Octave Up Throw", {PitOctUp, DlyDotted, StWide}},
      {"Octave Down Ghost", {PitOctDown, DlyQuarterDark}},
      {"Stutter Tag", {Stut16, StWide}},
      {"Robot Tag", {RingRobot, DlySlap}},
      {"Airy Whisper", {HaasWide, ChoLush, FltHighpassThin}},
      {"Reverse Tag", {RevEighth, DlyEighthPP}},
      {"Chipmunk Tag", {PitChipmunk, DlyTriplet}},
  }));
  // clang-format on
  return lib;
}

}  // namespace kavo::section_presets
