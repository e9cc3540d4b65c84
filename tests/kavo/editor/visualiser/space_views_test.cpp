// The strips under the DOUBLER, DELAY and REVERB pages: first their arithmetic and texts, then
// each view drawn headless on an editor's shared record, then over an instance that rendered a
// voice through the doubler.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kavo/editor/editor_open.h"
#include "kavo/editor/visualiser/delay_rules.h"
#include "kavo/editor/visualiser/doubles_rules.h"
#include "kavo/editor/visualiser/reverb_rules.h"
#include "kavo/editor/visualiser/view_page.h"
#include "kavo/editor/visualiser/view_state.h"
#include "tests/kavo/editor/visualiser/strip_canvas.h"
#include "tests/support/rendered_editor.h"
#include "tests/support/signals.h"

namespace kavo::editor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// ---- DOUBLE VOICES ----

TEST(DoublesRules, MessageWhileTheDoublesAreSilent) {
  const struct {
    bool on;
    float amount;
    std::string_view text;
  } cases[] = {
      {false, 50.0f, "Doubler is off: turn it on to see what it does to the vocal"},
      {false, 0.0f, "Doubler is off: turn it on to see what it does to the vocal"},
      {true, 0.5f, "DOUBLES is at 0: turn it up (top right) to hear the doubles"},
      {true, kNaN, "DOUBLES is at 0: turn it up (top right) to hear the doubles"},
      {true, 0.51f, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(vis::doubler_message(c.on, c.amount), c.text) << c.on << " " << c.amount;
}

TEST(DoublesRules, VoiceRows) {
  const struct {
    std::size_t index;
    vis::DoubleVoice v;
    std::string_view label, value;
  } cases[] = {
      {0, {true, -80, 12, -8, 0, 0, 0, 0}, "Voice 1", "-80 12ms -8c"},
      {1, {true, 80, 19, 8, 0, 0, 0, 0}, "Voice 2", "+80 19ms +8c"},
      {1, {true, 0, 0, 0, 0, 0, 0, -3}, "Voice 2 15mb", "+0 0ms +0c"},
      {1, {true, 0, 0, 0, 0, 0, 0, -2}, "Voice 2 15mb", "+0 0ms +0c"},
      {0, {true, 0, 0, 0, 0, 0, 0, -1}, "Voice 1 8vb", "+0 0ms +0c"},
      {0, {true, 0, 0, 0, 0, 0, 0, 1}, "Voice 1 8va", "+0 0ms +0c"},
      {3, {true, 0, 0, 0, 0, 0, 0, 2}, "Voice 4 15ma", "+0 0ms +0c"},
      {2, {false, 30, 40, 5, 0, 0, 0, 2}, "Voice 3", "off"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vis::voice_row_label(c.index, c.v), c.label);
    EXPECT_EQ(vis::voice_row_value(c.v), c.value) << c.label;
  }
}

TEST(DoublesRules, DotsSitByPanAndDelayAndGrowWithLevel) {
  const StoredRect r{40, 40, 1000, 250};
  const vis::DoublerStage s = vis::doubler_stage(r);
  EXPECT_FLOAT_EQ(s.right, 800.0f);
  // Pan +100 and 60 ms (no detune, no drift: no wobble): the right edge minus 14, at the top of
  // the span the delays use, 14 under the stage's top (the lead stands 10 above its bottom).
  const vis::DoubleVoice far{true, 100, 60, 0, 0, 0, 0, 0};
  const PlotPoint d = vis::voice_dot(s, 0, far, 3.7f);
  EXPECT_FLOAT_EQ(d.x, s.right - 14.0f);
  EXPECT_FLOAT_EQ(d.y, s.top + 14.0f);
  EXPECT_FLOAT_EQ(vis::voice_dot(s, 0, {true, 100, 600, 0, 0, 0, 0, 0}, 0).y, d.y);  // held at 60 ms
  const PlotPoint lead = vis::voice_dot(s, 0, {true, 0, 0, 0, 0, 0, 0, 0}, 0);
  EXPECT_FLOAT_EQ(lead.x, s.centre);
  EXPECT_FLOAT_EQ(lead.y, r.max_y - 20.0f);
  const struct { float db, radius; } radii[] = {{-24, 5}, {-40, 5}, {0, 9}, {12, 9}, {-12, 6.5f}, {kNaN, 5}};
  for (const auto& c : radii) EXPECT_FLOAT_EQ(vis::voice_dot_radius(c.db), c.radius) << c.db;
  const struct {
    float level;
    int alpha;
  } alphas[] = {{kNaN, 110},
                {0.0f, 110},
                {std::pow(10.0f, -50.0f / 20.0f), 110},
                {std::pow(10.0f, -10.0f / 20.0f), 250},
                {1.0f, 250},
                {std::pow(10.0f, -30.0f / 20.0f), 180}};
  for (const auto& c : alphas) EXPECT_NEAR(vis::voice_dot_alpha(c.level), c.alpha, 1) << c.level;
}

TEST(DoublesRules, WobbleFollowsDetuneAndDriftEvenAtRateZero) {
  const vis::DoubleVoice still{true, 0, 0, 0, 0, 0, 0, 0};
  for (const float t : {0.0f, 1.0f, 2.5f}) EXPECT_FLOAT_EQ(vis::voice_wobble(1, still, t), 0.0f);
  // Rate 0 moves at 0.1 Hz: a quarter period (2.5 s) from a zero crossing is the full swing.
  const vis::DoubleVoice detuned{true, 0, 0, 25, 0, 0, 0, 0};
  EXPECT_NEAR(vis::voice_wobble(0, detuned, 0.0f), 0.0f, 1e-5f);
  EXPECT_NEAR(vis::voice_wobble(0, detuned, 2.5f), 3.0f, 1e-4f);
  // The swing is at most 6 points, whatever detune and depth add up to.
  const vis::DoubleVoice wild{true, 0, 0, -100, 100, 0.25f, 0, 0};
  EXPECT_NEAR(vis::voice_wobble(0, wild, 1.0f), 6.0f, 1e-4f);
}

// ---- DELAY ----

TEST(DelayRules, EchoTimeAndWindow) {
  const struct {
    bool ms;
    float echo_ms;
    int division;
    float tempo, seconds, window;
  } cases[] = {
      {false, 0, 0, 120, 0.095f, 1.0f},   // "Slap"
      {false, 0, 19, 60, 4.0f, 6.0f},     // 1 Bar at 60 BPM is 4 s, the most
      {false, 0, 14, 0, 0.5f, 4.0f},      // 1/4 without a host tempo: 120 BPM
      {false, 0, 14, kNaN, 0.5f, 4.0f},   //
      {false, 0, 14, 400, 0.2f, 1.6f},    // held to 300 BPM
      {false, 0, 99, 120, 2.0f, 6.0f},    // past the last division: 1 Bar
      {false, 0, -4, 120, 0.095f, 1.0f},  // before the first: Slap
      {false, 0, 11, 120, 0.25f, 2.0f},   // 1/8
      {true, 350, 14, 120, 0.35f, 2.8f},  // ms mode ignores the division
      {true, kNaN, 14, 120, 0.0f, 1.0f},
  };
  for (const auto& c : cases) {
    const float e = vis::echo_seconds(c.ms, c.echo_ms, c.division, c.tempo);
    EXPECT_NEAR(e, c.seconds, 1e-5f) << c.division << " at " << c.tempo;
    EXPECT_NEAR(vis::delay_window(e), c.window, 1e-5f) << c.division << " at " << c.tempo;
  }
  EXPECT_FLOAT_EQ(vis::delay_grid_bpm(0.0f), 120.0f);
  EXPECT_FLOAT_EQ(vis::tap_seconds(4.0f, 0.0f), 0.5f);  // a quarter note at 120 BPM
  EXPECT_FLOAT_EQ(vis::tap_seconds(4.0f, 60.0f), 1.0f);
}

TEST(DelayRules, EchoesYouWillHear) {
  // Slap with high feedback: about ten echoes fill its one-second window.
  auto l = vis::echo_list(0.095f, 1.0f, 0.9f, false);
  EXPECT_EQ(l.count, 10u);
  EXPECT_NEAR(l.echoes[9].level, std::pow(0.9f, 9.0f), 1e-5f);
  // A 1 Bar echo at 60 BPM: one echo in its window.
  l = vis::echo_list(4.0f, 6.0f, 0.9f, false);
  EXPECT_EQ(l.count, 1u);
  // No feedback: only the first echo, heard once.
  l = vis::echo_list(0.5f, 4.0f, 0.0f, false);
  EXPECT_EQ(l.count, 1u);
  EXPECT_EQ(l.heard, 1);
  // Echoes stop under 0.03 and count as heard above 0.1.
  l = vis::echo_list(0.25f, 2.0f, 0.3f, false);
  EXPECT_EQ(l.count, 3u);  // 1, 0.3, 0.09
  EXPECT_EQ(l.heard, 2);
  // Ping-pong: odd echoes come from the left.
  l = vis::echo_list(0.25f, 2.0f, 0.5f, true);
  ASSERT_GE(l.count, 2u);
  EXPECT_TRUE(l.echoes[0].left);
  EXPECT_FALSE(l.echoes[1].left);
  EXPECT_FALSE(vis::echo_list(0.25f, 2.0f, 0.5f, false).echoes[0].left);
  // Never more than 63, however short and long-ringing.
  EXPECT_EQ(vis::echo_list(0.001f, 1.0f, 0.95f, false).count, vis::kMostEchoes);
  // A zero echo time draws one echo on the note, not 63 on top of each other.
  EXPECT_EQ(vis::echo_list(0.0f, 1.0f, 0.9f, false).count, 1u);
  EXPECT_EQ(vis::echo_alpha(1.0f), 250);
  EXPECT_EQ(vis::echo_alpha(0.1f), 97);
}

TEST(DelayRules, RowTexts) {
  EXPECT_EQ(vis::echo_every_text("1/4", 0.5f), "1/4 \u00b7 500 ms");
  EXPECT_EQ(vis::echo_every_text("ms", 0.35f), "ms \u00b7 350 ms");
  const struct {
    float db;
    std::string_view text;
  } ducking[] = {{kNaN, "0.0 dB"}, {0.0f, "0.0 dB"}, {0.049f, "0.0 dB"}, {3.24f, "-3.2 dB"}, {-6.0f, "-6.0 dB"}};
  for (const auto& c : ducking) EXPECT_EQ(vis::ducking_now_text(c.db), c.text) << c.db;
  const struct {
    float percent, share;
  } taps[] = {{100, 1.0f}, {0, 0.05f}, {kNaN, 0.05f}, {150, 1.0f}, {std::pow(10.0f, -15.0f / 20.0f) * 100.0f, 0.5f}};
  for (const auto& c : taps) EXPECT_NEAR(vis::tap_half_share(c.percent), c.share, 1e-4f) << c.percent;
}

// ---- REVERB TAILS ----

TEST(ReverbRules, KindsDecaysWindowsAndGrid) {
  const struct {
    double plain;
    int kind;
    std::string_view name;
  } kinds[] = {{0, 0, "Plate"},        {-3, 0, "Plate"},       {14, 14, "Vocal Booth"},
               {16, 15, "Dark Plate"}, {99, 15, "Dark Plate"}, {std::nan(""), 0, "Plate"}};
  for (const auto& k : kinds) {
    EXPECT_EQ(vis::reverb_kind(k.plain), k.kind) << k.plain;
    EXPECT_EQ(vis::reverb_kind_name(vis::reverb_kind(k.plain)), k.name) << k.plain;
  }
  const struct {
    std::vector<vis::ReverbLayer> layers;
    float decay, window, step;
  } cases[] = {
      {{{0, 0, 1.0f, 0.0f, 1}}, 5.0f, 5.75f, 1.0f},                           // one Plate at size 100
      {{{0, 0, 1.0f, 0.02f, 1}}, 5.0f, 5.77f, 1.0f},                          // plus its pre-delay
      {{{0, 0, 0.5f, 0.02f, 1}}, 2.0263f, 2.3502f, 0.5f},                     // the default Plate
      {{{0, 14, 0.0f, 0.0f, 1}}, 0.06f, 1.0f, 0.5f},                          // a Vocal Booth at size 0
      {{{0, 0, 0.0f, 0.0f, 1}, {1, 4, 1.0f, 0.1f, 0.6f}}, 0.4f, 9.0f, 1.0f},  // a Church layer: over 9 s
      {{{0, -2, 1.0f, 0.0f, 1}}, 5.0f, 5.75f, 1.0f},                          // a negative kind is a Plate
      {{{0, 40, 1.0f, 0.0f, 1}}, 4.5f, 5.175f, 1.0f},                         // past 15 is a Dark Plate
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(vis::reverb_decay(c.layers[0]), c.decay, 1e-3f) << c.layers[0].kind;
    const float w = vis::reverb_window(c.layers);
    EXPECT_NEAR(w, c.window, 1e-3f) << c.layers[0].kind;
    EXPECT_FLOAT_EQ(vis::reverb_grid_step(w), c.step) << c.layers[0].kind;
  }
  const struct {
    float t;
    std::string_view text;
  } labels[] = {{0.0f, "0s"}, {0.5f, "0.5s"}, {1.0f, "1s"}, {2.5f, "2.5s"}, {9.0f, "9s"}};
  for (const auto& l : labels) EXPECT_EQ(vis::reverb_grid_label(l.t), l.text);
}

TEST(ReverbRules, RowAndShimmerTexts) {
  EXPECT_EQ(vis::layer_value_text(false, 5.0f), "~5.0 s");
  EXPECT_EQ(vis::layer_value_text(false, 2.0263f), "~2.0 s");
  EXPECT_EQ(vis::layer_value_text(true, 5.0f), "frozen");
  const struct {
    float shim;
    std::string_view text;
  } shimmer[] = {
      {0, ""}, {2, ""}, {3, "shimmer 3% (octave-up glow)"}, {100, "shimmer 100% (octave-up glow)"}, {kNaN, ""}};
  for (const auto& s : shimmer) EXPECT_EQ(vis::shimmer_text(s.shim), s.text) << s.shim;
  const struct {
    bool off, sc, both;
    std::string_view text;
  } sources[] = {{true, true, true, "off"},
                 {false, true, true, "vocal + beat"},
                 {false, true, false, "beat"},
                 {false, false, true, "vocal"},
                 {false, false, false, "vocal"}};
  for (const auto& s : sources) EXPECT_EQ(vis::duck_source_text(s.off, s.sc, s.both), s.text);
}

TEST(ReverbRules, CurvesSumTheLayersOverTheWindow) {
  vis::TailInputs in;
  in.layers[0] = {0, 0, 0.5f, 0.0f, 1.0f};
  in.layers[1] = {1, 2, 0.3f, 0.05f, 0.5f};
  in.count = 2;
  vis::TailCurves cv;
  vis::compute_tail_curves(in, cv);
  EXPECT_NEAR(cv.window, vis::reverb_window(std::span(in.layers.data(), 2)), 1e-6f);
  for (std::size_t i = 0; i < vis::kTailPoints; ++i)
    ASSERT_NEAR(cv.sum[i], cv.layer[0][i] + cv.layer[1][i], 1e-6f) << i;
  EXPECT_GE(cv.scale, 0.6f);
  EXPECT_FLOAT_EQ(cv.layer[1][0], 0.0f);  // layer B waits for its pre-delay
  EXPECT_EQ(cv.layer[2], (std::array<float, vis::kTailPoints>{}));
  // Frozen, every layer holds: the sum of two held layers sets the scale.
  in.freeze = true;
  vis::compute_tail_curves(in, cv);
  EXPECT_NEAR(cv.layer[0][200], 0.85f, 1e-6f);
  EXPECT_NEAR(cv.scale, 0.85f * 1.5f, 1e-5f);
}

// ---- drawn ----

struct SpaceStrip : StripCanvas {
  SpaceStrip() { rect = {40, 40, 1000, 250}; }
  // A row's value, painted exactly, on the label's line and right of it (or in the same run).
  bool row_reads(std::string_view label, std::string_view value) const {
    const auto runs = ed->painted();
    for (const auto& l : runs) {
      const auto at = l.text.find(label);
      if (at == std::string::npos) continue;
      const std::string rest = l.text.substr(at + label.size());
      if (rest == fmt::format(" {}", value)) return true;
      for (const auto& v : runs)
        if (v.text == value && std::fabs((l.min.y + l.max.y) - (v.min.y + v.max.y)) < 8.0f && v.min.x > l.max.x)
          return true;
    }
    return false;
  }
  // The run that reads exactly `text`.
  std::optional<ctui::PaintedText> exact(std::string_view text) const {
    for (const auto& r : ed->painted())
      if (r.text == text) return r;
    return std::nullopt;
  }
};

TEST_F(SpaceStrip, DoublerShowsItsMessageUntilTheDoublesAreUp) {
  show(SectionKind::doubler);
  EXPECT_TRUE(ed->shows("DOUBLE VOICES"));
  EXPECT_TRUE(ed->shows("DOUBLES is at 0: turn it up (top right) to hear the doubles"));
  EXPECT_TRUE(ed->shows("DOUBLES"));  // the knob box is there to turn it up
  EXPECT_FALSE(ed->shows("Voice 1"));
  set("dbl", 50);
  ed->frames(1);
  EXPECT_FALSE(ed->shows("DOUBLES is at 0"));
  EXPECT_TRUE(row_reads("Voice 1", "-80 12ms -8c"));
  EXPECT_TRUE(row_reads("Voice 2", "+80 19ms +8c"));
  EXPECT_TRUE(row_reads("Voice 3", "off"));
  EXPECT_TRUE(row_reads("Voice 4", "off"));
  EXPECT_TRUE(ed->shows("lead"));
  // A silent vocal: both dots at alpha 110, above the lead.
  const float lead_y = rect.max_y - 20.0f;
  for (const Slot s : {Slot::accent1, Slot::accent2}) {
    const auto dots = vertices(with_alpha(slot_colour(s), 110));
    ASSERT_FALSE(dots.empty()) << static_cast<int>(s);
    for (const ImVec2& v : dots) EXPECT_LT(v.y, lead_y) << static_cast<int>(s);
  }
  set("dbl_on", 0);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Doubler is off: turn it on to see what it does to the vocal"));
  EXPECT_FALSE(ed->shows("Voice 1"));
}

TEST_F(SpaceStrip, DoublerKnobBoxTurnsTheDoublesUp) {
  show(SectionKind::doubler);
  const auto caption = exact("DOUBLES");
  ASSERT_TRUE(caption);
  // Knobs and captions stay inside the box at the top right.
  EXPECT_GE(caption->min.x, rect.max_x - 330.0f);
  EXPECT_LE(caption->max.y, rect.min_y + 34.0f);
  const auto humanize = exact("HUMANIZE");
  ASSERT_TRUE(humanize);
  EXPECT_LE(humanize->max.x, rect.max_x - 8.0f);
  ed->move((caption->min.x + caption->max.x) * 0.5f, (caption->min.y + caption->max.y) * 0.5f);
  EXPECT_TRUE(st->help_line.starts_with("DOUBLES:")) << st->help_line;
}

TEST_F(SpaceStrip, DelayDefaultsAndEchoes) {
  show(SectionKind::delay);
  EXPECT_EQ(st->shared->analysis->tap_slot.load(), -1);
  for (const char* t : {"DELAY", "YOUR VOICE", "LIVE LEVEL"}) EXPECT_TRUE(ed->shows(t)) << t;
  EXPECT_FALSE(ed->shows("ECHO"));  // the echo level is 0
  EXPECT_FALSE(ed->shows("DUCKING"));
  EXPECT_TRUE(row_reads("Echo every", "1/4 \u00b7 500 ms"));
  EXPECT_TRUE(row_reads("Repeats you'll hear", "0"));
  EXPECT_TRUE(row_reads("Ping-pong", "off"));
  EXPECT_TRUE(row_reads("Ducking now", "0.0 dB"));
  EXPECT_TRUE(row_reads("Tempo", "120 BPM"));

  set("dly", 50);
  set("dlyfb", 0);
  set("pp", 1);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("ECHO LEFT"));
  EXPECT_TRUE(ed->shows("ECHO RIGHT"));
  EXPECT_TRUE(row_reads("Repeats you'll hear", "1"));
  EXPECT_TRUE(row_reads("Ping-pong", "on"));
  // The one echo at 0.5 s, above the line, in accent 1.
  const float PL = rect.min_x + 10.0f, PR = rect.max_x - 190.0f, mid = (rect.min_y + 22.0f + rect.max_y - 16.0f) * 0.5f;
  const auto echo = vertices(with_alpha(slot_colour(Slot::accent1), 250));
  ASSERT_FALSE(echo.empty());
  for (const ImVec2& v : echo) {
    EXPECT_LE(v.y, mid + 0.01f);
    EXPECT_NEAR(v.x, PL + 0.5f / 4.0f * (PR - PL), 2.1f);
  }
  EXPECT_TRUE(vertices(with_alpha(slot_colour(Slot::accent2), 250)).empty());

  set("dly_on", 0);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Delay is off: turn it on to see what it does to the vocal"));
  EXPECT_FALSE(ed->shows("Echo every"));
}

TEST_F(SpaceStrip, DelayTapsAndMsMode) {
  set("tapmix", 50);
  set("pon_1", 1);
  set("ptime_1", 4);
  set("plev_1", 100);
  set("ppan_1", 0);
  set("echoms", 1);
  set("echot", 350);
  for (const char* id : {"pon_2", "pon_3", "pon_4", "pon_5", "pon_6"}) set(id, 0);
  show(SectionKind::delay);
  EXPECT_TRUE(ed->shows("TAP 1"));
  EXPECT_FALSE(ed->shows("TAP 2"));
  EXPECT_TRUE(row_reads("Echo every", "ms \u00b7 350 ms"));
  // A tap at a quarter note sits at 0.5 s of the 2.8 s window.
  const float PL = rect.min_x + 10.0f, PR = rect.max_x - 190.0f;
  const float PT = rect.min_y + 22.0f, PB = rect.max_y - 16.0f, top = (PT + PB) * 0.5f - 0.2f * (PB - PT);
  float lo = 1e9f, hi = -1e9f;
  for (const ImVec2& v : vertices(vis::kTapColours[0]))
    if (v.y >= top - 0.5f) lo = std::min(lo, v.x), hi = std::max(hi, v.x);  // the bar, not its legend or number
  ASSERT_LT(lo, hi);
  EXPECT_NEAR((lo + hi) * 0.5f, PL + 0.5f / 2.8f * (PR - PL), 1.0f);
}

TEST_F(SpaceStrip, DelayDuckingReadsTheNewestFrame) {
  auto& a = *st->shared->analysis;
  a.history[26].store(4.26f);
  a.frames_written.store(1);
  set("dlyduck", 50);
  show(SectionKind::delay);
  EXPECT_TRUE(ed->shows("DUCKING"));
  EXPECT_TRUE(row_reads("Ducking now", "-4.3 dB"));
}

TEST_F(SpaceStrip, ReverbLayersRowsAndMessages) {
  show(SectionKind::reverb);
  EXPECT_EQ(st->shared->analysis->tap_slot.load(), -1);
  for (const char* t : {"REVERB TAILS", "A Plate", "LIVE", "DUCKING"}) EXPECT_TRUE(ed->shows(t)) << t;
  EXPECT_TRUE(row_reads("Layer A Plate", "~2.0 s"));
  EXPECT_TRUE(row_reads("Duck source", "vocal"));
  EXPECT_FALSE(ed->shows("shimmer"));
  set("rb_on", 1);
  set("rbk", 14);
  set("freeze", 1);
  set("shim", 3);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("B Vocal Booth"));
  EXPECT_TRUE(row_reads("Layer A Plate", "frozen"));
  EXPECT_TRUE(row_reads("Layer B Vocal Booth", "frozen"));
  EXPECT_TRUE(ed->shows("shimmer 3% (octave-up glow)"));
  set("shim", 2);
  ed->frames(1);
  EXPECT_FALSE(ed->shows("shimmer"));
  set("rev", 0.5);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Reverb is off: turn it on to see what it does to the vocal"));
  EXPECT_FALSE(ed->shows("Layer A"));
}

