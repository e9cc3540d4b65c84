// Capture of the sung take by the engine: when it records, where in the song,
// and which signal.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/engine/engine.h"
#include "tests/kavo/engine/engine_fixture.h"
#include "tests/support/signals.h"

namespace kavo::engine {
namespace {

using analysis::take_read_frame;
using testing::make_engine;
using testing::quiet_settings;

constexpr float kFs = 48000.0f;
constexpr std::size_t kBlock = 256;

// Capture requested, at the input.
Settings capturing() {
  Settings s = quiet_settings();
  s.capture_on = true;
  s.capture_at = analysis::kCaptureAtInput;
  return s;
}

// Runs `blocks` blocks of a constant pair from a song position.
void play(DspEngine& e, const Settings& s, analysis::SharedAnalysis* shared, double beat, std::size_t blocks,
          bool playing = true, double tempo = 120.0, float l = 0.5f, float r = 0.1f) {
  std::vector<float> left(kBlock), right(kBlock);
  for (std::size_t b = 0; b < blocks; ++b) {
    std::fill(left.begin(), left.end(), l);
    std::fill(right.begin(), right.end(), r);
    engine_process(e, left.data(), right.data(), kBlock, std::nullopt, tempo, beat, s, playing, shared);
    beat += static_cast<double>(kBlock) * tempo / 60.0 / kFs;
  }
}

TEST(TakeCapture, ArmedOnlyWhilePlayingWithCaptureOnAndASongPosition) {
  struct Case {
    const char* what;
    bool playing, capture_on, with_shared;
    double tempo, beat;
    bool stores;
  };
  const Case cases[] = {
      {"armed", true, true, true, 120.0, 0.0, true},
      {"transport stopped", false, true, true, 120.0, 0.0, false},
      {"capture off", true, false, true, 120.0, 0.0, false},
      {"tempo 0", true, true, true, 0.0, 0.0, false},
      {"negative song position", true, true, true, 120.0, -0.5, false},
      {"no shared record", true, true, false, 120.0, 0.0, false},
  };
  for (const Case& c : cases) {
    DspEngine e = make_engine(EngineMode::studio);
    const auto shared = analysis::new_shared_analysis();
    Settings s = capturing();
    s.capture_on = c.capture_on;
    play(e, s, c.with_shared ? shared.get() : nullptr, c.beat, 2, c.playing, c.tempo);
    EXPECT_EQ(shared->take_end.load() > 0, c.stores) << c.what;
    if (!c.stores) {
      EXPECT_EQ(shared->take_tempo.load(), 120.0f) << c.what;  // nothing of the take written
    }
  }
}

TEST(TakeCapture, ATakeFromBar10LiesAtItsSongPosition) {
  DspEngine e = make_engine(EngineMode::studio);
  const auto shared = analysis::new_shared_analysis();
  Settings s = capturing();
  s.input_db = 6.0f;  // the input is captured before anything touches it
  const double tempo = 100.0;
  play(e, s, shared.get(), 36.0, 4, true, tempo);  // bar 10 of 4/4
  const std::uint64_t at = 36 * 60 * 48000 / 100;
  EXPECT_EQ(shared->take_start.load(), at);
  EXPECT_EQ(shared->take_end.load(), at + 4 * kBlock);
  EXPECT_EQ(shared->take_rate.load(), kFs);
  EXPECT_EQ(shared->take_tempo.load(), 100.0f);
  EXPECT_EQ(shared->capture_point.load(), analysis::kCaptureAtInput);
  EXPECT_EQ(take_read_frame(*shared, at), std::make_pair(0.5f, 0.1f));
  EXPECT_EQ(take_read_frame(*shared, at + 4 * kBlock - 1), std::make_pair(0.5f, 0.1f));
  for (std::uint64_t q : {std::uint64_t{0}, at / 2, at - 1})
    EXPECT_EQ(take_read_frame(*shared, q), std::make_pair(0.0f, 0.0f));
}

TEST(TakeCapture, ListensAfterTheChosenSection) {
  // The main engine's chain works on the mono voice; after a section that
  // passes it through, the capture holds (L + R) / 2 in both channels.
  struct Case {
    std::uint8_t at;
    bool stores;
    std::pair<float, float> pair;
  };
  const Case cases[] = {
      {analysis::kCaptureAtInput, true, {0.5f, 0.1f}},
      {dsp::kSecCleanup, true, {0.3f, 0.3f}},
      {dsp::kSecEq, true, {0.3f, 0.3f}},
      {dsp::kSecNone, false, {0.0f, 0.0f}},  // no such section in the chain
  };
  for (const Case& c : cases) {
    DspEngine e = make_engine(EngineMode::studio);
    const auto shared = analysis::new_shared_analysis();
    Settings s = capturing();
    s.capture_at = c.at;
    play(e, s, shared.get(), 0.0, 2);
    EXPECT_EQ(shared->take_end.load() > 0, c.stores) << int{c.at};
    EXPECT_EQ(shared->capture_point.load(), c.at);
    const auto got = take_read_frame(*shared, kBlock + 7);
    EXPECT_NEAR(got.first, c.pair.first, 1e-6f) << int{c.at};
    EXPECT_NEAR(got.second, c.pair.second, 1e-6f) << int{c.at};
  }
}

TEST(TakeCapture, NothingIsStoredPastTheLastStorablePosition) {
  DspEngine e = make_engine(EngineMode::studio);
  const auto shared = analysis::new_shared_analysis();
  Settings s = capturing();
  // The block starts 100 samples before the end of the storable range.
  const double beat = static_cast<double>(analysis::kTakeLastPosition - 99) / 24000.0;
  play(e, s, shared.get(), beat, 1);
  EXPECT_EQ(shared->take_start.load(), analysis::kTakeLastPosition - 99);
  EXPECT_EQ(shared->take_end.load(), analysis::kTakeLastPosition + 1);
  EXPECT_EQ(take_read_frame(*shared, analysis::kTakeLastPosition).first, 0.5f);
  EXPECT_EQ(take_read_frame(*shared, analysis::kTakeLastPosition + 1).first, 0.0f);
}

TEST(TakeCapture, TheTunerWritesTheSungPitchAtItsFrames) {
  DspEngine e = make_engine(EngineMode::studio);
  const auto shared = analysis::new_shared_analysis();
  Settings s = capturing();
  const std::vector<float> voice = ct_test::sine(220.0, 0.3f, 48000, kFs);  // A3, note 57
  std::vector<float> l = voice, r = voice;
  double beat = 8.0;  // from frame 128 on
  for (std::size_t off = 0; off + kBlock <= voice.size(); off += kBlock) {
    engine_process(e, l.data() + off, r.data() + off, kBlock, std::nullopt, 120.0, beat, s, true, shared.get());
    beat += static_cast<double>(kBlock) * 2.0 / kFs;
  }
  int sung = 0;
  // Frames are song positions of the tuner's output, a little behind its input.
  for (std::size_t f = 0; f < 126; ++f) EXPECT_EQ(shared->take_pitch[f].load(), 0.0f) << f;
  for (std::size_t f = 140; f < 160; ++f) {
    const float p = shared->take_pitch[f].load();
    if (p != 0.0f) {
      EXPECT_NEAR(p, 57.0f, 0.1f) << f;
      ++sung;
    }
  }
  EXPECT_GT(sung, 15);

  // With capture off the track stays as it was.
  const auto quiet = analysis::new_shared_analysis();
  s.capture_on = false;
  DspEngine e2 = make_engine(EngineMode::studio);
  l = voice;
  r = voice;
  engine_process(e2, l.data(), r.data(), 2048, std::nullopt, 120.0, 8.0, s, true, quiet.get());
  for (std::size_t f = 0; f < 200; ++f) EXPECT_EQ(quiet->take_pitch[f].load(), 0.0f);
}

}  // namespace
}  // namespace kavo::engine
