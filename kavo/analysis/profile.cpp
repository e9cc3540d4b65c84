/*
 * Gives a profile its resting values, replaces its non-finite fields, and converts it to and from
 * the flat array the editor reads. One table of member pointers drives both directions of the
 * conversion, so they cannot disagree on the order of the scalars. Plosives, breaths and clip
 * count have no slot and do not survive the round trip.
 */
#include "kavo/analysis/profile.h"

#include <algorithm>
#include <cmath>

namespace kavo::analysis {

namespace {

// The scalar fields in published order from level_db; nullptr marks the unused slot.
constexpr std::array<float Profile::*, 14> kPublishedScalars = {
    &Profile::level_db, &Profile::range_db,    &Profile::crest_db,
    &Profile::tail_db,  &Profile::side_db,     &Profile::noise_db,
    &Profile::active_s, &Profile::sib_hz,      nullptr,
    &Profile::pitch_hz, &Profile::pitch_lo_hz, &Profile::off_cents,
    &Profile::sung,     &Profile::onsets_ps,
};
constexpr std::size_t kFirstScalarSlot = kProfileBands;
constexpr std::size_t kFirstChromaSlot = kFirstScalarSlot + kPublishedScalars.size();
// The table position of the nullptr must match the public slot number: 26 + 8 = 34. The next check
// closes the layout at 26 + 14 + 12 = 52.
static_assert(kFirstScalarSlot + 8 == kUnusedSlot);
static_assert(kFirstChromaSlot + kChromaBins == kPublishedSlots);

float finite_or(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

// Sets just the fields whose resting value is not zero; the rest keep the zeros of their
// initializers.
Profile empty_profile() {
  Profile p;
  p.level_db = -100.0f;
  p.tail_db = -60.0f;
  p.side_db = -60.0f;
  p.noise_db = -100.0f;
  p.sib_hz = 7000.0f;
  p.breath_db = -60.0f;
  return p;
}

Profile finite_profile(const Profile& p) {
  const Profile e = empty_profile();
  Profile out = p;
  // Each element is replaced by itself, so one bad band leaves the other 25 as measured.
  for (std::size_t i = 0; i < kProfileBands; ++i) out.bands[i] = finite_or(p.bands[i], e.bands[i]);
  for (std::size_t i = 0; i < kChromaBins; ++i) out.chroma[i] = finite_or(p.chroma[i], e.chroma[i]);
  // A float field added to Profile must be added to this list too, or its non-finite values pass
  // through. clip_frames is an integer and needs no check.
  for (float Profile::*f : {&Profile::level_db, &Profile::range_db, &Profile::crest_db, &Profile::tail_db,
                            &Profile::side_db, &Profile::noise_db, &Profile::active_s, &Profile::sib_hz,
                            &Profile::pitch_hz, &Profile::pitch_lo_hz, &Profile::off_cents, &Profile::sung,
                            &Profile::onsets_ps, &Profile::plosives_pm, &Profile::breaths_pm, &Profile::breath_db})
    out.*f = finite_or(p.*f, e.*f);
  return out;
}

std::array<float, kPublishedSlots> publish_profile(const Profile& p) {
  // Starts at zero because the loop below skips the unused slot.
  std::array<float, kPublishedSlots> slots{};
  std::copy(p.bands.begin(), p.bands.end(), slots.begin());
  for (std::size_t i = 0; i < kPublishedScalars.size(); ++i)
    if (kPublishedScalars[i] != nullptr) slots[kFirstScalarSlot + i] = p.*kPublishedScalars[i];
  std::copy(p.chroma.begin(), p.chroma.end(), slots.begin() + kFirstChromaSlot);
  return slots;
}

Profile profile_from_published(std::span<const float> slots) {
  Profile p = empty_profile();
  // Must come before the copies, which read all 52 slots; further values are ignored.
  if (slots.size() < kPublishedSlots) return p;
  std::copy_n(slots.begin(), kProfileBands, p.bands.begin());
  for (std::size_t i = 0; i < kPublishedScalars.size(); ++i)
    if (kPublishedScalars[i] != nullptr) p.*kPublishedScalars[i] = slots[kFirstScalarSlot + i];
  std::copy_n(slots.begin() + kFirstChromaSlot, kChromaBins, p.chroma.begin());
  return p;
}

}  // namespace kavo::analysis
