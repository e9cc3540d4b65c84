// Which parameters belong to the chain sections that can be placed again as section
// copies. A section copy runs the whole engine with only its section switched on, so it
// shows the host just the parameters of that section, from a parameter set of its own.
#pragma once

#include <optional>
#include <string_view>

namespace kavo::params {

// The copyable sections by their display names, in chain order.
inline constexpr std::string_view copied_sections[] = {"EQ", "DYNAMICS", "TONE", "FX", "RACK", "DELAY", "REVERB"};

// The copyable section that owns a parameter identifier ("eqmix" -> "EQ", "rkk_3" ->
// "RACK"), or nothing when the identifier belongs to a section that is never copied
// (cleanup, tune, harmony, arpeggiator, doubler, imager, output, the global controls) or
// is unknown. Element identifiers of the nested groups ("on_12") go by their inner
// identifier. Pure; never allocates.
std::optional<std::string_view> copied_section_of(std::string_view id);

// The section that owns a parameter identifier, copyable or not ("c_on" -> "CLEANUP", "eqmix"
// -> "EQ", "pnar" -> "KAVO ARP", "out" -> "OUTPUT", "hlock_3" -> "HARMONY"), or nothing for
// the rows no section owns (the performance and bus controls, "key", ...) and unknown
// identifiers. Element identifiers go by their inner identifier. Pure; allocates only on
// its first call.
std::optional<std::string_view> section_of(std::string_view id);

}  // namespace kavo::params
