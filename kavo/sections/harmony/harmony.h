// The harmony voices' stage: the seven pitch-shifted voices the TUNE tracker
// makes are delayed, placed around the listener (plain pan, the placement
// filter, or a modelled room), summed into a bus, high-passed, levelled,
// coloured (tone, distance, glue), aligned with the lead and handed back as
// the pending layer the engine adds before the next space section.
//
// How the engine calls it (audio thread, nothing allocates after create):
//
//   auto st = HarmonyStage::create(fs);          // with the engine; reset() on reset
//   // once per block:
//   st.set_path_latency(harmony_path_latency(order, facts));
//   // per sample, at the TUNE position after the lead is mixed:
//   HarmonyInput in{tracker.harmony_outputs, e.motion_positions, edit_gain,
//                   s.tune.enabled || s.tune.harm_enabled,
//                   sec_width_now[11], sec_pan_now[11]};
//   StereoPair layer = st.tick(in, s, e.width_rec[11]);
//   // layer = the pending layer (always finite; silent pair when harmony is off)
//   v *= st.lead_gain_tick(s, in.active);   // the lead's level (reads harm_lead)
//
// Settings read: tune.harm[k].on, harm_mix, harm_sec, harm_pan, harm_behind,
// harm_z, harm_delay_ms, harm_3d, harm_room, harm_room_m, harm_motion,
// harm_tone, harm_dist, harm_glue, harm_lead.  (Front/back and height arrive already
// folded into motion_positions, which the engine computes.)
// Meters: voice_pairs() — the seven published voice pairs for the editor's
// harmony view; bus().reduction_db — the glue's gain reduction in dB.
// Latency: the stage itself adds exactly path_latency samples to the bus so
// it meets the lead; it adds nothing to the lead.
#pragma once

#include <array>
#include <cstddef>

#include "kavo/dsp/chain_order.h"
#include "kavo/dsp/filters.h"
#include "kavo/dsp/settings_memo.h"
#include "kavo/dsp/timing.h"
#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/space/room.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::harmony {

using dsp::StereoPair;

inline constexpr std::size_t kVoices = 7;

// Bus finishing: air-band tone, distance (presence dip, darker top, early
// reflections) and a glue compressor with automatic make-up.
struct HarmonyBus {
  dsp::DelayRing ring_l, ring_r;
  dsp::Biquad shelf_l{}, shelf_r{};
  dsp::Biquad dip_l{}, dip_r{};
  float smooth_coeff = 0.0f;
  float smooth_l = 0.0f, smooth_r = 0.0f;
  float last_tone = 0.0f, last_distance = 0.0f;
  bool designed = false;  // false: the next tick designs the filters
  float fs = 48000.0f;
  float env = 0.0f;
  float gain = 1.0f;
  float attack = 0.0f, release = 0.0f;
  float reduction_db = 0.0f;  // meter
  // Zeros pushed in a row into the reflection rings (all of them: silent).
  std::size_t ring_quiet = 0;
  // The last tick took silence with these controls and changed nothing, so
  // another silent tick with them would change nothing either.
  bool resting = false;
  float rest_tone = 0.0f, rest_distance = 0.0f, rest_glue = 0.0f;
};

// Allocates the reflection rings.
HarmonyBus new_harmony_bus(float fs);
void reset_harmony_bus(HarmonyBus& b) noexcept;
// tone about -1..1, distance and glue 0..1.
StereoPair harmony_bus_tick(HarmonyBus& b, float left, float right, float tone, float distance, float glue) noexcept;
// True when a silent tick with these controls would hand back silence and
// change nothing, so it may be left out.
bool harmony_bus_resting(const HarmonyBus& b, float tone, float distance, float glue) noexcept;

struct HarmonyInput {
  const std::array<float, kVoices>& outputs;            // tracker harmony outputs (gated)
  const std::array<dsp::VoicePos, kVoices>& positions;  // current voice positions
  float edit_gain = 1.0f;                               // the TUNE stage's edit gain
  bool active = false;                                  // tune.enabled || tune.harm_enabled
  float width_now = 1.0f;                               // smoothed sec_width[11]
  float pan_now = 0.0f;                                 // smoothed sec_pan[11]
  bool any_voice_on = true;                             // some tune.harm[k].on (false lets a silent stage skip them)
};

