// The MATCH page on the real parameter set, shared record and persisted fields, with the
// engine's publications played by the test: the tabs and the one capture, BEAT POCKET's
// readings, REFERENCE MATCH's loads, captures and match, and LISTEN & SET's listen, plan and
// SET IT UP.
#include "kavo/editor/pages/match/match_page.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "kavo/analysis/profile_json.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/pages/match/listen_setup.h"
#include "kavo/editor/pages/match/match_rules.h"
#include "kavo/editor/undo_history.h"
#include "kavo/presets/value_list.h"
#include "tests/kavo/analysis/wav_fixture.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor::match {
namespace {

// Left, top, right and bottom edge of the whole page. The content rectangle below lies 18 inside
// it at the left, right and bottom and 52 below its top, which leaves room for the row of tabs;
// change the two together.
constexpr StoredRect kPage{144, 86, 1032, 918};

// What the page's content rectangle is for a tab drawn alone.
constexpr StoredRect kContent{162, 138, 1014, 900};

// Sets the seconds of heard voice and leaves the other fields at their defaults. Two voices of
// equal length are therefore identical profiles, and a test changes just the fields it is about.
analysis::Profile voice(float active_s) {
  analysis::Profile p{};
  p.active_s = active_s;
  return p;
}

// The test plays the engine. It writes profiles, a request count and sidechain samples into the
// shared analysis record, then either calls the page's click and poll functions directly or draws
// the page on a canvas. Results are read from the page state `m()`, the parameters, the persisted
// fields and the undo history.
class MatchTest : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    ::unsetenv("CTKAVO_REF_WAV");
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    st->match_open = true;
    // Takes away the events queued while the editor opened, so that later checks see what the test
    // itself caused. The test that presses SET IT UP without a voice expects an empty queue and
    // depends on this.
    inst->events();
  }
  // The variable belongs to the whole process, so a path set by one test would otherwise still be
  // there for the next one.
  void TearDown() override {
    ::unsetenv("CTKAVO_REF_WAV");
    UserFolder::TearDown();
  }

  analysis::SharedAnalysis& a() { return *inst->shared->analysis; }
  MatchPageState& m() { return page(*st); }
  // The engine publishes a profile (twice by default: a capture counts from the second).
  void publish(const analysis::Profile& p, int times = 2) {
    // The profile is flattened into a list of numbers and stored one atomic at a time. The count
    // goes up last, because a changed count is what tells the page that new values are there.
    const auto v = analysis::publish_profile(p);
    for (std::size_t i = 0; i < v.size(); ++i) a().values[i].store(v[i]);
    a().analysis_count.fetch_add(static_cast<std::uint64_t>(times));
  }
  // Tests compare this count with one taken shortly before, since opening the editor or starting a
  // capture may already have raised it.
  std::uint64_t requests() { return a().analysis_requests.load(); }
  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  double plain(std::string_view id) { return param(id).plain(); }
  void set(std::string_view id, double v) { param(id).set_plain(v); }
  // For tests that call the page's functions without drawing: it puts two actions into different
  // frames. A canvas moves the counter on by itself.
  void next_frame() { ++st->frame_counter; }
  std::string match_ref_text() {
    std::string t;
    // The text is copied inside the callback, so nothing refers to the field's own string once
    // with_read has returned.
    st->field("match-ref")->with_read([&](const std::string& s) { t = s; });
    return t;
  }
  // Loads run on the test's thread: the loader's body, then the tab's poll.
  void load_now(std::optional<std::filesystem::path> typed = std::nullopt) {
    // Replaces the thread start with a direct call, so the slot is already filled when
    // open_wav_click returns and a single poll is enough to collect the result. The replacement
    // stays in the page state for the rest of the test.
    m().launch = [](std::shared_ptr<ReferenceLoadSlot> slot, std::optional<std::filesystem::path> t) {
      reference_wav_thread(std::move(slot), std::move(t));
    };
    open_wav_click(*st, std::move(typed));
    poll_loader(*st);
  }
  std::filesystem::path write_wav(const std::string& name, float seconds) {
    const auto path = std::filesystem::path(std::getenv("HOME")) / name;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before its path is handed out.
    std::ofstream(path, std::ios::binary) << analysis::testwav::sine_wav(seconds, 44100);
    return path;
  }

  // Draws the whole page by default. A test of one tab passes kContent and that tab's function
  // instead, which gives the tab the same place it has inside the page, without the row of tabs.
  ctui::Headless canvas(StoredRect area = kPage, void (*entry)(const PageCall&) = &match_page) {
    return kavo_test::page_canvas(
        st,
        [this, area, entry](ctui::Frame& frame) {
          entry(PageCall{frame, inst->setter, *st, area});
        },
        kavo_test::PageCanvas{.window = ImVec2(1240, 954), .size = {1240, 954}, .count_frames = true});
  }
  // The page's tab t and CLOSE, where the page is drawn in `kPage`.
  static void click_tab(ctui::Headless& ed, int t) {
    // Tabs lie 150 apart: tab 0 is clicked at x = 144 + 182 = 326 and tab 2 at 626, both at y =
    // 110. The extra frame afterwards draws the tab that was chosen.
    ed.click(kPage.min_x + 182.0f + 150.0f * static_cast<float>(t), kPage.min_y + 24.0f);
    ed.frames(1);
  }
  // Clicks the centre of a painted text, so the caller needs no coordinates, but the text must
  // have been painted in an earlier frame. A failed ASSERT leaves this helper and not the calling
  // test, which goes on without the click.
  void click_text(ctui::Headless& ed, std::string_view text) {
    const auto t = ed.find(text);
    ASSERT_TRUE(t) << text;
    ed.click((t->min.x + t->max.x) / 2, (t->min.y + t->max.y) / 2);
    ed.frames(1);
  }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

