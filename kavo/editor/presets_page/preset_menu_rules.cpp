/*
 * Carries out the menu's actions on a user preset, which is known by its name alone. Rename and
 * delete change the lists in the editor state first and then write them, and the favourites, which
 * hold preset names too, are changed along with the presets. The assistant's message tells the
 * user how it went, and the rename also says whether the menu may close.
 */
#include "kavo/editor/presets_page/preset_menu_rules.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "kavo/editor/preset_apply.h"
#include "kavo/editor/presets_page/browser_rules.h"
#include "kavo/library/library_files.h"
#include "kavo/text/char_class.h"

namespace kavo::editor {

void export_single_preset(EditorState& st, std::string_view name) {
  const auto it = std::ranges::find(st.user_presets, name, &presets::UserPreset::name);
  if (it == st.user_presets.end()) return;
  // The one-entry list copies the name and values, so moving it leaves the stored preset whole.
  std::vector<presets::UserPresetData> list{{it->name, it->values}};
  const auto written = library::export_chain_file(name, std::move(list), {}, std::nullopt);
  assistant_says(
      st, written ? fmt::format("Exported \"{}\" to {}", name, *written) : library::write_failed_text(written.error()));
}

RenameOutcome rename_user_preset(EditorState& st, std::string_view old_name, std::string_view typed) {
  const std::string new_name(text::trim_white_space(typed));
  if (new_name.empty() || new_name == old_name) return RenameOutcome::closed;
  const FactoryCatalogue& cat = factory_catalogue(st);
  // Comes after the unchanged-name return: the preset would otherwise collide with itself.
  if (std::ranges::find(st.user_presets, new_name, &presets::UserPreset::name) != st.user_presets.end() ||
      presets::find_factory_preset(new_name, cat.table, cat.aliases) != nullptr) {
    assistant_says(st, fmt::format("There is already a preset called \"{}\". Pick another name.", new_name));
    return RenameOutcome::refused;
  }
  // `old_name` must not view a string in these lists, since the loop overwrites them while still
  // comparing.
  for (presets::UserPreset& u : st.user_presets)
    if (u.name == old_name) u.name = new_name;
  library::sort_user_presets(st.user_presets);
  (void)library::save_user_presets(st.user_presets);  // the savers own their failures
  for (std::string& f : st.favorites)
    if (f == old_name) f = new_name;
  (void)library::save_favorites(st.favorites);
  // The loaded preset's name follows the rename, or its card would no longer show as selected.
  st.edit_field<std::string>("preset-name", [&](std::string& current) {
    if (cell_selected(old_name, current)) current = new_name;
  });
  assistant_says(st, fmt::format("Renamed \"{}\" to \"{}\".", old_name, new_name));
  return RenameOutcome::closed;
}

void delete_user_preset(EditorState& st, std::string_view name) {
  std::erase_if(st.user_presets, [&](const presets::UserPreset& u) { return u.name == name; });
  (void)library::save_user_presets(st.user_presets);
  std::erase(st.favorites, name);
  (void)library::save_favorites(st.favorites);
  assistant_says(st, fmt::format("Deleted \"{}\".", name));
}

// In modes 1 and 2 a press outside leaves the menu open, so a half-typed name survives it.
bool preset_menu_closes(bool action_closed, bool escape, bool pressed_outside, std::uint8_t mode_at_start) {
  return action_closed || escape || (pressed_outside && mode_at_start == 0);
}

}  // namespace kavo::editor
