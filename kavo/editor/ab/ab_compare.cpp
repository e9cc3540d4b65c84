/*
 * Keeps two complete sounds, A and B, in the "ab-slots" field and switches between them or blends
 * them. A sound is a list of normalised parameter values plus an AbExtra for the settings that are
 * not parameters. Switching or blending first stores the live sound in the slot it belongs to,
 * then reads the slots and sends the resulting values through the ParamSetter. The share being
 * dragged lives in the page state and is copied into the field when a blend is applied. The
 * functions at the end turn shares into text and pixels and back.
 */
#include "kavo/editor/ab/ab_compare.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kavo/core/scene_fields.h"
#include "kavo/dsp/chain_order.h"
#include "kavo/editor/ab/ab_state.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/mod_handoff.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/undo_history.h"
#include "kavo/modulation/mod_config.h"

namespace kavo::editor {

namespace {

using presets::AbExtra;
using presets::AbState;
using presets::ValueList;

// Returns the first match; an empty result lets callers tell a missing identifier from a stored 0.
std::optional<float> value_of(const ValueList& list, std::string_view id) {
  const auto it = std::ranges::find(list, id, &presets::ParamValue::id);
  if (it == list.end()) return std::nullopt;
  return it->value;
}

// The list entry of `id`, or null.
presets::ParamValue* entry_of(ValueList& list, std::string_view id) {
  const auto it = std::ranges::find(list, id, &presets::ParamValue::id);
  return it == list.end() ? nullptr : &*it;
}

// The fallback also covers a field that exists but does not read as T.
template <class T>
T read_or(const EditorState& st, std::string_view key, T fallback) {
  auto v = st.read_field<T>(key);
  return v ? std::move(*v) : std::move(fallback);
}

// The value is moved out inside the callback, so it can be delivered just once.
template <class T>
void replace_field(EditorState& st, std::string_view key, T value) {
  st.edit_field<T>(key, [&](T& v) { v = std::move(value); });
}

void say(EditorState& st, std::string_view text) { st.assistant_chat.push_back(ChatLine{0, std::string(text)}); }

// A blend attempted with an empty slot explains itself once: a drag tries every frame, and
// the chat must not fill with the same line.
void say_once(EditorState& st, std::string_view text) {
  // Looks at the newest line alone, so the same text can appear again once something else has been
  // said.
  if (!st.assistant_chat.empty() && st.assistant_chat.back().kind == 0 && st.assistant_chat.back().text == text) return;
  say(st, text);
}

void start_compare(EditorState& st) { start_loudness_compare_if_matching(st); }

// Identifiers that match no parameter are skipped, and parameters absent from the list keep their
// present value.
void apply_list(EditorState& st, ctclap::ParamSetter& setter, const ValueList& list) {
  for (const presets::ParamValue& v : list) {
    if (ctclap::Param* p = param_by_id(st, ParamRef::parse(v.id))) restore_normalized(st, setter, *p, v.value);
  }
}

// Records an undo step and tells whether one was really added: none is when the present
// equals the newest step, or a step was already taken this frame.
bool record_new_step(EditorState& st) {
  // h is a reference and shows the history after the call below as well; the count and the newest
  // step are therefore copied beforehand.
  const UndoHistory& h = st.history;
  const std::size_t before = h.snapshots.size();
  const std::vector<float> newest = h.snapshots.empty() ? std::vector<float>{} : h.snapshots.back();
  const bool browsing = h.position.has_value();
  record_history_step(st);
  if (h.snapshots.empty()) return false;
  // The count alone is not enough: a history that drops an old step for a new one keeps its
  // length, so the newest contents are compared too. While an older step is being browsed, the
  // result counts as new.
  return browsing || h.snapshots.size() != before || h.snapshots.back() != newest;
}

std::string_view slot_letter(std::uint8_t slot) { return slot == kCellB ? "B" : "A"; }

// "ab-slots" parsed, kept with the text it was parsed from: a drag reads and writes the two
// full slots every frame, and parsing them costs far more than seeing the text unchanged. The
// text is the key, so editors sharing the thread never see each other's slots.
struct SlotsCache {
  std::string text;
  std::optional<AbState> value;
};
thread_local SlotsCache slots_cache;

// The pointer leads into this thread's cache and holds until the next parse or edit_slots on the
// thread, so callers copy what they keep. Text that does not parse gives null and leaves the
// cached entry as it was.
const AbState* parsed(const std::string& text) {
  if (!slots_cache.value || slots_cache.text != text) {
    auto v = ct::records::read_json<AbState>(text);
    if (!v) return nullptr;
    slots_cache.value = std::move(*v);
    slots_cache.text = text;
  }
  return &*slots_cache.value;
}

// The slots under the read lock; none when the cell is missing, poisoned or does not read.
std::optional<AbState> read_slots(const EditorState& st) {
  const FieldCell* cell = st.field("ab-slots");
  if (cell == nullptr || cell->poisoned()) return std::nullopt;
  return cell->with_read([](const std::string& text) -> std::optional<AbState> {
    const AbState* v = parsed(text);
    return v ? std::optional<AbState>(*v) : std::nullopt;
  });
}

// Reads, changes and writes the slots under one write lock, as `edit_cell` does.
template <class F>
bool edit_slots(EditorState& st, F&& change) {
  // The result is false when the cell is missing or poisoned, or when its text cannot be parsed or
  // written back; the stored text is then unchanged.
  FieldCell* cell = st.field("ab-slots");
  if (cell == nullptr || cell->poisoned()) return false;
  bool done = false;
  cell->edit([&](std::string& text) {
    const AbState* current = parsed(text);
    if (current == nullptr) return;
    // Changing a copy keeps cache and cell in step if writing it as text fails. The callback has
    // already run by then, so what it carried out counts only when the result is true.
    AbState v = *current;
    change(v);
    auto out = compact_text(v);
    if (!out) return;
    text = std::move(*out);
    // Caching the new text with its value spares this thread a parse on the next read.
    slots_cache.text = text;
    slots_cache.value = std::move(v);
    done = true;
  });
  return done;
}

}  // namespace

// The share belongs to the base slot and never drops below half; the opposite cell covers the
// other direction. NaN needs its own test because std::clamp would pass it through.
float clamp_share(float s) { return std::isnan(s) ? 0.5f : std::clamp(s, 0.5f, 1.0f); }

// Slots that cannot be read leave the AbView defaults in place.
AbView read_ab_view(const EditorState& st) {
  AbView v;
  if (const auto s = read_slots(st)) {
    v.active = presets::ab_active_index(s->active);
    v.share = clamp_share(s->share);
  }
  return v;
}

// "scene" and "byp" are left out, so a list captured here does not change them when it is applied.
ValueList ab_param_snapshot(const EditorState& st) {
  ValueList out;
  out.reserve(st.param_list.size());
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr || id == "scene" || id == "byp") continue;
    out.push_back({id, static_cast<float>(p->normalized())});
  }
  return out;
}

