#include "kavo/dsp/stereo_filters.h"

#include "kavo/dsp/lanes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kavo::dsp {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kSqrt2 = 1.41421356f;
constexpr float kHalfSqrt2 = 0.70710677f;

float clamp_design_freq(float f, float fs) noexcept {
  const float hi = 0.45f * fs;
  if (!(f >= 10.0f)) f = 10.0f;
  return f > hi ? hi : f;
}

float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

void passthrough(Biquad& f) noexcept {
  f.b0 = 1.0f;
  f.b1 = f.b2 = f.a1 = f.a2 = 0.0f;
}

}  // namespace

void write_peak(Biquad& f, float cos_w0, float alpha, float gain_db) noexcept {
  const float A = std::pow(10.0f, finite_or(gain_db, 0.0f) / 40.0f);
  const float a0 = 1.0f + alpha / A;
  f.b0 = (1.0f + alpha * A) / a0;
  f.b1 = -2.0f * cos_w0 / a0;
  f.b2 = (1.0f - alpha * A) / a0;
  f.a1 = f.b1;
  f.a2 = (1.0f - alpha / A) / a0;
}

void design_peak(Biquad& f, float fs, float freq, float q, float gain_db) noexcept {
  const float w0 = kTwoPi * clamp_design_freq(freq, fs) / fs;
  write_peak(f, std::cos(w0), std::sin(w0) / (2.0f * q), gain_db);
}

// ---- de-esser band bank ---------------------------------------------------------------------

DeesserBank new_deesser_bank(float fs) noexcept {
  DeesserBank b;
  b.sample_rate = fs;
  b.det_attack = std::exp(-1.0f / (0.0008f * fs));
  b.det_release = std::exp(-1.0f / (0.06f * fs));
  b.cut_attack = std::exp(-1.0f / (0.001f * fs));
  b.cut_release = std::exp(-1.0f / (0.05f * fs));
  b.lp_coeff = 1.0f - std::exp(-kTwoPi * 3000.0f / fs);
  tune_deesser_bands(b, 4000.0f);
  return b;
}

void tune_deesser_bands(DeesserBank& bank, float base_hz) noexcept {
  const float b = std::clamp(finite_or(base_hz, 4000.0f), 2000.0f, 10000.0f);
  if (std::fabs(b - bank.base_hz) < 1.0f) return;
  bank.base_hz = b;
  const float fs = bank.sample_rate;
  const float top = std::max(1.5f * b, std::min(0.42f * fs, 14000.0f));
  const float L = std::log2(top / b);
  for (std::size_t i = 0; i < kDeesserBands; ++i) {
    const float hz = b * std::exp2(float(i) * L / 7.0f);
    bank.band_hz[i] = hz;
    biquad_bandpass(bank.detectors[i], fs, hz, 3.0f);
    const float w0 = kTwoPi * clamp_design_freq(hz, fs) / fs;
    bank.cut_cos[i] = std::cos(w0);
    bank.cut_alpha[i] = std::sin(w0) / 10.0f;
    write_peak(bank.cuts[i], bank.cut_cos[i], bank.cut_alpha[i], 0.0f);
    bank.cut_flat[i] = biquad_is_identity(bank.cuts[i]);
    bank.designed_cut[i] = 0.0f;
  }
}

void design_deesser_cut(DeesserBank& bank, std::size_t i, float cut_db) noexcept {
  write_peak(bank.cuts[i], bank.cut_cos[i], bank.cut_alpha[i], -cut_db);
  bank.cut_flat[i] = biquad_is_identity(bank.cuts[i]);
}

// ---- voice placement ------------------------------------------------------------------------

VoicePlacement new_voice_placement(float fs) {
  const auto n = static_cast<std::size_t>(std::trunc(0.002f * fs)) + 8;
  VoicePlacement p{.ring = DelayRing(n)};
  p.sample_rate = fs;
  return p;
}

