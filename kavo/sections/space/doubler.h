// DOUBLER: up to four double voices made from the dry voice (delayed,
// wobbled, pitch-shifted by detune and octave, coloured, levelled, then
// panned, placed in 3D or inside a modelled room), through a low and a high
// cut, added to the voice.  Also the start shared by the three space
// sections (dry voice without the earlier space wet, the duck level).
//
// Engine use (no latency: the voice passes undelayed, only the wet is late):
//   Doubler d = Doubler::create(fs);     // with the engine; allocates
//   d.reset();                           // engine reset
//   // at the start of every sample, and before IMAGER and any section that
//   // is not DOUBLER/DELAY/REVERB:  sv.acc_l = sv.acc_r = sv.delay_wet = 0;
//   // at the start of every sample:    sv.duck = -1;
//   // chain dispatch, code DOUBLER (7), once per sample:
//   // at the start of every block (beat = effects beat when playing, else
//   // motion_beat), into the engine's voice copy:
//   move_doubler_voices(s, beat, voice_copy);
//   SpacePair o = d.tick(l, r, sv, duck, width_rec, width_now, pan_now,
//                        voice_copy, s);
//     sv        SpaceSample: acc_l/acc_r/delay_wet/duck of this sample, plus
//               the sidechain level and whether a sidechain is connected;
//     duck      SpaceDuck, the one duck envelope the engine keeps for the
//               doubler, delay and reverb together;
//     width_rec the engine's StereoWidth record of code 7; width_now and
//               pan_now entry 7 of the smoothed sec_width / sec_pan.
//   o.stereo set = the engine sets its stereo flag.
// Settings read: space_on, dbl_on, doubler, dbl_sec, dbl_3d,
// dbl_room, dbl_room_m, dbl_lc, dbl_hc, dbl_lc_slope, dbl_hc_slope,
// dbl_lc_reso, dbl_hc_reso, dbl_rand, duck_off, duck_from_sc, duck_both
// (tick); dbl_voices, dbl_motion, dbl_motion_rate, dbl_motion_size
// (move_doubler_voices).
// Meter: peak() = the larger channel of the last wet pair (the engine takes
// its block maximum if it wants one).
// The per-sample path never allocates; coefficient redesigns happen inside
// the tick only when their settings change, so cutting blocks differently
// changes nothing.  Non-finite input is taken as silence.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/space_bus.h"
#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/space/imager.h"
#include "kavo/sections/space/room.h"
#include "kavo/sections/space/safe_values.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::space {

using dsp::SpaceDuck;
using dsp::SpaceSample;

// Common start of the doubler, delay and reverb: the dry voice, and the duck
// level (computed once per sample into sv.duck; the envelope moves once per
// sample whichever section comes first).
inline float space_dry_voice(float l, float r, const SpaceSample& sv) noexcept {
  return ((l - sv.acc_l) + (r - sv.acc_r)) * 0.5f;
}
float space_duck_level(SpaceDuck& duck, SpaceSample& sv, float v, const settings::SpaceSettings& s) noexcept;
// For a space section whose wet is off: the envelope moves on as above, but
// the level (a logarithm) is left to the first later section that uses it,
// marked in sv.duck by kDuckPending and the envelope kept in sv.duck_env;
// space_duck_level turns the mark into the level that envelope gives, the
// same value it would have had here.
inline constexpr float kDuckPending = -2.0f;
void space_duck_follow(SpaceDuck& duck, SpaceSample& sv, float v, const settings::SpaceSettings& s) noexcept;
// Where the duck listens, from the settings.
struct DuckSource {
  bool off = false, from_sc = false, both = false;
  explicit DuckSource(const settings::SpaceSettings& s) noexcept
      : off(s.duck_off), from_sc(s.duck_from_sc), both(s.duck_both) {}
};
// The envelope's step of space_duck_follow from env, for a sample no earlier
// space section followed: marks sv and gives the new envelope.
inline float space_duck_step(float env, SpaceSample& sv, float v, DuckSource s) noexcept {
  const float av = std::fabs(v);
  float e = 0.0f;
  if (s.off) {
    e = 0.0f;
  } else if (s.from_sc) {
    const float sc = std::fabs(finite_or(sv.sc_level, 0.0f));
    if (sv.has_sidechain)
      e = s.both ? std::max(av, sc) : sc;
    else
      e = s.both ? av : 0.0f;
  } else {
    e = av;
  }
  env = finite_or(env, 0.0f);
  env += (e - env) * (e > env ? 0.05f : 0.0004f);
  sv.duck_env = env;
  sv.duck = kDuckPending;
  return env;
}
// Whether space_duck_follow would move the envelope for this sample (no
// earlier space section of the sample did).
inline bool space_duck_unfollowed(const SpaceSample& sv) noexcept {
  return !(sv.duck >= 0.0f || sv.duck == kDuckPending);
}