// Fields that do not read take a default, so a capture always yields a complete record.
AbExtra capture_ab_extra(const EditorState& st) {
  AbExtra x;
  x.preset_name = read_or<std::string>(st, "preset-name", {});
  x.mod_cfg = read_or<modulation::ModConfig>(st, "mod-cfg", modulation::default_mod_config());
  x.macros = read_or<std::vector<presets::MacroDef>>(st, "macros", {});
  x.pad_cfg = read_or<std::vector<presets::PadConfig>>(st, "pad-cfg", {});
  x.arp_grid = read_or<std::vector<modulation::ArpStep>>(st, "arp-grid", {});
  const dsp::ChainOrder order = chain_order(st);
  x.chain_order.assign(order.begin(), order.end());
  for (auto& [section, preset] : read_or<std::vector<std::tuple<std::string, std::string>>>(st, "section-names", {}))
    x.section_names.emplace_back(std::move(section), std::move(preset));
  x.scenes = read_or<presets::SceneSlots>(st, "scenes", {});
  x.harm_snaps = read_or<presets::SceneSlots>(st, "harm-snaps", {});
  x.dbl_mirror = read_or<bool>(st, "dbl-mirror", false);
  x.harm_mirror = read_or<bool>(st, "harm-mirror", false);
  x.harm_anchor = read_or<std::uint8_t>(st, "harm-anchor", 0);
  for (const auto& [px, py] : read_or<std::vector<std::tuple<float, float>>>(st, "morph-path", {}))
    x.morph_path.emplace_back(px, py);
  x.place_off = read_or<std::uint32_t>(st, "place-off", 0);
  return x;
}

