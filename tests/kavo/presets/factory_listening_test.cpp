// A few presets heard through the built CT KAVO bundle: clap-host renders its generated sung
// vowel with the values `kavo-presets set-args` gives, and the output is measured against
// the same vowel through "Init". The contrasts are the ones the presets' names promise.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "kavo/dsp/fft.h"
#include "tools/clap-host/wav.h"
#include "tools/kavo-presets/presets_cli.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 48000;
constexpr double kSeconds = 3.0;  // the sung input; the render adds two seconds of tail
// At 48 kHz the bins lie 48000 / 4096 = 11.72 Hz apart, and one frame covers about 85 ms.
constexpr std::size_t kFft = 4096;

// Inside single quotes the shell treats every character literally except the quote itself, so each
// quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string shell_quoted(std::string_view s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class Renders {
 public:
  // The static local is built on the first call, so the input is generated once per process and
  // the folder is removed at normal exit, after the tests have finished.
  static Renders& get() {
    static Renders r;
    return r;
  }

  // The stereo output of `preset` (rendered once, then kept).
  const clihost::Audio& of(const std::string& preset) {
    // References into a std::map stay valid when other entries are added, so a caller can hold one
    // preset's audio while another is rendered.
    const auto it = cache_.find(preset);
    if (it != cache_.end()) return it->second;
    const std::vector<std::string_view> args = {"set-args", preset};
    std::string lines, err;
    // EXPECT rather than ASSERT here and below, because a fatal assertion returns without a value
    // and this function has to return one.
    EXPECT_EQ(kavo::tools::run_presets_cli(args, lines, err), 0) << err;
    // Numbering by cache size gives each render its own file, since every render adds one entry
    // and none is erased. It also keeps preset names out of file names.
    const fs::path out = dir_ / fmt::format("out-{}.wav", cache_.size());
    std::string cmd =
        fmt::format("{} render {} {} {} --rate {} --tail 2", shell_quoted(CT_CLAP_HOST), shell_quoted(CT_KAVO_BUNDLE),
                    shell_quoted(input_.string()), shell_quoted(out.string()), kRate);
    std::istringstream in(lines);
    // Each line the CLI printed becomes one quoted --set argument, so spaces or shell characters
    // in it cannot split it.
    for (std::string line; std::getline(in, line);) cmd += " --set " + shell_quoted(line);
    cmd += " > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto audio = clihost::read_wav(out.string());
    EXPECT_TRUE(audio.has_value()) << (audio ? "" : audio.error());
    clihost::Audio a = audio ? *audio : clihost::Audio{};
    // A mono result is doubled so that the helpers below can read channels 0 and 1; its side
    // signal is then zero.
    if (a.channels.size() == 1) a.channels.push_back(a.channels.front());
    return cache_.emplace(preset, std::move(a)).first->second;
  }

 private:
  Renders() {
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / fmt::format("kavo-preset-listening-{}", ::getpid());
    fs::remove_all(dir_);
    // This also creates dir_ itself. The environment set next is inherited by every command that
    // std::system starts, so it has to come before the first one.
    fs::create_directories(dir_ / "home");
    // An empty user folder, so nothing saved by a user changes what a preset sounds like.
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::unsetenv("APPDATA");
    input_ = dir_ / "vocal.wav";
    const std::string cmd = fmt::format("{} gen-vocal {} --seconds {} --rate {} > /dev/null",
                                        shell_quoted(CT_CLAP_HOST), shell_quoted(input_.string()), kSeconds, kRate);
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  ~Renders() { fs::remove_all(dir_); }

  fs::path dir_;
  fs::path input_;
  std::map<std::string, clihost::Audio> cache_;
};

// Needs two channels, which the cache provides for a mono file. Content of opposite sign in the
// two channels cancels here.
std::vector<float> mono(const clihost::Audio& a) {
  std::vector<float> m(a.frames());
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (a.channels[0][i] + a.channels[1][i]);
  return m;
}

