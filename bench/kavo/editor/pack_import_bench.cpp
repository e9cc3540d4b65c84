// Importing a pack of 40,000 presets (about 1.8 MB) into a library that already holds 2,000,
// a quarter of which the pack replaces, with the user preset file written as the editor does.
// The editor is frozen for the whole import, so the goal is under one second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "kavo/editor/editor_open.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/presets_page/packs.h"
#include "kavo/library/library_files.h"
#include "kavo/library/user_folder.h"
#include "kavo/presets/library_records.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;
namespace presets = kavo::presets;

std::string preset_name(int i) { return fmt::format("Pack Vocal {:05}", i); }

std::filesystem::path write_big_pack(int count) {
  presets::Pack pack;
  pack.format = std::string(presets::kPackFormat);
  pack.name = "Big";
  for (int i = 0; i < count; ++i)
    pack.presets.push_back({preset_name(i), {{"dly", static_cast<float>(i % 100)}, {"rev", 30.0f}}});
  std::string text;
  presets::serialize_pack(pack, text);
  // The benchmark's own HOME always gives a packs folder.
  const std::filesystem::path dir = kavo::library::packs_dir().value_or("");
  std::filesystem::create_directories(dir);
  const auto path = dir / "Big.ctkavo";
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::vector<presets::UserPreset> existing_presets() {
  std::vector<presets::UserPreset> out;
  for (int i = 0; i < 2000; ++i) {
    // Every fourth one carries a name the pack brings again.
    const std::string name = i % 4 == 0 ? preset_name(i * 10) : fmt::format("Mine {:04}", i);
    out.push_back({name, {{"dly", 1.0f}}, presets::kUserPresetVer, std::nullopt});
  }
  kavo::library::sort_user_presets(out);
  return out;
}

void BM_ImportPackOf40000Presets(benchmark::State& state) {
  kavo_bench::Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  const auto path = write_big_pack(40000);
  const auto before = existing_presets();
  for (auto _ : state) {
    state.PauseTiming();
    st->user_presets = before;
    st->assistant_chat.clear();
    state.ResumeTiming();
    ke::import_pack_file(*st, path);
  }
  if (st->user_presets.size() != 41500) state.SkipWithError("the import lost or kept the wrong presets");
}
BENCHMARK(BM_ImportPackOf40000Presets)->Unit(benchmark::kMillisecond);

}  // namespace
