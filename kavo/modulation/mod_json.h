// JSON form of the modulation records and the arpeggiator step. The field
// lists below are the one declaration of each record's keys, order and
// defaults; the writers and readers here (and every record that nests these)
// are built from them.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kavo/modulation/mod_config.h"
#include "records/record.h"

namespace ct::records {

// A point must state its position; only the bend may be left out, which makes the segment
// straight.
template <>
struct RecordTraits<kavo::modulation::GPoint> {
  using R = kavo::modulation::GPoint;
  static constexpr std::string_view name = "GPoint";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("x", &R::x), required("y", &R::y), defaulted("bend", &R::bend)};
};

// A route has no sensible default target, source or depth, so these three are required. A missing
// curve stays empty, which means a straight line.
template <>
struct RecordTraits<kavo::modulation::ModRoute> {
  using R = kavo::modulation::ModRoute;
  static constexpr std::string_view name = "ModRoute";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("target", &R::target), required("src", &R::src),
                                            required("depth", &R::depth), defaulted("curve", &R::curve)};
};

// Every LFO key may be missing, so a partial or empty object can still be read.
template <>
struct RecordTraits<kavo::modulation::LfoDef> {
  using R = kavo::modulation::LfoDef;
  static constexpr std::string_view name = "LfoDef";
  // The record does not know its place in the list, so an entry in any position starts from the
  // defaults of slot 0, not from those of its own slot.
  static R make() { return kavo::modulation::default_lfo_for_slot(0); }
  static constexpr auto fields =
      std::tuple{defaulted("shape", &R::shape),  defaulted("sync", &R::sync),   defaulted("div", &R::div),
                 defaulted("hz", &R::hz),        defaulted("phase", &R::phase), defaulted("points", &R::points),
                 defaulted("retrig", &R::retrig)};
};

// Like the LFO, a sequencer can be given in part, with the rest taken from the default row.
template <>
struct RecordTraits<kavo::modulation::SeqDef> {
  using R = kavo::modulation::SeqDef;
  static constexpr std::string_view name = "SeqDef";
  // Goes through default_seq_def and not the bare struct, whose `vals` list starts empty.
  static R make() { return kavo::modulation::default_seq_def(); }
  static constexpr auto fields = std::tuple{defaulted("steps", &R::steps), defaulted("div", &R::div),
                                            defaulted("vals", &R::vals), defaulted("glide", &R::glide)};
};

// The largest record. It nests routes, LFOs and sequencers, which follow their own traits above.
template <>
struct RecordTraits<kavo::modulation::ModConfig> {
  using R = kavo::modulation::ModConfig;
  static constexpr std::string_view name = "ModConfig";
  // This default is not completed: a caller that needs all LFO and sequencer slots runs
  // fill_mod_config on the setup after reading it.
  static R make() { return kavo::modulation::default_mod_config(); }
  // The position in this tuple is both the written order and the index mod_config_field gives,
  // from "routes" at 0 to "off" at 23. A field added here needs kModConfigSkip raised with it.
  static constexpr auto fields = std::tuple{
      defaulted("routes", &R::routes),
      defaulted("lfo", &R::lfo),
      defaulted("env_attack", &R::env_attack),
      defaulted("env_release", &R::env_release),
      defaulted("env_floor", &R::env_floor),
      defaulted("env_ceil", &R::env_ceil),
      defaulted("pitch_lo", &R::pitch_lo),
      defaulted("pitch_hi", &R::pitch_hi),
      defaulted("pitch_smooth", &R::pitch_smooth),
      defaulted("onset_sens", &R::onset_sens),
      defaulted("onset_attack", &R::onset_attack),
      defaulted("onset_decay", &R::onset_decay),
      defaulted("beat_attack", &R::beat_attack),
      defaulted("beat_release", &R::beat_release),
      defaulted("beat_floor", &R::beat_floor),
      defaulted("beat_ceil", &R::beat_ceil),
      defaulted("rand_sync", &R::rand_sync),
      defaulted("rand_div", &R::rand_div),
      defaulted("rand_hz", &R::rand_hz),
      defaulted("rand_smooth", &R::rand_smooth),
      defaulted("cc", &R::cc),
      defaulted("seq", &R::seq),
      defaulted("ccs", &R::ccs),
      defaulted("off", &R::off),
  };
};

