// The EQ page headless on the real parameter set with a recording setter: what it shows, the
// node's drag, double-click and wheel, the resonance marker's tame, the BAND panel's buttons
// and APPLY MATCH with nothing captured, clicked where a user clicks.
#include "kavo/editor/pages/eq/eq_page.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <string>
#include <vector>

#include "kavo/editor/pages/eq/eq_actions.h"
#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/pages/eq/eq_page_state.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;
using Events = std::vector<kavo_test::EditorInstance::Event>;

constexpr StoredRect kArea{20, 60, 1220, 560};  // the graph (20, 60)-(920, 520), the panel right of 934

// Runs the page with a simulated mouse on a headless canvas. Each frame calls eq_node_editor with
// the recording setter and the same state and area, so a click travels through the page's own hit
// testing to the setter. The tests compute where to click from geo, which is built from the same
// area and rate as the page, or from the place where a text was painted. Results are read from the
// parameters, the recorded events, the history, the chat and the help line.
class EqPage : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    // The theme index outlives a single fixture, so it is put back to a known value before
    // anything is drawn.
    current_theme_index = 0;
    inst = std::make_unique<kavo_test::EditorInstance>();
    // Has to agree with the rate given to geo below, because the expected bins and frequencies are
    // computed for 48 kHz.
    inst->shared->analysis->sample_rate.store(48000.0f);
    st = inst->open();
    geo = eq::page_geometry(kArea, 48000.0f);
  }
  void TearDown() override { UserFolder::TearDown(); }

  ctui::Headless canvas() {
    // The drawing callback holds a pointer to the fixture, so the canvas must not outlive the test
    // that asked for it.
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          eq_node_editor(PageCall{frame, inst->setter, *st, kArea});
        },
        kavo_test::PageCanvas{
            .window = ImVec2(1240, 600), .size = {1240, 600}, .count_frames = true, .let_go_holds = true});
  }

  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  double plain(std::string_view id) { return param(id).plain(); }
  Events events_of(const Events& all, std::string_view id) {
    Events out;
    for (const auto& e : all)
      if (e.id == id) out.push_back(e);
    return out;
  }
  static std::vector<EventType> types(const Events& ev) {
    std::vector<EventType> out;
    for (const auto& e : ev) out.push_back(e.type);
    return out;
  }
  // Where the page should draw a band's node, from its present parameters. Kinds from 3 up are
  // cuts without a gain and sit on the middle line. The movement from dynamics is not included, so
  // a test with a dynamic band has to add it. Call it again after a drag, since the point moves
  // with the band.
  ImVec2 node(std::size_t band) {
    const auto n = band + 1;
    const bool gain = plain(fmt::format("t_{}", n)) < 3;
    return ImVec2(geo.x_of(static_cast<float>(plain(fmt::format("f_{}", n)))),
                  gain ? geo.y_of(static_cast<float>(plain(fmt::format("g_{}", n)))) : geo.mid);
  }
  std::size_t steps() const { return st->history.snapshots.size(); }
  // The BAND panel's body is (944, 90)-(1210, 530); its buttons share rows.
  std::optional<ImVec2> row_of(const ctui::Headless& ed, std::string_view text) {
    const auto t = ed.find(text);
    if (!t) return std::nullopt;
    // Just the height is meaningful. The x is left at zero because callers take it from half_x or
    // match_x, as one painted text can cover several buttons.
    return ImVec2(0, (t->min.y + t->max.y) / 2);
  }
  // Left and right half of the switch row; the match row's buttons, n to a row.
  static float half_x(bool right) { return right ? 1130.0f : 1004.0f; }
  static float match_x(int i, int n) {
    // For three buttons the width is (266 - 2 * 4) / 3 = 86, which puts their centres at 987, 1077
    // and 1167.
    const float w = (266.0f - 4.0f * static_cast<float>(n - 1)) / static_cast<float>(n);
    return 944.0f + (w + 4.0f) * static_cast<float>(i) + w / 2;
  }
  void fill_ring_with_sine(std::span<std::atomic<float>> ring, std::atomic<std::uint64_t>& pos, double bin) {
    // A whole bin number gives whole cycles in 2048 samples, so the peak lies exactly on that bin.
    for (std::size_t i = 0; i < ring.size(); ++i)
      ring[i].store(static_cast<float>(0.5 * std::sin(2.0 * M_PI * bin * static_cast<double>(i) / 2048.0)));
    // With the position at zero, the samples read are those at the end of the ring.
    pos.store(0);
  }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  eq::Geometry geo;
};

