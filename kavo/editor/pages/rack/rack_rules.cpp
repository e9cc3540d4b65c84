/*
 * Reads the slot parameters and derives the rack's texts, card layout, preset matches and edits
 * from them. Parameters are looked up by a slot number counted from 1, while moves, swaps and kind
 * lists use indices from 0, hence the s + 1 at the lookups. Moves, swaps, INIT and preset applies
 * record their history step before the first write, and a missing parameter is passed over. For
 * preset stepping, rack_slot_sound reads the slot, rack_match_index finds its place in the list,
 * and rack_step_index picks the neighbour that apply_rack_preset then writes.
 */
#include "kavo/editor/pages/rack/rack_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/editor/widget_memory.h"
#include "kavo/sections/rack/value_text.h"

namespace kavo::editor::rack {

namespace {

constexpr std::string_view kDot = "\u00b7";

// Writes a plain value through the setter as one gesture; a missing parameter is skipped.
void write_plain(EditorState& st, ctclap::ParamSetter& setter, std::size_t n, ElementRef key, double plain) {
  if (ctclap::Param* p = rack_slot_param(st, key, n)) {
    set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
  }
}

void write_normalized(EditorState& st, ctclap::ParamSetter& setter, std::size_t n, ElementRef key, float v) {
  if (ctclap::Param* p = rack_slot_param(st, key, n)) set_param_normalized(st, setter, *p, v);
}

// Turns on the slot's own switch and then the one for the whole rack, whose id carries no slot
// number.
void switch_rack_on(EditorState& st, ctclap::ParamSetter& setter, std::size_t n) {
  write_normalized(st, setter, n, "rko", 1.0f);
  if (ctclap::Param* on = param_by_id(st, "rk_on")) set_param_normalized(st, setter, *on, 1.0f);
}

// A missing parameter or a NaN or infinite value reads as 0, so the rounding and comparisons built
// on it work on finite numbers.
float plain_of(const EditorState& st, ElementRef key, std::size_t n) {
  const ctclap::Param* p = rack_slot_param(st, key, n);
  if (p == nullptr) return 0.0f;
  const double v = p->plain();
  return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

}  // namespace

std::string rack_slot_id(std::string_view key, std::size_t slot_number) {
  return fmt::format("{}_{}", key, slot_number);
}

ctclap::Param* rack_slot_param(const EditorState& st, ElementRef key, std::size_t slot_number) {
  return param_by_id(st, ParamRef::element(key, static_cast<std::int32_t>(slot_number)));
}

std::vector<float> slot_values(const EditorState& st, std::span<const ElementRef> keys, std::size_t s) {
  std::vector<float> out;
  out.reserve(keys.size());
  for (const ElementRef key : keys) {
    const ctclap::Param* p = rack_slot_param(st, key, s + 1);
    // A missing key still adds an entry, so position k in the result matches keys[k];
    // rack_move_slots relies on that.
    out.push_back(p != nullptr ? current_normalized(*p) : 0.0f);
  }
  return out;
}

std::uint64_t rack_slot_kind(const EditorState& st, std::size_t slot_number) {
  const float v = plain_of(st, "rkk", slot_number);
  // Zero and negative values end here, so the rounded value cannot wrap when cast to unsigned.
  // Above zero, 0.4 gives 0, 2.6 gives 3 and 40 gives 32.
  if (!(v > 0.0f)) return 0;
  return static_cast<std::uint64_t>(std::min(std::lround(v), static_cast<long>(kRackEffectCount)));
}

std::array<std::uint64_t, kRackSlots> rack_slot_kinds(const EditorState& st) {
  std::array<std::uint64_t, kRackSlots> out{};
  for (std::size_t i = 0; i < kRackSlots; ++i) out[i] = rack_slot_kind(st, i + 1);
  return out;
}

std::string rack_used_slot_list(std::span<const std::uint64_t, kRackSlots> kinds, std::size_t page) {
  std::string out;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t s = page * 3 + i;
    if (i > 0) out += ' ';
    // An unused slot keeps its place as a dash: kinds {0, 0, 0, 5, 0, 7} on page 1 give "4 - 6".
    out += kinds[s] != 0 ? fmt::format("{}", s + 1) : std::string("-");
  }
  return out;
}

std::string rack_other_page_list(std::span<const std::uint64_t, kRackSlots> kinds, std::size_t page) {
  const std::size_t other = page == 0 ? 1 : 0;
  std::string out;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t s = other * 3 + i;
    if (i > 0) out += fmt::format("   {}   ", kDot);
    out += fmt::format("{}: {}", s + 1, kinds[s] == 0 ? std::string_view("empty") : rack_kind_name(kinds[s]));
  }
  return out;
}

