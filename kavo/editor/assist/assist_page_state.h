// What the KAVO ASSIST page keeps between frames: the input line, the chat's scroll position
// and the log length seen on the previous frame (a change scrolls to the newest request), and
// the coach step whose section the page last showed. They live as long as the editor window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kavo::editor {

struct AssistPageState {
  std::string assistant_input;
  float assistant_scroll = 0.0f;
  std::size_t assistant_log_seen = 0;
  std::optional<std::uint8_t> coach_shown_step;
};

}  // namespace kavo::editor
