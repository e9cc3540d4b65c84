#pragma once
// The editor host's public face for the plug-ins: what a product hands over to get an editor
// window (its callbacks, its state and its persisted window size) and the CLAP GUI editor built
// from it.
#include <clap/host.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "clap/gui_seam.h"
#include "ui/frame.h"

namespace ctui {

struct EditorSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const EditorSize&, const EditorSize&) = default;
};

using FrameFn = std::function<void(Frame&)>;

// The callbacks may run until the editor is destroyed (set_open(false) runs from its destructor):
// capture the product's state by shared_ptr, not as a raw pointer to the plug-in object.
struct EditorCallbacks {
  // Once, on the first frame after the window (or headless context) exists.
  FrameFn build;
  // Every frame.
  FrameFn update;
  // The product's persisted window size in logical points ("editor-state"). Either may be empty:
  // then `default_size` is used and nothing is written back.
  std::function<EditorSize()> read_size;
  std::function<void(EditorSize)> write_size;
  // Told true when the window is shown and false when it is hidden or destroyed.
  std::function<void(bool)> set_open;
  // Kept alive as long as the editor lives (the product's editor state, when the editor owns it).
  std::shared_ptr<void> state;
  EditorSize default_size{800, 600};
  bool resizable = false;
  EditorSize min_size{320, 240};
  EditorSize max_size{4096, 4096};
};

// Sizes outside [min_size, max_size] (or zero) are brought inside; a fixed-size editor always
// answers its current size.
EditorSize clamp_size(const EditorCallbacks& cb, EditorSize wanted);

// Whether an X11 display can be opened (DISPLAY set and the server answering).
bool x11_available();

// The CLAP GUI editor in a pugl child view. Returns null when no X11 display can be opened, so
// the GUI extension can refuse instead of crashing. For developers: with CTUI_CAPTURE=FILE.png in
// the environment the editor saves its frame number CTUI_CAPTURE_FRAME (default 3) as a PNG.
std::unique_ptr<ctclap::Editor> make_editor(const clap_host_t* host, EditorCallbacks callbacks);

}  // namespace ctui
