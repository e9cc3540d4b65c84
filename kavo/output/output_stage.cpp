#include "kavo/output/output_stage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include <emmintrin.h>

namespace kavo::output {
namespace {

inline float finite_or(float x, float fallback) noexcept { return std::isfinite(x) ? x : fallback; }

// NaN compares false, so it never raises a peak.
inline void raise(float& peak, float v) noexcept {
  const float a = std::fabs(v);
  if (a > peak) peak = a;
}

// Block-rate updates happen every this many samples at 48 kHz (scaled with
// the rate): close to a common host block, and fixed, so that the sound does
// not follow the host's block size.
constexpr double kUpdateSamplesAt48k = 256.0;

// Hosts often connect the sidechain port with nothing routed to it. Its digital silence,
// taken at its word, is a beat at -120 dB that the rider would ride the voice down to by
// its whole range. A sidechain that has stayed below -90 dBFS for the last second counts
// as absent, exactly as a port the host left unconnected.
constexpr float kSideSilence = 3.1622776e-5f;  // -90 dBFS
constexpr double kSideSilenceSeconds = 1.0;

// Back to the state of a new limiter without touching the heap.
void clear_limiter(dsp::LimiterState& s) noexcept {
  std::fill(s.delay.begin(), s.delay.end(), dsp::StereoPair{});
  s.delay_pos = 0;
  s.q_head = 0;
  s.q_len = 0;
  std::fill(s.box.begin(), s.box.end(), 1.0f);
  s.box_pos = 0;
  s.box_sum = double(s.box.size());
  s.box_ones = s.box.size();
  s.target = 1.0f;
  s.smoothed = 1.0f;
  s.gain = 1.0f;
  s.gr_db = 0.0f;
  s.at_rest = true;
}

// Both phases of each sample, even first, in one run of 2n.
void interleave(const float* even, const float* odd, float* both, std::size_t n) noexcept {
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const __m128 e = _mm_loadu_ps(even + j), o = _mm_loadu_ps(odd + j);
    _mm_storeu_ps(both + 2 * j, _mm_unpacklo_ps(e, o));
    _mm_storeu_ps(both + 2 * j + 4, _mm_unpackhi_ps(e, o));
  }
  for (; j < n; ++j) {
    both[2 * j] = even[j];
    both[2 * j + 1] = odd[j];
  }
}

void deinterleave(const float* both, float* even, float* odd, std::size_t n) noexcept {
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const __m128 a = _mm_loadu_ps(both + 2 * j), b = _mm_loadu_ps(both + 2 * j + 4);
    _mm_storeu_ps(even + j, _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
    _mm_storeu_ps(odd + j, _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
  }
  for (; j < n; ++j) {
    even[j] = both[2 * j];
    odd[j] = both[2 * j + 1];
  }
}

// Whether every sample of both arrays is a finite number.
bool all_finite(const float* l, const float* r, std::size_t n) noexcept {
  const __m128 abs_mask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  const __m128 biggest = _mm_set1_ps(std::numeric_limits<float>::max());
  __m128 bad = _mm_setzero_ps();
  std::size_t j = 0;
  // NaN fails <= as well.
  for (; j + 4 <= n; j += 4) {
    bad = _mm_or_ps(bad, _mm_cmpnle_ps(_mm_and_ps(_mm_loadu_ps(l + j), abs_mask), biggest));
    bad = _mm_or_ps(bad, _mm_cmpnle_ps(_mm_and_ps(_mm_loadu_ps(r + j), abs_mask), biggest));
  }
  bool ok = _mm_movemask_ps(bad) == 0;
  for (; j < n; ++j) ok = ok && std::isfinite(l[j]) && std::isfinite(r[j]);
  return ok;
}

// finite_or(x, 0) over an array, four at a time; `peak` rises to the largest
// magnitude written.
void write_finite(const float* in, float* out, std::size_t n, float& peak) noexcept {
  const __m128 abs_mask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  const __m128 biggest = _mm_set1_ps(std::numeric_limits<float>::max());
  __m128 m = _mm_set1_ps(peak);
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const __m128 v = _mm_loadu_ps(in + j);
    const __m128 a = _mm_and_ps(v, abs_mask);
    const __m128 finite = _mm_cmple_ps(a, biggest);
    _mm_storeu_ps(out + j, _mm_and_ps(finite, v));
    m = _mm_max_ps(_mm_and_ps(finite, a), m);
  }
  alignas(16) float v[4];
  _mm_store_ps(v, m);
  for (const float e : v) raise(peak, e);
  for (; j < n; ++j) {
    out[j] = finite_or(in[j], 0.0f);
    raise(peak, out[j]);
  }
}

// finite_or(x, 0) over an array, four at a time.
void copy_finite(const float* in, float* out, std::size_t n) noexcept {
  const __m128 abs_mask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  const __m128 biggest = _mm_set1_ps(std::numeric_limits<float>::max());
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const __m128 v = _mm_loadu_ps(in + j);
    _mm_storeu_ps(out + j, _mm_and_ps(_mm_cmple_ps(_mm_and_ps(v, abs_mask), biggest), v));
  }
  for (; j < n; ++j) out[j] = finite_or(in[j], 0.0f);
}

