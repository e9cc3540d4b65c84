#include "kavo/sections/cleanup/cleanup.h"

#include "kavo/dsp/dynamics.h"
#include "kavo/dsp/lanes.h"

#include <algorithm>
#include <cmath>

namespace kavo::sections::cleanup {
namespace {

// Pole of a one-pole follower with time constant t seconds.
float time_coeff(float fs, float seconds) noexcept {
  return static_cast<float>(std::exp(-1.0 / (static_cast<double>(fs) * static_cast<double>(seconds))));
}

float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

float amount(float v) noexcept { return std::clamp(finite_or(v, 0.0f), 0.0f, 1.0f); }

// The engine's dB-to-gain (exp of dB * ln10/20, exactly 1 at 0 dB).
float db_to_amp(double db) noexcept { return dsp::db_to_gain(static_cast<float>(db)); }

// A host sample that is not a number counts as silence; anything beyond
// +-1e4 (80 dB over full scale) is held there so squares stay finite.
float sane_input(float x) noexcept {
  if (!std::isfinite(x)) return 0.0f;
  return std::clamp(x, -1.0e4f, 1.0e4f);
}

// The host pair made safe, and its mid.
struct CleanInput {
  float l, r, m, am;
};
[[gnu::always_inline]] inline CleanInput clean_input(float left, float right, bool stereo) noexcept {
  const float l = sane_input(left);
  const float r = stereo ? sane_input(right) : l;
  const float m = stereo ? (l + r) * 0.5f : l;
  return {l, r, m, std::fabs(m)};
}

// Followers and filter states that decay in silence would otherwise sink into
// subnormal floats (the low cut's states can hover near 1e-28 for seconds,
// and their squares underflow every sample), which costs many times a normal
// multiply on the audio thread; the engine does not switch them off for us.
// Signal states are cut below -300 dB, power states below -300 dB of power,
// the leveler's gain below a millionth of a dB.  Each stage cuts the states it
// has just moved: a state no stage moves was cut when it last moved.
constexpr float kTinyAmp = 1e-15f, kTinyPow = 1e-30f, kTinyDb = 1e-6f;
// A branch rather than a select: almost always taken the same way, and then
// nothing is stored.
inline void flush(float& v, float tiny) noexcept {
  if (std::fabs(v) < tiny) v = 0.0f;
}
inline void flush(dsp::Biquad& f) noexcept {
  flush(f.s1, kTinyAmp);
  flush(f.s2, kTinyAmp);
}

// The plosive press's gain, out of line: it is wanted on few samples, and a
// call inside a stretch loop would make every state live in memory.
[[gnu::noinline, gnu::cold]] float plosive_press_gain(float thr, float env) noexcept {
  return std::pow(thr / env, 0.85f);
}

// Plosive control's press on one sample: only the band under 150 Hz is held
// down, once its envelope passes the threshold.
struct PlosiveCoeffs {
  float lp, att, rel, thr;
};
[[gnu::always_inline]] inline float press_plosive(float x, float& lp, float& env, const PlosiveCoeffs& c) noexcept {
  lp = c.lp * lp + (1.0f - c.lp) * x;
  const float e = std::fabs(lp);
  const float k = e > env ? c.att : c.rel;
  env = e + (env - e) * k;
  if (env > c.thr) x = (x - lp) + lp * plosive_press_gain(c.thr, env);
  flush(lp, kTinyAmp);
  flush(env, kTinyAmp);
  return x;
}

// The low cut, always on while the section is: two biquad sections.
[[gnu::always_inline]] inline float low_cut(dsp::Biquad& first, dsp::Biquad& second, float x) noexcept {
  const float y = dsp::biquad_tick(second, dsp::biquad_tick(first, x));
  flush(first);
  flush(second);
  return y;
}

// The low cut over a pass of m >= 1 samples in place, its two sections a
// sample apart in the lanes of one vector: lane 0 runs the first section on
// sample k while lane 1 runs the second on sample k - 1, so each vector
// operation does the work of two scalar ones.  Every lane does the scalar
// arithmetic in its order (no fused multiply-add), so the bits are
// low_cut's.  The unused lanes have zero coefficients and stay zero.
[[gnu::always_inline]] inline void low_cut_pass(dsp::Biquad& first, dsp::Biquad& second, float* v,
                                                std::size_t m) noexcept {
  using namespace dsp::lanes;
  float y = dsp::biquad_tick(first, v[0]);
  flush(first);
  const F4 b0{first.b0, second.b0, 0.0f, 0.0f}, b1{first.b1, second.b1, 0.0f, 0.0f};
  const F4 b2{first.b2, second.b2, 0.0f, 0.0f}, a1{first.a1, second.a1, 0.0f, 0.0f};
  const F4 a2{first.a2, second.a2, 0.0f, 0.0f}, tiny = splat4(kTinyAmp);
  F4 s1{first.s1, second.s1, 0.0f, 0.0f}, s2{first.s2, second.s2, 0.0f, 0.0f};
  F4 out{y, 0.0f, 0.0f, 0.0f};
  for (std::size_t k = 1; k < m; ++k) {
    const F4 x = interleave_lo4(F4{v[k], 0.0f, 0.0f, 0.0f}, out);
    out = b0 * x + s1;
    s1 = b1 * x - a1 * out + s2;
    s2 = b2 * x - a2 * out;
    // flush() on each lane: below the cut, 0.
    s1 = _mm_andnot_ps(_mm_cmplt_ps(abs4(s1), tiny), s1);
    s2 = _mm_andnot_ps(_mm_cmplt_ps(abs4(s2), tiny), s2);
    v[k - 1] = out[1];
  }
  first.s1 = s1[0];
  first.s2 = s2[0];
  second.s1 = s1[1];
  second.s2 = s2[1];
  v[m - 1] = dsp::biquad_tick(second, out[0]);
  flush(second);
}

// The gate's detector and the slow mean square: they run whether the gate is
// on or not, so the meters keep showing the level at this place.
[[gnu::always_inline]] inline void detect_level(float x, float& voice_ms, float& gate_env, float& env_max, float att,
                                                float rel) noexcept {
  voice_ms += (x * x - voice_ms) * 0.0005f;
  flush(voice_ms, kTinyPow);
  const float ax = std::fabs(x);
  gate_env = ax + (gate_env - ax) * (ax > gate_env ? att : rel);
  env_max = std::max(env_max, gate_env);
  flush(gate_env, kTinyAmp);
}

}  // namespace

CleanupPlan plan_cleanup(const settings::CleanupSettings& s) noexcept {
  CleanupPlan p;
  p.on = s.clean_on;
  p.hpf = finite_or(s.hpf, 0.0f);
  p.hum = finite_or(s.dehum, 0.0f);
  p.plosive = amount(s.plosive);
  p.declick = amount(s.declick);
  p.breath = amount(s.breath);
  p.leveler = amount(s.leveler);
  p.gate_db = finite_or(s.gate_db, -80.0f);
  p.gate_range = std::max(finite_or(s.gate_range, 0.0f), 0.0f);
  p.gate_release = std::max(finite_or(s.gate_release, 0.0f), 0.0f);
  p.lev_target = finite_or(s.lev_target, 0.0f);
  p.mix = amount(s.clean_mix);
  return p;
}

Cleanup::Cleanup(float sample_rate) noexcept {
  // The filter designers need 0.45 fs >= 10 Hz; a rate that cannot give that
  // is not one the engine runs at, so fall back to a usual one.
  fs_ = (std::isfinite(sample_rate) && sample_rate >= 1000.0f) ? sample_rate : 48000.0f;
  dsp::one_pole_coeff(c_plos_lp_, fs_, 150.0f);
  c_plos_att_ = time_coeff(fs_, 0.0002f);
  c_plos_rel_ = time_coeff(fs_, 0.06f);
  dsp::one_pole_coeff(c_click_lp_, fs_, 2800.0f);
  c_click_fast_ = time_coeff(fs_, 0.001f);
  c_click_slow_ = time_coeff(fs_, 0.03f);
  c_click_down_ = time_coeff(fs_, 0.0001f);
  c_click_up_ = time_coeff(fs_, 0.004f);
  c_gate_att_ = time_coeff(fs_, 0.0005f);
  c_gate_rel_ = time_coeff(fs_, 0.03f);
  c_gate_open_ = time_coeff(fs_, 0.001f);
  gate_hold_len_ = static_cast<std::int64_t>(0.05 * static_cast<double>(fs_));
  dsp::one_pole_coeff(c_breath_lp_, fs_, 2500.0f);
  c_breath_pow_ = time_coeff(fs_, 0.02f);
  c_breath_hold_ = time_coeff(fs_, 1.5f);
  c_breath_down_ = time_coeff(fs_, 0.008f);
  c_breath_up_ = time_coeff(fs_, 0.015f);
  c_lev_pow_ = time_coeff(fs_, 0.25f);
  c_lev_gain_ = time_coeff(fs_, 0.12f);
  reset();
}

void Cleanup::reset() noexcept {
  lc1_ = {};
  lc2_ = {};
  lc_for_ = kUnset;
  for (dsp::Biquad& n : notch_) n = {};
  hum_for_ = 0.0f;
  plos_lp_ = plos_env_ = 0.0f;
  plos_for_ = kUnset;
  plos_thr_ = 0.0f;
  click_lp_ = click_fast_ = click_slow_ = 0.0f;
  click_gain_ = 1.0f;
  click_flag_ = false;
  gate_env_ = 0.0f;
  gate_gain_ = 1.0f;
  gate_open_ = false;
  gate_hold_ = 0;
  gate_db_for_ = range_for_ = release_for_ = kUnset;
  gate_open_thr_ = gate_close_thr_ = 0.0f;
  range_gain_ = 1.0f;
  c_gate_close_ = 0.0f;
  breath_lp_ = breath_p_ = breath_h_ = breath_held_ = 0.0f;
  breath_gain_ = 1.0f;
  breath_for_ = kUnset;
  breath_target_ = 1.0f;
  lev_q_ = lev_db_ = 0.0f;
  voice_ms_ = 0.0f;
  taps_ = {};
  begin_block();
}

void Cleanup::prepare(const Slice& s) noexcept {
  plan_ = plan_cleanup(s);
  begin_block();
  if (!plan_.on) {
    // Off, the cut taps read no action all block long.
    taps_.click = 0.0f;
    taps_.gate_gain = 1.0f;
    taps_.breath_db = 0.0f;
  }
  const CleanupPlan& p = plan_;
  cut_only_ = p.on && !(p.hum > 0.0f) && !(p.declick > 0.001f) && p.gate_db <= -79.9f && !(p.breath > 0.001f) &&
              !(p.leveler > 0.001f);
  if (cut_only_) {
    // The designs the stages would make on their first sample.
    if (p.hpf != lc_for_) design_low_cut(p.hpf);
    if (p.plosive > 0.001f && p.plosive != plos_for_) {
      plos_for_ = p.plosive;
      plos_thr_ = db_to_amp(-12.0 - 26.0 * static_cast<double>(p.plosive));
    }
  }
}

void Cleanup::begin_block() noexcept {
  blk_in_peak_ = blk_out_peak_ = blk_click_ = 0.0f;
  blk_gate_min_ = 1.0f;
  blk_gate_env_max_ = 0.0f;
  blk_breath_min_ = 1.0f;
}

CleanupBlockMeters Cleanup::block() const noexcept {
  CleanupBlockMeters m;
  m.in_peak = blk_in_peak_;
  m.out_peak = blk_out_peak_;
  m.click_max = blk_click_;
  m.gate_gain_min = blk_gate_min_;
  m.gate_level_max_db = 20.0f * std::log10(std::max(blk_gate_env_max_, 1e-6f));
  m.breath_max_db = blk_breath_min_ < 1.0f ? -20.0f * std::log10(std::max(blk_breath_min_, 1e-9f)) : 0.0f;
  return m;
}

float Cleanup::voice_rms() const noexcept { return std::sqrt(std::max(voice_ms_, 0.0f)); }

void Cleanup::design_low_cut(float hpf) noexcept {
  lc_for_ = hpf;
  const double fs = fs_;
  const double fc = std::min(std::max(static_cast<double>(hpf), 10.0), 0.45 * fs);
  const double w = 2.0 * 3.14159265358979323846 * fc / fs;
  const double cs = std::cos(w), sn = std::sin(w);
  // A fourth-order Butterworth as two sections, Q 0.54 and 1.31.
  const double denominators[2] = {1.08, 2.62};
  dsp::Biquad* stages[2] = {&lc1_, &lc2_};
  for (int k = 0; k < 2; ++k) {
    const double alpha = sn / denominators[k];
    const double a0 = 1.0 + alpha;
    dsp::Biquad& f = *stages[k];
    f.b0 = static_cast<float>((1.0 + cs) / 2.0 / a0);
    f.b1 = static_cast<float>(-(1.0 + cs) / a0);
    f.b2 = f.b0;
    f.a1 = static_cast<float>(-2.0 * cs / a0);
    f.a2 = static_cast<float>((1.0 - alpha) / a0);
  }
}

void Cleanup::design_notches(float hum) noexcept {
  hum_for_ = hum;
  for (int k = 0; k < 4; ++k) {
    dsp::Band band;
    band.on = true;
    band.kind = dsp::kBandNotch;
    band.freq = hum * static_cast<float>(k + 1);
    band.gain = 0.0f;
    band.q = 12.0f;
    dsp::set_eq_band(notch_[k], band, fs_);
  }
}

// A state that went non-finite would stay so for good; start the stages over
// instead, keeping the designs.
void Cleanup::recover() noexcept {
  const float lc = lc_for_, hum = hum_for_;
  const dsp::Biquad l1 = lc1_, l2 = lc2_;
  dsp::Biquad n[4];
  std::copy(std::begin(notch_), std::end(notch_), n);
  reset();
  lc_for_ = lc;
  hum_for_ = hum;
  lc1_ = l1;
  lc2_ = l2;
  for (int k = 0; k < 4; ++k) {
    notch_[k] = n[k];
    notch_[k].s1 = notch_[k].s2 = 0.0f;
  }
  lc1_.s1 = lc1_.s2 = lc2_.s1 = lc2_.s2 = 0.0f;
}

inline float Cleanup::run_stages(float m, const CleanupPlan& s) noexcept {
  // Low cut: always on while the section is.
  const float hpf = s.hpf;
  if (hpf != lc_for_) design_low_cut(hpf);
  float x = low_cut(lc1_, lc2_, m);

  // Hum notches at the fundamental and three harmonics.
  const float hum = s.hum;
  if (hum > 0.0f) {
    if (hum != hum_for_) design_notches(hum);
    for (dsp::Biquad& n : notch_) {
      x = dsp::biquad_tick(n, x);
      flush(n);
    }
  }

  // Plosive control: only the band under 150 Hz is pressed down.
  const float plosive = s.plosive;
  if (plosive > 0.001f) {
    if (plosive != plos_for_) {
      plos_for_ = plosive;
      plos_thr_ = db_to_amp(-12.0 - 26.0 * static_cast<double>(plosive));
    }
    x = press_plosive(x, plos_lp_, plos_env_, {c_plos_lp_, c_plos_att_, c_plos_rel_, plos_thr_});
  }

  // De-click: a fast high-band peak far above its slow average is a click.
  float click = 0.0f;
  const float declick = s.declick;
  if (declick > 0.001f) {
    const float x_in = x;
    click_lp_ = c_click_lp_ * click_lp_ + (1.0f - c_click_lp_) * x;
    const float h = x - click_lp_;
    const float e = std::fabs(h);
    click_fast_ = e > click_fast_ ? e : e + (click_fast_ - e) * c_click_fast_;
    click_slow_ = e + (click_slow_ - e) * c_click_slow_;
    const float ratio = 7.0f - 4.5f * declick;
    float target = 1.0f;
    if (click_fast_ > 0.002f && click_fast_ > std::max(click_slow_, 1e-5f) * ratio)
      target = std::clamp(click_slow_ * ratio / click_fast_, 0.02f, 1.0f);
    const float c = target < click_gain_ ? c_click_down_ : c_click_up_;
    click_gain_ = target + (click_gain_ - target) * c;
    if (click_gain_ < 0.7f) click_flag_ = true;
    x = click_lp_ + click_gain_ * h;
    click = std::fabs(x - x_in);
    flush(click_lp_, kTinyAmp);
    flush(click_fast_, kTinyAmp);
    flush(click_slow_, kTinyAmp);
  }
  taps_.click = click;
  blk_click_ = std::max(blk_click_, click);

  // Gate.
  detect_level(x, voice_ms_, gate_env_, blk_gate_env_max_, c_gate_att_, c_gate_rel_);
  const float gate_db = s.gate_db;
  if (gate_db <= -79.9f) {
    gate_gain_ = 1.0f;
  } else {
    if (gate_db != gate_db_for_) {
      // Compared on the linear detector: the same decisions as in dB.
      gate_db_for_ = gate_db;
      gate_open_thr_ = db_to_amp(gate_db);
      gate_close_thr_ = db_to_amp(static_cast<double>(gate_db) - 4.0);
    }
    const float level = std::max(gate_env_, 1e-9f);
    if (level > gate_open_thr_) {
      gate_open_ = true;
      gate_hold_ = gate_hold_len_;
    } else if (level < gate_close_thr_) {
      if (gate_hold_ == 0)
        gate_open_ = false;
      else
        --gate_hold_;
    }
    const float range = s.gate_range;
    if (range != range_for_) {
      range_for_ = range;
      range_gain_ = db_to_amp(-static_cast<double>(range));
    }
    const float release = s.gate_release;
    if (release != release_for_) {
      release_for_ = release;
      c_gate_close_ = release > 0.0f ? time_coeff(fs_, release / 1000.0f) : 0.0f;
    }
    const float target = (gate_open_ || range == 0.0f) ? 1.0f : range_gain_;
    const float k = gate_open_ ? c_gate_open_ : c_gate_close_;
    gate_gain_ = target + k * (gate_gain_ - target);
    x *= gate_gain_;
  }
  taps_.gate_gain = gate_gain_;
  blk_gate_min_ = std::min(blk_gate_min_, gate_gain_);

  // Breath reduction: a quiet passage, well under the recent peak, whose
  // energy is mostly above 2.5 kHz.
  const float breath = s.breath;
  if (breath > 0.001f) {
    if (breath != breath_for_) {
      breath_for_ = breath;
      breath_target_ = db_to_amp(-24.0 * static_cast<double>(breath));
    }
    breath_lp_ = c_breath_lp_ * breath_lp_ + (1.0f - c_breath_lp_) * x;
    const float h = x - breath_lp_;
    const float x2 = x * x, h2 = h * h;
    breath_p_ = x2 + c_breath_pow_ * (breath_p_ - x2);
    breath_h_ = h2 + c_breath_pow_ * (breath_h_ - h2);
    breath_held_ = breath_p_ > breath_held_ ? breath_p_ : breath_p_ + (breath_held_ - breath_p_) * c_breath_hold_;
    // r >= -18 dB, compared without the logarithm.
    constexpr float kMinus18Db = 0.015848932f;
    const float rel = std::max(breath_p_ / std::max(breath_held_, 1e-12f), 1e-12f);
    const bool breathy = rel < kMinus18Db && breath_h_ / std::max(breath_p_, 1e-12f) > 0.35f && breath_p_ > 1e-9f;
    const float target = breathy ? breath_target_ : 1.0f;
    const float c = breath_gain_ > target ? c_breath_up_ : c_breath_down_;
    breath_gain_ = target + (breath_gain_ - target) * c;
    x *= breath_gain_;
    taps_.breath_db = breath_gain_ < 1.0f ? -dsp::kLnToDb * std::log(std::max(breath_gain_, 1e-9f)) : 0.0f;
    blk_breath_min_ = std::min(blk_breath_min_, breath_gain_);
    flush(breath_lp_, kTinyAmp);
    flush(breath_p_, kTinyPow);
    flush(breath_h_, kTinyPow);
    flush(breath_held_, kTinyPow);
  } else {
    taps_.breath_db = 0.0f;
  }

  // Leveler: slow power against the target, at most 12 dB either way.
  const float leveler = s.leveler;
  if (leveler > 0.001f) {
    const float x2 = x * x;
    lev_q_ = x2 + (lev_q_ - x2) * c_lev_pow_;
    const float level = 0.5f * dsp::kLnToDb * std::log(std::max(lev_q_, 1e-12f));
    float target;
    if (level > -50.0f)
      target = std::clamp((s.lev_target - level) * leveler, -12.0f, 12.0f);
    else
      target = 0.9995f * lev_db_;  // drifts back to 0 dB in silence
    lev_db_ = target + (lev_db_ - target) * c_lev_gain_;
    if (lev_db_ != 0.0f) x *= dsp::db_to_gain(lev_db_);
    taps_.leveler_db = lev_db_;
    flush(lev_q_, kTinyPow);
    flush(lev_db_, kTinyDb);
  } else {
    taps_.leveler_db = 0.0f;
  }
  return x;
}

inline CleanupPair Cleanup::process_on(float left, float right, bool stereo, const CleanupPlan& s) noexcept {
  const auto [l_in, r_in, m, am] = clean_input(left, right, stereo);
  taps_.in_abs = am;
  blk_in_peak_ = std::max(blk_in_peak_, am);

  // Input under -300 dB counts as silence (see flush_tiny).
  float x = run_stages(std::fabs(m) < 1e-15f ? 0.0f : m, s);
  if (!std::isfinite(x) || !std::isfinite(voice_ms_)) {
    recover();
    x = m;
  }
  const float mix = s.mix;
  const float out = m + (x - m) * mix;
  taps_.out_abs = std::fabs(out);
  blk_out_peak_ = std::max(blk_out_peak_, taps_.out_abs);
  if (!stereo) return {out, out};
  const float side = (l_in - r_in) * 0.5f;
  return {out + side, out - side};
}

CleanupPair Cleanup::process(float left, float right, bool stereo, const CleanupPlan& s) noexcept {
  if (s.on) return process_on(left, right, stereo, s);
  const auto [l_in, r_in, m, am] = clean_input(left, right, stereo);
  taps_.in_abs = am;
  blk_in_peak_ = std::max(blk_in_peak_, am);
  voice_ms_ += (m * m - voice_ms_) * 0.0005f;
  if (voice_ms_ < 1e-30f) voice_ms_ = 0.0f;
  taps_.out_abs = am;
  taps_.click = 0.0f;
  taps_.gate_gain = 1.0f;
  taps_.breath_db = 0.0f;
  blk_out_peak_ = std::max(blk_out_peak_, am);
  return stereo ? CleanupPair{l_in, r_in} : CleanupPair{l_in, l_in};
}

// What a stretch of the shorter tick moves, held in locals until it is
// through.  The levels are never NaN (sane_input gives none), so the block's
// peaks follow from the largest levels since the stretch began or the state
// last started over (which clears them), and the frame's from all of them.
struct Cleanup::CutRun {
  dsp::Biquad lc1, lc2;
  float plos_lp, plos_env, voice_ms, gate_env;
  float base_in, base_out, env_max;
  float top_in = -1.0f, top_out = -1.0f, raised_in = -1.0f, raised_out = -1.0f;
  float in_tap = 0.0f, aout = 0.0f;
  PlosiveCoeffs press;
};

// run_stages and process_on with the stages that are off left out (the same
// arithmetic in the same order), one sample after another; the tick is a
// stretch of one.  An idle stage's tap reads no action, and a frame's gate
// minimum never sits above 1 nor its peaks below 0, so of those only the
// leveler's state is reported; the block minimum and maximum they would feed
// keep their values.  A frame's peak raised once with the stretch's largest
// value is where raising each sample's would leave it.
void Cleanup::cut_each(ChainSample* xs, std::size_t n, CutRun& r) noexcept {
  const bool plosive = plan_.plosive > 0.001f;
  const float c_att = c_gate_att_, c_rel = c_gate_rel_, mix = plan_.mix;
  for (std::size_t i = 0; i < n; ++i) {
    ChainSample& x = xs[i];
    const bool stereo = x.stereo;
    const auto [l_in, r_in, m, am] = clean_input(x.l, x.r, stereo);

    float v = low_cut(r.lc1, r.lc2, am < 1e-15f ? 0.0f : m);
    if (plosive) v = press_plosive(v, r.plos_lp, r.plos_env, r.press);
    detect_level(v, r.voice_ms, r.gate_env, r.env_max, c_att, c_rel);

    r.in_tap = am;
    if (!std::isfinite(v) || !std::isfinite(r.voice_ms)) [[unlikely]] {
      // Start over as the tick does (see recover), from the stored states.
      store_cut(r);
      recover();           // clears the taps and the block's meters, this input's too
      r.lc1.s1 = lc1_.s1;  // the start over keeps the designs
      r.lc1.s2 = lc1_.s2;
      r.lc2.s1 = lc2_.s1;
      r.lc2.s2 = lc2_.s2;
      r.plos_lp = plos_lp_;
      r.plos_env = plos_env_;
      r.voice_ms = voice_ms_;
      r.gate_env = gate_env_;
      r.raised_in = std::max(std::max(r.raised_in, r.top_in), 0.0f);
      r.raised_out = std::max(r.raised_out, r.top_out);
      r.top_in = r.top_out = -1.0f;
      r.base_in = blk_in_peak_;
      r.base_out = blk_out_peak_;
      r.env_max = blk_gate_env_max_;
      r.press.thr = plos_thr_;  // the start over forgot the threshold, as it does for the ticks
      v = m;
      r.in_tap = 0.0f;
    } else {
      r.top_in = std::max(r.top_in, am);
    }
    const float out = m + (v - m) * mix;
    r.aout = std::fabs(out);
    r.top_out = std::max(r.top_out, r.aout);
    if (stereo) {
      const float side = (l_in - r_in) * 0.5f;
      x.l = out + side;
      x.r = out - side;
    } else {
      x.l = x.r = out;
    }
  }
}

// The same over a pass of at most kCutPass samples, one stage at a time over
// the whole pass: each stage's loop keeps its few states and coefficients in
// registers, where the sample-by-sample walk holds too many at once and
// spills them.  A state that turns non-finite stays so to the pass's end (a
// non-finite sample makes the mean square so, and that never comes back), so
// one look at the mean square at the end finds any; then the pass is handed
// back untouched, false, for cut_each to run from the same states.
namespace {

// What a pass reads of the block's plan.
struct PassPlan {
  bool plosive;
  float c_att, c_rel, mix;
};

// The plosive band's follower from a zero level: e + (env - e) * k with
// e = +0 and env >= +0 takes the release and rounds to env * release.
[[gnu::always_inline]] inline void fall(float& env, float release) noexcept {
  env *= release;
  flush(env, kTinyAmp);
}

// A pass whose samples all enter the low cut as zeros while its states and
// the plosive band's are zero: the filters then give zeros and stay at zero,
// the long silence after a take.
template <class Run>
[[gnu::always_inline]] inline bool quiet_pass(const float* v, std::size_t m, const Run& r, const PassPlan& p) noexcept {
  if (!(r.lc1.s1 == 0.0f && r.lc1.s2 == 0.0f && r.lc2.s1 == 0.0f && r.lc2.s2 == 0.0f)) return false;
  if (p.plosive && !(r.plos_lp == 0.0f)) return false;
  for (std::size_t k = 0; k < m; ++k)
    if (v[k] != 0.0f) return false;
  return true;
}

template <std::size_t N, class Run>
[[gnu::always_inline]] inline bool cut_pass_body(ChainSample* xs, std::size_t m, Run& run, const PassPlan& p) noexcept {
  float mid[N], v[N], side[N];
  Run r = run;
  const auto take = [&](std::size_t k) __attribute__((always_inline)) {
    const bool stereo = xs[k].stereo;
    const auto [l_in, r_in, md, am] = clean_input(xs[k].l, xs[k].r, stereo);
    mid[k] = md;
    v[k] = am < 1e-15f ? 0.0f : md;
    if (stereo) side[k] = (l_in - r_in) * 0.5f;
    r.top_in = std::max(r.top_in, am);
  };
  {
    // Four mono samples at a time: sane_input and the cut under -300 dB in
    // the lanes; a group with a stereo sample goes one by one.  The levels
    // are never NaN, so their largest does not depend on the order.
    using namespace dsp::lanes;
    const F4 lo = splat4(-1.0e4f), hi = splat4(1.0e4f), tiny = splat4(1e-15f);
    F4 top = splat4(r.top_in);
    std::size_t k = 0;
    for (; k + 4 <= m; k += 4) {
      const ChainSample* x = xs + k;
      if (x[0].stereo || x[1].stereo || x[2].stereo || x[3].stereo) {
        for (std::size_t j = k; j < k + 4; ++j) take(j);
        continue;
      }
      const F4 md = finite_clamp4(F4{x[0].l, x[1].l, x[2].l, x[3].l}, lo, hi);
      const F4 am = abs4(md);
      store4(mid + k, md);
      store4(v + k, _mm_andnot_ps(_mm_cmplt_ps(am, tiny), md));
      top = max4(top, am);
    }
    for (; k < m; ++k) take(k);
    r.top_in = std::max(r.top_in, std::max(std::max(top[0], top[1]), std::max(top[2], top[3])));
  }
  r.in_tap = std::fabs(mid[m - 1]);
  if (quiet_pass(v, m, r, p)) {
    // Silence through filters that have settled: every stage's output is +0
    // (the flushes keep the states off -0), so only the followers that still
    // fall move, from a zero input as the stages would hand them.
    if (r.voice_ms == 0.0f && r.gate_env == 0.0f && (!p.plosive || r.plos_env == 0.0f)) {
      r.env_max = std::max(r.env_max, 0.0f);
    } else {
      if (p.plosive) {
#pragma GCC unroll 4
        for (std::size_t k = 0; k < m; ++k) fall(r.plos_env, r.press.rel);
      }
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) {
        // detect_level from a zero sample, as it rounds (the maximum takes
        // the detector before its flush).
        r.voice_ms += (0.0f - r.voice_ms) * 0.0005f;
        flush(r.voice_ms, kTinyPow);
        r.gate_env *= p.c_rel;
        r.env_max = std::max(r.env_max, r.gate_env);
        flush(r.gate_env, kTinyAmp);
      }
    }
  } else {
    low_cut_pass(r.lc1, r.lc2, v, m);
    if (p.plosive) {
#pragma GCC unroll 4
      for (std::size_t k = 0; k < m; ++k) v[k] = press_plosive(v[k], r.plos_lp, r.plos_env, r.press);
    }
#pragma GCC unroll 4
    for (std::size_t k = 0; k < m; ++k) detect_level(v[k], r.voice_ms, r.gate_env, r.env_max, p.c_att, p.c_rel);
  }
  if (!std::isfinite(r.voice_ms)) [[unlikely]]
    return false;
  // The mix four samples at a time, each lane the scalar arithmetic; the
  // levels are finite here, so their largest does not depend on the order.
  float outs[N];
  std::size_t k = 0;
  if (m >= 4) {
    using namespace dsp::lanes;
    const F4 mix = splat4(p.mix);
    F4 top = splat4(r.top_out);
    for (; k + 4 <= m; k += 4) {
      const F4 md = load4(mid + k);
      const F4 o = md + (load4(v + k) - md) * mix;
      store4(outs + k, o);
      top = max4(top, abs4(o));
    }
    r.top_out = std::max(std::max(top[0], top[1]), std::max(top[2], top[3]));
  }
  for (; k < m; ++k) {
    outs[k] = mid[k] + (v[k] - mid[k]) * p.mix;
    r.top_out = std::max(r.top_out, std::fabs(outs[k]));
  }
  r.aout = std::fabs(outs[m - 1]);
#pragma GCC unroll 4
  for (k = 0; k < m; ++k) {
    ChainSample& x = xs[k];
    if (x.stereo) {
      x.l = outs[k] + side[k];
      x.r = outs[k] - side[k];
    } else {
      x.l = x.r = outs[k];
    }
  }
  run = r;
  return true;
}

template <std::size_t N, class Run>
bool cut_pass_plain(ChainSample* xs, std::size_t m, Run& run, const PassPlan& p) noexcept {
  return cut_pass_body<N>(xs, m, run, p);
}

// The same for machines with AVX2: the same operations in the same order
// (no fused multiply-add), without the register copies the two-operand
// forms need.
template <std::size_t N, class Run>
KAVO_WIDE bool cut_pass_wide(ChainSample* xs, std::size_t m, Run& run, const PassPlan& p) noexcept {
  return cut_pass_body<N>(xs, m, run, p);
}

}  // namespace

