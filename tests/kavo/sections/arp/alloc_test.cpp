/*
 * Drives the arpeggiator's building blocks, then the whole section, and expects no heap allocation
 * while they run. Each test does its setup first and then opens an AllocationWindow, so that only
 * the processing calls are counted. Results are folded into running totals that are checked at the
 * end, which keeps the computed values in use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kavo/dsp/scales.h"
#include "kavo/sections/arp/note_pool.h"
#include "kavo/sections/arp/step_clock.h"
#include "kavo/sections/arp/step_notes.h"
#include "kavo/sections/arp/voice_shaping.h"
#include "kavo/sections/arp/unvoiced_shifter.h"
#include "kavo/sections/arp/chop_word.h"
#include "tests/support/alloc_counter.h"

namespace kavo::sections::arp {
namespace {

TEST(ArpNotePoolAlloc, PoolsAndPatternsNeverAllocate) {
  settings::ArpSettings a{};
  a.mask = dsp::scale_mask(0, dsp::kScaleMajor);
  a.range = 4;
  a.auto_chord = true;
  for (unsigned n = 40; n < 60; n += 3) {
    a.held.set(n);
    a.played[a.played_n++] = std::uint8_t(n);
  }
  std::array<std::int32_t, kPoolMax> out{};
  std::uint64_t sink = 0;
  auto sib = SibilanceDetector::create(48000.0f);
  const auto coeffs = envelope_coeffs(5.0f, 50.0f, 100.0f, 48000.0f);
  VoiceEnvelope env;
  auto shifter = UnvoicedShifter::create(48000.0f);
  auto chop = ChopWord::create(48000.0f);
  WalkState walk;
  // Opened after the detector, shifter, chop buffer and envelope exist, so whatever their creation
  // allocates stays out of the count. Anything added below this line is measured.
  ct_test::AllocationWindow w;
  for (std::uint8_t source = 0; source < 5; ++source)
    for (std::uint8_t chord = 0; chord < 23; ++chord)
      for (std::uint8_t style = 0; style < 7; ++style) {
        a.source = source;
        a.chord = chord;
        a.map_style = style;
        a.dir = std::uint8_t(style * 2);
        const int n = arp_note_pool(a, true, 61.3f + float(style), out);
        for (std::uint64_t pos = 0; pos < 40; ++pos)
          for (std::uint8_t order = 0; order < 14; ++order)
            sink += pattern_index(order, pos, std::uint64_t(n), kPatternSeed);
        // Only the first n entries of out belong to this combination; the rest may be left over
        // from an earlier, larger pool.
        const std::span<const std::int32_t> p(out.data(), std::size_t(n));
        // walk carries over from one combination to the next, and its pos feeds the voice choice
        // below.
        walk_advance(walk, a, p, true, 64.0f, false);
        sink += std::uint64_t(pick_voices(a, p, a.steps[0], sink, walk.pos).voices) + step_takes_notes(a, style, false);
      }
  float levels = 0.0f;
  for (int i = 0; i < 1000; ++i) {
    const double pos = 0.37 * i - 3.0;
    // Positions start at -3, so the +10 lifts the small negative steps above zero before the cast
    // to unsigned.
    sink += std::uint64_t(swung_step(pos, 0.4f).step + 10) + bar_plays(std::uint8_t(i % 5), pos, false, true);
    levels +=
        env.tick(i % 200 < 100 ? 0.8f : 0.0f, 0.5f, coeffs) + sib.tick(0.3f * float(std::sin(0.9 * i)), 1.0f, 0.2f);
    levels += std::fabs(shifter.tick(0.3f * float(std::sin(0.05 * i)), shifter_ratio(64.0f, true, 60.0f)));
    for (int k = 0; k < 24; ++k) {
      const int t = i * 24 + k;
      // t runs from 0 to 23999: 12000 samples of tone, 8000 of silence, then tone again.
      chop.capture(t % 20000 < 12000 ? 0.3f * float(std::sin(0.03 * t)) : 0.0f, true, 57.0f);
      if (t % 4000 == 0) chop.retrigger(t % 4, 60.0f);
      levels += std::fabs(chop.replay(t % 4, true, true));
    }
    levels += voice_pan(i % 4, 4, 0.6f).left + mix_levels(0.6f, 0.2f, 0.9f).dry + step_beats(std::uint8_t(i % 16));
  }
  EXPECT_EQ(w.count(), 0u);
  EXPECT_GT(sink, 0u);
  EXPECT_GT(levels, 0.0f);
}

}  // namespace
}  // namespace kavo::sections::arp

#include "kavo/sections/arp/arp_state.h"

namespace kavo::sections::arp {
namespace {

TEST(ArpStateAlloc, ProcessingNeverAllocates) {
  for (std::uint8_t engine : {0, 1}) {
    auto st = new_arp_state(0, 48000.0f);
    settings::Settings s;
    s.arp.on = true;
    s.arp.engine = engine;
    s.arp.source = engine == 0 ? kSourceVoiceChords : kSourceMidi;
    s.arp.map_style = 1;
    s.arp.mask = dsp::scale_mask(0, dsp::kScaleMajor);
    s.arp.held.set(60);
    s.arp.auto_chord = true;
    s.arp.voices = 4;
    s.arp.rate = 13;
    s.arp.gate = 0.7f;
    s.arp.mix = 0.6f;
    s.arp.dir = kOrderWanderer;
    s.arp.glide_ms = 30.0f;
    s.arp.steps[1].glide = true;
    s.arp.tone_hz = 3000.0f;
    s.arp.sib_pass = 0.5f;
    s.arp.bars = 1;
    float sum = 0.0f;
    ct_test::AllocationWindow w;
    // One second of audio. At 120 BPM a beat lasts 24000 samples, so n / 24000.0 is the position
    // in beats and the run covers two beats.
    for (int n = 0; n < 48000; ++n) {
      const float x = n % 20000 < 14000 ? 0.3f * float(std::sin(0.026 * n)) : 0.0f;
      const auto [l, r] = arp_process(st, s, true, x, x, n / 24000.0, 120.0);
      sum += std::fabs(l) + std::fabs(r);
    }
    EXPECT_EQ(w.count(), 0u);
    // A NaN or infinity from either channel stays in the sum, and fabs stops opposite signs from
    // cancelling, so one check covers the whole run.
    EXPECT_TRUE(std::isfinite(sum));
  }
}

}  // namespace
}  // namespace kavo::sections::arp
