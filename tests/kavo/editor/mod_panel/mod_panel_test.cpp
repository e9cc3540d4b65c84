// The MODULATION panel in the headless editor on the real parameter set: what each tab shows,
// what a click or drag stores in "mod-cfg", the change counter, and the openers.
#include "kavo/editor/mod_panel/mod_panel.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <fstream>

#include <functional>
#include <string>
#include <vector>

#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/mod_panel/mod_panel_rules.h"
#include "kavo/editor/mod_panel/mod_panel_state.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "kavo/modulation/mod_sources.h"
#include "kavo/modulation/route_curves.h"
#include "tests/kavo/editor/control_menu/menu_fixture.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using kavo_test::route;

constexpr float kWidth = 1400.0f, kHeight = 900.0f;
// The panel's rectangle; its content starts at (18, 84).
constexpr StoredRect kPage{0.0f, 0.0f, kWidth, kHeight};
// Places the tests click, from the panel's layout (texts in one line read as one run, so buttons
// side by side are found by place).
constexpr float kContentWidth = kWidth - 36.0f;
constexpr float kBarX0 = 18.0f + 520.0f, kRowY = 84.0f + 20.0f + 15.0f;  // the first routing row
const ImVec2 kRemoveAll{kWidth - 18.0f - 75.0f, 61.0f};
const ImVec2 kRandomFree{808.0f, 536.5f}, kRandomSmooth{807.0f, 586.5f}, kLfo1Free{264.6f, 224.0f};
const ImVec2 kSave{1336.0f, 117.0f};
const ImVec2 kTriangle{228.0f + 92.0f + 43.0f, 112.0f + 12.5f};  // the second wave preset
const ImVec2 kSeq2{162.0f, 320.0f}, kLfo3{69.0f, 139.0f};
const ImVec2 kRandomize{228.0f + 92.0f * 11.0f + 43.0f, 112.0f + 12.5f};  // after the 11 patterns
// The user presets' rows: LOAD and X of row i.
ImVec2 user_load(int i) { return ImVec2(1298.0f, 140.0f + 34.0f * static_cast<float>(i) + 15.0f); }
ImVec2 user_delete(int i) { return ImVec2(1348.0f, 140.0f + 34.0f * static_cast<float>(i) + 15.0f); }

class ModPanel : public kavo_test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    open_page(*st, Page::modulation);
    ed = std::make_unique<ctui::Headless>(
        [this](ctui::Frame& f) {
          ImGui::SetNextWindowPos(ImVec2(0, 0));
          ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight));
          ImGui::Begin(
              "canvas", nullptr,
              ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
          ++st->frame_counter;
          st->help_line.clear();
          begin_fit_frame(st->text_fit, 1.0f);
          {
            const WidgetScope scope(&st->text_fit, &st->help_registry);
            if (st->modulation_open) modulation_panel(PageCall{f, inst->setter, *st, kPage});
          }
          ImGui::End();
        },
        ctui::EditorSize{static_cast<int>(kWidth), static_cast<int>(kHeight)});
    ed->frames(2);
  }
  void TearDown() override {
    ed.reset();
    MenuFixture::TearDown();
  }

  void tab(std::uint8_t t) {
    st->control_menu.mod_tab = t;
    ed->frames(2);
  }
  ImVec2 centre_of(std::string_view text) {
    const auto t = ed->find(text);
    EXPECT_TRUE(t) << text;
    if (!t) return ImVec2(-100, -100);
    return ImVec2((t->min.x + t->max.x) * 0.5f, (t->min.y + t->max.y) * 0.5f);
  }
  void click_text(std::string_view text) {
    const ImVec2 c = centre_of(text);
    ed->click(c.x, c.y);
  }
  std::string cell_text() { return mod_cell().read(); }

  std::unique_ptr<ctui::Headless> ed;
};

