// The undo history on the real parameter set: steps, labels, moves and what a move restores,
// the comparison of extra records, and an undo reaching the host complete.
#include "kavo/editor/undo_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "clap/factory.h"
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/mod_handoff.h"
#include "tests/clap/test_host.h"
#include "tests/kavo/editor/editor_instance.h"

namespace {

using namespace kavo::editor;
using kavo::modulation::default_mod_config;
using kavo::modulation::ModConfig;
using Type = ctclap::QueuedParamEvent::Type;
using Copies = std::vector<std::tuple<std::uint8_t, std::uint8_t>>;
using CopiesAt = std::vector<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>>;

// A snapshot holds this many normalized values in the order of param_list, then 13 chain codes
// from this index on. The tests use it as the offset of the codes.
constexpr std::size_t kParamCount = 2179;

// An exception thrown inside edit() stays in the cell and marks it as poisoned. The ASSERT returns
// from this helper only, so the calling test goes on after a failure.
void poison(kavo::FieldCell* cell) {
  cell->edit([](std::string&) { throw 1; });
  ASSERT_TRUE(cell->poisoned());
}

// ---- comparison and copy --------------------------------------------------------------------

TEST(UndoExtras, EqualityFollowsFloatValues) {
  ModConfig a = default_mod_config();
  // Filling gives the lists the entries that the test indexes below, such as the sixth point of
  // the third LFO.
  kavo::modulation::fill_mod_config(a);
  ModConfig b = copy_mod_config(a);
  EXPECT_TRUE(mod_configs_equal(a, b));
  b.lfo[2].points[5].y += 0.125f;
  EXPECT_FALSE(mod_configs_equal(a, b));
  // The five empty lists are alike in both records, so the setup is the one thing that can make
  // them differ.
  HistoryExtra x{a, {}, {}, {}, {}, {}};
  HistoryExtra y{b, {}, {}, {}, {}, {}};
  EXPECT_FALSE(history_extras_equal(x, y));

  // Levels of 0 and -0 are the same level; a NaN equals nothing, not even itself.
  y.mod_cfg = a;
  kavo::model::CopyOpt zero;
  zero.level = 0.0f;
  kavo::model::CopyOpt minus_zero;
  minus_zero.level = -0.0f;
  // The two zeros differ in their sign bit, so a comparison of raw bytes would call these lists
  // different and add steps for nothing.
  x.copies_opts = {{0, 1, zero}};
  y.copies_opts = {{0, 1, minus_zero}};
  x.section_opts = {{4, zero}};
  y.section_opts = {{4, minus_zero}};
  EXPECT_TRUE(history_extras_equal(x, y));
  y.section_opts[0].opt.thresh = std::nanf("");
  // The record is compared with itself on purpose: a shortcut for the same address would answer
  // true and hide the NaN.
  EXPECT_FALSE(history_extras_equal(y, y));
  ModConfig n = a;
  n.env_attack = std::nanf("");
  EXPECT_FALSE(mod_configs_equal(n, n));

  // Each of the five lists counts.
  HistoryExtra base{a, {{0, 1}}, {{0, 1, 3}}, {{0, 1, zero}}, {{0, 1, "Lead", 2}}, {{4, zero}}};
  // Each change below starts again from this base, so a list left out of the comparison cannot be
  // covered by a difference in another one. The trailing space in "Lead " checks that names are
  // compared exactly.
  HistoryExtra other = base;
  ASSERT_TRUE(history_extras_equal(base, other));
  std::get<1>(other.copies[0]) = 2;
  EXPECT_FALSE(history_extras_equal(base, other));
  other = base;
  std::get<2>(other.copies_at[0]) = 255;
  EXPECT_FALSE(history_extras_equal(base, other));
  other = base;
  std::get<2>(other.copies_names[0]) = "Lead ";
  EXPECT_FALSE(history_extras_equal(base, other));
  other = base;
  other.copies_opts.clear();
  EXPECT_FALSE(history_extras_equal(base, other));
}

TEST(UndoExtras, ACopySharesNoList) {
  ModConfig a = default_mod_config();
  kavo::modulation::fill_mod_config(a);
  a.routes.push_back({"g_3", 2, 0.5f, {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}});
  const ModConfig b = copy_mod_config(a);
  EXPECT_TRUE(mod_configs_equal(a, b));
  // Different storage is required at both levels, the outer list and the lists within its entries.
  // If a step shared a nested list with the live setup, a later edit would change the stored step
  // too.
  EXPECT_NE(a.routes.data(), b.routes.data());
  EXPECT_NE(a.routes[0].curve.data(), b.routes[0].curve.data());
  EXPECT_NE(a.lfo.data(), b.lfo.data());
  EXPECT_NE(a.lfo[0].points.data(), b.lfo[0].points.data());
  EXPECT_NE(a.seq.data(), b.seq.data());
  EXPECT_NE(a.seq[0].vals.data(), b.seq[0].vals.data());
  EXPECT_NE(a.ccs.data(), b.ccs.data());
  a.lfo[0].points[1].x = 0.9f;
  EXPECT_FALSE(mod_configs_equal(a, b));
}

// ---- the history -------------------------------------------------------------------------------

struct Undo : ::testing::Test {
  // The order of these members matters: the state is opened from the instance, and the history is
  // a reference into that state. They are also destroyed in the reverse order.
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st = inst.open();
  UndoHistory& h = st->history;

