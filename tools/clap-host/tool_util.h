// Helpers the command implementations share.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/clap-host/commands.h"
#include "tools/clap-host/instance.h"
#include "tools/clap-host/library.h"
#include "tools/clap-host/player.h"

namespace clihost {

// A library and one instance from it; the instance goes first when this is dropped.
struct Loaded {
  std::unique_ptr<Library> lib;
  std::unique_ptr<Instance> inst;
};

std::expected<Loaded, std::string> load_plugin(const std::string& path, const std::string& wanted_id);

std::optional<double> parse_number(std::string_view s);   // finite decimal number, whole text
std::optional<uint32_t> parse_count(std::string_view s);  // unsigned decimal, whole text
std::vector<std::string> split_list(std::string_view s, char sep);

// Prints "clap-host: message" to stderr and returns 1.
int fail(const std::string& message);
// Reports a parse error, an unknown option or a wrong positional count; false when so.
bool check_args(const Args& a, const std::vector<std::string>& known, std::size_t min_pos, std::size_t max_pos,
                const char* cmd);

}  // namespace clihost
