#include "kavo/output/output_stage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "kavo/dsp/lanes.h"

namespace kavo::output {
namespace {

namespace lanes = dsp::lanes;

inline float finite_or(float x, float fallback) noexcept { return std::isfinite(x) ? x : fallback; }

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

// The curve over eight samples at a time where the processor has AVX2; the
// rest (fewer than eight) as the caller's loop takes them.  Clears `finite`
// when a sample it leaves is not a finite number.
KAVO_WIDE std::size_t safety_wide(float* x, std::size_t n, float u, float C, bool& finite) noexcept {
  const __m256 uv = _mm256_set1_ps(u);
  const __m256 largest = _mm256_set1_ps(std::numeric_limits<float>::max());
  const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
  __m256 ok = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
  std::size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    __m256 a = _mm256_and_ps(_mm256_loadu_ps(x + j), magnitude);
    // NaN compares false: it is not over, as in safety_curve.
    if (_mm256_movemask_ps(_mm256_cmp_ps(a, uv, _CMP_GT_OQ)) != 0) {
      for (std::size_t k = j; k < j + 8; ++k) x[k] = dsp::safety_curve(x[k], u, C);
      a = _mm256_and_ps(_mm256_loadu_ps(x + j), magnitude);
    }
    ok = _mm256_and_ps(ok, _mm256_cmp_ps(a, largest, _CMP_LE_OQ));
  }
  finite = finite && _mm256_movemask_ps(ok) == 0xFF;
  return j;
}

// The safety stage over an array: the curve above u when the limiter is on,
// else the clamp to +-4 (NaN passes both).  With `check`, returns whether
// every sample it leaves is a finite number (without, false).
bool safety_block(float* x, std::size_t n, bool lim_on, float u, float C, bool check) noexcept {
  if (!lim_on) {
    lanes::clamp(x, n, 4.0f);
    return check && lanes::all_finite(x, n);
  }
  bool finite = true;
  std::size_t j = lanes::wide() ? safety_wide(x, n, u, C, finite) : 0;
  const std::size_t unchecked = j;
  const lanes::F4 uv = lanes::splat4(u);
  for (; j + 4 <= n; j += 4) {
    // Mostly nothing is over: only then the curve runs, sample by sample.
    if (!lanes::any4(lanes::over4(lanes::load4(x + j), uv))) continue;
    for (std::size_t k = j; k < j + 4; ++k) x[k] = dsp::safety_curve(x[k], u, C);
  }
  for (; j < n; ++j) x[j] = dsp::safety_curve(x[j], u, C);
  return check && finite && lanes::all_finite(x + unchecked, n - unchecked);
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
struct PowerRun {
  lanes::D2 st, due;
  bool due_set;

  explicit PowerRun(const dsp::DryMatch& m) noexcept
      : st{m.dry_power, m.wet_power}, due{m.due_dry, m.due_wet}, due_set(m.ratio_due) {}

  void store(dsp::DryMatch& m) const noexcept {
    m.dry_power = st[0];
    m.wet_power = st[1];
    m.due_dry = due[0];
    m.due_wet = due[1];
    m.ratio_due = due_set;
  }

  // One sample's pair powers, {dry, wet}.
  [[gnu::always_inline]] void take(lanes::D2 pw) noexcept {
    const lanes::D2 k = {5e-5, 5e-5};
    const lanes::D2 moved = st + (pw - st) * k;
    if constexpr (kFinite) {
      st = moved;
    } else {
      st = lanes::select2(lanes::finite2(pw), moved, st);
    }
    if (st[0] > 1e-7) {
      due = st;
      due_set = true;
    }
  }

  // lefts = {dry left, wet left, ..}, rights likewise.
  [[gnu::always_inline]] void step(lanes::F4 lefts, lanes::F4 rights) noexcept {
    const lanes::D2 half = {0.5, 0.5};
    const lanes::D2 a = lanes::widen2(lefts), b = lanes::widen2(rights);
    take(half * (a * a + b * b));
  }

  // The samples from j on, four at a time, then one by one.
  [[gnu::always_inline]] void rest(const float* dl, const float* dr, const float* wl, const float* wr, std::size_t j,
                                   std::size_t n) noexcept {
    using lanes::F4;
    for (; j + 4 <= n; j += 4) {
      const F4 d_l = lanes::load4(dl + j), d_r = lanes::load4(dr + j);
      const F4 w_l = lanes::load4(wl + j), w_r = lanes::load4(wr + j);
      const F4 lo_l = lanes::interleave_lo4(d_l, w_l), lo_r = lanes::interleave_lo4(d_r, w_r);
      const F4 hi_l = lanes::interleave_hi4(d_l, w_l), hi_r = lanes::interleave_hi4(d_r, w_r);
      step(lo_l, lo_r);
      step(lanes::high_half4(lo_l), lanes::high_half4(lo_r));
      step(hi_l, hi_r);
      step(lanes::high_half4(hi_l), lanes::high_half4(hi_r));
    }
    for (; j < n; ++j) step(F4{dl[j], wl[j], 0.0f, 0.0f}, F4{dr[j], wr[j], 0.0f, 0.0f});
  }
};

template <bool kFinite>
void track_powers(dsp::DryMatch& m, const float* dl, const float* dr, const float* wl, const float* wr,
                  std::size_t n) noexcept {
  PowerRun<kFinite> run(m);
  run.rest(dl, dr, wl, wr, 0, n);
  run.store(m);
}

// The same for machines with AVX2: the powers of two samples at a time in
// one register of four doubles (the same operations per lane), which then
// enter the recursion one sample after the other.
template <bool kFinite>
KAVO_WIDE void track_powers_wide(dsp::DryMatch& m, const float* dl, const float* dr, const float* wl, const float* wr,
                                 std::size_t n) noexcept {
  PowerRun<kFinite> run(m);
  const __m256d half = _mm256_set1_pd(0.5);
  auto powers = [half](lanes::F4 lefts, lanes::F4 rights) KAVO_WIDE_STEP {
    const __m256d a = _mm256_cvtps_pd(lefts), b = _mm256_cvtps_pd(rights);
    return _mm256_mul_pd(half, _mm256_add_pd(_mm256_mul_pd(a, a), _mm256_mul_pd(b, b)));
  };
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    using lanes::F4;
    const F4 d_l = lanes::load4(dl + j), d_r = lanes::load4(dr + j);
    const F4 w_l = lanes::load4(wl + j), w_r = lanes::load4(wr + j);
    const __m256d p01 = powers(lanes::interleave_lo4(d_l, w_l), lanes::interleave_lo4(d_r, w_r));
    const __m256d p23 = powers(lanes::interleave_hi4(d_l, w_l), lanes::interleave_hi4(d_r, w_r));
    run.take(_mm256_castpd256_pd128(p01));
    run.take(_mm256_extractf128_pd(p01, 1));
    run.take(_mm256_castpd256_pd128(p23));
    run.take(_mm256_extractf128_pd(p23, 1));
  }
  run.rest(dl, dr, wl, wr, j, n);
  run.store(m);
}

template <bool kFinite>
void follow_powers(dsp::DryMatch& m, const float* dl, const float* dr, const float* wl, const float* wr,
                   std::size_t n) noexcept {
  if (lanes::wide())
    track_powers_wide<kFinite>(m, dl, dr, wl, wr, n);
  else
    track_powers<kFinite>(m, dl, dr, wl, wr, n);
}

// The sidechain mono the hooks take: half the sum, silence where that is not
// a number.
void side_mono(const float* l, const float* r, float* out, std::size_t n) noexcept {
  std::size_t j = 0;
  const lanes::F4 half = lanes::splat4(0.5f);
  for (; j + 4 <= n; j += 4) {
    const lanes::F4 m = half * (lanes::load4(l + j) + lanes::load4(r + j));
    lanes::store4(out + j, lanes::keep4(lanes::finite4(m), m));
  }
  for (; j < n; ++j) out[j] = finite_or(0.5f * (l[j] + r[j]), 0.0f);
}

// What the bus followers take of each pair that does not depend on their
// state: mid[j] = 0.5 (l + r), and, unless `power` is null, the compare's
// power 0.5 (l^2 + r^2) in double, with compare_step's arithmetic.  Returns
// whether every mid is a number.  Where the processor has AVX2, eight mids
// and their powers a round first, in bus_inputs_wide: it returns how many it
// did, a multiple of eight, and clears `all` when a mid was not a number.
KAVO_WIDE std::size_t bus_inputs_wide(const float* l, const float* r, float* mid, double* power, std::size_t n,
                                      bool& all) noexcept {
  const __m256 half = _mm256_set1_ps(0.5f);
  const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
  const __m256 largest = _mm256_set1_ps(std::numeric_limits<float>::max());
  const __m256d dhalf = _mm256_set1_pd(0.5);
  __m256 finite = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
  std::size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    const __m256 vl = _mm256_loadu_ps(l + j), vr = _mm256_loadu_ps(r + j);
    const __m256 m = _mm256_mul_ps(half, _mm256_add_ps(vl, vr));
    _mm256_storeu_ps(mid + j, m);
    finite = _mm256_and_ps(finite, _mm256_cmp_ps(_mm256_and_ps(m, magnitude), largest, _CMP_LE_OQ));
    if (power != nullptr) {
      for (std::size_t h = 0; h < 2; ++h) {
        const __m256d dl = _mm256_cvtps_pd(_mm_loadu_ps(l + j + 4 * h));
        const __m256d dr = _mm256_cvtps_pd(_mm_loadu_ps(r + j + 4 * h));
        const __m256d p = _mm256_mul_pd(dhalf, _mm256_add_pd(_mm256_mul_pd(dl, dl), _mm256_mul_pd(dr, dr)));
        _mm256_storeu_pd(power + j + 4 * h, p);
      }
    }
  }
  all = all && _mm256_movemask_ps(finite) == 0xFF;
  return j;
}