  ctclap::Param& param(std::string_view id) { return inst.param(id); }
  // An unknown id is reported as a failure and 0 is returned, so the test goes on with the first
  // parameter instead of indexing past the end.
  std::size_t index_of(std::string_view id) const {
    for (std::size_t i = 0; i < st->param_list.size(); ++i)
      if (st->param_list[i].first == id) return i;
    ADD_FAILURE() << id;
    return 0;
  }
  // A control's edit: a step first, then the write.
  void edit(std::uint64_t frame, float g3) {
    // Steps are limited to one per frame number, so an edit meant to get its own step needs a
    // number not used before. Recording comes before the write because a step holds the state to
    // go back to.
    st->frame_counter = frame;
    record_history_step(*st);
    set(g3);
  }
  void set(float g3) { set_param_normalized(*st, inst.setter, param("g_3"), g3); }
  float g3() { return static_cast<float>(param("g_3").normalized()); }
  void undo() {
    // No position means the editor is at the present, and UNDO then aims at the newest step. While
    // browsing it goes one step down and does nothing at step 0.
    if (h.position) {
      if (*h.position > 0) undo_redo(*st, inst.setter, *h.position - 1);
    } else if (!h.snapshots.empty()) {
      undo_redo(*st, inst.setter, h.snapshots.size() - 1);
    }
    // Draining the queue here means that a later events() call returns just what follows the move.
    inst.events();
  }
  void redo() {
    // At the present there is nothing to redo, so no position means no move.
    if (h.position) undo_redo(*st, inst.setter, *h.position + 1);
    inst.events();
  }
  // Snapshots, labels and extras run in parallel and share one index, so they must grow, shrink
  // and be trimmed together.
  void check_lists() {
    EXPECT_EQ(h.labels.size(), h.snapshots.size());
    EXPECT_EQ(h.extras.size(), h.snapshots.size());
  }
};

TEST_F(Undo, ASnapshotHoldsEveryParameterAndTheChain) {
  ASSERT_EQ(st->param_list.size(), kParamCount);
  const std::vector<float> s = snapshot_values(*st);
  // The extra 13 values are the chain codes, stored as floats.
  ASSERT_EQ(s.size(), kParamCount + 13);
  EXPECT_FLOAT_EQ(s[index_of("x5_revsec")], static_cast<float>(param("x5_revsec").normalized()));
  const auto order = chain_order(*st);
  for (std::size_t k = 0; k < 13; ++k) EXPECT_EQ(s[kParamCount + k], static_cast<float>(order[k]));
}

TEST_F(Undo, ASnapshotWrittenBackReadsBackTheSame) {
  // Every parameter at its default, then at a spread of positions: setting the instance from
  // its own snapshot changes nothing the snapshot holds, however often it is done.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      // This sets the parameters directly, without steps or the setter. The product modulo 101
      // spreads the values over 0 to 1: index 1 gets 0.37 and index 3 gets 0.10.
      for (std::size_t i = 0; i < st->param_list.size(); ++i)
        st->param_list[i].second->set_normalized(static_cast<double>((i * 37) % 101) / 100.0);
    }
    const std::vector<float> before = snapshot_values(*st);
    // Two rounds show a drift that one might hide: a value that moved a little each time it was
    // set and read back would leave its place.
    apply_snapshot(*st, inst.setter, before);
    apply_snapshot(*st, inst.setter, before);
    inst.events();
    const std::vector<float> after = snapshot_values(*st);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < kParamCount; ++i) EXPECT_EQ(after[i], before[i]) << st->param_list[i].first;
  }
}

