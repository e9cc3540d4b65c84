#pragma once
// Iterative radix-2 complex FFT on split real/imaginary float arrays, planned
// once (allocates) and run in place on the audio thread (no allocation, no
// trigonometry).  Unscaled both ways: forward then inverse gives n times the
// input.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <vector>

namespace kavo::dsp {

struct FftPlan {
  std::vector<float> cos_table;        // n/2 entries, cos(2*pi*j/n)
  std::vector<float> sin_table;        // n/2 entries, sin(2*pi*j/n)
  std::vector<std::uint32_t> bit_rev;  // n entries
  std::uint64_t n = 0;
};

// Refuses sizes that are not a power of two or are below 4 (or too large to
// index with 32 bits) with a message; never stops the program.
std::expected<FftPlan, std::string> fft_plan(std::uint64_t n);

// Transforms the first plan.n entries of re and im in place; inverse = false
// computes X[k] = sum x[j] e^(-2 pi i jk/n).  A default (empty) plan does
// nothing.
void fft_run(const FftPlan& plan, float* re, float* im, bool inverse) noexcept;

}  // namespace kavo::dsp
