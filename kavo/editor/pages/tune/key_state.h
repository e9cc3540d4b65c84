// What DETECT KEY and AUTO KEY keep between frames: the ten-second listen with its sidechain
// sum and the alternatives it offers, and the follower's smoothed profile and confirmation
// count. Nothing here is saved; a new editor starts idle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kavo/analysis/key_detect.h"

namespace kavo::editor {

struct KeyDetectState {
  double listen_until = 0.0;  // toolkit seconds; 0 while idle
  analysis::PitchClassProfile sidechain_sum{};
  std::vector<analysis::KeyCandidate> alternatives;  // at most two
  double alternatives_until = 0.0;
  // The sidechain spectrum's work space, sized by the first call so later frames allocate
  // nothing.
  std::vector<float> fft_re, fft_im, magnitudes;
};

inline constexpr std::uint8_t kNoKeyMode = 2;

struct AutoKeyState {
  double next_check = 0.0;
  analysis::PitchClassProfile smoothed{};
  std::uint8_t last_tonic = 0;
  std::uint8_t last_mode = kNoKeyMode;  // 0 major, 1 minor, 2 none
  std::uint8_t count = 0;               // confident rankings of the same key in a row
  std::string status;                   // empty while AUTO KEY is off
};

// The TUNE page's DETECT KEY listen and the AUTO KEY follower.
struct TunePageState {
  KeyDetectState key_detect;
  AutoKeyState auto_key;
};

}  // namespace kavo::editor
