#include "kavo/sections/dynamics/dynamics_section.h"

#include "kavo/dsp/lanes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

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
  if (p.dyn) dsp::compressor_filter(d.comp1, p.sc_hpf);
  if (p.any && p.ds && !p.ds_smart) {
    split_band_tune(d.split.bands[0], d.split, p.freq1, p.amount1, p.thr1);
    split_band_tune(d.split.bands[1], d.split, p.freq2, p.amount2, p.thr2);
  }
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

// The largest of the values raised into one history channel or block
// meter, kept apart and raised once: the same as raising each, since a raise
// keeps the largest and never takes a not-a-number.
struct Peak {
  float v = -std::numeric_limits<float>::infinity();
  void raise(float x) noexcept {
    if (x > v) v = x;
  }
};

// The stages a lean plan runs, fixed while prepare picks the block's tick so
// that the per-sample path reads none of them; kOpen leaves them to the plan,
// read once per run (the stretch walk, and plans that are not lean).
enum RunSwitch : unsigned { kRunsDyn = 1u, kRunsDs = 2u, kRunsBand1 = 4u, kRunsBand2 = 8u, kOpen = 16u };

// Samples per pass of a plan whose states can be taken back (see DynRun).
constexpr std::size_t kPass = 128;
// A pass's buffers: N samples, one where every pass is of one sample.
template <std::size_t N>
using PassBuf = std::array<float, N>;

// A tuned split band over one pass of N samples, stage by stage.  A longer
// pass keeps the band's state in locals until it is through (so that it can
// be taken back); a pass of one sample moves the band in place, which a
// sample that turns non-finite rebuilds anyway.
template <std::size_t N>
struct BandPass {
  static constexpr bool kInPlace = N == 1;
  const SplitDeesser& ds;
  float threshold;
  std::conditional_t<kInPlace, SplitBand&, SplitBand> band;
  // A longer pass keeps what every sample uses in locals.
  struct Held {
    float attack = 0.0f, release = 0.0f, pass_a = 1.0f, pass_b = 1.0f;
  };
  [[no_unique_address]] std::conditional_t<kInPlace, std::monostate, Held> held;
  // filter fills what finish reads; clearing a long pass would cost every run
  // a pass of stores. The one-sample pass is cleared, which costs nothing and
  // spares an optimising build (-O3) a read it cannot follow through the band
  // flags and warns about.
  PassBuf<N> low, high, envs;

  BandPass(SplitBand& b, const SplitDeesser& d, float threshold_db) noexcept : ds(d), threshold(threshold_db), band(b) {
    if constexpr (kInPlace) low = high = envs = PassBuf<N>{};
    load(b);
  }

  void load(const SplitBand& b) noexcept {
    if constexpr (!kInPlace) {
      band = b;
      held = {ds.env_attack, ds.env_release, 1.0f - b.ca, 1.0f - b.cb};
    }
  }
  float attack() const noexcept {
    if constexpr (kInPlace)
      return ds.env_attack;
    else
      return held.attack;
  }
  float release() const noexcept {
    if constexpr (kInPlace)
      return ds.env_release;
    else
      return held.release;
  }
  float pass_a() const noexcept {
    if constexpr (kInPlace)
      return 1.0f - band.ca;
    else
      return held.pass_a;
  }
  float pass_b() const noexcept {
    if constexpr (kInPlace)
      return 1.0f - band.cb;
    else
      return held.pass_b;
  }

  // The filters and the envelope of sample k.
  [[gnu::always_inline]] void filter(std::size_t k, float x) noexcept {
    band.la = pass_a() * x + band.ca * band.la;
    low[k] = band.la;
    high[k] = x - band.la;
    band.lb = pass_b() * x + band.cb * band.lb;
    const float e = std::fabs(x - band.lb);
    band.env = e + (band.env - e) * (e > band.env ? attack() : release());
    envs[k] = band.env;
  }

  // The band's output of samples 0..m-1; returns the largest reduction
  // (never a not-a-number, and 0 or more).  Below `start` nothing is cut.
  [[gnu::always_inline]] float finish(std::size_t m, float* out) noexcept {
    float largest = 0.0f;
#pragma GCC unroll 4
    for (std::size_t k = 0; k < m; ++k) {
      float r = 0.0f;
      if (envs[k] >= band.full) {
        r = 18.0f;
      } else if (envs[k] > band.start) {
        const float over = dsp::level_db(envs[k]) - threshold;
        r = over > 0.0f ? std::min(0.75f * over, 18.0f) : 0.0f;
      }
      largest = std::max(largest, r);
      band.reduction = r;
      out[k] = r == 0.0f ? low[k] + high[k] : low[k] + high[k] * std::exp(-r * dsp::kDbToLn);
    }
    return largest;
  }

