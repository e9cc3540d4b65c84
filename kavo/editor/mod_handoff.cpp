#include "kavo/editor/mod_handoff.h"

#include <atomic>
#include <utility>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/undo_history.h"

namespace kavo::editor {

void publish_config(EditorState& st, modulation::ModConfig cfg) {
  FieldCell* cell = st.field("mod-cfg");
  if (cell == nullptr || cell->poisoned()) return;
  // A setup holding a float that is not finite has no stored form: refused, so the cell keeps
  // a setup the audio side and the next load can read.
  const auto text = compact_text(cfg);
  if (!text) return;
  cell->edit([&](std::string& stored) {
    const auto before = ct::records::read_json<modulation::ModConfig>(stored);
    stored = *text;
    // Counted under the write lock: the audio side reads the setup only with the lock, so a
    // compilation that sees the new count finds the new setup.
    if ((!before || !mod_configs_equal(*before, cfg)) && st.shared)
      st.shared->mod_change_counter.fetch_add(1, std::memory_order_acq_rel);
  });
}

}  // namespace kavo::editor