TEST_F(ModPanel, OpensWithItsTabsAndCardsAndStoresNothingUntilAnEdit) {
  const std::string before = cell_text();
  ed->frames(3);
  for (const char* text : {"MODULATION", "SOURCES", "ROUTINGS (0)", "PRESETS", "GRAPH EDITOR", "CLOSE", "LFO 1",
                           "LFO 4", "VOCAL ENVELOPE", "PITCH FOLLOWER", "ONSET (WORD START)", "BEAT FOLLOWER", "RANDOM",
                           "MIDI", "PAGE 1: LFO 1-4 + VOICE", "needs the beat on the sidechain input"})
    EXPECT_TRUE(ed->shows(text)) << text;
  for (std::uint8_t t = 1; t < 4; ++t) tab(t);
  EXPECT_EQ(cell_text(), before);
  EXPECT_EQ(counter(), 0u);

  click_text("CLOSE");
  EXPECT_FALSE(st->modulation_open);
}

TEST_F(ModPanel, AnEditOnAnyTabIsStoredInItsFrameWithOneStep) {
  set_routes({route("tmix", 0, 0.5f)});
  struct Case {
    std::uint8_t tab;
    std::function<void()> act;
    std::function<bool(const modulation::ModConfig&)> stored;
  };
  const std::vector<Case> cases = {
      {0, [&] { ed->click(kLfo1Free.x, kLfo1Free.y); }, [](const auto& c) { return !c.lfo[0].sync; }},
      {1, [&] { ed->click(kBarX0 + depth_bar_width(kContentWidth) * 0.5f, kRowY); },
       [](const auto& c) { return c.routes[0].depth == 0.0f; }},
      {3, [&] { ed->click(kTriangle.x, kTriangle.y); }, [](const auto& c) { return c.lfo[0].shape == 1; }},
  };
  for (const Case& c : cases) {
    tab(c.tab);
    const std::uint32_t was = counter();
    c.act();
    EXPECT_TRUE(c.stored(stored())) << int(c.tab);
    EXPECT_EQ(counter(), was + 1) << int(c.tab);
  }
}

TEST_F(ModPanel, APoisonedSetupShowsTheDefaultsAndDropsTheEdit) {
  set_routes({route("tmix", 0, 0.5f)});
  poison_setup();
  ed->frames(2);
  EXPECT_TRUE(ed->shows("ROUTINGS (0)"));
  ed->click(kLfo1Free.x, kLfo1Free.y);
  EXPECT_EQ(counter(), 0u);
  EXPECT_TRUE(mod_cell().poisoned());
}

TEST_F(ModPanel, RandomShowsEveryOrRateAndKeepsBoth) {
  ed->frames(1);
  EXPECT_TRUE(ed->shows("EVERY"));
  const auto before = stored();
  ed->click(kRandomFree.x, kRandomFree.y);
  ed->frames(1);
  EXPECT_FALSE(stored().rand_sync);
  EXPECT_FALSE(ed->shows("EVERY"));
  EXPECT_EQ(stored().rand_div, before.rand_div);
  EXPECT_EQ(stored().rand_hz, before.rand_hz);

  // SMOOTH typed as 150 % is stored as 1.
  ed->hold({.ctrl = true});
  ed->click(kRandomSmooth.x, kRandomSmooth.y);
  ed->hold({});
  ed->key(ctui::Key::a, {.ctrl = true});
  ed->type("150");
  ed->key(ctui::Key::enter);
  ed->frames(1);
  EXPECT_EQ(stored().rand_smooth, 1.0f);
}

TEST_F(ModPanel, LfoCardsOnTheThirdPage) {
  st->control_menu.mod_source_page = 2;
  ed->frames(2);
  EXPECT_TRUE(ed->shows("LFO 10"));
  EXPECT_TRUE(ed->shows("LFO 16"));
  EXPECT_TRUE(ed->shows("PAGE 3: LFO 9-16"));
  EXPECT_FALSE(ed->shows("VOCAL ENVELOPE"));
  // A source name in a knob's ring lands on its page.
  close_page(*st, Page::modulation);
  open_mod_source(*st, modulation::seq_source(5));
  ed->frames(2);
  EXPECT_TRUE(st->modulation_open);
  EXPECT_TRUE(ed->shows("Step Seq 6"));
  EXPECT_TRUE(ed->shows("EDIT 16 STEPS"));
  EXPECT_TRUE(ed->shows("not used"));
}