// An empty macro, pad, arpeggiator, chain order, scene or harmony snapshot list means "keep the
// present one". The preset name, section names and morph path are replaced even when empty, so a
// slot without a path clears the current one.
void apply_ab_extra(EditorState& st, const AbExtra& x) {
  replace_field<std::string>(st, "preset-name", x.preset_name);
  // Filling works on a copy, which leaves the slot's own record as it was stored.
  modulation::ModConfig cfg = x.mod_cfg;
  modulation::fill_mod_config(cfg);
  publish_config(st, std::move(cfg));
  if (!x.macros.empty()) replace_field(st, "macros", x.macros);
  if (!x.pad_cfg.empty()) replace_field(st, "pad-cfg", x.pad_cfg);
  if (!x.arp_grid.empty()) replace_field(st, "arp-grid", x.arp_grid);
  if (!x.chain_order.empty())
    set_chain_order(st, dsp::normalize_chain_order(x.chain_order.data(), x.chain_order.size()));
  std::vector<std::tuple<std::string, std::string>> names;
  names.reserve(x.section_names.size());
  for (const auto& [section, preset] : x.section_names) names.emplace_back(section, preset);
  replace_field(st, "section-names", std::move(names));
  if (!x.scenes.empty()) replace_field(st, "scenes", x.scenes);
  if (!x.harm_snaps.empty()) replace_field(st, "harm-snaps", x.harm_snaps);
  replace_field(st, "dbl-mirror", x.dbl_mirror);
  replace_field(st, "harm-mirror", x.harm_mirror);
  replace_field(st, "harm-anchor", x.harm_anchor);
  std::vector<std::tuple<float, float>> path;
  path.reserve(x.morph_path.size());
  for (const auto& [px, py] : x.morph_path) path.emplace_back(px, py);
  replace_field(st, "morph-path", std::move(path));
  replace_field(st, "place-off", x.place_off);
}

// s is the share of x. A Float parameter at 0.8 in x and 0.2 in y gives 0.05 + 0.6 = 0.65 for s =
// 0.75; other kinds cannot be mixed and take x's value from s = 0.5 up. The result follows x's
// order, and identifiers found in y alone are dropped.
ValueList blend_param_lists(const EditorState& st, const ValueList& x, const ValueList& y, float s) {
  // Y is looked up once per identifier: a drag blends the whole set every frame.
  std::unordered_map<std::string_view, float> ys;
  // The keys are views into y, which must stay unchanged while the map is used. emplace keeps the
  // first of any duplicates, as value_of does.
  ys.reserve(y.size());
  for (const presets::ParamValue& v : y) ys.emplace(v.id, v.value);

  ValueList out;
  out.reserve(x.size());
  for (const presets::ParamValue& v : x) {
    const auto it = ys.find(v.id);
    // An identifier missing from y blends with itself and so keeps x's value.
    const float yv = it == ys.end() ? v.value : it->second;
    const ctclap::Param* p = param_by_id(st, ParamRef::parse(v.id));
    float r = 0.0f;
    if (p != nullptr && p->kind() == ctclap::ParamKind::Float)
      r = yv * (1.0f - s) + s * v.value;
    else
      r = s >= 0.5f ? v.value : yv;
    out.push_back({v.id, r});
  }

  // A section on in only one slot stays on and fades in by that slot's share.
  for (const auto& [on_id, mix_id] : core::kSwitchRows) {
    // This runs after the main loop because it overwrites the switch and mix entries made there.
    // With the section on in x alone, mix 0.8 and s = 0.75, the mix becomes 0.6; on in y alone, it
    // becomes 0.2.
    const auto on_x = value_of(x, on_id);
    const auto on_y = value_of(y, on_id);
    if (!on_x || !on_y) continue;
    const bool x_on = *on_x > 0.5f;
    const bool y_on = *on_y > 0.5f;
    if (x_on == y_on) continue;
    // A missing mix value counts as fully wet, and the slot where the section is off contributes
    // nothing.
    const float mix_x = x_on ? value_of(x, mix_id).value_or(1.0f) : 0.0f;
    const float mix_y = y_on ? value_of(y, mix_id).value_or(1.0f) : 0.0f;
    if (presets::ParamValue* e = entry_of(out, on_id)) e->value = 1.0f;
    if (presets::ParamValue* e = entry_of(out, mix_id)) e->value = s * mix_x + (1.0f - s) * mix_y;
  }
  return out;
}

