// The knob pages headless on the real parameter set: TUNE with its NOTE MAP keyboard, CLEANUP,
// TONE, FX and IMAGER, drawn where the section panel puts them and clicked where a user clicks.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <functional>
#include <string>

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/pages/cleanup/cleanup_page.h"
#include "kavo/editor/pages/imager/imager_page.h"
#include "kavo/editor/pages/tone_fx/tone_fx_page.h"
#include "kavo/editor/pages/tune/tune_page.h"
#include "kavo/editor/pages/imager/imager_rules.h"
#include "kavo/editor/pages/tune/tune_rules.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

// Left, top, right and bottom edge of the area handed to a page, in screen pixels. The imager test
// works out its click point from these edges, so moving the rectangle moves that click along with
// it.
constexpr StoredRect kPage{160.0f, 140.0f, 1010.0f, 640.0f};

// A test puts a page function in `body` and builds a canvas. The canvas calls `body` for each
// frame it draws, with the same setter, state and area, and the test then reads painted texts,
// parameters or the shared record. Clicks go the other way, through the page into the parameters
// of `inst`.
class KnobPages : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    current_theme_index = 0;
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }

  ctui::Headless canvas() {
    // The callback keeps `this`, so it looks up `body` anew at each frame and works on the
    // fixture's own `inst` and `st`. The canvas has to stay a local of the test and must not
    // outlive the fixture.
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          body(PageCall{frame, inst->setter, *st, kPage});
        },
        kavo_test::PageCanvas{.count_frames = true, .let_go_holds = true});
  }

  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  // Rounds to the nearest whole number, since a choice is held as a floating-point value: one read
  // back as 6.9999 counts as 7, where a plain cast would give 6.
  int plain(std::string_view id) { return static_cast<int>(std::lround(param(id).plain())); }

  // Does nothing until a test picks a page. An empty std::function here would throw
  // std::bad_function_call on a frame drawn before that.
  std::function<void(const PageCall&)> body = [](const PageCall&) {};
  // Declared ahead of `st`, so it is destroyed after the fixture has released its share of the
  // state.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

// The other tests call the page functions directly, so they would still pass if a page moved to
// another section. Comparing the function pointers slot by slot ties those functions to the table
// the frame uses.
TEST_F(KnobPages, TheFrameDrawsThesePages) {
  const FrameEntries& e = default_frame_entries();
  EXPECT_EQ(e.section_pages[0], &cleanup_activity_view);
  EXPECT_EQ(e.section_pages[3], &tune_page);
  EXPECT_EQ(e.section_pages[5], &tone_page);
  EXPECT_EQ(e.section_pages[6], &fx_page);
  EXPECT_EQ(e.section_pages[11], &imager_page);
  EXPECT_EQ(e.auto_key_tick, &auto_key_tick);
}

TEST_F(KnobPages, TunePageShowsItsThreeRows) {
  body = tune_page;
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"Key",
                           "Scale",
                           "Retune Speed",
                           "Amount",
                           "Humanize",
                           "Pitch",
                           "Formant",
                           "Oct Down",
                           "Oct Up",
                           "MIDI TUNE: OFF",
                           "no MIDI notes held",
                           "MIDI OUT: OFF",
                           "Transition",
                           "Vibrato",
                           "Vib Rate",
                           "Vib Delay",
                           "Throat",
                           "Nasal",
                           "Dn Char",
                           "Up Char",
                           "DETECT KEY",
                           "AUTO KEY",
                           "NOTE MAP",
                           "From key + scale",
                           "SNAP \u2014 tune to this note",
                           "OFF \u2014 never land here",
                           "BYPASS \u2014 leave untouched",
                           "ALL NOTES (CHROMATIC)",
                           "BACK TO KEY + SCALE",
                           "CLEAR BYPASS"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  // Bit 60 of the first word stands for MIDI note 60, which the page names C4. The note is
  // published after the first two frames, so this also shows that the line "no MIDI notes held"
  // follows a change from one frame to the next.
  st->shared->published.held_notes[0].store(1ull << 60);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("held: C4"));
}

// The NOTE MAP alone with its corner at (100, 100): the keyboard starts at 310, keys from 110.
class NoteMap : public KnobPages {
 protected:
  static constexpr float kKl = 310.0f, kKt = 110.0f;
  void SetUp() override {
    KnobPages::SetUp();
    // Key 0 is C, and C minor holds C, D, D#, F, G, G# and A#. The keys used below therefore start
    // as C = Snap, C# = Off and D = Snap, and the expected states count their steps from there.
    param("key").set_plain(0);
    param("scale").set_plain(kMinorScale);
    body = [](const PageCall& c) {
      // kKl and kKt fit this cursor position alone: the keys begin 210 to the right of it and 10
      // below. Moving the corner means moving both constants by the same amount.
      ImGui::SetCursorScreenPos(ImVec2(100, 100));
      note_map_editor(c.setter, c.st);
    };
  }
};