TEST_F(ModPanel, RoutingsListEditsAndRemoves) {
  set_routes({route("tmix", 0, 0.5f), route("nosuch", 60, 0.1f)});
  tab(1);
  EXPECT_TRUE(ed->shows("ROUTINGS (2)"));
  EXPECT_TRUE(ed->shows("Step Seq 8"));  // a source past the table reads as the last one
  EXPECT_TRUE(ed->shows("nosuch"));
  set_routes({route("tmix", 0, 0.5f)});
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Tune Mix"));
  EXPECT_TRUE(ed->shows("+50%"));
  // The bar: from 18 + 520 over max(width - 14 - 700, 110) points, centred on the row.
  const float x0 = kBarX0, x1 = x0 + depth_bar_width(kContentWidth), cy = kRowY;
  ed->click((x0 + x1) * 0.5f, cy);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("+0%"));
  ed->drag({x0 + 1.0f, cy}, {x1 + 40.0f, cy}, 6);
  EXPECT_EQ(stored().routes[0].depth, 1.0f);
  // Presses close in time and place make a double-click: the drags keep apart.
  const auto pause = [&] { ed->frames(30); };
  pause();
  ed->hold({.shift = true});
  ed->drag({x0, cy}, {x1, cy}, 6);
  ed->hold({});
  EXPECT_NEAR(stored().routes[0].depth, 1.0f, 1e-6f);
  pause();
  ed->drag({x1 - 1.0f, cy}, {x0 - 30.0f, cy}, 6);
  EXPECT_NEAR(stored().routes[0].depth, -1.0f, 1e-6f);
  pause();
  ed->hold({.shift = true});
  ed->drag({x0, cy}, {x1, cy}, 6);
  ed->hold({});
  EXPECT_NEAR(stored().routes[0].depth, -0.5f, 1e-4f);
  pause();
  ed->double_click(x0 + 20.0f, cy);
  EXPECT_EQ(stored().routes[0].depth, 0.25f);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("+25%"));

  // CURVE opens the straight curve on GRAPH EDITOR in the same frame.
  click_text("CURVE");
  EXPECT_EQ(st->control_menu.mod_tab, 3);
  EXPECT_EQ(st->control_menu.graph_target, GraphTarget::curve("tmix", 0));
  ed->frames(1);
  EXPECT_TRUE(ed->shows("RESPONSE CURVE"));
  EXPECT_TRUE(ed->shows("Straight"));

  tab(1);
  ed->click(kRemoveAll.x, kRemoveAll.y);
  EXPECT_TRUE(stored().routes.empty());
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Nothing is modulated yet."));
  EXPECT_TRUE(ed->shows("ROUTINGS (0)"));
}

