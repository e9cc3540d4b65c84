#pragma once
// The editor window state a plug-in instance keeps for its editor: the window size in logical
// points (persisted as the "editor-state" field, {"size":[width,height]}), a UI scale factor and
// whether the editor is open. Shared between the plug-in and its editor; every field is a
// lock-free atomic, so the audio thread may read the open flag.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/editor.h"

namespace ctui {

class EditorWindowState {
 public:
  explicit EditorWindowState(EditorSize size, double ui_scale = 1.0);

  EditorSize size() const;
  void set_size(EditorSize size);
  // Kept within 0.5..2.0; a value that is not a number leaves it unchanged.
  double ui_scale() const { return scale_.load(std::memory_order_relaxed); }
  void set_ui_scale(double scale);
  bool is_open() const { return open_.load(std::memory_order_relaxed); }
  void set_open(bool open) { open_.store(open, std::memory_order_relaxed); }

  // The persisted form: only the size, as {"size":[width,height]}.
  std::string to_json() const;
  // Reads the persisted form; anything else (malformed JSON, another shape, a negative,
  // fractional or too large number) returns false and keeps the current size.
  bool from_json(std::string_view text);

 private:
  std::atomic<std::uint64_t> size_;  // width in the high half, height in the low half
  std::atomic<double> scale_;
  std::atomic<bool> open_{false};
};

// Points `cb`'s size and open callbacks at `state` (which the callbacks keep alive).
void connect_window_state(EditorCallbacks& cb, std::shared_ptr<EditorWindowState> state);

}  // namespace ctui
