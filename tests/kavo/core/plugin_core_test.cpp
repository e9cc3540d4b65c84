#include "kavo/core/plugin_core.h"

#include "kavo/presets/ab_records.h"
#include "records/record.h"
#include "tests/kavo/core/core_harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

using kavo::core::PluginCore;
using namespace kavo_test;

TEST(PluginCore, BeforeActivationThePlugInPassesThrough) {
  Harness h;
  EXPECT_EQ(h.core.engine(), nullptr);
  h.core.reset();  // nothing to reset yet
  auto in = ports({2, 2}, 64, 0.25f);
  auto out = ports({2, 2}, 64, 9.0f);
  const auto status = h.run(in, out, 64);
  EXPECT_FALSE(status.keep_alive);
  EXPECT_EQ(out[0][0], in[0][0]);
  EXPECT_EQ(out[1][1], std::vector<float>(64, 0.0f));
}

TEST(PluginCore, TailIsTenSecondsPlusLatencyAndFreezeKeepsAlive) {
  Restore r{{"freeze", "track", "t_on", "h_on"}};
  Harness h;
  set("track", 1);
  set("t_on", 0);
  set("h_on", 0);
  h.activate();
  auto in = ports({2}, 128, 0.0f);
  in[0][0] = in[0][1] = sine(128);
  auto out = ports({2}, 128, 0.0f);
  auto status = h.run(in, out, 128);
  EXPECT_FALSE(status.keep_alive);
  EXPECT_EQ(status.tail, 480000u + h.core.latency());
  set("freeze", 1);
  status = h.run(in, out, 128);
  EXPECT_TRUE(status.keep_alive);
}

TEST(PluginCore, MonoLayoutFeedsBothSidesAndStemsStaySilent) {
  Harness h;
  h.activate(1);
  EXPECT_TRUE(h.core.input_is_mono());
  auto in = ports({1, 2}, 256, 0.0f);
  in[0][0] = sine(256);
  auto out = ports({2}, 256, 5.0f);
  h.run(in, out, 256);
  EXPECT_EQ(out[0][0], out[0][1]);

  Harness stems;
  stems.activate(2);
  EXPECT_FALSE(stems.core.input_is_mono());
  auto in2 = ports({2, 2}, 256, 0.0f);
  in2[0][0] = in2[0][1] = in2[1][0] = sine(256);
  auto out2 = ports({2, 2, 2, 2, 2, 2, 2, 2, 2}, 256, 7.0f);
  for (int b = 0; b < 3; ++b) stems.run(in2, out2, 256);
  for (std::size_t port = 1; port < out2.size(); ++port)
    for (const auto& ch : out2[port]) EXPECT_EQ(ch, std::vector<float>(256, 0.0f)) << port;
  for (const auto& ch : out2[0])
    for (float x : ch) ASSERT_TRUE(std::isfinite(x));
}

TEST(PluginCore, HarmonyVoiceReachesItsOwnStemOnly) {
  Restore r{{"h_on", "hon_2", "t_on"}};
  set("h_on", 1);
  set("hon_2", 1);
  set("t_on", 0);
  Harness h;
  h.activate(2);
  // Blocks longer than the engine's pieces; "Harmony 3" has its right channel unconnected.
  const std::uint32_t n = 3000;
  Ports in = ports({2, 2}, n, 0.0f);
  in[0][0] = in[0][1] = sine(n);
  Ports out = ports({2, 2, 2, 2, 2, 2, 2, 2, 2}, n, 7.0f);
  out[3][1].clear();
  for (int b = 0; b < 6; ++b) {
    in[0][0] = in[0][1] = sine(n);
    h.run(in, out, n);
  }
  const auto energy = [](const std::vector<float>& v) {
    double e = 0.0;
    for (float x : v) e += static_cast<double>(x) * x;
    return e;
  };
  EXPECT_GT(energy(out[2][0]), 1e-3);
  EXPECT_GT(energy(out[2][1]), 1e-3);
  for (std::size_t port = 1; port < out.size(); ++port) {
    if (port == 2) continue;
    for (const auto& ch : out[port]) {
      if (ch.empty()) continue;
      EXPECT_EQ(energy(ch), 0.0) << port;
    }
  }
}

