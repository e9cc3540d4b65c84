/*
 * Turns parameter values into display text and typed text back into numbers. On the way out, an
 * operation first compares the raw value with its thresholds, which may pick a word such as "off"
 * or a larger unit, and what is left goes through the shared number forms, so rounding and the
 * sign of zero are settled in one place. On the way in, text is trimmed and stripped of its
 * letters or unit, its grammar is checked over the whole length, and then std::from_chars converts
 * it. Text that does not fit gives an empty optional, never a partial number.
 */
#include "kavo/params/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "kavo/params/labels.h"
#include "kavo/params/mic.h"

namespace kavo::params {

// ---- number forms -------------------------------------------------------------------

namespace {

// Whether a number text holds no digit but zeros ("-0.00" once rounded).
bool all_zero(std::string_view digits) { return digits.find_first_of("123456789") == std::string_view::npos; }

}  // namespace

std::string fixed(float x, int decimals) {
  // {fmt} converts the exact binary value with correct rounding (ties to even). A value
  // that rounds to zero shows plain zero: "-0.0" would read back as the zero that shows
  // without the sign.
  std::string s = fmt::format("{:.{}f}", x, decimals);
  // The sign is judged on the rounded text, not on x: with one decimal, -0.04 prints as "-0.0" and
  // loses its sign, while -0.06 prints as "-0.1" and keeps it.
  if (s.front() == '-' && all_zero(s)) s.erase(0, 1);
  return s;
}

std::string signed_fixed(float x, int decimals) {
  std::string s = fmt::format("{:+.{}f}", x, decimals);
  // The sign is swapped rather than erased, so the text keeps its leading sign: -0.04 with one
  // decimal becomes "+0.0".
  if (s.front() == '-' && all_zero(s)) s.front() = '+';
  return s;
}

std::string shortest(float x) {
  if (x == 0.0f) return "0";  // negative zero too
  std::string s = fmt::format("{}", x);
  const auto e = s.find_first_of("eE");
  if (e == std::string::npos) return s;
  // Expand the exponent form: keep the shortest digits, move the point.
  const std::string mant = s.substr(0, e);
  // atoi takes the exponent's sign and leading zeros as they come, so "e-05" gives -5.
  const int exp = std::atoi(s.c_str() + e + 1);
  std::string sign;
  std::string m = mant;
  if (!m.empty() && (m[0] == '-' || m[0] == '+')) {
    if (m[0] == '-') sign = "-";
    m.erase(0, 1);
  }
  std::string digits;
  // Together with the exponent this count places the point. For "1.5e-05" the digits are "15", the
  // count is 1 and the point lands at 1 - 5 = -4.
  int int_len = 0;  // digits before the point in the mantissa
  bool seen_point = false;
  for (char c : m) {
    if (c == '.') {
      seen_point = true;
      continue;
    }
    digits.push_back(c);
    if (!seen_point) ++int_len;
  }
  const int point = int_len + exp;  // position of the point within `digits`
  std::string out;
  if (point <= 0) {
    // The point lies at or before the first digit, so zeros fill the gap: position -4 with digits
    // "15" gives "0.000015".
    out = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= static_cast<int>(digits.size())) {
    // The point lies at or past the last digit, so zeros pad the whole number and no fraction is
    // written: "1.5e+20" has its point at 21, which adds 19 zeros to "15".
    out = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  }
  return sign + out;
}

std::string whole_number(std::int32_t v) { return fmt::format("{}", v); }
std::string signed_whole_number(std::int32_t v) { return fmt::format("{:+}", v); }

// ---- computed value-to-text operations ------------------------------------------------

namespace {

// A word for the centre band, then a word and the magnitude on either side.
std::string sided(float x, float centre_band, const char* centre, const char* below, const char* above) {
  // The band is tested on the unrounded value and excludes its edge. With the pan texts and a band
  // of 0.5, 0.4 gives "C", -30 gives "L30" and 0.6 gives "R1".
  if (std::fabs(x) < centre_band) return centre;
  if (x < 0.0f) return below + fixed(-x, 0);
  return above + fixed(x, 0);
}

// The division comes before the rounding, so the decimals count in thousands: 1250 gives "1.2k"
// with one decimal (a tie, to even) and "1.25k" with two.
std::string thousands(float x, int decimals) { return fixed(x / 1000.0f, decimals) + "k"; }

}  // namespace

std::string db_text(float x) { return signed_fixed(x, 1); }
// The limit is inclusive and sits on the raw value: -39.9 already reads "-inf", -39.8 still shows
// as a number.
std::string level_db_text(float x) { return x <= -39.9f ? std::string("-inf") : signed_fixed(x, 1); }
std::string lead_level_text(float x) { return x <= -59.9f ? std::string("off") : fixed(x, 1); }
// Takes a positive amount and shows it negated, 3 as "-3.0". Zero becomes negative zero here, and
// fixed turns that into "0.0".
std::string minus_db_text(float x) { return fixed(-x, 1); }
std::string minus_whole_text(float x) { return "-" + fixed(x, 0); }
std::string whole_text(float x) { return fixed(x, 0); }
std::string tenths_text(float x) { return fixed(x, 1); }
std::string hundredths_text(float x) { return fixed(x, 2); }
std::string morph_rate_text(float x) { return x < 1.0f ? fixed(x, 2) : fixed(x, 1); }
std::string percent_of_one_text(float x) { return fixed(100.0f * x, 0) + "%"; }
std::string ratio_text(float x) { return fixed(x, 1) + ":1"; }
std::string signed_whole_text(float x) { return signed_fixed(x, 0); }
std::string interval_text(std::int32_t v) { return signed_whole_number(v); }
std::string character_text(float x) { return signed_fixed(x, 1) + " st"; }
std::string echo_pitch_text(float x) { return std::fabs(x) < 0.5f ? std::string("off") : signed_fixed(x, 0) + " st"; }
std::string rider_range_text(float x) { return "±" + fixed(x, 0); }
// The unit is chosen before rounding, so 999.6 shows as "1000" while 1000 shows as "1.0k".
std::string hz_text(float x) { return x >= 1000.0f ? thousands(x, 1) : fixed(x, 0); }
std::string eq_freq_text(float x) { return x >= 1000.0f ? thousands(x, 2) : fixed(x, 0); }
std::string arp_tone_text(float x) {
  if (x >= 17000.0f) return "open";
  return x >= 1000.0f ? thousands(x, 1) : fixed(x, 0);
}
std::string cut_hz_text(float x) { return x <= 20.5f ? std::string("Off") : fixed(x, 0) + " Hz"; }
std::string ms_text(float x) { return x < 10.0f ? fixed(x, 1) : fixed(x, 0); }
// parse_rack_delay reads "AUTO" back as 0, so the word and that parser must change together.
std::string rack_delay_text(float x) { return x < 0.5f ? std::string("AUTO") : fixed(x, 0) + " ms"; }
// Three ranges, each starting at its own limit: 4.9 gives "off", 5 gives "5 ms" and 1500 gives
// "1.5 s".
std::string glide_time_text(float x) {
  if (x < 5.0f) return "off";
  if (x < 1000.0f) return fixed(x, 0) + " ms";
  return fixed(x / 1000.0f, 1) + " s";
}
std::string knee_text(float x) { return x < 0.25f ? std::string("hard") : fixed(x, 1) + " dB"; }
std::string gate_text(float x) { return x <= -79.9f ? std::string("Off") : fixed(x, 0) + " dB"; }
std::string mic_distance_text(float x) { return x < 0.5f ? std::string("off") : fixed(x, 0) + " cm"; }
std::string reso_text(float x) { return "reso " + fixed(x, 0) + "%"; }
std::string width_text(float x) { return "W" + fixed(x, 0); }
std::string pan_text(float x) { return sided(x, 0.5f, "C", "L", "R"); }
std::string height_text(float x) { return sided(x, 0.5f, "Ear", "Down ", "Up "); }
std::string front_back_text(float x) { return sided(x, 0.5f, "Side", "Back ", "Front "); }
std::string backing_tone_text(float x) { return sided(x, 0.5f, "Neutral", "Dark ", "Airy "); }
std::string nasal_text(float x) { return sided(x, 1.0f, "0", "Less ", "More "); }
std::string throat_text(float x) { return sided(x, 1.0f, "0", "Short ", "Long "); }
std::string gender_text(float x) { return sided(x, 1.0f, "Neutral", "Male ", "Female "); }

std::string match_band_text(float centre_hz, float x) {
  // shortest drops a needless fraction from the label: 1600 becomes "1.6k" and 14000 becomes
  // "14k", where a fixed decimal count would show "14.0k".
  const std::string label = centre_hz < 1000.0f ? fixed(centre_hz, 0) : shortest(centre_hz / 1000.0f) + "k";
  return label + ": " + signed_fixed(x, 1);
}

std::string mic_setting_text(std::int32_t v) {
  if (v <= 0) return "default";
  // The shown number is one above the stored one, so 1 reads "setting 2". Widening to 64 bits
  // first keeps the addition from overflowing at the largest 32-bit value.
  return "setting " + fmt::format("{}", static_cast<std::int64_t>(v) + 1);
}

std::string harmony_in_scale_text(bool on) { return on ? "Scale" : "Semitones"; }
std::string tap_time_text(float sixteenths) { return division_name(sixteenths); }
std::string mic_name_text(std::int32_t v) { return mic_name(v); }

// ---- text-to-value ----------------------------------------------------------------------

namespace {

// A fixed ASCII set, so trimming does not depend on the locale and bytes of multi-byte characters
// are never taken for space.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Checks the decimal-number grammar over the whole text.
bool is_decimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t int_digits = 0, frac_digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++int_digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++frac_digits;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and a lone sign do
  // not.
  if (int_digits + frac_digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exp_digits;
    // An exponent mark needs digits after it, so "1e" and "1e+" are refused rather than read as 1.
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

// The result is a view into the caller's characters and must not outlive them.
std::string_view trim(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<float> parse_decimal(std::string_view text) {
  // The grammar check comes first because from_chars would also accept words such as "inf" and
  // "nan". It also guarantees a non-empty text for the front() call below.
  if (!is_decimal(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);  // from_chars takes no "+"
  float v = 0.0f;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // A number too large for a float, such as "1e50", passes the grammar and is refused here by the
  // error code.
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::int32_t> parse_whole(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  // A sign without digits is no number.
  if (i == text.size()) return std::nullopt;
  for (std::size_t k = i; k < text.size(); ++k)
    if (!is_digit(text[k])) return std::nullopt;
  if (text[0] == '+') text.remove_prefix(1);
  std::int32_t v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Digits alone do not ensure that the value fits: "2147483648" is one past the 32-bit range and
  // is refused, not clamped.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<double> parse_pan(std::string_view text) {
  std::string t(trim(text));
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (t == "C") return 0.0;
  std::optional<float> v;
  if (!t.empty() && t[0] == 'R') {
    v = parse_decimal(std::string_view(t).substr(1));
  } else if (!t.empty() && t[0] == 'L') {
    v = parse_decimal(std::string_view(t).substr(1));
    // Left is the negative side, as in pan_text, so "L30" gives -30. The number must follow the
    // letter directly, as parse_decimal accepts no space.
    if (v) *v = -*v;
  } else {
    v = parse_decimal(t);
  }
  if (!v) return std::nullopt;
  return *v;
}

std::optional<double> parse_rack_delay(std::string_view text) {
  std::string t(trim(text));
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (t == "a" || t == "auto") return 0.0;
  // This view points into t, the lowercased copy, so t has to stay unchanged while it is in use.
  std::string_view rest = t;
  while (rest.ends_with("ms")) rest.remove_suffix(2);
  // The second trim removes the space left in front of the unit: "12 ms" becomes "12 " and then
  // "12". A bare "ms" leaves nothing and is refused.
  const auto v = parse_decimal(trim(rest));
  if (!v) return std::nullopt;
  return *v;
}

std::optional<double> parse_typed(std::string_view text, std::string_view unit, bool integer) {
  std::string_view t = trim(text);
  // Every text ends with the empty string, so without this test an empty unit would keep the loop
  // running forever. The comparison is case-sensitive.
  if (!unit.empty())
    while (t.ends_with(unit)) t.remove_suffix(unit.size());
  if (integer) {
    const auto v = parse_whole(t);
    if (!v) return std::nullopt;
    // A double holds every 32-bit integer exactly, so nothing is lost in the common return type.
    return static_cast<double>(*v);
  }
  const auto v = parse_decimal(t);
  if (!v) return std::nullopt;
  return *v;
}

}  // namespace kavo::params
