// The DYNAMICS and TONE strips: first what they compute, then each drawn headless over an
// editor's shared record, then the dynamics strip over an instance that compressed a voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "kavo/dsp/history_channels.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/visualiser/dynamics_view_rules.h"
#include "kavo/editor/visualiser/tone_view_rules.h"
#include "kavo/editor/visualiser/view_page.h"
#include "kavo/editor/visualiser/view_rules.h"
#include "kavo/editor/visualiser/view_state.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/kavo/editor/visualiser/strip_canvas.h"
#include "tests/support/page_canvas.h"
#include "tests/support/rendered_editor.h"
#include "tests/support/signals.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// An en dash marks a value that has not been measured. The SMOOTH list prints an ASCII hyphen
// instead, so the two must not be swapped in the expectations.
constexpr const char* kDash = "\u2013";
namespace hist = dsp::hist;

// ---- dynamics arithmetic ----

TEST(DynamicsViewRules, TabsFollowThePageAndUnknownTabsShowCompressors) {
  const struct {
    std::uint8_t tab;
    vis::DynTab shown;
  } cases[] = {{0, vis::DynTab::compressors}, {1, vis::DynTab::multiband},   {2, vis::DynTab::rider},
               {3, vis::DynTab::smooth},      {4, vis::DynTab::compressors}, {255, vis::DynTab::compressors}};
  for (const auto& c : cases) EXPECT_EQ(vis::dyn_tab(c.tab), c.shown) << int(c.tab);
}

TEST(DynamicsViewRules, StaticCurveAndLiveDot) {
  // Above the threshold the output is thr + (in - thr) / ratio: -6 dB in over -18 at 3:1 gives -18
  // + 12 / 3 = -14. At or below the threshold the input comes back unchanged. A NaN ratio also
  // counts as 1.
  const struct {
    float in, thr, ratio, out;
  } curve[] = {
      {-6.0f, -18.0f, 3.0f, -14.0f},  {-30.0f, -18.0f, 3.0f, -30.0f},
      {-18.0f, -18.0f, 3.0f, -18.0f}, {0.0f, -20.0f, 0.5f, 0.0f},  // a ratio under 1 counts as 1
      {0.0f, -20.0f, kNaN, 0.0f},     {0.0f, -40.0f, 20.0f, -38.0f},
  };
  for (const auto& c : curve) EXPECT_NEAR(vis::transfer_out_db(c.in, c.thr, c.ratio), c.out, 1e-4f) << c.in;

  // The fields are min x, min y, max x, max y. Both axes cover -60 to 0 dB, with output growing
  // upwards, so 1 dB is 2 units here.
  const StoredRect box{10, 20, 130, 140};          // 120 square
  EXPECT_FALSE(vis::live_dot(box, kNaN, -18, 3));  // no frame: no dot
  EXPECT_FALSE(vis::live_dot(box, 0.0f, -18, 3));
  EXPECT_FALSE(vis::live_dot(box, 0.001f, -18, 3));  // exactly -60 dB
  // The dot takes a linear amplitude, so the -6 dB input has to be converted first, to about
  // 0.501.
  const auto dot = vis::live_dot(box, std::pow(10.0f, -6.0f / 20.0f), -18, 3);
  ASSERT_TRUE(dot);
  // -6 dB is 54 dB above the -60 dB floor, so x = 10 + 108 = 118. The curve turns it into -14 dB,
  // 46 above the floor, so y = 140 - 92 = 48.
  EXPECT_NEAR(dot->x, 10.0f + 120.0f * 54.0f / 60.0f, 1e-3f);
  EXPECT_NEAR(dot->y, 140.0f - 120.0f * 46.0f / 60.0f, 1e-3f);  // at -14 dB

  // The 60 dB scale again: 0.1 is -20 dB, which is 40 / 60 of the way up. Levels over full scale
  // stop at 1, while zero, negative and NaN levels give 0 and do not reach the result as NaN or
  // infinity.
  const struct {
    float linear, fraction;
  } levels[] = {{1.0f, 1.0f},  {2.0f, 1.0f}, {0.001f, 0.0f},     {0.0f, 0.0f},
                {-1.0f, 0.0f}, {kNaN, 0.0f}, {0.1f, 2.0f / 3.0f}};
  for (const auto& l : levels) EXPECT_NEAR(vis::level_fraction(l.linear), l.fraction, 1e-5f) << l.linear;
}

