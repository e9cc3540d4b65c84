/*
 * Mixes one processed sample pair back into the chain. The wet pair passes through trim and
 * polarity, then level match, then channel routing, while a smoothed gate decides how much of it
 * is heard. Parallel mode adds the wet pair to the untouched dry one; otherwise the gate
 * crossfades from dry to the routed pair. The followers in CopyMixState carry over from sample to
 * sample, so each placement needs its own state and samples must come in order.
 */
#include "kavo/engine/copy_mix.h"

#include <algorithm>
#include <cmath>

namespace kavo::engine {

namespace {

// After the given time, the remaining distance to the target has shrunk to 1/e, about 37 percent.
float pole(float seconds, float fs) noexcept { return std::exp(-1.0f / (seconds * fs)); }

// value := target + (value - target) * c
inline float follow(float value, float target, float c) noexcept { return target + (value - target) * c; }

inline float envelope(float env, float x, const CopyFollowers& c) noexcept {
  return follow(env, x, x > env ? c.attack : c.release);
}

// The floor keeps log10 away from 0; silence reads as -180 dB.
inline float level_db(float env) noexcept { return 20.0f * std::log10(std::max(env, 1e-9f)); }

// A stored value beyond the editor's range is taken as written, but must not
// turn the chain into noise: what is not a number counts as its neutral value.
inline float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

// A trim or level far beyond the menu's can overflow; the chain then keeps its
// own signal rather than carry infinities into the next section.
inline dsp::StereoPair finite_or_dry(dsp::StereoPair dry, dsp::StereoPair y) noexcept {
  return std::isfinite(y.l) && std::isfinite(y.r) ? y : dry;
}

// Note 0 means no pitch, so both pitch cases ask for a note above 1; without that, case 4 would
// open on unpitched input.
bool gate_open(const CopyOpt& o, const CopyMixState& st, float note) noexcept {
  switch (o.follow) {
    case 0:
      return true;
    case 1:
      return level_db(st.voice_env) > o.thresh;
    case 2:
      return o.thresh > level_db(st.voice_env);
    case 3:
      return note > 1.0f && note >= o.thresh;
    case 4:
      return note > 1.0f && note < o.thresh;
    case 5:
      return level_db(st.sidechain_env) > o.thresh;
    case 6:
      return o.thresh > level_db(st.sidechain_env);
    default:
      return true;
  }
}

}  // namespace

CopyFollowers copy_followers(float fs) noexcept {
  return {pole(0.005f, fs), pole(0.150f, fs), pole(0.030f, fs), pole(0.250f, fs), pole(0.100f, fs)};
}

bool copy_opt_active(const CopyOpt& o) noexcept {
  // The level is not looked at, since it matters only in parallel mode, which is active anyway.
  return o.parallel || o.auto_match || o.invert || o.chan != 0 || o.follow != 0 || std::fabs(o.trim_db) > 0.01f;
}

dsp::StereoPair copy_mix_sample(const CopyOpt& o, CopyMixState& st, const CopyFollowers& c, dsp::StereoPair dry,
                                dsp::StereoPair wet, float note, float sidechain) noexcept {
  const float x_l = dry.l, x_r = dry.r;
  float y_l = wet.l, y_r = wet.r;

  const float trim = finite_or(o.trim_db, 0.0f);
  float g = std::fabs(trim) > 0.01f ? std::pow(10.0f, trim / 20.0f) : 1.0f;
  if (o.invert) g = -g;
  y_l *= g;
  y_r *= g;

  if (o.auto_match) {
    // Output power is taken after the trim, so the match also evens out the trim, within its
    // limits. Input power 0.04 against output 0.16 aims at a ratio of sqrt(0.25) = 0.5.
    st.power_in = follow(st.power_in, x_l * x_l + x_r * x_r, c.power);
    st.power_out = follow(st.power_out, y_l * y_l + y_r * y_r, c.power);
    // In near silence the last ratio is held rather than computed from tiny powers.
    if (st.power_in > 1e-8f && st.power_out > 1e-8f) {
      const float r = std::clamp(std::sqrt(st.power_in / st.power_out), 0.25f, 4.0f);
      if (std::isfinite(r)) st.level_ratio = follow(st.level_ratio, r, c.ratio);
    }
    y_l *= st.level_ratio;
    y_r *= st.level_ratio;
  }

  float m = 1.0f;
  if (o.follow != 0) {
    const float v = std::max(std::fabs(x_l), std::fabs(x_r));
    if (!std::isnan(v)) st.voice_env = envelope(st.voice_env, v, c);
    const float sc = std::fabs(sidechain);
    if (!std::isnan(sc)) st.sidechain_env = envelope(st.sidechain_env, sc, c);
    m = gate_open(o, st, note) ? 1.0f : 0.0f;
  }
  // The gate starts at 0, so even without a follow mode the wet signal fades in, over roughly 30
  // ms.
  st.gate = follow(st.gate, m, c.gate);
  const float G = st.gate;
  const std::uint8_t chan = o.chan <= 4 ? o.chan : 0;

  if (o.parallel) {
    switch (chan) {
      case 1:
        y_l = y_r = (y_l + y_r) * 0.5f;
        break;
      case 2:
        // Only the side part is added, with opposite signs, so it cancels in a mono sum.
        y_l = (y_l - y_r) * 0.5f;
        y_r = -y_l;
        break;
      case 3:
        y_r = 0.0f;
        break;
      case 4:
        y_l = 0.0f;
        break;
      default:
        break;
    }
    const float level = finite_or(o.level, 0.0f);
    return finite_or_dry(dry, {x_l + y_l * G * level, x_r + y_r * G * level});
  }
  switch (chan) {
    case 1: {
      // Only the mid is replaced; the side comes from the dry pair. Dry (1, 0) with wet (0.5, 0.5)
      // gives mid 0.5, side 0.5 and so (1, 0).
      const float mid = (y_l + y_r) * 0.5f, side = (x_l - x_r) * 0.5f;
      y_l = mid + side;
      y_r = mid - side;
      break;
    }
    case 2: {
      const float mid = (x_l + x_r) * 0.5f, side = (y_l - y_r) * 0.5f;
      y_l = mid + side;
      y_r = mid - side;
      break;
    }
    case 3:
      y_r = x_r;
      break;
    case 4:
      y_l = x_l;
      break;
    default:
      break;
  }
  // Gate 0 returns the dry pair, gate 1 the routed one.
  return finite_or_dry(dry, {x_l + G * (y_l - x_l), x_r + G * (y_r - x_r)});
}

}  // namespace kavo::engine
