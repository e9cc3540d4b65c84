#pragma once

// The genres every section's genre groups are written for ("GENRES A-Z", "ROCK, METAL &
// PUNK", "K-POP & K-TRAP"): one list, so a singer who picks "Drill" on the EQ and on the
// REVERB gets two halves of one idea. The traits are a producer's rough sense of the
// genre's vocal, each 0..1, which the section tables turn into their own values.

#include <span>
#include <string_view>

namespace kavo::section_presets {

struct GenreTraits {
  std::string_view name;
  float bright;  // dark, warm .. crisp, airy
  float grit;    // clean .. saturated, aggressive
  float space;   // dry, in your face .. big, washed
  float width;   // mono, centred .. wide, spread
  float squash;  // open, dynamic .. compressed, dense
  float tune;    // untuned, natural .. hard, robotic
  float bpm;     // a typical tempo, for time-based values
};

std::span<const GenreTraits> genres_a_z();         // 38, alphabetical
std::span<const GenreTraits> genres_rock_metal();  // 26
std::span<const GenreTraits> genres_kpop();        // 6

}  // namespace kavo::section_presets
