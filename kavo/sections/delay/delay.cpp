/*
 * Builds tapped and repeating echoes of a dry voice, and keeps the section's slow state moving
 * while none sound. The full tick follows the ducking envelope, glides the throw gain, lets
 * echoes() make the wet pair and sends it through the width stage into both the sample and the
 * space accumulators. When prepare() has found no wet, run() hands the stretch to run_off(), which
 * repeats the short tick's arithmetic on local copies of the envelope and glide. These paths share
 * throw_gain_ and rest_, and prepare() must come first because it sets the settings pointers they
 * read.
 */
#include "kavo/sections/delay/delay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kavo/dsp/lanes.h"
#include "kavo/sections/space/duck_lanes.h"
#include "kavo/sections/space/safe_values.h"

namespace kavo::sections::delay {

using space::clampf;
using space::finite_or;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Lengths in beats, looked up by division index. They are not sorted (index 9 is 0.375, index 10
// is 1/3), so a larger index does not always mean a longer echo.
constexpr float kBeats[20] = {0.0f,        1.0f / 24.0f, 0.0625f,     0.09375f,    1.0f / 12.0f, 0.125f, 0.1875f,
                              1.0f / 6.0f, 0.25f,        0.375f,      1.0f / 3.0f, 0.5f,         0.75f,  2.0f / 3.0f,
                              1.0f,        1.5f,         4.0f / 3.0f, 2.0f,        3.0f,         4.0f};

// Clamps as a double before narrowing, so a huge finite tempo becomes 300; NaN or infinity becomes
// 120.
float clamp_bpm(double t) noexcept {
  return std::isfinite(t) ? static_cast<float>(std::clamp(t, 30.0, 300.0)) : 120.0f;
}
}  // namespace

float echo_division_seconds(std::uint64_t div, float bpm) noexcept {
  const std::uint64_t i = std::min<std::uint64_t>(div, 19);
  if (i == 0) return 0.095f;
  // Index 14 is one beat, 0.5 s at 120 BPM. Index 19 at 30 BPM would be 8 s and is cut to 4 s,
  // which the echo rings can hold.
  return std::min(kBeats[i] * 60.0f / bpm, 4.0f);
}

float echo_time_seconds(const settings::DelaySettings& s, float bpm) noexcept {
  // A non-finite or zero time ends up as 1 ms, and 5000 ms as 4 s.
  if (s.echo_ms_mode) return std::min(std::max(finite_or(s.echo_ms, 0.0f) / 1000.0f, 0.001f), 4.0f);
  return echo_division_seconds(static_cast<std::uint64_t>(s.delay_div), bpm);
}

Delay Delay::create(float fs) {
  Delay d;
  d.fs_ = fs;
  // 8.5 s is 408000 samples at 48 kHz. Tap delays stop at 8.4 s, which leaves room for the
  // modulation of up to 2 ms on top; raise both limits together.
  const auto n = static_cast<std::size_t>(std::ceil(8.5 * static_cast<double>(fs)));
  d.ring_ = dsp::DelayRing(n);
  d.echo_ = new_echo_line(fs);
  return d;
}

// Zero tap delays make the next tick jump to its target instead of gliding, and the -1 markers
// force the filter coefficients to be rebuilt. The throw gain restarts at 0, so the input fades in
// after a reset.
void Delay::reset() noexcept {
  ring_.clear();
  mod_phase_ = 0.0f;
  taps_ = {};
  echo_line_clear(echo_);
  echo_.tone_c_l = echo_.tone_c_r = 0.0f;
  echo_.tone = 5000.0f;
  echo_.pitch = 0.0f;
  built_tone_ = -1.0f;
  throw_gain_ = 0.0f;
  peak_ = duck_meter_ = 0.0f;
  // The width filter is the engine's; until a tick has seen it, it may ring.
  rest_.width_quiet = false;
}

void Delay::rest(const RestInput& in, SectionTaps& /*taps*/) noexcept {
  peak_ = duck_meter_ = 0.0f;
  if (!rest_.space_on) return;
  rest_.follow(*space_, in);
  const std::size_t n = in.n;
  // The glide the ticks make, step for step; once a step changes nothing, none will.
  const float target = throw_target(*s_);
  for (std::size_t i = 0; i < n; ++i) {
    const float next = throw_gain_ + (target - throw_gain_) * 0.003f;
    // The step depends on the gain and target alone, so an unchanged result would repeat for the
    // rest of the block.
    if (next == throw_gain_) break;
    throw_gain_ = next;
  }
}

void Delay::run(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept {
  if (wet_on_) {
    for (std::size_t i = 0; i < n; ++i) tick(xs[i], ctx, sink);
    return;
  }
  if (n == 0) return;
  run_off(xs, n, *ctx.duck, *ctx.width_state, ctx.width, ctx.pan);
  sink.raise(dsp::hist::kDelayWet, peak_);
  sink.raise(dsp::hist::kReturnDucking, duck_meter_);
}

namespace {
// The duck's step of off_tick, for a sample no earlier space section followed.
inline float follow_off(float env, const ChainSample& x, space::SpaceSample& sv, space::DuckSource source) noexcept {
  const float v = finite_or(space::space_dry_voice(finite_or(x.l, 0.0f), finite_or(x.r, 0.0f), sv), 0.0f);
  return space::space_duck_step(env, sv, v, source);
}

// What the off walk moves for every sample, whatever the width does: the duck of a sample no
// earlier space section followed, the throw glide while it still moves, and no wet.
template <bool kGlides>
inline void off_step(ChainSample& x, float& env, float& glide, float target, space::DuckSource source,
                     bool& followed) noexcept {
  space::SpaceSample& sv = x.space;
  // Following a sample that an earlier section already followed would advance the envelope twice
  // for one sample.
  if (space::space_duck_unfollowed(sv)) {
    env = follow_off(env, x, sv, source);
    followed = true;
  }
  // Covers 0.3 % of the remaining distance per sample: from 0 towards 1 it gives 0.003, then
  // 0.005991. The time constant is about 333 samples, 7 ms at 48 kHz.
  if constexpr (kGlides) glide += (target - glide) * 0.003f;
  sv.delay_wet = 0.0f;
}

// The walk while the width filter rests: it adds +0 all through the block
// (its tail is never called), so left are the duck, the throw glide and the
// +0 that turns -0 into +0.  Once a step of the glide changes nothing, none
// will, so a settled glide (kGlides false) is left out.  Four samples whose
// ducks an earlier space section followed take their +0s in lanes.
template <bool kGlides>
[[gnu::always_inline]] inline float walk_resting_width(ChainSample* xs, std::size_t n, float env, float& glide,
                                                       float target, space::DuckSource source,
                                                       bool& followed) noexcept {
  namespace lanes = dsp::lanes;
  using lanes::F4;
  const auto one = [&](ChainSample& x) {
    off_step<kGlides>(x, env, glide, target, source, followed);
    space::SpaceSample& sv = x.space;
    sv.acc_l += 0.0f;
    sv.acc_r += 0.0f;
    x.l += 0.0f;
    x.r += 0.0f;
  };
  const F4 zero = lanes::splat4(0.0f);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    ChainSample* x = xs + i;
    // One unfollowed sample sends the whole group through the scalar step, in order, because each
    // envelope value depends on the one before.
    if (!lanes::all4(space::space_ducks_seen4(x))) {
      for (std::size_t k = 0; k < 4; ++k) one(x[k]);
      continue;
    }
    if constexpr (kGlides)
      for (std::size_t k = 0; k < 4; ++k) glide += (target - glide) * 0.003f;
    using space::load_pairs, space::store_pairs;
    // Each address stands for a left/right pair, so this relies on acc_r lying directly after
    // acc_l, and below on r directly after l.
    store_pairs(&x[0].space.acc_l, &x[1].space.acc_l, load_pairs(&x[0].space.acc_l, &x[1].space.acc_l) + zero);
    store_pairs(&x[2].space.acc_l, &x[3].space.acc_l, load_pairs(&x[2].space.acc_l, &x[3].space.acc_l) + zero);
    store_pairs(&x[0].l, &x[1].l, load_pairs(&x[0].l, &x[1].l) + zero);
    store_pairs(&x[2].l, &x[3].l, load_pairs(&x[2].l, &x[3].l) + zero);
    x[0].space.delay_wet = x[1].space.delay_wet = x[2].space.delay_wet = x[3].space.delay_wet = 0.0f;
  }
  // Takes the last n % 4 samples: with n = 10, two groups of four and then two singles.
  for (; i < n; ++i) one(xs[i]);
  return env;
}

// The walk in the processor's widest registers (same arithmetic, fewer moves) or the plain ones.
template <bool kGlides>
KAVO_WIDE float walk_resting_wide(ChainSample* xs, std::size_t n, float env, float& glide, float target,
                                  space::DuckSource source, bool& followed) noexcept {
  return walk_resting_width<kGlides>(xs, n, env, glide, target, source, followed);
}
template <bool kGlides>
float walk_resting_narrow(ChainSample* xs, std::size_t n, float env, float& glide, float target,
                          space::DuckSource source, bool& followed) noexcept {
  return walk_resting_width<kGlides>(xs, n, env, glide, target, source, followed);
}
template <bool kGlides>
float walk_resting(ChainSample* xs, std::size_t n, float env, float& glide, float target, space::DuckSource source,
                   bool& followed) noexcept {
  return dsp::lanes::wide() ? walk_resting_wide<kGlides>(xs, n, env, glide, target, source, followed)
                            : walk_resting_narrow<kGlides>(xs, n, env, glide, target, source, followed);
}
}  // namespace

void Delay::run_off(ChainSample* xs, std::size_t n, space::SpaceDuck& duck, dsp::StereoWidth& width_rec,
                    float width_now, float pan_now) noexcept {
  peak_ = duck_meter_ = 0.0f;
  rest_.duck = &duck;
  // With the space switch off neither the envelope nor the glide moves, just as in off_tick().
  if (!space_->space_on) return;
  const space::DuckSource source(*space_);
  const float target = throw_target(*s_);
  float env = duck.env, glide = throw_gain_;
  bool followed = false;
  if (rest_.width_quiet) {
    // Tests whether one more glide step would change the float at all. Rounding stops the gain
    // slightly short of its target, about 0.00001 below 1, so comparing with the target itself
    // would never pick the settled walk.
    env = glide + (target - glide) * 0.003f == glide ? walk_resting<false>(xs, n, env, glide, target, source, followed)
                                                     : walk_resting<true>(xs, n, env, glide, target, source, followed);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      ChainSample& x = xs[i];
      off_step<true>(x, env, glide, target, source, followed);
      space::SpaceSample& sv = x.space;
      dsp::StereoPair w{};
      // The width filter can fall quiet in the middle of the stretch; from then on w stays zero
      // and its tail is no longer called.
      if (!rest_.width_quiet) {
        duck.env = env;  // width_tail may note the duck's ringing bits, never its envelope
        w = rest_.width_tail(width_rec, width_now, pan_now);
      }
      sv.acc_l += w.l;
      sv.acc_r += w.r;
      x.l += w.l;
      x.r += w.r;
      // The flag is only ever raised here, so a sample already marked stereo stays so.
      if (w.l != 0.0f || w.r != 0.0f) x.stereo = true;
    }
  }
  throw_gain_ = glide;
  duck.env = env;
  // Set only when some sample here really moved the envelope; otherwise the flag keeps its value.
  if (followed) duck.followed = true;
}

