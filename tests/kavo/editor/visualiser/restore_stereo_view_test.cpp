// The CLEANUP strip (RESTORE panel and cleanup events) and the IMAGER strip (scope, mono check,
// width per band): first their rules, then each drawn headless over an editor's shared record,
// then over an instance that rendered a signal.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kavo/editor/help_source.h"
#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/visualiser/restore_rules.h"
#include "kavo/editor/visualiser/restore_view.h"
#include "kavo/editor/visualiser/stereo_rules.h"
#include "kavo/editor/visualiser/view_page.h"
#include "kavo/editor/visualiser/view_state.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/kavo/editor/visualiser/strip_canvas.h"
#include "tests/support/page_canvas.h"
#include "tests/support/rendered_editor.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
using vis::RestoreMode;

// ---- RESTORE rules ----

TEST(RestoreRules, StatusAndAdviceFollowTheSwitches) {
  const struct {
    bool noise, room, track;
    float latency_ms;
    bool fast;
    std::string_view status, advice_start;
  } cases[] = {
      {false, false, false, 21.3f, false, "off \u00b7 no latency", "Noisy or roomy"},
      {false, false, true, 0.0f, false, "off \u00b7 no latency", "Noisy or roomy"},  // TRACKING alone changes nothing
      {true, false, true, 21.3f, false, "paused in TRACKING \u00b7 0 ms", "Restore pauses while TRACKING"},
      {false, true, true, 0.0f, true, "paused in TRACKING \u00b7 0 ms", "Restore pauses while TRACKING"},
      {true, false, false, 0.0f, false, "on \u00b7 +21.3 ms latency", "Check HEAR REMOVED"},
      {true, true, false, 0.0f, true, "on \u00b7 +10.7 ms latency", "Check HEAR REMOVED"},
      {false, true, false, kNaN, true, "on \u00b7 +10.7 ms latency", "Check HEAR REMOVED"},
      {true, false, false, 1023.0f / 44.1f, false, "on \u00b7 +23.2 ms latency", "Check HEAR REMOVED"},
  };
  for (const auto& c : cases) {
    const RestoreMode mode = vis::restore_mode(c.noise, c.room, c.track);
    EXPECT_EQ(vis::restore_status(mode, c.latency_ms, c.fast), c.status) << c.status;
    EXPECT_TRUE(vis::restore_advice(mode).starts_with(c.advice_start)) << c.status;
  }
}

TEST(RestoreRules, MeterJumpsDownEasesBackAndIgnoresBadGains) {
  const struct {
    RestoreMode mode;
    float gain, target;
  } targets[] = {
      {RestoreMode::on, 0.5f, -6.0206f}, {RestoreMode::on, 1.0f, 0.0f},     {RestoreMode::on, 2.0f, 0.0f},
      {RestoreMode::on, 1e-9f, -80.0f},  {RestoreMode::on, 0.0f, 0.0f},     {RestoreMode::on, -0.5f, 0.0f},
      {RestoreMode::on, kNaN, 0.0f},     {RestoreMode::paused, 0.1f, 0.0f}, {RestoreMode::off, 0.1f, 0.0f},
  };
  for (const auto& t : targets) EXPECT_NEAR(vis::restore_target_db(t.mode, t.gain), t.target, 1e-3f) << t.gain;
  // Instant attack; a 10 dB reduction that ends gives back 8 % of what is left each frame.
  EXPECT_FLOAT_EQ(vis::restore_meter_step(-2.0f, -10.0f), -10.0f);
  EXPECT_FLOAT_EQ(vis::restore_meter_step(-10.0f, 0.0f), -9.2f);
  EXPECT_FLOAT_EQ(vis::restore_meter_step(-9.2f, 0.0f), -9.2f * 0.92f);
  EXPECT_FLOAT_EQ(vis::restore_meter_step(kNaN, -3.0f), -3.0f);
  const struct {
    float meter, fill;
  } fills[] = {{0.0f, 0.0f}, {-15.0f, 0.5f}, {-30.0f, 1.0f}, {-45.0f, 1.0f}, {2.0f, 0.0f}};
  for (const auto& f : fills) EXPECT_FLOAT_EQ(vis::restore_meter_fill(f.meter), f.fill) << f.meter;
  const struct {
    float meter;
    std::string_view text;
  } texts[] = {{-3.2f, "removing -3.2 dB"},  {0.0f, "removing 0.0 dB"},     {-0.04f, "removing 0.0 dB"},
               {-0.05f, "removing -0.1 dB"}, {-30.0f, "removing -30.0 dB"}, {kNaN, "removing 0.0 dB"}};
  for (const auto& t : texts) EXPECT_EQ(vis::removing_text(t.meter), t.text) << t.meter;
}

