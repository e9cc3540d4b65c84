// Small pieces the knob pages share: parameters found by identifier in their kind (a missing
// one is skipped, not drawn), a knob or selector by identifier, and the left-to-right row
// with its gaps.
#pragma once

#include <imgui.h>

#include <string_view>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

ctclap::FloatParam* float_param(const EditorState& st, ParamRef id);
ctclap::IntParam* int_param(const EditorState& st, ParamRef id);
ctclap::BoolParam* bool_param(const EditorState& st, ParamRef id);

// A rotary knob at the cursor; nothing for a parameter the set lacks.
void knob_for(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, std::string_view label, float size,
              Colour accent);
// A selector at the cursor; nothing for a missing or non-integer parameter.
void selector_for(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, std::string_view caption, float width);
// A rate cell for (rate, sync, division); nothing unless all three exist.
void rate_cell_for(ctclap::ParamSetter& setter, EditorState& st, ParamRef rate, ParamRef sync, ParamRef division,
                   std::string_view caption, float size, Colour accent);

// Items placed left to right; `gap` widens the space before the next one.
class Row {
 public:
  void item();
  void gap(float points) { pending_ += points; }

 private:
  bool started_ = false;
  float pending_ = 0.0f;
};

// A vertical gap of `points` at the cursor.
void vertical_gap(float points);

ImVec2 to_vec(float x, float y);
bool pointer_in(const StoredRect& r);

}  // namespace kavo::editor
