/*
 * Draws a section's preset picker and carries out what is chosen in it. section_preset_picker
 * draws two arrows and a middle button, and while the section's popup is open it calls
 * section_preset_popup, which draws the categories, search box and grid and reports clicks in its
 * response. The popup applies, saves and deletes nothing itself; the picker does that from the
 * response. The open flag, category, search text and list position last between frames in
 * SectionPickerState, kept per section, while the name being typed is shared by all sections.
 */
#include "kavo/editor/section_presets/picker_draw.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "kavo/editor/buttons.h"
#include "kavo/editor/floating_window.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/section_presets/picker_rules.h"
#include "kavo/editor/section_presets/picker_state.h"
#include "kavo/editor/text_paint.h"
#include "kavo/text/caseless.h"

namespace kavo::editor {

namespace {

using section_presets::SectionPresetDef;

// Each step is the height plus a gap, 3 pixels for rows and 4 for cells. The steps set both the
// scroll height and the position of each item, so the two stay in agreement.
constexpr float kRowHeight = 20.0f;
constexpr float kRowStep = 23.0f;
constexpr float kCellHeight = 23.0f;
constexpr float kCellStep = 27.0f;
constexpr float kCellGap = 6.0f;

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// The right and bottom edges are left out, so a point on the border of two touching boxes belongs
// to one of them only.
bool contains(const StoredRect& r, ImVec2 m) {
  return m.x >= r.min_x && m.x < r.max_x && m.y >= r.min_y && m.y < r.max_y;
}

// The key keeps row 3 and cell 3 apart. The id also depends on the current window and id stack, so
// it has to be taken inside the window where the button is drawn.
ImGuiID indexed_id(const char* key, std::size_t i) {
  ImGui::PushID(key);
  const ImGuiID id = ImGui::GetCurrentWindow()->GetID(static_cast<int>(i));
  ImGui::PopID();
  return id;
}

// A vertical scroll area over `area` with content `height` high; gives the content's top-left.
class ScrollArea {
 public:
  ScrollArea(const std::string& id, const StoredRect& area, float height) {
    ImGui::SetCursorScreenPos(vec(area.min_x, area.min_y));
    // ImGui reads a child size of zero or less as a share of the space left, so a collapsed area
    // is held at one pixel.
    open_ = ImGui::BeginChild(id.c_str(), vec(std::max(area.width(), 1.0f), std::max(area.height(), 1.0f)), false,
                              ImGuiWindowFlags_NoBackground);
    // The cursor position inside the child already includes the scroll offset, so whatever is
    // placed from this origin moves with the content.
    origin_ = ImGui::GetCursorScreenPos();
    // The dummy tells ImGui how high the content is even though rows out of view are skipped;
    // without it the scroll range would not cover them.
    if (open_) ImGui::Dummy(vec(std::max(area.width() - 12.0f, 1.0f), std::max(height, 1.0f)));
  }
  // ImGui wants EndChild after every BeginChild, even one that returned false, so it sits here and
  // covers the early returns of the callers.
  ~ScrollArea() { ImGui::EndChild(); }
  // A copy would call EndChild a second time.
  ScrollArea(const ScrollArea&) = delete;
  ScrollArea& operator=(const ScrollArea&) = delete;
  bool open() const { return open_; }
  ImVec2 origin() const { return origin_; }

