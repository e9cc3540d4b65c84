#include "kavo/editor/frame.h"

#include <cmath>
#include <memory>
#include <utility>

#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/frame_rules.h"
#include "kavo/editor/main_view/copy_actions.h"
#include "kavo/editor/midi_actions.h"
#include "kavo/editor/pages/perform/perform_page.h"
#include "kavo/editor/pages/perform/perform_state.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/status_line.h"
#include "kavo/editor/top_bar.h"
#include "kavo/editor/tour_anchors.h"
#include "kavo/editor/widget_context.h"

namespace kavo::editor {

namespace {

void paint_background(ImDrawList& dl, ImVec2 a, ImVec2 b) {
  const ImU32 top = toolkit_colour(Slot::background_top);
  const ImU32 bottom = toolkit_colour(Slot::background_bottom);
  dl.AddRectFilledMultiColor(a, b, top, top, bottom, bottom);
  // Faint lines that crowd towards the bottom edge.
  const ImU32 line = toolkit_colour(Slot::accent2, 10);
  for (int i = 0; i < 14; ++i) {
    const float y = b.y - 4.0f * std::pow(static_cast<float>(i), 1.6f);
    dl.AddLine(ImVec2(a.x, y), ImVec2(b.x, y), line, 1.0f);
  }
}

// While a copy's section page is drawn the state works on the copy's parameter set and
// prefix; whatever happens inside, the main set is back afterwards.
class CopyView {
 public:
  CopyView(EditorState& st, std::uint8_t n) : st_(st), main_(st.params) {
    st_.has_copy = has_section_copy(st_, st_.editing_copy->copy_kind, n);
    st_.params = main_->copy_sets()[n];
    st_.copy_slot = n;
    st_.copy_prefix = params::copy_prefix(n + 2);
  }
  ~CopyView() {
    st_.params = main_;
    st_.copy_prefix.clear();
    st_.copy_slot.reset();
    st_.has_copy = false;
  }
  CopyView(const CopyView&) = delete;
  CopyView& operator=(const CopyView&) = delete;

