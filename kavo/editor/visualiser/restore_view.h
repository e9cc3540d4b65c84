// The CLEANUP strip: the RESTORE panel (the removers, their knobs and mode, the reduction meter
// and advice) on the left, the last four seconds of cleanup events on the right.
#pragma once

#include <array>

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void restore_cleanup_view(const PageCall& c);

// The panel's parts laid out in a strip from `top` to `bottom`, left edge `left`. A strip shorter
// than `kRestoreTallHeight` (the window's usual one under the CLEANUP page) gets the compact
// form: the knobs beside the remover switches and the meter, the three mode buttons on one row
// below them and the advice in a smaller font, so nothing falls under the window's edge.
inline constexpr float kRestoreTallHeight = 260.0f;  // the tall form's advice ends near 257
inline constexpr float kRestorePanelWidth = 300.0f;

struct RestorePanelLayout {
  bool compact = false;
  float header_y = 0.0f;  // the title's and the status's middle
  StoredRect noise, room;
  StoredRect knobs;                 // the knob row's own area
  std::array<StoredRect, 3> modes;  // BEST, FAST, HEAR REMOVED
  StoredRect meter;
  float removing_y = 0.0f;      // the middle of "removing … dB", from the meter's left
  float removing_width = 0.0f;  // it shrinks to this
  float advice_y = 0.0f;        // the advice's top, from the meter's left, 280 wide
  float advice_size = 9.5f;
};
RestorePanelLayout restore_panel_layout(float left, float top, float bottom);

}  // namespace kavo::editor
