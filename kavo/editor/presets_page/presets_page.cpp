/*
 * Draws the PRESETS page with ImGui and turns its clicks into actions. Each frame the header comes
 * first and returns the height where the body starts; a tab, chip or search change made there
 * already decides which view follows. The views reserve a scroll area and hand it to the cell
 * functions, which take their origin from the item reserved last. A click on a cell is only noted
 * in a CellRequests and carried out after drawing, so the lists stay put while they are walked,
 * whereas the save and export buttons and the preset menu act at once.
 */
#include "kavo/editor/presets_page/presets_page.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "kavo/editor/buttons.h"
#include "kavo/editor/draw_shorthands.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/presets_page/packs.h"
#include "kavo/editor/presets_page/page_state.h"
#include "kavo/editor/presets_page/preset_menu_rules.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_cut.h"
#include "kavo/editor/text_paint.h"
#include "kavo/library/user_folder.h"
#include "kavo/text/caseless.h"

namespace kavo::editor {

namespace {

constexpr float kCellHeight = 58.0f;
constexpr float kCellGap = 8.0f;
// From the top of one row of cards to the next: 58 + 8 = 66.
constexpr float kCellStep = kCellHeight + kCellGap;
constexpr float kMenuWidth = 250.0f;
constexpr float kRandomWidth = 230.0f;
// Room for 18 genre rows: they start 58 below the top in steps of 24, each 21 high, so the 18th
// ends at 58 + 17 * 24 + 21 = 487. A 19th would end at 511, past the window.
constexpr float kRandomHeight = 494.0f;

StoredRect rect_at(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
ImVec2 centre(const StoredRect& r) { return v2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f); }

// The right and bottom edges count as outside, so a point on the border of two touching rectangles
// belongs to one of them, and a rectangle without area contains nothing.
bool contains(const StoredRect& r, ImVec2 m) {
  return m.x >= r.min_x && m.x < r.max_x && m.y >= r.min_y && m.y < r.max_y;
}
bool pointer_in(const StoredRect& r) { return contains(r, ImGui::GetIO().MousePos); }
// Looks at where the press went down, in the one frame in which it did. The left, right and middle
// buttons all count; holding or releasing one does not.
bool pressed_outside(const StoredRect& r) {
  const ImGuiIO& io = ImGui::GetIO();
  for (int b = 0; b < 3; ++b)
    if (io.MouseClicked[b] && !contains(r, io.MouseClickedPos[b])) return true;
  return false;
}
// The false turns key repeat off, so holding the key down counts once.
bool escape_pressed() { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false); }
bool enter_pressed() {
  return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
         ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
}

// The key keeps the controls of one card apart: "preset", "fav" and "like" with the same name give
// three ids. Using the name rather than the position lets a card keep its id when a search moves
// it. The end pointer is passed because a string_view need not end in a zero.
ImGuiID keyed_id(const char* key, std::string_view name) {
  ImGui::PushID(key);
  const ImGuiID id = ImGui::GetID(name.data(), name.data() + name.size());
  ImGui::PopID();
  return id;
}
// Here the id belongs to the position, not to what is shown there, which suits tabs and chips,
// whose places are fixed.
ImGuiID indexed_id(const char* key, std::size_t i) {
  ImGui::PushID(key);
  const ImGuiID id = ImGui::GetCurrentWindow()->GetID(static_cast<int>(i));
  ImGui::PopID();
  return id;
}

// A one-line text box at a rectangle, with a hint while empty.
void text_box(const char* id, const StoredRect& r, const char* hint, std::string& text, float pad_x, float pad_y) {
  ImGui::SetCursorScreenPos(v2(r.min_x, r.min_y));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f);
  // ImGui makes the box as high as the font plus twice this padding, so half the height left over
  // fills the rectangle: 32 high with a 13 font gives 9.5 above and below. `pad_y` is the least it
  // may be, and in a low rectangle it makes the box higher than asked.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      v2(pad_x, std::max(pad_y, (r.height() - ImGui::GetFontSize()) * 0.5f)));
  ImGui::SetNextItemWidth(r.width());
  ImGui::InputTextWithHint(id, hint, &text);
  ImGui::PopStyleVar(2);
}

