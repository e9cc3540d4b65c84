// Modulation routes: compilation of the editor's setup, the editor's hand-off with its change
// counter, and the chunked engine run that applies the routes.
#include "kavo/core/mod_handoff.h"
#include "kavo/core/mod_routes.h"
#include "kavo/engine/voice_sections.h"

#include "kavo/modulation/mod_json.h"
#include "records/record.h"
#include "tests/kavo/core/core_harness.h"
#include "tests/support/alloc_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <set>
#include <thread>

namespace {

using namespace kavo_test;
using kavo::core::CompiledRoute;
using kavo::core::RouteTable;
using kavo::modulation::ModConfig;
using kavo::modulation::ModRoute;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

ModConfig setup_with(std::vector<ModRoute> routes) {
  ModConfig c = kavo::modulation::default_mod_config();
  c.routes = std::move(routes);
  return c;
}

void store(kavo::FieldSet& set, const ModConfig& c) { set.cell("mod-cfg")->write(ct::records::to_compact(c)); }

// The parameter index and identifier map of the shared set, as activation builds them.
struct Index {
  kavo::core::ParamIndex index;
  std::unordered_map<std::string, std::size_t> positions;
  Index() {
    for (auto& row : shared_params()->param_map()) index.push_back({std::move(row.id), row.param});
    for (std::size_t i = 0; i < index.size(); ++i) positions.emplace(index[i].id, i);
  }
  std::size_t at(const std::string& id) const { return positions.at(id); }
};

const Index& the_index() {
  static const Index i;
  return i;
}

struct Compiled {
  kavo::FieldSet set;
  RouteTable table;
  // Straight into the audio side's copy: a stored text can hold no NaN, but the table
  // must cope with whatever the setup holds.
  void put(const ModConfig& c) { const_cast<kavo::ModFields&>(set.mod_fields()).mod_cfg.write(c); }
  bool compile() {
    return kavo::core::compile_routes(set.mod_fields(), the_index().index, the_index().positions, table);
  }
};

TEST(ModulatableKey, RefusesChainAndGuardSwitchesMacrosAndLocks) {
  struct Case {
    const char* id;
    bool ok;
  };
  const Case cases[] = {{"byp", false},     {"lock", false},  {"track", false},  {"hqexp", false},    {"rroom", false},
                        {"rfast", false},   {"pe_on", false}, {"tmpown", false}, {"lmatch", false},   {"rnoise", false},
                        {"midikey", false}, {"mac3", false},  {"hlock", false},  {"unlocked", false}, {"s_on", true},
                        {"rev", true},      {"out", true},    {"", true}};
  for (const auto& c : cases) EXPECT_EQ(kavo::core::is_modulatable_key(c.id), c.ok) << c.id;
}

TEST(CompileRoutes, OnlyTheFirst64RoutesCountAndKeepTheirNumbers) {
  Compiled c;
  std::vector<ModRoute> routes;
  const char* ids[] = {"rev", "dly", "out", "rsize"};
  for (int i = 0; i < 70; ++i) routes.push_back({ids[i % 4], 0, 0.1f, {}});
  routes[2].target = "nosuch";  // skipped, but still counted in the numbering
  store(c.set, setup_with(routes));
  ASSERT_TRUE(c.compile());
  ASSERT_EQ(c.table.routes.size(), 63u);
  EXPECT_EQ(c.table.routes[2].route, 3u);
  EXPECT_EQ(c.table.routes.back().route, 63u);
  EXPECT_EQ(c.table.modulated.size(), 4u);
}

TEST(CompileRoutes, ClampsDepthsAndDropsBadRoutesAndIneligibleTargets) {
  struct Case {
    ModRoute route;
    bool compiled;
    float depth;
  };
  const Case cases[] = {
      {{"rev", 0, 1.7f, {}}, true, 1.0f},  {{"rev", 0, -3.0f, {}}, true, -1.0f},
      {{"rev", 0, kNaN, {}}, false, 0},    {{"rev", 0, std::numeric_limits<float>::infinity(), {}}, false, 0},
      {{"rev", 53, 0.5f, {}}, false, 0},   {{"rev", 52, 0.5f, {}}, true, 0.5f},
      {{"byp", 0, 0.5f, {}}, false, 0},                                          // a switch that is never modulated
      {{"hlock", 0, 0.5f, {}}, false, 0},                                        // a switch with "lock" in its name
      {{"tmpown", 0, 0.5f, {}}, false, 0}, {{"s_on", 0, 0.5f, {}}, true, 0.5f},  // an ordinary switch
      {{"key", 0, 0.5f, {}}, true, 0.5f},                                        // an integer
      {{"mac2", 0, 0.5f, {}}, true, 0.5f},                                       // a float, whatever its name
      {{"nosuch", 0, 0.5f, {}}, false, 0},
  };
  for (const auto& k : cases) {
    Compiled c;
    c.put(setup_with({k.route}));
    ASSERT_TRUE(c.compile());
    ASSERT_EQ(c.table.routes.size(), k.compiled ? 1u : 0u) << k.route.target << " " << k.route.depth;
    if (!k.compiled) continue;
    EXPECT_EQ(c.table.routes[0].depth, k.depth);
    EXPECT_EQ(c.table.routes[0].source, k.route.src);
    EXPECT_EQ(c.table.routes[0].position, the_index().at(k.route.target));
  }
}

TEST(CompileRoutes, TwoRoutesOnOneParameterModulateItOnce) {
  Compiled c;
  store(c.set, setup_with({{"rev", 0, 0.5f, {}}, {"dly", 1, 0.2f, {}}, {"rev", 4, -0.5f, {}}}));
  ASSERT_TRUE(c.compile());
  ASSERT_EQ(c.table.routes.size(), 3u);
  const std::vector<std::uint32_t> expected = {static_cast<std::uint32_t>(the_index().at("rev")),
                                               static_cast<std::uint32_t>(the_index().at("dly"))};
  EXPECT_EQ(c.table.modulated, expected);
}

TEST(CompileRoutes, AParameterThatLostItsLastRouteReturnsToItsOwnValue) {
  Compiled c;
  ctclap::Param* rev = shared_params()->find("rev");
  ctclap::Param* dly = shared_params()->find("dly");
  store(c.set, setup_with({{"rev", 0, 0.5f, {}}, {"dly", 0, 0.5f, {}}}));
  ASSERT_TRUE(c.compile());
  rev->set_modulation(0.3f);
  dly->set_modulation(0.2f);
  store(c.set, setup_with({{"dly", 0, 0.5f, {}}}));
  ASSERT_TRUE(c.compile());
  EXPECT_EQ(rev->modulation(), 0.0f);
  EXPECT_EQ(dly->modulation(), 0.2f);  // still driven: the next chunk sets it
  dly->set_modulation(0.0f);
}

TEST(CompileRoutes, ABusyOrPoisonedSetupKeepsTheLastTable) {
  Compiled c;
  store(c.set, setup_with({{"rev", 0, 0.5f, {}}}));
  ASSERT_TRUE(c.compile());
  store(c.set, setup_with({{"dly", 0, 0.5f, {}}, {"out", 0, 0.5f, {}}}));
  auto& cell = const_cast<kavo::ModFields&>(c.set.mod_fields()).mod_cfg;

  // The editor writes.
  std::promise<void> locked, release;
  std::thread editor([&] {
    cell.edit([&](auto&) {
      locked.set_value();
      release.get_future().wait();
    });
  });
  locked.get_future().wait();
  EXPECT_FALSE(c.compile());
  release.set_value();
  editor.join();
  EXPECT_EQ(c.table.routes.size(), 1u);

  // A reader holds the lock and the editor waits for it: the audio side gives way.
  std::promise<void> reading, done_reading;
  std::thread reader([&] {
    cell.with_read([&](const auto&) {
      reading.set_value();
      done_reading.get_future().wait();
    });
  });
  reading.get_future().wait();
  std::thread writer([&] { cell.write(std::nullopt); });
  bool gave_way = false;
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       !gave_way && std::chrono::steady_clock::now() < until;) {
    gave_way = !c.compile();
  }
  EXPECT_TRUE(gave_way);
  done_reading.set_value();
  reader.join();
  writer.join();

