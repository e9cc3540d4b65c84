// `kavo-presets record`: reads one stored record (or a list of them) from the
// input with its reader and writes it back with its writer, so that a library
// file or a pack can be checked and inspected from a shell.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kavo::tools {

inline constexpr std::string_view kRecordUsage =
    "  record KIND [--list] [--pretty|--compact] [--upgrade]\n"
    "           reads one record of KIND (a JSON array of them with --list) from stdin and\n"
    "           writes it back; exit status 1 with the reader's message when it is refused.\n"
    "           KIND: user-preset, user-preset-data, section-preset, artist, pack,\n"
    "           custom-theme, profile, chain-preset. --upgrade brings older layouts up to date.\n";

// `args` follow the word "record"; the input is read only for a valid command line.
// Returns 0 done, 1 refused, 2 bad command line (nothing written to `out`).
int run_record_command(std::span<const std::string_view> args, const std::function<std::string()>& read_input,
                       std::string& out, std::string& err);

}  // namespace kavo::tools
