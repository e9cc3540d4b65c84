// `kavo-presets state NAME OUT`: the saved state a CT KAVO instance holds right after its editor
// loaded a preset, so a host that cannot open the editor (clap-host render --state-in) plays the
// preset whole, its modulation, scenes and chain included, not only its parameter values.
#pragma once

#include <expected>
#include <span>
#include <string>
#include <string_view>

namespace kavo::tools {

// The state block of a new instance whose editor loaded preset `name` through the editor's own
// preset load (factory names case-folded or by alias, then user presets by exact name), with
// the editor's next frame run; an error text when no preset has that name or the instance
// cannot be made.
std::expected<std::string, std::string> preset_state_block(std::string_view name);

// `args` start with the command word. Returns 0 done (the path written on `out`), 1 no such
// preset or a failed write, 2 not this command line.
int run_state_command(std::span<const std::string_view> args, std::string& out, std::string& err);

}  // namespace kavo::tools
