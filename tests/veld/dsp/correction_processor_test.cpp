/*
 * Drives the correction processor with generated audio and checks output, gain, filter state and
 * published values, often for exact float equality. Input comes from a repeatable noise generator
 * or a sine sweep, and a runner cuts it into blocks that process() overwrites in place. A
 * processor designing on the audio thread has its filters in from the first block. One using the
 * worker must process once to ask for a design, wait, then process again to swap it in.
 */
#include "veld/dsp/correction_processor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace veld {
namespace {

using Buffer = std::vector<std::vector<float>>;

constexpr float kRate = 48000.0f;

// Fields not set here keep their defaults, so a test that needs the correction off or a tilt
// changes the returned copy.
CorrectionSettings with_model(std::int64_t headphones, float output_db = 0.0f) {
  CorrectionSettings s;
  s.headphones = headphones;
  s.output_db = output_db;
  return s;
}

// Repeatable noise between about -0.8 and 0.8. One generator state runs on through the channels,
// so they differ from each other, while the first channel depends only on the seed and not on how
// many channels follow.
Buffer noise(std::uint32_t channels, std::uint32_t frames, unsigned seed = 1) {
  Buffer b(channels, std::vector<float>(frames));
  std::uint32_t x = seed;
  for (auto& ch : b)
    for (float& v : ch) {
      // The multiplication wraps modulo 2^32, which is well defined for unsigned values. The low
      // bits of such a generator repeat quickly, so the next line drops eight of them; the
      // remaining 24 fit a float exactly.
      x = x * 1664525u + 1013904223u;
      v = static_cast<float>(x >> 8) / static_cast<float>(1u << 24) * 1.6f - 0.8f;
    }
  return b;
}

// Runs a buffer through the processor in blocks of the given size.
void run(CorrectionProcessor& p, Buffer& b, std::uint32_t block, const CorrectionSettings& s, bool playing = false) {
  // Needs at least one channel, and the same length in all of them, because the first one sets the
  // frame count for the rest.
  const auto frames = static_cast<std::uint32_t>(b.front().size());
  for (std::uint32_t at = 0; at < frames; at += block) {
    // The last block may be short: 6000 frames in blocks of 32 give 187 full blocks and one of 16.
    const std::uint32_t n = std::min(block, frames - at);
    std::vector<float*> ptrs;
    for (auto& ch : b) ptrs.push_back(ch.data() + at);
    p.process(ptrs.data(), static_cast<std::uint32_t>(ptrs.size()), n, s, playing);
  }
}

// Designs filters within process() itself, so a test can check the corrected sound right after the
// first block without waiting for a worker.
struct InlineProcessor : CorrectionProcessor {
  explicit InlineProcessor(float rate = kRate) {
    set_design_thread(DesignThread::audio);
    prepare(rate);
  }
};

TEST(CorrectionGain, OutputPlusPreampInDecibels) {
  // The decibels are added before conversion: 6 - 4.5 = 1.5 dB, a factor of about 1.189. With the
  // first argument false the preamp is ignored and 6 dB gives about 1.995.
  EXPECT_EQ(correction_target_gain(true, 6.0f, -4.5f), std::pow(10.0f, 1.5f / 20.0f));
  EXPECT_EQ(correction_target_gain(false, 6.0f, -4.5f), std::pow(10.0f, 6.0f / 20.0f));
  EXPECT_EQ(correction_target_gain(true, 0.0f, 0.0f), 1.0f);
}

TEST(CorrectionSettingsFrom, HostValuesAreSanitised) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CorrectionSettings bad = correction_settings_from(nan, nan, nan, nan, nan);
  EXPECT_TRUE(bad.on);
  EXPECT_EQ(bad.headphones, 0);
  EXPECT_EQ(bad.amount_percent, 100.0f);
  EXPECT_EQ(bad.tilt, 0.0f);
  EXPECT_EQ(bad.output_db, 0.0f);
  // 505.6 rounds to row 506, 250 is clamped to 100 percent and -9 to a tilt of -1.5, while 3.5 dB
  // is in range and passes through.
  const CorrectionSettings s = correction_settings_from(0.0, 505.6, 250.0, -9.0, 3.5);
  EXPECT_FALSE(s.on);
  EXPECT_EQ(s.headphones, 506);
  EXPECT_EQ(s.amount_percent, 100.0f);
  EXPECT_EQ(s.tilt, -1.5f);
  EXPECT_EQ(s.output_db, 3.5f);
}

