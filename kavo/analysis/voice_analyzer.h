// The voice analyzer as far as the engine's publication needs it: fed one
// stereo pair at a time in frames of 10 ms, it keeps the level statistics of
// the active frames and turns them into a profile on demand.
//
// For now it measures how long and how loud the voice was (`active_s`,
// `level_db`); every other profile field keeps the empty profile's value.
#pragma once

#include <cstdint>

#include "kavo/analysis/profile.h"

namespace kavo::analysis {

struct VoiceAnalyzer {
  float sample_rate = 48000.0f;
  std::uint32_t frame_length = 480;
  // The frame being filled.
  double frame_energy = 0.0;
  std::uint32_t frame_samples = 0;
  // Statistics since the last reset.
  float running_peak_db = -120.0f;
  double active_energy = 0.0;
  std::uint64_t active_frames = 0;
  bool last_frame_active = false;
};

VoiceAnalyzer new_voice_analyzer(float sample_rate) noexcept;
// Clears the statistics; keeps the rate and frame length.
void analyzer_reset(VoiceAnalyzer& a) noexcept;
void analyzer_push(VoiceAnalyzer& a, float left, float right) noexcept;
// Everything since the last reset; the frame being filled is not included.
Profile analyzer_profile(const VoiceAnalyzer& a) noexcept;

}  // namespace kavo::analysis
