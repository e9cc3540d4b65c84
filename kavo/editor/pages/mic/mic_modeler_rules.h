// The MIC MODELER window's rules, free of the GUI toolkit: where the window goes and when it
// closes, the picks as the parameters hold them, the curve and its cache, the rows of the two
// mic lists, the SETTING stepper, MY MIC, the tips and every text the window shows.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/pages/mic/mic_modeler_state.h"
#include "kavo/editor/rect.h"
#include "kavo/sections/mic/mic_text.h"

namespace kavo::editor {

using params::mic_data::MicChoice;

inline constexpr float kMicWindowWidth = 620.0f;
inline constexpr float kMicWindowHeight = 520.0f;

// Top-left of the window: right of the INPUT panel, level with its top, kept 6 points inside
// the screen's right and bottom edges but never above 4 points below its top.
struct MicWindowOrigin {
  float x = 0.0f, y = 0.0f;
};
MicWindowOrigin mic_window_origin(const StoredRect& input_panel, const StoredRect& screen);
// Whether the window closes this frame: CLOSE, or Escape while no field has the keyboard.
bool mic_window_closes(bool close_clicked, bool escape_pressed, bool keyboard_focus);

// Which list: 0 the mic the voice was recorded with, 1 the mic it should sound like.
enum class MicSide : std::uint8_t { recorded_with = 0, sound_like = 1 };

// A pick as three parameter values: negative reads as 0, a mic number outside the catalogue
// as none, a variant the mic lacks as its first.
MicChoice mic_choice_from(double type, double mic, double variant);
std::string mic_choice_name(const MicChoice& c, MicSide side);

std::string mic_header_text();
std::string mic_help_text();

// The curve: 121 points from 20 Hz to 20 kHz, recomputed when a pick, the morph's 0.1 % step
// or the distance's 0.1 cm step changes. Returns whether it recomputed.
std::int32_t mic_plot_key(float morph_percent, float distance_cm);
float mic_plot_freq(std::size_t i);
bool refresh_mic_plot(MicPlotCache& cache, const MicChoice& from, const MicChoice& to, float morph_percent,
                      float distance_cm);
// Fraction of the plot's width for a frequency, and the height of a response about the centre
// line `mid` with half-range `half` (the plot spans ±12 dB).
float mic_plot_fraction(float freq);
float mic_plot_y(float db, float mid, float half);

inline constexpr std::string_view kMicOffStatus =
    "Off. Search or pick the mic you recorded with and the mic you want (it switches on).";
inline constexpr std::string_view kMorphHover =
    "How far your mic morphs toward the other one: 0% = your mic as it is, 100% = the full change.";
inline constexpr std::string_view kDistanceHover =
    "How far you sang from the mic. Directional mics (cardioid, figure-8) get boomy up close, omni mics don't: "
    "this takes your mic's boom out and puts in the boom the other mic would have at the same distance. 0 = off.";
// The status line's message: a hovered knob's text, else RECORDED WITH's hover, else SOUND LIKE's.
std::optional<std::string> mic_page_message(std::optional<std::string> from_hover, std::optional<std::string> to_hover,
                                            std::optional<std::string_view> knob_hover);
std::string mic_status_text(const std::optional<std::string>& message, bool on, const MicChoice& from,
                            const MicChoice& to);
std::string mic_pick_label(const MicChoice& c, MicSide side);

// ---- the lists ----

struct MicListItem {
  enum class Kind : std::uint8_t { text, type, mic };
  Kind kind = Kind::text;
  std::size_t index = 0;  // type or style index, or catalogue position from 0
  std::string text;
  bool operator==(const MicListItem&) const = default;
};

inline constexpr std::size_t kMicListLimit = 80;
inline constexpr std::string_view kMicNoMatch = "NO MATCH: try the model only (\"7b\", \"2020\"), or pick a type";
// The row after the matches: how many more there are, or that nothing matched at all.
std::optional<std::string> mic_list_notice(std::size_t total, bool type_matched);
std::vector<MicListItem> mic_list_items(MicSide side, std::string_view search);
std::size_t mic_type_count(MicSide side);
std::string_view mic_type_title(MicSide side, std::size_t k);
// The pick a row makes: a mic keeps the current type index; a type has no mic.
MicChoice mic_row_choice(const MicListItem& item, const MicChoice& current);
bool mic_row_selected(const MicListItem& item, const MicChoice& current);
// "{maker} {model}" of a mic row, else its text or type name.
std::string mic_row_left(const MicListItem& item, MicSide side);
std::string mic_row_right(const MicListItem& item);
std::string mic_spec_text(const MicChoice& c, MicSide side);

// The SETTING stepper: the variant shown, a step either way, and its hover text.
std::size_t mic_variant_count(const MicChoice& c);
std::size_t mic_shown_variant(const MicChoice& c);
MicChoice mic_step_variant(const MicChoice& c, int direction);
std::string mic_setting_text(const MicChoice& c);
std::string mic_setting_hover(const MicChoice& c, MicSide side);

// ---- MY MIC ----

inline constexpr std::string_view kMyMicSetHover =
    "SET AS MY MIC: every new CT KAVO on this computer starts with this mic picked as RECORDED WITH.";
inline constexpr std::string_view kMyMicHover =
    "This is MY MIC: every new CT KAVO starts with it picked. Click to forget it.";
using MyMicSave = std::function<std::expected<void, std::string>(const std::optional<MicChoice>&)>;
bool is_my_mic(const std::optional<MicChoice>& my_mic, const MicChoice& c);
// The click: forget when the pick is MY MIC, else save it. Returns the chat line.
std::string my_mic_click(std::optional<MicChoice>& my_mic, const MicChoice& c, const MyMicSave& save);

// ---- tips ----

inline constexpr float kTipDistanceCm = 10.0f;
std::string mic_tip_label(const sections::mic::MicTip& tip);
std::string mic_tip_message(const sections::mic::MicTip& tip);
float mic_tip_deess(float current);
float mic_tip_dsfreq(float freq);

}  // namespace kavo::editor
