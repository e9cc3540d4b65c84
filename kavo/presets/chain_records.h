// Records that describe a whole chain and the options of its sections: the
// section options (`CopyOpt`), a chain snapshot (`ChainSide`), the chain morph
// and the stored chain (`ChainPreset`). Section copies are keyed by
// (kind 0..6, slot 0..3).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kavo/model/copy_opt.h"
#include "kavo/presets/value_list.h"
#include "records/record.h"

namespace kavo::presets {

using CopyOpt = model::CopyOpt;

// Names one section copy. The same kind and slot pair links a copy's entries across the tabs, at,
// opts and names lists of a chain.
struct CopyTab {  // [kind, slot]
  std::uint8_t kind = 0;
  std::uint8_t slot = 0;
  bool operator==(const CopyTab&) const = default;
};

// The code may also be kPlaceFirst or kPlaceLast instead of a section; copy_place_code turns
// anything else into kPlaceLast.
struct CopyAt {  // [kind, slot, code]: runs right after section `code`
  std::uint8_t kind = 0;
  std::uint8_t slot = 0;
  std::uint8_t code = 0;
  bool operator==(const CopyAt&) const = default;
};

// Holds the options of one copy, found by its pair; the options of a section itself are in
// SectionOpt, found by section code.
struct CopyOptEntry {  // [kind, slot, CopyOpt]
  std::uint8_t kind = 0;
  std::uint8_t slot = 0;
  CopyOpt opt;
  bool operator==(const CopyOptEntry&) const = default;
};

// Carries name and colour together, so a copy with only a colour still has an entry, with an empty
// name.
struct CopyName {  // [kind, slot, name, colour]
  std::uint8_t kind = 0;
  std::uint8_t slot = 0;
  std::string name;         // empty: the default label ("EQ 2")
  std::uint8_t colour = 0;  // 1..8 a tab colour, anything else the default; see copy_tab_colour
  bool operator==(const CopyName&) const = default;
};

// The counterpart of CopyOptEntry for the sections themselves, which need no slot because the code
// alone identifies them.
struct SectionOpt {  // [code, CopyOpt]
  std::uint8_t code = 0;
  CopyOpt opt;
  bool operator==(const SectionOpt&) const = default;
};

// A snapshot of a chain: its values, the section order, and the copies with their places, options
// and names. Equality compares the lists element by element, so two sides with the same entries in
// a different order are unequal.
struct ChainSide {
  ValueList vals;
  std::vector<std::uint8_t> order;
  std::vector<CopyTab> tabs;
  std::vector<CopyAt> at;
  std::vector<CopyOptEntry> opts;
  std::vector<CopyName> names;
  std::vector<SectionOpt> sec_opts;
  bool operator==(const ChainSide&) const = default;
};

// Holds the two ends of a morph, either of which may be absent. Equality includes gen, so two
// morphs with identical sides but different counters are unequal.
struct ChainMorph {
  std::optional<ChainSide> a;
  std::optional<ChainSide> b;
  // After 4294967295 the next value is 0, so a change shows as a different number, not necessarily
  // a larger one.
  std::uint32_t gen = 0;  // bumped, wrapping, with every change of the sides
  bool operator==(const ChainMorph&) const = default;
};

// One value of a stored chain: [kind, slot, identifier, number].
struct ChainPresetValue {
  // Kind and slot tell apart values that share an identifier, since different copies can hold the
  // same parameter.
  std::uint8_t kind = 0;
  std::uint8_t slot = 0;
  std::string id;
  // Compared as a float by the defaulted equality, so a NaN makes an entry unequal to itself and
  // any chain holding it too.
  float value = 0.0f;
  bool operator==(const ChainPresetValue&) const = default;
};

// Resembles ChainSide but adds a name, a description and the order_only flag, has no section
// options, and keeps its values as ChainPresetValue entries instead of a ValueList. A new field
// also needs an entry in the traits below; the field count asserted in the source file and the
// numbers of chain_preset_field depend on that list.
struct ChainPreset {
  std::string name;
  std::string desc;
  std::vector<std::uint8_t> order;
  std::vector<CopyTab> tabs;
  std::vector<CopyAt> at;
  std::vector<CopyOptEntry> opts;
  std::vector<CopyName> names;
  bool order_only = false;
  std::vector<ChainPresetValue> vals;
  bool operator==(const ChainPreset&) const = default;
};

// The scene slots' chains ("scene-chains"): null marks a scene without one.
using SceneChains = std::vector<std::optional<ChainSide>>;

// Readers accept any 0..255 in these places; whatever indexes a table with
// one goes through these first.
inline constexpr std::uint8_t kPlaceFirst = 253;         // copy runs ahead of the first section
// Both place codes lie above 13, the highest section code, so neither can be mistaken for a
// section.
inline constexpr std::uint8_t kPlaceLast = 255;          // copy runs after the last section
// Accepts real sections only: kPlaceFirst and kPlaceLast give false, so a copy's place needs
// copy_place_code instead.
bool is_section_code(std::uint8_t code);                 // 0..13 without 11
// Both halves must be in range: (6, 3) is a key, (7, 0) and (0, 4) are not. The result only
// reports this; no value is corrected.
bool is_copy_key(std::uint8_t kind, std::uint8_t slot);  // kind 0..6, slot 0..3
// Out-of-range numbers fall back to 0 and not to the nearest limit, so 5 becomes 0, not 4.
std::uint8_t copy_chan_index(std::uint8_t chan);         // 0..4, else STEREO
std::uint8_t copy_follow_index(std::uint8_t follow);     // 0..6, else ALWAYS
// 0 means the default colour, so a table of the eight tab colours is indexed with the result minus
// one, after testing for 0.
std::uint8_t copy_tab_colour(std::uint8_t colour);       // 1..8, else 0 (default colour)
// A section code, 253, or 255 for anything that names no place.
std::uint8_t copy_place_code(std::uint8_t code);

void serialize_copy_opt(const CopyOpt& o, std::string& out);
// The pretty form writes the same fields as the compact one; depth is handed on to the writer
// unchanged and starts at 0.
void serialize_copy_opt_pretty(const CopyOpt& o, std::string& out, int depth = 0);
void serialize_chain_side(const ChainSide& s, std::string& out);
void serialize_chain_side_pretty(const ChainSide& s, std::string& out, int depth = 0);
void serialize_chain_morph(const ChainMorph& m, std::string& out);
void serialize_chain_morph_pretty(const ChainMorph& m, std::string& out, int depth = 0);
void serialize_scene_chains(const SceneChains& chains, std::string& out);
void serialize_chain_preset(const ChainPreset& p, std::string& out);
void serialize_chain_preset_pretty(const ChainPreset& p, std::string& out, int depth = 0);

// The readers do not apply the index functions above, so a record that was read successfully can
// still hold a kind of 200 or a section code of 11.
ct::records::Result<CopyOpt> deserialize_copy_opt(std::string_view text);
ct::records::Result<ChainSide> deserialize_chain_side(std::string_view text);
ct::records::Result<ChainMorph> deserialize_chain_morph(std::string_view text);
ct::records::Result<SceneChains> deserialize_scene_chains(std::string_view text);
ct::records::Result<ChainPreset> deserialize_chain_preset(std::string_view text);

// Index of a stored chain's key, "name" 0 .. "vals" 8; 9 for any other key.
std::size_t chain_preset_field(std::string_view key);

}  // namespace kavo::presets

