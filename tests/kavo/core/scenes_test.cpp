// Scenes, glides, frozen copy parameters, the morph pad and the chain morph: the steps alone
// over the shared parameter set, and through the core's block where the order matters.
#include "kavo/core/mod_handoff.h"
#include "kavo/core/scene_morph.h"
#include "kavo/core/scenes.h"

#include "kavo/modulation/mod_config.h"
#include "records/record.h"
#include "tests/kavo/core/core_harness.h"
#include "tests/support/alloc_counter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace kavo_test;
using kavo::core::MorphState;
using kavo::core::SceneContext;
using kavo::presets::ChainMorph;
using kavo::presets::ChainSide;
using kavo::presets::SceneChains;
using kavo::presets::SceneSlots;
using kavo::presets::ValueList;

// The host's rows, section copies included, as activation indexes them.
struct Index {
  kavo::core::ParamIndex index;
  kavo::core::ParamPositions positions;
  Index() {
    for (auto& row : shared_params()->param_map()) index.push_back({std::move(row.id), row.param});
    for (std::size_t i = 0; i < index.size(); ++i) positions.emplace(index[i].id, i);
  }
};
const Index& the_index() {
  static const Index i;
  return i;
}

ctclap::Param& param(const char* id) { return *the_index().index.at(the_index().positions.at(id)).param; }
float norm(const char* id) { return static_cast<float>(param(id).normalized()); }
void set_norm(const char* id, double v) { param(id).set_normalized(v); }
// Puts parameters back to their defaults at the end of a test (section copies included).
struct Restored {
  std::vector<const char*> ids;
  ~Restored() {
    for (const char* id : ids) param(id).set_plain(param(id).default_plain());
  }
};

// "out" (-24..12 dB) moves in steps of 0.1 dB: a value off that grid lands within half a step.
constexpr float kOutStep = 0.05f / 36.0f + 1e-6f;

template <class T>
void store(kavo::FieldSet& set, const char* key, const T& v) {
  set.cell(key)->write(ct::records::to_compact(v));
}
template <class T>
T stored(const kavo::FieldSet& set, const char* key) {
  auto v = ct::records::read_json<T>(set.cell(key)->read());
  EXPECT_TRUE(v) << key;
  return v ? *v : T{};
}

// The steps alone, over a field set of their own.
struct Rig {
  kavo::FieldSet fields;
  kavo::settings::SettingsShared shared;
  MorphState m;
  kavo::core::SwitchPositions rows = kavo::core::find_switch_positions(the_index().positions);
  SceneContext ctx() {
    return {*shared_params(), the_index().index, the_index().positions, fields, shared, 48000.0f, {}};
  }
};

// ---- scenes and glides through the block ----

struct SceneHarness : Harness {
  Ports in = ports({2}, 256, 0.0f);
  Ports out = ports({2}, 256, 0.0f);
  void block(std::uint32_t n = 256) {
    out = in;
    run(in, out, n);
  }
};

SceneSlots four(std::optional<ValueList> a, std::optional<ValueList> b, std::optional<ValueList> c,
                std::optional<ValueList> d) {
  return {std::move(a), std::move(b), std::move(c), std::move(d)};
}

TEST(SceneChange, AutomationStoresTheOldSceneAndSetsTheNewOneInThatBlock) {
  Restored r{{"scene", "scn_on", "sglide", "out", "key", "rev"}};
  set("scn_on", 1);
  SceneHarness h;
  store(h.fields.main(), "scenes",
        four(ValueList{{"out", 0.1f}, {"key", 0.0f}}, std::nullopt,
             ValueList{{"out", 0.8f}, {"key", 7.0f / 11.0f}, {"mphx", 0.9f}}, std::nullopt));
  set_norm("out", 0.3);
  const float out_before = norm("out");
  h.activate();
  h.block();  // activation is no scene change
  EXPECT_FLOAT_EQ(norm("out"), 0.3f);
  EXPECT_EQ(h.core.last_scene(), 0);

  // A glide that runs when the scene changes with "sglide" at 0 is dropped.
  set("sglide", 500);
  kavo::core::post_glide_list(h.core.shared()->scenes, ValueList{{"rev", 0.9f}});
  h.block();
  ASSERT_TRUE(h.core.morph_state().glide);
  set("sglide", 0);
  set("scene", 2);
  h.block();
  EXPECT_FALSE(h.core.morph_state().glide);
  EXPECT_FLOAT_EQ(norm("out"), 0.8f);
  EXPECT_FLOAT_EQ(param("key").plain(), 7.0);
  EXPECT_FLOAT_EQ(norm("mphx"), 0.0f);  // performance keys stay where they are
  const auto slots = stored<SceneSlots>(h.fields.main(), "scenes");
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(*slots[0], (ValueList{{"out", out_before}, {"key", 0.0f}}));
  EXPECT_EQ(h.core.last_scene(), 2);
}