// ---- the page ----

TEST_F(MatchTest, ShowsItsTabsAndStopsACaptureOnlyWhenTheTabChanges) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"MATCH", "CLOSE", "LISTEN & SET", "REFERENCE MATCH", "BEAT POCKET", "LISTEN TO YOUR VOICE",
                           "SET IT UP", "press LISTEN and sing"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  // The open page asks for its next frame at once, even though no capture is running yet.
  EXPECT_EQ(ed.last_request().kind, ctui::RepaintRequest::Kind::now);

  click_tab(ed, 1);
  ed.click(kContent.min_x + 200.0f, kContent.min_y + 70.0f);  // FROM SIDECHAIN
  ed.frames(1);
  ASSERT_EQ(a().analysis_tap.load(), 2);
  // Taken while the sidechain capture runs. Clicking the tab that is already open must not raise
  // it, and changing tabs must raise it by exactly one, the request that goes with switching the
  // tap off.
  const auto before = requests();
  click_tab(ed, 1);  // the selected tab: nothing
  EXPECT_EQ(a().analysis_tap.load(), 2);
  click_tab(ed, 2);
  EXPECT_EQ(a().analysis_tap.load(), 0);
  EXPECT_EQ(requests(), before + 1);
  EXPECT_EQ(m().capture_tap, 0);
  EXPECT_EQ(m().tab, 2);

  a().analysis_tap.store(7);  // someone else's tap: CLOSE without a capture leaves it
  const auto untouched = requests();
  click_text(ed, "CLOSE");
  EXPECT_FALSE(st->match_open);
  EXPECT_EQ(a().analysis_tap.load(), 7);
  EXPECT_EQ(requests(), untouched);
}

// Closing has to undo a running capture completely: the tap goes to 0, one more request tells the
// engine, and the editor's own mirror of the tap agrees with it.
TEST_F(MatchTest, ClosingDuringACaptureSwitchesTheTapOff) {
  start_capture(*st, 1);
  const auto before = requests();
  close_match(*st);
  EXPECT_FALSE(st->match_open);
  EXPECT_EQ(a().analysis_tap.load(), 0);
  EXPECT_EQ(requests(), before + 1);
  EXPECT_EQ(st->tap_mirror, 0);
}

TEST_F(MatchTest, ACaptureTheFrameSwitchedOffIsForgotten) {
  start_capture(*st, 3);
  st->presets_open = true;  // a covering page closes MATCH and switches the tap off
  resolve_page_flags(*st);
  EXPECT_FALSE(st->match_open);
  EXPECT_EQ(a().analysis_tap.load(), 0);
  st->presets_open = false;
  st->match_open = true;
  auto ed = canvas();
  ed.frames(1);
  // The tap was switched off without the page's own stop, so the page's note of a running capture
  // has to be dropped once it is drawn again. If it stayed at 3, the page would go on waiting for
  // a capture that has ended.
  EXPECT_EQ(m().capture_tap, 0);
  EXPECT_TRUE(ed.shows("LISTEN"));
}

