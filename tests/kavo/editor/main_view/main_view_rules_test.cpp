// The main view's rules on the real parameter set: step lines, solo, the section A / B, the
// oversampling button, the header layout, copy titles, the strip's slots, geometry, badges,
// hover lines and the drag's position on a strip of main tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "kavo/editor/chain_edits.h"
#include "kavo/editor/main_view/main_view_state.h"
#include "kavo/editor/main_view/section_rules.h"
#include "kavo/editor/main_view/strip_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "tests/kavo/editor/editor_instance.h"

namespace kavo::editor {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;

// Calls the main view's rule functions directly, without drawing a frame, and compares their
// results with values worked out by hand. Many of the tests hand plain values to pure functions
// for masks, layouts, strip slots and texts. The section A / B and oversampling tests run on an
// opened editor instead: a click function changes parameters through the setter, and the test then
// looks at the queued host events, the history snapshots and the chat line. GoogleTest builds a
// new fixture for each test, so edits to parameters or state do not carry over.
class MainViewRules : public ::testing::Test {
 protected:
  void SetUp() override { st = inst.open(); }
  // Declared before the state pointer, so the pointer is released first when a test ends.
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(MainViewRules, StepLinesFollowTheChainOrder) {
  const dsp::ChainOrder standard = dsp::kStandardChainOrder;
  // The step number is the section's place in the chain counted from 1: EQ sits at index 1, which
  // reads "Step 2".
  EXPECT_EQ(section_step_line(SectionKind::eq, standard), "Step 2 \u00b7 12-band corrective EQ (before compression)");
  EXPECT_EQ(section_step_line(SectionKind::harmony, standard),
            "Step 4 \u00b7 7 scale-aware harmony voices, each with pan, level, formant, delay & lock");
  EXPECT_EQ(section_step_line(SectionKind::imager, standard),
            "Step 13 \u00b7 Studio imager \u00b7 multiband width, M/S tone & mono-safe spread");
  dsp::ChainOrder eq_last = standard;
  // Moves the entry at index 1 to the end and shifts the later ones one place forward, so EQ
  // becomes step 13 while CLEANUP stays first.
  std::rotate(eq_last.begin() + 1, eq_last.begin() + 2, eq_last.end());
  EXPECT_EQ(eq_last.back(), dsp::kSecEq);
  EXPECT_TRUE(section_step_line(SectionKind::eq, eq_last).starts_with("Step 13 \u00b7 12-band"));
  // With EQ's entry blanked the section has no place in the chain, and the line loses both the
  // step number and the dot after it.
  dsp::ChainOrder no_eq = standard;
  no_eq[1] = dsp::kSecNone;
  EXPECT_EQ(section_step_line(SectionKind::eq, no_eq), "12-band corrective EQ (before compression)");
}

TEST_F(MainViewRules, SoloClicks) {
  struct Case {
    std::vector<std::pair<SectionKind, bool>> clicks;
    std::uint64_t mask;
  };
  // The mask has one bit per section: EQ is bit 1 (2), DYNAMICS bit 2 (4), HARMONY bit 11 (2048).
  // A plain click on the one soloed section clears it, and on another section replaces it; an
  // adding click keeps what is there, so 2 becomes 6.
  const std::vector<Case> cases = {
      {{{SectionKind::eq, false}}, 2},
      {{{SectionKind::eq, false}, {SectionKind::eq, false}}, 0},
      {{{SectionKind::eq, false}, {SectionKind::dynamics, true}}, 6},
      {{{SectionKind::eq, false}, {SectionKind::dynamics, false}}, 4},
      {{{SectionKind::harmony, false}}, 2048},
      {{{SectionKind::pitch_edit, false}}, 4096},
      {{{SectionKind::kavo_arp, false}}, 8192},
  };
  for (const Case& c : cases) {
    std::uint64_t m = 0;
    // The clicks are folded from an empty mask, each one working on the result of the one before.
    // The fourth case runs 0, 2, 4.
    for (const auto& [k, add] : c.clicks) m = solo_mask_after_click(m, k, add);
    EXPECT_EQ(m, c.mask);
  }
  // Stray bits are kept by an added section, replaced by a plain click.
  EXPECT_EQ(solo_mask_after_click(std::uint64_t{1} << 40, SectionKind::eq, true), (std::uint64_t{1} << 40) | 2u);
  EXPECT_EQ(solo_mask_after_click(std::uint64_t{1} << 40, SectionKind::eq, false), 2u);
}

TEST_F(MainViewRules, SectionAbKeepsBothVersions) {
  // Discards the events queued so far, so that the later check sees just those caused by the
  // click.
  inst.events();
  section_ab_click(*st, inst.setter, SectionKind::eq, 1);
  const auto it = page_state<MainViewState>(*st).section_ab.find("EQ");
  ASSERT_NE(it, page_state<MainViewState>(*st).section_ab.end());
  // 0 stands for A and 1 for B.
  EXPECT_EQ(it->second.active, 1);
  ASSERT_FALSE(it->second.a.empty());
  for (const auto& [id, v] : it->second.a) {
    // The stored version holds the main EQ's own parameters. Those of its copies carry a prefix
    // such as x2_ and must stay out, or flipping the main section would change the copies too.
    EXPECT_EQ(section_of_param(id), "EQ") << id;
    EXPECT_FALSE(id.starts_with("x2_") || id.starts_with("x3_") || id.starts_with("x4_") || id.starts_with("x5_"));
  }
  // B starts as a copy: every parameter already holds its value, so the host hears nothing.
  EXPECT_TRUE(inst.events().empty());
  EXPECT_EQ(st->history.snapshots.size(), 1u);
  EXPECT_EQ(st->assistant_chat.back().text, "EQ B: B starts as a copy of A; change it, then flip between A and B");

  ctclap::Param& g3 = inst.param("g_3");
  const double a_value = g3.normalized();
  // The sum is capped at 1.0, the top of the normalized range. Both values are read back from the
  // parameter, so later comparisons use what it really holds, and the ASSERT_NE stops the test if
  // the cap left nothing changed.
  g3.set_normalized(std::min(1.0, a_value + 0.2));
  const double b_value = g3.normalized();
  ASSERT_NE(a_value, b_value);
  // Leaving B has to store its edited value before A's is put back; the flip to B further down
  // depends on that.
  section_ab_click(*st, inst.setter, SectionKind::eq, 0);
  EXPECT_DOUBLE_EQ(g3.normalized(), a_value);
  EXPECT_EQ(st->assistant_chat.back().text, "EQ A: switched");
  section_ab_click(*st, inst.setter, SectionKind::eq, 1);
  EXPECT_DOUBLE_EQ(g3.normalized(), b_value);
  EXPECT_EQ(st->assistant_chat.back().text, "EQ B: switched");

  // The active version's button does nothing.
  const auto steps = st->history.snapshots.size();
  inst.events();
  // B is already active here, so the click must neither queue an event nor add a history step.
  section_ab_click(*st, inst.setter, SectionKind::eq, 1);
  EXPECT_TRUE(inst.events().empty());
  EXPECT_EQ(st->history.snapshots.size(), steps);
}

TEST_F(MainViewRules, SectionAbOnACopyAndAMissingIdentifier) {
  st->copy_prefix = "x3_";
  // The key is the copy's prefix followed by the section name, which keeps the A / B pair of a
  // copy apart from the main section's.
  EXPECT_EQ(section_ab_key(*st, SectionKind::delay), "x3_DELAY");
  // A stored identifier that no longer exists is skipped.
  page_state<MainViewState>(*st).section_ab["x3_DELAY"].b = {{"x3_gone", 0.3f}};
  inst.events();
  // B already has an entry, so it does not start as a copy of A. Its one identifier matches no
  // parameter, so the flip sends nothing, but A's values are still stored.
  section_ab_click(*st, inst.setter, SectionKind::delay, 1);
  EXPECT_TRUE(inst.events().empty());
  // Moves a parameter of the copy away from the value stored for A. Without a difference the flip
  // back would have nothing to send.
  inst.param("x3_dly").set_normalized(0.9);
  section_ab_click(*st, inst.setter, SectionKind::delay, 0);
  const auto events = inst.events();
  ASSERT_FALSE(events.empty());
  // Flipping a copy's section may touch that copy's parameters and no others.
  for (const auto& e : events) EXPECT_TRUE(e.id.starts_with("x3_")) << e.id;
}

TEST_F(MainViewRules, SectionAbStartsTheLevelMatch) {
  inst.param("lmatch").set_plain(1.0);
  // The current reading and the reference start out different, so the check can tell that the
  // click copied 0.5 from one to the other.
  st->shared->settings.lmatch_now.store(0.5f);
  st->shared->settings.lmatch_ref.store(0.0f);
  section_ab_click(*st, inst.setter, SectionKind::eq, 1);
  EXPECT_EQ(st->shared->settings.lmatch_ref.load(), 0.5f);
  EXPECT_TRUE(st->loudness_compare_start.has_value());
}

TEST_F(MainViewRules, OversamplingCycle) {
  ctclap::Param& os = inst.param("os_tone");
  os.set_plain(0);
  std::vector<std::string> seen;
  // Four clicks from 0 pass through 1, 2 and 3 and wrap back to 0, so the captions are collected
  // before each click and AUTO is checked once more after the loop.
  for (int i = 0; i < 4; ++i) {
    const int v = static_cast<int>(std::lround(os.plain()));
    seen.push_back(os_caption(v));
    // The button gets its own colour from value 2 on, that is for 2x and 4x but not for AUTO or
    // OFF.
    EXPECT_EQ(os_own_colour(v), v >= 2);
    inst.events();
    const auto steps = st->history.snapshots.size();
    // No canvas runs here to advance the frame counter, so the test does it to put each click on a
    // frame of its own.
    ++st->frame_counter;
    os_click(*st, inst.setter, os, false);
    EXPECT_EQ(inst.events().size(), 3u);
    EXPECT_EQ(st->history.snapshots.size(), steps + 1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"OS AUTO", "OS OFF", "OS 2x", "OS 4x"}));
  EXPECT_EQ(os_caption(static_cast<int>(std::lround(os.plain()))), "OS AUTO");
  // The last argument reverses the direction: one step back from AUTO wraps to 4x.
  os_click(*st, inst.setter, os, true);
  EXPECT_EQ(os_caption(static_cast<int>(std::lround(os.plain()))), "OS 4x");
  // Values outside 0 to 3 take the caption of the nearest end.
  EXPECT_EQ(os_caption(9), "OS 4x");
  EXPECT_EQ(os_caption(-3), "OS AUTO");
  EXPECT_TRUE(os_help(true).find("(now 2x)") != std::string::npos);
}

TEST_F(MainViewRules, HeaderLayout) {
  const StoredRect wide{0, 0, 1400, 700};
  const auto tune = section_header_layout(SectionKind::tune, wide, 4, false);
  EXPECT_FALSE(tune.pan.has_value());
  ASSERT_TRUE(tune.a.has_value());
  // TUNE has no pan, so A follows SOLO directly: SOLO starts at 50 + 56 + 10 = 116 and A at 116 +
  // 58 = 174.
  EXPECT_EQ(tune.a->min_x, tune.solo.min_x + 58.0f);
  EXPECT_EQ(tune.solo.min_x, 50.0f + 56.0f + 10.0f);
  const auto eq = section_header_layout(SectionKind::eq, wide, 2, false);
  ASSERT_TRUE(eq.pan && eq.width && eq.a);
  // Pan and width take 118 points ahead of A, which moves it from 174 to 292.
  EXPECT_EQ(eq.a->min_x, eq.pan->min_x + 118.0f);
  EXPECT_FALSE(eq.os.has_value());
  EXPECT_TRUE(section_header_layout(SectionKind::tone, wide, 4, false).os.has_value());
  EXPECT_FALSE(section_header_layout(SectionKind::tone, wide, 4, true).os.has_value());

  // TONE: C = x0 + 50 + 56 + 10 + 58 + 118 = 292, L = R - 458 with R = x1 - 14.
  const auto narrow_os = section_header_layout(SectionKind::tone, {0, 0, 292 + 122 + 458 + 14, 700}, 4, false);
  // The right edge 886 gives R = 872 and L = 414, so 414 - 292 = 122 points are free. That is room
  // for A / B but not for OS as well.
  EXPECT_TRUE(narrow_os.a.has_value());
  EXPECT_FALSE(narrow_os.os.has_value());
  // Here x1 is 816, so R = 802, L = 344 and 52 points are free. A / B goes too, while the picker
  // and the mix keep their place at the right.
  const auto narrow_ab = section_header_layout(SectionKind::tone, {0, 0, 292 + 52 + 458 + 14, 700}, 4, false);
  EXPECT_FALSE(narrow_ab.a.has_value());
  EXPECT_TRUE(narrow_ab.picker && narrow_ab.mix);

  // PITCH EDIT leaves out these header controls and the visualiser, so its page may run down to 8
  // points above the panel's bottom edge.
  const auto pe = section_header_layout(SectionKind::pitch_edit, wide, 10, false);
  EXPECT_FALSE(pe.a || pe.picker || pe.mix || pe.pan || pe.os);
  EXPECT_FALSE(pe.has_visualiser);
  EXPECT_EQ(pe.page.max_y, 700.0f - 8.0f);
  EXPECT_EQ(section_header_layout(SectionKind::kavo_arp, wide, 8, false).page.max_y, 692.0f);
  EXPECT_FALSE(section_visualiser_rect(SectionKind::kavo_arp, wide, 100.0f).has_value());
  // Under 64 points the visualiser is not drawn.
  EXPECT_FALSE(section_visualiser_rect(SectionKind::tune, wide, 700.0f - 8.0f - 8.0f - 63.0f).has_value());
  // The last argument is where the space above ends. Taking off two margins of 8 leaves exactly 64
  // points here and 63 in the line before.
  EXPECT_TRUE(section_visualiser_rect(SectionKind::tune, wide, 700.0f - 8.0f - 8.0f - 64.0f).has_value());
  // A kept height: IMAGER's visualiser starts at y1 - 282 + 6 below a short page.
  EXPECT_EQ(section_visualiser_rect(SectionKind::imager, wide, 100.0f)->min_y, 700.0f - 282.0f + 6.0f);
}

TEST_F(MainViewRules, CopyTitles) {
  st->section = SectionKind::delay;
  EXPECT_EQ(section_title(*st), "DELAY");
  // Copy slots count from 0 and the main section is number 1, so slot 1 is shown as 3.
  st->copy_slot = 1;
  EXPECT_EQ(section_title(*st), "DELAY 3");
  st->editing_copy = CopyRef{5, 1};
  using Names = std::vector<std::tuple<std::uint8_t, std::uint8_t, std::string, std::uint8_t>>;
  // A stored name is matched by its first two values, here {5, 1} as in the copy being edited. A
  // name of spaces counts as empty and the numbered title stays.
  st->edit_field<Names>("section-copies-names", [](Names& n) { n = {{5, 1, "  ", 0}}; });
  EXPECT_EQ(section_title(*st), "DELAY 3");
  st->edit_field<Names>("section-copies-names", [](Names& n) { n = {{5, 1, "Lead Echo", 0}}; });
  EXPECT_EQ(section_title(*st), "Lead Echo");
}

TEST_F(MainViewRules, StripSlots) {
  const std::vector<SectionKind> order = section_display_order(*st);
  const std::vector<SectionKind> expected = {
      SectionKind::cleanup,    SectionKind::eq,    SectionKind::dynamics, SectionKind::tune,   SectionKind::harmony,
      SectionKind::pitch_edit, SectionKind::tone,  SectionKind::kavo_arp, SectionKind::fx,     SectionKind::rack,
      SectionKind::doubler,    SectionKind::delay, SectionKind::reverb,   SectionKind::imager,
  };
  EXPECT_EQ(order, expected);
  // A copy's slot carries its index in this list, a main tab's slot its index in the display
  // order. The third value of a placement tells which tab the copy follows; 253 puts it before all
  // of them.
  const CopyList copies = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {3, 0}};
  const CopyPlacements places = {{0, 0, 253}, {0, 1, 1}, {1, 0, 3}, {2, 0, 255}, {3, 0, 77}};
  const auto slots = strip_slots(order, copies, places);
  // 14 main tabs and 5 copies: even the copy whose code names nothing keeps a slot.
  ASSERT_EQ(slots.size(), 19u);
  EXPECT_EQ(slots[0], (StripSlot{true, 0}));
  EXPECT_EQ(slots[3], (StripSlot{true, 1}));   // after EQ
  EXPECT_EQ(slots[5], (StripSlot{false, 3}));  // TUNE
  EXPECT_EQ(slots[6], (StripSlot{true, 2}));   // after TUNE, never HARMONY
  EXPECT_EQ(slots[7], (StripSlot{false, 4}));
  EXPECT_EQ(slots[17], (StripSlot{true, 3}));  // 255 after IMAGER
  EXPECT_EQ(slots[18], (StripSlot{true, 4}));  // a code naming nothing: the end
}

