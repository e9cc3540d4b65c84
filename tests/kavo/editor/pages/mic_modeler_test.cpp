// The MIC MODELER window on the real parameter set and the real mic catalogue: where the
// window goes and what closes it, the picks and tips as parameter writes, the curve's cache,
// the two lists' rows, the SETTING stepper, MY MIC and the texts the window shows.
#include <gtest/gtest.h>
#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <expected>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kavo/editor/pages/mic/mic_modeler_edits.h"
#include "kavo/editor/pages/mic/mic_modeler_page.h"
#include "kavo/editor/pages/mic/mic_modeler_rules.h"
#include "kavo/editor/panels/panel_state.h"
#include "kavo/library/my_mic.h"
#include "kavo/sections/mic/mic_text.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

namespace km = sections::mic;
using Kind = MicListItem::Kind;

// The right edge at 132 and the top at 86 are what the window is placed from: it opens 10 to the
// right, at x 142, with its top at 86. The title's position in the window test rests on the same
// numbers.
constexpr StoredRect kInputPanel{14, 86, 132, 920};

// The first catalogue mic with `n` variants (or at least `n` when `at_least`).
std::optional<std::uint64_t> mic_with_variants(std::size_t n, bool at_least) {
  // Catalogue numbers start at 1 and run up to and including kCatalogueSize, because 0 in a pick
  // means that no catalogue mic is chosen. Starting at 0 would ask for the variants of no mic.
  for (std::uint64_t db = 1; db <= km::kCatalogueSize; ++db) {
    const std::size_t v = km::mic_variants(db).size();
    if (v == n || (at_least && v > n)) return db;
  }
  // An empty result lets the caller decide: the tests that need three variants assert on it, while
  // the one for nine settings skips its check.
  return std::nullopt;
}

std::size_t rows_of(const std::vector<MicListItem>& items, Kind kind) {
  std::size_t n = 0;
  for (const MicListItem& i : items) n += i.kind == kind ? 1 : 0;
  return n;
}

TEST(MicWindow, SitsBesideTheInputPanelInsideTheScreen) {
  struct Case {
    const char* what;
    StoredRect panel, screen;
    float x, y;
  };
  // The x is the panel's right edge plus 10, held to 1240 - 620 - 6 = 614 at most, with no lower
  // limit: -200 + 10 stays -190. The y is the panel's top, held to the screen height - 520 - 6, so
  // 200 becomes 74 on a screen 600 high. At 400 high that limit is -126, and the minimum of 4
  // wins.
  const std::vector<Case> cases{
      {"beside the panel", kInputPanel, {0, 0, 1240, 954}, 142, 86},
      {"panel near the right edge", {900, 86, 1000, 900}, {0, 0, 1240, 954}, 1240 - 620 - 6, 86},
      {"short screen: bottom 6 inside", {14, 200, 132, 500}, {0, 0, 1240, 600}, 142, 600 - 520 - 6},
      {"very short screen: top stays 4 below", {14, 86, 132, 300}, {0, 0, 1240, 400}, 142, 4},
      {"no limit on the left", {-300, 86, -200, 300}, {0, 0, 1240, 954}, -190, 86},
  };
  for (const Case& c : cases) {
    const MicWindowOrigin o = mic_window_origin(c.panel, c.screen);
    EXPECT_FLOAT_EQ(o.x, c.x) << c.what;
    EXPECT_FLOAT_EQ(o.y, c.y) << c.what;
  }
  // The first flag closes the window by itself. The second closes it only while the third, focus
  // in a search field, is false.
  EXPECT_TRUE(mic_window_closes(true, false, false));
  EXPECT_TRUE(mic_window_closes(false, true, false));
  EXPECT_FALSE(mic_window_closes(false, true, true)) << "a focused search field keeps it open";
  EXPECT_FALSE(mic_window_closes(false, false, false));
}