// A vertical scroll area over `area` whose content is `content_height` high; gives the
// top-left corner of the reserved content, or none when the area is not drawn.
struct ScrollArea {
  explicit ScrollArea(const char* id, const StoredRect& area, float content_height) {
    ImGui::SetCursorScreenPos(v2(area.min_x, area.min_y));
    // At least 1 each way, because BeginChild reads 0 as the space that is left and a negative
    // size as a distance from the far edge.
    open = ImGui::BeginChild(id, v2(std::max(area.width(), 1.0f), std::max(area.height(), 1.0f)), false,
                             ImGuiWindowFlags_NoBackground);
    origin = ImGui::GetCursorScreenPos();
    // Reserving the full height is what gives the area its scroll range. This must stay the last
    // item before the cells are drawn: they read its corner with GetItemRectMin, and as that
    // corner moves with the scrolling, so do they.
    if (open) ImGui::Dummy(v2(std::max(area.width() - 10.0f, 1.0f), std::max(content_height, 1.0f)));
  }
  // EndChild is due even when BeginChild returned false, so it does not depend on `open`.
  ~ScrollArea() { ImGui::EndChild(); }
  // A copy would call EndChild a second time.
  ScrollArea(const ScrollArea&) = delete;
  ScrollArea& operator=(const ScrollArea&) = delete;
  bool open = false;
  ImVec2 origin;
};

// Fills row by row. With 4 columns and a width of 150, cell 5 is in column 1 of row 1, so it lies
// 158 right of the origin and 66 below it.
StoredRect cell_rect(ImVec2 origin, std::size_t i, std::size_t columns, float width) {
  const float left = origin.x + (width + kCellGap) * static_cast<float>(i % columns);
  const float top = origin.y + kCellStep * static_cast<float>(i / columns);
  return rect_at(left, top, width, kCellHeight);
}

// A row that is only partly filled counts whole: 9 cells in 4 columns take 3 rows, 198 high. The
// gap under the last row is included.
float grid_height(std::size_t rows, std::size_t columns) {
  return std::ceil(static_cast<float>(rows) / static_cast<float>(columns)) * kCellStep;
}

// The width a grid of cells may take: the list's, less the scrollbar the toolkit shows inside
// it once the content is taller, so the last column is never drawn under it.
float grid_width(const StoredRect& list, float content_height) {
  // Needs the same height the scroll area is given, or the width would allow for a scrollbar that
  // isn't there, or miss one that is.
  const bool scrolls = content_height > list.height();
  return list.width() - (scrolls ? ImGui::GetStyle().ScrollbarSize + 2.0f : 0.0f);
}

void centred_text(const StoredRect& area, std::string_view text) {
  paint_text_str(window_painter(), kCentreCentre, text, FontId{13.0f}, slot_colour(Slot::text_dim), centre(area));
}

// Empty while the cache is unbuilt or doesn't hold the preset. The cached numbers index
// genre_chips() directly, so both must keep the same order.
std::string tag_text(const EditorState& st, std::string_view name) {
  const auto& tags = page_state<PresetsPageState>(st).tag_cache.tags;
  if (tags.empty()) return {};
  const auto it = tags.find(std::string(name));
  if (it == tags.end()) return {};
  std::string out;
  for (const std::uint8_t t : it->second) {
    if (!out.empty()) out += " \u00b7 ";
    out += genre_chips()[t].label;
  }
  return out;
}

