/*
 * Builds the library of level-control presets: compressors, vocal riders, resonance smoothing,
 * de-essing and multiband settings. Most groups are tables of bare numbers that columns matches by
 * position with one of the key arrays, so row and array must agree on order. The later groups use
 * family, where a base and its variations write their keys out, and genre_dynamics computes
 * presets from a genre's traits. build_dynamics_presets pushes the groups one by one; its append
 * and emplace_back steps act on whatever group or preset is last at that moment, so they must stay
 * directly behind the push they extend.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "kavo/editor/section_presets/library.h"
#include "kavo/editor/section_presets/presetkit.h"

namespace kavo::section_presets {

namespace {
using namespace presetkit;

// Compressor types (choice indices of "ckind" and "c2kind").
constexpr float VCA = 0, FET = 1, Opto = 2, Clean = 3, VariMu = 4, Glue = 5, Peak = 6, Feedback = 7, Diode = 8,
                Upward = 9;
// Rider modes ("rdmode").
constexpr float RideAuto = 1, RidePhrase = 3, RideWords = 4, RideLoudness = 5;

// The order of the keys is the order of the numbers in every table that uses this array. Inserting
// or moving a key shifts the meaning of all those rows without a compile error, so a new key
// belongs at the end. The first seven keys are the same as in kSerial, but the eighth is dmix here
// and c2_on there: a 1 in that place means a mix of 1 in one table and a second compressor in the
// other.
constexpr std::array<std::string_view, 10> kComp{"ckind", "thr",  "ratio", "atk",   "rel",
                                                 "mkup",  "knee", "dmix",  "schpf", "c2_on"};
// Two compressors in series: the first as above, the second after it.
constexpr std::array<std::string_view, 15> kSerial{"ckind",  "thr",  "ratio",  "atk",  "rel",  "mkup",  "knee", "c2_on",
                                                   "c2kind", "thr2", "ratio2", "atk2", "rel2", "mkup2", "knee2"};
// The de-esser comes first and the second compressor's keys last, so a plain de-ess row can end
// after dsmix. There is no key for the first compressor, nor for the second one's knee.
constexpr std::array<std::string_view, 13> kDeEss{"ds_on",  "deess", "dsfreq", "deess2", "dsfreq2", "dsmix", "c2_on",
                                                  "c2kind", "thr2",  "ratio2", "atk2",   "rel2",    "mkup2"};
// The gain comes last because few riders need it, so most rows give just target, range and speed.
// The mode is not a column; lead adds it for a whole table.
constexpr std::array<std::string_view, 4> kRider{"rdtgt", "rdrng", "rdspd", "rdgain"};
// One amount and one mode for the whole effect, then a weight for each of three bands, then the
// two crossover points between them. The lower crossover has to stay below the upper one.
constexpr std::array<std::string_view, 8> kSmooth{"sm_on",  "sm_amt", "sm_mode", "sm_lo",
                                                  "sm_mid", "sm_hi",  "sm_xlo",  "sm_xhi"};
// Three bands with threshold, ratio and gain each, followed by the two crossovers and the settings
// shared by all bands. The family at the end of the file that spells out mb keys must use the same
// names.
constexpr std::array<std::string_view, 16> kMulti{"mb_on", "mbt1", "mbr1", "mbg1", "mbt2",  "mbr2",  "mbg2", "mbt3",
                                                  "mbr3",  "mbg3", "mbxl", "mbxh", "mbatk", "mbrel", "mbup", "mbdep"};

// Every preset of a group with the same leading values (the rider mode of a rider group).
std::vector<SectionPresetDef> lead(const Pairs& first, std::vector<SectionPresetDef> presets) {
  // The shared values are passed first and the row's own second, so the common key leads each
  // preset. The list arrives by value, and the loop must take its elements by reference, since a
  // copy would lose the change.
  for (auto& p : presets) p.values = with(first, p.values);
  return presets;
}

// Dense styles press harder, faster and with a harder knee; open, spacious ones let the
// voice breathe on a slower optical curve; gritty ones get the FET's bite. Bright genres
// put the de-esser higher and work it harder. The K-POP stacks add a light opto after it.
SectionPresetDef genre_dynamics(const GenreTraits& g, bool serial) {
  // The tests are ordered by priority: grit wins over density, and density over space. A genre
  // with grit 0.7 and squash 0.9 gets the FET although it would also pass the VCA test, and a
  // genre that passes none gets the clean type.
  const float kind = g.grit >= 0.65f ? FET : g.squash >= 0.75f ? VCA : g.space >= 0.6f ? Opto : Clean;
  // This repeats the thresholds and the order used for the type above. Change both together,
  // otherwise a preset could be called "Tight Press" while running a different compressor.
  const char* word = g.grit >= 0.65f     ? "Grit Press"
                     : g.squash >= 0.75f ? "Tight Press"
                     : g.space >= 0.6f   ? "Open Leveling"
                                         : "Steady Comp";
  // Squash drives most of the curve: at 0.5 the threshold is -14 - 6 = -20, and with grit 0.4 the
  // attack is 25 - 10 - 2 = 13. With squash and grit both at 1 the attack would reach 0, so it is
  // held at 0.5 or more. That floor must be written as a float, because std::max needs both
  // arguments to have the same type. The knee range runs from 10 down to 3, so denser genres get
  // the harder knee.
  Pairs v{{"ckind", kind},
          {"thr", snap(-14 - 12 * g.squash, 0.5f)},
          {"ratio", snap_mix(2, 6, g.squash, 0.5f)},
          {"atk", snap(std::max(0.5f, 25 - 20 * g.squash - 5 * g.grit), 0.5f)},
          {"rel", snap_mix(80, 300, g.space, 10)},
          {"mkup", snap_mix(2, 6, g.squash, 0.5f)},
          {"knee", snap_mix(10, 3, g.squash, 0.5f)},
          {"deess", snap_mix(20, 50, g.bright, 1)},
          {"dsfreq", snap_mix(5500, 8000, g.bright, 100)}};
  // The second stage is the same for every genre that asks for it, whatever the traits say. It
  // sets no makeup gain or knee of its own.
  if (serial) v = with(v, {{"c2_on", 1}, {"c2kind", Opto}, {"thr2", -14}, {"ratio2", 2}, {"atk2", 20}, {"rel2", 250}});
  return {std::string(g.name) + " " + word, v};
}

}  // namespace

// Groups are stored in the order they are pushed. The hand-set tables come first, then the three
// genre groups, and after them the families. Preset names are not unique across groups: Brickwall
// Vocal appears in both PRO TOOLKIT and HEAVY with different numbers, so a preset is identified by
// its group and name together.
SectionLibrary build_dynamics_presets() {
  SectionLibrary lib;
  // The first glue preset is written out key by key, with 5 being the value of Glue; the rest of
  // the group is appended from a table just below. It holds the same ten keys as a full kComp row.
  lib.push_back({"NEW · GLUE",
                 {{"Bus Glue 2:1",
                   {{"ckind", 5},
                    {"thr", -20},
                    {"ratio", 2},
                    {"atk", 10},
                    {"rel", 200},
                    {"mkup", 2.5f},
                    {"knee", 6},
                    {"dmix", 100},
                    {"schpf", 20},
                    {"c2_on", 0}}}}});
  // Adds a second list of presets to a group that is already in the library. The new list is a
  // copy of its own, so its elements can be moved out rather than copied again. Callers pass
  // lib.back().presets, which means the target group must still be the last one pushed.
  auto append = [](std::vector<SectionPresetDef>& into, std::vector<SectionPresetDef> more) {
    for (auto& d : more) into.push_back(std::move(d));
  };
  // clang-format off
  append(lib.back().presets, columns(kComp, {
    //  name                     kind  thr  ratio atk  rel  mkup knee mix  schpf c2
    {"Bus Glue 4:1",            {Glue, -22, 4,    10,  200, 4,   6,   100, 20,   0}},
    {"Glue Slow Attack",        {Glue, -20, 2,    30,  300, 2.5f,6,   100, 20,   0}},
    {"Glue Fast Release",       {Glue, -20, 2,    10,  100, 2.5f,6,   100, 20,   0}},
    {"Glue Auto Feel",          {Glue, -18, 1.5f, 3,   400, 2,   10,  100, 20,   0}},
    {"Glue Parallel",           {Glue, -28, 4,    10,  200, 5,   6,   50,  20,   0}},
    {"Glue Low Free",           {Glue, -20, 2,    10,  200, 2.5f,6,   100, 150,  0}},
    {"Glue Soft Knee",          {Glue, -22, 2,    10,  200, 3,   14,  100, 20,   0}},
    {"Glue Stacked Chorus",     {Glue, -24, 3,    3,   150, 4,   6,   100, 90,   0}},
    {"Glue Barely There",       {Glue, -14, 1.5f, 30,  300, 1,   8,   100, 20,   0}},
  }));
  // Read a row against kComp: Peak Catcher is type Peak, threshold -10, ratio 8, attack 0.5,
  // release 80, makeup 2, knee 2, mix 100, schpf 20 and no second compressor. Attacks stay at 1 or
  // below throughout, as these presets are meant to catch short peaks. Parallel Snap can afford
  // ratio 12 because only 40 of it is mixed in.
  lib.push_back({"NEW · PEAK", columns(kComp, {
    {"Peak Catcher",            {Peak, -10, 8,    0.5f,80,  2,   2,   100, 20,   0}},
    {"Peak Safety Net",         {Peak, -6,  12,   0.3f,60,  1,   1,   100, 20,   0}},
    {"Peak Belter Guard",       {Peak, -12, 10,   0.5f,100, 3,   2,   100, 80,   0}},
    {"Peak Shout Tamer",        {Peak, -14, 6,    1,   120, 3,   3,   100, 20,   0}},
    {"Peak Transient Trim",     {Peak, -10, 5,    0.2f,40,  2,   0,   100, 20,   0}},
    {"Peak Soft Limiter",       {Peak, -8,  20,   1,   150, 3,   4,   100, 20,   0}},
    {"Peak Rap Consonants",     {Peak, -12, 8,    0.3f,50,  3,   1,   100, 120,  0}},
    {"Peak Loud Chorus",        {Peak, -16, 6,    0.5f,90,  5,   2,   100, 20,   0}},
    {"Peak Gentle Clamp",       {Peak, -8,  4,    1,   120, 1.5f,6,   100, 20,   0}},
    {"Peak Parallel Snap",      {Peak, -20, 12,   0.2f,60,  6,   0,   40,  20,   0}},
  })});
  // Attack and release move together here: Feedback Tight is the quickest at 5 and 120, Feedback
  // Ballad the slowest at 30 and 500. Warm Blend is the one row with a mix below 100 and pairs it
  // with the lowest threshold of the table, -26.
  lib.push_back({"NEW · FEEDBACK", columns(kComp, {
    {"Feedback Smooth",         {Feedback, -20, 3, 15, 250, 3,   8,   100, 20,   0}},
    {"Feedback Vintage Lean",   {Feedback, -22, 4, 20, 300, 4,   10,  100, 20,   0}},
    {"Feedback Gentle Ride",    {Feedback, -16, 2, 25, 400, 2,   12,  100, 20,   0}},
    {"Feedback Thick Lead",     {Feedback, -24, 4, 10, 200, 5,   6,   100, 60,   0}},
    {"Feedback Soul Singer",    {Feedback, -20, 3, 20, 350, 3.5f,10,  100, 20,   0}},
    {"Feedback Tight",          {Feedback, -22, 5, 5,  120, 4,   4,   100, 20,   0}},
    {"Feedback Warm Blend",     {Feedback, -26, 4, 15, 250, 5,   8,   60,  20,   0}},
    {"Feedback Ballad",         {Feedback, -18, 2.5f, 30, 500, 2.5f, 12, 100, 20, 0}},
    {"Feedback Rock Lead",      {Feedback, -24, 5, 8,  150, 5,   5,   100, 80,   0}},
    {"Feedback Spoken",         {Feedback, -20, 3, 12, 220, 3.5f,8,   100, 100,  0}},
  })});
  // Parallel Grit has the lowest threshold and the highest ratio of this table, balanced by a mix
  // of 45. When raising that mix, ease the other two as well, or the preset becomes far heavier
  // than its neighbours.
  lib.push_back({"NEW · DIODE", columns(kComp, {
    {"Diode Grip",              {Diode, -20, 4,  5,  150, 4,   4,   100, 20,   0}},
    {"Diode Crunch",            {Diode, -26, 6,  3,  120, 6,   2,   100, 20,   0}},
    {"Diode Warm Push",         {Diode, -18, 3,  10, 200, 3,   6,   100, 20,   0}},
    {"Diode Vintage Bite",      {Diode, -22, 4,  4,  100, 4.5f,3,   100, 60,   0}},
    {"Diode Parallel Grit",     {Diode, -30, 8,  2,  100, 7,   2,   45,  20,   0}},
    {"Diode Slow Bloom",        {Diode, -20, 3,  40, 400, 3,   8,   100, 20,   0}},
    {"Diode Rap Punch",         {Diode, -24, 5,  6,  80,  5,   3,   100, 120,  0}},
    {"Diode Rock Shout",        {Diode, -26, 6,  2,  120, 6,   2,   100, 80,   0}},
    {"Diode Soft Color",        {Diode, -14, 2,  15, 250, 1.5f,10,  100, 20,   0}},
    {"Diode Dense Chorus",      {Diode, -28, 5,  3,  150, 6.5f,3,   100, 20,   0}},
  })});
  // Thresholds are much lower than in the other compressor tables, from -34 to -48, because this
  // type works on the quiet parts instead of the peaks. Makeup is 0 in all rows but Spoken Even,
  // since the lift already adds level. Rows end after the knee and give no mix, except Parallel
  // Lift, whose eighth number sets it to 50.
  lib.push_back({"NEW · UPWARD", columns(kComp, {
    {"Upward Lift Quiet",       {Upward, -40, 2,    10, 200, 0,  10}},
    {"Upward Whisper Raise",    {Upward, -45, 3,    5,  150, 0,  12}},
    {"Upward Detail Bringer",   {Upward, -36, 2.5f, 5,  120, 0,  8}},
    {"Upward Gentle Fill",      {Upward, -38, 1.5f, 15, 300, 0,  14}},
    {"Upward Breath Lift",      {Upward, -48, 2,    10, 250, 0,  12}},
    {"Upward Tail Keeper",      {Upward, -42, 2,    20, 500, 0,  12}},
    {"Upward Spoken Even",      {Upward, -34, 3,    8,  150, 1,  8}},
    {"Upward Ballad Fill",      {Upward, -40, 2,    25, 400, 0,  16}},
    {"Upward Ad-Lib Raise",     {Upward, -36, 4,    3,  100, 0,  6}},
    {"Upward Parallel Lift",    {Upward, -44, 3,    10, 200, 0,  10,  50}},
  })});
  // The table holds only what differs between the riders, and lead adds the mode to each row, so a
  // new row cannot end up in the wrong mode. A fourth number, where present, is the gain: Soft
  // Singer adds 3 and Belter takes off 3.
  lib.push_back({"NEW · RIDER: PHRASE", lead({{"rdmode", RidePhrase}}, columns(kRider, {
    //  name                     target range speed gain
    {"Phrase Ride Gentle",      {-3,  4,  25}},
    {"Phrase Ride Standard",    {-3,  6,  35}},
    {"Phrase Ride Wide",        {-3,  10, 35}},
    {"Phrase Ride Ballad",      {-4,  6,  20}},
    {"Phrase Ride Pop Lead",    {-2,  6,  40}},
    {"Phrase Ride Rap Verse",   {-2,  8,  50}},
    {"Phrase Ride Quiet Mix",   {-6,  6,  30}}, 
    {"Phrase Ride Hot Mix",     {0,   6,  35}},
    {"Phrase Ride Slow Swell",  {-3,  8,  10}},
    {"Phrase Ride Soft Singer", {-3,  12, 30,  3}},
    {"Phrase Ride Belter",      {-4,  10, 40,  -3}},
    {"Phrase Ride Podcast",     {-3,  8,  45}},
    {"Phrase Ride Choir",       {-5,  5,  20}},
    {"Phrase Ride Live Take",   {-3,  12, 45}},
    {"Phrase Ride Tight",       {-2,  3,  50}},
    {"Phrase Ride Loose",       {-3,  6,  15}},
    {"Phrase Ride Lift Verse",  {-3,  6,  35,  2}},
  }))});
  // Speeds run from 55 to 95, above the 10 to 50 of the phrase table, because a rider that follows
  // single words has less time to settle. Keep to that range when adding rows, or the two modes
  // start to overlap.
  lib.push_back({"NEW · RIDER: WORDS", lead({{"rdmode", RideWords}}, columns(kRider, {
    {"Word Ride Gentle",        {-3,  4,  60}},
    {"Word Ride Standard",      {-3,  6,  70}},
    {"Word Ride Wide",          {-3,  10, 70}},
    {"Word Ride Fast Rap",      {-2,  8,  90}},
    {"Word Ride Clear Lyrics",  {-2,  6,  80}},
    {"Word Ride Whisper",       {-4,  12, 65,  3}},
    {"Word Ride Spoken",        {-3,  8,  75}},
    {"Word Ride Ad-Libs",       {-1,  10, 85}},
    {"Word Ride Quiet Ends",    {-3,  8,  60,  1.5f}},
    {"Word Ride Punchy",        {-1,  6,  95}},
    {"Word Ride Soft",          {-4,  5,  55}},
    {"Word Ride Storyteller",   {-3,  7,  65}},
    {"Word Ride Drill Flow",    {-2,  8,  90}},
    {"Word Ride Melodic",       {-3,  6,  60}},
    {"Word Ride Dense Mix",     {0,   8,  80}},
    {"Word Ride Sparse Mix",    {-6,  8,  70}},
    {"Word Ride Tight",         {-2,  3,  90}},
  }))});
  // Several rows form pairs that differ in a single number, which makes them useful as references:
  // Slow and Fast have speeds 15 and 80, Narrow and Wide have ranges 3 and 14, and Lift and Trim
  // have gains 3 and -3.
  lib.push_back({"NEW · RIDER: LOUDNESS", lead({{"rdmode", RideLoudness}}, columns(kRider, {
    {"Loudness Ride Even",      {-3,  6,  40}},
    {"Loudness Ride Broadcast", {-2,  8,  50}},
    {"Loudness Ride Podcast",   {-3,  10, 45}},
    {"Loudness Ride Stream",    {-1,  8,  50}},
    {"Loudness Ride Quiet",     {-8,  6,  40}},
    {"Loudness Ride Loud",      {2,   6,  50}},
    {"Loudness Ride Slow",      {-3,  8,  15}},
    {"Loudness Ride Fast",      {-3,  8,  80}},
    {"Loudness Ride Narrow",    {-3,  3,  40}},
    {"Loudness Ride Wide",      {-3,  14, 40}},
    {"Loudness Ride Ballad",    {-5,  6,  25}},
    {"Loudness Ride Pop",       {-2,  6,  45}},
    {"Loudness Ride Rap",       {-1,  8,  60}},
    {"Loudness Ride Lift",      {-3,  8,  40,  3}},
    {"Loudness Ride Trim",      {-3,  8,  40,  -3}},
    {"Loudness Ride Voice-Over",{-2,  10, 55}},
    {"Loudness Ride Audiobook", {-6,  10, 35}},
  }))});
  // Names and modes go together: rows called Smooth use mode 0 and rows called Cut use mode 1. A
  // band weight of 100 is the even setting, as Gentle, Standard and Strong leave all three there
  // and change only the amount, 30, 50 and 75. Other rows shift the work between bands: Cut
  // Sibilance Only has 0, 40 and 200, so the low band is left out and the top carries the effect.
  lib.push_back({"NEW · SMOOTH (RESONANCE TAMER)", columns(kSmooth, {
    //  name                     on amt mode lo   mid  hi   xlo  xhi
    {"Smooth Gentle",           {1, 30, 0,   100, 100, 100, 300, 3000}},
    {"Smooth Standard",         {1, 50, 0,   100, 100, 100, 300, 3000}},
    {"Smooth Strong",           {1, 75, 0,   100, 100, 100, 300, 3000}},
    {"Smooth Harsh Top",        {1, 55, 0,   40,  100, 170, 300, 3500}},
    {"Smooth Boomy Low",        {1, 50, 0,   170, 80,  50,  250, 3000}},
    {"Smooth Honky Mids",       {1, 50, 0,   50,  170, 60,  500, 2500}},
    {"Smooth Sibilant Edge",    {1, 60, 0,   30,  60,  190, 400, 5000}},
    {"Smooth Belter",           {1, 65, 0,   60,  140, 150, 350, 3000}},
    {"Smooth Airy Safe",        {1, 40, 0,   50,  80,  140, 300, 6000}},
    {"Smooth Cheap Mic",        {1, 70, 0,   120, 130, 160, 300, 3000}},
    {"Smooth Rap Clarity",      {1, 45, 0,   130, 110, 90,  250, 3500}},
    {"Smooth Whisper",          {1, 35, 0,   60,  80,  130, 300, 4000}},
    {"Cut Harsh Peaks",         {1, 50, 1,   40,  90,  170, 300, 3000}},
    {"Cut Resonances Wide",     {1, 60, 1,   100, 100, 100, 300, 3000}},
    {"Cut Low Mid Ring",        {1, 55, 1,   160, 120, 40,  400, 2000}},
    {"Cut Nasal Ring",          {1, 55, 1,   40,  180, 60,  700, 2000}},
    {"Cut Sibilance Only",      {1, 60, 1,   0,   40,  200, 500, 5500}},
    {"Cut Room Tone",           {1, 45, 1,   150, 120, 60,  300, 3000}},
    {"Cut Glassy Top",          {1, 50, 1,   20,  60,  180, 400, 7000}},
    {"Cut Subtle",              {1, 25, 1,   100, 100, 100, 300, 3000}},
    {"Cut Deep",                {1, 85, 1,   100, 100, 100, 300, 3000}},
    {"Cut Presence Focus",      {1, 55, 1,   40,  100, 170, 600, 2500}},
  })});
  // The Two-Band rows end after the mix, and the Serial rows go on with a second compressor. Where
  // a Serial row has no second de-ess band, na fills the two places so that the later numbers keep
  // their columns. In Serial Detail Glue, 100 is then still the mix, 1 switches the compressor on,
  // and Glue, -20 and 2 are its type, threshold and ratio. Leaving na out would make 100 the
  // second band's amount.
  lib.push_back({"TWO-BAND DE-ESS & SERIAL DETAIL", columns(kDeEss, {
    //  name                     on deess freq  deess2 freq2 mix  c2 c2kind thr2 ratio2 atk2 rel2 mkup2
    {"Two-Band De-Ess",         {1, 40,  7000, 30,  4500, 100}},
    {"Two-Band Soft Esses",     {1, 25,  6500, 20,  4000, 100}},
    {"Two-Band Hard Esses",     {1, 65,  7500, 45,  5000, 100}},
    {"Two-Band Lisp Helper",    {1, 50,  6000, 40,  3800, 100}},
    {"Two-Band Bright Singer",  {1, 55,  8500, 35,  5500, 100}},
    {"Two-Band Dark Singer",    {1, 35,  5500, 25,  3500, 100}},
    {"Two-Band Whistle Tamer",  {1, 45,  9500, 20,  6000, 100}},
    {"Two-Band Parallel Soft",  {1, 60,  7000, 40,  4500, 60}},
    {"Serial Detail Lift",      {1, 30,  7000, 0,   na,   100, 1, Opto, -24, 2,    20,  300, 3}},
    {"Serial Detail Tight",     {1, 35,  7000, 15,  4500, 100, 1, FET,  -18, 4,    3,   80,  2}},
    {"Serial Detail Glue",      {1, 30,  6800, na,  na,   100, 1, Glue, -20, 2,    10,  200, 2}},
    {"Serial Detail Peak",      {1, 35,  7200, na,  na,   100, 1, Peak, -8,  10,   0.5f,80,  1}},
    {"Serial Detail Warm",      {1, 25,  6500, na,  na,   100, 1, VariMu,-22, 2,   30,  400, 2.5f}},
    {"Serial Detail Clean",     {1, 30,  7000, 20,  4200, 100, 1, Clean,-20, 2.5f, 10,  200, 2}},
    {"Serial Detail Rap",       {1, 45,  7500, 25,  4800, 100, 1, VCA,  -16, 4,    2,   60,  2}},
    {"Serial Detail Air Safe",  {1, 50,  8000, 30,  5200, 100, 1, Opto, -20, 3,    15,  250, 2}},
  })});
  // Pushed empty because its presets come from two tables with different key arrays, and one
  // columns call works with a single array. Both append calls have to follow before the next group
  // is pushed.
  lib.push_back({"MODES, KNEE & OTT", {}});
  // The last column decides the names of the final two rows: Single Stage Soft and Hard have c2_on
  // 0, while the six before them have 1. The kComp array only switches the second compressor on
  // and has no columns for its settings.
  append(lib.back().presets, columns(kComp, {
    {"Hard Knee Snap",          {VCA,   -20, 4, 5,   120, 4, 0,  100, 20, 1}},
    {"Soft Knee Cushion",       {Opto,  -22, 3, 15,  250, 3, 18, 100, 20, 1}},
    {"Wide Knee Leveler",       {Clean, -24, 2, 20,  300, 3, 24, 100, 20, 1}},
    {"Medium Knee Pop",         {VCA,   -18, 3, 8,   150, 3, 8,  100, 20, 1}},
    {"FET Mode Hard Knee",      {FET,   -20, 6, 1,   80,  5, 0,  100, 20, 1}},
    {"Opto Mode Soft Knee",     {Opto,  -20, 3, 20,  350, 3, 16, 100, 20, 1}},
    {"Single Stage Soft",       {Clean, -18, 2, 15,  200, 2, 12, 100, 20, 0}},
    {"Single Stage Hard",       {VCA,   -16, 5, 3,   100, 3, 0,  100, 20, 0}},
  }));
  // Light, Full and Crushed step up together in ratio (3, 4, 8) and depth (50, 100, 150), while
  // attack drops from 5 to 1. Air Only keeps the two lower bands mild, at ratio 2 with no gain,
  // and puts its effort into the third with ratio 5 and gain 4.
  append(lib.back().presets, columns(kMulti, {
    //  name                     on  t1   r1  g1  t2   r2  g2  t3   r3  g3  xl   xh    atk rel  up  dep
    {"OTT Vocal Light",         {1, -30, 3,  2,  -30, 3,  1,  -34, 3,  2,  200, 3500, 5,  120, 40, 50}},
    {"OTT Vocal Full",          {1, -32, 4,  3,  -32, 4,  2,  -36, 4,  3,  200, 3500, 3,  100, 80, 100}},
    {"OTT Vocal Crushed",       {1, -36, 8,  4,  -36, 8,  3,  -40, 8,  4,  200, 3500, 1,  80,  100, 150}},
    {"OTT Air Only",            {1, -24, 2,  0,  -24, 2,  0,  -36, 5,  4,  250, 5000, 3,  100, 70, 80}},
  }));
  // Rows that end after the knee use one compressor; those that go on start with a 1 for c2_on and
  // then give the second one's settings. Parallel Energy has to remain the last row: kSerial has
  // no mix column, so the mix of 45 is added after the table to whichever preset is last. A row
  // placed below it would get that mix instead.
  lib.push_back({"PRO TOOLKIT", columns(kSerial, {
    //  name                     kind  thr  ratio atk  rel  mkup knee c2 c2kind thr2 ratio2 atk2 rel2 mkup2 knee2
    {"Lead Vocal Standard",     {VCA,  -18, 3,    5,   120, 3,   6}},
    {"Gentle Leveling",         {Opto, -16, 2,    20,  300, 2,   12}},
    {"Brickwall Vocal",         {FET,  -24, 8,    1,   80,  6,   2,   1, Peak, -6,  20,  0.3f, 60,  1,  0}},
    {"Two Stage Pop",           {FET,  -16, 4,    3,   80,  3,   4,   1, Opto, -18, 2.5f, 20,  300, 2,  8}},
    {"Transparent Control",     {Clean,-20, 2.5f, 10,  150, 2.5f,10}},
    {"Punchy Rap",              {FET,  -22, 5,    2,   70,  5,   3}},
    {"Smooth Ballad",           {Opto, -20, 2.5f, 25,  400, 3,   14}},
    {"Vintage Tube Lead",       {VariMu,-20, 2,   30,  350, 3,   12,  1, Opto, -16, 2,   20,  300, 1.5f, 10}},
    {"Broadcast Voice",         {VCA,  -22, 4,    5,   150, 5,   6,   1, Peak, -8,  10,  0.5f, 80, 1,  2}},
    {"Parallel Energy",         {FET,  -30, 10,   1,   60,  8,   2}},
  })});
  // Parallel Energy blends under the dry voice.
  lib.back().presets.back().values.emplace_back("dmix", 45.0f);
  // All four use a single compressor, so their rows end after the knee. Gentle Leveling shares its
  // name with a toolkit preset but presses slightly more, with threshold -18 instead of -16 and
  // makeup 2.5 instead of 2.
  lib.push_back({"EVERYDAY", columns(kSerial, {
    {"Gentle Leveling",         {Opto, -18, 2,    20,  300, 2.5f,12}},
    {"Everyday Lead",           {VCA,  -18, 3,    8,   150, 3,   6}},
    {"Everyday Soft",           {Opto, -14, 2,    25,  350, 1.5f,14}},
    {"Everyday Firm",           {VCA,  -22, 4,    5,   120, 4,   6}},
  })});
  // Every row fills all fifteen columns, as these presets rely on two compressors in a row. The
  // first does the main work at a low threshold, -26 to -30, and the second starts higher, at -6
  // to -14, to hold what still gets through.
  lib.push_back({"HEAVY", columns(kSerial, {
    {"Brickwall Vocal",         {FET,  -26, 10,   0.5f,60,  7,   1,   1, Peak, -6,  20,  0.2f, 50, 1,  0}},
    {"Slammed Chorus",          {VCA,  -30, 8,    1,   80,  8,   2,   1, FET,  -14, 6,   1,   60,  3,  2}},
    {"Wall Of Level",           {FET,  -28, 12,   0.5f,70,  8,   0,   1, VCA,  -12, 8,   0.5f, 60, 3,  0}},
  })});
  // Reverse Dynamics uses the Upward type, which explains its threshold of -46 and its makeup of 0
  // next to two ordinary downward presets with 8 and 6.
  lib.push_back({"SPECIAL", columns(kComp, {
    {"Pumping Breath",          {VCA,  -34, 10,   1,   300, 8,   0}},
    {"Slow Swell",              {Opto, -30, 6,    80,  800, 6,   12}},
    {"Reverse Dynamics",        {Upward,-46, 4,   2,   600, 0,   16}},
  })});
  // These rows stop after the knee, the part that kComp and kSerial have in common. Adding an
  // eighth number would set the mix, not a second compressor; a genre preset with two stages needs
  // the kSerial array.
  lib.push_back({"GENRES", columns(kComp, {
    {"Pop Lead Press",          {VCA,  -20, 4,    5,   120, 4,   6}},
    {"Trap Vocal Clamp",        {FET,  -24, 6,    2,   80,  5,   3}},
    {"R&B Velvet Comp",         {Opto, -20, 3,    15,  300, 3,   12}},
    {"Rock Shout Comp",         {FET,  -22, 5,    3,   100, 5,   4}},
    {"Jazz Open Comp",          {Clean,-14, 2,    25,  300, 1.5f,14}},
    {"Country Story Comp",      {Opto, -18, 3,    15,  250, 3,   10}},
  })});
  // The first three are single compressors and the two stacks are chains. Vintage Stack puts a
  // slow Opto, 20 and 300, before a quick FET, 3 and 80, so the first evens out the level and the
  // second takes the remaining peaks.
  lib.push_back({"CHARACTER", columns(kSerial, {
    {"Tube Warmth",             {VariMu,-20, 2.5f, 25, 350, 3,   12}},
    {"FET Attitude",            {FET,  -24, 6,    1,   70,  6,   2}},
    {"Opto Silk",               {Opto, -20, 3,    20,  400, 3,   14}},
    {"Vintage Stack",           {Opto, -18, 3,    20,  300, 3,   12,  1, FET,  -16, 4,   3,   80,  2,  4}},
    {"Diode Glue Stack",        {Diode,-20, 3,    8,   150, 3,   6,   1, Glue, -18, 2,   10,  200, 2,  6}},
  })});
  // The lambda fixes the serial flag, so that per_genre can call a function that takes only the
  // genre.
  lib.push_back({"ROCK, METAL & PUNK", per_genre(genres_rock_metal(), [](auto& g) { return genre_dynamics(g, false); })});
  // The one genre group that passes true, which gives each of its presets the extra Opto stage.
  lib.push_back({"K-POP & K-TRAP", per_genre(genres_kpop(), [](auto& g) { return genre_dynamics(g, true); })});
  lib.push_back({"GENRES A-Z", per_genre(genres_a_z(), [](auto& g) { return genre_dynamics(g, false); })});

  // From here on a group is a base plus variations that list only the keys they change. Firm names
  // threshold, ratio and makeup, so its attack of 20, release of 350 and knee of 12 come from the
  // base. An edit to the base therefore reaches every variation that does not name the same key.
  // Parallel, Low Free and Esses Soft bring in keys that the base leaves unset.
  lib.push_back({"SMOOTH OPTO LEAD", family("Smooth Opto Lead",
    {{"ckind", Opto}, {"thr", -20}, {"ratio", 3}, {"atk", 20}, {"rel", 350}, {"mkup", 3}, {"knee", 12}},
    {{"Smooth Opto Gentle",     {{"ratio", 2}, {"thr", -16}}},
     {"Smooth Opto Firm",       {{"ratio", 4}, {"thr", -24}, {"mkup", 4.5f}}},
     {"Smooth Opto Ballad",     {{"rel", 500}, {"atk", 30}}},
     {"Smooth Opto Pop",        {{"atk", 12}, {"rel", 250}}},
     {"Smooth Opto R&B",        {{"thr", -22}, {"knee", 16}}},
     {"Smooth Opto Breathy",    {{"thr", -26}, {"ratio", 2.5f}, {"mkup", 4}}},
     {"Smooth Opto Belter",     {{"thr", -18}, {"ratio", 4}, {"atk", 15}}},
     {"Smooth Opto Parallel",   {{"dmix", 60}, {"ratio", 4}}},
     {"Smooth Opto Low Free",   {{"schpf", 150}}},
     {"Smooth Opto Esses Soft", {{"deess", 45}, {"dsfreq", 7000}}}}),
  });
  // Where a variation presses much harder it also changes the makeup: All Buttons goes to ratio 20
  // and threshold -28 and raises makeup from 5 to 8, and Light goes the other way with 3. Parallel
  // raises the ratio to 8 but halves the mix.
  lib.push_back({"FET PUNCH", family("FET Punch",
    {{"ckind", FET}, {"thr", -22}, {"ratio", 5}, {"atk", 2}, {"rel", 80}, {"mkup", 5}, {"knee", 3}},
    {{"FET Punch Snappy",       {{"atk", 0.5f}, {"rel", 50}}},
     {"FET Punch Breathing",    {{"atk", 5}, {"rel", 150}}},
     {"FET Punch All Buttons",  {{"ratio", 20}, {"thr", -28}, {"mkup", 8}}},
     {"FET Punch Parallel",     {{"dmix", 50}, {"ratio", 8}}},
     {"FET Punch Rap",          {{"ratio", 6}, {"schpf", 120}}},
     {"FET Punch Rock",         {{"thr", -24}, {"ratio", 4}}},
     {"FET Punch Light",        {{"thr", -16}, {"ratio", 4}, {"mkup", 3}}},
     {"FET Punch Tight",        {{"atk", 1}, {"rel", 60}, {"knee", 0}}},
     {"FET Punch Soft Knee",    {{"knee", 10}}},
     {"FET Punch De-Essed",     {{"deess", 50}, {"dsfreq", 7000}}}}),
  });
  // Hard and Tight-style settings depend on the knee as much as on the ratio: Hard drops it from 6
  // to 0 together with ratio 8, while Soft Knee changes nothing but the knee, to 14. Loud gains
  // level twice, through makeup 6 and through a threshold lowered to -24.
  lib.push_back({"VCA CONTROL", family("VCA Control",
    {{"ckind", VCA}, {"thr", -18}, {"ratio", 3}, {"atk", 5}, {"rel", 120}, {"mkup", 3}, {"knee", 6}},
    {{"VCA Control Gentle",     {{"ratio", 2}, {"thr", -14}}},
     {"VCA Control Firm",       {{"ratio", 4}, {"thr", -22}, {"mkup", 4}}},
     {"VCA Control Hard",       {{"ratio", 8}, {"thr", -24}, {"knee", 0}, {"mkup", 5}}},
     {"VCA Control Fast",       {{"atk", 1}, {"rel", 60}}},
     {"VCA Control Slow",       {{"atk", 20}, {"rel", 300}}},
     {"VCA Control Soft Knee",  {{"knee", 14}}},
     {"VCA Control Parallel",   {{"dmix", 55}, {"ratio", 6}}},
     {"VCA Control Low Free",   {{"schpf", 200}}},
     {"VCA Control Loud",       {{"mkup", 6}, {"thr", -24}}},
     {"VCA Control Spoken",     {{"ratio", 3.5f}, {"rel", 150}, {"schpf", 100}}}}),
  });
  // The base already contains both stages, so a variation can exchange the second one by naming a
  // new c2kind. Its timing has to change with it: Peak Guard sets attack 0.5 and release 80,
  // because the base's 20 and 300 suit an Opto and would let short peaks pass.
  lib.push_back({"VARI-MU LEAD GLUE", family("Vari-Mu Lead Glue",
    {{"ckind", VariMu}, {"thr", -20}, {"ratio", 2}, {"atk", 25}, {"rel", 350}, {"mkup", 3}, {"knee", 12},
     {"c2_on", 1}, {"c2kind", Opto}, {"thr2", -16}, {"ratio2", 2}, {"atk2", 20}, {"rel2", 300}, {"mkup2", 1.5f}},
    {{"Vari-Mu Warm Glue",      {{"thr", -24}, {"mkup", 4}}},
     {"Vari-Mu Light Glue",     {{"thr", -16}, {"ratio", 1.5f}}},
     {"Vari-Mu Thick Glue",     {{"ratio", 3}, {"thr", -24}, {"mkup", 4.5f}}},
     {"Vari-Mu Slow Glue",      {{"atk", 40}, {"rel", 600}}},
     {"Vari-Mu Fast Glue",      {{"atk", 10}, {"rel", 200}}},
     {"Vari-Mu Peak Guard",     {{"c2kind", Peak}, {"thr2", -6}, {"ratio2", 10}, {"atk2", 0.5f}, {"rel2", 80}}},
     {"Vari-Mu FET Edge",       {{"c2kind", FET}, {"ratio2", 4}, {"atk2", 3}, {"rel2", 80}}},
     {"Vari-Mu Ballad Glue",    {{"rel", 500}, {"knee", 16}}},
     {"Vari-Mu Soul Glue",      {{"thr", -22}, {"ratio", 2.5f}}},
     {"Vari-Mu Parallel Glue",  {{"dmix", 65}}}}),
  });
  // The gentlest of the compressor families, with base ratio 2 and no variation above 3. Whisper
  // lowers the threshold to -24 to reach a quiet voice and adds one step of makeup in return.
  lib.push_back({"CLEAN TRANSPARENT", family("Clean Transparent",
    {{"ckind", Clean}, {"thr", -18}, {"ratio", 2}, {"atk", 15}, {"rel", 200}, {"mkup", 2}, {"knee", 10}},
    {{"Clean Transparent Whisper", {{"thr", -24}, {"mkup", 3}}},
     {"Clean Transparent Light",   {{"ratio", 1.5f}}},
     {"Clean Transparent Firm",    {{"ratio", 3}, {"thr", -20}}},
     {"Clean Transparent Fast",    {{"atk", 5}, {"rel", 100}}},
     {"Clean Transparent Slow",    {{"atk", 30}, {"rel", 400}}},
     {"Clean Transparent Soft",    {{"knee", 18}}},
     {"Clean Transparent Jazz",    {{"thr", -14}, {"rel", 300}}},
     {"Clean Transparent Acoustic",{{"schpf", 100}}},
     {"Clean Transparent Choir",   {{"ratio", 2.5f}, {"knee", 14}}},
     {"Clean Transparent Blend",   {{"dmix", 70}, {"ratio", 3}}}}),
  });
  // Two quick stages in series, FET then VCA. Most variations adjust only the first. Melodic turns
  // the second into an Opto and gives it slow times, 20 and 250, to match; Peak Cap turns it into
  // a Peak with threshold -6, so that it acts on the loudest moments only, and keeps the base's
  // release of 60.
  lib.push_back({"RAP UPFRONT", family("Rap Upfront",
    {{"ckind", FET}, {"thr", -22}, {"ratio", 5}, {"atk", 3}, {"rel", 80}, {"mkup", 5}, {"knee", 3},
     {"c2_on", 1}, {"c2kind", VCA}, {"thr2", -14}, {"ratio2", 4}, {"atk2", 2}, {"rel2", 60}, {"mkup2", 2}},
    {{"Rap Upfront Hard",       {{"ratio", 8}, {"thr", -26}}},
     {"Rap Upfront Drill",      {{"atk", 1}, {"rel", 60}, {"schpf", 120}}},
     {"Rap Upfront Boom Bap",   {{"ckind", VCA}, {"atk", 5}}},
     {"Rap Upfront Trap",       {{"ratio", 6}, {"mkup", 6}}},
     {"Rap Upfront Melodic",    {{"ratio", 4}, {"atk", 8}, {"c2kind", Opto}, {"atk2", 20}, {"rel2", 250}}},
     {"Rap Upfront Grime",      {{"atk", 1}, {"rel", 50}}},
     {"Rap Upfront Ad-Lib",     {{"thr", -26}, {"ratio", 10}}},
     {"Rap Upfront Low Voice",  {{"schpf", 150}}},
     {"Rap Upfront Esses Safe", {{"deess", 55}, {"dsfreq", 7000}}},
     {"Rap Upfront Peak Cap",   {{"c2kind", Peak}, {"thr2", -6}, {"ratio2", 12}, {"atk2", 0.3f}}}}),
  });
  // Serial FET + Opto reverses the chain by exchanging the types and their times: the FET takes 3
  // and 80 into the first stage and the Opto takes 20 and 300 into the second. Thresholds and
  // ratios stay with their stage. Soft sets knee2, a key the base does not have.
  lib.push_back({"SERIAL OPTO + FET", family("Serial Opto + FET",
    {{"ckind", Opto}, {"thr", -20}, {"ratio", 3}, {"atk", 20}, {"rel", 300}, {"mkup", 3}, {"knee", 12},
     {"c2_on", 1}, {"c2kind", FET}, {"thr2", -16}, {"ratio2", 4}, {"atk2", 3}, {"rel2", 80}, {"mkup2", 2}},
    {{"Serial Opto + FET Light",  {{"thr", -16}, {"thr2", -12}}},
     {"Serial Opto + FET Heavy",  {{"ratio", 4}, {"ratio2", 8}, {"mkup2", 4}}},
     {"Serial Opto + FET Pop",    {{"atk2", 5}, {"rel2", 100}}},
     {"Serial Opto + FET Rock",   {{"thr2", -20}, {"ratio2", 6}}},
     {"Serial Opto + FET Ballad", {{"rel", 500}, {"ratio2", 3}}},
     {"Serial Opto + FET Rap",    {{"atk2", 1}, {"rel2", 60}}},
     {"Serial FET + Opto",        {{"ckind", FET}, {"atk", 3}, {"rel", 80}, {"c2kind", Opto}, {"atk2", 20}, {"rel2", 300}}},
     {"Serial Opto + FET Soft",   {{"knee", 18}, {"knee2", 10}}},
     {"Serial Opto + FET Air",    {{"deess", 40}, {"dsfreq", 7500}}},
     {"Serial Opto + FET Blend",  {{"dmix", 70}}}}),
  });
  // The base gives each band a threshold and a ratio but no gain, so variations that shape the
  // tone add mbg keys: Warm raises the low band by 1.5 and lowers the top by 1. Deep and Light
  // leave the bands alone and scale the whole effect through mbdep, 150 and 60.
  lib.push_back({"MULTIBAND SMOOTH", family("Multiband Smooth",
    {{"mb_on", 1}, {"mbt1", -26}, {"mbr1", 3}, {"mbt2", -24}, {"mbr2", 2}, {"mbt3", -30}, {"mbr3", 3}, {"mbxl", 250},
     {"mbxh", 4000}, {"mbatk", 8}, {"mbrel", 150}},
    {{"Multiband Smooth Low Tame",  {{"mbr1", 5}, {"mbt1", -30}}},
     {"Multiband Smooth Top Tame",  {{"mbr3", 5}, {"mbt3", -34}}},
     {"Multiband Smooth Mid Focus", {{"mbr2", 3}, {"mbg2", 1.5f}}},
     {"Multiband Smooth Airy",      {{"mbg3", 2}}},
     {"Multiband Smooth Warm",      {{"mbg1", 1.5f}, {"mbg3", -1}}},
     {"Multiband Smooth Fast",      {{"mbatk", 2}, {"mbrel", 80}}},
     {"Multiband Smooth Slow",      {{"mbatk", 20}, {"mbrel", 300}}},
     {"Multiband Smooth Deep",      {{"mbdep", 150}}},
     {"Multiband Smooth Light",     {{"mbdep", 60}}},
     {"Multiband Smooth Lift",      {{"mbup", 30}}}}),
  });
  // The mode sits in the base here, so lead is not needed and a variation can replace it. Words
  // also raises the speed to 70, which gives it the same target, range and speed as Word Ride
  // Standard; Phrases and Loudness keep the base speed of 50.
  lib.push_back({"VOCAL RIDER", family("Vocal Rider",
    {{"rdmode", RideAuto}, {"rdtgt", -3}, {"rdrng", 6}, {"rdspd", 50}},
    {{"Vocal Rider Gentle",     {{"rdrng", 3}}},
     {"Vocal Rider Wide",       {{"rdrng", 12}}},
     {"Vocal Rider Fast",       {{"rdspd", 80}}},
     {"Vocal Rider Slow",       {{"rdspd", 20}}},
     {"Vocal Rider Hot",        {{"rdtgt", 0}}},
     {"Vocal Rider Quiet",      {{"rdtgt", -6}}},
     {"Vocal Rider Phrases",    {{"rdmode", RidePhrase}}},
     {"Vocal Rider Words",      {{"rdmode", RideWords}, {"rdspd", 70}}},
     {"Vocal Rider Loudness",   {{"rdmode", RideLoudness}}},
     {"Vocal Rider Lifted",     {{"rdgain", 2}}}}),
  });
  // A peak stage with ratio 12 and attack 0.3 follows the main compressor and stays in place in
  // every variation, which is what allows makeup as high as 8 in Promo and Trailer. Variations
  // that change the type, such as Late Show and Warm, slow the attack to suit it. The base sets a
  // de-ess amount without a frequency; Esses Safe names both.
  lib.push_back({"BROADCAST LOUD", family("Broadcast Loud",
    {{"ckind", VCA}, {"thr", -24}, {"ratio", 4}, {"atk", 3}, {"rel", 120}, {"mkup", 6}, {"knee", 4},
     {"c2_on", 1}, {"c2kind", Peak}, {"thr2", -8}, {"ratio2", 12}, {"atk2", 0.3f}, {"rel2", 60}, {"mkup2", 1.5f},
     {"deess", 45}},
    {{"Broadcast Loud Radio",   {{"schpf", 100}}},
     {"Broadcast Loud Podcast", {{"ratio", 3}, {"rel", 200}}},
     {"Broadcast Loud Promo",   {{"thr", -30}, {"mkup", 8}}},
     {"Broadcast Loud Sports",  {{"ratio", 6}, {"atk", 1}}},
     {"Broadcast Loud Late Show", {{"ckind", Opto}, {"atk", 15}, {"rel", 300}}},
     {"Broadcast Loud News",    {{"ratio", 3.5f}, {"knee", 8}}},
     {"Broadcast Loud Stream",  {{"mkup2", 2.5f}}},
     {"Broadcast Loud Trailer", {{"ckind", FET}, {"ratio", 8}, {"mkup", 8}}},
     {"Broadcast Loud Warm",    {{"ckind", VariMu}, {"atk", 20}}},
     {"Broadcast Loud Esses Safe", {{"deess", 65}, {"dsfreq", 7000}}}}),
  });
  // clang-format on
  return lib;
}

}  // namespace kavo::section_presets
