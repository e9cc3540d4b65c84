// Whole chains on the real parameter set inside a test's own user folder: the built-in chains,
// applying and capturing them, the user's chains file, the CHAIN PRESETS requests, the chain
// morph's sides, SAFE, the keep-your-chain question, the preset compare and chains from words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kavo/editor/assist/assist_request.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/chains/chain_library.h"
#include "kavo/editor/chains/chain_rules.h"
#include "kavo/editor/chains/chain_widgets.h"
#include "kavo/editor/chains/chains_state.h"
#include "kavo/editor/presets_page/browser_rules.h"
#include "kavo/editor/presets_page/packs.h"
#include "kavo/editor/section_presets/picker_rules.h"
#include "kavo/editor/undo_history.h"
#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/presets/library_records.h"
#include "records/record.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace {

using namespace kavo::editor;
using kavo::presets::ChainMorph;
using kavo::presets::CopyOpt;
using kavo::presets::CopyTab;
using Codes = std::vector<std::uint8_t>;

// Returns a reference into `list`, so the list has to outlive the result. Passing a temporary, as
// in `apply(builtin(builtin_chain_list(), "EQ Last"))`, works because the temporary lives to the
// end of that full expression; storing the reference would not. An unknown name throws, which
// fails the test instead of dereferencing `end()`.
const ChainPreset& builtin(const std::vector<ChainPreset>& list, std::string_view name) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const ChainPreset& p) { return p.name == name; });
  if (it == list.end()) throw std::out_of_range(std::string(name));
  return *it;
}

// Keeps the list's order, so comparing the result checks the sorting as well as the names.
std::vector<std::string> names_of(const std::vector<ChainPreset>& list) {
  std::vector<std::string> out;
  for (const auto& p : list) out.push_back(p.name);
  return out;
}

