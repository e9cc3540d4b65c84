// A reference recording's bytes through the loader's read and analysis.
#include "fuzz/fuzz.h"
#include "kavo/analysis/reference_wav.h"

// The sample pairs (eight bytes each, at most twice the input for 16-bit files) and the analyzer.
CT_FUZZ_ALLOWANCE_MB(32)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)kavo::analysis::analyze_reference_wav(ct_fuzz::text_of(data, size));
  return 0;
}
