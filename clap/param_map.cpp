#include "clap/param_map.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ctclap {

std::vector<IdCollision> find_id_collisions(const ParamMap& map) {
  // Every instance checks its whole table at start: sorted pairs need one allocation where a
  // hash table needs one per row.
  std::vector<std::pair<clap_id, std::size_t>> ids;
  ids.reserve(map.size());
  for (std::size_t i = 0; i < map.size(); ++i)
    if (!map[i].id.empty() && map[i].param != nullptr) ids.emplace_back(param_clap_id(map[i].id), i);
  std::sort(ids.begin(), ids.end());
  // (row, the first row with its id) for every row after the first of its id.
  std::vector<std::pair<std::size_t, std::size_t>> later;
  for (std::size_t k = 1, first = 0; k < ids.size(); ++k) {
    if (ids[k].first != ids[first].first) {
      first = k;
      continue;
    }
    later.emplace_back(ids[k].second, ids[first].second);
  }
  std::sort(later.begin(), later.end());
  // Reported in row order, each as the row is met.
  std::vector<IdCollision> out;
  auto next = later.begin();
  for (std::size_t i = 0; i < map.size(); ++i) {
    const auto& e = map[i];
    if (e.id.empty() || e.param == nullptr) {
      out.push_back({e.id, {}, param_clap_id(e.id)});
    } else if (next != later.end() && next->first == i) {
      out.push_back({map[next->second].id, e.id, param_clap_id(e.id)});
      ++next;
    }
  }
  return out;
}

ParamTable::ParamTable(ParamMap map) : rows_(std::move(map)) {
  // Rows without an object cannot be shown to the host.
  std::erase_if(rows_, [](const ParamEntry& e) { return e.param == nullptr; });
  ids_.reserve(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const clap_id id = param_clap_id(rows_[i].id);
    ids_.push_back(id);
    by_id_.emplace(id, i);  // a colliding later row stays reachable by position only
    by_ptr_.emplace(rows_[i].param, i);
  }
}

long ParamTable::index_of(clap_id id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? -1 : static_cast<long>(it->second);
}

long ParamTable::index_of(std::string_view identifier) const {
  const long i = index_of(param_clap_id(identifier));
  if (i < 0 || rows_[static_cast<std::size_t>(i)].id != identifier) return -1;
  return i;
}

long ParamTable::index_of(const Param* p) const {
  auto it = by_ptr_.find(p);
  return it == by_ptr_.end() ? -1 : static_cast<long>(it->second);
}

}  // namespace ctclap
