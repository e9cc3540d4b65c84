#include "kavo/sections/dynamics/dynamics_section.h"

#include "kavo/dsp/lanes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kavo::sections::dynamics {
namespace {

float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

// A reduction that is not a number counts as none.
float meter_max(float a, float b) noexcept {
  if (!(a == a)) return b;
  return b > a ? b : a;
}

dsp::CompParams comp1_params(const settings::DynamicsSettings& s) noexcept {
  return {s.comp_thresh, s.comp_ratio, s.comp_attack, s.comp_release, s.comp_makeup, s.comp_knee};
}

dsp::CompParams comp2_params(const settings::DynamicsSettings& s) noexcept {
  return {s.comp2_thresh, s.comp2_ratio, s.comp2_attack, s.comp2_release, s.comp2_makeup, s.comp2_knee};
}

unsigned kind_of(settings::Index k) noexcept {
  return k < dsp::kCompKindCount ? static_cast<unsigned>(k) : unsigned{dsp::kCompVca};
}

SplitDeesser new_split(float fs) noexcept {
  SplitDeesser ds;
  ds.sample_rate = fs;
  ds.env_attack = std::exp(-1.0f / (fs * 0.0003f));
  ds.env_release = std::exp(-1.0f / (fs * 0.04f));
  for (SplitBand& b : ds.bands) {
    dsp::one_pole_coeff(b.ca, fs, 5000.0f);
    dsp::one_pole_coeff(b.cb, fs, 6500.0f);
  }
  return ds;
}

float smart_deess(dsp::DeesserBank& bank, float x, float freq, float a) noexcept {
  const float offset = -4.0f - 16.0f * a;
  const float slope = 0.5f + 0.4f * a;
  const float ceiling = 3.0f + 15.0f * a;
  if (a != bank.ratio_amount) {
    bank.ratio_amount = a;
    bank.ratio_start = std::pow(10.0f, offset / 20.0f);
    bank.ratio_full = std::pow(10.0f, (offset + ceiling / slope) / 20.0f);
  }
  dsp::tune_deesser_bands(bank, freq);

  bank.lp += (x - bank.lp) * bank.lp_coeff;
  const float alp = std::fabs(bank.lp);
  bank.body_env = alp + (bank.body_env - alp) * (alp > bank.body_env ? bank.det_attack : bank.det_release);
  const float body_lin = std::max(bank.body_env, 1e-7f);
  float body = 0.0f;
  bool body_known = false;
  ++bank.counter;
  const bool redesign = bank.counter % 16 == 0;

  float z = x;
  float largest = 0.0f;
  for (std::size_t i = 0; i < dsp::kDeesserBands; ++i) {
    const float ad = std::fabs(dsp::biquad_tick(bank.detectors[i], x));
    float& env = bank.env[i];
    env = ad + (env - ad) * (ad > env ? bank.det_attack : bank.det_release);
    // clamp((20 log10(env) - body - O) K, 0, C), with the logarithm taken
    // only between the start of the cut and its ceiling.
    float target = 0.0f;
    if (a > 0.001f && env > 1e-5f && env > body_lin * bank.ratio_start) {
      if (env >= body_lin * bank.ratio_full) {
        target = ceiling;
      } else {
        if (!body_known) {
          body = dsp::kLnToDb * std::log(body_lin);
          body_known = true;
        }
        target = std::clamp((dsp::kLnToDb * std::log(std::max(env, 1e-7f)) - body - offset) * slope, 0.0f, ceiling);
      }
    }
    float& cut = bank.cut[i];
    cut = target + (cut - target) * (target > cut ? bank.cut_attack : bank.cut_release);
    if (redesign && std::fabs(cut - bank.designed_cut[i]) > 0.05f) {
      bank.designed_cut[i] = cut;
      dsp::design_deesser_cut(bank, i, cut);
    }
    z = dsp::biquad_tick_unless_resting(bank.cuts[i], bank.cut_flat[i], z);
    bank.cut_peak[i] = std::max(bank.cut_peak[i], cut);
    largest = meter_max(largest, cut);
  }
  bank.max_cut = largest;
  return z;
}

// The input level every sample reports, on or off.
inline float pass_through(DynState& d, float l, float r, bool stereo) noexcept {
  const float m_in = stereo ? (l + r) * 0.5f : l;
  const float in_abs = std::isfinite(m_in) ? std::fabs(m_in) : 0.0f;
  d.block.in_peak = std::max(d.block.in_peak, in_abs);
  return in_abs;
}

// The non-allocating states as built.
void build_filters(DynState& d) noexcept {
  const float fs = d.sample_rate;
  d.comp1 = dsp::new_compressor(fs);
  d.comp2 = dsp::new_compressor(fs);
  d.mb = dsp::new_multiband(fs);
  d.split = new_split(fs);
  d.bank = dsp::new_deesser_bank(fs);
}

// Rebuilds the non-allocating states in place (the smooth keeps its buffers).
void rebuild_filters(DynState& d) noexcept {
  build_filters(d);
  smooth_reset(d.smooth);
}

// The band's coefficients and threshold levels for this frequency and
// amount, as the band's first sample would make them.
void split_band_tune(SplitBand& b, const SplitDeesser& ds, float freq, float amount, float threshold_db) noexcept {
  const float fs = ds.sample_rate;
  if (std::fabs(freq - b.last_hz) > 1.0f) {
    b.last_hz = freq;
    dsp::one_pole_coeff(b.ca, fs, 0.77f * freq);
    dsp::one_pole_coeff(b.cb, fs, freq);
  }
  if (amount > 0.001f && !(threshold_db == b.thr_db)) {
    // A hair wide on both sides, so the logarithm still makes every decision
    // close to the edges.
    b.thr_db = threshold_db;
    b.start = std::exp(threshold_db * dsp::kDbToLn) * 0.9999f;
    b.full = std::exp((threshold_db + 24.0f) * dsp::kDbToLn) * 1.0001f;
  }
}

// What the chain's tick takes as already made for this block's plan: the
// first compressor's times and, while the split de-esser runs, its bands.
void prime(DynState& d) noexcept {
  const DynPlan& p = d.plan_;
  dsp::compressor_time(d.comp1, p.comp1);
  if (p.any && p.ds && !p.ds_smart) {
    split_band_tune(d.split.bands[0], d.split, p.freq1, p.amount1, p.thr1);
    split_band_tune(d.split.bands[1], d.split, p.freq2, p.amount2, p.thr2);
  }
}

// kTuned: split_band_tune has run for these values since the band was built.
template <bool kTuned = false>
[[gnu::always_inline]] inline float split_band_step(SplitBand& b, const SplitDeesser& ds, float x, float freq,
                                                    float amount, float threshold_db) noexcept {
  if constexpr (!kTuned) split_band_tune(b, ds, freq, amount, threshold_db);
  if (!(amount > 0.001f)) {
    b.reduction = 0.0f;
    return x;
  }
  b.la = (1.0f - b.ca) * x + b.ca * b.la;
  const float h = x - b.la;
  b.lb = (1.0f - b.cb) * x + b.cb * b.lb;
  const float e = std::fabs(x - b.lb);
  b.env = e + (b.env - e) * (e > b.env ? ds.env_attack : ds.env_release);
  float r = 0.0f;
  if (b.env >= b.full) {
    r = 18.0f;
  } else if (b.env > b.start) {
    const float over = dsp::level_db(b.env) - threshold_db;
    r = over > 0.0f ? std::min(0.75f * over, 18.0f) : 0.0f;
  }
  b.reduction = r;
  return r == 0.0f ? b.la + h : b.la + h * std::exp(-r * dsp::kDbToLn);
}

// The whole per-sample path with the first compressor's character fixed;
// kTimesSet: its time coefficients were set for this plan (prepare);
// kLean: the plan runs neither the second compressor, the multiband, SMOOTH
// nor the smart de-esser (the usual vocal chain), so their branches go.
template <unsigned Kind, bool kTimesSet, bool kLean = false>
[[gnu::always_inline]] inline DynOut run_with(DynState& d, const DynPlan& s, float l, float r, bool stereo) noexcept {
  const bool comp2 = !kLean && s.comp2, mb = !kLean && s.mb, sm = !kLean && s.sm, smart = !kLean && s.ds_smart;
  DynOut o;
  o.in_abs = pass_through(d, l, r, stereo);
  const float m_in = stereo ? (l + r) * 0.5f : l;
  if (!s.any) {
    o.l = std::isfinite(l) ? l : 0.0f;
    o.r = std::isfinite(r) ? r : 0.0f;
    return o;
  }
  float m = std::isfinite(m_in) ? m_in : 0.0f;

  if (s.dyn) {
    float y = dsp::compressor_step<Kind, kTimesSet>(d.comp1, s.comp1, m, s.sc_hpf);
    o.comp1_gr = d.comp1.gr_db;
    if (comp2) {
      y = dsp::compressor_run(d.comp2, s.comp2_plan, y, s.sc_hpf);
      o.comp2_gr = d.comp2.gr_db;
    }
    if (mb) {
      d.mb.solo = s.mb_solo;
      y = dsp::multiband_tick(d.mb, s.mb_bands, y, s.mb_xlo, s.mb_xhi, s.mb_attack, s.mb_release, s.mb_up, s.mb_depth);
      for (std::size_t k = 0; k < 3; ++k) o.mb_gr[k] = d.mb.bands[k].gr_db;
    }
    m = m + (y - m) * s.comp_mix;
  }

  if (sm) {
    const float y = smooth_tick(d.smooth, s.smooth, m);
    m = s.sm_listen ? m - y : y;
  }

  if (s.ds) {
    const float x = m;
    float z = x;
    if (smart) {
      z = smart_deess(d.bank, x, s.smart_freq, s.smart_amount);
      o.deess_gr = d.bank.max_cut;
    } else {
      z = split_band_step<kTimesSet>(d.split.bands[0], d.split, z, s.freq1, s.amount1, s.thr1);
      z = split_band_step<kTimesSet>(d.split.bands[1], d.split, z, s.freq2, s.amount2, s.thr2);
      o.deess_gr = meter_max(d.split.bands[0].reduction, d.split.bands[1].reduction);
    }
    m = s.ds_listen ? x - z : x + (z - x) * s.ds_mix;
    o.ds_out_abs = std::fabs(m);
  }
  if (!std::isfinite(m)) {
    // Only an extreme input reaches here; start the states over rather than
    // let them hold a non-finite value.
    rebuild_filters(d);
    if constexpr (kTimesSet) prime(d);
    o = DynOut{};
    o.l = std::isfinite(l) ? l : 0.0f;
    o.r = std::isfinite(r) ? r : 0.0f;
    return o;
  }

  if (stereo) {
    const float half_side = (std::isfinite(l - r) ? (l - r) : 0.0f) * 0.5f;
    o.l = m + half_side;
    o.r = m - half_side;
  } else {
    o.l = o.r = m;
  }

  // A unit that did not run reports 0, which never moves a block maximum
  // (they start at 0 and never turn into a not-a-number).
  DynBlockMeters& b = d.block;
  if (s.dyn) {
    b.comp1_gr = meter_max(b.comp1_gr, o.comp1_gr);
    if (comp2) b.comp2_gr = meter_max(b.comp2_gr, o.comp2_gr);
    if (mb)
      for (std::size_t k = 0; k < 3; ++k) b.mb_gr[k] = meter_max(b.mb_gr[k], o.mb_gr[k]);
  }
  if (s.ds) {
    b.deess_gr = meter_max(b.deess_gr, o.deess_gr);
    b.ds_out_peak = std::max(b.ds_out_peak, o.ds_out_abs);
  }
  return o;
}

}  // namespace

