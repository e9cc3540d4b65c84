// The TUNE tracker hands its pitch estimates to the voice analyzer while the
// editor listens to the main input, and only then.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine_fixture.h"

namespace kavo::engine {
namespace {

// A steady sung vowel: a fundamental with harmonics falling as 1/h^2.
testing::Stereo vowel(double hz, std::size_t n, float fs) {
  testing::Stereo x{std::vector<float>(n), std::vector<float>(n)};
  for (std::size_t i = 0; i < n; ++i) {
    double v = 0.0;
    for (int h = 1; h <= 6; ++h) v += std::sin(2.0 * M_PI * hz * h * static_cast<double>(i) / fs) / (h * h);
    x.l[i] = x.r[i] = static_cast<float>(0.3 * v);
  }
  return x;
}

TEST(EngineAnalysisFeed, MainInputGetsTheTrackersPitch) {
  constexpr std::size_t kPitchSlot = 35, kSungSlot = 38, kChromaSlot = 40, kActiveSlot = 32;
  for (const analysis::AnalysisTap tap : {analysis::AnalysisTap::main_input, analysis::AnalysisTap::output}) {
    DspEngine e = testing::make_engine(EngineMode::studio);
    const Settings s = testing::quiet_settings();
    auto shared = analysis::new_shared_analysis();
    analysis::set_analysis_tap(*shared, tap);
    // 221.6 Hz is MIDI note 57.125: the quarter-semitone bin of 220 Hz.
    testing::Stereo x = vowel(221.6, 3 * 48000, 48000.0f);
    for (std::size_t off = 0; off < x.l.size(); off += 512)
      engine_process(e, x.l.data() + off, x.r.data() + off, std::min<std::size_t>(512, x.l.size() - off), std::nullopt,
                     120.0, 0.0, s, false, shared.get());

    ASSERT_GE(shared->analysis_count.load(), 11u);
    const auto value = [&](std::size_t slot) { return shared->values[slot].load(); };
    EXPECT_GT(value(kActiveSlot), 2.5f);
    float chroma = 0.0f;
    for (std::size_t k = 0; k < 12; ++k) chroma += value(kChromaSlot + k);
    if (tap == analysis::AnalysisTap::main_input) {
      EXPECT_FLOAT_EQ(value(kPitchSlot), 220.0f);
      EXPECT_GT(value(kSungSlot), 0.9f);
      EXPECT_GT(chroma, 100.0f);                  // an estimate every 4 ms
      EXPECT_EQ(value(kChromaSlot + 9), chroma);  // all of it on A
    } else {
      for (std::size_t slot = kPitchSlot; slot <= kSungSlot; ++slot) EXPECT_EQ(value(slot), 0.0f) << slot;
      EXPECT_EQ(chroma, 0.0f);
    }
  }
}

}  // namespace
}  // namespace kavo::engine
