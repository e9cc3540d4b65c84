#include "kavo/dsp/fft.h"

#include <bit>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "kavo/dsp/filters.h"

namespace kavo::dsp {

namespace {

FftPlan make_plan(std::uint64_t n) {
  FftPlan p;
  p.n = n;
  const auto half = std::size_t(n / 2);
  p.cos_table.resize(half);
  p.sin_table.resize(half);
  for (std::size_t j = 0; j < half; ++j) {
    // Angle rounded the same way on every platform: single-precision 2*pi.
    const float angle = (float(j) * kTwoPi) / float(n);
    p.cos_table[j] = std::cos(angle);
    p.sin_table[j] = std::sin(angle);
  }
  const int bits = std::countr_zero(n);
  p.bit_rev.resize(std::size_t(n));
  for (std::uint32_t i = 0; i < std::uint32_t(n); ++i) {
    std::uint32_t v = i, r = 0;
    for (int b = 0; b < 32; ++b) {
      r = (r << 1) | (v & 1u);
      v >>= 1;
    }
    p.bit_rev[i] = r >> (32 - bits);
  }
  return p;
}

// Plans up to this size are kept for the life of the process: every new engine asks again
// for the same few sizes.
constexpr std::uint64_t kRememberedSizes = std::uint64_t{1} << 16;

}  // namespace

std::expected<FftPlan, std::string> fft_plan(std::uint64_t n) {
  if (n < 4 || !std::has_single_bit(n) || n > (std::uint64_t{1} << 31))
    return std::unexpected(fmt::format("FFT size {} is not a power of two between 4 and 2^31", n));
  if (n > kRememberedSizes) return make_plan(n);
  // Worked out once per process and size, copied after: the tables are the same every time.
  static std::mutex mutex;
  static std::map<std::uint64_t, FftPlan> made;
  std::lock_guard lock(mutex);
  auto it = made.find(n);
  if (it == made.end()) it = made.emplace(n, make_plan(n)).first;
  return it->second;
}

void fft_run(const FftPlan& plan, float* re, float* im, bool inverse) noexcept {
  const std::size_t n = std::size_t(plan.n);
  if (n < 4 || re == nullptr || im == nullptr) return;

  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = plan.bit_rev[i];
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  const float* ct = plan.cos_table.data();
  const float* st = plan.sin_table.data();
  for (std::size_t size = 2; size <= n; size <<= 1) {
    const std::size_t half = size / 2, stride = n / size;
    for (std::size_t s = 0; s < n; s += size) {
      for (std::size_t i = 0; i < half; ++i) {
        const float c = ct[i * stride], w = st[i * stride];
        const std::size_t a = s + i, b = a + half;
        float tr, ti;
        if (!inverse) {
          tr = re[b] * c + im[b] * w;
          ti = im[b] * c - re[b] * w;
        } else {
          tr = re[b] * c - im[b] * w;
          ti = im[b] * c + re[b] * w;
        }
        re[b] = re[a] - tr;
        im[b] = im[a] - ti;
        re[a] += tr;
        im[a] += ti;
      }
    }
  }
}

}  // namespace kavo::dsp
