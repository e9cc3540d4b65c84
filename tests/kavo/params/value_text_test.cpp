/*
 * Pins the exact text shown for parameter values and the numbers read back from typed text. One
 * table drives the float formatters through a single parameterised test, and the tests after it
 * cover the number helpers, the integer and bool texts, the match bands and non-finite input. The
 * parse tests then expect either a number or a refusal, which is an empty optional. Rounding works
 * on the exact binary value, so several cases sit on a tie or just beside a threshold to fix which
 * side wins.
 */
#include "kavo/params/value_text.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace kp = kavo::params;

namespace {

struct FloatCase {
  // Names the formatter in failure messages, since op is a bare function pointer and prints
  // nothing useful.
  const char* what;
  std::string (*op)(float);
  float x;
  const char* want;
};

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, ShowsExactText) {
  const auto& c = GetParam();
  EXPECT_EQ(c.op(c.x), c.want) << c.what << " of " << c.x;
}

INSTANTIATE_TEST_SUITE_P(
    Computed, FloatTextTest,
    ::testing::Values(
        FloatCase{"db", kp::db_text, 0.0f, "+0.0"}, FloatCase{"db", kp::db_text, -6.5f, "-6.5"},
        FloatCase{"db", kp::db_text, -0.04f, "+0.0"}, FloatCase{"db", kp::db_text, 0.25f, "+0.2"},
        FloatCase{"level_db", kp::level_db_text, -40.0f, "-inf"},
        FloatCase{"level_db", kp::level_db_text, -39.9f, "-inf"},
        FloatCase{"level_db", kp::level_db_text, -39.8f, "-39.8"},
        FloatCase{"level_db", kp::level_db_text, 3.0f, "+3.0"},
        FloatCase{"lead_level", kp::lead_level_text, -59.9f, "off"},
        FloatCase{"lead_level", kp::lead_level_text, -12.0f, "-12.0"},
        FloatCase{"minus_db", kp::minus_db_text, 4.0f, "-4.0"}, FloatCase{"minus_db", kp::minus_db_text, 0.0f, "0.0"},
        FloatCase{"minus_whole", kp::minus_whole_text, 40.0f, "-40"}, FloatCase{"whole", kp::whole_text, 0.5f, "0"},
        FloatCase{"whole", kp::whole_text, 2.5f, "2"}, FloatCase{"whole", kp::whole_text, 99.96f, "100"},
        FloatCase{"tenths", kp::tenths_text, 5.5f, "5.5"}, FloatCase{"hundredths", kp::hundredths_text, 0.125f, "0.12"},
        FloatCase{"hundredths", kp::hundredths_text, 0.375f, "0.38"},
        FloatCase{"morph_rate", kp::morph_rate_text, 0.25f, "0.25"},
        FloatCase{"morph_rate", kp::morph_rate_text, 1.0f, "1.0"},
        FloatCase{"percent_of_one", kp::percent_of_one_text, 0.5f, "50%"},
        FloatCase{"ratio", kp::ratio_text, 2.5f, "2.5:1"}, FloatCase{"signed_whole", kp::signed_whole_text, 0.0f, "+0"},
        FloatCase{"signed_whole", kp::signed_whole_text, -12.0f, "-12"},
        FloatCase{"character", kp::character_text, 1.5f, "+1.5 st"},
        FloatCase{"echo_pitch", kp::echo_pitch_text, 0.4f, "off"},
        FloatCase{"echo_pitch", kp::echo_pitch_text, -7.0f, "-7 st"},
        FloatCase{"rider_range", kp::rider_range_text, 6.0f, "±6"}, FloatCase{"hz", kp::hz_text, 250.0f, "250"},
        FloatCase{"hz", kp::hz_text, 999.6f, "1000"}, FloatCase{"hz", kp::hz_text, 1000.0f, "1.0k"},
        FloatCase{"hz", kp::hz_text, 1200.0f, "1.2k"}, FloatCase{"eq_freq", kp::eq_freq_text, 1250.0f, "1.25k"},
        FloatCase{"eq_freq", kp::eq_freq_text, 12000.0f, "12.00k"}, FloatCase{"eq_freq", kp::eq_freq_text, 40.0f, "40"},
        FloatCase{"arp_tone", kp::arp_tone_text, 17000.0f, "open"},
        FloatCase{"arp_tone", kp::arp_tone_text, 2500.0f, "2.5k"}, FloatCase{"cut_hz", kp::cut_hz_text, 20.0f, "Off"},
        FloatCase{"cut_hz", kp::cut_hz_text, 20.5f, "Off"}, FloatCase{"cut_hz", kp::cut_hz_text, 120.0f, "120 Hz"},
        FloatCase{"ms", kp::ms_text, 9.96f, "10.0"}, FloatCase{"ms", kp::ms_text, 10.0f, "10"},
        FloatCase{"ms", kp::ms_text, 2.25f, "2.2"}, FloatCase{"rack_delay", kp::rack_delay_text, 0.0f, "AUTO"},
        FloatCase{"rack_delay", kp::rack_delay_text, 250.0f, "250 ms"},
        FloatCase{"glide_time", kp::glide_time_text, 4.9f, "off"},
        FloatCase{"glide_time", kp::glide_time_text, 999.7f, "1000 ms"},
        FloatCase{"glide_time", kp::glide_time_text, 1500.0f, "1.5 s"}, FloatCase{"knee", kp::knee_text, 0.2f, "hard"},
        FloatCase{"knee", kp::knee_text, 6.0f, "6.0 dB"}, FloatCase{"gate", kp::gate_text, -80.0f, "Off"},
        FloatCase{"gate", kp::gate_text, -79.8f, "-80 dB"},
        FloatCase{"mic_distance", kp::mic_distance_text, 0.0f, "off"},
        FloatCase{"mic_distance", kp::mic_distance_text, 12.0f, "12 cm"},
        FloatCase{"reso", kp::reso_text, 40.0f, "reso 40%"}, FloatCase{"width", kp::width_text, 100.0f, "W100"},
        FloatCase{"pan", kp::pan_text, 0.0f, "C"}, FloatCase{"pan", kp::pan_text, -0.4f, "C"},
        FloatCase{"pan", kp::pan_text, -0.6f, "L1"}, FloatCase{"pan", kp::pan_text, -30.0f, "L30"},
        FloatCase{"pan", kp::pan_text, 100.0f, "R100"}, FloatCase{"height", kp::height_text, 0.2f, "Ear"},
        FloatCase{"height", kp::height_text, 30.0f, "Up 30"}, FloatCase{"height", kp::height_text, -30.0f, "Down 30"},
        FloatCase{"front_back", kp::front_back_text, 0.0f, "Side"},
        FloatCase{"front_back", kp::front_back_text, 20.0f, "Front 20"},
        FloatCase{"front_back", kp::front_back_text, -20.0f, "Back 20"},
        FloatCase{"backing_tone", kp::backing_tone_text, 0.0f, "Neutral"},
        FloatCase{"backing_tone", kp::backing_tone_text, -10.0f, "Dark 10"},
        FloatCase{"backing_tone", kp::backing_tone_text, 10.0f, "Airy 10"},
        FloatCase{"nasal", kp::nasal_text, 0.9f, "0"}, FloatCase{"nasal", kp::nasal_text, -5.0f, "Less 5"},
        FloatCase{"nasal", kp::nasal_text, 5.0f, "More 5"}, FloatCase{"throat", kp::throat_text, -5.0f, "Short 5"},
        FloatCase{"throat", kp::throat_text, 5.0f, "Long 5"}, FloatCase{"gender", kp::gender_text, 0.5f, "Neutral"},
        FloatCase{"gender", kp::gender_text, -40.0f, "Male 40"},
        FloatCase{"gender", kp::gender_text, 40.0f, "Female 40"},
        FloatCase{"tap_time", kp::tap_time_text, 4.0f, "1/4"}));

