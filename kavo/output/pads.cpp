/*
 * Passes the output, one stereo sample at a time, through nine built-in effects in a fixed order,
 * then through the custom pads' rack slots in series. pad_step gathers what is held from the pads
 * and the word code, stores the pads' knobs in the bank and calls builtin_chain unless idle finds
 * nothing to do. Gates, tails, sweep and slot state live in PadBank, which new_pad_bank must fill
 * first. A caller may skip a whole block when pads_at_rest is true, provided it runs
 * pads_rest_block instead.
 */
#include "kavo/output/pads.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/timing.h"
#include "kavo/sections/rack/value_text.h"

namespace kavo::output {

namespace {

namespace rk = sections::rack;

constexpr float kOpen = 1e-4f;  // a gate above this plays

// Built-in effect code -> its slot in `slots`.
constexpr std::size_t kStutterSlot = 0, kTapeSlot = 1, kFilterSlot = 2, kPhoneSlot = 3, kOctDownSlot = 4,
                      kRobotSlot = 5, kOctUpSlot = 6;
// Entries must stay in the order of the slot numbers above. FILTER and PHONE share a kind, as do
// the two octaves, but use separate slots so that their states don't mix.
constexpr std::array<rk::RackKind, 7> kSlotKinds = {rk::kKindStutter,     rk::kKindTapeStop,     rk::kKindFilter,
                                                    rk::kKindFilter,      rk::kKindPitchShifter, rk::kKindRingMod,
                                                    rk::kKindPitchShifter};

rk::SlotSettings slot_settings(const rk::RackSlot& slot, float a, float b, float c) {
  rk::SlotSettings s{};
  s.kind = slot.kind;
  s.on = true;
  s.mix = 1.0f;
  s.a = a;
  s.b = b;
  s.c = c;
  s.d = s.e = s.f = 0.5f;
  s.dly_ms = 0.0f;
  return s;
}

dsp::StereoPair run_slot(rk::RackSlot& slot, float a, float b, float c, dsp::StereoPair x, float tempo,
                         double beat) noexcept {
  return rk::rack_slot_process(slot, slot_settings(slot, a, b, c), x.l, x.r, tempo, beat, 0.0f);
}

dsp::StereoPair blend(dsp::StereoPair dry, dsp::StereoPair wet, float w) noexcept {
  return {dry.l + (wet.l - dry.l) * w, dry.r + (wet.r - dry.r) * w};
}

float one_pole_hp(float& lp, float pole, float x) noexcept {
  lp = pole * lp + (1.0f - pole) * x;
  return x - lp;
}

// A custom pad plays a rack kind; a code past the last kind (which the settings never hold:
// they read such a code as the last kind) is an empty pad, which is not
// run at all, so the sound passes it untouched to the bit (negative zeros included).
bool plays_rack_kind(std::uint64_t effect) noexcept {
  // The first test also keeps the unsigned subtraction from wrapping for small codes. Code 9 gives
  // kind 1; kind 0 has no code, as 8 is OCT UP.
  return effect >= kPadFirstRackCode && effect - 8 < rk::kRackKindCount;  // kinds 1 to 32
}

bool idle(const PadBank& b, const std::array<bool, kPadBuiltins>& held) noexcept {
  const float tail_end = 8.0f * b.fs;
  return std::none_of(held.begin(), held.end(), [](bool h) { return h; }) &&
         std::all_of(b.gates.begin(), b.gates.end(), [](float g) { return g <= kOpen; }) &&
         static_cast<float>(b.tails[0]) >= tail_end && static_cast<float>(b.tails[1]) >= tail_end &&
         b.sweep >= 0.999f && !b.tape_running;
}

dsp::StereoPair builtin_chain(PadBank& b, dsp::StereoPair pair, const std::array<bool, kPadBuiltins>& held, float tempo,
                              double beat) noexcept {
  const float fs = b.fs;
  for (std::size_t k = 0; k < kPadBuiltins; ++k) b.gates[k] += ((held[k] ? 1.0f : 0.0f) - b.gates[k]) * b.gate_c;
  const auto& g = b.gates;
  const auto& p = b.params;

  // STUTTER runs on every active sample, so its lines hold the last slice
  // the moment the pad goes down.
  {
    const PadParams& q = p[kPadStutter];
    // The held flag goes in as knob c and the slot's output replaces the pair outright, so neither
    // the gate nor the mix knob has a say here or in TAPE STOP.
    pair = run_slot(b.slots[kStutterSlot], q.a, q.b, held[kPadStutter] ? 1.0f : 0.0f, pair, tempo, beat);
  }
  // TAPE STOP keeps running after release until it is back to its input.
  if (held[kPadTapeStop] || b.tape_running) {
    const PadParams& q = p[kPadTapeStop];
    const dsp::StereoPair y =
        run_slot(b.slots[kTapeSlot], q.a, q.b, held[kPadTapeStop] ? 1.0f : 0.0f, pair, tempo, beat);
    // Must run before pair is overwritten, since the slot's input is the reference.
    b.tape_running = held[kPadTapeStop] || std::fabs(y.l - pair.l) + std::fabs(y.r - pair.r) > 1e-6f;
    pair = y;
  }
  // FILTER sweeps down while held and back open after.
  {
    const PadParams& q = p[kPadFilter];
    float target = 1.0f, rate = 3.0f / fs;
    if (held[kPadFilter]) {
      target = 1.0f - std::clamp(q.a, 0.05f, 0.95f);
      // Knob b sets the time for a travel of 0.62: 2.5 s at 0, 0.2 s at 1. The defaults a = 0.62
      // and b = 0.82 go from 1 to 0.38 in about 0.61 s.
      rate = 0.62f / ((2.5f - 2.3f * std::clamp(q.b, 0.0f, 1.0f)) * fs);
    }
    b.sweep += std::clamp(target - b.sweep, -rate, rate);
    if (b.sweep < 0.999f || g[kPadFilter] > kOpen) {
      const dsp::StereoPair y = run_slot(b.slots[kFilterSlot], b.sweep, q.c, 0.0f, pair, tempo, beat);
      // After release the gate closes within milliseconds but the sweep needs longer to reopen, so
      // the weight is the larger of the two. It stays at 1 until the sweep passes 0.875, then
      // fades: 0.4 at 0.95.
      pair = blend(pair, y, std::max(g[kPadFilter], std::min(8.0f * (1.0f - b.sweep), 1.0f)) * q.mix);
    }
  }
  if (g[kPadPhone] > kOpen) {
    const PadParams& q = p[kPadPhone];
    dsp::StereoPair y = run_slot(b.slots[kPhoneSlot], q.a, q.b, 0.5f, pair, tempo, beat);
    const float drive = 1.0f + 4.0f * q.c;
    const float norm = std::min(2.1f / drive, 1.0f);
    y.l = std::tanh(drive * y.l) * norm;
    y.r = std::tanh(drive * y.r) * norm;
    // Two high-pass stages in series: states 0 and 2 belong to the left channel, 1 and 3 to the
    // right.
    y.l = one_pole_hp(b.phone_state[2], b.phone_pole[2], one_pole_hp(b.phone_state[0], b.phone_pole[0], y.l));
    y.r = one_pole_hp(b.phone_state[3], b.phone_pole[3], one_pole_hp(b.phone_state[1], b.phone_pole[1], y.r));
    pair = blend(pair, y, g[kPadPhone] * q.mix);
  }
  // The two octaves each add their difference to the same dry pair.
  {
    // Without this copy OCT UP would shift the output of OCT DOWN. With both weights at 0.5 the
    // dry part cancels and half of each octave remains.
    const dsp::StereoPair dry = pair;
    if (g[kPadOctDown] > kOpen) {
      const PadParams& q = p[kPadOctDown];
      const dsp::StereoPair d = run_slot(b.slots[kOctDownSlot], 0.25f, 0.5f, 0.0f, dry, tempo, beat);
      const float w = q.a * g[kPadOctDown] * q.mix;
      pair.l += (d.l - dry.l) * w;
      pair.r += (d.r - dry.r) * w;
    }
    if (g[kPadOctUp] > kOpen) {
      const PadParams& q = p[kPadOctUp];
      const dsp::StereoPair u = run_slot(b.slots[kOctUpSlot], 0.75f, 0.5f, 0.0f, dry, tempo, beat);
      const float w = q.a * g[kPadOctUp] * q.mix;
      pair.l += (u.l - dry.l) * w;
      pair.r += (u.r - dry.r) * w;
    }
  }
  if (g[kPadRobot] > kOpen) {
    const PadParams& q = p[kPadRobot];
    dsp::StereoPair y = run_slot(b.slots[kRobotSlot], q.a, 0.0f, 0.0f, pair, tempo, beat);
    y.l *= 1.4f;
    y.r *= 1.4f;
    pair = blend(pair, y, q.b * g[kPadRobot] * q.mix);
  }

  // THROW and WASH ring on for 8 s after their gate closed, counted from
  // the first closed sample.
  const float m = (pair.l + pair.r) / 2.0f;
  const float tail_end = 8.0f * fs;
  // Relies on THROW and WASH having codes 0 and 1, the same as their tail indexes. The reset comes
  // before the tests below so that a reopened gate is heard on the same sample.
  for (std::size_t k = 0; k < 2; ++k)
    if (g[k] > kOpen) b.tails[k] = 0;
  if (static_cast<float>(b.tails[0]) < tail_end) {
    const PadParams& q = p[kPadThrow];
    const float beats = dsp::division_at(q.a).beats;
    // One beat at 120 bpm gives 0.5 s; four beats at 60 bpm would be 4 s and are cut to 2.5. The
    // inner clamp also keeps a tempo of zero out of the division.
    const float delay = std::clamp(beats * 60.0f / std::clamp(tempo, 30.0f, 300.0f), 0.02f, 2.5f);
    // The gate scales what enters the echo, not what comes out, which is why the repeats outlive
    // the pad. Feedback stays at 0.92 or below.
    const auto e = sections::delay::mod_delay_process(b.throw_echo, true, m * g[kPadThrow] * q.mix, delay,
                                                      std::min(0.92f * q.b, 0.92f), 0.15f, 0.0f, 0.5f);
    pair.l += q.c * e.l;
    pair.r += q.c * e.r;
  }
  if (static_cast<float>(b.tails[1]) < tail_end) {
    const PadParams& q = p[kPadWash];
    const dsp::StereoPair w = sections::reverb::space_process(b.wash, false, m * g[kPadWash] * 1.41253757f * q.mix, q.a,
                                                              q.b, 30.0f, 0.3f, 0.0f);
    pair.l += q.c * w.l;
    pair.r += q.c * w.r;
  }
  for (std::size_t k = 0; k < 2; ++k)
    if (g[k] <= kOpen && b.tails[k] < 2147483647u) ++b.tails[k];
  return pair;
}

}  // namespace

PadBank new_pad_bank(float fs) {
  PadBank b;
  b.fs = fs;
  b.throw_echo = sections::delay::new_echo_line(fs);
  b.wash = sections::reverb::new_reverb_net(fs);
  for (std::size_t i = 0; i < b.slots.size(); ++i) {
    b.slots[i] = rk::new_rack_slot(fs);
    rk::reset_rack_slot(b.slots[i], kSlotKinds[i]);
  }
  for (auto& slot : b.custom) slot = rk::new_rack_slot(fs);
  // In the order of the effect codes. Word effects play with these knobs until a pad with the same
  // effect overwrites them.
  b.params = {{
      {0.7222222f, 0.6f, 0.8f, 1.0f},                        // THROW
      {0.92f, 0.35f, 0.9f, 1.0f},                            // WASH
      {dsp::division_from_name("1/16"), 0.15f, 0.0f, 1.0f},  // STUTTER
      {0.22f, 0.08f, 0.0f, 1.0f},                            // TAPE STOP
      {0.62f, 0.82f, 0.55f, 1.0f},                           // FILTER
      {0.62f, 0.35f, 0.5f, 1.0f},                            // PHONE
      {1.0f, 0.0f, 0.0f, 1.0f},                              // OCT DOWN
      {0.45f, 0.85f, 0.0f, 1.0f},                            // ROBOT
      {1.0f, 0.0f, 0.0f, 1.0f},                              // OCT UP
  }};
  const float pole = std::exp(-dsp::kTwoPi * std::min(0.49f * fs, 500.0f) / fs);
  b.phone_pole.fill(pole);
  // A time constant of 6 ms: about 0.0035 per sample at 48 kHz.
  b.gate_c = 1.0f - std::exp(-1.0f / (0.006f * fs));
  return b;
}

dsp::StereoPair pad_step(PadBank& b, dsp::StereoPair x, const settings::Settings& s, float tempo, double beat,
                         std::uint16_t word_code) noexcept {
  std::array<bool, kPadBuiltins> held{};
  // Bit k holds effect k down, so code 5 means THROW and STUTTER together.
  if (s.pitch_edit_on)
    for (std::size_t k = 0; k < kPadBuiltins; ++k) held[k] = ((word_code >> k) & 1u) != 0;
  for (std::size_t k = 0; k < s.pads.size(); ++k) {
    const settings::PadFx& fx = s.pad_fx[k];
    // Rack codes are left to the loop below; letting one through would index past held and params.
    if (!s.pads[k] || fx.effect >= kPadFirstRackCode) continue;
    held[fx.effect] = true;
    b.params[fx.effect] = {fx.a, fx.b, fx.c, fx.mix};  // a later pad with the same effect wins
  }
  if (!idle(b, held)) x = builtin_chain(b, x, held, tempo, beat);

  for (std::size_t k = 0; k < s.pad_fx.size(); ++k) {
    const settings::PadFx& fx = s.pad_fx[k];
    float& gate = b.custom_gates[k];
    if (!plays_rack_kind(fx.effect)) {
      // Closing at once means a rack kind chosen later fades in from zero.
      gate = 0.0f;
      continue;
    }
    gate += ((s.pads[k] ? 1.0f : 0.0f) - gate) * b.gate_c;
    if (gate <= kOpen) continue;
    rk::RackSlot& slot = b.custom[k];
    const rk::RackKind kind = fx.effect - 8;
    // The reset happens only on a change of kind, so pressing the same pad again picks up the
    // slot's earlier state.
    if (slot.kind != kind) rk::reset_rack_slot(slot, kind);
    const dsp::StereoPair y = run_slot(slot, fx.a, fx.b, fx.c, x, tempo, beat);
    x = blend(x, y, std::clamp(fx.mix, 0.0f, 1.0f) * gate);
  }
  return x;
}

bool pads_at_rest(const PadBank& b, const settings::Settings& s, bool words) noexcept {
  if (words || std::any_of(s.pads.begin(), s.pads.end(), [](bool down) { return down; })) return false;
  if (!idle(b, {})) return false;
  return std::all_of(b.custom_gates.begin(), b.custom_gates.end(), [](float g) { return g <= kOpen; });
}

void pads_rest_block(PadBank& b, const settings::Settings& s, std::size_t n) noexcept {
  for (std::size_t k = 0; k < s.pad_fx.size(); ++k) {
    float& gate = b.custom_gates[k];
    if (!plays_rack_kind(s.pad_fx[k].effect)) {
      gate = 0.0f;
      continue;
    }
    // Steps the same recurrence as pad_step instead of using a power, so the gate ends with the
    // same rounding.
    for (std::size_t i = 0; i < n; ++i) gate += (0.0f - gate) * b.gate_c;
  }
}

std::string pad_division_label(std::uint64_t effect, std::uint64_t knob, float v) {
  // A code past the last kind reads as the last kind, as everywhere else.
  if (effect >= kPadFirstRackCode) return rk::rack_value_text(std::min<std::uint64_t>(effect - 8, 32), knob, v);
  // Knob a of these two is a note division; the other built-in knobs read as a percentage, with
  // 1.7 shown as 100% and a non-finite value as 0%.
  if ((effect == kPadThrow || effect == kPadStutter) && knob == 0)
    return std::string(dsp::kNoteDivisions[dsp::division_at(v).index].name);
  // Whole percent: a knob at 0.6 reads "60%", never the float's "60.000004%".
  return fmt::format("{:.0f}%", std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) * 100.0f : 0.0f);
}

}  // namespace kavo::output
