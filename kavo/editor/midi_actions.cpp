#include "kavo/editor/midi_actions.h"

#include <utility>

#include "kavo/core/midi_table.h"
#include "kavo/editor/editor_state.h"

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
    if (now == st.seen_press_counts[s]) continue;
    st.seen_press_counts[s] = now;
    const std::int32_t target = t.target[s].load(std::memory_order_acquire);
    if (target >= core::kActionBase) reg.fired.push_back(static_cast<std::uint32_t>(target));
  }
}

void set_action_scope(EditorState& st, std::uint64_t scope) { st.help_registry.scope = scope; }

void collect_midi_actions(EditorState& st) {
  HelpRegistry& reg = st.help_registry;
  st.midi_actions = std::move(reg.collected);
  reg.collected.clear();
  st.button_learn = std::move(reg.learn);
  reg.learn.reset();
}

}  // namespace kavo::editor
