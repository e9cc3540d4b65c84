// CT KAVO driven as a host drives it: activation, blocks with notes and controllers,
// status and latency, state loads.
#include "kavo/core/descriptor.h"
#include "kavo/core/passthrough.h"
#include "kavo/core/vocal_plugin.h"

#include "clap/state_block.h"
#include "kavo/modulation/mod_json.h"
#include "kavo/presets/ab_records.h"
#include "records/record.h"
#include "tests/clap/test_host.h"

#include <clap/ext/latency.h>
#include "clap/ext_extra.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

// One plug-in together with the host it talks to. The destructor's body destroys the plug-in
// before the host member goes away, so calls back to the host still find it.
struct Instance {
  cttest::TestHost host;
  const clap_plugin_t* plugin = nullptr;
  explicit Instance(std::uint32_t layout = 1) {
    ctclap::register_plugins(kPlugins);
    plugin = ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), kavo::kPluginId);
    plugin->init(plugin);
    // CLAP lets a port configuration be chosen only while the plug-in is inactive, so the layout
    // is set here and activate() comes later.
    ext<clap_plugin_audio_ports_config_t>(CLAP_EXT_AUDIO_PORTS_CONFIG)->select(plugin, layout);
  }
  ~Instance() {
    plugin->deactivate(plugin);
    plugin->destroy(plugin);
  }
  // The downcast holds because kPlugins lists this one plug-in type.
  kavo::VocalPlugin& impl() const { return static_cast<kavo::VocalPlugin&>(*ctclap::PluginBase::from(plugin)); }
  // get_extension returns an untyped pointer, so the caller must pair T with the right id; the
  // compiler cannot check it.
  template <class T>
  const T* ext(const char* id) const {
    return static_cast<const T*>(plugin->get_extension(plugin, id));
  }
  // The id must exist, since the result of find() is dereferenced directly.
  ctclap::Param& param(const char* id) const { return *impl().vocal_params()->find(id); }
  // Deactivates first, so a test can call it again to have changed parameters taken into account.
  // Blocks may then hold 1 to 1024 frames. A failed ASSERT leaves only this helper, not the test
  // that called it.
  void activate(double fs = 48000.0) {
    plugin->deactivate(plugin);
    ASSERT_TRUE(plugin->activate(plugin, fs, 1, 1024));
    plugin->start_processing(plugin);
  }
  std::uint32_t latency() const { return ext<clap_plugin_latency_t>(CLAP_EXT_LATENCY)->get(plugin); }
  std::uint32_t tail() const { return ext<clap_plugin_tail_t>(CLAP_EXT_TAIL)->get(plugin); }
};

// Builds ports to match a layout: a single input channel for mono, a second stereo input for all
// but layout 3, and nine stereo outputs for layout 0 against one elsewhere. The main input is a
// sine of about 237 Hz at 48 kHz.
cttest::Buffers buffers(std::uint32_t layout, std::uint32_t n) {
  std::vector<std::uint32_t> in{layout == kavo::kMonoLayout ? 1u : 2u};
  if (layout != 3) in.push_back(2);
  std::vector<std::uint32_t> out(layout == 0 ? 9 : 1, 2);
  cttest::Buffers b(in, out, n);
  for (std::uint32_t i = 0; i < n; ++i) {
    const float x = 0.3f * std::sin(0.031f * static_cast<float>(i));
    for (auto& ch : b.in[0]) ch[i] = x;
    if (b.in.size() > 1)
      for (auto& ch : b.in[1]) ch[i] = 0.2f * std::sin(0.007f * static_cast<float>(i));
  }
  // Outputs start at 3.0, a value no test expects, so a channel the plug-in fails to write cannot
  // pass for silence.
  for (auto& port : b.out)
    for (auto& ch : port) ch.assign(n, 3.0f);
  return b;
}

// Queues a control change on the first MIDI channel. The event time is 0, so several calls land on
// the same sample and take effect in the order they were pushed.
void add_cc(cttest::EventList& l, int number, int value) {
  clap_event_midi_t m{};
  m.header = {sizeof(m), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_MIDI, 0};
  m.data[0] = 0xB0;
  m.data[1] = static_cast<std::uint8_t>(number);
  m.data[2] = static_cast<std::uint8_t>(value);
  l.push(&m.header);
}

