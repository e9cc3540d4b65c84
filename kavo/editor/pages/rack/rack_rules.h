// The RACK page without the toolkit: the slot parameters, the texts of the top row, the card
// layout, preset matching and stepping, the moves and swaps, INIT / NONE, preset applies and
// the browser's texts and cursor. Everything here writes through the setter, one gesture per
// write, and is tested without drawing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/pages/rack/rack_catalogue.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {
struct EditorState;
}

namespace kavo::editor::rack {

inline constexpr std::size_t kRackSlots = 6;

// The per-slot keys that travel with an effect when it moves or swaps, in writing order.
inline constexpr std::array<ElementRef, 10> kRackSlotKeys = {"rkk", "rko", "rkm", "rka", "rkb",
                                                             "rkc", "rkd", "rke", "rkf", "rkg"};
inline constexpr std::array<ElementRef, 6> kRackKnobKeys = {"rka", "rkb", "rkc", "rkd", "rke", "rkf"};

// The knob tolerances of the preset match (plain units: knob 0..1, mix percent).
inline constexpr float kKnobMatchTolerance = 0.002f;
inline constexpr float kMixMatchTolerance = 0.6f;

// "rkk_3" for key "rkk" and slot number 3.
std::string rack_slot_id(std::string_view key, std::size_t slot_number);
// The slot's parameter; null when the set has none.
ctclap::Param* rack_slot_param(const EditorState& st, ElementRef key, std::size_t slot_number);

// The unmodulated normalised value of "<key>_<s+1>" for each key, 0 for a key without one.
std::vector<float> slot_values(const EditorState& st, std::span<const ElementRef> keys, std::size_t s);

// The slot's effect kind: its plain value rounded and held to 0..32; 0 when missing.
std::uint64_t rack_slot_kind(const EditorState& st, std::size_t slot_number);
// The six kinds of the rack, slot 1 first.
std::array<std::uint64_t, kRackSlots> rack_slot_kinds(const EditorState& st);

// The used list of page `page` (0: slots 1-3, 1: slots 4-6): "1 - 3".
std::string rack_used_slot_list(std::span<const std::uint64_t, kRackSlots> kinds, std::size_t page);
// The page not shown: "4: empty   ·   5: Flanger   ·   6: empty".
std::string rack_other_page_list(std::span<const std::uint64_t, kRackSlots> kinds, std::size_t page);
// The hover line of a SLOTS button.
std::string rack_slots_hover(std::span<const std::uint64_t, kRackSlots> kinds, std::size_t page);

// The cards of a page in the page rectangle `area`.
struct RackCardLayout {
  float x = 0.0f;
  float top = 0.0f;     // t
  float height = 0.0f;  // h, 250..300
  float width = 0.0f;   // w
  // Left edge of card 0..2 of the page.
  float left(std::size_t i) const { return x + static_cast<float>(i) * (width + 10.0f); }
  StoredRect card(std::size_t i) const { return {left(i), top, left(i) + width, top + height}; }
};
RackCardLayout rack_card_layout(const StoredRect& area);
// The page a drag over the top row shows, when the pointer is in that row.
std::optional<std::uint8_t> rack_drag_page(const StoredRect& area, float px, float py);

// A slot's knobs and mix in plain units.
struct RackSlotSound {
  std::array<float, 6> knobs{};
  float mix = 0.0f;
};
RackSlotSound rack_slot_sound(const EditorState& st, std::size_t slot_number);

// The position in `presets` of the first preset whose knobs are each within 0.002 and whose mix
// is within 0.6 of the slot's; none when no preset matches.
std::optional<std::size_t> rack_match_index(std::span<const RackEffectPreset* const> presets,
                                            const RackSlotSound& sound);
// The preset "<" (step -1) or ">" (step +1) applies among `n` presets.
std::size_t rack_step_index(std::optional<std::size_t> match, std::size_t n, int step);

// The slot order after moving slot index `from` to `to` (a list move, not a swap): entry p is
// the old slot index that slot p takes.
std::array<std::size_t, kRackSlots> rack_move_order(std::size_t from, std::size_t to);

// Moves the effect of slot index `from` to slot index `to`, shifting the ones in between: one
// undo step, one gesture per rewritten key, and the chat line. A move onto itself does nothing.
void rack_move_slots(EditorState& st, ctclap::ParamSetter& setter, std::size_t from, std::size_t to);
// Swaps the ten keys of slot indices a and b: one undo step, no chat line.
void rack_swap_slots(EditorState& st, ctclap::ParamSetter& setter, std::size_t a, std::size_t b);
// INIT (kind 1..32) or NONE (kind 0) on slot number n.
void rack_init_none(EditorState& st, ctclap::ParamSetter& setter, std::size_t slot_number, std::uint64_t kind);
// Puts kind `kind` with `preset` in slot number n, switches the slot and the rack on and says so.
void apply_rack_preset(ctclap::ParamSetter& setter, EditorState& st, std::size_t slot_number, std::uint64_t kind,
                       const RackEffectPreset& preset);
// After the kind selector changed slot n's effect: knobs D, E and F back to the middle.
void rack_kind_changed(EditorState& st, ctclap::ParamSetter& setter, std::size_t slot_number);

// The STOP / HOLD button of knob C (Tape Stop and Stutter).
struct RackHoldButton {
  std::string_view off_label;
  std::string_view on_label;
  std::string_view hover;
};
std::optional<RackHoldButton> rack_hold_button(std::uint64_t kind);
// The button's flag from knob C's plain value, and the value a click writes.
inline bool rack_hold_on(float knob_c) { return knob_c > 0.5f; }
inline float rack_hold_click_value(bool on) { return on ? 0.0f : 1.0f; }

// The browser's texts for slot number n holding kind k, with the list cursor on kind c.
std::string rack_browser_title(std::size_t slot_number, std::uint64_t k);
std::string rack_browser_row_label(std::uint64_t row_kind, std::uint64_t k);
std::string rack_browser_header(std::uint64_t c);
// None when c is the slot's own kind.
std::optional<std::string_view> rack_browser_note(std::uint64_t c, std::uint64_t k);
std::string rack_init_label(std::uint64_t c);
std::string rack_init_hover(std::uint64_t c, std::size_t slot_number);
std::string rack_none_hover(std::size_t slot_number);
// The hover line of a preset cell: name, description and the A..C values and mix.
std::string rack_preset_hover(std::uint64_t c, const RackEffectPreset& preset);

// The browser's list cursor for slot index s: the stored one, else k (1 when k is 0); in the
// frame the browser opened, k when k is not 0. Always 1..32.
std::uint64_t rack_browser_cursor(std::optional<std::int64_t> stored, std::uint64_t k, bool opened_now);
// The toolkit memory key of slot index s's cursor.
std::uint32_t rack_browser_cursor_key(std::size_t s);

// The preset grid's column width for a popup of right edge r and left edge x.
float rack_preset_cell_width(float x, float r);

}  // namespace kavo::editor::rack
