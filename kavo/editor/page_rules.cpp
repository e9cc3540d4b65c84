/*
 * Looks up, opens and closes full-window pages through one table of member pointers into
 * EditorState, indexed by the Page value. The table's order must therefore match the enum's, and
 * main_view, whose value equals the table's size, has no flag. Requests change flags at any time.
 * Once per frame resolve_page_flags removes the forbidden combinations, and choose_page then picks
 * the first flag still set.
 */
#include "kavo/editor/page_rules.h"

#include <array>
#include <cstddef>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_rules.h"

namespace kavo::editor {
namespace {

// Each page's open flag, in dispatch order.
constexpr std::array<bool EditorState::*, static_cast<std::size_t>(Page::main_view)> kFlags = {
    &EditorState::custom_colors_open, &EditorState::settings_open,     &EditorState::presets_open,
    &EditorState::assist_open,        &EditorState::history_open,      &EditorState::mixer_open,
    &EditorState::macros_open,        &EditorState::graph_editor_open, &EditorState::modulation_open,
    &EditorState::perform_open,       &EditorState::match_open,
};

// Null for main_view, so setting that page open or closed does nothing.
bool* flag(EditorState& st, Page page) {
  const auto i = static_cast<std::size_t>(page);
  return i < kFlags.size() ? &(st.*kFlags[i]) : nullptr;
}

}  // namespace

bool page_open(const EditorState& st, Page page) {
  const auto i = static_cast<std::size_t>(page);
  return i < kFlags.size() && st.*kFlags[i];
}

PageSet open_pages(const EditorState& st, PageSet set) {
  PageSet open = 0;
  for (std::size_t i = 0; i < kFlags.size(); ++i) {
    const Page page = static_cast<Page>(i);
    if ((set & page_bit(page)) != 0 && st.*kFlags[i]) open |= page_bit(page);
  }
  return open;
}

void set_page_open(EditorState& st, Page page, bool open) {
  if (bool* f = flag(st, page)) *f = open;
}

// Closing comes first because `closing` may contain `page` itself, as kGraphEditorCloses does; the
// other order would leave it shut.
void open_page(EditorState& st, Page page, PageSet closing) {
  close_pages(st, closing);
  set_page_open(st, page, true);
}

void close_page(EditorState& st, Page page) { set_page_open(st, page, false); }

void close_pages(EditorState& st, PageSet closing) {
  for (std::size_t i = 0; i < kFlags.size(); ++i) {
    if ((closing & page_bit(static_cast<Page>(i))) != 0) st.*kFlags[i] = false;
  }
}

// The new state is worked out before anything closes. If `closing` held `page`, reading its flag
// afterwards would show it closed and every toggle would open it.
bool toggle_page(EditorState& st, Page page, PageSet closing) {
  const bool open = !page_open(st, page);
  close_pages(st, closing);
  set_page_open(st, page, open);
  return open;
}

void assist_yields(EditorState& st) {
  if (open_pages(st, kAssistYieldsTo) != 0) close_page(st, Page::assist);
}

void modulation_yields(EditorState& st) {
  if (open_pages(st, pages_of(Page::modulation, Page::graph_request)) != 0 &&
      open_pages(st, kModulationYieldsTo) != 0) {
    close_pages(st, pages_of(Page::modulation, Page::graph_request));
  }
}

// The MATCH flag is read before it is cleared, because afterwards there is no telling whether
// MATCH was open.
void covering_page_closes_perform_and_match(EditorState& st) {
  if (open_pages(st, kCoveringPages) == 0) return;
  const bool match_was_open = st.match_open;
  close_pages(st, pages_of(Page::perform, Page::match));
  if (match_was_open && st.tap_mirror != 0) switch_tap_off(st);
}

// With MIXER, KAVO ASSIST, MODULATION and PERFORM all set, the three steps close ASSIST, then
// MODULATION, then PERFORM, and MIXER is left.
void resolve_page_flags(EditorState& st) {
  assist_yields(st);
  modulation_yields(st);
  covering_page_closes_perform_and_match(st);
}

// Changes no flag: with SETTINGS and MIXER both set, SETTINGS shows, and MIXER appears once
// SETTINGS closes.
Page choose_page(const EditorState& st) {
  for (std::size_t i = 0; i < kFlags.size(); ++i) {
    if (st.*kFlags[i]) return static_cast<Page>(i);
  }
  return Page::main_view;
}

}  // namespace kavo::editor
