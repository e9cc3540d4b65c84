/*
 * Turns a mic pick into the words the editor shows, and a typed query into catalogue positions. A
 * pick is first looked up with catalogue_row; without a row, the names and descriptions come from
 * the generic classes or the styles, according to the side. The search works on a folded copy of
 * the catalogue built once and kept in catalogue order, so its indices are catalogue positions.
 * The advice combines the row's sheet with the same response curve and pressure share that the
 * correction uses.
 */
#include "kavo/sections/mic/mic_text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "kavo/text/caseless.h"
#include "kavo/text/search_fold.h"

namespace kavo::sections::mic {

namespace {

// Tests ASCII characters only, without the locale, so the bytes of a multi-byte UTF-8 character
// are never taken for a space and split.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Any code other than 0 and 1 reads as ribbon.
std::string_view class_text(std::uint8_t c) {
  if (c == 0) return "condenser";
  if (c == 1) return "dynamic";
  return "ribbon";
}

// The variant's name when the pick selects one beyond the mic's own curve.
std::optional<std::string_view> variant_name(const MicChoice& choice) {
  const auto v = mic_variants(choice.db);
  // Entry 0 is the mic's own curve and adds no name; an index past the list is treated the same
  // way, so a stale pick still shows its plain mic name.
  if (choice.sw >= 1 && choice.sw < v.size()) return v[choice.sw].name;
  return std::nullopt;
}

std::string catalogued_name(const MicEntry& row, const MicChoice& choice) {
  if (const auto v = variant_name(choice)) return fmt::format("{} {} ({})", row.maker, row.model, *v);
  return fmt::format("{} {}", row.maker, row.model);
}

// One catalogue row in the folded spelling that queries are compared in.
struct FoldedRow {
  std::string model;  // M
  std::string both;   // H: maker then model, nothing between
};

const std::vector<FoldedRow>& folded_rows() {
  // Built on the first search and shared by later ones; C++ makes this initialisation happen once
  // even if two threads arrive together.
  static const std::vector<FoldedRow> rows = [] {
    std::vector<FoldedRow> out;
    out.reserve(kCatalogueSize);
    for (const MicEntry& r : catalogue()) {
      // The second member holds just the folded maker until the model is appended on the next
      // line.
      FoldedRow f{text::fold_for_search(r.model), text::fold_for_search(r.maker)};
      f.both += f.model;
      out.push_back(std::move(f));
    }
    return out;
  }();
  return rows;
}

// The generic classes' stand-in types for the advice.
constexpr std::array<std::uint8_t, kGenericCount> kGenericType{0, 6, 3, 7, 9, 14, 6, 13};

}  // namespace

std::string recorded_with_name(const MicChoice& choice) {
  if (const MicEntry* row = catalogue_row(choice.db)) return catalogued_name(*row, choice);
  // An index beyond the table shows the last class, so an out-of-range pick cannot read past the
  // end.
  return std::string(generic_mics()[std::min<std::uint64_t>(choice.generic, kGenericCount - 1)].name);
}

std::string sound_like_name(const MicChoice& choice) {
  if (const MicEntry* row = catalogue_row(choice.db)) return catalogued_name(*row, choice);
  return std::string(mic_styles()[std::min<std::uint64_t>(choice.generic, kStyleCount - 1)].name);
}

std::string mic_type_text(const MicChoice& choice, Side side) {
  const MicEntry* row = catalogue_row(choice.db);
  if (!row) {
    return std::string(side == Side::recorded_with
                           ? generic_mics()[std::min<std::uint64_t>(choice.generic, kGenericCount - 1)].description
                           : mic_styles()[std::min<std::uint64_t>(choice.generic, kStyleCount - 1)].description);
  }
  const MicType& type = mic_type(row->type);
  // The wording must tell the user whether the curve is the mic's own or borrowed from its type.
  // The description is lowered in the first sentence because it follows a colon there.
  if (!row->response.empty()) {
    return fmt::format("{} {}: {}, {}. Modeled from its own curve. Sound: {}.", row->maker, row->model,
                       class_text(row->mic_class), row->pattern, text::lower_case(type.description));
  }
  return fmt::format("{} {}: {}, {}. No published curve: modeled with the {} family curve ({}).", row->maker,
                     row->model, class_text(row->mic_class), row->pattern, type.name, type.description);
}

std::optional<std::string> mic_type_line(const MicChoice& choice) {
  const MicEntry* row = catalogue_row(choice.db);
  if (!row) return std::nullopt;
  std::string out = fmt::format("{} · {}", class_text(row->mic_class), row->pattern);
  const MicSheet& s = row->sheet;
  // NaN marks a value the sheet does not have, and its part is left out. The level in dBV becomes
  // millivolts through 10^(s/20): -40 dBV/Pa is 10.0 mV/Pa.
  if (!std::isnan(s.sensitivity))
    out += fmt::format(" · {} dBV/Pa ({:.1f} mV/Pa)", s.sensitivity, 1000.0 * std::pow(10.0, s.sensitivity / 20.0));
  if (!std::isnan(s.self_noise)) out += fmt::format(" · {} dBA self-noise", s.self_noise);
  if (!std::isnan(s.max_spl)) out += fmt::format(" · {} dB SPL max", s.max_spl);
  if (!std::isnan(s.impedance)) out += fmt::format(" · {} ohm", s.impedance);
  return out;
}

std::vector<std::size_t> search_mics(std::string_view query, std::size_t limit) {
  std::vector<std::string> tokens;
  std::string joined;
  for (std::size_t i = 0; i < query.size();) {
    while (i < query.size() && is_space(query[i])) ++i;
    std::size_t j = i;
    while (j < query.size() && !is_space(query[j])) ++j;
    if (j > i) {
      tokens.push_back(text::fold_for_search(query.substr(i, j - i)));
      // The words are joined without spaces because the folded rows have none between maker and
      // model, so a query typed as two words can still equal a row exactly.
      joined += tokens.back();
    }
    i = j;
  }
  if (tokens.empty() || limit == 0) return {};

  const auto& rows = folded_rows();
  std::vector<std::pair<int, std::size_t>> hits;
  for (std::size_t p = 0; p < rows.size(); ++p) {
    const FoldedRow& r = rows[p];
    // Words may match in any order, each anywhere in maker plus model.
    const bool all_in_both = std::all_of(tokens.begin(), tokens.end(),
                                         [&](const std::string& t) { return r.both.find(t) != std::string::npos; });
    if (!all_in_both && r.both.find(joined) == std::string::npos) continue;
    // The tests run from best to worst and the first that fits decides; 3 remains for rows whose
    // words are found only with the maker's help.
    int grade = 3;
    if (r.model == joined || r.both == joined) {
      grade = 0;
    } else if (r.model.starts_with(joined) || r.both.starts_with(joined)) {
      grade = 1;
    } else if (std::all_of(tokens.begin(), tokens.end(),
                           [&](const std::string& t) { return r.model.find(t) != std::string::npos; })) {
      grade = 2;
    }
    hits.emplace_back(grade, p);
  }
  // Stability matters: rows of equal grade keep their catalogue order.
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::size_t> out;
  // The limit is applied after sorting, so an exact match late in the catalogue is not crowded out
  // by weaker early ones.
  for (std::size_t i = 0; i < hits.size() && i < limit; ++i) out.push_back(hits[i].second);
  return out;
}

std::vector<MicTip> mic_advice(const MicChoice& from, float distance_cm) {
  std::vector<MicTip> tips;
  const MicEntry* row = catalogue_row(from.db);
  // A catalogue row brings its own type, held within the table; a generic class borrows one from
  // kGenericType. Only the noise tip below uses it.
  const std::uint8_t type = row ? std::min<std::uint8_t>(row->type, kTypeCount - 1)
                                : kGenericType[std::min<std::uint64_t>(from.generic, kGenericCount - 1)];
  // Class 1 is dynamic, as in class_text. The generic index counts only when db is 0, so a nonzero
  // db that finds no row does not get this tip.
  if ((row && row->mic_class == 1) || (from.db == 0 && (from.generic == 3 || from.generic == 4))) {
    tips.push_back(
        {TipAction::auto_gain, 0.0f, "AUTO GAIN",
         "Dynamic mics put out less signal: run AUTO GAIN and sing your loudest part so the input sits right."});
  }

  const MicCurve curve = mic_curve(from, Side::recorded_with);
  std::size_t best = 23;  // 4 kHz; a later point must be strictly higher to win
  // Looks at the grid points from 5 to 10 kHz against the 4 kHz start.
  for (std::size_t i = 24; i <= 27; ++i)
    if (curve.db[i] > curve.db[best]) best = i;
  if (curve.db[best] >= 3.0f) {
    const float khz = kGridHz[best] / 1000.0f;
    tips.push_back(
        {TipAction::de_ess, kGridHz[best], fmt::format("DE-ESS {:.1f} kHz", khz),
         fmt::format(
             "This mic is {:.1f} dB bright at {:.1f} kHz, right where S sounds live: the de-esser on, aimed there.",
             curve.db[best], khz)});
  }

  // A known self-noise figure settles the question alone: a mic at 12 dBA gets no tip even if its
  // type is listed below. The type is consulted only when the figure is missing.
  if (row && !std::isnan(row->sheet.self_noise)) {
    if (row->sheet.self_noise >= 15.0f) {
      tips.push_back({TipAction::noise_remover, 0.0f, "NOISE REMOVER",
                      fmt::format("This mic's own hiss is {} dBA (quiet mics are under 10): NOISE REMOVER (CLEANUP > "
                                  "RESTORE) takes it out of quiet parts.",
                                  row->sheet.self_noise)});
    }
  } else if (type == 3 || type == 6 || type == 13 || type == 14 ||
             (from.db == 0 && (from.generic == 1 || from.generic == 2 || (from.generic >= 5 && from.generic <= 7)))) {
    tips.push_back({TipAction::noise_remover, 0.0f, "NOISE REMOVER",
                    "Mics like this pick up hiss and room easily: NOISE REMOVER (CLEANUP > RESTORE) takes it out."});
  }

  // Written as a negation so that a NaN distance counts as not set, like zero, for which
  // correction_curve leaves proximity out. At a pressure share of 0.9 or more the effect is too
  // small to mention.
  if (!(distance_cm > 0.0f) && mic_pressure(from, Side::recorded_with) < 0.9f) {
    tips.push_back({TipAction::set_distance, 0.0f, "SET DISTANCE",
                    "This mic gets boomy up close (proximity effect). Tell DISTANCE how close you sang and the boom is "
                    "corrected."});
  }
  return tips;
}

std::string save_my_mic_message(std::string_view error) { return fmt::format("Couldn't save MY MIC: {}", error); }

}  // namespace kavo::sections::mic
