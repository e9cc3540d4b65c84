// The MIDI links from the audio thread to the stored map and back, one-shot presses and the
// rules of MIDI MAP mode, its browser, the button popup and the TRACKING button, on a real
// plug-in core driven through `process`.
#include "kavo/editor/pages/midi_map/midi_map_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "kavo/editor/help_registry.h"
#include "kavo/editor/midi_actions.h"
#include "kavo/editor/pages/midi_map/midi_map_state.h"
#include "tests/kavo/editor/pages/midi_map/midi_map_fixture.h"
#include "tests/support/alloc_counter.h"

namespace kavo::editor {
namespace {

using kavo_test::MidiMapFixture;

// The expected codes are fixed numbers because a code is written into the stored map as
// act:code:label. If the mixing changed, saved links would no longer find their buttons. The same
// id in three scopes must give three codes.
TEST(MidiActionCode, MixesScopeAndIdIntoTheButtonRange) {
  struct Case {
    std::uint64_t scope;
    std::uint32_t id;
    std::uint32_t code;
  };
  for (const Case c :
       {Case{0, 0x12345678u, 20207224u}, Case{17, 0x12345678u, 21392157u}, Case{7000007938u, 0x12345678u, 22140754u}}) {
    EXPECT_EQ(action_code(c.scope, c.id), c.code) << c.scope;
  }
}

TEST(MidiMapRules, ButtonLabelsAndPopup) {
  // Outer spaces are cut from the label, and one with nothing left becomes plain Button, so a
  // notice always has a name to show.
  EXPECT_EQ(action_label("  SAVE "), "SAVE (button)");
  EXPECT_EQ(action_label(" \t "), "Button");
  EXPECT_EQ(action_label(""), "Button");

  const StoredRect screen{0, 0, 1240, 954};
  // The popup opens 4 points right of and below the click, so 100, 200 becomes 104, 204, at a size
  // of 236 by 112.
  const StoredRect mid = button_popup_rect(100, 200, screen);
  EXPECT_FLOAT_EQ(mid.min_x, 104);
  EXPECT_FLOAT_EQ(mid.min_y, 204);
  EXPECT_FLOAT_EQ(mid.width(), 236);
  EXPECT_FLOAT_EQ(mid.height(), 112);
  // Near the bottom-right corner it moves left and up to stay 8 points inside.
  const StoredRect corner = button_popup_rect(1230, 950, screen);
  // A click at 1230 would put the right edge at 1470. It is pulled back to 1240 - 8 = 1232, and
  // the bottom to 954 - 8 = 946, without a change of size.
  EXPECT_FLOAT_EQ(corner.max_x, 1232);
  EXPECT_FLOAT_EQ(corner.max_y, 946);

  const auto unlinked = button_popup_rows(false, std::nullopt);
  EXPECT_EQ(unlinked[0].label, "MIDI Learn");
  EXPECT_EQ(unlinked[1].label, "Clear MIDI");
  EXPECT_FALSE(unlinked[1].enabled);
  // The first argument says that this button is being learned and turns the first row into a
  // cancel. The second is the linked slot, which names the control and enables the clear row.
  const auto linked = button_popup_rows(true, 74);
  EXPECT_EQ(linked[0].label, "Cancel MIDI Learn");
  EXPECT_EQ(linked[1].label, "Clear MIDI (CC 74)");
  EXPECT_TRUE(linked[1].enabled);
  for (const auto& rows : {unlinked, linked}) {
    EXPECT_EQ(rows[2].label, "Modulate: not for this button");
    EXPECT_FALSE(rows[2].enabled);
  }
}

TEST(MidiMapRules, BannerHoverBrowserAndCells) {
  EXPECT_FLOAT_EQ(banner_height(false), 58);
  EXPECT_FLOAT_EQ(banner_height(true), 26);
  // The last event is packed into one number: the value in the low byte, the controller or note
  // number in the next, and from bit 16 a 1 for a controller or a 2 for a note. 100 + 74 * 256 +
  // 65536 = 84580 is CC 74 at 100.
  EXPECT_EQ(connected_text(100 | (74 << 8) | (1 << 16), 1), "CONTROLLER CONNECTED · last: CC 74 = 100 · 1 link");
  EXPECT_EQ(connected_text(90 | (61 << 8) | (2 << 16), 3), "CONTROLLER CONNECTED · last: Note C#4 = 90 · 3 links");
  EXPECT_TRUE(map_mode_hover(1).starts_with("MIDI MAP (1 link):"));
  EXPECT_TRUE(map_mode_hover(2).starts_with("MIDI MAP (2 links):"));

  struct Height {
    std::size_t links;
    bool open;
    float height;
    bool scrolls;
  };
  for (const Height c : {Height{0, true, 76, false}, Height{1, true, 76, false}, Height{9, true, 250, false},
                         Height{10, true, 250, true}, Height{40, true, 250, true}, Height{3, false, 30, false}}) {
    // No link takes as much room as one, since the empty list shows a line of text. The height
    // stops growing at nine links, and from ten on the rows scroll. A closed browser is 30 high.
    EXPECT_FLOAT_EQ(browser_height(c.links, c.open), c.height) << c.links;
    if (c.open) { EXPECT_EQ(browser_rows_scroll(c.links), c.scrolls) << c.links; }
  }

  // A point right or up is worth 0.004, so 10 points give 0.5 + 0.04. Results are held between 0
  // and 1: 0.99 + 0.04 gives 1 and 0.01 - 0.04 gives 0.
  EXPECT_NEAR(dragged_cell_value(0.5f, 10, 0), 0.54f, 1e-6f);
  EXPECT_NEAR(dragged_cell_value(0.5f, 0, 10), 0.46f, 1e-6f);  // moving down lowers it
  EXPECT_FLOAT_EQ(dragged_cell_value(0.99f, 10, 0), 1.0f);
  EXPECT_FLOAT_EQ(dragged_cell_value(0.01f, -10, 0), 0.0f);

  std::string kinds;
  // The loop goes one past the last kind, 3, to show that an unknown number gets the last label
  // instead of reading outside the names.
  for (std::uint8_t k = 0; k < 5; ++k) kinds += std::string(kind_label(k)) + "|";
  EXPECT_EQ(kinds, "ABS|REL 2C|REL SB|REL BO|REL BO|");
}

TEST(MidiMapRules, TrackingLabelAndHover) {
  struct Case {
    bool on;
    float latency, tracking;
    const char* label;
    const char* hover_part;
  };
  for (const Case c : {
           Case{false, 76.0f, 0.4f, "TRACKING", "Now in mixing quality (76 ms, your DAW lines it up for you)."},
           Case{true, 76.0f, 0.4f, "TRACKING · 0 ms", "after about 0.4 ms with tuning on"},
           Case{true, 76.0f, 3.6f, "TRACKING · 4 ms", "after about 3.6 ms"},
           Case{true, 76.0f, -1.0f, "TRACKING · 76 ms", "after about 76.0 ms"},
       }) {
    // The label rounds to whole milliseconds, 0.4 to 0 and 3.6 to 4, while the hover text keeps
    // one decimal. A negative tracking value means that none is known, and the normal latency of
    // 76 is shown in its place.
    EXPECT_EQ(tracking_label(c.on, c.latency, c.tracking), c.label);
    EXPECT_NE(tracking_hover(c.on, c.latency, c.tracking).find(c.hover_part), std::string::npos) << c.label;
  }
  EXPECT_TRUE(tracking_hover(false, 76.0f, 0.4f).starts_with("Tracking mode: near-zero delay"));
}

// ---- presses --------------------------------------------------------------------------------

class MidiPresses : public MidiMapFixture {
 protected:
  // Returns a copy of the presses that this poll found. The registry's own list is replaced by the
  // next poll.
  std::vector<std::uint32_t> poll() {
    poll_midi_actions(*st);
    return st->help_registry.fired;
  }
};

TEST_F(MidiPresses, FirstFrameFiresNothingAndPressesBetweenFramesFireOnce) {
  const auto code = static_cast<std::int32_t>(action_code(17, 99));
  // The link is put straight into the slot of note 60, so no learn is involved and none can add a
  // press.
  table().target[188].store(code);
  note(60);
  // The first poll only takes note of the count so far. Without that, opening the editor would
  // press buttons for notes played while it was closed.
  EXPECT_TRUE(poll().empty()) << "a press before the first frame";
  note(60);
  note(60);
  // Two notes between the same two polls give one press, so a button toggles once per frame at
  // most.
  EXPECT_EQ(poll(), std::vector<std::uint32_t>{static_cast<std::uint32_t>(code)});
  // No button owned it: the next frame starts without it.
  EXPECT_TRUE(poll().empty());
}

TEST_F(MidiPresses, ControllerPressesWhenItCrossesTheMiddleUpwards) {
  const auto code = static_cast<std::int32_t>(action_code(0, 7));
  table().target[20].store(code);
  cc(20, 30);
  // This poll sets the starting point with the controller at 30, below the middle, so that the
  // first step can cross it.
  poll();
  struct Step {
    int value;
    bool fires;
  };
  // 100 comes from 30 and crosses the middle, 120 stays above it, 40 goes down and doesn't count,
  // and 90 crosses it again. A knob that is turned on past the middle therefore presses just once.
  for (const Step s : {Step{100, true}, Step{120, false}, Step{40, false}, Step{90, true}}) {
    cc(20, s.value);
    EXPECT_EQ(poll().size(), s.fires ? 1u : 0u) << s.value;
  }
}

TEST_F(MidiPresses, PollAndAnUnchangedSyncAllocateNothing) {
  // The first calls are made outside the counted window, as they may allocate while they take in
  // the state. What must stay free of allocation is the repeated work of a frame in which nothing
  // changed.
  poll();
  sync_midi_map(*st);
  const ct_test::AllocationWindow window;
  poll_midi_actions(*st);
  sync_midi_map(*st);
  EXPECT_EQ(window.count(), 0u);
}

// ---- the stored map -------------------------------------------------------------------------

class MidiSync : public MidiMapFixture {};

TEST_F(MidiSync, LearnedControlIsStoredAndAnnouncedOnce) {
  // The first sync takes in the table as it stands, so the link learned next is a change and gets
  // announced.
  sync_midi_map(*st);
  table().learn_target.store(index_of("mix"));
  cc(74, 100);
  sync_midi_map(*st);
  EXPECT_EQ(field("midi-map"), R"([[74,"mix"]])");
  EXPECT_EQ(field("midi-map-opts"), "[[74,0.0,1.0,0]]");
  ASSERT_FALSE(notices().empty());
  EXPECT_EQ(notices().back(), "MIDI CC 74 now controls Mix.");

  const std::size_t before = notices().size();
  table().learn_target.store(index_of("mix"));
  // The same controller is learned for the same knob again. The table reports a change, but the
  // link is equal to the stored one, so there is nothing to announce.
  cc(74, 10);
  sync_midi_map(*st);
  EXPECT_EQ(notices().size(), before) << "the same link again";

  // An unchanged counter writes nothing, even over a text changed behind its back.
  set_field("midi-map", "[]");
  sync_midi_map(*st);
  EXPECT_EQ(field("midi-map"), "[]");
}

TEST_F(MidiSync, LearnedButtonKeepsItsLabel) {
  sync_midi_map(*st);
  const std::uint32_t code = action_code(17, 1234);
  // The table holds only the button's code, so the label has to be waiting here, under that code,
  // when the link is stored.
  page_state<MidiMapState>(*st).action_labels[code] = "SAVE (button)";
  table().learn_target.store(static_cast<std::int32_t>(code));
  note(60);
  sync_midi_map(*st);
  EXPECT_EQ(field("midi-map"), fmt::format(R"x([[188,"act:{}:SAVE (button)"]])x", code));
  EXPECT_EQ(notices().back(), "MIDI Note C4 now presses SAVE (button).");

  // Without a label the old entry's label is kept; with neither it is "Button".
  page_state<MidiMapState>(*st).action_labels.clear();
  // Raising the counter makes the next sync write the map again although no link changed, which
  // shows where the label is taken from.
  table().change_counter.fetch_add(1);
  sync_midi_map(*st);
  EXPECT_EQ(field("midi-map"), fmt::format(R"x([[188,"act:{}:SAVE (button)"]])x", code));
  set_field("midi-map", "[]");
  table().change_counter.fetch_add(1);
  sync_midi_map(*st);
  EXPECT_EQ(field("midi-map"), fmt::format(R"([[188,"act:{}:Button"]])", code));
}

TEST_F(MidiSync, BadStoredTextsAreDroppedOrSkipped) {
  sync_midi_map(*st);
  table().target[74].store(index_of("mix"));
  // The texts are an object instead of a list, an entry without a target, a controller given as
  // text, and no JSON at all. In each case the map is written again from the live table and the
  // bad text is gone.
  for (const char* bad : {"{}", "[[74]]", R"([["x","mix"]])", "not json"}) {
    set_field("midi-map", bad);
    table().change_counter.fetch_add(1);
    sync_midi_map(*st);
    EXPECT_EQ(field("midi-map"), R"([[74,"mix"]])") << bad;
  }

  // A poisoned options or takeover cell skips that write; the table keeps its value.
  poison("midi-map-opts");
  table().max[74].store(0.5f);
  table().change_counter.fetch_add(1);
  sync_midi_map(*st);
  // The editor can't store the options now, but the live table is what the audio thread works
  // with, so the edit must survive there.
  EXPECT_FLOAT_EQ(table().max[74].load(), 0.5f);
  poison("midi-takeover");
  const std::uint8_t before = table().takeover.load();
  step_takeover(*st);
  EXPECT_EQ(table().takeover.load(), (before + 1) % 3);
}

TEST_F(MidiSync, StoredFieldsBuildTheTable) {
  const std::uint32_t code = action_code(0, 5);
  // Slots 1 to 4 have a button code that is empty, not a number, too small or negative, and slot 5
  // names no parameter, so none of them links. Slot 6 comes twice and the later entry wins. Slot 7
  // is a valid button with its label.
  set_field("midi-map", fmt::format(R"([[1,"act:"],[2,"act:12ab"],[3,"act:5:x"],[4,"act:-7:x"],[5,"nope"],)"
                                    R"([6,"mix"],[6,"tmix"],[7,"act:{}:SAVE"]])",
                                    code));
  // Values out of range are pulled in and not rejected: -0.5 becomes 0, 1.5 becomes 1, kind 7
  // becomes 3 and, on the next line, takeover 5 becomes 2.
  set_field("midi-map-opts", "[[6,-0.5,1.5,7]]");
  set_field("midi-takeover", "5");
  h->core.rebuild_midi_map();
  // The rebuild only hands the new links over. The table changes when the audio thread runs its
  // next block, so a block has to pass before it is read.
  block();
  for (std::size_t slot = 1; slot <= 5; ++slot) EXPECT_EQ(table().target[slot].load(), -1) << slot;
  EXPECT_EQ(table().target[6].load(), index_of("tmix"));
  EXPECT_EQ(table().target[7].load(), static_cast<std::int32_t>(code));
  EXPECT_FLOAT_EQ(table().min[6].load(), 0.0f);
  EXPECT_FLOAT_EQ(table().max[6].load(), 1.0f);
  EXPECT_EQ(table().kind[6].load(), 3);
  EXPECT_EQ(table().takeover.load(), 2);

  // The first write after an open puts the restored links back unchanged, labels included.
  st = open_editor_state(editor_links(kavo_test::shared_params(), h->fields, h->core.shared()));
  sync_midi_map(*st);
  // The rejected entries are gone and the double one is single. The code alone doesn't say SAVE,
  // so the label must have come from the old stored text.
  EXPECT_EQ(field("midi-map"), fmt::format(R"([[6,"tmix"],[7,"act:{}:SAVE"]])", code));
  EXPECT_EQ(field("midi-map-opts"), "[[6,0.0,1.0,3],[7,0.0,1.0,0]]");
}

TEST_F(MidiSync, RestoredLinksWaitForTheAudioThread) {
  sync_midi_map(*st);
  set_field("midi-map", R"([[74,"mix"]])");
  h->core.rebuild_midi_map();
  // A new window before any block: the table still holds the old links.
  st = open_editor_state(editor_links(kavo_test::shared_params(), h->fields, h->core.shared()));
  // The table doesn't hold the restored link yet. If this sync wrote the table out, it would
  // replace the map that was just restored with the old, empty one.
  sync_midi_map(*st);
  EXPECT_EQ(field("midi-map"), R"([[74,"mix"]])");
  // Now the audio thread has taken over the links, so the table and the text agree and the options
  // can be written from it.
  block();
  sync_midi_map(*st);
  EXPECT_EQ(field("midi-map"), R"([[74,"mix"]])");
  EXPECT_EQ(field("midi-map-opts"), "[[74,0.0,1.0,0]]");
}

TEST_F(MidiSync, TakeoverStepsAreStored) {
  table().takeover.store(0);
  std::string seen;
  for (int i = 0; i < 3; ++i) {
    step_takeover(*st);
    seen += takeover_label(table().takeover.load()) + "=" + field("midi-takeover") + "|";
  }
  // The steps run 1, 2 and back to 0, and the stored text changes with each of them without a sync
  // in between.
  EXPECT_EQ(seen, "TAKEOVER: PICK-UP=1|TAKEOVER: VALUE SCALING=2|TAKEOVER: NONE=0|");
}

TEST_F(MidiSync, CollectOpensThePopupByTheRules) {
  const auto right_click = [&](std::string label) {
    // Stands in for a right-click on a button: the registry is filled in as a button would do it,
    // then collected once. The popup's state is returned as a copy.
    st->help_registry.learn = LearnTarget{action_code(0, 42), std::move(label)};
    collect_midi_actions(*st, PointerAt{10, 20});
    return page_state<MidiMapState>(*st).button_popup;
  };
  EXPECT_FALSE(right_click("MIDI MAP"));
  // A control's menu opened by the same click keeps the popup closed.
  ++st->frame_counter;
  st->control_menu.pending_menu.state = 0;
  // A menu opened in this very frame came from the same click, as when a button lies over a knob,
  // and the control's menu goes first.
  st->control_menu.pending_menu.opened_frame = st->frame_counter;
  EXPECT_FALSE(right_click("SAVE"));
  st->control_menu.pending_menu.state = 2;
  const auto popup = right_click("   ");
  ASSERT_TRUE(popup);
  EXPECT_FLOAT_EQ(popup->x, 10);
  // The label is stored when the popup opens, before a learn can start, and one of only spaces is
  // already turned into Button here.
  EXPECT_EQ(page_state<MidiMapState>(*st).action_labels[action_code(0, 42)], "Button");

  // In MIDI MAP mode: buttons join the outlined controls, except MIDI MAP and those inside a
  // control.
  st->control_menu.map_targets = {{{0, 0, 100, 100}, 3}};
  // The first button lies wholly inside the control outlined from 0, 0 to 100, 100 and is dropped,
  // as two targets would share one spot. MIDI MAP is left out by its name. SAVE is the only one to
  // join, which makes two targets.
  st->help_registry.collected = {{{40, 40, 60, 60}, action_code(0, 1), "IN KNOB"},
                                 {{200, 0, 260, 30}, action_code(0, 2), "MIDI MAP"},
                                 {{300, 0, 360, 30}, action_code(0, 3), "SAVE"}};
  collect_midi_actions(*st, std::nullopt);
  ASSERT_EQ(st->control_menu.map_targets.size(), 2u);
  EXPECT_EQ(st->control_menu.map_targets[1].target, action_code(0, 3));
  // Collecting also remembers the label of a joined button, so its name can be shown before it has
  // any link.
  EXPECT_EQ(target_name(*st, action_code(0, 3)), "SAVE (button)");
}

}  // namespace
}  // namespace kavo::editor
