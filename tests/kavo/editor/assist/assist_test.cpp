// KAVO ASSIST carrying out requests on the real parameter set, with the instance's recording
// setter and shared record, inside a test's own user folder: the request table, the song-part
// scenes, the waiting fix, the coach, LISTEN & DIAGNOSE and the chat's limits.
#include "kavo/editor/assist/assist_request.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kavo/analysis/profile.h"
#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/assist/coach.h"
#include "kavo/editor/editor_open.h"
#include "kavo/editor/tour/tour.h"
#include "kavo/editor/hover_help.h"
#include "kavo/editor/undo_history.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace {

using namespace kavo::editor;
using kavo::presets::SceneSlots;
using Type = ctclap::QueuedParamEvent::Type;

// Runs requests against a fresh instance and state and looks at three results: the last chat
// reply, the parameter writes queued by the setter, and the undo history. Tests that loop over
// cases call SetUp again for each row, which replaces both the instance and the state, so no row
// sees the changes of the one before.
struct AssistTest : kavo_test::UserFolder {
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;

  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    // Drops what opening the editor queued, so the first call of writes() reports only what a
    // request did.
    inst->events();
  }
  // One request, as if typed on a frame of its own.
  void send(std::string_view text, const ChainBuilder& chains = default_chain_builder()) {
    // The counter goes up before the request, which keeps each request on its own frame as far as
    // the history is concerned.
    ++st->frame_counter;
    handle_assistant_request(*st, inst->setter, text, chains);
  }
  // Refers into the chat itself, so use it before the next request changes the chat. The chat must
  // not be empty.
  const std::string& reply() const { return st->assistant_chat.back().text; }
  double plain(std::string_view id) const { return inst->param(id).plain(); }
  void set_plain(std::string_view id, double v) { inst->param(id).set_plain(v); }
  std::string text(std::string_view id) const { return inst->param(id).text(); }
  // A missing field reads as "?", which makes a comparison fail instead of reading an empty
  // result.
  std::string preset_name() const { return st->read_field<std::string>("preset-name").value_or("?"); }
  // The identifiers the setter wrote, in order; fails unless each write is its own gesture.
  std::vector<std::string> writes() {
    // Taking the events empties the queue, so a second call returns only newer writes. Each value
    // must have the begin of the same parameter right before it and an end right after it; a host
    // would otherwise see loose or nested gestures.
    std::vector<std::string> ids;
    const auto events = inst->events();
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (events[i].type != Type::Value) continue;
      ids.push_back(events[i].id);
      EXPECT_TRUE(i > 0 && events[i - 1].type == Type::Begin && events[i - 1].id == events[i].id) << events[i].id;
      EXPECT_TRUE(i + 1 < events.size() && events[i + 1].type == Type::End) << events[i].id;
    }
    return ids;
  }
  // One profile published by the engine.
  void publish(const kavo::analysis::Profile& p) {
    // The values are stored first and the count goes up last with release order. A reader that
    // sees the new count with acquire order then also sees these values; raising the count first
    // could pair it with old ones.
    kavo::analysis::SharedAnalysis& a = *st->shared->analysis;
    const auto slots = kavo::analysis::publish_profile(p);
    for (std::size_t i = 0; i < slots.size(); ++i) a.values[i].store(slots[i]);
    a.analysis_count.fetch_add(1, std::memory_order_release);
  }
  // The defaults describe a take with several faults: a low level, high noise, much room tail and
  // a 20 dB range. Nine seconds of singing is enough for a listen to finish, so a test changes
  // only the figure it is about.
  static kavo::analysis::Profile heard(float level_db = -30.0f, float noise_db = -59.0f, float active_s = 9.0f) {
    kavo::analysis::Profile p = kavo::analysis::empty_profile();
    p.level_db = level_db;
    p.noise_db = noise_db;
    p.tail_db = -10.0f;
    p.range_db = 20.0f;
    p.active_s = active_s;
    p.sib_hz = 6500.0f;
    return p;
  }
  // LISTEN, two publications of the profile, and the frame's duty.
  void listen_to(const kavo::analysis::Profile& p) {
    // The request has to come first, because publications count from there, and one alone does not
    // finish the listen.
    send("listen");
    publish(p);
    publish(p);
    coach_listen_step(*st);
  }
  // Builds a reply line such as "Reverb: old -> new". The new text is read at the call, so call it
  // after the change with the old text saved beforehand.
  std::string line_for(std::string_view id, const std::string& old_text) const {
    return fmt::format("{}: {} -> {}", inst->param(id).name(), old_text, text(id));
  }
};