TEST(PluginCore, LinearPhaseEqAddsItsLatencyAtActivation) {
  Restore r{{"eqlin", "latmode"}};
  Harness h;
  set("latmode", 0);
  const std::uint32_t plain = h.activate();
  set("eqlin", 1);
  const std::uint32_t linear = h.activate();
  EXPECT_EQ(linear, plain + 3072u);
  EXPECT_EQ(h.core.engine()->quality_mode, kavo::engine::EngineMode::studio);
}

TEST(PluginCore, TrackingWithoutTuneRebuildsInModeFourAndReports) {
  Restore r{{"track", "t_on", "h_on", "latmode"}};
  Harness h;
  set("latmode", 0);
  h.activate();
  ASSERT_EQ(h.core.engine()->quality_mode, kavo::engine::EngineMode::studio);
  set("track", 1);
  set("t_on", 0);
  set("h_on", 0);
  auto in = ports({2}, 64, 0.0f);
  auto out = ports({2}, 64, 0.0f);
  h.run(in, out, 64);
  EXPECT_EQ(h.core.engine()->quality_mode, kavo::engine::EngineMode::tracking_no_tune);
  ASSERT_FALSE(h.reported.empty());
  EXPECT_EQ(h.reported.front(), h.core.latency());
  set("t_on", 1);
  h.run(in, out, 64);
  EXPECT_EQ(h.core.engine()->quality_mode, kavo::engine::EngineMode::tracking);
}

TEST(PluginCore, OfflineBestQualityChoosesStudio) {
  Restore r{{"hqexp", "track"}};
  set("hqexp", 1);
  set("track", 1);
  EXPECT_EQ(kavo::core::choose_quality_mode(*shared_params(), true), kavo::engine::EngineMode::studio);
  EXPECT_NE(kavo::core::choose_quality_mode(*shared_params(), false), kavo::engine::EngineMode::studio);
}

TEST(PluginCore, ActivationTopsMacrosUpToEight) {
  Harness h;
  auto defaults = kavo::presets::default_macros();
  std::vector<kavo::presets::MacroDef> three(defaults.begin(), defaults.begin() + 3);
  three[1].name = "Mine";
  h.fields.main().cell("macros")->write(ct::records::to_compact(three));
  h.activate();
  h.activate();
  auto after = ct::records::read_json<std::vector<kavo::presets::MacroDef>>(h.fields.main().text("macros"));
  ASSERT_TRUE(after);
  ASSERT_EQ(after->size(), 8u);
  EXPECT_EQ((*after)[1].name, "Mine");
  EXPECT_EQ((*after)[7].name, defaults[7].name);
}

TEST(PluginCore, InstantLayoutAndStoredLinksWorkWithoutTheEditor) {
  Restore r{{"midiinst", "qk1", "mac1", "mac2"}};
  Harness h;
  set("midiinst", 1);
  h.activate();
  auto in = ports({2}, 32, 0.0f);
  auto out = ports({2}, 32, 0.0f);
  h.cc(21, 127);
  h.cc(77, 100);
  h.run(in, out, 32);
  EXPECT_DOUBLE_EQ(shared_params()->find("qk1")->normalized(), 1.0);
  EXPECT_GT(shared_params()->find("mac2")->normalized(), 0.0);

  // A saved link on controller 27 (otherwise "mac1" in the layout) is live after the
  // next activation, as after a project load.
  Harness loaded;
  loaded.fields.main().cell("midi-map")->write(R"([[27,"rev"]])");
  loaded.activate();
  const double mac1_before = shared_params()->find("mac1")->normalized();
  const auto rev = loaded.core.position_of("rev");
  ASSERT_TRUE(rev);
  EXPECT_EQ(loaded.core.shared()->midi.target[27].load(), static_cast<std::int32_t>(*rev));
  loaded.cc(27, 0);
  loaded.cc(27, 127);
  loaded.run(in, out, 32);
  EXPECT_DOUBLE_EQ(shared_params()->find("rev")->normalized(), 1.0);
  EXPECT_DOUBLE_EQ(shared_params()->find("mac1")->normalized(), mac1_before);
  shared_params()->find("rev")->set_plain(shared_params()->find("rev")->default_plain());
}

