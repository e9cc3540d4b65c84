#pragma once
// The fixed output stage of the main engine, run sample by sample over the
// chain pass's result.

#include <cstddef>

#include "kavo/engine/engine.h"

namespace kavo::engine {

struct OutputPeaks {
  float l = 0.0f, r = 0.0f;  // decaying output peaks, before the same-loudness compare
  float any = 0.0f;          // largest final sample of the block (for the idle decision)
  float limiter_gr = 0.0f;   // dB, block maximum
  float clip_gr = 0.0f;      // dB, block maximum
};

// What the output pass hands to the editor, when it watches.
struct OutputContext {
  analysis::SharedAnalysis* shared = nullptr;  // present only while monitored
  analysis::RingCursors* cursors = nullptr;
  analysis::AnalysisTap feed = analysis::AnalysisTap::off;
  int tapped_slot = -1;
};

// Reads the raw input from left/right (it enters the dry rings) and writes the
// final samples there.
OutputPeaks output_pass(DspEngine& e, float* left, float* right, std::size_t n, const Settings& s,
                        const OutputContext& ctx) noexcept;

}  // namespace kavo::engine
