// The section preset picker and its popup drawn headless on the real parameter set: the
// arrows and the middle button as a user clicks them, and the popup's categories, search,
// grid, SAVE, delete and closing, inside a test's own user folder.
#include "kavo/editor/section_presets/picker_draw.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <tuple>

#include "kavo/editor/section_presets/picker_rules.h"
#include "kavo/editor/section_presets/picker_state.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_context.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"
#include "ui/headless.h"

namespace kavo::editor {
namespace {

using Names = std::vector<std::tuple<std::string, std::string>>;

// The button points below follow from this rectangle: 53 is halfway between 40 and 66, 398 halfway
// between 300 and 496, and the arrows sit 11 in from the left and right edges. If the rectangle
// moves, they must move with it.
constexpr StoredRect kPicker{300, 40, 496, 66};
const ImVec2 kPrev{311, 53};
const ImVec2 kNext{485, 53};
const ImVec2 kMiddle{398, 53};
// The popup's content at 1240 x 954 starts at (250, 80).
const ImVec2 kSave{854, 97};
const ImVec2 kNameBox{690, 97};
const ImVec2 kClose{948, 97};
const ImVec2 kInit{342, 128};
const ImVec2 kSearch{700, 128};
const ImVec2 kFirstCell{530, 157};
// Rows are 23 apart. Row 0 is ALL, row 1 is MY PRESETS and the factory categories start at row 2,
// so category_row(2) lies at y = 156 + 46 = 202.
ImVec2 category_row(std::size_t i) { return ImVec2(330, 156 + 23.0f * static_cast<float>(i)); }

// INIT is not part of the factory library, so callers add 1 when they need the length of the
// picker's list or the figure in the popup title.
std::size_t factory_count(std::string_view section) {
  std::size_t n = 0;
  for (const auto& g : section_presets::factory_section_presets(section)) n += g.presets.size();
  return n;
}

class SectionPopup : public kavo_test::UserFolder {
 protected:
  // The base class sets up the user folder before the editor instance is created, so the instance
  // opens with that folder already in place.
  void SetUp() override {
    UserFolder::SetUp();
    current_theme_index = 0;
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }

  // The callback reads `section` through `this` on each draw, so a test sets the section before
  // its first frame, and the canvas must not outlive the fixture.
  ctui::Headless canvas() {
    return kavo_test::page_canvas(st, [this](ctui::Frame& frame) {
      section_preset_picker(PageCall{frame, inst->setter, *st, kPicker}, section);
    });
  }
  Names names() const { return st->read_field<Names>("section-names").value_or(Names{}); }
  // Looks the popup up with find() instead of operator[], so that asking does not create an entry.
  // A section with no entry counts as closed.
  bool open() const {
    const auto it = page_state<SectionPickerState>(*st).popups.find(section);
    return it != page_state<SectionPickerState>(*st).popups.end() && it->second.open;
  }

