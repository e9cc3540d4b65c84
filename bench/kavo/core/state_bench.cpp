// Cost of saving and restoring a CT KAVO instance's host state (main thread work).
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"

#include "tests/clap/test_host.h"
#include "tests/support/state_blocks.h"

#include <benchmark/benchmark.h>

#include <clap/ext/state.h>

#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Out {
  std::string data;
  clap_ostream_t stream{this, [](const clap_ostream_t* s, const void* buf, uint64_t n) -> int64_t {
                          static_cast<Out*>(s->ctx)->data.append(static_cast<const char*>(buf), n);
                          return static_cast<int64_t>(n);
                        }};
};

struct In {
  const std::string* data;
  std::size_t pos = 0;
  clap_istream_t stream{this, [](const clap_istream_t* s, void* buf, uint64_t n) -> int64_t {
                          auto* self = static_cast<In*>(s->ctx);
                          const std::size_t k = std::min<std::size_t>(n, self->data->size() - self->pos);
                          std::memcpy(buf, self->data->data() + self->pos, k);
                          self->pos += k;
                          return static_cast<int64_t>(k);
                        }};
};

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

// An initialised instance, as a host holds it.
struct Instance {
  cttest::TestHost host;
  const clap_plugin_t* plugin = nullptr;
  Instance() {
    ctclap::register_plugins(kPlugins);
    plugin = ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), kavo::kPluginId);
    plugin->init(plugin);
  }
  ~Instance() { plugin->destroy(plugin); }
  ctclap::PluginBase& base() const { return *ctclap::PluginBase::from(plugin); }
};

void BM_SaveState(benchmark::State& st) {
  Instance i;
  auto& p = i.base();
  for (auto _ : st) {
    Out out;
    benchmark::DoNotOptimize(p.save_state(&out.stream));
    st.counters["bytes"] = static_cast<double>(out.data.size());
  }
}
BENCHMARK(BM_SaveState)->Unit(benchmark::kMillisecond);

void BM_LoadState(benchmark::State& st) {
  Instance i;
  auto& p = i.base();
  Out saved;
  p.save_state(&saved.stream);
  for (auto _ : st) {
    In in{&saved.data};
    benchmark::DoNotOptimize(p.load_state(&in.stream));
  }
}
BENCHMARK(BM_LoadState)->Unit(benchmark::kMillisecond);

// A size line of /proc/self/status ("VmRSS:", "VmHWM:") in MiB; 0 when it cannot be read.
double status_mib(const char* name) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0.0;
  char line[256];
  double kib = 0.0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, name, std::strlen(name)) == 0) kib = std::atof(line + std::strlen(name));
  }
  std::fclose(f);
  return kib / 1024.0;
}

// Loading the largest block the cap lets through, its text one long list in a field:
// 0: whole numbers in a float list ("morph-path", rewritten longer than given);
// 1: a list of small integers ("pitch-cuts"); 2: a list of short texts ("locks").
// "load_peak_MiB" is how far the loads raised the resident size above what the process held
// before them (the instance and the block as the host holds it).
void BM_LoadLargestState(benchmark::State& st) {
  struct Shape {
    const char* key;
    const char* element;
  };
  constexpr Shape kShapes[] = {{"morph-path", "[0,0]"}, {"pitch-cuts", "7"}, {"locks", "\"in\""}};
  const Shape& shape = kShapes[static_cast<std::size_t>(st.range(0))];
  Instance i;
  auto& p = i.base();
  Out fresh;
  p.save_state(&fresh.stream);
  auto record = ctclap::decode_state_block(fresh.data);
  const std::string block =
      cttest::block_with_list(std::move(*record), shape.key, shape.element, ctclap::kDefaultMaxStateText);
  // Building the block peaks higher than loading it: start the peak afresh from here.
  const double resident_before = status_mib("VmRSS:");
  if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
  for (auto _ : st) {
    In in{&block};
    benchmark::DoNotOptimize(p.load_state(&in.stream));
  }
  st.counters["block_MiB"] = static_cast<double>(block.size()) / 1048576.0;
  st.counters["load_peak_MiB"] = status_mib("VmHWM:") - resident_before;
}
BENCHMARK(BM_LoadLargestState)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