TEST_F(NoteMap, KeysAnswerByWhatLiesOnTop) {
  auto ed = canvas();
  ed.frames(1);
  // On C where C# covers it: only C# answers (Off -> Bypass).
  ed.click(kKl + 55.0f, kKt + 20.0f);
  auto p = current_note_pattern(*st);
  EXPECT_EQ(p[1], NoteState::bypass);
  // C still reads Snap, which proves that the click did not also reach the white key under C#.
  EXPECT_EQ(p[0], NoteState::snap);
  // Editing a single key takes the pattern away from C minor, so the scale parameter has to change
  // to Custom by itself.
  EXPECT_EQ(plain("scale"), kCustomScale);
  // C below the black keys cycles; a right-click on D gives Bypass.
  ed.click(kKl + 30.0f, kKt + 90.0f);
  // D starts as Snap, and the right button takes it to Bypass in one step. A left click would have
  // stopped at Off, as it does for C.
  ed.click(kKl + 90.0f, kKt + 90.0f, 1);
  p = current_note_pattern(*st);
  EXPECT_EQ(p[0], NoteState::off);
  EXPECT_EQ(p[2], NoteState::bypass);
  ed.move(kKl + 30.0f, kKt + 90.0f);
  EXPECT_EQ(st->help_line, "C: Off \u00b7 click = cycle Snap > Off > Bypass \u00b7 right-click = Bypass");
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Custom scale"));
  // ALL NOTES, then BACK TO KEY + SCALE.
  ed.click(kKl + 420.0f + 90.0f, 128.0f);
  for (const NoteState s : current_note_pattern(*st)) EXPECT_EQ(s, NoteState::snap);
  ed.click(kKl + 420.0f + 90.0f, 162.0f);
  // The way back leads to the scale chosen before the first key was clicked, although the
  // parameter has read Custom in between.
  EXPECT_EQ(plain("scale"), kMinorScale);
}

TEST_F(KnobPages, CleanupPageShowsTheActivityGraph) {
  body = cleanup_activity_view;
  param("gate").set_plain(-40.0);
  // The reduction is published as a positive amount and painted with a minus sign: 1.0 here
  // becomes "breath -1.0 dB" in the list below.
  st->shared->published.display.breath_gr.store(1.0f);
  // A level that is not a number must not reach the painted text; the check for "nan" further down
  // relies on this value.
  st->shared->published.display.gate_level.store(NAN);
  auto ed = canvas();
  ed.frames(3);
  for (const char* text : {"RUMBLE \u00b7 HUM \u00b7 POPS \u00b7 CLICKS",
                           "NOISE GATE \u00b7 BREATH CONTROL",
                           "Low Cut",
                           "Plosive",
                           "De-Click",
                           "De-Hum",
                           "Leveler",
                           "Target",
                           "Threshold",
                           "Range",
                           "Release",
                           "Breath",
                           "CLEANUP ACTIVITY",
                           "level the gate hears",
                           "leveler gain",
                           "gate (top = open)",
                           "threshold (closes 4 dB under)",
                           "-40 dB",
                           "-20",
                           "-60",
                           "leveler +0.0 dB \u00b7 breath -1.0 dB"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  EXPECT_FALSE(ed.shows("nan"));
  // The trail grows by one entry per drawn frame, and three frames have been drawn up to here.
  EXPECT_EQ(st->cleanup_trail.size(), 3u);
  param("gate").set_plain(-80.0);
  ed.frames(1);
  // At -40 the threshold had its own label; at -80 the graph must leave the label out.
  EXPECT_FALSE(ed.shows("-80 dB"));
}

// The ▶ of the selector captioned `caption`.
ImVec2 right_arrow_after(const ctui::Headless& ed, std::string_view caption) {
  // Walks the texts in the order they were painted and takes the first arrow after the first text
  // that contains the caption. This works as long as a selector paints its caption before its
  // right arrow, and as a text of its own.
  bool seen = false;
  for (const auto& t : ed.painted()) {
    if (!seen) {
      seen = t.text.find(caption) != std::string::npos;
      continue;
    }
    // Aims 3 pixels inside the right edge, at half height, so the click lands on the arrow even if
    // the same text holds more in front of it.
    if (t.text.find("\u25B6") != std::string::npos) return ImVec2(t.max.x - 3.0f, (t.min.y + t.max.y) * 0.5f);
  }
  // The failure does not end the test, so a point far outside the page is returned and the click
  // that follows hits nothing.
  ADD_FAILURE() << "no selector " << caption;
  return ImVec2(-100, -100);
}

TEST_F(KnobPages, ToneTypeBWakesTheBlend) {
  body = tone_page;
  ctclap::Param& blend = param("satbl");
  // At 0 % only Type A is heard, so choosing a Type B would change nothing audible. This is the
  // one blend value in the test from which the page moves the knob by itself, to 50 %.
  blend.set_plain(0.0);
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"SATURATION", "SWEETENING EQ", "Type A", "Saturation", "Type B", "Blend A \u2194 B",
                           "Exciter", "Exciter Freq", "Warmth", "Presence", "Air", "Tilt"})
    EXPECT_TRUE(ed.shows(text)) << text;
  const ImVec2 at = right_arrow_after(ed, "Type B");
  ed.click(at.x, at.y);
  EXPECT_EQ(plain("satk2"), 6);
  EXPECT_EQ(blend.plain(), 50.0);
  EXPECT_EQ(st->assistant_chat.back().text,
            "Saturation Type B set: blend moved to 50% so you hear both (BLEND knob: 0% = only Type A, 100% = only "
            "Type B).");
  // At 1 % nothing else happens.
  blend.set_plain(1.0);
  // Counted after the first message, so an equal size later means that the second click added no
  // line to the chat.
  const std::size_t lines = st->assistant_chat.size();
  ed.click(at.x, at.y);
  EXPECT_EQ(plain("satk2"), 7);
  EXPECT_EQ(blend.plain(), 1.0);
  EXPECT_EQ(st->assistant_chat.size(), lines);
}

