// The user's library lists in the user data folder ("artists.json", "favorites.json",
// "section_presets.json") and the export of a pack file into the packs folder.
//
// The editor state loads the lists each time an editor opens; the presets page and the
// section preset picker change them in memory and save the whole list at once. Loading
// never reports anything: a missing, unreadable, malformed or oversized file is an empty
// list and nothing is created. Records of older layouts are brought up to date on load and
// reach the file only with the next save. Every save goes through safe_write, so a file
// that does not parse is kept aside rather than lost, and so is one whose records hold
// members a newer version added (the readers skip them, the writers would drop them);
// success means the new file is in place. Editor thread only; nothing here runs on the audio thread.
//
// The loaders apply the generation upgrades of the plug-in core, so this sits above it in
// the build (as the editor state, its caller, already does), while the path rules and the
// safe write stay below the parameter set in kavo_library.
#pragma once

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/presets/chain_records.h"
#include "kavo/presets/factory.h"
#include "kavo/presets/library_records.h"

namespace kavo::library {

// A save either succeeded or carries the system's description of what failed.
using SaveResult = std::expected<void, std::string>;

// Sorted by name with text::caseless_order (stable), every profile at generation 49.
std::vector<presets::Artist> load_artists();
SaveResult save_artists(const std::vector<presets::Artist>& artists);
// The order `load_artists` gives; the presets page sorts with it before saving.
void sort_artists(std::vector<presets::Artist>& artists);

// "user_presets.json": every preset below "ver" 25 migrated in memory (the file is left as it
// is), then sorted by name with text::caseless_order (stable).
std::vector<presets::UserPreset> load_user_presets();
// Written pretty; a file there that does not read as a user preset list is kept aside first.
SaveResult save_user_presets(const std::vector<presets::UserPreset>& list);
// The order `load_user_presets` gives.
void sort_user_presets(std::vector<presets::UserPreset>& list);

// The names in the order the user marked them; a name equal to an alias (ASCII case folded)
// becomes the alias's target. Order, length and repeats are kept.
std::vector<std::string> load_favorites(std::span<const presets::StyleAlias> aliases);
inline std::vector<std::string> load_favorites() { return load_favorites(presets::style_aliases()); }
SaveResult save_favorites(const std::vector<std::string>& names);
// A name already marked is unmarked (every entry of it); any other is appended at the end.
void toggle_favorite(std::vector<std::string>& names, std::string_view name);

// In the order saved, every preset at generation 49.
std::vector<presets::SectionPreset> load_section_presets();
SaveResult save_section_presets(const std::vector<presets::SectionPreset>& list);

// The pack's file name: each of / \ : * ? " < > | and every control character (U+0000 to
// U+001F, U+007F) becomes "-", then ".ctkavo". Nothing else changes.
std::string pack_file_name(std::string_view pack_name);

// Writes `pack` (pretty) into the packs folder under pack_file_name(pack.name), replacing a
// file of that name; one that does not read as a pack is kept aside first. Gives the
// written file's path once it is in place, else the error text.
std::expected<std::string, std::string> write_pack_file(const presets::Pack& pack);

// A pack of format "ctkavo-pack-2" with the given presets, chains and chain morph and no
// artist profiles, written by write_pack_file. Callers show a failure with
// write_failed_text.
std::expected<std::string, std::string> export_chain_file(std::string_view name,
                                                          std::vector<presets::UserPresetData> preset_list,
                                                          std::vector<presets::ChainPreset> chains,
                                                          std::optional<presets::ChainMorph> morph);

// "Couldn't write the file (<error>)."
std::string write_failed_text(std::string_view error);

}  // namespace kavo::library
