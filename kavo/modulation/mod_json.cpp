/*
 * Gives the JSON readers and writers named for one record type a body by handing each call to the
 * generic record code. A writer passes its record and the caller's string on to a compact or
 * pretty writer, and a reader returns the generic result unchanged. Keys, order and defaults come
 * from the field lists in the header, so a change of format belongs there and not here. The two
 * key lookups use the same lists.
 */
#include "kavo/modulation/mod_json.h"

namespace kavo::modulation {

namespace rec = ct::records;

// Ties the hand-written marker to the field list: an eighth LfoDef field without a new kLfoDefSkip
// stops the build, where otherwise its index 7 would equal the skip marker.
static_assert(rec::field_count<LfoDef>() == kLfoDefSkip);
// The same tie for the setup, whose list has 24 fields, indices 0 to 23.
static_assert(rec::field_count<ModConfig>() == kModConfigSkip);

void serialize_gpoint(const GPoint& p, std::string& out) { rec::write_compact(p, out); }
void serialize_gpoint_pretty(const GPoint& p, std::string& out, int depth) { rec::write_pretty(p, out, depth); }
void serialize_seq_def(const SeqDef& s, std::string& out) { rec::write_compact(s, out); }
void serialize_seq_def_pretty(const SeqDef& s, std::string& out, int depth) { rec::write_pretty(s, out, depth); }
void serialize_lfo_def(const LfoDef& l, std::string& out) { rec::write_compact(l, out); }
void serialize_lfo_def_pretty(const LfoDef& l, std::string& out, int depth) { rec::write_pretty(l, out, depth); }
void serialize_mod_route(const ModRoute& r, std::string& out) { rec::write_compact(r, out); }
void serialize_mod_route_pretty(const ModRoute& r, std::string& out, int depth) { rec::write_pretty(r, out, depth); }
void serialize_mod_config(const ModConfig& c, std::string& out) { rec::write_compact(c, out); }
void serialize_mod_config_pretty(const ModConfig& c, std::string& out, int depth) { rec::write_pretty(c, out, depth); }
void serialize_mod_preset_pretty(const ModPreset& p, std::string& out, int depth) { rec::write_pretty(p, out, depth); }
void serialize_arp_step(const ArpStep& s, std::string& out) { rec::write_compact(s, out); }
void serialize_arp_grid(const std::vector<ArpStep>& grid, std::string& out) { rec::write_compact(grid, out); }
void serialize_mod_presets_pretty(const std::vector<ModPreset>& presets, std::string& out) {
  rec::write_pretty(presets, out);
}

Read<GPoint> deserialize_gpoint(std::string_view text) { return rec::read_json<GPoint>(text); }
Read<SeqDef> deserialize_seq_def(std::string_view text) { return rec::read_json<SeqDef>(text); }
Read<LfoDef> deserialize_lfo_def(std::string_view text) { return rec::read_json<LfoDef>(text); }
Read<ModRoute> deserialize_mod_route(std::string_view text) { return rec::read_json<ModRoute>(text); }
Read<ModConfig> deserialize_mod_config(std::string_view text) { return rec::read_json<ModConfig>(text); }
Read<ModPreset> deserialize_mod_preset(std::string_view text) { return rec::read_json<ModPreset>(text); }
Read<ArpStep> deserialize_arp_step(std::string_view text) { return rec::read_json<ArpStep>(text); }
Read<std::vector<ArpStep>> deserialize_arp_grid(std::string_view text) {
  return rec::read_json<std::vector<ArpStep>>(text);
}
Read<std::vector<ModPreset>> deserialize_mod_presets(std::string_view text) {
  return rec::read_json<std::vector<ModPreset>>(text);
}

// The index counts from 0 in list order, so "shape" gives 0 and "retrig" gives 6; reordering the
// list renumbers the keys.
std::size_t lfo_def_field(std::string_view key) { return rec::field_index<LfoDef>(key); }
std::size_t mod_config_field(std::string_view key) { return rec::field_index<ModConfig>(key); }

}  // namespace kavo::modulation
