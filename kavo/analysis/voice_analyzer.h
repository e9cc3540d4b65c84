// The streaming voice analyzer: fed one stereo pair at a time, it keeps
// running statistics over 10 ms frames (26 third-octave bands, levels, room
// tail, width, onsets, plosives, breaths, clipping) and, from the pitch
// estimates its owner hands it, the sung pitch and how close it sits to the
// notes. `analyzer_profile` turns the statistics into a `Profile` at any time.
//
// One plain record, owned by value: nothing here allocates, locks or throws,
// so the engine runs it on the audio thread. One thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "kavo/analysis/profile.h"
#include "kavo/dsp/filters.h"

namespace kavo::analysis {

inline constexpr std::size_t kLevelBins = 120;  // one-decibel bins from -120 dB
inline constexpr std::size_t kPitchBins = 288;  // quarter semitones from MIDI note 24
inline constexpr float kPitchLowNote = 24.0f;
inline constexpr float kPitchHighNote = 96.0f;  // excluded

struct VoiceAnalyzer {
  // Set-up, kept across resets.
  std::array<dsp::Biquad, kProfileBands> bands{};  // band-pass, 0 dB peak, Q 4.3
  std::uint64_t frame_length = 480;
  float sample_rate = 48000.0f;
  float c120 = 0.0f;  // one-pole coefficients
  float c2500 = 0.0f;

  // Filter states (the band states live in `bands`).
  float lp1 = 0.0f, lp2 = 0.0f;  // two-stage 120 Hz low-pass
  float hp_lp = 0.0f;            // the 2500 Hz low-pass the high part is split from

  // The frame being filled.
  std::uint64_t frame_samples = 0;
  std::array<float, kProfileBands> frame_band{};  // squared band outputs
  float frame_energy = 0.0f;                      // m^2 + s^2
  float frame_peak = 0.0f;                        // of |m|; 1 once a sample clipped
  float frame_mid = 0.0f;
  float frame_side = 0.0f;
  float frame_low = 0.0f;   // squared 120 Hz low-pass
  float frame_high = 0.0f;  // squared part above 2500 Hz

  // Long-run sums over active frames.
  std::array<double, kProfileBands> band_energy{};
  double total_energy = 0.0;
  double crest_sum = 0.0;
  double mid_energy = 0.0;
  double side_energy = 0.0;
  std::uint64_t active_frames = 0;

  // Room tail: frames 5 to 40 after the voice.
  double tail_energy = 0.0;
  std::uint64_t tail_frames = 0;
  std::uint64_t frames_since_active = std::numeric_limits<std::uint64_t>::max();  // max = never active

  std::array<std::uint32_t, kLevelBins> active_levels{};
  std::array<std::uint32_t, kLevelBins> all_levels{};

  // Pitch, from the estimates handed in.
  std::array<std::uint32_t, kPitchBins> pitch_bins{};
  double cents_sum = 0.0;
  std::array<float, kChromaBins> chroma{};
  std::uint32_t pitch_seen = 0;
  std::uint32_t pitch_voiced = 0;  // voiced and in range

  // Onsets and plosives.
  std::array<float, 4> last_levels{-120.0f, -120.0f, -120.0f, -120.0f};  // newest last
  std::uint32_t onsets = 0;
  std::uint32_t frames_since_onset = 0;
  float running_peak = -120.0f;  // dB
  std::uint32_t plosives = 0;
  float avg_low_ratio = 0.1f;

  // Breaths.
  std::uint32_t breath_run = 0;
  double breath_run_energy = 0.0;
  std::uint32_t breaths = 0;
  std::uint32_t breath_frames = 0;
  double breath_energy = 0.0;

  std::uint32_t clipped_frames = 0;
  bool last_frame_active = false;
};

// A rate that is not finite or too low for the band limits (0.45 fs under
// 10 Hz) builds the analyzer at 48 kHz.
VoiceAnalyzer new_voice_analyzer(float sample_rate) noexcept;
// Frame length, band filters and smoothing coefficients for the rate (same
// fallback as above); clears every statistic and filter state.
void analyzer_set_rate(VoiceAnalyzer& a, float sample_rate) noexcept;
// Clears every statistic and filter state; keeps the rate, the frame length
// and the coefficients.
void analyzer_reset(VoiceAnalyzer& a) noexcept;
// One sample pair; closes a frame when it is full. A NaN sample may make the
// statistics non-finite until the next reset.
void analyzer_push(VoiceAnalyzer& a, float left, float right) noexcept;
// One pitch estimate (fractional MIDI note). The owner calls it only while
// the last closed frame was active.
void analyzer_note_pitch(VoiceAnalyzer& a, bool voiced, float note) noexcept;
// Everything since the last reset; the frame being filled is not included.
Profile analyzer_profile(const VoiceAnalyzer& a) noexcept;

}  // namespace kavo::analysis
