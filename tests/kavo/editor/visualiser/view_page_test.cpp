// The strip under a section page: first its arithmetic, then each view drawn headless on an
// editor's shared record, then over an instance that rendered a voice or a tone.
#include "kavo/editor/visualiser/view_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/pitch_strip/pitch_rules.h"
#include "kavo/editor/visualiser/view_rules.h"
#include "kavo/editor/visualiser/view_state.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/kavo/editor/visualiser/strip_canvas.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/page_canvas.h"
#include "tests/support/rendered_editor.h"
#include "tests/support/signals.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

// NaN compares unequal even to itself, so results that may hold it are checked with isnan below
// rather than with an equality.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// ---- arithmetic ----

TEST(ViewRules, CaptureCodePerSection) {
  // A section with no capture of its own gives -1, and 3 belongs to no section in the table. The
  // drawn tests below meet the same numbers again through tap(), so a changed code has to be
  // changed in both places.
  const struct {
    SectionKind kind;
    int code;
  } cases[] = {
      {SectionKind::cleanup, 0},   {SectionKind::eq, 1},          {SectionKind::dynamics, 2}, {SectionKind::tone, 4},
      {SectionKind::fx, 5},        {SectionKind::rack, 6},        {SectionKind::doubler, 7},  {SectionKind::imager, 8},
      {SectionKind::tune, -1},     {SectionKind::harmony, -1},    {SectionKind::delay, -1},   {SectionKind::reverb, -1},
      {SectionKind::kavo_arp, -1}, {SectionKind::pitch_edit, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(vis::capture_code(c.kind), c.code) << static_cast<int>(c.kind);
}

TEST(ViewRules, RackMetersFallAndFill) {
  // Five values for six activities: the list is replaced by zeros instead of being stretched, so
  // the old 1 to 5 must not show up in the result.
  std::vector<float> m{1, 2, 3, 4, 5};  // wrong size: six zeros first
  vis::fall_rack_meters(m, std::vector<float>(6, 0.0f));
  EXPECT_EQ(m, std::vector<float>(6, 0.0f));
  m.assign(6, 1.0f);
  // Each meter becomes the larger of its activity and 0.85 times its old value. From 1.0, an
  // activity of 0.5 loses to 0.85 while 0.9 wins, and 2.0 is kept above full scale. Infinity is
  // ignored just as NaN is, or the meter could never fall again.
  vis::fall_rack_meters(m, std::vector<float>{kNaN, 0.5f, 0.9f, 0.0f, 2.0f, std::numeric_limits<float>::infinity()});
  EXPECT_FLOAT_EQ(m[0], 0.85f);  // a NaN activity only lets it fall
  EXPECT_FLOAT_EQ(m[1], 0.85f);
  EXPECT_FLOAT_EQ(m[2], 0.9f);
  EXPECT_FLOAT_EQ(m[4], 2.0f);
  EXPECT_FLOAT_EQ(m[5], 0.85f);
  // The fill is linear in decibels from -48 dB (empty) to 0 dB (full) and is held to that range,
  // so -24 dB gives 0.5. The alpha runs from 70 to 190 with it: 70 + 0.5 * 120 = 130.
  const struct {
    float meter, fill;
    int alpha;
  } fills[] = {{std::pow(10.0f, -48.0f / 20.0f), 0.0f, 70},
               {1.0f, 1.0f, 190},
               {2.0f, 1.0f, 190},
               {0.0f, 0.0f, 70},
               {kNaN, 0.0f, 70},
               {std::pow(10.0f, -24.0f / 20.0f), 0.5f, 130}};
  for (const auto& f : fills) {
    EXPECT_NEAR(vis::rack_fill(f.meter), f.fill, 1e-5f) << f.meter;
    EXPECT_EQ(vis::rack_fill_alpha(vis::rack_fill(f.meter)), f.alpha) << f.meter;
  }
}

TEST(ViewRules, SyncedRatesAndMovingRows) {
  // Division 7 is one cycle per beat, so 120 beats a minute gives 2 Hz. A tempo of zero or NaN
  // counts as 120. Others are held between 30 and 300, which is why 400 gives 5 Hz and 20 gives
  // 0.5 Hz. A division off either end takes the nearest end: 16 Hz or 0.125 Hz at 120.
  const struct {
    float tempo;
    int division;
    float hz;
  } cases[] = {{120, 7, 2.0f},   {0, 7, 2.0f},      {400, 7, 5.0f}, {kNaN, 7, 2.0f},
               {120, 99, 16.0f}, {120, -3, 0.125f}, {20, 7, 0.5f}};
  for (const auto& c : cases) EXPECT_NEAR(vis::synced_rate(c.tempo, c.division), c.hz, 1e-5f) << c.tempo;
  // Half a percent already reads as off, so a nearly closed knob does not show a rounded
  // percentage.
  EXPECT_EQ(vis::moving_value_text(0.005f), "off");
  EXPECT_EQ(vis::moving_value_text(0.5f), "50%");
  // Two cycles across the box, the wave's depth never under 0.15.
  const auto w = vis::moving_wave_points({0, 0, 120, 20}, 0.0f, 1.0f, 0.25f);
  // Sixty steps of 2 pixels cover the 120 pixel box, and both ends are included, hence 61 points.
  ASSERT_EQ(w.size(), 61u);
  EXPECT_FLOAT_EQ(w.back().x, 120.0f);
  // The wave starts a quarter cycle in, at its extreme: 10 + 20 * 0.15 * 0.45 = 11.35. One cycle
  // spans 30 points, so point 15 is half a cycle later and mirrors it at 8.65.
  EXPECT_NEAR(w[0].y, 10.0f + 20.0f * 0.15f * 0.45f, 1e-4f);
  EXPECT_NEAR(w[15].y, 10.0f - 20.0f * 0.15f * 0.45f, 1e-4f);
}

TEST(ViewRules, WaveTriggerAndPoints) {
  auto a = analysis::new_shared_analysis();
  const vis::Ring before(a->tap_in_ring), after(a->tap_out_ring);
  auto w = vis::wave_window(before, after, 100);
  // Silence has no rising crossing to lock on to, so the start falls back to the given position
  // plus 2048: 100 + 2048 = 2148. The peak has a floor of 0.05, which keeps the later scaling from
  // dividing by zero.
  EXPECT_EQ(w.start, 2148u);
  EXPECT_FLOAT_EQ(w.peak, 0.05f);
  const StoredRect g{0, 0, 1024, 100};
  for (const PlotPoint& p : vis::waveform_points(before, w, g)) ASSERT_FLOAT_EQ(p.y, 50.0f);
  // A sine: the window starts on its first rising zero crossing and its peak fills 45 %.
  for (std::size_t i = 0; i < vis::Ring(a->tap_in_ring).size(); ++i) {
    // The period is 64 samples and the zero lies at 3.5, between two samples. Sample 3 is still
    // negative and sample 4 is the first positive one, which is why the start is expected at 4
    // modulo 64.
    const float v = 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) - 3.5f) / 64.0f);
    a->tap_in_ring[i].store(v);
    // One NaN in the second ring must not spoil the peak, which is taken over both rings.
    a->tap_out_ring[i].store(i == 2500 ? kNaN : v);
  }
  w = vis::wave_window(before, after, 0);
  EXPECT_EQ(w.start % 64, 4u);
  EXPECT_NEAR(w.peak, 0.5f, 1e-3f);
  const auto pts = vis::waveform_points(before, w, g);
  // Sixteen samples after the crossing is a quarter period, so this is the crest. Scaled by the
  // peak it rises 45 pixels of the 100 high box above the middle line at 50, to about 5.
  EXPECT_NEAR(pts[16].y, 50.0f - 45.0f, 0.5f);
}