// ---- BEAT POCKET ----

TEST(BeatPocketReadings, LabelsLiftsAndFills) {
  // Each band lies an octave above the one before, starting at 200 Hz: band 2 is 200 x 4 = 800 and
  // band 3 is 1600, written as 1.6k.
  EXPECT_EQ(pocket_band_label(0), "200");
  EXPECT_EQ(pocket_band_label(2), "800");
  EXPECT_EQ(pocket_band_label(3), "1.6k");
  EXPECT_EQ(pocket_band_label(5), "6.4k");
  struct Case {
    float lift, max_lift;
    std::string text;
    float fill;
  };
  // The fill is the lift divided by the maximum: 2.5 / 4 = 0.625. With a maximum of 0 the results
  // fit a divisor of 0.5, so 0.25 fills half and 9 is held at 1 instead of dividing by zero.
  // Negative and not-a-number lifts count as 0 in both the text and the bar.
  for (const Case& c :
       {Case{-1.0f, 4.0f, "+0.0 dB", 0.0f}, Case{2.5f, 4.0f, "+2.5 dB", 0.625f}, Case{0.25f, 0.0f, "+0.2 dB", 0.5f},
        Case{9.0f, 0.0f, "+9.0 dB", 1.0f}, Case{std::nanf(""), 4.0f, "+0.0 dB", 0.0f}}) {
    SCOPED_TRACE(c.lift);
    EXPECT_EQ(lift_text(c.lift), c.text);
    EXPECT_FLOAT_EQ(lift_fill(c.lift, c.max_lift), c.fill);
  }
  EXPECT_FLOAT_EQ(cover_fill(9.0f), 0.5f);
  EXPECT_FLOAT_EQ(cover_fill(30.0f), 1.0f);
}

TEST_F(MatchTest, BeatPocketTellsABeatFromASilentSidechainAndSwitchesOn) {
  a().sidechain_present.store(1);
  // The sidechain is connected but holds next to nothing: 1e-4 is -80 dB below full scale. The
  // page has to tell this from a beat, so the presence flag alone is not enough.
  for (auto& s : a().sidechain_ring) s.store(1e-4f);
  a().sidechain_ring[kBeatScanSamples].store(0.5f);  // beyond what the test reads
  a().pocket_lift[0].store(2.5f);
  a().pocket_lift[1].store(-1.0f);
  auto ed = canvas(kContent, &beat_pocket_tab);
  ed.frames(2);
  EXPECT_TRUE(ed.shows("No beat on the sidechain yet"));
  EXPECT_TRUE(ed.shows("In your DAW: send the beat"));
  EXPECT_TRUE(ed.shows("switch BEAT POCKET on"));
  EXPECT_TRUE(ed.shows("+2.5 dB"));
  EXPECT_TRUE(ed.shows("+0.0 dB"));
  for (const char* label : {"200", "400", "800", "1.6k", "3.2k", "6.4k", "Amount", "Max Lift"}) {
    EXPECT_TRUE(ed.shows(label)) << label;
  }

  // The last sample inside the scanned stretch, one before the loud sample that was ignored above.
  // Its negative sign checks that the size of a sample counts and not its direction.
  a().sidechain_ring[kBeatScanSamples - 1].store(-0.5f);
  click_text(ed, "BEAT POCKET: OFF");
  ed.frames(1);
  EXPECT_EQ(plain("pk_on"), 1.0);
  EXPECT_TRUE(ed.shows("BEAT POCKET: ON"));
  EXPECT_TRUE(ed.shows("Beat on the sidechain: listening"));
  EXPECT_FALSE(ed.shows("In your DAW"));
  EXPECT_FALSE(ed.shows("switch BEAT POCKET on"));
}

// ---- REFERENCE MATCH: loads ----

