/*
 * Binds each call the editor frame makes into other parts of the editor to the function that
 * serves it, in one constant table of plain function pointers. frame_entries() hands this table
 * out when the editor state carries none of its own. Functions whose signature or arguments do not
 * match their entry go through small adapters here. Pages and duties share one signature and get a
 * PageCall, which holds references to the caller's frame, setter and state, so it must not be kept
 * after the call returns.
 */
#include "kavo/editor/frame_entries.h"

#include <array>
#include <string_view>

#include "kavo/editor/ab/ab_strip.h"
#include "kavo/editor/assist/assist_page.h"
#include "kavo/editor/assist/coach.h"
#include "kavo/editor/chains/chain_widgets.h"
#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/control_menu/control_widgets.h"
#include "kavo/editor/custom_colors_page.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/history/history_page.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/macros/macros_page.h"
#include "kavo/editor/macros/macros_rules.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/pages/perform/perform_page.h"
#include "kavo/editor/pages/rack/rack_page.h"
#include "kavo/editor/pages/arp/arp_page.h"
#include "kavo/editor/pages/cleanup/cleanup_page.h"
#include "kavo/editor/pages/imager/imager_page.h"
#include "kavo/editor/pages/mic/mic_modeler_page.h"
#include "kavo/editor/pages/tone_fx/tone_fx_page.h"
#include "kavo/editor/pages/tune/tune_page.h"
#include "kavo/editor/pages/eq/eq_page.h"
#include "kavo/editor/pages/harmony/harmony_page.h"
#include "kavo/editor/pages/match/match_page.h"
#include "kavo/editor/pages/midi_map/midi_map_page.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_page.h"
#include "kavo/editor/main_view/main_view.h"
#include "kavo/editor/mod_panel/mod_panel.h"
#include "kavo/editor/mixer/mixer_page.h"
#include "kavo/editor/mixer/strip_widgets.h"
#include "kavo/editor/pages/dynamics/dynamics_page.h"
#include "kavo/editor/pages/space/doubler_page.h"
#include "kavo/editor/pages/space/space_pages.h"
#include "kavo/editor/panels/panels.h"
#include "kavo/editor/pitch_strip/pitch_strip.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/presets_page/presets_page.h"
#include "kavo/editor/quick/quick_page.h"
#include "kavo/editor/visualiser/view_page.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/section_presets/picker_draw.h"
#include "kavo/editor/settings_popup.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/tour/tour_draw.h"
#include "kavo/editor/undo_history.h"
#include "kavo/update/update_check.h"

namespace kavo::editor {

// Fills the caller's rectangle with a panel first and paints the name over it, so the order of the
// two calls matters.
void page_stub(const PageCall& c, std::string_view name) {
  const StoredRect& r = c.rect;
  // Written as a negated "greater than" so that a NaN size returns here too, along with zero and
  // negative ones.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  const Painter p = window_painter();
  panel_frame(p, r, slot_colour(Slot::panels), 10);
  // The 16 points taken off the width leave 8 free on each side of the centred name: a 200 point
  // panel gives the text 184.
  paint_text_shrunk_str(p, kCentreCentre, name, FontId{15.0f}, slot_colour(Slot::text_dim),
                        ImVec2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f), r.width() - 16.0f);
}

