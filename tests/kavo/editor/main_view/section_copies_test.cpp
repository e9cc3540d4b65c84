// Section copies on the real parameter set: adding one, the ADD A SECTION rows, where a dropped
// copy tab plays, what the tab menus' requests do to the copy lists, the undo history and the
// chat, and the strip clicked headless as a user clicks it (the "+" menu, a copy's tab menu,
// a rename typed without Enter). Stored lists of the wrong shape never crash the strip.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <tuple>
#include <vector>

#include "kavo/editor/chain_edits.h"
#include "kavo/editor/main_view/copy_actions.h"
#include "kavo/editor/main_view/main_view.h"
#include "kavo/editor/main_view/main_view_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using CopyNames = std::vector<std::tuple<std::uint8_t, std::uint8_t, std::string, std::uint8_t>>;
using CopyOpts = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::CopyOpt>>;
using FrozenList = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::ValueList>>;
using SectionNames = std::vector<std::tuple<std::string, std::string>>;

// One request of a frame's menus.
template <class M, class V>
StripRequests asking(M StripRequests::*member, V value) {
  // The value has a template type of its own so that a plain 1 or a CopyRef converts to the
  // member's type on assignment. The other requests keep their defaults, so a test sees the effect
  // of one request alone.
  StripRequests r;
  r.*member = value;
  return r;
}

// Gives each test a fresh editor instance and its opened state. A copy is a pair of kind and
// number, both from zero: {0, 0} is shown as "EQ 2" and owns the parameters whose ids start with
// "x2_", since the main section counts as the first.
class Copies : public ::testing::Test {
 protected:
  void SetUp() override { st = inst.open(); }

