// The pitch strip headless, where the user clicks: the read-out from the published values, the
// TEMPO, THROW and VOCAL BUS menus writing their parameters, and the assistant column's chat,
// prompt, chips, open button and hover card. The strip sits where the frame puts it in a
// 1240-point window.
#include "kavo/editor/pitch_strip/pitch_strip.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kavo/core/instance_registry.h"
#include "kavo/editor/assist/assist_request.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pitch_strip/pitch_strip_state.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

// Drives the strip through a headless ImGui canvas: a test sets parameters and published values on
// one plugin instance, draws frames, clicks or types at window points, then checks the painted
// text, the parameter events and the editor state. The fixture owns the instance, the opened state
// and an instance registry that is read against a fixed clock. A frame has to be drawn before text
// can be found or an opened menu clicked. The pixel positions hold only for this rectangle in the
// 1240 by 680 window.
constexpr StoredRect kStrip{144, 86, 1032, 242};
// The column's left edge A (C.x + 332) and the chat log's top (C.y + 16) for that strip.
constexpr float kA = 500.0f, kLogTop = 122.0f;
// Buttons side by side paint one run of text, so they are clicked by place: the TEMPO menu's
// OWN, ½× and 2×, the VOCAL BUS menu's BACKING and FOLLOW KEY.
const ImVec2 kOwn{422, 162}, kHalf{374, 195}, kDouble{414, 195}, kBacking{521, 162}, kFollowKey{351, 246};

// Milliseconds, held still so that an entry's age is exactly what a test subtracts: g_now - 100 is
// 100 ms old however long the test runs.
std::uint64_t g_now = 100000;
std::uint64_t fake_now() { return g_now; }

ImVec2 centre(const ctui::PaintedText& t) { return ImVec2((t.min.x + t.max.x) * 0.5f, (t.min.y + t.max.y) * 0.5f); }

class PitchStrip : public ::testing::Test {
 protected:
  // Also called by hand inside loops to open a fresh editor state. The registry pointer and the
  // clock are set again each time, since they live in the page state of the state just opened.
  void SetUp() override {
    st = inst.open();
    page_state<PitchStripState>(*st).registry = &registry;
    page_state<PitchStripState>(*st).now_ms = &fake_now;
  }

  // The strip each frame, with the frame's hand-over of the hover card, a knob below it whose
  // card the column shows, and the THROW dropdown where a test asks for it.
  ctui::Headless canvas() {
    // Both callbacks capture this, so they read st, throw_rect and card at draw time, and the
    // canvas must not outlive the fixture. The strip is drawn before the knob, so a card the knob
    // fills reaches the strip one frame later.
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          pitch_strip(PageCall{frame, inst.setter, *st, kStrip});
          ImGui::SetCursorScreenPos(ImVec2(40, 560));
          knob(inst.setter, *st, inst.param("air"), slot_colour(Slot::accent1), 80.0f);
          if (throw_rect) throw_menu_button(inst.setter, *st, *throw_rect);
          if (card) st->help_card = card;
        },
        kavo_test::PageCanvas{.window = ImVec2(1240, 680), .size = {1240, 680}, .before = [this] {
                                // Moving from an optional leaves it engaged, so the reset that
                                // follows is what lets a card vanish once nothing fills it again.
                                st->hover_card = std::move(st->help_card);
                                st->help_card.reset();
                              }});
  }

  // Reading the events also empties the queue, so a result holds only what was written since the
  // last read. Gesture begin and end events are left out, and the order of the writes is kept.
  std::vector<std::pair<std::string, double>> writes() {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& e : inst.events())
      if (e.type == ctclap::QueuedParamEvent::Type::Value) out.emplace_back(e.id, e.host_value);
    return out;
  }
  // The text must be in the last painted frame. A failed assertion here leaves only this helper,
  // so the test goes on without the click.
  void click_text(ctui::Headless& ed, std::string_view text) {
    const auto t = ed.find(text);
    ASSERT_TRUE(t) << text;
    const ImVec2 c = centre(*t);
    ed.click(c.x, c.y);
  }
  void set(std::string_view id, double plain) { inst.param(id).set_plain(plain); }
  core::Published& pub() { return inst.shared->published; }

  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
  core::InstanceRegistry registry;
  std::optional<StoredRect> throw_rect;
  std::optional<HoverCard> card;
};