TEST(RestoreRules, ModeButtonsChangeOnlyTheOtherMode) {
  EXPECT_FALSE(vis::mode_click_changes(false, false));  // BEST while BEST
  EXPECT_TRUE(vis::mode_click_changes(false, true));
  EXPECT_TRUE(vis::mode_click_changes(true, false));
  EXPECT_FALSE(vis::mode_click_changes(true, true));  // FAST while FAST
}

// ---- CLEANUP events rules ----

TEST(CleanupRules, MarkersAndLevels) {
  const struct {
    float db, height;
  } breaths[] = {{12.0f, 18.0f}, {20.0f, 18.0f}, {6.0f, 9.0f}, {1.2f, 1.8f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {kNaN, 0.0f}};
  for (const auto& b : breaths) EXPECT_NEAR(vis::breath_marker_height(b.db), b.height, 1e-5f) << b.db;
  const struct {
    float gain;
    int alpha;
  } gates[] = {{1.0f, 0}, {0.9f, 0}, {0.5f, 30}, {0.0f, 60}, {kNaN, 0}};
  for (const auto& g : gates) EXPECT_EQ(vis::gate_shade_alpha(g.gain), g.alpha) << g.gain;
  const struct {
    float level, y;
  } levels[] = {{1.0f, 10.0f}, {2.0f, 10.0f},  {std::pow(10.0f, -33.0f / 20.0f), 43.0f},
                {0.0f, 76.0f}, {1e-9f, 76.0f}, {kNaN, 76.0f}};
  for (const auto& l : levels) EXPECT_NEAR(vis::cleanup_level_y(l.level, 10.0f, 76.0f), l.y, 1e-3f) << l.level;
}

// A history of `frames` frames whose channels 3, 4 and 5 come from the functions given.
template <class Gate, class Breath, class Click>
void fill_cleanup_history(analysis::SharedAnalysis& a, std::size_t frames, Gate gate, Breath breath, Click click) {
  for (std::size_t f = 0; f < frames; ++f) {
    const std::size_t slot = (f % analysis::kHistoryFrames) * analysis::kHistoryChannels;
    a.history[slot + 3].store(gate(f));
    a.history[slot + 4].store(breath(f));
    a.history[slot + 5].store(click(f));
  }
  a.frames_written.store(frames);
}

TEST(CleanupRules, CountsOverTheHistory) {
  auto a = analysis::new_shared_analysis();
  // Nothing written: nothing counted, and the rows read their empty values.
  auto c = vis::cleanup_counts(analysis::main_history(*a));
  EXPECT_EQ(c.frames, 0u);
  auto rows = vis::cleanup_row_values(c, kNaN, 90.0f);
  EXPECT_EQ(rows[0], "0%");
  EXPECT_EQ(rows[1], "0");
  EXPECT_EQ(rows[2], "0");
  EXPECT_EQ(rows[3], "+0.0 dB");
  EXPECT_EQ(rows[4], "90 Hz");
  EXPECT_EQ(vis::cleanup_counts(analysis::HistoryView{}).frames, 0u);

  // 100 frames: the gate closed for 24 (one of them unread), two breaths (one held over
  // ten frames), one click held over six frames, one click on the very first frame.
  fill_cleanup_history(
      *a, 100, [](std::size_t f) { return f == 60             ? kNaN
                                          : f >= 40 && f < 64 ? 0.2f
                                                              : 1.0f; },
      [](std::size_t f) { return (f >= 10 && f < 20) || f == 50 ? 6.0f
                                 : f == 70                      ? 1.5f
                                                                : 0.0f; },
      [](std::size_t f) { return f == 0 || (f >= 80 && f < 86) ? 0.3f : 0.0f; });
  c = vis::cleanup_counts(analysis::main_history(*a));
  EXPECT_EQ(c.frames, 100u);
  EXPECT_EQ(c.gate_closed, 24u);
  EXPECT_EQ(c.breaths, 2u);
  EXPECT_EQ(c.clicks, 2u);
  rows = vis::cleanup_row_values(c, -2.46f, 120.0f);
  EXPECT_EQ(rows[0], "24%");
  EXPECT_EQ(rows[3], "-2.5 dB");
  EXPECT_EQ(rows[4], "120 Hz");
  // A full ring counts its 1024 frames only, the oldest first: a breath held across the
  // oldest frame counts once.
  fill_cleanup_history(
      *a, 3000, [](std::size_t) { return 1.0f; }, [](std::size_t f) { return f >= 1970 && f < 1990 ? 3.0f : 0.0f; },
      [](std::size_t) { return 0.0f; });
  c = vis::cleanup_counts(analysis::main_history(*a));
  EXPECT_EQ(c.frames, 1024u);
  EXPECT_EQ(c.breaths, 1u);
  EXPECT_EQ(c.gate_closed, 0u);
}

// ---- STEREO IMAGE rules ----

TEST(StereoRules, CorrelationVerdictsAndMarkers) {
  const struct {
    vis::ScopeSums sums;
    float c;
  } sums[] = {
      {{0.5f, 4.0, 4.0, 4.0}, 1.0f},          {{0.5f, -4.0, 4.0, 4.0}, -1.0f}, {{0.5f, 0.0, 4.0, 4.0}, 0.0f},
      {{0.02f, 0.0, 0.0, 0.0}, 1.0f},         {{0.5f, 1.0, 4.0, 1.0}, 0.5f},   {{0.5f, 1.0, 4.0, 0.0}, 1.0f},
      {{0.5f, std::nan(""), 4.0, 4.0}, 1.0f},
  };
  for (const auto& s : sums) EXPECT_NEAR(vis::scope_correlation(s.sums), s.c, 1e-6f) << s.sums.lr;
  EXPECT_FLOAT_EQ(vis::smooth_correlation(kNaN, -0.4f), -0.4f);  // the first frame jumps
  EXPECT_FLOAT_EQ(vis::smooth_correlation(1.0f, 0.0f), 0.9f);
  EXPECT_FLOAT_EQ(vis::smooth_correlation(0.5f, kNaN), 0.55f);
  const struct {
    float m;
    vis::MonoRisk risk;
    std::string_view verdict;
  } verdicts[] = {
      {1.0f, vis::MonoRisk::safe, "Safe in mono"},
      {0.51f, vis::MonoRisk::safe, "Safe in mono"},
      {0.5f, vis::MonoRisk::safe, "Wide: slight loss in mono"},
      {0.31f, vis::MonoRisk::safe, "Wide: slight loss in mono"},
      {0.3f, vis::MonoRisk::caution, "Wide: slight loss in mono"},
      {0.01f, vis::MonoRisk::caution, "Wide: slight loss in mono"},
      {0.0f, vis::MonoRisk::loss, "Will thin out in mono"},
      {-1.0f, vis::MonoRisk::loss, "Will thin out in mono"},
  };
  for (const auto& v : verdicts) {
    EXPECT_EQ(vis::mono_marker(v.m), v.risk) << v.m;
    EXPECT_EQ(vis::mono_verdict(v.m), v.verdict) << v.m;
  }
}

TEST(StereoRules, DotsWidthBandsAndLayout) {
  // The same on both sides goes straight up; opposite sides go sideways.
  const PlotPoint same = vis::scope_dot(0.5f, 0.5f, 100.0f, 100.0f, 10.0f);
  EXPECT_FLOAT_EQ(same.x, 100.0f);
  EXPECT_NEAR(same.y, 100.0f - 7.071f, 1e-3f);
  const PlotPoint opposite = vis::scope_dot(0.5f, -0.5f, 100.0f, 100.0f, 10.0f);
  EXPECT_NEAR(opposite.x, 107.071f, 1e-3f);
  EXPECT_FLOAT_EQ(opposite.y, 100.0f);
  EXPECT_TRUE(vis::stereo_compact(109.0f));
  EXPECT_FALSE(vis::stereo_compact(110.0f));

  auto bands = vis::width_bands(true, 250.0f, 4000.0f, 0.0f, 150.0f, 250.0f);
  EXPECT_EQ(vis::width_label(bands[0]), "LOW 0%");
  EXPECT_EQ(vis::width_label(bands[1]), "MID 150%");
  EXPECT_FLOAT_EQ(bands[1].from, 250.0f);
  EXPECT_FLOAT_EQ(bands[2].to, 20000.0f);
  bands = vis::width_bands(false, 250.0f, 4000.0f, 0.0f, 150.0f, 250.0f);
  for (const auto& b : bands) EXPECT_FLOAT_EQ(b.width, 100.0f) << b.name;
  const struct {
    float width, half;
  } halves[] = {{100.0f, 20.0f}, {200.0f, 40.0f}, {250.0f, 40.0f}, {0.0f, 0.0f}, {-10.0f, 0.0f}, {kNaN, 0.0f}};
  for (const auto& h : halves) EXPECT_FLOAT_EQ(vis::width_half_height(h.width, 80.0f), h.half) << h.width;
}

// ---- drawn ----

struct Views : StripCanvas {
  Colour dot{};  // the scope's dots, in the palette of the frame drawn

  Views() {
    rect = {40, 40, 1000, 330};
    after_draw = [this] {
      dot = slot_colour(Slot::accent2);
      dot.a = 120;
    };
  }
  void show(SectionKind k, int frames = 2) {
    st->section = k;
    ed->frames(frames);
  }
  analysis::SharedAnalysis& shared() const { return *st->shared->analysis; }
  ViewPageState& vs() { return page_state<ViewPageState>(*st); }
  // The parameter events queued since the last call, as "id=value" for value events and
  // "begin id" / "end id" for the gesture's ends.
  std::vector<std::string> gestures() {
    std::vector<std::string> out;
    for (const auto& e : inst->events()) {
      using T = ctclap::QueuedParamEvent::Type;
      if (e.type == T::Begin)
        out.push_back("begin " + e.id);
      else if (e.type == T::End)
        out.push_back("end " + e.id);
      else
        out.push_back(e.id + "=" + std::to_string(static_cast<int>(e.host_value)));
    }
    return out;
  }
  // The RESTORE panel's buttons by their place in it (captions of one size on one line are
  // read back as one run, so they cannot be found one by one).
  ImVec2 button(std::string_view caption) const {
    const float L = rect.min_x, T = rect.min_y, w = 260.0f / 3.0f;
    if (caption == "NOISE REMOVER") return {L + 77.5f, T + 37.0f};
    if (caption == "ROOM REMOVER") return {L + 222.5f, T + 37.0f};
    const float i = caption == "BEST 21 ms" ? 0.0f : caption == "FAST 11 ms" ? 1.0f : 2.0f;
    return {L + 10.0f + i * (w + 10.0f) + w * 0.5f, T + 180.0f};
  }
  void centre_click(std::string_view caption) {
    const ImVec2 b = button(caption);
    ed->click(b.x, b.y);
  }
  // The value of the CLEANUP events' row 0..4, as painted at its right end.
  std::string row_value(int row) const {
    const float y = rect.min_y + 28.0f + 17.0f * static_cast<float>(row);
    for (const auto& t : ed->painted())
      if (std::fabs((t.min.y + t.max.y) * 0.5f - y) < 5.0f && std::fabs(t.max.x - (rect.max_x - 12.0f)) < 3.0f)
        return t.text;
    return "none";
  }
  // Both output rings filled with the pair (l(i), r(i)).
  template <class L, class R>
  void fill_scope(L l, R r) {
    for (std::size_t i = 0; i < analysis::kOutRingSize; ++i) {
      shared().out_ring_left[i].store(l(i));
      shared().out_ring_right[i].store(r(i));
    }
  }
};

float sine(std::size_t i) { return 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 48.0f); }

