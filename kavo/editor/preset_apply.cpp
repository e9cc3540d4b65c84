/*
 * Carries out preset loads and saves against the editor state and the plugin's parameters.
 * load_preset_by_name picks the preset, and both kinds then follow the same order: start the
 * loudness compare, write the values, hand over the modulation, and end with the chain question. A
 * factory preset also builds four scene lists, stores them as text and applies the current scene
 * over the base values. The level-match measurement and reference are atomics in the shared
 * record, read and written with relaxed order.
 */
#include "kavo/editor/preset_apply.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "kavo/analysis/recipes/style_recipe.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/mod_handoff.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/modulation/mod_catalogue.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/presets/preset_values.h"
#include "kavo/presets/style_groups.h"

namespace kavo::editor {

namespace {

using presets::ValueList;

// A section's pan or width ("pn" / "wd" and two more characters): a preset that does not
// name it leaves it where the user put it.
bool kept_placement(std::string_view id) { return id.size() == 4 && (id.starts_with("pn") || id.starts_with("wd")); }

// Folds NaN and infinities into "no value", so callers have a single case to fall back from.
std::optional<float> finite(std::optional<float> v) {
  if (v && !std::isfinite(*v)) return std::nullopt;
  return v;
}

// NaN is passed on as a mark that there is no usable position, leaving the fallback to the caller;
// any other result is brought into 0..1.
float clamped_normalized(const ctclap::Param& p, double plain) {
  const double n = plain_to_normalized(p, plain);
  return std::isnan(n) ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(std::clamp(n, 0.0, 1.0));
}

void chain_question(EditorState& st, ctclap::ParamSetter& setter, std::string_view name) {
  frame_entries(st).chain_question_apply(st, setter, name);
}

const ctclap::Param* current_scene_param(const EditorState& st) { return param_by_id(st, "scene"); }

}  // namespace

const FactoryCatalogue& shipped_factory_catalogue() {
  static const FactoryCatalogue c{presets::factory_presets(), presets::style_aliases(),
                                  presets::factory_preset_index()};
  return c;
}

void apply_param_values(EditorState& st, ctclap::ParamSetter& setter, std::string_view name,
                        const PresetLookup& lookup) {
  // The undo step and the write log are both opened before the first parameter write, so that they
  // cover the whole apply.
  record_history_step(st);
  start_write_log(st, PresetApply{PresetApply::Kind::whole, {}});
  const LockView locks = read_locks(st);
  for (const auto& [id, p] : st.param_list) {
    // Rows without a parameter, keys that presets do not carry, scene keys and locked controls all
    // keep their present values.
    if (p == nullptr || presets::is_non_preset_key(id) || is_scene_key(id) || locks.locked(id)) continue;
    float n;
    // The preset's finite value wins. Without one, a pan or width stays put and any other control
    // returns to its default, so settings of the previous sound do not linger.
    if (const auto plain = finite(lookup(id))) {
      n = clamped_normalized(*p, *plain);
    } else if (kept_placement(id)) {
      continue;
    } else {
      n = static_cast<float>(default_normalized(*p));
    }
    set_param_normalized(st, setter, *p, n);
  }
  st.edit_field<std::string>("preset-name", [&](std::string& s) { s = name; });
  name_history_step(st, fmt::format("Preset: {}", name));
  st.edit_field<std::vector<std::tuple<std::string, std::string>>>("section-names", [](auto& names) { names.clear(); });
}

void apply_preset_extras(EditorState& st, std::optional<modulation::ModConfig> cfg) {
  if (cfg) {
    modulation::fill_mod_config(*cfg);
    // Counted here because the config is moved away on the next line, before the notice needs the
    // number.
    const std::size_t routes = cfg->routes.size();
    publish_config(st, std::move(*cfg));
    st.notices.push_back(
        fmt::format("This preset brings its own modulation ({} routing{}): open MOD to see or change it.", routes,
                    routes == 1 ? "" : "s"));
    return;
  }
  auto current = st.read_field<modulation::ModConfig>("mod-cfg");
  // A setup without routes is not worth keeping: it stays in place, and whatever UNDO LOAD already
  // holds is not overwritten.
  if (!current || current->routes.empty()) return;
  st.mod_undo_load = std::move(*current);
  modulation::ModConfig d = modulation::default_mod_config();
  modulation::fill_mod_config(d);
  publish_config(st, std::move(d));
}

bool lmatch_on(const EditorState& st) {
  const ctclap::Param* p = param_by_id(st, "lmatch");
  return p != nullptr && p->plain() > 0.5;
}

// The output's level as the audio side measured it last (0 before anything was measured).
float measured_level(const EditorState& st) {
  return st.shared ? st.shared->settings.lmatch_now.load(std::memory_order_relaxed) : 0.0f;
}

void start_loudness_compare(EditorState& st, float measured, EditorClock::time_point now) {
  if (st.shared) {
    auto& ref = st.shared->settings.lmatch_ref;
    // A reference already above 0 is left alone, so loading a second preset does not replace it
    // with the loudness of the first. The negated test counts NaN as unset.
    if (!(ref.load(std::memory_order_relaxed) > 0.0f) && measured > 1e-8f)
      ref.store(measured, std::memory_order_relaxed);
  }
  st.loudness_compare_start = now;
}

void start_loudness_compare_if_matching(EditorState& st) {
  if (lmatch_on(st)) start_loudness_compare(st, measured_level(st));
}

void load_preset_by_name(EditorState& st, ctclap::ParamSetter& setter, std::string_view name) {
  const FactoryCatalogue& cat = factory_catalogue(st);
  // Factory names and aliases are tried first, so a user preset that shares one is not reached
  // from here.
  if (const presets::FactoryPreset* f = presets::find_factory_preset(name, cat.table, cat.aliases)) {
    apply_factory_preset(st, setter, *f);
    return;
  }
  const auto it = std::ranges::find(st.user_presets, name, &presets::UserPreset::name);
  if (it == st.user_presets.end()) return;
  // The apply may reach code that changes the list; work on a copy of the preset.
  const presets::UserPreset preset = *it;
  start_loudness_compare_if_matching(st);
  apply_param_values(st, setter, preset.name, [&](std::string_view id) -> std::optional<float> {
    const auto v = preset.values.find(std::string(id));
    return v == preset.values.end() ? std::nullopt : std::optional<float>(v->second);
  });
  apply_preset_extras(st, preset.modcfg);
  chain_question(st, setter, preset.name);
}

void apply_factory_preset(EditorState& st, ctclap::ParamSetter& setter, const presets::FactoryPreset& preset) {
  // Has to come before the values are written, so that the reference belongs to the sound being
  // left and not to the new one.
  start_loudness_compare_if_matching(st);
  const auto finishing = presets::style_defaults(preset);
  // One lookup serves both the apply and the base list below, so the scenes start from the values
  // the preset has just written.
  const auto record = [&](std::string_view id) { return finite(presets::factory_preset_value(preset, id, finishing)); };
  apply_param_values(st, setter, preset.name, record);
  apply_preset_extras(st, modulation::catalogue_preset_config(preset.name));

  // The base list: every parameter's plain value after the preset, by row of the list.
  const LockView locks = read_locks(st);
  struct BaseEntry {
    std::size_t row;
    double plain;
    bool kept;
  };
  std::vector<BaseEntry> base;
  base.reserve(st.param_list.size());
  // Indexed like param_list, so the getter can go from a key to its row to its value. Rows skipped
  // below stay 0, and so does the answer for a key with no row.
  std::vector<double> by_row(st.param_list.size(), 0.0);
  for (std::size_t row = 0; row < st.param_list.size(); ++row) {
    const auto& [id, p] = st.param_list[row];
    if (p == nullptr || is_scene_key(id)) continue;
    // These controls take their live value and are marked kept, which stops a scene variant from
    // changing them further down.
    const bool kept = presets::is_non_preset_key(id) || locks.locked(id);
    double plain;
    if (kept) {
      plain = p->plain();
    } else if (const auto v = record(id)) {
      plain = *v;
    } else if (kept_placement(id)) {
      // The live value again, but not marked kept: a scene variant may still move a pan or width.
      plain = p->plain();
    } else {
      plain = p->default_plain();
    }
    base.push_back({row, plain, kept});
    by_row[row] = plain;
  }
  const presets::ValueGetter getter = [&](std::string_view key) {
    const auto row = param_list_row(st, ParamRef::parse(key));
    return row ? static_cast<float>(by_row[*row]) : 0.0f;
  };

  presets::SceneSlots scenes(4);
  for (unsigned variant = 0; variant < 4; ++variant) {
    const ValueList changes = presets::scene_variant_values(preset.name, variant, getter, recipes::style_recipe);
    std::unordered_map<std::string_view, float> changed;
    for (const presets::ParamValue& c : changes) changed.emplace(c.id, c.value);  // first listing wins
    ValueList scene;
    scene.reserve(base.size());
    // Each scene lists a value for every base row, with the variant's changes laid on top, so
    // recalling one does not depend on which scene was active before.
    for (const BaseEntry& b : base) {
      const auto& [id, p] = st.param_list[b.row];
      double plain = b.plain;
      if (!b.kept) {
        if (const auto it = changed.find(id); it != changed.end() && std::isfinite(it->second)) plain = it->second;
      }
      const float n = clamped_normalized(*p, plain);
      // A value without a usable normalized position falls back to where the control stands now.
      scene.push_back({id, std::isnan(n) ? static_cast<float>(p->normalized()) : n});
    }
    scenes[variant] = std::move(scene);
  }
  // Replaced whole: what the cell held before does not matter, so it is not read back first.
  if (FieldCell* cell = st.field("scenes"); cell != nullptr && !cell->poisoned()) {
    // If the scenes cannot be turned into text, the cell keeps its old content.
    if (auto text = compact_text(scenes)) cell->edit([&](std::string& t) { t = std::move(*text); });
  }

  // At scene 0 the base values are already in place. Otherwise the plain value is capped at 3 and
  // rounded by adding a half and cutting: 1.6 becomes 2.1, so scene 2.
  if (const ctclap::Param* scene = current_scene_param(st); scene != nullptr && scene->plain() > 0.5) {
    const auto index = static_cast<std::size_t>(std::min(scene->plain(), 3.0) + 0.5);
    if (scenes[index]) apply_scene_values(st, setter, *scenes[index]);
  }
  chain_question(st, setter, preset.name);
}

std::vector<std::string> preset_step_names(const EditorState& st) {
  const FactoryCatalogue& cat = factory_catalogue(st);
  std::vector<std::string> names;
  names.reserve(cat.index.size() + st.user_presets.size());
  for (const presets::FactoryPreset* f : cat.index) names.emplace_back(f->name);
  for (const presets::UserPreset& u : st.user_presets) names.push_back(u.name);
  return names;
}

void step_preset(ctclap::ParamSetter& setter, EditorState& st, int step) {
  const std::vector<std::string> names = preset_step_names(st);
  if (names.empty()) return;
  std::string current = st.read_field<std::string>("preset-name").value_or(std::string{});
  // An edited preset shows as "<name>*"; it still stands where its name stands.
  while (!current.empty() && current.back() == '*') current.pop_back();
  const auto it = std::ranges::find(names, current);
  const auto n = static_cast<long long>(names.size());
  // An unlisted name starts just outside the list: -1 + 1 opens entry 0 for NEXT, and 0 - 1 wraps
  // to the last entry for PREVIOUS.
  long long pos = it == names.end() ? (step < 0 ? 0 : -1) : static_cast<long long>(it - names.begin());
  // In C++ the remainder keeps the sign of its left side, hence the added n. With 5 names,
  // position 0 and step -1 give -1, then 4.
  const long long index = ((pos + step) % n + n) % n;
  load_preset_by_name(st, setter, names[static_cast<std::size_t>(index)]);
}

library::SaveResult save_user_preset(EditorState& st, std::string_view name) {
  presets::UserPreset preset{std::string(name), {}, presets::kUserPresetVer, std::nullopt};
  // Locks play no part in saving: a locked control's value is stored like the others.
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr || presets::is_non_preset_key(id)) continue;
    preset.values.emplace(id, static_cast<float>(p->plain()));
  }
  // A setup without routes is not stored, so a later load treats the preset as bringing no
  // modulation of its own.
  if (auto cfg = st.read_field<modulation::ModConfig>("mod-cfg"); cfg && !cfg->routes.empty())
    preset.modcfg = std::move(*cfg);

  // The new list is built and sorted on the side, written to the file, and moved into the state
  // only after that has worked.
  std::vector<presets::UserPreset> list = st.user_presets;
  std::erase_if(list, [&](const presets::UserPreset& u) { return u.name == name; });
  list.push_back(std::move(preset));
  library::sort_user_presets(list);
  auto saved = library::save_user_presets(list);
  if (!saved) {
    st.notices.emplace_back(kPresetSaveFailed);
    return saved;
  }
  st.user_presets = std::move(list);
  st.edit_field<std::string>("preset-name", [&](std::string& s) { s = name; });
  return saved;
}

}  // namespace kavo::editor