TEST_F(KnobPages, FxRowsEndWithThePhaserRate) {
  body = fx_page;
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"Distortion", "Drive", "Type A", "Type B", "Blend A \u2194 B", "Tone", "Lo-Fi", "Ensemble",
                           "Rate", "Depth", "Chorus", "Phaser"})
    EXPECT_TRUE(ed.shows(text)) << text;
  // Finding the text once could not tell one depth knob from three, so the painted captions are
  // counted.
  int depths = 0;
  for (const auto& t : ed.painted())
    if (t.text.find("Depth") != std::string::npos) ++depths;
  EXPECT_EQ(depths, 2) << "the Phaser has no depth";
  param("distbl").set_plain(0.0);
  const ImVec2 at = right_arrow_after(ed, "Type B");
  ed.click(at.x, at.y);  // Off wraps round to the first type
  EXPECT_EQ(param("distbl").plain(), 50.0);
}

TEST_F(KnobPages, ImagerShowsBandsAndSolosOneBand) {
  body = imager_page;
  auto ed = canvas();
  ed.frames(2);
  for (const char* text :
       {"WIDTH BY FREQUENCY", "M/S TONE \u00b7 MOVEMENT", "Spread", "Low Width", "Mid Width", "High Width",
        "Low | Mid Split", "Mid | High Split", "Side Low Cut", "Side Air", "Mid Presence", "Haas", "Auto-Pan",
        "Pan Rate", "adds stereo (more dots)", "lows stay center", "SOLO MID", "HOLD = BYPASS"})
    EXPECT_TRUE(ed.shows(text)) << text;
  // The expected text comes from the page's own formatter and the current split frequency, so a
  // new default for xlow does not break the test.
  const std::string low = imager_band_text(0, static_cast<float>(param("xlow").plain()), 0.0f);
  EXPECT_TRUE(ed.shows(low)) << low;
  // Centre of the middle one of three buttons that share 270 pixels with two gaps of 4: each is
  // (270 - 8) / 3 = 87.33 wide, and one and a half widths plus one gap give 135. With the row
  // starting at 1010 - 392 = 618, the click falls at x = 753.
  const float mid_x = kPage.max_x - 392.0f + (270.0f - 8.0f) / 3.0f * 1.5f + 4.0f;
  // The solo is kept in the shared settings and not as a parameter, so the atomic is read
  // directly. The middle button stores 2, and a second click on it goes back to 0, no solo.
  auto& solo = st->shared->settings.img_solo;
  ed.click(mid_x, kPage.min_y + 7.0f);
  EXPECT_EQ(solo.load(), 2);
  ed.click(mid_x, kPage.min_y + 7.0f);
  EXPECT_EQ(solo.load(), 0);
}

}  // namespace
}  // namespace kavo::editor
