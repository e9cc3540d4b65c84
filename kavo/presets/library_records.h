// The records of the user's own library: user presets, section presets,
// artist profiles and preset packs, with their stored JSON forms.
//
// User presets and the presets inside a pack hold plain values in a value map;
// section presets, artist profiles and their scenes hold normalized values in
// value lists. "ver" says which layout conversions the values have been
// through; the upgrades that bring older ones up to date live with the other
// migrations (kavo/library/library_upgrade.h).
//
// Writers leave out every value pair whose number is not finite: such a number
// would be written as null, which no reader takes back, and one refused pair
// would make the user's whole file unreadable. A missing key already means
// "no value", so nothing else changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kavo/modulation/mod_json.h"
#include "kavo/presets/chain_records.h"
#include "kavo/presets/value_list.h"
#include "records/record.h"

namespace kavo::presets {

// The pack marker this version writes; any other marks a pack of an older layout.
inline constexpr std::string_view kPackFormat = "ctkavo-pack-2";
// Layout generations written by this version.
inline constexpr std::uint32_t kUserPresetVer = 25;
inline constexpr std::uint32_t kValueListVer = 49;

struct UserPreset {
  std::string name;
  ValueMap values;  // plain values
  std::uint32_t ver = 0;
  std::optional<modulation::ModConfig> modcfg;  // kept only when it had a route
  bool operator==(const UserPreset&) const = default;
};

// A preset inside a pack: no generation, no modulation setup.
struct UserPresetData {
  std::string name;
  ValueMap values;  // plain values
  bool operator==(const UserPresetData&) const = default;
};

struct SectionPreset {
  std::string section;  // the section's name, matched byte for byte by its picker
  std::string name;
  ValueList values;  // normalized values
  std::uint32_t ver = 0;
  bool operator==(const SectionPreset&) const = default;
};

struct Artist {
  std::string name;
  ValueList values;  // normalized values
  SceneSlots scenes;
  std::uint32_t ver = 0;
  bool operator==(const Artist&) const = default;
};

struct Pack {
  std::string format;  // not looked at by the reader; the importer compares it with kPackFormat
  std::string name;
  std::vector<UserPresetData> presets;
  std::vector<Artist> artists;
  std::vector<ChainPreset> chains;
  std::optional<ChainMorph> morph;
  bool operator==(const Pack&) const = default;
};

// The value pairs the writers keep.
ValueMap finite_values(const ValueMap& values);
ValueList finite_values(const ValueList& values);

// Writers append one record; the pretty ones lay it out as if it stood at
// indentation `depth`.
void serialize_user_preset(const UserPreset& p, std::string& out, int depth = 0);           // pretty
void serialize_user_preset_data(const UserPresetData& p, std::string& out, int depth = 0);  // pretty
void serialize_section_preset(const SectionPreset& p, std::string& out);                    // compact
void serialize_artist(const Artist& a, std::string& out);                                   // compact
void serialize_artist_pretty(const Artist& a, std::string& out, int depth = 0);
void serialize_pack(const Pack& p, std::string& out);  // pretty, from the outermost level

// Readers take one whole JSON text; one refused field refuses the whole record.
ct::records::Result<UserPreset> deserialize_user_preset(std::string_view text);
ct::records::Result<UserPresetData> deserialize_user_preset_data(std::string_view text);
ct::records::Result<SectionPreset> deserialize_section_preset(std::string_view text);
ct::records::Result<Artist> deserialize_artist(std::string_view text);
ct::records::Result<Pack> deserialize_pack(std::string_view text);

// The library files' lists: "user_presets.json" pretty, "section_presets.json"
// and "artists.json" compact. One refused record refuses the list.
void serialize_user_presets(const std::vector<UserPreset>& list, std::string& out);
void serialize_section_presets(const std::vector<SectionPreset>& list, std::string& out);
void serialize_artists(const std::vector<Artist>& list, std::string& out);
ct::records::Result<std::vector<UserPreset>> deserialize_user_presets(std::string_view text);
ct::records::Result<std::vector<SectionPreset>> deserialize_section_presets(std::string_view text);
ct::records::Result<std::vector<Artist>> deserialize_artists(std::string_view text);

}  // namespace kavo::presets

namespace ct::records {

template <>
struct RecordTraits<kavo::presets::UserPreset> {
  using R = kavo::presets::UserPreset;
  static constexpr std::string_view name = "UserPreset";
  static R make() { return {}; }
  static R as_stored(const R& p);
  static constexpr auto fields = std::tuple{required("name", &R::name), required("values", &R::values),
                                            defaulted("ver", &R::ver), omitted_when_none("modcfg", &R::modcfg)};
};

template <>
struct RecordTraits<kavo::presets::UserPresetData> {
  using R = kavo::presets::UserPresetData;
  static constexpr std::string_view name = "UserPresetData";
  static R make() { return {}; }
  static R as_stored(const R& p);
  static constexpr auto fields = std::tuple{required("name", &R::name), required("values", &R::values)};
};

template <>
struct RecordTraits<kavo::presets::SectionPreset> {
  using R = kavo::presets::SectionPreset;
  static constexpr std::string_view name = "SectionPreset";
  static R make() { return {}; }
  static R as_stored(const R& p);
  static constexpr auto fields = std::tuple{required("section", &R::section), required("name", &R::name),
                                            required("values", &R::values), defaulted("ver", &R::ver)};
};

template <>
struct RecordTraits<kavo::presets::Artist> {
  using R = kavo::presets::Artist;
  static constexpr std::string_view name = "Artist";
  static R make() { return {}; }
  static R as_stored(const R& a);
  static constexpr auto fields = std::tuple{required("name", &R::name), required("values", &R::values),
                                            required("scenes", &R::scenes), defaulted("ver", &R::ver)};
};

template <>
struct RecordTraits<kavo::presets::Pack> {
  using R = kavo::presets::Pack;
  static constexpr std::string_view name = "Pack";
  static R make() { return {}; }
  static R as_stored(const R& p);
  static constexpr auto fields =
      std::tuple{required("format", &R::format),   required("name", &R::name),      required("presets", &R::presets),
                 required("artists", &R::artists), defaulted("chains", &R::chains), defaulted("morph", &R::morph)};
};

}  // namespace ct::records
