// One loaded .clap file with its entry initialised.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "tools/clap-host/clap_ext.h"

namespace clihost {

class Library {
 public:
  static std::expected<std::unique_ptr<Library>, std::string> open(const std::string& path);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  const std::string& path() const { return path_; }
  const clap_plugin_entry_t* entry() const { return entry_; }
  const clap_plugin_factory_t* factory() const { return factory_; }
  std::vector<const clap_plugin_descriptor_t*> descriptors() const;

  // The plug-in id to create: `wanted` when it names one of the descriptors exactly,
  // the first descriptor when `wanted` is empty, an error message otherwise.
  std::expected<std::string, std::string> resolve_id(const std::string& wanted) const;

 private:
  Library() = default;
  std::string path_;
  void* handle_ = nullptr;
  const clap_plugin_entry_t* entry_ = nullptr;
  const clap_plugin_factory_t* factory_ = nullptr;
  bool entry_initialised_ = false;
};

}  // namespace clihost
