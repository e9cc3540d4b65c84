// The clap-host commands and their shared command-line parsing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace clihost {

// Positional arguments and "--name value" / "--name=value" options; options named in
// `flags` take no value. Repeated options keep every value in order.
struct Args {
  std::vector<std::string> positional;
  std::map<std::string, std::vector<std::string>> options;
  std::string error;  // set when the command line does not parse

  static Args parse(int argc, char** argv, int first, const std::vector<std::string>& flags);
  bool has(const std::string& name) const { return options.count(name) != 0; }
  std::optional<std::string> get(const std::string& name) const;
  // The first of several spellings that is present.
  std::optional<std::string> get_any(std::initializer_list<const char*> names) const;
  const std::vector<std::string>& all(const std::string& name) const;
  // Names given that are not in `known`, for a clear "unknown option" message.
  std::vector<std::string> unknown(const std::vector<std::string>& known) const;
};

int run_list(int argc, char** argv);
int run_describe(int argc, char** argv);
int run_render(int argc, char** argv);
int run_save_state(int argc, char** argv);
int run_load_state(int argc, char** argv);
int run_check(int argc, char** argv);
int run_gen_vocal(int argc, char** argv);

}  // namespace clihost
