// The CLEANUP graph's and the IMAGER page's rules: what is read from the shared record, the
// trail, the plot positions and the texts.
#include <gtest/gtest.h>

#include <cmath>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/pages/cleanup/cleanup_rules.h"
#include "kavo/editor/pages/imager/imager_rules.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

// Checks the rules that turn shared audio readings into the texts and positions drawn by the
// cleanup graph and the imager page. Most tests call rule functions on plain numbers, with kPlot
// as the plot rectangle. SharedReadings instead opens an editor instance, stores values in the
// shared display record and reads them back through read_cleanup and read_band_widths. NaN and
// infinite inputs come up in several tests, because a reading has to end as a number that can be
// drawn.
constexpr StoredRect kPlot{100.0f, 50.0f, 340.0f, 194.0f};  // w 240, h 144

TEST(CleanupRules, StatusLine) {
  EXPECT_EQ(cleanup_status(2.5f, 1.0f), "leveler +2.5 dB \u00b7 breath -1.0 dB");
  // The breath amount is shown by its size behind a minus sign: 1.0 above gives -1.0 and -6.0 here
  // gives -6.0. The leveler keeps its own sign.
  EXPECT_EQ(cleanup_status(-3.04f, -6.0f), "leveler -3.0 dB \u00b7 breath -6.0 dB");
  EXPECT_EQ(cleanup_status(NAN, INFINITY), "leveler +0.0 dB \u00b7 breath -0.0 dB");
}

TEST(CleanupRules, TrailKeepsTheNewest240) {
  // The ring has room for 400, so the limit of 240 must come from push_cleanup_trail. After the
  // 241 pushes of 0 to 240, index 0 is the oldest point left, 1.
  Ring<CleanupPoint> trail(400);
  for (int i = 0; i < 241; ++i) push_cleanup_trail(trail, {static_cast<float>(i), 1.0f, 0.0f});
  ASSERT_EQ(trail.size(), 240u);
  EXPECT_EQ(trail[0].level_db, 1.0f);
  EXPECT_EQ(trail[239].level_db, 240.0f);
  push_cleanup_trail(trail, {241.0f, 1.0f, 0.0f});
  EXPECT_EQ(trail[0].level_db, 2.0f);
  EXPECT_EQ(trail[239].level_db, 241.0f);
}

TEST(CleanupRules, PlotPositionsStayInsideThePlot) {
  struct Case {
    const char* what;
    float got, want;
  };
  // Middle and height of kPlot: (50 + 194) / 2 and 194 - 50. A gain of +20 dB thus lands at 122 -
  // 57.6 = 64.4.
  const float m = 122.0f, h = 144.0f;
  for (const Case& c : {
           Case{"+3 dB on the top edge", cleanup_level_y(kPlot, 3.0f), 50.0f},
           Case{"-90 dB on the floor", cleanup_level_y(kPlot, -90.0f), 194.0f},
           Case{"-40 dB halfway", cleanup_level_y(kPlot, -40.0f), 122.0f},
           Case{"gain +20 dB at 0.4 h", cleanup_leveler_y(kPlot, 20.0f), m - 0.4f * h},
           Case{"gain -20 dB at -0.4 h", cleanup_leveler_y(kPlot, -20.0f), m + 0.4f * h},
           Case{"gate open", cleanup_gate_y(kPlot, 1.5f), 54.0f},
           Case{"gate closed", cleanup_gate_y(kPlot, -1.0f), 82.0f},
           Case{"newest one step short of the right", cleanup_x(kPlot, 240, 239), 339.0f},
           Case{"a lone point", cleanup_x(kPlot, 1, 0), 339.0f},
       }) {
    EXPECT_FLOAT_EQ(c.got, c.want) << c.what;
  }
}

TEST(CleanupRules, ThresholdBand) {
  EXPECT_FALSE(cleanup_threshold(kPlot, -80.0f));
  EXPECT_FALSE(cleanup_threshold(kPlot, -79.95f));
  EXPECT_FALSE(cleanup_threshold(kPlot, NAN));
  const auto band = cleanup_threshold(kPlot, -40.0f);
  ASSERT_TRUE(band);
  EXPECT_FLOAT_EQ(band->top, cleanup_level_y(kPlot, -40.0f));
  // The band reaches 4 dB down from the threshold.
  EXPECT_FLOAT_EQ(band->bottom, cleanup_level_y(kPlot, -44.0f));
  EXPECT_EQ(band->label, "-40 dB");
  EXPECT_EQ(cleanup_threshold(kPlot, -39.6f)->label, "-40 dB");
}

class SharedReadings : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  // Members are destroyed in reverse order, so st lets go of the state before inst goes.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(SharedReadings, NotANumberFromTheAudioSideReadsAsZero) {
  auto& d = st->shared->published.display;
  d.gate_level.store(NAN);
  d.breath_gr.store(-INFINITY);
  d.img_width[0].store(NAN);
  d.img_width[1].store(0.5f);
  const CleanupReading r = read_cleanup(*st);
  EXPECT_EQ(r.level_db, 0.0f);
  EXPECT_EQ(r.breath_db, 0.0f);
  EXPECT_EQ(r.openness, 1.0f) << "no history frame yet: the gate reads open";
  EXPECT_EQ(read_band_widths(*st), (std::array<float, 3>{0.0f, 0.5f, 0.0f}));
  d.breath_gr.store(-1.0f);
  // A stored reduction is negative and is read as a positive amount.
  EXPECT_EQ(read_cleanup(*st).breath_db, 1.0f);
}

TEST(ImagerRules, BandTextsAndWidthBar) {
  EXPECT_EQ(imager_band_text(0, 999.0f, 4000.0f), "below 999 Hz");
  EXPECT_EQ(imager_band_text(0, 1000.0f, 4000.0f), "below 1.0k Hz");
  EXPECT_EQ(imager_band_text(1, 250.0f, 4000.0f), "250 - 4.0k Hz");
  EXPECT_EQ(imager_band_text(2, 250.0f, 2500.0f), "above 2.5k Hz");
  // A full bar is 64 units; widths above 1 stop there.
  EXPECT_EQ(width_bar_fill(1.4f), 64.0f);
  EXPECT_EQ(width_bar_fill(0.5f), 32.0f);
  EXPECT_EQ(width_bar_fill(-0.2f), 0.0f);
  EXPECT_EQ(width_bar_fill(NAN), 0.0f);
}

}  // namespace
}  // namespace kavo::editor