// The header: title, CLOSE, tabs, RANDOMIZE, search and chips. Gives the running y.
float header(const PageCall& c) {
  EditorState& st = c.st;
  PresetsPageState& page = page_state<PresetsPageState>(st);
  const StoredRect& r = c.rect;
  const Painter p = window_painter();
  panel_frame(p, r, slot_colour(Slot::panels), 14);
  paint_text_glow(p, kLeftCentre, "PRESETS", FontId{20.0f}, slot_colour(Slot::text),
                  v2(r.min_x + 18.0f, r.min_y + 24.0f));
  // Closing does not cut the frame short: the rest of the page is still drawn and its clicks still
  // handled.
  if (rect_button({r.max_x - 100.0f, r.min_y + 10.0f, r.max_x - 14.0f, r.min_y + 38.0f}, "CLOSE", false,
                  slot_colour(Slot::accent1))
          .clicked)
    close_page(st, Page::presets);

  const auto tabs = tab_strip_layout(r.width());
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const TabPlace& t = tabs[i];
    const StoredRect box = rect_at(r.min_x + t.x, r.min_y + 10.0f, t.width, 28.0f);
    const ButtonResponse b =
        themed_button(indexed_id("tab", i), box, t.label, page.category == i, slot_colour(Slot::accent1));
    if (b.clicked) select_preset_tab(page, static_cast<std::uint8_t>(i));
    if (b.hovered && t.shortened) st.help_line = short_tab_hover(i);
  }

  const StoredRect rand_box{r.max_x - 120.0f, r.min_y + 47.0f, r.max_x - 16.0f, r.min_y + 73.0f};
  const ButtonResponse rb = dropdown_button(rand_box, "RANDOMIZE", page.random_menu_open);
  if (rb.hovered) st.help_line = std::string(kRandomizeHover);
  // The frame of the click only flips the flag. An opened menu is therefore first drawn in the
  // next frame, and a closed one is gone in this one.
  if (rb.clicked)
    page.random_menu_open = !page.random_menu_open;
  else if (page.random_menu_open) {
    // The right edge lines up with that of the RANDOMIZE button, and the top sits 4 below it: 73 +
    // 4 = 77.
    const float mx = r.max_x - 16.0f - kRandomWidth;
    const float my = r.min_y + 77.0f;
    const RandomChoice choice = randomize_menu(mx, my, st.help_line);
    if (choice.kind != RandomChoice::Kind::none) {
      apply_random_choice(st, c.setter, choice);
      page.random_menu_open = false;
    } else if (pressed_outside(rect_at(mx, my, kRandomWidth, kRandomHeight)) && !pointer_in(rand_box)) {
      // A press on RANDOMIZE itself is its toggle, which closes the menu on release.
      page.random_menu_open = false;
    }
  }

  text_box("##presetsearch", rect_at(r.min_x + 16.0f, r.min_y + 46.0f, 170.0f, 28.0f), "Search\u2026", page.search,
           8.0f, 6.0f);
  const auto chips = chip_row_layout(r.width());
  for (std::size_t i = 0; i < chips.size(); ++i) {
    const StoredRect box = rect_at(r.min_x + chips[i].x, r.min_y + 47.0f, chips[i].width, 24.0f);
    // `genre` is optional, and an empty one equals no index, so without a filter no chip is lit.
    if (themed_button(indexed_id("chip", i), box, genre_chips()[i].label, page.genre == i, slot_colour(Slot::accent3))
            .clicked)
      click_genre_chip(page, static_cast<std::uint8_t>(i));
  }
  // The search box is the lowest thing in the header, ending at 46 + 28 = 74; this leaves 8 under
  // it.
  return r.min_y + 82.0f;
}

void grid_view(const PageCall& c, float y, std::string_view query, const std::string& current, CellRequests& req) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const std::vector<PresetRow> rows = page_rows(st, query);
  const StoredRect list{r.min_x + 16.0f, y, r.max_x - 16.0f, r.max_y - 16.0f};
  // Returns before the scroll area is made, so the message stands alone in the list's rectangle.
  if (rows.empty()) {
    centred_text(list, empty_grid_text(page_state<PresetsPageState>(st)));
    return;
  }
  const float height = grid_height(rows.size(), 4);
  const ScrollArea area("##presetgrid", list, height);
  // The 24 is the three gaps of 8 between four columns: a list 824 wide without a scrollbar gives
  // cards of 200.
  if (area.open) preset_cells(st, rows, (grid_width(list, height) - 24.0f) / 4.0f, current, req);
}

void user_view(const PageCall& c, float y, std::string_view query, const std::string& current, CellRequests& req) {
  EditorState& st = c.st;
  PresetsPageState& page = page_state<PresetsPageState>(st);
  const StoredRect& r = c.rect;
  text_box("##newpreset", rect_at(r.min_x + 16.0f, y, 260.0f, 32.0f), "Name your preset\u2026", page.new_preset_name,
           8.0f, 6.0f);
  if (rect_button(rect_at(r.min_x + 284.0f, y, 170.0f, 32.0f), "SAVE CURRENT SOUND", true, slot_colour(Slot::accent2))
          .clicked)
    save_current_sound(st);
  // Asked for after the save button has acted, so the rows and the grid height come from the list
  // as it now stands.
  const std::vector<PresetRow> rows = page_rows(st, query);
  const StoredRect list{r.min_x + 16.0f, y + 44.0f, r.max_x - 16.0f, r.max_y - 16.0f};
  bool reopened = false;
  {
    // The block around these lines ends the scroll area's child window before the menu begins a
    // window of its own.
    const float height = grid_height(rows.size(), 4);
    const ScrollArea area("##usergrid", list, height);
    if (area.open) reopened = user_preset_cells(st, rows, (grid_width(list, height) - 24.0f) / 4.0f, current, req);
  }
  // Drawn in the same frame as the right-click that opened it, hence `reopened`, which keeps that
  // click from closing it again.
  if (page.menu) preset_menu(st, reopened);
}

