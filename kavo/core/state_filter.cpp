/*
 * Brings a saved state up to the current layout in place. filter_state picks the steps by the
 * saved version and runs them from the oldest up, because the early steps still read values on
 * their old scale. Parameter values are converted as typed numbers, while fields are JSON text
 * that is parsed, changed and written back. VocalPlugin::filter_state runs this before the
 * framework applies either. The steps must not run twice: a moved index would be read on the old
 * scale and moved again.
 */
#include "kavo/core/state_filter.h"

#include "kavo/dsp/timing.h"
#include "records/record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace kavo {
namespace {

using nlohmann::json;

// from_chars takes no leading plus, so one is dropped first. The whole part must be digits that
// fit 32 bits: "25" gives 25, while "25b" and "" give 0.
std::uint32_t version_piece(std::string_view p) {
  if (!p.empty() && p.front() == '+') p.remove_prefix(1);
  if (p.empty()) return 0;
  std::uint32_t v = 0;
  auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
  if (ec != std::errc{} || end != p.data() + p.size()) return 0;
  return v;
}

// Nearest whole number, halves away from zero; NaN gives 0, the 32-bit range holds the ends.
std::int32_t round_index(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::round(v);
  if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r);
}

std::string slot_id(std::string_view stem, int n) { return std::string(stem) + "_" + std::to_string(n); }

// Has no 12 and ends in 13. normalize_chain_order would add the 12 after 3 but leave 13 last, so
// migrate_state_v040 exchanges the whole list.
constexpr std::array<std::uint8_t, 12> kOldChainOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};
constexpr std::string_view kOldChainOrderText = "[0,1,2,3,4,5,6,7,8,9,10,13]";
constexpr std::string_view kChainOrderText = "[0,1,2,3,12,4,13,5,6,7,8,9,10]";

// A choice list that grew from old_count to count entries. A normalized choice is index / (entries
// - 1), so entry 3 of satk has to move from 3/5 = 0.6 to 3/11 = 0.2727.
struct ChoiceRescale {
  std::string_view id;
  int old_count;
  int count;
};
constexpr std::array<ChoiceRescale, 9> kChoiceRescales = {{
    {"satk", 6, 12},
    {"satk2", 6, 12},
    {"rdmode", 3, 6},
    {"revk", 9, 16},
    {"rbk", 9, 16},
    {"rck", 9, 16},
    {"ckind", 5, 10},
    {"c2kind", 5, 10},
    {"scale", 11, 32},
}};

// Deepest nesting the generic steps walk; deeper texts are left as they are (the walk and
// the writer recurse).
constexpr int kMaxNesting = ct::records::kMaxDepth;

// Counts open brackets outside strings before the parser sees the text. A backslash skips the next
// character, so an escaped quote does not end the string.
bool nesting_within_limit(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNesting) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<json> parse_json(std::string_view text) {
  if (!nesting_within_limit(text)) return std::nullopt;
  json v = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (v.is_discarded()) return std::nullopt;
  return v;
}

// Compact text of a generic value (object members come out in byte order); nothing when
// it cannot be written (text that is not UTF-8).
std::optional<std::string> dump_json(const json& v) {
  try {
    return v.dump();
  } catch (const json::exception&) { return std::nullopt; }
}

json value_list_json(const presets::ValueList& list) {
  json out = json::array();
  for (const auto& pv : list) out.push_back(json::array({pv.id, static_cast<double>(pv.value)}));
  return out;
}

bool is_number(const json& v) { return v.is_number(); }

// The rack-kind walk: [ "rkk_..", number ] pairs get the kind's index in the grown kind list.
void walk_rack_kinds(json& v) {
  if (v.is_array()) {
    if (v.size() == 2 && v[0].is_string() && is_number(v[1])) {
      const auto& id = v[0].get_ref<const std::string&>();
      if (id.size() >= 4 && id.starts_with("rkk_")) {
        v[1] = static_cast<double>(renormalized_rack_kind(static_cast<float>(v[1].get<double>())));
        return;
      }
    }
    for (auto& e : v) walk_rack_kinds(e);
  } else if (v.is_object()) {
    for (auto& [k, e] : v.items()) walk_rack_kinds(e);
  }
}

void walk_choices(json& v) {
  if (v.is_array()) {
    if (v.size() == 2 && v[0].is_string() && is_number(v[1])) {
      if (auto r = migrated_choice_key(v[0].get_ref<const std::string&>(), static_cast<float>(v[1].get<double>()))) {
        v[1] = static_cast<double>(*r);
      }
      return;
    }
    for (auto& e : v) walk_choices(e);
  } else if (v.is_object()) {
    for (auto& [k, e] : v.items()) walk_choices(e);
  }
}

void migrate_scenes_field(StateFields& fields) {
  auto it = fields.find("scenes");
  if (it == fields.end()) return;
  auto scenes = ct::records::read_json<presets::SceneSlots>(it->second);
  if (!scenes) return;
  for (auto& s : *scenes) {
    if (s) migrate_value_list(*s);
  }
  it->second = ct::records::to_compact(*scenes);
}