TEST_F(MatchTest, TheEnvironmentPathLoadsWithoutAChooser) {
  // The name has two dots on purpose: the reference is called "take.final", so just the last
  // extension is cut off.
  const auto path = write_wav("take.final.wav", 12.0f);
  ::setenv("CTKAVO_REF_WAV", path.c_str(), 1);
  load_now();
  EXPECT_FALSE(m().ref_loading);
  EXPECT_EQ(m().status, "Reference \"take.final\" is ready (12 s of voice). Now step 2: play your vocal.");
  const auto ref = stored_reference(*st);
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->name, "take.final");
  // The field holds a JSON pair of the name and the profile object, in that order.
  EXPECT_TRUE(match_ref_text().starts_with("[\"take.final\",{"));

  ::setenv("CTKAVO_REF_WAV", "", 1);
  load_now();
  EXPECT_TRUE(m().status.starts_with("Couldn't open that file (No such file or directory")) << m().status;
  EXPECT_EQ(stored_reference(*st)->name, "take.final");  // the old one stays
}

TEST_F(MatchTest, ChooserOutcomesAndTheTypedPath) {
  struct Case {
    LoadResult result;
    std::string status;
    bool field;
  };
  // The cases run in this order on one page state. The cancelled choice comes first, while no path
  // field is open yet, and the last case builds on the message left by the one before it.
  const Case cases[] = {
      {{LoadResult::Kind::cancelled, "", "", {}}, "No file chosen.", false},
      {{LoadResult::Kind::chooser_failed, "exit status 255", "", {}},
       "The file chooser failed (exit status 255).",
       true},
      {{LoadResult::Kind::no_chooser, "", "", {}},
       "No file chooser on this desktop: type the WAV's path and press Enter.",
       true},
      {{LoadResult::Kind::error, "", "", {}},
       "No file chooser on this desktop: type the WAV's path and press Enter.",
       true},  // an empty error keeps the message
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Stands in for a loader: the page is marked as busy and the result is put straight into the
    // slot, where poll_loader picks it up.
    m().ref_loading = true;
    m().ref_slot->value = c.result;
    poll_loader(*st);
    EXPECT_FALSE(m().ref_loading);
    EXPECT_EQ(m().status, c.status);
    EXPECT_EQ(m().path_field.has_value(), c.field);
  }
  // The field that appears after a failed chooser asks for the keyboard, so the path can be typed
  // at once. A successful load from a typed path closes the field again, as the lines below check.
  EXPECT_TRUE(m().path_focus);
  load_now(write_wav("typed ref.wav", 5.0f));
  EXPECT_EQ(stored_reference(*st)->name, "typed ref");
  EXPECT_FALSE(m().path_field);
}

TEST_F(MatchTest, ALoaderThatCannotStartGivesTheButtonBack) {
  m().launch = [](std::shared_ptr<ReferenceLoadSlot>, std::optional<std::filesystem::path>) {
    // The same exception type std::thread throws when the system has no thread to give. The page
    // has to catch it and clear ref_loading, or the button would stay busy with no loader left to
    // finish.
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "thread");
  };
  open_wav_click(*st);
  EXPECT_FALSE(m().ref_loading);
  // Compares just the beginning, because the words that follow in a system_error's message come
  // from the platform.
  EXPECT_TRUE(m().status.starts_with("Couldn't open the file chooser (thread")) << m().status;
}

TEST_F(MatchTest, ARealLoaderThreadDeliversToTheSlot) {
  ::setenv("CTKAVO_REF_WAV", write_wav("v.wav", 4.0f).c_str(), 1);
  // `launch` is left as the page sets it, so this test goes through a real second thread. Drawing
  // the tab is what polls the slot here, where other tests call poll_loader themselves.
  auto ed = canvas(kContent, &reference_match_tab);
  ed.frames(1);
  ed.click(kContent.min_x + 64.0f, kContent.min_y + 70.0f);  // OPEN WAV...
  // Waits 5 ms per round and at most 2000 rounds, about ten seconds, so a loader that never
  // delivers ends in failed checks and not in a hang.
  for (int i = 0; i < 2000 && m().ref_loading; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ed.frames(1);
  }
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Reference \"v\" is ready"));
  EXPECT_TRUE(ed.shows("v \u00b7 4 s of voice"));
}

// The first four texts are valid JSON of the wrong shape, such as a list without a profile or a
// number in place of the name; the last is no JSON at all. Each has to read as no reference,
// without an exception.
TEST_F(MatchTest, AMatchRefThatIsNoPairReadsAsNone) {
  for (const char* text : {"null", "[\"a\"]", "{\"name\":1}", "[1,{}]", "garbage"}) {
    st->field("match-ref")->edit([&](std::string& t) { t = text; });
    EXPECT_FALSE(stored_reference(*st)) << text;
  }
}