float split_band_tick(SplitBand& b, const SplitDeesser& ds, float x, float freq, float amount,
                      float threshold_db) noexcept {
  return split_band_step(b, ds, x, freq, amount, threshold_db);
}

DynPlan plan_dynamics(const settings::DynamicsSettings& s) noexcept {
  DynPlan p;
  p.dyn = s.dyn_on;
  p.sm = s.sm_on;
  p.ds = s.ds_on;
  p.any = p.dyn || p.sm || p.ds;
  p.comp2 = s.comp2_on;
  p.mb = s.mb_on && !s.mb_compare;
  p.sc_hpf = finite_or(s.sc_hpf, 0.0f);
  p.comp1 = dsp::plan_compressor(comp1_params(s), kind_of(s.comp_kind));
  p.comp2_plan = dsp::plan_compressor(comp2_params(s), kind_of(s.comp2_kind));
  // A solo byte past the high band would mute the voice; it means no solo.
  p.mb_solo = s.mb_solo <= 3 ? s.mb_solo : 0u;
  for (std::size_t k = 0; k < 3; ++k) p.mb_bands[k] = {s.mb[k].thresh, s.mb[k].ratio, s.mb[k].gain};
  p.mb_xlo = s.mb_xlo;
  p.mb_xhi = s.mb_xhi;
  p.mb_attack = s.mb_attack;
  p.mb_release = s.mb_release;
  p.mb_up = s.mb_up;
  p.mb_depth = s.mb_depth;
  p.comp_mix = finite_or(s.comp_mix, 1.0f);
  p.smooth = s.sm;
  p.sm_listen = s.sm_listen;
  p.ds_smart = s.ds_smart;
  p.ds_listen = s.ds_listen;
  p.smart_amount = std::clamp(finite_or(s.deess, 0.0f), 0.0f, 1.0f);
  p.smart_freq = s.ds_freq;
  p.amount1 = finite_or(s.deess, 0.0f);
  p.amount2 = finite_or(s.deess2, 0.0f);
  p.freq1 = finite_or(s.ds_freq, 6500.0f);
  p.freq2 = finite_or(s.ds_freq2, 4000.0f);
  p.thr1 = -12.0f - 30.0f * p.amount1;
  p.thr2 = -12.0f - 30.0f * p.amount2;
  p.ds_mix = finite_or(s.ds_mix, 1.0f);
  return p;
}

