/*
 * Drives whole plugins through the C interface as a CLAP host would, using a test host, event
 * lists and buffers. Instance builds a GainPlugin through the factory and initialises it; a test
 * then activates it, runs blocks and reads the public fields in which GainPlugin records what it
 * was given. The framework in between cuts a host block into stretches and calls the product once
 * per stretch, so many checks compare the stretches with the whole block. State, threading, a
 * ParamSet product and the editor are covered towards the end.
 */
#include "clap/factory.h"
#include "clap/plugin_base.h"

#include "tests/clap/test_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <atomic>
#include <optional>
#include <random>
#include <thread>

namespace {

// A small product: gain on the main bus, a sidechain that is ignored, and a stem output.
class GainPlugin : public ctclap::PluginBase {
 public:
  explicit GainPlugin(const clap_host_t* h) : PluginBase(h) {}
  // The host sees this range as 0 to 1, so host 0.5 is the default gain 1.0 and host 0.75 is 1.5.
  // The tests below mix both scales: events carry host values, value() and set_value() use plain
  // ones.
  ctclap::FloatParam gain{"Gain", 1.0f, ctclap::FloatRange::linear(0, 2), {.unit = "x"}};
  // Integer parameters keep their own numbers on the host side: the host is shown a maximum of 3
  // and sends 2.0 to mean 2.
  ctclap::IntParam mode{"Mode", 1, 0, 3, {.flags = ctclap::kParamEnum}};
  ctclap::BoolParam bypass{"Bypass", false, {.flags = ctclap::kParamBypass}};
  ctclap::FloatParam fixed{"Fixed", 0.0f, ctclap::FloatRange::linear(0, 1), {.flags = ctclap::kParamNotAutomatable}};
  ctclap::PersistedField name{"name", "\"Init\""};
  std::vector<std::pair<uint32_t, uint32_t>> seen_notes;  // (absolute time, key)
  // One entry per process call, so a host block that was cut leaves several entries whose sum is
  // the frames it had.
  std::vector<uint32_t> block_lengths;
  clap_process_status status = CLAP_PROCESS_CONTINUE;
  bool switch_bypass_on = false;  // the product flips its own bypass (as MIDI learn would)
  uint32_t switch_at = 0;         // ... in the first stretch starting here or later
  int initialize_calls = 0;
  int reset_calls = 0;
  bool last_offline = false;
  bool refuse_filter = false;
  std::string filtered_version;
  // Counted from the start of the host block, not of the stretch; UINT32_MAX switches it off.
  uint32_t nan_from = UINT32_MAX;    // the product writes not-a-number from this frame of the block
  uint32_t finite_claim_before = 0;  // ... and says it cleaned the stretches that start before this
  // Static because the test sets it without reaching into an instance. It outlives the test, so
  // whoever sets it has to put it back to null.
  static inline std::unique_ptr<ctclap::Editor> (*editor_factory)() = nullptr;

  // Configuration 0 has an extra port on both sides, configuration 1 has none and narrows the main
  // input to one channel. The port counts checked after a select follow from this.
  std::vector<ctclap::AudioPortConfig> audio_port_configs() const override {
    ctclap::AudioPortConfig stereo;
    stereo.name = "Stereo";
    stereo.aux_in = {{"Side", 2}};
    stereo.aux_out = {{"Stem", 2}};
    ctclap::AudioPortConfig mono;
    mono.name = "Mono";
    mono.main_in = ctclap::AudioPortSpec{"Mono In", 1};
    return {stereo, mono};
  }
  std::vector<ctclap::NotePortSpec> note_ports(bool is_input) const override {
    return {ctclap::NotePortSpec{is_input ? "Notes In" : "Notes Out"}};
  }
  // The order here is the index order get_info uses: gain 0, mode 1, byp 2, fixed 3. The first
  // string, not the display name, is the key for param_clap_id and for saved state.
  ctclap::ParamMap param_map() override {
    return {{"gain", &gain, ""}, {"mode", &mode, "Group/Sub"}, {"byp", &bypass, ""}, {"fixed", &fixed, ""}};
  }
  std::map<std::string, std::string> serialize_fields() override { return {{"name", name.read()}}; }
  void deserialize_fields(const std::map<std::string, std::string>& f) override {
    if (auto it = f.find("name"); it != f.end()) name.write(it->second);
  }
  // Runs before the record is applied, so a change made to r here reaches the parameters.
  // Returning false makes the whole load fail and leaves the values as they were.
  bool filter_state(ctclap::StateRecord& r) override {
    filtered_version = r.version;
    if (r.version.empty()) r.params["gain"] = ctclap::StateValue::of_f32(0.25f);  // a "migration"
    return !refuse_filter;
  }
  bool initialize(const ctclap::Activation& a) override {
    ++initialize_calls;
    last_offline = a.offline;
    // The latency equals the number of activations so far, which lets a test tell a second
    // activation from the first by asking for the latency alone.
    report_latency(static_cast<std::uint32_t>(initialize_calls));  // a new latency every activation
    return true;
  }
  void reset() override { ++reset_calls; }
  std::unique_ptr<ctclap::Editor> create_editor(const clap_host_t*) override {
    return editor_factory ? editor_factory() : nullptr;
  }
  clap_process_status process(const ctclap::ProcessBlock& b) override {
    block_lengths.push_back(b.frames);
    for (uint32_t e = b.event_begin; e < b.event_end; ++e) {
      // Event times count from the start of the host block, even in a later stretch. A stretch at
      // offset 100 with 50 frames may therefore see times 100 to 149, which the two expectations
      // check.
      const auto* h = b.event(e);
      if (h->type != CLAP_EVENT_NOTE_ON) continue;
      EXPECT_GE(h->time, b.offset);
      EXPECT_LT(h->time, b.offset + b.frames);
      // The cast to a note is valid only after the type check above, since the header is the
      // common start of different event structs.
      seen_notes.emplace_back(h->time, static_cast<uint32_t>(reinterpret_cast<const clap_event_note_t*>(h)->key));
    }
    if (switch_bypass_on && b.offset >= switch_at) {
      // Cleared before acting, so the switch happens once even when later stretches also start
      // past switch_at.
      switch_bypass_on = false;
      bypass.set_value(true);
      // set_value changes the product's own copy; the host learns of it only through this event.
      b.send_param_value(bypass);
    }
    // Read once per stretch. Gain changes are still sample accurate because the framework starts a
    // new stretch at a parameter event. Modulation is left out: this is the base value, not
    // modulated_value().
    const float g = bypass.value() ? 1.0f : gain.value();
    const auto& in = b.inputs[0];
    for (std::uint32_t o = 0; o < b.outputs.size(); ++o) {
      for (std::uint32_t c = 0; c < b.outputs[o].channel_count; ++c) {
        float* d = b.outputs[o].channel(c);
        // Only output 0 carries the input; other outputs get silence. A narrower input repeats its
        // last channel, so mono feeds both sides of a stereo output. The channel_count test comes
        // first because 0 - 1 would wrap around.
        const float* s = o == 0 && in.channel_count ? in.channel(std::min(c, in.channel_count - 1)) : nullptr;
        for (std::uint32_t i = 0; i < b.frames; ++i) d[i] = s ? s[i] * g : 0.0f;
        // Comes after the normal write, so the not-a-number values are what the framework finds in
        // the buffer.
        for (std::uint32_t i = 0; i < b.frames; ++i)
          if (b.offset + i >= nan_from) d[i] = std::nanf("");
      }
    }
    // The claim is made anew for each stretch and judged by where the stretch starts, so one block
    // can hold claimed and unclaimed stretches.
    b.outputs_finite = b.offset < finite_claim_before;
    return status;
  }
};

ctclap::Descriptor gain_descriptor() {
  ctclap::Descriptor d;
  d.id = "test.gain";
  d.name = "Gain";
  d.vendor = "Test";
  d.version = "1.0.0";
  d.features = {"audio-effect"};
  return d;
}

const ctclap::PluginInfo kPlugins[] = {
    {&gain_descriptor,
     [](const clap_host_t* h) -> std::unique_ptr<ctclap::PluginBase> { return std::make_unique<GainPlugin>(h); }}};

// An initialised but inactive plugin together with its host. The destructor body destroys the
// plugin before the members go, so the host is still there for calls made during destroy.
struct Instance {
  cttest::TestHost host;
  const clap_plugin_t* plugin = nullptr;
  Instance() {
    // Runs for every Instance, so registering the same table again must leave the factory with a
    // single entry.
    ctclap::register_plugins(kPlugins);
    plugin = ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), "test.gain");
    if (plugin) plugin->init(plugin);
  }
  ~Instance() {
    if (plugin) plugin->destroy(plugin);
  }
  // The downcast is unchecked. It holds because the factory entry for "test.gain" makes a
  // GainPlugin.
  GainPlugin& impl() const { return static_cast<GainPlugin&>(*ctclap::PluginBase::from(plugin)); }
  template <class T>
  const T* ext(const char* id) const {
    // T has to match the id: the extension comes back as a void pointer, and nothing here would
    // notice a mismatch.
    return static_cast<const T*>(plugin->get_extension(plugin, id));
  }
};

