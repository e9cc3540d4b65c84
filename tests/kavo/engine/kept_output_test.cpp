// The chain's sound is kept across work on its speed: renders of the generated
// take, made once and stored, must come out again within 1e-5 on every sample.
// Set CT_KEPT_OUTPUT_WRITE=1 to store new renders (only when a change is meant
// to change the sound).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "chain_setups.h"
#include "engine_fixture.h"
#include "tools/clap-host/vocal.h"

namespace kavo::engine {
namespace {

constexpr float kRate = 48000.0f;
// Part of what the stored renders depend on. One second is not a whole number of these blocks: 93
// full ones leave 384 samples, so a short last block is covered too.
constexpr std::size_t kBlock = 512;

using testing::Setup;
using testing::setup_settings;

// Interleaved stereo output of `seconds` of the take, host playing at 120 BPM.
std::vector<float> render(Setup which, double seconds) {
  const std::vector<float> in = clihost::generate_vocal(seconds, static_cast<std::uint32_t>(kRate));
  // A new engine per render keeps the cases independent of each other and of the order they run
  // in.
  DspEngine e = testing::make_engine(EngineMode::studio, kRate);
  e.stems_wanted = true;
  const testing::Stereo out = testing::run(e, {in, in}, setup_settings(which), kBlock, 120.0, true);
  // Frame i goes to 2i and 2i + 1, left first; the failure message below undoes this to name the
  // frame and channel.
  std::vector<float> v(2 * in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    v[2 * i] = out.l[i];
    v[2 * i + 1] = out.r[i];
  }
  return v;
}

std::string kept_path(std::string_view name) { return std::string(CT_KEPT_OUTPUT_DIR) + "/" + std::string(name); }

// Little-endian float32, as every machine that builds this stores them.
std::vector<float> read_kept(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<float> v;
  // A file that cannot be opened gives an empty vector, which the size check in the test turns
  // into a failure naming the path.
  if (!f) return v;
  f.seekg(0, std::ios::end);
  v.resize(static_cast<std::size_t>(f.tellg()) / sizeof(float));
  f.seekg(0);
  f.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(v.size() * sizeof(float)));
  return v;
}

struct KeptCase {
  const char* file;
  Setup setup;
  // Fixes the stored length as well: 2 seconds are 96000 frames, or 192000 floats. Changing it
  // means storing the render anew.
  double seconds;
};

class KeptOutput : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptOutput, RenderMatchesTheStoredOne) {
  const KeptCase& c = GetParam();
  const std::vector<float> now = render(c.setup, c.seconds);
  const std::string path = kept_path(c.file);
  if (const char* w = std::getenv("CT_KEPT_OUTPUT_WRITE"); w != nullptr && std::string_view(w) == "1") {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(now.data()), static_cast<std::streamsize>(now.size() * sizeof(float)));
    ASSERT_TRUE(f.good()) << path;
    // Ends the test as skipped, not passed, so a run that only wrote files is not taken for a
    // successful comparison.
    GTEST_SKIP() << "stored " << path;
  }
  const std::vector<float> kept = read_kept(path);
  // Must stop the test on a mismatch, because the loop reads both vectors by one index.
  ASSERT_EQ(kept.size(), now.size()) << path;
  double worst = 0.0;
  std::size_t worst_at = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    // Checked before the difference, since a NaN compares false with everything: `d > worst` would
    // pass over it and the test would succeed.
    ASSERT_TRUE(std::isfinite(now[i])) << i;
    const double d = std::fabs(static_cast<double>(now[i]) - static_cast<double>(kept[i]));
    if (d > worst) {
      worst = d;
      worst_at = i;
    }
  }
  // Index 7, for example, is reported as frame 3, right.
  EXPECT_LE(worst, 1e-5) << "frame " << worst_at / 2 << (worst_at % 2 == 0 ? " left" : " right");
}

INSTANTIATE_TEST_SUITE_P(Chain, KeptOutput,
                         ::testing::Values(KeptCase{"default_chain_2s.f32", Setup::standard, 2.0},
                                           KeptCase{"all_off_1s.f32", Setup::all_off, 1.0},
                                           KeptCase{"voices_rack_1s.f32", Setup::voices, 1.0}),
                         [](const ::testing::TestParamInfo<KeptCase>& p) {
                           // Named by setup because the file names contain a dot, which GoogleTest
                           // does not allow in test names.
                           switch (p.param.setup) {
                             case Setup::standard:
                               return std::string("Default");
                             case Setup::all_off:
                               return std::string("AllOff");
                             case Setup::voices:
                               return std::string("VoicesArpRack");
                           }
                           return std::string("Other");
                         });

}  // namespace
}  // namespace kavo::engine
