// What the rack tests share: slot settings with every knob centred, a seeded
// noise source and a way to run a slot over a buffer.
#pragma once

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "kavo/dsp/stereo_pair.h"
#include "kavo/sections/rack/rack_slot.h"

namespace kavo::sections::rack::testing {

inline constexpr float kFs = 48000.0f;

inline SlotSettings centred(RackKind kind) {
  SlotSettings s{};
  s.kind = kind;
  s.on = true;
  s.mix = 1.0f;
  s.a = s.b = s.c = s.d = s.e = s.f = 0.5f;
  return s;
}

struct Noise {
  std::mt19937 gen{1234};
  std::uniform_real_distribution<float> dist{-1.0f, 1.0f};
  float next() { return dist(gen); }
};

// A slot built at fs and given its kind, as the rack does on a kind change.
inline RackSlot slot_of(RackKind kind, float fs = kFs) {
  RackSlot s = new_rack_slot(fs);
  reset_rack_slot(s, kind);
  return s;
}

struct SlotRun {
  std::vector<float> l, r;
};

// Runs equal left and right input through the slot at a steady tempo.
inline SlotRun run(RackSlot& slot, const SlotSettings& s, const std::vector<float>& in, float tempo = 120.0f,
                   double start_beat = 0.0) {
  SlotRun out;
  out.l.reserve(in.size());
  out.r.reserve(in.size());
  const double bps = static_cast<double>(tempo) / 60.0 / static_cast<double>(slot.sample_rate);
  for (std::size_t i = 0; i < in.size(); ++i) {
    const dsp::StereoPair y =
        rack_slot_process(slot, s, in[i], in[i], tempo, start_beat + static_cast<double>(i) * bps, 0.0f);
    out.l.push_back(y.l);
    out.r.push_back(y.r);
  }
  return out;
}

// Rising zero crossings per second over v[from, end), each crossing placed
// between its two samples by linear interpolation.
inline double frequency(const std::vector<float>& v, std::size_t from, float fs) {
  double first = 0.0, last = 0.0;
  std::size_t count = 0;
  for (std::size_t i = from + 1; i < v.size(); ++i) {
    if (v[i - 1] < 0.0f && v[i] >= 0.0f) {
      const double t =
          static_cast<double>(i - 1) + static_cast<double>(v[i - 1]) / (static_cast<double>(v[i - 1]) - v[i]);
      if (count == 0) first = t;
      last = t;
      ++count;
    }
  }
  if (count < 2) return 0.0;
  return static_cast<double>(count - 1) * static_cast<double>(fs) / (last - first);
}

}  // namespace kavo::sections::rack::testing
