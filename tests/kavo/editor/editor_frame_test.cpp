#include "kavo/editor/editor_open.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "kavo/editor/custom_theme.h"
#include "kavo/editor/main_view/copy_actions.h"
#include "kavo/editor/main_view/section_rules.h"
#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/theme.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

ImU32 text_colour(ImGuiContext* ctx) {
  ImGuiContext* prev = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(ctx);
  const ImU32 c = ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_Text]);
  ImGui::SetCurrentContext(prev);
  return c;
}

ImU32 packed(Colour c) { return IM_COL32(c.r, c.g, c.b, c.a); }

class EditorFrame : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    current_theme_index = 0;
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  void TearDown() override {
    current_theme_index = 0;
    UserFolder::TearDown();
  }
  ctui::Headless editor() { return ctui::Headless(editor_callbacks(st, inst->setter)); }
  void store(std::string_view key, std::string text) { st->field(key)->write(std::move(text)); }

  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

// A band held bypassed when the window closed (or the held button's page went away before
// the window did) is let go by the next build, and hiding or closing lets go at once.
TEST_F(EditorFrame, OpeningHidingAndClosingLetGoOfAHeldBypass) {
  inst->shared->held_bypass = 6;
  ctui::Frame frame(nullptr, 0.0, 1240.0f, 954.0f, 0, false);
  editor_build(frame, *st);
  EXPECT_EQ(inst->shared->held_bypass.load(), 0u);
  const ctui::EditorCallbacks cb = editor_callbacks(st, inst->setter);
  inst->shared->held_bypass = 6;
  cb.set_open(true);
  EXPECT_EQ(inst->shared->held_bypass.load(), 6u);
  cb.set_open(false);
  EXPECT_EQ(inst->shared->held_bypass.load(), 0u);
}

// A page's confirmation or failure reaches the user: the next frame moves it into the
// conversation log the pitch strip shows, once and in order.
TEST_F(EditorFrame, QueuedNoticesAreSaidOnTheNextFrame) {
  st->notices.push_back("Pad set \"A\" saved.");
  st->notices.push_back("Couldn't write the file (disk full).");
  const std::size_t before = st->assistant_chat.size();
  ctui::Headless ui = editor();
  ui.frames(2);
  EXPECT_TRUE(st->notices.empty());
  ASSERT_EQ(st->assistant_chat.size(), before + 2);
  EXPECT_EQ(st->assistant_chat[before].text, "Pad set \"A\" saved.");
  EXPECT_EQ(st->assistant_chat[before + 1].text, "Couldn't write the file (disk full).");
  EXPECT_EQ(st->assistant_chat[before + 1].kind, 0);
}

TEST_F(EditorFrame, AFrozenCopysPageShowsItAndTakesNoEdit) {
  // A band of EQ 2 dragged on its page: it moves while the copy is live, stays put while frozen.
  using FrozenList = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::ValueList>>;
  write_file("tour_at_start.txt", "off");  // the tour would cover the page
  for (const bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "live");
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    st->edit_field<CopyList>("section-copies", [](CopyList& v) { v = {{0, 0}}; });
    open_copy_page(*st, {0, 0});
    if (frozen) st->edit_field<FrozenList>("copy-frozen", [](FrozenList& v) { v = {{0, 0, {}}}; });
    auto ed = editor();
    ed.frames(2);
    EXPECT_EQ(st->editing_copy_frozen, frozen);
    EXPECT_EQ(ed.shows("FROZEN \u00b7 right-click the tab to unfreeze"), frozen);

    // The section area of the window (the middle column below the strips), the page under its
    // header.
    const auto w = static_cast<float>(ed.size().width), h = static_cast<float>(ed.size().height);
    const SectionHeaderLayout lay = section_header_layout(SectionKind::eq, {144, 326, w - 208, h - 34}, 4, true);
    const eq::Geometry geo = eq::page_geometry(lay.page, 48000.0f);
    const double f3 = inst->param("x2_f_3").plain(), g3 = inst->param("x2_g_3").plain();
    ASSERT_EQ(g3, 0.0);
    const ImVec2 node(geo.x_of(static_cast<float>(f3)), geo.mid);
    const std::size_t steps = st->history.snapshots.size();
    ed.drag(node, {node.x + 40.0f, node.y - 40.0f}, 6);
    ed.frames(1);
    if (frozen) {
      EXPECT_EQ(inst->param("x2_f_3").plain(), f3);
      EXPECT_EQ(inst->param("x2_g_3").plain(), g3);
      EXPECT_EQ(st->history.snapshots.size(), steps);
    } else {
      EXPECT_GT(inst->param("x2_f_3").plain(), f3);
      EXPECT_GT(inst->param("x2_g_3").plain(), g3);
    }
    // Leaving the copy for the main chain's page lifts the lock.
    st->editing_copy.reset();
    ed.frames(1);
    EXPECT_FALSE(st->editing_copy_frozen);
  }
}