  void set_copies(CopyList copies) {
    st->edit_field<CopyList>("section-copies", [&](CopyList& v) { v = std::move(copies); });
  }
  CopyList copies() const { return st->read_field<CopyList>("section-copies").value(); }
  // Needs at least one message in the chat, because back() on an empty list is undefined.
  // last_label has no such need and gives "" for an empty history.
  std::string last_chat() const { return st->assistant_chat.back().text; }
  std::string last_label() const { return st->history.labels.empty() ? "" : st->history.labels.back(); }
  // The sets are indexed by copy number, so set 0 goes with the "x2_" parameters. The key must be
  // a known field, as the lookup is dereferenced unchecked, and the state keeps ownership of the
  // returned cell.
  FieldCell* copy_set_cell(std::size_t set, std::string_view key) const {
    return st->copy_fields[set][*field_index(key)].get();
  }

  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(Copies, AddTakesTheLowestFreeNumberUntilAllFourAreUsed) {
  // Numbers 0 and 2 are taken, so the adds below must fill the gap at 1 before going on to 3.
  set_copies({{0, 0}, {0, 2}});
  EXPECT_EQ(add_section_copy(inst.setter, *st, 0), (CopyRef{0, 1}));
  EXPECT_EQ(add_section_copy(inst.setter, *st, 0), (CopyRef{0, 3}));
  EXPECT_EQ(copies(), (CopyList{{0, 0}, {0, 2}, {0, 1}, {0, 3}}));

  // Throws away the parameter events of the two adds, so that the empty check further down speaks
  // for the refused add alone.
  inst.events();
  const auto steps = st->history.snapshots.size();
  const auto chat = st->assistant_chat.size();
  EXPECT_EQ(add_section_copy(inst.setter, *st, 0), std::nullopt);
  EXPECT_EQ(st->history.snapshots.size(), steps);
  EXPECT_EQ(st->assistant_chat.size(), chat);
  EXPECT_TRUE(inst.events().empty());
  EXPECT_EQ(copies().size(), 4u);
}

TEST_F(Copies, ANewCopyStartsFromDefaultsSwitchedOnAndSaysSo) {
  // A deleted copy of the same number left its values and its copy set a preset name.
  for (const char* id : {"x2_g_3", "x2_eqmix"}) inst.param(id).set_normalized(0.9);
  inst.param("x2_eq_on").set_normalized(0.0);
  // Names are keyed by section name. The EQ entry belongs to the new copy's kind and has to go;
  // the DELAY entry in the same set belongs to another kind and has to survive.
  edit_cell<SectionNames>(copy_set_cell(0, "section-names"), [](SectionNames& v) {
    v = {{"EQ", "Bright"}, {"DELAY", "Slap"}};
  });

  EXPECT_EQ(add_section_copy(inst.setter, *st, 0), (CopyRef{0, 0}));
  EXPECT_EQ(last_chat(),
            "EQ 2 added: a second eq at the end of your chain (before the output). Drag its tab left or right to move "
            "it; right-click it for Delete / Reset.");
  for (const char* id : {"x2_g_3", "x2_eqmix"}) EXPECT_EQ(inst.param(id).plain(), inst.param(id).default_plain()) << id;
  EXPECT_EQ(inst.param("x2_eq_on").normalized(), 1.0);
  EXPECT_EQ(read_cell<SectionNames>(copy_set_cell(0, "section-names")), (SectionNames{{"DELAY", "Slap"}}));

  // Kind 5 is DELAY. With number 0 taken the add gives number 1, and the shown number is two
  // higher, hence DELAY 3.
  set_copies({{5, 0}});
  EXPECT_EQ(add_section_copy(inst.setter, *st, 5), (CopyRef{5, 1}));
  EXPECT_TRUE(last_chat().starts_with("DELAY 3 added: a second delay at the end")) << last_chat();
}

TEST_F(Copies, AddSectionRows) {
  struct Case {
    CopyList copies;
    std::size_t row;
    std::string label;
    Slot colour;
    bool used_up;
  };
  // The number in a label is the count of that kind's copies plus two, not the lowest free number:
  // {0, 0} and {0, 2} make two copies, so the row reads "+ EQ 4". At four copies the label drops
  // the number and turns dim, while the row of another kind stays usable.
  const std::vector<Case> cases = {
      {{}, 0, "+ EQ 2", Slot::accent1, false},
      {{}, 6, "+ REVERB 2", Slot::accent1, false},
      {{{0, 0}, {0, 2}}, 0, "+ EQ 4", Slot::accent1, false},
      {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 0, "EQ  (all 4 copies used)", Slot::text_dim, true},
      {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 1, "+ DYNAMICS 2", Slot::accent1, false},
      // Stored lists of the wrong shape: an unknown kind counts nowhere, duplicates count twice.
      {{{9, 0}, {0, 7}, {0, 7}}, 0, "+ EQ 4", Slot::accent1, false},
  };
  for (const Case& c : cases) {
    // Copied out of the temporary result, since a reference into it would dangle after this
    // statement.
    const AddSectionRow row = add_section_rows(c.copies)[c.row];
    EXPECT_EQ(row.label, c.label);
    EXPECT_EQ(row.colour, c.colour) << c.label;
    EXPECT_EQ(row.used_up, c.used_up) << c.label;
  }
}

TEST_F(Copies, DropPlacements) {
  const std::vector<SectionKind> order = section_display_order(*st);
  ASSERT_EQ(order.back(), SectionKind::imager);
  const auto harmony = static_cast<std::size_t>(std::ranges::find(order, SectionKind::harmony) - order.begin());
  const CopyList one = {{0, 0}};
  const std::vector<StripSlot> slots = strip_slots(order, one, {});  // the copy sits last
  std::vector<SectionKind> harmony_last = order;
  std::erase(harmony_last, SectionKind::harmony);
  harmony_last.push_back(SectionKind::harmony);
  const std::vector<StripSlot> harmony_last_slots = strip_slots(harmony_last, {}, {});

  struct Case {
    const char* what;
    std::span<const StripSlot> slots;
    std::span<const SectionKind> order;
    // A boundary between tabs, counted from the left: 0 is before the first tab and slots.size()
    // is after the last.
    std::size_t s;
    std::uint8_t placement;
  };
  // With one copy at the end, order.size() is the boundary between IMAGER and the copy, and
  // slots.size() the one behind the copy. No section's tab follows either, so both mean last.
  const std::vector<Case> cases = {
      {"far left", slots, order, 0, kPlaceFirst},
      {"right after IMAGER", slots, order, order.size(), kPlaceLast},
      {"after the copy itself, behind IMAGER", slots, order, slots.size(), kPlaceLast},
      {"right after HARMONY", slots, order, harmony + 1, 3},
      {"HARMONY last in the strip", harmony_last_slots, harmony_last, harmony_last.size(), kPlaceLast},
  };
  for (const Case& c : cases) EXPECT_EQ(copy_drop_placement(c.slots, c.order, c.s), c.placement) << c.what;

  // Placed after HARMONY's code, the copy is drawn after TUNE: HARMONY is never a home.
  const auto tune = static_cast<std::size_t>(std::ranges::find(order, SectionKind::tune) - order.begin());
  const std::vector<StripSlot> placed = strip_slots(order, one, {{0, 0, 3}});
  // In a StripSlot the flag tells a copy from a section, and the index counts in the copy list or
  // in the display order accordingly.
  const auto copy_at = std::ranges::find(placed, StripSlot{true, 0});
  ASSERT_NE(copy_at, placed.end());
  EXPECT_EQ(*(copy_at - 1), (StripSlot{false, tune}));

  // The nearest slot boundary, never past the last.
  EXPECT_EQ(copy_drop_slot(15, 100.0f, 61.0f, 100.0f + 61.0f * 2.5f), 3u);
  // Positions outside the strip are clamped: 20 lies left of the start at 100 and gives 0, while
  // 5000 is about 80 pitches of 61 to the right and gives 15.
  EXPECT_EQ(copy_drop_slot(15, 100.0f, 61.0f, 20.0f), 0u);
  EXPECT_EQ(copy_drop_slot(15, 100.0f, 61.0f, 5000.0f), 15u);
}

TEST_F(Copies, PlacingACopy) {
  set_copies({{0, 0}});
  // The copy to be moved, {0, 0}, has two stored placements here, 5 and 6. Moving it must replace
  // both with a single entry at the end and leave kind 1 alone.
  st->edit_field<CopyPlacements>("section-copies-at", [](CopyPlacements& v) { v = {{0, 0, 5}, {0, 0, 6}, {1, 0, 2}}; });
  // The first number is an index into the copy list, not the copy's kind or number.
  EXPECT_TRUE(place_copy(*st, 0, kPlaceFirst));
  EXPECT_EQ(last_label(), "Moved EQ 2");
  EXPECT_EQ(st->read_field<CopyPlacements>("section-copies-at"), (CopyPlacements{{1, 0, 2}, {0, 0, kPlaceFirst}}));

  // An index past the list changes nothing.
  const auto steps = st->history.snapshots.size();
  // The list holds one copy, so index 1 is already out of range. The refusal has to come before a
  // history step is taken.
  EXPECT_FALSE(place_copy(*st, 1, 4));
  EXPECT_EQ(st->history.snapshots.size(), steps);
  EXPECT_EQ(st->read_field<CopyPlacements>("section-copies-at"), (CopyPlacements{{1, 0, 2}, {0, 0, kPlaceFirst}}));
}

TEST_F(Copies, OptionsAreStoredUnlessTheyAreTheDefaults) {
  presets::CopyOpt parallel;
  parallel.parallel = true;
  // Main sections are keyed by a code in which EQ is 1 and DYNAMICS is 2, unlike the copy kinds,
  // where EQ is 0. The last two arguments are the old and the new options.
  store_section_options(*st, 1, "EQ", {}, parallel);
  EXPECT_EQ(last_label(), "EQ options: parallel");
  EXPECT_EQ(st->read_field<std::vector<presets::SectionOpt>>("section-opts"),
            (std::vector<presets::SectionOpt>{{1, parallel}}));
  // Back at the defaults the entry is removed, so the stored list ends up empty instead of holding
  // a default record.
  store_section_options(*st, 1, "EQ", parallel, {});
  EXPECT_EQ(last_label(), "EQ options: in series");
  EXPECT_EQ(st->read_field<std::vector<presets::SectionOpt>>("section-opts"), std::vector<presets::SectionOpt>{});

  // The same for a copy, keyed by kind and number and named by its display name.
  st->edit_field<CopyOpts>("section-copies-opts", [&](CopyOpts& v) { v = {{5, 1, parallel}, {0, 0, parallel}}; });
  // Parallel is set both before and after, so the label names just the part that changed, "mid
  // only".
  presets::CopyOpt mid = parallel;
  mid.chan = 1;
  store_copy_options(*st, {0, 0}, parallel, mid);
  EXPECT_EQ(last_label(), "EQ 2 options: mid only");
  store_copy_options(*st, {0, 0}, mid, {});
  EXPECT_EQ(st->read_field<CopyOpts>("section-copies-opts"), (CopyOpts{{5, 1, parallel}}));

  // An unchanged record is no edit.
  const auto steps = st->history.snapshots.size();
  // These options aren't the defaults and nothing is stored for code 2, yet equal old and new
  // values count as no edit.
  store_section_options(*st, 2, "DYNAMICS", mid, mid);
  EXPECT_EQ(st->history.snapshots.size(), steps);
}

TEST_F(Copies, Renaming) {
  struct Case {
    CopyNames before;
    CopyRef copy;
    std::string name;
    std::uint8_t colour;
    CopyNames after;
  };
  // Names are trimmed. A name that is empty or equal to the display name ({5, 1} is "DELAY 3") is
  // stored as "". An entry left with neither name nor colour is dropped, while kKeepColour takes
  // over the old colour 3 and so keeps the entry. Duplicate entries collapse into one that has the
  // first one's colour.
  const std::vector<Case> cases = {
      {{}, {5, 0}, "  Lead Echo  ", 0, {{5, 0, "Lead Echo", 0}}},
      {{{5, 1, "Slap", 3}}, {5, 1}, "DELAY 3", 0, {}},
      {{{5, 1, "Slap", 3}}, {5, 1}, "DELAY 3", kKeepColour, {{5, 1, "", 3}}},
      {{{5, 1, "Slap", 3}, {5, 1, "Old", 4}}, {5, 1}, "Wide", kKeepColour, {{5, 1, "Wide", 3}}},
      {{{0, 0, "Air", 2}}, {5, 1}, "   ", 6, {{0, 0, "Air", 2}, {5, 1, "", 6}}},
  };
  for (const Case& c : cases) {
    st->edit_field<CopyNames>("section-copies-names", [&](CopyNames& v) { v = c.before; });
    const auto steps = st->history.snapshots.size();
    rename_copy(*st, c.copy, c.name, c.colour);
    EXPECT_EQ(st->read_field<CopyNames>("section-copies-names"), c.after) << c.name;
    EXPECT_EQ(st->history.snapshots.size(), steps) << "a rename is no undo step";
  }
}

TEST_F(Copies, DuplicatingCarriesValuesAndOptions) {
  inst.param("g_3").set_normalized(0.8);
  // The source is a kind plus an optional copy; nullopt stands for the main section.
  duplicate_section(inst.setter, *st, {0, std::nullopt});
  EXPECT_EQ(copies(), (CopyList{{0, 0}}));
  EXPECT_FLOAT_EQ(static_cast<float>(inst.param("x2_g_3").normalized()), 0.8f);
  EXPECT_EQ(last_chat(), "EQ duplicated: EQ 2 has the same settings. Drag its tab to place it.");
  EXPECT_EQ(last_label(), "Duplicated into EQ 2");
  EXPECT_EQ(st->editing_copy, (CopyRef{0, 0}));
  EXPECT_EQ(st->section, SectionKind::eq);

  // From a copy: its values and its options, not the main section's.
  presets::CopyOpt side;
  side.chan = 2;
  st->edit_field<CopyOpts>("section-copies-opts", [&](CopyOpts& v) { v = {{0, 0, side}}; });
  // The main EQ still holds 0.8, so the 0.3 found in "x3_g_3" proves that the values came from the
  // copy.
  inst.param("x2_g_3").set_normalized(0.3);
  duplicate_section(inst.setter, *st, {0, CopyRef{0, 0}});
  EXPECT_FLOAT_EQ(static_cast<float>(inst.param("x3_g_3").normalized()), 0.3f);
  EXPECT_EQ(st->read_field<CopyOpts>("section-copies-opts"), (CopyOpts{{0, 0, side}, {0, 1, side}}));
  EXPECT_EQ(st->editing_copy, (CopyRef{0, 1}));

  set_copies({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  const auto steps = st->history.snapshots.size();
  duplicate_section(inst.setter, *st, {0, std::nullopt});
  EXPECT_EQ(last_chat(), "Every EQ copy is in use (5 at most).");
  EXPECT_EQ(st->history.snapshots.size(), steps);
}

TEST_F(Copies, FreezeResetAndStaleFreezes) {
  set_copies({{0, 0}});
  inst.param("x2_g_3").set_normalized(0.7);
  const auto steps = st->history.snapshots.size();
  carry_out_requests(inst.setter, *st, asking(&StripRequests::toggle_freeze, CopyRef{0, 0}));
  EXPECT_EQ(last_chat(), "EQ 2 frozen: nothing moves its knobs until you unfreeze it (right-click its tab).");
  EXPECT_TRUE(is_copy_frozen(*st, 0, 0));
  const FrozenList frozen = st->read_field<FrozenList>("copy-frozen").value();
  ASSERT_EQ(frozen.size(), 1u);
  const presets::ValueList& values = std::get<2>(frozen[0]);
  const auto g3 = std::ranges::find(values, std::string("x2_g_3"), &presets::ParamValue::id);
  ASSERT_NE(g3, values.end());
  EXPECT_FLOAT_EQ(g3->value, 0.7f);
  // A freeze records this copy's parameters alone, so values of the main EQ or of other copies
  // must not turn up in it.
  for (const auto& v : values) EXPECT_TRUE(v.id.starts_with("x2_")) << v.id;

  carry_out_requests(inst.setter, *st, asking(&StripRequests::toggle_freeze, CopyRef{0, 0}));
  EXPECT_EQ(last_chat(), "EQ 2 unfrozen: its knobs move again.");
  EXPECT_FALSE(is_copy_frozen(*st, 0, 0));
  EXPECT_EQ(st->history.snapshots.size(), steps) << "freezing is no undo step";

  // A reset unfreezes, starts from defaults and switches the copy on.
  carry_out_requests(inst.setter, *st, asking(&StripRequests::toggle_freeze, CopyRef{0, 0}));
  inst.param("x2_eq_on").set_normalized(0.0);
  carry_out_requests(inst.setter, *st, asking(&StripRequests::reset, CopyRef{0, 0}));
  EXPECT_FALSE(is_copy_frozen(*st, 0, 0));
  EXPECT_EQ(last_label(), "Reset EQ 2");
  EXPECT_EQ(inst.param("x2_g_3").plain(), inst.param("x2_g_3").default_plain());
  EXPECT_EQ(inst.param("x2_eq_on").normalized(), 1.0);

  // Freezes of copies no longer listed are let go on the next round.
  st->edit_field<FrozenList>("copy-frozen", [](FrozenList& v) { v = {{0, 3, {}}, {0, 0, {}}}; });
  // Even an empty request does this clean-up. {0, 3} isn't in the copy list and goes; {0, 0} is
  // listed and stays, although it holds no values.
  carry_out_requests(inst.setter, *st, {});
  EXPECT_EQ(st->read_field<FrozenList>("copy-frozen"), (FrozenList{{0, 0, {}}}));

  st->edit_field<bool>("chain-locked", [](bool& b) { b = false; });
  carry_out_requests(inst.setter, *st, asking(&StripRequests::toggle_lock, true));
  EXPECT_EQ(st->read_field<bool>("chain-locked"), true);
}

TEST_F(Copies, DeletingTheOpenCopy) {
  // The copy to delete sits at index 1 here but at index 0 in the placements and names, so those
  // lists must be searched by kind and number, not by index.
  set_copies({{5, 0}, {0, 0}});
  st->edit_field<CopyPlacements>("section-copies-at", [](CopyPlacements& v) { v = {{0, 0, 3}, {5, 0, 2}}; });
  presets::CopyOpt p;
  p.parallel = true;
  st->edit_field<CopyOpts>("section-copies-opts", [&](CopyOpts& v) { v = {{0, 0, p}}; });
  st->edit_field<CopyNames>("section-copies-names", [](CopyNames& v) { v = {{0, 0, "Air", 1}, {5, 0, "Slap", 0}}; });
  open_copy_page(*st, {0, 0});

  carry_out_requests(inst.setter, *st, asking(&StripRequests::remove, 1));
  EXPECT_EQ(copies(), (CopyList{{5, 0}}));
  EXPECT_EQ(st->read_field<CopyPlacements>("section-copies-at"), (CopyPlacements{{5, 0, 2}}));
  EXPECT_EQ(st->read_field<CopyOpts>("section-copies-opts"), CopyOpts{});
  EXPECT_EQ(st->read_field<CopyNames>("section-copies-names"), (CopyNames{{5, 0, "Slap", 0}}));
  EXPECT_EQ(st->editing_copy, std::nullopt);
  EXPECT_EQ(st->section, SectionKind::eq) << "back on the main EQ page";
  // The history uses the name the user gave, while the chat uses the numbered one.
  EXPECT_EQ(last_label(), "Deleted Air");
  EXPECT_EQ(last_chat(), "EQ 2 deleted.");

  // An index past the list: a step, and nothing else.
  inst.param("g_3").set_normalized(0.1);
  ++st->frame_counter;
  const auto steps = st->history.snapshots.size();
  carry_out_requests(inst.setter, *st, asking(&StripRequests::remove, 4));
  EXPECT_EQ(st->history.snapshots.size(), steps + 1);
  EXPECT_EQ(copies(), (CopyList{{5, 0}}));
}

// ---- the strip, headless --------------------------------------------------------------------

// Wide enough that a few copies fit without scrolling.
inline constexpr StoredRect kWideStrip{20, 194, 1580, 230};

// Draws chain_strip alone and acts on it by mouse and keyboard. The helpers work out the click
// positions from strip_geometry and the stored lists at each call, so they follow the strip as
// copies are added.
class CopiesStrip : public Copies {
 protected:
  // The callback keeps a pointer to the fixture, so the canvas must not outlive it; the tests hold
  // the canvas as a local.
  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          chain_strip(PageCall{frame, inst.setter, *st, kWideStrip});
        },
        kavo_test::PageCanvas{.window = ImVec2(1600, 700), .size = {1600, 700}, .count_frames = true});
  }

