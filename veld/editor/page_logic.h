#pragma once
// Everything CT VELD's editor page computes that is not drawing: the headphone search and the
// texts of its rows, the value boxes' drag arithmetic, the response graph's cache and the screen
// points of its curves, the logo and the page's texts. No GUI header here, so all of it is tested
// without a window; correction_editor.cpp only draws and routes input.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "veld/dsp/correction_design.h"
#include "veld/dsp/headphone_table.h"

namespace veld {

// ---------------------------------------------------------------- headphone search

// Rows a search lists at most.
inline constexpr std::size_t kSearchLimit = 400;

// One word in its search form: lower case, only ASCII letters and digits kept.
std::string normalize_search_text(std::string_view word);

// The words of a search text (split at Unicode white space), each in search form, empty ones
// dropped.
std::vector<std::string> search_tokens(std::string_view text);

// Whether `row` matches every token and how well: 0 when the model (or brand + model) is exactly
// the query, 1 when it begins with it, 2 otherwise; nullopt when some token is missing.
std::optional<int> match_headphone(std::span<const std::string> tokens, std::string_view query,
                                   const HeadphoneModel& row);

// 0-based table indices of the matching rows, best first, table order among equals, at most
// `limit` of them. No tokens: nothing.
std::vector<int> search_headphones(std::string_view text, std::size_t limit);

// What the list shows for a search text: every row in table order when the text is blank,
// otherwise the search with the page's limit.
std::vector<int> listed_headphones(std::string_view text);

// Brand, a blank, model of table row `index` (0-based).
std::string headphone_row_text(int index);
// Whether a row carries a measured curve. Rows without one are neutral: choosing them corrects
// nothing, so the list must not present them as measured.
bool row_has_curve(const HeadphoneModel& row);
// Whether table row `index` (0-based) is drawn dimmed: it has no curve yet.
bool headphone_row_dimmed(int index);
// How many rows carry a curve.
int measured_headphone_count();
// The help line of a hovered row: its measurement source, or "no data yet".
std::string headphone_row_help(int index);
// "YOUR HEADPHONES (5 measured · 645 models)": the rows with a curve, then all rows.
std::string headphone_heading();
// "▶ " and the current model, or "▶ none picked".
std::string current_choice_text(std::int32_t headphones);
// What the list shows when nothing matches.
std::string no_match_text();
// Normalised value of the "hp" parameter for a Headphones value.
double headphones_normalized(std::int32_t value);

// ---------------------------------------------------------------- value boxes

// Points of pointer travel that sweep a box over its whole range (five times more with Shift).
inline constexpr float kDragSweepPoints = 300.0f;
inline constexpr double kFineDragFactor = 0.2;

// The normalised value after one frame's pointer movement (dx right, dy down, in points):
// rightward or upward raises it. Clamped to 0..1; a NaN start or movement leaves `n` usable.
double drag_normalized(double n, float dx, float dy, bool fine);

// ---------------------------------------------------------------- response graph

inline constexpr int kGraphPoints = 121;  // 20 Hz · 2^(j/12), j = 0..120
inline constexpr float kGraphSampleRate = 48000.0f;

struct GraphCache {
  std::int32_t index = -1;
  std::uint32_t key = 0;
  std::vector<float> points;
};

// Amount in 0.1 % steps and Tilt in 0.01 dB/oct steps folded into one number.
std::uint32_t graph_key(float amount_percent, float tilt);

// Brings the cache up to date for the current values; true when it had to recompute.
bool refresh_graph_cache(GraphCache& cache, std::int32_t headphones, float amount_percent, float tilt);

// cascade_response_db at 20 · 2^(j/12) Hz for j = first..last.
std::vector<float> response_points(const CorrectionDesign& design, int first, int last);

struct Point {
  float x = 0;
  float y = 0;
};

struct Rect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
  float centre_x() const { return (left + right) * 0.5f; }
  float centre_y() const { return (top + bottom) * 0.5f; }
};

// The graph's box for a panel `width` points wide.
Rect graph_rect(float width);
// Screen x of a frequency (20 Hz at the left inset, 20 kHz at the right inset).
float graph_x(float frequency, const Rect& g);
// Screen y of a level in dB, held to ±15 dB.
float graph_y(float db, const Rect& g);

// Position j of `db` belongs to 20 · 2^(j/12) Hz.
std::vector<Point> correction_curve_points(std::span<const float> db, const Rect& g);
// Position k of `db` (a row's correction) belongs to 20 · 2^(k/6) Hz and is drawn negated: the
// headphone as it sounds without help.
std::vector<Point> headphone_curve_points(std::span<const float> db, const Rect& g);
// The 61 correction values of a row in dB.
std::array<float, kCurvePoints> row_curve_db(const HeadphoneModel& row);

// The grid: level lines with their labels, frequency lines with theirs.
struct GridLine {
  float db_or_fraction;
  const char* label;
};
inline constexpr std::array<GridLine, 5> kLevelLines{{{-12, "-12"}, {-6, "-6"}, {0, "+0"}, {6, "+6"}, {12, "+12"}}};
inline constexpr std::array<GridLine, 3> kFrequencyLines{
    {{0.23299001f, "100"}, {0.56632334f, "1k"}, {0.8996567f, "10k"}}};

// ---------------------------------------------------------------- page texts and bits

// The 161 points of the logo, a lying figure-eight with an 18-wave ripple around (40, 34).
std::array<Point, 161> logo_points();

std::string toggle_label(bool on);
// The export reminder lights up while a corrected signal is playing.
bool export_reminder_lit(bool on, std::int32_t headphones, bool playing);

// The help line under the value boxes; `hovered_row_help` wins when a row is under the pointer.
// A chosen model without a curve says so while nothing else (Tilt) changes the sound.
std::string help_text(const std::optional<std::string>& hovered_row_help, std::int32_t headphones, float preamp_db,
                      float amount_percent = 100.0f, float tilt = 0.0f);
// The help line of a chosen model without a measurement.
std::string no_measurement_text();

// The footer, naming the measurement collections of the table.
std::string footer_text();

// Whether a Headphones value names a table row.
bool names_model(std::int32_t headphones);

}  // namespace veld