TEST(MicModelerTexts, CountTheCatalogueAndNameNoSourceOfCurves) {
  std::size_t own = 0;
  // The expected numbers are counted from the catalogue, so adding rows doesn't break the test. It
  // fails only if the texts stop following the catalogue.
  for (const auto& row : km::catalogue()) own += row.response.empty() ? 0 : 1;
  const std::size_t all = km::catalogue().size();
  for (const std::string& text : {mic_header_text(), mic_help_text()}) {
    EXPECT_NE(text.find(std::to_string(all) + " mics"), std::string::npos) << text;
    // The spaces around the number keep it from matching inside a longer one, as 12 would inside
    // 312.
    EXPECT_NE(text.find(" " + std::to_string(own) + " "), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(all - own)), std::string::npos) << text;
    EXPECT_EQ(text.find("MEASURED"), std::string::npos) << text;
    EXPECT_EQ(text.find("sheet"), std::string::npos) << text;
  }
  EXPECT_NE(mic_help_text().find("It can't add what your mic didn't pick up, change your room, or remove noise"),
            std::string::npos);
  EXPECT_NE(mic_header_text().find("the tone of the mic, not your room or noise"), std::string::npos);
  // The rows with a curve of their own no longer claim a source for it.
  for (std::uint64_t db = 1; db <= km::kCatalogueSize; ++db) {
    // Type 0 and the first variant are held fixed while the catalogue number runs, so each row's
    // text is read once. The assert below stops at the first bad row instead of repeating the
    // failure for the whole catalogue.
    const std::string t = km::mic_type_text({0, db, 0}, km::Side::recorded_with);
    ASSERT_EQ(t.find("sheet"), std::string::npos) << t;
  }
}

