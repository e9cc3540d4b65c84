// A ".ctkavo" pack file as the import reads it: the record, then its older layouts brought up.
#include "fuzz/fuzz.h"
#include "kavo/library/library_upgrade.h"
#include "kavo/presets/library_records.h"

CT_FUZZ_ALLOWANCE_MB(16)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto pack = kavo::presets::deserialize_pack(ct_fuzz::text_of(data, size));
  if (pack) kavo::migrate_pack(*pack);
  return 0;
}