// The undo step is taken before anything changes and gets its name after the new sound is in
// place. Any slot value other than kCellB means A.
void ab_switch(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t slot) {
  const std::uint8_t target = slot == kCellB ? kCellB : kCellA;
  start_compare(st);
  record_history_step(st);
  ValueList live = ab_param_snapshot(st);
  AbExtra live_extra = capture_ab_extra(st);

  ValueList list;
  std::optional<AbExtra> extra;
  const bool done = edit_slots(st, [&](AbState& s) {
    // The target is copied out before the live sound is stored, since both can be the same slot.
    list = target == kCellB ? s.b : s.a;
    extra = target == kCellB ? s.xb : s.xa;
    // When a blend is active neither branch runs: the blend belongs to no slot, and ab_save_merge
    // is the way to keep it.
    const std::uint8_t old = presets::ab_active_index(s.active);
    if (old == kCellA) {
      s.a = std::move(live);
      s.xa = std::move(live_extra);
    } else if (old == kCellB) {
      s.b = std::move(live);
      s.xb = std::move(live_extra);
    }
    s.active = target;
  });
  // Without a successful edit the live sound was not stored, so it must not be replaced.
  if (!done) return;

  // A slot that was never filled has an empty list and no extra, so switching to it carries the
  // present sound over.
  apply_list(st, setter, list);
  if (extra) apply_ab_extra(st, *extra);
  name_history_step(st, fmt::format("Switched to {}", slot_letter(target)));
}