TEST(ViewRules, RegionChangeTextsAndLogAxis) {
  // Changes of up to about 0.3 dB in either direction read as unchanged, so smoothing noise does
  // not flicker between signs. A NaN reads the same way instead of printing.
  const struct {
    float db;
    std::string_view text;
    vis::ChangeTone tone;
  } cases[] = {{0.2f, "same", vis::ChangeTone::same},
               {-0.29f, "same", vis::ChangeTone::same},
               {1.5f, "+1.5 dB", vis::ChangeTone::gain},
               {-3.0f, "-3.0 dB", vis::ChangeTone::cut},
               {kNaN, "same", vis::ChangeTone::same}};
  for (const auto& c : cases) {
    const auto t = vis::region_change_text(c.db);
    EXPECT_EQ(t.text, c.text) << c.db;
    EXPECT_EQ(t.tone, c.tone) << c.db;
  }
  // The axis covers three decades, 20 Hz to 20 kHz, over 300 pixels, so each decade takes 100 and
  // 200 Hz lands at 10 + 100 = 110. Frequencies below 20 Hz stay on the left edge.
  EXPECT_FLOAT_EQ(vis::log_freq_x(20.0f, 10, 310), 10.0f);
  EXPECT_FLOAT_EQ(vis::log_freq_x(5.0f, 10, 310), 10.0f);
  EXPECT_FLOAT_EQ(vis::log_freq_x(20000.0f, 10, 310), 310.0f);
  EXPECT_FLOAT_EQ(vis::log_freq_x(200.0f, 10, 310), 110.0f);
}

