// Loads a built .clap file the way a host does and checks the entry's outer behaviour.
#pragma once

#include "tests/clap/test_host.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace cttest {

struct Bundle {
  void* handle = nullptr;
  const clap_plugin_entry_t* entry = nullptr;
  const clap_plugin_factory_t* factory = nullptr;
  explicit Bundle(const std::string& path) {
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return;
    entry = static_cast<const clap_plugin_entry_t*>(dlsym(handle, "clap_entry"));
    if (entry == nullptr || !entry->init(path.c_str())) return;
    factory = static_cast<const clap_plugin_factory_t*>(entry->get_factory(CLAP_PLUGIN_FACTORY_ID));
  }
  ~Bundle() {
    if (entry != nullptr) entry->deinit();
    if (handle != nullptr) dlclose(handle);
  }
};

// The factory answers only the exact id; a created instance initialises and is destroyed.
inline void expect_exact_ids(const Bundle& b, const std::string& id) {
  ASSERT_NE(b.factory, nullptr);
  TestHost host;
  for (const std::string& bad : {id + " ", id + "x", id.substr(0, id.size() - 1), std::string()}) {
    EXPECT_EQ(b.factory->create_plugin(b.factory, host.get(), bad.c_str()), nullptr) << bad;
  }
  EXPECT_EQ(b.factory->create_plugin(b.factory, host.get(), nullptr), nullptr);
  EXPECT_EQ(b.factory->create_plugin(b.factory, nullptr, id.c_str()), nullptr);
  const clap_plugin_t* p = b.factory->create_plugin(b.factory, host.get(), id.c_str());
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->init(p));
  EXPECT_EQ(p->get_extension(p, "clap.unknown"), nullptr);
  EXPECT_EQ(p->get_extension(p, nullptr), nullptr);
  p->destroy(p);
}

}  // namespace cttest