TEST(DynamicsViewRules, SideListTextsAndUnmeasuredValues) {
  // The reduction text puts a minus before the magnitude, so 4.44 and -3 both read as cuts, while
  // the rider text keeps the sign of its value. Whatever rounds to 0.0 loses its own sign first:
  // -0.04 must not print as "-0.0 dB".
  const struct {
    float db;
    const char* reduction;
    const char* rider;
  } cases[] = {
      {kNaN, kDash, kDash},          {0.0f, "0.0 dB", "+0.0 dB"},   {0.04f, "0.0 dB", "+0.0 dB"},
      {-0.04f, "0.0 dB", "+0.0 dB"}, {4.44f, "-4.4 dB", "+4.4 dB"}, {-3.0f, "-3.0 dB", "-3.0 dB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vis::reduction_text(c.db), c.reduction) << c.db;
    EXPECT_EQ(vis::rider_text(c.db), c.rider) << c.db;
  }
  // The dash appears when all three bands are NaN; a single missing band reads as 0 beside
  // measured ones. Values are rounded to whole dB, so 11.5 gives 12 and -0.2 gives a plain 0.
  EXPECT_EQ(vis::multiband_text(kNaN, kNaN, kNaN), kDash);
  EXPECT_EQ(vis::multiband_text(0, 0, 0), "0/0/0");
  EXPECT_EQ(vis::multiband_text(3.4f, kNaN, -0.2f), "3/0/0");
  EXPECT_EQ(vis::multiband_text(-2.6f, 11.5f, 0.6f), "-3/12/1");
}

TEST(DynamicsViewRules, SmoothSplitsKeepMidWide) {
  // The low split is settled first and the high one is then held at 1.25 times it or more: 1000
  // and 1100 become 1000 and 1250. Values outside the allowed range stop at its ends, and a NaN
  // pair falls back to the lowest split and 1.25 times that.
  const struct {
    float xlo, xhi, low, high;
  } cases[] = {
      {300, 3000, 300, 3000},
      {2000, 800, 2000, 2500},  // the high split below 1.25 × the low one
      {1000, 1100, 1000, 1250},
      {20, 20000, vis::kSmoothLowestHz, vis::kSmoothHighestHz},
      {kNaN, kNaN, vis::kSmoothLowestHz, vis::kSmoothLowestHz * 1.25f},
  };
  for (const auto& c : cases) {
    const auto s = vis::smooth_splits(c.xlo, c.xhi);
    EXPECT_NEAR(s.low, c.low, 1e-2f) << c.xlo << " " << c.xhi;
    EXPECT_NEAR(s.high, c.high, 1e-2f) << c.xlo << " " << c.xhi;
  }
  // Frequency maps to x on a log scale from 20 Hz at the left edge to 20 kHz at the right. 632.456
  // Hz is the geometric mean of the two, so it lands halfway, at 30 + 150.
  EXPECT_NEAR(vis::smooth_x(20.0f, 30.0f, 300.0f), 30.0f, 1e-4f);
  EXPECT_NEAR(vis::smooth_x(20000.0f, 30.0f, 300.0f), 330.0f, 1e-3f);
  EXPECT_NEAR(vis::smooth_x(632.456f, 30.0f, 300.0f), 180.0f, 1e-2f);
  // The alpha is 8 plus 11 for every 100 of amount, so 200 gives 30. At -500 the sum is below zero
  // and must stop at 0, since a negative number would wrap in an alpha byte. NaN is treated as an
  // amount of 0.
  const struct {
    float amount;
    int alpha;
  } shades[] = {{0, 8}, {100, 19}, {200, 30}, {-500, 0}, {kNaN, 8}};
  for (const auto& s : shades) EXPECT_EQ(vis::smooth_region_alpha(s.amount), s.alpha) << s.amount;
}

TEST(DynamicsViewRules, SmoothCurveIsNarrowerInCut) {
  EXPECT_FLOAT_EQ(vis::smooth_q(0), 2.0f);
  EXPECT_FLOAT_EQ(vis::smooth_q(1), 4.5f);
  // 1001 columns put 2 kHz on column 667 (20 · 1000^(2/3)) and 200 Hz on column 333.
  std::array<float, 20> hz{}, cut{};
  // Slot 0 holds the one real cut. The next three each carry a different reason to be left out,
  // and the NaN in slot 3 must not spread through the sum, which the finite check below would
  // catch.
  hz[0] = 2000.0f;
  cut[0] = 6.0f;
  hz[1] = 200.0f;
  cut[1] = 0.005f;  // too small to count
  hz[2] = 0.0f;
  cut[2] = 9.0f;  // no centre: skipped
  hz[3] = 5000.0f;
  cut[3] = kNaN;
  std::vector<float> curve;
  // The expected values follow cut / (1 + (q * (f/f0 - f0/f))^2). One octave up the bracket is 2 -
  // 0.5 = 1.5, so q = 2 gives 3^2 = 9 and q = 4.5 gives 6.75^2 = 45.5625. The 6 dB cut has then
  // shrunk to 0.6 dB in mode 0 and about 0.13 dB in mode 1.
  for (const auto& [mode, at_4k] : {std::pair{0, 6.0f / (1.0f + 9.0f)}, std::pair{1, 6.0f / (1.0f + 45.5625f)}}) {
    vis::smooth_cut_curve(hz, cut, vis::smooth_q(mode), 1001, curve);
    ASSERT_EQ(curve.size(), 1001u);
    // Column 667 lies at about 2005 Hz, not exactly on the centre, hence the tolerance. The three
    // decades span 1000 columns, so one octave is about 100 of them, which leads to column 767.
    EXPECT_NEAR(curve[667], 6.0f, 0.05f) << mode;
    EXPECT_NEAR(curve[767], at_4k, 0.01f) << mode;  // one octave up
    EXPECT_LT(curve[0], 0.05f);
    for (const float v : curve) ASSERT_TRUE(std::isfinite(v));
  }
  // Asking for no columns still gives a curve of two points, so a strip with no width does not end
  // up with an empty one.
  vis::smooth_cut_curve(hz, cut, 2.0f, 0, curve);
  EXPECT_EQ(curve.size(), 2u);
}

TEST(DynamicsViewRules, RecentDeepestSinksAndRestartsWithTheWidth) {
  std::vector<float> held;
  // The memory is empty here, so its size differs from the input and it takes the cuts over as
  // they are.
  vis::hold_deepest(held, std::vector<float>{3.0f, 0.0f, 1.0f});
  EXPECT_EQ(held, (std::vector<float>{3.0f, 0.0f, 1.0f}));
  // Every call lowers the held value by 0.1 dB and then keeps the deeper of that and the new cut:
  // 3.0 sinks to 2.9, 0.0 rises to 0.5, and 1.0 sinks to 0.9 because a NaN cut does not replace
  // it.
  vis::hold_deepest(held, std::vector<float>{0.0f, 0.5f, kNaN});
  EXPECT_NEAR(held[0], 2.9f, 1e-5f);
  EXPECT_NEAR(held[1], 0.5f, 1e-5f);
  EXPECT_NEAR(held[2], 0.9f, 1e-5f);
  // Forty calls sink by 4 dB in total, more than the 2.9 dB still held, so the values run into the
  // stop at 0.
  for (int i = 0; i < 40; ++i) vis::hold_deepest(held, std::vector<float>(3, 0.0f));
  for (const float v : held) EXPECT_EQ(v, 0.0f);  // down to 0, never below
  // A NaN already in the memory has to clear on the next call, otherwise that column would stay
  // NaN for as long as the width is unchanged.
  held.assign(3, kNaN);
  vis::hold_deepest(held, std::vector<float>(3, 0.0f));
  EXPECT_EQ(held, std::vector<float>(3, 0.0f));
  vis::hold_deepest(held, std::vector<float>{1.0f, 1.0f});  // the width changed
  EXPECT_EQ(held, (std::vector<float>{1.0f, 1.0f}));
}

TEST(DynamicsViewRules, SmoothSideListTexts) {
  // A region counts as working only above 0.5 dB: exactly 0.5 is left out, 0.51 is counted.
  // Without a working region the depth reads "none" and the place "-", even if smaller cuts exist.
  // The total is fixed at 20 whatever the length of the lists.
  const struct {
    std::vector<float> hz, cut;
    const char *deepest, *at, *working;
  } cases[] = {
      {{}, {}, "none", "-", "0 of 20"},
      {std::vector<float>(20, 0.0f), std::vector<float>(20, 0.0f), "none", "-", "0 of 20"},
      {{300, 2400}, {0.5f, 4.4f}, "-4.4 dB", "2.4 kHz", "1 of 20"},
      {{850, 2400}, {4.4f, 4.4f}, "-4.4 dB", "850 Hz", "2 of 20"},  // the first on ties
      {{850, 2400}, {kNaN, 0.51f}, "-0.5 dB", "2.4 kHz", "1 of 20"},
      {{100, 200, 300}, {0.4f, 0.3f, 0.2f}, "none", "-", "0 of 20"},
  };
  for (const auto& c : cases) {
    const auto s = vis::smooth_summary(c.hz, c.cut);
    EXPECT_EQ(vis::deepest_cut_text(s), c.deepest);
    EXPECT_EQ(vis::deepest_at_text(s), c.at);
    EXPECT_EQ(vis::working_text(s), c.working);
  }
}

// ---- tone arithmetic ----

bool no_harmonics(const std::array<float, kToneHarmonics>& h) {
  // This is an exact comparison, so the rule has to write the floor constant itself for an absent
  // harmonic; a level computed slightly above it counts as present.
  return std::all_of(h.begin(), h.end(), [](float v) { return v == vis::kHarmonicFloorDb; });
}

TEST(ToneViewRules, TypesNamesAndDrive) {
  // Negative types become 0, but large ones keep their number: 12 and 40 are still named "Desk"
  // like 11. The number matters, because the harmonics test below treats 11 as a driven curve and
  // 12 and up as straight.
  const struct {
    int satk;
    unsigned type;
    const char* name;
  } cases[] = {{0, 0, "Warm"},   {-4, 0, "Warm"},  {5, 5, "Off"},   {10, 10, "Hard Clip"},
               {11, 11, "Desk"}, {12, 12, "Desk"}, {40, 40, "Desk"}};
  for (const auto& c : cases) {
    EXPECT_EQ(vis::tone_sat_type(c.satk), c.type) << c.satk;
    EXPECT_EQ(vis::tone_sat_name(c.satk), c.name) << c.satk;
  }
  // The knob runs in percent and the curves take a fraction, so 50 becomes 0.5.
  EXPECT_FLOAT_EQ(vis::tone_drive(50.0f), 0.5f);
  EXPECT_EQ(vis::tone_drive(kNaN), 0.0f);
}

TEST(ToneViewRules, CurvesThatPassTheSignalAddNoHarmonics) {
  // Three ways to leave the signal alone: type 5, which is "Off" even at full drive, types from 12
  // up, and a drive at or close to zero on a type that would otherwise shape.
  const struct {
    unsigned type;
    float drive;
  } straight[] = {{5, 1.0f}, {12, 0.8f}, {40, 0.5f}, {0, 0.001f}, {10, 0.0f}, {7, 0.001f}};
  for (const auto& s : straight) EXPECT_TRUE(no_harmonics(vis::harmonic_levels_db(s.type, s.drive))) << s.type;
  // Driven curves add harmonics; a symmetric clipper adds odd ones far above the even ones.
  for (unsigned type = 0; type < 12; ++type) {
    if (type == 5) continue;
    EXPECT_FALSE(no_harmonics(vis::harmonic_levels_db(type, 0.7f))) << type;
  }
  // The array starts at the 2nd harmonic, so index i holds harmonic i + 2.
  const auto clip = vis::harmonic_levels_db(10, 0.7f);
  EXPECT_GT(clip[1], -30.0f);           // 3rd
  EXPECT_GT(clip[1], clip[0] + 20.0f);  // well above the 2nd
  for (const float v : clip) EXPECT_TRUE(std::isfinite(v));
}

TEST(ToneViewRules, ToneCurveAndRegionAverages) {
  std::array<float, kToneCurvePoints> curve{};
  // The arguments are the low, presence, air and tilt settings, in that order. With all four at 0
  // the curve must be flat and all five regions must read "same".
  vis::tone_curve_db(vis::tone_bands(0, 0, 0, 0), curve);
  for (const float v : curve) EXPECT_NEAR(v, 0.0f, 1e-3f);
  for (const float a : vis::tone_region_averages(curve)) EXPECT_EQ(vis::region_change_text(a).text, "same");

  // Tilt +12: below the line under the crossing, above it over; the crossing near 1 kHz.
  vis::tone_curve_db(vis::tone_bands(0, 0, 0, 12), curve);
  // Later matches overwrite earlier ones, so this ends up with the last upward crossing. It stays
  // empty if the curve never passes from below 0 to 0 or above.
  std::optional<float> crossing;
  for (std::size_t k = 1; k < kToneCurvePoints; ++k)
    if (curve[k - 1] < 0.0f && curve[k] >= 0.0f) crossing = vis::tone_curve_hz(k);
  ASSERT_TRUE(crossing);
  EXPECT_GT(*crossing, 700.0f);
  EXPECT_LT(*crossing, 1400.0f);
  // Points 61 to 74 are left out because the sign changes somewhere among them. The two loops pin
  // the sides without fixing the exact point.
  for (std::size_t k = 0; k <= 60; ++k) EXPECT_LT(curve[k], 0.0f) << k;
  for (std::size_t k = 75; k < kToneCurvePoints; ++k) EXPECT_GT(curve[k], 0.0f) << k;
  // Regions are numbered from the lowest up: 0 is LOW SHELF, 3 is HIGHS and 4 is HIGH SHELF.
  const auto avg = vis::tone_region_averages(curve);
  EXPECT_LT(avg[0], -5.0f);
  EXPECT_GT(avg[4], 5.0f);
  EXPECT_EQ(vis::region_change_text(avg[0]).tone, vis::ChangeTone::cut);
  EXPECT_EQ(vis::region_change_text(avg[4]).tone, vis::ChangeTone::gain);

  // Each knob lands in its own region: presence in HIGHS, warmth in LOW SHELF.
  vis::tone_curve_db(vis::tone_bands(6, 0, 0, 0), curve);
  EXPECT_GT(vis::tone_region_averages(curve)[0], 4.0f);
  vis::tone_curve_db(vis::tone_bands(0, -6, 0, 0), curve);
  const auto pres = vis::tone_region_averages(curve);
  EXPECT_LT(pres[3], -2.0f);
  EXPECT_NEAR(pres[0], 0.0f, 0.1f);
}

TEST(ToneViewRules, WorkIsRedoneOnlyForNewSettings) {
  ToneViewState s;
  // The steps share one state and must run in this order, since each expectation is relative to
  // the step before. Type and drive decide the harmonics, the four tone settings decide the curve,
  // and a change in one group must not redo the other.
  const struct {
    unsigned type;
    float drive, low, pres, air, tilt;
    bool harmonics, curve;
  } steps[] = {
      {0, 0.5f, 0, 0, 0, 0, true, true},     {0, 0.5f, 0, 0, 0, 0, false, false},
      {0, 0.6f, 0, 0, 0, 0, true, false},    {3, 0.6f, 0, 0, 0, 0, true, false},
      {3, 0.6f, 0, 0, 0, 12, false, true},   {3, 0.6f, 2, 0, 0, 12, false, true},
      {3, kNaN, kNaN, 0, 0, 12, true, true}, {3, kNaN, kNaN, 0, 0, 12, false, false},  // NaN reads 0, once
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const auto& t = steps[i];
    // NaN has to be turned into 0 before it is compared with the stored settings. NaN is unequal
    // to itself, so storing it raw would make the last step report new work, and the same would
    // happen on every later frame.
    const auto done = vis::refresh_tone(s, t.type, t.drive, t.low, t.pres, t.air, t.tilt);
    EXPECT_EQ(done.harmonics, t.harmonics) << i;
    EXPECT_EQ(done.curve, t.curve) << i;
  }
  for (const float v : s.curve_db) EXPECT_TRUE(std::isfinite(v));
  EXPECT_TRUE(no_harmonics(s.harmonics_db));  // drive NaN: no drive at all
}

// ---- drawn ----

struct Strips : StripCanvas {
  // The strip is 960 wide and 200 high; positions worked out in the tests below start from these
  // numbers.
  Strips() { rect = {40, 40, 1000, 240}; }
  void show(SectionKind k, int tab = 0) {
    // The tab is stored before the base class shows the section, so that the first frame drawn
    // already uses it.
    page_state<DynamicsPageState>(*st).compressor_tab = static_cast<std::uint8_t>(tab);
    StripCanvas::show(k);
  }
  analysis::SharedAnalysis& an() { return *st->shared->analysis; }
  // A full ring of frames that all hold these channel values, the rest 0.
  void steady(std::initializer_list<std::pair<std::size_t, float>> values) {
    // The ring stores whole frames one after another, so channel c of frame f is at f * kCount +
    // c. All channels are zeroed before the given ones are written, which keeps values from an
    // earlier call out of the next one.
    for (std::size_t f = 0; f < analysis::kHistoryFrames; ++f) {
      for (std::size_t c = 0; c < hist::kCount; ++c) an().history[f * hist::kCount + c].store(0.0f);
      for (const auto& [c, v] : values) an().history[f * hist::kCount + c].store(v);
    }
    // Setting the count marks the frames as measured. As they are all alike, it does not matter
    // which slot a reader takes as the newest.
    an().frames_written.store(analysis::kHistoryFrames);
  }
  // The value painted on the row of the run `label` (the first such run at or right of `from_x`).
  std::string row(std::string_view label, float from_x = 0.0f) const {
    // Sums of top and bottom are compared, so a difference under 4 means the vertical centres are
    // less than 2 apart. The first match in painting order wins, not the nearest one. A missing
    // label or value comes back as a marker text, so a failed comparison shows which of them was
    // absent.
    const auto runs = ed->painted();
    const auto l =
        std::find_if(runs.begin(), runs.end(), [&](const auto& t) { return t.text == label && t.min.x >= from_x; });
    if (l == runs.end()) return "<no " + std::string(label) + ">";
    for (const auto& t : runs)
      if (t.min.x > l->max.x && std::fabs((t.min.y + t.max.y) - (l->min.y + l->max.y)) < 4.0f) return t.text;
    return "<no value>";
  }
  // The vertices of one colour inside a rectangle: their bounds, none when there are none.
  std::optional<StoredRect> drawn(Colour c, const StoredRect& in) {
    // The packed colour is matched in full, alpha included. Dear ImGui gives the outer vertices of
    // its antialiased edges zero alpha, so these do not match and the bounds cover the solid part
    // of the shape.
    const ImU32 col = imgui_colour(c);
    std::optional<StoredRect> out;
    const ImDrawData* d = ed->session().draw_data();
    for (int l = 0; l < d->CmdListsCount; ++l)
      for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer) {
        if (v.col != col || v.pos.x < in.min_x || v.pos.x > in.max_x || v.pos.y < in.min_y || v.pos.y > in.max_y)
          continue;
        if (!out) out = StoredRect{v.pos.x, v.pos.y, v.pos.x, v.pos.y};
        out = enclosing(*out, {v.pos.x, v.pos.y, v.pos.x, v.pos.y});
      }
    return out;
  }
  // Whether any vertex of this alpha lies inside the rectangle.
  bool alpha_drawn(std::uint8_t alpha, const StoredRect& in) {
    // Hue is ignored here, so the rectangle must be narrow enough that nothing else with the same
    // alpha falls inside it.
    const ImDrawData* d = ed->session().draw_data();
    for (int l = 0; l < d->CmdListsCount; ++l)
      for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer)
        if (((v.col >> IM_COL32_A_SHIFT) & 0xFF) == alpha && v.pos.x >= in.min_x && v.pos.x <= in.max_x &&
            v.pos.y >= in.min_y && v.pos.y <= in.max_y)
          return true;
    return false;
  }
  StoredRect transfer_box() const {
    // These insets repeat the layout of the drawn strip and must change together with it. With the
    // rectangle above, the side is 172 and the box runs from (50, 60) to (222, 232).
    const float side = rect.height() - 28.0f;
    return {rect.min_x + 10.0f, rect.min_y + 20.0f, rect.min_x + 10.0f + side, rect.min_y + 20.0f + side};
  }
};