TEST_F(AssistTest, BlankRequestsAreDroppedAndTheTourStartsOnItsWord) {
  const std::size_t before = st->assistant_chat.size();
  send("  ");
  // Tabs and line ends count as blank too, so neither request leaves even the user's own line in
  // the chat.
  send("\t\n");
  EXPECT_EQ(st->assistant_chat.size(), before);

  // "detour the reverb" holds "tour" inside another word and still starts the tour: the match is
  // on letters, not on whole words.
  for (const char* request : {"take the tour please", "detour the reverb", "show me around"}) {
    st->assist_open = true;
    // Clears the result of the previous round, which would otherwise satisfy the checks for this
    // one.
    st->tour_position.reset();
    send(request);
    ASSERT_GE(st->assistant_chat.size(), 2u);
    EXPECT_EQ(st->assistant_chat[st->assistant_chat.size() - 2].kind, kFromUser);
    EXPECT_EQ(st->assistant_chat[st->assistant_chat.size() - 2].text, request);
    EXPECT_EQ(reply(), kTourReply);
    EXPECT_EQ(st->tour_position, 0u) << request;
    EXPECT_FALSE(st->assist_open);
  }
  EXPECT_TRUE(writes().empty());
}

TEST_F(AssistTest, HelpIsOneReplyOfTheFixedText) {
  send("help");
  // This is a length in bytes, where each bullet sign takes three in UTF-8. A change to the help
  // text has to change this number as well.
  EXPECT_EQ(reply().size(), 1211u);
  EXPECT_TRUE(reply().starts_with("Here's what I can do:\n\u2022 Change the sound: "));
  EXPECT_TRUE(reply().ends_with("Styles: \"sound like Atlanta trap\", \"thrash metal vibe\"."));
}

// Asking about a problem only stores seven changes and explains them. Nothing is written and no
// undo step appears until "fix it", which applies them as one step and empties the list, so the
// second "fix it" finds nothing.
TEST_F(AssistTest, AProblemWaitsForFixItUnderOneLabelledStep) {
  send("why is it muddy?");
  EXPECT_TRUE(reply().starts_with("Mud lives around 200-500 Hz"));
  EXPECT_TRUE(reply().ends_with(
      " Say \"fix it\" (or press FIX IT) and I'll do that. For a full check, press LISTEN and sing."));
  EXPECT_EQ(st->pending_fixes.size(), 7u);
  EXPECT_TRUE(writes().empty());
  EXPECT_TRUE(st->history.snapshots.empty());

  // Saved before the fix, since the reply shows old and new text side by side and the old one
  // can't be read afterwards.
  const std::string hpf = text("hpf"), g4 = text("g_4"), f4 = text("f_4"), q4 = text("q_4");
  send("fix it");
  EXPECT_EQ(writes(), (std::vector<std::string>{"hpf", "eq_on", "on_4", "t_4", "f_4", "q_4", "g_4"}));
  EXPECT_NEAR(plain("hpf"), 120.0, 1e-3);
  EXPECT_EQ(plain("eq_on"), 1.0);
  EXPECT_EQ(plain("on_4"), 1.0);
  EXPECT_EQ(plain("t_4"), 0.0);
  EXPECT_NEAR(plain("f_4"), 320.0, 1e-2);
  EXPECT_NEAR(plain("q_4"), 1.2, 1e-4);
  EXPECT_NEAR(plain("g_4"), -3.0, 1e-4);
  ASSERT_EQ(st->history.snapshots.size(), 1u);
  EXPECT_EQ(st->history.labels.back(), "Kavo Assist: fixed it (mud)");
  EXPECT_TRUE(reply().starts_with("Fixed it (mud).\n" + line_for("hpf", hpf) + "\n")) << reply();
  EXPECT_NE(reply().find(line_for("f_4", f4)), std::string::npos);
  EXPECT_NE(reply().find(line_for("q_4", q4)), std::string::npos);
  EXPECT_TRUE(reply().ends_with(line_for("g_4", g4))) << reply();
  EXPECT_TRUE(st->pending_fixes.empty());

  send("fix it");
  EXPECT_EQ(reply(), kNothingWaiting);
  EXPECT_TRUE(writes().empty());
}

