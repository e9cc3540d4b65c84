/*
 * Turns pointer actions on the equaliser graph into parameter edits, and reads the parameters back
 * as the bands to draw. Each edit finds its parameters by band index and passes over one that the
 * set lacks. A drag spans several calls, a start, its moves and an end, with gestures held open on
 * the setter in between; the other edits finish within one call. Where a history step is recorded,
 * it comes before the first value changes, so that undo returns to the state before the edit.
 */
#include "kavo/editor/pages/eq/eq_actions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/pages/eq/eq_page_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor::eq {

namespace {

// Parameter elements count from 1 while bands here count from 0, so band 0 looks up element 1.
// Callers must expect null.
ctclap::Param* band_param(const EditorState& st, ElementRef base, std::size_t band) {
  return param_by_id(st, ParamRef::element(base, static_cast<std::int32_t>(band + 1)));
}

double plain_or(const ctclap::Param* p, double fallback) { return p != nullptr ? p->plain() : fallback; }

// Relies on the order of the type values: those below kBandLowCut use a gain, the rest do not. A
// missing type parameter reads as 0.
bool has_gain(const EditorState& st, std::size_t band) {
  return plain_or(band_param(st, "t", band), 0.0) < static_cast<double>(dsp::kBandLowCut);
}

void set_plain(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param* p, double plain) {
  if (p != nullptr) set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

}  // namespace

std::array<float, kBands> dynamic_gains(const EditorState& st) {
  std::array<float, kBands> out{};
  const ctclap::Param* eq_on = param_by_id(st, "eq_on");
  // The array is still all zeros here, so without the shared block or with the equaliser off,
  // page_bands draws the plain gains.
  if (!st.shared || eq_on == nullptr || eq_on->plain() == 0.0) return out;
  for (std::size_t i = 0; i < kBands; ++i) {
    if (plain_or(band_param(st, "on", i), 0.0) == 0.0 || plain_or(band_param(st, "dyn", i), 0.0) == 0.0) continue;
    const float v = st.shared->published.display.eq_dyn_db[i].load(std::memory_order_relaxed);
    out[i] = std::isfinite(v) ? v : 0.0f;
  }
  return out;
}

std::vector<dsp::Band> page_bands(const EditorState& st) {
  const auto dyn = dynamic_gains(st);
  std::vector<dsp::Band> out;
  out.reserve(kBands);
  for (std::size_t i = 0; i < kBands; ++i) {
    dsp::Band b;
    const double kind = plain_or(band_param(st, "t", i), 0.0);
    // Converting NaN, or a double of -1 or below, to an unsigned integer is undefined, so the test
    // sends both to 0 first.
    b.kind = kind > 0.0 ? static_cast<std::uint64_t>(kind) : 0;
    b.freq = static_cast<float>(plain_or(band_param(st, "f", i), 1000.0));
    b.gain = static_cast<float>(plain_or(band_param(st, "g", i), 0.0)) + dyn[i];
    b.q = static_cast<float>(plain_or(band_param(st, "q", i), 0.707));
    b.on = plain_or(band_param(st, "on", i), 0.0) != 0.0;
    // The published movement is already added to b.gain, so the band is passed on as a static one.
    // The threshold and range below are fixed values, not the band's parameters.
    b.dyn_on = false;
    b.dyn_thr = -30.0f;
    b.dyn_range = -6.0f;
    out.push_back(b);
  }
  return out;
}

void node_drag_start(EditorState& st, ctclap::ParamSetter& setter, std::size_t band) {
  frame_entries(st).record_history_step(st);
  if (ctclap::Param* f = band_param(st, "f", band)) setter.begin(*f);
  if (has_gain(st, band))
    if (ctclap::Param* g = band_param(st, "g", band)) setter.begin(*g);
  ctclap::Param* on = band_param(st, "on", band);
  if (on != nullptr && on->plain() == 0.0) set_param_normalized(st, setter, *on, 1.0f);
}

void node_drag_move(EditorState& st, ctclap::ParamSetter& setter, std::size_t band, const Geometry& geo, float px,
                    float py) {
  if (ctclap::Param* f = band_param(st, "f", band))
    setter.set_normalized(*f, plain_to_normalized(*f, drag_freq(geo, px)));
  if (has_gain(st, band))
    if (ctclap::Param* g = band_param(st, "g", band))
      setter.set_normalized(*g, plain_to_normalized(*g, drag_gain(geo, py)));
}

void node_drag_end(EditorState& st, ctclap::ParamSetter& setter, std::size_t band) {
  // Asks the setter which gestures are open instead of calling has_gain: if the type changed
  // during the drag, the answer could differ from the one at the start and leave g's gesture open.
  if (ctclap::Param* f = band_param(st, "f", band); f != nullptr && setter.gesture_open(*f)) setter.end(*f);
  if (ctclap::Param* g = band_param(st, "g", band); g != nullptr && setter.gesture_open(*g)) setter.end(*g);
}

void node_toggle(EditorState& st, ctclap::ParamSetter& setter, std::size_t band) {
  ctclap::Param* on = band_param(st, "on", band);
  // Leaves before the history step, so a missing switch adds no undo step that changes nothing.
  if (on == nullptr) return;
  frame_entries(st).record_history_step(st);
  set_param_normalized(st, setter, *on, on->plain() != 0.0 ? 0.0f : 1.0f);
}

void node_wheel(EditorState& st, ctclap::ParamSetter& setter, std::size_t band, float points) {
  // The negated comparison also drops a NaN. Past it, 50 points move q by 0.1 of its normalised
  // range, and the clamp stops it at either end.
  if (!(std::fabs(points) > 0.1f)) return;
  ctclap::Param* q = band_param(st, "q", band);
  if (q == nullptr) return;
  set_param_normalized(st, setter, *q, static_cast<float>(std::clamp(q->normalized() + 0.002 * points, 0.0, 1.0)));
}

void mark_preset_edited(EditorState& st) {
  st.edit_field<std::string>("preset-name", [](std::string& s) { s = edited_name(s); });
}

void tame_resonance(EditorState& st, ctclap::ParamSetter& setter, const Resonance& r) {
  std::array<float, kBands> gains{};
  std::array<bool, kBands> dyn{};
  for (std::size_t i = 0; i < kBands; ++i) {
    gains[i] = static_cast<float>(plain_or(band_param(st, "g", i), 0.0));
    dyn[i] = plain_or(band_param(st, "dyn", i), 0.0) != 0.0;
  }
  // The stored selection is limited to a valid index because tame_target returns it unchanged when
  // it finds no free band.
  const std::size_t band =
      tame_target(gains, dyn, std::min<std::size_t>(page_state<EqPageState>(st).eq_selected_band, kBands - 1));
  frame_entries(st).record_history_step(st);
  // The gain g is not written: a free band found by tame_target has at most 0.05 dB there, and a
  // selected band used as the fallback keeps its own.
  set_plain(st, setter, band_param(st, "on", band), 1.0);
  set_plain(st, setter, band_param(st, "t", band), static_cast<double>(dsp::kBandBell));
  set_plain(st, setter, band_param(st, "f", band), r.hz);
  set_plain(st, setter, band_param(st, "q", band), 4.0);
  set_plain(st, setter, band_param(st, "dyn", band), 1.0);
  set_plain(st, setter, band_param(st, "drng", band), tame_range_db(r.prominence));
  page_state<EqPageState>(st).eq_selected_band = static_cast<std::uint8_t>(band);
  st.assistant_chat.push_back(ChatLine{0, tame_message(r.hz, band + 1)});
}

void flatten_all_bands(EditorState& st, ctclap::ParamSetter& setter) {
  frame_entries(st).record_history_step(st);
  // Takes the reset value from each parameter's own default, so nothing here assumes where 0 dB
  // lies on the normalised scale.
  for (std::size_t i = 0; i < kBands; ++i)
    if (ctclap::Param* g = band_param(st, "g", i))
      set_param_normalized(st, setter, *g, static_cast<float>(default_normalized(*g)));
}

void toggle_linear_phase(EditorState& st, ctclap::ParamSetter& setter) {
  ctclap::Param* p = param_by_id(st, "eqlin");
  if (p == nullptr) return;
  frame_entries(st).record_history_step(st);
  set_param_normalized(st, setter, *p, p->plain() != 0.0 ? 0.0f : 1.0f);
}

}  // namespace kavo::editor::eq