// Works on the generic value so that members other than a and b survive the rewrite.
void migrate_ab_slots_field(StateFields& fields) {
  auto it = fields.find("ab-slots");
  if (it == fields.end()) return;
  auto v = parse_json(it->second);
  if (!v) return;
  if (v->is_object()) {
    for (const char* member : {"a", "b"}) {
      auto m = v->find(member);
      if (m == v->end() || !m->is_array()) continue;
      auto list = ct::records::read_json_value<presets::ValueList>(*m);
      if (!list) continue;
      migrate_value_list(*list);
      *m = value_list_json(*list);
    }
  }
  if (auto text = dump_json(*v)) it->second = std::move(*text);
}

// Indices 0 to 3 keep their place. The largest 32-bit value is left alone because adding 1 would
// overflow.
void migrate_ms_sync_field(StateFields& fields) {
  auto it = fields.find("ms-sync");
  if (it == fields.end()) return;
  auto list = ct::records::read_json<std::vector<std::tuple<std::string, std::int32_t>>>(it->second);
  if (!list) return;
  for (auto& [id, div] : *list) {
    // a division was inserted at index 4
    if (div >= 4 && div < std::numeric_limits<std::int32_t>::max()) ++div;
  }
  it->second = ct::records::to_compact(*list);
}

// Resumes behind the inserted text, so a replacement is not searched again. An empty search text
// would keep the loop from ending.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

SavedVersion parse_saved_version(std::string_view version) {
  SavedVersion v;
  const auto dot = version.find('.');
  v.major = version_piece(version.substr(0, dot));
  if (dot != std::string_view::npos) {
    std::string_view rest = version.substr(dot + 1);
    v.minor = version_piece(rest.substr(0, rest.find('.')));
  }
  return v;
}

// Compares numbers, not text: 0.9 is older than 0.25. An empty version counts as 0.0, so all the
// migrations run for it.
bool version_older_than(std::string_view version, std::uint32_t major, std::uint32_t minor) {
  const SavedVersion v = parse_saved_version(version);
  return v.major < major || (v.major == major && v.minor < minor);
}

bool saved_version_is_old(std::string_view version) { return version_older_than(version, 0, 25); }

// 1 becomes 5, 2 to 13 become 7 to 18, and 14 or more becomes 19. Capping comes before the
// addition, so a huge index cannot overflow.
std::int32_t migrate_dlydiv_index(std::int32_t i) {
  if (i <= 0) return 0;
  if (i == 1) return 5;
  return i >= 14 ? 19 : i + 5;
}

float migrate_division_position(float v) {
  if (std::isnan(v)) v = 0.0f;
  return dsp::division_name_at(std::clamp(v, 0.0f, 1.0f)).position;
}

// Takes plain values, so dlydiv is an index here. An rka or rkb value is a note division only
// under certain effect kinds; without a known kind the value comes back unchanged.
float migrate_param_value(const SlotKinds& kinds, std::string_view id, float v) {
  if (id == "dlydiv") return static_cast<float>(migrate_dlydiv_index(round_index(v)));
  for (int n = 1; n <= 6; ++n) {
    const auto kind = kinds[static_cast<std::size_t>(n - 1)];
    if (!kind) continue;
    if (id == slot_id("rka", n) && (*kind == 9 || *kind == 15 || *kind == 22 || *kind == 23)) {
      return migrate_division_position(v);
    }
    if (id == slot_id("rkb", n) && *kind == 15) return migrate_division_position(v);
  }
  return v;
}

// The kinds are gathered in a pass of their own, because rka_1 may stand before rkk_1 in the list.
// The rkk values themselves stay on the 29-entry scale, where 28 * value is the index;
// migrate_state_v044 moves them afterwards.
void migrate_value_list(presets::ValueList& list) {
  SlotKinds kinds;
  for (int n = 1; n <= 6; ++n) {
    const std::string id = slot_id("rkk", n);
    auto it = std::find_if(list.begin(), list.end(), [&](const presets::ParamValue& pv) { return pv.id == id; });
    if (it != list.end()) kinds[static_cast<std::size_t>(n - 1)] = round_index(28.0 * static_cast<double>(it->value));
  }
  for (auto& pv : list) {
    if (pv.id == "dlydiv") {
      // The index helper saturates before it adds, so a stored value far past the old
      // range (the rounding holds it at the 32-bit end) still lands on the last division.
      const std::int32_t i = round_index(14.0 * static_cast<double>(pv.value));
      // For example, 0.5 is old index 7, which becomes 12 and is stored as 12 / 19 = 0.6316.
      pv.value = static_cast<float>(migrate_dlydiv_index(i)) / 19.0f;
    } else {
      pv.value = migrate_param_value(kinds, pv.id, pv.value);
    }
  }
}

