// Where CT KAVO keeps the user's own files: "Corvane Tide/CT KAVO" in the application-data
// folder. Every file of the user data folder ("settings.json", "themes.json", "my_mic.txt",
// the preset and library lists) is located through `user_data_dir`. Exported packs go to
// "Documents/CT KAVO Packs" in the user's home folder, where people look for files to send.
// The rules are fixed here rather than taken from the XDG folders so that a library moved
// between machines (and the Windows and macOS builds) finds its files at the same places.
//
// A variable counts only when it is set to non-empty, valid UTF-8: an empty one would put
// the folders at the root of the disk. When no variable names a base there is no folder at
// all (rather than the host's working folder, which is often the root too): nothing is read
// from it and every save fails with kNoUserFolder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kavo::library {

// $APPDATA, else $HOME + "/.config"; then "Corvane Tide/CT KAVO". None when neither counts.
// Computing the path creates nothing.
std::optional<std::string> user_data_dir();

// `name` in the user data folder, or an empty path when there is none: reading an empty
// path finds no file, and safe_write refuses it with kNoUserFolder.
std::filesystem::path user_data_file(std::string_view name);

// user_data_file("user_presets.json").
std::string user_presets_path();

// $USERPROFILE, else $HOME; then "Documents/CT KAVO Packs". None when neither counts;
// nothing is created.
std::optional<std::string> packs_dir();

// Why a save failed when there is no folder for the user's files.
inline constexpr std::string_view kNoUserFolder = "HOME is not set, so there is no folder to save it in";

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view s);

}  // namespace kavo::library