 private:
  bool open_ = false;
  ImVec2 origin_;
};

void text_field(const char* id, const StoredRect& r, const char* hint, std::string& text, float font) {
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f);
  // Half of the height left over goes above the text to centre it: a box 24 high with a 13 pixel
  // font gets 5.5. A box lower than the font gets 0, not a negative padding.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      vec(8.0f, std::max(0.0f, (r.height() - ImGui::GetFontSize()) * 0.5f)));
  ImGui::SetNextItemWidth(r.width());
  ImGui::SetWindowFontScale(font / 13.0f);
  ImGui::InputTextWithHint(id, hint, &text);
  // The scale belongs to the window, not to the field, so without this the text drawn afterwards
  // would keep the field's size.
  ImGui::SetWindowFontScale(1.0f);
  ImGui::PopStyleVar(2);
}

// ---- the popup's four pieces ----

// Returns true when Enter left the box: a save.
bool section_name_field(const StoredRect& r, std::string& name) {
  text_field("##secname", r, "Name this sound\u2026", name, 11.0f);
  // IsItemDeactivated speaks of the last item, so no other item may be drawn between the field and
  // this test. A click elsewhere or Escape also ends the editing, which is why the Enter keys are
  // checked as well.
  return ImGui::IsItemDeactivated() && (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                                        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false));
}

void section_search_field(const StoredRect& r, std::string& search) {
  text_field("##secsearch", r, "Search every category\u2026 (warm, wide, dark, female, 7 voices\u2026)", search, 11.5f);
}

void section_category_rows(EditorState& st, const SectionPopupInput& in, const StoredRect& area,
                           SectionPopupMemory& memory) {
  // Two fixed rows, ALL and MY PRESETS, come before the categories, so row i shows categories[i -
  // 2] and memory.category counts in rows: 2 is the first real category.
  const std::size_t rows = in.categories.size() + 2;
  const ScrollArea scroll(fmt::format("secb_cats_{}", in.section), area, static_cast<float>(rows) * kRowStep);
  if (!scroll.open()) return;
  const ImVec2 o = scroll.origin();
  const ImVec2 clip_min = ImGui::GetCurrentWindow()->ClipRect.Min;
  const ImVec2 clip_max = ImGui::GetCurrentWindow()->ClipRect.Max;
  for (std::size_t i = 0; i < rows; ++i) {
    const float top = o.y + kRowStep * static_cast<float>(i);
    if (top + kRowHeight < clip_min.y || top > clip_max.y) continue;
    const StoredRect r{o.x, top, o.x + 154.0f, top + kRowHeight};
    std::string label;
    if (i == 0) {
      label = category_row_label("ALL", in.factory_presets + in.users.size());
    } else if (i == 1) {
      label = category_row_label("MY PRESETS", in.users.size());
    } else {
      const SectionPresetCategory& c = in.categories[i - 2];
      label = category_row_label(c.name, c.presets.size());
    }
    const Colour colour = slot_colour(i == 1 ? Slot::accent1 : Slot::accent3);
    const ButtonResponse b = themed_button(indexed_id("secrow", i), r, label, memory.category == i, colour);
    if (b.clicked) memory.category = i;
    // The two fixed rows have no title to show, and i - 2 would wrap around for them.
    if (b.hovered && i >= 2) st.help_line = in.categories[i - 2].title;
  }
}

