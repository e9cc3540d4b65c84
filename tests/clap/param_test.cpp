/*
 * Pins down how float, int and bool parameters convert, show, modulate, smooth and count changes
 * of their values. Values move between three scales: plain values in the parameter's own unit, the
 * normalised 0 to 1 travel, and the host view, which is either that travel or whole numbers.
 * Table-driven tests hand rows to one shared body, while others lead a single parameter through a
 * sequence where later checks depend on earlier writes. Text is checked in both directions, so
 * that what is shown can be typed back.
 */
#include "clap/param.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using ctclap::BoolParam;
using ctclap::FloatParam;
using ctclap::FloatRange;
using ctclap::IntParam;

struct RangeCase {
  const char* what;
  FloatRange range;
  float plain;
  float normalized;
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, MapsBothWays) {
  const auto& c = GetParam();
  EXPECT_NEAR(c.range.normalize(c.plain), c.normalized, 1e-5f) << c.what;
  // The tolerance grows with the value: 20000 may be off by about 2, while 0 still gets 1e-4 of
  // room, because a purely relative margin would be zero there.
  EXPECT_NEAR(c.range.unnormalize(c.normalized), c.plain, std::fabs(c.plain) * 1e-4f + 1e-4f) << c.what;
}

// The skew factor is an exponent on the way to the position. For 20 to 20000 with 0.25, position
// 0.5 leads back to 0.5^(1/0.25) = 0.0625 of the span, so 20 + 19980 x 0.0625 = 1268.75. The
// symmetric shape puts its centre at 0.5. With centre 100, 200 is halfway up the upper side: 0.5 +
// 0.5 x 0.5 = 0.75 for factor 1, and 0.5 + 0.5 x 0.5^2 = 0.625 for factor 2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RangeTest,
    ::testing::Values(RangeCase{"linear mid", FloatRange::linear(-12, 12), 0.0f, 0.5f},
                      RangeCase{"linear min", FloatRange::linear(-12, 12), -12.0f, 0.0f},
                      RangeCase{"linear max", FloatRange::linear(-12, 12), 12.0f, 1.0f},
                      RangeCase{"skewed quarter", FloatRange::skewed(20, 20000, 0.25f), 20.0f + 19980.0f * 0.0625f,
                                0.5f},
                      RangeCase{"skewed ends", FloatRange::skewed(20, 20000, 0.25f), 20000.0f, 1.0f},
                      RangeCase{"symmetric centre", FloatRange::symmetric(0, 300, 100, 1), 100.0f, 0.5f},
                      RangeCase{"symmetric low", FloatRange::symmetric(0, 300, 100, 1), 0.0f, 0.0f},
                      RangeCase{"symmetric high", FloatRange::symmetric(0, 300, 100, 1), 300.0f, 1.0f},
                      RangeCase{"symmetric upper half", FloatRange::symmetric(0, 300, 100, 1), 200.0f, 0.75f},
                      RangeCase{"symmetric skewed", FloatRange::symmetric(0, 300, 100, 2), 200.0f, 0.625f},
                      RangeCase{"reversed min", FloatRange::linear(0, 10).reverse(), 0.0f, 1.0f},
                      RangeCase{"reversed quarter", FloatRange::linear(0, 10).reverse(), 2.5f, 0.75f}));

