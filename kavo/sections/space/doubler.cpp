#include "kavo/sections/space/doubler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "kavo/dsp/lanes.h"
#include "kavo/dsp/timing.h"
#include "kavo/sections/space/duck_lanes.h"
#include "kavo/sections/space/safe_values.h"

namespace kavo::sections::space {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

inline float frac(float x) noexcept {
  const float f = x - std::floor(x);
  return f >= 1.0f ? 0.0f : f;
}

inline float sin2(float phase) noexcept {
  const float s = std::sin(kPi * phase);
  return s * s;
}

// Cut section from the angle: high-pass when `high`, else low-pass.
void design_cut(dsp::Biquad& f, float fs, float freq, float q, bool high) noexcept {
  const double w = 2.0 * std::numbers::pi * freq / fs;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  const double b0 = high ? (1.0 + cw) / 2.0 : (1.0 - cw) / 2.0;
  f.b0 = static_cast<float>(b0 / a0);
  f.b1 = static_cast<float>((high ? -(1.0 + cw) : 1.0 - cw) / a0);
  f.b2 = f.b0;
  f.a1 = static_cast<float>(-2.0 * cw / a0);
  f.a2 = static_cast<float>((1.0 - alpha) / a0);
}

// The duck level of an envelope: -45 dB and below is 0, -10 dB and above 1,
// linear in dB between.  Runs once per sample, so the ends are decided in
// the linear domain (a little inside them, where rounding cannot reach) and
// the logarithm is the natural one scaled, which spares log10's extra work.
inline float duck_level_of(float env) noexcept {
  constexpr float kBottom = 0.0056234f;      // just under 10^(-45/20)
  constexpr float kTop = 0.31623f;           // just over 10^(-10/20)
  constexpr float kDbPerNeper = 8.6858896f;  // 20 / ln 10
  if (!(env > kBottom)) return 0.0f;
  if (env >= kTop) return 1.0f;
  return std::clamp((kDbPerNeper * std::log(env) + 45.0f) / 35.0f, 0.0f, 1.0f);
}

}  // namespace

float space_duck_level(SpaceDuck& duck, SpaceSample& sv, float v, const settings::SpaceSettings& s) noexcept {
  if (sv.duck >= 0.0f) return sv.duck;
  space_duck_follow(duck, sv, v, s);
  // From the sample's own envelope: the shared one may have moved on for later
  // samples when the engine walks a stretch section by section.
  sv.duck = duck_level_of(sv.duck_env);
  return sv.duck;
}

void space_duck_follow(SpaceDuck& duck, SpaceSample& sv, float v, const settings::SpaceSettings& s) noexcept {
  if (sv.duck >= 0.0f || sv.duck == kDuckPending) return;
  duck.env = space_duck_step(duck.env, sv, v, DuckSource(s));
  duck.followed = true;
}

void space_duck_follow_block(SpaceDuck& duck, const settings::SpaceSettings& s, const RestInput& in,
                             const float* sc_left, const float* sc_right) noexcept {
  const bool has_sc = sc_left != nullptr && sc_right != nullptr;
  // Which source the ticks would pick; a source that is silent by the
  // settings leaves a decay that ends on a fixed point.
  const bool source_silent = s.duck_off || (s.duck_from_sc && !has_sc && !s.duck_both);
  float env = duck.env;
  if (source_silent) {
    for (std::size_t i = 0; i < in.n; ++i) {
      env = finite_or(env, 0.0f);
      const float next = env + (0.0f - env) * (0.0f > env ? 0.05f : 0.0004f);
      if (next == env) break;
      env = next;
    }
    duck.env = env;
    return;
  }
  for (std::size_t i = 0; i < in.n; ++i) {
    const float v = (finite_or(in.l[i], 0.0f) + finite_or(in.r[i], 0.0f)) * 0.5f;
    const float av = std::fabs(v);
    float e = av;
    if (s.duck_from_sc) {
      if (has_sc) {
        const float sc_level = (finite_or(sc_left[i], 0.0f) + finite_or(sc_right[i], 0.0f)) * 0.5f;
        const float sc = std::fabs(finite_or(sc_level, 0.0f));
        e = s.duck_both ? std::max(av, sc) : sc;
      }
    }
    env = finite_or(env, 0.0f);
    env += (e - env) * (e > env ? 0.05f : 0.0004f);
  }
  duck.env = env;
}

