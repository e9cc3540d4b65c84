// The rules of the MODULATION panel, free of the GUI toolkit: the working setup and its hand-off,
// the source cards' texts and edits, the routing rows' labels and depth arithmetic, and the
// modulation preset library with the user's presets and favourites on disk.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param_setter.h"
#include "kavo/editor/mod_panel/mod_panel_state.h"
#include "kavo/modulation/mod_config.h"

namespace kavo::editor {

struct EditorState;

// ---- the working setup ------------------------------------------------------------------------

// The stored setup cloned under the read lock and completed to full size, with an untouched copy
// for the change test; the default setup while the cell is poisoned or does not read.
struct WorkingSetup {
  modulation::ModConfig cfg;
  modulation::ModConfig as_read;
  bool poisoned = false;
};
WorkingSetup read_working_setup(EditorState& st);
// Stores the working setup when it differs from what was read; returns whether it tried.
bool hand_off_setup(EditorState& st, const WorkingSetup& work);

// ---- cards ------------------------------------------------------------------------------------

std::size_t routes_from(const modulation::ModConfig& cfg, std::span<const std::uint8_t> sources);
// "not used", "moves 1 knob", "moves 3 knobs".
std::string usage_text(std::size_t routes);
// ON while any of the sources is not switched off.
bool sources_on(const modulation::ModConfig& cfg, std::span<const std::uint8_t> sources);
// ON: every source listed once at the end of `off`; OFF: every entry of them removed.
void toggle_sources(modulation::ModConfig& cfg, std::span<const std::uint8_t> sources);

// The SHAPE picker's entries: shape number of each position, and the position of a shape.
inline constexpr std::array<std::uint8_t, 16> kShapeOrder = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 7};
std::size_t shape_position(std::uint8_t shape);
std::vector<std::string> shape_picker_names();
std::vector<std::string> division_names();
// The caption of a division index; above the list the last entry's.
std::string_view division_name(std::uint8_t div);
// START in degrees to the stored phase (never a full cycle).
float phase_from_degrees(float degrees);
// Bars a sequencer card draws for its stored step count.
std::size_t shown_steps(std::uint8_t steps);

// The PITCH FOLLOWER's note pickers: MIDI notes 24 ("C1") .. 96 ("C7").
std::vector<std::string> note_picker_names();
std::size_t note_entry(float note);
// HIGH NOTE moves above LOW NOTE when they cross.
void keep_pitch_order(modulation::ModConfig& cfg);
std::vector<std::string> cc_picker_names();

// ---- routings ---------------------------------------------------------------------------------

// "SECTION · Name", or the name (the raw identifier when no parameter has it) alone.
std::string route_target_label(const EditorState& st, std::string_view id);
// The depth bar's width for a content width.
float depth_bar_width(float content_width);
// A click or plain drag at x over the bar from x0 to x1.
float depth_at(float x, float x0, float x1);
// A shift-drag of dx points.
float depth_nudged(float depth, float dx, float x0, float x1);
inline constexpr float kDoubleClickDepth = 0.25f;
// "+25%", "-100%", "+0%".
std::string depth_text(float depth);

// ---- presets ----------------------------------------------------------------------------------

inline constexpr std::array<std::string_view, 15> kPresetCategories = {
    "ALL",         "FAVORITES",      "CLASSICS",     "LFO SWEEPS",    "RHYTHM GATES",    "VOICE FOLLOW",
    "BEAT SYNC",   "BUILDS & DROPS", "SPACE & ECHO", "STEREO MOTION", "LO-FI & TEXTURE", "PERFORMANCE MIDI",
    "ARP & CHOPS", "LAYERED MOTION", "GENRE MOTION"};

// The factory library, built on first use and kept for the life of the process.
const std::vector<modulation::ModPreset>& mod_preset_library();

// The search text trimmed and lower-cased.
std::string preset_query(std::string_view search);
bool is_favorite(std::span<const std::string> favorites, std::string_view name);
// Whether a library preset is listed under `query` (already lower-cased) or category `c`.
bool mod_preset_filter(const modulation::ModPreset& p, std::string_view query, std::size_t c,
                       std::span<const std::string> favorites);
// The count shown beside category `c`, whatever the search.
std::size_t category_count(std::span<const modulation::ModPreset> library, std::size_t c,
                           std::span<const std::string> favorites);

std::filesystem::path mod_presets_path();
std::filesystem::path mod_favorites_path();
// A missing, unreadable or wrongly shaped file reads as an empty list.
std::vector<modulation::ModPreset> read_mod_presets(const std::filesystem::path& path);
std::vector<std::string> read_mod_favorites(const std::filesystem::path& path);
// The same through the memo of the file's last reading: the file is parsed again only when its
// time or size changed.
const std::vector<modulation::ModPreset>& read_mod_presets(FileMemo<std::vector<modulation::ModPreset>>& memo,
                                                           const std::filesystem::path& path);
const std::vector<std::string>& read_mod_favorites(FileMemo<std::vector<std::string>>& memo,
                                                   const std::filesystem::path& path);
// Through the safe write path; a file that exists but does not read is kept aside first.
std::expected<void, std::string> write_mod_presets(const std::filesystem::path& path,
                                                   const std::vector<modulation::ModPreset>& list);
std::expected<void, std::string> write_mod_favorites(const std::filesystem::path& path,
                                                     const std::vector<std::string>& names);

// "1 routing", "3 routings".
std::string routings_desc(std::size_t routes);
// SAVE is offered for a name that is not blank and a setup with a route.
bool can_save_preset(std::string_view name, const modulation::ModConfig& cfg);
// Replaces a preset of exactly that name, appends and sorts caselessly.
void put_user_preset(std::vector<modulation::ModPreset>& list, std::string_view name, const modulation::ModConfig& cfg);
// The favourite removed (every entry of it) or added and the list sorted.
void toggle_favorite(std::vector<std::string>& favorites, std::string_view name);

// SAVE: the preset put into `list` (the user presets as read this frame) and the list written;
// the notice says "saved" only once the file is in place.
struct SaveOutcome {
  bool saved = false;
  std::string notice;
};
SaveOutcome save_mod_preset(const std::filesystem::path& path, std::vector<modulation::ModPreset>& list,
                            std::string_view name, const modulation::ModConfig& cfg);
// LOAD: keeps the working setup for UNDO LOAD, takes the preset's, switches on what it needs and
// gives the notice.
std::string load_mod_preset(EditorState& st, ctclap::ParamSetter& setter, modulation::ModConfig& working,
                            const modulation::ModPreset& preset);
// UNDO LOAD: false when nothing is held.
bool undo_mod_load(EditorState& st, modulation::ModConfig& working);

}  // namespace kavo::editor
