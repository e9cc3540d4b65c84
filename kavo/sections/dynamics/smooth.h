// SMOOTH: the dynamics section's resonance tamer.  An FFT listens to the
// voice and steers twenty dynamic peaking cuts that sit directly in the signal
// path, so it adds no latency.  Mode 0 ("SMOOTH") makes wide, slow dips at
// fixed band centres; mode 1 ("CUT") makes narrow, fast dips that slide to the
// ringing frequency.
//
//   SmoothState s = new_smooth(fs);            // allocates (FFT plan, ring)
//   float y = smooth_tick(s, settings.sm, v);   // audio thread, per sample
//
// smooth_tick is the whole per-sample procedure (mode, range, analysis hop,
// gain update every 16th call, the twenty filters, reset on a non-finite
// result); the caller applies the listen switch.  The editor's meters read
// held_cut / centre; the engine decays held_cut by 0.92 after publishing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/dsp/fft.h"
#include "kavo/dsp/filters.h"
#include "kavo/dsp/zeroed_buffer.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::dynamics {

inline constexpr std::size_t kSmoothBands = 20;

struct SmoothState {
  // The n-point spectrum of the real frame comes from an n/2-point complex
  // transform of its even and odd samples and one split pass.
  dsp::FftPlan plan;  // n / 2 points
  std::size_t n = 2048;
  // Buffers that start silent are fresh zeroed memory: a SMOOTH that never
  // runs never touches them.
  dsp::ZeroedVector<float> ring;              // n
  std::vector<float> window;                  // n, Hann
  dsp::ZeroedVector<float> re, im;            // n / 2 each: the packed transform
  dsp::ZeroedVector<float> spec_re, spec_im;  // n / 2 each: bins 0 .. n/2 - 1 of the frame
  std::vector<float> tw_cos, tw_sin;          // n / 2 each: cos and sin of 2 pi k / n
  std::size_t hop = 256;
  std::size_t ring_pos = 0;  // oldest sample; the next one is written here
  std::size_t hop_counter = 0;
  std::uint32_t tick_counter = 0;  // calls of smooth_tick; gains move every 16th
  std::array<std::uint32_t, kSmoothBands> bin_lo{}, bin_hi{};
  std::array<dsp::Biquad, kSmoothBands> filters{};
  std::array<bool, kSmoothBands> flat{};           // designed at exactly 0 dB
  std::array<float, kSmoothBands> designed_cut{};  // dB
  std::array<float, kSmoothBands> design_hz{};
  std::array<float, kSmoothBands> target_cut{};  // dB
  std::array<float, kSmoothBands> detected_hz{};
  std::array<float, kSmoothBands> cut{};  // dB, smoothed
  std::array<float, kSmoothBands> weight{};
  unsigned mode = 0;
  std::array<float, kSmoothBands> centre{};
  std::array<float, kSmoothBands> held_cut{};  // dB
  float sample_rate = 48000.0f;
  float attack = 0.0f, release = 0.0f;
  float q = 2.0f;
  float cached_lo = -1.0f, cached_hi = -1.0f;
  std::array<float, 3> cached_regions{-1.0f, -1.0f, -1.0f};
  float largest_cut = 0.0f;  // dB
};

// FFT size 2048 up to 50 kHz, 4096 up to 100 kHz, 8192 above.
std::size_t smooth_fft_size(float fs) noexcept;

SmoothState new_smooth(float fs);
void smooth_update_params(SmoothState& s, std::uint64_t mode) noexcept;
void smooth_set_range(SmoothState& s, const std::array<float, 3>& regions, float xlo, float xhi) noexcept;
void smooth_band_peaks(SmoothState& s, float amount) noexcept;
void smooth_band_gains(SmoothState& s) noexcept;
void smooth_reset(SmoothState& s) noexcept;

// One sample through SMOOTH (everything but the listen switch): returns the
// filtered sample, or v itself after a reset when the filters went non-finite.
float smooth_tick(SmoothState& s, const settings::SmoothSettings& sm, float v) noexcept;

}  // namespace kavo::sections::dynamics
