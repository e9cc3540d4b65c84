// The records KAVO ASSIST keeps in the editor state between requests: a parameter move with its
// own copy of the key (a diagnosis builds its keys at run time) and the values a listen fix
// started from.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kavo/analysis/assistant/command.h"

namespace kavo::editor {

// One move the executor applies: `value` in the parameter's display unit (dB, Hz, ms, percent,
// an option index, 0 or 1 for a switch), added to the current value or taking its place.
struct ChangeRecord {
  std::string key;
  assistant::ChangeMode mode = assistant::ChangeMode::Set;
  float value = 0.0f;
  bool operator==(const ChangeRecord&) const = default;
};

// Every parameter's normalised value and the chain order before the last listen fix, and the
// undo history's length right after it: a second fix with nothing recorded in between starts
// again from these values instead of stacking on the first.
struct ListenFixBase {
  std::vector<float> values;
  std::size_t length = 0;
};

}  // namespace kavo::editor
