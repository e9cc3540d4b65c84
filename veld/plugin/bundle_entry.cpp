// The exported CLAP entry of "CT VELD.clap".
#include "clap/factory.h"
#include "veld/plugin/correction_plugin.h"

namespace {
const ctclap::PluginInfo kPlugins[] = {{&veld::correction_descriptor, &veld::correction_default}};
}

CTCLAP_DEFINE_ENTRY(kPlugins)
