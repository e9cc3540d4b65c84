#include "kavo/dsp/limiter.h"

#include <algorithm>
#include <cmath>

#include "kavo/dsp/lanes.h"

namespace kavo::dsp {
namespace {

static_assert(sizeof(StereoPair) == 2 * sizeof(float), "the delay ring is read as plain floats");

float db_to_lin(float db) noexcept { return db == 0.0f ? 1.0f : std::pow(10.0f, db / 20.0f); }

float signf(float v) noexcept { return v < 0.0f ? -1.0f : 1.0f; }

// NaN never wins a peak.
float peak_of(StereoPair p) noexcept {
  float m = 0.0f;
  if (std::fabs(p.l) > m) m = std::fabs(p.l);
  if (std::fabs(p.r) > m) m = std::fabs(p.r);
  return m;
}

float gr_meter(float g) noexcept { return g >= 0.9999f ? 0.0f : -20.0f * std::log10(std::max(g, 1e-9f)); }

}  // namespace

float safety_curve_above(float y, float u, float ceiling) noexcept {
  const float a = std::fabs(y);
  const float span = ceiling - u;
  if (!(span > 1e-9f)) return signf(y) * std::max(ceiling, 0.0f);
  return signf(y) * (u + span * std::tanh((a - u) / span));
}

ClipperSettings make_clipper(float push_db, float ceiling_db, float soft) noexcept {
  ClipperSettings c;
  c.push = std::isfinite(push_db) ? db_to_lin(push_db) : 1.0f;
  c.ceiling = std::isfinite(ceiling_db) ? db_to_lin(ceiling_db) : 1.0f;
  const float s = std::isfinite(soft) ? std::clamp(soft, 0.0f, 1.0f) : 0.0f;
  c.knee = (1.0f - 0.5f * s) * c.ceiling;
  return c;
}

float clip_sample(const ClipperSettings& c, float x) noexcept {
  const float h = x * c.push;
  if (std::isnan(h)) return h;
  const float a = std::fabs(h);
  if (a <= c.knee) return h;
  const float span = c.ceiling - c.knee;
  if (span < 1e-6f) return signf(h) * c.ceiling;
  return signf(h) * (c.knee + span * std::tanh((a - c.knee) / span));
}

StereoPair clip_pair(const ClipperSettings& c, StereoPair x, float& ratio) noexcept {
  const StereoPair y{clip_sample(c, x.l), clip_sample(c, x.r)};
  const float in = peak_of(x);
  if (in > 1e-6f) ratio = std::min(ratio, peak_of(y) / in);
  return y;
}

void new_limiter(LimiterState& s, std::size_t lookahead, float fs) {
  s = LimiterState{};
  s.sample_rate = fs;
  s.lookahead = lookahead;
  const std::size_t len = std::max<std::size_t>(lookahead, 1);
  s.delay.assign(len, StereoPair{});
  s.queue.assign(lookahead + 2, LimiterState::Entry{0, 1.0f});
  s.box.assign(len, 1.0f);
  s.box_sum = double(len);
  s.box_ones = len;
  s.fast_coeff = 1.0f - std::exp(-1.0f / (0.0003f * fs));
}

float limiter_gr_db(float gain) noexcept { return gr_meter(gain); }

namespace {

void refresh_settings(LimiterState& s, float d, float c, float r) noexcept {
  if (!(d == s.cached_drive) || !(c == s.cached_ceiling) || !(r == s.cached_release)) {
    s.cached_drive = d;
    s.cached_ceiling = c;
    s.cached_release = r;
    s.ceiling_gain = std::isfinite(c) ? db_to_lin(c) : 1.0f;
    s.drive_gain = std::isfinite(d) ? db_to_lin(d) : 1.0f;
    const float rel = std::isfinite(r) ? std::max(r, 1.0f) : 1.0f;
    s.release_coeff = std::exp(-1.0f / (rel * 0.001f * s.sample_rate));
  }
}

// The limiter's moving state copied into locals for a run of pairs, so a
// block keeps it in registers instead of going through the state (which the
// output arrays might alias) on every pair.
struct LimiterRun {
  explicit LimiterRun(LimiterState& s) noexcept
      : C(s.ceiling_gain),
        D(s.drive_gain),
        u(0.985f * s.ceiling_gain),
        release(s.release_coeff),
        fast(s.fast_coeff),
        A(s.lookahead),
        queue(s.queue.data()),
        cap(s.queue.size()),
        q_head(s.q_head),
        q_len(s.q_len),
        counter(s.counter),
        box(s.box.data()),
        box_n(s.box.size()),
        box_pos(s.box_pos),
        box_sum(s.box_sum),
        box_ones(s.box_ones),
        delay(s.delay.data()),
        delay_n(s.delay.size()),
        delay_pos(s.delay_pos),
        target(s.target),
        smoothed(s.smoothed),
        gain(s.gain) {}