constexpr const char* kDynamicsOff = "Dynamics is off: turn it on to see what it does to the vocal";

TEST_F(Strips, DynamicsOffLeavesOnlyTheNoteButTheRiderStillDraws) {
  set("d_on", 0);
  // Tab 7 does not exist and falls back to the compressors, so it is switched off with them. The
  // side list and the graph caption must vanish whenever the note is shown.
  const struct {
    int tab;
    const char* title;
    bool off;
  } tabs[] = {{0, "DYNAMICS", true}, {1, "MULTIBAND", true}, {2, "VOCAL RIDER", false}, {7, "DYNAMICS", true}};
  for (const auto& t : tabs) {
    show(SectionKind::dynamics, t.tab);
    EXPECT_TRUE(ed->shows(t.title)) << t.tab;
    EXPECT_EQ(ed->shows(kDynamicsOff), t.off) << t.tab;
    EXPECT_EQ(ed->shows("Compressor 1"), !t.off) << t.tab;
    EXPECT_EQ(ed->shows("in > out"), !t.off) << t.tab;
  }
}

TEST_F(Strips, DynamicsRowsBeforeAndAfterTheFirstFrame) {
  set("d_on", 1);
  set("c2_on", 1);
  set("mb_on", 1);
  set("rdmode", 2);
  show(SectionKind::dynamics);
  // The switches are on but no frame has been written, so the rows must show the dash and not a
  // zero that would look measured.
  for (const char* l : {"Compressor 1", "Compressor 2", "De-esser", "Multiband L/M/H", "Rider"})
    EXPECT_EQ(row(l), kDash) << l;
  const Colour dot = slot_colour(Slot::highlight);
  EXPECT_FALSE(drawn(dot, transfer_box()));
  // Same zeros, but now counted as written frames: the rows change from the dash to real readings
  // of 0.
  steady({});
  ed->frames(1);
  EXPECT_EQ(row("Compressor 1"), "0.0 dB");
  EXPECT_EQ(row("Compressor 2"), "0.0 dB");
  EXPECT_EQ(row("De-esser"), "0.0 dB");
  EXPECT_EQ(row("Multiband L/M/H"), "0/0/0");
  EXPECT_EQ(row("Rider"), "+0.0 dB");
  EXPECT_FALSE(drawn(dot, transfer_box()));  // silence: no dot
  set("c2_on", 0);
  set("mb_on", 0);
  set("rdmode", 0);
  // The multiband channel carries 3 dB on purpose: a processor that is switched off must read
  // "off" whatever its history still holds.
  steady({{hist::kComp1Reduction, 4.44f}, {hist::kDeesserReduction, 2.0f}, {hist::kMultibandReduction, 3.0f}});
  ed->frames(1);
  EXPECT_EQ(row("Compressor 1"), "-4.4 dB");
  EXPECT_EQ(row("Compressor 2"), "off");
  EXPECT_EQ(row("De-esser"), "-2.0 dB");
  EXPECT_EQ(row("Multiband L/M/H"), "off");
  EXPECT_EQ(row("Rider"), "off");
}

