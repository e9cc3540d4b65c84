#include "clap/param_map.h"

#include <unordered_map>

namespace ctclap {

std::vector<IdCollision> find_id_collisions(const ParamMap& map) {
  std::vector<IdCollision> out;
  std::unordered_map<clap_id, std::size_t> seen;
  for (std::size_t i = 0; i < map.size(); ++i) {
    const auto& e = map[i];
    if (e.id.empty() || e.param == nullptr) {
      out.push_back({e.id, {}, param_clap_id(e.id)});
      continue;
    }
    const clap_id id = param_clap_id(e.id);
    auto [it, inserted] = seen.emplace(id, i);
    if (!inserted) out.push_back({map[it->second].id, e.id, id});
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