TEST_F(Undo, OneStepPerGestureAndNoneWithoutAChange) {
  // A drag records when it starts and then writes over many frames.
  edit(1, 0.2f);
  // These frames write without recording, as a drag does after its first one, so the count stays
  // at 1.
  for (std::uint64_t f = 2; f < 8; ++f) {
    st->frame_counter = f;
    set(0.2f + 0.05f * static_cast<float>(f));
  }
  EXPECT_EQ(h.snapshots.size(), 1u);
  // Two controls in one frame: the first step stands for both.
  edit(9, 0.6f);
  // The frame number is still 9, so this call finds the frame's step already taken and adds none.
  st->frame_counter = 9;
  record_history_step(*st);
  set_param_normalized(*st, inst.setter, param("dly"), 0.1f);
  EXPECT_EQ(h.snapshots.size(), 2u);
  // A click that changes nothing adds no step.
  st->frame_counter = 10;
  // The writes of frame 9 made the state differ from the newest step, so this adds the third. The
  // calls in frames 11 and 12 find that step equal to the present and add nothing.
  record_history_step(*st);
  st->frame_counter = 11;
  record_history_step(*st);
  EXPECT_EQ(h.snapshots.size(), 3u);
  st->frame_counter = 12;
  record_history_step(*st);
  EXPECT_EQ(h.snapshots.size(), 3u);
  check_lists();
}

TEST_F(Undo, LabelsNameTheNewestStep) {
  name_history_step(*st, "dropped");  // nothing to name yet
  EXPECT_TRUE(h.labels.empty());
  edit(1, 0.3f);
  // A label goes to the newest step, so it has to be given after the step is recorded; given
  // earlier it would rename the one before.
  name_history_step(*st, "Preset: Airy");
  edit(2, 0.4f);
  name_history_step_str(*st, "Moved EQ in the chain");
  EXPECT_EQ(h.labels, (std::vector<std::string>{"Preset: Airy", "Moved EQ in the chain"}));
}

TEST_F(Undo, UndoWithNothingChangedAppliesTheNewestAndStaysAtThePresent) {
  const float start = g3();
  edit(1, 0.25f);  // step 0 holds the default
  st->frame_counter = 2;
  record_history_step(*st);  // step 1 holds 0.3, which is the present
  ASSERT_EQ(h.snapshots.size(), 2u);
  undo();
  // The newest step already equals the present, so there is nothing to record for a redo. The step
  // is applied and removed, and no position is set, so g_3 stays at 0.25.
  EXPECT_EQ(h.snapshots.size(), 1u);
  EXPECT_FALSE(h.position);
  EXPECT_EQ(g3(), 0.25f);
  // The next UNDO goes one step further back.
  undo();
  ASSERT_TRUE(h.position);
  // This time the present differs from the newest step, so it is recorded first and browsing
  // starts at step 0.
  EXPECT_EQ(*h.position, 0u);
  EXPECT_EQ(g3(), start);
  check_lists();
}

TEST_F(Undo, UndoThenRedoReturnsExactlyToThePresent) {
  edit(1, 0.25f);
  edit(2, 0.75f);
  // The order is changed without a step of its own, so it belongs to the present alone. It swaps
  // codes 1 and 2 of the standard order.
  set_chain_order(*st, {0, 2, 1, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10});
  const std::vector<float> present = snapshot_values(*st);
  undo();
  // The two edits recorded the default and 0.25. UNDO adds the present as a third step, or REDO
  // would have nothing to return to, and then applies the second.
  EXPECT_EQ(h.snapshots.size(), 3u);
  EXPECT_EQ(g3(), 0.25f);
  EXPECT_EQ(chain_order(*st), kavo::dsp::kStandardChainOrder);
  undo();
  EXPECT_EQ(*h.position, 0u);
  redo();
  redo();
  // Reaching the recorded present ends the browsing. That step is taken away again, which leaves
  // the two there were before.
  EXPECT_FALSE(h.position);
  EXPECT_EQ(h.snapshots.size(), 2u);
  EXPECT_EQ(snapshot_values(*st), present);
  EXPECT_EQ(inst.fields->main().text("chain-order"), "[0,2,1,3,12,4,13,5,6,7,8,9,10]");
  check_lists();
}

