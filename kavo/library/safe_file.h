// The one way CT KAVO reads and writes a file the user owns.
//
// Every file of the user data folder and every exported pack goes through it: today
// "settings.json", "themes.json" and "my_mic.txt" (read and written); and, as
// their readers and savers arrive, "user_presets.json", "artists.json", "favorites.json",
// "section_presets.json", "chain_presets.json", "pad_sets.json", "mod_presets.json",
// "mod_favorites.json", the update cache and ".ctkavo" pack files. Nothing else in the code
// base opens such a file for writing.
//
// A save never leaves a half-written file: the bytes go to a new file in the same folder,
// are flushed to disk and only then renamed over the target, and the folder is flushed
// after the rename. A target that existed keeps its permission bits; a target that is a
// symbolic link is written through the link. A target that exists but does not read as
// what is being saved is first kept aside as "<name>.unreadable-<UTC yyyymmdd-hhmmss>"
// (never over an earlier kept copy), so one bad byte never costs the user the old file.
// A save killed before its rename leaves its temporary file (".<name>.tmp-..."); the next
// successful save of that target removes such leftovers once they are over a minute old.
// Nothing runs on the audio thread; errors are values carrying the system's description.
#pragma once

#include <cstddef>
#include <ctime>
#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kavo::library {

// Largest file any reader takes in whole; a larger one counts as unreadable.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

enum class ReadFailure {
  missing,     // no such file
  unreadable,  // exists but cannot be opened or read (a folder, no permission, I/O error)
  too_large,   // longer than the cap
};

// The whole file, when it exists, reads and holds at most `cap` bytes.
std::expected<std::string, ReadFailure> read_whole_file(const std::filesystem::path& path,
                                                        std::size_t cap = kMaxFileBytes);

// Whether the bytes of an existing target read as what is being saved.
using ParseCheck = std::function<bool(std::string_view)>;

// Writes `bytes` as the whole content of `target` (steps above), creating its folder with
// every missing parent. An empty target (a file of a user data folder that does not exist,
// see user_data_file) is refused with kNoUserFolder. `reads_ok` decides whether an existing target is kept aside first;
// an existing target that cannot be read, or is over the cap, is kept aside as well.
// Success only once the rename has happened; on failure the old file is left as it was and
// no temporary file remains. After success, temporaries that killed saves of the same
// target left in its folder, untouched for over a minute, are removed.
std::expected<void, std::string> safe_write(const std::filesystem::path& target, std::string_view bytes,
                                            const ParseCheck& reads_ok);

// Renames an existing file to "<name>.unreadable-<UTC time>" beside it (a "-2", "-3", ...
// after the time when that name is taken) and gives the new path.
std::expected<std::filesystem::path, std::string> keep_aside(const std::filesystem::path& file);

// "yyyymmdd-hhmmss" of a time in UTC.
std::string utc_stamp(std::time_t t);

}  // namespace kavo::library
