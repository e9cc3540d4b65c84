// The gain RESTORE reports to the editor at the end of each block: what it took out of the
// voice, and 1 whenever it did not run or had nothing to work on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kavo/analysis/publication.h"
#include "kavo/analysis/shared_analysis.h"
#include "tests/kavo/engine/engine_fixture.h"
#include "tests/kavo/sections/restore/fixture.h"

namespace kavo::engine {
namespace {

// The in and out columns are sums of squares over n samples, so the gain is the square root of
// their ratio: 100 / 400 gives 0.5. An RMS of 1e-6 is a mean square of 1e-12, hence the 1e-12 *
// 512 rows on either side of the limit. Scaling by 512, a power of two, loses no precision, so the
// row at the limit really sits on it.
TEST(RestoreGain, BlockGainIsTheRatioOfRmsAndOneWithoutInput) {
  const struct {
    const char* name;
    double in, out;
    std::size_t n;
    float gain;
  } cases[] = {
      {"half the level", 400.0, 100.0, 100, 0.5f},
      {"unchanged", 3.0, 3.0, 64, 1.0f},
      {"everything removed", 3.0, 0.0, 64, 0.0f},
      {"nothing ran", 0.0, 0.0, 512, 1.0f},
      {"input below 1e-6 RMS", 0.9e-12 * 512, 0.0, 512, 1.0f},
      {"input just at 1e-6 RMS", 1.0e-12 * 512, 0.25e-12 * 512, 512, 0.5f},
      {"empty block", 1.0, 0.0, 0, 1.0f},
      {"not a number", std::nan(""), 1.0, 64, 1.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(analysis::restore_block_gain(c.in, c.out, c.n), c.gain, 1e-5f) << c.name;
}

// The hiss and tracking rows differ only in the mode, so the 1 expected while tracking comes from
// the section being paused.
TEST(RestoreGain, PublishedOnlyWhileARemoverWorksOnSound) {
  const struct {
    const char* name;
    EngineMode mode;
    bool noise, room;
    float level;
    bool reduced;
  } cases[] = {
      {"both removers off", EngineMode::studio, false, false, 0.05f, false},
      {"noise remover on silence", EngineMode::studio, true, false, 0.0f, false},
      {"noise remover on hiss", EngineMode::studio, true, false, 0.05f, true},
      {"paused while tracking", EngineMode::tracking, true, false, 0.05f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DspEngine e = testing::make_engine(c.mode);
    auto shared = analysis::new_shared_analysis();
    // NaN fails each of the comparisons below, so a gain that is never published cannot pass.
    shared->restore_gain.store(std::nanf(""));  // whatever was there must be replaced
    Settings s = testing::quiet_settings();
    s.restore.noise = c.noise;
    s.restore.room = c.room;
    s.restore.noise_amt = 1.0f;
    s.restore.room_amt = 1.0f;
    s.restore.room_size = 1.0f;
    std::vector<float> l = sections::restore::testing::noise(c.level, 48000), r = l;
    // The length is a multiple of 480, so the 100 blocks end exactly at the end of the buffers.
    // The gain read afterwards is the last block's, when the remover has had the earlier blocks to
    // learn the noise.
    for (std::size_t off = 0; off < l.size(); off += 480)
      engine_process(e, l.data() + off, r.data() + off, 480, std::nullopt, 120.0, 0.0, s, false, shared.get());
    const float g = shared->restore_gain.load();
    if (c.reduced) {
      EXPECT_LT(g, 0.9f);
      EXPECT_GE(g, 0.0f);
    } else {
      // Compared exactly, with no tolerance: an idle section must report 1 itself, not a ratio
      // close to it.
      EXPECT_EQ(g, 1.0f);
    }
  }
}

}  // namespace
}  // namespace kavo::engine
