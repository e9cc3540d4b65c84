#include "kavo/sections/reverb/reverb.h"

#include "kavo/sections/reverb/reverb_tail.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavo::sections::reverb {

namespace lanes = dsp::lanes;

namespace {

float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

// The largest of the values raised into one history channel over a run,
// raised once: the same as raising each, as a raise never takes a not-a-number.
struct Peak {
  float v = -std::numeric_limits<float>::infinity();
  void raise(float x) noexcept {
    if (x > v) v = x;
  }
};

void clear_ring(dsp::DelayRing& r) noexcept { r.clear(); }

void clear_spring(SpringLine& s) noexcept {
  clear_ring(s.ring);
  s.prev_in.fill(0.0f);
  s.prev_out.fill(0.0f);
  s.hp_state = s.lp_state = s.last = 0.0f;
}

void clear_reverse(ReverseBuffer& b) noexcept {
  std::fill(b.buf.begin(), b.buf.end(), 0.0f);
  b.wp = b.seg_start = b.q = 0;
  b.seg_len = 64;
}

void clear_shifter(dsp::PitchShifter& p) noexcept {
  std::fill(p.ring.begin(), p.ring.end(), 0.0f);
  p.index = 0;
  p.phase = 0.0f;
}

// Mid/side output of one reverb at gain g with its width.
inline void add_wide(dsp::StereoPair& wet, dsp::StereoPair y, float g, float width) noexcept {
  const float m = (y.l + y.r) * 0.5f;
  const float sd = (y.l - y.r) * 0.5f * width;
  wet.l += g * (m + sd);
  wet.r += g * (m - sd);
}

// Return gain of one reverb: ducked by up to 24 dB, but a frozen tail is not
// ducked below the floor.
inline float return_gain(float mix, float duck_amount, float duck, float floor, float fade) noexcept {
  float g = mix * dsp::db_to_gain(-24.0f * duck_amount * duck);
  g += (std::max(g, floor) - g) * fade;
  return g;
}

}  // namespace

void clear_reverb_net(ReverbNet& net) noexcept {
  clear_lines(net);
  for (auto* lines : {&net.comb_l, &net.comb_r})
    for (CombLine& c : *lines) c.len = std::min(c.base, c.alloc);
  for (auto* lines : {&net.ap_l, &net.ap_r})
    for (AllpassLine& a : *lines) a.len = std::min(a.base, a.alloc);
  clear_lines(net);  // positions and the run for the lengths of "Plate"
  clear_ring(net.predelay);
  clear_ring(net.early);
  clear_shifter(net.shim_l);
  clear_shifter(net.shim_r);
  clear_reverse(net.rev_l);
  clear_reverse(net.rev_r);
  clear_spring(net.spring_a);
  clear_spring(net.spring_b);
  net.in_state = 0.0f;
  net.kind = 0;
  net.shim_fb_l = net.shim_fb_r = 0.0f;
  net.tone_coeff_l = net.tone_coeff_r = 0.0f;
  net.tone_l = net.tone_r = 0.0f;
  net.gate_hold = 0;
  net.gate_env = net.gate_gain = 0.0f;
  net.bloom_quiet = 0;
  net.swell = 0.0f;
  net.capture = false;
}

space::SpacePair Reverb::tick(float l, float r, space::SpaceSample& sv, space::SpaceDuck& duck,
                              dsp::StereoWidth& width_rec, float width_now, float pan_now,
                              const settings::ReverbSettings& s, const settings::SpaceSettings& space) noexcept {
  const Plan p = plan(s);
  if (!space.space_on || !p.on) return off_tick(l, r, sv, duck, width_rec, width_now, pan_now, s, space);
  return step<false>(l, r, sv, duck, width_rec, width_now, pan_now, s, p, space);
}

