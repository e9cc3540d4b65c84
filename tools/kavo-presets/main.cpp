/*
 * Passes the arguments and a reader for standard input to the command runner, then prints what it
 * collected and returns its status.
 */
#include "tools/kavo-presets/presets_cli.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
  // Skips the program name, which is absent when argc is 0.
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string out;
  std::string err;
  const auto read_stdin = [] {
    std::string in;
    char buf[65536];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) in.append(buf, n);
    return in;
  };
  const int status = kavo::tools::run_presets_cli(args, out, err, read_stdin);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fwrite(err.data(), 1, err.size(), stderr);
  if (std::fflush(stdout) != 0) return 2;
  return status;
}
