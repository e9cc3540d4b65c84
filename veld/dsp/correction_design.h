#pragma once
// Headphone correction filter design: up to 60 peaking sections per channel,
// refined iteratively so that their summed response meets the chosen row's
// curve plus the tilt, and a preamp that keeps the result from rising above
// the input level. Everything here works on fixed-size arrays: a design never
// touches the heap.

#include <array>
#include <cstdint>

namespace veld {

struct HeadphoneModel;

inline constexpr int kMaxBands = 60;
inline constexpr int kPreampPoints = 121;

// One biquad with a0 = 1, run as transposed direct form II.
struct Section {
  float b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float z1 = 0, z2 = 0;
};

using SectionBank = std::array<Section, kMaxBands>;

struct CorrectionDesign {
  SectionBank bank0{};
  SectionBank bank1{};                        // always the same coefficients as bank0
  std::array<float, kMaxBands> band_gains{};  // refined gains at full amount, dB
  std::int64_t cached_index = -1;
  float cached_amount = 0;
  float cached_tilt = 0;
  int band_count = 0;
  float sample_rate = 48000;
  float preamp = 0;  // dB, 0 or negative
};

// Back to the fresh state (no design yet) at the given rate.
void reset_correction_design(CorrectionDesign& design, float sample_rate);

// Centre of band k (k = 1..60), or of curve point k (k = 0..60), in Hz.
float band_centre(int k);

// Quality of band k: 5 below 6 kHz, 3 from there on.
float band_quality(int k);

// Target of curve point k (0..60) in dB: the row's correction plus the tilt,
// which pivots at 1 kHz.
float correction_target_db(const HeadphoneModel& row, int k, float tilt);

// Number of bands whose centre lies below 0.45 x the sample rate.
int band_count_for_rate(float sample_rate);

// Brings the record up to date for the given Headphones index (>= 0),
// amount (0..1) and tilt (dB per octave). Cheap when nothing changed; an
// amount-only change skips the refinement.
void design_correction(CorrectionDesign& design, std::int64_t index, float amount, float tilt);

// Magnitude in dB of the first band_count sections of bank 0 at a frequency.
float cascade_response_db(const CorrectionDesign& design, float frequency);

// Peaking section of a band for a gain in dB at the design's rate.
Section peaking_section(int band, float gain_db, float sample_rate);

}  // namespace veld