// The scene index selects the song part: 0 is Verse, which is playing, and 1 is Hook. A request
// for the Hook goes into its stored scene, so the live parameters and the undo history stay as
// they are; the same words for the Verse change the live sound.
TEST_F(AssistTest, ClausesForAnotherSongPartGoIntoItsScene) {
  ASSERT_EQ(plain("scene"), 0.0);  // Verse
  send("on the hook, more echo");
  EXPECT_TRUE(writes().empty());
  EXPECT_TRUE(st->history.snapshots.empty());
  EXPECT_TRUE(reply().starts_with("Added more delay on the Hook scene (you're on Verse: click Hook to hear it).\n"))
      << reply();
  const auto scenes = st->read_field<SceneSlots>("scenes");
  ASSERT_TRUE(scenes && scenes->size() == 4 && (*scenes)[1]);
  const auto stored = [&](std::string_view id) {
    for (const auto& v : *(*scenes)[1]) {
      // Scenes keep normalised values, so the parameter's own range is needed to compare in plain
      // units.
      if (v.id == id) return plain_at_normalized(inst->param(id), v.value);
    }
    // NaN makes EXPECT_NEAR fail, so an identifier missing from the scene can't pass as a match.
    return std::nan("");
  };
  EXPECT_NEAR(stored("dly"), 12.0, 1e-3);
  EXPECT_NEAR(stored("dlyfb"), 35.0, 1e-3);
  // The scene started as the sound playing now.
  EXPECT_NEAR(stored("rev"), plain("rev"), 1e-3);
  // Storing into one scene must not create others; these slots stay empty.
  EXPECT_FALSE((*scenes)[0] || (*scenes)[2]);

  // The song part playing now changes the live sound.
  const double dly = plain("dly");
  send("more echo on the verse");
  EXPECT_GT(plain("dly"), dly);
  EXPECT_EQ(st->history.snapshots.size(), 1u);
}

TEST_F(AssistTest, AScenesCellThatCannotBeLockedIsLeftAlone) {
  kavo::FieldCell* cell = st->field("scenes");
  const std::string before = cell->read();
  // The throw inside the edit is the way to poison the cell, and the edit does not let it escape
  // to the test. A later request then finds a cell it may not write and must leave its text as it
  // is.
  cell->edit([](std::string&) { throw 1; });
  ASSERT_TRUE(cell->poisoned());
  send("more echo on the hook");
  EXPECT_EQ(cell->read(), before);
  // Nothing was stored, so the reply takes its wording for a request without effect and no change
  // is recorded.
  EXPECT_EQ(reply(),
            "Added more delay on the Hook scene (you're on Verse: click Hook to hear it) (it was already set that "
            "way).");
  EXPECT_TRUE(st->last_changes.empty());
}