void section_preset_cells(EditorState& st, const SectionPopupInput& in, const StoredRect& area,
                          std::span<const GridEntry> entries, float cell_width, std::size_t category,
                          SectionPresetAction& action) {
  // Rounds up to whole rows of three: 6 entries give 2 rows, 7 give 3.
  const std::size_t rows = (entries.size() + 2) / 3;
  // With the category in the id, ImGui keeps a separate scroll position for each category.
  const ScrollArea scroll(fmt::format("secb_grid_{}_{}", in.section, category), area,
                          static_cast<float>(rows) * kCellStep);
  if (!scroll.open()) return;
  const ImVec2 o = scroll.origin();
  const ImRect clip = ImGui::GetCurrentWindow()->ClipRect;
  const Painter painter = window_painter();
  // Only the rows in view are drawn: a grid of a thousand cells costs what a screenful does.
  const auto first_row = static_cast<std::size_t>(std::max(0.0f, std::floor((clip.Min.y - o.y) / kCellStep)));
  // Starts at the first row in view: scrolled down by 100 pixels, floor(100 / 27) is row 3, so
  // drawing begins with entry 9.
  for (std::size_t i = first_row * 3; i < entries.size(); ++i) {
    const GridEntry& e = entries[i];
    const float left = o.x + (cell_width + kCellGap) * static_cast<float>(i % 3);
    const float top = o.y + kCellStep * static_cast<float>(i / 3);
    // Tops only grow with i, so everything after this cell is out of view too.
    if (top > clip.Max.y) break;
    const StoredRect r{left, top, left + cell_width, top + kCellHeight};
    const bool user = e.factory == nullptr;
    std::optional<ButtonResponse> del;
    StoredRect x_box{};
    if (user) {
      x_box = {r.max_x - 18.0f, r.min_y + 4.0f, r.max_x - 4.0f, r.min_y + 19.0f};
      ImGui::PushID("delsec");
      const ImGuiID id = ImGui::GetCurrentWindow()->GetID(static_cast<int>(e.user));
      ImGui::PopID();
      // The delete box is tested before the cell it lies in and painted after it, so the x ends up
      // on top.
      del = register_help(x_box, "Delete", button_behaviour(id, x_box));
    }
    const bool selected = in.current && *in.current == e.name;
    const Colour colour = slot_colour(user ? Slot::accent1 : Slot::accent3);
    const ButtonResponse b = themed_button(indexed_id("seccell", i), r, e.name, selected, colour);
    if (b.hovered)
      st.help_line = user ? user_cell_hover(in.section, e.name) : factory_cell_hover(*e.factory, in.section);
    if (b.clicked)
      action = user ? SectionPresetAction{SectionPresetAction::Kind::apply_user, nullptr, e.user}
                    : SectionPresetAction{SectionPresetAction::Kind::apply_factory, e.factory, 0};
    if (del) {
      paint_text_str(painter, kCentreCentre, "x", FontId{10.0f},
                     slot_colour(del->hovered ? Slot::highlight : Slot::text_dim),
                     vec((x_box.min_x + x_box.max_x) * 0.5f, (x_box.min_y + x_box.max_y) * 0.5f));
      // Comes after the cell's own click, so if one click counts for both, the removal replaces
      // the apply.
      if (del->clicked) action = {SectionPresetAction::Kind::remove, nullptr, e.user};
    }
  }
}

}  // namespace