// The taps and the echo of one sample, kept out of line so the section's
// pass-through (wet off) stays a short function.
[[gnu::noinline]] dsp::StereoPair Delay::echoes(float v, float d, float sec, double fx_tempo,
                                                const settings::DelaySettings& s) noexcept {
  float wl = 0.0f, wr = 0.0f;
  // The throw gain scales what enters the lines, not what leaves them, so repeats already inside
  // ring on after the throw closes.
  const float x = v * throw_gain_;
  const float bpm = clamp_bpm(fx_tempo);
  // Samples per sixteenth note: 120 BPM at 48 kHz gives 0.5 * 0.25 * 48000 = 6000.
  const float per16 = 60.0f / bpm * 0.25f * fs_;

  const float taps_mix = clampf(s.taps_mix, 0.0f, 1.0f, 0.0f);
  if (taps_mix > 0.001f) {
    dsp::delay_push(ring_, x);
    const float ph = mod_phase_ + clampf(s.tap_mod_rate, 0.0f, 0.5f * fs_, 0.0f) / fs_;
    // Subtracting the floor keeps the phase in 0..1, so it does not lose precision as it runs.
    mod_phase_ = ph - std::floor(ph);
    // Full depth swings a tap by 2 ms either way, 96 samples at 48 kHz.
    const float mod = clampf(s.tap_mod_depth, 0.0f, 1.0f, 0.0f) * 0.002f * fs_;
    float tl = 0.0f, tr = 0.0f;
    for (std::size_t k = 0; k < 6; ++k) {
      const settings::Tap& p = s.taps[k];
      const float level = finite_or(p.level, 0.0f);
      if (!p.on || !(level > 1e-4f)) continue;
      TapState& t = taps_[k];
      const float cut = finite_or(p.high_cut, 20000.0f);
      // The exponential is paid for only when the corner changes. finite_or() matters here too, as
      // a NaN would never compare equal. A 1000 Hz cut at 48 kHz gives a coefficient of about
      // 0.877.
      if (cut != t.built_cut) {
        t.coeff = std::exp(-2.0f * kPi * std::min(std::max(cut, 1.0f), 0.49f * fs_) / fs_);
        t.built_cut = cut;
      }
      // 16 sixteenths at 120 BPM make 96000 samples. At 30 BPM, 17 of them would be 8.5 s and are
      // held at 8.4 s.
      const float want = clampf(finite_or(p.sixteenths, 0.0f) * per16, 4.0f, 8.4f * fs_, 4.0f);
      // The first use takes the delay at once; later changes glide with a time constant of about
      // 1430 samples, so the read point slides rather than jumps.
      if (t.delay <= 0.0f)
        t.delay = want;
      else
        t.delay += (want - t.delay) * 0.0007f;
      // Without modulation the offset is exactly 0: no sine needed.
      const float wobble =
          mod != 0.0f ? std::sin(2.0f * kPi * (0.17f * static_cast<float>(k) + mod_phase_)) * mod : 0.0f;
      const float rd = dsp::delay_read_cubic(ring_, t.delay + wobble);
      // One-pole low-pass; a non-finite result resets the state to 0 instead of circulating
      // forever.
      t.state = finite_or((1.0f - t.coeff) * rd + t.coeff * t.state, 0.0f);
      const float u = t.state * level;
      const float pan = clampf(p.pan, -1.0f, 1.0f, 0.0f);
      t.pan.follow(pan);
      tl += u * t.pan.l;
      tr += u * t.pan.r;
    }
    wl += tl * taps_mix;
    wr += tr * taps_mix;
  }

  const float mix = clampf(s.delay_mix, 0.0f, 1.0f, 0.0f);
  if (mix > 0.001f) {
    const float tone = finite_or(s.delay_tone, 5000.0f);
    // Rebuilding only on a change also leaves the coefficients of a running sweep alone between
    // its own updates.
    if (tone != built_tone_) {
      echo_.tone = tone;
      dsp::one_pole_coeff(echo_.tone_c_l, fs_, tone);
      echo_.tone_c_r = echo_.tone_c_l;
      built_tone_ = tone;
    }
    echo_.pitch = clampf(s.echo_pitch, -48.0f, 48.0f, 0.0f);
    // Feedback is held at 0.95, so a setting of 1 still keeps the loop factor below unity.
    const EchoOut e =
        mod_delay_process(echo_, s.pingpong, x, echo_time_seconds(s, bpm),
                          std::min(clampf(s.delay_fb, 0.0f, 1.0f, 0.0f), 0.95f), clampf(s.echo_drive, 0.0f, 1.0f, 0.0f),
                          clampf(s.sweep_depth, 0.0f, 1.0f, 0.0f), clampf(s.sweep_rate, 0.0f, 0.45f * fs_, 0.0f));
    wl += e.l * mix;
    wr += e.r * mix;
  }

  const float duck_amt = clampf(s.dly_duck, 0.0f, 1.0f, 0.0f);
  const float duck_db = -24.0f * duck_amt * d;
  // Full amount at full duck level is -24 dB, a factor of about 0.063; half the amount gives -12
  // dB, about 0.25. Without ducking the power is skipped.
  const float G = duck_db == 0.0f ? sec : sec * std::pow(10.0f, duck_db / 20.0f);
  if (duck_amt > 0.001f) duck_meter_ = 24.0f * duck_amt * d;
  wl *= G;
  wr *= G;
  return {wl, wr};
}

