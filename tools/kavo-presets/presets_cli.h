// The commands of `kavo-presets`, kept apart from main() so they run in tests.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kavo::tools {

// Gives the whole standard input; called only by the commands that read it.
using InputReader = std::function<std::string()>;

// Runs one command line (without the program name); output and messages are appended as
// UTF-8 with LF line ends. Returns the exit status: 0 done, 1 the name found no preset or
// `record` refused its input, 2 usage.
int run_presets_cli(std::span<const std::string_view> args, std::string& out, std::string& err,
                    const InputReader& read_input = {});

}  // namespace kavo::tools
