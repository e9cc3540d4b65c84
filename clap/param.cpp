/*
 * Implements float, integer and boolean parameters: their values, ranges, texts and smoothing. A
 * value arrives as a plain number, a position on 0..1, a number on the host's scale or text, and
 * is brought into range, and onto its step if it has one, before it is stored. A float with a
 * coarse step shows the host whole step counts instead of 0..1. Typed text is parsed first and, if
 * the result reads differently, looked up by formatting candidate values. Modulation is kept apart
 * from the value, as offsets on 0..1.
 */
#include "clap/param.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

namespace ctclap {

// ---------------------------------------------------------------- ranges

FloatRange FloatRange::linear(float mn, float mx) { return FloatRange{Shape::Linear, mn, mx, 1.0f, mn, false}; }

FloatRange FloatRange::skewed(float mn, float mx, float f) { return FloatRange{Shape::Skewed, mn, mx, f, mn, false}; }

// Here c is the plain value that sits at position 0.5, and f bends the travel on both sides of it.
FloatRange FloatRange::symmetric(float mn, float mx, float c, float f) {
  return FloatRange{Shape::Symmetric, mn, mx, f, c, false};
}

FloatRange FloatRange::reverse() const {
  FloatRange r = *this;
  // Flips the flag instead of setting it, so reversing twice gives the original range.
  r.reversed = !reversed;
  return r;
}

float FloatRange::clamp(float v) const {
  // std::clamp would let NaN through, and it needs ordered bounds, which a range given with min
  // above max lacks.
  if (std::isnan(v)) return min;
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

float FloatRange::normalize(float v) const {
  const float span = max - min;
  // Written as a negation of the comparison; an empty range ends here, before the division by its
  // span.
  if (!(span != 0.0f)) return 0.0f;
  const float t = std::clamp((clamp(v) - min) / span, 0.0f, 1.0f);
  float n = t;
  switch (shape) {
    case Shape::Linear:
      break;
    case Shape::Skewed:
      // A factor below 1 gives the low end more travel: with 0.5, a value a quarter of the way up
      // sits at position 0.5.
      n = std::pow(t, factor);
      break;
    case Shape::Symmetric: {
      // Each side of the centre gets half the travel. For -10..30 with centre 0 and factor 1, tc
      // is 0.25; the value 10 has t = 0.5 and lands at 0.5 + 0.5 * 0.25 / 0.75, about 0.67.
      const float tc = std::clamp((center - min) / span, 0.0f, 1.0f);
      if (t > tc) {
        n = tc >= 1.0f ? 1.0f : 0.5f + 0.5f * std::pow((t - tc) / (1.0f - tc), factor);
      } else {
        // A centre at the minimum leaves no lower side to divide by, so the minimum itself sits at
        // 0.5.
        n = tc <= 0.0f ? 0.5f : 0.5f * (1.0f - std::pow((tc - t) / tc, factor));
      }
      break;
    }
  }
  n = std::clamp(n, 0.0f, 1.0f);
  return reversed ? 1.0f - n : n;
}

float FloatRange::unnormalize(float n) const {
  if (std::isnan(n)) n = 0.0f;
  n = std::clamp(n, 0.0f, 1.0f);
  // normalize applies the reversal last, so it is undone first here, before the curve.
  if (reversed) n = 1.0f - n;
  const float span = max - min;
  float t = n;
  switch (shape) {
    case Shape::Linear:
      break;
    case Shape::Skewed:
      // Only a positive factor can be inverted; otherwise the position is used as it is.
      t = factor > 0.0f ? std::pow(n, 1.0f / factor) : n;
      break;
    case Shape::Symmetric: {
      const float tc = span != 0.0f ? std::clamp((center - min) / span, 0.0f, 1.0f) : 0.0f;
      const float inv = factor > 0.0f ? 1.0f / factor : 1.0f;
      // The same split as in normalize, run backwards: the distance from 0.5 is doubled, unbent,
      // and scaled to the side it belongs to.
      if (n > 0.5f) {
        t = tc + (1.0f - tc) * std::pow((n - 0.5f) * 2.0f, inv);
      } else {
        t = tc - tc * std::pow(1.0f - 2.0f * n, inv);
      }
      break;
    }
  }
  // Rounding in the last product and sum can step just past an end, which this clamp takes back.
  return clamp(min + std::clamp(t, 0.0f, 1.0f) * span);
}

// ---------------------------------------------------------------- text helpers

int decimals_for_step(float step) {
  // Rounding to six places removes float error before the comparisons: 0.01f is slightly below
  // 0.01 as a double and would otherwise ask for three decimals. A step of 0.25 gives one decimal.
  const double s = std::round(static_cast<double>(step) * 1e6) / 1e6;
  if (s >= 1.0) return 0;
  if (s >= 0.1) return 1;
  if (s >= 0.01) return 2;
  if (s >= 0.001) return 3;
  if (s >= 0.0001) return 4;
  if (s >= 0.00001) return 5;
  return 0;
}

std::string fixed_text(float v, int decimals) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v < 0 ? "-inf" : "inf");
  std::string s = fmt::format("{:.{}f}", v, std::max(0, decimals));
  // A value that rounds to zero shows plain zero, never "-0.0".
  if (s.front() == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string shortest_text(float v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v < 0 ? "-inf" : "inf");
  if (v == 0.0f) return "0";  // negative zero too
  std::string s = fmt::format("{}", v);
  // The formatter may pick exponent form for very small or large values, which the rest of this
  // function rewrites as plain digits.
  const auto e = s.find_first_of("eE");
  if (e == std::string::npos) return s;
  // Spell out the exponent form: mantissa digits moved by the exponent.
  std::string mant = s.substr(0, e);
  int exp = std::stoi(s.substr(e + 1));
  bool neg = false;
  if (!mant.empty() && mant.front() == '-') {
    neg = true;
    mant.erase(0, 1);
  }
  std::string digits;
  int point = 0;  // digits before the decimal point
  const auto dot = mant.find('.');
  if (dot == std::string::npos) {
    digits = mant;
    point = static_cast<int>(mant.size());
  } else {
    digits = mant.substr(0, dot) + mant.substr(dot + 1);
    point = static_cast<int>(dot);
  }
  // Moving the point does the conversion: 1.5e-05 has digits 15 and point 1, which becomes -4, so
  // four zeros go in and the text is 0.000015. For 2e+20 the point becomes 21 and 20 zeros follow
  // the 2.
  point += exp;
  std::string out;
  if (point <= 0) {
    out = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= static_cast<int>(digits.size())) {
    out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  }
  return neg ? "-" + out : out;
}

std::string_view trim(std::string_view s) {
  auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && ws(s.front())) s.remove_prefix(1);
  while (!s.empty() && ws(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<double> parse_decimal(std::string_view s) {
  std::size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    neg = s[i] == '-';
    ++i;
  }
  const std::size_t body = i;
  std::size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  // Digits on either side of the point count together, so ".5" and "5." pass while a lone "." does
  // not.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t ed = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++ed;
    if (ed == 0) return std::nullopt;
  }
  // Anything left over, such as a unit, refuses the whole text; callers strip the unit first.
  if (i != s.size()) return std::nullopt;
  // from_chars rejects a leading '+' and is independent of the C locale.
  std::string_view rest = s.substr(body);
  double v = 0.0;
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
  // Besides a failed or partial read this refuses numbers too large for a double.
  if (ec != std::errc{} || p != rest.data() + rest.size() || !std::isfinite(v)) return std::nullopt;
  return neg ? -v : v;
}

std::string_view strip_unit(std::string_view text, std::string_view unit) {
  text = trim(text);
  if (!unit.empty()) {
    // Takes off repeated units as well: with unit "dB", "5dBdB" becomes "5".
    while (text.size() >= unit.size() && text.substr(text.size() - unit.size()) == unit) {
      text.remove_suffix(unit.size());
    }
  }
  return trim(text);
}

// Collects unsigned decimals anywhere in the text, each with the sign just before it and the size
// of its last written place. "1/8T" yields 1 and 8.
std::vector<NumberInText> numbers_in_text(std::string_view text) {
  std::vector<NumberInText> out;
  auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  std::size_t i = 0;
  while (i < text.size()) {
    const bool starts = digit(i) || (text[i] == '.' && digit(i + 1));
    if (!starts) {
      ++i;
      continue;
    }
    double sign = 1.0;
    // Looks back one character, so "3-4" gives 3 and -4.
    if (i > 0 && (text[i - 1] == '-' || text[i - 1] == '+')) sign = text[i - 1] == '-' ? -1.0 : 1.0;
    const std::size_t begin = i;
    while (digit(i)) ++i;
    int frac = 0;
    if (i < text.size() && text[i] == '.' && digit(i + 1)) {
      ++i;
      while (digit(i)) ++i, ++frac;
    }
    double v = 0.0;
    const auto [p, ec] = std::from_chars(text.data() + begin, text.data() + i, v);
    if (ec == std::errc{} && p == text.data() + i && std::isfinite(v)) {
      // For "-1.25" there are two fraction digits, so the entry is -1.25 with a last place of
      // 0.01.
      out.push_back({sign * v, std::pow(10.0, -frac)});
    }
  }
  return out;
}

// ---------------------------------------------------------------- Param

Param::Param(ParamKind k, std::string name, std::uint32_t flags) : kind_(k), name_(std::move(name)), flags_(flags) {}

// Atomics cannot be moved, so their values are loaded one by one; no other thread may be using the
// source meanwhile.
Param::Param(Param&& o) noexcept
    : mod_(o.mod_.load()),
      host_mod_(o.host_mod_.load()),
      changes_(o.changes_),
      kind_(o.kind_),
      name_(std::move(o.name_)),
      flags_(o.flags_) {}

std::optional<double> Param::host_from_text(std::string_view text) const {
  auto p = plain_from_text(text);
  if (!p) return std::nullopt;
  const double host = plain_to_host(*p);
  // The host sets the value through its own view, and a skewed range may bring it back a
  // hair off (999.99994 for 1000), which can show another text ("1000 Hz" for "1.0k Hz").
  // The nearest host value either side that shows what the value shows is taken then.
  const std::string shown = plain_text(*p);
  // Step counts are whole numbers that come back exactly, so only the continuous view needs the
  // search.
  if (host_stepped() || host_text(host) == shown) return host;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float up = static_cast<float>(host), down = up;
  // Tries neighbouring floats outward, up before down at each distance, so the first match is the
  // nearest. After 16 each way the plain conversion is used.
  for (int i = 0; i < 16; ++i) {
    up = std::nextafter(up, kInf);
    if (up <= host_max() && host_text(up) == shown) return up;
    down = std::nextafter(down, -kInf);
    if (down >= host_min() && host_text(down) == shown) return down;
  }
  return host;
}

double Param::modulated_normalized() const {
  const double m = static_cast<double>(mod_.load(std::memory_order_relaxed)) +
                   static_cast<double>(host_mod_.load(std::memory_order_relaxed));
  // Both offsets are shares of the full travel and add up before the clamp: 0.9 with 0.3 in total
  // gives 1. A sum that is not finite counts as no modulation.
  const double n = normalized() + (std::isfinite(m) ? m : 0.0);
  return std::clamp(n, 0.0, 1.0);
}

// ---------------------------------------------------------------- FloatParam

FloatParam::FloatParam(std::string name, float default_value, FloatRange range, FloatOptions opts)
    : Param(ParamKind::Float, std::move(name), opts.flags),
      range_(range),
      default_(0.0f),
      opts_(std::move(opts)),
      value_(0.0f) {
  // The default is constrained like any other value, so a default off the step grid is snapped to
  // it. This needs the range and options, which are already initialised.
  default_ = constrain(default_value);
  value_.store(default_);
  sm_current_ = sm_target_ = default_;
  update_host_view();
}

FloatParam::FloatParam(FloatParam&& o) noexcept
    : Param(std::move(o)),
      range_(o.range_),
      default_(o.default_),
      opts_(std::move(o.opts_)),
      host_steps_(o.host_steps_),
      host_lo_(o.host_lo_),
      host_hi_(o.host_hi_),
      value_(o.value_.load()),
      jump_(true),
      sm_current_(o.sm_current_),
      sm_target_(o.sm_target_),
      sample_rate_(o.sample_rate_) {}

namespace {

// What decides a float parameter's host view: its range and its step, bit for bit.
struct HostViewKey {
  // Compared as bits because floats have no total order once NaN is possible, and a map key needs
  // one.
  std::uint8_t shape = 0;
  bool reversed = false;
  std::uint32_t min = 0, max = 0, factor = 0, center = 0, step = 0;
  auto operator<=>(const HostViewKey&) const = default;
};

// The bounds are step counts when stepped is true and the 0..1 travel otherwise.
struct HostView {
  bool stepped = false;
  double lo = 0.0, hi = 1.0;
};

// The copy sets repeat every parameter of the main set, and every instance repeats them
// all again: a grid is walked once per process.
std::mutex g_host_views_mutex;
// Callers must hold g_host_views_mutex while they touch the map.
std::map<HostViewKey, HostView>& host_views() {
  static std::map<HostViewKey, HostView> views;
  return views;
}

}  // namespace

// Chooses between a 0..1 view and a view in whole step counts. If snapping to the step moves a
// position by more than kHostReadBackTolerance, the host would read back something clearly
// different from what it set, so step counts are used.
void FloatParam::update_host_view() {
  host_steps_ = false;
  host_lo_ = 0.0;
  host_hi_ = 1.0;
  if (!opts_.step || !(*opts_.step > 0.0f) || !std::isfinite(*opts_.step)) return;
  const HostViewKey key{static_cast<std::uint8_t>(range_.shape),     range_.reversed,
                        std::bit_cast<std::uint32_t>(range_.min),    std::bit_cast<std::uint32_t>(range_.max),
                        std::bit_cast<std::uint32_t>(range_.factor), std::bit_cast<std::uint32_t>(range_.center),
                        std::bit_cast<std::uint32_t>(*opts_.step)};
  {
    // Held only for the lookup and again for the insert, not during the walk. Two threads may
    // therefore work out the same grid, but they get equal results and emplace keeps the first.
    std::lock_guard lock(g_host_views_mutex);
    if (auto it = host_views().find(key); it != host_views().end()) {
      host_steps_ = it->second.stepped;
      host_lo_ = it->second.lo;
      host_hi_ = it->second.hi;
      return;
    }
  }
  const double s = *opts_.step;
  // The ends as step numbers: a range of 20..100 with step 10 gives 2 and 10.
  const double klo = std::round(static_cast<double>(constrain(std::min(range_.min, range_.max))) / s);
  const double khi = std::round(static_cast<double>(constrain(std::max(range_.min, range_.max))) / s);
  HostView view;
  if (khi > klo) {
    // Worst distance on 0..1 between a position and where its value snaps back to: half a
    // step's travel, which a skewed range makes largest at one end. Grids too long to walk
    // are judged by their ends, where the skew puts the widest steps. One gap wider than
    // the tolerance decides: the rest need not be walked.
    constexpr double kLongGrid = 1e6;
    constexpr double kEndSteps = 1000;
    double worst = 0.0;
    // Walks the gaps k .. k + count - 1; each gap's upper point is the next one's lower.
    auto walk = [&](double k, double count) {
      float g0 = constrain(static_cast<float>(k * s));
      double n0 = range_.normalize(g0);
      for (double j = 0; j < count && !(worst > kHostReadBackTolerance); ++j) {
        const float g1 = constrain(static_cast<float>((k + j + 1.0) * s));
        // The midpoint is the position furthest from both grid values, so its distance to each
        // neighbour is the largest error within this gap.
        const float mid = 0.5f * (g0 + g1);
        const double nm = range_.normalize(mid), n1 = range_.normalize(g1);
        worst = std::max({worst, std::abs(nm - n0), std::abs(n1 - nm)});
        g0 = g1;
        n0 = n1;
      }
    };
    if (khi - klo <= kLongGrid) {
      walk(klo, khi - klo);
    } else {
      walk(klo, kEndSteps);
      walk(khi - kEndSteps, kEndSteps);
    }
    if (worst > kHostReadBackTolerance) view = {true, klo, khi};
  }
  {
    std::lock_guard lock(g_host_views_mutex);
    host_views().emplace(key, view);
  }
  host_steps_ = view.stepped;
  host_lo_ = view.lo;
  host_hi_ = view.hi;
}

float FloatParam::constrain(float v) const {
  // Also turns NaN into the range's minimum, so the rounding below works on a number.
  v = range_.clamp(v);
  if (opts_.step && *opts_.step > 0.0f) {
    const double s = *opts_.step;
    const double q = std::round(static_cast<double>(v) / s);  // halves away from zero
    // Clamped again because the nearest step may lie outside: with a maximum of 1.1 and step 0.3,
    // the value 1.1 rounds to step 4, which is 1.2, and comes back to 1.1.
    v = range_.clamp(static_cast<float>(q * s));
  }
  return v;
}

void FloatParam::set_value(float v) {
  // NaN is ignored here instead of reaching constrain, which would turn it into the minimum.
  if (std::isnan(v)) return;
  store_changed(value_, constrain(v));
}

void FloatParam::set_plain(double v) { set_value(static_cast<float>(v)); }

void FloatParam::set_normalized(double n) {
  if (std::isnan(n)) return;
  set_value(range_.unnormalize(static_cast<float>(n)));
}

// The offset m is in travel, not in plain units, and the result is kept within the range but not
// snapped to the step.
float FloatParam::modulated_by(float v, float m) const { return range_.unnormalize(range_.normalize(v) + m); }

void FloatParam::set_host_value(double v) {
  if (std::isnan(v)) return;
  set_value(static_cast<float>(host_to_plain(v)));
}

double FloatParam::host_to_plain(double host) const {
  if (host_steps_) {
    // A fractional count goes to the nearest step and NaN to the lowest one; the clamp keeps the
    // count within the bounds shown to the host.
    const double k = std::isnan(host) ? host_lo_ : std::clamp(std::round(host), host_lo_, host_hi_);
    return constrain(static_cast<float>(k * static_cast<double>(*opts_.step)));
  }
  if (std::isnan(host)) host = 0.0;
  return constrain(range_.unnormalize(static_cast<float>(host)));
}

double FloatParam::plain_to_host(double plain) const {
  const float v = constrain(static_cast<float>(plain));
  // The inverse of host_to_plain: with step 10, the plain value 34 is constrained to 30 and
  // reported as 3.
  if (host_steps_) return std::clamp(std::round(static_cast<double>(v) / *opts_.step), host_lo_, host_hi_);
  return range_.normalize(v);
}

std::string FloatParam::text_for(float v, bool with_unit) const {
  std::string s;
  if (opts_.to_text) {
    s = opts_.to_text(v);
  } else if (opts_.step && *opts_.step > 0.0f) {
    s = fixed_text(v, decimals_for_step(*opts_.step));
  } else {
    s = shortest_text(v);
  }
  if (with_unit) s += opts_.unit;
  return s;
}

std::string FloatParam::plain_text(double plain, bool with_unit) const {
  return text_for(static_cast<float>(plain), with_unit);
}

namespace {

// Whether `shown` (a text with its unit, and the same text without it) is `typed`.
bool is_shown(std::string_view typed, const std::string& with_unit, std::size_t unit_size) {
  // The typed text must match in full, either with the unit or with exactly the unit's length cut
  // from the end.
  if (typed == with_unit) return true;
  return unit_size > 0 && with_unit.size() >= unit_size &&
         typed == std::string_view(with_unit).substr(0, with_unit.size() - unit_size);
}

// Values a number written in a shown text may stand for: itself or negated (a side word
// such as "L" or "Down" carries the sign), in thousands ("1.2k"), as a fraction of one
// ("40%"); each also a little either side, as the text may show a value just under a
// threshold rounded up to it ("10.0" for 9.96 ms).
template <typename Try>
bool try_numbers_in(std::string_view text, Try&& attempt) {
  // Scales are the outer choice: every nudge of the number as written is tried before its
  // negation, and both before thousands or percent.
  static constexpr double kScales[] = {1.0, -1.0, 1000.0, -1000.0, 0.01, -0.01};
  // Half a place last: a value exactly on a rounding tie ("0.2" for 0.25, ties to even)
  // that sits on a threshold of its own text may show that text and nothing nearer.
  static constexpr double kNudges[] = {0.0, -0.25, 0.25, -0.45, 0.45, 0.5, -0.5};
  for (const auto& n : numbers_in_text(text))
    for (const double scale : kScales)
      for (const double nudge : kNudges)
        if (attempt(scale * (n.value + nudge * n.last_place))) return true;
  return false;
}

}  // namespace

// Works backwards from the display: it proposes values, formats each with text_for and accepts the
// first whose text equals the typed one. This covers custom to_text functions that have no
// matching parser.
std::optional<float> FloatParam::value_showing(std::string_view text) const {
  const std::string_view t = trim(text);
  if (t.empty()) return std::nullopt;
  std::optional<float> found;
  auto attempt = [&](double candidate) {
    if (!std::isfinite(candidate)) return false;
    // Out-of-range candidates fold onto an end, and so can match only if the text is what that end
    // shows.
    const float v = constrain(static_cast<float>(candidate));
    if (!is_shown(t, text_for(v, true), opts_.unit.size())) return false;
    found = v;
    return true;
  };
  // A number read from the text comes closest to what was typed; words stand for the
  // default, the ends or zero ("off", "-inf", "open", "C").
  if (try_numbers_in(t, attempt)) return found;
  for (const double v :
       {static_cast<double>(default_), static_cast<double>(range_.min), static_cast<double>(range_.max), 0.0})
    if (attempt(v)) return found;
  // Texts that name values in their own terms ("1/8T", a label): every value of a short
  // step grid, else positions along the travel.
  if (opts_.step && *opts_.step > 0.0f) {
    const double s = *opts_.step;
    const double klo = std::round(static_cast<double>(constrain(std::min(range_.min, range_.max))) / s);
    const double khi = std::round(static_cast<double>(constrain(std::max(range_.min, range_.max))) / s);
    // A grid this short is searched completely, so finding nothing is final and the positions
    // below are not tried.
    if (khi - klo <= 4096.0) {
      for (double k = klo; k <= khi; ++k)
        if (attempt(k * s)) return found;
      return std::nullopt;
    }
  }
  // Gives 257 positions with both ends included; a value that lies between them can be missed.
  constexpr int kPositions = 256;
  for (int k = 0; k <= kPositions; ++k)
    if (attempt(range_.unnormalize(static_cast<float>(k) / kPositions))) return found;
  return std::nullopt;
}

// Prefers a parsed value that shows exactly what was typed, then one found by value_showing, then
// the parsed value anyway. With a step of 0.1, "3.14" parses to 3.1 and no value shows 3.14, so
// 3.1 is returned.
std::optional<float> FloatParam::parse(std::string_view text) const {
  std::optional<float> v;
  if (opts_.from_text) {
    v = opts_.from_text(text);
  } else if (auto d = parse_decimal(strip_unit(text, opts_.unit))) {
    v = static_cast<float>(*d);
  }
  std::optional<float> parsed;
  // NaN from a custom parser counts as a refusal.
  if (v && !std::isnan(*v)) {
    parsed = constrain(*v);
    if (is_shown(trim(text), text_for(*parsed, true), opts_.unit.size())) return parsed;
  }
  // A text the parser takes to a value showing something else, or refuses, may still be
  // one this parameter shows.
  if (auto shown = value_showing(text)) return shown;
  return parsed;
}

std::optional<double> FloatParam::plain_from_text(std::string_view text) const {
  auto v = parse(text);
  if (!v) return std::nullopt;
  return *v;
}

// The amount comes in host units and is stored as a share of the travel. With step counts 2..10,
// an amount of 4 becomes 0.5; on the 0..1 view it is kept as given.
void FloatParam::set_host_modulation(double amount) {
  if (!std::isfinite(amount)) return;
  // Step counts are spread evenly over the travel, as near as a skewed range allows.
  if (host_steps_) amount /= host_hi_ - host_lo_;
  store_changed(host_mod_, static_cast<float>(amount));
}

void FloatParam::smoother_prepare(float sample_rate) {
  // An unusable rate leaves the previous one in force.
  if (sample_rate > 0.0f && std::isfinite(sample_rate)) sample_rate_ = sample_rate;
  const float t = modulated_value();
  // Starts settled on the present value, so processing does not begin with a glide.
  sm_current_ = sm_target_ = t;
  sm_left_ = 0;
  sm_step_ = 0.0f;
  // For 10 ms at 48000 Hz this is 480 samples and a coefficient near 0.9905; multiplying by it 480
  // times leaves 1 % of the distance.
  const float samples = opts_.smoothing.ms * 0.001f * sample_rate_;
  // One-pole reaching 99 % of a step within `ms`: exp(-ln(100) / samples).
  sm_coeff_ = samples > 1.0f ? std::exp(-4.6051702f / samples) : 0.0f;
  jump_.store(false, std::memory_order_relaxed);
}

float FloatParam::smoothed_next() {
  const float target = modulated_value();
  // The exchange uses up the jump request, so it takes effect for one sample only. It stands first
  // in the test so that it is also cleared when smoothing is off.
  if (jump_.exchange(false, std::memory_order_relaxed) || opts_.smoothing.style == Smoothing::Style::None) {
    sm_current_ = sm_target_ = target;
    sm_left_ = 0;
    return target;
  }
  if (opts_.smoothing.style == Smoothing::Style::Linear) {
    // A new target starts a full-length ramp from wherever the value is now. Going from 0 to 1
    // over 48 samples adds 1/48 each time; under one sample the value jumps.
    if (target != sm_target_) {
      sm_target_ = target;
      const float samples = opts_.smoothing.ms * 0.001f * sample_rate_;
      sm_left_ = samples >= 1.0f ? static_cast<std::uint32_t>(samples) : 0;
      sm_step_ = sm_left_ > 0 ? (target - sm_current_) / static_cast<float>(sm_left_) : 0.0f;
    }
    if (sm_left_ > 0) {
      --sm_left_;
      // The last step is set to the target itself, so rounding errors from the additions do not
      // remain.
      sm_current_ = sm_left_ == 0 ? sm_target_ : sm_current_ + sm_step_;
    } else {
      sm_current_ = sm_target_;
    }
    return sm_current_;
  }
  sm_target_ = target;
  // Each sample keeps the fraction sm_coeff_ of the remaining distance; a coefficient of 0 reaches
  // the target at once.
  sm_current_ = target + (sm_current_ - target) * sm_coeff_;
  // Float rounding would otherwise leave it a few ulps short for ever.
  const float tol = 1e-5f * std::max(1.0f, std::fabs(target));
  // The tolerance is 0.00001 up to a magnitude of 1 and grows with the target, to 0.01 at 1000. A
  // state that is not finite is also replaced, or it would stay that way.
  if (!std::isfinite(sm_current_) || std::fabs(sm_current_ - target) <= tol) sm_current_ = target;
  return sm_current_;
}

// ---------------------------------------------------------------- IntParam

IntParam::IntParam(std::string name, std::int32_t default_value, std::int32_t mn, std::int32_t mx, IntOptions opts)
    : Param(ParamKind::Int, std::move(name), opts.flags),
      min_(std::min(mn, mx)),
      max_(std::max(mn, mx)),
      default_(0),
      opts_(std::move(opts)),
      value_(0) {
  default_ = clamp(default_value);
  value_.store(default_);
}

IntParam::IntParam(IntParam&& o) noexcept
    : Param(std::move(o)),
      min_(o.min_),
      max_(o.max_),
      default_(o.default_),
      opts_(std::move(o.opts_)),
      value_(o.value_.load()) {}

std::int32_t IntParam::clamp(double v) const {
  if (std::isnan(v)) return min_;
  // Clamping comes before the cast, because converting a double outside the 32-bit range is
  // undefined. The bounds are whole, so rounding cannot leave them.
  const double r = std::round(std::clamp(v, static_cast<double>(min_), static_cast<double>(max_)));
  return static_cast<std::int32_t>(r);
}

void IntParam::set_value(std::int32_t v) { store_changed(value_, std::clamp(v, min_, max_)); }

void IntParam::set_plain(double v) {
  if (std::isnan(v)) return;
  store_changed(value_, clamp(v));
}

double IntParam::normalized() const {
  if (max_ == min_) return 0.0;
  // Done in double because max minus min can overflow a 32-bit integer, as with the full range.
  return std::clamp((static_cast<double>(value()) - min_) / (static_cast<double>(max_) - min_), 0.0, 1.0);
}

void IntParam::set_normalized(double n) {
  if (std::isnan(n)) return;
  n = std::clamp(n, 0.0, 1.0);
  // Rounds the offset from the minimum: on -2..2, position 0.6 gives -2 + round(2.4), which is 0.
  set_plain(min_ + std::round(n * (static_cast<double>(max_) - min_)));
}

std::int32_t IntParam::modulated_steps() const {
  return clamp(min_ + std::round(modulated_normalized() * (static_cast<double>(max_) - min_)));
}

double IntParam::host_to_plain(double host) const { return clamp(host); }

std::string IntParam::text_for(std::int32_t v, bool with_unit) const {
  std::string s = opts_.to_text ? opts_.to_text(v) : fmt::format("{}", v);
  if (with_unit) s += opts_.unit;
  return s;
}

std::string IntParam::plain_text(double plain, bool with_unit) const { return text_for(clamp(plain), with_unit); }

namespace {

// The default reading of a typed integer: a whole number, unit suffix allowed, clamped.
std::optional<std::int64_t> read_whole(std::string_view text, std::string_view unit, std::int32_t mn, std::int32_t mx) {
  std::string_view s = strip_unit(text, unit);
  bool neg = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  std::int64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Digits too many for 64 bits still say which way the number lies, so the end on that side is
  // returned.
  if (ec == std::errc::result_out_of_range) return neg ? mn : mx;
  if (ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
  return std::clamp<std::int64_t>(neg ? -v : v, mn, mx);
}

}  // namespace

// The integer form of the float search: formats candidates and accepts the first whose text is the
// typed one. Nearby numbers go first, then the default and the ends, then the whole list if it is
// short enough.
std::optional<std::int32_t> IntParam::value_showing(std::string_view text) const {
  const std::string_view t = trim(text);
  if (t.empty()) return std::nullopt;
  std::optional<std::int32_t> found;
  auto attempt = [&](double candidate) {
    if (!std::isfinite(candidate)) return false;
    const std::int32_t v = clamp(candidate);
    if (!is_shown(t, text_for(v, true), opts_.unit.size())) return false;
    found = v;
    return true;
  };
  // A number in the text, or one off it ("setting 3" for 2).
  for (const auto& n : numbers_in_text(t))
    for (const double v : {n.value, -n.value, n.value - 1.0, n.value + 1.0})
      if (attempt(v)) return found;
  for (const double v : {static_cast<double>(default_), static_cast<double>(min_), static_cast<double>(max_)})
    if (attempt(v)) return found;
  // Labels: every value of a list short enough to walk.
  if (static_cast<std::int64_t>(max_) - min_ <= 65535)
    for (std::int64_t v = min_; v <= max_; ++v)
      if (attempt(static_cast<double>(v))) return found;
  return std::nullopt;
}

std::optional<std::int32_t> IntParam::parse(std::string_view text) const {
  std::optional<std::int32_t> parsed;
  if (opts_.from_text) {
    if (auto v = opts_.from_text(text)) parsed = std::clamp(*v, min_, max_);
  } else if (auto v = read_whole(text, opts_.unit, min_, max_)) {
    parsed = static_cast<std::int32_t>(*v);
  }
  // As for floats, an exact match with the shown text wins, then a search by display, then the
  // parsed value even though it reads differently.
  if (parsed && is_shown(trim(text), text_for(*parsed, true), opts_.unit.size())) return parsed;
  if (auto shown = value_showing(text)) return shown;
  return parsed;
}

std::optional<double> IntParam::plain_from_text(std::string_view text) const {
  auto v = parse(text);
  if (!v) return std::nullopt;
  return *v;
}

void IntParam::set_host_modulation(double amount) {
  if (!std::isfinite(amount)) return;
  const double span = static_cast<double>(max_) - min_;
  // Host units here are whole plain steps: on 0..10 an amount of 3 is stored as 0.3. With a single
  // possible value there is nothing to move, and the division is avoided.
  store_changed(host_mod_, span > 0 ? static_cast<float>(amount / span) : 0.0f);
}

// ---------------------------------------------------------------- BoolParam

BoolParam::BoolParam(std::string name, bool default_value, BoolOptions opts)
    : Param(ParamKind::Bool, std::move(name), opts.flags),
      default_(default_value),
      opts_(std::move(opts)),
      value_(default_value) {}

BoolParam::BoolParam(BoolParam&& o) noexcept
    : Param(std::move(o)), default_(o.default_), opts_(std::move(o.opts_)), value_(o.value_.load()) {}

void BoolParam::set_plain(double v) {
  if (std::isnan(v)) return;
  // The halfway point counts as on, the same threshold plain_text uses.
  set_value(v >= 0.5);
}

std::string BoolParam::text_for(bool v) const {
  if (opts_.to_text) return opts_.to_text(v);
  return v ? "On" : "Off";
}

std::string BoolParam::plain_text(double plain, bool /*with_unit*/) const { return text_for(plain >= 0.5); }

std::optional<double> BoolParam::plain_from_text(std::string_view text) const {
  const std::string_view t = trim(text);
  std::string low;
  // Lowercases ASCII letters by hand, so the result does not depend on the C locale.
  for (char c : t) low.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  // The label texts of a boolean with its own labels are accepted too.
  if (opts_.to_text) {
    // Own labels are matched with their case and before the built-in words, so a label such as
    // "Off" for true keeps its own meaning.
    if (t == opts_.to_text(true)) return 1.0;
    if (t == opts_.to_text(false)) return 0.0;
  }
  if (low == "on" || low == "1" || low == "true" || low == "yes") return 1.0;
  if (low == "off" || low == "0" || low == "false" || low == "no") return 0.0;
  return std::nullopt;
}

void BoolParam::set_host_modulation(double amount) {
  if (!std::isfinite(amount)) return;
  // A boolean's travel is already 0..1, so the amount needs no scaling.
  store_changed(host_mod_, static_cast<float>(amount));
}

}  // namespace ctclap
