#include "kavo/dsp/loudness.h"

#include <algorithm>
#include <cmath>

#include "kavo/dsp/lanes.h"

#include <fmt/format.h>

namespace kavo::dsp {
namespace {

double lufs_of(double p) noexcept { return 10.0 * std::log10(std::max(p, 1e-12)) - 0.691; }
float power_to_lufs(double p) noexcept { return float(lufs_of(p)); }

std::size_t bin_of(double lufs) noexcept {
  const double b = std::floor(std::max((lufs + 70.0) * 10.0, 0.0));
  return b >= double(kLoudnessBins - 1) ? kLoudnessBins - 1 : std::size_t(b);
}

}  // namespace

// The BS.1770 pre-filter (a +4 dB shelf modelling the head) and its RLB
// high-pass, designed by the bilinear transform for any rate so that at
// 48 kHz they reproduce the recommendation's published coefficients.  A
// plain slope-1 shelf at the same corner reads a 997 Hz tone about 0.26 LU
// low, outside the tolerance of the EBU test signals.
std::array<Biquad, 2> k_weighting(float fs) noexcept {
  std::array<Biquad, 2> k{};
  const double rate = double(fs);
  {
    const double f0 = std::min(1681.974450955533, 0.45 * rate);
    const double gain_db = 3.999843853973347, q = 0.7071752369554196;
    const double K = std::tan(M_PI * f0 / rate);
    const double vh = std::pow(10.0, gain_db / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + K / q + K * K;
    k[0].b0 = float((vh + vb * K / q + K * K) / a0);
    k[0].b1 = float(2.0 * (K * K - vh) / a0);
    k[0].b2 = float((vh - vb * K / q + K * K) / a0);
    k[0].a1 = float(2.0 * (K * K - 1.0) / a0);
    k[0].a2 = float((1.0 - K / q + K * K) / a0);
  }
  {
    const double f0 = std::min(38.13547087602444, 0.45 * rate);
    const double q = 0.5003270373238773;
    const double K = std::tan(M_PI * f0 / rate);
    const double a0 = 1.0 + K / q + K * K;
    k[1].b0 = 1.0f;
    k[1].b1 = -2.0f;
    k[1].b2 = 1.0f;
    k[1].a1 = float(2.0 * (K * K - 1.0) / a0);
    k[1].a2 = float((1.0 - K / q + K * K) / a0);
  }
  return k;
}

std::expected<LoudnessMeter, std::string> new_loudness_meter(float fs) {
  if (!(0.45f * fs >= 10.0f) || !std::isfinite(fs))
    return std::unexpected(fmt::format("loudness meter needs a sample rate of at least 22.3 Hz, got {}", fs));
  LoudnessMeter m;
  m.sub_len = std::max<std::size_t>(std::size_t(std::floor(0.1 * double(fs))), 1);
  const std::array<Biquad, 2> k = k_weighting(fs);
  for (auto& ch : m.k_weight) ch = k;
  return m;
}

namespace {

// A full 100 ms sub-block: the momentary, short-term and gated readings.
void close_sub_block(LoudnessMeter& m) noexcept {
  m.ring[m.ring_pos] = m.sub_sum / double(m.sub_count);
  m.ring_pos = (m.ring_pos + 1) % kLoudnessRing;
  m.sub_sum = 0.0;
  m.sub_count = 0;

  double pm = 0.0;
  for (std::size_t i = 1; i <= 4; ++i) pm += m.ring[(m.ring_pos + kLoudnessRing - i) % kLoudnessRing];
  pm /= 4.0;
  double ps = 0.0;
  for (double v : m.ring) ps += v;
  ps /= double(kLoudnessRing);
  m.momentary = power_to_lufs(pm);
  m.short_term = power_to_lufs(ps);

  if (double(m.momentary) > -69.999996) {
    const std::size_t b = bin_of(double(m.momentary));
    m.hist_power[b] += pm;
    m.hist_count[b] += 1;
    m.gated_total += pm;
    m.gated_count += 1;
  }
  if (m.gated_count != 0) {
    const double rel = lufs_of(m.gated_total / double(m.gated_count)) - 10.0;
    double p = 0.0;
    std::uint64_t c = 0;
    for (std::size_t b = bin_of(rel); b < kLoudnessBins; ++b) {
      p += m.hist_power[b];
      c += m.hist_count[b];
    }
    if (c != 0) m.integrated = power_to_lufs(p / double(c));
  }
}

}  // namespace

void loudness_tick(LoudnessMeter& m, float left, float right) noexcept {
  const float yl = biquad_tick(m.k_weight[0][1], biquad_tick(m.k_weight[0][0], left));
  const float yr = biquad_tick(m.k_weight[1][1], biquad_tick(m.k_weight[1][0], right));
  m.sub_sum += double(yl * yl + yr * yr);
  if (++m.sub_count < m.sub_len) return;
  close_sub_block(m);
}

namespace {

[[gnu::always_inline]] inline void loudness_run(LoudnessMeter& m, const float* left, const float* right,
                                                std::size_t n) noexcept {
  // One register holds both stages of both channels: lanes 0 and 1 the first
  // stage (left, right) of sample i, lanes 2 and 3 the second stage of sample
  // i - 1, which takes what lanes 0 and 1 gave one step earlier.  Each lane
  // does biquad_tick's arithmetic in its order, so every value is the one the
  // per-sample form gives, and the two stages no longer wait on each other.
  // The state lives in registers for the run: the caller's arrays could alias
  // it as far as the compiler knows.
  const auto& kl = m.k_weight[0];
  const auto& kr = m.k_weight[1];
  using lanes::F4;
  auto quad = [&](float Biquad::*f) noexcept { return F4{kl[0].*f, kr[0].*f, kl[1].*f, kr[1].*f}; };
  const F4 b0 = quad(&Biquad::b0), b1 = quad(&Biquad::b1), b2 = quad(&Biquad::b2);
  const F4 a1 = quad(&Biquad::a1), a2 = quad(&Biquad::a2);
  F4 s1 = quad(&Biquad::s1), s2 = quad(&Biquad::s2);
  auto step = [&](F4 x, F4& t1, F4& t2) noexcept {
    const F4 y = b0 * x + t1;
    t1 = (b1 * x - a1 * y) + t2;
    t2 = b2 * x - a2 * y;
    return y;
  };
  const F4 first = lanes::greater4(F4{1.0f, 1.0f, 0.0f, 0.0f}, F4{});
  auto input = [&](std::size_t i) noexcept { return F4{left[i], right[i], 0.0f, 0.0f}; };
  // {p2, p3, y0, y1}: the second pair of p entering with y's first stage.
  auto upper_with = [](F4 p, F4 y) noexcept { return F4(_mm_shuffle_ps(p, y, _MM_SHUFFLE(1, 0, 3, 2))); };
  // {a2, a3, b2, b3}: the second stage's outputs of two samples.
  auto upper_halves = [](F4 a, F4 b) noexcept { return F4(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 2, 3, 2))); };

  double sum = m.sub_sum;
  std::size_t count = m.sub_count;
  // The second stage's output (lanes 2 and 3) of one sample into the sums.
  auto squares = [](F4 y) noexcept {
    const F4 sq = y * y;
    return double(sq[2] + sq[3]);
  };
  auto take = [&](F4 y) noexcept {
    sum += squares(y);
    if (++count < m.sub_len) return;
    m.sub_sum = sum;
    m.sub_count = count;
    close_sub_block(m);
    sum = m.sub_sum;
    count = m.sub_count;
  };

  // The first sample enters the first stage only.
  F4 y;
  {
    F4 t1 = s1, t2 = s2;
    y = step(input(0), t1, t2);
    s1 = lanes::select4(first, t1, s1);
    s2 = lanes::select4(first, t2, s2);
  }
  for (std::size_t i = 1; i < n;) {
    // The samples that cannot close the sub-block, without counting each.
    const std::size_t run = std::min(n - i, m.sub_len - 1 - count);
    const std::size_t end = i + run;
    // Four samples a round: their inputs in one load per channel, and the
    // four squares' float sums side by side before they enter the double
    // sum one by one, in order.
    for (; i + 4 <= end; i += 4) {
      const F4 vl = lanes::load4(left + i), vr = lanes::load4(right + i);
      const F4 p01 = lanes::interleave_lo4(vl, vr), p23 = lanes::interleave_hi4(vl, vr);
      const F4 y0 = step(lanes::low_halves4(p01, y), s1, s2);
      const F4 y1 = step(upper_with(p01, y0), s1, s2);
      const F4 y2 = step(lanes::low_halves4(p23, y1), s1, s2);
      y = step(upper_with(p23, y2), s1, s2);
      const F4 a = upper_halves(y0, y1), b = upper_halves(y2, y);
      const F4 sa = a * a, sb = b * b;
      const F4 sums = lanes::evens4(sa, sb) + lanes::odds4(sa, sb);
      const lanes::D2 d01 = lanes::widen2(sums), d23 = lanes::widen2(lanes::high_half4(sums));
      sum += d01[0];
      sum += d01[1];
      sum += d23[0];
      sum += d23[1];
    }
    for (; i < end; ++i) {
      y = step(lanes::low_halves4(input(i), y), s1, s2);
      sum += squares(y);
    }
    count += run;
    if (i < n) {
      y = step(lanes::low_halves4(input(i), y), s1, s2);
      take(y);
      ++i;
    }
  }
  // The last sample leaves through the second stage.
  {
    F4 t1 = s1, t2 = s2;
    y = step(lanes::low_halves4(F4{}, y), t1, t2);
    s1 = lanes::select4(first, s1, t1);
    s2 = lanes::select4(first, s2, t2);
    take(y);
  }

  for (std::size_t st = 0; st < 2; ++st) {
    m.k_weight[0][st].s1 = s1[2 * st];
    m.k_weight[1][st].s1 = s1[2 * st + 1];
    m.k_weight[0][st].s2 = s2[2 * st];
    m.k_weight[1][st].s2 = s2[2 * st + 1];
  }
  m.sub_sum = sum;
  m.sub_count = count;
}

// The same for machines with AVX2: the same operations in the same order (no
// fused multiply-add), without the register copies the two-operand forms need.
KAVO_WIDE void loudness_run_wide(LoudnessMeter& m, const float* left, const float* right, std::size_t n) noexcept {
  loudness_run(m, left, right, n);
}

}  // namespace

void loudness_block(LoudnessMeter& m, const float* left, const float* right, std::size_t n) noexcept {
  if (n == 0) return;
  if (lanes::wide())
    loudness_run_wide(m, left, right, n);
  else
    loudness_run(m, left, right, n);
}

void loudness_reset_integrated(LoudnessMeter& m) noexcept {
  m.hist_power.fill(0.0);
  m.hist_count.fill(0);
  m.gated_total = 0.0;
  m.gated_count = 0;
  m.integrated = kLoudnessFloor;
}

}  // namespace kavo::dsp
