// CT VELD's correction heard through the plug-in as a host drives it.
#include "veld/plugin/correction_plugin.h"

#include "tests/clap/test_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace {

const ctclap::PluginInfo kPlugins[] = {{&veld::correction_descriptor, &veld::correction_default}};

// One plug-in instance with its host, ready to be activated. Tests set parameters directly before
// activation, or send events once it runs, and have to stop processing themselves; the destructor
// only deactivates and destroys.
struct Veld {
  cttest::TestHost host;
  const clap_plugin_t* plugin = nullptr;
  Veld() {
    ctclap::register_plugins(kPlugins);
    plugin =
        ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), "com.corvanetiderecords.ctveld");
    plugin->init(plugin);
  }
  ~Veld() {
    if (impl().is_active()) plugin->deactivate(plugin);
    plugin->destroy(plugin);
  }
  veld::CorrectionPlugin& impl() const {
    return static_cast<veld::CorrectionPlugin&>(*ctclap::PluginBase::from(plugin));
  }
  veld::CorrectionParams& params() const { return *impl().correction_params(); }
};

// A full-scale sine whose frequency rises exponentially from 20 Hz to 20 kHz, spending equal time
// on each octave. The phase is the integral of 20 * exp(k * t / seconds) with k = ln 1000, so the
// frequency halfway through is about 632 Hz.
std::vector<float> log_sweep(double rate, double seconds) {
  const auto frames = static_cast<std::size_t>(rate * seconds);
  std::vector<float> out(frames);
  const double f0 = 20.0, k = std::log(20000.0 / f0);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    out[i] =
        static_cast<float>(std::sin(2.0 * std::numbers::pi * f0 * seconds / k * (std::exp(t / seconds * k) - 1.0)));
  }
  return out;
}

// Stereo, the same signal in both channels, in 512-sample host blocks.
std::vector<std::vector<float>> render(Veld& v, const std::vector<float>& input, cttest::EventList* events = nullptr) {
  const auto n = static_cast<std::uint32_t>(input.size());
  cttest::Buffers b({2}, {2}, n);
  for (auto& c : b.in[0]) c = input;
  // Events go with the first block only, or they would be repeated in each one. The last block may
  // be short: 22050 samples make 43 full blocks and one of 34.
  for (std::uint32_t at = 0; at < n; at += 512) {
    cttest::run_process(v.plugin, b, at, std::min(512u, n - at), at == 0 ? events : nullptr);
  }
  return b.out[0];
}

// Peak level relative to full scale, counted from sample from onward. Pure silence gives minus
// infinity.
float peak_db(const std::vector<float>& x, std::size_t from) {
  float peak = 0.0f;
  for (std::size_t i = from; i < x.size(); ++i) peak = std::max(peak, std::fabs(x[i]));
  return 20.0f * std::log10(peak);
}

TEST(VeldCorrection, FullScaleSweepNeverRisesAboveTheInput) {
  const std::vector<float> sweep = log_sweep(48000.0, 16.0);
  // The five parameter values whose models have a measured curve, each on a fresh instance so that
  // no filter state carries over.
  for (std::int32_t row : {1, 10, 96, 506, 540}) {
    Veld v;
    v.params().headphones.set_value(row);
    ASSERT_TRUE(v.plugin->activate(v.plugin, 48000, 1, 512));
    ASSERT_TRUE(v.plugin->start_processing(v.plugin));
    const auto out = render(v, sweep);
    EXPECT_LT(v.impl().published()->preamp_db.load(), 0.0f) << row;
    for (const auto& ch : out) {
      // Skips the first 100 ms, when the sweep is still near 20 Hz, so the start-up of the filters
      // does not count.
      const float db = peak_db(ch, 4800);
      EXPECT_LE(db, 0.5f) << "row " << row;
      // The lower bound matters too: a preamp that turned down far more than the boosts need would
      // pass the upper one.
      EXPECT_GT(db, -1.0f) << "row " << row;
    }
    v.plugin->stop_processing(v.plugin);
  }
}

TEST(VeldCorrection, NothingToCorrectPassesTheAudio) {
  const std::vector<float> sweep = log_sweep(44100.0, 0.5);
  struct Case {
    std::int32_t headphones;
    bool on;
  };
  // No model, the first value past the table, the parameter's maximum, and a real model switched
  // off.
  for (const Case c : {Case{0, true}, Case{646, true}, Case{4095, true}, Case{506, false}}) {
    Veld v;
    v.params().headphones.set_value(c.headphones);
    v.params().on.set_value(c.on);
    ASSERT_TRUE(v.plugin->activate(v.plugin, 44100, 1, 512));
    ASSERT_TRUE(v.plugin->start_processing(v.plugin));
    const auto out = render(v, sweep);
    // Compared sample for sample, so even a tiny gain, a fade or a delay would fail.
    for (const auto& ch : out) EXPECT_EQ(ch, sweep) << c.headphones << " " << c.on;
    // The design runs even while switched off, so the editor still sees its preamp.
    EXPECT_EQ(v.impl().published()->preamp_db.load() < 0.0f, c.headphones == 506) << c.headphones;
    EXPECT_FALSE(v.impl().published()->playing.load());  // the test host sends no transport
    v.plugin->stop_processing(v.plugin);
  }
}

// Choosing a model while audio runs: the new filters arrive from the worker
// a few blocks later, and the preamp the editor reads follows them.
TEST(VeldCorrection, ModelChosenWhilePlayingComesIntoEffect) {
  Veld v;
  ASSERT_TRUE(v.plugin->activate(v.plugin, 48000, 1, 512));
  ASSERT_TRUE(v.plugin->start_processing(v.plugin));
  cttest::EventList events;
  events.add_param(0, ctclap::param_clap_id("hp"), 506.0);
  const std::vector<float> silence(512);
  render(v, silence, &events);
  // The parameter changes with the block that carried the event, before the new filters need to be
  // there.
  EXPECT_EQ(v.params().headphones.value(), 506);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // A preamp of 0 means the new design has not arrived. The sleep gives the worker time and each
  // render gives the plug-in another block to take the result up; after 10 seconds the loop ends
  // and the check below fails instead of hanging.
  while (v.impl().published()->preamp_db.load() == 0.0f && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    render(v, silence);
  }
  EXPECT_LT(v.impl().published()->preamp_db.load(), -1.0f);
  v.plugin->stop_processing(v.plugin);
}

}  // namespace