// raise() over an array: the largest |x| that is a number, and `peak`.
float peak_of(const float* x, std::size_t n, float peak) noexcept {
  const __m128 abs_mask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  __m128 m = _mm_set1_ps(peak);
  std::size_t j = 0;
  // max(a, m) gives m when a is NaN, as raise() keeps the peak.
  for (; j + 4 <= n; j += 4) m = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(x + j), abs_mask), m);
  alignas(16) float v[4];
  _mm_store_ps(v, m);
  for (const float e : v) raise(peak, e);
  for (; j < n; ++j) raise(peak, x[j]);
  return peak;
}

// The safety stage over an array: the curve above u when the limiter is on,
// else the clamp to +-4 (NaN passes both).
void safety_block(float* x, std::size_t n, bool lim_on, float u, float C) noexcept {
  const __m128 abs_mask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  std::size_t j = 0;
  if (lim_on) {
    const __m128 uv = _mm_set1_ps(u);
    for (; j + 4 <= n; j += 4) {
      // Mostly nothing is over: only then the curve runs, sample by sample.
      if (_mm_movemask_ps(_mm_cmpgt_ps(_mm_and_ps(_mm_loadu_ps(x + j), abs_mask), uv)) == 0) continue;
      for (std::size_t k = j; k < j + 4; ++k) x[k] = dsp::safety_curve(x[k], u, C);
    }
    for (; j < n; ++j) x[j] = dsp::safety_curve(x[j], u, C);
  } else {
    // max(lo, v) then min(hi, .) keep a NaN as std::clamp does.
    const __m128 lo = _mm_set1_ps(-4.0f), hi = _mm_set1_ps(4.0f);
    for (; j + 4 <= n; j += 4) _mm_storeu_ps(x + j, _mm_min_ps(hi, _mm_max_ps(lo, _mm_loadu_ps(x + j))));
    for (; j < n; ++j) x[j] = std::clamp(x[j], -4.0f, 4.0f);
  }
}

// Copies n samples out of a power-of-two ring from slot `from` on.
void ring_read(const float* ring, std::size_t mask, std::size_t from, float* out, std::size_t n) noexcept {
  const std::size_t first = std::min(n, mask + 1 - from);
  std::copy_n(ring + from, first, out);
  std::copy_n(ring, n - first, out + first);
}

// The dry/wet power followers of dsp::dry_wet_step_deferred over arrays of
// dry and wet pairs, both in one register (dry low, wet high), each lane
// with the same arithmetic.
// kFinite: every wet sample is a finite number (the dry ones always are),
// so no power can fail the check.
template <bool kFinite>
void track_powers(dsp::DryMatch& m, const float* dl, const float* dr, const float* wl, const float* wr,
                  std::size_t n) noexcept {
  __m128d st = _mm_set_pd(m.wet_power, m.dry_power);
  __m128d due = _mm_set_pd(m.due_wet, m.due_dry);
  bool due_set = m.ratio_due;
  const __m128d k = _mm_set1_pd(5e-5), half = _mm_set1_pd(0.5), audible = _mm_set_sd(1e-7);
  // lefts = {dry left, wet left, ..}, rights likewise.
  auto step = [&] [[gnu::always_inline]] (__m128 lefts, __m128 rights) noexcept {
    const __m128d a = _mm_cvtps_pd(lefts), b = _mm_cvtps_pd(rights);
    const __m128d pw = _mm_mul_pd(half, _mm_add_pd(_mm_mul_pd(a, a), _mm_mul_pd(b, b)));
    const __m128d moved = _mm_add_pd(st, _mm_mul_pd(_mm_sub_pd(pw, st), k));
    if constexpr (kFinite) {
      st = moved;
    } else {
      const __m128d finite = _mm_cmpeq_pd(_mm_sub_pd(pw, pw), _mm_setzero_pd());
      st = _mm_or_pd(_mm_and_pd(finite, moved), _mm_andnot_pd(finite, st));
    }
    if (_mm_comigt_sd(st, audible)) {
      due = st;
      due_set = true;
    }
  };
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const __m128 d_l = _mm_loadu_ps(dl + j), d_r = _mm_loadu_ps(dr + j);
    const __m128 w_l = _mm_loadu_ps(wl + j), w_r = _mm_loadu_ps(wr + j);
    const __m128 lo_l = _mm_unpacklo_ps(d_l, w_l), lo_r = _mm_unpacklo_ps(d_r, w_r);
    const __m128 hi_l = _mm_unpackhi_ps(d_l, w_l), hi_r = _mm_unpackhi_ps(d_r, w_r);
    step(lo_l, lo_r);
    step(_mm_movehl_ps(lo_l, lo_l), _mm_movehl_ps(lo_r, lo_r));
    step(hi_l, hi_r);
    step(_mm_movehl_ps(hi_l, hi_l), _mm_movehl_ps(hi_r, hi_r));
  }
  for (; j < n; ++j)
    step(_mm_unpacklo_ps(_mm_set_ss(dl[j]), _mm_set_ss(wl[j])), _mm_unpacklo_ps(_mm_set_ss(dr[j]), _mm_set_ss(wr[j])));
  m.dry_power = _mm_cvtsd_f64(st);
  m.wet_power = _mm_cvtsd_f64(_mm_unpackhi_pd(st, st));
  m.due_dry = _mm_cvtsd_f64(due);
  m.due_wet = _mm_cvtsd_f64(_mm_unpackhi_pd(due, due));
  m.ratio_due = due_set;
}

