// Cost of saving and restoring a CT KAVO instance's host state (main thread work).
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"

#include "tests/clap/test_host.h"

#include <benchmark/benchmark.h>

#include <clap/ext/state.h>

#include <cstring>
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

}  // namespace

BENCHMARK_MAIN();