  // The centre of slot `s`, and the "+" after the last slot.
  ImVec2 slot(std::size_t s) const {
    const std::size_t n = strip_slot_count();
    const StripGeometry g = strip_geometry(kWideStrip.min_x, kWideStrip.max_x, n);
    // Tabs repeat every pitch but are tab_width wide, so half of tab_width, not of pitch, leads to
    // the centre.
    return ImVec2(g.area_min_x + static_cast<float>(s) * g.pitch + g.tab_width * 0.5f,
                  (kWideStrip.min_y + kWideStrip.max_y) * 0.5f);
  }
  ImVec2 plus() const {
    const std::size_t n = strip_slot_count();
    const StripGeometry g = strip_geometry(kWideStrip.min_x, kWideStrip.max_x, n);
    return ImVec2(g.area_min_x + static_cast<float>(n) * g.pitch + 15.0f, slot(0).y);
  }
  std::size_t strip_slot_count() const {
    return section_display_order(*st).size() + st->read_field<CopyList>("section-copies").value_or(CopyList{}).size();
  }
  static ImVec2 centre(const ctui::PaintedText& t) {
    return ImVec2((t.min.x + t.max.x) * 0.5f, (t.min.y + t.max.y) * 0.5f);
  }
};

TEST_F(CopiesStrip, PlusOpensAddASectionAndAChoiceAddsTheCopy) {
  auto ed = canvas();
  ed.frames(1);
  ed.click(plus().x, plus().y);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("ADD A SECTION"));
  for (const char* row : {"+ EQ 2", "+ DYNAMICS 2", "+ TONE 2", "+ FX 2", "+ RACK 2", "+ DELAY 2", "+ REVERB 2"})
    EXPECT_TRUE(ed.shows(row)) << row;
  const auto eq = ed.find("+ EQ 2");
  ASSERT_TRUE(eq);
  ed.click(centre(*eq).x, centre(*eq).y);
  ed.frames(1);
  EXPECT_EQ(copies(), (CopyList{{0, 0}}));
  EXPECT_EQ(inst.param("x2_eq_on").normalized(), 1.0);
  EXPECT_EQ(last_label(), "Added EQ 2");
  EXPECT_EQ(st->editing_copy, (CopyRef{0, 0}));
  EXPECT_FALSE(ed.shows("ADD A SECTION")) << "a choice closes the menu";
  EXPECT_TRUE(ed.shows("EQ 2"));

  // A second click on "+" closes the menu it opened.
  ed.click(plus().x, plus().y);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("+ EQ 3"));
  ed.click(plus().x, plus().y);
  ed.frames(2);
  EXPECT_FALSE(ed.shows("ADD A SECTION"));
}

