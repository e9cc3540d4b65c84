// The update cache file as the editor reads it when it opens (and as HIDE rewrites it).
#include "fuzz/fuzz.h"
#include "kavo/update/update_cache.h"
#include "kavo/update/update_check.h"

CT_FUZZ_ALLOWANCE_MB(4)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)ct_fuzz::private_home();
  const std::string path = kavo::update::update_cache_path(kavo::update::kProduct);
  ct_fuzz::put_file(path, ct_fuzz::text_of(data, size));
  (void)kavo::update::pending_update(kavo::update::kProduct, kavo::update::kRunningVersion);
  kavo::update::dismiss_update(kavo::update::kProduct);
  return 0;
}
