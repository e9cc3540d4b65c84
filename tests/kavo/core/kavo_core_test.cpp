/*
 * Drives the plugin through its CLAP C interface, as a host would, and checks what comes back. A
 * fixture registers, creates and initialises one instance; tests query its extensions, activate
 * it, or use a helper that pushes a whole signal through one port layout and returns the output
 * buffers. Calls follow CLAP's order: choose a layout while inactive, activate, start processing,
 * process, stop, deactivate, destroy. Comparisons between runs hold because each run gets a new
 * instance, so no filter or delay state carries over. The last test instead loads the built bundle
 * and goes through its exported entry.
 */
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"

#include "tests/clap/bundle_probe.h"
#include "tests/clap/test_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

// Owns one initialised instance. The destructor body runs before the members are destroyed, so
// `host` outlives the plugin that was given its pointer. Tests that activate must deactivate
// before the fixture goes out of scope, because CLAP wants an inactive plugin at destroy.
struct Kavo {
  cttest::TestHost host;
  const clap_plugin_t* plugin = nullptr;
  Kavo() {
    // Registration comes first because the factory is then asked for the plugin by id.
    ctclap::register_plugins(kPlugins);
    plugin = ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), kavo::kPluginId);
    plugin->init(plugin);
  }
  ~Kavo() { plugin->destroy(plugin); }
  // The downcast is unchecked; it holds because the constructor creates the instance from
  // `kPluginId`.
  kavo::VocalPlugin& impl() const { return static_cast<kavo::VocalPlugin&>(*ctclap::PluginBase::from(plugin)); }
  // `T` must be the struct CLAP defines for `id`: the extension arrives as a void pointer, so the
  // compiler cannot catch a mismatch.
  template <class T>
  const T* ext(const char* id) const {
    return static_cast<const T*>(plugin->get_extension(plugin, id));
  }
};

TEST(KavoDescriptor, IsTheSameOnEveryCall) {
  const auto d = kavo::plugin_descriptor();
  EXPECT_EQ(d.id, "com.corvanetiderecords.ctkavo");
  EXPECT_EQ(d.name, "CT KAVO");
  EXPECT_EQ(d.vendor, "Corvane Tide Kavo");
  EXPECT_EQ(d.version, "0.57.0");
  EXPECT_EQ(d.description, "Vocal chain: tune, cleanup, tone, dynamics, space, FX");
  EXPECT_EQ(d.features, (std::vector<std::string>{"audio-effect", "stereo", "pitch-shifter"}));
  EXPECT_TRUE(d.manual_url.empty());
  EXPECT_TRUE(d.support_url.empty());
  const auto again = kavo::plugin_descriptor();
  EXPECT_EQ(again.id, d.id);
  EXPECT_EQ(again.features, d.features);
}

struct PortRow {
  const char* name;
  uint32_t channels;
};

TEST(KavoLayouts, FourConfigurationsInOrder) {
  Kavo k;
  const auto* cfg = k.ext<clap_plugin_audio_ports_config_t>(CLAP_EXT_AUDIO_PORTS_CONFIG);
  const auto* info = k.ext<clap_plugin_audio_ports_config_info_t>(CLAP_EXT_AUDIO_PORTS_CONFIG_INFO);
  ASSERT_TRUE(cfg && info);
  ASSERT_EQ(cfg->count(k.plugin), 4u);
  // These four arrays run in parallel, indexed by configuration. The 9 outputs of the first are
  // the main output, seven harmonies and the arp: 1 + 7 + 1.
  const char* names[] = {"Stereo + Sidechain + Stems", "Stereo + Sidechain", "Mono + Sidechain", "Stereo"};
  const uint32_t outs[] = {9, 1, 1, 1};
  const uint32_t ins[] = {2, 2, 2, 1};
  const uint32_t main_in[] = {2, 2, 1, 2};
  for (uint32_t i = 0; i < 4; ++i) {
    clap_audio_ports_config_t c{};
    ASSERT_TRUE(cfg->get(k.plugin, i, &c));
    EXPECT_STREQ(c.name, names[i]);
    EXPECT_EQ(c.output_port_count, outs[i]);
    EXPECT_EQ(c.input_port_count, ins[i]);
    EXPECT_EQ(c.main_input_channel_count, main_in[i]);
    EXPECT_EQ(c.main_output_channel_count, 2u);
  }
  const std::vector<PortRow> stem_outs{{"Output", 2},    {"Harmony 1", 2}, {"Harmony 2", 2},
                                       {"Harmony 3", 2}, {"Harmony 4", 2}, {"Harmony 5", 2},
                                       {"Harmony 6", 2}, {"Harmony 7", 2}, {"Kavo Arp", 2}};
  for (uint32_t i = 0; i < stem_outs.size(); ++i) {
    clap_audio_port_info_t p{};
    ASSERT_TRUE(info->get(k.plugin, 0, i, false, &p));
    EXPECT_STREQ(p.name, stem_outs[i].name);
    EXPECT_EQ(p.channel_count, stem_outs[i].channels);
  }
  const std::vector<PortRow> sc_ins{{"Vocal", 1}, {"Sidechain (Beat)", 2}};
  for (uint32_t i = 0; i < sc_ins.size(); ++i) {
    clap_audio_port_info_t p{};
    // Configuration 2 is described without being selected, so the current one is still 0 at the
    // end of the test.
    ASSERT_TRUE(info->get(k.plugin, 2, i, true, &p));
    EXPECT_STREQ(p.name, sc_ins[i].name);
    EXPECT_EQ(p.channel_count, sc_ins[i].channels);
  }
  EXPECT_EQ(info->current_config(k.plugin), 0u);
}