TEST(MicModelerChoices, BadParameterValuesReadAsSafePicks) {
  // Exactly three variants are needed: 2 is then the last valid index and 3 the first one that
  // must fall back to 0.
  const auto three = mic_with_variants(3, false);
  ASSERT_TRUE(three);
  const double db3 = static_cast<double>(*three);
  struct Case {
    double type, mic, variant;
    MicChoice want;
  };
  // A bad value falls back to 0 field by field. Negative numbers become 0, and mic 940 reads as no
  // mic, which also drops its variant 1. A variant without a mic is dropped as well, while a NaN
  // type becomes 0 and leaves mic 1 in place.
  const std::vector<Case> cases{
      {-3, -1, -2, {0, 0, 0}},     {2, 940, 1, {2, 0, 0}},
      {2, 0, 5, {2, 0, 0}},        {1, db3, 2, {1, *three, 2}},
      {1, db3, 3, {1, *three, 0}}, {std::numeric_limits<double>::quiet_NaN(), 1, 0, {0, 1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(mic_choice_from(c.type, c.mic, c.variant), c.want) << c.mic;
}

TEST(MicPlot, RecomputesOnlyWhenAPickOrAStepChanges) {
  MicPlotCache cache;
  // Default picks and zero knobs must still compute on a fresh cache, or the window would draw a
  // curve that was never filled in.
  EXPECT_TRUE(refresh_mic_plot(cache, {}, {}, 0.0f, 0.0f)) << "the first frame always computes";
  for (const float v : cache.db) EXPECT_TRUE(std::isfinite(v));
  EXPECT_FALSE(refresh_mic_plot(cache, {}, {}, 0.0f, 0.0f));
  // This call sets the state that the table below starts from, morph 50.0 and distance 5.0, so a
  // failure here stops the test.
  ASSERT_TRUE(refresh_mic_plot(cache, {3, 0, 0}, {2, 0, 0}, 50.0f, 5.0f));
  struct Case {
    float morph, dist;
    bool recompute;
  };
  // Each case from the previous one: within a 0.1 % / 0.1 cm step the cache holds.
  const std::vector<Case> cases{
      {50.04f, 5.0f, false}, {50.11f, 5.0f, true},   {50.12f, 5.05f, false},
      {50.12f, 5.12f, true}, {50.12f, 5.12f, false}, {std::numeric_limits<float>::quiet_NaN(), 5.12f, true},
  };
  // The order of the cases matters, since each call is compared with what the cache holds by then.
  // 50.04 is 0.04 from 50.0 and is held, 50.11 is 0.11 away and recomputes, and 50.12 is then
  // close to 50.11. Distance 5.05 is held against 5.0, and 5.12 is not. A NaN morph counts as a
  // change.
  for (const Case& c : cases)
    EXPECT_EQ(refresh_mic_plot(cache, {3, 0, 0}, {2, 0, 0}, c.morph, c.dist), c.recompute) << c.morph << " " << c.dist;
  EXPECT_TRUE(refresh_mic_plot(cache, {3, 0, 0}, {4, 0, 0}, 50.12f, 5.12f)) << "another pick";
  // The correction at full morph differs from none at all.
  MicPlotCache none, full;
  // Picks and distance are the same in both caches, so a difference between the curves can only
  // come from the morph, which runs from 0 to 100.
  refresh_mic_plot(none, {3, 0, 0}, {2, 0, 0}, 0.0f, 0.0f);
  refresh_mic_plot(full, {3, 0, 0}, {2, 0, 0}, 100.0f, 0.0f);
  EXPECT_NE(none.db, full.db);
}

TEST(MicPlot, AxisAndClampedResponse) {
  // The axis is logarithmic over the three decades from 20 Hz to 20 kHz, so the fraction is
  // log10(f / 20) / 3. For 100 Hz that is 0.69897 / 3 = 0.23299, and each further decade adds a
  // third.
  EXPECT_NEAR(mic_plot_fraction(100.0f), 0.23299f, 1e-5f);
  EXPECT_NEAR(mic_plot_fraction(1000.0f), 0.56632f, 1e-5f);
  EXPECT_NEAR(mic_plot_fraction(10000.0f), 0.89966f, 1e-5f);
  EXPECT_FLOAT_EQ(mic_plot_freq(0), 20.0f);
  // The last point is checked with a tolerance because its frequency comes out of float
  // arithmetic, while the first must be 20 Hz as a float.
  EXPECT_NEAR(mic_plot_freq(kMicPlotPoints - 1), 20000.0f, 0.05f);
  // A plot from 100 to 300: centre 200, half-range 94, so ±12 dB is 6 inside the edges.
  const float mid = 200.0f, half = 94.0f;
  // Screen y grows downwards, so a boost lies above the centre. 30 dB is held to 12 and gives 200
  // - 94 = 106, and 6 dB is half of that range, 200 - 47 = 153. A NaN lands on the centre line and
  // never reaches the drawing as a coordinate.
  EXPECT_FLOAT_EQ(mic_plot_y(30.0f, mid, half), 106.0f);
  EXPECT_FLOAT_EQ(mic_plot_y(-30.0f, mid, half), 294.0f);
  EXPECT_FLOAT_EQ(mic_plot_y(6.0f, mid, half), 153.0f);
  EXPECT_FLOAT_EQ(mic_plot_y(std::numeric_limits<float>::quiet_NaN(), mid, half), mid);
}

TEST(MicStatus, MessageThenOnOrOff) {
  struct Case {
    std::optional<std::string> from, to;
    std::optional<std::string_view> knob;
    std::optional<std::string> want;
  };
  const std::vector<Case> cases{
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"from", "to", std::nullopt, "from"},
      {std::nullopt, "to", std::nullopt, "to"},
      {"from", "to", kDistanceHover, std::string(kDistanceHover)},
  };
  // The knob's text wins over both lists, and the left list wins over the right one. With none of
  // them there is no message, and the status line falls back to the modeler's own state.
  for (const Case& c : cases) EXPECT_EQ(mic_page_message(c.from, c.to, c.knob), c.want);

  // A hover message is shown whether the modeler is on or off. Without one, off gives the fixed
  // invitation and on gives the two names followed by the type text of the target.
  EXPECT_EQ(mic_status_text(std::nullopt, false, {}, {}),
            "Off. Search or pick the mic you recorded with and the mic you want (it switches on).");
  EXPECT_EQ(mic_status_text(std::string("hover"), false, {}, {}), "hover");
  // The expected line is put together from the same name functions, so renaming a mic doesn't
  // break the test. What is pinned is the order and the punctuation.
  EXPECT_EQ(mic_status_text(std::nullopt, true, {3, 0, 0}, {2, 0, 0}),
            km::recorded_with_name({3, 0, 0}) + " to " + km::sound_like_name({2, 0, 0}) + ". " +
                km::mic_type_text({2, 0, 0}, km::Side::sound_like));
}

TEST(MicLists, RowsForEmptySearchesAndMatches) {
  for (const MicSide side : {MicSide::recorded_with, MicSide::sound_like}) {
    const bool rec = side == MicSide::recorded_with;
    // A search of nothing but spaces counts as empty and gives the popular list, not a search for
    // spaces.
    const auto items = mic_list_items(side, "   ");
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().text, rec ? "POPULAR MICS" : "POPULAR TARGETS");
    EXPECT_GE(rows_of(items, Kind::mic), 1u);
    EXPECT_LE(rows_of(items, Kind::mic), 12u) << "a pair missing from the catalogue is left out";
    EXPECT_EQ(rows_of(items, Kind::type), rec ? 8u : 10u);
    const auto header = std::find_if(items.begin(), items.end(), [&](const MicListItem& i) {
      return i.text == (rec ? "NOT ON THE LIST? PICK A TYPE" : "GENERIC STYLES");
    });
    // The assert comes before the next line because that one reads the row after the header, which
    // doesn't exist if the header wasn't found.
    ASSERT_NE(header, items.end());
    EXPECT_EQ((header + 1)->kind, Kind::type);
  }
  // The model word of type 3 lists that type first, then the matching mics.
  const auto sm58 = mic_list_items(MicSide::recorded_with, " sm58 ");
  // Case and outer spaces in the search don't matter. The size is asserted first because the next
  // lines index rows 0 and 1.
  ASSERT_GE(sm58.size(), 2u);
  EXPECT_EQ(sm58[0], (MicListItem{Kind::type, 3, {}}));
  EXPECT_EQ(sm58[1].kind, Kind::mic);
  EXPECT_EQ(mic_row_left(sm58[1], MicSide::recorded_with).find("SM58") != std::string::npos, true);

  const auto none = mic_list_items(MicSide::sound_like, "zzqxv");
  // A search that matches nothing still gives one row, the notice, so the list is never blank.
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].text, kMicNoMatch);

  // A broad search: 80 mic rows and how many more there are.
  const std::size_t total = km::search_mics("a", km::kCatalogueSize).size();
  // The total is taken with the whole catalogue as the limit, because the list itself stops at 80.
  // A total of 80 or less would leave the cut untested, so that is asserted first.
  ASSERT_GT(total, 80u);
  const auto many = mic_list_items(MicSide::recorded_with, "a");
  EXPECT_EQ(rows_of(many, Kind::mic), 80u);
  EXPECT_EQ(many.back().text, fmt::format("+{} more: keep typing", total - 80));

  struct Notice {
    std::size_t total;
    bool typed;
    std::optional<std::string> text;
  };
  const std::vector<Notice> notices{{81, false, "+1 more: keep typing"},
                                    {80, false, std::nullopt},
                                    {0, false, std::string(kMicNoMatch)},
                                    {0, true, std::nullopt},
                                    {3, false, std::nullopt}};
  // The notice counts what lies past 80 rows, so 81 gives +1 and exactly 80 gives nothing. With no
  // mics found, the no-match text appears only while `typed` is false.
  for (const Notice& n : notices) EXPECT_EQ(mic_list_notice(n.total, n.typed), n.text) << n.total;
}

