/*
 * Checks the two forms in which a voice profile leaves memory: JSON text and a flat array of
 * published float slots. One filled sample profile goes through both and is compared with what
 * comes back, which shows that JSON keeps its fields while the slots drop four of them. The
 * reading tests edit a minimal valid object as text, one defect at a time, and compare the errors.
 * An optional reference, a name paired with a profile, is tested on top of the same JSON.
 */
#include "kavo/analysis/profile.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/read_cases.h"

#include "kavo/analysis/profile_json.h"

namespace kavo::analysis {
namespace {

// Builds a JSON array of equal values: numbers(3) gives [0,0,0]. The comma goes before each
// element but the first.
std::string numbers(int n, const char* value = "0") {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(value);
  return s + "]";
}

// The nine required keys, in written order.
std::string required_object() {
  // The text has no spaces and opens with the brace, so tests can find exact pieces in it and
  // insert new keys at index 1.
  return R"({"bands":)" + numbers(26) +
         R"(,"level_db":-20,"range_db":10,"crest_db":12,"tail_db":-40,"side_db":-30,"noise_db":-70,)"
         R"("active_s":5,"sib_hz":6300})";
}

// Bands run from -1.3 to 1.2 and chroma from 0 to 33 in distinct steps, so a swapped index shows
// up in a comparison. Fields not set here keep the empty profile's values.
Profile sample_profile() {
  Profile p = empty_profile();
  for (std::size_t i = 0; i < kProfileBands; ++i) p.bands[i] = 0.1f * static_cast<float>(i) - 1.3f;
  for (std::size_t i = 0; i < kChromaBins; ++i) p.chroma[i] = static_cast<float>(i * 3);
  p.level_db = -18.25f;
  p.pitch_hz = 220.5f;
  p.sung = 0.8f;
  p.breath_db = -33.0f;
  p.clip_frames = 12;
  return p;
}

TEST(ProfileJson, EmptyProfileIsWrittenWithItsNineteenKeysInOrder) {
  std::string out;
  serialize_profile(empty_profile(), out);
  const char* keys[] = {"bands",    "level_db",    "range_db",   "crest_db",    "tail_db",    "side_db", "noise_db",
                        "active_s", "sib_hz",      "pitch_hz",   "pitch_lo_hz", "off_cents",  "sung",    "onsets_ps",
                        "chroma",   "plosives_pm", "breaths_pm", "breath_db",   "clip_frames"};
  std::size_t at = 0;
  for (const char* k : keys) {
    // Each search starts at the previous hit, so a key written out of order is not found. The
    // quotes and colon keep a key from matching inside a longer one.
    const auto found = out.find("\"" + std::string(k) + "\":", at);
    ASSERT_NE(found, std::string::npos) << k;
    at = found;
  }
  for (const char* part : {R"("sib_hz":7000.0)", R"("level_db":-100.0)", R"("tail_db":-60.0)", R"("breath_db":-60.0)",
                           R"("clip_frames":0})"})
    EXPECT_NE(out.find(part), std::string::npos) << part;
  EXPECT_EQ(out.find(' '), std::string::npos);
  // Field ids follow the written order, and the lookup is case-sensitive.
  for (std::size_t i = 0; i < 19; ++i) EXPECT_EQ(profile_field_id(keys[i]), i);
  EXPECT_EQ(profile_field_id("Bands"), kProfileFieldSkip);
}

TEST(ProfileJson, ReadingRules) {
  std::string without_sib = required_object();
  // Erasing to the end also removes the closing brace, which is why one is added back.
  without_sib.erase(without_sib.find(R"(,"sib_hz")"));
  without_sib += "}";
  // A profile may also be an array in field order. The bands and eight numbers make the nine
  // required fields; one fewer is an error.
  std::string nine_array = "[" + numbers(26) + ",1,2,3,4,5,6,7,8]";
  std::string eight_array = "[" + numbers(26) + ",1,2,3,4,5,6,7]";
  // Bands, 13 numbers, chroma and 4 more numbers make 1 + 13 + 1 + 4 = 19 elements, the full
  // count.
  std::string full_array = "[" + numbers(26) + ",1,2,3,4,5,6,7,8,9,10,11,12,13," + numbers(12) + ",14,15,16,17]";
  std::string twenty = full_array.substr(0, full_array.size() - 1) + ",1]";
  std::string renamed = required_object();
  renamed.replace(renamed.find("bands"), 5, "Bands");
  std::string short_bands = required_object();
  short_bands.replace(short_bands.find(numbers(26)), numbers(26).size(), numbers(25));
  std::string extra_key = required_object().insert(1, R"("future":{"x":[1]},)");
  std::string dup = required_object().insert(1, R"("sung":1,"sung":2,)");
  // A count written as 1.0 is refused although its value is whole.
  std::string bad_clip = required_object().insert(1, R"("clip_frames":1.0,)");
  std::string null_level = required_object();
  null_level.replace(null_level.find("-20"), 3, "null");

  // A nullptr marks text that must be read; the other rows name the error. An unknown key is
  // skipped, so the renamed one is reported as bands missing.
  ct_test::check_reads(deserialize_profile,
                       {
                           {required_object(), nullptr},
                           {extra_key, nullptr},
                           {without_sib, "missing field `sib_hz`"},
                           {renamed, "missing field `bands`"},
                           {short_bands, "invalid length 25"},
                           {dup, "duplicate field `sung`"},
                           {bad_clip, "expected u32"},
                           {null_level, "invalid type: null, expected f32"},
                           {nine_array, nullptr},
                           {full_array, nullptr},
                           {eight_array, "invalid length 8, expected struct Profile with 19 elements"},
                           {twenty, "invalid length 20, expected struct Profile with 19 elements"},
                           {R"("p")", "expected struct Profile"},
                       });

  auto p = deserialize_profile(required_object());
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->sib_hz, 6300.0f);
  EXPECT_EQ(p->breath_db, 0.0f);  // missing optional numbers are 0, not the empty profile's
  EXPECT_EQ(p->chroma, (std::array<float, kChromaBins>{}));
  EXPECT_EQ(p->clip_frames, 0u);
}

TEST(ProfileJson, RoundTripAndNonFiniteValuesStayReadable) {
  const Profile p = sample_profile();
  std::string out;
  serialize_profile(p, out);
  auto back = deserialize_profile(out);
  ASSERT_TRUE(back.has_value()) << back.error();
  EXPECT_EQ(*back, p);

  Profile bad = p;
  bad.level_db = std::numeric_limits<float>::quiet_NaN();
  bad.bands[3] = std::numeric_limits<float>::infinity();
  bad.chroma[11] = -std::numeric_limits<float>::infinity();
  bad.breath_db = std::numeric_limits<float>::quiet_NaN();
  std::string text;
  serialize_profile(bad, text);
  EXPECT_EQ(text.find("null"), std::string::npos);
  auto read = deserialize_profile(text);
  ASSERT_TRUE(read.has_value()) << read.error();
  Profile expected = p;
  expected.level_db = -100.0f;
  expected.bands[3] = 0.0f;
  expected.chroma[11] = 0.0f;
  expected.breath_db = -60.0f;
  EXPECT_EQ(*read, expected);
}

TEST(MatchRefJson, NullOrNamedPair) {
  auto none = deserialize_match_ref("null");
  // The outer optional-like result tells whether the text was read, the inner one whether a
  // reference is present.
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());

