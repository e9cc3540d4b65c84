// "settings.json" through every reader of it: the whole map, the theme a new parameter set
// seeds, the editor's preferences and the update addresses.
#include "fuzz/fuzz.h"
#include "kavo/library/user_settings.h"
#include "kavo/update/update_check.h"

CT_FUZZ_ALLOWANCE_MB(16)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ct_fuzz::put_user_file("settings.json", ct_fuzz::text_of(data, size));
  (void)kavo::library::load_ui_settings();
  (void)kavo::library::load_theme_index();
  (void)kavo::library::load_custom_theme();
  (void)kavo::library::load_editor_prefs();
  (void)kavo::update::update_page_url();
  return 0;
}