void artists_view(const PageCall& c, float y, CellRequests& req) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  text_box("##newartist", rect_at(r.min_x + 16.0f, y, 260.0f, 32.0f), "Artist name\u2026",
           page_state<PresetsPageState>(st).new_artist_name, 8.0f, 6.0f);
  if (rect_button(rect_at(r.min_x + 284.0f, y, 200.0f, 32.0f), "SAVE AS ARTIST PROFILE", true,
                  slot_colour(Slot::accent2))
          .clicked)
    save_artist_profile(st);
  paint_text_str(window_painter(), kLeftCentre, "Stores the artist's key, full chain and all 4 scenes.", FontId{11.0f},
                 slot_colour(Slot::text_dim), v2(r.min_x + 494.0f, y + 16.0f));
  const StoredRect list{r.min_x + 16.0f, y + 44.0f, r.max_x - 16.0f, r.max_y - 16.0f};
  if (st.artists.empty()) {
    centred_text(list, kNoArtists);
    return;
  }
  const float height = grid_height(st.artists.size(), 3);
  const ScrollArea area("##artistgrid", list, height);
  // Three columns here, so two gaps of 8 come off the width. The column count must match the one
  // in the grid height above and in artist_cells.
  if (area.open) artist_cells(st, (grid_width(list, height) - 16.0f) / 3.0f, req);
}

void packs_view(const PageCall& c, float y, CellRequests& req) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const std::optional<std::string> folder = library::packs_dir();
  text_box("##newpack", rect_at(r.min_x + 16.0f, y, 260.0f, 32.0f), "Pack name\u2026",
           page_state<PresetsPageState>(st).new_pack_name, 8.0f, 6.0f);
  if (rect_button(rect_at(r.min_x + 284.0f, y, 230.0f, 32.0f), "EXPORT MY PRESETS + ARTISTS", true,
                  slot_colour(Slot::accent2))
          .clicked)
    export_user_pack(st);
  paint_text_fmt(window_painter(), kLeftCentre, FontId{11.0f}, slot_colour(Slot::text_dim),
                 v2(r.min_x + 16.0f, y + 48.0f), "Pack folder: {}  \u00b7  drop .ctkavo files here to import them",
                 folder.value_or("none (HOME is not set)"));
  // Asked for again in every frame this tab is drawn, so a file dropped into the folder shows up
  // without a refresh. Having no folder at all ends in the same message as an empty one.
  const std::vector<std::filesystem::path> files = folder ? pack_files(*folder) : std::vector<std::filesystem::path>{};
  const StoredRect list{r.min_x + 16.0f, y + 64.0f, r.max_x - 16.0f, r.max_y - 16.0f};
  if (files.empty()) {
    centred_text(list, kNoPacks);
    return;
  }
  // The 40 is the row step pack_file_rows uses; if the two differ, the last rows can't be scrolled
  // to or blank space follows them.
  const ScrollArea area("##packlist", list, static_cast<float>(files.size()) * 40.0f);
  if (area.open) pack_file_rows(st, files, list.width(), req);
}

// The rows of a wrapped description that the card holds whole; when more is left, the last row
// shown ends with "…" rather than a row cut through by the card's edge.
std::string description_rows(std::string_view text, float size, float wrap, float height) {
  ImFont* font = ImGui::GetFont();
  // A card leaves 58 - 27 - 2 = 29 for the description. At size 10 that holds 2 whole rows, at
  // size 15 only 1.
  const int rows = static_cast<int>(std::floor(height / std::max(size, 1.0f)));
  // With no font, no whole row or no width there is nothing to measure, so the text goes back
  // uncut and the caller's clip rectangle limits it.
  if (font == nullptr || rows < 1 || !(wrap > 0.0f)) return std::string(text);
  const char* s = text.data();
  const char* end = text.data() + text.size();
  // The wrap function wants a factor on the font's own size, not a size in pixels.
  const float scale = size / font->FontSize;
  // Steps over all rows but the last, which is left for the cut below. With 2 rows this wraps
  // once; with 1 it does not run, and the cut starts at the first letter.
  for (int row = 0; row + 1 < rows && s < end; ++row) {
    const char* next = font->CalcWordWrapPositionA(scale, s, end, wrap);
    // Moves on by at least one byte even if nothing fits the width, so the loop can't stall. The
    // blanks skipped next are those at the break, which would otherwise indent the following row.
    s = next > s ? next : s + 1;
    while (s < end && (*s == ' ' || *s == '\n')) ++s;
  }
  if (s >= end) return std::string(text);
  const std::string_view rest(s, static_cast<std::size_t>(end - s));
  std::string out(text.substr(0, static_cast<std::size_t>(s - text.data())));
  // The line break pins the last row to where the measuring put it. Without it, drawing would wrap
  // the joined text afresh and the shortened row could land elsewhere. A break already in the text
  // is not doubled.
  if (!out.empty() && out.back() != '\n') out += '\n';
  out += cut_to_width(toolkit_measure(), rest, FontId{size}, wrap);
  return out;
}

}  // namespace

