#pragma once
// What the output stage reads of the engine settings, already made safe: a
// host or a damaged state may hand over values that are not numbers or lie
// outside their ranges, and the stage must still sound sane.

#include <cstddef>
#include <optional>

#include "kavo/dsp/rider.h"

namespace kavo::settings {
struct Settings;
}

namespace kavo::output {

struct OutputParams {
  float output_db = 0.0f;
  float mix = 1.0f;  // 0..1
  bool bypass = false;
  float out_pan = 0.0f;   // -1..1
  unsigned out_mode = 0;  // monitoring: 1/4 mono, 2 left only, 3 right only, 5 side
  bool clip_on = false;
  float clip_push = 0.0f;  // dB
  float clip_soft = 0.0f;  // 0..1
  float ceiling = 0.0f;    // dB
  bool true_peak = false;
  bool lim_on = false;
  float lim_drive = 0.0f;      // dB
  float lim_release = 100.0f;  // ms
  bool lmatch = false;
  float cmp_ref = 0.0f;              // mean-square reference of the compare; 0 = off
  std::optional<float> auto_loud{};  // target LUFS; absent = off
  bool auto_center = false;
  float bus_duck_db = 0.0f;
  float bus_lead = 0.0f;  // linear
  float bus_carve = 0.0f;
  float bus_lead_pres = 0.0f;  // linear
  bool pocket_on = false;
  dsp::PocketParams pocket{};
  dsp::RiderParams rider{};
};

// Fills the stage's parameters from a settings record.  Not-a-number fields
// fall back to their neutral value, bounded fields are clamped, and unknown
// monitoring or rider modes mean "leave the signal alone".  Audio thread safe.
OutputParams output_params(const settings::Settings& s) noexcept;

// Makes a hand-built parameter set safe the same way (used by the adapter).
OutputParams sanitized(OutputParams p) noexcept;

}  // namespace kavo::output