TEST(Factory, CreatesOnlyExactIdsAndSurvivesNulls) {
  cttest::TestHost host;
  ctclap::register_plugins(kPlugins);
  const auto* f = static_cast<const clap_plugin_factory_t*>(ctclap::entry_get_factory(CLAP_PLUGIN_FACTORY_ID));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(ctclap::entry_get_factory("clap.other-factory"), nullptr);
  EXPECT_EQ(ctclap::entry_get_factory(nullptr), nullptr);
  ASSERT_EQ(f->get_plugin_count(f), 1u);
  const auto* d = f->get_plugin_descriptor(f, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->id, "test.gain");
  EXPECT_STREQ(d->features[0], "audio-effect");
  // The feature list has no count; a null pointer ends it, so one feature needs two slots.
  EXPECT_EQ(d->features[1], nullptr);
  EXPECT_EQ(f->get_plugin_descriptor(f, 1), nullptr);
  // One character short, a trailing space, one character too many, nothing, and the wrong case: a
  // prefix or case-blind comparison would let some of these through.
  for (const char* bad : {"test.gai", "test.gain ", "test.gainx", "", "TEST.GAIN"}) {
    EXPECT_EQ(f->create_plugin(f, host.get(), bad), nullptr) << bad;
  }
  EXPECT_EQ(f->create_plugin(f, host.get(), nullptr), nullptr);
  EXPECT_EQ(f->create_plugin(f, nullptr, "test.gain"), nullptr);
  const auto* p = f->create_plugin(f, host.get(), "test.gain");
  ASSERT_NE(p, nullptr);
  // Before init: nothing to show, nothing to activate, and nothing breaks.
  EXPECT_FALSE(p->activate(p, 48000, 1, 64));
  // Fetched before init and used again after it. The same table must answer 0 first and 4 later,
  // so the count cannot be fixed when the extension is handed out.
  const auto* params = static_cast<const clap_plugin_params_t*>(p->get_extension(p, CLAP_EXT_PARAMS));
  EXPECT_EQ(params->count(p), 0u);
  EXPECT_TRUE(p->init(p));
  EXPECT_TRUE(p->init(p));  // twice: harmless
  EXPECT_EQ(params->count(p), 4u);
  p->destroy(p);
}

// Hosts list configurations by name in a menu, so one without a name gets the framework's.
TEST(Plugin, UnnamedConfigurationsGetADefaultName) {
  using ctclap::AudioPortConfig;
  using ctclap::AudioPortSpec;
  // An absent channel count means no main port on that side, which is different from a port with
  // zero channels. The port names stay empty, so the expected text can only come from the layout.
  auto config = [](std::optional<std::uint32_t> in, std::optional<std::uint32_t> out, std::size_t aux_in = 0) {
    AudioPortConfig c;
    c.main_in = in ? std::optional<AudioPortSpec>(AudioPortSpec{"", *in}) : std::nullopt;
    c.main_out = out ? std::optional<AudioPortSpec>(AudioPortSpec{"", *out}) : std::nullopt;
    c.aux_in.resize(aux_in);
    return c;
  };
  AudioPortConfig named = config(2, 2);
  named.name = "Vocal";
  // Equal sides are named once and unequal ones with an arrow, so 1 in and 1 out is "Mono" but 1
  // in and 2 out is "Mono > Stereo". Six channels have no word of their own and fall back to the
  // number. A name that was given wins over all this.
  const struct {
    AudioPortConfig c;
    const char* name;
  } cases[] = {{config(2, 2), "Stereo"},
               {config(1, 1), "Mono"},
               {config(1, 2), "Mono > Stereo"},
               {config(6, 6), "6 channels"},
               {config(2, 2, 1), "Stereo + 1 aux"},
               {config(std::nullopt, 2), "Stereo out"},
               {config(std::nullopt, std::nullopt), "No main ports"},
               {named, "Vocal"}};
  for (const auto& c : cases) EXPECT_EQ(c.c.display_name(), c.name);
}