// What the lead picks up between TUNE and the point where the harmony layer
// joins it (the first DOUBLER, DELAY, REVERB or IMAGER after TUNE, or the end
// of the chain); the harmony bus is delayed by exactly this.  0 when TUNE is
// not in the order.  Once per block, from the validated order.
struct PathLatencyFacts {
  bool lineq_active = false;            // EQ adds 3072
  std::size_t os_latency_unit = 0;      // TONE and FX
  bool tone_4x = false, fx_4x = false;  // +8 each at 4x
  std::size_t arp_latency = 0;          // KAVO ARP
  bool harmony_own_tracker = false;
  std::size_t harmony_lookahead = 0;  // HARMONY, when it runs its own tracker
};
std::size_t harmony_path_latency(const dsp::ChainOrder& order, const PathLatencyFacts& f) noexcept;

class HarmonyStage {
 public:
  // Allocates every ring; fs must be positive.
  static HarmonyStage create(float fs);

  void reset() noexcept;
  void set_path_latency(std::size_t samples) noexcept;
  std::size_t path_latency() const noexcept { return latency_; }
  std::size_t max_path_latency() const noexcept { return bus_l_.size() - 1; }

  StereoPair tick(const HarmonyInput& in, const settings::Settings& s, dsp::StereoWidth& width_rec) noexcept;
  // True when a tick with `active` clear would hand back silence and change
  // nothing: nothing published, the bus delay empty and the width filter at
  // rest.  Such a tick may be left out.
  bool off_tick_is_idle(const dsp::StereoWidth& width_rec) const noexcept {
    return !published_any_ && bus_zeros_ >= bus_l_.size() && width_rec.quiet > width_rec.d3 + 4;
  }
  // The same for a tick with `active` set while no voice is on and every
  // voice ring is silent: the bus filters and colour must be at rest too.
  bool voiceless_tick_is_idle(const settings::Settings& s, const dsp::StereoWidth& width_rec) const noexcept {
    return off_tick_is_idle(width_rec) && loud_rings_ == 0 && hp_l_ == 0.0f && hp_r_ == 0.0f &&
           harmony_bus_resting(bus_, s.harm_tone, s.harm_dist, s.harm_glue);
  }

  // The lead's level while harmony sounds: advances the follower one sample
  // and returns the gain for the lead (call once per sample, after tick, at
  // the TUNE stage's lead-level step; `active` as in HarmonyInput).
  float lead_gain_tick(const settings::Settings& s, bool active) noexcept;
  float lead_gain() const noexcept { return lead_; }

  const std::array<StereoPair, kVoices>& voice_pairs() const noexcept { return published_; }
  // False while the stage is off: every published pair is then 0.
  bool voices_published() const noexcept { return published_any_; }
  const HarmonyBus& bus() const noexcept { return bus_; }

 private:
  explicit HarmonyStage(float fs);

  float fs_;
  std::array<dsp::DelayRing, kVoices> rings_;
  std::array<std::size_t, kVoices> zeros_{};  // zeros last pushed into each ring (all of it: silent)
  std::size_t loud_rings_ = 0;                // rings holding anything but zeros
  std::array<dsp::VoicePlacement, kVoices> place_;
  std::array<space::RoomVoice, kVoices> room_;
  std::array<StereoPair, kVoices> published_{};
  bool published_any_ = false;                                         // published_ may hold something other than 0
  std::array<dsp::SettingsMemo<1, StereoPair>, kVoices> pan_gains_{};  // plain pan: cos and sin
  float hp_coeff_ = 0.0f;
  float hp_l_ = 0.0f, hp_r_ = 0.0f;
  HarmonyBus bus_;
  dsp::DelayRing bus_l_, bus_r_;
  std::size_t bus_zeros_ = 0;  // silent pairs last pushed into the bus rings (all of them: silent)
  std::size_t latency_ = 0;
  float lead_ = 1.0f;
};

}  // namespace kavo::sections::harmony
