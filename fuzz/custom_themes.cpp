// "themes.json", the library of saved looks, through its loader; and the same bytes as the
// host state's custom theme text.
#include "fuzz/fuzz.h"
#include "kavo/editor/custom_theme.h"

CT_FUZZ_ALLOWANCE_MB(16)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ct_fuzz::put_user_file("themes.json", ct_fuzz::text_of(data, size));
  (void)kavo::editor::load_saved_themes();
  (void)kavo::editor::read_optional_custom_theme(ct_fuzz::text_of(data, size));
  return 0;
}