void move_doubler_voices(const settings::DoublerSettings& s, double beats,
                         std::array<settings::DblVoice, 4>& out) noexcept {
  out = s.dbl_voices;
  if (s.dbl_motion == 0) return;
  unsigned count = 0;
  for (const settings::DblVoice& v : s.dbl_voices) count += v.on ? 1u : 0u;
  count = std::max(count, 1u);
  const auto shape = static_cast<unsigned>(std::min<std::uint64_t>(s.dbl_motion, 0xFFFFFFFFu));
  const auto rate = static_cast<unsigned>(std::min<std::uint64_t>(s.dbl_motion_rate, 0xFFFFFFFFu));
  const double beat = std::isfinite(beats) ? beats : 0.0;
  unsigned index = 0;
  for (settings::DblVoice& v : out) {
    const dsp::VoicePos p = dsp::voice_motion_position(shape, rate, index, count, beat,
                                                       finite_or(s.dbl_motion_size, 0.0f), {v.pan, v.front, v.z});
    if (v.on) ++index;
    v.pan = p.x;
    v.front = p.y;
    v.z = p.z;
    if (!(v.front <= -1.0f && v.behind >= 1.0f)) v.behind = std::clamp(0.5f - 0.5f * v.front, 0.0f, 1.0f);
  }
}

Doubler Doubler::create(float fs) {
  Doubler d;
  d.fs_ = fs > 0.0f && std::isfinite(fs) ? fs : 48000.0f;
  d.input_ = dsp::DelayRing(static_cast<std::size_t>(0.25f * d.fs_) + 8);
  for (std::size_t k = 0; k < 4; ++k) {
    DoublerVoiceState& v = d.voices_[k];
    v.ring2 = dsp::DelayRing(static_cast<std::size_t>(0.1f * d.fs_) + 8);
    v.placement = dsp::new_voice_placement(d.fs_);
    v.room = new_room_voice(d.fs_);
  }
  // Fresh rings and filters are silent already; clearing them would write
  // every page of the long lines at load.
  d.start_phases();
  return d;
}

void Doubler::start_phases() noexcept {
  static constexpr float kPitch[4] = {0.0f, 0.25f, 0.5f, 0.75f};
  static constexpr float kSecond[4] = {0.0f, 0.31f, 0.62f, 0.93f};
  for (std::size_t k = 0; k < 4; ++k) {
    voices_[k].pitch_phase = kPitch[k];
    voices_[k].phase2 = kSecond[k];
  }
}

void Doubler::reset() noexcept {
  input_.clear();
  start_phases();
  for (std::size_t k = 0; k < 4; ++k) {
    DoublerVoiceState& v = voices_[k];
    v.wobble_phase = 0.0f;
    v.ring2.clear();
    v.offset_ms = v.target_ms = 0.0f;
    v.low_shelf.s1 = v.low_shelf.s2 = v.high_shelf.s1 = v.high_shelf.s2 = 0.0f;
    v.lc_state = v.hc_state = 0.0f;
    v.placement.ring.clear();
    reset_room_voice(v.room);
  }
  for (auto* bank : {&lc_l_, &lc_r_, &hc_l_, &hc_r_})
    for (auto& f : *bank) f.s1 = f.s2 = 0.0f;
  phrase_env_ = 0.0f;
  silence_ = 0;
  rng_ = 2654435769u;
  peak_ = 0.0f;
  // The width filter is the engine's; until a tick has seen it, it may ring.
  rest_.width_quiet = false;
}

