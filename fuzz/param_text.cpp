// Text typed into a knob: the first two bytes pick the parameter (of all the instance has), the
// rest is the text for its text_to_value, and an accepted value goes back through value_to_text.
#include <string>

#include "fuzz/fuzz.h"
#include "fuzz/kavo_instance.h"

CT_FUZZ_ALLOWANCE_MB(1)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ct_fuzz::KavoInstance& k = ct_fuzz::kavo_instance();
  if (size < 2) return 0;
  const std::uint32_t count = k.params->count(k.plugin);
  if (count == 0) return 0;
  clap_param_info_t info{};
  if (!k.params->get_info(k.plugin, (data[0] | (std::uint32_t{data[1]} << 8)) % count, &info)) return 0;
  // A host passes a C string: the text ends at the first zero byte.
  const std::string text(ct_fuzz::text_of(data + 2, size - 2).substr(0, size - 2));
  double value = 0.0;
  if (k.params->text_to_value(k.plugin, info.id, text.c_str(), &value)) {
    char out[256];
    k.params->value_to_text(k.plugin, info.id, value, out, sizeof out);
  }
  return 0;
}
