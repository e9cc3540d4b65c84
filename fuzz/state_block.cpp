// The saved-state block as a host hands it back: length prefix and JSON through the plug-in's
// own state load, into one long-lived instance. The first byte picks the host's read size, so
// short reads are fuzzed too.
#include "fuzz/fuzz.h"
#include "fuzz/kavo_instance.h"

// A state may hold every parameter and field: the parsed record and its applied copies.
CT_FUZZ_ALLOWANCE_MB(64)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ct_fuzz::KavoInstance& k = ct_fuzz::kavo_instance();
  if (size == 0) return 0;
  const std::size_t chunk = data[0] < 0x80 ? std::size_t{1} << 20 : std::size_t{1} + (data[0] & 0x3Fu);
  ct_fuzz::load_state(k, data + 1, size - 1, chunk);
  return 0;
}
