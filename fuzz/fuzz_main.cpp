// libFuzzer's entry for one target (the build defines CT_FUZZ_NAME): the target runs under the
// memory watch, and an input above the target's stated limit ends the run as a crash would, so
// libFuzzer keeps it.
#include <cstdlib>

#include "fuzz/fuzz.h"
#include "fuzz/memory_watch.h"

extern "C" int CT_FUZZ_CAT(ct_fuzz_entry_, CT_FUZZ_NAME)(const std::uint8_t* data, std::size_t size);
std::size_t CT_FUZZ_CAT(ct_fuzz_allowance_, CT_FUZZ_NAME)();

#define CT_FUZZ_STR2(x) #x
#define CT_FUZZ_STR(x) CT_FUZZ_STR2(x)

// One empty input before the timer starts, so what a target builds once (a plug-in instance,
// an editor state) does not count against the first real input's second.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const std::uint8_t nothing = 0;
  CT_FUZZ_CAT(ct_fuzz_entry_, CT_FUZZ_NAME)(&nothing, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!ct_fuzz::run_within_memory(&CT_FUZZ_CAT(ct_fuzz_entry_, CT_FUZZ_NAME), data, size,
                                  CT_FUZZ_CAT(ct_fuzz_allowance_, CT_FUZZ_NAME)(), CT_FUZZ_STR(CT_FUZZ_NAME)))
    std::abort();
  return 0;
}