bool preset_row_button(EditorState& st, const StoredRect& r, std::string_view name, std::string_view description,
                       bool selected) {
  // The id comes from the name, so the button stays the same one while its card scrolls or changes
  // place.
  const ButtonResponse resp =
      register_help(r, fmt::format("Preset {}", name), button_behaviour(keyed_id("preset", name), r));
  const Painter p = window_painter();
  const ImVec2 a(r.min_x, r.min_y);
  const ImVec2 b(r.max_x, r.max_y);
  // Being selected outranks being hovered, for the fill here and for the border below.
  p.list->AddRectFilled(a, b,
                        toolkit_colour(selected       ? Slot::selected
                                       : resp.hovered ? Slot::hover
                                                      : Slot::panels_raised),
                        8.0f);
  p.list->AddRect(v2(a.x + 0.5f, a.y + 0.5f), v2(b.x - 0.5f, b.y - 0.5f),
                  toolkit_colour(selected       ? Slot::accent2
                                 : resp.hovered ? Slot::accent1
                                                : Slot::edges),
                  8.0f, 0, 1.0f);
  paint_text_str(p, kLeftTop, name, FontId{13.5f}, slot_colour(Slot::text), v2(r.min_x + 10.0f, r.min_y + 9.0f));
  if (!description.empty()) {
    const float size = 10.0f * st.font_scale;
    const std::string shown =
        description_rows(description, size, r.width() - 20.0f, r.max_y - 2.0f - (r.min_y + 27.0f));
    // Still needed after the row cut, as description_rows can return its text uncut. The true
    // intersects this with the clip already set, so a half-scrolled card doesn't write outside the
    // list.
    p.list->PushClipRect(v2(r.min_x + 2.0f, r.min_y + 2.0f), v2(r.max_x - 2.0f, r.max_y - 2.0f), true);
    // The wrap width has to equal the one given to description_rows, or the rows would break in
    // other places than those counted.
    p.list->AddText(ImGui::GetFont(), size, v2(r.min_x + 10.0f, r.min_y + 27.0f), toolkit_colour(Slot::text_dim),
                    shown.data(), shown.data() + shown.size(), r.width() - 20.0f);
    p.list->PopClipRect();
  }
  // preset_cells recognises this line by the name it starts with and adds the tags to it, so the
  // name has to stay in front.
  if (resp.hovered) st.help_line = fmt::format("{} \u2014 {}", name, description);
  return resp.clicked;
}