void set_voice_placement(VoicePlacement& p, bool is3d, float pan, float depth) noexcept {
  const float fs = p.sample_rate;
  const float pan_v = finite_or(pan, 0.0f);
  const float depth_v = finite_or(depth, 0.0f);
  if (is3d) {
    const float q = std::clamp(pan_v, -1.0f, 1.0f);
    const float s = std::sin(kPi / 2.0f * q);
    const float c = std::cos(kPi / 2.0f * q);
    const float d = std::clamp(depth_v, 0.0f, 1.0f);
    const float k = (1.0f - 2.0f * d) * c;
    const float front = std::max(k, 0.0f);
    const float behind = std::max(-k, 0.0f);
    design_peak(p.presence, fs, std::min(3800.0f, 0.45f * fs), 1.0f, 2.5f * front);
    design_peak(p.body, fs, std::min(1100.0f, 0.45f * fs), 0.9f, 3.5f * behind);
    biquad_high_shelf(p.dull, fs, 5000.0f, -9.0f * behind);
    biquad_high_shelf(p.shadow, fs, 1600.0f, -10.0f * std::fabs(s));
    p.itd = std::fabs(s) * 0.00063f * fs;
    p.far_gain = std::cos((std::fabs(q) + 1.0f) * kPi / 4.0f) * kSqrt2;
    p.near_gain = std::sin((std::fabs(q) + 1.0f) * kPi / 4.0f) * kSqrt2;
    p.cascade_on = true;
  } else {
    passthrough(p.presence);
    p.presence.s1 = p.presence.s2 = 0.0f;
    const float b = std::clamp(2.0f * depth_v - 1.0f, 0.0f, 1.0f);
    design_peak(p.body, fs, std::min(1100.0f, 0.45f * fs), 0.9f, 2.0f * b);
    biquad_high_shelf(p.dull, fs, 5000.0f, -4.0f * b);
    p.cascade_on = b > 0.001f;
  }
  p.last_pan = pan_v;
  p.last_depth = depth_v;
  p.last_3d = is3d;
  p.configured = true;
}

StereoPair voice_placement_tick(VoicePlacement& p, bool is3d, float x, float pan, float depth,
                                float character) noexcept {
  // A non-finite voice sample would stay in the filter states for good.
  x = finite_or(x, 0.0f);
  pan = finite_or(pan, 0.0f);
  depth = finite_or(depth, 0.0f);
  if (!p.configured || std::fabs(pan - p.last_pan) > 0.002f || std::fabs(depth - p.last_depth) > 0.002f ||
      is3d != p.last_3d)
    set_voice_placement(p, is3d, pan, depth);

  const float ch = std::clamp(finite_or(character, 0.0f), -1.0f, 1.0f);
  if (std::fabs(ch - p.last_character) > 0.005f) {
    biquad_high_shelf(p.character, p.sample_rate, 7000.0f, ch >= 0.0f ? 5.0f * ch : 7.0f * ch);
    p.last_character = ch;
  }
  if (std::fabs(p.last_character) > 0.005f) x = biquad_tick(p.character, x);
  if (p.cascade_on) {
    x = biquad_tick(p.presence, x);
    x = biquad_tick(p.body, x);
    x = biquad_tick(p.dull, x);
  }
  if (is3d) {
    delay_push(p.ring, x);
    float near = delay_read_cubic(p.ring, 1.0f);
    float far = biquad_tick(p.shadow, delay_read_cubic(p.ring, 1.0f + p.itd));
    near *= kHalfSqrt2 * p.near_gain;
    far *= kHalfSqrt2 * p.far_gain;
    return pan >= 0.0f ? StereoPair{far, near} : StereoPair{near, far};
  }
  const float q = std::clamp(pan, -1.0f, 1.0f);
  const float a = (q + 1.0f) * kPi / 4.0f;
  return {std::cos(a) * x, std::sin(a) * x};
}

// ---- stereo width ---------------------------------------------------------------------------