  std::string section = "EQ";
  // Members are destroyed in reverse order, so the fixture lets go of its state pointer `st`
  // before the editor instance goes.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

// The two user presets share section and name, so a step that went by name could not tell them
// apart. Their f_9 values, 0.2 and 0.7, show which one was really applied.
TEST_F(SectionPopup, ArrowsStepThroughTheListAndWrap) {
  st->section_presets = {{"EQ", "Twin", {{"f_9", 0.2f}}, 49}, {"EQ", "Twin", {{"f_9", 0.7f}}, 49}};
  // INIT comes first, then the factory presets, then the two twins. With 251 EQ presets that makes
  // 254 entries, at positions 0 to 253.
  const std::size_t n = 1 + factory_count("EQ") + 2;
  auto ed = canvas();
  ed.frames(1);
  EXPECT_TRUE(ed.shows("PRESETS"));
  ed.move(kNext.x, kNext.y);
  // With nothing applied yet, the next entry is INIT itself. The help line counts from 1 while the
  // stored positions count from 0.
  EXPECT_EQ(st->help_line, fmt::format("Next eq preset: \"INIT\" ({} of {})", 1, n));
  ed.click(kNext.x, kNext.y);
  EXPECT_EQ(names(), (Names{{"EQ", "INIT"}}));
  EXPECT_EQ(page_state<SectionPickerState>(*st).positions.at("EQ"), 0u);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("INIT"));
  // From INIT "◀" wraps to the last entry: the second twin, then the first, by position.
  ed.click(kPrev.x, kPrev.y);
  EXPECT_EQ(page_state<SectionPickerState>(*st).positions.at("EQ"), n - 1);
  // User presets hold normalized values, so the check reads normalized(). Factory presets hold
  // plain values, which is why the popup test reads plain() for the same control.
  EXPECT_FLOAT_EQ(static_cast<float>(inst->param("f_9").normalized()), 0.7f);
  ed.click(kPrev.x, kPrev.y);
  EXPECT_EQ(page_state<SectionPickerState>(*st).positions.at("EQ"), n - 2);
  EXPECT_FLOAT_EQ(static_cast<float>(inst->param("f_9").normalized()), 0.2f);
  // Two steps forward from n - 2: the first lands on the last entry, n - 1, and the second wraps
  // to 0.
  ed.click(kNext.x, kNext.y);
  ed.click(kNext.x, kNext.y);
  EXPECT_EQ(page_state<SectionPickerState>(*st).positions.at("EQ"), 0u) << "from the last entry back to INIT";
  ed.move(kMiddle.x, kMiddle.y);
  EXPECT_EQ(st->help_line,
            "eq preset in use: \"INIT\". Click to pick another, or use the arrows to step through them.");
}

TEST_F(SectionPopup, PopupShowsCategoriesFindsByNameAndApplies) {
  auto ed = canvas();
  ed.click(kMiddle.x, kMiddle.y);
  ASSERT_TRUE(open());
  ed.frames(1);
  // Painted runs read with single spaces.
  const std::string title = fmt::format("EQ PRESETS · {}", factory_count("EQ") + 1);
  for (const std::string& text :
       {title, fmt::format("ALL ({})", factory_count("EQ")), std::string("MY PRESETS (0)"),
        std::string("INIT (all defaults)"), std::string("SAVE"), std::string("CLOSE"), std::string("DYNAMIC EQ (")})
    EXPECT_TRUE(ed.shows(text)) << text;

  // A category row's hover line is its first group's whole title.
  ed.move(category_row(2).x, category_row(2).y);
  EXPECT_EQ(st->help_line, section_presets::factory_section_presets("EQ").front().title);
  ed.click(category_row(1).x, category_row(1).y);
  EXPECT_TRUE(ed.shows("Dial in a sound, name it above and press SAVE."));
  // Goes back to ALL first, because the empty MY PRESETS row is still selected and the search is
  // meant to find a factory preset.
  ed.click(category_row(0).x, category_row(0).y);
  ed.click(kSearch.x, kSearch.y);
  ed.type("zzzz");
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Nothing matches that search."));
  // Four backspaces take out the four letters of "zzzz"; without them the next search would be
  // "zzzzde-harsh".
  for (int i = 0; i < 4; ++i) ed.key(ctui::Key::backspace);
  // The lower-case text must match inside "Dynamic De-Harsh 2.5k", so the search ignores case and
  // is not tied to the start of a name.
  ed.type("de-harsh");
  ed.frames(1);
  ASSERT_TRUE(ed.shows("Dynamic De-Harsh 2.5k"));
  ed.move(kFirstCell.x, kFirstCell.y);
  EXPECT_EQ(st->help_line, "Dynamic De-Harsh 2.5k: 5 controls set \u00b7 the rest of eq goes to default");
  ed.click(kFirstCell.x, kFirstCell.y);
  EXPECT_FALSE(open()) << "an apply closes the popup";
  EXPECT_EQ(names(), (Names{{"EQ", "Dynamic De-Harsh 2.5k"}}));
  EXPECT_NEAR(inst->param("f_9").plain(), 2500.0, 0.5);
  const auto list = picker_list(*st, "EQ");
  // The stored position counts in the full picker list, not in the filtered grid, where this
  // preset stood in the first cell.
  EXPECT_EQ(list[page_state<SectionPickerState>(*st).positions.at("EQ")].name, "Dynamic De-Harsh 2.5k");
  EXPECT_EQ(page_state<SectionPickerState>(*st).popups["EQ"].search, "de-harsh")
      << "the search stays for the next open";
}

TEST_F(SectionPopup, SaveAndDeleteKeepThePopupOpen) {
  section = "DOUBLER";
  auto ed = canvas();
  ed.click(kMiddle.x, kMiddle.y);
  ed.click(kNameBox.x, kNameBox.y);
  ed.type("Wide Pair");
  ed.click(kSave.x, kSave.y);
  // An ASSERT, since the lines below index the first preset and would read past an empty list.
  ASSERT_EQ(st->section_presets.size(), 1u);
  EXPECT_EQ(st->section_presets[0].name, "Wide Pair");
  EXPECT_EQ(st->section_presets[0].section, "DOUBLER");
  EXPECT_TRUE(open());
  EXPECT_EQ(st->assistant_chat.back().text, "Saved doubler preset \"Wide Pair\".");
  EXPECT_TRUE(read_file("section_presets.json").has_value());

  // The user's preset is listed under MY PRESETS; applying it names it on the middle button.
  ed.click(category_row(1).x, category_row(1).y);
  ed.move(kFirstCell.x, kFirstCell.y);
  EXPECT_EQ(st->help_line, "Your doubler preset \"Wide Pair\"");
  ed.click(kFirstCell.x, kFirstCell.y);
  EXPECT_EQ(names(), (Names{{"DOUBLER", "Wide Pair"}}));
  ed.click(kMiddle.x, kMiddle.y);
  ASSERT_TRUE(open());
  // Its delete button sits over the cell's right end.
  const ImVec2 del{kFirstCell.x + 169.0f / 2.0f - 11.0f, 157.0f};
  ed.move(del.x, del.y);
  // An empty help line shows that the button takes the hover from the cell beneath it. The click
  // must then delete the preset without also applying it, which would close the popup.
  EXPECT_EQ(st->help_line, "");
  ed.click(del.x, del.y);
  EXPECT_TRUE(st->section_presets.empty());
  EXPECT_TRUE(open());
  ed.frames(1);
  EXPECT_TRUE(ed.shows("Wide Pair")) << "the middle button keeps the deleted preset's name";
  EXPECT_TRUE(ed.shows("Dial in a sound, name it above and press SAVE."));

  // Enter in the name box saves too; a blank name takes the first free "My ..." name.
  ed.click(kNameBox.x, kNameBox.y);
  ed.key(ctui::Key::enter);
  ASSERT_EQ(st->section_presets.size(), 1u);
  // This name also shows that the box no longer held "Wide Pair". The number is 1 because the
  // delete left the list empty.
  EXPECT_EQ(st->section_presets[0].name, "My doubler 1");
  EXPECT_TRUE(open());
}

TEST_F(SectionPopup, InitCloseAndPressesOutside) {
  section = "DOUBLER";
  auto ed = canvas();
  ed.click(kMiddle.x, kMiddle.y);
  ed.click(kInit.x, kInit.y);
  EXPECT_FALSE(open());
  EXPECT_EQ(names(), (Names{{"DOUBLER", "INIT"}}));
  EXPECT_EQ(inst->param("vfb_1").plain(), 17.0);
  EXPECT_EQ(inst->param("vfb_4").plain(), 81.0);

  ed.click(kMiddle.x, kMiddle.y);
  ASSERT_TRUE(open());
  ed.click(kClose.x, kClose.y);
  EXPECT_FALSE(open());
  ed.click(kMiddle.x, kMiddle.y);
  // This point is inside the 1240 x 954 page but beyond the popup.
  ed.click(1200, 900);
  EXPECT_FALSE(open()) << "a press outside closes";
  ed.click(kMiddle.x, kMiddle.y);
  // The middle button lies above the popup's content, at y 53 against 80, so its press is also a
  // press outside. Handling both would close the popup and open it again at once.
  ed.click(kMiddle.x, kMiddle.y);
  EXPECT_FALSE(open()) << "the middle button's own press toggles, it does not close and reopen";
  ed.click(kMiddle.x, kMiddle.y);
  ed.click(kSearch.x, kSearch.y);
  EXPECT_TRUE(open()) << "a press inside keeps it";

  // A category stored past the list reads as the last row.
  page_state<SectionPickerState>(*st).popups["DOUBLER"].category = 99;
  // The stored category is corrected while drawing, so a frame has to run before it is read back.
  ed.frames(1);
  const std::size_t categories = section_categories(ordered_section_groups("DOUBLER", 0)).size();
  // ALL and MY PRESETS stand before the categories, which makes categories + 2 rows and categories
  // + 1 the last index.
  EXPECT_EQ(page_state<SectionPickerState>(*st).popups["DOUBLER"].category, categories + 1);
}

// This section has no factory presets and the test adds none of its own, so even the middle
// button's label must be missing.
TEST_F(SectionPopup, SectionsWithoutPresetsDrawNothing) {
  section = "PITCH EDIT";
  auto ed = canvas();
  ed.frames(1);
  EXPECT_FALSE(ed.shows("PRESETS"));
}

}  // namespace
}  // namespace kavo::editor
