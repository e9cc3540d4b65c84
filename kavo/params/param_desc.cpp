/*
 * Converts parameter values between plain units, host positions 0..1 and text, working only from
 * the description or range it is handed. The three constructors fill a description, and the family
 * builders call them with fixed ranges, steps and texts. A Float position goes through the range's
 * inverse curve and then `settle`; typed text is parsed and settled too, except for the on/off
 * words, which are final as they stand. Formatting and normalising do not settle, so they show or
 * place the value exactly as passed, apart from the range's own clamping.
 */
#include "kavo/params/param_desc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

// ---- ranges ---------------------------------------------------------------------------------

double RowRange::normalize(double plain) const {
  const double lo = min, hi = max;
  // An empty or reversed range has no positions to tell apart; returning here also avoids dividing
  // by zero below.
  if (!(hi > lo)) return 0.0;
  // NaN needs its own test because `std::clamp` would let it through.
  const double v = std::isnan(plain) ? lo : std::clamp(plain, lo, hi);
  const double t = (v - lo) / (hi - lo);
  const double f = factor;
  switch (shape) {
    case RangeShape::Linear:
      return t;
    case RangeShape::Skewed:
      // A factor below 1 gives the low end more travel: on 0..100 with factor 0.5, the value 25
      // has t = 0.25 and sits at 0.5.
      return std::pow(t, f);
    case RangeShape::Symmetrical: {
      // The centre lands at 0.5 and each side is scaled on its own. For 0..300 with centre 100 and
      // factor 1, 200 gives 0.75 and 50 gives 0.25. The centre must lie above the minimum, since
      // the lower side divides by `tc`.
      const double tc = (static_cast<double>(centre) - lo) / (hi - lo);
      if (t > tc) return 0.5 + 0.5 * std::pow((t - tc) / (1.0 - tc), f);
      return 0.5 * (1.0 - std::pow((tc - t) / tc, f));
    }
  }
  return t;
}

// Undoes `normalize` by raising to 1 / factor, so the factor must not be zero and both methods
// have to change together.
double RowRange::unnormalize(double n) const {
  const double lo = min, hi = max;
  const double x = std::isnan(n) ? 0.0 : std::clamp(n, 0.0, 1.0);
  const double f = factor;
  double t = x;
  switch (shape) {
    case RangeShape::Linear:
      break;
    case RangeShape::Skewed:
      t = std::pow(x, 1.0 / f);
      break;
    case RangeShape::Symmetrical: {
      const double tc = (static_cast<double>(centre) - lo) / (hi - lo);
      // Position 0.75 on 0..300 with centre 100 and factor 1 goes halfway from the centre to the
      // maximum, which is 200.
      if (x > 0.5)
        t = tc + (1.0 - tc) * std::pow((x - 0.5) / 0.5, 1.0 / f);
      else
        t = tc * (1.0 - std::pow(1.0 - x / 0.5, 1.0 / f));
      break;
    }
  }
  // Rounding in the power and the sum can land just past an end, so the result is clamped again.
  return std::clamp(lo + t * (hi - lo), lo, hi);
}

// ---- value texts ------------------------------------------------------------------------------

