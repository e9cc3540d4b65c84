/*
 * Works out the automatic row's layout and texts, and decides how long a loudness compare lasts.
 * The texts take plain levels in dB and hide changes too small to matter. A compare consists of a
 * positive reference in the shared settings and a start time in the editor state;
 * same_loudness_step checks both and either returns what the badge shows or clears the two
 * together.
 */
#include "kavo/editor/panels/output_auto_rules.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "kavo/core/core_shared.h"
#include "kavo/editor/preset_apply.h"

namespace kavo::editor {

namespace {

// Both intros end in a space because the status text is joined directly to them.
constexpr std::string_view kCenterIntro =
    "AUTO CENTER keeps the finished vocal balanced between left and right. It only fixes a lean that stays "
    "(harmony motion and pan moves that swing both ways are left alone), moves slowly and at most 3 dB a side. ";
constexpr std::string_view kLoudIntro =
    "Auto loudness: steers the output so the vocal's loudness sits on the target (the limiter catches peaks). ";

// A value as it is shown with one decimal: a tiny negative shows as 0.0, not -0.0.
float tenths(float v) { return std::round(v * 10.0f) / 10.0f + 0.0f; }

}  // namespace

AutoRowLayout auto_row_layout(const StoredRect& row) {
  const float a = std::round(0.36f * row.width());
  const float e = row.max_x - a - 4.0f;
  AutoRowLayout l;
  l.center = {row.max_x - a, row.min_y, row.max_x, row.max_y};
  l.loud = {row.min_x, row.min_y, row.min_x + 0.6f * (e - row.min_x), row.max_y};
  l.target = {l.loud.max_x + 4.0f, row.min_y, e, row.max_y};
  return l;
}

// A positive lean is to the left. The lean is reported even while the switch is off; just the
// status part depends on it.
std::string auto_center_hover(bool on, float lean_db, float correction_db) {
  const float lean = std::fabs(lean_db);
  const std::string lean_part =
      lean >= kLeanShownDb ? fmt::format("Your output leans {:.1f} dB to the {} (averaged over a few seconds).",
                                         tenths(lean), lean_db > 0.0f ? "left" : "right")
                           : std::string("Your output is centered right now.");
  const float fix = std::fabs(correction_db);
  const std::string status = !on                     ? std::string("Off.")
                             : fix <= kQuietChangeDb ? std::string("Nothing to correct.")
                                                     : fmt::format("Correcting {:.1f} dB now.", tenths(fix));
  return fmt::format("{}{} {}", kCenterIntro, lean_part, status);
}

// The arrow names the side being corrected and the sign is dropped: -1.26 gives "R→C 1.3 dB".
std::optional<std::string> auto_center_mark(bool on, float correction_db) {
  if (!on || !(std::fabs(correction_db) > kQuietChangeDb)) return std::nullopt;
  return fmt::format("{} {:.1f} dB", correction_db > 0.0f ? "L\u2192C" : "R\u2192C", tenths(std::fabs(correction_db)));
}

// The sign is always printed; -0.04 is rounded to zero first and reads +0.0 dB.
std::string auto_loud_hover(bool on, float gain_db) {
  if (!on) return fmt::format("{}Off.", kLoudIntro);
  return fmt::format("{}Adding {:+.1f} dB right now.", kLoudIntro, tenths(gain_db));
}

std::optional<std::string> auto_loud_mark(bool on, float gain_db) {
  if (!on || !(std::fabs(gain_db) > kQuietChangeDb)) return std::nullopt;
  return fmt::format("{:+.1f} dB", tenths(gain_db));
}

// ---- SAME LOUDNESS ----

bool loudness_compare_running(const EditorState& st) {
  return st.shared && st.shared->settings.lmatch_ref.load(std::memory_order_relaxed) > 0.0f;
}

// Clears both halves, so a later compare cannot inherit an old start time.
void end_loudness_compare(EditorState& st) {
  if (st.shared) st.shared->settings.lmatch_ref.store(0.0f, std::memory_order_relaxed);
  st.loudness_compare_start.reset();
}

std::optional<CompareBadge> same_loudness_step(EditorState& st, float gain_db, EditorClock::time_point now) {
  if (!loudness_compare_running(st)) return std::nullopt;
  const std::optional<EditorClock::time_point> start = st.loudness_compare_start;
  const double elapsed = start ? std::chrono::duration<double>(now - *start).count() : 0.0;
  // Ends when level match is off, when no start time was recorded, or when the time is used up.
  // Exactly kCompareSeconds still counts as running, with 0 seconds left.
  if (!lmatch_on(st) || !start || elapsed > kCompareSeconds) {
    end_loudness_compare(st);
    return std::nullopt;
  }
  // A non-finite gain is shown as 0 dB and does not end the compare.
  return CompareBadge{std::isfinite(gain_db) ? gain_db : 0.0f, kCompareSeconds - elapsed};
}

std::string same_loudness_text(float gain_db) { return fmt::format("SAME LOUDNESS {:+.1f} dB", tenths(gain_db)); }

std::string same_loudness_hover(const CompareBadge& b) {
  return fmt::format(
      "SAME-LOUDNESS COMPARE: you're hearing this {:+.1f} dB {} so you judge the sound, not the volume. Meters and "
      "renders show the real level. Click to hear the real level now (it comes back by itself in {:.0f} s). Turn it "
      "off with LEVEL MATCH in Settings.",
      tenths(b.gain_db), b.gain_db < 0.0f ? "quieter than it really is" : "louder than it really is",
      std::max(b.seconds_left, 0.0));
}

}  // namespace kavo::editor
