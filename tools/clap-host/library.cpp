/*
 * Loads a .clap file with dlopen, initialises its entry and finds the plug-in factory, failing
 * with a message at the first step that does not hold. Each step records its progress in the
 * Library, so on an early return the destructor undoes just what was done. The descriptors come
 * from the factory, and resolve_id picks an id among them for creating a plug-in.
 */
#include "tools/clap-host/library.h"

#include <dlfcn.h>

#include <algorithm>

#include <fmt/core.h>

namespace clihost {

std::expected<std::unique_ptr<Library>, std::string> Library::open(const std::string& path) {
  std::unique_ptr<Library> lib(new Library());
  lib->path_ = path;
  // Clears any older error, so that the text read after a failed dlopen belongs to that call.
  dlerror();
  // RTLD_NOW makes unresolved symbols fail here instead of in the middle of a later call;
  // RTLD_LOCAL keeps the file's symbols from serving libraries loaded afterwards.
  lib->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!lib->handle_) {
    const char* err = dlerror();
    return std::unexpected(fmt::format("cannot load {}: {}", path, err ? err : "unknown error"));
  }
  const auto* entry = static_cast<const clap_plugin_entry_t*>(dlsym(lib->handle_, "clap_entry"));
  if (!entry) return std::unexpected(fmt::format("{} has no clap_entry symbol", path));
  if (!clap_version_is_compatible(entry->clap_version))
    return std::unexpected(fmt::format("{} declares incompatible CLAP version {}.{}.{}", path,
                                       entry->clap_version.major, entry->clap_version.minor,
                                       entry->clap_version.revision));
  if (!entry->init || !entry->get_factory)
    return std::unexpected(fmt::format("{}: clap_entry lacks init or get_factory", path));
  lib->entry_ = entry;
  if (!entry->init(path.c_str())) return std::unexpected(fmt::format("{}: clap_entry.init failed", path));
  // Set only after init succeeded, because deinit must not follow a failed init.
  lib->entry_initialised_ = true;
  lib->factory_ = static_cast<const clap_plugin_factory_t*>(entry->get_factory(CLAP_PLUGIN_FACTORY_ID));
  if (!lib->factory_) return std::unexpected(fmt::format("{}: no plug-in factory", path));
  if (!lib->factory_->get_plugin_count || !lib->factory_->get_plugin_descriptor || !lib->factory_->create_plugin)
    return std::unexpected(fmt::format("{}: plug-in factory is incomplete", path));
  return lib;
}

// deinit is code inside the file, so it has to run before dlclose unmaps it.
Library::~Library() {
  if (entry_initialised_ && entry_ && entry_->deinit) entry_->deinit();
  if (handle_) dlclose(handle_);
}

// The pointers refer to the plug-in file's own memory and are valid only while this Library
// exists.
std::vector<const clap_plugin_descriptor_t*> Library::descriptors() const {
  std::vector<const clap_plugin_descriptor_t*> out;
  if (!factory_) return out;
  const uint32_t n = std::min<uint32_t>(factory_->get_plugin_count(factory_), 4096);
  for (uint32_t i = 0; i < n; ++i) {
    const auto* d = factory_->get_plugin_descriptor(factory_, i);
    if (d && d->id) out.push_back(d);
  }
  return out;
}

std::expected<std::string, std::string> Library::resolve_id(const std::string& wanted) const {
  const auto descs = descriptors();
  if (descs.empty()) return std::unexpected(fmt::format("{} offers no plug-ins", path_));
  if (wanted.empty()) return std::string(descs.front()->id);
  for (const auto* d : descs)
    if (wanted == d->id) return wanted;
  std::string known;
  for (const auto* d : descs) known += fmt::format("{}{}", known.empty() ? "" : ", ", d->id);
  return std::unexpected(fmt::format("no plug-in with id \"{}\" in {} (offers: {})", wanted, path_, known));
}

}  // namespace clihost