  // A band that did not run this pass reports no reduction.
  void store(SplitBand& b, bool ran) const noexcept {
    if constexpr (kInPlace) {
      if (!ran) b.reduction = 0.0f;
    } else {
      b.la = band.la;
      b.lb = band.lb;
      b.env = band.env;
      b.reduction = ran ? band.reduction : 0.0f;
    }
  }
};

// The section's arithmetic, once, for any number of samples: each stage
// runs over a pass of samples before the next (the per-sample tick is a
// pass of one), so the library's logarithm and exponential run in loops with
// nothing else held across them.  Kind fixes the first compressor's
// character; kLean says the plan runs neither the second compressor, the
// multiband, SMOOTH nor the smart de-esser (the usual vocal chain).
//
// A lean plan keeps every state it moves (the first compressor, the split
// bands, the meters) in locals until its pass is through, so a pass in which
// the mid turns non-finite can be taken back and run again a sample at a
// time; any other plan moves states in place and so runs a sample at a time
// throughout.  A sample whose mid turns non-finite starts the states over.
// kOne: the run is of one sample (the tick), which needs no copies to take
// back either, and finds the first compressor's side-chain filter already set
// (prime sets it).  kSwitches: the lean stages as the tick was built for them.
template <unsigned Kind, bool kLean, bool kOne = false, unsigned kSwitches = kOpen>
class DynRun {
  // Passes of one sample move the first compressor in place.
  static constexpr bool kInPlace = kOne || !kLean;
  static constexpr std::size_t kStep = kInPlace ? 1 : kPass;
  static_assert(kSwitches == kOpen || kLean);
  // The switch as built, or the plan's.
  static constexpr bool fixed(unsigned bit, bool planned) noexcept {
    return kSwitches == kOpen ? planned : (kSwitches & bit) != 0;
  }

 public:
  explicit DynRun(DynState& d) noexcept
      : d_(d),
        p_(d.plan_),
        dyn_(fixed(kRunsDyn, p_.dyn)),
        ds_(fixed(kRunsDs, p_.ds)),
        listen_(p_.ds_listen),
        comp2_(!kLean && p_.dyn && p_.comp2),
        mb_(!kLean && p_.dyn && p_.mb),
        sm_(!kLean && p_.sm),
        smart_(!kLean && p_.ds_smart),
        band1_on_(fixed(kRunsBand1, p_.amount1 > 0.001f)),
        band2_on_(fixed(kRunsBand2, p_.amount2 > 0.001f)),
        sc_hpf_(p_.sc_hpf),
        comp_mix_(p_.comp_mix),
        ds_mix_(p_.ds_mix),
        plan_(p_.comp1),
        meters_(d.block),
        comp_(kOne ? d.comp1 : filtered(d)),
        b1_(d.split.bands[0], d.split, p_.thr1),
        b2_(d.split.bands[1], d.split, p_.thr2) {}

