// The effects rack heard through the built CT KAVO bundle, driven by clap-host
// at 48 kHz: a Pitch Shifter slot an octave up, the three ways of hearing it
// dry, a Haas slot that delays one side by 20 ms, the Gain slot's level and
// polarity, the Filter's low- and high-pass, and the kinds that leave the
// sound as an empty slot does when centred.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tools/clap-host/wav.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 48000;

class RackRender : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / fmt::format("kavo-rack-render-{}", ::getpid());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::unsetenv("APPDATA");
  }
  void TearDown() override { fs::remove_all(dir_); }

  clihost::Audio render(const std::string& in, const std::vector<std::string>& sets, const std::string& name) {
    std::string cmd = fmt::format("'{}' render '{}' '{}' '{}' --rate {}", CT_CLAP_HOST, CT_KAVO_BUNDLE, in,
                                  (dir_ / name).string(), kRate);
    for (const char* off : {"c_on", "d_on", "ds_on", "t_on", "rev_on", "lon", "lmatch"})
      cmd += fmt::format(" --set {}=0", off);
    for (const auto& s : sets) cmd += " --set " + s;
    cmd += " > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto out = clihost::read_wav((dir_ / name).string());
    EXPECT_TRUE(out) << (out ? "" : out.error());
    return out ? *out : clihost::Audio{};
  }

  std::string write(const clihost::Audio& a, const std::string& name) {
    const auto path = (dir_ / name).string();
    EXPECT_TRUE(clihost::write_wav(path, a, clihost::SampleFormat::float32));
    return path;
  }

  std::string vocal(const std::string& name) {
    const auto path = (dir_ / name).string();
    const std::string cmd =
        fmt::format("'{}' gen-vocal '{}' --seconds 3 --rate {} > /dev/null", CT_CLAP_HOST, path, kRate);
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return path;
  }

  fs::path dir_;
};

clihost::Audio sine(double hz, double seconds) {
  clihost::Audio a;
  a.rate = kRate;
  a.channels.assign(2, {});
  const int n = static_cast<int>(seconds * kRate);
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(0.25 * std::sin(2.0 * 3.141592653589793 * hz * i / kRate));
    a.channels[0].push_back(x);
    a.channels[1].push_back(x);
  }
  return a;
}