  void store(LimiterState& s) const noexcept {
    s.q_head = q_head;
    s.q_len = q_len;
    s.counter = counter;
    s.box_pos = box_pos;
    s.box_sum = box_sum;
    s.box_ones = box_ones;
    s.delay_pos = delay_pos;
    s.target = target;
    s.smoothed = smoothed;
    s.gain = gain;
  }

  [[gnu::always_inline]] StereoPair step(StereoPair x) noexcept {
    x.l *= D;
    x.r *= D;
    return step_driven(x, peak_of(x));
  }

  // At rest: the target is 1 and every gain the output is still to get is 1
  // (or, with look-ahead, the box sum the drift of its running total left).
  // A pair under the threshold then leaves the gains where they are and only
  // moves through the delay.  What leaves the delay still passes the safety
  // curve: pairs that came in while the limiter was off were never limited.
  bool quiet() const noexcept {
    if (!(target == 1.0f)) return false;
    if (A == 0) return smoothed == 1.0f;
    return box_ones >= box_n && (q_len == 0 || (q_len == 1 && queue[q_head].gain == 1.0f));
  }

  // Pairs [k, n) while they stay at rest, as step() would take them; returns
  // where it stopped (the first pair over the threshold, already clipped and
  // driven in *held, with its peak).
  std::size_t quiet_run(float* l, float* r, float* gains, std::size_t k, std::size_t n, const ClipperSettings* clip,
                        float& ratio, StereoPair& held, float& held_peak) noexcept {
    const float g = A == 0 ? 1.0f : std::min(float(box_sum / double(A)), 1.0f);
    const std::size_t begin = k;
    std::size_t pos = delay_pos;
    // Four pairs at a time where none of them is over, the clipper is off
    // and the delay does not wrap inside the four; one pair at a time
    // elsewhere.
    using lanes::F4;
    const F4 dv = lanes::splat4(D), uv = lanes::splat4(u), gv = lanes::splat4(g);
    while (k < n) {
      if (clip == nullptr && k + 4 <= n && (A == 0 || pos + 4 <= delay_n)) {
        const F4 xl = lanes::load4(l + k) * dv;
        const F4 xr = lanes::load4(r + k) * dv;
        // NaN compares false: it is not over, as peak_of ignores it.
        if (!lanes::any4(lanes::either4(lanes::over4(xl, uv), lanes::over4(xr, uv)))) {
          if (A > 0) {
            float* const ring = reinterpret_cast<float*>(delay + pos);
            const F4 old01 = lanes::load4(ring), old23 = lanes::load4(ring + 4);
            lanes::store4(ring, lanes::interleave_lo4(xl, xr));
            lanes::store4(ring + 4, lanes::interleave_hi4(xl, xr));
            pos = pos + 4 == delay_n ? 0 : pos + 4;
            const F4 yl = lanes::evens4(old01, old23) * gv;
            const F4 yr = lanes::odds4(old01, old23) * gv;
            lanes::store4(l + k, yl);
            lanes::store4(r + k, yr);
            if (lanes::any4(lanes::either4(lanes::over4(yl, uv), lanes::over4(yr, uv)))) {
              for (std::size_t i = k; i < k + 4; ++i) {
                l[i] = safety_curve(l[i], u, C);
                r[i] = safety_curve(r[i], u, C);
              }
            }
          } else {
            lanes::store4(l + k, xl);
            lanes::store4(r + k, xr);
          }
          lanes::store4(gains + k, gv);
          k += 4;
          continue;
        }
      }
      StereoPair x{l[k], r[k]};
      if (clip != nullptr) x = clip_pair(*clip, x, ratio);
      x.l *= D;
      x.r *= D;
      const float peak = peak_of(x);
      if (peak > u) {
        held = x;
        held_peak = peak;
        break;
      }
      if (A > 0) {
        const StereoPair old = delay[pos];
        delay[pos] = x;
        pos = pos + 1 == delay_n ? 0 : pos + 1;
        x = {safety_curve(old.l * g, u, C), safety_curve(old.r * g, u, C)};
      }
      l[k] = x.l;
      r[k] = x.r;
      gains[k] = g;
      ++k;
    }
    const std::size_t done = k - begin;
    if (done > 0 && A > 0) {
      // What step() leaves after the same pairs: one entry of gain 1 in the
      // queue, the newest index; the box of ones turned round.
      delay_pos = pos;
      counter += done;
      queue[q_head] = {counter - 1, 1.0f};
      q_len = 1;
      box_pos = (box_pos + done) % box_n;
      gain = g;
    } else if (done > 0) {
      gain = 1.0f;
    }
    return k;
  }

