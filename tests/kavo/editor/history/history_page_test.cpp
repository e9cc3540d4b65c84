// The HISTORY page on the real parameter set: what each row says, the jump through the
// undo history and the page drawn headless.
#include "kavo/editor/history/history_page.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kavo/editor/ab/ab_compare.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/builders/builders.h"
#include "kavo/editor/history/history_rules.h"
#include "kavo/editor/main_view/copy_actions.h"
#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/editor/main_view/section_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

// Opens one editor on a real instance, so the steps, labels and jumps in these tests come from the
// editor's own undo code. Helpers make edits the way a control does and read the rows back as
// text.
class HistoryPage : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  // The index found here is also the parameter's place in a snapshot. An unknown id fails the test
  // but still returns 0, so the test runs on and what follows may fail as well.
  std::size_t row_of(std::string_view id) const {
    for (std::size_t i = 0; i < st->param_list.size(); ++i)
      if (st->param_list[i].first == id) return i;
    ADD_FAILURE() << id;
    return 0;
  }
  // Reads through the entry without a check, so k must be a row that has a parameter; other loops
  // here skip rows whose pointer is null.
  std::string name_at(std::size_t k) const { return st->param_list[k].second->name(); }
  // A step before a change, as a control takes it, then the change.
  void edit(std::string_view id, double normalized, std::string_view label = {}) {
    // Gives the edit a frame of its own, so two edits in a row are not taken for one frame's work.
    ++st->frame_counter;
    // The step must be recorded before the value is set: it holds the sound to return to, not the
    // new one.
    record_history_step(*st);
    // The label goes to the step just recorded, so naming it has to follow the recording.
    if (!label.empty()) name_history_step_str(*st, label);
    inst->param(id).set_normalized(normalized);
  }
  // Takes a fresh snapshot as the present, against which the top row is worded. The newest row
  // comes first.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (const HistoryRow& r : history_row_texts(*st, snapshot_values(*st))) out.push_back(r.text);
    return out;
  }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

// What a saved project holds of the instance: every parameter's value and every persisted
// field's text.
struct Saved {
  std::vector<double> values;
  std::map<std::string, std::string> fields;
  // Compares the doubles and texts exactly, with no tolerance: a value that came back one rounding
  // step off counts as changed.
  bool operator==(const Saved&) const = default;
};

class RestoreExactly : public HistoryPage {
 protected:
  Saved saved() const {
    Saved s;
    // Plain values and not normalised ones, because two different plain values can share one
    // normalised float.
    for (std::size_t i = 0; i < inst->table.size(); ++i) s.values.push_back(inst->table.param(i).plain());
    s.fields = inst->fields->serialize_fields();
    return s;
  }
  // Runs `move` and fails for every value event of a parameter the move left as it was.
  void only_changes_heard(const std::string& what, const std::function<void()>& move) {
    // Empties the queue first, so events from setting up the case are not blamed on the move.
    inst->events();
    const Saved before = saved();
    move();
    const Saved after = saved();
    for (const auto& e : inst->events()) {
      // Begin and End carry no value and are passed over. The check goes one way: a parameter that
      // was written must have changed, but one that changed without an event is not reported here.
      if (e.type != ctclap::QueuedParamEvent::Type::Value) continue;
      const auto i = static_cast<std::size_t>(inst->table.index_of(e.id));
      EXPECT_NE(before.values[i], after.values[i]) << what << ": " << e.id << " was written unchanged";
    }
  }
};

TEST_F(RestoreExactly, DuplicatedSectionsAndHistoryJumpsKeepEveryValueAsSet) {
  // Every copyable section away from its defaults, at positions whose plain values a
  // normalised float does not name alone.
  std::size_t n = 0;
  for (std::uint8_t kind = 0; kind < kCopyableKinds; ++kind) {
    for (const auto& [id, p] : st->param_list) {
      // The empty prefix picks the main set's parameters and leaves out the copies.
      if (p == nullptr || !is_section_param("", kCopyableNames[kind], id)) continue;
      // Spreads the values unevenly between 0.2 and 0.8, away from both ends. The first gets 0.2 +
      // 0.6 * 0.618 = 0.571; for the second 1.236 wraps to 0.236 and gives 0.342.
      p->set_normalized(0.2 + 0.6 * std::fmod(0.618034 * static_cast<double>(++n), 1.0));
    }
  }
  for (std::uint8_t kind = 0; kind < kCopyableKinds; ++kind) {
    ++st->frame_counter;
    duplicate_section(inst->setter, *st, DuplicateRequest{kind, std::nullopt});
    for (const auto& [id, p] : st->param_list) {
      if (p == nullptr || !is_section_param("", kCopyableNames[kind], id)) continue;
      // x2_ begins the ids of a section's first copy, which must hold the very same plain value as
      // the original.
      EXPECT_EQ(inst->param("x2_" + id).plain(), p->plain()) << id;
    }
  }
  // Each duplication is one step, however many parameters it writes.
  ASSERT_EQ(st->history.snapshots.size(), kCopyableKinds);

  const Saved present = saved();
  // Moves back and forth in both directions. 99 lies past the last step and stands for the
  // present, which the last jump returns to, so the position is empty afterwards.
  for (const std::size_t target : {0u, 4u, 2u, 99u, 3u, 99u}) {
    only_changes_heard("jump to " + std::to_string(target), [&] { undo_redo(*st, inst->setter, target); });
  }
  EXPECT_FALSE(st->history.position);
  EXPECT_TRUE(saved() == present);
}

