/*
 * Turns the harmony voices into one stereo pair that is delayed to line up with the rest of the
 * chain. Each voice passes its own delay ring and one of three placements (room, spatial placement
 * or plain panning); the sum is high-passed, scaled, coloured by the bus and sent through a pair
 * of delay rings to the width stage. Counters of consecutive zeros run beside the rings, so that
 * silent voices, a silent bus and a silent output can skip work without changing the sound. Those
 * counters must be reset together with the rings they describe.
 */
#include "kavo/sections/harmony/harmony.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kavo::sections::harmony {
namespace {

inline float finite_or_zero(float x) noexcept { return std::isfinite(x) ? x : 0.0f; }

// A state this small left in a filter after silence is taken as silence.
constexpr float kTiny = 1e-30f;

// Peaking cut around 3 kHz; the frequency cap takes over at sample rates below about 6.7 kHz. `a`
// is the square root of the centre gain: -4.5 dB gives 0.772, whose square is 0.596. At 0 dB the
// numerator equals the denominator and the filter passes its input. Only coefficients are written,
// so the running filter state survives a redesign.
void design_dip(dsp::Biquad& f, float fs, float gain_db) noexcept {
  const float freq = std::min(3000.0f, 0.45f * fs);
  const float a = std::pow(10.0f, gain_db / 40.0f);
  const float w = dsp::kTwoPi * freq / fs;
  const float alpha = std::sin(w) / 1.8f;  // Q 0.9
  const float cw = std::cos(w);
  const float a0 = 1.0f + alpha / a;
  f.b0 = (1.0f + alpha * a) / a0;
  f.b1 = (-2.0f * cw) / a0;
  f.b2 = (1.0f - alpha * a) / a0;
  f.a1 = (-2.0f * cw) / a0;
  f.a2 = (1.0f - alpha / a) / a0;
}

// Positive tone is worth 6 dB per unit at 7 kHz, negative tone 9 dB per unit at 4.5 kHz, and
// distance takes off up to 3 dB per unit in both cases. Tone 0.5 at distance 1 gives 3 - 3 = 0 dB;
// tone -0.5 at distance 1 gives -7.5 dB.
void design_bus(HarmonyBus& b, float tone, float distance) noexcept {
  const float shelf_hz = tone >= 0.0f ? 7000.0f : 4500.0f;
  const float shelf_db = (tone >= 0.0f ? tone * 6.0f : tone * 9.0f) - 3.0f * distance;
  dsp::biquad_high_shelf(b.shelf_l, b.fs, shelf_hz, shelf_db);
  dsp::biquad_high_shelf(b.shelf_r, b.fs, shelf_hz, shelf_db);
  design_dip(b.dip_l, b.fs, -4.5f * distance);
  design_dip(b.dip_r, b.fs, -4.5f * distance);
}

}  // namespace

// Adds up the delay of the sections that come after the tuner, stopping at the first doubler,
// delay, reverb or imager. An order of tune, EQ in linear phase, tone at 4x, delay gives 3072 +
// `os_latency_unit` + 8. If the tuner is not in the order, the loop has nothing to visit and the
// result is 0.
std::size_t harmony_path_latency(const dsp::ChainOrder& order, const PathLatencyFacts& f) noexcept {
  std::size_t i = 0;
  while (i < order.size() && order[i] != dsp::kSecTune) ++i;
  std::size_t sum = 0;
  for (++i; i < order.size(); ++i) {
    switch (order[i]) {
      case dsp::kSecDoubler:
      case dsp::kSecDelay:
      case dsp::kSecReverb:
      case dsp::kSecImager:
        return sum;
      case dsp::kSecEq:
        // The same number as `kLinearLatency` in the EQ; the two have to change together or the
        // harmonies drift against the lead.
        if (f.lineq_active) sum += 3072;
        break;
      case dsp::kSecTone:
        sum += f.os_latency_unit + (f.tone_4x ? 8 : 0);
        break;
      case dsp::kSecFx:
        sum += f.os_latency_unit + (f.fx_4x ? 8 : 0);
        break;
      case dsp::kSecArp:
        sum += f.arp_latency;
        break;
      case dsp::kSecHarmony:
        if (f.harmony_own_tracker) sum += f.harmony_lookahead;
        break;
      default:
        break;
    }
  }
  return sum;
}

