// The PERFORM page's rules without the GUI toolkit: the pads' texts and play rules, the kit
// browser, the morph pad's corner weights, scene capture and recorded paths, the pad editor's
// edits and the user's pad sets file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clap/param_setter.h"
#include "kavo/editor/pages/perform/pad_kits.h"
#include "kavo/presets/value_list.h"

namespace kavo::editor {

struct EditorState;
struct PerformPageState;

namespace perform {

using Point = std::pair<float, float>;

// ---- pads ----

// "pad-cfg" completed to eight with the default board; none when its cell is poisoned.
std::optional<std::vector<PadConfig>> working_pads(const EditorState& st);
// "pad-cfg" as stored (empty when poisoned or unreadable), for telling which kit is loaded.
std::vector<PadConfig> stored_pads(const EditorState& st);
std::vector<PadConfig> completed(std::vector<PadConfig> pads);

std::string pad_display_name(const PadConfig& p);
std::string pad_subtitle(const PadConfig& p);
std::string pad_hover(const PadConfig& p, std::size_t i, bool editor_open);

bool pad_on(const EditorState& st, std::size_t i);
bool any_pad_on(const EditorState& st);
// HOLD: `down` is whether the press that began on pad i is still held this frame.
void hold_pad(ctclap::ParamSetter& setter, EditorState& st, std::size_t i, bool down);
// LATCH: one gesture flipping the pad.
void toggle_pad(ctclap::ParamSetter& setter, EditorState& st, std::size_t i);
// MODE: flips and stores the mode, then switches off every pad that is on.
void switch_pad_mode(ctclap::ParamSetter& setter, EditorState& st);
void all_pads_off(ctclap::ParamSetter& setter, EditorState& st);
// Switches off every pad held down, ends its gesture and the dot's, and forgets the holds:
// for a frame in which the page is no longer drawn.
void let_go(ctclap::ParamSetter& setter, EditorState& st);

// ---- kits ----

inline constexpr std::size_t kCategoryCount = 12;
inline constexpr std::size_t kMyKits = 11;
std::string_view kit_category_name(std::size_t c);

struct KitListEntry {
  std::string name;
  std::size_t category = 0;
  std::vector<PadConfig> pads;
};
// Classic kits, factory kits, then the user's sets.
std::vector<KitListEntry> kit_list(const std::vector<PadSet>& user_sets);
const std::vector<KitListEntry>& builtin_kit_list();
// The first entry whose pads equal `pads` (same count, every field equal); none otherwise.
std::optional<std::size_t> find_kit(const std::vector<KitListEntry>& list, const std::vector<PadConfig>& pads);
// Replaces "pad-cfg" with the kit's pads and says so; records no undo step.
void load_kit(EditorState& st, const KitListEntry& kit);

// ---- morph ----

std::array<float, 4> corner_weights(float x, float y);
// Largest weight; a tie goes to the later corner.
std::size_t dominant_corner(const std::array<float, 4>& w);
std::string blend_readout(const std::array<float, 4>& w);
// The dot as the audio side plays it: the published position when its x is not negative, else
// "mphx" and "mphy" clamped to 0..1.
Point morph_position(const EditorState& st);
bool live_position(const EditorState& st, Point& out);
std::array<bool, 4> filled_scenes(const EditorState& st);
std::string_view morph_status(const std::array<bool, 4>& filled);

// Keeps the edits made by hand in the scene of the dominant corner. Nothing while MORPH is off.
void capture_morph_corner(EditorState& st);
// The whole current sound into the slot named by "scene".
void store_scene_snapshot(EditorState& st);
std::vector<Point> resample_morph_path(const std::vector<Point>& points, const std::vector<float>& lengths,
                                       std::size_t count);
// A recorded stroke as stored: none below 5 points; the points themselves when it has no
// length; 64 evenly spaced points otherwise.
std::optional<std::vector<Point>> finish_path(const std::vector<Point>& points);
// A screen point on a pad of side `side` at (left, top) as pad coordinates; none when the pad
// leaves no usable area.
std::optional<Point> pad_coordinates(float px, float py, float left, float top, float side);

// MORPH button.
void toggle_morph(ctclap::ParamSetter& setter, EditorState& st);
// A click or drag start on the pad: one undo step, the edits folded in, the dot's gestures
// opened, MORPH switched on with the scene stored when it was off.
void begin_dot_drag(ctclap::ParamSetter& setter, EditorState& st);
void move_dot(ctclap::ParamSetter& setter, EditorState& st, Point p);
void end_dot_drag(ctclap::ParamSetter& setter, EditorState& st);
// A recorded drag let go; false when it was too short and recording stays armed.
bool path_drag_ended(ctclap::ParamSetter& setter, EditorState& st);
void choose_motion_preset(ctclap::ParamSetter& setter, EditorState& st, std::size_t preset);

inline constexpr std::string_view kPathRecorded =
    "Path recorded: the dot now loops along the path you drew (MOTION: Your Path).";

// ---- pad editor ----

std::size_t edited_pad(const PerformPageState& s);
bool set_pad_effect(EditorState& st, std::size_t i, std::uint64_t effect, float a, float b, float c);
bool choose_pad_effect(EditorState& st, std::size_t i, std::uint64_t effect);
bool set_pad_name(EditorState& st, std::size_t i, std::string name);
bool set_pad_color(EditorState& st, std::size_t i, std::uint8_t color);
bool set_pad_knob(EditorState& st, std::size_t i, std::size_t knob, float v);  // 0..2 a, b, c; 3 mix
bool reset_pad(EditorState& st, std::size_t i);
// HOLD TO HEAR: plays pad i while held, in either mode.
void hear_pad(ctclap::ParamSetter& setter, EditorState& st, std::size_t i, bool held);

// A typed knob amount: "d" or "default" the default, else a percent; none for anything else.
std::optional<float> parse_pad_knob_entry(std::string_view text, float default_value);
// One frame of a knob strip's drag; a strip without width ignores it.
float drag_pad_knob(float value, float dx, float dy, float width, bool fine);

// ---- pad sets ----

std::filesystem::path pad_sets_path();
std::vector<PadSet> read_pad_sets(std::string_view text);
std::vector<PadSet> load_pad_sets(const std::filesystem::path& file);
std::string pad_sets_text(const std::vector<PadSet>& sets);
// SAVE SET: the set under the trimmed name (or "My Pads {n + 1}"), replacing one of that name,
// last in the file. Posts what happened.
void save_pad_set(EditorState& st, const std::vector<PadConfig>& pads, const std::filesystem::path& file);
// Exactly eight pads: extra ones dropped, missing ones THROW pads.
std::vector<PadConfig> eight_pads(std::vector<PadConfig> pads);
void load_pad_set(EditorState& st, const PadSet& set);

}  // namespace perform
}  // namespace kavo::editor