TEST_F(Views, CleanupAtTheDefaults) {
  show(SectionKind::cleanup);
  EXPECT_EQ(shared().tap_slot.load(), 0);
  for (const char* t : {"RESTORE",          "off \u00b7 no latency",
                        "NOISE REMOVER",    "ROOM REMOVER",
                        "BEST 21 ms",       "FAST 11 ms",
                        "HEAR REMOVED",     "Noise Amt",
                        "Room Amt",         "Room Size",
                        "removing 0.0 dB",  "CLEANUP",
                        "GATE CLOSED",      "BREATH SOFTENED",
                        "CLICK REMOVED",    "Noise gate closed",
                        "Breaths softened", "Clicks removed",
                        "Leveler",          "+0.0 dB",
                        "Rumble cut below", "90 Hz",
                        "last 4 seconds"})
    EXPECT_TRUE(ed->shows(t)) << t;
  EXPECT_NE(ed->painted_joined().find("Noisy or roomy recording?"), std::string::npos);
  const std::vector<std::string> rows{row_value(0), row_value(1), row_value(2), row_value(3), row_value(4)};
  EXPECT_EQ(rows, (std::vector<std::string>{"0%", "0", "0", "+0.0 dB", "90 Hz"}));
  // Cleanup off: only the note on the events side; the RESTORE panel stays.
  set("c_on", 0);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Cleanup is off: turn it on to see what it does to the vocal"));
  EXPECT_FALSE(ed->shows("Rumble cut below"));
  EXPECT_TRUE(ed->shows("NOISE REMOVER"));
}