TEST(ViewRules, EqLevelsBarsAndRegionChanges) {
  // The list holds 96 bands before the EQ followed by 96 after it. A list of any other size is
  // thrown away and restarted at -100 dB, so the 3.0 values must vanish.
  std::vector<float> levels(17, 3.0f);
  vis::ensure_eq_levels(levels);
  ASSERT_EQ(levels.size(), 192u);
  EXPECT_EQ(levels, std::vector<float>(192, -100.0f));
  std::vector<float> before(96, -20.0f), after(96, -20.0f);
  vis::smooth_eq_levels(levels, before, after);
  // -100 + 0.25 * (-20 - -100) = -80.
  EXPECT_FLOAT_EQ(levels[0], -80.0f);  // a quarter of the way
  // A rate of zero or NaN is raised to 8000 Hz, so the band arithmetic always has a usable rate.
  EXPECT_FLOAT_EQ(vis::eq_view_rate(0.0f), 8000.0f);
  EXPECT_FLOAT_EQ(vis::eq_view_rate(kNaN), 8000.0f);
  EXPECT_FLOAT_EQ(vis::eq_view_rate(48000.0f), 48000.0f);
  // A bar needs a change of more than 0.5 dB: -20 to -19.5 draws nothing, -20 to -19.49 draws a
  // boost at 150, and a cut is fainter at 70. Views 1 and 2 show one side alone and so have no
  // difference bars. With -85 before, there was no signal to compare with.
  const struct {
    float b, a;
    int view, alpha;
  } bars[] = {{-20, -19.5f, 0, 0}, {-20, -19.49f, 0, 150}, {-20, -25, 0, 70},
              {-20, -10, 1, 0},    {-20, -10, 2, 0},       {-85, -10, 0, 0}};
  for (const auto& b : bars) EXPECT_EQ(vis::eq_bar_alpha(b.b, b.a, b.view), b.alpha) << b.b << " " << b.a;
  // Bands at -80 dB or below before the EQ do not count; a boosted MIDS region reads its gain.
  std::vector<float> l(192, -80.0f);
  // Every band rises by 20 dB from the -80 dB level. If such bands counted, the first and last
  // regions would read about 20 instead of 0.
  for (std::size_t k = 0; k < 96; ++k) l[96 + k] = -60.0f;
  for (std::size_t k = 0; k < 96; ++k) {
    const float fc = vis::eq_band_centre(k);
    if (fc >= 400.0f && fc < 2500.0f) l[k] = -30.0f, l[96 + k] = -28.5f;
  }
  const auto ch = vis::eq_region_changes(l);
  EXPECT_FLOAT_EQ(ch[0], 0.0f);
  // Region 2 holds the bands from 400 Hz up to 2500 Hz, and their change is -28.5 - -30 = 1.5 dB.
  EXPECT_NEAR(ch[2], 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(ch[4], 0.0f);
}

TEST(ViewRules, NoteNamesAndPitchLines) {
  // The name is that of the nearest whole note and the cents are the signed rest: 60.7 rounds up
  // to 61, C#4, and lies 30 cents below it. Zero, negative and NaN pitches give a dash.
  const struct {
    float pitch;
    std::string_view text;
  } names[] = {{69.12f, "A4 +12c"}, {0.0f, "\u2014"},  {-3.0f, "\u2014"},
               {kNaN, "\u2014"},    {57.0f, "A3 +0c"}, {60.7f, "C#4 -30c"}};
  for (const auto& n : names) EXPECT_EQ(vis::note_name_text(n.pitch), n.text) << n.pitch;
  // A jump above 5 semitones and a value off the range each break the line.
  const std::vector<float> v{60, 61, 67, 70.3f, kNaN, 62, 90};
  const auto pts = vis::pitch_line_points(v, {0, 0, 100, 120}, 54, 70);
  std::vector<bool> breaks;
  for (const auto& p : pts) breaks.push_back(std::isnan(p.x));
  EXPECT_EQ(breaks, (std::vector<bool>{false, false, true, false, false, true, false, true}));
  EXPECT_FLOAT_EQ(pts[4].y, 0.0f);  // above the range by up to half a note: pinned to the top
}

TEST(ViewRules, HarmonyVoicesAreCleanedFromTheirOwnChannels) {
  auto a = analysis::new_shared_analysis();
  const std::size_t frames = 1024;
  for (std::size_t f = 0; f < frames; ++f) {
    // Voice 2 (channel 17) sings 64 with an octave-high run of 24 frames and a blip.
    float v2 = 64.0f;
    if (f >= 500 && f < 524) v2 = 76.0f;
    if (f == 700) v2 = 71.0f;
    // Frames lie one after another with all channels of a frame side by side, so a channel's next
    // value is kHistoryChannels further on.
    a->history[17 + analysis::kHistoryChannels * f].store(v2);
    a->history[51 + analysis::kHistoryChannels * f].store(f == 10 ? kNaN : 55.0f);  // voice 6
  }
  a->frames_written.store(frames);
  const auto s = vis::harmony_voice_series(analysis::main_history(*a), frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // The octave run of 24 frames is folded back down to 64, while the single frame at 71 is
    // dropped to NaN. Only frame 700 may therefore be missing, and all the others must read 64.
    if (std::isnan(s[1][i])) {
      ASSERT_EQ(i, 700u);
      continue;
    }
    ASSERT_NEAR(s[1][i], 64.0f, 1e-4f) << i;
  }
  EXPECT_FLOAT_EQ(s[5][900], 55.0f);
  EXPECT_FALSE(usable_pitch(s[0][900]));  // voice 1 was never written
  // The index counts from zero. The first four voices are channels 16 to 19, and the fifth starts
  // a separate block at 50, so the channel can't be found by adding one offset for all voices.
  EXPECT_EQ(vis::harmony_channel(3), 19u);
  EXPECT_EQ(vis::harmony_channel(4), 50u);
}

TEST(ViewRules, CleaningAndRangeOverAThousandColumnsAllocateOnlyTheResult) {
  std::vector<float> in(1024);
  // NaN gaps every 97 values and small steps between 57.0 and 59.9 make the cleaning do real work.
  for (std::size_t i = 0; i < in.size(); ++i) in[i] = i % 97 == 0 ? kNaN : 57.0f + static_cast<float>(i % 30) * 0.1f;
  std::vector<float> out, scratch;
  // Both buffers get their full capacity before the counting starts. Growing them inside the
  // window would count as allocations.
  out.reserve(in.size());
  scratch.reserve(in.size());
  PitchViewState range;
  {
    // The window counts allocations while it is in scope. The inner block ends this one before the
    // next begins, so the two counts stay apart.
    const ct_test::AllocationWindow window;
    clean_pitch_track_into(in, out);
    pitch_view_range(range, out, 0.016f, 6.0f, 18.0f, 2.0f, scratch);
    EXPECT_EQ(window.count(), 0u);
  }
  const ct_test::AllocationWindow window;
  const auto cleaned = clean_pitch_track(in);
  EXPECT_EQ(window.count(), 1u);  // the result
  // NaN needs its own case here, or the gaps would make two identical tracks compare as different.
  EXPECT_TRUE(std::equal(cleaned.begin(), cleaned.end(), out.begin(), out.end(),
                         [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }));
}

TEST(ViewRules, ScopePairs) {
  auto a = analysis::new_shared_analysis();
  std::vector<PlotPoint> pts;
  vis::ScopeSums sums;
  // On silent rings the peak rests on a floor of 0.02 and each pair is the origin.
  vis::scope_pairs(a->out_ring_left, a->out_ring_right, 7, 1024, pts, sums);
  ASSERT_EQ(pts.size(), 1024u);
  EXPECT_FLOAT_EQ(sums.peak, 0.02f);
  for (const auto& p : pts) ASSERT_EQ(p, (PlotPoint{0, 0}));
  // The NaN sits at index 3, just before the start position 4 used below. Reading 1024 pairs from
  // 4 wraps round and reaches index 3 last, which shows the order.
  for (std::size_t i = 0; i < 1024; ++i) a->out_ring_left[i].store(i == 3 ? kNaN : 0.5f);
  pts.clear();
  sums = {};
  vis::scope_pairs(a->out_ring_left, a->out_ring_right, 4, 1024, pts, sums);
  EXPECT_FLOAT_EQ(sums.peak, 0.5f);
  EXPECT_EQ(pts.front().x, 0.5f);  // the oldest sample, at the write position, first
  // The bad sample keeps its place as a NaN point, so the count is unchanged, and it does not
  // reach the peak, which stays 0.5.
  EXPECT_TRUE(std::isnan(pts.back().x));
  EXPECT_EQ(sums.rr, 0.0);
}

// ---- drawn ----

struct Strip : StripCanvas {
  // The capture code that drawing the strip last asked for; it is shared with the audio side and
  // so is read as an atomic.
  std::int64_t tap() const { return st->shared->analysis->tap_slot.load(); }
  // The strip's own state is kept in the editor state between frames, so tests can read it or
  // change it before the next frame.
  ViewPageState& vs() { return page_state<ViewPageState>(*st); }
  // The x extent of the vertices of one colour inside [x0, x1); none when there are none.
  std::optional<std::pair<float, float>> span_of(Colour c, float x0, float x1) const {
    // The packed colour includes alpha, so the same hue at another opacity does not match. Tests
    // use this to tell a full meter from a faint background.
    const ImU32 col = imgui_colour(c);
    std::optional<std::pair<float, float>> out;
    const ImDrawData* d = ed->session().draw_data();
    for (int l = 0; l < d->CmdListsCount; ++l)
      for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer) {
        if (v.col != col || v.pos.x < x0 || v.pos.x >= x1) continue;
        if (!out) out = std::pair{v.pos.x, v.pos.x};
        out->first = std::min(out->first, v.pos.x);
        out->second = std::max(out->second, v.pos.x);
      }
    return out;
  }
  int joined_count(std::string_view text) const {
    const std::string all = ed->painted_joined();
    int n = 0;
    // Counts the text inside longer strings too, unlike painted_count, which needs a painted piece
    // to equal it exactly.
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
    return n;
  }
  int painted_count(std::string_view text) const {
    int n = 0;
    for (const auto& t : ed->painted()) n += t.text == text ? 1 : 0;
    return n;
  }
};

