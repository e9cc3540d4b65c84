// What the MIC MODELER window keeps while the editor is open: the two search texts, the
// user's own mic as read from its file, and the drawn correction curve with what it was
// computed for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "kavo/params/mic_catalogue.h"

namespace kavo::editor {

inline constexpr std::size_t kMicPlotPoints = 121;

struct MicPlotCache {
  bool filled = false;
  params::mic_data::MicChoice from{}, to{};
  std::int32_t key = 0;
  std::array<float, kMicPlotPoints> db{};
};

struct MicModelerState {
  std::string from_search, to_search;
  // Outer empty: the file has not been read yet.
  std::optional<std::optional<params::mic_data::MicChoice>> my_mic;
  MicPlotCache plot;
};

}  // namespace kavo::editor