TEST(BuiltinChains, OrdersFirstThenProChainsBuiltByTheirRules) {
  const std::vector<ChainPreset> list = builtin_chain_list();
  ASSERT_EQ(list.size(), 28u);
  // The position decides the kind: indices 0 to 11 carry just an order, 12 to 27 are the sixteen
  // "PRO: " chains. A chain inserted in the wrong half fails here with its name.
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].order_only, i < 12) << list[i].name;
    EXPECT_EQ(list[i].name.starts_with("PRO: "), i >= 12) << list[i].name;
    EXPECT_EQ(list[i].order.size(), 13u) << list[i].name;
  }
  EXPECT_EQ(list.front().name, "Standard");
  EXPECT_EQ(list.back().name, "PRO: Ballad Polish");
  // Full literals pin where sections move: code 3 comes right behind 0 in the first, 5 and 6
  // follow 9 in the second, and 8 and 9 follow 1 in the third. The run 12, 4, 13 stays together in
  // each of them.
  EXPECT_EQ(builtin(list, "Tune First").order, (Codes{0, 3, 1, 2, 12, 4, 13, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(builtin(list, "FX After Space").order, (Codes{0, 1, 2, 3, 12, 4, 13, 7, 8, 9, 5, 6, 10}));
  EXPECT_EQ(builtin(list, "Space Before Dynamics").order, (Codes{0, 1, 8, 9, 2, 3, 12, 4, 13, 5, 6, 7, 10}));

  const ChainPreset& ny = builtin(list, "PRO: NY Parallel Compression");
  // The size is asserted first because the next lines index `opts[0]`.
  ASSERT_EQ(ny.opts.size(), 1u);
  EXPECT_TRUE(ny.opts[0].opt.parallel);
  EXPECT_FLOAT_EQ(ny.opts[0].opt.level, 0.39810717f);
  EXPECT_EQ(ny.tabs, (std::vector<CopyTab>{{1, 0}}));
  // Flattened to id and value so that one comparison covers content and sequence. The ids carry no
  // copy prefix; kind and slot are kept beside them in each value.
  std::vector<std::pair<std::string, float>> vals;
  for (const auto& v : ny.vals) vals.emplace_back(v.id, v.value);
  EXPECT_EQ(vals, (std::vector<std::pair<std::string, float>>{
                      {"d_on", 1}, {"ckind", 1}, {"thr", -38}, {"ratio", 10}, {"atk", 1}, {"rel", 70}, {"mkup", 10}}));

  const ChainPreset& ballad = builtin(list, "PRO: Ballad Polish");
  EXPECT_EQ(ballad.tabs, (std::vector<CopyTab>{{1, 0}, {0, 0}, {0, 1}, {6, 0}}));
  EXPECT_EQ(ballad.opts.size(), 2u);  // the note-following EQs; the compressor and plate keep defaults
  // Options equal to the defaults are left out of a chain, so an empty list here does not mean
  // that the chain has no copies.
  EXPECT_TRUE(builtin(list, "PRO: Serial Compression").opts.empty());
  EXPECT_EQ(builtin(list, "PRO: Trap Lead Stack").opts.size(), 2u);
  EXPECT_EQ(builtin(list, "PRO: Trap Lead Stack").order, builtin(list, "Comp Before EQ").order);
}

TEST(BuiltinChains, MovesAndBandValues) {
  const Codes order{0, 1, 2};
  // Section 0 comes out, leaving {1, 2}, and goes back in behind 2, giving {1, 2, 0}. The next two
  // cases share one result because a section that is its own anchor is handled like a missing
  // anchor.
  EXPECT_EQ(move_section_after(order, 0, 2), (Codes{1, 2, 0}));
  EXPECT_EQ(move_section_after(order, 1, 9), (Codes{0, 2, 1}));  // absent anchor: last
  EXPECT_EQ(move_section_after(order, 1, 1), (Codes{0, 2, 1}));  // after itself: last
  // One band yields six pairs: the section switch `eq_on`, then five values whose ids end in the
  // band's number, here 6. The switch comes first.
  const auto bands = eq_band_values({{6, 0, 3000, 1, 0.8f}});
  ASSERT_EQ(bands.size(), 6u);
  EXPECT_EQ(bands[0], (std::pair<std::string, float>{"eq_on", 1}));
  EXPECT_EQ(bands[1], (std::pair<std::string, float>{"on_6", 1}));
  EXPECT_EQ(bands[2].first, "t_6");
  EXPECT_EQ(bands[5], (std::pair<std::string, float>{"q_6", 0.8f}));
  // A default-constructed CopyOpt is the boundary case: the copy is requested with a value, yet no
  // option entry is written for it.
  const ChainPreset defaults_only = build_pro_chain("x", "", standard_order_codes(), {{CopyOpt{}, 0, 1, {{"g_1", 3}}}});
  EXPECT_TRUE(defaults_only.opts.empty());
}

// ---- chains from words ---------------------------------------------------------------------

TEST(ChainFromWords, PicksOrdersAndCopiesByTheirWords) {
  struct Case {
    std::string_view request;
    std::vector<std::string> notes;  // empty with `none`: no chain at all
    bool none = false;
  };
  // A chain needs both a building request and the word chain, so the bare word, a remark about a
  // chain and a request for "something warm" give nothing. An order named in the request wins over
  // the one a style brings: "trap" alone picks Comp Before EQ, but with "tune first" the order
  // note changes while the compression stays. A request without usable hints falls back to three
  // default picks.
  const Case cases[] = {
      {"give me a chain", {"Serial Compression", "De-Harsh When Belting", "Parallel Saturation"}},
      {"make a chain with the eq last", {"order: EQ Last"}},
      {"build a trap chain", {"order: Comp Before EQ", "NY Parallel Compression"}},
      {"build a trap chain, tune first", {"order: Tune First", "NY Parallel Compression"}},
      {"build a chain with shine on the high notes", {"High-Note Air"}},
      {"build me a warm R&B chain with air", {"Serial Compression", "Parallel Saturation", "Wide Air (Side EQ)"}},
      {"radio serial chain please, build it", {"Serial Compression", "De-Harsh When Belting", "Parallel Saturation"}},
      {"make an elvis chain", {"Slapback + Echo"}},
      {"chain", {}, true},
      {"I love this chain", {}, true},
      {"build me something warm", {}, true},
  };
  for (const Case& c : cases) {
    const auto built = chain_from_words(c.request);
    if (c.none) {
      EXPECT_FALSE(built) << c.request;
      // An empty result has nothing to dereference, so the remaining checks are skipped for these
      // cases.
      continue;
    }
    ASSERT_TRUE(built) << c.request;
    EXPECT_EQ(built->notes, c.notes) << c.request;
    EXPECT_EQ(built->chain.name, "ASSIST chain");
    // Even a request that changes just the order yields a full chain rather than an order-only
    // one.
    EXPECT_FALSE(built->chain.order_only);
  }
  const auto fallback = chain_from_words("  Give me a chain ");
  // The description is the request with its outer spaces trimmed and its capitals kept.
  EXPECT_EQ(fallback->chain.desc, "Give me a chain");
  // One copy per pick, in the order of the notes: Serial Compression takes {1, 0}, De-Harsh {0, 0}
  // and Parallel Saturation {2, 0}. The slots count separately for each kind, which is why all
  // three are 0.
  EXPECT_EQ(fallback->chain.tabs, (std::vector<CopyTab>{{1, 0}, {0, 0}, {2, 0}}));
  EXPECT_EQ(fallback->chain.order, standard_order_codes());
  EXPECT_TRUE(chain_from_words("make a chain with the eq last")->chain.tabs.empty());
}

TEST(ChainFromWords, AFifthCopyOfAKindDropsThePick) {
  // Six EQ chains asked for: the first four fill EQ copies 0..3, the rest add nothing.
  const auto built = chain_from_words("build a chain: sandwich, harsh, low notes, high notes, presence, wide");
  ASSERT_TRUE(built);
  // Slots 0 to 3 are the whole supply for one kind. A pick that no longer fits disappears from the
  // notes too, so the user is not told about a copy that was not added.
  EXPECT_EQ(built->notes,
            (std::vector<std::string>{"EQ Sandwich", "De-Harsh When Belting", "Low-Note Warmth", "High-Note Air"}));
  EXPECT_EQ(built->chain.tabs, (std::vector<CopyTab>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
  // A pick's values have to move along with its copy. High-Note Air comes fourth here, so its
  // `f_11` must be stored for slot 3; with its original slot it would write into another pick's
  // copy.
  const bool reindexed = std::any_of(built->chain.vals.begin(), built->chain.vals.end(),
                                     [](const auto& v) { return v.slot == 3 && v.id == "f_11"; });
  EXPECT_TRUE(reindexed);
}

// ---- on an instance --------------------------------------------------------------------------

struct ChainsTest : kavo_test::UserFolder {
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;

  // The folder is set up before the instance is created, so that whatever the instance reads or
  // writes lands in this test's own folder.
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  // Undoes SetUp in reverse: the state goes before the instance that opened it, and both go before
  // the folder they use.
  void TearDown() override {
    st.reset();
    inst.reset();
    UserFolder::TearDown();
  }
  // The plain ChainsTest cases draw nothing, so the frame counter is moved by hand. Consecutive
  // actions then fall into different frames, as separate clicks would.
  void next_frame() { ++st->frame_counter; }
  double plain(std::string_view id) const { return inst->param(id).plain(); }
  // T has to be the type the field is edited with: `section-copies` goes with a vector of CopyTab
  // both in `tabs()` and in `set_tabs()`.
  template <class T>
  T field(std::string_view key) const {
    return st->read_field<T>(key).value();
  }
  std::vector<CopyTab> tabs() const { return field<std::vector<CopyTab>>("section-copies"); }
  // Replaces just the list of copies, without going through `apply_chain`. A test that also needs
  // certain values in a copy sets parameters such as `x2_g_1` itself.
  void set_tabs(std::vector<CopyTab> t) {
    st->edit_field<std::vector<CopyTab>>("section-copies", [&](auto& v) { v = t; });
  }
  // An exception leaving an edit marks the field as unusable, which is the state the capture and
  // morph tests need. A failing ASSERT returns from this helper alone; the calling test goes on.
  void poison(std::string_view key) {
    st->field(key)->edit([](std::string&) { throw 1; });
    ASSERT_TRUE(st->field(key)->poisoned());
  }
  // Starts a new frame first, so that each applied chain gets an undo step of its own and tests
  // can count steps around the call.
  void apply(const ChainPreset& p) {
    next_frame();
    apply_chain(*st, inst->setter, p);
  }
  // Gives an empty string when there are no notices, since `back()` on an empty container is
  // undefined.
  std::string last_notice() const { return st->notices.empty() ? std::string() : st->notices.back(); }
  // Sets the order directly in the state, with no chain applied. The codes are normalized first,
  // as the state takes the normalized form.
  void set_order(const Codes& codes) {
    set_chain_order(*st, kavo::dsp::normalize_chain_order(codes.data(), codes.size()));
  }
};

TEST_F(ChainsTest, ApplyingAProChainIsOneNamedStepThatSwitchesItsCopiesOn) {
  const auto list = builtin_chain_list();
  const std::size_t steps = st->history.snapshots.size();
  apply(builtin(list, "PRO: Ballad Polish"));
  EXPECT_EQ(st->history.snapshots.size(), steps + 1);
  // The history label drops the "PRO: " prefix, while the notice checked below keeps the full
  // name.
  EXPECT_EQ(st->history.labels.back(), "Chain: Ballad Polish");
  // A copy's parameter prefix is its slot plus 2. The chain's tabs {1, 0}, {0, 0}, {0, 1} and {6,
  // 0} therefore become `x2_d_on`, `x2_eq_on`, `x3_eq_on` and `x2_rev_on`.
  for (std::string_view id : {"x2_eq_on", "x3_eq_on", "x2_d_on", "x2_rev_on"}) EXPECT_EQ(plain(id), 1.0) << id;
  EXPECT_NEAR(plain("x2_thr"), -22.0, 1e-3);
  EXPECT_NEAR(plain("x3_f_11"), 10000.0, 1.0);
  EXPECT_EQ(tabs(), builtin(list, "PRO: Ballad Polish").tabs);
  EXPECT_EQ(last_notice(), "Chain \"PRO: Ballad Polish\" loaded.");

  // Undo brings back the chain without copies.
  undo_redo(*st, inst->setter, st->history.snapshots.size() - 1);
  EXPECT_TRUE(tabs().empty());
}

TEST_F(ChainsTest, OrderOnlyAndValueLessChainsTouchOnlyWhatTheyCarry) {
  // Sets up marks that an unwanted write would erase: a gain of 5 in the first EQ copy, and a
  // compressor copy that is switched off before any chain lists it.
  set_tabs({{0, 0}});
  inst->param("x2_g_1").set_plain(5.0);
  inst->param("x2_d_on").set_plain(0.0);
  apply(builtin(builtin_chain_list(), "EQ Last"));
  EXPECT_EQ(chain_order(*st).back(), kavo::dsp::kSecEq);
  EXPECT_EQ(tabs(), (std::vector<CopyTab>{{0, 0}}));
  EXPECT_EQ(st->history.labels.back(), "Chain: EQ Last");

  // This chain has copies but no values, unlike the PRO chains. Without values there is nothing to
  // build the copies' sound from, so applying it replaces the list and leaves the parameters
  // alone, including the switch of the newly listed {1, 0}.
  ChainPreset lists_only;
  lists_only.name = "Mine";
  lists_only.order = standard_order_codes();
  lists_only.tabs = {{0, 0}, {1, 0}};
  apply(lists_only);
  EXPECT_EQ(tabs(), lists_only.tabs);
  EXPECT_NEAR(plain("x2_g_1"), 5.0, 1e-4);  // not reset
  EXPECT_EQ(plain("x2_d_on"), 0.0);         // not switched on
}

TEST_F(ChainsTest, ApplyingDeselectsAMissingCopyAndNamesTheAssistantsChain) {
  // The copy being edited, {2, 0}, is missing from the chain applied below. Selection and prefix
  // must be cleared together; a leftover "x2_" would keep pointing the editor at a copy that has
  // gone.
  set_tabs({{2, 0}});
  st->editing_copy = CopyRef{2, 0};
  st->copy_prefix = "x2_";
  ChainPreset assist;
  assist.name = "ASSIST chain";
  assist.order = standard_order_codes();
  assist.tabs = {{0, 0}};
  const std::size_t notices = st->notices.size();
  apply(assist);
  EXPECT_FALSE(st->editing_copy);
  EXPECT_TRUE(st->copy_prefix.empty());
  // The name "ASSIST chain" selects a label of its own and suppresses the loaded notice, because
  // the assistant answers in its chat.
  EXPECT_EQ(st->history.labels.back(), "ASSIST built a chain");
  EXPECT_EQ(st->notices.size(), notices);

  ChainPreset twice = assist;
  // The prefix is stripped repeatedly: "PRO: PRO: Twice" is labelled "Chain: Twice", not "Chain:
  // PRO: Twice".
  twice.name = "PRO: PRO: Twice";
  apply(twice);
  EXPECT_EQ(st->history.labels.back(), "Chain: Twice");
}

TEST_F(ChainsTest, LevelMatchStartsACompareFromTheOutputLevel) {
  auto& settings = inst->shared->settings;
  // With level match off, a usable output level of 0.25 is present but must be ignored: no compare
  // starts and the reference stays 0.
  inst->param("lmatch").set_plain(0.0);
  settings.lmatch_now.store(0.25f);
  apply(builtin(builtin_chain_list(), "Tone Last"));
  EXPECT_FALSE(st->loudness_compare_start);
  EXPECT_EQ(settings.lmatch_ref.load(), 0.0f);

  inst->param("lmatch").set_plain(1.0);
  // A near-silent level still starts the compare but leaves the reference at 0, so that no gain is
  // worked out against almost nothing.
  settings.lmatch_now.store(1e-9f);
  apply(builtin(builtin_chain_list(), "Standard"));
  EXPECT_TRUE(st->loudness_compare_start);
  EXPECT_EQ(settings.lmatch_ref.load(), 0.0f);  // too quiet to be a reference
  settings.lmatch_now.store(0.25f);
  apply(builtin(builtin_chain_list(), "Tone Last"));
  // Exact equality holds because the level is taken over unchanged and 0.25 has an exact float
  // representation.
  EXPECT_EQ(settings.lmatch_ref.load(), 0.25f);
}

TEST_F(ChainsTest, ResetOrderPutsTheStandardOrderBackAndKeepsCopies) {
  // Sections 1 and 2 are swapped and the anchor is moved to 9, so the reset has two things to put
  // back. The copy {3, 0} is there to show what it must not touch.
  set_order({0, 2, 1, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10});
  st->edit_field<std::uint8_t>("harm-anchor", [](auto& a) { a = 9; });
  set_tabs({{3, 0}});
  next_frame();
  reset_chain_order(*st);
  EXPECT_TRUE(order_is_standard(*st));
  // The anchor belongs to the order: leaving it at 9 would keep part of the old arrangement after
  // a reset.
  EXPECT_EQ(field<std::uint8_t>("harm-anchor"), 3);
  EXPECT_EQ(tabs(), (std::vector<CopyTab>{{3, 0}}));
  EXPECT_EQ(st->history.labels.back(), "Chain order reset");
  EXPECT_EQ(last_notice(), "Section order reset to the standard chain.");
}

TEST_F(ChainsTest, CaptureAndApplyAroundUnusableCellsAndOutOfRangeCopies) {
  apply(builtin(builtin_chain_list(), "PRO: NY Parallel Compression"));
  // Captures straight after applying, so the result can be held against the chain that was just
  // loaded.
  const ChainPreset captured = capture_chain(*st, "NY");
  EXPECT_EQ(captured.tabs, (std::vector<CopyTab>{{1, 0}}));
  ASSERT_EQ(captured.opts.size(), 1u);
  const auto thr =
      std::find_if(captured.vals.begin(), captured.vals.end(), [](const auto& v) { return v.id == "thr"; });
  ASSERT_NE(thr, captured.vals.end());
  EXPECT_NEAR(thr->value, -38.0f, 1e-3);
  // Capture takes values for the copies that are listed and no others; with {1, 0} as the single
  // copy, each value must carry kind 1 and slot 0.
  EXPECT_TRUE(std::all_of(captured.vals.begin(), captured.vals.end(),
                          [](const auto& v) { return v.slot == 0 && v.kind == 1; }));

  // One unusable field must not spoil the rest of the capture: its part comes back empty and the
  // copies are still read.
  poison("section-copies-at");
  const ChainPreset partial = capture_chain(*st, "x");
  EXPECT_TRUE(partial.at.empty());
  EXPECT_EQ(partial.tabs, captured.tabs);
  ChainPreset other = captured;
  other.tabs = {{0, 0}};
  // Clearing the values reduces this chain to its lists, so the check below concerns the fields
  // and not parameter writes.
  other.vals.clear();
  apply(other);  // the unusable field stays as it was, the others change
  EXPECT_EQ(tabs(), other.tabs);

  ChainPreset odd;
  odd.name = "Pack chain";
  odd.order = standard_order_codes();
  // Slot 4 lies past the last EQ slot, 3, and kind 7 has no copy to write to. A chain from a pack
  // may hold such entries, so applying it must tolerate them.
  odd.tabs = {{7, 0}, {0, 4}};
  odd.vals = {{0, 4, "g_1", 6.0f}, {7, 0, "g_1", 6.0f}};
  // These are the first and last EQ copies, slots 0 and 3. Switching them off beforehand exposes
  // an out-of-range slot that is wrapped or clamped onto a real copy.
  for (std::string_view id : {"x2_eq_on", "x5_eq_on"}) inst->param(id).set_plain(0.0);
  apply(odd);
  EXPECT_EQ(tabs(), odd.tabs);  // stored as given
  for (std::string_view id : {"x2_eq_on", "x5_eq_on"}) EXPECT_EQ(plain(id), 0.0) << id;
}

// ---- the user's chains file and the menu's requests ----------------------------------------------

TEST_F(ChainsTest, SavedChainsAreSortedPrettyAndReplacedByExactName) {
  // Saved out of order on purpose. "A" and "a" differ in case alone and must both survive, since
  // replacing needs an exact name.
  for (std::string_view n : {"b", "A", "a"}) {
    next_frame();
    EXPECT_TRUE(save_own_chain(*st, n));
  }
  EXPECT_EQ(names_of(load_chain_presets()), (std::vector<std::string>{"A", "a", "b"}));
  EXPECT_EQ(last_notice(), "Chain \"a\" saved.");
  const std::string text = read_file("chain_presets.json").value();
  // Fixes the layout of the file: two-space indentation and the leading keys, including an empty
  // description that is written out rather than skipped.
  EXPECT_NE(text.find("\n  {\n    \"name\": \"A\",\n    \"desc\": \"\",\n    \"order\": ["), std::string::npos) << text;
  const std::vector<std::string_view> keys = {"\"name\"", "\"desc\"",  "\"order\"",      "\"tabs\"", "\"at\"",
                                              "\"opts\"", "\"names\"", "\"order_only\"", "\"vals\""};
  // Each search starts where the previous key was found, so a key written too early is not found
  // and the order is checked along with the presence.
  std::size_t at = 0;
  for (std::string_view k : keys) {
    const std::size_t found = text.find(k, at);
    ASSERT_NE(found, std::string::npos) << k;
    at = found;
  }

  // Two imports against a stored "b": the same name replaces the entry, while "B" is added beside
  // it. The sort ignores case first and puts the capital ahead on a tie, giving A, a, B, b.
  ChainPreset incoming;
  incoming.name = "b";
  incoming.order_only = true;
  ChainPreset variant;
  variant.name = "B";
  ASSERT_TRUE(import_chain_presets(std::vector<ChainPreset>{incoming, variant}));
  const auto list = load_chain_presets();
  EXPECT_EQ(names_of(list), (std::vector<std::string>{"A", "a", "B", "b"}));
  EXPECT_TRUE(list[3].order_only);  // replaced

  // A blank name is refused without touching the file, and an index past the end, 99 among four
  // chains, deletes nothing. Index 0 then removes "A", the first in sorted order.
  EXPECT_FALSE(save_own_chain(*st, "   "));
  delete_own_chain(*st, 99);
  delete_own_chain(*st, 0);
  EXPECT_EQ(names_of(load_chain_presets()), (std::vector<std::string>{"a", "B", "b"}));
}

TEST_F(ChainsTest, TheFileReaderTakesKeysInAnyOrderAndRejectsRepeats) {
  struct Case {
    std::string text;
    std::vector<std::string> names;
  };
  // Unknown keys are skipped and missing ones tolerated, but a repeated key, a top-level object
  // instead of an array, or text that is not JSON yields an empty list and no exception.
  const Case cases[] = {
      {R"([{"order":[0,1],"name":"Short","extra":{"x":1}}])", {"Short"}},
      {R"({"name":"Short"})", {}},
      {R"([{"name":"One","name":"Two"}])", {}},
      {"not json", {}},
  };
  for (const Case& c : cases) {
    write_file("chain_presets.json", c.text);
    EXPECT_EQ(names_of(load_chain_presets()), c.names) << c.text;
  }
  // Keys missing from the file leave their members empty or false, so a short entry remains
  // loadable.
  write_file("chain_presets.json", R"([{"name":"Short","order":[0,1]}])");
  const ChainPreset p = load_chain_presets().at(0);
  EXPECT_TRUE(p.desc.empty() && p.tabs.empty() && p.at.empty() && p.opts.empty() && p.names.empty() && p.vals.empty() &&
              !p.order_only);

  // A damaged file is kept aside before the next save replaces it.
  write_file("chain_presets.json", "[{broken");
  next_frame();
  ASSERT_TRUE(save_own_chain(*st, "New"));
  // The qualification is needed: a variable is already in scope inside its own initializer, so a
  // plain `others(...)` would refer to the variable being declared.
  const auto others = UserFolder::others("chain_presets.json");
  ASSERT_EQ(others.size(), 1u);
  EXPECT_TRUE(is_kept_aside_name(others[0], "chain_presets.json")) << others[0];
}

TEST_F(ChainsTest, FailedWritesSayWhyInsteadOfConfirming) {
  std::filesystem::create_directories(data_dir() / "chain_presets.json" / "inside");  // nothing renames over it
  EXPECT_FALSE(save_own_chain(*st, "Mine"));
  // Only the start is compared, since the reason in the parentheses depends on the platform.
  EXPECT_TRUE(last_notice().starts_with("Couldn't write the file (")) << last_notice();
  // The answer file is blocked in the same way as the chains file. The toggle's result is not
  // looked at here, so the notice has to carry the failure.
  std::filesystem::create_directories(data_dir() / "chain_on_preset.txt" / "inside");
  toggle_chain_question(*st);
  EXPECT_TRUE(last_notice().starts_with("Couldn't write the file (")) << last_notice();
}

TEST_F(ChainsTest, MenuRequestsAreCarriedOutOnlyWhenTheyMeanSomething) {
  std::string name_box = "  ";
  ChainMenuRequests req;
  // Both requests are empty of effect: the order is already standard and the name is blank.
  // Nothing may be recorded, announced or written.
  req.reset_order = true;
  req.save = true;
  const std::size_t steps = st->history.snapshots.size();
  EXPECT_FALSE(act_on_chain_menu(*st, inst->setter, req, name_box));
  EXPECT_EQ(st->history.snapshots.size(), steps);
  EXPECT_TRUE(st->notices.empty());
  EXPECT_FALSE(read_file("chain_presets.json"));

  name_box = " Comp ";
  // Applying and saving in one request is carried out in full. The name is stored trimmed, " Comp
  // " becoming "Comp", and the box is emptied for the next one.
  ChainMenuRequests apply_and_save;
  apply_and_save.save = true;
  apply_and_save.apply = builtin(builtin_chain_list(), "Comp Before EQ");
  EXPECT_TRUE(act_on_chain_menu(*st, inst->setter, apply_and_save, name_box));
  EXPECT_TRUE(name_box.empty());
  EXPECT_EQ(load_chain_presets().at(0).name, "Comp");
}

TEST_F(ChainsTest, ExportWritesTheChainItsSoundAndAWholeMorphOnly) {
  next_frame();
  // Stores side A alone, which leaves the morph half built. Such a morph stays out of the pack, as
  // the check on `pack->morph` shows.
  store_chain_side(*st, inst->setter, 0);
  // An empty name falls back to "My Chain", which also names the file and, with " (sound)" added,
  // the preset stored beside the chain.
  export_current_chain(*st, "");
  const auto dir = kavo::library::packs_dir();
  ASSERT_TRUE(dir);
  const auto text = kavo::library::read_whole_file(std::filesystem::path(*dir) / "My Chain.ctkavo");
  ASSERT_TRUE(text);
  const auto pack = kavo::presets::deserialize_pack(*text);
  ASSERT_TRUE(pack);
  ASSERT_EQ(pack->chains.size(), 1u);
  EXPECT_EQ(pack->chains[0].name, "My Chain");
  ASSERT_EQ(pack->presets.size(), 1u);
  EXPECT_EQ(pack->presets[0].name, "My Chain (sound)");
  EXPECT_FALSE(pack->morph);
  EXPECT_TRUE(last_notice().starts_with("Exported the chain \"My Chain\" to ")) << last_notice();
}

// ---- chain morph and SAFE ----------------------------------------------------------------------------

TEST_F(ChainsTest, StoringSidesCountsMovesTheKnobAndSaysWhatIsNext) {
  // The starting count is read rather than assumed; later checks are relative to it.
  const std::uint32_t gen = field<ChainMorph>("chain-morph").gen;
  store_chain_side(*st, inst->setter, 1);
  EXPECT_EQ(last_notice(), "Chain B stored. Now build the other chain and store it too.");
  // Storing a side moves the knob to that side's end, 1 for B and 0 for A, so the sound just
  // stored is the one still heard.
  EXPECT_EQ(plain("chmorph"), 1.0);
  EXPECT_FALSE(field<ChainMorph>("chain-morph").a);
  store_chain_side(*st, inst->setter, 0);
  // Storing the same side again counts as a change too: one store of B and two of A raise `gen` by
  // 3.
  store_chain_side(*st, inst->setter, 0);
  EXPECT_EQ(last_notice(), "Chain A stored. Turn MORPH to blend A into B.");
  EXPECT_EQ(plain("chmorph"), 0.0);
  const ChainMorph m = field<ChainMorph>("chain-morph");
  EXPECT_EQ(m.gen, gen + 3);
  // Performance and match parameters are left out of a stored side, so blending the sides has no
  // values for them.
  for (const auto& v : m.a->vals) {
    EXPECT_FALSE(kavo::presets::is_performance_key(v.id)) << v.id;
    EXPECT_FALSE(kavo::presets::is_match_key(v.id)) << v.id;
  }
  EXPECT_EQ(m.a->order, standard_order_codes());
  EXPECT_TRUE(read_morph_sides(*st).a && read_morph_sides(*st).b);

  clear_chain_morph(*st);
  // Clearing raises the count to `gen + 4` instead of resetting it, so anyone comparing counts
  // sees a change.
  EXPECT_EQ(field<ChainMorph>("chain-morph").gen, gen + 4);
  EXPECT_FALSE(read_morph_sides(*st).a || read_morph_sides(*st).b);
  EXPECT_EQ(plain("chmorph"), 0.0);  // CLEAR leaves the knob
  poison("chain-morph");
  EXPECT_FALSE(read_morph_sides(*st).a);
  clear_chain_morph(*st);  // does nothing, does not throw
}

TEST(ChainMorphBar, LabelAndPointer) {
  // The position is B's share: 0.25 reads as A 75% and B 25%. Until both sides are stored, the
  // hint replaces the percentages whatever the position.
  EXPECT_EQ(morph_bar_label(0.25f, true), "A 75%  \u00b7  B 25%");
  EXPECT_EQ(morph_bar_label(0.25f, false), "store A and B to morph");
  // The arguments are pointer, left edge and width: (150 - 100) / 200 = 0.25. Pointers beyond the
  // bar are clamped, so 50 gives 0 and 400, which would work out at 1.5, gives 1.
  EXPECT_EQ(morph_position(50.0f, 100.0f, 200.0f), 0.0f);
  EXPECT_EQ(morph_position(400.0f, 100.0f, 200.0f), 1.0f);
  EXPECT_EQ(morph_position(150.0f, 100.0f, 200.0f), 0.25f);
}

TEST_F(ChainsTest, SafeTwiceChangesNothingButTheFlag) {
  set_tabs({{0, 0}});
  // Values are taken before the first toggle and compared after the second, so a bypass done by
  // overwriting parameters or copies would show up. The unchanged step count means that SAFE stays
  // out of the undo history.
  const auto before = snapshot_values(*st);
  const std::size_t steps = st->history.snapshots.size();
  toggle_safe(*st);
  EXPECT_TRUE(safe_on(*st));
  EXPECT_EQ(last_notice(), "SAFE on: copies, parallel stages and section options are bypassed.");
  toggle_safe(*st);
  EXPECT_FALSE(safe_on(*st));
  EXPECT_EQ(last_notice(), "SAFE off: copies and options are back.");
  EXPECT_EQ(snapshot_values(*st), before);
  EXPECT_EQ(tabs(), (std::vector<CopyTab>{{0, 0}}));
  EXPECT_EQ(st->history.snapshots.size(), steps);
}

// ---- the keep-your-chain question ------------------------------------------------------------------

TEST_F(ChainsTest, TheAnswerFileReadsOneTrimmedWord) {
  // Surrounding whitespace is ignored but case is not, so "Keep" counts as no answer. Text that is
  // not recognized falls back to asking.
  const std::pair<std::string, ChainAnswer> cases[] = {
      {"keep\n", ChainAnswer::keep}, {" standard ", ChainAnswer::standard},
      {"Keep", ChainAnswer::ask},    {"", ChainAnswer::ask},
      {"ask", ChainAnswer::ask},
  };
  EXPECT_EQ(read_chain_answer(), ChainAnswer::ask);  // no file
  for (const auto& [text, answer] : cases) {
    write_file("chain_on_preset.txt", text);
    EXPECT_EQ(read_chain_answer(), answer) << text;
  }
  ChainAnswer a = ChainAnswer::ask;
  std::vector<ChainAnswer> cycle;
  // The assignment both advances and records the answer, so the vector holds the three successors
  // of `ask` and ends where it began.
  for (int i = 0; i < 3; ++i) cycle.push_back(a = next_chain_answer(a));
  EXPECT_EQ(cycle, (std::vector<ChainAnswer>{ChainAnswer::keep, ChainAnswer::standard, ChainAnswer::ask}));
  ASSERT_TRUE(write_chain_answer(ChainAnswer::standard));
  EXPECT_EQ(read_file("chain_on_preset.txt"), "standard");
}

TEST_F(ChainsTest, ReasonsNameWhatDiffersFromTheStandardChain) {
  EXPECT_EQ(chain_reasons(*st), "");
  CopyOpt level_only;
  // A changed level without the parallel switch does not count as an option in use, so this entry
  // alone must give no reason.
  level_only.level = 0.9f;
  CopyOpt parallel;
  parallel.parallel = true;
  CopyOpt trimmed;
  trimmed.trim_db = 1.0f;
  st->edit_field<std::vector<kavo::presets::SectionOpt>>("section-opts", [&](auto& v) { v = {{2, level_only}}; });
  EXPECT_EQ(chain_reasons(*st), "");
  set_tabs({{0, 0}});
  // Three entries but two that count: section 1 is parallel and section 4 is trimmed, while
  // section 2 has just a level. Hence "options on 2 sections".
  st->edit_field<std::vector<kavo::presets::SectionOpt>>("section-opts", [&](auto& v) {
    v = {{2, level_only}, {1, parallel}, {4, trimmed}};
  });
  EXPECT_EQ(chain_reasons(*st), "1 section copy, options on 2 sections");
  // Adds the third reason and a second copy, which checks the fixed sequence of the parts, the
  // comma between them and the plural.
  set_order({0, 2, 1, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10});
  set_tabs({{0, 0}, {1, 0}});
  EXPECT_EQ(chain_reasons(*st), "your own section order, 2 section copies, options on 2 sections");
}

TEST_F(ChainsTest, ThePresetLoadAsksKeepsOrPutsTheStandardChainBack) {
  // A reference to the page's own state, so the checks below see what each call changes.
  ChainsState& cs = page_state<ChainsState>(*st);
  chain_question_apply(*st, inst->setter, "Velvet");
  EXPECT_FALSE(cs.question);  // a standard chain: nothing to ask

  set_tabs({{0, 0}});
  // Ticked in advance to prove that opening a question clears the box; a leftover tick would store
  // an answer the user did not ask to keep.
  cs.dont_ask = true;
  chain_question_apply(*st, inst->setter, "Velvet");
  ASSERT_TRUE(cs.question);
  EXPECT_EQ(cs.question->reasons, "1 section copy");
  EXPECT_FALSE(cs.dont_ask);

  // Escape counts as KEEP MY CHAIN; checked, it is remembered.
  cs.dont_ask = true;
  answer_chain_question(*st, ChainChoice::keep);
  EXPECT_FALSE(cs.question);
  EXPECT_EQ(read_file("chain_on_preset.txt"), "keep");
  EXPECT_EQ(last_notice(), "I'll keep your chain when you load presets (change it in CHAIN PRESETS).");
  EXPECT_EQ(tabs().size(), 1u);
  // The stored answer is now "keep", so the same preset load with the same copy asks nothing.
  chain_question_apply(*st, inst->setter, "Velvet");
  EXPECT_FALSE(cs.question);  // KEEP: silent

  write_file("chain_on_preset.txt", "standard");
  set_order({0, 2, 1, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10});
  st->edit_field<std::uint8_t>("harm-anchor", [](auto& a) { a = 9; });
  // Gives the coming change a frame of its own, apart from the edits that prepared it.
  next_frame();
  const std::size_t steps = st->history.snapshots.size();
  chain_question_apply(*st, inst->setter, "X");
  EXPECT_EQ(last_notice(), "\"X\" loaded on the standard chain (your setting: STANDARD; change it in CHAIN PRESETS).");
  EXPECT_TRUE(order_is_standard(*st));
  EXPECT_TRUE(tabs().empty());
  EXPECT_EQ(field<std::uint8_t>("harm-anchor"), 3);
  // Order, copies and anchor are put back in one step, so a single undo returns the user's whole
  // chain.
  EXPECT_EQ(st->history.snapshots.size(), steps + 1);
  EXPECT_EQ(st->history.labels.back(), "Standard chain");
  // The newest snapshot holds the state from before the last step, so index `size() - 1` means one
  // undo.
  undo_redo(*st, inst->setter, st->history.snapshots.size() - 1);
  EXPECT_EQ(tabs().size(), 1u);
  EXPECT_FALSE(order_is_standard(*st));
}

TEST_F(ChainsTest, TheDialogsStandardAnswerAndTheSettingButton) {
  ChainsState& cs = page_state<ChainsState>(*st);
  set_tabs({{0, 0}});
  chain_question_apply(*st, inst->setter, "Velvet");
  next_frame();
  answer_chain_question(*st, ChainChoice::standard);
  // The preset's name comes from the open question, as the answer call does not receive it. The
  // wording differs from the one used when the stored setting decides.
  EXPECT_EQ(last_notice(), "\"Velvet\" on the standard chain: standard order, no copies.");
  EXPECT_TRUE(tabs().empty());
  EXPECT_FALSE(read_file("chain_on_preset.txt"));  // not checked: nothing stored
  EXPECT_FALSE(cs.question);

  // This button switches between keeping and asking and does not pass through STANDARD, unlike
  // `next_chain_answer`.
  toggle_chain_question(*st);
  EXPECT_EQ(read_chain_answer(), ChainAnswer::keep);
  EXPECT_EQ(last_notice(), "OK, I'll keep your chain when you load presets (no question).");
  EXPECT_EQ(chain_question_setting_hover(ChainAnswer::keep),
            "You chose \"KEEP MINE\" for presets. Click to have KEEP YOUR CHAIN? pop up again every time you load a "
            "preset");
  toggle_chain_question(*st);
  EXPECT_EQ(read_chain_answer(), ChainAnswer::ask);
  EXPECT_EQ(last_notice(), "OK: KEEP YOUR CHAIN? will pop up again each time you load a preset.");
}

// ---- the preset compare ------------------------------------------------------------------------------

TEST_F(ChainsTest, BackToMineRestoresEverythingFromBeforeTrying) {
  // Name and sound are both set to known values, because going back must restore the two together.
  st->edit_field<std::string>("preset-name", [](auto& n) { n = "Mine"; });
  inst->param("air").set_plain(3.0);
  begin_preset_trial(*st, "First");
  inst->param("air").set_plain(-6.0);  // the preset and a hand change while trying
  st->edit_field<std::string>("preset-name", [](auto& n) { n = "First"; });
  // A second trial during a running compare changes the name on trial but keeps the first
  // snapshot. Taking a new one would make -6 the value to go back to instead of 3.
  begin_preset_trial(*st, "Second");
  EXPECT_EQ(page_state<ChainsState>(*st).name_on_trial, "Second");
  inst->param("air").set_plain(-9.0);
  back_to_mine(*st, inst->setter);
  EXPECT_NEAR(plain("air"), 3.0, 1e-4);
  EXPECT_EQ(field<std::string>("preset-name"), "Mine");
  EXPECT_FALSE(compare_running(*st));

  begin_preset_trial(*st, "Third");
  st->edit_field<std::string>("preset-name", [](auto& n) { n = "Third"; });
  inst->param("air").set_plain(2.0);
  // Keeping the preset ends the compare and drops the saved sound, so a later call to go back has
  // nothing to restore.
  keep_tried_preset(*st);
  back_to_mine(*st, inst->setter);  // the same frame's BACK TO MINE finds nothing
  EXPECT_EQ(field<std::string>("preset-name"), "Third");
  EXPECT_NEAR(plain("air"), 2.0, 1e-4);
}

TEST_F(ChainsTest, ThePresetsPageStartsACompareAndTheSectionPickerEndsIt) {
  st->edit_field<std::string>("preset-name", [](auto& n) { n = "Mine"; });
  const double air = plain("air");
  CellRequests first;
  first.load = "Alt Rock Lead";
  next_frame();
  handle_preset_requests(*st, inst->setter, first);
  // Loading through the presets page must start the compare before the preset changes the sound;
  // otherwise the stored state would already be the new one.
  ASSERT_TRUE(compare_running(*st));
  EXPECT_EQ(page_state<ChainsState>(*st).name_on_trial, "Alt Rock Lead");
  CellRequests second;
  second.load = "Init";
  next_frame();
  handle_preset_requests(*st, inst->setter, second);
  EXPECT_EQ(page_state<ChainsState>(*st).name_on_trial, "Init");
  EXPECT_EQ(page_state<ChainsState>(*st).compare->preset_name, "Mine");  // still the sound from before
  back_to_mine(*st, inst->setter);
  EXPECT_NEAR(plain("air"), air, 1e-4);

  begin_preset_trial(*st, "Init");
  next_frame();
  // Applying a section preset is an edit of the user's own, so the compare ends; going back
  // afterwards would throw that edit away.
  apply_user_section_preset(*st, inst->setter, "TONE", {"TONE", "Warm", {{"air", 0.7f}}, 0});
  EXPECT_FALSE(compare_running(*st));
}

// ---- the assistant ------------------------------------------------------------------------------

TEST_F(ChainsTest, TheAssistantBuildsTheChainsItsHelpOffers) {
  next_frame();
  handle_assistant_request(*st, inst->setter, "build me a warm R&B chain with air");
  // Only the opening of the reply is pinned, so text may follow it. The copy count matches the
  // three picks, one each of three different kinds.
  EXPECT_TRUE(st->assistant_chat.back().text.starts_with(
      "Built your chain: Serial Compression \u00b7 Parallel Saturation \u00b7 Wide Air (Side EQ). 3 section copies "
      "added."))
      << st->assistant_chat.back().text;
  EXPECT_EQ(st->history.labels.back(), "ASSIST built a chain");
  EXPECT_EQ(tabs().size(), 3u);
  EXPECT_EQ(plain("x2_e_on"), 1.0);
  next_frame();
  // Asked on top of the chain just built. The reply now leads with the order, because this request
  // picks one.
  handle_assistant_request(*st, inst->setter, "make an aggressive trap chain");
  EXPECT_TRUE(st->assistant_chat.back().text.starts_with("Built your chain: order: Comp Before EQ"))
      << st->assistant_chat.back().text;
}

// ---- as drawn ------------------------------------------------------------------------------------

// The chain strip's end as the editor lays it out, the menu opening below it.
constexpr StoredRect kBar{900, 286, 960, 310};
// The test clicks (987, 298), the centre of this rectangle, so moving it means moving that point
// too.
constexpr StoredRect kSafe{964, 286, 1010, 310};
const ImVec2 kPresetsButton{946, 298};
// This point and the three below lie on one row of the opened menu. The menu must be open before
// they are clicked, and a layout change there moves them.
const ImVec2 kStoreA{644, 359};
const ImVec2 kStoreB{864, 359};
const ImVec2 kClear{924, 359};
const ImVec2 kMorphBar{754, 359};

struct ChainWidgetsTest : ChainsTest {
  // The drawing callback captures the fixture by reference, so the canvas must not outlive the
  // test. The dialog is drawn last, after the widgets it covers.
  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st,
        [&](ctui::Frame& frame) {
          chain_order_bar(PageCall{frame, inst->setter, *st, kBar});
          safe_button(PageCall{frame, inst->setter, *st, kSafe});
          preset_compare_bar(PageCall{frame, inst->setter, *st, {20, 900, 1220, 938}});
          keep_chain_dialog(PageCall{frame, inst->setter, *st, {0, 0, 1240, 954}});
        },
        kavo_test::PageCanvas{.count_frames = true});
  }
};

TEST_F(ChainWidgetsTest, TheMenuListsChainsAndCarriesOutItsButtons) {
  auto ed = canvas();
  ed.frames(2);
  ed.click(kPresetsButton.x, kPresetsButton.y);
  ed.frames(1);
  ASSERT_TRUE(page_state<ChainsState>(*st).menu_open);
  for (std::string_view text : {"CHAIN PRESETS", "Standard", "PRO: NY Parallel Compression", "EXPORT", "RESET ORDER",
                                "STORE A", "STORE B", "PRESETS: ASK", "store A and B to morph"})
    EXPECT_TRUE(ed.shows(text)) << text;
  // The user's chains come after the built-in ones and need scrolling to. The wheel is turned back
  // below because the next click relies on the unscrolled row positions.
  ed.wheel(700, 600, -40);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("YOURS"));
  EXPECT_TRUE(ed.shows("None yet: name your chain below and SAVE."));
  ed.wheel(700, 600, 40);

  ed.click(700, 416);  // "Comp Before EQ"
  EXPECT_FALSE(page_state<ChainsState>(*st).menu_open);
  EXPECT_EQ(chain_order(*st)[1], kavo::dsp::kSecDynamics);
  EXPECT_EQ(last_notice(), "Chain \"Comp Before EQ\" loaded.");

  ed.click(kPresetsButton.x, kPresetsButton.y);
  ed.click(600, 854);  // the name box
  ed.type("Comp");
  ed.click(913, 854);  // SAVE
  ASSERT_EQ(load_chain_presets().size(), 1u);
  // SAVE stores the chain as it stands, which is the order loaded by the click before.
  EXPECT_EQ(load_chain_presets()[0].order, builtin(builtin_chain_list(), "Comp Before EQ").order);
  ed.wheel(700, 600, -40);
  ed.frames(1);
  EXPECT_FALSE(ed.shows("None yet"));
  // `shows` also matches part of a painted text, so "Comp" would be found in "Comp Before EQ".
  // Ruling that row out first makes the next check prove that the saved chain is listed.
  EXPECT_FALSE(ed.shows("Comp Before EQ"));
  EXPECT_TRUE(ed.shows("Comp"));

  ed.click(834, 854);  // RESET ORDER
  EXPECT_TRUE(order_is_standard(*st));
  // RESET ORDER leaves the menu open, whereas picking a chain closes it.
  EXPECT_TRUE(page_state<ChainsState>(*st).menu_open);
  ed.click(100, 100);  // outside: closes
  EXPECT_FALSE(page_state<ChainsState>(*st).menu_open);
}

TEST_F(ChainWidgetsTest, TheMorphBarWaitsForBothSides) {
  auto ed = canvas();
  ed.click(kPresetsButton.x, kPresetsButton.y);
  ed.click(kStoreA.x, kStoreA.y);
  EXPECT_TRUE(read_morph_sides(*st).a);
  EXPECT_EQ(plain("chmorph"), 0.0);
  // With side A alone, neither a click off the centre nor a double click may move the knob.
  ed.click(kMorphBar.x + 40.0f, kMorphBar.y);
  ed.double_click(kMorphBar.x, kMorphBar.y);
  EXPECT_EQ(plain("chmorph"), 0.0);  // inert with one side
  ed.click(kStoreB.x, kStoreB.y);
  EXPECT_EQ(plain("chmorph"), 1.0);
  // Empties the event queue, so that the count below covers the drag and not the earlier clicks.
  inst->events();
  // Ends 400 pixels to the left, far beyond the bar, to check that the drag goes on outside it and
  // the value is clamped at 0.
  ed.drag({kMorphBar.x, kMorphBar.y}, {kMorphBar.x - 400.0f, kMorphBar.y});
  EXPECT_EQ(plain("chmorph"), 0.0);  // held at the end
  std::size_t begins = 0, ends = 0;
  for (const auto& e : inst->events()) {
    if (e.id != "chmorph") continue;
    begins += e.type == ctclap::QueuedParamEvent::Type::Begin;
    ends += e.type == ctclap::QueuedParamEvent::Type::End;
  }
  EXPECT_EQ(begins, 1u);  // the whole drag is one gesture
  EXPECT_EQ(ends, 1u);
  // A double click goes to the middle wherever it lands: 30 pixels off the centre still gives 0.5.
  ed.double_click(kMorphBar.x + 30.0f, kMorphBar.y);
  EXPECT_NEAR(plain("chmorph"), 0.5, 1e-4);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("A 50%")) << ed.painted_joined();
  ed.click(kClear.x, kClear.y);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("store A and B to morph"));
  // The knob stays at 0.5 after CLEAR, a value that a reset to either end would have changed.
  EXPECT_NEAR(plain("chmorph"), 0.5, 1e-4);
}