TEST_F(Views, RestoreButtonsAreOneGestureAndOnlyWhenTheValueChanges) {
  show(SectionKind::cleanup);
  (void)gestures();
  centre_click("BEST 21 ms");  // already chosen
  EXPECT_TRUE(gestures().empty());
  EXPECT_EQ(inst->param("rfast").plain(), 0.0);
  centre_click("FAST 11 ms");
  EXPECT_EQ(gestures(), (std::vector<std::string>{"begin rfast", "rfast=1", "end rfast"}));
  EXPECT_EQ(inst->param("rfast").plain(), 1.0);
  centre_click("FAST 11 ms");  // already chosen
  EXPECT_TRUE(gestures().empty());
  centre_click("BEST 21 ms");
  EXPECT_EQ(gestures(), (std::vector<std::string>{"begin rfast", "rfast=0", "end rfast"}));
  const struct {
    const char* caption;
    const char* id;
  } toggles[] = {{"NOISE REMOVER", "rnoise"}, {"ROOM REMOVER", "rroom"}, {"HEAR REMOVED", "rlisten"}};
  for (const auto& t : toggles) {
    centre_click(t.caption);
    EXPECT_EQ(inst->param(t.id).plain(), 1.0) << t.id;
    centre_click(t.caption);
    EXPECT_EQ(inst->param(t.id).plain(), 0.0) << t.id;
    EXPECT_EQ(gestures().size(), 6u) << t.id;
  }
  // Hover help from the catalogue.
  const struct {
    const char* caption;
    const char* help;
  } helps[] = {{"NOISE REMOVER", "Noise Remover"},
               {"ROOM REMOVER", "Room Remover"},
               {"BEST 21 ms", "Restore Fast"},
               {"FAST 11 ms", "Restore Fast"},
               {"HEAR REMOVED", "Restore Hear Removed"}};
  for (const auto& h : helps) {
    const ImVec2 b = button(h.caption);
    ed->move(b.x, b.y);
    EXPECT_EQ(st->help_line, help_text(h.help).value_or("none")) << h.caption;
  }
}