  [[gnu::always_inline]] void run(ChainSample* xs, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n;) {
      const std::size_t m = std::min(kStep, n - i);
      if (!pass(xs + i, m)) {
        // Rare: the pass again a sample at a time, from where it started.
        if (m > 1) reload();
        for (std::size_t k = 0; k < m; ++k)
          if (m == 1 || !pass(xs + i + k, 1)) start_over(xs[i + k]);
      }
      i += m;
    }
    if constexpr (!kInPlace) d_.block = meters_;
  }

  // What the history frame takes, once for the whole run.
  void report(SectionTaps& sink) const noexcept {
    namespace hist = dsp::hist;
    sink.raise(hist::kDynamicsIn, in_.v);
    if (dyn_) {
      sink.raise(hist::kComp1Reduction, comp1_.v);
      sink.raise(hist::kComp2Reduction, comp2_peak_.v);
      if (mb_)
        for (std::size_t b = 0; b < mb_peak_.size(); ++b) sink.raise(hist::kMultibandReduction + b, mb_peak_[b].v);
    }
    if (ds_) {
      sink.raise(hist::kDeesserReduction, deess_.v);
      sink.raise(hist::kDeesserOut, out_.v);
    }
  }

 private:
  // The first compressor with its side-chain filter set for the plan.
  static dsp::CompressorState& filtered(DynState& d) noexcept {
    if (d.plan_.dyn) dsp::compressor_filter(d.comp1, d.plan_.sc_hpf);
    return d.comp1;
  }

  // The per-pass copies of the states, as the state record holds them.
  void reload() noexcept {
    dsp::CompressorState& c = filtered(d_);
    if constexpr (!kInPlace) comp_ = c;
    b1_.load(d_.split.bands[0]);
    b2_.load(d_.split.bands[1]);
  }

  // A sample whose mid turned non-finite: the states start over there, and
  // it leaves as it came (a non-finite channel as 0), reporting no unit.
  void start_over(ChainSample& x) noexcept {
    const float m_in = x.stereo ? (x.l + x.r) * 0.5f : x.l;
    meters_.in_peak = std::max(meters_.in_peak, std::isfinite(m_in) ? std::fabs(m_in) : 0.0f);
    rebuild_filters(d_);
    prime(d_);
    reload();
    x.l = std::isfinite(x.l) ? x.l : 0.0f;
    x.r = std::isfinite(x.r) ? x.r : 0.0f;
    in_.raise(0.0f);
    if (dyn_) {
      comp1_.raise(0.0f);
      comp2_peak_.raise(0.0f);
      for (Peak& b : mb_peak_) b.raise(0.0f);
    }
    if (ds_) {
      deess_.raise(0.0f);
      out_.raise(0.0f);
    }
  }

  // The mids (a non-finite one enters as silence) and, where the first
  // compressor's detector can run ahead of its output, its levels.
  [[gnu::always_inline]] void mids(const ChainSample* v, std::size_t m, float* mid, float* level, float& in_max,
                                   Peak& in_pass) noexcept {
    constexpr bool kAhead = Kind != dsp::kCompFeedback;
    // The detector that only takes the level of its sample (no filter, no
    // mean square) can run in lanes.
    constexpr bool kPlainLevel = Kind != dsp::kCompClean && Kind != dsp::kCompFeedback;
    const auto walk = [&]<bool kFiltered>(bool detect, float hpf) {
      const auto one = [&](std::size_t k) __attribute__((always_inline)) {
        const float m_in = v[k].stereo ? (v[k].l + v[k].r) * 0.5f : v[k].l;
        const bool finite = std::isfinite(m_in);
        const float in_abs = finite ? std::fabs(m_in) : 0.0f;
        in_max = std::max(in_max, in_abs);
        in_pass.raise(in_abs);
        mid[k] = finite ? m_in : 0.0f;
        if (kFiltered || detect) level[k] = dsp::compressor_detect<Kind, true, true>(comp_, mid[k], hpf);
      };
      std::size_t k = 0;
      if constexpr (!kFiltered) {
        if (kPlainLevel || !detect) {
          // Four mono samples at a time, each lane the scalar arithmetic; a
          // group with a stereo sample goes one by one.  The levels are never
          // NaN, so their largest does not depend on the order.
          using namespace dsp::lanes;
          F4 top = splat4(-std::numeric_limits<float>::infinity());
          const F4 floor = splat4(1e-9f);
          for (; k + 4 <= m; k += 4) {
            const ChainSample* x = v + k;
            if (x[0].stereo || x[1].stereo || x[2].stereo || x[3].stereo) {
              for (std::size_t j = k; j < k + 4; ++j) one(j);
              continue;
            }
            const F4 l{x[0].l, x[1].l, x[2].l, x[3].l};
            const F4 md = keep4(finite4(l), l);
            const F4 in_abs = abs4(md);
            top = max4(top, in_abs);
            store4(mid + k, md);
            if (detect) store4(level + k, max4(in_abs, floor));
          }
          const float t = std::max(std::max(top[0], top[1]), std::max(top[2], top[3]));
          in_max = std::max(in_max, t);
          in_pass.raise(t);
        }
      }
#pragma GCC unroll 4
      for (; k < m; ++k) one(k);
    };
    // Built apart for a detector behind its side-chain filter.
    if (!kAhead || !dyn_ || !(sc_hpf_ > 1.0f))
      walk.template operator()<false>(kAhead && dyn_, 0.0f);
    else
      walk.template operator()<true>(true, sc_hpf_);
  }

  // The first compressor's gain where its detector ran ahead (into gain_db
  // and gain), then its output for sample k.
  [[gnu::always_inline]] void comp1_gains(std::size_t m, float* level, float* gain_db, float* gain,
                                          Peak& pass_gr) noexcept {
    if constexpr (Kind != dsp::kCompFeedback) {
      // A detector that holds still (the floor under a silent voice, through
      // every tail) has the level it had: the logarithm runs only where the
      // detector moved.
      float from = held_detected_, held = held_level_;
      for (std::size_t k = 0; k < m; ++k) {
        if (level[k] != from) {
          from = level[k];
          held = dsp::compressor_level<Kind>(from);
        }
        level[k] = held;
      }
      held_detected_ = from;
      held_level_ = held;
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) {
        gain_db[k] = dsp::compressor_gain_db<Kind, true>(comp_, plan_, level[k]);
        pass_gr.raise(comp_.gr_db);
      }
      // Below the threshold the gain is 1 without the exponential: four
      // samples at a time where all four ask for none.
      std::size_t k = 0;
      for (; k + 4 <= m; k += 4) {
        using namespace dsp::lanes;
        if (all4(_mm_cmpeq_ps(load4(gain_db + k), F4{}))) {
          store4(gain + k, splat4(1.0f));
          continue;
        }
        for (std::size_t j = k; j < k + 4; ++j) gain[j] = dsp::compressor_gain(gain_db[j]);
      }
      for (; k < m; ++k) gain[k] = dsp::compressor_gain(gain_db[k]);
    }
  }
  [[gnu::always_inline]] float comp1_out(float x, const float* gain_db, const float* gain, std::size_t k,
                                         Peak& pass_gr) noexcept {
    if constexpr (Kind == dsp::kCompFeedback) {
      // Feedback's detector hears its own last output: the whole sample here.
      const float db = dsp::compressor_gain_db<Kind, true>(
          comp_, plan_, dsp::compressor_level<Kind>(dsp::compressor_detect<Kind, true, true>(comp_, x, sc_hpf_)));
      pass_gr.raise(comp_.gr_db);
      return dsp::compressor_apply<Kind, true>(comp_, plan_, x, db, dsp::compressor_gain(db));
    } else {
      return dsp::compressor_apply<Kind, true>(comp_, plan_, x, gain_db[k], gain[k]);
    }
  }

  // The second compressor and the multiband over y, in place.
  void later_units(float* y, std::size_t m, Peak& comp2_pass, std::array<Peak, 3>& mb_pass) noexcept {
    if (comp2_)
      for (std::size_t k = 0; k < m; ++k) {
        y[k] = dsp::compressor_run(d_.comp2, p_.comp2_plan, y[k], sc_hpf_);
        comp2_pass.raise(d_.comp2.gr_db);
      }
    if (mb_) {
      d_.mb.solo = p_.mb_solo;
      for (std::size_t k = 0; k < m; ++k) {
        y[k] = dsp::multiband_tick(d_.mb, p_.mb_bands, y[k], p_.mb_xlo, p_.mb_xhi, p_.mb_attack, p_.mb_release,
                                   p_.mb_up, p_.mb_depth);
        for (std::size_t b = 0; b < 3; ++b) mb_pass[b].raise(d_.mb.bands[b].gr_db);
      }
    }
  }

  // The de-esser over x into z; returns what comes out (x itself when it is
  // off) and adds to `check` a sum that stays 0 while every sample is finite.
  [[gnu::always_inline]] const float* deess(const float* x, float* z, std::size_t m, float& check, Peak& deess_pass,
                                            Peak& out_pass) noexcept {
    if (!ds_) {
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) check += x[k] - x[k];
      return x;
    }
    const float* y = x;
    if (smart_) {
      for (std::size_t k = 0; k < m; ++k) {
        z[k] = smart_deess(d_.bank, x[k], p_.smart_freq, p_.smart_amount);
        deess_pass.raise(d_.bank.max_cut);
      }
      y = z;
    } else {
      // A band's reductions are never a not-a-number nor below 0, so the
      // larger of the two bands' largest is the largest of each sample's larger.
      float largest = 0.0f;
      if (band1_on_) {
        largest = b1_.finish(m, z);
        y = z;
      }
      if (band2_on_) {
#pragma GCC unroll 4
        for (std::size_t k = 0; k < m; ++k) b2_.filter(k, y[k]);
        largest = std::max(largest, b2_.finish(m, z));
        y = z;
      }
      deess_pass.raise(largest);
    }
    const auto mix = [&](auto&& f) __attribute__((always_inline)) {
      // Four samples at a time: each lane does the scalar arithmetic, and
      // neither the check's sum (0 while every sample is finite, else not a
      // number) nor the largest level depends on the order they are taken in.
      using namespace dsp::lanes;
      std::size_t k = 0;
      if (m >= 4) {
        F4 checks{}, top{};
        for (; k + 4 <= m; k += 4) {
          const F4 o = f(load4(x + k), load4(y + k));
          store4(z + k, o);
          checks += o - o;
          top = max4(top, abs4(o));
        }
        check += sum4(checks);
        out_pass.raise(std::max(std::max(top[0], top[1]), std::max(top[2], top[3])));
      }
      for (; k < m; ++k) {
        const float o = f(x[k], y[k]);
        z[k] = o;
        check += o - o;
        out_pass.raise(std::fabs(o));
      }
    };
    if (listen_)
      mix([](auto a, auto b) { return a - b; });
    else
      mix([mix_k = ds_mix_](auto a, auto b) { return a + (b - a) * mix_k; });
    return z;
  }

  // One pass of m samples through every stage; false, with nothing moved
  // but the in-place units of a plan that is not lean, where the mid of some
  // sample turned non-finite.
  [[gnu::always_inline]] bool pass(ChainSample* v, std::size_t m) noexcept {
    PassBuf<kStep> mid, level, gain_db, gain, y, z;
    float in_max = meters_.in_peak;
    Peak in_pass, comp1_pass, comp2_pass, deess_pass, out_pass;
    std::array<Peak, 3> mb_pass;
    mids(v, m, mid.data(), level.data(), in_max, in_pass);

    // The compressors and their mix, and the first split band's filters
    // where nothing stands between.
    const bool filter1 = ds_ && !smart_ && band1_on_;
    const bool filter_now = filter1 && !sm_;
    const bool direct = !comp2_ && !mb_;
    const float* x = mid.data();
    if (dyn_) {
      comp1_gains(m, level.data(), gain_db.data(), gain.data(), comp1_pass);
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) {
        const float c = comp1_out(mid[k], gain_db.data(), gain.data(), k, comp1_pass);
        if (!direct) {
          y[k] = c;
          continue;
        }
        y[k] = mid[k] + (c - mid[k]) * comp_mix_;
        if (filter_now) b1_.filter(k, y[k]);
      }
      if constexpr (!kLean) {
        if (!direct) {
          later_units(y.data(), m, comp2_pass, mb_pass);
          for (std::size_t k = 0; k < m; ++k) {
            y[k] = mid[k] + (y[k] - mid[k]) * comp_mix_;
            if (filter_now) b1_.filter(k, y[k]);
          }
        }
      }
      x = y.data();
    } else if (filter_now) {
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) b1_.filter(k, mid[k]);
    }
    if constexpr (!kLean) {
      if (sm_) {
        for (std::size_t k = 0; k < m; ++k) {
          const float s = smooth_tick(d_.smooth, p_.smooth, x[k]);
          y[k] = p_.sm_listen ? x[k] - s : s;
          if (filter1) b1_.filter(k, y[k]);
        }
        x = y.data();
      }
    }

    float check = 0.0f;
    const float* out = deess(x, z.data(), m, check, deess_pass, out_pass);
    if (!(check == 0.0f)) return false;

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
    commit(in_max, in_pass, comp1_pass, comp2_pass, mb_pass, deess_pass, out_pass);
    return true;
  }

  // A pass through: the states and the meters take what it moved.
  [[gnu::always_inline]] void commit(float in_max, const Peak& in_pass, const Peak& comp1_pass, const Peak& comp2_pass,
                                     const std::array<Peak, 3>& mb_pass, const Peak& deess_pass,
                                     const Peak& out_pass) noexcept {
    if constexpr (!kInPlace) {
      if (dyn_) d_.comp1 = comp_;
    }
    if (ds_ && !smart_) {
      b1_.store(d_.split.bands[0], band1_on_);
      b2_.store(d_.split.bands[1], band2_on_);
    }
    meters_.in_peak = in_max;
    in_.raise(in_pass.v);
    if (dyn_) {
      comp1_.raise(comp1_pass.v);
      meters_.comp1_gr = meter_max(meters_.comp1_gr, comp1_pass.v);
      // A second compressor that does not run reports 0.
      comp2_peak_.raise(comp2_ ? comp2_pass.v : 0.0f);
      if (comp2_) meters_.comp2_gr = meter_max(meters_.comp2_gr, comp2_pass.v);
      if (mb_)
        for (std::size_t b = 0; b < 3; ++b) {
          mb_peak_[b].raise(mb_pass[b].v);
          meters_.mb_gr[b] = meter_max(meters_.mb_gr[b], mb_pass[b].v);
        }
    }
    if (ds_) {
      deess_.raise(deess_pass.v);
      out_.raise(out_pass.v);
      meters_.deess_gr = meter_max(meters_.deess_gr, deess_pass.v);
      meters_.ds_out_peak = std::max(meters_.ds_out_peak, out_pass.v);
    }
  }

  DynState& d_;
  const DynPlan& p_;
  // Kept apart from the state so that writing a sample cannot change them.
  const bool dyn_, ds_, listen_, comp2_, mb_, sm_, smart_, band1_on_, band2_on_;
  const float sc_hpf_, comp_mix_, ds_mix_;
  std::conditional_t<kInPlace, const dsp::CompPlan&, const dsp::CompPlan> plan_;
  std::conditional_t<kInPlace, DynBlockMeters&, DynBlockMeters> meters_;
  std::conditional_t<kInPlace, dsp::CompressorState&, dsp::CompressorState> comp_;
  BandPass<kStep> b1_, b2_;
  // The first compressor's last detector reading and its level in dB (a
  // reading that is not a number never matches).
  float held_detected_ = std::numeric_limits<float>::quiet_NaN(), held_level_ = 0.0f;
  Peak in_, comp1_, comp2_peak_, deess_, out_;
  std::array<Peak, 3> mb_peak_;
};

