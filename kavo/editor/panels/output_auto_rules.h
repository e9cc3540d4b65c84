// The OUTPUT panel's automatic row and the SAME LOUDNESS badge, free of the GUI toolkit: where
// AUTO LOUD, its target knob and AUTO CENTER sit, what their hover lines and marks say, and the
// life of a same-loudness compare (it ends 30 s after it started, on a click, when LEVEL MATCH
// goes off, or when the editor that could show it is gone).
#pragma once

#include <optional>
#include <string>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// ---- AUTO LOUD / AUTO CENTER ----

struct AutoRowLayout {
  StoredRect loud;    // AUTO LOUD
  StoredRect target;  // the "aut_tgt" knob
  StoredRect center;  // AUTO CENTER
};
AutoRowLayout auto_row_layout(const StoredRect& row);

// Below this lean (dB) the output counts as centred; at or below this correction nothing is
// being corrected and AUTO LOUD's gain is not marked.
inline constexpr float kLeanShownDb = 0.3f;
inline constexpr float kQuietChangeDb = 0.05f;

std::string auto_center_hover(bool on, float lean_db, float correction_db);
// "L→C 1.2 dB" while on and correcting, else nothing.
std::optional<std::string> auto_center_mark(bool on, float correction_db);
std::string auto_loud_hover(bool on, float gain_db);
// "+1.5 dB" while on and adding more than a trace, else nothing.
std::optional<std::string> auto_loud_mark(bool on, float gain_db);

// ---- SAME LOUDNESS ----

inline constexpr double kCompareSeconds = 30.0;

// The badge of a running compare: its gain in dB and the seconds until it lets go.
struct CompareBadge {
  float gain_db = 0.0f;
  double seconds_left = 0.0;
};

// Nothing runs; or a compare that should no longer run is ended here (the reference dropped,
// the start forgotten); otherwise what the badge shows. `gain_db` is the published compare
// gain in dB.
std::optional<CompareBadge> same_loudness_step(EditorState& st, float gain_db,
                                               EditorClock::time_point now = EditorClock::now());
// The level-match reference is set: the audio side holds the output at it.
bool loudness_compare_running(const EditorState& st);
// The reference dropped and the start forgotten: the next block plays the real level.
void end_loudness_compare(EditorState& st);

std::string same_loudness_text(float gain_db);
std::string same_loudness_hover(const CompareBadge& b);

}  // namespace kavo::editor