  // With look-ahead, a pair under the threshold moves nothing but the delay
  // once the target sits where its release step leaves it (1, or the value
  // just below 1 that the step no longer gets past) and every minimum in
  // the window and the box equals it: the target stays, the box sum gains
  // exactly 0, the applied gain stays.  The pairs leaving the delay still
  // pass the safety curve (one that came in a little over the threshold
  // need not have moved the target).
  bool settled() const noexcept {
    if (A == 0) return false;
    const float w = target;
    if (!(std::min(1.0f, 1.0f - (1.0f - w) * release) == w)) return false;
    if (!(q_len == 0 || (q_len == 1 && queue[q_head].gain == w))) return false;
    // At 1 the count of trailing ones already tells, without reading the box.
    if (w == 1.0f) return box_ones >= box_n;
    for (std::size_t i = 0; i < box_n; ++i)
      if (!(box[i] == w)) return false;
    return true;
  }

  // The pairs of a settled limiter (above) on the two phases of base-rate
  // samples held apart (the oversampled path: even, then odd), for a
  // look-ahead ring of whole samples: from sample 0 while neither phase of
  // a sample is over; returns where it stopped, leaving that sample as it
  // was.  gains[k] gets the odd phase's gain.
  [[gnu::always_inline]] std::size_t settled_phases(float* el, float* ol, float* er, float* orr, float* gains,
                                                    std::size_t n) noexcept {
    const float g = std::min(float(box_sum / double(A)), 1.0f);
    std::size_t pos = delay_pos;
    using lanes::F4;
    const F4 dv = lanes::splat4(D), uv = lanes::splat4(u), gv = lanes::splat4(g);
    auto over = [&](F4 p, F4 q, F4 r, F4 t) noexcept {
      return lanes::any4(lanes::either4(lanes::either4(lanes::over4(p, uv), lanes::over4(q, uv)),
                                        lanes::either4(lanes::over4(r, uv), lanes::over4(t, uv))));
    };
    // From this sample on, every pair leaving the ring came in during this
    // run, found not over the threshold: times a gain of at most 1 it is not
    // over it either, so the safety curve would leave it as it is.
    const std::size_t own_from = (delay_n + 1) / 2;
    std::size_t k = 0;
    while (k < n) {
      if (k + 4 <= n && pos + 8 <= delay_n) {
        F4 a = lanes::load4(el + k) * dv, b = lanes::load4(er + k) * dv;
        F4 c = lanes::load4(ol + k) * dv, d = lanes::load4(orr + k) * dv;
        if (!over(a, b, c, d)) {
          // The ring holds (left, right) pairs in time order: per base-rate
          // sample even left, even right, odd left, odd right.
          float* const ring = reinterpret_cast<float*>(delay + pos);
          F4 o0 = lanes::load4(ring), o1 = lanes::load4(ring + 4);
          F4 o2 = lanes::load4(ring + 8), o3 = lanes::load4(ring + 12);
          lanes::transpose4(a, b, c, d);
          lanes::store4(ring, a);
          lanes::store4(ring + 4, b);
          lanes::store4(ring + 8, c);
          lanes::store4(ring + 12, d);
          lanes::transpose4(o0, o1, o2, o3);
          const F4 yel = o0 * gv, yer = o1 * gv, yol = o2 * gv, yor = o3 * gv;
          lanes::store4(el + k, yel);
          lanes::store4(er + k, yer);
          lanes::store4(ol + k, yol);
          lanes::store4(orr + k, yor);
          if (k < own_from && over(yel, yer, yol, yor)) {
            for (float* y : {el, er, ol, orr})
              for (std::size_t i = k; i < k + 4; ++i) y[i] = safety_curve(y[i], u, C);
          }
          lanes::store4(gains + k, gv);
          pos = pos + 8 == delay_n ? 0 : pos + 8;
          k += 4;
          continue;
        }
      }
      const StereoPair even{el[k] * D, er[k] * D}, odd{ol[k] * D, orr[k] * D};
      if (peak_of(even) > u || peak_of(odd) > u) break;
      const StereoPair old_even = delay[pos], old_odd = delay[pos + 1];
      delay[pos] = even;
      delay[pos + 1] = odd;
      pos = pos + 2 == delay_n ? 0 : pos + 2;
      el[k] = safety_curve(old_even.l * g, u, C);
      er[k] = safety_curve(old_even.r * g, u, C);
      ol[k] = safety_curve(old_odd.l * g, u, C);
      orr[k] = safety_curve(old_odd.r * g, u, C);
      gains[k] = g;
      ++k;
    }
    if (k > 0) {
      // What step() leaves after the same pairs.
      const std::size_t done = 2 * k;
      delay_pos = pos;
      counter += done;
      queue[q_head] = {counter - 1, target};
      q_len = 1;
      box_pos = (box_pos + done) % box_n;
      box_ones = target == 1.0f ? std::min(box_ones + done, box_n) : 0;
      gain = g;
    }
    return k;
  }

