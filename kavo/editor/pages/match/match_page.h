// The MATCH page: LISTEN & SET, REFERENCE MATCH and BEAT POCKET in the middle area.
#pragma once

#include <string_view>

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void match_page(const PageCall& c);

namespace match {

// The tabs, each in the page's content rectangle.
void listen_and_set_tab(const PageCall& c);
void reference_match_tab(const PageCall& c);
void beat_pocket_tab(const PageCall& c);

// A numbered step: the digit in a ring (accent 1 once done) and its title.
void step_header(std::string_view digit, std::string_view title, bool done, float x, float y);
// One chip of a wrapping row at (x, y), 7 points a byte plus 18 wide; moves x (and y on a wrap).
bool chip_button(std::string_view label, bool selected, float left, float right, float& x, float& y);
// A message box at (x, y), `width` wide, never past `bottom`; the text wrapped inside.
void message_box(std::string_view text, float x, float y, float width, float bottom, bool outlined);

}  // namespace match

}  // namespace kavo::editor