TEST_F(EqPage, ShowsTheGraphTheNodesAndTheBandPanel) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"50",
                           "100",
                           "1k",
                           "10k",
                           "-12",
                           "-6",
                           "+0",
                           "+6",
                           "+12",
                           "LOW SHELF",
                           "LOWS",
                           "MIDS",
                           "HIGHS",
                           "HIGH SHELF",
                           "BAND 1",
                           "ON",
                           "Type",
                           "DYNAMIC",
                           "Threshold",
                           "Dyn Range",
                           "Freq",
                           "Gain",
                           "Q",
                           "LINEAR PHASE: OFF",
                           "FIND RESONANCES",
                           "FLATTEN ALL BANDS",
                           "REFERENCE MATCH",
                           "REF (SC)",
                           "MY VOCAL",
                           "APPLY MATCH"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  // The button for clearing captures has no place while nothing is captured.
  EXPECT_FALSE(ed.shows("CLEAR"));
  // Twelve node numbers on the middle line and twelve band buttons under the graph.
  int rows = 0;
  // Texts on the same height are joined into one line, so the node numbers appear as one text as
  // long as the twelve nodes share the middle line.
  for (const auto& t : ed.painted()) rows += t.text == "1 2 3 4 5 6 7 8 9 10 11 12";
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(st->spectrum_db.size(), 1024u);
}

TEST_F(EqPage, RegionLabelsFollowTheSectionSwitch) {
  // Band 7 stands near 1 kHz, so its 6 dB lifts the average of the middle region enough for a
  // label while the other regions stay under the threshold.
  param("g_7").set_plain(6.0);
  auto ed = canvas();
  ed.frames(1);
  // The region labels sit 19 points under the graph's top.
  const auto labels = [&] {
    std::vector<std::string> out;
    for (const auto& t : ed.painted())
      if (t.max.x < geo.g.max_x && t.min.y > geo.g.min_y + 10 && t.max.y < geo.g.min_y + 30) out.push_back(t.text);
    return out;
  };
  const auto on = labels();
  ASSERT_EQ(on.size(), 1u);
  EXPECT_TRUE(on[0].find("+") != std::string::npos && on[0].ends_with(" dB")) << on[0];
  param("eq_on").set_plain(0.0);
  ed.frames(1);
  EXPECT_TRUE(labels().empty());
  EXPECT_TRUE(ed.shows("BAND 1"));  // the rest of the page stays
}

TEST_F(EqPage, DraggingNodeSevenUpSetsItsGainAndMarksThePreset) {
  st->edit_field<std::string>("preset-name", [](std::string& s) { s = "Pop"; });
  auto ed = canvas();
  ed.frames(1);
  inst->events();
  const ImVec2 from = node(6);
  // The way up for 6 dB: 0.45 * 460 * 6 / 18 = 69 points.
  const float up = 0.45f * geo.h * 6.0f / 18.0f;
  ed.drag(from, ImVec2(from.x, from.y - up), 8);
  ed.frames(1);
  const Events all = inst->events();
  const Events f = events_of(all, "f_7"), g = events_of(all, "g_7");
  ASSERT_GE(g.size(), 3u);
  EXPECT_EQ(f.front().type, EventType::Begin);
  EXPECT_EQ(g.front().type, EventType::Begin);
  EXPECT_EQ(f.back().type, EventType::End);
  EXPECT_EQ(g.back().type, EventType::End);
  // One drag is one gesture per parameter: a single Begin, values while the mouse moves, and a
  // single End. A second Begin in the middle would split the host's recording of the move.
  for (std::size_t i = 1; i + 1 < g.size(); ++i) EXPECT_EQ(g[i].type, EventType::Value);
  for (std::size_t i = 1; i + 1 < f.size(); ++i) EXPECT_EQ(f[i].type, EventType::Value);
  EXPECT_TRUE(events_of(all, "on_7").empty());  // already on
  EXPECT_NEAR(plain("g_7"), 6.0, 0.15);
  EXPECT_NEAR(plain("f_7"), 1000.0, 15.0);
  EXPECT_EQ(page_state<EqPageState>(*st).eq_selected_band, 6u);
  // The eight moves of the drag share one undo step.
  EXPECT_EQ(steps(), 1u);
  EXPECT_EQ(st->read_field<std::string>("preset-name"), "Pop*");
  EXPECT_TRUE(ed.shows("BAND 7"));
  // Another drag keeps the one mark.
  ed.drag(node(6), ImVec2(node(6).x + 10, node(6).y), 4);
  EXPECT_EQ(st->read_field<std::string>("preset-name"), "Pop*");
}

