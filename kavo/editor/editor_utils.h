// Small routines several editor pages share: the name order of sorted lists, an in-place FFT
// for spectrum displays, the EQ band list a response curve is drawn from and the logarithmic
// frequency axis of frequency plots. No GUI toolkit here.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "kavo/dsp/filters.h"
#include "kavo/params/vocal_params.h"
#include "kavo/text/caseless.h"

namespace kavo::editor {

// Lower-cased forms first (Unicode, through ICU), then the texts' own bytes.
using text::caseless_order;

// Radix-2 complex FFT in place, decimation in time, unscaled. `im` must be at least as long as
// `re`. A length below 2 or not a power of two leaves both unchanged.
void fft_in_place(std::span<float> re, std::span<float> im) noexcept;

// One band record per EQ band index in [first, last) (clamped to the 12 bands): type,
// frequency, gain plus `gain_offsets[k]` (a missing offset is 0), Q and switch from the
// parameters; the dynamic fields fixed (-30 dB threshold, -6 dB range, off).
std::vector<dsp::Band> eq_band_list(const params::VocalParams& p, std::size_t first, std::size_t last,
                                    std::span<const float> gain_offsets = {});

// The horizontal axis of a frequency plot: `lo` Hz on the left edge, `hi` Hz on the right,
// equal ratios taking equal widths. Refers to values its creator keeps alive; allocation-free.
class FreqAxis {
 public:
  FreqAxis(const float& left, const float& right, const float& lo, const float& hi)
      : left_(left), right_(right), lo_(lo), hi_(hi) {}
  float operator()(float hz) const noexcept;

 private:
  const float& left_;
  const float& right_;
  const float& lo_;
  const float& hi_;
};

// The EQ node editor's bounds.
inline constexpr float kEqPlotLowHz = 20.0f;
inline constexpr float kEqPlotHighHz = 20000.0f;

}  // namespace kavo::editor
