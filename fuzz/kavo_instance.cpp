/*
 * Creates the one plug-in instance that its callers share and feeds it saved states from memory.
 * The first kavo_instance() call sets up the private home, then registers, creates and initialises
 * the plug-in before asking for its extensions; later calls return the same object. load_state()
 * wraps the bytes in a stream whose reads are cut short on purpose.
 */
#include "fuzz/kavo_instance.h"

#include <clap/host.h>
#include <clap/stream.h>
#include <clap/version.h>

#include <algorithm>
#include <cstring>

#include "clap/factory.h"
#include "fuzz/fuzz.h"
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"

namespace ct_fuzz {

namespace {

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

// A host that offers no extension and ignores every request.
clap_host_t make_host() {
  clap_host_t h{};
  h.clap_version = CLAP_VERSION_INIT;
  h.name = "ct-fuzz";
  h.vendor = "ct-fuzz";
  h.url = "";
  h.version = "1";
  h.get_extension = [](const clap_host_t*, const char*) -> const void* { return nullptr; };
  h.request_restart = [](const clap_host_t*) {};
  h.request_process = [](const clap_host_t*) {};
  h.request_callback = [](const clap_host_t*) {};
  return h;
}

struct MemoryIn {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t chunk;
  std::size_t at = 0;
};

std::int64_t read_some(const clap_istream_t* s, void* buffer, std::uint64_t size) {
  auto* in = static_cast<MemoryIn*>(s->ctx);
  // `at` never passes `size`, so the subtraction cannot wrap. Ten bytes with chunk 6 arrive as 6,
  // 4, then 0, which CLAP takes as end of stream.
  const std::size_t n = std::min({static_cast<std::size_t>(size), in->size - in->at, in->chunk});
  if (n > 0) std::memcpy(buffer, in->data + in->at, n);
  in->at += n;
  return static_cast<std::int64_t>(n);
}

}  // namespace

const KavoInstance& kavo_instance() {
  static const KavoInstance k = [] {
    (void)private_home();
    // Static because the plug-in may use the host pointer for its whole life.
    static const clap_host_t host = make_host();
    ctclap::register_plugins(kPlugins);
    KavoInstance made;
    made.plugin = ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), &host, kavo::kPluginId);
    made.plugin->init(made.plugin);
    made.state = static_cast<const clap_plugin_state_t*>(made.plugin->get_extension(made.plugin, CLAP_EXT_STATE));
    made.params = static_cast<const clap_plugin_params_t*>(made.plugin->get_extension(made.plugin, CLAP_EXT_PARAMS));
    return made;
  }();
  return k;
}

bool load_state(const KavoInstance& k, const std::uint8_t* data, std::size_t size, std::size_t chunk) {
  // A chunk of 0 would look like end of stream at the first read.
  MemoryIn in{data, size, chunk == 0 ? 1 : chunk};
  const clap_istream_t stream{&in, &read_some};
  return k.state->load(k.plugin, &stream);
}

}  // namespace ct_fuzz