TEST_F(SpaceStrip, ReverbCurvesAreComputedOnlyWhenTheirKnobsMove) {
  show(SectionKind::reverb);
  const ReverbViewState& rs = page_state<ViewPageState>(*st).reverb;
  const auto first = rs.computed;
  EXPECT_GE(first, 1u);
  ed->frames(5);
  EXPECT_EQ(rs.computed, first);
  set("rsize", 100);
  ed->frames(3);
  EXPECT_EQ(rs.computed, first + 1);
  EXPECT_NEAR(rs.curves.window, 5.75f + 0.02f, 1e-4f);
  EXPECT_TRUE(row_reads("Layer A Plate", "~5.0 s"));
  // The time grid labels whole seconds for a window over 4 s.
  EXPECT_TRUE(ed->shows("5s"));
  EXPECT_FALSE(ed->shows("0.5s"));
}

// In the editor's own window the DOUBLER page keeps all four rows of its voice table: the strip
// under it leaves the page the room the table needs.
TEST_F(SpaceStrip, DoublerPageKeepsItsVoiceTableWholeAboveTheStrip) {
  st->section = SectionKind::doubler;
  ctui::Headless window(editor_callbacks(st, inst->setter));
  window.frames(3);
  ImGuiContext* ctx = window.context();
  int tables = 0;
  for (const ImGuiWindow* w : ctx->Windows) {
    if (std::string_view(w->Name).find("dblvoices") == std::string_view::npos || !w->WasActive) continue;
    ++tables;
    EXPECT_LE(w->ScrollMax.y, 0.0f) << "the table runs " << w->ScrollMax.y << " points past its area";
  }
  EXPECT_EQ(tables, 1);
  EXPECT_TRUE(window.shows("4 OFF"));
  EXPECT_TRUE(window.shows("DOUBLE VOICES"));
}

