// A reference recording read from the bytes of a WAV file and turned into a
// voice profile with the same analyzer the live voice runs through. Pure:
// bytes in, a value or one short message for the user out, on any thread.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/analysis/profile.h"

namespace kavo::analysis {

// The texts a reference load can show the user.
inline constexpr std::string_view kWavNotWav =
    "That file isn't a WAV. Export your reference as a WAV (16 or 24-bit) and try again.";
inline constexpr std::string_view kWavNoAudio = "That WAV has no audio in it.";
inline constexpr std::string_view kWavBadFormat = "That WAV's format couldn't be read.";
// "This WAV is {}-bit ..." with the file's bits per sample.
std::string wav_bits_message(unsigned bits);
inline constexpr std::string_view kWavNotEnoughVoice =
    "There wasn't enough voice in that file (CT KAVO needs at least a few seconds of singing or rapping).";

// Longest stretch of a reference that is analysed.
inline constexpr float kReferenceMaxSeconds = 240.0f;
// Voice a reference needs before its profile means anything.
inline constexpr float kReferenceMinActiveSeconds = 3.0f;

struct SamplePair {
  float left = 0.0f;
  float right = 0.0f;
  bool operator==(const SamplePair&) const = default;
};

struct DecodedWav {
  std::vector<SamplePair> pairs;  // mono doubled; of more channels the first two
  float sample_rate = 0.0f;
};

// 16, 24 and 32-bit integer PCM and 32-bit float, at 8 kHz and up; at most
// floor(max_seconds * rate) frames. Never reads past the end of `bytes`; the
// pair list is the one allocation of a successful read.
std::expected<DecodedWav, std::string> read_wav(std::string_view bytes, float max_seconds);

// The first 240 s through a fresh analyzer at the file's rate, without pitch.
std::expected<Profile, std::string> analyze_reference_wav(std::string_view bytes);

}  // namespace kavo::analysis
