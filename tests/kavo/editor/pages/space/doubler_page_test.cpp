// The DOUBLER page: its rules without a window, then the page drawn headless on the real
// parameters with a recording setter.
#include "kavo/editor/pages/space/doubler_page.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/builders/plots.h"
#include "kavo/editor/main_view/main_view.h"
#include "kavo/editor/pages/space/doubler_rules.h"
#include "kavo/editor/pages/space/doubler_state.h"
#include "kavo/editor/pages/space/room_rules.h"
#include "kavo/editor/pages/space/space_rules.h"
#include "kavo/editor/tempo_sync.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/alloc_counter.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;

// The panel sits at the origin, so expected coordinates in the rule tests read as plain offsets.
// It is 196 high like the page's own panels below, which makes its rows comparable with the drawn
// tests.
constexpr StoredRect kPanel{0, 0, 400, 196};

// ---- rules without a window ----

TEST(DoublerField, PointerMapsToDelayAndDetuneWithinTheirRanges) {
  const DetuneDelayField f = detune_delay_field(kPanel);  // x 22..378, y 18..178
  struct Case {
    const char* name;
    ViewPoint pointer;
    double delay, detune;
  };
  // The second case traces the mapping: (200 - 22) / 356 is half the width, so 50 of 100 ms, and
  // (98 - 58) / 80 is half the way up from the centre line, so +50 of 100 cents. Pointers outside
  // the field stop at the nearest edge, and a NaN coordinate must still give a usable delay.
  const Case cases[] = {
      {"centre line, left edge", {22, 98}, 0.0, 0.0},
      {"middle, a quarter up", {200, 58}, 50.0, 50.0},
      {"past the right and top edges", {900, -300}, 100.0, 100.0},
      {"past the left and bottom edges", {-50, 900}, 0.0, -100.0},
      {"not a number", {std::numeric_limits<float>::quiet_NaN(), 98}, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const auto [delay, detune] = f.values_at(c.pointer);
    EXPECT_NEAR(delay, c.delay, 1e-4) << c.name;
    EXPECT_NEAR(detune, c.detune, 1e-4) << c.name;
  }
  // Drawn positions stop at the edges the same way.
  EXPECT_EQ(f.point(250.0, -300.0), (ViewPoint{378.0f, 178.0f}));
}

TEST(DoublerCutView, FrequenciesLevelsAndTheSilentSpectrum) {
  const CutFilterView v = cut_filter_view(kPanel);  // x 14..386, levels from y 38
  EXPECT_FLOAT_EQ(v.x_of(20.0f), 14.0f);
  EXPECT_NEAR(v.x_of(20000.0f), 386.0f, 1e-3f);
  // freq_at is the inverse of x_of and stops at both ends: -100 lies left of x 14 and reads as 20
  // Hz, 10000 lies right of x 386 and reads as 20 kHz.
  EXPECT_FLOAT_EQ(v.freq_at(-100.0f), 20.0f);
  EXPECT_NEAR(v.freq_at(10000.0f), 20000.0f, 0.5f);
  // Screen y grows downwards, so a loud level has the small y. A NaN level goes to the bottom
  // line, which keeps a bad coordinate out of the drawing.
  EXPECT_FLOAT_EQ(v.y_of(12.0f), 38.0f);
  EXPECT_FLOAT_EQ(v.y_of(-200.0f), 174.0f);  // -48 dB at most
  EXPECT_FLOAT_EQ(v.y_of(std::nan("")), 174.0f);

  // 1 kHz lies well between the two corners and passes almost unchanged. 40 Hz is log2(150 / 40),
  // about 1.9 octaves, below the low cut's corner, so with slope index 3 more than 30 dB must be
  // gone.
  dsp::CutFilterShape shape;
  shape.lc_freq = 150.0f;
  shape.hc_freq = 12000.0f;
  shape.lc_slope = 3;
  EXPECT_NEAR(cut_gain_db(shape, 1000.0f), 0.0f, 0.5f);
  EXPECT_LT(cut_gain_db(shape, 40.0f), -30.0f);

  struct Case {
    const char* name;
    float level;
    bool drawn;
  };
  // The limit is exclusive: a spectrum whose loudest point is exactly -90 dB still counts as
  // silent and yields no columns at all.
  const Case cases[] = {{"silence", -200.0f, false}, {"at -90 dB", -90.0f, false}, {"just above", -89.0f, true}};
  for (const Case& c : cases) {
    std::vector<float> levels(kSpectrumPoints, -200.0f);
    // One raised point among -200 dB neighbours decides both whether anything is drawn and which
    // level becomes the reference for the rest.
    levels[36] = c.level;
    const auto cols = cut_spectrum(v, levels, shape);
    EXPECT_EQ(!cols.empty(), c.drawn) << c.name;
    if (!cols.empty()) {
      EXPECT_FLOAT_EQ(cols[36].y_dry, v.y_of(0.0f)) << c.name;  // the loudest sits at 0 dB
      // Levels are drawn relative to the loudest: with a peak of -89, a neighbour at -200 is 111
      // dB down, far past the plot's range, so it rests on the -48 dB line.
      EXPECT_FLOAT_EQ(cols[0].y_dry, v.y_of(-48.0f)) << c.name;
      // A larger y is a lower level, so the kept curve may never lie above the dry one. The 1e-3
      // only absorbs float rounding.
      EXPECT_GT(cols[0].y_kept - cols[0].y_dry, -1e-3f) << "the low cut only takes away";
    }
  }
}

TEST(DoublerSpectrum, ReadsTheNewestSamplesOfTheRing) {
  std::array<std::atomic<float>, 4096> ring{};
  const float rate = 48000.0f;
  // A full-scale 1 kHz sine in the newest 2048 samples, written up to position 5000 (wrapped).
  const std::uint64_t pos = 5000;
  for (std::uint64_t k = 0; k < 2048; ++k) {
    // The window covers positions 2952 to 4999. It fills slots 2952 to 4095 and then wraps to
    // slots 0 to 903, so a reader that forgets the modulo would miss the second part of the sine.
    const std::uint64_t at = pos - 2048 + k;
    ring[at % 4096] = static_cast<float>(std::sin(2.0 * std::numbers::pi * 1000.0 * static_cast<double>(k) / rate));
  }
  // Slot 5010 % 4096 = 914 lies just after the newest sample, where the oldest data of the ring
  // is. A reader that takes more than the 2048 newest samples picks up the NaN here.
  ring[(pos + 10) % 4096] = std::numeric_limits<float>::quiet_NaN();  // older than the window
  const std::array<float, 3> freqs{1000.0f, 4000.0f, 20.0f};
  const auto levels = smooth_curve_points(ring, pos, 2048, freqs, rate);
  // A 2048-sample window resolves 48000 / 2048, about 23.4 Hz, and 1 kHz sits at 42.67 of these
  // steps rather than on a whole one, so its level may read slightly off. The 1.5 dB allows for
  // that, while the two frequencies far from the tone must stay quiet.
  EXPECT_NEAR(levels[0], 0.0f, 1.5f);
  EXPECT_LT(levels[1], -60.0f);
  EXPECT_LT(levels[2], -60.0f);
  // A window longer than the ring or not a power of two gives the floor.
  for (const std::size_t n : {std::size_t{8192}, std::size_t{1000}}) {
    EXPECT_EQ(smooth_curve_points(ring, pos, n, freqs, rate)[0], -200.0f) << n;
  }
}

TEST(DoublerSlopes, StepAndReadWithinTheirFourValues) {
  std::vector<std::string> seen;
  std::size_t s = 0;
  // Five rounds for four slopes, so the last caption proves that the step after index 3 goes back
  // to 0.
  for (int i = 0; i < 5; ++i) {
    seen.push_back(slope_caption(s));
    s = next_slope(s);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"6 dB/oct", "12 dB/oct", "24 dB/oct", "48 dB/oct", "6 dB/oct"}));
  // A parameter value must be limited before it becomes an index: converting a negative, too large
  // or NaN double straight to an unsigned type is undefined in C++.
  EXPECT_EQ(clamped_slope(-2.0), 0u);
  EXPECT_EQ(clamped_slope(9.0), 3u);
  EXPECT_EQ(clamped_slope(std::nan("")), 0u);
}