TEST_F(ChainWidgetsTest, SafeTheQuestionAndTheCompareBar) {
  auto ed = canvas();
  ed.click(987, 298);
  EXPECT_TRUE(safe_on(*st));
  // The help line follows the pointer, so it is moved over the button again to pick up the text
  // for the new state.
  ed.move(987, 298);
  EXPECT_TRUE(st->help_line.starts_with("SAFE is ON")) << st->help_line;
  EXPECT_TRUE(read_chain_answer() == ChainAnswer::ask);

  set_tabs({{0, 0}});
  chain_question_apply(*st, inst->setter, "Velvet");
  ed.frames(1);
  EXPECT_TRUE(ed.shows("KEEP YOUR CHAIN?"));
  // The dialog is centred at (620, 477) with half sizes 220 and 98, so its left edge is 400 and
  // its bottom 575. The box is hit at x = 400 + 16 + 8 = 424 and y = 575 - 74 + 11 = 512.
  ed.click(620 - 220 + 16 + 8, 477 + 98 - 74 + 11);  // "Don't ask me again"
  ed.key(ctui::Key::escape);
  EXPECT_FALSE(page_state<ChainsState>(*st).question);
  EXPECT_EQ(read_chain_answer(), ChainAnswer::keep);
  EXPECT_EQ(tabs().size(), 1u);

  st->edit_field<std::string>("preset-name", [](auto& n) { n = "Mine"; });
  const double air = plain("air");
  begin_preset_trial(*st, "Bright");
  // The hand change during the trial gives BACK TO MINE something to undo; without it the air
  // check would pass untouched.
  inst->param("air").set_plain(air + 4.0);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("TRYING: Bright"));
  ed.click(1154, 919);  // BACK TO MINE
  EXPECT_NEAR(plain("air"), air, 1e-4);
  EXPECT_FALSE(compare_running(*st));
  ed.frames(1);
  EXPECT_FALSE(ed.shows("TRYING"));
}

}  // namespace