// Headphones without a row and Correction Off leave the audio untouched but
// for the Output level.
TEST(CorrectionProcessor, PassesAudioWhenNothingIsCorrected) {
  struct Case {
    std::int64_t headphones;
    bool on;
  };
  // No choice, the first value past the last row, the parameter's maximum, and a real row with the
  // correction off.
  for (const Case c : {Case{0, true}, Case{646, true}, Case{4095, true}, Case{506, false}}) {
    for (float output_db : {0.0f, -7.5f}) {
      InlineProcessor p;
      CorrectionSettings s = with_model(c.headphones, output_db);
      s.on = c.on;
      const Buffer in = noise(2, 3000);
      Buffer out = in;
      run(p, out, 1000, s);
      const float gain = std::pow(10.0f, output_db / 20.0f);
      for (std::size_t ch = 0; ch < 2; ++ch)
        for (std::size_t i = 1000; i < in[ch].size(); ++i)  // after the first block's ramp
          ASSERT_EQ(out[ch][i], in[ch][i] * gain) << c.headphones << " " << c.on << " @" << i;
      // At 0 dB the ramp runs from 1 to 1, so even the first block must come out bit for bit.
      if (output_db == 0.0f) { EXPECT_EQ(out, in); }
    }
  }
}

TEST(CorrectionProcessor, GainRampsLinearlyOverOneBlock) {
  InlineProcessor p;
  Buffer b{std::vector<float>(4, 1.0f)};
  run(p, b, 4, with_model(0, 6.0f));
  const float target = std::pow(10.0f, 6.0f / 20.0f);
  // For 6 dB the step is (1.9953 - 1) / 4, about 0.2488. The gain moves before each
  // multiplication, so the first sample is already at 1.2488 and the fourth reaches the target.
  const float step = (target - 1.0f) / 4.0f;
  float g = 1.0f;
  for (float v : b[0]) {
    g += step;
    EXPECT_EQ(v, g);
  }
  // Exact equality: the stored gain has to end on the target itself, not on a sum that carries the
  // rounding of the added steps.
  EXPECT_EQ(p.current_gain(), target);

  // An empty block jumps straight to the new target.
  p.process(nullptr, 0, 0, with_model(0, -6.0f), false);
  EXPECT_EQ(p.current_gain(), std::pow(10.0f, -6.0f / 20.0f));
}

TEST(CorrectionProcessor, SwitchingOffRampsBackFromTheHeadroom) {
  InlineProcessor p;
  Buffer b = noise(2, 512);
  run(p, b, 512, with_model(506));
  const float with_preamp = p.current_gain();
  EXPECT_FLOAT_EQ(with_preamp, std::pow(10.0f, p.design().preamp / 20.0f));
  EXPECT_LT(with_preamp, 1.0f);

  CorrectionSettings off = with_model(506);
  off.on = false;
  // With an input of ones the output is the gain itself, so each step of the ramp can be read
  // directly.
  Buffer ones{std::vector<float>(8, 1.0f), std::vector<float>(8, 1.0f)};
  run(p, ones, 8, off);
  // Sections are out at once; only the gain moves.
  const float step = (1.0f - with_preamp) / 8.0f;
  EXPECT_EQ(ones[0][0], with_preamp + step);
  EXPECT_FLOAT_EQ(ones[1][7], 1.0f);
  EXPECT_EQ(p.current_gain(), 1.0f);
}

TEST(CorrectionProcessor, PublishesPreampAndTransport) {
  InlineProcessor p;
  // Taken before any audio runs, so the later loads also show that process() keeps writing to the
  // same cells.
  const auto published = p.published();
  Buffer b = noise(2, 64);
  run(p, b, 64, with_model(506), true);
  EXPECT_EQ(published->preamp_db.load(), p.design().preamp);
  EXPECT_LT(published->preamp_db.load(), 0.0f);
  EXPECT_TRUE(published->playing.load());
  run(p, b, 64, with_model(0), false);
  EXPECT_EQ(published->preamp_db.load(), 0.0f);
  EXPECT_FALSE(published->playing.load());
}

