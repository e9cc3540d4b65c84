// The help paragraphs the editor's hover help draws on: the control help catalogue and the
// rack knob descriptions come from the analysis help texts; the rack effect kinds' lines are
// in rack_help.cpp.
#pragma once

#include <optional>
#include <string_view>

namespace kavo::editor {

// The help of a control by its display name.
std::optional<std::string_view> help_text(std::string_view name);
// The help of knob 0..5 of a rack effect kind; a knob the kind does not use, or an empty
// slot, gets the not-used text.
std::optional<std::string_view> rack_knob_help(unsigned kind, unsigned knob);
// The one-line description of a rack effect kind 0..32; none above.
std::optional<std::string_view> rack_kind_help(unsigned kind);

}  // namespace kavo::editor
