// "mod_presets.json" as stored, one modulation configuration, and the arp grid.
#include "fuzz/fuzz.h"
#include "kavo/modulation/mod_json.h"

CT_FUZZ_ALLOWANCE_MB(16)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)kavo::modulation::deserialize_mod_presets(ct_fuzz::text_of(data, size));
  (void)kavo::modulation::deserialize_mod_config(ct_fuzz::text_of(data, size));
  (void)kavo::modulation::deserialize_arp_grid(ct_fuzz::text_of(data, size));
  return 0;
}