TEST(FloatRange, OutsideValuesGoToTheNearestEnd) {
  const auto r = FloatRange::skewed(1, 20, 0.35355338f);
  EXPECT_EQ(r.normalize(-100.0f), 0.0f);
  EXPECT_EQ(r.normalize(1e9f), 1.0f);
  // NaN has no nearest end, so it goes to the lower one in both directions. A clamp built from
  // plain comparisons could let it through, as every ordered comparison with NaN is false.
  EXPECT_EQ(r.normalize(std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_EQ(r.unnormalize(2.0f), 20.0f);
  EXPECT_EQ(r.unnormalize(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(FloatRange, RoundTripsAcrossTheTravel) {
  // Sampling by position spreads the points evenly over the travel. Even steps in plain units
  // would leave the low end of 20 to 20000 thinly covered, since the first hundredth of that span
  // already takes 0.01^0.25, about 0.32, of the travel.
  for (const auto& r : {FloatRange::linear(-1.5f, 1.5f), FloatRange::skewed(0.05f, 5, 0.35355338f),
                        FloatRange::symmetric(0, 300, 100, 1.5f), FloatRange::skewed(20, 20000, 0.25f).reverse()}) {
    for (int i = 0; i <= 100; ++i) {
      const float n = static_cast<float>(i) / 100.0f;
      EXPECT_NEAR(r.normalize(r.unnormalize(n)), n, 2e-4f);
    }
  }
}

// make builds the parameter on demand, because gtest copies the rows it is given and a unique_ptr
// cannot be copied. Each test run also gets its own object.
struct TextCase {
  const char* what;
  std::function<std::unique_ptr<ctclap::Param>()> make;
  double plain;
  const char* text;
};

class TextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextTest, ShowsAndReadsBack) {
  const auto& c = GetParam();
  auto p = c.make();
  EXPECT_EQ(p->plain_text(c.plain), c.text) << c.what;
  auto back = p->plain_from_text(c.text);
  ASSERT_TRUE(back.has_value()) << c.what;
  EXPECT_NEAR(*back, c.plain, 1e-6) << c.what;
}

std::unique_ptr<ctclap::Param> db() {
  return std::make_unique<FloatParam>("Input", 0.0f, FloatRange::linear(-24, 24),
                                      ctclap::FloatOptions{.step = 0.1f, .unit = " dB"});
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, TextTest,
    ::testing::Values(
        TextCase{"step 0.1 with unit", &db, -6.5, "-6.5 dB"}, TextCase{"step 0.1 zero", &db, 0.0, "0.0 dB"},
        TextCase{"step 0.5 LUFS",
                 [] {
                   return std::make_unique<FloatParam>("Target", -14.0f, FloatRange::linear(-30, 0),
                                                       ctclap::FloatOptions{.step = 0.5f, .unit = " LUFS"});
                 },
                 -14.0, "-14.0 LUFS"},
        TextCase{"step 1 percent",
                 [] {
                   return std::make_unique<FloatParam>("Amount", 100.0f, FloatRange::linear(0, 100),
                                                       ctclap::FloatOptions{.step = 1.0f, .unit = " %"});
                 },
                 100.0, "100 %"},
        TextCase{"no step shortest",
                 [] { return std::make_unique<FloatParam>("Rate", 1.6f, FloatRange::linear(0, 10)); },
                 static_cast<double>(1.6f), "1.6"},
        TextCase{"no step whole", [] { return std::make_unique<FloatParam>("Len", 16.0f, FloatRange::linear(0, 100)); },
                 16.0, "16"},
        TextCase{"tiny value without exponent",
                 [] { return std::make_unique<FloatParam>("Tiny", 0.0f, FloatRange::linear(0, 1)); },
                 static_cast<double>(1e-5f), "0.00001"},
        TextCase{"integer", [] { return std::make_unique<IntParam>("Count", 3, 0, 10); }, 3.0, "3"},
        TextCase{"integer with unit",
                 [] { return std::make_unique<IntParam>("Semis", -12, -24, 24, ctclap::IntOptions{.unit = " st"}); },
                 -12.0, "-12 st"},
        TextCase{"bool on", [] { return std::make_unique<BoolParam>("On", true); }, 1.0, "On"},
        TextCase{"bool off", [] { return std::make_unique<BoolParam>("On", true); }, 0.0, "Off"},
        TextCase{"bool labels",
                 [] {
                   return std::make_unique<BoolParam>("Mode", false, ctclap::BoolOptions{.to_text = [](bool b) {
                                                        return std::string(b ? "Scale" : "Semitones");
                                                      }});
                 },
                 1.0, "Scale"}));

TEST(ParamText, TypedTextRules) {
  auto p = db();
  EXPECT_EQ(p->plain_from_text("-6 dB"), -6.0);
  EXPECT_EQ(p->plain_from_text("  -6  "), -6.0);
  EXPECT_EQ(p->plain_from_text("+3"), 3.0);
  EXPECT_FALSE(p->plain_from_text("-6dB"));  // the unit starts with a blank
  EXPECT_FALSE(p->plain_from_text("abc"));
  EXPECT_FALSE(p->plain_from_text(""));
  EXPECT_FALSE(p->plain_from_text("nan"));
  EXPECT_FALSE(p->plain_from_text("inf"));
  EXPECT_EQ(p->plain_from_text("100"), 24.0);           // clamped
  EXPECT_NEAR(*p->plain_from_text("1.26"), 1.3, 1e-6);  // snapped to the step

  IntParam choice("Kind", 0, 0, 5, {.to_text = [](int v) { return std::string(v == 3 ? "three" : "x"); }});
  EXPECT_EQ(choice.plain_from_text("3"), 3.0);
  EXPECT_EQ(choice.plain_from_text("three"), 3.0);  // its own label
  EXPECT_FALSE(choice.plain_from_text("2.5"));
  // Twenty nines exceed a 64-bit integer, yet the result must be the maximum. Converting so large
  // a double to int before clamping would be undefined behaviour.
  EXPECT_EQ(choice.plain_from_text("99999999999999999999"), 5.0);
}

// Turns the sign into a letter, so -60 becomes L60 and no minus is left in the text. Values near
// zero become C, so 0.4 does not show as R0.
std::string sided(float x) {
  if (std::fabs(x) < 0.5f) return "C";
  return (x < 0 ? "L" : "R") + ctclap::fixed_text(std::fabs(x), 0);
}
// Many values share one text: 1200 and 1230 both show 1.2k. The switch looks at the unrounded
// value, so 999.6 shows 1000 and not 1.0k.
std::string kilo(float x) { return x >= 1000.0f ? ctclap::fixed_text(x / 1000.0f, 1) + "k" : ctclap::fixed_text(x, 0); }
// The unrounded value picks the number of decimals, so 9.96 gives 10.0 while 10 gives 10. The
// extra zero is what tells the two apart.
std::string below_ten_in_tenths(float x) { return ctclap::fixed_text(x, x < 10.0f ? 1 : 0); }
// Shows a positive amount with a minus, so 40 becomes -40. Taken as a plain number, that text
// would fall outside the 0 to 80 range it is used with.
std::string minus_amount(float x) { return "-" + ctclap::fixed_text(x, 0); }
// The value counts sixteenths, so 2 shows as 1/8 and 4 as 1/4. In those two texts the leading
// number is not the value, while in the /16 form it is, rounded to two decimals.
std::string sixteenths(float x) {
  if (std::fabs(x - 2.0f) < 0.01f) return "1/8";
  if (std::fabs(x - 4.0f) < 0.01f) return "1/4";
  return ctclap::fixed_text(x, 2) + "/16";
}

// Hosts offer typed entry of the texts they show: each shown text is taken back to a value
// that shows it, whatever the parameter's own parser makes of it.
TEST(ParamText, ShownTextsAreTakenBack) {
  FloatParam pan("Pan", 0.0f, FloatRange::linear(-100, 100), {.step = 1.0f, .to_text = &sided});
  FloatParam freq("Freq", 1000.0f, FloatRange::skewed(20, 20000, 0.25f), {.unit = " Hz", .to_text = &kilo});
  FloatParam time("Time", 5.0f, FloatRange::skewed(0.1f, 500, 0.35355338f),
                  {.unit = " ms", .to_text = &below_ten_in_tenths});
  FloatParam range("Range", 40.0f, FloatRange::linear(0, 80), {.step = 1.0f, .unit = " dB", .to_text = &minus_amount});
  // The lower end 1/6 is four steps of 1/24. Its text 0.17/16 is rounded, and 0.17 is 4.08 steps,
  // so the nearest step leads back to 1/6.
  FloatParam tap("Tap", 4.0f, FloatRange::linear(1.0f / 6.0f, 32), {.step = 1.0f / 24.0f, .to_text = &sixteenths});
  IntParam kind("Kind", 0, 0, 2, {.to_text = [](int v) {
                  return std::string(v == 0 ? "Off" : v == 1 ? "Soft" : "Hard");
                }});
  // plain is a value whose text must be reached, not necessarily the value returned. The row with
  // 10.0 ms is the tight one: exactly 10 would show as 10 ms, so the result has to lie just below
  // 10.
  const struct {
    const ctclap::Param* p;
    const char* typed;
    double plain;
  } cases[] = {{&pan, "L60", -60},
               {&pan, "R100", 100},
               {&pan, "C", 0},
               {&pan, "-20", -20},
               {&freq, "1.2k Hz", 1200},
               {&freq, " 1.2k ", 1200},
               {&freq, "440 Hz", 440},
               {&time, "10.0 ms", 9.96f},
               {&time, "10", 10},
               {&range, "-40 dB", 40},
               {&range, "-0", 0},
               {&tap, "1/8", 2},
               {&tap, "0.17/16", 1.0f / 6.0f},
               {&kind, "Hard", 2},
               {&kind, "1", 1}};
  for (const auto& c : cases) {
    const auto back = c.p->plain_from_text(c.typed);
    ASSERT_TRUE(back.has_value()) << c.p->name() << " refuses \"" << c.typed << "\"";
    EXPECT_EQ(c.p->plain_text(*back), c.p->plain_text(c.plain)) << c.p->name() << " " << c.typed;
  }
  // Nothing it shows, nothing its parser reads.
  for (const char* typed : {"R 30", "L", "left", ""}) EXPECT_FALSE(pan.plain_from_text(typed)) << typed;
  EXPECT_FALSE(freq.plain_from_text("1.2kHz"));
  EXPECT_FALSE(kind.plain_from_text("hard"));
}

TEST(ParamText, NumbersInText) {
  // A minus directly before the digits belongs to the number even after a letter, as in L-20. The
  // second figure is the weight of the last digit written, so 0.00 gives 0.01, and a point without
  // digits after it leaves 1.
  const struct {
    const char* text;
    std::vector<std::pair<double, double>> numbers;  // value, place of the last digit
  } cases[] = {{"L-20", {{-20, 1}}},    {"1.6k: +3.0", {{1.6, 0.1}, {3.0, 0.1}}},
               {"reso 40%", {{40, 1}}}, {"0.00/16", {{0, 0.01}, {16, 1}}},
               {".5 s", {{0.5, 0.1}}},  {"-inf dB", {}},
               {"1. Bar", {{1, 1}}}};
  for (const auto& c : cases) {
    const auto got = ctclap::numbers_in_text(c.text);
    ASSERT_EQ(got.size(), c.numbers.size()) << c.text;
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_DOUBLE_EQ(got[k].value, c.numbers[k].first) << c.text;
      EXPECT_DOUBLE_EQ(got[k].last_place, c.numbers[k].second) << c.text;
    }
  }
}

// 0.25 and 0.5 have exact float forms, so both inputs lie precisely halfway between two steps and
// test the tie rule itself. Rounding halves to even would give 0 for both.
TEST(ParamText, StepSnapsHalvesAwayFromZero) {
  FloatParam p("P", 0.0f, FloatRange::linear(-10, 10), {.step = 0.5f});
  p.set_value(0.25f);
  EXPECT_EQ(p.value(), 0.5f);
  p.set_value(-0.25f);
  EXPECT_EQ(p.value(), -0.5f);
  p.set_value(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(p.value(), -0.5f);  // NaN is ignored
}

TEST(ParamText, FixedShowsPlainZeroForValuesRoundingToZero) {
  // The sign is settled after rounding: -0.04 becomes zero and loses its minus, while -0.06
  // becomes -0.1 and keeps it.
  EXPECT_EQ(ctclap::fixed_text(-0.04f, 1), "0.0");
  EXPECT_EQ(ctclap::fixed_text(-0.0f, 1), "0.0");
  EXPECT_EQ(ctclap::fixed_text(-0.06f, 1), "-0.1");
  EXPECT_EQ(ctclap::shortest_text(-0.0f), "0");
  EXPECT_EQ(ctclap::fixed_text(999.6f, 0), "1000");
  EXPECT_EQ(ctclap::decimals_for_step(0.041666668f), 2);
  EXPECT_EQ(ctclap::shortest_text(1.5e20f), "150000000000000000000");
}

// Writes use the same scale the host is shown: 1.0 means the top of the range, 20000, for a float
// without a step, but the plain value 1 for an int.
TEST(ParamHostView, FloatIsNormalisedAndSteppedKindsAreIntegers) {
  FloatParam f("F", 1000.0f, FloatRange::skewed(20, 20000, 0.25f));
  EXPECT_EQ(f.host_min(), 0.0);
  EXPECT_EQ(f.host_max(), 1.0);
  EXPECT_FALSE(f.host_stepped());
  EXPECT_NEAR(f.host_default(), FloatRange::skewed(20, 20000, 0.25f).normalize(1000.0f), 1e-7);
  f.set_host_value(1.0);
  EXPECT_EQ(f.value(), 20000.0f);

  IntParam i("Hp", 0, 0, 4095);
  EXPECT_TRUE(i.host_stepped());
  EXPECT_EQ(i.host_max(), 4095.0);
  i.set_host_value(300.4);
  EXPECT_EQ(i.value(), 300);
  EXPECT_NEAR(i.normalized(), 300.0 / 4095.0, 1e-12);
  i.set_host_value(1e12);
  EXPECT_EQ(i.value(), 4095);

  BoolParam b("B", false);
  b.set_host_value(0.7);
  EXPECT_TRUE(b.value());
}

// A float whose steps are coarser than 1 % of its travel is shown as whole steps (value =
// steps x step); finer ones keep the 0..1 view.
TEST(ParamHostView, CoarseStepsAreShownAsStepCounts) {
  // On linear ranges these rows put the limit between 30 and 50 steps. The skewed row has 19980
  // steps and still counts as coarse, because its widest step decides: from 20 to 21 the position
  // moves by (1/19980)^0.25, about 0.084, or 8 % of the travel.
  const struct {
    const char* what;
    FloatRange range;
    float step;
    bool stepped;
    double min, max;
  } cases[] = {{"24 semitones", FloatRange::linear(-12, 12), 1.0f, true, -12, 12},
               {"30 tenths", FloatRange::linear(-1.5f, 1.5f), 0.1f, true, -15, 15},
               {"50 steps: 1 % exactly", FloatRange::linear(0, 50), 1.0f, false, 0, 1},
               {"100 steps", FloatRange::linear(0, 100), 1.0f, false, 0, 1},
               {"whole hertz, skewed: wide at the bottom", FloatRange::skewed(20, 20000, 0.25f), 1.0f, true, 20, 20000},
               {"no step", FloatRange::linear(-12, 12), 0.0f, false, 0, 1}};
  for (const auto& c : cases) {
    // A step of 0 in the table stands for none and becomes an empty optional. The lower end serves
    // as a default that lies inside every range.
    FloatParam p("P", c.range.min, c.range, {.step = c.step > 0 ? std::optional<float>(c.step) : std::nullopt});
    EXPECT_EQ(p.host_stepped(), c.stepped) << c.what;
    EXPECT_EQ(p.host_min(), c.min) << c.what;
    EXPECT_EQ(p.host_max(), c.max) << c.what;
  }
  FloatParam pitch("Pitch", 0.0f, FloatRange::linear(-12, 12), {.step = 1.0f});
  EXPECT_EQ(pitch.host_default(), 0.0);
  pitch.set_host_value(7.0);
  EXPECT_EQ(pitch.value(), 7.0f);
  EXPECT_EQ(pitch.host_value(), 7.0);
  pitch.set_host_value(6.6);  // hosts write whole steps; anything else goes to the nearest
  EXPECT_EQ(pitch.value(), 7.0f);
  pitch.set_host_value(99.0);
  EXPECT_EQ(pitch.value(), 12.0f);
  pitch.set_host_value(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(pitch.value(), 12.0f);
  EXPECT_EQ(pitch.host_text(-5.0), "-5");
  EXPECT_EQ(pitch.host_from_text("-5"), -5.0);
  // The value goes back to 0 first, since modulation is added to it, and 12 plus six steps would
  // only hit the upper end.
  pitch.set_value(0.0f);
  pitch.set_host_modulation(6.0);  // in the host's units: six steps
  EXPECT_FLOAT_EQ(pitch.modulated_value(), 6.0f);
  // With a step of 1, step counts and plain values look alike. A step of 0.1 tells them apart: -7
  // from the host means -0.7.
  FloatParam tilt("Tilt", 0.0f, FloatRange::linear(-1.5f, 1.5f), {.step = 0.1f});
  tilt.set_host_value(-7.0);
  EXPECT_FLOAT_EQ(tilt.value(), -0.7f);
  // Changing the step after construction decides again.
  tilt.set_step(0.01f);
  EXPECT_FALSE(tilt.host_stepped());
}

TEST(ParamHostView, EveryHostValueRoundTripsThroughItsText) {
  std::vector<std::unique_ptr<ctclap::Param>> ps;
  ps.push_back(db());
  ps.push_back(std::make_unique<FloatParam>("Hz", 440.0f, FloatRange::skewed(20, 20000, 0.25f),
                                            ctclap::FloatOptions{.step = 1.0f, .unit = " Hz"}));
  ps.push_back(std::make_unique<IntParam>("I", 2, -3, 7));
  ps.push_back(std::make_unique<BoolParam>("B", true));
  for (const auto& p : ps) {
    for (int k = 0; k <= 20; ++k) {
      const double host = p->host_min() + (p->host_max() - p->host_min()) * k / 20.0;
      // The text check starts from what the plain scale makes of the host value, since a raw
      // sample may lie between two steps.
      const double shown = p->plain_to_host(p->host_to_plain(host));
      auto back = p->host_from_text(p->host_text(shown));
      ASSERT_TRUE(back.has_value()) << p->name() << " " << p->host_text(shown);
      // Texts are compared and not values, because the shown digits can hold less than the number
      // behind them.
      EXPECT_EQ(p->host_text(*back), p->host_text(shown)) << p->name();
    }
  }
}

TEST(ParamModulation, OffsetsAddInNormalisedUnitsAndClamp) {
  FloatParam f("F", 0.0f, FloatRange::linear(-10, 10));
  // 0 in -10 to 10 sits at position 0.5, so an offset of 0.25 leads to 0.75, which is 5 in plain
  // units. Adding it in plain units would give 0.25.
  f.set_modulation(0.25f);
  EXPECT_FLOAT_EQ(f.modulated_value(), 5.0f);
  EXPECT_EQ(f.value(), 0.0f);  // the saved value has no modulation
  f.set_host_modulation(0.5);
  EXPECT_FLOAT_EQ(f.modulated_value(), 10.0f);                      // clamped
  f.set_host_modulation(std::numeric_limits<double>::quiet_NaN());  // ignored
  EXPECT_FLOAT_EQ(f.modulated_value(), 10.0f);

  IntParam i("I", 0, 0, 10);
  i.set_modulation(0.33f);
  EXPECT_EQ(i.modulated_value(), 3);
  BoolParam b("B", false);
  b.set_modulation(0.6f);
  EXPECT_TRUE(b.modulated_value());
}

TEST(ParamSmoothing, LinearRampReachesTheTargetAndJumpSkipsIt) {
  FloatParam f("F", 0.0f, FloatRange::linear(0, 1), {.smoothing = {ctclap::Smoothing::Style::Linear, 10.0f}});
  // 10 ms at 1000 samples per second make ten samples. Preparing before the write leaves 0 as the
  // start of the ramp.
  f.smoother_prepare(1000.0f);  // 10 samples
  f.set_value(1.0f);
  float last = 0.0f;
  for (int i = 0; i < 10; ++i) {
    const float v = f.smoothed_next();
    EXPECT_GT(v, last);
    last = v;
  }
  EXPECT_FLOAT_EQ(last, 1.0f);
  f.set_value(0.0f);
  f.smoother_request_jump();
  EXPECT_EQ(f.smoothed_next(), 0.0f);
}

TEST(ParamSmoothing, ExponentialSettles) {
  FloatParam f("F", 0.0f, FloatRange::linear(0, 1), {.smoothing = {ctclap::Smoothing::Style::Exponential, 5.0f}});
  f.smoother_prepare(48000.0f);
  f.set_value(1.0f);
  float v = 0.0f;
  // 5 ms at 48000 samples per second are 240 calls, after which about 1 % of the distance may be
  // left.
  for (int i = 0; i < 240; ++i) v = f.smoothed_next();
  EXPECT_NEAR(v, 1.0f, 0.011f);
  for (int i = 0; i < 48000; ++i) v = f.smoothed_next();
  // An exponential approach only nears its target, so exact equality after another 48000 calls
  // asks that the last tiny distance is closed too.
  EXPECT_EQ(v, 1.0f);
}

TEST(ParamMove, BuilderFunctionsCanReturnParams) {
  auto make = [] {
    FloatParam p("Gain", 0.0f, FloatRange::linear(-1, 1));
    p.set_unit(" dB");
    p.set_value(0.5f);
    return p;
  };
  FloatParam q = make();
  EXPECT_EQ(q.value(), 0.5f);
  EXPECT_EQ(q.text(), "0.5 dB");
}

// ---- change counting ----------------------------------------------------------------------------
// Every store that changes what a reader sees counts; a write that leaves the value as it
// was does not, so repeated writes of the same value let readers keep what they read.

struct CountCase {
  const char* what;
  // Takes the base class so that one table serves all kinds. Rows using a typed setter cast down,
  // so the kind paired with a row must match that cast.
  std::function<void(ctclap::Param&)> write;
  bool counts;
};

// One of each kind, at its default: Float 0 in -10..10, Int 0 in 0..10, Bool false.
std::unique_ptr<ctclap::Param> make_kind(ctclap::ParamKind k) {
  switch (k) {
    case ctclap::ParamKind::Float:
      return std::make_unique<FloatParam>("F", 0.0f, FloatRange::linear(-10, 10));
    case ctclap::ParamKind::Int:
      return std::make_unique<IntParam>("I", 0, 0, 10);
    case ctclap::ParamKind::Bool:
      break;
  }
  return std::make_unique<BoolParam>("B", false);
}

TEST(ParamChanges, StoresThatChangeSomethingAreCounted) {
  using K = ctclap::ParamKind;
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr float nanf = std::numeric_limits<float>::quiet_NaN();
  // Rows marked false write what the parameter already holds: position 0.5 is 0 in -10 to 10, -5
  // clamps to 0, and 0.4 rounds to 0. Writing -0 over 0 does count, although the two compare
  // equal, so a change cannot be detected with == alone.
  const std::vector<std::pair<K, CountCase>> cases = {
      {K::Float, {"float set_value", [](auto& p) { static_cast<FloatParam&>(p).set_value(2.5f); }, true}},
      {K::Float, {"float set_value same", [](auto& p) { static_cast<FloatParam&>(p).set_value(0.0f); }, false}},
      {K::Float, {"float set_value -0", [](auto& p) { static_cast<FloatParam&>(p).set_value(-0.0f); }, true}},
      {K::Float, {"float set_value NaN", [](auto& p) { static_cast<FloatParam&>(p).set_value(nanf); }, false}},
      {K::Float, {"float set_plain", [](auto& p) { p.set_plain(-3.0); }, true}},
      {K::Float, {"float set_normalized", [](auto& p) { p.set_normalized(0.75); }, true}},
      {K::Float, {"float set_normalized same", [](auto& p) { p.set_normalized(0.5); }, false}},
      {K::Float, {"float set_host_value", [](auto& p) { p.set_host_value(0.25); }, true}},
      {K::Float, {"float host modulation", [](auto& p) { p.set_host_modulation(0.1); }, true}},
      {K::Float, {"float host modulation none", [](auto& p) { p.set_host_modulation(0.0); }, false}},
      {K::Float, {"float host modulation NaN", [](auto& p) { p.set_host_modulation(nan); }, false}},
      {K::Float, {"float modulation", [](auto& p) { p.set_modulation(0.2f); }, true}},
      {K::Float, {"float modulation none", [](auto& p) { p.set_modulation(0.0f); }, false}},
      {K::Int, {"int set_value", [](auto& p) { static_cast<IntParam&>(p).set_value(4); }, true}},
      {K::Int, {"int set_value clamped to held", [](auto& p) { static_cast<IntParam&>(p).set_value(-5); }, false}},
      {K::Int, {"int set_plain", [](auto& p) { p.set_plain(7.0); }, true}},
      {K::Int, {"int set_plain rounds to held", [](auto& p) { p.set_plain(0.4); }, false}},
      {K::Int, {"int set_normalized", [](auto& p) { p.set_normalized(1.0); }, true}},
      {K::Int, {"int set_host_value", [](auto& p) { p.set_host_value(3.0); }, true}},
      {K::Int, {"int host modulation", [](auto& p) { p.set_host_modulation(2.0); }, true}},
      {K::Int, {"int modulation", [](auto& p) { p.set_modulation(-0.5f); }, true}},
      {K::Bool, {"bool set_value", [](auto& p) { static_cast<BoolParam&>(p).set_value(true); }, true}},
      {K::Bool, {"bool set_value same", [](auto& p) { static_cast<BoolParam&>(p).set_value(false); }, false}},
      {K::Bool, {"bool set_plain", [](auto& p) { p.set_plain(1.0); }, true}},
      {K::Bool, {"bool set_host_value below half", [](auto& p) { p.set_host_value(0.4); }, false}},
      {K::Bool, {"bool host modulation", [](auto& p) { p.set_host_modulation(0.7); }, true}},
      {K::Bool, {"bool modulation", [](auto& p) { p.set_modulation(0.7f); }, true}},
  };
  for (const auto& [kind, c] : cases) {
    std::atomic<std::uint64_t> count{0};
    // A new parameter and counter for each row keep earlier writes out of the result. The counter
    // is declared first and therefore destroyed last, so the pointer held by the parameter stays
    // valid for its whole life.
    auto p = make_kind(kind);
    p->count_changes_in(&count);
    c.write(*p);
    EXPECT_EQ(count.load() != 0, c.counts) << c.what;
    // The same write again changes nothing more.
    const std::uint64_t after = count.load();
    // This covers modulation as well: setting the same offset twice must replace it, not add it
    // up, or the count would rise again.
    c.write(*p);
    EXPECT_EQ(count.load(), after) << c.what << ", again";
  }
}

}  // namespace