TEST_F(Strip, TuneShowsHarmonyNotesAndTheVoicesThatAreOn) {
  show(SectionKind::tune);
  EXPECT_EQ(tap(), -1);
  for (const char* t : {"HARMONY NOTES", "LEAD", "Voices", "all off"}) EXPECT_TRUE(ed->shows(t)) << t;
  set("h_on", 1);
  set("hon_1", 1);
  set("hon_2", 1);
  // Parameters are read while drawing, so a change shows only after another frame.
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Voice 1"));
  EXPECT_TRUE(ed->shows("Voice 2"));
  EXPECT_FALSE(ed->shows("Voice 3"));
  EXPECT_FALSE(ed->shows("all off"));
  // With no data the grid starts at 61 ± 7.
  EXPECT_FLOAT_EQ(vs().harmony_range.shown_centre, 61.0f);
  EXPECT_FLOAT_EQ(vs().harmony_range.shown_half, 7.0f);
  // More voices than rows: the last row counts the rest.
  rect = {40, 40, 1000, 117};  // three rows
  for (const char* id : {"hon_3", "hon_4", "hon_5"}) set(id, 1);
  ed->frames(1);
  // With five voices on and three rows, two rows show voices and the third counts the rest: 5 - 2
  // = 3.
  EXPECT_TRUE(ed->shows("+3 more"));
  EXPECT_TRUE(ed->shows("see lines"));
  // HARMONY off: all off again, whatever the voices.
  set("h_on", 0);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("all off"));
}