bool bus_inputs(const float* l, const float* r, float* mid, double* power, std::size_t n) noexcept {
  using lanes::F4;
  const F4 half = lanes::splat4(0.5f);
  const lanes::D2 dhalf = {0.5, 0.5};
  F4 finite = lanes::finite4(F4{});
  bool wide_all = true;
  std::size_t j = lanes::wide() ? bus_inputs_wide(l, r, mid, power, n, wide_all) : 0;
  for (; j + 4 <= n; j += 4) {
    const F4 vl = lanes::load4(l + j), vr = lanes::load4(r + j);
    const F4 m = half * (vl + vr);
    lanes::store4(mid + j, m);
    finite = _mm_and_ps(finite, lanes::finite4(m));
    if (power != nullptr) {
      const lanes::D2 l01 = lanes::widen2(vl), r01 = lanes::widen2(vr);
      const lanes::D2 l23 = lanes::widen2(lanes::high_half4(vl)), r23 = lanes::widen2(lanes::high_half4(vr));
      const lanes::D2 p01 = dhalf * (l01 * l01 + r01 * r01), p23 = dhalf * (l23 * l23 + r23 * r23);
      std::memcpy(power + j, &p01, sizeof p01);
      std::memcpy(power + j + 2, &p23, sizeof p23);
    }
  }
  bool all = wide_all && lanes::all4(finite);
  for (; j < n; ++j) {
    mid[j] = 0.5f * (l[j] + r[j]);
    all = all && std::isfinite(mid[j]);
    if (power != nullptr) power[j] = 0.5 * (double(l[j]) * l[j] + double(r[j]) * r[j]);
  }
  return all;
}