// ---- the page, headless ----

constexpr StoredRect kPage{20, 20, 1220, 620};
// Three panels of (1200 - 24) / 3 = 392.
constexpr StoredRect kRoom{20, 20, 412, 216};
// These rectangles repeat the page's own layout: each panel is 392 wide with a gap of 12, so 412 +
// 12 = 424 and 816 + 12 = 828. The tests aim the pointer with them, so they have to change
// together with the page.
constexpr StoredRect kField{424, 20, 816, 216};
constexpr StoredRect kCut{828, 20, 1220, 216};

class DoublerPage : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so parameters, undo history and the stored page
  // state start afresh and no test depends on another.
  void SetUp() override {
    st = inst.open();
    st->section = SectionKind::doubler;
  }

  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          // The page is called directly with a fixed rectangle, without the section panel around
          // it, so the coordinates above hold. The last test covers the way through the section
          // panel.
          doubler_page(PageCall{frame, inst.setter, *st, kPage});
        },
        kavo_test::PageCanvas{.window = ImVec2(1240, 680), .size = {1240, 680}, .count_frames = true});
  }

  ctclap::Param& param(std::string_view id) { return inst.param(id); }
  static ImVec2 centre(const ctui::PaintedText& t) {
    return ImVec2((t.min.x + t.max.x) * 0.5f, (t.min.y + t.max.y) * 0.5f);
  }
  // Takes a double's index from 0 while the parameter ids count from 1: index 1 reads vdel_2 and
  // vdet_2. The place is computed from the current values, so it has to be asked for again after a
  // drag.
  ImVec2 field_dot(std::size_t v) {
    const auto suffix = std::to_string(v + 1);
    const ViewPoint p =
        detune_delay_field(kField).point(param("vdel_" + suffix).plain(), param("vdet_" + suffix).plain());
    return ImVec2(p.x, p.y);
  }
  // Uses the same shape and the same dots as the page, so it also finds dots that a room shape or
  // a height has shifted.
  ImVec2 room_dot(std::size_t v) {
    const std::size_t shape = clamped_choice(param("droom").plain(), kRoomShapeCount);
    const DotPlace p = dot_place(room_geometry(kRoom, shape), shape, doubler_dots(*st)[v]);
    return ImVec2(p.dot.x, p.dot.y);
  }
  // Only x depends on the parameter. The height is the same for both cuts, so a drag that keeps
  // this y changes nothing but the frequency.
  ImVec2 handle(std::string_view id) {
    const CutFilterView v = cut_filter_view(kCut);
    return ImVec2(v.x_of(static_cast<float>(param(id).plain())), v.yt + 0.2f * v.hc);
  }
  // Keeps the Value events and leaves out the Begin and End around them. Reading events() empties
  // the queue, which is why tests call inst.events() on its own to discard what came before. A
  // set_plain on a parameter queues nothing and so plays the part of host automation.
  std::vector<std::string> written_ids() {
    std::vector<std::string> out;
    for (const auto& e : inst.events())
      if (e.type == EventType::Value) out.push_back(e.id);
    return out;
  }

  // Declared before st, so C++ destroys it after st and the state is released while its instance
  // still exists.
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(DoublerPage, ShowsTheRoomTheFieldTheFilterAndTheTable) {
  auto ed = canvas();
  ed.frames(2);
  // Texts match on a part of what is painted: "4 O" is found in ON as well as in OFF, so the list
  // does not depend on double 4's switch.
  for (const char* text : {"FRONT",
                           "BEHIND",
                           "DRY",
                           "3D: OFF",
                           "MIRROR",
                           "STILL",
                           "DETUNE \u00b1100c",
                           "DELAY ms",
                           "bright = kept \u00b7 dim = cut",
                           "62",
                           "1k",
                           "4k",
                           "ON/OFF",
                           "GAIN",
                           "PAN",
                           "DELAY \u00b7 MS",
                           "DETUNE",
                           "OCT",
                           "CHAR",
                           "DEPTH",
                           "RATE",
                           "LOW CUT",
                           "HIGH CUT",
                           "6 dB/oct",
                           "1 ON",
                           "4 O"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  // The header's cells are 48, 20, 68, 68, 74, 68, 62, 56, 68, 68 wide, 6 apart, and the
  // cut-filter cells start 12 after the last; the knobs below line up with them.
  const auto delay = ed.find("DELAY \u00b7 MS");
  const auto slopes = ed.find("dB/oct");
  ASSERT_TRUE(delay && slopes);
  // The cells add up to 20 + 48 + 6 + 20 + 6 + 68 + 6 + 68 + 6 = 248 for the left edge, and half
  // of the 74 wide delay cell gives 285.
  EXPECT_NEAR(centre(*delay).x, kPage.min_x + 48 + 6 + 20 + 6 + 68 + 6 + 68 + 6 + 37, 1.0f);
  const float cut_left =
      kPage.min_x + 48 + 6 + 20 + 6 + 68 + 6 + 68 + 6 + 74 + 6 + 68 + 6 + 62 + 6 + 56 + 6 + 68 + 6 + 68 + 12;
  // Both slope captions are found as one run, so its middle is the middle of the pair: 686 + 70 +
  // 3 = 759, in the gap between the buttons.
  EXPECT_NEAR((slopes->min.x + slopes->max.x) * 0.5f, cut_left + 70 + 3, 1.0f);  // two buttons, 6 apart
}

TEST_F(DoublerPage, FieldDragsAndDoubleClicksInOneUndoStepEach) {
  auto ed = canvas();
  ed.frames(2);
  ed.move(field_dot(0).x, field_dot(0).y);
  EXPECT_EQ(
      st->help_line,
      "Double 1 \u00b7 drag: left/right = delay, up/down = detune \u00b7 double-click = back to the preset's spot");
  const std::size_t steps = st->history.snapshots.size();
  // The target lies 80 points outside the panel's corner, so both values must stop at 100. However
  // many frames the drag takes, it may record only one undo step.
  ed.drag(field_dot(1), ImVec2(kField.max_x + 80, kField.min_y - 80));
  EXPECT_NEAR(param("vdel_2").plain(), 100.0, 1e-3);
  EXPECT_NEAR(param("vdet_2").plain(), 100.0, 1e-3);
  EXPECT_EQ(st->history.snapshots.size(), steps + 1);
  EXPECT_EQ(page_state<DoublerPageState>(*st).selected_doubler_voice, 1);

  // No preset applied: a double-click gives double 1 its defaults back.
  param("vdel_1").set_plain(60.0);
  param("vdet_1").set_plain(40.0);
  // Lets the page draw with the changed values once before the pointer aims at the new place.
  ed.frames(1);
  ed.double_click(field_dot(0).x, field_dot(0).y);
  ed.frames(1);
  EXPECT_NEAR(param("vdel_1").plain(), 12.0, 1e-3);
  EXPECT_NEAR(param("vdet_1").plain(), -8.0, 1e-3);
  EXPECT_EQ(st->history.snapshots.size(), steps + 2);
  EXPECT_EQ(page_state<DoublerPageState>(*st).selected_doubler_voice, 0);
}

TEST_F(DoublerPage, FrontBackFollowsOnlyWhatTheUserDoes) {
  param("vpan_1").set_plain(-80.0);
  param("vdel_1").set_plain(12.0);
  param("vfb_1").set_plain(17.0);
  auto ed = canvas();
  ed.frames(2);
  // Automation of the delay while the page is open leaves front/back alone.
  param("vdel_1").set_plain(24.0);
  // Several frames run without any mouse action, so the page sees the changed delay but has no
  // user edit to attach it to.
  ed.frames(3);
  EXPECT_EQ(param("vfb_1").plain(), 17.0);
  // The user's drag of the delay moves the double along its arc.
  const ImVec2 from = field_dot(0);
  // Only x changes, so the detune stays put and the front/back movement can come only from the
  // delay, here from 24 to 40 ms.
  ed.drag(from, ImVec2(detune_delay_field(kField).point(40.0, param("vdet_1").plain()).x, from.y));
  EXPECT_GT(param("vfb_1").plain(), 30.0);
}

TEST_F(DoublerPage, MirrorButtonMovesNothingButTheNextEditIsMirrored) {
  param("vpan_2").set_plain(0.0);
  auto ed = canvas();
  ed.frames(2);
  const auto mirror = ed.find("MIRROR");
  ASSERT_TRUE(mirror);
  ed.move(centre(*mirror).x, centre(*mirror).y);
  EXPECT_TRUE(st->help_line.starts_with("Mirror OFF: doubles 1 & 2 and 3 & 4 move as mirror images."));
  // Discards what was queued so far, so that the check after the click sees only what the button
  // itself wrote.
  inst.events();
  ed.click(centre(*mirror).x, centre(*mirror).y);
  ed.frames(1);
  EXPECT_TRUE(st->read_field<bool>("dbl-mirror").value_or(false));
  EXPECT_TRUE(written_ids().empty());

  // Double 2's dot in the DETUNE · DELAY field dragged: double 1 gets the opposite detune.
  ed.drag(field_dot(1), ImVec2(field_dot(1).x, kField.min_y + 58));
  EXPECT_NEAR(param("vdet_1").plain(), -param("vdet_2").plain(), 1e-3);
  EXPECT_NEAR(param("vdel_1").plain(), param("vdel_2").plain(), 1e-3);
}

TEST_F(DoublerPage, RoomDotsSwitchSelectAndMoveTheirDouble) {
  param("von_3").set_plain(0.0);
  auto ed = canvas();
  ed.frames(2);
  ed.click(room_dot(2).x, room_dot(2).y);
  ed.frames(1);
  EXPECT_EQ(param("von_3").plain(), 1.0);
  EXPECT_EQ(page_state<DoublerPageState>(*st).selected_doubler_voice, 2);

  param("vback_4").set_plain(1.0);
  ed.frames(1);
  const RoomGeometry g = room_geometry(kRoom, 0);
  const ViewPoint to = g.at(0.5f, 0.5f);
  // The dot starts behind the listener, so the drag has to clear vback_4 as well as write the
  // position. Room units are a hundredth of the parameter: 0.5 becomes 50.
  ed.drag(room_dot(3), ImVec2(to.x, to.y));
  EXPECT_EQ(param("vback_4").plain(), 0.0);
  EXPECT_NEAR(param("vpan_4").plain(), 50.0, 2.5);
  EXPECT_NEAR(param("vfb_4").plain(), 50.0, 2.5);  // the pointer moves by whole points

  // The wheel on a dot steps its gain by 1 dB.
  const double gain = param("vgain_1").plain();
  ed.wheel(room_dot(0).x, room_dot(0).y, 1.0f);
  EXPECT_NEAR(param("vgain_1").plain(), gain + 1.0, 0.05);
}

TEST_F(DoublerPage, DelayHeaderSlopesAndHandles) {
  auto ed = canvas();
  ed.frames(2);
  auto delay = ed.find("DELAY \u00b7 MS");
  ASSERT_TRUE(delay);
  ed.move(centre(*delay).x, centre(*delay).y);
  EXPECT_EQ(st->help_line,
            "Click to switch all double delays between milliseconds and note values (1/64, 1/32T\u2026). Right-click "
            "one box to switch just that voice.");
  ed.click(centre(*delay).x, centre(*delay).y);
  ed.frames(1);
  // One click must reach all four doubles: slots 7 to 10 change together to 2, and the second
  // click puts each of them back to -1.
  for (std::size_t k = 7; k <= 10; ++k) EXPECT_EQ(sync_slot(*st, k), 2) << k;
  EXPECT_TRUE(ed.shows("DELAY \u00b7 SYNC"));
  delay = ed.find("DELAY \u00b7 SYNC");
  ASSERT_TRUE(delay);
  ed.click(centre(*delay).x, centre(*delay).y);
  ed.frames(1);
  for (std::size_t k = 7; k <= 10; ++k) EXPECT_EQ(sync_slot(*st, k), -1) << k;

  // The low cut's slope button steps round its four slopes.
  std::vector<std::string> captions;
  for (int i = 0; i < 4; ++i) {
    // Searched anew in each round because the caption, and with it the width of the run, changes.
    // Ten points inside the left edge is on the low cut's button, while the centre of the run
    // would hit the gap.
    const auto b = ed.find("dB/oct");  // both buttons paint as one run, the low cut's first
    ASSERT_TRUE(b);
    ed.click(b->min.x + 10.0f, centre(*b).y);
    ed.frames(1);
    captions.push_back(slope_caption(clamped_slope(param("dbllcs").plain())));
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"12 dB/oct", "24 dB/oct", "48 dB/oct", "6 dB/oct"}));

  ed.move(handle("dbllc").x, handle("dbllc").y);
  EXPECT_EQ(st->help_line, "Doubler Low Cut \u00b7 drag left/right");
  ed.drag(handle("dbllc"), ImVec2(kCut.min_x - 50, handle("dbllc").y));
  EXPECT_NEAR(param("dbllc").plain(), 20.0, 0.01);
}