DynState new_dyn_state(float fs) {
  // A fresh smooth is already as its reset leaves it; clearing its ring again
  // would write every page of it.
  DynState d{.sample_rate = fs, .smooth = new_smooth(fs)};
  build_filters(d);
  return d;
}

void dynamics_reset(DynState& d) noexcept {
  rebuild_filters(d);
  SmoothState& sm = d.smooth;
  smooth_update_params(sm, 0);
  sm.tick_counter = 0;
  sm.cached_lo = sm.cached_hi = -1.0f;
  sm.cached_regions = {-1.0f, -1.0f, -1.0f};
  sm.weight.fill(1.0f);
  d.block = {};
}

bool dynamics_is_on(const settings::DynamicsSettings& s) noexcept { return s.dyn_on || s.ds_on || s.mb_on || s.sm_on; }

void dynamics_begin_block(DynState& d) noexcept { d.block = {}; }

DynOut dynamics_tick(DynState& d, const settings::DynamicsSettings& s, float l, float r, bool stereo) noexcept {
  return dynamics_run(d, plan_dynamics(s), l, r, stereo);
}

DynOut dynamics_run(DynState& d, const DynPlan& s, float l, float r, bool stereo) noexcept {
  switch (s.comp1.kind) {
    case dsp::kCompFet:
      return run_with<dsp::kCompFet, false>(d, s, l, r, stereo);
    case dsp::kCompOpto:
      return run_with<dsp::kCompOpto, false>(d, s, l, r, stereo);
    case dsp::kCompClean:
      return run_with<dsp::kCompClean, false>(d, s, l, r, stereo);
    case dsp::kCompVariMu:
      return run_with<dsp::kCompVariMu, false>(d, s, l, r, stereo);
    case dsp::kCompGlue:
      return run_with<dsp::kCompGlue, false>(d, s, l, r, stereo);
    case dsp::kCompPeak:
      return run_with<dsp::kCompPeak, false>(d, s, l, r, stereo);
    case dsp::kCompFeedback:
      return run_with<dsp::kCompFeedback, false>(d, s, l, r, stereo);
    case dsp::kCompDiode:
      return run_with<dsp::kCompDiode, false>(d, s, l, r, stereo);
    case dsp::kCompUpward:
      return run_with<dsp::kCompUpward, false>(d, s, l, r, stereo);
    default:
      return run_with<dsp::kCompVca, false>(d, s, l, r, stereo);
  }
}

