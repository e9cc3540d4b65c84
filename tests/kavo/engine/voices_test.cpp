// The harmony voices and the vocal arpeggiator heard through the whole engine, with
// settings built from the parameters as the plug-in builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "kavo/params/vocal_params.h"
#include "kavo/core/snapshot.h"
#include "tests/support/signals.h"

namespace kavo::engine {
namespace {

using testing::Stereo;

constexpr float kRate = 48000.0f;
constexpr std::size_t kBlock = 512;

// A steady sung "ah" on 220 Hz: harmonics shaped by two formants, the onset at `start`.
std::vector<float> vowel(std::size_t n, float hz = 220.0f, std::size_t start = 0) {
  std::vector<float> v(n, 0.0f);
  const auto formant = [](double f) {
    const auto peak = [f](double c, double bw) { return 1.0 / (1.0 + ((f - c) / bw) * ((f - c) / bw)); };
    return peak(700.0, 130.0) + 0.5 * peak(1200.0, 150.0) + 0.12;
  };
  for (int k = 1; k * hz < 5000.0f; ++k) {
    const double a = 0.06 * formant(k * hz);
    for (std::size_t i = start; i < n; ++i)
      v[i] +=
          static_cast<float>(a * std::sin(2.0 * std::numbers::pi * k * hz * static_cast<double>(i - start) / kRate));
  }
  return v;
}

// The plug-in's parameters turned into engine settings; the sections that would change
// levels on their own are switched off.
struct Params {
  params::VocalParams p{false, std::nullopt};
  settings::SettingsFields fields;
  settings::SettingsShared shared;
  Params() {
    for (std::string_view id : {"c_on", "d_on", "ds_on", "t_on", "rev_on", "lon", "lmatch", "dly_on", "dbl_on"})
      set(id, 0.0);
  }
  Params& set(std::string_view id, double plain) {
    ctclap::Param* q = p.find(id);
    if (q == nullptr) ADD_FAILURE() << "no parameter " << id;
    if (q != nullptr) q->set_plain(plain);
    return *this;
  }
  Settings settings() const { return settings::fill_settings(p, &fields, shared, settings::kAllFree, 120.0); }
};

// The harmony case: voice 1 a fifth up (counted in semitones), centred, at 0 dB.  The
// voices follow the corrected lead even with TUNE off, so the key is one that holds the
// sung A (C major; the default C minor would pull it to A flat).
void harmony_case(Params& c) {
  c.set("scale", 1).set("key", 0);
  c.set("h_on", 1).set("hon_1", 1).set("hmode", 0).set("hint_1", 7).set("hpan_1", 0).set("hlev_1", 0);
}

// Runs `in` (mono, both channels) and returns the output with the latency taken off,
// and the stems the engine collected, aligned the same way.
struct Rendered {
  Stereo out;
  std::array<std::vector<float>, 16> stems;
};

Rendered render(const Settings& s, const std::vector<float>& in, EngineMode mode = EngineMode::studio,
                bool playing = false) {
  DspEngine e = testing::make_engine(mode, kRate);
  e.stems_wanted = true;
  Stereo x{in, in};
  Rendered r;
  double beat = 0.0;
  for (std::size_t off = 0; off < in.size(); off += kBlock) {
    const std::size_t n = std::min(kBlock, in.size() - off);
    engine_process(e, x.l.data() + off, x.r.data() + off, n, std::nullopt, 120.0, beat, s, playing, nullptr);
    for (std::size_t b = 0; b < r.stems.size(); ++b)
      r.stems[b].insert(r.stems[b].end(), (*e.stems)[b].begin(), (*e.stems)[b].begin() + n);
    beat += static_cast<double>(n) * 120.0 / 60.0 / kRate;
  }
  const std::size_t d = engine_latency(e);
  x.l.erase(x.l.begin(), x.l.begin() + static_cast<std::ptrdiff_t>(d));
  x.r.erase(x.r.begin(), x.r.begin() + static_cast<std::ptrdiff_t>(d));
  for (auto& st : r.stems) st.erase(st.begin(), st.begin() + static_cast<std::ptrdiff_t>(d));
  r.out = std::move(x);
  return r;
}

TEST(EngineHarmony, VoiceSingsAFifthAboveTheLead) {
  const std::vector<float> in = vowel(96000);
  Params c;
  harmony_case(c);
  const Rendered r = render(c.settings(), in);
  const std::size_t from = 48000, n = 24000;
  for (const auto* ch : {&r.out.l, &r.out.r}) {
    const double hz = ct_test::peak_line_hz(*ch, from, n, kRate, 310.0, 350.0);
    EXPECT_NEAR(hz, 329.63, 329.63 * 0.005);
    EXPECT_GE(ct_test::line_db(*ch, from, n, hz, kRate), ct_test::line_db(*ch, from, n, 220.0, kRate) - 5.0);
  }
}

TEST(EngineHarmony, VoiceOffSoundsLikeHarmonyOff) {
  const std::vector<float> in = vowel(48000);
  Params on, off;
  harmony_case(on);
  on.set("hon_1", 0);
  harmony_case(off);
  off.set("h_on", 0);
  const Rendered a = render(on.settings(), in), b = render(off.settings(), in);
  ASSERT_EQ(a.out.l.size(), b.out.l.size());
  for (std::size_t i = 0; i < a.out.l.size(); ++i) {
    ASSERT_EQ(a.out.l[i], b.out.l[i]) << i;
    ASSERT_EQ(a.out.r[i], b.out.r[i]) << i;
  }
}

// Onset of a voice's stem: the first sample clearly above silence.
std::size_t onset(const std::vector<float>& l, const std::vector<float>& r) {
  float peak = 0.0f;
  for (std::size_t i = 0; i < l.size(); ++i) peak = std::max({peak, std::fabs(l[i]), std::fabs(r[i])});
  for (std::size_t i = 0; i < l.size(); ++i)
    if (std::max(std::fabs(l[i]), std::fabs(r[i])) > 0.05f * peak) return i;
  return l.size();
}

TEST(EngineHarmony, EachVoiceDelayShiftsItsOnset) {
  const std::vector<float> in = vowel(36000, 220.0f, 9600);
  const std::array<double, 7> delay_ms = {5.0, 12.0, 20.0, 33.0, 47.0, 80.0, 150.0};
  for (std::size_t k = 0; k < 7; ++k) {
    const std::string on = "hon_" + std::to_string(k + 1), del = "hdel_" + std::to_string(k + 1);
    Params c;
    harmony_case(c);
    c.set("hon_1", 0).set(on, 1).set(del, 0);
    const Rendered plain = render(c.settings(), in);
    c.set(del, delay_ms[k]);
    const Rendered late = render(c.settings(), in);
    const auto t0 = static_cast<double>(onset(plain.stems[2 * k], plain.stems[2 * k + 1]));
    const auto t1 = static_cast<double>(onset(late.stems[2 * k], late.stems[2 * k + 1]));
    ASSERT_LT(t0, 36000.0) << "voice " << k + 1 << " never sounds";
    EXPECT_NEAR((t1 - t0) / kRate * 1000.0, delay_ms[k], 1.0) << "voice " << k + 1;
    // The other voices' stems stay silent.
    for (std::size_t j = 0; j < 8; ++j) {
      if (j == k) continue;
      EXPECT_EQ(ct_test::rms(late.stems[2 * j]), 0.0) << "stem " << j << " with voice " << k + 1;
    }
  }
}

TEST(EngineHarmony, MidiHarmonyTakesTheHeldNotes) {
  // "MIDI Harmony" with C3, E3 and G3 held under a sung A: voice 1 takes C, placed within
  // a fifth of the lead (3 semitones up); voice 2 takes E (5 down).
  Params c;
  harmony_case(c);
  c.set("hmidi", 1).set("hon_2", 1).set("hpan_2", 0);
  Settings s = c.settings();
  for (unsigned n : {48u, 52u, 55u}) s.tune.held.set(n);
  const std::vector<float> in = vowel(72000);
  const Rendered r = render(s, in);
  const std::size_t from = 36000, n = 24000;
  for (const auto& [stem, want] : {std::pair{0, 261.63}, std::pair{2, 164.81}}) {
    const double hz = ct_test::peak_line_hz(r.stems[stem], from, n, kRate, want * 0.95, want * 1.05);
    EXPECT_NEAR(hz, want, want * 0.005) << "stem " << stem;
  }
}

TEST(EngineHarmony, LeadLevelLowersOnlyTheLead) {
  const std::vector<float> in = vowel(72000);
  Params c;
  harmony_case(c);
  const Rendered full = render(c.settings(), in);
  c.set("hlead", -12.0);
  const Rendered low = render(c.settings(), in);
  const std::size_t from = 36000, n = 24000;
  const double voice_hz = ct_test::peak_line_hz(full.out.l, from, n, kRate, 310.0, 350.0);
  EXPECT_NEAR(ct_test::line_db(low.out.l, from, n, 220.0, kRate) - ct_test::line_db(full.out.l, from, n, 220.0, kRate),
              -12.0, 0.5);
  EXPECT_NEAR(
      ct_test::line_db(low.out.l, from, n, voice_hz, kRate) - ct_test::line_db(full.out.l, from, n, voice_hz, kRate),
      0.0, 0.5);
}

TEST(EngineHarmony, HarmonyLevelAndArpActivityReachTheEditor) {
  auto shared = analysis::new_shared_analysis();
  shared->monitor.store(1);
  Params c;
  harmony_case(c);
  c.set("arp_on", 1);
  const Settings s = c.settings();
  DspEngine e = testing::make_engine(EngineMode::studio, kRate);
  std::vector<float> l = vowel(48000), r = l;
  double beat = 0.0;
  for (std::size_t off = 0; off + kBlock <= l.size(); off += kBlock) {
    engine_process(e, l.data() + off, r.data() + off, kBlock, std::nullopt, 120.0, beat, s, true, shared.get());
    beat += kBlock * 2.0 / kRate;
  }
  EXPECT_GT(analysis::history_value(*shared, dsp::hist::kHarmonyLevel, 0), 0.01f);
  EXPECT_GT(analysis::history_value(*shared, dsp::hist::kArpPeak, 0), 0.01f);
  EXPECT_GT(shared->section_activity[dsp::kSecArp].load(), 0.05f);
}

// The impulse lands where the reported latency says with HARMONY apart from TUNE (its own
// tracker) and the arpeggiator on, in every quality mode.
TEST(EngineVoiceLatency, ImpulseLandsAtTheReportedLatency) {
  for (EngineMode mode : {EngineMode::studio, EngineMode::live, EngineMode::ultra_low, EngineMode::tracking,
                          EngineMode::tracking_no_tune}) {
    for (float fs : {44100.0f, 48000.0f, 96000.0f}) {
      for (const dsp::ChainOrder& order : {dsp::ChainOrder{0, 1, 2, 3, 4, 12, 13, 5, 6, 7, 8, 9, 10},
                                           dsp::ChainOrder{0, 12, 1, 2, 13, 3, 4, 5, 6, 7, 8, 9, 10}}) {
        DspEngine e = testing::make_engine(mode, fs);
        Settings s = testing::quiet_settings();
        s.order = order;
        s.arp.on = true;
        s.arp.mix = 0.75f;
        const std::size_t n = 16000;
        const Stereo out = testing::run(e, testing::impulse(n, 0, 0.5f), s, 512);
        const std::size_t d = engine_latency(e);
        ASSERT_LT(d, n);
        if (mode < EngineMode::tracking) { EXPECT_EQ(e.arp_latency, e.arp_lookahead); }
        EXPECT_EQ(e.harmony_own_tracker, mode != EngineMode::tracking_no_tune);
        for (std::size_t i = 0; i < n; ++i) {
          const float want = i == d ? 0.5f : 0.0f;
          ASSERT_NEAR(out.l[i], want, i == d ? 0.1f : 1e-6f) << mode << " " << fs << " at " << i << " of " << d;
          ASSERT_NEAR(out.r[i], want, i == d ? 0.1f : 1e-6f) << mode << " " << fs << " at " << i << " of " << d;
        }
      }
    }
  }
}

// The default arpeggio ("Chord", root C, "In Key", octave 3, "Up", one voice, "1/16",
// gate 60 %) as the note pool and play order define it: the C major triad on C3 played
// upwards from the first step, one note a sixteenth.
double expected_step_hz(std::size_t step) {
  constexpr std::array<int, 7> major = {0, 2, 4, 5, 7, 9, 11};
  const int root = 0 + 12 * 3 + 12;                                           // "C", octave 3
  const std::array<int, 3> chord = {root, root + major[2], root + major[4]};  // scale steps 0, 2, 4
  const int note = chord[step % chord.size()];                                // "Up" from the restart
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

TEST(EngineArp, StepsFollowTheGridAndSingTheChord) {
  Params c;
  c.set("arp_on", 1).set("scale", 1).set("key", 0);
  const std::vector<float> in = vowel(30 * 6000);
  const Rendered r = render(c.settings(), in, EngineMode::studio, true);
  const std::vector<float>& wet = r.stems[14];
  const std::size_t step = 6000;  // a sixteenth at 120 BPM and 48 kHz: 125 ms
  std::size_t checked = 0;
  for (std::size_t k = 4; (k + 1) * step < wet.size(); ++k) {
    // The step sounds for 60 % of its length; the release of the step before has faded
    // by some 30 dB when the next one rises out of it.
    float peak = 0.0f;
    for (std::size_t i = k * step; i < k * step + 3600; ++i) peak = std::max(peak, std::fabs(wet[i]));
    ASSERT_GT(peak, 0.01f) << "step " << k;
    std::size_t at = k * step - 48;
    while (at < k * step + 480 && std::fabs(wet[at]) < 0.02f * peak) ++at;
    // The voice is a train of pitch pulses: the first one clearly above the fading
    // step before may come up to half a millisecond after the gate opened.
    const double late_ms = (static_cast<double>(at) - static_cast<double>(k * step)) / kRate * 1000.0;
    EXPECT_GE(late_ms, -1.0) << "step " << k;
    EXPECT_LE(late_ms, 1.5) << "step " << k;
    const double hz = ct_test::pitch_hz(wet, k * step + 1200, 2000, kRate, 100.0, 300.0);
    EXPECT_NEAR(1200.0 * std::log2(hz / expected_step_hz(k)), 0.0, 20.0) << "step " << k << " at " << hz << " Hz";
    ++checked;
  }
  EXPECT_GE(checked, 20u);
}

TEST(EngineArp, SwitchedOffItKeepsItsStateAndDelaysNothing) {
  DspEngine e = testing::make_engine(EngineMode::studio, kRate);
  Settings s = testing::quiet_settings();
  s.arp.on = true;
  s.arp.mix = 0.75f;
  s.arp.rate = 13;
  s.arp.source = 1;
  s.arp.octave = 3;
  s.arp.voices = 1;
  s.arp.gate = 0.6f;
  s.arp.n_steps = 16;
  for (auto& st : s.arp.steps) st = {true, 0.8f, 0, 0, false, false};
  std::vector<float> l = vowel(48000), r = l;
  double beat = 0.0;
  const auto run = [&](const Settings& set, std::size_t off) {
    engine_process(e, l.data() + off, r.data() + off, kBlock, std::nullopt, 120.0, beat, set, true, nullptr);
    beat += kBlock * 2.0 / kRate;
  };
  for (std::size_t off = 0; off < 24000; off += kBlock) run(s, off);
  ASSERT_GT(e.arp->state().counter, 0u);
  s.arp.on = false;
  run(s, 24064);  // the switch restarts the steps once, as switching on does
  const auto& st = e.arp->state();
  const auto counter = st.counter;
  const auto position = st.position;
  const auto write_pos = st.tracker.write_pos;
  const auto ring_write = st.ring_write;
  std::vector<float> in(l.begin() + 24576, l.end());
  for (std::size_t off = 24576; off + kBlock <= l.size(); off += kBlock) run(s, off);
  EXPECT_EQ(st.counter, counter);
  EXPECT_EQ(st.position, position);
  EXPECT_EQ(st.tracker.write_pos, write_pos);
  EXPECT_EQ(st.ring_write, ring_write);
  EXPECT_EQ(e.arp_latency, 0u);
  // Exactly the input, delayed by the latency left (everything else is off).
  const std::size_t d = engine_latency(e);
  const std::size_t end = 24576 + (l.size() - 24576) / kBlock * kBlock;
  for (std::size_t i = 24576 + 4096; i < end; ++i) ASSERT_EQ(l[i], in[i - 24576 - d]) << i;
}

}  // namespace
}  // namespace kavo::engine
