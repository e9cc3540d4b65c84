// The table of the persisted fields: their keys in saved order, their default texts, how a
// text is read and written back, and the typed readers the field set decodes with.
#include "kavo/core/persisted_fields.h"

#include "kavo/core/field_codecs.h"

#include "clap/editor_state.h"

#include "kavo/analysis/profile_json.h"
#include "kavo/editor/custom_theme.h"
#include "kavo/modulation/mod_config.h"
#include "kavo/modulation/mod_json.h"
#include "kavo/library/user_settings.h"
#include "kavo/presets/ab_records.h"
#include "kavo/presets/chain_records.h"
#include "kavo/presets/value_list.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace kavo {
namespace {

using presets::SceneSlots;
using presets::ValueList;
using u8 = std::uint8_t;
using u32 = std::uint32_t;

using Normalize = std::optional<std::string> (*)(std::string_view, std::size_t);
using MakeDefault = std::string (*)();

struct FieldDef {
  std::string_view key;
  MakeDefault make_default;
  Normalize normalize;
};

std::optional<std::string> within(std::string out, std::size_t max_size) {
  if (out.size() > max_size) return std::nullopt;
  return out;
}

template <class T, auto make>
std::string default_text() {
  const T v = make();
  return detail::field_text(v);
}

// A default that is the same in every instance, written once per process. Not for defaults
// read from the user's files, which may change while the host runs.
template <class T, auto make>
std::string fixed_default_text() {
  static const std::string text = default_text<T, make>();
  return text;
}

// A field read and written as its T; `make` gives the default value, a constant.
template <class T, auto make = [] { return T{}; }>
FieldDef typed(std::string_view key) {
  return {key, &fixed_default_text<T, make>, &detail::normalize_text<T>};
}

// As `typed`, for a default the user's files give: read again for every new instance.
template <class T, auto make>
FieldDef typed_from_files(std::string_view key) {
  return {key, &default_text<T, make>, &detail::normalize_text<T>};
}

std::vector<modulation::ArpStep> default_arp_grid() {
  std::vector<modulation::ArpStep> steps(32);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i] = modulation::ArpStep{};
    steps[i].on = true;
    steps[i].vel = i % 4 == 0 ? 1.0f : 0.75f;
  }
  return steps;
}

std::string default_theme_custom() {
  std::string out;
  editor::serialize_theme_custom(library::load_custom_theme(), out);
  return out;
}

std::optional<std::string> normalize_theme_custom(std::string_view text, std::size_t max_size) {
  auto t = editor::deserialize_theme_custom(text);
  if (!t) return std::nullopt;
  std::string out;
  editor::serialize_theme_custom(*t, out);
  return within(std::move(out), max_size);
}

// A slot with no number (null, as a writer that keeps every slot gives a value that is not
// finite) is a slot without an edit: it is dropped, so one such entry no longer costs the
// singer every edit in the list.
std::optional<std::string> normalize_pitch_values(std::string_view text, std::size_t max_size) {
  auto read = detail::decode_field<std::vector<std::tuple<u32, std::optional<float>>>>(text);
  if (!read) return std::nullopt;
  std::vector<std::tuple<u32, float>> kept;
  kept.reserve(read->size());
  for (const auto& [slot, value] : *read) {
    if (value) kept.emplace_back(slot, *value);
  }
  return within(detail::field_text(kept), max_size);
}

FieldDef pitch_values(std::string_view key) {
  return {key, &default_text<std::vector<std::tuple<u32, float>>, [] { return std::vector<std::tuple<u32, float>>{}; }>,
          &normalize_pitch_values};
}

std::optional<std::string> normalize_editor_state(std::string_view text, std::size_t max_size) {
  auto size = ctclap::read_editor_state(text);
  if (!size) return std::nullopt;
  return within(ctclap::editor_state_text(*size), max_size);
}

std::optional<std::string> normalize_match_ref(std::string_view text, std::size_t max_size) {
  auto r = analysis::deserialize_match_ref(text);
  if (!r) return std::nullopt;
  std::string out;
  analysis::serialize_match_ref(*r, out);
  return within(std::move(out), max_size);
}

