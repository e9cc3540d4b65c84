// What a heard voice suggests for the chain: LISTEN & SET's proposal toward a genre, the
// coach's first setup from the voice alone and its diagnosis of the take. Each change says
// why in a short line the pages show. Pure: the pages read the values and apply the lists.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kavo/analysis/profile.h"
#include "kavo/text/caseless.h"

namespace kavo::analysis {

struct SetupChange {
  bool relative = false;  // add `value` to the parameter's current value
  float value = 0.0f;     // plain units of the parameter
  std::string id;         // parameter identifier
  std::string reason;     // empty when the change needs none
  bool operator==(const SetupChange&) const = default;
};

// Applied in list order.
using VoiceSetup = std::vector<SetupChange>;

// A parameter's current plain value by identifier.
using ParamLookup = std::function<float(std::string_view)>;

// The proposal for this voice, toward the genre of `genre_key` (a key of the genre table; an
// unknown key reads as its "natural" row), or keeping the user's own sound when there is
// none: then EQ bands the user already shapes are left alone. A step whose input is not a
// finite number proposes nothing.
VoiceSetup voice_setup(const Profile& p, std::optional<std::string_view> genre_key, const ParamLookup& lookup);

// One line about the voice: its pitch and range, how much is sung, how close to pitch,
// syllables a second.
std::string describe_voice(const Profile& p);

using text::capitalize_first;

// A first chain from the voice alone: fixed EQ bands 4 and 9, mostly relative moves.
VoiceSetup coach_setup(const Profile& p);

struct Diagnosis {
  std::vector<std::string> lines;
  VoiceSetup changes;
};

// The take's plosives, breaths, pitch, clipping and loudness (`lufs`: integrated loudness
// out of the plug-in, none when not measured), each a line, with the fixes it suggests.
Diagnosis diagnosis_tips(const Profile& p, std::optional<float> lufs);

}  // namespace kavo::analysis
