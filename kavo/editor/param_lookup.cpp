#include "kavo/editor/param_lookup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/section_names.h"
#include "kavo/presets/key_vocab.h"

namespace kavo::editor {

namespace {

ctclap::Param* exact(const EditorState& st, std::string_view id) {
  auto& index = st.param_index;
  if (index.built_for != st.param_list.size()) {
    index.rows.clear();
    index.rows.reserve(st.param_list.size());
    for (std::size_t i = 0; i < st.param_list.size(); ++i) index.rows.emplace(st.param_list[i].first, i);
    index.built_for = st.param_list.size();
  }
  const auto it = index.rows.find(id);
  return it == index.rows.end() ? nullptr : st.param_list[it->second].second;
}

}  // namespace

ctclap::Param* param_by_id(const EditorState& st, std::string_view id) {
  if (!st.copy_prefix.empty() && !id.starts_with(st.copy_prefix)) {
    std::string prefixed = st.copy_prefix;
    prefixed += id;
    if (ctclap::Param* p = exact(st, prefixed)) return p;
  }
  return exact(st, id);
}

int harmony_voice_of(std::string_view id) {
  if (!id.starts_with('h') || id.starts_with("hlock")) return 0;
  const std::size_t us = id.find('_');
  if (us == std::string_view::npos) return 0;
  std::string_view digits = id.substr(us + 1);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 3) return 0;
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc{} || end != digits.data() + digits.size() || n < 0) return 0;
  return n >= 1 && n <= 7 ? n : 0;
}

VoiceIndex parse_voice_index(const EditorState& st, std::string_view id) {
  const int n = harmony_voice_of(id);
  if (n == 0) return {};
  const ctclap::Param* lock = param_by_id(st, "hlock_" + std::to_string(n));
  return {lock != nullptr && lock->plain() > 0.5, static_cast<std::size_t>(n - 1)};
}

bool LockView::locked(std::string_view id) const {
  if (const int n = harmony_voice_of(id); n != 0 && voices[static_cast<std::size_t>(n)]) return true;
  const std::string_view section = section_of_param(id);
  return std::ranges::find(sections, section) != sections.end();
}

LockView read_locks(const EditorState& st) {
  LockView v;
  v.sections = st.read_field<std::vector<std::string>>("locks").value_or(std::vector<std::string>{});
  for (int n = 1; n <= 7; ++n) {
    const ctclap::Param* lock = param_by_id(st, "hlock_" + std::to_string(n));
    v.voices[static_cast<std::size_t>(n)] = lock != nullptr && lock->plain() > 0.5;
  }
  return v;
}

bool param_is_locked(const EditorState& st, std::string_view id) {
  if (parse_voice_index(st, id).locked) return true;
  const auto sections = st.read_field<std::vector<std::string>>("locks");
  return sections && std::ranges::find(*sections, section_of_param(id)) != sections->end();
}

bool is_scene_key(std::string_view id) { return id == "scn_on" || id == "scene"; }

void apply_scene_values(EditorState& st, ctclap::ParamSetter& setter, const presets::ValueList& values) {
  if (!st.params) return;
  const LockView locks = read_locks(st);
  for (const presets::ParamValue& v : values) {
    if (presets::is_non_preset_key(v.id) || is_scene_key(v.id) || locks.locked(v.id)) continue;
    // A value the parameter already holds sends no gesture: a scene switch would otherwise
    // flood the host with a thousand edits that change nothing.
    if (ctclap::Param* p = st.params->find(v.id)) restore_normalized(st, setter, *p, v.value);
  }
}

}  // namespace kavo::editor
