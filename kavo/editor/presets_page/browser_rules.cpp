/*
 * Decides what the preset page shows and what its clicks do: the places of tabs and chips, the
 * tags behind the genre filter, the ranking of similar presets and the rows of the grid. Values
 * reach the rules through a PresetValueSource, so factory and user presets share the same tagging
 * and similarity code. refresh_genre_tags fills the tag cache in the page state;
 * preset_matches_filter reads it and goes by keywords when the cache is empty or lacks a name.
 * Clicks on cells are collected in a CellRequests, which handle_preset_requests carries out and
 * clears.
 */
#include "kavo/editor/presets_page/browser_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "kavo/editor/chains/chain_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/presets_page/page_state.h"
#include "kavo/editor/value_entry.h"
#include "kavo/library/library_files.h"
#include "kavo/presets/list_filter.h"
#include "kavo/presets/preset_values.h"
#include "kavo/presets/style_groups.h"
#include "kavo/text/caseless.h"
#include "kavo/text/char_class.h"

namespace kavo::editor {

namespace {

constexpr float kTabStart = 120.0f;
constexpr float kChipStart = 194.0f;
// Has to follow the labels in kChips: their 70 characters at 6 each and 13 chips at 18 each make
// 420 + 234 = 654. A changed label needs a new sum, or chip_row_layout scales the row wrongly.
constexpr float kChipNaturalSum = 654.0f;

// Counts bytes, not glyphs, so the widths estimated from it suit plain ASCII labels.
float text_chars(std::string_view s) { return static_cast<float>(s.size()); }

// Keywords are looked for as substrings of lower-cased text, so they must be lower case
// themselves. A short one also hits inside longer words, as "air" does in "fair", and a word in
// two lists, such as "stack", gives a preset both chips.
constexpr std::string_view kHardTune[] = {"hard tune", "robotic", "hard"};
constexpr std::string_view kNatural[] = {"natural", "subtle", "soft"};
constexpr std::string_view kDark[] = {"dark", "moody", "smoky", "murky"};
constexpr std::string_view kBright[] = {"bright", "air", "sparkle", "crisp"};
constexpr std::string_view kWide[] = {"wide", "doubles", "stack", "spread"};
constexpr std::string_view kGritty[] = {"grit", "distort", "crunch", "rage", "raw"};
constexpr std::string_view kHarmony[] = {"harmony", "choir", "octave", "stack"};
constexpr std::string_view kDelay[] = {"delay", "echo", "taps", "throw", "ping"};
constexpr std::string_view kSpace[] = {"reverb", "hall", "wet", "space", "shimmer"};
constexpr std::string_view kRnb[] = {"r&b", "smooth", "silky", "trapsoul", "soul"};
constexpr std::string_view kLofi[] = {"lo-fi", "lofi", "lo fi", "tape", "vintage", "dusty", "telephone", "radio"};
constexpr std::string_view kRock[] = {"rock",  "metal",  "punk",     "grunge",  "scream",
                                      "growl", "thrash", "hardcore", "shoegaze"};
constexpr std::string_view kKpop[] = {"k-pop",    "k-trap",    "k-r&b",      "k-rap",     "k-hip",
                                      "k-ballad", "boy-group", "girl-group", "boy group", "girl group"};

// The position in this table is the chip's number in page.genre, in the cached tags and in the
// add() calls of preset_genre_tags. Moving an entry means changing those calls too.
constexpr std::array<GenreChip, kGenreChips> kChips = {{{"Hard Tune", kHardTune},
                                                        {"Natural", kNatural},
                                                        {"Dark", kDark},
                                                        {"Bright", kBright},
                                                        {"Wide", kWide},
                                                        {"Gritty", kGritty},
                                                        {"Harmony", kHarmony},
                                                        {"Delay", kDelay},
                                                        {"Space", kSpace},
                                                        {"R&B", kRnb},
                                                        {"Lo-Fi", kLofi},
                                                        {"Rock", kRock},
                                                        {"K-Pop", kKpop}}};

constexpr std::array<FeatureWeight, 30> kFeatures = {
    {{"c_on", 0.5f},  {"eq_on", 0.5f}, {"d_on", 1.0f},    {"t_on", 1.5f},   {"h_on", 1.0f},   {"e_on", 1.0f},
     {"f_on", 1.0f},  {"rk_on", 1.0f}, {"dbl_on", 1.5f},  {"dly_on", 1.5f}, {"rev_on", 1.5f}, {"i_on", 0.7f},
     {"speed", 1.5f}, {"amt", 1.0f},   {"formant", 1.0f}, {"drive", 1.2f},  {"air", 1.2f},    {"pres", 0.8f},
     {"low", 0.8f},   {"tilt", 1.0f},  {"dist", 1.5f},    {"lofi", 1.5f},   {"cho", 1.0f},    {"dly", 1.5f},
     {"dlyfb", 1.0f}, {"rev", 1.5f},   {"rsize", 1.0f},   {"dbl", 1.5f},    {"spread", 1.0f}, {"thr", 0.8f}}};

// The keys the tag rules read beyond the similarity ones.
constexpr std::string_view kTagKeys[] = {"i_on", "speed", "amt", "dist", "lofi", "rev"};

std::string lower(std::string_view s) { return text::lower_case(s); }

bool contains(std::string_view hay, std::string_view needle) { return hay.find(needle) != std::string_view::npos; }

bool in_list(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

const presets::FactoryPreset* init_preset(const FactoryCatalogue& cat) {
  return presets::find_factory_preset("Init", cat.table, cat.aliases);
}

}  // namespace

// ---- tabs and chips --------------------------------------------------------------------

std::array<TabPlace, kPresetTabs> tab_strip_layout(float page_width) {
  // 120 on the left and 112 on the right are kept free of tabs, so the page has to be wider than
  // 232 for the strip to have room.
  const float available = page_width - kTabStart - 112.0f;
  float natural = 0.0f;
  // First pass, with full labels and the normal spacing: 24 is the 20 margin plus the 4 gap. Its
  // sum alone decides whether the strip turns compact.
  for (const PresetTab& t : kPresetTabTable) natural += 6.8f * text_chars(t.label) + 24.0f;
  const bool compact = natural > available;
  const float margin = compact ? 12.0f : 20.0f;
  std::array<TabPlace, kPresetTabs> out{};
  float sum = 0.0f;
  for (std::size_t i = 0; i < kPresetTabs; ++i) {
    const PresetTab& t = kPresetTabTable[i];
    out[i].shortened = compact && !t.short_label.empty();
    out[i].label = out[i].shortened ? t.short_label : t.label;
    sum += 6.8f * text_chars(out[i].label) + margin + 4.0f;
  }
  // The second sum uses the labels actually chosen, and only a strip still too long is shrunk.
  // With 500 available and a sum of 625, s is 0.8, and a tab whose share was 100 gets 80: 76 of
  // width and the 4 gap. Rounding down keeps the strip from outgrowing its space.
  const float s = std::min(available / sum, 1.0f);
  float x = kTabStart;
  for (TabPlace& t : out) {
    t.x = x;
    t.width = std::floor((6.8f * text_chars(t.label) + margin + 4.0f) * s - 4.0f);
    x += t.width + 4.0f;
  }
  return out;
}

std::string short_tab_hover(std::size_t tab) {
  return fmt::format("{} presets", kPresetTabTable[std::min(tab, kPresetTabs - 1)].label);
}

std::span<const GenreChip> genre_chips() { return kChips; }

std::array<ChipPlace, kGenreChips> chip_row_layout(float page_width) {
  // From a page width of 976 upwards the chips have full size. At 649 there is room for 327, so s
  // is 0.5 and "Hard Tune" becomes floor(72 × 0.5 - 4) = 32 wide.
  const float s = std::min((page_width - 120.0f - 8.0f - kChipStart) / kChipNaturalSum, 1.0f);
  std::array<ChipPlace, kGenreChips> out{};
  float x = kChipStart;
  for (std::size_t i = 0; i < kGenreChips; ++i) {
    out[i].x = x;
    out[i].width = std::floor((6.0f * text_chars(kChips[i].label) + 18.0f) * s - 4.0f);
    x += out[i].width + 4.0f;
  }
  return out;
}

// ---- filter, tags and similarity ---------------------------------------------------------

PresetValueSource factory_value_source(const presets::FactoryPreset& preset) {
  // The finishing list is looked up once for the many keys asked of one preset.
  return [&preset, finishing = presets::style_defaults(preset)](std::string_view key) {
    return presets::factory_preset_value(preset, key, finishing);
  };
}

// The source refers to the map without copying it, so it must not outlive `values`. The factory
// source holds its preset in the same way.
PresetValueSource map_value_source(const presets::ValueMap& values) {
  return [&values](std::string_view key) -> std::optional<float> {
    const auto it = values.find(std::string(key));
    return it == values.end() ? std::nullopt : std::optional<float>(it->second);
  };
}

std::span<const FeatureWeight> similarity_features() { return kFeatures; }

const ctclap::Param* FeatureParamMap::find(std::string_view key) const {
  const auto it = rows.find(key);
  return it == rows.end() ? nullptr : it->second;
}

// The first row with that identifier and a parameter wins. A key without one gets no entry, so
// `find` returns null for it and weighted_key_values counts it as 0.
void insert_key_params(FeatureParamMap& map, const EditorState& st, std::span<const std::string_view> keys) {
  for (const std::string_view key : keys) {
    if (map.find(key) != nullptr) continue;
    for (const auto& [id, p] : st.param_list) {
      if (p != nullptr && id == key) {
        map.rows.emplace(key, p);
        break;
      }
    }
  }
}

// Built once for a pass over many presets, so the parameter list is not searched again for each
// key of each preset.
FeatureParamMap feature_param_map(const EditorState& st) {
  FeatureParamMap map;
  std::vector<std::string_view> keys;
  for (const FeatureWeight& f : kFeatures) keys.push_back(f.key);
  // A key already in the map is skipped, so one listed in both tables is entered once.
  keys.insert(keys.end(), std::begin(kTagKeys), std::end(kTagKeys));
  insert_key_params(map, st, keys);
  return map;
}

// A key the preset does not name reads the parameter's default, the same fallback
// apply_param_values uses, so tags and distances describe the sound a load would give.
float value_by_key(const FeatureParamMap& map, const PresetValueSource& source, std::string_view key) {
  if (const auto v = source(key)) return *v;
  if (const ctclap::Param* p = map.find(key)) return static_cast<float>(p->default_plain());
  return 0.0f;
}

// The name and description are joined by a space, so a keyword of two words can match across the
// seam. A chip number past the end is read as the last chip.
bool preset_matches_genre(std::string_view name, std::string_view description, std::size_t chip) {
  const std::string text = lower(fmt::format("{} {}", name, description));
  for (const std::string_view k : kChips[std::min(chip, kGenreChips - 1)].keywords)
    if (contains(text, k)) return true;
  return false;
}

bool preset_matches_filter(std::string_view query, std::string_view name, std::string_view description,
                           const EditorState& st) {
  // Only the preset's side is lower-cased, so the query must arrive in lower case: "Dark" would
  // match nothing.
  if (!query.empty() && !contains(lower(name), query) && !contains(lower(description), query)) return false;
  const auto& page = page_state<PresetsPageState>(st);
  if (!page.genre) return true;
  const auto& tags = page.tag_cache.tags;
  // Once a name has cached tags they decide alone; they already include the keyword hits. A name
  // not in the cache yet, such as a preset saved since the last refresh, is judged by its words
  // below.
  if (!tags.empty()) {
    const auto it = tags.find(std::string(name));
    if (it != tags.end()) return std::ranges::find(it->second, *page.genre) != it->second.end();
  }
  return preset_matches_genre(name, description, *page.genre);
}

std::vector<std::uint8_t> preset_genre_tags(std::string_view name, std::string_view description,
                                            const PresetValueSource& source, const FeatureParamMap& map) {
  const auto v = [&](std::string_view k) { return value_by_key(map, source, k); };
  std::vector<std::uint8_t> tags;
  const auto add = [&](std::uint8_t chip, bool holds) {
    if (holds) tags.push_back(chip);
  };
  // The first argument is the position in kChips: 0 is Hard Tune, 5 Gritty, 10 Lo-Fi. In the rules
  // down to Dark an amount counts only while its switch is on, so dist at 30 with f_on at 0 does
  // not make a preset Gritty.
  add(0, v("t_on") >= 0.5f && v("speed") >= 92.0f && v("amt") >= 85.0f);
  add(5, (v("f_on") >= 0.5f && v("dist") >= 25.0f) || (v("e_on") >= 0.5f && v("drive") >= 55.0f));
  add(10, v("f_on") >= 0.5f && v("lofi") >= 30.0f);
  add(7, v("dly_on") >= 0.5f && v("dly") >= 15.0f);
  add(8, v("rev_on") >= 0.5f && v("rev") >= 25.0f);
  add(4, (v("dbl_on") >= 0.5f && v("dbl") >= 25.0f) || (v("i_on") >= 0.5f && v("spread") >= 40.0f));
  add(3, v("e_on") >= 0.5f && (v("air") >= 3.0f || v("tilt") >= 2.0f));
  // Bright and Dark do not exclude each other: with e_on set, air at 3 and tilt at -2 earn both.
  add(2, v("e_on") >= 0.5f && (v("air") <= -2.0f || v("tilt") <= -2.0f));
  // Natural is the rule that asks for absence. It reads rev and dly without their switches, so a
  // preset with rev at 40 misses it even while rev_on is 0.
  add(1, v("f_on") < 0.5f && v("drive") < 25.0f && (v("t_on") < 0.5f || v("speed") < 70.0f) && v("rev") < 25.0f &&
             v("dly") < 15.0f);
  // The words are lower-cased once for all thirteen chips.
  const std::string text = lower(fmt::format("{} {}", name, description));
  // Harmony, R&B, Rock and K-Pop have no value rule above and come from words alone. Chips already
  // tagged are passed over, which keeps the list free of duplicates.
  for (std::uint8_t j = 0; j < kGenreChips; ++j) {
    if (std::ranges::find(tags, j) != tags.end()) continue;
    for (const std::string_view k : kChips[j].keywords) {
      if (contains(text, k)) {
        tags.push_back(j);
        break;
      }
    }
  }
  std::ranges::sort(tags);
  return tags;
}

// Returns true when the tags were rebuilt. The cache counts as current while the number of factory
// presets and the user names, in their order, are unchanged; the presets' values are not compared.
bool refresh_genre_tags(EditorState& st) {
  GenreTagCache& cache = page_state<PresetsPageState>(st).tag_cache;
  const FactoryCatalogue& cat = factory_catalogue(st);
  const bool same_users = std::ranges::equal(cache.user_names, st.user_presets, std::equal_to<>{}, std::identity{},
                                             &presets::UserPreset::name);
  if (cache.factory_count == cat.index.size() && same_users) return false;
  const FeatureParamMap map = feature_param_map(st);
  std::unordered_map<std::string, std::vector<std::uint8_t>> tags;
  tags.reserve(cat.index.size() + st.user_presets.size());
  for (const presets::FactoryPreset* f : cat.index)
    tags[std::string(f->name)] = preset_genre_tags(f->name, f->description, factory_value_source(*f), map);
  std::vector<std::string> names;
  names.reserve(st.user_presets.size());
  for (const presets::UserPreset& u : st.user_presets) {
    // User presets come after the factory ones, so on a shared name their tags replace the factory
    // entry. The empty description means words are sought in the name only.
    tags[u.name] = preset_genre_tags(u.name, "", map_value_source(u.values), map);
    names.push_back(u.name);
  }
  cache.tags = std::move(tags);
  cache.factory_count = cat.index.size();
  cache.user_names = std::move(names);
  return true;
}

// One number per pair, in the order of `pairs`, so two presets can be compared position by
// position. A normalized 0.4 with weight 1.5 gives 0.6.
std::vector<float> weighted_key_values(std::span<const FeatureWeight> pairs, const FeatureParamMap& map,
                                       const PresetValueSource& source) {
  std::vector<float> out;
  out.reserve(pairs.size());
  for (const FeatureWeight& f : pairs) {
    const ctclap::Param* p = map.find(f.key);
    // An unknown parameter still takes its place with a 0; leaving it out would shift the values
    // after it.
    if (p == nullptr) {
      out.push_back(0.0f);
      continue;
    }
    const double n = plain_to_normalized(*p, value_by_key(map, source, f.key));
    out.push_back(static_cast<float>(std::isfinite(n) ? n : 0.0) * f.weight);
  }
  return out;
}

// The distance is the straight line between the two value lists: (0.6, 0) and (0.3, 0.4) differ by
// 0.3 and 0.4, which makes 0.5. Each candidate bearing the current name is dropped, and where
// lengths differ only the shared positions count.
std::vector<SimilarDistance> similar_preset_distances(std::span<const float> current, std::string_view current_name,
                                                      std::span<const SimilarCandidate> candidates) {
  std::vector<SimilarDistance> out;
  out.reserve(candidates.size());
  for (const SimilarCandidate& c : candidates) {
    if (c.name == current_name) continue;
    double sum = 0.0;
    const std::size_t n = std::min(current.size(), c.values.size());
    for (std::size_t i = 0; i < n; ++i) {
      const double d = static_cast<double>(current[i]) - static_cast<double>(c.values[i]);
      sum += d * d;
    }
    out.push_back({c.name, static_cast<float>(std::sqrt(sum)), c.text});
  }
  return out;
}

std::vector<PresetRow> rank_similar_presets(const EditorState& st, std::string_view reference) {
  const FeatureParamMap map = feature_param_map(st);
  const FactoryCatalogue& cat = factory_catalogue(st);
  std::vector<SimilarCandidate> candidates;
  candidates.reserve(cat.index.size() + st.user_presets.size());
  for (const presets::FactoryPreset* f : cat.index) {
    // The factory "Init" is no useful suggestion, and without it among the candidates it cannot be
    // the reference either.
    if (f->name == "Init") continue;
    candidates.push_back({std::string(f->name), std::string(f->description),
                          weighted_key_values(kFeatures, map, factory_value_source(*f))});
  }
  for (const presets::UserPreset& u : st.user_presets)
    candidates.push_back(
        {u.name, std::string(kUserPresetDescription), weighted_key_values(kFeatures, map, map_value_source(u.values))});
  // The reference's values are taken from the candidates themselves, so a name that is not among
  // them gives an empty list. Factory presets stand first and win a shared name.
  const auto ref = std::ranges::find(candidates, reference, &SimilarCandidate::name);
  if (ref == candidates.end()) return {};
  const std::vector<float> ref_values = ref->values;
  std::vector<SimilarDistance> ranked = similar_preset_distances(ref_values, reference, candidates);
  // A stable sort keeps presets at equal distance in candidate order, factory before user; the
  // nearest 16 are returned.
  std::ranges::stable_sort(ranked, {}, &SimilarDistance::distance);
  std::vector<PresetRow> out;
  for (std::size_t i = 0; i < ranked.size() && i < 16; ++i)
    out.push_back({std::move(ranked[i].name), std::move(ranked[i].text)});
  return out;
}

// ---- rows --------------------------------------------------------------------------------

std::vector<PresetRow> favourite_factory_rows(const EditorState& st, std::string_view query) {
  // Rows follow the factory index, not the order in which favourites were marked, and a favourite
  // whose preset no longer exists yields no row.
  std::vector<PresetRow> out;
  for (const presets::FactoryPreset* f : factory_catalogue(st).index) {
    if (in_list(st.favorites, f->name) && preset_matches_filter(query, f->name, f->description, st))
      out.push_back({std::string(f->name), std::string(f->description)});
  }
  return out;
}

std::vector<PresetRow> favourite_user_rows(const EditorState& st, std::string_view query) {
  std::vector<PresetRow> out;
  for (const presets::UserPreset& u : st.user_presets) {
    if (in_list(st.favorites, u.name) && preset_matches_filter(query, u.name, kUserPresetDescription, st))
      out.push_back({u.name, std::string(kUserPresetDescription)});
  }
  return out;
}

// The names come without descriptions, so a query is compared with the name alone, while a chosen
// genre can still use the cached tags.
std::vector<std::string> filtered_names(const EditorState& st, std::string_view query,
                                        std::span<const std::string> names) {
  std::vector<std::string> out;
  for (const std::string& n : names)
    if (preset_matches_filter(query, n, "", st)) out.push_back(n);
  return out;
}

std::vector<PresetRow> page_rows(const EditorState& st, std::string_view query) {
  const PresetsPageState& page = page_state<PresetsPageState>(st);
  std::vector<PresetRow> rows;
  // The list of similar presets takes precedence over the selected tab, but the query and the
  // genre chip still narrow it.
  if (page.more_like_target) {
    for (const PresetRow& r : page.more_like_list)
      if (preset_matches_filter(query, r.name, r.description, st)) rows.push_back(r);
    return rows;
  }
  // Tabs before Favorites share their numbers with kFactoryCategories, which page.category indexes
  // directly, so both tables need the same order.
  if (page.category < kFavoritesTab) {
    const FactoryCatalogue& cat = factory_catalogue(st);
    // Init heads each category tab. Without a query it stays even while a genre chip is on; with
    // one it has to pass the filter like any other preset.
    if (const presets::FactoryPreset* init = init_preset(cat);
        init != nullptr && (query.empty() || preset_matches_filter(query, init->name, init->description, st)))
      rows.push_back({std::string(init->name), std::string(kInitDescription)});
    const std::string_view category = presets::kFactoryCategories[page.category];
    const auto kept =
        presets::filter_factory_presets(cat.index, category, query, page.genre.has_value(),
                                        [&st](std::string_view q, std::string_view name, std::string_view description) {
                                          return preset_matches_filter(q, name, description, st);
                                        });
    for (const presets::FactoryPreset* f : kept) rows.push_back({std::string(f->name), std::string(f->description)});
    return rows;
  }
  if (page.category == kFavoritesTab) {
    rows = favourite_factory_rows(st, query);
    for (PresetRow& r : favourite_user_rows(st, query)) rows.push_back(std::move(r));
    return rows;
  }
  if (page.category == kUserTab) {
    // The description is passed empty, unlike on the Favorites tab, so here a query can match only
    // the name.
    for (const presets::UserPreset& u : st.user_presets)
      if (preset_matches_filter(query, u.name, "", st)) rows.push_back({u.name, ""});
  }
  return rows;
}

std::string_view empty_grid_text(const PresetsPageState& page) {
  return !page.more_like_target && page.category == kFavoritesTab ? kNoFavorites : kNothingMatches;
}

// Choosing a tab also leaves the similar list, which would otherwise go on hiding the tab's rows
// because page_rows looks at it first.
void select_preset_tab(PresetsPageState& page, std::uint8_t tab) {
  page.category = std::min<std::uint8_t>(tab, kPresetTabs - 1);
  page.more_like_target.reset();
}

void click_genre_chip(PresetsPageState& page, std::uint8_t chip) {
  // An unset genre equals no chip, so a first click sets the filter and a second click on the same
  // chip removes it.
  if (page.genre == chip) {
    page.genre.reset();
  } else {
    page.genre = chip;
  }
}

// The edited mark is dropped as in step_preset, so a current name of "Warm Lead*" still selects
// the cell "Warm Lead".
bool cell_selected(std::string_view name, std::string_view current) {
  while (!current.empty() && current.back() == '*') current.remove_suffix(1);
  return name == current;
}

// Lowers the letters after the first of each word and never raises one: "LEAD VOCAL" becomes "Lead
// Vocal", but "lead" stays as it is. Only a space begins a new word, so "LO-FI" turns into
// "Lo-fi". Non-ASCII letters pass through unchanged.
std::string word_case(std::string_view text) {
  std::string out(text);
  bool first = true;
  for (char& c : out) {
    if (c == ' ') {
      first = true;
      continue;
    }
    if (!first && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    first = false;
  }
  return out;
}

void assistant_says(EditorState& st, std::string text) { st.assistant_chat.push_back({0, std::move(text)}); }

void handle_preset_requests(EditorState& st, ctclap::ParamSetter& setter, CellRequests& req) {
  PresetsPageState& page = page_state<PresetsPageState>(st);
  if (req.more_like) {
    // The ranking needs the name, so it runs before the next line moves that name out of the
    // request.
    page.more_like_list = rank_similar_presets(st, *req.more_like);
    page.more_like_target = std::move(*req.more_like);
  }
  if (req.favourite) {
    library::toggle_favorite(st.favorites, *req.favourite);
    (void)library::save_favorites(st.favorites);  // the saver owns its failure
  }
  if (req.load) {
    begin_preset_trial(st, *req.load);
    load_preset_by_name(st, setter, *req.load);
  }
  // Cleared so that a click is carried out once, even if the same object is handed in again on the
  // next frame.
  req.more_like.reset();
  req.favourite.reset();
  req.load.reset();
}

std::string blank_preset_name(const EditorState& st) {
  // Counting starts one past the number of user presets and climbs to the first free name. With
  // two presets, one of them "My Kavo 3", the result is "My Kavo 4".
  for (std::size_t n = st.user_presets.size() + 1;; ++n) {
    std::string name = fmt::format("My Kavo {}", n);
    if (std::ranges::find(st.user_presets, name, &presets::UserPreset::name) == st.user_presets.end()) return name;
  }
}

void save_current_sound(EditorState& st) {
  PresetsPageState& page = page_state<PresetsPageState>(st);
  const std::string_view typed = text::trim_white_space(page.new_preset_name);
  // Copied into a string because `typed` is only a view of the text field, which is cleared below
  // whether or not the save worked. White space alone counts as no name.
  const std::string name = typed.empty() ? blank_preset_name(st) : std::string(typed);
  (void)save_user_preset(st, name);  // a failure leaves its own notice
  page.new_preset_name.clear();
}

}  // namespace kavo::editor