DynPublished dynamics_take_published(DynState& d) noexcept {
  DynPublished p;
  p.deesser_hz = d.bank.band_hz;
  p.deesser_cut = d.bank.cut_peak;
  p.smooth_hz = d.smooth.centre;
  p.smooth_cut = d.smooth.held_cut;
  for (float& c : d.bank.cut_peak) c *= 0.92f;
  for (float& c : d.smooth.held_cut) c *= 0.92f;
  return p;
}

namespace {

// The chain's tick for a block whose section is on; one instance per
// character of the first compressor, picked once per block.
template <unsigned Kind, bool kLean>
dsp::StereoPair tick_with(DynState& d, ChainSample& x, SectionTaps& sink) noexcept {
  const dsp::StereoPair in{x.l, x.r};
  namespace hist = dsp::hist;
  const DynPlan& p = d.plan_;
  const DynOut o = run_with<Kind, true, kLean>(d, p, x.l, x.r, x.stereo);
  x.l = o.l;
  x.r = o.r;
  // A unit that did not run reports 0, which never raises a frame's peak.
  sink.raise(hist::kDynamicsIn, o.in_abs);
  if (p.dyn) {
    sink.raise(hist::kComp1Reduction, o.comp1_gr);
    sink.raise(hist::kComp2Reduction, o.comp2_gr);
    if (!kLean && p.mb)
      for (std::size_t b = 0; b < o.mb_gr.size(); ++b) sink.raise(hist::kMultibandReduction + b, o.mb_gr[b]);
  }
  if (p.ds) {
    sink.raise(hist::kDeesserReduction, o.deess_gr);
    sink.raise(hist::kDeesserOut, o.ds_out_abs);
  }
  return in;
}

// A sample of a block whose section is off: only the input level moves, as
// every other channel would be raised by 0 and a frame's peaks never sit
// below 0.
void off_tick(DynState& d, ChainSample& x, SectionTaps& sink) noexcept {
  const float in_abs = pass_through(d, x.l, x.r, x.stereo);
  x.l = std::isfinite(x.l) ? x.l : 0.0f;
  x.r = std::isfinite(x.r) ? x.r : 0.0f;
  sink.raise(dsp::hist::kDynamicsIn, in_abs);
}

template <unsigned Kind, bool kLean>
void run_ticks(DynState& d, ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  for (std::size_t i = 0; i < n; ++i) tick_with<Kind, kLean>(d, xs[i], sink);
}

// The largest of the values raised into one history channel or block
// meter, kept apart and raised once: the same as raising each, since a raise
// keeps the largest and never takes a not-a-number.
struct Peak {
  float v = -std::numeric_limits<float>::infinity();
  void raise(float x) noexcept {
    if (x > v) v = x;
  }
};

// Samples per pass of run_lean.
constexpr std::size_t kPass = 128;
using PassBuf = std::array<float, kPass>;

// A tuned split band over one pass, stage by stage: the arithmetic of
// split_band_step with the band's state in locals.
struct BandPass {
  float attack, release, threshold;
  float ca = 0.0f, cb = 0.0f, pass_a = 1.0f, pass_b = 1.0f, start = 0.0f, full = 0.0f;
  float la = 0.0f, lb = 0.0f, env = 0.0f;
  float last = 0.0f;  // the last sample's reduction
  PassBuf low, high, envs;