// A preset needs a name and a setup. Description, switches and category fall back to empty.
template <>
struct RecordTraits<kavo::modulation::ModPreset> {
  using R = kavo::modulation::ModPreset;
  static constexpr std::string_view name = "ModPreset";
  static R make() { return {}; }
  // The setup is required as a key, yet every key inside it is defaulted.
  static constexpr auto fields =
      std::tuple{required("name", &R::name), defaulted("desc", &R::desc), required("cfg", &R::cfg),
                 defaulted("needs", &R::needs), defaulted("category", &R::category)};
};

// ArpStep is an alias of the model's type, so these traits serve that type under either name. A
// second specialization for the model's name would be a redefinition.
template <>
struct RecordTraits<kavo::modulation::ArpStep> {
  using R = kavo::modulation::ArpStep;
  static constexpr std::string_view name = "ArpStep";
  // Defaults come from the member initializers of the model's own struct, so a change there also
  // changes what a missing key means here.
  static R make() { return {}; }
  static constexpr auto fields =
      std::tuple{defaulted("on", &R::on),     defaulted("vel", &R::vel), defaulted("oct", &R::oct),
                 defaulted("semi", &R::semi), defaulted("tie", &R::tie), defaulted("glide", &R::glide)};
};

}  // namespace ct::records

namespace kavo::modulation {

// Short name for the record library's result type, so callers of the readers below need not name
// that namespace.
template <class T>
using Read = ct::records::Result<T>;

// Writers append one record to `out`; the pretty ones lay it out as if it
// stood at indentation `depth`.
void serialize_gpoint(const GPoint& p, std::string& out);
// The default depth of 0 is for a record that stands alone; a caller that places it inside a
// larger text passes the depth of that place.
void serialize_gpoint_pretty(const GPoint& p, std::string& out, int depth = 0);
void serialize_seq_def(const SeqDef& s, std::string& out);
void serialize_seq_def_pretty(const SeqDef& s, std::string& out, int depth = 0);
void serialize_lfo_def(const LfoDef& l, std::string& out);
void serialize_lfo_def_pretty(const LfoDef& l, std::string& out, int depth = 0);
void serialize_mod_route(const ModRoute& r, std::string& out);
void serialize_mod_route_pretty(const ModRoute& r, std::string& out, int depth = 0);
void serialize_mod_config(const ModConfig& c, std::string& out);
void serialize_mod_config_pretty(const ModConfig& c, std::string& out, int depth = 0);
void serialize_mod_preset_pretty(const ModPreset& p, std::string& out, int depth = 0);
void serialize_arp_step(const ArpStep& s, std::string& out);
// Whole lists as stored: the "arp-grid" field (compact) and "mod_presets.json" (pretty).
void serialize_arp_grid(const std::vector<ArpStep>& grid, std::string& out);
// Takes no depth because the list is the whole text.
void serialize_mod_presets_pretty(const std::vector<ModPreset>& presets, std::string& out);

// Readers take one whole JSON text; a refusal is the whole result.
Read<GPoint> deserialize_gpoint(std::string_view text);
Read<SeqDef> deserialize_seq_def(std::string_view text);
Read<LfoDef> deserialize_lfo_def(std::string_view text);
Read<ModRoute> deserialize_mod_route(std::string_view text);
Read<ModConfig> deserialize_mod_config(std::string_view text);
Read<ModPreset> deserialize_mod_preset(std::string_view text);
Read<ArpStep> deserialize_arp_step(std::string_view text);
// The list is read as one value, so one refused step refuses the whole grid.
Read<std::vector<ArpStep>> deserialize_arp_grid(std::string_view text);
Read<std::vector<ModPreset>> deserialize_mod_presets(std::string_view text);

// Index of the key among the record's keys in written order; any other key
// gives the skip marker, which is the record's key count (7 and 24).
std::size_t lfo_def_field(std::string_view key);
std::size_t mod_config_field(std::string_view key);
// Written as a plain number so that callers can use it in constant expressions. The source file
// checks it against the field list, and since valid indices run from 0 to 6 it can never be one of
// them.
inline constexpr std::size_t kLfoDefSkip = 7;
inline constexpr std::size_t kModConfigSkip = 24;

}  // namespace kavo::modulation
