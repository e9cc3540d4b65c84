/*
 * Holds the page's computations, with no drawing in them: searching the headphone table, turning
 * drags into values, laying out curves and wording the texts. A search cuts the typed text into
 * lower-case ASCII tokens, scores the table rows against them and returns table indices. For the
 * graph, refresh_graph_cache designs a correction and stores its response, and the curve functions
 * map levels to points through graph_x and graph_y. Model parameters count from 1, with 0 for
 * none, while table indices count from 0; names_model guards the step between them.
 */
#include "veld/editor/page_logic.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ranges>

namespace veld {
namespace {

// Calls `fn(codepoint)` for every code point of UTF-8 `text`; a malformed byte is passed as -1
// and skipped, so broken input never stops a search.
template <typename Fn>
void for_each_codepoint(std::string_view text, Fn&& fn) {
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t cp = -1;
    utf8proc_ssize_t used = utf8proc_iterate(p, left, &cp);
    if (used <= 0) {
      // Stepping over one byte after a failed decode keeps the loop moving towards its end.
      used = 1;
      cp = -1;
    }
    fn(cp);
    p += used;
    left -= used;
  }
}

// Unicode's White_Space property: the separators plus the ASCII controls and NEL.
bool is_white_space(utf8proc_int32_t cp) {
  // A malformed byte is not a space, so it neither splits a word nor lets the text count as blank.
  if (cp < 0) return false;
  // These are control characters in Unicode's categories, so the separator test below would miss
  // them.
  if ((cp >= 0x09 && cp <= 0x0D) || cp == 0x85) return true;
  const utf8proc_category_t cat = utf8proc_category(cp);
  return cat == UTF8PROC_CATEGORY_ZS || cat == UTF8PROC_CATEGORY_ZL || cat == UTF8PROC_CATEGORY_ZP;
}

// Lower-cases one code point and appends it when it is then an ASCII letter or digit. Of the
// mappings where full lower-casing differs from the simple one, none leaves another ASCII
// letter or digit behind, so the simple mapping gives the same keys.
void append_search_form(std::string& out, utf8proc_int32_t cp) {
  // Malformed bytes, punctuation and accented letters leave nothing behind: "DT-770" becomes
  // "dt770".
  if (cp < 0) return;
  const utf8proc_int32_t lower = utf8proc_tolower(cp);
  const bool keep = (lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'z') || (lower >= 'A' && lower <= 'Z');
  if (keep) out.push_back(static_cast<char>(lower));
}

// Empty text is blank too. Text such as "--" is not, although it yields no search token.
bool is_blank(std::string_view text) {
  bool blank = true;
  for_each_codepoint(text, [&](utf8proc_int32_t cp) {
    if (!is_white_space(cp)) blank = false;
  });
  return blank;
}

// Float to integer the way a saturating cast does it: fraction dropped, limits held, NaN 0.
template <typename Int>
Int saturate(float v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<float>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  // The largest 32-bit integers round up when turned into float, 4294967295 to 4294967296, so >=
  // catches values that the cast below could not hold.
  if (v >= static_cast<float>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);
}

// Step 0 is 20 Hz. The correction curve uses 12 steps per octave and the headphone curve 6, so 40
// Hz is step 12 in one and step 6 in the other.
float curve_frequency(int k, float steps_per_octave) {
  return 20.0f * std::exp2(static_cast<float>(k) / steps_per_octave);
}

}  // namespace

// ---------------------------------------------------------------- headphone search

std::string normalize_search_text(std::string_view word) {
  std::string out;
  out.reserve(word.size());
  for_each_codepoint(word, [&](utf8proc_int32_t cp) { append_search_form(out, cp); });
  return out;
}

std::vector<std::string> search_tokens(std::string_view text) {
  std::vector<std::string> tokens;
  std::string current;
  for_each_codepoint(text, [&](utf8proc_int32_t cp) {
    if (is_white_space(cp)) {
      // A word made of punctuation alone leaves `current` empty and gives no token. The clear
      // after the move puts the string back into a known state.
      if (!current.empty()) tokens.push_back(std::move(current));
      current.clear();
    } else {
      append_search_form(current, cp);
    }
  });
  if (!current.empty()) tokens.push_back(std::move(current));
  return tokens;
}