  BandPass(const SplitBand& b, const SplitDeesser& ds, float threshold_db) noexcept
      : attack(ds.env_attack), release(ds.env_release), threshold(threshold_db) {
    load(b);
  }

  void load(const SplitBand& b) noexcept {
    ca = b.ca;
    cb = b.cb;
    pass_a = 1.0f - b.ca;
    pass_b = 1.0f - b.cb;
    start = b.start;
    full = b.full;
    la = b.la;
    lb = b.lb;
    env = b.env;
  }

  // The filters and the envelope of sample k.
  [[gnu::always_inline]] void filter(std::size_t k, float x) noexcept {
    la = pass_a * x + ca * la;
    low[k] = la;
    high[k] = x - la;
    lb = pass_b * x + cb * lb;
    const float e = std::fabs(x - lb);
    env = e + (env - e) * (e > env ? attack : release);
    envs[k] = env;
  }

  // The band's output of samples 0..m-1; returns the largest reduction
  // (never a not-a-number, and 0 or more).  Below `start` nothing is cut, and
  // `full` lies above it.
  float finish(std::size_t m, float* out) noexcept {
    float largest = 0.0f;
#pragma GCC unroll 4
    for (std::size_t k = 0; k < m; ++k) {
      if (!(envs[k] > start)) {
        last = 0.0f;
        out[k] = low[k] + high[k];
        continue;
      }
      float r = 18.0f;
      if (!(envs[k] >= full)) {
        const float over = dsp::level_db(envs[k]) - threshold;
        r = over > 0.0f ? std::min(0.75f * over, 18.0f) : 0.0f;
      }
      largest = std::max(largest, r);
      last = r;
      out[k] = r == 0.0f ? low[k] + high[k] : low[k] + high[k] * std::exp(-r * dsp::kDbToLn);
    }
    return largest;
  }