bool Cleanup::cut_pass(ChainSample* xs, std::size_t m, CutRun& run) noexcept {
  const PassPlan p{plan_.plosive > 0.001f, c_gate_att_, c_gate_rel_, plan_.mix};
  return dsp::lanes::wide() ? cut_pass_wide<kCutPass>(xs, m, run, p) : cut_pass_plain<kCutPass>(xs, m, run, p);
}

void Cleanup::store_cut(const CutRun& r) noexcept {
  lc1_.s1 = r.lc1.s1;
  lc1_.s2 = r.lc1.s2;
  lc2_.s1 = r.lc2.s1;
  lc2_.s2 = r.lc2.s2;
  plos_lp_ = r.plos_lp;
  plos_env_ = r.plos_env;
  voice_ms_ = r.voice_ms;
  gate_env_ = r.gate_env;
}

void Cleanup::run_cut_only(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  if (n == 0) return;
  CutRun r{lc1_,
           lc2_,
           plos_lp_,
           plos_env_,
           voice_ms_,
           gate_env_,
           blk_in_peak_,
           blk_out_peak_,
           blk_gate_env_max_,
           -1.0f,
           -1.0f,
           -1.0f,
           -1.0f,
           0.0f,
           0.0f,
           {c_plos_lp_, c_plos_att_, c_plos_rel_, plos_thr_}};
  // A tick is walked; a pass's set-up would cost more than it saves.
  if (n == 1) {
    cut_each(xs, 1, r);
  } else {
    for (std::size_t i = 0; i < n; i += kCutPass) {
      const std::size_t m = std::min(kCutPass, n - i);
      if (!cut_pass(xs + i, m, r)) cut_each(xs + i, m, r);
    }
  }
  store_cut(r);
  gate_gain_ = 1.0f;
  blk_in_peak_ = std::max(r.base_in, r.top_in);
  blk_out_peak_ = std::max(r.base_out, r.top_out);
  blk_gate_env_max_ = r.env_max;
  taps_ = CleanupTaps{r.in_tap, r.aout, 0.0f, 1.0f, 0.0f, 0.0f};
  namespace hist = dsp::hist;
  sink.raise(hist::kCleanupIn, std::max(r.raised_in, r.top_in));
  sink.raise(hist::kCleanupOut, std::max(r.raised_out, r.top_out));
  sink.set(hist::kLevelerGain, 0.0f);
}

