// DELAY: six tempo-locked taps (level, pan, high cut, slow modulation each)
// and the feedback echo line, side by side on the dry voice; a throw mode
// gates what enters, and the whole wet signal ducks under the voice (or the
// sidechain).  The voice itself passes unchanged: the section adds a wet
// signal only, so it has no latency.
//
// Engine use:
//   Delay d = Delay::create(fs);         // with the engine; allocates
//   d.reset();                           // engine reset
//   // chain dispatch, code DELAY (8), once per sample, after the space
//   // values of the sample were set up as the doubler's header says:
//   SpacePair o = d.tick(l, r, sv, duck, width_rec, width_now, pan_now,
//                        fx_tempo, s);
//     sv        SpaceSample of this sample; the tick sets sv.delay_wet to the
//               sum of its two wet channels (before the width stage), which
//               REVERB later in the same sample adds to its input, and adds
//               the wet pair after width/pan to sv.acc_l/acc_r;
//     duck      the engine's one SpaceDuck;
//     width_rec the engine's StereoWidth record of code 8; width_now and
//               pan_now entry 8 of the smoothed sec_width / sec_pan;
//     fx_tempo  the effects tempo of the block in BPM (fx_tempo when it is
//               above 1, else the host tempo); clamped to 30..300 here.
//   o.stereo set = the engine sets its stereo flag.
// Settings read: space_on, dly_on, dly_sec, taps, taps_mix, tap_mod_rate,
// tap_mod_depth, delay_mix, delay_div, echo_ms_mode, echo_ms, delay_fb,
// delay_tone, pingpong, echo_drive, sweep_depth, sweep_rate, echo_pitch,
// throw_mode, throw_, dly_duck (and duck_off, duck_from_sc, duck_both through
// space_duck_level).
// Meters: peak() = larger channel of the last wet pair (history "delay wet");
// duck_meter() = the last ducking depth in dB (0 when dly_duck <= 0.001).
// Coefficients are recomputed inside the tick only when their corner
// changes, so cutting blocks differently changes nothing.  No allocation per
// sample; non-finite input is taken as silence.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/space_bus.h"
#include "kavo/sections/delay/echo_line.h"
#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/space/doubler.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::delay {

// Seconds of echo for a division index at a tempo (index 0 is a fixed 95 ms
// slap; indices above 19 count as 19; the result is at most 4 s).
float echo_division_seconds(std::uint64_t div, float bpm) noexcept;
// The echo time the section uses for these settings at this tempo.
float echo_time_seconds(const settings::DelaySettings& s, float bpm) noexcept;

struct TapState {
  float delay = 0.0f;  // samples; 0 = not yet set
  float coeff = 0.0f;
  float state = 0.0f;
  float built_cut = -1.0f;
  dsp::PanGains pan;
};

class Delay {
 public:
  static Delay create(float fs, unsigned /*mode*/) { return create(fs); }

