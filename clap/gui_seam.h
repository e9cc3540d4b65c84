#pragma once
// The seam between the plug-in framework and the editor host in ui/.
// The framework only knows this abstract editor; ui/ implements it with a
// pugl view and Dear ImGui, so clap/ never includes a GUI header.

#include <clap/id.h>
#include <clap/host.h>

#include <cstdint>
#include <memory>

namespace ctclap {

class Editor {
 public:
  virtual ~Editor() = default;

  virtual bool set_scale(double scale) = 0;
  virtual bool get_size(uint32_t* width, uint32_t* height) = 0;
  virtual bool can_resize() = 0;
  virtual bool get_resize_hints(bool* can_resize_horizontally, bool* can_resize_vertically, bool* preserve_aspect_ratio,
                                uint32_t* aspect_width, uint32_t* aspect_height) = 0;
  virtual bool adjust_size(uint32_t* width, uint32_t* height) = 0;
  virtual bool set_size(uint32_t width, uint32_t height) = 0;
  // Only X11 embedding is offered; the framework checks the API name.
  virtual bool set_parent(unsigned long x11_window) = 0;
  virtual bool show() = 0;
  virtual bool hide() = 0;
  // Called on the host's main thread from the timer the framework registered.
  virtual void on_timer(clap_id timer_id) = 0;
  // Parameter values changed all at once (a state was loaded); editors that cache
  // values refresh them. Main thread.
  virtual void params_changed() {}
};

}  // namespace ctclap
