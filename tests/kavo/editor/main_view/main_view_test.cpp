// The chain strip and the section panel headless on the real parameter set, clicked where a
// user clicks: tabs open sections, dots switch them, SOLO, the lock, a section dragged to the
// end of the chain, and a frozen copy's page that ignores input.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "kavo/editor/buttons.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/main_view/main_view.h"
#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/editor/main_view/section_rules.h"
#include "kavo/editor/main_view/strip_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/theme.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "ui/headless.h"

namespace kavo::editor {
// Draws the strip and the section panel into a headless canvas and drives them with mouse input at
// computed points. A test sets up the editor state, builds a canvas over it, draws at least one
// frame so that there is something to hit, then moves, clicks or drags. Results are read from the
// shared state, the help line, the painted texts or the toolkit's own popup window. Click points
// come mostly from the geometry functions the rules tests check, so they follow the layout. State
// changed directly by a test shows up on the next frame drawn.
inline constexpr StoredRect kStrip{176, 194, 1064, 230};  // 888 wide, as in the 1240 x 954 window
// Has the strip's left and right edges, starts 10 points below it and is 700 points high.
inline constexpr StoredRect kPanel{176, 240, 1064, 940};
namespace {

// A page that is one button 100 x 30 at its top-left corner plus (10, 10), counting clicks.
int page_clicks = 0;
// The section page table takes plain function pointers, so the page cannot capture anything and
// counts in a global. A test has to reset that count before it clicks.
void button_page(const PageCall& c) {
  const StoredRect r{c.rect.min_x + 10.0f, c.rect.min_y + 10.0f, c.rect.min_x + 110.0f, c.rect.min_y + 40.0f};
  if (rect_button(r, "PAGE BUTTON", false, slot_colour(Slot::accent1)).clicked) ++page_clicks;
}

// A page that is one knob, for the pages the section panel hands its area to.
void knob_page(const PageCall& c) {
  // Draws nothing if the parameter cannot be found.
  if (ctclap::Param* p = param_by_id(c.st, "dlyduck")) knob(c.setter, c.st, *p, slot_colour(Slot::accent1), 60.0f);
}

// Owns the editor instance and its state for one test, and supplies the canvas and the tab
// positions that the tests click on.
class MainView : public ::testing::Test {
 protected:
  void SetUp() override {
    // The theme index lives outside the editor state, so it is reset here to keep one test's theme
    // from reaching the next.
    current_theme_index = 0;
    st = inst.open();
  }

  // The drawing callback captures the fixture and reads its state pointer on each frame, so the
  // canvas must not outlive the test. The strip is drawn ahead of the panel, and both work on the
  // same state.
  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st,
        [this](ctui::Frame& frame) {
          chain_strip(PageCall{frame, inst.setter, *st, kStrip});
          section_panel(PageCall{frame, inst.setter, *st, kPanel});
        },
        kavo_test::PageCanvas{.count_frames = true});
  }

  // The centre of main tab `i` of the strip scrolled to `scroll`.
  ImVec2 tab(std::size_t slot, float scroll = 0.0f, float dx = 0.0f) const {
    // Counts the 14 main tabs and no copies, so the positions hold for a strip without copies,
    // where slot and main tab index are the same.
    const StripGeometry g = strip_geometry(kStrip.min_x, kStrip.max_x, 14);
    const float x = g.area_min_x - scroll + static_cast<float>(slot) * g.pitch;
    return ImVec2(x + g.tab_width * 0.5f + dx, (kStrip.min_y + kStrip.max_y) * 0.5f);
  }

  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(MainView, OpensOnTune) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text : {"\u25c0", "\u25b6", "CLEANUP", "TUNE", "SOLO", "A", "B", "PRESETS", "DRY"})
    EXPECT_TRUE(ed.shows(text)) << text;
  // A point in the panel's header, where hovering puts the section's title and step line together
  // in the help line.
  ed.move(kPanel.min_x + 60.0f, kPanel.min_y + 25.0f);
  EXPECT_EQ(st->help_line, "TUNE: Step 4 \u00b7 pitch correction, note map, formant & octaves");
}

