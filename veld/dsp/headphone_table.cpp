/*
 * Translates between the 1-based Headphones value, the table row and the label shown for it. Both
 * directions rely on row i - 1 belonging to value i, and a label is always brand, one blank and
 * model. Only labels of real rows can be read back into a value; "none" and the text for empty
 * slots give no result.
 */
#include "veld/dsp/headphone_table.h"

#include <fmt/format.h>

#include "veld/dsp/headphone_table_data.h"

namespace veld {

// The range is checked on the 64-bit value before it becomes an array index, so negative or huge
// values are caught as well. Value 1 gives element 0, 645 gives element 644, while 0 and 646 give
// nullptr.
const HeadphoneModel* headphone_row(std::int64_t value) {
  if (value < 1 || value > kHeadphoneCount) return nullptr;
  return &headphone_table[static_cast<std::size_t>(value - 1)];
}

std::string headphone_label(std::int32_t value) {
  // Handled before the lookup, because headphone_row answers nullptr both for 0 and for values
  // past the table. 0 reads "none", whereas 700 reads "slot 700 (empty)".
  if (value < 1) return "none";
  if (const HeadphoneModel* row = headphone_row(value)) return fmt::format("{} {}", row->brand, row->model);
  return fmt::format("slot {} (empty)", value);
}

std::optional<std::int32_t> headphone_value_of_label(std::string_view text) {
  // Goes through the rows in order and stops at the first match, so of two rows with the same
  // label the lower value would win.
  for (std::size_t i = 0; i < headphone_table.size(); ++i) {
    const HeadphoneModel& row = headphone_table[i];
    // The length test must come first: it guarantees that the character after the brand exists and
    // that brand and model cannot overlap in the text. A brand and a model of three characters
    // each need 3 + 1 + 3 = 7 characters. The comparison is exact, including upper and lower case.
    if (text.size() == row.brand.size() + 1 + row.model.size() && text.starts_with(row.brand) &&
        text[row.brand.size()] == ' ' && text.ends_with(row.model))
      return static_cast<std::int32_t>(i + 1);
  }
  return std::nullopt;
}

}  // namespace veld