TEST_F(PitchStrip, ShowsTheReadOutTheMenusAndTheColumn) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"PITCH", "C Minor", "120.0 BPM", "BUS: OFF", "--", "waiting for voice", "-50", "+50", "CONF",
                           "input", "tuned", "KAVO ASSIST \u00b7 OPEN", "Hey! Pick a style", "What should I change?",
                           "SEND", "explain this preset", "punchier"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  // A 1240-point window has no room for the last chip.
  EXPECT_FALSE(ed.shows("sound like Atlanta trap"));
}

TEST_F(PitchStrip, ReadsThePublishedPitchAndTreatsNaNAsSilence) {
  auto ed = canvas();
  pub().voiced.store(1);
  // In semitones: 61 reads as C#4, and 61.3 against the tuned 61.0 is 0.3 of a semitone, shown as
  // +30 cents.
  pub().input_pitch.store(61.3f);
  pub().tuned_pitch.store(61.0f);
  pub().pitch_confidence.store(0.75f);
  ed.frames(2);
  EXPECT_TRUE(ed.shows("C#4"));
  EXPECT_TRUE(ed.shows("input +30 cents"));

  // voiced stays 1 and tuned_pitch stays 61, so the NaNs alone have to switch the read-out to
  // waiting.
  pub().input_pitch.store(std::numeric_limits<float>::quiet_NaN());
  pub().pitch_confidence.store(std::numeric_limits<float>::quiet_NaN());
  ed.frames(1);
  EXPECT_TRUE(ed.shows("waiting for voice"));
  EXPECT_FALSE(ed.shows("nan"));
  // Two frames and one more give three points, so a silent frame adds to the trail as well.
  EXPECT_EQ(st->pitch_trail.size(), 3u);
}

// ---- TEMPO ----

TEST_F(PitchStrip, TempoOwnThenDoubleSavesTheOwnTempo) {
  auto ed = canvas();
  ed.frames(1);
  click_text(ed, "120.0 BPM");
  ed.frames(1);
  ASSERT_TRUE(ed.shows("Saved with your project"));
  ed.click(kOwn.x, kOwn.y);
  ed.frames(1);
  ed.click(kDouble.x, kDouble.y);
  EXPECT_EQ(inst.param("tmpown").plain(), 1.0);
  EXPECT_NEAR(inst.param("tmpbpm").plain(), 240.0, 1e-3);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("240.0 BPM \u00b7 OWN"));
}

// Switching to OWN takes the host's tempo only while the own tempo still reads 120; a value such
// as 121 counts as chosen and stays. A host tempo of 0 means none is known.
TEST_F(PitchStrip, TempoOwnKeepsTheTempoHeardAndHalfDoubleClamp) {
  struct Case {
    const char* name;
    double own_bpm;
    float host;
    double want;
  };
  const Case cases[] = {{"untouched 120 takes the host's 93.5", 120.0, 93.5f, 93.5},
                        {"a set 121 is kept", 121.0, 93.5f, 121.0},
                        {"no host tempo keeps 120", 120.0, 0.0f, 120.0}};
  for (const Case& c : cases) {
    // Gives each case a new editor state, so no menu is left open from the one before. inst is the
    // same object throughout, hence the explicit writes that follow.
    SetUp();
    set("tmpown", 0.0);
    set("tmpbpm", c.own_bpm);
    inst.shared->host_tempo.store(c.host);
    auto ed = canvas();
    ed.frames(1);
    click_text(ed, "BPM \u00b7 DAW");
    ed.frames(1);
    ed.click(kOwn.x, kOwn.y);
    EXPECT_NEAR(inst.param("tmpbpm").plain(), c.want, 0.051) << c.name;
    EXPECT_EQ(inst.param("tmpown").plain(), 1.0) << c.name;
  }

  struct Step {
    const char* button;
    double shown;
    double want;
  };
  // Both results hit a limit: 70 halved is 35 and is raised to 40, 140 doubled is 280 and is cut
  // to 240.
  for (const Step& s : {Step{"half", 70.0, 40.0}, Step{"double", 140.0, 240.0}}) {
    SetUp();
    set("tmpown", 1.0);
    set("tmpbpm", s.shown);
    auto ed = canvas();
    ed.frames(1);
    click_text(ed, "BPM \u00b7 OWN");
    ed.frames(1);
    const ImVec2 at = std::string_view(s.button) == "half" ? kHalf : kDouble;
    ed.click(at.x, at.y);
    EXPECT_NEAR(inst.param("tmpbpm").plain(), s.want, 1e-3) << s.button;
  }
}

