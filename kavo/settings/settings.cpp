/*
 * Narrows a settings record to the sections whose mask bits are set. Nearly every bit acts alone:
 * set leaves its fields untouched, clear turns them off. Bits 3, 11 and 12 are read in
 * combination.
 */
#include "kavo/settings/settings.h"

namespace kavo::settings {

void apply_section_mask(Settings& s, std::uint64_t keep) noexcept {
  const auto kept = [keep](unsigned bit) { return ((keep >> bit) & 1u) != 0; };
  if (!kept(0)) s.cleanup.clean_on = false;
  if (!kept(1)) s.eq.eq_on = false;
  if (!kept(2)) {
    s.dynamics.dyn_on = false;
    s.dynamics.ds_on = false;
    // Lives outside the dynamics record, so clearing that record's flags would not reach it.
    s.rider_mode = 0;
  }
  if (!kept(4)) s.tone.tone_on = false;
  if (!kept(5)) s.fx.fx_on = false;
  if (!kept(6)) s.rack_on = false;
  if (!kept(7)) s.doubler.dbl_on = false;
  if (!kept(8)) {
    s.delay.dly_on = false;
    s.athrow_mode = 0;
  }
  if (!kept(9)) s.reverb.rev_on = false;
  if (!kept(10)) {
    s.imager.img_on = false;
    s.imager.ms_side_lc = 20.0f;
    s.imager.ms_side_air = 0.0f;
    s.imager.ms_mid_pres = 0.0f;
  }
  if (!kept(13)) s.arp.on = false;
  if (kept(11)) {
    // Harmony alone still needs the tracker: keep it running, but correct nothing.
    if (!kept(3)) {
      // Forced on even if the caller had it off.
      s.tune.enabled = true;
      s.tune.amount = 0.0f;
      s.tune.vib_depth = 0.0f;
      s.tune.shift = 0.0f;
      s.tune.oct_down = 0.0f;
      s.tune.oct_up = 0.0f;
    }
  } else {
    for (auto& v : s.tune.harm) v.on = false;
    if (!kept(3)) s.tune.enabled = false;
  }
  // Either bit preserves the flag: keep = 0x800 (bit 11 alone) clears it, 0x1000 does not.
  if (!kept(3) && !kept(12)) s.pitch_edit_on = false;
}

}  // namespace kavo::settings