// A full-scale sine sweep through each telling row must not come out louder
// than it went in, beyond the small overshoot between the preamp's scan points
// and the ringing of the narrow low bands as the sweep passes them.
TEST(CorrectionProcessor, FullScaleSweepStaysAtTheInputLevel) {
  const std::uint32_t frames = 16 * static_cast<std::uint32_t>(kRate);
  Buffer sweep(1, std::vector<float>(frames));
  const double f0 = 20.0, f1 = 20000.0, seconds = frames / static_cast<double>(kRate);
  const double k = std::log(f1 / f0);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double t = i / static_cast<double>(kRate);
    // The phase is the integral of a frequency that grows exponentially from 20 Hz to 20 kHz;
    // halfway, at 8 s, it is about 632 Hz. It climbs to roughly 290,000 radians, where
    // neighbouring floats are 0.03 apart, so it stays in double until after the sine.
    const double phase = 2.0 * std::numbers::pi * f0 * seconds / k * (std::exp(t / seconds * k) - 1.0);
    sweep[0][i] = static_cast<float>(std::sin(phase));
  }
  float worst_db = -100.0f;
  for (std::int64_t row : {1, 10, 96, 506, 540}) {
    InlineProcessor p;
    Buffer out = sweep;
    run(p, out, 512, with_model(row));
    float peak = 0.0f;
    // Skips the first 0.1 s, which holds the gain ramp of the first 512-frame block and the
    // filters' start-up.
    for (std::size_t i = 4800; i < frames; ++i) peak = std::max(peak, std::fabs(out[0][i]));
    const float peak_db = 20.0f * std::log10(peak);
    worst_db = std::max(worst_db, peak_db);
    EXPECT_LE(peak_db, 0.5f) << "row " << row;
    EXPECT_GT(peak_db, -1.0f) << "row " << row;  // the correction is heard, not just attenuated
  }
  RecordProperty("worst_sweep_peak_db", std::to_string(worst_db));
  std::printf("worst sweep peak over input: %.3f dB\n", static_cast<double>(worst_db));
}

TEST(CorrectionProcessor, NonFiniteSamplesBecomeSilenceWithoutKillingTheChannel) {
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    InlineProcessor p;
    InlineProcessor reference;
    Buffer b = noise(2, 4096);
    Buffer ref = b;
    // Sample 1500 is the 221st of the block starting at 1280, so the filters must be cleared and
    // restarted in the middle of a block.
    const std::size_t at = 1500;
    b[0][at] = bad;
    // The reference hears silence up to and including that sample: its
    // filters then restart from a clean state, as the cleared ones must.
    std::fill(ref[0].begin(), ref[0].begin() + at + 1, 0.0f);
    Buffer untouched = b;
    run(p, b, 256, with_model(506));
    run(reference, ref, 256, with_model(506));
    EXPECT_EQ(b[0][at], 0.0f);
    for (std::size_t i = at + 1; i < b[0].size(); ++i) ASSERT_EQ(b[0][i], ref[0][i]) << i;
    // Guards against a channel that has simply gone silent.
    EXPECT_NE(b[0].back(), 0.0f);
    // The other channel never noticed.
    InlineProcessor other;
    run(other, untouched, 256, with_model(506));
    EXPECT_EQ(b[1], untouched[1]);
  }
}

TEST(CorrectionProcessor, MonoUsesTheFirstBankOnly) {
  InlineProcessor p;
  Buffer b = noise(1, 1024);
  run(p, b, 128, with_model(540));
  bool first_moved = false;
  for (int i = 0; i < p.design().band_count; ++i) {
    const auto u = static_cast<std::size_t>(i);
    first_moved = first_moved || p.design().bank0[u].z1 != 0.0f;
    // Mono audio must leave the second channel's filter memory at zero.
    EXPECT_EQ(p.design().bank1[u].z1, 0.0f);
    EXPECT_EQ(p.design().bank1[u].z2, 0.0f);
  }
  EXPECT_TRUE(first_moved);

  // The left channel of a stereo run sounds exactly like the mono run.
  InlineProcessor stereo;
  Buffer pair = noise(2, 1024);
  pair[0] = noise(1, 1024)[0];
  run(stereo, pair, 128, with_model(540));
  EXPECT_EQ(pair[0], b[0]);
}

