// The section-copy layout as the process step reads it: which copies hold which section
// kinds, where each sits in the chain and how it mixes back, from the persisted fields
// "section-copies", "section-copies-at" and "section-copies-opts".
//
// The fields' texts are decoded on the writer's thread into typed cells; the audio thread
// only tries their read locks and builds the three grids in place, without allocating.
#pragma once

#include "clap/persisted.h"
#include "kavo/presets/chain_records.h"
#include "kavo/settings/settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

namespace kavo::core {

using CopyPairs = std::vector<std::tuple<std::uint8_t, std::uint8_t>>;                   // kind, copy
using CopyPlaces = std::vector<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>>;    // kind, copy, place
using CopyOpts = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::CopyOpt>>;  // kind, copy, options

// The layout's three fields as the audio thread looks at them; nothing while the text is
// poisoned (the process step then keeps what it read before).
struct CopyLayoutFields {
  ctclap::LockedCell<std::optional<CopyPairs>> copies;  // "section-copies"
  ctclap::LockedCell<std::optional<CopyPlaces>> at;     // "section-copies-at"
  ctclap::LockedCell<std::optional<CopyOpts>> opts;     // "section-copies-opts"
};

// Place bytes of the positions grid, as the engine reads them.
inline constexpr std::uint8_t kCopyNotHeld = 254;
inline constexpr std::uint8_t kCopyDefaultPlace = 255;

// The layout handed to the engine: copy n's row, one entry per copyable kind.
struct CopyLayout {
  std::array<std::array<bool, settings::kCopyableCount>, settings::kCopyCount> held{};
  std::array<std::array<std::uint8_t, settings::kCopyableCount>, settings::kCopyCount> places{};
  std::array<std::array<settings::CopyOpt, settings::kCopyableCount>, settings::kCopyCount> options{};
  CopyLayout();
};

using CopyMatrix = std::array<std::array<bool, settings::kCopyableCount>, settings::kCopyCount>;
using CopyPlaceGrid = std::array<std::array<std::uint8_t, settings::kCopyableCount>, settings::kCopyCount>;
using CopyOptionGrid = std::array<std::array<settings::CopyOpt, settings::kCopyableCount>, settings::kCopyCount>;

// Flags of the (kind, copy) pairs that exist; pairs out of range are skipped.
CopyMatrix read_copy_matrix(const CopyPairs& copies) noexcept;
// 254 for a kind a copy does not hold; for one it holds, the place of the first triple
// naming it, or 255 (the chain's end) without one, or when `at` could not be read.
CopyPlaceGrid copy_positions_grid(const CopyPairs& copies, const CopyPlaces* at) noexcept;
// Default options, replaced by each entry in range (a later entry wins).
CopyOptionGrid copy_options_grid(const CopyOpts& opts) noexcept;

// Reads the three fields into `cache` when all three can be read at once; otherwise the
// cache stays as it was. True when the cache was refreshed.
bool refresh_copy_layout(const CopyLayoutFields& fields, CopyLayout& cache) noexcept;

}  // namespace kavo::core
