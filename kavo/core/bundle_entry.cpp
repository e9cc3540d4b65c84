// The exported CLAP entry of "CT KAVO.clap".
#include "clap/factory.h"
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"

namespace {
const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};
}

CTCLAP_DEFINE_ENTRY(kPlugins)
