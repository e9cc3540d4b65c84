// Choosing a reference audio file through the desktop.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ctplatform {

struct ChooserResult {
  std::optional<std::filesystem::path> path;  // empty when nothing was chosen
  std::string error;                          // set when no chooser could be shown
};

// Not available on this desktop yet: always answers with an error text so that callers
// fall back to the CTKAVO_REF_WAV environment variable.
ChooserResult choose_wav_file();

}  // namespace ctplatform