TEST_F(Strips, LiveDotSitsOnTheCurve) {
  set("d_on", 1);
  set("thr", -18);
  set("ratio", 3);
  steady({{hist::kDynamicsIn, std::pow(10.0f, -6.0f / 20.0f)}, {hist::kDeesserOut, 0.3f}});
  show(SectionKind::dynamics);
  const StoredRect box = transfer_box();
  const auto dot = drawn(slot_colour(Slot::highlight), box);
  ASSERT_TRUE(dot);
  const float side = box.width();
  // -6 dB lies at 54 / 60 = 0.9 of the box width, and -14 dB at 46 / 60 of its height, which puts
  // the dot near (204.8, 100.1).
  EXPECT_NEAR((dot->min_x + dot->max_x) * 0.5f, box.min_x + side * 0.9f, 0.6f);
  EXPECT_NEAR((dot->min_y + dot->max_y) * 0.5f, box.max_y - side * 46.0f / 60.0f, 0.6f);
  EXPECT_NEAR(dot->max_x - dot->min_x, 10.0f, 1.5f);  // radius 5
  // The AFTER line runs over the graph at -10.5 dB.
  const StoredRect graph{box.max_x + 10.0f, rect.min_y + 20.0f, rect.max_x - 190.0f, rect.max_y - 8.0f};
  const auto after = drawn(slot_colour(Slot::accent2), graph);
  ASSERT_TRUE(after);
  // 0.3 is about -10.5 dB, 0.826 of the way up the 172 high graph, so y is near 90. All frames
  // hold the same level, so the line is flat and its top and bottom must both be there.
  const float y = graph.max_y - graph.height() * (20.0f * std::log10(0.3f) + 60.0f) / 60.0f;
  EXPECT_NEAR(after->min_y, y, 1.5f);
  EXPECT_NEAR(after->max_y, y, 1.5f);
}

