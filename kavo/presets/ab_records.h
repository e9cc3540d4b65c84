// What the performance tools keep in the host project: the A/B compare state
// with its slot extras, the macros and the perform pads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "kavo/modulation/mod_config.h"
#include "kavo/modulation/mod_json.h"
#include "kavo/presets/value_list.h"
#include "records/record.h"

namespace kavo::presets {

// One control a macro moves: plain value "from" at 0 %, "to" at 100 %.
struct MacroTarget {
  std::string id;
  float from = 0.0f;
  float to = 0.0f;
};

struct MacroDef {
  std::string name;
  std::vector<MacroTarget> targets;
};

struct PadConfig {
  std::uint64_t effect = 0;  // 0..8 pad effects, 9.. rack kinds; see pad_effect_index
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  float mix = 1.0f;
  std::string name;
  std::uint8_t color = 0;  // 0..7; see pad_color_index
};

// The non-parameter part of one A/B slot: copies of persisted fields.
struct AbExtra {
  std::string preset_name;
  modulation::ModConfig mod_cfg = modulation::default_mod_config();
  std::vector<MacroDef> macros;
  std::vector<PadConfig> pad_cfg;
  std::vector<modulation::ArpStep> arp_grid;
  std::vector<std::uint8_t> chain_order;                           // SectionCode values in chain order
  std::vector<std::pair<std::string, std::string>> section_names;  // (section, section preset)
  SceneSlots scenes;
  SceneSlots harm_snaps;
  bool dbl_mirror = false;
  bool harm_mirror = false;
  std::uint8_t harm_anchor = 0;
  std::vector<std::pair<float, float>> morph_path;  // (x, y) in drawing order
  std::uint32_t place_off = 0;
};

struct AbState {
  std::uint64_t active = 0;  // 0 A, 1 B, 2 blend A↔B, 3 blend B↔A; see ab_active_index
  ValueList a;
  ValueList b;
  std::optional<AbExtra> xa;
  std::optional<AbExtra> xb;
  float share = 0.0f;  // the leading slot's weight in a blend
};

inline constexpr std::size_t kMacroCount = 8;
inline constexpr std::size_t kPadCount = 8;

// The nine pad effects, numbered as a pad's "effect" 0..8.
struct PadEffectDef {
  std::string_view name;
  std::string_view desc;
  std::array<std::string_view, 3> knobs;  // empty: the effect has no such knob
  std::array<float, 3> defaults;          // knob positions a, b, c
};
extern const std::array<PadEffectDef, 9> pad_effect_table;

// One pad per index n in [begin, end): effect min(n, 8) with that effect's
// knob defaults, mix 1, no name, colour n mod 4. 0..8 gives the pad board of
// a new project.
std::vector<PadConfig> default_pads(std::size_t begin = 0, std::size_t end = kPadCount);

std::vector<MacroDef> default_macros();
// Appends the defaults missing after the list's end; never replaces an entry.
void top_up_macros(std::vector<MacroDef>& macros);
// The first `count` macros of both lists, floats by IEEE equality.
bool macro_defs_equal(const std::vector<MacroDef>& a, const std::vector<MacroDef>& b, std::size_t count);

// Readers accept any unsigned number in these fields; whatever indexes a table
// with one goes through these first.
inline constexpr std::uint64_t kLastPadEffect = 40;  // rack kind 32
inline constexpr std::uint64_t kFirstRackPadEffect = 9;
// The effect as the pad editor shows it: above 40 reads as 40.
std::size_t pad_effect_index(std::uint64_t effect);
// The rack kind (1..32) a pad effect of 9 or more stands for; 0 for the pad effects.
std::uint8_t pad_rack_kind(std::uint64_t effect);
// 0..7; any other number falls back to swatch 0.
std::uint8_t pad_color_index(std::uint8_t color);
// 0..3; any other number falls back to slot A.
std::uint8_t ab_active_index(std::uint64_t active);

void serialize_ab_state(const AbState& s, std::string& out);
void serialize_ab_extra(const AbExtra& x, std::string& out);
void serialize_macro_def(const MacroDef& m, std::string& out);
void serialize_pad_config(const PadConfig& p, std::string& out);
void serialize_pad_config_pretty(const PadConfig& p, std::string& out, int depth = 0);
// The lists saved under "macros" and "pad-cfg".
void serialize_macros(const std::vector<MacroDef>& macros, std::string& out);
void serialize_pad_cfg(const std::vector<PadConfig>& pads, std::string& out);

ct::records::Result<AbState> deserialize_ab_state(std::string_view text);
ct::records::Result<AbExtra> deserialize_ab_extra(std::string_view text);
ct::records::Result<MacroDef> deserialize_macro_def(std::string_view text);
ct::records::Result<PadConfig> deserialize_pad_config(std::string_view text);
ct::records::Result<std::vector<MacroDef>> deserialize_macros(std::string_view text);
ct::records::Result<std::vector<PadConfig>> deserialize_pad_cfg(std::string_view text);

}  // namespace kavo::presets

namespace ct::records {

template <>
struct RecordTraits<kavo::presets::MacroTarget> {
  using R = kavo::presets::MacroTarget;
  static constexpr std::string_view name = "MacroTarget";
  static constexpr Form form = Form::tuple;
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("id", &R::id), required("from", &R::from), required("to", &R::to)};
};

template <>
struct RecordTraits<kavo::presets::MacroDef> {
  using R = kavo::presets::MacroDef;
  static constexpr std::string_view name = "MacroDef";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("name", &R::name), required("targets", &R::targets)};
};

template <>
struct RecordTraits<kavo::presets::PadConfig> {
  using R = kavo::presets::PadConfig;
  static constexpr std::string_view name = "PadConfig";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{
      required("effect", &R::effect), required("a", &R::a),        required("b", &R::b),         required("c", &R::c),
      required("mix", &R::mix),       defaulted("name", &R::name), defaulted("color", &R::color)};
};

template <>
struct RecordTraits<kavo::presets::AbExtra> {
  using R = kavo::presets::AbExtra;
  static constexpr std::string_view name = "AbExtra";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{
      defaulted("preset_name", &R::preset_name),
      defaulted("mod_cfg", &R::mod_cfg),
      defaulted("macros", &R::macros),
      defaulted("pad_cfg", &R::pad_cfg),
      defaulted("arp_grid", &R::arp_grid),
      defaulted("chain_order", &R::chain_order),
      defaulted("section_names", &R::section_names),
      defaulted("scenes", &R::scenes),
      defaulted("harm_snaps", &R::harm_snaps),
      defaulted("dbl_mirror", &R::dbl_mirror),
      defaulted("harm_mirror", &R::harm_mirror),
      defaulted("harm_anchor", &R::harm_anchor),
      defaulted("morph_path", &R::morph_path),
      defaulted("place_off", &R::place_off),
  };
};

template <>
struct RecordTraits<kavo::presets::AbState> {
  using R = kavo::presets::AbState;
  static constexpr std::string_view name = "AbState";
  static R make() { return {}; }
  static constexpr auto fields =
      std::tuple{required("active", &R::active), required("a", &R::a),    required("b", &R::b),
                 defaulted("xa", &R::xa),        defaulted("xb", &R::xb), defaulted("share", &R::share)};
};

}  // namespace ct::records