template <bool kPlain>
space::SpacePair Reverb::step(float l, float r, space::SpaceSample& sv, space::SpaceDuck& duck,
                              dsp::StereoWidth& width_rec, float width_now, float pan_now,
                              const settings::ReverbSettings& s, const Plan& p,
                              const settings::SpaceSettings& space) noexcept {
  l = finite_or(l, 0.0f);
  r = finite_or(r, 0.0f);
  rest_.duck = &duck;
  const float v = space::space_dry_voice(l, r, sv);
  float d = 0.0f;
  if constexpr (kPlain) {
    // No reverb here ducks, so the level (a logarithm) is left to a later
    // space section of the sample that wants it; the envelope moves as ever.
    if (space::space_duck_unfollowed(sv)) space::space_duck_follow(duck, sv, v, space);
  } else {
    d = space::space_duck_level(duck, sv, v, space);
  }
  const dsp::StereoPair y = wet<kPlain>(v, d, sv.has_sidechain ? sv.sc_level : 0.0f, sv.delay_wet, s, p);
  const dsp::StereoPair w =
      dsp::stereo_width_tick(width_rec, y.l, y.r, finite_or(width_now, 1.0f), finite_or(pan_now, 0.0f));
  rest_.note_width(width_rec);
  sv.acc_l += w.l;
  sv.acc_r += w.r;
  return {l + w.l, r + w.r, w.l != 0.0f || w.r != 0.0f};
}

Reverb::Shape Reverb::block_shape() noexcept {
  const Plan& p = plan_;
  if (!p.on || !rest_.space_on) return Shape::off;
  // The fade moves no more once it is where it settles (0, or a value too
  // small to move by its own step).
  const bool fade_rests = fade_ + (0.0f - fade_) * 0.0005f == fade_;
  if (p.layers[0].on || p.layers[1].on || s_->freeze || !fade_rests || p.duck_a != 0.0f) return Shape::full;
  // What every step of the block would do first, and alike.
  set_reverb_type(nets_[0], s_->rev_kind);
  plain_net_ = net_stretch(nets_[0], p.net_a);
  if (!plain_net_.lean) return Shape::full;
  update_filter(filters_[0], p.lc_a, p.hc_a);
  // Freeze off: never frozen, no capture, the quiet flag clear; with no
  // ducking the gain is the mix, raised by the resting fade as every step would.
  frozen_ = false;
  quiet_ = false;
  for (ReverbNet& n : nets_) n.capture = false;
  plain_gain_ = return_gain(p.mix_a, p.duck_a, 0.0f, p.floor, fade_);
  return Shape::plain;
}

// Flattened: the per-sample helpers cost more as calls than as code.
template <Reverb::Shape kShape>
[[gnu::flatten]] void Reverb::run_as(ChainSample* xs, std::size_t n, const TickContext& ctx,
                                     SectionTaps& sink) noexcept {
  Peak wet_peak, duck_db;
  for (std::size_t i = 0; i < n; ++i) {
    ChainSample& x = xs[i];
    space::SpacePair o;
    if constexpr (kShape == Shape::off)
      o = off_tick(x.l, x.r, x.space, *ctx.duck, *ctx.width_state, ctx.width, ctx.pan, *s_, *space_);
    else
      o = step<kShape == Shape::plain>(x.l, x.r, x.space, *ctx.duck, *ctx.width_state, ctx.width, ctx.pan, *s_, plan_,
                                       *space_);
    x.l = o.l;
    x.r = o.r;
    if (o.stereo) x.stereo = true;
    wet_peak.raise(taps_.wet_peak);
    duck_db.raise(taps_.duck_db);
  }
  if (n == 0) return;
  sink.raise(dsp::hist::kReverbWet, wet_peak.v);
  sink.raise(dsp::hist::kReturnDucking, duck_db.v);
}

const std::array<Reverb::RunFn, 3> Reverb::kRuns{&Reverb::run_as<Shape::off>, &Reverb::run_as<Shape::plain>,
                                                 &Reverb::run_as<Shape::full>};

Reverb::Reverb(float fs) : nets_{new_reverb_net(fs), new_reverb_net(fs), new_reverb_net(fs)} { fs_ = nets_[0].fs; }