TEST(KavoStatus, TailOfTenSecondsPlusLatencyAndKeepAliveWhileFrozen) {
  Instance k;
  k.activate();
  auto b = buffers(1, 256);
  EXPECT_EQ(cttest::run_process(k.plugin, b, 0, 256), CLAP_PROCESS_TAIL);
  // Ten seconds at 48 kHz are 480000 samples, and the latency comes on top.
  EXPECT_EQ(k.tail(), 480000u + k.latency());
  k.param("freeze").set_plain(1.0);
  EXPECT_EQ(cttest::run_process(k.plugin, b, 0, 256), CLAP_PROCESS_CONTINUE);
}

TEST(KavoLayouts, MonoFeedsBothSidesAndStemsStaySilent) {
  Instance mono(kavo::kMonoLayout);
  mono.activate();
  auto b = buffers(kavo::kMonoLayout, 512);
  cttest::run_process(mono.plugin, b, 0, 512);
  EXPECT_EQ(b.out[0][0], b.out[0][1]);

  Instance stems(0);
  stems.activate();
  auto s = buffers(0, 512);
  // Four blocks of 128 frames fill the 512, so the stems have to stay silent across block borders
  // too.
  for (std::uint32_t at = 0; at < 512; at += 128) cttest::run_process(stems.plugin, s, at, 128);
  // Port 0 is the main output and carries sound, so the check for exact zeros begins at port 1.
  for (std::size_t port = 1; port < s.out.size(); ++port)
    for (const auto& ch : s.out[port]) EXPECT_EQ(ch, std::vector<float>(512, 0.0f)) << port;
}

TEST(KavoLatency, LinearPhaseEqAndTrackingMode) {
  Instance k;
  k.param("latmode").set_plain(0);
  k.activate();
  const std::uint32_t plain = k.latency();
  k.param("eqlin").set_plain(1);
  // The new EQ mode is picked up by activating again. The 3072 extra samples are 64 ms at 48 kHz.
  k.activate();
  EXPECT_EQ(k.latency(), plain + 3072u);

  k.param("track").set_plain(1);
  k.param("t_on").set_plain(0);
  k.param("h_on").set_plain(0);
  // From here on there is no new activation: the running block must switch the engine itself,
  // report the new latency and ask the host for a restart. The count is taken first because
  // earlier steps may have asked already.
  const int restarts = k.host.restart_requests;
  auto b = buffers(1, 64);
  cttest::run_process(k.plugin, b, 0, 64);
  EXPECT_EQ(k.impl().core().engine()->quality_mode, kavo::engine::EngineMode::tracking_no_tune);
  EXPECT_EQ(k.latency(), k.impl().core().latency());
  EXPECT_NE(k.latency(), plain + 3072u);
  EXPECT_GT(k.host.restart_requests, restarts);
}

TEST(KavoMacros, ThreeSavedMacrosBecomeEight) {
  Instance k;
  k.impl().fields().main().cell("macros")->write(
      R"([{"name":"One","targets":[]},{"name":"Two","targets":[]},{"name":"Three","targets":[]}])");
  k.activate();
  const std::string text = k.impl().fields().main().text("macros");
  // rfind with position 0 tests for a prefix. The three saved macros must come first and
  // unchanged, and the comma at the end shows that more follow.
  EXPECT_EQ(text.rfind(R"([{"name":"One","targets":[]},{"name":"Two","targets":[]},{"name":"Three","targets":[]},)", 0),
            0u)
      << text;
  std::size_t names = 0;
  for (std::size_t at = text.find("\"name\""); at != std::string::npos; at = text.find("\"name\"", at + 1)) ++names;
  EXPECT_EQ(names, 8u);
}

