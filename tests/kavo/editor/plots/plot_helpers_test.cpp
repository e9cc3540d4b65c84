// The visualisers' shared plot helpers: where a line breaks, the grid's lines, the band levels
// of a spectrum, the reverb envelope and the panel's legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "kavo/editor/plots/plot_draw.h"
#include "kavo/editor/plots/plot_math.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/rendered_editor.h"

namespace kavo::editor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
using Runs = std::vector<std::pair<std::size_t, std::size_t>>;

TEST(PlotHelpers, PolylineBreaksAtMissingPointsAndDropsLoneOnes) {
  const struct {
    std::vector<PlotPoint> points;
    Runs runs;
  } cases[] = {
      {{{0, 0}, {1, 1}, {kNaN, 2}, {3, 3}, {4, 4}}, {{0, 2}, {3, 5}}},
      {{{0, 0}, {kNaN, 1}, {2, 2}}, {}},
      {{{0, 0}, {1, std::numeric_limits<float>::infinity()}, {2, 2}, {3, 3}}, {{2, 4}}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(polyline_runs(c.points), c.runs);
}

TEST(PlotHelpers, DbGridStepsBySixDownToMinusFortyThenByTwenty) {
  EXPECT_EQ(db_grid_levels(-36.0f), (std::vector<float>{0, -6, -12, -18, -24, -30, -36}));
  EXPECT_EQ(db_grid_levels(-66.0f), (std::vector<float>{0, -20, -40, -60}));
  EXPECT_EQ(db_grid_levels(-40.0f).back(), -36.0f);
  EXPECT_FLOAT_EQ(db_grid_y(-30.0f, -60.0f, 100.0f, 220.0f), 160.0f);
  EXPECT_FLOAT_EQ(db_grid_y(-90.0f, -60.0f, 100.0f, 220.0f), 220.0f);
}

TEST(PlotHelpers, BandPowersAverageTheBinsTheBandCovers) {
  std::vector<float> mags(1024, 0.0f);
  for (std::size_t k = 4; k <= 7; ++k) mags[k] = static_cast<float>(k);  // powers 16, 25, 36, 49
  mags[3] = mags[8] = 100.0f;                                            // just outside
  const std::array<float, 2> edges{100.0f, 200.0f};
  const auto db = band_powers_db(edges, 48000.0f / 2048.0f, mags);
  ASSERT_EQ(db.size(), 1u);
  EXPECT_NEAR(db[0], 10.0f * std::log10((16.0f + 25.0f + 36.0f + 49.0f) / 4.0f), 1e-4f);
  // A band narrower than a bin reads the bin its lower edge falls in; one past the last bin
  // and one with no energy read the floor; fewer than two edges give no band.
  const std::array<float, 4> narrow{110.0f, 115.0f, 30000.0f, 40000.0f};
  const auto d2 = band_powers_db(narrow, 48000.0f / 2048.0f, mags);
  ASSERT_EQ(d2.size(), 3u);
  EXPECT_NEAR(d2[0], 20.0f * std::log10(4.0f), 1e-4f);
  EXPECT_FLOAT_EQ(d2[2], kSilentBandDb);
  EXPECT_FLOAT_EQ(band_powers_db(std::array<float, 2>{20000.0f, 21000.0f}, 23.4375f, mags)[0], kSilentBandDb);
  EXPECT_TRUE(band_powers_db(std::array<float, 1>{100.0f}, 23.4375f, mags).empty());
}

TEST(PlotHelpers, FullScaleSineReadsZeroDbInItsBandFromARing) {
  constexpr std::size_t kRing = 4096, kN = 2048;
  constexpr float kRate = 48000.0f, kBin = kRate / kN;
  const float hz = 43.0f * kBin;  // on a bin: a band one bin wide reads its peak
  std::vector<std::atomic<float>> ring(kRing);
  const std::uint64_t write = 5000;  // wrapped once: the newest sample sits at 903
  for (std::uint64_t i = 0; i < write; ++i)
    ring[i % kRing].store(std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / kRate));
  const std::array<float, 4> edges{43.0f * kBin, 44.0f * kBin, 200.0f * kBin, 210.0f * kBin};
  const auto db = band_levels_db(ring, write, kN, edges, kRate);
  ASSERT_EQ(db.size(), 3u);
  EXPECT_NEAR(db[0], 0.0f, 0.1f);
  EXPECT_LT(db[2], -60.0f);
  // A window that is no power of two, or longer than the ring, reads silence.
  EXPECT_FLOAT_EQ(band_levels_db(ring, write, 3000, edges, kRate)[0], kSilentBandDb);
  EXPECT_FLOAT_EQ(band_levels_db(ring, write, 8192, edges, kRate)[0], kSilentBandDb);
}

TEST(PlotHelpers, ReverbTailEnvelope) {
  EXPECT_NEAR(reverb_tail_curve(0, false, 0.0f, 0.0f, 0.4f, 0.0f), 0.0010078f, 1e-6f);
  // Held tails stand at 0.85 from the (grown) pre-delay on, for every type.
  for (int type : {0, 4, 5, 13}) {
    EXPECT_FLOAT_EQ(reverb_tail_curve(type, true, 0.5f, 0.1f, 0.2f, 0.0f), 0.85f) << type;
    EXPECT_FLOAT_EQ(reverb_tail_curve(type, true, 0.5f, 0.1f, 0.099f, 0.0f), 0.0f) << type;
  }
  EXPECT_FLOAT_EQ(reverb_tail_curve(4, true, 0.5f, 0.1f, 0.12f, 0.0f), 0.0f);  // 35 ms later
  // The rising type starts at 0 and swells; early reflections peak on their first tap.
  EXPECT_FLOAT_EQ(reverb_tail_curve(13, false, 0.5f, 0.0f, 0.01f, 0.0f), 0.0f);
  EXPECT_GT(reverb_tail_curve(13, false, 0.5f, 0.0f, 0.5f, 0.0f), reverb_tail_curve(13, false, 0.5f, 0.0f, 0.1f, 0.0f));
  const float last_tap = 0.178f * 0.6f;
  EXPECT_NEAR(reverb_tail_curve(5, false, 0.0f, 0.0f, last_tap, 0.0f),
              0.16f + 0.35f * std::exp(-6.9f * last_tap / 0.2f), 1e-4f);
  // Types past the table use its last scale; the result never leaves 0..1.
  EXPECT_FLOAT_EQ(reverb_tail_curve(40, false, 0.3f, 0.0f, 0.3f, 0.0f),
                  reverb_tail_curve(15, false, 0.3f, 0.0f, 0.3f, 0.0f));
  EXPECT_LE(reverb_tail_curve(8, false, 1.0f, 0.0f, 0.1f, 1.0f), 1.0f);
}

TEST(PlotHelpers, RenderedOutputSpectrumPeaksInTheBandOfItsTone) {
  kavo_test::RenderedEditor r;
  r.analysis().tap_slot.store(9);  // the chain output into the after ring
  r.render([](std::uint64_t i) { return 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 1000.0f * i / 48000.0f); },
           0.5);
  std::array<float, 65> edges{};
  for (std::size_t i = 0; i < edges.size(); ++i) edges[i] = 20.0f * std::pow(1000.0f, static_cast<float>(i) / 64.0f);
  const auto db = band_levels_db(r.analysis().tap_out_ring, r.analysis().tap_ring_pos.load(), 2048, edges, 48000.0f);
  const auto loudest = static_cast<std::size_t>(std::max_element(db.begin(), db.end()) - db.begin());
  EXPECT_LE(edges[loudest], 1000.0f);
  EXPECT_GT(edges[loudest + 1], 1000.0f);
}

