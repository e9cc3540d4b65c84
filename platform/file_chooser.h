// Choosing a reference audio file through the desktop: the path in CTKAVO_REF_WAV when that
// variable exists, else the desktop portal's chooser on the session bus, else a chooser
// program (zenity, else kdialog) started without a shell.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ctplatform {

struct ChooserResult {
  enum class Kind : std::uint8_t {
    chosen,      // `path` is the file
    cancelled,   // the user closed the chooser
    failed,      // `error` says what went wrong
    no_chooser,  // this desktop has nothing to choose with
  };
  Kind kind = Kind::no_chooser;
  std::filesystem::path path;
  std::string error;
};

// The prompt without double quotes and backslashes, which some choosers would read as markup.
std::string chooser_prompt(std::string_view prompt);

// A chooser program's argument vector, the program's own name first.
std::vector<std::string> zenity_arguments(std::string_view prompt);
std::vector<std::string> kdialog_arguments(std::string_view prompt);

// Runs a chooser program found on PATH and reads its answer: exit 0 with a path is chosen,
// exit 1 or no path a cancel, anything else (or an answer that is not UTF-8) a failure. A
// program that is not on PATH gives no_chooser.
ChooserResult run_chooser(const std::vector<std::string>& argv);

// Blocks until the user has chosen; call it off the editor thread.
ChooserResult choose_wav_file(std::string_view prompt);

}  // namespace ctplatform
