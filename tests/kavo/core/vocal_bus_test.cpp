// Several CT KAVO cores in one process on the VOCAL BUS, and what the process step
// publishes for the editor and honours of its requests; the editor factory.
#include "kavo/core/editor_factory.h"
#include "kavo/core/instance_registry.h"
#include "kavo/core/plugin_core.h"
#include "kavo/core/publication.h"

#include "kavo/analysis/shared_analysis.h"
#include "tests/clap/test_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <shared_mutex>
#include <thread>
#include <vector>

namespace {

using namespace kavo::core;

constexpr std::uint32_t kBlock = 256;
constexpr float kFs = 48000.0f;

// One instance with its own parameter set, driven block by block on the caller's thread.
struct Voice {
  std::shared_ptr<kavo::params::VocalParams> params = kavo::params::build_params();
  kavo::VocalFields fields;
  std::unique_ptr<PluginCore> core = std::make_unique<PluginCore>(params, fields);
  cttest::EventList events;
  std::vector<std::vector<float>> in = std::vector<std::vector<float>>(2, std::vector<float>(kBlock));
  std::vector<std::vector<float>> out = std::vector<std::vector<float>>(2, std::vector<float>(kBlock));
  double phase = 0.0;

  Voice() { core->activate(kFs, kBlock, false, 2); }

  ctclap::Param& param(const char* id) const { return *params->find(id); }
  void set(const char* id, double plain) const { param(id).set_plain(plain); }
  Published& pub() const { return core->shared()->published; }