  void store(SplitBand& b) const noexcept {
    b.la = la;
    b.lb = lb;
    b.env = env;
    b.reduction = last;
  }
};

// A stretch through a plan with neither the second compressor, the
// multiband, SMOOTH nor the smart de-esser, the first compressor's character
// fixed (any but Feedback, whose detector hears its own last output).  Each
// pass takes up to kPass samples through the stages in turn, so that the
// library's logarithm and exponential run in loops with nothing else held
// across them.  A pass in which the mid turns non-finite is taken again
// through tick_with, whose states start over at that sample; what comes out
// is always what tick_with gives, sample for sample.
template <unsigned Kind>
[[gnu::always_inline]] inline void run_lean_body(DynState& d, ChainSample* xs, std::size_t n,
                                                 SectionTaps& sink) noexcept {
  namespace hist = dsp::hist;
  const DynPlan& p = d.plan_;
  // Kept apart from the state so that writing a sample cannot change them.
  const bool dyn = p.dyn, ds = p.ds, listen = p.ds_listen;
  const bool band1_on = p.amount1 > 0.001f, band2_on = p.amount2 > 0.001f;
  const float sc_hpf = p.sc_hpf, comp_mix = p.comp_mix, ds_mix = p.ds_mix;
  const dsp::CompPlan plan = p.comp1;
  const SplitDeesser split{d.split.sample_rate, d.split.env_attack, d.split.env_release, {}};
  const float thr1 = p.thr1, thr2 = p.thr2;

  DynBlockMeters meters = d.block;
  Peak in_peak, comp1_peak, deess_peak, out_peak;
  if (dyn) dsp::compressor_filter(d.comp1, sc_hpf);
  // The states as the last pass left them; the state record itself keeps
  // them as they were at the start of the pass.
  dsp::CompressorState comp = d.comp1;
  BandPass b1(d.split.bands[0], split, thr1), b2(d.split.bands[1], split, thr2);
  for (std::size_t i = 0; i < n;) {
    const std::size_t m = std::min(kPass, n - i);
    ChainSample* const v = xs + i;
    PassBuf mid, level, gain_db, gain, comp_out, z;
    float in_max = meters.in_peak;
    Peak in_pass, comp1_pass, deess_pass, out_pass;

    // The mid (a non-finite one enters as silence), and what the first
    // compressor's detector makes of it.
    // The mids, and their detector levels where the compressor runs; built apart for a
    // detector behind its side-chain filter.
    const auto mids = [&]<bool Filtered>(bool detect, float hpf) {
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) {
        const float m_in = v[k].stereo ? (v[k].l + v[k].r) * 0.5f : v[k].l;
        const bool finite = std::isfinite(m_in);
        const float in_abs = finite ? std::fabs(m_in) : 0.0f;
        in_max = std::max(in_max, in_abs);
        in_pass.raise(in_abs);
        mid[k] = finite ? m_in : 0.0f;
        if (Filtered || detect) level[k] = dsp::compressor_detect<Kind, true, true>(comp, mid[k], hpf);
      }
    };
    if (!dyn || !(sc_hpf > 1.0f)) {
      mids.template operator()<false>(dyn, 0.0f);
    } else {
      mids.template operator()<true>(true, sc_hpf);
    }
    if (dyn) {
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) level[k] = dsp::compressor_level<Kind>(level[k]);
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) {
        gain_db[k] = dsp::compressor_gain_db<Kind, true>(comp, plan, level[k]);
        comp1_pass.raise(comp.gr_db);
      }
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) gain[k] = dsp::compressor_gain(gain_db[k]);
    }

    // The compressor's output and mix, and the first de-esser band's filters.
    const float* x = mid.data();
    const bool filter1 = ds && band1_on;
    if (dyn) {
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) {
        const float y = dsp::compressor_apply<Kind, true>(comp, plan, mid[k], gain_db[k], gain[k]);
        comp_out[k] = mid[k] + (y - mid[k]) * comp_mix;
        if (filter1) b1.filter(k, comp_out[k]);
      }
      x = comp_out.data();
    } else if (filter1) {
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) b1.filter(k, mid[k]);
    }

    // The de-esser's output and what comes out of the section, with a sum
    // that stays 0 while every sample is finite.
    const float* out = x;
    float check = 0.0f;
    if (ds) {
      // A band's reductions are never a not-a-number nor below 0, so the
      // larger of the two bands' largest is the largest of each sample's larger.
      float deess = 0.0f;
      const float* y = x;
      if (band1_on) {
        deess = b1.finish(m, z.data());
        y = z.data();
      }
      if (band2_on) {
#pragma GCC unroll 4
        for (std::size_t k = 0; k < m; ++k) b2.filter(k, y[k]);
        deess = std::max(deess, b2.finish(m, z.data()));
        y = z.data();
      }
      deess_pass.raise(deess);
      if (listen) {
#pragma GCC unroll 4
        for (std::size_t k = 0; k < m; ++k) {
          const float o = x[k] - y[k];
          z[k] = o;
          check += o - o;
          out_pass.raise(std::fabs(o));
        }
      } else {
#pragma GCC unroll 4
        for (std::size_t k = 0; k < m; ++k) {
          const float o = x[k] + (y[k] - x[k]) * ds_mix;
          z[k] = o;
          check += o - o;
          out_pass.raise(std::fabs(o));
        }
      }
      out = z.data();
    } else {
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) check += x[k] - x[k];
    }
    const bool finite = check == 0.0f;

    if (!finite) {
      // Rare: the pass again through the tick, from where it started.
      d.block = meters;
      for (std::size_t k = 0; k < m; ++k) tick_with<Kind, true>(d, v[k], sink);
      meters = d.block;
      if (dyn) dsp::compressor_filter(d.comp1, sc_hpf);
      comp = d.comp1;
      b1.load(d.split.bands[0]);
      b2.load(d.split.bands[1]);
      i += m;
      continue;
    }

