// Making the captured take's audio pages ahead of need.
#pragma once

#include <atomic>
#include <cstddef>

#include "kavo/analysis/shared_analysis.h"

namespace kavo::analysis {

// The page, created silent and stamped with the current take when missing (once, by whichever
// thread asks first); null past the last page or when memory runs out. The editor makes the
// pages ahead of the playhead so the audio thread seldom has to.
std::atomic<float>* take_page_made(SharedAnalysis& s, std::size_t page) noexcept;

}  // namespace kavo::analysis
