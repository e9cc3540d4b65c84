/*
 * Loads and saves the user's artists, presets, favorites, section presets and packs. A load reads
 * the whole file, parses it, brings the entries up to date in memory and, for artists and user
 * presets, sorts them; the file itself changes only on a save. A save serializes the list in the
 * order given and hands safe_write the text together with a check for the same kind of records.
 * Packs are only written here, each to its own file named after the pack.
 */
#include "kavo/library/library_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "kavo/library/library_upgrade.h"
#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"
#include "kavo/text/caseless.h"
#include "records/record.h"

namespace kavo::library {

namespace fs = std::filesystem;
namespace rec = ct::records;

namespace {

constexpr std::string_view kArtistsFile = "artists.json";
constexpr std::string_view kFavoritesFile = "favorites.json";
constexpr std::string_view kSectionPresetsFile = "section_presets.json";

fs::path data_file(std::string_view name) { return user_data_file(name); }

// The whole list, or an empty one for anything short of a file that reads as a list of
// these records: the loaders never report, and one refused record refuses the list.
template <class T, class Reader>
std::vector<T> load_list(std::string_view file, Reader read) {
  const auto text = read_whole_file(data_file(file));
  if (!text) return {};
  auto list = read(*text);
  if (!list) return {};
  // The list sits inside the result, so without the explicit move the return would copy it.
  return std::move(*list);
}

rec::Result<std::vector<std::string>> read_names(std::string_view text) {
  return rec::read_json<std::vector<std::string>>(text);
}

}  // namespace

// Stable, so names that compare equal without regard to case keep their order from one load to the
// next.
void sort_artists(std::vector<presets::Artist>& artists) {
  std::stable_sort(artists.begin(), artists.end(), [](const presets::Artist& a, const presets::Artist& b) {
    return text::caseless_order(a.name, b.name) < 0;
  });
}

std::vector<presets::Artist> load_artists() {
  auto list = load_list<presets::Artist>(kArtistsFile, presets::deserialize_artists);
  for (auto& artist : list) migrate_preset_values(artist);
  sort_artists(list);
  return list;
}

SaveResult save_artists(const std::vector<presets::Artist>& artists) {
  std::string out;
  presets::serialize_artists(artists, out);
  return safe_write(data_file(kArtistsFile), out, &stored_records<std::vector<presets::Artist>>);
}

void sort_user_presets(std::vector<presets::UserPreset>& list) {
  std::stable_sort(list.begin(), list.end(), [](const presets::UserPreset& a, const presets::UserPreset& b) {
    return text::caseless_order(a.name, b.name) < 0;
  });
}

// Follows the same rule as load_list, but with a path of its own: a missing file and a refused one
// both give an empty list, and the caller can't tell them apart.
std::vector<presets::UserPreset> load_user_presets() {
  const auto text = read_whole_file(fs::path(user_presets_path()));
  if (!text) return {};
  auto list = presets::deserialize_user_presets(*text);
  if (!list) return {};
  for (auto& preset : *list) migrate_user_preset(preset);
  sort_user_presets(*list);
  return std::move(*list);
}

SaveResult save_user_presets(const std::vector<presets::UserPreset>& list) {
  std::string out;
  presets::serialize_user_presets(list, out);
  return safe_write(fs::path(user_presets_path()), out, &stored_records<std::vector<presets::UserPreset>>);
}

// Favorites are stored by name, so a name found among the aliases is swapped for its target to
// keep pointing at a style. Two stored names can end up the same here; the list keeps both, in
// file order.
std::vector<std::string> load_favorites(std::span<const presets::StyleAlias> aliases) {
  auto names = load_list<std::string>(kFavoritesFile, read_names);
  for (auto& name : names) {
    if (const presets::StyleAlias* alias = presets::find_style_alias(name, aliases)) name = alias->target;
  }
  return names;
}

SaveResult save_favorites(const std::vector<std::string>& names) {
  std::string out;
  rec::write_compact(names, out);
  // The check accepts text that reads as a list of names, by the same reader the load uses.
  return safe_write(data_file(kFavoritesFile), out, [](std::string_view old) { return read_names(old).has_value(); });
}

// Erasing removes every equal entry, so duplicates left by the alias step go in one toggle; only
// when nothing was removed is the name added, at the end. The match is exact, case included. The
// name must not view a string inside the list, since erasing moves the entries about.
void toggle_favorite(std::vector<std::string>& names, std::string_view name) {
  if (std::erase(names, name) == 0) names.emplace_back(name);
}

// Not sorted, unlike artists and user presets: the order in the file is the order returned.
std::vector<presets::SectionPreset> load_section_presets() {
  auto list = load_list<presets::SectionPreset>(kSectionPresetsFile, presets::deserialize_section_presets);
  for (auto& preset : list) migrate_section_preset(preset);
  return list;
}

SaveResult save_section_presets(const std::vector<presets::SectionPreset>& list) {
  std::string out;
  presets::serialize_section_presets(list, out);
  return safe_write(data_file(kSectionPresetsFile), out, &stored_records<std::vector<presets::SectionPreset>>);
}

// Turns a pack name into a file name: "Lead/Mix: 1" becomes "Lead-Mix- 1.ctkavo". Different names
// can meet in one file name, as "A/B" and "A:B" both give "A-B.ctkavo".
std::string pack_file_name(std::string_view pack_name) {
  std::string out;
  out.reserve(pack_name.size() + 7);
  for (const char c : pack_name) {
    // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for control
    // characters without this cast.
    const auto u = static_cast<unsigned char>(c);
    // A NUL would cut the path at the system call, and the other control characters make
    // names people cannot type or see.
    const bool control = u < 0x20 || u == 0x7F;
    out += control || std::string_view(R"(/\:*?"<>|)").find(c) != std::string_view::npos ? '-' : c;
  }
  out += ".ctkavo";
  return out;
}

// Returns the path written, or the error as text for the caller to show.
std::expected<std::string, std::string> write_pack_file(const presets::Pack& pack) {
  const auto dir = packs_dir();
  if (!dir) return std::unexpected(std::string(kNoUserFolder));
  const fs::path folder = *dir;
  std::error_code ec;
  // The folder must exist before the write; one that is already there is no error.
  fs::create_directories(folder, ec);
  if (ec) return std::unexpected(ec.message());
  const fs::path path = folder / pack_file_name(pack.name);
  std::string out;
  presets::serialize_pack(pack, out);
  if (auto written = safe_write(path, out, &stored_records<presets::Pack>); !written) {
    return std::unexpected(std::move(written.error()));
  }
  return path.string();
}

// Wraps the presets, chains and morph in a pack, so the export lands in the packs folder under the
// same naming rule as any other pack.
std::expected<std::string, std::string> export_chain_file(std::string_view name,
                                                          std::vector<presets::UserPresetData> preset_list,
                                                          std::vector<presets::ChainPreset> chains,
                                                          std::optional<presets::ChainMorph> morph) {
  presets::Pack pack;
  pack.format = std::string(presets::kPackFormat);
  pack.name = std::string(name);
  pack.presets = std::move(preset_list);
  pack.chains = std::move(chains);
  pack.morph = std::move(morph);
  return write_pack_file(pack);
}

std::string write_failed_text(std::string_view error) { return fmt::format("Couldn't write the file ({}).", error); }

}  // namespace kavo::library
