// What a host pays before the first sound: creating, initialising and activating an instance
// through the plug-in factory, then destroying it; with range(0) blocks of 512 samples processed
// in between (10 blocks is about the 0.1 s file a quick render or a host's scan plays).
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"

#include "tests/clap/test_host.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

void BM_InstanceStart(benchmark::State& state) {
  const auto blocks = static_cast<std::uint32_t>(state.range(0));
  constexpr std::uint32_t kFrames = 512;
  // No user files and no update check: only the instance's own start is measured.
  const auto home = std::filesystem::temp_directory_path() / ("kavo-instance-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("CTKAVO_UPDATE_URL", "", 1);
  ctclap::register_plugins(kPlugins);
  cttest::TestHost host;
  cttest::Buffers b({2, 2}, {2}, kFrames);
  for (auto& ch : b.in[0])
    for (std::size_t i = 0; i < ch.size(); ++i)
      ch[i] = static_cast<float>(0.3 * std::sin(0.05 * static_cast<double>(i)));
  for (auto _ : state) {
    const clap_plugin_t* p =
        ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), kavo::kPluginId);
    p->init(p);
    p->activate(p, 48000.0, 1, kFrames);
    p->start_processing(p);
    for (std::uint32_t k = 0; k < blocks; ++k) cttest::run_process(p, b, 0, kFrames);
    benchmark::DoNotOptimize(b.out[0][0][0]);
    p->stop_processing(p);
    p->deactivate(p);
    p->destroy(p);
  }
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
}
BENCHMARK(BM_InstanceStart)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