TEST(Plugin, PortConfigurationsChangeOnlyWhileInactive) {
  Instance in;
  const auto* cfg = in.ext<clap_plugin_audio_ports_config_t>(CLAP_EXT_AUDIO_PORTS_CONFIG);
  const auto* ports = in.ext<clap_plugin_audio_ports_t>(CLAP_EXT_AUDIO_PORTS);
  ASSERT_TRUE(cfg && ports);
  ASSERT_EQ(cfg->count(in.plugin), 2u);
  clap_audio_ports_config_t c{};
  ASSERT_TRUE(cfg->get(in.plugin, 1, &c));
  EXPECT_STREQ(c.name, "Mono");
  EXPECT_EQ(c.main_input_channel_count, 1u);
  // With two configurations, index 2 is the first one past the end.
  EXPECT_FALSE(cfg->get(in.plugin, 2, &c));
  EXPECT_FALSE(cfg->get(in.plugin, 0, nullptr));
  // Main plus "Side" on the input, main plus "Stem" on the output.
  EXPECT_EQ(ports->count(in.plugin, true), 2u);
  EXPECT_EQ(ports->count(in.plugin, false), 2u);

  EXPECT_TRUE(cfg->select(in.plugin, 1));
  EXPECT_EQ(ports->count(in.plugin, true), 1u);
  clap_audio_port_info_t info{};
  ASSERT_TRUE(ports->get(in.plugin, 0, true, &info));
  EXPECT_STREQ(info.name, "Mono In");
  EXPECT_EQ(info.channel_count, 1u);
  EXPECT_EQ(info.flags & CLAP_AUDIO_PORT_IS_MAIN, static_cast<uint32_t>(CLAP_AUDIO_PORT_IS_MAIN));
  // The aux input went away with the old configuration, so index 1 is now out of range.
  EXPECT_FALSE(ports->get(in.plugin, 1, true, &info));
  EXPECT_FALSE(cfg->select(in.plugin, 7));

  ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 512));
  // Buffers are laid out for the active configuration, so a select is refused until deactivate.
  // The count on the next line shows that the refusal, like the bad index above, left "Mono"
  // selected.
  EXPECT_FALSE(cfg->select(in.plugin, 0));
  EXPECT_EQ(ports->count(in.plugin, true), 1u);
  in.plugin->deactivate(in.plugin);
  EXPECT_TRUE(cfg->select(in.plugin, 0));
  EXPECT_EQ(ports->count(in.plugin, true), 2u);

  const auto* notes = in.ext<clap_plugin_note_ports_t>(CLAP_EXT_NOTE_PORTS);
  clap_note_port_info_t n{};
  ASSERT_TRUE(notes->get(in.plugin, 0, false, &n));
  EXPECT_STREQ(n.name, "Notes Out");
  EXPECT_EQ(n.preferred_dialect, static_cast<uint32_t>(CLAP_NOTE_DIALECT_CLAP));
  EXPECT_EQ(n.supported_dialects, static_cast<uint32_t>(CLAP_NOTE_DIALECT_CLAP | CLAP_NOTE_DIALECT_MIDI));
}

TEST(Plugin, ActivationRefusesUnsupportedRates) {
  Instance in;
  // Not-a-number fails every ordered comparison, so a check written as "too low or too high" would
  // let it pass; the others are zero, negative, far too high and far too low.
  for (double sr : {0.0, -48000.0, std::nan(""), 1e9, 100.0}) {
    EXPECT_FALSE(in.plugin->activate(in.plugin, sr, 1, 512)) << sr;
  }
  // Works right after five refusals, so a refused activation must not leave the plugin marked
  // active.
  EXPECT_TRUE(in.plugin->activate(in.plugin, 44100, 1, 512));
  EXPECT_FALSE(in.plugin->activate(in.plugin, 44100, 1, 512));  // already active
  in.plugin->deactivate(in.plugin);
}

TEST(Plugin, ParamsExtensionShowsHostUnits) {
  Instance in;
  const auto* params = in.ext<clap_plugin_params_t>(CLAP_EXT_PARAMS);
  ASSERT_EQ(params->count(in.plugin), 4u);
  clap_param_info_t info{};
  ASSERT_TRUE(params->get_info(in.plugin, 1, &info));
  EXPECT_EQ(info.id, ctclap::param_clap_id("mode"));
  EXPECT_STREQ(info.module, "Group/Sub");
  EXPECT_EQ(info.max_value, 3.0);
  EXPECT_TRUE(info.flags & CLAP_PARAM_IS_STEPPED);
  EXPECT_TRUE(info.flags & CLAP_PARAM_IS_ENUM_FLAG);
  // The plain range 0 to 2 is shown as 0 to 1, and the plain default 1.0 as 1.0 / 2 = 0.5.
  ASSERT_TRUE(params->get_info(in.plugin, 0, &info));
  EXPECT_EQ(info.min_value, 0.0);
  EXPECT_EQ(info.max_value, 1.0);
  EXPECT_EQ(info.default_value, 0.5);
  EXPECT_TRUE(info.flags & CLAP_PARAM_IS_AUTOMATABLE);
  ASSERT_TRUE(params->get_info(in.plugin, 2, &info));
  EXPECT_TRUE(info.flags & CLAP_PARAM_IS_BYPASS);
  ASSERT_TRUE(params->get_info(in.plugin, 3, &info));
  // Turning automation off turns modulation off with it.
  EXPECT_FALSE(info.flags & (CLAP_PARAM_IS_AUTOMATABLE | CLAP_PARAM_IS_MODULATABLE));
  EXPECT_FALSE(params->get_info(in.plugin, 4, &info));
  EXPECT_FALSE(params->get_info(in.plugin, 0, nullptr));

  const clap_id gain = ctclap::param_clap_id("gain");
  char text[64];
  // Host 0.75 is plain 1.5, printed with the unit directly behind the number.
  ASSERT_TRUE(params->value_to_text(in.plugin, gain, 0.75, text, sizeof text));
  EXPECT_STREQ(text, "1.5x");
  // Room for two characters and the terminator: the text is cut to fit, and that still counts as
  // success.
  char tiny[3];
  ASSERT_TRUE(params->value_to_text(in.plugin, gain, 0.75, tiny, sizeof tiny));
  EXPECT_STREQ(tiny, "1.");
  EXPECT_FALSE(params->value_to_text(in.plugin, gain, 0.75, nullptr, 10));
  EXPECT_FALSE(params->value_to_text(in.plugin, 12345, 0.75, text, sizeof text));
  double v = 0;
  // The text is in plain units, unit suffix allowed: 0.5 of a range of 2 gives host 0.25.
  ASSERT_TRUE(params->text_to_value(in.plugin, gain, "0.5x", &v));
  EXPECT_EQ(v, 0.25);
  EXPECT_FALSE(params->text_to_value(in.plugin, gain, "loud", &v));
  EXPECT_FALSE(params->text_to_value(in.plugin, gain, nullptr, &v));
  EXPECT_FALSE(params->text_to_value(in.plugin, gain, "1", nullptr));
  EXPECT_FALSE(params->get_value(in.plugin, gain, nullptr));
  // Still the default 0.5, although "0.5x" was converted above: text_to_value only converts and
  // does not set the parameter.
  ASSERT_TRUE(params->get_value(in.plugin, gain, &v));
  EXPECT_EQ(v, 0.5);
}