std::string rack_slots_hover(std::span<const std::uint64_t, kRackSlots> kinds, std::size_t page) {
  return fmt::format("Show rack slots {}-{} (used: {})", page * 3 + 1, page * 3 + 3, rack_used_slot_list(kinds, page));
}

// An area 920 wide and 320 high gives cards 300 wide, at offsets 0, 310 and 620, and 320 - 28 - 10
// = 282 high. The height stays at 250 or more even when the area is shorter.
RackCardLayout rack_card_layout(const StoredRect& area) {
  RackCardLayout l;
  l.x = area.min_x;
  l.top = area.min_y + 28.0f;
  l.height = std::clamp(area.max_y - l.top - 10.0f, 250.0f, 300.0f);
  l.width = (area.width() - 20.0f) / 3.0f;
  return l;
}

std::optional<std::uint8_t> rack_drag_page(const StoredRect& area, float px, float py) {
  if (px < area.min_x || px > area.max_x || py < area.min_y || py > area.min_y + 22.0f) return std::nullopt;
  // The split is the left edge of the SLOTS 4-6 button in top_row, so the narrow gap before it
  // still counts as page 0.
  return static_cast<std::uint8_t>(px >= area.min_x + 150.0f ? 1 : 0);
}

RackSlotSound rack_slot_sound(const EditorState& st, std::size_t slot_number) {
  RackSlotSound s;
  for (std::size_t i = 0; i < 6; ++i) s.knobs[i] = plain_of(st, kRackKnobKeys[i], slot_number);
  s.mix = plain_of(st, "rkm", slot_number);
  return s;
}

std::optional<std::size_t> rack_match_index(std::span<const RackEffectPreset* const> presets,
                                            const RackSlotSound& sound) {
  for (std::size_t i = 0; i < presets.size(); ++i) {
    const RackEffectPreset& p = *presets[i];
    // Both tolerances are strict bounds: a mix of 50.5 matches a preset at 50, but 51 does not.
    // They are needed because applied values pass through normalised floats and may not read back
    // exactly.
    bool same = std::fabs(p.mix - sound.mix) < kMixMatchTolerance;
    for (std::size_t k = 0; same && k < 6; ++k) same = std::fabs(p.knobs[k] - sound.knobs[k]) < kKnobMatchTolerance;
    if (same) return i;
  }
  return std::nullopt;
}

std::size_t rack_step_index(std::optional<std::size_t> match, std::size_t n, int step) {
  if (n == 0) return 0;
  // With no match there is no position to step from, so ">" starts at the first preset and "<" at
  // the last.
  if (!match) return step < 0 ? n - 1 : 0;
  // Adding n before taking 1 away keeps the unsigned index from wrapping below zero. With 25
  // presets, stepping back from 0 gives 24 and stepping forward from 24 gives 0.
  return step < 0 ? (*match + n - 1) % n : (*match + 1) % n;
}

std::array<std::size_t, kRackSlots> rack_move_order(std::size_t from, std::size_t to) {
  std::array<std::size_t, kRackSlots> order{0, 1, 2, 3, 4, 5};
  if (from >= kRackSlots || to >= kRackSlots || from == to) return order;
  auto* first = order.begin();
  if (from < to) {
    // Moving later pulls the slots in between one place forward: from 0 to 2 gives {1, 2, 0, 3, 4,
    // 5}.
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    // Moving earlier pushes the slots in between one place back: from 4 to 1 gives {0, 4, 1, 2, 3,
    // 5}.
    std::rotate(first + to, first + from, first + from + 1);
  }
  return order;
}

void rack_move_slots(EditorState& st, ctclap::ParamSetter& setter, std::size_t from, std::size_t to) {
  if (from >= kRackSlots || to >= kRackSlots || from == to) return;
  // Comes after the guard, so a refused move leaves no undo step behind.
  record_history_step(st);
  // All six slots are copied before any write, because a slot may be overwritten before its old
  // values are needed: in a move from 0 to 2, slot index 0 is rewritten first and index 2 takes
  // its old values last.
  std::array<std::vector<float>, kRackSlots> before;
  for (std::size_t s = 0; s < kRackSlots; ++s) before[s] = slot_values(st, kRackSlotKeys, s);
  const std::array<std::size_t, kRackSlots> order = rack_move_order(from, to);
  for (std::size_t p = 0; p < kRackSlots; ++p) {
    // Slots outside the moved range keep their place and get no gestures; a move from 0 to 2
    // rewrites three slots.
    if (order[p] == p) continue;
    for (std::size_t k = 0; k < kRackSlotKeys.size(); ++k) {
      write_normalized(st, setter, p + 1, kRackSlotKeys[k], std::clamp(before[order[p]][k], 0.0f, 1.0f));
    }
  }
  st.assistant_chat.push_back({0, fmt::format("Moved rack slot {} to slot {}.", from + 1, to + 1)});
}

