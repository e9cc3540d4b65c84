/*
 * Filters, re-keys and formats parameter values, pads, MIDI targets and request text into plain
 * values that the pages can show or store. Chain membership is decided in one place:
 * copy_section_values trusts is_section_param both to pick a parameter and to prove that the
 * source prefix is there to cut off. The two readers of older saves share one key format and one
 * rounding rule and differ only in the scale of their input. Nothing is kept between calls, and
 * store_pitch_list alone changes editor state, replacing the stored list with what
 * sparse_pitch_list returns.
 */
#include "kavo/editor/builders/builders.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "kavo/dsp/timing.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/section_names.h"
#include "kavo/text/char_class.h"

namespace kavo::editor {

namespace {

constexpr std::array<std::string_view, 4> kCopyPrefixes = {"x2_", "x3_", "x4_", "x5_"};
constexpr std::array<std::string_view, 12> kPitchClasses = {"C",  "C#", "D",  "D#", "E",  "F",
                                                            "F#", "G",  "G#", "A",  "A#", "B"};

bool has_copy_prefix(std::string_view id) {
  return id.size() > 2 && std::ranges::any_of(kCopyPrefixes, [&](std::string_view p) { return id.starts_with(p); });
}

// Halves away from zero, saturating; not a number gives 0.
std::int32_t round_saturating(double v) {
  // Converting a NaN or an out-of-range double to an integer is undefined in C++, so these cases
  // are settled before the cast.
  if (std::isnan(v)) return 0;
  const double r = std::round(v);
  if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

// Slot numbers in keys start at 1, while the result arrays start at 0; callers write slot n to
// index n - 1.
std::string rack_slot_key(std::size_t n) { return fmt::format("rkk_{}", n); }

bool is_space_byte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

bool is_section_param(std::string_view prefix, std::string_view section, std::string_view id) {
  // With prefix "x2_", an id "x2_foo" is looked up as "foo", while "foo" and "x3_foo" are refused.
  // Without a prefix, ids of the copies must be turned away explicitly, or they could be taken for
  // main chain parameters.
  if (!prefix.empty()) {
    if (!id.starts_with(prefix)) return false;
    id.remove_prefix(prefix.size());
  } else if (has_copy_prefix(id)) {
    return false;
  }
  return section_of_param(id) == section;
}

IdValues copy_section_values(const ParamList& params, std::string_view from, std::uint8_t copy_kind,
                             std::string_view to) {
  // A kind past the end falls back to the last copyable section instead of reading outside the
  // table.
  const std::string_view section = kCopyableNames[std::min<std::size_t>(copy_kind, kCopyableKinds - 1)];
  IdValues out;
  for (const auto& [id, p] : params) {
    if (p == nullptr || !is_section_param(from, section, id)) continue;
    std::string key(to);
    // The cut cannot run past the end, because is_section_param has just confirmed that the id
    // starts with `from`. From "x2_" to "x3_", "x2_foo" becomes "x3_foo"; an empty `to` yields the
    // main chain's key.
    key += std::string_view(id).substr(from.size());
    out.emplace_back(std::move(key), static_cast<float>(p->normalized()));
  }
  return out;
}

bool is_harmony_key(std::string_view id) {
  if (!id.starts_with('h')) return false;
  return id.find('_') != std::string_view::npos || id == "hhum" || id == "hmix" || id == "hmode" ||
         id.starts_with("hb");
}

std::vector<std::string> number_texts(int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i < last; ++i) out.push_back(fmt::format("{}", i));
  return out;
}

std::vector<std::string> note_names(int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n < last; ++n) {
    // C++ keeps the sign in a remainder, so 12 is added to hold the table index within 0..11. Note
    // 60 gives index 0 and octave 60 / 12 - 1 = 4, hence "C4".
    const int pc = ((n % 12) + 12) % 12;
    out.push_back(fmt::format("{}{}", kPitchClasses[static_cast<std::size_t>(pc)], n / 12 - 1));
  }
  return out;
}

std::vector<std::string> int_value_texts(const ctclap::Param& p, int first, int last) {
  std::vector<std::string> out;
  for (int v = first; v <= last; ++v) out.push_back(p.plain_text(v, true));
  return out;
}

std::vector<PadRecord> pad_records(std::span<const presets::PadConfig> pads) {
  std::vector<PadRecord> out;
  out.reserve(pads.size());
  for (const presets::PadConfig& pad : pads) {
    std::array<float, 3> def{0.5f, 0.5f, 0.5f};
    // An effect number outside the table keeps 0.5 for all three fallbacks.
    if (pad.effect < presets::pad_effect_table.size()) {
      def = presets::pad_effect_table[pad.effect].defaults;
      // For effects 0 and 2 the first knob's fallback is a note division, which replaces the
      // table's entry.
      if (pad.effect == 0) def[0] = dsp::division_from_name("1/4");
      if (pad.effect == 2) def[0] = dsp::division_from_name("1/16");
    }
    // Each value is judged alone: a pad with a NaN first knob still keeps its own second knob and
    // mix.
    const auto or_default = [](float v, float d) { return std::isfinite(v) ? v : d; };
    out.push_back({pad.name, pad.effect, or_default(pad.a, def[0]), or_default(pad.b, def[1]),
                   or_default(pad.mix, def[2]), 1.0f, pad.color});
  }
  return out;
}

std::optional<std::string> midi_target_text(std::uint8_t slot_kind, std::int64_t target, const ParamList& params,
                                            const std::unordered_map<std::uint32_t, std::string>& action_names,
                                            std::span<const std::pair<std::uint8_t, std::string>> labels) {
  constexpr std::int64_t kFirstAction = std::int64_t{1} << 24;
  if (target < kFirstAction) {
    // The sign is tested first, since a negative target cast to unsigned would turn into a huge
    // index.
    if (target < 0 || static_cast<std::uint64_t>(target) >= params.size()) return std::nullopt;
    return params[static_cast<std::size_t>(target)].first;
  }
  const auto code = static_cast<std::uint32_t>(target);
  if (const auto it = action_names.find(code); it != action_names.end())
    return fmt::format("act:{}:{}", target, it->second);
  // The closing colon is part of the match, so a label for 16777216 cannot be taken for one of
  // 167772160. The first label that fits wins.
  const std::string prefix = fmt::format("act:{}:", target);
  for (const auto& [kind, text] : labels)
    if (kind == slot_kind && text.starts_with(prefix)) return prefix + text.substr(prefix.size());
  return prefix + "Button";
}

std::vector<std::string> split_trimmed(std::string_view text, std::string_view separator) {
  std::vector<std::string> out;
  const auto keep = [&](std::string_view piece) {
    while (!piece.empty() && is_space_byte(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && is_space_byte(piece.back())) piece.remove_suffix(1);
    if (!piece.empty()) out.emplace_back(piece);
  };
  // An empty separator is found at every position without moving `start`, so the loop below would
  // never end; the whole text counts as one piece instead.
  if (separator.empty()) {
    keep(text);
    return out;
  }
  // With separator ",", the text "a, ,b" yields "a" and "b", as the middle piece trims to nothing.
  // The text after the last separator is handled once the loop is over.
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    keep(text.substr(start, at - start));
    start = at + separator.size();
  }
  keep(text.substr(start));
  return out;
}

OldRackKinds old_rack_kinds_from_values(std::span<const std::pair<std::string, float>> values) {
  OldRackKinds out{};
  for (std::size_t n = 1; n <= out.size(); ++n) {
    const std::string key = rack_slot_key(n);
    const auto it = std::ranges::find(values, key, &std::pair<std::string, float>::first);
    // A stored 0.25 gives 0.25 * 28 = 7. If a key occurs twice the first entry counts, and a
    // missing key leaves the slot at {false, 0}.
    if (it != values.end()) out[n - 1] = {true, round_saturating(static_cast<double>(it->second) * 28.0)};
  }
  return out;
}

OldRackKinds old_rack_kinds_from_params(const std::map<std::string, double, std::less<>>& values) {
  OldRackKinds out{};
  for (std::size_t n = 1; n <= out.size(); ++n) {
    const auto it = values.find(rack_slot_key(n));
    if (it != values.end()) out[n - 1] = {true, round_saturating(it->second)};
  }
  return out;
}

std::vector<std::pair<std::uint32_t, float>> sparse_pitch_list(std::span<const float> dense) {
  std::vector<std::pair<std::uint32_t, float>> out;
  // A finite 0.0 is kept as a real edit; only non-finite entries are dropped. Each index is the
  // position in the dense list, so gaps survive the packing.
  for (std::size_t i = 0; i < dense.size(); ++i)
    if (std::isfinite(dense[i])) out.emplace_back(static_cast<std::uint32_t>(i), dense[i]);
  return out;
}

bool store_pitch_list(EditorState& st, std::span<const float> dense) {
  using Stored = std::vector<std::tuple<std::uint32_t, float>>;
  Stored list;
  for (const auto& [i, v] : sparse_pitch_list(dense)) list.emplace_back(i, v);
  // The old list is replaced as a whole, not merged, so an edit absent from `dense` disappears
  // from the store.
  return st.edit_field<Stored>("pitch-edits", [&](Stored& v) { v = std::move(list); });
}

}  // namespace kavo::editor