template <unsigned Kind, bool kLean, bool kOne = false, unsigned kSwitches = kOpen>
[[gnu::always_inline]] inline void run_body(DynState& d, ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  DynRun<Kind, kLean, kOne, kSwitches> run(d);
  run.run(xs, n);
  run.report(sink);
}

// The chain's tick for a block whose section is on: the body over one sample.
template <unsigned Kind, bool kLean, unsigned kSwitches = kOpen>
dsp::StereoPair tick_one(DynState& d, ChainSample& x, SectionTaps& sink) noexcept {
  const dsp::StereoPair in{x.l, x.r};
  run_body<Kind, kLean, true, kSwitches>(d, &x, 1, sink);
  return in;
}

template <unsigned Kind, bool kLean>
void run_plain(DynState& d, ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  run_body<Kind, kLean>(d, xs, n, sink);
}

// The same for machines with AVX2: the same operations in the same order
// (no fused multiply-add), in fewer instructions.
template <unsigned Kind, bool kLean>
KAVO_WIDE void run_wide(DynState& d, ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  run_body<Kind, kLean>(d, xs, n, sink);
}

// The switches a lean plan that is on can come to: the compressor, the split
// de-esser with its bands as they are on, or both.
constexpr std::array<unsigned, 9> kLeanShapes = {
    kRunsDyn,
    kRunsDs,
    kRunsDs | kRunsBand1,
    kRunsDs | kRunsBand2,
    kRunsDs | kRunsBand1 | kRunsBand2,
    kRunsDyn | kRunsDs,
    kRunsDyn | kRunsDs | kRunsBand1,
    kRunsDyn | kRunsDs | kRunsBand2,
    kRunsDyn | kRunsDs | kRunsBand1 | kRunsBand2,
};

