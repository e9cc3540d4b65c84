#include "kavo/sections/reverb/reverb.h"

#include "kavo/dsp/lanes.h"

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

// The freeze detector's envelopes of the voice and of the sidechain level.
inline void follow_levels(float v, float sc_level, float& env_v, float& env_s) noexcept {
  const float av = std::fabs(v);
  env_v += (av - env_v) * (av > env_v ? 0.02f : 0.0004f);
  // A level the envelope already has moves it no more.
  if (sc_level != env_s) env_s += (sc_level - env_s) * (sc_level > env_s ? 0.3f : 0.002f);
}

// One step of an output filter's low cut, then its high cut, both channels
// at once (lanes 0 and 1; the others carry nothing that reaches them).
[[gnu::always_inline]] inline void filter_step(lanes::F4 c_lc, lanes::F4 c_hc, lanes::F4& lc, lanes::F4& hc,
                                               lanes::F4 y) noexcept {
  const lanes::F4 one = lanes::splat4(1.0f);
  lc = c_lc * lc + (one - c_lc) * y;
  hc = c_hc * hc + (one - c_hc) * (y - lc);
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
  return step(l, r, sv, duck, width_rec, width_now, pan_now, s, p, space);
}

space::SpacePair Reverb::step(float l, float r, space::SpaceSample& sv, space::SpaceDuck& duck,
                              dsp::StereoWidth& width_rec, float width_now, float pan_now,
                              const settings::ReverbSettings& s, const Plan& p,
                              const settings::SpaceSettings& space) noexcept {
  l = finite_or(l, 0.0f);
  r = finite_or(r, 0.0f);
  rest_.duck = &duck;
  const float v = space::space_dry_voice(l, r, sv);
  const float d = space::space_duck_level(duck, sv, v, space);
  const dsp::StereoPair y = wet(v, d, sv.has_sidechain ? sv.sc_level : 0.0f, sv.delay_wet, s, p);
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
  if constexpr (kShape == Shape::plain) {
    run_plain(xs, n, ctx, sink);
    return;
  }
  Peak wet_peak, duck_db;
  for (std::size_t i = 0; i < n; ++i) {
    ChainSample& x = xs[i];
    space::SpacePair o;
    if constexpr (kShape == Shape::off)
      o = off_tick(x.l, x.r, x.space, *ctx.duck, *ctx.width_state, ctx.width, ctx.pan, *s_, *space_);
    else
      o = step(x.l, x.r, x.space, *ctx.duck, *ctx.width_state, ctx.width, ctx.pan, *s_, plan_, *space_);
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

void Reverb::run_plain(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept {
  if (n == 0) return;
  rest_.duck = ctx.duck;
  // Freeze is off: nothing reads the hold while it runs down.
  hold_ -= std::min<std::uint64_t>(hold_, n);
  Peak wet_peak;
  std::array<float, kPlainChunk> x, out_l, out_r;
  for (std::size_t j = 0; j < n; j += kPlainChunk) {
    const std::size_t m = std::min(kPlainChunk, n - j);
    plain_inputs(xs + j, m, *ctx.duck, x.data());
    space_process_lean(nets_[0], x.data(), out_l.data(), out_r.data(), m, plain_net_);
    plain_outputs(xs + j, m, ctx, out_l.data(), out_r.data(), wet_peak.v);
  }
  // Only the last sample's width state decides the ringing bit.
  rest_.note_width(*ctx.width_state);
  taps_.duck_db = 0.0f;
  sink.raise(dsp::hist::kReverbWet, wet_peak.v);
  sink.raise(dsp::hist::kReturnDucking, 0.0f);
}

// The section's start of each sample and the freeze detector; x gets the
// network's input.  A plain block's reverb does not duck, so the duck level
// (a logarithm) is left to a later space section of the sample that wants
// it; the envelope moves as ever.
void Reverb::plain_inputs(ChainSample* xs, std::size_t n, space::SpaceDuck& duck, float* x) noexcept {
  float env_v = env_v_, env_s = env_s_;
  for (std::size_t j = 0; j < n; ++j) {
    ChainSample& c = xs[j];
    space::SpaceSample& sv = c.space;
    // The usual sample has nothing to make safe: a not-a-number or an
    // infinity in the pair, the earlier wet or the delay's wet leaves the
    // input's sum not finite, so one test of it finds them all (an overflow
    // of the sum itself takes the long way too, to the same input).
    float dry = space::space_dry_voice(c.l, c.r, sv);
    float v = dry;
    float input = dry + 0.3f * sv.delay_wet;
    if (!std::isfinite(input)) {
      c.l = finite_or(c.l, 0.0f);
      c.r = finite_or(c.r, 0.0f);
      dry = space::space_dry_voice(c.l, c.r, sv);
      v = finite_or(dry, 0.0f);
      input = v + 0.3f * finite_or(sv.delay_wet, 0.0f);
    }
    if (space::space_duck_unfollowed(sv)) space::space_duck_follow(duck, sv, dry, *space_);
    const float sc_level = std::fabs(finite_or(sv.has_sidechain ? sv.sc_level : 0.0f, 0.0f));
    follow_levels(v, sc_level, env_v, env_s);
    x[j] = input;
  }
  env_v_ = env_v;
  env_s_ = env_s;
}

// The output filter, A's level and width, the wet peak and the section's
// end of each sample.
void Reverb::plain_outputs(ChainSample* xs, std::size_t n, const TickContext& ctx, const float* out_l,
                           const float* out_r, float& peak) noexcept {
  OutFilter& f = filters_[0];
  const lanes::F4 c_lc = lanes::splat4(f.c_lc), c_hc = lanes::splat4(f.c_hc);
  lanes::F4 lc = {f.lc_l, f.lc_r, 0.0f, 0.0f};
  lanes::F4 hc = {f.hc_l, f.hc_r, 0.0f, 0.0f};
  const float gain = plain_gain_, width = plan_.width_a;
  float wet_peak = 0.0f;
  alignas(16) std::array<float, kPlainChunk> wl, wr;
  for (std::size_t j = 0; j < n; ++j) {
    filter_step(c_lc, c_hc, lc, hc, lanes::F4{out_l[j], out_r[j], 0.0f, 0.0f});
    dsp::StereoPair y{};
    add_wide(y, {hc[0], hc[1]}, gain, width);
    wet_peak = std::max(std::fabs(y.l), std::fabs(y.r));
    if (wet_peak > peak) peak = wet_peak;
    wl[j] = y.l;
    wr[j] = y.r;
  }
  f.lc_l = lc[0];
  f.lc_r = lc[1];
  f.hc_l = hc[0];
  f.hc_r = hc[1];
  taps_.wet_peak = wet_peak;
  // One width and pan hold through a run, so the width stage takes the chunk at once.
  dsp::stereo_width_run(*ctx.width_state, wl.data(), wr.data(), wl.data(), wr.data(), n, finite_or(ctx.width, 1.0f),
                        finite_or(ctx.pan, 0.0f));
  for (std::size_t j = 0; j < n; ++j) {
    ChainSample& c = xs[j];
    c.space.acc_l += wl[j];
    c.space.acc_r += wr[j];
    c.l += wl[j];
    c.r += wr[j];
    if (wl[j] != 0.0f || wr[j] != 0.0f) c.stereo = true;
  }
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
  lanes::F4 lc = {f.lc_l, f.lc_r, 0.0f, 0.0f};
  lanes::F4 hc = {f.hc_l, f.hc_r, 0.0f, 0.0f};
  filter_step(lanes::splat4(f.c_lc), lanes::splat4(f.c_hc), lc, hc, lanes::F4{y.l, y.r, 0.0f, 0.0f});
  f.lc_l = lc[0];
  f.lc_r = lc[1];
  f.hc_l = hc[0];
  f.hc_r = hc[1];
  return {hc[0], hc[1]};
}

inline void Reverb::freeze_step(float v, float sc_level, const settings::ReverbSettings& s) noexcept {
  follow_levels(v, sc_level, env_v_, env_s_);
  bool capture = false;
  float target = 0.0f;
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
  if (hold_ > 0) --hold_;
  fade_ += (target - fade_) * 0.0005f;
  for (ReverbNet& n : nets_) n.capture = capture;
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
  return wet(v, duck, sc_level, delay_sum, s, plan(s));
}

inline dsp::StereoPair Reverb::wet(float v, float duck, float sc_level, float delay_sum,
                                   const settings::ReverbSettings& s, const Plan& p) noexcept {
  set_reverb_type(nets_[0], s.rev_kind);
  taps_ = {};
  if (!p.on) {
    frozen_ = false;
    return {};
  }
  v = finite_or(v, 0.0f);
  duck = std::clamp(finite_or(duck, 0.0f), 0.0f, 1.0f);
  sc_level = std::fabs(finite_or(sc_level, 0.0f));
  delay_sum = finite_or(delay_sum, 0.0f);

  OutFilter& fa = filters_[0];
  update_filter(fa, p.lc_a, p.hc_a);
  freeze_step(v, sc_level, s);

  const float x = v + 0.3f * delay_sum;
  dsp::StereoPair out{};
  add_wide(out, run_filter(fa, space_process(nets_[0], frozen_, x, p.net_a)),
           return_gain(p.mix_a, p.duck_a, duck, p.floor, fade_), p.width_a);
  add_layer(1, s.rev_layers[0], p.layers[0], x, duck, p.floor, out);
  add_layer(2, s.rev_layers[1], p.layers[1], x, duck, p.floor, out);

  taps_.wet_peak = std::max(std::fabs(out.l), std::fabs(out.r));
  taps_.duck_db = p.duck_a > 0.001f ? 24.0f * p.duck_a * duck : 0.0f;
  return out;
}

}  // namespace kavo::sections::reverb