HarmonyBus new_harmony_bus(float fs) {
  HarmonyBus b;
  b.fs = fs;
  // Must hold the longest tap in `bus_colour`, 26.3 ms, with a few samples to spare for the cubic
  // read.
  const auto len = static_cast<std::size_t>(std::trunc(0.03f * fs)) + 8;
  b.ring_l = dsp::DelayRing(len);
  b.ring_r = dsp::DelayRing(len);
  // A fresh ring holds only zeros, so it starts out counted as fully quiet.
  b.ring_quiet = b.ring_l.size();
  dsp::one_pole_coeff(b.smooth_coeff, fs, 5000.0f);
  // Envelope time constants of 8 ms rising and 160 ms falling.
  b.attack = 1.0f - std::exp(-1.0f / (0.008f * fs));
  b.release = 1.0f - std::exp(-1.0f / (0.16f * fs));
  return b;
}

void reset_harmony_bus(HarmonyBus& b) noexcept {
  b.ring_l.clear();
  b.ring_r.clear();
  for (dsp::Biquad* f : {&b.shelf_l, &b.shelf_r, &b.dip_l, &b.dip_r}) *f = dsp::Biquad{};
  b.smooth_l = b.smooth_r = 0.0f;
  // The filters were replaced whole, coefficients included, so the next colouring tick has to
  // design them again.
  b.designed = false;
  b.env = 0.0f;
  b.gain = 1.0f;
  b.reduction_db = 0.0f;
  b.ring_quiet = b.ring_l.size();
  b.resting = false;
}

namespace {

// The part of the bus a tick may change, to tell whether a silent tick changed any of it.
struct BusMoving {
  // The ring contents are left out here; `ring_quiet` answers for them.
  std::array<float, 13> v;
  explicit BusMoving(const HarmonyBus& b) noexcept
      : v{b.shelf_l.s1, b.shelf_l.s2, b.shelf_r.s1, b.shelf_r.s2, b.dip_l.s1, b.dip_l.s2,    b.dip_r.s1,
          b.dip_r.s2,   b.smooth_l,   b.smooth_r,   b.env,        b.gain,     b.reduction_db} {}
  bool operator==(const BusMoving& o) const noexcept { return v == o.v; }
};

StereoPair bus_colour(HarmonyBus& b, float left, float right, float tone, float distance, float glue) noexcept {
  // With all three controls near zero the pair passes untouched, and the filter, ring and envelope
  // states stay as they were.
  if (std::fabs(tone) < 0.01f && distance < 0.01f && glue < 0.01f) {
    b.reduction_db = 0.0f;
    return {left, right};
  }
  // Compared exactly, so any movement of tone or distance redesigns all four filters. The caller
  // has already replaced NaN, which would otherwise differ from itself on each tick.
  if (!b.designed || tone != b.last_tone || distance != b.last_distance) {
    b.last_tone = tone;
    b.last_distance = distance;
    b.designed = true;
    design_bus(b, tone, distance);
  }
  left = dsp::biquad_tick(b.dip_l, dsp::biquad_tick(b.shelf_l, left));
  right = dsp::biquad_tick(b.dip_r, dsp::biquad_tick(b.shelf_r, right));

  if (distance > 0.01f) {
    b.ring_l.push(left);
    b.ring_r.push(right);
    // Both rings are pushed together, so one count serves both: once it reaches the ring size,
    // neither holds anything but zeros.
    b.ring_quiet = left == 0.0f && right == 0.0f ? b.ring_quiet + 1 : 0;
    const float t = b.fs / 1000.0f;
    auto L = [&](float ms) { return b.ring_l.read_cubic(ms * t); };
    auto R = [&](float ms) { return b.ring_r.read_cubic(ms * t); };
    // Each side mixes taps from both channels at times that differ between the sides, which
    // spreads the reflections. Times are in ms: at 48 kHz the 7.1 ms tap reads 340.8 samples back,
    // hence the cubic interpolation.
    const float el = 0.55f * L(7.1f) + 0.42f * R(11.9f) + 0.33f * L(17.3f) + 0.24f * R(23.9f);
    const float er = 0.52f * R(8.3f) + 0.4f * L(13.1f) + 0.3f * R(19.7f) + 0.22f * L(26.3f);
    const float c = b.smooth_coeff;
    b.smooth_l = c * b.smooth_l + (1.0f - c) * el;
    b.smooth_r = c * b.smooth_r + (1.0f - c) * er;
    // The direct sound gives way as the reflections rise: at distance 1 it keeps 0.65 while the
    // smoothed taps come in at 0.8.
    const float direct = 1.0f - 0.35f * distance;
    left = 0.8f * distance * b.smooth_l + direct * left;
    right = 0.8f * distance * b.smooth_r + direct * right;
  }

  if (glue > 0.01f) {
    const float p = std::max(std::fabs(left), std::fabs(right));
    b.env += (p - b.env) * (b.env < p ? b.attack : b.release);
    // More glue lowers the threshold `k` from 0.25 to 0.08 and raises the ratio from 1.5 to 4.5.
    // At glue 1 an envelope of 0.32 is four times the threshold; 0.08 * 4^(1/4.5) is 0.109, so `g`
    // is 0.34, about -9.4 dB.
    const float k = 0.25f - 0.17f * glue;
    float g = 1.0f;
    if (b.env > k) g = k * std::pow(b.env / k, 1.0f / (3.0f * glue + 1.5f)) / b.env;
    // A second smoothing of about 50 samples on top of the envelope, so the gain does not jump
    // when the threshold is crossed.
    b.gain += (g - b.gain) * 0.02f;
    const float m = (1.0f + 0.6f * glue) * b.gain;
    left *= m;
    right *= m;
    // Taken from the gain before make-up, so it is zero or below while the compressor works and
    // does not show the `0.6 * glue` boost.
    b.reduction_db = 20.0f * std::log10(std::max(b.gain, 1e-6f));
  } else {
    b.reduction_db = 0.0f;
  }
  return {left, right};
}

}  // namespace