TEST_F(Strips, ACopyPageReadsItsOwnHistory) {
  set("d_on", 1);
  steady({{hist::kComp1Reduction, 1.0f}});
  auto& copies = st->shared->copy_histories;
  if (!copies[3]) copies[3] = analysis::new_copy_history();
  // Only frame 0 is filled, so the channel number alone is the index, and the count of 1 below
  // makes that frame the newest.
  copies[3]->history[hist::kComp1Reduction].store(7.25f);
  copies[3]->frames_written.store(1);
  show(SectionKind::dynamics);
  // No copy is being edited yet, so the main history is read, although the copy already holds a
  // different value.
  EXPECT_EQ(row("Compressor 1"), "-1.0 dB");
  st->editing_copy = CopyRef{2, 7};  // copies past the fourth read the fourth
  ed->frames(1);
  // 7.25 is an exact tie in binary and prints as 7.2, not 7.3.
  EXPECT_EQ(row("Compressor 1"), "-7.2 dB");
}

TEST_F(Strips, MultibandAndRiderGraphs) {
  set("d_on", 1);
  for (std::size_t f = 0; f < analysis::kHistoryFrames; ++f) {
    // This channel is the LOW band of the multiband. The graph has three lanes of equal height,
    // and 12 dB fills a lane from its top edge down.
    an().history[f * hist::kCount + hist::kMultibandReduction].store(12.0f);  // LOW cut fully
    an().history[f * hist::kCount + hist::kRiderGain].store(6.0f);
  }
  an().frames_written.store(analysis::kHistoryFrames);
  show(SectionKind::dynamics, 1);
  const float gl = transfer_box().max_x + 10.0f, gt = rect.min_y + 20.0f, gb = rect.max_y - 8.0f;
  const StoredRect graph{gl, gt, rect.max_x - 190.0f, gb};
  const auto low = drawn(Colour{60, 140, 255, 190}, graph);
  ASSERT_TRUE(low);
  EXPECT_NEAR(low->min_y, gt, 1.0f);
  // A lane is 172 / 3 = 57.3 high and its fill ends 3 short of the next one, at about y = 114.3.
  EXPECT_NEAR(low->max_y, gt + (gb - gt) / 3.0f - 3.0f, 1.0f);
  EXPECT_FALSE(drawn(Colour{60, 210, 140, 190}, graph));  // MID did nothing
  EXPECT_TRUE(ed->shows("LOW"));
  show(SectionKind::dynamics, 2);
  EXPECT_TRUE(ed->shows("VOCAL RIDER"));
  const auto rider = drawn(slot_colour(Slot::highlight), graph);
  ASSERT_TRUE(rider);
  // Zero gain runs through the middle, at y = 146. +6 dB lies a quarter of the graph height above
  // it, at 146 - 43 = 103.
  EXPECT_NEAR((rider->min_y + rider->max_y) * 0.5f, (gt + gb) * 0.5f - 0.25f * (gb - gt), 1.0f);  // +6 dB
}

