// The section preset popup without drawing: its categories, what its grid lists for a
// category and a search, its layout, its texts, and the SAVE and delete it hands back to the
// picker. Editor thread only; no GUI toolkit here.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/section_presets/library.h"
#include "kavo/editor/section_presets/picker_rules.h"

namespace kavo::editor {

// Groups of one name merged: the title before its first "(", ":" or "·", trimmed ("GENRES"
// reads "GENRES A-Z"); `title` is the first merged group's whole title.
struct SectionPresetCategory {
  std::string name;
  std::string title;
  std::vector<const section_presets::SectionPresetDef*> presets;
};

std::string category_display_name(std::string_view group_title);
// A later group of a category adds only the names the category does not hold yet; "GENRES
// A-Z" ends up sorted without regard to case.
std::vector<SectionPresetCategory> section_categories(
    std::span<const section_presets::SectionPresetGroup* const> groups);

// 0 ALL, 1 MY PRESETS, 2 + i category i; a stored index past the list reads as the last row.
std::size_t clamped_category(std::size_t stored, std::size_t categories);

// One cell of the grid: a factory preset, or a user preset by its index in `section_presets`.
struct GridEntry {
  std::string_view name;
  const section_presets::SectionPresetDef* factory = nullptr;
  std::size_t user = 0;
};
// The user's presets first for ALL and MY PRESETS, then the category's (or every category's)
// presets; a search looks through every category by preset and category name, and keeps only
// the user presets whose names hold it. ASCII letters compare without case.
std::vector<GridEntry> grid_entries(std::span<const SectionPresetCategory> categories,
                                    std::span<const UserPresetRef> users, std::size_t category,
                                    std::string_view search);

inline constexpr std::string_view kNoSectionPresetsYet = "Dial in a sound, name it above and press SAVE.";
inline constexpr std::string_view kNoSectionPresetMatch = "Nothing matches that search.";
std::string_view empty_grid_text(std::size_t category);

// Where the popup sits on a screen: at most 760 x 540, 70 below the top, centred.
StoredRect popup_area(const StoredRect& screen);
// The popup's content: its area less the 10-point margin.
StoredRect popup_content(const StoredRect& area);
// The grid's cell width for a content rectangle.
float grid_cell_width(const StoredRect& content);

std::string popup_title(std::string_view section, std::size_t factory_presets);
std::string category_row_label(std::string_view name, std::size_t count);
std::string factory_cell_hover(const section_presets::SectionPresetDef& preset, std::string_view section);
std::string user_cell_hover(std::string_view section, std::string_view name);

// The name a blank SAVE takes: "My {section} {n}" from n = the section's user presets + 1 up,
// the first one the section does not use yet.
std::string free_section_preset_name(const EditorState& st, std::string_view section);

// Saves the section's current sound (every section identifier but the non-preset keys, as
// unmodulated normalised values) under the trimmed name box or a free "My ..." name, replacing
// the section's preset of that name, and writes "section_presets.json". On success the name box
// empties and the chat says so; on failure the list stays as it was and the chat says why.
bool save_section_preset(EditorState& st, std::string_view section);

// Removes user preset `index` and writes the list; an index outside it does nothing. On failure
// the list stays as it was and the chat says why.
bool delete_section_preset(EditorState& st, std::size_t index);

}  // namespace kavo::editor