TEST_F(MainView, SectionsWithoutAStripStopTheCapture) {
  auto ed = canvas();
  // EQ is drawn first to show that the capture does run for a section with a strip, and that the
  // -1 below is a real change.
  st->section = SectionKind::eq;
  ed.frames(1);
  EXPECT_EQ(st->shared->analysis->tap_slot.load(), 1);
  for (const SectionKind k : {SectionKind::kavo_arp, SectionKind::pitch_edit}) {
    // Puts the slot back to 1 before each section. Otherwise the -1 left by the first one would
    // let the second pass without doing anything.
    st->shared->analysis->tap_slot.store(1);
    st->section = k;
    ed.frames(1);
    EXPECT_EQ(st->shared->analysis->tap_slot.load(), -1) << static_cast<int>(k);
  }
}

TEST_F(MainView, TabClickOpensAndDotSwitches) {
  auto ed = canvas();
  ed.frames(1);
  // Slot 1 is EQ, while the editor opens on TUNE, so the click has to change the section.
  ed.click(tab(1).x, tab(1).y);
  EXPECT_EQ(st->section, SectionKind::eq);
  EXPECT_TRUE(ed.shows("REFERENCE MATCH")) << "the EQ page";
  const StripGeometry g = strip_geometry(kStrip.min_x, kStrip.max_x, 14);
  // Half a tab width left of the centre is the tab's edge, and 5 points in from there lies the
  // dot.
  ed.move(tab(1).x - g.tab_width * 0.5f + 5.0f, tab(1).y);
  EXPECT_EQ(st->help_line, "EQ: on \u00b7 click the dot to switch it off");
  // A click on the dot of DYNAMICS switches that section off but must not open it, so EQ stays the
  // open section.
  ed.click(tab(2).x - g.tab_width * 0.5f + 5.0f, tab(2).y);
  EXPECT_EQ(st->section, SectionKind::eq);
  EXPECT_EQ(inst.param("d_on").plain(), 0.0);
  EXPECT_EQ(st->history.labels.back(), "DYNAMICS off");
}

TEST_F(MainView, SoloAndLock) {
  st->section = SectionKind::eq;
  auto ed = canvas();
  ed.frames(1);
  const auto lay = section_header_layout(SectionKind::eq, kPanel, 2, false);
  // Clicks the middle of the button as the layout function places it for the same panel.
  ed.click((lay.solo.min_x + lay.solo.max_x) * 0.5f, (lay.solo.min_y + lay.solo.max_y) * 0.5f);
  EXPECT_EQ(st->shared->solo_mask.load(), 2u);
  // Draws once more so that the picture is made with the new mask.
  ed.frames(1);
  EXPECT_TRUE(ed.shows("S"));

  // The name is stored twice on purpose: one click on the lock has to remove both entries, or the
  // section would stay locked.
  st->edit_field<std::vector<std::string>>("locks", [](auto& v) { v = {"EQ", "EQ"}; });
  const auto steps = st->history.snapshots.size();
  ed.move((lay.lock.min_x + lay.lock.max_x) * 0.5f, (lay.lock.min_y + lay.lock.max_y) * 0.5f);
  EXPECT_EQ(st->help_line,
            "EQ lock: ON \u00b7 locked sections are not changed by presets, scenes, A/B, templates or Random");
  ed.click((lay.lock.min_x + lay.lock.max_x) * 0.5f, (lay.lock.min_y + lay.lock.max_y) * 0.5f);
  EXPECT_EQ(st->read_field<std::vector<std::string>>("locks"), std::vector<std::string>{});
  // Unlocking is not a history step.
  EXPECT_EQ(st->history.snapshots.size(), steps);
}