  // The text poisoned: nothing to compile from.
  store(c.set, setup_with({{"dly", 0, 0.5f, {}}, {"out", 0, 0.5f, {}}}));
  ASSERT_TRUE(c.compile());
  c.set.cell("mod-cfg")->edit([](std::string&) { throw std::runtime_error("half-written"); });
  EXPECT_FALSE(c.compile());
  EXPECT_EQ(c.table.routes.size(), 2u);
}

TEST(RouteOffsets, OppositeRoutesCancelAndFrozenPositionsGetNothing) {
  Compiled c;
  const ModConfig cfg = setup_with({{"rev", 0, 0.5f, {}},
                                    {"rev", 0, -0.5f, {}},
                                    {"dly", 0, 0.5f, {}},
                                    {"out", 1, 0.25f, {}},
                                    {"out", 2, 0.25f, {}}});
  store(c.set, cfg);
  ASSERT_TRUE(c.compile());
  std::array<float, kavo::modulation::kModSourceCount> values{};
  values[0] = 0.7f;
  values[1] = -0.4f;
  values[2] = 0.8f;
  std::vector<std::uint8_t> frozen(the_index().index.size(), 0);
  frozen[the_index().at("dly")] = 1;
  ctclap::Param* dly = shared_params()->find("dly");
  dly->set_modulation(0.9f);
  kavo::core::apply_route_offsets(c.table, cfg, values, frozen, the_index().index);
  EXPECT_EQ(shared_params()->find("rev")->modulation(), 0.0f);
  EXPECT_EQ(dly->modulation(), 0.0f);
  EXPECT_NEAR(shared_params()->find("out")->modulation(), 0.25f * -0.4f + 0.25f * 0.8f, 1e-6f);

  // A route the editor has since given another source adds its raw value, no curve.
  ModConfig changed = cfg;
  changed.routes[3].src = 9;
  changed.routes[3].curve = {{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
  changed.routes[4].curve = {{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
  kavo::core::apply_route_offsets(c.table, changed, values, {}, the_index().index);
  EXPECT_NEAR(shared_params()->find("out")->modulation(), 0.25f * -0.4f + 0.25f * 1.0f, 1e-6f);
  for (auto id : {"rev", "dly", "out"}) shared_params()->find(id)->set_modulation(0.0f);
}

// ---- the editor's hand-off ----

struct Handoff {
  kavo::FieldSet set;
  std::atomic<std::uint32_t> counter{0};
  ModConfig stored() const { return *ct::records::read_json<ModConfig>(set.text("mod-cfg")); }
};

TEST(ModHandoff, TheCounterMovesExactlyWhenTheStoredSetupChanges) {
  Handoff h;
  const ModConfig two = setup_with({{"rev", 0, 0.5f, {}}, {"dly", 3, 0.2f, {}}, {"rev", 4, -0.1f, {}}});
  kavo::core::publish_config(h.set, h.counter, two);
  EXPECT_EQ(h.counter.load(), 1u);
  kavo::core::publish_config(h.set, h.counter, two);
  EXPECT_EQ(h.counter.load(), 1u);

  kavo::core::remove_param_routes(h.set, h.counter, "out");
  EXPECT_EQ(h.counter.load(), 1u);
  kavo::core::remove_param_routes(h.set, h.counter, "rev");
  EXPECT_EQ(h.counter.load(), 2u);
  ASSERT_EQ(h.stored().routes.size(), 1u);
  EXPECT_EQ(h.stored().routes[0].target, "dly");

  kavo::core::reset_mod_cfg(h.set, h.counter);
  EXPECT_EQ(h.counter.load(), 3u);
  kavo::core::reset_mod_cfg(h.set, h.counter);
  EXPECT_EQ(h.counter.load(), 3u);
  EXPECT_EQ(h.stored().lfo.size(), kavo::modulation::kLfoSlots);

  // The audio side's copy has followed by the time the counter moved.
  const ModConfig one = setup_with({{"out", 0, 0.5f, {}}});
  kavo::core::publish_config(h.set, h.counter, one);
  h.set.mod_fields().mod_cfg.visit([&](const std::optional<ModConfig>& c) {
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->routes, one.routes);
  });
}

TEST(ModHandoff, SignedZerosAreEqualAndANaNNeverEqualsItsCopy) {
  ModConfig a = kavo::modulation::default_mod_config();
  ModConfig b = kavo::modulation::clone_mod_cfg(a);
  a.env_floor = 0.0f;
  b.env_floor = -0.0f;
  EXPECT_TRUE(kavo::modulation::mod_cfg_eq(a, b));
  a.rand_hz = kNaN;
  EXPECT_FALSE(kavo::modulation::mod_cfg_eq(a, kavo::modulation::clone_mod_cfg(a)));

  // Stored, a NaN takes the field's default: JSON has no NaN, and a text that does not
  // read would lose the whole setup at the next load.
  Handoff h;
  ModConfig with_nan = setup_with({{"out", 0, kNaN, {}}});
  with_nan.rand_hz = kNaN;
  with_nan.env_attack = 12.0f;
  kavo::core::publish_config(h.set, h.counter, with_nan);
  EXPECT_EQ(h.counter.load(), 1u);
  const ModConfig stored = h.stored();
  EXPECT_EQ(stored.rand_hz, ModConfig{}.rand_hz);
  EXPECT_EQ(stored.env_attack, 12.0f);
  EXPECT_EQ(stored.routes[0].depth, 0.0f);
}

TEST(ModHandoff, APoisonedSetupChangesNothing) {
  Handoff h;
  auto cell = h.set.cell("mod-cfg");
  const std::string before = cell->read();
  cell->edit([](std::string&) { throw std::runtime_error("half-written"); });
  ASSERT_TRUE(cell->poisoned());
  kavo::core::publish_config(h.set, h.counter, setup_with({{"out", 0, 0.5f, {}}}));
  kavo::core::remove_param_routes(h.set, h.counter, "out");
  kavo::core::reset_mod_cfg(h.set, h.counter);
  EXPECT_EQ(h.counter.load(), 0u);
  EXPECT_EQ(cell->read(), before);
}

// ---- the chunked run ----

struct ChunkHarness : Harness {
  Ports in = ports({2}, 512, 0.0f);
  Ports out = ports({2}, 512, 0.0f);
  ChunkHarness() {
    activate();
    in[0][0] = in[0][1] = sine(512);
  }
  void block(std::uint32_t n) {
    out = in;
    run(in, out, n);
  }
  void publish(const ModConfig& c) { kavo::core::publish_config(fields.main(), core.shared()->mod_change_counter, c); }
  void note_on(int note) {
    clap_event_midi_t m{};
    m.header = {sizeof(m), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_MIDI, 0};
    m.data[0] = 0x90;
    m.data[1] = static_cast<std::uint8_t>(note);
    m.data[2] = 100;
    events.push(&m.header);
  }
  void play(double beats, double tempo) {
    clap_event_transport_t t{};
    t.flags = CLAP_TRANSPORT_IS_PLAYING | CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE;
    t.tempo = tempo;
    t.song_pos_beats = static_cast<clap_beattime>(std::llround(beats * CLAP_BEATTIME_FACTOR));
    transport = t;
  }
};

TEST(ChunkedRun, ABlockIsCutIntoChunksOf64WithTheirOwnPositions) {
  Restore r{{"tmpown", "tmpbpm"}};
  ChunkHarness h;
  h.block(128);  // no routes yet: one engine call
  const auto calls = [&] { return h.core.engine()->block_counter; };
  const std::uint64_t before = calls();
  h.block(128);
  EXPECT_EQ(calls() - before, 1u);

  h.publish(setup_with({{"rev", 0, 0.3f, {}}}));
  h.play(8.0, 90.0);
  const std::uint64_t first = calls();
  h.block(150);
  EXPECT_EQ(calls() - first, 3u);  // 64, 64 and 22 samples
  ASSERT_EQ(h.core.routes().routes.size(), 1u);
  // LFO 1 ("1/4") follows the song position: after the last chunk, which starts 128
  // samples in, it stands where the block ends.
  const double end_beats = 8.0 + 150.0 / 48000.0 * 90.0 / 60.0;
  EXPECT_NEAR(h.core.mod_runtime().lfo_phase[0], end_beats, 1e-9);

  // With the plug-in's own tempo the sources run free at that tempo.
  set("tmpown", 1);
  set("tmpbpm", 120);
  const double phase = h.core.mod_runtime().lfo_phase[0];
  h.block(150);
  EXPECT_NEAR(h.core.mod_runtime().lfo_phase[0] - phase, 150.0 / 48000.0 * 120.0 / 60.0, 1e-9);
  shared_params()->find("rev")->set_modulation(0.0f);
}

TEST(ChunkedRun, OppositeRoutesLeaveTheParameterAtItsOwnValue) {
  ChunkHarness h;
  ctclap::Param* out = shared_params()->find("out");
  h.publish(setup_with({{"out", 0, 0.5f, {}}}));
  h.block(300);
  EXPECT_NE(out->modulation(), 0.0f);
  h.publish(setup_with({{"out", 0, 0.5f, {}}, {"out", 0, -0.5f, {}}}));
  h.block(300);
  EXPECT_EQ(out->modulation(), 0.0f);
  // Without routes the next refresh clears the offsets and the block runs whole.
  h.publish(setup_with({{"out", 0, 0.5f, {}}}));
  h.block(300);
  h.publish(setup_with({}));
  const std::uint64_t before = h.core.engine()->block_counter;
  h.block(300);
  EXPECT_EQ(out->modulation(), 0.0f);
  EXPECT_EQ(h.core.engine()->block_counter - before, 1u);
}

TEST(ChunkedRun, TheSoundDoesNotDependOnTheHostsBlockSizes) {
  // Long input cut into blocks two ways; the chunks stay on one 64-sample grid, so the
  // sources are updated at the same samples. (Cut at each block's start instead, the
  // envelope on the tilt differs by 8e-5 here. The output level is left out: the output
  // stage ramps its gain over each engine call, whatever the chunks.)
  const std::vector<std::uint32_t> even = {512, 512, 512, 512};
  const std::vector<std::uint32_t> ragged = {100, 412, 37, 475, 300, 212, 1, 511};
  auto render = [](const std::vector<std::uint32_t>& sizes) {
    ChunkHarness h;
    h.publish(setup_with({{"tilt", 4, 0.3f, {}}, {"rsize", 2, -0.4f, {}}}));
    std::vector<float> all;
    std::uint32_t at = 0;
    for (const std::uint32_t n : sizes) {
      Ports in = ports({2}, n, 0.0f);
      for (std::uint32_t i = 0; i < n; ++i)
        in[0][0][i] = in[0][1][i] = 0.3f * std::sin(0.05f * static_cast<float>(at + i));
      Ports out = in;
      h.run(in, out, n);
      all.insert(all.end(), out[0][0].begin(), out[0][0].end());
      at += n;
    }
    for (auto id : {"tilt", "rsize"}) shared_params()->find(id)->set_modulation(0.0f);
    return all;
  };
  const auto a = render(even);
  const auto b = render(ragged);
  ASSERT_EQ(a.size(), b.size());
  float worst = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
  EXPECT_LT(worst, 1e-6f);
}

TEST(ChunkedRun, ABlockThatStartsOffTheGridIsCutAtTheGrid) {
  ChunkHarness h;
  h.publish(setup_with({{"tilt", 0, 0.3f, {}}}));
  h.block(36);
  const std::uint64_t before = h.core.engine()->block_counter;
  h.block(128);  // 28, 64 and 36 samples
  EXPECT_EQ(h.core.engine()->block_counter - before, 3u);
  shared_params()->find("tilt")->set_modulation(0.0f);
}

// The editor holds the audio side's copy of the setup locked until the returned guard goes.
struct HeldSetup {
  std::promise<void> locked, release;
  std::thread editor;
  explicit HeldSetup(const kavo::FieldSet& set) {
    auto& cell = const_cast<kavo::ModFields&>(set.mod_fields()).mod_cfg;
    editor = std::thread([this, &cell] {
      cell.edit([this](auto&) {
        locked.set_value();
        release.get_future().wait();
      });
    });
    locked.get_future().wait();
  }
  ~HeldSetup() {
    release.set_value();
    editor.join();
  }
};

TEST(ChunkedRun, ANewRouteTakesEffectOnceTheSetupIsFree) {
  ChunkHarness h;
  h.block(256);
  h.publish(setup_with({{"out", 0, 0.5f, {}}}));
  {
    // Announced, but the setup is taken when the block looks.
    HeldSetup held(h.fields.main());
    h.block(256);
    EXPECT_TRUE(h.core.routes().routes.empty());
  }
  h.block(256);  // the counter had moved: the very next block
  EXPECT_EQ(h.core.routes().routes.size(), 1u);

  // A change that was not announced is still picked up within half a second.
  const_cast<kavo::ModFields&>(h.fields.main().mod_fields()).mod_cfg.write(setup_with({}));
  int blocks = 0;
  while (!h.core.routes().routes.empty() && blocks < 200) {
    h.block(256);
    ++blocks;
  }
  EXPECT_LE(blocks * 256, 24000 + 256);
  EXPECT_GT(blocks, 1);
}

TEST(ChunkedRun, ALockedSetupKeepsTheOffsetsAndStillRunsInChunks) {
  ChunkHarness h;
  ctclap::Param* out = shared_params()->find("out");
  h.publish(setup_with({{"out", 0, 0.5f, {}}}));
  h.block(320);
  const float offset = out->modulation();
  ASSERT_NE(offset, 0.0f);
  {
    HeldSetup held(h.fields.main());
    const std::uint64_t before = h.core.engine()->block_counter;
    h.block(320);
    EXPECT_EQ(h.core.engine()->block_counter - before, 5u);
    EXPECT_EQ(out->modulation(), offset);
  }
  h.block(320);
  EXPECT_NE(out->modulation(), offset);
  out->set_modulation(0.0f);
}

// The arpeggiator's sources follow what the engine's arpeggiator left after the chunk
// before: its gate level, and its note from 24 to 96 as 0 to 1. A chord held over MIDI
// with the arpeggiator running free opens and closes the gate step by step.
TEST(ChunkedRun, ArpSourcesFollowTheArpeggiatorsGateAndNote) {
  struct Case {
    std::uint8_t src;
    float (*expected)(const kavo::engine::ArpReading&);
  };
  const Case cases[] = {
      {22, [](const kavo::engine::ArpReading& r) { return std::clamp(r.level, 0.0f, 1.0f); }},
      {23, [](const kavo::engine::ArpReading& r) { return std::clamp((r.notes[0] - 24.0f) / 72.0f, 0.0f, 1.0f); }},
  };
  for (const Case& c : cases) {
    Restore r{{"arp_on", "arpfree", "arpsrc"}};
    set("arp_on", 1);
    set("arpfree", 1);
    set("arpsrc", 0);  // the notes held over MIDI
    ChunkHarness h;
    ctclap::Param* out = shared_params()->find("out");
    h.publish(setup_with({{"out", c.src, 0.5f, {}}}));
    for (const int note : {48, 55, 64}) h.note_on(note);
    kavo::engine::ArpReading before = kavo::engine::arp_reading(*h.core.engine());
    std::set<float> seen;
    for (int b = 0; b < 400; ++b) {  // over three arpeggio steps
      h.block(64);
      const float v = c.expected(before);
      seen.insert(v);
      ASSERT_EQ(out->modulation(), 0.5f * v) << "source " << int(c.src) << " block " << b;
      before = kavo::engine::arp_reading(*h.core.engine());
    }
    // The gate opened at both step levels and closed between; the note moved up the chord.
    EXPECT_GE(seen.size(), c.src == 22 ? 3u : 2u) << int(c.src);
    EXPECT_GT(*seen.rbegin(), 0.3f) << int(c.src);
    out->set_modulation(0.0f);
  }
}

TEST(ChunkedRun, RoutesAndGesturesAllocateNothing) {
  Restore r{{"mac1", "rev"}};
  ChunkHarness h;
  h.fields.main().cell("macros")->write(
      ct::records::to_compact(std::vector<kavo::presets::MacroDef>{{"M", {{"rev", 0.0f, 30.0f}}}}));
  std::vector<ModRoute> routes;
  const char* ids[] = {"rev", "dly", "out", "rsize", "tilt", "air", "dbl", "wmid"};
  for (std::uint8_t i = 0; i < 64; ++i) routes.push_back({ids[i % 8], static_cast<std::uint8_t>(i % 53), 0.1f, {}});
  routes[5].curve = {{0.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 0.0f}};
  h.publish(setup_with(routes));
  h.play(0.0, 128.0);
  auto out = h.in;
  const auto block = h.prepare(h.in, out, 512);
  h.process(*block);  // compiles
  ASSERT_EQ(h.core.routes().routes.size(), 64u);
  ctclap::Param* mac1 = shared_params()->find("mac1");
  std::size_t allocations = 0;
  {
    ct_test::AllocationWindow window;
    for (int i = 0; i < 8; ++i) {
      mac1->set_plain(10.0 * i);
      h.process(*block);
    }
    allocations = window.count();
  }
  EXPECT_EQ(allocations, 0u);
  for (auto id : ids) shared_params()->find(id)->set_modulation(0.0f);
}

}  // namespace