TEST_F(Views, RestoreStatusAndMeterFollowTheRemoversAndTracking) {
  set("rnoise", 1);
  shared().restore_gain.store(std::pow(10.0f, -3.2f / 20.0f));
  show(SectionKind::cleanup, 1);
  EXPECT_TRUE(ed->shows("on \u00b7 +21.3 ms latency"));
  EXPECT_TRUE(ed->shows("removing -3.2 dB"));
  EXPECT_NE(ed->painted_joined().find("Check HEAR REMOVED"), std::string::npos);
  // The engine's reported figure wins over the stand-in.
  st->shared->published.restore_delay_ms.store(511.0f / 48.0f);
  set("rfast", 1);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("on \u00b7 +10.6 ms latency"));
  // 30 dB or more fills the bar.
  shared().restore_gain.store(0.001f);
  ed->frames(1);
  const auto fill = vertices(slot_colour(Slot::accent1));
  float right = 0.0f;
  for (const ImVec2& v : fill)
    if (v.y >= rect.min_y + 204.0f && v.y <= rect.min_y + 214.0f) right = std::max(right, v.x);
  EXPECT_NEAR(right, rect.min_x + 290.0f, 0.5f);
  // TRACKING pauses it: the meter falls back to 0 with the release, whatever the gain says.
  set("track", 1);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("paused in TRACKING \u00b7 0 ms"));
  EXPECT_NEAR(vs().restore.restore_meter, -60.0f * 0.92f, 1e-3f);
  ed->frames(200);
  EXPECT_TRUE(ed->shows("removing 0.0 dB"));
  EXPECT_NE(ed->painted_joined().find("Restore pauses while TRACKING"), std::string::npos);
  // Both removers off: off, even with TRACKING on.
  set("rnoise", 0);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("off \u00b7 no latency"));
  // Bad gains mean no reduction.
  set("track", 0);
  set("rroom", 1);
  for (const float g : {0.0f, -1.0f, kNaN}) {
    shared().restore_gain.store(g);
    ed->frames(1);
    EXPECT_TRUE(ed->shows("removing 0.0 dB")) << g;
  }
}

// The panel's parts stay inside it and apart at every strip height, down to the shortest the
// compact form serves; the tall form only where it has its full height.
TEST(RestoreLayout, PartsStayInsideThePanelAndApart) {
  const auto inside = [](const StoredRect& r, const StoredRect& panel) {
    return r.min_x >= panel.min_x && r.max_x <= panel.max_x && r.min_y >= panel.min_y && r.max_y <= panel.max_y;
  };
  for (const float h : {122.0f, 128.0f, 144.0f, 170.0f, 220.0f, 259.0f, 260.0f, 290.0f, 400.0f}) {
    const StoredRect panel{40.0f, 40.0f, 40.0f + kRestorePanelWidth, 40.0f + h};
    const RestorePanelLayout lay = restore_panel_layout(panel.min_x, panel.min_y, panel.max_y);
    EXPECT_EQ(lay.compact, h < 260.0f) << h;
    const std::vector<StoredRect> parts{lay.noise,    lay.room,     lay.knobs, lay.modes[0],
                                        lay.modes[1], lay.modes[2], lay.meter};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(inside(parts[i], panel)) << h << " part " << i;
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(overlaps(parts[i], parts[j])) << h << " parts " << i << " and " << j;
    }
    EXPECT_GT(lay.removing_y, lay.meter.max_y) << h;
    EXPECT_GT(lay.advice_y, lay.removing_y) << h;
    EXPECT_GE(lay.advice_y, lay.modes[0].max_y) << h;
  }
}

