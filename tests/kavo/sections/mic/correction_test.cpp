#include "kavo/sections/mic/correction.h"

#include <cmath>

#include <gtest/gtest.h>

namespace km = kavo::sections::mic;

namespace {

constexpr km::MicChoice kFlat{0, 0, 0};    // "Not sure / flat" or "None"
constexpr km::MicChoice kRibbon{9, 0, 0};  // "Ribbon-style"

TEST(CorrectionCurve, FlatPicksAndProximity) {
  const auto flat = km::correction_curve(kFlat, kFlat, 0.0f);
  for (float v : flat.db) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(flat.drive, 0.0f);
  EXPECT_EQ(km::correction_curve(kFlat, {3, 0, 0}, 0.0f).drive, 0.2f);
  // Negative distance adds nothing either.
  EXPECT_EQ(km::correction_curve(kFlat, kFlat, -3.0f).db, flat.db);

  // A figure-8 row (AEA R44) to the "None" target (pressure 1) at 5 cm.
  const km::MicChoice fig8{0, 14, 0};
  ASSERT_EQ(km::catalogue()[13].pattern, "figure-8");
  const auto base = km::correction_curve(fig8, kFlat, 0.0f);
  const auto close = km::correction_curve(fig8, kFlat, 5.0f);
  for (std::size_t i = 0; i <= 11; ++i) EXPECT_NEAR(close.db[i] - base.db[i], -12.0f, 1e-4f) << i;
  EXPECT_NEAR(close.db[12] - base.db[12], -11.1f, 0.05f);
  EXPECT_NEAR(close.db[17] - base.db[17], -3.4f, 0.05f);
  EXPECT_NEAR(close.db[20] - base.db[20], -1.1f, 0.05f);
}

TEST(CorrectionCurve, UndoingIsCappedBoostAndCut) {
  for (std::size_t i = 0; i < km::kGridPoints; ++i) {
    const float cap = (i <= 6 || i >= 29) ? 3.0f : 6.0f;
    EXPECT_EQ(km::undo_db(i, -20.0f), cap) << i;
    EXPECT_EQ(km::undo_db(i, 20.0f), -15.0f) << i;
    EXPECT_EQ(km::undo_db(i, 2.0f), -2.0f) << i;
  }
  // The Yamaha YDM505's measured curve is 16 dB down at 25 Hz and 4 dB down at 100 Hz.
  const km::MicChoice ydm{0, 937, 0};
  const auto c = km::correction_curve(ydm, kFlat, 0.0f);
  EXPECT_EQ(c.db[1], 3.0f);
  EXPECT_EQ(c.db[7], 4.0f);
  EXPECT_EQ(c.db[17], 0.0f);
}

float cascade_gain_db(km::MicCorrection& st, const km::MicChoice& from, const km::MicChoice& to, float amt, float hz) {
  // Steady-state sine gain through the per-sample step.
  const double w = 2.0 * 3.14159265358979 * hz / st.sample_rate;
  const int n = static_cast<int>(st.sample_rate);
  double in = 0, out = 0;
  for (int i = 0; i < 2 * n; ++i) {
    const float x = 0.1f * static_cast<float>(std::sin(w * i));
    const float y = km::mic_correction_tick(st, from, to, amt, 0.0f, x);
    if (i >= n) {
      in += static_cast<double>(x) * x;
      out += static_cast<double>(y) * y;
    }
  }
  return static_cast<float>(10.0 * std::log10(out / in));
}

TEST(MicCorrection, DesignMatchesTheTarget) {
  km::MicCorrection st(48000.0f);
  km::mic_correction_update(st, kFlat, kFlat, 1.0f);
  EXPECT_EQ(st.count, 30u);
  for (float g : st.gains_db) EXPECT_LE(std::fabs(g), 0.01f);
  EXPECT_EQ(km::mic_response_db(st, 1000.0f), 0.0f);

  km::MicCorrection cd(44100.0f);
  km::mic_correction_update(cd, kFlat, kRibbon, 1.0f);
  EXPECT_EQ(cd.count, 29u);
  EXPECT_EQ(cd.gains_db[29], 0.0f);
  km::MicCorrection low(32000.0f);
  km::mic_correction_update(low, kFlat, kRibbon, 1.0f);
  EXPECT_EQ(low.count, 28u);

  km::mic_correction_update(st, kFlat, kRibbon, 1.0f);
  const auto target = km::correction_curve(kFlat, kRibbon, 0.0f);
  for (std::size_t i = 1; i < km::kGridPoints; ++i)
    EXPECT_NEAR(km::mic_response_db(st, km::kGridHz[i]), target.db[i], 0.1f) << km::kGridHz[i];
  // The amount scales every section's gain in dB.
  km::mic_correction_update(st, kFlat, kRibbon, 0.5f);
  EXPECT_NEAR(km::mic_response_db(st, 20000.0f), 0.5f * target.db[30], 0.15f);
}

TEST(MicCorrection, AmountAloneDoesNotRedesign) {
  km::MicCorrection st(48000.0f);
  km::mic_correction_update(st, kFlat, kRibbon, 1.0f);
  const auto gains = st.gains_db;
  st.gains_db[3] = 7.0f;  // a marker a redesign would overwrite
  km::mic_correction_update(st, kFlat, kRibbon, 0.3f);
  EXPECT_EQ(st.gains_db[3], 7.0f);
  EXPECT_EQ(st.amount, 0.3f);
  st.distance = 4.0f;
  km::mic_correction_update(st, kFlat, kRibbon, 0.3f);
  EXPECT_NE(st.gains_db[3], 7.0f);
  st.distance = 0.0f;
  km::mic_correction_update(st, kFlat, kRibbon, 0.3f);
  EXPECT_EQ(st.gains_db, gains);
}

TEST(MicCorrection, TickRunsSectionsAndDrive) {
  // Flat to flat runs nothing: the sample passes bit for bit.
  km::MicCorrection st(48000.0f);
  for (float x : {0.5f, -0.25f, 1e-30f}) EXPECT_EQ(km::mic_correction_tick(st, kFlat, kFlat, 1.0f, 0.0f, x), x);
  // Amount 0 skips the cascade and the saturation, whatever the picks.
  km::MicCorrection zero(48000.0f);
  for (float x : {0.5f, -0.9f}) EXPECT_EQ(km::mic_correction_tick(zero, {2, 0, 0}, {3, 0, 0}, 0.0f, 10.0f, x), x);
  // "U47-style" carries drive 0.2 and a flat recorded-with pick: only the curve and tanh.
  km::MicCorrection drv(48000.0f);
  km::mic_correction_update(drv, kFlat, {3, 0, 0}, 1.0f);
  EXPECT_FLOAT_EQ(drv.drive, 0.2f);
  for (auto& s : drv.sections) s = {1, 0, 0, 0, 0, 0, 0};  // unity sections isolate the drive
  drv.seen_from = kFlat;
  drv.seen_to = {3, 0, 0};
  drv.seen_amt = 1.0f;
  for (float x : {0.1f, 0.8f, -2.0f})
    EXPECT_FLOAT_EQ(km::mic_correction_tick(drv, kFlat, {3, 0, 0}, 1.0f, 0.0f, x), std::tanh(1.2f * x) / 1.2f);
  // A NaN from the host acts as 0 and does not redesign each sample.
  km::MicCorrection nan(48000.0f);
  EXPECT_EQ(km::mic_correction_tick(nan, kFlat, kRibbon, std::nanf(""), std::nanf(""), 0.5f), 0.5f);
  EXPECT_EQ(nan.seen_amt, 0.0f);
}

TEST(MicCorrection, SineGainsFollowTheResponse) {
  km::MicCorrection st(48000.0f);
  for (float hz : {100.0f, 1000.0f, 8000.0f}) {
    km::MicCorrection probe(48000.0f);
    km::mic_correction_update(probe, kFlat, kRibbon, 1.0f);
    // Ribbon-style drive is 0.05; small signals stay in tanh's linear part.
    EXPECT_NEAR(cascade_gain_db(st, kFlat, kRibbon, 1.0f, hz), km::mic_response_db(probe, hz), 0.1f) << hz;
  }
}

}  // namespace
