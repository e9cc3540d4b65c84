// Parameter values as stored records hold them: a value list is an ordered
// list of (identifier, number) pairs, nothing sorted or merged; scene slots
// are a list whose entries are empty (null) or a value list. A value map holds
// one value per identifier, kept (and written) in ascending byte order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "records/record.h"

namespace kavo::presets {

struct ParamValue {
  std::string id;
  float value = 0.0f;
  bool operator==(const ParamValue&) const = default;
};

using ValueList = std::vector<ParamValue>;
using SceneSlots = std::vector<std::optional<ValueList>>;
using ValueMap = std::map<std::string, float>;

}  // namespace kavo::presets

template <>
struct ct::records::RecordTraits<kavo::presets::ParamValue> {
  using R = kavo::presets::ParamValue;
  static constexpr std::string_view name = "ParamValue";
  static constexpr Form form = Form::tuple;
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{required("id", &R::id), required("value", &R::value)};
};
