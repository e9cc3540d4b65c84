// What every fuzz target shares: a private user folder for the readers that take their input
// from a file there, the input as text, and the memory a target allows one input.
//
// A target is one file with the usual entry, extern "C" int LLVMFuzzerTestOneInput(const
// uint8_t*, size_t). The build renames that entry per target (so the replay program can hold
// them all) and defines CT_FUZZ_NAME; CT_FUZZ_ALLOWANCE_MB states what one input may take on
// the heap beyond four times its own size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#define CT_FUZZ_CAT2(a, b) a##b
#define CT_FUZZ_CAT(a, b) CT_FUZZ_CAT2(a, b)
#define CT_FUZZ_ALLOWANCE_MB(mb) \
  std::size_t CT_FUZZ_CAT(ct_fuzz_allowance_, CT_FUZZ_NAME)() { return std::size_t{mb} << 20; }

namespace ct_fuzz {

// A fresh, empty HOME of this process (APPDATA, LOCALAPPDATA and USERPROFILE unset), made on
// the first call and removed at exit, so no run reads or touches the files of the machine's user.
const std::filesystem::path& private_home();

// Replaces `name` in the user data folder with exactly these bytes.
void put_user_file(std::string_view name, std::string_view bytes);
// Replaces the file at `path` (its folder made first) with exactly these bytes.
void put_file(const std::filesystem::path& path, std::string_view bytes);

inline std::string_view text_of(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace ct_fuzz