void rack_swap_slots(EditorState& st, ctclap::ParamSetter& setter, std::size_t a, std::size_t b) {
  if (a >= kRackSlots || b >= kRackSlots || a == b) return;
  record_history_step(st);
  for (const ElementRef key : kRackSlotKeys) {
    ctclap::Param* pa = rack_slot_param(st, key, a + 1);
    ctclap::Param* pb = rack_slot_param(st, key, b + 1);
    // A key that either slot lacks is left alone in both, so no value is copied one way only.
    if (pa == nullptr || pb == nullptr) continue;
    // Both values are read before either write; otherwise the second slot would get its own value
    // back.
    const float va = current_normalized(*pa);
    const float vb = current_normalized(*pb);
    set_param_normalized(st, setter, *pa, vb);
    set_param_normalized(st, setter, *pb, va);
  }
}

void rack_init_none(EditorState& st, ctclap::ParamSetter& setter, std::size_t slot_number, std::uint64_t kind) {
  // A kind past the last effect is held to 32, so the value written and the name in the chat line
  // agree.
  kind = std::min<std::uint64_t>(kind, kRackEffectCount);
  record_history_step(st);
  // The kind and the slot switch are left out of the defaults: the kind is written below, and the
  // switch is touched only when an effect is put in. Emptying a slot therefore leaves its switch
  // as it was.
  for (const ElementRef key : std::array<ElementRef, 8>{"rka", "rkb", "rkc", "rkd", "rke", "rkf", "rkg", "rkm"}) {
    if (ctclap::Param* p = rack_slot_param(st, key, slot_number)) {
      set_param_normalized(st, setter, *p, static_cast<float>(default_normalized(*p)));
    }
  }
  write_plain(st, setter, slot_number, "rkk", static_cast<double>(kind));
  if (kind != 0) {
    switch_rack_on(st, setter, slot_number);
    st.assistant_chat.push_back(
        {0, fmt::format("Rack slot {}: {} at its defaults.", slot_number, rack_kind_name(kind))});
  } else {
    st.assistant_chat.push_back({0, fmt::format("Rack slot {}: emptied.", slot_number)});
  }
}

void apply_rack_preset(ctclap::ParamSetter& setter, EditorState& st, std::size_t slot_number, std::uint64_t kind,
                       const RackEffectPreset& preset) {
  record_history_step(st);
  write_plain(st, setter, slot_number, "rkk", static_cast<double>(kind));
  // Presets carry knobs A..F and the mix, so "rkg" keeps the value the slot already had, unlike in
  // rack_init_none, which resets it.
  for (std::size_t i = 0; i < 6; ++i) write_plain(st, setter, slot_number, kRackKnobKeys[i], preset.knobs[i]);
  write_plain(st, setter, slot_number, "rkm", preset.mix);
  switch_rack_on(st, setter, slot_number);
  st.assistant_chat.push_back({0, fmt::format("Rack slot {}: {} {} \"{}\" ({})", slot_number, rack_kind_name(kind),
                                              kDot, preset.name, preset.description)});
}

// Records no history step and writes no chat line, unlike the edits above; a caller that wants the
// reset undoable has to record the step itself.
void rack_kind_changed(EditorState& st, ctclap::ParamSetter& setter, std::size_t slot_number) {
  for (const ElementRef key : std::array<ElementRef, 3>{"rkd", "rke", "rkf"})
    write_plain(st, setter, slot_number, key, 0.5);
}

std::optional<RackHoldButton> rack_hold_button(std::uint64_t kind) {
  // The first text is shown while knob C is off and names what a click will do; the second is
  // shown while it is on.
  if (kind == sections::rack::kKindStutter) {
    return RackHoldButton{"HOLD", "RELEASE",
                          "Stutter: click HOLD (or automate C) to repeat the last slice of vocal; release to continue"};
  }
  if (kind == sections::rack::kKindTapeStop) {
    return RackHoldButton{"STOP", "PLAY",
                          "Tape Stop: click (or automate the C control) to slow the vocal to a stop, click again to "
                          "restart"};
  }
  return std::nullopt;
}

