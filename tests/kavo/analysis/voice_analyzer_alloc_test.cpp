// The engine runs the analyzer on the audio thread: feeding it, handing it
// pitch and reading its profile must not touch the heap.
#include <gtest/gtest.h>

#include <cmath>

#include "kavo/analysis/voice_analyzer.h"
#include "tests/support/alloc_counter.h"

namespace kavo::analysis {
namespace {

TEST(VoiceAnalyzerAllocation, PushPitchAndProfileAllocateNothing) {
  VoiceAnalyzer a = new_voice_analyzer(48000.0f);
  float sink = 0.0f;
  ct_test::AllocationWindow window;
  for (std::size_t i = 0; i < 48000; ++i) {
    const float x = 0.3f * std::sin(0.03f * static_cast<float>(i)) * (i % 9600 < 6000 ? 1.0f : 0.01f);
    analyzer_push(a, x, 0.9f * x);
    if (i % 192 == 0) analyzer_note_pitch(a, i % 5 != 0, 50.0f + static_cast<float>(i % 700) * 0.01f);
    if (i % 12000 == 0) sink += analyzer_profile(a).level_db;
  }
  analyzer_reset(a);
  sink += analyzer_profile(a).level_db;
  EXPECT_EQ(window.count(), 0u);
  EXPECT_TRUE(std::isfinite(sink));
}

}  // namespace
}  // namespace kavo::analysis