std::optional<int> match_headphone(std::span<const std::string> tokens, std::string_view query,
                                   const HeadphoneModel& row) {
  const std::string model_key = normalize_search_text(row.model);
  // Brand and model are joined without a gap, so a token may run across the boundary between them.
  const std::string row_key = normalize_search_text(row.brand) + model_key;
  for (const std::string& t : tokens) {
    // All tokens must occur, in any order. "600 hd" finds the model key "hd600", but its joined
    // query "600hd" is no prefix, so it scores 2, while "hd 600" scores 0.
    if (row_key.find(t) == std::string::npos) return std::nullopt;
  }
  if (model_key == query || row_key == query) return 0;
  if (model_key.starts_with(query) || row_key.starts_with(query)) return 1;
  return 2;
}

std::vector<int> search_headphones(std::string_view text, std::size_t limit) {
  const std::vector<std::string> tokens = search_tokens(text);
  // Without this return an empty token list would match the whole table. Text of punctuation alone
  // ends here, and the list then shows the no-match text.
  if (tokens.empty()) return {};
  std::string query;
  for (const std::string& t : tokens) query += t;

  std::vector<std::pair<int, int>> matches;  // score, index
  for (int i = 0; i < kHeadphoneCount; ++i) {
    if (auto score = match_headphone(tokens, query, headphone_table[static_cast<std::size_t>(i)])) {
      matches.emplace_back(*score, i);
    }
  }
  // Lower scores come first, and the stable sort keeps table order among equals. The limit is
  // applied afterwards, so the best matches survive it.
  std::stable_sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> out;
  out.reserve(std::min(limit, matches.size()));
  for (const auto& m : matches) {
    if (out.size() >= limit) break;
    out.push_back(m.second);
  }
  return out;
}

std::vector<int> listed_headphones(std::string_view text) {
  // Blank text lists the whole table in order, without the search limit.
  if (!is_blank(text)) return search_headphones(text, kSearchLimit);
  std::vector<int> all(static_cast<std::size_t>(kHeadphoneCount));
  for (int i = 0; i < kHeadphoneCount; ++i) all[static_cast<std::size_t>(i)] = i;
  return all;
}

std::string headphone_row_text(int index) {
  if (index < 0 || index >= kHeadphoneCount) return {};
  const HeadphoneModel& row = headphone_table[static_cast<std::size_t>(index)];
  return fmt::format("{} {}", row.brand, row.model);
}

// A row whose curve points are all zero counts as having no measurement; a single non-zero point
// is enough to make it measured.
bool row_has_curve(const HeadphoneModel& row) {
  const auto points = std::span(row.curve).first<kCurvePoints>();
  return std::ranges::any_of(points, [](std::int16_t v) { return v != 0; });
}

bool headphone_row_dimmed(int index) {
  if (index < 0 || index >= kHeadphoneCount) return false;
  return !row_has_curve(headphone_table[static_cast<std::size_t>(index)]);
}

int measured_headphone_count() {
  // Counted on the first call and kept, since the heading asks for it on each frame.
  static const int count = static_cast<int>(std::ranges::count_if(headphone_table, row_has_curve));
  return count;
}

std::string headphone_row_help(int index) {
  if (index < 0 || index >= kHeadphoneCount) return {};
  const HeadphoneModel& row = headphone_table[static_cast<std::size_t>(index)];
  if (!row_has_curve(row)) return fmt::format("{} {}: no data yet.", row.brand, row.model);
  return fmt::format("{} {}: measured by {}.", row.brand, row.model, row.source);
}

std::string headphone_heading() {
  return fmt::format("YOUR HEADPHONES ({} measured \u00B7 {} models)", measured_headphone_count(), kHeadphoneCount);
}

