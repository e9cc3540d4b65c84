// The ARTISTS and PACKS tabs of the PRESETS page without their drawing: an artist profile keeps
// every control and the four scenes under a name; a pack file carries the user's presets and
// profiles (and, from another studio, chains and a chain morph) between machines. Every file
// goes through the library's safe write. Editor thread only; no GUI toolkit here.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/library/library_files.h"
#include "kavo/presets/chain_records.h"

namespace kavo::editor {

inline constexpr std::string_view kDefaultPackName = "My CT KAVO Pack";
inline constexpr std::string_view kPackUnreadable = "That pack file couldn't be read.";
inline constexpr std::string_view kPackWriteFailed = "Couldn't write the pack file.";
inline constexpr std::string_view kNoArtists =
    "No artist profiles yet: set up an artist's sound and key, then save it here.";
inline constexpr std::string_view kNoPacks = "No packs found in the pack folder yet.";

void save_artist_profile(EditorState& st);
void apply_artist_profile(EditorState& st, ctclap::ParamSetter& setter, std::size_t index);
// Removes the profile and writes the list; an index beyond it does nothing.
void delete_artist_profile(EditorState& st, std::size_t index);

void export_user_pack(EditorState& st);
// The files of `folder` whose extension is exactly ".ctkavo", in listing order; none when the
// folder does not read.
std::vector<std::filesystem::path> pack_files(const std::filesystem::path& folder);
void import_pack_file(EditorState& st, const std::filesystem::path& path);

// "{n} preset{s}", "{n} artist profile{s}", "{n} chain{s} (in CHAIN PRESETS)" for the counts
// above 0, joined with ", "; "nothing new" without any.
std::string pack_import_parts(std::size_t presets, std::size_t artists, std::size_t chains);

// Puts imported chains into "chain_presets.json", each replacing a stored chain of exactly its
// name, the list sorted by name; a file there that does not read, or holds members of a newer
// version's chains, is kept aside by the safe write rather than lost.
library::SaveResult import_chain_presets(std::span<const presets::ChainPreset> chains);

}  // namespace kavo::editor
