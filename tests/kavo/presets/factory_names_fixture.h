// The 690 factory preset names and categories in table order, as the product's list of
// presets gives them: the rows it names one by one, and the Lead/Hook and genre-block rows
// built from their genres and variants. Kept apart from the shipped table so that the
// table is checked against an independent transcription.
#pragma once

#include <string>
#include <vector>

namespace kavo_test {

struct NamedRow {
  std::string name;
  std::string category;
  bool operator==(const NamedRow&) const = default;
};

std::vector<NamedRow> part_factory_rows();

}  // namespace kavo_test