// Output of the plug-in for `input` processed in blocks of the given sizes, with an
// automation point at `automate_at` setting the gain to 0.25.
std::vector<float> render(const std::vector<float>& input, const std::vector<uint32_t>& sizes, uint32_t automate_at) {
  // A fresh plugin for each call, so no gain left by an earlier render can leak into the
  // comparison. The result is the right channel of the main output.
  Instance in;
  in.plugin->activate(in.plugin, 48000, 1, 4096);
  in.plugin->start_processing(in.plugin);
  const uint32_t total = static_cast<uint32_t>(input.size());
  cttest::Buffers b({2, 2}, {2, 2}, total);
  b.in[0][0] = input;
  b.in[0][1] = input;
  uint32_t at = 0;
  std::size_t k = 0;
  while (at < total) {
    // The sizes repeat in a cycle and the last block is shortened to what is left. With {2999, 1}
    // and 3000 frames that is exactly two blocks.
    const uint32_t n = std::min(sizes[k++ % sizes.size()], total - at);
    cttest::EventList ev;
    // Event times are relative to the block. For blocks of 511 the third starts at 1022, so a
    // point at 1234 is sent with time 212. Host 0.125 is gain 0.25. A point past the end is never
    // sent.
    if (automate_at >= at && automate_at < at + n) ev.add_param(automate_at - at, ctclap::param_clap_id("gain"), 0.125);
    EXPECT_EQ(cttest::run_process(in.plugin, b, at, n, &ev), CLAP_PROCESS_CONTINUE);
    at += n;
  }
  in.plugin->stop_processing(in.plugin);
  in.plugin->deactivate(in.plugin);
  // The stem is written as silence, so a mix-up of output ports would show here.
  for (float x : b.out[1][0]) EXPECT_EQ(x, 0.0f);
  return b.out[0][1];
}

TEST(Plugin, AutomationIsSampleAccurateWhateverTheBlockSize) {
  std::vector<float> input(3000);
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> d(-1, 1);
  for (auto& x : input) x = d(rng);
  // One block of 3000 serves as the reference. The default gain of 1 leaves frame 1233 as it was,
  // and frame 1234 is the first with the new gain.
  const auto ref = render(input, {3000}, 1234);
  EXPECT_EQ(ref[1233], input[1233]);
  EXPECT_EQ(ref[1234], input[1234] * 0.25f);
  // Compared for exact equality, not closeness: the gain is constant within a stretch, so where
  // the block is cut must not change a single sample. Size 1 puts the change at the start of a
  // block, larger sizes inside one.
  for (const auto& sizes : std::vector<std::vector<uint32_t>>{{1}, {7}, {64, 13, 1}, {511}, {2999, 1}}) {
    EXPECT_EQ(render(input, sizes, 1234), ref);
  }
}

TEST(Plugin, NotesReachTheStretchTheyFallInAndLongBlocksAreCut) {
  Instance in;
  // Promises the plugin at most 100 frames per block, a limit the framework also has to keep
  // towards the product.
  ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 100));
  cttest::Buffers b({2, 2}, {2, 2}, 512);
  cttest::EventList ev;
  auto note = [&](uint32_t t, int16_t key) {
    clap_event_note_t n{};
    n.header = {sizeof(n), t, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_NOTE_ON, 0};
    n.note_id = -1;
    n.port_index = 0;
    n.channel = 0;
    n.key = key;
    n.velocity = 1.0;
    ev.push(&n.header);
  };
  note(0, 60);
  // Cuts the block at 10, where a note also falls. That note must arrive in the stretch starting
  // at 10, once, and not in the one ending there.
  ev.add_param(10, ctclap::param_clap_id("gain"), 0.5);
  note(10, 61);
  note(11, 62);
  note(150, 63);
  note(511, 64);
  // A host that sends more than the promised 100 frames.
  EXPECT_EQ(cttest::run_process(in.plugin, b, 0, 512, &ev), CLAP_PROCESS_CONTINUE);
  // The times are still those of the host block after all the cuts, in order and without repeats.
  EXPECT_EQ(in.impl().seen_notes,
            (std::vector<std::pair<uint32_t, uint32_t>>{{0, 60}, {10, 61}, {11, 62}, {150, 63}, {511, 64}}));
  // At most 100 frames per call and 512 in total means at least six calls. The sum shows that no
  // frames were skipped or processed twice.
  uint32_t total = 0;
  for (auto n : in.impl().block_lengths) {
    EXPECT_LE(n, 100u);
    total += n;
  }
  EXPECT_EQ(total, 512u);
  in.plugin->deactivate(in.plugin);
}

TEST(Plugin, MisbehavingEventListsNeitherCrashNorLoseAudio) {
  Instance in;
  ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 256));
  // A fixed seed repeats the same 200 rounds on every run, so a failure can be reproduced.
  std::mt19937 rng(21);
  for (int round = 0; round < 200; ++round) {
    const uint32_t frames = rng() % 300;  // sometimes more than promised, sometimes 0
    // The buffers hold at least one frame even when the block has none, so channel pointers have
    // something to point at.
    cttest::Buffers b({2, 2}, {2, 2}, std::max(frames, 1u));
    for (auto& ch : b.in[0]) ch.assign(ch.size(), 0.5f);
    cttest::EventList ev;
    const int n = static_cast<int>(rng() % 12);
    for (int e = 0; e < n; ++e) {
      const uint32_t t = rng() % 400;  // unsorted, some past the end
      switch (rng() % 4) {
        case 0:
          // Host values from -0.5 to 2.49, well outside 0 to 1 on both sides.
          ev.add_param(t, ctclap::param_clap_id("gain"), (rng() % 300) / 100.0 - 0.5);
          break;
        case 1:
          ev.add_param(t, static_cast<clap_id>(rng()), 1.0);
          break;
        case 2: {
          // Some of these carry the core space id, so space and type both look right and only the
          // size tells that no parameter id or value follows the header. Reading those fields
          // would run past the event.
          clap_event_header_t h{sizeof(h), t, static_cast<uint16_t>(rng() % 3), CLAP_EVENT_PARAM_VALUE, 0};
          ev.push(&h);  // too small to be a parameter event
          break;
        }
        default: {
          clap_event_note_t note{};
          note.header = {sizeof(note), t, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_NOTE_OFF, 0};
          ev.push(&note.header);
        }
      }
    }
    // Emptied each round because the sum below must belong to this block alone.
    in.impl().block_lengths.clear();
    in.impl().seen_notes.clear();
    cttest::run_process(in.plugin, b, 0, frames, &ev);
    uint32_t total = 0;
    for (auto len : in.impl().block_lengths) total += len;
    // Unsorted and late events may not make a stretch go backwards, overlap or run past the end.
    // For a block of 0 frames the sum has to be 0.
    EXPECT_EQ(total, frames);
    for (uint32_t i = 0; i < frames; ++i) ASSERT_TRUE(std::isfinite(b.out[0][0][i]));
    const float g = in.impl().gain.value();
    // Values beyond the range are clamped, not stored: host 2.49 must end up as plain 2.0 at most.
    EXPECT_TRUE(g >= 0.0f && g <= 2.0f);
  }
  in.plugin->deactivate(in.plugin);
}