TEST(NumberForms, FixedRoundsExactValueTiesToEven) {
  EXPECT_EQ(kp::fixed(0.5f, 0), "0");
  EXPECT_EQ(kp::fixed(1.5f, 0), "2");
  EXPECT_EQ(kp::fixed(2.675f, 2), "2.67");  // the float lies just below 2.675
  // A result that rounds to zero loses its minus sign, so -0.0, -0.4 and -0.5 never print as -0.
  EXPECT_EQ(kp::fixed(-0.0f, 1), "0.0");
  EXPECT_EQ(kp::fixed(-0.4f, 0), "0");
  EXPECT_EQ(kp::fixed(-0.5f, 0), "0");  // ties to even
  EXPECT_EQ(kp::fixed(-0.51f, 0), "-1");
  // The float nearest to 1e20 is 100000002004087734272, and fixed writes its digits in full.
  EXPECT_EQ(kp::fixed(1e20f, 0), "100000002004087734272");
  EXPECT_EQ(kp::signed_fixed(0.0f, 1), "+0.0");
  // The sign is chosen after rounding: -0.01 becomes zero and takes the plus, while -0.06 rounds
  // to -0.1.
  EXPECT_EQ(kp::signed_fixed(-0.01f, 1), "+0.0");
  EXPECT_EQ(kp::signed_fixed(-0.06f, 1), "-0.1");
}

