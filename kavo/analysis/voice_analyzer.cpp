#include "kavo/analysis/voice_analyzer.h"

#include <algorithm>
#include <cmath>

namespace kavo::analysis {

VoiceAnalyzer new_voice_analyzer(float sample_rate) noexcept {
  VoiceAnalyzer a;
  a.sample_rate = std::isfinite(sample_rate) && sample_rate > 0.0f ? sample_rate : 48000.0f;
  // 10 ms frames, never shorter than 64 samples.
  a.frame_length = static_cast<std::uint32_t>(std::max(std::trunc(0.01 * a.sample_rate), 64.0));
  analyzer_reset(a);
  return a;
}

void analyzer_reset(VoiceAnalyzer& a) noexcept {
  a.frame_energy = 0.0;
  a.frame_samples = 0;
  a.running_peak_db = -120.0f;
  a.active_energy = 0.0;
  a.active_frames = 0;
  a.last_frame_active = false;
}

namespace {

void close_frame(VoiceAnalyzer& a) {
  const double rms = std::max(std::sqrt(a.frame_energy / a.frame_samples), 1e-6);
  const float level = static_cast<float>(20.0 * std::log10(rms));
  // The reference falls 0.2 dB a second and jumps up at once.
  a.running_peak_db = std::max(a.running_peak_db - 0.002f, level);
  // Active: within 40 dB of the recent peak and above -55 dB.
  a.last_frame_active = level > a.running_peak_db - 40.0f && level > -55.0f;
  if (a.last_frame_active) {
    a.active_energy += a.frame_energy;
    ++a.active_frames;
  }
  a.frame_energy = 0.0;
  a.frame_samples = 0;
}

}  // namespace

void analyzer_push(VoiceAnalyzer& a, float left, float right) noexcept {
  const float m = 0.5f * (left + right);
  const float s = 0.5f * (left - right);
  a.frame_energy += static_cast<double>(m * m + s * s);
  if (++a.frame_samples >= a.frame_length) close_frame(a);
}

Profile analyzer_profile(const VoiceAnalyzer& a) noexcept {
  Profile p = empty_profile();
  p.active_s = static_cast<float>(a.active_frames) * 0.01f;
  if (a.active_frames == 0) return p;
  const double power =
      std::max(a.active_energy / (static_cast<double>(a.active_frames) * a.frame_length), 1e-14);
  p.level_db = static_cast<float>(10.0 * std::log10(power));
  return p;
}

}  // namespace kavo::analysis