TEST(MicLists, RowPicksSelectionAndSettingStepper) {
  const MicChoice current{5, 0, 0};
  // A mic row holds a zero-based index and a pick a one-based catalogue number, so row 41 becomes
  // mic 42. The type 5 stays, but variant 2 is reset because it belonged to the previous mic.
  EXPECT_EQ(mic_row_choice({Kind::mic, 41, {}}, {5, 7, 2}), (MicChoice{5, 42, 0}));
  // Picking a type clears both the mic and the variant. If mic 7 stayed, it would still be the
  // selected row in place of the type.
  EXPECT_EQ(mic_row_choice({Kind::type, 2, {}}, {5, 7, 2}), (MicChoice{2, 0, 0}));
  EXPECT_TRUE(mic_row_selected({Kind::type, 5, {}}, current));
  EXPECT_FALSE(mic_row_selected({Kind::type, 5, {}}, {5, 3, 0})) << "a table mic selects no type";
  // The same offset applies the other way: row 2 is selected by catalogue number 3.
  EXPECT_TRUE(mic_row_selected({Kind::mic, 2, {}}, {5, 3, 0}));

  const auto three = mic_with_variants(3, false);
  ASSERT_TRUE(three);
  // Stepping wraps at both ends. With three variants, 0 - 1 gives 2 and 2 + 1 gives 0. The unknown
  // 7 is first read as 0 and then stepped to 1.
  EXPECT_EQ(mic_step_variant({1, *three, 0}, -1).sw, 2u);
  EXPECT_EQ(mic_step_variant({1, *three, 2}, +1).sw, 0u);
  EXPECT_EQ(mic_step_variant({1, *three, 7}, +1).sw, 1u) << "an unknown variant steps from the first";
  const std::string hover = mic_setting_hover({1, *three, 1}, MicSide::recorded_with);
  EXPECT_NE(hover.find(" when you recorded. Click to step through: "), std::string::npos) << hover;
  EXPECT_NE(hover.find("\u25b6 "), std::string::npos);
  // The stored variant is zero-based and the shown one starts at 1, so variant 1 of three reads as
  // 2/3.
  EXPECT_TRUE(mic_setting_text({1, *three, 1}).ends_with("  (2/3)"));

  // No catalogue row has nine settings today; one that gains them is named by count.
  if (const auto nine = mic_with_variants(9, true)) {
    // The mic found may have more than nine variants, so the expected count is read from it and
    // not written as 9.
    const std::size_t n = km::mic_variants(*nine).size();
    EXPECT_TRUE(
        mic_setting_hover({0, *nine, 0}, MicSide::sound_like).ends_with(fmt::format(" all {} with \u25c0 \u25b6.", n)));
  }

  // The SPECS line adds what follows the class and the pattern.
  const MicChoice row1{0, 1, 0};
  const std::string specs = mic_spec_text(row1, MicSide::recorded_with);
  EXPECT_TRUE(specs.starts_with(km::mic_type_text(row1, km::Side::recorded_with) + "\nSPECS: ")) << specs;
  // A generic type has no catalogue row behind it and so no specs to add. Its text must be the
  // type text alone, without an empty SPECS line.
  EXPECT_EQ(mic_spec_text({3, 0, 0}, MicSide::recorded_with), km::mic_type_text({3, 0, 0}, km::Side::recorded_with));
}