// The strip under CLEANUP in the editor's window: 128 points under a page that fills its area
// (the window's own), 144 as the layout reserves it, 170 under a shorter page. Every caption, knob and button of the panel is painted
// inside the panel and answers there.
TEST_F(Views, ShortStripKeepsTheWholePanelInReach) {
  for (const float h : {128.0f, 144.0f, 170.0f}) {
    SCOPED_TRACE(h);
    rect = {40.0f, 40.0f, 1000.0f, 40.0f + h};
    const StoredRect panel{rect.min_x, rect.min_y, rect.min_x + kRestorePanelWidth, rect.max_y};
    const RestorePanelLayout lay = restore_panel_layout(rect.min_x, rect.min_y, rect.max_y);
    show(SectionKind::cleanup);
    for (const char* t :
         {"RESTORE", "off \u00b7 no latency", "NOISE REMOVER", "ROOM REMOVER", "BEST 21 ms", "FAST 11 ms",
          "HEAR REMOVED", "Noise Amt", "Room Amt", "Room Size", "removing 0.0 dB", "Noisy or roomy"})
      EXPECT_TRUE(ed->shows(t)) << t;
    // Every run left of the events view belongs to the panel and lies inside it (the knobs'
    // captions and values among them).
    int runs = 0;
    for (const auto& t : ed->painted()) {
      if (t.min.x >= panel.max_x) continue;
      ++runs;
      EXPECT_GE(t.min.x, panel.min_x) << t.text;
      EXPECT_LE(t.max.x, panel.max_x) << t.text;
      EXPECT_GE(t.min.y, panel.min_y) << t.text;
      EXPECT_LE(t.max.y, panel.max_y) << t.text;
    }
    EXPECT_GE(runs, 8);

    (void)gestures();
    const auto centre = [](const StoredRect& r) {
      return ImVec2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f);
    };
    const struct {
      StoredRect where;
      const char* id;
    } switches[] = {{lay.noise, "rnoise"}, {lay.room, "rroom"}, {lay.modes[1], "rfast"}, {lay.modes[2], "rlisten"}};
    for (const auto& s : switches) {
      const ImVec2 at = centre(s.where);
      ed->click(at.x, at.y);
      EXPECT_EQ(inst->param(s.id).plain(), 1.0) << s.id;
    }
    const ImVec2 best = centre(lay.modes[0]);
    ed->click(best.x, best.y);
    EXPECT_EQ(inst->param("rfast").plain(), 0.0);
    EXPECT_EQ(gestures().size(), 15u);
    for (const char* id : {"rnoise", "rroom", "rlisten"}) set(id, 0);

    // The first knob turns under a drag from its middle.
    const double before = inst->param("rnamt").plain();
    const ImVec2 knob{lay.knobs.min_x + 33.0f, lay.knobs.min_y + 29.0f};
    ed->drag(knob, {knob.x, knob.y - 40.0f});
    EXPECT_NE(inst->param("rnamt").plain(), before);
    set("rnamt", before);
    ed->frames(1);
  }
}