// A block in which every space section rests while `space_on` is set still
// moves the duck envelope: the engine hands this the inputs of the first
// space section of its chain walk (no wet of an earlier space section can be
// in them) and the host's sidechain pair (both null without one), and the
// envelope ends where the ticks would have left it.  Nothing reads the
// envelope inside such a block, so the engine may call it at the block's end.
void space_duck_follow_block(SpaceDuck& duck, const settings::SpaceSettings& s, const RestInput& in,
                             const float* sc_left, const float* sc_right) noexcept;

// Whether each space section adds a wet this block; a space section whose
// wet is off keeps only the duck and its width tail moving.
inline bool doubler_wet_on(const settings::DoublerSettings& s) noexcept {
  return s.dbl_on && std::isfinite(s.amount) && std::clamp(s.amount, 0.0f, 1.0f) > 0.001f && std::isfinite(s.dbl_sec) &&
         std::clamp(s.dbl_sec, 0.0f, 1.0f) > 1e-4f;
}
inline bool delay_wet_on(const settings::DelaySettings& s) noexcept {
  return s.dly_on && std::isfinite(s.dly_sec) && std::clamp(s.dly_sec, 0.0f, 1.0f) > 1e-4f;
}
inline bool reverb_wet_on(const settings::ReverbSettings& s) noexcept {
  return s.rev_on && s.rev_mix > 0.001f && s.rev_sec > 1e-4f;
}
// No space section adds a wet: each may rest once its width tail has died,
// and the engine follows the duck for them all (space_duck_follow_block).
inline bool space_wets_off(const settings::Settings& s) noexcept {
  return !doubler_wet_on(s.doubler) && !delay_wet_on(s.delay) && !reverb_wet_on(s.reverb);
}

// What a space section may skip of a block.  With `space_on` off its tick
// hands the pair back and touches nothing.  With it on and no space section
// adding a wet, its tick only follows the duck and runs its width filter on
// silence, a no-op once that filter is at rest.  The three then rest only
// together (the duck's ringing bits tell each of the others' width tails),
// and the first of them the engine rests, in walk order, moves the duck for
// the block on its own inputs: those of the first space section, which is
// where the ticks would have moved it.  A sidechain source would need inputs
// a resting section is not given, so ducking from the sidechain never rests.
struct SpaceRest {
  std::uint8_t bit = 0;  // the section's ringing bit
  bool space_on = false;
  bool wets_off = false;
  bool voice_source = false;       // the duck needs nothing but the voice
  bool width_quiet = false;        // the section's width filter was at rest after its last tick
  dsp::SpaceDuck* duck = nullptr;  // the shared envelope, as the last tick saw it