TEST_F(Strips, SmoothShowsRegionsCutsAndItsMemory) {
  show(SectionKind::dynamics, 3);
  set("sm_on", 0);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("SMOOTH is off: turn it on to see what it does to the vocal"));
  set("sm_on", 1);
  set("d_on", 0);  // SMOOTH draws whatever the compressor's switch
  ed->frames(1);
  for (const char* t : {"SMOOTH", "CUTTING NOW", "RECENT DEEPEST", "LOW", "MID", "HIGH", "1k", "20k"})
    EXPECT_TRUE(ed->shows(t)) << t;
  EXPECT_EQ(row("Mode"), "SMOOTH");
  EXPECT_EQ(row("Deepest cut now"), "none");
  EXPECT_EQ(row("At"), "-");
  EXPECT_EQ(row("Regions working"), "0 of 20");
  EXPECT_EQ(row("Added latency"), "none");
  EXPECT_FALSE(ed->shows("LISTENING"));

  // The SMOOTH regions are read from their own arrays in the shared record, not from the history
  // ring, so no frame count has to be raised.
  an().smooth_hz[4].store(2400.0f);
  an().smooth_cut[4].store(4.4f);
  set("sm_mode", 1);
  set("sm_lis", 1);
  ed->frames(1);
  EXPECT_EQ(row("Mode"), "CUT");
  EXPECT_EQ(row("Deepest cut now"), "-4.4 dB");
  EXPECT_EQ(row("At"), "2.4 kHz");
  EXPECT_EQ(row("Regions working"), "1 of 20");
  EXPECT_TRUE(ed->shows("LISTENING: you hear only what SMOOTH takes out"));
  // This refers to the vector inside the page state, so the later checks see what each new frame
  // left in it.
  auto& held = page_state<ViewPageState>(*st).dynamics.sm_hold;
  // The memory has one entry for each whole column of the graph: 960 - 226 = 734.
  const float W = std::floor(rect.width() - 226.0f);
  EXPECT_EQ(held.size(), static_cast<std::size_t>(W));
  const float deepest = *std::max_element(held.begin(), held.end());
  // The peak may fall between two columns, so the deepest entry can be a little under 4.4. The
  // next check therefore starts from the measured value.
  EXPECT_NEAR(deepest, 4.4f, 0.1f);
  an().smooth_cut[4].store(0.0f);
  ed->frames(3);
  // Three frames without a cut sink the memory by 3 * 0.1 dB, while the reading for the current
  // cut drops to "none" at once.
  EXPECT_NEAR(*std::max_element(held.begin(), held.end()), deepest - 0.3f, 1e-4f);
  EXPECT_EQ(row("Deepest cut now"), "none");
  rect.max_x -= 10.0f;  // a new width starts the memory again
  ed->frames(1);
  EXPECT_EQ(held.size(), static_cast<std::size_t>(W - 10.0f));
  // The region's cut is already back to 0, so a restarted memory holds only zeros. Any leftover
  // here would come from the old width.
  EXPECT_EQ(*std::max_element(held.begin(), held.end()), 0.0f);
}