TEST_F(Views, CleanupEventsDrawBreathsClicksAndTheGate) {
  auto& a = shared();
  // A second of frames: level before -6 dB, after -12 dB, one long breath of 12 dB, a click
  // held over three frames and the gate shut for the last 100 frames.
  for (std::size_t f = 0; f < 1024; ++f) {
    const std::size_t s = f * analysis::kHistoryChannels;
    a.history[s + 1].store(0.5f);
    a.history[s + 2].store(0.25f);
    a.history[s + 3].store(f >= 924 ? 0.0f : 1.0f);
    a.history[s + 4].store(f >= 300 && f < 340 ? 12.0f : 0.0f);
    a.history[s + 5].store(f >= 600 && f < 603 ? 0.5f : 0.0f);
    a.history[s + 33].store(-1.3f);
  }
  a.frames_written.store(1024);
  show(SectionKind::cleanup);
  const std::vector<std::string> rows{row_value(0), row_value(1), row_value(2), row_value(3), row_value(4)};
  EXPECT_EQ(rows, (std::vector<std::string>{"10%", "1", "1", "-1.3 dB", "90 Hz"}));
  const float plot_top = rect.min_y + 20.0f, plot_bottom = rect.max_y - 8.0f;
  const auto gold = vertices(Colour{255, 200, 70, 255});
  ASSERT_FALSE(gold.empty());
  float top = plot_bottom;
  for (const ImVec2& v : gold)
    if (v.x < rect.max_x - 190.0f && v.y > plot_top + 30.0f) top = std::min(top, v.y);
  EXPECT_NEAR(plot_bottom - top, 18.0f, 1.0f);  // a 12 dB breath: the full marker
  const auto white = vertices(Colour{255, 255, 255, 255});
  float click_low = 0.0f;
  for (const ImVec2& v : white)
    if (v.x < rect.max_x - 190.0f && v.y < plot_top + 20.0f) click_low = std::max(click_low, v.y);
  EXPECT_NEAR(click_low, plot_top + 9.0f, 1.0f);
  EXPECT_FALSE(vertices(Colour{230, 70, 80, 60}).empty());  // the closed gate's shade
}

TEST_F(Views, ImageOfMonoAndOfOppositeChannels) {
  fill_scope(sine, sine);
  show(SectionKind::imager);
  EXPECT_EQ(shared().tap_slot.load(), 8);
  for (const char* t :
       {"STEREO IMAGE", "VECTORSCOPE", "MONO SAFETY", "MONO SAFETY (correlation)", "Safe in mono", "LOW 100%",
        "MID 100%", "HIGH 100%", "-1", "+1", "width by frequency (100% = as recorded, 0% = mono)"})
    EXPECT_TRUE(ed->shows(t)) << t;
  const float S = rect.height() - 28.0f, cx = rect.min_x + 10.0f + S * 0.5f, cy = rect.min_y + 20.0f + S * 0.5f;
  const auto dots = [&] { return vertices(dot); };
  ASSERT_FALSE(dots().empty());
  for (const ImVec2& v : dots()) ASSERT_NEAR(v.x, cx, 1.5f);
  EXPECT_NEAR(vs().stereo.mono_correlation, 1.0f, 1e-5f);

  // Opposite channels: a flat line and the red marker, once the smoothing has followed.
  fill_scope(sine, [](std::size_t i) { return -sine(i); });
  ed->frames(60);
  for (const ImVec2& v : dots()) ASSERT_NEAR(v.y, cy, 1.5f);
  EXPECT_LT(vs().stereo.mono_correlation, -0.99f);
  EXPECT_TRUE(ed->shows("Will thin out in mono"));
  EXPECT_FALSE(vertices(Colour{230, 70, 80, 255}).empty());
}

TEST_F(Views, ImageMarkerAtTheEdgesOfItsVerdicts) {
  show(SectionKind::imager);
  // `same` pairs (1, 1), `opposite` pairs (1, -1), the rest silent: a correlation of exactly
  // (same - opposite) / (same + opposite).
  const auto pairs = [&](std::size_t same, std::size_t opposite) {
    fill_scope([](std::size_t i) { return i < 1000 ? 1.0f : 0.0f; },
               [=](std::size_t i) { return i < same              ? 1.0f
                                           : i < same + opposite ? -1.0f
                                                                 : 0.0f; });
    vs().stereo.mono_correlation = kNaN;
    ed->frames(2);
  };
  const struct {
    std::size_t same, opposite;
    float m;
    Colour marker;
  } cases[] = {{650, 350, 0.3f, slot_colour(Slot::highlight)},
               {750, 250, 0.5f, slot_colour(Slot::accent1)},
               {500, 500, 0.0f, Colour{230, 70, 80, 255}}};
  for (const auto& c : cases) {
    pairs(c.same, c.opposite);
    EXPECT_FLOAT_EQ(vs().stereo.mono_correlation, c.m);
    EXPECT_TRUE(ed->shows(c.m > 0.0f ? "Wide: slight loss in mono" : "Will thin out in mono")) << c.m;
    // The marker: a circle of radius 6 at the correlation's place on the bar.
    const float MX = rect.min_x + 10.0f + (rect.height() - 28.0f) + 14.0f;
    const float x = MX + 110.0f + c.m * 110.0f;
    bool found = false;
    for (const ImVec2& v : vertices(c.marker))
      found |= std::fabs(v.x - x) <= 6.5f && std::fabs(v.y - (rect.min_y + 40.0f)) <= 6.5f;
    EXPECT_TRUE(found) << c.m;
  }
}

