/*
 * Supplies the built-in pad effects and macros, completes and compares macro lists, and turns the
 * A/B, macro and pad records into text and back. The writers and readers hold no format of their
 * own: they pass the record to ct::records, which works from the RecordTraits specialisations in
 * the header. Numbers that come out of a reader are not yet fit to index a table, so the small
 * index functions fold them into range first.
 */
#include "kavo/presets/ab_records.h"

#include <algorithm>

namespace kavo::presets {

namespace rec = ct::records;

namespace {

// Positions in the 19-step pad division list ("1/64T" at 0 .. "1 Bar" at 1)
// of the divisions THROW and STUTTER start at.
constexpr float kQuarterPosition = 13.0f / 18.0f;   // "1/4"
// A step is stored as its index divided by 18, the last index of a 19-step list, so step 7 becomes
// about 0.389.
constexpr float kSixteenthPosition = 7.0f / 18.0f;  // "1/16"

}  // namespace

// A pad stores its effect as a row number of this table, so moving a row would change what saved
// pads play. Knobs with an empty name have the default 0.
const std::array<PadEffectDef, 9> pad_effect_table = {{
    {"THROW", "echo throw · tail rings on", {"Time", "Feedback", "Level"}, {kQuarterPosition, 0.6f, 0.8f}},
    {"WASH", "huge reverb · tail rings on", {"Size", "Darkness", "Level"}, {0.92f, 0.35f, 0.9f}},
    {"STUTTER", "repeats the last beat slice", {"Length", "Decay", ""}, {kSixteenthPosition, 0.15f, 0.0f}},
    {"TAPE STOP", "slows down to a stop", {"Stop Time", "Start Time", ""}, {0.22f, 0.08f, 0.0f}},
    {"FILTER", "dark filter sweep", {"Depth", "Speed", "Resonance"}, {0.62f, 0.82f, 0.55f}},
    {"PHONE", "telephone sound", {"Band", "Width", "Grit"}, {0.62f, 0.35f, 0.5f}},
    {"OCT DOWN", "one octave down", {"Amount", "", ""}, {1.0f, 0.0f, 0.0f}},
    {"ROBOT", "metallic robot voice", {"Pitch", "Amount", ""}, {0.45f, 0.85f, 0.0f}},
    {"OCT UP", "one octave up (chipmunk)", {"Amount", "", ""}, {1.0f, 0.0f, 0.0f}},
}};

std::vector<PadConfig> default_pads(std::size_t begin, std::size_t end) {
  std::vector<PadConfig> pads;
  for (std::size_t n = begin; n < end; ++n) {
    // Indexes past the table stay on its last row: n = 10 gives effect 8, while the colour still
    // follows n and becomes 10 mod 4 = 2.
    const std::size_t effect = std::min<std::size_t>(n, pad_effect_table.size() - 1);
    const auto& d = pad_effect_table[effect].defaults;
    // Filled by position, so this depends on the member order of PadConfig. Pad 5 becomes PHONE
    // with 0.62, 0.35, 0.5, mix 1 and colour 1.
    pads.push_back({effect, d[0], d[1], d[2], 1.0f, "", static_cast<std::uint8_t>(n % 4)});
  }
  return pads;
}

// The order matters because top_up_macros picks entries by index. A target may run downwards, as
// "thr" does from -16 to -30, and one control may belong to several macros, as "exc" does in GRIT
// and AIR.
std::vector<MacroDef> default_macros() {
  return {
      {"SPACE", {{"rev", 8, 45}, {"rsize", 40, 85}, {"dly", 0, 30}, {"dbl", 0, 55}}},
      {"GRIT", {{"drive", 0, 70}, {"dist", 0, 40}, {"distdrv", 30, 80}, {"exc", 0, 30}}},
      {"AIR", {{"air", 0, 7}, {"pres", 0, 2.5f}, {"msair", 0, 5}, {"exc", 0, 20}}},
      {"TIGHT", {{"speed", 50, 100}, {"thr", -16, -30}, {"ratio", 2.5f, 8}, {"breath", 0, 50}}},
      {"WIDTH", {{"spread", 0, 45}, {"wmid", 100, 180}, {"whigh", 100, 200}}},
      {"ECHO", {{"dly", 0, 35}, {"dlyfb", 20, 55}}},
      {"MOTION", {{"cho", 0, 35}, {"apd", 0, 40}, {"ens", 0, 25}}},
      {"LO-FI", {{"lofi", 0, 45}, {"tilt", 0, -3}}},
  };
}

void top_up_macros(std::vector<MacroDef>& macros) {
  if (macros.size() >= kMacroCount) return;
  // The current size is the index of the next default, so a list of five gains ECHO, MOTION and
  // LO-FI.
  auto defaults = default_macros();
  while (macros.size() < defaults.size()) macros.push_back(std::move(defaults[macros.size()]));
}

bool macro_defs_equal(const std::vector<MacroDef>& a, const std::vector<MacroDef>& b, std::size_t count) {
  // A list shorter than count makes the result false even when both lists are identical; a count
  // of 0 gives true.
  if (a.size() < count || b.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const MacroDef& x = a[i];
    const MacroDef& y = b[i];
    // Equal target counts are settled here, which keeps index t valid in both lists below.
    if (x.name != y.name || x.targets.size() != y.targets.size()) return false;
    for (std::size_t t = 0; t < x.targets.size(); ++t) {
      const MacroTarget& p = x.targets[t];
      const MacroTarget& q = y.targets[t];
      // Targets are compared in order, so the same targets in another order count as different. A
      // NaN differs even from itself, while 0 and -0 match.
      if (p.id != q.id || !(p.from == q.from) || !(p.to == q.to)) return false;
    }
  }
  return true;
}

std::size_t pad_effect_index(std::uint64_t effect) {
  // The limit is applied before the cast; where size_t has 32 bits, casting first would turn 2^32
  // + 3 into effect 3.
  return static_cast<std::size_t>(std::min(effect, kLastPadEffect));
}

std::uint8_t pad_rack_kind(std::uint64_t effect) {
  if (effect < kFirstRackPadEffect) return 0;
  // Subtracting 8 maps effect 9 to kind 1 and 40 to kind 32; 1000 is first limited to 40. The
  // early return above keeps the subtraction from wrapping below zero.
  return static_cast<std::uint8_t>(pad_effect_index(effect) - (kFirstRackPadEffect - 1));
}

std::uint8_t pad_color_index(std::uint8_t color) { return color <= 7 ? color : 0; }

// The test covers all 64 bits before narrowing: 257 gives 0, where a bare cast would give 1.
std::uint8_t ab_active_index(std::uint64_t active) { return active <= 3 ? static_cast<std::uint8_t>(active) : 0; }

void serialize_ab_state(const AbState& s, std::string& out) { rec::write_compact(s, out); }
void serialize_ab_extra(const AbExtra& x, std::string& out) { rec::write_compact(x, out); }
void serialize_macro_def(const MacroDef& m, std::string& out) { rec::write_compact(m, out); }
void serialize_pad_config(const PadConfig& p, std::string& out) { rec::write_compact(p, out); }
void serialize_pad_config_pretty(const PadConfig& p, std::string& out, int depth) { rec::write_pretty(p, out, depth); }
void serialize_macros(const std::vector<MacroDef>& macros, std::string& out) { rec::write_compact(macros, out); }
void serialize_pad_cfg(const std::vector<PadConfig>& pads, std::string& out) { rec::write_compact(pads, out); }

rec::Result<AbState> deserialize_ab_state(std::string_view text) { return rec::read_json<AbState>(text); }
rec::Result<AbExtra> deserialize_ab_extra(std::string_view text) { return rec::read_json<AbExtra>(text); }
rec::Result<MacroDef> deserialize_macro_def(std::string_view text) { return rec::read_json<MacroDef>(text); }
rec::Result<PadConfig> deserialize_pad_config(std::string_view text) { return rec::read_json<PadConfig>(text); }
// Returns the list at the length it was stored; filling it up to eight is left to top_up_macros.
rec::Result<std::vector<MacroDef>> deserialize_macros(std::string_view text) {
  return rec::read_json<std::vector<MacroDef>>(text);
}
rec::Result<std::vector<PadConfig>> deserialize_pad_cfg(std::string_view text) {
  return rec::read_json<std::vector<PadConfig>>(text);
}

}  // namespace kavo::presets