TEST_F(EditorFrame, BuildClearsALeftOverSoloAndFramesBeat) {
  inst->shared->solo_mask = 4;
  auto ed = editor();
  ed.frames(1);
  EXPECT_EQ(inst->shared->solo_mask.load(), 0u);
  // Recent activity, however long the first frame took to build the fonts (sanitizers).
  st->last_activity = EditorClock::now();
  ed.frames(3);
  EXPECT_EQ(inst->shared->editor_heartbeat.load(), 4u);
  EXPECT_EQ(st->frame_counter, 4u);
  EXPECT_EQ(ed.last_request().kind, ctui::RepaintRequest::Kind::after);
  EXPECT_EQ(ed.last_request().after_ms, 16u);
}

TEST_F(EditorFrame, EachEditorFitsItsTextsWithItsOwnState) {
  st->font_scale = 1.2f;
  st->midi_map_mode = true;
  auto other_state = inst->open();
  other_state->font_scale = 1.1f;
  auto ed = editor();
  ctui::Headless other(editor_callbacks(other_state, inst->setter));
  ed.frames(1);
  other.frames(1);
  EXPECT_EQ(st->text_fit.text_scale, 1.2f);
  EXPECT_EQ(other_state->text_fit.text_scale, 1.1f);
  EXPECT_TRUE(st->help_registry.collecting);
  EXPECT_FALSE(other_state->help_registry.collecting);
  EXPECT_EQ(st->seen_press_counts.size(), 256u);
  // Nothing stays bound once a frame is over.
  EXPECT_EQ(widget_context().fit, nullptr);
  EXPECT_EQ(widget_context().help, nullptr);
}

TEST_F(EditorFrame, StoredThemeIsDrawn) {
  store("theme", "40");
  auto ed = editor();
  ed.frames(1);
  EXPECT_EQ(theme_palette(), builtin_themes()[12]);
  EXPECT_EQ(st->theme_applied, 40);
  EXPECT_EQ(text_colour(ed.context()), packed(builtin_themes()[12].slots[17]));
}

TEST_F(EditorFrame, CustomMarkerInstallsTheStoredCustomTheme) {
  std::string custom;
  serialize_theme_custom(CustomTheme{"Mine", {{1, 2, 3}, {4, 5, 6}}}, custom);
  store("theme-custom", custom);
  store("theme", "18446744073709551615");
  // Another project's palette is current in the process when this window opens.
  current_theme_index = 7;
  auto ed = editor();
  ed.frames(1);
  const Theme t = theme_palette();
  EXPECT_EQ(t.slots[0], (Colour{1, 2, 3, 255}));
  EXPECT_EQ(t.slots[1], (Colour{4, 5, 6, 255}));
  EXPECT_EQ(t.slots[17], builtin_themes()[0].slots[17]);
  EXPECT_EQ(st->theme_applied, -1);
  // The visuals that build installed are this project's (theme 0's text, the custom theme's
  // default for the slot it lacks), not theme 7's.
  EXPECT_EQ(text_colour(ed.context()), packed(builtin_themes()[0].slots[17]));
}

