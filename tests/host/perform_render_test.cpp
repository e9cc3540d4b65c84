// The auto-throw and the perform pads heard through the built CT KAVO
// bundle: a sung phrase's last word thrown into the echo, left first and
// then right, the OCT DOWN pad held over a sine and let go, and the THROW pad
// pressed for a moment.
#include <cmath>
#include <string>
#include <vector>

#include "kavo_render.h"

namespace {

using kavo_test::kRenderRate;

clihost::Audio phrase_then_silence(double hz, double sing, double total) {
  clihost::Audio a;
  a.rate = kRenderRate;
  a.channels.assign(2, {});
  const int n = static_cast<int>(total * kRenderRate);
  const int sung = static_cast<int>(sing * kRenderRate);
  for (int i = 0; i < n; ++i) {
    const float x =
        i < sung ? static_cast<float>(0.25 * std::sin(2.0 * 3.141592653589793 * hz * i / kRenderRate)) : 0.0f;
    a.channels[0].push_back(x);
    a.channels[1].push_back(x);
  }
  return a;
}

// RMS of a - b over [from, to) seconds.
double diff_rms(const std::vector<float>& a, const std::vector<float>& b, double from, double to) {
  const auto i0 = static_cast<std::size_t>(from * kRenderRate), i1 = static_cast<std::size_t>(to * kRenderRate);
  double acc = 0.0;
  for (std::size_t i = i0; i < i1 && i < a.size() && i < b.size(); ++i) {
    const double d = static_cast<double>(a[i]) - b[i];
    acc += d * d;
  }
  return std::sqrt(acc / static_cast<double>(i1 - i0));
}

class PerformRender : public kavo_test::KavoRender {};

// A one-second phrase at 120 BPM with the DELAY time "1/4" (0.5 s): the last
// word comes back 0.5 s after it was sung on the left only, then 0.5 s later
// on the right.
TEST_F(PerformRender, AutoThrowEchoesTheLastWordLeftThenRight) {
  const auto in = write(phrase_then_silence(440.0, 1.0, 3.0), "phrase.wav");
  const std::vector<std::string> common = {"athrowlv=1", "tmpown=1", "tmpbpm=text:120.0", "dlydiv=14"};
  std::vector<std::string> off = common, echo = common;
  off.emplace_back("athrow=0");
  echo.emplace_back("athrow=1");
  const auto dry = render(in, off, "off.wav");
  const auto thrown = render(in, echo, "echo.wav");
  ASSERT_EQ(thrown.frames(), dry.frames());
  ASSERT_EQ(thrown.channels.size(), 2u);
  const auto& dl = dry.channels[0];
  const auto& dr = dry.channels[1];
  const auto& tl = thrown.channels[0];
  const auto& tr = thrown.channels[1];
  // Nothing changes while the phrase is sung.
  EXPECT_LT(diff_rms(tl, dl, 0.0, 1.0), 1e-4);
  EXPECT_LT(diff_rms(tr, dr, 0.0, 1.0), 1e-4);
  // The word's repeat, half a second after the phrase's last 0.3 s.
  EXPECT_GT(diff_rms(tl, dl, 1.25, 1.45), 0.03);
  EXPECT_LT(diff_rms(tr, dr, 1.25, 1.45), 0.002);
  // The echo line's first repeat, on the right, a period later.
  EXPECT_GT(diff_rms(tr, dr, 1.75, 1.95), 0.01);
}

// The strongest frequency (1 Hz steps from lo to hi) of v[from, to) under a
// Hann window.
double peak_frequency(const std::vector<float>& v, std::size_t from, std::size_t to, int lo, int hi) {
  const double pi = 3.141592653589793;
  const std::size_t n = to - from;
  int best = lo;
  double best_power = -1.0;
  for (int hz = lo; hz <= hi; ++hz) {
    double re = 0.0, im = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(i) / static_cast<double>(n));
      const double ph = 2.0 * pi * hz * static_cast<double>(i) / kRenderRate;
      re += w * v[from + i] * std::cos(ph);
      im += w * v[from + i] * std::sin(ph);
    }
    if (re * re + im * im > best_power) {
      best_power = re * re + im * im;
      best = hz;
    }
  }
  return best;
}

// 2 kHz in, 1 kHz out: whole cycles fit both shifter windows (45 and 52 ms),
// so the heads meet in phase and the octave is a clean line.
TEST_F(PerformRender, OctDownPadPlaysAnOctaveLower) {
  const auto in = write(phrase_then_silence(2000.0, 1.5, 1.5), "sine.wav");
  const auto held = render(in, {"pad7=1"}, "octdown.wav");
  ASSERT_EQ(held.channels.size(), 2u);
  const auto from = static_cast<std::size_t>(0.5 * kRenderRate), to = static_cast<std::size_t>(0.75 * kRenderRate);
  for (std::size_t c = 0; c < 2; ++c)
    EXPECT_NEAR(peak_frequency(held.channels[c], from, to, 600, 2500), 1000.0, 2.0) << "channel " << c;
}

// Let go at 0.8 s, the pad's octave fades out and the sine comes back as it went in.
TEST_F(PerformRender, OctDownPadLetGoReturnsToTheInput) {
  const auto in = write(phrase_then_silence(2000.0, 1.5, 1.5), "sine.wav");
  const auto released = render(in, {"pad7=1"}, "released.wav", "--set-at pad7=0@0.8");
  ASSERT_EQ(released.channels.size(), 2u);
  const auto at = [](double s) { return static_cast<std::size_t>(s * kRenderRate); };
  for (std::size_t c = 0; c < 2; ++c) {
    EXPECT_NEAR(peak_frequency(released.channels[c], at(0.5), at(0.75), 600, 2500), 1000.0, 2.0) << "channel " << c;
    EXPECT_NEAR(peak_frequency(released.channels[c], at(0.85), at(1.1), 600, 2500), 2000.0, 2.0) << "channel " << c;
  }
}

// THROW held for the phrase's last 0.2 s only: its echo keeps repeating after the pad is
// let go, into the silence after the phrase.
TEST_F(PerformRender, ThrowPadEchoRingsOnAfterRelease) {
  const auto in = write(phrase_then_silence(440.0, 1.0, 3.0), "phrase.wav");
  const std::vector<std::string> common = {"tmpown=1", "tmpbpm=text:120.0"};
  const auto dry = render(in, common, "dry.wav");
  const auto burst = render(in, common, "burst.wav", "--set-at pad1=1@0.8 --set-at pad1=0@1.0");
  ASSERT_EQ(burst.frames(), dry.frames());
  for (std::size_t c = 0; c < 2; ++c) {
    EXPECT_LT(diff_rms(burst.channels[c], dry.channels[c], 0.0, 0.75), 1e-4) << "channel " << c;
    // Long after the pad was let go and the singing stopped, the echo still sounds.
    EXPECT_GT(diff_rms(burst.channels[c], dry.channels[c], 1.5, 2.5), 0.003) << "channel " << c;
  }
}

}  // namespace