dsp::StereoPair Cleanup::tick_stages(ChainSample& x, const TickContext& /*ctx*/, SectionTaps& sink) noexcept {
  const dsp::StereoPair in{x.l, x.r};
  namespace hist = dsp::hist;
  if (!plan_.on) {
    // What process does off, without the call: the pair back, the levels and
    // the slow mean square on (the cut taps were set when the block began).
    const auto [l_in, r_in, m, am] = clean_input(x.l, x.r, x.stereo);
    taps_.in_abs = taps_.out_abs = am;
    blk_in_peak_ = std::max(blk_in_peak_, am);
    blk_out_peak_ = std::max(blk_out_peak_, am);
    voice_ms_ += (m * m - voice_ms_) * 0.0005f;
    if (voice_ms_ < 1e-30f) voice_ms_ = 0.0f;
    x.l = l_in;
    x.r = r_in;
    sink.raise(hist::kCleanupIn, am);
    sink.raise(hist::kCleanupOut, am);
    sink.set(hist::kLevelerGain, taps_.leveler_db);
    return in;
  }
  const CleanupPair o = process_on(x.l, x.r, x.stereo, plan_);
  x.l = o.l;
  x.r = o.r;
  sink.raise(hist::kCleanupIn, taps_.in_abs);
  sink.raise(hist::kCleanupOut, taps_.out_abs);
  sink.lower(hist::kGateGain, taps_.gate_gain);
  sink.raise(hist::kBreathCut, taps_.breath_db);
  sink.raise(hist::kClickRemoved, taps_.click);
  sink.set(hist::kLevelerGain, taps_.leveler_db);
  return in;
}

