/*
 * Finds parameter objects through an index built on demand from `param_list` and kept in the
 * editor state, and decides which parameters are locked. param_by_id prefers the drawn copy's
 * parameter, or under own_table reads just the table behind `params`. The lock routines combine
 * the "hlock" switches, found by that same lookup, with the section names in "locks".
 * apply_scene_values joins the two: it reads the locks once, then writes the values that pass.
 */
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

constexpr std::size_t kCopySlots = 5;  // no copy number, then copies 2..5

// Slot 0 holds parameters without a copy number and copy 3, for example, goes to slot 2; the index
// has room for no copy above 5.
std::size_t slot_of(std::int32_t copy) { return copy == 0 ? 0 : static_cast<std::size_t>(copy - 1); }

// `param_list` row + 1 of the parameter, 0 when no row holds it.
std::uint32_t list_row(const EditorState& st, ParamRef ref) {
  if (!ref.valid()) return 0;
  auto& index = st.param_index;
  // The list's length is the sign that the index is out of date: entries exchanged at an unchanged
  // length do not cause a rebuild.
  if (index.built_for != st.param_list.size()) {
    index.rows.assign(kCopySlots * params::own_count, 0);
    for (std::size_t i = 0; i < st.param_list.size(); ++i) {
      const ParamRef r = ParamRef::parse(st.param_list[i].first);
      if (!r.valid()) continue;
      auto& row = index.rows[slot_of(r.copy()) * params::own_count + r.row()];
      // Rows are stored plus one, so the 0 left by assign means "not listed". When a parameter is
      // listed twice the first row wins.
      if (row == 0) row = static_cast<std::uint32_t>(i + 1);
    }
    index.built_for = st.param_list.size();
  }
  return index.rows[slot_of(ref.copy()) * params::own_count + ref.row()];
}

ctclap::Param* exact(const EditorState& st, ParamRef ref) {
  const std::uint32_t row = list_row(st, ref);
  return row == 0 ? nullptr : st.param_list[row - 1].second;
}

// The copy number of the page being drawn, 0 when none.
std::int32_t drawn_copy(const EditorState& st) {
  const std::string_view p = st.copy_prefix;
  return p.size() == 3 && p[0] == 'x' && p[1] >= '2' && p[1] <= '5' && p[2] == '_' ? p[1] - '0' : 0;
}

}  // namespace

ctclap::Param* param_by_id(const EditorState& st, ParamRef ref, CopyRule rule) {
  if (rule == CopyRule::own_table)
    return st.params && ref.valid() && ref.copy() == 0 ? st.params->param(ref.row()) : nullptr;
  if (ref.copy() == 0) {
    // A parameter the copy lacks falls through to the exact lookup below, so a shared control
    // still works on a copy's page.
    if (const std::int32_t copy = drawn_copy(st); copy != 0)
      if (ctclap::Param* p = exact(st, ref.in_copy(copy))) return p;
  }
  return exact(st, ref);
}

std::optional<std::size_t> param_list_row(const EditorState& st, ParamRef ref) {
  const std::uint32_t row = list_row(st, ref);
  return row == 0 ? std::nullopt : std::optional<std::size_t>(row - 1);
}

int harmony_voice_of(std::string_view id) {
  // Without this test "hlock_3" would itself count as a parameter of voice 3.
  if (!id.starts_with('h') || id.starts_with("hlock")) return 0;
  const std::size_t us = id.find('_');
  if (us == std::string_view::npos) return 0;
  std::string_view digits = id.substr(us + 1);
  // from_chars accepts no leading "+", so it is taken off first.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 3) return 0;
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The end check refuses a number with anything behind it, such as "3b".
  if (ec != std::errc{} || end != digits.data() + digits.size() || n < 0) return 0;
  return n >= 1 && n <= 7 ? n : 0;
}

VoiceIndex parse_voice_index(const EditorState& st, std::string_view id) {
  const int n = harmony_voice_of(id);
  if (n == 0) return {};
  const ctclap::Param* lock = param_by_id(st, ParamRef::element("hlock", n));
  // Voices count from 1 in identifiers and from 0 here: "hpan_3" gives index 2.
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
    const ctclap::Param* lock = param_by_id(st, ParamRef::element("hlock", n));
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
  // The locks are read before the first write, so values written by the loop cannot change which
  // later ones are skipped.
  const LockView locks = read_locks(st);
  for (const presets::ParamValue& v : values) {
    if (presets::is_non_preset_key(v.id) || is_scene_key(v.id) || locks.locked(v.id)) continue;
    // A value the parameter already holds sends no gesture: a scene switch would otherwise
    // flood the host with a thousand edits that change nothing.
    if (ctclap::Param* p = param_by_id(st, ParamRef::parse(v.id), CopyRule::own_table))
      restore_normalized(st, setter, *p, v.value);
  }
}

}  // namespace kavo::editor
