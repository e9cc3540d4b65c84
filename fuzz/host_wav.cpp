// clap-host's WAV reader.
#include <span>

#include "fuzz/fuzz.h"
#include "tools/clap-host/wav.h"

// A 100-byte input may raise the heap by 400 + 1048576 bytes.
CT_FUZZ_ALLOWANCE_MB(1)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)clihost::parse_wav(std::span<const std::uint8_t>(data, size));
  return 0;
}