TEST_F(RestoreExactly, CompareVersionsSlotsAndScenesWriteOnlyWhatDiffers) {
  ctclap::Param& g3 = inst->param("g_3");
  g3.set_normalized(0.3137);
  // The plain value is kept for an exact comparison when section A comes back.
  const double set = g3.plain();
  const Saved start = saved();
  // B starts as a copy of A, so this switch changes nothing and no value may be written.
  only_changes_heard("section B as a copy of A", [&] { section_ab_click(*st, inst->setter, SectionKind::eq, 1); });
  EXPECT_TRUE(saved() == start);
  g3.set_normalized(0.77);
  only_changes_heard("section back to A", [&] { section_ab_click(*st, inst->setter, SectionKind::eq, 0); });
  EXPECT_EQ(g3.plain(), set);

  only_changes_heard("slot B", [&] { ab_click_slot(*st, inst->setter, kCellB); });
  g3.set_normalized(0.41);
  ++st->frame_counter;
  only_changes_heard("slot A", [&] { ab_click_slot(*st, inst->setter, kCellA); });
  // The first time a slot's modulation setup comes back it is completed; from then on the
  // project stays as it is, however often the slots are flipped.
  Saved at_a;
  for (int round = 0; round < 4; ++round) {
    ++st->frame_counter;
    only_changes_heard("slot B again", [&] { ab_click_slot(*st, inst->setter, kCellB); });
    ++st->frame_counter;
    only_changes_heard("slot A again", [&] { ab_click_slot(*st, inst->setter, kCellA); });
    // The reference is taken at the end of the first round; the three rounds after it must each
    // lead back to it.
    if (round == 0) at_a = saved();
  }
  EXPECT_TRUE(saved() == at_a);

  presets::ValueList scene;
  for (const auto& [id, p] : st->param_list)
    if (p != nullptr) scene.push_back({id, static_cast<float>(p->normalized())});
  // The scene holds normalised floats, less exact than the plain values. Applying it must
  // recognise each value as the present one and not write the rounded form over it.
  only_changes_heard("a scene of the present", [&] { apply_scene_values(*st, inst->setter, scene); });
  EXPECT_TRUE(saved() == at_a);
}

TEST_F(HistoryPage, DescribeChangeNamesWhatMoved) {
  const std::vector<float> base = snapshot_values(*st);
  // A snapshot holds the parameters first and the section order after them, so this count is also
  // the index where the order begins.
  const std::size_t p = st->param_list.size();
  std::vector<float> tiny = base;
  // A difference up to 1e-5 counts as no change.
  tiny[3] = base[3] + 1e-5f;
  if (std::fabs(tiny[3] - base[3]) > 1e-5f) tiny[3] = base[3];  // float steps may overshoot
  std::vector<float> one = base;
  one[3] = base[3] + 0.25f;
  std::vector<float> two = one;
  two[8] = base[8] + 0.25f;
  std::vector<float> five = base;
  // Sends each value to the end farther from it, a move of at least 0.5 whatever the default is.
  for (std::size_t k : {1u, 2u, 4u, 6u, 9u}) five[k] = base[k] > 0.5f ? 0.0f : 1.0f;
  std::vector<float> order = base;
  // Swaps the first two places of the section order.
  std::swap(order[p], order[p + 1]);
  std::vector<float> order_and_one = one;
  std::swap(order_and_one[p], order_and_one[p + 1]);

  struct Case {
    // Held by reference, so the snapshots above have to outlive the list of cases.
    const std::vector<float>& b;
    std::string want;
  };
  for (const Case& c : std::vector<Case>{
           {base, "no change"},
           {tiny, "no change"},
           {one, name_at(3)},
           {two, name_at(3) + ", " + name_at(8)},
           {five, name_at(1) + ", " + name_at(2) + " +3 more"},
           {order, "section order"},
           {order_and_one, "section order, " + name_at(3)},
       })
    EXPECT_EQ(describe_change(*st, base, c.b), c.want);
  // Two places of the order differ, yet the order as a whole counts as one change.
  EXPECT_EQ(change_count(base, order, p), 1u);
  // The five changes are worded above as two names and "+3 more", since 5 - 2 = 3.
  EXPECT_EQ(change_count(base, five, p), 5u);
  EXPECT_EQ(labelled_change("Moved EQ in the chain", 1), "Moved EQ in the chain \u00B7 1 change");
  EXPECT_EQ(labelled_change("Blend", 2), "Blend \u00B7 2 changes");
}