// The ticks of a plan that is not lean, one per character of the first
// compressor, then those of a lean plan, per character and shape.
template <std::size_t... K>
constexpr auto open_ticks(std::index_sequence<K...> /*kinds*/) noexcept {
  return std::array<DynState::TickFn, sizeof...(K)>{&tick_one<K, false>...};
}
template <unsigned Kind, std::size_t... S>
constexpr auto lean_ticks(std::index_sequence<S...> /*shapes*/) noexcept {
  return std::array<DynState::TickFn, sizeof...(S)>{&tick_one<Kind, true, kLeanShapes[S]>...};
}
template <std::size_t... K>
constexpr auto lean_ticks_by_kind(std::index_sequence<K...> /*kinds*/) noexcept {
  return std::array<std::array<DynState::TickFn, kLeanShapes.size()>, sizeof...(K)>{
      lean_ticks<K>(std::make_index_sequence<kLeanShapes.size()>{})...};
}
constexpr auto kOpenTicks = open_ticks(std::make_index_sequence<dsp::kCompKindCount>{});
constexpr auto kLeanTicks = lean_ticks_by_kind(std::make_index_sequence<dsp::kCompKindCount>{});

template <bool kWide, std::size_t... K>
constexpr std::array<DynState::RunFn, 2 * sizeof...(K)> make_runs(std::index_sequence<K...> /*kinds*/) noexcept {
  if constexpr (kWide)
    return {&run_wide<K, false>..., &run_wide<K, true>...};
  else
    return {&run_plain<K, false>..., &run_plain<K, true>...};
}
constexpr auto kRuns = make_runs<false>(std::make_index_sequence<dsp::kCompKindCount>{});
constexpr auto kRunsAvx2 = make_runs<true>(std::make_index_sequence<dsp::kCompKindCount>{});