// The controls are cleaned before comparing because the stored ones were; any change of a control
// ends the rest.
bool harmony_bus_resting(const HarmonyBus& b, float tone, float distance, float glue) noexcept {
  return b.resting && finite_or_zero(tone) == b.rest_tone && finite_or_zero(distance) == b.rest_distance &&
         finite_or_zero(glue) == b.rest_glue;
}

StereoPair harmony_bus_tick(HarmonyBus& b, float left, float right, float tone, float distance, float glue) noexcept {
  // A host's non-finite value must not latch into the filter or envelope state.
  tone = finite_or_zero(tone);
  distance = finite_or_zero(distance);
  glue = finite_or_zero(glue);
  left = finite_or_zero(left);
  right = finite_or_zero(right);
  if (left != 0.0f || right != 0.0f) {
    b.resting = false;
    return bus_colour(b, left, right, tone, distance, glue);
  }
  // Silence into a bus whose tails have died out (or settled where a silent
  // tick leaves them as they are) comes out as silence and moves nothing: a
  // ring holding only zeros reads the same wherever it stands.
  if (harmony_bus_resting(b, tone, distance, glue)) return {0.0f, 0.0f};
  // Taken before the tick and compared after the tiny values are zeroed. A tick that flushes a
  // state therefore still counts as movement, and rest begins on a later one at the earliest.
  const BusMoving before(b);
  const StereoPair out = bus_colour(b, left, right, tone, distance, glue);
  // Without this the decaying filter states would end on the smallest
  // subnormals and stay there, so the bus would never come to rest.
  for (float* v : {&b.shelf_l.s1, &b.shelf_l.s2, &b.shelf_r.s1, &b.shelf_r.s2, &b.dip_l.s1, &b.dip_l.s2, &b.dip_r.s1,
                   &b.dip_r.s2, &b.smooth_l, &b.smooth_r, &b.env})
    if (std::fabs(*v) < kTiny) *v = 0.0f;
  // With distance at 0.01 or below the ring is not read and may still hold sound. That does not
  // prevent rest, because raising distance later no longer matches `rest_distance` and wakes the
  // bus.
  b.resting = out.l == 0.0f && out.r == 0.0f && BusMoving(b) == before &&
              (!(distance > 0.01f) || b.ring_quiet >= b.ring_l.size());
  b.rest_tone = tone;
  b.rest_distance = distance;
  b.rest_glue = glue;
  return out;
}

HarmonyStage::HarmonyStage(float fs) : fs_(fs), bus_(new_harmony_bus(fs)) {
  // Upper limit of the per-voice delay, 0.35 s, which `tick` clamps against.
  const auto ring = static_cast<std::size_t>(std::ceil(0.35f * fs));
  for (std::size_t k = 0; k < kVoices; ++k) {
    rings_[k] = dsp::DelayRing(ring);
    zeros_[k] = rings_[k].size();
    place_[k] = dsp::new_voice_placement(fs);
    room_[k] = space::new_room_voice(fs);
  }
  // One-pole coefficient for a 120 Hz corner, about 0.984 at 48 kHz. `tick` subtracts this
  // low-pass from the sum to get a high-pass.
  hp_coeff_ = std::exp(-dsp::kTwoPi * std::min(0.49f * fs, 120.0f) / fs);
  // The path may hold the linear-phase EQ's 3072 samples besides the trackers'
  // look-aheads, which at low rates outgrow 0.15 s.
  const auto bus_len = static_cast<std::size_t>(std::ceil(0.15f * fs)) + 64 + 3072;
  bus_l_ = dsp::DelayRing(bus_len);
  bus_r_ = dsp::DelayRing(bus_len);
  bus_zeros_ = bus_l_.size();
}