TEST_F(MainView, DragMovesTuneLast) {
  auto ed = canvas();
  ed.frames(1);
  // Slot 3 is TUNE in the default order; it is dropped 30 points inside the strip's right edge,
  // beyond the last place in the chain.
  ed.drag(tab(3), ImVec2(kStrip.max_x - 30.0f, tab(3).y), 12);
  ed.frames(1);
  EXPECT_EQ(chain_order(*st).back(), dsp::kSecTune);
  // The drag has to be cleared after the drop, or later frames would still treat the tab as held.
  EXPECT_FALSE(st->section_drag);

  // With the chain locked nothing drags, and a click still opens.
  st->edit_field<bool>("chain-locked", [](bool& b) { b = true; });
  const auto before = chain_order(*st);
  ed.drag(tab(1), ImVec2(kStrip.max_x - 30.0f, tab(1).y), 12);
  EXPECT_EQ(chain_order(*st), before);
  // Taking TUNE out of slot 3 left the slots before it alone, so slot 0 is still CLEANUP.
  ed.click(tab(0).x, tab(0).y);
  EXPECT_EQ(st->section, SectionKind::cleanup);
}

TEST_F(MainView, ThePageInThePanelTakesInputUnlessFrozen) {
  // A copy of the default table with one page replaced; the other entries keep the real pages.
  FrameEntries entries = default_frame_entries();
  entries.section_pages[static_cast<std::size_t>(SectionKind::delay)] = &button_page;
  // The state keeps a pointer to this local table, so the table must live as long as frames are
  // drawn. The canvas is declared later and is therefore destroyed first.
  st->frame_entries = &entries;
  st->section = SectionKind::delay;
  page_clicks = 0;
  // The page area starts 14 right of and 46 below the panel's corner. The button covers 10 to 110
  // across and 10 to 40 down from there, so its centre is at (60, 25).
  const ImVec2 at(kPanel.min_x + 14.0f + 60.0f, kPanel.min_y + 46.0f + 25.0f);
  auto ed = canvas();
  ed.frames(1);
  ed.click(at.x, at.y);
  EXPECT_EQ(page_clicks, 1) << "a click on the page's button reaches it";
  st->copy_slot = 0;
  st->editing_copy_frozen = true;
  // The frozen page has to be drawn once before the click, so that the click meets the page in its
  // new state.
  ed.frames(1);
  ed.click(at.x, at.y);
  EXPECT_EQ(page_clicks, 1) << "a frozen copy's page ignores input";
}

TEST_F(MainView, FrozenCopyShowsItsBanner) {
  FrameEntries entries = default_frame_entries();
  entries.section_pages[static_cast<std::size_t>(SectionKind::delay)] = &knob_page;
  st->frame_entries = &entries;
  st->section = SectionKind::delay;
  auto ed = canvas();
  ed.frames(1);
  // Checked first, so that the banner found later can only come from the frozen flag.
  EXPECT_FALSE(ed.shows("FROZEN"));
  // The flags are set by hand without freezing anything, which limits the test to what is drawn.
  st->copy_slot = 0;
  st->editing_copy_frozen = true;
  ed.frames(1);
  EXPECT_TRUE(ed.shows("FROZEN · right-click the tab to unfreeze"));
}

// The open popup's window, read from the canvas's toolkit context.
ImGuiWindow* open_popup(ctui::Headless& ed) {
  // The toolkit reads its state through one current context and the canvas has its own, so that
  // one must be made current before GImGui is used.
  ImGui::SetCurrentContext(ed.context());
  ImGuiContext& g = *GImGui;
  // The last entry is the innermost popup. The toolkit fills in its window when the popup is first
  // drawn, so callers draw frames after the opening click. The window belongs to the toolkit.
  return g.OpenPopupStack.empty() ? nullptr : g.OpenPopupStack.back().Window;
}