TEST(KavoNotePorts, InputAndOutputPreferClap) {
  Kavo k;
  const auto* np = k.ext<clap_plugin_note_ports_t>(CLAP_EXT_NOTE_PORTS);
  for (bool input : {true, false}) {
    ASSERT_EQ(np->count(k.plugin, input), 1u);
    clap_note_port_info_t n{};
    ASSERT_TRUE(np->get(k.plugin, 0, input, &n));
    EXPECT_STREQ(n.name, input ? "Note Input" : "Note Output");
    EXPECT_EQ(n.supported_dialects, static_cast<uint32_t>(CLAP_NOTE_DIALECT_CLAP | CLAP_NOTE_DIALECT_MIDI));
    EXPECT_EQ(n.preferred_dialect, static_cast<uint32_t>(CLAP_NOTE_DIALECT_CLAP));
  }
}

TEST(KavoActivation, MonoLayoutAndOfflineReachThePlugin) {
  Kavo k;
  ASSERT_TRUE(
      k.ext<clap_plugin_audio_ports_config_t>(CLAP_EXT_AUDIO_PORTS_CONFIG)->select(k.plugin, kavo::kMonoLayout));
  k.ext<clap_plugin_render_t>(CLAP_EXT_RENDER)->set(k.plugin, CLAP_RENDER_OFFLINE);
  // A refused activation leaves the plugin inactive, which is why activating again without a
  // deactivate in between is legal.
  EXPECT_FALSE(k.plugin->activate(k.plugin, 0.0, 1, 512));
  ASSERT_TRUE(k.plugin->activate(k.plugin, 96000, 1, 512));
  EXPECT_TRUE(k.impl().input_is_mono());
  EXPECT_TRUE(k.impl().offline());
  EXPECT_EQ(k.impl().sample_rate(), 96000.0f);
  // The layout may only change while inactive, so this has to come before the next select.
  k.plugin->deactivate(k.plugin);
  ASSERT_TRUE(k.ext<clap_plugin_audio_ports_config_t>(CLAP_EXT_AUDIO_PORTS_CONFIG)->select(k.plugin, 1));
  ASSERT_TRUE(k.plugin->activate(k.plugin, 44100, 1, 512));
  EXPECT_FALSE(k.impl().input_is_mono());
  k.plugin->deactivate(k.plugin);
}

// Runs `input` (channel 0 of the main input; channel 1 gets half of it when stereo)
// through a layout in blocks of the given sizes; returns the outputs.
std::vector<std::vector<std::vector<float>>> run(uint32_t layout, const std::vector<float>& input,
                                                 const std::vector<uint32_t>& sizes, float right_gain = 0.5f) {
  Kavo k;
  k.ext<clap_plugin_audio_ports_config_t>(CLAP_EXT_AUDIO_PORTS_CONFIG)->select(k.plugin, layout);
  EXPECT_TRUE(k.plugin->activate(k.plugin, 48000, 1, 4096));
  k.plugin->start_processing(k.plugin);
  const auto n = static_cast<uint32_t>(input.size());
  std::vector<uint32_t> in_ch{layout == kavo::kMonoLayout ? 1u : 2u};
  // Layout 3 is the one without a sidechain port. The port and channel counts built here have to
  // agree with the layouts checked in FourConfigurationsInOrder.
  if (layout != 3) in_ch.push_back(2);
  // Parentheses matter: this is 9 or 1 ports of 2 channels each, whereas braces would make a
  // two-element list.
  std::vector<uint32_t> out_ch(layout == 0 ? 9 : 1, 2);
  cttest::Buffers b(in_ch, out_ch, n);
  b.in[0][0] = input;
  if (in_ch[0] == 2)
    for (uint32_t i = 0; i < n; ++i) b.in[0][1][i] = right_gain * input[i];
  if (in_ch.size() > 1) b.in[1][0].assign(n, 0.7f);  // the sidechain must not leak
  for (auto& port : b.out)
    for (auto& ch : port) ch.assign(n, 123.0f);  // stale data must be overwritten
  uint32_t at = 0;
  for (std::size_t k2 = 0; at < n; ++k2) {
    // Sizes repeat in a cycle and the last block is cut to what is left. With {3, 61} and 5000
    // samples, 78 pairs cover 4992; the remaining 8 go as 3 and then min(61, 5) = 5.
    const uint32_t len = std::min(sizes[k2 % sizes.size()], n - at);
    EXPECT_EQ(cttest::run_process(k.plugin, b, at, len), CLAP_PROCESS_TAIL);
    at += len;
  }
  k.plugin->stop_processing(k.plugin);
  k.plugin->deactivate(k.plugin);
  return b.out;
}

