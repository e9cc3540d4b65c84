#pragma once
// Reads back the text a frame painted, from its draw data: every glyph quad is recognised by
// its texture coordinates in the font atlas. Tests use it to see what a page shows without
// pixels or a window.
#include <imgui.h>

#include <string>
#include <vector>

namespace ctui {

struct PaintedText {
  std::string text;   // UTF-8; gaps wider than half a space become one space
  ImVec2 min;         // top-left of the run's first glyph quad, logical points
  ImVec2 max;         // bottom-right of the run's last glyph quad
  float size = 0.0f;  // the font size the run was drawn at
};

// Runs of text in drawing order. A run ends where a new draw list starts, where the line
// changes, or where the pen moves backwards.
std::vector<PaintedText> painted_text(const ImDrawData* data, const ImFontAtlas& atlas);

// All runs joined with '\n'.
std::string painted_text_joined(const ImDrawData* data, const ImFontAtlas& atlas);

}  // namespace ctui
