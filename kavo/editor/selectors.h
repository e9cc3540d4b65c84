// The choice controls of the widget kit: the ◀ value ▶ selector of an integer parameter with its
// list picker, the Type selector that wakes a silent blend, the band solo buttons, the drop-down
// button of pages that open their own lists, and the Hz / SYNC rate cell. They draw into the
// current window of the toolkit at its cursor (selector, rate cell) or at a given rectangle.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/picker_layout.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

// What a selector or picker changed this frame.
struct SelectorResult {
  bool changed = false;
  std::int32_t value = 0;
};

// A caller's own text for a choice; empty: the parameter's value text.
using ChoiceText = std::function<std::string(std::int32_t)>;

// A caption, then ◀, the value box and ▶. The arrows step with wrap-around and the box opens
// the picker; every change is one undo step and one host gesture.
SelectorResult selector(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& p, std::string_view caption,
                        float box_width, const ChoiceText& text = {});

// The picker of a value box while it is open: places itself by the box, lists every value and
// closes on a pick, Escape or a press outside both itself and the box.
SelectorResult picker_popup(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& p, const StoredRect& box,
                            ImGuiID popup_id, bool box_clicked, const ChoiceText& text = {});

// A selector of a Type whose blend (`amount`, a percentage) may be silent: a pick other than
// `silent` brings a blend below 1 % up to 50 % and says so in the assistant's chat.
SelectorResult selector_wakes_amount(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& p,
                                     std::int32_t silent, ctclap::Param& amount, std::string_view caption,
                                     float box_width);

// SOLO LOW, SOLO MID and SOLO HIGH side by side in `r`; `band` is 0 for none, 1..3 for a band.
void band_selector(EditorState& st, std::uint8_t& band, const StoredRect& r, std::string_view section);

// A wide button reading "LABEL: value" with an arrow, lit while `open`; it opens nothing itself.
ButtonResponse dropdown_button(const StoredRect& r, std::string_view caption, bool open);

// A rate knob over a Hz / SYNC switch: the switch picks whether the knob shows the free rate
// or the note division.
void sync_knob_cell(ctclap::ParamSetter& setter, EditorState& st, ctclap::FloatParam& rate, ctclap::BoolParam& sync,
                    ctclap::IntParam& division, float width, std::string_view caption, Colour accent);

}  // namespace kavo::editor
