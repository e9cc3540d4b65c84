// The editor frame and its top bar, headless on the real parameter set: clicks at the places a
// user clicks, the setter's event queue, and the entry table swapped for recording stand-ins.
#include "kavo/editor/frame.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "kavo/editor/editor_open.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/frame_rules.h"
#include "kavo/editor/theme.h"
#include "kavo/editor/top_bar.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

// What the stand-ins saw.
struct Seen {
  int history_steps = 0;
  std::vector<std::size_t> undo_targets;
  UndoPosition position;
  std::vector<std::string> opened;
  int dismissed = 0;
  bool tour_at_start = false;
  // The section page's view of the state while it is drawn.
  std::string prefix;
  // Kept as a bare address to tell which parameter set the page was drawn on; the tests compare it
  // and never read through it.
  const params::VocalParams* params = nullptr;
  std::optional<std::uint8_t> marker;
  bool has_copy = false;
  std::uint64_t page_scope = 99;
  std::uint64_t after_scope = 99;
  std::uint64_t bar_scope = 99;
  bool throw_in_section = false;
};
Seen seen;

// Starts from the default table and swaps single entries, so whatever is not replaced here still
// runs the editor's own code.
FrameEntries recording_entries() {
  FrameEntries e = default_frame_entries();
  e.record_history_step = [](EditorState&) { ++seen.history_steps; };
  // Records the target and moves nothing: parameters and history stay as they were, and a test
  // sees just where the bar wanted to go.
  e.undo_redo = [](EditorState&, ctclap::ParamSetter&, std::size_t to) { seen.undo_targets.push_back(to); };
  e.undo_position = [](const EditorState&) { return seen.position; };
  e.open_url = [](const std::string& a) { seen.opened.push_back(a); };
  e.dismiss_update = [] { ++seen.dismissed; };
  e.load_tour_at_start = [] { return seen.tour_at_start; };
  // Reads the state during the call, because the frame puts the main set back once the page is
  // drawn and a look afterwards would find the copy's traces gone.
  e.section_area = [](const PageCall& c) {
    seen.prefix = c.st.copy_prefix;
    seen.params = c.st.params.get();
    seen.marker = c.st.copy_slot;
    seen.has_copy = c.st.has_copy;
    seen.page_scope = c.st.help_registry.scope;
    // Thrown after the recording and before the stub draws, so the values in `seen` are filled in
    // even for a page that fails.
    if (seen.throw_in_section) throw std::runtime_error("section page failed");
    page_stub(c, "SECTION");
  };
  // This entry and the next serve as probes of the help scope: one for the bar, one for what is
  // drawn after the page.
  e.tracking_banner = [](const PageCall& c) { seen.bar_scope = c.st.help_registry.scope; };
  e.midi_learn_cancel_bar = [](const PageCall& c) { seen.after_scope = c.st.help_registry.scope; };
  return e;
}

class Frame : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    seen = Seen{};
    // The theme index lives outside the fixture, so it is reset here and again in TearDown to keep
    // one test's theme from reaching the next.
    current_theme_index = 0;
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    entries = recording_entries();
    // The state keeps only the address, which is why the table is a member of the fixture: a local
    // one would be gone by the time a frame is drawn.
    st->frame_entries = &entries;
  }
  void TearDown() override {
    current_theme_index = 0;
    UserFolder::TearDown();
  }
  // Each call makes another headless window over the same state and setter, so a test can start
  // drawing anew without losing what it wrote to the state.
  ctui::Headless editor() { return ctui::Headless(editor_callbacks(st, inst->setter)); }

  struct Event {
    ctclap::QueuedParamEvent::Type type;
    double value;
  };
  // Empties the whole queue and returns the events of one parameter in order; those of other
  // parameters are dropped. Two ids therefore cannot be asked for in turn, and a call with its
  // result ignored serves to clear the queue.
  std::vector<Event> events_of(std::string_view id) {
    const long index = inst->table.index_of(id);
    std::vector<Event> out;
    ctclap::QueuedParamEvent e;
    while (inst->queue.pop(e)) {
      if (static_cast<long>(e.index) == index) out.push_back({e.type, e.host_value});
    }
    return out;
  }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  FrameEntries entries;
};

