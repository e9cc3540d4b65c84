/*
 * Holds the decisions behind the modulation panel without drawing anything: the working setup,
 * card and picker values, routing depths, and preset files. A frame begins with
 * read_working_setup, which pairs an editable setup with a snapshot; edits go into the former, and
 * hand_off_setup publishes only if the two differ. Preset loading and undo also just replace the
 * working setup, so their result reaches the rest of the program by that same comparison. User
 * presets and favorites live in two JSON files, read through memos that parse again only when a
 * file's time or size changes.
 */
#include "kavo/editor/option_rows.h"
#include "kavo/editor/mod_panel/mod_panel_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/mod_handoff.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"
#include "kavo/modulation/mod_catalogue.h"
#include "kavo/modulation/mod_json.h"
#include "kavo/modulation/mod_sources.h"
#include "kavo/text/caseless.h"
#include "records/record.h"

namespace kavo::editor {

using modulation::ModConfig;
using modulation::ModPreset;

// ---- the working setup ------------------------------------------------------------------------

WorkingSetup read_working_setup(EditorState& st) {
  // Without a cell, or with text that does not parse, the result holds the default setup and is
  // marked poisoned, which makes hand_off_setup refuse to publish it.
  WorkingSetup w;
  FieldCell* cell = st.field("mod-cfg");
  std::optional<ModConfig> stored;
  if (cell != nullptr) {
    cell->visit([&](const std::string& text) {
      if (auto v = ct::records::read_json<ModConfig>(text)) stored = std::move(*v);
    });
  }
  w.poisoned = !stored;
  w.cfg = stored ? std::move(*stored) : modulation::default_mod_config();
  modulation::fill_mod_config(w.cfg);
  // The snapshot is taken after fill_mod_config, so whatever the filling changes is in both copies
  // and does not count as an edit. Taken earlier, it could make an untouched panel publish.
  w.as_read = modulation::clone_mod_cfg(w.cfg);
  return w;
}

bool hand_off_setup(EditorState& st, const WorkingSetup& work) {
  if (modulation::mod_cfg_eq(work.cfg, work.as_read)) return false;
  // An edit of a setup that could not be read would overwrite what the user has with defaults.
  if (work.poisoned) return false;
  // Publishes a clone, so work keeps its own setup. as_read is not moved forward, so a second call
  // with the same work would publish again.
  publish_config(st, modulation::clone_mod_cfg(work.cfg));
  return true;
}

// ---- cards ------------------------------------------------------------------------------------

std::size_t routes_from(const ModConfig& cfg, std::span<const std::uint8_t> sources) {
  return static_cast<std::size_t>(std::count_if(cfg.routes.begin(), cfg.routes.end(), [&](const auto& r) {
    return std::find(sources.begin(), sources.end(), r.src) != sources.end();
  }));
}

std::string usage_text(std::size_t routes) {
  if (routes == 0) return "not used";
  if (routes == 1) return "moves 1 knob";
  return fmt::format("moves {} knobs", routes);
}

bool sources_on(const ModConfig& cfg, std::span<const std::uint8_t> sources) {
  // A group counts as on while at least one of its sources is missing from cfg.off. An empty group
  // is off.
  return std::any_of(sources.begin(), sources.end(),
                     [&](std::uint8_t s) { return std::find(cfg.off.begin(), cfg.off.end(), s) == cfg.off.end(); });
}

void toggle_sources(ModConfig& cfg, std::span<const std::uint8_t> sources) {
  // The state has to be read before the erase below, which would make any non-empty group look on.
  // A partly muted group turns off as a whole: with sources 3 and 4 and off holding 4, the first
  // toggle leaves both in off and the second removes both.
  const bool on = sources_on(cfg, sources);
  // Removing the group's entries first keeps the insert below from listing an already muted source
  // twice.
  std::erase_if(cfg.off, [&](std::uint8_t s) { return std::find(sources.begin(), sources.end(), s) != sources.end(); });
  if (on) cfg.off.insert(cfg.off.end(), sources.begin(), sources.end());
}

std::size_t shape_position(std::uint8_t shape) {
  // Shapes above 15 are treated as 15. The result is a place in kShapeOrder, the same order
  // shape_picker_names uses, so a picked entry must go back through kShapeOrder to become a shape
  // number. A shape absent from that order would give the order's length.
  const std::uint8_t s = std::min<std::uint8_t>(shape, 15);
  return static_cast<std::size_t>(std::find(kShapeOrder.begin(), kShapeOrder.end(), s) - kShapeOrder.begin());
}

std::vector<std::string> shape_picker_names() {
  std::vector<std::string> out;
  for (const std::uint8_t s : kShapeOrder) out.emplace_back(modulation::lfo_wave_names[s]);
  return out;
}

std::vector<std::string> division_names() {
  std::vector<std::string> out;
  for (const auto& d : modulation::mod_division_table) out.emplace_back(d.name);
  return out;
}

std::string_view division_name(std::uint8_t div) {
  // A division past the end of the table shows the name of the last one instead of reading outside
  // it.
  return modulation::mod_division_table[std::min<std::size_t>(div, modulation::kModDivisionCount - 1)].name;
}

float phase_from_degrees(float degrees) {
  if (std::isnan(degrees)) return 0.0f;
  // The phase stays below a full turn: 90 degrees gives 0.25, while 360 and above give 0.999
  // rather than wrapping to 0. Negative angles give 0.
  return std::clamp(degrees / 360.0f, 0.0f, 0.999f);
}

std::size_t shown_steps(std::uint8_t steps) { return std::clamp<std::size_t>(steps, 1, 32); }

std::vector<std::string> note_picker_names() {
  std::vector<std::string> out;
  // Entry i stands for note 24 + i, 73 entries in all. note_entry relies on this start and length,
  // so the two must change together.
  for (int n = 24; n <= 96; ++n) out.push_back(note_name(n));
  return out;
}

std::size_t note_entry(float note) {
  if (!std::isfinite(note)) return 0;
  // Rounds to the nearest note before shifting to the picker's numbering: 60.4 becomes 60, then
  // entry 36. Notes under 24 land on entry 0 and those over 96 on entry 72. Non-finite values were
  // turned away above, as converting NaN to an integer is undefined.
  const float e = std::round(std::clamp(note, 0.0f, 200.0f)) - 24.0f;
  return static_cast<std::size_t>(std::clamp(e, 0.0f, 72.0f));
}

void keep_pitch_order(ModConfig& cfg) {
  // The low end wins: with both at 60, the high end moves to 61. Bounds already in order are left
  // alone.
  if (cfg.pitch_lo >= cfg.pitch_hi) cfg.pitch_hi = cfg.pitch_lo + 1.0f;
}

std::vector<std::string> cc_picker_names() {
  std::vector<std::string> out;
  for (int n = 0; n < 128; ++n) out.push_back(fmt::format("CC {}", n));
  return out;
}

// ---- routings ---------------------------------------------------------------------------------

std::string route_target_label(const EditorState& st, std::string_view id) {
  const ctclap::Param* p = param_by_id(st, ParamRef::parse(id));
  // An id that matches no parameter is shown as its raw text, so the route still has a label.
  const std::string name = p != nullptr ? p->name() : std::string(id);
  const std::string_view section = section_of_param(id);
  if (section.empty() || section == "OTHER") return name;
  return fmt::format("{} \u00b7 {}", section, name);
}

// Whatever the content leaves after the fixed 714 goes to the bar, but never less than 110: a
// width of 1000 gives 286, and anything up to 824 gives 110.
float depth_bar_width(float content_width) { return std::max(content_width - 14.0f - 700.0f, 110.0f); }

float depth_at(float x, float x0, float x1) {
  // Written as a negated comparison so that NaN edges are caught along with an empty or reversed
  // bar, before the division.
  if (!(x1 > x0) || std::isnan(x)) return 0.0f;
  // Maps the bar's left edge to -1, its middle to 0 and its right edge to 1. With a bar from 100
  // to 300, x = 250 gives 0.5.
  return std::clamp((x - x0) / (x1 - x0) * 2.0f - 1.0f, -1.0f, 1.0f);
}

float depth_nudged(float depth, float dx, float x0, float x1) {
  if (!(x1 > x0) || std::isnan(dx)) return depth;
  // Moves at a quarter of the rate of depth_at, for finer control: on a bar 200 wide, a movement
  // of 40 adds 0.1, where depth_at would differ by 0.4.
  return std::clamp(depth + dx / (x1 - x0) * 0.5f, -1.0f, 1.0f);
}

std::string depth_text(float depth) {
  // Adding 0.0f turns a negative zero into a positive one, so a depth of -0.004 reads "+0%" and
  // not "-0%".
  const float pct = std::isfinite(depth) ? std::round(depth * 100.0f) + 0.0f : 0.0f;
  return fmt::format("{:+.0f}%", pct);
}

// ---- presets ----------------------------------------------------------------------------------

const std::vector<ModPreset>& mod_preset_library() {
  // Built on the first call and kept for the program's life, so references to its entries stay
  // valid.
  static const std::vector<ModPreset> library = modulation::mod_catalogue();
  return library;
}

std::string preset_query(std::string_view search) {
  const auto first = search.find_first_not_of(" \t\r\n");
  // A search of nothing but blanks becomes an empty query, which mod_preset_filter takes as no
  // search at all.
  if (first == std::string_view::npos) return {};
  const auto last = search.find_last_not_of(" \t\r\n");
  return text::lower_case(search.substr(first, last - first + 1));
}

bool is_favorite(std::span<const std::string> favorites, std::string_view name) {
  return std::find(favorites.begin(), favorites.end(), name) != favorites.end();
}

bool mod_preset_filter(const ModPreset& p, std::string_view query, std::size_t c,
                       std::span<const std::string> favorites) {
  // A query searches name, description and category across the whole list and ignores c. It must
  // already be lower case, as preset_query returns it, because only the preset's side is lowered
  // here.
  if (!query.empty()) {
    return text::lower_case(p.name).find(query) != std::string::npos ||
           text::lower_case(p.desc).find(query) != std::string::npos ||
           text::lower_case(p.category).find(query) != std::string::npos;
  }
  c = std::min<std::size_t>(c, kPresetCategories.size() - 1);
  if (c == 0) return true;
  if (c == 1) return is_favorite(favorites, p.name);
  // The init preset passes in every category from 2 up, so category_count includes it there too.
  return p.name == modulation::kInitPresetName || p.category == kPresetCategories[c];
}

std::size_t category_count(std::span<const ModPreset> library, std::size_t c, std::span<const std::string> favorites) {
  return static_cast<std::size_t>(std::count_if(
      library.begin(), library.end(), [&](const ModPreset& p) { return mod_preset_filter(p, {}, c, favorites); }));
}

std::filesystem::path mod_presets_path() { return library::user_data_file("mod_presets.json"); }

std::filesystem::path mod_favorites_path() {
  std::filesystem::path p = mod_presets_path();
  // Replacing the file name of an empty path would give a bare relative name, and the favorites
  // would then land in the current directory.
  if (p.empty()) return p;
  return p.replace_filename("mod_favorites.json");
}

std::vector<ModPreset> read_mod_presets(const std::filesystem::path& path) {
  if (path.empty()) return {};
  const auto bytes = library::read_whole_file(path);
  if (!bytes) return {};
  auto list = ct::records::read_json<std::vector<ModPreset>>(*bytes);
  if (!list) return {};
  return std::move(*list);
}

std::vector<std::string> read_mod_favorites(const std::filesystem::path& path) {
  if (path.empty()) return {};
  const auto bytes = library::read_whole_file(path);
  if (!bytes) return {};
  auto list = ct::records::read_json<std::vector<std::string>>(*bytes);
  if (!list) return {};
  return std::move(*list);
}

namespace {

// Returns the memo's own value, so the reference is good only until the next read through the same
// memo. A file that exists but does not parse is remembered as an empty list until its time or
// size changes.
template <class T, class Read>
const T& read_through(FileMemo<T>& memo, const std::filesystem::path& path, Read read) {
  std::error_code ec;
  const auto time = path.empty() ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(path, ec);
  // The size is asked for only if the time was read, since a successful file_size call would clear
  // the earlier error in ec.
  const auto size = ec || path.empty() ? 0 : std::filesystem::file_size(path, ec);
  if (ec || path.empty()) {
    // With no path or no reachable file the memo is emptied and left invalid, so old entries
    // disappear and the file is read afresh once it is there.
    memo = {};
    return memo.value;
  }
  if (memo.valid && memo.time == time && memo.size == size) return memo.value;
  memo.value = read(path);
  memo.time = time;
  memo.size = size;
  memo.valid = true;
  return memo.value;
}

}  // namespace

const std::vector<ModPreset>& read_mod_presets(FileMemo<std::vector<ModPreset>>& memo,
                                               const std::filesystem::path& path) {
  return read_through(memo, path, [](const std::filesystem::path& p) { return read_mod_presets(p); });
}

const std::vector<std::string>& read_mod_favorites(FileMemo<std::vector<std::string>>& memo,
                                                   const std::filesystem::path& path) {
  return read_through(memo, path, [](const std::filesystem::path& p) { return read_mod_favorites(p); });
}

std::expected<void, std::string> write_mod_presets(const std::filesystem::path& path,
                                                   const std::vector<ModPreset>& list) {
  std::string out;
  modulation::serialize_mod_presets_pretty(list, out);
  return library::safe_write(path, out, library::ContentCheck(&library::stored_records<std::vector<ModPreset>>));
}

std::expected<void, std::string> write_mod_favorites(const std::filesystem::path& path,
                                                     const std::vector<std::string>& names) {
  return library::safe_write(path, ct::records::to_pretty(names),
                             library::ContentCheck(&library::stored_records<std::vector<std::string>>));
}

std::string routings_desc(std::size_t routes) { return fmt::format("{} routing{}", routes, routes == 1 ? "" : "s"); }

bool can_save_preset(std::string_view name, const ModConfig& cfg) {
  // Uses the same blank characters as trimmed, so a name accepted here is not empty when
  // save_mod_preset stores it.
  return name.find_first_not_of(" \t\r\n") != std::string_view::npos && !cfg.routes.empty();
}

namespace {

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

}  // namespace

void put_user_preset(std::vector<ModPreset>& list, std::string_view name, const ModConfig& cfg) {
  // Replaces by exact name, so "Pad" and "pad" can both exist even though the sort treats case as
  // equal. The name must not point into the list, since this erase would invalidate it before it
  // is copied.
  std::erase_if(list, [&](const ModPreset& p) { return p.name == name; });
  ModPreset p;
  p.name = std::string(name);
  p.desc = routings_desc(cfg.routes.size());
  p.cfg = modulation::clone_mod_cfg(cfg);
  list.push_back(std::move(p));
  std::stable_sort(list.begin(), list.end(),
                   [](const ModPreset& a, const ModPreset& b) { return text::caseless_order(a.name, b.name) < 0; });
}

void toggle_favorite(std::vector<std::string>& favorites, std::string_view name) {
  if (is_favorite(favorites, name)) {
    std::erase(favorites, name);
    return;
  }
  favorites.emplace_back(name);
  std::stable_sort(favorites.begin(), favorites.end(),
                   [](const std::string& a, const std::string& b) { return text::caseless_order(a, b) < 0; });
}

SaveOutcome save_mod_preset(const std::filesystem::path& path, std::vector<ModPreset>& list, std::string_view name,
                            const ModConfig& cfg) {
  // The trimmed name is used for both storing and the message, so "Pad" with a trailing space
  // overwrites "Pad".
  const std::string n = trimmed(name);
  put_user_preset(list, n, cfg);
  if (auto written = write_mod_presets(path, list); !written)
    return {false, fmt::format("Couldn't write the file ({}).", written.error())};
  return {true, fmt::format("Modulation preset \"{}\" saved.", n)};
}

namespace {

std::string_view switch_section(std::string_view id) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kSwitches = {{
      {"dly_on", "DELAY"},
      {"rev_on", "REVERB"},
      {"dbl_on", "DOUBLER"},
      {"s_on", "SPACE"},
      {"e_on", "TONE"},
      {"f_on", "FX"},
      {"i_on", "IMAGER"},
      {"c_on", "CLEANUP"},
  }};
  for (const auto& [key, name] : kSwitches)
    if (key == id) return name;
  return {};
}

}  // namespace

