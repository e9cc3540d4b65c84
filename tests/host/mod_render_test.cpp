// A modulation route heard through the built CT KAVO bundle, driven by clap-host: LFO 1 on the
// output level makes a steady tone rise and fall once per beat at the plug-in's own tempo,
// in small steps; without the route the tone stays steady.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tools/clap-host/wav.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 48000;
constexpr int kPeriod = 48;  // samples of one cycle of the 1 kHz test tone

class ModRender : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / fmt::format("kavo-mod-render-{}", ::getpid());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::unsetenv("APPDATA");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A saved state that holds only the modulation setup: the length prefix, then the JSON.
  std::string state_with_setup(const std::string& setup) {
    std::string escaped;
    for (char c : setup) {
      if (c == '"' || c == '\\') escaped += '\\';
      escaped += c;
    }
    const std::string text =
        fmt::format(R"({{"version":"0.57.0","params":{{}},"fields":{{"mod-cfg":"{}"}}}})", escaped);
    std::string block(8, '\0');
    for (int i = 0; i < 8; ++i) block[static_cast<std::size_t>(i)] = static_cast<char>((text.size() >> (8 * i)) & 0xFF);
    block += text;
    const auto path = (dir_ / "state.bin").string();
    std::ofstream(path, std::ios::binary) << block;
    return path;
  }

  std::vector<float> render(const std::string& in, const std::string& state, const std::string& name) {
    std::string cmd = fmt::format("'{}' render '{}' '{}' '{}' --rate {} --tail 0", CT_CLAP_HOST, CT_KAVO_BUNDLE, in,
                                  (dir_ / name).string(), kRate);
    if (!state.empty()) cmd += fmt::format(" --state-in '{}'", state);
    for (const char* off : {"c_on", "d_on", "ds_on", "t_on", "rev_on", "lon", "lmatch"})
      cmd += fmt::format(" --set {}=0", off);
    cmd += " --set tmpown=1 --set tmpbpm=text:120 > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto out = clihost::read_wav((dir_ / name).string());
    EXPECT_TRUE(out) << (out ? "" : out.error());
    return out && !out->channels.empty() ? out->channels[0] : std::vector<float>{};
  }

  std::string tone() {
    clihost::Audio a;
    a.rate = kRate;
    a.channels.assign(2, {});
    for (int i = 0; i < 3 * kRate; ++i) {
      const float x = static_cast<float>(0.1 * std::sin(2.0 * 3.141592653589793 * 1000.0 * i / kRate));
      a.channels[0].push_back(x);
      a.channels[1].push_back(x);
    }
    const auto path = (dir_ / "tone.wav").string();
    EXPECT_TRUE(clihost::write_wav(path, a, clihost::SampleFormat::float32));
    return path;
  }

  fs::path dir_;
};

// The tone's peak level in dB over each of its cycles.
std::vector<double> envelope(const std::vector<float>& x) {
  std::vector<double> db;
  for (std::size_t k = 0; k + kPeriod <= x.size(); k += kPeriod) {
    float peak = 0.0f;
    for (std::size_t i = k; i < k + kPeriod; ++i) peak = std::max(peak, std::fabs(x[i]));
    db.push_back(20.0 * std::log10(std::max(peak, 1e-9f)));
  }
  return db;
}

TEST_F(ModRender, LfoOnTheOutputLevelRisesAndFallsOncePerBeat) {
  const auto in = tone();
  const auto steady = envelope(render(in, "", "steady.wav"));
  const auto moving =
      envelope(render(in, state_with_setup(R"({"routes":[{"target":"out","src":0,"depth":0.5}]})"), "moving.wav"));
  ASSERT_EQ(steady.size(), static_cast<std::size_t>(3 * kRate / kPeriod));
  ASSERT_EQ(moving.size(), steady.size());

  const std::size_t beat = kRate / 2 / kPeriod;  // cycles in 0.5 s
  const std::size_t from = beat;                 // the first beat lets the start settle
  double lo = 1e9, hi = -1e9, worst_step = 0.0, worst_repeat = 0.0;
  for (std::size_t k = from; k < moving.size(); ++k) {
    EXPECT_NEAR(steady[k], -20.0, 0.01) << k;
    lo = std::min(lo, moving[k]);
    hi = std::max(hi, moving[k]);
    worst_step = std::max(worst_step, std::fabs(moving[k] - moving[k - 1]));
    if (k + beat < moving.size()) worst_repeat = std::max(worst_repeat, std::fabs(moving[k + beat] - moving[k]));
  }
  std::cout << fmt::format("level {:.1f} to {:.1f} dB; largest change per cycle {:.2f} dB; beat to beat {:.3f} dB\n",
                           lo, hi, worst_step, worst_repeat);
  EXPECT_GT(hi - lo, 20.0);    // it moves
  EXPECT_LT(worst_step, 0.5);  // in small steps
  // The output level's own smoothing hides the 64-sample staircase, but a beat is a whole
  // number of 64-sample chunks, so every beat repeats the last one exactly; updates every
  // 512 samples (the host's block) would differ by 0.17 dB.
  EXPECT_LT(worst_repeat, 0.02);

  // Once up and once down per beat: count the turns, ignoring wiggles under 1 dB.
  for (std::size_t b = 1; b + 1 < moving.size() / beat; ++b) {
    int turns = 0, direction = 0;
    double anchor = moving[b * beat];
    for (std::size_t k = b * beat; k < (b + 1) * beat; ++k) {
      const double d = moving[k] - anchor;
      if (std::fabs(d) < 1.0) continue;
      const int now = d > 0 ? 1 : -1;
      if (direction != 0 && now != direction) ++turns;
      direction = now;
      anchor = moving[k];
    }
    EXPECT_LE(turns, 2) << "beat " << b;
    EXPECT_GE(turns, 1) << "beat " << b;
  }
}

}  // namespace
