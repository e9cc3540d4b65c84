// The full-window PRESETS page: tabs, search and genre chips, the preset grids with their
// stars and LIKE buttons, SAVE CURRENT SOUND, RANDOMIZE, the artist profiles and the packs,
// and the right-click menu of a user preset. The rules live in the ImGui-free files beside it.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/presets_page/browser_rules.h"
#include "kavo/editor/presets_page/randomize.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

void presets_page(const PageCall& c);

// One card of a preset list; true when clicked with the primary button.
bool preset_row_button(EditorState& st, const StoredRect& r, std::string_view name, std::string_view description,
                       bool selected);

// The bodies of the scroll areas; each draws from the area's top-left and fills the requests.
void preset_cells(EditorState& st, std::span<const PresetRow> rows, float cell_width, std::string_view current,
                  CellRequests& req);
// True when a right-click opened the preset menu this frame.
bool user_preset_cells(EditorState& st, std::span<const PresetRow> rows, float cell_width, std::string_view current,
                       CellRequests& req);
void artist_cells(EditorState& st, float cell_width, CellRequests& req);
void pack_file_rows(EditorState& st, std::span<const std::filesystem::path> paths, float width, CellRequests& req);

// The RANDOMIZE menu at (x, y), 230 x 494; gives the choice of this frame.
RandomChoice randomize_menu(float x, float y, std::string& help_line);

// The right-click menu of a user preset while it is open; closes it as its rules say.
// `opened_now`: a right-click opened it in this frame, so that press is not outside it.
void preset_menu(EditorState& st, bool opened_now);

}  // namespace kavo::editor