void Doubler::update_cuts(const settings::DoublerSettings& s) noexcept {
  const float lc = std::max(finite_or(s.dbl_lc, 10.0f), 10.0f);
  const float hc = std::max(finite_or(s.dbl_hc, 20000.0f), 10.0f);
  const float lc_reso = clampf(s.dbl_lc_reso, 0.0f, 1.0f, 0.0f);
  const float hc_reso = clampf(s.dbl_hc_reso, 0.0f, 1.0f, 0.0f);
  if (s.dbl_lc_slope != built_lc_slope_ || s.dbl_hc_slope != built_hc_slope_ || lc_reso != built_lc_reso_ ||
      hc_reso != built_hc_reso_ || lc != built_lc_ || hc != built_hc_) {
    built_lc_slope_ = s.dbl_lc_slope;
    built_hc_slope_ = s.dbl_hc_slope;
    built_lc_reso_ = lc_reso;
    built_hc_reso_ = hc_reso;
    built_lc_ = lc;
    built_hc_ = hc;
    float qs[4];
    const auto code = [](std::uint64_t c) { return c <= 3 ? static_cast<unsigned>(c) : 0u; };
    lc_n_ = dsp::butterworth_qs(code(s.dbl_lc_slope), lc_reso, qs);
    for (std::size_t i = 0; i < lc_n_; ++i) {
      design_cut(lc_l_[i], fs_, std::min(lc, 0.45f * fs_), qs[i], true);
      lc_r_[i] = dsp::Biquad{lc_l_[i].b0, lc_l_[i].b1, lc_l_[i].b2, lc_l_[i].a1, lc_l_[i].a2, lc_r_[i].s1, lc_r_[i].s2};
    }
    hc_n_ = dsp::butterworth_qs(code(s.dbl_hc_slope), hc_reso, qs);
    for (std::size_t i = 0; i < hc_n_; ++i) {
      design_cut(hc_l_[i], fs_, std::min(hc, 0.45f * fs_), qs[i], false);
      hc_r_[i] = dsp::Biquad{hc_l_[i].b0, hc_l_[i].b1, hc_l_[i].b2, hc_l_[i].a1, hc_l_[i].a2, hc_r_[i].s1, hc_r_[i].s2};
    }
  }
  const float raw_lc = finite_or(s.dbl_lc, 10.0f), raw_hc = finite_or(s.dbl_hc, 20000.0f);
  if (raw_lc != built_lc_f_ || raw_hc != built_hc_f_ || c_lc_ == 0.0f) {
    built_lc_f_ = raw_lc;
    built_hc_f_ = raw_hc;
    dsp::one_pole_coeff(c_lc_, fs_, raw_lc);
    dsp::one_pole_coeff(c_hc_, fs_, raw_hc);
  }
}

void Doubler::loose_doubles(float v, float rand_ms) noexcept {
  if (!(rand_ms > 0.0f))
    for (DoublerVoiceState& vs : voices_) vs.target_ms = 0.0f;
  phrase_env_ = std::max(std::fabs(v), 0.9995f * phrase_env_);
  if (phrase_env_ < 0.003f) {
    ++silence_;
    return;
  }
  // The voice is back: a pause of more than 150 ms starts a new phrase.  The
  // counter restarts on every sounding sample, so short gaps never add up.
  if (rand_ms > 0.0f && static_cast<double>(silence_) > 0.15 * fs_) {
    for (DoublerVoiceState& vs : voices_) {
      rng_ ^= rng_ << 13;
      rng_ ^= rng_ >> 17;
      rng_ ^= rng_ << 5;
      const float u = static_cast<float>(static_cast<double>(rng_) / 4294967296.0);
      vs.target_ms = rand_ms * (2.0f * u - 1.0f);
    }
  }
  silence_ = 0;
}

