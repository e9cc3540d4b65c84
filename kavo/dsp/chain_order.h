#pragma once
// The engine's section numbering and the one gate every chain order passes
// before anything relies on it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kavo::dsp {

// Engine numbering of the chain sections.  11 names no section.  The editor
// numbers its pages differently; never mix the two.
enum SectionCode : std::uint8_t {
  kSecCleanup = 0,
  kSecEq = 1,
  kSecDynamics = 2,
  kSecTune = 3,
  kSecTone = 4,
  kSecFx = 5,
  kSecRack = 6,
  kSecDoubler = 7,
  kSecDelay = 8,
  kSecReverb = 9,
  kSecImager = 10,
  kSecNone = 11,
  kSecHarmony = 12,
  kSecArp = 13,
};

inline constexpr std::size_t kChainLength = 13;
using ChainOrder = std::array<std::uint8_t, kChainLength>;

inline constexpr ChainOrder kStandardChainOrder = {
    kSecCleanup, kSecEq,   kSecDynamics, kSecTune,  kSecHarmony, kSecTone,   kSecArp,
    kSecFx,      kSecRack, kSecDoubler,  kSecDelay, kSecReverb,  kSecImager,
};

inline constexpr bool is_section_code(std::uint8_t c) noexcept { return c <= 13 && c != kSecNone; }

// Any byte sequence to a valid 13-code order.  Orders written before HARMONY
// and KAVO ARP existed gain them at their usual places; anything else that
// cannot be accepted becomes the standard order.  Never fails, never
// allocates.  `data` may be null when `len` is 0.
ChainOrder normalize_chain_order(const std::uint8_t* data, std::size_t len) noexcept;

// Quality mode in which the engine runs neither TUNE nor HARMONY.
inline constexpr unsigned kTrackingNoTuneMode = 4;

// Whether HARMONY must run its own pitch tracker (and so add its look-ahead
// to the latency): both TUNE and HARMONY are in the order and HARMONY does not
// follow TUNE directly.  Always false in the tracking mode without either.
// The engine stores this flag when its order is set and again per block.
bool harmony_needs_own_tracker(unsigned quality_mode, const std::uint8_t* data, std::size_t len) noexcept;

}  // namespace kavo::dsp