void preset_cells(EditorState& st, std::span<const PresetRow> rows, float cell_width, std::string_view current,
                  CellRequests& req) {
  // Read before the loop, because the buttons in it become the last item themselves.
  const ImVec2 origin = ImGui::GetItemRectMin();
  const Painter p = window_painter();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PresetRow& row = rows[i];
    const StoredRect cell = cell_rect(origin, i, 4, cell_width);
    // Skip what the scroll area hides: only the visible cells cost a frame.
    if (!ImGui::IsRectVisible(v2(cell.min_x, cell.min_y), v2(cell.max_x, cell.max_y))) continue;
    // The star and LIKE take the pointer before the card under them.
    const StoredRect star = rect_at(cell.max_x - 24.0f, cell.min_y + 4.0f, 20.0f, 20.0f);
    // The star is registered here but painted after the card, which would otherwise cover it.
    const ButtonResponse sr = register_help(star, "Favorite", button_behaviour(keyed_id("fav", row.name), star));
    const bool inside = pointer_in(cell);
    const StoredRect like = rect_at(cell.max_x - 62.0f, cell.min_y + 5.0f, 36.0f, 17.0f);
    // LIKE exists only on the card under the pointer. The others get an empty response, so the
    // tests below need no case of their own.
    const ButtonResponse lr =
        inside ? register_help(like, "More like this", button_behaviour(keyed_id("like", row.name), like))
               : ButtonResponse{};
    // Only noted, not loaded: `rows` and `current` must stay as they are until the last card is
    // drawn.
    if (preset_row_button(st, cell, row.name, row.description, cell_selected(row.name, current))) req.load = row.name;
    const bool fav = std::ranges::find(st.favorites, row.name) != st.favorites.end();
    paint_text_str(p, kCentreCentre, fav ? "\u2605" : "\u2606", FontId{14.0f},
                   slot_colour(fav ? Slot::highlight : Slot::text_dim), centre(star));
    if (sr.clicked) req.favourite = row.name;
    // What follows is for the hovered card alone: the LIKE plate, its help and the tags.
    if (!inside) continue;
    p.list->AddRectFilled(v2(like.min_x, like.min_y), v2(like.max_x, like.max_y),
                          lr.hovered ? toolkit_colour(Slot::accent3) : toolkit_colour(Slot::accent3, 70), 5.0f);
    paint_text_str(p, kCentreCentre, "LIKE", FontId{9.5f}, slot_colour(Slot::text), centre(like));
    if (lr.clicked) req.more_like = row.name;
    if (lr.hovered) {
      st.help_line = fmt::format("MORE LIKE THIS: show the presets that sound closest to {}", row.name);
    } else if (const std::string tags = tag_text(st, row.name); !tags.empty() && st.help_line.starts_with(row.name)) {
      // Added only while the help line starts with this preset's name, so help that belongs to
      // some other control is not given tags.
      st.help_line += "\n \u00b7 Tags: ";
      st.help_line += tags;
    }
  }
}

bool user_preset_cells(EditorState& st, std::span<const PresetRow> rows, float cell_width, std::string_view current,
                       CellRequests& req) {
  bool opened = false;
  const ImVec2 origin = ImGui::GetItemRectMin();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& name = rows[i].name;
    const StoredRect cell = cell_rect(origin, i, 4, cell_width);
    if (!ImGui::IsRectVisible(v2(cell.min_x, cell.min_y), v2(cell.max_x, cell.max_y))) continue;
    if (preset_row_button(st, cell, name, kUserPresetDescription, cell_selected(name, current))) req.load = name;
    if (!pointer_in(cell)) continue;
    // IsMouseClicked tells only that the button went down somewhere; the pointer test above ties
    // it to this card.
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
      const ImVec2 m = ImGui::GetIO().MousePos;
      const ImVec2 at = ImGui::IsMousePosValid(&m) ? m : centre(cell);
      // Takes a copy of the name and starts in mode 0. A menu open for another preset is replaced,
      // whatever mode it was in.
      page_state<PresetsPageState>(st).menu = PresetMenuState{name, {at.x, at.y}, 0};
      // Filled on opening, so the rename box starts with the present name and not with what was
      // typed for an earlier preset.
      page_state<PresetsPageState>(st).rename_buffer = name;
      opened = true;
    }
    if (st.help_line.empty() || st.help_line.starts_with("Click"))
      st.help_line = fmt::format("{}: click to load \u00b7 right-click to rename or delete", name);
  }
  return opened;
}

void artist_cells(EditorState& st, float cell_width, CellRequests& req) {
  const ImVec2 origin = ImGui::GetItemRectMin();
  const Painter p = window_painter();
  for (std::size_t i = 0; i < st.artists.size(); ++i) {
    const StoredRect cell = cell_rect(origin, i, 3, cell_width);
    const StoredRect del = rect_at(cell.max_x - 22.0f, cell.min_y + 4.0f, 18.0f, 18.0f);
    // Registered ahead of the card, to take the pointer first, while its "x" is painted after it,
    // to lie on top.
    if (register_help(del, "Delete", button_behaviour(indexed_id("delart", i), del)).clicked) req.artist_delete = i;
    if (preset_row_button(st, cell, st.artists[i].name, "Artist profile: key + chain + scenes", false))
      req.artist_apply = i;
    paint_text_str(p, kCentreCentre, "x", FontId{11.0f}, slot_colour(Slot::text_dim), centre(del));
  }
}

void pack_file_rows(EditorState& st, std::span<const std::filesystem::path> paths, float width, CellRequests& req) {
  (void)st;
  const ImVec2 origin = ImGui::GetItemRectMin();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Rows of 34 in steps of 40 leave a gap of 6. The 20 taken off the width leaves room for a
    // scrollbar whether or not one shows.
    const StoredRect row = rect_at(origin.x, origin.y + 40.0f * static_cast<float>(i), width - 20.0f, 34.0f);
    const std::string label = fmt::format("IMPORT  \u00b7  {}", paths[i].filename().string());
    if (rect_button(row, label, true, slot_colour(Slot::accent3)).clicked) req.pack_import = paths[i].string();
  }
}