// The doubles of one sample, kept out of line so the section's pass-through
// (wet off) stays a short function.
[[gnu::noinline]] dsp::StereoPair Doubler::doubles(float v, float level, float send,
                                                   const std::array<settings::DblVoice, 4>& voices,
                                                   const settings::DoublerSettings& s) noexcept {
  float wl = 0.0f, wr = 0.0f;
  update_cuts(s);
  loose_doubles(v, finite_or(s.dbl_rand, 0.0f));
  input_.push(v);

  const float W = 0.04f * fs_;
  const auto room = static_cast<std::uint32_t>(std::min<std::uint64_t>(s.dbl_room, 0xFFFFFFFFu));
  const float room_m = finite_or(s.dbl_room_m, 10.0f);
  float room_l = 0.0f, room_r = 0.0f, room_weight = 0.0f;
  int room_count = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const settings::DblVoice& p = voices[k];
    if (!p.on) continue;
    DoublerVoiceState& vs = voices_[k];
    vs.wobble_phase = frac(vs.wobble_phase + clampf(p.rate, 0.0f, 0.5f * fs_, 0.0f) / fs_);
    // The phase moves on without a depth; the sine is only needed with one.
    const float depth = clampf(p.depth, 0.0f, 1.0f, 0.0f);
    const float wobble = depth != 0.0f ? std::sin(2.0f * kPi * vs.wobble_phase) * depth * 0.003f * fs_ : 0.0f;
    vs.offset_ms += (vs.target_ms - vs.offset_ms) * 0.0002f;
    const float delay_ms = clampf(p.delay_ms, 0.0f, 100.0f, 0.0f);
    const float D = std::max((vs.offset_ms + delay_ms) * 0.001f * fs_, 2.0f) + wobble;

    const int oct = p.octave;
    const float o = oct >= 1 ? 1.0f : (oct <= -1 ? -1.0f : 0.0f);
    const float shift = 1200.0f * o + clampf(p.detune_cents, -1200.0f, 1200.0f, 0.0f);
    if (shift != vs.built_shift) {
      vs.built_shift = shift;
      vs.ratio = std::exp2(shift / 1200.0f);
    }
    vs.pitch_phase = frac(vs.pitch_phase + (1.0f - vs.ratio) / W);
    // The second head sits half a window on: its weight sin²(pi (p + 1/2))
    // is 1 - sin²(pi p), so one sine serves both.
    const float pp = vs.pitch_phase, q = frac(pp + 0.5f), wp = sin2(pp);
    float y = wp * dsp::delay_read_cubic(input_, D + W * pp) + (1.0f - wp) * dsp::delay_read_cubic(input_, D + W * q);

    if (oct >= 2 || oct <= -2) {
      vs.ring2.push(y);
      vs.phase2 = frac(vs.phase2 + (oct >= 2 ? -1.0f : 0.5f) / W);
      const float p2 = vs.phase2, q2 = frac(p2 + 0.5f), w2 = sin2(p2);
      y = w2 * dsp::delay_read_cubic(vs.ring2, 2.0f + W * p2) +
          (1.0f - w2) * dsp::delay_read_cubic(vs.ring2, 2.0f + W * q2);
    }

    const float character = clampf(p.character, -6.0f, 6.0f, 0.0f);
    if (std::fabs(character) > 0.01f) {
      if (character != vs.built_character) {
        vs.built_character = character;
        const float c = std::clamp(character / 6.0f, -1.0f, 1.0f);
        dsp::biquad_low_shelf(vs.low_shelf, fs_, 600.0f, -6.0f * c);
        dsp::biquad_high_shelf(vs.high_shelf, fs_, 2500.0f, 10.0f * c);
      }
      y = dsp::biquad_tick(vs.high_shelf, dsp::biquad_tick(vs.low_shelf, y));
    }

    const float gain_db = clampf(p.gain_db, -120.0f, 24.0f, 0.0f);
    if (gain_db != 0.0f) {
      if (gain_db != vs.built_gain_db) {
        vs.built_gain_db = gain_db;
        vs.gain = dsp::db_to_gain(gain_db);
      }
      y *= vs.gain;
    }

    if (s.dbl_lc_slope == 0) {
      vs.lc_state = c_lc_ * vs.lc_state + (1.0f - c_lc_) * y;
      y -= vs.lc_state;
    }
    if (s.dbl_hc_slope == 0) {
      vs.hc_state = (1.0f - c_hc_) * y + c_hc_ * vs.hc_state;
      y = vs.hc_state;
    }

    const float pan = clampf(p.pan, -1.0f, 1.0f, 0.0f);
    const float behind = clampf(p.behind, 0.0f, 1.0f, 0.0f);
    if (room != kRoomOff) {
      room_update(vs.room, room, room_m, pan, finite_or(p.front, 0.0f), finite_or(p.z, 0.0f));
      const RoomOut ro = room_voice_tick(vs.room, vs.placement, s.dbl_3d, y);
      room_l += ro.direct.l + ro.reflected.l;
      room_r += ro.direct.r + ro.reflected.r;
      ++room_count;
      room_weight += vs.room.energy;
    } else if (behind > 0.501f || s.dbl_3d) {
      const dsp::StereoPair pl = dsp::voice_placement_tick(vs.placement, s.dbl_3d, y, pan, behind, 0.0f);
      wl += pl.l;
      wr += pl.r;
    } else {
      vs.pan.follow(pan);
      wl += y * vs.pan.l;
      wr += y * vs.pan.r;
    }
  }
  if (room_count > 0) {
    const float g =
        room_weight > 1e-9f ? std::clamp(std::sqrt(static_cast<float>(room_count) / room_weight), 0.5f, 6.0f) : 1.0f;
    wl += room_l * g;
    wr += room_r * g;
  }
  for (std::size_t i = 0; i < lc_n_; ++i) {
    wl = dsp::biquad_tick(lc_l_[i], wl);
    wr = dsp::biquad_tick(lc_r_[i], wr);
  }
  for (std::size_t i = 0; i < hc_n_; ++i) {
    wl = dsp::biquad_tick(hc_l_[i], wl);
    wr = dsp::biquad_tick(hc_r_[i], wr);
  }
  wl *= level * send;
  wr *= level * send;
  peak_ = std::max(std::fabs(wl), std::fabs(wr));
  return {wl, wr};
}