std::string current_choice_text(std::int32_t headphones) {
  // Values outside the table, not just 0, are shown as nothing picked.
  if (!names_model(headphones)) return "\u25B6 none picked";
  return "\u25B6 " + headphone_row_text(headphones - 1);
}

std::string no_match_text() { return "No match: try the model only (\"m50\", \"600\")"; }

// The inverse of a range of 0 to 4095 steps, not of the table's length: value 1 becomes 1 / 4095,
// about 0.000244.
double headphones_normalized(std::int32_t value) { return std::clamp(static_cast<double>(value) / 4095.0, 0.0, 1.0); }

// ---------------------------------------------------------------- value boxes

double drag_normalized(double n, float dx, float dy, bool fine) {
  if (!std::isfinite(n)) n = 0.0;
  // Screen y grows downwards, so subtracting it makes upward movement raise the value. Equal
  // movement right and down cancels out.
  double change = (static_cast<double>(dx) - static_cast<double>(dy)) / kDragSweepPoints;
  if (fine) change *= kFineDragFactor;
  if (!std::isfinite(change)) change = 0.0;
  return std::clamp(n + change, 0.0, 1.0);
}

// ---------------------------------------------------------------- response graph

std::uint32_t graph_key(float amount_percent, float tilt) {
  const std::uint32_t a = saturate<std::uint32_t>(amount_percent * 10.0f);
  // Amount counts in tenths of a percent and tilt in hundredths, moved up 16 bits: 100 % and 0.5
  // give 1000 ^ (50 << 16) = 3277800. Changes too small to alter either number do not redraw the
  // curve.
  const std::int32_t t = saturate<std::int32_t>(tilt * 100.0f);
  return a ^ (static_cast<std::uint32_t>(t) << 16);
}

bool refresh_graph_cache(GraphCache& cache, std::int32_t headphones, float amount_percent, float tilt) {
  const std::uint32_t key = graph_key(amount_percent, tilt);
  // Returns false when the stored points still fit the model and key.
  if (headphones == cache.index && key == cache.key) return false;
  // A private design at a fixed rate, so the picture never depends on the host's rate.
  CorrectionDesign design;
  reset_correction_design(design, kGraphSampleRate);
  // A negative model value is designed as 0, but the cache keeps the value as passed, so the
  // comparison above matches next time.
  design_correction(design, std::max<std::int64_t>(headphones, 0), amount_percent / 100.0f, tilt);
  cache.points = response_points(design, 0, kGraphPoints - 1);
  cache.index = headphones;
  cache.key = key;
  return true;
}

std::vector<float> response_points(const CorrectionDesign& design, int first, int last) {
  std::vector<float> out;
  // Both ends are inclusive. A reversed range returns early, before its negative length could be
  // turned into a huge reserve size.
  if (last < first) return out;
  out.reserve(static_cast<std::size_t>(last - first + 1));
  for (int j = first; j <= last; ++j) out.push_back(cascade_response_db(design, curve_frequency(j, 12.0f)));
  return out;
}

Rect graph_rect(float width) { return Rect{316.0f, 88.0f, width - 16.0f, 338.0f}; }

float graph_x(float frequency, const Rect& g) {
  // Three decades from 20 Hz to 20 kHz fill the width inside 8-point margins: 200 Hz lies one
  // third of the way across.
  return g.left + 8.0f + (std::log10(frequency / 20.0f) / 3.0f) * (g.width() - 16.0f);
}

float graph_y(float db, const Rect& g) {
  if (std::isnan(db)) db = 0.0f;
  // Levels beyond 15 dB are held at the edge, 10 points inside the frame. In the graph from y 88
  // to 338, 0 dB is at 213, +15 at 98 and -15 at 328.
  return g.centre_y() - (std::clamp(db, -15.0f, 15.0f) / 15.0f) * (g.height() * 0.5f - 10.0f);
}

std::vector<Point> correction_curve_points(std::span<const float> db, const Rect& g) {
  std::vector<Point> out;
  out.reserve(db.size());
  for (std::size_t j = 0; j < db.size(); ++j) {
    out.push_back({graph_x(curve_frequency(static_cast<int>(j), 12.0f), g), graph_y(db[j], g)});
  }
  return out;
}

