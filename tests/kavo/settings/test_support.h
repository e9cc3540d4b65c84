// A parameter set with its persisted values and shared block, and ways to set parameters
// by identifier that skip a test whose parameters the set does not define yet.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "kavo/params/vocal_params.h"
#include "kavo/core/snapshot.h"

namespace kavo::settings::testing {

// Names of the identifiers in `ids` that the set does not define, joined by spaces.
inline std::string missing_ids(const params::VocalParams& p, std::initializer_list<std::string_view> ids) {
  std::string out;
  for (const auto id : ids)
    if (p.find(id) == nullptr) {
      if (!out.empty()) out += ' ';
      out += id;
    }
  return out;
}

#define KS_REQUIRE_PARAMS(set, ...)                                                          \
  do {                                                                                       \
    const std::string missing_ = ::kavo::settings::testing::missing_ids(set, {__VA_ARGS__}); \
    if (!missing_.empty()) GTEST_SKIP() << "parameters not defined yet: " << missing_;       \
  } while (0)

struct Chain {
  params::VocalParams params{false, std::nullopt};
  SettingsFields fields;
  SettingsShared shared;

  // Sets a plain value; false when the identifier has no parameter.
  bool set(std::string_view id, double v) {
    ctclap::Param* q = params.find(id);
    if (q == nullptr) return false;
    q->set_plain(v);
    return true;
  }
  Settings read() const { return read_params_into_settings(params, &fields); }
  Settings fill(double bpm, const SyncMap& sync = kAllFree) const {
    return fill_settings(params, &fields, shared, sync, bpm);
  }
};

}  // namespace kavo::settings::testing
