#pragma once
// Settings and engines the engine tests share.

#include <cstddef>
#include <vector>

#include "kavo/engine/engine.h"

namespace kavo::engine::testing {

// Every section off, fully wet, unity gains, the standard order.
inline Settings quiet_settings() {
  Settings s{};
  s.mix = 1.0f;
  s.order = dsp::kStandardChainOrder;
  s.sec_width.fill(1.0f);
  s.tone_mix = 1.0f;
  s.fx_mix = 1.0f;
  s.lim_release = 100.0f;
  s.athrow_every = 1;
  return s;
}

inline DspEngine make_engine(EngineMode mode, float fs = 48000.0f) {
  auto e = new_engine(mode, 0, fs);
  if (!e) throw std::runtime_error(e.error());
  return std::move(*e);
}

// Runs a stereo signal through in blocks of `block`; returns both channels.
struct Stereo {
  std::vector<float> l, r;
};

inline Stereo run(DspEngine& e, Stereo in, const Settings& s, std::size_t block, double tempo = 120.0,
                  bool playing = false) {
  const std::size_t n = in.l.size();
  double beat = 0.0;
  for (std::size_t off = 0; off < n; off += block) {
    const std::size_t len = std::min(block, n - off);
    engine_process(e, in.l.data() + off, in.r.data() + off, len, std::nullopt, tempo, beat, s, playing, nullptr);
    beat += static_cast<double>(len) * tempo / 60.0 / e.sample_rate;
  }
  return in;
}

inline Stereo impulse(std::size_t n, std::size_t at = 0, float level = 1.0f) {
  Stereo x{std::vector<float>(n, 0.0f), std::vector<float>(n, 0.0f)};
  x.l[at] = level;
  x.r[at] = level;
  return x;
}

}  // namespace kavo::engine::testing
