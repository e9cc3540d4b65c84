// `kavo-presets paths | load | save | export`: the user's library files from a shell, through
// the loaders and savers the editor uses, so a library can be inspected, repaired or seeded
// and a pack exported without opening a host.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kavo::tools {

inline constexpr std::string_view kLibraryUsage =
    "  paths    the user data folder, the user presets file and the packs folder: name, tab, path\n"
    "  load LIST\n"
    "           the list as the editor loads it (older records brought up to date), compact JSON\n"
    "  save LIST\n"
    "           saves the JSON array on stdin as the list; exit status 1 with the reason\n"
    "           LIST: artists, favorites, section-presets\n"
    "  export NAME\n"
    "           writes the JSON array of preset data on stdin as the pack NAME into the packs\n"
    "           folder and prints its path; exit status 1 when it cannot be written\n";

// `args` start with the command word. Returns 0 done, 1 refused input or a failed write,
// 2 not one of these command lines (nothing written to `out`).
int run_library_command(std::span<const std::string_view> args, const std::function<std::string()>& read_input,
                        std::string& out, std::string& err);

}  // namespace kavo::tools