// Each test gets its own user folder, plug-in instance and editor state. Tests call the edit
// functions directly or draw the window through `canvas`, then read back parameters, the history
// label and the last chat line.
class MicModeler : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    // The base class runs first so that the user folder is in place before the instance and the
    // editor are opened.
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  void TearDown() override {
    // The editor state is let go while the instance still exists, and before the user folder is
    // torn down.
    st.reset();
    UserFolder::TearDown();
  }
  double plain(std::string_view id) { return inst->param(id).plain(); }
  // An empty chat reads as an empty string, because calling back() on an empty list is undefined.
  // A missing message then fails the comparison instead of crashing the test.
  std::string last_chat() const { return st->assistant_chat.empty() ? "" : st->assistant_chat.back().text; }
  std::string last_label() const { return st->history.labels.empty() ? "" : st->history.labels.back(); }

  // The window is drawn through the same entry table as in the editor, with kInputPanel as its
  // anchor. The callback captures the fixture, so the canvas must not outlive it; the tests keep
  // it as a local.
  ctui::Headless canvas() {
    return kavo_test::page_canvas(st, [this](ctui::Frame& frame) {
      default_frame_entries().mic_modeler_window(PageCall{frame, inst->setter, *st, kInputPanel});
    });
  }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(MicModeler, APickSetsItsThreeParametersAndSwitchesTheModelerOn) {
  // The modeler starts switched off, so the pick has to write the fourth parameter. The second
  // pick finds it on and must leave it alone.
  inst->param("micon").set_plain(0.0);
  apply_mic_pick(*st, inst->setter, MicSide::recorded_with, {3, 0, 0});
  EXPECT_EQ(plain("micfrom"), 3.0);
  EXPECT_EQ(plain("micfromdb"), 0.0);
  EXPECT_EQ(plain("micon"), 1.0);
  EXPECT_EQ(last_label(), "Mic: recorded with " + km::recorded_with_name({3, 0, 0}));
  std::vector<std::string> ids;
  // Only value events are kept, so the begin and end of each gesture don't show up in the list.
  // The order is part of the check: type, mic, variant, and the switch last.
  for (const auto& e : inst->events())
    if (e.type == ctclap::QueuedParamEvent::Type::Value) ids.push_back(e.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"micfrom", "micfromdb", "micfromsw", "micon"}));

  const auto three = mic_with_variants(3, false);
  ASSERT_TRUE(three);
  apply_mic_pick(*st, inst->setter, MicSide::sound_like, {2, *three, 2});
  EXPECT_EQ(plain("mictodb"), static_cast<double>(*three));
  EXPECT_EQ(plain("mictosw"), 2.0);
  EXPECT_EQ(last_label(), "Mic: sound like " + km::sound_like_name({2, *three, 2}));
  ids.clear();
  // The second reading holds just the events of the second pick, so the first four ids don't come
  // back here.
  for (const auto& e : inst->events())
    if (e.type == ctclap::QueuedParamEvent::Type::Value) ids.push_back(e.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"micto", "mictodb", "mictosw"})) << "already on: only the three";
}

