#pragma once
// Runs a chain section block by block the way the engine walks it: either
// every block tick by tick, or, where the section says it rests, by one rest
// call (plus, for the space sections with `space_on` set, the engine's block
// duck follower).  Two rigs fed the same blocks must come out the same.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/dsp/history_channels.h"
#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/chain_section.h"
#include "kavo/sections/space/doubler.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::space::test {

// A phrase with pauses: a vowel-like tone for 0.3 s, then 0.2 s of silence,
// so a follower rises and falls within one stretch.
inline float phrase(std::size_t n) {
  const std::size_t at = n % 24000;
  if (at >= 14400) return 0.0f;
  float y = 0.0f;
  for (int h = 1; h <= 6; ++h)
    y += std::sin(2.0f * std::numbers::pi_v<float> * 196.0f * static_cast<float>(h * n) / 48000.0f) /
         static_cast<float>(h);
  return 0.25f * y;
}

template <class S>
struct RestRig {
  explicit RestRig(S s) : sec(std::move(s)) {}
  S sec;
  bool may_rest = false;
  dsp::StereoWidth width = dsp::new_stereo_width(48000.0f);
  dsp::SpaceDuck own_duck{};
  dsp::SpaceDuck* duck = &own_duck;  // may be shared with another rig
  std::array<float, dsp::hist::kCount> frame{};
  SectionMeters meters{};
  std::vector<float> out_l, out_r;
  std::size_t rested = 0;  // blocks left to rest

  // One block of the mono voice from sample `from`.
  void block(const settings::Settings& s, std::size_t from, std::size_t n) {
    std::vector<float> x(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = phrase(from + i);
    frame.fill(0.0f);
    sec.prepare(S::slice(s));
    SectionTaps taps;
    taps.frame = frame.data();
    taps.meters = &meters;
    if (may_rest && sec.resting()) {
      rest_section(sec, RestInput{x.data(), x.data(), nullptr, n}, taps);
      out_l.insert(out_l.end(), x.begin(), x.end());
      out_r.insert(out_r.end(), x.begin(), x.end());
      ++rested;
      return;
    }
    TickContext ctx;
    ctx.width = 1.5f;  // widened, so a width tail is heard
    ctx.pan = 0.0f;
    ctx.width_state = &width;
    ctx.duck = duck;
    ctx.voices = &s.doubler.dbl_voices;
    ctx.fx_tempo = 120.0;
    for (std::size_t i = 0; i < n; ++i) {
      ChainSample v;
      v.l = v.r = x[i];
      v.at = static_cast<std::uint32_t>(i);
      sec.tick(v, ctx, taps);
      out_l.push_back(v.l);
      out_r.push_back(v.r);
    }
  }
};

// Where two renders first part, or -1.
inline long first_difference(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return static_cast<long>(i);
  return -1;
}

// A stretch of blocks under one setting.
struct Stretch {
  settings::Settings s;
  std::size_t samples = 0;
};

struct RestComparison {
  long first_difference = -1;            // sample where the outputs first part, or -1
  long duck_parts = -1;                  // block after which the duck envelopes first part, or -1
  long frame_parts = -1;                 // block whose history reports first part, or -1
  std::vector<std::size_t> rested;       // blocks rested, per stretch
  std::vector<bool> first_block_rested;  // per stretch
};

// One way of switching a space section off, and whether it then rests.
struct OffCase {
  const char* name;
  void (*off)(settings::Settings&);
  bool rests;
  bool rests_at_once;  // no width tail to wait for
};

// Runs the same stretches through a ticking copy and a resting copy, in
// blocks of varying length.
template <class S, class Make>
RestComparison compare_rest(Make make, const std::vector<Stretch>& stretches) {
  RestRig<S> ticks(make()), rests(make());
  rests.may_rest = true;
  RestComparison c;
  static constexpr std::size_t kBlocks[] = {480, 64, 1000, 333};
  std::size_t at = 0, b = 0;
  long block_index = 0;
  for (const Stretch& st : stretches) {
    const std::size_t before = rests.rested;
    bool first = true;
    for (std::size_t done = 0; done < st.samples; ++b, ++block_index) {
      const std::size_t n = std::min(kBlocks[b % 4], st.samples - done);
      const std::size_t was = rests.rested;
      ticks.block(st.s, at, n);
      rests.block(st.s, at, n);
      if (first) c.first_block_rested.push_back(rests.rested != was);
      first = false;
      if (c.duck_parts < 0 && !(ticks.duck->env == rests.duck->env)) c.duck_parts = block_index;
      if (c.frame_parts < 0 && ticks.frame != rests.frame) c.frame_parts = block_index;
      at += n;
      done += n;
    }
    c.rested.push_back(rests.rested - before);
  }
  c.first_difference = first_difference(ticks.out_l, rests.out_l);
  if (c.first_difference < 0) c.first_difference = first_difference(ticks.out_r, rests.out_r);
  return c;
}

// What every off stretch between two on stretches must show: both copies
// agree throughout, nothing rests while on, and the off stretches rest as
// the case says.
inline void expect_rests_as_ticks(const RestComparison& r, const OffCase& c) {
  EXPECT_EQ(r.first_difference, -1);
  EXPECT_EQ(r.duck_parts, -1);
  EXPECT_EQ(r.frame_parts, -1);
  EXPECT_EQ(r.rested.front(), 0u);
  EXPECT_EQ(r.rested.back(), 0u);
  for (std::size_t k = 1; k + 1 < r.rested.size(); ++k) EXPECT_EQ(r.rested[k] > 0, c.rests) << "stretch " << k;
  EXPECT_EQ(r.first_block_rested[1], c.rests_at_once);
}

}  // namespace kavo::sections::space::test
