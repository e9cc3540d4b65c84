// The help of every control, shown on the status line while the pointer rests on it: the
// catalogue looked up by a control's display name, and what each knob of each rack effect
// does. Pure functions over constant data; safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavo::analysis {

// The paragraph for a control's display name, or none when the control has no help. A
// section copy's name ("[3] EQ Gain") gets its main section's paragraph; numbers standing
// alone as words are ignored ("Harmony Voice 3 Pan"); letter case must match.
std::optional<std::string_view> help_text(std::string_view display_name);

// The name split at runs of Unicode white space, words of the digits 0-9 only dropped, and
// the rest joined with single spaces; letters keep their case.
std::string clean_control_name(std::string_view name);

// What knob 0..5 of a rack effect kind 1..32 does; "Not used by this effect." for anything
// else, including the Empty kind 0.
std::string_view rack_knob_help(unsigned kind, unsigned knob);

inline constexpr std::string_view kKnobNotUsed = "Not used by this effect.";

}  // namespace kavo::analysis
