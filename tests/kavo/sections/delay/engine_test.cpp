// The delay as the engine runs it: at its place in the chain, at the effects
// tempo, in any block size, feeding the reverb behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/kavo/engine/engine_fixture.h"

namespace kavo::engine {
namespace {

using testing::Stereo;

Settings echo_on() {
  Settings s = testing::quiet_settings();
  s.space.space_on = s.delay.dly_on = true;
  s.delay.dly_sec = 1.0f;
  s.delay.delay_mix = 1.0f;
  s.delay.delay_div = 11;  // 1/8
  s.delay.delay_tone = 30000.0f;
  s.space.duck_off = true;
  return s;
}

// Where the echo of an impulse (after the throw gain has opened) lands.
std::size_t echo_position(const Settings& s, double tempo, std::size_t block, std::size_t& lat) {
  DspEngine e = testing::make_engine(EngineMode::studio);
  lat = engine_latency(e);
  testing::run(e, Stereo{std::vector<float>(8192, 0.0f), std::vector<float>(8192, 0.0f)}, s, block, tempo);
  const Stereo y = testing::run(e, testing::impulse(40000, 0, 0.1f), s, block, tempo);
  std::size_t best = lat + 10;
  for (std::size_t i = lat + 10; i < y.l.size(); ++i)
    if (std::fabs(y.l[i]) > std::fabs(y.l[best])) best = i;
  return best;
}

TEST(DelayInEngine, EchoFollowsTheEffectsTempoInAnyBlockSize) {
  struct Case {
    const char* name;
    double host_tempo;
    double fx_tempo;
    std::size_t block;
    std::size_t echo;  // samples after the dry impulse
  };
  const Case cases[] = {
      {"host 120, blocks of 64", 120.0, 0.0, 64, 12001},
      {"host 120, blocks of 1000", 120.0, 0.0, 1000, 12001},
      {"host 90", 90.0, 0.0, 480, 16001},
      {"effects tempo 150 over host 90", 90.0, 150.0, 480, 9601},
  };
  for (const Case& c : cases) {
    Settings s = echo_on();
    s.fx_tempo = c.fx_tempo;
    std::size_t lat = 0;
    const std::size_t at = echo_position(s, c.host_tempo, c.block, lat);
    EXPECT_EQ(at, lat + c.echo) << c.name;
  }
}

TEST(DelayInEngine, TheReverbHearsTheDelaysWet) {
  // The echo (no feedback) has passed before the window opens, so only the
  // reverb of what the delay handed over can add to the tail.
  Settings with = echo_on();
  with.reverb.rev_on = true;
  with.reverb.rev_mix = 1.0f;
  with.reverb.rev_sec = 1.0f;
  with.reverb.rev_size = 0.5f;
  with.reverb.rev_hc = 20000.0f;
  Settings without = with;
  without.delay.dly_on = false;
  const auto tail = [](const Settings& s) {
    DspEngine e = testing::make_engine(EngineMode::studio);
    const Stereo y = testing::run(e, testing::impulse(48000, 8192, 0.1f), s, 480);
    double acc = 0.0;
    for (std::size_t i = 8192 + 13000; i < 48000; ++i) acc += std::fabs(y.l[i]) + std::fabs(y.r[i]);
    return acc;
  };
  EXPECT_GT(tail(with), tail(without));
}

}  // namespace
}  // namespace kavo::engine