TEST_F(DoublerPage, MovingDoublesFollowTheEngineAndBadPositionsReadAsTheCentre) {
  auto& pos = st->shared->published.voice_positions;
  // The doubles' positions follow the harmony voices in the published table. They are filled in
  // before motion is on, so the first check also proves that still doubles ignore them: pan -40
  // gives -0.4, not 0.5.
  pos[core::kHarmonyVoices + 0][0] = 0.5f;
  pos[core::kHarmonyVoices + 0][1] = std::numeric_limits<float>::quiet_NaN();
  param("vpan_1").set_plain(-40.0);
  EXPECT_FLOAT_EQ(doubler_dots(*st)[0].x, -0.4f);  // still: the parameters
  param("dmotion").set_plain(1.0);
  const auto dots = doubler_dots(*st);
  EXPECT_FLOAT_EQ(dots[0].x, 0.5f);
  EXPECT_FLOAT_EQ(dots[0].y, 0.0f);
  // Moving dots ask for the next frame at once.
  auto ed = canvas();
  ed.frames(1);
  EXPECT_GT(st->anim_until[0], ed.now());
}

TEST_F(DoublerPage, FollowAndMirrorAllocateNothing) {
  ASSERT_TRUE(st->edit_field<bool>("dbl-mirror", [](bool& m) { m = true; }));
  ASSERT_TRUE(doubler_mirror_on(*st));
  // Warm up with one followed and mirrored edit: the setter's queues take their size then.
  for (int i = 0; i < 2; ++i) {
    param("vdel_1").set_plain(8.0 + i);
    follow_doubler_front_back(inst.setter, *st, true);
    mirror_doubler_pairs(inst.setter, *st, true);
  }
  inst.events();
  std::size_t allocations = 0;
  for (int i = 0; i < 8; ++i) {
    param("vdel_1").set_plain(10.0 + i);  // followed, then mirrored onto double 2
    param("vpan_3").set_plain(-10.0 * i);
    // Opened after the test's own set_plain calls and read before inst.events() builds its list,
    // so only the two functions are counted. Follow comes first, so a front/back value it writes
    // can be mirrored in the same pass.
    const ct_test::AllocationWindow window;
    follow_doubler_front_back(inst.setter, *st, true);
    mirror_doubler_pairs(inst.setter, *st, true);
    allocations += window.count();
    inst.events();
  }
  EXPECT_EQ(allocations, 0u);
  // The last round has i = 7: the delay 10 + 7 is copied as it is, while the pan of -70 reaches
  // double 4 with its sign turned.
  EXPECT_NEAR(param("vdel_2").plain(), 17.0, 1e-3);
  EXPECT_NEAR(param("vpan_4").plain(), 70.0, 1e-3);
}

TEST_F(DoublerPage, TheSectionPanelDrawsItForTheDoubler) {
  constexpr StoredRect kSectionPanel{176, 240, 1064, 940};
  auto ed = kavo_test::page_canvas(
      st,
      [this, kSectionPanel](ctui::Frame& frame) {
        // Goes through the common entry, which has to pick the doubler page from st->section
        // alone.
        section_panel(PageCall{frame, inst.setter, *st, kSectionPanel});
      },
      kavo_test::PageCanvas{.clear_help = false, .count_frames = true, .bring_to_front = true});
  ed.frames(2);
  EXPECT_TRUE(ed.shows("DETUNE \u00b1100c"));
  EXPECT_TRUE(ed.shows("MIRROR"));
}

}  // namespace
}  // namespace kavo::editor