RandomChoice randomize_menu(float x, float y, std::string& help_line) {
  RandomChoice choice;
  // Set in each frame, so the menu moves along with the page it hangs from.
  ImGui::SetNextWindowPos(v2(x, y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(v2(kRandomWidth, kRandomHeight), ImGuiCond_Always);
  // Without padding or border the window's area is exactly the rectangle the caller tests for a
  // press outside.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, v2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoNav;
  if (ImGui::Begin("##randmenu", nullptr, flags)) {
    const Painter p = window_painter();
    // The window has no background of its own, so its look is painted by hand from back to front:
    // shadow, plate, border, then the buttons.
    p.list->AddRectFilled(v2(x, y + 5.0f), v2(x + kRandomWidth, y + kRandomHeight + 5.0f), IM_COL32(0, 0, 0, 150),
                          10.0f);
    p.list->AddRectFilled(v2(x, y), v2(x + kRandomWidth, y + kRandomHeight), toolkit_colour(Slot::panels), 10.0f);
    p.list->AddRect(v2(x, y), v2(x + kRandomWidth, y + kRandomHeight), toolkit_colour(Slot::highlight), 10.0f, 0, 1.5f);
    const ButtonResponse nudge =
        rect_button({x + 8.0f, y + 8.0f, x + 222.0f, y + 32.0f}, "NUDGE THIS SOUND", true, slot_colour(Slot::accent2));
    if (nudge.hovered) help_line = std::string(kNudgeHover);
    if (nudge.clicked) choice = {RandomChoice::Kind::nudge, 0};
    paint_text_str(p, kLeftCentre, "NEW CHAIN FOR A GENRE", FontId{10.5f}, slot_colour(Slot::text_dim),
                   v2(x + 12.0f, y + 46.0f));
    for (std::size_t i = 0; i < random_genres().size(); ++i) {
      // The third genre, index 2, starts at 58 + 48 = 106 below the menu's top.
      const float top = y + 58.0f + 24.0f * static_cast<float>(i);
      const ButtonResponse b = rect_button({x + 8.0f, top, x + 222.0f, top + 21.0f}, random_genres()[i].name, false,
                                           slot_colour(Slot::text));
      if (b.hovered) help_line = genre_hover(i);
      // The index is a place in random_genres(), the same list the labels come from.
      if (b.clicked) choice = {RandomChoice::Kind::genre, i};
    }
  }
  // End is due even when Begin returned false, and so are the two style values pushed before it.
  ImGui::End();
  ImGui::PopStyleVar(2);
  return choice;
}

void preset_menu(EditorState& st, bool opened_now) {
  PresetsPageState& page = page_state<PresetsPageState>(st);
  if (!page.menu) return;
  // A copy, because the actions below change the state. `mode` stays what it was when the frame
  // began, so a click on "Rename..." or "Delete..." shows its view in the next frame, and the name
  // stays valid while the preset lists are rewritten.
  const PresetMenuState menu = *page.menu;
  bool close = false;
  const float x = menu.position[0] + 4.0f;
  const float y = menu.position[1] + 4.0f;
  ImGui::SetNextWindowPos(v2(x, y), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(1.0f);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, toolkit_colour(Slot::panels));
  ImGui::PushStyleColor(ImGuiCol_Border, toolkit_colour(Slot::accent1));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.5f);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize |
                                     ImGuiWindowFlags_NoNav;
  // Stays without area if Begin returns false, and then a press anywhere counts as outside.
  StoredRect area{x, y, x, y};
  if (ImGui::Begin("##presetmenu", nullptr, flags)) {
    // Repeated in each frame, since a click on the page can raise the page's window over the menu.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(Slot::accent1));
    ImGui::TextUnformatted(menu.name.data(), menu.name.data() + menu.name.size());
    ImGui::PopStyleColor();
    // The window sizes itself to its content; this strip keeps it at least 250 wide even when the
    // name is short.
    ImGui::Dummy(v2(kMenuWidth, 4.0f));
    // 250 / 2 - 4 = 121, so a pair of buttons leaves 8 for the gap between them.
    const float half = kMenuWidth / 2.0f - 4.0f;
    if (menu.mode == 0) {
      // Written to the stored menu, as the local copy is gone after this frame.
      if (ImGui::Button("Rename...", v2(kMenuWidth, 26.0f))) page.menu->mode = 1;
      if (ImGui::Button("Export as a file", v2(kMenuWidth, 26.0f))) {
        export_single_preset(st, menu.name);
        close = true;
      }
      if (ImGui::IsItemHovered()) st.help_line = std::string(kExportHover);
      ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(Slot::highlight));
      if (ImGui::Button("Delete...", v2(kMenuWidth, 26.0f))) page.menu->mode = 2;
      ImGui::PopStyleColor();
    } else if (menu.mode == 1) {
      // Focus once: taking it again every frame would select the text under the typing.
      if (ImGui::GetActiveID() != ImGui::GetID("##rename")) ImGui::SetKeyboardFocusHere();
      ImGui::SetNextItemWidth(kMenuWidth);
      ImGui::InputText("##rename", &page.rename_buffer);
      // Enter is read from the keyboard rather than from the text box, so it also counts when the
      // box has lost the focus.
      const bool rename = ImGui::Button("RENAME", v2(half, 26.0f)) || enter_pressed();
      ImGui::SameLine();
      if (ImGui::Button("CANCEL", v2(half, 26.0f))) close = true;
      // CANCEL wins if both come in one frame. A refused name leaves the menu open with the typed
      // text still there to change.
      if (rename && !close) close = rename_user_preset(st, menu.name, page.rename_buffer) == RenameOutcome::closed;
    } else {
      ImGui::TextUnformatted(fmt::format("Delete \"{}\"? This can't be undone.", menu.name).c_str());
      ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(Slot::highlight));
      const bool yes = ImGui::Button("YES, DELETE", v2(half, 26.0f));
      ImGui::PopStyleColor();
      ImGui::SameLine();
      if (ImGui::Button("NO, KEEP IT", v2(half, 26.0f))) close = true;
      if (yes) {
        delete_user_preset(st, menu.name);
        close = true;
      }
    }
    // Read before End, while the menu is still the current window; the height differs between the
    // modes.
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    area = {pos.x, pos.y, pos.x + size.x, pos.y + size.y};
  }
  ImGui::End();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(2);
  // The press that opened the menu is no press outside it.
  if (preset_menu_closes(close, escape_pressed(), !opened_now && pressed_outside(area), menu.mode)) page.menu.reset();
}

