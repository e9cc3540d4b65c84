// Through the built plug-in: a state holding a reference made by
// `analyze_reference_wav` loads in clap-host and saves back byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "clap/state_block.h"
#include "kavo/analysis/profile_json.h"
#include "kavo/analysis/reference_wav.h"
#include "tests/kavo/analysis/wav_fixture.h"

namespace kavo::analysis {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, so the failure only shows in the caller's decode or comparison.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes one shell word: a quote inside closes the string, adds an escaped quote and opens it
// again, so it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

TEST(ReferenceMatchHost, StoredReferenceSurvivesLoadAndSave) {
  const auto profile = analyze_reference_wav(testwav::sine_wav(6.0f, 44100));
  ASSERT_TRUE(profile) << profile.error();

  const std::filesystem::path dir = std::filesystem::path(REFERENCE_MATCH_WORK_DIR) / "reference_match_host";
  std::filesystem::create_directories(dir);
  const std::filesystem::path fresh = dir / "fresh.bin", with_ref = dir / "with-ref.bin", back = dir / "back.bin";
  const std::string host = quoted(CLAP_HOST), bundle = quoted(CT_KAVO_BUNDLE);
  ASSERT_EQ(std::system((host + " save-state " + bundle + " " + quoted(fresh) + " > /dev/null").c_str()), 0);

  auto record = ctclap::decode_state_block(slurp(fresh));
  ASSERT_TRUE(record) << record.error();
  ASSERT_EQ(record->fields.count("match-ref"), 1u);
  std::string ref;
  serialize_match_ref(MatchRef{"take.wav", *profile}, ref);
  record->fields["match-ref"] = ref;
  const std::string block = ctclap::encode_state_block(*record);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the host is started on it.
  std::ofstream(with_ref, std::ios::binary) << block;

  ASSERT_EQ(
      std::system(
          (host + " load-state " + bundle + " " + quoted(with_ref) + " " + quoted(back) + " > /dev/null").c_str()),
      0);
  // The host's output is compared with the block encoded here, so a reordered field or a number
  // printed differently fails even if it decodes to the same values.
  EXPECT_EQ(slurp(back), block);
  const auto again = ctclap::decode_state_block(slurp(back));
  ASSERT_TRUE(again);
  const auto stored = deserialize_match_ref(again->fields.at("match-ref"));
  ASSERT_TRUE(stored);
  // There are two layers: the outer result says the text parsed, the inner optional says a
  // reference is present.
  ASSERT_TRUE(stored->has_value());
  EXPECT_EQ((*stored)->name, "take.wav");
  EXPECT_EQ((*stored)->profile, *profile);
}

}  // namespace
}  // namespace kavo::analysis
