#pragma once
// Section copies in the main engine's chain pass: where each copy's kinds sit
// in the block's chain order, the settings a copy runs one kind with, and the
// run of the copies placed at a segment's end on the carried block.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "kavo/engine/engine.h"

namespace kavo::engine {

inline constexpr std::size_t kCopyCpuSlot = 12;  // cpu_meters entry of copy 0, kind 0

// The chain position (0 = before the first section .. 13 = after the last) of
// a place byte in a validated order; nothing for a kind that is not placed.
// A code the order does not hold counts as the chain's end.
std::optional<std::size_t> copy_position(std::uint8_t place, const dsp::ChainOrder& order) noexcept;

// The distinct positions of every placed kind of every present copy, ascending;
// returns how many were written (at most 14).
std::size_t copy_positions(const DspEngine& e, const dsp::ChainOrder& order,
                           std::array<std::size_t, dsp::kChainLength + 1>& out) noexcept;

// `copy` with only the sections of `kind` left switched on (a flag already off stays off).
void copy_run_settings(const Settings& copy, settings::CopyableSection kind, Settings& out) noexcept;

// What the copies of one block run with besides the engine.
struct CopyBlock {
  const dsp::ChainOrder* order = nullptr;
  std::optional<Sidechain> sidechain;
  double tempo = 120.0;  // in effect for the block (the effects tempo when it overrides the host)
  double beat = 0.0;     // the host's position of the block's first sample
  bool playing = false;
  bool probe = false;  // time each run into `seconds`
  std::array<double, 4 * settings::kCopyableCount>* seconds = nullptr;
  CopyFollowers followers{};
};

// Runs the copies placed at chain position `position` over the n carried
// samples, in copy order and kind order, each on the previous one's result,
// and mixes each back under its options.  `note` is the tuner's note now (0 = none).
void run_copies_at(DspEngine& e, std::size_t position, std::size_t n, const CopyBlock& b, float note) noexcept;

}  // namespace kavo::engine