TEST(KavoMidi, InstantLayoutAndLoadedLinksWithoutTheEditor) {
  Instance k;
  k.param("midiinst").set_plain(1);
  k.activate();
  auto b = buffers(1, 64);
  cttest::EventList in;
  add_cc(in, 21, 127);
  add_cc(in, 77, 90);
  cttest::run_process(k.plugin, b, 0, 64, &in);
  EXPECT_DOUBLE_EQ(k.param("qk1").normalized(), 1.0);
  EXPECT_GT(k.param("mac2").normalized(), 0.0);

  // A project saved with a link on controller 27 ...
  Instance saver;
  // The link is written as field text and travels through a real save, so the load below meets
  // what a host would have stored.
  saver.impl().fields().main().cell("midi-map")->write(R"([[27,"rev"]])");
  cttest::MemoryOut saved;
  ASSERT_TRUE(saver.impl().save_state(&saved.stream));

  // ... loaded into a running instance drives that parameter, not "mac1".
  Instance loaded;
  loaded.param("midiinst").set_plain(1);
  loaded.activate();
  cttest::MemoryIn src(saved.data);
  ASSERT_TRUE(loaded.impl().load_state(&src.stream));
  // Read after the load, which may itself set the parameter; only a move caused by the controller
  // should count.
  const double mac1 = loaded.param("mac1").normalized();
  cttest::EventList cc;
  // Going from 0 to 127 passes the parameter's position wherever it stands, and ends at the top.
  add_cc(cc, 27, 0);
  add_cc(cc, 27, 127);
  auto b2 = buffers(1, 64);
  cttest::run_process(loaded.plugin, b2, 0, 64, &cc);
  EXPECT_DOUBLE_EQ(loaded.param("rev").normalized(), 1.0);
  EXPECT_DOUBLE_EQ(loaded.param("mac1").normalized(), mac1);
}

// A playing transport at 120 BPM whose block starts at `beats`.
clap_event_transport_t playing_at(double beats) {
  clap_event_transport_t t{};
  t.header = {sizeof(t), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_TRANSPORT, 0};
  t.flags = CLAP_TRANSPORT_IS_PLAYING | CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE;
  t.tempo = 120.0;
  // CLAP carries beats as fixed-point integers, so the position is scaled by the factor and
  // rounded to the nearest step.
  t.song_pos_beats = static_cast<clap_beattime>(std::llround(beats * CLAP_BEATTIME_FACTOR));
  return t;
}

TEST(KavoTransport, ABlockCutByAParameterEventKeepsItsPlaceInTheSong) {
  // The song position heard at the end of a block is the same whether or not a parameter
  // event cut the block in two: the second piece starts 256 samples further on.
  Instance k;
  k.activate();
  // At 120 BPM and 48 kHz, 512 samples last about 0.0213 beats. The block therefore runs from
  // 7.941 to about 7.962, and the cut below falls near 7.952.
  const auto t = playing_at(7.941);
  auto b = buffers(1, 512);
  cttest::run_process(k.plugin, b, 0, 512, nullptr, nullptr, &t);
  const float whole = k.impl().core().shared()->analysis->playhead.load();

  cttest::EventList unchanged;
  // The event repeats the value the parameter already has, so cutting the block is its only
  // effect.
  unchanged.add_param(256, ctclap::param_clap_id("dly"), k.param("dly").host_value());
  auto c = buffers(1, 512);
  cttest::run_process(k.plugin, c, 0, 512, &unchanged, nullptr, &t);
  EXPECT_NEAR(k.impl().core().shared()->analysis->playhead.load(), whole, 1e-5);
}

// A project that carries only persisted fields, as the host hands it back.
std::string fields_state(std::map<std::string, std::string> fields,
                         std::map<std::string, ctclap::StateValue> params = {}) {
  // For this version filter_state runs none of its version steps, so the fields are not migrated
  // on their way in.
  return ctclap::encode_state_block({"0.57.0", std::move(params), std::move(fields)});
}

bool load(const Instance& k, const std::string& block) {
  cttest::MemoryIn in(block);
  return k.impl().load_state(&in.stream);
}

// A project whose MIDI map links controller 20 to `target` under the pick-up rule. The map
// is long and the link comes last, so rebuilding it takes a while.
std::string linked_state(const std::string& target) {
  std::string map = "[";
  // Slots 30 to 255 give 226 entries for a target called "gone". Each ends in a comma, which the
  // entry for controller 20 then follows.
  for (int slot = 30; slot < 256; ++slot) map += "[" + std::to_string(slot) + ",\"gone\"],";
  map += "[20,\"" + target + "\"]]";
  return fields_state({{"midi-map", map}, {"midi-takeover", "1"}});
}

