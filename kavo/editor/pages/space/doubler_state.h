// What the DOUBLER page keeps between frames: the double last picked, the (delay, front/back)
// of each double seen the frame before (front/back follows a delay the user moved), and
// MIRROR's last snapshot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kavo::editor {

struct DoublerPageState {
  std::uint8_t selected_doubler_voice = 0;
  std::array<std::optional<std::array<double, 2>>, 4> doubler_follow{};
  bool doubler_mirror_valid = false;
  std::array<double, 32> doubler_mirror_snapshot{};
};

}  // namespace kavo::editor
