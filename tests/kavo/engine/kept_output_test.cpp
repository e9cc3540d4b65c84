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

#include "engine_fixture.h"
#include "kavo/core/snapshot.h"
#include "kavo/params/vocal_params.h"
#include "tools/clap-host/vocal.h"

namespace kavo::engine {
namespace {

constexpr float kRate = 48000.0f;
constexpr std::size_t kBlock = 512;

enum class Setup { standard, all_off, voices };

Settings setup_settings(Setup which) {
  params::VocalParams p{false, std::nullopt};
  if (which == Setup::all_off)
    for (std::string_view id :
         {"c_on", "eq_on", "d_on", "ds_on", "t_on", "e_on", "f_on", "dbl_on", "dly_on", "rev_on", "i_on"})
      p.find(id)->set_plain(0.0);
  settings::SettingsFields fields;
  settings::SettingsShared shared;
  Settings s = settings::fill_settings(p, &fields, shared, settings::kAllFree, 120.0);
  if (which == Setup::voices) {
    s.tune.harm_enabled = true;
    for (std::size_t k = 0; k < 7; ++k) {
      s.tune.harm[k] = {true, static_cast<std::int32_t>(k) - 3, 0.0f, 0.5f, false};
      s.harm_delay_ms[k] = 3.0f * static_cast<float>(k);
      s.harm_pan[k] = -0.9f + 0.3f * static_cast<float>(k);
    }
    s.harm_mix = s.harm_sec = 1.0f;
    s.arp.on = true;
    s.arp.voices = 4;
    s.arp.source = 1;
    s.arp.chord = 4;
    s.arp.octave = 3;
    s.arp.rate = 13;
    s.arp.gate = 0.6f;
    s.arp.mix = 0.75f;
    s.arp.n_steps = 16;
    s.arp.tone_hz = 18000.0f;
    s.arp.atk_ms = 2.0f;
    s.arp.dec_ms = 200.0f;
    s.arp.sus = 1.0f;
    s.arp.rel_ms = 12.0f;
    for (auto& st : s.arp.steps) st = {true, 0.8f, 0, 0, false, false};
    s.rack_on = true;
    s.rack_mix = 0.8f;
    constexpr std::array<std::uint64_t, 6> kinds = {27, 14, 22, 31, 5, 9};
    for (std::size_t k = 0; k < kinds.size(); ++k)
      s.rack[k] = settings::SlotSettings{kinds[k], true, 0.7f, 0.5f, 0.5f, 0.3f, 0.6f, 0.5f, 0.5f, 0.0f};
  }
  return s;
}

// Interleaved stereo output of `seconds` of the take, host playing at 120 BPM.
std::vector<float> render(Setup which, double seconds) {
  const std::vector<float> in = clihost::generate_vocal(seconds, static_cast<std::uint32_t>(kRate));
  DspEngine e = testing::make_engine(kModeStudio, kRate);
  e.stems_wanted = true;
  const testing::Stereo out = testing::run(e, {in, in}, setup_settings(which), kBlock, 120.0, true);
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
    GTEST_SKIP() << "stored " << path;
  }
  const std::vector<float> kept = read_kept(path);
  ASSERT_EQ(kept.size(), now.size()) << path;
  double worst = 0.0;
  std::size_t worst_at = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    ASSERT_TRUE(std::isfinite(now[i])) << i;
    const double d = std::fabs(static_cast<double>(now[i]) - static_cast<double>(kept[i]));
    if (d > worst) {
      worst = d;
      worst_at = i;
    }
  }
  EXPECT_LE(worst, 1e-5) << "frame " << worst_at / 2 << (worst_at % 2 == 0 ? " left" : " right");
}

INSTANTIATE_TEST_SUITE_P(Chain, KeptOutput,
                         ::testing::Values(KeptCase{"default_chain_2s.f32", Setup::standard, 2.0},
                                           KeptCase{"all_off_1s.f32", Setup::all_off, 1.0},
                                           KeptCase{"voices_rack_1s.f32", Setup::voices, 1.0}),
                         [](const ::testing::TestParamInfo<KeptCase>& p) {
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
