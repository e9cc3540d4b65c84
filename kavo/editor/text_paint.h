// Every free-standing text of the editor: placed at a point by an anchor, optionally shrunk to
// fit a width, with the editor's text size applied through text fitting; and the small pieces
// drawn from the palette (glowing titles, chip labels, panel frames).
//
// Sizes given here are design sizes at text scale 1.0: the painters grow them by the text
// scale before fitting, and fitting never takes them below the design size.
#pragma once

#include <fmt/format.h>
#include <imgui.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kavo/editor/rect.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

// A colour as the toolkit takes it: its own bytes, straight alpha; with an alpha, the bytes
// with their alpha replaced.
ImU32 imgui_colour(Colour c);
ImU32 imgui_colour(Colour c, std::uint8_t alpha);
// A palette slot of the current theme, optionally at an alpha.
Colour slot_colour(Slot s);
ImU32 toolkit_colour(Slot s, std::optional<std::uint8_t> alpha = std::nullopt);

// Where text is painted: a draw list and whether it is of the background order (a window's
// own list) or an overlay (a popup's or the foreground list).
struct Painter {
  ImDrawList* list = nullptr;
  bool background = true;
};
// The current window's list; popups and tooltips are not of the background order.
Painter window_painter();
Painter foreground_painter();

// One line laid out with the editor's fonts, as the painters measure it.
const TextMeasure& toolkit_measure();

// The smallest size shrinking goes to.
inline constexpr float kShrinkFloor = 6.5f;

// The font fitting chooses for a design font (grown by the text scale) at this point.
FontId fit_font(const Painter& p, std::string_view text, FontId design, ImVec2 pos, Anchor anchor);

StoredRect paint_text(const Painter& p, Anchor anchor, std::string text, FontId font, Colour colour, ImVec2 pos);
StoredRect paint_text_str(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour,
                          ImVec2 pos);

StoredRect paint_text_shrunk(const Painter& p, Anchor anchor, std::string text, FontId font, Colour colour, ImVec2 pos,
                             float max_width);
StoredRect paint_text_shrunk_str(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour,
                                 ImVec2 pos, float max_width);

// Formatted forms: the format is checked when the code compiles and the text is built in a
// local buffer, so a frame neither throws on a format nor allocates for a short text.
template <class... Args>
StoredRect paint_text_fmt(const Painter& p, Anchor anchor, FontId font, Colour colour, ImVec2 pos,
                          fmt::format_string<Args...> f, Args&&... args) {
  fmt::memory_buffer buf;
  fmt::format_to(std::back_inserter(buf), f, std::forward<Args>(args)...);
  return paint_text_str(p, anchor, std::string_view(buf.data(), buf.size()), font, colour, pos);
}
template <class... Args>
StoredRect paint_text_shrunk_fmt(const Painter& p, Anchor anchor, FontId font, Colour colour, ImVec2 pos,
                                 float max_width, fmt::format_string<Args...> f, Args&&... args) {
  fmt::memory_buffer buf;
  fmt::format_to(std::back_inserter(buf), f, std::forward<Args>(args)...);
  return paint_text_shrunk_str(p, anchor, std::string_view(buf.data(), buf.size()), font, colour, pos, max_width);
}

// The text over four copies of it shifted 1.5 points right, left, down and up at alpha 40.
StoredRect paint_text_glow(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour,
                           ImVec2 pos);
// The same at exactly `font` (already grown by the text scale), without fitting: a text that
// slides under its neighbours, such as a marquee, keeps its size while it moves.
StoredRect paint_text_glow_unfitted(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour,
                                    ImVec2 pos);
// A glowing text shrunk to the width (not below 6.5 points; a width of 4 or less never shrinks).
StoredRect chip_label(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour, ImVec2 pos,
                      float max_width);
// A toolkit label at 11 points, in "Accent 1" unless another slot is named.
void small_label(std::string_view text, Slot colour = Slot::accent1);
// A panel background: shadow 3 points lower (black at alpha 90), fill, edge, top highlight.
void panel_frame(const Painter& p, const StoredRect& r, Colour fill, std::uint8_t radius);

}  // namespace kavo::editor