TEST_F(Strip, ACopyPageReadsItsOwnHistoryAndCopiesPastTheFourthReadTheFourth) {
  auto& copies = st->shared->copy_histories;
  // The slot may already be filled, and an existing history is kept.
  if (!copies[3]) copies[3] = analysis::new_copy_history();
  copies[3]->history[16].store(69.12f);  // voice 1, first frame
  copies[3]->frames_written.store(1);
  // The main history gets a different note in the same voice, 50 (D3) against 69.12 (A4 +12c), so
  // the text tells which history was read.
  st->shared->analysis->history[16].store(50.0f);
  st->shared->analysis->frames_written.store(1);
  set("h_on", 1);
  set("hon_1", 1);
  show(SectionKind::harmony);
  EXPECT_TRUE(ed->shows("D3 +0c"));
  st->editing_copy = CopyRef{4, 7};
  // Index 4 is the fifth copy, past the four histories, so the strip must use the one at index 3.
  ed->frames(1);
  EXPECT_TRUE(ed->shows("A4 +12c"));
}

TEST_F(Strip, HarmonyRangeFollowsHeldNotesAndMelodies) {
  auto& a = *st->shared->analysis;
  const auto fill = [&](auto pitch) {
    for (std::size_t f = 0; f < analysis::kHistoryFrames; ++f)
      a.history[15 + analysis::kHistoryChannels * f].store(pitch(f));
    a.frames_written.store(analysis::kHistoryFrames);
  };
  fill([](std::size_t) { return 64.0f; });
  show(SectionKind::harmony);
  EXPECT_EQ(tap(), -1);
  // A held note has no spread at all, yet the view keeps at least 6 semitones on each side so that
  // it does not zoom in without end.
  EXPECT_GE(vs().harmony_range.shown_half, 6.0f);
  EXPECT_NEAR(vs().harmony_range.shown_centre, 64.0f, 0.01f);
  // The pitch falls from 72 at frame 0 to 48 at frame 512 and climbs again, a spread of 24. Half
  // of that is 12, and with some margin the target half must lie between 13 and 18.
  fill([](std::size_t f) { return 48.0f + 24.0f * std::fabs(static_cast<float>(f) / 512.0f - 1.0f); });
  ed->frames(1);
  EXPECT_LE(vs().harmony_range.target_half, 18.0f);
  EXPECT_GE(vs().harmony_range.target_half, 13.0f);
}

