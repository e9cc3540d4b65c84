// The options block of a section's or a copy's tab menu, free of the GUI toolkit: the FOLLOW
// conditions with the line each sets when picked, the channel names, the note name of a note
// line and the parallel level's decibel view.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/model/copy_opt.h"

namespace kavo::editor {

// What the line control of a condition edits.
enum class LineKind : std::uint8_t { none, level_db, note };

struct FollowRow {
  std::string_view name;
  float thresh;  // set when the condition is picked
  LineKind line;
};

inline constexpr std::array<FollowRow, 7> kFollowRows = {{
    {"ALWAYS", -24.0f, LineKind::none},
    {"LOUD PARTS", -24.0f, LineKind::level_db},
    {"QUIET PARTS", -24.0f, LineKind::level_db},
    {"HIGH NOTES", 64.0f, LineKind::note},
    {"LOW NOTES", 64.0f, LineKind::note},
    {"ON THE BEAT (kick)", -30.0f, LineKind::level_db},
    {"BETWEEN BEATS", -30.0f, LineKind::level_db},
}};

inline constexpr std::array<std::string_view, 5> kChanNames = {"STEREO", "MID", "SIDE", "LEFT", "RIGHT"};

// The row a stored condition shows: one past the list (from an edited file) shows the last.
// The stored value itself is left alone until the user picks.
const FollowRow& follow_row(std::uint8_t follow);
// The channel a stored value shows, the last for one past the list.
std::uint8_t shown_chan(std::uint8_t chan);

// Picking condition k (0..6): the condition and its line, also when it was already picked.
void pick_follow(model::CopyOpt& opt, std::uint8_t k);

// "C".."B" of the nearest whole note number, then its octave (60 reads "C4", 64 "E4"); a value
// that is no number has no name ("?").
std::string note_name(float note);

// The parallel level in decibels, from a floor of 0.0001 (-80 dB); and back.
float level_db(float level);
float level_from_db(float db);

// The sliders' steps: a value taken to the nearest multiple of `step` within lo..hi.
float snapped(float v, float step, float lo, float hi);

// The slider ranges of the block.
inline constexpr float kLevelDbMin = -40.0f, kLevelDbMax = 6.0f, kLevelDbStep = 0.5f;
inline constexpr float kLineDbMin = -60.0f, kLineDbMax = 0.0f;
inline constexpr float kLineNoteMin = 36.0f, kLineNoteMax = 84.0f;
inline constexpr float kTrimMin = -24.0f, kTrimMax = 24.0f, kTrimStep = 0.5f;

}  // namespace kavo::editor