// ---- REFERENCE MATCH: captures and the trigger ----

TEST_F(MatchTest, SidechainCaptureNeedsThreeSecondsAndEndsItselfAtThirty) {
  // The same click starts a capture and stops it. Stopping at 2.9 s is under the three seconds
  // needed, so nothing is stored, yet the tap still goes off.
  sidechain_click(*st);
  EXPECT_EQ(m().status, kSidechainStart);
  publish(voice(2.9f));
  sidechain_click(*st);
  EXPECT_EQ(m().status, kSidechainShort);
  EXPECT_FALSE(stored_reference(*st));
  EXPECT_EQ(a().analysis_tap.load(), 0);

  sidechain_click(*st);
  publish(voice(29.9f));
  // At 29.9 s the capture runs on; at 30.0 s the next poll ends and stores it without a click, so
  // the limit itself counts as reached.
  EXPECT_FALSE(poll_reference_capture(*st, std::nullopt));
  EXPECT_EQ(m().capture_tap, 2);
  publish(voice(30.0f));
  poll_reference_capture(*st, std::nullopt);
  EXPECT_EQ(m().capture_tap, 0);
  EXPECT_EQ(stored_reference(*st)->name, "Sidechain capture");
  EXPECT_EQ(m().status, "Reference captured from the sidechain (30 s of voice). Now step 2: play your vocal.");
}

TEST_F(MatchTest, TheSameReferenceAgainDoesNotMatchAgain) {
  auto ed = canvas(kContent, &reference_match_tab);
  // With a long enough vocal already there, a newly loaded reference is matched by itself when the
  // tab is next drawn, with no further click.
  m().your_vocal = voice(15.0f);
  ::setenv("CTKAVO_REF_WAV", write_wav("take.wav", 5.0f).c_str(), 1);
  load_now();
  ed.frames(1);
  EXPECT_EQ(m().last_matched_ref, "take");
  EXPECT_TRUE(m().status.starts_with("Matched to \"take\"."));
  const auto steps = st->history.snapshots.size();

  load_now();
  next_frame();
  ed.frames(1);
  EXPECT_TRUE(m().status.starts_with("Reference \"take\" is ready"));
  // The reference is loaded and reported as ready, but the history has not grown, so no second
  // match ran. Both files hold the same sine of the same length, which means the new name alone
  // makes "other" match below.
  EXPECT_EQ(st->history.snapshots.size(), steps);

  ::setenv("CTKAVO_REF_WAV", write_wav("other.wav", 5.0f).c_str(), 1);
  load_now();
  ed.frames(1);
  EXPECT_TRUE(m().status.starts_with("Matched to \"other\"."));
}

// ---- the match ----

TEST_F(MatchTest, IdenticalProfilesOnlySwitchTheMatchEqOn) {
  const analysis::MatchRef ref{"same", voice(20.0f)};
  run_match(*st, inst->setter, ref, ref.profile);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(plain(fmt::format("mtg_{}", k)), 0.0) << k;
  EXPECT_EQ(plain("mt_on"), 1.0);
  EXPECT_EQ(plain("mtamt"), 100.0);
  EXPECT_EQ(m().status,
            "Matched to \"same\". Tone: already very close, the Match EQ only fine-tunes it. Turn MATCH AMOUNT down "
            "for a lighter touch, or fine-tune the bands.");
  EXPECT_EQ(st->assistant_chat.back().text, m().status);
  EXPECT_EQ(st->history.labels.back(), "Reference Match: same");

  set("mtamt", 40.0);
  next_frame();
  run_match(*st, inst->setter, ref, ref.profile);
  EXPECT_EQ(plain("mtamt"), 40.0);
}