TEST_F(Views, ImageSilenceCompactLayoutAndImagerOff) {
  show(SectionKind::imager);
  EXPECT_TRUE(ed->shows("Safe in mono"));  // silence: correlation 1
  EXPECT_FLOAT_EQ(vs().stereo.mono_correlation, 1.0f);
  set("wlow", 0);
  set("wmid", 200);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("LOW 0%"));
  EXPECT_TRUE(ed->shows("MID 200%"));
  // Imager off: all three at 100 %, half the area's height.
  set("i_on", 0);
  ed->frames(1);
  for (const char* t : {"LOW 100%", "MID 100%", "HIGH 100%"}) EXPECT_TRUE(ed->shows(t)) << t;
  const auto& mids = eq::kRegions[2].rgb;
  const auto bar = vertices(Colour{mids[0], mids[1], mids[2], 110});
  ASSERT_FALSE(bar.empty());
  float lo = 1e9f, hi = -1e9f;
  for (const ImVec2& v : bar) lo = std::min(lo, v.y), hi = std::max(hi, v.y);
  const float area_h = (rect.max_y - 10.0f) - (rect.min_y + 62.0f);
  EXPECT_NEAR(hi - lo, area_h * 0.5f, 1.0f);
  // 109 high: compact, no scope, the bars from 380 right of the mono column.
  fill_scope(sine, sine);
  rect = {40, 40, 1000, 149};
  ed->frames(1);
  EXPECT_TRUE(vertices(dot).empty());
  const auto& lows = eq::kRegions[0].rgb;  // the LOW band's middle (71 Hz) lies in LOW SHELF
  float left = 1e9f;
  for (const ImVec2& v : vertices(Colour{lows[0], lows[1], lows[2], 110})) left = std::min(left, v.x);
  EXPECT_GE(left, rect.min_x + 24.0f + 380.0f);
  const auto verdict = ed->find("Safe in mono");
  ASSERT_TRUE(verdict);
  EXPECT_NEAR(verdict->min.x, rect.min_x + 24.0f + 230.0f, 1.5f);
}

// ---- rendered, then drawn ----

TEST(ViewsRendered, EqualChannelSineIsSafeInMonoAlongTheVerticalLine) {
  kavo_test::RenderedEditor r;
  r.render(sine, 1.0);
  auto st = r.open();
  st->section = SectionKind::imager;
  StoredRect rect{40, 40, 1000, 330};
  ImU32 dot = 0;  // the scope's dots, in the palette of the frame drawn
  ctui::Headless ed = kavo_test::page_canvas(st, [&](ctui::Frame& f) {
    view_page(PageCall{f, r.setter, *st, rect});
    dot = imgui_colour(slot_colour(Slot::accent2), 120);
  });
  ed.frames(2);
  EXPECT_TRUE(ed.shows("Safe in mono"));
  EXPECT_GT(page_state<ViewPageState>(*st).stereo.mono_correlation, 0.9f);
  // The dots stand along the vertical line: far taller than wide.
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  const ImDrawData* d = ed.session().draw_data();
  for (int l = 0; l < d->CmdListsCount; ++l)
    for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer)
      if (v.col == dot) {
        x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x);
        y0 = std::min(y0, v.pos.y), y1 = std::max(y1, v.pos.y);
      }
  ASSERT_LT(x0, x1);
  EXPECT_LT(x1 - x0, 0.25f * (y1 - y0));
}

TEST(ViewsRendered, NoiseRemoverOnNoiseReportsItsLatencyAndReduction) {
  kavo_test::RenderedEditor r;
  r.set("rnoise", 1);
  std::uint32_t v = 99u;
  const auto hiss = [&](std::uint64_t) {
    v = v * 1664525u + 1013904223u;
    return 0.02f * (static_cast<float>(v >> 8) / 8388608.0f - 1.0f);
  };
  r.render(hiss, 1.0);
  auto st = r.open();
  st->section = SectionKind::cleanup;
  ctui::Headless ed = kavo_test::page_canvas(st, [&](ctui::Frame& f) {
    view_page(PageCall{f, r.setter, *st, {40, 40, 1000, 330}});
  });
  ed.frames(1);
  EXPECT_TRUE(ed.shows("on \u00b7 +21.3 ms latency"));
  EXPECT_LT(r.analysis().restore_gain.load(), 1.0f);
  EXPECT_LT(page_state<ViewPageState>(*st).restore.restore_meter, -0.05f);
  EXPECT_TRUE(ed.shows("removing -"));
}

}  // namespace
}  // namespace kavo::editor
