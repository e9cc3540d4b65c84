// Where CT KAVO keeps the user's own files: "Corvane Tide/CT KAVO" in the application-data
// folder. Every file of the user data folder ("settings.json", "themes.json", "my_mic.txt",
// the preset and library lists) is located through `user_data_dir`. Exported packs go to
// "Documents/CT KAVO Packs" in the user's home folder, where people look for files to send.
// The rules are fixed here rather than taken from the XDG folders so that a library moved
// between machines (and the Windows and macOS builds) finds its files at the same places.
#pragma once

#include <string>
#include <string_view>

namespace kavo::library {

// $APPDATA, else $HOME + "/.config", else "."; then "Corvane Tide/CT KAVO". A variable counts
// only when it is set to valid UTF-8. Computing the path creates nothing.
std::string user_data_dir();

// user_data_dir() + "/user_presets.json".
std::string user_presets_path();

// $USERPROFILE, else $HOME, else "."; then "Documents/CT KAVO Packs". Same UTF-8 rule;
// nothing is created.
std::string packs_dir();

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool valid_utf8(std::string_view s);

}  // namespace kavo::library