// Power (or magnitude) per FFT bin of x[from, to), summed over Hann-windowed frames with
// half overlap.
std::vector<double> spectrum(const std::vector<float>& x, std::size_t from, std::size_t to, bool power) {
  static const auto plan = kavo::dsp::fft_plan(kFft);
  // For real input the upper half of the FFT mirrors the lower, so bins 0 to 2048 hold everything.
  std::vector<double> sum(kFft / 2 + 1, 0.0);
  std::vector<float> re(kFft), im(kFft);
  // Only whole frames count: over 144000 samples that is 69 frames, and the last 640 samples are
  // left out. A range shorter than one frame gives all zeros.
  for (std::size_t start = from; start + kFft <= to; start += kFft / 2) {
    for (std::size_t i = 0; i < kFft; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFft);
      re[i] = static_cast<float>(w * x[start + i]);
      // The transform works in place, so the imaginary part left by the previous frame must be
      // cleared.
      im[i] = 0.0f;
    }
    kavo::dsp::fft_run(*plan, re.data(), im.data(), false);
    for (std::size_t k = 0; k < sum.size(); ++k) {
      const double p = static_cast<double>(re[k]) * re[k] + static_cast<double>(im[k]) * im[k];
      sum[k] += power ? p : std::sqrt(p);
    }
  }
  return sum;
}
std::vector<double> power_spectrum(const std::vector<float>& x, std::size_t from, std::size_t to) {
  return spectrum(x, from, to, true);
}

double bin_hz(std::size_t k) { return static_cast<double>(k) * kRate / kFft; }

double band_energy(const std::vector<double>& p, double lo, double hi) {
  double e = 1e-20;
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (bin_hz(k) >= lo && bin_hz(k) < hi) e += p[k];
  }
  return e;
}

// The spectral centroid, weighted by magnitude as it is usually defined.
double centroid(const std::vector<double>& p) {
  double num = 0.0, den = 1e-20;
  // Bin 0 is skipped because a DC offset would add weight at 0 Hz and pull the centroid down.
  for (std::size_t k = 1; k < p.size(); ++k) {
    num += bin_hz(k) * p[k];
    den += p[k];
  }
  return num / den;
}

// For power or energy ratios: 100 gives 20 dB. An amplitude ratio must be squared first.
double db(double ratio) { return 10.0 * std::log10(ratio); }

const std::size_t kSung = static_cast<std::size_t>(kSeconds * kRate);

// The sung part's spectrum (the tails stay out of the tone comparisons).
std::vector<double> sung_spectrum(const clihost::Audio& a) { return power_spectrum(mono(a), 0, kSung); }

// Fundamental of x[from, to) by autocorrelation over 60..600 Hz, guarded against octave errors:
// the shortest lag whose correlation is within 10 % of the best wins.
double pitch_hz(const std::vector<float>& x, std::size_t from, std::size_t to) {
  // Lags of 80 to 800 samples.
  const std::size_t min_lag = kRate / 600, max_lag = kRate / 60;
  std::vector<double> r(max_lag + 1, 0.0);
  for (std::size_t lag = min_lag; lag <= max_lag; ++lag) {
    double xy = 0.0, xx = 1e-20, yy = 1e-20;
    for (std::size_t i = from; i + lag < to; ++i) {
      xy += static_cast<double>(x[i]) * x[i + lag];
      xx += static_cast<double>(x[i]) * x[i];
      yy += static_cast<double>(x[i + lag]) * x[i + lag];
    }
    // Dividing by the energy of both stretches keeps the value within -1 to 1, so longer lags,
    // which overlap less, are not marked down for it.
    r[lag] = xy / std::sqrt(xx * yy);
  }
  const double best = *std::max_element(r.begin() + static_cast<std::ptrdiff_t>(min_lag), r.end());
  // A tone with a period of 240 samples also peaks at 480 and 720; taking the first peak near the
  // best gives 200 Hz, not 100. Both end lags are left out because a peak needs two computed
  // neighbours.
  for (std::size_t lag = min_lag + 1; lag < max_lag; ++lag) {
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) return static_cast<double>(kRate) / lag;
  }
  // Zero means that no peak was found, and callers must check for it before dividing.
  return 0.0;
}

TEST(FactoryPresetsHeard, TelephoneCutsTheLows) {
  const double init = band_energy(sung_spectrum(Renders::get().of("Init")), 0, 250);
  const double phone = band_energy(sung_spectrum(Renders::get().of("Telephone")), 0, 250);
  const double cut = db(init / phone);
  std::cout << fmt::format("Telephone: {:.1f} dB less energy below 250 Hz than Init\n", cut);
  // 12 dB is about a sixteenth of the energy.
  EXPECT_GE(cut, 12.0);
}