// wet := dry + (wet - dry) * mix, the mix per sample or (`mix` null) one for all.
void crossfade(const float* dry, float* wet, const float* mix, float mix_now, std::size_t n) noexcept {
  std::size_t j = 0;
  const __m128 mv = _mm_set1_ps(mix_now);
  for (; j + 4 <= n; j += 4) {
    const __m128 d = _mm_loadu_ps(dry + j);
    const __m128 k = mix != nullptr ? _mm_loadu_ps(mix + j) : mv;
    _mm_storeu_ps(wet + j, _mm_add_ps(d, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(wet + j), d), k)));
  }
  for (; j < n; ++j) wet[j] = dry[j] + (wet[j] - dry[j]) * (mix != nullptr ? mix[j] : mix_now);
}

// std::min(low, x) over an array (a NaN never wins).
float lowest(const float* x, std::size_t n, float low) noexcept {
  __m128 m = _mm_set1_ps(low);
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) m = _mm_min_ps(_mm_loadu_ps(x + j), m);
  alignas(16) float v[4];
  _mm_store_ps(v, m);
  for (const float e : v) low = std::min(low, e);
  for (; j < n; ++j) low = std::min(low, x[j]);
  return low;
}

}  // namespace

std::size_t output_lookahead(unsigned quality_mode, float fs) noexcept {
  if (quality_mode > 2 || !(fs > 0.0f)) return 0;
  return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(0.0015 * double(fs))));
}

std::size_t output_latency(const OutputConfig& c) noexcept {
  return c.limiter_lookahead + (c.oversampling ? dsp::kOsLatency2x : 0);
}

std::expected<OutputStage, std::string> OutputStage::create(const OutputConfig& config) {
  if (!(config.sample_rate >= 1000.0f) || !std::isfinite(config.sample_rate))
    return std::unexpected("output stage: unusable sample rate");
  auto loud = dsp::new_loudness_meter(config.sample_rate);
  if (!loud) return std::unexpected("output stage: " + loud.error());

  OutputStage st;
  st.config_ = config;
  const float fs = config.sample_rate;
  st.fs_ = fs;
  st.update_period_ =
      std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(kUpdateSamplesAt48k * double(fs) / 48000.0)));
  st.loudness_ = *loud;

  const std::size_t dry_min =
      std::max(config.max_dry_delay + 1, static_cast<std::size_t>(std::ceil(0.15 * double(fs))) + 64);
  const std::size_t dry_size = std::bit_ceil(dry_min);
  for (auto& r : st.dry_rings_) r = dsp::ZeroedVector<float>(dry_size);
  st.dry_mask_ = dry_size - 1;

  st.pocket_ = dsp::new_pocket(fs);
  st.rider_ = dsp::new_rider(fs);
  st.side_quiet_limit_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(kSideSilenceSeconds * fs)));
  st.side_quiet_ = st.side_quiet_limit_;
  dsp::new_limiter(st.limiter_2x_, 2 * config.limiter_lookahead, 2.0f * fs);
  dsp::new_limiter(st.limiter_1x_, config.limiter_lookahead, fs);
  for (auto& o : st.os_out_) o = dsp::new_oversampler2x();
  st.compare_ = dsp::new_compare(fs);
  dsp::biquad_bandpass(st.bus_presence_band_, fs, std::min(0.45f * fs, 2800.0f), 0.7f);
  return st;
}

void OutputStage::block_update(const OutputParams& p) noexcept {
  auto_loud_db_ = dsp::auto_loudness_update(auto_loud_db_, p.auto_loud, loudness_.short_term, update_period_, fs_);
  dsp::balance_follower(balance_, update_period_, p.auto_center, fs_);
  bus_carve_db_ = dsp::bus_carve_move(bus_carve_db_, dsp::bus_carve_target(p.bus_carve, p.bus_lead_pres));
  if (bus_carve_db_ < -0.05f)
    for (auto& f : bus_carve_filters_) dsp::design_bus_carve(f, fs_, bus_carve_db_);
}

