// What a CT KAVO parameter is, as plain data: kind, range shape, default, step, unit
// suffix, value-to-text and text-to-value operations, flags. The parameter tables are
// written in these terms and turned into the framework's parameter objects in one place,
// so everything here (normalisation, snapping, the shown text, typed input) is testable
// without the framework.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clap/param.h"

namespace kavo::params {

using ctclap::ParamKind;  // one set of kinds, the framework's
enum class RangeShape : std::uint8_t { Linear, Skewed, Symmetrical };

// Skew factors of the skewed ranges (single precision, as the host positions depend on them).
inline constexpr float skew_time = 0.35355338f;  // 2^-1.5: times, ratios, rates
inline constexpr float skew_freq = 0.25f;        // most frequencies
inline constexpr float skew_half = 0.5f;
inline constexpr float skew_eq_freq = 0.21763763f;  // 2^-2.2: EQ band frequencies
inline constexpr float skew_eq_q = 0.28717461f;     // 2^-1.8: EQ band Q
inline constexpr float tap_step = 0.041666668f;     // 1/24 sixteenth: delay tap times

// The range a parameter row declares, as constant data the rows' tables are built from. The
// host-facing mapping is the framework's `ctclap::FloatRange`, made from this once when the
// parameters are built; the offline tools (preset content, value checks) compute positions
// from the row itself, in double.
struct RowRange {
  RangeShape shape = RangeShape::Linear;
  float min = 0.0f;
  float max = 1.0f;
  float factor = 1.0f;  // skew exponent
  float centre = 0.0f;  // symmetrical ranges only

  static constexpr RowRange linear(float lo, float hi) { return {RangeShape::Linear, lo, hi, 1.0f, 0.0f}; }
  static constexpr RowRange skewed(float lo, float hi, float f) { return {RangeShape::Skewed, lo, hi, f, 0.0f}; }
  static constexpr RowRange symmetrical(float lo, float hi, float c, float f) {
    return {RangeShape::Symmetrical, lo, hi, f, c};
  }

  // Host position 0..1 of a plain value (clamped first; NaN reads as the minimum).
  double normalize(double plain) const;
  // Plain value at a host position (clamped to 0..1 first).
  double unnormalize(double n) const;
};

// A value-to-text operation: a plain function of the value, of the kind the parameter
// holds, or `match_band_text` with its captured band centre.
class ValueText {
 public:
  using FloatFn = std::string (*)(float);
  using IntFn = std::string (*)(std::int32_t);
  using BoolFn = std::string (*)(bool);
  using BandFn = std::string (*)(float captured, float x);

  constexpr ValueText() = default;
  constexpr ValueText(FloatFn f) : float_fn_(f) {}  // NOLINT: implicit on purpose, tables read better
  constexpr ValueText(IntFn f) : int_fn_(f) {}      // NOLINT
  constexpr ValueText(BoolFn f) : bool_fn_(f) {}    // NOLINT
  constexpr ValueText(BandFn f, float captured = 0.0f) : band_fn_(f), captured_(captured) {}  // NOLINT

  // The same operation with another captured value (only `match_band_text` uses it).
  constexpr ValueText with_captured(float c) const {
    ValueText t = *this;
    t.captured_ = c;
    return t;
  }

  constexpr explicit operator bool() const {
    return float_fn_ != nullptr || int_fn_ != nullptr || bool_fn_ != nullptr || band_fn_ != nullptr;
  }
  // The text for a plain value, converted to the operation's argument kind (integers are
  // rounded and clamped to 32 bits, truth is value >= 0.5).
  std::string operator()(double plain) const;

  constexpr bool takes_int() const { return int_fn_ != nullptr; }
  constexpr bool takes_bool() const { return bool_fn_ != nullptr; }
  friend constexpr bool operator==(const ValueText&, const ValueText&) = default;

 private:
  FloatFn float_fn_ = nullptr;
  IntFn int_fn_ = nullptr;
  BoolFn bool_fn_ = nullptr;
  BandFn band_fn_ = nullptr;
  float captured_ = 0.0f;
};

// A text-to-value operation: nothing means the text is refused.
using ParseFn = std::optional<double> (*)(std::string_view);

enum ParamFlag : std::uint8_t {
  flag_none = 0,
  flag_bypass = 1,           // the host's bypass switch
  flag_not_automatable = 2,  // neither automated nor modulated by the host
};

struct ParamDesc {
  ParamKind kind = ParamKind::Float;
  std::string name;
  float def = 0.0f;       // plain default; whole for Int, 0 or 1 for Bool
  RowRange range{};       // Int: linear min..max; Bool: 0..1
  float step = 0.0f;      // Float only; 0 = any value of the range
  std::string_view unit;  // suffix after the text: " dB", "%", ...
  ValueText text{};
  ParseFn parse = nullptr;
  std::uint8_t flags = flag_none;
};

// ---- constructors for the three kinds ---------------------------------------------------

ParamDesc float_param(std::string name, float def, RowRange range, float step, std::string_view unit, ValueText text);
ParamDesc int_param(std::string name, std::int32_t def, std::int32_t min, std::int32_t max, ValueText text = {});
ParamDesc bool_param(std::string name, bool def, ValueText text = {});

// ---- builders of the recurring families -----------------------------------------------

ParamDesc db_param(std::string name, float def, float min, float max);
ParamDesc hz_param(std::string name, float def, float min, float max);
ParamDesc ms_param(std::string name, float def, float min, float max);
ParamDesc percent_param(std::string name, float def);
ParamDesc wide_percent_param(std::string name);
ParamDesc band_percent_param(std::string name);
ParamDesc rate_param(std::string name, float def);
ParamDesc ratio_param(std::string name, float def);
ParamDesc pan_param(std::string name);
ParamDesc pan_param_at(std::string name, float def);
ParamDesc width_param(std::string name);
ParamDesc height_param(std::string name);
ParamDesc front_back_param(std::string name, float def);
ParamDesc room_param(std::string name);
ParamDesc motion_param(std::string name);
ParamDesc motion_speed_param(std::string name);
ParamDesc oversampling_param(std::string name);
ParamDesc sync_rate_param(std::string name, std::int32_t def);

// ---- values, positions and texts ------------------------------------------------------------

// The plain value a parameter takes for `plain`: clamped to the range, a Float with a step
// snapped to the nearest multiple (halves away from zero), an Int rounded, a Bool 0 or 1.
// NaN gives the default.
double settle(const ParamDesc& p, double plain);
// Host position 0..1 of a plain value.
double normalized(const ParamDesc& p, double plain);
// Plain value at a host position (an Int takes min + round(n * (max - min))).
double plain_at(const ParamDesc& p, double n);

// The text shown for a plain value: the operation's text (or the number or On/Off when
// there is none), followed by the unit suffix unless `with_unit` is false.
std::string format_value(const ParamDesc& p, double plain, bool with_unit = true);
// Typed text to a plain value (clamped and snapped), or nothing when the text is refused.
std::optional<double> parse_value(const ParamDesc& p, std::string_view text);

}  // namespace kavo::params