TEST(Plugin, KeepAliveTurnsQuietRequestsIntoContinue) {
  Instance in;
  ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 64));
  cttest::Buffers b({2, 2}, {2, 2}, 64);
  in.impl().status = CLAP_PROCESS_SLEEP;
  EXPECT_EQ(cttest::run_process(in.plugin, b, 0, 64), CLAP_PROCESS_SLEEP);
  in.impl().set_keep_alive(true);
  EXPECT_EQ(cttest::run_process(in.plugin, b, 0, 64), CLAP_PROCESS_CONTINUE);
  in.impl().status = CLAP_PROCESS_TAIL;
  // Keep-alive replaced sleep with continue above, but a tail request passes through unchanged.
  EXPECT_EQ(cttest::run_process(in.plugin, b, 0, 64), CLAP_PROCESS_TAIL);
  in.plugin->deactivate(in.plugin);
}

TEST(Plugin, HostModulationAndPluginOwnChangesAreHandledInProcess) {
  Instance in;
  ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 64));
  cttest::Buffers b({2, 2}, {2, 2}, 64);
  cttest::EventList ev, out;
  clap_event_param_mod_t m{};
  m.header = {sizeof(m), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_PARAM_MOD, 0};
  m.param_id = ctclap::param_clap_id("gain");
  // In CLAP, -1 in these four fields matches everything, so the modulation applies to the whole
  // plugin and not to one voice.
  m.note_id = -1;
  m.port_index = -1;
  m.channel = -1;
  m.key = -1;
  m.amount = 0.25;
  ev.push(&m.header);
  ev.add_param(0, ctclap::param_clap_id("mode"), std::nan(""));  // ignored
  ev.add_param(0, 0xDEADBEEF, 1.0);                              // unknown id: ignored
  cttest::run_process(in.plugin, b, 0, 64, &ev, &out);
  // Modulation is added on the host scale: 0.5 + 0.25 = 0.75, which is plain 1.5. The base value
  // stays 1.0, so the offset can be taken away again without loss.
  EXPECT_FLOAT_EQ(in.impl().gain.modulated_value(), 1.5f);
  EXPECT_EQ(in.impl().gain.value(), 1.0f);
  EXPECT_EQ(in.impl().mode.value(), 1);
  // Changes that came from the host are not sent back to it.
  EXPECT_TRUE(out.slots.empty());

  in.impl().switch_bypass_on = true;
  cttest::EventList at_five;
  // Cuts the block into frames 0 to 4 and 5 to 63. The bypass switch fires in the first stretch,
  // so its event has time 0 and is the only one sent.
  at_five.add_param(5, ctclap::param_clap_id("gain"), 0.5);
  cttest::run_process(in.plugin, b, 0, 64, &at_five, &out);
  ASSERT_EQ(out.slots.size(), 1u);
  const auto* pv = reinterpret_cast<const clap_event_param_value_t*>(out.at(0));
  EXPECT_EQ(pv->param_id, ctclap::param_clap_id("byp"));
  EXPECT_EQ(pv->value, 1.0);
  EXPECT_EQ(pv->header.time, 0u);
  in.plugin->deactivate(in.plugin);
}

TEST(Plugin, OutputStaysFiniteForNonFiniteInput) {
  std::vector<float> input(257, 0.5f);
  input[3] = std::nanf("");
  input[100] = INFINITY;
  // The automation point lies beyond the 257 frames, so the gain stays 1. Frames 3 and 100 fall
  // into different blocks of 17. The product makes no claim about its output here, so finite
  // results depend on the framework.
  const auto out = render(input, {17}, 10000);
  for (float x : out) EXPECT_TRUE(std::isfinite(x));
}

// A product may clean its own outputs and say so; the framework then skips only what the
// product covered: every stretch of the block, and only the channels bound to its ports.
TEST(Plugin, OutputsTheProductDidNotCleanAreStillCleaned) {
  struct Case {
    const char* what;
    uint32_t nan_from;
    uint32_t claim_before;
    uint32_t host_channels;  // on the main output; 2 are declared
    uint32_t split_at;       // a parameter change cuts the block here (64: none)
  };
  // In the first case the product claims everything, but the third channel is not one of its own.
  // In the second the claim covers frames 0 to 31 while the bad values start at 40, so a claim
  // carried over to the next stretch would hide them.
  const Case cases[] = {
      {"a channel the host added beyond the declared two", UINT32_MAX, UINT32_MAX, 3, 64},
      {"a later stretch the product did not claim", 40, 32, 2, 32},
      {"no claim at all", 0, 0, 2, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Instance in;
    ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 64));
    in.impl().nan_from = c.nan_from;
    in.impl().finite_claim_before = c.claim_before;
    cttest::Buffers b({2, 2}, {c.host_channels, 2}, 64);
    b.in[0][0].assign(64, 0.5f);
    b.in[0][1].assign(64, 0.5f);
    // Filled with infinity beforehand, so a channel that nobody writes or cleans fails the check
    // instead of passing as silence.
    for (auto& ch : b.out[0]) ch.assign(64, INFINITY);
    cttest::EventList ev;
    // Used for its cut; split_at 64 lies outside the block and means no event.
    if (c.split_at < 64) ev.add_param(c.split_at, ctclap::param_clap_id("gain"), 1.0);
    cttest::run_process(in.plugin, b, 0, 64, &ev);
    for (const auto& ch : b.out[0])
      for (float x : ch) ASSERT_TRUE(std::isfinite(x));
    in.plugin->deactivate(in.plugin);
  }
}

TEST(Plugin, MissingPortsAreHandled) {
  Instance in;
  in.plugin->activate(in.plugin, 48000, 1, 64);
  cttest::Buffers b({2}, {2}, 64);  // no sidechain and no stem output connected
  b.in[0][0].assign(64, 1.0f);
  EXPECT_EQ(cttest::run_process(in.plugin, b, 0, 64), CLAP_PROCESS_CONTINUE);
  EXPECT_EQ(b.out[0][0][5], 1.0f);
  // No ports at all is still a valid block, unlike the null process pointer below, which is an
  // error.
  cttest::Buffers none({}, {}, 64);
  EXPECT_EQ(cttest::run_process(in.plugin, none, 0, 64), CLAP_PROCESS_CONTINUE);
  EXPECT_EQ(in.plugin->process(in.plugin, nullptr), CLAP_PROCESS_ERROR);
  in.plugin->deactivate(in.plugin);
}

