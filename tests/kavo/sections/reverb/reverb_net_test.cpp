// The reverb network: its type table, timing, freeze, gate, swell, spring and
// reverse paths, measured with impulses, noise and held tones.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>

#include "fixture.h"
#include "kavo/sections/reverb/reverb_tail.h"

namespace kavo::sections::reverb {
namespace {

using namespace testing;

struct NetRun {
  float size = 0.5f, damp = 0.5f, pre_ms = 0.0f, shimmer = 0.0f, reverse = 0.0f;
  bool frozen = false;
};

// Feeds `in(i)` for n samples into the network.
template <typename In>
Stereo run(ReverbNet& net, std::size_t n, const NetRun& p, In in) {
  Stereo out{std::vector<float>(n), std::vector<float>(n)};
  for (std::size_t i = 0; i < n; ++i) {
    const dsp::StereoPair y = space_process(net, p.frozen, in(i), p.size, p.damp, p.pre_ms, p.shimmer, p.reverse);
    out.l[i] = y.l;
    out.r[i] = y.r;
  }
  return out;
}

auto impulse = [](std::size_t i) { return i == 0 ? 1.0f : 0.0f; };

// First sample whose magnitude reaches a fifth of the largest one seen.
std::size_t onset(const std::vector<float>& v) {
  float peak = 0.0f;
  for (float x : v) peak = std::max(peak, std::fabs(x));
  for (std::size_t i = 0; i < v.size(); ++i)
    if (std::fabs(v[i]) >= 0.2f * peak) return i;
  return v.size();
}

TEST(ReverbNet, FreshPlateImpulseGivesADelayedStereoTail) {
  ReverbNet net = new_reverb_net(kFs);
  const Stereo y = run(net, 24000, NetRun{}, impulse);
  EXPECT_EQ(y.l[0], 0.0f);
  EXPECT_EQ(y.r[0], 0.0f);
  EXPECT_GT(rms(y.l, 1000, 24000), 1e-4);
  double diff = 0.0;
  for (std::size_t i = 0; i < y.l.size(); ++i) diff += std::fabs(y.l[i] - y.r[i]);
  EXPECT_GT(diff, 0.1) << "the right lines are 23 samples longer";
  EXPECT_STREQ(reverb_type_name(net.kind), "Plate");
}

TEST(ReverbNet, TypeNamesAndOutOfRangeKind) {
  const char* names[] = {"Plate",           "Hall",      "Room",     "Chamber", "Church",    "Forest", "Spring",
                         "Vintage Digital", "Gated 80s", "Ambience", "Arena",   "Tile Room", "Cave",   "Bloom",
                         "Vocal Booth",     "Dark Plate"};
  for (unsigned k = 0; k < kReverbKinds; ++k) EXPECT_STREQ(reverb_type_name(k), names[k]);
  ReverbNet net = new_reverb_net(kFs);
  set_reverb_type(net, 16u);
  EXPECT_EQ(net.kind, 15u);
  set_reverb_type(net, std::uint64_t{1} << 40);
  EXPECT_EQ(net.kind, 15u);
}

TEST(ReverbNet, SameTypeKeepsTheTailAnotherSilencesIt) {
  ReverbNet net = new_reverb_net(kFs);
  Noise noise;
  run(net, 4800, NetRun{}, [&](std::size_t) { return 0.5f * noise.next(); });
  const Stereo quiet = run(net, 4800, NetRun{}, [](std::size_t) { return 0.0f; });
  ASSERT_GT(rms(quiet.l, 4000, 4800), 1e-3);

  set_reverb_type(net, 0u);  // unchanged: the tail carries on
  const Stereo kept = run(net, 10, NetRun{}, [](std::size_t) { return 0.0f; });
  EXPECT_GT(std::fabs(kept.l[5]), 1e-4);

  set_reverb_type(net, 1u);  // Hall: the lines are cleared at once
  const Stereo cut = run(net, 200, NetRun{}, [](std::size_t) { return 0.0f; });
  EXPECT_LT(rms(cut.l, 0, 200), 1e-5);
  EXPECT_LT(rms(cut.r, 0, 200), 1e-5);
}

// A change of type must leave nothing of the old tail in any line, whether
// the new lines are longer or shorter, and a net re-voiced before it ever ran
// must start silent too.  Frozen without capture, the lines take no input
// and lose nothing, so any old sample left in them would ring on at full level.
TEST(ReverbNet, TypeChangeLeavesNoOldSampleInAnyLine) {
  struct Case {
    unsigned from, to;  // the new kinds have no early reflections
    bool ran;
  };
  const Case cases[] = {{1, 0, true}, {0, 1, true}, {2, 15, true}, {4, 7, true}, {4, 13, false}};
  for (const Case& c : cases) {
    ReverbNet net = new_reverb_net(kFs);
    set_reverb_type(net, c.from);
    Noise noise;
    if (c.ran) run(net, 9000, NetRun{}, [&](std::size_t) { return 0.5f * noise.next(); });
    set_reverb_type(net, c.to);
    NetRun held;
    held.frozen = true;
    const Stereo y = run(net, 9000, held, [](std::size_t) { return 0.0f; });
    // The tone low-pass keeps its state across the change and dies away first.
    EXPECT_LT(rms(y.l, 200, 9000) + rms(y.r, 200, 9000), 1e-6)
        << reverb_type_name(c.from) << " to " << reverb_type_name(c.to);
  }
}

struct OnsetCase {
  unsigned kind;
  float size, pre_ms;
  double expected_ms;  // pre-delay plus first early tap, or plus the shortest comb
};

TEST(ReverbNet, PreDelayAndEarlyTapTiming) {
  const double comb0_ms = std::trunc(1116.0 * kFs / 44100.0) / kFs * 1000.0;
  const OnsetCase cases[] = {
      {2, 0.0f, 0.0f, 11.0 * 0.6},                                                 // Room, first tap at size 0
      {5, 1.0f, 0.0f, 11.0 * 1.4},                                                 // Forest, first tap at size 1
      {10, 0.0f, 0.0f, 45.0 + 11.0 * 0.6},                                         // Arena adds 45 ms of pre-delay
      {10, 0.0f, 20.0f, 65.0 + 11.0 * 0.6}, {0, 0.5f, 1000.0f, 249.0 + comb0_ms},  // pre-delay limited to 0.249 s
  };
  for (const OnsetCase& c : cases) {
    ReverbNet net = new_reverb_net(kFs);
    set_reverb_type(net, c.kind);
    NetRun p;
    p.size = c.size;
    p.pre_ms = c.pre_ms;
    const Stereo y = run(net, 16000, p, impulse);
    const double at_ms = static_cast<double>(onset(y.l)) / kFs * 1000.0;
    EXPECT_NEAR(at_ms, c.expected_ms, 0.1) << reverb_type_name(c.kind) << " pre " << c.pre_ms;
  }
}

TEST(ReverbNet, LastEarlyTapFitsAtEveryRate) {
  for (float fs : {22050.0f, 44100.0f, 48000.0f, 96000.0f, 192000.0f}) {
    ReverbNet net = new_reverb_net(fs);
    EXPECT_GE(static_cast<double>(net.early.size()) - 4.0, 0.2492 * fs) << fs;
  }
}

TEST(ReverbNet, FreezeHoldsTheTailAndCaptureFeedsIt) {
  for (unsigned kind : {0u, 1u, 4u, 12u}) {
    ReverbNet net = new_reverb_net(kFs);
    set_reverb_type(net, kind);
    Noise noise;
    run(net, 9600, NetRun{}, [&](std::size_t) { return 0.5f * noise.next(); });
    NetRun frozen;
    frozen.frozen = true;
    // Without capture the input no longer reaches the tail: silence and noise
    // give the same held tail (the early part aside, so compare a plain type).
    const Stereo held = run(net, 96000, frozen, [](std::size_t) { return 0.0f; });
    const double early = rms(held.l, 4800, 14400), late = rms(held.l, 86400, 96000);
    EXPECT_GT(early, 1e-3) << kind;
    EXPECT_NEAR(20.0 * std::log10(late / early), 0.0, 1.5) << reverb_type_name(kind);

    net.capture = true;
    const Stereo fed = run(net, 48000, frozen, [&](std::size_t) { return 0.5f * noise.next(); });
    EXPECT_GT(rms(fed.l, 38400, 48000), 1.5 * late) << "capture keeps feeding the frozen tail";
  }
}

TEST(ReverbNet, GatedTypeHoldsThenFalls) {
  for (float size : {0.0f, 1.0f}) {
    ReverbNet net = new_reverb_net(kFs);
    set_reverb_type(net, static_cast<unsigned>(kKindGated));
    NetRun p;
    p.size = size;
    Noise noise;
    run(net, 9600, p, [&](std::size_t) { return 0.8f * noise.next(); });
    EXPECT_GT(net.gate_gain, 0.99f);
    // Silence: find where the envelope falls below the threshold.
    std::size_t below = 0;
    for (std::size_t i = 0; net.gate_env > 0.02f; ++i) {
      space_process(net, false, 0.0f, size, 0.5f, 0.0f, 0.0f, 0.0f);
      below = i;
    }
    const auto hold = static_cast<std::size_t>((0.12 + 0.45 * size) * kFs);
    run(net, hold - 20, p, [](std::size_t) { return 0.0f; });
    EXPECT_GT(net.gate_gain, 0.99f) << "held for 0.12 + 0.45 size seconds";
    run(net, 20 + 1500, p, [](std::size_t) { return 0.0f; });
    EXPECT_NEAR(net.gate_gain, std::pow(0.996f, 1500.0f), 0.01f);
    (void)below;
  }
}

TEST(ReverbNet, BloomSwellsInAndDecaysAfterQuiet) {
  ReverbNet net = new_reverb_net(kFs);
  set_reverb_type(net, static_cast<unsigned>(kKindBloom));
  NetRun p;
  p.size = 0.5f;
  const auto rise = static_cast<std::size_t>((0.4 + 0.8 * 0.5) * kFs);
  // A held note well above the 0.01 threshold after the input high-pass.
  run(net, rise, p, [](std::size_t i) { return 0.0f + (i % 96 < 48 ? 0.5f : -0.5f); });
  EXPECT_NEAR(net.swell, 1.0f - std::exp(-1.0f), 0.02f);
  // Silence: the input high-pass rings out first; count from the first quiet sample.
  while (net.bloom_quiet == 0) space_process(net, false, 0.0f, p.size, p.damp, 0.0f, 0.0f, 0.0f);
  const float top = net.swell;
  run(net, static_cast<std::size_t>(0.6 * kFs) - 1, p, [](std::size_t) { return 0.0f; });
  EXPECT_EQ(net.swell, top) << "no decay during the first 0.6 s of quiet";
  run(net, 10000, p, [](std::size_t) { return 0.0f; });
  EXPECT_NEAR(net.swell, top * std::pow(0.99997f, 10000.0f), 0.01f);
}

TEST(ReverbNet, SpringIgnoresShimmerAndReverse) {
  ReverbNet a = new_reverb_net(kFs), b = new_reverb_net(kFs);
  set_reverb_type(a, static_cast<unsigned>(kKindSpring));
  set_reverb_type(b, static_cast<unsigned>(kKindSpring));
  NetRun plain, extra;
  extra.shimmer = 1.0f;
  extra.reverse = 1.0f;
  Noise n1, n2;
  const Stereo ya = run(a, 12000, plain, [&](std::size_t) { return 0.3f * n1.next(); });
  const Stereo yb = run(b, 12000, extra, [&](std::size_t) { return 0.3f * n2.next(); });
  EXPECT_EQ(ya.l, yb.l);
  EXPECT_EQ(ya.r, yb.r);
  EXPECT_GT(rms(ya.l, 2000, 12000), 1e-3);
  double diff = 0.0;
  for (std::size_t i = 0; i < ya.l.size(); ++i) diff += std::fabs(ya.l[i] - ya.r[i]);
  EXPECT_GT(diff, 0.1) << "the two spring lengths make the image";
}

TEST(ReverbNet, ReverseIsSilentAtEachSegmentBoundary) {
  ReverbNet net = new_reverb_net(kFs);
  NetRun p;
  p.reverse = 1.0f;
  Noise noise;
  const auto seg = static_cast<std::size_t>(0.45 * kFs);
  const Stereo y = run(net, 3 * seg + 10, p, [&](std::size_t) { return 0.5f * noise.next(); });
  for (std::size_t k = 1; k <= 3; ++k) {
    EXPECT_EQ(y.l[k * seg], 0.0f) << k;
    EXPECT_EQ(y.r[k * seg], 0.0f) << k;
  }
  // A segment plays the material before its start backwards: from the second
  // segment on, its middle is loud.
  for (std::size_t k = 2; k <= 3; ++k) EXPECT_GT(rms(y.l, k * seg - seg / 2 - 100, k * seg - seg / 2 + 100), 1e-3) << k;
}

TEST(ReverbNet, ShimmerAddsAnOctaveAboveToTheTail) {
  // A low tone: with shimmer the tail gains energy an octave up.
  auto tail_hf = [](float shimmer) {
    ReverbNet net = new_reverb_net(kFs);
    NetRun p;
    p.shimmer = shimmer;
    p.damp = 0.0f;
    const Stereo y = run(net, 96000, p, [](std::size_t i) {
      return i < 48000 ? 0.5f * static_cast<float>(std::sin(2.0 * kPi * 300.0 * static_cast<double>(i) / kFs)) : 0.0f;
    });
    // Energy of the first difference: a crude high-frequency weight.
    double acc = 0.0, all = 0.0;
    for (std::size_t i = 48001; i < 96000; ++i) {
      const double d = y.l[i] - y.l[i - 1];
      acc += d * d;
      all += static_cast<double>(y.l[i]) * y.l[i];
    }
    return acc / std::max(all, 1e-30);
  };
  EXPECT_GT(tail_hf(1.0f), 1.2 * tail_hf(0.0f));
}

// A stretch whose kind and controls hold runs lean exactly where nothing but
// the combs, allpasses and tone act, and there gives what space_process gives,
// bit for bit, including a shimmer feedback held from an earlier stretch.
// The lean stretch goes in runs of many lengths, so that lines reach their
// ends inside, at the edges of and across its own chunks, and with pre-delays
// shorter than, about as long as and longer than such a run.
TEST(ReverbNet, LeanStretchMatchesTheFullStep) {
  struct Case {
    unsigned kind;
    float shimmer, reverse;
    bool lean;
    float pre_ms = 12.5f;
  };
  const Case cases[] = {
      {0, 0.0f, 0.0f, true},         {1, 0.0f, 0.0f, true},  {7, 0.0f, 0.0f, true},       {15, 0.0005f, 0.0f, true},
      {2, 0.0f, 0.0f, false},        {6, 0.0f, 0.0f, false}, {8, 0.0f, 0.0f, false},      {13, 0.0f, 0.0f, false},
      {0, 0.5f, 0.0f, false},        {0, 0.0f, 0.5f, false}, {0, 0.0f, 0.0f, true, 0.0f}, {1, 0.0f, 0.0f, true, 1.36f},
      {7, 0.0f, 0.0f, true, 249.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " shimmer " << c.shimmer << " reverse " << c.reverse
                                      << " pre-delay " << c.pre_ms);
    ReverbNet full = new_reverb_net(kFs), lean = new_reverb_net(kFs);
    Noise n;
    // Shimmer on first, so its feedback is held when it drops below the switch.
    for (ReverbNet* net : {&full, &lean}) {
      Noise warm;
      set_reverb_type(*net, std::uint64_t{c.kind});
      for (int i = 0; i < 3000; ++i) space_process(*net, false, 0.3f * warm.next(), 0.6f, 0.4f, 12.5f, 0.8f, 0.0f);
    }
    const NetControls k = net_controls(0.6f, 0.4f, c.pre_ms, c.shimmer, c.reverse);
    const NetStretch stretch = net_stretch(lean, k);
    EXPECT_EQ(stretch.lean, c.lean);
    if (!stretch.lean) continue;
    const std::size_t runs[] = {1, 3, 64, 65, 1, 200, 17, 513, 128, 2};
    std::vector<float> x(513), yl(513), yr(513);
    std::size_t i = 0;
    for (std::size_t r = 0; i < 9000; ++r) {
      const std::size_t len = runs[r % std::size(runs)];
      for (std::size_t j = 0; j < len; ++j) x[j] = (i + j) % 1000 == 7 ? NAN : 0.3f * n.next();
      space_process_lean(lean, x.data(), yl.data(), yr.data(), len, stretch);
      for (std::size_t j = 0; j < len; ++j, ++i) {
        const dsp::StereoPair a = space_process(full, false, x[j], k);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(a.l), std::bit_cast<std::uint32_t>(yl[j])) << i;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(a.r), std::bit_cast<std::uint32_t>(yr[j])) << i;
      }
    }
  }
}