StereoWidth new_stereo_width(float fs) {
  const auto d1 = static_cast<std::size_t>(std::trunc(0.0029f * fs));
  const auto d2 = static_cast<std::size_t>(std::trunc(0.0043f * fs));
  const auto d3 = static_cast<std::size_t>(std::trunc(0.0067f * fs));
  StereoWidth w{.ring1 = DelayRing(d1 + 4), .ring2 = DelayRing(d2 + 4), .ring3 = DelayRing(d3 + 4)};
  w.side_coeff = std::exp(-kTwoPi * std::min(150.0f, 0.49f * fs) / fs);
  w.mid_coeff = std::exp(-kTwoPi * std::min(180.0f, 0.49f * fs) / fs);
  w.d1 = d1;
  w.d2 = d2;
  w.d3 = d3;
  // Every read of a batch must come from before its first push, and no push
  // of it may land where it reads.
  std::size_t batch = kWidthBatchMax;
  for (const auto& [ring, d] : {std::pair{&w.ring1, d1}, std::pair{&w.ring2, d2}, std::pair{&w.ring3, d3}})
    batch = std::min({batch, d, ring->size() - d - 1});
  w.batch = batch;
  return w;
}

namespace {
// Inlined: three of them run per width tick, on every sounding section.
// Only a silent tick asks what it pushed (for the rest count), so `Track` is false on sound.
template <bool Track>
[[gnu::always_inline]] inline float allpass(DelayRing& ring, std::size_t d, float u, float& pushed) noexcept {
  const float v = ring.read(d);
  const float x = u - 0.6f * v;
  ring.push(x);
  if constexpr (Track) pushed = std::max(pushed, std::fabs(x));
  return v + 0.6f * x;
}

// Below this the state's part in the output is far under any audible or
// testable level (a float's denormal tail would otherwise never reach zero).
constexpr float kRestLevel = 1e-30f;
}  // namespace