// The cell names the base slot: for kCellBA at 0.7 the result is 70 % B and 30 % A. False means no
// parameter was touched.
bool ab_blend(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t cell, BlendMode mode) {
  if (cell != kCellAB && cell != kCellBA) return false;
  // The subtraction relies on kCellBA being one above kCellAB, matching the entries 0 and 1 that
  // shown_share reads.
  const float s = clamp_share(page_state<AbStripState>(st).ab_cell_share[cell - kCellAB]);
  const bool base_a = cell == kCellAB;
  start_compare(st);
  std::optional<AbState> before = read_slots(st);
  if (!before) return false;
  // The live sound is stored only when it belongs to a slot; a drag on the active blend
  // leaves the slots as they are.
  const std::uint8_t was = presets::ab_active_index(before->active);
  const bool store = was == kCellA || was == kCellB;
  ValueList live = store ? ab_param_snapshot(st) : ValueList{};
  AbExtra live_extra = store ? capture_ab_extra(st) : AbExtra{};

  ValueList a, b;
  std::optional<AbExtra> xa, xb;
  std::uint8_t active = kCellA;
  bool read = true;
  // Stores the live sound if a slot is active, then copies both slots out. The active cell is read
  // again here because the state under the write lock may be newer than the earlier copy.
  const auto take = [&](AbState& state) {
    active = presets::ab_active_index(state.active);
    if (active == kCellA) {
      state.a = std::move(live);
      state.xa = std::move(live_extra);
    } else if (active == kCellB) {
      state.b = std::move(live);
      state.xb = std::move(live_extra);
    }
    a = state.a;
    b = state.b;
    xa = state.xa;
    xb = state.xb;
  };
  // Without a store there is nothing to write, so the copy already read will do. Its active cell
  // is a blend, which keeps the empty live list from overwriting a slot.
  if (store) {
    read = edit_slots(st, take);
  } else {
    take(*before);
  }
  if (!read) return false;
  // This check follows the store, so a live sound that has just filled its slot counts as present.
  if (a.empty() || b.empty()) {
    say_once(st, kBlendNeedsBoth);
    return false;
  }

  bool recorded = false;
  // Drags record no undo step, as they run every frame. A click records one before the parameters
  // move, and only if the cell was not yet active.
  if (mode == BlendMode::click && active != cell) recorded = record_new_step(st);
  // Skips the write when nothing changed. The negated comparison also holds for a stored NaN,
  // which is thereby replaced.
  if (active != cell || !(before->share == s))
    edit_slots(st, [&](AbState& state) {
      state.active = cell;
      state.share = s;
    });

  const ValueList& x = base_a ? a : b;
  const ValueList& y = base_a ? b : a;
  apply_list(st, setter, blend_param_lists(st, x, y, s));

  // The extra settings are not mixed: they come from the base slot, and on a click only, so a drag
  // moves nothing but parameters.
  if (mode == BlendMode::click) {
    const std::optional<AbExtra>& base_extra = base_a ? xa : xb;
    if (base_extra) apply_ab_extra(st, *base_extra);
    // Re-applying the active blend records nothing, so no older step may take its name.
    if (recorded) name_history_step(st, fmt::format("Blend {} {:.0f} %", blend_cell_caption(cell), s * 100.0f));
  }
  return true;
}

// The merged sound is already live, so no parameter has to be set; it is written over the target
// slot, which becomes the active one.
void ab_save_merge(EditorState& st, ctclap::ParamSetter& /*setter*/, std::uint8_t slot) {
  const std::uint8_t target = slot == kCellB ? kCellB : kCellA;
  record_history_step(st);
  ValueList live = ab_param_snapshot(st);
  AbExtra live_extra = capture_ab_extra(st);
  edit_slots(st, [&](AbState& s) {
    if (target == kCellB) {
      s.b = std::move(live);
      s.xb = std::move(live_extra);
    } else {
      s.a = std::move(live);
      s.xa = std::move(live_extra);
    }
    s.active = target;
  });
  name_history_step(st, fmt::format("Merge saved as {}", slot_letter(target)));
  say(st, fmt::format("The merge is now slot {}.", slot_letter(target)));
  page_state<AbStripState>(st).ab_popup_open = false;
}

void ab_click_slot(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t slot) {
  page_state<AbStripState>(st).ab_popup_open = false;
  // Clicking the slot that is already active must not reload it, since its stored copy may be
  // older than the live sound.
  if (read_ab_view(st).active != slot) ab_switch(st, setter, slot);
}

// A click on the active cell with its own popup open closes the popup; any other click opens it
// for that cell. The blend is applied in both cases.
void ab_click_blend(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t cell) {
  // Read before ab_blend, which makes this cell the active one.
  const bool active = read_ab_view(st).active == cell;
  if (page_state<AbStripState>(st).ab_popup_open && page_state<AbStripState>(st).ab_popup_cell == cell && active) {
    page_state<AbStripState>(st).ab_popup_open = false;
  } else {
    page_state<AbStripState>(st).ab_popup_open = true;
    page_state<AbStripState>(st).ab_popup_cell = cell;
  }
  ab_blend(st, setter, cell, BlendMode::click);
}