namespace {

// Its address is the marker is_unbuilt_page() looks for, so the function must stay distinct even
// though its body is empty.
void nothing(const PageCall&) {}

// The table entry takes no arguments, so the product is bound here.
void dismiss_notice() { update::dismiss_update(update::kProduct); }
// Length counts the stored snapshots, while the cursor may be empty. Given to undo_target(), no
// cursor with 5 snapshots leads to index 4, and cursor 2 leads to index 1.
UndoPosition history_position(const EditorState& st) { return {st.history.position, st.history.snapshots.size()}; }

// Designators must follow the declaration order in FrameEntries, and an entry left out becomes a
// null pointer, not the empty page. The section_pages list has no designators: its position is the
// section kind's code, so EQ sits at 1 and REVERB at 10. All its elements have the same type, so a
// swapped pair still compiles and opens the wrong page. The coach entry is a lambda without
// captures, which converts to a function pointer and passes on the state alone.
constexpr FrameEntries kDefaults{
    .custom_colors_page = &custom_colors_page,
    .settings_popup = &settings_page,
    .presets_page = &presets_page,
    .assistant_page = &assistant_page,
    .history_page = &history_page,
    .mixer_page = &mixer_page,
    .macros_panel = &macros_panel,
    .reopen_graph_editor = &reopen_graph_editor_page,
    .modulation_panel = &modulation_panel,
    .perform_page = &perform_page,
    .match_page = &match_page,
    .input_panel = &input_panel,
    .output_panel = &output_panel,
    .pitch_strip = &pitch_strip,
    .scenes_page = &scenes_page,
    .view_mode_switch = &view_mode_switch,
    .chain_strip = &chain_strip,
    .quick_view_page = &quick_view_page,
    .section_area = &section_panel,
    .section_pages =
        {
            &cleanup_activity_view,   // CLEANUP
            &eq_node_editor,          // EQ
            &compressors_page,        // DYNAMICS
            &tune_page,               // TUNE
            &harmony_placement_page,  // HARMONY
            &tone_page,               // TONE
            &fx_page,                 // FX
            &rack::rack_page,         // RACK
            &doubler_page,            // DOUBLER
            &delay_taps_page,         // DELAY
            &more_reverbs_panel,      // REVERB
            &imager_page,             // IMAGER
            &arp_notes_page,          // KAVO ARP
            &pitch_edit_page,         // PITCH EDIT
        },
    .pan_width_drag = &pan_width_drag,
    .section_preset_picker = &section_preset_picker,
    .view_page = &view_page,
    .chain_order_bar = &chain_order_bar,
    .safe_button = &safe_button,
    .tracking_banner = &tracking_button,
    .ab_compare_panel = &ab_compare_panel,
    .coach_listen_step = [](const PageCall& c) { coach_listen_step(c.st); },
    .midi_learn_cancel_bar = &macro_link_bar,
    .sync_midi_map = &sync_midi_map_page,
    .midi_map_page = &midi_map_overlay,
    .knob_context_menu = &knob_context_menu,
    .button_learn_popup = &button_learn_popup,
    .commit_hook_scene = &hook_scene_duty,
    .auto_key_tick = &auto_key_tick,
    .preset_compare_bar = &preset_compare_bar,
    .tour_page = &tour_page,
    .mic_modeler_window = &mic_modeler_window,
    .keep_chain_dialog = &keep_chain_dialog,
    .settings_popup_body = &settings_popup_body,
    .chain_question_setting = &chain_question_setting,
    .tour_at_start_toggle = &tour_at_start_toggle,
    .open_graph_editor = &open_graph_editor,
    .flush_recorded_param_writes = &flush_recorded_param_writes,
    .load_tour_at_start = &load_tour_at_start,
    .dismiss_update = &dismiss_notice,
    .open_url = &update::open_url,
    .step_preset = &step_preset,
    .chain_question_apply = &chain_question_apply,
    .record_history_step = &record_history_step,
    .undo_redo = &undo_redo,
    .undo_position = &history_position,
    .joined_section_names = &joined_section_names,
    .chain_order_text = &chain_order_text,
    .midi_learn_hook = &midi_learn_hook,
    .note_box_learn = &note_box_learn,
    .macro_link_hook = &macro_link_hook,
    .mod_dial = &mod_dial,
    .open_button_menu = &offer_button_learn,
    .mod_badges = &mod_badges,
};

}  // namespace

// The table has static storage, so the reference stays valid for the whole run. It is const: to
// change one entry, copy the table and edit the copy.
const FrameEntries& default_frame_entries() { return kDefaults; }

// Compares addresses only. A null entry, or another function that does nothing, does not count as
// unbuilt.
bool is_unbuilt_page(PageEntry e) { return e == &nothing; }

}  // namespace kavo::editor
