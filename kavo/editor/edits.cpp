#include "kavo/editor/edits.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/section_names.h"
#include "kavo/presets/value_list.h"
#include "kavo/core/snapshot.h"

namespace kavo::editor {

namespace {

using SyncList = std::vector<std::tuple<std::string, std::int32_t>>;
using FrozenList = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::ValueList>>;

// The plain value of a float at position `n`. A skewed range does not invert exactly in single
// precision: the plain value straight from the range can read back a float or two away from
// `n`, so writing back what an undo step stored would creep on every undo and an undo would
// not restore the positions it stored. A value a few floats away that reads back as exactly
// `n` is taken instead, when there is one.
float plain_reading_back(const ctclap::FloatParam& f, float n) {
  const ctclap::FloatRange& r = f.range();
  const float v = r.unnormalize(n);
  if (r.normalize(f.constrain(v)) == n) return v;
  float up = v;
  float down = v;
  for (int i = 0; i < 4; ++i) {
    up = std::nextafter(up, std::numeric_limits<float>::infinity());
    if (r.normalize(f.constrain(up)) == n) return up;
    down = std::nextafter(down, -std::numeric_limits<float>::infinity());
    if (r.normalize(f.constrain(down)) == n) return down;
  }
  return v;
}

}  // namespace

void set_param_normalized(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, float normalized) {
  if (std::isnan(normalized)) return;
  const float v = std::clamp(normalized, 0.0f, 1.0f);
  if (st.write_log.entries) st.write_log.entries->emplace_back(&p, v);
  setter.begin(p);
  if (p.kind() == ctclap::ParamKind::Float) {
    setter.set(p, plain_reading_back(static_cast<const ctclap::FloatParam&>(p), v));
  } else {
    setter.set_normalized(p, v);
  }
  setter.end(p);
}

bool restore_plain(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, double plain) {
  if (std::isnan(plain) || p.plain() == plain) return false;
  setter.begin(p);
  setter.set(p, plain);
  setter.end(p);
  // Logged as it now reads, for what a running preset apply keeps.
  if (st.write_log.entries) st.write_log.entries->emplace_back(&p, static_cast<float>(p.normalized()));
  return true;
}

bool restore_normalized(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, float normalized) {
  if (std::isnan(normalized)) return false;
  // Compared as stored: a float taken from the parameter's own reading.
  if (static_cast<float>(p.normalized()) == std::clamp(normalized, 0.0f, 1.0f)) return false;
  set_param_normalized(st, setter, p, normalized);
  return true;
}

double default_normalized(const ctclap::Param& p) {
  switch (p.kind()) {
    case ctclap::ParamKind::Float: {
      const auto& f = static_cast<const ctclap::FloatParam&>(p);
      return f.range().normalize(f.default_value());
    }
    case ctclap::ParamKind::Int: {
      const auto& i = static_cast<const ctclap::IntParam&>(p);
      if (i.max() == i.min()) return 0.0;
      return std::clamp((static_cast<double>(i.default_value()) - i.min()) / (static_cast<double>(i.max()) - i.min()),
                        0.0, 1.0);
    }
    case ctclap::ParamKind::Bool:
      return p.default_plain();
  }
  return 0.0;
}

void start_write_log(EditorState& st, PresetApply apply) {
  st.preset_apply = std::move(apply);
  st.write_log.entries.emplace();
}

void flush_recorded_param_writes(EditorState& st) {
  const PresetApply apply = std::exchange(st.preset_apply, PresetApply{});
  if (apply.kind == PresetApply::Kind::idle) return;
  auto logged = std::exchange(st.write_log.entries, std::nullopt);

  // The last value logged for each parameter wins.
  std::unordered_map<const ctclap::Param*, float> last;
  if (logged) {
    last.reserve(logged->size());
    for (const auto& [p, v] : *logged) last[p] = v;
  }
  const bool whole = apply.kind == PresetApply::Kind::whole;
  presets::ValueList pairs;
  pairs.reserve(whole ? st.param_list.size() : 64);
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr) continue;
    if (!whole && section_of_param(id) != apply.section) continue;
    const auto it = last.find(p);
    pairs.push_back({id, it != last.end() ? it->second : static_cast<float>(p->normalized())});
  }

  st.edit_field<presets::ValueList>("preset-base", [&](presets::ValueList& base) {
    if (whole) base.clear();
    // Reserved first: the index below refers to the entries' texts, which must not move.
    base.reserve(base.size() + pairs.size());
    std::unordered_map<std::string_view, std::size_t> at;
    at.reserve(base.capacity());
    // The first entry of an identifier is the one readers find.
    for (std::size_t i = 0; i < base.size(); ++i) at.emplace(base[i].id, i);
    for (auto& pv : pairs) {
      const auto it = at.find(pv.id);
      if (it != at.end()) {
        base[it->second].value = pv.value;
      } else {
        base.push_back(std::move(pv));
        at.emplace(base.back().id, base.size() - 1);
      }
    }
  });
}

std::string_view ms_sync_knob_id(std::size_t index) {
  return index < settings::kSyncSlots.size() ? settings::kSyncSlots[index].key : std::string_view{};
}

std::optional<std::size_t> ms_sync_index(const EditorState& st, const ctclap::Param* p) {
  if (p == nullptr) return std::nullopt;
  for (const auto& [id, param] : st.param_list) {
    if (param != p) continue;
    if (id.size() < 3 || id.size() > 6) return std::nullopt;
    return settings::sync_slot_of(id);
  }
  return std::nullopt;
}

void set_sync_mode(EditorState& st, std::size_t index, std::int32_t mode) {
  if (index >= kMsSyncKnobCount) return;
  const std::string_view id = ms_sync_knob_id(index);
  // A copy's knob is stored with that copy: the main chain's entry for the same knob and the
  // copy's own each come back from their own list when the project loads.
  const std::optional<std::size_t> copy =
      st.copy_slot ? std::optional<std::size_t>(std::min<std::size_t>(*st.copy_slot, kFieldCopyCount - 1))
                   : std::nullopt;
  if (st.shared) st.shared->settings.sync_maps[copy ? 1 + *copy : 0][index].store(mode, std::memory_order_relaxed);

  FieldCell* cell = st.field("ms-sync");
  if (copy) {
    const auto i = field_index("ms-sync");
    cell = i ? st.copy_fields[*copy][*i].get() : nullptr;
  }
  edit_cell<SyncList>(cell, [&](SyncList& list) {
    std::erase_if(list, [&](const auto& e) { return std::get<0>(e) == id; });
    if (mode >= 0) list.emplace_back(std::string(id), mode);
  });
}

void unfreeze_copy(FieldCell& copy_frozen, std::uint8_t copy_kind, std::uint8_t copy_number) {
  edit_cell<FrozenList>(&copy_frozen, [&](FrozenList& list) {
    std::erase_if(list, [&](const auto& e) { return std::get<0>(e) == copy_kind && std::get<1>(e) == copy_number; });
  });
}

}  // namespace kavo::editor