  [[gnu::always_inline]] StereoPair step_driven(StereoPair x, float peak) noexcept {
    // Instant attack, exponential release toward the new target.
    const float v = peak > u ? u / peak : 1.0f;
    float w = target;
    if (w > v) {
      w = v;
    } else {
      w = std::min(v, 1.0f - (1.0f - w) * release);
      if (std::isnan(w)) w = v;
    }
    target = w;

    StereoPair y;
    if (A > 0) {
      // Window minimum over the last A targets, in amortised constant time.
      // Head plus length stays below twice the capacity, so one subtraction
      // wraps a slot (no division each sample).
      auto slot = [this](std::size_t k) noexcept { return k >= cap ? k - cap : k; };
      while (q_len > 0 && queue[slot(q_head + q_len - 1)].gain >= w) --q_len;
      queue[slot(q_head + q_len)] = {counter, w};
      ++q_len;
      while (queue[q_head].index + A <= counter) {
        q_head = q_head + 1 == cap ? 0 : q_head + 1;
        --q_len;
      }
      ++counter;
      const float lowest = queue[q_head].gain;

      // Box average of the minima: the gain ramps down over the look-ahead
      // instead of stepping.
      box_sum += double(lowest) - double(box[box_pos]);
      box[box_pos] = lowest;
      box_ones = lowest == 1.0f ? std::min(box_ones + 1, box_n) : 0;
      box_pos = box_pos + 1 == box_n ? 0 : box_pos + 1;
      const float g = std::min(float(box_sum / double(A)), 1.0f);
      gain = g;

      const StereoPair old = delay[delay_pos];
      delay[delay_pos] = x;
      delay_pos = delay_pos + 1 == delay_n ? 0 : delay_pos + 1;
      y = {old.l * g, old.r * g};
    } else {
      if (smoothed > w)
        smoothed += (w - smoothed) * fast;
      else
        smoothed = w;
      gain = smoothed;
      y = {x.l * smoothed, x.r * smoothed};
    }
    return {safety_curve(y.l, u, C), safety_curve(y.r, u, C)};
  }