SectionPopupResponse section_preset_popup(EditorState& st, const SectionPopupInput& in) {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  const StoredRect screen{vp->Pos.x, vp->Pos.y, vp->Pos.x + vp->Size.x, vp->Pos.y + vp->Size.y};
  SectionPopupResponse out;
  out.area = popup_area(screen);
  const StoredRect& a = out.area;
  // Written as a negation so that a width or height that is not a number also ends here, with no
  // action and nothing drawn.
  if (!(a.width() > 0.0f && a.height() > 0.0f)) return out;
  SectionPopupMemory& memory = page_state<SectionPickerState>(st).popups[std::string(in.section)];
  // The remembered row may come from a frame with more categories, so it is brought into range
  // before anything indexes with it.
  memory.category = clamped_category(memory.category, in.categories.size());

  const std::string name = fmt::format("##secpick_{}_area", in.section);
  floating_window(name.c_str(), a, 0.0f, [&] {
    const Painter p = window_painter();
    ImDrawList* dl = p.list;
    dl->AddRectFilled(vec(a.min_x, a.min_y), vec(a.max_x, a.max_y), toolkit_colour(Slot::panels), 10.0f);
    dl->AddRect(vec(a.min_x, a.min_y), vec(a.max_x, a.max_y), toolkit_colour(Slot::accent3), 10.0f, 0, 1.5f);
    const StoredRect c = popup_content(a);
    const float x0 = c.min_x;
    const float y0 = c.min_y;
    const float x1 = c.max_x;
    const float y1 = c.max_y;

    paint_text(p, kLeftCentre, popup_title(in.section, in.factory_presets), FontId{13.0f}, slot_colour(Slot::text),
               vec(x0 + 12.0f, y0 + 17.0f));
    if (rect_button({x1 - 76.0f, y0 + 6.0f, x1 - 8.0f, y0 + 28.0f}, "CLOSE", false, slot_colour(Slot::text_dim))
            .clicked)
      out.close = true;
    if (section_name_field({x1 - 410.0f, y0 + 5.0f, x1 - 190.0f, y0 + 29.0f},
                           page_state<SectionPickerState>(st).name_buffer))
      out.save = true;
    const ButtonResponse save =
        rect_button({x1 - 184.0f, y0 + 5.0f, x1 - 88.0f, y0 + 29.0f}, "SAVE", false, slot_colour(Slot::accent1));
    if (save.hovered) st.help_line = fmt::format("Save this {} sound as your own preset", text::lower_case(in.section));
    if (save.clicked) out.save = true;

    const StoredRect init{x0 + 10.0f, y0 + 36.0f, x0 + 174.0f, y0 + 60.0f};
    const ButtonResponse ib =
        rect_button(init, "INIT  (all defaults)", in.current && *in.current == "INIT", slot_colour(Slot::highlight));
    if (ib.hovered)
      st.help_line = fmt::format(
          "INIT: every {} control back to its default, a clean start (power and dry / wet stay as they are)",
          text::lower_case(in.section));
    // INIT leaves as an ordinary factory preset, so the picker needs no separate case for it.
    if (ib.clicked) out.action = {SectionPresetAction::Kind::apply_factory, &init_section_preset(), 0};

    // The category rows and the search box come before grid_entries, so a click or a typed letter
    // changes the grid in the same frame.
    section_category_rows(st, in, {x0 + 10.0f, y0 + 66.0f, x0 + 186.0f, y1 - 10.0f}, memory);

    section_search_field({x0 + 196.0f, y0 + 36.0f, x1 - 10.0f, y0 + 60.0f}, memory.search);
    const std::vector<GridEntry> entries = grid_entries(in.categories, in.users, memory.category, memory.search);
    const StoredRect grid{x0 + 196.0f, y0 + 66.0f, x1 - 10.0f, y1 - 10.0f};
    if (entries.empty()) {
      paint_text_str(p, kLeftTop, empty_grid_text(memory.category), FontId{11.0f}, slot_colour(Slot::text_dim),
                     vec(grid.min_x + 4.0f, grid.min_y + 12.0f));
    } else {
      section_preset_cells(st, in, grid, entries, grid_cell_width(c), memory.category, out.action);
    }
  });
  return out;
}

// ---- the picker ----

namespace {

void apply_entry(const PageCall& c, std::string_view section, const PickerEntry& e) {
  if (e.is_user()) {
    // The index was taken when the list was built, so it is checked again against the stored
    // presets.
    if (e.user < c.st.section_presets.size())
      apply_user_section_preset(c.st, c.setter, section, c.st.section_presets[e.user]);
  } else {
    apply_factory_section_preset(c.st, c.setter, section, *e.factory);
  }
}

}  // namespace