TEST_F(EqPage, CutNodeMovesOnlyInFrequencyAndAnOffBandSwitchesOn) {
  ASSERT_EQ(plain("t_1"), 3.0);  // Low Cut
  ASSERT_EQ(plain("on_1"), 0.0);
  const double gain = plain("g_1");
  auto ed = canvas();
  ed.frames(1);
  inst->events();
  const ImVec2 from = node(0);
  // 60 of 900 points to the right multiply the frequency by up to 1000^(60 / 900), about 1.58. The
  // 100 points upward must have no effect on a cut.
  ed.drag(from, ImVec2(from.x + 60, from.y - 100), 6);
  const Events all = inst->events();
  EXPECT_TRUE(events_of(all, "g_1").empty());
  // The band is switched on once for the drag, not again on every move.
  EXPECT_EQ(types(events_of(all, "on_1")),
            (std::vector<EventType>{EventType::Begin, EventType::Value, EventType::End}));
  EXPECT_EQ(plain("on_1"), 1.0);
  EXPECT_EQ(plain("g_1"), gain);
  EXPECT_GT(plain("f_1"), 40.0);
  for (const auto& e : all) EXPECT_TRUE(e.id == "f_1" || e.id == "on_1") << e.id;
  EXPECT_NEAR(node(0).y, geo.mid, 1e-4f);
}

TEST_F(EqPage, DraggingBeyondTheGraphStopsAtItsLimits) {
  auto ed = canvas();
  ed.frames(1);
  // The target lies left of and below the graph, so both limits are met in one drag.
  ed.drag(node(6), ImVec2(5, 595), 6);
  EXPECT_NEAR(plain("f_7"), 20.0, 0.5);
  EXPECT_NEAR(plain("g_7"), -18.0, 1e-6);
  // Starts from the node's new place in the lower left corner, because node() reads the parameters
  // the first drag has set.
  ed.drag(node(6), ImVec2(1000, 5), 6);
  EXPECT_NEAR(plain("f_7"), 20000.0, 50.0);
  EXPECT_NEAR(plain("g_7"), 18.0, 1e-6);
}

TEST_F(EqPage, DoubleClickSwitchesTheBandInOneStep) {
  auto ed = canvas();
  ed.frames(1);
  inst->events();
  ed.double_click(node(6).x, node(6).y);
  EXPECT_EQ(plain("on_7"), 0.0);
  // The two presses of a double-click could each start a drag. One clean gesture on the switch and
  // one step in the history show that they do not add changes of their own.
  EXPECT_EQ(types(events_of(inst->events(), "on_7")),
            (std::vector<EventType>{EventType::Begin, EventType::Value, EventType::End}));
  EXPECT_EQ(steps(), 1u);
}