TEST_F(PitchStrip, TempoMenuStaysOpenForClicksInsideAndClosesOutside) {
  auto ed = canvas();
  ed.frames(1);
  click_text(ed, "120.0 BPM");
  ed.frames(1);
  click_text(ed, "Pitch Edit and Word FX");
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Saved with your project"));
  ed.click(700, 500);
  ed.frames(1);
  EXPECT_FALSE(ed.shows("Saved with your project"));
  EXPECT_EQ(st->open_picker, 0u);
}

// ---- THROW ----

TEST_F(PitchStrip, ThrowModesWriteWithOneUndoStepAndCloseOnOffOrHold) {
  throw_rect = StoredRect{40, 300, 144, 328};
  set("thrmode", 1.0);
  auto ed = canvas();
  ed.frames(1);
  click_text(ed, "THROW: HOLD");
  ed.frames(1);
  inst.events();
  const std::size_t steps = st->history.snapshots.size();
  click_text(ed, "AUTO: ECHO");
  // The hold mode goes off before the automatic throw goes on, and both writes share the single
  // undo step checked next.
  EXPECT_EQ(writes(), (std::vector<std::pair<std::string, double>>{{"thrmode", 0.0}, {"athrow", 1.0}}));
  EXPECT_EQ(st->history.snapshots.size(), steps + 1);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("AUTO THROW ON"));

  // Phrase rows write without an undo step.
  click_text(ed, "Every 2nd");
  EXPECT_EQ(writes(), (std::vector<std::pair<std::string, double>>{{"athrowev", 1.0}}));
  EXPECT_EQ(st->history.snapshots.size(), steps + 1);

  click_text(ed, "HOLD (THROW button)");
  EXPECT_EQ(writes(), (std::vector<std::pair<std::string, double>>{{"thrmode", 1.0}, {"athrow", 0.0}}));
  ed.frames(1);
  EXPECT_FALSE(ed.shows("AUTO THROW ON"));
}

TEST_F(PitchStrip, ThrowHoverTellsTheAutoSettingsAndOpensUpwardsNearTheBottom) {
  throw_rect = StoredRect{40, 600, 144, 628};
  set("athrow", 1.0);
  set("athrowev", 1.0);
  set("athrowlv", 70.0);
  auto ed = canvas();
  ed.frames(1);
  const auto caption = ed.find("AUTO: ECHO");
  ASSERT_TRUE(caption);
  ed.move(centre(*caption).x, centre(*caption).y);
  EXPECT_EQ(st->help_line,
            "AUTO THROW is on (" + inst.param("athrowev").text(false) +
                "): CT KAVO hears where each phrase ends and throws its last word into an echo, on the beat. Level at "
                "70%. Click to change.");
  ed.click(centre(*caption).x, centre(*caption).y);
  ed.frames(1);
  const auto title = ed.find("AUTO THROW ON");
  ASSERT_TRUE(title);
  // The menu's top sits 286 above the button's top edge at 600, that is at 314, and the title is
  // centred 137 lower, at 451. Hung below the button the title would be at 628 + 137 = 765,
  // outside the 680-point window.
  EXPECT_NEAR(centre(*title).y, 600.0f - 286.0f + 137.0f, 3.0f);
}

// ---- VOCAL BUS ----

