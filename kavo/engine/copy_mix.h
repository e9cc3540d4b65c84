#pragma once
// How a section copy's output, or a chain section's own output under its
// stage options, goes back into the chain: trim and polarity, automatic level
// match, a gate that follows the voice, the pitch or the sidechain, and
// parallel or replacing routing per channel.  One sample at a time, no state
// beyond the six followers each placement keeps.

#include <cstdint>

#include "kavo/dsp/stereo_pair.h"
#include "kavo/model/copy_opt.h"

namespace kavo::engine {

using CopyOpt = model::CopyOpt;

// The followers of one placement; all start at 0 and are never reset by a block.
struct CopyMixState {
  float voice_env = 0.0f;
  float sidechain_env = 0.0f;
  float gate = 0.0f;
  float power_in = 0.0f;
  float power_out = 0.0f;
  float level_ratio = 0.0f;
};

// Per-sample pole coefficients exp(-1 / (t * fs)).
struct CopyFollowers {
  float attack = 0.0f;   // 5 ms, envelopes rising
  float release = 0.0f;  // 150 ms, envelopes falling
  float gate = 0.0f;     // 30 ms
  float power = 0.0f;    // 250 ms
  float ratio = 0.0f;    // 100 ms
};
CopyFollowers copy_followers(float fs) noexcept;

// Anything that changes the section's output; an inactive option leaves it as it came out.
bool copy_opt_active(const CopyOpt& o) noexcept;

// One sample of the mixing rule.  `note` is the tuner's note (0 = none), `sidechain` the
// sidechain's mono value (0 = none).  A stored `chan` above 4 routes as stereo; a `follow`
// above 6 keeps the gate open.
dsp::StereoPair copy_mix_sample(const CopyOpt& o, CopyMixState& st, const CopyFollowers& c, dsp::StereoPair dry,
                                dsp::StereoPair wet, float note, float sidechain) noexcept;

// The wet pair as it came out when `o` is inactive, else the mixing rule.
inline dsp::StereoPair apply_copy_options(const CopyOpt& o, CopyMixState& st, const CopyFollowers& c,
                                          dsp::StereoPair dry, dsp::StereoPair wet, float note,
                                          float sidechain) noexcept {
  return copy_opt_active(o) ? copy_mix_sample(o, st, c, dry, wet, note, sidechain) : wet;
}

}  // namespace kavo::engine
