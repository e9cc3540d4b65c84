// clap-host's Standard MIDI File reader.
#include <span>

#include "fuzz/fuzz.h"
#include "tools/clap-host/midi_file.h"

// Every note event becomes a record several times the size of its two or three bytes.
CT_FUZZ_ALLOWANCE_MB(4)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)clihost::parse_midi_file(std::span<const std::uint8_t>(data, size));
  return 0;
}
