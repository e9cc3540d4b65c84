/*
 * Works out the plain values a factory preset puts on a fresh instance by joining the preset's own
 * values with the parameter defaults. The full parameter table is built once, the list of keys a
 * preset writes is filtered from it, and both are then shared by every call.
 */
#include "kavo/presets/applied_values.h"

#include "kavo/params/param_set.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/presets/preset_values.h"
#include "kavo/presets/style_groups.h"

#include <algorithm>
#include <cstddef>

namespace kavo::presets {
namespace {

// Every parameter of the set's own table with its description, in host order. The saved
// microphone only moves defaults of keys a preset never writes, so none is read here.
std::vector<PresetParam> build_all_params() {
  const auto descs = params::own_descs(std::nullopt);
  const auto rows = params::own_rows();
  std::vector<PresetParam> out;
  out.reserve(rows.size());
  // Rows and descriptions are paired by index, and a row without a description is left out.
  for (std::size_t i = 0; i < rows.size() && i < descs.size(); ++i) {
    if (descs[i]) out.push_back({rows[i].id, *descs[i]});
  }
  return out;
}

std::span<const PresetParam> all_params() {
  static const std::vector<PresetParam> list = build_all_params();
  return list;
}

}  // namespace

std::span<const PresetParam> preset_params() {
  static const std::vector<PresetParam> list = [] {
    std::vector<PresetParam> out;
    for (const PresetParam& p : all_params()) {
      if (!is_non_preset_key(p.id) && p.id != "scene" && p.id != "scn_on") out.push_back(p);
    }
    return out;
  }();
  return list;
}

std::optional<float> applied_factory_value(const FactoryPreset& preset, std::string_view key) {
  if (const auto v = factory_preset_value(preset, key)) return v;
  // Searches the full table, so even "scene", which preset_params leaves out, yields its default
  // here.
  const auto all = all_params();
  const auto it = std::ranges::find(all, key, &PresetParam::id);
  if (it == all.end()) return std::nullopt;
  return it->desc.def;
}

std::vector<AppliedValue> applied_factory_values(const FactoryPreset& preset) {
  // The style defaults depend only on the preset, so they are fetched once and passed to each
  // lookup in the loop.
  const auto finishing = style_defaults(preset);
  const auto all = preset_params();
  std::vector<AppliedValue> out;
  out.reserve(all.size());
  for (const PresetParam& p : all) {
    out.push_back({p.id, factory_preset_value(preset, p.id, finishing).value_or(p.desc.def)});
  }
  return out;
}

}  // namespace kavo::presets