namespace {
namespace lanes = dsp::lanes;
using lanes::F4;

// One sample of the off doubler's walk while its width filter rests: that
// filter then adds +0, so the sample keeps only the duck's step (when this is
// the sample's first space section) and the +0 that still turns a -0 into +0.
inline float follow_resting_sample(ChainSample& x, float env, DuckSource source, bool& followed) noexcept {
  // Both channels' finite_or in one register: a lane that is not finite becomes +0.
  F4 lr = {x.l, x.r, 0.0f, 0.0f};
  lr = lanes::keep4(lanes::finite4(lr), lr);
  SpaceSample& sv = x.space;
  if (space_duck_unfollowed(sv)) {
    env = space_duck_step(env, sv, space_dry_voice(lr[0], lr[1], sv), source);
    followed = true;
  }
  sv.acc_l += 0.0f;
  sv.acc_r += 0.0f;
  lr += lanes::splat4(0.0f);
  x.l = lr[0];
  x.r = lr[1];
  return env;
}

// The same walk, four samples at a time.  The duck's steps stay one after
// the other, but its input, the finite checks and the +0s go in lanes.  A
// duck listening to the voice alone (kVoice) takes the step's choice of
// source out of the loop; four samples whose ducks are not all followed here,
// or all left alone, go one by one.
template <bool kVoice>
[[gnu::always_inline]] inline float follow_resting_width(ChainSample* xs, std::size_t n, float env, DuckSource source,
                                                         bool& followed) noexcept {
  if constexpr (kVoice) source.off = source.from_sc = false;
  const F4 zero = lanes::splat4(0.0f), half = lanes::splat4(0.5f);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    ChainSample* x = xs + i;
    const F4 seen = space_ducks_seen4(x);
    const bool none_seen = !lanes::any4(seen);
    if (!lanes::all4(seen) && !(kVoice && none_seen)) {
      for (std::size_t k = 0; k < 4; ++k) env = follow_resting_sample(x[k], env, source, followed);
      continue;
    }
    F4 p01 = load_pairs(&x[0].l, &x[1].l), p23 = load_pairs(&x[2].l, &x[3].l);
    p01 = lanes::keep4(lanes::finite4(p01), p01);
    p23 = lanes::keep4(lanes::finite4(p23), p23);
    const F4 a01 = load_pairs(&x[0].space.acc_l, &x[1].space.acc_l);
    const F4 a23 = load_pairs(&x[2].space.acc_l, &x[3].space.acc_l);
    if (kVoice && none_seen) {
      // The dry voice of each sample, then its level.
      const F4 d01 = p01 - a01, d23 = p23 - a23;
      const F4 e = lanes::abs4((lanes::evens4(d01, d23) + lanes::odds4(d01, d23)) * half);
      // An envelope in [0, max] that steps toward finite levels stays there,
      // so its finite_or is then the envelope itself.
      if (lanes::all4(lanes::finite4(e)) && env >= 0.0f && env <= std::numeric_limits<float>::max()) {
#pragma GCC unroll 4
        for (std::size_t k = 0; k < 4; ++k) {
          env += (e[k] - env) * (e[k] > env ? 0.05f : 0.0004f);
          x[k].space.duck_env = env;
          x[k].space.duck = kDuckPending;
        }
      } else {
        for (std::size_t k = 0; k < 4; ++k) env = space_duck_step(env, x[k].space, e[k], source);
      }
      followed = true;
    }
    store_pairs(&x[0].space.acc_l, &x[1].space.acc_l, a01 + zero);
    store_pairs(&x[2].space.acc_l, &x[3].space.acc_l, a23 + zero);
    store_pairs(&x[0].l, &x[1].l, p01 + zero);
    store_pairs(&x[2].l, &x[3].l, p23 + zero);
  }
  for (; i < n; ++i) env = follow_resting_sample(xs[i], env, source, followed);
  return env;
}