TEST_F(ModPanel, PresetsSaveLoadUndoAndDelete) {
  set_routes({route("tmix", 0, 0.25f)});
  tab(2);
  for (const char* text :
       {"CLASSICS", "LFO SWEEPS", "GENRE MOTION", "None yet: set up your modulation, name it, SAVE."})
    EXPECT_TRUE(ed->shows(text)) << text;

  // SAVE with a blank name does nothing.
  ed->click(kSave.x, kSave.y);
  EXPECT_FALSE(read_file("mod_presets.json"));
  page_state<ModPanelState>(*st).mod_preset_name = "Wobble";
  ed->frames(1);
  ed->click(kSave.x, kSave.y);
  EXPECT_EQ(last_notice(), "Modulation preset \"Wobble\" saved.");
  EXPECT_TRUE(page_state<ModPanelState>(*st).mod_preset_name.empty());
  ASSERT_EQ(read_mod_presets(mod_presets_path()).size(), 1u);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Wobble \u00b7 1 routing"));

  // LOAD of a preset that needs DELAY and REVERB switches both on.
  modulation::ModPreset needy;
  needy.name = "X";
  needy.cfg = modulation::default_mod_config();
  needy.cfg.routes.push_back(route("dmix", 1, 0.5f));
  needy.needs = {"dly_on", "rev_on"};
  ASSERT_TRUE(write_mod_presets(mod_presets_path(), {needy, read_mod_presets(mod_presets_path())[0]}));
  inst->param("dly_on").set_normalized(0.0);
  inst->param("rev_on").set_normalized(0.0);
  ed->frames(1);
  ed->click(user_load(0).x, user_load(0).y);
  EXPECT_EQ(last_notice(), "Modulation preset \"X\" loaded. Switched on: DELAY, REVERB.");
  EXPECT_EQ(stored().routes, needy.cfg.routes);
  std::vector<std::string> switched;
  for (const auto& e : inst->events())
    if (e.type == ctclap::QueuedParamEvent::Type::Value) switched.push_back(e.id);
  EXPECT_EQ(switched, (std::vector<std::string>{"dly_on", "rev_on"}));
  // A second LOAD before UNDO LOAD: UNDO LOAD goes back to the setup before the second.
  ed->frames(1);
  ed->click(user_load(1).x, user_load(1).y);
  EXPECT_EQ(stored().routes[0].target, "tmix");
  ed->frames(1);
  click_text("UNDO LOAD");
  EXPECT_EQ(stored().routes, needy.cfg.routes);
  ed->frames(1);
  EXPECT_FALSE(ed->shows("UNDO LOAD"));

  // Deleting the last user preset writes an empty list.
  ASSERT_TRUE(write_mod_presets(mod_presets_path(), {needy}));
  ed->frames(1);
  ed->click(user_delete(0).x, user_delete(0).y);
  EXPECT_EQ(*read_file("mod_presets.json"), "[]");
  ed->frames(1);
  EXPECT_TRUE(ed->shows("None yet"));
}

TEST_F(ModPanel, FavoritesAndAFailedSave) {
  set_routes({route("tmix", 0, 0.25f)});
  tab(2);
  page_state<ModPanelState>(*st).category = 1;
  ed->frames(1);
  EXPECT_TRUE(ed->shows("No favorites yet: click the star on any preset."));
  EXPECT_TRUE(ed->shows("FAVORITES (0)"));
  page_state<ModPanelState>(*st).category = 0;
  ed->frames(1);
  click_text("\u2606");
  ASSERT_EQ(read_mod_favorites(mod_favorites_path()).size(), 1u);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("FAVORITES (1)"));

  // A file where the user folder should be: nothing can be written there.
  std::filesystem::remove_all(data_dir());
  std::filesystem::create_directories(data_dir().parent_path());
  std::ofstream(data_dir()) << "in the way";
  page_state<ModPanelState>(*st).mod_preset_name = "Mine";
  ed->frames(1);
  ed->click(kSave.x, kSave.y);
  EXPECT_TRUE(last_notice().starts_with("Couldn't write the file (")) << last_notice();
  EXPECT_EQ(page_state<ModPanelState>(*st).mod_preset_name, "Mine");
}