// The window's places (1240 x 954).
const ImVec2 kBypass{1172, 44};
const ImVec2 kRedo{1090, 44};
const ImVec2 kUndo{1020, 44};
const ImVec2 kGear{959, 44};
const ImVec2 kMidiMap{893, 44};
// Each place is the middle of its control as NarrowBarHasNoMidiMap pins them: the name area from
// 410 to 630 gives 520, the gear from 938 to 980 gives 959, and the rows from 25 to 63 give 44. A
// changed layout needs new places here.
const ImVec2 kName{520, 44};

TEST_F(Frame, DefaultWindowShowsTheFrameAroundStubs) {
  // Without an entry table the frame must still draw itself completely, so this test undoes what
  // SetUp assigned.
  st->frame_entries = nullptr;
  auto ed = editor();
  ed.frames(2);
  for (const char* text : {"CT KAVO", "CORVANE TIDE \u00B7 VOCAL CHAIN", "MIDI MAP", "UNDO", "REDO", "BYPASS", "INPUT",
                           "OUTPUT", "PITCH", "Verse", "CLEANUP", "TUNE", "\u25C0", "\u25B6"}) {
    EXPECT_TRUE(ed.shows(text)) << text;
  }
  const auto line = ed.find("CT KAVO v0.57.0 \u00B7 Corvane Tide Kavo \u00B7 chain:");
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->min.x, 14.0f, 1.0f);
  // The status line is centred 16 points above the bottom edge, at y 938, below the panels that
  // end at 920.
  EXPECT_NEAR((line->min.y + line->max.y) * 0.5f, 954.0f - 16.0f, 3.0f);
  EXPECT_NEAR(line->size, 11.5f, 0.01f);
  // The rectangles follow from a 14 point margin in a 1240 wide window: 1240 - 14 = 1226. The
  // panels start 12 points under the bar, at 74 + 12 = 86.
  EXPECT_EQ(st->rects.top_bar, (StoredRect{14, 14, 1226, 74}));
  EXPECT_EQ(st->rects.input_panel, (StoredRect{14, 86, 132, 920}));
  EXPECT_EQ(st->rects.output_panel, (StoredRect{1044, 86, 1226, 920}));
  EXPECT_EQ(inst->shared->editor_open.load(), 1);
}

TEST_F(Frame, BypassIsOneGestureAfterOneUndoStep) {
  auto ed = editor();
  ed.frames(1);
  // Drops whatever the first frame queued, so the three events counted below come from the click
  // alone.
  events_of("byp");
  ed.click(kBypass.x, kBypass.y);
  const auto ev = events_of("byp");
  ASSERT_EQ(ev.size(), 3u);
  // The value has to lie between Begin and End for the host to take it as one gesture, so the
  // order is checked as well as the count.
  EXPECT_EQ(ev[0].type, ctclap::QueuedParamEvent::Type::Begin);
  EXPECT_EQ(ev[1].type, ctclap::QueuedParamEvent::Type::Value);
  EXPECT_EQ(ev[1].value, 1.0);
  EXPECT_EQ(ev[2].type, ctclap::QueuedParamEvent::Type::End);
  EXPECT_EQ(seen.history_steps, 1);
  ed.click(kBypass.x, kBypass.y);
  const auto off = events_of("byp");
  ASSERT_EQ(off.size(), 3u);
  // The second click starts from bypass on and so sends 0.0, with an undo step of its own.
  EXPECT_EQ(off[1].value, 0.0);
  EXPECT_EQ(seen.history_steps, 2);
}

TEST_F(Frame, UndoAndRedoMoveOnlyWhereThereIsAStep) {
  struct Case {
    const char* what;
    UndoPosition position;
    ImVec2 at;
    // An empty list means that undo_redo must not be called at all, not that it is called without
    // effect.
    std::vector<std::size_t> targets;
  };
  // With five steps and no cursor the sound is the present, so UNDO goes to the newest step, index
  // 4, and REDO has nowhere to go. From cursor 3 the neighbours are 2 and 4; at cursor 0 nothing
  // older is left.
  const Case cases[] = {
      {"UNDO, empty history", {std::nullopt, 0}, kUndo, {}},
      {"UNDO at cursor 0", {0, 5}, kUndo, {}},
      {"REDO without a cursor", {std::nullopt, 5}, kRedo, {}},
      {"UNDO from the present", {std::nullopt, 5}, kUndo, {4}},
      {"UNDO while browsing", {3, 5}, kUndo, {2}},
      {"REDO while browsing", {3, 5}, kRedo, {4}},
  };
  auto ed = editor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seen.position = c.position;
    seen.undo_targets.clear();
    ed.click(c.at.x, c.at.y);
    EXPECT_EQ(seen.undo_targets, c.targets);
  }
}