TEST_F(MatchTest, MatchLinesFollowTheirThresholds) {
  analysis::Profile own = voice(20.0f), other = voice(20.0f);
  // A band mean of exactly 1 dB names nothing; the reverb moves under 1 %; the width is off.
  m().use_width = false;
  own.range_db = 10.0f;
  other.range_db = 5.0f;  // own 5 dB less even: threshold down 4 dB
  other.tail_db = 2.5f;   // 3 dB more tail: rev + 3.6 %, but 59.5 % already holds it to 60
  set("rev", 59.5);
  set("thr", -20.0);
  run_match(*st, inst->setter, analysis::MatchRef{"r", other}, own);
  EXPECT_NEAR(plain("thr"), -24.0, 1e-4);
  EXPECT_EQ(plain("d_on"), 1.0);
  // From 59.5 % to the limit of 60 % is a move of 0.5 %, less than the 1 % that is worth making.
  // The value stays as it was and the message does not mention the reverb.
  EXPECT_NEAR(plain("rev"), 59.5, 1e-4);
  EXPECT_EQ(m().status,
            "Matched to \"r\". Tone: already very close, the Match EQ only fine-tunes it. Compression: the reference "
            "is more even, threshold down 4 dB. Turn MATCH AMOUNT down for a lighter touch, or fine-tune the bands.");
}

TEST_F(MatchTest, FlatThenUndoBringsTheMatchedBandsBack) {
  analysis::Profile own = voice(20.0f), ref = voice(20.0f);
  // Lifts the upper bands, 17 to 25 of the 26 counted from 0, by 6 dB. A bright reference against
  // a flat voice has to raise the Match EQ's high bands, of which band 11 is checked.
  for (std::size_t k = 0; k < 26; ++k) ref.bands[k] = k > 16 ? 6.0f : 0.0f;
  run_match(*st, inst->setter, analysis::MatchRef{"bright", ref}, own);
  const double matched = plain("mtg_11");
  // Without a clear boost here the last check would prove nothing, because 0 after the undo would
  // also equal 0 before it.
  ASSERT_GT(matched, 1.0);
  // Moves to a new frame, so that the match and the flattening are two steps and the undo takes
  // back the second alone.
  next_frame();
  flat_bands(*st, inst->setter);
  EXPECT_EQ(plain("mtg_11"), 0.0);
  next_frame();
  undo_redo(*st, inst->setter, st->history.snapshots.size() - 1);
  EXPECT_NEAR(plain("mtg_11"), matched, 1e-4);
}

TEST_F(MatchTest, ABandFaderDragIsOneGestureAndOneStep) {
  auto ed = canvas(kContent, &reference_match_tab);
  ed.frames(2);
  // Empties the queue, so the events read after the drag belong to the drag.
  inst->events();
  const auto steps = st->history.snapshots.size();
  // Band 1's fader spans x 550..573 and y 577..884 under the band view.
  ed.drag(ImVec2(561, 730), ImVec2(561, 650));
  ed.frames(2);
  EXPECT_GT(plain("mtg_1"), 3.0);
  EXPECT_EQ(st->history.snapshots.size(), steps + 1);
  const auto ev = inst->events();
  // At least a begin, one value and an end. The gesture has to enclose the values, so that a host
  // can record the drag as one movement.
  ASSERT_GE(ev.size(), 3u);
  EXPECT_EQ(ev.front().type, ctclap::QueuedParamEvent::Type::Begin);
  EXPECT_EQ(ev.back().type, ctclap::QueuedParamEvent::Type::End);
  for (const auto& e : ev) EXPECT_EQ(e.id, "mtg_1");
}

// ---- LISTEN & SET ----

TEST_F(MatchTest, ListenEndsAtTenSecondsAndStopKeepsThree) {
  listen_click(*st);
  EXPECT_EQ(a().analysis_tap.load(), 1);
  EXPECT_EQ(m().listen_message, kListenStart);
  // One hundredth of a second short of the limit the capture runs on; at exactly 10 s the poll
  // ends it, keeps the voice and clears the message.
  publish(voice(9.99f));
  poll_listen(*st);
  EXPECT_EQ(m().capture_tap, 1);
  publish(voice(10.0f));
  poll_listen(*st);
  EXPECT_EQ(m().capture_tap, 0);
  EXPECT_FLOAT_EQ(m().heard_voice->active_s, 10.0f);
  EXPECT_TRUE(m().listen_message.empty());

  listen_click(*st);
  // The record still holds the ten-second profile of the first round. It must not be shown as the
  // new voice, which is why the page waits for the count to move.
  EXPECT_FALSE(displayed_voice(*st));  // no fresh publication yet
  publish(voice(2.9f));
  listen_click(*st);
  EXPECT_EQ(m().listen_message, kListenShort);
  // A listen that was stopped too early does not replace the voice heard before. Exactly 3.0 s,
  // tried next, is enough and does replace it.
  EXPECT_FLOAT_EQ(m().heard_voice->active_s, 10.0f);
  listen_click(*st);
  publish(voice(3.0f));
  listen_click(*st);
  EXPECT_FLOAT_EQ(m().heard_voice->active_s, 3.0f);
}

