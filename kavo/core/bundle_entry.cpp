// The exported CLAP entry of "CT KAVO.clap".
#include "clap/factory.h"
#include "kavo/core/descriptor.h"
#include "kavo/core/plugin_editor.h"
#include "kavo/editor/pages/take/take_rules.h"
#include "kavo/update/update_thread.h"

namespace {
const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::plugin_with_editor}};

void stop_workers() {
  kavo::update::stop_update_check();
  kavo::editor::stop_take_renders();
}
}  // namespace

// The update check's thread and any take export are ended before the host may unload us.
CTCLAP_DEFINE_ENTRY_WITH_DEINIT(kPlugins, &stop_workers)
