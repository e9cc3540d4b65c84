/*
 * Checks parameter descriptions from construction to use. Builders fix the range, step, unit and
 * text operation, and the other tests feed those descriptions to the functions that convert them.
 * normalized and plain_at translate between plain values and host positions from 0 to 1, settle
 * snaps a value to what the parameter can hold, and format_value and parse_value go to and from
 * text. The rules for rounding, clamping and not-a-number input are pinned here.
 */
#include "kavo/params/param_desc.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kp = kavo::params;

namespace {

TEST(Builders, FixShapeStepUnitAndText) {
  const auto in = kp::db_param("Input", 0.0f, -24.0f, 24.0f);
  EXPECT_EQ(in.kind, kp::ParamKind::Float);
  EXPECT_EQ(in.step, 0.1f);
  EXPECT_EQ(in.unit, " dB");
  // Zero keeps its plus sign in this text, unlike the negated amounts tested further down.
  EXPECT_EQ(kp::format_value(in, 0.0), "+0.0 dB");
  EXPECT_EQ(kp::format_value(in, -6.5), "-6.5 dB");
  // Passing false leaves out the unit but keeps the sign and decimals.
  EXPECT_EQ(kp::format_value(in, -6.5, false), "-6.5");

  const auto wide = kp::hz_param("Low Cut", 90.0f, 20.0f, 20000.0f);
  // The builder picks the skew from the limits it is given: 20 to 20000 gets the frequency skew,
  // while the narrower 60 to 2000 below gets the one also used for times.
  EXPECT_EQ(wide.range.shape, kp::RangeShape::Skewed);
  EXPECT_EQ(wide.range.factor, kp::skew_freq);
  EXPECT_EQ(kp::format_value(wide, 250.0), "250 Hz");
  EXPECT_EQ(kp::format_value(wide, 1200.0), "1.2k Hz");
  const auto narrow = kp::hz_param("Split", 300.0f, 60.0f, 2000.0f);
  EXPECT_EQ(narrow.range.factor, kp::skew_time);

  EXPECT_EQ(kp::ms_param("Release", 60.0f, 5.0f, 500.0f).range.factor, kp::skew_time);
  EXPECT_EQ(kp::format_value(kp::percent_param("Mix", 100.0f), 100.0), "100%");
  const auto wp = kp::wide_percent_param("W");
  EXPECT_EQ(wp.def, 100.0f);
  // A step of zero means the value is continuous, with no grid to snap to.
  EXPECT_EQ(wp.step, 0.0f);
  EXPECT_EQ(wp.range.max, 300.0f);
  EXPECT_EQ(kp::band_percent_param("B").step, 1.0f);
  EXPECT_EQ(kp::format_value(kp::rate_param("Rate", 0.5f), 0.5), "0.50 Hz");
  EXPECT_EQ(kp::format_value(kp::ratio_param("Ratio", 3.0f), 3.0), "3.0:1");
  EXPECT_EQ(kp::format_value(kp::pan_param("Pan"), -30.0), "L30");
  EXPECT_EQ(kp::pan_param_at("Pan", -40.0f).def, -40.0f);
  EXPECT_EQ(kp::format_value(kp::width_param("Width"), 100.0), "W100");
  EXPECT_EQ(kp::format_value(kp::height_param("H"), 12.0), "Up 12");
  EXPECT_EQ(kp::format_value(kp::front_back_param("FB", 5.0f), -5.0), "Back 5");

  // Choice parameters count from 0, so the maximum is one less than the number of labels: seven
  // room labels give 6. A label added to a list has to move this limit too, or it can't be
  // reached.
  const struct {
    kp::ParamDesc p;
    std::int32_t max, def;
    const char* last;
  } choices[] = {{kp::room_param("Room"), 6, 0, "Star"},
                 {kp::motion_param("Motion"), 8, 0, "Drift"},
                 {kp::motion_speed_param("Speed"), 6, 2, "1/4"},
                 {kp::oversampling_param("OS"), 3, 0, "4x"},
                 {kp::sync_rate_param("Rate", 7), 15, 7, "1/32"}};
  for (const auto& c : choices) {
    EXPECT_EQ(c.p.kind, kp::ParamKind::Int) << c.p.name;
    EXPECT_EQ(c.p.range.min, 0.0f) << c.p.name;
    EXPECT_EQ(c.p.range.max, static_cast<float>(c.max)) << c.p.name;
    EXPECT_EQ(c.p.def, static_cast<float>(c.def)) << c.p.name;
    // Formatting the maximum must give the last label, which ties the range to the length of the
    // list.
    EXPECT_EQ(kp::format_value(c.p, c.max), c.last) << c.p.name;
  }
}

TEST(Ranges, HostPositions) {
  const auto in = kp::db_param("Input", 0.0f, -24.0f, 24.0f);
  // (0 + 24) / 48 = 0.5. Values outside the range stop at 0 or 1.
  EXPECT_DOUBLE_EQ(kp::normalized(in, 0.0), 0.5);
  EXPECT_DOUBLE_EQ(kp::normalized(in, 99.0), 1.0);
  EXPECT_DOUBLE_EQ(kp::normalized(in, -99.0), 0.0);
  // Not-a-number has to be caught on its own, since comparisons with it are false and an ordinary
  // clamp can let it through.
  EXPECT_DOUBLE_EQ(kp::normalized(in, std::numeric_limits<double>::quiet_NaN()), 0.0);

  const auto hpf = kp::hz_param("Low Cut", 90.0f, 20.0f, 20000.0f);
  // On a straight scale 90 Hz would sit at 70 / 19980 = 0.0035. The skew lifts it to about a
  // quarter of the travel.
  EXPECT_NEAR(kp::normalized(hpf, 90.0), 0.2433, 1e-4);

  // Width has two straight halves that meet at 100. Below, 50 gives 0.5 * 50 / 100 = 0.25; above,
  // 200 gives 0.5 + 0.5 * 100 / 200 = 0.75.
  const auto w = kp::width_param("Mix Width");
  EXPECT_DOUBLE_EQ(kp::normalized(w, 100.0), 0.5);
  EXPECT_DOUBLE_EQ(kp::normalized(w, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(kp::normalized(w, 300.0), 1.0);
  EXPECT_DOUBLE_EQ(kp::normalized(w, 50.0), 0.25);
  EXPECT_DOUBLE_EQ(kp::normalized(w, 200.0), 0.75);

  const auto key = kp::int_param("Key", 0, 0, 11, kp::key_text);
  EXPECT_DOUBLE_EQ(kp::normalized(key, 11.0), 1.0);
  EXPECT_DOUBLE_EQ(kp::plain_at(key, 0.5), 6.0);  // 5.5 rounds away from zero
  // 0.04 * 11 = 0.44, which rounds down to 0.
  EXPECT_DOUBLE_EQ(kp::plain_at(key, 0.04), 0.0);
}

// The step of 1/16 is exact in binary, so the loop reaches 1.0 exactly and covers both ends.
TEST(Ranges, PositionRoundTrip) {
  const kp::ParamDesc ps[] = {
      kp::hz_param("F", 1000.0f, 20.0f, 20000.0f), kp::ms_param("T", 10.0f, 0.1f, 100.0f),
      kp::float_param("Q", 1.0f, kp::RowRange::skewed(0.1f, 12.0f, kp::skew_eq_q), 0.0f, "", {}), kp::width_param("W")};
  for (const auto& p : ps)
    for (double n = 0.0; n <= 1.0; n += 0.0625) {
      // Works on the range itself, because rounding to a parameter's step would break the tight
      // tolerance.
      const double v = p.range.unnormalize(n);
      EXPECT_NEAR(p.range.normalize(v), n, 1e-9) << p.name << " at " << n;
    }
}

TEST(Settle, SnapsToStepAndClamps) {
  const auto gate_range = kp::float_param("Gate Range", 40.0f, kp::RowRange::linear(3.0f, 80.0f), 0.5f, " dB", {});
  // With a step of 0.5 the dividing line between 40.0 and 40.5 is 40.25, so these two values fall
  // on opposite sides of it.
  EXPECT_DOUBLE_EQ(kp::settle(gate_range, 40.26), 40.5);
  EXPECT_DOUBLE_EQ(kp::settle(gate_range, 40.24), 40.0);
  EXPECT_DOUBLE_EQ(kp::settle(gate_range, 1.0), 3.0);
  EXPECT_DOUBLE_EQ(kp::settle(gate_range, 1000.0), 80.0);
  // Not-a-number settles on the default of 40, whereas normalized turns it into position 0.
  EXPECT_DOUBLE_EQ(kp::settle(gate_range, std::numeric_limits<double>::quiet_NaN()), 40.0);
  const auto pan = kp::pan_param("Pan");
  EXPECT_DOUBLE_EQ(kp::settle(pan, -2.5), -3.0);  // halves away from zero
  EXPECT_DOUBLE_EQ(kp::settle(pan, 2.5), 3.0);
  const auto b = kp::bool_param("On", true);
  EXPECT_DOUBLE_EQ(kp::settle(b, 0.7), 1.0);
  EXPECT_DOUBLE_EQ(kp::settle(b, 0.2), 0.0);
}

TEST(Texts, ParametersWithoutOperation) {
  const auto target =
      kp::float_param("Loudness Target", -14.0f, kp::RowRange::linear(-30.0f, -4.0f), 0.5f, " LUFS", {});
  EXPECT_EQ(kp::format_value(target, -14.0), "-14.0 LUFS");
  // With no step to set the decimals, the size of the number decides: 1.6 keeps one and 16 has
  // none.
  const auto free = kp::float_param("Free", 0.0f, kp::RowRange::linear(0.0f, 100.0f), 0.0f, " m", {});
  EXPECT_EQ(kp::format_value(free, 1.6), "1.6 m");
  EXPECT_EQ(kp::format_value(free, 16.0), "16 m");
  const auto tap = kp::float_param("Tap", 4.0f, kp::RowRange::linear(1.0f / 6.0f, 32.0f), kp::tap_step, "", {});
  EXPECT_EQ(kp::format_value(tap, 4.0), "4.00");
  const auto count = kp::int_param("Count", 3, 0, 8);
  EXPECT_EQ(kp::format_value(count, 3.0), "3");
  const auto on = kp::bool_param("On", false);
  EXPECT_EQ(kp::format_value(on, 1.0), "On");
  EXPECT_EQ(kp::format_value(on, 0.0), "Off");
  const auto in_scale = kp::bool_param("Harmony In Scale", true, kp::harmony_in_scale_text);
  EXPECT_EQ(kp::format_value(in_scale, 1.0), "Scale");
  EXPECT_EQ(kp::format_value(in_scale, 0.0), "Semitones");
  // ValueText binds an extra argument to the operation, so one function serves all bands and
  // prints the band's frequency, here 1600 as 1.6k, before the gain.
  const auto band = kp::float_param("Match Band 7", 0.0f, kp::RowRange::linear(-12.0f, 12.0f), 0.1f, " dB",
                                    kp::ValueText(kp::match_band_text, 1600.0f));
  EXPECT_EQ(kp::format_value(band, 2.5), "1.6k: +2.5 dB");
  const auto mic = kp::int_param("Mic", 0, 0, 31, kp::mic_setting_text);
  EXPECT_EQ(kp::format_value(mic, 0.0), "default");
  // Stored settings count from 0 but are shown from 1, and the first reads default instead of a
  // number.
  EXPECT_EQ(kp::format_value(mic, 1.0), "setting 2");
}

TEST(Parse, TypedInputThroughTheDescription) {
  const auto in = kp::db_param("Input", 0.0f, -24.0f, 24.0f);
  EXPECT_EQ(kp::parse_value(in, "-6 dB"), -6.0);
  EXPECT_EQ(kp::parse_value(in, "-6"), -6.0);
  // The unit is accepted only as it is printed, with its leading space.
  EXPECT_FALSE(kp::parse_value(in, "-6dB"));
  EXPECT_EQ(kp::parse_value(in, "99"), 24.0);  // accepted, then clamped
  // The typed value snaps to the 0.1 step. The comparison allows a small error because the step is
  // held in single precision.
  EXPECT_NEAR(*kp::parse_value(in, "1.04"), 1.0, 1e-6);

  auto pan = kp::pan_param("Output Pan");
  // A parser assigned here replaces the default reading of numbers.
  pan.parse = kp::parse_pan;
  EXPECT_EQ(kp::parse_value(pan, "l30"), -30.0);
  EXPECT_FALSE(kp::parse_value(pan, "R 30"));
  // L negates the number after it, so L-20 becomes 20, to the right. L300 becomes -300 and then
  // clamps to -100.
  EXPECT_EQ(kp::parse_value(pan, "L-20"), 20.0);
  EXPECT_EQ(kp::parse_value(pan, "L300"), -100.0);

  const auto scale = kp::int_param("Scale", 2, 0, 31, kp::scale_text);
  EXPECT_EQ(kp::parse_value(scale, "3"), 3.0);
  // Labels are not read back for this parameter; only the number is.
  EXPECT_FALSE(kp::parse_value(scale, "Minor"));
  EXPECT_EQ(kp::parse_value(scale, "99"), 31.0);

  // Amounts shown negated read back as shown.
  const auto range =
      kp::float_param("Gate Range", 40.0f, kp::RowRange::linear(3.0f, 80.0f), 0.5f, " dB", kp::minus_whole_text);
  EXPECT_EQ(kp::format_value(range, 40.0), "-40 dB");
  EXPECT_EQ(kp::parse_value(range, "-40 dB"), 40.0);
  EXPECT_EQ(kp::parse_value(range, "40"), 40.0);
  const auto duck = kp::float_param("Duck", 4.0f, kp::RowRange::linear(0.0f, 12.0f), 0.1f, " dB", kp::minus_db_text);
  EXPECT_NEAR(*kp::parse_value(duck, kp::format_value(duck, 4.0)), 4.0, 1e-6);
  // A negated zero must read as 0, while formatting zero prints no minus sign.
  EXPECT_EQ(kp::parse_value(duck, "-0.0 dB"), 0.0);
  EXPECT_EQ(kp::format_value(duck, 0.0), "0.0 dB");
  EXPECT_EQ(kp::parse_value(duck, "0.0 dB"), 0.0);

  const auto on = kp::bool_param("On", false);
  EXPECT_EQ(kp::parse_value(on, "On"), 1.0);
  EXPECT_EQ(kp::parse_value(on, " off "), 0.0);
  EXPECT_EQ(kp::parse_value(on, "1"), 1.0);
  EXPECT_FALSE(kp::parse_value(on, "maybe"));
}

}  // namespace
