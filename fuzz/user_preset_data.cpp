// One user preset's data record, as a pack carries each preset.
#include "fuzz/fuzz.h"
#include "kavo/presets/library_records.h"

CT_FUZZ_ALLOWANCE_MB(16)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)kavo::presets::deserialize_user_preset_data(ct_fuzz::text_of(data, size));
  (void)kavo::presets::deserialize_user_preset(ct_fuzz::text_of(data, size));
  return 0;
}