std::string load_mod_preset(EditorState& st, ctclap::ParamSetter& setter, ModConfig& working, const ModPreset& preset) {
  // Must come before working is replaced. There is one level of undo: each load overwrites the
  // copy kept by the previous one.
  st.mod_undo_load = modulation::clone_mod_cfg(working);
  working = modulation::clone_mod_cfg(preset.cfg);
  modulation::fill_mod_config(working);
  st.control_menu.last_mod_source.clear();
  std::vector<std::string_view> named;
  for (const std::string& id : preset.needs) {
    ctclap::Param* p = param_by_id(st, ParamRef::parse(id));
    // Only parameters below half are switched on; those already on are neither set again nor
    // mentioned in the notice.
    if (p == nullptr || !(p->normalized() < 0.5)) continue;
    set_param_normalized(st, setter, *p, 1.0f);
    // A parameter without an entry in the switch table is still turned on, but the notice leaves
    // it out.
    if (const auto name = switch_section(id); !name.empty()) named.push_back(name);
  }
  named.erase(std::unique(named.begin(), named.end()), named.end());
  std::string notice = fmt::format("Modulation preset \"{}\" loaded.", preset.name);
  if (!named.empty()) notice += fmt::format(" Switched on: {}.", fmt::join(named, ", "));
  return notice;
}

bool undo_mod_load(EditorState& st, ModConfig& working) {
  if (!st.mod_undo_load) return false;
  // Restores the setup alone: parameters the load switched on are not set back here, and edits
  // made since the load are dropped.
  working = std::move(*st.mod_undo_load);
  modulation::fill_mod_config(working);
  // Moving out of the optional leaves it engaged, so without this reset a second undo would load a
  // moved-from setup.
  st.mod_undo_load.reset();
  st.control_menu.last_mod_source.clear();
  return true;
}

}  // namespace kavo::editor