TEST_F(EditorFrame, CustomMarkerWithoutACustomThemeDrawsThemeZero) {
  store("theme-custom", "null");
  store("theme", "18446744073709551615");
  current_theme_index = 5;
  auto ed = editor();
  ed.frames(1);
  EXPECT_EQ(theme_palette(), builtin_themes()[0]);
}

TEST_F(EditorFrame, VisualsFollowOnlyAChangeOfTheStoredValue) {
  store("theme", "2");
  auto ed = editor();
  ed.frames(1);
  ASSERT_EQ(text_colour(ed.context()), packed(builtin_themes()[2].slots[17]));
  // A change made to the style between frames stays while the stored value stays.
  {
    ImGuiContext* prev = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(ed.context());
    ImGui::GetStyle().Colors[ImGuiCol_Text] = ImVec4(1, 0, 0, 1);
    ImGui::SetCurrentContext(prev);
  }
  ed.frames(2);
  EXPECT_EQ(text_colour(ed.context()), IM_COL32(255, 0, 0, 255));
  store("theme", "5");
  ed.frames(1);
  EXPECT_EQ(text_colour(ed.context()), packed(builtin_themes()[5].slots[17]));
  EXPECT_EQ(st->theme_applied, 5);
}

TEST_F(EditorFrame, TextScaleRebuiltOnlyForARealChange) {
  auto ed = editor();
  ed.frames(1);
  st->font_scale = 1.0005f;
  ed.frames(1);
  EXPECT_EQ(st->applied_font_scale, 1.0f);
  auto global_scale = [&] {
    ImGuiContext* prev = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(ed.context());
    const float s = ImGui::GetIO().FontGlobalScale;
    ImGui::SetCurrentContext(prev);
    return s;
  };
  EXPECT_EQ(global_scale(), 1.0f);
  st->font_scale = 1.1f;
  ed.frames(1);
  EXPECT_EQ(st->applied_font_scale, 1.1f);
  EXPECT_EQ(global_scale(), 1.1f);
}

// A page that fails in the first guarded frame only.
int failures_left = 0;
void failing_page(ctui::Frame& f, ctclap::ParamSetter& setter, EditorState& st) {
  begin_editor_frame(f, setter, st);
  if (failures_left > 0) {
    --failures_left;
    st.section = SectionKind::delay;
    st.editing_copy = CopyRef{5, 2};
    st.copy_prefix = "x4_";
    // Half drawn: style pushed outside and inside a window that is never ended.
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, 0.5f);
    ImGui::Begin("half drawn");
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 0, 0, 255));
    throw std::runtime_error("page failed");
  }
}

TEST_F(EditorFrame, GuardClosesAFailedPageAndKeepsDrawing) {
  ctui::EditorCallbacks cb = editor_callbacks(st, inst->setter);
  cb.update = [this](ctui::Frame& f) { editor_frame_update(f, inst->setter, *st, &failing_page); };
  ctui::Headless ed(std::move(cb));
  failures_left = 1;
  ed.frames(1);
  EXPECT_EQ(st->section, SectionKind::tune);
  EXPECT_FALSE(st->editing_copy);
  EXPECT_TRUE(st->copy_prefix.empty());
  EXPECT_EQ(st->help_line, kFrameFailureMessage);
  // The next frames draw normally, with the message on the status line.
  ed.frames(2);
  EXPECT_EQ(st->frame_counter, 3u);
  {
    ImGuiContext* prev = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(ed.context());
    EXPECT_EQ(ImGui::GetStyle().Alpha, 1.0f);
    ImGui::SetCurrentContext(prev);
  }
  EXPECT_EQ(text_colour(ed.context()), packed(builtin_themes()[0].slots[17]));
  const auto line = ed.find("That page hit a problem and was closed so your session keeps running.");
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->min.x, 14.0f, 1.0f);
  // Ten seconds on it is gone.
  ed.frames(10 * 60);
  EXPECT_FALSE(ed.shows("That page hit a problem"));
}

}  // namespace
}  // namespace kavo::editor
