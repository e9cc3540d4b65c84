// The 53 modulation sources by their stored number, the names of the 16
// built-in LFO waves, and the modulation division list. Stored setups and
// presets hold these numbers, so no row may move.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kavo::modulation {

struct ModSourceInfo {
  std::string_view name;        // long name shown in menus
  std::string_view short_name;  // compact label
  std::string_view desc;        // one line for the help text
  bool bipolar;                 // swings -1..1; otherwise 0..1
};

inline constexpr std::size_t kModSourceCount = 53;
extern const std::array<ModSourceInfo, kModSourceCount> mod_source_table;

inline constexpr std::size_t kLfoWaveCount = 16;
extern const std::array<std::string_view, kLfoWaveCount> lfo_wave_names;

// The families are not contiguous in the numbering.
constexpr std::uint8_t lfo_source(std::size_t k) {  // LFO at list position k, 0..15
  return static_cast<std::uint8_t>(k < 4 ? k : k < 8 ? 20 + k : 33 + k);
}
constexpr std::uint8_t seq_source(std::size_t k) {  // step sequencer at list position k, 0..7
  return static_cast<std::uint8_t>(k < 2 ? 20 + k : k < 4 ? 37 + k : 45 + k);
}
constexpr std::uint8_t macro_source(std::size_t m) {  // macro knob m, 1..8
  return static_cast<std::uint8_t>(m <= 4 ? 8 + m : 23 + m);
}
constexpr std::uint8_t cc_source(std::size_t n) {  // "MIDI CC n", 1..8
  return static_cast<std::uint8_t>(n == 1 ? 19 : 30 + n);
}

// Source numbers of the single sources; the families have the functions above.
namespace src {
inline constexpr std::uint8_t envelope = 4, pitch = 5, onset = 6, beat = 7, random = 8, morph_x = 13, morph_y = 14,
                              velocity = 15, mod_wheel = 16, aftertouch = 17, pitch_bend = 18, arp_gate = 22,
                              arp_note = 23;
}  // namespace src

// Built-in LFO wave numbers (the `shape` of an LFO); 7 is the LFO's own points.
namespace wave {
inline constexpr std::uint8_t sine = 0, triangle = 1, ramp_up = 2, ramp_down = 3, square = 4, pulse = 5, stairs = 6,
                              custom = 7, exp_rise = 8, exp_fall = 9, half_sine = 10, ball_bounce = 11, trapezoid = 12,
                              random_smooth = 13, sample_hold = 14, triplet_steps = 15;
}  // namespace wave

// Positions in mod_division_table.
namespace division {
inline constexpr std::uint8_t bars4 = 0, bars2 = 1, bar = 2, half = 4, quarter = 7, eighth = 10, eighth_t = 11,
                              sixteenth = 13, sixteenth_t = 14, thirty_second = 15;
}  // namespace division

// Note lengths indexed by the divisions of LFOs, sequencers and the random source.
struct ModDivision {
  std::string_view name;
  float beats;  // quarter notes
};
inline constexpr std::size_t kModDivisionCount = 16;
extern const std::array<ModDivision, kModDivisionCount> mod_division_table;

}  // namespace kavo::modulation
