#include "veld/dsp/headphone_table.h"

#include <fmt/format.h>

#include "veld/dsp/headphone_table_data.h"

namespace veld {

const HeadphoneModel* headphone_row(std::int64_t value) {
    if (value < 1 || value > kHeadphoneCount) return nullptr;
    return &headphone_table[static_cast<std::size_t>(value - 1)];
}

std::string headphone_label(std::int32_t value) {
    if (value < 1) return "none";
    if (const HeadphoneModel* row = headphone_row(value)) return fmt::format("{} {}", row->brand, row->model);
    return fmt::format("slot {} (empty)", value);
}

}  // namespace veld