#pragma GCC unroll 4
    for (std::size_t k = 0; k < m; ++k) {
      if (v[k].stereo) {
        const float side = v[k].l - v[k].r;
        const float half_side = (std::isfinite(side) ? side : 0.0f) * 0.5f;
        v[k].l = out[k] + half_side;
        v[k].r = out[k] - half_side;
      } else {
        v[k].l = v[k].r = out[k];
      }
    }
    if (dyn) d.comp1 = comp;
    if (ds) {
      b1.store(d.split.bands[0]);
      b2.store(d.split.bands[1]);
    }
    meters.in_peak = in_max;
    in_peak.raise(in_pass.v);
    if (dyn) {
      comp1_peak.raise(comp1_pass.v);
      meters.comp1_gr = meter_max(meters.comp1_gr, comp1_pass.v);
    }
    if (ds) {
      deess_peak.raise(deess_pass.v);
      out_peak.raise(out_pass.v);
      meters.deess_gr = meter_max(meters.deess_gr, deess_pass.v);
      meters.ds_out_peak = std::max(meters.ds_out_peak, out_pass.v);
    }
    i += m;
  }
  d.block = meters;
  sink.raise(hist::kDynamicsIn, in_peak.v);
  if (dyn) {
    sink.raise(hist::kComp1Reduction, comp1_peak.v);
    if (n != 0) sink.raise(hist::kComp2Reduction, 0.0f);
  }
  if (ds) {
    sink.raise(hist::kDeesserReduction, deess_peak.v);
    sink.raise(hist::kDeesserOut, out_peak.v);
  }
}

template <unsigned Kind>
void run_lean(DynState& d, ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  run_lean_body<Kind>(d, xs, n, sink);
}

// The same for machines with AVX2: the same operations in the same order
// (no fused multiply-add), in fewer instructions.
template <unsigned Kind>
KAVO_WIDE void run_lean_avx2(DynState& d, ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  run_lean_body<Kind>(d, xs, n, sink);
}

template <std::size_t... K>
constexpr std::array<DynState::TickFn, 2 * sizeof...(K)> make_ticks(std::index_sequence<K...> /*kinds*/) noexcept {
  return {&tick_with<K, false>..., &tick_with<K, true>...};
}
constexpr auto kTicks = make_ticks(std::make_index_sequence<dsp::kCompKindCount>{});