TEST(ReverbNet, NonFiniteInputAndControlsStayFinite) {
  const float bad[] = {std::nanf(""), INFINITY, -INFINITY};
  for (unsigned kind = 0; kind < kReverbKinds; ++kind) {
    ReverbNet net = new_reverb_net(kFs);
    set_reverb_type(net, kind);
    Noise noise;
    for (std::size_t i = 0; i < 20000; ++i) {
      const float x = i % 97 == 0 ? bad[i % 3] : 0.5f * noise.next();
      const float ctl = i % 1000 == 0 ? bad[(i / 1000) % 3] : 0.5f;
      const dsp::StereoPair y = space_process(net, i > 15000, x, ctl, ctl, ctl, ctl, ctl);
      ASSERT_TRUE(std::isfinite(y.l) && std::isfinite(y.r)) << reverb_type_name(kind) << " at " << i;
    }
  }
}

// A finite but enormous sample (a damaged host buffer) must not overflow
// the lines: the tail stays finite and the network still sounds afterwards,
// through the full step and the lean stretch alike.
TEST(ReverbNet, HugeFiniteInputDoesNotSilenceTheNetwork) {
  const float huge[] = {3e38f, -3e38f, std::numeric_limits<float>::max(), 1e20f};
  for (unsigned kind = 0; kind < kReverbKinds; ++kind) {
    for (const bool lean : {false, true}) {
      ReverbNet net = new_reverb_net(kFs);
      set_reverb_type(net, kind);
      const NetControls k = net_controls(0.9f, 0.2f, 0.0f, 0.0f, 0.0f);
      const NetStretch stretch = net_stretch(net, k);
      if (lean && !stretch.lean) continue;
      SCOPED_TRACE(::testing::Message() << reverb_type_name(kind) << (lean ? " lean" : " full"));
      Noise noise;
      float tail = 0.0f;
      for (std::size_t i = 0; i < 30000; ++i) {
        const float x = i < 40 ? huge[i % 4] : (i > 24000 ? 0.3f * noise.next() : 0.0f);
        dsp::StereoPair y{};
        if (lean)
          space_process_lean(net, &x, &y.l, &y.r, 1, stretch);
        else
          y = space_process(net, i % 5000 < 100, x, k);
        ASSERT_TRUE(std::isfinite(y.l) && std::isfinite(y.r)) << "at " << i;
        if (i > 24000) tail = std::max(tail, std::fabs(y.l) + std::fabs(y.r));
      }
      EXPECT_GT(tail, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace kavo::sections::reverb
