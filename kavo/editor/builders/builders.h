// The small list builders pages share: which parameters belong to a section page, a section's
// values re-keyed for a copy, the harmony keys, note and number texts, rack slot values, the
// PERFORM pads as played, the MIDI map's target texts, trimmed pieces of a request, the rack
// kinds of older saves, and the one writer of the pitch editor's stored edits. Each walks its
// input once and returns a new list. No GUI toolkit here.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "clap/param.h"
#include "kavo/presets/ab_records.h"
#include "kavo/text/search_fold.h"

namespace kavo::params {
class VocalParams;
}

namespace kavo::editor {

struct EditorState;

using ParamList = std::vector<std::pair<std::string, ctclap::Param*>>;
using IdValues = std::vector<std::pair<std::string, float>>;

// The identifier belongs to section `section` of the chain the prefix names: with a prefix
// ("x2_".."x5_") it must carry it, on the main chain (empty prefix) it must not carry any.
bool is_section_param(std::string_view prefix, std::string_view section, std::string_view id);

// Copyable section `copy_kind` (0 EQ .. 6 REVERB) of the chain `from` re-keyed for the chain
// `to`, with each parameter's current normalised value, in list order.
IdValues copy_section_values(const ParamList& params, std::string_view from, std::uint8_t copy_kind,
                             std::string_view to);

// A harmony voice's or the harmony section's own key: "h" then "_" somewhere, "hb...", or
// exactly "hhum", "hmix", "hmode".
bool is_harmony_key(std::string_view id);

// "1", "2", ... for the integers of [first, last).
std::vector<std::string> number_texts(int first, int last);
// "C-1" .. "G9" for the MIDI notes of [first, last).
std::vector<std::string> note_names(int first, int last);
// The parameter's display text with its unit for each integer of [first, last].
std::vector<std::string> int_value_texts(const ctclap::Param& p, int first, int last);

// For each base identifier, the normalised value of "<base>_<slot + 1>", 0 when it does not
// exist. `find` looks a parameter up by identifier.
template <class Find>
std::vector<float> slot_values(std::span<const std::string_view> bases, std::size_t slot, Find&& find) {
  std::vector<float> out;
  out.reserve(bases.size());
  std::string id;
  for (const std::string_view base : bases) {
    id.assign(base);
    id += '_';
    id += std::to_string(slot + 1);
    const ctclap::Param* p = find(std::string_view(id));
    out.push_back(p != nullptr ? static_cast<float>(p->normalized()) : 0.0f);
  }
  return out;
}

// A pad as the PERFORM page plays it.
struct PadRecord {
  std::string name;
  std::uint64_t effect = 0;
  float knob1 = 0.0f;
  float knob2 = 0.0f;
  float mix = 1.0f;
  float level = 1.0f;
  std::uint8_t flag = 0;
};
// Knob values and mix that are not finite take the effect's defaults.
std::vector<PadRecord> pad_records(std::span<const presets::PadConfig> pads);

// Each record's time plus the shift stored for its id (none: 0).
template <class Record, class IdOf, class TimeOf>
std::vector<double> shifted_times(std::span<const Record> records,
                                  const std::unordered_map<std::uint32_t, double>& shift, IdOf&& id_of,
                                  TimeOf&& time_of) {
  std::vector<double> out;
  out.reserve(records.size());
  for (const Record& r : records) {
    const auto it = shift.find(id_of(r));
    out.push_back(time_of(r) + (it != shift.end() ? it->second : 0.0));
  }
  return out;
}

// A MIDI map entry's target: below 2^24 the identifier of that entry of the parameter list
// (none past its end), else "act:<c>:<name>" with the action's known name, else the name of a
// stored label "act:<c>:..." of the same slot kind, else "Button".
std::optional<std::string> midi_target_text(std::uint8_t slot_kind, std::int64_t target, const ParamList& params,
                                            const std::unordered_map<std::uint32_t, std::string>& action_names,
                                            std::span<const std::pair<std::uint8_t, std::string>> labels);

// The pieces of `text` between separators, trimmed of white space; empty pieces left out.
std::vector<std::string> split_trimmed(std::string_view text, std::string_view separator);

// The six rack slots' effect kinds of an older save, found or not: from a (key, normalised
// value) list (kind = value x 28, rounded), from plain values (rounded).
using OldRackKinds = std::array<std::pair<bool, std::int32_t>, 6>;
OldRackKinds old_rack_kinds_from_values(std::span<const std::pair<std::string, float>> values);
OldRackKinds old_rack_kinds_from_params(const std::map<std::string, double, std::less<>>& values);

// The search fold and query words are kavo/text's.
using text::fold_for_search;
using text::search_words;

// The pitch editor's dense edits (not finite: no edit) stored sparsely into "pitch-edits".
// False when the field could not be written (missing or poisoned cell).
std::vector<std::pair<std::uint32_t, float>> sparse_pitch_list(std::span<const float> dense);
bool store_pitch_list(EditorState& st, std::span<const float> dense);

}  // namespace kavo::editor
