// What the section panel shows and does, apart from drawing: the step line of the hover help,
// the title of a copy's page, the header's layout and which of its controls fit, the
// section's solo, its A / B compare and its oversampling button, the page area and the
// visualiser under it. No GUI toolkit here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/dsp/chain_order.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/main_view/main_view_state.h"
#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// "Step p · " and the description without its own step prefix, p being the section's
// position in `order`; without the code in the order, the description's rest alone.
std::string section_step_line(SectionKind kind, const dsp::ChainOrder& order);

// The page's title: the section's name, or while a copy's page is shown the copy's display
// name (a blank stored name gives "DELAY 3").
std::string section_title(const EditorState& st);

// The A / B record's key: the shown copy's prefix and the A / B name ("EQ", "x3_DELAY").
std::string section_ab_key(const EditorState& st, SectionKind kind);

// Where the header's pieces go in the panel (x0, y0)-(x1, y1), for a title of `title_bytes`
// bytes; a control that does not fit or the kind does not have is absent.
struct SectionHeaderLayout {
  StoredRect power;
  float title_width = 0.0f;  // 6 + 14 per byte
  StoredRect title_hover;
  StoredRect solo;
  std::optional<StoredRect> pan, width;
  std::optional<StoredRect> a, b;
  std::optional<StoredRect> os;
  std::optional<StoredRect> picker;
  StoredRect lock;
  std::optional<StoredRect> mix;
  StoredRect page;  // the page area's largest rectangle
  float visualiser_height = 0.0f;
  bool has_visualiser = true;
};
SectionHeaderLayout section_header_layout(SectionKind kind, const StoredRect& panel, std::size_t title_bytes,
                                          bool copy_shown);

// The visualiser's rectangle under a page whose content ended at `page_bottom`; none when it
// would be under 64 points or the kind has none.
std::optional<StoredRect> section_visualiser_rect(SectionKind kind, const StoredRect& panel, float page_bottom);

// The solo mask after a click on the section's SOLO (`add`: Ctrl or Command held).
std::uint64_t solo_mask_after_click(std::uint64_t mask, SectionKind kind, bool add);

// The hover line of an A / B button: version 0 A, 1 B.
std::string section_ab_help(const SectionAbState* record, std::uint8_t version);
// Whether the version is active in the record (a missing record: A).
bool section_ab_active(const SectionAbState* record, std::uint8_t version);

// A click on version 0 (A) or 1 (B) of the section's compare: the active version's values are
// kept, the clicked one's are written (B starts as a copy of A), one undo step, a chat line.
// Clicking the active version does nothing.
void section_ab_click(EditorState& st, ctclap::ParamSetter& setter, SectionKind kind, std::uint8_t version,
                      EditorClock::time_point now = EditorClock::now());

// The oversampling button: its caption for the parameter's integer value, its own colour
// (2x and 4x), the value after a click (`back`: the right button) and its hover line.
std::string_view os_mode_name(int value);
std::string os_caption(int value);
bool os_own_colour(int value);
int os_after_click(int value, bool back);
std::string os_help(bool quality_os_on);
// The parameter of the button on that page ("os_tone", "os_fx"); none elsewhere.
params::ParamRef os_param_id(SectionKind kind);
// A click: one undo step and one gesture to the next (or previous) mode.
void os_click(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, bool back);

inline constexpr std::string_view kSoloHelp =
    "Hear only this section: every other section lets the vocal pass through untouched (their settings are kept). "
    "Ctrl+click SOLO on other sections to hear several together (like a mixer's solo). Click a soloed section "
    "again to hear the full chain. Solo is never saved and ends when you close the window.";
inline constexpr std::string_view kSoloHint =
    "click = only this section \u00b7 ctrl+click = add / remove \u00b7 click again = full chain";
inline constexpr std::string_view kFrozenBanner = "FROZEN \u00b7 right-click the tab to unfreeze";

}  // namespace kavo::editor