// The bus followers' recursions over a chunk, in their own copy of the
// state.  kFinite: every mid (and so every pair power) is a number, and
// `mid` and `pair_power` hold them.
struct BusRun {
  const float* l;
  const float* r;
  const float* mid;
  const double* pair_power;
  dsp::Biquad band;
  float level_env, presence_env, level_max, presence_max, rise, fall;
  double power, coeff;
};

template <bool kFinite, bool kCompare>
[[gnu::always_inline]] inline void follow_bus_body(BusRun& s, std::size_t n) noexcept {
  dsp::Biquad band = s.band;
  // Level and presence in two lanes of one register.
  lanes::F4 env = {s.level_env, s.presence_env, 0.0f, 0.0f};
  lanes::F4 env_max = {s.level_max, s.presence_max, 0.0f, 0.0f};
  // The coefficient is fall, with the bits where rise differs flipped where
  // the input is above the envelope: rise or fall exactly, in two operations.
  const lanes::F4 fall = lanes::splat4(s.fall), flip = _mm_xor_ps(lanes::splat4(s.rise), fall);
  double power = s.power;
  const double coeff = s.coeff;
  for (std::size_t j = 0; j < n; ++j) {
    const float mid = kFinite ? s.mid[j] : 0.5f * (s.l[j] + s.r[j]);
    if (kFinite || std::isfinite(mid)) {
      const float pv = std::fabs(dsp::biquad_tick(band, mid));
      const lanes::F4 x = {std::fabs(mid), pv, 0.0f, 0.0f};
      env += (x - env) * lanes::F4(_mm_xor_ps(fall, _mm_and_ps(lanes::greater4(x, env), flip)));
    }
    env_max = lanes::max4(env_max, env);
    if constexpr (kCompare && kFinite) {
      power += (s.pair_power[j] - power) * coeff;
    } else if constexpr (kCompare) {
      const float l = s.l[j], r = s.r[j];
      const double pc = 0.5 * (double(l) * l + double(r) * r);
      if (std::isfinite(pc)) power += (pc - power) * coeff;
    }
  }
  s.band = band;
  s.level_env = env[0];
  s.presence_env = env[1];
  s.level_max = env_max[0];
  s.presence_max = env_max[1];
  s.power = power;
}

// The same for machines with AVX2: the same operations in the same order (no
// fused multiply-add), without the register copies the two-operand forms need.
template <bool kFinite, bool kCompare>
KAVO_WIDE void follow_bus_wide(BusRun& s, std::size_t n) noexcept {
  follow_bus_body<kFinite, kCompare>(s, n);
}

// The crossfade below eight samples a round where the processor has AVX2;
// returns how many it did.
KAVO_WIDE std::size_t crossfade_wide(const float* dry, float* wet, const float* mix, float mix_now,
                                     std::size_t n) noexcept {
  const __m256 mv = _mm256_set1_ps(mix_now);
  std::size_t j = 0;
  for (; j + 8 <= n; j += 8) {
    const __m256 d = _mm256_loadu_ps(dry + j);
    const __m256 k = mix != nullptr ? _mm256_loadu_ps(mix + j) : mv;
    _mm256_storeu_ps(wet + j, _mm256_add_ps(d, _mm256_mul_ps(_mm256_sub_ps(_mm256_loadu_ps(wet + j), d), k)));
  }
  return j;
}

// wet := dry + (wet - dry) * mix, the mix per sample or (`mix` null) one for all.
void crossfade(const float* dry, float* wet, const float* mix, float mix_now, std::size_t n) noexcept {
  std::size_t j = lanes::wide() ? crossfade_wide(dry, wet, mix, mix_now, n) : 0;
  const lanes::F4 mv = lanes::splat4(mix_now);
  for (; j + 4 <= n; j += 4) {
    const lanes::F4 d = lanes::load4(dry + j);
    const lanes::F4 k = mix != nullptr ? lanes::load4(mix + j) : mv;
    lanes::store4(wet + j, d + (lanes::load4(wet + j) - d) * k);
  }
  for (; j < n; ++j) wet[j] = dry[j] + (wet[j] - dry[j]) * (mix != nullptr ? mix[j] : mix_now);
}

