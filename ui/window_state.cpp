/*
 * Keeps an editor window's size, UI scale and open flag in relaxed atomics, and moves the size to
 * and from JSON. Both halves of the size share one 64-bit word, so a reader never sees the width
 * of one update with the height of another. connect_window_state routes an editor's callbacks to
 * the same state object.
 */
#include "ui/window_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ctui {
namespace {

std::uint64_t pack(EditorSize s) { return (static_cast<std::uint64_t>(s.width) << 32) | s.height; }

}  // namespace

EditorWindowState::EditorWindowState(EditorSize size, double ui_scale) : size_(pack(size)), scale_(1.0) {
  // scale_ starts at 1.0 so that a NaN argument, which set_ui_scale ignores, still leaves a usable
  // scale.
  set_ui_scale(ui_scale);
}

EditorSize EditorWindowState::size() const {
  const std::uint64_t v = size_.load(std::memory_order_relaxed);
  return {static_cast<std::uint32_t>(v >> 32), static_cast<std::uint32_t>(v & 0xFFFFFFFFu)};
}

void EditorWindowState::set_size(EditorSize size) { size_.store(pack(size), std::memory_order_relaxed); }

void EditorWindowState::set_ui_scale(double scale) {
  if (std::isnan(scale)) return;
  scale_.store(std::clamp(scale, 0.5, 2.0), std::memory_order_relaxed);
}

std::string EditorWindowState::to_json() const {
  const EditorSize s = size();
  nlohmann::json j;
  j["size"] = {s.width, s.height};
  return j.dump();
}

bool EditorWindowState::from_json(std::string_view text) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  const auto it = j.find("size");
  if (it == j.end() || !it->is_array() || it->size() != 2) return false;
  std::uint32_t wh[2] = {0, 0};
  std::size_t i = 0;
  for (const nlohmann::json& v : *it) {
    if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<std::int64_t>() >= 0)) { return false; }
    const auto n = v.get<std::uint64_t>();
    // Checked before the narrowing cast, which would turn 4294967296 into 0.
    if (n > std::numeric_limits<std::uint32_t>::max()) return false;
    wh[i++] = static_cast<std::uint32_t>(n);
  }
  // Stored only once both numbers have passed, so a bad height cannot leave a half-read size.
  set_size({wh[0], wh[1]});
  return true;
}

void connect_window_state(EditorCallbacks& cb, std::shared_ptr<EditorWindowState> state) {
  if (!state) return;
  cb.read_size = [state] { return state->size(); };
  cb.write_size = [state](EditorSize s) { state->set_size(s); };
  cb.set_open = [state](bool open) { state->set_open(open); };
}

}  // namespace ctui
