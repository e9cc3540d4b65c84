// The rules behind the editor frame, free of the GUI toolkit: the action scopes one-shot
// buttons mix into their MIDI codes, starting the tour, switching the analysis tap off, the
// status line's text and cut, and the top bar's small decisions (marquee, category label, UNDO
// and REDO targets). Which page owns the middle of the window is page_rules.h's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

// ---- action scopes: stored in saved MIDI maps ("act:" codes), so never renumber ----------

inline constexpr std::uint64_t kMainViewScope = 17;
inline constexpr std::uint64_t kQuickViewScope = 7000784000ULL;
// The scope of a full-window page; for the main view `kMainViewScope`.
std::uint64_t action_scope(Page page);
// The section page's scope: by its kind, and by the selected copy whether or not that copy is
// the one drawn.
std::uint64_t section_scope(SectionKind kind, const std::optional<CopyRef>& selected);

// ---- section copies ----------------------------------------------------------------------

inline constexpr std::size_t kCopyableKinds = 7;
inline constexpr std::size_t kCopySets = 4;
// The section page of each copyable kind (EQ, DYNAMICS, TONE, FX, RACK, DELAY, REVERB).
inline constexpr SectionKind kCopyableSectionKinds[kCopyableKinds] = {
    SectionKind::eq,   SectionKind::dynamics, SectionKind::tone,   SectionKind::fx,
    SectionKind::rack, SectionKind::delay,    SectionKind::reverb,
};
// The copy set to draw the section page with: the selected copy's number when its kind is the
// selected page's and the number is below `copy_sets`; none draws the main set.
std::optional<std::uint8_t> copy_to_draw(const EditorState& st, std::size_t copy_sets);
// "section-copies" lists (copyable kind, copy number); a busy, poisoned or unreadable field
// lists nothing.
bool has_section_copy(const EditorState& st, std::uint8_t copy_kind, std::uint8_t copy_number);
// The copy histories the audio side fills: exactly the selected copy's.
void mark_viewed_copy_histories(const EditorState& st);

// ---- tour and analysis tap ---------------------------------------------------------------

// Step 0 of the tour over a clean window: every page closed but MATCH and MIDI MAP mode.
void start_tour(EditorState& st);
// The engine's analyzer stops listening; the next listen starts from the current publication.
void switch_tap_off(EditorState& st);

// ---- status line -------------------------------------------------------------------------

inline constexpr float kStatusTextSize = 11.5f;
inline constexpr std::string_view kStatusDefaultPrefix = "CT KAVO v0.57.0 \u00B7 Corvane Tide Kavo \u00B7 chain: ";

enum class StatusKind : std::uint8_t { hint, solo, update, idle };

struct StatusLine {
  StatusKind kind = StatusKind::idle;
  std::string text;
};

// The one text of the line: the hint, else the solo, else the update notice, else the
// product line with the chain. `solo_names` are the soloed sections joined; `solo` whether
// the mask is non-zero at all.
StatusLine status_line_text(std::string_view hint, bool solo, std::string_view solo_names,
                            const std::optional<UpdateNotice>& notice, std::string_view chain_text);
// Kept whole when it fits `available`; otherwise its first max(0, floor(c·a/w) − 2) code points
// and "…" (c code points, w its width). Never splits a UTF-8 sequence.
std::string cut_status_text(const TextMeasure& m, std::string_view text, FontId font, float available);
// Highlight for a SOLO line, Accent 2 for the update notice, Text (dim) otherwise.
Slot status_colour(StatusKind kind, std::string_view shown);

// ---- top bar -----------------------------------------------------------------------------

inline constexpr float kMarqueeSpeed = 22.0f;  // points per second
inline constexpr float kMarqueeGap = 48.0f;    // between the two copies
inline constexpr float kMarqueeRest = 2.0f;    // seconds still before each pass
inline constexpr std::uint32_t kMarqueeRepaintMs = 66;

// One pass of a name `width` points wide, its rest included.
double marquee_period(float width);
// How far left the name is drawn at `time` seconds.
float marquee_shift(double time, float width);

// The preset box's category: the factory category of the name without its trailing "*", or
// "USER", in capitals.
std::string category_label(std::string_view preset_name);

// Where UNDO and REDO move the history; none does nothing.
std::optional<std::size_t> undo_target(const std::optional<std::size_t>& cursor, std::size_t length);
std::optional<std::size_t> redo_target(const std::optional<std::size_t>& cursor);

// The MIDI MAP button lies between the A/B strip and the gear only when that span is wider
// than 40 points.
inline bool midi_map_fits(float left, float right) { return right - left > 40.0f; }

}  // namespace kavo::editor
