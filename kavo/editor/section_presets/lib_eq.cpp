/*
 * Builds the factory preset library for a twelve-band equaliser section, as named categories of
 * presets. Each curve is written as a compact table of bands and dynamic stages, which eq_pairs
 * flattens into parameter key and value pairs such as f_9 = 2500. Plain lists go through rows,
 * variations on one base curve through eq_family, and curves computed from genre traits through
 * genre_eq. build_eq_presets appends the categories in a fixed order and returns the whole library
 * by value. A value left as na produces no pair, and that is what lets a short entry change one
 * setting and leave the others alone.
 */
#include <string>
#include <vector>

#include "kavo/editor/section_presets/library.h"
#include "kavo/editor/section_presets/presetkit.h"

namespace kavo::section_presets {

namespace {
using namespace presetkit;

// Band types: 0 bell, 1 low shelf, 2 high shelf, 3 low cut, 4 high cut, 5 notch. Band 1
// starts as a switched-off low cut, 2 as a low shelf, 3..11 as bells, 12 as a high shelf;
// a preset names what it changes, so an unnamed band stays flat where it was.
constexpr float Bell = 0, LoShelf = 1, HiShelf = 2, LoCut = 3, HiCut = 4, Notch = 5;

// One band's settings, filled by position in the tables: number, type, frequency, gain, q.
// Reordering the fields would silently change the meaning of each table row below.
struct Band {
  int n;
  // na means "not named here", which differs from zero: a gain of 0 is written out as a value.
  // Trailing fields can be dropped, but a skipped one in the middle needs na, so {12, na, na, 5}
  // changes only the gain of band 12.
  float t = na, f = na, g = na, q = na;
};
// A band that only moves when the voice pushes past the threshold (bands 3, 4, 5, 7, 9,
// 10, 11 have the dynamic stage).
struct Dyn {
  // Unlike Band, these fields have no na default, and eq_pairs writes all of them unconditionally.
  // Give both numbers in every entry, since an omitted one would become 0 and be sent as a real
  // setting.
  int n;
  // range is signed: the entries that tame or duck use negative values, such as -8 for sibilance,
  // while the lifting ones use positive values, such as 4 for presence.
  float thr, range;
};

// A complete curve under its display name. dyn defaults to empty so that purely static curves can
// leave it out of the table.
struct EqRow {
  std::string name;
  std::vector<Band> bands;
  std::vector<Dyn> dyn = {};
};

// Joins stem and band number with an underscore, so key("f", 9) gives "f_9". The result has to
// match the parameter names used by the section, the same ones spelled out by hand in the first
// DYNAMIC EQ preset.
std::string key(const char* stem, int n) { return std::string(stem) + "_" + std::to_string(n); }

// Flattens a table entry into pairs, bands first and then dynamic stages, in the order given.
// Nothing is merged or range-checked: a band listed twice would yield its keys twice, and a wrong
// band number would yield a key for that number.
Pairs eq_pairs(const std::vector<Band>& bands, const std::vector<Dyn>& dyn) {
  Pairs out;
  for (const Band& b : bands) {
    // Band 1 rests switched off; the others rest on.
    if (b.n == 1) out.emplace_back(key("on", 1), 1.0f);
    // na has to be tested with isnan, because a NaN compares unequal even to itself. Skipping the
    // pair is what keeps the resting value, or the base curve's value when this entry is a
    // variation.
    if (!std::isnan(b.t)) out.emplace_back(key("t", b.n), b.t);
    if (!std::isnan(b.f)) out.emplace_back(key("f", b.n), b.f);
    if (!std::isnan(b.g)) out.emplace_back(key("g", b.n), b.g);
    if (!std::isnan(b.q)) out.emplace_back(key("q", b.n), b.q);
  }
  // A dynamic stage is switched on just by being listed. No entry can write 0 to the dyn key, so a
  // variation has no way to turn off a stage that its base curve turned on.
  for (const Dyn& d : dyn) {
    out.emplace_back(key("dyn", d.n), 1.0f);
    out.emplace_back(key("dthr", d.n), d.thr);
    out.emplace_back(key("drng", d.n), d.range);
  }
  return out;
}

// Turns a table of independent curves into presets, keeping the table's order. Elements of an
// initializer_list are const, so the names are copied rather than moved.
std::vector<SectionPresetDef> rows(std::initializer_list<EqRow> list) {
  std::vector<SectionPresetDef> out;
  for (const EqRow& r : list) out.push_back({r.name, eq_pairs(r.bands, r.dyn)});
  return out;
}

// Has the same shape as EqRow but a different meaning: bands and dyn hold just the differences
// from a family's base, so an entry makes little sense when read without that base.
struct EqVariant {
  std::string name;
  std::vector<Band> bands;
  std::vector<Dyn> dyn = {};
};

// A family: the base curve, then each variation as the base with its bands laid over.
std::vector<SectionPresetDef> eq_family(const EqRow& base, std::initializer_list<EqVariant> variants) {
  // Flattened once and reused, so each variation starts from the untouched base and never from the
  // variation before it. Reordering variations therefore changes their place in the list but not
  // their sound.
  const Pairs b = eq_pairs(base.bands, base.dyn);
  // The base curve itself becomes the first preset, so a family with ten variations yields eleven
  // presets.
  std::vector<SectionPresetDef> out{{base.name, b}};
  // Merging happens on pairs, not on Band structs, so it works per parameter. "Pop Polish Bright"
  // yields only g_12 = 5, which replaces the base's 3.5, while type, frequency and q of band 12
  // stay as the base set them.
  for (const EqVariant& v : variants) out.push_back({v.name, with(b, eq_pairs(v.bands, v.dyn))});
  return out;
}

// Brightness sets the low cut, the low shelf and the air; grit lifts the bite around
// 2 kHz; dense, compressed styles take more mud out so the level sits forward.
SectionPresetDef genre_eq(const GenreTraits& g) {
  // The first matching test wins, so the order matters. A genre with bright 0.8 and grit 0.9 is
  // named "Air Curve", and one with bright 0.3 and grit 0.7 is "Bite Curve", not "Dark Cut". The
  // word affects only the name; the band values below are computed from the traits separately.
  const char* word = g.bright >= 0.75f  ? "Air Curve"
                     : g.grit >= 0.65f  ? "Bite Curve"
                     : g.bright <= 0.4f ? "Dark Cut"
                     : g.space >= 0.65f ? "Open Curve"
                                        : "Warm Curve";
  // The low cut's weights add up to 1, so traits within 0..1 keep the blend there too: bright 0.8
  // and grit 0.2 give 0.56 + 0.06 = 0.62. The low shelf pivots at bright 0.5, where its gain is 0;
  // bright 0.8 asks for -1.5 and bright 0.2 for +1.5. Because the high shelf rises with brightness
  // as the low shelf falls, the two tilt the curve together.
  return {std::string(g.name) + " " + word,
          eq_pairs({{1, LoCut, snap_mix(60, 130, g.bright * 0.7f + g.grit * 0.3f, 5), na, 0.707f},
                    {2, LoShelf, 120, snap((0.5f - g.bright) * 5, 0.5f), 0.707f},
                    {4, Bell, snap_mix(220, 320, g.grit, 10), snap_mix(-1, -4, g.squash, 0.5f), 1.2f},
                    {8, Bell, 1800, snap_mix(-0.5f, 3, g.grit, 0.5f), 1.0f},
                    {10, Bell, 4000, snap_mix(-1, 2.5f, g.bright, 0.5f), 1.2f},
                    {12, HiShelf, snap_mix(9000, 12000, g.bright, 500), snap_mix(-2, 5, g.bright, 0.5f), 0.707f}},
                   {})};
}

}  // namespace

// Builds a fresh library on each call. The order of the push_back calls is the order of the
// categories, and names are unique only within a category: "Proximity Fix", "Mud Cut", "Tame
// Sibilance" and "Smile Curve" each occur in two of them with different values, so a lookup needs
// the category as well.
SectionLibrary build_eq_presets() {
  SectionLibrary lib;
  // This category starts with one preset given as raw pairs, which sets no type for band 9 and so
  // relies on it resting as a bell. The loop after it appends the table presets through
  // lib.back(), so it must finish before another category is pushed, or they would land in the
  // wrong one.
  lib.push_back(
      {"DYNAMIC EQ",
       {{"Dynamic De-Harsh 2.5k", {{"f_9", 2500}, {"q_9", 2}, {"dyn_9", 1}, {"drng_9", -6}, {"dthr_9", -30}}}}});
  // clang-format off
  for (auto& d : rows({
      {"Tame Sibilance",        {{11, Bell, 7000, na, 3}},                         {{11, -32, -8}}},
      {"Dynamic Mud Control",   {{4, Bell, 280, na, 1.2f}},                        {{4, -28, -5}}},
      {"Dynamic Boom Catcher",  {{3, Bell, 150, na, 1.0f}},                        {{3, -26, -6}}},
      {"Dynamic Honk Duck",     {{7, Bell, 1000, na, 2}},                          {{7, -30, -5}}},
      {"Dynamic Presence Lift", {{10, Bell, 4000, na, 1.2f}},                      {{10, -40, 4}}},
      {"Dynamic Belt Softener", {{9, Bell, 2800, na, 1.5f}, {10, Bell, 4200, na, 2}}, {{9, -24, -5}, {10, -26, -4}}},
      {"Dynamic Warmth Keeper", {{5, Bell, 400, na, 1.0f}},                        {{5, -44, 3}}},
  }))
    lib.back().presets.push_back(std::move(d));

  // Low cuts leave the gain at na, as that field is for bells and shelves. Naming band 1 at all is
  // enough to switch it on, since eq_pairs adds on_1 = 1 for it.
  lib.push_back({"PRO TOOLKIT", rows({
      {"Proximity Fix",         {{2, LoShelf, 150, -4, 0.707f}, {1, LoCut, 70, na, 0.707f}}},
      {"Mud Cut",               {{4, Bell, 300, -3.5f, 1.4f}}},
      {"Vocal Presence",        {{9, Bell, 3000, 3, 1.0f}}},
      {"Silky Air",             {{12, HiShelf, 12000, 4, 0.707f}}},
      {"Clean Low Cut 100",     {{1, LoCut, 100, na, 0.707f}}},
      {"Pop Vocal Curve",       {{1, LoCut, 90, na, 0.707f}, {4, Bell, 280, -2.5f, 1.2f}, {9, Bell, 3200, 2, 1}, {12, HiShelf, 11000, 3.5f, 0.707f}}},
      {"Broadcast Warmth",      {{1, LoCut, 70, na, 0.707f}, {2, LoShelf, 140, 2, 0.707f}, {10, Bell, 4500, 1.5f, 1}}},
      {"Boxiness Out",          {{5, Bell, 500, -3, 1.6f}}},
      {"De-Harsh Static",       {{9, Bell, 2800, -2.5f, 2}}},
      {"Tight Rap Curve",       {{1, LoCut, 110, na, 0.707f}, {4, Bell, 250, -3, 1.2f}, {10, Bell, 4000, 2.5f, 1.2f}}},
  })});
  // Shares some names with PRO TOOLKIT but not the settings: "Proximity Fix" here is -5 at 160
  // with a low cut at 80, against -4 at 150 with a low cut at 70 there.
  lib.push_back({"FIXES", rows({
      {"Proximity Fix",         {{2, LoShelf, 160, -5, 0.707f}, {1, LoCut, 80, na, 0.707f}}},
      {"Mud Cut",               {{4, Bell, 320, -4, 1.2f}, {5, Bell, 450, -1.5f, 1.5f}}},
      {"Tame Sibilance",        {{11, Bell, 6500, -3, 3}}},
      {"Nasal Fix",             {{7, Bell, 1100, -3.5f, 2.5f}}},
      {"Thin Voice Fix",        {{2, LoShelf, 180, 3, 0.707f}, {5, Bell, 400, 1.5f, 1}}},
      {"Dull Mic Fix",          {{10, Bell, 4500, 2.5f, 1}, {12, HiShelf, 10000, 4, 0.707f}}},
      {"Harsh Mic Fix",         {{9, Bell, 3200, -3, 2}, {11, Bell, 7500, -2, 2.5f}}},
  })});
  // The two tilts are mirror images: the same shelves at 300 and 3000 with a wide q of 0.5 and
  // opposite gains of 2.5. Change one and the other should follow to keep the pair symmetrical.
  lib.push_back({"SHAPES", rows({
      {"Smile Curve",           {{2, LoShelf, 120, 3, 0.707f}, {6, Bell, 800, -2, 0.8f}, {12, HiShelf, 10000, 3, 0.707f}}},
      {"Tilt Bright",           {{2, LoShelf, 300, -2.5f, 0.5f}, {12, HiShelf, 3000, 2.5f, 0.5f}}},
      {"Tilt Warm",             {{2, LoShelf, 300, 2.5f, 0.5f}, {12, HiShelf, 3000, -2.5f, 0.5f}}},
      {"Mid Forward",           {{7, Bell, 1200, 3, 0.7f}}},
      {"Scooped Mids",          {{6, Bell, 700, -3.5f, 0.7f}}},
  })});
  // These genre curves are set by hand, unlike the later genre categories, whose values come out
  // of genre_eq.
  lib.push_back({"GENRES", rows({
      {"Pop Vocal Shine",       {{1, LoCut, 90, na, 0.707f}, {9, Bell, 3000, 2, 1}, {12, HiShelf, 12000, 4, 0.707f}}},
      {"Trap Vocal Cut",        {{1, LoCut, 120, na, 0.707f}, {4, Bell, 300, -3, 1.2f}, {12, HiShelf, 10000, 5, 0.707f}}},
      {"R&B Silk",              {{2, LoShelf, 130, 2, 0.707f}, {9, Bell, 2600, -1.5f, 1.5f}, {12, HiShelf, 12000, 3, 0.707f}}},
      {"Rock Presence",         {{1, LoCut, 100, na, 0.707f}, {8, Bell, 1800, 3, 1}, {11, Bell, 7000, -1.5f, 2}}},
      {"Rap Clarity",           {{1, LoCut, 110, na, 0.707f}, {5, Bell, 400, -2.5f, 1.2f}, {10, Bell, 4000, 3, 1.2f}}},
      {"Indie Warmth",          {{2, LoShelf, 150, 2.5f, 0.707f}, {12, HiShelf, 9000, -1.5f, 0.707f}}},
      {"EDM Bright Lead",       {{1, LoCut, 140, na, 0.707f}, {10, Bell, 5000, 3, 1}, {12, HiShelf, 13000, 5, 0.707f}}},
  })});
  // High q values from 8 to 10 keep these cuts narrow, so neighbouring frequencies are barely
  // touched. The hum preset needs two bands, one for the 60 Hz fundamental and one for its second
  // harmonic at 120.
  lib.push_back({"SURGICAL", rows({
      {"Notch Ring 1k",         {{7, Notch, 1000, na, 8}}},
      {"Notch Whistle 3k",      {{9, Notch, 3000, na, 10}}},
      {"Narrow Resonance Cut",  {{8, Bell, 1600, -6, 8}}},
      {"Hum Notch 60",          {{3, Notch, 60, na, 10}, {4, Notch, 120, na, 10}}},
  })});
  // Band 12 rests as a high shelf, so each entry that uses it as a high cut has to name the type.
  // The band-pass presets pair it with the low cut, with edges placed around the named centre by
  // ratio: 200 and 450 have the geometric mean 300. "Comb Notches" spaces its notches evenly, 500
  // apart from 500 to 2000.
  lib.push_back({"CATALOGUE · EQ & FILTERING (1000 EFFECTS)", rows({
      {"Old Telephone",         {{1, LoCut, 400, na, 1}, {12, HiCut, 3400, na, 1}, {7, Bell, 1200, 4, 1}}},
      {"AM Radio",              {{1, LoCut, 250, na, 0.9f}, {12, HiCut, 5000, na, 0.9f}, {8, Bell, 1500, 3, 0.8f}}},
      {"Walkie-Talkie",         {{1, LoCut, 500, na, 1.2f}, {12, HiCut, 2800, na, 1.2f}, {7, Bell, 1400, 6, 1.5f}}},
      {"Megaphone",             {{1, LoCut, 600, na, 1}, {12, HiCut, 4000, na, 1}, {8, Bell, 2000, 8, 1.2f}}},
      {"Underwater",            {{12, HiCut, 600, na, 1.5f}, {2, LoShelf, 120, 4, 0.707f}}},
      {"Behind The Wall",       {{12, HiCut, 1200, na, 0.8f}, {1, LoCut, 80, na, 0.707f}}},
      {"Through The Floor",     {{12, HiCut, 400, na, 1}, {2, LoShelf, 100, 3, 0.707f}}},
      {"Tin Can",               {{1, LoCut, 800, na, 1.5f}, {12, HiCut, 3000, na, 1.5f}, {8, Bell, 1800, 8, 3}}},
      {"Paper Thin",            {{1, LoCut, 1000, na, 0.707f}}},
      {"Lo-Fi Cassette",        {{1, LoCut, 120, na, 0.707f}, {12, HiCut, 7000, na, 0.707f}, {6, Bell, 700, 2, 0.8f}}},
      {"Vinyl Warmth",          {{1, LoCut, 60, na, 0.707f}, {2, LoShelf, 200, 2, 0.707f}, {12, HiCut, 10000, na, 0.707f}}},
      {"Drive-Thru Speaker",    {{1, LoCut, 450, na, 1.4f}, {12, HiCut, 3200, na, 1.4f}, {9, Bell, 2500, 5, 2}}},
      {"Band Pass 300",         {{1, LoCut, 200, na, 1.5f}, {12, HiCut, 450, na, 1.5f}}},
      {"Band Pass 800",         {{1, LoCut, 550, na, 1.5f}, {12, HiCut, 1200, na, 1.5f}}},
      {"Band Pass 2k",          {{1, LoCut, 1400, na, 1.5f}, {12, HiCut, 2800, na, 1.5f}}},
      {"Band Pass 5k",          {{1, LoCut, 3500, na, 1.5f}, {12, HiCut, 7000, na, 1.5f}}},
      {"High Pass Thin",        {{1, LoCut, 350, na, 0.9f}}},
      {"Low Pass Dark",         {{12, HiCut, 2500, na, 0.707f}}},
      {"Low Pass Muffled",      {{12, HiCut, 1000, na, 0.707f}}},
      {"Resonant High Pass",    {{1, LoCut, 250, na, 6}}},
      {"Resonant Low Pass",     {{12, HiCut, 3000, na, 6}}},
      {"Nasal Cartoon",         {{7, Bell, 1100, 10, 3}, {1, LoCut, 300, na, 0.707f}}},
      {"Honky Horn",            {{6, Bell, 800, 9, 2}}},
      {"Glassy Top",            {{11, Bell, 8000, 6, 1.5f}, {12, HiShelf, 14000, 4, 0.707f}}},
      {"Sub Rumble Boost",      {{2, LoShelf, 90, 6, 0.707f}}},
      {"Presence Spike",        {{10, Bell, 4500, 7, 3}}},
      {"Comb Notches",          {{5, Notch, 500, na, 6}, {7, Notch, 1000, na, 6}, {8, Notch, 1500, na, 6}, {9, Notch, 2000, na, 6}}},
      {"Hollow Tube",           {{5, Bell, 400, -8, 2}, {7, Bell, 1200, 7, 2}, {10, Bell, 3600, -6, 2}}},
      {"Smile Curve",           {{2, LoShelf, 100, 4, 0.707f}, {6, Bell, 900, -3, 0.7f}, {12, HiShelf, 11000, 4, 0.707f}}},
      {"Bright Pop Sheen",      {{12, HiShelf, 8000, 6, 0.707f}, {10, Bell, 3500, 2, 1}}},
  })});
  // genre_eq is handed over as a function to be applied to a list of genre traits, so changing a
  // formula or threshold in it affects this category and the next two together.
  lib.push_back({"ROCK, METAL & PUNK", per_genre(genres_rock_metal(), genre_eq)});
  lib.push_back({"K-POP & K-TRAP", per_genre(genres_kpop(), genre_eq)});
  lib.push_back({"GENRES A-Z", per_genre(genres_a_z(), genre_eq)});

  // Variations that touch a base band can leave its type out, while those that bring in a new one,
  // such as band 2 in "Pop Polish Full", spell out all its fields. "Pop Polish Sibilance Safe" has
  // no static changes, so its dynamic stage works at band 11's resting frequency.
  lib.push_back({"POP POLISH", eq_family(
      {"Pop Polish", {{1, LoCut, 90, na, 0.707f}, {4, Bell, 280, -2, 1.2f}, {9, Bell, 3000, 2, 1}, {12, HiShelf, 12000, 3.5f, 0.707f}}},
      {{"Pop Polish Bright",      {{12, na, na, 5}}},
       {"Pop Polish Soft",        {{12, na, na, 2}, {9, na, na, 1}}},
       {"Pop Polish Full",        {{1, na, 70}, {2, LoShelf, 140, 1.5f, 0.707f}}},
       {"Pop Polish Thin Voice",  {{2, LoShelf, 180, 2, 0.707f}, {4, na, na, -1}}},
       {"Pop Polish Forward",     {{9, na, na, 3.5f}}},
       {"Pop Polish Silky",       {{11, Bell, 7000, -1.5f, 2.5f}}},
       {"Pop Polish Ballad",      {{1, na, 75}, {9, na, na, 1}, {12, na, na, 2.5f}}},
       {"Pop Polish Dance",       {{1, na, 120}, {12, na, 13000, 4.5f}}},
       {"Pop Polish Mud Free",    {{4, na, na, -4}}},
       {"Pop Polish Sibilance Safe", {}, {{11, -30, -6}}}}),
  });
  // The 0 in "Warm R&B Smooth Top" is a real value: it flattens the base's high shelf gain of 1,
  // where na would have kept it. "Warm R&B Late Night" goes further and turns the same shelf into
  // a cut of -1, moved down to 9000.
  lib.push_back({"WARM R&B CURVE", eq_family(
      {"Warm R&B Curve", {{1, LoCut, 60, na, 0.707f}, {2, LoShelf, 150, 2.5f, 0.707f}, {9, Bell, 2800, -1.5f, 1.4f}, {12, HiShelf, 11000, 1, 0.707f}}},
      {{"Warm R&B Velvet",        {{2, na, na, 3.5f}}},
       {"Warm R&B Honey",         {{5, Bell, 400, 1, 0.9f}}},
       {"Warm R&B Smooth Top",    {{12, na, na, 0}, {11, Bell, 6500, -2, 2}}},
       {"Warm R&B Late Night",    {{12, na, 9000, -1}}},
       {"Warm R&B Clear",         {{4, Bell, 300, -1.5f, 1.2f}}},
       {"Warm R&B Chest",         {{3, Bell, 180, 2, 1}}},
       {"Warm R&B Falsetto",      {{2, na, 200, 2}, {12, na, na, 1.5f}}},
       {"Warm R&B Soft Mids",     {{7, Bell, 1000, -1.5f, 1}}},
       {"Warm R&B Deep",          {{2, na, 120, 3.5f}}},
       {"Warm R&B Gentle",        {{2, na, na, 1.5f}, {9, na, na, -1}}}}),
  });
  // "Trap Bright De-Essed" passes an empty band list because the dynamic stage is the third field.
  // It keeps the whole base curve and adds only the three dynamic keys of band 11.
  lib.push_back({"TRAP BRIGHT", eq_family(
      {"Trap Bright", {{1, LoCut, 120, na, 0.707f}, {4, Bell, 300, -3, 1.2f}, {10, Bell, 4500, 2, 1}, {12, HiShelf, 10000, 5, 0.707f}}},
      {{"Trap Bright Icy",        {{12, na, na, 7}}},
       {"Trap Bright Crisp",      {{10, na, na, 3.5f}}},
       {"Trap Bright Melodic",    {{1, na, 100}, {12, na, na, 4}}},
       {"Trap Bright Ad-Lib",     {{1, na, 200}, {10, na, na, 4}}},
       {"Trap Bright Hard",       {{8, Bell, 1800, 2, 1}}},
       {"Trap Bright Clean Low",  {{1, na, 150}}},
       {"Trap Bright Silky",      {{11, Bell, 7000, -2, 2.5f}}},
       {"Trap Bright Dark Beat",  {{12, na, 12000, 6}}},
       {"Trap Bright Mud Free",   {{4, na, na, -5}}},
       {"Trap Bright De-Essed",   {}, {{11, -30, -7}}}}),
  });
  // "Radio Forward Even" puts a dynamic range of -4 on the same band that the base boosts by 3.
  // Both are set at once, since the dynamic keys do not replace the static gain.
  lib.push_back({"RADIO FORWARD", eq_family(
      {"Radio Forward", {{1, LoCut, 100, na, 0.707f}, {4, Bell, 300, -2, 1.2f}, {9, Bell, 2800, 3, 1}, {10, Bell, 4500, 1.5f, 1.2f}}},
      {{"Radio Forward Punch",    {{8, Bell, 1600, 1.5f, 1}}},
       {"Radio Forward Loud",     {{9, na, na, 4}}},
       {"Radio Forward Soft",     {{9, na, na, 2}}},
       {"Radio Forward Air",      {{12, HiShelf, 12000, 2.5f, 0.707f}}},
       {"Radio Forward Warm",     {{2, LoShelf, 140, 1.5f, 0.707f}}},
       {"Radio Forward Tight",    {{1, na, 130}}},
       {"Radio Forward Talk",     {{10, na, na, 2.5f}, {1, na, 110}}},
       {"Radio Forward Rock",     {{8, Bell, 2000, 2, 1}}},
       {"Radio Forward Clean",    {{5, Bell, 450, -2, 1.2f}}},
       {"Radio Forward Even",     {}, {{9, -24, -4}}}}),
  });
  // The line's bandwidth is set by the low cut on band 1 and the high cut on band 12, 350 to 3500
  // in the base. Variations move these edges without repeating the type, and "Phone Line Steep"
  // changes only their q, which takes three na fields to reach.
  lib.push_back({"PHONE LINE BAND", eq_family(
      {"Phone Line", {{1, LoCut, 350, na, 1}, {12, HiCut, 3500, na, 1}, {7, Bell, 1200, 3, 1}}},
      {{"Phone Line Narrow",      {{1, na, 500}, {12, na, 2800}}},
       {"Phone Line Wide",        {{1, na, 300}, {12, na, 4000}}},
       {"Phone Line Nasal",       {{7, na, 1000, 6, 2}}},
       {"Phone Line Crunchy",     {{8, Bell, 1800, 5, 2}}},
       {"Phone Line Steep",       {{1, na, na, na, 2}, {12, na, na, na, 2}}},
       {"Phone Line Soft",        {{7, na, na, 1}}},
       {"Phone Line Old",         {{1, na, 450}, {12, na, 3000}, {7, na, na, 5}}},
       {"Phone Line Mobile",      {{1, na, 320}, {12, na, 3800}, {9, Bell, 2500, 3, 1.5f}}},
       {"Phone Line Intercom",    {{1, na, 600}, {12, na, 3200}}},
       {"Phone Line Hollow",      {{6, Bell, 700, -4, 2}}}}),
  });
  // "Mud Remover Dynamic" keeps the base's static cut of -3.5 and adds a dynamic range of -4 on
  // top, so it is not a purely dynamic version.
  lib.push_back({"MUD REMOVER", eq_family(
      {"Mud Remover", {{4, Bell, 300, -3.5f, 1.3f}, {1, LoCut, 80, na, 0.707f}}},
      {{"Mud Remover Light",      {{4, na, na, -2}}},
       {"Mud Remover Deep",       {{4, na, na, -5.5f}}},
       {"Mud Remover Low",        {{4, na, 220}}},
       {"Mud Remover High",       {{4, na, 380}}},
       {"Mud Remover Wide",       {{4, na, na, na, 0.8f}}},
       {"Mud Remover Narrow",     {{4, na, na, -5, 3}}},
       {"Mud Remover Boxy",       {{5, Bell, 500, -2.5f, 1.5f}}},
       {"Mud Remover Dynamic",    {}, {{4, -30, -4}}},
       {"Mud Remover Clear Top",  {{10, Bell, 4000, 1.5f, 1}}},
       {"Mud Remover Low Cut",    {{1, na, 120}}}}),
  });
  // The base uses only band 12, so variations on other bands, such as "Air Lift Pop", still carry
  // its full shelf of 3.5 at 12000.
  lib.push_back({"AIR LIFT", eq_family(
      {"Air Lift", {{12, HiShelf, 12000, 3.5f, 0.707f}}},
      {{"Air Lift Subtle",        {{12, na, na, 2}}},
       {"Air Lift Big",           {{12, na, na, 6}}},
       {"Air Lift High",          {{12, na, 16000, 5}}},
       {"Air Lift Low",           {{12, na, 9000}}},
       {"Air Lift Silky",         {{11, Bell, 7000, -2, 2.5f}}},
       {"Air Lift Breathy",       {{12, na, 10000, 4.5f}}},
       {"Air Lift Pop",           {{9, Bell, 3000, 1.5f, 1}}},
       {"Air Lift Clean Low",     {{1, LoCut, 90, na, 0.707f}}},
       {"Air Lift Soft Shelf",    {{12, na, na, na, 0.5f}}},
       {"Air Lift Sparkle",       {{11, Bell, 9000, 2, 1.5f}}}}),
  });
  // "Nasal Honk Fix Twin" adds a second, shallower dip at 750 on band 6 and leaves the base dip at
  // 1000 in place, so the two work side by side.
  lib.push_back({"NASAL HONK FIX", eq_family(
      {"Nasal Honk Fix", {{7, Bell, 1000, -3.5f, 2.5f}}},
      {{"Nasal Honk Fix Low",     {{7, na, 800}}},
       {"Nasal Honk Fix High",    {{7, na, 1400}}},
       {"Nasal Honk Fix Deep",    {{7, na, na, -6}}},
       {"Nasal Honk Fix Gentle",  {{7, na, na, -2}}},
       {"Nasal Honk Fix Narrow",  {{7, na, na, -5, 5}}},
       {"Nasal Honk Fix Wide",    {{7, na, na, na, 1.2f}}},
       {"Nasal Honk Fix Twin",    {{6, Bell, 750, -2, 2.5f}}},
       {"Nasal Honk Fix Dynamic", {}, {{7, -32, -5}}},
       {"Nasal Honk Fix Warm",    {{2, LoShelf, 150, 1.5f, 0.707f}}},
       {"Nasal Honk Fix Airy",    {{12, HiShelf, 12000, 2, 0.707f}}}}),
  });
  // The one family whose base already has a dynamic stage, on band 10, and each variation inherits
  // it. "Harsh Tamer Belter" replaces its threshold and range, "Harsh Tamer Sibilance" adds a
  // second stage on band 11, and "Harsh Tamer Dynamic" sets the static gain of band 9 to 0 so that
  // its new stage alone does the work there.
  lib.push_back({"HARSH TAMER", eq_family(
      {"Harsh Tamer", {{9, Bell, 3000, -2.5f, 2}}, {{10, -30, -4}}},
      {{"Harsh Tamer Gentle",     {{9, na, na, -1.5f}}},
       {"Harsh Tamer Strong",     {{9, na, na, -4.5f}}},
       {"Harsh Tamer Low",        {{9, na, 2500}}},
       {"Harsh Tamer High",       {{9, na, 3800}}},
       {"Harsh Tamer Narrow",     {{9, na, na, -4, 5}}},
       {"Harsh Tamer Belter",     {}, {{10, -24, -7}}},
       {"Harsh Tamer Sibilance",  {}, {{11, -30, -6}}},
       {"Harsh Tamer Warm",       {{2, LoShelf, 150, 1.5f, 0.707f}}},
       {"Harsh Tamer Dark Top",   {{12, HiShelf, 10000, -2, 0.707f}}},
       {"Harsh Tamer Dynamic",    {{9, na, na, 0}}, {{9, -28, -6}}}}),
  });
  // Variation names are written out in full and not derived from the base, which is why they can
  // shorten it to "Deep Body". Renaming the base therefore leaves them unchanged.
  lib.push_back({"DEEP VOCAL BODY", eq_family(
      {"Deep Vocal Body", {{2, LoShelf, 150, 3, 0.707f}, {1, LoCut, 50, na, 0.707f}, {4, Bell, 350, -1.5f, 1.3f}}},
      {{"Deep Body Chest",        {{3, Bell, 180, 2, 1}}},
       {"Deep Body Baritone",     {{2, na, 120, 4}}},
       {"Deep Body Gentle",       {{2, na, na, 2}}},
       {"Deep Body Radio",        {{2, na, na, 4.5f}, {9, Bell, 3000, 1.5f, 1}}},
       {"Deep Body Warm Top",     {{12, HiShelf, 10000, -1, 0.707f}}},
       {"Deep Body Thick",        {{3, Bell, 200, 2.5f, 0.8f}}},
       {"Deep Body Clear",        {{4, na, na, -3}}},
       {"Deep Body Low Shelf 200",{{2, na, 200}}},
       {"Deep Body Rumble Free",  {{1, na, 70}}},
       {"Deep Body Airy",         {{12, HiShelf, 12000, 2.5f, 0.707f}}}}),
  });
  // clang-format on
  return lib;
}

}  // namespace kavo::section_presets
