#pragma once
// The arpeggiator's note pool and play orders.
//
// At every new step the arpeggiator asks `arp_note_pool` for the notes it may
// play (held MIDI notes, a fixed chord, a chord on the sung note, or a chord of
// a progression that contains the sung note), then `pattern_index` for which
// pool entry the step's position lands on.  Everything here is a pure function
// of its arguments: no state, no allocation, safe on the audio thread.
//
// How the arpeggiator calls it:
//   std::array<std::int32_t, kPoolMax> pool;
//   const int n = arp_note_pool(settings.arp, has_sung_note, sung_midi_note, pool);
//   const auto i = pattern_index(settings.arp.dir, position, n, kPatternSeed);
// Fields of `ArpSettings` read: source, root, octave, chord, auto_chord, dir,
// range, held, played, played_n, key, mask, map_style.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "kavo/dsp/scales.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::arp {

inline constexpr int kPoolMax = 64;  // notes in a pool
inline constexpr int kBaseMax = 16;  // base notes before octave spreading
inline constexpr int kChordMax = 6;  // notes in one chord shape
inline constexpr std::uint32_t kPatternSeed = 0x9E3779B9u;

inline constexpr std::uint8_t kSourceMidi = 0;
inline constexpr std::uint8_t kSourceChord = 1;
inline constexpr std::uint8_t kSourceFollowVoice = 2;
inline constexpr std::uint8_t kSourceVoiceChords = 3;

inline constexpr std::uint8_t kChordInKey = 0;
inline constexpr std::uint8_t kChordInKey7th = 1;
inline constexpr std::uint8_t kChordOctaves = 13;
inline constexpr std::uint8_t kChordInKey9th = 14;
inline constexpr std::uint8_t kChordLast = 21;

enum PlayOrder : std::uint8_t {
  kOrderUp = 0,
  kOrderDown = 1,
  kOrderUpDown = 2,
  kOrderDownUp = 3,
  kOrderRandom = 4,
  kOrderAsPlayed = 5,
  kOrderConverge = 6,
  kOrderDiverge = 7,
  kOrderChord = 8,
  kOrderSine = 9,
  kOrderRuns = 10,
  kOrderShuffle = 11,
  kOrderWanderer = 12,
  kOrderAdaptive = 13,
};

inline constexpr std::array<std::string_view, 4> kSourceNames{"MIDI", "Chord", "Follow Voice", "Voice Chords"};
inline constexpr std::array<std::string_view, 22> kChordNames{
    "In Key",      "In Key 7th",   "Major", "Minor", "7th",      "Maj7",     "Min7",       "Sus2",
    "Sus4",        "Power",        "Dim",   "Aug",   "Add9",     "Octaves",  "In Key 9th", "Drop 2 Maj7",
    "Drop 2 Min7", "Spread Triad", "Min9",  "Maj9",  "Gospel 9", "R&B Min11"};
inline constexpr std::array<std::string_view, 14> kOrderNames{"Up",        "Down",     "Up-Down",  "Down-Up", "Random",
                                                              "As Played", "Converge", "Diverge",  "Chord",   "Sine",
                                                              "Runs",      "Shuffle",  "Wanderer", "Adaptive"};
inline constexpr std::array<std::string_view, 6> kStyleNames{
    "On Your Note", "Pop I-V-vi-IV", "Minor i-VI-III-VII", "R&B ii-V-I-vi 7ths", "Gospel 9ths", "Trap i-iv-v"};

// Sung note (MIDI, fractional) to a whole note: halves away from zero,
// saturating to the 32-bit range; NaN gives 0.
std::int32_t round_sung_note(float note) noexcept;

// Nearest note whose class is a snap class of `mask` (bypass classes do not
// count); ties go to the lower note; no snap class leaves the note alone.
std::int32_t nearest_scale_note(std::int32_t note, const dsp::NoteMask& mask) noexcept;

// Chord `type` on `root` into out[0..count-1], ascending; returns 2..6.
// Unknown types act as "Octaves".
int chord_notes(std::int32_t root, std::uint8_t type, unsigned key, const dsp::NoteMask& mask,
                std::span<std::int32_t, kChordMax> out) noexcept;

// The pool for one step into out[0..count-1]; returns 0..64.  `sung` tells
// whether a sung note exists (the voice sources give an empty pool without).
int arp_note_pool(const settings::ArpSettings& arp, bool sung, float sung_note,
                  std::span<std::int32_t, kPoolMax> out) noexcept;

// Pool index for position `a` of play order `order` over `n` notes
// (0 when n < 2).  Orders the arpeggiator steers itself play as "Up" here.
std::uint64_t pattern_index(std::uint8_t order, std::uint64_t a, std::uint64_t n, std::uint32_t seed) noexcept;

}  // namespace kavo::sections::arp