TEST(Plugin, EditorSetterSendsGesturesToTheHost) {
  Instance in;
  auto& impl = in.impl();
  impl.setter().begin(impl.gain);
  impl.setter().set(impl.gain, 1.5);
  impl.setter().end(impl.gain);
  EXPECT_EQ(impl.gain.value(), 1.5f);
  // One request each for begin, set and end: the setter only queues, and a flush or a process call
  // has to carry the events out.
  EXPECT_EQ(in.host.flush_requests, 3);
  cttest::EventList out, none;
  in.ext<clap_plugin_params_t>(CLAP_EXT_PARAMS)->flush(in.plugin, &none.in, &out.out);
  ASSERT_EQ(out.slots.size(), 3u);
  EXPECT_EQ(out.at(0)->type, CLAP_EVENT_PARAM_GESTURE_BEGIN);
  EXPECT_EQ(out.at(1)->type, CLAP_EVENT_PARAM_VALUE);
  // The setter took the plain value 1.5; the event carries it on the host scale as 1.5 / 2.
  EXPECT_EQ(reinterpret_cast<const clap_event_param_value_t*>(out.at(1))->value, 0.75);
  EXPECT_EQ(reinterpret_cast<const clap_event_param_value_t*>(out.at(1))->param_id, ctclap::param_clap_id("gain"));
  EXPECT_EQ(out.at(2)->type, CLAP_EVENT_PARAM_GESTURE_END);

  // Through process too, and flush applies the host's own values.
  impl.setter().set_once(impl.mode, 3);
  in.plugin->activate(in.plugin, 48000, 1, 64);
  cttest::Buffers b({2, 2}, {2, 2}, 16);
  cttest::EventList out2;
  cttest::run_process(in.plugin, b, 0, 16, nullptr, &out2);
  EXPECT_EQ(out2.slots.size(), 3u);
  in.plugin->deactivate(in.plugin);
  cttest::EventList host_in;
  host_in.add_param(0, ctclap::param_clap_id("mode"), 2.0);
  // A flush without an output list must still apply the incoming value.
  in.ext<clap_plugin_params_t>(CLAP_EXT_PARAMS)->flush(in.plugin, &host_in.in, nullptr);
  EXPECT_EQ(impl.mode.value(), 2);
}

TEST(Plugin, OutputEventsOfOneBlockAreInTimeOrder) {
  Instance in;
  auto& impl = in.impl();
  in.plugin->activate(in.plugin, 48000, 1, 64);
  cttest::Buffers b({2, 2}, {2, 2}, 64);
  impl.setter().set_once(impl.mode, 3);  // the editor, before the block
  cttest::EventList host_in, out;
  host_in.add_param(7, ctclap::param_clap_id("gain"), 0.5);
  impl.switch_bypass_on = true;  // the product, in the stretch that starts at 7
  impl.switch_at = 7;
  cttest::run_process(in.plugin, b, 0, 64, &host_in, &out);
  // Three events from set_once and one from the bypass switch. The queued editor events have to be
  // written before the product runs, or the one at time 7 would come ahead of them.
  ASSERT_EQ(out.slots.size(), 4u);
  EXPECT_EQ(out.at(3)->time, 7u);
  for (std::size_t i = 1; i < out.slots.size(); ++i) EXPECT_LE(out.at(i - 1)->time, out.at(i)->time);
  in.plugin->deactivate(in.plugin);
}

TEST(Plugin, EditorClosedMidGestureEndsItAndStrayCallsAreDropped) {
  Instance in;
  auto& impl = in.impl();
  impl.setter().end(impl.mode);  // no begin: nothing to end
  impl.setter().begin(impl.gain);
  impl.setter().begin(impl.gain);  // already open: not nested
  impl.setter().set(impl.gain, 1.5);
  // Ends the gesture still open on gain, so the host is not left believing that the user holds the
  // control.
  in.ext<clap_plugin_gui_t>(CLAP_EXT_GUI)->destroy(in.plugin);  // closed mid-drag
  impl.setter().end(impl.gain);                                 // the drag's own end arrives too late
  cttest::EventList out, none;
  in.ext<clap_plugin_params_t>(CLAP_EXT_PARAMS)->flush(in.plugin, &none.in, &out.out);
  // Seven calls leave three events: the end for mode, the second begin and the last end are
  // dropped, and destroy supplies the one end that counts.
  ASSERT_EQ(out.slots.size(), 3u);
  EXPECT_EQ(out.at(0)->type, CLAP_EVENT_PARAM_GESTURE_BEGIN);
  EXPECT_EQ(out.at(1)->type, CLAP_EVENT_PARAM_VALUE);
  EXPECT_EQ(out.at(2)->type, CLAP_EVENT_PARAM_GESTURE_END);
}

std::string save(const Instance& in) {
  cttest::MemoryOut out;
  // A stream may accept fewer bytes than it is offered, so saving has to go on until the rest is
  // written.
  out.chunk = 5;
  EXPECT_TRUE(in.ext<clap_plugin_state_t>(CLAP_EXT_STATE)->save(in.plugin, &out.stream));
  return out.data;
}

bool load(const Instance& in, const std::string& bytes, std::size_t chunk = 3) {
  cttest::MemoryIn is(bytes, chunk);
  return in.ext<clap_plugin_state_t>(CLAP_EXT_STATE)->load(in.plugin, &is.stream);
}

TEST(Plugin, StateRoundTripsIntoAFreshInstance) {
  Instance a;
  a.impl().gain.set_value(1.25f);
  a.impl().gain.set_modulation(0.3f);  // not saved
  a.impl().mode.set_value(3);
  a.impl().bypass.set_value(true);
  a.impl().name.write("\"Mine\"");
  const std::string block = save(a);
  Instance b;
  ASSERT_TRUE(load(b, block));
  EXPECT_EQ(b.impl().filtered_version, "1.0.0");
  EXPECT_EQ(b.impl().gain.value(), 1.25f);
  EXPECT_EQ(b.impl().mode.value(), 3);
  EXPECT_TRUE(b.impl().bypass.value());
  EXPECT_EQ(b.impl().name.read(), "\"Mine\"");
  // Saving the loaded copy gives the same bytes. As only the first instance had modulation set,
  // this also shows that modulation stays out of the block.
  EXPECT_EQ(save(b), block);
  EXPECT_EQ(b.impl().initialize_calls, 0);  // never activated: no re-activation
  // The host keeps its own view of the values and has to be told to read them again.
  EXPECT_GE(b.host.rescans, 1);
}

