/*
 * Turns typed text into a parameter change and carries the half-typed text from frame to frame.
 * The text lives in the editor state between frames: it is taken out at the start of a frame, and
 * settling then puts it back, drops it or leaves it with the caller as committed. A taken entry
 * must therefore be settled in the same frame, or the text is lost. Committed text is parsed to a
 * normalised 0..1 position, and just a successful parse reaches the undo history and the
 * parameter.
 */
#include "kavo/editor/value_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/undo_history.h"

namespace kavo::editor {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_number_char(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

// The whole text as one decimal number; a leading "+" is allowed.
std::optional<float> read_number(std::string_view s) {
  // `from_chars` takes no leading plus, so it is removed here. "+-5" and "++5" keep theirs and
  // fail below.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  float v = 0.0f;
  // The fixed format leaves out exponents, so "1e3" stops at the "e" and is refused because the
  // end was not reached.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<float> clamped_position(double n) {
  // An infinity or NaN names no position, while a finite value beyond the travel lands on the
  // nearer end.
  if (!std::isfinite(n)) return std::nullopt;
  return static_cast<float>(std::clamp(n, 0.0, 1.0));
}

}  // namespace

double plain_to_normalized(const ctclap::Param& p, double plain) {
  if (std::isnan(plain)) return plain;
  switch (p.kind()) {
    case ctclap::ParamKind::Float: {
      const auto& f = static_cast<const ctclap::FloatParam&>(p);
      if (std::isinf(plain)) return plain > 0 ? 1.0 : 0.0;
      return f.range().normalize(static_cast<float>(plain));
    }
    case ctclap::ParamKind::Int: {
      const auto& i = static_cast<const ctclap::IntParam&>(p);
      // A range with a single value would divide by zero below.
      if (i.max() == i.min()) return 0.0;
      // Widening to double before subtracting keeps a very wide range from overflowing the integer
      // type.
      return (plain - i.min()) / (static_cast<double>(i.max()) - i.min());
    }
    case ctclap::ParamKind::Bool:
      return plain;
  }
  return 0.0;
}

float current_normalized(const ctclap::Param& p) {
  const double n = p.normalized();
  return std::isfinite(n) ? static_cast<float>(std::clamp(n, 0.0, 1.0)) : 0.0f;
}

void begin_value_entry(EditorState& st, std::uint32_t widget, const ctclap::Param& p) {
  // Focus starts as not given, so the first frames before the field gets the keyboard do not count
  // as a lost focus.
  st.value_entry = ValueEntry{std::string(trimmed(p.text(false))), widget, false};
}

std::optional<float> parse_typed_value(const ctclap::Param& p, std::string_view text) {
  const std::string_view t = trimmed(text);
  if (t.empty()) return std::nullopt;
  std::string low(t);
  std::transform(low.begin(), low.end(), low.begin(), lower);
  if (low == "d" || low == "def" || low == "reset" || low == "default") {
    return clamped_position(default_normalized(p));
  }
  // The parameter reads the text in its original case. A reading that yields no finite position
  // falls through to the number search.
  if (const auto own = p.plain_from_text(t)) {
    if (const auto n = clamped_position(plain_to_normalized(p, *own))) return n;
  }

  // When the parameter's own reading gives nothing, "4.5 kHz" yields the token "4.5" and the rest
  // "khz", hence 4500. "L60" yields 60, then -60. A token such as "1-2" is not one number and
  // gives none.
  const std::size_t start = low.find_first_of("0123456789+-.");
  if (start == std::string::npos) return std::nullopt;
  std::size_t end = start;
  while (end < low.size() && is_number_char(low[end])) ++end;
  const std::string_view token = std::string_view(low).substr(start, end - start);
  auto number = read_number(token);
  if (!number) return std::nullopt;
  double v = *number;
  if (trimmed(std::string_view(low).substr(end)).starts_with('k')) v *= 1000.0;
  // Taking the magnitude first makes "L-60" and "L60" the same.
  if (low.front() == 'l') v = -std::fabs(v);
  return clamped_position(plain_to_normalized(p, v));
}

std::optional<float> parse_percent_entry(std::string_view text) {
  std::string_view t = trimmed(text);
  while (!t.empty() && t.back() == '%') t.remove_suffix(1);
  t = trimmed(t);
  const auto number = read_number(t);
  if (!number) return std::nullopt;
  float x = *number;
  // A number without a point is a percentage: "1" becomes 0.01. With a point, values up to 1 are
  // fractions, so "1.0" is the whole, but "1.5" becomes 0.015.
  if (std::fabs(x) > 1.0f || t.find('.') == std::string_view::npos) x /= 100.0f;
  if (!std::isfinite(x)) return std::nullopt;
  return std::clamp(x, 0.0f, 1.0f);
}

std::optional<TakenEntry> take_value_entry(EditorState& st, std::uint32_t widget) {
  if (!st.value_entry || st.value_entry->widget != widget) return std::nullopt;
  TakenEntry out{std::move(st.value_entry->text), st.value_entry->focus_given};
  st.value_entry.reset();
  return out;
}

PopupOutcome settle_value_entry(EditorState& st, std::uint32_t widget, TakenEntry& taken, bool enter, bool escape,
                                bool has_focus) {
  // Enter is tested first, so a frame that both commits and loses the focus still commits.
  if (enter) return PopupOutcome::committed;
  if (escape || (taken.focus_given && !has_focus)) return PopupOutcome::closed;
  st.value_entry = ValueEntry{std::move(taken.text), widget, true};
  return PopupOutcome::open;
}

bool apply_typed_value(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, std::string_view text) {
  // Parsing comes before the history call, so text that names no value leaves no empty undo step.
  const auto v = parse_typed_value(p, text);
  if (!v) return false;
  record_history_step(st);
  set_param_normalized(st, setter, p, *v);
  return true;
}

}  // namespace kavo::editor