TEST_F(Strip, EqShowsBeforeAfterAndItsChoice) {
  show(SectionKind::eq);
  EXPECT_EQ(tap(), 1);
  for (const char* t : {"BEFORE / AFTER EQ", "WHAT CHANGED", "LOW SHELF", "LOWS", "MIDS", "HIGHS", "HIGH SHELF", "BOTH",
                        "BEFORE", "AFTER"})
    EXPECT_TRUE(ed->shows(t)) << t;
  EXPECT_EQ(painted_count("same"), 5);  // silence reads "same"
  EXPECT_EQ(vs().eq_levels.size(), 192u);
  // The buttons sit at right - 168 + 54 i.
  ed->click(rect.max_x - 168.0f + 54.0f + 25.0f, rect.min_y + 9.0f);
  EXPECT_EQ(vs().before_after_view, 1);
  ed->click(rect.max_x - 168.0f + 108.0f + 25.0f, rect.min_y + 9.0f);
  EXPECT_EQ(vs().before_after_view, 2);
  ed->move(rect.max_x - 168.0f + 10.0f, rect.min_y + 9.0f);
  EXPECT_EQ(st->help_line, "Show the vocal before this section, after it, or both");
  // A list of the wrong size is replaced.
  vs().eq_levels.assign(5, 0.0f);
  ed->frames(1);
  EXPECT_EQ(vs().eq_levels.size(), 192u);
}

TEST_F(Strip, FxShowsWhatIsMoving) {
  set("f_on", 1);
  set("cho", 50);
  set("pha", 0);
  show(SectionKind::fx);
  EXPECT_EQ(tap(), 5);
  for (const char* t : {"FX WAVEFORM", "WHAT'S MOVING", "Chorus", "50%", "Phaser", "off"})
    EXPECT_TRUE(ed->shows(t)) << t;
  // The chorus wave runs across the whole wave area.
  const float X = (rect.min_x + rect.max_x) * 0.5f + 68.0f, wl = X + 76.0f, wr = rect.max_x - 52.0f;
  const auto wave = span_of(slot_colour(Slot::accent1), wl - 2.0f, wr + 2.0f);
  ASSERT_TRUE(wave);
  EXPECT_NEAR(wave->first, wl, 2.0f);
  EXPECT_NEAR(wave->second, wr, 2.0f);
  set("f_on", 0);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("FX is off"));
  EXPECT_FALSE(ed->shows("Chorus"));
}

TEST_F(Strip, RackShowsSixEmptySlotsAndTheTapStaysWhileAnotherPageIsShown) {
  show(SectionKind::rack);
  EXPECT_EQ(tap(), 6);
  for (const char* t : {"RACK ACTIVITY \u00b7 how hard each slot is working", "RACK IN/OUT"})
    EXPECT_TRUE(ed->shows(t)) << t;
  EXPECT_EQ(painted_count("empty"), 6);
  EXPECT_EQ(vs().rack_meters, std::vector<float>(6, 0.0f));
  // The strip is not drawn while another page covers the view: the request stays.
  drawn = false;
  st->section = SectionKind::tune;
  ed->frames(2);
  // Drawing the tune section would have asked for -1, so a 6 here shows that choosing a section is
  // not enough to change the request.
  EXPECT_EQ(tap(), 6);
}