// The settled gains of OutputStage::chunk_gains over runs of four samples
// where the processor has AVX2: the squares of two samples' pairs in one
// register of four doubles, added to `sums` (left, right) one sample after
// the other as the plain loop adds them.  Returns how many samples it did.
KAVO_WIDE std::size_t settled_gains_wide(float* l, float* r, std::size_t n, float G, float up, float kl, float kr,
                                         float pl, float pr, lanes::D2& sums) noexcept {
  const __m128 Gv = _mm_set1_ps(G), upv = _mm_set1_ps(up);
  const __m128 klv = _mm_set1_ps(kl), krv = _mm_set1_ps(kr), plv = _mm_set1_ps(pl), prv = _mm_set1_ps(pr);
  __m128d acc = sums;
  // A square that is not finite adds 0, which leaves a sum of squares as it was.
  auto add_squares = [&acc](__m128 lr) KAVO_WIDE_STEP {
    const __m256d v = _mm256_cvtps_pd(lr);
    const __m256d sq = _mm256_mul_pd(v, v);
    const __m256d kept = _mm256_and_pd(_mm256_cmp_pd(_mm256_sub_pd(sq, sq), _mm256_setzero_pd(), _CMP_EQ_OQ), sq);
    acc = _mm_add_pd(acc, _mm256_castpd256_pd128(kept));
    acc = _mm_add_pd(acc, _mm256_extractf128_pd(kept, 1));
  };
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    const __m128 gl = _mm_mul_ps(Gv, _mm_loadu_ps(l + j));
    const __m128 gr = _mm_mul_ps(Gv, _mm_loadu_ps(r + j));
    add_squares(_mm_unpacklo_ps(gl, gr));
    add_squares(_mm_unpackhi_ps(gl, gr));
    _mm_storeu_ps(l + j, _mm_mul_ps(upv, _mm_mul_ps(_mm_mul_ps(gl, klv), plv)));
    _mm_storeu_ps(r + j, _mm_mul_ps(upv, _mm_mul_ps(_mm_mul_ps(gr, krv), prv)));
  }
  sums = acc;
  return j;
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

// This block's decisions, and what its chunks gather for the meters.
struct OutputStage::Block {
  const OutputParams& p;
  float a = 0.0f, out_target = 1.0f, mix_target = 1.0f, pan_target = 0.0f;
  float C = 1.0f, u = 1.0f, bound = 4.0f;
  bool oversampled = false;
  std::size_t dry_delay = 0;
  float auto_target = 1.0f;
  dsp::ClipAndLimit stage{};
  float duck_target = 1.0f, duck_fall = 0.0f, duck_rise = 0.0f, env_rise = 0.0f, env_fall = 0.0f;
  // A host may connect one sidechain channel only: it then stands for both.
  const float* sc_l = nullptr;
  const float* sc_r = nullptr;
  bool has_sc = false;
  bool monitored = false, tap_out = false, rider_on = false;
  OutputMeters m{};
  float bus_level_max = 0.0f, bus_presence_max = 0.0f;
  float lim_gain_low = 1.0f;
};

void OutputStage::process(const OutputBlock& io, const OutputParams& p, OutputHooks* hooks,
                          const OutputAnalysis& an) noexcept {
  const std::size_t n = io.n;
  if (n == 0 || io.left == nullptr || io.right == nullptr) return;
  Block b{p};
  begin_block(b, io, an);
  for (std::size_t start = 0; start < n;) {
    const std::size_t len = std::min({n - start, kChunk, update_period_ - since_update_});
    chunk_in(b, io, hooks, start, len);
    chunk_gains(b, len);
    chunk_limit(b, len);
    chunk_out(b, io, start, len);
    if (b.monitored) chunk_watch(b, io, an, start, len);

    start += len;
    since_update_ += len;
    if (since_update_ >= update_period_) {
      since_update_ = 0;
      block_update(p);
      b.auto_target = dsp::db_to_gain(auto_loud_db_);
    }
  }
  end_block(b);
}

