// Which full-window page owns the middle of the window, and the rules that keep apart pages
// that cannot share it. Every place that opens or closes one of these pages does it through
// the functions here, so a new page meets the same rules as the old ones.
#pragma once

#include <cstdint>

namespace kavo::editor {

struct EditorState;

// What the middle area shows, in dispatch order: the first set flag wins.
enum class Page : std::uint8_t {
  custom_colors,
  settings,
  presets,
  assist,
  history,
  mixer,
  macros,
  graph_request,
  modulation,
  perform,
  match,
  main_view,
};

// A set of full-window pages, one bit each.
using PageSet = std::uint16_t;

constexpr PageSet page_bit(Page page) { return static_cast<PageSet>(1u << static_cast<unsigned>(page)); }

template <class... P>
constexpr PageSet pages_of(P... page) {
  return static_cast<PageSet>((PageSet{0} | ... | page_bit(page)));
}

// Every page with an open flag (the main view has none).
inline constexpr PageSet kEveryPage = static_cast<PageSet>(page_bit(Page::main_view) - 1u);
// The pages that cover the whole window: while one is open, KAVO ASSIST, MODULATION (with the
// graph request), PERFORM and MATCH close.
inline constexpr PageSet kCoveringPages =
    pages_of(Page::custom_colors, Page::settings, Page::presets, Page::history, Page::mixer, Page::macros);
// The pages MODULATION and the graph request give way to.
inline constexpr PageSet kModulationYieldsTo = kCoveringPages | pages_of(Page::assist, Page::perform, Page::match);
// The pages KAVO ASSIST gives way to.
inline constexpr PageSet kAssistYieldsTo = kCoveringPages | pages_of(Page::perform, Page::match);
// Opening KAVO ASSIST from the pitch strip closes the pages it would otherwise hide behind.
inline constexpr PageSet kAssistClosesOnOpen =
    pages_of(Page::presets, Page::history, Page::mixer, Page::macros, Page::perform, Page::match);
// The tour starts on a clean window, but a listening MATCH keeps listening.
inline constexpr PageSet kTourCloses = kEveryPage & static_cast<PageSet>(~page_bit(Page::match));
// The graph editor opens MODULATION over every other page.
inline constexpr PageSet kGraphEditorCloses = kEveryPage;
// The macro strip's EDIT opens or closes MACROS and closes these either way.
inline constexpr PageSet kMacrosEditCloses = pages_of(Page::presets, Page::settings, Page::history, Page::mixer);
// The macro strip's MOD opens MODULATION over every other page.
inline constexpr PageSet kModulationOpenCloses = kEveryPage & static_cast<PageSet>(~page_bit(Page::modulation));

// ---- the flags ---------------------------------------------------------------------------

bool page_open(const EditorState& st, Page page);
// The open pages among `set`.
PageSet open_pages(const EditorState& st, PageSet set = kEveryPage);
// Sets one flag as it is, without the rules below: for putting back a recorded set of flags.
void set_page_open(EditorState& st, Page page, bool open);

// Closes every page of `closing`, then opens `page`.
void open_page(EditorState& st, Page page, PageSet closing = 0);
void close_page(EditorState& st, Page page);
void close_pages(EditorState& st, PageSet closing);
// Flips `page` and closes every page of `closing` either way; true when `page` is now open.
bool toggle_page(EditorState& st, Page page, PageSet closing = 0);

// ---- the rules, in the order the frame applies them ---------------------------------------
// Flags no rule names stay set together; the dispatch order then decides.

// KAVO ASSIST closes under a covering page, PERFORM or MATCH.
void assist_yields(EditorState& st);
// MODULATION and the graph request close under a covering page, KAVO ASSIST, PERFORM or MATCH.
void modulation_yields(EditorState& st);
// A covering page closes PERFORM and MATCH; closing a listening MATCH switches the tap off.
void covering_page_closes_perform_and_match(EditorState& st);

// All three rules, once per frame before the page is chosen.
void resolve_page_flags(EditorState& st);
// The first open page in dispatch order, or the main view.
Page choose_page(const EditorState& st);

}  // namespace kavo::editor