std::string rack_browser_title(std::size_t slot_number, std::uint64_t k) {
  if (k == 0) return fmt::format("SLOT {} PRESETS  {}  empty: pick an effect and a preset", slot_number, kDot);
  return fmt::format("SLOT {} PRESETS  {}  now: {}", slot_number, kDot, rack_kind_name(k));
}

std::string rack_browser_row_label(std::uint64_t row_kind, std::uint64_t k) {
  if (row_kind == k) return fmt::format("{}  \u2022", rack_kind_name(row_kind));
  return std::string(rack_kind_name(row_kind));
}

std::string rack_browser_header(std::uint64_t c) {
  std::string name(rack_kind_name(c));
  for (char& ch : name) {
    // Folds just the ASCII letters a..z, so "Flanger" becomes "FLANGER" and the bytes of other
    // UTF-8 characters stay intact.
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  std::string labels;
  for (std::string_view label : rack_kind_labels(c)) {
    // Hidden labels are dropped before the separator is added, so an unused knob leaves no empty "
    // / " gap.
    if (!rack_label_shown(label)) continue;
    if (!labels.empty()) labels += " / ";
    labels += label;
  }
  return fmt::format("{}  {}  {}", name, kDot, labels);
}

std::optional<std::string_view> rack_browser_note(std::uint64_t c, std::uint64_t k) {
  if (c == k) return std::nullopt;
  return k != 0 ? std::string_view("replaces the effect in this slot")
                : std::string_view("puts this effect in the slot");
}

std::string rack_init_label(std::uint64_t c) { return fmt::format("INIT  ({} defaults)", rack_kind_name(c)); }

std::string rack_init_hover(std::uint64_t c, std::size_t slot_number) {
  return fmt::format("INIT: put {} in slot {} with every control at its default", rack_kind_name(c), slot_number);
}

std::string rack_none_hover(std::size_t slot_number) {
  return fmt::format("NONE: empty slot {} (no effect)", slot_number);
}

std::string rack_preset_hover(std::uint64_t c, const RackEffectPreset& preset) {
  std::string details;
  const auto& labels = rack_kind_labels(c);
  // Knobs D..F are left out of the line although the preset sets them too.
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view label = labels[i];
    // STOP and HOLD label knob C where it works as a button, so a knob value would say little
    // there.
    if (!rack_label_shown(label) || label == "STOP" || label == "HOLD") continue;
    if (!details.empty()) details += fmt::format(" {} ", kDot);
    details += fmt::format("{} {}", label, sections::rack::rack_value_text(c, i, preset.knobs[i]));
  }
  // The dot joins the mix to the knob values, so it is left out when no knob was listed.
  if (!details.empty()) details += fmt::format(" {} ", kDot);
  details += fmt::format("mix {:.0f}%", preset.mix);
  return fmt::format("{}: {}  ({})", preset.name, preset.description, details);
}

std::uint64_t rack_browser_cursor(std::optional<std::int64_t> stored, std::uint64_t k, bool opened_now) {
  std::int64_t c = stored ? *stored : static_cast<std::int64_t>(k == 0 ? 1 : k);
  // Opening jumps to the slot's own effect, while later frames follow the stored cursor: with 7
  // stored and k at 3, the opening frame gives 3. An empty slot reopens at its stored cursor, or
  // at 1 if there is none.
  if (opened_now && k != 0) c = static_cast<std::int64_t>(k);
  // Clamped while still signed, because a negative stored value cast first would become huge and
  // end at 32 instead of 1.
  return static_cast<std::uint64_t>(std::clamp<std::int64_t>(c, 1, static_cast<std::int64_t>(kRackEffectCount)));
}

std::uint32_t rack_browser_cursor_key(std::size_t s) {
  return derive_id(static_cast<std::uint32_t>(s), "ctkavo_rk_browse");
}

// Splits what is right of the effect list into three columns, takes 6 off each as a gap and rounds
// down to whole pixels. For a popup 680 wide, 490 is left, and 490 / 3 - 6 = 157.33 gives 157.
float rack_preset_cell_width(float x, float r) { return std::floor((r - 8.0f - (x + 172.0f) - 10.0f) / 3.0f - 6.0f); }

}  // namespace kavo::editor::rack