TEST(Plugin, BadStateIsRefusedAndTheInstanceKeepsWorking) {
  Instance in;
  in.impl().gain.set_value(0.5f);
  const std::string before = save(in);
  std::mt19937 rng(99);
  // Nothing, zeros, a block one byte short and one cut off after four bytes; twenty random strings
  // of 1 to 64 bytes follow.
  std::vector<std::string> bad{"", std::string(8, '\0'), before.substr(0, before.size() - 1), before.substr(0, 4)};
  for (int i = 0; i < 20; ++i) {
    std::string r(static_cast<std::size_t>(rng() % 64 + 1), '\0');
    for (auto& c : r) c = static_cast<char>(rng());
    bad.push_back(r);
  }
  for (const auto& b : bad) EXPECT_FALSE(load(in, b));
  EXPECT_FALSE(in.ext<clap_plugin_state_t>(CLAP_EXT_STATE)->load(in.plugin, nullptr));
  EXPECT_FALSE(in.ext<clap_plugin_state_t>(CLAP_EXT_STATE)->save(in.plugin, nullptr));
  // Byte for byte the state from before, so a load that fails part way must not have applied
  // anything.
  EXPECT_EQ(save(in), before);
  ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 64));
  cttest::Buffers b({2, 2}, {2, 2}, 64);
  b.in[0][0].assign(64, 1.0f);
  cttest::run_process(in.plugin, b, 0, 64);
  // The gain of 0.5 set at the start still acts on an input of 1.0.
  EXPECT_EQ(b.out[0][0][10], 0.5f);
  in.plugin->deactivate(in.plugin);
}

TEST(Plugin, FilterSeesTheRecordFirstAndMayRefuseIt) {
  Instance in;
  // A record without a version, which sets off the filter's change. It also has a parameter the
  // product does not know, and that must not make the load fail.
  ASSERT_TRUE(load(
      in, ctclap::encode_state_block(ctclap::decode_state_json("{\"params\":{\"gain\":{\"f32\":2},\"mode\":{\"f32\":1},"
                                                               "\"nope\":{\"i32\":1}},\"fields\":{}}")
                                         .value())));
  EXPECT_EQ(in.impl().filtered_version, "");
  EXPECT_EQ(in.impl().gain.value(), 0.25f);  // the filter's change won
  EXPECT_EQ(in.impl().mode.value(), 1);      // wrong form: kept
  in.impl().refuse_filter = true;
  const std::string block = ctclap::encode_state_block(
      ctclap::decode_state_json("{\"version\":\"1\",\"params\":{\"gain\":{\"f32\":2}},\"fields\":{}}").value());
  EXPECT_FALSE(load(in, block));
  // The refused record asked for 2. It names a version, so the filter did not touch its gain, and
  // 0.25 is what the earlier load left.
  EXPECT_EQ(in.impl().gain.value(), 0.25f);
}

TEST(Plugin, LoadWhileActiveReactivatesAndReportsTheNewLatency) {
  Instance in;
  ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 64));
  const auto* lat = in.ext<clap_plugin_latency_t>(CLAP_EXT_LATENCY);
  EXPECT_EQ(lat->get(in.plugin), 1u);
  EXPECT_EQ(in.host.restart_requests, 0);
  // Counted from here because activation may reset as well; only the difference made by the load
  // matters.
  const int resets = in.impl().reset_calls;
  ASSERT_TRUE(load(in, save(in)));
  EXPECT_EQ(in.impl().initialize_calls, 2);
  EXPECT_EQ(in.impl().reset_calls, resets + 1);
  EXPECT_EQ(lat->get(in.plugin), 2u);
  // The second activation reported 2 instead of 1. CLAP lets the latency change only around an
  // activation, so an active plugin asks the host for a restart.
  EXPECT_EQ(in.host.restart_requests, 1);
  // A latency change from the product while active asks for a restart too.
  in.impl().report_latency(64);
  EXPECT_EQ(in.host.restart_requests, 2);
  in.plugin->deactivate(in.plugin);
  in.impl().report_latency(32);
  // While inactive there is nothing to restart, so the host is told of the change directly.
  EXPECT_EQ(in.host.latency_changes, 1);
}

TEST(Plugin, LoadsWhileTheAudioThreadRunsAreSafe) {
  Instance in;
  ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 128));
  in.plugin->start_processing(in.plugin);
  const std::string block = save(in);
  std::atomic<bool> done{false};
  // Counted on the audio thread and checked after the join; expectations stay on the main thread.
  std::atomic<int> bad{0};
  std::thread audio([&] {
    cttest::Buffers b({2, 2}, {2, 2}, 128);
    for (auto& ch : b.in[0]) ch.assign(128, 0.5f);
    while (!done.load()) {
      cttest::run_process(in.plugin, b, 0, 128);
      // The input is 0.5 and the gain 1, so a sound block holds nothing but 0.5. Any other value
      // would come from a block that ran while the state was half applied.
      for (float x : b.out[0][0])
        if (!(x == 0.0f || x == 0.5f)) ++bad;  // silence while re-activating, else the input
    }
  });
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(load(in, block, 64));
  done = true;
  // Joined before the plugin is stopped, since no block may be running during stop_processing and
  // deactivate.
  audio.join();
  EXPECT_EQ(bad.load(), 0);
  // The first activation plus one for each of the 50 loads.
  EXPECT_EQ(in.impl().initialize_calls, 51);
  in.plugin->stop_processing(in.plugin);
  in.plugin->deactivate(in.plugin);
}

// A product that hands the framework a ParamSet instead of overriding the hooks.
struct TinySet : ctclap::ParamSet {
  ctclap::IntParam steps{"Steps", 4, 1, 16};
  ctclap::PersistedField label{"label", "\"a\""};
  // The method is const but the map hands out pointers through which values are set, so the const
  // is cast away. That is valid as long as the set itself is not a const object.
  ctclap::ParamMap param_map() const override { return {{"steps", const_cast<ctclap::IntParam*>(&steps), "Seq"}}; }
  std::map<std::string, std::string> serialize_fields() const override { return {{"label", label.read()}}; }
  void deserialize_fields(const std::map<std::string, std::string>& f) override {
    if (auto it = f.find("label"); it != f.end()) label.write(it->second);
  }
};

class SetPlugin : public ctclap::PluginBase {
 public:
  using PluginBase::PluginBase;
  TinySet set;
  // Points into the plugin, so the set lives as long as the framework can use it.
  ctclap::ParamSet* param_set() override { return &set; }
  std::vector<ctclap::AudioPortConfig> audio_port_configs() const override { return {ctclap::AudioPortConfig{}}; }
  clap_process_status process(const ctclap::ProcessBlock&) override { return CLAP_PROCESS_CONTINUE; }
};

