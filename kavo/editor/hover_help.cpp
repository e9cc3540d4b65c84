/*
 * Finds the help for a control from the words of its label. hover_help_query removes a copy
 * prefix, splits the label and sorts it into one of four kinds of question; hover_help_text then
 * answers from the catalogue, a fixed text or the effect kind read from the slot's parameter. A
 * label that does not fit the rack pattern exactly falls back to the catalogue.
 */
#include "kavo/editor/hover_help.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/help_source.h"
#include "kavo/editor/param_lookup.h"

namespace kavo::editor {
namespace {

// Splits at runs of Unicode white space; at most `out.size()` words are kept, the count is
// the real one.
std::size_t split_words(std::string_view s, std::array<std::string_view, 4>& out) {
  std::size_t count = 0;
  std::int32_t i = 0;
  const auto n = static_cast<std::int32_t>(s.size());
  std::int32_t word_start = -1;
  while (i < n) {
    const std::int32_t at = i;
    UChar32 c = 0;
    U8_NEXT(s.data(), i, n, c);
    // U8_NEXT moves i past the character and gives a negative c for malformed bytes, which are
    // therefore treated as part of a word.
    const bool space = c >= 0 && u_isUWhiteSpace(c);
    if (space && word_start >= 0) {
      if (count < out.size())
        out[count] = s.substr(static_cast<std::size_t>(word_start), static_cast<std::size_t>(at - word_start));
      ++count;
      word_start = -1;
    } else if (!space && word_start < 0) {
      word_start = at;
    }
  }
  if (word_start >= 0) {
    if (count < out.size()) out[count] = s.substr(static_cast<std::size_t>(word_start));
    ++count;
  }
  return count;
}

// Decimal digits with an optional leading "+"; a lone sign is no number.
std::optional<unsigned> slot_number(std::string_view w) {
  if (w.starts_with('+')) w.remove_prefix(1);
  // At most six digits keep v within 999999, so the multiplication cannot overflow. "+3" gives 3.
  if (w.empty() || w.size() > 6) return std::nullopt;
  unsigned v = 0;
  for (const char c : w) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<unsigned>(c - '0');
  }
  return v;
}

}  // namespace

HoverHelpQuery hover_help_query(std::string_view label) {
  for (const std::string_view p : {"[2] ", "[3] ", "[4] ", "[5] "}) {
    if (label.starts_with(p)) {
      label.remove_prefix(p.size());
      break;
    }
  }
  std::array<std::string_view, 4> w{};
  // "Rack 2 B" gives slot 2, knob 1; "Rack 7 B" and "Rack 2 B x" go to the catalogue. GeneralHelp
  // only views the caller's label.
  if (split_words(label, w) != 3 || w[0] != "Rack") return GeneralHelp{label};
  const std::optional<unsigned> slot = slot_number(w[1]);
  if (!slot || *slot < 1 || *slot > 6) return GeneralHelp{label};
  const std::string_view x = w[2];
  if (x.size() == 1 && x[0] >= 'A' && x[0] <= 'F') return RackKnobHelp{*slot, static_cast<unsigned>(x[0] - 'A')};
  if (x == "On") return FixedHelp{kRackOnHelp};
  if (x == "Mix") return FixedHelp{kRackMixHelp};
  if (x == "Delay") return FixedHelp{kRackDelayHelp};
  if (x == "Effect") return RackEffectHelp{*slot};
  return GeneralHelp{label};
}

namespace {

unsigned slot_kind(const EditorState& st, unsigned slot) {
  if (!st.params) return 0;
  const ctclap::Param* p =
      param_by_id(st, ParamRef::element("rkk", static_cast<std::int32_t>(slot)), CopyRule::own_table);
  if (p == nullptr) return 0;
  const double v = p->plain();
  // NaN fails the comparison and becomes 0. The range is tested first because converting an
  // out-of-range double to unsigned is undefined.
  return v >= 0.0 && v < 1e6 ? static_cast<unsigned>(v) : 0u;
}

}  // namespace

std::optional<std::string_view> hover_help_text(const EditorState& st, std::string_view label) {
  const HoverHelpQuery q = hover_help_query(label);
  if (const auto* g = std::get_if<GeneralHelp>(&q)) return help_text(g->name);
  if (const auto* k = std::get_if<RackKnobHelp>(&q)) return rack_knob_help(slot_kind(st, k->slot), k->knob);
  if (const auto* e = std::get_if<RackEffectHelp>(&q)) return rack_kind_help(slot_kind(st, e->slot));
  // Only FixedHelp is left here; a new alternative needs its own branch above, or std::get throws.
  return std::get<FixedHelp>(q).text;
}

}  // namespace kavo::editor