TEST_F(EqPage, WheelChangesQ) {
  auto ed = canvas();
  ed.frames(1);
  const double before = param("q_7").normalized();
  // One unit of the wheel counts as 50 points, so 10 / 50 is ten points. The expected change of
  // 0.02 is then 0.002 of the normalized range per point.
  ed.wheel(node(6).x, node(6).y, 10.0f / 50.0f);  // ten points
  // The value is compared after some frames and not right after the wheel event, so a change
  // spread over several frames is complete by then.
  ed.frames(20);
  EXPECT_NEAR(param("q_7").normalized() - before, 0.02, 1e-4);
  ed.move(node(6).x, node(6).y);
  EXPECT_TRUE(st->help_line.starts_with("Band 7 \u00b7 Bell ")) << st->help_line;
  EXPECT_TRUE(st->help_line.ends_with(" \u00b7 drag = freq/gain \u00b7 scroll = Q \u00b7 double-click = on/off"));
}

TEST_F(EqPage, DynamicBandsMoveTheirNodeAndKeepRepainting) {
  param("dyn_7").set_plain(1.0);
  inst->shared->published.display.eq_dyn_db[6].store(-4.0f);
  // The value for a band that is not dynamic must be ignored. If it were added, the gain would
  // become not-a-number and spread into the summed curve.
  inst->shared->published.display.eq_dyn_db[8].store(NAN);  // not dynamic, and not a number
  auto ed = canvas();
  ed.frames(1);
  // The dynamics move without any input, so the page has to ask for the next frame itself as long
  // as a dynamic band is on.
  EXPECT_EQ(ed.last_request().kind, ctui::RepaintRequest::Kind::now);
  const auto bands = eq::page_bands(*st);
  EXPECT_FLOAT_EQ(bands[6].gain, static_cast<float>(plain("g_7")) - 4.0f);
  EXPECT_FLOAT_EQ(bands[8].gain, static_cast<float>(plain("g_9")));
  // The node is where the dynamics hold it.
  ed.double_click(node(6).x, geo.y_of(static_cast<float>(plain("g_7")) - 4.0f));
  EXPECT_EQ(plain("on_7"), 0.0);
  // Switched off, its dynamics no longer count and the page rests.
  ed.frames(1);
  EXPECT_EQ(ed.last_request().kind, ctui::RepaintRequest::Kind::on_input);
}

TEST_F(EqPage, CopyRingIsReadWhileACopyIsShown) {
  st->editing_copy = CopyRef{0, 1};
  // Only this copy's ring gets a signal. The main ring stays silent, so the level at bin 100 tells
  // which of the two was read.
  fill_ring_with_sine(inst->shared->copy_histories[1]->eq_ring, inst->shared->copy_histories[1]->eq_ring_pos, 100.0);
  auto ed = canvas();
  ed.frames(10);
  EXPECT_GT(st->spectrum_db[100], -20.0f);
  st->editing_copy.reset();
  // Starts the second half from a low spectrum. A falling bin covers 12 % of the way per call, so
  // after ten frames 0.88^10, about 28 %, of the old distance would remain and the check below
  // could fail on the old peak.
  st->spectrum_db.assign(1024, -120.0f);
  ed.frames(10);
  EXPECT_LT(st->spectrum_db[100], -100.0f);  // the main ring is silent
}

TEST_F(EqPage, ResonanceMarkerTamesWithADynamicBand) {
  // Bin 134 at 48 kHz is 3140.625 Hz, shown as 3141 in the texts below.
  fill_ring_with_sine(inst->shared->analysis->eq_ring, inst->shared->analysis->eq_ring_pos, 134.0);
  for (int n = 2; n <= 11; ++n) param(fmt::format("g_{}", n)).set_plain(0.0);
  auto ed = canvas();
  // Rising bins cover 60 % of the way per call, so after ten frames the peak is practically at its
  // full level.
  ed.frames(10);
  inst->events();
  const auto find = row_of(ed, "FIND RESONANCES");
  ASSERT_TRUE(find);
  ed.click(half_x(true), find->y);
  EXPECT_TRUE(page_state<EqPageState>(*st).eq_show_resonances);
  // Showing the markers is a matter of the view: it sends nothing to the host and cannot be
  // undone.
  EXPECT_TRUE(inst->events().empty());
  EXPECT_EQ(steps(), 0u);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("HIDE RESONANCES"));
  const float hz = 134.0f * 48000.0f / 2048.0f;
  const float x = geo.x_of(hz);
  // The markers sit at the top of the graph, 12 points below its edge, at the x of their
  // frequency.
  ed.move(x, geo.g.min_y + 12);
  EXPECT_TRUE(st->help_line.starts_with("Resonance at 3141 Hz (+")) << st->help_line;
  ed.click(x, geo.g.min_y + 12);
  ASSERT_FALSE(st->assistant_chat.empty());
  EXPECT_EQ(st->assistant_chat.back().text, "Tamed the 3141 Hz resonance with dynamic band 2.");
  EXPECT_EQ(plain("dyn_2"), 1.0);
  EXPECT_NEAR(plain("f_2"), hz, 3.0);
  EXPECT_EQ(page_state<EqPageState>(*st).eq_selected_band, 1u);
}