TEST_F(Frame, GearAndNameAreaTakeTurnsForTheMiddle) {
  auto ed = editor();
  ed.frames(1);
  ed.click(kName.x, kName.y);
  EXPECT_TRUE(st->presets_open);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("PRESETS"));
  ed.click(kGear.x, kGear.y);
  EXPECT_TRUE(st->settings_open);
  EXPECT_FALSE(st->presets_open);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("TUNER LATENCY"));
  EXPECT_EQ(st->help_line, "Settings: color themes");
  EXPECT_TRUE(ed.shows("Settings: color themes"));
  ed.click(kName.x, kName.y);
  EXPECT_TRUE(st->presets_open);
  EXPECT_FALSE(st->settings_open);
  // The first of these clicks swaps the presets for the settings, the second closes the settings;
  // the presets must not come back in their place.
  ed.click(kGear.x, kGear.y);
  ed.click(kGear.x, kGear.y);
  EXPECT_FALSE(st->settings_open);
  EXPECT_FALSE(st->presets_open);
}

TEST_F(Frame, MidiMapOffCancelsAWaitingLearn) {
  auto ed = editor();
  ed.click(kMidiMap.x, kMidiMap.y);
  EXPECT_TRUE(st->midi_map_mode);
  EXPECT_TRUE(ed.shows("MIDI MAP is on"));
  // Puts a learn in waiting by hand; -1 is the value for no target. Left at 17, the learn would go
  // on waiting after the mode that shows it is off.
  inst->shared->midi.learn_target = 17;
  st->midi_map_seen_events = 3;
  ed.click(kMidiMap.x, kMidiMap.y);
  EXPECT_FALSE(st->midi_map_mode);
  EXPECT_EQ(inst->shared->midi.learn_target.load(), -1);
  EXPECT_FALSE(st->midi_map_seen_events);
}

TEST_F(Frame, NarrowBarHasNoMidiMap) {
  const TopBarLayout wide = top_bar_layout({14, 14, 1226, 74});
  EXPECT_EQ(wide.bypass, (StoredRect{1130, 25, 1214, 63}));
  EXPECT_EQ(wide.gear, (StoredRect{938, 25, 980, 63}));
  EXPECT_EQ(wide.name_area, (StoredRect{410, 25, 630, 63}));
  // The same formula at full width: the bar is 1212 wide, and 1212 / 2 - 532 = 74.
  EXPECT_EQ(wide.midi_map.width(), 74.0f);
  // Span = width / 2 - 532: exactly 40 points at a bar 1144 wide.
  const TopBarLayout narrow = top_bar_layout({0, 0, 1144, 60});
  EXPECT_EQ(narrow.midi_map.width(), 40.0f);
  // The limit itself is too narrow: a span of exactly 40 is refused, so the control needs more
  // than that.
  EXPECT_FALSE(midi_map_fits(narrow.midi_map.min_x, narrow.midi_map.max_x));

  auto ed = editor();
  ed.resize({1172, 954});  // bar 1144 wide
  ed.frames(1);
  EXPECT_FALSE(ed.shows("MIDI MAP"));
  EXPECT_TRUE(ed.shows("BYPASS"));
}