TEST_F(PitchStrip, VocalBusBackingWithoutLeadAndFollowKeyToggle) {
  auto ed = canvas();
  ed.frames(1);
  click_text(ed, "BUS: OFF");
  ed.frames(1);
  EXPECT_TRUE(ed.shows("0 ms"));
  // Taken before the clicks: neither the role nor the key toggle may add an undo step, as the last
  // check shows.
  const std::size_t steps = st->history.snapshots.size();
  inst.events();
  ed.click(kBacking.x, kBacking.y);
  EXPECT_EQ(writes(), (std::vector<std::pair<std::string, double>>{{"busrole", 2.0}}));
  ed.frames(1);
  EXPECT_TRUE(ed.shows("BUS: BACK?"));
  EXPECT_TRUE(ed.shows("no LEAD playing: set your lead's CT KAVO to LEAD"));
  // Read instead of assumed, so the check holds whichever way FOLLOW KEY starts; two clicks must
  // bring the value back.
  const double key_before = inst.param("buskey").plain();
  ed.click(kFollowKey.x, kFollowKey.y);
  EXPECT_NE(inst.param("buskey").plain(), key_before);
  ed.frames(1);
  ed.click(kFollowKey.x, kFollowKey.y);
  EXPECT_EQ(inst.param("buskey").plain(), key_before);
  EXPECT_EQ(st->history.snapshots.size(), steps);
}

TEST_F(PitchStrip, VocalBusListsLiveInstancesAndItsOwnNumber) {
  // Nine entries 100 ms old count as live; the tenth, 1500 ms old, must be left out of the count.
  for (int i = 0; i < 9; ++i) {
    const auto slot = registry.claim();
    ASSERT_TRUE(slot);
    core::StatusUpdate u;
    u.role = 1;
    u.level = 0.5f;
    registry.update(*slot, u, g_now - 100);
  }
  const auto stale = registry.claim();
  registry.update(*stale, core::StatusUpdate{}, g_now - 1500);
  pub().instance_number.store(3);
  set("busrole", 2.0);
  pub().lead_number.store(1);
  pub().step_back_db.store(18.0f);
  auto ed = canvas();
  ed.frames(1);
  click_text(ed, "BUS: BACK");
  ed.frames(1);
  EXPECT_TRUE(ed.shows("this is #3 \u00b7 0 ms"));
  EXPECT_TRUE(ed.shows("following LEAD #1"));
  EXPECT_TRUE(ed.shows("LINKED NOW (9)"));
  EXPECT_TRUE(ed.shows("#1 lead"));
  // The count covers all nine, but the rows stop before the ninth.
  EXPECT_FALSE(ed.shows("#9 lead"));
  EXPECT_TRUE(ed.shows("stepping back 18.0 dB for the lead"));
}

// ---- the assistant column ----

TEST_F(PitchStrip, SendTakesThePromptAndIgnoresBlankText) {
  auto ed = canvas();
  ed.frames(1);
  const std::size_t lines = st->assistant_chat.size();
  page_state<PitchStripState>(*st).prompt = "   ";
  click_text(ed, "SEND");
  EXPECT_EQ(page_state<PitchStripState>(*st).prompt, "");
  EXPECT_EQ(st->assistant_chat.size(), lines);

  // Enter sends the typed request and the field keeps the focus for the next one.
  ed.click(kA + 100.0f, 180.0f);
  ed.type("what does upward do?");
  ed.key(ctui::Key::enter);
  ASSERT_GT(st->assistant_chat.size(), lines);
  EXPECT_EQ(st->assistant_chat[lines].kind, kFromUser);
  EXPECT_EQ(st->assistant_chat[lines].text, "what does upward do?");
  EXPECT_EQ(page_state<PitchStripState>(*st).prompt, "");
  // No click comes before this, so the x can only arrive if the field still has the focus.
  ed.type("x");
  EXPECT_EQ(page_state<PitchStripState>(*st).prompt, "x");
  ed.frames(1);
  EXPECT_TRUE(ed.shows("\u203a what does upward do?"));
}