TEST_F(CopiesStrip, AUsedUpRowIgnoresClicks) {
  set_copies({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
  auto ed = canvas();
  ed.frames(1);
  ed.click(plus().x, plus().y);
  ed.frames(1);
  const auto used = ed.find("(all 4 copies used)");
  ASSERT_TRUE(used);
  const auto steps = st->history.snapshots.size();
  ed.click(centre(*used).x, centre(*used).y);
  ed.frames(1);
  EXPECT_EQ(copies().size(), 4u);
  EXPECT_EQ(st->history.snapshots.size(), steps);
}

TEST_F(CopiesStrip, TabMenus) {
  set_copies({{0, 0}});
  auto ed = canvas();
  ed.frames(1);
  const std::size_t n = strip_slot_count();
  // A copy without a stored placement comes last, so slot n - 1 is EQ 2. The trailing 1 picks the
  // right mouse button, which opens the tab's menu.
  ed.click(slot(n - 1).x, slot(n - 1).y, 1);
  ed.frames(1);
  for (const char* entry : {"Duplicate EQ 2", "Reset EQ 2 to INIT", "Freeze EQ 2", "Delete EQ 2"})
    EXPECT_TRUE(ed.shows(entry)) << entry;
  const auto freeze = ed.find("Freeze EQ 2");
  ASSERT_TRUE(freeze);
  ed.click(centre(*freeze).x, centre(*freeze).y);
  ed.frames(1);
  EXPECT_TRUE(is_copy_frozen(*st, 0, 0));
  EXPECT_FALSE(ed.shows("Reset EQ 2 to INIT")) << "the item closes the menu";

  // A locked chain offers to unlock it.
  st->edit_field<bool>("chain-locked", [](bool& b) { b = true; });
  ed.click(slot(1).x, slot(1).y, 1);
  ed.frames(1);
  const auto unlock = ed.find("Unlock the order");
  ASSERT_TRUE(unlock);
  EXPECT_TRUE(ed.shows("Duplicate EQ"));
  ed.click(centre(*unlock).x, centre(*unlock).y);
  ed.frames(1);
  EXPECT_EQ(st->read_field<bool>("chain-locked"), false);
}

TEST_F(CopiesStrip, ATypedNameWithoutEnterSurvivesTheMenu) {
  set_copies({{5, 0}});
  auto ed = canvas();
  ed.frames(1);
  const std::size_t n = strip_slot_count();
  ed.click(slot(n - 1).x, slot(n - 1).y, 1);
  ed.frames(1);
  // The rename row paints as one run: its label, then the field's text.
  const auto field = ed.find("name DELAY 2");
  ASSERT_TRUE(field);
  ed.double_click(field->max.x - 4.0f, centre(*field).y);  // selects a word
  ed.key(ctui::Key::backspace);
  ed.type("Slap");
  ed.frames(1);
  ed.click(800.0f, 600.0f);  // outside the menu: it closes, the field never saw Enter
  ed.frames(2);
  EXPECT_FALSE(ed.shows("Slap"));
  // What was typed stays a draft: the stored list changes on Enter, not on closing the menu.
  EXPECT_EQ(st->read_field<CopyNames>("section-copies-names"), CopyNames{});

  ed.click(slot(n - 1).x, slot(n - 1).y, 1);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Slap"));

  // Enter hands the typed name on, keeping the colour.
  const auto again = ed.find("Slap");
  ASSERT_TRUE(again);
  ed.click(again->max.x - 4.0f, centre(*again).y);
  ed.key(ctui::Key::enter);
  ed.frames(1);
  // The double click had selected "DELAY" in "DELAY 2", so "Slap" replaced that word and the " 2"
  // behind it stayed.
  EXPECT_EQ(st->read_field<CopyNames>("section-copies-names"), (CopyNames{{5, 0, "Slap 2", 0}}));
}

TEST_F(CopiesStrip, ACopyTabDraggedToTheFarLeftPlaysFirst) {
  set_copies({{0, 0}});
  auto ed = canvas();
  ed.frames(1);
  const std::size_t n = strip_slot_count();
  ed.drag(slot(n - 1), ImVec2(kWideStrip.min_x + 2.0f, slot(0).y), 12);
  ed.frames(1);
  EXPECT_EQ(st->read_field<CopyPlacements>("section-copies-at"), (CopyPlacements{{0, 0, kPlaceFirst}}));
  EXPECT_EQ(last_label(), "Moved EQ 2");
  // A drag index left behind would make later frames carry on with a drag that has ended.
  EXPECT_EQ(page_state<MainViewState>(*st).copy_drag, std::nullopt);

  // A drag index past the list ends with no change.
  page_state<MainViewState>(*st).copy_drag = 7;
  ed.click(slot(3).x, slot(3).y);
  EXPECT_EQ(page_state<MainViewState>(*st).copy_drag, std::nullopt);
  EXPECT_EQ(st->read_field<CopyPlacements>("section-copies-at"), (CopyPlacements{{0, 0, kPlaceFirst}}));
}

TEST_F(CopiesStrip, StoredListsOfTheWrongShapeAreDrawn) {
  // {9, 0} has an unknown kind and is drawn with REVERB's name, and {0, 7} is shown as EQ 9 by the
  // usual two added to the number. {0, 0} is stored twice.
  set_copies({{9, 0}, {0, 7}, {0, 0}, {0, 0}});
  st->edit_field<CopyPlacements>("section-copies-at", [](CopyPlacements& v) { v = {{9, 0, 200}, {0, 7, 253}}; });
  auto ed = canvas();
  ed.frames(2);
  EXPECT_TRUE(ed.shows("REVERB 2"));
  EXPECT_TRUE(ed.shows("EQ 9"));
  // Every tab's menu opens, and the "+" still adds the next free number.
  for (std::size_t s = 0; s < strip_slot_count(); ++s) {
    ed.click(slot(s).x, slot(s).y, 1);
    ed.frames(1);
    ed.click(800.0f, 600.0f);
  }
  ed.click(plus().x, plus().y);
  ed.frames(1);
  // Searched without its number, which follows the count of EQ copies, here three with the
  // duplicate, and not the number about to be added.
  const auto eq = ed.find("+ EQ");
  ASSERT_TRUE(eq);
  ed.click(centre(*eq).x, centre(*eq).y);
  // Numbers 0 and 7 are taken, so 1 is the lowest free one.
  EXPECT_EQ(copies().back(), (std::tuple<std::uint8_t, std::uint8_t>{0, 1}));
}

}  // namespace
}  // namespace kavo::editor
