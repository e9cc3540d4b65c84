// Value texts of the CT KAVO parameters: number forms, the computed value-to-text
// operations, and the typed-text parsers.
//
// Every function here is pure (no state, no I/O) so the host thread, the editor and
// any other thread may call them at once. Float operations take the plain 32-bit value,
// integer operations the plain integer, as the parameter objects hold them.
#pragma once

#include "clap/param.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavo::params {

// ---- number forms -------------------------------------------------------------------

// Decimal text with exactly `decimals` digits after the point, correctly rounded from the
// exact float value (ties to even); a value that rounds to zero shows plain zero ("0.0",
// never "-0.0").
std::string fixed(float x, int decimals);
// As `fixed`, with "+" in front of values that are not negative and of those that round
// to zero ("+0.0").
std::string signed_fixed(float x, int decimals);
// Shortest text that reads back as the same float, never with an exponent, no fraction
// for whole values (16 -> "16", 1.6 -> "1.6", 1e-5 -> "0.00001", -0.0 -> "0").
std::string shortest(float x);
// Decimal integer; the signed form puts "+" before zero and positive numbers.
std::string whole_number(std::int32_t v);
std::string signed_whole_number(std::int32_t v);
// Decimals a float parameter without a text operation shows for its step size: the
// framework's rule, so the host's default texts and ours agree.
using ctclap::decimals_for_step;

// ---- computed value-to-text operations ------------------------------------------------

std::string db_text(float x);
std::string level_db_text(float x);
std::string lead_level_text(float x);
std::string minus_db_text(float x);
std::string minus_whole_text(float x);
std::string whole_text(float x);
std::string tenths_text(float x);
std::string hundredths_text(float x);
std::string morph_rate_text(float x);
std::string percent_of_one_text(float x);
std::string ratio_text(float x);
std::string signed_whole_text(float x);
std::string interval_text(std::int32_t v);
std::string character_text(float x);
std::string echo_pitch_text(float x);
std::string rider_range_text(float x);
std::string hz_text(float x);
std::string eq_freq_text(float x);
std::string arp_tone_text(float x);
std::string cut_hz_text(float x);
std::string ms_text(float x);
std::string rack_delay_text(float x);
std::string glide_time_text(float x);
std::string knee_text(float x);
std::string gate_text(float x);
std::string mic_distance_text(float x);
std::string reso_text(float x);
std::string width_text(float x);
std::string pan_text(float x);
std::string height_text(float x);
std::string front_back_text(float x);
std::string backing_tone_text(float x);
std::string nasal_text(float x);
std::string throat_text(float x);
std::string gender_text(float x);
// `centre_hz` is the band's centre frequency, captured when the parameter is built.
std::string match_band_text(float centre_hz, float x);
std::string mic_setting_text(std::int32_t v);
std::string harmony_in_scale_text(bool on);
std::string tap_time_text(float sixteenths);
std::string mic_name_text(std::int32_t v);

// Centre frequencies of the twelve match-EQ bands, band 1 first.
inline constexpr float match_band_centres[12] = {100.0f,  160.0f,  250.0f,  400.0f,  630.0f,   1000.0f,
                                                 1600.0f, 2500.0f, 4000.0f, 6300.0f, 10000.0f, 14000.0f};

// ---- text-to-value ----------------------------------------------------------------------

// A whole text that is a decimal number: optional sign, digits with an optional point,
// optional exponent, nothing before or after. Non-finite results are refused.
std::optional<float> parse_decimal(std::string_view text);
// A whole text that is an optional sign followed by digits (no point, no exponent).
std::optional<std::int32_t> parse_whole(std::string_view text);

// Output pan: "C", "L<n>", "R<n>" or a plain number, case-insensitive, trimmed.
std::optional<double> parse_pan(std::string_view text);
// Rack slot delay: "a"/"auto" give 0, else a number with any trailing "ms" removed.
std::optional<double> parse_rack_delay(std::string_view text);

// What a parameter without its own text-to-value operation accepts: the text trimmed,
// its unit suffix removed from the end (repeatedly), then a decimal number (float
// parameters) or a whole number (integer parameters; choices take the index).
std::optional<double> parse_typed(std::string_view text, std::string_view unit, bool integer);

// White space removed at both ends (ASCII space, tab, CR, LF, VT, FF).
std::string_view trim(std::string_view text);

}  // namespace kavo::params
