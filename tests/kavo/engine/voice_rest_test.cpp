// The voice sections that may leave the per-sample walk while they pass the
// voice through: one copy ticked through a stretch and one that rested over it
// must sound the same once switched back on, and neither may claim to rest
// while a tick would change the voice.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "kavo/dsp/chain_order.h"
#include "kavo/dsp/scales.h"
#include "kavo/engine/voice_sections.h"
#include "kavo/sections/arp/note_pool.h"
#include "tests/support/signals.h"

namespace kavo::engine {
namespace {

constexpr float kFs = 48000.0f;
constexpr std::size_t kOff = 6000, kOn = 12000;
constexpr double kTempo = 120.0;

const std::vector<float>& voice() {
  static const std::vector<float> v = ct_test::harmonic_vowel(0.3f, kOff + kOn, kFs);
  return v;
}

settings::Settings arp_settings(bool on) {
  settings::Settings s;
  auto& a = s.arp;
  a.on = on;
  a.source = sections::arp::kSourceMidi;
  a.rate = 13;
  a.gate = 0.8f;
  a.range = 1;
  a.voices = 2;
  a.spread = 1.0f;
  a.mix = 1.0f;
  a.n_steps = 16;
  a.atk_ms = 5.0f;
  a.dec_ms = 100.0f;
  a.sus = 0.8f;
  a.rel_ms = 50.0f;
  a.tone_hz = 20000.0f;
  a.mask = dsp::scale_mask(0, dsp::kScaleMajor);
  for (unsigned n : {55u, 59u, 62u}) a.held.set(n);
  return s;
}

// The standard order (HARMONY right after TUNE, sharing its tracker), or with
// HARMONY moved to the end, where it needs its own.
settings::Settings harmony_settings(bool apart) {
  settings::Settings s;
  dsp::ChainOrder order = dsp::kStandardChainOrder;
  if (apart) {
    const auto at = std::find(order.begin(), order.end(), dsp::kSecHarmony);
    std::rotate(at, at + 1, order.end());
  }
  std::copy(order.begin(), order.end(), s.order.begin());
  s.pitch_edit_on = true;
  return s;
}

struct Sample {
  float l = 0.0f, r = 0.0f;
  bool stereo = false;
};

template <class S>
Sample tick(S& sec, std::size_t i, sections::TickContext& ctx, sections::SectionTaps& taps) {
  sections::ChainSample x;
  x.l = voice()[i];
  x.r = 0.5f * voice()[i];
  x.stereo = true;
  x.fx_beat = static_cast<double>(i) * kTempo / 60.0 / kFs;
  x.frame_a = x.frame_b = static_cast<std::int32_t>(i / 1500);
  x.at = static_cast<std::uint32_t>(i % 512);
  sec.tick(x, ctx, taps);
  return {x.l, x.r, x.stereo};
}

TEST(VoiceSectionRest, RestedAndTickedCopiesComeBackAlike) {
  std::vector<float> hist(dsp::hist::kCount, 0.0f);
  sections::SectionMeters meters;
  sections::SectionTaps taps;
  taps.frame = hist.data();
  taps.meters = &meters;
  sections::TickContext ctx;
  ctx.fx_tempo = kTempo;
  ctx.fx_playing = true;

  // The HARMONY position plays pitch edits back while it has its own tracker.
  std::vector<std::atomic<float>> offsets(16), levels(16), captured(16);
  for (std::size_t f = 0; f < offsets.size(); ++f) {
    offsets[f] = f % 2 == 0 ? 3.0f : 0.0f;
    levels[f] = 0.0f;
    captured[f] = 0.0f;
  }
  ctx.edits = {offsets.data(), levels.data(), captured.data(), offsets.size()};

  {
    SCOPED_TRACE("arpeggiator");
    const settings::Settings off = arp_settings(false), on = arp_settings(true);
    auto ticked = ArpSection::create(kFs, 0), rested = ArpSection::create(kFs, 0);
    for (ArpSection* a : {ticked.get(), rested.get()}) {
      a->reset();
      a->prepare(off);
    }
    ASSERT_TRUE(rested->resting());
    for (std::size_t i = 0; i < kOff; ++i) {
      const Sample y = tick(*ticked, i, ctx, taps);
      ASSERT_EQ(y.l, voice()[i]) << i;  // resting: handed back untouched
      ASSERT_EQ(y.r, 0.5f * voice()[i]) << i;
    }
    sections::rest_section(*rested, sections::RestInput{nullptr, nullptr, nullptr, kOff}, taps);
    // Switched on, the engine starts its steps and tracker again.
    for (ArpSection* a : {ticked.get(), rested.get()}) {
      a->restart();
      a->set_block(a->state().lookahead, 0);
      a->prepare(on);
    }
    EXPECT_FALSE(rested->resting());
    bool changed = false;
    for (std::size_t i = kOff; i < kOff + kOn; ++i) {
      const Sample a = tick(*ticked, i, ctx, taps), b = tick(*rested, i, ctx, taps);
      ASSERT_EQ(a.l, b.l) << i;
      ASSERT_EQ(a.r, b.r) << i;
      changed = changed || a.l != voice()[i];
    }
    EXPECT_TRUE(changed) << "the arpeggiator never sounded";
  }

  for (const bool apart : {false, true}) {
    SCOPED_TRACE(apart ? "HARMONY apart from TUNE" : "HARMONY next to TUNE");
    const settings::Settings s = harmony_settings(apart);
    auto ticked = HarmonySection::create(kFs, 0), rested = HarmonySection::create(kFs, 0);
    // Asked before the engine settles the tracker for the block, the order decides.
    for (HarmonySection* h : {ticked.get(), rested.get()}) h->prepare(s);
    EXPECT_EQ(rested->resting(), !apart);
    for (HarmonySection* h : {ticked.get(), rested.get()}) h->set_own_tracker(apart);
    EXPECT_EQ(rested->resting(), !apart);
    if (apart) continue;
    for (std::size_t i = 0; i < kOff; ++i) {
      const Sample y = tick(*ticked, i, ctx, taps);
      ASSERT_EQ(y.l, voice()[i]) << i;
      ASSERT_EQ(y.r, 0.5f * voice()[i]) << i;
    }
    sections::rest_section(*rested, sections::RestInput{nullptr, nullptr, nullptr, kOff}, taps);
    // The order changes: both now run their own trackers.
    const settings::Settings moved = harmony_settings(true);
    for (HarmonySection* h : {ticked.get(), rested.get()}) {
      h->prepare(moved);
      h->set_own_tracker(true);
    }
    EXPECT_FALSE(rested->resting());
    for (std::size_t i = kOff; i < kOff + kOn; ++i) {
      const Sample a = tick(*ticked, i, ctx, taps), b = tick(*rested, i, ctx, taps);
      ASSERT_EQ(a.l, b.l) << i;
      ASSERT_EQ(a.r, b.r) << i;
    }
  }
}

}  // namespace
}  // namespace kavo::engine