TEST_F(MainViewRules, StripGeometry) {
  const auto wide = strip_geometry(0, 1100, 14);
  // The widths fit 14 tabs sharing the strip less 214 points: (1100 - 214) / 14 = 63.29, and for
  // the narrow strip (888 - 214) / 14 = 48.14.
  EXPECT_NEAR(wide.tab_width, 63.29f, 0.01f);
  EXPECT_FALSE(wide.scrolls);
  const auto narrow = strip_geometry(0, 888, 14);
  EXPECT_NEAR(narrow.unclamped_width, 48.14f, 0.01f);
  // Tabs do not shrink below 56 points; a strip that would need narrower ones scrolls.
  EXPECT_EQ(narrow.tab_width, 56.0f);
  EXPECT_TRUE(narrow.scrolls);
  EXPECT_FLOAT_EQ(narrow.max_scroll, 158.0f);
  // Three tab pitches must cover the whole scroll range of 158 points.
  EXPECT_GE(3.0f * narrow.pitch, narrow.max_scroll);
  // The limit case: (998 - 214) / 14 is exactly 56, so the tabs just fit.
  EXPECT_FALSE(strip_geometry(0, 998, 14).scrolls);
}

TEST_F(MainViewRules, BadgesAndHoverLines) {
  model::CopyOpt opt;
  EXPECT_EQ(option_badge(opt), "");
  opt.parallel = true;
  opt.chan = 2;
  opt.follow = 1;
  opt.auto_match = true;
  opt.invert = true;
  // The marks have a fixed order: parallel, channel letter, follow, auto match, invert.
  EXPECT_EQ(option_badge(opt), "PSF=\u00d8");
  opt = {};
  // A channel number beyond the known ones still gives a letter, R.
  opt.chan = 9;
  EXPECT_EQ(option_badge(opt), "R");
  EXPECT_FALSE(tab_has_options(SectionKind::tune));
  EXPECT_TRUE(tab_has_options(SectionKind::eq));

  EXPECT_EQ(main_tab_help(SectionKind::tune, main_cpu_text(SectionKind::tune, 3.2f)),
            "TUNE: click to open \u00b7 drag left/right to move it in the processing chain \u00b7 CPU 3.2% (Tune + "
            "Harmony + Pitch Edit together)");
  // Some sections are measured as a group, so the text names the sections that share the figure.
  EXPECT_TRUE(main_cpu_text(SectionKind::delay, 1.0f).ends_with("(Doubler + Delay + Reverb together)"));
  // A reading that is not a number must show as zero and not reach the text.
  EXPECT_EQ(main_cpu_text(SectionKind::eq, std::numeric_limits<float>::quiet_NaN()), " \u00b7 CPU 0.0%");
  EXPECT_EQ(dot_help("EQ", true), "EQ: on \u00b7 click the dot to switch it off");
  EXPECT_EQ(dot_help("EQ", false), "EQ: off (bypassed) \u00b7 click the dot to switch it on");
  EXPECT_EQ(copy_cpu_text(7, 0, 2.0f), "");
  // Colours are scaled by 1.2 and capped: 100 gives 120, 220 would give 264 and stops at 255, and
  // 0 stays 0.
  EXPECT_EQ(brightened_label(Colour{100, 220, 0, 255}), (Colour{120, 255, 0, 255}));
}

TEST_F(MainViewRules, DragPositionOnAStripOfMainTabs) {
  const std::vector<StripSlot> slots = {{true, 0}, {false, 0}, {false, 1}, {false, 2}, {false, 3}};
  const float pitch = 61.0f, origin = 100.0f;
  // The pointer is halfway over slot 3, which is main tab 2 because a copy takes slot 0. With the
  // copies left out that is 2.5 pitches.
  EXPECT_FLOAT_EQ(main_strip_x(slots, origin, pitch, origin + 3.5f * pitch, 1000.0f), origin + 2.5f * pitch);
  // Over the copy: the start of the next main tab.
  EXPECT_FLOAT_EQ(main_strip_x(slots, origin, pitch, origin + 0.5f * pitch, 1000.0f), origin);
  // The way back: position 2 among the main tabs is slot 3 on the real strip. A position past the
  // end gives the slot count, 5.
  EXPECT_EQ(marker_slot(slots, origin, pitch, origin + 2.0f * pitch), 3u);
  EXPECT_EQ(marker_slot(slots, origin, pitch, origin + 9.0f * pitch), 5u);
}

}  // namespace
}  // namespace kavo::editor