TEST_F(MainView, TabMenusAreOpaqueThemedPanelsUnderTheStrip) {
  // A tab at the left and one in the right half of the window.
  for (const std::size_t slot : {std::size_t{1}, std::size_t{9}}) {
    SCOPED_TRACE(slot);
    // Opens the state again for each tab, before the new canvas is built over it.
    st = inst.open();
    const std::string_view name = section_kind_row(section_display_order(*st).at(slot)).name;
    auto ed = canvas();
    ed.frames(1);
    // Button 1 is the right mouse button, which opens the tab's menu.
    ed.click(tab(slot).x, tab(slot).y, 1);
    ed.frames(2);
    ImGuiWindow* w = open_popup(ed);
    ASSERT_NE(w, nullptr);
    const StoredRect box{w->Pos.x, w->Pos.y, w->Pos.x + w->Size.x, w->Pos.y + w->Size.y};
    EXPECT_GE(box.min_y, kStrip.max_y) << "the menu opens under the tabs, not over them";
    EXPECT_GE(box.min_x, 0.0f);
    // 1240 is the width of the whole window; the menu of a tab in the right half must not run over
    // its edge.
    EXPECT_LE(box.max_x, 1240.0f);

    // Its background is the theme's panel colour, fully opaque.
    const ImDrawList& dl = *w->DrawList;
    ASSERT_FALSE(dl.VtxBuffer.empty());
    // A window's background is the first thing in its draw list, so vertex 0 has its colour. The
    // expected value has its alpha bits forced on, and a see-through panel would fail.
    EXPECT_EQ(dl.VtxBuffer[0].col, toolkit_colour(Slot::panels) | IM_COL32_A_MASK);

    // The title sits inside the frame with room around it.
    std::optional<ctui::PaintedText> title;
    // The same name is painted on the tab as well, so only a text within the menu's height counts
    // as the title.
    for (const ctui::PaintedText& t : ed.painted())
      if (t.text == name && t.min.y >= box.min_y && t.max.y <= box.max_y) title = t;
    ASSERT_TRUE(title) << name;
    EXPECT_GE(title->min.x, box.min_x + 8.0f);
    EXPECT_LE(title->max.x, box.max_x - 8.0f);
    EXPECT_GE(title->min.y, box.min_y + 6.0f);
  }
}

TEST_F(MainView, TheTrimSlidersMarkDoesNotCrossItsValue) {
  auto ed = canvas();
  ed.frames(1);
  ed.click(tab(1).x, tab(1).y, 1);
  ed.frames(2);
  ImGuiWindow* w = open_popup(ed);
  ASSERT_NE(w, nullptr);
  // TRIM dB at 0 is the only slider showing a value; its label follows on the same run.
  std::optional<ctui::PaintedText> value;
  for (const ctui::PaintedText& t : ed.painted())
    if (t.text.starts_with("0.0") && t.min.x >= w->Pos.x && t.min.y >= w->Pos.y) value = t;
  ASSERT_TRUE(value) << "TRIM dB at 0";
  // Every solid shape over the value's three glyphs is the slider's own field.
  const ImGuiStyle& style = ImGui::GetStyle();
  // Drops the alpha, as the slider may paint its field at different strengths of the same colour.
  const auto rgb = [](ImU32 c) { return c & ~IM_COL32_A_MASK; };
  std::vector<ImU32> field;
  for (const ImGuiCol c : {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_Border})
    field.push_back(rgb(ImGui::ColorConvertFloat4ToU32(style.Colors[c])));
  field.push_back(rgb(toolkit_colour(Slot::panels)));
  field.push_back(rgb(toolkit_colour(Slot::accent2)));
  // Filled shapes take their texture position from this one white pixel, while glyphs use other
  // places in the font texture. That tells shapes from text.
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  const ImDrawList& dl = *w->DrawList;
  // A fixed width of about three glyphs is used because the painted run goes on into the label, so
  // its right end is not the end of the value.
  const float x0 = value->min.x + 1.0f, x1 = value->min.x + 18.0f;
  const float y0 = value->min.y + 1.0f, y1 = value->max.y - 1.0f;
  // Three indices make one triangle. They are used as positions in the whole vertex buffer, which
  // holds as long as the draw commands have a vertex offset of 0.
  for (int i = 0; i + 2 < dl.IdxBuffer.Size; i += 3) {
    const ImDrawVert& a = dl.VtxBuffer[dl.IdxBuffer[i]];
    const ImDrawVert& b = dl.VtxBuffer[dl.IdxBuffer[i + 1]];
    const ImDrawVert& c = dl.VtxBuffer[dl.IdxBuffer[i + 2]];
    const bool solid = a.uv.x == white.x && a.uv.y == white.y && b.uv.x == white.x && c.uv.x == white.x;
    // Text and fully transparent triangles cannot hide the value and are passed over.
    if (!solid || (a.col & IM_COL32_A_MASK) == 0) continue;
    const float lo_x = std::min({a.pos.x, b.pos.x, c.pos.x}), hi_x = std::max({a.pos.x, b.pos.x, c.pos.x});
    const float lo_y = std::min({a.pos.y, b.pos.y, c.pos.y}), hi_y = std::max({a.pos.y, b.pos.y, c.pos.y});
    // Compares bounding boxes; a triangle that merely touches the value's edge does not count as
    // crossing it.
    if (hi_x <= x0 || lo_x >= x1 || hi_y <= y0 || lo_y >= y1) continue;
    EXPECT_NE(std::find(field.begin(), field.end(), rgb(a.col)), field.end())
        << "a shape of colour " << std::hex << a.col << " over the value";
  }
}