// The walk in the processor's widest registers (same arithmetic, fewer moves) or the plain ones.
KAVO_WIDE float follow_resting_wide(ChainSample* xs, std::size_t n, float env, DuckSource source,
                                    bool& followed) noexcept {
  return source.off || source.from_sc ? follow_resting_width<false>(xs, n, env, source, followed)
                                      : follow_resting_width<true>(xs, n, env, source, followed);
}
float follow_resting_narrow(ChainSample* xs, std::size_t n, float env, DuckSource source, bool& followed) noexcept {
  return source.off || source.from_sc ? follow_resting_width<false>(xs, n, env, source, followed)
                                      : follow_resting_width<true>(xs, n, env, source, followed);
}
}  // namespace

void Doubler::run_off(ChainSample* xs, std::size_t n, SpaceDuck& duck, dsp::StereoWidth& width_rec, float width_now,
                      float pan_now) noexcept {
  peak_ = 0.0f;
  rest_.duck = &duck;
  if (!space_->space_on) {
    for (std::size_t i = 0; i < n; ++i) {
      xs[i].l = finite_or(xs[i].l, 0.0f);
      xs[i].r = finite_or(xs[i].r, 0.0f);
    }
    return;
  }
  const DuckSource source(*space_);
  float env = duck.env;
  bool followed = false;
  // A resting width filter stays at rest through the block (its tail is
  // never called), so the block takes the short walk.
  if (rest_.width_quiet) {
    env = lanes::wide() ? follow_resting_wide(xs, n, env, source, followed)
                        : follow_resting_narrow(xs, n, env, source, followed);
    duck.env = env;
    if (followed) duck.followed = true;
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    ChainSample& x = xs[i];
    const float l = finite_or(x.l, 0.0f), r = finite_or(x.r, 0.0f);
    SpaceSample& sv = x.space;
    if (space_duck_unfollowed(sv)) {
      env = space_duck_step(env, sv, space_dry_voice(l, r, sv), source);
      followed = true;
    }
    dsp::StereoPair w{};
    if (!rest_.width_quiet) [[unlikely]] {
      duck.env = env;  // width_tail may note the duck's ringing bits, never its envelope
      w = rest_.width_tail(width_rec, width_now, pan_now);
    }
    sv.acc_l += w.l;
    sv.acc_r += w.r;
    x.l = l + w.l;
    x.r = r + w.r;
    if (w.l != 0.0f || w.r != 0.0f) x.stereo = true;
  }
  duck.env = env;
  if (followed) duck.followed = true;
}

SpacePair Doubler::tick(float l, float r, SpaceSample& sv, SpaceDuck& duck, dsp::StereoWidth& width_rec,
                        float width_now, float pan_now, const std::array<settings::DblVoice, 4>& voices,
                        const settings::DoublerSettings& s, const settings::SpaceSettings& space) noexcept {
  if (!space.space_on || !doubler_wet_on(s)) return off_tick(l, r, sv, duck, width_rec, width_now, pan_now, space);
  l = finite_or(l, 0.0f);
  r = finite_or(r, 0.0f);
  rest_.duck = &duck;
  const float v = space_dry_voice(l, r, sv);
  space_duck_level(duck, sv, v, space);
  const dsp::StereoPair wet =
      doubles(v, clampf(s.amount, 0.0f, 1.0f, 0.0f), clampf(s.dbl_sec, 0.0f, 1.0f, 0.0f), voices, s);
  const float wl = wet.l, wr = wet.r;

  const dsp::StereoPair w =
      dsp::stereo_width_tick(width_rec, wl, wr, finite_or(width_now, 1.0f), finite_or(pan_now, 0.0f));
  rest_.note_width(width_rec);
  sv.acc_l += w.l;
  sv.acc_r += w.r;
  return {l + w.l, r + w.r, w.l != 0.0f || w.r != 0.0f};
}

}  // namespace kavo::sections::space
