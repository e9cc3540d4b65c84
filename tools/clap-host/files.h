// Whole-file reading and writing for the commands; a written file replaces its target
// only once it is complete.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace clihost {

std::expected<std::vector<std::uint8_t>, std::string> read_file(const std::string& path);
std::expected<void, std::string> write_file(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace clihost
