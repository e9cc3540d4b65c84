// The widgets fetch the palette and fade its colours for nearly everything they draw,
// hundreds of times per frame: both must stay a table lookup.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "kavo/editor/theme.h"

namespace {

namespace ke = kavo::editor;

void BM_WithAlpha(benchmark::State& state) {
  ke::Colour c{0x2D, 0xE2, 0xE6, 255};
  std::uint8_t a = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ke::with_alpha(c, a));
    a = static_cast<std::uint8_t>(a * 7 + 3);
    c.r = static_cast<std::uint8_t>(c.r + 1);
  }
}
BENCHMARK(BM_WithAlpha);

void BM_ThemePaletteBuiltIn(benchmark::State& state) {
  ke::current_theme_index = 3;
  for (auto _ : state) benchmark::DoNotOptimize(ke::theme_palette());
}
BENCHMARK(BM_ThemePaletteBuiltIn);

void BM_ThemePaletteCustom(benchmark::State& state) {
  ke::set_custom_palette(ke::custom_palette({"Mine", {{1, 2, 3}}}));
  for (auto _ : state) benchmark::DoNotOptimize(ke::theme_palette());
  ke::current_theme_index = 0;
}
BENCHMARK(BM_ThemePaletteCustom);

}  // namespace
