// A set of perform pads as stored, and one pad.
#include "fuzz/fuzz.h"
#include "kavo/presets/ab_records.h"

CT_FUZZ_ALLOWANCE_MB(16)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)kavo::presets::deserialize_pad_cfg(ct_fuzz::text_of(data, size));
  (void)kavo::presets::deserialize_pad_config(ct_fuzz::text_of(data, size));
  return 0;
}
