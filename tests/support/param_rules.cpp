#include "tests/support/param_rules.h"

#include <cmath>

#include <fmt/format.h>

namespace ct_test {

namespace {

// Host values at the default, both ends and five evenly spaced between.
std::vector<double> probe_points(const ctclap::Param& p) {
  const double lo = p.host_min(), hi = p.host_max();
  std::vector<double> out{p.host_default(), lo, hi};
  for (int k = 1; k <= 5; ++k) {
    const double v = lo + (hi - lo) * k / 6.0;
    out.push_back(p.host_stepped() ? std::round(v) : v);
  }
  return out;
}

}  // namespace

std::vector<std::string> shown_texts_read_back(const ctclap::ParamMap& map) {
  std::vector<std::string> faults;
  for (const auto& e : map) {
    const ctclap::Param& p = *e.param;
    for (const double host : probe_points(p)) {
      const std::string text = p.host_text(host);
      const auto back = p.host_from_text(text);
      if (!back) {
        faults.push_back(fmt::format("{}: \"{}\" (host value {}) is refused", e.id, text, host));
      } else if (const std::string again = p.host_text(*back); again != text) {
        faults.push_back(
            fmt::format("{}: \"{}\" (host value {}) reads back as {}, shown \"{}\"", e.id, text, host, *back, again));
      }
    }
  }
  return faults;
}

std::vector<std::string> host_values_read_back(const ctclap::ParamMap& map) {
  constexpr int kPositions = 1000;
  std::vector<std::string> faults;
  for (const auto& e : map) {
    ctclap::Param& p = *e.param;
    const double lo = p.host_min(), hi = p.host_max();
    double worst = 0.0, worst_at = lo, worst_back = lo;
    for (int k = 0; k <= kPositions; ++k) {
      double written = lo + (hi - lo) * k / kPositions;
      if (p.host_stepped()) written = std::round(written);
      p.set_host_value(written);
      const double back = p.host_value();
      const double off = std::abs(back - written) / (hi > lo ? hi - lo : 1.0);
      if (!(off <= worst)) {
        worst = off;
        worst_at = written;
        worst_back = back;
      }
    }
    p.set_plain(p.default_plain());
    if (!(worst <= ctclap::kHostReadBackTolerance))
      faults.push_back(fmt::format("{} (\"{}\"): {} written reads back as {}", e.id, p.name(), worst_at, worst_back));
  }
  return faults;
}

}  // namespace ct_test
