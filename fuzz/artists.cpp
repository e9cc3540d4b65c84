// "artists.json" (and "favorites.json", read the same way) through the presets page's loaders.
#include "fuzz/fuzz.h"
#include "kavo/library/library_files.h"

CT_FUZZ_ALLOWANCE_MB(16)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ct_fuzz::put_user_file("artists.json", ct_fuzz::text_of(data, size));
  (void)kavo::library::load_artists();
  ct_fuzz::put_user_file("favorites.json", ct_fuzz::text_of(data, size));
  (void)kavo::library::load_favorites();
  return 0;
}
