#include "tests/support/param_rules.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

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

// The two host values either side of the first place, going from `from` toward `to`, where
// the shown text changes: the last one that still shows the text at `from` and the first
// that does not. None when the text holds all the way.
std::optional<std::pair<double, double>> text_edge(const ctclap::Param& p, double from, double to) {
  const std::string shown = p.host_text(from);
  const double span = to - from;
  if (span == 0.0) return std::nullopt;
  double same = from, other = to;
  for (double d = span * 1e-6;; d *= 2.0) {
    const bool last = std::abs(d) >= std::abs(span);
    const double at = last ? to : from + d;
    if (p.host_text(at) != shown) {
      other = at;
      break;
    }
    if (last) return std::nullopt;
    same = at;
  }
  for (int i = 0; i < 80; ++i) {
    const double mid = same + (other - same) / 2.0;
    if (mid == same || mid == other) break;
    (p.host_text(mid) == shown ? same : other) = mid;
  }
  return std::pair{same, other};
}

// Continuous host values just either side of the rounding edges next to points along the
// travel and next to plain zero: where the shown precision turns a value into the next
// text, and where a value starts to round to zero.
std::vector<double> edge_points(const ctclap::Param& p) {
  if (p.host_stepped()) return {};
  const double lo = p.host_min(), hi = p.host_max();
  // Besides the probe points, 63 more along the travel, so that edges where the text
  // changes form ("1000 Hz" to "1.0k Hz") are met too.
  std::vector<double> from = probe_points(p);
  for (int k = 1; k < 64; ++k) from.push_back(lo + (hi - lo) * k / 64.0);
  const double a = p.host_to_plain(lo), b = p.host_to_plain(hi);
  if (std::min(a, b) < 0.0 && std::max(a, b) > 0.0) from.push_back(p.plain_to_host(0.0));
  std::vector<double> out;
  for (const double f : from) {
    for (const double to : {lo, hi}) {
      if (const auto edge = text_edge(p, f, to)) {
        out.push_back(edge->first);
        out.push_back(edge->second);
      }
    }
  }
  return out;
}

// A number that is all zeros with a minus sign before it ("-0", "-0.0", "-0.00k").
bool shows_negative_zero(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '-' || (i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])) != 0)) continue;
    std::size_t j = i + 1;
    bool digits = false, nonzero = false;
    for (; j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) != 0 || text[j] == '.'); ++j) {
      digits = digits || text[j] != '.';
      nonzero = nonzero || (text[j] != '.' && text[j] != '0');
    }
    if (digits && !nonzero) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> shown_texts_read_back(const ctclap::ParamMap& map) {
  std::vector<std::string> faults;
  for (const auto& e : map) {
    const ctclap::Param& p = *e.param;
    std::vector<double> hosts = probe_points(p);
    const std::vector<double> edges = edge_points(p);
    hosts.insert(hosts.end(), edges.begin(), edges.end());
    for (const double host : hosts) {
      const std::string text = p.host_text(host);
      const auto back = p.host_from_text(text);
      if (shows_negative_zero(text)) {
        faults.push_back(fmt::format("{}: \"{}\" (host value {}) shows a negative zero", e.id, text, host));
      } else if (!back) {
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
