/*
 * Converts the voice profile and the optional match reference to and from JSON through the record
 * library, using the field tables in the header.
 */
#include "kavo/analysis/profile_json.h"

namespace kavo::analysis {

namespace rec = ct::records;

// Adding a field without raising the constant stops the build here.
static_assert(rec::field_count<Profile>() == kProfileFieldSkip);

void serialize_profile(const Profile& p, std::string& out) { rec::write_compact(p, out); }
rec::Result<Profile> deserialize_profile(std::string_view text) { return rec::read_json<Profile>(text); }
std::size_t profile_field_id(std::string_view key) { return rec::field_index<Profile>(key); }

void serialize_match_ref(const std::optional<MatchRef>& ref, std::string& out) { rec::write_compact(ref, out); }
rec::Result<std::optional<MatchRef>> deserialize_match_ref(std::string_view text) {
  return rec::read_json<std::optional<MatchRef>>(text);
}

}  // namespace kavo::analysis
