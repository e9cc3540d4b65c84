// The strip across the top of CT KAVO's editor: emblem and name, tracking banner, A/B strip,
// the preset box with its step arrows, MIDI MAP, the settings gear, UNDO, REDO and BYPASS.
#pragma once

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// Where everything of the bar lies, from the bar's rectangle.
struct TopBarLayout {
  StoredRect bar;
  float cx = 0.0f;
  float cy = 0.0f;
  StoredRect preset_box;
  StoredRect tracking_banner;
  StoredRect ab_strip;
  StoredRect previous;  // ◀
  StoredRect next;      // ▶
  StoredRect name_area;
  StoredRect bypass;
  StoredRect redo;
  StoredRect undo;
  StoredRect gear;
  StoredRect midi_map;  // drawn only when wider than 40 points
};

TopBarLayout top_bar_layout(const StoredRect& bar);

// The bar in `c.rect`.
void draw_top_bar(const PageCall& c);

}  // namespace kavo::editor