TEST(NumberForms, ShortestNeverUsesExponent) {
  EXPECT_EQ(kp::shortest(16.0f), "16");
  EXPECT_EQ(kp::shortest(1.6f), "1.6");
  EXPECT_EQ(kp::shortest(-0.25f), "-0.25");
  // Small values are padded with zeros in place of an exponent, so 1.5e-7 becomes 0.00000015.
  EXPECT_EQ(kp::shortest(1e-5f), "0.00001");
  EXPECT_EQ(kp::shortest(1.5e-7f), "0.00000015");
  // Unlike fixed, only the digits needed to identify the float are kept and the rest are zeros, so
  // 1e20 prints as a 1 and twenty zeros.
  EXPECT_EQ(kp::shortest(1e20f), "100000000000000000000");
  EXPECT_EQ(kp::shortest(1.25e17f), "125000000000000000");
}

TEST(NumberForms, WholeNumbers) {
  EXPECT_EQ(kp::whole_number(-3), "-3");
  EXPECT_EQ(kp::signed_whole_number(0), "+0");
  EXPECT_EQ(kp::interval_text(0), "+0");
  EXPECT_EQ(kp::interval_text(-12), "-12");
  // The smallest int32 has no positive counterpart in 32 bits, so code that negates it to print
  // the digits would overflow.
  EXPECT_EQ(kp::interval_text(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(NumberForms, DecimalsFollowStep) {
  EXPECT_EQ(kp::decimals_for_step(1.0f), 0);
  EXPECT_EQ(kp::decimals_for_step(0.5f), 1);
  EXPECT_EQ(kp::decimals_for_step(0.1f), 1);
  EXPECT_EQ(kp::decimals_for_step(0.01f), 2);
  // The count reaches the first non-zero decimal and no further: 0.041666668 gets 2, just like
  // 0.01.
  EXPECT_EQ(kp::decimals_for_step(0.041666668f), 2);
  EXPECT_EQ(kp::decimals_for_step(0.001f), 3);
  EXPECT_EQ(kp::decimals_for_step(0.0001f), 4);
  EXPECT_EQ(kp::decimals_for_step(0.00001f), 5);
  // A step this small gets 0 decimals, not 6.
  EXPECT_EQ(kp::decimals_for_step(0.000001f), 0);
}

TEST(IntAndBoolTexts, MicSettingAndHarmonyScale) {
  // Settings are stored from 0 but shown from 1, with 0 and below reading as default.
  EXPECT_EQ(kp::mic_setting_text(0), "default");
  EXPECT_EQ(kp::mic_setting_text(-4), "default");
  EXPECT_EQ(kp::mic_setting_text(1), "setting 2");
  // Adding one must happen in a wider type, since 2147483647 + 1 does not fit an int32.
  EXPECT_EQ(kp::mic_setting_text(std::numeric_limits<std::int32_t>::max()), "setting 2147483648");
  EXPECT_EQ(kp::harmony_in_scale_text(true), "Scale");
  EXPECT_EQ(kp::harmony_in_scale_text(false), "Semitones");
  EXPECT_EQ(kp::mic_name_text(0), "generic pick");
}

TEST(MatchBand, LabelsNameTheBandCentre) {
  const char* labels[12] = {"100", "160", "250", "400", "630", "1k", "1.6k", "2.5k", "4k", "6.3k", "10k", "14k"};
  // The label comes from the frequency passed in, and the value follows with a sign and one
  // decimal: band 7 reads 1.6k: +2.5.
  for (int b = 0; b < 12; ++b)
    EXPECT_EQ(kp::match_band_text(kp::match_band_centres[b], 2.5f), std::string(labels[b]) + ": +2.5")
        << "band " << b + 1;
  EXPECT_EQ(kp::match_band_text(100.0f, -12.0f), "100: -12.0");
}

TEST(ValueTexts, NonFiniteValuesStillGiveText) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Which text appears is left open; it just must not be empty. Converting NaN or infinity to an
  // integer is undefined in C++, so a formatter has to deal with them before any such step.
  for (auto op : {kp::db_text, kp::hz_text, kp::pan_text, kp::ms_text, kp::glide_time_text, kp::tap_time_text}) {
    EXPECT_FALSE(op(nan).empty());
    EXPECT_FALSE(op(inf).empty());
    EXPECT_FALSE(op(-inf).empty());
  }
}

// ---- typed text ------------------------------------------------------------------------

struct ParseCase {
  const char* text;
  // Empty means the text must be refused.
  std::optional<double> want;
};

void expect_parse(std::optional<double> (*op)(std::string_view), const ParseCase& c) {
  const auto got = op(c.text);
  if (!c.want) {
    EXPECT_FALSE(got) << "\"" << c.text << "\" should be refused, got " << got.value_or(0);
  } else {
    // A fatal check, so *got below is not read when empty. It leaves only this helper, and the
    // caller's loop goes on to the next case.
    ASSERT_TRUE(got) << "\"" << c.text << "\" refused";
    EXPECT_DOUBLE_EQ(*got, *c.want) << "\"" << c.text << "\"";
  }
}

TEST(ParsePan, SidesCentreAndPlainNumbers) {
  // The side letter works in either case and must touch its number, so R30 passes and R 30 does
  // not. L negates what follows, which turns L-20 into 20. A bare number keeps its own sign.
  const ParseCase cases[] = {
      {"l30", -30.0},      {"L30", -30.0},       {"R 30", std::nullopt}, {"R30", 30.0},  {"c", 0.0},
      {" C ", 0.0},        {"-20", -20.0},       {"L-20", 20.0},         {"r1e1", 10.0}, {"", std::nullopt},
      {"L", std::nullopt}, {"CC", std::nullopt}, {"30R", std::nullopt},  {"12.5", 12.5}};
  for (const auto& c : cases) expect_parse(kp::parse_pan, c);
}

TEST(ParseRackDelay, AutoWordsAndMilliseconds) {
  // Auto and A stand for 0. A trailing ms is cut off as often as it occurs, so 250msms gives 250,
  // and ms alone is refused because no number is left.
  const ParseCase cases[] = {{"Auto", 0.0},           {"A", 0.0},         {" auto ", 0.0},
                             {"250 MS", 250.0},       {"250ms", 250.0},   {"250", 250.0},
                             {"1.5s", std::nullopt},  {"250msms", 250.0}, {"ms", std::nullopt},
                             {"autos", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases) expect_parse(kp::parse_rack_delay, c);
}

TEST(ParseTyped, UnitSuffixRemovedRepeatedly) {
  // The suffix here includes its leading space, so -6 dB matches while -6dB keeps its letters and
  // fails as a number. The suffix is optional. Outer spaces are trimmed before it is looked for,
  // which lets "  3 dB dB " lose both units and give 3.
  EXPECT_EQ(kp::parse_typed("-6 dB", " dB", false), -6.0);
  EXPECT_EQ(kp::parse_typed("-6", " dB", false), -6.0);
  EXPECT_FALSE(kp::parse_typed("-6dB", " dB", false));
  EXPECT_EQ(kp::parse_typed("  3 dB dB ", " dB", false), 3.0);
  EXPECT_EQ(kp::parse_typed("50%", "%", false), 50.0);
  EXPECT_EQ(kp::parse_typed("1e2", "", false), 100.0);
  EXPECT_EQ(kp::parse_typed(".5", "", false), 0.5);
  EXPECT_EQ(kp::parse_typed("+2.", "", false), 2.0);
  // The whole text must be one complete decimal number: a bare exponent, a lone point and hex are
  // refused. So are inf and nan, and 1e999, which is beyond the range of a double.
  EXPECT_FALSE(kp::parse_typed("1e", "", false));
  EXPECT_FALSE(kp::parse_typed(".", "", false));
  EXPECT_FALSE(kp::parse_typed("inf", "", false));
  EXPECT_FALSE(kp::parse_typed("nan", "", false));
  EXPECT_FALSE(kp::parse_typed("0x10", "", false));
  EXPECT_FALSE(kp::parse_typed("1e999", "", false));
}

TEST(ParseTyped, IntegersTakeWholeNumbersOnly) {
  EXPECT_EQ(kp::parse_typed("3", "", true), 3.0);
  EXPECT_EQ(kp::parse_typed("-2", "", true), -2.0);
  EXPECT_FALSE(kp::parse_typed("Minor", "", true));
  // Refused for its form, although the value is whole.
  EXPECT_FALSE(kp::parse_typed("2.0", "", true));
  // All digits, but too large for 32 bits.
  EXPECT_FALSE(kp::parse_typed("99999999999", "", true));
}

}  // namespace
