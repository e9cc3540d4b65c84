// The mic modeller heard through the built CT KAVO bundle, driven by clap-host: switched on
// with flat picks or at amount 0 it leaves the sound bit for bit as it was, and a
// "Ribbon-style" target gives sines the gains of its correction curve.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "kavo/sections/mic/correction.h"
#include "tests/host/kavo_render.h"
#include "tools/clap-host/wav.h"

namespace fs = std::filesystem;
namespace km = kavo::sections::mic;

namespace {

constexpr int kRate = kavo_test::kRenderRate;
constexpr int kSegment = kRate * 3 / 2;  // one tone: 1.5 s

class MicRender : public kavo_test::KavoRender {};

// Sines 20 dB below full scale, one per grid point from 25 Hz to 16 kHz.
clihost::Audio tones() {
  clihost::Audio a;
  a.rate = kRate;
  a.channels.assign(2, {});
  for (std::size_t g = 1; g <= 29; ++g) {
    const double w = 2.0 * 3.141592653589793 * km::kGridHz[g] / kRate;
    for (int i = 0; i < kSegment; ++i) {
      const float x = static_cast<float>(0.1 * std::sin(w * i));
      a.channels[0].push_back(x);
      a.channels[1].push_back(x);
    }
  }
  return a;
}

double rms(const std::vector<float>& x, std::size_t from, std::size_t n) {
  double s = 0.0;
  for (std::size_t i = from; i < from + n && i < x.size(); ++i) s += static_cast<double>(x[i]) * x[i];
  return std::sqrt(s / static_cast<double>(n));
}

TEST_F(MicRender, FlatPicksAndAmountZeroChangeNothing) {
  const auto in = write(tones(), "tones.wav");
  const auto off = render(in, {"micon=0"}, "off.wav");
  ASSERT_FALSE(off.channels.empty());
  const auto flat = render(in, {"micon=1", "micfrom=0", "micto=0", "micdist=0"}, "flat.wav");
  const auto zero = render(in, {"micon=1", "micfrom=3", "micto=9", "micdist=0.5", "micamt=0"}, "zero.wav");
  EXPECT_EQ(flat.channels, off.channels);
  EXPECT_EQ(zero.channels, off.channels);
}

TEST_F(MicRender, RibbonTargetFollowsTheCorrectionCurve) {
  const auto in = write(tones(), "tones.wav");
  const auto off = render(in, {"micon=0"}, "off.wav");
  const auto on = render(in, {"micon=1", "micto=9", "micamt=1"}, "on.wav");
  ASSERT_EQ(on.frames(), off.frames());
  const auto target = km::correction_curve({}, {9, 0, 0}, 0.0f);
  double worst = 0.0;
  for (std::size_t g = 1; g <= 29; ++g) {
    // The last half second of each tone, well clear of the switch between tones.
    const std::size_t from = (g - 1) * kSegment + kRate * 3 / 4;
    const double gain = 20.0 * std::log10(rms(on.channels[0], from, kRate / 2) / rms(off.channels[0], from, kRate / 2));
    worst = std::max(worst, std::fabs(gain - target.db[g]));
    EXPECT_NEAR(gain, target.db[g], 0.5) << km::kGridHz[g] << " Hz";
  }
  std::cout << fmt::format("worst deviation from the correction curve: {:.3f} dB\n", worst);
}

}  // namespace
