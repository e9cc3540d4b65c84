#pragma once
// The effect kinds a rack slot can hold: their names and knob names as the
// editor shows them, and the roles the slot's shared output stage gives the
// last three knobs.  Pure data; safe on any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kavo::sections::rack {

// A slot's effect kind.  0 is Empty; any code above 32 also processes
// nothing.
using RackKind = std::uint64_t;

inline constexpr RackKind kKindEmpty = 0;
inline constexpr RackKind kKindFlanger = 1;
inline constexpr RackKind kKindRingMod = 2;
inline constexpr RackKind kKindFreqShifter = 3;
inline constexpr RackKind kKindCombFilter = 4;
inline constexpr RackKind kKindHaas = 5;
inline constexpr RackKind kKindBitcrush = 6;
inline constexpr RackKind kKindReverser = 7;
inline constexpr RackKind kKindTapeStop = 8;
inline constexpr RackKind kKindTranceGate = 9;
inline constexpr RackKind kKindTransientShaper = 10;
inline constexpr RackKind kKindResonator = 11;
inline constexpr RackKind kKindLadderFilter = 12;
inline constexpr RackKind kKindFormantFilter = 13;
inline constexpr RackKind kKindPitchShifter = 14;
inline constexpr RackKind kKindDualDelay = 15;
inline constexpr RackKind kKindPhaseDistortion = 16;
inline constexpr RackKind kKindShaper = 17;
inline constexpr RackKind kKindStereo = 18;
inline constexpr RackKind kKindFilter = 19;
inline constexpr RackKind kKindAutoWah = 20;
inline constexpr RackKind kKindGain = 21;
inline constexpr RackKind kKindTremolo = 22;
inline constexpr RackKind kKindStutter = 23;
inline constexpr RackKind kKindSidechain = 24;
inline constexpr RackKind kKindOttMultiband = 25;
inline constexpr RackKind kKindCompressor = 26;
inline constexpr RackKind kKindChorus = 27;
inline constexpr RackKind kKindPhaser = 28;
inline constexpr RackKind kKindRotarySpeaker = 29;
inline constexpr RackKind kKindVocoder = 30;
inline constexpr RackKind kKindGranular = 31;
inline constexpr RackKind kKindVinylTapeAge = 32;
inline constexpr std::size_t kRackKindCount = 33;  // Empty and the 32 effects

struct RackKindRow {
  std::string_view name;
  std::array<std::string_view, 6> knobs;  // a to f
};

// Indexed by the kind's code.
extern const std::array<RackKindRow, kRackKindCount> kRackKinds;

// What the output stage makes of knob d, e or f.
inline constexpr std::uint8_t kRoleTone = 0;
inline constexpr std::uint8_t kRoleWidth = 1;
inline constexpr std::uint8_t kRoleOutput = 2;
inline constexpr std::uint8_t kRoleNone = 255;

// One array per knob (d, e, f), indexed by code - 1.
extern const std::array<std::uint8_t, 32> kRackRoleD;
extern const std::array<std::uint8_t, 32> kRackRoleE;
extern const std::array<std::uint8_t, 32> kRackRoleF;

// The row of a code; codes outside the table read as Empty.
const RackKindRow& rack_kind_row(RackKind kind) noexcept;

}  // namespace kavo::sections::rack
