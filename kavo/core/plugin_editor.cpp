#include "kavo/core/plugin_editor.h"

#include "kavo/core/vocal_plugin.h"
#include "kavo/editor/editor_open.h"

namespace kavo {

namespace {

// A fresh editor state on every open, linked to this instance.
std::unique_ptr<ctclap::Editor> make_editor(const clap_host_t* host, VocalPlugin& plugin) {
  return editor::new_editor_state(
      host, editor::editor_links(plugin.vocal_params(), plugin.fields(), plugin.core().shared()), plugin.setter());
}

}  // namespace

std::unique_ptr<ctclap::PluginBase> plugin_with_editor(const clap_host_t* host) {
  return std::make_unique<VocalPlugin>(host, &make_editor);
}

}  // namespace kavo
