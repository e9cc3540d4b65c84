// The heap a single input takes, watched for every target in both ways of running them: through
// the sanitizer's allocation hooks in the fuzzing build, through the program's own global
// allocation functions in the plain replay build.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ct_fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

// Runs one input. False, with the reason on stderr, when the heap in use rose while it ran by
// more than four times the input's size plus `allowance`.
bool run_within_memory(Entry entry, const std::uint8_t* data, std::size_t size, std::size_t allowance,
                       const char* target);

}  // namespace ct_fuzz
