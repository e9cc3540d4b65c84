/*
 * Builds the stereo-image presets as named groups of key and value pairs, in the order they are
 * pushed. Most values come from one of three sources: rows of numbers read against a shared column
 * list, a formula that turns a genre's traits into settings, and families that give a set of base
 * values followed by named variations. No state is kept here, so each call to the builder makes a
 * fresh library and returns it. Changing a preset therefore means changing a table row, the genre
 * formula or a family entry.
 */
#include <array>
#include <string>
#include <vector>

#include "kavo/editor/section_presets/library.h"
#include "kavo/editor/section_presets/presetkit.h"

namespace kavo::section_presets {

namespace {
using namespace presetkit;

// Widths are percent of the source (100 leaves a band as it is, 0 folds it to mono);
// auto-pan divisions are choice indices: 2 "1 Bar", 4 "1/2", 7 "1/4", 9 "1/8D", 10 "1/8",
// 13 "1/16".
constexpr float Bar = 2, Half = 4, Quarter = 7, DottedEighth = 9, Eighth = 10, Sixteenth = 13;

// A key's position here gives meaning to the numbers in the columns() rows below: the tenth number
// in a row is mspres because mspres is tenth here. Moving or inserting a key shifts those rows
// silently, since the numbers all have the same type. Add new keys at the end, and raise the array
// size with them.
constexpr std::array<std::string_view, 15> kCols{"wlow",  "wmid",   "whigh", "xlow", "xhigh",  "spread", "haas", "mslc",
                                                 "msair", "mspres", "apd",   "apr",  "apsync", "apdiv",  "imix"};

// Lows stay near the centre in every genre; width and space open the mids and highs, and
// bright, wide styles put air on the sides while dense ones firm up the middle.
SectionPresetDef genre_imager(const GenreTraits& g) {
  // The tests run in order and the first match wins, so space is looked at only when width lies
  // between 0.35 and 0.7. Width 0.8 with space 0.9 is "Wide Image", while width 0.5 with space 0.7
  // is "Open Image".
  const char* word = g.width >= 0.7f    ? "Wide Image"
                     : g.width <= 0.35f ? "Center Focus"
                     : g.space >= 0.6f  ? "Open Image"
                                        : "Balanced Image";
  // The weights for whigh add up to 1, so traits in 0..1 keep the blend in 0..1: width 0.8 and
  // bright 0.4 give 0.56 + 0.12 = 0.68. The products for spread and msair need both traits to be
  // high, as width 0.8 with space 0.5 reaches only 0.4.
  return {std::string(g.name) + " " + word,
          {{"wlow", snap_mix(30, 80, g.width, 5)},
           {"wmid", snap_mix(80, 140, g.width, 5)},
           {"whigh", snap_mix(90, 180, g.width * 0.7f + g.bright * 0.3f, 5)},
           {"spread", snap_mix(0, 40, g.width * g.space, 1)},
           {"msair", snap_mix(-1, 4, g.bright * g.width, 0.5f)},
           {"mspres", snap_mix(0, 2.5f, g.squash, 0.5f)}}};
}

}  // namespace

// Preset names repeat between groups with different values: "Wide Chorus" has spread 15 in PRO
// TOOLKIT and 20 in WIDTH. A name identifies a preset only together with its group title.
SectionLibrary build_imager_presets() {
  SectionLibrary lib;
  // clang-format off
  lib.push_back({"CROSSOVERS & SYNCED AUTO-PAN", {{"Mono Lows Below 180 Hz", {{"wlow", 0}, {"xlow", 180}, {"wmid", 105}}}}});
  // These rows extend the group pushed just above, which is why they go through lib.back() and
  // must come before the next push_back. The loop variable is a plain reference so that each
  // preset can be moved out of the temporary result.
  for (auto& d : columns(kCols, {
      //  name                       wlow wmid whigh xlow xhigh sprd haas mslc msair mspres apd apr   sync div        mix
      {"Mono Lows Below 300 Hz",    {0,   110, 120,  300, 4000}},
      {"Wide Highs Above 6 kHz",    {80,  100, 170,  250, 6000}},
      {"Auto-Pan Quarter Notes",    {na,  na,  na,   na,  na,   na,  na,  na,  na,   na,    30,  na,   1,   Quarter}},
      {"Auto-Pan Eighth Notes",     {na,  na,  na,   na,  na,   na,  na,  na,  na,   na,    25,  na,   1,   Eighth}},
      {"Auto-Pan One Bar Sweep",    {na,  na,  na,   na,  na,   na,  na,  na,  na,   na,    40,  na,   1,   Bar}},
  }))
    lib.back().presets.push_back(std::move(d));

  // A row may stop after its last value, but a gap inside it needs na to keep later numbers in
  // their columns. "Half Blend Wide" is written out to all fifteen places just to reach imix with
  // its 50.
  lib.push_back({"PRO TOOLKIT", columns(kCols, {
      {"Wide Chorus",               {60,  130, 150,  200, 4000,  15}},
      {"Mono Safe Lead",            {0,   90,  110,  200, 5000}},
      {"Subtle Width",              {80,  110, 120}},
      {"Airy Sides",                {na,  na,  130,  na,  na,    na,  na,  150, 3}},
      {"Centered Lead",             {50,  80,  95,   na,  na,    na,  na,  na,  na,   1.5f}},
      {"Backing Spread",            {70,  150, 170,  250, 4000,  40}},
      {"Haas Wide Double",          {na,  na,  na,   na,  na,    na,  12}},
      {"Clean Side Lows",           {na,  na,  na,   na,  na,    na,  na,  200}},
      {"Presence In The Middle",    {na,  90,  na,   na,  na,    na,  na,  na,  na,   3}},
      {"Half Blend Wide",           {60,  150, 170,  na,  na,    20,  na,  na,  na,   na,    na,  na,   na,  na,  50}},
  })});
  lib.push_back({"WIDTH", columns(kCols, {
      {"Wide Chorus",               {60,  140, 160,  200, 4000,  20}},
      {"Slightly Wider",            {90,  110, 115}},
      {"Much Wider",                {60,  160, 190,  200, 4000,  30}},
      {"Narrower",                  {50,  75,  80}},
  })});
  // Holds the extremes: whigh 300 is the largest width in any preset written out here, and "Mono
  // Collapse" sets all three band widths to 0.
  lib.push_back({"SPECIAL", columns(kCols, {
      {"Sides Only Ghost",          {0,   200, 220,  200, 3000,  60,  na,  400, 4,    -6}},
      {"Mono Collapse",             {0,   0,   0}},
      {"Super Wide Highs",          {60,  120, 300,  250, 5000}},
      {"Dizzy Pan",                 {na,  na,  na,   na,  na,    na,  na,  na,  na,   na,    80,  3}},
  })});
  // Hand-tuned genre rows, independent of genre_imager(); a change to that formula does not alter
  // them.
  lib.push_back({"GENRES", columns(kCols, {
      {"Pop Lead Width",            {50,  115, 140,  200, 4500,  10,  na,  150, 2}},
      {"Trap Center Punch",         {20,  90,  120,  200, 5000,  na,  na,  na,  1.5f, 1.5f}},
      {"R&B Silky Spread",          {60,  130, 150,  250, 4000,  20,  na,  na,  2}},
      {"Rock Mono Power",           {20,  85,  100,  250, 4000,  na,  na,  na,  na,   2}},
      {"EDM Huge Lead",             {50,  150, 200,  200, 4000,  35,  na,  200, 3}},
  })});
  // The first three set their speed with apr. The last leaves apr at na and uses apsync 1 with a
  // division instead; no preset here gives both apr and apdiv.
  lib.push_back({"MOVEMENT", columns(kCols, {
      {"Gentle Drift",              {na,  na,  na,   na,  na,    na,  na,  na,  na,   na,    20,  0.15f}},
      {"Slow Sway",                 {na,  na,  na,   na,  na,    na,  na,  na,  na,   na,    35,  0.3f}},
      {"Fast Flutter",              {na,  na,  na,   na,  na,    na,  na,  na,  na,   na,    30,  4}},
      {"Sixteenth Shimmer",         {na,  na,  na,   na,  na,    na,  na,  na,  na,   na,    25,  na,   1,   Sixteenth}},
  })});
  lib.push_back({"TONE IN STEREO", columns(kCols, {
      {"Bright Sides Warm Middle",  {na,  na,  na,   na,  na,    na,  na,  na,  3,    -1}},
      {"Forward Middle",            {na,  na,  na,   na,  na,    na,  na,  na,  na,   3}},
      {"Clean Side Low End",        {na,  na,  na,   na,  na,    na,  na,  300, 1}},
      {"Dark Sides",                {na,  na,  na,   na,  na,    na,  na,  na,  -3,   1}},
  })});
  // genre_imager is passed as a function, so an edit to its formula reaches this group and the two
  // after it.
  lib.push_back({"ROCK, METAL & PUNK", per_genre(genres_rock_metal(), genre_imager)});
  lib.push_back({"K-POP & K-TRAP", per_genre(genres_kpop(), genre_imager)});
  lib.push_back({"GENRES A-Z", per_genre(genres_a_z(), genre_imager)});

  // The first list holds the family's base values, and each named entry lists just the keys it
  // changes or adds. "Wide Pop Huge" states wmid 150 and whigh 190 against the base 120 and 150,
  // and says nothing about the crossovers or msair.
  lib.push_back({"WIDE POP", family("Wide Pop",
    {{"wlow", 50}, {"wmid", 120}, {"whigh", 150}, {"xlow", 200}, {"xhigh", 4500}, {"msair", 2}},
    {{"Wide Pop Huge",          {{"wmid", 150}, {"whigh", 190}}},
     {"Wide Pop Subtle",        {{"wmid", 105}, {"whigh", 130}}},
     {"Wide Pop Airy",          {{"msair", 4}}},
     {"Wide Pop Spread",        {{"spread", 25}}},
     {"Wide Pop Chorus",        {{"wmid", 140}, {"spread", 20}}},
     {"Wide Pop Focused Lows",  {{"wlow", 20}}},
     {"Wide Pop Bright",        {{"whigh", 170}, {"xhigh", 3500}}},
     {"Wide Pop Clean Sides",   {{"mslc", 200}}},
     {"Wide Pop Present",       {{"mspres", 2}}},
     {"Wide Pop Blend",         {{"imix", 70}}}}),
  });
  // The base folds everything below xlow to mono with wlow 0, so moving xlow to 150 or 300 changes
  // how much of the signal is folded. Soft and Gentle raise wlow to 40 and 60 and keep part of the
  // low width.
  lib.push_back({"MONO-SAFE WIDE", family("Mono-Safe Wide",
    {{"wlow", 0}, {"xlow", 200}, {"wmid", 120}, {"whigh", 140}, {"xhigh", 4000}, {"mslc", 150}},
    {{"Mono-Safe Wide 150 Hz",  {{"xlow", 150}}},
     {"Mono-Safe Wide 300 Hz",  {{"xlow", 300}}},
     {"Mono-Safe Wide Soft",    {{"wlow", 40}}},
     {"Mono-Safe Wide Big",     {{"wmid", 150}, {"whigh", 180}}},
     {"Mono-Safe Wide Highs",   {{"wmid", 100}, {"whigh", 170}}},
     {"Mono-Safe Wide Airy",    {{"msair", 3}}},
     {"Mono-Safe Wide Club",    {{"xlow", 250}, {"mslc", 250}}},
     {"Mono-Safe Wide Gentle",  {{"wlow", 60}, {"wmid", 110}, {"whigh", 125}}},
     {"Mono-Safe Wide Spread",  {{"spread", 20}}},
     {"Mono-Safe Wide Present", {{"mspres", 2}}}}),
  });
  // Most variations move haas around the base 12, from 5 up to 35; the others leave it and adjust
  // a different key.
  lib.push_back({"HAAS WIDTH", family("Haas Width",
    {{"haas", 12}, {"wlow", 60}},
    {{"Haas Width Tight",       {{"haas", 6}}},
     {"Haas Width Wide",        {{"haas", 20}}},
     {"Haas Width Extreme",     {{"haas", 30}}},
     {"Haas Width Subtle",      {{"haas", 5}, {"imix", 70}}},
     {"Haas Width Bright",      {{"msair", 2}}},
     {"Haas Width Clean Lows",  {{"mslc", 200}}},
     {"Haas Width Mono Lows",   {{"wlow", 0}, {"xlow", 200}}},
     {"Haas Width Doubled",     {{"haas", 15}, {"spread", 15}}},
     {"Haas Width Slap",        {{"haas", 35}}},
     {"Haas Width Blend",       {{"imix", 60}}}}),
  });
  lib.push_back({"AIR SIDES", family("Air Sides",
    {{"msair", 3}, {"mslc", 150}, {"whigh", 130}},
    {{"Air Sides Subtle",       {{"msair", 2}}},
     {"Air Sides Bright",       {{"msair", 5}}},
     {"Air Sides Sparkle",      {{"msair", 6}, {"whigh", 150}}},
     {"Air Sides Clean",        {{"mslc", 300}}},
     {"Air Sides Warm Middle",  {{"mspres", -1}}},
     {"Air Sides Wide",         {{"whigh", 170}}},
     {"Air Sides Present",      {{"mspres", 2}}},
     {"Air Sides Silky",        {{"msair", 2.5f}, {"whigh", 120}}},
     {"Air Sides Mono Lows",    {{"wlow", 20}}},
     {"Air Sides Spread",       {{"spread", 20}}}}),
  });
  lib.push_back({"FOCUSED CENTER", family("Focused Center",
    {{"wlow", 40}, {"wmid", 80}, {"whigh", 90}, {"mspres", 2}},
    {{"Focused Center Tight",   {{"wmid", 60}, {"whigh", 70}}},
     {"Focused Center Soft",    {{"wmid", 90}, {"whigh", 100}}},
     {"Focused Center Punch",   {{"mspres", 4}}},
     {"Focused Center Mono",    {{"wlow", 0}, {"wmid", 40}, {"whigh", 50}}},
     {"Focused Center Rap",     {{"wlow", 20}, {"mspres", 3}}},
     {"Focused Center Clear",   {{"mslc", 200}}},
     {"Focused Center Dark",    {{"msair", -2}}},
     {"Focused Center Air",     {{"msair", 1.5f}}},
     {"Focused Center Narrow",  {{"wmid", 70}, {"whigh", 75}}},
     {"Focused Center Blend",   {{"imix", 70}}}}),
  });
  // Free-running movement: the base gives a rate in apr and no apsync or apdiv. Depth and rate are
  // varied separately, except in Drift, which slows apr to 0.05 and deepens apd to 40.
  lib.push_back({"AUTO-PAN SLOW", family("Auto-Pan Slow",
    {{"apd", 30}, {"apr", 0.25f}},
    {{"Auto-Pan Slow Deep",     {{"apd", 55}}},
     {"Auto-Pan Slow Subtle",   {{"apd", 15}}},
     {"Auto-Pan Slower",        {{"apr", 0.1f}}},
     {"Auto-Pan Slow Drift",    {{"apr", 0.05f}, {"apd", 40}}},
     {"Auto-Pan Slow Sway",     {{"apr", 0.4f}}},
     {"Auto-Pan Slow Wide",     {{"whigh", 140}}},
     {"Auto-Pan Slow Dreamy",   {{"spread", 20}, {"apd", 45}}},
     {"Auto-Pan Slow Mono Lows",{{"wlow", 20}}},
     {"Auto-Pan Slow Airy",     {{"msair", 2}}},
     {"Auto-Pan Slow Blend",    {{"imix", 70}}}}),
  });
  // apsync 1 sits in the base, so a variation has only to name a new apdiv. The constants are
  // whole choice indices stored as floats; a value between two of them would not name a division.
  lib.push_back({"AUTO-PAN SYNCED", family("Auto-Pan Synced",
    {{"apd", 35}, {"apsync", 1}, {"apdiv", Quarter}},
    {{"Auto-Pan Synced Half",   {{"apdiv", Half}}},
     {"Auto-Pan Synced Bar",    {{"apdiv", Bar}}},
     {"Auto-Pan Synced Eighth", {{"apdiv", Eighth}}},
     {"Auto-Pan Synced Dotted", {{"apdiv", DottedEighth}}},
     {"Auto-Pan Synced 16th",   {{"apdiv", Sixteenth}, {"apd", 25}}},
     {"Auto-Pan Synced Deep",   {{"apd", 60}}},
     {"Auto-Pan Synced Subtle", {{"apd", 15}}},
     {"Auto-Pan Synced Wide",   {{"whigh", 140}, {"wmid", 115}}},
     {"Auto-Pan Synced Mono Lows", {{"wlow", 20}}},
     {"Auto-Pan Synced Blend",  {{"imix", 70}}}}),
  });
  lib.push_back({"BIG SPREAD", family("Big Spread",
    {{"spread", 50}, {"wmid", 140}, {"whigh", 170}, {"wlow", 60}},
    {{"Big Spread Huge",        {{"spread", 80}}},
     {"Big Spread Gentle",      {{"spread", 40}}},
     {"Big Spread Airy",        {{"msair", 3}}},
     {"Big Spread Choir",       {{"spread", 65}, {"wmid", 160}}},
     {"Big Spread Haas",        {{"haas", 10}}},
     {"Big Spread Mono Lows",   {{"wlow", 0}, {"xlow", 200}}},
     {"Big Spread Clean Sides", {{"mslc", 250}}},
     {"Big Spread Max",         {{"spread", 100}, {"whigh", 220}}},
     {"Big Spread Stadium",     {{"spread", 70}, {"whigh", 200}}},
     {"Big Spread Blend",       {{"imix", 70}}}}),
  });
  // All three bands are already below 100 in the base, so these narrow the source. Mono takes the
  // three widths to 0, and Soft keeps the widths but lowers imix to 70.
  lib.push_back({"NARROW LO-FI", family("Narrow Lo-Fi",
    {{"wlow", 30}, {"wmid", 50}, {"whigh", 40}, {"msair", -3}},
    {{"Narrow Lo-Fi Mono",      {{"wlow", 0}, {"wmid", 0}, {"whigh", 0}}},
     {"Narrow Lo-Fi Radio",     {{"wmid", 30}, {"whigh", 20}, {"mspres", 2}}},
     {"Narrow Lo-Fi Tape",      {{"wmid", 60}, {"whigh", 50}}},
     {"Narrow Lo-Fi Dusty",     {{"msair", -6}}},
     {"Narrow Lo-Fi Boxy",      {{"mspres", -2}}},
     {"Narrow Lo-Fi Wobble",    {{"apd", 10}, {"apr", 0.3f}}},
     {"Narrow Lo-Fi Bedroom",   {{"wmid", 70}, {"whigh", 60}}},
     {"Narrow Lo-Fi Phone",     {{"wmid", 20}, {"whigh", 10}}},
     {"Narrow Lo-Fi Soft",      {{"imix", 70}}},
     {"Narrow Lo-Fi Dark",      {{"msair", -8}, {"whigh", 30}}}}),
  });
  // Moves band widths and crossovers independently. Low Split puts the middle band at 150 to 3000
  // Hz and High Split at 350 to 6000 Hz; keep xlow below xhigh when adding one, as each preset
  // here that sets both does.
  lib.push_back({"THREE-BAND SCULPT", family("Three-Band Sculpt",
    {{"wlow", 30}, {"wmid", 110}, {"whigh", 150}, {"xlow", 250}, {"xhigh", 4000}},
    {{"Three-Band Sculpt Tight Lows", {{"wlow", 0}, {"xlow", 180}}},
     {"Three-Band Sculpt Wide Mids",  {{"wmid", 150}}},
     {"Three-Band Sculpt Wide Top",   {{"whigh", 200}, {"xhigh", 5000}}},
     {"Three-Band Sculpt Low Split",  {{"xlow", 150}, {"xhigh", 3000}}},
     {"Three-Band Sculpt High Split", {{"xlow", 350}, {"xhigh", 6000}}},
     {"Three-Band Sculpt Narrow Mid", {{"wmid", 80}, {"whigh", 170}}},
     {"Three-Band Sculpt Even",       {{"wlow", 100}, {"wmid", 120}, {"whigh", 140}}},
     {"Three-Band Sculpt Vocal Pocket", {{"wmid", 90}, {"whigh", 160}, {"mspres", 2}}},
     {"Three-Band Sculpt Airy",       {{"msair", 3}}},
     {"Three-Band Sculpt Clean",      {{"mslc", 200}}}}),
  });
  // clang-format on
  return lib;
}

}  // namespace kavo::section_presets