namespace {
// The state work of one sample: both low-passes and the three allpasses.
// Gives the diffused mid; a non-finite result clears the state and gives 0.
template <bool Track>
[[gnu::always_inline]] inline float width_step(StereoWidth& w, float side, float mid, float& pushed) noexcept {
  w.side_lp = w.side_coeff * w.side_lp + (1.0f - w.side_coeff) * side;
  w.mid_lp = w.mid_coeff * w.mid_lp + (1.0f - w.mid_coeff) * mid;
  float y = mid - w.mid_lp;
  y = allpass<Track>(w.ring1, w.d1, y, pushed);
  y = allpass<Track>(w.ring2, w.d2, y, pushed);
  y = allpass<Track>(w.ring3, w.d3, y, pushed);
  // A non-finite input must not stay in the rings and low-passes for good.
  if (!std::isfinite(y) || !std::isfinite(w.side_lp)) {
    w.ring1.clear();
    w.ring2.clear();
    w.ring3.clear();
    w.side_lp = w.mid_lp = 0.0f;
    y = 0.0f;
  }
  return y;
}

constexpr std::size_t kLanes = 4;
constexpr std::size_t kPadded = kWidthBatchMax + kLanes - 1;

// One allpass over a batch, four samples to a register, u in place; each
// lane does the scalar allpass's arithmetic in the same order.  Inlined, so
// a full batch's ring copies have a known length and need no memcpy call.
// Gives the lanes where every output came out finite (the padding is zero).
[[gnu::always_inline]] inline lanes::F4 allpass_batch(DelayRing& ring, std::size_t d, float* u,
                                                      std::size_t n) noexcept {
  alignas(16) float v[kPadded], x[kPadded];
  ring.read_run(d, v, n);
  if (n % kLanes != 0)
    for (std::size_t j = n; j < kPadded; ++j) v[j] = 0.0f;
  const lanes::F4 g = lanes::splat4(0.6f);
  lanes::F4 finite = lanes::finite4(lanes::splat4(0.0f));
#pragma GCC unroll 4  // a full batch is four registers: no loop left to count
  for (std::size_t j = 0; j < n; j += kLanes) {
    const lanes::F4 vv = lanes::load4(v + j);
    const lanes::F4 xx = lanes::load4(u + j) - g * vv;
    lanes::store4(x + j, xx);
    const lanes::F4 y = vv + g * xx;
    lanes::store4(u + j, y);
    finite = lanes::keep4(finite, lanes::finite4(y));
  }
  ring.push_run(x, n);
  return finite;
}

// Runs n waiting samples through the filters, as their ticks would have.
[[gnu::always_inline]] inline void run_waiting(StereoWidth& w, std::size_t n) noexcept {
  alignas(16) float u[kPadded];
  float side_lp = w.side_lp, mid_lp = w.mid_lp;
  const float cs = w.side_coeff, cm = w.mid_coeff;
#pragma GCC unroll 16  // a full batch runs straight through
  for (std::size_t j = 0; j < n; ++j) {
    side_lp = cs * side_lp + (1.0f - cs) * w.wait_side[j];
    mid_lp = cm * mid_lp + (1.0f - cm) * w.wait_mid[j];
    u[j] = w.wait_mid[j] - mid_lp;
  }
  if (n % kLanes != 0)
    for (std::size_t j = n; j < kPadded; ++j) u[j] = 0.0f;
  w.side_lp = side_lp;
  w.mid_lp = mid_lp;
  allpass_batch(w.ring1, w.d1, u, n);
  allpass_batch(w.ring2, w.d2, u, n);
  // The diffused mid is the last allpass's output; the others' checks go unused.
  if (lanes::all4(allpass_batch(w.ring3, w.d3, u, n))) return;
  // A sample whose diffused mid overflowed cleared the state: clear it there
  // and run the samples after it one by one.
  std::size_t bad = 0;
  while (bad < n && std::isfinite(u[bad])) ++bad;
  if (bad == n) return;
  w.ring1.clear();
  w.ring2.clear();
  w.ring3.clear();
  w.side_lp = w.mid_lp = 0.0f;
  float pushed = 0.0f;
  for (std::size_t j = bad + 1; j < n; ++j) width_step<false>(w, w.wait_side[j], w.wait_mid[j], pushed);
}
// A full batch, the usual case, gets its own copy with the length fixed.
[[gnu::noinline]] void catch_up(StereoWidth& w) noexcept {
  const std::size_t n = w.waiting;
  if (n == 0) return;
  w.waiting = 0;
  if (n == kWidthBatchMax)
    run_waiting(w, kWidthBatchMax);
  else
    run_waiting(w, n);
}
// A sample whose filter work may wait: it goes in the batch, which runs once full.
[[gnu::always_inline]] inline void wait(StereoWidth& w, float side, float mid) noexcept {
  w.wait_side[w.waiting] = side;
  w.wait_mid[w.waiting] = mid;
  w.quiet = 0;
  if (++w.waiting == w.batch) catch_up(w);
}

// Every other tick, out of line so the usual one stays short.
[[gnu::noinline]] StereoPair width_tick(StereoWidth& w, float l, float r, float width, float balance) noexcept {
  l = finite_or(l, 0.0f);
  r = finite_or(r, 0.0f);
  const bool silent = l == 0.0f && r == 0.0f;
  if (silent && stereo_width_at_rest(w)) return {0.0f, 0.0f};
  const float side = (l - r) * 0.5f;
  const float mid = (l + r) * 0.5f;
  const float a = std::clamp(finite_or(width, 1.0f), 0.0f, 3.0f);
  const float bal = std::clamp(finite_or(balance, 0.0f), -1.0f, 1.0f);
  const float gain_l = std::min(1.0f - bal, 1.0f), gain_r = std::min(1.0f + bal, 1.0f);
  // Not widened, the output is the side scaled, or at exactly 1 the side
  // plus a zero that leaves it as it is (a negative zero side would take the
  // zero's sign, so it goes the long way).  Silence goes the long way too,
  // for the rest count, and so does a value near the float's end, which
  // could overflow the filters.
  if (a <= 1.0f && !silent && w.waiting < w.batch && std::fabs(side) < 1e30f && std::fabs(mid) < 1e30f &&
      !(side == 0.0f && std::signbit(side))) {
    wait(w, side, mid);
    const float side2 = a < 1.0f ? side * a : side;
    return {(mid + side2) * gain_l, (mid - side2) * gain_r};
  }
  if (w.waiting != 0) catch_up(w);
  float pushed = 0.0f;
  const float y = silent ? width_step<true>(w, side, mid, pushed) : width_step<false>(w, side, mid, pushed);
  const bool rests = silent && pushed < kRestLevel && std::fabs(w.side_lp) < kRestLevel &&
                     std::fabs(w.mid_lp) < kRestLevel && std::fabs(y) < kRestLevel;
  w.quiet = rests ? w.quiet + 1 : 0;

  const float side2 = a < 1.0f ? side * a : side + (a - 1.0f) * (0.45f * y + 0.9f * (side - w.side_lp));
  return {(mid + side2) * gain_l, (mid - side2) * gain_r};
}
}  // namespace

