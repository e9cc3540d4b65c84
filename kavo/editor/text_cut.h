// A text that must stay inside a width whatever the text size: shrunk as `paint_text_shrunk`
// does, and when even the smallest size runs over, cut with "…" so that nothing is drawn past
// the width or clipped mid-letter.
#pragma once

#include <imgui.h>

#include <string>
#include <string_view>

#include "kavo/editor/rect.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

// The text as it fits `max_width` at `font`: whole, or its first characters followed by "…"
// (only "…" when not even one character fits).
std::string cut_to_width(const TextMeasure& m, std::string_view text, FontId font, float max_width);

StoredRect paint_text_cut(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour,
                          ImVec2 pos, float max_width);

// The hint of an empty text field, painted over the field just drawn (the toolkit's own hint
// would be clipped by the field mid-letter): left-aligned `pad` points in, vertically centred,
// in "Text (dim)", fitted to the field's inner width.
void field_hint(const StoredRect& field, std::string_view hint, FontId font, float pad);

}  // namespace kavo::editor
