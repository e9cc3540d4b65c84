#pragma once
// The one reverberator of CT KAVO: mono in, stereo out, one sample at a time.
// Used by the REVERB section (main reverb and two layers), the WASH perform
// pad and the auto-throw wash, each with its own ReverbNet.
//
// Per sample: a 200 Hz high-pass on the input, a pre-delay, optional panned
// early reflections, eight damped feedback combs and four allpasses per
// channel (the right channel's lines 23 samples longer), an octave-up copy of
// the tail fed back into the combs (shimmer), per-type colour and level, the
// "Gated 80s" gate and the "Bloom" swell, and a reversed-segment blend.  The
// "Spring" type replaces the combs by two dispersive spring lines.
//
// Use
// ---
//   ReverbNet n = new_reverb_net(fs);          // allocates: main thread only
//   set_reverb_type(n, kind);                  // whenever the kind may change
//   n.capture = ...;                           // only the freeze logic sets it
//   StereoPair y = space_process(n, frozen, x, size, damp, pre_ms, shimmer, reverse);
//
// set_reverb_type and space_process never allocate, throw or lock.  A change
// of type clears the combs and allpasses (the tail stops at once); the same
// type again costs one comparison.  Input that is not a finite number enters
// as silence, input beyond kMaxInput enters at that level, and non-finite
// controls count as 0, so the lines never overflow nor hold a NaN.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/limiter.h"
#include "kavo/dsp/oversampling.h"
#include "kavo/dsp/zeroed_buffer.h"

