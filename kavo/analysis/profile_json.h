// JSON form of the voice profile and of the stored match reference.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "kavo/analysis/profile.h"
#include "records/record.h"

namespace kavo::analysis {

// The match page's reference: its name and its profile ("match-ref").
struct MatchRef {
  std::string name;
  Profile profile;
  bool operator==(const MatchRef&) const = default;
};

// Compact object with all 19 keys; non-finite fields are stored as the empty
// profile's values (see finite_profile), so what is written always reads back.
void serialize_profile(const Profile& p, std::string& out);
ct::records::Result<Profile> deserialize_profile(std::string_view text);
// 0..18 in written order; 19 for any other key.
std::size_t profile_field_id(std::string_view key);
inline constexpr std::size_t kProfileFieldSkip = 19;

// null, or [name, profile].
void serialize_match_ref(const std::optional<MatchRef>& ref, std::string& out);
ct::records::Result<std::optional<MatchRef>> deserialize_match_ref(std::string_view text);

}  // namespace kavo::analysis

namespace ct::records {

template <>
struct RecordTraits<kavo::analysis::Profile> {
  using R = kavo::analysis::Profile;
  static constexpr std::string_view name = "Profile";
  static R make() { return {}; }
  static R as_stored(const R& p) { return kavo::analysis::finite_profile(p); }
  static constexpr auto fields = std::tuple{
      required("bands", &R::bands),
      required("level_db", &R::level_db),
      required("range_db", &R::range_db),
      required("crest_db", &R::crest_db),
      required("tail_db", &R::tail_db),
      required("side_db", &R::side_db),
      required("noise_db", &R::noise_db),
      required("active_s", &R::active_s),
      required("sib_hz", &R::sib_hz),
      defaulted("pitch_hz", &R::pitch_hz),
      defaulted("pitch_lo_hz", &R::pitch_lo_hz),
      defaulted("off_cents", &R::off_cents),
      defaulted("sung", &R::sung),
      defaulted("onsets_ps", &R::onsets_ps),
      defaulted("chroma", &R::chroma),
      defaulted("plosives_pm", &R::plosives_pm),
      defaulted("breaths_pm", &R::breaths_pm),
      defaulted("breath_db", &R::breath_db),
      defaulted("clip_frames", &R::clip_frames),
  };
};

template <>
struct RecordTraits<kavo::analysis::MatchRef> {
  using R = kavo::analysis::MatchRef;
  static constexpr std::string_view name = "MatchRef";
  static constexpr Form form = Form::tuple;
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("name", &R::name), required("profile", &R::profile)};
};

}  // namespace ct::records