void OutputStage::begin_block(Block& b, const OutputBlock& io, const OutputAnalysis& an) noexcept {
  const OutputParams& p = b.p;
  const float fs = fs_;
  b.a = dsp::ramp_coeff(fs, 0.02f);
  b.out_target = dsp::db_to_gain(p.output_db);
  b.mix_target = p.bypass ? 0.0f : p.mix;
  b.pan_target = std::clamp(p.out_pan, -1.0f, 1.0f);
  b.C = dsp::db_to_gain(p.ceiling);
  b.u = 0.985f * b.C;
  b.bound = p.lim_on ? b.C : 4.0f;
  b.oversampled = config_.oversampling && (p.clip_on || p.true_peak);
  b.dry_delay = std::min(io.dry_delay, dry_mask_);
  b.auto_target = dsp::db_to_gain(auto_loud_db_);

  dsp::ClipAndLimit& stage = b.stage;
  stage.clipper = dsp::make_clipper(p.clip_push, p.ceiling, p.clip_soft);
  stage.clip_on = p.clip_on;
  stage.lim_on = p.lim_on;
  stage.drive_db = p.lim_drive;
  stage.ceiling_db = p.ceiling;
  stage.release_ms = p.lim_release;
  stage.limiter = b.oversampled ? &limiter_2x_ : &limiter_1x_;
  // The meters want the block's largest reductions; both readings fall as
  // their ratio or gain rises, so the lowest of each is enough.
  stage.clip_ratio = 1.0f;
  stage.meter_each = false;

  // A path taken up again still holds the audio it had when it was left,
  // perhaps minutes ago; it starts from silence instead of replaying that.
  if (b.oversampled != oversampled_last_) {
    if (b.oversampled) {
      for (auto& o : os_out_) o = dsp::new_oversampler2x();
      clear_limiter(limiter_2x_);
    } else {
      for (auto& r : os_bypass_rings_) r.fill(0.0f);
      os_bypass_pos_ = 0;
      clear_limiter(limiter_1x_);
    }
    oversampled_last_ = b.oversampled;
  }

  b.duck_target = dsp::bus_duck_target(p.bus_duck_db, p.bus_lead);
  b.duck_fall = dsp::ramp_coeff(fs, 0.01f);
  b.duck_rise = dsp::ramp_coeff(fs, 0.25f);
  b.env_rise = dsp::ramp_coeff(fs, 0.005f);
  b.env_fall = dsp::ramp_coeff(fs, 0.12f);

  b.sc_l = io.side_left != nullptr ? io.side_left : io.side_right;
  b.sc_r = io.side_right != nullptr ? io.side_right : io.side_left;
  b.has_sc = b.sc_l != nullptr;
  if (!b.has_sc) side_quiet_ = side_quiet_limit_;

  b.monitored = analysis::monitored(an.shared) && an.history != nullptr && an.cursors != nullptr;
  b.tap_out = b.monitored && analysis::tapped_slot(*an.shared) == 9;
  b.rider_on = p.rider.mode != dsp::kRiderOff;
}

void OutputStage::end_block(Block& b) noexcept {
  OutputMeters& m = b.m;
  dsp::dry_match_settle(dry_match_);
  if (b.p.lim_on) {
    b.stage.limiter->gr_db = dsp::limiter_gr_db(b.stage.limiter->gain);
    m.limiter_gr = std::max(0.0f, dsp::limiter_gr_db(b.lim_gain_low));
  }
  if (b.stage.clip_ratio < 0.9999f) m.clip_gr = -20.0f * std::log10(std::max(b.stage.clip_ratio, 1e-9f));
  m.compare_power = static_cast<float>(compare_.power);
  m.compare_gain = static_cast<float>(compare_.gain);
  m.rider_db = b.rider_on ? rider_.published_db : 0.0f;
  m.bus_level = b.bus_level_max;
  m.bus_presence = b.bus_presence_max;
  m.bus_action_db = -20.0f * std::log10(std::max(bus_duck_now_, 1e-4f)) - 0.5f * bus_carve_db_;
  meters_ = m;
}

// The quiet count after `len` more sidechain samples, as the per-sample rule
// of chunk_in leaves it: reset at every sample heard, else one more up to the
// limit.  Only the last sample heard matters, so the chunk is searched from
// its end, four samples at a time.
void OutputStage::follow_side_quiet(const float* l, const float* r, std::size_t len) noexcept {
  // A NaN compares false and counts as quiet, as in the per-sample rule.
  auto heard = [](float x) noexcept { return std::fabs(x) >= kSideSilence; };
  const lanes::F4 t = lanes::splat4(kSideSilence);
  std::size_t j = len;
  for (; j % 4 != 0; --j)
    if (heard(l[j - 1]) || heard(r[j - 1])) {
      side_quiet_ = std::min(len - j, side_quiet_limit_);
      return;
    }
  for (; j >= 4; j -= 4) {
    const lanes::F4 loud = lanes::either4(_mm_cmpge_ps(lanes::abs4(lanes::load4(l + j - 4)), t),
                                          _mm_cmpge_ps(lanes::abs4(lanes::load4(r + j - 4)), t));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_ps(loud));
    if (mask != 0) {
      const std::size_t last = j - 4 + static_cast<std::size_t>(std::bit_width(mask)) - 1;
      side_quiet_ = std::min(len - 1 - last, side_quiet_limit_);
      return;
    }
  }
  side_quiet_ = std::min(side_quiet_ + len, side_quiet_limit_);
}

