/*
 * Turns the three stored numbers of a mic pick into a usable choice, and turns choices into list
 * rows, labels, status lines and the plotted correction curve. Numbers come in through
 * mic_choice_from, which repairs them; a search text becomes rows in mic_list_items, and a clicked
 * row becomes the next choice in mic_row_choice. The SETTING functions share mic_shown_variant, so
 * they agree on which variant an out-of-range number means. Nothing here draws or writes
 * parameters: the caller owns the plot cache and the MY MIC value, which refresh_mic_plot and
 * my_mic_click update in place.
 */
#include "kavo/editor/pages/mic/mic_modeler_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "kavo/sections/mic/correction.h"
#include "kavo/text/search_fold.h"

namespace kavo::editor {

namespace km = sections::mic;

namespace {

// Pairs are looked up with km::find_mic when the list is built, in this order. This array and
// kPopularTargets must keep the same length, because mic_list_items picks one of them with a
// conditional expression that needs both to have one type.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kPopularMics{{
    {"Shure", "SM58"},
    {"Shure", "SM7B"},
    {"Audio-Technica", "AT2020"},
    {"Audio-Technica", "AT2020USB"},
    {"Blue", "Yeti"},
    {"R\u00d8DE", "NT1-A"},
    {"R\u00d8DE", "NT-USB"},
    {"R\u00d8DE", "PodMic"},
    {"Shure", "MV7"},
    {"Behringer", "C-1"},
    {"MXL", "990"},
    {"Shure", "SM57"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kPopularTargets{{
    {"Neumann", "U 87 Ai"},
    {"Telefunken", "C12"},
    {"Neumann", "U 47"},
    {"Telefunken", "ELA M 251E"},
    {"Neumann", "U 67"},
    {"Neumann", "TLM 103"},
    {"AKG", "C414 XLII"},
    {"Shure", "SM7B"},
    {"Electro-Voice", "RE20"},
    {"Royer", "R-121"},
    {"Sony", "C-800G"},
    {"Neumann", "M 49"},
}};

// The test is written as !(v > 0.0) so that NaN becomes 0 together with the negatives. Other
// values round to the nearest whole number: 2.6 gives 3.
std::uint64_t non_negative(double v) {
  if (!(v > 0.0)) return 0;
  // Huge values, infinity included, become 2^50 here, because llround has no defined result for a
  // number that doesn't fit its type.
  if (v >= 1e15) return std::uint64_t{1} << 50;
  return static_cast<std::uint64_t>(std::llround(v));
}

km::Side side_of(MicSide s) { return s == MicSide::recorded_with ? km::Side::recorded_with : km::Side::sound_like; }

// Casting a float that doesn't fit an int32 is undefined, so the ends saturate and NaN gives 0. As
// a float, 2147483647 rounds up to 2^31, so >= already catches the first value that is too large.
std::int32_t trunc32(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// The catalogue is constant: counted once, not every frame.
std::size_t own_curve_count() {
  static const std::size_t count = [] {
    std::size_t n = 0;
    for (const km::MicEntry& row : km::catalogue())
      if (!row.response.empty()) ++n;
    return n;
  }();
  return count;
}

std::string_view variant_name(std::string_view name) { return name.empty() ? std::string_view("default") : name; }

}  // namespace

// With a screen from 0 to 1000 and the panel's right edge at 300, x is min(310, 374) = 310; with
// that edge at 500 it is 374 and the window overlaps the panel. For y the top limit is applied
// last, so on a screen less than 530 points high the window runs past the bottom and its top stays
// in view.
MicWindowOrigin mic_window_origin(const StoredRect& a, const StoredRect& s) {
  const float x = std::min(a.max_x + 10.0f, s.max_x - kMicWindowWidth - 6.0f);
  const float y = std::max(std::min(a.min_y, s.max_y - kMicWindowHeight - 6.0f), s.min_y + 4.0f);
  return {x, y};
}

bool mic_window_closes(bool close_clicked, bool escape_pressed, bool keyboard_focus) {
  return close_clicked || (escape_pressed && !keyboard_focus);
}

MicChoice mic_choice_from(double type, double mic, double variant) {
  MicChoice c{non_negative(type), non_negative(mic), non_negative(variant)};
  // The mic number counts from 1, with 0 for none. It is repaired before the variant is checked,
  // because the number of variants depends on the mic that is left.
  if (km::catalogue_row(c.db) == nullptr) c.db = 0;
  if (c.sw >= km::mic_variants(c.db).size()) c.sw = 0;
  return c;
}

std::string mic_choice_name(const MicChoice& c, MicSide side) {
  return side == MicSide::recorded_with ? km::recorded_with_name(c) : km::sound_like_name(c);
}

std::string mic_header_text() {
  const std::size_t own = own_curve_count();
  return fmt::format(
      "{} mics \u00b7 {} with a curve of their own, {} by their type's curve: the tone of the mic, not "
      "your room or noise",
      km::catalogue().size(), own, km::catalogue().size() - own);
}

std::string mic_help_text() {
  const std::size_t own = own_curve_count();
  return fmt::format(
      "Of the {} mics, {} carry a curve of their own and the other {} use the curve of their mic type. It changes "
      "the tone (each mic's curve, a tube mic's warmth). It can't add what your mic didn't pick up, change your "
      "room, or remove noise (CLEANUP > RESTORE does that).",
      km::catalogue().size(), own, km::catalogue().size() - own);
}

// Packs both knobs into one number: the morph in 0.1 % steps plus the distance in 0.1 cm steps
// times 100000. A morph of 0 to 100 adds at most 1000, so it can't run into the distance part. 50
// % at 12.5 cm gives 500 + 125 * 100000 = 12500500.
std::int32_t mic_plot_key(float morph_percent, float distance_cm) {
  return trunc32(1000.0f * morph_percent / 100.0f) + trunc32(10.0f * distance_cm) * 100000;
}

// Spaces the points evenly over three decades, 40 steps to each: point 0 is 20 Hz, point 40 is 200
// Hz and point 120 is 20 kHz.
float mic_plot_freq(std::size_t i) {
  return 20.0f * std::pow(10.0f, 3.0f * static_cast<float>(i) / static_cast<float>(kMicPlotPoints - 1));
}

bool refresh_mic_plot(MicPlotCache& cache, const MicChoice& from, const MicChoice& to, float morph_percent,
                      float distance_cm) {
  const std::int32_t key = mic_plot_key(morph_percent, distance_cm);
  // `filled` is tested too, because an untouched cache holds default picks and key 0, which could
  // equal a real request and leave a flat line of zeros on show.
  if (cache.filled && cache.from == from && cache.to == to && cache.key == key) return false;
  km::MicCorrection state(48000.0f);
  // Non-finite knob values count as 0 and the others are limited, so they can't spread into the
  // curve. The distance is set before the update, and the responses are read after it.
  state.distance = std::isfinite(distance_cm) ? std::max(distance_cm, 0.0f) : 0.0f;
  const float amount = std::isfinite(morph_percent) ? std::clamp(morph_percent / 100.0f, 0.0f, 1.0f) : 0.0f;
  km::mic_correction_update(state, from, to, amount);
  for (std::size_t i = 0; i < kMicPlotPoints; ++i) cache.db[i] = km::mic_response_db(state, mic_plot_freq(i));
  cache.filled = true;
  cache.from = from;
  cache.to = to;
  cache.key = key;
  return true;
}

// The inverse of mic_plot_freq: 20 Hz gives 0, 200 Hz a third and 20 kHz gives 1. Nothing is
// clamped, so other frequencies fall outside 0 to 1, and `freq` must be above 0 for the logarithm.
float mic_plot_fraction(float freq) { return std::log10(freq / 20.0f) / 3.0f; }

// Screen y grows downwards, so a boost is subtracted: with mid 100 and half 60, +6 dB lands at 70.
// A response that isn't finite is drawn on the centre line.
float mic_plot_y(float db, float mid, float half) {
  const float r = std::isfinite(db) ? std::clamp(db, -12.0f, 12.0f) : 0.0f;
  return mid - (r / 12.0f) * half;
}

std::optional<std::string> mic_page_message(std::optional<std::string> from_hover, std::optional<std::string> to_hover,
                                            std::optional<std::string_view> knob_hover) {
  if (knob_hover) return std::string(*knob_hover);
  return from_hover ? std::move(from_hover) : std::move(to_hover);
}

std::string mic_status_text(const std::optional<std::string>& message, bool on, const MicChoice& from,
                            const MicChoice& to) {
  // A hover message wins even while the modeler is off.
  if (message) return *message;
  if (!on) return std::string(kMicOffStatus);
  return fmt::format("{} to {}. {}", km::recorded_with_name(from), km::sound_like_name(to),
                     km::mic_type_text(to, km::Side::sound_like));
}

std::string mic_pick_label(const MicChoice& c, MicSide side) {
  return side == MicSide::recorded_with ? fmt::format("Mic: recorded with {}", km::recorded_with_name(c))
                                        : fmt::format("Mic: sound like {}", km::sound_like_name(c));
}

// ---- lists ----

std::size_t mic_type_count(MicSide side) {
  return side == MicSide::recorded_with ? km::generic_mics().size() : km::mic_styles().size();
}

// An index past the end shows the last name, so a stored type number that is too large still gets
// a title. Both tables must hold at least one entry, since size() - 1 would wrap on an empty one.
std::string_view mic_type_title(MicSide side, std::size_t k) {
  if (side == MicSide::recorded_with) return km::generic_mics()[std::min(k, km::generic_mics().size() - 1)].name;
  return km::mic_styles()[std::min(k, km::mic_styles().size() - 1)].name;
}

std::vector<MicListItem> mic_list_items(MicSide side, std::string_view search) {
  using Kind = MicListItem::Kind;
  std::vector<MicListItem> out;
  const std::size_t types = mic_type_count(side);
  const auto first = search.find_first_not_of(" \t\r\n\f\v");
  // A search of nothing but white space counts as empty and gives the fixed start page: popular
  // mics, then the types.
  if (first == std::string_view::npos) {
    const bool rec = side == MicSide::recorded_with;
    out.push_back({Kind::text, 0, rec ? "POPULAR MICS" : "POPULAR TARGETS"});
    // A pair the catalogue doesn't know is left out without a gap. The row stores the catalogue
    // position from 0, not the mic number of a pick.
    for (const auto& [maker, model] : rec ? kPopularMics : kPopularTargets)
      if (const auto row = km::find_mic(maker, model)) out.push_back({Kind::mic, *row, {}});
    out.push_back({Kind::text, 0, rec ? "NOT ON THE LIST? PICK A TYPE" : "GENERIC STYLES"});
    for (std::size_t k = 0; k < types; ++k) out.push_back({Kind::type, k, {}});
    return out;
  }
  const auto last = search.find_last_not_of(" \t\r\n\f\v");
  const std::string q = text::fold_for_search(search.substr(first, last - first + 1));
  for (std::size_t k = 0; k < types; ++k)
    if (text::fold_for_search(mic_type_title(side, k)).find(q) != std::string::npos) out.push_back({Kind::type, k, {}});
  // Read before the mic rows are added; afterwards a non-empty list would no longer mean that a
  // type matched.
  const bool typed = !out.empty();
  // The first search is limited only by the catalogue's size and supplies the total, the second
  // supplies the rows shown. With 95 matches the list gets 80 rows and the notice says +15 more.
  const std::size_t total = km::search_mics(search, km::catalogue().size()).size();
  for (const std::size_t row : km::search_mics(search, kMicListLimit)) out.push_back({Kind::mic, row, {}});
  if (auto notice = mic_list_notice(total, typed)) out.push_back({Kind::text, 0, std::move(*notice)});
  return out;
}

std::optional<std::string> mic_list_notice(std::size_t total, bool type_matched) {
  if (total > kMicListLimit) return fmt::format("+{} more: keep typing", total - kMicListLimit);
  if (total == 0 && !type_matched) return std::string(kMicNoMatch);
  return std::nullopt;
}

MicChoice mic_row_choice(const MicListItem& item, const MicChoice& current) {
  // A pick counts mics from 1, so catalogue position 4 becomes mic 5. The variant goes back to 0
  // because variant numbers belong to one mic.
  if (item.kind == MicListItem::Kind::mic) return {current.generic, item.index + 1, 0};
  return {item.index, 0, 0};
}

bool mic_row_selected(const MicListItem& item, const MicChoice& current) {
  switch (item.kind) {
    case MicListItem::Kind::mic:
      return current.db == item.index + 1;
    case MicListItem::Kind::type:
      // A mic pick keeps its type index, so without the db == 0 test a type row would light up
      // along with the mic's row.
      return current.db == 0 && current.generic == item.index;
    default:
      return false;
  }
}

std::string mic_row_left(const MicListItem& item, MicSide side) {
  switch (item.kind) {
    case MicListItem::Kind::mic: {
      const km::MicEntry& row = km::catalogue()[item.index];
      return fmt::format("{} {}", row.maker, row.model);
    }
    case MicListItem::Kind::type:
      return std::string(mic_type_title(side, item.index));
    default:
      return item.text;
  }
}

std::string mic_row_right(const MicListItem& item) {
  if (item.kind == MicListItem::Kind::type) return "type";
  if (item.kind != MicListItem::Kind::mic) return {};
  const km::MicEntry& row = km::catalogue()[item.index];
  const std::string_view cls = row.mic_class == 0 ? "condenser" : row.mic_class == 1 ? "dynamic" : "ribbon";
  const std::string_view pattern =
      row.pattern.find('/') != std::string_view::npos ? std::string_view("multi-pattern") : row.pattern;
  return fmt::format("{} \u00b7 {}", cls, pattern);
}

std::string mic_spec_text(const MicChoice& c, MicSide side) {
  std::string text = km::mic_type_text(c, side_of(side));
  const auto line = km::mic_type_line(c);
  if (!line) return text;
  constexpr std::string_view kSep = " \u00b7 ";
  std::size_t at = 0;
  // Skips the first two parts of the line: "A · B · C · D" gives "SPECS: C · D". With fewer than
  // two separators only the type text is returned.
  for (int part = 0; part < 2; ++part) {
    at = line->find(kSep, at);
    if (at == std::string::npos) return text;
    at += kSep.size();
  }
  return text + "\nSPECS: " + line->substr(at);
}

std::size_t mic_variant_count(const MicChoice& c) { return km::mic_variants(c.db).size(); }

std::size_t mic_shown_variant(const MicChoice& c) {
  return c.sw < mic_variant_count(c) ? static_cast<std::size_t>(c.sw) : 0;
}

MicChoice mic_step_variant(const MicChoice& c, int direction) {
  const std::size_t n = mic_variant_count(c);
  if (n == 0) return c;
  const std::size_t v = mic_shown_variant(c);
  // Wraps at both ends: with 4 variants, back from 0 gives (0 + 3) % 4 = 3, and forward from 3
  // gives 0. Adding n - 1 keeps the unsigned value from going below zero. The early return for n
  // == 0 guards the division.
  return {c.generic, c.db, direction < 0 ? (v + n - 1) % n : (v + 1) % n};
}

std::string mic_setting_text(const MicChoice& c) {
  const auto variants = km::mic_variants(c.db);
  if (variants.empty()) return {};
  const std::size_t v = mic_shown_variant(c);
  return fmt::format("{}  ({}/{})", variant_name(variants[v].name), v + 1, variants.size());
}

std::string mic_setting_hover(const MicChoice& c, MicSide side) {
  const auto variants = km::mic_variants(c.db);
  std::string out =
      "SETTING: this mic's switch settings and patterns, each with its own curve (the first is the default: "
      "cardioid / flat). Set it to how the mic was set";
  out += side == MicSide::recorded_with ? " when you recorded" : " for the sound you want";
  out += ". Click to step through";
  // From nine variants on the text gives only their number; a shorter list is spelled out, with a
  // marker before the one in use.
  if (variants.size() >= 9) {
    out += fmt::format(" all {} with \u25c0 \u25b6", variants.size());
  } else {
    const std::size_t shown = mic_shown_variant(c);
    out += ": ";
    for (std::size_t i = 0; i < variants.size(); ++i) {
      if (i > 0) out += " \u00b7 ";
      if (i == shown) out += "\u25b6 ";
      out += variant_name(variants[i].name);
    }
  }
  return out + ".";
}

// ---- MY MIC ----

bool is_my_mic(const std::optional<MicChoice>& my_mic, const MicChoice& c) { return my_mic && *my_mic == c; }

std::string my_mic_click(std::optional<MicChoice>& my_mic, const MicChoice& c, const MyMicSave& save) {
  const bool forget = is_my_mic(my_mic, c);
  const std::optional<MicChoice> next = forget ? std::nullopt : std::optional<MicChoice>(c);
  // The save comes first and `my_mic` changes only when it succeeds, so after a failure the window
  // still shows what was there before. `save` must hold a function, as calling an empty
  // std::function throws.
  if (auto done = save(next); !done) return km::save_my_mic_message(done.error());
  my_mic = next;
  if (forget) return "MY MIC forgotten.";
  return fmt::format("MY MIC is now {}: new CT KAVO instances start with it.", km::recorded_with_name(c));
}

// ---- tips ----

std::string mic_tip_label(const km::MicTip& tip) { return tip.title; }

std::string mic_tip_message(const km::MicTip& tip) {
  switch (tip.action) {
    case km::TipAction::auto_gain:
      return "AUTO GAIN is listening: sing your loudest part for 5 seconds.";
    case km::TipAction::de_ess:
      // `freq` is in Hz: 6500 is shown as 6.5 kHz.
      return fmt::format("De-esser on, aimed at {:.1f} kHz where this mic is bright.", tip.freq / 1000.0f);
    case km::TipAction::noise_remover:
      return "NOISE REMOVER on (CLEANUP > RESTORE). It adds about 21 ms of latency while on.";
    case km::TipAction::set_distance:
      return "DISTANCE set to 10 cm, a typical vocal distance. Set it to how close you really sang.";
  }
  return {};
}

// Raises the amount to at least 50 but never lowers it: 30 becomes 50 and 70 stays. A value that
// isn't finite counts as 50.
float mic_tip_deess(float current) { return std::isfinite(current) ? std::max(current, 50.0f) : 50.0f; }

// Keeps the frequency within 4 to 10 kHz, so 12000 becomes 10000; a value that isn't finite gives
// 6500.
float mic_tip_dsfreq(float freq) { return std::isfinite(freq) ? std::clamp(freq, 4000.0f, 10000.0f) : 6500.0f; }

}  // namespace kavo::editor