namespace ct::records {

// Every option is marked defaulted, none required. This list is what reading and writing go by, so
// an option added to model::CopyOpt is not saved until it is entered here.
template <>
struct RecordTraits<kavo::presets::CopyOpt> {
  using R = kavo::presets::CopyOpt;
  static constexpr std::string_view name = "CopyOpt";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{
      defaulted("parallel", &R::parallel), defaulted("level", &R::level),   defaulted("chan", &R::chan),
      defaulted("follow", &R::follow),     defaulted("thresh", &R::thresh), defaulted("auto_match", &R::auto_match),
      defaulted("trim_db", &R::trim_db),   defaulted("invert", &R::invert)};
};

// In the tuple form the position of a value gives its meaning, as in [kind, slot]. Both fields
// have the same type, so swapping the two entries would still compile but would exchange kind and
// slot in saved chains.
template <>
struct RecordTraits<kavo::presets::CopyTab> {
  using R = kavo::presets::CopyTab;
  static constexpr std::string_view name = "CopyTab";
  static constexpr Form form = Form::tuple;
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("kind", &R::kind), required("slot", &R::slot)};
};

// Three numbers of one type, told apart by position alone: [2, 1, 5] puts slot 1 of kind 2 right
// after section 5.
template <>
struct RecordTraits<kavo::presets::CopyAt> {
  using R = kavo::presets::CopyAt;
  static constexpr std::string_view name = "CopyAt";
  static constexpr Form form = Form::tuple;
  static R make() { return {}; }
  static constexpr auto fields =
      std::tuple{required("kind", &R::kind), required("slot", &R::slot), required("code", &R::code)};
};

