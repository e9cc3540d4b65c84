// The ordered parameter map a product hands the framework, and the host ids derived from it.
//
// A product lists its parameters as ParamEntry rows in the order the host is to show them:
// identifier (stable key of automation and saved state), the parameter object, and a group
// path ("Rack Slot 3", "Section Copies/Copy 2 EQ") that the host sees as the module path.
// The rows do not own the objects; the product keeps them alive as long as the plug-in.
#pragma once

#include "clap/param.h"

#include <clap/id.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ctclap {

struct ParamEntry {
  std::string id;
  Param* param = nullptr;
  std::string group;
};
using ParamMap = std::vector<ParamEntry>;

// FNV-1a 32-bit of the identifier's UTF-8 bytes; CLAP_INVALID_ID becomes 0xFFFFFFFE.
constexpr clap_id param_clap_id(std::string_view identifier) {
  std::uint32_t h = 2166136261u;
  for (char c : identifier) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  return h == 0xFFFFFFFFu ? 0xFFFFFFFEu : h;
}

struct IdCollision {
  std::string first;   // identifier seen first
  std::string second;  // identifier with the same host id (or the same text)
  clap_id id = 0;
};

// Every pair of rows whose identifiers are equal or hash to the same host id, and rows
// with an empty identifier or no parameter (reported with second empty). Empty result:
// the map is usable. Products' tests call this on their full map.
std::vector<IdCollision> find_id_collisions(const ParamMap& map);

// The framework's index over a map: position <-> host id <-> identifier <-> object.
class ParamTable {
 public:
  ParamTable() = default;
  explicit ParamTable(ParamMap map);

  std::size_t size() const { return rows_.size(); }
  const ParamEntry& entry(std::size_t i) const { return rows_[i]; }
  Param& param(std::size_t i) const { return *rows_[i].param; }
  clap_id clap_id_at(std::size_t i) const { return ids_[i]; }
  const ParamMap& rows() const { return rows_; }

  // Position of a row, or -1. Lookups never allocate (safe on the audio thread).
  long index_of(clap_id id) const;
  long index_of(std::string_view identifier) const;
  long index_of(const Param* p) const;

 private:
  ParamMap rows_;
  std::vector<clap_id> ids_;
  std::unordered_map<clap_id, std::size_t> by_id_;
  std::unordered_map<const Param*, std::size_t> by_ptr_;
};

}  // namespace ctclap
