// The voice profile: how a voice sounds and behaves over a stretch of audio.
// Also its published form, the 52 analysis values the engine hands the editor.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kavo::analysis {

inline constexpr std::size_t kProfileBands = 26;
inline constexpr std::size_t kChromaBins = 12;

// Fields start at zero: that is also what a reader puts in an optional field
// that is missing. `empty_profile` is the profile that has heard no voice.
struct Profile {
  std::array<float, kProfileBands> bands{};  // dB relative to the 200 Hz..5 kHz mean
  float level_db = 0.0f;
  float range_db = 0.0f;
  float crest_db = 0.0f;
  float tail_db = 0.0f;
  float side_db = 0.0f;
  float noise_db = 0.0f;
  float active_s = 0.0f;
  float sib_hz = 0.0f;
  float pitch_hz = 0.0f;
  float pitch_lo_hz = 0.0f;
  float off_cents = 0.0f;
  float sung = 0.0f;
  float onsets_ps = 0.0f;
  std::array<float, kChromaBins> chroma{};
  float plosives_pm = 0.0f;
  float breaths_pm = 0.0f;
  float breath_db = 0.0f;
  std::uint32_t clip_frames = 0;
  bool operator==(const Profile&) const = default;
};

Profile empty_profile();

// Every non-finite field replaced by the empty profile's value for it. A stored
// profile must stay finite: the JSON form writes null for a non-finite float
// and a reader refuses null, which would lose the whole stored reference.
Profile finite_profile(const Profile& p);

// Published layout: slots 0..25 bands, 26 level_db .. 33 sib_hz, 34 unused,
// 35 pitch_hz .. 39 onsets_ps, 40..51 chroma.
inline constexpr std::size_t kPublishedSlots = 52;
inline constexpr std::size_t kUnusedSlot = 34;
std::array<float, kPublishedSlots> publish_profile(const Profile& p);
// The fields that are not published take the empty profile's values; a span
// shorter than the layout (a programming error) gives the empty profile.
Profile profile_from_published(std::span<const float> slots);

}  // namespace kavo::analysis
