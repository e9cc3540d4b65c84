// The harmony voices and the arpeggiator heard from outside: the built CT KAVO bundle
// rendered by clap-host at 48 kHz with the stem layout, notes from a MIDI file and every
// auxiliary output written to its own file.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/support/signals.h"
#include "tools/clap-host/files.h"
#include "tools/clap-host/wav.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 48000;

// A steady sung "ah" on 220 Hz, two seconds.
clihost::Audio vowel() {
  clihost::Audio a;
  a.rate = kRate;
  std::vector<float> v(2 * kRate, 0.0f);
  const auto formant = [](double f) {
    const auto peak = [f](double c, double bw) { return 1.0 / (1.0 + ((f - c) / bw) * ((f - c) / bw)); };
    return peak(700.0, 130.0) + 0.5 * peak(1200.0, 150.0) + 0.12;
  };
  for (int k = 1; k * 220.0 < 5000.0; ++k)
    for (std::size_t i = 0; i < v.size(); ++i)
      v[i] += static_cast<float>(0.06 * formant(k * 220.0) *
                                 std::sin(2.0 * std::numbers::pi * 220.0 * k * static_cast<double>(i) / kRate));
  a.channels = {v, v};
  return a;
}

// A format-0 file holding `keys` from the start for `seconds` at 120 BPM (480 ticks a
// quarter).
// GCC 12 at -O3 reports an overflow inside std::vector's own insert of a short list here, which
// cannot happen (a known false alarm of that compiler): silenced for this one function.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
std::vector<std::uint8_t> held_chord(const std::vector<int>& keys, double seconds) {
  std::vector<std::uint8_t> track;
  const auto vlq = [&track](std::uint32_t v) {
    std::uint8_t b[4];
    int n = 0;
    do {
      b[n++] = static_cast<std::uint8_t>(v & 0x7F);
      v >>= 7;
    } while (v != 0);
    while (n-- > 0) track.push_back(static_cast<std::uint8_t>(b[n] | (n > 0 ? 0x80 : 0)));
  };
  for (int k : keys) {
    vlq(0);
    track.insert(track.end(), {0x90, static_cast<std::uint8_t>(k), 100});
  }
  vlq(static_cast<std::uint32_t>(seconds * 960.0));  // 480 ticks a beat, two beats a second
  track.insert(track.end(), {0x80, static_cast<std::uint8_t>(keys[0]), 0});
  for (std::size_t i = 1; i < keys.size(); ++i) {
    vlq(0);
    track.insert(track.end(), {static_cast<std::uint8_t>(keys[i]), 0});  // running status
  }
  vlq(0);
  track.insert(track.end(), {0xFF, 0x2F, 0x00});
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
  const auto len = static_cast<std::uint32_t>(track.size());
  for (int s = 24; s >= 0; s -= 8) file.push_back(static_cast<std::uint8_t>(len >> s));
  file.insert(file.end(), track.begin(), track.end());
  return file;
}
#pragma GCC diagnostic pop

class VoiceRender : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / fmt::format("kavo-voice-render-{}", ::getpid());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::unsetenv("APPDATA");
    ASSERT_TRUE(clihost::write_wav((dir_ / "vowel.wav").string(), vowel()));
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Renders the vowel with the stem layout; the stems land in `name`/.
  void render(const std::vector<std::string>& sets, const std::string& name, const std::string& extra = "") {
    std::string cmd = fmt::format(
        "'{}' render '{}' '{}' '{}' --rate {} --tail 0 --config 'Stereo + Sidechain + Stems' "
        "--aux-out '{}' {}",
        CT_CLAP_HOST, CT_KAVO_BUNDLE, (dir_ / "vowel.wav").string(), (dir_ / (name + ".wav")).string(), kRate,
        (dir_ / name).string(), extra);
    // The sections that would move levels on their own stay out; the key holds the sung A.
    for (const char* s : {"c_on=0", "d_on=0", "ds_on=0", "t_on=0", "rev_on=0", "dly_on=0", "dbl_on=0", "lon=0",
                          "lmatch=0", "scale=1", "key=0"})
      cmd += fmt::format(" --set {}", s);
    for (const auto& s : sets) cmd += " --set " + s;
    cmd += " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  clihost::Audio stem(const std::string& name, const std::string& port) {
    auto a = clihost::read_wav((dir_ / name / (port + ".wav")).string());
    EXPECT_TRUE(a) << port << ": " << (a ? "" : a.error());
    return a ? *a : clihost::Audio{};
  }

  fs::path dir_;
};

TEST_F(VoiceRender, HarmonyStemHoldsTheVoiceAlone) {
  // Pan and level are continuous: the host's value of a centred pan is 0.5, and 0 dB is
  // given as text.
  render({"h_on=1", "hon_1=1", "hmode=0", "hint_1=7", "hpan_1=0.5", "'hlev_1=text:0.0 dB'"}, "harmony");
  const clihost::Audio h1 = stem("harmony", "Harmony 1");
  ASSERT_EQ(h1.channels.size(), 2u);
  const std::size_t from = kRate / 2, n = kRate;
  for (const auto& ch : h1.channels) {
    const double hz = ct_test::peak_line_hz(ch, from, n, kRate, 310.0, 350.0);
    EXPECT_NEAR(hz, 329.63, 329.63 * 0.005);
    EXPECT_GE(ct_test::line_db(ch, from, n, hz, kRate) - ct_test::line_db(ch, from, n, 220.0, kRate), 30.0);
  }
  for (int k = 2; k <= 7; ++k) {
    const clihost::Audio h = stem("harmony", fmt::format("Harmony {}", k));
    ASSERT_EQ(h.channels.size(), 2u);
    EXPECT_EQ(ct_test::rms(h.channels[0]) + ct_test::rms(h.channels[1]), 0.0) << "Harmony " << k;
  }
  const clihost::Audio arp = stem("harmony", "Kavo Arp");
  ASSERT_EQ(arp.channels.size(), 2u);
  EXPECT_EQ(ct_test::rms(arp.channels[0]), 0.0);
}

TEST_F(VoiceRender, MidiNotesPlayTheHeldChord) {
  const auto mid = (dir_ / "am.mid").string();
  ASSERT_TRUE(clihost::write_file(mid, held_chord({57, 60, 64}, 2.5)));
  render({"arp_on=1", "arpsrc=0"}, "arp", fmt::format("--notes '{}'", mid));
  const clihost::Audio arp = stem("arp", "Kavo Arp");
  ASSERT_EQ(arp.channels.size(), 2u);
  // "Up" over the held notes, one a sixteenth (6000 samples); steps 2 to 13, each in
  // the middle of its gate.
  const std::vector<float>& w = arp.channels[0];
  const double want[3] = {220.0, 261.63, 329.63};  // A, C, E
  for (std::size_t k = 2; k < 14; ++k) {
    const double hz = ct_test::pitch_hz(w, k * 6000 + 1200, 2000, kRate, 150.0, 400.0);
    EXPECT_NEAR(1200.0 * std::log2(hz / want[k % 3]), 0.0, 20.0) << "step " << k << " at " << hz << " Hz";
  }
}

}  // namespace
