// Every fuzz target in one plain program, replaying inputs without libFuzzer:
//   ct_fuzz_replay <target> <file or folder>...
// Each file (each file of a folder, in name order) runs once under the memory watch. The exit
// status is 0 only when every input ran within its target's limit and at least one was found.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/memory_watch.h"

#define CT_FUZZ_TARGET(n)                                                       \
  extern "C" int ct_fuzz_entry_##n(const std::uint8_t* data, std::size_t size); \
  std::size_t ct_fuzz_allowance_##n();
#include "fuzz_targets.inc"
#undef CT_FUZZ_TARGET

namespace {

struct Target {
  std::string_view name;
  ct_fuzz::Entry entry;
  std::size_t (*allowance)();
};

const Target kTargets[] = {
#define CT_FUZZ_TARGET(n) {#n, &ct_fuzz_entry_##n, &ct_fuzz_allowance_##n},
#include "fuzz_targets.inc"
#undef CT_FUZZ_TARGET
};

std::vector<std::filesystem::path> inputs_of(const std::filesystem::path& p) {
  std::vector<std::filesystem::path> out;
  if (std::filesystem::is_directory(p)) {
    for (const auto& e : std::filesystem::directory_iterator(p))
      if (e.is_regular_file()) out.push_back(e.path());
    std::sort(out.begin(), out.end());
  } else if (std::filesystem::is_regular_file(p)) {
    out.push_back(p);
  }
  return out;
}

int usage() {
  std::fprintf(stderr, "usage: ct_fuzz_replay <target> <file or folder>...\ntargets:");
  for (const Target& t : kTargets) std::fprintf(stderr, " %.*s", static_cast<int>(t.name.size()), t.name.data());
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string_view name = argv[1];
  const auto t =
      std::find_if(std::begin(kTargets), std::end(kTargets), [&](const Target& x) { return x.name == name; });
  if (t == std::end(kTargets)) return usage();
  // One empty input first, as under libFuzzer: what a target builds once is not an input's cost.
  static const std::uint8_t nothing = 0;
  t->entry(&nothing, 0);
  std::size_t ran = 0;
  std::size_t failed = 0;
  for (int i = 2; i < argc; ++i) {
    for (const auto& path : inputs_of(argv[i])) {
      std::ifstream in(path, std::ios::binary);
      const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
      if (!ct_fuzz::run_within_memory(t->entry, data, bytes.size(), t->allowance(), argv[1])) {
        std::fprintf(stderr, "  input: %s\n", path.c_str());
        ++failed;
      }
      ++ran;
    }
  }
  std::printf("%s: %zu inputs replayed, %zu above the memory limit\n", argv[1], ran, failed);
  return ran > 0 && failed == 0 ? 0 : 1;
}