TEST_F(Frame, PresetNameStillWhenItFitsAndScrollingWhenItDoesNot) {
  // A field takes JSON text, hence the inner quotes. The star belongs to the stored name and is
  // expected on screen with it.
  st->field("preset-name")->write("\"Velvet*\"");
  auto ed = editor();
  ed.frames(1);
  EXPECT_TRUE(ed.shows("USER"));
  const auto a = ed.find("Velvet*");
  ASSERT_TRUE(a);
  // 200 frames are over three seconds at 60 a second, longer than the long name below needs to
  // start moving, so a short name that scrolled would be caught.
  ed.frames(200);
  const auto b = ed.find("Velvet*");
  ASSERT_TRUE(b);
  EXPECT_EQ(a->min.x, b->min.x);
  // Centred between the category's end + 10 and the area's right edge - 28 (the halo copies
  // come first, 1.5 points off).
  const auto cat = ed.find("USER");
  ASSERT_TRUE(cat);
  const float centre = ((cat->max.x + 10.0f) + (630.0f - 28.0f)) * 0.5f;
  EXPECT_NEAR((a->min.x + a->max.x) * 0.5f, centre, 3.0f);

  // Idle for a while, a short name asks for nothing soon.
  st->last_activity = EditorClock::now() - std::chrono::seconds(30);
  ed.frames(1);
  // A name that stands still must not keep the editor repainting; the scrolling one below has to
  // ask again within 66 ms even when the user is idle.
  EXPECT_GT(ed.last_request().after_ms, 66u);

  const std::string long_name = "An Extremely Long Preset Name For The Box";
  st->field("preset-name")->write("\"" + long_name + "\"");
  // A new window, so the resting picture is taken from the first frame that paints the long name.
  ctui::Headless fresh = editor();
  fresh.frames(1);
  const auto rest0 = fresh.painted_joined();
  fresh.frames(90);  // 1.5 s: still resting
  EXPECT_EQ(fresh.painted_joined(), rest0);
  fresh.frames(60);  // 2.5 s: moving
  EXPECT_NE(fresh.painted_joined(), rest0);
  st->last_activity = EditorClock::now() - std::chrono::seconds(30);
  fresh.frames(1);
  EXPECT_LE(fresh.last_request().after_ms, 66u);
}

TEST_F(Frame, ScopesOfTheBarThePageAndWhatFollows) {
  auto ed = editor();
  ed.frames(1);
  EXPECT_EQ(seen.bar_scope, 0u);
  EXPECT_EQ(seen.page_scope, 7000023776u);
  // Back at 0: the page's scope has to end with the page, or whatever is drawn next would run
  // under it.
  EXPECT_EQ(seen.after_scope, 0u);
}

TEST_F(Frame, SectionCopyIsDrawnOnItsOwnSetAndPutBack) {
  // The stored list names the pair 5 and 1, the same one editing_copy asks for. Without this entry
  // the frame would show the main set, as the end of the test does with slot 4.
  st->field("section-copies")->write("[[5,1]]");
  st->section = SectionKind::delay;
  st->editing_copy = CopyRef{5, 1};
  auto ed = editor();
  ed.frames(1);
  EXPECT_EQ(seen.prefix, "x3_");
  EXPECT_EQ(seen.params, inst->params->copy_sets()[1].get());
  EXPECT_EQ(seen.marker, std::optional<std::uint8_t>(1));
  EXPECT_TRUE(seen.has_copy);
  // Differs from the scope of the main page in the test above, so a copy's page does not share it.
  EXPECT_EQ(seen.page_scope, 7004469908u);
  // From here on the state is read after the frame: prefix, slot, flag and parameter set must all
  // be the main set's again.
  EXPECT_TRUE(st->copy_prefix.empty());
  EXPECT_FALSE(st->copy_slot);
  EXPECT_FALSE(st->has_copy);
  EXPECT_EQ(st->params, inst->params);
  EXPECT_EQ(inst->shared->copy_histories[1]->active.load(), 1);

  // A copy that is not there: the main set's page.
  st->editing_copy = CopyRef{5, 4};
  ed.frames(1);
  EXPECT_EQ(seen.prefix, "");
  EXPECT_EQ(seen.params, inst->params.get());
  EXPECT_FALSE(seen.marker);
}

TEST_F(Frame, FailingCopyPageLeavesTheMainSetInPlace) {
  st->section = SectionKind::delay;
  st->editing_copy = CopyRef{5, 1};
  seen.throw_in_section = true;
  auto ed = editor();
  ed.frames(1);
  EXPECT_EQ(st->params, inst->params);
  EXPECT_TRUE(st->copy_prefix.empty());
  EXPECT_FALSE(st->copy_slot);
  // The throw does not escape the frame. It falls back to the tune section and drops the copy, so
  // the next frame does not walk into the same failure.
  EXPECT_EQ(st->section, SectionKind::tune);
  EXPECT_FALSE(st->editing_copy);
  // Switched off before the next frame, so the message found there tells of the earlier failure
  // and not of a new one.
  seen.throw_in_section = false;
  ed.frames(1);
  EXPECT_TRUE(ed.shows("That page hit a problem"));
}

