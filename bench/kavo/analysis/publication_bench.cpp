// Cost of what the engine writes for the editor per block, and of what the
// editor reads per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kavo/analysis/history_writer.h"
#include "kavo/analysis/publication.h"

namespace kavo::analysis {
namespace {

constexpr std::size_t kBlock = 512;

// Monitored main engine: history frames, band peaks, output, tap and
// sidechain rings for one block at 48 kHz.
void BM_MonitoredBlock(benchmark::State& state) {
  const auto s = new_shared_analysis();
  s->tap_slot.store(3);
  HistoryWriter w = new_history_writer(48000.0f);
  std::vector<float> x(kBlock);
  for (std::size_t i = 0; i < kBlock; ++i) x[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
  for (auto _ : state) {
    RingCursors r = load_ring_cursors(*s);
    for (std::size_t i = 0; i < kBlock; ++i) {
      write_sidechain_ring(*s, r, x[i]);
      frame_raise(w.chain, hist::kVoicePeak, std::fabs(x[i]));
      frame_raise(w.chain, hist::kSectionPeak + 1, std::fabs(x[i]));
      history_chain_sample(w);
    }
    for (std::size_t i = 0; i < kBlock; ++i) {
      history_output_bands(w, x[i]);
      frame_raise(w.output, hist::kOutputPeak, std::fabs(x[i]));
      write_output_rings(*s, r, x[i], x[i]);
      write_tap_rings(*s, r, x[i], x[i]);
      history_output_sample(w, *s, false, -20.0f);
    }
    store_ring_cursors(*s, r);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBlock));
}
BENCHMARK(BM_MonitoredBlock);

// One editor frame drawing a 600-column history lane.
void BM_HistoryColumns(benchmark::State& state) {
  const auto s = new_shared_analysis();
  s->frames_written.store(5000);
  std::vector<float> cols(600);
  for (auto _ : state) {
    history_columns(main_history(*s), hist::kOutputPeak, cols.size(), 0, 0, cols);
    benchmark::DoNotOptimize(cols.data());
  }
}
BENCHMARK(BM_HistoryColumns);

}  // namespace
}  // namespace kavo::analysis