TEST_F(MicModeler, TipsActAndSayWhatTheyDid) {
  // The tip carries its action, a frequency, the button's label and the word that ends the chat
  // line. The label goes into the history entry.
  const km::MicTip deess{km::TipAction::de_ess, 6500.0f, "DE-ESS 6.5 kHz", "bright"};
  inst->param("ds_on").set_plain(0.0);
  inst->param("deess").set_plain(20.0);
  apply_mic_tip(*st, inst->setter, deess, 1.0);
  EXPECT_EQ(plain("ds_on"), 1.0);
  // The amount is raised to 50 when it is lower, as from 20 here. The 80 set further down is
  // already above that and stays.
  EXPECT_NEAR(plain("deess"), 50.0, 0.05);
  EXPECT_NEAR(plain("dsfreq"), 6500.0, 1.0);
  EXPECT_EQ(last_chat(), "De-esser on, aimed at 6.5 kHz where this mic is bright.");
  EXPECT_EQ(last_label(), "Mic tip: DE-ESS 6.5 kHz");
  inst->param("deess").set_plain(80.0);
  apply_mic_tip(*st, inst->setter, {km::TipAction::de_ess, 16000.0f, "DE-ESS 16.0 kHz", ""}, 1.0);
  EXPECT_NEAR(plain("deess"), 80.0, 0.05) << "never lowered";
  // The tip asks for 16000 Hz, but the parameter ends up at 10000, so a tip above that is held
  // there.
  EXPECT_NEAR(plain("dsfreq"), 10000.0, 1.0);

  apply_mic_tip(*st, inst->setter, {km::TipAction::set_distance, 0.0f, "SET DISTANCE", ""}, 1.0);
  EXPECT_NEAR(plain("micdist"), 10.0, 0.05);
  apply_mic_tip(*st, inst->setter, {km::TipAction::noise_remover, 0.0f, "NOISE REMOVER", ""}, 1.0);
  EXPECT_EQ(plain("rnoise"), 1.0);
  EXPECT_EQ(last_chat(), "NOISE REMOVER on (CLEANUP > RESTORE). It adds about 21 ms of latency while on.");
  apply_mic_tip(*st, inst->setter, {km::TipAction::auto_gain, 0.0f, "AUTO GAIN", ""}, 10.0);
  // The last argument is the current time in seconds: listening starts at 10.0 and lasts 5, so it
  // ends at 15.0.
  EXPECT_DOUBLE_EQ(page_state<PanelsState>(*st).listen.auto_gain_end, 15.0);
  EXPECT_EQ(last_chat(), "AUTO GAIN is listening: sing your loudest part for 5 seconds.");
}

