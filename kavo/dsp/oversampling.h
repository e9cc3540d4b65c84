#pragma once
// 2x oversampling (one 33-tap half-band design shared by every stage), the
// ready-made oversampled distortion and saturation stages, and the
// two-head delay-line pitch shifter.  Per sample, 32-bit float, no allocation
// after construction.

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "kavo/dsp/dynamics.h"
#include "kavo/dsp/zeroed_buffer.h"

namespace kavo::dsp {

inline constexpr std::size_t kOsTaps = 33;
// Each 33-tap filter delays by 16 doubled-rate samples: a 2x stage (up and
// down) costs 16 base-rate samples, a nested 4x stage 24.
inline constexpr std::size_t kOsLatency2x = 16;
inline constexpr std::size_t kOsLatency4x = 24;

// Blackman-windowed sinc, cutoff at 0.45 of the base rate, symmetric, DC gain
// exactly 1.
std::array<float, kOsTaps> design_os_taps() noexcept;

struct Oversampler2x {
  // Rings are stored twice so the newest samples are always contiguous.
  std::array<float, 34> up_ring{};
  std::size_t up_pos = 0;
  std::array<float, 17> even_taps{};
  std::array<float, 17> odd_taps{};
  std::array<float, 66> down_ring{};
  std::size_t down_pos = 0;
  std::array<float, kOsTaps> down_taps{};
};

Oversampler2x new_oversampler2x() noexcept;

struct OsPair {
  float even;  // the earlier doubled-rate sample
  float odd;
};

// The caller passes twice the input, restoring the level zero insertion loses.
OsPair os_upsample2(Oversampler2x& o, float v) noexcept;
// Pushes one doubled-rate sample and returns the filtered value there.
float os_decimate(Oversampler2x& o, float v) noexcept;
// Pushes a doubled-rate sample whose filtered value is not needed.
void os_decimate_push(Oversampler2x& o, float v) noexcept;
// The down half of a 2x stage: takes the two doubled-rate samples of one base
// sample in time order and returns the base-rate sample, 16 samples late
// counting the upsampler.
float os_down2(Oversampler2x& o, float even, float odd) noexcept;

// Block forms for a stage that runs its nonlinear part over whole arrays:
// they give exactly what n calls of the per-sample functions give (the same
// sums in the same order, several samples side by side) and leave the rings
// as those calls would, so the two forms can be mixed freely.
// os_upsample2_block: in[i] already doubled, as for os_upsample2.
void os_upsample2_block(Oversampler2x& o, const float* in, float* even, float* odd, std::size_t n) noexcept;
// os_down2_block: out may be the same array as even or odd.
void os_down2_block(Oversampler2x& o, const float* even, const float* odd, float* out, std::size_t n) noexcept;

// The FX distortion at twice the rate; with distortion off the stage only
// filters (its latency stays).
float os_distortion_tick(Oversampler2x& o, bool on, FxVoicingFilters& t, unsigned kind_a, unsigned kind_b, float blend,
                         float drive, float tone_hz, float mix, float x) noexcept;

struct OsSaturationStage {
  Oversampler2x os = new_oversampler2x();
  std::size_t bypass_pos = 0;
  std::array<float, 17> bypass_ring{};
};

// The tone saturation with its A/B blend, one sample (no oversampling).
float saturate_blend(unsigned kind_a, unsigned kind_b, float blend, float drive, float s) noexcept;

// With oversampling off the saturated sample is delayed by 16 samples, so
// switching keeps the stage's latency.
float os_saturation_tick(OsSaturationStage& st, bool oversample, bool on, float drive, unsigned kind_a, unsigned kind_b,
                         float blend, float x) noexcept;

struct PitchShifter {
  // Fresh rings read as zero without being written: an instance builds many
  // shifters that are never used, and their pages are then never touched.
  ZeroedVector<float> ring;
  std::size_t index = 0;
  float phase = 0.0f;
  float window = 1.0f;  // samples
};

// Allocates its ring: build it off the audio thread.
PitchShifter new_pitch_shifter(float fs, float window_ms);
// The same shifter with a ring long enough for windows up to max_ms, so that
// renew_pitch_shifter can later move it to any of them without allocating.
PitchShifter new_pitch_shifter(float fs, float window_ms, float max_ms);
// The ring length new_pitch_shifter(fs, window_ms) builds.
std::size_t new_pitch_shifter_ring(float fs, float window_ms) noexcept;
// Back to what new_pitch_shifter(fs, window_ms) gives.  A ring that is long
// enough is cleared and kept: a head never reads further back than the
// window, so a longer ring sounds exactly like a fresh one.  A shorter ring
// is made anew (allocates).
void renew_pitch_shifter(PitchShifter& p, float fs, float window_ms);

// ratio 1 = unchanged, 2 = an octave up, 0.5 = an octave down.
float pitch_shift_tick(PitchShifter& p, float x, float ratio) noexcept;

}  // namespace kavo::dsp
