/*
 * Sorts key strings into groups by exact lookup in constant tables and by rules on length and
 * prefix. The tests nest: the non-preset test ends by asking the performance and match tests, and
 * the match test ends at the restore and bus table. A key added to an inner table therefore leaves
 * the preset's sound as well.
 */
#include "kavo/presets/key_vocab.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kavo::presets {

namespace {

template <std::size_t N>
bool one_of(std::string_view key, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kSectionSuffixes = {{
    {"cl", "CLEANUP"},
    {"eq", "EQ"},
    {"dy", "DYNAMICS"},
    {"hm", "HARMONY"},
    {"to", "TONE"},
    {"fx", "FX"},
    {"rk", "RACK"},
    {"db", "DOUBLER"},
    {"dl", "DELAY"},
    {"rv", "REVERB"},
    {"im", "IMAGER"},
    {"ar", "KAVO ARP"},
}};

// The stated size must equal the number of entries; spare slots would be empty views, and an empty
// key would then match.
constexpr std::array<std::string_view, 18> kStudioKeys = {
    "in",     "key",    "byp",    "mix",     "scale",   "hqexp",   "micon",   "micto",     "outpan",
    "tmpown", "tmpbpm", "micamt", "micfrom", "mictodb", "micdist", "mictosw", "micfromdb", "micfromsw"};

constexpr std::array<std::string_view, 15> kPerformanceKeys = {"mphx",    "mphy",    "mphon",   "scene",    "mphmot",
                                                               "mphdiv",  "sglide",  "scn_on",  "midifb",   "mphrate",
                                                               "mphsync", "mphsize", "chmorph", "midiinst", "scnchain"};

constexpr std::array<std::string_view, 5> kMatchKeys = {"mt_on", "mtamt", "pk_on", "pkamt", "pkmax"};

constexpr std::array<std::string_view, 13> kRestoreBusKeys = {"rnamt",    "rroom",    "rramt",    "rfast",   "rnoise",
                                                              "rrsize",   "rlisten",  "buskey",   "busrole", "busduck",
                                                              "buscarve", "bustempo", "busfollow"};

}  // namespace

bool is_section_pan_width_key(std::string_view key) {
  return key.size() == 4 && (key.starts_with("pn") || key.starts_with("wd"));
}

// "pneq" and "wdeq" both give "EQ". A key of the right shape with an unlisted suffix, such as
// "pnzz", gives nullopt. The returned view points at a string literal, so it stays valid after the
// key is gone.
std::optional<std::string_view> chain_section_name(std::string_view key) {
  if (!is_section_pan_width_key(key)) return std::nullopt;
  const std::string_view suffix = key.substr(2);
  for (const auto& [code, name] : kSectionSuffixes)
    if (code == suffix) return name;
  return std::nullopt;
}

bool is_non_preset_key(std::string_view key) {
  // Takes "x2_" to "x5_" with or without a tail: "x3_mix" matches, "x1_mix" does not. The length
  // test comes first because key[2] must exist.
  if (key.size() >= 3 && key[0] == 'x' && key[1] >= '2' && key[1] <= '5' && key[2] == '_') return true;
  if (one_of(key, kStudioKeys)) return true;
  if (key.starts_with("n_")) return true;
  return is_performance_key(key) || is_match_key(key);
}

bool is_performance_key(std::string_view key) {
  if (one_of(key, kPerformanceKeys)) return true;
  // The exact length keeps longer keys out: "qk1" matches, "qk10" does not.
  if (key.size() == 3 && key.starts_with("qk")) return true;
  if (key.size() == 4 && key.starts_with("pad")) return true;
  return key.size() >= 5 && (key.starts_with("hlock") || key.starts_with("vlock"));
}

bool is_match_key(std::string_view key) {
  if (one_of(key, kMatchKeys)) return true;
  if (key.starts_with("mtg_")) return true;
  return is_restore_or_bus_key(key);
}

bool is_restore_or_bus_key(std::string_view key) { return one_of(key, kRestoreBusKeys); }

}  // namespace kavo::presets
