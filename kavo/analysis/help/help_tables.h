// The constant texts behind help_text and rack_knob_help, open to their tests.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kavo::analysis::help {

struct HelpEntry {
  std::string_view key;  // a cleaned display name
  std::string_view text;
};

// The catalogue's keys in their documented (alphabetical, caseless) order.
std::span<const HelpEntry> help_catalogue();
// The paragraph of a key, compared byte for byte; a binary search over the keys sorted by bytes.
std::optional<std::string_view> catalogue_find(std::string_view key);

// The paragraphs the name rules reach. The front/back, height and behind texts are also the
// paragraphs of their own keys, so a name answers the same by key or by rule.
extern const std::string_view kNoteRuleHelp;
extern const std::string_view kFrontBackHelp;
extern const std::string_view kHeightHelp;
extern const std::string_view kDoubleBehindHelp;
extern const std::string_view kVoiceBehindHelp;

struct PadHelp {
  std::string_view name;  // the pad effect's name in capitals
  std::string_view text;
};
extern const std::array<PadHelp, 8> kPadHelp;

inline constexpr std::size_t kRackKnobKinds = 32;  // kinds 1..32; Empty has no knobs
inline constexpr std::size_t kRackKnobsPerKind = 6;
// Row k - 1 holds kind k's knobs 0..5, in the knob order of the rack's kind table.
extern const std::array<std::array<std::string_view, kRackKnobsPerKind>, kRackKnobKinds> kRackKnobHelp;

// Paragraphs several rack knobs share: the output stage's roles, and the Stereo kind's width.
extern const std::string_view kKnobToneHelp;
extern const std::string_view kKnobWidthHelp;
extern const std::string_view kKnobOutputHelp;

}  // namespace kavo::analysis::help