// The switch of a section is written before the value inside it, as in rev_on and then rev. Had
// only the value been written, the section could stay off and the change would not be heard.
TEST_F(AssistTest, SwitchesAndValuesSwitchTheirSectionFirst) {
  struct Case {
    const char* request;
    std::vector<std::string> writes;
    const char* reply_start;
  };
  const Case cases[] = {
      {"reverb to 25%", {"rev_on", "rev"}, "Set Reverb.\n"},
      {"raise the air", {"e_on", "air"}, "Set Air.\n"},
      {"turn on the restore", {"rnoise", "rroom"}, "Switched "},
      {"turn on the noise remover", {"rnoise", "rnamt"}, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    const double air = plain("air");
    const std::string rev = text("rev");
    send(c.request);
    EXPECT_EQ(writes(), c.writes) << c.request;
    EXPECT_TRUE(reply().starts_with(c.reply_start)) << c.request << ": " << reply();
    for (const std::string& id : c.writes) {
      // Picks the switches out of the written identifiers by name. Amounts such as rnamt are not
      // checked for a value.
      if (id.ends_with("on") || id == "rnoise" || id == "rroom") { EXPECT_EQ(plain(id), 1.0) << id; }
    }
    // Builds a string on one side, because comparing two char pointers would compare addresses and
    // not the text.
    if (c.request == std::string("reverb to 25%")) {
      EXPECT_NEAR(plain("rev"), 25.0, 1e-4);
      EXPECT_NE(reply().find(fmt::format("Reverb: {} -> {}", rev, text("rev"))), std::string::npos) << reply();
    }
    if (c.request == std::string("raise the air")) {
      // 12 % of the 24 dB span, on Air's 0.1 dB steps.
      EXPECT_NEAR(plain("air") - air, 2.9, 1e-4);
    }
  }
}

// Only a request that changes something marks the preset name and replaces the list of last
// changes. The star is added once: after the second change the name is still "My Take*".
TEST_F(AssistTest, NothingChangedLeavesTheLastChangesAndTheNameAlone) {
  st->edit_field<std::string>("preset-name", [](std::string& s) { s = "My Take"; });
  send("what changed");
  EXPECT_EQ(reply(), "I haven't changed anything yet.");

  // Turns the switch on without going through the assistant, so the request meets a setting
  // already in place.
  set_plain("rev_on", 1.0);
  send("turn on the reverb");
  EXPECT_EQ(reply(), "Switched Reverb On on (it was already set that way).");
  EXPECT_TRUE(st->last_changes.empty());
  EXPECT_EQ(preset_name(), "My Take");

  send("reverb to 25%");
  EXPECT_EQ(preset_name(), "My Take*");
  send("threshold -22");
  EXPECT_EQ(preset_name(), "My Take*");
  ASSERT_FALSE(st->last_changes.empty());
  // Copied before asking, so the reply is compared with the list as it stood before the question.
  const std::vector<std::string> last = st->last_changes;
  send("what changed");
  EXPECT_EQ(reply(), fmt::format("My last changes:\n{}", fmt::join(last, "\n")));
}

TEST_F(AssistTest, ExplainTermFindsTheBestNamedControl) {
  send("what does upward do");
  const ctclap::Param* upward = nullptr;
  // Finds the control by its shown name, as the request does, and the expected reply then takes
  // its text from the same source as the hover help. The test therefore holds when the help
  // wording changes.
  for (const auto& [id, p] : st->param_list) {
    if (p != nullptr && p->name() == "MB Upward") upward = p;
  }
  ASSERT_NE(upward, nullptr);
  EXPECT_EQ(reply(), fmt::format("MB Upward: {}", *hover_help_text(*st, "MB Upward")));

  send("what does zzz do");
  EXPECT_EQ(reply(),
            "I couldn't find a control called \"zzz\". Hover any knob or button and its explanation shows up in the "
            "small Kavo Assist box.");
  EXPECT_TRUE(writes().empty());
}

TEST_F(AssistTest, UndoAndRedoSayWhenNothingMoved) {
  send("undo");
  EXPECT_EQ(reply(), kNothingToUndo);
  send("redo");
  EXPECT_EQ(reply(), kNothingToRedo);
  EXPECT_TRUE(writes().empty());

  // Undo has to give back the exact earlier value, hence the plain comparison. Redo is compared
  // with the requested 25 and allows for rounding.
  const double rev = plain("rev");
  send("reverb to 25%");
  writes();
  send("undo");
  EXPECT_EQ(reply(), kUndone);
  EXPECT_EQ(plain("rev"), rev);
  send("redo");
  EXPECT_EQ(reply(), kRedone);
  EXPECT_NEAR(plain("rev"), 25.0, 1e-4);
}

TEST_F(AssistTest, SkippedRecordsChangeNothing) {
  const double rev = plain("rev");
  // Planted by hand: an unknown key, a NaN to set and an infinite amount to add. Each must be
  // skipped before it reaches a parameter, or the reverb could end up at a value that is not a
  // number.
  st->pending_fixes = {{"no_such_key", kavo::assistant::ChangeMode::Set, 1.0f},
                       {"rev", kavo::assistant::ChangeMode::Set, std::nanf("")},
                       {"rev", kavo::assistant::ChangeMode::Add, INFINITY}};
  st->pending_fix_reply = "fixed it (test)";
  send("fix it");
  EXPECT_TRUE(writes().empty());
  EXPECT_EQ(plain("rev"), rev);
  // With all three skipped nothing has changed, so the reply gets the remark for that case. The
  // stored text starts in lower case and is capitalised for the chat.
  EXPECT_EQ(reply(), "Fixed it (test) (it was already set that way).");
}

// Steps count from 0 inside and from 1 in the chat. "back" stays at the first step, "fix it"
// applies a step without moving on, and "next" after step 7 ends the coaching.
TEST_F(AssistTest, TheCoachWalksEightSteps) {
  send("next");
  EXPECT_EQ(reply(), kNotCoaching);

  send("coach me");
  EXPECT_EQ(st->coach_step, 0u);
  EXPECT_TRUE(st->assist_open);
  EXPECT_EQ(reply(), coach_step_prompt(0));
  EXPECT_TRUE(reply().starts_with("COACH \u00b7 step 1 of 8: Your voice and your level\nSing a normal verse"));
  EXPECT_TRUE(reply().ends_with("\n(NEXT moves on \u00b7 STOP COACHING ends it)"));
  send("back");
  EXPECT_EQ(st->coach_step, 0u);
  EXPECT_EQ(reply(), coach_step_prompt(0));
  // The first step only listens and has no settings, so "fix it" answers without writing.
  send("fix it");
  EXPECT_EQ(reply(), "Done.");
  EXPECT_TRUE(writes().empty());

  send("next");
  send("next");
  EXPECT_EQ(st->coach_step, 2u);
  EXPECT_TRUE(
      reply().ends_with("Say \"fix it\" or press DO IT FOR ME \u00b7 NEXT moves on \u00b7 STOP COACHING ends it."));
  send("fix it");
  // Seven writes, the number of settings the table test expects for step 2.
  EXPECT_EQ(writes(), (std::vector<std::string>{"d_on", "ckind", "thr", "ratio", "atk", "rel", "mkup"}));
  EXPECT_EQ(plain("ckind"), 2.0);
  EXPECT_NEAR(plain("thr"), -22.0, 1e-4);
  EXPECT_NEAR(plain("ratio"), 3.5, 1e-4);
  EXPECT_EQ(st->history.labels.back(), "Coach: Compression");
  EXPECT_TRUE(reply().starts_with("Did the \"Compression\" step.\n")) << reply();
  EXPECT_EQ(st->coach_step, 2u);

  // Five moves lead from step 2 to step 7, the last one; one more clears the step.
  for (int i = 0; i < 5; ++i) send("next");
  EXPECT_EQ(st->coach_step, 7u);
  send("next");
  EXPECT_FALSE(st->coach_step);
  EXPECT_EQ(reply(), kCoachFinished);

  send("coach me");
  send("stop coaching");
  EXPECT_FALSE(st->coach_step);
  EXPECT_EQ(reply(), kCoachStopped);
}

TEST_F(AssistTest, CoachStepsTable) {
  EXPECT_EQ(COACH_STEPS[0].settings.size(), 0u);
  EXPECT_TRUE(COACH_STEPS[0].listens);
  // Both arrays are indexed by step, so a step added or moved in the coach table has to be added
  // or moved here at the same place.
  const std::size_t counts[] = {0, 4, 7, 4, 4, 9, 4, 2};
  const std::uint8_t sections[] = {0, 0, 2, 3, 5, 10, 8, 255};
  for (std::size_t i = 0; i < kCoachStepCount; ++i) {
    EXPECT_EQ(COACH_STEPS[i].settings.size(), counts[i]) << i;
    EXPECT_EQ(COACH_STEPS[i].section, sections[i]) << i;
    EXPECT_EQ(COACH_STEPS[i].listens, i == 0) << i;
  }
  EXPECT_EQ(COACH_STEPS[5].title, "Space: delay and reverb");
  EXPECT_EQ(COACH_STEPS[5].settings[2].key, "dlydiv");
  EXPECT_EQ(COACH_STEPS[5].settings[2].value, 14.0f);
  EXPECT_EQ(COACH_STEPS[7].settings[1].value, -1.0f);
}

// Finishing takes two publications after the request and at least about eight seconds of singing
// in the newest one. The tap is on while listening, and the request count rises once at the start
// and once at the end, which makes two in all.
TEST_F(AssistTest, ListenWaitsForTwoPublicationsAndEightSeconds) {
  kavo::analysis::SharedAnalysis& a = *st->shared->analysis;
  // Taken before the request, as the instance may already have counted some.
  const std::uint64_t requests = a.analysis_requests.load();
  send("listen");
  EXPECT_EQ(a.analysis_tap.load(), 1);
  EXPECT_EQ(a.analysis_requests.load(), requests + 1);
  EXPECT_NE(reply().find("about 8 seconds"), std::string::npos);
  const std::size_t chat = st->assistant_chat.size();

  publish(heard(-30.0f, -59.0f, 9.0f));
  coach_listen_step(*st);
  EXPECT_EQ(st->assistant_chat.size(), chat);  // one publication is not enough
  // Now the second publication is there but holds only five seconds, so this shows the length rule
  // apart from the count rule.
  publish(heard(-30.0f, -59.0f, 5.0f));
  coach_listen_step(*st);
  EXPECT_EQ(st->assistant_chat.size(), chat);  // five seconds of singing are not enough
  EXPECT_TRUE(st->coach_listening);

  // The loudness line of the report comes from this published value and not from the profile, so
  // it must be set before the listen finishes.
  st->shared->published.display.lufs_integrated.store(-14.0f);
  publish(heard(-30.0f, -59.0f, 9.0f));
  coach_listen_step(*st);
  ASSERT_EQ(st->assistant_chat.size(), chat + 1);
  EXPECT_EQ(a.analysis_tap.load(), 0);
  EXPECT_FALSE(st->coach_listening);
  EXPECT_FALSE(st->listen_pending);
  EXPECT_EQ(a.analysis_requests.load(), requests + 2);
  const std::string& log = reply();
  EXPECT_TRUE(
      log.starts_with("Here's what I heard (9 s of singing):\n"
                      "Your level while singing: -30 dBFS average (low).\n"
                      "Background noise between lines is high (-59 dBFS): try the Noise Remover (say \"why is "
                      "it noisy\").\n"
                      "Your recording has a lot of room sound after each line: the Room Remover can shorten "
                      "it.\n"
                      "Big jumps between loud and soft moments (20 dB): compression and the leveler will even "
                      "it out.\n"))
      << log;
  // Raising the input by 12 dB would bring the average of -30 dBFS to -18.
  EXPECT_NE(log.find("Loudness out of CT KAVO: -14.0 LUFS integrated (in the range of released music).\n"
                     "What I'd set for your voice:\nInput up 12 dB"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with("\nSay \"fix it\" or press FIX IT to apply all of it (UNDO takes it back)."));
  EXPECT_EQ(st->pending_fix_reply, kListenFixReply);
  EXPECT_FALSE(st->pending_fixes.empty());
  ASSERT_TRUE(st->last_listen_result);
  EXPECT_EQ(st->last_listen_result->level_db, -30.0f);
}

TEST_F(AssistTest, ListenLevelWordsAndTheNoiseLine) {
  struct Case {
    float level, noise;
    const char* level_line;
    bool noise_line;
  };
  // The rows sit on both sides of the limits: -12 is still good and -11 is hot, while noise at -60
  // goes unmentioned and at -59 is reported.
  const Case cases[] = {
      {-12.0f, -60.0f, "Your level while singing: -12 dBFS average (good).", false},
      {-11.0f, -70.0f, "Your level while singing: -11 dBFS average (hot).", false},
      {-27.0f, -59.0f, "Your level while singing: -27 dBFS average (low).", true},
  };
  for (const Case& c : cases) {
    SetUp();
    listen_to(heard(c.level, c.noise));
    EXPECT_NE(reply().find(std::string(c.level_line) + "\n"), std::string::npos) << reply();
    // Checks both directions, so a noise line that appears when it should not fails as well.
    EXPECT_EQ(reply().find("Background noise") != std::string::npos, c.noise_line) << c.level;
  }
}

// The input change is relative, so applying it twice would raise the gain twice. A second listen
// fix directly after the first takes the place of the first, which leaves one step, the same input
// value, and an undo that goes back to the start.
TEST_F(AssistTest, RepeatedListenFixesReplaceEachOther) {
  const double in = plain("in");
  listen_to(heard());
  send("fix it");
  ASSERT_EQ(st->history.snapshots.size(), 1u);
  EXPECT_EQ(st->history.labels.back(), "Kavo Assist: applied the fixes from listening");
  const double fixed_in = plain("in");
  EXPECT_NE(fixed_in, in);

  // Again, with nothing in between: the first fix is replaced, not stacked on.
  listen_to(heard());
  send("fix it");
  EXPECT_EQ(st->history.snapshots.size(), 1u);
  EXPECT_EQ(plain("in"), fixed_in);
  send("undo");
  EXPECT_EQ(plain("in"), in);
}

// An edit in between ends that rule, because replacing the first fix would lose the edit. The
// history then holds three steps, fix, reverb and fix, and the input goes up a second time.
TEST_F(AssistTest, AnEditBetweenListenFixesGivesTheSecondItsOwnStep) {
  listen_to(heard());
  send("fix it");
  const double fixed_in = plain("in");
  send("reverb to 25%");
  ASSERT_EQ(st->history.snapshots.size(), 2u);
  listen_to(heard());
  send("fix it");
  EXPECT_EQ(st->history.snapshots.size(), 3u);
  EXPECT_GT(plain("in"), fixed_in);  // the relative input move applies on top
}

TEST_F(AssistTest, TheChatKeepsItsNewestEntries) {
  // Each request adds its own line and a reply, about 400 entries in all, which is more than the
  // chat keeps.
  for (int i = 0; i < 200; ++i) send("what changed");
  EXPECT_EQ(st->assistant_chat.size(), kChatKeep);

  // Static so that the second lambda can count without a capture. It is reset on its own line
  // because a static keeps its value if the test runs again in the same process.
  static int applied = 0;
  applied = 0;
  const ChainBuilder fake{
      [](std::string_view lowered) -> std::optional<WordsChain> {
        // The request begins with a capital B, so this match also shows that the text arrives in
        // lower case.
        if (!lowered.starts_with("build")) return std::nullopt;
        WordsChain w;
        // Two tabs give the "2 section copies" of the reply. The notes are joined by a middle dot
        // there and also become the last changes.
        w.chain.tabs = {{1, 0}, {2, 0}};
        w.notes = {"order: Comp First", "NY Parallel Compression"};
        return w;
      },
      [](EditorState&, ctclap::ParamSetter&, const kavo::presets::ChainPreset&) { ++applied; },
  };
  send("Build me a trap chain", fake);
  EXPECT_EQ(applied, 1);
  // After a chain is built the chat is cut to a limit of its own.
  EXPECT_EQ(st->assistant_chat.size(), kChatKeepAfterChain);
  EXPECT_EQ(reply(),
            "Built your chain: order: Comp First \u00b7 NY Parallel Compression. 2 section copies added. Every copy is "
            "its own tab, so tweak anything. Say \"undo\" to go back, or save it in CHAIN PRESETS (the three-line "
            "button by the tabs).");
  EXPECT_EQ(st->last_changes, (std::vector<std::string>{"order: Comp First", "NY Parallel Compression"}));
}

TEST_F(AssistTest, SmallHelpers) {
  EXPECT_EQ(remove_all("on the hook on the", "on the"), " hook ");
  // One pass from left to right: the first two letters go, and the one left over is too short to
  // match.
  EXPECT_EQ(remove_all("aaa", "aa"), "a");
  EXPECT_EQ(scene_only_clause("on the hook"), std::pair(true, kavo::assistant::SongPart::Hook));
  // Here the clause asks for a change as well, so it is not just the name of a song part.
  EXPECT_FALSE(scene_only_clause("more echo on the hook please").first);
  EXPECT_FALSE(scene_only_clause("more echo").first);
  EXPECT_FALSE(is_not_stop_word("knob"));
  EXPECT_TRUE(is_not_stop_word("upward"));
  // This span is the basis of the "raise the air" case: 12 % of 24 is 2.88, which becomes 2.9 in
  // steps of 0.1.
  EXPECT_NEAR(param_span(inst->param("air")), 24.0, 1e-4);
}

TEST_F(AssistTest, TheEditorFrameFinishesAListen) {
  // Must be saved before the editor is opened again, so that the new state starts without the
  // tour.
  save_tour_at_start(false);
  st = inst->open();
  send("listen");
  ctui::Headless ed(editor_callbacks(st, inst->setter));
  ed.frames(2);
  EXPECT_TRUE(st->coach_listening);
  EXPECT_EQ(st->shared->analysis->analysis_tap.load(), 1);  // the frame leaves the coach's tap on
  // Both publications arrive between two frames. No test code calls the listen step here, so the
  // single frame that follows has to do it.
  publish(heard());
  publish(heard());
  ed.frames(1);
  EXPECT_FALSE(st->coach_listening);
  EXPECT_TRUE(reply().starts_with("Here's what I heard (9 s of singing):\n"));
}

}  // namespace
