/*
 * Saves, applies and deletes artist profiles, and writes and imports pack files that carry
 * presets, profiles and chains. Profiles and user presets live in the editor state: a change is
 * made to the list there, which is then sorted and handed whole to the library's saver. Chain
 * presets are instead loaded from the library, merged and saved back on each import. An import
 * parses and migrates the pack before anything is merged, and incoming records replace those of
 * the same name. Results are reported through the assistant's line.
 */
#include "kavo/editor/presets_page/packs.h"

#include <algorithm>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "kavo/library/library_upgrade.h"
#include "kavo/editor/chains/chain_rules.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/presets_page/browser_rules.h"
#include "kavo/editor/presets_page/page_state.h"
#include "kavo/editor/undo_history.h"
#include "kavo/library/library_files.h"
#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"
#include "kavo/text/char_class.h"
#include "records/record.h"

namespace kavo::editor {

namespace fs = std::filesystem;

namespace {

// Adds a plain "s" unless n is 1, so zero is plural too; the tail follows the "s", as in "2 chains
// (in CHAIN PRESETS)".
std::string plural(std::size_t n, std::string_view word, std::string_view tail = "") {
  return fmt::format("{} {}{}{}", n, word, n == 1 ? "" : "s", tail);
}

// Every record of `list` named like one of `incoming` goes, then the incoming ones are appended
// in their order, a later one of the same name replacing an earlier one. Names compare exactly.
// One pass over each list: a pack may carry tens of thousands of presets, and a search of the
// whole library per record would freeze the editor for minutes.
template <class Record, class Incoming, class Make>
void replace_by_name(std::vector<Record>& list, std::vector<Incoming>& incoming, Make make) {
  if (incoming.empty()) return;
  std::unordered_map<std::string_view, std::size_t> last;  // name -> its last place in `incoming`
  last.reserve(incoming.size());
  // Overwriting leaves the last place of each name: for A, B, A the map holds A at 2 and B at 1,
  // so only places 1 and 2 are kept and the list gains B, then A.
  for (std::size_t i = 0; i < incoming.size(); ++i) last.insert_or_assign(incoming[i].name, i);
  std::erase_if(list, [&](const Record& r) { return last.contains(r.name); });
  // Every look-up is done before a record is moved from: the keys view the incoming names.
  std::vector<bool> kept(incoming.size());
  for (std::size_t i = 0; i < incoming.size(); ++i) kept[i] = last.at(incoming[i].name) == i;
  list.reserve(list.size() + last.size());
  for (std::size_t i = 0; i < incoming.size(); ++i) {
    if (kept[i]) list.push_back(make(incoming[i]));
  }
}

}  // namespace

// Stores the normalised value of each parameter except the scene keys, whose content travels in
// the scenes field instead. A profile of exactly the same name is replaced, and a blank name does
// nothing.
void save_artist_profile(EditorState& st) {
  // An owned copy, so the name stays valid when the box is emptied at the end.
  const std::string name(text::trim_white_space(page_state<PresetsPageState>(st).new_artist_name));
  if (name.empty()) return;
  presets::Artist artist;
  artist.name = name;
  artist.ver = presets::kValueListVer;
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr || is_scene_key(id)) continue;
    artist.values.push_back({id, static_cast<float>(p->normalized())});
  }
  artist.scenes = st.read_field<presets::SceneSlots>("scenes").value_or(presets::SceneSlots{});
  std::erase_if(st.artists, [&](const presets::Artist& a) { return a.name == name; });
  st.artists.push_back(std::move(artist));
  library::sort_artists(st.artists);
  (void)library::save_artists(st.artists);  // the saver owns its failure
  assistant_says(st, fmt::format("Saved artist profile \"{}\" (key, chain and scenes).", name));
  page_state<PresetsPageState>(st).new_artist_name.clear();
}

void apply_artist_profile(EditorState& st, ctclap::ParamSetter& setter, std::size_t index) {
  if (index >= st.artists.size()) return;
  const presets::Artist artist = st.artists[index];  // the writes below may reach the list
  // Must come before the first write, so that the step holds the sound from before the profile.
  record_history_step(st);
  const LockView locks = read_locks(st);
  for (const presets::ParamValue& v : artist.values) {
    // The profile stores "byp" and "in" like other parameters, but applying it leaves them as they
    // are, along with whatever the user has locked.
    if (v.id == "byp" || v.id == "in" || locks.locked(v.id)) continue;
    // An identifier that finds no parameter is skipped, and the rest of the profile still applies.
    if (ctclap::Param* p = param_by_id(st, ParamRef::parse(v.id))) set_param_normalized(st, setter, *p, v.value);
  }
  st.edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& slots) { slots = artist.scenes; });
  st.edit_field<std::string>("preset-name", [&](std::string& s) { s = "Artist: " + artist.name; });
  st.edit_field<std::vector<std::tuple<std::string, std::string>>>("section-names", [](auto& names) { names.clear(); });
  assistant_says(st, fmt::format("Loaded {}'s profile.", artist.name));
}

