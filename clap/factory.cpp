/*
 * Keeps the bundle's plug-in list and serves it through the CLAP factory. Registration stores the
 * list, and the first factory call builds one holder per plug-in, whose C descriptor is then
 * handed to the host by pointer. Creation finds the holder by id, runs the plug-in's create
 * function and passes the instance to the host. One registry, guarded by its mutex, holds all of
 * this together with the init count that decides when the last-deinit hook runs.
 */
#include "clap/factory.h"

#include "clap/logging.h"

#include <cstring>
#include <deque>
#include <mutex>

namespace ctclap {
namespace {

// The C descriptor points into the strings of d and into the features array, so both must stay
// unmoved and unchanged while a host can read it.
struct Holder {
  Descriptor d;
  std::vector<const char*> features;
  clap_plugin_descriptor_t clap{};
  const PluginInfo* info = nullptr;
};

struct Registry {
  std::mutex mutex;
  std::span<const PluginInfo> plugins;
  std::deque<Holder> holders;  // stable addresses
  int init_count = 0;
  std::string path;
  void (*on_last_deinit)() = nullptr;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Optional descriptor texts go out as null when empty, not as a pointer to an empty string.
const char* nullable(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

void build_holders_locked(Registry& r) {
  // Builds once per registered list; later calls leave the holders, and the pointers given out,
  // untouched.
  if (!r.holders.empty()) return;
  for (const auto& info : r.plugins) {
    auto& h = r.holders.emplace_back();
    // Points into the caller's span, so the registered array must outlive the registry's use of
    // it.
    h.info = &info;
    h.d = info.descriptor();
    for (const auto& f : h.d.features) h.features.push_back(f.c_str());
    // The feature list has no count, so the host reads up to this null.
    h.features.push_back(nullptr);
    h.clap.clap_version = kDeclaredClapVersion;
    h.clap.id = h.d.id.c_str();
    h.clap.name = h.d.name.c_str();
    h.clap.vendor = nullable(h.d.vendor);
    h.clap.url = nullable(h.d.url);
    h.clap.manual_url = nullable(h.d.manual_url);
    h.clap.support_url = nullable(h.d.support_url);
    h.clap.version = nullable(h.d.version);
    h.clap.description = nullable(h.d.description);
    h.clap.features = h.features.data();
  }
}

uint32_t CLAP_ABI count(const clap_plugin_factory_t*) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  build_holders_locked(r);
  return static_cast<uint32_t>(r.holders.size());
}

const clap_plugin_descriptor_t* CLAP_ABI descriptor(const clap_plugin_factory_t*, uint32_t index) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  build_holders_locked(r);
  return index < r.holders.size() ? &r.holders[index].clap : nullptr;
}

const clap_plugin_t* CLAP_ABI create(const clap_plugin_factory_t*, const clap_host_t* host, const char* plugin_id) {
  if (host == nullptr || plugin_id == nullptr) return nullptr;
  if (!clap_version_is_compatible(host->clap_version)) return nullptr;
  const Holder* found = nullptr;
  {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    build_holders_locked(r);
    for (const auto& h : r.holders) {
      if (std::strcmp(h.clap.id, plugin_id) == 0) found = &h;  // exact match only
    }
  }
  if (found == nullptr) return nullptr;
  // An exception must not cross the C interface into the host; failure becomes a log line and
  // null.
  try {
    std::unique_ptr<PluginBase> p = found->info->create(host);
    if (!p) return nullptr;
    p->attach(&found->clap);
    // The unique_ptr gives up ownership here, after attach has succeeded.
    return p.release()->clap_plugin();
  } catch (const std::exception& e) {
    log_error("creating {} failed: {}", plugin_id, e.what());
    return nullptr;
  }
}

const clap_plugin_factory_t kFactory{&count, &descriptor, &create};

}  // namespace

void register_plugins(std::span<const PluginInfo> plugins, void (*on_last_deinit)()) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.on_last_deinit = on_last_deinit;
  // Registering the same array again keeps the holders, so descriptors the host already has stay
  // valid; only the hook is replaced.
  if (r.plugins.data() == plugins.data() && r.plugins.size() == plugins.size()) return;
  r.plugins = plugins;
  r.holders.clear();
}

bool entry_init(const char* plugin_path) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (r.init_count++ == 0) r.path = plugin_path != nullptr ? plugin_path : "";
  return true;
}

void entry_deinit() {
  auto& r = registry();
  void (*hook)() = nullptr;
  {
    std::lock_guard lock(r.mutex);
    // Inits and deinits pair up: after two inits the first deinit leaves 1 and the second runs the
    // hook. An unmatched deinit does nothing.
    if (r.init_count > 0 && --r.init_count == 0) hook = r.on_last_deinit;
  }
  // Outside the lock: the hook may wait for a thread.
  if (hook != nullptr) hook();
}

const void* entry_get_factory(const char* factory_id) {
  if (factory_id == nullptr || std::strcmp(factory_id, CLAP_PLUGIN_FACTORY_ID) != 0) return nullptr;
  return &kFactory;
}

const clap_plugin_factory_t* plugin_factory() { return &kFactory; }

}  // namespace ctclap
