#pragma once
// Checks a chain section's stretch entry against its ticks: two copies fed
// the same blocks, one tick by tick, the other through run() in stretches of
// uneven length, must leave the same samples (every field the space
// sections share included), history frames, meters and state.  A last block
// ticked through both shows the states agree.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/dsp/history_channels.h"
#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::stretch_test {

// Sample i of the stretch input: a stereo phrase with pauses, a mono stretch,
// and now and then a value no host should send.
inline kavo::sections::ChainSample stretch_sample(std::size_t i) {
  kavo::sections::ChainSample v;
  const std::size_t at = i % 3000;
  const float t = static_cast<float>(i) / 48000.0f;
  const float tone =
      at < 1800 ? 0.4f * std::sin(6.2831853f * 190.0f * t) + 0.1f * std::sin(6.2831853f * 2900.0f * t) : 0.0f;
  v.stereo = (i / 1500) % 3 != 1;
  v.l = tone;
  v.r = v.stereo ? 0.7f * tone + 0.05f * std::sin(6.2831853f * 330.0f * t) : tone;
  if (i % 997 == 500) v.l = std::numeric_limits<float>::quiet_NaN();
  if (i % 1409 == 700) v.r = std::numeric_limits<float>::infinity();
  if (i % 1201 == 90) v.l = -0.0f;
  v.space.duck = i % 5 == 0 ? 0.25f : -1.0f;  // now and then an earlier space section measured it
  v.space.acc_l = at < 1800 ? 0.01f * tone : 0.0f;
  v.space.sc_level = 0.2f;
  v.at = static_cast<std::uint32_t>(i % 512);
  return v;
}

template <class S>
struct StretchCopy {
  explicit StretchCopy(S s) : sec(std::move(s)) {}
  S sec;
  kavo::dsp::StereoWidth width = kavo::dsp::new_stereo_width(48000.0f);
  kavo::dsp::SpaceDuck duck{};
  std::array<float, kavo::dsp::hist::kCount> frame{};
  kavo::sections::SectionMeters meters{};
  std::vector<kavo::sections::ChainSample> out;

  void block(const kavo::settings::Settings& s, std::size_t from, std::size_t n, bool stretches) {
    std::vector<kavo::sections::ChainSample> xs(n);
    for (std::size_t i = 0; i < n; ++i) xs[i] = stretch_sample(from + i);
    frame.fill(-1.0f);
    sec.prepare(S::slice(s));
    kavo::sections::TickContext ctx;
    ctx.width = 1.3f;
    ctx.width_state = &width;
    ctx.duck = &duck;
    ctx.voices = &s.doubler.dbl_voices;
    kavo::sections::SectionTaps taps;
    taps.frame = frame.data();
    taps.meters = &meters;
    if (stretches) {
      // Uneven stretches, a single sample among them.
      static constexpr std::array<std::size_t, 5> kLengths = {1, 37, 5, 120, 64};
      std::size_t i = 0, k = 0;
      while (i < n) {
        const std::size_t len = std::min(kLengths[k++ % kLengths.size()], n - i);
        sec.run(xs.data() + i, len, ctx, taps);
        i += len;
      }
    } else {
      for (auto& x : xs) sec.tick(x, ctx, taps);
    }
    sec.write_meters(taps);
    out.insert(out.end(), xs.begin(), xs.end());
  }
};

inline bool same_float(float a, float b) {
  return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Where the two copies first part ("" when they never do).
template <class S>
std::string stretch_parting(const StretchCopy<S>& a, const StretchCopy<S>& b) {
  if (a.out.size() != b.out.size()) return "length";
  for (std::size_t i = 0; i < a.out.size(); ++i) {
    const auto &x = a.out[i], &y = b.out[i];
    if (!same_float(x.l, y.l) || !same_float(x.r, y.r) || x.stereo != y.stereo) return "sample " + std::to_string(i);
    if (!same_float(x.space.acc_l, y.space.acc_l) || !same_float(x.space.acc_r, y.space.acc_r) ||
        !same_float(x.space.duck, y.space.duck) || !same_float(x.space.duck_env, y.space.duck_env) ||
        !same_float(x.space.delay_wet, y.space.delay_wet))
      return "space fields of sample " + std::to_string(i);
  }
  for (std::size_t c = 0; c < a.frame.size(); ++c)
    if (!same_float(a.frame[c], b.frame[c])) return "history channel " + std::to_string(c);
  const auto& m = a.meters;
  const auto& n = b.meters;
  if (!same_float(m.gate_level_max, n.gate_level_max) || !same_float(m.gate_gain, n.gate_gain) ||
      !same_float(m.voice_rms, n.voice_rms) || !same_float(m.leveler_db, n.leveler_db) ||
      !same_float(m.breath_gr, n.breath_gr) || !same_float(m.correlation, n.correlation) || m.img_width != n.img_width)
    return "meters";
  if (!same_float(a.duck.env, b.duck.env) || a.duck.followed != b.duck.followed) return "duck";
  return "";
}

// Blocks of settings `s` through a ticking and a stretching copy, then one
// more ticked block through both.
template <class S, class Make>
std::string stretch_vs_ticks(Make make, const kavo::settings::Settings& s, std::size_t blocks = 6) {
  StretchCopy<S> ticked{make()}, stretched{make()};
  std::size_t from = 0;
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::size_t n = 300 + 211 * b % 512;
    ticked.block(s, from, n, false);
    stretched.block(s, from, n, true);
    from += n;
    if (const std::string where = stretch_parting(ticked, stretched); !where.empty())
      return "block " + std::to_string(b) + ": " + where;
  }
  ticked.block(s, from, 512, false);
  stretched.block(s, from, 512, false);
  if (const std::string where = stretch_parting(ticked, stretched); !where.empty()) return "after: " + where;
  return "";
}

}  // namespace kavo::sections::stretch_test