TEST(FactoryPresetsHeard, DarkSitsBelowLight) {
  const double dark = centroid(spectrum(mono(Renders::get().of("Dark")), 0, kSung, false));
  const double light = centroid(spectrum(mono(Renders::get().of("Light")), 0, kSung, false));
  std::cout << fmt::format("spectral centroid: Dark {:.0f} Hz, Light {:.0f} Hz ({:.0f} % lower)\n", dark, light,
                           100.0 * (1.0 - dark / light));
  EXPECT_LE(dark, 0.9 * light);
}

// Being a ratio, the result does not change with overall level. Identical channels leave only the
// floor in the side sum, which gives a very low but finite figure.
double side_to_mid_db(const clihost::Audio& a) {
  double mid = 1e-20, side = 1e-20;
  for (std::size_t i = 0; i < kSung; ++i) {
    const double m = 0.5 * (a.channels[0][i] + a.channels[1][i]);
    const double s = 0.5 * (a.channels[0][i] - a.channels[1][i]);
    mid += m * m;
    side += s * s;
  }
  return db(side / mid);
}

TEST(FactoryPresetsHeard, WideSpreadsTheSides) {
  const double init = side_to_mid_db(Renders::get().of("Init"));
  const double wide = side_to_mid_db(Renders::get().of("Wide"));
  std::cout << fmt::format("side/mid: Init {:.1f} dB, Wide {:.1f} dB\n", init, wide);
  EXPECT_GE(wide - init, 6.0);
}

TEST(FactoryPresetsHeard, VillainSingsLower) {
  // From 0.5 s to 2.5 s, which keeps the start and end of the sung part out of the pitch estimate.
  const std::size_t from = kRate / 2, to = kRate * 5 / 2;
  const auto init_audio = mono(Renders::get().of("Init"));
  const auto villain_audio = mono(Renders::get().of("Villain (Pitched Down)"));
  const double f_init = pitch_hz(init_audio, from, to);
  const double f_villain = pitch_hz(villain_audio, from, to);
  // Fatal, because f_init is used below as a numerator in the logarithm and to place the octave
  // band; zero would make both meaningless.
  ASSERT_GT(f_init, 0.0);
  // Halving the frequency gives 12 semitones. If no pitch is found for Villain this counts as no
  // drop, and the octave measure alone decides.
  const double semitones = f_villain > 0.0 ? 12.0 * std::log2(f_init / f_villain) : 0.0;
  // Or: the octave below the sung fundamental gains at least 10 dB.
  const double below_init = band_energy(power_spectrum(init_audio, 0, kSung), 0.4 * f_init, 0.6 * f_init);
  // The band is placed by Init's pitch for both renders, so the same bins are compared: for 200
  // Hz, 80 to 120 Hz.
  const double below_villain = band_energy(power_spectrum(villain_audio, 0, kSung), 0.4 * f_init, 0.6 * f_init);
  const double octave_gain = db(below_villain / below_init);
  std::cout << fmt::format(
      "pitch: Init {:.1f} Hz, Villain {:.1f} Hz ({:.1f} semitones lower); octave below {:+.1f} dB\n", f_init, f_villain,
      semitones, octave_gain);
  EXPECT_TRUE(semitones >= 3.0 || octave_gain >= 10.0) << semitones << " semitones, " << octave_gain << " dB";
}

TEST(FactoryPresetsHeard, DubEchoKeepsRinging) {
  const auto tail_energy = [](const clihost::Audio& a) {
    double e = 1e-20;
    for (const auto& ch : a.channels) {
      // Covers the second right after the input, samples 144000 to 191999, or less if the channel
      // ends sooner.
      for (std::size_t i = kSung; i < std::min(kSung + kRate, ch.size()); ++i) e += static_cast<double>(ch[i]) * ch[i];
    }
    return e;
  };
  const double more = db(tail_energy(Renders::get().of("Dub Echo")) / tail_energy(Renders::get().of("Init")));
  std::cout << fmt::format("Dub Echo: {:.1f} dB more energy than Init in the second after the input\n", more);
  // 20 dB is a hundred times the energy.
  EXPECT_GE(more, 20.0);
}

}  // namespace
