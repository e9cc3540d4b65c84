/*
 * Makes a plug-in instance inside this process against a stub host, takes it through the editor's
 * opening steps, a preset load and the write flush, and encodes the resulting record as a state
 * block. The command around it gets that block before it touches the output path, so an unknown
 * preset leaves the disk alone. Failures come back as error text, which the command turns into one
 * prefixed line on `err` and status 1.
 */
#include "tools/kavo-presets/state_cli.h"

#include <clap/host.h>
#include <clap/version.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "clap/factory.h"
#include "clap/state_block.h"
#include "kavo/core/descriptor.h"
#include "kavo/core/editor_factory.h"
#include "kavo/core/vocal_plugin.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/library/safe_file.h"
#include "kavo/presets/factory.h"

namespace kavo::tools {
namespace {

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

// A host that offers nothing: no extension, no request is ever acted on.
const clap_host_t kQuietHost{CLAP_VERSION_INIT,
                             nullptr,
                             "kavo-presets",
                             "Corvane Tide",
                             "",
                             "0.57.0",
                             [](const clap_host_t*, const char*) -> const void* { return nullptr; },
                             [](const clap_host_t*) {},
                             [](const clap_host_t*) {},
                             [](const clap_host_t*) {}};

// A CLAP instance is released through its own destroy function, not `delete`. unique_ptr skips the
// call for a null pointer, and the early error returns below release the instance too.
struct PluginDeleter {
  void operator()(const clap_plugin_t* p) const { p->destroy(p); }
};

}  // namespace

std::expected<std::string, std::string> preset_state_block(std::string_view name) {
  ctclap::register_plugins(kPlugins);
  const std::unique_ptr<const clap_plugin_t, PluginDeleter> plugin(
      ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), &kQuietHost, kavo::kPluginId));
  if (!plugin || !plugin->init(plugin.get())) return std::unexpected("the plug-in could not be made");
  // `impl` refers to the object `plugin` owns, so it must not be used after this function returns.
  auto& impl = static_cast<VocalPlugin&>(*ctclap::PluginBase::from(plugin.get()));

  // What opening the editor does to the instance, without its window.
  core::prepare_editor_open(impl.fields(), impl.core());
  const auto st =
      editor::open_editor_state(editor::editor_links(impl.vocal_params(), impl.fields(), impl.core().shared()));
  const editor::FactoryCatalogue& cat = editor::factory_catalogue(*st);
  // The load below hands no result back here, so an unknown name has to be caught first. User
  // presets are compared exactly, case included.
  const bool factory = presets::find_factory_preset(name, cat.table, cat.aliases) != nullptr;
  if (!factory && std::ranges::find(st->user_presets, name, &presets::UserPreset::name) == st->user_presets.end())
    return std::unexpected(fmt::format("no factory or user preset is called \"{}\"", name));
  editor::load_preset_by_name(*st, impl.setter(), name);
  // The editor's next frame folds what the preset wrote into "preset-base".
  editor::flush_recorded_param_writes(*st);
  // Taken last, so the record holds what both the load and the flush changed.
  return ctclap::encode_state_block(impl.make_state_record());
}

int run_state_command(std::span<const std::string_view> args, std::string& out, std::string& err) {
  // The command word counts: `state NAME OUT` is three. The size test runs first, so args[0] is
  // not read from an empty span.
  if (args.size() != 3 || args[0] != "state") return 2;
  const auto block = preset_state_block(args[1]);
  if (!block) {
    err += fmt::format("kavo-presets: {}\n", block.error());
    return 1;
  }
  const std::filesystem::path path{std::string(args[2])};
  // A file already there that is not a saved state is kept aside, not overwritten.
  const auto written = library::safe_write(
      path, *block, [](std::string_view old) { return ctclap::decode_state_block(old).has_value(); });
  if (!written) {
    err += fmt::format("kavo-presets: {} could not be written: {}\n", path.string(), written.error());
    return 1;
  }
  out += fmt::format("{}\n", path.string());
  return 0;
}

}  // namespace kavo::tools
