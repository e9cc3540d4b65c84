#pragma once
// Embedded editor fonts: DejaVu Sans and DejaVu Sans Mono, compiled into the library and baked into
// each editor's own font atlas at a few sizes. Text at any other size is drawn by scaling the
// nearest larger baked size (ImDrawList::AddText with an explicit size), so pages can ask for
// 10.5 or 12.5 points and still get crisp glyphs.
#include <imgui.h>

#include <span>
#include <string_view>

namespace ctui {

enum class FontFamily { sans, mono };

// Sizes (in points) every family is baked at.
std::span<const float> baked_font_sizes();

// The default text size of widgets that do not choose one.
inline constexpr float kDefaultFontSize = 13.0f;

// Unicode ranges baked into both families (zero-terminated pairs, as ImGui wants them): Latin-1
// and Latin Extended-A, Greek letters, the dashes and quotes, arrows, a few mathematical signs,
// transport symbols, geometric shapes, stars, music signs and check marks.
const ImWchar* glyph_ranges();

// Adds both families at every baked size to `atlas`, glyphs rasterised at `pixel_scale` times the
// point size (HiDPI). The embedded data stays owned by the library. The first font added is the
// default sans at kDefaultFontSize. The atlas is set to build through our builder, which keeps
// every glyph's quad over a pixel tall when a face draws text smaller than its baked size.
void add_fonts(ImFontAtlas& atlas, float pixel_scale = 1.0f);

// The baked font of `family` best suited to draw text of `size` points in the current ImGui
// context: the smallest baked size not below `size`, else the largest. Never null once the
// context's atlas holds our fonts; falls back to the atlas's first font otherwise.
ImFont* font_for(FontFamily family, float size);

// Draws UTF-8 `text` at `pos` with `family` at `size` points into `list` (a convenience around
// font_for + AddText).
void draw_text(ImDrawList& list, FontFamily family, float size, ImVec2 pos, ImU32 colour, std::string_view text);

}  // namespace ctui