TEST_F(Strips, SmoothSideStripsReadUpwards) {
  set("sm_on", 1);
  show(SectionKind::dynamics, 3);
  const float left = rect.min_x + 30.0f, width = rect.width() - 226.0f;
  // This is the part of the graph between 20 Hz and the lowest frequency SMOOTH handles, where a
  // caption has little width to run in.
  const StoredRect strip{left, rect.min_y + 24.0f, vis::smooth_x(vis::kSmoothLowestHz, left, width),
                         rect.max_y - 22.0f};
  const auto text = drawn(with_alpha(slot_colour(Slot::text_dim), 170), strip);
  ASSERT_TRUE(text);
  // Text drawn along a line is wider than it is high, so a height over three times the width shows
  // that it was turned.
  EXPECT_GT(text->height(), 3.0f * text->width());
  EXPECT_NEAR((text->min_y + text->max_y) * 0.5f, (strip.min_y + strip.max_y) * 0.5f, 2.0f);
}

TEST_F(Strips, ToneShowsItsThreePartsAndTheOffNote) {
  set("e_on", 1);
  show(SectionKind::tone);
  for (const char* t : {"TONE", "SATURATION SHAPE", "HARMONICS ADDED", "TONE CURVE", "TONE EQ ADDS / REMOVES",
                        "even = warm \u00b7 odd = edge", "Warm", "2", "8", "LOW SHELF", "HIGH SHELF"})
    EXPECT_TRUE(ed->shows(t)) << t;
  // A flat curve must give one "same" for each of the five regions; shows() could not tell one
  // from five.
  int same = 0;
  for (const auto& t : ed->painted()) same += t.text == "same" ? 1 : 0;
  EXPECT_EQ(same, 5);
  // No drive: no bar rises. The bars are told apart by their alphas: 220 even, 150 odd.
  const float x0 = rect.min_x + 10.0f + (rect.height() - 28.0f) + 12.0f;
  const StoredRect bars{x0, rect.min_y + 22.0f, x0 + 138.0f, rect.max_y - 18.0f};
  set("drive", 0);
  ed->frames(1);
  EXPECT_FALSE(alpha_drawn(220, bars));
  EXPECT_FALSE(alpha_drawn(150, bars));
  set("drive", 70);
  set("satk", 10);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Hard Clip"));
  EXPECT_TRUE(alpha_drawn(150, bars));   // odd harmonics
  EXPECT_FALSE(alpha_drawn(220, bars));  // a symmetric clipper adds no even ones
  set("satk", 0);
  ed->frames(1);
  EXPECT_TRUE(alpha_drawn(220, bars));  // Warm leans: even ones too

  // Tilt +12: the lows read as a cut and the highs as a gain in the table.
  set("tilt", 12);
  ed->frames(1);
  // Only labels from x = 834 on are accepted, so the same region name painted further left cannot
  // be picked up in place of the table row.
  const float table = rect.max_x - 166.0f;
  EXPECT_TRUE(row("LOW SHELF", table).starts_with("-")) << row("LOW SHELF", table);
  EXPECT_TRUE(row("HIGH SHELF", table).starts_with("+")) << row("HIGH SHELF", table);
  set("e_on", 0);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Tone is off: turn it on to see what it does to the vocal"));
  for (const char* t : {"TONE EQ ADDS / REMOVES", "Hard Clip", "same", "even = warm"}) EXPECT_FALSE(ed->shows(t)) << t;
}

