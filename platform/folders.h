// Where the user's own files live on this desktop.
#pragma once

#include <filesystem>

namespace ctplatform {

// XDG_DATA_HOME when set to an absolute path, else ~/.local/share, else an empty path: with
// no home there is no place for the user's files (the working folder of a host is often the
// root of the disk). The folder may not exist yet; callers create what they need below it.
std::filesystem::path user_data_folder();

// The XDG documents folder (XDG_DOCUMENTS_DIR from the environment or from
// user-dirs.dirs), else ~/Documents, else an empty path.
std::filesystem::path documents_folder();

// The home folder from HOME, or empty when unknown.
std::filesystem::path home_folder();

}  // namespace ctplatform
