#include "kavo/editor/mod_handoff.h"

#include <atomic>
#include <utility>

#include "kavo/core/mod_handoff.h"
#include "kavo/editor/editor_state.h"

namespace kavo::editor {

void publish_config(EditorState& st, modulation::ModConfig cfg) {
  FieldCell* cell = st.field("mod-cfg");
  if (cell == nullptr) return;
  // Without a shared record (an editor state built on its own) nobody compiles routes, so
  // there is no counter to move.
  std::atomic<std::uint32_t> unshared{0};
  core::publish_config(*cell, st.shared ? st.shared->mod_change_counter : unshared, std::move(cfg));
}

}  // namespace kavo::editor
