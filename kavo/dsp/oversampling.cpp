#include "kavo/dsp/oversampling.h"

#include <algorithm>
#include <cmath>

#include "kavo/dsp/lanes.h"

namespace kavo::dsp {
namespace {

// Four partial sums keep the dependency chain short; the order of additions
// may differ from a plain loop in the last bits.
template <std::size_t N>
float dot(const float* a, const std::array<float, N>& taps) noexcept {
  float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
  std::size_t k = 0;
  for (; k + 4 <= N; k += 4) {
    s0 += a[k] * taps[k];
    s1 += a[k + 1] * taps[k + 1];
    s2 += a[k + 2] * taps[k + 2];
    s3 += a[k + 3] * taps[k + 3];
  }
  for (; k < N; ++k) s0 += a[k] * taps[k];
  return (s0 + s1) + (s2 + s3);
}

constexpr float kPi = 3.14159265f;

// The tap loops below are unrolled: kept as loops, their counters and index
// arithmetic cost about a sixth of the pass.
// Four output samples side by side.  Each lane runs the arithmetic of dot()
// for its own sample, operation for operation, so the result is the same to
// the bit (no fused multiply-add: the baseline target has none).
using lanes::F4;
using lanes::F8;
using lanes::load4;
using lanes::load8;
using lanes::store4;
using lanes::store8;

// Base-rate samples per pass of the block forms; the history of the filters
// sits in front of them.
constexpr std::size_t kOsChunk = 256;
constexpr std::size_t kOsHist = 16;

// y[t] = dot(x + t - k ..., taps) over k = 0..16 as dot<17> sums it, with
// x[t - k] = src[kOsHist + t - k].
inline F4 up_lanes(const float* src, std::size_t t, const std::array<float, 17>& h) noexcept {
  const float* a = src + kOsHist + t;
  F4 s0{}, s1{}, s2{}, s3{};
#pragma GCC unroll 8
  for (std::size_t k = 0; k + 4 <= 17; k += 4) {
    s0 += load4(a - k) * h[k];
    s1 += load4(a - k - 1) * h[k + 1];
    s2 += load4(a - k - 2) * h[k + 2];
    s3 += load4(a - k - 3) * h[k + 3];
  }
  s0 += load4(a - 16) * h[16];
  return (s0 + s1) + (s2 + s3);
}

inline float up_one(const float* src, std::size_t t, const std::array<float, 17>& h) noexcept {
  const float* a = src + kOsHist + t;
  float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
  for (std::size_t k = 0; k + 4 <= 17; k += 4) {
    s0 += a[-std::ptrdiff_t(k)] * h[k];
    s1 += a[-std::ptrdiff_t(k) - 1] * h[k + 1];
    s2 += a[-std::ptrdiff_t(k) - 2] * h[k + 2];
    s3 += a[-std::ptrdiff_t(k) - 3] * h[k + 3];
  }
  s0 += a[-16] * h[16];
  return (s0 + s1) + (s2 + s3);
}

// The decimator at the even phase of base sample t: doubled-rate sample
// 2t - k is the even sample t - k/2 for even k and the odd sample
// t - (k + 1)/2 for odd k; the partial sums follow dot<33>.
inline F4 down_lanes(const float* ev, const float* od, std::size_t t, const std::array<float, kOsTaps>& h) noexcept {
  const float* e = ev + kOsHist + t;
  const float* o = od + kOsHist + t;
  F4 s0{}, s1{}, s2{}, s3{};
#pragma GCC unroll 8
  for (std::size_t k = 0; k + 4 <= kOsTaps; k += 4) {
    const std::size_t j = k / 2;
    s0 += load4(e - j) * h[k];
    s1 += load4(o - j - 1) * h[k + 1];
    s2 += load4(e - j - 1) * h[k + 2];
    s3 += load4(o - j - 2) * h[k + 3];
  }
  s0 += load4(e - 16) * h[32];
  return (s0 + s1) + (s2 + s3);
}

inline float down_one(const float* ev, const float* od, std::size_t t, const std::array<float, kOsTaps>& h) noexcept {
  const float* e = ev + kOsHist + t;
  const float* o = od + kOsHist + t;
  float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, s3 = 0.0f;
  for (std::size_t k = 0; k + 4 <= kOsTaps; k += 4) {
    const std::ptrdiff_t j = std::ptrdiff_t(k / 2);
    s0 += e[-j] * h[k];
    s1 += o[-j - 1] * h[k + 1];
    s2 += e[-j - 1] * h[k + 2];
    s3 += o[-j - 2] * h[k + 3];
  }
  s0 += e[-16] * h[32];
  return (s0 + s1) + (s2 + s3);
}

// Eight samples side by side where the processor has AVX2 (without fused
// multiply-add, so every lane still does dot()'s arithmetic exactly).  Both
// return how many samples they did, a multiple of eight.
KAVO_WIDE std::size_t up_pass_wide(const float* src, std::size_t m, const std::array<float, 17>& he,
                                   const std::array<float, 17>& ho, float* even, float* odd) noexcept {
  // Every tap spread over the lanes once per pass: the products then take
  // it straight from memory, and each input load serves both phases,
  // instead of broadcasting all 34 taps again for every eight samples.
  F8 we[17], wo[17];
  for (std::size_t k = 0; k < 17; ++k) {
    we[k] = _mm256_set1_ps(he[k]);
    wo[k] = _mm256_set1_ps(ho[k]);
  }
  std::size_t t = 0;
  for (; t + 8 <= m; t += 8) {
    const float* a = src + kOsHist + t;
    // The 34 taps do not fit the registers: left to itself the compiler
    // copies them all to the stack and loads each before its product.  Seen
    // through a pointer it cannot follow, each tap is read by its product
    // straight from memory, and each input load serves both phases.
    const F8* pe = we;
    const F8* po = wo;
    asm("" : "+r"(pe), "+r"(po));
    F8 e0{}, e1{}, e2{}, e3{}, o0{}, o1{}, o2{}, o3{};
#pragma GCC unroll 8
    for (std::size_t k = 0; k + 4 <= 17; k += 4) {
      F8 x0 = load8(a - k), x1 = load8(a - k - 1), x2 = load8(a - k - 2), x3 = load8(a - k - 3);
      asm("" : "+x"(x0), "+x"(x1), "+x"(x2), "+x"(x3));
      e0 += x0 * pe[k];
      e1 += x1 * pe[k + 1];
      e2 += x2 * pe[k + 2];
      e3 += x3 * pe[k + 3];
      o0 += x0 * po[k];
      o1 += x1 * po[k + 1];
      o2 += x2 * po[k + 2];
      o3 += x3 * po[k + 3];
    }
    F8 x16 = load8(a - 16);
    asm("" : "+x"(x16));
    e0 += x16 * pe[16];
    o0 += x16 * po[16];
    const F8 ev = (e0 + e1) + (e2 + e3);
    const F8 ov = (o0 + o1) + (o2 + o3);
    store8(even + t, ev);
    store8(odd + t, ov);
  }
  return t;
}

KAVO_WIDE std::size_t down_pass_wide(const float* ev, const float* od, std::size_t m,
                                     const std::array<float, kOsTaps>& h, float* out) noexcept {
  std::size_t t = 0;
  // Sixteen samples per round where they are there: each tap is broadcast
  // once for both eights, the sums of each eight as below.
  for (; t + 16 <= m; t += 16) {
    const float* e = ev + kOsHist + t;
    const float* o = od + kOsHist + t;
    F8 s0{}, s1{}, s2{}, s3{}, u0{}, u1{}, u2{}, u3{};
#pragma GCC unroll 8
    for (std::size_t k = 0; k + 4 <= kOsTaps; k += 4) {
      const std::size_t j = k / 2;
      const F8 h0 = _mm256_set1_ps(h[k]), h1 = _mm256_set1_ps(h[k + 1]);
      const F8 h2 = _mm256_set1_ps(h[k + 2]), h3 = _mm256_set1_ps(h[k + 3]);
      s0 += load8(e - j) * h0;
      s1 += load8(o - j - 1) * h1;
      s2 += load8(e - j - 1) * h2;
      s3 += load8(o - j - 2) * h3;
      u0 += load8(e + 8 - j) * h0;
      u1 += load8(o + 8 - j - 1) * h1;
      u2 += load8(e + 8 - j - 1) * h2;
      u3 += load8(o + 8 - j - 2) * h3;
    }
    const F8 h32 = _mm256_set1_ps(h[32]);
    s0 += load8(e - 16) * h32;
    u0 += load8(e + 8 - 16) * h32;
    store8(out + t, (s0 + s1) + (s2 + s3));
    store8(out + t + 8, (u0 + u1) + (u2 + u3));
  }
  for (; t + 8 <= m; t += 8) {
    const float* e = ev + kOsHist + t;
    const float* o = od + kOsHist + t;
    F8 s0{}, s1{}, s2{}, s3{};
#pragma GCC unroll 8
    for (std::size_t k = 0; k + 4 <= kOsTaps; k += 4) {
      const std::size_t j = k / 2;
      const F8 x0 = load8(e - j), x1 = load8(o - j - 1), x2 = load8(e - j - 1), x3 = load8(o - j - 2);
      s0 += x0 * h[k];
      s1 += x1 * h[k + 1];
      s2 += x2 * h[k + 2];
      s3 += x3 * h[k + 3];
    }
    const F8 x32 = load8(e - 16);
    s0 += x32 * h[32];
    const F8 y = (s0 + s1) + (s2 + s3);
    store8(out + t, y);
  }
  return t;
}

}  // namespace

std::array<float, kOsTaps> design_os_taps() noexcept {
  std::array<float, kOsTaps> h{};
  float sum = 0.0f;
  // The upper half mirrors the lower so the filter is exactly linear-phase
  // (computing both halves lets cos rounding break the symmetry).
  for (std::size_t k = 0; k <= 16; ++k) {
    const float m = float(k) - 16.0f;
    const float sinc = std::fabs(m) < 1e-6f ? 0.45f : std::sin(m * 1.4137167f) / (m * kPi);
    const float w =
        0.42f - 0.5f * std::cos(kTwoPi * float(k) / 32.0f) + 0.08f * std::cos(2.0f * kTwoPi * float(k) / 32.0f);
    h[k] = w * sinc;
    h[32 - k] = h[k];
  }
  for (const float v : h) sum += v;
  for (auto& v : h) v /= sum;
  return h;
}

Oversampler2x new_oversampler2x() noexcept {
  Oversampler2x o;
  const auto h = design_os_taps();
  for (std::size_t k = 0; k < 17; ++k) o.even_taps[k] = h[2 * k];
  for (std::size_t k = 0; k < 16; ++k) o.odd_taps[k] = h[2 * k + 1];
  o.odd_taps[16] = 0.0f;
  o.down_taps = h;
  return o;
}

OsPair os_upsample2(Oversampler2x& o, float v) noexcept {
  o.up_pos = o.up_pos == 0 ? 16 : o.up_pos - 1;
  o.up_ring[o.up_pos] = v;
  o.up_ring[o.up_pos + 17] = v;
  const float* a = o.up_ring.data() + o.up_pos;
  return {dot(a, o.even_taps), dot(a, o.odd_taps)};
}

void os_decimate_push(Oversampler2x& o, float v) noexcept {
  o.down_pos = o.down_pos == 0 ? 32 : o.down_pos - 1;
  o.down_ring[o.down_pos] = v;
  o.down_ring[o.down_pos + 33] = v;
}

float os_decimate(Oversampler2x& o, float v) noexcept {
  os_decimate_push(o, v);
  return dot(o.down_ring.data() + o.down_pos, o.down_taps);
}

float os_down2(Oversampler2x& o, float even, float odd) noexcept {
  // The filtered value is taken at the even phase: the up and down filters
  // together then delay by exactly 16 base samples.  Taking it at the odd
  // phase would add half a sample, a fractional delay that dulls the top
  // octave (about -2 dB at 10 kHz, -8 dB at 18 kHz at 48 kHz) and misaligns
  // the stage against its dry path.
  const float y = os_decimate(o, even);
  os_decimate_push(o, odd);
  return y;
}

void os_upsample2_block(Oversampler2x& o, const float* in, float* even, float* odd, std::size_t n) noexcept {
  float buf[kOsHist + kOsChunk];
  while (n > 0) {
    const std::size_t m = std::min(n, kOsChunk);
    // Oldest first: the ring holds the newest sample at up_pos and older ones
    // after it.
    for (std::size_t j = 0; j < kOsHist; ++j) buf[kOsHist - 1 - j] = o.up_ring[o.up_pos + j];
    std::copy(in, in + m, buf + kOsHist);
    std::size_t t = lanes::wide() ? up_pass_wide(buf, m, o.even_taps, o.odd_taps, even, odd) : 0;
    for (; t + 4 <= m; t += 4) {
      store4(even + t, up_lanes(buf, t, o.even_taps));
      store4(odd + t, up_lanes(buf, t, o.odd_taps));
    }
    for (; t < m; ++t) {
      even[t] = up_one(buf, t, o.even_taps);
      odd[t] = up_one(buf, t, o.odd_taps);
    }
    // The ring as m pushes leave it: the newest 17 samples, newest first.
    // (The slot steps round by a compare, not a division per entry.)
    o.up_pos = (o.up_pos + 17 - m % 17) % 17;
    for (std::size_t k = 0, at = o.up_pos; k < 17; ++k, at = at == 16 ? 0 : at + 1) {
      const float v = buf[kOsHist + m - 1 - k];
      o.up_ring[at] = v;
      o.up_ring[at + 17] = v;
    }
    in += m;
    even += m;
    odd += m;
    n -= m;
  }
}

void os_down2_block(Oversampler2x& o, const float* even, const float* odd, float* out, std::size_t n) noexcept {
  float ev[kOsHist + kOsChunk];
  float od[kOsHist + kOsChunk];
  while (n > 0) {
    const std::size_t m = std::min(n, kOsChunk);
    // The ring's newest entry is the last odd sample, then the even one
    // before it, and so on.
    for (std::size_t j = 0; j < kOsHist; ++j) {
      od[kOsHist - 1 - j] = o.down_ring[o.down_pos + 2 * j];
      ev[kOsHist - 1 - j] = o.down_ring[o.down_pos + 2 * j + 1];
    }
    std::copy(even, even + m, ev + kOsHist);
    std::copy(odd, odd + m, od + kOsHist);
    std::size_t t = lanes::wide() ? down_pass_wide(ev, od, m, o.down_taps, out) : 0;
    for (; t + 4 <= m; t += 4) store4(out + t, down_lanes(ev, od, t, o.down_taps));
    for (; t < m; ++t) out[t] = down_one(ev, od, t, o.down_taps);
    o.down_pos = (o.down_pos + 33 - (2 * m) % 33) % 33;
    // Doubled-rate samples of this pass newest first: the odd one of each
    // base sample, then its even one.
    std::size_t at = o.down_pos;
    auto put = [&o, &at](float v) noexcept {
      o.down_ring[at] = v;
      o.down_ring[at + 33] = v;
      at = at == 32 ? 0 : at + 1;
    };
    for (std::size_t k = 0; k < kOsTaps / 2; ++k) {
      put(od[kOsHist + m - 1 - k]);
      put(ev[kOsHist + m - 1 - k]);
    }
    put(od[kOsHist + m - 1 - kOsTaps / 2]);
    even += m;
    odd += m;
    out += m;
    n -= m;
  }
}

float os_distortion_tick(Oversampler2x& o, bool on, FxVoicingFilters& t, unsigned kind_a, unsigned kind_b, float blend,
                         float drive, float tone_hz, float mix, float x) noexcept {
  auto [e, od] = os_upsample2(o, 2.0f * x);
  if (on) {
    e = distortion_tick(t, kind_a, kind_b, e, blend, drive, tone_hz, mix).out;
    od = distortion_tick(t, kind_a, kind_b, od, blend, drive, tone_hz, mix).out;
  }
  return os_down2(o, e, od);
}

float saturate_blend(unsigned a, unsigned b, float blend, float drive, float s) noexcept {
  const bool a_active = a < kSatKindCount && a != kSatOff;
  if (b == kSatOff) return a_active ? saturation_curve(a, s, drive) : s;
  if (a_active) {
    if (b >= kSatKindCount || b == a) return saturation_curve(a, s, drive);
    const float r = std::isfinite(blend) ? std::clamp(blend, 0.0f, 1.0f) : 0.0f;
    if (r <= 0.001f) return saturation_curve(a, s, drive);
    if (r >= 0.999f) return saturation_curve(b, s, drive);
    return r * saturation_curve(b, s, drive) + (1.0f - r) * saturation_curve(a, s, drive);
  }
  return b >= kSatKindCount ? s : saturation_curve(b, s, drive);
}

float os_saturation_tick(OsSaturationStage& st, bool oversample, bool on, float drive, unsigned kind_a, unsigned kind_b,
                         float blend, float x) noexcept {
  auto sat = [&](float s) { return on ? saturate_blend(kind_a, kind_b, blend, drive, s) : s; };
  if (oversample) {
    const auto [e, od] = os_upsample2(st.os, 2.0f * x);
    return os_down2(st.os, sat(e), sat(od));
  }
  st.bypass_ring[st.bypass_pos] = sat(x);
  st.bypass_pos = st.bypass_pos == 16 ? 0 : st.bypass_pos + 1;
  return st.bypass_ring[st.bypass_pos];
}

namespace {

float shifter_window(float fs, float window_ms) noexcept {
  float w = fs * window_ms / 1000.0f;
  // A zero or damaged window would divide by zero in the phase step.
  if (!(w >= 1.0f)) w = 1.0f;
  if (w > 1e7f) w = 1e7f;
  return w;
}

std::size_t shifter_ring(float window) noexcept { return std::size_t(2.0f * window) + 8; }

}  // namespace

std::size_t new_pitch_shifter_ring(float fs, float window_ms) noexcept {
  return shifter_ring(shifter_window(fs, window_ms));
}

PitchShifter new_pitch_shifter(float fs, float window_ms) {
  PitchShifter p;
  p.window = shifter_window(fs, window_ms);
  p.ring = ZeroedVector<float>(shifter_ring(p.window));
  return p;
}

PitchShifter new_pitch_shifter(float fs, float window_ms, float max_ms) {
  PitchShifter p = new_pitch_shifter(fs, std::max(window_ms, max_ms));
  p.window = shifter_window(fs, window_ms);
  return p;
}

void renew_pitch_shifter(PitchShifter& p, float fs, float window_ms) {
  const float w = shifter_window(fs, window_ms);
  if (p.ring.size() >= shifter_ring(w)) {
    std::fill(p.ring.begin(), p.ring.end(), 0.0f);
  } else {
    p.ring = ZeroedVector<float>(shifter_ring(w));
  }
  p.index = 0;
  p.phase = 0.0f;
  p.window = w;
}

float pitch_shift_tick(PitchShifter& p, float x, float ratio) noexcept {
  const std::size_t n = p.ring.size();
  if (n < 3) return x;
  p.index = p.index + 1 == n ? 0 : p.index + 1;
  p.ring[p.index] = x;

  if (!std::isfinite(ratio)) ratio = 1.0f;
  float ph = p.phase + (1.0f - ratio) / p.window;
  ph -= std::trunc(ph);
  if (ph < 0.0f) ph += 1.0f;
  if (ph >= 1.0f) ph = 0.0f;  // -tiny + 1 rounds up to 1
  p.phase = ph;

  const float W = p.window, hi = float(n - 2);
  auto head = [&](float q) {
    const float d = std::clamp(W * q + 1.0f, 1.0f, hi);
    const auto i = std::size_t(d);
    const float f = d - float(i);
    const float a = p.ring[(p.index + n - i) % n];
    const float b = p.ring[(p.index + 2 * n - i - 1) % n];
    return a + (b - a) * f;
  };
  const float q1 = ph;
  float q2 = ph + 0.5f;
  if (q2 >= 1.0f) q2 -= 1.0f;
  const float w1 = std::sin(kPi * q1), w2 = std::sin(kPi * q2);
  return head(q1) * w1 * w1 + head(q2) * w2 * w2;
}

}  // namespace kavo::dsp