TEST_F(HistoryPage, AnEmptyHistoryShowsTheNowRowOnly) {
  const std::vector<HistoryRow> r = history_row_texts(*st, snapshot_values(*st));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].text, "NOW (current sound)");
  EXPECT_TRUE(r[0].selected);
  // A row without a step cannot be jumped to, because it shows what is already heard.
  EXPECT_FALSE(r[0].step.has_value());
  EXPECT_EQ(history_content_height(*st), 34.0f);
}

TEST_F(HistoryPage, RowsNameEachStepAndAJumpMarksWhereYouAre) {
  edit("rsize", 0.9);
  auto order = chain_order(*st);
  ++st->frame_counter;
  record_history_step(*st);
  // Named between recording and change, the same order edit() keeps.
  name_history_step_str(*st, "Moved EQ in the chain");
  std::swap(order[0], order[1]);
  set_chain_order(*st, order);
  edit("eq_on", 0.0, "EQ off");

  // A step is described by the change that led to it from the one before. Step 0 has none before
  // it and gets a fixed text.
  EXPECT_EQ(history_step_label(*st, 0), "the first step kept");
  EXPECT_EQ(history_step_label(*st, 1), name_at(row_of("rsize")));
  // The name was given to step 1, recorded before the move, but it shows on step 2, the first one
  // that holds the moved order.
  EXPECT_EQ(history_step_label(*st, 2), "Moved EQ in the chain \u00B7 1 change");
  // Rows count from 1, so step 2 is listed as 3. The change made last has no later step and stands
  // on the NOW row.
  EXPECT_EQ(rows(), (std::vector<std::string>{
                        "NOW \u00B7 EQ off \u00B7 1 change   \u25C0 you are here",
                        " 3.  Moved EQ in the chain \u00B7 1 change",
                        " 2.  " + name_at(row_of("rsize")),
                        " 1.  the first step kept",
                    }));

  // Jumping to step 1 keeps the present as the newest step first.
  undo_redo(*st, inst->setter, 1);
  const std::vector<HistoryRow> r = history_row_texts(*st, snapshot_values(*st));
  // The present became step 3, so there are four steps and no NOW row beside them.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].text, " 4.  latest sound \u00B7 EQ off \u00B7 1 change");
  // Rows run from step 3 down to step 0, which puts step 1 at index 2.
  EXPECT_EQ(r[2].text, " 2.  " + name_at(row_of("rsize")) + std::string(kYouAreHere));
  EXPECT_TRUE(r[2].selected);
  EXPECT_FALSE(r[2].step.has_value()) << "the applied row ignores clicks";
  EXPECT_EQ(history_content_height(*st), 4 * 34.0f);

  // The newest step brings back the sound the jump started from.
  undo_redo(*st, inst->setter, 3);
  // Reaching the newest step ends the browsing, so the row texts are those from before the jump.
  EXPECT_FALSE(st->history.position.has_value());
  EXPECT_EQ(rows().front(), "NOW \u00B7 EQ off \u00B7 1 change   \u25C0 you are here");
  EXPECT_EQ(inst->param("eq_on").plain(), 0.0);
}

TEST_F(HistoryPage, ThePageListsStepsAndARowClickJumps) {
  constexpr StoredRect kPage{10, 10, 1010, 610};
  auto ed = kavo_test::page_canvas(
      st,
      [&](ctui::Frame& frame) {
        history_page(PageCall{frame, inst->setter, *st, kPage});
      },
      kavo_test::PageCanvas{.window = ImVec2(1020, 620),
                            .size = {1020, 620},
                            .clear_help = false,
                            .background = true,
                            .bring_to_front = true});
  // The canvas draws the page whatever this flag says; it is set so that the click on CLOSE has
  // something to clear.
  st->history_open = true;
  ed.frames(2);
  EXPECT_TRUE(ed.shows("No changes yet."));
  EXPECT_TRUE(ed.shows("NOW (current sound)"));

  edit("eq_on", 0.0, "EQ off");
  ed.frames(1);
  // Painted runs read back with their spaces collapsed.
  EXPECT_TRUE(ed.shows("NOW \u00B7 EQ off \u00B7 1 change \u25C0 you are here"));
  EXPECT_FALSE(ed.shows("No changes yet."));
  // Row 1 sits one pitch under the NOW row.
  ed.click(300, 10 + 52 + 34 + 15);
  // The click at y 111 is 10 for the page's top, 52 down to the rows, 34 for the NOW row and 15
  // into the next. That row is step 0, recorded before the EQ went off, so the switch is on again.
  EXPECT_EQ(inst->param("eq_on").plain(), 1.0);
  EXPECT_EQ(st->history.position, std::optional<std::size_t>(0));
  ed.click(990 - 40, 10 + 24);  // CLOSE
  EXPECT_FALSE(st->history_open);
}

}  // namespace
}  // namespace kavo::editor
