// Cost per sample of the REVERB section at 48 kHz: the main reverb alone,
// with shimmer and reverse, with both layers, and the spring type; and of
// one reverb network on its own (as the pads and the auto-throw run it).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/reverb/reverb.h"

namespace {

namespace rv = kavo::sections::reverb;
namespace sp = kavo::sections::space;
// Measures reverb cost at two levels: run drives the whole section through Reverb::tick, and
// run_net drives a bare ReverbNet through space_process. Both use the same input and count
// samples, so the plate, early room and spring cases can be compared across the levels by their
// type numbers 0, 2 and 6. State is built before the timed loop and keeps its tail from one
// iteration to the next.
constexpr float kFs = 48000.0f;

kavo::settings::Settings main_only(unsigned kind) {
  kavo::settings::Settings s{};
  // Both the space switch and the reverb's own switch are set, as the section gets both groups of
  // settings on each tick.
  s.space.space_on = s.reverb.rev_on = true;
  s.reverb.rev_mix = 0.3f;
  s.reverb.rev_sec = 1.0f;
  s.reverb.rev_kind = kind;
  s.reverb.rev_size = 0.6f;
  s.reverb.rev_damp = 0.4f;
  s.reverb.rev_pre = 20.0f;
  s.reverb.rev_width = 1.0f;
  s.reverb.rev_lc = 150.0f;
  s.reverb.rev_hc = 9000.0f;
  s.reverb.rev_duck = 0.3f;
  return s;
}

kavo::settings::RevLayer layer(unsigned kind) {
  // The values are positional, so this list must follow the field order of RevLayer; a reordered
  // field of the same type would still compile.
  return kavo::settings::RevLayer{true, kind, 0.6f, 0.5f, 10.0f, 0.5f, 1.2f, 200.0f, 8000.0f, 0.2f, 0.0f, 0.0f};
}

// At 48 kHz, 0.0288 radians a sample is about 220 Hz and 0.41 about 3130 Hz. The second tone has
// an amplitude of 0.3 * 0.16 = 0.048.
std::vector<float> input() {
  std::vector<float> in(2048);
  for (std::size_t i = 0; i < in.size(); ++i)
    in[i] = 0.3f * (std::sin(0.0288f * static_cast<float>(i)) + 0.16f * std::sin(0.41f * static_cast<float>(i)));
  return in;
}

void run(benchmark::State& state, const kavo::settings::Settings& s) {
  const std::vector<float> in = input();
  rv::Reverb rev(kFs);
  sp::SpaceDuck duck;
  kavo::dsp::StereoWidth width = kavo::dsp::new_stereo_width(kFs);
  for (auto _ : state) {
    float acc = 0.0f;
    for (float x : in) {
      // The space sample is new for each input sample, while duck and width live across the whole
      // run because they carry state.
      sp::SpaceSample sv;
      acc += rev.tick(x, x, sv, duck, width, 1.0f, 0.0f, s.reverb, s.space).l;
    }
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(in.size()));
}

void BM_ReverbPlate(benchmark::State& state) { run(state, main_only(0)); }
void BM_ReverbRoomEarly(benchmark::State& state) { run(state, main_only(2)); }
void BM_ReverbShimmerReverse(benchmark::State& state) {
  kavo::settings::Settings s = main_only(1);
  s.reverb.shimmer = 0.5f;
  s.reverb.rev_reverse = 0.3f;
  run(state, s);
}
void BM_ReverbThreeLayers(benchmark::State& state) {
  // Type 1 is the main reverb, and the two layers of types 10 and 13 make up the three.
  kavo::settings::Settings s = main_only(1);
  s.reverb.rev_layers[0] = layer(10);
  s.reverb.rev_layers[1] = layer(13);
  run(state, s);
}
void BM_ReverbSpring(benchmark::State& state) { run(state, main_only(6)); }

// One network, controls made safe once as the section does per block.
void run_net(benchmark::State& state, unsigned kind, float shimmer, float reverse) {
  const std::vector<float> in = input();
  rv::ReverbNet net = rv::new_reverb_net(kFs);
  // The type is chosen once before timing, so the cost of switching is not in the result.
  rv::set_reverb_type(net, kind);
  const rv::NetControls c = rv::net_controls(0.6f, 0.4f, 20.0f, shimmer, reverse);
  for (auto _ : state) {
    float acc = 0.0f;
    for (float x : in) acc += rv::space_process(net, false, x, c).l;
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(in.size()));
}
void BM_NetPlate(benchmark::State& state) { run_net(state, 0, 0.0f, 0.0f); }
void BM_NetRoomEarly(benchmark::State& state) { run_net(state, 2, 0.0f, 0.0f); }
void BM_NetHallShimmerReverse(benchmark::State& state) { run_net(state, 1, 0.5f, 0.3f); }
void BM_NetSpring(benchmark::State& state) { run_net(state, 6, 0.0f, 0.0f); }

BENCHMARK(BM_ReverbPlate);
BENCHMARK(BM_ReverbRoomEarly);
BENCHMARK(BM_ReverbShimmerReverse);
BENCHMARK(BM_ReverbThreeLayers);
BENCHMARK(BM_ReverbSpring);
BENCHMARK(BM_NetPlate);
BENCHMARK(BM_NetRoomEarly);
BENCHMARK(BM_NetHallShimmerReverse);
BENCHMARK(BM_NetSpring);

}  // namespace
