// What a PERFORM pad can be: the names, knob labels and defaults of every effect code, the
// pad colours, the nine classic kits, the 110 factory kits in ten categories and the eleven
// motion presets of the morph dot. Plain data and small builders, free of the GUI toolkit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/theme.h"
#include "kavo/presets/ab_records.h"

namespace kavo::editor::perform {

using presets::PadConfig;

// The rack kind (1..32) an effect code of 9 or more plays; 0 for the nine pad effects. The
// engine reads the codes through the same rule, so what a pad is called is what it plays.
std::uint8_t pad_rack_kind(std::uint64_t effect);
// The pad effect's name (codes 0..8) or the rack kind's.
std::string_view pad_effect_name(std::uint64_t effect);
// Knob labels a, b, c; "-" or empty for a knob the effect does not have.
std::array<std::string_view, 3> pad_knob_labels(std::uint64_t effect);
bool knob_shown(std::string_view label);
// Knob defaults a, b, c: the pad effect table's (THROW and STUTTER start on "1/4" and "1/16"),
// 0.5 for a rack kind.
std::array<float, 3> pad_effect_defaults(std::uint64_t effect);

// The pad colour of a colour index, taken modulo 8.
Colour pad_colour(std::uint8_t color);

// ---- classic kits ----

struct PadSet {
  std::string name;
  std::vector<PadConfig> pads;
};
// Every field equal, floats compared exactly.
bool pads_equal(const PadConfig& x, const PadConfig& y);
bool boards_equal(const std::vector<PadConfig>& x, const std::vector<PadConfig>& y);
bool operator==(const PadSet& x, const PadSet& y);

// One pad of a classic kit as written in its table.
struct KitEntry {
  bool custom_a = false;
  float a = 0.0f;
  std::string_view name;
  std::uint64_t effect = 0;
  std::uint8_t color = 0;
};
// One pad per row: the row's own a when it has one, else the effect's defaults; mix 1.
std::vector<PadConfig> build_pad_kit(std::span<const KitEntry> rows);
// "Classic" (the default board) and the eight others, built anew on every call.
std::vector<PadSet> classic_pad_kits();

// ---- factory kits ----

inline constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();
struct KitPad {
  std::string_view name;
  std::uint8_t effect = 0xFF;  // a pad left out of a kit's list reads as no effect at all
  float a = kUnset, b = kUnset, c = kUnset;
};
struct FactoryKit {
  std::string_view name;
  std::uint8_t category = 0;
  std::array<KitPad, 8> pads{};
};
inline constexpr std::size_t kFactoryKitCount = 110;
inline constexpr std::array<std::string_view, 10> kFactoryCategories{
    "Ad-Libs",           "Transitions", "Glitch & Stutter", "Lo-Fi & Radio",  "Space & Ambient", "Monster & Character",
    "Rhythm & Movement", "Genre Kits",  "Live Performance", "Texture & Color"};
const std::array<FactoryKit, kFactoryKitCount>& factory_kits();
// A factory pad with colour `color`: unset knobs take the effect's defaults, mix 1.
PadConfig kit_pad_config(const KitPad& p, std::uint8_t color);
std::vector<PadConfig> factory_kit_pads(const FactoryKit& k);

// ---- motion presets ----

struct MotionPreset {
  std::string_view name;
  std::int32_t shape;     // "mphmot"
  std::int32_t division;  // "mphdiv"
  float size;             // "mphsize", percent
  float x, y;
};
inline constexpr std::array<MotionPreset, 11> kMotionPresets{{
    {"NONE (no motion)", 0, 2, 0.0f, 0.5f, 0.5f},
    {"Slow Orbit", 1, 1, 35.0f, 0.5f, 0.5f},
    {"Wide Orbit", 1, 0, 80.0f, 0.5f, 0.5f},
    {"Quick Wobble", 1, 7, 20.0f, 0.5f, 0.5f},
    {"Figure-8 Dance", 2, 2, 55.0f, 0.5f, 0.5f},
    {"Verse - Hook Swell", 3, 1, 100.0f, 0.5f, 0.0f},
    {"Hook - Ad-Lib Lift", 4, 1, 100.0f, 1.0f, 0.5f},
    {"Bar Bounce", 3, 2, 60.0f, 0.5f, 0.5f},
    {"Breathing Drift", 5, 2, 40.0f, 0.5f, 0.5f},
    {"Chaos Drift", 5, 7, 90.0f, 0.5f, 0.5f},
    {"Stop Motion", 0, 2, 30.0f, 0.5f, 0.5f},
}};
// The list's row order: NONE, then the others by their names in lower case.
std::array<std::size_t, 11> motion_preset_rows();

}  // namespace kavo::editor::perform