void presets_page(const PageCall& c) {
  EditorState& st = c.st;
  PresetsPageState& page = page_state<PresetsPageState>(st);
  float y = header(c);
  const StoredRect& r = c.rect;

  if (page.more_like_target) {
    paint_text_fmt(window_painter(), kLeftCentre, FontId{12.0f}, slot_colour(Slot::accent3),
                   v2(r.min_x + 20.0f, y + 12.0f), "MORE LIKE \"{}\"  \u00b7  the closest sounds first",
                   *page.more_like_target);
    // SHOW ALL clears the target before the view is chosen, so the tab's own content is back in
    // this same frame, still 30 lower until the next one.
    if (rect_button({r.max_x - 126.0f, y, r.max_x - 16.0f, y + 24.0f}, "SHOW ALL", false, slot_colour(Slot::accent3))
            .clicked)
      page.more_like_target.reset();
    y += 30.0f;
  }

  // Has to come before the views, which read the tags for the hover text. On the tabs from the
  // user's presets onwards the tags are wanted only when a genre chip is set.
  if (page.genre || page.category < kUserTab) refresh_genre_tags(st);

  const std::string query = text::lower_case(page.search);
  // A missing field counts as an empty name.
  const std::string current = st.read_field<std::string>("preset-name").value_or(std::string{});
  CellRequests req;
  // A "more like" list goes before the tab: it fills the grid even when the artists or packs tab
  // is the chosen one.
  if (page.more_like_target || page.category <= kFavoritesTab) {
    grid_view(c, y, query, current, req);
  } else if (page.category == kUserTab) {
    user_view(c, y, query, current, req);
  } else if (page.category == kArtistsTab) {
    artists_view(c, y, req);
  } else {
    packs_view(c, y, req);
  }

  // From here on the drawing is done and the lists may change. The artist requests are indexes
  // into the list as this frame drew it, so they are used up now and never kept for a later frame.
  handle_preset_requests(st, c.setter, req);
  if (req.artist_delete) delete_artist_profile(st, *req.artist_delete);
  if (req.artist_apply) apply_artist_profile(st, c.setter, *req.artist_apply);
  if (req.pack_import) import_pack_file(st, *req.pack_import);
}

}  // namespace kavo::editor
