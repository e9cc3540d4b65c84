// Parameter objects of the plug-in framework.
//
// A parameter object holds one host parameter: its display name, kind, range, default,
// unit suffix, value-text functions, smoothing and flags, and its current value in an
// atomic so that the host's main thread, the audio thread and the editor can all read it.
//
// Kinds and what the host sees:
//   FloatParam  plain value in its own unit (dB, Hz, ...). The host sees it normalised to
//               0..1 through the range shape, so a skewed range automates as it sounds.
//               A float held to a step so coarse that a value written anywhere on 0..1
//               could come back more than 1 % of the range away (24 semitones in steps of
//               one) is shown to the host stepped instead, as its step count: the host
//               value k is the plain value k * step, so automation draws the steps the
//               plug-in keeps and reads back what it wrote.
//   IntParam    plain integer min..max (choices are IntParams with a label function). The
//               host sees the integer itself, stepped, min..max.
//   BoolParam   false/true; the host sees 0 or 1, stepped.
//
// Typed text: every text a parameter shows is taken back as that value, on top of what its
// own parser (or the default number parser) accepts, since hosts offer typed entry of
// exactly the texts they display ("1.2k Hz", "L60", a choice label).
//
// Building (main thread, before the set is shared):
//   ctclap::FloatParam gain{"Output", 0.0f, ctclap::FloatRange::linear(-12, 12),
//                           {.step = 0.1f, .unit = " dB"}};
//   ctclap::FloatParam freq{"Freq", 1000.0f, ctclap::FloatRange::skewed(20, 20000, 0.25f),
//                           {.unit = " Hz", .to_text = &hz_text}};
//   gain.set_unit(" dB");                 // setters may replace options after a builder
// Parameter objects may be moved only before anything holds a pointer to them (builder
// functions returning them by value); after that they stay in place.
//
// Reading (any thread, lock-free): value() is the plain value without modulation,
// modulated_value() adds the product's modulation offset and the host's modulation.
// Audio thread only: FloatParam::smoothed_next() steps the smoother toward
// modulated_value() one sample.
//
// Setting: set_value(plain) clamps (and snaps to the step) and stores atomically. Do not
// call it from the editor for host-visible changes: use the ParamSetter (param_setter.h),
// which also tells the host. The framework applies host automation itself.
//
// Modulation: set_modulation(offset) sets the product's offset in normalised units
// (-1..1, added to the normalised value, the sum clamped to 0..1); the host's own
// modulation is kept apart and added on top.
//
// Change counting: a parameter given a counter (count_changes_in) bumps it after every
// store that changes its value or either modulation (release), so that a reader that
// loads the counter (acquire) before reading a whole set can tell later whether anything
// in the set moved since. A write of the value already held stores nothing and counts
// nothing; every store that happens is counted.
#pragma once

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ctclap {

enum class ParamKind : std::uint8_t { Float, Int, Bool };

// Flags a parameter can carry; the default (0) is automatable and modulatable by the host.
enum ParamFlag : std::uint32_t {
  kParamNotAutomatable = 1u << 0,  // host may neither automate nor modulate it
  kParamBypass = 1u << 1,          // the host's bypass control (boolean parameters)
  kParamHidden = 1u << 2,
  kParamReadOnly = 1u << 3,
  kParamEnum = 1u << 4,  // integer parameter whose steps are a list of labels
};

// The mapping of a float parameter's plain range onto the host's 0..1.
struct FloatRange {
  enum class Shape : std::uint8_t { Linear, Skewed, Symmetric };
  Shape shape = Shape::Linear;
  float min = 0.0f;
  float max = 1.0f;
  float factor = 1.0f;    // skew exponent (Skewed, Symmetric)
  float center = 0.0f;    // plain value at the middle of the travel (Symmetric)
  bool reversed = false;  // the host's 0 is at max

  static FloatRange linear(float min, float max);
  // n = ((v - min) / (max - min)) ^ factor
  static FloatRange skewed(float min, float max, float factor);
  // Two skewed halves meeting at `center`, which sits at n = 0.5.
  static FloatRange symmetric(float min, float max, float center, float factor);
  FloatRange reverse() const;

  float clamp(float v) const;        // NaN gives min
  float normalize(float v) const;    // plain -> 0..1 (clamped first)
  float unnormalize(float n) const;  // 0..1 (clamped first) -> plain
};

using FloatToText = std::function<std::string(float)>;
using TextToFloat = std::function<std::optional<float>(std::string_view)>;
using IntToText = std::function<std::string(std::int32_t)>;
using TextToInt = std::function<std::optional<std::int32_t>(std::string_view)>;
using BoolToText = std::function<std::string(bool)>;

struct Smoothing {
  enum class Style : std::uint8_t { None, Linear, Exponential };
  Style style = Style::None;
  float ms = 0.0f;  // ramp length (Linear) or time to get within 1 % (Exponential)
};

struct FloatOptions {
  std::optional<float> step{};  // values are held to multiples of it (halves away from zero)
  std::string unit{};           // suffix after the value text, e.g. " dB"
  FloatToText to_text{};        // text without the unit; default: number with step decimals
  TextToFloat from_text{};      // default: number, unit suffix allowed at the end
  Smoothing smoothing{};
  std::uint32_t flags = 0;
};

struct IntOptions {
  std::string unit{};
  IntToText to_text{};
  TextToInt from_text{};  // default: whole number, unit suffix allowed
  std::uint32_t flags = 0;
};

struct BoolOptions {
  BoolToText to_text{};  // default "On" / "Off"
  std::uint32_t flags = 0;
};

class Param {
 public:
  virtual ~Param() = default;
  Param(const Param&) = delete;
  Param& operator=(const Param&) = delete;

  ParamKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  std::uint32_t flags() const { return flags_; }
  void set_flags(std::uint32_t f) { flags_ = f; }

  // ---- plain value, kind-independent (float: value, int: integer, bool: 0/1) ----
  virtual double plain() const = 0;
  virtual double default_plain() const = 0;
  virtual void set_plain(double v) = 0;  // clamped (and snapped); NaN ignored
  virtual double modulated_plain() const = 0;

  // ---- 0..1 view of any kind ----
  virtual double normalized() const = 0;
  virtual void set_normalized(double n) = 0;

  // ---- the host's view (see the header comment) ----
  virtual double host_min() const = 0;
  virtual double host_max() const = 0;
  virtual double host_default() const = 0;
  virtual bool host_stepped() const = 0;
  virtual double host_value() const = 0;
  virtual void set_host_value(double v) = 0;
  // Host units to plain and back.
  virtual double host_to_plain(double host) const = 0;
  virtual double plain_to_host(double plain) const = 0;
  // Text for a host value, and the host value for a typed text (nullopt: rejected).
  std::string host_text(double host, bool with_unit = true) const { return plain_text(host_to_plain(host), with_unit); }
  std::optional<double> host_from_text(std::string_view text) const;

  // Text of a plain value; with_unit false leaves the unit suffix off.
  virtual std::string plain_text(double plain, bool with_unit = true) const = 0;
  // Plain value of a typed text (clamped, snapped), or nullopt when the text is rejected.
  virtual std::optional<double> plain_from_text(std::string_view text) const = 0;
  std::string text(bool with_unit = true) const { return plain_text(plain(), with_unit); }

  // ---- modulation ----
  void set_modulation(float normalized_offset) { store_changed(mod_, normalized_offset); }
  float modulation() const { return mod_.load(std::memory_order_relaxed); }
  // The host's modulation amount in host units (CLAP_EVENT_PARAM_MOD).
  virtual void set_host_modulation(double amount) = 0;
  // Normalised value with both modulations added, clamped to 0..1.
  double modulated_normalized() const;

  // ---- change counting (see the header comment) ----
  // Set before the parameter is shared; null counts nothing.
  void count_changes_in(std::atomic<std::uint64_t>* counter) { changes_ = counter; }

 protected:
  Param(ParamKind k, std::string name, std::uint32_t flags);
  Param(Param&& o) noexcept;

  // Stores `v` unless the cell already holds exactly it (bit for bit: -0 is not 0), and
  // then counts the change. Skipping the equal store keeps every store counted even when
  // two threads write at once: the skipped one reads as having come first.
  template <class T>
  void store_changed(std::atomic<T>& cell, T v) {
    if (same_bits(cell.load(std::memory_order_relaxed), v)) return;
    cell.store(v, std::memory_order_relaxed);
    if (changes_ != nullptr) changes_->fetch_add(1, std::memory_order_release);
  }

  std::atomic<float> mod_{0.0f};
  std::atomic<float> host_mod_{0.0f};  // normalised units

 private:
  template <class T>
  static bool same_bits(T a, T b) {
    if constexpr (std::is_same_v<T, float>)
      return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    else
      return a == b;
  }

  std::atomic<std::uint64_t>* changes_ = nullptr;
  ParamKind kind_;
  std::string name_;
  std::uint32_t flags_ = 0;
};

// How far (on the host's 0..1) a value a host writes may come back from what it wrote
// before a float parameter is shown to the host stepped: 1 % of the travel.
inline constexpr double kHostReadBackTolerance = 0.01 + 1e-6;

class FloatParam final : public Param {
 public:
  FloatParam(std::string name, float default_value, FloatRange range, FloatOptions opts = {});
  FloatParam(FloatParam&& o) noexcept;

  float value() const { return value_.load(std::memory_order_relaxed); }
  float default_value() const { return default_; }
  void set_value(float v);
  // Inline up to the modulation test: a block reads every parameter, and most are unmodulated.
  float modulated_value() const {
    const float m = mod_.load(std::memory_order_relaxed) + host_mod_.load(std::memory_order_relaxed);
    const float v = value();
    if (m == 0.0f || !std::isfinite(m)) return v;
    return modulated_by(v, m);
  }
  const FloatRange& range() const { return range_; }
  std::optional<float> step() const { return opts_.step; }
  const std::string& unit() const { return opts_.unit; }
  // Clamp to the range and snap to the step.
  float constrain(float v) const;
  std::string text_for(float v, bool with_unit = true) const;
  std::optional<float> parse(std::string_view text) const;

  void set_step(std::optional<float> s) {
    opts_.step = s;
    update_host_view();
  }
  void set_unit(std::string u) { opts_.unit = std::move(u); }
  void set_to_text(FloatToText f) { opts_.to_text = std::move(f); }
  void set_from_text(TextToFloat f) { opts_.from_text = std::move(f); }
  void set_smoothing(Smoothing s) { opts_.smoothing = s; }
  const Smoothing& smoothing() const { return opts_.smoothing; }

  // ---- smoother (audio thread, or main thread while not processing) ----
  // Sets the rate and jumps to the current target. Called by the framework at activation.
  void smoother_prepare(float sample_rate);
  // Next smoothed sample toward modulated_value(); without smoothing the target itself.
  float smoothed_next();
  // Asks the smoother to jump to its target at its next step (any thread).
  void smoother_request_jump() { jump_.store(true, std::memory_order_relaxed); }

  double plain() const override { return value(); }
  double default_plain() const override { return default_; }
  void set_plain(double v) override;
  double modulated_plain() const override { return modulated_value(); }
  double normalized() const override { return range_.normalize(value()); }
  void set_normalized(double n) override;
  double host_min() const override { return host_steps_ ? host_lo_ : 0.0; }
  double host_max() const override { return host_steps_ ? host_hi_ : 1.0; }
  double host_default() const override { return plain_to_host(default_); }
  bool host_stepped() const override { return host_steps_; }
  double host_value() const override { return plain_to_host(value()); }
  void set_host_value(double v) override;
  double host_to_plain(double host) const override;
  double plain_to_host(double plain) const override;
  std::string plain_text(double plain, bool with_unit = true) const override;
  std::optional<double> plain_from_text(std::string_view text) const override;
  void set_host_modulation(double amount) override;

 private:
  // Decides the host's view from the range and the step (see the header comment).
  void update_host_view();
  // `v` moved by a finite, non-zero normalised offset `m`.
  float modulated_by(float v, float m) const;
  // A value whose shown text is `text`, found among the values the text names.
  std::optional<float> value_showing(std::string_view text) const;

  FloatRange range_;
  float default_;
  FloatOptions opts_;
  bool host_steps_ = false;  // the host sees step counts host_lo_..host_hi_
  double host_lo_ = 0.0;
  double host_hi_ = 1.0;
  std::atomic<float> value_;
  std::atomic<bool> jump_{true};
  // smoother state: audio side only
  float sm_current_ = 0.0f;
  float sm_target_ = 0.0f;
  float sm_step_ = 0.0f;
  std::uint32_t sm_left_ = 0;
  float sm_coeff_ = 0.0f;
  float sample_rate_ = 48000.0f;
};

class IntParam final : public Param {
 public:
  IntParam(std::string name, std::int32_t default_value, std::int32_t min, std::int32_t max, IntOptions opts = {});
  IntParam(IntParam&& o) noexcept;

  std::int32_t value() const { return value_.load(std::memory_order_relaxed); }
  std::int32_t default_value() const { return default_; }
  std::int32_t min() const { return min_; }
  std::int32_t max() const { return max_; }
  void set_value(std::int32_t v);
  std::int32_t modulated_value() const {
    const float m = mod_.load(std::memory_order_relaxed) + host_mod_.load(std::memory_order_relaxed);
    if (m == 0.0f || !std::isfinite(m)) return value();
    return modulated_steps();
  }
  const std::string& unit() const { return opts_.unit; }
  std::string text_for(std::int32_t v, bool with_unit = true) const;
  std::optional<std::int32_t> parse(std::string_view text) const;
  void set_unit(std::string u) { opts_.unit = std::move(u); }
  void set_to_text(IntToText f) { opts_.to_text = std::move(f); }
  void set_from_text(TextToInt f) { opts_.from_text = std::move(f); }

  double plain() const override { return value(); }
  double default_plain() const override { return default_; }
  void set_plain(double v) override;
  double modulated_plain() const override { return modulated_value(); }
  double normalized() const override;
  void set_normalized(double n) override;
  double host_min() const override { return min_; }
  double host_max() const override { return max_; }
  double host_default() const override { return default_; }
  bool host_stepped() const override { return true; }
  double host_value() const override { return value(); }
  void set_host_value(double v) override { set_plain(v); }
  double host_to_plain(double host) const override;
  double plain_to_host(double plain) const override { return host_to_plain(plain); }
  std::string plain_text(double plain, bool with_unit = true) const override;
  std::optional<double> plain_from_text(std::string_view text) const override;
  void set_host_modulation(double amount) override;

 private:
  std::int32_t clamp(double v) const;
  // The value with its modulation, once there is a finite, non-zero one.
  std::int32_t modulated_steps() const;
  std::optional<std::int32_t> value_showing(std::string_view text) const;
  std::int32_t min_, max_, default_;
  IntOptions opts_;
  std::atomic<std::int32_t> value_;
};

class BoolParam final : public Param {
 public:
  BoolParam(std::string name, bool default_value, BoolOptions opts = {});
  BoolParam(BoolParam&& o) noexcept;

  bool value() const { return value_.load(std::memory_order_relaxed); }
  bool default_value() const { return default_; }
  void set_value(bool v) { store_changed(value_, v); }
  bool modulated_value() const {
    // Without a finite, non-zero offset the normalised value is the 0 or 1 itself.
    const double m = static_cast<double>(mod_.load(std::memory_order_relaxed)) +
                     static_cast<double>(host_mod_.load(std::memory_order_relaxed));
    if (m == 0.0 || !std::isfinite(m)) return value();
    return modulated_normalized() >= 0.5;
  }
  std::string text_for(bool v) const;
  void set_to_text(BoolToText f) { opts_.to_text = std::move(f); }

  double plain() const override { return value() ? 1.0 : 0.0; }
  double default_plain() const override { return default_ ? 1.0 : 0.0; }
  void set_plain(double v) override;
  double modulated_plain() const override { return modulated_value() ? 1.0 : 0.0; }
  double normalized() const override { return plain(); }
  void set_normalized(double n) override { set_plain(n); }
  double host_min() const override { return 0.0; }
  double host_max() const override { return 1.0; }
  double host_default() const override { return default_plain(); }
  bool host_stepped() const override { return true; }
  double host_value() const override { return plain(); }
  void set_host_value(double v) override { set_plain(v); }
  double host_to_plain(double host) const override { return host >= 0.5 ? 1.0 : 0.0; }
  double plain_to_host(double plain) const override { return host_to_plain(plain); }
  std::string plain_text(double plain, bool with_unit = true) const override;
  std::optional<double> plain_from_text(std::string_view text) const override;
  void set_host_modulation(double amount) override;

 private:
  bool default_;
  BoolOptions opts_;
  std::atomic<bool> value_;
};

// modulated_plain() without the virtual call: the kind names the final class. For readers
// that go through many parameters every block.
inline double modulated_plain_of(const Param& p) {
  switch (p.kind()) {
    case ParamKind::Float:
      return static_cast<const FloatParam&>(p).modulated_value();
    case ParamKind::Int:
      return static_cast<const IntParam&>(p).modulated_value();
    case ParamKind::Bool:
      return static_cast<const BoolParam&>(p).modulated_value() ? 1.0 : 0.0;
  }
  return p.modulated_plain();
}

// ---- text helpers shared by the default formatting (also usable by products) ----

// Decimal places for a step size: 0 for >= 1, 1 for >= 0.1, ... 5 for >= 0.00001, else 0.
int decimals_for_step(float step);
// Fixed notation with `decimals` digits; a value that rounds to zero shows plain zero.
std::string fixed_text(float v, int decimals);
// Shortest text that reads back as the same float, never with an exponent ("0" for -0.0).
std::string shortest_text(float v);
// Trims ASCII white space at both ends.
std::string_view trim(std::string_view s);
// Reads a decimal number: optional sign, digits with an optional point, optional exponent,
// nothing else. Non-finite results are rejected.
std::optional<double> parse_decimal(std::string_view s);
// Trims, strips `unit` from the end (repeatedly) and trims again.
std::string_view strip_unit(std::string_view text, std::string_view unit);

// A number written inside a text ("L60", "1.25k Hz", "reso 40%"): its value with the sign
// written before it, and the place value of its last digit.
struct NumberInText {
  double value = 0.0;
  double last_place = 1.0;
};
std::vector<NumberInText> numbers_in_text(std::string_view text);

}  // namespace ctclap