space::SpacePair Delay::tick(float l, float r, space::SpaceSample& sv, space::SpaceDuck& duck,
                             dsp::StereoWidth& width_rec, float width_now, float pan_now, double fx_tempo,
                             const settings::DelaySettings& s, const settings::SpaceSettings& space) noexcept {
  if (!space.space_on || !space::delay_wet_on(s))
    return off_tick(l, r, sv, duck, width_rec, width_now, pan_now, s, space);
  rest_.duck = &duck;
  const float v = finite_or(space::space_dry_voice(finite_or(l, 0.0f), finite_or(r, 0.0f), sv), 0.0f);
  const float sec = clampf(s.dly_sec, 0.0f, 1.0f, 0.0f);
  const float d = space::space_duck_level(duck, sv, v, space);
  throw_gain_ += (throw_target(s) - throw_gain_) * 0.003f;

  // Cleared first because echoes() writes the meter only when the duck amount is above 0.001.
  duck_meter_ = 0.0f;
  const dsp::StereoPair wet = echoes(v, d, sec, fx_tempo, s);
  const float wl = wet.l, wr = wet.r;
  // Taken before the width stage, so width and pan do not alter what later sections read here.
  sv.delay_wet = wl + wr;
  peak_ = std::max(std::fabs(wl), std::fabs(wr));

  const dsp::StereoPair w =
      dsp::stereo_width_tick(width_rec, wl, wr, finite_or(width_now, 1.0f), finite_or(pan_now, 0.0f));
  // Has to follow the width tick, so that it sees the record as this sample left it.
  rest_.note_width(width_rec);
  sv.acc_l += w.l;
  sv.acc_r += w.r;
  return {l + w.l, r + w.r, w.l != 0.0f || w.r != 0.0f};
}

}  // namespace kavo::sections::delay
