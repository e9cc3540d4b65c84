// Parameters as the command line names them, and plug-in flags as text.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "tools/clap-host/instance.h"

namespace clihost {

// The CLAP id our plug-ins give a parameter identifier (FNV-1a, 32 bit, never the
// invalid id).
uint32_t param_id_from_identifier(std::string_view identifier);

// Finds the parameter a command-line key names: "#123" is a CLAP id in decimal,
// anything else an identifier text whose hash is the id.
std::expected<ParamInfo, std::string> find_param(const std::vector<ParamInfo>& params, std::string_view key);

// Parses "key=value" / "key=text:..." into a change for `inst`.
std::expected<ParamChange, std::string> parse_setting(const Instance& inst, const std::vector<ParamInfo>& params,
                                                      std::string_view setting);

std::string flag_names(uint32_t param_flags);
std::string port_flag_names(uint32_t port_flags);
std::string dialect_names(uint32_t dialects);

}  // namespace clihost
