// The update cache record, where it lives, version numbers, and the cleaning of texts that
// come from the maker's server (or from a cache file anyone can edit) before they are kept
// or shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "records/record.h"

namespace kavo::update {

// What the last successful check found, one per product, kept as compact JSON.
struct UpdateCache {
  std::uint64_t checked_at = 0;  // seconds since 1970-01-01 00:00 UTC
  std::string latest;            // empty when the document named none
  std::string note;
  std::string dismissed;  // the version whose notice the user hid
  bool operator==(const UpdateCache&) const = default;
};

// Refusals always name "struct UpdateCache"; a short array says "struct UpdateCache with 4
// elements".
std::expected<UpdateCache, std::string> load_update_cache(std::string_view bytes);
std::string update_cache_text(const UpdateCache& cache);

// The candidate folders, in order: $APPDATA, $LOCALAPPDATA, $HOME/Library/Application
// Support, each with "Corvane Tide Kavo"; the system's temporary folder only when none of
// the three is set. A variable counts only when it holds non-empty, valid UTF-8 (an empty one
// would put the folder at the root of the disk). Never empty.
std::vector<std::string> vendor_data_dir();
// "updates-<product>.json" in the first candidate.
std::string update_cache_path(std::string_view product);

// A version cut at each "."; each piece, trimmed of white space, an unsigned 32-bit decimal
// that may start with "+", else 0.
std::vector<std::uint32_t> version_parts(std::string_view text);
// Piece by piece from the first; when one list starts the other, the shorter is older.
bool version_newer(std::string_view candidate, std::string_view than);

inline constexpr std::size_t kMaxVersionChars = 32;
inline constexpr std::size_t kMaxNoteChars = 200;

// One line of printable text: ill-formed UTF-8 becomes U+FFFD; C0, DEL, C1 and the
// bidirectional controls are dropped; runs of white space become one space and the ends are
// trimmed; at most `max_chars` characters (code points), cut at a character boundary.
std::string clean_update_text(std::string_view text, std::size_t max_chars);

}  // namespace kavo::update

template <>
struct ct::records::RecordTraits<kavo::update::UpdateCache> {
  using T = kavo::update::UpdateCache;
  static constexpr std::string_view name = "UpdateCache";
  static T make() { return {}; }
  static constexpr auto fields = std::tuple{
      required("checked_at", &T::checked_at),
      required("latest", &T::latest),
      required("note", &T::note),
      defaulted("dismissed", &T::dismissed),
  };
};