std::vector<Point> headphone_curve_points(std::span<const float> db, const Rect& g) {
  std::vector<Point> out;
  out.reserve(db.size());
  for (std::size_t k = 0; k < db.size(); ++k) {
    // The sign is flipped because the row stores the level to add: +3 dB there is drawn as a dip
    // of 3 dB in the headphones.
    out.push_back({graph_x(curve_frequency(static_cast<int>(k), 6.0f), g), graph_y(-db[k], g)});
  }
  return out;
}

std::array<float, kCurvePoints> row_curve_db(const HeadphoneModel& row) {
  std::array<float, kCurvePoints> out{};
  for (int k = 0; k < kCurvePoints; ++k)
    out[static_cast<std::size_t>(k)] = row.curve[static_cast<std::size_t>(k)] / 10.0f;
  return out;
}

// ---------------------------------------------------------------- page texts and bits

std::array<Point, 161> logo_points() {
  std::array<Point, 161> pts{};
  for (int i = 0; i <= 160; ++i) {
    const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 160.0f;
    // A figure of eight around (40, 34) whose radius of 22 ripples by 8 %, 18 times per turn. It
    // starts at (62, 34), crosses the centre at i = 40 and ends where it began.
    const float r = 22.0f * (1.0f + 0.08f * std::sin(18.0f * t));
    const float s = std::sin(t);
    const float c = std::cos(t);
    const float d = 1.0f + s * s;
    pts[static_cast<std::size_t>(i)] = {40.0f + r * c / d, 34.0f + r * s * c / d};
  }
  return pts;
}

std::string toggle_label(bool on) { return on ? "CORRECTION ON" : "OFF (as is)"; }

bool export_reminder_lit(bool on, std::int32_t headphones, bool playing) { return on && headphones >= 1 && playing; }

std::string no_measurement_text() { return "No measurement for this model yet: CT VELD passes the sound unchanged."; }

std::string help_text(const std::optional<std::string>& hovered_row_help, std::int32_t headphones, float preamp_db,
                      float amount_percent, float tilt) {
  // The order sets the priority: a hovered row's text wins, then the invitation to pick a model,
  // then the missing measurement, and the headroom line is what remains.
  if (hovered_row_help) return *hovered_row_help;
  if (headphones < 1) {
    return "Search your headphones, click them, and CT VELD undoes their coloring: too much bass, a harsh "
           "peak, a dull top. What you then hear is much closer to what is really in your mix.";
  }
  // A neutral row with a tilt still shapes the sound, and then the headroom line is the true one.
  // (The design reads a non-finite Tilt as 0 and a non-finite Amount as 100 %.)
  const bool flat = !std::isfinite(tilt) || tilt == 0.0f || (std::isfinite(amount_percent) && amount_percent <= 0.0f);
  if (names_model(headphones) && headphone_row_dimmed(headphones - 1) && flat) return no_measurement_text();
  // + 0.0f turns the negated 0 dB preamp into 0.0 rather than -0.0.
  const float headroom = std::isfinite(preamp_db) ? -preamp_db + 0.0f : 0.0f;
  return fmt::format(
      "Turned down {:.1f} dB inside so the correction can never clip. AMOUNT 100% = fully flat. TILT +/- = a "
      "touch brighter or darker. Double-click a box to reset it.",
      headroom);
}

std::string footer_text() {
  return fmt::format(
      "Put CT VELD LAST on your master, after everything else, and TURN IT OFF BEFORE YOU EXPORT: it is for "
      "your ears only. It corrects your headphone MODEL from real measurements ({}, {} and {}). Pads, fit and "
      "seal still change things a little, mostly the deep bass and the very top.",
      kHeadphoneSources[0], kHeadphoneSources[1], kHeadphoneSources[2]);
}

// The bounds also make `headphones - 1` a valid table index for callers that test this first.
bool names_model(std::int32_t headphones) { return headphones >= 1 && headphones <= kHeadphoneCount; }

}  // namespace veld