TEST_F(EqPage, PanelButtons) {
  auto ed = canvas();
  ed.frames(1);
  // Band button 3.
  const StoredRect b3 = eq::band_button_rect(geo, 2);
  ed.click((b3.min_x + b3.max_x) / 2, (b3.min_y + b3.max_y) / 2);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("BAND 3"));
  // LINEAR PHASE: one step, one gesture.
  inst->events();
  const auto lin = row_of(ed, "LINEAR PHASE: OFF");
  ASSERT_TRUE(lin);
  ed.click(half_x(false), lin->y);
  EXPECT_EQ(plain("eqlin"), 1.0);
  EXPECT_EQ(types(events_of(inst->events(), "eqlin")),
            (std::vector<EventType>{EventType::Begin, EventType::Value, EventType::End}));
  // The count is one although band button 3 was clicked before, so choosing a band adds no step.
  EXPECT_EQ(steps(), 1u);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("LINEAR PHASE: ON"));
  // On a copy the switch gives way to a text that does not click.
  st->copy_slot = 0;
  ed.frames(1);
  EXPECT_FALSE(ed.shows("LINEAR PHASE"));
  const auto na = row_of(ed, "zero latency");
  ASSERT_TRUE(na);
  // The click goes to the same place as before. The parameter must keep its value, and the help
  // line explains why.
  ed.click(half_x(false), na->y);
  EXPECT_EQ(plain("eqlin"), 1.0);
  EXPECT_EQ(st->help_line, "EQ copies always run in normal (zero-latency) mode; LINEAR PHASE is on the main EQ");
  st->copy_slot.reset();
  // FLATTEN ALL BANDS.
  param("g_4").set_plain(5.0);
  ed.frames(1);
  const auto flat = row_of(ed, "FLATTEN ALL BANDS");
  ASSERT_TRUE(flat);
  // This button spans the whole row, so any x well inside the panel's 944 to 1210 will do.
  ed.click(1070, flat->y);
  EXPECT_EQ(plain("g_4"), 0.0);
  // The second step comes from the flatten. Setting g_4 directly added none.
  EXPECT_EQ(steps(), 2u);
}

TEST_F(EqPage, ApplyMatchWithNothingCapturedSaysWhatIsMissing) {
  auto ed = canvas();
  ed.frames(1);
  const auto row = row_of(ed, "APPLY MATCH");
  ASSERT_TRUE(row);
  const std::string missing(eq::missing_capture_text(false, false));
  ed.move(match_x(2, 3), row->y);
  // The hover text and the chat message come from the same function, so the user reads the same
  // advice before and after the click.
  EXPECT_EQ(st->help_line, missing);
  ed.click(match_x(2, 3), row->y);
  EXPECT_EQ(st->assistant_chat.back().text, missing);
  // MY VOCAL counts down on the editor's clock.
  ed.click(match_x(1, 3), row->y);
  ed.frames(1);
  // One frame after the click slightly less than 10 seconds remain, and rounding up still shows
  // 10.
  EXPECT_TRUE(ed.shows("\u25a0 STOP 10")) << ed.painted_joined();
}

}  // namespace
}  // namespace kavo::editor