TEST(KavoMidi, StateLoadsWhileBlocksRunKeepEveryControllerOnALink) {
  Instance k;
  k.activate();
  const std::string to_qk1 = linked_state("qk1");
  const std::string to_qk2 = linked_state("qk2");
  // Loaded before the thread starts, so the very first block already finds a link.
  ASSERT_TRUE(load(k, to_qk1));
  ctclap::Param& qk1 = k.param("qk1");
  ctclap::Param& qk2 = k.param("qk2");

  std::atomic<bool> stop{false};
  std::atomic<int> loads{0}, refused{0};
  // No ASSERT may stand between here and join(): it would return from the test and destroy a
  // running thread, which ends the process.
  std::thread loader([&] {
    for (int i = 0; !stop.load(); ++i) {
      // Even rounds load the project for "qk2". As "qk1" is already in place, the first round,
      // like every later one, changes the link.
      if (!load(k, i % 2 == 0 ? to_qk2 : to_qk1)) refused.fetch_add(1);
      loads.fetch_add(1);
    }
  });

  // Each block moves the linked control from 0 to the top; whichever project is loaded
  // at the time, exactly one of the two controls must have followed.
  auto b = buffers(1, 32);
  int processed = 0, missed = 0;
  // Bounded in time as well, for slow sanitizer builds.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Runs until there are both 1000 handled blocks and 30 loads, or until the time limit.
  while ((processed < 1000 || loads.load() < 30) && std::chrono::steady_clock::now() < until) {
    qk1.set_normalized(0.0);
    qk2.set_normalized(0.0);
    cttest::EventList cc;
    // Under the pick-up rule a controller must first meet the parameter's position. Both
    // parameters were just set to 0, so the 0 meets them and the 127 then takes the linked one to
    // the top.
    add_cc(cc, 20, 0);
    add_cc(cc, 20, 127);
    // A block that meets the re-activation of a load is silenced by the framework and
    // handles no events; it says so by asking for no tail.
    if (cttest::run_process(k.plugin, b, 0, 32, &cc) != CLAP_PROCESS_TAIL) continue;
    ++processed;
    const bool first = qk1.normalized() > 0.999, second = qk2.normalized() > 0.999;
    // Equal flags mean that neither parameter moved, a lost link, or that both did, two links at
    // once.
    if (first == second) ++missed;
  }
  stop.store(true);
  loader.join();
  EXPECT_EQ(missed, 0) << "of " << processed << " blocks during " << loads.load() << " loads";
  EXPECT_EQ(refused.load(), 0);
  // These minimums are lower than the loop's own goals, because on a slow machine the time limit
  // may end it early.
  EXPECT_GE(loads.load(), 2);  // both projects were loaded while blocks ran
  EXPECT_GE(processed, 100);
}

