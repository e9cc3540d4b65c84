/*
 * Builds the whole preset library of the TUNE section, one titled group after another. Part of it
 * is written out as values; the rest is computed: interval_shifts works out a shift per interval,
 * character_voices scales one row of numbers to three strengths, and genre_tune turns a genre's
 * traits into a preset. build_tune_presets calls these in a fixed order and appends to a single
 * SectionLibrary, so the order of the calls is the order of the groups. The id arrays kPitch and
 * kVoice give meaning to the bare numbers in the tables, which carry no ids themselves.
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

// Retune speed runs from a slow glide (0) to an instant snap (100); 90 and up is the hard,
// stepped sound. Transition is the glide time between notes, vibrato depth is in cents.
constexpr std::array<std::string_view, 10> kPitch{"speed", "amt",   "human", "trans", "vibd",
                                                  "vibr",  "vibdl", "shift", "tmix",  "formant"};
// Table rows are matched to these ids by position, so an id put in the middle would move the
// numbers of existing rows to other controls. There is no amt here: a sound that needs it, such as
// Monster Under, is written as id and value pairs. speed and tmix stand in both arrays, but at
// different places.
constexpr std::array<std::string_view, 10> kVoice{"shift",  "formant", "throat", "nasal", "octdn",
                                                  "octdnf", "octup",   "octupf", "speed", "tmix"};

// Shifts by every interval up and down to the octave, formant held so the voice keeps its
// own size.
std::vector<SectionPresetDef> interval_shifts() {
  // The place in the list is the interval: index i stands for i + 1 semitones, so Fifth at index 6
  // is 7 and Octave at index 11 is 12. A name added in the middle would shift those after it.
  constexpr std::array<std::string_view, 12> names{"Minor Second", "Major Second",  "Minor Third",   "Major Third",
                                                   "Fourth",       "Tritone",       "Fifth",         "Minor Sixth",
                                                   "Major Sixth",  "Minor Seventh", "Major Seventh", "Octave"};
  std::vector<SectionPresetDef> out;
  for (const char* dir : {"Up", "Down"}) {
    const float sign = dir[0] == 'U' ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const float st = sign * static_cast<float>(i + 1);
      // Formant goes half as far as the shift and the other way: up a fifth gives shift 7 and
      // formant -3.5, down an octave gives -12 and 6. The octave just reaches the limit, so the
      // clamp would first cut in for wider intervals.
      out.push_back({std::string("Shift ") + dir + " " + std::string(names[i]),
                     {{"shift", st}, {"formant", std::clamp(-st * 0.5f, -6.0f, 6.0f)}, {"speed", 60}, {"amt", 80}}});
    }
  }
  return out;
}

// A character voice at three strengths: the light one half way, the heavy one half again.
struct Character {
  std::string_view name;
  // Values at full strength. A 0 means that the character leaves the control out, not that it sets
  // it to zero.
  float shift, formant, throat, nasal, octdn, octup;
};
std::vector<SectionPresetDef> character_voices(std::initializer_list<Character> list) {
  std::vector<SectionPresetDef> out;
  for (const Character& c : list) {
    // The empty suffix keeps the plain name for full strength, so one row comes out as Giant
    // Light, Giant and Giant Heavy, in that order.
    for (const auto& [suffix, k] : {std::pair{" Light", 0.5f}, std::pair{"", 1.0f}, std::pair{" Heavy", 1.5f}}) {
      Pairs v;
      auto put = [&](const char* id, float x, float lo, float hi, float step) {
        // The zero test looks at the unscaled x, so the three strengths of a character set the
        // same ids. Clamping comes last, after scaling and snapping: Tiny Bird has throat -80,
        // which is -120 at the heavy strength and is held at -100.
        if (x != 0) v.emplace_back(id, std::clamp(snap(x * k, step), lo, hi));
      };
      put("shift", c.shift, -24, 24, 1);
      put("formant", c.formant, -6, 6, 0.1f);
      put("throat", c.throat, -100, 100, 1);
      put("nasal", c.nasal, -100, 100, 1);
      put("octdn", c.octdn, 0, 100, 1);
      put("octup", c.octup, 0, 100, 1);
      // A row of nothing but zeros would otherwise give a preset without values; it gets a formant
      // of 0 instead.
      if (v.empty()) v.emplace_back("formant", 0.0f);
      out.push_back({std::string(c.name) + suffix, v});
    }
  }
  return out;
}

// How hard the genre's vocal is tuned decides speed, amount and how much human drift is
// left; the growling styles get a low octave under them.
SectionPresetDef genre_tune(const GenreTraits& g) {
  // The tests run from the highest threshold down and include their edge, so a tune of 0.75 is
  // Hard Tune, 0.5 is Tight Tune and anything under 0.2 falls through to Light Touch. The word
  // becomes part of the preset's name, so moving a threshold also renames presets.
  const char* word = g.tune >= 0.75f   ? "Hard Tune"
                     : g.tune >= 0.45f ? "Tight Tune"
                     : g.tune >= 0.2f  ? "Soft Tune"
                                       : "Light Touch";
  // amt is mixed with one and a half times the tune, held at 1, so it reaches its end at a tune of
  // two thirds, before the other three: a tune of 0.5 counts as 0.75 for amt and as 0.5 for speed,
  // human and trans.
  Pairs v{{"speed", snap_mix(40, 99, g.tune, 1)},
          {"amt", snap_mix(45, 100, std::min(1.0f, g.tune * 1.5f), 1)},
          {"human", snap_mix(40, 0, g.tune, 1)},
          {"trans", snap_mix(120, 0, g.tune, 5)}};
  // This depends on grit alone, and the name does not show it: a genre with grit 0.9 and tune 0.1
  // is still called Light Touch but has the low octave.
  if (g.grit >= 0.85f) v = with(v, {{"octdn", 25}, {"octdnf", -3}});
  return {std::string(g.name) + " " + word, v};
}

}  // namespace

// The popup marks the current preset by comparing names, so two presets of this section with the
// same name would both light up. Keep new names distinct across all the groups.
SectionLibrary build_tune_presets() {
  SectionLibrary lib;
  // clang-format off
  lib.push_back({"OCTAVE LAYERS & CHARACTER", {{"Monster Under", {{"octdn", 55}, {"octdnf", -5}, {"speed", 90}, {"amt", 100}}}}});
  // The rows go to lib.back(), so this loop has to stay right behind the push_back of its group;
  // Monster Under comes first and the table after it. A row may stop early: Octave Down Blend ends
  // at the sixth place, with octdn 35 and octdnf 0.
  for (auto& d : columns(kVoice, {
      //  name                    shift form throat nasal octdn octdnf octup octupf speed mix
      {"Octave Down Blend",      {na,  na,  na,    na,   35,   0}},
      {"Octave Up Shimmer",      {na,  na,  na,    na,   na,   na,    35,   1}},
      {"Both Octaves Wide",      {na,  na,  na,    na,   30,   -1,    25,   1}},
      {"Deep Layer Dark",        {na,  -1,  20,    na,   50,   -4}},
      {"Bright Layer Airy",      {na,  0.5f,na,    na,   na,   na,    45,   3}},
      {"Sub Octave Ghost",       {na,  na,  na,    na,   20,   -2}},
      {"Octave Up Child",        {na,  1.5f,-20,   na,   na,   na,    50,   4}},
      {"Octave Down Giant",      {na,  -2,  40,    na,   65,   -6}},
      {"Tight Octave Pair",      {na,  na,  na,    na,   40,   0,     40,   0,     95}},
      {"Octave Down Whisper",    {na,  na,  na,    -20,  30,   2}},
  }))
    lib.back().presets.push_back(std::move(d));

  // The first four numbers are speed, amt, human and trans, which is all that most of these rows
  // give. Half Blend Tune runs on to the ninth place to reach tmix 50, Vibrato Keeper to the fifth
  // for vibd 0.
  lib.push_back({"PRO TOOLKIT", columns(kPitch, {
      //  name                    speed amt  human trans vibd vibr vibdl shift mix
      {"Natural Correction",     {60,   80,  25,   60}},
      {"Transparent Tight",      {75,   90,  15,   30}},
      {"Hard Tune Classic",      {100,  100, 0,    0}},
      {"Modern Pop Tune",        {88,   100, 5,    15}},
      {"Melodic Rap Tune",       {92,   100, 0,    10}},
      {"Ballad Gentle Tune",     {45,   70,  35,   90}},
      {"Vibrato Keeper",         {55,   75,  30,   60,   0}},
      {"Background Vocal Tight", {85,   100, 10,   20}},
      {"Half Blend Tune",        {80,   100, 10,   30,   na,  na,  na,   na,   50}},
      {"Live Feel Tune",         {50,   65,  40,   80}},
  })});
  // Speed stays at 70 or below, and the slower it is, the more human and trans go with it: 70 has
  // 20 and 40, while 40 has 45 and 120.
  lib.push_back({"NATURAL", columns(kPitch, {
      {"Barely There",           {40,   50,  45,   120}},
      {"Natural Singer",         {55,   75,  30,   70}},
      {"Natural Tight",          {70,   85,  20,   40}},
      {"Natural Folk",           {45,   60,  40,   100}},
  })});
  lib.push_back({"HARD", columns(kPitch, {
      {"Instant Snap",           {100,  100, 0,    0}},
      {"Hard Steps",             {98,   100, 0,    0}},
      {"Hard With Slide",        {96,   100, 0,    25}},
  })});
  // Where formant and throat are both given, their signs are opposed: -1.5 with 30 for the bigger
  // voice, 1.5 with -25 for the younger one.
  lib.push_back({"VOICE CHARACTER", columns(kVoice, {
      {"Bigger Voice",           {na,  -1.5f, 30}},
      {"Younger Voice",          {na,  1.5f,  -25}},
      {"Nasal Edge",             {na,  na,    na,   50}},
      {"Open Throat",            {na,  -0.5f, 45,   -30}},
  })});
  // Hyperpop Snap is the one row here that runs to the tenth place, formant; its na entries hold
  // the five places between trans and formant.
  lib.push_back({"GENRES", columns(kPitch, {
      {"Pop Radio Tune",         {90,   100, 5,    15}},
      {"Trap Lead Snap",         {100,  100, 0,    0}},
      {"R&B Glide Tune",         {80,   95,  10,   60}},
      {"Country Light Tune",     {55,   70,  30,   80}},
      {"Hyperpop Snap",          {100,  100, 0,    0,    na,  na,  na,   na,   na,  1.5f}},
  })});
  // These rows follow kVoice, so the leading number is shift and the 100 at the ninth place is
  // speed. Demon Drop and Fairy Lift mirror each other, with shift -12 and formant -5 against 12
  // and 5.
  lib.push_back({"SPECIAL FX", columns(kVoice, {
      {"Robot Choir",            {na,  na,  na,    40,   40,   0,     40,   0,     100}},
      {"Alien Transmission",     {5,   -4,  -60,   70,   na,   na,    na,   na,    100}},
      {"Demon Drop",             {-12, -5,  80,    na,   50,   -6}},
      {"Fairy Lift",             {12,  5,   -60,   na,   na,   na,    40,   5}},
  })});

  // interval_shifts fills the group with its 24 presets first. The loop below adds the written
  // ones to the same group, so no other push_back may come between them.
  lib.push_back({"CATALOGUE · PITCH & TUNING (1000 EFFECTS)", interval_shifts()});
  // Where a row sets shift, formant leans against it as in interval_shifts, but less: 7 semitones
  // go with -1 here and with -3.5 there.
  for (auto& d : columns(kPitch, {
      //  name                    speed amt  human trans vibd vibr vibdl shift mix  formant
      {"Snap To Scale",          {100,  100, 0,    0}},
      {"Slow Glide Tune",        {20,   100, 0,    300}},
      {"Lazy Drift",             {10,   60,  50,   400}},
      {"Warble Vibrato",         {70,   100, 0,    20,   60,  7,   0}},
      {"Fast Vibrato",           {70,   100, 0,    20,   35,  9,   100}},
      {"Wide Slow Vibrato",      {60,   100, 10,   40,   70,  4,   300}},
      {"Late Bloom Vibrato",     {60,   100, 10,   40,   40,  5.5f,900}},
      {"Shiver",                 {80,   100, 0,    10,   25,  11,  0}},
      {"Detuned Half Tune",      {100,  100, 0,    0,    na,  na,  na,   na,   50}},
      {"Parallel Fifth Layer",   {90,   100, 0,    10,   na,  na,  na,   7,    45,  -1}},
      {"Parallel Third Layer",   {90,   100, 0,    10,   na,  na,  na,   4,    45,  -0.5f}},
      {"Parallel Fourth Layer",  {90,   100, 0,    10,   na,  na,  na,   5,    45,  -0.5f}},
      {"Parallel Octave Layer",  {90,   100, 0,    10,   na,  na,  na,   12,   40,  -2}},
      {"Parallel Low Octave",    {90,   100, 0,    10,   na,  na,  na,   -12,  40,  2}},
      {"Two Octaves Up",         {80,   100, 0,    10,   na,  na,  na,   24,   100, -4}},
      {"Two Octaves Down",       {80,   100, 0,    10,   na,  na,  na,   -24,  100, 4}},
      {"Robot Monotone",         {100,  100, 0,    0,    0}},
      {"Sloppy Tune",            {35,   55,  60,   150}},
      {"Human Drift",            {65,   85,  70,   60}},
      {"Scooped Notes",          {30,   100, 0,    250}},
      {"Yodel Flips",            {100,  100, 0,    0,    30,  6,   200}},
      {"Stepped Ladder",         {99,   100, 0,    0,    0,   na,  na,   na,   100}},
      {"Opera Vibrato",          {55,   90,  10,   60,   80,  5.5f,400}},
      {"Gentle Wobble",          {60,   90,  20,   50,   20,  3,   200}},
  }))
    lib.back().presets.push_back(std::move(d));

  // Twenty rows become sixty presets. Giant's formant of -4 comes out as -2, -4 and -6, and -6 is
  // the limit, so a lower figure would no longer give the heavy voice its full half more.
  lib.push_back({"CATALOGUE · FORMANT & CHARACTER VOICES (1000 EFFECTS)", character_voices({
      //  name              shift formant throat nasal octdn octup
      {"Giant",             -5,   -4,     60,    0,    30,   0},
      {"Child",             4,    3,      -50,   10,   0,    0},
      {"Elf",               7,    4,      -60,   30,   0,    20},
      {"Troll",             -7,   -4,     70,    20,   40,   0},
      {"Robot Butler",      0,    -1,     0,     60,   20,   20},
      {"Old Man",           -2,   -1.5f,  40,    40,   0,    0},
      {"Cartoon Mouse",     9,    4,      -70,   50,   0,    0},
      {"Ogre",              -9,   -4,     80,    0,    50,   0},
      {"Angel",             3,    2,      -30,   -20,  0,    40},
      {"Demon",             -10,  -3,     60,    10,   60,   0},
      {"Ghost",             2,    1,      -40,   -40,  0,    30},
      {"Witch",             5,    2,      -20,   70,   0,    0},
      {"Big Bear",          -4,   -3,     70,    -20,  30,   0},
      {"Tiny Bird",         12,   4,      -80,   20,   0,    20},
      {"Nasal Nerd",        1,    0.5f,   -10,   80,   0,    0},
      {"Deep Narrator",     -3,   -2,     50,    -30,  15,   0},
      {"Bright Host",       1,    1,      -20,   -10,  0,    0},
      {"Muppet",            3,    1.5f,   -30,   60,   0,    0},
      {"Android",           0,    0,      0,     30,   30,   30},
      {"Gravel Throat",     -1,   -1,     90,    0,    20,   0},
  })});

  // All three genre lists go through the same genre_tune, so a change to its ranges or words
  // alters these three groups together.
  lib.push_back({"ROCK, METAL & PUNK", per_genre(genres_rock_metal(), genre_tune)});
  lib.push_back({"K-POP & K-TRAP", per_genre(genres_kpop(), genre_tune)});
  lib.push_back({"GENRES A-Z", per_genre(genres_a_z(), genre_tune)});

  // The first list is the base sound, and the rows below write only what differs: Natural Pop
  // Tight gives speed 78 and human 12 against 65 and 20, and does not mention amt or trans.
  lib.push_back({"NATURAL POP TUNE", family("Natural Pop Tune",
    {{"speed", 65}, {"amt", 85}, {"human", 20}, {"trans", 50}},
    {{"Natural Pop Tight",      {{"speed", 78}, {"human", 12}}},
     {"Natural Pop Loose",      {{"speed", 50}, {"human", 30}}},
     {"Natural Pop Ballad",     {{"speed", 45}, {"trans", 90}}},
     {"Natural Pop Upbeat",     {{"speed", 75}, {"trans", 30}}},
     {"Natural Pop Vibrato",    {{"vibd", 15}, {"vibr", 5.5f}}},
     {"Natural Pop Breathy",    {{"amt", 70}, {"human", 30}}},
     {"Natural Pop Chorus",     {{"speed", 80}, {"amt", 95}, {"human", 10}}},
     {"Natural Pop Stacks",     {{"speed", 80}, {"human", 10}, {"trans", 20}}},
     {"Natural Pop Acoustic",   {{"amt", 65}, {"human", 35}}},
     {"Natural Pop Blend",      {{"tmix", 70}}}}),
  });
  // Only two rows touch speed, with 96 and 98, so both stay above the 90 where the hard sound
  // begins.
  lib.push_back({"HARD ROBOT TUNE", family("Hard Robot Tune",
    {{"speed", 100}, {"amt", 100}, {"human", 0}, {"trans", 0}},
    {{"Hard Robot Glassy",      {{"formant", 0.5f}, {"nasal", 15}}},
     {"Hard Robot Dark",        {{"formant", -1}}},
     {"Hard Robot Slide",       {{"speed", 96}, {"trans", 20}}},
     {"Hard Robot Wobble",      {{"vibd", 25}, {"vibr", 7}}},
     {"Hard Robot Octave",      {{"octup", 30}}},
     {"Hard Robot Sub",         {{"octdn", 30}}},
     {"Hard Robot Half",        {{"tmix", 60}}},
     {"Hard Robot Nasal",       {{"nasal", 50}}},
     {"Hard Robot Chest",       {{"throat", 30}}},
     {"Hard Robot Steps",       {{"speed", 98}}}}),
  });
  // The base speed of 88 lies just under the hard range; Melodic Glide Hard crosses into it with
  // 95. Long and Short change trans alone, to 120 and 40 from 60.
  lib.push_back({"MELODIC GLIDE RAP", family("Melodic Glide Rap",
    {{"speed", 88}, {"amt", 100}, {"human", 5}, {"trans", 60}},
    {{"Melodic Glide Long",     {{"trans", 120}}},
     {"Melodic Glide Short",    {{"trans", 40}}},
     {"Melodic Glide Hard",     {{"speed", 95}}},
     {"Melodic Glide Soft",     {{"speed", 78}}},
     {"Melodic Glide Emo",      {{"vibd", 10}, {"formant", -0.5f}}},
     {"Melodic Glide Dark",     {{"formant", -1}}},
     {"Melodic Glide Bright",   {{"formant", 0.8f}}},
     {"Melodic Glide Octave",   {{"octup", 25}}},
     {"Melodic Glide Sub",      {{"octdn", 25}}},
     {"Melodic Glide Sloppy",   {{"human", 20}}}}),
  });
  lib.push_back({"R&B SMOOTH", family("R&B Smooth",
    {{"speed", 68}, {"amt", 90}, {"human", 15}, {"trans", 70}, {"vibd", 10}},
    {{"R&B Smooth Silk",        {{"trans", 100}}},
     {"R&B Smooth Tight",       {{"speed", 78}, {"trans", 40}}},
     {"R&B Smooth Runs",        {{"speed", 75}, {"trans", 30}}},
     {"R&B Smooth Falsetto",    {{"formant", 0.5f}}},
     {"R&B Smooth Deep",        {{"formant", -0.5f}}},
     {"R&B Smooth Vibrato",     {{"vibd", 25}, {"vibr", 5}}},
     {"R&B Smooth Late Night",  {{"speed", 55}, {"human", 25}}},
     {"R&B Smooth Stacks",      {{"speed", 80}, {"human", 5}}},
     {"R&B Smooth Loose",       {{"amt", 75}}},
     {"R&B Smooth Blend",       {{"tmix", 75}}}}),
  });
  // The nasal 0 of Robot Lock Clean is there on purpose, against the 30 of the base, and must not
  // be dropped as empty. Drone and Toy move formant against the shift, 3 for -12 and -3 for 12.
  lib.push_back({"ROBOT LOCK", family("Robot Lock",
    {{"speed", 100}, {"amt", 100}, {"human", 0}, {"trans", 0}, {"vibd", 0}, {"nasal", 30}},
    {{"Robot Lock Metal",       {{"nasal", 60}, {"throat", -20}}},
     {"Robot Lock Deep",        {{"formant", -2}, {"octdn", 35}}},
     {"Robot Lock High",        {{"formant", 2}, {"octup", 35}}},
     {"Robot Lock Choir",       {{"octdn", 30}, {"octup", 30}}},
     {"Robot Lock Radio",       {{"nasal", 80}}},
     {"Robot Lock Droid",       {{"formant", -1}, {"nasal", 50}}},
     {"Robot Lock Drone",       {{"shift", -12}, {"formant", 3}}},
     {"Robot Lock Toy",         {{"shift", 12}, {"formant", -3}}},
     {"Robot Lock Cyborg",      {{"throat", 40}, {"nasal", 40}}},
     {"Robot Lock Clean",       {{"nasal", 0}}}}),
  });
  // The two rows named after an interval use the same count of semitones as interval_shifts, 5 for
  // a fourth and 7 for a fifth, but here formant goes up with the shift.
  lib.push_back({"CHOIR BOY LIFT", family("Choir Boy Lift",
    {{"formant", 2}, {"throat", -30}, {"speed", 70}, {"amt", 90}, {"human", 15}},
    {{"Choir Boy Soft",         {{"formant", 1.5f}}},
     {"Choir Boy Bright",       {{"formant", 3}}},
     {"Choir Boy Octave",       {{"octup", 40}, {"octupf", 2}}},
     {"Choir Boy Up A Fourth",  {{"shift", 5}, {"formant", 2.5f}}},
     {"Choir Boy Up A Fifth",   {{"shift", 7}, {"formant", 2.5f}}},
     {"Choir Boy Vibrato",      {{"vibd", 20}, {"vibr", 5.5f}}},
     {"Choir Boy Tight",        {{"speed", 88}}},
     {"Choir Boy Airy",         {{"nasal", -30}}},
     {"Choir Boy Angelic",      {{"octup", 25}, {"throat", -50}}},
     {"Choir Boy Half",         {{"tmix", 60}}}}),
  });
  // Shift and formant go down together, so the voice also sounds larger, where interval_shifts
  // holds its size. The base sets no speed or amt; Dark Villain Tuned adds both.
  lib.push_back({"DARK VILLAIN", family("Dark Villain",
    {{"shift", -5}, {"formant", -3}, {"throat", 50}, {"octdn", 30}, {"octdnf", -3}},
    {{"Dark Villain Deep",      {{"shift", -7}, {"formant", -4}}},
     {"Dark Villain Whisper",   {{"nasal", -40}}},
     {"Dark Villain Growl",     {{"throat", 90}}},
     {"Dark Villain Giant",     {{"octdn", 60}, {"octdnf", -5}}},
     {"Dark Villain Sly",       {{"shift", -3}, {"nasal", 40}}},
     {"Dark Villain Tuned",     {{"speed", 95}, {"amt", 100}}},
     {"Dark Villain Cavern",    {{"formant", -5}}},
     {"Dark Villain Octave",    {{"shift", -12}, {"formant", -2}}},
     {"Dark Villain Smooth",    {{"throat", 30}, {"octdn", 40}}},
     {"Dark Villain Blend",     {{"tmix", 70}}}}),
  });
  // The opposite of the villain: shift and formant rise together. The octave row reaches formant
  // 6, the highest this file uses, and the throat 0 of Sped Tape stands against the -50 of the
  // base.
  lib.push_back({"CHIPMUNK UP", family("Chipmunk Up",
    {{"shift", 7}, {"formant", 4}, {"throat", -50}},
    {{"Chipmunk Up Octave",     {{"shift", 12}, {"formant", 6}}},
     {"Chipmunk Up Light",      {{"shift", 5}, {"formant", 2.5f}}},
     {"Chipmunk Up Nasal",      {{"nasal", 50}}},
     {"Chipmunk Up Squeaky",    {{"shift", 10}, {"formant", 5}, {"nasal", 30}}},
     {"Chipmunk Up Tuned",      {{"speed", 100}, {"amt", 100}}},
     {"Chipmunk Up Sped Tape",  {{"shift", 8}, {"formant", 6}, {"throat", 0}}},
     {"Chipmunk Up Duet",       {{"tmix", 50}}},
     {"Chipmunk Up Cartoon",    {{"shift", 9}, {"throat", -80}}},
     {"Chipmunk Up Nightcore",  {{"shift", 5}, {"formant", 3}, {"throat", -20}}},
     {"Chipmunk Up Tiny",       {{"shift", 12}, {"formant", 5}, {"throat", -90}}}}),
  });
  // Most rows move one of the three vibrato values and leave the others out: Late and Early change
  // only vibdl, to 700 and 100 from 300, and Fast and Slow only vibr, to 6.8 and 4.5 from 5.5.
  lib.push_back({"CLASSIC VIBRATO SINGER", family("Classic Vibrato Singer",
    {{"vibd", 30}, {"vibr", 5.5f}, {"vibdl", 300}, {"speed", 55}, {"amt", 80}, {"human", 20}},
    {{"Classic Vibrato Gentle", {{"vibd", 18}}},
     {"Classic Vibrato Deep",   {{"vibd", 50}}},
     {"Classic Vibrato Fast",   {{"vibr", 6.8f}}},
     {"Classic Vibrato Slow",   {{"vibr", 4.5f}}},
     {"Classic Vibrato Late",   {{"vibdl", 700}}},
     {"Classic Vibrato Early",  {{"vibdl", 100}}},
     {"Classic Vibrato Opera",  {{"vibd", 60}, {"vibr", 5.8f}, {"formant", -0.3f}}},
     {"Classic Vibrato Crooner",{{"vibd", 25}, {"vibr", 4.8f}, {"formant", -0.5f}}},
     {"Classic Vibrato Torch",  {{"vibd", 35}, {"vibdl", 500}}},
     {"Classic Vibrato Tuned",  {{"speed", 75}, {"amt", 95}}}}),
  });
  // The octdnf 0 of Octave Monster Dry stands against the -4 of the base, so it is a real setting.
  // Octave Monster Loose is the row that leaves the hard range, with speed 70.
  lib.push_back({"OCTAVE MONSTER", family("Octave Monster",
    {{"octdn", 60}, {"octdnf", -4}, {"speed", 90}, {"amt", 100}},
    {{"Octave Monster Huge",    {{"octdn", 85}, {"octdnf", -6}}},
     {"Octave Monster Subtle",  {{"octdn", 40}}},
     {"Octave Monster Growl",   {{"throat", 60}}},
     {"Octave Monster Stack",   {{"octup", 30}}},
     {"Octave Monster Dry",     {{"octdnf", 0}}},
     {"Octave Monster Beast",   {{"formant", -2}, {"octdn", 75}}},
     {"Octave Monster Hard",    {{"speed", 100}}},
     {"Octave Monster Loose",   {{"speed", 70}, {"human", 15}}},
     {"Octave Monster Nasal",   {{"nasal", 40}}},
     {"Octave Monster Half",    {{"tmix", 60}}}}),
  });
  // clang-format on
  return lib;
}

}  // namespace kavo::section_presets