TEST(ListenSummary, RoomIsSilentOnlyBelowMinus95) {
  // The limit itself still counts as a level: -95 is written out, and just what lies below it
  // reads as silent.
  EXPECT_EQ(room_text(-96.0f), "silent");
  EXPECT_EQ(room_text(-95.0f), "-95 dB");
  analysis::Profile p{};
  p.level_db = -18.2f;
  p.range_db = 12.0f;
  p.noise_db = -60.0f;
  p.sib_hz = 6300.0f;
  // Levels are rounded to whole decibels, so -18.2 becomes -18, while the S frequency turns from
  // 6300 Hz into 6.3 kHz.
  EXPECT_EQ(voice_summary(p), "level -18 dB \u00b7 soft-to-loud 12 dB \u00b7 room -60 dB \u00b7 S at 6.3 kHz");
}

TEST_F(MatchTest, SetItUpWithoutAVoiceDoesNothing) {
  auto ed = canvas(kContent, &listen_and_set_tab);
  ed.frames(2);
  const auto steps = st->history.snapshots.size();
  click_text(ed, "SET IT UP");
  EXPECT_EQ(st->history.snapshots.size(), steps);
  // Neither a history step nor a parameter event may come from the press. The help line says why
  // the button does nothing, so the click is not lost without a word.
  EXPECT_TRUE(inst->events().empty());
  EXPECT_EQ(st->help_line, kSetNotReadyHover);

  publish(voice(10.0f));
  m().heard_voice = voice(10.0f);
  m().heard_voice->level_db = -20.0f;
  ed.frames(1);
  EXPECT_TRUE(ed.shows("level -20 dB"));
  EXPECT_TRUE(ed.shows("SET IT UP WILL make your Verse"));
}

// ---- the plan ----

TEST_F(MatchTest, StylePresetIsPickedByTheVoice) {
  const VoiceStyle& rap = voice_styles()[0];
  analysis::Profile v = voice(10.0f);
  // 120 Hz with a sung share of 0.2 counts as a lower voice that mostly raps. Both facts decide
  // the pick and are named in the reason given to the user.
  v.pitch_hz = 120.0f;
  v.sung = 0.2f;
  auto pick = pick_style_preset(rap, v);
  ASSERT_NE(pick.preset, nullptr);
  EXPECT_EQ(pick.preset->name, "Toronto Dark Melodic");
  EXPECT_EQ(pick.reason, "your voice is in the lower range and you mostly rap");

  // A pitch of 0 means that none was measured. With the sung share unchanged, this alone moves the
  // pick from Toronto Dark Melodic to HQ Rap Lead, and the base text gives the style's description
  // in place of a reason.
  v.pitch_hz = 0.0f;
  const SetupPlan plan = plan_voice_setup(*st, snapshot_values(*st), v, 0, 0);
  ASSERT_NE(plan.base_preset, nullptr);
  EXPECT_EQ(plan.base_preset->name, "HQ Rap Lead");
  EXPECT_EQ(plan.base_text, "Started from HQ Rap Lead (RAP: upfront, punchy and clear.) ");

  // Two presets outside Signature Styles both score 0: the first stays.
  const std::array<std::string_view, 2> names{"HQ Pop Lead", "HQ Rap Lead"};
  v.pitch_hz = 200.0f;
  pick = pick_style_preset(VoiceStyle{"T", "t", names}, v);
  EXPECT_EQ(pick.preset->name, "HQ Pop Lead");
}

