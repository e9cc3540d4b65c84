// "section_presets.json" through the section preset picker's loader.
#include "fuzz/fuzz.h"
#include "kavo/library/library_files.h"

CT_FUZZ_ALLOWANCE_MB(16)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ct_fuzz::put_user_file("section_presets.json", ct_fuzz::text_of(data, size));
  (void)kavo::library::load_section_presets();
  return 0;
}