HarmonyStage HarmonyStage::create(float fs) { return HarmonyStage(fs > 0.0f && std::isfinite(fs) ? fs : 48000.0f); }

void HarmonyStage::reset() noexcept {
  for (std::size_t k = 0; k < kVoices; ++k) {
    rings_[k].clear();
    zeros_[k] = rings_[k].size();
    loud_rings_ = 0;
    // The ring is moved into a fresh placement, which puts the other members back to their
    // defaults without building a new ring. The sample rate is lost in this and is set again
    // below.
    place_[k] = dsp::VoicePlacement{std::move(place_[k].ring)};
    place_[k].ring.clear();
    place_[k].sample_rate = fs_;
    space::reset_room_voice(room_[k]);
  }
  published_ = {};
  published_any_ = false;
  lead_ = 1.0f;
  hp_l_ = hp_r_ = 0.0f;
  reset_harmony_bus(bus_);
  bus_l_.clear();
  bus_r_.clear();
  bus_zeros_ = bus_l_.size();
}

// Glides the lead towards `harm_lead` while harmonies are in use and back to 1 otherwise. Each
// call covers 0.2 % of the remaining distance, so about 63 % of a change is done after 500 calls.
float HarmonyStage::lead_gain_tick(const settings::Settings& s, bool active) noexcept {
  bool any_on = false;
  for (const auto& v : s.tune.harm) any_on = any_on || v.on;
  float goal = 1.0f;
  if (active && any_on && s.harm_sec > 0.0f && std::isfinite(s.harm_lead)) goal = std::clamp(s.harm_lead, 0.0f, 1.0f);
  lead_ += 0.002f * (goal - lead_);
  return lead_;
}

// Bounded because `tick` uses it as the read distance into the bus rings.
void HarmonyStage::set_path_latency(std::size_t samples) noexcept { latency_ = std::min(samples, max_path_latency()); }