TEST_F(MatchTest, PlanTablesAndUnknownNames) {
  // The sizes are pinned, so adding or removing a style, preset or scene means changing these
  // numbers too. The loop below looks up each preset name, which catches a misspelt one that a
  // count would miss.
  EXPECT_EQ(voice_styles().size(), 17u);
  EXPECT_EQ(rap_presets().size(), 25u);
  EXPECT_EQ(higher_voice_presets().size(), 28u);
  EXPECT_EQ(scene_table().size(), 4u);
  for (const VoiceStyle& s : voice_styles()) {
    for (const std::string_view name : s.presets) EXPECT_NE(presets::find_factory_preset(name), nullptr) << name;
  }
  // A style whose first preset is no factory preset gets no base.
  const std::array<std::string_view, 1> missing{"No Such Preset"};
  analysis::Profile v = voice(10.0f);
  EXPECT_EQ(pick_style_preset(VoiceStyle{"T", "t", missing}, v).preset, nullptr);
  // Identifiers that are no parameters are skipped.
  std::vector<std::pair<std::string, ctclap::Param*>> list{{"in", &param("in")}, {"nope", nullptr}};
  // The second entry has no parameter behind it and no value in the list either, so it must be
  // passed over before anything is read. The first value goes in normalised and comes out in plain
  // units.
  const auto values = values_by_id(list, {static_cast<float>(param("in").normalized())});
  EXPECT_EQ(values.size(), 1u);
  EXPECT_NEAR(values.at("in"), plain("in"), 1e-4);
}

TEST_F(MatchTest, SetItUpTwiceIsOneStepAndFillsItsSceneSlot) {
  // Six empty slots are stored but four are expected back further down, one per scene, so the list
  // is fitted to the scene table when it is set up.
  st->field("scenes")->edit([](std::string& t) { t = "[null,null,null,null,null,null]"; });
  analysis::Profile v = voice(10.0f);
  v.pitch_hz = 180.0f;
  v.sung = 0.8f;
  m().heard_voice = v;
  // Keeps the current sound as the base. A second run with the same voice then arrives at the same
  // values, and the history stays as long as it was.
  m().setup_base = kKeepMySound;
  apply_listen_setup(*st, inst->setter);
  const auto steps = st->history.snapshots.size();
  EXPECT_EQ(st->history.labels.back(), "Listen & Set (Verse)");
  EXPECT_EQ(inst->shared->scene_switch.load(), 0u);  // the Scene already shows Verse
  for (const auto& e : inst->events()) EXPECT_NE(e.id, "scene");
  next_frame();
  apply_listen_setup(*st, inst->setter);
  EXPECT_EQ(st->history.snapshots.size(), steps);
  EXPECT_TRUE(m().listen_message.starts_with("and set up your Verse for your voice ("));
  EXPECT_EQ(st->assistant_chat.back().text, m().listen_message);

  const auto slots = st->read_field<presets::SceneSlots>("scenes");
  ASSERT_TRUE(slots);
  ASSERT_EQ(slots->size(), 4u);
  ASSERT_TRUE((*slots)[0]);
  // The slot stores a scene's sound and must hold neither of these two parameters. With "scene"
  // inside, recalling a slot would also set the scene selector.
  for (const auto& pv : *(*slots)[0]) {
    EXPECT_NE(pv.id, "scene");
    EXPECT_NE(pv.id, "scn_on");
  }
  EXPECT_FALSE((*slots)[1]);

  m().setup_scene = 1;
  next_frame();
  apply_listen_setup(*st, inst->setter);
  // The request carries the scene's index plus one, so that 0 can mean no switch: scene 1, the
  // Hook, is sent as 2, while the parameter itself reads 1.
  EXPECT_EQ(inst->shared->scene_switch.load(), 2u);
  EXPECT_EQ(plain("scene"), 1.0);
  EXPECT_EQ(st->history.labels.back(), "Listen & Set (Hook)");
}

TEST_F(MatchTest, PreviewIsPlannedOnlyWhenItsKeyChanges) {
  m().heard_voice = voice(10.0f);
  const auto first = setup_preview_lines(*st);
  ASSERT_GE(first.size(), 4u);
  EXPECT_EQ(first.front(), "SET IT UP WILL make your Verse: Start from a clean chain (no effects).");
  EXPECT_EQ(first.back(),
            "It goes into the Verse scene. Nothing has changed yet: press SET IT UP (UNDO takes it back).");
  // Overwrites the remembered lines with a marker. Getting the marker back proves that the plan
  // was not worked out again; choosing another scene changes the key, and the marker gives way to
  // a fresh plan.
  m().setup_preview->second = {"cached"};
  EXPECT_EQ(setup_preview_lines(*st), std::vector<std::string>{"cached"});
  m().setup_scene = 3;
  EXPECT_EQ(setup_preview_lines(*st).front(),
            "SET IT UP WILL make your Ad-Lib: Start from a clean chain (no effects).");
}

}  // namespace
}  // namespace kavo::editor::match
