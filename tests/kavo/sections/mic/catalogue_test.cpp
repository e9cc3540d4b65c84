/*
 * Pins the microphone catalogue and the functions that turn a pick into a curve, a drive and a
 * pressure value. A pick holds a class or style number, a catalogue number counted from 1 with 0
 * for a generic pick, and a variant where 0 is the row itself. Curves have 31 points, and a pick
 * falls back step by step from the variant's or row's own curve to that of its family. Many
 * expected values are tied to fixed row positions, so inserting or reordering rows breaks them.
 */
#include "kavo/sections/mic/catalogue.h"

#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace km = kavo::sections::mic;

namespace {

TEST(MicCatalogue, RowsAndTables) {
  const auto rows = km::catalogue();
  ASSERT_EQ(rows.size(), 939u);
  EXPECT_EQ(km::mic_types().size(), 29u);
  EXPECT_EQ(km::generic_mics().size(), 8u);
  EXPECT_EQ(km::mic_styles().size(), 10u);
  EXPECT_EQ(rows[0].maker, "Advanced Audio");
  EXPECT_EQ(rows[0].model, "CM28");
  EXPECT_EQ(rows[0].pattern, "omni / cardioid / wide cardioid / hypercardioid");
  EXPECT_EQ(rows[0].type, 1);
  EXPECT_EQ(rows[0].sheet.sensitivity, -37.0f);
  EXPECT_EQ(rows[1].type, 19);
  // NaN marks a figure the row doesn't give. It never equals itself, so it has to be tested with
  // isnan.
  EXPECT_TRUE(std::isnan(rows[1].sheet.sensitivity));
  EXPECT_EQ(rows[1].sheet.self_noise, 15.0f);
  EXPECT_EQ(rows[936].model, "YDM505");
  EXPECT_EQ(rows[936].mic_class, 1);
  EXPECT_EQ(rows[936].response, ".ADIMQUYcffggggggghjlnpqqpnjfXN");
  EXPECT_EQ(rows[938].maker, "Zoom");
  EXPECT_EQ(rows[938].sheet.impedance, 2200.0f);
  // A type number far past the 29 entries still yields an entry instead of reading outside the
  // table.
  EXPECT_EQ(km::mic_type(200).name, "U67 signature");
  EXPECT_EQ(km::mic_styles()[9].name, "Ribbon-style");
  EXPECT_EQ(km::generic_mics()[6].name, "Laptop / phone");
  std::set<std::string> seen;
  for (const auto& r : rows) {
    // insert reports false for a repeated maker and model, so this fails on duplicates; lookup by
    // that pair relies on them being unique.
    EXPECT_TRUE(seen.insert(std::string(r.maker) + "|" + std::string(r.model)).second) << r.model;
    EXPECT_LE(r.type, 28);
    EXPECT_LE(r.mic_class, 2);
    EXPECT_FALSE(r.pattern.empty());
    // A row either carries a full measured curve or none at all.
    EXPECT_TRUE(r.response.empty() || km::decode_response(r.response)) << r.model;
  }
  // mic_variants takes the number counted from 1, so 2 is rows[1]. Its first entry repeats the
  // row's own response, and a row without variants gives an empty list.
  EXPECT_EQ(km::mic_variants(2).size(), 3u);
  EXPECT_EQ(km::mic_variants(2)[0].response, rows[1].response);
  EXPECT_EQ(km::mic_variants(8)[1].name, "on axis (2022 manual)");
  EXPECT_TRUE(km::mic_variants(1).empty());
}

TEST(DecodeResponse, ExampleAndGaps) {
  // Dots are gaps. The four leading ones take the first known value, 4, and the trailing one takes
  // the last, 3.
  const auto c = km::decode_response("....oqmkihhijihhfggffghhjmooom.");
  ASSERT_TRUE(c);
  const km::Curve want{4,     4, 4, 4,     4,     5, 3,    2,    1,    0.5f, 0.5f, 1, 1.5f, 1, 0.5f, 0.5f,
                       -0.5f, 0, 0, -0.5f, -0.5f, 0, 0.5f, 0.5f, 1.5f, 3,    4,    4, 4,    3, 3};
  EXPECT_EQ(*c, want);
  // A text must have exactly 31 characters, and at least one must be a value, or there is nothing
  // to fill the gaps from.
  EXPECT_FALSE(km::decode_response(std::string(30, 'g')));
  EXPECT_FALSE(km::decode_response(std::string(32, 'g')));
  EXPECT_FALSE(km::decode_response(std::string(31, '.')));
  // One known point is enough: its 15.5 spreads to both ends.
  std::string one(31, '.');
  one[20] = '/';
  const auto all = km::decode_response(one);
  ASSERT_TRUE(all);
  for (float v : *all) EXPECT_EQ(v, 15.5f);
  // The gap at 10 lies between known points and comes out at 0, the value 'g' has in the example
  // above.
  std::string gap(31, 'A');
  gap[10] = '.';
  gap[9] = 'g';
  EXPECT_EQ((*km::decode_response(gap))[10], 0.0f);
}

TEST(FiltersCurve, LowShelfIsZeroAtOneKilohertz) {
  // Curves are shifted to read exactly 0 at 1 kHz. The shelf still has a trace of boost there, and
  // subtracting it leaves the top slightly below 0.
  const km::CurveFilter ls{150.0f, 6.0f, 0, 0.7f};
  const auto c = km::filters_curve({&ls, 1});
  EXPECT_NEAR(c[0], 6.0f, 0.3f);
  EXPECT_EQ(c[km::kIndex1k], 0.0f);
  EXPECT_LT(c[30], 0.0f);
  EXPECT_GT(c[30], -0.5f);
  for (float v : km::filters_curve({})) EXPECT_EQ(v, 0.0f);
}

TEST(MicCurve, SidesStylesAndFallbacks) {
  for (const auto side : {km::Side::recorded_with, km::Side::sound_like}) {
    const auto flat = km::mic_curve({}, side);
    for (float v : flat.db) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(flat.drive, 0.0f);
  }
  // CM47 is a U47-signature mic: it carries the family drive only as a target.
  const km::MicChoice cm47{0, 2, 0};
  EXPECT_EQ(km::mic_curve(cm47, km::Side::sound_like).drive, 0.2f);
  EXPECT_EQ(km::mic_curve(cm47, km::Side::recorded_with).drive, 0.0f);
  EXPECT_EQ(km::mic_curve(cm47, km::Side::recorded_with).db, *km::decode_response(km::catalogue()[1].response));
  // A variant without a published curve, and a row without one, use the family curve.
  const auto family = km::filters_curve(km::mic_type(19).filters);
  // Variant 1 exists but has no curve, so the family's is used. Variant 9 is past the three listed
  // and acts as variant 0.
  EXPECT_EQ(km::mic_curve({0, 2, 1}, km::Side::sound_like).db, family);
  EXPECT_EQ(km::mic_curve({0, 2, 9}, km::Side::sound_like).db, km::mic_curve(cm47, km::Side::sound_like).db);
  EXPECT_EQ(km::mic_curve({0, 3, 0}, km::Side::recorded_with).db, km::filters_curve(km::mic_type(20).filters));
  // Out-of-range picks act as the last class or style; a db beyond the list is generic.
  EXPECT_EQ(km::mic_curve({99, 0, 0}, km::Side::sound_like).drive, 0.05f);
  // 940 is one past the 939 rows, so the class decides, and 99 then lands on the last of the
  // eight, index 7.
  EXPECT_EQ(km::mic_curve({99, 940, 0}, km::Side::recorded_with).db, km::filters_curve(km::generic_mics()[7].filters));
}

TEST(Pressure, PatternsVariantsAndTables) {
  struct Case {
    const char* pattern;
    float p;
  };
  // Pressure runs from 0 for figure-8 to 1 for omni. Cardioid wins wherever it stands in a list;
  // without it, " hypercardioid / figure-8" gives its first entry's 0.25. Names must match whole,
  // since "supercardioid" also contains "cardioid". Case, outer spaces and a "half-" prefix don't
  // matter, and empty or unknown text counts as cardioid, 0.5.
  for (const Case c :
       {Case{"omni / cardioid / figure-8", 0.5f}, Case{"figure-8", 0.0f}, Case{"supercardioid", 0.37f},
        Case{"half-omni", 1.0f}, Case{"half-supercardioid", 0.37f}, Case{"cardioid / omni / figure-8", 0.5f},
        Case{"Omni", 1.0f}, Case{" hypercardioid / figure-8", 0.25f}, Case{"", 0.5f}, Case{"X/Y", 0.5f}})
    EXPECT_EQ(km::pattern_pressure(c.pattern), c.p) << c.pattern;
  EXPECT_EQ(km::variant_pressure("cardioid capsule"), 0.5f);
  EXPECT_EQ(km::variant_pressure("Omni capsule"), 1.0f);
  EXPECT_EQ(km::variant_pressure(" supercardioid, rear"), 0.37f);
  // A name that states no pattern gives no value, which lets mic_pressure fall back to the row's
  // pattern.
  EXPECT_FALSE(km::variant_pressure("front, 0° (manual)"));
  EXPECT_EQ(km::mic_pressure({6, 0, 0}, km::Side::recorded_with), 1.0f);
  EXPECT_EQ(km::mic_pressure({9, 0, 0}, km::Side::sound_like), 0.8f);
  EXPECT_EQ(km::mic_pressure({0, 2, 1}, km::Side::sound_like), 1.0f);   // the CM47's omni variant
  EXPECT_EQ(km::mic_pressure({0, 2, 2}, km::Side::sound_like), 0.0f);   // its figure-8
  EXPECT_EQ(km::mic_pressure({0, 2, 0}, km::Side::sound_like), 0.5f);   // the row's pattern offers cardioid
  EXPECT_EQ(km::mic_pressure({0, 8, 1}, km::Side::sound_like), 0.37f);  // no pattern in the name: the row's
}

}  // namespace
