#pragma once
// The EQ's linear-phase form: the twelve bands become one symmetric FIR kernel
// (2048 taps, centre tap at 1024) that is convolved with the mid signal block
// by block in the frequency domain (overlap-save, 4096-point FFT, hop 2048).
// A band change is designed at the next block boundary and faded in over one
// block.  Wet and dry both come out kLinearLatency samples late.
//
//   LinearEq lin(fs);                 // allocates everything it will use
//   lin.set_bands(bands);             // once per settings chunk (cheap when unchanged)
//   float wet = lin.tick(mid, dry);   // once per sample; dry = mid 3072 samples ago
//
// Audio thread after construction: nothing allocates, locks or throws.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "kavo/dsp/fft.h"
#include "kavo/dsp/filters.h"

namespace kavo::sections::eq {

inline constexpr std::size_t kBands = 12;
inline constexpr std::size_t kLinearFft = 4096;
inline constexpr std::size_t kLinearHop = 2048;
inline constexpr std::size_t kLinearKernel = 2048;
inline constexpr std::size_t kLinearLatency = kLinearHop + kLinearKernel / 2;  // 3072

using BandSet = std::array<dsp::Band, kBands>;

// The band set a fresh linear EQ starts from: every band off (a flat kernel).
BandSet default_linear_bands() noexcept;

// Fields compared exactly; NaN never equals anything, so a NaN field always
// counts as a change.
bool same_band(const dsp::Band& a, const dsp::Band& b) noexcept;
bool same_bands(const BandSet& a, const BandSet& b) noexcept;

class LinearEq {
 public:
  explicit LinearEq(float fs);

  // Zeroes the sample buffers (input, output, dry line) and the positions;
  // kernels and band sets are kept.  Called when linear phase is switched.
  void clear_buffers() noexcept;

  // Back to the state after construction (buffers zero, default kernel, no
  // band set received); allocates nothing.
  void reset() noexcept;

  // Hands over the band set the kernel should follow.  Only the latest set
  // before a block boundary is designed; a set equal to the one last handed
  // over is ignored.
  void set_bands(const BandSet& bands) noexcept;

  // One mid sample in; returns the wet sample of the same position and writes
  // the dry sample kLinearLatency old into `dry`.
  float tick(float mid, float& dry) noexcept {
    const std::size_t p = pos_;
    input_[kLinearHop + p] = mid;
    const float wet = output_[p];
    held_dry_ = dry_line_[dry_pos_];
    dry_line_[dry_pos_] = mid;
    dry_pos_ = dry_pos_ + 1 == kLinearLatency ? 0 : dry_pos_ + 1;
    dry = held_dry_;
    if (++pos_ == kLinearHop) {
      process_block();
      pos_ = 0;
    }
    return wet;
  }

  // Consumes the 2048 samples written into the second half of the input
  // block and fills the output block (normally reached through tick()).
  void process_block() noexcept;

  // Designs the kernel of a band set into the current (false) or the next
  // (true) slot.
  void design(const BandSet& bands, bool next_slot) noexcept;

  // Summed level in dB (clamped to -90..+30) that the design gives at bin k
  // (0..2048), for the editor and tests.
  float design_level_db(const BandSet& bands, std::size_t bin) const noexcept;

  const BandSet& designed_bands() const noexcept { return designed_; }
  bool crossfade_pending() const noexcept { return crossfade_; }
  bool bands_pending() const noexcept { return pending_.has_value(); }
  std::size_t block_position() const noexcept { return pos_; }
  float sample_rate() const noexcept { return fs_; }

 private:
  void apply_kernel(bool next_slot) noexcept;
  // Designs the default kernel into the current slot if nothing has been designed there
  // since construction or reset.
  void design_default_kernel() noexcept;

  float fs_;
  dsp::FftPlan plan_;
  // Two kernel spectra; `cur_` names the one in use, the other is faded in.
  // Built silent without being written (dsp::ZeroedVector): a section that
  // never runs linear phase never touches these pages.
  std::array<dsp::ZeroedVector<float>, 2> kernel_re_, kernel_im_;
  std::size_t cur_ = 0;
  dsp::ZeroedVector<float> input_;              // kLinearFft: the last 4096 input samples
  dsp::ZeroedVector<float> output_;             // kLinearHop
  dsp::ZeroedVector<float> dry_line_;           // kLinearLatency
  dsp::ZeroedVector<float> spec_re_, spec_im_;  // input spectrum
  dsp::ZeroedVector<float> prod_re_, prod_im_;  // product and its inverse transform
  std::size_t pos_ = 0;
  std::size_t dry_pos_ = 0;
  float held_dry_ = 0.0f;
  std::optional<BandSet> pending_;
  BandSet designed_{};
  std::optional<BandSet> received_;  // the set last handed over by set_bands
  bool crossfade_ = false;
  bool default_kernel_due_ = true;
};

}  // namespace kavo::sections::eq
