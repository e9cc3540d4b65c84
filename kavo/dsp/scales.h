#pragma once
// Scale vocabulary shared by the tuner, the harmony voices, the arpeggiator,
// the MIDI note output and the editor.  Pure functions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavo::dsp {

// Per pitch class (0 = C .. 11 = B).
enum NoteState : std::uint8_t {
  kNoteSnap = 0,
  kNoteOff = 1,
  kNoteBypass = 2,
};
using NoteMask = std::array<std::uint8_t, 12>;

inline constexpr std::size_t kScaleCount = 32;
inline constexpr unsigned kScaleChromatic = 0;
inline constexpr unsigned kScaleMajor = 1;
inline constexpr unsigned kScaleCustom = 10;

// Display name of a scale type ("Major", "Hirajoshi", ...); "" past the table.
std::string_view scale_name(unsigned scale) noexcept;
// Semitones above the root as a 12-bit set (bit j = semitone j); the custom
// scale and unknown values give all twelve.
std::uint16_t scale_intervals(unsigned scale) noexcept;

// Mask of snap (in the scale) and off entries for a root and a scale type.
NoteMask scale_mask(unsigned root, unsigned scale) noexcept;

// Nearest note whose class is not off; ties go to the lower note.
float snap_to_mask(const NoteMask& mask, float note) noexcept;

// Semitones from `note` after stepping `steps` scale degrees.  Masks that are
// not a usable 5..8-note scale count in the major scale of the key.
std::int32_t scale_degree_offset(std::int32_t note, std::int32_t steps, const NoteMask& mask, unsigned key) noexcept;

// "Unison", "+3rd", "-5th", "+2 Oct+3rd", ...
std::string interval_name(std::int32_t steps);

}  // namespace kavo::dsp
