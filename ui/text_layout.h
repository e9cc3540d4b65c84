#pragma once
// Where each text of a frame landed, for layout checks of a real window: the rectangle its
// glyphs cover, the clip rectangle it was drawn under and, when the code that drew it fitted it
// to a box, that box. Off unless a test asks for it (CTUI_CAPTURE_LAYOUT); the editor's text
// painters then note each text they draw, so that texts side by side stay apart in the dump.
#include <imgui.h>

#include <string>
#include <vector>

namespace ctui {

// Turned on by the window before the first frame of a layout capture; notes are dropped
// otherwise, so drawing pays one test per text.
void set_layout_capture(bool on);
bool layout_capture_on();
// Forgets the notes of the previous frame.
void clear_text_notes();

enum class TextRole : unsigned char { plain, halo };

// One text just added to `list` by its painter: the vertices it took, from `vtx_begin` to the
// list's end, and the rectangle it was laid out in (the toolkit leaves out the glyphs that fall
// wholly outside the clip rectangle: this tells where the text would have reached).
// `box_min`/`box_max` are the box the text was fitted to (or none when `boxed` is false); a halo
// is a soft copy of a text under the text itself.
struct NotedText {
  ImVec2 min, max;
  bool boxed = false;
  ImVec2 box_min, box_max;
  TextRole role = TextRole::plain;
};
void note_text(const ImDrawList* list, int vtx_begin, const NotedText& what);

struct LaidText {
  std::string text;
  int list = 0;        // index of the draw list in the frame's draw data
  ImVec2 min, max;     // the glyph quads, logical points
  ImVec4 clip;         // the clip rectangle it was drawn under
  bool noted = false;  // drawn by a painter that noted it: `want_*` is its laid-out rectangle
  ImVec2 want_min, want_max;
  bool boxed = false;  // fitted to a box
  ImVec2 box_min, box_max;
  bool halo = false;
  float size = 0.0f;
};

// Runs of text as `painted_text` reads them, also split where one noted text ends.
std::vector<LaidText> laid_text(const ImDrawData* data, const ImFontAtlas& atlas);

// One line per run: "LIST<tab>X0,Y0,X1,Y1<tab>CX0,CY0,CX1,CY1<tab>WX0,WY0,WX1,WY1 or -<tab>
// BX0,BY0,BX1,BY1 or -<tab>plain|halo<tab>SIZE<tab>TEXT": glyphs, clip, laid-out rectangle, box.
std::string layout_dump(const ImDrawData* data, const ImFontAtlas& atlas);

}  // namespace ctui