StereoPair stereo_width_tick(StereoWidth& w, float l, float r, float width, float balance) noexcept {
  // The two usual ticks are decided first, on the bits.
  constexpr std::uint32_t kOne = 0x3f800000u, kMagnitude = 0x7fffffffu, kBig = 0x7149f2cau;
  static_assert(std::bit_cast<std::uint32_t>(1e30f) == kBig && std::bit_cast<std::uint32_t>(1.0f) == kOne);
  const auto lb = std::bit_cast<std::uint32_t>(l), rb = std::bit_cast<std::uint32_t>(r);
  // Silence into a filter at rest, as from a section whose wet is silent: nothing to do.
  if (((lb | rb) & kMagnitude) == 0 && stereo_width_at_rest(w)) return {0.0f, 0.0f};
  // Unity width, centred (balance +0; a -0 takes the long way to the same
  // result), both magnitudes below 1e30 (so neither is NaN or infinite), and
  // a side that is not a negative zero on a sounding sample.
  if (((std::bit_cast<std::uint32_t>(width) ^ kOne) | std::bit_cast<std::uint32_t>(balance)) == 0 &&
      (lb & kMagnitude) < kBig && (rb & kMagnitude) < kBig && w.waiting < w.batch) {
    const float side = (l - r) * 0.5f;
    const float mid = (l + r) * 0.5f;
    if (side != 0.0f || (mid != 0.0f && !std::signbit(side))) {
      wait(w, side, mid);
      return {mid + side, mid - side};
    }
  }
  return width_tick(w, l, r, width, balance);
}

void stereo_width_run(StereoWidth& w, const float* l, const float* r, float* out_l, float* out_r, std::size_t n,
                      float width, float balance) noexcept {
  constexpr std::uint32_t kOne = 0x3f800000u;
  // Only unity width, centred, has a four-sample form: every sample of it
  // that sounds within the float's range just waits.  The rest tick one by one.
  if (((std::bit_cast<std::uint32_t>(width) ^ kOne) | std::bit_cast<std::uint32_t>(balance)) != 0 || w.batch == 0) {
    for (std::size_t j = 0; j < n; ++j) {
      const StereoPair o = stereo_width_tick(w, l[j], r[j], width, balance);
      out_l[j] = o.l;
      out_r[j] = o.r;
    }
    return;
  }
  const lanes::F4 half = lanes::splat4(0.5f), big = lanes::splat4(1e30f), zero = lanes::splat4(0.0f);
  std::size_t j = 0;
  while (j < n) {
    // Four in a row that would each wait, with room for them in the batch:
    // the tick's test on each, and its arithmetic, four to a register.
    if (n - j >= kLanes && w.batch - w.waiting >= kLanes) {
      const lanes::F4 lv = lanes::load4(l + j), rv = lanes::load4(r + j);
      const lanes::F4 side = (lv - rv) * half, mid = (lv + rv) * half;
      const lanes::I4 in_range = (lanes::abs4(lv) < big) & (lanes::abs4(rv) < big);
      const lanes::I4 sounds = (side != zero) | ((mid != zero) & (std::bit_cast<lanes::I4>(side) >= 0));
      if (lanes::all4(std::bit_cast<lanes::F4>(in_range & sounds))) {
        const std::size_t at = w.waiting;
        lanes::store4(w.wait_side.data() + at, side);
        lanes::store4(w.wait_mid.data() + at, mid);
        lanes::store4(out_l + j, mid + side);
        lanes::store4(out_r + j, mid - side);
        w.quiet = 0;
        w.waiting = at + kLanes;
        if (w.waiting == w.batch) catch_up(w);
        j += kLanes;
        continue;
      }
    }
    const StereoPair o = stereo_width_tick(w, l[j], r[j], width, balance);
    out_l[j] = o.l;
    out_r[j] = o.r;
    ++j;
  }
}

}  // namespace kavo::dsp
