// Entry and factory: one .clap file offers one or more plug-ins.
//
// In the bundle's source file:
//   static const ctclap::PluginInfo kPlugins[] = {{&my_descriptor, &create_my_plugin}};
//   CTCLAP_DEFINE_ENTRY(kPlugins)
// which defines the exported clap_entry. Each .clap links its own copy of this library,
// so the registry below is per bundle.
#pragma once

#include "clap/plugin_base.h"

#include <clap/entry.h>
#include <clap/plugin-factory.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ctclap {

struct Descriptor {
  std::string id;
  std::string name;
  std::string vendor;
  std::string url;
  std::string manual_url;
  std::string support_url;
  std::string version;
  std::string description;
  std::vector<std::string> features;
};

struct PluginInfo {
  Descriptor (*descriptor)();
  std::unique_ptr<PluginBase> (*create)(const clap_host_t* host);
};

// The CLAP version the entry and descriptors declare.
inline constexpr clap_version_t kDeclaredClapVersion{1, 2, 2};

// `on_last_deinit`, when given, runs when the host undoes its last entry init: the bundle
// stops and joins its own worker threads there, before the host may unload it.
void register_plugins(std::span<const PluginInfo> plugins, void (*on_last_deinit)() = nullptr);
bool entry_init(const char* plugin_path);
void entry_deinit();
const void* entry_get_factory(const char* factory_id);

// Direct access for tests (same behaviour as through the factory).
const clap_plugin_factory_t* plugin_factory();

}  // namespace ctclap

#define CTCLAP_DEFINE_ENTRY(PLUGINS) CTCLAP_DEFINE_ENTRY_WITH_DEINIT(PLUGINS, nullptr)

#define CTCLAP_DEFINE_ENTRY_WITH_DEINIT(PLUGINS, ON_LAST_DEINIT)  \
  namespace {                                                     \
  bool ctclap_bundle_init(const char* path) {                     \
    ::ctclap::register_plugins(PLUGINS, ON_LAST_DEINIT);          \
    return ::ctclap::entry_init(path);                            \
  }                                                               \
  }                                                               \
  extern "C" CLAP_EXPORT const clap_plugin_entry_t clap_entry = { \
      ::ctclap::kDeclaredClapVersion, &ctclap_bundle_init, &::ctclap::entry_deinit, &::ctclap::entry_get_factory};