TEST(KavoProcess, SoundsTheSameWhateverTheBlockSize) {
  std::vector<float> input(5000);
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> d(-1, 1);
  for (auto& x : input) x = d(rng);
  for (uint32_t layout = 0; layout < 4; ++layout) {
    // The reference is the whole signal in one block; the runs below must equal it bit for bit,
    // with no tolerance.
    const auto ref = run(layout, input, {5000});
    double energy = 0.0;
    for (float x : ref[0][0]) {
      ASSERT_TRUE(std::isfinite(x)) << layout;
      energy += static_cast<double>(x) * x;
    }
    // Guards the comparisons: a chain that put out only silence would match itself at every block
    // size.
    EXPECT_GT(energy, 1.0) << layout;
    if (layout == kavo::kMonoLayout) {
      // The single input feeds both sides before the chain, so it sounds exactly as the
      // stereo layout fed the same signal on both sides (the chain itself may widen it).
      EXPECT_EQ(ref[0], run(1u /* "Stereo + Sidechain" */, input, {5000}, 1.0f)[0]);
    }
    // Only layout 0 has ports past the main output, so the loop is empty for the others. The
    // buffers started at 123, so a zero here was written during processing.
    for (std::size_t port = 1; port < ref.size(); ++port) {
      for (const auto& ch : ref[port])
        for (float x : ch) ASSERT_EQ(x, 0.0f);
    }
    for (const auto& sizes : std::vector<std::vector<uint32_t>>{{1}, {3, 61}, {4096}, {127, 1, 999}}) {
      EXPECT_EQ(run(layout, input, sizes), ref) << layout;
    }
  }
}

TEST(KavoActivation, RatesTheChainCannotRunAreRefused) {
  // Both ends are tested from each side, and 16000 and 384000 themselves are accepted. NaN has its
  // own row because it compares false with everything, so a check written as "below minimum or
  // above maximum" would let it through.
  for (const auto& [rate, ok] : std::vector<std::pair<double, bool>>{{8000.0, false},
                                                                     {15999.0, false},
                                                                     {16000.0, true},
                                                                     {384000.0, true},
                                                                     {400000.0, false},
                                                                     {std::nan(""), false}}) {
    Kavo k;
    EXPECT_EQ(k.plugin->activate(k.plugin, rate, 1, 512), ok) << rate;
    if (ok) k.plugin->deactivate(k.plugin);
  }
}

TEST(KavoProcess, NonFiniteInputGivesFiniteOutput) {
  std::vector<float> input(4000, 0.25f);  // longer than the chain's latency
  input[0] = std::nanf("");
  input[1] = -INFINITY;
  input[2] = 1e-40f;  // subnormal
  // Blocks of 7 put all three bad samples in the first block, and the 570 or so that follow show
  // whether the damage lingers in the chain's state.
  const auto out = run(0, input, {7});
  for (const auto& port : out)
    for (const auto& ch : port)
      for (float x : ch) {
        ASSERT_TRUE(std::isfinite(x));
        // `isnormal` is false for zero as well as for subnormals, so zero is allowed separately.
        ASSERT_TRUE(x == 0.0f || std::isnormal(x));
      }
  double energy = 0.0;
  for (float x : out[0][0]) energy += static_cast<double>(x) * x;
  // Muting everything after a bad sample would pass the checks above; some of the 0.25 signal has
  // to come through.
  EXPECT_GT(energy, 0.0);
}

TEST(KavoBundle, ExportsAnEntryThatAnswersOnlyItsId) {
  // The path is a macro supplied by the build. The handle and entry are asserted before use, since
  // a failed load would otherwise crash the test rather than report `dlerror`.
  cttest::Bundle b(CT_KAVO_BUNDLE);
  ASSERT_NE(b.handle, nullptr) << dlerror();
  ASSERT_NE(b.entry, nullptr);
  EXPECT_EQ(b.entry->clap_version.major, 1u);
  ASSERT_EQ(b.factory->get_plugin_count(b.factory), 1u);
  const auto* d = b.factory->get_plugin_descriptor(b.factory, 0);
  EXPECT_STREQ(d->name, "CT KAVO");
  EXPECT_STREQ(d->version, "0.57.0");
  EXPECT_EQ(b.entry->get_factory("nope"), nullptr);
  cttest::expect_exact_ids(b, "com.corvanetiderecords.ctkavo");
}

}  // namespace