// ---- drawn ----

struct Drawn {
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st = inst.open();
  std::function<void(const Painter&)> paint;
  ctui::Headless ed = kavo_test::page_canvas(st, [this](ctui::Frame&) {
    if (paint) paint(window_painter());
  });
  // Vertices of one colour in the last frame.
  int vertices(ImU32 col) {
    int n = 0;
    const ImDrawData* d = ed.session().draw_data();
    for (int l = 0; l < d->CmdListsCount; ++l)
      for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer) n += v.col == col ? 1 : 0;
    return n;
  }
};

TEST(PlotHelpers, DrawnPolylineShowsOnlyWholeRuns) {
  Drawn d;
  const Colour c{12, 34, 56, 255};
  const std::vector<PlotPoint> broken{{10, 10}, {kNaN, 20}, {30, 30}};
  d.paint = [&](const Painter& p) { draw_polyline(p, broken, c, 2.0f); };
  d.ed.frames(1);
  EXPECT_EQ(d.vertices(imgui_colour(c)), 0);
  const std::vector<PlotPoint> line{{10, 10}, {20, 20}, {kNaN, 20}, {30, 30}, {40, 40}};
  d.paint = [&](const Painter& p) { draw_polyline(p, line, c, 2.0f); };
  d.ed.frames(1);
  EXPECT_GT(d.vertices(imgui_colour(c)), 0);
  d.paint = [&](const Painter& p) { draw_polyline(p, line, c, 0.0f); };
  d.ed.frames(1);
  EXPECT_EQ(d.vertices(imgui_colour(c)), 0);
}

TEST(PlotHelpers, ViewPanelTitleLegendAndOffNote) {
  Drawn d;
  float end_plain = -1.0f, end_legend = 0.0f;
  const std::array<LegendEntry, 2> legend{{{"LOWS", Colour{60, 140, 255, 255}}, {"MIDS", Colour{60, 210, 140, 255}}}};
  d.paint = [&](const Painter& p) {
    end_plain = view_panel(p, {20, 20, 420, 220}, "OUTPUT", {});
    end_legend = view_panel(p, {20, 240, 420, 440}, "BANDS", legend);
    draw_section_off_note(p, {20, 460, 420, 560}, "REVERB");
  };
  d.ed.frames(1);
  EXPECT_EQ(end_plain, 0.0f);
  const auto mids = d.ed.find("MIDS");
  ASSERT_TRUE(mids);
  EXPECT_GT(end_legend, mids->max.x);
  EXPECT_TRUE(d.ed.shows("REVERB is off: turn it on to see what it does to the vocal"));
}

}  // namespace
}  // namespace kavo::editor