TEST_F(Undo, AChangeWhileBrowsingKeepsEveryStep) {
  edit(1, 0.25f);
  edit(2, 0.75f);
  undo();
  undo();
  const std::vector<std::vector<float>> kept = h.snapshots;
  // Two steps come from the edits and the third is the present that the first UNDO recorded.
  ASSERT_EQ(kept.size(), 3u);
  const std::vector<float> browsed = snapshot_values(*st);
  edit(3, 0.9f);
  EXPECT_FALSE(h.position);
  ASSERT_EQ(h.snapshots.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(h.snapshots[i], kept[i]);
  // The edit adds the state being browsed, here that of step 0, at the end. Steps after the
  // browsed one are kept, not cut off, so the 0.75 can still be reached.
  EXPECT_EQ(h.snapshots[3], browsed);
  check_lists();
}

TEST_F(Undo, TheCapKeepsTheNewestFifty) {
  const std::size_t g = index_of("g_3");
  // Values on the gain's 0.1 dB grid: 0.4 dB apart.
  const auto v = [](std::uint64_t i) { return static_cast<float>(i) / 120.0f; };
  // Each edit records the state before its write: the first step holds the default, the second
  // v(1) and the 51st v(50), while the present is v(51). The limit of 50 drops the default.
  for (std::uint64_t i = 0; i <= 50; ++i) edit(i + 1, v(i + 1));
  ASSERT_EQ(h.snapshots.size(), 50u);
  check_lists();
  // The first step (the default) is gone; the second now leads.
  EXPECT_NEAR(h.snapshots.front()[g], v(1), 1e-6);
  EXPECT_NEAR(h.snapshots.back()[g], v(50), 1e-6);

  // UNDO from the present records it, which trims the oldest: it still lands one step back.
  ASSERT_NEAR(g3(), v(51), 1e-6);
  undo();
  EXPECT_EQ(h.snapshots.size(), 50u);
  EXPECT_NEAR(g3(), v(50), 1e-6);
  ASSERT_TRUE(h.position);
  // With the present added there are 51 steps. Trimming one moves the target from index 49 to 48
  // and leaves the present at 49, where the REDO below finds it.
  EXPECT_EQ(*h.position, 48u);
  redo();
  EXPECT_NEAR(g3(), v(51), 1e-6);
  EXPECT_FALSE(h.position);
}

TEST_F(Undo, TrimmingMovesABrowsingPositionDown) {
  UndoHistory t;
  for (int i = 0; i < 53; ++i) {
    t.snapshots.push_back({static_cast<float>(i)});
    t.labels.push_back(std::to_string(i));
  }
  t.extras.resize(53);
  // Three of the 53 steps are dropped, so a position of 10 becomes 7. Positions 2 and 0 point at
  // steps that are gone; they stop at 0, where an unsigned subtraction would wrap to a huge index.
  for (const auto& [at, after] : {std::pair<std::size_t, std::size_t>{10, 7}, {2, 0}, {0, 0}}) {
    UndoHistory c = t;
    c.position = at;
    trim_history(c);
    EXPECT_EQ(c.snapshots.size(), 50u);
    EXPECT_EQ(c.labels.front(), "3");
    EXPECT_EQ(c.extras.size(), 50u);
    EXPECT_EQ(c.position, after) << at;
  }
}

TEST_F(Undo, UndoingACopysCreationRemovesItAndLeavesItsPage) {
  st->frame_counter = 1;
  // The step is taken before the copy is made, so it holds empty lists, and undoing it removes the
  // copy.
  record_history_step(*st);
  st->edit_field<Copies>("section-copies", [](Copies& c) { c = {{0, 1}}; });
  st->edit_field<CopiesAt>("section-copies-at", [](CopiesAt& c) { c = {{0, 1, 3}}; });
  // These three fields stand for the copy's open page. The undo has to reset them with the lists,
  // or the editor would go on showing a copy that is no longer there.
  st->editing_copy = CopyRef{0, 1};
  st->copy_prefix = "x3_";
  st->copy_slot = 1;
  undo();
  EXPECT_EQ(inst.fields->main().text("section-copies"), "[]");
  EXPECT_EQ(inst.fields->main().text("section-copies-at"), "[]");
  EXPECT_FALSE(st->editing_copy);
  EXPECT_TRUE(st->copy_prefix.empty());
  EXPECT_FALSE(st->copy_slot);
  redo();
  EXPECT_EQ(inst.fields->main().text("section-copies"), "[[0,1]]");
  EXPECT_EQ(inst.fields->main().text("section-copies-at"), "[[0,1,3]]");
}

TEST_F(Undo, AMoveRestoresTheRecordsThatDiffer) {
  st->frame_counter = 1;
  record_history_step(*st);
  const std::string opts_before = inst.fields->main().text("section-opts");
  ModConfig routed = default_mod_config();
  routed.routes.push_back({"g_3", 1, 0.5f, {}});
  st->edit_field<ModConfig>("mod-cfg", [&](ModConfig& m) { m = routed; });
  st->edit_field<std::vector<kavo::presets::SectionOpt>>("section-opts", [](auto& l) {
    l = {{4, kavo::model::CopyOpt{true, 0.8f, 1, 0, -20.0f, false, 0.0f, false}}};
  });
  st->edit_field<std::vector<std::tuple<std::uint8_t, std::uint8_t, std::string, std::uint8_t>>>(
      "section-copies-names", [](auto& l) {
        l = {{2, 0, "Grit", 3}};
      });
  // The counter is read after the edits, so the checks below measure the moves alone.
  const std::uint32_t count = inst.shared->mod_change_counter.load();

  undo();
  EXPECT_TRUE(mod_configs_equal(*st->read_field<ModConfig>("mod-cfg"), default_mod_config()));
  // One move adds one count for the setup, however many other records it restores with it.
  EXPECT_EQ(inst.shared->mod_change_counter.load(), count + 1);
  EXPECT_EQ(inst.fields->main().text("section-opts"), opts_before);
  EXPECT_EQ(inst.fields->main().text("section-copies-names"), "[]");
  // Back to the present: the setup changes again, and is counted again.
  redo();
  EXPECT_TRUE(mod_configs_equal(*st->read_field<ModConfig>("mod-cfg"), routed));
  EXPECT_EQ(inst.shared->mod_change_counter.load(), count + 2);
  EXPECT_EQ(inst.fields->main().text("section-copies-names"), R"([[2,0,"Grit",3]])");
}

TEST_F(Undo, PoisonedCellsReadAsDefaultsAndAreNotWritten) {
  // The step holds a copy and a route; then both cells fail.
  st->edit_field<Copies>("section-copies", [](Copies& c) { c = {{1, 2}}; });
  st->edit_field<ModConfig>("mod-cfg", [](ModConfig& m) { m.routes.push_back({"dly", 1, 0.5f, {}}); });
  edit(1, 0.25f);
  // The step has to hold the copy before the cells fail; without it the undo would have nothing to
  // write back and the test would prove little.
  ASSERT_EQ(h.extras.front().copies, (Copies{{1, 2}}));
  poison(st->field("section-copies"));
  poison(st->field("mod-cfg"));
  const HistoryExtra now = capture_history_extra(*st);
  EXPECT_TRUE(now.copies.empty());
  EXPECT_TRUE(mod_configs_equal(now.mod_cfg, default_mod_config()));
  // Restoring the step leaves both alone.
  const std::string copies = inst.fields->main().text("section-copies");
  const std::string mod = inst.fields->main().text("mod-cfg");
  const std::uint32_t count = inst.shared->mod_change_counter.load();
  // The step differs from the defaults now read from both cells, so an undo would normally write
  // them. Neither text may change, and the counter stays too, as no setup was stored.
  undo();
  EXPECT_EQ(inst.fields->main().text("section-copies"), copies);
  EXPECT_EQ(inst.fields->main().text("mod-cfg"), mod);
  EXPECT_EQ(inst.shared->mod_change_counter.load(), count);
}

TEST_F(Undo, PublishingASetupCountsOnlyARealChange) {
  auto& counter = inst.shared->mod_change_counter;
  const std::uint32_t start = counter.load();
  publish_config(*st, default_mod_config());  // what the cell holds already
  EXPECT_EQ(counter.load(), start);
  ModConfig routed = default_mod_config();
  routed.routes.push_back({"g_3", 1, 0.5f, {}});
  publish_config(*st, routed);
  EXPECT_EQ(counter.load(), start + 1);
  EXPECT_TRUE(mod_configs_equal(*st->read_field<ModConfig>("mod-cfg"), routed));
  // A NaN has no stored form: it is stored as its field's default, here what was stored already.
  const std::string stored = inst.fields->main().text("mod-cfg");
  ModConfig broken = routed;
  broken.env_floor = std::nanf("");
  // The comparison has to use the stored form. A NaN equals nothing, so comparing the setups
  // themselves would find a change, and each repeat of this call would count again.
  publish_config(*st, broken);
  EXPECT_EQ(inst.fields->main().text("mod-cfg"), stored);
  EXPECT_EQ(counter.load(), start + 1);
}

// ---- applying a snapshot -------------------------------------------------------------------

TEST_F(Undo, ASnapshotAsksForItsSceneOnlyWhenItDiffers) {
  std::vector<float> s = snapshot_values(*st);
  // Two thirds of the way through the scene parameter is the plain value 2.
  s[index_of("scene")] = 2.0f / 3.0f;
  apply_snapshot(*st, inst.setter, s);
  // The request holds the scene plus one, 2 + 1 = 3, because 0 means that nothing is asked for.
  EXPECT_EQ(inst.shared->scene_switch.load(), 3u);
  EXPECT_EQ(param("scene").plain(), 2.0);
  // The request is taken back by hand. The parameter already holds the scene, so a second apply
  // must leave the 0 in place.
  inst.shared->scene_switch.store(0);
  apply_snapshot(*st, inst.setter, s);
  EXPECT_EQ(inst.shared->scene_switch.load(), 0u);
}

TEST_F(Undo, ChainCodesComeBackRepaired) {
  std::vector<float> s = snapshot_values(*st);
  const kavo::dsp::ChainOrder moved = {0, 2, 1, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10};
  for (std::size_t k = 0; k < 13; ++k) s[kParamCount + k] = moved[k];
  apply_snapshot(*st, inst.setter, s);
  EXPECT_EQ(chain_order(*st), moved);
  // Place 5 held code 4. With 0 there the code appears twice, 300 does not fit into a byte, and 11
  // is not one of the 13 in use. One bad code replaces the whole order with the standard one.
  for (const float bad : {0.0f, 300.0f, 11.0f}) {
    std::vector<float> r = s;
    r[kParamCount + 5] = bad;  // a repeated, an out-of-range or an unused code
    // The changed order is set again in each round. Otherwise the standard order from the round
    // before would pass the check without any repair.
    set_chain_order(*st, moved);
    apply_snapshot(*st, inst.setter, r);
    EXPECT_EQ(chain_order(*st), kavo::dsp::kStandardChainOrder) << bad;
    EXPECT_EQ(inst.fields->main().text("chain-order"), "[0,1,2,3,12,4,13,5,6,7,8,9,10]") << bad;
  }
}

TEST_F(Undo, DamagedSnapshotsSetWhatTheyCan) {
  const kavo::dsp::ChainOrder moved = {0, 2, 1, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10};
  set_chain_order(*st, moved);
  set(0.4f);
  inst.events();
  // A NaN leaves its parameter alone, and nothing is sent for it.
  std::vector<float> s = snapshot_values(*st);
  s[index_of("g_3")] = std::nanf("");
  s[index_of("dly")] = 1.5f;  // clamped
  apply_snapshot(*st, inst.setter, s);
  EXPECT_EQ(g3(), 0.4f);
  EXPECT_EQ(param("dly").normalized(), 1.0);
  // Only the one that changed is heard: every other parameter already holds its value.
  const auto ev = inst.events();
  // One changed parameter gives three events: the gesture's begin, the value and the gesture's
  // end. The parameter with the NaN gives none.
  EXPECT_EQ(ev.size(), 3u);
  EXPECT_TRUE(std::all_of(ev.begin(), ev.end(), [](const auto& e) { return e.id == "dly"; }));
  // A short one sets its length and leaves the chain order.
  std::vector<float> shorter(s.begin(), s.begin() + 10);
  // Ten values end well before the chain codes, which start at kParamCount, so the order set above
  // must survive.
  std::fill(shorter.begin(), shorter.end(), 0.0f);
  apply_snapshot(*st, inst.setter, shorter);
  for (const auto& e : inst.events()) EXPECT_LT(static_cast<std::size_t>(index_of(e.id)), 10u) << e.id;
  for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(st->param_list[k].second->normalized(), 0.0) << k;
  EXPECT_EQ(chain_order(*st), moved);
  // While a preset apply records, the writes are logged.
  std::fill(shorter.begin(), shorter.end(), 0.5f);
  // The log must be started before the snapshot is applied. Ten values are written, each a change
  // from 0 to 0.5, so ten entries are expected.
  start_write_log(*st, PresetApply{PresetApply::Kind::whole, {}});
  apply_snapshot(*st, inst.setter, shorter);
  EXPECT_EQ(st->write_log.entries->size(), 10u);
}

// ---- through the plug-in ---------------------------------------------------------------------

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

TEST(UndoHost, AnUndoAndARedoReachTheHostCompleteBeforeItAsks) {
  cttest::TestHost host;
  ctclap::register_plugins(kPlugins);
  const clap_plugin_t* plugin =
      ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), kavo::kPluginId);
  ASSERT_NE(plugin, nullptr);
  ASSERT_TRUE(plugin->init(plugin));
  auto& impl = static_cast<kavo::VocalPlugin&>(*ctclap::PluginBase::from(plugin));
  // The editor state is linked to the plug-in's own parameters and fields, so edits made here
  // travel the same way to the host as those of an open editor.
  auto st = open_editor_state(editor_links(impl.vocal_params(), impl.fields(), impl.core().shared()));
  ctclap::ParamSetter& setter = impl.setter();
  const auto* params = static_cast<const clap_plugin_params_t*>(plugin->get_extension(plugin, CLAP_EXT_PARAMS));
  cttest::EventList none, out;

  st->frame_counter = 1;
  record_history_step(*st);
  // Every parameter moved, so that the undo and the redo each write the whole set.
  std::size_t moved = 0;
  // Each parameter is sent to its far end: below 0.5 goes to 1 and the others to 0. Some may keep
  // their plain value, so those that really moved are counted, and the event totals are checked
  // against that number.
  for (const auto& [id, p] : st->param_list) {
    const double before = p->plain();
    set_param_normalized(*st, setter, *p, p->normalized() < 0.5 ? 1.0f : 0.0f);
    moved += p->plain() != before ? 1 : 0;
  }
  EXPECT_GT(moved, kParamCount * 9 / 10);
  // This flush takes the events of the edits above. They are cleared so that the counts below
  // cover the undo and the redo alone.
  params->flush(plugin, &none.in, &out.out);
  out.clear();

  // Two whole-set writes in one frame, then the host's next call.
  undo_redo(*st, setter, 0);
  EXPECT_EQ(impl.vocal_params()->find("byp")->plain(), 0.0);
  // The undo recorded the present as step 1, so this index is the redo back to it. No flush lies
  // between the two moves, so both sets of events have to wait in the queue together.
  undo_redo(*st, setter, 1);
  EXPECT_EQ(impl.vocal_params()->find("byp")->plain(), 1.0);
  params->flush(plugin, &none.in, &out.out);

  // Counts the open gestures for each parameter. It must be 0 before a begin and 1 at a value or
  // an end, so both passes have to arrive whole and in order.
  std::map<clap_id, int> open;
  std::size_t begins = 0, values = 0, ends = 0;
  for (std::size_t i = 0; i < out.slots.size(); ++i) {
    const clap_event_header_t* e = out.at(i);
    if (e->type == CLAP_EVENT_PARAM_GESTURE_BEGIN) {
      const auto* g = reinterpret_cast<const clap_event_param_gesture_t*>(e);
      EXPECT_EQ(open[g->param_id]++, 0) << "nested begin";
      ++begins;
    } else if (e->type == CLAP_EVENT_PARAM_GESTURE_END) {
      const auto* g = reinterpret_cast<const clap_event_param_gesture_t*>(e);
      EXPECT_EQ(open[g->param_id]--, 1) << "end without begin";
      ++ends;
    } else if (e->type == CLAP_EVENT_PARAM_VALUE) {
      const auto* v = reinterpret_cast<const clap_event_param_value_t*>(e);
      EXPECT_EQ(open[v->param_id], 1) << "value outside its gesture";
      ++values;
    }
  }
  // A parameter that moved is written once by the undo and once by the redo; one that did not move
  // sends nothing. A full queue that dropped events would show up as a smaller count.
  EXPECT_EQ(begins, 2 * moved);
  EXPECT_EQ(values, 2 * moved);
  EXPECT_EQ(ends, 2 * moved);
  // A gesture left open would make the host believe that the user still holds the control.
  for (const auto& [id, n] : open) EXPECT_EQ(n, 0) << id;
  plugin->destroy(plugin);
}

}  // namespace