 private:
  EditorState& st_;
  std::shared_ptr<params::VocalParams> main_;
};

void deliver_notices(EditorState& st) {
  while (!st.notices.empty()) {
    post_notice(st, std::move(st.notices.front()));
    st.notices.pop_front();
  }
}

void section_page(const PageCall& c) {
  EditorState& st = c.st;
  set_action_scope(st, section_scope(st.section, st.editing_copy));
  set_fit_region(st.text_fit, c.rect);
  const std::size_t copy_sets = st.params ? st.params->copy_sets().size() : 0;
  if (const auto n = copy_to_draw(st, copy_sets)) {
    const CopyView view(st, *n);
    frame_entries(st).section_area(c);
  } else {
    frame_entries(st).section_area(c);
  }
}

// The chain strip at scope 0, reporting whether the user picked a section in it.
bool chain_strip(const PageCall& c) {
  set_action_scope(c.st, 0);
  c.st.strip_pick = false;
  frame_entries(c.st).chain_strip(c);
  return c.st.strip_pick;
}

void main_view(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& m = c.rect;
  const auto call = [&c](const StoredRect& r) { return PageCall{c.frame, c.setter, c.st, r}; };
  const FrameEntries& e = frame_entries(st);
  st.rects.pitch_strip = {m.min_x, m.min_y, m.max_x, m.min_y + 156.0f};
  st.rects.scene_bar = {m.min_x, m.min_y + 161.0f, m.max_x, m.min_y + 189.0f};
  st.rects.chain_strip = {m.min_x, m.min_y + 194.0f, m.max_x, m.min_y + 230.0f};
  st.rects.under_strip = {m.min_x, m.min_y + 230.0f, m.max_x, m.min_y + 240.0f};
  st.rects.section_area = {m.min_x, m.min_y + 240.0f, m.max_x, m.max_y};
  set_action_scope(st, kMainViewScope);
  e.pitch_strip(call(st.rects.pitch_strip));
  e.scenes_page(call(st.rects.scene_bar));
  e.view_mode_switch(call({m.min_x + 4.0f, m.min_y + 164.0f, m.min_x + 58.0f, m.min_y + 186.0f}));
  const StoredRect page = st.rects.section_area;
  if (chain_strip(call(st.rects.chain_strip))) {
    st.quick_view = false;
    section_page(call(page));
  } else if (st.quick_view) {
    set_action_scope(st, kQuickViewScope);
    e.quick_view_page(call(page));
  } else {
    section_page(call(page));
  }
}

void dispatch(const PageCall& c, Page page) {
  EditorState& st = c.st;
  const FrameEntries& e = frame_entries(st);
  set_action_scope(st, action_scope(page));
  switch (page) {
    case Page::custom_colors:
      e.custom_colors_page(c);
      break;
    case Page::settings:
      e.settings_popup(c);
      break;
    case Page::presets:
      e.presets_page(c);
      break;
    case Page::assist:
      e.assistant_page(c);
      break;
    case Page::history:
      e.history_page(c);
      break;
    case Page::mixer:
      e.mixer_page(c);
      break;
    case Page::macros:
      e.macros_panel(c);
      break;
    case Page::graph_request:
      e.reopen_graph_editor(c);
      break;
    case Page::modulation:
      e.modulation_panel(c);
      break;
    case Page::perform: {
      const StoredRect& m = c.rect;
      if (chain_strip(PageCall{c.frame, c.setter, st, {m.min_x, m.min_y, m.max_x, m.min_y + 36.0f}})) {
        close_page(st, Page::perform);
        st.left_perform = true;
      } else {
        set_action_scope(st, action_scope(page));
        e.perform_page(PageCall{c.frame, c.setter, st, {m.min_x, m.min_y + 42.0f, m.max_x, m.max_y}});
      }
      break;
    }
    case Page::match:
      e.match_page(c);
      break;
    case Page::main_view:
      main_view(c);
      break;
  }
}

}  // namespace

void draw_editor_frame(ctui::Frame& frame, ImVec2 panel_min, ImVec2 panel_max, ctclap::ParamSetter& setter,
                       EditorState& st) {
  const StoredRect panel{panel_min.x, panel_min.y, panel_max.x, panel_max.y};
  const float x0 = panel.min_x, y0 = panel.min_y, x1 = panel.max_x, y1 = panel.max_y;
  const auto call = [&](const StoredRect& r) { return PageCall{frame, setter, st, r}; };
  const FrameEntries& e = frame_entries(st);

  // 1. Text fitting starts over with this editor's own claims, bound with its help registry
  // for the length of the frame.
  begin_fit_frame(st.text_fit, st.font_scale);
  const WidgetScope widgets(&st.text_fit, &st.help_registry);
  // 2. Counters: the audio side's watch on the editor, and ours.
  if (st.shared) st.shared->editor_heartbeat.fetch_add(1, std::memory_order_relaxed);
  ++st.frame_counter;
  // 3. The copy engines fill their histories only while their page is looked at.
  mark_viewed_copy_histories(st);
  // 4. A fresh help registry with what MIDI pressed since the last frame.
  poll_midi_actions(st);
  // What the pages queued during the last frame is said now, in the conversation log.
  deliver_notices(st);
  // 5. Background.
  paint_background(*ImGui::GetWindowDrawList(), panel_min, panel_max);
  // Which hold-to-bypass buttons this frame draws, counted afresh even after a failed frame.
  st.held_bypass_drawn = 0;
  // 6-7. This frame's hint and hover card start empty; the last frame's card stays readable.
  st.help_line.clear();
  st.hover_card = std::move(st.help_card);
  st.help_card.reset();
  // 8. The anchors describe this frame only.
  clear_tour_anchors();
  st.control_menu.map_targets.clear();
  e.flush_recorded_param_writes(st);
  // 9-10. Top bar and the side panels' places.
  st.rects.top_bar = {x0 + 14.0f, y0 + 14.0f, x1 - 14.0f, y0 + 74.0f};
  st.rects.input_panel = {x0 + 14.0f, y0 + 86.0f, x0 + 132.0f, y1 - 34.0f};
  st.rects.output_panel = {x1 - 196.0f, y0 + 86.0f, x1 - 14.0f, y1 - 34.0f};
  set_action_scope(st, 0);
  set_fit_region(st.text_fit, st.rects.top_bar);
  // A frozen copy's page is shown locked: the audio side holds its values whatever it is sent.
  st.editing_copy_frozen = shown_copy_frozen(st);
  draw_top_bar(call(st.rects.top_bar));
  // 11. The tour, when the user asked for it at every open.
  if (!st.first_frame_done) {
    st.first_frame_done = true;
    if (e.load_tour_at_start()) start_tour(st);
  }
  // 12.
  set_fit_region(st.text_fit, st.rects.input_panel);
  e.input_panel(call(st.rects.input_panel));
  set_fit_region(st.text_fit, st.rects.output_panel);
  e.output_panel(call(st.rects.output_panel));
  // 13.
  if (st.shared) {
    st.shared->editor_open.store(1, std::memory_order_relaxed);
    // The strip's hover lines and the CPU meter show the stage timing, which costs the audio
    // side two clock readings per section and sample in every 8th block: asked for only while
    // frames run (closing the editor ends it).
    st.shared->cpu_probe.store(1, std::memory_order_relaxed);
  }
  e.coach_listen_step(call(panel));
  // 14. Exactly one page, or the main view.
  resolve_page_flags(st);
  const StoredRect middle{x0 + 144.0f, y0 + 86.0f, x1 - 208.0f, y1 - 34.0f};
  set_fit_region(st.text_fit, middle);
  dispatch(call(middle), choose_page(st));
  // A pad or a drag held on PERFORM ends with the page, not with the next press.
  if (page_state<PerformPageState>(st).drawn_frame != st.frame_counter) perform_page_hidden(setter, st);
  // 15. The analyzer listens only for MATCH or the coach.
  set_action_scope(st, 0);
  if (!st.match_open && !st.coach_listening && st.tap_mirror != 0) switch_tap_off(st);
  // 16.
  set_fit_region(st.text_fit, panel);
  e.midi_learn_cancel_bar(call(middle));
  {
    const ImVec2 pointer = ImGui::GetIO().MousePos;
    collect_midi_actions(
        st, ImGui::IsMousePosValid(&pointer) ? std::optional(PointerAt{pointer.x, pointer.y}) : std::nullopt);
  }
  e.sync_midi_map(call(panel));
  e.midi_map_page(call(panel));
  e.knob_context_menu(call(panel));
  e.button_learn_popup(call(panel));
  e.commit_hook_scene(call(panel));
  e.auto_key_tick(call(panel));
  // 17.
  if (!st.midi_map_mode) st.midi_map_seen_events.reset();
  // 18.
  if (auto& pending = st.control_menu.pending_graph_target) {
    const GraphTarget target = std::move(*pending);
    pending.reset();
    e.open_graph_editor(st, target);
  }
  // 19-21.
  e.preset_compare_bar(call({middle.min_x + 20.0f, middle.max_y - 46.0f, middle.max_x - 20.0f, middle.max_y - 8.0f}));
  draw_status_line(call(panel));
  e.tour_page(call(panel));
  e.mic_modeler_window(call(st.rects.input_panel));
  e.keep_chain_dialog(call(panel));
  // A band held bypassed whose button is gone (another page, a closed panel) is let go.
  let_go_undrawn_holds(st);
}

}  // namespace kavo::editor