// ---- rendered, then drawn ----

TEST(DynamicsRendered, ALoudVoiceShowsCompressionAndTheDot) {
  kavo_test::RenderedEditor r;
  r.set("d_on", 1);
  // A low threshold and a high ratio leave a wide margin: on the static curve a -6 dB input comes
  // out at -30 + 24 / 6 = -26, a cut of 20 dB, while the check asks for more than 3.
  r.set("thr", -30);
  r.set("ratio", 6);
  const auto vowel = ct_test::harmonic_vowel(0.7f, 48000 * 2, kavo_test::RenderedEditor::kRate);
  // The index wraps, so the signal repeats if more samples are asked for than the vowel has.
  r.render([&](std::uint64_t i) { return vowel[i % vowel.size()]; }, 2.0);
  auto st = r.open();
  st->section = SectionKind::dynamics;
  // The callback keeps references to the instance and the state. Both are declared before the
  // canvas and so are destroyed after it.
  ctui::Headless ed = kavo_test::page_canvas(st, [&](ctui::Frame& f) {
    view_page(PageCall{f, r.setter, *st, {40, 40, 1000, 240}});
  });
  ed.frames(2);
  const auto label = ed.find("Compressor 1");
  ASSERT_TRUE(label);
  std::string value;
  // There is no break, so the last matching run on the row is kept, unlike Strips::row, which
  // returns the first.
  for (const auto& t : ed.painted())
    if (t.min.x > label->max.x && std::fabs((t.min.y + t.max.y) - (label->min.y + label->max.y)) < 4.0f) value = t.text;
  // This has to stop the test before the number is parsed: std::stof throws when the text holds no
  // number, as with an empty value, a dash or "off".
  ASSERT_TRUE(value.starts_with("-")) << value;
  // The minus is cut off so that the size of the reduction is compared, and std::stof stops
  // reading at the unit.
  EXPECT_GT(std::stof(value.substr(1)), 3.0f) << value;
}

}  // namespace
}  // namespace kavo::editor
