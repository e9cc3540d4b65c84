#pragma once
// The three chain setups the speed benchmark measures and the kept renders hold,
// with settings from the plug-in's parameters as the plug-in builds them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "kavo/core/snapshot.h"
#include "kavo/engine/engine.h"
#include "kavo/params/vocal_params.h"

namespace kavo::engine::testing {

// The plug-in's default chain; every section switched off; the default chain with seven
// harmony voices, the arpeggiator and six rack slots.
enum class Setup { standard, all_off, voices };

inline Settings setup_settings(Setup which) {
  params::VocalParams p{false, std::nullopt};
  if (which == Setup::all_off)
    for (std::string_view id :
         {"c_on", "eq_on", "d_on", "ds_on", "t_on", "e_on", "f_on", "dbl_on", "dly_on", "rev_on", "i_on"})
      p.find(id)->set_plain(0.0);
  settings::SettingsFields fields;
  settings::SettingsShared shared;
  Settings s = settings::fill_settings(p, &fields, shared, settings::kAllFree, 120.0);
  if (which == Setup::voices) {
    s.tune.harm_enabled = true;
    for (std::size_t k = 0; k < 7; ++k) {
      s.tune.harm[k] = {true, static_cast<std::int32_t>(k) - 3, 0.0f, 0.5f, false};
      s.harm_delay_ms[k] = 3.0f * static_cast<float>(k);
      s.harm_pan[k] = -0.9f + 0.3f * static_cast<float>(k);
    }
    s.harm_mix = s.harm_sec = 1.0f;
    s.arp.on = true;
    s.arp.voices = 4;
    s.arp.source = 1;
    s.arp.chord = 4;
    s.arp.octave = 3;
    s.arp.rate = 13;
    s.arp.gate = 0.6f;
    s.arp.mix = 0.75f;
    s.arp.n_steps = 16;
    s.arp.tone_hz = 18000.0f;
    s.arp.atk_ms = 2.0f;
    s.arp.dec_ms = 200.0f;
    s.arp.sus = 1.0f;
    s.arp.rel_ms = 12.0f;
    for (auto& st : s.arp.steps) st = {true, 0.8f, 0, 0, false, false};
    s.rack_on = true;
    s.rack_mix = 0.8f;
    // Chorus, Pitch Shifter, Tremolo, Granular and two more kinds.
    constexpr std::array<std::uint64_t, 6> kinds = {27, 14, 22, 31, 5, 9};
    for (std::size_t k = 0; k < kinds.size(); ++k)
      s.rack[k] = settings::SlotSettings{kinds[k], true, 0.7f, 0.5f, 0.5f, 0.3f, 0.6f, 0.5f, 0.5f, 0.0f};
  }
  return s;
}

}  // namespace kavo::engine::testing