  std::optional<MatchRef> ref = MatchRef{"Sidechain capture", sample_profile()};
  std::string out;
  serialize_match_ref(ref, out);
  // With a start position of 0, rfind tests only the beginning of the text.
  EXPECT_EQ(out.rfind(R"(["Sidechain capture",{"bands":[)", 0), 0u);
  auto back = deserialize_match_ref(out);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, ref);

  std::string none_text;
  serialize_match_ref(std::nullopt, none_text);
  EXPECT_EQ(none_text, "null");
  for (const char* text : {R"(["x"])", R"({"name":"x"})", R"(["x",{}])", R"([1,null])"})
    EXPECT_FALSE(deserialize_match_ref(text).has_value()) << text;
}

TEST(PublishedProfile, SlotLayout) {
  const Profile p = sample_profile();
  const auto slots = publish_profile(p);
  EXPECT_EQ(slots[0], p.bands[0]);
  // Slots 0 to 25 hold the bands, 26 to 33 the eight numbers from level_db to sib_hz, and 40 to 51
  // the chroma.
  EXPECT_EQ(slots[25], p.bands[25]);
  EXPECT_EQ(slots[26], p.level_db);
  EXPECT_EQ(slots[33], p.sib_hz);
  EXPECT_EQ(slots[kUnusedSlot], 0.0f);
  EXPECT_EQ(slots[35], p.pitch_hz);
  EXPECT_EQ(slots[38], p.sung);
  EXPECT_EQ(slots[39], p.onsets_ps);
  EXPECT_EQ(slots[40], p.chroma[0]);
  EXPECT_EQ(slots[51], p.chroma[11]);

  // The slots have no place for these four fields, so the sample's breath level of -33 comes back
  // as -60 and its 12 clipped frames as 0.
  Profile expected = p;
  expected.plosives_pm = 0.0f;
  expected.breaths_pm = 0.0f;
  expected.breath_db = -60.0f;
  expected.clip_frames = 0;
  EXPECT_EQ(profile_from_published(slots), expected);
  // One slot short of the 52 needed: the whole array is refused and not read in part.
  const std::vector<float> short_slots(51, 1.0f);
  EXPECT_EQ(profile_from_published(short_slots), empty_profile());
}

}  // namespace
}  // namespace kavo::analysis
