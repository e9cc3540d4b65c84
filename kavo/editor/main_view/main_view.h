// The main view's drawing: the chain strip of section tabs, the section panel with its header
// and page area, the visualiser cell under the page and the section lock.
#pragma once

#include <string_view>

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

// The strip of tabs in `c.rect` (36 points tall): opens, switches, solos and moves sections.
void chain_strip(const PageCall& c);

// The selected section's panel in `c.rect`: header, page and visualiser.
void section_panel(const PageCall& c);

// The current kind's page in the page area `c.rect`, dimmed while the section is off and
// inert while a frozen copy is shown. Returns the bottom edge of what the page used.
float section_content_dispatch(const PageCall& c, bool on, bool frozen);

// The visualiser's area `c.rect`.
void section_visualiser_cell(const PageCall& c);

// The padlock of the section named `section` in `rect` (toggles its entry in "locks").
void section_lock_button(EditorState& st, const StoredRect& rect, std::string_view section);

// The stand-ins the frame's table holds until their pages are built: an empty visualiser and
// a section page naming the section.
void section_page_stub(const PageCall& c);

}  // namespace kavo::editor