void OutputStage::process(const OutputBlock& io, const OutputParams& p, OutputHooks* hooks,
                          const OutputAnalysis& an) noexcept {
  const std::size_t n = io.n;
  if (n == 0 || io.left == nullptr || io.right == nullptr) return;
  const float fs = fs_;

  // Per-block preparation.
  const float a = dsp::ramp_coeff(fs, 0.02f);
  const float out_target = dsp::db_to_gain(p.output_db);
  const float mix_target = p.bypass ? 0.0f : p.mix;
  const float pan_target = std::clamp(p.out_pan, -1.0f, 1.0f);
  const float C = dsp::db_to_gain(p.ceiling);
  const float u = 0.985f * C;
  const float bound = p.lim_on ? C : 4.0f;
  const bool oversampled = config_.oversampling && (p.clip_on || p.true_peak);
  const std::size_t dry_delay = std::min(io.dry_delay, dry_mask_);
  float auto_target = dsp::db_to_gain(auto_loud_db_);

  dsp::ClipAndLimit stage;
  stage.clipper = dsp::make_clipper(p.clip_push, p.ceiling, p.clip_soft);
  stage.clip_on = p.clip_on;
  stage.lim_on = p.lim_on;
  stage.drive_db = p.lim_drive;
  stage.ceiling_db = p.ceiling;
  stage.release_ms = p.lim_release;
  stage.limiter = oversampled ? &limiter_2x_ : &limiter_1x_;

  // A path taken up again still holds the audio it had when it was left,
  // perhaps minutes ago; it starts from silence instead of replaying that.
  if (oversampled != oversampled_last_) {
    if (oversampled) {
      for (auto& o : os_out_) o = dsp::new_oversampler2x();
      clear_limiter(limiter_2x_);
    } else {
      for (auto& r : os_bypass_rings_) r.fill(0.0f);
      os_bypass_pos_ = 0;
      clear_limiter(limiter_1x_);
    }
    oversampled_last_ = oversampled;
  }

  const float duck_target = dsp::bus_duck_target(p.bus_duck_db, p.bus_lead);
  const float duck_fall = dsp::ramp_coeff(fs, 0.01f);
  const float duck_rise = dsp::ramp_coeff(fs, 0.25f);
  const float env_rise = dsp::ramp_coeff(fs, 0.005f);
  const float env_fall = dsp::ramp_coeff(fs, 0.12f);

  // A host may connect one sidechain channel only: it then stands for both.
  const float* sc_l = io.side_left != nullptr ? io.side_left : io.side_right;
  const float* sc_r = io.side_right != nullptr ? io.side_right : io.side_left;
  const bool has_sc = sc_l != nullptr;
  if (!has_sc) side_quiet_ = side_quiet_limit_;

  const bool monitored = analysis::monitored(an.shared) && an.history != nullptr && an.cursors != nullptr;
  const bool tap_out = monitored && analysis::tapped_slot(*an.shared) == 9;
  const bool rider_on = p.rider.mode != dsp::kRiderOff;

  OutputMeters m{};
  float bus_level_max = 0.0f, bus_presence_max = 0.0f;
  // The meters want the block's largest reductions; both readings fall as
  // their ratio or gain rises, so the lowest of each is enough.
  stage.clip_ratio = 1.0f;
  stage.meter_each = false;
  float lim_gain_low = 1.0f;

  for (std::size_t start = 0; start < n;) {
    const std::size_t len = std::min({n - start, kChunk, update_period_ - since_update_});

    // The chain's result through the hooks, the pocket and the rider, each
    // stage a pass over the chunk.
    // A non-finite chain sample would poison every filter and follower below
    // for good; it is replaced by silence here.
    if (io.chain_left != nullptr)
      copy_finite(io.chain_left + start, pass_l_.data(), len);
    else
      std::fill_n(pass_l_.begin(), len, 0.0f);
    if (io.chain_right != nullptr)
      copy_finite(io.chain_right + start, pass_r_.data(), len);
    else
      std::fill_n(pass_r_.begin(), len, 0.0f);
    if (has_sc) {
      for (std::size_t j = 0; j < len; ++j) {
        const std::size_t i = start + j;
        const float sc = finite_or(0.5f * (sc_l[i] + sc_r[i]), 0.0f);
        // Each channel on its own, so a sidechain in opposite phase is not taken for silence;
        // a NaN compares false and counts as quiet.
        if (std::fabs(sc_l[i]) >= kSideSilence || std::fabs(sc_r[i]) >= kSideSilence)
          side_quiet_ = 0;
        else if (side_quiet_ < side_quiet_limit_)
          ++side_quiet_;
        const bool live = side_quiet_ < side_quiet_limit_;
        side_[j] = sc;
        side_live_[j] = live;
        side_level_[j] = live ? sc : 0.0f;
      }
    }

    if (hooks != nullptr) hooks->shape_block(start, pass_l_.data(), pass_r_.data(), len);
    if (p.pocket_on) {
      for (std::size_t j = 0; j < len; ++j) {
        const dsp::StereoPair x =
            has_sc ? dsp::pocket_step(pocket_, p.pocket, {pass_l_[j], pass_r_[j]}, side_level_[j], side_live_[j])
                   : dsp::pocket_step(pocket_, p.pocket, {pass_l_[j], pass_r_[j]}, 0.0f, false);
        pass_l_[j] = x.l;
        pass_r_[j] = x.r;
      }
    }
    if (rider_on) {
      for (std::size_t j = 0; j < len; ++j) {
        const dsp::StereoPair x =
            has_sc ? dsp::rider_step(rider_, p.rider, {pass_l_[j], pass_r_[j]}, side_level_[j], side_live_[j])
                   : dsp::rider_step(rider_, p.rider, {pass_l_[j], pass_r_[j]}, 0.0f, false);
        pass_l_[j] = x.l;
        pass_r_[j] = x.r;
        if (monitored) rider_db_[j] = rider_.published_db;
      }
    } else if (monitored) {
      std::fill_n(rider_db_.begin(), len, 0.0f);
    }
    if (hooks != nullptr)
      hooks->perform_block(start, pass_l_.data(), pass_r_.data(), has_sc ? side_.data() : nullptr, len);

    // Gain, channel balance and pan; the ramps in locals, out of the way of
    // the calls above.
    {
      float out_gain = output_gain_now_, loud = auto_loud_now_, pan = out_pan_now_;
      float ramp_l = balance_.ramp_l, ramp_r = balance_.ramp_r;
      double sum_l = balance_.sum_l, sum_r = balance_.sum_r;
      const float bal_l = balance_.gain_l, bal_r = balance_.gain_r;
      // The oversampled path's upsampler takes each sample at twice its
      // value (an exact scaling, so it may as well happen here).
      const float up = oversampled ? 2.0f : 1.0f;
      // Ramps that have arrived stay where they are (each step adds 0): the
      // gains are then the same for the whole chunk.
      const bool settled =
          out_gain == out_target && loud == auto_target && ramp_l == bal_l && ramp_r == bal_r && pan == pan_target;
      if (settled) {
        const float G = loud * out_gain;
        const bool panned = std::fabs(pan) > 1e-4f;
        const float pan_l = panned ? 1.0f - std::max(pan, 0.0f) : 1.0f;
        const float pan_r = panned ? 1.0f + std::min(pan, 0.0f) : 1.0f;
        // Both channels' sums in one register; a square that is not finite
        // adds 0, which leaves a sum of squares as it was.
        __m128d sums = _mm_set_pd(sum_r, sum_l);
        auto add_squares = [&sums](__m128 lr) noexcept {
          const __m128d v = _mm_cvtps_pd(lr);
          const __m128d sq = _mm_mul_pd(v, v);
          sums = _mm_add_pd(sums, _mm_and_pd(_mm_cmpeq_pd(_mm_sub_pd(sq, sq), _mm_setzero_pd()), sq));
        };
        const __m128 Gv = _mm_set1_ps(G), upv = _mm_set1_ps(up);
        const __m128 kl = _mm_set1_ps(ramp_l), kr = _mm_set1_ps(ramp_r);
        const __m128 pl = _mm_set1_ps(pan_l), pr = _mm_set1_ps(pan_r);
        std::size_t j = 0;
        for (; j + 4 <= len; j += 4) {
          const __m128 gl = _mm_mul_ps(Gv, _mm_loadu_ps(pass_l_.data() + j));
          const __m128 gr = _mm_mul_ps(Gv, _mm_loadu_ps(pass_r_.data() + j));
          const __m128 lo = _mm_unpacklo_ps(gl, gr), hi = _mm_unpackhi_ps(gl, gr);
          add_squares(lo);
          add_squares(_mm_movehl_ps(lo, lo));
          add_squares(hi);
          add_squares(_mm_movehl_ps(hi, hi));
          _mm_storeu_ps(pass_l_.data() + j, _mm_mul_ps(upv, _mm_mul_ps(_mm_mul_ps(gl, kl), pl)));
          _mm_storeu_ps(pass_r_.data() + j, _mm_mul_ps(upv, _mm_mul_ps(_mm_mul_ps(gr, kr), pr)));
        }
        for (; j < len; ++j) {
          const float gl = G * pass_l_[j], gr = G * pass_r_[j];
          add_squares(_mm_unpacklo_ps(_mm_set_ss(gl), _mm_set_ss(gr)));
          pass_l_[j] = up * (gl * ramp_l * pan_l);
          pass_r_[j] = up * (gr * ramp_r * pan_r);
        }
        sum_l = _mm_cvtsd_f64(sums);
        sum_r = _mm_cvtsd_f64(_mm_unpackhi_pd(sums, sums));
      }
      for (std::size_t j = 0; j < len && !settled; ++j) {
        out_gain += (out_target - out_gain) * a;
        loud += (auto_target - loud) * a;
        const float G = loud * out_gain;
        const float gl = G * pass_l_[j], gr = G * pass_r_[j];
        if (std::isfinite(gl)) sum_l += double(gl) * gl;
        if (std::isfinite(gr)) sum_r += double(gr) * gr;
        ramp_l += (bal_l - ramp_l) * a;
        ramp_r += (bal_r - ramp_r) * a;
        dsp::StereoPair x{gl * ramp_l, gr * ramp_r};

        pan += (pan_target - pan) * a;
        if (std::fabs(pan) > 1e-4f) {
          x.l *= 1.0f - std::max(pan, 0.0f);
          x.r *= 1.0f + std::min(pan, 0.0f);
        }
        pass_l_[j] = up * x.l;
        pass_r_[j] = up * x.r;
      }
      output_gain_now_ = out_gain;
      auto_loud_now_ = loud;
      out_pan_now_ = pan;
      balance_.ramp_l = ramp_l;
      balance_.ramp_r = ramp_r;
      balance_.sum_l = sum_l;
      balance_.sum_r = sum_r;
    }

    // Clipper and limiter.
    if (oversampled) {
      dsp::os_upsample2_block(os_out_[0], pass_l_.data(), even_l_.data(), odd_l_.data(), len);
      dsp::os_upsample2_block(os_out_[1], pass_r_.data(), even_r_.data(), odd_r_.data(), len);
      // A limiter at rest takes the phases as they are; from the first
      // sample over its threshold on, both phases of a sample, even first,
      // in one run.
      const std::size_t q =
          stage.run_quiet_phases(even_l_.data(), odd_l_.data(), even_r_.data(), odd_r_.data(), len, lim_gain_.data());
      if (q < len) {
        const std::size_t rest = len - q;
        interleave(even_l_.data() + q, odd_l_.data() + q, fast_l_.data(), rest);
        interleave(even_r_.data() + q, odd_r_.data() + q, fast_r_.data(), rest);
        stage.run(fast_l_.data(), fast_r_.data(), 2 * rest, fast_gain_.data());
        deinterleave(fast_l_.data(), even_l_.data() + q, odd_l_.data() + q, rest);
        deinterleave(fast_r_.data(), even_r_.data() + q, odd_r_.data() + q, rest);
        for (std::size_t j = 0; j < rest; ++j) lim_gain_[q + j] = fast_gain_[2 * j + 1];
      }
      lim_gain_low = lowest(lim_gain_.data(), len, lim_gain_low);
      dsp::os_down2_block(os_out_[0], even_l_.data(), odd_l_.data(), pass_l_.data(), len);
      dsp::os_down2_block(os_out_[1], even_r_.data(), odd_r_.data(), pass_r_.data(), len);
    } else {
      stage.run(pass_l_.data(), pass_r_.data(), len, lim_gain_.data());
      lim_gain_low = lowest(lim_gain_.data(), len, lim_gain_low);
      if (config_.oversampling) {
        // Written, then read one slot further: 16 samples of delay, the
        // oversampled path's latency.
        auto& rl = os_bypass_rings_[0];
        auto& rr = os_bypass_rings_[1];
        for (std::size_t j = 0; j < len; ++j) {
          rl[os_bypass_pos_] = pass_l_[j];
          rr[os_bypass_pos_] = pass_r_[j];
          os_bypass_pos_ = os_bypass_pos_ + 1 == rl.size() ? 0 : os_bypass_pos_ + 1;
          pass_l_[j] = rl[os_bypass_pos_];
          pass_r_[j] = rr[os_bypass_pos_];
        }
      }
    }

    // From the safety curve on.  While the editor watches, the history reads
    // the loudness and the meters after every sample, so everything runs in
    // step, sample by sample; otherwise each stage is a pass over the chunk
    // (each follows only its own input) with the block's decisions taken once.
    // The pass's moving state in locals, written back after it: the arrays
    // it writes could alias the members as far as the compiler knows.
    float mix_now = mix_now_, duck_now = bus_duck_now_, level_env = bus_level_env_, presence_env = bus_presence_env_;
    dsp::Biquad presence_band = bus_presence_band_;
    std::array<dsp::Biquad, 2> carve = bus_carve_filters_;
    dsp::DryMatch match = dry_match_;
    dsp::CompareState cmp = compare_;
    std::size_t dry_pos = dry_pos_;
    float* const dry_l = dry_rings_[0].data();
    float* const dry_r = dry_rings_[1].data();
    if (monitored) {
      auto finish = [&] [[gnu::always_inline]] (std::size_t j, dsp::StereoPair x) noexcept {
        const std::size_t i = start + j;
        x = dsp::compare_step(cmp, x, p.cmp_ref, bound);

        // Nothing that is not a number leaves the plug-in.
        x.l = finite_or(x.l, 0.0f);
        x.r = finite_or(x.r, 0.0f);
        raise(m.final_peak, x.l);
        raise(m.final_peak, x.r);

        analysis::write_output_rings(*an.shared, *an.cursors, x.l, x.r);
        analysis::history_output_sample(*an.history, *an.shared, rider_on, loudness_.short_term);
        io.left[i] = x.l;
        io.right[i] = x.r;
      };
      for (std::size_t j = 0; j < len; ++j) {
        const std::size_t i = start + j;
        mix_now += (mix_target - mix_now) * a;

        // Raw input into the dry rings, every sample, so mix and bypass changes
        // are click-free and aligned.
        dry_l[dry_pos] = finite_or(io.left[i], 0.0f);
        dry_r[dry_pos] = finite_or(io.right[i], 0.0f);
        dry_pos = (dry_pos + 1) & dry_mask_;

        dsp::StereoPair x{pass_l_[j], pass_r_[j]};

        // Safety.
        if (p.lim_on) {
          x.l = dsp::safety_curve(x.l, u, C);
          x.r = dsp::safety_curve(x.r, u, C);
        } else {
          x.l = std::clamp(x.l, -4.0f, 4.0f);
          x.r = std::clamp(x.r, -4.0f, 4.0f);
        }

        // Dry/wet against the raw input, read the engine's latency back.
        const std::size_t back = (dry_pos - 1 - dry_delay) & dry_mask_;
        const dsp::StereoPair dry{dry_l[back], dry_r[back]};
        x = dsp::dry_wet_step_deferred(match, dry, x, mix_now, p.bypass, p.lmatch);

        x = dsp::monitor_mode(x, p.out_mode);

        // Bus ducking and carving.
        if (duck_target < 0.9999f || duck_now < 0.9999f) {
          duck_now += (duck_target - duck_now) * (duck_target < duck_now ? duck_fall : duck_rise);
          x.l *= duck_now;
          x.r *= duck_now;
        }
        if (bus_carve_db_ < -0.05f) {
          x.l = dsp::biquad_tick(carve[0], x.l);
          x.r = dsp::biquad_tick(carve[1], x.r);
        }

        // Bus level followers and output peaks.
        const float mid = 0.5f * (x.l + x.r);
        if (std::isfinite(mid)) {
          const float lv = std::fabs(mid);
          level_env += (lv - level_env) * (lv > level_env ? env_rise : env_fall);
          const float pv = std::fabs(dsp::biquad_tick(presence_band, mid));
          presence_env += (pv - presence_env) * (pv > presence_env ? env_rise : env_fall);
        }
        bus_level_max = std::max(bus_level_max, level_env);
        bus_presence_max = std::max(bus_presence_max, presence_env);
        raise(m.out_peak_l, x.l);
        raise(m.out_peak_r, x.r);

        analysis::HistoryFrame& f = an.history->output;
        analysis::frame_set(f, analysis::hist::kRiderGain, rider_db_[j]);
        analysis::frame_raise(f, analysis::hist::kLimiterReduction, p.lim_on ? dsp::limiter_gr_db(lim_gain_[j]) : 0.0f);
        analysis::frame_raise(f, analysis::hist::kOutputPeak, std::max(std::fabs(x.l), std::fabs(x.r)));
        analysis::history_output_bands(*an.history, mid);
        if (tap_out)
          analysis::write_tap_rings(*an.shared, *an.cursors, an.tap_in != nullptr ? an.tap_in[i] : 0.0f, mid);
        dsp::loudness_tick(loudness_, x.l, x.r);
        finish(j, x);
      }
    } else {
      // Raw input into the dry rings, every sample, so mix and bypass changes
      // are click-free and aligned; the dry pair read the engine's latency
      // back.  Written as a run, then read as one, unless the run would reach
      // round to slots the chunk still has to read.
      if (dry_delay + len <= dry_mask_ + 1) {
        const std::size_t first = std::min(len, dry_mask_ + 1 - dry_pos);
        copy_finite(io.left + start, dry_l + dry_pos, first);
        copy_finite(io.right + start, dry_r + dry_pos, first);
        copy_finite(io.left + start + first, dry_l, len - first);
        copy_finite(io.right + start + first, dry_r, len - first);
        const std::size_t from = (dry_pos - dry_delay) & dry_mask_;
        ring_read(dry_l, dry_mask_, from, dry_l_.data(), len);
        ring_read(dry_r, dry_mask_, from, dry_r_.data(), len);
        dry_pos = (dry_pos + len) & dry_mask_;
      } else {
        for (std::size_t j = 0; j < len; ++j) {
          dry_l[dry_pos] = finite_or(io.left[start + j], 0.0f);
          dry_r[dry_pos] = finite_or(io.right[start + j], 0.0f);
          dry_pos = (dry_pos + 1) & dry_mask_;
          const std::size_t back = (dry_pos - 1 - dry_delay) & dry_mask_;
          dry_l_[j] = dry_l[back];
          dry_r_[j] = dry_r[back];
        }
      }

      // A mix at its target stays there (each step adds 0).
      const bool mix_still = mix_now == mix_target;
      if (!mix_still) {
        for (std::size_t j = 0; j < len; ++j) {
          mix_now += (mix_target - mix_now) * a;
          mix_[j] = mix_now;
        }
      }

      safety_block(pass_l_.data(), len, p.lim_on, u, C);
      safety_block(pass_r_.data(), len, p.lim_on, u, C);

      // Dry/wet.  The loudness ratio is only read with loudness matching at a
      // mix below full wet; otherwise the powers it comes from are followed
      // and the mix is a plain crossfade.
      if (p.lmatch && !(mix_still && mix_now == 1.0f)) {
        for (std::size_t j = 0; j < len; ++j) {
          const dsp::StereoPair x = dsp::dry_wet_step_deferred(match, {dry_l_[j], dry_r_[j]}, {pass_l_[j], pass_r_[j]},
                                                               mix_still ? mix_now : mix_[j], p.bypass, p.lmatch);
          pass_l_[j] = x.l;
          pass_r_[j] = x.r;
        }
      } else {
        if (!p.bypass) {
          if (all_finite(pass_l_.data(), pass_r_.data(), len))
            track_powers<true>(match, dry_l_.data(), dry_r_.data(), pass_l_.data(), pass_r_.data(), len);
          else
            track_powers<false>(match, dry_l_.data(), dry_r_.data(), pass_l_.data(), pass_r_.data(), len);
        }
        crossfade(dry_l_.data(), pass_l_.data(), mix_still ? nullptr : mix_.data(), mix_now, len);
        crossfade(dry_r_.data(), pass_r_.data(), mix_still ? nullptr : mix_.data(), mix_now, len);
      }

      if (p.out_mode != 0) {
        for (std::size_t j = 0; j < len; ++j) {
          const dsp::StereoPair x = dsp::monitor_mode({pass_l_[j], pass_r_[j]}, p.out_mode);
          pass_l_[j] = x.l;
          pass_r_[j] = x.r;
        }
      }

      // Bus ducking and carving.  A duck at rest stays at rest for the chunk.
      if (duck_target < 0.9999f || duck_now < 0.9999f) {
        for (std::size_t j = 0; j < len; ++j) {
          if (duck_target < 0.9999f || duck_now < 0.9999f) {
            duck_now += (duck_target - duck_now) * (duck_target < duck_now ? duck_fall : duck_rise);
            pass_l_[j] *= duck_now;
            pass_r_[j] *= duck_now;
          }
        }
      }
      if (bus_carve_db_ < -0.05f) {
        for (std::size_t j = 0; j < len; ++j) {
          pass_l_[j] = dsp::biquad_tick(carve[0], pass_l_[j]);
          pass_r_[j] = dsp::biquad_tick(carve[1], pass_r_[j]);
        }
      }

      // The compare gain, when it has nowhere to go (no reference, and one
      // more step would not move it) and is not applied, only follows the
      // power; that runs with the bus followers.
      const bool cmp_still = !(p.cmp_ref > 1e-9f) && cmp.gain + (1.0 - cmp.gain) * cmp.gain_coeff == cmp.gain &&
                             !(std::fabs(cmp.gain - 1.0) > 1e-4);
      // Bus level followers (level and presence in two lanes of one register).
      __m128 env = _mm_setr_ps(level_env, presence_env, 0.0f, 0.0f);
      __m128 env_max = _mm_setr_ps(bus_level_max, bus_presence_max, 0.0f, 0.0f);
      const __m128 rise = _mm_set1_ps(env_rise), fall = _mm_set1_ps(env_fall);
      double cmp_power = cmp.power;
      const double cmp_coeff = cmp.power_coeff;
      auto followers = [&]<bool kCompare>() noexcept {
        for (std::size_t j = 0; j < len; ++j) {
          const float l = pass_l_[j], r = pass_r_[j];
          const float mid = 0.5f * (l + r);
          if (std::isfinite(mid)) {
            const float pv = std::fabs(dsp::biquad_tick(presence_band, mid));
            const __m128 x = _mm_unpacklo_ps(_mm_set_ss(std::fabs(mid)), _mm_set_ss(pv));
            const __m128 rising = _mm_cmpgt_ps(x, env);
            const __m128 c = _mm_or_ps(_mm_and_ps(rising, rise), _mm_andnot_ps(rising, fall));
            env = _mm_add_ps(env, _mm_mul_ps(_mm_sub_ps(x, env), c));
          }
          env_max = _mm_max_ps(env_max, env);
          if constexpr (kCompare) {
            const double pc = 0.5 * (double(l) * l + double(r) * r);
            if (std::isfinite(pc)) cmp_power += (pc - cmp_power) * cmp_coeff;
          }
        }
      };
      if (cmp_still)
        followers.template operator()<true>();
      else
        followers.template operator()<false>();
      alignas(16) float lanes[4];
      _mm_store_ps(lanes, env);
      level_env = lanes[0];
      presence_env = lanes[1];
      _mm_store_ps(lanes, env_max);
      bus_level_max = lanes[0];
      bus_presence_max = lanes[1];
      cmp.power = cmp_power;
      m.out_peak_l = peak_of(pass_l_.data(), len, m.out_peak_l);
      m.out_peak_r = peak_of(pass_r_.data(), len, m.out_peak_r);

      dsp::loudness_block(loudness_, pass_l_.data(), pass_r_.data(), len);

      if (!cmp_still) {
        for (std::size_t j = 0; j < len; ++j) {
          const dsp::StereoPair x = dsp::compare_step(cmp, {pass_l_[j], pass_r_[j]}, p.cmp_ref, bound);
          pass_l_[j] = x.l;
          pass_r_[j] = x.r;
        }
      }
      // Nothing that is not a number leaves the plug-in.
      write_finite(pass_l_.data(), io.left + start, len, m.final_peak);
      write_finite(pass_r_.data(), io.right + start, len, m.final_peak);
    }

    mix_now_ = mix_now;
    bus_duck_now_ = duck_now;
    bus_level_env_ = level_env;
    bus_presence_env_ = presence_env;
    bus_presence_band_ = presence_band;
    bus_carve_filters_ = carve;
    dry_match_ = match;
    compare_ = cmp;
    dry_pos_ = dry_pos;

    start += len;
    since_update_ += len;
    if (since_update_ >= update_period_) {
      since_update_ = 0;
      block_update(p);
      auto_target = dsp::db_to_gain(auto_loud_db_);
    }
  }

  dsp::dry_match_settle(dry_match_);
  if (p.lim_on) {
    stage.limiter->gr_db = dsp::limiter_gr_db(stage.limiter->gain);
    m.limiter_gr = std::max(0.0f, dsp::limiter_gr_db(lim_gain_low));
  }
  if (stage.clip_ratio < 0.9999f) m.clip_gr = -20.0f * std::log10(std::max(stage.clip_ratio, 1e-9f));
  m.compare_power = static_cast<float>(compare_.power);
  m.compare_gain = static_cast<float>(compare_.gain);
  m.rider_db = rider_on ? rider_.published_db : 0.0f;
  m.bus_level = bus_level_max;
  m.bus_presence = bus_presence_max;
  m.bus_action_db = -20.0f * std::log10(std::max(bus_duck_now_, 1e-4f)) - 0.5f * bus_carve_db_;
  meters_ = m;
}

}  // namespace kavo::output