template <std::size_t K, bool kAvx2>
constexpr DynState::RunFn lean_run() noexcept {
  if constexpr (K == dsp::kCompFeedback)
    return &run_ticks<K, true>;
  else if constexpr (kAvx2)
    return &run_lean_avx2<K>;
  else
    return &run_lean<K>;
}

template <bool kAvx2, std::size_t... K>
constexpr std::array<DynState::RunFn, 2 * sizeof...(K)> make_runs(std::index_sequence<K...> /*kinds*/) noexcept {
  return {&run_ticks<K, false>..., lean_run<K, kAvx2>()...};
}
constexpr auto kRuns = make_runs<false>(std::make_index_sequence<dsp::kCompKindCount>{});
constexpr auto kRunsAvx2 = make_runs<true>(std::make_index_sequence<dsp::kCompKindCount>{});

// Where the block's plan sits in kTicks and kRuns; plan_compressor keeps the
// kind within the table.
std::size_t entry_for(const DynPlan& p) noexcept {
  const bool lean = !p.comp2 && !p.mb && !p.sm && !p.ds_smart;
  return (lean ? dsp::kCompKindCount : 0) + std::min(p.comp1.kind, dsp::kCompKindCount - 1);
}

}  // namespace

void DynState::prepare(const Slice& s) noexcept {
  s_ = &s;
  plan_ = plan_dynamics(s);
  if (split_fresh_) {
    // The bands' tuning as the reset left it, not as prime made it for the
    // old plan; what they have heard since stays.
    const SplitDeesser fresh = new_split(sample_rate);
    for (std::size_t k = 0; k < split.bands.size(); ++k) {
      SplitBand& b = split.bands[k];
      const SplitBand& f = fresh.bands[k];
      b.last_hz = f.last_hz;
      b.ca = f.ca;
      b.cb = f.cb;
      b.thr_db = f.thr_db;
      b.start = f.start;
      b.full = f.full;
    }
    split_fresh_ = false;
  }
  entry_ = entry_for(plan_);
  tick_ = kTicks[entry_];
  run_ = dsp::lanes::wide() ? kRunsAvx2[entry_] : kRuns[entry_];
  prime(*this);
  dynamics_begin_block(*this);
}

void DynState::reset() noexcept {
  dynamics_reset(*this);
  // A tick before the next prepare runs on the last plan; that prepare then
  // tunes the de-esser bands as from fresh.
  prime(*this);
  split_fresh_ = true;
}

dsp::StereoPair DynState::tick(ChainSample& x, const TickContext& /*ctx*/, SectionTaps& sink) noexcept {
  if (!plan_.any) {
    const dsp::StereoPair in{x.l, x.r};
    off_tick(*this, x, sink);
    return in;
  }
  return tick_(*this, x, sink);
}

void DynState::run(ChainSample* xs, std::size_t n, const TickContext& /*ctx*/, SectionTaps& sink) noexcept {
  if (!plan_.any) {
    for (std::size_t i = 0; i < n; ++i) off_tick(*this, xs[i], sink);
    return;
  }
  run_(*this, xs, n, sink);
}

void dynamics_tick_run(DynState& d, ChainSample* xs, std::size_t n, SectionTaps& sink, bool wide) noexcept {
  if (!d.plan_.any) {
    d.run(xs, n, TickContext{}, sink);
    return;
  }
  (wide && dsp::lanes::wide() ? kRunsAvx2 : kRuns)[d.entry_](d, xs, n, sink);
}

bool dynamics_wide_available() noexcept { return dsp::lanes::wide(); }

void DynState::rest(const RestInput& in, SectionTaps& sink) noexcept {
  float peak = 0.0f;
  for (std::size_t i = 0; i < in.n; ++i)
    peak = std::max(peak, pass_through(*this, in.l[i], in.r[i], in.stereo != nullptr && in.stereo[i] != 0));
  sink.raise(dsp::hist::kDynamicsIn, peak);
}

void DynState::write_meters(SectionTaps& sink) const noexcept {
  SectionMeters& m = *sink.meters;
  m.comp1_gr = block.comp1_gr;
  m.comp2_gr = block.comp2_gr;
  m.deess_gr = block.deess_gr;
  m.mb_gr = block.mb_gr;
}

}  // namespace kavo::sections::dynamics