namespace {

// Converting a double outside the 32-bit range, or NaN, to an integer is undefined, so both are
// dealt with before the cast. Halves round away from zero: -2.5 gives -3.
std::int32_t to_int(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::round(v);
  return static_cast<std::int32_t>(std::clamp(r, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

// A constructor sets at most one of the pointers, so the order of the tests decides nothing. With
// none set the text is empty, which is why `format_value` checks the operation before calling it.
std::string ValueText::operator()(double plain) const {
  if (float_fn_ != nullptr) return float_fn_(static_cast<float>(plain));
  if (int_fn_ != nullptr) return int_fn_(to_int(plain));
  if (bool_fn_ != nullptr) return bool_fn_(plain >= 0.5);
  if (band_fn_ != nullptr) return band_fn_(captured_, static_cast<float>(plain));
  return {};
}

// ---- constructors -----------------------------------------------------------------------------

ParamDesc float_param(std::string name, float def, RowRange range, float step, std::string_view unit, ValueText text) {
  ParamDesc p;
  p.kind = ParamKind::Float;
  p.name = std::move(name);
  p.def = def;
  p.range = range;
  p.step = step;
  // The unit is held as a view, so its characters must outlive the description; the builders pass
  // literals.
  p.unit = unit;
  p.text = text;
  return p;
}

ParamDesc int_param(std::string name, std::int32_t def, std::int32_t min, std::int32_t max, ValueText text) {
  ParamDesc p;
  p.kind = ParamKind::Int;
  p.name = std::move(name);
  // Default and bounds are held in single precision, which is exact for whole numbers up to
  // 16777216.
  p.def = static_cast<float>(def);
  p.range = RowRange::linear(static_cast<float>(min), static_cast<float>(max));
  p.text = text;
  return p;
}

ParamDesc bool_param(std::string name, bool def, ValueText text) {
  ParamDesc p;
  p.kind = ParamKind::Bool;
  p.name = std::move(name);
  p.def = def ? 1.0f : 0.0f;
  p.range = RowRange::linear(0.0f, 1.0f);
  p.text = text;
  return p;
}

// ---- builders ---------------------------------------------------------------------------------

ParamDesc db_param(std::string name, float def, float min, float max) {
  return float_param(std::move(name), def, RowRange::linear(min, max), 0.1f, " dB", db_text);
}
// The test is strict: 20..20000 has a ratio of 1000 and takes `skew_freq`, while 100..10000 has
// exactly 100 and takes `skew_time`.
ParamDesc hz_param(std::string name, float def, float min, float max) {
  // Wide frequency ranges get the stronger skew so the low end keeps its travel.
  const float f = (max / min > 100.0f) ? skew_freq : skew_time;
  return float_param(std::move(name), def, RowRange::skewed(min, max, f), 0.0f, " Hz", hz_text);
}
// On 0..1000 ms this skew puts about 141 ms at the middle position.
ParamDesc ms_param(std::string name, float def, float min, float max) {
  return float_param(std::move(name), def, RowRange::skewed(min, max, skew_time), 0.0f, " ms", ms_text);
}
ParamDesc percent_param(std::string name, float def) {
  return float_param(std::move(name), def, RowRange::linear(0.0f, 100.0f), 0.1f, "%", whole_text);
}
ParamDesc wide_percent_param(std::string name) {
  return float_param(std::move(name), 100.0f, RowRange::linear(0.0f, 300.0f), 0.0f, "%", whole_text);
}
ParamDesc band_percent_param(std::string name) {
  return float_param(std::move(name), 100.0f, RowRange::linear(0.0f, 200.0f), 1.0f, "%", whole_text);
}
ParamDesc rate_param(std::string name, float def) {
  return float_param(std::move(name), def, RowRange::skewed(0.05f, 5.0f, skew_time), 0.0f, " Hz", hundredths_text);
}
ParamDesc ratio_param(std::string name, float def) {
  return float_param(std::move(name), def, RowRange::skewed(1.0f, 20.0f, skew_time), 0.0f, "", ratio_text);
}
ParamDesc pan_param(std::string name) { return pan_param_at(std::move(name), 0.0f); }
ParamDesc pan_param_at(std::string name, float def) {
  return float_param(std::move(name), def, RowRange::linear(-100.0f, 100.0f), 1.0f, "", pan_text);
}
// The symmetrical shape keeps the default of 100 at the middle position, although the range runs
// to 300.
ParamDesc width_param(std::string name) {
  return float_param(std::move(name), 100.0f, RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 1.0f, "", width_text);
}
ParamDesc height_param(std::string name) {
  return float_param(std::move(name), 0.0f, RowRange::linear(-100.0f, 100.0f), 1.0f, "", height_text);
}
ParamDesc front_back_param(std::string name, float def) {
  return float_param(std::move(name), def, RowRange::linear(-100.0f, 100.0f), 1.0f, "", front_back_text);
}
// Both bounds count, so 0..6 gives seven choices, with choice 3 at position 0.5.
ParamDesc room_param(std::string name) { return int_param(std::move(name), 0, 0, 6, room_text); }
ParamDesc motion_param(std::string name) { return int_param(std::move(name), 0, 0, 8, motion_text); }
ParamDesc motion_speed_param(std::string name) { return int_param(std::move(name), 2, 0, 6, motion_speed_text); }
ParamDesc oversampling_param(std::string name) { return int_param(std::move(name), 0, 0, 3, oversampling_text); }
ParamDesc sync_rate_param(std::string name, std::int32_t def) {
  return int_param(std::move(name), def, 0, 15, sync_rate_text);
}

// ---- values, positions and texts --------------------------------------------------------------

double settle(const ParamDesc& p, double plain) {
  // Has to come first: clamping and rounding would pass NaN on, and the Bool test would read it as
  // 0.
  if (std::isnan(plain)) plain = p.def;
  const double lo = p.range.min, hi = p.range.max;
  switch (p.kind) {
    case ParamKind::Bool:
      return plain >= 0.5 ? 1.0 : 0.0;
    case ParamKind::Int:
      // The outer clamp acts only when a bound is not whole; `int_param` makes whole ones.
      return std::clamp(std::round(std::clamp(plain, lo, hi)), lo, hi);
    case ParamKind::Float: {
      double v = std::clamp(plain, lo, hi);
      // The grid starts from zero, not from the minimum: with step 1 and minimum 0.5, 1.4 becomes
      // 1, not 1.5.
      if (p.step > 0.0f) {
        const double s = p.step;
        // Snapping may step past an end that is not a multiple of the step.
        v = std::clamp(std::round(v / s) * s, lo, hi);
      }
      // Plain values are single precision.
      return static_cast<double>(static_cast<float>(v));
    }
  }
  return plain;
}

// Clamps but does not snap, so 3.27 with a step of 0.1 keeps its own position; settle first where
// the snapped one is wanted.
double normalized(const ParamDesc& p, double plain) { return p.range.normalize(plain); }

double plain_at(const ParamDesc& p, double n) {
  // Only a Float follows the range's shape; Int and Bool are spaced evenly below. On 0..6,
  // position 0.4 gives 2.4 and so 2.
  if (p.kind == ParamKind::Float) return settle(p, p.range.unnormalize(n));
  const double x = std::isnan(n) ? 0.0 : std::clamp(n, 0.0, 1.0);
  const double lo = p.range.min, hi = p.range.max;
  return lo + std::round(x * (hi - lo));
}

std::string format_value(const ParamDesc& p, double plain, bool with_unit) {
  std::string s;
  if (p.text) {
    s = p.text(plain);
  } else {
    switch (p.kind) {
      case ParamKind::Bool:
        s = plain >= 0.5 ? "On" : "Off";
        break;
      case ParamKind::Int:
        // NaN shows as 0 here, not as the default that `settle` would give.
        s = whole_number(static_cast<std::int32_t>(
            std::clamp(std::round(std::isnan(plain) ? 0.0 : plain), -2147483648.0, 2147483647.0)));
        break;
      case ParamKind::Float: {
        const float x = static_cast<float>(plain);
        s = p.step > 0.0f ? fixed(x, decimals_for_step(p.step)) : shortest(x);
        break;
      }
    }
  }
  // A boolean's On/Off never carries a unit; none of them has one anyway.
  if (with_unit) s += p.unit;
  return s;
}

std::optional<double> parse_value(const ParamDesc& p, std::string_view text) {
  std::optional<double> v;
  if (p.kind == ParamKind::Bool) {
    std::string t(trim(text));
    for (char& c : t)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // These words are taken before the row's own parser is tried. Other text for a Bool goes on to
    // the parser and is settled at 0.5.
    if (t == "on" || t == "true") return 1.0;
    if (t == "off" || t == "false") return 0.0;
  }
  if (p.parse != nullptr) {
    v = p.parse(text);
  } else {
    v = parse_typed(text, p.unit, p.kind != ParamKind::Float);
  }
  if (!v) return std::nullopt;
  // Amounts shown with a minus sign ("-40 dB" for a gate range of 40) read back the way
  // they are shown; their ranges hold no negative values, so nothing else is lost. An
  // older "-0.0" counts too: it is the amount 0.
  if (p.parse == nullptr && std::signbit(*v) &&
      (p.text == ValueText(minus_whole_text) || p.text == ValueText(minus_db_text)))
    v = -*v;
  // The sign change must come before this clamp: on 0..60, -40 would settle at 0, but turned to 40
  // it is kept.
  return settle(p, *v);
}

}  // namespace kavo::params