TEST_F(Strip, RackMetersFillOnlyWorkingSlots) {
  auto& a = *st->shared->analysis;
  set("rk_on", 1);
  set("rko_1", 1);
  set("rkk_1", 3);
  a.rack_activity[0].store(1.0f);
  show(SectionKind::rack);
  // Full activity gives a fill of 1 and so alpha 190, a colour that matches only a full meter.
  const Colour full = with_alpha(slot_colour(Slot::accent1), 190);
  EXPECT_TRUE(span_of(full, rect.min_x, rect.max_x));
  EXPECT_EQ(painted_count("empty"), 5);
  // The rack off: backgrounds only, while the meter keeps falling.
  set("rk_on", 0);
  a.rack_activity[0].store(0.0f);
  // Exactly one frame: the meter falls once, from 1.0 to 0.85. A second frame would take it to
  // about 0.72.
  ed->frames(1);
  EXPECT_FALSE(span_of(full, rect.min_x, rect.max_x));
  EXPECT_FLOAT_EQ(vs().rack_meters[0], 0.85f);
  // An empty slot never fills, even with the rack and its switch on.
  set("rk_on", 1);
  set("rkk_1", 0);
  a.rack_activity[0].store(1.0f);
  ed->frames(1);
  EXPECT_FALSE(span_of(full, rect.min_x, rect.max_x));
  EXPECT_EQ(painted_count("empty"), 6);
}

TEST_F(Strip, DistortionBarIsItsShareOfTheWaveWidth) {
  set("f_on", 1);
  set("dist", 40);
  show(SectionKind::fx);
  const float X = (rect.min_x + rect.max_x) * 0.5f + 68.0f, wl = X + 76.0f, wr = rect.max_x - 52.0f;
  const auto bar = span_of(slot_colour(Slot::highlight), wl - 1.0f, wr);
  ASSERT_TRUE(bar);
  // The area is 948 - 664 = 284 pixels wide, so 40% is about 114.
  EXPECT_NEAR(bar->second - bar->first, 0.4f * (wr - wl), 1.5f);
  EXPECT_TRUE(ed->shows("40%"));
}

TEST_F(Strip, EqBeforeOnlyDrawsNoAfterSegments) {
  auto& a = *st->shared->analysis;
  for (std::size_t i = 0; i < a.tap_in_ring.size(); ++i) {
    const float v = 0.3f * std::sin(2.0f * std::numbers::pi_v<float> * 1000.0f * static_cast<float>(i) / 48000.0f);
    a.tap_in_ring[i].store(v);
    // Both rings hold the same tone, so the after line exists in its own right and not because of
    // a change.
    a.tap_out_ring[i].store(v);
  }
  a.sample_rate.store(48000.0f);
  show(SectionKind::eq);
  // The search ends at 824, left of the buttons that start at 832, so region colours used further
  // right cannot count as after segments.
  const float right = rect.max_x - 176.0f;
  const auto after_drawn = [&] {
    for (std::size_t r = 0; r < 5; ++r) {
      const auto& c = eq::kRegions[r].rgb;
      if (span_of(Colour{c[0], c[1], c[2], 255}, rect.min_x, right)) return true;
    }
    return false;
  };
  EXPECT_TRUE(after_drawn());
  vs().before_after_view = 1;
  ed->frames(1);
  EXPECT_FALSE(after_drawn());
  // The before line must still be there, or an empty strip would pass the check above.
  EXPECT_TRUE(span_of(with_alpha(slot_colour(Slot::text), 110), rect.min_x, right));
}

TEST_F(Strip, NarrowWaveViewHasNoLegendAndLaterViewsKeepTheirTitle) {
  show(SectionKind::fx);
  // The right edge comes to 818. Half the width of 778 plus 60 is 449, while the usual rect gives
  // 480 + 60 = 540 and has room for the legend, the second BEFORE.
  rect = {40, 40, 40 + 2 * 449 - 120 + 0.0f, 210};  // FX WAVEFORM 449 wide
  ed->frames(1);
  EXPECT_EQ(joined_count("BEFORE"), 1);  // the button only
  rect = {40, 40, 1000, 210};
  ed->frames(1);
  EXPECT_EQ(joined_count("BEFORE"), 2);
  const struct {
    SectionKind kind;
    const char* title;
    int tap;
  } later[] = {{SectionKind::dynamics, "DYNAMICS", 2},     {SectionKind::tone, "TONE", 4},
               {SectionKind::cleanup, "CLEANUP", 0},       {SectionKind::imager, "STEREO IMAGE", 8},
               {SectionKind::doubler, "DOUBLE VOICES", 7}, {SectionKind::delay, "DELAY", -1},
               {SectionKind::reverb, "REVERB TAILS", -1}};
  for (const auto& l : later) {
    show(l.kind);
    EXPECT_TRUE(ed->shows(l.title)) << l.title;
    EXPECT_EQ(tap(), l.tap) << l.title;
  }
}

