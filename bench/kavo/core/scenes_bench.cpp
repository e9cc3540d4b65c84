// Cost per block of the blends that move many parameters at once, with every parameter of
// the set in each of the pad's four scenes and in both chain-morph sides: the morph pad at a
// position that moves every block, and the chain morph with an amount that moves every block.
#include "kavo/core/scene_morph.h"

#include "kavo/presets/key_vocab.h"
#include "records/record.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Bed {
  std::shared_ptr<kavo::params::VocalParams> params = kavo::params::build_params();
  kavo::core::ParamIndex index;
  kavo::core::ParamPositions positions;
  kavo::FieldSet fields;
  kavo::settings::SettingsShared shared;
  kavo::core::MorphState m;
  kavo::core::SwitchPositions rows;
  std::size_t values = 0;

  Bed() {
    for (auto& row : params->param_map()) index.push_back({std::move(row.id), row.param});
    for (std::size_t i = 0; i < index.size(); ++i) positions.emplace(index[i].id, i);
    rows = kavo::core::find_switch_positions(positions);
  }
  // Every parameter a scene may carry, at a value that differs per corner.
  kavo::presets::ValueList all(float shift) {
    kavo::presets::ValueList l;
    for (const auto& e : index) {
      if (kavo::presets::is_performance_key(e.id) || kavo::presets::is_match_key(e.id)) continue;
      l.push_back({e.id, static_cast<float>(e.param->normalized()) * 0.5f + shift});
    }
    values = l.size();
    return l;
  }
  kavo::core::SceneContext ctx() { return {*params, index, positions, fields, shared, 48000.0f, {}}; }
};

void BM_MorphPadMovingEveryBlock(benchmark::State& state) {
  Bed b;
  kavo::presets::SceneSlots slots = {b.all(0.0f), b.all(0.1f), b.all(0.2f), b.all(0.3f)};
  b.fields.cell("scenes")->write(ct::records::to_compact(slots));
  b.params->find("mphon")->set_plain(1.0);
  auto c = b.ctx();
  double x = 0.0;
  for (auto _ : state) {
    x = x >= 1.0 ? 0.0 : x + 0.001;
    b.params->find("mphx")->set_plain(x);
    kavo::core::morph_pad_blend(b.m, c, b.rows);
  }
  state.counters["values"] = static_cast<double>(b.values);
}
BENCHMARK(BM_MorphPadMovingEveryBlock)->Unit(benchmark::kMicrosecond);

void BM_ChainMorphMovingEveryBlock(benchmark::State& state) {
  Bed b;
  kavo::presets::ChainMorph morph;
  morph.a = kavo::presets::ChainSide{};
  morph.a->vals = b.all(0.0f);
  morph.b = kavo::presets::ChainSide{};
  morph.b->vals = b.all(0.4f);
  morph.gen = 1;
  b.fields.cell("chain-morph")->write(ct::records::to_compact(morph));
  auto c = b.ctx();
  double a = 0.0;
  for (auto _ : state) {
    a = a >= 0.45 ? 0.0 : a + 0.001;  // stays on side A: no layout is applied in the loop
    b.params->find("chmorph")->set_plain(a);
    kavo::core::chain_morph_blend(b.m, c, b.rows);
  }
  state.counters["values"] = static_cast<double>(b.values);
}
BENCHMARK(BM_ChainMorphMovingEveryBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
