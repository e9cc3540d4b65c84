/*
 * Turns the setup's routes into a table of positions and applies that table to the parameters.
 * compile_routes fills the table and clears the offsets of parameters that dropped out of it;
 * used_sources and apply_route_offsets then work from the last table compiled. Since the setup may
 * have changed in between, apply_route_offsets takes depth and source from the table and only the
 * curve from the setup.
 */
#include "kavo/core/mod_routes.h"

#include "kavo/modulation/route_curves.h"

#include <algorithm>
#include <cmath>

namespace kavo::core {

namespace {

constexpr std::string_view kNeverModulated[] = {"byp",   "lock",   "track",  "hqexp",  "rroom",  "rfast",
                                                "pe_on", "tmpown", "lmatch", "rnoise", "midikey"};

bool is_macro(std::string_view id) { return id.starts_with("mac"); }

// The kind decides how much the identifier matters: a float passes by kind alone, an int unless it
// is a macro, a bool only if is_modulatable_key accepts it too.
bool eligible(const ctclap::Param& p, std::string_view id) {
  switch (p.kind()) {
    case ctclap::ParamKind::Float:
      return true;
    case ctclap::ParamKind::Int:
      return !is_macro(id);
    case ctclap::ParamKind::Bool:
      return is_modulatable_key(id) && !is_macro(id);
  }
  return false;
}

bool contains(std::span<const std::uint32_t> list, std::uint32_t v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

RouteTable::RouteTable() {
  // Reserving the full limit here lets compile_routes clear and refill both lists without
  // allocating on the audio thread.
  routes.reserve(kMaxRoutes);
  modulated.reserve(kMaxRoutes);
}

bool is_modulatable_key(std::string_view id) {
  if (std::find(std::begin(kNeverModulated), std::end(kNeverModulated), id) != std::end(kNeverModulated)) return false;
  return !is_macro(id) && id.find("lock") == std::string_view::npos;
}

bool compile_routes(const ModFields& fields, const ParamIndex& index,
                    const std::unordered_map<std::string, std::size_t>& positions, RouteTable& table) {
  bool compiled = false;
  fields.mod_cfg.try_visit_yielding([&](const std::optional<modulation::ModConfig>& cfg) {
    if (!cfg) return;  // the text is poisoned: as good as a poisoned lock
    std::array<std::uint32_t, kMaxRoutes> before{};
    const std::size_t before_count = std::min(table.modulated.size(), kMaxRoutes);
    std::copy_n(table.modulated.begin(), before_count, before.begin());
    table.routes.clear();
    table.modulated.clear();
    if (!positions.empty()) {
      // The limit counts routes looked at, not routes accepted: of 70 routes the last 6 are
      // ignored even if earlier ones are skipped.
      const std::size_t count = std::min(cfg->routes.size(), kMaxRoutes);
      for (std::size_t i = 0; i < count; ++i) {
        const modulation::ModRoute& r = cfg->routes[i];
        const auto it = positions.find(r.target);
        if (it == positions.end() || it->second >= index.size()) continue;
        const ctclap::Param* p = index[it->second].param;
        if (p == nullptr || !eligible(*p, r.target)) continue;
        // A NaN depth would pass through the clamp below and spoil the parameter's whole sum.
        if (!std::isfinite(r.depth) || r.src > kLastSource) continue;
        const auto position = static_cast<std::uint32_t>(it->second);
        // The route number i is kept because skipped routes make the two lists differ: if route 0
        // is skipped, route 1 becomes entry 0.
        table.routes.push_back({it->second, i, std::clamp(r.depth, -1.0f, 1.0f), r.src});
        if (!contains(table.modulated, position)) table.modulated.push_back(position);
      }
    }
    // A parameter whose last route went away returns to its own value.
    for (std::size_t i = 0; i < before_count; ++i) {
      const std::uint32_t position = before[i];
      if (contains(table.modulated, position) || position >= index.size()) continue;
      if (ctclap::Param* p = index[position].param) p->set_modulation(0.0f);
    }
    compiled = true;
  });
  return compiled;
}

std::array<bool, modulation::kModSourceCount> used_sources(std::span<const CompiledRoute> routes) {
  std::array<bool, modulation::kModSourceCount> used{};
  for (const auto& r : routes) used[std::min(r.source, kLastSource)] = true;
  return used;
}

void apply_route_offsets(const RouteTable& table, const modulation::ModConfig& cfg,
                         std::span<const float, modulation::kModSourceCount> values,
                         std::span<const std::uint8_t> frozen, const ParamIndex& index) {
  for (const std::uint32_t position : table.modulated) {
    // Negative zero is the exact identity of addition: a lone -0.0 contribution stays -0.0, where
    // a start at 0.0 would turn it into 0.0.
    float offset = -0.0f;
    if (position < frozen.size() && frozen[position] != 0) {
      // Zero is written rather than the position skipped, so an offset from an earlier chunk does
      // not linger.
      offset = 0.0f;
    } else {
      for (const auto& r : table.routes) {
        if (r.position != position) continue;
        const std::uint8_t src = std::min(r.source, kLastSource);
        float v = values[src];
        // A route the setup no longer holds as compiled (the editor changed it since)
        // adds its raw source until the next compilation.
        if (r.route < cfg.routes.size() && cfg.routes[r.route].src == r.source)
          v = modulation::apply_route_curve(cfg.routes[r.route], v);
        // Contributions add up unclamped: 0.5 x 0.8 and -0.25 x 0.4 give 0.3.
        offset += r.depth * v;
      }
    }
    if (position < index.size() && index[position].param != nullptr) index[position].param->set_modulation(offset);
  }
}

}  // namespace kavo::core