void Reverb::reset() noexcept {
  for (ReverbNet& n : nets_) clear_reverb_net(n);
  filters_ = {};
  env_v_ = env_s_ = 0.0f;
  hold_ = 0;
  beat_armed_ = true;
  quiet_ = false;
  fade_ = 0.0f;
  frozen_ = false;
  taps_ = {};
  // The width filter is the engine's; until a tick has seen it, it may ring.
  rest_.width_quiet = false;
}

void Reverb::rest(const RestInput& in, SectionTaps& /*taps*/) noexcept {
  taps_ = {};
  if (!rest_.space_on || in.n == 0) return;
  rest_.follow(*space_, in);
  // What every tick of the block would do with the wet off; the same type
  // once is the same as the same type n times.
  set_reverb_type(nets_[0], s_->rev_kind);
  frozen_ = false;
}

float Reverb::safe_lc(float lc) const noexcept { return finite_or(lc, 0.0f); }
float Reverb::safe_hc(float hc) const noexcept { return finite_or(hc, 0.49f * fs_); }

inline void Reverb::update_filter(OutFilter& f, float lc, float hc) noexcept {
  if (lc == f.set_lc && hc == f.set_hc) return;
  dsp::one_pole_coeff(f.c_lc, fs_, lc);
  dsp::one_pole_coeff(f.c_hc, fs_, hc);
  f.set_lc = lc;
  f.set_hc = hc;
}

// The low cut, then the high cut, of one reverb's output, both channels at once.
inline dsp::StereoPair Reverb::run_filter(OutFilter& f, dsp::StereoPair y) noexcept {
  const lanes::F4 c_lc = lanes::splat4(f.c_lc), c_hc = lanes::splat4(f.c_hc);
  const lanes::F4 one = lanes::splat4(1.0f);
  const lanes::F4 yy = {y.l, y.r, 0.0f, 0.0f};
  lanes::F4 lc = {f.lc_l, f.lc_r, 0.0f, 0.0f};
  lanes::F4 hc = {f.hc_l, f.hc_r, 0.0f, 0.0f};
  lc = c_lc * lc + (one - c_lc) * yy;
  hc = c_hc * hc + (one - c_hc) * (yy - lc);
  f.lc_l = lc[0];
  f.lc_r = lc[1];
  f.hc_l = hc[0];
  f.hc_r = hc[1];
  return {hc[0], hc[1]};
}

// In a plain block freeze is off and its fade at rest, so only the
// detector follows the voice and the sidechain.
template <bool kPlain>
inline void Reverb::freeze_step(float v, float sc_level, const settings::ReverbSettings& s) noexcept {
  const float av = std::fabs(v);
  env_v_ += (av - env_v_) * (av > env_v_ ? 0.02f : 0.0004f);
  // A level the envelope already has moves it no more.
  if (sc_level != env_s_) env_s_ += (sc_level - env_s_) * (sc_level > env_s_ ? 0.3f : 0.002f);

  bool capture = false;
  float target = 0.0f;
  if constexpr (!kPlain) {
    frozen_ = false;
    if (s.freeze) {
      const bool singing = s.freeze_vocal && env_v_ > 0.006f;
      if (!singing && !quiet_) hold_ = static_cast<std::uint64_t>(std::trunc(0.15 * double(fs_)));
      bool beat = false;
      if (s.freeze_beat) {
        if (beat_armed_ && env_s_ > 0.12f) {
          beat_armed_ = false;
          quiet_ = true;
          hold_ = static_cast<std::uint64_t>(std::trunc(0.07 * double(fs_)));
          frozen_ = true;
          capture = hold_ != 0;
          target = 1.0f;
          beat = true;
        } else if (env_s_ < 0.05f) {
          beat_armed_ = true;
        }
      }
      if (!beat) {
        quiet_ = !singing;
        if (!singing) {
          frozen_ = true;
          capture = hold_ != 0;
          target = 1.0f;
        }
      }
    } else {
      quiet_ = false;
    }
  }
  if (hold_ > 0) --hold_;
  if constexpr (!kPlain) {
    fade_ += (target - fade_) * 0.0005f;
    for (ReverbNet& n : nets_) n.capture = capture;
  }
}

