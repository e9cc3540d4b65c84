// The parameter-set interface the framework calls: a product's whole set of host
// parameters and persisted fields. A plug-in that returns its set from
// PluginBase::param_set() gets the map and the field hooks wired without further code.
#pragma once

#include "clap/param_map.h"

#include <map>
#include <string>

namespace ctclap {

class ParamSet {
 public:
  virtual ~ParamSet() = default;
  // The host rows in host order (a new list on each call; objects stay owned by the set).
  virtual ParamMap param_map() const = 0;
  // Persisted fields as key -> JSON text, ordered by key.
  virtual std::map<std::string, std::string> serialize_fields() const { return {}; }
  // Restores the fields the map holds with valid values; others keep their values.
  virtual void deserialize_fields(const std::map<std::string, std::string>& /*fields*/) {}
};

}  // namespace ctclap
