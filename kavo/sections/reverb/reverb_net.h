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
// as silence, and non-finite controls count as 0, so the lines never hold a
// NaN.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/limiter.h"
#include "kavo/dsp/oversampling.h"
#include "kavo/dsp/zeroed_buffer.h"

namespace kavo::sections::reverb {

inline constexpr unsigned kReverbKinds = 16;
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

struct CombLine {
  std::vector<float> buf;  // allocated length A
  std::size_t len = 1;     // active length L
  std::size_t base = 1;    // B
  std::size_t pos = 0;
  float damp_state = 0.0f;
};

struct AllpassLine {
  std::vector<float> buf;
  std::size_t len = 1;
  std::size_t base = 1;
  std::size_t pos = 0;
};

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
  bool capture = false;  // written by the freeze logic before space_process
};

// Allocates every buffer; needs 0.49*fs >= 1 Hz.
ReverbNet new_reverb_net(float fs);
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

}  // namespace kavo::sections::reverb