// Returns nothing for an id outside the table. A prefix of x, a digit and an underscore is dropped
// first, so x1_revk is treated as revk: 0.5 is old index 4 and becomes 4 / 15 = 0.2667.
std::optional<float> migrated_choice_key(std::string_view id, float v) {
  if (id.size() >= 4 && id[0] == 'x' && id[1] >= '0' && id[1] <= '9' && id[2] == '_') id.remove_prefix(3);
  for (const auto& row : kChoiceRescales) {
    if (row.id != id) continue;
    const float x = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    const std::int32_t index = round_index(static_cast<double>(x * static_cast<float>(row.old_count - 1)));
    return std::clamp(static_cast<float>(index) / static_cast<float>(row.count - 1), 0.0f, 1.0f);
  }
  return std::nullopt;
}

void migrate_param_map(presets::ValueMap& map) {
  SlotKinds kinds;
  for (int n = 1; n <= 6; ++n) {
    auto it = map.find(slot_id("rkk", n));
    if (it != map.end()) kinds[static_cast<std::size_t>(n - 1)] = round_index(static_cast<double>(it->second));
  }
  for (auto& [id, v] : map) v = migrate_param_value(kinds, id, v);
}

// Kind 14 moves from 14 / 28 = 0.5 to 14 / 32 = 0.4375. NaN passes the first clamp, but
// round_index turns it into 0.
float renormalized_rack_kind(float v) {
  const float x = std::clamp(v, 0.0f, 1.0f);
  return std::clamp(static_cast<float>(round_index(28.0 * x)) / 32.0f, 0.0f, 1.0f);
}

// A rack kind counts only when stored as I32; it is then already an index and needs no rescaling.
// dlydiv is converted in either form, F32 through migrate_param_value and I32 directly.
void migrate_state_map(StateValues& values, StateFields& fields) {
  SlotKinds kinds;
  for (int n = 1; n <= 6; ++n) {
    auto it = values.find(slot_id("rkk", n));
    if (it != values.end() && it->second.form == ctclap::StateValue::Form::I32) {
      kinds[static_cast<std::size_t>(n - 1)] = it->second.i32;
    }
  }
  for (auto& [id, v] : values) {
    if (v.form == ctclap::StateValue::Form::F32) {
      v.f32 = migrate_param_value(kinds, id, v.f32);
    } else if (v.form == ctclap::StateValue::Form::I32 && id == "dlydiv") {
      v.i32 = migrate_dlydiv_index(v.i32);
    }
  }
  migrate_scenes_field(fields);
  migrate_ab_slots_field(fields);
  migrate_ms_sync_field(fields);
}

// Only an order equal to the old list is replaced; other arrangements stay. The chain-order field
// is compared by its parsed codes, the other fields by their compact text.
void migrate_state_v040(StateFields& fields) {
  if (auto it = fields.find("chain-order"); it != fields.end()) {
    auto order = ct::records::read_json<std::vector<std::uint8_t>>(it->second);
    if (order && std::ranges::equal(*order, kOldChainOrder)) it->second = std::string(kChainOrderText);
  }
  const std::string from = "\"chain_order\":" + std::string(kOldChainOrderText);
  const std::string to = "\"chain_order\":" + std::string(kChainOrderText);
  for (auto& [key, text] : fields) {
    if (key == "chain-order" || text.find(kOldChainOrderText) == std::string::npos) continue;
    replace_all(text, from, to);
  }
}

// Fields without the id text skip the parse and keep their exact bytes. This has to follow
// migrate_state_map: once kind 15 is stored as 15/32, that step would read 28 * 15/32 = 13.1,
// which is kind 13.
void migrate_state_v044(StateFields& fields) {
  for (auto& [key, text] : fields) {
    if (text.find("rkk_") == std::string::npos) continue;
    auto v = parse_json(text);
    if (!v) continue;
    walk_rack_kinds(*v);
    if (auto out = dump_json(*v)) text = std::move(*out);
  }
}

// Walks a copy, so a field in which no value changed keeps its text, spacing included.
void migrate_state_v049(StateFields& fields) {
  for (auto& [key, text] : fields) {
    auto v = parse_json(text);
    if (!v) continue;
    json walked = *v;
    walk_choices(walked);
    if (walked == *v) continue;
    if (auto out = dump_json(walked)) text = std::move(*out);
  }
}

// Each version test stands alone: a 0.30 state skips the first step and takes the other three.
void filter_state(ctclap::StateRecord& record, std::span<const presets::StyleAlias> aliases) {
  const std::string& version = record.version;
  if (saved_version_is_old(version)) migrate_state_map(record.params, record.fields);
  if (version_older_than(version, 0, 40)) migrate_state_v040(record.fields);
  if (version_older_than(version, 0, 44)) migrate_state_v044(record.fields);
  if (version_older_than(version, 0, 49)) migrate_state_v049(record.fields);

  // The name is a JSON string, so it is decoded for the alias search and the target is quoted
  // again.
  auto it = record.fields.find("preset-name");
  if (it == record.fields.end()) return;
  auto name = ct::records::read_json<std::string>(it->second);
  if (!name) return;
  const presets::StyleAlias* alias = presets::find_style_alias(*name, aliases);
  if (alias == nullptr) return;
  std::string text;
  ct::records::append_string(text, alias->target);
  it->second = std::move(text);
}

}  // namespace kavo
