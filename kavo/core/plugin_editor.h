// The CT KAVO plug-in together with its editor: what the bundle's entry builds. Only this
// knows both the plug-in and the editor.
#pragma once

#include "clap/plugin_base.h"

#include <memory>

namespace kavo {

// The constructor the framework calls once per instance.
std::unique_ptr<ctclap::PluginBase> plugin_with_editor(const clap_host_t* host);

}  // namespace kavo