void ab_drag_blend(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t cell, float dx, float cell_width) {
  if (cell != kCellAB && cell != kCellBA) return;
  // A reference into the page state: the new share has to be stored there before ab_blend, which
  // reads the same entry.
  float& share = page_state<AbStripState>(st).ab_cell_share[cell - kCellAB];
  share = dragged_share(share, dx, cell_width);
  ab_blend(st, setter, cell, BlendMode::drag);
}

std::string_view blend_base_letter(std::uint8_t cell) { return cell == kCellBA ? "B" : "A"; }
std::string_view blend_other_letter(std::uint8_t cell) { return cell == kCellBA ? "A" : "B"; }
std::string_view blend_cell_caption(std::uint8_t cell) { return cell == kCellBA ? "B\u2194A" : "A\u2194B"; }

// The active cell shows the share stored with the slots, an inactive one the share it would use
// when clicked.
float shown_share(const EditorState& st, const AbView& v, std::uint8_t cell) {
  if (v.active == cell) return v.share;
  return clamp_share(page_state<AbStripState>(st).ab_cell_share[cell == kCellBA ? 1 : 0]);
}

// A share of 0.75 on the A-based cell reads "A75".
std::string blend_cell_label(std::uint8_t cell, float share, bool with_share) {
  if (!with_share) return std::string(blend_cell_caption(cell));
  return fmt::format("{}{:.0f}", blend_base_letter(cell), clamp_share(share) * 100.0f);
}

// Half and half draws no bar, and a full share fills the cell less 8: at 0.75 in a cell 48 wide
// the bar is 20.
float blend_bar_width(float share, float cell_width) {
  return (clamp_share(share) - 0.5f) * 2.0f * std::max(cell_width - 8.0f, 0.0f);
}

// Dragging across the full cell width covers the whole range of 0.5, so 20 in a cell 100 wide
// turns 0.6 into 0.7. A width that is not positive or a non-finite movement leaves the share as it
// is.
float dragged_share(float share, float dx, float cell_width) {
  if (!(cell_width > 0.0f) || !std::isfinite(dx)) return clamp_share(share);
  return clamp_share(clamp_share(share) + dx / (2.0f * cell_width));
}

std::string blend_hover_line(std::uint8_t cell, float share) {
  return fmt::format(
      "{0}>{1} BLEND: {0} with {1} mixed in. Click to hear it; drag left / right on it to set how much is {0} "
      "({2:.0f} %, from 50 % = half and half to 100 % = only {0}). A or B goes back to that slot.",
      blend_base_letter(cell), blend_other_letter(cell), clamp_share(share) * 100.0f);
}

std::string merge_share_text(std::uint8_t cell, float share) {
  const float s = clamp_share(share);
  return fmt::format("{} {:.0f} %  +  {} {:.0f} %", blend_base_letter(cell), s * 100.0f, blend_other_letter(cell),
                     (1.0f - s) * 100.0f);
}

std::string merge_title(std::uint8_t cell) {
  return fmt::format("MERGE {} + {}", blend_base_letter(cell), blend_other_letter(cell));
}

// The other slot's letter is passed first, the reverse of blend_hover_line. fmt::runtime moves the
// format check to run time, so a malformed kMeterHoverFormat would throw here.
std::string meter_hover_line(std::uint8_t cell) {
  return fmt::format(fmt::runtime(kMeterHoverFormat), blend_other_letter(cell), blend_base_letter(cell));
}

// The left edge means 1.0 and the right edge 0.5: halfway along gives 0.75. Positions outside the
// meter stop at its edges.
float meter_share(float x, float left, float width) {
  if (!(width > 0.0f) || std::isnan(x)) return 1.0f;
  const float t = std::clamp((x - left) / width, 0.0f, 1.0f);
  return 1.0f - 0.5f * t;
}

// The inverse of meter_share: 0.75 on a meter 200 wide lands 100 from its left edge.
float meter_split_x(float left, float width, float share) { return left + 2.0f * (1.0f - clamp_share(share)) * width; }

}  // namespace kavo::editor