void delete_artist_profile(EditorState& st, std::size_t index) {
  if (index >= st.artists.size()) return;
  st.artists.erase(st.artists.begin() + static_cast<std::ptrdiff_t>(index));
  library::sort_artists(st.artists);
  (void)library::save_artists(st.artists);
}

// Packs up all user presets and artist profiles under the typed name, or the default name when the
// box is blank. Chains and the morph pair are not filled in here.
void export_user_pack(EditorState& st) {
  const std::string_view typed = text::trim_white_space(page_state<PresetsPageState>(st).new_pack_name);
  presets::Pack pack;
  pack.format = std::string(presets::kPackFormat);
  pack.name = typed.empty() ? std::string(kDefaultPackName) : std::string(typed);
  for (const presets::UserPreset& u : st.user_presets) pack.presets.push_back({u.name, u.values});
  pack.artists = st.artists;
  const auto written = library::write_pack_file(pack);
  assistant_says(st, written ? fmt::format("Exported pack to {}", *written) : std::string(kPackWriteFailed));
  page_state<PresetsPageState>(st).new_pack_name.clear();
}

std::vector<fs::path> pack_files(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  // The error code overloads keep a missing or unreadable folder from throwing: the loop ends and
  // whatever was found so far is returned. Subfolders are not entered, and the order is the file
  // system's.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".ctkavo") out.push_back(it->path());
  return out;
}

// Zero counts are left out: 2, 1, 0 gives "2 presets, 1 artist profile", and three zeros give
// "nothing new".
std::string pack_import_parts(std::size_t presets, std::size_t artists, std::size_t chains) {
  std::string out;
  const auto add = [&out](std::size_t n, std::string part) {
    if (n == 0) return;
    if (!out.empty()) out += ", ";
    out += part;
  };
  add(presets, plural(presets, "preset"));
  add(artists, plural(artists, "artist profile"));
  add(chains, plural(chains, "chain", " (in CHAIN PRESETS)"));
  return out.empty() ? std::string("nothing new") : out;
}

library::SaveResult import_chain_presets(std::span<const presets::ChainPreset> chains) {
  std::vector<presets::ChainPreset> list = load_chain_presets();
  // Each record is erased by name and appended in turn, so a later duplicate within the pack also
  // wins over an earlier one.
  for (const presets::ChainPreset& c : chains) {
    std::erase_if(list, [&](const presets::ChainPreset& p) { return p.name == c.name; });
    list.push_back(c);
  }
  if (list.size() > 1) sort_chain_presets(list);
  return save_chain_presets(list);
}

void import_pack_file(EditorState& st, const fs::path& path) {
  const auto text = library::read_whole_file(path);
  // A file that cannot be read becomes an empty error, so it shares the message and the early
  // return of one that cannot be parsed.
  auto parsed = text ? presets::deserialize_pack(*text) : ct::records::Result<presets::Pack>(std::unexpected(""));
  if (!parsed) {
    assistant_says(st, std::string(kPackUnreadable));
    return;
  }
  presets::Pack pack = std::move(*parsed);
  // Has to precede the merge, because the presets are stamped with the current version below and
  // would otherwise carry old values under a new number.
  migrate_pack(pack);  // older formats' preset values, and every profile by its own generation

  replace_by_name(st.user_presets, pack.presets, [](presets::UserPresetData& p) {
    return presets::UserPreset{std::move(p.name), std::move(p.values), presets::kUserPresetVer, std::nullopt};
  });
  // The merge moves records out but leaves the vector's length alone, so this test and the counts
  // in the final message still hold.
  if (!pack.presets.empty()) {
    library::sort_user_presets(st.user_presets);
    (void)library::save_user_presets(st.user_presets);
  }
  replace_by_name(st.artists, pack.artists, [](presets::Artist& a) { return std::move(a); });
  if (!pack.artists.empty()) {
    library::sort_artists(st.artists);
    (void)library::save_artists(st.artists);
  }
  if (!pack.chains.empty()) (void)import_chain_presets(pack.chains);

  std::string suffix;
  if (pack.morph) {
    const auto current = st.read_field<presets::ChainMorph>("chain-morph");
    // The pack's morph is taken only when both of the user's slots are empty; a single filled slot
    // keeps the user's pair whole.
    if (current && !current->a && !current->b) {
      st.edit_field<presets::ChainMorph>("chain-morph", [&](presets::ChainMorph& m) {
        m.a = pack.morph->a;
        m.b = pack.morph->b;
        m.gen += 1;
      });
      suffix = " and its CHAIN MORPH A/B";
    } else {
      suffix = " (it also has a CHAIN MORPH A/B; yours was kept: CLEAR yours and import again to use it)";
    }
  }
  // The counts are of what the pack carried, so records that replaced existing ones are included.
  assistant_says(st,
                 fmt::format("Imported \"{}\": {}{}.", pack.name,
                             pack_import_parts(pack.presets.size(), pack.artists.size(), pack.chains.size()), suffix));
}

}  // namespace kavo::editor
