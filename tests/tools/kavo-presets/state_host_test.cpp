// `kavo-presets state`: the state block of an instance whose editor loaded a preset. Played
// through clap-host on the built bundle, "Trance Gate Hook" gates the level as its modulation
// says, which its parameter values alone (set-args) cannot do; and the state of every factory
// preset loads back into a new instance, which then saves the very same state.
#include <unistd.h>

#include <clap/host.h>
#include <clap/plugin.h>
#include <clap/version.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "clap/factory.h"
#include "clap/state_block.h"
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"
#include "kavo/presets/factory.h"
#include "tools/clap-host/wav.h"
#include "tools/kavo-presets/presets_cli.h"
#include "tools/kavo-presets/state_cli.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 48000;

class PresetState : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / fmt::format("kavo-preset-state-{}", ::getpid());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    // An empty user folder: no saved settings or user presets of the machine take part.
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::unsetenv("APPDATA");
    ::unsetenv("USERPROFILE");
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string run(std::vector<std::string_view> args, int want = 0) {
    std::string out, err;
    EXPECT_EQ(kavo::tools::run_presets_cli(args, out, err), want) << err;
    return want == 0 ? out : err;
  }

  // Window levels (dB RMS over 5 ms) of channel 0 of `in` rendered with `extra` arguments.
  std::vector<double> levels(const std::string& in, const std::string& extra, const std::string& name) {
    const fs::path out = dir_ / name;
    const std::string cmd = fmt::format("'{}' render '{}' '{}' '{}' --rate {} --tail 0 {} > /dev/null", CLAP_HOST,
                                        CT_KAVO_BUNDLE, in, out.string(), kRate, extra);
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const auto audio = clihost::read_wav(out.string());
    EXPECT_TRUE(audio) << (audio ? "" : audio.error());
    std::vector<double> db;
    if (!audio || audio->channels.empty()) return db;
    const std::vector<float>& x = audio->channels[0];
    constexpr std::size_t kWindow = kRate / 200;
    for (std::size_t k = 0; k + kWindow <= x.size(); k += kWindow) {
      double sum = 0.0;
      for (std::size_t i = k; i < k + kWindow; ++i) sum += static_cast<double>(x[i]) * x[i];
      db.push_back(10.0 * std::log10(std::max(sum / kWindow, 1e-18)));
    }
    return db;
  }

  fs::path dir_;
};

// The spread of the levels after the first half second, in dB.
double spread(const std::vector<double>& db) {
  if (db.size() < 200) return 0.0;
  const auto [lo, hi] = std::minmax_element(db.begin() + 100, db.end());
  return *hi - *lo;
}

TEST_F(PresetState, TranceGateHookPlaysItsGateThroughTheHost) {
  clihost::Audio tone;
  tone.rate = kRate;
  tone.channels.assign(2, {});
  for (int i = 0; i < 3 * kRate; ++i) {
    // A3: in tune, so the tuning sections leave its level alone.
    const auto x = static_cast<float>(0.1 * std::sin(2.0 * 3.141592653589793 * 220.0 * i / kRate));
    tone.channels[0].push_back(x);
    tone.channels[1].push_back(x);
  }
  const std::string in = (dir_ / "tone.wav").string();
  ASSERT_TRUE(clihost::write_wav(in, tone, clihost::SampleFormat::float32));

  const fs::path state = dir_ / "gate.state";
  EXPECT_EQ(run({"state", "trance gate hook", state.string()}), state.string() + "\n");
  const auto gated = levels(in, fmt::format("--state-in '{}'", state.string()), "gated.wav");

  std::string sets;
  std::istringstream lines(run({"set-args", "Trance Gate Hook"}));
  for (std::string line; std::getline(lines, line);) sets += fmt::format(" --set '{}'", line);
  const auto values_only = levels(in, sets, "values.wav");

  std::cout << fmt::format("level spread: state {:.1f} dB, parameter values only {:.1f} dB\n", spread(gated),
                           spread(values_only));
  EXPECT_GT(spread(gated), 15.0);
  EXPECT_GT(spread(gated), spread(values_only) + 10.0);

  // The gate opens and closes again and again: many crossings of the middle of its travel.
  const auto [lo, hi] = std::minmax_element(gated.begin() + 100, gated.end());
  const double middle = (*lo + *hi) / 2.0;
  int crossings = 0;
  for (std::size_t k = 101; k < gated.size(); ++k) crossings += (gated[k - 1] < middle) != (gated[k] < middle) ? 1 : 0;
  EXPECT_GE(crossings, 10);
}

TEST_F(PresetState, AnUnknownNameOrAnUnwritablePlaceFailsWithAReason) {
  EXPECT_EQ(run({"state", "No Such Preset", (dir_ / "x.state").string()}, 1),
            "kavo-presets: no factory or user preset is called \"No Such Preset\"\n");
  EXPECT_FALSE(fs::exists(dir_ / "x.state"));
  std::ofstream(dir_ / "file") << "a file";
  const std::string err = run({"state", "Init", (dir_ / "file" / "x.state").string()}, 1);
  EXPECT_NE(err.find("could not be written"), std::string::npos) << err;

  // Something already at OUT that is no saved state is kept aside, not lost.
  std::ofstream(dir_ / "notes.state") << "my notes";
  run({"state", "Init", (dir_ / "notes.state").string()});
  int kept = 0;
  for (const auto& e : fs::directory_iterator(dir_))
    kept += e.path().filename().string().starts_with("notes.state.unreadable-") ? 1 : 0;
  EXPECT_EQ(kept, 1);
}

struct QuietHost {
  clap_host_t host{CLAP_VERSION_INIT,
                   nullptr,
                   "test",
                   "test",
                   "",
                   "1",
                   [](const clap_host_t*, const char*) -> const void* { return nullptr; },
                   [](const clap_host_t*) {},
                   [](const clap_host_t*) {},
                   [](const clap_host_t*) {}};
};

TEST_F(PresetState, EveryFactoryPresetsStateLoadsBackAndSavesTheSame) {
  static const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};
  QuietHost host;
  for (const kavo::presets::FactoryPreset& preset : kavo::presets::factory_presets()) {
    const auto block = kavo::tools::preset_state_block(preset.name);
    ASSERT_TRUE(block) << preset.name << ": " << block.error();
    const auto record = ctclap::decode_state_block(*block);
    ASSERT_TRUE(record) << preset.name << ": " << record.error();

    ctclap::register_plugins(kPlugins);
    const clap_plugin_t* plugin =
        ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), &host.host, kavo::kPluginId);
    ASSERT_NE(plugin, nullptr);
    ASSERT_TRUE(plugin->init(plugin));
    auto& impl = *ctclap::PluginBase::from(plugin);
    EXPECT_TRUE(impl.apply_state_record(*record)) << preset.name;
    EXPECT_EQ(ctclap::encode_state_block(impl.make_state_record()), *block) << preset.name;
    plugin->destroy(plugin);
  }
}

}  // namespace