  // One block of a sine at `level` (0 for silence).
  void block(float level = 0.0f) {
    for (std::uint32_t i = 0; i < kBlock; ++i) {
      const float v = level * static_cast<float>(std::sin(phase));
      phase += 2.0 * std::numbers::pi * 220.0 / kFs;
      in[0][i] = in[1][i] = v;
    }
    float* ip[2] = {in[0].data(), in[1].data()};
    float* op[2] = {out[0].data(), out[1].data()};
    const ctclap::AudioBus ib[1] = {{ip, 2}};
    const ctclap::AudioBus ob[1] = {{op, 2}};
    clap_process_t proc{};
    proc.frames_count = kBlock;
    proc.in_events = &events.in;
    ctclap::ProcessBlock b;
    b.frames = kBlock;
    b.inputs = ib;
    b.outputs = ob;
    b.host_process = &proc;
    core->process(b, nullptr, nullptr);
  }
};

// Each test starts with no other instance alive, so the first two take slots 0 and 1.
TEST(VocalBus, TwoInstancesAreNumberedAndTheBackingFollowsTheLead) {
  Voice lead, backing;
  lead.set("busrole", 1);
  lead.set("tmpown", 1);
  lead.set("tmpbpm", 90.0);
  lead.param("air").set_normalized(0.4);
  backing.set("busrole", 2);
  backing.set("bustempo", 1);
  backing.set("busfollow", 50.0);
  backing.param("air").set_normalized(0.2);
  backing.param("rev").set_normalized(0.5);

  lead.block();
  backing.block();
  EXPECT_EQ(lead.pub().instance_number.load(), 1u);
  EXPECT_EQ(backing.pub().instance_number.load(), 2u);
  EXPECT_EQ(backing.pub().lead_number.load(), 1u);
  EXPECT_EQ(lead.pub().lead_number.load(), 0u);  // a lead follows nobody
  // The lead's own tempo is the backing's tempo, whatever its host says.
  EXPECT_DOUBLE_EQ(backing.core->last_settings().fx_tempo, 90.0);

  // The lead's "air" up by 0.1: the backing's rises by 0.05 from where it was.
  lead.param("air").set_normalized(0.5);
  lead.block();
  backing.block();
  EXPECT_NEAR(backing.param("air").normalized(), 0.25, 1e-4);

  // A move the user makes on the backing stays; the lead's next move adds on top.
  backing.param("rev").set_normalized(0.3);
  lead.block();
  backing.block();
  EXPECT_NEAR(backing.param("rev").normalized(), 0.3, 1e-4);
  const double lead_rev = lead.param("rev").normalized();
  lead.param("rev").set_normalized(lead_rev + 0.2);
  lead.block();
  backing.block();
  EXPECT_NEAR(backing.param("rev").normalized(), 0.4, 1e-4);

  // "busfollow" 0 writes nothing; the next positive amount starts from fresh bases.
  backing.set("busfollow", 0.0);
  lead.param("air").set_normalized(0.9);
  lead.block();
  backing.block();
  EXPECT_NEAR(backing.param("air").normalized(), 0.25, 1e-4);
  backing.set("busfollow", 50.0);
  lead.block();
  backing.block();
  EXPECT_NEAR(backing.param("air").normalized(), 0.25, 1e-4);
  lead.param("air").set_normalized(0.7);
  lead.block();
  backing.block();
  EXPECT_NEAR(backing.param("air").normalized(), 0.15, 1e-4);

  // Without "bustempo" the backing keeps its own tempo.
  backing.set("bustempo", 0);
  backing.block();
  EXPECT_DOUBLE_EQ(backing.core->last_settings().fx_tempo, 0.0);
}

TEST(VocalBus, AFrozenParameterIsNeverMoved) {
  Voice lead, backing;
  lead.set("busrole", 1);
  backing.set("busrole", 2);
  backing.set("busfollow", 100.0);
  lead.block();

  const ParamIndex& index = backing.core->param_index();
  VocalBus bus;
  bus.positions = follow_key_positions([&] {
    std::unordered_map<std::string, std::size_t> m;
    for (std::size_t i = 0; i < index.size(); ++i) m.emplace(index[i].id, i);
    return m;
  }());
  ASSERT_TRUE(bus.positions[0] && bus.positions[1]);
  std::vector<std::uint8_t> frozen(index.size(), 0);
  frozen[*bus.positions[0]] = 1;  // "air" belongs to a frozen copy

  const double air = backing.param("air").normalized();
  const double pres = backing.param("pres").normalized();
  vocal_bus_step(bus, *backing.params, index, frozen, {});
  for (const char* id : {"air", "pres"}) {
    const double was = lead.param(id).normalized();
    lead.param(id).set_normalized(was > 0.5 ? was - 0.2 : was + 0.2);
  }
  lead.block();
  vocal_bus_step(bus, *backing.params, index, frozen, {});
  EXPECT_EQ(backing.param("air").normalized(), air);
  EXPECT_NE(backing.param("pres").normalized(), pres);
  release_registry_slot(bus.registry_slot);
}

TEST(VocalBus, AReleasedLeadsWordsDoNotReachTheNextLeadInItsSlot) {
  std::optional<std::size_t> slot;
  {
    Voice first;
    first.set("busrole", 1);
    first.block();
    ASSERT_EQ(first.pub().instance_number.load(), 1u);
    instance_registry_put(0, {41, 42});
    EXPECT_EQ(instance_registry_get(false, 0), (std::optional<std::vector<std::uint64_t>>{{41, 42}}));
  }
  Voice next;
  next.set("busrole", 1);
  next.block();
  ASSERT_EQ(next.pub().instance_number.load(), 1u);
  EXPECT_FALSE(instance_registry_get(false, 0).has_value());
  instance_registry_put(0, {7});
  EXPECT_EQ(instance_registry_get(false, 0), (std::optional<std::vector<std::uint64_t>>{{7}}));
}

TEST(SoloWatch, ASoloEndsOneAndAHalfSecondsOfAudioAfterTheLastFrame) {
  std::atomic<std::uint64_t> mask{0}, heartbeat{0};
  SoloWatch w;
  watch_solo(w, mask, heartbeat, 480, kFs);  // no solo: nothing happens
  EXPECT_EQ(w.age, 0u);

  mask.store(1u << 4);
  std::uint64_t run = 0;
  // The editor draws for a while: the solo stays.
  for (int i = 0; i < 400; ++i, run += 480) {
    heartbeat.fetch_add(1);
    watch_solo(w, mask, heartbeat, 480, kFs);
  }
  EXPECT_NE(mask.load(), 0u);
  // Then it stops drawing: the solo holds for 1.5 s of audio and ends with the next block.
  std::uint64_t silent = 0;
  while (mask.load() != 0 && silent < 10 * 48000) {
    watch_solo(w, mask, heartbeat, 480, kFs);
    silent += 480;
  }
  EXPECT_EQ(silent, 72000u + 480u);
  EXPECT_EQ(w.age, 0u);
}

TEST(Publication, ALoudnessResetGivesMinus70InTheNextBlock) {
  Voice v;
  for (int i = 0; i < 400; ++i) v.block(0.3f);  // two seconds of voice
  ASSERT_GT(v.pub().display.lufs_integrated.load(), -60.0f);
  kavo::analysis::request_loudness_reset(*v.core->shared()->analysis);
  v.block(0.0f);
  EXPECT_FLOAT_EQ(v.pub().display.lufs_integrated.load(), -70.0f);
}

TEST(Publication, MultibandGainChangeIsPublishedAndHoldToBypassStopsIt) {
  Voice v;
  v.set("mb_on", 1.0);
  v.set("mbt1", -50.0);
  v.set("mbr1", 20.0);
  for (int i = 0; i < 100; ++i) v.block(0.5f);
  const auto& gr = v.pub().display.mb_band_gr;
  EXPECT_GT(gr[0].load(), 3.0f) << "a loud 220 Hz tone far over the LOW threshold";
  // Held bypassed from the editor: the multiband stops working at the next block.
  v.core->shared()->held_bypass = 1;
  v.block(0.5f);
  EXPECT_EQ(gr[0].load(), 0.0f);
  EXPECT_EQ(v.core->shared()->settings.compare.load(), 1u);
  v.core->shared()->held_bypass = 4;  // the imager's button
  v.block(0.5f);
  EXPECT_EQ(v.core->shared()->settings.compare.load(), 2u);
  v.core->shared()->held_bypass = 0;
  for (int i = 0; i < 20; ++i) v.block(0.5f);
  EXPECT_GT(gr[0].load(), 3.0f);
}

TEST(Publication, ThePreviewPlaysTheTakeFromItsPositionAndStopsAtItsEnd) {
  Voice v;
  auto take = std::make_shared<RenderedTake>();
  for (int f = 0; f < 300; ++f) {
    take->samples.push_back(static_cast<float>(f) / 1000.0f);
    take->samples.push_back(-static_cast<float>(f) / 1000.0f);
  }
  Published& pub = v.pub();
  pub.rendered_take.set(take);
  pub.preview_position.store(100);
  pub.preview_end.store(1u << 20);
  pub.preview_playing.store(1);

  // The editor holds the take: the block is skipped, the position stays.
  {
    std::unique_lock busy(pub.rendered_take.mutex());
    v.block(0.2f);
  }
  EXPECT_EQ(pub.preview_position.load(), 100u);
  EXPECT_EQ(pub.preview_playing.load(), 1);

  v.block(0.2f);
  for (std::uint32_t i = 0; i < kBlock; ++i) {
    const float want = i < 200 ? static_cast<float>(100 + i) / 1000.0f : 0.0f;
    ASSERT_FLOAT_EQ(v.out[0][i], want) << i;
    ASSERT_FLOAT_EQ(v.out[1][i], -want) << i;
  }
  EXPECT_EQ(pub.preview_position.load(), 100u + kBlock);
  EXPECT_EQ(pub.preview_playing.load(), 0);

  // The preview end stops it too.
  pub.preview_position.store(0);
  pub.preview_end.store(10);
  pub.preview_playing.store(1);
  v.block(0.2f);
  EXPECT_EQ(pub.preview_playing.load(), 0);
  EXPECT_FLOAT_EQ(v.out[0][20], 0.02f);  // still the whole block from the take
}

TEST(Publication, TheClosedEditorStopsCompareAndCopyHistoriesAndLatencyIsPublished) {
  Voice v;
  CoreShared& s = *v.core->shared();
  s.settings.lmatch_ref.store(0.7f);
  for (const auto& h : s.copy_histories) h->active.store(1);
  s.editor_open.store(1);
  v.block();
  EXPECT_FLOAT_EQ(s.settings.lmatch_ref.load(), 0.7f);
  s.editor_open.store(0);
  v.block();
  EXPECT_FLOAT_EQ(s.settings.lmatch_ref.load(), 0.0f);
  for (const auto& h : s.copy_histories) EXPECT_EQ(h->active.load(), 0);

  EXPECT_FLOAT_EQ(s.published.latency_ms.load(), static_cast<float>(v.core->latency()) / kFs * 1000.0f);
  EXPECT_GE(s.published.tuner_latency_ms.load(), 0.0f);
  EXPECT_FLOAT_EQ(s.published.morph_x.load(), -1.0f);
  EXPECT_FLOAT_EQ(s.published.display_tempo.load(), 120.0f);
  v.set("tmpown", 1);
  v.set("tmpbpm", 96.0);
  v.block();
  EXPECT_FLOAT_EQ(s.published.display_tempo.load(), 96.0f);
}

TEST(EditorFactory, OpeningRestoresLinksScaleAndWindowSize) {
  Voice v;
  auto write = [&](const char* key, const char* text) {
    auto cell = v.fields.main().cell(key);
    ASSERT_NE(cell, nullptr) << key;
    cell->write(text);
  };
  write("midi-map",
        R"([[1,"act:16777258"],[2,"act:"],[3,"act:12ab"],[4,"act:-7:9"],[5,"air"],[5,"pres"],[6,"nothing"]])");
  write("midi-map-opts", "[[5,-0.5,1.5,7]]");
  write("midi-takeover", "5");
  write("ui-scale", "1.5");
  write("editor-state", R"({"size":[800,600]})");

  prepare_editor_open(v.fields, *v.core);
  v.block();  // the links reach the audio side with the next block

  const MidiLiveTable& t = v.core->shared()->midi;
  const auto pres = v.core->position_of("pres");
  ASSERT_TRUE(pres);
  struct Slot {
    std::size_t slot;
    std::int32_t target;
  };
  const Slot slots[] = {{1, 16777258}, {2, -1}, {3, -1}, {4, -1}, {5, static_cast<std::int32_t>(*pres)}, {6, -1}};
  for (const Slot& s : slots) EXPECT_EQ(t.target[s.slot].load(), s.target) << "slot " << s.slot;
  EXPECT_FLOAT_EQ(t.min[5].load(), 0.0f);
  EXPECT_FLOAT_EQ(t.max[5].load(), 1.0f);
  EXPECT_EQ(t.kind[5].load(), 3);
  EXPECT_EQ(t.takeover.load(), 2);
  EXPECT_EQ(t.learn_target.load(), -1);

  const auto saved = v.fields.serialize_fields();
  EXPECT_EQ(saved.at("ui-scale"), "0.9");
  EXPECT_EQ(saved.at("editor-state"), R"({"size":[1240,954]})");
}

// Ten instances, each on its own audio thread, while an editor thread reads the bus.
TEST(VocalBusThreads, TenInstancesProcessAndGoWhileOthersRead) {
  std::vector<std::unique_ptr<Voice>> voices;
  for (int i = 0; i < 10; ++i) {
    voices.push_back(std::make_unique<Voice>());
    voices.back()->set("busrole", i == 0 ? 1 : 2);
    voices.back()->set("busfollow", 50.0);
  }
  std::atomic<bool> stop{false};
  std::thread editor([&] {
    std::uint64_t key = 0;
    while (!stop.load()) {
      (void)instance_peer_summary(false, 0);
      instance_registry_put(key++ % 10, {key});
      (void)instance_registry_get(false, 0);
    }
  });
  std::vector<std::thread> audio;
  for (auto& v : voices) {
    audio.emplace_back([&v] {
      for (int b = 0; b < 20; ++b) v->block(0.1f);
    });
  }
  for (auto& t : audio) t.join();
  // Half of them go while the editor thread still reads.
  voices.resize(5);
  stop.store(true);
  editor.join();
  for (const auto& v : voices) EXPECT_GT(v->pub().instance_number.load(), 0u);
  voices.clear();
  EXPECT_FALSE(instance_peer_summary(false, 0).found);
}

}  // namespace

TEST(Publication, TheDoublesArePublishedWhereTheyStandAndWhereTheMotionTakesThem) {
  Voice v;
  v.set("dbl_on", 1.0);
  v.set("von_1", 1.0);
  v.set("vpan_1", -60.0);
  v.set("vfb_1", 40.0);
  v.block(0.2f);
  const auto& at = v.pub().voice_positions[kHarmonyVoices];
  EXPECT_NEAR(at[0].load(), -0.6f, 1e-4f);
  EXPECT_NEAR(at[1].load(), 0.4f, 1e-4f);

  v.set("dmotion", 1.0);
  float moved = 0.0f;
  for (int i = 0; i < 400; ++i) {
    v.block(0.2f);
    moved = std::max(moved, std::fabs(at[0].load() + 0.6f) + std::fabs(at[1].load() - 0.4f));
    ASSERT_TRUE(std::isfinite(at[0].load()) && std::isfinite(at[1].load()) && std::isfinite(at[2].load()));
  }
  EXPECT_GT(moved, 0.05f) << "two seconds of motion leave the double where it was set";
}
