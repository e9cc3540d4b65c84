/*
 * Works out what the popup shows and carries out its saves and deletes. Library groups are merged
 * into categories, and grid_entries narrows these and the user's presets to the cells for the
 * selected category and search text. Categories and grid entries point at presets owned elsewhere,
 * so they must not outlive them. Saving and deleting change the list in the editor state first and
 * then write it out, putting the earlier list back if the write fails.
 */
#include "kavo/editor/section_presets/popup_rules.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "kavo/editor/section_names.h"
#include "kavo/editor/section_presets/picker_state.h"
#include "kavo/library/library_files.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/text/caseless.h"
#include "kavo/text/char_class.h"

namespace kavo::editor {

namespace {

using section_presets::SectionPresetDef;
using section_presets::SectionPresetGroup;

// Takes more than one byte in UTF-8, hence a string to search for and not a char.
constexpr std::string_view kMiddleDot = "\u00b7";

// Bytes outside A..Z pass through unchanged, which leaves multi-byte UTF-8 characters intact and
// keeps the result independent of the locale.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `text`, ASCII letters lowered, holds `lowered` (already lowered).
bool holds(std::string_view text, std::string_view lowered) {
  if (lowered.empty()) return true;
  if (lowered.size() > text.size()) return false;
  for (std::size_t i = 0; i + lowered.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < lowered.size() && ascii_lower(text[i + k]) == lowered[k]) ++k;
    if (k == lowered.size()) return true;
  }
  return false;
}

void log_line(EditorState& st, std::string text) { st.assistant_chat.push_back(ChatLine{0, std::move(text)}); }

// Writes the list; a failure puts `before` back and says so in the chat.
bool write_or_restore(EditorState& st, std::vector<presets::SectionPreset> before) {
  // The caller has already changed the list, so this writes the new state; `before` must be a copy
  // taken ahead of that change.
  const library::SaveResult saved = library::save_section_presets(st.section_presets);
  if (saved) return true;
  st.section_presets = std::move(before);
  log_line(st, fmt::format("Couldn't write the file ({}).", saved.error()));
  return false;
}

}  // namespace

std::string category_display_name(std::string_view group_title) {
  std::size_t cut = group_title.size();
  // A missing mark yields npos, the largest value, so min ignores it. The earliest mark wins:
  // "SMOOTH (RESONANCE: X)" is cut at the bracket and trimmed to "SMOOTH".
  for (const std::string_view mark : {std::string_view("("), std::string_view(":"), kMiddleDot})
    cut = std::min(cut, group_title.find(mark));
  std::string name(text::trim_white_space(group_title.substr(0, cut)));
  // section_categories looks for this exact name to decide what to sort, so the two must change
  // together.
  if (name == "GENRES") name = "GENRES A-Z";
  return name;
}

// Groups whose titles shorten to the same name share one category, placed where the first of them
// stood. Later groups add just the presets whose names it does not hold yet, so the first preset
// of a name is kept.
std::vector<SectionPresetCategory> section_categories(std::span<const SectionPresetGroup* const> groups) {
  std::vector<SectionPresetCategory> out;
  for (const SectionPresetGroup* g : groups) {
    std::string name = category_display_name(g->title);
    const auto it = std::ranges::find(out, name, &SectionPresetCategory::name);
    if (it == out.end()) {
      SectionPresetCategory c{std::move(name), g->title, {}};
      c.presets.reserve(g->presets.size());
      for (const SectionPresetDef& p : g->presets) c.presets.push_back(&p);
      out.push_back(std::move(c));
      continue;
    }
    std::unordered_set<std::string_view> held;
    held.reserve(it->presets.size() + g->presets.size());
    for (const SectionPresetDef* p : it->presets) held.insert(p->name);
    for (const SectionPresetDef& p : g->presets)
      if (held.insert(p.name).second) it->presets.push_back(&p);
  }
  const auto genres = std::ranges::find(out, std::string_view("GENRES A-Z"), &SectionPresetCategory::name);
  // This category is sorted by name regardless of case; the others keep library order.
  if (genres != out.end())
    std::ranges::stable_sort(genres->presets, [](const SectionPresetDef* a, const SectionPresetDef* b) {
      return text::caseless_order(a->name, b->name) < 0;
    });
  return out;
}

// Category i is stored as 2 + i, so the highest valid value is the category count plus 1. With 3
// categories a stored 9 becomes 4, the third one; with none the limit is 1, MY PRESETS.
std::size_t clamped_category(std::size_t stored, std::size_t categories) { return std::min(stored, categories + 1); }

// A search runs through every factory category whichever is selected, while user presets are
// listed just for ALL and MY PRESETS. Without a search, MY PRESETS adds no factory entries.
std::vector<GridEntry> grid_entries(std::span<const SectionPresetCategory> categories,
                                    std::span<const UserPresetRef> users, std::size_t category,
                                    std::string_view search) {
  std::string q(search);
  for (char& c : q) c = ascii_lower(c);
  std::vector<GridEntry> out;
  if (category <= 1)
    for (const UserPresetRef& u : users)
      if (holds(u.name, q)) out.push_back({u.name, nullptr, u.index});
  const auto add = [&](const SectionPresetCategory& c, bool whole) {
    for (const SectionPresetDef* p : c.presets)
      if (whole || holds(p->name, q)) out.push_back({p->name, p, 0});
  };
  if (!q.empty()) {
    // A query found in the category's own name brings in all its presets: "genr" lists the whole
    // of GENRES A-Z.
    for (const SectionPresetCategory& c : categories) add(c, holds(c.name, q));
  } else if (category == 0) {
    for (const SectionPresetCategory& c : categories) add(c, true);
  } else if (category >= 2 && category - 2 < categories.size()) {
    add(categories[category - 2], true);
  }
  return out;
}