TEST_F(MicModeler, MyMicSavesForgetsAndKeepsItOnAFailedSave) {
  // The save is passed in as a function, so the same click can run against the real file here and
  // against a failing save below.
  click_my_mic(*st, {0, 0, 0}, [](const auto& c) { return library::save_my_mic(c); });
  // Position 0 means that the file begins with this text. A missing file reads as an empty string,
  // where the search finds nothing and the check fails cleanly.
  EXPECT_EQ(read_file("my_mic.txt").value_or("").find("generic:0"), 0u);
  EXPECT_EQ(last_chat(),
            "MY MIC is now " + km::recorded_with_name({0, 0, 0}) + ": new CT KAVO instances start with it.");
  ASSERT_TRUE(my_mic_of(*st));
  // A click on the mic that is already MY MIC works as a toggle: it removes the file and clears
  // the state instead of saving again.
  click_my_mic(*st, {0, 0, 0}, [](const auto& c) { return library::save_my_mic(c); });
  EXPECT_FALSE(read_file("my_mic.txt"));
  EXPECT_EQ(last_chat(), "MY MIC forgotten.");
  EXPECT_FALSE(my_mic_of(*st));

  // The fake save returns an error without touching the disk. Its text is passed on in the chat,
  // and MY MIC must stay as it was, which is none after the forget above.
  click_my_mic(*st, {4, 0, 0},
               [](const auto&) -> std::expected<void, std::string> { return std::unexpected("disk full"); });
  EXPECT_EQ(last_chat(), "Couldn't save MY MIC: disk full");
  EXPECT_FALSE(my_mic_of(*st)) << "kept as it was";
}

TEST_F(MicModeler, AnUnreadableMyMicFileReadsAsNone) {
  // The bytes FF and FE never occur in valid UTF-8, so the file can't be read as a stored mic. It
  // must count as having none, not as an error.
  write_file("my_mic.txt", "\xff\xfe garbage");
  EXPECT_FALSE(my_mic_of(*st));
}