// The chain's result through the hooks, the pocket and the rider, each
// stage a pass over the chunk.
void OutputStage::chunk_in(Block& b, const OutputBlock& io, OutputHooks* hooks, std::size_t start,
                           std::size_t len) noexcept {
  const OutputParams& p = b.p;
  const bool has_sc = b.has_sc;
  // A non-finite chain sample would poison every filter and follower below
  // for good; it is replaced by silence here.
  if (io.chain_left != nullptr)
    lanes::copy_finite(io.chain_left + start, pass_l_.data(), len);
  else
    std::fill_n(pass_l_.begin(), len, 0.0f);
  if (io.chain_right != nullptr)
    lanes::copy_finite(io.chain_right + start, pass_r_.data(), len);
  else
    std::fill_n(pass_r_.begin(), len, 0.0f);
  if (has_sc && !p.pocket_on && !b.rider_on) {
    // Nothing here reads whether the sidechain is live sample by sample: the
    // quiet count moves once for the chunk, and only the hooks take the mono.
    follow_side_quiet(b.sc_l + start, b.sc_r + start, len);
    if (hooks != nullptr) side_mono(b.sc_l + start, b.sc_r + start, side_.data(), len);
  } else if (has_sc) {
    for (std::size_t j = 0; j < len; ++j) {
      const std::size_t i = start + j;
      const float sc = finite_or(0.5f * (b.sc_l[i] + b.sc_r[i]), 0.0f);
      // Each channel on its own, so a sidechain in opposite phase is not taken for silence;
      // a NaN compares false and counts as quiet.
      if (std::fabs(b.sc_l[i]) >= kSideSilence || std::fabs(b.sc_r[i]) >= kSideSilence)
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
  if (b.rider_on) {
    for (std::size_t j = 0; j < len; ++j) {
      const dsp::StereoPair x =
          has_sc ? dsp::rider_step(rider_, p.rider, {pass_l_[j], pass_r_[j]}, side_level_[j], side_live_[j])
                 : dsp::rider_step(rider_, p.rider, {pass_l_[j], pass_r_[j]}, 0.0f, false);
      pass_l_[j] = x.l;
      pass_r_[j] = x.r;
      if (b.monitored) rider_db_[j] = rider_.published_db;
    }
  } else if (b.monitored) {
    std::fill_n(rider_db_.begin(), len, 0.0f);
  }
  if (hooks != nullptr)
    hooks->perform_block(start, pass_l_.data(), pass_r_.data(), has_sc ? side_.data() : nullptr, len);
}

// Gain, channel balance and pan; the ramps in locals, out of the way of the
// calls before.
void OutputStage::chunk_gains(Block& b, std::size_t len) noexcept {
  const float a = b.a, out_target = b.out_target, auto_target = b.auto_target, pan_target = b.pan_target;
  float out_gain = output_gain_now_, loud = auto_loud_now_, pan = out_pan_now_;
  float ramp_l = balance_.ramp_l, ramp_r = balance_.ramp_r;
  double sum_l = balance_.sum_l, sum_r = balance_.sum_r;
  const float bal_l = balance_.gain_l, bal_r = balance_.gain_r;
  // The oversampled path's upsampler takes each sample at twice its
  // value (an exact scaling, so it may as well happen here).
  const float up = b.oversampled ? 2.0f : 1.0f;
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
    lanes::D2 sums = {sum_l, sum_r};
    auto add_squares = [&sums](lanes::F4 lr) noexcept {
      const lanes::D2 v = lanes::widen2(lr);
      const lanes::D2 sq = v * v;
      sums += lanes::keep2(lanes::finite2(sq), sq);
    };
    const lanes::F4 Gv = lanes::splat4(G), upv = lanes::splat4(up);
    const lanes::F4 kl = lanes::splat4(ramp_l), kr = lanes::splat4(ramp_r);
    const lanes::F4 pl = lanes::splat4(pan_l), pr = lanes::splat4(pan_r);
    std::size_t j = lanes::wide() ? settled_gains_wide(pass_l_.data(), pass_r_.data(), len, G, up, ramp_l, ramp_r,
                                                       pan_l, pan_r, sums)
                                  : 0;
    for (; j + 4 <= len; j += 4) {
      const lanes::F4 gl = Gv * lanes::load4(pass_l_.data() + j);
      const lanes::F4 gr = Gv * lanes::load4(pass_r_.data() + j);
      const lanes::F4 lo = lanes::interleave_lo4(gl, gr), hi = lanes::interleave_hi4(gl, gr);
      add_squares(lo);
      add_squares(lanes::high_half4(lo));
      add_squares(hi);
      add_squares(lanes::high_half4(hi));
      lanes::store4(pass_l_.data() + j, upv * (gl * kl * pl));
      lanes::store4(pass_r_.data() + j, upv * (gr * kr * pr));
    }
    for (; j < len; ++j) {
      const float gl = G * pass_l_[j], gr = G * pass_r_[j];
      add_squares(lanes::F4{gl, gr, 0.0f, 0.0f});
      pass_l_[j] = up * (gl * ramp_l * pan_l);
      pass_r_[j] = up * (gr * ramp_r * pan_r);
    }
    sum_l = sums[0];
    sum_r = sums[1];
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

// The clipper and the limiter, at twice the rate where the block asks for it.
void OutputStage::chunk_limit(Block& b, std::size_t len) noexcept {
  if (b.oversampled) {
    dsp::os_upsample2_block(os_out_[0], pass_l_.data(), even_l_.data(), odd_l_.data(), len);
    dsp::os_upsample2_block(os_out_[1], pass_r_.data(), even_r_.data(), odd_r_.data(), len);
    // A limiter at rest takes the phases as they are; from the first
    // sample over its threshold on, both phases of a sample, even first,
    // in one run.
    const std::size_t q =
        b.stage.run_quiet_phases(even_l_.data(), odd_l_.data(), even_r_.data(), odd_r_.data(), len, lim_gain_.data());
    if (q < len) {
      const std::size_t rest = len - q;
      lanes::interleave(even_l_.data() + q, odd_l_.data() + q, fast_l_.data(), rest);
      lanes::interleave(even_r_.data() + q, odd_r_.data() + q, fast_r_.data(), rest);
      b.stage.run(fast_l_.data(), fast_r_.data(), 2 * rest, fast_gain_.data());
      lanes::deinterleave(fast_l_.data(), even_l_.data() + q, odd_l_.data() + q, rest);
      lanes::deinterleave(fast_r_.data(), even_r_.data() + q, odd_r_.data() + q, rest);
      for (std::size_t j = 0; j < rest; ++j) lim_gain_[q + j] = fast_gain_[2 * j + 1];
    }
    b.lim_gain_low = lanes::lowest(lim_gain_.data(), len, b.lim_gain_low);
    dsp::os_down2_block(os_out_[0], even_l_.data(), odd_l_.data(), pass_l_.data(), len);
    dsp::os_down2_block(os_out_[1], even_r_.data(), odd_r_.data(), pass_r_.data(), len);
  } else {
    b.stage.run(pass_l_.data(), pass_r_.data(), len, lim_gain_.data());
    b.lim_gain_low = lanes::lowest(lim_gain_.data(), len, b.lim_gain_low);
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
}

// From the safety curve on, each stage a pass over the chunk (each follows
// only its own input) with the block's decisions taken once.  The moving
// state in locals, written back after it: the arrays the passes write could
// alias the members as far as the compiler knows.
void OutputStage::chunk_out(Block& b, const OutputBlock& io, std::size_t start, std::size_t len) noexcept {
  const OutputParams& p = b.p;
  float mix_now = mix_now_, duck_now = bus_duck_now_;
  dsp::DryMatch match = dry_match_;
  dsp::CompareState cmp = compare_;
  std::size_t dry_pos = dry_pos_;
  std::array<dsp::Biquad, 2> carve = bus_carve_filters_;
  float* const dry_l = dry_rings_[0].data();
  float* const dry_r = dry_rings_[1].data();

  // Raw input into the dry rings, every sample, so mix and bypass changes
  // are click-free and aligned; the dry pair read the engine's latency
  // back.  Written as a run, then read as one, unless the run would reach
  // round to slots the chunk still has to read.
  if (b.dry_delay + len <= dry_mask_ + 1) {
    const std::size_t first = std::min(len, dry_mask_ + 1 - dry_pos);
    lanes::copy_finite(io.left + start, dry_l + dry_pos, first);
    lanes::copy_finite(io.right + start, dry_r + dry_pos, first);
    lanes::copy_finite(io.left + start + first, dry_l, len - first);
    lanes::copy_finite(io.right + start + first, dry_r, len - first);
    const std::size_t from = (dry_pos - b.dry_delay) & dry_mask_;
    ring_read(dry_l, dry_mask_, from, dry_l_.data(), len);
    ring_read(dry_r, dry_mask_, from, dry_r_.data(), len);
    dry_pos = (dry_pos + len) & dry_mask_;
  } else {
    for (std::size_t j = 0; j < len; ++j) {
      dry_l[dry_pos] = finite_or(io.left[start + j], 0.0f);
      dry_r[dry_pos] = finite_or(io.right[start + j], 0.0f);
      dry_pos = (dry_pos + 1) & dry_mask_;
      const std::size_t back = (dry_pos - 1 - b.dry_delay) & dry_mask_;
      dry_l_[j] = dry_l[back];
      dry_r_[j] = dry_r[back];
    }
  }

  // A mix at its target stays there (each step adds 0).
  const bool mix_still = mix_now == b.mix_target;
  if (!mix_still) {
    for (std::size_t j = 0; j < len; ++j) {
      mix_now += (b.mix_target - mix_now) * b.a;
      mix_[j] = mix_now;
    }
  }

  // Dry/wet.  The loudness ratio is only read with loudness matching at a
  // mix below full wet; otherwise the powers it comes from are followed
  // and the mix is a plain crossfade.  Whether the wet pair is all numbers
  // comes with the safety stage's pass over it.
  const bool read_ratio = p.lmatch && !(mix_still && mix_now == 1.0f);
  const bool follow = !read_ratio && !p.bypass;
  const bool finite_l = safety_block(pass_l_.data(), len, p.lim_on, b.u, b.C, follow);
  const bool finite_r = safety_block(pass_r_.data(), len, p.lim_on, b.u, b.C, follow && finite_l);

  if (read_ratio) {
    for (std::size_t j = 0; j < len; ++j) {
      const dsp::StereoPair x = dsp::dry_wet_step_deferred(match, {dry_l_[j], dry_r_[j]}, {pass_l_[j], pass_r_[j]},
                                                           mix_still ? mix_now : mix_[j], p.bypass, p.lmatch);
      pass_l_[j] = x.l;
      pass_r_[j] = x.r;
    }
  } else {
    if (follow) {
      if (finite_l && finite_r)
        follow_powers<true>(match, dry_l_.data(), dry_r_.data(), pass_l_.data(), pass_r_.data(), len);
      else
        follow_powers<false>(match, dry_l_.data(), dry_r_.data(), pass_l_.data(), pass_r_.data(), len);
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
  if (b.duck_target < 0.9999f || duck_now < 0.9999f) {
    for (std::size_t j = 0; j < len; ++j) {
      if (b.duck_target < 0.9999f || duck_now < 0.9999f) {
        duck_now += (b.duck_target - duck_now) * (b.duck_target < duck_now ? b.duck_fall : b.duck_rise);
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

  const bool cmp_still = follow_bus(b, cmp, len);
  b.m.out_peak_l = lanes::block_peak(pass_l_.data(), len, b.m.out_peak_l);
  b.m.out_peak_r = lanes::block_peak(pass_r_.data(), len, b.m.out_peak_r);

  // While the editor watches, the history takes the loudness sample by
  // sample, with the pair as it is here (chunk_watch).
  if (b.monitored) {
    std::copy_n(pass_l_.begin(), len, watch_l_.begin());
    std::copy_n(pass_r_.begin(), len, watch_r_.begin());
  } else {
    dsp::loudness_block(loudness_, pass_l_.data(), pass_r_.data(), len);
  }

  if (!cmp_still) {
    for (std::size_t j = 0; j < len; ++j) {
      const dsp::StereoPair x = dsp::compare_step(cmp, {pass_l_[j], pass_r_[j]}, p.cmp_ref, b.bound);
      pass_l_[j] = x.l;
      pass_r_[j] = x.r;
    }
  }
  // Nothing that is not a number leaves the plug-in.
  b.m.final_peak = lanes::copy_finite_peak(pass_l_.data(), io.left + start, len, b.m.final_peak);
  b.m.final_peak = lanes::copy_finite_peak(pass_r_.data(), io.right + start, len, b.m.final_peak);

  mix_now_ = mix_now;
  bus_duck_now_ = duck_now;
  bus_carve_filters_ = carve;
  dry_match_ = match;
  compare_ = cmp;
  dry_pos_ = dry_pos;
}

// The bus level followers; returns whether the compare gain has nowhere to
// go (no reference, and one more step would not move it) and is not applied:
// it then only follows the power, here.
bool OutputStage::follow_bus(Block& b, dsp::CompareState& cmp, std::size_t len) noexcept {
  const bool cmp_still = !(b.p.cmp_ref > 1e-9f) && cmp.gain + (1.0 - cmp.gain) * cmp.gain_coeff == cmp.gain &&
                         !(std::fabs(cmp.gain - 1.0) > 1e-4);
  BusRun run{pass_l_.data(), pass_r_.data(),    mid_.data(),     pair_power_.data(), bus_presence_band_,
             bus_level_env_, bus_presence_env_, b.bus_level_max, b.bus_presence_max, b.env_rise,
             b.env_fall,     cmp.power,         cmp.power_coeff};
  // A mid that is a number means both its channels are, and then so is the
  // compare's power of the pair: a chunk of such samples skips both checks,
  // and the work that does not feed back is done first, four at a time.
  const bool finite = bus_inputs(run.l, run.r, mid_.data(), cmp_still ? pair_power_.data() : nullptr, len);
  const bool wide = lanes::wide();
  auto follow = [&]<bool kFinite, bool kCompare>() noexcept {
    if (wide)
      follow_bus_wide<kFinite, kCompare>(run, len);
    else
      follow_bus_body<kFinite, kCompare>(run, len);
  };
  if (finite && cmp_still)
    follow.template operator()<true, true>();
  else if (finite)
    follow.template operator()<true, false>();
  else if (cmp_still)
    follow.template operator()<false, true>();
  else
    follow.template operator()<false, false>();
  bus_presence_band_ = run.band;
  bus_level_env_ = run.level_env;
  bus_presence_env_ = run.presence_env;
  b.bus_level_max = run.level_max;
  b.bus_presence_max = run.presence_max;
  cmp.power = run.power;
  return cmp_still;
}

// While the editor watches: the history, rings and loudness sample by
// sample, each sample's reading after its own.
void OutputStage::chunk_watch(Block& b, const OutputBlock& io, const OutputAnalysis& an, std::size_t start,
                              std::size_t len) noexcept {
  for (std::size_t j = 0; j < len; ++j) {
    const std::size_t i = start + j;
    const float l = watch_l_[j], r = watch_r_[j];
    const float mid = 0.5f * (l + r);
    analysis::HistoryFrame& f = an.history->output;
    analysis::frame_set(f, analysis::hist::kRiderGain, rider_db_[j]);
    analysis::frame_raise(f, analysis::hist::kLimiterReduction, b.p.lim_on ? dsp::limiter_gr_db(lim_gain_[j]) : 0.0f);
    analysis::frame_raise(f, analysis::hist::kOutputPeak, std::max(std::fabs(l), std::fabs(r)));
    analysis::history_output_bands(*an.history, mid);
    if (b.tap_out) analysis::write_tap_rings(*an.shared, *an.cursors, an.tap_in != nullptr ? an.tap_in[i] : 0.0f, mid);
    dsp::loudness_tick(loudness_, l, r);
    analysis::write_output_rings(*an.shared, *an.cursors, io.left[i], io.right[i]);
    analysis::history_output_sample(*an.history, *an.shared, b.rider_on, loudness_.short_term);
  }
}

}  // namespace kavo::output
