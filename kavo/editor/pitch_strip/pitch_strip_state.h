// What the pitch strip keeps between frames: the graph's view and the scratch lists its traces
// are built in (kept so a frame refills them without allocating); the TEMPO menu's taps, apart
// from the DELAY page's TAP times so a tempo tap and an echo tap never count together; the
// assistant column's chat scroll, the chat length it last saw and its prompt. The registry and
// clock the VOCAL BUS menu reads are the process-wide ones unless a test gives its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kavo/editor/pitch_strip/pitch_rules.h"

namespace kavo::core {
class InstanceRegistry;
}

namespace kavo::editor {

struct PitchStripState {
  PitchViewState view;
  std::array<std::vector<float>, 5> lists;
  std::vector<float> sorted;
  TraceRuns runs;
  std::vector<double> tempo_taps;
  float chat_scroll = 0.0f;
  std::size_t chat_seen = 0;
  std::string prompt;
  std::vector<float> chat_tops, chat_heights;
  std::vector<std::uint8_t> chat_kinds;
  const core::InstanceRegistry* registry = nullptr;
  std::uint64_t (*now_ms)() = nullptr;
};

}  // namespace kavo::editor
