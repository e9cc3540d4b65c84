#pragma once
// CT VELD's editor: one page with the logo and the correction switch, the export reminder, the
// headphone column (search and list), the response graph, the Amount, Tilt and Output boxes and
// the help texts. It reads the parameters and the two values the audio side publishes, and
// changes parameters only through the framework's setter, one begin/set/end gesture per action.
// What it computes lives in page_logic.h; this file draws and routes input.

#include <clap/host.h>

#include <memory>
#include <string>
#include <string_view>

#include "clap/gui_seam.h"
#include "clap/param.h"
#include "clap/param_setter.h"
#include "ui/editor.h"
#include "ui/frame.h"
#include "veld/dsp/correction_processor.h"
#include "veld/editor/page_logic.h"
#include "veld/plugin/correction_params.h"

struct ImDrawList;

namespace veld {

// The parameters the page shows and changes. Usually those of the plug-in's CorrectionParams;
// tests hand in their own.
struct CorrectionControls {
  ctclap::BoolParam* on = nullptr;
  ctclap::IntParam* headphones = nullptr;
  ctclap::FloatParam* amount = nullptr;
  ctclap::FloatParam* tilt = nullptr;
  ctclap::FloatParam* out = nullptr;
};

inline CorrectionControls controls_of(CorrectionParams& p) {
  return {&p.on, &p.headphones, &p.amount, &p.tilt, &p.out};
}

// Lives as long as the plug-in instance, so the search text and the graph survive closing and
// reopening the window.
struct CorrectionEditorState {
  std::string search_text;
  GraphCache graph_cache;
  std::shared_ptr<CorrectionParams> params;  // keeps `controls` alive; may be empty in tests
  CorrectionControls controls;
  // Preamp and transport state written by the audio side; empty reads as 0 dB and stopped.
  std::shared_ptr<const CorrectionPublished> cells;
};

std::shared_ptr<CorrectionEditorState> new_correction_editor_state(std::shared_ptr<CorrectionParams> params,
                                                                   std::shared_ptr<const CorrectionPublished> cells);

// The editor host's callbacks for the page: window size from the persisted editor state.
ctui::EditorCallbacks correction_editor_callbacks(std::shared_ptr<CorrectionEditorState> state,
                                                  ctclap::ParamSetter& setter);

// The plug-in's editor in a window; null when no display can be opened.
std::unique_ptr<ctclap::Editor> correction_editor(const clap_host_t* host, std::shared_ptr<CorrectionEditorState> state,
                                                  ctclap::ParamSetter& setter);

// One frame: a full-window panel in the background colour with the page in it.
void correction_editor_frame(ctui::Frame& frame, ctclap::ParamSetter& setter, CorrectionEditorState& state);

// The page itself, for a panel of width × height points at the window's origin.
void correction_page(float width, float height, ctclap::ParamSetter& setter, CorrectionEditorState& state);

struct PointerResponse {
  bool clicked = false;
  bool hovered = false;
};

// A clickable button with its text centred; filled with the accent while active.
PointerResponse panel_button(ImDrawList& dl, const Rect& r, std::string_view text, bool active, unsigned accent);

// A box that edits a float parameter by dragging (300 points sweep the range, 1500 with Shift)
// and resets it to its default on a double-click.
void value_box(ImDrawList& dl, ctclap::ParamSetter& setter, ctclap::FloatParam& p, const Rect& r,
               std::string_view label, unsigned accent);

}  // namespace veld