TEST(CorrectionProcessor, BlockSizeOnlyShapesTheFirstRamp) {
  const Buffer in = noise(2, 6000, 7);
  Buffer small = in, large = in;
  InlineProcessor a, b;
  // The gain ramp lasts 32 samples in one run and 1000 in the other. Exact equality from sample
  // 1000 on needs the gain to come after the filters: ramping their input would leave different
  // histories in them.
  run(a, small, 32, with_model(96, 2.0f));
  run(b, large, 1000, with_model(96, 2.0f));
  for (std::size_t ch = 0; ch < 2; ++ch)
    for (std::size_t i = 1000; i < in[ch].size(); ++i) ASSERT_EQ(small[ch][i], large[ch][i]) << i;
}

TEST(CorrectionProcessor, ReinitialisingRedesignsForTheNewRateFromSilence) {
  InlineProcessor p;
  Buffer b = noise(2, 512);
  run(p, b, 512, with_model(506));
  EXPECT_EQ(p.design().band_count, 60);
  p.prepare(44100.0);
  // prepare() drops the design and its filter memory at once; the next processed block builds the
  // one for the new rate.
  EXPECT_EQ(p.design().band_count, 0);
  EXPECT_EQ(p.design().bank0[0].z1, 0.0f);
  Buffer silence{std::vector<float>(64), std::vector<float>(64)};
  run(p, silence, 64, with_model(506));
  EXPECT_EQ(p.design().band_count, 59);
  EXPECT_EQ(p.design().sample_rate, 44100.0f);
}

TEST(CorrectionProcessor, PrepareWithSettingsPlaysCorrectedFromTheFirstBlock) {
  CorrectionProcessor p;
  const CorrectionSettings s = with_model(506);
  // Passing settings makes prepare() finish the design before it returns, even though this
  // processor was not switched to audio-thread design.
  p.prepare(kRate, &s);
  EXPECT_EQ(p.design().band_count, 60);
  EXPECT_LT(p.published()->preamp_db.load(), 0.0f);
}

// Designs made on the worker sound exactly like inline ones once they are in,
// and the audio thread keeps the previous design until then.
TEST(CorrectionProcessor, WorkerDesignsMatchInlineDesigns) {
  for (const CorrectionSettings s : {with_model(506), with_model(10), with_model(10, 1.0f)}) {
    CorrectionSettings tilted = s;
    for (float tilt : {0.0f, 0.7f}) {
      tilted.tilt = tilt;
      CorrectionProcessor worker;
      worker.prepare(kRate);
      ASSERT_EQ(worker.design_thread(), DesignThread::worker);
      InlineProcessor inline_p;
      // Silence keeps the filter memory at zero while the designs arrive and the gains settle, so
      // both processors enter the noise in the same state.
      Buffer warm{std::vector<float>(64), std::vector<float>(64)};
      run(worker, warm, 64, tilted);
      ASSERT_TRUE(worker.wait_for_designs(std::chrono::seconds(10)));
      run(worker, warm, 64, tilted);  // swaps the design in, ramps the gain
      run(inline_p, warm, 64, tilted);
      run(inline_p, warm, 64, tilted);
      EXPECT_EQ(worker.design().band_gains, inline_p.design().band_gains);
      EXPECT_EQ(worker.design().preamp, inline_p.design().preamp);
      EXPECT_EQ(worker.published()->preamp_db.load(), inline_p.design().preamp);

      Buffer x = noise(2, 2048, 3), y = x;
      run(worker, x, 256, tilted);
      run(inline_p, y, 256, tilted);
      EXPECT_EQ(x, y);
    }
  }
}

TEST(CorrectionProcessor, WorkerResultsFromBeforeAReprepareAreDropped) {
  CorrectionProcessor p;
  p.prepare(kRate);
  Buffer b{std::vector<float>(64), std::vector<float>(64)};
  run(p, b, 64, with_model(506));
  ASSERT_TRUE(p.wait_for_designs(std::chrono::seconds(10)));
  p.prepare(32000.0);  // the finished 48 kHz design is never swapped in
  run(p, b, 64, with_model(506));
  // The first block after the new prepare() asks for a design but still plays without one; a count
  // of 60 here would be the stale 48 kHz result.
  EXPECT_EQ(p.design().band_count, 0);
  ASSERT_TRUE(p.wait_for_designs(std::chrono::seconds(10)));
  run(p, b, 64, with_model(506));
  EXPECT_EQ(p.design().band_count, 56);
  EXPECT_EQ(p.design().sample_rate, 32000.0f);
}

}  // namespace
}  // namespace veld