bool is_lean(const DynPlan& p) noexcept { return !p.comp2 && !p.mb && !p.sm && !p.ds_smart; }

// Where the block's plan sits in kRuns; plan_compressor keeps the kind
// within the table.
std::size_t entry_for(const DynPlan& p) noexcept {
  return (is_lean(p) ? dsp::kCompKindCount : 0) + std::min(p.comp1.kind, dsp::kCompKindCount - 1);
}

// The tick for a plan that is on.
DynState::TickFn tick_for(const DynPlan& p) noexcept {
  const unsigned kind = std::min(p.comp1.kind, dsp::kCompKindCount - 1);
  if (!is_lean(p)) return kOpenTicks[kind];
  unsigned shape = (p.dyn ? kRunsDyn : 0u);
  if (p.ds) shape |= kRunsDs | (p.amount1 > 0.001f ? kRunsBand1 : 0u) | (p.amount2 > 0.001f ? kRunsBand2 : 0u);
  // A lean plan that is on runs the compressor or the de-esser, so its shape
  // is listed; the open tick runs any plan.
  const auto* at = std::find(kLeanShapes.begin(), kLeanShapes.end(), shape);
  if (at == kLeanShapes.end()) return kOpenTicks[kind];
  return kLeanTicks[kind][static_cast<std::size_t>(at - kLeanShapes.begin())];
}

}  // namespace

