/*
 * Turns a style name and variant number into a list of parameter values. The variant's blocks run
 * in order, and the output list doubles as working state. An add or multiply takes its base from
 * there first, and from the caller's reader only when the key is absent.
 */
#include "kavo/analysis/recipes/style_recipe.h"

#include <algorithm>
#include <string>

namespace kavo::recipes {
namespace {

float apply(const RecipeOp& op, float base) {
  switch (op.kind) {
    case RecipeOpKind::Add:
      return base + op.value;
    case RecipeOpKind::Multiply:
      return base * op.value;
    case RecipeOpKind::Set:
      break;
  }
  return op.value;
}

}  // namespace

std::optional<presets::ValueList> style_recipe(std::string_view name, unsigned variant,
                                               const presets::ValueGetter& reader) {
  const auto table = style_recipe_table();
  const auto row = std::find_if(table.begin(), table.end(), [&](const RecipeRow& r) { return r.name == name; });
  if (row == table.end()) return std::nullopt;
  presets::ValueList out;
  if (variant < 1 || variant > 3) return out;
  for (const RecipeBlock block : row->variant(variant).blocks()) {
    for (const RecipeOp& op : block) {
      const auto known =
          std::find_if(out.begin(), out.end(), [&](const presets::ParamValue& v) { return v.id == op.key; });
      float value = op.value;
      if (op.kind != RecipeOpKind::Set) {
        // A reader the caller left empty knows no values: the base is 0.
        const float base = known != out.end() ? known->value : reader ? reader(op.key) : 0.0f;
        value = apply(op, base);
      }
      // With a reader value of 2, Add 1 and then Multiply 3 leave one entry of 9, moved to the
      // end.
      if (known != out.end()) out.erase(known);
      out.push_back({std::string(op.key), value});
    }
  }
  return out;
}

}  // namespace kavo::recipes
