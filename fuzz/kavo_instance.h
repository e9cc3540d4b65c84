// One CT KAVO instance, made through the plug-in factory as a host makes it and kept for the
// whole run (a host loads many states into one instance too), with a memory stream to feed
// its state loader.
#pragma once

#include <clap/ext/params.h>
#include <clap/ext/state.h>
#include <clap/plugin.h>

#include <cstddef>
#include <cstdint>

namespace ct_fuzz {

struct KavoInstance {
  const clap_plugin_t* plugin = nullptr;
  const clap_plugin_state_t* state = nullptr;
  const clap_plugin_params_t* params = nullptr;
};

// Made on the first call; never destroyed (the run ends with the process).
const KavoInstance& kavo_instance();

// The host's state load, reading the bytes in chunks of at most `chunk`.
bool load_state(const KavoInstance& k, const std::uint8_t* data, std::size_t size, std::size_t chunk);

}  // namespace ct_fuzz