namespace kavo::sections::reverb {

inline constexpr unsigned kReverbKinds = 16;
// The loudest input the network takes as it is: far above any signal, yet low
// enough that a tail built from it stays finite (a louder sample once filled
// the lines with infinities and the reverb fell silent for good).
inline constexpr float kMaxInput = 1e8f;
// A sample as the network takes it.
inline float net_input(float x) noexcept { return std::isfinite(x) ? std::clamp(x, -kMaxInput, kMaxInput) : 0.0f; }
inline constexpr unsigned kKindSpring = 6;
inline constexpr unsigned kKindGated = 8;
inline constexpr unsigned kKindBloom = 13;

// Value texts of the reverb type parameters, by kind.
const char* reverb_type_name(unsigned kind) noexcept;

// One row of the type table, in the stored column order.
struct ReverbType {
  float length_scale;
  float fb_base;
  float fb_per_size;
  float damp_scale;
  float extra_pre_ms;
  float tone_hz;  // 0 = no tone low-pass
  float early;    // 0 = no early reflections
  float tail;
  float out_gain;
};
const ReverbType& reverb_type(unsigned kind) noexcept;  // kinds above 15 give 15

// A comb or an allpass: a stretch of the network's line storage.  Its
// position lives in the network's TailLanes, where all lines advance together.
struct CombLine {
  std::size_t start = 0;  // first sample in ReverbNet::lines
  std::size_t alloc = 1;  // allocated length A
  std::size_t len = 1;    // active length L
  std::size_t base = 1;   // B
};
using AllpassLine = CombLine;

// The per-sample state of the 24 lines, laid out for SSE: comb lane group q
// (0..3) holds left q, right q, left q+4, right q+4, so one group's four
// combs are one register and each channel's comb sum keeps its order.
// Every line's position is at[i] - start + t: all lines step together by t,
// and only when t reaches `run` (some line reached its end) are the
// positions written back and wrapped, so the per-sample path has no
// per-line wrap.
struct TailLanes {
  static constexpr std::size_t kCombs = 16;  // lanes 0..15; then left allpasses 16..19, right 20..23
  static constexpr std::size_t kLines = 24;
  alignas(16) std::array<float, kCombs> damp{};
  std::array<std::size_t, kLines> at{};  // storage index of each line's position when t was 0
  std::size_t t = 0;
  std::size_t run = 1;
};
// The lane of comb i (0..7) of a channel (0 left, 1 right).
constexpr std::size_t comb_lane(std::size_t channel, std::size_t i) noexcept {
  return 4 * (i % 4) + 2 * (i / 4) + channel;
}
constexpr std::size_t allpass_lane(std::size_t channel, std::size_t i) noexcept {
  return TailLanes::kCombs + 4 * channel + i;
}

struct SpringLine {
  dsp::DelayRing ring;
  std::array<float, 24> prev_in{};
  std::array<float, 24> prev_out{};
  std::size_t delay = 1;
  float hp_coeff = 0.0f, hp_state = 0.0f;
  float lp_coeff = 0.0f, lp_state = 0.0f;
  float last = 0.0f;
};

struct ReverseBuffer {
  dsp::ZeroedVector<float> buf;  // plain ring of M samples
  std::size_t wp = 0;
  std::size_t seg_len = 64;
  std::size_t seg_start = 0;
  std::size_t q = 0;
};

struct ReverbNet {
  std::array<CombLine, 8> comb_l, comb_r;
  std::array<AllpassLine, 4> ap_l, ap_r;
  // Storage of all 24 lines.  Fresh storage reads as zero without being
  // touched, so a network that never runs costs no memory; `lines_dirty`
  // says whether anything may have been written since the lines were last
  // cleared, so clearing a fresh network touches nothing either.
  dsp::ZeroedVector<float> lines;
  bool lines_dirty = false;
  TailLanes tail;
  dsp::DelayRing predelay;
  dsp::PitchShifter shim_l, shim_r;
  ReverseBuffer rev_l, rev_r;
  dsp::DelayRing early;
  SpringLine spring_a, spring_b;
  float in_coeff = 0.0f, in_state = 0.0f;
  unsigned kind = 0;
  float shim_fb_l = 0.0f, shim_fb_r = 0.0f;
  float tone_coeff_l = 0.0f, tone_coeff_r = 0.0f;
  float tone_l = 0.0f, tone_r = 0.0f;
  std::uint64_t gate_hold = 0;
  float gate_env = 0.0f, gate_gain = 0.0f;
  std::uint64_t bloom_quiet = 0;
  float swell = 0.0f;
  float fs = 48000.0f;
  // The pre-delay read of the last age asked for: whole samples and fraction.
  float pd_age = -1.0f;
  std::size_t pd_whole = 1;
  float pd_frac = 0.0f;
  bool capture = false;  // written by the freeze logic before space_process
};

// Allocates every buffer; needs 0.49*fs >= 1 Hz.
ReverbNet new_reverb_net(float fs);
// Silences every comb and allpass, back to position 0 at the current lengths
// (what a change of type does to them); touches only what may have been written.
void clear_lines(ReverbNet& net) noexcept;
SpringLine new_spring_line(float fs, float ms);

// Re-voices the network when the kind changed (kinds above 15 give 15).
void set_reverb_type(ReverbNet& net, unsigned kind) noexcept;
// Called every sample: an unchanged kind costs one comparison, not a call.
inline void set_reverb_type(ReverbNet& net, std::uint64_t kind) noexcept {
  const auto k = static_cast<unsigned>(kind > 15 ? 15 : kind);
  if (k != net.kind) set_reverb_type(net, k);
}

dsp::StereoPair space_process(ReverbNet& net, bool frozen, float x, float size, float damp, float pre_ms, float shimmer,
                              float reverse) noexcept;

// The controls of space_process made safe once (non-finite to 0, size and
// damping into 0..1), for a caller whose controls hold for a whole block.
struct NetControls {
  float size = 0.0f;
  float damp = 0.0f;
  float pre_ms = 0.0f;
  float shimmer = 0.0f;
  float reverse = 0.0f;
};
NetControls net_controls(float size, float damp, float pre_ms, float shimmer, float reverse) noexcept;
dsp::StereoPair space_process(ReverbNet& net, bool frozen, float x, const NetControls& c) noexcept;

// For a caller whose kind and controls hold for a stretch of samples and
// whose network is not frozen: what every sample of the stretch would derive
// alike, made once.  `lean` says whether the stretch may use
// space_process_lean, which is for the kinds with neither early reflections,
// springs, gate nor swell, with shimmer and reverse off; it gives exactly
// what space_process gives.  Made after the stretch's set_reverb_type.
struct NetStretch {
  bool lean = false;
  bool tone = false;
  float in_rest = 0.0f;  // 1 - the input coefficient
  float g = 0.0f, f = 0.0f, f_rest = 0.0f;
  float shim_l = 0.0f, shim_r = 0.0f;  // the held shimmer feedback's share of the comb input
  float tail = 0.0f;                   // 3 x the kind's tail level
  float tone_rest_l = 0.0f, tone_rest_r = 0.0f;
  float out_gain = 0.0f;
};
NetStretch net_stretch(ReverbNet& net, const NetControls& c) noexcept;
// space_process over n samples of a lean stretch, step for step: x[j] in,
// {out_l[j], out_r[j]} out.  Each line runs its samples of the stretch in a
// row with its state in registers, and the lines' ends are checked once per
// run of samples rather than on every sample.
void space_process_lean(ReverbNet& net, const float* x, float* out_l, float* out_r, std::size_t n,
                        const NetStretch& k) noexcept;

}  // namespace kavo::sections::reverb
