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
// Likewise a target that reads but holds members this version does not know (a newer
// version wrote it; the save would drop them) is kept aside as "<name>.newer-<UTC time>".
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

#include "records/record.h"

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

// What the bytes of an existing target are to the saver.
enum class OldFile {
  reads,       // replaced
  unreadable,  // kept aside as "<name>.unreadable-<UTC time>" first
  newer,       // reads, but with members the save would drop: kept aside as "<name>.newer-<UTC time>" first
};
using ContentCheck = std::function<OldFile(std::string_view)>;
// Whether the bytes of an existing target read as what is being saved (a file no newer
// version can have added anything to).
using ParseCheck = std::function<bool(std::string_view)>;

// The check of a file holding one stored record value of type T (a list of records, a pack).
template <class T>
OldFile stored_records(std::string_view bytes) {
  std::size_t skipped = 0;
  if (!ct::records::read_json<T>(bytes, skipped)) return OldFile::unreadable;
  return skipped == 0 ? OldFile::reads : OldFile::newer;
}

// Writes `bytes` as the whole content of `target` (steps above), creating its folder with
// every missing parent. An empty target (a file of a user data folder that does not exist,
// see user_data_file) is refused with kNoUserFolder. `check` decides whether an existing
// target is kept aside first; one that cannot be read, or is over the cap, is kept aside as
// unreadable. Success only once the rename has happened; on failure the old file is left as
// it was and no temporary file remains. After success, temporaries that killed saves of the
// same target left in its folder, untouched for over a minute, are removed.
std::expected<void, std::string> safe_write(const std::filesystem::path& target, std::string_view bytes,
                                            const ContentCheck& check);
std::expected<void, std::string> safe_write(const std::filesystem::path& target, std::string_view bytes,
                                            const ParseCheck& reads_ok);

// Renames an existing file to "<name>.<why>-<UTC time>" beside it (a "-2", "-3", ... after
// the time when that name is taken) and gives the new path.
std::expected<std::filesystem::path, std::string> keep_aside(const std::filesystem::path& file,
                                                             std::string_view why = "unreadable");

// "yyyymmdd-hhmmss" of a time in UTC.
std::string utc_stamp(std::time_t t);

}  // namespace kavo::library