  // The chain's view of the section: its own slice and the switches it shares with DOUBLER and REVERB.
  struct Slice {
    const settings::DelaySettings& delay;
    const settings::SpaceSettings& space;
    bool wets_off = false;  // no space section adds a wet this block
  };
  static Slice slice(const settings::Settings& s) noexcept { return {s.delay, s.space, space::space_wets_off(s)}; }
  void prepare(const Slice& v) noexcept {
    s_ = &v.delay;
    space_ = &v.space;
    rest_.plan(v.space, v.wets_off);
    wet_on_ = v.space.space_on && space::delay_wet_on(v.delay) && !wet_silent(v.delay);
  }
  // Resting: as the doubler (SpaceRest).  The throw gain still
  // glides toward its switch, so rest moves it as the ticks would have.
  bool resting() const noexcept { return rest_.resting(); }
  static constexpr RestReads rest_reads = RestReads::block;
  void rest(const RestInput& in, SectionTaps& taps) noexcept;
  dsp::StereoPair tick(ChainSample& x, const TickContext& ctx, SectionTaps& sink) noexcept {
    const dsp::StereoPair in{x.l, x.r};
    const space::SpacePair o =
        wet_on_ ? tick(x.l, x.r, x.space, *ctx.duck, *ctx.width_state, ctx.width, ctx.pan, ctx.fx_tempo, *s_, *space_)
                : off_tick(x.l, x.r, x.space, *ctx.duck, *ctx.width_state, ctx.width, ctx.pan, *s_, *space_);
    x.l = o.l;
    x.r = o.r;
    if (o.stereo) x.stereo = true;
    sink.raise(dsp::hist::kDelayWet, peak_);
    sink.raise(dsp::hist::kReturnDucking, duck_meter_);
    return in;
  }
  // A stretch of ticks; with the wet off the duck's envelope and the throw
  // glide stay in registers and the frame's (zero) meters are raised once.
  void run(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept;
  std::size_t latency() const noexcept { return 0; }
  void write_meters(SectionTaps& /*sink*/) const noexcept {}
  static Delay create(float fs);
  void reset() noexcept;

  space::SpacePair tick(float l, float r, space::SpaceSample& sv, space::SpaceDuck& duck, dsp::StereoWidth& width_rec,
                        float width_now, float pan_now, double fx_tempo, const settings::DelaySettings& s,
                        const settings::SpaceSettings& space) noexcept;

  float peak() const noexcept { return peak_; }
  float duck_meter() const noexcept { return duck_meter_; }
  float throw_gain() const noexcept { return throw_gain_; }
  const EchoLine& echo() const noexcept { return echo_; }
  const TapState& tap(std::size_t k) const noexcept { return taps_[k]; }

 private:
  // With both the taps and the echo mixed out and no ducking meter to keep, the
  // full tick adds exact silence and moves only what off_tick moves (the duck,
  // the throw glide, the width tail), so the block may take the short tick.
  static bool wet_silent(const settings::DelaySettings& s) noexcept {
    return !(space::clampf(s.taps_mix, 0.0f, 1.0f, 0.0f) > 0.001f) &&
           !(space::clampf(s.delay_mix, 0.0f, 1.0f, 0.0f) > 0.001f) &&
           !(space::clampf(s.dly_duck, 0.0f, 1.0f, 0.0f) > 0.001f);
  }
  // Where the throw gain glides: open unless the throw mode holds the input back.
  static float throw_target(const settings::DelaySettings& s) noexcept {
    return !s.throw_mode ? 1.0f : (s.throw_ ? 1.0f : 0.0f);
  }
  // The tick while the wet is off or `space_on` is off: small enough for the chain walk to inline.
  space::SpacePair off_tick(float l, float r, space::SpaceSample& sv, space::SpaceDuck& duck,
                            dsp::StereoWidth& width_rec, float width_now, float pan_now,
                            const settings::DelaySettings& s, const settings::SpaceSettings& space) noexcept {
    // Nothing is added, so nothing is metered (stale meters would stay in the history).
    peak_ = duck_meter_ = 0.0f;
    rest_.duck = &duck;
    if (!space.space_on) return {l, r, false};
    if (space::space_duck_unfollowed(sv)) {
      const float v =
          space::finite_or(space::space_dry_voice(space::finite_or(l, 0.0f), space::finite_or(r, 0.0f), sv), 0.0f);
      space::space_duck_follow(duck, sv, v, space);
    }
    throw_gain_ += (throw_target(s) - throw_gain_) * 0.003f;
    sv.delay_wet = 0.0f;
    const dsp::StereoPair w = rest_.width_tail(width_rec, width_now, pan_now);
    sv.acc_l += w.l;
    sv.acc_r += w.r;
    return {l + w.l, r + w.r, w.l != 0.0f || w.r != 0.0f};
  }
  // off_tick over a stretch, the same arithmetic.
  void run_off(ChainSample* xs, std::size_t n, space::SpaceDuck& duck, dsp::StereoWidth& width_rec, float width_now,
               float pan_now) noexcept;
  dsp::StereoPair echoes(float v, float d, float sec, double fx_tempo, const settings::DelaySettings& s) noexcept;

  const settings::DelaySettings* s_ = nullptr;  // this block's settings
  const settings::SpaceSettings* space_ = nullptr;
  float fs_ = 48000.0f;
  dsp::DelayRing ring_{16};
  float mod_phase_ = 0.0f;
  std::array<TapState, 6> taps_{};
  EchoLine echo_;
  float built_tone_ = -1.0f;
  float throw_gain_ = 0.0f;
  float peak_ = 0.0f;
  float duck_meter_ = 0.0f;
  space::SpaceRest rest_{.bit = 2};
  bool wet_on_ = false;  // this block's: space on and the section sounds
};

static_assert(ChainSection<Delay>);
static_assert(MovesAtRest<Delay> && RunsStretch<Delay>);

}  // namespace kavo::sections::delay