TEST_F(PitchStrip, ChatScrollsToTheNewRequestAndStaysInRange) {
  for (int i = 0; i < 30; ++i) st->assistant_chat.push_back({0, "an earlier reply line " + std::to_string(i)});
  auto ed = canvas();
  ed.frames(1);
  st->assistant_chat.push_back({kFromUser, "make it darker"});
  // With this many lines after it, the request has to be scrolled to the top of the log; jumping
  // to the end would push it out of sight.
  for (int i = 0; i < 12; ++i) st->assistant_chat.push_back({0, "Darker: less air, line " + std::to_string(i)});
  ed.frames(2);
  const auto asked = ed.find("\u203a make it darker");
  ASSERT_TRUE(asked);
  EXPECT_NEAR(asked->min.y, kLogTop, 6.0f);  // the glyphs start a little below the line top

  ed.wheel(kA + 50.0f, 140.0f, -100.0f);
  // A large step down is cut to the greatest offset, which then serves as the expected value for
  // another step down and for the scrollbar.
  const float largest = page_state<PitchStripState>(*st).chat_scroll;
  EXPECT_GT(largest, 0.0f);
  ed.wheel(kA + 50.0f, 140.0f, -10.0f);
  EXPECT_EQ(page_state<PitchStripState>(*st).chat_scroll, largest);
  ed.wheel(kA + 50.0f, 140.0f, 100.0f);
  EXPECT_EQ(page_state<PitchStripState>(*st).chat_scroll, 0.0f);
  // The scrollbar drags within the same range.
  ed.drag(ImVec2(1022.0f - 16.0f, kLogTop + 2.0f), ImVec2(1022.0f - 16.0f, 400.0f));
  EXPECT_EQ(page_state<PitchStripState>(*st).chat_scroll, largest);
}

TEST_F(PitchStrip, HoveredKnobsCardCoversTheColumnForOneFrameAfter) {
  auto ed = canvas();
  ed.frames(1);
  ASSERT_TRUE(ed.shows("Hey! Pick a style"));
  ed.move(80, 572);  // over the knob: its card is filled this frame
  // Needed because the strip was painted before the knob: the card reaches it only through the
  // next frame's hand-over.
  ed.frames(1);
  EXPECT_TRUE(ed.shows(inst.param("air").name()));
  EXPECT_FALSE(ed.shows("Hey! Pick a style"));
  ed.move(700, 500);  // off the knob: the card filled last frame still shows
  EXPECT_FALSE(ed.shows("Hey! Pick a style"));
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Hey! Pick a style"));
}

TEST_F(PitchStrip, ALongCardBodyShrinksToNineAndAHalfAndStaysInTheCard) {
  std::string body;
  for (int i = 0; i < 60; ++i) body += "This control does something quite detailed to the voice. ";
  card = HoverCard{"Title", "50%", body, "drag up/down"};
  auto ed = canvas();
  ed.frames(3);
  // 242 - 10 - 12 = 220, the lowest y the card's text may reach.
  const float card_bottom = kStrip.max_y - 10.0f - 12.0f;
  bool seen = false;
  for (const ctui::PaintedText& t : ed.painted()) {
    if (t.text.find("This control") == std::string::npos) continue;
    seen = true;
    EXPECT_NEAR(t.size, 9.5f, 0.01f);
    EXPECT_LE(t.max.y, card_bottom + 0.5f);
    EXPECT_GE(t.min.x, kA);
  }
  // Without this the loop would also pass when no body text was painted at all.
  EXPECT_TRUE(seen);
}

TEST_F(PitchStrip, OpenButtonShowsTheAssistantPageAndClosesTheOthers) {
  // All seven flags start true, so finding them false afterwards shows that opening the assistant
  // page cleared them.
  st->presets_open = st->history_open = st->mixer_open = st->macros_open = true;
  st->perform_open = st->match_open = st->midi_map_mode = true;
  auto ed = canvas();
  ed.frames(1);
  click_text(ed, "KAVO ASSIST \u00b7 OPEN");
  EXPECT_TRUE(st->assist_open);
  for (const bool flag : {st->presets_open, st->history_open, st->mixer_open, st->macros_open, st->perform_open,
                          st->match_open, st->midi_map_mode})
    EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace kavo::editor
