// What a factory preset gives for any parameter key. A preset lists only some of the
// parameters it stands for; the rest come, in this order, from values derived from its other
// keys (room placement of the harmony and doubler voices, reverb layers B and C, two rack
// knobs), from older keys translated into current ones, and from the finishing list of its
// category or style group. A key none of them covers gives no value, never zero: the caller
// decides whether the parameter keeps its value or returns to its default.
//
// Also the values of the scenes a preset brings (Hook, Bridge, Ad-Lib).
//
// Pure functions over constant data, callable from any thread. Keys are compared byte for
// byte; a key repeated in a preset's list counts at its first place.
#pragma once

#include "kavo/presets/factory.h"
#include "kavo/presets/value_list.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace kavo::presets {

// Stored "dlydiv" values index the older 17-step division list; entry k is the index of
// the same division in the current list.
inline constexpr std::array<std::uint8_t, 17> kOldDlydivToNew = {0,  8,  10, 11, 12, 13, 14, 15, 17,
                                                                 16, 18, 7,  9,  19, 4,  2,  1};
// A stored old index to the current one: truncated toward zero, negatives and NaN as 0,
// capped at the last entry.
float old_dlydiv_to_new(float stored);

// Voices a preset leaves unset are placed as a fresh instance places them.
inline constexpr std::array<float, 7> kDefaultHarmonyPans = {-60.0f, 60.0f, -30.0f, 30.0f, -90.0f, 90.0f, 0.0f};
inline constexpr std::array<float, 7> kDefaultHarmonyIntervals = {2.0f, 4.0f, -3.0f, 7.0f, -7.0f, 6.0f, 9.0f};
struct DoublerVoiceDefault {
  float pan;  // -1..1
  float delay_ms;
};
inline constexpr std::array<DoublerVoiceDefault, 4> kDefaultDoublerVoices = {
    {{-0.8f, 12.0f}, {0.8f, 19.0f}, {-0.4f, 27.0f}, {0.4f, 34.0f}}};

// The value of the first pair whose key is `key`.
std::optional<float> first_value(std::span<const PresetValue> values, std::string_view key);

// What `preset` gives for `key`. Allocates nothing.
std::optional<float> factory_preset_value(const FactoryPreset& preset, std::string_view key);
// The same with the preset's finishing list (`style_defaults`) already looked up, for
// callers that ask one preset for many keys.
std::optional<float> factory_preset_value(const FactoryPreset& preset, std::string_view key,
                                          std::optional<std::span<const PresetValue>> finishing);
// The values worked out from the preset's other keys only. Allocates nothing.
std::optional<float> derived_preset_value(const FactoryPreset& preset, std::string_view key);

// Pan in percent of harmony voice `voice` (1..7) as `values` set it: its "hpan_<voice>",
// else the voice's default pan. Callers pass 1..7 only; any other number gives 0.
float harmony_voice_pan(std::span<const PresetValue> values, int voice);

// The current plain value of a parameter, by key.
using ValueGetter = std::function<float(std::string_view key)>;
// A source of vocal-style recipes: the list of a style's variant, or none when it has no
// recipe of that name.
using StyleRecipeSource =
    std::function<std::optional<ValueList>(std::string_view name, unsigned variant, const ValueGetter& getter)>;
// Knows no recipe: every name takes the generic variants.
std::optional<ValueList> no_style_recipe(std::string_view name, unsigned variant, const ValueGetter& getter);

// The (key, plain value) pairs of scene variant `variant` of a preset or style name:
// 1 Hook, 2 Bridge, 3 Ad-Lib, computed from the getter's current values; variant 0 (Verse,
// the preset itself) and any other number give an empty list. A recipe from `recipes`
// wins over the generic variants and is returned unchanged.
ValueList scene_variant_values(std::string_view name, unsigned variant, const ValueGetter& getter,
                               const StyleRecipeSource& recipes = no_style_recipe);

}  // namespace kavo::presets
