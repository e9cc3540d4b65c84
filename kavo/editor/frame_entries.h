// The entry points the editor frame calls in other parts of the editor: every page, panel and
// per-frame duty, and the few services of the undo history, presets, section names and the
// tour the top bar and the status line need. Each starts as a stub (a page shows its name on
// a plain panel, a duty does nothing); the part that builds the real one replaces its entry
// here, never the frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/knob_logic.h"
#include "kavo/editor/rect.h"
#include "ui/frame.h"

namespace kavo::editor {

// What every page, panel and duty is called with: the frame, the setter, the state and the
// rectangle it owns (the whole panel for duties and overlays).
struct PageCall {
  ctui::Frame& frame;
  ctclap::ParamSetter& setter;
  EditorState& st;
  StoredRect rect;
};

using PageEntry = void (*)(const PageCall&);

// The undo history as the top bar sees it.
struct UndoPosition {
  std::optional<std::size_t> cursor;
  std::size_t length = 0;
};

struct FrameEntries {
  // Full-window pages, in dispatch order.
  PageEntry custom_colors_page;
  PageEntry settings_popup;
  PageEntry presets_page;
  PageEntry assistant_page;
  PageEntry history_page;
  PageEntry mixer_page;
  PageEntry macros_panel;
  PageEntry reopen_graph_editor;
  PageEntry modulation_panel;
  PageEntry perform_page;
  PageEntry match_page;
  // The main view and the panels around it.
  PageEntry input_panel;
  PageEntry output_panel;
  PageEntry pitch_strip;
  PageEntry scenes_page;
  PageEntry view_mode_switch;
  PageEntry chain_strip;  // sets `strip_pick` when the user picks a section
  PageEntry quick_view_page;
  PageEntry section_area;
  // Each section kind's page by its code (CLEANUP 0 .. PITCH EDIT 13), drawn by the section
  // panel inside its page area.
  std::array<PageEntry, 14> section_pages;
  // Pieces of the section panel and the chain strip: a PAN or WIDTH drag (flags, and the
  // section's solo bit as its number), the section preset picker for a section name, the
  // visualiser page under the section page, and the strip's chain-order bar and SAFE button.
  void (*pan_width_drag)(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& p, const StoredRect& r,
                         Colour colour, std::uint32_t flags, std::uint8_t section);
  void (*section_preset_picker)(const PageCall& c, std::string_view section);
  PageEntry view_page;
  PageEntry chain_order_bar;
  PageEntry safe_button;
  // Pieces of the top bar.
  PageEntry tracking_banner;
  PageEntry ab_compare_panel;
  // After the page, in the frame's order.
  PageEntry coach_listen_step;
  PageEntry midi_learn_cancel_bar;
  PageEntry sync_midi_map;
  PageEntry midi_map_page;
  PageEntry knob_context_menu;
  PageEntry button_learn_popup;
  PageEntry commit_hook_scene;
  PageEntry auto_key_tick;
  PageEntry preset_compare_bar;
  // Overlays.
  PageEntry tour_page;
  PageEntry mic_modeler_window;
  PageEntry keep_chain_dialog;
  // Pieces of the SETTINGS popup: the settings body, the keep-your-chain question and the
  // tour-at-start switch, each in the rectangle the popup gives it.
  PageEntry settings_popup_body;
  PageEntry chain_question_setting;
  PageEntry tour_at_start_toggle;

  // Services.
  void (*open_graph_editor)(EditorState& st, const GraphTarget& target);
  void (*flush_recorded_param_writes)(EditorState& st);
  bool (*load_tour_at_start)();
  void (*dismiss_update)();
  // Opens an address with the desktop's handler.
  void (*open_url)(const std::string& address);
  void (*step_preset)(ctclap::ParamSetter& setter, EditorState& st, int step);
  // After a preset load: asks KEEP YOUR CHAIN? or applies the saved answer.
  void (*chain_question_apply)(EditorState& st, ctclap::ParamSetter& setter, std::string_view preset_name);
  void (*record_history_step)(EditorState& st);
  void (*undo_redo)(EditorState& st, ctclap::ParamSetter& setter, std::size_t target);
  UndoPosition (*undo_position)(const EditorState& st);
  std::string (*joined_section_names)(std::uint64_t mask);
  std::string (*chain_order_text)(const EditorState& st);

  // What a control offers besides its own behaviour: MIDI learn of a parameter control (its
  // rectangle, the area a learn outlines, and its response: a secondary click arms or cancels
  // the learn or opens the control menu; knobs hand their response over as a button's), a note
  // box listed for MIDI MAP, a macro being linked, the right-click menu of a one-shot button
  // (its action code and label), the modulation badges beside a parameter's control and the
  // modulation ring of a rotary knob around its body.
  void (*midi_learn_hook)(EditorState& st, ctclap::Param& p, const ButtonResponse& r, const StoredRect& rect);
  void (*note_box_learn)(EditorState& st, ctclap::Param& p, const StoredRect& rect);
  void (*macro_link_hook)(EditorState& st, ctclap::Param& p);
  void (*mod_dial)(EditorState& st, ctclap::Param& p, const StoredRect& knob, bool hovered, float cx, float cy,
                   float radius, float scale);
  void (*open_button_menu)(EditorState& st, const ButtonResponse& r, std::uint32_t action_code, std::string_view label);
  void (*mod_badges)(EditorState& st, ctclap::Param& p, const StoredRect& rect);
};

// The built-in table.
const FrameEntries& default_frame_entries();
// The table this state's frame calls.
inline const FrameEntries& frame_entries(const EditorState& st) {
  return st.frame_entries != nullptr ? *st.frame_entries : default_frame_entries();
}

// The stub a page shows until it is built: a plain panel with its name centred.
void page_stub(const PageCall& c, std::string_view name);

// A page entry the built-in table leaves empty (the section panel shows a stub instead).
bool is_unbuilt_page(PageEntry e);

}  // namespace kavo::editor