  void plan(const settings::SpaceSettings& s, bool wets_off_now) noexcept {
    space_on = s.space_on;
    wets_off = wets_off_now;
    voice_source = s.duck_off || !s.duck_from_sc;
    if (duck != nullptr) duck->followed = false;
  }
  bool resting() const noexcept {
    return !space_on || (wets_off && voice_source && width_quiet && duck != nullptr && duck->ringing == 0);
  }
  void note_width(const dsp::StereoWidth& w) noexcept {
    width_quiet = dsp::stereo_width_at_rest(w);
    if (duck != nullptr)
      duck->ringing = static_cast<std::uint8_t>(width_quiet ? duck->ringing & ~bit : duck->ringing | bit);
  }
  // The width stage of a tick whose wet is off: silence through a filter at
  // rest is silence, so the call is left out then.
  dsp::StereoPair width_tail(dsp::StereoWidth& w, float width_now, float pan_now) noexcept {
    if (width_quiet) return {};
    const dsp::StereoPair o =
        dsp::stereo_width_tick(w, 0.0f, 0.0f, finite_or(width_now, 1.0f), finite_or(pan_now, 0.0f));
    note_width(w);
    return o;
  }
  // The duck's move over a resting block, made once by whichever section comes first.
  void follow(const settings::SpaceSettings& s, const RestInput& in) noexcept {
    if (!space_on || duck == nullptr || duck->followed) return;
    space_duck_follow_block(*duck, s, in, nullptr, nullptr);
    duck->followed = true;
  }
};

// The four doubler voices moved along the XY voice motion: pan, front and z
// follow the path, and `behind` follows the new front unless the voice is
// held fully behind.  Without a motion the voices are copied unchanged.
void move_doubler_voices(const settings::DoublerSettings& s, double beats,
                         std::array<settings::DblVoice, 4>& out) noexcept;

struct DoublerVoiceState {
  float pitch_phase = 0.0f;
  float wobble_phase = 0.0f;
  float phase2 = 0.0f;
  dsp::DelayRing ring2{16};
  float offset_ms = 0.0f;
  float target_ms = 0.0f;
  dsp::Biquad low_shelf{}, high_shelf{};
  float built_character = 0.0f;
  float lc_state = 0.0f, hc_state = 0.0f;
  dsp::VoicePlacement placement;
  RoomVoice room;
  // Values of settings that hold for a whole block, kept with the setting
  // they came from so a sample pays a comparison instead of exp2, exp, sin
  // and cos.  NaN keys never match, so the first sample always builds them.
  float built_shift = NAN, ratio = 1.0f;  // 1200 octave + detune (cents)
  float built_gain_db = NAN, gain = 1.0f;
  dsp::PanGains pan;
};

class Doubler {
 public:
  static Doubler create(float fs, unsigned /*mode*/) { return create(fs); }