TEST(SceneChange, WithAGlideTimeTheValuesGlideAndSteppedOnesSwitchAtHalfWay) {
  Restored r{{"sglide", "out", "key"}};
  Rig rig;
  set("sglide", 1000);  // 48000 samples
  set_norm("out", 0.2);
  set("key", 1);
  auto c = rig.ctx();
  kavo::core::start_value_glide(rig.m, c, ValueList{{"out", 1.0f}, {"key", 1.0f}, {"scene", 1.0f}, {"mt_on", 1.0f}});
  ASSERT_TRUE(rig.m.glide);
  EXPECT_EQ(rig.m.glide->size(), 2u);  // the performance and match keys are left out
  EXPECT_FLOAT_EQ(rig.m.glide_length, 48000.0f);

  kavo::core::advance_glide(rig.m, c, 12000);  // t = 0.25
  EXPECT_NEAR(norm("out"), 0.2f + 0.8f * 0.15625f, kOutStep);
  EXPECT_FLOAT_EQ(param("key").plain(), 1.0);
  kavo::core::advance_glide(rig.m, c, 11999);
  EXPECT_FLOAT_EQ(param("key").plain(), 1.0);
  kavo::core::advance_glide(rig.m, c, 1);  // t = 0.5
  EXPECT_FLOAT_EQ(param("key").plain(), 11.0);
  EXPECT_NEAR(norm("out"), 0.6f, kOutStep);
  kavo::core::advance_glide(rig.m, c, 30000);
  EXPECT_FALSE(rig.m.glide);
  EXPECT_FLOAT_EQ(norm("out"), 1.0f);

  // A list that asks for nothing new stops a running glide where it is.
  kavo::core::start_value_glide(rig.m, c, ValueList{{"out", 0.0f}});
  kavo::core::advance_glide(rig.m, c, 100);
  const float where = norm("out");
  kavo::core::start_value_glide(rig.m, c, ValueList{{"out", where}, {"no_such", 0.5f}});
  EXPECT_FALSE(rig.m.glide);
  kavo::core::advance_glide(rig.m, c, 100);
  EXPECT_FLOAT_EQ(norm("out"), where);
}

