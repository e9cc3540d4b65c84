// The KAVO ASSIST page: the chat, the input line and the buttons around it. Every button sends
// a fixed request text, so a click and the same words typed behave the same.
#pragma once

#include <array>
#include <string_view>

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

// The suggestion chips, left to right.
inline constexpr std::array<std::string_view, 7> kAssistChips = {"what can you do?",
                                                                 "explain this preset",
                                                                 "why is it muddy?",
                                                                 "more air and less reverb",
                                                                 "delay 1/8 dotted",
                                                                 "wider on the hook",
                                                                 "undo"};

inline constexpr std::string_view kAssistEmpty = "Say hi, or try one of the buttons below.";
inline constexpr std::string_view kListeningCancelled = "Listening cancelled.";

void assistant_page(const PageCall& c);

}  // namespace kavo::editor