  // The chain's view of the section: its own slice and the switches it shares with DELAY and REVERB.
  struct Slice {
    const settings::DoublerSettings& doubler;
    const settings::SpaceSettings& space;
    bool wets_off = false;  // no space section adds a wet this block
  };
  static Slice slice(const settings::Settings& s) noexcept { return {s.doubler, s.space, space_wets_off(s)}; }
  void prepare(const Slice& v) noexcept {
    s_ = &v.doubler;
    space_ = &v.space;
    rest_.plan(v.space, v.wets_off);
    wet_on_ = v.space.space_on && doubler_wet_on(v.doubler);
  }
  // Resting: `space_on` off, or no space section adds a wet and no width
  // tail rings (SpaceRest).  Nothing of the section moves but the meter.
  bool resting() const noexcept { return rest_.resting(); }
  static constexpr RestReads rest_reads = RestReads::block;
  void rest(const RestInput& in, SectionTaps& /*taps*/) noexcept {
    peak_ = 0.0f;
    rest_.follow(*space_, in);
  }
  dsp::StereoPair tick(ChainSample& x, const TickContext& ctx, SectionTaps& sink) noexcept {
    const dsp::StereoPair in{x.l, x.r};
    const SpacePair o =
        wet_on_ ? tick(x.l, x.r, x.space, *ctx.duck, *ctx.width_state, ctx.width, ctx.pan, *ctx.voices, *s_, *space_)
                : off_tick(x.l, x.r, x.space, *ctx.duck, *ctx.width_state, ctx.width, ctx.pan, *space_);
    x.l = o.l;
    x.r = o.r;
    if (o.stereo) x.stereo = true;
    sink.raise(dsp::hist::kDoublerWet, peak_);
    return in;
  }
  // A stretch of ticks; with the wet off the duck's envelope stays in a
  // register and the frame's (zero) peak is raised once.
  void run(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept {
    if (wet_on_) {
      for (std::size_t i = 0; i < n; ++i) tick(xs[i], ctx, sink);
      return;
    }
    if (n == 0) return;
    run_off(xs, n, *ctx.duck, *ctx.width_state, ctx.width, ctx.pan);
    sink.raise(dsp::hist::kDoublerWet, peak_);
  }
  std::size_t latency() const noexcept { return 0; }
  void write_meters(SectionTaps& /*sink*/) const noexcept {}
  static Doubler create(float fs);
  void reset() noexcept;

  SpacePair tick(float l, float r, SpaceSample& sv, SpaceDuck& duck, dsp::StereoWidth& width_rec, float width_now,
                 float pan_now, const std::array<settings::DblVoice, 4>& voices, const settings::DoublerSettings& s,
                 const settings::SpaceSettings& space) noexcept;

  float peak() const noexcept { return peak_; }

 private:
  // The tick while the wet is off or `space_on` is off: small enough for the chain walk to inline.
  SpacePair off_tick(float l, float r, SpaceSample& sv, SpaceDuck& duck, dsp::StereoWidth& width_rec, float width_now,
                     float pan_now, const settings::SpaceSettings& space) noexcept {
    l = finite_or(l, 0.0f);
    r = finite_or(r, 0.0f);
    // Nothing is added, so nothing is metered (a stale peak would stay in the history).
    peak_ = 0.0f;
    rest_.duck = &duck;
    if (!space.space_on) return {l, r, false};
    if (space_duck_unfollowed(sv)) space_duck_follow(duck, sv, space_dry_voice(l, r, sv), space);
    const dsp::StereoPair w = rest_.width_tail(width_rec, width_now, pan_now);
    sv.acc_l += w.l;
    sv.acc_r += w.r;
    return {l + w.l, r + w.r, w.l != 0.0f || w.r != 0.0f};
  }

  // off_tick over a stretch, the same arithmetic (out of line: its forms are chosen per block).
  void run_off(ChainSample* xs, std::size_t n, SpaceDuck& duck, dsp::StereoWidth& width_rec, float width_now,
               float pan_now) noexcept;

  const settings::DoublerSettings* s_ = nullptr;  // this block's settings
  const settings::SpaceSettings* space_ = nullptr;
  void start_phases() noexcept;  // the voices' phases a fresh or reset section starts from
  void update_cuts(const settings::DoublerSettings& s) noexcept;
  void loose_doubles(float v, float rand_ms) noexcept;
  dsp::StereoPair doubles(float v, float level, float send, const std::array<settings::DblVoice, 4>& voices,
                          const settings::DoublerSettings& s) noexcept;

  float fs_ = 48000.0f;
  dsp::DelayRing input_{16};
  std::array<DoublerVoiceState, 4> voices_{};
  std::array<dsp::Biquad, 4> lc_l_{}, lc_r_{}, hc_l_{}, hc_r_{};
  std::size_t lc_n_ = 0, hc_n_ = 0;
  std::uint64_t built_lc_slope_ = ~0ull, built_hc_slope_ = ~0ull;
  float built_lc_ = -1.0f, built_hc_ = -1.0f;
  float built_lc_reso_ = 0.0f, built_hc_reso_ = 0.0f;
  float built_lc_f_ = 0.0f, built_hc_f_ = 0.0f;  // for the one-pole pair
  float c_lc_ = 0.0f, c_hc_ = 0.0f;
  float phrase_env_ = 0.0f;
  std::uint64_t silence_ = 0;
  std::uint32_t rng_ = 2654435769u;
  float peak_ = 0.0f;
  SpaceRest rest_{.bit = 1};
  bool wet_on_ = false;  // this block's: space on and the doubles sound
};

static_assert(ChainSection<Doubler>);
static_assert(MovesAtRest<Doubler> && RunsStretch<Doubler>);

}  // namespace kavo::sections::space