TEST(KavoSettings, LoadedAndEditedFieldsReachTheNextBlocksSnapshot) {
  Instance k;
  k.activate();
  auto b = buffers(1, 64);
  cttest::run_process(k.plugin, b, 0, 64);
  // A new instance plays the field's own grid (accents on every fourth step).
  const auto& fresh = k.impl().core().last_settings();
  EXPECT_FLOAT_EQ(fresh.arp.steps[0].vel, 1.0f);
  EXPECT_FLOAT_EQ(fresh.arp.steps[1].vel, 0.75f);
  EXPECT_EQ(fresh.capture_at, 255);

  std::vector<kavo::presets::PadConfig> pads(3);
  for (std::size_t i = 0; i < pads.size(); ++i) {
    // Gives effects 8, 7 and 6, so pads stored in the wrong order would show.
    pads[i].effect = 8 - i;
    pads[i].a = 0.1f * static_cast<float>(i + 1);
    pads[i].b = 0.05f;
    pads[i].c = 0.95f;
    pads[i].mix = 0.4f;
  }
  std::vector<kavo::modulation::ArpStep> grid(32);
  for (std::size_t i = 0; i < grid.size(); ++i) {
    // The members repeat with periods of 3, 5, 2 and 7 or rise steadily, so a shifted step or two
    // swapped members would not compare equal.
    grid[i] = {i % 3 != 0,
               0.01f * static_cast<float>(i + 1),
               static_cast<std::int8_t>(i % 3),
               static_cast<std::int8_t>(-static_cast<int>(i % 5)),
               i % 2 == 0,
               i % 7 == 0};
  }
  // The 1 is the index in stage_opts that these options belong to; index 2 is not stored and must
  // read as the default.
  std::vector<kavo::presets::SectionOpt> opts{{1, {true, 0.25f, 2, 3, -30.0f, true, 1.5f, true}}};
  // "place-off" works as a bit mask: 2048 is 1 << 11, which silences sec_pan[11] although "pnhm"
  // is loaded as 50.
  ASSERT_TRUE(load(k, fields_state({{"pad-cfg", ct::records::to_compact(pads)},
                                    {"arp-grid", ct::records::to_compact(grid)},
                                    {"section-opts", ct::records::to_compact(opts)},
                                    {"place-off", "2048"},
                                    {"pe-capture-at", "1"}},
                                   {{"pnhm", ctclap::StateValue::of_f32(50.0f)}})));
  cttest::run_process(k.plugin, b, 0, 64);
  const auto& s = k.impl().core().last_settings();
  for (std::size_t i = 0; i < pads.size(); ++i) {
    EXPECT_EQ(s.pad_fx[i].effect, pads[i].effect) << i;
    EXPECT_FLOAT_EQ(s.pad_fx[i].a, pads[i].a) << i;
    EXPECT_FLOAT_EQ(s.pad_fx[i].c, pads[i].c) << i;
    EXPECT_FLOAT_EQ(s.pad_fx[i].mix, pads[i].mix) << i;
  }
  EXPECT_EQ(s.pad_fx[3].effect, 3u);  // beyond the stored pads: built-in
  EXPECT_FLOAT_EQ(s.pad_fx[3].a, 0.22f);
  for (std::size_t i = 0; i < grid.size(); ++i) EXPECT_EQ(s.arp.steps[i], grid[i]) << i;
  EXPECT_EQ(s.stage_opts[1], opts[0].opt);
  EXPECT_EQ(s.stage_opts[2], kavo::settings::kDefaultCopyOpt);
  EXPECT_FLOAT_EQ(s.sec_pan[11], 0.0f);  // "Harmonies Pan" 50 is switched off
  EXPECT_EQ(s.capture_at, 1);            // EQ runs before the tuner

  // An editor page writes the text; the next block plays it.
  pads[0].effect = 5;
  // Only the field texts are written, with no load or new activation. Clearing the mask lets the
  // stored 50 through, which reads as 0.5.
  k.impl().fields().main().cell("pad-cfg")->write(ct::records::to_compact(pads));
  k.impl().fields().main().cell("place-off")->write("0");
  cttest::run_process(k.plugin, b, 0, 64);
  EXPECT_EQ(k.impl().core().last_settings().pad_fx[0].effect, 5u);
  EXPECT_FLOAT_EQ(k.impl().core().last_settings().sec_pan[11], 0.5f);
}