// The third element is a nested CopyOpt, handled by its own traits, so its format can grow without
// changing this tuple.
template <>
struct RecordTraits<kavo::presets::CopyOptEntry> {
  using R = kavo::presets::CopyOptEntry;
  static constexpr std::string_view name = "CopyOptEntry";
  static constexpr Form form = Form::tuple;
  static R make() { return {}; }
  static constexpr auto fields =
      std::tuple{required("kind", &R::kind), required("slot", &R::slot), required("opt", &R::opt)};
};

// The name is required even when empty, because leaving it out would move the colour into its
// position.
template <>
struct RecordTraits<kavo::presets::CopyName> {
  using R = kavo::presets::CopyName;
  static constexpr std::string_view name = "CopyName";
  static constexpr Form form = Form::tuple;
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("kind", &R::kind), required("slot", &R::slot),
                                            required("name", &R::name), required("colour", &R::colour)};
};

// The section code comes first and the nested options second, matching the order of the struct.
template <>
struct RecordTraits<kavo::presets::SectionOpt> {
  using R = kavo::presets::SectionOpt;
  static constexpr std::string_view name = "SectionOpt";
  static constexpr Form form = Form::tuple;
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("code", &R::code), required("opt", &R::opt)};
};

// All seven keys are required, unlike those of ChainPreset. A key added here as required would be
// missing from text saved earlier, so mark a later addition as defaulted.
template <>
struct RecordTraits<kavo::presets::ChainSide> {
  using R = kavo::presets::ChainSide;
  static constexpr std::string_view name = "ChainSide";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("vals", &R::vals),        required("order", &R::order),
                                            required("tabs", &R::tabs),        required("at", &R::at),
                                            required("opts", &R::opts),        required("names", &R::names),
                                            required("sec_opts", &R::sec_opts)};
};

// The sides are marked required_in_array, not defaulted like gen, and each is an optional, so an
// absent side stays distinct from a side with empty lists.
template <>
struct RecordTraits<kavo::presets::ChainMorph> {
  using R = kavo::presets::ChainMorph;
  static constexpr std::string_view name = "ChainMorph";
  static R make() { return {}; }
  static constexpr auto fields =
      std::tuple{required_in_array("a", &R::a), required_in_array("b", &R::b), defaulted("gen", &R::gen)};
};

// The order [kind, slot, id, value] is the stored format; a new element placed before the others
// would shift the meaning of values already saved.
template <>
struct RecordTraits<kavo::presets::ChainPresetValue> {
  using R = kavo::presets::ChainPresetValue;
  static constexpr std::string_view name = "ChainPresetValue";
  static constexpr Form form = Form::tuple;
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("kind", &R::kind), required("slot", &R::slot),
                                            required("id", &R::id), required("value", &R::value)};
};

// The order of this list sets the numbers chain_preset_field returns, from "name" 0 to "vals" 8.
// Inserting or moving an entry renumbers the keys after it, so code that uses those numbers has to
// change with it.
template <>
struct RecordTraits<kavo::presets::ChainPreset> {
  using R = kavo::presets::ChainPreset;
  static constexpr std::string_view name = "ChainPreset";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{defaulted("name", &R::name),   defaulted("desc", &R::desc),
                                            defaulted("order", &R::order), defaulted("tabs", &R::tabs),
                                            defaulted("at", &R::at),       defaulted("opts", &R::opts),
                                            defaulted("names", &R::names), defaulted("order_only", &R::order_only),
                                            defaulted("vals", &R::vals)};
};

}  // namespace ct::records
