/*
 * Builds ready-made settings and engines for the engine tests and pushes whole signals through
 * them. A test usually takes the quiet settings, turns on what it needs, makes an engine and
 * passes both to the block runner, which feeds the signal to the engine piece by piece and hands
 * back the result. Settings are plain values the test may change between runs. The engine keeps
 * its state from one run to the next, so comparing two renders from the same start takes two
 * engines.
 */
#pragma once
// Settings and engines the engine tests share.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "kavo/engine/engine.h"

namespace kavo::engine {

// A mode in a failed check's message, by its number.
inline std::ostream& operator<<(std::ostream& os, EngineMode m) { return os << std::to_underlying(m); }

}  // namespace kavo::engine

namespace kavo::engine::testing {

// Every section off, fully wet, unity gains, the standard order.
inline Settings quiet_settings() {
  // Fields not named below keep their defaults, so a test that turns a section on also has to give
  // it amounts that do something.
  Settings s{};
  s.mix = 1.0f;
  s.order = dsp::kStandardChainOrder;
  s.sec_width.fill(1.0f);
  s.tone.tone_mix = 1.0f;
  s.fx.fx_mix = 1.0f;
  s.lim_release = 100.0f;
  s.athrow_every = 1;
  return s;
}

// Switches on every section the engine runs, at settings that make each of
// them act on a voice-level signal.
inline void all_sections_working(Settings& s) {
  // Changes the settings it is given and leaves the chain order, the overall mix and most section
  // widths as they are, so the caller should start from quiet_settings.
  s.cleanup.clean_on = true;
  s.cleanup.hpf = 80.0f;
  s.cleanup.dehum = 50.0f;
  s.cleanup.gate_db = -60.0f;
  s.cleanup.breath = 0.5f;
  s.cleanup.leveler = 0.5f;
  s.cleanup.lev_target = -18.0f;
  s.cleanup.clean_mix = 1.0f;
  s.eq.eq_on = true;
  s.eq.eq_mix = 1.0f;
  // One band boosts and the other cuts, and the second flag is on in just one of them, so both of
  // its states are run.
  s.eq.bands[2] = {true, 0, 3000.0f, 4.0f, 1.0f, true, -30.0f, -6.0f};
  s.eq.bands[5] = {true, 0, 300.0f, -3.0f, 0.7f, false, 0.0f, 0.0f};
  s.dynamics.dyn_on = s.dynamics.comp2_on = s.dynamics.mb_on = s.dynamics.sm_on = s.dynamics.ds_on = true;
  s.dynamics.comp_thresh = -24.0f;
  s.dynamics.comp_ratio = 4.0f;
  s.dynamics.comp_attack = 5.0f;
  s.dynamics.comp_release = 80.0f;
  s.dynamics.comp_mix = 1.0f;
  s.dynamics.deess = 0.5f;
  s.dynamics.ds_freq = 6000.0f;
  s.dynamics.ds_mix = 1.0f;
  s.dynamics.sm.amount = 0.5f;
  s.dynamics.sm.regions = {1.0f, 1.0f, 1.0f};
  s.dynamics.sm.xlo = 300.0f;
  s.dynamics.sm.xhi = 3000.0f;
  s.tune.enabled = true;
  s.tune.amount = 1.0f;
  s.tune.speed = 20.0f;
  s.tune.mask.fill(1);
  s.tune.harm[0] = {true, 2, 0.0f, 0.5f, std::nullopt};
  s.tune_mix = 1.0f;
  s.tone.tone_on = true;
  s.tone.drive = 0.4f;
  s.tone.exciter = 0.3f;
  s.tone.tone_mix = 0.7f;
  s.fx.fx_on = true;
  s.fx.chorus_mix = 0.3f;
  s.fx.chorus_depth = 0.5f;
  s.fx.chorus_rate = 0.8f;
  s.fx.fx_mix = 0.5f;
  s.eq.match_on = true;
  s.eq.match_amt = 0.5f;
  s.eq.match_g[3] = 3.0f;
  s.imager.img_on = true;
  s.imager.img_mix = 1.0f;
  s.imager.low_width = 1.0f;
  s.imager.mid_width = 1.6f;
  s.imager.high_width = 2.0f;
  s.imager.low_x = 200.0f;
  s.imager.high_x = 4000.0f;
  s.imager.spread = 0.2f;
  s.space.space_on = s.doubler.dbl_on = s.reverb.rev_on = true;
  s.doubler.amount = 0.5f;
  s.doubler.dbl_sec = 1.0f;
  s.doubler.dbl_lc = 120.0f;
  s.doubler.dbl_hc = 12000.0f;
  // The two voices mirror each other in the third and fifth values but not in the fourth, 18
  // against 26, so neither is a plain reflection of the other.
  s.doubler.dbl_voices[0] = {true, -6.0f, -0.6f, 18.0f, 8.0f, 0.3f, 0.4f, 0, 0.0f, 0.0f, 0.0f, 0.0f};
  s.doubler.dbl_voices[1] = {true, -6.0f, 0.6f, 26.0f, -8.0f, 0.3f, 0.5f, 0, 0.0f, 0.0f, 0.0f, 0.0f};
  s.reverb.rev_mix = 0.3f;
  s.reverb.rev_sec = 1.0f;
  s.reverb.rev_size = 0.6f;
  s.reverb.rev_damp = 0.4f;
  s.reverb.rev_pre = 20.0f;
  s.reverb.rev_width = 1.0f;
  s.reverb.rev_lc = 200.0f;
  s.reverb.rev_hc = 9000.0f;
  s.sec_pan[kavo::dsp::kSecTone] = 0.3f;
  s.sec_width[kavo::dsp::kSecFx] = 1.5f;
  s.rack_on = true;
  s.rack_mix = 0.8f;
  // Only the kind and one amount vary between slots. The values are given by position, so a change
  // to the field order of SlotSettings must be followed here.
  const auto slot = [](std::uint64_t kind, float a) {
    return settings::SlotSettings{kind, true, 0.7f, a, 0.5f, 0.3f, 0.6f, 0.5f, 0.5f, 0.0f};
  };
  s.rack[0] = slot(27, 0.4f);  // Chorus
  s.rack[1] = slot(14, 0.6f);  // Pitch Shifter, with a longer window
  s.rack[2] = slot(22, 0.7f);  // Tremolo, on the beat
  // Slot 3 is passed over, so the rack is also run with a gap between working slots.
  s.rack[4] = slot(31, 0.5f);  // Granular
}

inline DspEngine make_engine(EngineMode mode, float fs = 48000.0f) {
  auto e = new_engine(mode, 0, fs);
  // Throwing makes GoogleTest fail the test with the engine's own message instead of going on
  // without an engine.
  if (!e) throw std::runtime_error(e.error());
  return std::move(*e);
}

// Runs a stereo signal through in blocks of `block`; returns both channels.
struct Stereo {
  // Both channels must have the same length; run takes the count from the left one alone.
  std::vector<float> l, r;
};

// The signal is taken by value because the engine works in place; the caller's copy stays usable
// for the next engine. The block size must be above zero or the loop would not advance.
inline Stereo run(DspEngine& e, Stereo in, const Settings& s, std::size_t block, double tempo = 120.0,
                  bool playing = false) {
  const std::size_t n = in.l.size();
  double beat = 0.0;
  for (std::size_t off = 0; off < n; off += block) {
    // The last block may be short: 1000 samples in blocks of 480 go through as 480, 480 and 40.
    const std::size_t len = std::min(block, n - off);
    engine_process(e, in.l.data() + off, in.r.data() + off, len, std::nullopt, tempo, beat, s, playing, nullptr);
    // Moves the song position on by the block's length in beats: 480 samples at 120 BPM and 48 kHz
    // are 0.02. It starts from 0 again on each call, unlike the engine's state.
    beat += static_cast<double>(len) * tempo / 60.0 / e.sample_rate;
  }
  return in;
}

inline Stereo impulse(std::size_t n, std::size_t at = 0, float level = 1.0f) {
  Stereo x{std::vector<float>(n, 0.0f), std::vector<float>(n, 0.0f)};
  // The position must lie inside the signal, so `at` has to be below n.
  x.l[at] = level;
  x.r[at] = level;
  return x;
}

}  // namespace kavo::engine::testing