// Each way a parameter reaches the plug-in shows in the very next block's settings, and a
// block after it with nothing new keeps it.
TEST(KavoSettings, EveryWayAParameterChangesReachesTheNextBlock) {
  // apply either queues an event for the coming block or changes the instance directly; the loop
  // below treats both alike.
  struct Way {
    const char* name;
    std::function<void(Instance&, cttest::EventList&)> apply;
  };
  const Way ways[] = {
      {"host value event", [](Instance&, cttest::EventList& ev) { ev.add_param(0, ctclap::param_clap_id("in"), 0.8); }},
      {"host modulation event",
       [](Instance&, cttest::EventList& ev) {
         clap_event_param_mod_t m{};
         m.header = {sizeof(m), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_PARAM_MOD, 0};
         m.param_id = ctclap::param_clap_id("in");
         // In CLAP -1 is a wildcard, so the modulation is not tied to one note, port, channel or
         // key.
         m.note_id = m.port_index = m.channel = m.key = -1;
         m.amount = -0.25;
         ev.push(&m.header);
       }},
      {"editor write", [](Instance& k, cttest::EventList&) { k.param("in").set_plain(-7.5); }},
      {"state load",
       [](Instance& k, cttest::EventList&) {
         ASSERT_TRUE(load(k, fields_state({}, {{"in", ctclap::StateValue::of_f32(6.0f)}})));
       }},
  };
  for (const Way& w : ways) {
    Instance k;
    k.activate();
    auto b = buffers(1, 64);
    cttest::run_process(k.plugin, b, 0, 64);
    const float before = k.impl().core().last_settings().input_db;
    cttest::EventList ev;
    w.apply(k, ev);
    cttest::run_process(k.plugin, b, 0, 64, &ev);
    // Modulation leaves the parameter's base value alone, so the modulated value is the one to
    // compare. Requiring it to differ from the earlier setting catches a change that never
    // arrived.
    const float want = static_cast<float>(k.impl().vocal_params()->find("in")->modulated_plain());
    EXPECT_NE(want, before) << w.name;
    EXPECT_EQ(k.impl().core().last_settings().input_db, want) << w.name;
    // This block has no events, so a change that lasted for only one block would be noticed.
    cttest::run_process(k.plugin, b, 0, 64);
    EXPECT_EQ(k.impl().core().last_settings().input_db, want) << w.name << ", a block later";
  }
}

TEST(KavoLifecycle, TenInstancesComeAndGo) {
  std::vector<std::unique_ptr<Instance>> all;
  // All ten are alive together. Layouts 0 and 2 run at 48 kHz, 1 and 3 at 44.1 kHz.
  for (int i = 0; i < 10; ++i) {
    all.push_back(std::make_unique<Instance>(static_cast<std::uint32_t>(i % 4)));
    all.back()->activate(i % 2 == 0 ? 48000.0 : 44100.0);
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto layout = static_cast<std::uint32_t>(i % 4);
    auto b = buffers(layout, 300);
    cttest::run_process(all[i]->plugin, b, 0, 300);
    for (const auto& port : b.out)
      for (const auto& ch : port)
        for (float x : ch) ASSERT_TRUE(std::isfinite(x));
    // Each instance is reset while still active, and all are destroyed only after the last one has
    // played.
    all[i]->plugin->reset(all[i]->plugin);
  }
  all.clear();
}

// What leaves for the host: normal numbers as they are, everything else (zeros of
// either sign, subnormals, infinities, NaN) as a plain 0.
TEST(KavoOutput, CleanCopyKeepsOnlyNormalNumbers) {
  const float tiny = std::numeric_limits<float>::denorm_min(), least = std::numeric_limits<float>::min();
  const float inf = std::numeric_limits<float>::infinity(), big = std::numeric_limits<float>::max();
  const std::vector<float> in = {0.25f, -0.0f, tiny, -tiny, least / 2,     least, -least,
                                 big,   -big,  inf,  -inf,  std::nanf(""), -1.5f, 0.0f};
  const std::vector<float> want = {0.25f, 0.0f, 0.0f, 0.0f, 0.0f, least, -least,
                                   big,   -big, 0.0f, 0.0f, 0.0f, -1.5f, 0.0f};
  // One call writes to a separate buffer, the other works in place with the same source and
  // destination; both must give the same result.
  std::vector<float> out(in.size(), 9.0f), same = in;
  kavo::copy_clean(in.data(), out.data(), static_cast<std::uint32_t>(in.size()));
  kavo::copy_clean(same.data(), same.data(), static_cast<std::uint32_t>(same.size()));
  for (std::size_t i = 0; i < in.size(); ++i) {
    // Bits are compared because -0.0f == 0.0f is true, so an ordinary comparison would let a
    // negative zero through.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(out[i]), std::bit_cast<std::uint32_t>(want[i])) << i;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(same[i]), std::bit_cast<std::uint32_t>(want[i])) << i;
  }
}

}  // namespace
