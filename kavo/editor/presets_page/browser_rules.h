// The rules of the PRESETS page that need no drawing: the tab strip and chip widths, the rows
// each view lists, the text and genre filter, the genre tags a preset earns from its settings
// and words (with their cache), the MORE LIKE ranking, the favourite toggle and the save of the
// current sound. Editor thread only; no GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/presets_page/page_state.h"
#include "kavo/presets/factory.h"
#include "kavo/presets/library_records.h"

namespace kavo::editor {

// ---- tabs and chips --------------------------------------------------------------------

inline constexpr std::size_t kPresetTabs = 13;
inline constexpr std::uint8_t kFavoritesTab = 9;
inline constexpr std::uint8_t kUserTab = 10;
inline constexpr std::uint8_t kArtistsTab = 11;
inline constexpr std::uint8_t kPacksTab = 12;

struct PresetTab {
  std::string_view label;
  std::string_view short_label;  // empty: the label itself
};
inline constexpr std::array<PresetTab, kPresetTabs> kPresetTabTable = {{{"HQ", ""},
                                                                        {"Signature Styles", "Styles"},
                                                                        {"Moods", ""},
                                                                        {"Hooks & Ad-libs", "Ad-libs"},
                                                                        {"Creative", ""},
                                                                        {"Synth & Vintage", ""},
                                                                        {"Modulation", "Mod"},
                                                                        {"Movie FX", ""},
                                                                        {"Utility", ""},
                                                                        {"Favorites", "Faves"},
                                                                        {"User", ""},
                                                                        {"Artists", ""},
                                                                        {"Packs", ""}}};

// One tab as the strip draws it: the label shown, whether that is a short label, its left edge
// and its width (both relative to the page's left).
struct TabPlace {
  std::string_view label;
  bool shortened = false;
  float x = 0.0f;
  float width = 0.0f;
};
// The strip for a page `page_width` wide: full labels when they fit beside the title and CLOSE,
// else the short ones; shrunk alike when even those do not fit.
std::array<TabPlace, kPresetTabs> tab_strip_layout(float page_width);
// "{full label} presets", the hover line of a tab showing a short label.
std::string short_tab_hover(std::size_t tab);

struct GenreChip {
  std::string_view label;
  std::span<const std::string_view> keywords;  // lower case, matched as substrings
};
inline constexpr std::size_t kGenreChips = 13;
std::span<const GenreChip> genre_chips();

struct ChipPlace {
  float x = 0.0f;  // relative to the page's left
  float width = 0.0f;
};
std::array<ChipPlace, kGenreChips> chip_row_layout(float page_width);

// ---- filter, tags and similarity ---------------------------------------------------------

// A preset's own plain value for an identifier, or none.
using PresetValueSource = std::function<std::optional<float>(std::string_view key)>;
PresetValueSource factory_value_source(const presets::FactoryPreset& preset);
PresetValueSource map_value_source(const presets::ValueMap& values);

// The similarity keys with their weights, in order.
struct FeatureWeight {
  std::string_view key;
  float weight;
};
std::span<const FeatureWeight> similarity_features();

// The editor's parameters that the tags and the ranking read, by identifier.
struct FeatureParamMap {
  std::unordered_map<std::string_view, const ctclap::Param*> rows;
  const ctclap::Param* find(std::string_view key) const;
};
void insert_key_params(FeatureParamMap& map, const EditorState& st, std::span<const std::string_view> keys);
FeatureParamMap feature_param_map(const EditorState& st);

// The source's value, else the parameter's default (plain), else 0.
float value_by_key(const FeatureParamMap& map, const PresetValueSource& source, std::string_view key);

bool preset_matches_genre(std::string_view name, std::string_view description, std::size_t chip);
// `query` is already lower case; the editor state gives the chip and the tag cache.
bool preset_matches_filter(std::string_view query, std::string_view name, std::string_view description,
                           const EditorState& st);
std::vector<std::uint8_t> preset_genre_tags(std::string_view name, std::string_view description,
                                            const PresetValueSource& source, const FeatureParamMap& map);

// Rebuilds the tag cache when the factory count or the user presets' names differ from what it
// was built from; true when it rebuilt.
bool refresh_genre_tags(EditorState& st);

// Per key pair: the parameter's normalised form of the source's value, times the weight; 0 for
// a key without a parameter.
std::vector<float> weighted_key_values(std::span<const FeatureWeight> pairs, const FeatureParamMap& map,
                                       const PresetValueSource& source);

struct SimilarCandidate {
  std::string name;
  std::string text;
  std::vector<float> values;
};
struct SimilarDistance {
  std::string name;
  float distance = 0.0f;
  std::string text;
};
// Every candidate not named `current` with its distance over the common prefix of the values.
std::vector<SimilarDistance> similar_preset_distances(std::span<const float> current, std::string_view current_name,
                                                      std::span<const SimilarCandidate> candidates);
// The sixteen presets closest to `reference`; empty for "Init" or a name no candidate has.
std::vector<PresetRow> rank_similar_presets(const EditorState& st, std::string_view reference);

// ---- rows --------------------------------------------------------------------------------

inline constexpr std::string_view kInitDescription = "INIT: a clean start, every control at its default";
inline constexpr std::string_view kUserPresetDescription = "User preset";
inline constexpr std::string_view kNoFavorites = "No favorites yet: click the star on any preset.";
inline constexpr std::string_view kNothingMatches = "Nothing matches that search.";

std::vector<PresetRow> favourite_factory_rows(const EditorState& st, std::string_view query);
std::vector<PresetRow> favourite_user_rows(const EditorState& st, std::string_view query);
std::vector<std::string> filtered_names(const EditorState& st, std::string_view query,
                                        std::span<const std::string> names);
// The rows of the grid views (MORE LIKE, factory tabs 0..8, Favorites) and of the User tab
// (names with an empty description). Artists and Packs list no rows here.
std::vector<PresetRow> page_rows(const EditorState& st, std::string_view query);
// The text an empty grid shows.
std::string_view empty_grid_text(const PresetsPageState& page);

// A tab click: selects it and ends the MORE LIKE view.
void select_preset_tab(PresetsPageState& page, std::uint8_t tab);
// A chip click: the selected chip clears, another one selects.
void click_genre_chip(PresetsPageState& page, std::uint8_t chip);

// A name that is its cell's when "preset-name" is that name with trailing "*" marks.
bool cell_selected(std::string_view name, std::string_view current);
// "BRIGHT POP" -> "Bright Pop": later ASCII capitals of each word lowered.
std::string word_case(std::string_view text);

// What the cells asked for in a frame; handled after the grid in this order.
struct CellRequests {
  std::optional<std::string> more_like;
  std::optional<std::string> favourite;
  std::optional<std::string> load;
  std::optional<std::size_t> artist_apply;
  std::optional<std::size_t> artist_delete;
  std::optional<std::string> pack_import;
};
void handle_preset_requests(EditorState& st, ctclap::ParamSetter& setter, CellRequests& req);

// SAVE CURRENT SOUND: the typed name trimmed, or "My Kavo {n}" with the smallest n from the
// user presets' count + 1 that no user preset has; then the name box empties.
std::string blank_preset_name(const EditorState& st);
void save_current_sound(EditorState& st);

// The assistant's line (kind 0).
void assistant_says(EditorState& st, std::string text);

}  // namespace kavo::editor
