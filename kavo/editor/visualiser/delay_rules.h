// What the DELAY strip shows, without the GUI toolkit: the echo time and the window it is
// drawn over, every echo the user will hear, where the six taps sit and the texts of the rows.
// The echo divisions are the delay's own (params::delay_division_table).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/editor/theme.h"

namespace kavo::editor::vis {

inline constexpr std::size_t kDelayTaps = 6;
inline constexpr std::size_t kMostEchoes = 63;

// The six taps' colours, tap 1 first.
inline constexpr std::array<Colour, kDelayTaps> kTapColours{{{150, 90, 255, 255},
                                                             {60, 210, 140, 255},
                                                             {255, 190, 60, 255},
                                                             {60, 140, 255, 255},
                                                             {255, 120, 80, 255},
                                                             {200, 230, 90, 255}}};
inline constexpr Colour kDuckingColour{240, 80, 80, 255};

// The tempo the echoes and taps follow: the host's (120 when it gives none), held to 30..300.
float delay_grid_bpm(float host_tempo) noexcept;
// Seconds between echoes: the ms knob in ms mode, 95 ms for "Slap", else the division (index
// held to 0..19) at the tempo, at most 4 s.
float echo_seconds(bool ms_mode, float echo_ms, int division, float host_tempo) noexcept;
// Eight echoes' worth, at least 1 s and at most 6 s.
float delay_window(float echo_s) noexcept;

struct Echo {
  float time = 0.0f;   // seconds after the sung note
  float level = 0.0f;  // 1 for the first
  bool left = false;   // ping-pong: the odd echoes come from the left
};
struct EchoList {
  std::array<Echo, kMostEchoes> echoes{};
  std::size_t count = 0;
  int heard = 0;  // echoes louder than 0.1
};
// The echoes inside the window: each `feedback` (0..1) times the one before, until they fall
// under 0.03; only the first one when the feedback is under 0.01.
EchoList echo_list(float echo_s, float window_s, float feedback, bool ping_pong) noexcept;
std::uint8_t echo_alpha(float level) noexcept;

// Seconds from the note to a tap set in sixteenth notes.
float tap_seconds(float sixteenths, float host_tempo) noexcept;
// A tap's half height as a share of 0.2 of the plot's height, from its level in % (full at
// 100 %, the floor 0.05 from -30 dB down).
float tap_half_share(float level_percent) noexcept;

// "1/4 · 500 ms"; `label` is "ms" in ms mode, else the division's name.
std::string echo_every_text(std::string_view label, float echo_s);
// The newest ducking of the returns in dB: "0.0 dB" under 0.05 (and when unknown), else
// "-3.2 dB".
std::string ducking_now_text(float ducking_db);

}  // namespace kavo::editor::vis
