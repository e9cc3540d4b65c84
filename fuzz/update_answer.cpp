// The update server's answer: one daily check whose fetch returns the input, the notice the
// cache then leads to, and the version comparison on the input's two halves.
#include <filesystem>

#include "fuzz/fuzz.h"
#include "kavo/update/update_cache.h"
#include "kavo/update/update_check.h"

CT_FUZZ_ALLOWANCE_MB(4)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = ct_fuzz::text_of(data, size);
  const std::string cache = (ct_fuzz::private_home() / "update-answer" / "updates-ctkavo.json").string();
  // A day after the last check each time, so every input is fetched.
  static std::int64_t now = 0;
  const kavo::update::Clock clock = [] { return now += 2 * 86400; };
  const kavo::update::Transport fetch = [body](const std::string&) { return std::optional<std::string>(body); };
  kavo::update::update_check(kavo::update::kProduct, cache, "https://updates.invalid/version.json", fetch, clock);
  (void)kavo::update::pending_update(kavo::update::kProduct, kavo::update::kRunningVersion);
  (void)kavo::update::version_newer(body.substr(0, size / 2), body.substr(size / 2));
  (void)kavo::update::version_newer(body, kavo::update::kRunningVersion);
  return 0;
}