const std::array<FieldDef, kFieldCount>& defs() {
  static const std::array<FieldDef, kFieldCount> table = {
      FieldDef{"editor-state",
               [] {
                 return ctclap::editor_state_text({1240, 954});
               },
               &normalize_editor_state},
      typed<std::string, [] { return std::string("Init"); }>("preset-name"),
      typed_from_files<std::uint64_t, [] { return library::load_theme_index(); }>("theme"),
      FieldDef{"theme-custom", &default_theme_custom, &normalize_theme_custom},
      typed<float, [] { return 0.9f; }>("ui-scale"),
      typed<presets::AbState>("ab-slots"),
      typed<SceneSlots, [] { return SceneSlots(5); }>("harm-snaps"),
      typed<std::vector<presets::MacroDef>, [] { return presets::default_macros(); }>("macros"),
      typed<std::vector<std::tuple<u8, std::string>>>("midi-map"),
      typed<std::vector<std::tuple<u8, float, float, u8>>>("midi-map-opts"),
      typed<u8, [] { return u8{2}; }>("midi-takeover"),
      typed<SceneSlots, [] { return SceneSlots(4); }>("scenes"),
      typed<modulation::ModConfig, [] { return modulation::default_mod_config(); }>("mod-cfg"),
      typed<std::vector<presets::PadConfig>, [] { return presets::default_pads(); }>("pad-cfg"),
      typed<std::vector<std::string>>("locks"),
      pitch_values("pitch-edits"),
      pitch_values("pitch-capture"),
      pitch_values("pitch-gains"),
      typed<std::vector<u32>>("pitch-cuts"),
      typed<std::vector<std::tuple<u32, std::uint16_t>>>("pitch-fx"),
      pitch_values("pitch-shifts"),
      typed<bool>("dbl-mirror"),
      typed<bool>("harm-mirror"),
      typed<std::vector<std::tuple<u8, u8>>>("section-copies"),
      typed<std::vector<std::tuple<u8, u8, u8>>>("section-copies-at"),
      typed<std::vector<std::tuple<u8, u8, presets::CopyOpt>>>("section-copies-opts"),
      typed<std::vector<std::tuple<u8, u8, std::string, u8>>>("section-copies-names"),
      typed<bool>("chain-locked"),
      typed<std::vector<presets::SectionOpt>>("section-opts"),
      typed<presets::ChainMorph>("chain-morph"),
      typed<presets::SceneChains>("scene-chains"),
      typed<std::vector<std::tuple<u8, u8, ValueList>>>("copy-frozen"),
      typed<u8, [] { return u8{3}; }>("harm-anchor"),
      typed<std::vector<modulation::ArpStep>, default_arp_grid>("arp-grid"),
      typed<std::vector<std::tuple<float, float>>>("morph-path"),
      typed<u8, [] { return u8{255}; }>("pe-capture-at"),
      typed<std::uint64_t>("pe-out"),
      typed<std::vector<u8>, [] { return std::vector<u8>{0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10}; }>("chain-order"),
      typed<std::vector<std::tuple<std::string, std::int32_t>>>("ms-sync"),
      typed<u32>("place-off"),
      typed<std::vector<std::tuple<std::string, std::string>>>("section-names"),
      typed<ValueList>("preset-base"),
      FieldDef{"match-ref", [] { return std::string("null"); }, &normalize_match_ref},
  };
  return table;
}

}  // namespace

const std::array<std::string_view, kFieldCount>& field_keys() {
  static const std::array<std::string_view, kFieldCount> keys = [] {
    std::array<std::string_view, kFieldCount> k{};
    for (std::size_t i = 0; i < kFieldCount; ++i) k[i] = defs()[i].key;
    return k;
  }();
  return keys;
}

std::optional<std::size_t> field_index(std::string_view key) {
  const auto& keys = field_keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return i;
  }
  return std::nullopt;
}

std::optional<std::string> normalize_field(std::size_t index, std::string_view text, std::size_t max_size) {
  if (index >= kFieldCount) return std::nullopt;
  try {
    return defs()[index].normalize(text, max_size);
  } catch (const std::exception&) {
    return std::nullopt;  // a reader that throws counts as a text that does not read
  }
}

std::string default_field_text(std::size_t index) { return defs()[index].make_default(); }

}  // namespace kavo
