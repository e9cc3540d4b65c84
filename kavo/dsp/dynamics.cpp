/*
 * Dynamics and drive stages that work one sample at a time: a compressor, a three-band compressor,
 * a two-shape distortion and a saturation curve. For the compressor, plan_compressor turns the
 * knobs into a CompPlan, and compressor_run uses the plan's kind to choose the step for each
 * sample. The multiband and distortion stages keep filter and envelope memory in a state built for
 * one sample rate, so each signal needs its own state and its samples in order. saturation_curve
 * keeps no memory.
 */
#include "kavo/dsp/dynamics.h"

#include <algorithm>
#include <cmath>

namespace kavo::dsp {
namespace {

using detail::db_gain;
using detail::env_step;
using detail::time_coeff;

// Non-finite control values (a damaged automation lane, a NaN from a host)
// fall back to a harmless value instead of poisoning the state.
inline float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

// Round half away from zero: v plus 0.49999997 with the sign of v, truncated.
inline float round_away(float v) noexcept { return std::trunc(v + std::copysign(0.49999997f, v)); }

inline float sign(float v) noexcept { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

const char* comp_kind_name(unsigned kind) noexcept {
  static constexpr const char* kNames[kCompKindCount] = {"VCA",  "FET",  "Opto",     "Clean", "Vari-Mu",
                                                         "Glue", "Peak", "Feedback", "Diode", "Upward"};
  return kind < kCompKindCount ? kNames[kind] : kNames[0];
}

// The colour coefficient is a one-pole decay at 10 Hz: at 48 kHz it is exp(-0.00131) = 0.9987.
CompressorState new_compressor(float fs) noexcept {
  CompressorState s;
  s.sample_rate = fs;
  s.colour_coeff = std::exp(-kTwoPi * 10.0f / fs);
  return s;
}

// Replaces non-finite knobs, bends timing and knee to the kind, then derives the slope. An unknown
// kind becomes VCA, which uses the knobs unbent. base_release keeps the knob's own release beside
// the bent one.
CompPlan plan_compressor(const CompParams& p_in, unsigned kind) noexcept {
  if (kind >= kCompKindCount) kind = kCompVca;
  CompParams p = p_in;
  p.threshold = finite_or(p.threshold, 0.0f);
  p.ratio = finite_or(p.ratio, 1.0f);
  p.attack = finite_or(p.attack, 0.0f);
  p.release = finite_or(p.release, 0.0f);
  p.makeup = finite_or(p.makeup, 0.0f);
  p.knee = finite_or(p.knee, 0.0f);

  // The character's timing and knee.
  float attack = p.attack, knee = p.knee, release = p.release;
  // Limits apply before factors where a kind has both: a 5 ms attack on Vari-Mu is first raised to
  // 10 ms and then becomes 15 ms.
  switch (kind) {
    case kCompFet:
      attack = 0.4f * p.attack;
      knee = p.knee / 3.0f;
      release = 0.7f * p.release;
      break;
    case kCompOpto:
      attack = std::max(p.attack, 8.0f);
      knee = 2.0f * p.knee;
      break;
    case kCompClean:
      knee = 2.0f * p.knee;
      break;
    case kCompVariMu:
      attack = 1.5f * std::max(p.attack, 10.0f);
      knee = 3.0f * p.knee;
      release = 1.6f * p.release;
      break;
    case kCompGlue:
      attack = std::max(p.attack, 0.1f);
      knee = 2.0f * p.knee / 3.0f;
      break;
    case kCompPeak:
      attack = std::clamp(p.attack, 0.02f, 0.3f);
      knee = p.knee / 12.0f;
      release = 0.5f * p.release;
      break;
    case kCompFeedback:
      attack = std::max(p.attack, 2.0f);
      knee = 4.0f * p.knee / 3.0f;
      release = 1.2f * p.release;
      break;
    case kCompDiode:
      attack = std::max(p.attack, 1.5f);
      knee = 5.0f * p.knee / 3.0f;
      break;
    case kCompUpward:
      attack = std::max(p.attack, 5.0f);
      release = std::max(p.release, 40.0f);
      break;
    default:
      break;
  }

  CompPlan c;
  c.kind = kind;
  c.threshold = p.threshold;
  c.attack = attack;
  c.release = release;
  c.base_release = p.release;
  // The slope is the dB of reduction per dB over the threshold: ratio 4 gives 0.75, and ratios
  // below 1 count as 1, giving 0. Feedback uses g / (1 - g), so ratio 4 gives 3; the 0.05 floor
  // avoids a division by zero at extreme ratios.
  float g = 1.0f - 1.0f / std::max(p.ratio, 1.0f);
  if (kind == kCompFeedback) g = std::min(g / std::max(1.0f - g, 0.05f), 20.0f);
  c.slope = g;
  c.knee = std::clamp(knee, 0.01f, 36.0f);
  c.half_knee = c.knee / 2.0f;
  c.twice_knee = 2.0f * c.knee;
  c.makeup = p.makeup;
  c.makeup_gain = p.makeup != 0.0f ? db_gain(p.makeup) : 1.0f;
  return c;
}

// Maps the run-time kind to a step compiled for that kind. The plan has to come from
// plan_compressor, since its kind is not adjusted again here.
float compressor_run(CompressorState& s, const CompPlan& c, float x, float sc_hpf) noexcept {
  switch (c.kind) {
    case kCompFet:
      return compressor_step<kCompFet>(s, c, x, sc_hpf);
    case kCompOpto:
      return compressor_step<kCompOpto>(s, c, x, sc_hpf);
    case kCompClean:
      return compressor_step<kCompClean>(s, c, x, sc_hpf);
    case kCompVariMu:
      return compressor_step<kCompVariMu>(s, c, x, sc_hpf);
    case kCompGlue:
      return compressor_step<kCompGlue>(s, c, x, sc_hpf);
    case kCompPeak:
      return compressor_step<kCompPeak>(s, c, x, sc_hpf);
    case kCompFeedback:
      return compressor_step<kCompFeedback>(s, c, x, sc_hpf);
    case kCompDiode:
      return compressor_step<kCompDiode>(s, c, x, sc_hpf);
    case kCompUpward:
      return compressor_step<kCompUpward>(s, c, x, sc_hpf);
    default:
      return compressor_step<kCompVca>(s, c, x, sc_hpf);
  }
}

// Only the coefficients a kind needs are handled. Opto's release coefficient is left untouched,
// Clean adds an 8 ms window, and Clean and Glue add a slow time of five releases, so 200 ms gives
// 1000 ms.
void compressor_time(CompressorState& s, const CompPlan& c) noexcept {
  const float fs = s.sample_rate;
  detail::time_coeff(s.attack_ms, s.attack_coeff, c.attack, fs);
  if (c.kind != kCompOpto) detail::time_coeff(s.release_ms, s.release_coeff, c.release, fs);
  if (c.kind == kCompClean) detail::time_coeff(s.rms_window, s.rms_coeff, 8.0f, fs);
  if (c.kind == kCompClean || c.kind == kCompGlue) detail::time_coeff(s.slow_ms, s.slow_coeff, 5.0f * c.release, fs);
}

// Make a new state when the rate changes: multiband_tick recomputes its poles only when a
// crossover frequency changes.
MultibandState new_multiband(float fs) noexcept {
  MultibandState m;
  m.sample_rate = fs;
  return m;
}

float multiband_tick(MultibandState& m, const std::array<MbBand, 3>& bands, float x, float lo_hz, float hi_hz,
                     float attack_ms, float release_ms, float upward, float depth) noexcept {
  const float fs = m.sample_rate;
  // Written as a negated equality so that NaN also enters. The poles then use 1 Hz, and since a
  // stored NaN equals nothing, they are recomputed on each call until the value is finite.
  if (!(lo_hz == m.lo_hz) || !(hi_hz == m.hi_hz)) {
    m.lo_pole = std::exp(-kTwoPi * std::clamp(finite_or(lo_hz, 1.0f), 1.0f, 0.49f * fs) / fs);
    m.hi_pole = std::exp(-kTwoPi * std::clamp(finite_or(hi_hz, 1.0f), 1.0f, 0.49f * fs) / fs);
    m.lo_hz = lo_hz;
    m.hi_hz = hi_hz;
  }
  attack_ms = finite_or(attack_ms, 0.0f);
  release_ms = finite_or(release_ms, 0.0f);
  upward = finite_or(upward, 0.0f);
  depth = finite_or(depth, 0.0f);

  // Complementary split: each band is what the previous low-pass left.
  m.lo_s1 = m.lo_pole * m.lo_s1 + (1.0f - m.lo_pole) * x;
  m.lo_s2 = m.lo_pole * m.lo_s2 + (1.0f - m.lo_pole) * m.lo_s1;
  const float low = m.lo_s2;
  // Taking the rest by subtraction makes low, mid and high add up to the input, so bands with no
  // gain change return the signal.
  const float rest = x - low;
  m.hi_s1 = m.hi_pole * m.hi_s1 + (1.0f - m.hi_pole) * rest;
  m.hi_s2 = m.hi_pole * m.hi_s2 + (1.0f - m.hi_pole) * m.hi_s1;
  const float mid = m.hi_s2;
  const float high = rest - mid;
  const float split[3] = {low, mid, high};

  float out = 0.0f;
  for (std::size_t k = 0; k < 3; ++k) {
    MbBandState& b = m.bands[k];
    const MbBand& p = bands[k];
    const float v = split[k];
    const float L = level_db(v);
    time_coeff(b.attack_ms, b.attack_coeff, attack_ms, fs);
    time_coeff(b.release_ms, b.release_coeff, release_ms, fs);
    b.env_db = env_step(b.env_db, L, b.attack_coeff, b.release_coeff);
    const float env = b.env_db;

    const float thresh = finite_or(p.thresh, 0.0f);
    const float over = env - thresh;
    float down = 0.0f;
    // Soft knee from 3 dB below to 3 dB above the threshold. At +3 dB both formulas give 3 * sl,
    // so there is no jump; exactly at the threshold, ratio 2 gives 0.5 * 9 / 12 = 0.375 dB.
    if (over > -3.0f) {
      const float sl = 1.0f - 1.0f / std::max(finite_or(p.ratio, 1.0f), 1.0f);
      down = over >= 3.0f ? sl * over : sl * (over + 3.0f) * (over + 3.0f) / 12.0f;
    }
    b.gr_db = down;

    float boost = 0.0f;
    // The upward lift starts 6 dB below the threshold, where the knee is already zero, so the two
    // never act together. It adds 0.75 dB per dB up to 24 dB and fades out between -60 and -80 dB,
    // which keeps near-silence from being raised. With a threshold of -20 and an envelope of -46,
    // u is 20 and the lift 15 dB at full upward.
    const float u = thresh - 6.0f - env;
    if (upward > 0.001f && u > 0.0f)
      boost = std::min(0.75f * u, 24.0f) * upward * std::clamp((env + 80.0f) / 20.0f, 0.0f, 1.0f);

    const float net = (down - boost) * depth;
    m.net_db[k] = net;
    const float expo = finite_or(p.gain, 0.0f) - net;
    const float y = expo == 0.0f ? v : v * db_gain(expo);
    // Bands silenced by solo still run, so their envelopes and meters stay current.
    if (m.solo == 0 || m.solo == k + 1) out += y;
  }
  return out;
}

const char* dist_kind_name(unsigned kind) noexcept {
  static constexpr const char* kNames[] = {"Tube",     "Tape",      "Hard Clip", "Fuzz",      "Crush",    "Overdrive",
                                           "Wavefold", "Rectifier", "Diode",     "Amp / Cab", "Bitcrush", "Off"};
  return kNames[std::min(kind, unsigned(kDistOff))];
}

FxVoicingFilters new_fx_voicing_filters(float fs) noexcept {
  FxVoicingFilters t;
  t.sample_rate = fs;
  t.hp_coeff = std::exp(-kTwoPi * std::min(120.0f, 0.49f * fs) / fs);
  t.dc_coeff = std::exp(-kTwoPi * std::min(10.0f, 0.49f * fs) / fs);
  // tone_hz records the corner this filter was designed for, and distortion_tick redesigns it only
  // when the requested corner differs.
  biquad_lowpass(t.tone, fs, 8000.0f, 0.7f);
  t.tone_hz = 8000.0f;
  // Amp and cabinet voicing: designers clamp every corner to 0.45*fs.
  set_eq_band(t.amp[0], Band{.kind = kBandBell, .freq = 900.0f, .gain = 6.0f, .q = 0.7f}, fs);
  biquad_highpass(t.amp[1], fs, 85.0f, 0.8f);
  set_eq_band(t.amp[2], Band{.kind = kBandBell, .freq = 1700.0f, .gain = 4.0f, .q = 1.2f}, fs);
  biquad_lowpass(t.amp[3], fs, 4300.0f, 0.9f);
  biquad_lowpass(t.amp[4], fs, 5200.0f, 0.6f);
  return t;
}

// Call this once per sample: Crush and Amp / Cab advance counters or filters held in t. The input
// gain runs from 1 at drive 0 to 31 at drive 1.
float distortion_shape(FxVoicingFilters& t, unsigned kind, float u, float drive) noexcept {
  const float e = u * (30.0f * drive + 1.0f);
  const float h = std::clamp(u, -1.0f, 1.0f);
  switch (kind) {
    case kDistTape:
      return 1.2f * e / (std::fabs(e) + 1.0f);
    case kDistHardClip:
      return std::clamp(e, -0.6f, 0.6f);
    case kDistFuzz:
      return 0.8f * sign(e) * (1.0f - std::exp(-2.0f * std::fabs(e)));
    case kDistCrush: {
      const float hold_len = 10.0f * drive + 1.0f;
      t.crush_count += 1.0f;
      if (t.crush_count >= hold_len) {
        // Subtracting instead of clearing keeps the fraction: at drive 0.25 the hold length is
        // 3.5, so values last 4 and 3 samples in turn.
        t.crush_count -= hold_len;
        const float q = std::exp2(12.0f - 8.0f * drive);
        t.crush_hold = round_away(h * q) / q;
      }
      return 1.5f * t.crush_hold;
    }
    case kDistOverdrive:
      return e >= 0.0f ? 0.85f * std::tanh(e) : 0.6f * std::tanh(0.65f * e) / 0.65f;
    case kDistWavefold:
      return 0.8f * std::sin(0.35f * e);
    case kDistRectifier: {
      const float th = std::tanh(e);
      // The result is never negative, since a negative half comes out as 0.4 times its size. The
      // DC filter in distortion_tick removes the offset.
      return 0.85f * (0.3f * th + 0.7f * std::fabs(th));
    }
    case kDistDiode: {
      const float f = 0.8f * e;
      const float th = std::tanh(f);
      return 0.9f * (0.06f * th * th + f / std::pow(std::pow(std::fabs(f), 1.6f) + 1.0f, 0.625f));
    }
    case kDistAmpCab: {
      const float r = biquad_tick(t.amp[0], u);
      // The 0.15 bias makes the curve uneven; the next line subtracts tanh(0.15) so that silence
      // stays zero.
      const float st = std::tanh((30.0f * drive + 1.0f) * r * 0.6f + 0.15f);
      float v = std::tanh((st - 0.14888504f) * 1.6f * (3.0f * drive + 1.0f));
      for (std::size_t i = 1; i < t.amp.size(); ++i) v = biquad_tick(t.amp[i], v);
      return 0.9f * v;
    }
    case kDistBitcrush: {
      const float q = std::exp2(12.0f - 9.0f * drive);
      return 1.4f * round_away(h * q) / q;
    }
    default:  // Tube, and any code without a shape of its own
      return 0.9f * (std::tanh(e + 0.2f) - 0.19737533f);
  }
}

DistortionOut distortion_tick(FxVoicingFilters& t, unsigned a, unsigned b, float x, float blend, float drive,
                              float tone_hz, float mix) noexcept {
  // The negated test also sends NaN down the dry path. The filters do not advance meanwhile.
  if (!(mix > 0.001f)) return {x, 0.0f};
  drive = std::max(finite_or(drive, 0.0f), 0.0f);  // a negative hold length would never end
  tone_hz = finite_or(tone_hz, t.tone_hz);
  // Compared with the corner last designed for, so slow drift adds up until it passes 1 Hz.
  if (std::fabs(tone_hz - t.tone_hz) > 1.0f) {
    biquad_lowpass(t.tone, t.sample_rate, tone_hz, 0.7f);
    t.tone_hz = tone_hz;
  }
  t.hp_lp = t.hp_coeff * t.hp_lp + (1.0f - t.hp_coeff) * x;
  const float u = x - t.hp_lp;

  const bool a_off = a >= kDistOff, b_off = b >= kDistOff;
  float m;
  if (!a_off) {
    // Equal kinds run once, because a second call would advance the Crush counter or the amp
    // filters twice in one sample.
    if (b_off || b == a) {
      m = distortion_shape(t, a, u, drive);
    } else {
      const float r = std::clamp(finite_or(blend, 0.0f), 0.0f, 1.0f);
      if (r <= 0.001f)
        m = distortion_shape(t, a, u, drive);
      else if (r >= 0.999f)
        m = distortion_shape(t, b, u, drive);
      else
        m = r * distortion_shape(t, b, u, drive) + (1.0f - r) * distortion_shape(t, a, u, drive);
    }
  } else {
    if (b_off) return {x, 0.0f};
    m = distortion_shape(t, b, u, drive);
  }

  const float o = biquad_tick(t.tone, m);
  t.dc_lp = t.dc_coeff * t.dc_lp + (1.0f - t.dc_coeff) * o;
  const float wet = o - t.dc_lp;
  // The cap keeps the dry share from going negative. Before the factor 1.4, the wet level falls
  // from 1.0 at drive 0 to 0.5125 at drive 1.
  mix = std::min(mix, 1.0f);
  // Louder drive settings are pulled back so the knob is not a volume control.
  const float out = x * (1.0f - mix) + (0.65f / (3.0f * drive + 1.0f) + 0.35f) * wet * mix * 1.4f;
  return {out, wet};
}

const char* sat_kind_name(unsigned kind) noexcept {
  static constexpr const char* kNames[kSatKindCount] = {"Warm",    "Tape",   "Tube",      "Transistor",
                                                        "Console", "Off",    "Diode",     "Overdrive",
                                                        "Fuzz",    "Triode", "Hard Clip", "Desk"};
  return kind < kSatKindCount ? kNames[kind] : "Off";
}

// Each curve works on the boosted input, and dividing by d takes that boost out again. At drive
// 0.5, d is 8, gain is 1.4 and half the dry signal is kept, so a small input on a curve of unit
// slope leaves at 0.5 + 0.5 * 1.4 = 1.2 times its size.
float saturation_curve(unsigned kind, float x, float drive) noexcept {
  if (kind > kSatDesk || !(drive > 0.001f) || kind == kSatOff) return x;
  // NaN has already returned above, so this catches only infinity.
  if (!std::isfinite(drive)) drive = 1.0f;
  const float d = 14.0f * drive + 1.0f;
  const float e = x * d;
  const float a = std::fabs(e);
  const float g = std::clamp(e, -1.5f, 1.5f);
  const float w = std::min(drive, 1.0f);
  const float gain = 0.8f * drive + 1.0f;
  float s;
  switch (kind) {
    case kSatWarm:
      s = std::tanh(e + 0.12f * drive) - std::tanh(0.12f * drive);
      break;
    case kSatTape:
      // Not a plain limiter: it peaks near 0.91 at a = 5.46 and falls beyond that.
      s = e / std::max(std::sqrt(a + 1.0f), 1.0f) / (0.25f * a + 1.0f);
      break;
    case kSatTube:
      s = (0.1f * drive + 1.0f) * (std::tanh(e + 0.25f) - 0.24491866f);
      break;
    case kSatTransistor:
      // The slope reaches zero at the clamp limit of 1.5, where the value is 1.5 - 0.5 = 1, so the
      // curve flattens without a corner.
      s = g - g * g * g / 6.75f;
      break;
    case kSatConsole:
      s = e / std::sqrt(0.35f * e * e + 1.0f);
      break;
    case kSatDiode:
      // Both halves start with slope 1, but the negative one levels off at 1 / 1.6 = 0.625.
      s = e >= 0.0f ? std::tanh(e) : std::tanh(1.6f * e) / 1.6f;
      break;
    case kSatOverdrive:
      s = std::atan(1.5f * e) * 0.63661975f / 0.955f;
      break;
    case kSatFuzz:
      s = sign(e) * (1.0f - std::exp(-3.0f * a)) / 3.0f;
      break;
    case kSatTriode:
      s = std::tanh(g - 0.3f * g * g);
      break;
    case kSatHardClip:
      s = std::clamp(e, -0.6f, 0.6f);
      break;
    default: {  // Desk
      const float o = std::clamp(e, -1.6f, 1.6f);
      // The square term makes the halves uneven: the limits are about 0.965 and -1.58.
      s = o - 0.12f * o * o - 0.08f * o * o * o;
      break;
    }
  }
  return x * (1.0f - w) + w * gain * s / d;
}

}  // namespace kavo::dsp