float split_band_tick(SplitBand& b, const SplitDeesser& ds, float x, float freq, float amount,
                      float threshold_db) noexcept {
  split_band_tune(b, ds, freq, amount, threshold_db);
  if (!(amount > 0.001f)) {
    b.reduction = 0.0f;
    return x;
  }
  BandPass<1> pass(b, ds, threshold_db);
  pass.filter(0, x);
  float y = 0.0f;
  pass.finish(1, &y);
  pass.store(b, true);
  return y;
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
  namespace hist = dsp::hist;
  if (&s != &d.plan_) d.plan_ = s;
  prime(d);
  // The sample's meter values, as a history frame of its own takes them.
  std::array<float, hist::kCount> frame{};
  SectionTaps taps;
  taps.frame = frame.data();
  ChainSample x;
  x.l = l;
  x.r = r;
  x.stereo = stereo;
  if (s.any)
    tick_for(s)(d, x, taps);
  else
    off_tick(d, x, taps);
  DynOut o;
  o.l = x.l;
  o.r = x.r;
  o.in_abs = frame[hist::kDynamicsIn];
  o.comp1_gr = frame[hist::kComp1Reduction];
  o.comp2_gr = frame[hist::kComp2Reduction];
  o.deess_gr = frame[hist::kDeesserReduction];
  for (std::size_t b = 0; b < o.mb_gr.size(); ++b) o.mb_gr[b] = frame[hist::kMultibandReduction + b];
  o.ds_out_abs = frame[hist::kDeesserOut];
  return o;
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
  tick_ = plan_.any ? tick_for(plan_) : nullptr;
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
