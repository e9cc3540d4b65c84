#include "kavo/editor/mod_handoff.h"

#include <atomic>
#include <utility>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/undo_history.h"

namespace kavo::editor {

void publish_config(EditorState& st, modulation::ModConfig cfg) {
  st.edit_field<modulation::ModConfig>("mod-cfg", [&](modulation::ModConfig& now) {
    const bool changed = !mod_configs_equal(now, cfg);
    now = std::move(cfg);
    // Counted under the write lock: the audio side only reads the setup with the lock, so a
    // compilation that sees the new count finds the new setup.
    if (changed && st.shared) st.shared->mod_change_counter.fetch_add(1, std::memory_order_acq_rel);
  });
}

}  // namespace kavo::editor