TEST_F(Frame, TourAtStartOnlyWhenAsked) {
  st->presets_open = true;
  st->mixer_open = true;
  auto ed = editor();
  ed.frames(2);
  EXPECT_TRUE(st->presets_open && st->mixer_open);
  EXPECT_FALSE(st->tour_position);

  auto other = inst->open();
  other->frame_entries = &entries;
  other->presets_open = true;
  other->match_open = true;
  // Has to be set before the first frame of this open, the only one that looks at it.
  seen.tour_at_start = true;
  ctui::Headless ed2(editor_callbacks(other, inst->setter));
  ed2.frames(1);
  EXPECT_EQ(other->tour_position, std::optional<std::uint32_t>(0));
  EXPECT_FALSE(other->presets_open);
  // The start of the tour closes the presets and leaves the match page as it was.
  EXPECT_TRUE(other->match_open);
  // Only at the first frame of an open.
  other->presets_open = true;
  ed2.frames(1);
  EXPECT_TRUE(other->presets_open);
}

TEST_F(Frame, TapGoesOffWhenNothingListens) {
  st->tap_mirror = 1;
  inst->shared->analysis->analysis_tap = 1;
  st->coach_listening = true;
  auto ed = editor();
  ed.frames(1);
  EXPECT_EQ(st->tap_mirror, 1);
  // The coach was the only listener. Once it stops, one frame must clear both the editor's mirror
  // and the shared tap.
  st->coach_listening = false;
  ed.frames(1);
  EXPECT_EQ(st->tap_mirror, 0);
  EXPECT_EQ(inst->shared->analysis->analysis_tap.load(), 0);
}

TEST_F(Frame, PendingGraphTargetOpensModulation) {
  st->control_menu.pending_graph_target = GraphTarget::lfo(4);
  st->presets_open = true;
  auto ed = editor();
  ed.frames(1);
  // The request is used up in the frame that serves it; if it stayed, it would open the modulation
  // page again after the user closed it.
  EXPECT_FALSE(st->control_menu.pending_graph_target);
  EXPECT_TRUE(st->modulation_open);
  EXPECT_FALSE(st->presets_open);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("MODULATION"));
}

TEST_F(Frame, UpdateNoticeHidesAndOpensOnlyTheConfiguredPage) {
  st->update_notice = UpdateNotice{"0.58.0", "Faster tuning"};
  auto ed = editor();
  ed.frames(1);
  EXPECT_TRUE(ed.shows("CT KAVO 0.58.0 is available: Faster tuning"));
  EXPECT_TRUE(ed.shows("HIDE"));
  ed.click(300, 954 - 16);
  // Comparing the whole list also proves that one click opened the page once.
  EXPECT_EQ(seen.opened, std::vector<std::string>{"https://www.corvanetiderecords.com/account/purchases"});

  // A page address that is not https is never opened.
  write_file("settings.json", "{\"update_page_url\":\"http://example.com/get\"}");
  // The same window is clicked again after the file changed, so the address must be read at the
  // click and not kept from before.
  ed.click(300, 954 - 16);
  EXPECT_EQ(seen.opened.size(), 1u);

  // A solo wins the line, and the notice's controls go with it.
  inst->shared->solo_mask = 2;
  ed.frames(1);
  EXPECT_FALSE(ed.shows("HIDE"));
  EXPECT_TRUE(ed.shows("SOLO "));
  ed.click(300, 954 - 16);
  EXPECT_EQ(seen.opened.size(), 1u);
  // Brings the notice and its HIDE control back, which the next click needs.
  inst->shared->solo_mask = 0;

  ed.click(1240 - 37, 954 - 16);
  EXPECT_EQ(seen.dismissed, 1);
  // HIDE does two things: it calls the dismiss entry and clears the notice in this state, so the
  // line returns to the version text.
  EXPECT_FALSE(st->update_notice);
  ed.frames(1);
  EXPECT_FALSE(ed.shows("HIDE"));
  EXPECT_TRUE(ed.shows("CT KAVO v0.57.0"));
}

}  // namespace
}  // namespace kavo::editor
