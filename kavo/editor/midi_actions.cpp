/*
 * Carries one-shot button actions through a frame by way of the help registry. poll_midi_actions
 * empties the registry and enters the actions pressed over MIDI, the widgets drawn next can add to
 * it, and collect_midi_actions moves the result into the editor state. The order matters, because
 * polling after drawing would throw away what the buttons had registered.
 */
#include "kavo/editor/midi_actions.h"

#include <algorithm>
#include <utility>

#include "kavo/core/midi_table.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/midi_map/midi_map_rules.h"

namespace kavo::editor {

void poll_midi_actions(EditorState& st) {
  HelpRegistry& reg = st.help_registry;
  reg.fired.clear();
  reg.collected.clear();
  reg.learn.reset();
  reg.scope = 0;
  reg.collecting = st.midi_map_mode;
  if (!st.shared) return;
  const core::MidiLiveTable& t = st.shared->midi;
  if (st.seen_press_counts.size() != core::kMidiSlots) {
    st.seen_press_counts.resize(core::kMidiSlots);
    for (std::size_t s = 0; s < core::kMidiSlots; ++s)
      st.seen_press_counts[s] = t.presses[s].load(std::memory_order_acquire);
    return;
  }
  for (std::size_t s = 0; s < core::kMidiSlots; ++s) {
    const std::uint32_t now = t.presses[s].load(std::memory_order_acquire);
    // Tested for inequality rather than growth, so a counter that wraps round to 0 still registers
    // as a press.
    if (now == st.seen_press_counts[s]) continue;
    st.seen_press_counts[s] = now;
    const std::int32_t target = t.target[s].load(std::memory_order_acquire);
    // The count above is stored before this test, so a press on a slot without a button action is
    // used up and cannot fire later if the slot is mapped to a button.
    if (target >= core::kActionBase) reg.fired.push_back(static_cast<std::uint32_t>(target));
  }
}

void set_action_scope(EditorState& st, std::uint64_t scope) { st.help_registry.scope = scope; }

namespace {

// One-shot buttons may fill the MIDI MAP list further than the parameter controls.
constexpr std::size_t kMostMapEntries = 768;

bool inside(const StoredRect& r, float x, float y) {
  return x >= r.min_x && x <= r.max_x && y >= r.min_y && y <= r.max_y;
}

void remember_label(MidiMapState& rec, std::uint32_t code, std::string label) {
  auto [it, added] = rec.action_labels.try_emplace(code);
  if (added || it->second != label) it->second = std::move(label);
}

}  // namespace

// There is one popup slot, so opening a popup replaces the one before. Without a pointer it is
// placed at 0, 0.
void open_action_popup(EditorState& st, std::uint32_t code, std::string_view name, std::optional<PointerAt> pointer) {
  MidiMapState& rec = page_state<MidiMapState>(st);
  remember_label(rec, code, action_label(name));
  const PointerAt at = pointer.value_or(PointerAt{});
  rec.button_popup = ButtonPopup{std::string(name), at.x, at.y, st.frame_counter, code};
}

void register_midi_action(EditorState& st, std::uint32_t id, std::string_view name, std::optional<PointerAt> pointer) {
  open_action_popup(st, action_code(st.help_registry.scope, id), name, pointer);
}

void collect_midi_actions(EditorState& st, std::optional<PointerAt> pointer) {
  HelpRegistry& reg = st.help_registry;
  st.midi_actions.swap(reg.collected);
  // The swap brought last frame's actions into the registry; clearing drops them but lets the
  // vector keep its memory.
  reg.collected.clear();
  st.button_learn = std::move(reg.learn);
  // A moved-from optional still holds a value, so it has to be reset explicitly.
  reg.learn.reset();

  if (st.button_learn) {
    const PendingMenu& menu = st.control_menu.pending_menu;
    const bool menu_opened_now = menu.state != 2 && menu.opened_frame == st.frame_counter;
    if (!menu_opened_now && st.button_learn->label != "MIDI MAP")
      open_action_popup(st, st.button_learn->code, st.button_learn->label, pointer);
  }

  if (st.midi_actions.empty()) return;
  MidiMapState& rec = page_state<MidiMapState>(st);
  auto& targets = st.control_menu.map_targets;
  // Taken before the loop, which appends to the same vector, so buttons are tested against the
  // entries already there and not against each other.
  const std::size_t controls = targets.size();
  for (const CollectedAction& a : st.midi_actions) {
    if (a.label == "MIDI MAP") continue;
    // The centre decides: over a control spanning 0 to 100, a button from 80 to 110 has its centre
    // at 95 and is left out.
    const float cx = (a.rect.min_x + a.rect.max_x) * 0.5f, cy = (a.rect.min_y + a.rect.max_y) * 0.5f;
    const bool in_control =
        std::any_of(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(controls),
                    [&](const MapTarget& t) { return t.target < core::kActionBase && inside(t.rect, cx, cy); });
    if (in_control) continue;
    remember_label(rec, a.code, action_label(a.label));
    // A full list drops the outline only; the label has already been remembered.
    if (targets.size() < kMostMapEntries) targets.push_back({a.rect, static_cast<std::int64_t>(a.code)});
  }
}

}  // namespace kavo::editor