TEST(PluginCore, ActivationBuildsTheIndexAndScratch) {
  Harness h;
  h.activate(2, 44100.0);
  EXPECT_EQ(h.core.param_index().size(), shared_params()->param_map().size());
  EXPECT_EQ(h.core.scratch_size(), 512u);
  EXPECT_EQ(h.core.sample_rate(), 44100.0f);
  for (std::size_t k = 0; k < 8; ++k) {
    const auto q = h.core.quick_positions()[k];
    ASSERT_GE(q, 0);
    EXPECT_EQ(h.core.param_index()[static_cast<std::size_t>(q)].id, kavo::core::kQuickIds[k]);
  }
  EXPECT_EQ(h.core.last_scene(), static_cast<std::int32_t>(shared_params()->find("scene")->plain()));
}

TEST(PluginCore, UnsupportedRateLeavesTheInputAlone) {
  Harness h;
  EXPECT_EQ(h.activate(2, 8000.0), 0u);
  EXPECT_EQ(h.core.engine(), nullptr);
  auto in = ports({2}, 16, 0.5f);
  auto out = ports({2}, 16, 0.0f);
  h.run(in, out, 16);
  EXPECT_EQ(out[0][1], in[0][1]);
}

TEST(BlockPosition, ComesFromTheTransportWhilePlaying) {
  using kavo::core::block_position;
  clap_event_transport_t t{};
  EXPECT_EQ(block_position(nullptr, 48000, 0).tempo, 120.0);
  t.flags = CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE;
  t.tempo = 90.0;
  t.song_pos_beats = 4 * CLAP_BEATTIME_FACTOR;
  auto b = block_position(&t, 48000, 0);
  EXPECT_EQ(b.tempo, 90.0);
  EXPECT_FALSE(b.known);  // stopped
  EXPECT_FALSE(block_position(&t, 48000, 256).known);
  t.flags |= CLAP_TRANSPORT_IS_PLAYING;
  b = block_position(&t, 48000, 0);
  EXPECT_TRUE(b.known);
  EXPECT_DOUBLE_EQ(b.beats, 4.0);
  t.flags = CLAP_TRANSPORT_IS_PLAYING | CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_SECONDS_TIMELINE;
  t.song_pos_seconds = 2 * CLAP_SECTIME_FACTOR;
  b = block_position(&t, 48000, 0);
  EXPECT_DOUBLE_EQ(b.beats, 3.0);
  t.flags = CLAP_TRANSPORT_IS_PLAYING | CLAP_TRANSPORT_HAS_SECONDS_TIMELINE;  // no tempo: no position
  EXPECT_FALSE(block_position(&t, 48000, 0).known);
}

// The framework cuts a host block at parameter events; the transport still describes the
// block's first sample, so a later piece is further on by its offset.
TEST(BlockPosition, APieceIsFurtherOnByItsOffset) {
  using kavo::core::block_position;
  clap_event_transport_t t{};
  t.tempo = 120.0;
  struct Case {
    const char* what;
    std::uint32_t timelines;
  };
  for (const Case c :
       {Case{"beats", CLAP_TRANSPORT_HAS_BEATS_TIMELINE}, Case{"seconds", CLAP_TRANSPORT_HAS_SECONDS_TIMELINE}}) {
    SCOPED_TRACE(c.what);
    t.flags = CLAP_TRANSPORT_IS_PLAYING | CLAP_TRANSPORT_HAS_TEMPO | c.timelines;
    t.song_pos_beats = static_cast<clap_beattime>(7.941 * CLAP_BEATTIME_FACTOR);
    t.song_pos_seconds = static_cast<clap_sectime>(7.941 / 2.0 * CLAP_SECTIME_FACTOR);
    const auto first = block_position(&t, 48000, 0);
    const auto second = block_position(&t, 48000, 256);
    ASSERT_TRUE(first.known && second.known);
    EXPECT_NEAR(second.beats - first.beats, 256.0 / 48000.0 * 2.0, 1e-9);  // 0.010667
    EXPECT_NEAR(block_position(&t, 44100, 441).beats - first.beats, 0.02, 1e-9);
  }
  t.tempo = 60.0;
  t.flags = CLAP_TRANSPORT_IS_PLAYING | CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE;
  EXPECT_NEAR(block_position(&t, 48000, 4800).beats - block_position(&t, 48000, 0).beats, 0.1, 1e-9);
}

}  // namespace

