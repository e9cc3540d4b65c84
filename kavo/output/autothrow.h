#pragma once
// The auto-throw: the mix move of throwing the last word of each sung phrase
// into a tempo-locked ping-pong echo and/or a wash reverb, done by itself.
// It listens to the dry vocal, finds where phrases end and where their last
// word began, and replays that word from 0.46 s back, so a throw window the
// detector found late still opens at the word's onset.
//
//   AutoThrow t = new_auto_throw(fs);     // allocates; off the audio thread
//   // per sample, after the chain and the perform pads:
//   auto [l, r] = autothrow_process(t, mode, every, dry_mono, L, R, level, period_s, fb, tone_hz);
//   L += l; R += r;                        // then read t.active
//
// The detection runs on every call whatever the mode, so switching a mode on
// finds the phrase count and envelopes current.  After ten seconds without a
// send the echo, the wash and the output high-pass stand still.  No
// allocation, lock or I/O per sample.

#include <array>
#include <cstddef>
#include <cstdint>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/stereo_pair.h"
#include "kavo/sections/delay/echo_line.h"
#include "kavo/sections/reverb/reverb_net.h"

namespace kavo::output {

// "Off", "Echo", "Wash", "Echo + Wash": bit 0 echo, bit 1 wash.
inline constexpr std::uint8_t kThrowEcho = 1;
inline constexpr std::uint8_t kThrowWash = 2;

struct ThrowWindow {
  std::uint64_t start = 0, end = 0;  // sample indexes, both included
};

struct AutoThrow {
  float fs = 48000.0f;
  std::uint64_t lookback = 0;  // L = trunc(0.46 fs)
  dsp::DelayRing input;        // the mono program, L + 8 samples
  dsp::DelayRing send;         // the gated throw signal, 4.2 s
  sections::delay::EchoLine echo;
  sections::reverb::ReverbNet wash;  // never re-voiced: "Plate"

  // Detection.
  std::uint64_t n = 0;  // index of the current sample
  float env = 0.0f, slow_env = 0.0f, phrase_peak = 0.0f;
  float attack_c = 0.0f, release_c = 0.0f, slow_release_c = 0.0f;
  std::uint64_t loud_count = 0;
  std::uint64_t silence = 0;  // samples since the envelope was last loud
  std::uint64_t phrase_start = 0, word_start = 0;
  bool dip_pending = false;
  std::uint64_t dip_position = 0;
  float dip_level = 0.0f;
  std::uint32_t phrase_counter = 0;

  // Throws waiting for the delayed playback to pass them, oldest first.
  std::array<ThrowWindow, 4> queue{};
  std::size_t queued = 0;
  std::uint32_t throw_count = 0;

  float gain = 0.0f, gain_c = 0.0f;  // the send's 4 ms gate
  std::uint32_t quiet_send = 2147483647u;
  bool active = false;  // gain above 0.05

  float hp_c = 0.0f;  // 180 Hz output high-pass
  std::array<float, 2> hp_state{};
};

// Needs 0.49 fs of at least 1 Hz, as every filter of the engine.
AutoThrow new_auto_throw(float fs);

// One sample.  mode: bit 0 echo, bit 1 wash (0 detects only); every: throw
// every phrase (1, or 0), every 2nd or every 4th; detector: the dry vocal;
// (left, right): the program here; level clamped to 0..1; period: the echo
// period in seconds (0.2 to 4); feedback and tone (Hz) of the echo.  Returns
// the pair to add to the program.
dsp::StereoPair autothrow_process(AutoThrow& t, std::uint8_t mode, std::uint32_t every, float detector, float left,
                                  float right, float level, float period, float feedback, float tone) noexcept;

}  // namespace kavo::output
