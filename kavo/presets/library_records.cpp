/*
 * Turns library records into JSON text and back, and prepares the copies that get stored. The
 * serialize and deserialize functions only pick the record type and the pretty or compact layout,
 * then hand over to the record library. The as_stored functions build filtered copies through
 * finite_values and leave the caller's record as it was.
 */
#include "kavo/presets/library_records.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kavo::presets {

namespace rec = ct::records;

ValueMap finite_values(const ValueMap& values) {
  ValueMap out;
  for (const auto& [id, v] : values) {
    // Entries arrive in the source map's own order, so the end is the right hint for a sorted map
    // and spares a search per entry.
    if (std::isfinite(v)) out.emplace_hint(out.end(), id, v);
  }
  return out;
}

// Keeps the order of the remaining pairs, repeated ids included: values 0.5, NaN, 0.2 become 0.5,
// 0.2.
ValueList finite_values(const ValueList& values) {
  ValueList out;
  out.reserve(values.size());
  std::ranges::copy_if(values, std::back_inserter(out), [](const ParamValue& pv) { return std::isfinite(pv.value); });
  return out;
}

void serialize_user_preset(const UserPreset& p, std::string& out, int depth) { rec::write_pretty(p, out, depth); }
void serialize_user_preset_data(const UserPresetData& p, std::string& out, int depth) {
  rec::write_pretty(p, out, depth);
}
void serialize_section_preset(const SectionPreset& p, std::string& out) { rec::write_compact(p, out); }
void serialize_artist(const Artist& a, std::string& out) { rec::write_compact(a, out); }
void serialize_artist_pretty(const Artist& a, std::string& out, int depth) { rec::write_pretty(a, out, depth); }
void serialize_pack(const Pack& p, std::string& out) { rec::write_pretty(p, out); }

// The result is passed on as read, with no filtering or upgrade here.
rec::Result<UserPreset> deserialize_user_preset(std::string_view text) { return rec::read_json<UserPreset>(text); }
rec::Result<UserPresetData> deserialize_user_preset_data(std::string_view text) {
  return rec::read_json<UserPresetData>(text);
}
rec::Result<SectionPreset> deserialize_section_preset(std::string_view text) {
  return rec::read_json<SectionPreset>(text);
}
rec::Result<Artist> deserialize_artist(std::string_view text) { return rec::read_json<Artist>(text); }
rec::Result<Pack> deserialize_pack(std::string_view text) { return rec::read_json<Pack>(text); }

void serialize_user_presets(const std::vector<UserPreset>& list, std::string& out) { rec::write_pretty(list, out); }
void serialize_section_presets(const std::vector<SectionPreset>& list, std::string& out) {
  rec::write_compact(list, out);
}
void serialize_artists(const std::vector<Artist>& list, std::string& out) { rec::write_compact(list, out); }
rec::Result<std::vector<UserPreset>> deserialize_user_presets(std::string_view text) {
  return rec::read_json<std::vector<UserPreset>>(text);
}
rec::Result<std::vector<SectionPreset>> deserialize_section_presets(std::string_view text) {
  return rec::read_json<std::vector<SectionPreset>>(text);
}
rec::Result<std::vector<Artist>> deserialize_artists(std::string_view text) {
  return rec::read_json<std::vector<Artist>>(text);
}

}  // namespace kavo::presets

namespace ct::records {

using namespace kavo::presets;

UserPreset RecordTraits<UserPreset>::as_stored(const UserPreset& p) {
  // Copying the whole record first carries ver and modcfg along.
  UserPreset s = p;
  s.values = finite_values(p.values);
  return s;
}

UserPresetData RecordTraits<UserPresetData>::as_stored(const UserPresetData& p) {
  return {p.name, finite_values(p.values)};
}

SectionPreset RecordTraits<SectionPreset>::as_stored(const SectionPreset& p) {
  // The initializers follow the member order of SectionPreset. A member added at its end would be
  // stored with its default value until it is listed here too.
  return {p.section, p.name, finite_values(p.values), p.ver};
}

Artist RecordTraits<Artist>::as_stored(const Artist& a) {
  Artist s{a.name, finite_values(a.values), {}, a.ver};
  s.scenes.reserve(a.scenes.size());
  for (const auto& scene : a.scenes) {
    // An empty slot stays in place as nullopt, so later scenes keep their positions. A scene whose
    // values are all dropped becomes an empty list, not an empty slot.
    s.scenes.push_back(scene ? std::optional<ValueList>(finite_values(*scene)) : std::nullopt);
  }
  return s;
}

// The presets and artists filter themselves as they are written; the chains
// and the chain morph carry value pairs of their own, which a pack keeps
// readable the same way.
Pack RecordTraits<Pack>::as_stored(const Pack& p) {
  Pack s = p;
  for (auto& chain : s.chains) {
    std::erase_if(chain.vals, [](const ChainPresetValue& v) { return !std::isfinite(v.value); });
  }
  if (s.morph) {
    // Either side of the morph may be absent and is then skipped; the pointers refer to the copy,
    // so p is untouched.
    for (auto* side : {&s.morph->a, &s.morph->b}) {
      if (*side) (*side)->vals = finite_values((*side)->vals);
    }
  }
  return s;
}

}  // namespace ct::records