TEST(Plugin, AParamSetWiresMapAndFields) {
  cttest::TestHost host;
  clap_plugin_descriptor_t desc{};
  desc.clap_version = CLAP_VERSION_INIT;
  desc.id = "test.set";
  desc.name = "Set";
  desc.version = "2.0";
  // Built directly, without the factory. That is why attach has to supply the descriptor before
  // init, and why the two end with the scope instead of through destroy.
  SetPlugin a(host.get()), b(host.get());
  for (SetPlugin* p : {&a, &b}) {
    p->attach(&desc);
    ASSERT_TRUE(p->clap_plugin()->init(p->clap_plugin()));
  }
  ASSERT_EQ(a.params().size(), 1u);
  EXPECT_EQ(a.params().entry(0).group, "Seq");
  a.set.steps.set_value(9);
  a.set.label.write("\"b\"");
  cttest::MemoryOut out;
  ASSERT_TRUE(a.save_state(&out.stream));
  // A field's value is JSON text stored as a string, so its quotes appear escaped. The parameter
  // carries its type, here i32, and the version comes from the descriptor.
  EXPECT_NE(
      out.data.find("{\"version\":\"2.0\",\"params\":{\"steps\":{\"i32\":9}},\"fields\":{\"label\":\"\\\"b\\\"\"}}"),
      std::string::npos)
      << out.data.substr(8);
  // Handed over one byte at a time, so the reader must collect the block across many short reads.
  cttest::MemoryIn in(out.data, 1);
  ASSERT_TRUE(b.load_state(&in.stream));
  EXPECT_EQ(b.set.steps.value(), 9);
  EXPECT_EQ(b.set.label.read(), "\"b\"");
}

TEST(Plugin, RenderModeReachesTheNextActivation) {
  Instance in;
  const auto* render = in.ext<clap_plugin_render_t>(CLAP_EXT_RENDER);
  ASSERT_NE(render, nullptr);
  EXPECT_FALSE(render->has_hard_realtime_requirement(in.plugin));
  EXPECT_FALSE(render->set(in.plugin, 7));
  // Only stored at this point; the product learns of it in initialize, so a change of mode needs a
  // new activation to take effect.
  EXPECT_TRUE(render->set(in.plugin, CLAP_RENDER_OFFLINE));
  ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 64));
  EXPECT_TRUE(in.impl().last_offline);
  in.plugin->deactivate(in.plugin);
  render->set(in.plugin, CLAP_RENDER_REALTIME);
  ASSERT_TRUE(in.plugin->activate(in.plugin, 48000, 1, 64));
  EXPECT_FALSE(in.impl().last_offline);
  in.plugin->deactivate(in.plugin);
  EXPECT_EQ(in.ext<clap_plugin_tail_t>(CLAP_EXT_TAIL)->get(in.plugin), 0u);
}

// The plugin owns the editor and the tests get no pointer to it, so what it saw is kept in static
// fields. They carry over between tests and are set to zero before use.
struct FakeEditor : ctclap::Editor {
  static inline int timers = 0;
  static inline int refreshes = 0;
  void params_changed() override { ++refreshes; }
  static inline unsigned long parent = 0;
  bool set_scale(double) override { return true; }
  bool get_size(uint32_t* w, uint32_t* h) override {
    *w = 300;
    *h = 200;
    return true;
  }
  bool can_resize() override { return false; }
  bool get_resize_hints(bool*, bool*, bool*, uint32_t*, uint32_t*) override { return false; }
  bool adjust_size(uint32_t*, uint32_t*) override { return false; }
  bool set_size(uint32_t, uint32_t) override { return false; }
  bool set_parent(unsigned long w) override {
    parent = w;
    return true;
  }
  bool show() override { return true; }
  bool hide() override { return true; }
  void on_timer(clap_id) override { ++timers; }
};

TEST(Plugin, GuiReportsNoEditorWhenNoneIsMade) {
  Instance in;
  const auto* gui = in.ext<clap_plugin_gui_t>(CLAP_EXT_GUI);
  ASSERT_NE(gui, nullptr);
  GainPlugin::editor_factory = nullptr;
  EXPECT_FALSE(gui->create(in.plugin, CLAP_WINDOW_API_X11, false));
  uint32_t w = 0, h = 0;
  // With create refused there is no editor, yet a host may still make these calls. They report
  // failure, and destroy does nothing.
  EXPECT_FALSE(gui->get_size(in.plugin, &w, &h));
  EXPECT_FALSE(gui->show(in.plugin));
  gui->destroy(in.plugin);
}

TEST(Plugin, GuiForwardsToTheEditorAndItsTimer) {
  Instance in;
  const auto* gui = in.ext<clap_plugin_gui_t>(CLAP_EXT_GUI);
  const auto* timer = in.ext<clap_plugin_timer_support_t>(CLAP_EXT_TIMER_SUPPORT);
  GainPlugin::editor_factory = [] { return std::unique_ptr<ctclap::Editor>(new FakeEditor); };
  // A floating window is refused even for the supported API; the other two fail because of the API
  // itself.
  EXPECT_FALSE(gui->is_api_supported(in.plugin, CLAP_WINDOW_API_X11, true));
  EXPECT_FALSE(gui->is_api_supported(in.plugin, CLAP_WINDOW_API_WIN32, false));
  EXPECT_FALSE(gui->is_api_supported(in.plugin, nullptr, false));
  EXPECT_FALSE(gui->create(in.plugin, CLAP_WINDOW_API_COCOA, false));
  ASSERT_TRUE(gui->create(in.plugin, CLAP_WINDOW_API_X11, false));
  // Creating the editor registers one timer with the host, whose id is needed for the ticks below.
  ASSERT_EQ(in.host.timers.size(), 1u);
  uint32_t w = 0, h = 0;
  EXPECT_TRUE(gui->get_size(in.plugin, &w, &h));
  EXPECT_EQ(w, 300u);
  clap_window_t win{};
  win.api = CLAP_WINDOW_API_X11;
  win.x11 = 42;
  EXPECT_TRUE(gui->set_parent(in.plugin, &win));
  EXPECT_EQ(FakeEditor::parent, 42ul);
  EXPECT_FALSE(gui->set_parent(in.plugin, nullptr));
  FakeEditor::refreshes = 0;
  cttest::MemoryOut saved;
  ASSERT_TRUE(in.ext<clap_plugin_state_t>(CLAP_EXT_STATE)->save(in.plugin, &saved.stream));
  cttest::MemoryIn again(saved.data);
  ASSERT_TRUE(in.ext<clap_plugin_state_t>(CLAP_EXT_STATE)->load(in.plugin, &again.stream));
  // One load changes several parameters but refreshes the editor once.
  EXPECT_EQ(FakeEditor::refreshes, 1);
  FakeEditor::timers = 0;
  timer->on_timer(in.plugin, in.host.timers[0]);
  // The host passes an id with each tick, and one that is not the editor's must not reach it.
  timer->on_timer(in.plugin, 9999);  // not ours
  EXPECT_EQ(FakeEditor::timers, 1);
  gui->destroy(in.plugin);
  EXPECT_TRUE(in.host.timers.empty());
  // A tick can still arrive after the editor is gone, so the timer call has to cope with having no
  // editor.
  timer->on_timer(in.plugin, 100);
  EXPECT_EQ(FakeEditor::timers, 1);
  GainPlugin::editor_factory = nullptr;
}

}  // namespace
