// The vocal-style recipes: for each of the 191 Signature Styles, three scene variants made
// from the style's own sound by a short list of parameter changes. Variant 1 is the hook
// (wider, doubled, sometimes stacked), 2 the bridge (more room and echo), 3 the ad-libs
// (thinner, with throws). Variant 0 is the style itself.
//
// Rows refer to named blocks of operations that many rows share; a block is never copied.
// Pure functions over constant data, callable from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kavo/presets/preset_values.h"
#include "kavo/presets/value_list.h"

namespace kavo::recipes {

enum class RecipeOpKind : std::uint32_t { Set = 0, Add = 1, Multiply = 2 };

struct RecipeOp {
  RecipeOpKind kind = RecipeOpKind::Set;
  float value = 0.0f;
  std::string_view key;  // a parameter identifier; values in its own unit
};

using RecipeBlock = std::span<const RecipeOp>;

// One to three blocks, applied in order; unused places are empty.
struct RecipeVariant {
  RecipeBlock first;
  RecipeBlock second{};
  RecipeBlock third{};
  std::array<RecipeBlock, 3> blocks() const { return {first, second, third}; }
};

struct RecipeRow {
  std::string_view name;  // a Signature Styles preset name, compared exactly
  RecipeVariant hook;     // variant 1
  RecipeVariant bridge;   // variant 2
  RecipeVariant adlib;    // variant 3
  // Variant 1..3; any other number gives the hook.
  const RecipeVariant& variant(unsigned v) const { return v == 2 ? bridge : v == 3 ? adlib : hook; }
};

inline constexpr std::size_t kRecipeCount = 191;

// The 191 rows in their fixed order.
std::span<const RecipeRow> style_recipe_table();

// The changes of a style's variant, computed from the caller's base values: none for a
// name not in the table (exact bytes), an empty list for a variant outside 1..3. Each key
// appears once, at the place of its last operation. `reader` is asked only for a key an add
// or multiply meets before the variant has produced it. Nothing is clamped: the caller
// limits values to the parameters' ranges.
std::optional<presets::ValueList> style_recipe(std::string_view name, unsigned variant,
                                               const presets::ValueGetter& reader);

}  // namespace kavo::recipes
