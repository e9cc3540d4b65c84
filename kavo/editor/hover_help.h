// The status-line help of a hovered control, by its label. The rack slots' own controls
// ("Rack 2 B", "[3] Rack 5 Mix") are answered here, from the effect loaded in the slot; every
// other label goes to the help catalogue.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

namespace kavo::editor {

struct EditorState;

inline constexpr std::string_view kRackOnHelp =
    "Switches this slot's effect on or off. Off = the sound passes through the slot untouched; the settings are "
    "kept.";
inline constexpr std::string_view kRackMixHelp =
    "How much of this slot's effect you hear: 0% = the effect is skipped, 100% = only the effected sound. In "
    "between blends it with the sound coming into the slot (parallel processing).";
inline constexpr std::string_view kRackDelayHelp =
    "How late this effect's sound comes out (Granular: how far back in your voice its grains reach). AUTO = the "
    "sound before v0.46: about one grain behind, scattered further by SPRAY. Turn it up from 0 ms (as soon as "
    "possible: a reversed or pitched-up grain still needs its own length first) to 1000 ms for a late, echo-like "
    "cloud; SPRAY then only scatters the grains a little around that time.";

// What a label asks for.
struct GeneralHelp {
  std::string_view name;  // the label without its copy prefix
};
struct RackKnobHelp {
  unsigned slot = 1;  // 1..6
  unsigned knob = 0;  // 0..5
};
struct RackEffectHelp {
  unsigned slot = 1;
};
struct FixedHelp {
  std::string_view text;
};
using HoverHelpQuery = std::variant<GeneralHelp, RackKnobHelp, RackEffectHelp, FixedHelp>;

HoverHelpQuery hover_help_query(std::string_view label);

// The help paragraph for the label, or none; the rack slot's effect kind is read from the
// parameter set being drawn.
std::optional<std::string_view> hover_help_text(const EditorState& st, std::string_view label);

}  // namespace kavo::editor
