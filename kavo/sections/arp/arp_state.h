#pragma once
// KAVO ARP: the vocal arpeggiator as the engine runs it at its place in the
// chain.
//
//   ArpState st = new_arp_state(quality_mode, fs);   // allocates everything
//   auto [l, r] = arp_process(st, settings, playing, left, right, beat, tempo);
//
// `arp_process` runs once per sample while `settings.arp.on` is set (the
// engine passes the input through otherwise).  `playing`, `tempo` (BPM) and
// `beat` are the effects clock, with `beat` already moved back by the latency
// of the sections ahead of the arpeggiator.  Reads `Settings::arp` only.
//
// Latency: `st.lookahead` samples while `st.compensate` is set (quality modes
// below 3), else 0.  The engine reports that, and when the wanted latency
// changes or the section is switched on it calls `renew_arp_tracker`
// (allocates: a fresh tracker) which also restarts the step state.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "kavo/dsp/settings_memo.h"
#include "kavo/sections/arp/chop_word.h"
#include "kavo/sections/arp/step_clock.h"
#include "kavo/sections/arp/step_notes.h"
#include "kavo/sections/arp/unvoiced_shifter.h"
#include "kavo/sections/arp/voice_shaping.h"
#include "kavo/sections/tune/pitch_tracker.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::arp {

struct ArpState {
  tune::PitchTracker tracker;
  std::uint64_t lookahead = 0;
  bool compensate = false;
  float fs = 48000.0f;

  // Dry left, dry right and smoothed voicing, delayed together by the
  // look-ahead.
  std::array<std::vector<float>, 3> rings;
  std::size_t ring_write = 0;
  std::size_t ring_mask = 0;

  std::array<UnvoicedShifter, kMaxVoices> shifters;
  ChopWord chop;

  double position = 0.0;
  std::optional<std::int64_t> last_step;
  std::uint64_t counter = 0;
  bool free_latch = false;

  std::array<float, kMaxVoices> target{60.0f, 60.0f, 60.0f, 60.0f};
  std::array<float, kMaxVoices> current{60.0f, 60.0f, 60.0f, 60.0f};
  int active = 0;
  bool gliding = false;
  std::optional<float> last_sung;
  float smoothed_sung = 0.0f;
  float expression = 0.0f;
  WalkState walk;

  std::array<VoiceEnvelope, kMaxVoices> env;
  std::optional<std::int64_t> env_last_step;

  float voicing = 0.0f;
  float input_peak = 0.0f;  // the vocal reaching the arp: held, falling by 0.9999 a sample
  float dry_fill = 1.0f;
  float bar_gate = 1.0f;
  float tone_l = 0.0f, tone_r = 0.0f;
  SibilanceDetector sibilance;

  float wet_l = 0.0f, wet_r = 0.0f;  // the arpeggio alone at its level in the last output (the stem)
  // The step's level while its gate is open as heard, 0 between notes: what the MIDI note
  // output and the "Arp Gate" source follow.
  float gate_level = 0.0f;

  settings::TuneSettings tune_record;  // the tracker's settings, filled per sample
  float k_follow = 0.0f, k_voicing = 0.0f, k_fill = 0.0f;

  // Per-sample coefficients from the settings: envelope (attack, decay,
  // release ms), glide (ms), tone (Hz) and the voices' pans (voices, spread).
  dsp::SettingsMemo<3, EnvelopeCoeffs> envelope_memo;
  dsp::SettingsMemo<1, float> glide_memo, tone_memo;
  dsp::SettingsMemo<2, std::array<PanGains, kMaxVoices>> pan_memo;
};

// Builds the state (allocates).  Requires 0.45 × fs ≥ 10.
ArpState new_arp_state(unsigned quality_mode, float fs);

// A fresh tracker (allocates) and a restart of the step state.
void renew_arp_tracker(ArpState& st);

// The same restart on the audio thread: the tracker is brought back to its
// state after construction in place, without allocating.
void restart_arp_tracker(ArpState& st) noexcept;

std::pair<float, float> arp_process(ArpState& st, const settings::Settings& s, bool playing, float left, float right,
                                    double beat, double tempo) noexcept;

}  // namespace kavo::sections::arp