inline void Reverb::add_layer(std::size_t i, const settings::RevLayer& layer, const LayerPlan& p, float x, float duck,
                              float floor, dsp::StereoPair& wet) noexcept {
  if (!p.on) return;
  OutFilter& f = filters_[i];
  ReverbNet& net = nets_[i];
  update_filter(f, p.lc, p.hc);
  set_reverb_type(net, layer.kind);
  const dsp::StereoPair y = run_filter(f, space_process(net, frozen_, x, p.net));
  add_wide(wet, y, return_gain(p.mix, p.duck, duck, floor, fade_), p.width);
}

Reverb::Plan Reverb::plan(const settings::ReverbSettings& s) const noexcept {
  Plan p;
  p.on = space::reverb_wet_on(s);
  p.mix_a = finite_or(s.rev_mix * s.rev_sec, 0.0f);
  p.floor = 0.4f * s.rev_sec;
  p.duck_a = finite_or(s.rev_duck, 0.0f);
  p.width_a = finite_or(s.rev_width, 1.0f);
  p.lc_a = safe_lc(s.rev_lc);
  p.hc_a = safe_hc(s.rev_hc);
  p.net_a = net_controls(s.rev_size, s.rev_damp, s.rev_pre, s.shimmer, s.rev_reverse);
  for (std::size_t i = 0; i < p.layers.size(); ++i) {
    const settings::RevLayer& layer = s.rev_layers[i];
    LayerPlan& q = p.layers[i];
    q.on = layer.on && layer.level > 0.001f;
    q.mix = layer.level * p.mix_a;
    q.duck = finite_or(layer.duck, 0.0f);
    q.width = finite_or(layer.width, 1.0f);
    q.lc = safe_lc(layer.lc);
    q.hc = safe_hc(layer.hc);
    q.net = net_controls(layer.size, layer.damp, layer.pre_ms, layer.shimmer, layer.reverse);
  }
  return p;
}

dsp::StereoPair Reverb::process(float v, float duck, float sc_level, float delay_sum,
                                const settings::ReverbSettings& s) noexcept {
  return wet<false>(v, duck, sc_level, delay_sum, s, plan(s));
}

template <bool kPlain>
inline dsp::StereoPair Reverb::wet(float v, float duck, float sc_level, float delay_sum,
                                   const settings::ReverbSettings& s, const Plan& p) noexcept {
  if constexpr (!kPlain) {
    set_reverb_type(nets_[0], s.rev_kind);
    taps_ = {};
    if (!p.on) {
      frozen_ = false;
      return {};
    }
  }
  v = finite_or(v, 0.0f);
  duck = std::clamp(finite_or(duck, 0.0f), 0.0f, 1.0f);
  sc_level = std::fabs(finite_or(sc_level, 0.0f));
  delay_sum = finite_or(delay_sum, 0.0f);

  OutFilter& fa = filters_[0];
  if constexpr (!kPlain) update_filter(fa, p.lc_a, p.hc_a);
  freeze_step<kPlain>(v, sc_level, s);

  const float x = v + 0.3f * delay_sum;
  dsp::StereoPair out{};
  if constexpr (kPlain) {
    add_wide(out, run_filter(fa, space_process_lean(nets_[0], x, plain_net_)), plain_gain_, p.width_a);
  } else {
    add_wide(out, run_filter(fa, space_process(nets_[0], frozen_, x, p.net_a)),
             return_gain(p.mix_a, p.duck_a, duck, p.floor, fade_), p.width_a);
    add_layer(1, s.rev_layers[0], p.layers[0], x, duck, p.floor, out);
    add_layer(2, s.rev_layers[1], p.layers[1], x, duck, p.floor, out);
  }

  taps_.wet_peak = std::max(std::fabs(out.l), std::fabs(out.r));
  taps_.duck_db = !kPlain && p.duck_a > 0.001f ? 24.0f * p.duck_a * duck : 0.0f;
  return out;
}

}  // namespace kavo::sections::reverb