// ---- rendered, then drawn ----

TEST(SpaceRendered, VocalThroughTheDoublerShowsTwoDotsAboveTheLead) {
  kavo_test::RenderedEditor r;
  r.set("dbl", 50);
  const auto vowel = ct_test::harmonic_vowel(0.4f, 48000 * 2, kavo_test::RenderedEditor::kRate);
  r.render([&](std::uint64_t i) { return vowel[i % vowel.size()]; }, 2.0);
  auto st = r.open();
  st->section = SectionKind::doubler;
  const StoredRect rect{40, 40, 1000, 250};
  ctui::Headless ed = kavo_test::page_canvas(st, [&](ctui::Frame& f) { view_page(PageCall{f, r.setter, *st, rect}); });
  ed.frames(2);
  EXPECT_TRUE(ed.shows("Voice 1"));
  EXPECT_TRUE(ed.shows("-80 12ms -8c"));
  // The doubles are heard: the dots are brighter than a silent vocal's.
  const float wet = analysis::history_value(*st->shared->analysis, 23, 0);
  ASSERT_GT(wet, std::pow(10.0f, -50.0f / 20.0f));
  const std::uint8_t alpha = vis::voice_dot_alpha(wet);
  const float lead_y = rect.max_y - 20.0f;
  const ImDrawData* d = ed.session().draw_data();
  for (const Slot s : {Slot::accent1, Slot::accent2}) {
    const ImU32 col = imgui_colour(with_alpha(slot_colour(s), alpha));
    int above = 0;
    for (int l = 0; l < d->CmdListsCount; ++l)
      for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer) above += v.col == col && v.pos.y < lead_y - 5.0f ? 1 : 0;
    EXPECT_GT(above, 0) << static_cast<int>(s);
  }
}

}  // namespace
}  // namespace kavo::editor
