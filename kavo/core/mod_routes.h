// The modulation routes as the audio thread runs them. The editor's setup names each
// route's target by identifier; the process step compiles the routes into positions in the
// parameter index (at most 64), so no chunk looks an identifier up or waits for the editor.
#pragma once

#include "kavo/core/midi_table.h"
#include "kavo/core/mod_fields.h"
#include "kavo/modulation/mod_sources.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kavo::core {

inline constexpr std::size_t kMaxRoutes = 64;
inline constexpr std::uint8_t kLastSource = static_cast<std::uint8_t>(modulation::kModSourceCount - 1);

struct CompiledRoute {
  std::size_t position = 0;  // in the parameter index
  std::size_t route = 0;     // in the setup's route list, counting every route
  float depth = 0.0f;        // -1..1
  std::uint8_t source = 0;   // 0..52
};

// Both lists have room for kMaxRoutes from construction and never hold more.
struct RouteTable {
  std::vector<CompiledRoute> routes;
  std::vector<std::uint32_t> modulated;  // each route position once, in order of first use
  RouteTable();
};

// Whether a control may carry modulation (also asked by the editor's knob menu). Switches
// that restructure the chain or guard settings are never modulated; neither are the macros.
bool is_modulatable_key(std::string_view id);

// Rebuilds the table from the setup. False, with the table as it was, when the setup's
// lock is taken, a writer waits for it, or its text is poisoned. A parameter no route drives
// any more gets its modulation offset back to 0.
bool compile_routes(const ModFields& fields, const ParamIndex& index,
                    const std::unordered_map<std::string, std::size_t>& positions, RouteTable& table);

// The 53 used-source flags of the compiled routes.
std::array<bool, modulation::kModSourceCount> used_sources(std::span<const CompiledRoute> routes);

// One chunk's modulation offsets: for every modulated position, the sum of depth x source
// value over its routes, through each route's curve while the setup still holds that route
// with the same source. A position `frozen` marks gets 0.
void apply_route_offsets(const RouteTable& table, const modulation::ModConfig& cfg,
                         std::span<const float, modulation::kModSourceCount> values,
                         std::span<const std::uint8_t> frozen, const ParamIndex& index);

}  // namespace kavo::core