TEST_F(MicModeler, WindowOpensFromTheFlagAndClosesOnCloseOrEscape) {
  ctui::Headless ed = canvas();
  ed.frames(2);
  EXPECT_FALSE(ed.shows("MIC MODELER")) << "closed until the button opens it";
  st->mic_modeler_open = true;
  ed.frames(2);
  for (const char* text :
       {"MIC MODELER", "RECORDED WITH (your mic)", "SOUND LIKE (the mic you want)", "POPULAR MICS", "POPULAR TARGETS",
        "MORPH", "DISTANCE", "WHAT CHANGES", "TIPS FOR YOUR MIC", "SET AS MY MIC"})
    EXPECT_TRUE(ed.shows(text)) << text;
  EXPECT_FALSE(ed.shows("MEASURED curve from the maker"));
  const auto title = ed.find("MIC MODELER");
  ASSERT_TRUE(title);
  // The window opens at x 142 beside the input panel, and the title starts 46 further in, so it is
  // expected at 188.
  EXPECT_NEAR(title->min.x, 142.0f + 46.0f, 1.0f);
  EXPECT_TRUE(page_state<MicModelerState>(*st).plot.filled) << "the first frame computes the curve";
  // The types sit below the popular mics in each list.
  for (const auto& [list, header] :
       {std::pair{"POPULAR MICS", "NOT ON THE LIST? PICK A TYPE"}, std::pair{"POPULAR TARGETS", "GENERIC STYLES"}}) {
    const auto top = ed.find(list);
    ASSERT_TRUE(top) << list;
    // The header may start below the visible rows, so the list is scrolled in small steps until it
    // shows. The limit of 12 turns a header that never appears into a failure and not an endless
    // loop.
    for (int i = 0; i < 12 && !ed.shows(header); ++i) {
      // The pointer is put 20 right of and 40 below the list's heading, so that the wheel scrolls
      // this list and not the other one.
      ed.wheel(top->min.x + 20.0f, top->max.y + 40.0f, -0.5f);
      ed.frames(1);
    }
    EXPECT_TRUE(ed.shows(header)) << header;
  }

  // Escape while typing in a search field leaves it open; without focus it closes.
  const auto hint = ed.find("Search your mic");
  ASSERT_TRUE(hint);
  ed.click(hint->min.x + 4.0f, (hint->min.y + hint->max.y) * 0.5f);
  ed.type("sm58");
  ed.frames(1);
  EXPECT_EQ(page_state<MicModelerState>(*st).from_search, "sm58");
  // The first Escape goes to the focused search field and only takes the focus away. The second
  // finds no field focused and closes the window.
  ed.key(ctui::Key::escape);
  ed.frames(1);
  EXPECT_TRUE(st->mic_modeler_open);
  ed.key(ctui::Key::escape);
  ed.frames(1);
  EXPECT_FALSE(st->mic_modeler_open);

  st->mic_modeler_open = true;
  ed.frames(2);
  const auto close = ed.find("CLOSE");
  ASSERT_TRUE(close);
  ed.click((close->min.x + close->max.x) * 0.5f, (close->min.y + close->max.y) * 0.5f);
  ed.frames(1);
  EXPECT_FALSE(st->mic_modeler_open);
}

TEST_F(MicModeler, ClickingARowAppliesThePickNextFrameAndHoverFillsTheStatus) {
  // The modeler is off, so the status line must show the invitation, and the click below must also
  // switch it on.
  inst->param("micon").set_plain(0.0);
  st->mic_modeler_open = true;
  ctui::Headless ed = canvas();
  ed.frames(2);
  EXPECT_TRUE(ed.shows("Off. Search or pick"));
  // The row is looked up by the name in the generic table, so the test follows a renamed type.
  // Index 3 there is the type that the search lists first.
  const std::string type3(km::generic_mics()[3].name);
  const auto field = ed.find("Search your mic");
  ASSERT_TRUE(field);
  ed.click(field->min.x + 4.0f, (field->min.y + field->max.y) * 0.5f);
  ed.type("sm58");
  ed.frames(2);
  const auto row = ed.find(type3);
  ASSERT_TRUE(row) << type3;
  ed.click(row->min.x + 4.0f, (row->min.y + row->max.y) * 0.5f);
  // The click only notes the pick and the next frame writes the parameters, so one more frame has
  // to run before they are read.
  ed.frames(1);
  EXPECT_EQ(plain("micfrom"), 3.0);
  EXPECT_EQ(plain("micfromdb"), 0.0);
  EXPECT_EQ(plain("micon"), 1.0);
  // Hovering DISTANCE puts its text on the status line.
  const auto dist = ed.find("DISTANCE");
  ASSERT_TRUE(dist);
  // The pointer goes 86 to the right of the label's start, past the text and onto the control
  // beside it, since that is what sets the hover text.
  ed.move(dist->min.x + 56.0f + 30.0f, (dist->min.y + dist->max.y) * 0.5f);
  ed.frames(2);
  EXPECT_TRUE(ed.shows("How far you sang from the mic.")) << ed.painted_joined();
}

}  // namespace
}  // namespace kavo::editor