void section_preset_picker(const PageCall& c, std::string_view section) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const auto groups = ordered_section_groups(section, page_state<DynamicsPageState>(st).compressor_tab);
  // Leaves before the two PushID calls, so the id stack stays balanced.
  if (groups.empty()) return;
  const std::vector<PickerEntry> list = picker_list(st, section);
  const std::size_t n = list.size();
  const std::optional<std::size_t> current = picker_position(st, section, list);
  const std::optional<std::string> recorded = recorded_section_preset(st, section);
  SectionPopupMemory& memory = page_state<SectionPickerState>(st).popups[std::string(section)];
  const Colour accent3 = slot_colour(Slot::accent3);

  ImGui::PushID("charpick");
  // Puts the section into the id, so the pickers of several sections in one window do not share
  // button ids.
  ImGui::PushID(section.data(), section.data() + section.size());
  std::optional<std::size_t> stepped;
  for (const int step : {-1, +1}) {
    const StoredRect box = step < 0 ? StoredRect{r.min_x, r.min_y, r.min_x + 22.0f, r.max_y}
                                    : StoredRect{r.max_x - 22.0f, r.min_y, r.max_x, r.max_y};
    const ButtonResponse b = rect_button(box, step < 0 ? "\u25C0" : "\u25B6", false, accent3);
    const std::size_t target = arrow_target(current, step, n);
    if (b.hovered) st.help_line = arrow_hover(step, section, list[target].name, target, n);
    // The step is only noted here and applied after all three buttons are drawn, so they show the
    // same state in this frame.
    if (b.clicked) stepped = target;
  }
  const StoredRect middle{r.min_x + 26.0f, r.min_y, r.max_x - 26.0f, r.max_y};
  const ButtonResponse mb =
      rect_button(middle, recorded ? std::string_view(*recorded) : "PRESETS", memory.open, accent3);
  if (mb.hovered) st.help_line = middle_hover(section, recorded);
  if (mb.clicked) memory.open = !memory.open;

  if (stepped) {
    apply_entry(c, section, list[*stepped]);
    page_state<SectionPickerState>(st).positions[std::string(section)] = *stepped;
    memory.open = false;
  }

  if (memory.open && !stepped) {
    const std::vector<SectionPresetCategory> categories = section_categories(groups);
    const std::vector<UserPresetRef> users = section_user_presets(st, section);
    // n counts the whole picker list; taking off the user presets and one more entry leaves the
    // factory count: 60 entries with 4 user presets give 55.
    const SectionPopupInput in{section, categories, users, n - 1 - users.size(), recorded};
    const SectionPopupResponse resp = section_preset_popup(st, in);
    // A save does not close the popup, unlike applying a preset.
    if (resp.save) save_section_preset(st, section);
    const SectionPresetAction& act = resp.action;
    switch (act.kind) {
      case SectionPresetAction::Kind::apply_factory: {
        // If the preset is not found in the list, the stored position stays as it was.
        const auto at = popup_pick_position(list, act.factory, std::nullopt);
        apply_factory_section_preset(st, c.setter, section, *act.factory);
        if (at) page_state<SectionPickerState>(st).positions[std::string(section)] = *at;
        memory.open = false;
        break;
      }
      case SectionPresetAction::Kind::apply_user: {
        // An index past the end applies nothing, but the popup still closes.
        if (act.user < st.section_presets.size()) {
          const auto at = popup_pick_position(list, nullptr, act.user);
          apply_user_section_preset(st, c.setter, section, st.section_presets[act.user]);
          if (at) page_state<SectionPickerState>(st).positions[std::string(section)] = *at;
        }
        memory.open = false;
        break;
      }
      case SectionPresetAction::Kind::remove:
        delete_section_preset(st, act.user);
        // The positions after the removed preset no longer point where they did.
        page_state<SectionPickerState>(st).positions.erase(std::string(section));
        break;
      case SectionPresetAction::Kind::none: {
        const ImGuiIO& io = ImGui::GetIO();
        // Looked at only when nothing was picked. A press on the middle button does not count as
        // outside, because that button already toggles memory.open itself and the two could cancel
        // out.
        bool pressed_outside = false;
        for (int b = 0; b < ImGuiMouseButton_COUNT; ++b)
          pressed_outside = pressed_outside || (io.MouseClicked[b] && !contains(resp.area, io.MouseClickedPos[b]) &&
                                                !contains(middle, io.MouseClickedPos[b]));
        if (resp.close || pressed_outside) memory.open = false;
        break;
      }
    }
  }
  ImGui::PopID();
  ImGui::PopID();
}

}  // namespace kavo::editor
