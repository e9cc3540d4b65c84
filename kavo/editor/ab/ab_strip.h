// The A / B strip in the top bar and the merge popup under it. The rules are in ab_compare.h.
#pragma once

#include <cstdint>
#include <string>

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// The four cells in the strip's rectangle: A, B, A↔B, B↔A.
StoredRect ab_cell_rect(const StoredRect& strip, std::uint8_t cell);
// Where the merge popup sits: right-aligned with the strip, 8 points below it.
StoredRect ab_popup_rect(const StoredRect& strip);
// The popup's meter inside its rectangle.
StoredRect ab_meter_rect(const StoredRect& popup);

void ab_compare_panel(const PageCall& c);

// What the popup reports for the strip to carry out.
struct MergePopupResult {
  bool close = false;
  bool share_changed = false;
  float share = 0.5f;
  bool save = false;
  std::uint8_t save_slot = 0;
};
MergePopupResult ab_merge_popup(const StoredRect& r, std::uint8_t cell, float share, std::string& hover_line);

}  // namespace kavo::editor