// The strongest frequency (1 Hz steps from lo to hi) of v[from, to) under a
// Hann window: the shifter's two crossfaded heads make zero crossings
// unreliable, but not the spectrum's peak.
double peak_frequency(const std::vector<float>& v, std::size_t from, std::size_t to, int lo, int hi) {
  const double pi = 3.141592653589793;
  const std::size_t n = to - from;
  int best = lo;
  double best_power = -1.0;
  for (int hz = lo; hz <= hi; ++hz) {
    double re = 0.0, im = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(i) / static_cast<double>(n));
      const double ph = 2.0 * pi * hz * static_cast<double>(i) / kRate;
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

const std::vector<std::string> kOctaveUp = {"rk_on=1", "rkk_1=14", "rko_1=1", "rka_1=0.75", "rkb_1=0.5", "rkc_1=0"};

// The shifter's two heads read half a window apart (22.5 and 26 ms): 2 kHz
// fits whole cycles into both, so the heads meet in phase and the octave is a
// clean line.  At other pitches the head switching moves energy into
// sidebands 1/window apart, and at some it cancels the line itself.
TEST_F(RackRender, PitchShifterSlotGoesAnOctaveUp) {
  const auto in = write(sine(2000.0, 2.0), "sine.wav");
  const auto out = render(in, kOctaveUp, "octave.wav");
  ASSERT_EQ(out.channels.size(), 2u);
  // Half a second from the second of the two input seconds (the render goes
  // on into the tail).
  for (std::size_t c = 0; c < 2; ++c)
    EXPECT_NEAR(peak_frequency(out.channels[c], kRate, kRate * 5 / 4, 2500, 6000), 4000.0, 2.0) << "channel " << c;
}

TEST_F(RackRender, SlotMixRackMixAndRackSwitchGiveTheEmptyRack) {
  const auto in = write(sine(220.0, 1.0), "sine.wav");
  const auto empty = render(in, {"rk_on=1", "rkk_1=0"}, "empty.wav");
  ASSERT_FALSE(empty.channels.empty());
  struct Case {
    const char* name;
    const char* set;
  };
  for (const Case& c : {Case{"slot_mix", "rkm_1=0"}, Case{"rack_mix", "rkmix=0"}, Case{"rack_off", "rk_on=0"}}) {
    std::vector<std::string> sets = kOctaveUp;
    sets.emplace_back(c.set);
    const auto out = render(in, sets, fmt::format("{}.wav", c.name));
    EXPECT_EQ(out.channels, empty.channels) << c.name;
  }
}

TEST_F(RackRender, HaasDelaysTheRightSideBy20ms) {
  const auto in = vocal("vocal.wav");
  const auto empty = render(in, {"rk_on=1", "rkk_1=0"}, "empty.wav");
  const auto haas = render(
      in,
      {"rk_on=1", "rkk_1=5", "rko_1=1", "rka_1=0.5", "rkb_1=0.75", "rkc_1=1", "rkd_1=0.5", "rke_1=0.5", "rkf_1=0.5"},
      "haas.wav");
  ASSERT_EQ(haas.frames(), empty.frames());
  ASSERT_EQ(haas.channels.size(), 2u);
  // The left side leaves the rack as it came; the sections after it work in
  // mid and side now that the voice is stereo, which rounds a little.
  const auto& dry = empty.channels[0];
  const auto& left = haas.channels[0];
  for (std::size_t i = 0; i < dry.size(); ++i) ASSERT_NEAR(left[i], dry[i], 1e-6f) << i;

  // The right side is the left one 20 ms late (960 samples, and the one the
  // line's read adds), through an 18 kHz tone pole.
  const auto& right = haas.channels[1];
  const std::size_t from = 4 * 960, to = 3 * kRate;  // the vocal's three seconds
  std::size_t best = 0;
  double best_err = 1e300, power = 0.0;
  for (std::size_t i = from; i < to; ++i) power += static_cast<double>(right[i]) * right[i];
  for (std::size_t lag = 900; lag <= 1020; ++lag) {
    double err = 0.0;
    for (std::size_t i = from; i < to; ++i) {
      const double d = right[i] - dry[i - lag];
      err += d * d;
    }
    if (err < best_err) {
      best_err = err;
      best = lag;
    }
  }
  ASSERT_GT(power, 0.0);
  EXPECT_GE(best, 960u);
  EXPECT_LE(best, 961u);
  EXPECT_LT(std::sqrt(best_err / power), 0.05);
}

double rms(const std::vector<float>& v, std::size_t from, std::size_t to) {
  double acc = 0.0;
  for (std::size_t i = from; i < to; ++i) acc += static_cast<double>(v[i]) * v[i];
  return std::sqrt(acc / static_cast<double>(to - from));
}

std::vector<std::string> slot1(const std::string& kind, std::vector<std::string> knobs) {
  std::vector<std::string> sets = {"rk_on=1", "rko_1=1", "rkk_1=" + kind};
  for (const char* k : {"rka_1=0.5", "rkb_1=0.5", "rkc_1=0.5", "rkd_1=0.5", "rke_1=0.5", "rkf_1=0.5"})
    sets.emplace_back(k);
  // Later settings of the same knob win.
  sets.insert(sets.end(), knobs.begin(), knobs.end());
  return sets;
}

TEST_F(RackRender, GainSlotIs24dBLouderAndInverts) {
  clihost::Audio quiet = sine(220.0, 1.0);
  for (auto& ch : quiet.channels)
    for (float& x : ch) x *= 0.04f;  // 0.01 peak: +24 dB stays far from full scale
  const auto in = write(quiet, "quiet.wav");
  const auto empty = render(in, {"rk_on=1", "rkk_1=0"}, "empty.wav");
  const auto loud = render(in, slot1("21", {"rka_1=1"}), "loud.wav");
  const auto inverted = render(in, slot1("21", {"rka_1=1", "rkc_1=1"}), "inverted.wav");
  ASSERT_EQ(loud.frames(), empty.frames());
  ASSERT_EQ(inverted.frames(), empty.frames());
  const double gain = std::pow(10.0, 24.0 / 20.0);
  for (std::size_t c = 0; c < 2; ++c) {
    const auto& dry = empty.channels[c];
    for (std::size_t i = 0; i < dry.size(); ++i) {
      ASSERT_NEAR(loud.channels[c][i], gain * dry[i], 1e-5) << "channel " << c << " sample " << i;
      ASSERT_NEAR(inverted.channels[c][i], -gain * dry[i], 1e-5) << "channel " << c << " sample " << i;
    }
  }
}

TEST_F(RackRender, CentredStereoAndUnfedSidechainSoundAsAnEmptySlot) {
  const auto in = vocal("vocal.wav");
  const auto empty = render(in, {"rk_on=1", "rkk_1=0"}, "empty.wav");
  ASSERT_FALSE(empty.channels.empty());
  const auto stereo = render(in, slot1("18", {"rkc_1=0"}), "stereo.wav");
  EXPECT_EQ(stereo.channels, empty.channels);
  const auto sidechain = render(in, slot1("24", {"rkc_1=0"}), "sidechain.wav");
  EXPECT_EQ(sidechain.channels, empty.channels);
}

TEST_F(RackRender, FilterSlotLowAndHighPass) {
  // Cutoff 632 Hz with no LFO or envelope.
  struct Case {
    const char* mode;
    double hz;
    bool passes;
  };
  for (const Case& c : {Case{"rkc_1=0", 100.0, true}, Case{"rkc_1=0", 10000.0, false}, Case{"rkc_1=1", 100.0, false},
                        Case{"rkc_1=1", 10000.0, true}}) {
    const std::string name = fmt::format("{}-{}", c.mode, c.hz);
    const auto in = write(sine(c.hz, 1.0), name + "-in.wav");
    const auto empty = render(in, {"rk_on=1", "rkk_1=0"}, name + "-empty.wav");
    const auto out = render(in, slot1("19", {c.mode, "rka_1=0.5", "rkd_1=0.5", "rkf_1=0.5"}), name + ".wav");
    ASSERT_EQ(out.frames(), empty.frames());
    const double db =
        20.0 * std::log10(rms(out.channels[0], kRate / 4, kRate) / rms(empty.channels[0], kRate / 4, kRate));
    if (c.passes) {
      EXPECT_NEAR(db, 0.0, 1.0) << name;
    } else {
      EXPECT_LT(db, -12.0) << name;
    }
  }
}

}  // namespace
