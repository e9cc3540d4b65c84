/*
 * Turns a settings record into the parameter set the output stage runs on. Fields are first copied
 * raw, with the two mode numbers narrowed on the way, and the whole set then passes through one
 * sanitizing step that also serves sets built by hand. Nothing here keeps state or allocates, so
 * each result depends on the argument alone.
 */
#include "kavo/output/output_params.h"

#include <algorithm>
#include <cmath>

#include "kavo/settings/settings.h"

namespace kavo::output {
namespace {

// Has to run before any clamp or max: std::clamp hands a NaN straight through, since every
// comparison with it is false. Infinities take the fallback too, so an output gain of +inf becomes
// 0 dB, not the 60 dB bound.
float or_else(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

// The limit is tested at 64 bits, before the cast; narrowed first, 4294967297 would become 1 and
// pass as a valid mode.
unsigned small_index(std::uint64_t v, unsigned limit) noexcept { return v <= limit ? static_cast<unsigned>(v) : 0u; }

}  // namespace

OutputParams sanitized(OutputParams p) noexcept {
  // Gains beyond +-60 dB are no musical setting; they only come from damage.
  p.output_db = std::clamp(or_else(p.output_db, 0.0f), -96.0f, 60.0f);
  p.mix = std::clamp(or_else(p.mix, 1.0f), 0.0f, 1.0f);
  p.out_pan = std::clamp(or_else(p.out_pan, 0.0f), -1.0f, 1.0f);
  p.out_mode = p.out_mode <= 5 ? p.out_mode : 0;
  p.clip_push = std::clamp(or_else(p.clip_push, 0.0f), -60.0f, 60.0f);
  p.clip_soft = std::clamp(or_else(p.clip_soft, 0.0f), 0.0f, 1.0f);
  p.ceiling = std::clamp(or_else(p.ceiling, 0.0f), -60.0f, 12.0f);
  p.lim_drive = std::clamp(or_else(p.lim_drive, 0.0f), -60.0f, 60.0f);
  p.lim_release = std::max(or_else(p.lim_release, 100.0f), 0.0f);
  p.cmp_ref = std::max(or_else(p.cmp_ref, 0.0f), 0.0f);
  // A target that is not finite is removed, not replaced, because any number left here would keep
  // the loudness matching switched on.
  if (p.auto_loud && !std::isfinite(*p.auto_loud)) p.auto_loud.reset();
  p.bus_duck_db = std::max(or_else(p.bus_duck_db, 0.0f), 0.0f);
  p.bus_lead = std::max(or_else(p.bus_lead, 0.0f), 0.0f);
  p.bus_carve = std::clamp(or_else(p.bus_carve, 0.0f), 0.0f, 1.0f);
  p.bus_lead_pres = std::max(or_else(p.bus_lead_pres, 0.0f), 0.0f);
  p.pocket.amount = std::clamp(or_else(p.pocket.amount, 0.0f), 0.0f, 1.0f);
  p.pocket.max_db = std::clamp(or_else(p.pocket.max_db, 0.0f), 0.0f, 9.0f);
  p.rider.mode = p.rider.mode <= dsp::kRiderLoudness ? p.rider.mode : dsp::kRiderOff;
  p.rider.target_db = std::clamp(or_else(p.rider.target_db, 0.0f), -60.0f, 60.0f);
  // NaN gives 6 dB, but a finite 0 is raised to 1 dB.
  p.rider.range_db = std::clamp(or_else(p.rider.range_db, 6.0f), 1.0f, 18.0f);
  p.rider.speed = std::clamp(or_else(p.rider.speed, 0.5f), 0.0f, 1.0f);
  p.rider.read_db = std::clamp(or_else(p.rider.read_db, 0.0f), -60.0f, 60.0f);
  return p;
}

OutputParams output_params(const settings::Settings& s) noexcept {
  OutputParams p;
  p.output_db = s.output_db;
  p.mix = s.mix;
  p.bypass = s.bypass;
  p.out_pan = s.out_pan;
  p.out_mode = small_index(s.out_mode, 5);
  p.clip_on = s.clip_on;
  p.clip_push = s.clip_push;
  p.clip_soft = s.clip_soft;
  p.ceiling = s.ceiling;
  p.true_peak = s.true_peak;
  p.lim_on = s.lim_on;
  p.lim_drive = s.lim_drive;
  p.lim_release = s.lim_release;
  p.lmatch = s.lmatch;
  p.cmp_ref = s.cmp_ref;
  p.auto_loud = s.auto_loud;
  p.auto_center = s.auto_center;
  p.bus_duck_db = s.bus_duck_db;
  p.bus_lead = s.bus_lead;
  p.bus_carve = s.bus_carve;
  p.bus_lead_pres = s.bus_lead_pres;
  p.pocket_on = s.pocket_on;
  p.pocket.amount = s.pocket_amt;
  p.pocket.max_db = s.pocket_max;
  p.rider.mode = small_index(s.rider_mode, dsp::kRiderLoudness);
  p.rider.target_db = s.rider_target;
  p.rider.range_db = s.rider_range;
  p.rider.speed = s.rider_speed;
  p.rider.read_db = s.rider_read_db;
  return sanitized(p);
}

}  // namespace kavo::output
