/*
 * Builds, resets and runs one rack slot. For a sample, the input is checked, knobs and tempo
 * become a Frame, the algorithm for the slot's kind makes the wet pair, the output stage shapes it
 * by the roles of knobs d, e and f, and the mix blends it with the input. The sample counter ties
 * running to resetting: a processed sample raises it, and a reset clears used state when it is not
 * zero. Code that writes a slot's buffers must therefore count the sample first.
 */
#include "kavo/sections/rack/rack_slot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kavo/sections/rack/kinds.h"

namespace kavo::sections::rack {

namespace {

using namespace detail;

std::size_t samples_of(double seconds, float fs) noexcept {
  const double n = std::trunc(seconds * static_cast<double>(fs));
  return n > 0.0 ? static_cast<std::size_t>(n) : 0;
}

std::size_t line_samples(float fs) noexcept { return samples_of(2.6, fs); }
// Two segments and four spare samples: the read and write positions in reverse_channel move apart
// by two per sample, so a segment may fill at most half the buffer.
std::size_t reverse_samples(float fs) noexcept { return 2 * samples_of(2.5, fs) + 4; }
std::size_t grain_samples(float fs) noexcept { return samples_of(3.0, fs); }
std::size_t harmonic_samples(float fs) noexcept { return samples_of(0.08, fs); }

// Resets positions and leaves the samples in buf to the caller. With q at 0 the next sample
// latches a new segment, so seg_len here is just a start value.
void start_reverse(reverb::ReverseBuffer& b, float fs) noexcept {
  b.wp = 0;
  b.seg_len = std::max<std::size_t>(samples_of(2.5, fs), 64);
  b.seg_start = 0;
  b.q = 0;
}

// Assigning a fresh SlotState also returns counter to 0, which marks the slot as having nothing to
// clear. The multiband and compressor states depend on the rate, so they are filled in afterwards.
void start_state(SlotState& st, float fs) noexcept {
  st = SlotState{};
  st.multiband = {dsp::new_multiband(fs), dsp::new_multiband(fs)};
  st.compressor = dsp::new_compressor(fs);
}

// Zeroes a buffer that was written, or builds it anew at the size the slot
// wants when it has another.
void clear_or_make(dsp::ZeroedVector<float>& buf, std::size_t n, bool written) {
  if (buf.size() != n) {
    buf = dsp::ZeroedVector<float>(n);
  } else if (written) {
    std::fill(buf.begin(), buf.end(), 0.0f);
  }
}

void clear_or_make(dsp::DelayRing& ring, std::size_t least, std::size_t want, bool written) {
  if (ring.size() < least) {
    ring = dsp::DelayRing(want);
  } else if (written) {
    ring.clear();
  }
}

float clamp01(float x) noexcept { return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f; }  // not-a-number gives 0

// The output stage's tone filter: a low-pass below the knob's centre, the
// rest above the low-pass (a high-pass) above it.
void output_tone(SlotAux& aux, float x, float fs, StereoPair& y) noexcept {
  AuxState& a = aux.st;
  // The pole needs pow and exp, so it is worked out again only when the knob moves; the start
  // value of -1 forces it on first use.
  if (std::fabs(x - a.last_tone) > 0.0001f) {
    // Both halves move the cutoff exponentially: x = 0.25 gives a low-pass at 20000 * 0.06^0.5,
    // about 4899 Hz, and x = 0.75 a high-pass at 20 * 45^0.5, about 134 Hz.
    float fc = x < 0.5f ? 20000.0f * std::pow(0.06f, (0.5f - x) * 2.0f) : 20.0f * std::pow(45.0f, (x - 0.5f) * 2.0f);
    fc = std::min(fc, 0.45f * fs);
    fc = std::clamp(fc, 1.0f, 0.49f * fs);
    const float p = std::exp(-kTwoPi * fc / fs);
    a.tone_pole = {p, p};
    a.last_tone = x;
  }
  float* ch[2] = {&y.l, &y.r};
  for (std::size_t c = 0; c < 2; ++c) {
    const float p = a.tone_pole[c];
    // The state follows the low-pass on both halves of the knob, so the high-pass is simply the
    // input less that state.
    a.tone_state[c] = p * a.tone_state[c] + (1.0f - p) * *ch[c];
    *ch[c] = x < 0.5f ? a.tone_state[c] : *ch[c] - a.tone_state[c];
  }
}

void output_role(RackSlot& slot, std::uint8_t role, float x, StereoPair& y) noexcept {
  if (role == kRoleNone || std::fabs(x - 0.5f) < 0.005f) return;
  switch (role) {
    case kRoleTone:
      output_tone(*slot.aux, x, slot.sample_rate, y);
      break;
    case kRoleWidth: {
      const float m = (y.l + y.r) * 0.5f;
      // x = 0 drops the side signal and leaves mono, 0.5 keeps it as it was and 1 doubles it.
      const float side = (y.l - y.r) * 0.5f * 2.0f * x;
      y = {m + side, m - side};
      break;
    }
    case kRoleOutput: {
      const float g = std::pow(10.0f, bipolar(x) * 12.0f / 20.0f);
      y.l *= g;
      y.r *= g;
      break;
    }
    default:
      break;
  }
}

// granular, rotary_speaker and vinyl_tape_age dereference slot.aux without testing it, so a slot
// needs its aux record before it runs one of them.
StereoPair run_kind(RackSlot& slot, const Frame& k, float l, float r) noexcept {
  switch (slot.kind) {
    case kKindFlanger:
      return flanger(slot, k, l, r);
    case kKindRingMod:
      return ring_mod(slot, k, l, r);
    case kKindFreqShifter:
      return freq_shifter(slot, k, l, r);
    case kKindHaas:
      return haas(slot, k, l, r);
    case kKindReverser:
      return reverser(slot, k, l, r);
    case kKindTapeStop:
      return tape_stop(slot, k, l, r);
    case kKindTranceGate:
      return trance_gate(slot, k, l, r);
    case kKindPitchShifter:
      return pitch_shifter(slot, k, l, r);
    case kKindDualDelay:
      return dual_delay(slot, k, l, r);
    case kKindTremolo:
      return tremolo(slot, k, l, r);
    case kKindStutter:
      return stutter(slot, k, l, r);
    case kKindChorus:
      return chorus(slot, k, l, r);
    case kKindPhaser:
      return phaser(slot, k, l, r);
    case kKindRotarySpeaker:
      return rotary_speaker(slot, k, l, r);
    case kKindGranular:
      return granular(slot, k, l, r);
    case kKindVinylTapeAge:
      return vinyl_tape_age(slot, k, l, r);
    case kKindCombFilter:
      return comb_filter(slot, k, l, r);
    case kKindBitcrush:
      return bitcrush(slot, k, l, r);
    case kKindTransientShaper:
      return transient_shaper(slot, k, l, r);
    case kKindResonator:
      return resonator(slot, k, l, r);
    case kKindLadderFilter:
      return ladder_filter(slot, k, l, r);
    case kKindFormantFilter:
      return formant_filter(slot, k, l, r);
    case kKindPhaseDistortion:
      return phase_distortion(slot, k, l, r);
    case kKindShaper:
      return shaper(slot, k, l, r);
    case kKindStereo:
      return stereo(slot, k, l, r);
    case kKindFilter:
      return filter(slot, k, l, r);
    case kKindAutoWah:
      return auto_wah(slot, k, l, r);
    case kKindGain:
      return gain(slot, k, l, r);
    case kKindSidechain:
      return sidechain(slot, k, l, r);
    case kKindOttMultiband:
      return ott_multiband(slot, k, l, r);
    case kKindCompressor:
      return compressor(slot, k, l, r);
    case kKindVocoder:
      return vocoder(slot, k, l, r);
    default:
      return {l, r};  // Empty and unknown codes pass the input
  }
}

}  // namespace

std::unique_ptr<SlotAux> new_slot_aux(float fs) {
  auto aux = std::make_unique<SlotAux>();
  // The rate has to be in place first, because reset_slot_aux derives the crossover pole from it.
  aux->sample_rate = fs;
  reset_slot_aux(*aux);
  return aux;
}

void reset_slot_aux(SlotAux& aux) noexcept {
  aux.st = AuxState{};
  dsp::one_pole_coeff(aux.st.xover_pole, aux.sample_rate, 800.0f);
}

RackSlot new_rack_slot(float fs) {
  RackSlot s;
  s.sample_rate = fs;
  s.line_l = dsp::DelayRing(line_samples(fs));
  s.line_r = dsp::DelayRing(line_samples(fs));
  s.shift_l = dsp::new_pitch_shifter(fs, kShiftWindowLeftMs, 2.0f * kShiftWindowLeftMs);
  s.shift_r = dsp::new_pitch_shifter(fs, kShiftWindowRightMs, 2.0f * kShiftWindowRightMs);
  s.rev_l.buf = dsp::ZeroedVector<float>(reverse_samples(fs));
  s.rev_r.buf = dsp::ZeroedVector<float>(reverse_samples(fs));
  start_reverse(s.rev_l, fs);
  start_reverse(s.rev_r, fs);
  s.aux = new_slot_aux(fs);
  s.aux->grain_l = dsp::ZeroedVector<float>(grain_samples(fs));
  s.aux->grain_r = dsp::ZeroedVector<float>(grain_samples(fs));
  s.aux->harm_l = dsp::DelayRing(harmonic_samples(fs));
  s.aux->harm_r = dsp::DelayRing(harmonic_samples(fs));
  start_state(s.st, fs);
  return s;
}

void reset_rack_slot(RackSlot& slot, RackKind kind) {
  const float fs = slot.sample_rate;
  // Only a processed sample moves any state or writes any buffer, and each
  // one counts itself: a slot that has run none since it was built or reset
  // is in its start state already and only needs buffers of the right size.
  const bool written = slot.st.counter != 0;
  if (written) {
    slot.line_l.clear();
    slot.line_r.clear();
  }
  // A used shifter goes back to its base window. last_knob returns to -1 with the slot state, so
  // pitch_shifter applies its window knob again on its next sample.
  for (auto [sh, ms] : {std::pair{&slot.shift_l, kShiftWindowLeftMs}, std::pair{&slot.shift_r, kShiftWindowRightMs}}) {
    if (written || sh->ring.size() < dsp::new_pitch_shifter_ring(fs, ms)) dsp::renew_pitch_shifter(*sh, fs, ms);
  }
  for (reverb::ReverseBuffer* b : {&slot.rev_l, &slot.rev_r}) {
    clear_or_make(b->buf, reverse_samples(fs), written);
    if (written) start_reverse(*b, fs);
  }
  if (!slot.aux) slot.aux = new_slot_aux(fs);
  SlotAux& aux = *slot.aux;
  // The limit sits below the 0.08 s that new_rack_slot builds: at 48000 Hz about 3360 against 3840
  // samples, so a line built there is kept and a 16-sample one is replaced.
  const std::size_t harm_least = static_cast<std::size_t>(std::max(0.0f, 0.07f * fs));
  clear_or_make(aux.harm_l, harm_least, harmonic_samples(fs), written);
  clear_or_make(aux.harm_r, harm_least, harmonic_samples(fs), written);
  clear_or_make(aux.grain_l, grain_samples(fs), written);
  clear_or_make(aux.grain_r, grain_samples(fs), written);
  if (written) {
    reset_slot_aux(aux);
    start_state(slot.st, fs);
  }
  slot.kind = kind;
}

float next_uniform(std::uint32_t& state) noexcept {
  // Three xorshift steps. A state of 0 would stay 0 for ever, so the seed must be non-zero.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and cannot
  // round up to 1.
  return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
}

dsp::StereoPair rack_slot_process(RackSlot& slot, const SlotSettings& s, float l, float r, float tempo, double position,
                                  float sidechain) noexcept {
  if (!std::isfinite(l) || !std::isfinite(r)) {
    // Lines and feedback would carry the bad value on until the kind changes.
    // A slot already reset by the last bad sample costs nothing here.
    reset_rack_slot(slot, slot.kind);
    return {l, r};
  }
  Frame k;
  k.a = clamp01(s.a);
  k.b = clamp01(s.b);
  k.c = clamp01(s.c);
  k.d = clamp01(s.d);
  k.e = clamp01(s.e);
  k.f = clamp01(s.f);
  k.fs = slot.sample_rate;
  // The comparisons are ordered so that a tempo that is not a number falls to 30. At 120 BPM spb
  // becomes 0.5 seconds.
  const float bpm = tempo > 30.0f ? (tempo < 300.0f ? tempo : 300.0f) : 30.0f;
  k.spb = 60.0f / bpm;
  k.position = position;
  k.sidechain = sidechain;
  k.dly_ms = s.dly_ms;

  // Counting comes before the kind runs, so that the reset at the end of this function sees a
  // written slot and really clears it.
  ++slot.st.counter;
  StereoPair y = run_kind(slot, k, l, r);
  if (slot.kind >= 1 && slot.kind <= 32 && slot.aux) {
    const std::size_t i = static_cast<std::size_t>(slot.kind - 1);
    output_role(slot, kRackRoleD[i], k.d, y);
    output_role(slot, kRackRoleE[i], k.e, y);
    output_role(slot, kRackRoleF[i], k.f, y);
  }
  const float w = clamp01(s.mix);
  // An infinite wet sample shows up even at w = 0, since infinity times 0 is not a number, so the
  // test below also catches a failure that the mix would hide.
  const StereoPair out{l + (y.l - l) * w, r + (y.r - r) * w};
  if (std::isfinite(out.l) && std::isfinite(out.r)) return out;
  // The kind's own arithmetic ran out of range: start it afresh, in the
  // buffers it has, so this allocates nothing.
  reset_rack_slot(slot, slot.kind);
  return {l, r};
}

}  // namespace kavo::sections::rack