TEST_F(ModPanel, GraphEditorTabListsWavesSequencersAndCurves) {
  tab(3);
  for (const char* text : {"LFO WAVES", "STEP SEQUENCERS", "KNOB CURVES", "LFO 1 WAVE \u00b7 Sine \u00b7 1/4",
                           "Right-click a knob >", "Modulate with, first.", "Click a point to type exact numbers."})
    EXPECT_TRUE(ed->shows(text)) << text;

  set_routes({route("tmix", 0, 0.25f), route("vibd", 1, 0.25f, {{0, 0, 0}, {1, 1, 0}}), route("nosuch", 2, 0.1f)});
  ed->frames(1);
  EXPECT_TRUE(ed->shows("OTHER"));
  EXPECT_TRUE(ed->shows("LFO 2 -> "));
  const auto tune = ed->find("TUNE");
  const auto mix = ed->find("LFO 1 -> Tune Mix");
  const auto curved = ed->find(" ~");
  ASSERT_TRUE(tune && mix && curved);
  EXPECT_LT(tune->min.y, mix->min.y);

  // A curve target whose route is removed falls back to LFO 1.
  open_graph_editor(*st, GraphTarget::curve("tmix", 0));
  ed->frames(1);
  EXPECT_TRUE(ed->shows("RESPONSE CURVE \u00b7 LFO 1 -> TUNE \u00b7 Tune Mix"));
  set_routes({});
  ed->frames(1);
  EXPECT_EQ(st->control_menu.graph_target, GraphTarget::lfo(0));

  // A double-click on a curve's graph adds a point there, stored at once and selected.
  set_routes({route("tmix", 0, 0.25f)});
  open_graph_editor(*st, GraphTarget::curve("tmix", 0));
  ed->frames(2);
  const std::uint32_t before_point = counter();
  ed->double_click(262.0f + 0.5f * 1112.0f, 784.0f - 0.25f * 630.0f);
  ed->frames(1);
  ASSERT_EQ(stored().routes[0].curve.size(), 3u);
  EXPECT_NEAR(stored().routes[0].curve[1].x, 0.5f, 1e-3f);
  EXPECT_NEAR(stored().routes[0].curve[1].y, 0.25f, 1e-3f);
  EXPECT_GT(counter(), before_point);
  EXPECT_TRUE(ed->shows("POINT 2"));
  EXPECT_TRUE(ed->shows("LFO 1 -> Tune Mix ~"));

  // Sequencers: the step editor with its patterns.
  ed->click(kSeq2.x, kSeq2.y);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Step Seq 2 \u00b7 16 steps of"));
  const std::uint32_t was = counter();
  ed->click(kRandomize.x, kRandomize.y);
  EXPECT_EQ(counter(), was + 1);

  // A selected point past a shrunk list shows the hint line.
  ed->click(kLfo3.x, kLfo3.y);
  st->control_menu.selected_point = 40;
  ed->frames(1);
  EXPECT_TRUE(ed->shows("Click a point to type exact numbers."));
}

TEST_F(ModPanel, DrawPaintsAnLfoWaveAndStepsAreDrawnByPointer) {
  // LFO 1's graph: 21 wave presets in two rows put it at (262, 184) - (1374, 784).
  tab(3);
  page_state<ModPanelState>(*st).draw_mode = true;
  ed->frames(1);
  const auto at = [](float u, float v) { return ImVec2(262.0f + u * 1112.0f, 784.0f - v * 600.0f); };
  ed->drag(at(0.1f, 0.8f), at(0.3f, 0.8f), 8);
  const auto lfo = stored().lfo[0];
  EXPECT_EQ(lfo.shape, modulation::wave::custom);
  EXPECT_NEAR(modulation::graph_value(lfo.points, 0.2f), 0.8f, 0.02f);
  EXPECT_NEAR(modulation::graph_value(lfo.points, 0.75f), 0.0f, 0.02f);  // the sine's trough kept

  // Seq 1's grid: 14 buttons in two rows put it at (262, 184) - (1374, 810); 16 steps.
  open_graph_editor(*st, GraphTarget::seq(0));
  ed->frames(2);
  const auto step0 = [](float level) { return ImVec2(292.0f, 810.0f - level * 626.0f); };
  for (const bool snap : {false, true}) {
    page_state<ModPanelState>(*st).snap_on = snap;
    ed->frames(20);
    ed->click(step0(0.6f).x, step0(0.6f).y);
    EXPECT_NEAR(stored().seq[0].vals[0], snap ? 0.5f : 0.6f, 0.005f) << snap;
  }
}

}  // namespace
}  // namespace kavo::editor
