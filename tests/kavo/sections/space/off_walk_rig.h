#pragma once
// A space section whose wet is off, walked tick by tick and in uneven
// stretches over samples a test shapes: the ducks earlier sections left, a
// voice or an accumulator out of range, an envelope no tick would leave.  A
// lead-in of plain samples first brings the width tail to rest, so the
// shaped samples meet the section's resting walk.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kavo/dsp/history_channels.h"
#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"
#include "tests/kavo/sections/stretch_vs_ticks.h"

namespace kavo::sections::space::test {

// Where the ticked and the stretched copy first part ("" when they never do).
// `shape(x, i)` reshapes shaped sample i; `env` is the duck's envelope as the
// shaped samples start, when given.
template <class S, class Make, class Shape>
std::string off_walk_parting(Make make, const settings::Settings& s, Shape shape,
                             std::optional<float> env = std::nullopt) {
  constexpr std::size_t kLead = 9600, kShaped = 3000, kBlock = 500;
  struct Copy {
    explicit Copy(S s) : sec(std::move(s)) {}
    S sec;
    dsp::StereoWidth width = dsp::new_stereo_width(48000.0f);
    dsp::SpaceDuck duck{};
    std::array<float, dsp::hist::kCount> frame{};
    SectionMeters meters{};
    std::vector<ChainSample> out;
  };
  Copy ticked{make()}, stretched{make()};
  for (Copy* c : {&ticked, &stretched}) {
    const bool stretches = c == &stretched;
    for (std::size_t from = 0; from < kLead + kShaped; from += kBlock) {
      if (from == kLead && env) c->duck.env = *env;
      std::vector<ChainSample> xs(kBlock);
      for (std::size_t i = 0; i < kBlock; ++i) {
        xs[i] = stretch_test::stretch_sample(from + i);
        if (from >= kLead) shape(xs[i], from + i - kLead);
      }
      c->sec.prepare(S::slice(s));
      TickContext ctx;
      ctx.width_state = &c->width;
      ctx.duck = &c->duck;
      ctx.voices = &s.doubler.dbl_voices;
      SectionTaps taps;
      taps.frame = c->frame.data();
      taps.meters = &c->meters;
      if (stretches) {
        // Uneven stretches, whole fours and broken ones.
        static constexpr std::array<std::size_t, 6> kLengths = {4, 1, 37, 8, 120, 3};
        for (std::size_t i = 0, k = 0; i < kBlock; ++k) {
          const std::size_t len = std::min(kLengths[k % kLengths.size()], kBlock - i);
          c->sec.run(xs.data() + i, len, ctx, taps);
          i += len;
        }
      } else {
        for (ChainSample& x : xs) c->sec.tick(x, ctx, taps);
      }
      c->out.insert(c->out.end(), xs.begin(), xs.end());
    }
  }
  using stretch_test::same_float;
  for (std::size_t i = 0; i < ticked.out.size(); ++i) {
    const ChainSample &x = ticked.out[i], &y = stretched.out[i];
    if (!same_float(x.l, y.l) || !same_float(x.r, y.r) || x.stereo != y.stereo ||
        !same_float(x.space.acc_l, y.space.acc_l) || !same_float(x.space.acc_r, y.space.acc_r) ||
        !same_float(x.space.duck, y.space.duck) || !same_float(x.space.duck_env, y.space.duck_env) ||
        !same_float(x.space.delay_wet, y.space.delay_wet))
      return "sample " + std::to_string(i);
  }
  if (!same_float(ticked.duck.env, stretched.duck.env) || ticked.duck.followed != stretched.duck.followed)
    return "duck";
  return "";
}

}  // namespace kavo::sections::space::test