  const float C, D, u, release, fast;
  const std::size_t A;
  LimiterState::Entry* const queue;
  const std::size_t cap;
  std::size_t q_head, q_len;
  std::uint64_t counter;
  float* const box;
  const std::size_t box_n;
  std::size_t box_pos;
  double box_sum;
  std::size_t box_ones;
  StereoPair* const delay;
  const std::size_t delay_n;
  std::size_t delay_pos;
  float target, smoothed, gain;
};

// settled_phases for machines with AVX2: the same operations in the same
// order, without the register copies the two-operand forms need.
KAVO_WIDE std::size_t settled_phases_wide(LimiterRun& run, float* el, float* ol, float* er, float* orr, float* gains,
                                          std::size_t n) noexcept {
  return run.settled_phases(el, ol, er, orr, gains, n);
}

}  // namespace

StereoPair limiter_process_unmetered(LimiterState& s, StereoPair x, float d, float c, float r) noexcept {
  refresh_settings(s, d, c, r);
  s.at_rest = false;
  LimiterRun run(s);
  const StereoPair y = run.step(x);
  run.store(s);
  return y;
}

StereoPair limiter_process(LimiterState& s, StereoPair x, float d, float c, float r) noexcept {
  const StereoPair y = limiter_process_unmetered(s, x, d, c, r);
  s.gr_db = gr_meter(s.gain);
  return y;
}

StereoPair limiter_passthrough(LimiterState& s, StereoPair x) noexcept {
  if (!s.at_rest) {
    s.target = 1.0f;
    s.smoothed = 1.0f;
    s.gain = 1.0f;
    s.gr_db = 0.0f;
    s.q_len = 0;
    std::fill(s.box.begin(), s.box.end(), 1.0f);
    s.box_sum = double(s.box.size());
    s.box_ones = s.box.size();
    s.at_rest = true;
  }
  if (s.lookahead == 0) return x;
  const StereoPair old = s.delay[s.delay_pos];
  s.delay[s.delay_pos] = x;
  s.delay_pos = s.delay_pos + 1 == s.delay.size() ? 0 : s.delay_pos + 1;
  return old;
}

void ClipAndLimit::run(float* l, float* r, std::size_t n, float* gains) noexcept {
  if (n == 0) return;
  if (limiter == nullptr || !lim_on) {
    for (std::size_t k = 0; k < n; ++k) {
      const StereoPair y = (*this)({l[k], r[k]});
      l[k] = y.l;
      r[k] = y.r;
      gains[k] = 1.0f;
    }
    return;
  }
  LimiterState& s = *limiter;
  refresh_settings(s, drive_db, ceiling_db, release_ms);
  s.at_rest = false;
  LimiterRun run(s);
  float ratio = clip_ratio;
  const ClipperSettings* const clip = clip_on ? &clipper : nullptr;
  for (std::size_t k = 0; k < n;) {
    StereoPair x;
    float peak = 0.0f;
    if (run.quiet()) {
      // Most of a take sits under the threshold: its pairs only pass the delay.
      k = run.quiet_run(l, r, gains, k, n, clip, ratio, x, peak);
      if (k == n) break;
    } else {
      x = {l[k], r[k]};
      if (clip != nullptr) x = clip_pair(clipper, x, ratio);
      x.l *= run.D;
      x.r *= run.D;
      peak = peak_of(x);
    }
    x = run.step_driven(x, peak);
    l[k] = x.l;
    r[k] = x.r;
    gains[k] = run.gain;
    ++k;
  }
  run.store(s);
  clip_ratio = ratio;
  if (meter_each) s.gr_db = gr_meter(s.gain);
}

std::size_t ClipAndLimit::run_quiet_phases(float* even_l, float* odd_l, float* even_r, float* odd_r, std::size_t n,
                                           float* gains) noexcept {
  if (n == 0 || limiter == nullptr || !lim_on || clip_on) return 0;
  LimiterState& s = *limiter;
  refresh_settings(s, drive_db, ceiling_db, release_ms);
  LimiterRun run(s);
  if (run.A == 0 || run.delay_n % 2 != 0 || run.delay_pos % 2 != 0 || !run.settled()) return 0;
  const std::size_t k = lanes::wide() ? settled_phases_wide(run, even_l, odd_l, even_r, odd_r, gains, n)
                                      : run.settled_phases(even_l, odd_l, even_r, odd_r, gains, n);
  if (k == 0) return 0;
  s.at_rest = false;
  run.store(s);
  if (meter_each) s.gr_db = gr_meter(s.gain);
  return k;
}

StereoPair ClipAndLimit::operator()(StereoPair x) noexcept {
  if (clip_on) x = clip_pair(clipper, x, clip_ratio);
  if (limiter == nullptr) return x;
  if (!lim_on) return limiter_passthrough(*limiter, x);
  return meter_each ? limiter_process(*limiter, x, drive_db, ceiling_db, release_ms)
                    : limiter_process_unmetered(*limiter, x, drive_db, ceiling_db, release_ms);
}

void balance_follower(BalanceState& b, std::size_t n, bool auto_center, float fs) noexcept {
  const double N = double(std::max<std::size_t>(n, 1));
  const float T = float(n) / fs;
  const float ml = float(b.sum_l / N), mr = float(b.sum_r / N);
  b.sum_l = 0.0;
  b.sum_r = 0.0;
  if (std::isfinite(ml) && std::isfinite(mr) && (ml + mr) / 2.0f > 1e-7f) {
    const float k = 1.0f - std::exp(-T / 4.0f);
    b.power_l += (ml - b.power_l) * k;
    b.power_r += (mr - b.power_r) * k;
  }
  b.balance_db = b.power_l + b.power_r > 1e-9f
                     ? std::clamp(10.0f * std::log10((b.power_l + 1e-12f) / (b.power_r + 1e-12f)), -60.0f, 60.0f)
                     : 0.0f;
  const float target = auto_center ? std::clamp(b.balance_db / 2.0f, -3.0f, 3.0f) : 0.0f;
  const float step = 2.0f * T;
  b.correction_db += std::clamp(target - b.correction_db, -step, step);
  b.gain_l = std::pow(10.0f, -b.correction_db / 20.0f);
  b.gain_r = std::pow(10.0f, b.correction_db / 20.0f);
}

}  // namespace kavo::dsp
