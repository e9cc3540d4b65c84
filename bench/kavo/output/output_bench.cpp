// Cost of the output stage per block: the plain path, the oversampled path,
// and everything switched on while the editor watches.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/output/output_stage.h"

namespace {

using kavo::output::OutputParams;

constexpr float kFs = 48000.0f;
constexpr std::size_t kBlock = 512;

OutputParams params_for(int variant) {
  OutputParams p;
  if (variant == 3 || variant == 4) {
    // The plug-in's defaults: limiter and true peak on, level-matched bypass.
    p.lim_on = true;
    p.ceiling = -1.0f;
    p.lim_release = 60.0f;
    p.true_peak = true;
    p.lmatch = true;
    p.clip_soft = 0.5f;
    return p;
  }
  p.lim_on = true;
  p.ceiling = -1.0f;
  if (variant >= 1) p.clip_on = true;  // the oversampled path
  if (variant >= 2) {
    p.lmatch = true;
    p.mix = 0.8f;
    p.cmp_ref = 0.02f;
    p.auto_loud = -14.0f;
    p.auto_center = true;
    p.bus_duck_db = 4.0f;
    p.bus_lead = 0.1f;
    p.bus_carve = 1.0f;
    p.bus_lead_pres = 0.1f;
    p.pocket_on = true;
    p.pocket = {1.0f, 9.0f};
    p.rider = {kavo::dsp::kRiderLoudness, 0.0f, 9.0f, 0.5f, 0.0f};
  }
  return p;
}

void BM_OutputStage(benchmark::State& state) {
  const int variant = static_cast<int>(state.range(0));
  kavo::output::OutputConfig c{kFs, true, kavo::output::output_lookahead(0, kFs), 4096};
  auto stage = kavo::output::OutputStage::create(c).value();
  auto shared = kavo::analysis::new_shared_analysis();
  shared->monitor.store(variant == 2 ? 1 : 0);
  auto history = kavo::analysis::new_history_writer(kFs);
  kavo::analysis::RingCursors cursors{};
  const kavo::output::OutputAnalysis an{shared.get(), &history, &cursors, nullptr};
  std::vector<float> cl(kBlock), cr(kBlock), sl(kBlock), sr(kBlock), l(kBlock), r(kBlock);
  // Variant 4 keeps the voice under the ceiling, as most of a take is.
  const float level = variant == 4 ? 0.5f : 1.0f;
  for (std::size_t i = 0; i < kBlock; ++i) {
    cl[i] = level * 1.2f * std::sin(0.13f * float(i));
    cr[i] = level * 1.1f * std::sin(0.07f * float(i));
    sl[i] = sr[i] = 0.5f * std::sin(0.02f * float(i));
  }
  const OutputParams p = params_for(variant);
  for (auto _ : state) {
    std::copy(cl.begin(), cl.end(), l.begin());
    std::copy(cr.begin(), cr.end(), r.begin());
    kavo::output::OutputBlock io{cl.data(), cr.data(), l.data(), r.data(), sl.data(), sr.data(), kBlock, 88};
    stage.process(io, p, nullptr, an);
    benchmark::DoNotOptimize(l.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kBlock));
}
// 0: plain path with the limiter; 1: oversampled (clipper on); 2: everything on, monitored;
// 3: the plug-in's default output settings (oversampled for true peak); 4: the same
// with the voice under the ceiling, the limiter at rest.
BENCHMARK(BM_OutputStage)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4);

}  // namespace