TEST(SceneChange, TheEditorsMarkerKeepsTheValuesButTheChainsStillSwap) {
  Restored r{{"scene", "scn_on", "scnchain", "out"}};
  set("scn_on", 1);
  set("scnchain", 1);
  SceneHarness h;
  auto& f = h.fields.main();
  store(f, "scenes", four(std::nullopt, ValueList{{"out", 0.9f}}, std::nullopt, std::nullopt));
  ChainSide hook;
  hook.order = {0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 10, 9};  // IMAGER ahead of REVERB
  hook.tabs = {{0, 0}};
  hook.at = {{0, 0, 253}};
  hook.names = {{0, 0, "Air", 2}};
  // Two entries only: the list grows to four before scene 0's layout is kept.
  store(f, "scene-chains", SceneChains{std::nullopt, hook});
  set_norm("out", 0.4);
  h.activate();
  h.block();

  h.core.shared()->scene_switch.store(2);
  set("scene", 1);
  h.block();
  EXPECT_FLOAT_EQ(norm("out"), 0.4f);
  EXPECT_EQ(h.core.shared()->scene_switch.load(), 0u);
  EXPECT_EQ(stored<std::vector<std::uint8_t>>(f, "chain-order"), hook.order);
  EXPECT_EQ(h.core.shared()->settings.order()[11], 10);
  EXPECT_EQ(stored<std::vector<kavo::presets::CopyTab>>(f, "section-copies"), hook.tabs);
  EXPECT_EQ(stored<std::vector<kavo::presets::CopyName>>(f, "section-copies-names"), hook.names);
  // The audio side's copy of the layout follows its own change.
  kavo::core::CopyLayout cache;
  ASSERT_TRUE(kavo::core::refresh_copy_layout(f.copy_layout_fields(), cache));
  EXPECT_EQ(cache.places[0][0], 253);

  const auto chains = stored<SceneChains>(f, "scene-chains");
  ASSERT_EQ(chains.size(), 4u);
  ASSERT_TRUE(chains[0]);
  EXPECT_EQ(chains[0]->order, (std::vector<std::uint8_t>{0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(chains[0]->tabs.empty());
  EXPECT_TRUE(chains[0]->vals.empty());
  EXPECT_EQ(chains[1], hook);
  EXPECT_FALSE(chains[2]);
}

TEST(SceneChange, BusyOrPoisonedFieldsSkipTheirPartOnly) {
  Restored r{{"scn_on", "scnchain", "out", "scene"}};
  set("scn_on", 1);
  set("scnchain", 1);
  Rig rig;
  auto c = rig.ctx();
  store(rig.fields, "scenes", four(ValueList{{"out", 0.1f}}, ValueList{{"out", 0.7f}}, std::nullopt, std::nullopt));
  set_norm("out", 0.5);
  std::int32_t last = 0;
  std::atomic<std::uint32_t> marker{0};
  set("scene", 1);
  // "scenes" held by the editor: nothing stored, nothing applied, the scene still moves on;
  // "section-copies-names" held while the layout is captured: no swap at all.
  rig.fields.cell("section-copies-names")->edit([&](std::string&) {
    rig.fields.cell("scenes")->edit([&](std::string&) { kavo::core::apply_scene_change(rig.m, c, last, marker); });
  });
  EXPECT_EQ(last, 1);
  EXPECT_FLOAT_EQ(norm("out"), 0.5f);
  EXPECT_EQ(stored<SceneSlots>(rig.fields, "scenes")[0], (ValueList{{"out", 0.1f}}));
  EXPECT_TRUE(stored<SceneChains>(rig.fields, "scene-chains").empty());
  // Free again: the next change stores and applies.
  set("scene", 0);
  kavo::core::apply_scene_change(rig.m, c, last, marker);
  EXPECT_FLOAT_EQ(norm("out"), 0.1f);
  EXPECT_EQ(stored<SceneChains>(rig.fields, "scene-chains").size(), 4u);

  // One field of a layout held by the editor keeps its content; the others are written.
  ChainSide side;
  side.order = {3, 2, 1, 0};  // an older, broken order: repaired to the standard one
  side.tabs = {{1, 1}};
  rig.fields.cell("section-copies")->edit([&](std::string&) { kavo::core::apply_chain_side(c, side); });
  EXPECT_TRUE(stored<std::vector<kavo::presets::CopyTab>>(rig.fields, "section-copies").empty());
  EXPECT_EQ(stored<std::vector<std::uint8_t>>(rig.fields, "chain-order"),
            (std::vector<std::uint8_t>{0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10}));
}

TEST(GlideHandover, TheEditorsListGlidesOnceAndAPoisonedOneStays) {
  Restored r{{"sglide", "out"}};
  Rig rig;
  auto c = rig.ctx();
  kavo::core::ScenesShared shared;
  set_norm("out", 0.5);
  kavo::core::post_glide_list(shared, ValueList{{"out", 0.25f}});
  kavo::core::take_glide_handover(rig.m, c, shared);
  EXPECT_FLOAT_EQ(norm("out"), 0.25f);  // "sglide" 0: at once
  EXPECT_FALSE(shared.glide_list);

  kavo::core::post_glide_list(shared, ValueList{{"out", 0.75f}});
  shared.glide_poisoned = true;
  kavo::core::take_glide_handover(rig.m, c, shared);
  EXPECT_FLOAT_EQ(norm("out"), 0.25f);
  EXPECT_TRUE(shared.glide_list);
}

// ---- frozen copy parameters ----

TEST(FrozenCopies, AMovedFrozenParameterIsSetBackAndGetsNoModulation) {
  Restored r{{"x2_g_7"}};
  SceneHarness h;
  h.activate();
  h.block();
  kavo::core::publish_config(h.fields.main(), h.core.shared()->mod_change_counter, [] {
    auto cfg = kavo::modulation::default_mod_config();
    cfg.routes = {{"x2_g_7", 0, 0.5f, {}}};
    return cfg;
  }());
  h.block();
  ctclap::Param& p = param("x2_g_7");
  EXPECT_NE(p.modulation(), 0.0f);

  store(h.fields.main(), "copy-frozen",
        std::vector<std::tuple<std::uint8_t, std::uint8_t, ValueList>>{{0, 0, {{"x2_g_7", 0.75f}, {"nope", 1.0f}}}});
  h.block();
  EXPECT_FLOAT_EQ(norm("x2_g_7"), 0.75f);
  EXPECT_EQ(p.modulation(), 0.0f);
  const std::size_t at = *h.core.position_of("x2_g_7");
  ASSERT_EQ(h.core.frozen_mask().size(), h.core.param_index().size());
  EXPECT_EQ(h.core.frozen_mask()[at], 1);
  EXPECT_EQ(std::count(h.core.frozen_mask().begin(), h.core.frozen_mask().end(), 1), 1);

  set_norm("x2_g_7", 0.1);  // automation moves it
  h.block();
  EXPECT_FLOAT_EQ(norm("x2_g_7"), 0.75f);

  // While the editor holds the field, last block's frozen values stand.
  h.fields.main().cell("copy-frozen")->edit([&](std::string&) {
    set_norm("x2_g_7", 0.2);
    h.block();
  });
  EXPECT_FLOAT_EQ(norm("x2_g_7"), 0.75f);
  kavo::core::publish_config(h.fields.main(), h.core.shared()->mod_change_counter,
                             kavo::modulation::default_mod_config());
  h.block();
}

// ---- the morph pad ----

struct PadCase {
  float x, y;
  float out;      // normalised "out" expected
  double key;     // plain "key" expected (a choice: the dominant corner's)
  double dly_on;  // the DELAY switch
  float dlysec;   // its level
};

TEST(MorphPad, CornersBlendFloatsChoicesAndFadingSections) {
  Restored r{{"mphon", "mphx", "mphy", "out", "key", "dly_on", "dlysec", "rev"}};
  Rig rig;
  // DELAY on in "Verse" at level 0.8 and off in "Hook"; "Bridge" and "Ad-Lib" have it off.
  store(rig.fields, "scenes",
        four(ValueList{{"out", 0.2f}, {"key", 0.0f}, {"dly_on", 1.0f}, {"dlysec", 0.8f}, {"mphx", 0.3f}},
             ValueList{{"out", 0.4f}, {"key", 3.0f / 11.0f}, {"dly_on", 0.0f}, {"dlysec", 0.6f}},
             ValueList{{"dly_on", 0.0f}, {"key", 5.0f / 11.0f}, {"out", 0.6f}},  // another order
             ValueList{{"out", 0.8f}, {"key", 1.0f}, {"dly_on", 0.0f}, {"rev", 0.9f}}));
  set("mphon", 1);
  const PadCase cases[] = {
      {0.0f, 0.0f, 0.2f, 0.0, 1.0, 0.8f},
      {0.5f, 0.5f, 0.5f, 11.0, 1.0, 0.8f * 0.25f},  // equal weights: "Ad-Lib" wins the choice
      {0.5f, 0.0f, 0.3f, 3.0, 1.0, 0.4f},           // on, at half of Verse's level
      {1.0f, 0.0f, 0.4f, 3.0, 0.0, 0.6f},           // Hook's off state, through the ordinary blend
  };
  for (const auto& k : cases) {
    set("mphx", k.x);
    set("mphy", k.y);
    auto c = rig.ctx();
    kavo::core::morph_pad_blend(rig.m, c, rig.rows);
    EXPECT_NEAR(norm("out"), k.out, 1e-6f) << k.x << "," << k.y;
    EXPECT_EQ(param("key").plain(), k.key) << k.x << "," << k.y;
    EXPECT_EQ(param("dly_on").plain(), k.dly_on) << k.x << "," << k.y;
    EXPECT_NEAR(norm("dlysec"), k.dlysec, 1e-6f) << k.x << "," << k.y;
    EXPECT_FLOAT_EQ(norm("mphx"), k.x);  // a performance key in a scene is not blended
  }
  // Keys only a later corner holds are not blended.
  EXPECT_NE(norm("rev"), 0.9f);

  // An unmoved pad blends nothing; switched off and on again it blends at once.
  set_norm("out", 0.0);
  auto c = rig.ctx();
  kavo::core::morph_pad_blend(rig.m, c, rig.rows);
  EXPECT_FLOAT_EQ(norm("out"), 0.0f);
  set("mphon", 0);
  kavo::core::morph_pad_blend(rig.m, c, rig.rows);
  set("mphon", 1);
  kavo::core::morph_pad_blend(rig.m, c, rig.rows);
  EXPECT_NEAR(norm("out"), 0.4f, 1e-6f);
}

TEST(MorphPad, ABusyOrEmptySceneListWaitsForALaterBlock) {
  Restored r{{"mphon", "mphx", "out"}};
  Rig rig;
  set("mphon", 1);
  set_norm("out", 0.5);
  auto c = rig.ctx();
  kavo::core::morph_pad_blend(rig.m, c, rig.rows);  // four empty corners
  EXPECT_FALSE(rig.m.pad_has_last);
  store(rig.fields, "scenes", four(std::nullopt, ValueList{{"out", 0.9f}}, std::nullopt, std::nullopt));
  auto& mirror = const_cast<kavo::core::SceneFields&>(rig.fields.scene_fields()).scenes;
  mirror.edit([&](auto&) {
    kavo::core::morph_pad_blend(rig.m, c, rig.rows);
    EXPECT_FLOAT_EQ(norm("out"), 0.5f);
  });
  kavo::core::morph_pad_blend(rig.m, c, rig.rows);
  EXPECT_FLOAT_EQ(norm("out"), 0.9f);  // "Hook" is the first corner that holds a list
}

// ---- the chain morph ----

ChainSide side_with(std::vector<std::uint8_t> order, ValueList vals) {
  ChainSide s;
  s.order = std::move(order);
  s.vals = std::move(vals);
  return s;
}

TEST(ChainMorph, BlendsValuesAndSwitchesTheLayoutOnceAtHalfWay) {
  Restored r{{"chmorph", "out", "key", "dly_on", "dlysec", "byp"}};
  Rig rig;
  const std::vector<std::uint8_t> order_b = {0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 10, 9};
  ChainMorph morph;
  morph.a = side_with({0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10},
                      {{"out", 0.2f}, {"key", 0.0f}, {"dly_on", 0.0f}, {"dlysec", 0.3f}, {"byp", 0.0f}});
  morph.b = side_with(order_b, {{"dlysec", 0.6f}, {"key", 1.0f}, {"dly_on", 1.0f}, {"out", 0.6f}, {"byp", 1.0f}});
  morph.b->tabs = {{2, 0}};
  morph.gen = 1;
  store(rig.fields, "chain-morph", morph);

  // A newly stored morph starts from the current amount and changes nothing.
  set("chmorph", 0.3);
  set_norm("out", 0.9);
  auto c = rig.ctx();
  kavo::core::chain_morph_blend(rig.m, c, rig.rows);
  EXPECT_FLOAT_EQ(norm("out"), 0.9f);
  EXPECT_EQ(rig.m.chain_side, 0);

  // At 0: DELAY, on only in B, takes A's off state and its level B's x 0.
  set("chmorph", 0.0);
  kavo::core::chain_morph_blend(rig.m, c, rig.rows);
  EXPECT_FLOAT_EQ(norm("out"), 0.2f);
  EXPECT_EQ(param("dly_on").plain(), 0.0);
  EXPECT_FLOAT_EQ(norm("dlysec"), 0.0f);

  set("chmorph", 0.49);
  kavo::core::chain_morph_blend(rig.m, c, rig.rows);
  EXPECT_NEAR(norm("out"), 0.2f + 0.4f * 0.49f, kOutStep);
  EXPECT_EQ(param("dly_on").plain(), 1.0);
  EXPECT_NEAR(norm("dlysec"), 0.6f * 0.49f, 1e-6f);
  EXPECT_EQ(param("key").plain(), 0.0);
  EXPECT_EQ(param("byp").plain(), 0.0);  // never morphed
  EXPECT_EQ(rig.shared.order()[11], 9);

  set("chmorph", 0.51);
  kavo::core::chain_morph_blend(rig.m, c, rig.rows);
  EXPECT_NEAR(norm("out"), 0.2f + 0.4f * 0.51f, kOutStep);
  EXPECT_EQ(param("key").plain(), 11.0);
  EXPECT_EQ(rig.shared.order()[11], 10);
  EXPECT_EQ(stored<std::vector<std::uint8_t>>(rig.fields, "chain-order"), order_b);
  EXPECT_EQ(stored<std::vector<kavo::presets::CopyTab>>(rig.fields, "section-copies"), morph.b->tabs);

  // B's layout is applied once: an edit of the order made after it stays.
  store(rig.fields, "chain-order", std::vector<std::uint8_t>{0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10});
  set("chmorph", 0.6);
  kavo::core::chain_morph_blend(rig.m, c, rig.rows);
  EXPECT_NEAR(norm("out"), 0.2f + 0.4f * 0.6f, kOutStep);
  EXPECT_EQ(stored<std::vector<std::uint8_t>>(rig.fields, "chain-order")[11], 9);

  // Without side B the memory is cleared and nothing moves.
  morph.b.reset();
  rig.fields.cell("chain-morph")->write(ct::records::to_compact(morph));  // same gen
  set("chmorph", 0.7);
  kavo::core::chain_morph_blend(rig.m, c, rig.rows);
  EXPECT_EQ(rig.m.chain_side, 2);
  EXPECT_NEAR(norm("out"), 0.2f + 0.4f * 0.6f, kOutStep);
}

// ---- the motion ----

TEST(MorphMotion, ShapesAroundTheSetPosition) {
  using kavo::core::motion_path_point;
  const std::vector<std::tuple<float, float>> none;
  struct Case {
    int shape;
    double phase;
    float x, y;
  };
  const Case cases[] = {
      {0, 0.3, 0.5f, 0.5f},  {1, 0.0, 0.75f, 0.5f}, {1, 0.25, 0.5f, 0.75f}, {2, 0.25, 0.75f, 0.5f},
      {3, 0.5, 0.75f, 0.5f}, {3, 0.0, 0.25f, 0.5f}, {4, -0.5, 0.5f, 0.75f}, {7, 0.3, 0.5f, 0.5f},
  };
  for (const auto& k : cases) {
    const auto p = motion_path_point(k.shape, none, k.phase, 0.5f, 0.5f, 0.5f);
    EXPECT_NEAR(p.x, k.x, 1e-6f) << k.shape << " " << k.phase;
    EXPECT_NEAR(p.y, k.y, 1e-6f) << k.shape << " " << k.phase;
  }
  // Clamped to the pad.
  EXPECT_EQ(motion_path_point(1, none, 0.0, 0.9f, 0.5f, 1.0f).x, 1.0f);

  // "Your Path" with three points: through each and back to the first every loop.
  const std::vector<std::tuple<float, float>> path = {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.5f, 0.9f}};
  const double third = 1.0 / 3.0;
  EXPECT_NEAR(motion_path_point(6, path, 7.0, 0.5f, 0.5f, 0.3f).x, 0.1f, 1e-6f);
  EXPECT_NEAR(motion_path_point(6, path, 7.0 + third + 1e-9, 0.5f, 0.5f, 0.3f).x, 0.9f, 1e-5f);
  EXPECT_NEAR(motion_path_point(6, path, 2.0 + 2 * third + 1e-9, 0.5f, 0.5f, 0.3f).y, 0.9f, 1e-5f);
  const auto back = motion_path_point(6, path, 3.0 + 5.0 / 6.0, 0.5f, 0.5f, 0.3f);
  EXPECT_NEAR(back.x, 0.3f, 1e-5f);  // half-way from the third point back to the first
  EXPECT_NEAR(back.y, 0.5f, 1e-5f);
  const std::vector<std::tuple<float, float>> one = {{0.1f, 0.1f}};
  EXPECT_EQ(motion_path_point(6, one, 0.4, 0.5f, 0.6f, 0.3f).y, 0.6f);
}

TEST(MorphMotion, RandomDriftGivesEachLoopItsOwnSpotEveryTime) {
  using kavo::core::motion_path_point;
  const std::vector<std::tuple<float, float>> none;
  const auto a = motion_path_point(5, none, 12.0, 0.5f, 0.5f, 0.4f);
  const auto again = motion_path_point(5, none, 12.0, 0.5f, 0.5f, 0.4f);
  EXPECT_EQ(a.x, again.x);
  EXPECT_EQ(a.y, again.y);
  const auto next = motion_path_point(5, none, 13.0, 0.5f, 0.5f, 0.4f);
  EXPECT_TRUE(a.x != next.x || a.y != next.y);
  // The end of one loop meets the start of the next.
  const auto end = motion_path_point(5, none, 13.0 - 1e-9, 0.5f, 0.5f, 0.4f);
  EXPECT_NEAR(end.x, next.x, 1e-5f);
  EXPECT_NEAR(end.y, next.y, 1e-5f);
  // Loop 0 starts at the hash of 0 xor C1: r = 2u - 1, u from the top 24 bits x 2^-23.
  const std::uint64_t h = 0xc2b2ae3d27d4eb4fULL;
  const double u = static_cast<double>(((h ^ (h >> 31)) * 0x94d049bb133111ebULL) >> 40) / 8388608.0;
  EXPECT_NEAR(motion_path_point(5, none, 0.0, 0.5f, 0.5f, 0.4f).x, std::clamp(0.5 + 0.2 * (2 * u - 1), 0.0, 1.0), 1e-6);
  // Not-a-number and huge phases stay on the pad.
  for (double p : {std::nan(""), 1e300, -1e300}) {
    const auto q = motion_path_point(5, none, p, 0.5f, 0.5f, 1.0f);
    EXPECT_TRUE(q.x >= 0.0f && q.x <= 1.0f && q.y >= 0.0f && q.y <= 1.0f) << p;
  }
}

TEST(MorphMotion, SyncedToThePlayingSongOrRunningFreeAtTheSyncedRate) {
  Restored r{{"mphon", "mphmot", "mphsync", "mphdiv", "mphrate", "mphsize"}};
  Rig rig;
  set("mphon", 1);
  set("mphmot", 5);
  set("mphsync", 1);
  set("mphdiv", 2);  // "1 Bar": 4 beats a loop
  auto c = rig.ctx();
  using kavo::core::MorphTransport;

  kavo::core::morph_motion_position(rig.m, c, MorphTransport{true, 120.0, 10.0}, 256);
  EXPECT_DOUBLE_EQ(rig.m.motion_phase, 2.5);
  ASSERT_TRUE(rig.m.motion_active);
  const float x = rig.m.motion_x, y = rig.m.motion_y;
  rig.m.motion_phase = 0.0;
  kavo::core::morph_motion_position(rig.m, c, MorphTransport{true, 120.0, 10.0}, 256);
  EXPECT_EQ(rig.m.motion_x, x);  // the same spot on every playback
  EXPECT_EQ(rig.m.motion_y, y);

  // Stopped: free at the synced rate, 0.5 loops a second at 120 BPM.
  kavo::core::morph_motion_position(rig.m, c, MorphTransport{false, 120.0, 0.0}, 48000);
  EXPECT_DOUBLE_EQ(rig.m.motion_phase, 3.0);
  // A host tempo of 20 BPM counts as 30.
  kavo::core::morph_motion_position(rig.m, c, MorphTransport{true, 20.0, 6.0}, 256);
  EXPECT_DOUBLE_EQ(rig.m.motion_phase, 1.5);
  kavo::core::morph_motion_position(rig.m, c, MorphTransport{false, 20.0, 0.0}, 48000);
  EXPECT_DOUBLE_EQ(rig.m.motion_phase, 1.5 + 0.5 / 4.0);

  // Unsynced: "mphrate" loops a second.
  set("mphsync", 0);
  set("mphrate", 2.0);
  const double before = rig.m.motion_phase;
  kavo::core::morph_motion_position(rig.m, c, MorphTransport{true, 120.0, 6.0}, 24000);
  EXPECT_NEAR(rig.m.motion_phase - before, 1.0, 1e-6);

  // A busy path keeps the last position; motion off clears it.
  rig.m.motion_x = 0.123f;
  // As a poisoned text leaves it.
  const_cast<kavo::core::SceneFields&>(rig.fields.scene_fields()).morph_path.write(std::nullopt);
  kavo::core::morph_motion_position(rig.m, c, MorphTransport{}, 256);
  EXPECT_EQ(rig.m.motion_x, 0.123f);
  set("mphmot", 0);
  kavo::core::morph_motion_position(rig.m, c, MorphTransport{}, 256);
  EXPECT_FALSE(rig.m.motion_active);
}

TEST(MorphMotion, TheCorePublishesTheDotAndMinusOneWhenStill) {
  Restored r{{"mphon", "mphmot"}};
  SceneHarness h;
  h.activate();
  h.block();
  EXPECT_EQ(h.core.shared()->scenes.motion_x.load(), -1.0f);
  EXPECT_EQ(h.core.shared()->scenes.motion_y.load(), -1.0f);
  set("mphon", 1);
  set("mphmot", 1);
  h.block();
  EXPECT_GE(h.core.shared()->scenes.motion_x.load(), 0.0f);
  EXPECT_EQ(h.core.shared()->scenes.motion_x.load(), h.core.morph_state().motion_x);
}

// ---- nothing allocates block by block ----

TEST(SceneSteps, MovingPadChainMorphGlideAndFrozenValuesAllocateNothing) {
  Restored r{{"mphon", "mphx", "mphmot", "chmorph", "out", "sglide", "x2_g_7", "dly_on", "dlysec", "rev", "eqmix"}};
  SceneHarness h;
  auto& f = h.fields.main();
  store(f, "scenes",
        four(ValueList{{"out", 0.2f}, {"dly_on", 1.0f}}, ValueList{{"out", 0.4f}, {"dly_on", 0.0f}}, std::nullopt,
             std::nullopt));
  store(f, "copy-frozen", std::vector<std::tuple<std::uint8_t, std::uint8_t, ValueList>>{{0, 0, {{"x2_g_7", 0.6f}}}});
  store(f, "morph-path", std::vector<std::tuple<float, float>>{{0.1f, 0.2f}, {0.8f, 0.9f}});
  ChainMorph morph;
  morph.a = side_with({}, {{"rev", 0.1f}});
  morph.b = side_with({}, {{"rev", 0.5f}});
  morph.gen = 3;
  store(f, "chain-morph", morph);
  set("mphon", 1);
  set("mphmot", 6);
  set("sglide", 2000);
  h.activate();
  h.block();
  set("chmorph", 0.1);
  h.block();  // the chain morph's first layout
  kavo::core::post_glide_list(h.core.shared()->scenes, ValueList{{"eqmix", 0.3f}});
  h.block();  // the glide starts
  ASSERT_TRUE(h.core.morph_state().glide);
  const auto b = h.prepare(h.in, h.out, 256);
  ctclap::Param& amount = param("chmorph");
  ct_test::AllocationWindow w;
  for (int i = 0; i < 8; ++i) {
    amount.set_normalized(0.1 + 0.01 * i);
    h.process(*b);
  }
  EXPECT_EQ(w.count(), 0u);
  EXPECT_TRUE(h.core.morph_state().motion_active);
  EXPECT_FLOAT_EQ(norm("x2_g_7"), 0.6f);
}

}  // namespace
