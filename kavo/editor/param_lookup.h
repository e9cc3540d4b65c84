// The editor's one lookup of a parameter object, by a reference checked when it is compiled
// (kavo/params/param_ref.h), and the locks that keep parameters out of a preset, a scene or a
// randomiser: a section named in "locks", or a harmony voice whose "hlock_N" switch is on. No
// GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/params/param_ref.h"
#include "kavo/presets/value_list.h"

namespace kavo::editor {

struct EditorState;

using params::ElementRef;
using params::ParamRef;

enum class CopyRule : std::uint8_t {
  // While a copy's page is drawn (`copy_prefix` "x2_".."x5_"), a parameter without copy number
  // finds the copy's parameter first; otherwise, or when the copy has no such parameter, the
  // parameter itself.
  copy_first,
  // Only the own table of the set being drawn (`params`: a copy's set while its page is
  // drawn): no redirect, and a copy's parameter finds nothing. For values that name whole
  // host identifiers, such as a scene's.
  own_table,
};

// The one way the editor finds a parameter object; null when there is none.
ctclap::Param* param_by_id(const EditorState& st, ParamRef ref, CopyRule rule = CopyRule::copy_first);
// The first row of `param_list` that holds exactly this parameter (no redirect); none when no
// row does.
std::optional<std::size_t> param_list_row(const EditorState& st, ParamRef ref);

// The harmony voice 1..7 an identifier such as "hpan_3" belongs to ("h", not "hlock", then
// after the first "_" nothing but a whole number, a "+" allowed before it); 0 for any other
// identifier.
int harmony_voice_of(std::string_view id);
// A harmony voice's parameter: its voice index 0..6 and whether that voice's "hlock_N" switch
// is on. Any other identifier has no voice and is not locked.
struct VoiceIndex {
  bool locked = false;
  std::optional<std::size_t> voice;
  bool operator==(const VoiceIndex&) const = default;
};
VoiceIndex parse_voice_index(const EditorState& st, std::string_view id);

// The locks read once, for routines that ask about many identifiers in a row.
struct LockView {
  std::vector<std::string> sections;  // "locks"; empty when its cell is poisoned or unreadable
  std::array<bool, 8> voices{};       // [N]: voice N's "hlock_N" is on
  bool locked(std::string_view id) const;
};
LockView read_locks(const EditorState& st);

// A locked voice's parameter, or one of a section named in "locks" (a poisoned "locks" locks
// no section).
bool param_is_locked(const EditorState& st, std::string_view id);

// "scene" and "scn_on": a scene or preset never writes the scene choice itself.
bool is_scene_key(std::string_view id);

// Writes (identifier, normalised value) pairs in order, each as one gesture; keys a preset
// never changes, locked parameters, "scn_on", "scene", identifiers that find no parameter and
// values that are not a number are skipped, and so is a value the parameter already holds.
// The identifiers are whole ones: a copy page being drawn does not redirect them.
void apply_scene_values(EditorState& st, ctclap::ParamSetter& setter, const presets::ValueList& values);

}  // namespace kavo::editor
