/*
 * Converts chain records and section options to text and back through ct::records, and checks or
 * folds the small codes they carry. Reading does not limit those codes, so code that indexes a
 * table with one calls the matching function here first.
 */
#include "kavo/presets/chain_records.h"

namespace kavo::presets {

namespace rec = ct::records;

// The header promises 9 as the answer of chain_preset_field for an unknown key, which is also the
// field count. A field added to the traits stops the build here until that number is revised.
static_assert(rec::field_count<ChainPreset>() == 9);

bool is_section_code(std::uint8_t code) { return code <= 13 && code != 11; }
bool is_copy_key(std::uint8_t kind, std::uint8_t slot) { return kind <= 6 && slot <= 3; }
std::uint8_t copy_chan_index(std::uint8_t chan) { return chan <= 4 ? chan : 0; }
std::uint8_t copy_follow_index(std::uint8_t follow) { return follow <= 6 ? follow : 0; }
std::uint8_t copy_tab_colour(std::uint8_t colour) { return colour >= 1 && colour <= 8 ? colour : 0; }
// 11 is no section code, so it becomes 255, as does 200; 253 passes through unchanged.
std::uint8_t copy_place_code(std::uint8_t code) {
  return is_section_code(code) || code == kPlaceFirst ? code : kPlaceLast;
}

void serialize_copy_opt(const CopyOpt& o, std::string& out) { rec::write_compact(o, out); }
void serialize_copy_opt_pretty(const CopyOpt& o, std::string& out, int depth) { rec::write_pretty(o, out, depth); }
void serialize_chain_side(const ChainSide& s, std::string& out) { rec::write_compact(s, out); }
void serialize_chain_side_pretty(const ChainSide& s, std::string& out, int depth) { rec::write_pretty(s, out, depth); }
void serialize_chain_morph(const ChainMorph& m, std::string& out) { rec::write_compact(m, out); }
void serialize_chain_morph_pretty(const ChainMorph& m, std::string& out, int depth) {
  rec::write_pretty(m, out, depth);
}
void serialize_scene_chains(const SceneChains& chains, std::string& out) { rec::write_compact(chains, out); }
void serialize_chain_preset(const ChainPreset& p, std::string& out) { rec::write_compact(p, out); }
void serialize_chain_preset_pretty(const ChainPreset& p, std::string& out, int depth) {
  rec::write_pretty(p, out, depth);
}

rec::Result<CopyOpt> deserialize_copy_opt(std::string_view text) { return rec::read_json<CopyOpt>(text); }
rec::Result<ChainSide> deserialize_chain_side(std::string_view text) { return rec::read_json<ChainSide>(text); }
rec::Result<ChainMorph> deserialize_chain_morph(std::string_view text) { return rec::read_json<ChainMorph>(text); }
// The list holds optionals, so a scene without a chain keeps its position instead of shifting the
// later ones.
rec::Result<SceneChains> deserialize_scene_chains(std::string_view text) { return rec::read_json<SceneChains>(text); }
rec::Result<ChainPreset> deserialize_chain_preset(std::string_view text) { return rec::read_json<ChainPreset>(text); }

// The index follows the order of the traits' field list: "order" gives 2.
std::size_t chain_preset_field(std::string_view key) { return rec::field_index<ChainPreset>(key); }

}  // namespace kavo::presets