StereoPair HarmonyStage::tick(const HarmonyInput& in, const settings::Settings& s,
                              dsp::StereoWidth& width_rec) noexcept {
  float l = 0.0f, r = 0.0f;
  // Voices that are off never write their entry, so the last tick's values must be cleared; if
  // nothing was published there is nothing to clear.
  if (published_any_) published_ = {};
  published_any_ = false;
  if (in.active) {
    const float g = finite_or_zero(in.edit_gain);
    const float level = s.harm_mix * s.harm_sec * g;
    const bool room = s.harm_room != 0;
    const bool moving = s.harm_motion != 0;
    float room_l = 0.0f, room_r = 0.0f, weight = 0.0f;
    int count = 0;
    // With every voice off their outputs are silent; once their rings hold
    // only zeros there is nothing left to feed or place.
    const bool voices_idle = !in.any_voice_on && loud_rings_ == 0;
    for (std::size_t k = 0; k < (voices_idle ? 0 : kVoices); ++k) {
      float x = finite_or_zero(in.outputs[k]);
      // Fed even while off, so switching the voice on starts from a current
      // line.  A ring that holds only zeros reads the same without another
      // zero pushed, so a silent voice leaves its ring (and its memory) alone.
      const std::size_t size = rings_[k].size();
      if (x != 0.0f || zeros_[k] < size) {
        const bool was_loud = zeros_[k] < size;
        rings_[k].push(x);
        zeros_[k] = x == 0.0f ? zeros_[k] + 1 : 0;
        const bool loud = zeros_[k] < size;
        // The count changes only when a ring crosses between loud and silent, so the idle test
        // above need not look at the rings. In a ring of 4, a non-zero sample makes it loud, three
        // zeros keep it so, and the fourth makes it silent.
        if (loud != was_loud) loud ? ++loud_rings_ : --loud_rings_;
      }
      if (!s.tune.harm[k].on) continue;
      published_any_ = true;
      const float ms = s.harm_delay_ms[k];
      if (ms > 0.05f) {
        // Held to at least one sample and to four short of the ring size, which leaves the cubic
        // read its neighbours. Delays of 0.05 ms or less skip the ring and use the current sample.
        const float d = std::min(std::max(ms * 0.001f * fs_, 1.0f), static_cast<float>(rings_[k].size() - 4));
        x = rings_[k].read_cubic(d);
      }
      const dsp::VoicePos& pos = in.positions[k];
      StereoPair pair;
      if (room) {
        // An index too large for 32 bits saturates here instead of wrapping round to a small one.
        space::room_update(room_[k], static_cast<std::uint32_t>(std::min<settings::Index>(s.harm_room, 0xFFFFFFFFu)),
                           s.harm_room_m, pos.x, pos.y, pos.z);
        const space::RoomOut o = space::room_voice_tick(room_[k], place_[k], s.harm_3d, x);
        pair = {o.direct.l + o.reflected.l, o.direct.r + o.reflected.r};
        // Room voices are summed apart from `l` and `r` because their common gain is known only
        // after the last voice.
        room_l += pair.l;
        room_r += pair.r;
        ++count;
        weight += room_[k].energy;
      } else if (s.harm_3d || moving || s.harm_behind[k] > 0.501f || std::fabs(s.harm_z[k]) > 0.01f) {
        // In motion, depth follows the position: `pos.y` of 1 gives 0, 0 gives 0.5 and -1 gives 1.
        // Otherwise the voice's own setting is used.
        const float depth = moving ? std::clamp(0.5f - 0.5f * pos.y, 0.0f, 1.0f) : s.harm_behind[k];
        pair = dsp::voice_placement_tick(place_[k], s.harm_3d, x, pos.x, depth, pos.z);
        l += pair.l;
        r += pair.r;
      } else {
        const StereoPair& gains = pan_gains_[k].get({s.harm_pan[k]}, [&] {
          const float p = std::clamp(s.harm_pan[k], -1.0f, 1.0f);
          // Constant-power panning: the pan range -1..1 maps to an angle of 0..pi/2, so the centre
          // gives 0.707 on both sides and hard left gives 1 and 0.
          const float a = (p + 1.0f) * 0.7853982f;
          return StereoPair{std::cos(a), std::sin(a)};
        });
        pair = {x * gains.l, x * gains.r};
        l += pair.l;
        r += pair.r;
      }
      // Published before the high-pass and the bus colour, so these pairs do not add up exactly to
      // the stage's output.
      published_[k] = {pair.l * level, pair.r * level};
    }
    if (count > 0) {
      // Evens out the loudness of different rooms. Two voices of energy 0.25 each give sqrt(2 /
      // 0.5) = 2; a total energy near zero leaves the gain at 1 instead of dividing by it.
      const float gn = weight > 1e-9f ? std::clamp(std::sqrt(static_cast<float>(count) / weight), 0.5f, 6.0f) : 1.0f;
      // Scaling every entry is correct because the room choice is the same for all voices of a
      // tick, and entries of voices that are off are zero.
      for (StereoPair& p : published_) {
        p.l *= gn;
        p.r *= gn;
      }
      l += room_l * gn;
      r += room_r * gn;
    }
    const float c = hp_coeff_;
    hp_l_ = c * hp_l_ + (1.0f - c) * l;
    hp_r_ = c * hp_r_ + (1.0f - c) * r;
    // A tail that has faded below any level is let go, or it would sit on a
    // subnormal for good and the stage would never come to rest.
    if (l == 0.0f && std::fabs(hp_l_) < kTiny) hp_l_ = 0.0f;
    if (r == 0.0f && std::fabs(hp_r_) < kTiny) hp_r_ = 0.0f;
    l = (l - hp_l_) * level;
    r = (r - hp_r_) * level;
    // Also runs when all voices are idle, so that the reflections and filter tails ring out.
    const StereoPair col = harmony_bus_tick(bus_, l, r, s.harm_tone, s.harm_dist, s.harm_glue);
    l = col.l;
    r = col.r;
  }
  l = finite_or_zero(l);
  r = finite_or_zero(r);
  // Bus rings holding only zeros read the same from any position, so a
  // silent pair leaves them alone.
  const bool silent = l == 0.0f && r == 0.0f;
  // Tested outside the `active` branch, so sound still held in the rings drains after the stage
  // goes inactive. When the push is skipped, `l` and `r` are already the zeros a read would
  // return.
  if (!silent || bus_zeros_ < bus_l_.size()) {
    bus_l_.push(l);
    bus_r_.push(r);
    bus_zeros_ = silent ? bus_zeros_ + 1 : 0;
    l = bus_l_.read(latency_);
    r = bus_r_.read(latency_);
  }
  // Called on silent ticks too, so `width_rec` is still handed the current width and pan.
  const StereoPair out = dsp::stereo_width_tick(width_rec, l, r, in.width_now, in.pan_now);
  return {finite_or_zero(out.l), finite_or_zero(out.r)};
}

}  // namespace kavo::sections::harmony