namespace {

TEST(PluginCore, FirstBlocksKeepTheLatencyReportedAtActivation) {
  // A change here would make the host restart the plug-in after every activation.
  for (const char* mode : {"0", "1", "2"}) {
    Restore r{{"latmode", "os_tone", "os_fx", "arp_on"}};
    set("latmode", std::stod(mode));
    // Stages whose delay the engine only learns from a block's settings.
    set("os_tone", 3);
    set("os_fx", 3);
    set("arp_on", 1);
    Harness h;
    const std::uint32_t at_activation = h.activate();
    auto in = ports({2, 2}, 256, 0.0f);
    in[0][0] = in[0][1] = sine(256);
    auto out = ports({2}, 256, 0.0f);
    for (int b = 0; b < 4; ++b) h.run(in, out, 256);
    EXPECT_TRUE(h.reported.empty()) << mode << ": " << at_activation << " then " << h.core.latency();
  }
}

}  // namespace

namespace {

TEST(PluginCore, SectionCopyLayoutAndSafeReachTheEngine) {
  Harness h;
  h.activate();
  h.fields.main().cell("section-copies")->write("[[0,0],[6,0],[2,3]]");
  h.fields.main().cell("section-copies-at")->write("[[0,0,253],[2,3,4]]");
  h.fields.main().cell("section-copies-opts")->write("[[2,3,{\"parallel\":true,\"level\":0.25}]]");
  auto in = ports({2}, 64, 0.0f);
  in[0][0] = in[0][1] = sine(64);
  auto out = ports({2}, 64, 0.0f);
  h.run(in, out, 64);
  const kavo::engine::DspEngine& e = *h.core.engine();
  EXPECT_TRUE(e.copy_settings[0].has_value());
  EXPECT_FALSE(e.copy_settings[1].has_value());
  EXPECT_TRUE(e.copy_settings[3].has_value());
  EXPECT_EQ(e.copy_places[0][0], 253);
  EXPECT_EQ(e.copy_places[0][6], 255);  // held without a place: the chain's end
  EXPECT_EQ(e.copy_places[0][1], 254);
  EXPECT_EQ(e.copy_places[3][2], 4);
  EXPECT_TRUE(e.copy_options[3][2].parallel);
  EXPECT_EQ(e.copy_options[3][2].level, 0.25f);
  EXPECT_FALSE(e.safe);

  h.core.shared()->safe.store(1);
  h.run(in, out, 64);
  EXPECT_TRUE(h.core.engine()->safe);
  h.core.shared()->safe.store(0);

  // Without the editor watching, no copy history is wanted.
  h.core.shared()->editor_open.store(1);
  h.core.shared()->copy_histories[1]->active.store(1);
  h.run(in, out, 64);
  EXPECT_EQ(h.core.shared()->copy_histories[1]->active.load(), 1);
  h.core.shared()->analysis->monitor.store(0);
  h.run(in, out, 64);
  EXPECT_EQ(h.core.shared()->copy_histories[1]->active.load(), 0);
  // A closed editor wants none either, whatever the monitor says.
  h.core.shared()->analysis->monitor.store(1);
  h.core.shared()->copy_histories[1]->active.store(1);
  h.core.shared()->editor_open.store(0);
  h.run(in, out, 64);
  EXPECT_EQ(h.core.shared()->copy_histories[1]->active.load(), 0);
}

// The rings and the history cost the engine work on every sample; they run only while the
// editor's window is open, while the meters the host and the status read go on regardless.
TEST(PluginCore, MonitoringFollowsTheEditorWindow) {
  Harness h;
  h.activate();
  auto& a = *h.core.shared()->analysis;
  auto in = ports({2}, 512, 0.0f);
  in[0][0] = in[0][1] = sine(512);
  auto out = ports({2}, 512, 0.0f);
  struct Step {
    int editor_open;  // -1: leave as it is
    int monitor_set;  // -1: nobody touches the monitor flag before the block
    bool watched;     // rings and history move in this block
  };
  const Step steps[] = {
      {-1, -1, false},                  // never opened
      {1, -1, true},                    // opened
      {-1, -1, true},                   // still open
      {-1, 0, false},                   // someone stops watching while open: that stands
      {-1, -1, false}, {0, -1, false},  // closed
      {-1, 1, true},                    // asked for while closed: stands until the window next changes
      {1, -1, true},                    // opened again
      {0, 1, false},                    // closing wins over a stale request
  };
  for (std::size_t k = 0; k < std::size(steps); ++k) {
    const Step& st = steps[k];
    if (st.editor_open >= 0) h.core.shared()->editor_open.store(static_cast<std::uint8_t>(st.editor_open));
    if (st.monitor_set >= 0) a.monitor.store(static_cast<std::uint8_t>(st.monitor_set));
    const std::uint64_t frames = a.frames_written.load(), ring = a.out_ring_pos.load();
    a.sample_rate.store(0.0f);
    h.run(in, out, 512);
    EXPECT_EQ(a.frames_written.load() > frames, st.watched) << k;
    EXPECT_EQ(a.out_ring_pos.load() != ring, st.watched) << k;
    EXPECT_EQ(a.sample_rate.load(), 48000.0f) << k;  // published either way
  }
  h.core.shared()->editor_open.store(0);
}

// The framework resets the product right after every activation: the engine must still be
// the one whose latency activation reported, not a rebuilt one that forgot its set-up.
// A stored pad whose effect code lies past the rack's kinds plays the last kind, the one the
// PERFORM page names for it: held, it sounds as that kind to the bit; let go, it leaves the
// sound alone.
TEST(PluginCore, APadPastTheRackKindsPlaysTheLastKind) {
  Restore r{{"pad3"}};
  const auto render = [](std::optional<std::uint64_t> code, bool held) {
    Harness h;
    if (code) {
      std::vector<kavo::presets::PadConfig> pads = kavo::presets::default_pads();
      pads[2].effect = *code;
      pads[2].a = pads[2].b = pads[2].c = pads[2].mix = 1.0f;
      h.fields.main().cell("pad-cfg")->write(ct::records::to_compact(pads));
    }
    set("pad3", held ? 1 : 0);
    h.activate();
    std::vector<float> all;
    constexpr std::uint32_t n = 512;
    for (std::uint32_t b = 0; b < 40; ++b) {
      auto in = ports({2}, n, 0.0f);
      for (std::uint32_t i = 0; i < n; ++i)
        in[0][0][i] = in[0][1][i] =
            0.1f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * static_cast<double>(b * n + i) / 48000.0));
      auto out = ports({2}, n, 0.0f);
      h.run(in, out, n);
      for (const auto& ch : out[0]) all.insert(all.end(), ch.begin(), ch.end());
    }
    return all;
  };
  const std::vector<float> plain = render(std::nullopt, false);
  // The first sample whose bits differ from the plain render's; the length when none does.
  const auto first_change = [&plain](const std::vector<float>& v) {
    std::size_t i = 0;
    while (i < v.size() && std::memcmp(&v[i], &plain[i], sizeof(float)) == 0) ++i;
    return i;
  };
  const std::vector<float> last_kind = render(40, true);
  for (const std::uint64_t code : {41ull, 42ull, 1000ull, ~0ull}) {
    EXPECT_EQ(render(code, true), last_kind) << "effect " << code << " held";
    EXPECT_EQ(first_change(render(code, false)), plain.size()) << "effect " << code << " not held";
  }
  // A rack kind on the same pad does play while held.
  EXPECT_LT(first_change(render(9, true)), plain.size());
}

TEST(PluginCore, ResetAfterActivationKeepsTheReportedLatency) {
  Restore r{{"rnoise"}};
  set("rnoise", 1);
  Harness h;
  const std::uint32_t reported = h.activate();
  ASSERT_GT(h.core.engine()->restore_latency, 0u);
  h.core.reset();
  EXPECT_EQ(kavo::engine::engine_latency(*h.core.engine()), reported);
  // Once blocks have run, a reset starts the engine afresh.
  auto in = ports({2}, 256, 0.0f);
  in[0][0] = in[0][1] = sine(256);
  auto out = ports({2}, 256, 0.0f);
  h.run(in, out, 256);
  const kavo::engine::DspEngine* before = h.core.engine();
  const std::uint64_t blocks = before->block_counter;
  ASSERT_GT(blocks, 0u);
  h.core.reset();
  EXPECT_EQ(h.core.engine()->block_counter, 0u);
}

}  // namespace
