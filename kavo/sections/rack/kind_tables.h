#pragma once
// The small tables some rack kinds choose from by a knob: what the sound uses
// and what the knob's text names, kept in one place so the two never drift.
// Pure data; safe on any thread.

#include <array>
#include <cstddef>
#include <string_view>

#include "kavo/dsp/dynamics.h"
#include "kavo/dsp/timing.h"

namespace kavo::sections::rack {

// The Reverser's segment lengths, by knob position (the nearest wins, ties
// to the earlier entry).
inline constexpr std::array<dsp::NoteDivision, 11> kReverserLengths = {{
    {"1/16", 0.25f, 0.0f},
    {"1/8T", 1.0f / 3.0f, 0.125f},
    {"1/8", 0.5f, 0.25f},
    {"1/4T", 2.0f / 3.0f, 0.3325f},
    {"1/8D", 0.75f, 0.4175f},
    {"1/4", 1.0f, 0.5f},
    {"1/2T", 4.0f / 3.0f, 0.5825f},
    {"1/4D", 1.5f, 0.6675f},
    {"1/2", 2.0f, 0.75f},
    {"1/2D", 3.0f, 0.875f},
    {"1 Bar", 4.0f, 1.0f},
}};

// The Sidechain's pump notes, chosen by min(round(12 e), 12).
struct PumpNote {
  std::string_view name;
  float beats;  // quarter notes
};
inline constexpr std::array<PumpNote, 13> kSidechainNotes = {{
    {"1/16", 0.25f},
    {"1/8T", 1.0f / 3.0f},
    {"1/16D", 0.375f},
    {"1/8", 0.5f},
    {"1/4T", 2.0f / 3.0f},
    {"1/8D", 0.75f},
    {"1/4", 1.0f},
    {"1/2T", 4.0f / 3.0f},
    {"1/4D", 1.5f},
    {"1/2", 2.0f},
    {"1/1T", 8.0f / 3.0f},
    {"1/2D", 3.0f},
    {"1 Bar", 4.0f},
}};

// The Compressor's styles, chosen by round(3 c), on the chain's compressor
// characters.
struct CompressorStyle {
  std::string_view name;
  unsigned kind;      // dsp::CompKind
  float base_attack;  // ms
};
inline constexpr std::array<CompressorStyle, 4> kCompressorStyles = {{
    {"Punch", dsp::kCompFet, 12.0f},
    {"Clean", dsp::kCompClean, 5.0f},
    {"Smooth", dsp::kCompOpto, 10.0f},
    {"Warm", dsp::kCompVariMu, 15.0f},
}};

// The Vocoder's chords, chosen by min(round(5 b), 5), as semitones above the
// carrier note (at most four).
struct VocoderChord {
  std::string_view name;
  std::size_t count;
  std::array<float, 4> intervals;
};
inline constexpr std::array<VocoderChord, 6> kVocoderChords = {{
    {"Single", 1, {0.0f}},
    {"Octaves", 3, {0.0f, 12.0f, -12.0f}},
    {"Power 5th", 3, {0.0f, 7.0f, 12.0f}},
    {"Major", 4, {0.0f, 4.0f, 7.0f, 12.0f}},
    {"Minor", 4, {0.0f, 3.0f, 7.0f, 12.0f}},
    {"Sus Pad", 4, {0.0f, 5.0f, 7.0f, 14.0f}},
}};

// The Phaser's section counts and the Vocoder's band counts, each chosen by
// min(round(4 d), 4).
inline constexpr std::array<std::size_t, 5> kPhaserStages = {2, 4, 6, 8, 12};
inline constexpr std::array<std::size_t, 5> kVocoderBands = {8, 12, 16, 24, 32};

}  // namespace kavo::sections::rack
