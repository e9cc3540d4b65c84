/*
 * Turns a pick, a tip or a MY MIC click into its effects. A pick or tip first records and names a
 * history step and then writes its parameters by id, so the label sits on the step that the writes
 * belong to. Tips and MY MIC clicks end in a chat line; a pick does not. The remembered mic lives
 * in the page state and is loaded on first use, so callers reach it through my_mic_of.
 */
#include "kavo/editor/pages/mic/mic_modeler_edits.h"

#include <array>
#include <cmath>

#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/panels/panel_rules.h"
#include "kavo/editor/panels/panel_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/library/my_mic.h"

namespace kavo::editor {

namespace km = sections::mic;

namespace {

// Takes the value in the parameter's own units and normalizes it before writing; an id with no
// parameter is skipped.
void set_plain(EditorState& st, ctclap::ParamSetter& setter, ParamRef id, double plain) {
  if (ctclap::Param* p = param_by_id(st, id))
    set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

double plain_of(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? p->plain() : 0.0;
}

void say(EditorState& st, std::string text) { st.assistant_chat.push_back(ChatLine{0, std::move(text)}); }

}  // namespace

void apply_mic_pick(EditorState& st, ctclap::ParamSetter& setter, MicSide side, const MicChoice& c) {
  frame_entries(st).record_history_step(st);
  name_history_step(st, mic_pick_label(c, side));
  const bool rec = side == MicSide::recorded_with;
  set_plain(st, setter, rec ? ParamRef("micfrom") : ParamRef("micto"), static_cast<double>(c.generic));
  set_plain(st, setter, rec ? ParamRef("micfromdb") : ParamRef("mictodb"), static_cast<double>(c.db));
  set_plain(st, setter, rec ? ParamRef("micfromsw") : ParamRef("mictosw"), static_cast<double>(c.sw));
  // Written last, and just when the modeler is off, so a pick with it already on makes three
  // writes, not four.
  if (!(plain_of(st, "micon") > 0.5)) set_plain(st, setter, "micon", 1.0);
}

void apply_mic_tip(EditorState& st, ctclap::ParamSetter& setter, const km::MicTip& tip, double now) {
  frame_entries(st).record_history_step(st);
  name_history_step(st, "Mic tip: " + mic_tip_label(tip));
  switch (tip.action) {
    case km::TipAction::auto_gain: {
      ListenWindows& listen = page_state<PanelsState>(st).listen;
      // A listening window that is still open is left alone: with auto_gain_end at 12 and now at
      // 10 no new step starts. The held peak is cleared either way.
      if (!(listen.auto_gain_end > now)) auto_gain_step(listen, true, now);
      if (st.shared) st.shared->published.display.held_peak.store(0.0f, std::memory_order_relaxed);
      break;
    }
    case km::TipAction::de_ess:
      set_plain(st, setter, "ds_on", 1.0);
      set_plain(st, setter, "dsfreq", mic_tip_dsfreq(tip.freq));
      // The new amount is worked out from the current one, so it has to be read before this write.
      set_plain(st, setter, "deess", mic_tip_deess(static_cast<float>(plain_of(st, "deess"))));
      break;
    case km::TipAction::noise_remover:
      set_plain(st, setter, "rnoise", 1.0);
      break;
    case km::TipAction::set_distance:
      set_plain(st, setter, "micdist", kTipDistanceCm);
      break;
  }
  say(st, mic_tip_message(tip));
}

const std::optional<MicChoice>& my_mic_of(EditorState& st) {
  auto& record = page_state<MicModelerState>(st).my_mic;
  // The outer optional tells whether the load has run, the inner one whether a mic is set, so an
  // empty result is not loaded again.
  if (!record) record = library::load_my_mic();
  return *record;
}

void click_my_mic(EditorState& st, const MicChoice& c, const MyMicSave& save) {
  // Called for its side effect: it fills the record, which the next line dereferences without a
  // check.
  my_mic_of(st);
  say(st, my_mic_click(*page_state<MicModelerState>(st).my_mic, c, save));
}

}  // namespace kavo::editor