std::string_view empty_grid_text(std::size_t category) {
  return category == 1 ? kNoSectionPresetsYet : kNoSectionPresetMatch;
}

// Centres the popup across the screen and fixes its top 70 below the screen's. A 1000 by 800
// screen at the origin gives 760 by 540 at (120, 70). At 300 wide the width shrinks to 288 and the
// left edge sits at 6.
StoredRect popup_area(const StoredRect& screen) {
  const float w = std::min(screen.width() - 12.0f, 760.0f);
  const float h = std::min(screen.height() - 110.0f, 540.0f);
  const float left = std::max(screen.min_x + 6.0f, (screen.min_x + screen.max_x) * 0.5f - w * 0.5f);
  const float top = screen.min_y + 70.0f;
  // On a screen too small for the margins the size stops at zero instead of turning the rectangle
  // inside out.
  return {left, top, left + std::max(w, 0.0f), top + std::max(h, 0.0f)};
}

StoredRect popup_content(const StoredRect& area) {
  return {area.min_x + 10.0f, area.min_y + 10.0f, area.max_x - 10.0f, area.max_y - 10.0f};
}

// Fits three columns with 6 between them, rounded down so they cannot overrun. Content from x 130
// to 870 leaves 526, which gives cells of 169; three of them with their gaps take 525.
float grid_cell_width(const StoredRect& content) {
  return std::floor(((content.max_x - 8.0f) - (content.min_x + 196.0f) - 10.0f) / 3.0f - 6.0f);
}

// The extra one accounts for INIT, which picker_list also counts on top of the factory presets.
std::string popup_title(std::string_view section, std::size_t factory_presets) {
  return fmt::format("{} PRESETS  \u00b7  {}", section, factory_presets + 1);
}

std::string category_row_label(std::string_view name, std::size_t count) {
  return fmt::format("{}  ({})", name, count);
}

std::string factory_cell_hover(const SectionPresetDef& preset, std::string_view section) {
  const std::size_t n = preset.values.size();
  return fmt::format("{}: {} control{} set \u00b7 the rest of {} goes to default", preset.name, n, n == 1 ? "" : "s",
                     text::lower_case(section));
}

std::string user_cell_hover(std::string_view section, std::string_view name) {
  return fmt::format("Your {} preset \"{}\"", text::lower_case(section), name);
}

std::string free_section_preset_name(const EditorState& st, std::string_view section) {
  const std::string lower = text::lower_case(section);
  const auto taken = [&](const std::string& name) {
    return std::ranges::any_of(st.section_presets,
                               [&](const presets::SectionPreset& p) { return p.section == section && p.name == name; });
  };
  const auto count =
      static_cast<std::size_t>(std::ranges::count(st.section_presets, section, &presets::SectionPreset::section));
  // Starts past the number of saved presets and skips names in use: with two EQ presets, one of
  // them "My eq 3", the result is "My eq 4". The loop ends because only finitely many names are
  // taken.
  for (std::size_t n = count + 1;; ++n) {
    std::string name = fmt::format("My {} {}", lower, n);
    if (!taken(name)) return name;
  }
}

bool save_section_preset(EditorState& st, std::string_view section) {
  std::string name(text::trim_white_space(page_state<SectionPickerState>(st).name_buffer));
  if (name.empty()) name = free_section_preset_name(st, section);
  presets::SectionPreset preset{std::string(section), name, {}, 49};
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr || section_of_param(id) != section || presets::is_non_preset_key(id)) continue;
    // Stored normalised, the form apply_user_section_preset writes back.
    preset.values.push_back({id, static_cast<float>(p->normalized())});
  }
  // Copied before the erase, so a failed write also brings back the preset being replaced.
  std::vector<presets::SectionPreset> before = st.section_presets;
  // Saving under an existing name replaces that preset and moves it to the end. The match is
  // exact, so "Pad" and "pad" are separate presets.
  std::erase_if(st.section_presets,
                [&](const presets::SectionPreset& p) { return p.section == section && p.name == name; });
  st.section_presets.push_back(std::move(preset));
  // A failed write returns before the name box is emptied, so the typed name is still there for
  // another try.
  if (!write_or_restore(st, std::move(before))) return false;
  page_state<SectionPickerState>(st).name_buffer.clear();
  log_line(st, fmt::format("Saved {} preset \"{}\".", text::lower_case(section), name));
  return true;
}

// `index` is a place in st.section_presets, as UserPresetRef carries it, not a grid position.
// Later presets move down by one, so indices gathered earlier must be rebuilt.
bool delete_section_preset(EditorState& st, std::size_t index) {
  if (index >= st.section_presets.size()) return false;
  std::vector<presets::SectionPreset> before = st.section_presets;
  st.section_presets.erase(st.section_presets.begin() + static_cast<std::ptrdiff_t>(index));
  return write_or_restore(st, std::move(before));
}

}  // namespace kavo::editor
