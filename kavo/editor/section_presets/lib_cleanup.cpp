/*
 * Builds the library of ready-made vocal cleanup settings, where a preset is a name with a short
 * list of keys and values. build_cleanup_presets fills one SectionLibrary from top to bottom, so
 * the order of the push_back calls is the order of the groups. Values arrive by three routes:
 * table rows read against kCols, a base preset with variants that state just their changes, and
 * genre_cleanup, which computes settings from a genre's traits. The keys are plain strings in all
 * three routes, so renaming one means changing it in kCols, in the genre rule and in the families
 * together.
 */
#include <array>

#include "kavo/editor/section_presets/library.h"
#include "kavo/editor/section_presets/presetkit.h"

namespace kavo::section_presets {

namespace {
using namespace presetkit;

// hpf Hz, plosive %, de-click %, gate dB (−80 and below is off), gate range dB, gate
// release ms, breath %, leveler %, level target dB, de-hum (0 off, 1 50 Hz, 2 60 Hz), mix %.
constexpr std::array<std::string_view, 11> kCols{"hpf",    "plos", "declick", "gate",  "grange", "grel",
                                                 "breath", "lev",  "levt",    "dehum", "cmix"};

// The genre's vocal decides how hard the cleanup works: dense, compressed styles want a
// tight gate and a busy leveler, open ones a gentle gate with a long release so tails and
// room stay; bright styles cut more low end, gritty ones more clicks.
SectionPresetDef genre_cleanup(const GenreTraits& g) {
  // The tests run in order and the first match wins, so a genre with squash 0.85 and grit 0.9 is
  // called "Tight Clean", not "Raw Clean". The word is a label and has no effect on the numbers
  // below, which are worked out from the traits directly; moving a threshold renames presets
  // without changing their sound.
  const char* word = g.squash >= 0.8f   ? "Tight Clean"
                     : g.grit >= 0.65f  ? "Raw Clean"
                     : g.space >= 0.6f  ? "Open Clean"
                     : g.bright >= 0.7f ? "Crisp Clean"
                                        : "Natural Clean";
  // The weights for hpf (0.8 + 0.2) and declick (0.6 + 0.4) add up to 1, so the blend stays within
  // 0 to 1 as long as the traits do. Squash raises the gate threshold and space lowers it: squash
  // 0.8 with space 0.5 gives -74 + 20.8 - 6 = -59.2 dB before snapping, while squash 0 with space
  // 1 gives -86, under the -80 where the gate counts as off. Space also halves the gate range at
  // most and trims breath by up to 30 %. No dehum or cmix is written for genres.
  return {std::string(g.name) + " " + word,
          {{"hpf", snap_mix(60, 140, g.bright * 0.8f + g.grit * 0.2f, 5)},
           {"plos", snap_mix(25, 60, g.squash, 1)},
           {"declick", snap_mix(15, 50, g.bright * 0.6f + g.grit * 0.4f, 1)},
           {"gate", snap(-74 + 26 * g.squash - 12 * g.space, 1)},
           {"grange", snap_mix(10, 36, g.squash * (1 - 0.5f * g.space), 1)},
           {"grel", snap_mix(50, 320, g.space, 5)},
           {"breath", snap_mix(10, 50, g.squash * (1 - 0.3f * g.space), 1)},
           {"lev", snap_mix(15, 75, g.squash, 1)},
           {"levt", snap(-22 + 8 * g.squash, 0.5f)}}};
}

}  // namespace

// Returns a new library by value on every call. Group titles are unique here but preset names are
// not: "Breath Tamer" stands in two groups with different values, so a name needs its group beside
// it to identify a preset.
SectionLibrary build_cleanup_presets() {
  SectionLibrary lib;
  // This first preset is written as pairs instead of a table row, and it names no grel. Its group
  // has to be pushed before the add call below, which reaches it through lib.back().
  lib.push_back({"PRO TOOLKIT",
                 {{"Broadcast Clean",
                   {{"hpf", 100},
                    {"plos", 45},
                    {"declick", 35},
                    {"gate", -58},
                    {"grange", 30},
                    {"breath", 35},
                    {"lev", 55},
                    {"levt", -18}}}}});
  // Appends presets to a group that already holds some, which a plain push_back of a whole group
  // can't do. The `more` list is taken by value, so its elements can be moved out without touching
  // anything the caller still holds.
  auto add = [&](std::vector<SectionPresetDef>& into, std::vector<SectionPresetDef> more) {
    for (auto& d : more) into.push_back(std::move(d));
  };
  // clang-format off
  add(lib.back().presets, columns(kCols, {
    //  name                    hpf  plos decl gate grng grel  brth lev  levt  hum mix
    {"Studio Polish",          {80,  30,  20,  -66, 18,  120,  20,  30,  -18}},
    {"Proximity Cut",          {150, 45,  na,  na,  na,  na,   na,  na,  na}},
    {"Room Tamer",             {110, 30,  25,  -52, 28,  70,   15,  na,  na}},
    {"Breath Tamer",           {85,  na,  na,  na,  na,  na,   55}},
    {"Mouth Click Remover",    {90,  na,  65}},
    {"Pop Filter Plus",        {100, 70,  na}},
    {"Steady Level",           {90,  na,  na,  na,  na,  na,   na,  70,  -16}},
    {"Hum Cut 50 Hz",          {90,  na,  na,  na,  na,  na,   na,  na,  na,   1}},
    {"Parallel Tidy",          {95,  40,  30,  -60, 24,  100,  30,  40,  -18,  na, 60}},
  }));
  // "Hum Cut 60 Hz" is the toolkit's 50 Hz row with dehum 2 in place of 1. The two choices are
  // codes, not frequencies, so 50 or 60 must not be written in that column.
  lib.push_back({"EVERYDAY", columns(kCols, {
    {"Light Touch",            {75,  30,  15,  -72, 12,  150,  15,  20,  -18}},
    {"Everyday Clean",         {90,  40,  25,  -64, 20,  110,  25,  35,  -18}},
    {"Hum Cut 60 Hz",          {90,  na,  na,  na,  na,  na,   na,  na,  na,   2}},
    {"Quick Tidy",             {100, 45,  30,  -60, 22,  90,   30,  40,  -17}},
  })});
  // "Room Tamer" repeats the toolkit row value for value. The two are separate literals, so a
  // change to one has to be made in the other as well if they are to stay alike.
  lib.push_back({"PROBLEM ROOMS", columns(kCols, {
    {"Room Tamer",             {110, 30,  25,  -52, 28,  70,   15,  na,  na}},
    {"Boxy Closet",            {140, 35,  20,  -50, 30,  60,   20,  30,  -18}},
    {"Echoey Kitchen",         {120, 30,  20,  -46, 36,  45,   15,  25,  -18}},
    {"Noisy Fan Room",         {130, 30,  20,  -44, 34,  80,   20,  30,  -18}},
    {"Traffic Outside",        {160, 40,  20,  -48, 30,  70,   15,  35,  -18}},
  })});
  // "Squashed Leveler" passes over gate, grange and grel with na, so it sets no gate at all, and
  // puts the leveler at 100 % with a target of -10 dB. The other two rows stop early and so set no
  // leveler.
  lib.push_back({"CREATIVE", columns(kCols, {
    {"Chopped Gate",           {100, 30,  20,  -34, 60,  20,   40}},
    {"Thin Telephone Prep",    {400, 50,  30,  -56, 24,  80}},
    {"Squashed Leveler",       {90,  40,  20,  na,  na,  na,   30,  100, -10}},
  })});
  // A higher breath value takes away more breath: "Breath Tamer" uses 65, while "Soft Whisperer"
  // uses 5 because breath is much of that voice. The whisper row also has a low gate at -70 dB and
  // a range of 12 dB, so quiet words are less likely to be closed off.
  lib.push_back({"VOCAL TYPES", columns(kCols, {
    {"Deep Voice",             {60,  50,  20,  -62, 20,  120,  25,  35,  -18}},
    {"High Voice",             {120, 25,  30,  -64, 18,  120,  20,  30,  -18}},
    {"Breath Tamer",           {90,  30,  20,  -64, 18,  110,  65,  30,  -18}},
    {"Loud Belter",            {100, 55,  25,  -56, 22,  100,  20,  60,  -16}},
    {"Soft Whisperer",         {80,  40,  45,  -70, 12,  180,  5,   50,  -20}},
  })});
  // These rows fill the first nine columns, so each one sets both the gate and the leveler but
  // neither dehum nor cmix.
  lib.push_back({"SITUATIONS", columns(kCols, {
    {"Podcast Clean",          {90,  45,  35,  -56, 28,  90,   30,  60,  -16}},
    {"Phone Recording Fix",    {150, 55,  50,  -52, 26,  80,   25,  60,  -16}},
    {"Live Stage Mic",         {120, 50,  20,  -42, 20,  70,   20,  40,  -17}},
    {"Laptop Mic Save",        {140, 50,  40,  -50, 30,  80,   30,  55,  -17}},
    {"Outdoor Wind",           {180, 80,  20,  -54, 26,  90,   20,  40,  -18}},
  })});
  // The function itself is passed, and the same rule serves this group and the next two. A change
  // to genre_cleanup therefore moves the presets of all three; a change meant for one style
  // belongs in that genre's traits.
  lib.push_back({"ROCK, METAL & PUNK", per_genre(genres_rock_metal(), genre_cleanup)});
  lib.push_back({"K-POP & K-TRAP", per_genre(genres_kpop(), genre_cleanup)});
  lib.push_back({"GENRES A-Z", per_genre(genres_a_z(), genre_cleanup)});

  // The base comes first, then variants that list just what differs from it. "Studio Clean Tight"
  // replaces gate, grange and grel (-68, 15, 140 become -60, 22, 90) and leaves hpf at 80. A
  // variant may also bring in keys the base lacks, as "Studio Clean Level" does with lev and levt.
  // Editing a base value shifts all variants that don't override it.
  lib.push_back({"STUDIO CLEAN", family("Studio Clean",
    {{"hpf", 80}, {"plos", 30}, {"declick", 20}, {"gate", -68}, {"grange", 15}, {"grel", 140}, {"breath", 20}},
    {{"Studio Clean Airy",     {{"hpf", 70}, {"breath", 10}}},
     {"Studio Clean Tight",    {{"gate", -60}, {"grange", 22}, {"grel", 90}}},
     {"Studio Clean Low Voice",{{"hpf", 60}, {"plos", 40}}},
     {"Studio Clean High Voice",{{"hpf", 110}}},
     {"Studio Clean Smooth",   {{"breath", 35}, {"declick", 30}}},
     {"Studio Clean Level",    {{"lev", 35}, {"levt", -18}}},
     {"Studio Clean Open",     {{"gate", -76}, {"grel", 250}}},
     {"Studio Clean Close Mic",{{"hpf", 100}, {"plos", 50}}},
     {"Studio Clean Detail",   {{"declick", 40}}},
     {"Studio Clean Blend",    {{"cmix", 70}}}}),
  });
  // The base has no dehum, so just the two hum variants bring it in, with 1 for 50 Hz and 2 for 60
  // Hz.
  lib.push_back({"BEDROOM RESCUE", family("Bedroom Rescue",
    {{"hpf", 110}, {"plos", 40}, {"declick", 30}, {"gate", -54}, {"grange", 28}, {"grel", 80}, {"breath", 30}, {"lev", 35}, {"levt", -18}},
    {{"Bedroom Rescue Hard",   {{"gate", -46}, {"grange", 38}}},
     {"Bedroom Rescue Soft",   {{"gate", -60}, {"grange", 20}}},
     {"Bedroom Closet Vocal",  {{"hpf", 140}, {"grel", 60}}},
     {"Bedroom PC Fan",        {{"gate", -48}, {"hpf", 130}}},
     {"Bedroom Late Night",    {{"breath", 45}, {"lev", 50}}},
     {"Bedroom Hum 50",        {{"dehum", 1}}},
     {"Bedroom Hum 60",        {{"dehum", 2}}},
     {"Bedroom Clicky Mouth",  {{"declick", 60}}},
     {"Bedroom Plosive Fix",   {{"plos", 65}}},
     {"Bedroom Even Level",    {{"lev", 60}, {"levt", -17}}}}),
  });
  // "Podcast Loud Level" and "Podcast Quiet Level" move the target and the leveler amount
  // together: -12 dB with 75 %, and -20 dB with 45 %, around a base of -16 dB with 60 %. "Podcast
  // Hum Fix" is set for 60 Hz, though its name doesn't say so.
  lib.push_back({"PODCAST VOICE", family("Podcast Voice",
    {{"hpf", 90}, {"plos", 50}, {"declick", 40}, {"gate", -56}, {"grange", 26}, {"grel", 100}, {"breath", 35}, {"lev", 60}, {"levt", -16}},
    {{"Podcast Warm Host",     {{"hpf", 70}, {"lev", 55}}},
     {"Podcast Crisp Host",    {{"hpf", 110}}},
     {"Podcast Guest Line",    {{"gate", -50}, {"lev", 70}}},
     {"Podcast Loud Level",    {{"levt", -12}, {"lev", 75}}},
     {"Podcast Quiet Level",   {{"levt", -20}, {"lev", 45}}},
     {"Podcast No Breaths",    {{"breath", 70}}},
     {"Podcast Room Tame",     {{"gate", -48}, {"grange", 34}}},
     {"Podcast Interview",     {{"lev", 80}, {"grel", 80}}},
     {"Podcast Storyteller",   {{"gate", -64}, {"grel", 160}, {"lev", 45}}},
     {"Podcast Hum Fix",       {{"dehum", 2}}}}),
  });
  // The gate threshold is high, at -46 dB, to stay above stage noise, and goes up to -36 in "Live
  // Mic Bleed Cut". "Live Mic Hum Cut" uses the 50 Hz setting, unlike the podcast one.
  lib.push_back({"LIVE MIC TIDY", family("Live Mic Tidy",
    {{"hpf", 120}, {"plos", 50}, {"declick", 20}, {"gate", -46}, {"grange", 22}, {"grel", 70}, {"breath", 20}},
    {{"Live Mic Loud Stage",   {{"gate", -38}, {"grange", 28}}},
     {"Live Mic Quiet Club",   {{"gate", -52}}},
     {"Live Mic Bleed Cut",    {{"gate", -36}, {"grange", 34}, {"grel", 50}}},
     {"Live Mic Handheld",     {{"plos", 70}, {"hpf", 140}}},
     {"Live Mic Headset",      {{"hpf", 150}, {"breath", 35}}},
     {"Live Mic Open Tail",    {{"grel", 200}}},
     {"Live Mic Hum Cut",      {{"dehum", 1}}},
     {"Live Mic Even",         {{"lev", 40}, {"levt", -17}}},
     {"Live Mic Wind",         {{"hpf", 170}, {"plos", 80}}},
     {"Live Mic Crowd",        {{"gate", -40}, {"grange", 18}}}}),
  });
  // The gate is kept low and shallow so soft breath passes. "Breathy Whisper" goes down to -78 dB,
  // which is still above the -80 limit, so the gate stays on; a few dB lower would switch it off.
  lib.push_back({"BREATHY SINGER", family("Breathy Singer",
    {{"hpf", 75}, {"plos", 30}, {"declick", 25}, {"gate", -74}, {"grange", 10}, {"grel", 200}, {"breath", 5}},
    {{"Breathy Intimate",      {{"hpf", 65}}},
     {"Breathy Airy Top",      {{"hpf", 90}, {"declick", 35}}},
     {"Breathy Soft Gate",     {{"gate", -68}, {"grange", 8}}},
     {"Breathy Whisper",       {{"breath", 0}, {"gate", -78}}},
     {"Breathy Light Level",   {{"lev", 25}, {"levt", -20}}},
     {"Breathy Tamed",         {{"breath", 20}}},
     {"Breathy Close",         {{"plos", 45}}},
     {"Breathy Long Tail",     {{"grel", 400}}},
     {"Breathy Lo-Fi",         {{"hpf", 150}}},
     {"Breathy Clicks Out",    {{"declick", 50}}}}),
  });
  // Releases are short so the gate can close between fast words: 60 ms in the base, down to 30 in
  // "Rap Booth Fast Flow".
  lib.push_back({"RAP BOOTH", family("Rap Booth",
    {{"hpf", 100}, {"plos", 55}, {"declick", 30}, {"gate", -50}, {"grange", 30}, {"grel", 60}, {"breath", 40}, {"lev", 55}, {"levt", -15}},
    {{"Rap Booth Punchy",      {{"gate", -44}, {"grel", 40}}},
     {"Rap Booth Deep",        {{"hpf", 70}, {"plos", 65}}},
     {"Rap Booth Tight",       {{"grange", 40}, {"grel", 35}}},
     {"Rap Booth Loud",        {{"levt", -12}, {"lev", 70}}},
     {"Rap Booth Ad-Lib Ready",{{"gate", -46}, {"breath", 55}}},
     {"Rap Booth Breaths Kept",{{"breath", 15}}},
     {"Rap Booth Fast Flow",   {{"grel", 30}, {"declick", 40}}},
     {"Rap Booth Close Mic",   {{"plos", 75}, {"hpf", 110}}},
     {"Rap Booth Hum Fix",     {{"dehum", 2}}},
     {"Rap Booth Smooth",      {{"lev", 45}, {"gate", -56}}}}),
  });
  // The base is the 60 Hz setting, so a 50 Hz variant must override dehum with 1 itself. A new
  // variant that leaves dehum out inherits 2.
  lib.push_back({"HUM KILLER", family("Hum Killer 60",
    {{"dehum", 2}, {"hpf", 90}, {"gate", -66}, {"grange", 15}},
    {{"Hum Killer 50",         {{"dehum", 1}}},
     {"Hum Killer 60 Deep",    {{"hpf", 120}}},
     {"Hum Killer 50 Deep",    {{"dehum", 1}, {"hpf", 120}}},
     {"Hum Killer 60 Gated",   {{"gate", -54}, {"grange", 28}}},
     {"Hum Killer 50 Gated",   {{"dehum", 1}, {"gate", -54}, {"grange", 28}}},
     {"Hum Killer Guitar Amp", {{"gate", -50}, {"grange", 30}}},
     {"Hum Killer Light Rig",  {{"dehum", 1}, {"hpf", 100}}},
     {"Hum Killer Laptop",     {{"hpf", 110}, {"declick", 30}}},
     {"Hum Killer Gentle",     {{"hpf", 70}, {"gate", -74}}},
     {"Hum Killer Full",       {{"hpf", 130}, {"gate", -50}, {"grange", 34}}}}),
  });
  // Neither the base nor a variant sets the gate, so these presets repair clicks and pops without
  // choosing a threshold.
  lib.push_back({"CLICK & POP FIX", family("Click & Pop Fix",
    {{"hpf", 90}, {"plos", 65}, {"declick", 60}},
    {{"Click Fix Light",       {{"declick", 50}, {"plos", 50}}},
     {"Click Fix Heavy",       {{"declick", 85}}},
     {"Pop Fix Heavy",         {{"plos", 90}, {"hpf", 110}}},
     {"Click Fix Dry Mouth",   {{"declick", 75}}},
     {"Pop Fix Close Mic",     {{"plos", 80}}},
     {"Click & Pop Rap",       {{"plos", 75}, {"declick", 65}}},
     {"Click & Pop Soft",      {{"plos", 55}, {"declick", 55}}},
     {"Click & Pop Breathy",   {{"breath", 25}}},
     {"Click & Pop Podcast",   {{"lev", 50}, {"levt", -16}}},
     {"Click & Pop Full",      {{"plos", 85}, {"declick", 80}, {"hpf", 100}}}}),
  });
  // Here the gate is the effect: "Ad-Lib Gate Chopped" pairs a -30 dB threshold with a 70 dB range
  // and a 15 ms release for audible cuts. Keys are paired with their values by name, so plos may
  // come last, out of column order.
  lib.push_back({"AD-LIB GATE", family("Ad-Lib Gate",
    {{"hpf", 120}, {"gate", -42}, {"grange", 40}, {"grel", 45}, {"plos", 40}},
    {{"Ad-Lib Gate Hard",      {{"gate", -34}, {"grange", 60}}},
     {"Ad-Lib Gate Soft",      {{"gate", -48}, {"grange", 30}}},
     {"Ad-Lib Gate Fast",      {{"grel", 20}}},
     {"Ad-Lib Gate Tail",      {{"grel", 120}}},
     {"Ad-Lib Gate Chopped",   {{"gate", -30}, {"grange", 70}, {"grel", 15}}},
     {"Ad-Lib Gate Whisper",   {{"gate", -50}, {"breath", 30}}},
     {"Ad-Lib Gate Shout",     {{"gate", -36}, {"plos", 60}}},
     {"Ad-Lib Gate Thin",      {{"hpf", 200}}},
     {"Ad-Lib Gate Full",      {{"hpf", 90}}},
     {"Ad-Lib Gate Clean",     {{"declick", 40}, {"breath", 40}}}}),
  });
  // "Quiet" and "Hot" change just the target, to -22 and -14 dB, while "Low", "Mid" and "Firm"
  // change just the amount. That keeps loudness and strength as separate choices.
  lib.push_back({"GENTLE LEVELER", family("Gentle Leveler",
    {{"lev", 35}, {"levt", -18}, {"hpf", 80}},
    {{"Gentle Leveler Low",    {{"lev", 20}}},
     {"Gentle Leveler Mid",    {{"lev", 45}}},
     {"Gentle Leveler Firm",   {{"lev", 60}}},
     {"Gentle Leveler Quiet",  {{"levt", -22}}},
     {"Gentle Leveler Hot",    {{"levt", -14}}},
     {"Gentle Leveler Ballad", {{"lev", 30}, {"levt", -20}}},
     {"Gentle Leveler Spoken", {{"lev", 55}, {"levt", -16}}},
     {"Gentle Leveler Choir",  {{"lev", 25}, {"hpf", 100}}},
     {"Gentle Leveler Breath", {{"breath", 25}}},
     {"Gentle Leveler Blend",  {{"cmix", 80}}}}),
  });
  // clang-format on
  return lib;
}

}  // namespace kavo::section_presets