TEST_F(MainView, ImagerFooterShowsInsideItsPageAreaAboveTheStrip) {
  // The section area of the 1240 x 954 window, and a taller one where the footer keeps its place.
  struct Case {
    StoredRect panel;
    float footer_centre;  // below the page top
  };
  // The panels are 594 and 700 points high, and the footer's centre differs by 15 points between
  // them.
  for (const Case& k : {Case{{144, 326, 1032, 920}, 259.0f}, Case{kPanel, 274.0f}}) {
    SCOPED_TRACE(k.panel.max_y - k.panel.min_y);
    st->section = SectionKind::imager;
    // Builds its own canvas because the panel's area changes per case, and leaves the strip out.
    // The callback refers to the case, so the canvas has to end with the loop pass.
    auto ed = kavo_test::page_canvas(
        st,
        [&](ctui::Frame& frame) {
          section_panel(PageCall{frame, inst.setter, *st, k.panel});
        },
        kavo_test::PageCanvas{.count_frames = true});
    ed.frames(2);
    // Gives the page area the panel uses, so that the footer is measured from the page top and not
    // from the panel's corner.
    const SectionHeaderLayout lay = section_header_layout(SectionKind::imager, k.panel, 6, false);
    const auto footer = ed.find("Above 100% a width knob");
    ASSERT_TRUE(footer);
    EXPECT_NEAR((footer->min.y + footer->max.y) * 0.5f, lay.page.min_y + k.footer_centre, 2.0f);
    EXPECT_GE(footer->min.y, lay.page.min_y);
    EXPECT_LE(footer->max.y, lay.page.max_y);
    EXPECT_GE(footer->min.x, lay.page.min_x);
    EXPECT_LE(footer->max.x, lay.page.max_x);
    // Nothing else painted on its line.
    for (const ctui::PaintedText& t : ed.painted()) {
      // Skips the footer itself, which is also in the painted list and would overlap with itself.
      if (t.text == footer->text) continue;
      // Two boxes are apart if one ends before the other starts, down or across; sharing an edge
      // is allowed.
      const bool apart =
          t.max.y <= footer->min.y || t.min.y >= footer->max.y || t.max.x <= footer->min.x || t.min.x >= footer->max.x;
      EXPECT_TRUE(apart) << t.text;
    }
  }
}

}  // namespace
}  // namespace kavo::editor
