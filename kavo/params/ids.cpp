/*
 * Expands the compile-time slot order into the run-time table of the set's own parameters, and
 * pins key positions with static asserts so that a shifted identifier stops the build.
 */
#include "kavo/params/ids.h"

#include <vector>

#include <fmt/format.h>

namespace kavo::params {

static_assert(own_index("in") == 0);
static_assert(own_index("rkmix") == 158);
static_assert(own_index(Group::RackSlot, "rkk", 1) == 159);
// The rack array fills 159 to 218: six elements of ten rows.
static_assert(own_index("pncl") == 219);
static_assert(own_index("xhigh") == own_count - 1);
static_assert(own_index("no such id") == own_count);

namespace {

std::vector<OwnRow> make_own_rows() {
  std::vector<OwnRow> rows;
  rows.reserve(own_count);
  for (const auto& s : slots) {
    if (s.group == Group::None) {
      rows.push_back(OwnRow{std::string(s.id), std::string(), Group::None, {}, 0});
      continue;
    }
    const GroupDef* d = group_def(s.group);
    if (d == nullptr) continue;  // the section-copy rows belong to the copy sets
    // Element-major: every inner row of element 1, then of element 2, ...
    for (std::int32_t n = 1; n <= d->count; ++n)
      for (const auto& in : d->inner)
        rows.push_back(OwnRow{fmt::format("{}_{}", in.id, n), fmt::format("{} {}", d->word, n), s.group, in.id, n});
  }
  return rows;
}

}  // namespace

std::span<const OwnRow> own_rows() {
  // Built on the first call and kept for good, so returned spans stay valid.
  static const std::vector<OwnRow> rows = make_own_rows();
  return rows;
}

}  // namespace kavo::params