// The knob rows are drawn directly, without the strip, so only the user folder is needed.
struct KnobRows : kavo_test::UserFolder {};

TEST_F(KnobRows, DoublerAndRestoreRowsShowTheirKnobsAndHelp) {
  // The instance and the state come before the canvas because its draw function refers to both on
  // every frame.
  kavo_test::EditorInstance inst;
  auto st = inst.open();
  ctui::Headless ed = kavo_test::page_canvas(st, [&](ctui::Frame&) {
    ImGui::SetCursorScreenPos(ImVec2(20, 20));
    knob_row([&] { doubler_knob_row(inst.setter, *st); });
    ImGui::SetCursorScreenPos(ImVec2(20, 300));
    knob_row([&] { restore_knob_row(inst.setter, *st); }, true);
  });
  ed.frames(2);
  for (const char* t : {"DOUBLES", "HUMANIZE", "Noise Amt", "Room Amt", "Room Size"}) EXPECT_TRUE(ed.shows(t)) << t;
  const auto caption = ed.find("HUMANIZE");
  ASSERT_TRUE(caption);
  // The pointer goes to the middle of the painted caption, so the test does not depend on where
  // the row places it.
  ed.move((caption->min.x + caption->max.x) * 0.5f, (caption->min.y + caption->max.y) * 0.5f);
  EXPECT_TRUE(st->help_line.starts_with("HUMANIZE: tiny random changes")) << st->help_line;
}

// ---- rendered, then drawn ----

TEST(ViewRendered, SungVowelShowsItsNoteOnTheGrid) {
  kavo_test::RenderedEditor r;
  r.set("scale", 0);  // every note in the scale: the lead stays on the sung note
  const auto vowel = ct_test::harmonic_vowel(0.4f, 48000 * 5, kavo_test::RenderedEditor::kRate);
  // The index wraps round the vowel, so a render that asks for more samples repeats it instead of
  // reading past the end. The pitch history needs no capture request, so this can run before the
  // editor is opened.
  r.render([&](std::uint64_t i) { return vowel[i % vowel.size()]; }, 5.0);
  auto st = r.open();
  st->section = SectionKind::tune;
  ctui::Headless ed = kavo_test::page_canvas(st, [&](ctui::Frame& f) {
    view_page(PageCall{f, r.setter, *st, {40, 40, 1000, 360}});
  });
  ed.frames(2);
  // 57 is A3. The target is checked because the shown centre may still be on its way after two
  // frames.
  EXPECT_NEAR(page_state<ViewPageState>(*st).harmony_range.target_centre, 57.0f, 0.5f);
  EXPECT_TRUE(ed.shows("A3"));
}

TEST(ViewRendered, ToneThroughAFlatEqChangesNothing) {
  kavo_test::RenderedEditor r;
  auto st = r.open();
  st->section = SectionKind::eq;
  ctui::Headless ed = kavo_test::page_canvas(st, [&](ctui::Frame& f) {
    view_page(PageCall{f, r.setter, *st, {40, 40, 1000, 210}});
  });
  ed.frames(1);  // the request reaches the engine before it renders
  const auto tone = [](std::uint64_t i) {
    return 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 1000.0f * static_cast<float>(i) / 48000.0f);
  };
  r.render(tone, 0.5);
  // Levels move a quarter of the way each frame, so after 30 frames only about 0.02% of the
  // starting gap is left.
  ed.frames(30);
  const auto& levels = page_state<ViewPageState>(*st).eq_levels;
  // The first 96 levels are the before side. Without this check, silence would pass everything
  // below, as it also reads the same in all five regions.
  EXPECT_GT(*std::max_element(levels.begin(), levels.begin() + 96), -40.0f);  // the tone was captured
  int same = 0;
  for (const auto& t : ed.painted()) same += t.text == "same" ? 1 : 0;
  EXPECT_EQ(same, 5);
  // This is stricter than the region texts: every single band has to stay within the 0.5 dB limit
  // for bars.
  for (std::size_t k = 0; k < 96; ++k) EXPECT_EQ(vis::eq_bar_alpha(levels[k], levels[96 + k], 0), 0) << k;
}

}  // namespace
}  // namespace kavo::editor
