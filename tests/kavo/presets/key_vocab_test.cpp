/*
 * Pins down how parameter keys are sorted into groups by their spelling, and which section a pan
 * or width key belongs to. Both tests walk a table in which accepted keys stand beside near
 * misses, so a prefix or length rule that gets looser or tighter shows up at once.
 */
#include "kavo/presets/key_vocab.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace kavo::presets {
namespace {

TEST(KeyVocabulary, PanWidthKeysAndTheirSections) {
  struct Case {
    std::string_view key;
    bool pan_width;
    // Empty when the key names no section, which can happen even for a well-formed key: "pnxx" has
    // the right shape but an unknown ending.
    std::optional<std::string_view> section;
  };
  // The shape is "pn" or "wd" plus two more characters, in lower case: "pneq" passes, while
  // "pneqx" is too long.
  const Case cases[] = {
      {"pneq", true, "EQ"},           {"wdar", true, "KAVO ARP"},    {"pncl", true, "CLEANUP"},
      {"wdim", true, "IMAGER"},       {"pnxx", true, std::nullopt},  {"pnE", false, std::nullopt},
      {"pneqx", false, std::nullopt}, {"PNEQ", false, std::nullopt}, {"", false, std::nullopt},
      {"wdtu", true, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_section_pan_width_key(c.key), c.pan_width) << c.key;
    EXPECT_EQ(chain_section_name(c.key), c.section) << c.key;
  }
}

TEST(KeyVocabulary, KeyGroups) {
  struct Case {
    std::string_view key;
    // In these cases the last three groups lie inside non_preset, and restore_bus also lies inside
    // match.
    bool non_preset, performance, match, restore_bus;
  };
  // A bare prefix such as "x5_" or "n_" already counts, but "x2" without its underscore does not.
  const Case cases[] = {
      {"x2_thr", true, false, false, false},  {"x5_", true, false, false, false},
      {"x6_thr", false, false, false, false}, {"x2", false, false, false, false},
      {"n_abc", true, false, false, false},   {"n_", true, false, false, false},
      {"in", true, false, false, false},      {"micfromsw", true, false, false, false},
      {"KEY", false, false, false, false},    {"Scale", false, false, false, false},
      {"qk1", true, true, false, false},      {"qk12", false, false, false, false},
      {"pad1", true, true, false, false},     {"pad12", false, false, false, false},
      {"hlock_3", true, true, false, false},  {"vlock", true, true, false, false},
      {"hlock", true, true, false, false},    {"scnchain", true, true, false, false},
      {"mtg_1", true, false, true, false},    {"mtg_", true, false, true, false},
      {"mtg", false, false, false, false},    {"pkmax", true, false, true, false},
      {"rnoise", true, false, true, true},    {"busfollow", true, false, true, true},
      {"", false, false, false, false},       {"thr", false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_non_preset_key(c.key), c.non_preset) << c.key;
    EXPECT_EQ(is_performance_key(c.key), c.performance) << c.key;
    EXPECT_EQ(is_match_key(c.key), c.match) << c.key;
    EXPECT_EQ(is_restore_or_bus_key(c.key), c.restore_bus) << c.key;
  }
}

}  // namespace
}  // namespace kavo::presets
