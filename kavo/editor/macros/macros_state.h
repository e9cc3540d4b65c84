// What the macro strip, the MACROS page and the link bar keep between frames: only the macro
// that is linking. It lives with the window, so a link still pending when the editor closes
// ends there.
#pragma once

#include <cstddef>
#include <optional>

#include "clap/param.h"

namespace kavo::editor {

struct MacrosState {
  // The macro whose LINK A CONTROL waits for a knob; none while nothing links.
  std::optional<std::size_t> link_target;
  // The control the link hook last took. When a drag on it was what linked it, the page that
  // opens hides the knob before its drag ends, so the page ends that gesture.
  ctclap::Param* linked_control = nullptr;
};

}  // namespace kavo::editor