void Cleanup::rest(const RestInput& in, SectionTaps& sink) noexcept {
  if (in.n == 0) return;
  float peak = 0.0f, am = 0.0f, ms = voice_ms_;
  for (std::size_t i = 0; i < in.n; ++i) {
    const bool stereo = in.stereo != nullptr && in.stereo[i] != 0;
    const float l_in = sane_input(in.l[i]);
    const float m = stereo ? (l_in + sane_input(in.r[i])) * 0.5f : l_in;
    am = std::fabs(m);
    peak = std::max(peak, am);
    ms += (m * m - ms) * 0.0005f;
    if (ms < 1e-30f) ms = 0.0f;
  }
  voice_ms_ = ms;
  taps_.in_abs = taps_.out_abs = am;
  taps_.click = 0.0f;
  taps_.gate_gain = 1.0f;
  taps_.breath_db = 0.0f;
  blk_in_peak_ = std::max(blk_in_peak_, peak);
  blk_out_peak_ = std::max(blk_out_peak_, peak);
  namespace hist = dsp::hist;
  sink.raise(hist::kCleanupIn, peak);
  sink.raise(hist::kCleanupOut, peak);
  sink.set(hist::kLevelerGain, taps_.leveler_db);
}

void Cleanup::write_meters(SectionTaps& sink) const noexcept {
  SectionMeters& m = *sink.meters;
  const CleanupBlockMeters cm = block();
  m.breath_gr = cm.breath_max_db;
  // The gate's level meter holds its largest reading until the editor takes it.
  m.gate_level_max = std::max(m.gate_level_max, cm.gate_level_max_db + 200.0f);
  m.gate_gain = gate_gain();
  m.leveler_db = leveler_db();
  m.voice_rms = voice_rms();
}

}  // namespace kavo::sections::cleanup
