#pragma once
// The texts noted in this frame, per draw list, in the order they were drawn (inside ct_ui).
#include <imgui.h>

#include <vector>

#include "ui/text_layout.h"

namespace ctui {

struct TextNote {
  int vtx_begin = 0;
  int vtx_end = 0;
  NotedText what;
};

// Empty for a list nothing was noted on.
const std::vector<TextNote>& text_notes_of(const ImDrawList* list);

}  // namespace ctui
