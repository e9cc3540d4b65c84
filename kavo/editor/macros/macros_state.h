// What the macro strip, the MACROS page and the link bar keep between frames: only the macro
// that is linking. It lives with the window, so a link still pending when the editor closes
// ends there.
#pragma once

#include <cstddef>
#include <optional>

namespace kavo::editor {

struct MacrosState {
  // The macro whose LINK A CONTROL waits for a knob; none while nothing links.
  std::optional<std::size_t> link_target;
};

}  // namespace kavo::editor
