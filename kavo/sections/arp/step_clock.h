#pragma once
// Timing and level helpers of the vocal arpeggiator: step lengths, the swung
// step grid, the bar patterns, voice panning and the dry/arpeggio balance.
// Pure functions, safe on the audio thread.

#include <array>
#include <cstdint>
#include <string_view>

namespace kavo::sections::arp {

struct StepRate {
  std::string_view name;
  float beats;
};
// Indexed by the `rate` setting; the arpeggiator plays rows 4 ("1/2") to 15.
inline constexpr std::array<StepRate, 16> kStepRates{{
    {"4 Bars", 16.0f},
    {"2 Bars", 8.0f},
    {"1 Bar", 4.0f},
    {"1/2D", 3.0f},
    {"1/2", 2.0f},
    {"1/2T", 4.0f / 3.0f},
    {"1/4D", 1.5f},
    {"1/4", 1.0f},
    {"1/4T", 2.0f / 3.0f},
    {"1/8D", 0.75f},
    {"1/8", 0.5f},
    {"1/8T", 1.0f / 3.0f},
    {"1/16D", 0.375f},
    {"1/16", 0.25f},
    {"1/16T", 1.0f / 6.0f},
    {"1/32", 0.125f},
}};

// Step length in beats for the `rate` setting (used clamped to 4..15).
float step_beats(std::uint8_t rate) noexcept;

struct SwungStep {
  std::int64_t step;  // grid step the position falls in
  double phase;       // 0..1 through that step
};
// Steps are read in pairs; the second of each pair starts swing/3 of a step
// late (a swing of 1 is a full triplet feel).  Works for negative positions
// too (the heard position runs behind by the look-ahead).
SwungStep swung_step(double position, float swing) noexcept;

// Whether the bar pattern lets the arpeggio play at `beat` (4 beats to a
// bar): 0 every bar, 1 last bar of 2, 2 last bar of 4, 3 every other bar;
// free running, a stopped host or an unknown pattern always play.
bool bar_plays(std::uint8_t bars, double beat, bool free_running, bool playing) noexcept;

struct PanGains {
  float left;
  float right;
};
// Constant-power placement of voice k of `voices`: one voice, or no spread,
// sits in the centre at unity gain; full spread puts the first voice hard
// left and the last hard right.
PanGains voice_pan(int k, int voices, float spread) noexcept;

struct MixLevels {
  float dry;
  float arp;
};
// Balance of dry voice and arpeggio for `mix`; `dry_fill` (1 while no voice
// sounds) and a closed `bar_gate` (0) bring the dry voice back to full level.
MixLevels mix_levels(float mix, float dry_fill, float bar_gate) noexcept;

}  // namespace kavo::sections::arp
