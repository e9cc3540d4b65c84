/*
 * Keeps three constant tables of genre traits and returns each as a span over static storage. A
 * row is a name, six traits from 0 to 1 and a tempo in beats per minute, filled in by position.
 * Since the seven numbers after the name are all floats, two swapped columns still compile and
 * only change what is derived from them. The arpeggiator library passes these spans to its genre
 * groups, where genre_arp compares the traits with fixed thresholds, so a small edit near a
 * threshold can change a preset's chord, direction and name.
 */
#include "kavo/editor/section_presets/genres.h"

#include <array>

namespace kavo::section_presets {

namespace {

// clang-format off
constexpr std::array<GenreTraits, 38> kAToZ{{
  //  name                 bright grit  space width squash tune  bpm
  {"Afrobeats",            0.65f, 0.15f, 0.40f, 0.55f, 0.55f, 0.45f, 104},
  {"Alt-Pop",              0.60f, 0.25f, 0.45f, 0.60f, 0.55f, 0.35f, 110},
  {"Ambient",              0.55f, 0.05f, 0.95f, 0.90f, 0.25f, 0.10f, 70},
  {"Bedroom Pop",          0.45f, 0.15f, 0.45f, 0.50f, 0.40f, 0.25f, 92},
  {"Blues",                0.40f, 0.35f, 0.35f, 0.30f, 0.40f, 0.00f, 84},
  {"Bossa Nova",           0.40f, 0.05f, 0.35f, 0.30f, 0.25f, 0.05f, 128},
  {"Country",              0.55f, 0.15f, 0.35f, 0.40f, 0.45f, 0.15f, 100},
  {"Dancehall",            0.65f, 0.30f, 0.35f, 0.45f, 0.65f, 0.45f, 96},
  {"Disco",                0.70f, 0.15f, 0.50f, 0.60f, 0.55f, 0.15f, 120},
  {"Drill",                0.50f, 0.45f, 0.25f, 0.35f, 0.75f, 0.55f, 142},
  {"Drum & Bass",          0.70f, 0.35f, 0.50f, 0.60f, 0.65f, 0.25f, 174},
  {"Dubstep",              0.60f, 0.55f, 0.55f, 0.60f, 0.75f, 0.45f, 140},
  {"EDM",                  0.80f, 0.25f, 0.60f, 0.75f, 0.75f, 0.55f, 128},
  {"Emo Rap",              0.50f, 0.35f, 0.55f, 0.55f, 0.65f, 0.70f, 150},
  {"Folk",                 0.50f, 0.05f, 0.35f, 0.35f, 0.30f, 0.00f, 96},
  {"Funk",                 0.60f, 0.30f, 0.25f, 0.40f, 0.60f, 0.05f, 108},
  {"Gospel",               0.60f, 0.15f, 0.65f, 0.65f, 0.50f, 0.15f, 76},
  {"Grime",                0.55f, 0.45f, 0.20f, 0.30f, 0.75f, 0.20f, 140},
  {"Hip-Hop",              0.55f, 0.30f, 0.25f, 0.35f, 0.70f, 0.20f, 90},
  {"House",                0.70f, 0.15f, 0.50f, 0.65f, 0.60f, 0.30f, 124},
  {"Hyperpop",             0.90f, 0.60f, 0.45f, 0.70f, 0.85f, 1.00f, 160},
  {"Indie",                0.50f, 0.25f, 0.45f, 0.50f, 0.45f, 0.10f, 112},
  {"Jazz",                 0.45f, 0.05f, 0.40f, 0.35f, 0.25f, 0.00f, 120},
  {"Latin Pop",            0.70f, 0.15f, 0.45f, 0.60f, 0.60f, 0.45f, 100},
  {"Lo-Fi",                0.25f, 0.45f, 0.40f, 0.40f, 0.50f, 0.20f, 80},
  {"Neo-Soul",             0.45f, 0.20f, 0.45f, 0.50f, 0.45f, 0.10f, 86},
  {"Phonk",                0.35f, 0.65f, 0.40f, 0.45f, 0.75f, 0.35f, 130},
  {"Pop",                  0.75f, 0.15f, 0.45f, 0.60f, 0.65f, 0.45f, 116},
  {"R&B",                  0.60f, 0.15f, 0.50f, 0.60f, 0.55f, 0.40f, 92},
  {"Rage",                 0.65f, 0.80f, 0.40f, 0.55f, 0.90f, 0.85f, 150},
  {"Reggae",               0.45f, 0.15f, 0.45f, 0.40f, 0.45f, 0.05f, 76},
  {"Reggaeton",            0.65f, 0.25f, 0.40f, 0.50f, 0.70f, 0.60f, 94},
  {"Singer-Songwriter",    0.50f, 0.05f, 0.35f, 0.35f, 0.35f, 0.05f, 88},
  {"Soul",                 0.50f, 0.25f, 0.40f, 0.45f, 0.50f, 0.05f, 96},
  {"Synthwave",            0.65f, 0.20f, 0.70f, 0.75f, 0.55f, 0.25f, 100},
  {"Techno",               0.55f, 0.35f, 0.60f, 0.60f, 0.70f, 0.40f, 130},
  {"Trap",                 0.70f, 0.30f, 0.35f, 0.50f, 0.75f, 0.75f, 140},
  {"UK Garage",            0.70f, 0.20f, 0.40f, 0.55f, 0.65f, 0.40f, 132},
}};

// Same column order as the table above. Eleven of these rows have grit of 0.70 or more, which
// genre_arp tests first, so they become "Power Stabs" whatever their other traits say: Doom has
// space 0.65, yet its grit of 0.75 decides. No row here reaches tune 0.7, so none becomes
// "Skyward". The five with less grit and space of at least 0.6, such as Shoegaze, become "Rise &
// Fall".
constexpr std::array<GenreTraits, 26> kRockMetal{{
  {"Classic Rock",         0.55f, 0.40f, 0.40f, 0.45f, 0.55f, 0.00f, 120},
  {"Hard Rock",            0.60f, 0.55f, 0.35f, 0.50f, 0.70f, 0.05f, 126},
  {"Arena Rock",           0.65f, 0.45f, 0.70f, 0.65f, 0.65f, 0.10f, 118},
  {"Alt Rock",             0.55f, 0.45f, 0.40f, 0.50f, 0.60f, 0.05f, 122},
  {"Grunge",               0.40f, 0.65f, 0.30f, 0.40f, 0.65f, 0.00f, 110},
  {"Indie Rock",           0.55f, 0.35f, 0.40f, 0.45f, 0.55f, 0.05f, 128},
  {"Garage Rock",          0.50f, 0.70f, 0.25f, 0.35f, 0.60f, 0.00f, 140},
  {"Blues Rock",           0.45f, 0.50f, 0.35f, 0.40f, 0.55f, 0.00f, 104},
  {"Southern Rock",        0.50f, 0.40f, 0.35f, 0.45f, 0.55f, 0.00f, 112},
  {"Stoner Rock",          0.35f, 0.70f, 0.45f, 0.45f, 0.60f, 0.00f, 90},
  {"Shoegaze",             0.45f, 0.40f, 0.90f, 0.85f, 0.50f, 0.00f, 108},
  {"Post-Rock",            0.50f, 0.25f, 0.85f, 0.80f, 0.45f, 0.00f, 100},
  {"Psych Rock",           0.50f, 0.40f, 0.70f, 0.75f, 0.50f, 0.05f, 112},
  {"Heavy Metal",          0.60f, 0.70f, 0.40f, 0.50f, 0.75f, 0.05f, 132},
  {"Thrash",               0.65f, 0.80f, 0.25f, 0.45f, 0.85f, 0.05f, 180},
  {"Death Growl",          0.35f, 0.95f, 0.30f, 0.40f, 0.90f, 0.00f, 170},
  {"Black Metal Shriek",   0.75f, 0.90f, 0.70f, 0.60f, 0.85f, 0.00f, 190},
  {"Doom",                 0.30f, 0.75f, 0.65f, 0.50f, 0.70f, 0.00f, 66},
  {"Metalcore",            0.65f, 0.80f, 0.40f, 0.60f, 0.90f, 0.25f, 150},
  {"Nu Metal",             0.55f, 0.70f, 0.35f, 0.50f, 0.85f, 0.20f, 100},
  {"Djent",                0.60f, 0.75f, 0.30f, 0.55f, 0.90f, 0.20f, 124},
  {"Power Metal",          0.75f, 0.50f, 0.65f, 0.65f, 0.75f, 0.10f, 160},
  {"Punk Rock",            0.60f, 0.65f, 0.20f, 0.35f, 0.70f, 0.00f, 170},
  {"Pop Punk",             0.70f, 0.50f, 0.30f, 0.50f, 0.75f, 0.25f, 168},
  {"Hardcore",             0.55f, 0.90f, 0.20f, 0.35f, 0.85f, 0.00f, 180},
  {"Post-Punk",            0.45f, 0.45f, 0.55f, 0.45f, 0.55f, 0.00f, 138},
}};

// Same columns again. K-Trap is the only row here with tune of at least 0.7, so it alone becomes
// "Skyward" in genre_arp; K-Pop Ballad, with space 0.70, becomes "Rise & Fall" and the other four
// "Ripple".
constexpr std::array<GenreTraits, 6> kKpop{{
  {"K-Pop Idol",           0.85f, 0.15f, 0.45f, 0.65f, 0.75f, 0.60f, 118},
  {"K-Pop Ballad",         0.65f, 0.05f, 0.70f, 0.60f, 0.45f, 0.35f, 72},
  {"K-Pop Dance",          0.85f, 0.20f, 0.45f, 0.70f, 0.80f, 0.60f, 124},
  {"K-Pop Rap Verse",      0.65f, 0.35f, 0.25f, 0.40f, 0.75f, 0.35f, 96},
  {"K-R&B",                0.65f, 0.10f, 0.55f, 0.60f, 0.55f, 0.45f, 88},
  {"K-Trap",               0.70f, 0.40f, 0.35f, 0.55f, 0.80f, 0.75f, 140},
}};
// clang-format on

}  // namespace

// Rows come out in table order and nothing sorts them, so a new genre has to be typed in at its
// alphabetical place and the array size raised with it. The names are views of string literals and
// outlive any caller.
std::span<const GenreTraits> genres_a_z() { return kAToZ; }
// Grouped by kinship, rock first and then mostly metal and punk, not by alphabet.
std::span<const GenreTraits> genres_rock_metal() { return kRockMetal; }
// A size larger than the rows present would add nameless genres with all traits and the tempo at
// zero, here as in the other two tables.
std::span<const GenreTraits> genres_kpop() { return kKpop; }

}  // namespace kavo::section_presets
