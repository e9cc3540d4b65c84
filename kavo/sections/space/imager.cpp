/*
 * Widens or narrows a stereo signal by splitting its side, (l - r) / 2, into three bands, scaling
 * each and adding their sum back to the mid, while tracking band powers and correlation for the
 * meters. The chain calls prepare for a block, which fixes plan_ and the split coefficients, and
 * then run. Plain blocks go through run_plain in groups of four; the others go sample by sample
 * through step and walk. Both routes load and store the same state arrays, so blocks of either
 * kind can follow each other. The mid/side tone stage at the end keeps its own filters and takes
 * only the sample rate from the rest.
 */
#include "kavo/sections/space/imager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kavo/dsp/lanes.h"
#include "kavo/sections/space/duck_lanes.h"
#include "kavo/sections/space/safe_values.h"

namespace kavo::sections::space {

namespace lanes = dsp::lanes;
using lanes::F4;

namespace {

constexpr std::array<float, 4> kApMs{3.1f, 4.7f, 6.3f, 8.9f};

// Truncates to whole samples but keeps at least one, because AllpassLine::tick reads buf[idx]
// before it checks the length.
AllpassLine make_line(double samples) {
  AllpassLine a;
  a.buf.assign(std::max<std::size_t>(1, static_cast<std::size_t>(samples)), 0.0f);
  return a;
}

// One-pole low-pass that returns its new state; the closer c is to 1, the slower it follows x.
inline float lp(float& z, float c, float x) noexcept {
  z = c * z + (1.0f - c) * x;
  return z;
}

// The constants of a walk in lanes: the band splits' coefficients, the bands' widths (the
// mid lane is scaled by exactly 1), and the meters' decays, P = kP P + (1 - kP) x x for the
// three side and three mid bands and the correlation's.
struct WalkLanes {
  // Both walks unpack these by position in a structured binding, so the order here must match the
  // names there and the initialisers in walk_lanes.
  F4 cl, ch, cl1, ch1, wl, wm, wh, kp, kq, kc;
};

[[gnu::always_inline]] inline WalkLanes walk_lanes(float c_low, float c_high, float low_w, float mid_w,
                                                   float high_w) noexcept {
  constexpr float kP = 0.9992f;
  return {lanes::splat4(c_low),         lanes::splat4(c_high),       lanes::splat4(1.0f - c_low),
          lanes::splat4(1.0f - c_high), F4{low_w, 1.0f, 1.0f, 1.0f}, F4{mid_w, 1.0f, 1.0f, 1.0f},
          F4{high_w, 1.0f, 1.0f, 1.0f}, lanes::splat4(kP),           lanes::splat4(1.0f - kP),
          lanes::splat4(0.9995f)};
}

}  // namespace

// A zero, negative or non-finite rate falls back to 48000. The buffers are sized here from fs_, so
// a new rate needs a new imager.
Imager Imager::create(float fs) {
  Imager m;
  m.fs_ = fs > 0.0f && std::isfinite(fs) ? fs : 48000.0f;
  for (std::size_t i = 0; i < 4; ++i) {
    m.width_ap_[i] = make_line(kApMs[i] * 1.13 * m.fs_ / 1000.0);
    m.spread_ap_[i] = make_line(kApMs[i] * m.fs_ / 1000.0);
  }
  // Sized for the 50 ms that plan allows at most, 2400 samples at 48000 Hz, plus four of room for
  // the cubic read.
  m.haas_ = dsp::DelayRing(static_cast<std::size_t>(0.05 * m.fs_) + 4);
  dsp::one_pole_coeff(m.c150_, m.fs_, 150.0f);
  dsp::one_pole_coeff(m.c220_, m.fs_, 220.0f);
  return m;
}

// Clears signal state but leaves the coefficients and the built_ keys, which still match each
// other, so nothing has to be rebuilt afterwards.
void Imager::reset() noexcept {
  for (auto* bank : {&width_ap_, &spread_ap_})
    for (auto& a : *bank) {
      std::fill(a.buf.begin(), a.buf.end(), 0.0f);
      a.idx = 0;
    }
  haas_.clear();
  split_lo_ = {};
  split_mi_ = {};
  wid_lo_ = wid_mi_ = 0.0f;
  z150_ = z220_ = 0.0f;
  power_a_ = {};
  power_b_ = {};
  corr_ = {};
  pan_phase_ = 0.0;
  solo_ = 0;
  ms_z_ = 0.0f;
  // Only the delay states go: wiping the whole biquads would lose coefficients that built_air_ and
  // built_pres_ still report as made.
  side_air_.s1 = side_air_.s2 = mid_pres_.s1 = mid_pres_.s2 = 0.0f;
}

// Square root of the side's share of the band's power: 0 for mono or near silence, 1 for pure
// side, about 0.707 when side and mid are equal. Bands above 2 read as the high band.
float Imager::width_meter(std::size_t band) const noexcept {
  const std::size_t b = band < 3 ? band : 2;
  const float side = b < 2 ? power_a_[b] : power_b_[0];
  const float mid = b < 2 ? power_a_[2 + b] : power_b_[1];
  const float tot = side + mid;
  return tot > 1e-10f ? std::sqrt(side / tot) : 0.0f;
}

// Near 1 for equal channels and -1 for opposite ones; near silence reads as 1. The sums carry no
// (1 - k) factor because it would cancel in this ratio.
float Imager::correlation() const noexcept {
  const float root = std::sqrt(corr_[1] * corr_[2]);
  return root > 1e-9f ? corr_[0] / root : 1.0f;
}

// The built_ keys start at -1, below the 1 Hz floor in plan, so the first call builds the
// coefficients.
void Imager::update_split(float low_x, float high_x) noexcept {
  if (low_x == built_low_x_ && high_x == built_high_x_) return;
  built_low_x_ = low_x;
  built_high_x_ = high_x;
  dsp::one_pole_coeff(c_low_, fs_, low_x);
  dsp::one_pole_coeff(c_high_, fs_, high_x);
}

// Low cut and air share one key check, presence has its own. The low cut's corner is floored at 10
// Hz because this also runs with the cut off, when lc may be zero or negative.
void Imager::update_ms(float lc, float air, float pres) noexcept {
  if (lc != built_lc_ || air != built_air_) {
    built_lc_ = lc;
    built_air_ = air;
    dsp::one_pole_coeff(ms_c_, fs_, std::max(lc, 10.0f));
    dsp::biquad_high_shelf(side_air_, fs_, 10000.0f, air);
  }
  if (pres != built_pres_) {
    built_pres_ = pres;
    // Peaking filter at 3 kHz, moved down to 0.45 fs at low rates to stay under Nyquist. Its gain
    // at the centre is a squared, so pres = 6 gives 10^(6/20), about 2.0.
    const double f = std::min(3000.0, 0.45 * fs_);
    const double w = 2.0 * std::numbers::pi * f / fs_;
    const double a = std::pow(10.0, pres / 40.0);
    const double alpha = std::sin(w) / 1.6;
    const double a0 = 1.0 + alpha / a;
    mid_pres_.b0 = static_cast<float>((1.0 + alpha * a) / a0);
    mid_pres_.b1 = static_cast<float>(-2.0 * std::cos(w) / a0);
    mid_pres_.b2 = static_cast<float>((1.0 - alpha * a) / a0);
    mid_pres_.a1 = mid_pres_.b1;
    mid_pres_.a2 = static_cast<float>((1.0 - alpha / a) / a0);
  }
}

Imager::Plan Imager::plan(const settings::ImagerSettings& s) const noexcept {
  Plan p;
  p.on = s.img_on && !s.img_compare;
  p.low_x = clampf(s.low_x, 1.0f, 0.49f * fs_, 200.0f);
  p.high_x = clampf(s.high_x, 1.0f, 0.49f * fs_, 4000.0f);
  p.low_w = clampf(s.low_width, 0.0f, 8.0f, 1.0f);
  p.mid_w = clampf(s.mid_width, 0.0f, 8.0f, 1.0f);
  p.high_w = clampf(s.high_width, 0.0f, 8.0f, 1.0f);
  // Only the part of a width above 1 drives the enhancement: a width of 1.5 gives 0.5, while 0.7
  // gives 0 and merely scales the band.
  p.e_low = std::max(p.low_w - 1.0f, 0.0f);
  p.e_mid = std::max(p.mid_w - 1.0f, 0.0f);
  p.e_high = std::max(p.high_w - 1.0f, 0.0f);
  p.spread = clampf(s.spread, 0.0f, 1.0f, 0.0f);
  p.solo = s.img_solo <= 3 ? s.img_solo : 0;
  p.haas = clampf(s.haas, 0.0f, 50.0f, 0.0f);
  // Milliseconds to samples: 20 ms at 48000 Hz is an age of 960.
  p.haas_age = fs_ * p.haas / 1000.0f;
  p.pan_depth = clampf(s.autopan_depth, 0.0f, 1.0f, 0.0f);
  // Auto-pan rate as cycles per sample, at most half a cycle.
  p.pan_step = clampf(s.autopan_rate, 0.0f, 0.5f * fs_, 0.0f) / fs_;
  p.mix = clampf(s.img_mix, 0.0f, 1.0f, 1.0f);
  return p;
}

// Plans afresh on each call and leaves plan_ alone. The split must be updated before step, which
// uses c_low_ and c_high_ as they stand.
SpacePair Imager::tick(float l, float r, const settings::ImagerSettings& s) noexcept {
  const Plan p = plan(s);
  update_split(p.low_x, p.high_x);
  return step(l, r, p);
}

// The section's arithmetic, once, over n samples with the split and meter
// states in registers; a plain block (kPlain) leaves out the spread, the
// width enhancement, the solo, the Haas delay and the auto-pan, which its
// plan has off.
template <bool kPlain, bool kUnit>
[[gnu::always_inline]] inline void Imager::walk(ChainSample* xs, std::size_t n, const Plan& p) noexcept {
  solo_ = kPlain ? 0 : p.solo;
  // These thresholds mirror the ones prepare uses for plain_; if they drift apart, a plain block
  // would drop an effect that walk still applies.
  const bool spread = !kPlain && p.spread > 0.001f;
  const bool enhance = !kPlain && p.e_low + p.e_mid + p.e_high > 0.001f;
  const auto [cl, ch, cl1, ch1, wl, wm, wh, kp, kq, kc] = walk_lanes(c_low_, c_high_, p.low_w, p.mid_w, p.high_w);
  const float mix = p.mix;
  F4 zlo = lanes::load4(split_lo_.data()), zmi = lanes::load4(split_mi_.data());
  F4 pa = lanes::load4(power_a_.data()), pb = lanes::load4(power_b_.data()), corr = lanes::load4(corr_.data());
  for (std::size_t i = 0; i < n; ++i) {
    ChainSample& v = xs[i];
    // Both channels' finite_or at once: a lane that is not finite becomes +0.
    F4 in = {v.l, v.r, 0.0f, 0.0f};
    in = lanes::keep4(lanes::finite4(in), in);
    const float l = in[0], r = in[1];
    const float mid = (l + r) * 0.5f;
    float side = (l - r) * 0.5f;
    if (spread) {
      // The mid runs through four allpasses and loses its content below about 220 Hz before
      // joining the side, so even a mono input, whose side is zero, gains width.
      float t = mid;
      for (auto& a : spread_ap_) t = a.tick(t);
      z220_ = (1.0f - c220_) * t + c220_ * z220_;
      side += (t - z220_) * p.spread * 1.3f;
    }

    // The side and the mid through the same two splits, in lanes 0 and 1:
    // lo = one-pole at low_x, mi = one-pole at high_x of the rest, hi = what is left.
    const F4 x = {side, mid, 0.0f, 0.0f};
    // The split is subtractive, so lo + mi + hi gives x back up to rounding, and unit widths leave
    // the signal practically unchanged.
    const F4 lo = cl * zlo + cl1 * x;
    zlo = lo;
    const F4 up = x - lo;
    const F4 mi = ch * zmi + ch1 * up;
    zmi = mi;
    const F4 hi = up - mi;
    // At unit widths the products are the bands themselves, to the bit.
    F4 bl = kUnit ? lo : lo * wl, bm = kUnit ? mi : mi * wm, bh = kUnit ? hi : hi * wh;
    if (enhance) {
      // A decorrelated mid, high-passed at 150 Hz, is split at the same corners with its own
      // states and added to the side alone. With mid_w = 3, e_mid is 2 and the middle band gains
      // 1.1 times pm.
      float u = mid;
      for (auto& a : width_ap_) u = a.tick(u);
      u -= lp(z150_, c150_, u);
      const float pl = lp(wid_lo_, c_low_, u);
      const float pm = lp(wid_mi_, c_high_, u - pl);
      const float ph = u - pl - pm;
      // -0 leaves the mid lane exactly as it is, signed zeros included.
      bl += F4{0.275f * p.e_low * pl, -0.0f, -0.0f, -0.0f};
      bm += F4{0.55f * p.e_mid * pm, -0.0f, -0.0f, -0.0f};
      bh += F4{0.55f * p.e_high * ph, -0.0f, -0.0f, -0.0f};
    }
    const F4 a = lanes::interleave_lo4(bl, bm);  // {s_lo, s_mid, m_lo, m_mid}
    // Powers are taken after the width gains and the enhancement, so the meters show the processed
    // bands. A decay of 0.9992 averages over roughly 1250 samples.
    pa = kp * pa + kq * a * a;
    pb = kp * pb + kq * bh * bh;

    float ol, orr;
    // Solo plays one band's mid and side and skips the rest, so the Haas ring, pan phase and
    // correlation stand still meanwhile.
    if (!kPlain && solo_ != 0) {
      const F4 b = solo_ == 1 ? bl : solo_ == 2 ? bm : bh;
      ol = b[1] + b[0];
      orr = b[1] - b[0];
    } else {
      const float sd = (a[0] + a[1]) + bh[0];
      ol = mid + sd;
      orr = mid - sd;
      // Pushed before the read and even with the delay off, so the ring already holds recent
      // samples when Haas is turned on.
      haas_.push(orr);
      if (!kPlain) {
        if (p.haas > 0.05f) orr = dsp::delay_read_cubic(haas_, p.haas_age);
        const float depth = p.pan_depth;
        if (depth > 0.001f) {
          pan_phase_ += p.pan_step;
          pan_phase_ -= std::floor(pan_phase_);
          const float m = (ol + orr) * 0.5f;
          const float sd2 = (ol - orr) * 0.5f;
          // The angle swings around pi/4, where both gains are sqrt2 * cos(pi/4) = 1. At full
          // depth it reaches 0 and pi/2, giving the mid gains of 1.414 on one channel and 0 on the
          // other; the side is not panned.
          const float theta = (static_cast<float>(std::sin(2.0 * std::numbers::pi * pan_phase_)) * depth + 1.0f) *
                              std::numbers::pi_v<float> / 4.0f;
          ol = std::numbers::sqrt2_v<float> * std::cos(theta) * m + sd2;
          orr = std::numbers::sqrt2_v<float> * std::sin(theta) * m - sd2;
        }
      }
      // The product with other gives {l r, l l, r r, 0}, the layout of corr_.
      const F4 pair = {ol, ol, orr, 0.0f};
      const F4 other = {orr, ol, orr, 0.0f};
      corr = kc * corr + pair * other;
    }
    // Blends from the cleaned input, so a mix of 0 returns it; the meters above see the signal
    // before the blend.
    v.l = l + (ol - l) * mix;
    v.r = r + (orr - r) * mix;
    v.stereo = true;
  }
  lanes::store4(split_lo_.data(), zlo);
  lanes::store4(split_mi_.data(), zmi);
  lanes::store4(power_a_.data(), pa);
  lanes::store4(power_b_.data(), pb);
  lanes::store4(corr_.data(), corr);
}

SpacePair Imager::step(float l, float r, const Plan& p) noexcept {
  // A default-built imager (never made by create) has no lines: pass.
  if (!p.on || spread_ap_[0].buf.empty()) return {finite_or(l, 0.0f), finite_or(r, 0.0f), false};
  ChainSample x;
  x.l = l;
  x.r = r;
  walk<false>(&x, 1, p);
  return {x.l, x.r, true};
}

// Takes its plan from plan_ and leaves up to three trailing samples to the caller. The operations
// follow the same order as in walk, so keep the two in step when changing either.
template <bool kUnit>
[[gnu::always_inline]] inline std::size_t Imager::plain_quads(ChainSample* xs, std::size_t n) noexcept {
  const Plan& p = plan_;
  const auto [cl, ch, cl1, ch1, wl, wm, wh, kp, kq, kc] = walk_lanes(c_low_, c_high_, p.low_w, p.mid_w, p.high_w);
  const F4 half = lanes::splat4(0.5f), mix = lanes::splat4(p.mix), zero = lanes::splat4(0.0f);
  F4 zlo = lanes::load4(split_lo_.data()), zmi = lanes::load4(split_mi_.data());
  F4 pa = lanes::load4(power_a_.data()), pb = lanes::load4(power_b_.data()), corr = lanes::load4(corr_.data());
  // The right channels wait here for the Haas ring, pushed a chunk at a time.
  constexpr std::size_t kChunk = 64;
  alignas(16) float pushed[kChunk];
  std::size_t i = 0;
  while (i + 4 <= n) {
    // With n = 70 the first chunk takes 64 samples, the next (70 - 64) & ~3 = 4, and the function
    // returns 68.
    const std::size_t end = i + std::min(kChunk, (n - i) & ~std::size_t{3});
    float* to_ring = pushed;
    for (; i < end; i += 4) {
      ChainSample* v = xs + i;
      F4 p01 = load_pairs(&v[0].l, &v[1].l), p23 = load_pairs(&v[2].l, &v[3].l);
      p01 = lanes::keep4(lanes::finite4(p01), p01);
      p23 = lanes::keep4(lanes::finite4(p23), p23);
      const F4 l = lanes::evens4(p01, p23), r = lanes::odds4(p01, p23);
      const F4 mid = (l + r) * half, side = (l - r) * half;
      // Sample k's (side, mid) in lanes 0 and 1; what its lanes 2 and 3
      // carry through the splits is never read, and never stored.
      const F4 x01 = lanes::interleave_lo4(side, mid), x23 = lanes::interleave_hi4(side, mid);
      // One multiply covers two samples here; high_half4 then brings the second sample's pair down
      // into lanes 0 and 1.
      const F4 c01 = cl1 * x01, c23 = cl1 * x23;
      const F4 xk[4] = {x01, lanes::high_half4(x01), x23, lanes::high_half4(x23)};
      const F4 ck[4] = {c01, lanes::high_half4(c01), c23, lanes::high_half4(c23)};
      F4 ak[4], hk[4];
#pragma GCC unroll 4
      // Must run in time order, since each sample's filter and power states feed the next.
      for (std::size_t k = 0; k < 4; ++k) {
        const F4 lo = cl * zlo + ck[k];
        zlo = lo;
        const F4 up = xk[k] - lo;
        const F4 mi = ch * zmi + ch1 * up;
        zmi = mi;
        const F4 hi = up - mi;
        const F4 bl = kUnit ? lo : lo * wl, bm = kUnit ? mi : mi * wm, bh = kUnit ? hi : hi * wh;
        const F4 a = lanes::interleave_lo4(bl, bm);  // {s_lo, s_mid, m_lo, m_mid}
        pa = kp * pa + kq * a * a;
        pb = kp * pb + kq * bh * bh;
        ak[k] = a;
        hk[k] = bh;
      }
      // The side's three bands of the four samples, each in time lanes.
      F4 s_lo = ak[0], s_mid = ak[1], m_lo = ak[2], m_mid = ak[3];
      lanes::transpose4(s_lo, s_mid, m_lo, m_mid);
      // Gathers lane 0, the side's high band, from each of the four samples.
      const F4 s_hi = lanes::low_halves4(lanes::interleave_lo4(hk[0], hk[1]), lanes::interleave_lo4(hk[2], hk[3]));
      const F4 sd = (s_lo + s_mid) + s_hi;
      const F4 ol = mid + sd, orr = mid - sd;
      lanes::store4(to_ring, orr);
      to_ring += 4;
      // Correlation terms {l r, l l, r r, 0} of each sample, then their sums in order.
      F4 q0 = ol * orr, q1 = ol * ol, q2 = orr * orr, q3 = zero;
      lanes::transpose4(q0, q1, q2, q3);
      // After the transpose q0 to q3 belong to samples 0 to 3, so the sums decay once per sample
      // as in walk.
      corr = kc * corr + q0;
      corr = kc * corr + q1;
      corr = kc * corr + q2;
      corr = kc * corr + q3;
      const F4 out_l = l + (ol - l) * mix, out_r = r + (orr - r) * mix;
      store_pairs(&v[0].l, &v[1].l, lanes::interleave_lo4(out_l, out_r));
      store_pairs(&v[2].l, &v[3].l, lanes::interleave_hi4(out_l, out_r));
      v[0].stereo = v[1].stereo = v[2].stereo = v[3].stereo = true;
    }
    // Nothing reads the ring on this path, so a late push is enough, but it must come before walk
    // pushes the leftover samples.
    haas_.push_run(pushed, static_cast<std::size_t>(to_ring - pushed));
  }
  // Lanes 2 and 3 of these stay as the one-sample walk keeps them: zero.
  lanes::store4(split_lo_.data(), lanes::low_halves4(zlo, zero));
  lanes::store4(split_mi_.data(), lanes::low_halves4(zmi, zero));
  lanes::store4(power_a_.data(), pa);
  lanes::store4(power_b_.data(), lanes::low_halves4(pb, zero));
  lanes::store4(corr_.data(), corr);
  return i;
}

// Same body as the narrow version, inlined under KAVO_WIDE; run_plain calls it only when
// lanes::wide() holds.
KAVO_WIDE std::size_t Imager::plain_quads_wide(ChainSample* xs, std::size_t n, bool unit) noexcept {
  return unit ? plain_quads<true>(xs, n) : plain_quads<false>(xs, n);
}

std::size_t Imager::plain_quads_narrow(ChainSample* xs, std::size_t n, bool unit) noexcept {
  return unit ? plain_quads<true>(xs, n) : plain_quads<false>(xs, n);
}

// Plain blocks may still have widths below 1; only exact 1 in all three bands permits skipping the
// multiplies. walk finishes what the groups of four leave, from the states they stored.
void Imager::run_plain(ChainSample* xs, std::size_t n) noexcept {
  if (n == 0) return;
  solo_ = 0;
  const bool unit = plan_.low_w == 1.0f && plan_.mid_w == 1.0f && plan_.high_w == 1.0f;
  const std::size_t done = lanes::wide() ? plain_quads_wide(xs, n, unit) : plain_quads_narrow(xs, n, unit);
  if (done == n) return;
  if (unit)
    walk<true, true>(xs + done, n - done, plan_);
  else
    walk<true>(xs + done, n - done, plan_);
}

// The thresholds must match the lc_on, air_on and pres_on tests in ms_tone_tick.
bool Imager::ms_tone_active(const settings::ImagerSettings& s) noexcept {
  return finite_or(s.ms_side_lc, 0.0f) > 20.5f || std::fabs(clampf(s.ms_side_air, -24.0f, 24.0f, 0.0f)) > 0.01f ||
         std::fabs(clampf(s.ms_mid_pres, -24.0f, 24.0f, 0.0f)) > 0.01f;
}

// A stage that is off does not advance its filter, so it resumes from the old state when turned on
// again.
SpacePair Imager::ms_tone_tick(float l, float r, const settings::ImagerSettings& s) noexcept {
  l = finite_or(l, 0.0f);
  r = finite_or(r, 0.0f);
  if (!ms_tone_active(s)) return {l, r, false};
  const float lc = finite_or(s.ms_side_lc, 0.0f);
  const float air = clampf(s.ms_side_air, -24.0f, 24.0f, 0.0f);
  const float pres = clampf(s.ms_mid_pres, -24.0f, 24.0f, 0.0f);
  const bool lc_on = lc > 20.5f;
  const bool air_on = std::fabs(air) > 0.01f;
  const bool pres_on = std::fabs(pres) > 0.01f;
  update_ms(lc, air, pres);
  float side = (l - r) * 0.5f;
  if (lc_on) {
    // The low cut subtracts a one-pole low-pass of the side from the side itself, ahead of the air
    // shelf.
    ms_z_ = ms_c_ * ms_z_ + (1.0f - ms_c_) * side;
    side -= ms_z_;
  }
  float mid = (l + r) * 0.5f;
  if (air_on) side = dsp::biquad_tick(side_air_, side);
  if (pres_on) mid = dsp::biquad_tick(mid_pres_, mid);
  return {mid + side, mid - side, true};
}

}  // namespace kavo::sections::space
