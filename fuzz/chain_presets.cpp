// "chain_presets.json" as the pack import reads it before appending, and one chain record.
#include <vector>

#include "fuzz/fuzz.h"
#include "kavo/presets/chain_records.h"
#include "records/json.h"

CT_FUZZ_ALLOWANCE_MB(16)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)ct::records::read_json<std::vector<kavo::presets::ChainPreset>>(ct_fuzz::text_of(data, size));
  (void)kavo::presets::deserialize_chain_preset(ct_fuzz::text_of(data, size));
  return 0;
}
