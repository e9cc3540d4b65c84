// The exported CLAP entry of "CT KAVO.clap".
#include "clap/factory.h"
#include "kavo/core/descriptor.h"
#include "kavo/core/plugin_editor.h"
#include "kavo/update/update_thread.h"

namespace {
const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::plugin_with_editor}};
}

// The update check's thread is joined before the host may unload us.
CTCLAP_DEFINE_ENTRY_WITH_DEINIT(kPlugins, &kavo::update::stop_update_check)
